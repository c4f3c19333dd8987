// The DXF export over the real trees of the priced demo unit, on both tabs:
// which items give a file and under which name, worked out here from the
// items' place in the tree; no two parts share a file and every file named
// is written.
#include "casing/PanelRecords.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "production/EsportaLamiere.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DemoUnitFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class EsportaDemoPrezzata : public zantest::DemoUnitFixture {
protected:
    EsportaDemoPrezzata()
        : DemoUnitFixture({.lamiere = true, .altriTesti = {"data/db/language-esporta56e.seed.sql"}}) {}
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(zantest::DemoUnitFixture::SetUp());
        ASSERT_NO_FATAL_FAILURE(CostruisciDemo(o_));
        o_.GetPrice(false, {}, true);
        ASSERT_NO_FATAL_FAILURE(PreparaModuli(o_));
        ASSERT_TRUE(tmp_.isValid());
    }
    std::unique_ptr<CDisegnoProduzione> Disegno() { return DisegnoInMemoria(o_, QStringLiteral("esporta")); }

    // The files the export must write for a tree, by the items' place:
    // parts tab, every part under a section (kind 7 as "Sez<pos>_") and the
    // drip-tray pieces; panels tab, the skins under a panel, the unit's
    // parts and the module parts under their headers. Nothing else.
    // Each item's label with the file name it gives.
    std::vector<std::pair<QString, QString>> Attesi(const AlberoLamiere& a, int scheda) {
        std::vector<std::pair<QString, QString>> nomi;
        int pelli = 0, intestazioni = 0;
        const auto pulito = [this](QString t) {
            o_.CleanNomeFile(t);
            return t;
        };
        for (const VoceLamiera& radice : a.radici) {
            for (const VoceLamiera& figlio : radice.figli) {
                if (scheda == 0 && radice.dati == 3333) {
                    for (const VoceLamiera& parte : figlio.figli) {
                        const CBaseSect* s = o_.GetSezione(int(parte.dati >> 16));
                        const bool sette = s->Lamiere[size_t(parte.dati & 0xFFFF)].tipo == 7;
                        nomi.emplace_back(parte.testo,
                                          sette ? QStringLiteral("Sez%1_%2.dxf")
                                                      .arg((parte.dati >> 16) + 1)
                                                      .arg(pulito(parte.testo.mid(4)))
                                                : pulito(parte.testo.mid(4)) + QStringLiteral(".dxf"));
                    }
                } else if (scheda == 0 && radice.dati == 2222) {
                    // A drip-tray piece's label is its size: the part's code goes before it.
                    for (const VoceLamiera& pezzo : figlio.figli)
                        nomi.emplace_back(pezzo.testo, pulito(ParteBacinella(o_, pezzo.dati >> 16)->codice +
                                                              ' ' + pezzo.testo) +
                                                           QStringLiteral(".dxf"));
                } else if (scheda == 1 && radice.dati == 1111) {
                    const PannelliDim& p = o_.Pannelli.at(size_t(figlio.dati));
                    for (const VoceLamiera& v : figlio.figli) {
                        const int basso = int(v.dati & 0xFFFF);
                        if (basso != 10000 && basso != 10001) continue;
                        nomi.emplace_back(v.testo,
                                          QString::asprintf("PANN%d-%.0fx%.0f", ++pelli, p.nettoX, p.nettoY) +
                                              (basso == 10000 ? "_E.DXF" : "_I.DXF"));
                    }
                } else if (scheda == 1 && radice.dati == 5554) {
                    nomi.emplace_back(figlio.testo, pulito(figlio.testo.mid(4)) + QStringLiteral(".dxf"));
                } else if (scheda == 1 && radice.dati == 5555) {
                    for (const VoceLamiera& v : figlio.figli) {
                        if (v.dati != 13000 || v.figli.empty()) continue;
                        ++intestazioni;
                        for (const VoceLamiera& parte : v.figli)
                            nomi.emplace_back(parte.testo, pulito(parte.testo.mid(4)) +
                                                               QStringLiteral("_%1.dxf").arg(intestazioni));
                    }
                }
            }
        }
        return nomi;
    }

    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
    COffer o_;
};

