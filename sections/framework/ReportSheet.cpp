/*
 * Builds a report by stacking data sheets in one grid. AppendGriglia compares the sheet's size
 * with the rows used since inizioPagina_, starts a page if needed, and lets AccodaRighe do the
 * copying.
 */
#include "sections/framework/ReportSheet.h"

#include <algorithm>

namespace zan {

CStampaGriglia::CStampaGriglia() {
    // The other methods use GetParam() without a null test, so the grid needs its parameter object
    // from the start.
    grid_.SetParam(std::make_unique<grid::GridParam>(0, 40));
}

void CStampaGriglia::NuovaPagina() {
    // The break is set at the row that the next append will create; no row is added here.
    const int next = grid_.GetRowCount() + 1;
    grid_.GetParam()->print().rowBreaks.insert(next);
    inizioPagina_ = next;
}

int AccodaRighe(grid::GridParam& to, const CCoreGrid& sheet, const CopiaCella& cella) {
    const grid::GridParam* from = sheet.GetParam();
    if (!from) return 0;
    const int rows = from->rowCount(), cols = from->colCount();
    if (rows == 0 || cols == 0) return 0;
    // The old row count must be taken before inserting, since it is the offset of every copied row
    // and block.
    const int base = to.rowCount();
    if (cols > to.colCount()) to.SetColCount(cols);
    if (!to.InsertRows(base + 1, rows)) return 0;
    for (int r = 1; r <= rows; ++r)
        to.SetRowHeight(base + r, from->rowHeight(r));
    for (int r = 1; r <= rows; ++r) {
        int nextRow = r;
        for (int c = 1; c <= cols; ++c) {
            const auto block = from->coveredAt(r, c);
            const bool starts = block && block->top == r && block->left == c;
            if (const grid::Cell* src = from->cell(r, c)) {
                grid::Cell copy = *src;
                if (cella) cella(r, c, base + r, copy);
                if (!copy.value.isEmpty() || copy.style) to.SetCell(base + r, c, copy);
            }
            if (starts) {
                to.SetCovered(base + block->top, block->left, base + block->bottom, block->right);
                c = block->right;
                // A full-width block makes the outer loop jump to its last row: one over rows 3 to
                // 5 continues at row 6.
                if (block->left == 1 && block->right == cols) nextRow = block->bottom;
            }
        }
        r = nextRow;
    }
    return rows;
}

void CStampaGriglia::AppendGriglia(const CCoreGrid& sheet) {
    const grid::GridParam* from = sheet.GetParam();
    if (!from) return;
    // With 50 rows on the first page, a sheet of 3 fits exactly (53), while one of 4 gives 54 and
    // starts a page at row 51.
    if (grid_.GetRowCount() - inizioPagina_ + 1 + from->rowCount() > kRighePagina) NuovaPagina();
    AccodaRighe(*grid_.GetParam(), sheet);
}

int CStampaGriglia::AltezzaTesto(int row) const {
    // Counts line breaks only, so a text without any, or an empty row, needs one line.
    int lines = 1;
    for (int c = 1; c <= grid_.GetColCount(); ++c)
        lines = std::max(lines, int(grid_.GetValueRowCol(row, c).count(QLatin1Char('\n'))) + 1);
    return lines * grid_.GetParam()->defaultRowHeight();
}

} // namespace zan
