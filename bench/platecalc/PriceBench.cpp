// PriceCalc as a client calls it, through the virtual table of an object of
// the staged library: a series-2 pack by list price with a by-pass and a
// damper, and a two-module series-3 exchanger by production cost.
#include "PiastreObject.h"

#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

// One object for the whole program; the library stays loaded.
IPiastre* PriceObject() {
    static IPiastre* object = NewPiastreObject();
    return object;
}

// Series, model, pitch, modules, by-pass kind, installation and length.
void RunPriceCalc(benchmark::State& state, SHORT serie, SHORT modello, SHORT passo, SHORT modules, SHORT bp,
                  double luExt) {
    IPiastre* p = PriceObject();
    if (p == nullptr) {
        state.SkipWithError("no Piastre object");
        return;
    }
    double price = 0.0;
    for (auto _ : state) {
        const HRESULT hr = p->PriceCalc(1, 1, serie, 0, modello, passo, 0, modules, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        bp, 300.0, 1.0, 1.0, luExt, 0, 2, 1, 0.0, 1.0, &price);
        benchmark::DoNotOptimize(hr);
        benchmark::DoNotOptimize(price);
    }
}

void BM_PriceCalcListPrice(benchmark::State& state) {
    RunPriceCalc(state, 2, 4, 1, 1, 2, 1500.0);
}
BENCHMARK(BM_PriceCalcListPrice);

void BM_PriceCalcProductionCost(benchmark::State& state) {
    RunPriceCalc(state, 3, 9, 1, 2, 2, 2400.0);
}
BENCHMARK(BM_PriceCalcProductionCost);

} // namespace
