// The judgement of a test against the valid one: the pairing query and the
// difference map over two tests of 1,000 machines each, one in ten of them
// differing (target below 50 ms). The results database is a copy of the
// staged one in a temporary folder.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "reports/TestJudgement.h"
#include "reports/TestRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

constexpr int kMacchine = 1000;

// Fills the results database with two tests of the same machines, the second with some prices
// raised. `dir` comes first so that it is removed only after the connections have closed.
struct World {
    QTemporaryDir dir;
    CDataSource ds{QStringLiteral("dsTestJudgeBench"), QStringLiteral("testDB.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd;
    int valido = -1, nuovo = -1;
    bool ok = false;

    World() {
        const QString path = dir.filePath(QStringLiteral("testDB.mdb"));
        // The copy can inherit read-only permissions from the staged file, so the owner's write
        // permission is set before it is opened.
        ok = dir.isValid() && QFile::copy(zanbench::stage(QStringLiteral("archivi/testDB.mdb")), path) &&
             QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner) &&
             OpenDataSource(path, ds, {}, {}) && cmd.OpenConnection(ds);
        if (!ok) return;
        CRisultatiTest r(cmd);
        // One transaction spans all 2,000 inserts and their totals, sparing a commit for each row.
        ok = cmd.BeginTransaction();
        for (int t = 0; t < 2 && ok; ++t) {
            const int id = r.NuovoTest({QStringLiteral("72"), 1, QStringLiteral("bench")});
            (t == 0 ? valido : nuovo) = id;
            for (int i = 0; i < kMacchine && ok; ++i) {
                RigaTest m;
                m.idTest = id;
                // Five machines share an offer: i = 0 to 4 give offer 1, i = 999 gives offer 200.
                m.idOfferta = 1 + i / 5;
                m.idRigaOfferta = 10000 + i;
                m.sigla = QStringLiteral("ZHA %1").arg(i);
                // Only the second test raises every tenth price: machine 10 costs 10010 in the
                // valid test and 10160.25 in the new one, which makes 100 differences.
                m.prezzo = 10000 + i + (t == 1 && i % 10 == 0 ? 150.25 : 0);
                m.peso = 700 + i * 0.5;
                m.lunghezza = 4000 + i;
                m.nSezioni = 3;
                m.altezza = 1200;
                m.base = 1500;
                const int row = r.InserisciRiga(m);
                ok = row > 0 && r.AggiornaTotaliRiga(row, 10, 300, {38, 40.5});
            }
        }
        // The update has no WHERE clause, so tests that came with the copied file drop to 0 too
        // and `valido` is left as the only one with status 1.
        ok = ok && cmd.Commit() &&
             cmd.ExecuteSql(
                 QStringLiteral("UPDATE [TEST MAIN] SET STATUS = CASE IDTEST WHEN ? THEN 1 ELSE 0 END"),
                 {valido});
    }
};

World& world() {
    static World w;
    return w;
}

void BM_GiudizioMilleMacchine(benchmark::State& state) {
    World& w = world();
    if (!w.ok) {
        state.SkipWithError("the results database could not be made");
        return;
    }
    CGiudizioTest g(w.cmd, 1);
    // Checked before timing starts, so that an incomplete list cannot pass as a fast result.
    if (!g.CaricaLista(ListaTest::Risultati) || g.Lista(ListaTest::Risultati).NumeroRighe() != kMacchine) {
        state.SkipWithError("the valid test's list is not complete");
        return;
    }
    for (auto _ : state) {
        const Verdetto v = g.CompareWithValidTest(w.nuovo, w.valido, false, {});
        // Each pass must find exactly 1000 / 10 = 100 differing machines; any other outcome ends
        // the benchmark with an error.
        if (v != Verdetto::Negativo || g.Mappa().size() != kMacchine / 10) {
            state.SkipWithError("unexpected judgement");
            return;
        }
        benchmark::DoNotOptimize(g.Mappa());
    }
}
BENCHMARK(BM_GiudizioMilleMacchine)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QCoreApplication>(argc, argv);
}
