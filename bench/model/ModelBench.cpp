// A 12-section demo unit: built through the factory and computed (lengths,
// weights, pressure drops, base prices and hours), then saved and loaded
// back, on the demo catalogue built from data/db/ in a temporary folder.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace zan;

namespace {

// Members are destroyed in reverse order, so the connection goes before the data source it was
// opened on, and both go before the catalogue that supplies the path of their database.
struct World {
    // The demo catalogue of every seed, and the staged coil calculation
    // that rates the demo unit's coils.
    zanbench::DemoCatalogue catalogo;
    zanbench::StagedCoilComponent batterie;
    CDataSource ds{QStringLiteral("dsOfferteBench"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd;
    bool ok = false;

    World() {
        const QString offerte = catalogo.path(QStringLiteral("offerte.mdb"));
        // Each step needs the one before it, and the chain stops at the first failure, leaving ok
        // false for the benchmarks to test.
        ok = catalogo.ok &&
             zanbench::BuildDatabase(offerte, {QStringLiteral("data/db/offerte.schema.sql")}) &&
             OpenDataSource(offerte, ds, {}, {}) && cmd.OpenConnection(ds);
    }
};

// Built on the first call and shared from then on. Every benchmark calls it before its timed loop,
// so the setup is never measured.
World& world() {
    static World w;
    return w;
}

void BM_BuildAndComputeUnit(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    COffer offer;
    offer.TestMode = true;
    for (auto _ : state) {
        QString why;
        if (!BuildDemoUnit(offer, 2, 12, &why)) {
            state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
            return;
        }
        // Handing the result to DoNotOptimize keeps the compiler from dropping the computation as
        // unused.
        DemoFigure f = ComputeDemoFigure(offer);
        benchmark::DoNotOptimize(f);
    }
    // Items are sections, 12 per pass: 100 iterations report 1200 items.
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_BuildAndComputeUnit)->Unit(benchmark::kMicrosecond);

// The unit is built once, before the loop, so only the computation is timed.
void BM_ComputeUnit(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    QString why;
    // If the catalogue failed, the build is not tried and the message ends with an empty reason.
    if (!world().ok || !BuildDemoUnit(offer, 2, 12, &why)) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
        return;
    }
    for (auto _ : state) {
        DemoFigure f = ComputeDemoFigure(offer);
        benchmark::DoNotOptimize(f);
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_ComputeUnit)->Unit(benchmark::kMicrosecond);

// The first save runs untimed in the setup, so the loop measures saving a unit that has been saved
// before.
void BM_SaveUnit(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    offer.SetDatabases(&world().cmd, nullptr, nullptr);
    if (!world().ok || !BuildDemoUnit(offer, 2, 12) || !offer.SaveOfferta()) {
        state.SkipWithError("demo unit not saved");
        return;
    }
    for (auto _ : state)
        if (!offer.SaveOfferta()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveUnit)->Unit(benchmark::kMillisecond);

void BM_LoadUnit(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    offer.SetDatabases(&world().cmd, nullptr, nullptr);
    if (!world().ok || !BuildDemoUnit(offer, 2, 12) || !offer.SaveOfferta()) {
        state.SkipWithError("demo unit not saved");
        return;
    }
    // A second offer does the loading. It takes only the two identifiers from the saved one, so
    // what it holds comes from the database.
    COffer loaded;
    loaded.TestMode = true;
    loaded.SetDatabases(&world().cmd, nullptr, nullptr);
    // The sections are asked for only after the offer has loaded.
    for (auto _ : state)
        if (!loaded.LoadOfferta(offer.IDOffer, offer.IDOfferRighe, true) || !loaded.LoadSezioniRiga())
            state.SkipWithError("load failed");
}
BENCHMARK(BM_LoadUnit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
