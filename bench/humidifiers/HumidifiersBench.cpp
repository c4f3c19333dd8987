// The humidifier calculations on their own section (no unit): the
// adiabatic outlet from the increase (two bisections on the inlet's
// enthalpy, CalcUmidificazione, run before every pack and nozzle price and
// by the atomiser) and the steam outlet (CalcUmidificazioneIsoterma).
// Then the steam producer's selection command on a unit of each demo size
// through the maker's stand-in: the two search passes, the chosen model's
// producer and lance rows of the staged catalogue, the steam outlet.
#include "bench/support/BenchPaths.h"
#include "components/humidifier/HumidifierComponent.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/humidifiers/UmidifVapore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

void BM_CalcUmidificazione(benchmark::State& state) {
    CUmidifVapore s;
    s.TempIngresso = 30;
    s.UmRelIngresso = 10;
    s.DeltaX = 5;
    s.FattoreSicurezza = 10;
    for (auto _ : state) {
        const bool ok = s.CalcUmidificazione(true);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(s.TempUscita);
    }
}
BENCHMARK(BM_CalcUmidificazione);

void BM_CalcUmidificazioneIsoterma(benchmark::State& state) {
    CUmidifVapore s;
    s.TempIngresso = 22;
    s.UmRelIngresso = 30;
    s.DeltaX = 4;
    for (auto _ : state) {
        const bool ok = s.CalcUmidificazioneIsoterma();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(s.UmRelUscita);
    }
}
BENCHMARK(BM_CalcUmidificazioneIsoterma);

struct Catalogo {
    db::Database macchine, prezzi;
    bool ok = false;
    Catalogo() {
        SetLineaProdotto(1);
        ok = macchine.open(zanbench::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) &&
             prezzi.open(zanbench::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) &&
             theCatalogoSezioni().Carica(macchine, prezzi);
        if (ok) CPrezzi::SetDatabases(prezzi, macchine); // the sheet-metal parts of the machine step
    }
};
Catalogo& catalogo() {
    static Catalogo c;
    return c;
}

// The producer for 4 g/kg at 22 °C / 30 % on a unit whose net passage is
// B x H mm carrying Q m³/h (the demo sizes).
void BM_SelezioneProduttore(benchmark::State& state) {
    if (!catalogo().ok) {
        state.SkipWithError("the staged catalogue cannot be opened");
        return;
    }
    const short b = short(state.range(0)), h = short(state.range(1));
    const double q = double(state.range(2));
    COffer o;
    o.TestMode = true;
    o.IDMacchina = 9;
    o.Serie = 1;
    o.SetGrandezza(true, QStringLiteral("050"), 2.5, short(h + 150), short(b + 110), 9, h, b);
    o.Portata = q;
    auto* s = dynamic_cast<CUmidifVapore*>(o.AddSezione(SezUmidifVapore, -1));
    if (!s) {
        state.SkipWithError("no steam kind");
        return;
    }
    s->CaricaAccessoriCatalogo();
    s->SetValoreAccessorio(78, VaporeProduttore);
    o.UpdatePosizioniSezioni(false);
    s->SetMacchina(o.IDMacchina);
    s->TempIngresso = 22;
    s->UmRelIngresso = 30;
    s->PortataVapore = q * 1.2 * 4 / 1000;
    if (s->Seleziona() != 10520 || s->CodiceProduttore.isEmpty()) {
        state.SkipWithError("the stand-in finds no producer with its rows");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(s->Seleziona());
        benchmark::DoNotOptimize(s->NumeroProduttori);
    }
}
BENCHMARK(BM_SelezioneProduttore)
    ->Args({640, 440, 2500})
    ->Args({940, 600, 5000})
    ->Args({1340, 840, 10000})
    ->Args({1840, 1210, 20000})
    ->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
