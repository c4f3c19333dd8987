// Filter and find criteria of the in-memory recordsets: a criterion that
// parses writes a text that parses to the same criterion, and filtering by
// the text or by the parsed criterion lets the same rows through.
#include "fuzz/FuzzSupport.h"
#include "platform/db/Criterion.h"
#include "platform/db/Recordset.h"

namespace {
// Built once and kept for the whole run. Each input works on clones, so a filter or cursor
// position cannot carry over to the next input.
zan::db::Recordset* g_rows = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    const QStringList columns{QStringLiteral("TIPO"), QStringLiteral("EFFICIENZA"), QStringLiteral("NOME"),
                              QStringLiteral("name with blanks"), QStringLiteral("Dati")};
    // The rows mix types within a column on purpose of coverage: the fourth holds nulls, texts and
    // a number, the fifth bytes, nulls, a double and an integer.
    std::vector<QVariantList> rows;
    rows.push_back({qint64(1), 0.5, QStringLiteral("Filtro G4"), QVariant(), QByteArray("\x01\x02", 2)});
    rows.push_back({qint64(3), 5.25, QStringLiteral("filtro_F7%"), QStringLiteral("a b"), QVariant()});
    rows.push_back({QVariant(), -1.0e300, QString(), QStringLiteral("'"), QByteArray()});
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 does not
    // fit a signed literal.
    rows.push_back({qint64(-9223372036854775807LL - 1), 1.0e-300, QStringLiteral("Ünïcode"), qint64(7), 3.0});
    rows.push_back({qint64(9223372036854775807LL), 0.0, QStringLiteral("*?"), QStringLiteral(""), qint64(0)});
    g_rows = new zan::db::Recordset(zan::db::Recordset::fromRows(columns, rows));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<zan::db::Criterion> c = zan::db::Criterion::parse(text, &error);
    zan::db::Recordset view = g_rows->clone();
    // Set before the parse result is looked at, so that a text the parser refuses can be shown to
    // be refused here too. The reverse is not demanded: a parsed criterion may still fail as a
    // filter.
    const bool filtered = view.setFilter(text);
    if (!c) {
        zanfuzz::check(!error.isEmpty(), "a refused criterion gives no reason", text);
        zanfuzz::check(!filtered, "the filter takes a criterion the parser refuses", text);
        return 0;
    }
    const QString written = c->toText();
    const std::optional<zan::db::Criterion> back = zan::db::Criterion::parse(written, &error);
    zanfuzz::check(back.has_value(), "a written criterion does not parse",
                   text + QStringLiteral(" -> ") + written);
    // The input may differ from the written form; only the written form has to be stable when it
    // is parsed and written again.
    zanfuzz::check(back->toText() == written, "a written criterion reads back differently",
                   text + QStringLiteral(" -> ") + written + QStringLiteral(" -> ") + back->toText());
    if (filtered) {
        const int n = view.recordCount();
        zanfuzz::check(n >= 0 && n <= view.loadedRowCount(),
                       "the filter lets more rows through than there are");
        zan::db::Recordset other = g_rows->clone();
        // Uses the parsed criterion instead of the text, and compares row counts only when it is
        // accepted.
        if (other.setFilter(*back))
            zanfuzz::check(other.recordCount() == n, "the written criterion lets other rows through",
                           text + QStringLiteral(" -> ") + written);
        int seen = 0;
        // The count stops a cursor that never reaches the end; with n = 2 a third row fails.
        for (view.moveFirst(); !view.isEOF(); view.moveNext())
            zanfuzz::check(++seen <= n, "walking the filtered rows does not end");
    }
    // Finding row after row from the first visits exactly the rows the filter lets through.
    zan::db::Recordset finder = g_rows->clone();
    int found = 0;
    // The first search may match the current row. Later ones skip one row, as they would otherwise
    // find the same row for ever.
    for (bool more = finder.find(text); more; more = finder.find(text, 1)) {
        zanfuzz::check(++found <= finder.loadedRowCount(), "finding the next row does not end", text);
        const zan::db::Recordset::Bookmark b = finder.bookmark();
        zan::db::Recordset back = g_rows->clone();
        // With nothing skipped, the backward search starts on the bookmarked row itself, so it
        // must stop there and not at an earlier match.
        zanfuzz::check(back.find(text, 0, zan::db::SearchDirection::Backward, b) && back.bookmark() == b,
                       "a found row is not found searching backwards from it", text);
    }
    // Without an accepted filter there is no count to compare with.
    if (filtered)
        zanfuzz::check(found == view.recordCount(), "find and the filter disagree on the rows", text);
    return 0;
}
