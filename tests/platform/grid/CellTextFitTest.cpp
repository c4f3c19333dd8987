// A cell's text is drawn within its cell: as it stands when it fits, wrapped
// at blanks when the cell is tall enough, else smaller; never beyond the cell
// and never cut off while a size that shows it whole is left.
#include "platform/grid/GridPrinter.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::grid;

namespace {

CellStyle arial(double size, int weight = 400) {
    CellStyle s;
    s.fontFace = QStringLiteral("Arial");
    s.fontSize = size;
    s.fontWeight = weight;
    return s;
}

const QString kNota = QStringLiteral(
    "Prezzi IVA esclusa. Unità consegnate in moduli di trasporto, montaggio in cantiere escluso.");

// The dark pixels of an image within a rectangle, and outside it.
struct Ink {
    int inside = 0, outside = 0;
};
Ink ink(const QImage& img, const QRect& r) {
    Ink k;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 160) ++(r.contains(x, y) ? k.inside : k.outside);
    return k;
}

} // namespace

TEST(CellTextFit, ATextFitsItsCellAsItStandsWrappedOrSmaller) {
    struct Case {
        const char* what;
        QString text;
        QSize cell;
        CellStyle style;
        bool wrap;
        bool smaller;
    } cases[] = {
        {"a label with room", QStringLiteral("Lunghezza"), {170, 18}, arial(8), false, false},
        {"two lines asked for", QStringLiteral("Lunghezza\nDimensioni"), {170, 36}, arial(8), false, false},
        {"a long note in a tall cell", kNota, {300, 40}, arial(8, 700), true, false},
        {"a long note on one line", kNota, {300, 18}, arial(8, 700), false, true},
        {"a value in a narrow cell",
         QStringLiteral("Imballo con film estensibile su pallet"),
         {119, 18},
         arial(8, 700),
         false,
         true},
    };
    for (const Case& c : cases) {
        const TextFit fit = FitCellText(c.text, QRect(QPoint(10, 10), c.cell), c.style);
        EXPECT_TRUE(fit.fits) << c.what;
        EXPECT_EQ(fit.wrap, c.wrap) << c.what;
        EXPECT_EQ(fit.scale < 1.0, c.smaller) << c.what << " " << fit.scale;
        EXPECT_GE(fit.scale, kMinScalaTesto) << c.what;
        EXPECT_DOUBLE_EQ(fit.font.pointSizeF(), *c.style.fontSize * fit.scale) << c.what;
    }
    // A text that fits in no way: the smallest size, wrapped, and not whole.
    const TextFit none = FitCellText(kNota + kNota + kNota, QRect(0, 0, 60, 18), arial(8));
    EXPECT_FALSE(none.fits);
    EXPECT_TRUE(none.wrap);
    EXPECT_DOUBLE_EQ(none.scale, kMinScalaTesto);
    EXPECT_TRUE(FitCellText(QString(), QRect(0, 0, 10, 10), arial(8)).fits);
}

// A text wider than its cell is drawn whole inside it: as many dark pixels as
// the same text drawn freely in the size the fit chose, and none outside.
TEST(CellTextFit, ALongTextIsDrawnWholeAndOnlyInsideItsCell) {
    for (const QSize size : {QSize(300, 18), QSize(300, 40), QSize(119, 18)}) {
        GridParam g(3, 3);
        g.SetDefaultColWidth(10);
        g.SetDefaultRowHeight(18);
        g.SetColWidth(2, size.width());
        g.SetRowHeight(2, size.height());
        g.SetValue(2, 2, kNota.left(size.width() > 200 ? kNota.size() : 38));
        g.SetStyle(2, 2, arial(8, 700));
        QImage img(400, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            CImageDC dc(&img);
            DrawCells(dc, g, 1, 3, 1, 3, QPoint(0, 0), false, false);
        }
        const QRect cell(10, 18, size.width(), size.height());
        const Ink drawn = ink(img, cell);
        EXPECT_EQ(drawn.outside, 0) << size.width() << "x" << size.height();

        // The same text, unclipped, in the fitted font and layout.
        const TextFit fit = FitCellText(g.value(2, 2), cell, arial(8, 700));
        ASSERT_TRUE(fit.fits);
        QImage free(2000, 200, QImage::Format_RGB32);
        free.fill(Qt::white);
        {
            CImageDC dc(&free);
            dc.SelectFont(fit.font);
            dc.DrawText(g.value(2, 2), QRect(10, 10, fit.wrap ? cell.width() - 4 : 1900, 180),
                        DT_LEFT | DT_TOP | DT_NOCLIP | (fit.wrap ? DT_WORDBREAK : 0u));
        }
        const Ink whole = ink(free, free.rect());
        EXPECT_GT(drawn.inside, whole.inside * 95 / 100) << size.width() << "x" << size.height();
    }
}
