// The cell models under the pack ratings: one pack on the 5 x 5 cell grid in
// winter with condensation, and the coarse 5 x 5 cell model of a series-3
// pack with the lumped block of the large sizes.
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/PlateGeometry.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GridPackEvaluation(benchmark::State& state) {
    ostrel::ResetEngineState();
    double ratio = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::GridPackEvaluation(2, 4, 2, 600.0, 500.0, 2000.0, -5.0, 80.0, 2000.0,
                                                            22.0, 50.0, 1, 1.0, ratio));
    }
}
BENCHMARK(BM_GridPackEvaluation);

void BM_CalcCellModel5Serie3(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetModelGeometry(9);
    ostrel::SetPlateGeometry(9, 4, 0);
    const ostrel::PackGeometry pack{3, 9, 805.0, 4, 0.0, 1000.0};
    const ostrel::AirState cold{4000.0, -20.0, 80.0};
    const ostrel::AirState warm{4000.0, 22.0, 50.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::CalcCellModel5(0, 1.0, pack, cold, warm, 1.0));
    }
}
BENCHMARK(BM_CalcCellModel5Serie3);

} // namespace
