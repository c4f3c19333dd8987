// The report assembly: layouts filled and appended with the page rule,
// stacking, dropped rows, covered blocks, footer pages, module list, price
// summary padding, description wrapping and the report's own cell types.
#include "reports/PrnGridView.h"
#include "../sections/ModelFixture.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/LayoutFile.h"
#include "platform/ui/Notifier.h"
#include "reports/ReportCells.h"
#include "reports/ReportDump.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ReportSheet.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

using namespace zan;

namespace {

// A report whose "/v" and "/d" codes read tables of the test.
class TestReport : public CPrnGridView {
public:
    explicit TestReport(ReportSettings s) : CPrnGridView(std::move(s)) {}
    // Both tables are keyed by the number in a code: "/v33" reads fields[33] and "/d7" reads
    // texts[7]. operator[] gives an empty string for a number the test has not set, so such a
    // field counts as empty instead of failing.
    std::map<int, QString> fields, texts;
    int refreshes = 0;
    void FillField(int position, const QString& text, QString& value) override {
        // position is where the code starts in text; + 2 steps over the slash and the letter, and
        // atoi stops at the first character that is not a digit.
        value = fields[std::atoi(text.mid(position + 2).toLatin1().constData())];
    }
    void GetFieldValue(int position, const QString& text, QString& value) override {
        value = texts[std::atoi(text.mid(position + 2).toLatin1().constData())];
    }
    // Counts the calls instead of preparing a chart, so a test can check how often a layout asks
    // for one.
    void Refresh(CGXFanGraphControl&) override { ++refreshes; }
};

// A grid of `rows` rows whose first cell names the row.
CCoreGrid& sheetOf(CCoreGrid& g, int rows, int cols = 3) {
    // A fresh GridParam replaces the old one, so a grid used twice in a test keeps no values,
    // styles or covered blocks from its first use.
    g.SetParam(std::make_unique<grid::GridParam>(rows, cols));
    for (int r = 1; r <= rows; ++r)
        g.SetValueRange(r, 1, QStringLiteral("r%1").arg(r));
    // Handing the grid back lets a test build it inside the AppendGrid call.
    return g;
}

// The view works on the address of offer_, so offer_ is declared before it: members go in reverse
// order and the offer outlives the view.
class PrnGridViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pictures_.isValid());
        ReportSettings s;
        s.reportFolder = zantest::source(QStringLiteral("tests/reports/data/rpt")) + QLatin1Char('/');
        s.pictureFolder = QStringLiteral("bmp"); // a fixed text in the dumps
        s.docFolder = QStringLiteral("docs");
        view_ = std::make_unique<TestReport>(s);
        // The view gets a pointer, not a copy. Tests change offer_ after SetUp and the next Add...
        // or Fill... call sees the new values.
        view_->SetOffer(&offer_);
        view_->OnInitialUpdate();
        // A cleared report still has one row. Appended rows therefore start at row 2, and the
        // tests take rowCount() as their base before they append.
        view_->ClearReport();
    }
    grid::GridParam& report() { return *view_->Report().GetParam(); }
    QByteArray dump() { return DumpReportGrid(report()).toUtf8(); }
    // A break is stored as the number of the first row of the new page, not the last row of the
    // old one.
    std::set<int> breaks() { return report().print().rowBreaks; }

    QTemporaryDir pictures_;
    COffer offer_;
    std::unique_ptr<TestReport> view_;
    ScopedRecordingNotifier notes_;
};

// The limit is 53 rows to a page: 30 + 23 = 53 still fits, 30 + 24 = 54 does not and the whole
// grid moves to a new page.
TEST_F(PrnGridViewTest, PageRuleMovesAGridThatWouldPassRow53) {
    struct Case {
        int before, rows;
        bool check, breaks;
    } cases[] = {
        {0, 53, true, false}, // a full page stays on an empty page
        {0, 54, true, true},  // more than a page always starts one, even on an empty page
        {30, 23, true, false},  {30, 24, true, true},
        {30, 24, false, false}, // without the check nothing moves
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1 + %2").arg(k.before).arg(k.rows).toStdString());
        view_->ClearReport();
        // The page rule counts with m_nRowsOnPage, not with the report's row count, which is
        // already 1 here. Starting from 0 makes the sums in the table exact.
        view_->m_nRowsOnPage = 0;
        CCoreGrid g;
        if (k.before) view_->AppendGrid(sheetOf(g, k.before), true);
        const int start = report().rowCount();
        view_->AppendGrid(sheetOf(g, k.rows), k.check);
        EXPECT_EQ(breaks().count(start + 1) == 1, k.breaks);
        // After a break the counter restarts with the moved grid: 30 + 24 leaves 24. Without the
        // check it runs on past the limit, to 54.
        EXPECT_EQ(view_->m_nRowsOnPage, k.breaks ? k.rows : k.before + k.rows);
        EXPECT_EQ(report().rowCount(), start + k.rows);
        EXPECT_EQ(report().value(start + 1, 1), QStringLiteral("r1"));
    }
}

