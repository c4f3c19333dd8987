/*
 * Checks a grid whose cells are numbered from 1, with row 0 and column 0 addressable as well, and
 * the JSON form it is saved in. The first tests build a GridParam directly and look at bounds,
 * style layering and how blocks, page breaks and row heights move when rows come and go. The later
 * ones send grids through SerializeLayout and ParseLayout, or SaveLayoutFile and LoadLayoutFile,
 * and expect either an equal grid or no grid and a reason. No grid is shared between tests, and
 * those that write files do so in a temporary folder.
 */
#include "platform/grid/GridModel.h"
#include "platform/grid/LayoutFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan::grid;

// Rows run from 0 to the row count and columns from 0 to the column count, both ends included: in
// a 3 by 4 grid (3, 4) is the last cell and (0, 0) the corner of the headings. Beyond that,
// setters return false and getters give an empty value, a null cell or no block, so callers can
// probe an address without checking it first.
TEST(GridModel, AddressesOutsideTheGridGiveEmptyResults) {
    GridParam g(3, 4);
    EXPECT_TRUE(g.SetValue(3, 4, QStringLiteral("x")));
    EXPECT_EQ(g.value(3, 4), QStringLiteral("x"));
    EXPECT_TRUE(g.SetValue(0, 0, QStringLiteral("corner")));
    const std::pair<int, int> outside[] = {{4, 1}, {1, 5}, {-1, 1}, {1, -1}, {1000000, 1000000}};
    for (auto [r, c] : outside) {
        EXPECT_FALSE(g.SetValue(r, c, QStringLiteral("y")));
        EXPECT_TRUE(g.value(r, c).isEmpty());
        EXPECT_EQ(g.cell(r, c), nullptr);
        EXPECT_FALSE(g.SetStyle(r, c, CellStyle{}));
        // The height depends on the row alone, so the pairs with row 1 still get the default
        // height although their column is outside; rows 4, -1 and 1000000 give 0.
        EXPECT_EQ(g.rowHeight(r), r >= 0 && r <= 3 ? g.defaultRowHeight() : 0);
        EXPECT_FALSE(g.coveredAt(r, c).has_value());
    }
    EXPECT_FALSE(g.SetCovered(1, 1, 4, 1));
    // The range reaches past row 3 and is refused whole, not cut down to rows 2 and 3; the row
    // count checked at the end confirms it.
    EXPECT_FALSE(g.RemoveRows(2, 9));
    EXPECT_FALSE(g.SetRowCount(-1));
    EXPECT_FALSE(g.SetColCount(kMaxCols + 1));
    EXPECT_EQ(g.rowCount(), 3);
}

// A composed style is built in layers: the built-in defaults, then the grid's standard style, then
// the fields the cell sets itself. Cell (1, 1) therefore shows Courier from the standard style,
// weight 700 and right alignment from its own, and size 8 from the defaults.
TEST(GridModel, StylesComposeOverTheStandardStyle) {
    GridParam g(2, 2);
    g.standardStyle().fontFace = QStringLiteral("Courier");
    g.standardStyle().hAlign = HAlign::Center;
    CellStyle bold;
    bold.fontWeight = 700;
    ASSERT_TRUE(g.SetStyleRange(1, 1, 2, 1, bold));
    CellStyle right;
    right.hAlign = HAlign::Right;
    // Without the replace flag a style is merged into the cell's own: only hAlign is set here, so
    // the weight of 700 given by the range before must survive.
    ASSERT_TRUE(g.SetStyle(1, 1, right));
    const CellStyle s = g.composedStyle(1, 1);
    EXPECT_EQ(s.fontFace, QStringLiteral("Courier"));
    EXPECT_EQ(s.fontWeight, 700);
    EXPECT_EQ(s.hAlign, HAlign::Right);
    EXPECT_EQ(s.fontSize, 8.0); // built-in default
    // (2, 1) got the bold range but not the right alignment, so the centring of the standard style
    // shows through; (1, 2) lies outside the range and keeps weight 400.
    EXPECT_EQ(g.composedStyle(2, 1).hAlign, HAlign::Center);
    EXPECT_EQ(g.composedStyle(1, 2).fontWeight, 400);
    ASSERT_TRUE(g.SetStyle(1, 1, right, true)); // replace
    // style() gives only what the cell itself sets, so the lost weight shows as unset here, where
    // composedStyle() would fill the gap with a default.
    EXPECT_FALSE(g.style(1, 1).fontWeight.has_value());
}

