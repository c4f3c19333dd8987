// The production form's save and load of the stored production data of the
// twelve-section demo unit, its modules prepared as the production drawing
// prepares them, on an offers database built from data/db/ in a temporary
// folder (targets in Release: save below 100 ms, load below 150 ms). The
// unit row is saved once before; building the unit is not timed.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/ui/Notifier.h"
#include "production/InfoProduzione.h"
#include "production/ModuleDrawingRecords.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// What the demo unit is built from, as start-up loads it (the drawing
// benchmarks' world), and an empty offers database.
struct Mondo {
    zanbench::DemoCatalogue catalogo;
    zanbench::StagedCoilComponent coil;
    db::Database macchine, prezzi;
    CDataSource ds{QStringLiteral("dsOfferteEsecutivoBench"), QStringLiteral("offerte.mdb"),
                   db::Access::ReadWrite};
    CDBOfferte cmd;
    bool ok = false;
    Mondo() {
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        theCartellaReport() = zanbench::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        ok = catalogo.ok && coil.ok &&
             ReadBrandConfiguration(zanbench::source(QStringLiteral("data/config/ZanTavioAhu.ini"))) &&
             thePrintTextTable.Open(QStringLiteral("English"), 0) &&
             macchine.open(zanbench::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) &&
             prezzi.open(zanbench::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) &&
             (theCatalogoSezioni().Svuota(), theCatalogoSezioni().Carica(macchine, prezzi));
        if (!ok) return;
        CPrezzi::SetDatabases(prezzi, macchine);
        ok = theTabelleAvvio().Carica(DatabasiAvvio{macchine, {}, prezzi, {}}, 1);
        theCartellaProgramma() = zanbench::stage(QString());
        hxselect::ImpostaRegistroClassi(zanbench::stage(QString()));
        const QString offerte = catalogo.path(QStringLiteral("offerte.mdb"));
        ok = ok && zanbench::BuildDatabase(offerte, {QStringLiteral("data/db/offerte.schema.sql")}) &&
             OpenDataSource(offerte, ds, {}, {}) && cmd.OpenConnection(ds);
    }
};

Mondo& mondo() {
    static Mondo m;
    return m;
}

// The twelve-section unit built, calculated, saved as an offer and its
// panels prepared; empty with the reason when not.
std::unique_ptr<COffer> Unita(QString* why) {
    SetLineaProdotto(1);
    if (!mondo().ok) {
        *why = QStringLiteral("the demo catalogue or the offers database does not open");
        return nullptr;
    }
    auto o = std::make_unique<COffer>();
    o->TestMode = true;
    o->SetDatabases(&mondo().cmd, nullptr, nullptr);
    if (!BuildDemoUnitDodiciSezioni(*o, 1, why)) return nullptr;
    ComputeDemoFigure(*o);
    if (!o->SaveOfferta()) {
        *why = QStringLiteral("the offer is not saved");
        return nullptr;
    }
    if (!PreparaModuliDisegno(*o, why)) return nullptr;
    o->UsaModuliMemorizzati = true; // module rows written too
    return o;
}

CProduzioneInfoModel::Host Ospite(COffer* o) {
    CProduzioneInfoModel::Host h;
    h.offerta = [o] { return o; };
    return h;
}

void BM_SalvaEsecutivo(benchmark::State& state) {
    QString why;
    auto o = Unita(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    CProduzioneInfoModel form(Ospite(o.get()));
    form.OnInitialUpdate(96);
    for (auto _ : state)
        if (!form.SaveEsecutivo()) return state.SkipWithError("save failed");
    state.counters["modules"] = double(o->Moduli.size());
}
BENCHMARK(BM_SalvaEsecutivo)->Unit(benchmark::kMillisecond);

void BM_CaricaEsecutivo(benchmark::State& state) {
    QString why;
    auto o = Unita(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    CProduzioneInfoModel form(Ospite(o.get()));
    form.OnInitialUpdate(96);
    if (!form.SaveEsecutivo()) return state.SkipWithError("save failed");
    for (auto _ : state)
        if (!form.LoadEsecutivo()) return state.SkipWithError("load failed");
    state.counters["modules"] = double(o->Moduli.size());
}
BENCHMARK(BM_CaricaEsecutivo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
