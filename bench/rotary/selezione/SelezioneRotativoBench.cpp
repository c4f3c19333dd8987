// The rotary wheel's selection as the form's "Calcola" runs it, on the demo
// unit: the input record, the component (the first maker's sweep through
// the staged libwendrix, Hoval through the catalogue model), the
// candidates, the Eurovent scaling, the grid's sort and the first row
// applied (records, unit, filter banks, warnings).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using namespace zan;

struct Mondo {
    zanbench::DemoUnitRecupero unita;
    COffer& offer = unita.offer;
    std::unique_ptr<hxselect::CHxSelect> hx;
    bool ok = false;
    Mondo() {
        if (!unita.ok) return;
        // The Hoval tables beside the program, as start-up finds them.
        theCartellaProgramma() = zanbench::stage(QString());
        setenv("WENDRIX_ROTOR_LIBRARY", zanbench::stage("librotorverify.so").toUtf8().constData(), 1);
        hxselect::HxSettings h;
        h.programFolder = zanbench::stage(QString());
        h.wheelLibrary = zanbench::stage(QStringLiteral("libwendrix.so"));
        hx = std::make_unique<hxselect::CHxSelect>(h);
        offer.Base1 = 1800; // a passage the demo duty's wheels fit
        ok = true;
    }
};
Mondo& mondo() {
    static Mondo m;
    return m;
}

std::unique_ptr<CRecupRotativoSect> ruota(int ditta) {
    COffer& o = mondo().offer;
    auto s = std::make_unique<CRecupRotativoSect>();
    s->Offerta = &o;
    s->Posizione = 3;
    s->CaricaAccessoriCatalogo();
    s->SetMacchina(o.IDMacchina);
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp})
        b->CaricaAccessoriCatalogo();
    s->PORTESTERNA = o.GetPortata(99);
    s->PORTESPULSA = o.GetPortata(-1);
    s->DPIMPOSTATA = 250;
    s->Ditta = short(ditta);
    s->VERIFICA = 1;
    s->Selezione().SetComponente(mondo().hx.get());
    return s;
}

void Selezione(benchmark::State& state, int ditta) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = ruota(ditta);
    CSelezioneRotativo& sel = s->Selezione();
    for (auto _ : state) {
        sel.OnCalcola();
        benchmark::DoNotOptimize(s->Risultato.rPREZZO);
    }
    if (sel.Fine() != FineSelezione::Successo) state.SkipWithError("the selection found no wheel");
    state.counters["count"] = sel.UltimoConteggio();
    state.counters["candidates"] = sel.NumeroCandidati();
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

} // namespace
BENCHMARK_MAIN();
