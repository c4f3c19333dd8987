#include "foundation/controls/ProgressLayout.h"

namespace zan::controls {

QRect ProgressBarArea(const QRect& pane, bool hasText, int textWidth, int blankWidth, int sizePercent) {
    // Edges as in a Windows rectangle: right and bottom are exclusive.
    int left = pane.left();
    int top = pane.top();
    int right = pane.left() + pane.width();
    int bottom = pane.top() + pane.height();
    if (hasText) left += textWidth + 4 * blankWidth + 16;
    right -= (100 - sizePercent) * (right - left) / 100;
    if (right < left) right = left;
    const int dy = (bottom - top) / 10;
    top += dy;
    bottom -= dy;
    return QRect(left, top, right - left, bottom - top);
}

} // namespace zan::controls
