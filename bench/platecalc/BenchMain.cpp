// The one main of the plate module's benchmark program; the benchmarks live
// in the other files of this folder.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