TEST_F(PrnGridViewTest, AppendCopiesHeightsStylesAndCoveredBlocksShifted) {
    CCoreGrid g;
    sheetOf(g, 4, 5);
    grid::GridParam& p = *g.GetParam();
    p.SetRowHeight(2, 40);
    p.SetRowHeight(3, 33); // inside a block over every column: its height is kept too
    grid::CellStyle bold;
    bold.fontWeight = 700;
    p.SetStyle(1, 1, bold);
    p.SetCovered(1, 2, 1, 4);
    // Written after the block is set, so the covered cell really holds a text that the append has
    // to leave behind.
    p.SetValue(1, 3, QStringLiteral("hidden"));
    p.SetCovered(2, 1, 3, 5);
    p.SetValue(3, 2, QStringLiteral("hidden too"));
    // No control is set for this cell. The append must recognise the value by its rich text
    // opening and choose the cell type itself.
    p.SetValue(4, 2, QStringLiteral("{\\rtf1 rich}"));
    const int base = report().rowCount();
    view_->AppendGrid(g, true);
    grid::GridParam& r = report();
    EXPECT_EQ(r.rowHeight(base + 2), 40);
    EXPECT_EQ(r.rowHeight(base + 3), 33);
    EXPECT_EQ(r.style(base + 1, 1).fontWeight, 700);
    // The lookup is made from a cell inside the block, not its first one. It must return the whole
    // block, with rows 1 and 2 of the source now at base + 1 and base + 2.
    EXPECT_EQ(r.coveredAt(base + 1, 3), (grid::CoveredRange{base + 1, 2, base + 1, 4}));
    EXPECT_EQ(r.coveredAt(base + 3, 5), (grid::CoveredRange{base + 2, 1, base + 3, 5}));
    EXPECT_TRUE(r.value(base + 1, 3).isEmpty());
    EXPECT_TRUE(r.value(base + 3, 2).isEmpty());
    EXPECT_EQ(r.style(base + 4, 2).control, kCellRichText);
    EXPECT_EQ(r.style(base + 4, 2).interior, QColor(Qt::white));
    EXPECT_EQ(r.value(base + 4, 1), QStringLiteral("r4"));
}

TEST_F(PrnGridViewTest, SheetReportSharesTheAppend) {
    // The sections' plain report takes the same copy (hidden cells of a
    // block left out) with its own page rule.
    CStampaGriglia plain;
    CCoreGrid g;
    sheetOf(g, 3, 4);
    g.GetParam()->SetCovered(1, 1, 2, 4);
    g.GetParam()->SetValue(2, 2, QStringLiteral("hidden"));
    plain.AppendGriglia(g);
    // sheetOf gives g a new parameter, so the block of the first append is gone from the second.
    // These 51 rows do not go on the page with the first 3, hence the break at row 4.
    plain.AppendGriglia(sheetOf(g, 51));
    // 3 + 51 with nothing added: unlike the view's report, this one has no row of its own before
    // the first append.
    EXPECT_EQ(plain.griglia().GetRowCount(), 54);
    EXPECT_TRUE(plain.griglia().GetValueRowCol(2, 2).isEmpty());
    EXPECT_EQ(plain.griglia().GetParam()->print().rowBreaks, std::set<int>{4});
}

