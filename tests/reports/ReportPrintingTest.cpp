// The report's printing side: print settings, page orientation, the page
// footer, the page of each price line, the PDF name and the printers.
#include "foundation/grid/PdfNaming.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A report view whose grid is `rows` rows of 20 pixels and 3 columns, with
// forced breaks before the given rows, without layouts.
class ReportPrinting : public ::testing::Test {
protected:
    // The slash in userName and StampaPrezzi at 0 both shape the PDF names expected below: the
    // slash comes back as a dash, "ro-ssi", and no "-PRZ" is added. A test that needs other
    // settings changes them before it builds its view.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        settings.docFolder = tmp.path() + "/docs/";
        settings.installationFolder = tmp.path() + "/";
        settings.userName = "ro/ssi";
        settings.version = "5.2";
        offer.ANNO = 2026;
        offer.PROGR = 42;
        offer.POSMACCHINA = 1;
        offer.StampaPrezzi = 0;
    }
    // A break at row b makes b the first row of a new page, so {40} starts page 2 at row 40. The
    // grid is in place before InitPrintSettings, and the tests read the margins and footer cells
    // back from that grid's print properties.
    std::unique_ptr<CPrnGridView> makeView(int rows, std::initializer_list<int> breaks = {}) {
        auto view = std::make_unique<CPrnGridView>(settings);
        auto g = std::make_unique<grid::GridParam>(rows, 3);
        for (int r = 1; r <= rows; ++r) {
            g->SetRowHeight(r, 20);
            g->SetValue(r, 1, QString::number(r));
        }
        for (int b : breaks)
            g->print().rowBreaks.insert(b);
        view->Report().SetParam(std::move(g));
        // The view works on the fixture's own offer, so flags and price lines that a test sets
        // after this call still count in the next print run.
        view->SetOffer(&offer);
        view->InitPrintSettings();
        return view;
    }
    // The footer text (cell 1,3) of every page, and whether a line was drawn.
    struct PageFooter {
        QString text;
        bool standard;
    };
    // Plays a print run without a printer: it paginates, announces the start, then calls the
    // view's hooks page by page as printing would. The pagination goes to `out` when the caller
    // wants to check first rows or orientations.
    std::vector<PageFooter> footers(CPrnGridView& view, grid::Pagination* out = nullptr) {
        // The view's hooks go into the printer as well, so the pagination carries the landscape
        // pages that the view asks for.
        grid::GridPrinter printer(*view.Report().GetParam(), {}, view.PrintHooks());
        const grid::Pagination p = printer.Paginate();
        view.OnBeginPrinting(p);
        if (out) *out = p;
        std::vector<PageFooter> result;
        for (std::size_t i = 0; i < p.pages.size(); ++i) {
            // The image only gives the hooks something to draw on. Its pixels are not examined;
            // the text is taken from the grid.
            QImage img(10, 10, QImage::Format_RGB32);
            QPainter painter(&img);
            CDC dc(&painter, DcKind::Image, grid::kLayoutDpi);
            const grid::Page& page = p.pages[i];
            grid::PrintHooks h = view.PrintHooks();
            // A local that is dropped after the call; the tests check the orientation held in the
            // pagination instead.
            QPageLayout::Orientation o = page.orientation;
            h.preparePage(*view.Report().GetParam(), page.number, page.firstRow, o);
            const bool standard =
                h.headerFooter(*view.Report().GetParam(), dc, page.number, int(p.pages.size()),
                               QRect(0, 0, 794, 1123), QRect(30, 1000, 700, 48));
            // One footer cell serves the whole grid and its text changes from page to page, so it
            // has to be read here, after this page's hooks and before the next page's.
            result.push_back({view.Report().GetParam()->print().footer[{1, 3}].value, standard});
        }
        return result;
    }
    // The unit's last row goes into PrimaRigaReport, the field that decides the line's page. The
    // letter is a number: 1 prints as A, 2 as B, 27 as AA.
    cip1 line(int lastRow, int letter) {
        cip1 c;
        c.PrimaRigaReport = lastRow;
        c.POSMACCHINA = letter;
        return c;
    }
    QTemporaryDir tmp;
    ReportSettings settings;
    COffer offer;
    // Collects the messages shown during a test. They add up until the test ends, so the expected
    // counts grow with each refusal.
    ScopedRecordingNotifier rec;
};

} // namespace

