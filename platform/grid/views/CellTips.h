#pragma once
// Cell tips of a grid view: when the mouse rests 500 ms on a cell whose text
// does not fit, a tip window shows the whole text in the cell's font, over the
// cell's text and kept on the screen.
#include "platform/grid/GridModel.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QLabel;

namespace zan::grid {

class GridTableView;

// Where the tip window goes: 6 pixels larger than the text both ways, at the
// text area's origin; right- or bottom-aligned text keeps the window anchored
// on that edge (bottom-aligned one pixel higher); then moved inside the
// screen, never to a negative position. All in screen coordinates.
QRect PlaceCellTip(const QRect& textArea, const QSize& textSize, HAlign h, VAlign v, const QRect& screen);

class CellTipPlugin : public QObject {
    Q_OBJECT
public:
    // Watches the view's cells; the plug-in belongs to the view.
    explicit CellTipPlugin(GridTableView* view, int delayMs = 500);
    ~CellTipPlugin() override;

    int delay() const { return delayMs_; }
    // The tip window while it is shown (null otherwise).
    QLabel* tipWindow() const;

    // Whether a tip is needed: the cell has a text and it is wider than the
    // cell's text area.
    virtual bool NeedShowTip(int row, int col);
    // The tip window's rectangle on the screen for the cell's text.
    virtual QRect CalcTipRect(int row, int col);
    // Shows the tip; true when handled.
    virtual bool OnShowTip(int row, int col);

    // The cell under the mouse after the delay (what the timer does).
    void ShowTipAt(int row, int col);
    void HideTip();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    GridTableView* view() const { return view_; }
    // The cell's text area in viewport coordinates and its font.
    QRect TextArea(int row, int col) const;
    QFont CellFont(int row, int col) const;

private:
    GridTableView* view_;
    int delayMs_;
    QTimer timer_;
    int row_ = 0, col_ = 0;
    QPointer<QLabel> tip_;
    QPointer<QWidget> viewport_;
};

} // namespace zan::grid
