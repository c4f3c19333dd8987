#pragma once
// Where the status-bar progress bar sits in its pane, without widgets.
#include <QRect>

namespace zan::controls {

// The bar's area in a pane: right of the text (its width, four blank widths
// and 16 pixels) when there is one, the given share in percent of the width
// left, a tenth of the height off at the top and at the bottom.
QRect ProgressBarArea(const QRect& pane, bool hasText, int textWidth, int blankWidth, int sizePercent);

} // namespace zan::controls
