/*
 * Keeps a single row of a check-box grid chosen. A click on a box and the space bar both end in
 * OnSelezioneRiga, which marks the row through SegnaRiga and then sends the message to the
 * receiver. m_bInAggiornamento is set while the boxes are rewritten, so those changes do not come
 * back as new choices.
 */
#include "ui/views/Grid1.h"

#include "platform/ui/MessageCodes.h"

#include <QKeyEvent>

namespace zan {

namespace {
const QColor kEvidenza(0, 0, 128);
}

CGrid1::CGrid1(QWidget* parent) : CGenGridWnd(parent) {
    setObjectName(QStringLiteral("CGrid1"));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &grid::GridTableView::checkBoxChanged, this, &CGrid1::onCheckBox);
}

void CGrid1::SegnaRiga(int row) {
    grid::GridParam& g = param();
    m_bInAggiornamento = true;
    for (int r = 1; r <= g.rowCount(); ++r) {
        // A row without a size has no check box and shows no mark.
        if (g.style(r, 1).control.value_or(0) != grid::kControlCheckBox) continue;
        const bool scelta = r == row;
        g.SetValue(r, 1, scelta ? QStringLiteral("1") : QStringLiteral("0"));
        for (int c = 1; c <= 3 && c <= g.colCount(); ++c) {
            grid::CellStyle s = g.style(r, c);
            if (scelta)
                s.textColor = kEvidenza;
            else
                s.textColor.reset();
            g.SetStyle(r, c, s, true);
        }
    }
    // A row outside the grid counts as no choice: with 5 rows, SegnaRiga(6) clears the boxes and
    // stores 0.
    m_nRigaScelta = row >= 1 && row <= g.rowCount() ? row : 0;
    m_bInAggiornamento = false;
    Redraw();
}

void CGrid1::OnSelezioneRiga(int row, int stato) {
    if (stato != 1 || row < 1 || row > param().rowCount()) return;
    if (param().style(row, 1).control.value_or(0) != grid::kControlCheckBox) return; // no size there
    // Marked before the message goes out, so the receiver already finds the new row in
    // m_nRigaScelta.
    SegnaRiga(row);
    SendMessage(m_pDestinatario, msg::WizardRowChosen, row, 1);
    viewport()->update();
}

void CGrid1::onCheckBox(int row, int col) {
    if (m_bInAggiornamento || col != 1) return;
    // A click always chooses the row: clearing the chosen row's box marks it again.
    OnSelezioneRiga(row, 1);
}

void CGrid1::keyPressEvent(QKeyEvent* event) {
    // Space is taken here, before the base grid sees it, so it chooses the current row whichever
    // column is current.
    if (event->key() == Qt::Key_Space && currentRow() >= 1) {
        OnSelezioneRiga(currentRow(), 1);
        event->accept();
        return;
    }
    CGenGridWnd::keyPressEvent(event);
}

} // namespace zan
