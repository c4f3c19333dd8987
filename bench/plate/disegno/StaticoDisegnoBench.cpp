// The plate exchanger's module drawing on the demo catalogue: view 0 of a
// maker-1 cross-flow pack of two cassettes with a bypass and both filter banks
// (the partition, the turned squares, the plan view with its strips, the
// filter cells, the dampers, the drain pans), and of a counter-flow pack.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "casing/ModuleRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/plate/RecupStaticoSect.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// Both benchmarks share one demo unit, which the function-local static builds on the first call,
// before any timed loop starts. Each benchmark checks that the unit is usable, has piastre fill a
// fresh section by hand on the shared offer, with no selection run, and passes it to disegna,
// which times the drawing and reports the size of what was drawn.
zanbench::DemoUnitRecupero& mondo() {
    static zanbench::DemoUnitRecupero m;
    return m;
}

void banco(CFiltriACellaRec& b, COffer& o) {
    b.Offerta = &o;
    b.SetPosizione(3);
    b.Valida = 1;
    b.AltezzaBanco = 500;          // the space for the bank, mm
    // The qualified name reaches the base class's field, which the field of the same name set
    // above hides; without it this would overwrite the 500.
    b.CFiltri::AltezzaBanco = 0.6; // the bank's outer height, m
    b.Celle[0].Righe = 3;
    b.Celle[0].Altezza = b.Celle[0].Larghezza = 592;
    b.Celle[0].Profondita = 48;
    b.Celle[0].NomeBlocco = QStringLiteral("CELLA592");
    b.Celle[1].Righe = 1;
    b.Celle[1].Altezza = 592;
    b.Celle[1].Larghezza = 287;
    b.Celle[1].NomeBlocco = QStringLiteral("CELLA287");
}

std::unique_ptr<CRecupStaticoSect> piastre(const char* codice, int numero, int bypass, double diagonale) {
    COffer& o = mondo().offer;
    auto s = std::make_unique<CRecupStaticoSect>();
    s->Offerta = &o;
    s->Posizione = 3;
    // Comes before the writes to Accessori[86] and Accessori[89] below, so that the values set
    // there are the ones that stand.
    s->CaricaAccessoriCatalogo();
    s->Valida = 1;
    s->POS = 0;
    s->COSTRUTTORE = 1;
    s->PORTESTERNA = o.GetPortata(99);
    s->PORTESPULSA = o.GetPortata(-1);
    s->Risultato.rVALIDO = 1;
    s->Risultato.SetCodice(QString::fromLatin1(codice));
    s->Risultato.rALTEZZA = 600;
    s->Risultato.rNUMREC = numero;
    s->Risultato.rLUNGHEZZA = 600;
    s->Risultato.rLUNGHALETTATA = 560;
    s->Risultato.rLUNGHBYPASS = bypass;
    s->Risultato.rDIAGONALE = diagonale;
    s->Accessori[86].valore = 230;
    // The accessory follows the bypass length: the cross-flow pack with 200 gets 237, the
    // counter-flow pack with 0 gets 236.
    s->Accessori[89].valore = bypass > 0 ? 237 : 236;
    for (int n : {1, 3}) {
        infoSerranda& r = s->GetSerranda(n)->Serranda;
        r.B = 900;
        r.H = 400;
        r.NSERR = 1;
        // POSX and DIMY hold one entry each, matching the single damper in NSERR.
        r.POSX = {50};
        r.DIMY = {1000};
    }
    banco(s->FiltroRec, o);
    banco(s->FiltroRecEsp, o);
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    return s;
}

void disegna(benchmark::State& state, CRecupStaticoSect& s) {
    size_t entita = 0, blocchi = 0;
    for (auto _ : state) {
        // A new record on every pass, so that entities and blocks don't pile up from one drawing
        // to the next. Its construction and destruction are inside the measured time.
        infoPannelliSezione m;
        m.TipoModulo = 0;
        m.BaseModulo = 1800;
        benchmark::DoNotOptimize(s.BuildDisegnoModulo(&m));
        // The record dies at the end of the pass, so its sizes are copied out here; the counters
        // show those of the last drawing.
        entita = m.OggettiCad.size();
        blocchi = m.Disegni.size();
    }
    state.counters["entities"] = double(entita);
    state.counters["blocks"] = double(blocchi);
}

void BM_BuildDisegnoModuloCrossFlowView0(benchmark::State& state) {
    // Tested before piastre, which already reads the airflows from the offer.
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = piastre("PX600B", 2, 200, 0);
    disegna(state, *s);
}
BENCHMARK(BM_BuildDisegnoModuloCrossFlowView0)->Unit(benchmark::kMicrosecond);

void BM_BuildDisegnoModuloCounterFlowView0(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = piastre("UZ-0600", 1, 0, 1250);
    disegna(state, *s);
}
BENCHMARK(BM_BuildDisegnoModuloCounterFlowView0)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
