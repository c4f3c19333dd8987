// Filling the bill of materials of the 12-section demo unit, priced, on the
// demo catalogue and a demo article master built from data/db/ in a
// temporary folder: warm (the first fill, which adds the articles the master
// does not know, is not timed).
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "foundation/util/FileSystem.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/OfferSettings.h"
#include "offer/Prezzi.h"
#include "reports/BillAssembly.h"
#include "reports/ErpDatabase.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void BM_RiempiDistinta(benchmark::State& state) {
    // The fan libraries and start-up tables of the demo catalogue, the
    // section catalogue of the staged databases (with every kind of the
    // range), the staged coil component.
    zanbench::DemoCatalogue demo;
    zanbench::StagedCoilComponent coil;
    db::Database macchine, prezzi;
    QString errore;
    if (!demo.ok || !coil.ok ||
        !macchine.open(zanbench::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly) ||
        !prezzi.open(zanbench::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly) ||
        (theCatalogoSezioni().Svuota(), !theCatalogoSezioni().Carica(macchine, prezzi, &errore))) {
        state.SkipWithError(qPrintable(QStringLiteral("catalogue or coil component not ready ") + errore));
        return;
    }
    CPrezzi::SetDatabases(prezzi, macchine);
    theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), 2);
    theConfigNumbers.insert(QStringLiteral("TIPO3SERRORIZ"), 1);
    // The plate exchanger's largest pressure drop the shipped brand
    // configuration gives, and the exchanger makers' libraries of the stage.
    theConfigNumbers.insert(QStringLiteral("DPMAXRECSTATICO"), 400);
    theCartellaProgramma() = zanbench::stage(QString());
    hxselect::ImpostaRegistroClassi(zanbench::stage(QString()));
    QTemporaryDir dir;
    const QString mastro = QDir(dir.path()).filePath(QLatin1String(kFileGestionaleSAP));
    if (!zanbench::BuildDatabase(mastro, {"data/db/erp.schema.sql", "data/db/erp.seed.sql"})) {
        state.SkipWithError("article master not built");
        return;
    }
    CDataSource ds(QStringLiteral("dsGestionaleBench"), QLatin1String(kFileGestionaleSAP),
                   db::Access::ReadWrite);
    CDBCmdBase cmd;
    if (!OpenDataSource(mastro, ds, {}, {}) || !cmd.OpenConnection(ds)) {
        state.SkipWithError("article master not opened");
        return;
    }
    COffer offer(std::make_shared<CImpostazioniFisse>(dir.path()));
    offer.TestMode = true;
    QString why;
    if (!BuildDemoUnitDodiciSezioni(offer, 2, &why) || !offer.LoadComponentiStruttura()) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
        return;
    }
    // The sections hand their elements to the unit only outside the test mode.
    offer.TestMode = false;
    offer.GetPrice(false, {}, true);
    if (!offer.HasPrezzo()) {
        state.SkipWithError(qPrintable(QStringLiteral("not priced: ") + offer.MotivoPrezzo));
        return;
    }
    CDistintaBase distinta;
    if (!RiempiDistinta(offer, &cmd, distinta)) {
        state.SkipWithError("the first fill failed");
        return;
    }
    for (auto _ : state) {
        if (!RiempiDistinta(offer, &cmd, distinta)) {
            state.SkipWithError("a timed fill failed");
            return;
        }
        benchmark::DoNotOptimize(distinta.Righe().data());
    }
    state.counters["rows"] = double(distinta.Righe().size());
    state.counters["elements"] = double(offer.DistintaBase.size());
    CPrezzi::SetDatabases(std::nullopt, std::nullopt);
}
BENCHMARK(BM_RiempiDistinta)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