TEST_F(PrnGridViewTest, StackingClosesUpFilledCellsUntilTheEndMarker) {
    // Fields 12 and 14 are the gaps. The text of 13 has to close up under that of 11, while 15 and
    // 16 keep their places.
    view_->fields = {{11, "five"}, {12, ""}, {13, "seven"}, {14, ""}, {15, "nine"}, {16, "ten"}};
    ASSERT_TRUE(view_->LoadLayout(QStringLiteral("stack.ogl")));
    view_->FillLayoutFields(view_->Scratch());
    const CCoreGrid& g = view_->Scratch();
    EXPECT_EQ(g.GetValueRowCol(5, 2), QStringLiteral("five"));
    EXPECT_EQ(g.GetValueRowCol(6, 2), QStringLiteral("seven"));
    // The cell whose text moved up is left with a single space, not an empty string; the row
    // below, which had no text to give, stays empty.
    EXPECT_EQ(g.GetValueRowCol(7, 2), QStringLiteral(" "));
    EXPECT_EQ(g.GetValueRowCol(8, 2), QString());
    EXPECT_EQ(g.GetValueRowCol(9, 2), QStringLiteral("nine")); // the end marker stays
    EXPECT_EQ(g.GetValueRowCol(10, 2), QStringLiteral("ten")); // stacking has ended
    EXPECT_EQ(g.GetValueRowCol(6, 1), QStringLiteral("left")); // other columns untouched
    view_->AppendGrid(view_->Scratch(), true);
    EXPECT_TRUE(zantest::matchesGolden(dump(), QStringLiteral("tests/reports/golden/stacking.txt")));
}

TEST_F(PrnGridViewTest, DroppedRowsAndCoveredCellsGolden) {
    // drop.ogl: row 1 every marked field empty (dropped); row 2 an unmarked
    // field keeps it; row 3 a marked field with a value; row 4 a marked cell
    // without a field (dropped); row 5 the same field marked and unmarked.
    view_->fields = {{20, ""}, {21, ""}, {22, "kept"}, {23, "value"}};
    ASSERT_TRUE(view_->AppendLayout(QStringLiteral("drop.ogl")));
    // covered.ogl: cells inside a covered block are not filled or copied.
    view_->fields.insert({{30, "a"}, {31, "b"}, {32, "c"}, {33, "x"}, {34, "y"}, {35, "d"}});
    ASSERT_TRUE(view_->AppendLayout(QStringLiteral("covered.ogl")));
    EXPECT_TRUE(zantest::matchesGolden(dump(), QStringLiteral("tests/reports/golden/drop-covered.txt")));
    // The scratch grid still holds the last layout after the append. Field 33 has the value "x",
    // so a visit to this cell would have replaced its code.
    EXPECT_EQ(view_->Scratch().GetValueRowCol(2, 3), QStringLiteral("/v33")); // not visited
}

TEST_F(PrnGridViewTest, LayoutThatCannotBeOpenedIsSkipped) {
    // Two rows serve as a mark: a failed load must leave the scratch grid as it was, neither
    // cleared nor half filled.
    view_->Scratch().GetParam()->SetRowCount(2);
    EXPECT_FALSE(view_->LoadLayout(QStringLiteral("missing.ogl")));
    EXPECT_FALSE(view_->AppendLayout(QString()));
    EXPECT_EQ(view_->Scratch().GetRowCount(), 2);
    // Nothing was appended: this is the one row of a cleared report.
    EXPECT_EQ(report().rowCount(), 1);
}

TEST_F(PrnGridViewTest, PictureNamesOfEnergyProfileAndSummerCodes) {
    // Entry 0 serves "/bEnergia" and entry 1 "/bSummer". Class 0 with mode 2 gives "A+N.bmp";
    // class 5 with mode 3 gives "EHSum.bmp".
    offer_.Eurovent.Classe[0] = 0;
    offer_.Eurovent.Modo[0] = 2;
    offer_.Eurovent.Classe[1] = 5;
    offer_.Eurovent.Modo[1] = 3;
    offer_.Serie = 7;
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(4, 1));
    g.SetValueRange(1, 1, QStringLiteral("/bEnergia"));
    g.SetValueRange(2, 1, QStringLiteral("/bSummer"));
    g.SetValueRange(3, 1, QStringLiteral("/bProfilo"));
    // The blank after the code is dropped from the file name, but the "#N" ending stays part of
    // the cell's value.
    g.SetValueRange(4, 1, QStringLiteral("/b logo.bmp#N"));
    view_->FillLayoutFields(g);
    const QString folder = QStringLiteral("bmp/");
    EXPECT_EQ(g.GetValueRowCol(1, 1), folder + QStringLiteral("A+N.bmp"));
    EXPECT_EQ(g.GetValueRowCol(2, 1), folder + QStringLiteral("EHSum.bmp"));
    EXPECT_EQ(g.GetValueRowCol(3, 1), folder + QStringLiteral("PROFILO-%1%2TTR.bmp")
                                                   .arg(offer_.GetProfiloSerie())
                                                   .arg(offer_.GetSpessorePareti() / 2));
    EXPECT_EQ(g.GetValueRowCol(4, 1), folder + QStringLiteral("logo.bmp#N"));
    EXPECT_EQ(g.GetStyleRowCol(1, 1).control, kCellPicture);
    // A class never rated has no picture (no class "E" for it), in winter
    // as in summer.
    offer_.Eurovent.Classe[0] = offer_.Eurovent.Classe[1] = -1;
    // The first fill replaced the codes with file names, so they must be written again before a
    // second fill has anything to work on.
    g.SetValueRange(1, 1, QStringLiteral("/bEnergia"));
    g.SetValueRange(2, 1, QStringLiteral("/bSummer"));
    view_->FillLayoutFields(g);
    // The value must be quite empty. The folder alone would still look like a picture name.
    EXPECT_TRUE(g.GetValueRowCol(1, 1).isEmpty());
    EXPECT_TRUE(g.GetValueRowCol(2, 1).isEmpty());
}

