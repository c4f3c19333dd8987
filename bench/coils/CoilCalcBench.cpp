// The water coil's selections with a coil component that answers at once:
// the catalogue selection of line 2 trying every candidate of the largest
// demo size (none meets the target), and the geometry selection of line 1
// (P3012 against P40, with the odd-rows retries), so that what is timed is
// the selection's own work: queries, checks, requests, storing and the tail.
#include "bench/support/BenchDatabases.h"
#include "components/coilcalc/CoilBlocks.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "sections/coils/BatteriaCalcolo.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

class Componente : public coilcalc::ICoilComponent {
public:
    // Presets the results as missing, then fills in fixed figures, so the answer costs next to
    // nothing. Only the outlet temperature, the rows and position 27 depend on the request or on
    // the two settings below.
    int Calcola(const coilcalc::Richiesta& r, coilcalc::Risultati& ris, coilcalc::BloccoErrore&) override {
        coilcalc::PresetMancanti(ris);
        const auto n = [&](int p, double v) { ris[size_t(p)] = coilcalc::Valore::DiNumero(v); };
        for (int p : {3, 5, 6, 8, 10, 13, 14, 15, 17, 22, 23, 28, 49, 55})
            n(p, 10);
        // A row count in the request is given back as it is. Without one the answer is 7 rows when
        // `dispari` is set, which sets off the odd-rows retries, and 4 otherwise.
        const int ranghi = r[coilcalc::ric::Ranghi] > 0 ? int(r[coilcalc::ric::Ranghi]) : dispari ? 7 : 4;
        n(1, 40000);
        n(2, tgout);
        n(11, 20);
        n(25, ranghi);
        n(26, 12);
        n(27, r[0] == 2 ? 1800 : 1500);
        ris[29] = coilcalc::Valore::DiTesto(QStringLiteral("BENCH"));
        ris[33] = ris[34] = coilcalc::Valore::DiTesto(QStringLiteral("DN50"));
        return 1;
    }
    // The paired-coil calls answer with fixed codes and leave their output arguments untouched.
    int CalcolaCoppia(const coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const coilcalc::Richiesta&, coilcalc::Risultati&,
                          coilcalc::BloccoLavoroPrezzo&) override {
        return 1;
    }
    QString Versione() const override { return {}; }
    // Equal to the target of 14 that Banco gives its coil; a benchmark that wants its candidates
    // refused sets another value.
    double tgout = 14;
    bool dispari = false;
};

struct Banco {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CBatteriaSect* coil = nullptr;
    // A plain pointer to the installed component, for changing its answers. It is valid until the
    // destructor puts the previous component back.
    Componente* comp = nullptr;
    std::unique_ptr<coilcalc::ICoilComponent> precedente;
    db::Database catalogo;

    explicit Banco(int linea) {
        // The product line is set before the demo unit is built, so that the unit is built under
        // that line.
        SetLineaProdotto(linea);
        offerta.TestMode = true;
        BuildDemoUnit(offerta, 0, 7, nullptr);
        coil = new CBatteriaSect;
        coil->SetTipoBatteria(SezBatteriaFredda);
        coil->Offerta = &offerta;
        // The coil takes index 4 of the demo unit, and the positions are then brought up to date.
        offerta.SetSezione(4, coil);
        offerta.UpdatePosizioniSezioni(false);
        coil->Valida = 1;
        coil->Alt1 = 1200;
        coil->Base1 = 1500;
        coil->PortataAria = 10000;
        coil->Tgin = 30;
        coil->Umgin = 50;
        coil->Tlin = 7;
        coil->Tlout = 12;
        coil->ValoreRichiesto = 14;
        auto c = std::make_unique<Componente>();
        // The pointer is taken before the move, which leaves `c` empty.
        comp = c.get();
        precedente = coilcalc::SetCoilComponent(std::move(c));
    }
    ~Banco() {
        coilcalc::SetCoilComponent(std::move(precedente));
        SetLineaProdotto(1);
    }
};

// Line 2, size 200: every cooling candidate of aluminium fins tried (no
// candidate reaches 5 C).
void BM_SelezioneCatalogo(benchmark::State& state) {
    Banco b(2);
    const QString file = b.demo.path(QStringLiteral("catalogo.mdb"));
    if (!zanbench::BuildDatabase(file, {QStringLiteral("data/db/macchine.schema.sql"),
                                        QStringLiteral("data/db/macchine-calc39.seed.sql")})) {
        state.SkipWithError("catalogue not built");
        return;
    }
    db::Database cat;
    cat.open(file, db::Access::ReadOnly);
    b.offerta.NumeroMacchina = 17;
    // Every candidate answers 8, above the target of 5 set below, so none is accepted and the
    // search goes through them all.
    b.comp->tgout = 8;
    OpzioniCalcoloBatteria o;
    o.macchine = &cat;
    // One run traced first: how many candidates each timed run tries.
    QStringList traccia;
    // The trace is collected for this run alone; it is switched off before the loop, so that the
    // timing does not include writing it.
    o.traccia = &traccia;
    {
        b.coil->ValoreRichiesto = 5;
        b.coil->TipoPotenza = 3;
        b.coil->TIPOSELEZIONE = 1;
        b.coil->Tlin = 4;
        // Made after the inputs are set, since the selections are taken from the section's fields.
        SelezioniBatteria sel = SelezioniDaSezione(*b.coil);
        CalcolaBatteria(*b.coil, sel, nullptr, o);
    }
    o.traccia = nullptr;
    // Counts the trace lines that contain "rejected", one for each candidate refused.
    state.counters["candidates"] = double(traccia.filter(QStringLiteral("rejected")).size());
    // The last trace line becomes the label; the check is needed because back() must not be called
    // on an empty list.
    if (!traccia.isEmpty()) state.SetLabel(traccia.back().toStdString());
    for (auto _ : state) {
        // The calculation works on the coil itself, so the inputs are set again each time and
        // every iteration starts from the same state.
        b.coil->ValoreRichiesto = 5;
        b.coil->TipoPotenza = 3;
        b.coil->TIPOSELEZIONE = 1;
        b.coil->Tlin = 4;
        SelezioniBatteria sel = SelezioniDaSezione(*b.coil);
        benchmark::DoNotOptimize(CalcolaBatteria(*b.coil, sel, nullptr, o));
    }
}
BENCHMARK(BM_SelezioneCatalogo)->Unit(benchmark::kMillisecond);

// Line 1, 1200 mm: P3012 then P40, each with the odd-rows retries.
void BM_SelezioneGeometria(benchmark::State& state) {
    Banco b(1);
    // Requests without a row count are now answered with 7 rows, an odd number, which brings in
    // the retries.
    b.comp->dispari = true;
    for (auto _ : state) {
        // Set again in every iteration, so that a choice stored by the previous run does not
        // shorten the next one.
        b.coil->TIPOSELEZIONE = 1;
        b.coil->Alt1 = 1200;
        b.coil->TipoBatt = 2;
        SelezioniBatteria sel = SelezioniDaSezione(*b.coil);
        benchmark::DoNotOptimize(CalcolaBatteria(*b.coil, sel));
    }
}
BENCHMARK(BM_SelezioneGeometria)->Unit(benchmark::kMicrosecond);

} // namespace
