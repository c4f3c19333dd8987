// The report's preview and print dialog through the scripted runner, and
// the fan chart dialog's printout as a report of the report view.
#include "airprops/charts/FanGraphControl.h"
#include "airprops/treatment/views/DlgVentGraph.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/ui/Notifier.h"
#include "reports/PrnGridView.h"
#include "reports/VentGraphReport.h"
#include "reports/views/ReportPreview.h"
#include "reports/views/VentGraphPrint.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Puts a runner in place for one scope and clears it at the end, on a failed assertion as well. It
// clears and does not restore an earlier runner, so two of them must not be nested. Declare it
// after the variables its lambda captures, so that it is cleared before they go.
struct ScopedRunner {
    explicit ScopedRunner(ReportDialogRunner r) { SetReportDialogRunner(std::move(r)); }
    ~ScopedRunner() { SetReportDialogRunner({}); }
};

// Makes a report of the given number of rows and two columns, with the row number in column 1. The
// grid is handed over before the print settings are initialised. The report gets the address of
// the caller's offer and writes page numbers into it, so the offer must outlive the returned view.
std::unique_ptr<CPrnGridView> reportOf(COffer& offer, int rows, ReportSettings settings = {}) {
    auto view = std::make_unique<CPrnGridView>(std::move(settings));
    auto g = std::make_unique<grid::GridParam>(rows, 2);
    for (int r = 1; r <= rows; ++r)
        g->SetValue(r, 1, QString::number(r));
    // The break stands before row 10, so the first page holds rows 1 to 9. With a three-row report
    // it lies beyond the grid.
    g->print().rowBreaks.insert(10);
    view->Report().SetParam(std::move(g));
    view->SetOffer(&offer);
    view->InitPrintSettings();
    return view;
}

} // namespace