TEST_F(PrnGridViewTest, PriceSummaryIsPaddedTo55Rows) {
    // Head 10 rows, two lines of 2, foot 26: 40 rows, 15 padded, then the last foot.
    offer_.RighePrezzo.resize(2);
    view_->fields = {{8, "head"}, {9, "line"}, {10, "last foot"}};
    // Puts the summary at the top of a page, so that the padding is counted from its first row.
    view_->AddPageBreak();
    const int start = report().rowCount();
    view_->AddPriceSummary();
    EXPECT_EQ(report().rowCount(), start + 40 + 15 + 3);
    // Rows start + 1 to start + 55 are the summary and its padding, so the 3 rows of the last foot
    // begin at start + 56.
    EXPECT_EQ(report().value(start + 56, 1), QStringLiteral("last foot"));
    // The index of the current price line is left on the last of the two lines, 1 counted from 0.
    EXPECT_EQ(offer_.IndiceRigaPrezzo, 1);
    EXPECT_TRUE(zantest::matchesGolden(dump(), QStringLiteral("tests/reports/golden/price-summary.txt")));

    // A summary that already fills its page gets no padding.
    offer_.RighePrezzo.resize(8); // 10 + 16 + 26 = 52
    view_->ClearReport();
    const int again = report().rowCount();
    view_->AddPriceSummary();
    // 10 + 8 * 2 + 26 = 52 rows, 3 more to reach 55, then the 3 rows of the last foot.
    EXPECT_EQ(report().rowCount(), again + 52 + 3 + 3);
    offer_.RighePrezzo.resize(9); // 10 + 18 breaks before the foot: 26 on the new page
    view_->ClearReport();
    view_->AddPriceSummary();
    // The leading row, then 10 + 9 * 2 = 28. The foot would make 54, over the limit of 53, so it
    // starts a new page; 26 + 29 = 55 there, and the last foot adds 3. Padding thus counts the
    // current page, not the whole summary.
    EXPECT_EQ(report().rowCount(), 1 + 28 + 26 + 29 + 3);
}