TEST_F(EsportaDemoPrezzata, BothTabsWriteOneFileForEveryPartOfTheRealTrees) {
    for (int scheda : {0, 1}) {
        SCOPED_TRACE(scheda);
        const AlberoLamiere a = RiempiAlberoLamiere(o_, scheda == 0 ? 1 : 2);
        ASSERT_TRUE(a.scartate.isEmpty()) << a.scartate.join(u'\n').toStdString();
        const QString base = tmp_.filePath(QStringLiteral("tab%1").arg(scheda));
        auto d = Disegno();
        const EsitoEsportazioneLamiere e = EsportaDxfLamiere(o_, *d, a, scheda, base);

        // A part without a code cannot be drawn: it is told, naming it, and
        // gives no file; every other part gives its own.
        static const QRegularExpression senzaCodice(QStringLiteral("^The part (N°\\d+  .*) cannot be drawn"));
        QStringList attesi;
        QMap<QString, int> volte;
        for (const auto& [testo, nome] : Attesi(a, scheda)) {
            if (e.errori.contains(
                    QStringLiteral("The part %1 cannot be drawn: it was not exported.").arg(testo)))
                continue;
            // Two parts of the same name (the same part in two sections, two
            // equal guides of one section) each keep a file: " (2)" on.
            const int n = ++volte[nome.toLower()];
            const int punto = nome.lastIndexOf(QLatin1Char('.'));
            attesi << (n == 1 ? nome : nome.left(punto) + QStringLiteral(" (%1)").arg(n) + nome.mid(punto));
        }
        for (const QString& errore : e.errori)
            EXPECT_TRUE(senzaCodice.match(errore).hasMatch()) << errore.toStdString();
        ASSERT_FALSE(attesi.isEmpty());

        QStringList scritti;
        for (const QString& f : e.file) {
            EXPECT_TRUE(QFileInfo(f).isFile() && QFileInfo(f).size() > 0) << f.toStdString();
            scritti << QFileInfo(f).fileName();
        }
        EXPECT_EQ(scritti, attesi) << scritti.join(u'\n').toStdString() << "\n--\n"
                                   << attesi.join(u'\n').toStdString();
        const QString cartella = QDir(base).filePath(NomeCartellaLamiereUnita(o_));
        QStringList suDisco = QDir(cartella).entryList(QDir::Files);
        QStringList ordinati = attesi;
        suDisco.sort();
        ordinati.sort();
        EXPECT_EQ(suDisco, ordinati) << "every file named is on disk, none twice";
        EXPECT_EQ(d->m_nDisegnoEsportato, -1);
    }
}

// The pane refills the parts tree, then the panels tree, which leaves the
// modules' parts in the offer's list: the drip-tray piece still writes the
// drip tray's own line and draws the drip tray.
TEST_F(EsportaDemoPrezzata, TheDripTrayPieceKeepsItsPartAfterThePanelsTreeRefill) {
    const AlberoLamiere parti = RiempiAlberoLamiere(o_, 1);
    RiempiAlberoLamiere(o_, 2);
    ASSERT_FALSE(o_.Lamiere.empty());
    ASSERT_NE(o_.Lamiere.front().codice, QStringLiteral("H40297")) << "the panels tree left other parts";
    const QString base = tmp_.filePath(QStringLiteral("info"));
    const EsitoEsportazioneLamiere info = EsportaInfoLamierati(o_, parti, 0, base);
    ASSERT_EQ(info.file.size(), 1);
    QFile f(info.file[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.startsWith(QStringLiteral("H40297 ")) || testo.contains(QStringLiteral("\nH40297 ")))
        << testo.toStdString();

    RiempiAlberoLamiere(o_, 2);
    auto d = Disegno();
    const EsitoEsportazioneLamiere dxf =
        EsportaDxfLamiere(o_, *d, parti, 0, tmp_.filePath(QStringLiteral("dxf")));
    const QStringList nomi = [&] {
        QStringList n;
        for (const QString& p : dxf.file)
            n << QFileInfo(p).fileName();
        return n;
    }();
    EXPECT_TRUE(nomi.filter(QRegularExpression(QStringLiteral("^H40297 \\d"))).size() == 1)
        << nomi.join(u'\n').toStdString();
}

} // namespace
