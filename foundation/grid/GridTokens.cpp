/*
 * Fills a layout by walking its rows downwards and the cells of each row from left to right. Each
 * cell is handled with two strings: work, in which tokens are looked up and partly removed, and
 * value, the text the cell will get from the ITokenSorgente callbacks. After the last cell of a
 * row it is decided whether the row stays. The state of the compacted column outlives the row, so
 * it has to be corrected whenever a row is deleted.
 */
#include "foundation/grid/GridTokens.h"

#include <cstdlib>

namespace zan {

namespace {

// Finds a token in the working copy and removes it; -1 when it is absent.
int prendi(QString& work, QLatin1String token) {
    const int at = work.indexOf(token);
    if (at >= 0) work.remove(at, token.size());
    return at;
}

// The id after a token found at `at` (the token already removed): the C
// library's reading of the text there. False when no digit follows.
bool leggiId(const QString& work, int at, int& id) {
    // `at` is the position just past the token. "/v 12" and "/v12" both give 12, "/v-3" gives -3,
    // and "/vx" is refused.
    const QByteArray rest = work.mid(at).toLatin1();
    const char* p = rest.constData();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* d = (*p == '-' || *p == '+') ? p + 1 : p;
    if (*d < '0' || *d > '9') return false;
    id = std::atoi(p);
    return true;
}

QString trimSinistra(const QString& s) {
    int i = 0;
    while (i < s.size() && s.at(i).isSpace())
        ++i;
    return s.mid(i);
}

QString trimDestra(const QString& s) {
    int n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

} // namespace

int FillTokens(CCoreGrid& grid, ITokenSorgente& source) {
    if (!grid.hasParam()) return -1;
    int deleted = 0;
    int compRow = -1, compCol = -1, nextFree = -1; // the compacted column
    // The row count is read again on each pass because deletions shrink the grid.
    for (int row = 1; row <= grid.GetRowCount();) {
        bool removable = false, kept = false;
        const int cols = grid.GetColCount();
        for (int col = 1; col <= cols; ++col) {
            int lastCol = col;
            if (const auto range = grid.GetCoveredCellsRowCol(row, col)) {
                if (range->top != row || range->left != col) continue; // read at its first cell only
                // The loop resumes to the right of the merged range once its first cell is done.
                lastCol = range->right;
            }
            const QString text = grid.GetValueRowCol(row, col);
            if (text.isEmpty()) {
                col = lastCol;
                continue;
            }
            // value starts as the full cell text, so a cell whose tokens supply nothing is not
            // rewritten.
            QString work = text, value = text;
            bool mayVanish = false;
            if (prendi(work, QLatin1String("/i")) >= 0) {
                compRow = row;
                compCol = col;
                nextFree = row;
            }
            const bool ends = prendi(work, QLatin1String("/e")) >= 0;
            // Must be known before the value tokens run, since they use mayVanish to decide
            // whether the cell keeps its row.
            if (prendi(work, QLatin1String("/n")) >= 0) {
                mayVanish = true;
                removable = true;
            }
            // trim: a value token (/v, /a): it makes the row removable and
            // its text counts left-trimmed.
            const auto valueToken = [&](QLatin1String token, bool trim, auto&& ask) {
                const int at = work.indexOf(token);
                if (at < 0) return;
                int id = 0;
                if (!leggiId(work, at + token.size(), id)) {
                    qWarning("Data sheet: %s without its id in row %d, column %d", token.data(), row, col);
                    work.remove(at, token.size());
                    return;
                }
                if (trim) removable = true;
                QString out;
                ask(id, out);
                value = out;
                // Only /v, /a and /d can keep a row; fixed texts, titles and pictures do not. A
                // row with a fixed label and "/n/v5" is therefore deleted when value 5 is blank.
                // For /d a text of spaces is not empty and keeps the row.
                const bool empty = (trim ? trimSinistra(out) : out).isEmpty();
                if (!(mayVanish && empty)) kept = true;
            };
            valueToken(QLatin1String("/v"), true,
                       [&](int id, QString& out) { source.Valore(id, text, out); });
            valueToken(QLatin1String("/a"), true,
                       [&](int id, QString& out) { source.ValoreA(id, text, out); });
            valueToken(QLatin1String("/d"), false,
                       [&](int id, QString& out) { source.Etichetta(id, text, out); });
            prendi(work, QLatin1String("/d"));
            {
                const int at = work.indexOf(QLatin1String("/t"));
                int id = 0;
                if (at >= 0 && leggiId(work, at + 2, id)) {
                    QString out;
                    source.Titolo(id, text, out);
                    value = out;
                } else if (at >= 0) {
                    qWarning("Data sheet: /t without its id in row %d, column %d", row, col);
                }
            }
            if (const int at = work.indexOf(QLatin1String("/b")); at >= 0) {
                grid::CellStyle s;
                s.control = kControlloImmagine;
                grid.SetStyleRange(row, col, row, col, s);
                // Taken from work, where /i, /e and /n are already gone: "/n/b logo.png" gives
                // "logo.png".
                value = work.mid(at + 2).trimmed();
            }
            if (work.contains(QLatin1String("/G"))) {
                // Preset, so a source that leaves control alone still gets a chart cell.
                int control = kControlloGrafico;
                QString v;
                source.Grafico(grid, row, col, control, v);
                grid::CellStyle s;
                s.control = control;
                grid.SetStyleRange(row, col, row, col, s);
                value = v;
            }
            if (value != text) grid.SetValueRange(row, col, value);
            // nextFree is the first row of the column without text. If /i stands in row 5 and its
            // value is empty, a text in row 6 moves to row 5, row 6 gets a blank, and nextFree
            // becomes 6.
            if (compCol == col && compRow >= 0 && row >= compRow) {
                if (!trimDestra(value).isEmpty()) {
                    if (row > nextFree) {
                        grid.SetValueRange(nextFree, col, value);
                        grid.SetValueRange(row, col, QStringLiteral(" "));
                    }
                    ++nextFree;
                }
            }
            // Comes after the move, so the cell holding /e still takes part. An /e in any column
            // ends the compaction.
            if (ends) compRow = compCol = nextFree = -1;
            col = lastCol;
        }
        if (removable && !kept) {
            grid.RemoveRows(row, row);
            ++deleted;
            // If row 8 filled its own cell, nextFree is 9. Once row 8 is deleted the following row
            // becomes row 8, and so does the free place.
            if (nextFree > row) --nextFree;
            if (compRow > row) --compRow;
            continue; // the row after it takes its number
        }
        ++row;
    }
    return deleted;
}

} // namespace zan
