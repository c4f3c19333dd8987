/*
 * Runs offer queries into param_ and shows the result as a list selected by whole rows. SetSession
 * comes before a search, because the queries use the database and user it stores. Both searches
 * only build a query and pass it to run, which fills the grid, restores the headings and selects
 * the first offer.
 */
#include "foundation/grid/views/OfferWnd.h"

#include "foundation/text/Language.h"
#include "platform/grid/views/CellTips.h"
#include "platform/ui/Notifier.h"

#include <QApplication>
#include <QHeaderView>

namespace zan {

CGXOfferWnd::CGXOfferWnd(QWidget* parent) : grid::GridTableView(parent) {
    setGrid(&param_);
    connect(this, &grid::GridTableView::gridDoubleClicked, this, [this](int, int) { Q_EMIT offerChosen(); });
    // Customer names and references longer than their column show whole in a tip.
    new grid::CellTipPlugin(this);
}

void CGXOfferWnd::SetSession(const db::Database& offers, const QString& userName, bool internalUse) {
    offers_ = offers;
    user_ = userName;
    internal_ = internalUse;
}

void CGXOfferWnd::applyHeaders() {
    static const int ids[] = {25110, 28010, 28020, 27020, 27160, 29500};
    for (int c = 2; c <= std::min(param_.colCount(), 7); ++c) {
        // Column 7 gets its heading only in a grid of exactly 7 columns; with 8 or more the loop
        // stops after column 6. ids[c - 2] pairs column 2 with the first text, and an empty text
        // leaves the heading as it was.
        if (c == 7 && param_.colCount() != 7) break;
        const QString t = theTextTable.Text(ids[c - 2]).trimmed();
        if (!t.isEmpty()) param_.SetValue(0, c, t);
    }
}

void CGXOfferWnd::OnInitialUpdate() {
    SetReadOnly(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    param_.standardStyle().interior = QColor(255, 255, 255);
    param_.standardStyle().readOnly = true;
    applyHeaders();
    Redraw();
    if (param_.rowCount() > 0) {
        SetCurrentCell(1, 1);
        clearSelection();
        SelectRow(1);
    }
}

bool CGXOfferWnd::run(const OfferQuery& query) {
    QStringList errors;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = RunOfferQuery(offers_, query, param_, &errors);
    // Restored before the messages, so the user does not answer them under a wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        for (const QString& e : errors)
            MessageBox(e);
        return false;
    }
    applyHeaders();
    Redraw();
    if (param_.rowCount() > 0) {
        SetCurrentCell(1, 1);
        SelectRow(1);
    }
    return true;
}

bool CGXOfferWnd::SearchByNumber(int year, int number, int company) {
    return run(OfferQueryByNumber(user_, year, number, company, internal_));
}

bool CGXOfferWnd::SearchByCustomer(const QString& customer, int company, int year) {
    // The internal-use flag is not passed here; it affects the search by number only.
    return run(OfferQueryByCustomer(user_, customer, company, year));
}

} // namespace zan
