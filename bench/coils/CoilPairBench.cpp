// The run-around pair's calculation through the staged coil calculation
// library: the demo unit's two-section pair calculated from its outdoor coil
// (checks, calls 6, 7 and 11, the write-back into both sections and the
// Eurovent scaling), with its rows given and in the minimum-efficiency mode
// (the rows chosen by the library).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoSect.h"

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct BancoCoppia {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CBatteriaRecuperoSect* esterna = nullptr;
    std::unique_ptr<coilcalc::ICoilComponent> precedente;
    QString errore;

    BancoCoppia() {
        auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
        if (!libreria) return;
        precedente = coilcalc::SetCoilComponent(std::move(libreria));
        offerta.TestMode = true;
        if (!BuildDemoUnitRecupero(offerta, 1, &errore)) return;
        for (CBaseSect* s : offerta.ListaSezioni)
            if (auto* c = dynamic_cast<CBatteriaRecuperoSect*>(s); c && c->TipoRecupero == 0) esterna = c;
        if (!esterna) errore = QStringLiteral("the demo unit has no outdoor coil");
    }
    ~BancoCoppia() {
        if (precedente) coilcalc::SetCoilComponent(std::move(precedente));
    }
};

void BM_CalcoloCoppia(benchmark::State& state) {
    BancoCoppia b;
    if (!b.esterna) return state.SkipWithError(b.errore.toStdString().c_str());
    OpzioniCalcoloRecupero o;
    o.ricalcoloMassivo = true;
    for (auto _ : state) {
        const EsitoCalcoloRecupero e = CalcolaCoppia(*b.esterna, nullptr, o);
        if (e != EsitoCalcoloRecupero::Calcolata) return state.SkipWithError("the pair was not calculated");
    }
    state.counters["efficiency"] = b.esterna->Efficienza;
}
BENCHMARK(BM_CalcoloCoppia)->Unit(benchmark::kMillisecond);

// The rows chosen from 4 up for a minimum the library's pair reaches.
void BM_CalcoloCoppiaEfficienzaMinima(benchmark::State& state) {
    BancoCoppia b;
    if (!b.esterna) return state.SkipWithError(b.errore.toStdString().c_str());
    OpzioniCalcoloRecupero o;
    o.ricalcoloMassivo = true;
    OpzioniRichiestaRecupero modi;
    modi.efficienzaMinima = true;
    o.richiesta = modi;
    CBatteriaRecuperoSect* partner = b.esterna->TrovaPartner();
    for (auto _ : state) {
        b.esterna->EFFMIN = 45;
        const EsitoCalcoloRecupero e = CalcolaRecupero(*b.esterna, partner, nullptr, o);
        if (e != EsitoCalcoloRecupero::Calcolata) return state.SkipWithError("the pair was not calculated");
    }
    state.counters["rows"] = b.esterna->Ranghi;
    state.counters["efficiency"] = b.esterna->Efficienza;
}
BENCHMARK(BM_CalcoloCoppiaEfficienzaMinima)->Unit(benchmark::kMillisecond);

} // namespace
