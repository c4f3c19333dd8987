/*
 * Checks the grid core on three levels: loading and writing layout files, sorting the rows of a
 * parameter object, and a grid window that sorts on a header double-click. Small builders make the
 * data: layouts whose first cell and row count tell which file was read, and tables whose second
 * column records each row's starting place, so that a test can follow rows through a sort. In
 * those tables row 0 holds the header and data starts at row 1.
 */
#include "foundation/grid/CoreGrid.h"
#include "foundation/grid/GridSort.h"
#include "foundation/grid/views/GenGridWnd.h"
#include "platform/ui/Notifier.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;
using namespace zan::grid;

namespace {

QByteArray layout(int rows, const QString& title) {
    GridParam g(rows, 3);
    g.SetValue(1, 1, title);
    return SerializeLayout(g);
}

// The same name, 99.ogl, exists in both folders with different contents, while only1.ogl exists
// only in the upper one, which makes a wrong folder or a fallback visible.
class CoreGridFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("rpt/Jov")));
        ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("rpt/99.ogl")),
                                      layout(4, QStringLiteral("line 1"))));
        ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("rpt/Jov/99.ogl")),
                                      layout(5, QStringLiteral("line 2"))));
        ASSERT_TRUE(
            zantest::writeAll(dir.filePath(QStringLiteral("rpt/only1.ogl")), layout(2, QStringLiteral("x"))));
        ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("rpt/broken.ogl")), "{ not a layout"));
    }
    QString folder(int line) const { return ReportFolder(dir.filePath(QStringLiteral("rpt")), line); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CoreGridFiles, TheControlsSectionLoads99FromTheProductLinesFolder) {
    CCoreGrid g;
    // A new grid has no parameter object until a layout is loaded or one is set: a read gives an
    // empty text and a write is refused.
    EXPECT_FALSE(g.hasParam());
    EXPECT_TRUE(g.GetValueRowCol(1, 1).isEmpty());
    EXPECT_FALSE(g.SetValueRange(1, 1, QStringLiteral("x")));
    ASSERT_TRUE(g.LoadLayout(folder(1), QStringLiteral("%1.ogl").arg(99)));
    EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("line 1"));
    EXPECT_EQ(g.GetRowCount(), 4);
    // Loading again replaces the parameter object.
    ASSERT_TRUE(g.LoadLayout(folder(2), QStringLiteral("99.ogl")));
    EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("line 2"));
    EXPECT_EQ(g.GetRowCount(), 5);
    // Product line 2 never falls back on the report folder itself.
    QString error;
    EXPECT_FALSE(g.LoadLayout(folder(2), QStringLiteral("only1.ogl"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("line 2"));
}

TEST_F(CoreGridFiles, FailedLoadsLeaveTheGridUnchanged) {
    ScopedRecordingNotifier rec;
    CCoreGrid g;
    ASSERT_TRUE(g.LoadLayout(folder(1), QStringLiteral("ONLY1.OGL"))); // names without case
    for (const QString& name :
         {QString(), QStringLiteral("  "), QStringLiteral("missing.ogl"), QStringLiteral("broken.ogl")}) {
        QString error;
        EXPECT_FALSE(g.LoadLayout(folder(1), name, &error)) << name.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("x"));
    }
    EXPECT_TRUE(rec->messages().empty()); // nothing is shown
    // Written back out, the grid reads in the same.
    const QString out = dir.filePath(QStringLiteral("dump.ogl"));
    ASSERT_TRUE(g.WriteLayout(out));
    CCoreGrid h;
    ASSERT_TRUE(h.LoadLayoutFile(out));
    EXPECT_TRUE(h.GetParam()->sameContent(*g.GetParam()));
    CCoreGrid empty;
    EXPECT_FALSE(empty.WriteLayout(out));
}

// --- Sorting -------------------------------------------------------------------

namespace {

GridParam sortable(const QStringList& values) {
    GridParam g(int(values.size()), 2);
    g.SetValue(0, 1, QStringLiteral("Header"));
    for (int i = 0; i < values.size(); ++i) {
        g.SetValue(i + 1, 1, values[i]);
        g.SetValue(i + 1, 2, QStringLiteral("row%1").arg(i + 1));
    }
    return g;
}

QStringList column(const GridParam& g, int col) {
    QStringList out;
    for (int r = 1; r <= g.rowCount(); ++r)
        out << g.value(r, col);
    return out;
}

} // namespace

