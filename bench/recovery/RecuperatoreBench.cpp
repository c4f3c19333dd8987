// The heat-recovery base on the demo catalogue: the price items of a
// section with three dampers (grilles, joints and manual controls on the
// outdoor-air and exhaust dampers, the recirculation damper with its own
// control), and its whole price with them.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// The base with a fixed own item, as a kind fills it.
class Recuperatore : public CRecuperatoreSect {
public:
    Recuperatore() {
        IdSezione = SezRecuperatoreStatico;
        CALCOLOINVERNO = 1;
        Valida = 1;
    }
    void BuildPrezzi() override {
        CRecuperatoreSect::BuildPrezzi();
        if (!Prezzi.empty()) Prezzi[0].prezzoUnitario = DoubleToCurrency(1000);
    }
};

zanbench::DemoUnitRecupero& mondo() {
    static zanbench::DemoUnitRecupero m;
    return m;
}

std::unique_ptr<Recuperatore> sezione() {
    auto s = std::make_unique<Recuperatore>();
    COffer& o = mondo().offer;
    s->Offerta = &o;
    s->Posizione = 3;
    s->IdMacchinaDati = o.IDMacchina;
    s->CaricaAccessoriCatalogo();
    const struct {
        int n;
        double b, h;
        int u;
    } misure[] = {{1, 1000, 510, 1}, {2, 800, 410, 1}, {3, 1000, 510, 2}};
    for (const auto& m : misure) {
        CSerrandeSect* d = s->GetSerranda(m.n);
        d->Serranda.B = m.b;
        d->Serranda.H = m.h;
        d->Serranda.NSERR = m.u;
        d->Serranda.testo = QString::asprintf("%dx%d", int(m.b), int(m.h));
    }
    for (int n : {1, 3}) {
        s->GetSerranda(n)->SetValoreAccessorio(opzserr::GrigliaProtezione, opzserr::GrigliaSi);
        s->GetSerranda(n)->SetValoreAccessorio(opzserr::Giunto, opzserr::GiuntoSi);
        s->GetSerranda(n)->SetValoreAccessorio(opzserr::Comando, opzserr::ComandoManuale);
    }
    s->GetSerranda(2)->SetValoreAccessorio(opzserr::ComandoRicircolo, opzserr::ComandoRicircoloManuale);
    // Both banks fitted, G4 flat cells, laid out for a 1200 x 600 space.
    s->PORTESTERNA = 4000;
    s->PORTESPULSA = 3600;
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->Offerta = &o;
        b->SetPosizione(s->Posizione);
        b->CaricaAccessoriCatalogo();
        b->SetMacchina(o.IDMacchina);
        b->AltezzaBanco = 600;
        b->BaseBanco = 1200;
        b->PortataBanco = 4000;
    }
    s->SetValoreAccessorio(152, 392);
    s->SetValoreAccessorio(206, 569);
    s->CalcManiglieRecupero(false);
    // The sizing above sized the dampers from the flows: the fixed sizes again.
    for (const auto& m : misure) {
        CSerrandeSect* d = s->GetSerranda(m.n);
        d->Serranda.B = m.b;
        d->Serranda.H = m.h;
        d->Serranda.NSERR = m.u;
        d->Serranda.testo = QString::asprintf("%dx%d", int(m.b), int(m.h));
    }
    return s;
}

void BM_BuildPrezziTreSerrande(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = sezione();
    for (auto _ : state) {
        s->DistintaBase.clear();
        s->BuildPrezzi();
        benchmark::DoNotOptimize(s->Prezzi.data());
    }
    state.counters["items"] = double(s->Prezzi.size());
}
BENCHMARK(BM_BuildPrezziTreSerrande)->Unit(benchmark::kMicrosecond);

void BM_CalcPrezzoTreSerrande(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    auto s = sezione();
    COleCurrency p;
    for (auto _ : state) {
        p = s->CalcPrezzo(false);
        benchmark::DoNotOptimize(p);
    }
    state.counters["price"] = CurrencyToDouble(p);
    state.counters["valid"] = s->IsValida() ? 1 : 0;
}
BENCHMARK(BM_CalcPrezzoTreSerrande)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
