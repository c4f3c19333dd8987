// The exchanger selection component as the sections call it: one SelectRec
// per product code, then every result's record and texts. The plates find
// libostrel through the build's staged class registry; the wheels load the
// staged libwendrix (no rotor component: no wheel above 2500 mm is tried).
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace zan::hxselect;

CHxSelect& Component() {
    static CHxSelect* hx = [] {
        setenv("ZAN_CLASS_REGISTRY", zanbench::stage("Classes.reg").toUtf8().constData(), 1);
        setenv("WENDRIX_ROTOR_LIBRARY", "/nonexistent/librotorverify.so", 1);
        HxSettings s;
        s.programFolder = zanbench::stage(QString());
        s.wheelLibrary = zanbench::stage("libwendrix.so");
        return new CHxSelect(s);
    }();
    return *hx;
}

// Winter -10 C / 80 % outdoors, 22 C / 40 % return air, the summer check
// season 32 C / 40 % and 26 C / 50 %.
InputRecord Duty(int product, double flow) {
    InputRecord in{};
    in[0] = product;
    in[1] = in[5] = in[40] = in[43] = flow;
    in[2] = in[6] = in[20] = 1.01325;
    in[3] = 22;
    in[4] = 40;
    in[7] = -10;
    in[8] = 80;
    in[41] = 32;
    in[42] = 40;
    in[44] = 26;
    in[45] = 50;
    in[63] = 250;
    in[76] = 1;
    if (product == kPiastreOmbrivex) {
        in[16] = 250;
        in[17] = 50;
        in[18] = in[19] = in[91] = in[98] = 1;
        in[99] = 2000;
    } else {
        in[10] = 15;
        in[16] = 200;
        in[17] = 70;
        in[18] = in[19] = in[25] = in[27] = 1;
        in[26] = 231;
    }
    return in;
}

void ReadAll(benchmark::State& state, const InputRecord& in) {
    CHxSelect& hx = Component();
    int n = 0;
    for (auto _ : state) {
        n = hx.SelectRec(in);
        if (n <= 0) {
            state.SkipWithError("no result");
            break;
        }
        OutputRecord out{};
        for (int i = 1; i <= n; ++i) {
            hx.GetRecResults(i, out);
            benchmark::DoNotOptimize(hx.RecModelInfo(i));
            benchmark::DoNotOptimize(hx.RecMotorModelInfo(i));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["results"] = n;
}

// 5000 m3/h of plates: the free selection and a check-season verification
// of each result.
void BM_Plates23(benchmark::State& state) {
    ReadAll(state, Duty(kPiastreOmbrivex, 5000 * 1.204));
}
BENCHMARK(BM_Plates23)->Unit(benchmark::kMillisecond);

// 10 000 m3/h of wheels: the sweep with summer on (100 results).
void BM_Wheels31(benchmark::State& state) {
    ReadAll(state, Duty(kRotoriOmbrivex, 10000));
}
BENCHMARK(BM_Wheels31)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
