/*
 * Checks how a PDF's path and output options are built from the offer, the user and the print
 * flags, and that the grid view prints to that path. Most tests fill a PdfNameInput, call
 * BuildPdfTarget and compare the whole path, so a change in any part of a name shows up. A refused
 * name gives ok false and an error text. The last test hands the same input to the view, which
 * must be given its grid and name input before it prints.
 */
#include "foundation/grid/PdfNaming.h"
#include "foundation/grid/GridPrint.h"
#include "foundation/grid/views/CustGridView.h"
#include "platform/gdi/Printing.h"
#include "platform/ui/Notifier.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;

TEST(PdfNaming, UnitLetters) {
    // The last letter is (p - 1) % 26, and (p - 1) / 26 letters A stand before it. For 53 that is
    // two A's and then A, "AAA", not the "BA" of spreadsheet columns. Position 0 has no letters.
    const std::pair<int, const char*> cases[] = {{1, "A"},     {2, "B"},   {26, "Z"},   {27, "AA"},
                                                 {28, "AB"},   {52, "AZ"}, {53, "AAA"}, {78, "AAZ"},
                                                 {79, "AAAA"}, {0, ""}};
    for (auto [p, letters] : cases)
        EXPECT_EQ(UnitLetters(p), QString::fromLatin1(letters)) << p;
}

TEST(PdfNaming, CleanNomeFile) {
    // The two slashes become "-", so the parts of a name stay apart; the other characters are
    // dropped.
    EXPECT_EQ(CleanNomeFile(QStringLiteral("a\\b/c:d*e?f'g>h<i|j\"k")), QStringLiteral("a-b-cdefghijk"));
}