TEST(ReportPreview, ShowsThePagesAsTheyPrint) {
    COffer offer;
    offer.ANNO = 2026;
    offer.PROGR = 3;
    cip1 line;
    // Row 20 lies on the second page, since the pages hold rows 1 to 9 and 10 to 20. That is the
    // page number expected in the offer at the end.
    line.PrimaRigaReport = 20;
    line.POSMACCHINA = 1;
    offer.RighePrezzo = {line};
    auto view = reportOf(offer, 20);
    int pages = -1;
    QStringList names;
    ScopedRunner runner([&](QDialog& d, const QString& name) {
        names << name;
        // A cast to a reference throws when the dialog is of another type, so a wrong dialog
        // cannot pass as a preview.
        auto& preview = dynamic_cast<CReportPreview&>(d);
        pages = preview.PageCount();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ShowPrintPreview(*view), QDialog::Rejected);
    EXPECT_EQ(names, QStringList{"ReportPreview"});
    EXPECT_EQ(pages, 2);
    // The number is read from the offer's own list, because the local line was copied into it and
    // stays unchanged.
    EXPECT_EQ(offer.RighePrezzo[0].Pagina, 2);
}

namespace {
// Rows of `img` (from `top`) holding anything but white.
bool inkBelow(const QImage& img, int top) {
    // Stops at the first pixel that is not opaque white. With a start at or below the bottom edge
    // there is nothing to scan and the answer is false.
    for (int y = top; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}
} // namespace

TEST(ReportPreview, EachPageHasItsOwnOrientationAndFooter) {
    COffer offer;
    offer.ANNO = 2026;
    offer.PROGR = 3;
    offer.StampaTavolaCad = 1;
    cip1 a, b;
    // Row 12 lies on the page of rows 10 to 19, which is why this line is expected on page 2 at
    // the end.
    a.PrimaRigaReport = 12;
    a.POSMACCHINA = 1;
    b.PrimaRigaReport = 30;
    b.POSMACCHINA = 2;
    offer.RighePrezzo = {a, b};
    auto view = reportOf(offer, 30); // pages 1-9, 10-19, 20-30
    // Added after the settings were initialised, next to the break at row 10 from reportOf.
    // Together they split 30 rows into three pages.
    view->Report().GetParam()->print().rowBreaks.insert(20);
    view->m_dwgPageRows = {19}; // the CAD page starts at row 20
    // The pages are drawn in the order 2, 1, 0 and each is put in at the front, so images[i] ends
    // up as page i.
    std::vector<QImage> images;
    ScopedRunner runner([&](QDialog& d, const QString&) {
        auto& preview = dynamic_cast<CReportPreview&>(d);
        preview.resize(1000, 800);
        preview.show();
        preview.ZoomOut();
        preview.ZoomOut();
        preview.grab().save(QDir::currentPath() + "/report-preview.png");
        // Drawn out of order, the pages still show what they print.
        for (int i : {2, 1, 0})
            images.insert(images.begin(), preview.PageImage(i, 48));
        // Read after zooming out twice, which leaves room for the step back in to show an
        // increase.
        const double zoom = preview.Zoom();
        preview.ZoomIn();
        EXPECT_GT(preview.Zoom(), zoom);
        return int(QDialog::Rejected);
    });
    ShowPrintPreview(*view);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_LT(images[0].width(), images[0].height()); // portrait
    EXPECT_LT(images[1].width(), images[1].height());
    EXPECT_GT(images[2].width(), images[2].height()); // the CAD page, landscape
    // The portrait pages' footers ("Page n/3") are on the page; the CAD page has none.
    EXPECT_TRUE(inkBelow(images[0], images[0].height() * 3 / 4));
    EXPECT_TRUE(inkBelow(images[1], images[1].height() * 3 / 4));
    // The CAD page is checked over its whole lower half, a larger strip than the last quarter used
    // for the two portrait pages.
    EXPECT_FALSE(inkBelow(images[2], images[2].height() / 2));
    EXPECT_EQ(offer.RighePrezzo[0].Pagina, 2);
}

TEST(ReportPreview, WithoutARunnerNothingWaitsOffscreen) {
    COffer offer;
    auto view = reportOf(offer, 3);
    // With no runner installed the call must return by itself. A modal dialog offscreen has nobody
    // to close it and would hold up the whole run.
    EXPECT_EQ(ShowPrintPreview(*view), QDialog::Rejected);
}

TEST(ReportPrintDialog, PrintsOnWhatTheDialogChoseAndNothingWhenCancelled) {
    QTemporaryDir tmp;
    COffer offer;
    auto view = reportOf(offer, 20);
    // The print dialog is attached through a hook shared by every CPrnGridView, so both tests that
    // install it take it off again at their end.
    InstallReportPrintDialog();
    const QString file = tmp.path() + "/chosen.pdf";
    // Captured by reference: the same runner cancels the first print and accepts the second.
    bool accept = false;
    ScopedRunner runner([&](QDialog& d, const QString& name) {
        EXPECT_EQ(name, "ReportPrint");
        auto& dialog = dynamic_cast<QPrintDialog&>(d);
        // The output file is set even when the dialog is about to be cancelled. If the report
        // printed all the same, the file would exist and give it away.
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(file);
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    });
    EXPECT_FALSE(view->Print());
    EXPECT_FALSE(QFile::exists(file));
    accept = true;
    EXPECT_TRUE(view->Print());
    EXPECT_GT(QFileInfo(file).size(), 0);
    CPrnGridView::SetPrintDialogHook({});
}

TEST(ReportPrintDialog, PrintsOnlyThePagesChosenInTheDialog) {
    QTemporaryDir tmp;
    COffer offer;
    // After the forced break at row 10 a full page takes 49 rows: 10 to 58 and 59 to 107. The last
    // page gets the 13 rows that remain.
    auto view = reportOf(offer, 120); // pages 1-9, 10-58, 59-107, 108-120
    InstallReportPrintDialog();
    const QString file = tmp.path() + "/range.pdf";
    // The runner reads these when the dialog opens, so each print below sets its range first.
    int from = 0, to = 0;
    ScopedRunner runner([&](QDialog& d, const QString&) {
        auto& dialog = dynamic_cast<QPrintDialog&>(d);
        // The dialog is offered the report's real page count as its upper limit.
        EXPECT_EQ(dialog.maxPage(), 4);
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(file);
        dialog.printer()->setPrintRange(QPrinter::PageRange);
        dialog.printer()->setFromTo(from, to);
        return int(QDialog::Accepted);
    });
    // The page count of the PDF's page tree.
    const auto pagesIn = [&] {
        // Takes the number after the first "/Count " in the file; 7 is the length of that key with
        // its space. A file that cannot be opened, or one without the key, gives -1, which matches
        // no expected count.
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray pdf = f.readAll();
        const qsizetype at = pdf.indexOf("/Count ");
        if (at < 0) return -1;
        qsizetype end = at + 7;
        // isdigit is undefined for negative values, and the bytes of a PDF may be negative as
        // plain char; hence the cast.
        while (end < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[end])))
            ++end;
        return pdf.mid(at + 7, end - at - 7).toInt();
    };
    from = 2;
    to = 3;
    ASSERT_TRUE(view->Print());
    EXPECT_EQ(pagesIn(), 2);
    from = 1;
    to = 4;
    // Prints again to the same file, so the count of 4 also shows that the two-page document was
    // replaced.
    ASSERT_TRUE(view->Print());
    EXPECT_EQ(pagesIn(), 4);
    CPrnGridView::SetPrintDialogHook({});
}

