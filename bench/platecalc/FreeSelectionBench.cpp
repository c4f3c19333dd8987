// A full free selection over every series, size and pitch: no series, no
// pitch and no length chosen, the extended pitches allowed, on a winter duty
// (fresh air -5 deg C 80 %, exhaust 22 deg C 50 %, 3000 / 2800 m3/h), 60 %
// efficiency within 150 Pa, as the selection driver passes them.
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/PiastreResult.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_FreeSelectionAllSeries(benchmark::State& state) {
    ostrel::ResetEngineState();
    std::vector<ostrel::PiastreResult> results(ostrel::kSelectionMaxResults);
    short count = 0;
    for (auto _ : state) {
        results.assign(ostrel::kSelectionMaxResults, ostrel::PiastreResult{});
        count = ostrel::SelectExchangers(
            1,
            ostrel::Construction{.materiale = 1, .gruppoCommerciale = 2, .twoModules = 1, .lengthStep = 20},
            0, ostrel::HeightLimit{}, 0, 1, ostrel::Requirement{3, 60.0, 0.0, 150.0, 0.0, 0},
            ostrel::Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, ostrel::PriceFactors{}, 1.0,
            results.data(), ostrel::CustomerTerms{0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0});
        benchmark::DoNotOptimize(count);
        benchmark::ClobberMemory();
    }
    state.counters["results"] = count;
}
BENCHMARK(BM_FreeSelectionAllSeries)->Unit(benchmark::kMillisecond);

} // namespace
