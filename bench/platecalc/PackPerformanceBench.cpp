// Rating of one plate pack in winter with condensation and frost: a series-3
// pack of size 9 (lumped block and cells) and a series-10 pack of size 4.
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PlateGeometry.h"

#include <benchmark/benchmark.h>

namespace {

ostrel::PackRating Rate(short serie, short modello, double side, short passo, double length) {
    return ostrel::CalcPackPerformance(ostrel::Duty{1.0, {3000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}},
                                       ostrel::PackGeometry{serie, modello, side, passo, 0.0, length}, 1, 1,
                                       0, 1.0, true);
}

void BM_CalcPackPerformanceSerie3(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetModelGeometry(9);
    ostrel::SetPlateGeometry(9, 4, 0);
    const double side = ostrel::State().PlateSide;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rate(3, 9, side, 4, 1000.0));
    }
}
BENCHMARK(BM_CalcPackPerformanceSerie3);

void BM_CalcPackPerformanceSerie10(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetChannelGeometry(10, 4);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rate(10, 4, 400.0, 1, 600.0));
    }
}
BENCHMARK(BM_CalcPackPerformanceSerie10);

} // namespace
