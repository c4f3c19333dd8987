// The casing and drawing of one fan's transport module: the fan's panels
// (codes and outlet openings), its structure (uprights and cross pieces)
// and its module drawing (blocks, outlines, dimensions), asked of the
// module of a housed and of a plug fan behind a plenum and a filter, the
// unit split once.
#include "bench/support/BenchDatabases.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/BaseSect.h"

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

zanbench::DemoCatalogue& catalogo() {
    static zanbench::DemoCatalogue c;
    static const bool pronto = [&] {
        if (!c.ok) return false;
        CPrezzi::SetDatabases(c.prezzi, c.macchine);
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        return true;
    }();
    (void)pronto;
    return c;
}

// A plenum, a panel filter and demo fan n on the 1200 x 800 mm passage.
CVentMandata* unita(COffer& o, int n) {
    o.TestMode = true;
    o.IDMacchina = 102; // the demo catalogue's machine without rows of its own
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, 102, 800, 1200);
    o.Portata = 8640;
    CVentMandata* v = nullptr;
    for (const int tipo : {int(SezPlenumVuoto), int(SezFiltroCella), int(SezVentilatore)}) {
        CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        s->SetMacchina(o.IDMacchina);
        o.UpdatePosizioniSezioni(false);
        v = dynamic_cast<CVentMandata*>(s);
    }
    if (!v || !ApplicaVentDemo(*v, n)) return nullptr;
    v->Accessori[opzvent::Disposizione].valore = 148;
    v->Accessori[176].valore = 477;
    v->Serranda.B = 760;
    v->Serranda.H = 500;
    v->prezzoVentilatore = COleCurrency(1500, 0);
    v->Valida = 1;
    o.LunghezzaMaxModulo = 6000;
    o.UpdatePosizioniSezioni(false);
    o.AggiornaSezioniSopra();
    return v;
}

void casing(benchmark::State& state, int n) {
    COffer o;
    CVentMandata* v = catalogo().ok ? unita(o, n) : nullptr;
    if (!v || !o.CalcolaPannelli(true) || o.Moduli.empty()) {
        state.SkipWithError("unit not built or not split");
        return;
    }
    const infoPannelliSezione modulo = o.Moduli.back();
    size_t oggetti = 0;
    for (auto _ : state) {
        state.PauseTiming();
        infoPannelliSezione m = modulo;
        m.OggettiCad.clear();
        m.Disegni.clear();
        m.LunghezzaInterna = v->InizioNelModulo;
        state.ResumeTiming();
        v->BuildComponentiStruttura(&m);
        v->BuildPannelli(&m);
        v->BuildDisegnoModulo(&m);
        oggetti = m.OggettiCad.size() + m.Disegni.size();
        benchmark::DoNotOptimize(m.OggettiCad.data());
    }
    state.counters["records"] = double(oggetti);
}

void BM_FanModuleHoused(benchmark::State& state) {
    casing(state, 8);
}
BENCHMARK(BM_FanModuleHoused)->Unit(benchmark::kMicrosecond);

void BM_FanModulePlug(benchmark::State& state) {
    casing(state, 10);
}
BENCHMARK(BM_FanModulePlug)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