// With a limit of 8 characters, "aaaa bbbb" is 9 and breaks at the space, while "abcdefghijkl" has
// no space and is cut after 8. What follows a break at a space stays whole if it has no further
// space, even at 13 characters. The "\\n" in the cases is a backslash and an n, not a line feed,
// and empty pieces are dropped.
TEST_F(PrnGridViewTest, WrapDescriptionRowSplitsPiecesAndLongLines) {
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {QStringLiteral("short"), {QStringLiteral("short")}},
        {QStringLiteral("one\\ntwo\\n\\nthree"),
         {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")}},
        {QStringLiteral("aaaa bbbb cccc"),
         {QStringLiteral("aaaa"), QStringLiteral("bbbb"), QStringLiteral("cccc")}},
        {QStringLiteral("abcdefghijkl"), {QStringLiteral("abcdefgh"), QStringLiteral("ijkl")}},
        {QStringLiteral("abc defghijklmnop"), {QStringLiteral("abc"), QStringLiteral("defghijklmnop")}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text.toStdString());
        CCoreGrid g;
        g.SetParam(std::make_unique<grid::GridParam>(2, 3));
        g.GetParam()->SetCovered(1, 2, 1, 3);
        g.SetValueRange(1, 2, QStringLiteral("/d7"));
        g.SetValueRange(2, 1, QStringLiteral("after"));
        view_->texts[7] = k.text;
        // With false as last argument the lines go into new rows below row 1, which pushes "after"
        // down by as many rows as there are lines.
        view_->WrapDescriptionRow(g, 1, 18, 8, false);
        // Must stop the test on a mismatch, since the loop below reads one row for each expected
        // line.
        ASSERT_EQ(g.GetRowCount(), 2 + k.lines.size());
        for (int i = 0; i < k.lines.size(); ++i) {
            EXPECT_EQ(g.GetValueRowCol(2 + i, 2), k.lines[i]);
            EXPECT_EQ(g.GetRowHeight(2 + i), 18);
            // Each new row repeats the covered block of the source row, columns 2 to 3, so a line
            // has the same width to print in.
            EXPECT_EQ(g.GetCoveredCellsRowCol(2 + i, 3), (grid::CoveredRange{2 + i, 2, 2 + i, 3}));
        }
        EXPECT_EQ(g.GetValueRowCol(2 + int(k.lines.size()), 1), QStringLiteral("after"));
        view_->WrapDescriptionRow(g, 1, 18, 8, true);
        // With true the first line stands in row 1 itself instead of the row below it.
        EXPECT_EQ(g.GetValueRowCol(1, 2), k.lines[0]);
    }
}

TEST_F(PrnGridViewTest, ModuleWeightsAddUpToTheUnitWeight) {
    // Rounded 100 + 201 = 301 against a unit of 299: the last module takes -2.
    offer_.Moduli.resize(2);
    offer_.Moduli[0].PesoModulo = 100.4;
    offer_.Moduli[1].PesoModulo = 200.6;
    offer_.Moduli[0].LunghezzaInterna = 1000;
    offer_.Moduli[1].LunghezzaInterna = 800;
    offer_.Moduli[0].BaseModulo = offer_.Moduli[1].BaseModulo = 900;
    offer_.Moduli[0].AltezzaModulo = offer_.Moduli[1].AltezzaModulo = 700;
    offer_.PESO_UTA = 299.2;
    // An index beyond the two modules: the list walks through them by this shared field and must
    // put the old value back at the end.
    offer_.ModuloCorrente = 5;
    view_->AddModuleList();
    const grid::GridParam& r = report();
    const int last = r.rowCount();
    // Each module takes two rows, a bold one with its number and one with its figures. Counting
    // from the end, last and last - 2 hold the figures of modules 2 and 1. Here 201 - 2 = 199.
    EXPECT_EQ(r.value(last, 36).trimmed(), QStringLiteral("199"));
    EXPECT_EQ(r.value(last - 2, 36).trimmed(), QStringLiteral("100"));
    EXPECT_EQ(r.value(last - 1, 1).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(r.style(last - 1, 1).fontWeight, 700);
    // The printed length is the outer one: the inner 800 plus the profile on both sides.
    EXPECT_EQ(r.value(last, 4).trimmed(), QStringLiteral("%1").arg(800 + 2 * offer_.GetProfiloSerie()));
    EXPECT_EQ(offer_.ModuloCorrente, 5);
}

TEST_F(PrnGridViewTest, FooterWithoutItsEuroventPartEndsThere) {
    // A report folder of its own, because the test removes and adds layouts as it goes.
    // "repFootEurovent.ogl" is left out of the copy.
    QTemporaryDir rpt;
    for (const char* name : {"repFoot.ogl", "glossario.ogl", "EcoUVU.ogl", "ElencoModuliMacchina.ogl"})
        QFile::copy(zantest::source(QStringLiteral("tests/reports/data/rpt/%1").arg(QLatin1String(name))),
                    rpt.filePath(QLatin1String(name)));
    ReportSettings s;
    s.reportFolder = rpt.path() + QLatin1Char('/');
    TestReport view(s);
    view.SetOffer(&offer_);
    view.OnInitialUpdate();
    // One glossary entry, so that a footer which wrongly went on would show in the row count.
    offer_.VociGlossario.resize(1);
    view.texts[101] = QStringLiteral("footer");
    view.AddReportFooter();
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Unable to open report footer")});
    EXPECT_EQ(view.Report().GetRowCount(), 2); // the footer only: no glossary, Ecodesign or module list

    // Without the Ecodesign layout the footer goes on to the module list.
    notes_->clear();
    QFile::remove(rpt.filePath(QStringLiteral("EcoUVU.ogl")));
    // Without a name neither the footer nor its Eurovent part is tried. The one message below
    // comes from the missing Ecodesign layout, which uses the same text.
    view.SetReportFooterName(QString());
    view.AddReportFooter();
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Unable to open report footer")});
    // The 2 rows from before, one of the glossary and one of the module list.
    EXPECT_EQ(view.Report().GetRowCount(), 2 + 1 + 1);

    // The Eurovent part goes with the footer's name: a "repFoot.ogl" that
    // cannot be opened is skipped, its Eurovent part still printed.
    notes_->clear();
    view.ClearReport();
    QFile::copy(zantest::source(QStringLiteral("tests/reports/data/rpt/repFootEurovent.ogl")),
                rpt.filePath(QStringLiteral("repFootEurovent.ogl")));
    QFile::remove(rpt.filePath(QStringLiteral("repFoot.ogl")));
    // The capitals show that the name is compared without regard to case when the Eurovent part is
    // chosen.
    view.SetReportFooterName(QStringLiteral("REPFOOT.ogl"));
    view.fields[5] = QStringLiteral("Eurovent");
    view.AddReportFooter();
    // Row 2 is the first appended row, so the Eurovent part comes first and the missing footer
    // left no gap.
    EXPECT_EQ(view.Report().GetValueRowCol(2, 1), QStringLiteral("Eurovent"));
    // Without either file the footer ends at the missing Eurovent part.
    notes_->clear();
    view.ClearReport();
    QFile::remove(rpt.filePath(QStringLiteral("repFootEurovent.ogl")));
    view.AddReportFooter();
    // Two files are missing but one message is given: a footer layout that cannot be opened is
    // passed over in silence.
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Unable to open report footer")});
    EXPECT_EQ(view.Report().GetRowCount(), 1);
}

TEST_F(PrnGridViewTest, SmallReportGolden) {
    // Covers, a module head with a dropped row, the footer with the chart,
    // its Eurovent part, one glossary entry, the Ecodesign page, the module
    // list, the diagram and CAD pages.
    offer_.IDOfferRighe = 42;
    offer_.Eurovent.Classe[0] = 2;
    offer_.VociGlossario.resize(1);
    offer_.Moduli.resize(1);
    offer_.Moduli[0].PesoModulo = 250;
    offer_.PESO_UTA = 250;
    offer_.PuntiGrafico->push_back(pnt{20, 50, false, false, QStringLiteral("E")});
    offer_.StampaDiagramma = 1;
    offer_.StampaTavolaCad = 1;
    view_->fields = {{1, "Customer"}, {2, "Module 1"}, {3, ""},   {4, ""},
                     {5, "Eurovent"}, {6, "Gloss"},    {7, "ErP"}};
    view_->texts = {{100, "Cover text"}, {101, "Footer"}, {102, "Modules"}, {103, "Diagram"}};
    view_->StartReport(&offer_, nullptr);
    // The covers end with a fresh page, so the module head that follows starts with a count of 0.
    EXPECT_EQ(view_->m_nRowsOnPage, 0);
    view_->AddModuleHeader(&offer_, nullptr);
    view_->AddReportFooter();
    EXPECT_TRUE(notes_->texts().isEmpty());
    EXPECT_EQ(view_->m_diagramPageRows.size(), 1u);
    ASSERT_EQ(view_->m_dwgPageRows.size(), 1u);
    // The recorded number is the row before the CAD page, hence + 1 for its first row. The 42 in
    // the file name is IDOfferRighe.
    EXPECT_EQ(report().value(view_->m_dwgPageRows[0] + 1, 1), QStringLiteral("docs/DWG/TEMP/dwg42.tcw"));
    // The diagram page takes two rows: it starts two above the last break, which opens the CAD
    // page.
    EXPECT_EQ(view_->m_diagramPageRows[0] + 1, *breaks().rbegin() - 2);
    EXPECT_TRUE(zantest::matchesGolden(dump(), QStringLiteral("tests/reports/golden/small-report.txt")));
    // The unit drawing is recorded by the report under the cell's name.
    EXPECT_EQ(view_->UnitDrawings().count(QStringLiteral("disegno42.bmp")), 1u);
}

TEST_F(PrnGridViewTest, UnitDrawingIsRecordedInMemoryAndNothingIsDeleted) {
    // A "Disegno.emf" in the current folder is not the report's.
    QTemporaryDir cwd;
    // The current folder belongs to the whole process. It is put back at the end, before cwd
    // removes its directory, so that later tests do not run in a folder that is gone.
    const QString old = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd.path()));
    zantest::writeAll(QStringLiteral("Disegno.emf"), "keep");
    {
        // Lives in an inner block so that its destructor has run before the test looks for
        // "Disegno.emf".
        TestReport view(ReportSettings{});
        view.SetOffer(&offer_);
        CCoreGrid g;
        g.SetParam(std::make_unique<grid::GridParam>(2, 1));
        g.SetValueRange(1, 1, QStringLiteral("/w"));
        g.SetValueRange(2, 1, QStringLiteral("/w"));
        view.FillLayoutFields(g);
        EXPECT_EQ(g.GetStyleRowCol(1, 1).control, kCellUnitDrawing);
        // Two units of one offer never share a drawing.
        EXPECT_NE(g.GetValueRowCol(1, 1), g.GetValueRowCol(2, 1));
        EXPECT_EQ(view.UnitDrawings().size(), 2u);
        // A unit without sections draws nothing, and nothing fails.
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::white);
        CImageDC dc(&image);
        // The cell's value is the key of the recorded drawing, not the name of a file to read.
        view.DrawUnitDrawing(dc, QRect(0, 0, 50, 50), g.GetValueRowCol(1, 1));
        // The printing flag of the offer must not stay set once the drawing is done.
        EXPECT_FALSE(offer_.InStampa);
        EXPECT_TRUE(view.m_tempPictures.isEmpty());
    }
    EXPECT_TRUE(QFile::exists(QStringLiteral("Disegno.emf")));
    QDir::setCurrent(old);
}

