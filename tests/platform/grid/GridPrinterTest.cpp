/*
 * Checks how a grid is split into pages, drawn and shown in a table view. GridPrinter first works
 * out a Pagination from row heights, column widths, margins, forced breaks and hooks; RenderPage
 * and PrintPdf then draw those pages, and DrawCells is also tried alone on a small image. Layout
 * units are compared with image pixels one to one, so the expected numbers follow directly from
 * sizes and margins. The PDF text is read with an outside tool, and that part is skipped where the
 * tool gives nothing.
 */
#include "platform/grid/GridPrinter.h"
#include "platform/grid/views/GridTableView.h"

#include "tests/support/TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::grid;

namespace {

// Each row carries its own number as text in column 1, so a test can look for the last row by its
// number.
GridParam rows(int n, int height = 18, int cols = 3) {
    GridParam g(n, cols);
    g.SetDefaultRowHeight(height);
    for (int r = 1; r <= n; ++r)
        g.SetValue(r, 1, QString::number(r));
    return g;
}

// Text of a PDF through pdftotext, empty when the tool is missing.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Paginator, RowsFillPagesAndForcedBreaksStartNewOnes) {
    // A4 portrait is 1122 layout units high; margins 40 + 40 leave 1042: 57 rows of 18.
    GridParam g = rows(130);
    GridPrinter p(g);
    Pagination pg = p.Paginate();
    // 57 rows take 1026 units and a 58th would need 1044, so the pages hold rows 1..57, 58..114
    // and 115..130.
    ASSERT_EQ(pg.pages.size(), 3u);
    EXPECT_EQ(pg.pages[0].firstRow, 1);
    EXPECT_EQ(pg.pages[0].lastRow, 57);
    EXPECT_EQ(pg.pages[1].firstRow, 58);
    EXPECT_EQ(pg.pages[2].lastRow, 130);
    // One entry more than there are pages: the last is the row after the end, so the rows of a
    // page run up to the next entry less one.
    EXPECT_EQ(pg.pageFirstRows, (std::vector<int>{1, 58, 115, 131}));

    g.print().rowBreaks = {10, 11};
    // The printer was built before the breaks were set and works on the grid itself, so paginating
    // again is enough. Breaks at 10 and 11 leave row 10 alone on the second page.
    pg = p.Paginate();
    EXPECT_EQ(pg.pages[0].lastRow, 9);
    EXPECT_EQ(pg.pages[1].firstRow, 10);
    EXPECT_EQ(pg.pages[1].lastRow, 10);
    EXPECT_EQ(pg.pages[2].firstRow, 11);

    // A row taller than a page gets a page of its own; an empty grid has none.
    GridParam tall = rows(3);
    tall.SetRowHeight(2, 5000);
    GridPrinter pt(tall);
    EXPECT_EQ(pt.Paginate().pages.size(), 3u);
    GridParam none(0, 3);
    GridPrinter pn(none);
    EXPECT_TRUE(pn.Paginate().pages.empty());
}

TEST(Paginator, WideGridsGoAcrossAndHooksSetTheOrientation) {
    GridParam g = rows(10, 18, 30);
    g.SetDefaultColWidth(100); // 3000 wide: 7 columns of 100 per 763-unit portrait page
    PrintHooks hooks;
    // The hook counts pages from 1 while pages[] counts from 0. It sets the orientation through
    // the reference, and this must happen before the columns are shared out: 1092 units hold 10
    // columns of 100, 763 only 7.
    hooks.preparePage = [](GridParam&, int page, int, QPageLayout::Orientation& o) {
        if (page == 1) o = QPageLayout::Landscape;
    };
    GridPrinter p(g, {}, hooks);
    const Pagination pg = p.Paginate();
    ASSERT_FALSE(pg.pages.empty());
    EXPECT_EQ(pg.pages[0].orientation, QPageLayout::Landscape);
    EXPECT_EQ(pg.pages[0].lastCol, 10); // landscape: 1122 - 30 wide
    EXPECT_EQ(pg.pages.back().lastCol, 30);
    int covered = 0;
    for (const Page& page : pg.pages)
        covered += page.lastCol - page.firstCol + 1;
    // The 10 rows fit on one page in height, so the pages only differ in columns and their spans
    // must add up to 30; a column dropped or printed twice would change the sum.
    EXPECT_EQ(covered, 30);
}

