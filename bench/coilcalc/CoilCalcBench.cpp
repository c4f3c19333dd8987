// The coil component's price entry as the coil prices call it: the staged
// price copy kept loaded (one price), against what a load and a release of
// that copy for every price would cost.
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <dlfcn.h>

using namespace zan::coilcalc;

namespace {

CCalcDllComponent* Componente() {
    static std::unique_ptr<CCalcDllComponent> c = [] {
        QString errore;
        return CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
    }();
    return c.get();
}

// A P40 cooling coil of 4 rows, 1500 x 1200 mm, 2.5 mm fins, 8 circuits.
Richiesta RichiestaPrezzo() {
    Richiesta r{};
    r[0] = 94;
    r[1] = 1;
    r[2] = 0.1;
    r[4] = 0.35;
    r[5] = 11;
    r[6] = r[8] = 4;
    r[7] = r[9] = 1;
    r[10] = r[12] = 4;
    r[11] = r[13] = 1;
    r[14] = r[15] = 1;
    r[16] = 1500;
    r[17] = 1200;
    r[18] = 2.5;
    r[19] = 8;
    r[20] = 4;
    r[21] = 190;
    r[22] = 1.0001;
    r[23] = 1;
    r[90] = 1;
    return r;
}

// What the price entry would add if it loaded and released its copy for
// every price.
void BM_CaricaRilasciaCopia(benchmark::State& state) {
    const QByteArray file = QFile::encodeName(CartellaPrezzi(zanbench::stage(QString())) + "/libcalcdll.so");
    // Asked once, before the first run: the library stays mapped after its
    // release (the runs that size the benchmark load it before the timed one).
    static const bool giaCaricata = [&file] {
        void* loaded = dlopen(file.constData(), RTLD_NOW | RTLD_NOLOAD);
        if (loaded) dlclose(loaded);
        return loaded != nullptr;
    }();
    if (giaCaricata) {
        state.SkipWithError("the price copy is loaded already: run this one first");
        return;
    }
    for (auto _ : state) {
        void* h = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            state.SkipWithError("no price copy staged");
            break;
        }
        benchmark::DoNotOptimize(dlsym(h, "GetPriceDBMCoilExt"));
        dlclose(h);
    }
}
BENCHMARK(BM_CaricaRilasciaCopia)->Unit(benchmark::kMicrosecond);

void BM_PrezzoCopiaCaricata(benchmark::State& state) {
    CCalcDllComponent* c = Componente();
    if (!c) {
        state.SkipWithError("no coil calculation library staged");
        return;
    }
    const QString cartella = CartellaPrezzi(zanbench::stage(QString()));
    const Richiesta richiesta = RichiestaPrezzo();
    for (auto _ : state) {
        Risultati r;
        PresetMancanti(r);
        BloccoLavoroPrezzo lavoro{};
        const double prezzo = c->PrezzoBatteria(cartella, richiesta, r, lavoro);
        if (prezzo < 0) state.SkipWithError("the price copy failed");
        benchmark::DoNotOptimize(prezzo);
    }
}
BENCHMARK(BM_PrezzoCopiaCaricata)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
