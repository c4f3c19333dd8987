// The DX evaporator's selections through the staged coil calculation
// library: the geometry mode of line 1 (P3012 against P25, two rated
// evaporators), and the catalogue selection of line 2 over the demo
// catalogue's evaporators of the largest size (every candidate rated until
// one meets the target).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct BancoEvap {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CBatteriaEvapSect* evap = nullptr;
    std::unique_ptr<coilcalc::ICoilComponent> precedente;
    bool pronto = false;

    explicit BancoEvap(int linea) {
        SetLineaProdotto(linea);
        offerta.TestMode = true;
        BuildDemoUnit(offerta, 0, 7, nullptr);
        evap = new CBatteriaEvapSect;
        evap->Offerta = &offerta;
        offerta.SetSezione(4, evap);
        offerta.UpdatePosizioniSezioni(false);
        QString errore;
        auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
        if (!libreria) return;
        precedente = coilcalc::SetCoilComponent(std::move(libreria));
        pronto = true;
    }
    ~BancoEvap() {
        if (pronto) coilcalc::SetCoilComponent(std::move(precedente));
        SetLineaProdotto(1);
    }
    // The demo state: 27 C 50 % air to 13.5 C, R410A at 7/45 C.
    void progetto(int alt, int base, double portata) {
        CBatteriaEvapSect& e = *evap;
        e.Valida = 1;
        e.Alt1 = short(alt);
        e.Base1 = short(base);
        e.PortataAria = portata;
        e.Tgin = 27;
        e.Umgin = 50;
        e.Tlin = 7;
        e.TempCondensazione = 45;
        e.TipoPotenza = 3;
        e.ValoreRichiestoEvap = 13.5;
        e.TIPOSELEZIONE = 1;
        e.TipoBatt = 2;
        e.TipoTubo = 3;
        e.TipoAletta = 0;
        e.PassoAlette = 2.5;
        e.SelAletta = e.TipoAl = -1;
    }
};

void BM_EvapGeometria(benchmark::State& state) {
    BancoEvap b(1);
    if (!b.pronto) {
        state.SkipWithError("coil library not staged");
        return;
    }
    for (auto _ : state) {
        b.progetto(1200, 1500, 10000);
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        benchmark::DoNotOptimize(CalcolaBatteriaEvap(*b.evap, sel));
    }
    state.SetLabel(QStringLiteral("%1 %2 rows, %3 kW")
                       .arg(NomeGeometria(b.evap->TipoBatt))
                       .arg(b.evap->Ranghi)
                       .arg(b.evap->Potenza / 860.0, 0, 'f', 1)
                       .toStdString());
}
BENCHMARK(BM_EvapGeometria)->Unit(benchmark::kMillisecond);

void BM_EvapCatalogo(benchmark::State& state) {
    BancoEvap b(2);
    if (!b.pronto) {
        state.SkipWithError("coil library not staged");
        return;
    }
    const QString file = b.demo.path(QStringLiteral("catalogo-dx.mdb"));
    if (!zanbench::BuildDatabase(file, {QStringLiteral("data/db/macchine.schema.sql"),
                                        QStringLiteral("data/db/macchine-dx40.seed.sql")})) {
        state.SkipWithError("catalogue not built");
        return;
    }
    db::Database cat;
    cat.open(file, db::Access::ReadOnly);
    b.offerta.NumeroMacchina = 17;
    OpzioniCalcoloBatteria o;
    o.macchine = &cat;
    QStringList traccia;
    o.traccia = &traccia;
    b.progetto(1260, 1900, 20000);
    b.evap->ValoreRichiestoEvap = 12.5;
    {
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        CalcolaBatteriaEvap(*b.evap, sel, nullptr, o);
    }
    o.traccia = nullptr;
    state.counters["candidates"] = double(traccia.filter(QStringLiteral("candidate")).size());
    if (!traccia.isEmpty()) state.SetLabel(traccia.back().toStdString());
    for (auto _ : state) {
        b.progetto(1260, 1900, 20000);
        b.evap->ValoreRichiestoEvap = 12.5;
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        benchmark::DoNotOptimize(CalcolaBatteriaEvap(*b.evap, sel, nullptr, o));
    }
}
BENCHMARK(BM_EvapCatalogo)->Unit(benchmark::kMillisecond);

} // namespace