TEST(Paginator, WhatThePagePreparationChangesHoldsForThePageDrawn) {
    // A landscape page of wide columns between portrait pages of narrow ones:
    // every page is drawn with the widths its preparation set, not with those
    // of the page prepared last.
    GridParam g = rows(12, 18, 1);
    CellStyle yellow;
    yellow.interior = QColor(Qt::yellow);
    g.SetStyleRange(1, 1, 12, 1, yellow);
    g.print().rowBreaks = {5, 9};
    PrintHooks hooks;
    // The width is set on the grid itself, so after paginating it holds the 150 of the last page.
    // Page index 1, which starts at row 5, needs 230 again when it is drawn.
    hooks.preparePage = [](GridParam& grid, int, int firstRow, QPageLayout::Orientation& o) {
        const bool wide = firstRow == 5;
        o = wide ? QPageLayout::Landscape : QPageLayout::Portrait;
        grid.SetDefaultColWidth(wide ? 230 : 150);
    };
    GridPrinter p(g, {}, hooks);
    ASSERT_EQ(p.Paginate().pages.size(), 3u);
    const int left = g.print().marginLeft, top = g.print().marginTop;
    for (int page : {0, 1, 2}) {
        const QImage img = p.RenderPage(page);
        ASSERT_FALSE(img.isNull());
        const int width = page == 1 ? 230 : 150;
        EXPECT_EQ(img.width() > img.height(), page == 1) << page;
        // The two probes sit 10 pixels inside and 10 pixels beyond the right edge of the column.
        // On the wide page they are at 220 and 240 from the margin; drawn with 150, the first
        // would be white.
        EXPECT_EQ(img.pixelColor(left + width - 10, top + 5), QColor(Qt::yellow)) << page;
        EXPECT_EQ(img.pixelColor(left + width + 10, top + 5), QColor(Qt::white)) << page;
    }
}

TEST(GridDrawing, CellsShowStylesBlocksAndControls) {
    GridParam g(3, 3);
    g.SetDefaultColWidth(40);
    g.SetDefaultRowHeight(20);
    CellStyle fill;
    fill.interior = QColor(Qt::yellow);
    fill.borders[Bottom] = Border{Qt::SolidLine, 2, QColor(Qt::red)};
    g.SetStyle(1, 1, fill);
    ASSERT_TRUE(g.SetCovered(1, 1, 1, 3));
    // Stands in for a real control: it notes where it was asked to draw and fills that area, so
    // both the call and its result on the image can be checked.
    struct Recorder : CellControl {
        std::vector<QRect> rects;
        void Draw(CDC& dc, const QRect& r, int, int, const CellStyle&, const QString&) override {
            rects.push_back(r);
            dc.FillSolidRect(r, Qt::darkGreen);
        }
    };
    auto rec = std::make_shared<Recorder>();
    g.RegisterControl(77, rec);
    CellStyle ctl;
    ctl.control = 77;
    g.SetStyle(2, 2, ctl);
    CellStyle unknown;
    unknown.control = 12345; // not registered: drawn as text
    g.SetStyle(3, 3, unknown);
    g.SetValue(3, 3, QStringLiteral("ok"));

    QImage img(120, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CImageDC dc(&img);
        // The arguments are first and last row, then first and last column. The result is the size
        // covered: 3 columns of 40 by 3 rows of 20.
        EXPECT_EQ(DrawCells(dc, g, 1, 3, 1, 3, QPoint(0, 0), false, false), QSize(120, 60));
    }
    EXPECT_EQ(img.pixelColor(100, 10), QColor(Qt::yellow)); // the block spans three columns
    EXPECT_EQ(img.pixelColor(100, 19), QColor(Qt::red));    // its bottom border
    // Exactly one call: the cell with the unregistered id 12345 must not reach this control. The
    // rectangle is that of row 2, column 2.
    ASSERT_EQ(rec->rects.size(), 1u);
    EXPECT_EQ(rec->rects[0], QRect(40, 20, 40, 20));
    EXPECT_EQ(img.pixelColor(60, 30), QColor(Qt::darkGreen));
    // Drawing a range that starts inside a block draws the block once from there.
    QImage part(80, 20, QImage::Format_RGB32);
    part.fill(Qt::white);
    {
        CImageDC dc(&part);
        DrawCells(dc, g, 1, 1, 2, 3, QPoint(0, 0), false, false);
    }
    // Columns 2 and 3 now start at x = 0, so x = 70 lies in column 3. It is yellow although the
    // block's own cell (1, 1) is outside the range drawn.
    EXPECT_EQ(part.pixelColor(70, 5), QColor(Qt::yellow));
}

