// The steam coil's direct calculation with the stand-in coil library:
// checks, the fin rule, the request, the library's rating of a P40 coil
// at 3 bar heating 10000 m3/h from 10 C towards 40 C (its fewest rows, one,
// give about 67 C), storing and the tail. The coil stands after the unit's
// fan in place of the last plenum: air leaving at 60 C or above with no
// fan before the coil makes the tail refuse it.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilComponent.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaCondCalcolo.h"
#include "sections/coils/BatteriaCondSect.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

void BM_VaporeDiretto(benchmark::State& state) {
    QString errore;
    auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
    if (!libreria) {
        state.SkipWithError(errore.toStdString().c_str());
        return;
    }
    std::unique_ptr<coilcalc::ICoilComponent> precedente = coilcalc::SetCoilComponent(std::move(libreria));
    zanbench::DemoCatalogue demo;
    SetLineaProdotto(1);
    COffer offerta;
    offerta.TestMode = true;
    QString why;
    if (!BuildDemoUnit(offerta, 0, 7, &why)) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
        coilcalc::SetCoilComponent(std::move(precedente));
        return;
    }
    auto* b = new CBatteriaCondSect;
    b->Offerta = &offerta;
    offerta.SetSezione(offerta.GetNumSezioni() - 1, b);
    offerta.UpdatePosizioniSezioni(false);
    b->Valida = 1;
    b->Alt1 = 1200;
    b->Base1 = 1500;
    b->PortataAria = 10000;
    b->Tgin = 10;
    b->Umgin = 50;
    b->PressioneVapore = 3;
    b->TipoBatt = 94;
    b->TIPOSELEZIONE = 0;
    b->TipoPotenza = 3;
    b->ValoreRichiesto = 40;
    for (auto _ : state) {
        b->TipoPotenza = 3;
        b->ValoreRichiesto = 40;
        SelezioniBatteria sel = SelezioniDaSezioneCond(*b);
        benchmark::DoNotOptimize(CalcolaBatteriaCond(*b, sel));
    }
    if (b->Ranghi <= 0) state.SkipWithError("the steam coil was not calculated");
    state.SetLabel(QStringLiteral("%1 kW, %2 kg/h")
                       .arg(b->Potenza / 860.0, 0, 'f', 1)
                       .arg(b->PortataLiq, 0, 'f', 1)
                       .toStdString());
    coilcalc::SetCoilComponent(std::move(precedente));
}
BENCHMARK(BM_VaporeDiretto)->Unit(benchmark::kMillisecond);

} // namespace
