#pragma once
// The system colours the controls were designed with, taken from the
// application palette: a change of the application palette is the system
// colour change.
#include <QColor>
#include <QPalette>

class QEvent;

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

// Tells a system colour change apart from other palette changes. A child
// widget with a palette of its own gets no application palette event, only
// a palette change, and so does a widget whose parent changed its palette;
// only a change of the application palette since the last one seen counts.
class SysColorWatch {
public:
    SysColorWatch();
    // True once for each new application palette, on an application palette
    // or palette change event.
    bool Changed(const QEvent* event);

private:
    QPalette m_seen;
};

} // namespace zan::controls
