// The start-up table block on the demo catalogue (built from data/db/ in a
// temporary folder): the section catalogue and every configuration table,
// warm, as the program loads them after opening its data sources.
#include "bench/support/BenchDatabases.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

zanbench::DemoCatalogue& catalogue() {
    static zanbench::DemoCatalogue c;
    return c;
}

void BM_StartupTableBlock(benchmark::State& state) {
    if (!catalogue().ok) {
        state.SkipWithError("demo catalogue not built");
        return;
    }
    // The demo's Jov databases are copies of line 1's; line 1 reads them once.
    const DatabasiAvvio d{catalogue().macchine, catalogue().macchine, catalogue().prezzi, catalogue().prezzi};
    for (auto _ : state) {
        benchmark::DoNotOptimize(theTabelleAvvio().Carica(d, 1));
    }
    if (!theTabelleAvvio().Errori().isEmpty()) state.SkipWithError("a start-up table failed");
}
BENCHMARK(BM_StartupTableBlock)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
