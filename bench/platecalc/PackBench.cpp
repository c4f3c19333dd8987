// The lumped pack ratings: the condensing exchange of one series-1 pack in
// winter, and one series-2 pack rated with its outlets and pressure drops.
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/SharedRoutines.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WetPackExchangeWinter(benchmark::State& state) {
    ostrel::ResetEngineState();
    const ostrel::Duty duty{1.0, {3000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}};
    const ostrel::PackGeometry pack{1, 5, 800.0, 4, 0.0, 800.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::WetPackExchange(duty, pack, 1, 1));
    }
}
BENCHMARK(BM_WetPackExchangeWinter);

void BM_PackPerformanceSerie2(benchmark::State& state) {
    ostrel::ResetEngineState();
    const ostrel::Duty duty{1.0, {3000.0, -10.0, 80.0}, {3000.0, 22.0, 50.0}};
    const ostrel::PackGeometry pack{2, 6, 600.0, 3, ostrel::PlatePitchValue(2, 6, 3), 600.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::PackPerformance(duty, pack, 1, 1));
    }
}
BENCHMARK(BM_PackPerformanceSerie2);

} // namespace
