/*
 * Sorts grid rows by the values of one column. Each value is turned into a typed key once, a list
 * of row offsets is sorted by those keys, and whole cells are then rewritten in that order.
 * CompareSortValues builds the same keys for two single values, so both entry points agree on the
 * order.
 */
#include "foundation/grid/GridSort.h"

#include "platform/ui/Notifier.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>

namespace zan {

namespace {

struct SortKey {
    int kind = 0; // 0 empty, 1 number, 2 text
    double number = 0;
    QString text;
};

SortKey keyOf(const QString& value) {
    SortKey k;
    k.text = value.trimmed();
    if (k.text.isEmpty()) return k;
    // Numbers the program writes use "." and no grouping; a text that is not
    // one of those is tried in the user's locale ("1,500" is 1.5 in Italian,
    // never 1500).
    bool ok = false;
    // Without this option the C locale would accept "1,500" as 1500 and the user's locale would
    // never be asked.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    double d = c.toDouble(k.text, &ok);
    if (!ok) d = QLocale().toDouble(k.text, &ok);
    // Infinity and NaN count as text. A NaN key would compare equal to every number and break the
    // consistent ordering that the sort requires.
    if (ok && std::isfinite(d)) {
        k.kind = 1;
        k.number = d;
    } else {
        k.kind = 2;
    }
    return k;
}

// The kind decides first, so a number is never compared with a text.
int compareKeys(const SortKey& a, const SortKey& b) {
    if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
    if (a.kind == 1) return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    if (a.kind == 2) return a.text.compare(b.text, Qt::CaseInsensitive);
    return 0;
}

} // namespace

int CompareSortValues(const QString& a, const QString& b) {
    return compareKeys(keyOf(a), keyOf(b));
}

bool SortGridRows(grid::GridParam& g, int column, int firstRow) {
    if (column < 1 || column > g.colCount() || firstRow < 1) return false;
    const int n = g.rowCount();
    // Fewer than two rows from firstRow on: nothing to reorder, which counts as success.
    if (n < firstRow + 1) return true;
    try {
        std::vector<SortKey> keys;
        keys.reserve(std::size_t(n - firstRow + 1));
        for (int r = firstRow; r <= n; ++r)
            keys.push_back(keyOf(g.value(r, column)));
        std::vector<int> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // order holds offsets from firstRow. Keys 10, empty and 2 give the order 1, 2, 0: the
        // empty row, then 2, then 10.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return compareKeys(keys[std::size_t(a)], keys[std::size_t(b)]) < 0;
        });
        // Copy the rows first, then write them back in their new order.
        const int cols = g.colCount();
        // Writing straight from row to row would overwrite cells that a later target row still has
        // to read.
        std::vector<std::vector<grid::Cell>> copy(order.size(), std::vector<grid::Cell>(std::size_t(cols)));
        for (std::size_t i = 0; i < order.size(); ++i)
            for (int c = 1; c <= cols; ++c)
                copy[i][std::size_t(c - 1)] = *g.cell(firstRow + int(i), c);
        for (std::size_t k = 0; k < order.size(); ++k)
            for (int c = 1; c <= cols; ++c)
                g.SetCell(firstRow + int(k), c, copy[std::size_t(order[k])][std::size_t(c - 1)]);
    } catch (const std::bad_alloc&) {
        MessageBox(QStringLiteral("Not enough memory"));
        return false;
    }
    return true;
}

} // namespace zan