// A normal name is user, year, "-", offer number and unit letters, here 27 as "AA". Names for a
// summary or a whole offer carry no letters. Test mode uses the offer id, row id and air flow
// instead, with 12500.7 cut to 12500, and leaves out the last two for a whole offer.
TEST(PdfNaming, NamesFollowTheOfferAndItsPrintFlags) {
    PdfNameInput base;
    base.docPath = QStringLiteral("/docs");
    base.userName = QStringLiteral("mario");
    base.year = 2024;
    base.offerNumber = 17;
    base.unitPosition = 27;
    base.offerId = 900;
    base.unitRowId = 31;
    base.supplyAirFlow = 12500.7;
    base.testOutputFolder = QStringLiteral("/tests/out");
    // Each case names only what it changes in the base input, and path is the full expected
    // result.
    struct Case {
        std::function<void(PdfNameInput&)> set;
        const char* path;
    };
    const Case cases[] = {
        {[](PdfNameInput&) {}, "/docs/PDF/mario2024-17AA-Vellit.PDF"},
        {[](PdfNameInput& i) { i.printSummary = true; }, "/docs/PDF/mario2024-17-Vellit.PDF"},
        {[](PdfNameInput& i) {
             i.printPrices = true;
             i.summaryOnly = true;
         },
         "/docs/PDF/mario2024-17AA-PRZ-R-Vellit.PDF"},
        {[](PdfNameInput& i) { i.productLine = 2; }, "/docs/PDF/Jov/mario2024-17AA-Jov.PDF"},
        {[](PdfNameInput& i) { i.productLine = 3; }, "/docs/PDF/mario2024-17AA.PDF"},
        {[](PdfNameInput& i) {
             i.wholeOffer = true;
             i.printPrices = true;
         },
         "/docs/PDF/mario2024-17-PRZ-Vellit.PDF"},
        {[](PdfNameInput& i) { i.testMode = true; }, "/tests/out/PDF/marioOFFER900-31-12500-INT-Vellit.PDF"},
        {[](PdfNameInput& i) {
             i.testMode = true;
             i.summaryOnly = true;
         },
         "/tests/out/PDF/marioOFFER900-31-12500-INT-PRZ-Vellit.PDF"},
        {[](PdfNameInput& i) {
             i.testMode = true;
             i.wholeOffer = true;
         },
         "/tests/out/PDF/marioOFFERCMP900-INT-Vellit.PDF"},
        {[](PdfNameInput& i) {
             i.docPath.clear();
             i.installationPath = QStringLiteral("/inst");
         },
         "/inst/PDF/mario2024-17AA-Vellit.PDF"},
        // A user name cannot lead out of the folder.
        {[](PdfNameInput& i) { i.userName = QStringLiteral("../../etc/x"); },
         "/docs/PDF/..-..-etc-x2024-17AA-Vellit.PDF"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that flags set by one do not reach the next.
        PdfNameInput in = base;
        c.set(in);
        const PdfTarget t = BuildPdfTarget(in);
        ASSERT_TRUE(t.ok) << c.path << t.error.toStdString();
        EXPECT_EQ(t.filePath, QString::fromUtf8(c.path));
        // No case sets printType, so all of them get the options of its default.
        EXPECT_EQ(t.options, 147);
    }
}

// A user name is taken as it stands: "%1" in it is no place marker, so two
// offers never share a file through the user's name.
TEST(PdfNaming, PlaceMarkersInTheUserNameStayAsTheyAre) {
    // unitPosition is left at its default, which gives the letter A in the names below.
    PdfNameInput base;
    base.docPath = QStringLiteral("/docs");
    base.year = 2026;
    base.offerNumber = 12;
    base.offerId = 900;
    base.unitRowId = 31;
    base.supplyAirFlow = 12500;
    base.testOutputFolder = QStringLiteral("/tests/out");
    struct Case {
        const char* user;
        bool wholeOffer, testMode;
        const char* path;
    };
    // Chained QString::arg calls would search text already inserted for further markers, so "u%3"
    // could swallow a later value. The cases cover single markers, several in a row, the localized
    // form %L1 and the highest number, %99, in normal and test names.
    const Case cases[] = {
        {"u%2", false, false, "/docs/PDF/u%22026-12A-Vellit.PDF"},
        {"x%1y", false, false, "/docs/PDF/x%1y2026-12A-Vellit.PDF"},
        {"%1%2%3%4%5", false, false, "/docs/PDF/%1%2%3%4%52026-12A-Vellit.PDF"},
        {"u%3", true, false, "/docs/PDF/u%32026-12-Vellit.PDF"},
        {"%L1", false, true, "/tests/out/PDF/%L1OFFER900-31-12500-INT-Vellit.PDF"},
        {"u%99", true, true, "/tests/out/PDF/u%99OFFERCMP900-INT-Vellit.PDF"},
    };
    for (const Case& c : cases) {
        PdfNameInput in = base;
        in.userName = QString::fromLatin1(c.user);
        in.wholeOffer = c.wholeOffer;
        in.testMode = c.testMode;
        const PdfTarget t = BuildPdfTarget(in);
        ASSERT_TRUE(t.ok) << c.user << t.error.toStdString();
        EXPECT_EQ(t.filePath, QString::fromLatin1(c.path));
    }
    // "u%3" and "u12" once both gave u122026-12A.
    PdfNameInput a = base, b = base;
    // These two names differ only if the marker is left alone: filling %3 with the offer number 12
    // would turn "u%3" into "u12".
    a.userName = QStringLiteral("u%3");
    b.userName = QStringLiteral("u12");
    EXPECT_NE(BuildPdfTarget(a).filePath, BuildPdfTarget(b).filePath);
}

TEST(PdfNaming, AnAirFlowBeyondAnIntNamesNothing) {
    PdfNameInput in;
    in.docPath = QStringLiteral("/docs");
    in.userName = QStringLiteral("mario");
    // The air flow is part of the name in test mode only, so the range matters there.
    in.testMode = true;
    // Converting a double that does not fit an int is undefined in C++, so the range has to be
    // checked before the conversion. 2147483648 is the first whole number too large; NaN fails
    // every comparison and needs to be refused as well.
    for (double flow : {1e19, -1e300, 2147483648.0, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
        in.supplyAirFlow = flow;
        const PdfTarget t = BuildPdfTarget(in);
        EXPECT_FALSE(t.ok) << flow;
        EXPECT_FALSE(t.error.isEmpty());
    }
    // The fraction is cut off, leaving -2147483647, which still fits.
    in.supplyAirFlow = -2147483647.5;
    EXPECT_TRUE(BuildPdfTarget(in).ok);
}

TEST(PdfNaming, ExplicitNamesStayInsideTheDocumentsFolder) {
    QTemporaryDir dir;
    PdfNameInput in;
    in.docPath = dir.path();
    in.explicitName1 = true;
    struct Case {
        QString name;
        QString path; // empty: refused
    };
    // Unlike in a user name, slashes in an explicit name separate folders, and a backslash counts
    // as one. An absolute path is accepted if it lies inside the documents folder.
    // "PDF/../../x.pdf" starts inside but climbs out, so it is refused.
    const Case cases[] = {
        {QStringLiteral("PDF\\DettaglioPrezzo\\listino 1.PDF"),
         dir.path() + "/PDF/DettaglioPrezzo/listino 1.PDF"},
        {QStringLiteral("a:b?.pdf"), dir.path() + "/ab.pdf"},
        {dir.path() + QStringLiteral("/PDF/x.pdf"), dir.path() + "/PDF/x.pdf"},
        {QStringLiteral("..\\..\\etc\\passwd"), {}},
        {QStringLiteral("PDF/../../x.pdf"), {}},
        {QStringLiteral("/etc/x.pdf"), {}},
        {QStringLiteral("   "), {}},
    };
    for (const Case& c : cases) {
        in.explicitName = c.name;
        const PdfTarget t = BuildPdfTarget(in);
        EXPECT_EQ(t.ok, !c.path.isEmpty()) << c.name.toStdString();
        // For a refused name this also checks that no path is handed back.
        EXPECT_EQ(t.filePath, c.path) << c.name.toStdString();
        if (!t.ok) {
            EXPECT_FALSE(t.error.isEmpty());
        }
    }
    // In test mode the explicit name lands in the test output folder.
    in.testMode = true;
    in.testOutputFolder = dir.filePath(QStringLiteral("test"));
    // The leading ".." does not lead to a refusal here, and the file still ends up inside the test
    // folder.
    in.explicitName = QStringLiteral("..\\Listino.PDF");
    PdfTarget t = BuildPdfTarget(in);
    ASSERT_TRUE(t.ok);
    EXPECT_EQ(t.filePath, dir.filePath(QStringLiteral("test/PDF/Listino.PDF")));
}

TEST(PdfNaming, OutputOptionsFollowThePrintType) {
    PdfNameInput in;
    in.explicitName = QStringLiteral("x.pdf");
    in.explicitName2 = true;
    // Print types without options give an empty optional rather than a default number. Only the
    // options are checked here, not whether the name is accepted.
    const std::pair<int, std::optional<int>> cases[] = {
        {1, 151}, {5, 147}, {0, std::nullopt}, {3, std::nullopt}};
    for (auto [type, options] : cases) {
        in.printType = type;
        EXPECT_EQ(BuildPdfTarget(in).options, options) << type;
    }
}

TEST(GridPrintView, PrintsOnThePdfPrinterAndRefusesUnknownPrinters) {
    ScopedRecordingNotifier rec;
    QTemporaryDir dir;
    CCustGridView view;
    auto param = std::make_unique<grid::GridParam>(3, 3);
    param->SetValue(1, 1, QStringLiteral("detail"));
    // The grid takes the parameters over, so from here on they are read through GetParam().
    view.grid().SetParam(std::move(param));
    view.InitForPrint();
    EXPECT_TRUE(view.grid().GetParam()->print().printFrame);
    EXPECT_FALSE(view.grid().GetParam()->print().printHorzLines);
    EXPECT_FALSE(view.grid().GetParam()->print().printColHeaders);

    PdfNameInput in;
    in.docPath = dir.path();
    in.userName = QStringLiteral("mario");
    in.year = 2024;
    in.offerNumber = 3;
    view.SetPdfNameInput(in);
    view.SetPrinterName(thePdfPrinterName);
    ASSERT_TRUE(view.OnCommand(CCustGridView::kPrintCommand));
    EXPECT_EQ(view.lastPdfPath(), dir.path() + QStringLiteral("/PDF/mario2024-3A-Vellit.PDF"));
    // The file's first bytes show that a PDF was really written, not just that a name was built.
    EXPECT_TRUE(zantest::readAll(view.lastPdfPath()).startsWith("%PDF"));
    EXPECT_TRUE(rec->messages().empty());

    // The name input is still the good one, so the printer name alone causes this failure.
    view.SetPrinterName(QStringLiteral("No Such Printer 4711"));
    EXPECT_FALSE(view.OnFilePrint());
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Unable to print on No Such Printer 4711")});

    // A refused name prints nothing and says why.
    rec->clear();
    in.explicitName1 = true;
    in.explicitName = QStringLiteral("../outside.pdf");
    view.SetPdfNameInput(in);
    view.SetPrinterName(thePdfPrinterName);
    EXPECT_FALSE(view.OnFilePrint());
    EXPECT_EQ(rec->messages().size(), 1u);
    // The refused name would have landed beside the temporary folder, so that is where to look.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("../outside.pdf"))));
}
