// The transport module split of the 12-section demo unit, and the split
// followed by the panel calculation, on the demo catalogue built from
// data/db/ in a temporary folder, with the module numbers of the shipped
// brand configuration; and the unit noise of that unit.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    bool ok = false;

    World() {
        ok = catalogo.ok;
        // The panel list prices each panel code from the catalogue.
        if (ok) CPrezzi::SetDatabases(catalogo.prezzi, catalogo.macchine);
        // What data/config/ZanTavioAhu.ini ships.
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_DividiInModuli(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    if (!world().ok || !BuildDemoUnitDodiciSezioni(offer, 2)) {
        state.SkipWithError("demo unit not built");
        return;
    }
    for (auto _ : state) {
        if (!offer.DividiInModuli()) {
            state.SkipWithError("split failed");
            return;
        }
        benchmark::DoNotOptimize(offer.Moduli.data());
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_DividiInModuli)->Unit(benchmark::kMicrosecond);

// The split and the whole panel calculation after it, as the price pipeline
// runs them.
void BM_DividiInModuliECalcolaPannelli(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    if (!world().ok || !BuildDemoUnitDodiciSezioni(offer, 2)) {
        state.SkipWithError("demo unit not built");
        return;
    }
    for (auto _ : state) {
        if (!offer.DividiInModuli() || !offer.CalcolaPannelli(false)) {
            state.SkipWithError("split or panel calculation failed");
            return;
        }
        benchmark::DoNotOptimize(offer.Pannelli.data());
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_DividiInModuliECalcolaPannelli)->Unit(benchmark::kMicrosecond);

} // namespace

// The unit noise of the demo unit (its fans without sound data), with the
// minimum-level query and the totals.
void BM_CalcolaRumore(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    if (!world().ok || !BuildDemoUnitDodiciSezioni(offer, 2)) {
        state.SkipWithError("demo unit not built");
        return;
    }
    for (auto _ : state) {
        offer.CalcolaRumore();
        benchmark::DoNotOptimize(offer.TabellaRumore.data());
    }
}
BENCHMARK(BM_CalcolaRumore)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
