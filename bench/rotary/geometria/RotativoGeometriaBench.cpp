// The rotary wheel's geometry on the demo catalogue: its length and its
// height (with their splits, from a chosen wheel of 1400 x 250 and dampers
// of 900), and the structure components of module part 0 (taking part,
// damper frames and omega profiles) on a record with the wall layout's panels.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// The unit is built on the first call and shared by the benchmarks below; each calls this before
// its loop, so the build is not timed.
zanbench::DemoUnitRecupero& mondo() {
    static zanbench::DemoUnitRecupero m;
    return m;
}

// Prepares a wheel section for its geometry without running a selection: the result fields are
// filled by hand. The section only points to the shared offer and is not inserted into it, so
// Posizione is set here. Callers check mondo().ok first.
std::unique_ptr<CRecupRotativoSect> ruota() {
    COffer& o = mondo().offer;
    auto s = std::make_unique<CRecupRotativoSect>();
    s->Offerta = &o;
    s->Posizione = 3;
    s->CaricaAccessoriCatalogo();
    s->SetMacchina(o.IDMacchina);
    // This has to follow the loading of the options; when the option is not among them, nothing is
    // changed.
    if (auto it = s->Accessori.find(opzrec::Disposizione); it != s->Accessori.end()) it->valore = 449;
    s->Valida = 1;
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    s->PORTESTERNA = o.GetPortata(99);
    s->PORTESPULSA = o.GetPortata(-1);
    s->Risultato.rVALIDO = 1;
    s->Risultato.rALTEZZA = 1400;
    s->Risultato.rLUNGHEZZA = 250;
    s->Risultato.rDIAMETRO = 1360;
    s->Risultato.rNUMREC = 1;
    for (int n : {1, 3}) {
        infoSerranda& r = s->GetSerranda(n)->Serranda;
        r.B = 900;
        r.H = 900;
        r.NSERR = 1;
        r.tipo = 2;
        // One entry in each list, in step with NSERR = 1: it starts at 50 and ends at 50 + 1000 =
        // 1050.
        r.DIMY = {1000};
        r.POSY = {50};
    }
    return s;
}

svilPann pannello(double x, double y, double a, double b) {
    svilPann q;
    q.posx = x;
    q.posy = y;
    q.lucex = a;
    q.lucey = b;
    q.indice = 0;
    return q;
}

void BM_GetLunghezza(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = ruota();
    int L = 0;
    for (auto _ : state) {
        L = s->GetLunghezza();
        benchmark::DoNotOptimize(L);
    }
    state.counters["length"] = L;
}
BENCHMARK(BM_GetLunghezza)->Unit(benchmark::kNanosecond);

void BM_GetAltezza(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = ruota();
    int H = 0;
    for (auto _ : state) {
        H = s->GetAltezza();
        benchmark::DoNotOptimize(H);
    }
    state.counters["height"] = H;
}
BENCHMARK(BM_GetAltezza)->Unit(benchmark::kNanosecond);

void BM_BuildComponentiStrutturaParte0(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = ruota();
    infoPannelliSezione modello;
    modello.Pareti[0].Sviluppi = {pannello(0, 0, 960, 620)};
    modello.Pareti[2].Sviluppi = {pannello(0, 0, 960, 620)};
    // Three panels edge to edge: k = 0, 1, 2 start at 0, 1040 and 2080, so the row ends at 3120.
    for (int k = 0; k < 3; ++k)
        modello.Pareti[4].Sviluppi.push_back(pannello(1040 * k, 0, 1040, 960));
    size_t profili = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The build works on the record it is given, so each pass gets a fresh copy of modello and
        // no pass starts from the output of the one before. The copy is made while the timer is
        // stopped.
        infoPannelliSezione m = modello;
        state.ResumeTiming();
        s->BuildComponentiStruttura(&m);
        benchmark::DoNotOptimize(m.Pareti.data());
        state.PauseTiming();
        // Back to zero in each pass, so that the counter shows the profiles of one build and not
        // the sum over all passes.
        profili = 0;
        for (const infoPareteSezione& p : m.Pareti)
            profili += size_t(p.Omega.GetSize());
        state.ResumeTiming();
    }
    state.counters["profiles"] = double(profili);
}
BENCHMARK(BM_BuildComponentiStrutturaParte0)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