TEST(GridModel, InsertingAndRemovingRowsMovesBlocksBreaksAndHeights) {
    GridParam g(10, 5);
    ASSERT_TRUE(g.SetCovered(2, 1, 3, 5));
    ASSERT_TRUE(g.SetCovered(6, 2, 8, 3));
    EXPECT_FALSE(g.SetCovered(3, 3, 4, 4)); // overlaps the first block
    g.SetRowHeight(6, 40);
    g.print().rowBreaks = {5, 9};
    // Rows from 4 on move down by 2: the block 6..8 becomes 8..10, the height of row 6 goes to row
    // 8, and the breaks 5 and 9 become 7 and 11. The block 2..3 ends before row 4 and stays.
    ASSERT_TRUE(g.InsertRows(4, 2)); // after the first block
    EXPECT_EQ(g.rowCount(), 12);
    EXPECT_EQ(g.coveredAt(2, 1)->bottom, 3);
    EXPECT_EQ(g.coveredAt(8, 2)->top, 8);
    EXPECT_EQ(g.rowHeight(8), 40);
    EXPECT_EQ(g.print().rowBreaks, (std::set<int>{7, 11}));
    // A break at the insertion point stays: a report forces a break after its
    // last row and then appends the next sheet, which begins the new page.
    {
        GridParam report(10, 2);
        // A break names the row that begins a new page, so 11 in a grid of 10 rows is one past the
        // end and still allowed.
        report.print().rowBreaks = {4, 11};
        ASSERT_TRUE(report.InsertRows(11, 5));
        EXPECT_EQ(report.print().rowBreaks, (std::set<int>{4, 11}));
        // The break at 4 stays because the rows go in right there, while 11 lies beyond the
        // insertion point and moves to 13.
        ASSERT_TRUE(report.InsertRows(4, 2));
        EXPECT_EQ(report.print().rowBreaks, (std::set<int>{4, 13}));
    }
    // Removing rows through a block shrinks it; a block left with one cell goes.
    ASSERT_TRUE(g.RemoveRows(9, 10));
    EXPECT_FALSE(g.coveredAt(8, 2) && g.coveredAt(8, 2)->bottom > 8 ? true : false);
    EXPECT_EQ(g.coveredAt(8, 3)->bottom, 8); // 8..10 lost two rows: 8..8, still two columns
    // The break at 11 stood after the removed rows 9 and 10 and moves up by two, to 9; the one at
    // 7 stood before them and keeps its place.
    EXPECT_EQ(g.print().rowBreaks, (std::set<int>{7, 9}));
    // Row 3 is the lower row of the first block, which then covers row 2 alone but still columns 1
    // to 5. It remains a block and is found from its last column.
    ASSERT_TRUE(g.RemoveRows(3, 3));
    EXPECT_EQ(g.coveredAt(2, 5)->bottom, 2);
    // Taking out all rows at once is allowed and must take the blocks along, since none could lie
    // inside a grid without rows.
    ASSERT_TRUE(g.RemoveRows(1, g.rowCount()));
    EXPECT_EQ(g.rowCount(), 0);
    EXPECT_TRUE(g.coveredRanges().empty());
}

