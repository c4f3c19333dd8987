// The controls of the twelve-section demo unit with the demo catalogue's
// controls rows: its cable runs (COffer::CalcCaviRegolazione, the wiring
// options of every controlled section reloaded and their runs computed)
// and the price of the whole unit with its controls, warm.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace zan;

// The demo catalogue with the controls rows of the catalogue scripts.
struct Mondo {
    zanbench::DemoCatalogue demo;
    zanbench::StagedCoilComponent coil;
    bool ok = false;
    Mondo() {
        SetLineaProdotto(1);
        if (!demo.ok) {
            qWarning("the demo catalogue cannot be built");
            return;
        }
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCatalogoSezioni().Svuota();
        demo.macchine.close();
        const QString file = demo.path(QStringLiteral("macchine.mdb"));
        {
            db::Database d;
            QFile seed(zanbench::source(QStringLiteral("data/db/macchine-regol45.seed.sql")));
            if (!d.open(file, db::Access::ReadWrite) || !seed.open(QIODevice::ReadOnly) ||
                !d.execScript(QString::fromUtf8(seed.readAll()))) {
                qWarning("the controls rows cannot be added: %s", qPrintable(d.lastError().message));
                return;
            }
        }
        ok = demo.macchine.open(file) && theCatalogoSezioni().Carica(demo.macchine, demo.prezzi);
        if (ok) CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
    }
};
Mondo& mondo() {
    static Mondo m;
    return m;
}

// Where the coils' price list lies, and the program data folder.
class ImpostazioniBench : public CImpostazioniFisse {
public:
    explicit ImpostazioniBench(const QString& dati) : CImpostazioniFisse(dati) {}
    QString Cartella(const QString& entry, const QString& defaultValue) const override {
        if (entry.compare(QLatin1String("Installation"), Qt::CaseInsensitive) == 0)
            return zanbench::stage(QString());
        return CImpostazioniFisse::Cartella(entry, defaultValue);
    }
};

// The twelve-section demo unit with controls (its fans on one motor drive,
// as a unit with controls must be), priced once so that its modules exist.
struct UnitaRegolata {
    QTemporaryDir dati;
    COffer o{std::make_shared<ImpostazioniBench>(dati.path())};
    QString motivo;
    UnitaRegolata() {
        o.TestMode = true;
        if (!mondo().ok) {
            motivo = QStringLiteral("the demo catalogue with its controls rows cannot be built");
            return;
        }
        if (!BuildDemoUnitDodiciSezioni(o, 1, &motivo)) return;
        o.LoadComponentiStruttura();
        o.REGOLAZIONE = 1;
        int motore = -1;
        for (CBaseSect* s : o.ListaSezioni) {
            if (s->IdSezione != SezVentilatore) continue;
            if (motore == -1)
                motore = s->GetValoreAccessorio(51);
            else
                s->SetValoreAccessorio(51, motore);
        }
        o.GetPrice(false, {}, true);
        if (!o.HasPrezzo()) motivo = QStringLiteral("not priced: ") + o.MotivoPrezzo;
    }
};

void BM_CalcCaviRegolazione(benchmark::State& state) {
    UnitaRegolata u;
    if (!u.motivo.isEmpty()) {
        state.SkipWithError(qPrintable(u.motivo));
        return;
    }
    int runs = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(runs = u.o.CalcCaviRegolazione());
    state.counters["runs"] = runs;
}
BENCHMARK(BM_CalcCaviRegolazione)->Unit(benchmark::kMicrosecond);

void BM_PrezzoUnitaRegolata(benchmark::State& state) {
    UnitaRegolata u;
    if (!u.motivo.isEmpty()) {
        state.SkipWithError(qPrintable(u.motivo));
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(u.o.GetPrice(false, {}, true));
    state.counters["price"] = CurrencyToDouble(u.o.PREZZO_LISTINO);
    state.counters["runs"] = double(u.o.OpzioniQuadroCavi.size());
}
BENCHMARK(BM_PrezzoUnitaRegolata)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