// A line belongs to the page before the first one that starts beyond its row. Row 53 is below 54,
// so it is on page 1; row 54 is not, and the next start is 100, so it is on page 2.
TEST(AssegnaPagineRighePrezzo, EachLineTakesThePageThatHoldsItsLastRow) {
    COffer offer;
    // The fourth entry is one past the last row and closes page 3. Without it rows 100 to 149
    // would have no later start to be measured against.
    const std::vector<int> firstRows = {1, 54, 100, 150}; // three pages of 149 rows
    struct Case {
        int row, page;
    } cases[] = {{1, 1}, {53, 1}, {54, 2}, {99, 2}, {100, 3}, {149, 3}, {150, 7}};
    for (const Case& c : cases) {
        cip1 l;
        l.PrimaRigaReport = c.row;
        l.Pagina = 7; // kept when no page starts beyond the row
        offer.RighePrezzo.push_back(l);
    }
    offer.AssegnaPagineRighePrezzo(firstRows);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(offer.RighePrezzo[i].Pagina, cases[i].page) << "row " << cases[i].row;
}

TEST_F(ReportPrinting, PrintSettingsComeFromTheProfileAndSettings) {
    zan::Profile profile(tmp.path() + "/p.ini");
    profile.WriteProfileString("Options", "TopMargin", "12");
    profile.WriteProfileString("Options", "UserName", "bianchi");
    profile.WriteProfileString("Path", "Installation", tmp.path());
    profile.WriteProfileString("Path", "DocPath", "docs");
    // Only the keys written above are in the profile; the other margins and the version checked
    // below are the defaults for missing keys.
    const ReportSettings s = ReportSettings::FromProfile(&profile);
    EXPECT_EQ(s.topMargin, 12);
    EXPECT_EQ(s.leftMargin, 30);
    EXPECT_EQ(s.bottomMargin, 40);
    EXPECT_EQ(s.rightMargin, 0);
    EXPECT_EQ(s.version, "N.A.");
    EXPECT_EQ(s.userName, "bianchi");
    // A relative folder lies below the installation folder, never the current one.
    EXPECT_EQ(s.docFolder, tmp.path() + "/docs/");

    // From here on the fixture's own settings are tested, not those read from the profile: the
    // view must carry them into the grid's print properties.
    settings.topMargin = 12;
    auto view = makeView(3);
    const grid::PrintProperties& p = view->Report().GetParam()->print();
    EXPECT_EQ(p.marginTop, 12);
    // One check for four switches: it fails as soon as one of them is on.
    EXPECT_FALSE(p.printHorzLines || p.printVertLines || p.printColHeaders || p.printRowHeaders);
    EXPECT_EQ(p.footer.at({1, 2}).style.fontWeight, 700);
    EXPECT_EQ(p.footer.at({3, 1}).value, "5.2");
    // The page number and count stay as placeholders in the stored footer; they are not filled in
    // at this stage.
    EXPECT_EQ(p.footer.at({2, 3}).value, "Page $p/$n");
    // This cell holds the date stamp, which appears only when dataVersFix is set, as the next test
    // shows.
    EXPECT_EQ(p.footer.count({1, 1}), 0u);
}