namespace {

// A grid that sets something in each area the layout file carries: sizes, values, a cell style, a
// block, the standard style and the print settings. A field newly added to the layout needs a
// value here too, or the round trip would not notice when it gets lost.
GridParam sampleGrid() {
    GridParam g(6, 4);
    g.SetDefaultColWidth(50);
    g.SetColWidth(2, 120);
    g.SetRowHeight(1, 30);
    g.SetValue(0, 1, QStringLiteral("Header"));
    // The quotes need escaping in JSON and the accented letter needs a correct encoding, so a slip
    // in either shows in the value read back.
    g.SetValue(1, 1, QStringLiteral("Title \"quoted\" è"));
    CellStyle s;
    s.fontWeight = 700;
    s.fontSize = 10.5;
    s.interior = QColor(0x20, 0x30, 0x60);
    s.textColor = QColor(Qt::white);
    s.hAlign = HAlign::Center;
    s.vAlign = VAlign::Bottom;
    s.wrap = true;
    // Only a number here: no control is registered in this grid, and the file has to carry the id
    // all the same.
    s.control = 59144;
    s.borders[Bottom] = Border{Qt::DashLine, 2, QColor(Qt::red)};
    g.SetStyle(1, 1, s);
    g.SetCovered(1, 1, 1, 4);
    g.standardStyle().fontFace = QStringLiteral("Arial");
    g.print().marginTop = 12;
    g.print().printFrame = true;
    g.print().orientation = QPageLayout::Landscape;
    g.print().rowBreaks = {4};
    // Footer cells are keyed by their row and column within the footer. $p and $n are stored as
    // written; they become page number and page count when a page is printed.
    g.print().footer[{2, 3}] = PageCell{QStringLiteral("Page $p/$n"), {}};
    return g;
}

} // namespace

TEST(LayoutFile, RoundTripKeepsEverything) {
    const GridParam g = sampleGrid();
    const QByteArray json = SerializeLayout(g);
    // A LayoutLoad tests true when a grid was read, which is then in param; otherwise error says
    // why.
    LayoutLoad back = ParseLayout(json);
    ASSERT_TRUE(back) << back.error.toStdString();
    EXPECT_TRUE(back.param->sameContent(g));
    EXPECT_EQ(back.param->value(1, 1), QStringLiteral("Title \"quoted\" è"));
    // Writing the grid read back must give the same bytes. That needs a fixed output order, and it
    // also catches a value that is saved but that sameContent() might not compare.
    EXPECT_EQ(SerializeLayout(*back.param), json);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ogl"));
    ASSERT_TRUE(SaveLayoutFile(g, path));
    LayoutLoad file = LoadLayoutFile(path);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file.param->sameContent(g));
}

TEST(LayoutFile, AFailedSaveKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.ogl"));
    GridParam small(1, 1);
    ASSERT_TRUE(SaveLayoutFile(small, path));
    const QByteArray old = zantest::readAll(path);
    GridParam big(200, 20);
    // 4000 cells of at least 8 characters each ("cell 1 1") need 32,000 bytes or more, far over
    // the limit of 4096 set below.
    for (int r = 1; r <= 200; ++r)
        for (int c = 1; c <= 20; ++c)
            big.SetValue(r, c, QStringLiteral("cell %1 %2").arg(r).arg(c));
    QString error;
    {
        // The limit is tied to this block, so reading the file back and listing the folder come
        // after it has ended.
        zantest::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(SaveLayoutFile(big, path, &error));
    }
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to write "))) << error.toStdString();
    EXPECT_EQ(zantest::readAll(path), old);
    // QDir leaves out dot files unless Hidden is given, so a temporary file left beside the target
    // shows up whatever its name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("x.ogl")});
}

