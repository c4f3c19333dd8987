// Packs in series: the staged cell-grid run on the 10 x 10 grid with five
// stages, and the staged rating of a series-3 installation of three packs
// in winter (condensation, frost and the frost-start search) and in summer.
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/StagedRating.h"

#include <benchmark/benchmark.h>

namespace {

void BM_RunCellGridStages10x10(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetGridSize(2);
    const ostrel::Duty duty{1.0, {2000.0, -5.0, 80.0}, {2000.0, 22.0, 50.0}};
    const ostrel::PackGeometry pack{2, 4, 500.0, 2, ostrel::PlatePitchValue(2, 4, 2), 600.0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::RunCellGridStages(3, duty, pack, 5, 1));
    }
}
BENCHMARK(BM_RunCellGridStages10x10);

// range(0) 1: winter (frost, so the frost-start search runs); 0: summer.
void BM_CalcStagedPackPerformanceSerie3(benchmark::State& state) {
    const bool winter = state.range(0) == 1;
    const double t1 = winter ? -15.0 : 32.0;
    const double rh1 = winter ? 80.0 : 40.0;
    const double t2 = winter ? 22.0 : 24.0;
    ostrel::ResetEngineState();
    ostrel::SetModelGeometry(5);
    ostrel::SetPlateGeometry(5, 2, 0);
    const double side = ostrel::State().PlateSide;
    const ostrel::Duty duty{1.0, {3000.0, t1, rh1}, {3000.0, t2, 50.0}};
    const ostrel::PackGeometry pack{3, 5, side, 2, 0.0, 600.0};
    double frostStart = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::CalcStagedPackPerformance(4, duty, pack, 3, frostStart));
    }
}
BENCHMARK(BM_CalcStagedPackPerformanceSerie3)->Arg(1)->Arg(0);

} // namespace
