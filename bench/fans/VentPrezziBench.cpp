// A housed demo fan with its belt drive in its demo unit: its price items
// built with their queries (the fan price list, every article code), and
// the sound of both sides with their corrections.
#include "bench/support/BenchDatabases.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Banco {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CVentMandata* fan = nullptr;

    explicit Banco(int n) {
        SetLineaProdotto(1);
        if (!demo.ok) return;
        CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
        offerta.TestMode = true;
        if (!BuildDemoUnit(offerta, VentiDemo()[size_t(n)].taglia, 7, nullptr)) return;
        for (int j = 0; j < offerta.GetNumSezioni() && !fan; ++j)
            fan = dynamic_cast<CVentMandata*>(offerta.GetSezione(j));
        if (fan && !ApplicaVentDemo(*fan, n)) fan = nullptr;
        offerta.ComponentiStruttura[4].Codice = QStringLiteral("5-1-1-1");
    }
    ~Banco() { CPrezzi::SetDatabases(std::nullopt, std::nullopt); }
};

void BM_PrezziVentilatore(benchmark::State& state) {
    Banco b(int(state.range(0)));
    if (!b.fan) {
        state.SkipWithError("no demo fan");
        return;
    }
    for (auto _ : state) {
        b.fan->BuildPrezzi();
        benchmark::DoNotOptimize(b.fan->Prezzi.data());
    }
}
// 0: a housed fan with its belt drive; 2: a plug fan.
BENCHMARK(BM_PrezziVentilatore)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RumoreVentilatore(benchmark::State& state) {
    Banco b(0);
    if (!b.fan) {
        state.SkipWithError("no demo fan");
        return;
    }
    for (auto _ : state) {
        b.fan->LoadAttenuazione(0, 0);
        b.fan->LoadAttenuazione(1, 0);
        benchmark::DoNotOptimize(b.fan->spettroVentilatore.data());
    }
}
BENCHMARK(BM_RumoreVentilatore)->Unit(benchmark::kMicrosecond);

} // namespace
