// The frost start search of a selection candidate: a series-3 pack of size 9
// in winter, searched from -15 deg C with the coarse cell model as its test.
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/PlateGeometry.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrostStartSearchSerie3(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetModelGeometry(9);
    ostrel::SetPlateGeometry(9, 4, 0);
    const double side = ostrel::State().PlateSide;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ostrel::FrostStartSearch(ostrel::Duty{1.0, {4000.0, -15.0, 80.0}, {4000.0, 22.0, 50.0}},
                                     ostrel::PackGeometry{3, 9, side, 4, 5.0, 1000.0}, 1, 1, 1.0));
    }
}
BENCHMARK(BM_FrostStartSearchSerie3);

} // namespace
