// The plate exchanger's selection as the form's "Calcola" runs it, on the
// demo unit: the input record, the component (the first maker's free
// selection through the staged libostrel, Hoval and ERI through the
// catalogue model), the results, the Eurovent scaling, the grid's sort and
// the first row applied (records, unit, filter banks, Ecodesign warning,
// pressure check with the fans' values, notes).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Mondo {
    zanbench::DemoUnitRecupero unita;
    COffer& offer = unita.offer;
    std::unique_ptr<hxselect::CHxSelect> hx;
    bool ok = false;
    Mondo() {
        if (!unita.ok) return;
        // The Hoval and ERI tables beside the program, the plate library
        // through the staged class registry, as start-up finds them.
        theCartellaProgramma() = zanbench::stage(QString());
        hxselect::ImpostaRegistroClassi(zanbench::stage(QString()));
        hxselect::HxSettings h;
        h.programFolder = zanbench::stage(QString());
        hx = std::make_unique<hxselect::CHxSelect>(h);
        // A passage the demo duty's packs fit, and the return air.
        offer.Base1 = offer.Alt1 = 1800;
        if (offer.Portatarip == 0) offer.Portatarip = offer.Portata;
        offer.TestMode = true;
        ok = true;
    }
};
Mondo& mondo() {
    static Mondo m;
    return m;
}

std::unique_ptr<CRecupStaticoSect> piastra(int ditta) {
    COffer& o = mondo().offer;
    auto s = std::make_unique<CRecupStaticoSect>();
    s->Offerta = &o;
    s->Posizione = 3;
    s->CaricaAccessoriCatalogo();
    s->SetMacchina(o.IDMacchina);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp})
        b->CaricaAccessoriCatalogo();
    s->PORTESTERNA = o.GetPortata(99);
    s->PORTESPULSA = o.GetPortata(-1);
    s->DPMAX = 250;
    s->MINREND = 50;
    s->COSTRUTTORE = ditta;
    s->VERIFICA = 1;
    s->Selezione().SetComponente(mondo().hx.get());
    return s;
}

void Selezione(benchmark::State& state, int ditta) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = piastra(ditta);
    CSelezioneStatico& sel = s->Selezione();
    for (auto _ : state) {
        sel.OnCalcola();
        benchmark::DoNotOptimize(s->Risultato.rPREZZO);
    }
    if (sel.Fine() != FineSelezioneStatico::Successo) state.SkipWithError("the selection found no exchanger");
    state.counters["count"] = sel.UltimoConteggio();
    state.counters["results"] = sel.NumeroRisultati();
    state.counters["rows"] = double(sel.RigheGriglia().size());
    state.counters["price"] = s->Risultato.rPREZZO;
}

void BM_SelezioneOmbrivex(benchmark::State& state) {
    Selezione(state, 1);
}
BENCHMARK(BM_SelezioneOmbrivex)->Unit(benchmark::kMillisecond);

void BM_SelezioneHoval(benchmark::State& state) {
    Selezione(state, 3);
}
BENCHMARK(BM_SelezioneHoval)->Unit(benchmark::kMillisecond);

void BM_SelezioneERI(benchmark::State& state) {
    Selezione(state, 4);
}
BENCHMARK(BM_SelezioneERI)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
