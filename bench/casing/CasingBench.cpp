// The transport module split of the 12-section demo unit, and the split
// followed by the panel calculation, on the demo catalogue built from
// data/db/ in a temporary folder, with the module numbers of the shipped
// brand configuration; the unit noise, Eurovent class and ErP checks of
// that unit; and its whole price pipeline, warm, with and without the
// price-detail grid and its dumps.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "casing/EuroventClass.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/ui/Clock.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    bool ok = false;
    // The demo units' coils are rated by the staged coil calculation.
    std::unique_ptr<coilcalc::ICoilComponent> precedente;

    World() {
        ok = catalogo.ok;
        QString errore;
        if (auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore))
            precedente = coilcalc::SetCoilComponent(std::move(libreria));
        // The panel list prices each panel code from the catalogue.
        if (ok) CPrezzi::SetDatabases(catalogo.prezzi, catalogo.macchine);
        // What data/config/ZanTavioAhu.ini ships.
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
        // The sections' pictures, as the program finds them.
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
};

World& world() {
    static World w;
    return w;
}

// Builds the 12-section demo unit into `offer`; false, with the benchmark
// skipped, when it cannot be built.
bool DemoUnit(COffer& offer, benchmark::State& state) {
    offer.TestMode = true;
    QString why;
    if (world().ok && BuildDemoUnitDodiciSezioni(offer, 2, &why)) return true;
    state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    return false;
}

void BM_DividiInModuli(benchmark::State& state) {
    COffer offer;
    if (!DemoUnit(offer, state)) return;
    for (auto _ : state) {
        if (!offer.DividiInModuli()) {
            state.SkipWithError("split failed");
            return;
        }
        benchmark::DoNotOptimize(offer.Moduli.data());
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_DividiInModuli)->Unit(benchmark::kMicrosecond);

// The split and the whole panel calculation after it, as the price pipeline
// runs them.
void BM_DividiInModuliECalcolaPannelli(benchmark::State& state) {
    COffer offer;
    if (!DemoUnit(offer, state)) return;
    for (auto _ : state) {
        if (!offer.DividiInModuli() || !offer.CalcolaPannelli(false)) {
            state.SkipWithError("split or panel calculation failed");
            return;
        }
        benchmark::DoNotOptimize(offer.Pannelli.data());
    }
    state.SetItemsProcessed(state.iterations() * 12);
}
BENCHMARK(BM_DividiInModuliECalcolaPannelli)->Unit(benchmark::kMicrosecond);

// The Eurovent class of the 12-section demo unit, winter and summer.
void BM_CalcolaClasseEuroventDemo(benchmark::State& state) {
    COffer offer;
    if (!DemoUnit(offer, state)) return;
    offer.TEMPDRYSUM = 32;
    offer.TEMPDEWSUM = 20;
    for (auto _ : state) {
        offer.CalcolaClasseEurovent();
        benchmark::DoNotOptimize(offer.Eurovent.Classe);
    }
}
BENCHMARK(BM_CalcolaClasseEuroventDemo)->Unit(benchmark::kMicrosecond);

// A 10,000 m3/h unit of two calculated fans around a plate exchanger, so
// that every class row runs its reference-power iteration.
class FanBench : public CBaseSect, public IDatiEuroventVentilatore {
public:
    FanBench(bool ripresa, double dp, double pt, double kw) : dp_(dp), pt_(pt), kw_(kw) {
        IdSezione = SezVentilatore;
        VentilatoreRipresa = ripresa;
    }
    double GetPerditaInterna() const override { return dp_; }
    double GetPressioneTotale() const override { return pt_; }
    double GetPotenzaAssorbita() const override { return kw_; }
    double dp_, pt_, kw_;
};
class PlateBench : public CBaseSect, public IDatiEuroventRecuperatore {
public:
    PlateBench() { IdSezione = SezRecuperatoreStatico; }
    double GetRendimentoStagione(int, int lato) const override { return lato == 0 ? 75 : 74; }
    double GetPerditaCarico(int tipo, int) const override { return tipo < 2 ? 180 : 60; }
    double GetPortataRipresaSelezione() const override { return 10000; }
    double GetLarghezzaSpeciale() const override { return 0; }
};

void BM_CalcolaClasseEuroventPiastre(benchmark::State& state) {
    COffer offer;
    offer.Portata = offer.Portatarip = 10000;
    offer.Base = offer.Baserip = 1700;
    offer.Altezza = offer.AltezzaRip = 1100;
    offer.COUNTRY = 1;
    offer.TEMPWDRYSUM = -5;
    offer.TEMPDRYSUM = 32;
    offer.TEMPDEWSUM = 20;
    // Heavy fans: no class is met, so all five rows are rated.
    std::unique_ptr<CBaseSect> s[3] = {std::make_unique<FanBench>(true, 330, 530, 9),
                                       std::make_unique<PlateBench>(),
                                       std::make_unique<FanBench>(false, 420, 720, 12)};
    for (auto& x : s) {
        x->Offerta = &offer;
        offer.InsertSezione(offer.GetNumSezioni(), std::move(x));
    }
    offer.PosRipresa = 1;
    for (auto _ : state) {
        offer.CalcolaClasseEurovent();
        benchmark::DoNotOptimize(offer.Eurovent.Classe);
    }
}
BENCHMARK(BM_CalcolaClasseEuroventPiastre)->Unit(benchmark::kMicrosecond);

} // namespace

