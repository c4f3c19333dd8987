// The sheet-metal files of two demo units as the pane writes them: both
// trees filled, every part of both tabs exported as DXF, byte-exact against
// the golden files together with the list of names; every part file read by
// an independent reader as a cutting program takes it (audit, one closed
// outline, holes inside it, the outline's size the size the tree shows);
// the sheet information files and the workshop workbook's sheet.
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadRenderer.h"
#include "platform/ui/Notifier.h"
#include "production/AlberoLamiere.h"
#include "production/DisegnoProduzione.h"
#include "production/EsportaLamiere.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/StartupTables.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

using namespace zan;

namespace {

struct UnitaDemo {
    const char* nome; // also the golden folder's name
    std::function<bool(COffer&, QString*)> costruisci;
};

const std::vector<UnitaDemo>& Unita() {
    static const std::vector<UnitaDemo> v = {
        {"linea", [](COffer& o, QString* e) { return BuildDemoUnit(o, 1, 7, e); }},
        {"dodici_sezioni", [](COffer& o, QString* e) { return BuildDemoUnitDodiciSezioni(o, 1, e); }},
    };
    return v;
}

const char* const kSchede[] = {"parti", "pannelli"};

QString Golden(const UnitaDemo& u, int scheda, const QString& file) {
    return QStringLiteral("tests/production/lamieredemo/golden/%1/%2/%3")
        .arg(QLatin1String(u.nome), QLatin1String(kSchede[scheda]), file);
}

// Whether python3 with ezdxf, the independent reader, is here.
bool EzdxfPresente() {
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// What the reader finds in a part file.
struct Letta {
    int contorni = 0, chiusi = 0, altri = 0, fori = 0, fuori = 0;
    double larghezza = 0, altezza = 0;
};

std::map<QString, Letta> Leggi(const QStringList& file) {
    std::map<QString, Letta> r;
    QProcess p;
    p.start(
        QStringLiteral("/usr/bin/python3"),
        QStringList{zantest::source(QStringLiteral("tests/production/lamieredemo/controlla_lamiere.py"))} +
            file);
    if (!p.waitForFinished(120000) || p.exitCode() != 0) {
        ADD_FAILURE() << "the reader failed: " << p.readAllStandardError().toStdString();
        return r;
    }
    for (const QString& riga :
         QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList c = riga.split(u'\t');
        if (c.size() != 8) continue;
        r[c[0]] = {c[1].toInt(), c[2].toInt(),    c[3].toInt(),   c[6].toInt(),
                   c[7].toInt(), c[4].toDouble(), c[5].toDouble()};
    }
    return r;
}

// The size an item's label shows: "B x H" (skins, unit, module and drip-tray
// parts) or the section part's "BxHxS mm"; none for a section drawing.
std::optional<std::pair<double, double>> Misura(const QString& testo) {
    static const QRegularExpression sezione(QStringLiteral(R"( (\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)x[\d.]+ mm)"));
    static const QRegularExpression altra(QStringLiteral(R"((\d+(?:\.\d+)?) x (\d+(?:\.\d+)?))"));
    auto m = sezione.match(testo);
    if (!m.hasMatch()) m = altra.match(testo);
    if (!m.hasMatch()) return std::nullopt;
    return std::pair{m.captured(1).toDouble(), m.captured(2).toDouble()};
}

class DemoLamiere : public zantest::DemoUnitFixture {
protected:
    DemoLamiere() : DemoUnitFixture({.lamiere = true}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        programma_ = theCartellaProgramma();
        theCartellaProgramma() = zantest::stage(QString());
        ASSERT_TRUE(tmp_.isValid());
    }
    void TearDown() override {
        theCartellaProgramma() = programma_;
        zantest::DemoUnitFixture::TearDown();
    }
    // The unit built and calculated, its panels and modules prepared as the
    // production drawing prepares them; the offer's fields the folder and
    // file names are made of fixed.
    bool Costruisci(const UnitaDemo& u, COffer& o) {
        o.TestMode = true;
        QString e;
        if (!u.costruisci(o, &e) || (ComputeDemoFigure(o), !PreparaModuliDisegno(o, &e))) {
            ADD_FAILURE() << u.nome << ": " << e.toStdString();
            return false;
        }
        o.ANNO = 2026;
        o.CLIENTE = QStringLiteral("Demo");
        o.PROGR = 56;
        o.RIFERIMENTO = QStringLiteral("Lamiere");
        o.IDOfferRighe = 1;
        o.RiferimentoCliente = QStringLiteral("ORD-DEMO/1");
        return true;
    }
    // A drawing of the offer on an in-memory server; the holes are read
    // from the database.
    std::unique_ptr<CDisegnoProduzione> Disegno(COffer& o) {
        return DisegnoInMemoria(o, QStringLiteral("lamiere"));
    }
    QString Cartella() const {
        const QString keep = qEnvironmentVariable("ZAN_KEEP_PICTURES");
        return keep.isEmpty() ? QString() : keep;
    }
    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
    QString programma_;
};

// A part's file with the label of its item.
struct Parte {
    QString file, testo;
};

} // namespace

TEST_F(DemoLamiere, EveryPartFileOfBothTabsMatchesItsGoldenAndIsReadAsACuttingProgramTakesIt) {
    const bool lettore = EzdxfPresente();
    std::vector<Parte> tutte;
    for (const UnitaDemo& u : Unita()) {
        SCOPED_TRACE(u.nome);
        COffer o;
        if (!Costruisci(u, o)) continue;
        for (int scheda = 0; scheda < 2; ++scheda) {
            SCOPED_TRACE(kSchede[scheda]);
            const AlberoLamiere albero = RiempiAlberoLamiere(o, scheda == 0 ? 1 : 2);
            EXPECT_TRUE(albero.scartate.isEmpty()) << albero.scartate.join(u'\n').toStdString();
            auto d = Disegno(o);
            // The pane's own selection; the label of each part drawn without
            // a message, in the order the files are written.
            QStringList etichette;
            const QString figure = Cartella();
            const SelezioneLamiera seleziona = [&](COffer& oo, CDisegnoProduzione& dd, int s,
                                                   const VoceLamiera& v,
                                                   const std::vector<const VoceLamiera*>& antenati) {
                const qsizetype prima = note_->texts().size();
                const bool ok = SelezionaVoceLamiera(oo, dd, s, v, antenati);
                if (ok && note_->texts().size() == prima) {
                    etichette << v.testo;
                    if (!figure.isEmpty())
                        SaveCadPng(dd.m_pDoc->Flatten(),
                                   QStringLiteral("%1/%2_%3_%4.png")
                                       .arg(figure, QLatin1String(u.nome), QLatin1String(kSchede[scheda]))
                                       .arg(etichette.size()),
                                   QSize(1200, 900));
                }
                return ok;
            };
            const QString base =
                tmp_.filePath(QStringLiteral("%1/%2").arg(QLatin1String(u.nome), kSchede[scheda]));
            const EsitoEsportazioneLamiere e = EsportaDxfLamiere(o, *d, albero, scheda, base, {}, seleziona);
            ASSERT_FALSE(e.file.isEmpty());
            // Only parts without a code are left out, each named.
            for (const QString& m : e.errori)
                EXPECT_TRUE(m.contains(QStringLiteral("cannot be drawn"))) << m.toStdString();
            ASSERT_EQ(e.file.size(), etichette.size()) << e.errori.join(u'\n').toStdString();

            const EsitoEsportazioneLamiere info = EsportaInfoLamierati(o, albero, scheda, base);
            ASSERT_EQ(info.file.size(), 1) << info.errori.join(u'\n').toStdString();

            // Every part gets a file of its own: two parts of the same label
            // must not overwrite one another.
            {
                QStringList unici = e.file;
                unici.removeDuplicates();
                EXPECT_EQ(unici.size(), e.file.size()) << "parts written over one another";
            }
            QStringList nomi;
            for (int i = 0; i < e.file.size(); ++i) {
                const QString nome = QFileInfo(e.file[i]).fileName();
                nomi << nome;
                EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(e.file[i]), Golden(u, scheda, nome)));
                tutte.push_back({e.file[i], etichette[i]});
            }
            nomi << QFileInfo(info.file[0]).fileName();
            EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(info.file[0]),
                                               Golden(u, scheda, QStringLiteral("informazioni.txt"))));
            EXPECT_TRUE(zantest::matchesGolden((nomi.join(u'\n') + u'\n').toUtf8(),
                                               Golden(u, scheda, QStringLiteral("elenco.txt"))));
            // A regenerated folder holds no file of an earlier name.
            if (qEnvironmentVariable("ZAN_UPDATE_GOLDEN") == QLatin1String("1")) {
                QDir g(zantest::source(Golden(u, scheda, QString())));
                for (const QString& f : g.entryList(QDir::Files))
                    if (!nomi.contains(f) && f != QLatin1String("informazioni.txt") &&
                        f != QLatin1String("elenco.txt"))
                        g.remove(f);
            }
        }

        // The workshop workbook's sheet.
        const EsitoEsportazioneLamiere x =
            EsportaExcelOfficina(o, nullptr, tmp_.filePath(QStringLiteral("excel")), {},
                                 tmp_.filePath(QStringLiteral("officina")));
        ASSERT_EQ(x.file.size(), 1) << x.errori.join(u'\n').toStdString();
        const QByteArray foglio = zantest::zipMember(x.file[0], QStringLiteral("xl/worksheets/sheet1.xml"));
        ASSERT_FALSE(foglio.isEmpty());
        EXPECT_TRUE(zantest::matchesGolden(
            foglio,
            QStringLiteral("tests/production/lamieredemo/golden/%1/officina-sheet1.xml").arg(u.nome)));
        // Kept for looking at: the workbook and the parts' folders.
        if (!Cartella().isEmpty()) {
            QDir().mkpath(Cartella());
            QFile::copy(x.file[0], QStringLiteral("%1/%2.xlsx").arg(Cartella(), QLatin1String(u.nome)));
            QProcess::execute(QStringLiteral("cp"),
                              {QStringLiteral("-r"), tmp_.filePath(QLatin1String(u.nome)), Cartella()});
        }
    }
    if (!lettore) GTEST_SKIP() << "python3 with ezdxf is not installed: the part files were not read";

    QStringList file;
    for (const Parte& p : tutte)
        file << p.file;
    EXPECT_EQ(test::AuditEzdxf(file), QString());
    const std::map<QString, Letta> letti = Leggi(file);
    for (const Parte& p : tutte) {
        SCOPED_TRACE(
            QString(QFileInfo(p.file).fileName() + QStringLiteral(" (") + p.testo + u')').toStdString());
        const auto trovata = letti.find(p.file);
        ASSERT_NE(trovata, letti.end()) << "not read";
        const Letta& l = trovata->second;
        // The outline: one closed polyline on its layer, nothing else
        // beside the holes.
        EXPECT_EQ(l.contorni, 1);
        EXPECT_EQ(l.chiusi, 1);
        EXPECT_EQ(l.altri, 0);
        EXPECT_EQ(l.fuori, 0) << "of " << l.fori << " holes";
        const auto m = Misura(p.testo);
        ASSERT_TRUE(m) << "the label shows no size";
        EXPECT_NEAR(l.larghezza, m->first, 0.051);
        EXPECT_NEAR(l.altezza, m->second, 0.051);
    }
}