namespace {

// A fan with a known chart and a counter of how often it was asked to draw. Its technical
// description returns the code it was given, so a test can see which code the report passed on.
class FakeFan : public IFanChartSection {
public:
    bool ripresa = false;
    int draws = 0;
    void DrawGrafico(CGXFanGraphControl& chart) override {
        ++draws;
        linea curve;
        curve.kind = 0;
        curve.value = 1450;
        // Ten points from a flow of 3000 to 12000, falling from 1200 to 1200 - 8 * 81 = 552. The
        // lowest and highest flow set below are those of the first and last point.
        for (int i = 0; i < 10; ++i)
            curve.points.push_back({3000.0 + 1000 * i, 1200.0 - 8.0 * i * i});
        curve.lowestFlow = 3000;
        curve.highestFlow = 12000;
        chart.AddCurve(curve);
    }
    QString GetDescrizioneTecnica(const QString& code) override { return "descr " + code; }
    bool IsRipresa() const override { return ripresa; }
    int OfferYear() const override { return 2026; }
    int OfferNumber() const override { return 42; }
};

} // namespace

namespace {

// A report folder holding the fan chart's data sheet: a title, a value
// token and the chart cell with its field codes; and the chart dialog's
// print request for a fan, into that folder.
class VentGraphReport : public ::testing::Test {
protected:
    // Writes the layout with the given codes in its chart cell, which spans both columns of row 3.
    // It has to run before AssemblyBuilt() and before a print, since both load this file.
    void Layout(const char* chartCell) {
        QDir().mkpath(tmp.path() + "/rpt");
        const QString json = QStringLiteral(R"({
        "format": "zan-grid-layout", "version": 1, "rows": 3, "cols": 2,
        "rowHeights": { "3": 500 }, "colWidths": { "1": 300, "2": 400 },
        "cells": [ { "r": 1, "c": 1, "value": "Fan chart" },
                   { "r": 2, "c": 1, "value": "/v1012" },
                   { "r": 3, "c": 1, "value": "%1" } ],
        "covered": [ [3, 1, 3, 2] ] })");
        zantest::writeAll(tmp.path() + "/rpt/SKVentilatore.ogl", json.arg(QLatin1String(chartCell)).toUtf8());
    }
    // The report's assembly must be there to fill the layout.
    bool AssemblyBuilt() const {
        // Tries to load the layout and takes success as the answer. The name is asked for in lower
        // case while the file was written with capitals, so the lookup must ignore case where the
        // file system does not.
        ReportSettings s;
        s.reportFolder = tmp.path() + "/rpt/";
        CPrnGridView withFolder(s);
        return withFolder.LoadLayout("skventilatore.ogl");
    }
    CDlgVentGraph::PrintRequest Request(IFanChartSection& fan) const {
        CDlgVentGraph::PrintRequest request;
        // The request keeps a pointer to the fan, which must therefore outlive it. The kind is
        // left at its default for the test to change.
        request.section = &fan;
        request.settings = {tmp.path() + "/rpt/", tmp.path() + "/docs", 1};
        // The slash is deliberate: it cannot stand in a file name, and the expected PDF names have
        // a dash in its place.
        request.userName = "ro/ssi";
        return request;
    }

    QTemporaryDir tmp;
};

} // namespace

TEST_F(VentGraphReport, OverridesTheTitleTheChartAndTheHighFieldCodes) {
    FakeFan fan;
    ReportSettings s;
    s.userName = "ro/ssi";
    CStampaVentGraphRpt report(&fan, s, 2);
    EXPECT_EQ(report.m_strCover1, "skventilatore.ogl");
    EXPECT_TRUE(report.m_strCover2.isEmpty() && report.m_strCover3.isEmpty() &&
                report.m_strReportFooter.isEmpty() && report.m_strModuleHeader.isEmpty());
    // The name joins the user, the year and number of the offer, and VENT1 or VENT2 depending on
    // IsRipresa(). It is worked out at the call, so the same report gives the other name once the
    // flag changes.
    EXPECT_EQ(report.GetTitleText(), "\\PDF\\Jov\\ro-ssi2026-42VENT1-Jov.PDF");
    fan.ripresa = true;
    EXPECT_EQ(report.GetTitleText(), "\\PDF\\Jov\\ro-ssi2026-42VENT2-Jov.PDF");

    QString value = "x";
    // The code is picked out of the surrounding text, and 1012 reaches the fan as /v12, that is
    // 1012 - 1000. The earlier content of value is replaced.
    report.FillField(2, "ab/v1012 cd", value);
    EXPECT_EQ(value, "descr /v12");
    COffer offer;
    report.SetOffer(&offer);
    report.FillField(0, "/v999", value); // the offer's field (none here: empty)
    EXPECT_EQ(value, "");

    CGXFanGraphControl chart(nullptr);
    // A curve from before the refresh. One curve afterwards, with one draw, means that the chart
    // was emptied first; drawing on top would leave two.
    linea stale;
    stale.points.push_back({1, 1});
    chart.AddCurve(stale);
    report.Refresh(chart);
    EXPECT_EQ(chart.Curves().size(), 1u);
    EXPECT_EQ(fan.draws, 1);
}