TEST(GridPrinting, PdfPagesCarryTheCellsAndTheFooter) {
    // 80 rows of 18 units do not fit on one page of 57 rows, which gives the two pages the footer
    // texts count.
    GridParam g = rows(80);
    g.print().footer[{1, 3}] = PageCell{QStringLiteral("Page $p/$n"), {}};
    g.SetValue(1, 2, QStringLiteral("Zan grid"));
    QTemporaryDir dir;
    // The folder "out" does not exist yet, so printing has to create it.
    const QString path = dir.filePath(QStringLiteral("out/grid.pdf"));
    GridPrinter p(g);
    QString error;
    ASSERT_TRUE(p.PrintPdf(path, &error)) << error.toStdString();
    const QByteArray pdf = zantest::readAll(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    const QString text = pdfText(path);
    // The file and its signature were already checked; only the text checks need the tool.
    if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_TRUE(text.contains(QStringLiteral("Zan grid")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1/2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 2/2")));
    EXPECT_TRUE(text.contains(QStringLiteral("80")));
}

TEST(GridPrinting, AnUnwritablePdfIsAReportedFailure) {
    GridParam g = rows(2);
    GridPrinter p(g);
    QString error;
    // No folder can be created under /proc, so this fails for any user, root included.
    EXPECT_FALSE(p.PrintPdf(QStringLiteral("/proc/no-such/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(p.RenderPage(5).isNull()); // no such page
}

TEST(GridTableView, ShowsTheGridWithHeadersSpansAndSizes) {
    GridParam g(3, 2);
    g.SetValue(0, 1, QStringLiteral("Name"));
    g.SetValue(2, 2, QStringLiteral("v"));
    g.SetColWidth(2, 90);
    g.SetRowHeight(3, 33);
    g.SetCovered(1, 1, 1, 2);
    CellStyle ro;
    ro.readOnly = true;
    g.SetStyle(2, 1, ro);
    GridTableView view;
    // The view takes a pointer to the grid, and the edit further down must arrive in g. The model
    // counts rows and columns from 0 and the grid from 1, so index (1, 1) is cell (2, 2).
    view.setGrid(&g);
    auto* m = view.gridModel();
    EXPECT_EQ(m->rowCount(), 3);
    EXPECT_EQ(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Name"));
    // Column 2 has no text in row 0, so its heading falls back to the column letter.
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("B"));
    EXPECT_EQ(m->data(m->index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("v"));
    EXPECT_EQ(view.columnSpan(0, 0), 2);
    EXPECT_EQ(view.columnWidth(1), 90);
    EXPECT_EQ(view.rowHeight(2), 33);
    // Index (1, 0) is cell (2, 1), which has the read-only style.
    EXPECT_FALSE(m->flags(m->index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->setData(m->index(2, 0), QStringLiteral("new"), Qt::EditRole));
    EXPECT_EQ(g.value(3, 1), QStringLiteral("new"));
    std::vector<std::pair<int, int>> clicks;
    QObject::connect(&view, &GridTableView::gridDoubleClicked,
                     [&](int r, int c) { clicks.emplace_back(r, c); });
    // The view's standard signal carries a model index; gridDoubleClicked must pass it on in the
    // grid's own numbers, (2, 2).
    Q_EMIT view.doubleClicked(m->index(1, 1));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 2}}));
}
