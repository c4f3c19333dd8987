#include "sections/framework/ReportSheet.h"

#include <algorithm>

namespace zan {

CStampaGriglia::CStampaGriglia() {
    grid_.SetParam(std::make_unique<grid::GridParam>(0, 40));
}

void CStampaGriglia::NuovaPagina() {
    const int next = grid_.GetRowCount() + 1;
    grid_.GetParam()->print().rowBreaks.insert(next);
    inizioPagina_ = next;
}

void CStampaGriglia::AppendGriglia(const CCoreGrid& sheet) {
    const grid::GridParam* from = sheet.GetParam();
    if (!from) return;
    const int rows = from->rowCount();
    if (grid_.GetRowCount() - inizioPagina_ + 1 + rows > kRighePagina) NuovaPagina();
    const int base = grid_.GetRowCount();
    grid::GridParam& to = *grid_.GetParam();
    if (from->colCount() > to.colCount()) to.SetColCount(from->colCount());
    to.InsertRows(base + 1, rows);
    for (int r = 1; r <= rows; ++r) {
        to.SetRowHeight(base + r, from->rowHeight(r));
        for (int c = 1; c <= from->colCount(); ++c)
            if (const grid::Cell* cell = from->cell(r, c)) to.SetCell(base + r, c, *cell);
    }
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= from->colCount(); ++c)
            if (const auto range = sheet.GetCoveredCellsRowCol(r, c);
                range && range->top == r && range->left == c)
                to.SetCovered(base + range->top, range->left, base + range->bottom, range->right);
}

int CStampaGriglia::AltezzaTesto(int row) const {
    int lines = 1;
    for (int c = 1; c <= grid_.GetColCount(); ++c)
        lines = std::max(lines, int(grid_.GetValueRowCol(row, c).count(QLatin1Char('\n'))) + 1);
    return lines * grid_.GetParam()->defaultRowHeight();
}

} // namespace zan
