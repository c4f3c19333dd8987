// Cost of one RoundTo and one FormatNumber call on typical report values.
#include "foundation/util/Numbers.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// The fixed seed makes each call return the same sequence, so the benchmarks that share it measure
// the same inputs.
std::vector<double> sampleValues() {
    std::mt19937_64 rng(42);
    std::uniform_real_distribution<double> dist(-100000.0, 100000.0);
    std::vector<double> values(4096);
    for (double& v : values)
        v = dist(rng);
    return values;
}

void BM_RoundTo(benchmark::State& state) {
    const std::vector<double> values = sampleValues();
    const int decimals = int(state.range(0));
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index: after element 4095, index 4096 gives 0 again. This holds only
        // while the vector's size is a power of two and the mask is that size less one.
        benchmark::DoNotOptimize(zan::RoundTo(values[i++ & 4095], decimals));
    }
}
BENCHMARK(BM_RoundTo)->Arg(0)->Arg(2)->Arg(4)->Arg(30);

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double> values = sampleValues();
    const int decimals = int(state.range(0));
    // Declared outside the loop, so constructing the string is not timed.
    QString out;
    size_t i = 0;
    for (auto _ : state) {
        zan::FormatNumber(values[i++ & 4095], decimals, out);
        benchmark::DoNotOptimize(out.constData());
    }
}
BENCHMARK(BM_FormatNumber)->Arg(0)->Arg(2)->Arg(4);

void BM_FormatNumberWhole(benchmark::State& state) {
    QString out;
    double v = 1200;
    for (auto _ : state) {
        zan::FormatNumber(v, 2, out);
        benchmark::DoNotOptimize(out.constData());
        // Steps of 1 keep the value whole (1200, 1201, 1202) while the input still changes between
        // iterations.
        v += 1;
    }
}
BENCHMARK(BM_FormatNumberWhole);

} // namespace

BENCHMARK_MAIN();