TEST(GridSort, NumbersCompareAsNumbersAndTextsWithoutCase) {
    GridParam g = sortable({"10", "9", "abc", "", "2.5", "-1", "Abd", "1e3", "ABC", "100"});
    ASSERT_TRUE(SortGridRows(g, 1));
    // The empty text comes first, then numbers by value, with 1e3 read as 1000 after 100, then
    // texts. abc from row 3 and ABC from row 9 are equal keys, so only a stable sort guarantees
    // this order.
    EXPECT_EQ(column(g, 1), (QStringList{"", "-1", "2.5", "9", "10", "100", "1e3", "abc", "ABC", "Abd"}));
    // Equal keys keep their order; the header row stays.
    EXPECT_EQ(g.value(8, 2), QStringLiteral("row3"));
    EXPECT_EQ(g.value(9, 2), QStringLiteral("row9"));
    EXPECT_EQ(g.value(0, 1), QStringLiteral("Header"));
    EXPECT_LT(CompareSortValues(QStringLiteral("9"), QStringLiteral("10")), 0);
    EXPECT_EQ(CompareSortValues(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(CompareSortValues(QStringLiteral("999"), QStringLiteral("a")), 0);
}

TEST(GridSort, NumbersInTheUsersLocaleAreNotReadAsGroupedNumbers) {
    // Takes a copy of the current default, which is process-wide and would otherwise leak into
    // other tests.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    GridParam g = sortable({"10", "1,500", "2,25", "3.5"});
    // The result is kept and asserted only after the locale is restored, because a failing ASSERT
    // returns at once.
    const bool ok = SortGridRows(g, 1);
    QLocale::setDefault(saved);
    ASSERT_TRUE(ok);
    // With a comma as the decimal sign these are 1.5, 2.25, 3.5 and 10. Read as grouped numbers,
    // 1,500 would be 1500 and 3.5 would be 35, and both would land after 10.
    EXPECT_EQ(column(g, 1), (QStringList{"1,500", "2,25", "3.5", "10"}));
}

TEST(GridSort, StylesMoveWithTheirValues) {
    GridParam g = sortable({"b", "a"});
    CellStyle red;
    red.interior = QColor(Qt::red);
    g.SetStyle(1, 2, red); // "row1" of value "b"
    ASSERT_TRUE(SortGridRows(g, 1));
    EXPECT_EQ(g.value(2, 2), QStringLiteral("row1"));
    EXPECT_EQ(g.style(2, 2).interior, QColor(Qt::red));
    EXPECT_FALSE(g.style(1, 2).interior.has_value());
}

TEST(GridSort, EdgeCases) {
    GridParam none(0, 2);
    // No rows to sort counts as success; columns 0 and 3, outside the two data columns, are
    // refused below and leave the order alone.
    EXPECT_TRUE(SortGridRows(none, 1));
    GridParam g = sortable({"b", "a"});
    EXPECT_FALSE(SortGridRows(g, 0));
    EXPECT_FALSE(SortGridRows(g, 3));
    EXPECT_EQ(column(g, 1), (QStringList{"b", "a"}));
}

TEST(GenGridWnd, HeaderDoubleClicksSortButNotTheCorner) {
    CGenGridWnd wnd;
    wnd.SetParam(std::make_unique<GridParam>(sortable({"3", "20", "1"})));
    wnd.OnInitialUpdate();
    EXPECT_EQ(wnd.param().standardStyle().hAlign, HAlign::Center);
    EXPECT_EQ(wnd.param().standardStyle().fontFace, QStringLiteral("Arial"));
    EXPECT_TRUE(wnd.OnLButtonDblClkRowCol(0, 0));
    EXPECT_TRUE(wnd.OnLButtonDblClkRowCol(2, 1)); // a data cell: handled, no sort
    EXPECT_EQ(column(wnd.param(), 1), (QStringList{"3", "20", "1"}));
    // Goes through the signal, not the handler, so it also checks that the window is connected to
    // it.
    Q_EMIT wnd.gridDoubleClicked(0, 1);
    EXPECT_EQ(column(wnd.param(), 1), (QStringList{"1", "3", "20"}));
    // The model counts from 0 and the grid from 1: index (2, 0) is grid row 3, column 1.
    EXPECT_EQ(wnd.gridModel()->data(wnd.gridModel()->index(2, 0), Qt::DisplayRole).toString(),
              QStringLiteral("20"));
    EXPECT_TRUE(wnd.FindText(QStringLiteral("ROW2")));
    // The row tagged row2 held 20, the largest value, so the sort has moved it to row 3; the
    // search ignores case.
    EXPECT_EQ(wnd.currentRow(), 3);
    EXPECT_EQ(wnd.currentCol(), 2);
    EXPECT_FALSE(wnd.FindText(QStringLiteral("nowhere")));
}
