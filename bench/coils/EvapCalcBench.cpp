// The DX evaporator's selections: the geometry mode of line 1 (P3012
// against P25) and the catalogue selection of line 2 over the demo
// catalogue's evaporators of the largest size. Each is timed with a coil
// component that answers at once (the selection's own work: queries,
// checks, requests, storing and the tail) and through the staged coil
// calculation library (its evaporator ratings included).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "components/coilcalc/CoilBlocks.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// A component that answers at once: 4 rows at the outlet asked for.
class Immediato : public coilcalc::ICoilComponent {
public:
    // Answers without calculating, so the time measured is the selection's own. The preset runs
    // first because the lines after it overwrite single positions of the result block.
    int Calcola(const coilcalc::Richiesta& r, coilcalc::Risultati& ris, coilcalc::BloccoErrore&) override {
        coilcalc::PresetMancanti(ris);
        const auto n = [&](int p, double v) { ris[size_t(p)] = coilcalc::Valore::DiNumero(v); };
        // These positions share one plain figure. None of them is among those set one by one
        // below, so the order of the two groups does not matter.
        for (int p : {3, 5, 6, 8, 10, 13, 14, 15, 17, 22, 23, 28, 30, 31, 39, 41, 44, 46, 48, 49, 50, 55})
            n(p, 10);
        n(1, 40000);
        n(2, 12.4);
        n(11, 20);
        // Echoes the rows asked for, so a request for 6 gets 6 back; a request with zero or fewer
        // gets 4.
        n(25, r[coilcalc::ric::Ranghi] > 0 ? r[coilcalc::ric::Ranghi] : 4);
        n(26, 12);
        // A request whose first value is 2 gets 1800 and the others 1500, so the answers are not
        // all alike.
        n(27, r[0] == 2 ? 1800 : 1500);
        ris[29] = coilcalc::Valore::DiTesto(QStringLiteral("BENCH"));
        ris[34] = ris[40] = coilcalc::Valore::DiTesto(QStringLiteral("1x12"));
        return 1;
    }
    int CalcolaCoppia(const coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const coilcalc::Richiesta&, coilcalc::Risultati&,
                          coilcalc::BloccoLavoroPrezzo&) override {
        // A constant, whatever the request, so pricing adds next to nothing to the timing.
        return 1;
    }
    QString Versione() const override { return {}; }
};

// Sets up one run: the product line, a demo unit with an evaporator in it, and the coil component
// to be timed. The destructor puts the shared settings back, so one run does not leak into the
// next. The evaporator pointer is valid only as long as the offer that holds the section.
struct BancoEvap {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CBatteriaEvapSect* evap = nullptr;
    std::unique_ptr<coilcalc::ICoilComponent> precedente;
    bool pronto = false;

