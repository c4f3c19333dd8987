// The Jov run-around demo unit of the headless run on the staged Jov
// catalogue through the coil stand-in: its printed line, its price-detail
// dump against the golden file (clock and locale fixed) and how the Eurovent
// and ErP ratings read its recovery.
#include "app/DemoRigenerativo.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "tests/support/TestSupport.h"

#include "tests/casing/StagedLine.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The staged Jov catalogue, the English texts, the shipped layouts and the C locale.
class RigenerativoDemo : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(linea_.Apri(2));
        locale_ = QLocale();
        QLocale::setDefault(QLocale::c());
        text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), -1));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), -1));
        theTextTableEdition.Open(QStringLiteral("English"), 7);
        thePrintTextTableEdition.Open(QStringLiteral("English"), 7);
        cartellaReport_ = theCartellaReport();
        theCartellaReport() = stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaReport() = cartellaReport_;
        theTextTable.Close();
        thePrintTextTable.Close();
        theTextTableEdition.Close();
        thePrintTextTableEdition.Close();
        text::SetArchiveFolder(QString());
        QLocale::setDefault(locale_);
    }

    // The demo unit built with its section calculated.
    CRecupRigenerativoSect* costruisci(COffer& o) {
        QString why;
        EXPECT_TRUE(BuildDemoRigenerativoCalcolato(o, kTaglioDemoRigenerativo, &why)) << why.toStdString();
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* r = dynamic_cast<CRecupRigenerativoSect*>(s)) return r;
        return nullptr;
    }

    QTemporaryDir dir_;
    StagedLine linea_;
    QLocale locale_;
    QString cartellaReport_;
};

TEST_F(RigenerativoDemo, PrintedLineShowsTheCalculatedSectionAndThePricedUnit) {
    ScopedRecordingNotifier note;
    COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
    o.TestMode = true;
    CRecupRigenerativoSect* r = costruisci(o);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->Calcolata);
    QString testo;
    QTextStream out(&testo);
    PrintRigenerativo(out, o);
    out.flush();
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    const char* const righe[] = {
        "^  machine \\d+, [1-9]\\d* m3/h; section at position \\d+: efficiency [1-9]\\d? %, face velocity "
        "[1-9][\\d.]* m/s\n",
        "\n    RE out [\\d.]+ C [\\d.]+ %, air drops [1-9]\\d*/\\d+ Pa, [1-9][\\d.]* kW; FR out [^;]+; RM "
        "out "
        "[^\n]+\n",
        "\n    CR: B[^;]+; HR: B[^;]+; CW: B[^\n]+\n",
        "\n    section drop [1-9]\\d* Pa \\(separator [1-9]\\d*, pack [1-9]\\d* Pa per coil\\), weight "
        "[1-9][\\d.]* kg, section price [\\d.]+ EUR; unit [1-9]\\d* EUR\n",
        "\n    Eurovent winter [A-E+]+(\\([NH]\\))?, summer [A-E+]+(\\([NH]\\))? \\(supply recovery "
        "efficiency 0 %\\); ErP \\w+ \\(heat "
        "recovery 0, SFPint [1-9]\\d*, limits \\d+ / \\d+ W/\\(m3/s\\)\\)\n$",
    };
    for (const char* riga : righe)
        EXPECT_TRUE(testo.contains(QRegularExpression(QString::fromUtf8(riga)))) << riga << "\n"
                                                                                 << testo.toStdString();
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(RigenerativoDemo, PriceDetailDumpMatchesGolden) {
    ScopedRecordingNotifier note;
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    COffer o(std::make_shared<CImpostazioniFisse>(dir_.path()));
    o.TestMode = true;
    ASSERT_NE(costruisci(o), nullptr);
    ASSERT_TRUE(o.LoadComponentiStruttura());
    o.GetPrice(true, {}, true);
    EXPECT_TRUE(o.HasPrezzo()) << o.MotivoPrezzo.toStdString();
    EXPECT_TRUE(o.MotivoPrezzo.isEmpty()) << o.MotivoPrezzo.toStdString();
    const QByteArray txt = readAll(dir_.path() + QStringLiteral("/dmp/offerdmp.txt"));
    ASSERT_FALSE(txt.isEmpty());
    EXPECT_TRUE(matchesGolden(txt, QStringLiteral("tests/app/golden/price_jov_runaround.txt")));
    EXPECT_TRUE(note->messages().empty()) << note->texts().join(QLatin1Char('|')).toStdString();
}

} // namespace