TEST_F(ReportPrinting, DataVersFixShowsItselfAndADateWithAWorkingHourTime) {
    settings.dataVersFix = "2.0 fix";
    for (int day = 1; day <= 28; ++day) {
        // The clock stands between 07:01 and 07:28, outside the range expected below, so the stamp
        // keeps the clock's date but not its time.
        const QDateTime at(QDate(2026, 3, day), QTime(7, day, 0));
        ScopedFixedClock clock(at);
        auto view = makeView(3);
        const auto& footer = view->Report().GetParam()->print().footer;
        EXPECT_EQ(footer.at({3, 1}).value, "2.0 fix");
        const QString stamp = footer.at({1, 1}).value;
        // Eight characters of date, one separator and eight of time make 17. The length is settled
        // first because the checks below cut the text at fixed places.
        ASSERT_EQ(stamp.size(), 17) << stamp.toStdString();
        EXPECT_EQ(stamp.left(8), at.date().toString("MM/dd/yy"));
        const QTime t = QTime::fromString(stamp.mid(9), "HH:mm:ss");
        ASSERT_TRUE(t.isValid());
        EXPECT_GE(t, QTime(9, 0, 0));
        EXPECT_LE(t, QTime(17, 58, 58));
        EXPECT_LE(t.minute(), 58);
        EXPECT_LE(t.second(), 58);
        // The same clock gives the same footer.
        EXPECT_EQ(makeView(3)->Report().GetParam()->print().footer.at({1, 1}).value, stamp);
    }
}

TEST_F(ReportPrinting, FooterShowsTheOfferAndTheLettersOfTheUnitEndingOnOrAfterThePage) {
    // Page size: 1123 - 80 margins - 48 footer = 995 pixels, 49 rows of 20.
    auto view = makeView(120, {40});
    // The letter is repeated once more for every 26 units: 1 gives A, 27 gives AA and 53 gives
    // AAA, not BA as in spreadsheet columns.
    offer.RighePrezzo = {line(30, 1), line(60, 27), line(120, 53)};
    grid::Pagination p;
    const auto f = footers(*view, &p);
    // The forced break ends page 1 at row 39. Page 2 takes 49 rows, 40 to 88, since a fiftieth
    // would need 1000 pixels of the 995. The closing 121 is one past the last row.
    ASSERT_EQ(p.pageFirstRows, (std::vector<int>{1, 40, 89, 121}));
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].text, ""); // page 1: nothing
    // Page 2 holds the end of unit AA (row 60) and the start of the next.
    EXPECT_EQ(f[1].text, "Off. N° 26-0042/AA");
    EXPECT_EQ(f[2].text, "Off. N° 26-0042/AAA");
    EXPECT_EQ(offer.RighePrezzo[0].Pagina, 1);
    EXPECT_EQ(offer.RighePrezzo[1].Pagina, 2);
    EXPECT_EQ(offer.RighePrezzo[2].Pagina, 3);
    EXPECT_EQ(offer.PaginaCorrente, 3);

    offer.StampaRiepilogo = 1; // the summary's last page: the offer number alone
    // The same view and offer are run a second time, so the page count and the letters must start
    // again from the first page.
    const auto g = footers(*view);
    EXPECT_EQ(g[1].text, "Off. N° 26-0042/AA");
    EXPECT_EQ(g[2].text, "Off. N° 26-0042");
}

TEST_F(ReportPrinting, APageAfterTheLastUnitKeepsTheLettersTheEarlierPagesTook) {
    // Unit C ends on page 1: pages 2 and 3 find no later line and keep C.
    auto view = makeView(120, {40});
    offer.RighePrezzo = {line(5, 3)};
    const auto f = footers(*view);
    ASSERT_EQ(f.size(), 3u);
    // Page 1 prints no offer text even though unit C ends on it, yet the pages after it take their
    // letter from that unit.
    EXPECT_EQ(f[0].text, "");
    EXPECT_EQ(f[1].text, "Off. N° 26-0042/C");
    EXPECT_EQ(f[2].text, "Off. N° 26-0042/C");
}

namespace {
// Stands in for the real drawer and notes the page number of each call, so a test sees both where
// and how often the drawing was made.
struct CadPages : ICadPictureDrawer {
    std::vector<int> pages;
    void DrawCadPicture(CDC&, const QString&, const QRect&, int page) override { pages.push_back(page); }
};
} // namespace

