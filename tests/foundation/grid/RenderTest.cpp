// A layout loads, is filled with values and pictures, paginates and prints to
// PNG and PDF headless. The files stay in the test folder's "render"
// subfolder for a look.
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/PictureCell.h"
#include "foundation/pictures/PictureImage.h"
#include "platform/grid/GridPrinter.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::grid;

namespace {

// Links the style of a cell to the control registered under the same number in fill().
constexpr int kPictureCell = 59144;

// Fills row 1 with a heading and rows 2 to 8 with labels in column 1 and values in column 21, then
// adds one row of pictures. The layout must already be loaded, since the cells are addressed by
// its rows and columns.
void fill(CCoreGrid& g) {
    GridParam& p = *g.GetParam();
    p.SetValue(1, 1, QStringLiteral("Heating coil"));
    const QStringList labels = {"Air flow",       "Face velocity", "Capacity",   "Air in / out",
                                "Water in / out", "Pressure drop", "Rows / fins"};
    const QStringList values = {"12 500 m³/h", "2.45 m/s", "86.4 kW",   "-5.0 / 22.0 °C",
                                "70 / 50 °C",  "118 Pa",   "2 / 2.1 mm"};
    // Both lists are read with the same index, so they must stay the same length.
    for (int i = 0; i < labels.size(); ++i) {
        p.SetValue(2 + i, 1, labels[i]);
        p.SetValue(2 + i, 21, values[i]);
    }
    // A row of pictures below the data.
    const int row = p.rowCount() + 1;
    // The position is one past the last row, so this appends.
    p.InsertRows(row, 1);
    p.SetRowHeight(row, 150);
    const QString folder = zantest::stage(QStringLiteral("disegni"));
    const char* names[] = {"calda.emf", "filtro-missing.emf", "Fredda.EMF", "serrVentInt.emf"};
    for (int i = 0; i < 4; ++i) {
        const int c = 1 + i * 10;
        // Each picture spans ten columns, so the four start at columns 1, 11, 21 and 31 and do not
        // overlap.
        p.SetCovered(row, c, row, c + 9);
        CellStyle s;
        s.control = kPictureCell;
        p.SetStyle(row, c, s);
        p.SetValue(row, c, QString::fromLatin1(names[i]) + (i == 3 ? QStringLiteral("#N") : QString()));
    }
    // The styles above hold only the number. This names the object that draws those cells, so it
    // has to be in place before anything is rendered.
    p.RegisterControl(kPictureCell, std::make_shared<CPictureCell>(folder));
    p.print().footer[{1, 3}] = PageCell{QStringLiteral("Page $p/$n"), {}};
}

// Returns -1 if the tool is not installed, which lets the caller tell that from a tool that ran
// and failed. Waits at most a minute.
int run(const QString& tool, const QStringList& args) {
    const QString exe = QStandardPaths::findExecutable(tool);
    if (exe.isEmpty()) return -1;
    QProcess p;
    p.start(exe, args);
    p.waitForFinished(60000);
    return p.exitCode();
}

} // namespace

TEST(GridRender, ALayoutWithPicturesPrintsToPngAndPdf) {
    CPictureImage::ClearCache();
    CCoreGrid g;
    QString error;
    ASSERT_TRUE(g.LoadLayout(ReportFolder(zantest::stage(QStringLiteral("rpt")), 1),
                             QStringLiteral("BRiscaldamento.ogl"), &error))
        << error.toStdString();
    fill(g);
    // Enough copies of the sheet for a second page.
    GridParam& p = *g.GetParam();
    // Taken before the loop, because rowCount() grows with each copy while the source stays rows 1
    // to sheet.
    const int sheet = p.rowCount();
    for (int copy = 0; copy < 5; ++copy) {
        const int at = p.rowCount() + 1;
        // All rows of the copy are made first, so a covered range that reaches down several rows
        // finds them there.
        p.InsertRows(at, sheet);
        for (int r = 1; r <= sheet; ++r) {
            p.SetRowHeight(at + r - 1, p.rowHeight(r));
            for (int c = 1; c <= p.colCount(); ++c)
                p.SetCell(at + r - 1, c, *p.cell(r, c));
            // SetCovered adds to the list being read, so the loop walks a copy of it. Ranges made
            // for earlier copies start below the sheet and never match r. With a copy starting at
            // row 41, a range over rows 3 to 5 becomes 43 to 45.
            for (const CoveredRange& b : std::vector<CoveredRange>(p.coveredRanges()))
                if (b.top == r) p.SetCovered(at + r - 1, b.left, at + r - 1 + (b.bottom - b.top), b.right);
        }
    }

    GridPrinter printer(p);
    const Pagination pages = printer.Paginate();
    ASSERT_GE(pages.pages.size(), 2u);

    const QString out = QDir::current().filePath(QStringLiteral("render"));
    ASSERT_TRUE(QDir().mkpath(out));
    // Pages count from 0 here, but from 1 in the files pdftoppm writes.
    const QImage png = printer.RenderPage(0, 96);
    ASSERT_FALSE(png.isNull());
    ASSERT_TRUE(png.save(out + QStringLiteral("/grid.png")));
    // The coil picture is drawn inside its cell, in the first picture column
    // below the sheet's rows: the red of its coil shows there.
    int red = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 30; x < 200; ++x) {
            // White paper fails the limits on green and blue, and black text the one on red.
            const QColor c = png.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++red;
        }
    EXPECT_GT(red, 50);

    const QString pdf = out + QStringLiteral("/grid.pdf");
    ASSERT_TRUE(printer.PrintPdf(pdf, &error)) << error.toStdString();
    ASSERT_TRUE(zantest::readAll(pdf).startsWith("%PDF"));
    const int rc =
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                         pdf, out + QStringLiteral("/page")});
    // The PNG and PDF checks have run by now, so a missing tool skips only the look at the PDF's
    // pages.
    if (rc < 0) GTEST_SKIP() << "pdftoppm is not installed";
    EXPECT_EQ(rc, 0);
    QImage page1(out + QStringLiteral("/page-1.png"));
    ASSERT_FALSE(page1.isNull());
    // The last page must exist under its number, so the PDF has at least as many pages as
    // Paginate() reported. pdftoppm pads the numbers from ten pages on, so the sheet copies must
    // stay below that for these names to fit.
    EXPECT_TRUE(QFile::exists(out + QStringLiteral("/page-%1.png").arg(pages.pages.size())));
}
