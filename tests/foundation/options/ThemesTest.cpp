// The seven themes as styles with their palettes, and the image strips.
#include "foundation/options/views/Themes.h"
#include "foundation/options/OptionsSettings.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QStyle>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zan::options {
namespace {

TEST(Themes, EachThemeHasItsOwnPaletteAndUnknownNumbersFallBackTo5) {
    // Collects the bar colour of each theme. A set drops duplicates, so two themes with the same
    // colour would leave fewer than seven entries.
    QSet<QRgb> faces;
    for (const ThemeInfo& t : Themes()) {
        // Changes the style and palette of the whole application, so the colours below have to be
        // read after this call and before the next round.
        ApplyTheme(t.number);
        EXPECT_EQ(CurrentTheme(), t.number);
        EXPECT_EQ(QApplication::palette().color(QPalette::Button), BarFaceColour()) << t.name;
        EXPECT_EQ(QApplication::palette().color(QPalette::ButtonText), BarTextColour()) << t.name;
        EXPECT_EQ(QApplication::style()->name().toLower(), ThemeStyleName(t.number).toLower()) << t.name;
        // Texts stand out from their bars.
        EXPECT_GT(std::abs(BarFaceColour().lightness() - BarTextColour().lightness()), 100) << t.name;
        faces.insert(BarFaceColour().rgb());
    }
    EXPECT_EQ(faces.size(), 7);
    for (int unknown : {-1, 0, 8, 99}) {
        ApplyTheme(unknown);
        EXPECT_EQ(CurrentTheme(), kDefaultTheme) << unknown;
    }
    // The window colour is kept as a copy, since the next ApplyTheme replaces the palette it came
    // from.
    ApplyTheme(6);
    const QColor dark = QApplication::palette().color(QPalette::Window);
    ApplyTheme(5);
    EXPECT_NE(QApplication::palette().color(QPalette::Window), dark);
}

TEST(Themes, AStripIsCutIntoIconsWithItsKeyColourTransparent) {
    QTemporaryDir dir;
    // 48 pixels cut at a width of 16 give three icons.
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(QColor(0xC0, 0xC0, 0xC0));
    // Draws a red row at height 8 across the second cell, x from 16 to 31; the other two cells
    // stay plain key colour.
    for (int x = 16; x < 32; ++x)
        strip.setPixel(x, 8, qRgb(255, 0, 0));
    const QString file = dir.filePath(QStringLiteral("strip.bmp"));
    ASSERT_TRUE(strip.save(file, "BMP"));
    const QList<QIcon> icons = LoadImageStrip(file, 16, QColor(0xC0, 0xC0, 0xC0));
    ASSERT_EQ(icons.size(), 3);
    const QImage second = icons.at(1).pixmap(16, 16).toImage();
    // The corner held the key colour and must be transparent. Pixel 3,8 of the second icon is 19,8
    // in the strip, on the red row, and must keep its colour.
    EXPECT_EQ(qAlpha(second.pixel(0, 0)), 0);
    EXPECT_EQ(second.pixelColor(3, 8), QColor(255, 0, 0));
    // Scaled for a larger screen; a missing file gives none.
    EXPECT_EQ(LoadImageStrip(file, 24, Qt::magenta).at(0).availableSizes().value(0), QSize(24, 24));
    EXPECT_TRUE(LoadImageStrip(dir.filePath(QStringLiteral("none.bmp")), 16, Qt::magenta).isEmpty());
}

} // namespace
} // namespace zan::options
