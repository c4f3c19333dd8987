#pragma once
// The program's visual themes (the theme selector's seven numbers), each a
// style with its palette, applied to the whole application at once. The bar
// colours the dialog bar and the panes take come from the theme in use.
//
// Also the program's shared small-image list: the 16-pixel icons the main
// window loads from its icon strip at creation, from which the property
// sheets take their tab icons.
#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>

namespace zan::options {

// Applies theme (an unknown number or -1: the default theme 5) to the
// application. Without an application object it only records the number.
void ApplyTheme(int theme);
// The theme applied last (5 before any).
int CurrentTheme();
// The bar face and bar text colours of the theme in use.
QColor BarFaceColour();
QColor BarTextColour();
// The name of the style a theme uses ("Fusion" or "Windows").
QString ThemeStyleName(int theme);

// Cuts a horizontal strip of square images (size pixels high, each size
// wide) into icons; pixels of the transparent colour become transparent. A
// strip that cannot be read gives no icons.
QList<QIcon> LoadImageStrip(const QString& path, int size, QColor transparent);

} // namespace zan::options

namespace zan {
// The shared small-image list (empty until the main window fills it).
extern QList<QIcon> theSharedImageList;
} // namespace zan