TEST(LayoutFile, BadFilesGiveNoGridAndAReason) {
    // The members a layout needs, without the outer braces: doc() adds those and puts one more
    // member behind, which is why the fragments start with a comma. The grid is 2 by 2, and the
    // addresses in the cases are measured against that.
    const char* head = R"("format":"zan-grid-layout","version":1,"rows":2,"cols":2)";
    auto doc = [&](const char* rest) -> QByteArray { return QByteArray("{") + head + rest + "}"; };
    // The entries made by doc() are good but for one member. Cell row 3 and row height 9 lie
    // outside two rows, the blocks [1,1,1,2] and [1,2,2,2] share cell (1, 2), and three margins
    // stand where four are needed. An unknown name such as "blink" is refused as well, not
    // skipped.
    const QByteArray bad[] = {
        "",
        "not json at all",
        "[1,2,3]",
        R"({"format":"other","version":1,"rows":1,"cols":1})",
        R"({"format":"zan-grid-layout","version":2,"rows":1,"cols":1})",
        R"({"format":"zan-grid-layout","version":1,"rows":-1,"cols":1})",
        R"({"format":"zan-grid-layout","version":1,"rows":1.5,"cols":1})",
        R"({"format":"zan-grid-layout","version":1,"rows":10000000,"cols":4000})",
        doc(R"(,"cells":[{"r":3,"c":1,"value":"x"}])"),
        doc(R"(,"cells":[{"r":1,"c":1,"value":7}])"),
        doc(R"(,"cells":[{"r":1,"c":1,"style":{"color":"nocolour"}}])"),
        doc(R"(,"cells":[{"r":1,"c":1,"style":{"halign":"sideways"}}])"),
        doc(R"(,"cells":[{"r":1,"c":1,"style":{"blink":true}}])"),
        doc(R"(,"covered":[[1,1,1,2],[1,2,2,2]])"),
        doc(R"(,"covered":[[1,1,3,1]])"),
        doc(R"(,"covered":[[1,1]])"),
        doc(R"(,"rowHeights":{"9":20})"),
        doc(R"(,"print":{"margins":[1,2,3]})"),
        doc(R"(,"print":{"orientation":"upside"})"),
        doc(R"(,"print":{"footer":[{"r":1,"c":4,"value":"x"}]})"),
    };
    for (const QByteArray& b : bad) {
        const LayoutLoad l = ParseLayout(b, QStringLiteral("t.ogl"));
        EXPECT_FALSE(l) << b.toStdString();
        EXPECT_FALSE(l.error.isEmpty()) << b.toStdString();
    }
    // The head alone must parse. Without this check the cases above could all fail because of the
    // head and prove nothing about their own member.
    EXPECT_TRUE(ParseLayout(doc("")));
    // Nesting is bounded by the JSON reader: a deep one is refused, not a crash.
    const QByteArray deep = QByteArray("{") + head + R"(,"print":{"header":)" + QByteArray(200000, '[') +
                            QByteArray(200000, ']') + "}}";
    const LayoutLoad nested = ParseLayout(deep, QStringLiteral("t.ogl"));
    EXPECT_FALSE(nested);
    // The second argument of ParseLayout is the name that goes in front of the message, here
    // t.ogl.
    EXPECT_TRUE(nested.error.startsWith(QStringLiteral("t.ogl: not a grid layout")))
        << nested.error.toStdString();
    const LayoutLoad missing = LoadLayoutFile(QStringLiteral("/no/such/file.ogl"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("Unable to open")));
}

