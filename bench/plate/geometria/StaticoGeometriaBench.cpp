// The plate exchanger's geometry on the demo catalogue: its length and its
// height (with their splits, from a chosen maker-1 pack of 700 mm and
// dampers of 900 x 400, arrangement 230), and the structure components of
// module part 0 (taking part, damper frames and omega profiles) on a record
// with the wall layout's panels.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// The demo unit is built once, on first use, and its offer serves all three benchmarks. Each of
// them makes its own section with piastra outside the timed loop, so only the geometry call is
// measured. The length and height runs repeat a query on one section, while the structure run also
// needs a wall record, copied afresh for each pass from a prepared model.
zanbench::DemoUnitRecupero& mondo() {
    static zanbench::DemoUnitRecupero m;
    return m;
}

std::unique_ptr<CRecupStaticoSect> piastra() {
    COffer& o = mondo().offer;
    auto s = std::make_unique<CRecupStaticoSect>();
    s->Offerta = &o;
    s->Posizione = 3;
    s->CaricaAccessoriCatalogo();
    s->SetMacchina(o.IDMacchina);
    s->Accessori[86].valore = 230;
    s->Valida = 1;
    s->POS = 0;
    s->COSTRUTTORE = 1;
    // Both filter banks are switched off, so no bank has to be filled in here.
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    s->PORTESTERNA = o.GetPortata(99);
    s->PORTESPULSA = o.GetPortata(-1);
    s->Risultato.rVALIDO = 1;
    s->Risultato.rALTEZZA = 700;
    s->Risultato.rLUNGHEZZA = 450;
    s->Risultato.rNUMREC = 1;
    s->Risultato.SetCodice(QStringLiteral("WZ AL 07 0700"));
    for (int n : {1, 3}) {
        infoSerranda& r = s->GetSerranda(n)->Serranda;
        r.B = 900;
        r.H = 400;
        r.NSERR = 1;
        r.tipo = 2;
    }
    // Called last, once the flows, the pack and both dampers are in place, and only once per
    // section, outside the measured time.
    s->AdattaGeometria(0, 0, false);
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
    auto s = piastra();
    int L = 0;
    for (auto _ : state) {
        L = s->GetLunghezza();
        benchmark::DoNotOptimize(L);
    }
    // The value of the last call, shown beside the time so that a change in the computed length is
    // noticed.
    state.counters["length"] = L;
}
BENCHMARK(BM_GetLunghezza)->Unit(benchmark::kNanosecond);

void BM_GetAltezza(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = piastra();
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
    auto s = piastra();
    infoPannelliSezione modello;
    // Walls 0 and 2 get the same single panel, 960 x 620, at the origin.
    modello.Pareti[0].Sviluppi = {pannello(0, 0, 960, 620)};
    modello.Pareti[2].Sviluppi = {pannello(0, 0, 960, 620)};
    // Three panels side by side: k = 0, 1, 2 puts them at x = 0, 1040 and 2080, each starting
    // where the one before ends, for 3120 in all.
    for (int k = 0; k < 3; ++k)
        modello.Pareti[4].Sviluppi.push_back(pannello(1040 * k, 0, 1040, 960));
    size_t profili = 0;
    for (auto _ : state) {
        // The copy is made with the clock stopped. Working on a copy keeps modello as prepared, so
        // every pass starts from the same panels and no profiles are carried over.
        state.PauseTiming();
        infoPannelliSezione m = modello;
        state.ResumeTiming();
        s->BuildComponentiStruttura(&m);
        benchmark::DoNotOptimize(m.Pareti.data());
        state.PauseTiming();
        // Reset on each pass, so the counter gives the profiles of one build, summed over all
        // walls, and not a total over the iterations.
        profili = 0;
        for (const infoPareteSezione& p : m.Pareti)
            profili += size_t(p.Omega.GetSize());
        // The clock has to be running again when the pass ends, since the next one begins by
        // pausing it. The copy is destroyed after this point, so that is timed.
        state.ResumeTiming();
    }
    state.counters["profiles"] = double(profili);
}
BENCHMARK(BM_BuildComponentiStrutturaParte0)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
