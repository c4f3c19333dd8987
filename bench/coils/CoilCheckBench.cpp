// The checks of a selected cooling coil through the staged coil calculation
// library: the check page's rating as a heater (one call, with a target),
// and the treatment chain's check with its flow cut to the unit's target.
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaVerifica.h"

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// Loads the library on the first successful call only. The flag is static, so the second
// benchmark, and any repeat run the framework makes to settle its iteration count, returns true at
// once. A failed load leaves the flag false, so the next call tries again; the state is then
// already marked as skipped and the caller must return without measuring.
bool Lega(benchmark::State& state) {
    static std::unique_ptr<coilcalc::ICoilComponent> precedente;
    static bool legata = false;
    if (!legata) {
        QString errore;
        auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
        if (!libreria) {
            state.SkipWithError(errore.toStdString().c_str());
            return false;
        }
        // The component replaced here stays in the static pointer until the process ends, so both
        // benchmarks run on the library.
        precedente = coilcalc::SetCoilComponent(std::move(libreria));
        legata = true;
    }
    return true;
}

// The coil keeps a bare pointer to the offer, so the offer has to outlive it. Both callers declare
// the offer first, which destroys it last.
void Selezionata(CBatteriaSect& b, COffer& o) {
    o.TestMode = true;
    o.Portata = 8640;
    o.Base1 = 1200;
    o.Alt1 = 800;
    b.SetTipoBatteria(3);
    b.Offerta = &o;
    b.Posizione = 1;
    b.Valida = 1;
    b.TipoBatt = 94;
    b.Ranghi = 4;
    b.NCircuiti = 12;
    b.PassoAlette = 2.5;
    b.TipoTubo = 1;
    b.TipoAl = 1;
    b.SelAletta = 120;
    b.Base1 = b.LunghezzaAlettata2 = 1200;
    b.Alt1 = 800;
    b.AltezzaAlettata2 = 800;
    // The same flow as the offer's: 8640 m3/h is 2.4 m3/s, and over a face of 1.2 by 0.8 m that
    // gives 2.5 m/s.
    b.PortataAria = 8640;
    b.PortataLiq = 4000;
}

void BM_PaginaVerifica(benchmark::State& state) {
    if (!Lega(state)) return;
    COffer o;
    CBatteriaSect b;
    Selezionata(b, o);
    b.TGINVER = 5;
    b.UMGINVER = 80;
    b.TLINVER = 45;
    b.PortataVerKg = 1;
    b.PORTATALIQVER = 3000;
    b.TIPOPOTENZAVER = 1;
    b.TEMPUSCITAFREDDAVER = 10;
    std::vector<infoCfgLimiteCoil> limiti;
    CVerificaBatteria m(&b);
    // The check holds only the address of the list, which is declared before it and so outlives
    // it.
    m.limiti = &limiti;
    for (auto _ : state) {
        const EsitoPagina e = m.CalcolaVerifica();
        benchmark::DoNotOptimize(e);
    }
    // Dividing by 860 turns kcal/h into kW; the figure is the last iteration's.
    state.counters["kW"] = m.potenza / 860;
}
BENCHMARK(BM_PaginaVerifica)->Unit(benchmark::kMillisecond);

void BM_VerificaTrattamento(benchmark::State& state) {
    if (!Lega(state)) return;
    COffer o;
    CBatteriaSect b;
    Selezionata(b, o);
    b.Tgin = 5;
    b.Umgin = 80;
    b.Tlin = 45;
    b.PortataLiq = 4000;
    // The target is set on the offer, not on the coil.
    o.TEMPUSCITAFREDDAVER = 20;
    size_t passi = 0;
    for (auto _ : state) {
        // The first value packs two numbers, 1 in the upper 16 bits and 120 in the lower ones
        // (65536 + 120 = 65656); 120 is also the coil's SelAletta.
        const RisultatoVerificaCoil r = CalcolaVerificaCoil(b, {(1u << 16) | 120, 0}, false);
        passi = r.passi.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["passes"] = double(passi);
    state.counters["outlet"] = b.TGOUTVER;
}
BENCHMARK(BM_VerificaTrattamento)->Unit(benchmark::kMillisecond);

} // namespace
