// The fan's data sheets in the technical offer: a housed fan and a plug fan
// in their demo units, printed by the PDF printer (kept in ZAN_SCREENSHOTS
// when set, to look at).
#include "tests/sections/fans/VentPrezziFixture.h"

#include "foundation/grid/CoreGrid.h"
#include "foundation/util/Numbers.h"
#include "platform/gdi/Printing.h"
#include "platform/grid/GridPrinter.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/reports/DemoReportSettings.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

using namespace zan;

namespace {

class VentTestiScheda : public zantest::VentFixture {
protected:
    void SetUp() override {
        VentFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(config_.ok);
        ASSERT_TRUE(docs_.isValid());
        cartellaReport_ = theCartellaReport();
        cartellaDisegni_ = theCartellaDisegni();
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        ASSERT_TRUE(theTabelleAvvio().Carica(DatabasiAvvio{macchine_, {}, prezzi_, {}}, 1));
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        theCartellaReport() = cartellaReport_;
        theCartellaDisegni() = cartellaDisegni_;
        VentFixture::TearDown();
    }
    // The fan's data sheet, loaded and filled.
    grid::GridParam* Scheda(CVentMandata& v) {
        if (!v.LoadGriglia() || !v.Griglia) return nullptr;
        v.FillGriglia(nullptr);
        return v.Griglia->GetParam();
    }
    static QString P(int id) { return thePrintTextTable.Text(id).trimmed(); }

    zantest::ShippedConfiguration config_;
    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 30))};
    QTemporaryDir docs_;
    QString cartellaReport_, cartellaDisegni_;
};

// The fan's sheet carries its figures under their labels; the PDF is written.
TEST_F(VentTestiScheda, HousedAndPlugFanSheetsInTheTechnicalOffer) {
    const std::pair<int, const char*> fans[] = {{0, "fan-housed"}, {2, "fan-plug"}};
    for (const auto& [n, nome] : fans) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.StampaPrezzi = 0;
        o.SetCaratteristichePannelli();
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        auto view = CReportDriver::Build(o, ReportJob{}, zantest::DemoReportSettings(docs_.path()));
        ASSERT_TRUE(view);
        grid::GridParam* g = view->Report().GetParam();
        ASSERT_TRUE(g);
        // The fan's speed under its label.
        bool giri = false;
        for (int r = 1; r <= g->rowCount() && !giri; ++r)
            giri = g->value(r, 1) == thePrintTextTable.Text(43517) &&
                   g->value(r, 21) == QString::number(v->datiFunzionamento.NFunzi());
        EXPECT_TRUE(giri) << nome;
        view->m_strPrinterName = thePdfPrinterName;
        ASSERT_TRUE(view->Print());
        const QString pdf = view->LastPdf();
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const QString keep = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!keep.isEmpty()) {
            QDir().mkpath(keep);
            const QString to = QDir(keep).filePath(QStringLiteral("%1.pdf").arg(QLatin1String(nome)));
            QFile::remove(to);
            EXPECT_TRUE(QFile::copy(pdf, to));
        }
    }
}

// The sheet is printed: its title is the fan's name in the print language,
// whatever the program's language.
TEST_F(VentTestiScheda, TheTitleIsInThePrintLanguage) {
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
    for (const int n : {0, 2}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        const grid::GridParam* g = Scheda(*v);
        ASSERT_TRUE(g) << n;
        EXPECT_EQ(g->value(1, 1).trimmed().toStdString(), P(10403).toStdString()) << n;
    }
}

// As every section's sheet, the fan's gives its length, its size and its
// weight after its position.
TEST_F(VentTestiScheda, LengthSizeAndWeightFollowThePosition) {
    for (const int n : {0, 2}) {
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        ASSERT_GT(v->GetLunghezza(), 0);
        // Priced, as the report finds it: the weight comes with the items.
        v->SuperficieLamiere = v->CalcLamierati();
        v->CalcPrezzo(false);
        const grid::GridParam* g = Scheda(*v);
        ASSERT_TRUE(g) << n;
        ASSERT_EQ(g->value(2, 1).trimmed().toStdString(), P(70730).toStdString()) << n;
        EXPECT_EQ(g->value(3, 1).trimmed().toStdString(), P(70000).toStdString()) << n;
        EXPECT_EQ(g->value(3, 21).trimmed(), QStringLiteral("%1 mm").arg(v->GetLunghezza())) << n;
        EXPECT_EQ(g->value(4, 1).trimmed().toStdString(), P(70010).toStdString()) << n;
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+ x %1 mm$").arg(v->GetAltezza()))
                        .match(g->value(4, 21).trimmed())
                        .hasMatch())
            << n << ": " << g->value(4, 21).toStdString();
        ASSERT_GT(v->GetPeso(), 0) << n;
        EXPECT_EQ(g->value(5, 1).trimmed().toStdString(), P(70020).toStdString()) << n;
        EXPECT_EQ(g->value(5, 21).trimmed(),
                  FormatNumber(RoundTo(v->GetPeso(), 1), 1) + QStringLiteral(" kg"))
            << n;
    }
}

// Every text of the sheet fits its cell, in both print languages, nearly
// at its own size.
TEST_F(VentTestiScheda, EveryTextFitsItsCell) {
    for (const char* lingua : {"Italiano", "English"}) {
        thePrintTextTable.Close();
        ASSERT_TRUE(thePrintTextTable.Open(QString::fromLatin1(lingua), 0));
        for (const int n : {0, 2}) {
            COffer o;
            CVentMandata* v = UnitaConVentilatore(o, n);
            ASSERT_TRUE(v);
            const grid::GridParam* g = Scheda(*v);
            ASSERT_TRUE(g) << n;
            std::map<std::pair<int, int>, grid::CoveredRange> blocchi;
            for (const grid::CoveredRange& k : g->coveredRanges())
                blocchi[{k.top, k.left}] = k;
            const auto x = [&](int c) {
                int w = 0;
                for (int k = 1; k < c; ++k)
                    w += g->colWidth(k);
                return w;
            };
            for (int r = 1; r <= g->rowCount(); ++r)
                for (int c = 1; c <= g->colCount(); ++c) {
                    const grid::Cell* cell = g->cell(r, c);
                    if (!cell || cell->value.trimmed().isEmpty()) continue;
                    const grid::CellStyle st = g->composedStyle(r, c);
                    if (st.control.value_or(0) != 0) continue;
                    int right = c;
                    if (const auto it = blocchi.find({r, c}); it != blocchi.end()) right = it->second.right;
                    const QRect rect(x(c), 0, x(right + 1) - x(c), g->rowHeight(r));
                    const grid::TextFit fit = grid::FitCellText(cell->value, rect, st);
                    EXPECT_TRUE(fit.fits && fit.scale >= 0.85)
                        << lingua << " fan " << n << " row " << r << " col " << c << " scale " << fit.scale
                        << ": " << cell->value.toStdString();
                }
        }
    }
}

} // namespace