TEST_F(VentGraphReport, TheDialogPrintsThroughTheReportAndNamesThePdf) {
    // The layout has to be in the folder before AssemblyBuilt() looks for it.
    Layout("/K");
    ScopedRecordingNotifier rec;
    FakeFan fan;
    CDlgVentGraph::PrintRequest request = Request(fan);
    if (!AssemblyBuilt()) GTEST_SKIP() << "the report assembly is not built";
    QString pdf;
    ASSERT_TRUE(PrintVentGraph(request, nullptr, &pdf)) << rec->texts().join("|").toStdString();
    EXPECT_EQ(pdf, tmp.path() + "/docs/PDF/ro-ssi2026-42VENT1-Vellit.PDF");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GE(fan.draws, 1);

    // The preview opens a real preview of the same report.
    int pages = 0;
    ScopedRunner runner([&](QDialog& d, const QString&) {
        auto& preview = dynamic_cast<CReportPreview&>(d);
        pages = preview.PageCount();
        return int(QDialog::Rejected);
    });
    // Kind 3 opens the preview and needs no place for a PDF name, so null is passed.
    request.kind = 3;
    EXPECT_TRUE(PrintVentGraph(request, nullptr, nullptr));
    EXPECT_EQ(pages, 1);

    // Printing (kind 2) goes through the print dialog, on the same report.
    int dialogs = 0;
    // The hook takes the place of the print dialog and returns true, as an accepted dialog would.
    // It refers to the local counter and is removed right after the print.
    CPrnGridView::SetPrintDialogHook([&](CPrnGridView& view) {
        ++dialogs;
        EXPECT_TRUE(view.m_strPrinterName.isEmpty());
        EXPECT_GE(view.GetRowCount(), 3);
        return true;
    });
    request.kind = 2;
    EXPECT_TRUE(PrintVentGraph(request, nullptr, nullptr));
    CPrnGridView::SetPrintDialogHook({});
    EXPECT_EQ(dialogs, 1);

    // A missing layout: told, nothing written.
    QFile::remove(tmp.path() + "/rpt/SKVentilatore.ogl");
    // The first print left its PDF in this folder. Removing it lets the last check prove that the
    // failed print did not even create the folder.
    QDir(tmp.path() + "/docs").removeRecursively();
    request.kind = 1;
    EXPECT_FALSE(PrintVentGraph(request, nullptr, &pdf));
    EXPECT_FALSE(QDir(tmp.path() + "/docs").exists());
}

namespace {

// A fan whose chart is the maker's picture, not curves.
class PictureFan : public FakeFan {
public:
    QString picture;
    // Sets a picture path and adds no curve, so the report has nothing but the picture to print in
    // the chart cell.
    void DrawGrafico(CGXFanGraphControl& chart) override {
        ++draws;
        chart.m_strPicture = picture;
    }
};

} // namespace

TEST_F(VentGraphReport, AFanChartThatIsAPictureIsPrintedInTheChartCell) {
    Layout("/G/K/Y");
    // Pure red is a colour that the page's own text has no use for, so red pixels in the preview
    // can be put down to the picture.
    QImage red(200, 120, QImage::Format_RGB32);
    red.fill(Qt::red);
    PictureFan fan;
    fan.picture = tmp.path() + "/chart.png";
    // The picture must be on disk before the print, because the fan hands over its path and not
    // the image.
    ASSERT_TRUE(red.save(fan.picture));
    if (!AssemblyBuilt()) GTEST_SKIP() << "the report assembly is not built";
    CDlgVentGraph::PrintRequest request = Request(fan);
    request.kind = 3;
    int rossi = 0;
    ScopedRunner runner([&](QDialog& d, const QString&) {
        auto& preview = dynamic_cast<CReportPreview&>(d);
        // The page is drawn by the preview itself, so the pixels are those of the report as it
        // would print, without a printer or a PDF.
        const QImage page = preview.PageImage(0, 48);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (page.pixel(x, y) == qRgb(255, 0, 0)) ++rossi;
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(PrintVentGraph(request, nullptr, nullptr));
    EXPECT_GE(fan.draws, 1);
    // The limit is loose because the picture is scaled into its cell and its edges may blend into
    // other colours.
    EXPECT_GT(rossi, 100) << "the picture fills part of the chart cell";
}
