// A water coil's row of SEZIONE_BATTERIE saved and loaded back, on the demo
// catalogue and an empty offers database built from data/db/ in a
// temporary folder: inside an open transaction, as the unit save writes
// it, and each with its own commit.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionTypes.h"

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    CDataSource ds{QStringLiteral("dsOfferteCoilBench"), QStringLiteral("offerte.mdb"),
                   db::Access::ReadWrite};
    CDBOfferte cmd;
    COffer offer;
    CBatteriaSect* coil = nullptr; // owned by the offer
    bool ok = false;

    World() {
        const QString file = catalogo.path(QStringLiteral("offerte.mdb"));
        ok = catalogo.ok && zanbench::BuildDatabase(file, {QStringLiteral("data/db/offerte.schema.sql")}) &&
             OpenDataSource(file, ds, {}, {}) && cmd.OpenConnection(ds);
        offer.TestMode = true;
        offer.SetDatabases(&cmd, nullptr, nullptr);
        // The demo unit's coils take their selection from the staged coil calculation library.
        QString errore;
        auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
        if (libreria) coilcalc::SetCoilComponent(std::move(libreria));
        ok = ok && BuildDemoUnit(offer, 2, 7);
        if (!ok) return;
        coil = new CBatteriaSect;
        coil->SetTipoBatteria(SezBatteriaFredda);
        coil->Offerta = &offer;
        coil->CaricaAccessoriCatalogo();
        offer.SetSezione(4, coil);
        offer.UpdatePosizioniSezioni(false);
        coil->SetMacchina(offer.IDMacchina);
        // A calculated-looking coil.
        coil->Ranghi = 4;
        coil->Potenza = 45678;
        coil->DpAir = 118.345;
        coil->DpLiq = 31.256;
        coil->PortataLiq = 9134.567;
        coil->Collin = QStringLiteral("DN50");
        coil->Tgout = 15.6;
        coil->SelAletta = 1;
        coil->TipoAl = 1;
        coil->STAMPAVERIFICA = 1;
        coil->TGINVER = -5;
    }
};

World& world() {
    static World w;
    return w;
}

// One save of the row (no options: the coil keeps its catalogue defaults)
// and one load of it into a coil of the unit, then the row removed again.
bool unGiro(World& w, CBatteriaSect& letta, db::Recordset& opzioni, int key) {
    if (!w.coil->SaveSezione(1, key, 4, w.cmd)) return false;
    const bool ok = letta.LoadSezione(opzioni, 0, key);
    return w.cmd.ExecuteSql(QStringLiteral("DELETE FROM SEZIONE_BATTERIE WHERE IDSEZOFFERTA = ?"), {key}) &&
           ok;
}

void BM_CoilRowSaveAndLoad(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError("demo unit not built");
        return;
    }
    const bool transazione = state.range(0) != 0;
    CBatteriaSect letta;
    letta.SetTipoBatteria(SezBatteriaFredda);
    letta.Offerta = &w.offer;
    letta.Posizione = w.coil->Posizione;
    letta.SetMacchina(w.offer.IDMacchina);
    db::Recordset opzioni = db::Recordset::fromRows({}, {});
    if (transazione && !w.cmd.Session().begin()) {
        state.SkipWithError("no transaction");
        return;
    }
    int key = 1000;
    for (auto _ : state)
        if (!unGiro(w, letta, opzioni, ++key)) {
            state.SkipWithError("save or load failed");
            break;
        }
    if (transazione) w.cmd.Session().rollback();
    benchmark::DoNotOptimize(letta.Ranghi);
}
BENCHMARK(BM_CoilRowSaveAndLoad)->Arg(1)->ArgName("in_transaction")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoilRowSaveAndLoad)->Arg(0)->ArgName("in_transaction")->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
