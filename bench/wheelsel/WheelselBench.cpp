// libwendrix through its exports, loaded by path as its callers load it: a
// full sweep that fills all 100 records with summer on, the series mode,
// GeoRotaNew and Sigla. Large wheels are left out of the sweep (no rotor
// component is bound here), so the figures are the library's own.
#include "bench/support/BenchPaths.h"
#include "tools/wheeldump/WheelDump.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

const wheeldump::WendrixApi& Api() {
    static wheeldump::WendrixApi api = [] {
        setenv("WENDRIX_ROTOR_LIBRARY", "/nonexistent/librotorverify.so", 1);
        wheeldump::WendrixApi a;
        std::string error;
        if (!a.load(zanbench::stage("libwendrix.so").toStdString(), &error)) std::abort();
        return a;
    }();
    return api;
}

void BM_FullSweep(benchmark::State& state) {
    wheeldump::SelectionInput in;
    in.flowSupply = 12000;
    in.flowExtract = 11000;
    in.minEfficiency = 0;
    in.maxPressureDrop = 2000;
    in.summerFlag = 1;
    for (auto _ : state) {
        const auto out = wheeldump::Run(Api(), in);
        if (out.result != 100) state.SkipWithError("the sweep did not fill every record");
        benchmark::DoNotOptimize(out.records.data());
    }
}
BENCHMARK(BM_FullSweep)->Unit(benchmark::kMillisecond);

void BM_Series(benchmark::State& state) {
    wheeldump::SelectionInput in;
    in.diameter = 1800;
    in.installation = 2;
    for (auto _ : state) {
        const auto out = wheeldump::Run(Api(), in);
        if (out.result != 1) state.SkipWithError("the series mode failed");
        benchmark::DoNotOptimize(out.records.data());
    }
}
BENCHMARK(BM_Series)->Unit(benchmark::kMillisecond);

void BM_GeoRotaNew(benchmark::State& state) {
    double w, wi, h, d, p, mp, mc;
    std::int16_t v, ph;
    double dia = 500;
    for (auto _ : state) {
        Api().GeoRotaNew(0, 0, dia, 1, 2, 1, 0, 0, 1, 0, 101, 0, 0, 0, &w, &wi, &h, &d, &p, &mp, &mc, &v,
                         &ph);
        benchmark::DoNotOptimize(p);
        dia = dia >= 2500 ? 500 : dia + 50;
    }
}
BENCHMARK(BM_GeoRotaNew);

void BM_Sigla(benchmark::State& state) {
    char buffer[60];
    char* text = buffer;
    std::int16_t size = 0;
    for (auto _ : state) {
        Api().Sigla(0, 1, 1, 1500, 1, 1, 0, 0, 1, 200, 200, 1, 12, 3, 0, 0, 0, 1, 0, &size, &text);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Sigla);

} // namespace

BENCHMARK_MAIN();
