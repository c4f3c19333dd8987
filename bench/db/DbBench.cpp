// Database layer: inserts with their ids inside one transaction, and a
// filtered walk over a configuration-sized recordset during which every row
// filters the shared recordset again (as formulas do).
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void BM_InsertWithIds1000(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("offerte.mdb"));
    {
        db::Database d;
        d.open(path, db::Access::Create);
        d.execScript(
            QStringLiteral("CREATE TABLE OFFERTA_RIGHE (IDOfferRighe INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "IDOfferta INTEGER, DESCRIZIONE TEXT, PORTATA REAL)"));
    }
    CDataSource ds(QStringLiteral("bench"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite);
    if (!OpenDataSource(path, ds, QString(), QString())) {
        state.SkipWithError("cannot open the database");
        return;
    }
    CDBOfferte cmd;
    cmd.OpenConnection(ds);
    const QString insert =
        QStringLiteral("INSERT INTO OFFERTA_RIGHE (IDOfferta, DESCRIZIONE, PORTATA) VALUES (?, ?, ?)");
    const QString table = QStringLiteral("OFFERTA_RIGHE"), column = QStringLiteral("IDOfferRighe");
    for (auto _ : state) {
        cmd.BeginTransaction();
        int last = 0;
        for (int i = 0; i < 1000; ++i)
            last = cmd.InsertAndGetMaxId(insert, table, column,
                                         {i % 17, QStringLiteral("Unit %1").arg(i), 1200.5 + i});
        cmd.Commit();
        benchmark::DoNotOptimize(last);
        if (last < 0) state.SkipWithError("insert failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_InsertWithIds1000)->Unit(benchmark::kMillisecond);

db::Recordset configRows() {
    std::vector<QVariantList> rows;
    rows.reserve(5000);
    for (int i = 0; i < 5000; ++i)
        rows.push_back({i + 1, (i % 50) + 1, QStringLiteral("COD-%1").arg(i), 100.0 + i, i % 7});
    return db::Recordset::fromRows({"ID", "IDSEZIONE", "CODICE", "LEN", "ORDER"}, rows);
}

// The walker keeps its own view; each row's formula filters the shared one.
void BM_FilteredWalkWithNestedRefilter(benchmark::State& state) {
    db::Recordset shared = configRows();
    const int section = 7;
    for (auto _ : state) {
        db::Recordset walker = shared;
        walker.setFilter(QStringLiteral("IDSEZIONE = %1").arg(section));
        double sum = 0;
        for (bool ok = walker.moveFirst(); ok; ok = walker.moveNext()) {
            sum += walker.toDouble(4);
            shared.setFilter(
                QStringLiteral("IDSEZIONE = %1 and [ORDER] = %2").arg(section + 1).arg(walker.toInt(5)));
            sum += shared.recordCount();
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FilteredWalkWithNestedRefilter)->Unit(benchmark::kMillisecond);

// The same walk on the shared object: filter again and back to the bookmark.
void BM_FilteredWalkRefilterAndBookmark(benchmark::State& state) {
    db::Recordset shared = configRows();
    const QString mine = QStringLiteral("IDSEZIONE = 7");
    for (auto _ : state) {
        shared.setFilter(mine);
        double sum = 0;
        for (bool ok = shared.moveFirst(); ok; ok = shared.moveNext()) {
            const auto here = shared.bookmark();
            sum += shared.toDouble(4);
            shared.setFilter(QStringLiteral("IDSEZIONE = 8 and [ORDER] = %1").arg(shared.toInt(5)));
            sum += shared.recordCount();
            shared.setFilter(mine);
            shared.setBookmark(here);
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FilteredWalkRefilterAndBookmark)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
