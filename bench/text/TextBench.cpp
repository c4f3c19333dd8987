// Text look-ups by id on CLanguage: 100,000 look-ups per iteration over the
// ids of the staged language database, with some ids that are missing.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kLookups = 100000;

// Returns kLookups ids, or none when the database does not open or has no rows. A `missingEvery`
// of 0 turns the missing ids off, and is tested before the modulo to avoid dividing by zero.
std::vector<qint32> stagedIds(int missingEvery) {
    std::vector<qint32> ids;
    zan::db::Database db;
    if (db.open(zanbench::stage(QStringLiteral("archivi/language.mdb")))) {
        zan::db::Statement st = db.prepare(QStringLiteral("SELECT IDDESCR FROM Italiano ORDER BY IDDESCR"));
        while (st.next())
            ids.push_back(st.toInt(1));
    }
    std::vector<qint32> out;
    out.reserve(kLookups);
    // The factor 7919 scatters the look-ups: with 1,000 ids, i = 1 and 2 pick positions 919 and
    // 838. The largest product, 99999 * 7919, still fits an int. With `missingEvery` 10 the
    // made-up ids run from 999999 down to 900009.
    for (int i = 0; !ids.empty() && i < kLookups; ++i)
        out.push_back(missingEvery > 0 && i % missingEvery == 0 ? 999999 - i : ids[(i * 7919) % ids.size()]);
    return out;
}

// The archive folder has to be set before Open. Opening and collecting the ids stay outside the
// timed loop.
void lookups(benchmark::State& state, int missingEvery, bool longText) {
    zan::text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi/")));
    CLanguage lang;
    if (!lang.Open(QStringLiteral("Italiano"), -1)) {
        state.SkipWithError("the staged language database cannot be opened");
        return;
    }
    const std::vector<qint32> ids = stagedIds(missingEvery);
    if (ids.empty()) {
        state.SkipWithError("no texts");
        return;
    }
    QString out;
    // Summing the lengths uses every returned text, so the look-ups cannot be optimised away.
    qint64 chars = 0;
    for (auto _ : state) {
        for (qint32 id : ids)
            chars += (longText ? lang.GetLongText(id, out) : lang.GetText(id, out)).size();
        benchmark::DoNotOptimize(chars);
    }
    // Counts single look-ups, so the reported rate is per text and not per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<qint64>(ids.size()));
}

void BM_GetText100k(benchmark::State& state) {
    lookups(state, 0, false);
}
void BM_GetText100kTenthMissing(benchmark::State& state) {
    lookups(state, 10, false);
}
void BM_GetLongText100k(benchmark::State& state) {
    lookups(state, 0, true);
}

BENCHMARK(BM_GetText100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetText100kTenthMissing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLongText100k)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QCoreApplication>(argc, argv);
}
