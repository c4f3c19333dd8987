// The module records of the production drawing: every CAD object and
// drawing entry of a 12-section demo unit's transport modules, built on the
// demo catalogue (data/db/ built into a temporary folder). Two figures:
// the records alone, asked of every section of the modules the unit split
// once, and the whole build, split included.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    bool ok = false;
    zanbench::StagedCoilComponent batterie;
    World() {
        ok = catalogo.ok;
        // The structure components and panel codes are priced from the catalogue.
        if (ok) CPrezzi::SetDatabases(catalogo.prezzi, catalogo.macchine);
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
};

World& world() {
    static World w;
    return w;
}

// The records counted, so that a build that adds nothing is seen.
size_t records(const COffer& o) {
    size_t n = 0;
    for (const infoPannelliSezione& m : o.Moduli)
        n += m.OggettiCad.size() + m.Disegni.size();
    return n;
}

void BM_ModuleRecords12Sections(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    QString why;
    if (!world().ok || !BuildDemoUnit(offer, 2, 12, &why) || !CostruisciRecordModuli(offer)) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built or not split: ") + why));
        return;
    }
    std::vector<infoPannelliSezione> split = offer.Moduli;
    for (infoPannelliSezione& m : split) {
        m.OggettiCad.clear();
        m.Disegni.clear();
    }
    for (auto _ : state) {
        state.PauseTiming();
        offer.Moduli = split;
        offer.GruppoCad = 0;
        state.ResumeTiming();
        DisegnaModuli(offer);
        benchmark::DoNotOptimize(offer.Moduli.data());
    }
    state.counters["records"] = double(records(offer));
    state.counters["modules"] = double(offer.Moduli.size());
}
BENCHMARK(BM_ModuleRecords12Sections)->Unit(benchmark::kMicrosecond);

void BM_SplitAndModuleRecords12Sections(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    QString why;
    if (!world().ok || !BuildDemoUnit(offer, 2, 12, &why)) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
        return;
    }
    for (auto _ : state) {
        offer.GruppoCad = 0;
        const bool ok = CostruisciRecordModuli(offer);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["records"] = double(records(offer));
}
BENCHMARK(BM_SplitAndModuleRecords12Sections)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