TEST_F(ReportPrinting, TheCadCellDrawsWithThePageBeingPrinted) {
    const QString dwg = tmp.path() + "/dwg7.tcw";
    zantest::writeAll(dwg, "drawing");
    // The breaks start page 3 at row 61, so the drawing placed in row 65 falls on page 3.
    auto view = makeView(70, {31, 61});
    grid::GridParam& g = *view->Report().GetParam();
    auto cad = std::make_shared<CGXCadControl>();
    g.RegisterControl(kCellCad, cad);
    g.SetValue(65, 2, dwg);
    grid::CellStyle s;
    // The cell reaches the control through this name, which must be the one it was registered
    // under.
    s.control = kCellCad;
    g.SetStyle(65, 2, s);
    CadPages drawer;
    SetCadPictureDrawer(&drawer);
    view->m_strPrinterName = thePdfPrinterName;
    const bool ok = view->Print();
    // The drawer is a local of this test, so it is taken out before the assertion below, which may
    // leave the function and would otherwise let later prints reach a dead object.
    SetCadPictureDrawer(nullptr);
    ASSERT_TRUE(ok) << rec->texts().join("|").toStdString();
    // The braces make a list holding the single value 3, not three values: one call, on page 3.
    EXPECT_EQ(drawer.pages, std::vector<int>{3});
}

