// The moist-air routines under every thermal routine of the plate module:
// the saturation pressure over its three ranges and the two six-pass
// decimal searches.
#include "platecalc/engine/Psychro.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SatPressureAtm(benchmark::State& state) {
    const double temperatures[] = {-15.0, 0.0, 12.5, 20.0, 35.0, 60.0, 99.0, 120.0};
    for (auto _ : state) {
        for (double t : temperatures) {
            benchmark::DoNotOptimize(ostrel::SatPressureAtm(t));
        }
    }
    state.SetItemsProcessed(state.iterations() * 8);
}
BENCHMARK(BM_SatPressureAtm);

void BM_DewPoint(benchmark::State& state) {
    const double x = ostrel::HumidityRatio(1.0, 25.0, 0.55);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::DewPoint(1.0, 25.0, x));
    }
}
BENCHMARK(BM_DewPoint);

void BM_WetBulbFromEnthalpy(benchmark::State& state) {
    const double h = ostrel::Enthalpy(1.0, 30.0, 0.4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::WetBulbFromEnthalpy(1.0, 30.0, h));
    }
}
BENCHMARK(BM_WetBulbFromEnthalpy);

} // namespace
