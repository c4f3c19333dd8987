#include "foundation/options/views/Themes.h"

#include "foundation/options/OptionsSettings.h"

#include <QApplication>
#include <QPalette>

namespace zan::options {

namespace {
int g_theme = kDefaultTheme;
}

void ApplyTheme(int theme) {
    bool known = false;
    for (const auto& t : Themes())
        known = known || t.number == theme;
    g_theme = known ? theme : kDefaultTheme;
}

int CurrentTheme() {
    return g_theme;
}
QColor BarFaceColour() {
    return QApplication::palette().color(QPalette::Button);
}
QColor BarTextColour() {
    return QApplication::palette().color(QPalette::ButtonText);
}

} // namespace zan::options
