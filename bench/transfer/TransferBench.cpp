// The offer transfer file of the demo offer (two units with rows in every
// child table): its export to a file from the demo offers database, and its
// import into an empty offers database, each database built from data/db/
// in a temporary folder.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace zan;

namespace {

constexpr int kIdOfferta = 7; // the demo offer (data/db/offerteDemo.seed.sql)

// Messages answered with their default button and dropped, so that the
// loops neither print nor keep them.
class Silenzioso : public Notifier {
public:
    int show(const Message& m) override { return defaultAnswer(m.buttons); }
};

// An offers database opened as the program opens it, with an offer on it.
struct Offerte {
    CDataSource ds;
    CDBOfferte cmd;
    COffer offer;
    bool ok = false;
    Offerte(const QString& path, const QString& nome)
        : ds(nome, QStringLiteral("offerte.mdb"), db::Access::ReadWrite) {
        ok = OpenDataSource(path, ds, {}, {}) && cmd.OpenConnection(ds);
        offer.SetDatabases(&cmd, nullptr, nullptr);
        offer.NomeUtente = QStringLiteral("bench");
    }
    ~Offerte() { ds.Close(); }
};

struct World {
    QTemporaryDir dir;
    QString demo, vuoto, file;
    bool ok = false;
    World() {
        setNotifier(std::make_unique<Silenzioso>());
        const QDir d(dir.path());
        demo = d.filePath(QStringLiteral("offerteDemo.mdb"));
        vuoto = d.filePath(QStringLiteral("vuoto.mdb"));
        file = d.filePath(QStringLiteral("demo.txp"));
        ok = zanbench::BuildDatabase(demo, {QStringLiteral("data/db/offerte.schema.sql"),
                                            QStringLiteral("data/db/offerteDemo.seed.sql")}) &&
             zanbench::BuildDatabase(vuoto, {QStringLiteral("data/db/offerte.schema.sql")});
        if (!ok) return;
        // The file the import reads.
        Offerte o(demo, QStringLiteral("dsBenchDemo"));
        o.offer.IDOffer = kIdOfferta;
        ok = o.ok && o.offer.EsportaOfferta(file);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_ExportDemoOffer(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("demo offers database not built");
        return;
    }
    Offerte o(world().demo, QStringLiteral("dsBenchExport"));
    o.offer.IDOffer = kIdOfferta;
    const QString file = QDir(world().dir.path()).filePath(QStringLiteral("export.txp"));
    for (auto _ : state)
        if (!o.ok || !o.offer.EsportaOfferta(file)) {
            state.SkipWithError("export failed");
            return;
        }
    state.SetBytesProcessed(state.iterations() * QFile(file).size());
}
BENCHMARK(BM_ExportDemoOffer)->Unit(benchmark::kMillisecond);

// Each import goes into an empty database of its own; making it is not timed.
void BM_ImportDemoOfferIntoEmptyDatabase(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("demo transfer file not written");
        return;
    }
    const QString db = QDir(world().dir.path()).filePath(QStringLiteral("import.mdb"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(db);
        auto o = QFile::copy(world().vuoto, db)
                     ? std::make_unique<Offerte>(db, QStringLiteral("dsBenchImport"))
                     : nullptr;
        state.ResumeTiming();
        int vecchia = 0, nuova = 0;
        if (!o || !o->ok || o->offer.ImportOfferta(world().file, vecchia, nuova, 1, 1) != 0) {
            state.SkipWithError("import failed");
            return;
        }
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFile(world().file).size());
}
BENCHMARK(BM_ImportDemoOfferIntoEmptyDatabase)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