// Numbers beyond any integer's range are refused before they are converted
// (the conversion itself would be undefined).
TEST(LayoutFile, NumbersOutOfRangeAreRefused) {
    // json is a whole document when it starts with a brace, otherwise a member to add behind the
    // head. what is the parser's own word for the field, which can differ from the JSON key:
    // "weight" is reported as "font weight".
    struct Case {
        const char* json;
        const char* what;
    };
    const char* head = R"("format":"zan-grid-layout","version":1,"rows":2,"cols":2)";
    // 1e19 and -9.3e18 lie just outside a signed 64-bit integer, whose limits are about 9.22e18
    // either way. 4294967296 is 2 to the power of 32, so it fits in 64 bits but not in 32. Fields
    // that the head already sets need whole documents, as adding them behind it would give the key
    // twice.
    const Case cases[] = {
        {R"({"format":"zan-grid-layout","version":1e19,"rows":1,"cols":1})", "version"},
        {R"({"format":"zan-grid-layout","version":-1e300,"rows":1,"cols":1})", "version"},
        {R"({"format":"zan-grid-layout","version":1,"rows":1e300,"cols":1})", "rows"},
        {R"({"format":"zan-grid-layout","version":1,"rows":1,"cols":-9.3e18})", "cols"},
        {R"(,"defaultRowHeight":1e19)", "defaultRowHeight"},
        {R"(,"defaultColWidth":-1e19)", "defaultColWidth"},
        {R"(,"cells":[{"r":-1e300,"c":1,"value":"x"}])", "cell row"},
        {R"(,"cells":[{"r":1,"c":1e19,"value":"x"}])", "cell column"},
        {R"(,"cells":[{"r":1,"c":1,"style":{"weight":1e19}}])", "font weight"},
        {R"(,"cells":[{"r":1,"c":1,"style":{"control":4294967296}}])", "control"},
        {R"(,"cells":[{"r":1,"c":1,"style":{"borders":{"top":{"width":-1e300}}}}])", "border width"},
        {R"(,"rowHeights":{"1":1e19})", "size"},
        {R"(,"covered":[[1e19,1,1,1]])", "covered top"},
        {R"(,"covered":[[1,1,-1e19,1]])", "covered bottom"},
        {R"(,"print":{"margins":[1e300,0,0,0]})", "margin"},
        {R"(,"print":{"rowBreaks":[-1e300]})", "row break"},
        {R"(,"print":{"header":[{"r":1e19,"c":1}]})", "footer row"},
    };
    for (const Case& c : cases) {
        const QByteArray json = c.json[0] == '{' ? QByteArray(c.json) : QByteArray("{") + head + c.json + "}";
        SCOPED_TRACE(json.toStdString());
        const LayoutLoad l = ParseLayout(json, QStringLiteral("t.ogl"));
        EXPECT_FALSE(l);
        // Only the text before the first " (" is compared, so the message can go on with details
        // in brackets without upsetting the test.
        EXPECT_EQ(l.error.section(QStringLiteral(" ("), 0, 0),
                  QStringLiteral("t.ogl: %1 is out of range").arg(QLatin1String(c.what)));
    }
    // Integral doubles in range still read, -0 as 0.
    const LayoutLoad ok =
        ParseLayout(QByteArray("{") + head + R"(,"defaultRowHeight":2.0e1,"cells":[{"r":-0,"c":1}]})");
    // 2.0e1 has a fraction and an exponent but is the whole number 20. Row -0 is read as row 0,
    // the heading row, which is a valid address.
    ASSERT_TRUE(ok) << ok.error.toStdString();
    EXPECT_EQ(ok.param->defaultRowHeight(), 20);
}

TEST(LayoutFile, ReportFolderCarriesTheProductLineSubfolder) {
    struct Case {
        QString configured;
        int line;
        QString folder;
        bool changed;
    };
    const Case cases[] = {
        {{}, 1, QStringLiteral("./rpt/"), true},
        {{}, 2, QStringLiteral("./rpt/Jov/"), true},
        {QStringLiteral(".\\rpt\\"), 1, QStringLiteral("./rpt/"), false},
        {QStringLiteral(".\\rpt\\"), 2, QStringLiteral("./rpt/Jov/"), true},
        {QStringLiteral("/srv/rpt/Jov/"), 2, QStringLiteral("/srv/rpt/Jov/"), false},
        {QStringLiteral("/srv/rpt/Jov"), 1, QStringLiteral("/srv/rpt/"), true},
    };
    for (const Case& c : cases) {
        // Set anew for each case, so that a true left from the one before cannot hide a flag that
        // was not set.
        bool changed = false;
        EXPECT_EQ(ReportFolder(c.configured, c.line, &changed), c.folder) << c.configured.toStdString();
        EXPECT_EQ(changed, c.changed) << c.configured.toStdString();
    }
}

