// Printing the demo offer of 20 units to PDF: the report build alone, and
// the build with pagination and the PDF file, on the demo catalogue built
// from data/db/ in a temporary folder, the shipped brand configuration and
// the staged layouts and texts; and the report build of 1, 5 and 20 units,
// whose time a row stays the same when the build is linear in its rows.
// Target: below 0.5 s for the PDF of 20 units.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/gdi/Printing.h"
#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"

#include <QFileInfo>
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
        ok = catalogo.ok && docs.isValid() && thePrintTextTable.Open(QStringLiteral("English"), 0) &&
             ReadBrandConfiguration(zanbench::source(QStringLiteral("data/config/ZanTavioAhu.ini")));
        // The units are priced from the catalogue.
        if (ok) CPrezzi::SetDatabases(catalogo.prezzi, catalogo.macchine);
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

// The demo offer of `units` units (20 by default) with prices and the price
// summary, each unit built as its row is loaded; building and pricing a
// unit is not timed.
ReportJob job20(COffer& offer, benchmark::State& state, bool pdf, int units = 20) {
    offer.TestMode = true;
    offer.StampaPrezzi = 1;
    offer.StampaRiepilogo = 1;
    ReportJob job;
    job.units = units;
    job.selectUnit = [&offer, &state, units](int i) {
        state.PauseTiming();
        const bool ok = BuildDemoOffertaUnita(offer, i, units);
        state.ResumeTiming();
        return ok;
    };
    job.wholeOffer = true;
    job.priceSummary = true;
    if (pdf) job.printerName = thePdfPrinterName;
    return job;
}

void BM_ReportBuild20Units(benchmark::State& state) {
    COffer offer;
    if (!world().ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        auto view = CReportDriver::Build(offer, job20(offer, state, false), world().settings());
        rows = view->GetRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["units"] = double(offer.RighePrezzo.size());
}
BENCHMARK(BM_ReportBuild20Units)->Unit(benchmark::kMillisecond);

// The report build of 1, 5 and 20 units: "per_row" is the time of the
// build over its rows, the same for every size when the build is linear in
// its rows. Second argument 0: the units of the demo offer of that size (its
// first unit is the single-deck one, lighter a row than the stacked and
// compartment units after it); 1: the first demo unit again and again, so
// that every size has the same rows.
void BM_ReportBuildPerRow(benchmark::State& state) {
    COffer offer;
    if (!world().ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    const int units = int(state.range(0));
    const bool sameUnit = state.range(1) != 0;
    int rows = 0;
    for (auto _ : state) {
        ReportJob job = job20(offer, state, false, units);
        if (sameUnit)
            job.selectUnit = [&offer, &state](int i) {
                state.PauseTiming();
                const bool ok = BuildDemoOffertaUnita(offer, 0, 3);
                offer.POSMACCHINA = i + 1; // its own letters in the summary
                state.ResumeTiming();
                return ok;
            };
        auto view = CReportDriver::Build(offer, job, world().settings());
        rows = view->GetRowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    state.counters["per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReportBuildPerRow)
    ->ArgsProduct({{1, 5, 20}, {0, 1}})
    ->ArgNames({"units", "same"})
    ->Unit(benchmark::kMillisecond);

void BM_ReportPdf20Units(benchmark::State& state) {
    COffer offer;
    if (!world().ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        QString pdf;
        if (!CReportDriver::Print(offer, job20(offer, state, true), &pdf, world().settings())) {
            state.SkipWithError("the PDF was not written");
            return;
        }
        bytes = QFileInfo(pdf).size();
    }
    state.counters["units"] = double(offer.RighePrezzo.size());
    state.counters["pdf_kB"] = double(bytes) / 1024;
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
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
