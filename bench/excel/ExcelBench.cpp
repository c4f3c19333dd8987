// The spreadsheet exports, each run writing its workbook whole: the bill of
// materials of a 500-row grid, and the labour times of a priced demo unit of
// six transport modules, on the staged catalogue with the staged template
// layouts and English print texts.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferExcel.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

class ImpostazioniBench : public CImpostazioniFisse {
public:
    ImpostazioniBench(QString dati, QString excel)
        : CImpostazioniFisse(std::move(dati)), excel_(std::move(excel)) {}
    QString Cartella(const QString& e, const QString& d) const override {
        if (e.compare(QLatin1String("ExcelPath"), Qt::CaseInsensitive) == 0) return excel_;
        return CImpostazioniFisse::Cartella(e, d);
    }

private:
    QString excel_;
};

struct World {
    zanbench::DemoCatalogue catalogo;
    db::Database macchine, prezzi;
    DatabasiAvvio avvio;
    QTemporaryDir out;
    bool ok = false;
    // The demo unit's coils are rated by the staged coil calculation.
    std::unique_ptr<coilcalc::ICoilComponent> precedente;
    World() {
        ok = catalogo.ok && out.isValid();
        // The whole staged catalogue, as the program reads it.
        theCatalogoSezioni().Svuota();
        const QString m = zanbench::stage(QStringLiteral("archivi/macchine.mdb"));
        const QString p = zanbench::stage(QStringLiteral("archivi/prezzi.mdb"));
        ok = ok && macchine.open(m, db::Access::ReadOnly) && prezzi.open(p, db::Access::ReadOnly) &&
             avvio.macchine.open(m, db::Access::ReadOnly) &&
             avvio.macchineJov.open(m, db::Access::ReadOnly) && avvio.prezzi.open(p, db::Access::ReadOnly) &&
             avvio.prezziJov.open(p, db::Access::ReadOnly) && theTabelleAvvio().Carica(avvio, 1);
        QString errore;
        if (auto libreria = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), errore))
            precedente = coilcalc::SetCoilComponent(std::move(libreria));
        if (ok) CPrezzi::SetDatabases(prezzi, macchine);
        theCartellaProgramma() = zanbench::stage(QString());
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        const bool testi = thePrintTextTable.Open(QStringLiteral("English"), -1);
        if (!catalogo.ok) fprintf(stderr, "the demo catalogue is not built\n");
        if (!testi) fprintf(stderr, "the English print texts do not open\n");
        ok = ok && testi;
        theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
        theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
    }
    std::unique_ptr<COffer> Offerta() {
        auto o = std::make_unique<COffer>(std::make_shared<ImpostazioniBench>(out.path(), out.path()));
        o->TestMode = true;
        return o;
    }
};

World& world() {
    static World w;
    return w;
}

void BM_DistintaBase500Righe(benchmark::State& state) {
    if (!world().ok) return state.SkipWithError("demo catalogue or texts missing");
    ScopedRecordingNotifier note;
    auto o = world().Offerta();
    CGridModel g;
    for (const char* c : {"Pos.", "Code", "Description", "Quantity", "Unit", "Weight [kg]", "Price", "Key"})
        g.AddColonna(QString::fromLatin1(c), QLatin1String(c) != QLatin1String("Key"));
    for (int r = 0; r < 500; ++r) {
        if (r % 25 == 0) g.AddDidascalia(QStringLiteral("Module %1").arg(r / 25 + 1));
        g.AddRiga({r + 1, QStringLiteral("ART-%1").arg(100000 + r),
                   QStringLiteral("Component number %1").arg(r), 2, QStringLiteral("pc"), 1.25 * r, 10.5 + r,
                   QStringLiteral("K%1").arg(r)});
    }
    o->GrigliaDistintaBase = &g;
    for (auto _ : state) {
        if (o->ExportDistintaBaseExcel(true, QStringLiteral("bench")).isEmpty())
            return state.SkipWithError(qPrintable(note->texts().join(u'|')));
        note->clear();
    }
}
BENCHMARK(BM_DistintaBase500Righe)->Unit(benchmark::kMillisecond);

// The priced stacked unit with a technical compartment, its first module
// listed again until it has six: a workbook of six module sheets and the
// summary.
void BM_TempiSeiModuli(benchmark::State& state) {
    if (!world().ok) return state.SkipWithError("demo catalogue or texts missing");
    ScopedRecordingNotifier note;
    auto o = world().Offerta();
    QString why;
    if (!BuildDemoUnitSovrapposta(*o, 1, &why)) return state.SkipWithError(qPrintable(why));
    o->VanoTecnico = 2;
    o->ESECVANOTECNICO = 0;
    o->latoattacchi = 1;
    o->LoadComponentiStruttura();
    o->GetPrice(false);
    if (o->Moduli.empty() || o->TempiModuli.size() != o->Moduli.size())
        return state.SkipWithError(qPrintable(QStringLiteral("not priced: ") + o->MotivoPrezzo));
    while (o->Moduli.size() < 6) {
        o->Moduli.insert(o->Moduli.begin(), o->Moduli.front());
        o->TempiModuli.insert(o->TempiModuli.begin(), o->TempiModuli.front());
    }
    for (auto _ : state) {
        if (o->ExportTempiExcel(true, QStringLiteral("bench")).isEmpty())
            return state.SkipWithError(qPrintable(note->texts().join(u'|')));
        note->clear();
    }
}
BENCHMARK(BM_TempiSeiModuli)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