// The ErP checks of one unit: the tier (both tiers' limits and SFPint)
// and the plain SFP figure, on the 12-section demo unit.
void BM_ErpLivello(benchmark::State& state) {
    COffer offer;
    if (!DemoUnit(offer, state)) return;
    ScopedFixedClock clock(QDateTime(QDate(2024, 3, 1), QTime(10, 0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(offer.GetLivelloErP());
        benchmark::DoNotOptimize(offer.CheckErP2016());
        benchmark::DoNotOptimize(offer.CalcolaSFP(0, -1));
    }
}
BENCHMARK(BM_ErpLivello)->Unit(benchmark::kMicrosecond);

// The unit noise of the demo unit (its fans without sound data), with the
// minimum-level query and the totals.
void BM_CalcolaRumore(benchmark::State& state) {
    COffer offer;
    if (!DemoUnit(offer, state)) return;
    for (auto _ : state) {
        offer.CalcolaRumore();
        benchmark::DoNotOptimize(offer.TabellaRumore.data());
    }
}
BENCHMARK(BM_CalcolaRumore)->Unit(benchmark::kMicrosecond);

namespace {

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

// GetPrice on the 12-section demo unit, end to end (preparation, split,
// sections, casing, labour, multiplier, noise, Eurovent, ErP); warm: one
// pricing before the timed ones. With `dettaglio` also the detail grid, the
// staged layout and texts, and its two dump files.
void PrezzoDemo(benchmark::State& state, bool dettaglio) {
    QTemporaryDir dati;
    COffer offer(std::make_shared<ImpostazioniBench>(dati.path()));
    if (!DemoUnit(offer, state)) return;
    if (!offer.LoadComponentiStruttura()) {
        state.SkipWithError("structure components not loaded");
        return;
    }
    ScopedFixedClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
    const QString cartellaReport = theCartellaReport();
    if (dettaglio) {
        zan::text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        theTextTable.Open(QStringLiteral("English"), -1);
        thePrintTextTable.Open(QStringLiteral("English"), -1);
        theCartellaReport() = zanbench::stage(QStringLiteral("rpt")) + QLatin1Char('/');
    }
    offer.GetPrice(dettaglio, {}, true);
    if (!offer.HasPrezzo()) {
        state.SkipWithError(qPrintable(QStringLiteral("not priced: ") + offer.MotivoPrezzo));
        return;
    }
    // A coil whose price failed is rated again at every pricing: the figure
    // would be that of the coil calculation.
    for (CBaseSect* s : offer.ListaSezioni)
        if (auto* b = dynamic_cast<CBatteriaSect*>(s);
            b && b->GetStatoPrezzoBatteria() != StatoPrezzoBatteria::Calcolato) {
            state.SkipWithError(
                qPrintable(QStringLiteral("a coil not priced: ") + b->GetMotivoPrezzoBatteria()));
            return;
        }
    for (auto _ : state) {
        benchmark::DoNotOptimize(offer.GetPrice(dettaglio, {}, true));
    }
    if (!offer.HasPrezzo()) state.SkipWithError("a timed pricing failed");
    theCartellaReport() = cartellaReport;
    state.counters["price"] = CurrencyToDouble(offer.PREZZO_LISTINO);
}

void BM_GetPrice(benchmark::State& state) {
    PrezzoDemo(state, false);
}
BENCHMARK(BM_GetPrice)->Unit(benchmark::kMillisecond);

void BM_GetPriceDettaglio(benchmark::State& state) {
    PrezzoDemo(state, true);
}
BENCHMARK(BM_GetPriceDettaglio)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
