// One run-around calculation through the staged coil component: the checks,
// the loop pair (calls 6 and 7), the cold coil and the four check coils of
// the summer check, on the demo unit with its controls package set.
#include "bench/support/BenchDatabases.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/CalcoloRigenerativo.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

zanbench::DemoUnitRecupero& mondo() {
    static zanbench::DemoUnitRecupero m;
    return m;
}

// The common data of the three coils below; only the number of rows is a parameter, and the caller
// overwrites whatever else differs.
infoBattRecupero RigaP40(double ranghi) {
    infoBattRecupero r;
    r.Geometria = 94;
    r.Aletta = 1;
    r.PassoAlette = 2.5;
    r.Ranghi = ranghi;
    r.Circuiti = 12;
    r.Valore10 = 1;
    r.AltezzaAlettata = 1000;
    r.LunghezzaAlettata = 1500;
    r.Valore30 = 0.12;
    r.Valore31 = 0.4;
    r.Valore32 = 0;
    return r;
}

void BM_CalcoloRigenerativo(benchmark::State& state) {
    zanbench::DemoUnitRecupero& m = mondo();
    // This exit comes before the product line and the shared offer are changed, so it has nothing
    // to undo.
    if (!m.ok) return state.SkipWithError("the demo unit could not be built");
    SetLineaProdotto(2);
    m.offer.REGOLAZIONE = 1;
    m.offer.TestMode = true;
    // Goes to the offer as a raw pointer and is not deleted here; it leaves through
    // RemoveSezione(0), so the efficiency must be read before that call.
    auto* s = new CRecupRigenerativoSect;
    s->Offerta = &m.offer;
    m.offer.InsertSezione(0, s);
    m.offer.UpdatePosizioniSezioni(false);
    s->SetMacchina(m.offer.IDMacchina);
    s->portata = 9000;
    s->tgin = -5;
    s->umgin = 80;
    s->tginRec = 22;
    s->umginRec = 45;
    s->Verifica = 1;
    s->BattRE = {true, RigaP40(8)};
    s->BattRM = {true, RigaP40(8)};
    s->BattRM.Riga.AltezzaParziale = 480;
    infoBattRecupero fr = RigaP40(6);
    fr.Geometria = 1;
    fr.AltezzaAlettata = 960;
    s->BattFR = {true, fr};
    OpzioniRigenerativo o;
    o.ricalcoloMassivo = true;
    for (auto _ : state) {
        CCalcoloRigenerativo c(*s, nullptr, o);
        if (c.OnCalcola() != EsitoRigenerativo::Calcolata) {
            state.SkipWithError("the section was not calculated");
            // A break and not a return: the section must still be removed and the product line set
            // to 1, because the offer is static and the library may call this function several
            // times.
            break;
        }
    }
    state.counters["efficiency"] = CRecupRigenerativoSect::Numero(s->RisultatiCoppia[0]);
    m.offer.RemoveSezione(0);
    SetLineaProdotto(1);
}
BENCHMARK(BM_CalcoloRigenerativo)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
