/*
 * Shows a cell's full text in a floating label when the mouse rests on a cell too narrow for it.
 * An event filter on the view's viewport keeps the hovered cell in row_ and col_ and starts a
 * single-shot timer when it changes; when the timer fires, ShowTipAt measures the text and shows
 * or hides the label. Rows and columns count from 1 here, with 0 for no cell, while model indexes
 * count from 0.
 */
#include "platform/grid/views/CellTips.h"

#include "platform/grid/views/GridTableView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace zan::grid {

QRect PlaceCellTip(const QRect& textArea, const QSize& textSize, HAlign h, VAlign v, const QRect& screen) {
    const int w = textSize.width() + 6, hh = textSize.height() + 6;
    int x = textArea.left(), y = textArea.top();
    if (h == HAlign::Right) x = textArea.left() + textArea.width() - w;
    if (v == VAlign::Bottom) y = textArea.top() + textArea.height() - hh - 1;
    // The right and bottom limits come first and the left and top ones last, so a tip larger than
    // the screen keeps its beginning visible. On a 1920 pixel wide screen starting at 0, a tip 206
    // wide wanted at 1900 moves to 1714.
    x = std::min(x, screen.left() + screen.width() - w);
    y = std::min(y, screen.top() + screen.height() - hh);
    x = std::max({x, screen.left(), 0});
    y = std::max({y, screen.top(), 0});
    return QRect(x, y, w, hh);
}

CellTipPlugin::CellTipPlugin(GridTableView* view, int delayMs)
    : QObject(view), view_(view), delayMs_(delayMs) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { ShowTipAt(row_, col_); });
    viewport_ = view_->viewport();
    // Without tracking, Qt sends mouse moves only while a button is held down, and hovering would
    // go unnoticed.
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
}

CellTipPlugin::~CellTipPlugin() {
    // The label is created without a parent, so no parent widget deletes it.
    delete tip_.data();
}

QLabel* CellTipPlugin::tipWindow() const {
    return tip_ && tip_->isVisible() ? tip_.data() : nullptr;
}

QRect CellTipPlugin::TextArea(int row, int col) const {
    const QModelIndex i = view_->gridModel()->index(row - 1, col - 1);
    // Leaves room around the text: a cell 80 pixels wide has 74 for it.
    return view_->visualRect(i).adjusted(3, 1, -3, -1);
}

QFont CellTipPlugin::CellFont(int row, int col) const {
    const QModelIndex i = view_->gridModel()->index(row - 1, col - 1);
    QFont f = i.data(Qt::FontRole).value<QFont>();
    // The grid kit's zoom is 100 per cent: the cell's own font.
    return f;
}

bool CellTipPlugin::NeedShowTip(int row, int col) {
    if (!view_->grid() || row < 1 || col < 1) return false;
    const QString text = view_->gridModel()->displayText(row, col);
    if (text.isEmpty()) return false;
    // Text that fits exactly gets no tip.
    return QFontMetrics(CellFont(row, col)).horizontalAdvance(text) > TextArea(row, col).width();
}

QRect CellTipPlugin::CalcTipRect(int row, int col) {
    const QString text = view_->gridModel()->displayText(row, col);
    const QSize size = QFontMetrics(CellFont(row, col)).size(Qt::TextSingleLine, text);
    const QRect area = TextArea(row, col);
    const QRect global(view_->viewport()->mapToGlobal(area.topLeft()), area.size());
    const CellStyle s = view_->gridModel()->cellStyle(row, col);
    QScreen* screen = view_->screen() ? view_->screen() : QGuiApplication::primaryScreen();
    const QRect bounds = screen ? screen->geometry() : QRect(0, 0, 1 << 16, 1 << 16);
    return PlaceCellTip(global, size, s.hAlign.value_or(HAlign::Left), s.vAlign.value_or(VAlign::Middle),
                        bounds);
}

bool CellTipPlugin::OnShowTip(int row, int col) {
    // Created at the first tip and reused; font, text and position are set anew each time.
    if (!tip_) {
        tip_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        tip_->setObjectName(QStringLiteral("gridCellTip"));
        tip_->setMargin(2);
        tip_->setStyleSheet(
            QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid gray; }"));
    }
    tip_->setFont(CellFont(row, col));
    tip_->setText(view_->gridModel()->displayText(row, col));
    tip_->setGeometry(CalcTipRect(row, col));
    tip_->show();
    return true;
}

void CellTipPlugin::ShowTipAt(int row, int col) {
    if (NeedShowTip(row, col))
        OnShowTip(row, col);
    else
        HideTip();
}

void CellTipPlugin::HideTip() {
    // Stopping the timer also cancels a tip still waiting for a cell the mouse has left.
    timer_.stop();
    if (tip_) tip_->hide();
}

bool CellTipPlugin::eventFilter(QObject* watched, QEvent* event) {
    // Compared with the viewport kept at the start: the view may be half
    // destroyed while its viewport still gets events.
    if (watched == viewport_.data()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QModelIndex i = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            const int r = i.isValid() ? i.row() + 1 : 0, c = i.isValid() ? i.column() + 1 : 0;
            // Moves within one cell are ignored; otherwise each would hide the tip and restart the
            // delay.
            if (r != row_ || c != col_) {
                HideTip();
                row_ = r;
                col_ = c;
                if (r > 0) timer_.start(delayMs_);
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            HideTip();
            // Forgetting the cell makes the next move count as entering it, so the tip can return
            // there.
            row_ = col_ = 0;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zan::grid
