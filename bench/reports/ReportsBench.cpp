// Printing a complete offer of 20 units to PDF: the report build alone, and
// the build with pagination and the PDF file, on the demo catalogue built
// from data/db/ in a temporary folder and the staged layouts and texts.
// Target: below 0.5 s for the PDF of 20 units.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    QTemporaryDir docs;
    bool ok = false;

    World() {
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = zanbench::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        ok = catalogo.ok && docs.isValid() && thePrintTextTable.Open(QStringLiteral("English"), 0);
    }
    ReportSettings settings() const {
        ReportSettings s;
        s.reportFolder = theCartellaReport();
        s.pictureFolder = zanbench::stage(QStringLiteral("bmp")) + QLatin1Char('/');
        s.docFolder = docs.path() + QLatin1Char('/');
        s.installationFolder = zanbench::stage(QString()) + QLatin1Char('/');
        s.userName = QStringLiteral("bench");
        return s;
    }
};

World& world() {
    static World w;
    return w;
}

// The offer of 20 units: the demo unit printed 20 times, with the price summary.
ReportJob job20(bool pdf) {
    ReportJob job;
    job.units = 20;
    job.selectUnit = [](int) { return true; };
    job.wholeOffer = true;
    job.priceSummary = true;
    if (pdf) job.printerName = thePdfPrinterName;
    return job;
}

void BM_ReportBuild20Units(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    if (!world().ok || !BuildDemoUnit(offer, 1, 7)) {
        state.SkipWithError("demo unit not built");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        auto view = CReportDriver::Build(offer, job20(false), world().settings());
        rows = view->GetRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ReportBuild20Units)->Unit(benchmark::kMillisecond);

void BM_ReportPdf20Units(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    if (!world().ok || !BuildDemoUnit(offer, 1, 7)) {
        state.SkipWithError("demo unit not built");
        return;
    }
    if (CReportDriver::Build(offer, job20(false), world().settings())->GetRowCount() < 2) {
        state.SkipWithError("the report assembly gives no rows");
        return;
    }
    for (auto _ : state) {
        QString pdf;
        const bool ok = CReportDriver::Print(offer, job20(true), &pdf, world().settings());
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_ReportPdf20Units)->Unit(benchmark::kMillisecond);

// The printing alone: a report grid of the size of 20 units (4 pages of 53
// rows each, 40 columns, two texts a row) paginated with the
// report's hooks and written as a PDF.
void BM_PrintPdfOfA20UnitGrid(benchmark::State& state) {
    COffer offer;
    offer.ANNO = 2026;
    offer.PROGR = 1;
    const int units = 20, rows = units * 4 * 53;
    for (int u = 1; u <= units; ++u) {
        cip1 line;
        line.PrimaRigaReport = u * 4 * 53;
        line.POSMACCHINA = u;
        offer.RighePrezzo.push_back(line);
    }
    CPrnGridView view(world().settings());
    auto g = std::make_unique<grid::GridParam>(rows, 40);
    for (int r = 1; r <= rows; ++r) {
        g->SetRowHeight(r, 18);
        for (int c = 1; c <= 40; c += 20)
            g->SetValue(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
        if (r % 53 == 1) g->print().rowBreaks.insert(r);
    }
    for (int c = 1; c <= 40; ++c)
        g->SetColWidth(c, 18);
    view.Report().SetParam(std::move(g));
    view.SetOffer(&offer);
    view.InitPrintSettings();
    view.m_strPrinterName = thePdfPrinterName;
    for (auto _ : state) {
        const bool ok = view.Print();
        if (!ok) state.SkipWithError("the PDF was not written");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PrintPdfOfA20UnitGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
