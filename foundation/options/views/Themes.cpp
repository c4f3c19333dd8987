/*
 * Keeps one theme number, g_theme, and turns it into a Qt style and palette for the whole
 * application. ApplyTheme() checks the number, records it, then sets the style and the palette
 * built from its row in kColours. The bar colours are looked up through the same number at each
 * call, so they follow it. LoadImageStrip() stands apart and touches no theme state.
 */
#include "foundation/options/views/Themes.h"

#include "foundation/options/OptionsSettings.h"

#include <QApplication>
#include <QBitmap>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>

namespace zan {
QList<QIcon> theSharedImageList;
}

namespace zan::options {

namespace {
int g_theme = kDefaultTheme;

// The colours carry no alpha byte; QColor(QRgb) ignores alpha and makes them opaque.
struct ThemeColours {
    int number;
    QRgb window, base, text, button, buttonText, highlight, highlightedText, mid;
};

// Window, base, text, button face, button text, highlight, highlighted text
// and the mid tone of each theme.
constexpr ThemeColours kColours[] = {
    {1, 0xDCE6F4, 0xFFFFFF, 0x15283E, 0xC4D6EE, 0x15283E, 0x3C78C3, 0xFFFFFF, 0x8DAAD2}, // Blue
    {2, 0x4A4A4A, 0xF4F4F4, 0x101010, 0x3B3B3B, 0xF0F0F0, 0xE8A317, 0x101010, 0x6E6E6E}, // Black
    {3, 0xE4E7EC, 0xFFFFFF, 0x202428, 0xD2D7DE, 0x202428, 0x6A8AB2, 0xFFFFFF, 0xA6AEB8}, // Silver
    {4, 0xD6EEF0, 0xFFFFFF, 0x0E3338, 0xB7E0E4, 0x0E3338, 0x1E8C96, 0xFFFFFF, 0x7FBDC3}, // Aqua
    {5, 0xF3F3F3, 0xFFFFFF, 0x1E1E1E, 0xE6E6E6, 0x1E1E1E, 0x2F6FB7, 0xFFFFFF, 0xB4B4B4}, // Light
    {6, 0x2D2D30, 0x1E1E1E, 0xF1F1F1, 0x3F3F46, 0xF1F1F1, 0x007ACC, 0xFFFFFF, 0x555558}, // Dark
    {7, 0xD4D0C8, 0xFFFFFF, 0x000000, 0xD4D0C8, 0x000000, 0x0A246A, 0xFFFFFF, 0x808080}, // Classic
};

const ThemeColours& colours(int theme) {
    for (const auto& c : kColours)
        if (c.number == theme) return c;
    // Relies on the rows standing in number order from 1: default theme 5 is found at index 4.
    return kColours[kDefaultTheme - 1];
}

QPalette paletteOf(const ThemeColours& c) {
    QPalette p;
    const QColor window(c.window), button(c.button), text(c.text);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, QColor(c.base));
    p.setColor(QPalette::AlternateBase, QColor(c.window).lighter(104));
    // Lasts only for theme 6, whose base 1E1E1E has lightness 30; the other bases lie above 128,
    // so the check below replaces this colour.
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, QColor(c.buttonText));
    p.setColor(QPalette::Highlight, QColor(c.highlight));
    p.setColor(QPalette::HighlightedText, QColor(c.highlightedText));
    p.setColor(QPalette::Mid, QColor(c.mid));
    // The bevel tones are derived from the button face, so a new row needs no values for them.
    // darker(160) divides the brightness by 1.6: 212 in theme 7 becomes about 132.
    p.setColor(QPalette::Light, button.lighter(130));
    p.setColor(QPalette::Midlight, button.lighter(112));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, button.darker(300));
    p.setColor(QPalette::ToolTipBase, QColor(0xFFFFFF));
    p.setColor(QPalette::ToolTipText, QColor(0x3D, 0x53, 0x50));
    p.setColor(QPalette::PlaceholderText, QColor(c.mid));
    // Texts of a base that is light stay dark (Black has dark bars over light
    // views).
    if (QColor(c.base).lightness() > 128) p.setColor(QPalette::Text, QColor(0x10, 0x10, 0x10));
    // Must follow the calls above: setColor() without a group sets every group and would overwrite
    // the disabled colours.
    const QColor disabled = QColor(c.mid);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

// Asks Themes(), not kColours. A number listed there without a colour row would be kept as the
// current theme but painted in the default's colours.
bool known(int theme) {
    for (const auto& t : Themes())
        if (t.number == theme) return true;
    return false;
}
} // namespace

QString ThemeStyleName(int theme) {
    return known(theme) && theme == 7 && QStyleFactory::keys().contains(QStringLiteral("Windows"))
               ? QStringLiteral("Windows")
               : QStringLiteral("Fusion");
}

void ApplyTheme(int theme) {
    g_theme = known(theme) ? theme : kDefaultTheme;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app) return;
    const QString styleName = ThemeStyleName(g_theme);
    // An equal style is left in place; the comparison ignores case because a style's name may be
    // spelled differently from its factory key. If creation fails, the old style stays and the
    // palette is still applied.
    if (QApplication::style()->name().compare(styleName, Qt::CaseInsensitive) != 0)
        if (QStyle* style = QStyleFactory::create(styleName)) QApplication::setStyle(style);
    // Set after the style, so the theme's colours stand whichever style was installed.
    QApplication::setPalette(paletteOf(colours(g_theme)));
}

int CurrentTheme() {
    return g_theme;
}
QColor BarFaceColour() {
    return QColor(colours(g_theme).button);
}
QColor BarTextColour() {
    return QColor(colours(g_theme).buttonText);
}

QList<QIcon> LoadImageStrip(const QString& path, int size, QColor transparent) {
    QList<QIcon> icons;
    QImage strip(path);
    if (strip.isNull() || size <= 0) return icons;
    // Gives 32 bits per pixel, which the QRgb access to the scan lines below depends on.
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFF;
    // The key colour is cleared before any scaling; smooth scaling would otherwise blend it into
    // the icon edges.
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
    }
    // Cells are as wide as the strip is high, whatever size says. A 70x16 strip gives four icons
    // and drops the last 6 pixels; a strip 32 high is cut in 32-pixel cells, then scaled to size.
    const int source = strip.height();
    for (int x = 0; x + source <= strip.width(); x += source) {
        QImage one = strip.copy(x, 0, source, source);
        if (source != size) one = one.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        icons << QIcon(QPixmap::fromImage(one));
    }
    return icons;
}

} // namespace zan::options