TEST_F(PrnGridViewTest, RichTextValuesPrintTheirPlainText) {
    struct Case {
        const char* rtf;
        const char* plain;
    } cases[] = {
        {"plain text", "plain text"},
        {"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}\\f0\\fs16 Hello\\par "
         "World}",
         "Hello\nWorld"},
        {"{\\rtf1 {\\b bold} and \\'e8 \\u8364? euro\\tab x}", "bold and \xc3\xa8 \xe2\x82\xac euro\tx"},
        {"{\\rtf1 a\\\\b\\{c\\}{\\*\\generator Writer;}d}", "a\\b{c}d"},
        {"{\\rtf1\\uc2 \\u4660xy z}", "\xe1\x88\xb4 z"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RichTextPlain(QString::fromUtf8(k.rtf)), QString::fromUtf8(k.plain)) << k.rtf;
}

class CountingCad : public ICadPictureDrawer {
public:
    int calls = 0;
    void DrawCadPicture(CDC&, const QString&, const QRect&, int) override { ++calls; }
};

TEST_F(PrnGridViewTest, CadCellsDrawThroughTheInstalledDrawerOnly) {
    offer_.IDOfferRighe = 7;
    ReportSettings settings;
    settings.docFolder = pictures_.path();
    // Held by pointer so that the test can destroy the view early and then look at the file.
    auto view = std::make_unique<TestReport>(settings);
    view->SetOffer(&offer_);
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 1));
    g.SetValueRange(1, 1, QStringLiteral("/Z"));
    view->FillLayoutFields(g);
    const QString file = g.GetValueRowCol(1, 1);
    EXPECT_EQ(file, pictures_.path() + QStringLiteral("/DWG/TEMP/dwg7.tcw"));
    EXPECT_EQ(g.GetStyleRowCol(1, 1).control, kCellCad);
    // With no drawer installed the name falls back to the documents folder, and such a file is not
    // put on the list of the view's own temporary files.
    EXPECT_TRUE(view->m_tempCadFiles.isEmpty()) << "not a drawing of this program's";
    QImage image(20, 20, QImage::Format_RGB32);
    CImageDC dc(&image);
    CGXCadControl cad;
    CountingCad drawer;
    cad.Draw(dc, QRect(0, 0, 20, 20), 1, 1, {}, file); // no drawer installed
    // The installed drawer is a plain global pointer to a local object, so it must be taken out
    // again before the test returns.
    SetCadPictureDrawer(&drawer);
    cad.Draw(dc, QRect(0, 0, 20, 20), 1, 1, {}, file); // no file
    QDir().mkpath(QFileInfo(file).absolutePath());
    zantest::writeAll(file, "cad");
    cad.Draw(dc, QRect(0, 0, 1, 20), 1, 1, {}, file); // too small
    cad.Draw(dc, QRect(0, 0, 20, 20), 1, 1, {}, file);
    SetCadPictureDrawer(nullptr);
    // Of the four calls one gets through: the others lack a drawer, lack the file, or have a
    // rectangle one pixel wide.
    EXPECT_EQ(drawer.calls, 1);
    // The documents folder's DWG/TEMP may hold another running copy's
    // drawing: the view leaves it alone.
    view.reset();
    EXPECT_TRUE(QFile::exists(file));
}

