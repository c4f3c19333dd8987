#pragma once
// The system colours the controls were designed with, taken from the
// application palette: a change of the application palette is the system
// colour change.
#include <QColor>

namespace zan::controls {

enum SysColor {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
};

QColor GetSysColor(SysColor which);

} // namespace zan::controls