    BancoEvap(int linea, bool libreria) {
        // The product line is a setting outside this object, so it is chosen before the unit is
        // built and set to 1 again by the destructor.
        SetLineaProdotto(linea);
        offerta.TestMode = true;
        BuildDemoUnit(offerta, 0, 7, nullptr);
        evap = new CBatteriaEvapSect;
        evap->Offerta = &offerta;
        offerta.SetSezione(4, evap);
        // Run after the section has been put in place, so that the positions take it into account.
        offerta.UpdatePosizioniSezioni(false);
        if (!libreria) {
            precedente = coilcalc::SetCoilComponent(std::make_unique<Immediato>());
            pronto = true;
            return;
        }
        QString errore;
        auto staged = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore);
        // Leaving here keeps pronto false: nothing was exchanged, the destructor leaves the bound
        // component alone, and the benchmark skips itself.
        if (!staged) return;
        precedente = coilcalc::SetCoilComponent(std::move(staged));
        pronto = true;
    }
    ~BancoEvap() {
        // Only after a completed exchange; otherwise the empty pointer would be bound in place of
        // the current component.
        if (pronto) coilcalc::SetCoilComponent(std::move(precedente));
        SetLineaProdotto(1);
    }
    // The demo state: 27 C 50 % air to 13.5 C, R410A at 7/45 C.
    void progetto(int alt, int base, double portata) {
        // Called before each calculation, inside the timed loop too, because the calculation
        // stores its results in this same section; the inputs listed here start equal every time.
        CBatteriaEvapSect& e = *evap;
        e.Valida = 1;
        e.Alt1 = short(alt);
        e.Base1 = short(base);
        e.PortataAria = portata;
        e.Tgin = 27;
        e.Umgin = 50;
        e.Tlin = 7;
        e.TempCondensazione = 45;
        // With this kind of request the value on the next line is the air outlet temperature in C.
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

// range(0): 0 the immediate component, 1 the staged library.
void BM_EvapGeometria(benchmark::State& state) {
    BancoEvap b(1, state.range(0) != 0);
    if (!b.pronto) {
        state.SkipWithError("coil library not staged");
        return;
    }
    for (auto _ : state) {
        b.progetto(1200, 1500, 10000);
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        benchmark::DoNotOptimize(CalcolaBatteriaEvap(*b.evap, sel));
    }
    // Describes the last selection. Potenza is in kcal/h, so 43000 would be shown as 50.0 kW.
    state.SetLabel(QStringLiteral("%1 %2 rows, %3 kW")
                       .arg(NomeGeometria(b.evap->TipoBatt))
                       .arg(b.evap->Ranghi)
                       .arg(b.evap->Potenza / 860.0, 0, 'f', 1)
                       .toStdString());
}
BENCHMARK(BM_EvapGeometria)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_EvapCatalogo(benchmark::State& state) {
    BancoEvap b(2, state.range(0) != 0);
    if (!b.pronto) {
        state.SkipWithError("coil library not staged");
        return;
    }
    // A database of its own in the demo catalogue's folder, built before the loop so that its cost
    // is not timed.
    const QString file = b.demo.path(QStringLiteral("catalogo-dx.mdb"));
    if (!zanbench::BuildDatabase(file, {QStringLiteral("data/db/macchine.schema.sql"),
                                        QStringLiteral("data/db/macchine-dx40.seed.sql")})) {
        state.SkipWithError("catalogue not built");
        return;
    }
    // The options below keep only a pointer to this database, so it has to stay open until the
    // last calculation.
    db::Database cat;
    cat.open(file, db::Access::ReadOnly);
    b.offerta.NumeroMacchina = 17;
    OpzioniCalcoloBatteria o;
    o.macchine = &cat;
    QStringList traccia;
    o.traccia = &traccia;
    b.progetto(1260, 1900, 16000);
    // Must follow progetto, which sets 13.5; the loop repeats both calls in the same order.
    b.evap->ValoreRichiestoEvap = 12;
    {
        // One untimed selection with the trace on, to learn what the counter and the label report.
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        CalcolaBatteriaEvap(*b.evap, sel, nullptr, o);
    }
    // The trace is switched off before timing, so the loop neither pays for its strings nor lets
    // the list grow with each iteration.
    o.traccia = nullptr;
    // Counts the trace lines that contain the rejection mark; a candidate without that mark is not
    // in the figure.
    state.counters["candidates"] = double(traccia.filter(QStringLiteral(": rejected")).size());
    // The label is the last trace line. The check is needed because back() must not be called on
    // an empty list.
    if (!traccia.isEmpty()) state.SetLabel(traccia.back().toStdString());
    for (auto _ : state) {
        b.progetto(1260, 1900, 16000);
        b.evap->ValoreRichiestoEvap = 12;
        SelezioniBatteria sel = SelezioniDaSezione(*b.evap);
        benchmark::DoNotOptimize(CalcolaBatteriaEvap(*b.evap, sel, nullptr, o));
    }
}
BENCHMARK(BM_EvapCatalogo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
