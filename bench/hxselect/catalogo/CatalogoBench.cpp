// One selection run of each catalogue engine (Hoval plates 17, ERI plates 20,
// Hoval wheels 19) on an ordinary duty, warm: the engine is made once, its
// results read after each run.
#include "bench/support/BenchPaths.h"
#include "components/hxselect/MotoriCatalogo.h"

#include <benchmark/benchmark.h>

using namespace zan::hxselect;

namespace {

InputRecord Duty(int code) {
    InputRecord in{};
    in[0] = code;
    in[1] = in[5] = 8000;
    in[2] = 1.01325;
    in[3] = 22;
    in[4] = 50;
    in[7] = -5;
    in[8] = 80;
    in[80] = 32;
    in[81] = 40;
    in[82] = 26;
    in[83] = 50;
    in[16] = 250;
    in[50] = 50;
    if (code == kRotoriHoval) {
        in[17] = 70;
        in[19] = 2;
        in[27] = 6;
        in[52] = 2500;
        in[87] = in[88] = -1;
    } else {
        in[14] = code == kPiastreERI ? 2000 : 1400;
        in[15] = 3000;
        in[17] = 55;
        in[13] = 4;
        in[32] = -1;
    }
    return in;
}

void Run(benchmark::State& state, int code) {
    auto engine = code == kPiastreERI
                      ? CreaMotoreERI(zanbench::source(QStringLiteral("data/eri/PriceERI.ceceri")))
                      : CreaMotoreHoval(zanbench::source(QStringLiteral("data/hoval")), code);
    if (!engine) {
        state.SkipWithError("tables missing");
        return;
    }
    const InputRecord in = Duty(code);
    OutputRecord out{};
    int n = 0;
    for (auto _ : state) {
        n = engine->Seleziona(in);
        for (int i = 1; i <= n; ++i) {
            engine->Risultato(i, out);
            benchmark::DoNotOptimize(engine->Modello(i));
        }
        benchmark::DoNotOptimize(out);
    }
    state.counters["results"] = n;
}

void BM_PiastreHoval(benchmark::State& s) {
    Run(s, kPiastreHoval);
}
void BM_PiastreERI(benchmark::State& s) {
    Run(s, kPiastreERI);
}
void BM_RuoteHoval(benchmark::State& s) {
    Run(s, kRotoriHoval);
}
BENCHMARK(BM_PiastreHoval)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiastreERI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RuoteHoval)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