TEST(LayoutFile, EveryShippedLayoutLoadsUnderTheNamesTheCodeUses) {
    // The names as the code spells them, including the pairs that differ only by case.
    const QStringList names = {"99.ogl",
                               "batteria0.ogl",
                               "bRiscaldamento.ogl",
                               "bRaffreddamento.ogl",
                               "BatteriaRaffreddamentoEspDiretta.ogl",
                               "BattRiscCondensaz.ogl",
                               "BRecupero.ogl",
                               "BattElet.ogl",
                               "bRaffreddamentoVer.ogl",
                               "BRaffreddamentoDatiFinali.ogl",
                               "BRaffreddamentoDatiFinaliED.ogl",
                               "BRiscaldamento.ogl",
                               "RecRotativo.ogl",
                               "RecRotativo1.ogl",
                               "RecRotativoRisultati.ogl",
                               "RecStatico.ogl",
                               "RecStatico1.ogl",
                               "RecStatico2.ogl",
                               "ADIAB.ogl",
                               "RecStaticoRisultati.ogl",
                               "RecRigenerativo.ogl",
                               "RecRigenerativoVerifica.ogl",
                               "ventilatore.ogl",
                               "ventilatorePF.ogl",
                               "skventilatore.ogl",
                               "FiltroGenerico.ogl",
                               "FiltroRotativo.ogl",
                               "umidifvapore.ogl",
                               "umidifvaporePred.ogl",
                               "umidifvaporefog.ogl",
                               "umidifpacco.ogl",
                               "UmidifUgelli.ogl",
                               "CamereMiscela.ogl",
                               "CamereMiscela1.ogl",
                               "CamereMiscela2.ogl",
                               "Silenziatore.ogl",
                               "Giunzione.ogl",
                               "Ispezione.ogl",
                               "plenum.ogl",
                               "Plenum.ogl",
                               "multizona.ogl",
                               "MultizonaC.ogl",
                               "MultizonaC1.ogl",
                               "MultizonaF.ogl",
                               "MultizonaF1.ogl",
                               "MultizonaE.ogl",
                               "AccessorixRegolazioneC.ogl",
                               "AccessorixRegolazioneL.ogl",
                               "SezioneModulo.ogl",
                               "FoglioStampa.ogl",
                               "FoglioStampa1.ogl",
                               "FoglioStampa2.ogl",
                               "rephead0.ogl",
                               "paghead.ogl",
                               "repFoot.ogl",
                               "repFootT.ogl",
                               "repFootEurovent.ogl",
                               "glossario.ogl",
                               "diagramma.ogl",
                               "DWG.ogl",
                               "EcoUVU.ogl",
                               "EcoUVB.ogl",
                               "ElencoModuliMacchina.ogl",
                               "RiepPrezziHead.ogl",
                               "riepprezzi.ogl",
                               "RiepPrezziFoot.ogl",
                               "RiepPrezziFoot1.ogl",
                               "empty.ogl",
                               "emptydmp.ogl"};
    for (int line : {1, 2}) {
        const QString folder = ReportFolder(zantest::stage(QStringLiteral("rpt")), line);
        for (const QString& name : names) {
            const QString path = ResolveLayoutPath(folder, name);
            // A name that is not found ends the test here, while a layout that is found but does
            // not parse is only recorded and the loop goes on to the next.
            ASSERT_FALSE(path.isEmpty()) << name.toStdString() << " line " << line;
            EXPECT_EQ(path.contains(QStringLiteral("/Jov/")), line == 2);
            const LayoutLoad l = LoadLayoutFile(path);
            EXPECT_TRUE(l) << name.toStdString() << ": " << l.error.toStdString();
        }
    }
    // An empty name must give no path, not the path of the folder itself.
    EXPECT_TRUE(ResolveLayoutPath(zantest::stage(QStringLiteral("rpt")), QString()).isEmpty());
}