TEST_F(ReportPrinting, OnlyTheCadPageIsLandscapeAndHasNoFooter) {
    offer.StampaTavolaCad = 1;
    auto view = makeView(70, {31, 61});
    // The list holds the row before the page's first one, 60 for a page that starts at 61.
    view->m_dwgPageRows = {60}; // "DWG.ogl" starts at row 61
    offer.RighePrezzo = {line(70, 2)};
    grid::Pagination p;
    const auto f = footers(*view, &p);
    ASSERT_EQ(p.pages.size(), 3u);
    EXPECT_EQ(p.pages[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(p.pages[1].orientation, QPageLayout::Portrait);
    EXPECT_EQ(p.pages[2].orientation, QPageLayout::Landscape);
    EXPECT_TRUE(f[1].standard);
    EXPECT_EQ(f[1].text, "Off. N° 26-0042/B");
    EXPECT_FALSE(f[2].standard); // no line, no text, no standard footer
    EXPECT_EQ(view->Report().GetParam()->defaultColWidth(), 23);

    // The diagram page: the same test on its rows.
    offer.StampaTavolaCad = 0;
    offer.StampaDiagramma = 1;
    // Page 2 starts at row 31, hence 30. The drawing's row 60 is still listed, but its flag is now
    // off, so page 3 must go back to portrait: both the flag and the row are needed.
    view->m_diagramPageRows = {30};
    footers(*view, &p);
    EXPECT_EQ(p.pages[1].orientation, QPageLayout::Landscape);
    EXPECT_EQ(p.pages[2].orientation, QPageLayout::Portrait);
    EXPECT_EQ(view->Report().GetParam()->defaultColWidth(), 15);
}

TEST_F(ReportPrinting, ColumnsScaleToTheScreenOnceWhenTheLayoutsResolutionIsKnown) {
    struct Case {
        int screen, setting, width;
    } cases[] = {{96, 120, 40}, {120, 96, 50}, {120, -1, 40}, {120, 0, 40}};
    // Only a screen of 120 with a setting of 96 changes the widths: 40 x 120 / 96 = 50. A setting
    // of 0 or -1 leaves them as they are.
    for (const Case& c : cases) {
        settings.dpiSetting = c.setting;
        auto view = makeView(3);
        view->m_nScreenDpi = c.screen;
        for (int col = 1; col <= 3; ++col)
            view->Report().GetParam()->SetColWidth(col, col == 2 ? 40 : 10 * col);
        view->OnBeginPrinting({});
        // The second call must change nothing; scaling again would take column 2 from 50 to about
        // 62.
        view->OnBeginPrinting({});
        EXPECT_EQ(view->Report().GetParam()->colWidth(2), c.width) << c.screen << "/" << c.setting;
        // Where the widths are scaled, column 3 is expected at column 2's 50, not at its own 30
        // scaled to 37.
        EXPECT_EQ(view->Report().GetParam()->colWidth(3), c.width == 40 ? 30 : c.width);
    }
}

namespace {
// Lets a test choose the title text. Left empty, the name is built from the offer and the print
// job; otherwise the title is the file's path below the documents folder.
class TitledView : public CPrnGridView {
public:
    using CPrnGridView::CPrnGridView;
    QString title;
    QString GetTitleText() override { return title; }
};
} // namespace

TEST_F(ReportPrinting, PdfNamesFollowTheOfferAndItsPrintFlags) {
    const int line = GetLineaProdotto();
    ASSERT_EQ(line, 1);
    offer.IDOffer = 7;
    offer.IDOfferRighe = 9;
    offer.POSMACCHINA = 2;
    struct Case {
        const char* label;
        std::function<void(COffer&, CPrnGridView::PrintJob&, QString&)> set;
        QString file;
    };
    const QString docs = tmp.path() + "/docs/";
    const Case cases[] = {
        {"one unit", [](COffer&, CPrnGridView::PrintJob&, QString&) {},
         docs + "PDF/ro-ssi2026-42B-Vellit.PDF"},
        {"prices", [](COffer& o, CPrnGridView::PrintJob&, QString&) { o.StampaPrezzi = 1; },
         docs + "PDF/ro-ssi2026-42B-PRZ-Vellit.PDF"},
        {"summary only",
         [](COffer& o, CPrnGridView::PrintJob&, QString&) {
             // With both flags the name drops the unit's letter and ends in "-R".
             o.StampaRiepilogo = 1;
             o.StampaSoloRiepilogo = 1;
         },
         docs + "PDF/ro-ssi2026-42-R-Vellit.PDF"},
        {"whole offer",
         [](COffer& o, CPrnGridView::PrintJob& j, QString&) {
             j.wholeOffer = true;
             o.StampaPrezzi = 1;
         },
         docs + "PDF/ro-ssi2026-42-PRZ-Vellit.PDF"},
        {"test unit",
         [this](COffer& o, CPrnGridView::PrintJob& j, QString&) {
             // Test units are named by IDOffer and IDOfferRighe, 7 and 9, instead of year and
             // number, and go below the job's own folder rather than the documents folder.
             o.DatabaseTest = true;
             j.testOutputFolder = tmp.path() + "/test";
         },
         tmp.path() + "/test/PDF/ro-ssiOFFER7-9-0-Vellit.PDF"},
        {"test offer",
         [this](COffer& o, CPrnGridView::PrintJob& j, QString&) {
             o.DatabaseTest = true;
             j.wholeOffer = true;
             j.testOutputFolder = tmp.path() + "/test";
         },
         tmp.path() + "/test/PDF/ro-ssiOFFERCMP7-Vellit.PDF"},
        {"price list",
         [](COffer&, CPrnGridView::PrintJob& j, QString&) {
             j.priceList = 2;
             j.priceListMode = 1;
             // The colon is dropped, giving "List1", whereas the slash in the user name turns into
             // a dash.
             j.priceListName = "List:1";
         },
         docs + "PDF/DettaglioPrezzo/List1-Vellit.PDF"},
        {"title", [](COffer&, CPrnGridView::PrintJob&, QString& t) { t = "\\PDF\\fan-VENT1-Vellit.PDF"; },
         docs + "PDF/fan-VENT1-Vellit.PDF"},
    };
    for (const Case& c : cases) {
        // Each case gets a new offer and view, so the flags set by one case cannot reach the next.
        COffer o;
        o.ANNO = 2026;
        o.PROGR = 42;
        o.POSMACCHINA = 2;
        o.IDOffer = 7;
        o.IDOfferRighe = 9;
        o.StampaPrezzi = 0;
        TitledView view(settings);
        view.SetOffer(&o);
        c.set(o, view.m_printJob, view.title);
        const PdfTarget t = view.GetPdfTarget();
        EXPECT_TRUE(t.ok) << c.label << ": " << t.error.toStdString();
        EXPECT_EQ(t.filePath.toStdString(), c.file.toStdString()) << c.label;
    }
    TitledView climbing(settings);
    climbing.SetOffer(&offer);
    // A title that climbs out of the documents folder must be refused, with no target to print to.
    climbing.title = "../../elsewhere.PDF";
    EXPECT_FALSE(climbing.GetPdfTarget().ok);
}

TEST_F(ReportPrinting, PrintsThePdfOnThePdfPrinterAndRefusesWhatCannotBePrinted) {
    auto view = makeView(120, {40});
    offer.RighePrezzo = {line(60, 1), line(120, 2)};
    view->m_strPrinterName = thePdfPrinterName;
    ASSERT_TRUE(view->Print()) << rec->texts().join("|").toStdString();
    const QString pdf = tmp.path() + "/docs/PDF/ro-ssi2026-42A-Vellit.PDF";
    EXPECT_EQ(view->LastPdf(), pdf);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(offer.RighePrezzo[1].Pagina, 3);
    QDir().mkpath(QDir::currentPath() + "/reports");
    // QFile::copy does not overwrite, so the copy of an earlier run is removed first. Neither
    // result is checked: failing to keep this copy does not fail the test.
    QFile::remove(QDir::currentPath() + "/reports/report-print.pdf");
    QFile::copy(pdf, QDir::currentPath() + "/reports/report-print.pdf");

    // A printer that is not installed.
    view->m_strPrinterName = "No Such Printer 9";
    EXPECT_FALSE(view->Print());
    // Stops the test if no message came, since back() on an empty list is undefined.
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_EQ(rec->texts().back(), "Unable to print on No Such Printer 9");

    // A name that leaves the documents folder.
    TitledView climbing(settings);
    // This view does not come from makeView, so it needs a grid of its own before it can print.
    climbing.Report().SetParam(std::make_unique<grid::GridParam>(2, 2));
    climbing.SetOffer(&offer);
    climbing.title = "../escape.PDF";
    climbing.m_strPrinterName = thePdfPrinterName;
    EXPECT_FALSE(climbing.Print());
    EXPECT_EQ(rec->texts().size(), 2);
    EXPECT_FALSE(QFile::exists(tmp.path() + "/escape.PDF"));

    // A PDF that cannot be written: the folder is a file. Nothing is left.
    settings.docFolder = tmp.path() + "/blocked/";
    // With a plain file in the folder's place, the PDF's folder below it cannot be created.
    QFile blocker(tmp.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto blocked = makeView(3);
    blocked->m_strPrinterName = thePdfPrinterName;
    EXPECT_FALSE(blocked->Print());
    EXPECT_EQ(rec->texts().size(), 3);
    EXPECT_TRUE(blocked->LastPdf().isEmpty());
    // Lists the files directly in the temporary folder: the blocker alone may be there, with no
    // partial PDF beside it.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"blocked"});

    // No printer named and no print dialog installed: nothing prints.
    view->m_strPrinterName.clear();
    EXPECT_FALSE(view->Print());
}

TEST_F(ReportPrinting, PagesDumpHoldsFirstRowsOrientationAndFooters) {
    settings.dataVersFix = "fix 1";
    // The clock is fixed before the view is built, because the footer's date stamp is written
    // then; a running clock would make the stored dump differ from run to run.
    ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(8, 0)));
    offer.StampaTavolaCad = 1;
    offer.StampaRiepilogo = 1;
    // Four pages, from rows 1, 31, 61 and 71. The third is the drawing page; unit 1 ends on the
    // second and unit 2 on the last.
    auto view = makeView(100, {31, 61, 71});
    view->m_dwgPageRows = {60};
    offer.RighePrezzo = {line(45, 1), line(100, 2)};
    EXPECT_TRUE(zantest::matchesGolden(view->DumpPrintedPages().toUtf8(), "tests/reports/golden/pages.txt"));
}

TEST_F(ReportPrinting, ADriverRunStartsAFreshSummary) {
    // A line and the summary index left over from an earlier print.
    offer.RighePrezzo = {line(10, 1), line(20, 2)};
    offer.IndiceRigaPrezzo = 1;
    ReportJob job;
    auto view = CReportDriver::Build(offer, job, settings);
    EXPECT_EQ(view->GetOffer(), &offer);
    EXPECT_LE(offer.RighePrezzo.size(), 1u); // at most the line of this run
    // The leftover index 1 would point at a line of the earlier print; -1 means that no line is
    // chosen yet.
    EXPECT_EQ(offer.IndiceRigaPrezzo, -1);
}
