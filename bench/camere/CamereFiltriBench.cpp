// The damper boxes and the filters of the demo catalogue: a filter bank laid
// out for a passage the catalogue fills at once and for one it never fills
// (every enlargement step to the last), a three-damper box recalculated,
// drawn, panelled and priced, and the price of the demo unit that holds it.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionKinds.h"
#include "sections/mixing/CamereMiscela.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Mondo {
    zanbench::DemoCatalogue demo;
    zanbench::StagedCoilComponent coil;
    Mondo() {
        SetLineaProdotto(1);
        if (demo.ok) CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
        // What data/config/ZanTavioAhu.ini ships.
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
        // The sections' pictures, as the program finds them.
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
};
Mondo& mondo() {
    static Mondo m;
    return m;
}

// A panel filter (G4) alone in a unit of the net passage, on the demo
// catalogue's cells and frames.
void BM_CalcBancoFiltrante(benchmark::State& state) {
    if (!mondo().demo.ok) {
        state.SkipWithError("the demo catalogue cannot be built");
        return;
    }
    COffer o;
    o.TestMode = true;
    o.Base1 = o.Base = short(state.range(0));
    o.Alt1 = o.Altezza = short(state.range(1));
    o.Portata = 5000;
    std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(SezFiltroCella);
    auto* f = dynamic_cast<CFiltri*>(s.get());
    if (!f) {
        state.SkipWithError("no panel filter kind");
        return;
    }
    f->Offerta = &o;
    o.InsertSezione(0, std::move(s));
    o.UpdatePosizioniSezioni(false);
    f->CaricaAccessoriCatalogo();
    const auto& taglie = DemoSizes();
    o.IDMacchina = taglie.size() > 1 ? taglie[1].idMacchina : 1;
    f->SetMacchina(o.IDMacchina);
    for (auto _ : state) {
        f->CalcBancoFiltrante();
        benchmark::DoNotOptimize(f->AreaFiltrante);
    }
    state.counters["step"] = f->PassoAllargamento;
    state.counters["area"] = f->AreaFiltrante;
}
// 940 x 600: laid out at the first step; 500 x 300: no cell fits, every
// enlargement step is tried.
BENCHMARK(BM_CalcBancoFiltrante)->Args({940, 600})->Args({500, 300})->Unit(benchmark::kMicrosecond);

// The settings start-up gives a unit: the program folder (the staged one,
// where the coils' price list lies) and the program data folder.
class ImpostazioniBench : public CImpostazioniFisse {
public:
    explicit ImpostazioniBench(const QString& dati) : CImpostazioniFisse(dati) {}
    QString Cartella(const QString& entry, const QString& defaultValue) const override {
        if (entry.compare(QLatin1String("Installation"), Qt::CaseInsensitive) == 0)
            return zanbench::stage(QString());
        return CImpostazioniFisse::Cartella(entry, defaultValue);
    }
};

// The three-damper demo unit priced once, so that its modules and records
// exist; the box and the module record that holds it.
struct UnitaTreSerrande {
    QTemporaryDir dati;
    COffer o{std::make_shared<ImpostazioniBench>(dati.path())};
    CCamereMiscela* box = nullptr;
    const infoPannelliSezione* modulo = nullptr;
    QString motivo;
    UnitaTreSerrande() {
        o.TestMode = true;
        if (!mondo().demo.ok) {
            motivo = QStringLiteral("the demo catalogue cannot be built");
            return;
        }
        if (!BuildDemoUnitTreSerrande(o, 1, &motivo)) return;
        o.LoadComponentiStruttura();
        o.GetPrice(false, {}, true);
        if (!o.HasPrezzo()) {
            motivo = QStringLiteral("not priced: ") + o.MotivoPrezzo;
            return;
        }
        for (CBaseSect* s : o.ListaSezioni)
            if (s->IdSezione == SezCameraMiscela3) box = dynamic_cast<CCamereMiscela*>(s);
        for (const infoPannelliSezione& m : o.Moduli)
            for (CBaseSect* s : m.Sezioni)
                if (box && s == box) modulo = &m;
        if (!box || !modulo) motivo = QStringLiteral("no three-damper box in a module");
    }
};

void BM_CameraTreSerrande(benchmark::State& state) {
    UnitaTreSerrande u;
    if (!u.modulo) {
        state.SkipWithError(qPrintable(u.motivo));
        return;
    }
    for (auto _ : state) {
        u.box->CalcManiglie(false);
        benchmark::DoNotOptimize(u.box->GetLunghezza());
        infoPannelliSezione m = *u.modulo;
        u.box->BuildDisegnoModulo(&m);
        benchmark::DoNotOptimize(u.box->BuildPannelli(&m));
        u.box->BuildPrezzi();
        benchmark::DoNotOptimize(u.box->Prezzi.data());
    }
    state.counters["length"] = u.box->Lunghezza;
}
BENCHMARK(BM_CameraTreSerrande)->Unit(benchmark::kMicrosecond);

// GetPrice of the whole unit (its boxes and filters among its sections), warm.
void BM_PrezzoUnitaTreSerrande(benchmark::State& state) {
    UnitaTreSerrande u;
    if (!u.modulo) {
        state.SkipWithError(qPrintable(u.motivo));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(u.o.GetPrice(false, {}, true));
    state.counters["price"] = CurrencyToDouble(u.o.PREZZO_LISTINO);
    // A coil whose price failed is rated again at every pricing.
    int riCalcolate = 0;
    for (CBaseSect* s : u.o.ListaSezioni)
        if (auto* b = dynamic_cast<CBatteriaSect*>(s);
            b && b->GetStatoPrezzoBatteria() != StatoPrezzoBatteria::Calcolato) {
            ++riCalcolate;
            qWarning("coil at %d: %s", s->Posizione, qPrintable(b->GetMotivoPrezzoBatteria()));
        }
    state.counters["coils_rated_again"] = riCalcolate;
}
BENCHMARK(BM_PrezzoUnitaTreSerrande)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
