// Cost of one call of the moist-air operations the sections use most.
#include "airprops/gas/Gas.h"

#include <array>
#include <benchmark/benchmark.h>

namespace {

struct State {
    double t, rh, p;
};
// A spread of ordinary design states, walked in turn so that no call is a
// repeat of the one before.
constexpr std::array<State, 8> kStates = {{
    {20, 50, 1.013},
    {-15, 80, 1.013},
    {35, 40, 1.013},
    {28, 65, 0.95},
    {5, 90, 1.013},
    {12, 100, 1.013},
    {45, 30, 1.013},
    {-5, 60, 1.013},
}};

// The model is reached through a pointer the optimiser cannot see through,
// as callers do.
const CGas* model() {
    static const CGas gas;
    const CGas* p = &gas;
    benchmark::DoNotOptimize(p);
    return p;
}

template <typename F> void run(benchmark::State& st, F call) {
    const CGas* gas = model();
    std::size_t i = 0;
    for (auto _ : st) {
        const State& s = kStates[i++ % kStates.size()];
        benchmark::DoNotOptimize(call(*gas, s));
    }
}

void BM_EnthalpyFromRH(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) { return g.GetEnthalpyFromRH(s.t, s.rh, s.p); });
}
void BM_HumidityRatio(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) { return g.GetHumidityRatio(s.t, s.rh, s.p); });
}
void BM_DewPoint(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) { return g.GetDewPoint(s.rh * 0.15, s.p); });
}
void BM_DewPointFromEnthalpy(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) { return g.GetDewPointFromEnthalpy(s.t, 1000 * s.rh, s.p); });
}
void BM_HumidityRatioFromWetBulb(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) { return g.GetHumidityRatioFromWetBulb(s.t - 4, s.t, s.p); });
}
void BM_TemperatureOnLine(benchmark::State& st) {
    run(st, [](const CGas& g, const State& s) {
        return g.GetTemperatureOnLine(1000 * s.rh, s.t, s.t - 12, 10, 8, s.p);
    });
}

BENCHMARK(BM_EnthalpyFromRH);
BENCHMARK(BM_HumidityRatio);
BENCHMARK(BM_DewPoint);
BENCHMARK(BM_DewPointFromEnthalpy);
BENCHMARK(BM_HumidityRatioFromWetBulb);
BENCHMARK(BM_TemperatureOnLine);

} // namespace

BENCHMARK_MAIN();
