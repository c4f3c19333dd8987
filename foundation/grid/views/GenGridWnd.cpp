/*
 * Keeps a grid of its own on show and adds sorting by header double click and a wrapping text
 * search. The base view works on the grid that param_ owns, so the two are set together. The
 * double-click signal goes through a virtual method, which lets a derived window replace the
 * reaction.
 */
#include "foundation/grid/views/GenGridWnd.h"

#include "foundation/grid/GridSort.h"
#include "foundation/text/Language.h"

#include <QApplication>
#include <QInputDialog>

namespace zan {

CGenGridWnd::CGenGridWnd(QWidget* parent)
    : grid::GridTableView(parent), param_(std::make_unique<grid::GridParam>()) {
    setGrid(param_.get());
    connect(this, &grid::GridTableView::gridDoubleClicked, this,
            [this](int row, int col) { OnLButtonDblClkRowCol(row, col); });
}

void CGenGridWnd::SetParam(std::unique_ptr<grid::GridParam> param) {
    // A null argument becomes an empty grid, so param() has an object to refer to. The old grid is
    // destroyed here, which is why the view is handed the new one next.
    param_ = param ? std::move(param) : std::make_unique<grid::GridParam>();
    setGrid(param_.get());
}

void CGenGridWnd::OnInitialUpdate() {
    grid::CellStyle& s = param_->standardStyle();
    s.interior = QColor(255, 255, 255);
    s.fontFace = QStringLiteral("Arial");
    s.fontSize = 8;
    s.hAlign = grid::HAlign::Center;
    Redraw();
}

bool CGenGridWnd::OnLButtonDblClkRowCol(int row, int col) {
    if (row == 0 && col != 0) SortByColumn(col);
    return true;
}

bool CGenGridWnd::SortByColumn(int col) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = SortGridRows(*param_, col, m_nFirstSortRow);
    QApplication::restoreOverrideCursor();
    if (ok) Redraw();
    return ok;
}

void CGenGridWnd::OnEditFind() {
    bool ok = false;
    const QString text = QInputDialog::getText(this, theTextTable.TextOr(37523, QStringLiteral("Find")),
                                               theTextTable.TextOr(37524, QStringLiteral("Find what:")),
                                               QLineEdit::Normal, {}, &ok);
    if (ok && !text.isEmpty()) FindText(text);
}

bool CGenGridWnd::FindText(const QString& text) {
    const int rows = param_->rowCount(), cols = param_->colCount();
    if (text.isEmpty() || rows == 0 || cols == 0) return false;
    const int total = rows * cols;
    int start = currentRow() > 0 ? (currentRow() - 1) * cols + (currentCol() - 1) : -1;
    for (int k = 1; k <= total; ++k) {
        // Cells are numbered row by row from 0. With 3 rows of 4 columns and the current cell at
        // (2,3), start is 6, so the first try is 7, which is (2,4), and the twelfth is 18 % 12 =
        // 6, the current cell itself. Without a current cell start is -1 and the search begins at
        // (1,1).
        const int i = (start + k) % total;
        const int r = i / cols + 1, c = i % cols + 1;
        if (param_->value(r, c).contains(text, Qt::CaseInsensitive)) {
            SetCurrentCell(r, c);
            return true;
        }
    }
    return false;
}

} // namespace zan
