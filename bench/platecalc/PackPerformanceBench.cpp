// Rating of one plate pack in winter with condensation and frost: a series-3
// pack of size 9 (lumped block and cells) and a series-10 pack of size 4.
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PlateGeometry.h"

#include <benchmark/benchmark.h>

namespace {

struct Outputs {
    double ratio = 0, tf = 0, uf = 0, te = 0, ue = 0, dpf = 0, dpe = 0, pc = 0, pw = 0, water = 0, frost = 0,
           dryEff = 0, dryRatio = 0;
};

double Rate(short serie, short modello, double side, short passo, double length, Outputs& o) {
    o.dpf = 0.0;
    return ostrel::CalcPackPerformance(1.0, serie, modello, side, passo, 1, length, 3000.0, -15.0, 80.0,
                                       3000.0, 22.0, 50.0, 1, 0, 1.0, o.ratio, o.tf, o.uf, o.te, o.ue, o.dpf,
                                       o.dpe, o.pc, o.pw, o.water, o.frost, o.dryEff, o.dryRatio);
}

void BM_CalcPackPerformanceSerie3(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetModelGeometry(9);
    ostrel::SetPlateGeometry(9, 4, 0);
    const double side = ostrel::State().PlateSide;
    Outputs o;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rate(3, 9, side, 4, 1000.0, o));
        benchmark::DoNotOptimize(o.water);
    }
}
BENCHMARK(BM_CalcPackPerformanceSerie3);

void BM_CalcPackPerformanceSerie10(benchmark::State& state) {
    ostrel::ResetEngineState();
    ostrel::SetChannelGeometry(10, 4);
    Outputs o;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Rate(10, 4, 400.0, 1, 600.0, o));
        benchmark::DoNotOptimize(o.water);
    }
}
BENCHMARK(BM_CalcPackPerformanceSerie10);

} // namespace