// A drawer that keeps its temporary drawings in its own folder names the cell's file.
struct PrivateFolderCad : ICadPictureDrawer {
    void DrawCadPicture(CDC&, const QString&, const QRect&, int) override {}
    // Overrides the default name, which CountingCad leaves alone; the id passed in is the offer's
    // IDOfferRighe.
    QString FileTemporaneo(int idRiga) const override {
        return QStringLiteral("/private/dwg%1.tcw").arg(idRiga);
    }
};

TEST_F(PrnGridViewTest, CadCellsNameTheDrawersOwnTemporaryDrawing) {
    offer_.IDOfferRighe = 9;
    ReportSettings settings;
    settings.docFolder = pictures_.path();
    auto view = std::make_unique<TestReport>(settings);
    view->SetOffer(&offer_);
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 1));
    g.SetValueRange(1, 1, QStringLiteral("/Z"));
    PrivateFolderCad drawer;
    // Must be installed before the fill, because the file name is settled when the "/Z" code is
    // replaced, not when the cell is drawn.
    SetCadPictureDrawer(&drawer);
    view->FillLayoutFields(g);
    SetCadPictureDrawer(nullptr);
    EXPECT_EQ(g.GetValueRowCol(1, 1), QStringLiteral("/private/dwg9.tcw"));
    // A name that comes from the drawer is listed as temporary, unlike the one in the documents
    // folder in the test above.
    EXPECT_EQ(view->m_tempCadFiles, QStringList{QStringLiteral("/private/dwg9.tcw")});
}

