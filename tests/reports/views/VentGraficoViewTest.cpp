// The chart dialog and its printout on a chosen first-maker fan: a housed
// and a plug fan chosen by the staged fan library at the section's working
// point, the dialog shown offscreen with the fan's curves (screenshots), and
// the printout written as a PDF with the chart cell filled.
#include "airprops/charts/views/ChartWindows.h"
#include "airprops/treatment/views/DlgVentGraph.h"
#include "foundation/grid/CoreGrid.h"
#include "reports/ReportCells.h"
#include "reports/VentGraphReport.h"
#include "reports/views/VentGraphPrint.h"

#include "tests/sections/fans/VentGraficoFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zan;

namespace {

class VentGraficoView : public zantest::VentGraficoFixture {
protected:
    static int Demo(const char* nome) {
        for (int n = 0; n < int(VentiDemo().size()); ++n)
            if (QLatin1String(VentiDemo()[size_t(n)].nome) == QLatin1String(nome)) return n;
        ADD_FAILURE() << "no demo fan " << nome;
        return 0;
    }
    // Where the pictures go: $ZAN_SHOTS when set, else the tests' folder.
    static QString Cartella() {
        const QString d = qEnvironmentVariable("ZAN_SHOTS", zantest::screenshotFolder());
        QDir().mkpath(d);
        return d;
    }
};

// The dialog draws the section's chart: the same curves the section gives,
// in linear axes, for a housed and a plug fan; the printout of each is a PDF.
TEST_F(VentGraficoView, TheDialogAndThePrintoutShowTheChosenFansCurves) {
    for (const auto& [nome, file] :
         {std::pair{"THLZ 250 housed", "grafico-housed"}, std::pair{"NPA 355 plug", "grafico-plug"}}) {
        SCOPED_TRACE(nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatoreLibreria(o, Demo(nome));
        ASSERT_TRUE(v);
        CGXFanGraphControl atteso;
        v->DrawGrafico(&atteso);
        ASSERT_GT(atteso.Curves().size(), 20u);

        CDlgVentGraph dlg;
        dlg.m_pSezione = v;
        dlg.resize(1000, 700);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        const CGXFanGraphControl& chart = dlg.Chart()->Chart();
        EXPECT_EQ(zantest::DumpCurve(chart), zantest::DumpCurve(atteso));
        EXPECT_FALSE(chart.m_bLogarithmic);
        EXPECT_TRUE(chart.ComputeAxes().valid);
        EXPECT_TRUE(dlg.grab().save(Cartella() + QStringLiteral("/%1-dialog.png").arg(QLatin1String(file))));

        // The printout, with the shipped layout of the chart report.
        QTemporaryDir docs;
        CDlgVentGraph::PrintRequest request;
        request.kind = 1;
        request.section = v;
        request.settings = {zantest::stage(QStringLiteral("rpt/")), docs.path(), 1};
        request.userName = QStringLiteral("test");
        QString pdf;
        ASSERT_TRUE(PrintVentGraph(request, &o, &pdf)) << notes_->texts().join(u'|').toStdString();
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        EXPECT_GT(QFile(pdf).size(), 2000);
        // The report's chart cell carries the fan's curves.
        {
            ReportSettings settings;
            settings.reportFolder = request.settings.reportFolder;
            settings.docFolder = docs.path();
            CStampaVentGraphRpt report(v, settings, 1);
            report.SetOffer(&o);
            report.OnInitialUpdate();
            report.ClearReport();
            ASSERT_TRUE(report.LoadLayout(report.m_strCover1));
            report.StartReport(&o, nullptr);
            const CCoreGrid& g = report.Report();
            int celle = 0;
            for (int r = 1; r <= g.GetRowCount(); ++r)
                for (int c = 1; c <= g.GetColCount(); ++c)
                    if (g.GetStyleRowCol(r, c).control == kCellFanChart) {
                        ++celle;
                        CGXFanGraphControl letto;
                        ASSERT_TRUE(letto.ParseCellValue(g.GetValueRowCol(r, c)));
                        EXPECT_EQ(letto.Curves().size(), atteso.Curves().size());
                    }
            EXPECT_EQ(celle, 1);
        }
        QFile::remove(Cartella() + QStringLiteral("/%1-report.pdf").arg(QLatin1String(file)));
        EXPECT_TRUE(QFile::copy(pdf, Cartella() + QStringLiteral("/%1-report.pdf").arg(QLatin1String(file))));
    }
}

} // namespace
