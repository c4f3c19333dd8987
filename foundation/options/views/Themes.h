#pragma once
// The program's visual themes (the theme selector's seven numbers), each a
// style with its palette, applied to the whole application at once. The bar
// colours the dialog bar and the panes take come from the theme in use.
#include <QColor>

namespace zan::options {

// Applies theme (an unknown number or -1: the default theme 5) to the
// application. Without an application object it only records the number.
void ApplyTheme(int theme);
// The theme applied last (5 before any).
int CurrentTheme();
// The bar face and bar text colours of the theme in use.
QColor BarFaceColour();
QColor BarTextColour();

} // namespace zan::options