TEST_F(PrnGridViewTest, FanChartCodesRefreshTheChart) {
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(1, 2));
    view_->LoadLayout(QStringLiteral("empty.ogl"));
    g.SetValueRange(1, 1, QStringLiteral("/K"));
    g.SetValueRange(1, 2, QStringLiteral("/Y"));
    view_->FillLayoutFields(g);
    // One refresh for each of the two codes, although both end in the same type of cell.
    EXPECT_EQ(view_->refreshes, 2);
    EXPECT_EQ(g.GetStyleRowCol(1, 1).control, kCellFanChart);
    EXPECT_EQ(g.GetStyleRowCol(1, 2).control, kCellFanChart);
}

} // namespace

namespace {

class ReportDemoUnit : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // theCartellaDisegni() returns a reference to a setting shared by the program. The old
        // folder is kept here and put back in TearDown, before the base fixture takes down its own
        // state.
        drawings_ = theCartellaDisegni();
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
    }
    void TearDown() override {
        theCartellaDisegni() = drawings_;
        ModelFixture::TearDown();
    }
    QString drawings_;
};

TEST_F(ReportDemoUnit, UnitDrawingCellShowsTheUnit) {
    COffer o;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
    ReportSettings s;
    s.reportFolder = zantest::source(QStringLiteral("tests/reports/data/rpt")) + QLatin1Char('/');
    s.pictureFolder = zantest::stage(QStringLiteral("bmp"));
    TestReport view(s);
    view.SetOffer(&o);
    view.OnInitialUpdate();
    CCoreGrid g;
    g.SetParam(std::make_unique<grid::GridParam>(3, 1));
    g.SetValueRange(1, 1, QStringLiteral("/w"));
    g.SetRowHeight(1, 200);
    // A rich-text value prints its text; a picture of the picture folder.
    g.SetValueRange(
        2, 1,
        QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Rich \\b text\\b0\\par second line}"));
    g.SetRowHeight(2, 40);
    g.SetValueRange(3, 1, QStringLiteral("/bbitmap128.bmp#N"));
    g.SetRowHeight(3, 60);
    view.FillLayoutFields(g);
    // Appended without the page check, so the three rows add no break of their own before page 0
    // is rendered.
    view.AppendGrid(g, false);
    grid::GridParam& report = *view.Report().GetParam();
    // Set on the report and not on g, since it is the report's grid that is printed.
    report.SetColWidth(1, 700);
    // Three rows were appended, so the one before the last is the rich text row.
    EXPECT_EQ(report.style(report.rowCount() - 1, 1).control, kCellRichText);
    grid::GridPrinter printer(report);
    // Pages must be laid out before one can be rendered by its number.
    printer.Paginate();
    const QImage page = printer.RenderPage(0);
    page.save(zantest::screenshotFolder() + QStringLiteral("/report-unit-drawing.png"));
    int inked = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) ++inked;
    // Counts pixels darker than mid grey. The test asks for a page with visible content, not for
    // an exact picture; the saved image is there to be looked at.
    EXPECT_GT(inked, 500);
    EXPECT_FALSE(o.InStampa);
}

} // namespace
