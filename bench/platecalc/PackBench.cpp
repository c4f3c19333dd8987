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
    double t1o = 0, rh1o = 0, t2o = 0, rh2o = 0, cond = 0, frost = 0, ratio = 0, total = 0, sensible = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::WetPackExchange(1.0, 1, 5, 4, 3000.0, -15.0, 80.0, 3000.0, 22.0,
                                                         50.0, 0.0, 0.0, 800.0, 800.0, 0, 1, 1, t1o, rh1o,
                                                         t2o, rh2o, cond, frost, ratio, total, sensible));
    }
}
BENCHMARK(BM_WetPackExchangeWinter);

void BM_PackPerformanceSerie2(benchmark::State& state) {
    ostrel::ResetEngineState();
    const double pitchMm = ostrel::PlatePitchValue(2, 6, 3);
    double o[13] = {};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::PackPerformance(
            1.0, 2, 6, 600.0, 3, pitchMm, 1, 600.0, 3000.0, -10.0, 80.0, 3000.0, 22.0, 50.0, 1, o[0], o[1],
            o[2], o[3], o[4], o[5], o[6], o[7], o[8], o[9], o[10], o[11], o[12]));
    }
}
BENCHMARK(BM_PackPerformanceSerie2);

} // namespace
