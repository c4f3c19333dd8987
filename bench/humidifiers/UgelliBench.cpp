// The spray humidifier's nozzle sizing with its look-ups (pump, pump row,
// nozzle row), warm, as it runs before every price calculation: on the
// staged demo catalogue, for the passages of the demo sizes.
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/humidifiers/UmidifUgelli.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Catalogo {
    db::Database macchine, prezzi;
    bool ok = false;
    Catalogo() {
        SetLineaProdotto(1);
        ok = macchine.open(zanbench::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) &&
             prezzi.open(zanbench::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) &&
             theCatalogoSezioni().Carica(macchine, prezzi);
        theConfigNumbers.insert(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI"), 0);
    }
};
Catalogo& catalogo() {
    static Catalogo c;
    return c;
}

// The nozzle section of a unit whose net passage is B x H mm (the demo
// sizes: 640 x 440, 940 x 600, 1340 x 840, 1840 x 1210).
void BM_CalcUgelli(benchmark::State& state) {
    if (!catalogo().ok) {
        state.SkipWithError("the staged catalogue cannot be opened");
        return;
    }
    COffer o;
    o.TestMode = true;
    o.IDMacchina = 9;
    o.Serie = 1;
    o.SetGrandezza(true, QStringLiteral("050"), 2.5, short(state.range(1) + 150), short(state.range(0) + 110),
                   9, short(state.range(1)), short(state.range(0)));
    o.Portata = 5000;
    auto* u = dynamic_cast<CUmidifUgelli*>(o.AddSezione(SezUmidifUgelli, -1));
    if (!u) {
        state.SkipWithError("no nozzle kind");
        return;
    }
    u->CaricaAccessoriCatalogo();
    u->SetValoreAccessorio(71, 193);
    o.UpdatePosizioniSezioni(false);
    if (!u->CalcUgelli()) {
        state.SkipWithError("the passage holds no nozzle set");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(u->CalcUgelli());
        benchmark::DoNotOptimize(u->Portata);
    }
}
BENCHMARK(BM_CalcUgelli)
    ->Args({640, 440})
    ->Args({940, 600})
    ->Args({1340, 840})
    ->Args({1840, 1210})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
