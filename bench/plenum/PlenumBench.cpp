// The length of a type-16 plenum behind a fan, computed again at every call:
// the fan asks for more than the chosen option-210 length, so that every
// call searches the option's values for the shortest long enough one (the
// choice is put back to 500 mm before each call), and the search alone.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/plenum/Plenum.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Mondo {
    zanbench::DemoCatalogue demo;
    bool ok = false;
    QString perche;
    Mondo() {
        SetLineaProdotto(1);
        perche = QStringLiteral("the demo catalogue cannot be built");
        if (!demo.ok) return;
        perche = QStringLiteral("the plenum rows cannot be applied");
        // The plenum rows of the demo catalogue on the benchmark's copy.
        db::Database w;
        QFile f(zanbench::source(QStringLiteral("data/db/macchine-plenum.seed.sql")));
        if (!f.open(QIODevice::ReadOnly) ||
            !w.open(demo.path(QStringLiteral("macchine.mdb")), db::Access::ReadWrite) ||
            !w.execScript(QString::fromUtf8(f.readAll())))
            return;
        ok = theCatalogoSezioni().Carica(demo.macchine, demo.prezzi, &perche) &&
             theTabelleAvvio().Carica(demo.avvio, 1);
        if (ok) CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
    }
};
Mondo& mondo() {
    static Mondo m;
    return m;
}

// A filter, a fan asking for 1050 mm (plenum dimension 900) and the plenum.
struct Unita {
    COffer o;
    CPlenum* plenum = nullptr;
    Unita() {
        o.TestMode = true;
        if (!BuildDemoUnit(o, 1, 1)) return;
        while (o.GetNumSezioni() > 0)
            o.RemoveSezione(0);
        for (int t : {10, 21, 16})
            o.AddSezione(unsigned(t), -1)->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        for (CBaseSect* s : o.ListaSezioni)
            s->SetMacchina(o.IDMacchina);
        auto* fan = dynamic_cast<CVentMandata*>(o.GetSezione(1));
        if (!fan) return;
        fan->lunghezzaPlenum1 = 900;
        fan->Accessori[52].valore = 176;
        fan->Accessori[209].valore = opzvent::UnVentilatore;
        fan->Accessori[51].valore = 146;
        plenum = dynamic_cast<CPlenum*>(o.GetSezione(2));
    }
};

void BM_GetLunghezzaTipo16(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError(qPrintable(mondo().perche));
        return;
    }
    Unita u;
    if (!u.plenum) {
        state.SkipWithError("no plenum behind a fan");
        return;
    }
    int L = 0;
    for (auto _ : state) {
        u.plenum->Accessori[opzplenum::Lunghezza].valore = 881; // 500 mm
        L = u.plenum->GetLunghezza();
        benchmark::DoNotOptimize(L);
    }
    state.counters["length"] = L;
    state.counters["values"] = double(u.plenum->ValoriAccessori.size());
}
BENCHMARK(BM_GetLunghezzaTipo16)->Unit(benchmark::kMicrosecond);

void BM_CercaLunghezza(benchmark::State& state) {
    if (!mondo().ok) {
        state.SkipWithError(qPrintable(mondo().perche));
        return;
    }
    Unita u;
    if (!u.plenum) {
        state.SkipWithError("no plenum behind a fan");
        return;
    }
    for (auto _ : state) {
        const CPlenum::ValoreLunghezza v = u.plenum->CercaLunghezza(1050);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_CercaLunghezza)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
