// The fan selection on the demo units, through both makers' staged
// libraries: a whole run ("Seleziona" to the filled result grid, no paint),
// taking a fan (motors, inverter, belt drive) and filling its curve chart.
#include "airprops/charts/FanGraphControl.h"
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/FanLibrary.h"
#include "sections/fans/FanSelectLibrary.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/framework/StartupTables.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// Demo fan n's choices in the demo unit of its size.
struct Banco {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CVentMandata* fan = nullptr;
    QString motivo;

    explicit Banco(int n) {
        SetLineaProdotto(1);
        if (!demo.ok) {
            motivo = QStringLiteral("the demo catalogue cannot be built");
            return;
        }
        if (motivo = zanbench::LegaLibrerieVentilatori(); !motivo.isEmpty()) return;
        // The start-up tables the selection reads (limits, filters, the
        // second maker's selection strings), from the demo catalogue.
        DatabasiAvvio d;
        if (!d.macchine.open(demo.path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly) ||
            !d.macchineJov.open(demo.path(QStringLiteral("macchine.mdb")), db::Access::ReadOnly) ||
            !d.prezzi.open(demo.path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly) ||
            !d.prezziJov.open(demo.path(QStringLiteral("prezzi.mdb")), db::Access::ReadOnly) ||
            !theTabelleAvvio().Carica(d, 1)) {
            motivo = QStringLiteral("the start-up tables cannot be loaded");
            return;
        }
        CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
        offerta.TestMode = true;
        QString perche;
        if (auto coil = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), perche))
            coilcalc::SetCoilComponent(std::move(coil));
        if (!BuildDemoUnit(offerta, VentiDemo()[size_t(n)].taglia, 7, &motivo)) return;
        offerta.DatabaseTest = true; // no message boxes
        for (int j = 0; j < offerta.GetNumSezioni() && !fan; ++j)
            fan = dynamic_cast<CVentMandata*>(offerta.GetSezione(j));
        if (!fan) {
            motivo = QStringLiteral("the demo unit has no fan section");
            return;
        }
        ImpostaScelteDemo(*fan, VentiDemo()[size_t(n)]);
    }
    ~Banco() { CPrezzi::SetDatabases(std::nullopt, std::nullopt); }
};

// A whole run on each demo fan of one maker: 0 COMEFRI, 3 Ziehl-Abegg.
void BM_SelezioneDemo(benchmark::State& state) {
    const short ditta = short(state.range(0));
    std::vector<std::unique_ptr<Banco>> banchi;
    for (int n = 0; n < int(VentiDemo().size()); ++n)
        if (VentiDemo()[size_t(n)].ditta == ditta && VentiDemo()[size_t(n)].zwall == 1) {
            banchi.push_back(std::make_unique<Banco>(n));
            if (!banchi.back()->fan) {
                state.SkipWithError(qPrintable(banchi.back()->motivo));
                return;
            }
        }
    std::vector<std::unique_ptr<CVentilSelezione>> selezioni;
    for (auto& b : banchi) {
        selezioni.push_back(std::make_unique<CVentilSelezione>(*b->fan));
        selezioni.back()->OnInitialUpdate();
    }
    for (auto _ : state)
        for (auto& sel : selezioni) {
            sel->OnCalcola();
            benchmark::DoNotOptimize(sel->griglia.rowCount());
        }
    state.counters["units"] = double(selezioni.size());
    double trovati = 0;
    for (auto& sel : selezioni)
        trovati += double(sel->risultati.size());
    state.counters["found"] = trovati;
}
BENCHMARK(BM_SelezioneDemo)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

// Taking the first row of a run's grid: the fan's record into the section,
// its motors, inverter and belt drive.
void BM_SceltaVentilatore(benchmark::State& state) {
    Banco b(int(state.range(0)));
    if (!b.fan) {
        state.SkipWithError(qPrintable(b.motivo));
        return;
    }
    // The row the selection takes (the first whose fan finds its motor and
    // drive), taken again on a run of its own.
    if (!SelezionaVentilatore(*b.fan)) {
        state.SkipWithError("the run took no fan");
        return;
    }
    const int riga = b.fan->rigaselezionata;
    CVentilSelezione sel(*b.fan);
    sel.OnInitialUpdate();
    sel.OnCalcola();
    if (sel.risultati.empty() || riga < 1 || riga > sel.griglia.rowCount()) {
        state.SkipWithError("the run found no fan");
        return;
    }
    const int indice = sel.ValoreGriglia(riga, 8);
    for (auto _ : state)
        benchmark::DoNotOptimize(sel.OnSceltaVentilatore(indice, riga));
    if (!b.fan->IsVentilatoreScelto()) state.SkipWithError("the row took no fan");
}
// 0: a housed fan with its belt drive; 2: a plug fan.
BENCHMARK(BM_SceltaVentilatore)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The chart of the fan taken, filled from the library's curve replies.
void BM_GraficoVentilatore(benchmark::State& state) {
    Banco b(int(state.range(0)));
    if (!b.fan) {
        state.SkipWithError(qPrintable(b.motivo));
        return;
    }
    // The fan the selection takes (the first row whose fan finds its motor).
    if (!SelezionaVentilatore(*b.fan)) {
        state.SkipWithError("the run took no fan");
        return;
    }
    for (auto _ : state) {
        CGXFanGraphControl grafico;
        b.fan->DrawGrafico(&grafico);
        benchmark::DoNotOptimize(grafico.Curves().size());
    }
}
BENCHMARK(BM_GraficoVentilatore)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
