/*
 * Exercises drawing contexts over an image, a picture and a PDF writer, then file look-up without
 * regard to case and the error reporting of PDF output. Each test builds its own devices and
 * folders, so no state passes from one to the next. Tests that read pixels back keep the context
 * in an inner block, which ends its painting before the image is examined. Text sizes are compared
 * in logical units, so one expectation can serve devices of different resolution.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printing.h"
#include "platform/gdi/ShippedFiles.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

TEST(DeviceContext, HimetricConversionsFollowTheLogicalResolution) {
    QImage img(10, 10, QImage::Format_RGB32);
    struct Case {
        int dpi;
        QSize himetric;
        QSize pixels;
    };
    // HIMETRIC counts 2540 units to the inch, so pixels = himetric * dpi / 2540: 1270 * 192 / 2540
    // = 96.
    const Case cases[] = {
        {96, {2540, 5080}, {96, 192}},
        {96, {265, 265}, {10, 10}}, // 265 HIMETRIC is 10 pixels on the screen
        {192, {2540, 1270}, {192, 96}},
        {96, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        CImageDC dc(&img, c.dpi);
        EXPECT_EQ(dc.HIMETRICtoDP(c.himetric), c.pixels) << c.dpi;
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), c.dpi);
    }
    CImageDC dc(&img, 96);
    // Going back needs rounding: 10 * 2540 / 96 = 264.58 must give 265, where cutting off would
    // give 264.
    EXPECT_EQ(dc.DPtoHIMETRIC(QSize(10, 96)), QSize(265, 2540));
}

TEST(DeviceContext, OnlyTheRecordingContextLacksAnAttributeDevice) {
    QImage img(4, 4, QImage::Format_RGB32);
    QPicture pic;
    CImageDC image(&img);
    CPictureDC rec(&pic);
    EXPECT_TRUE(image.hasAttribDC());
    EXPECT_EQ(image.kind(), DcKind::Image);
    EXPECT_FALSE(rec.hasAttribDC());
    EXPECT_EQ(rec.kind(), DcKind::Picture);
}

TEST(DeviceContext, FontsKeepTheirSizeInLogicalUnitsOnAPdfDevice) {
    // The same text must measure the same in layout units whatever the
    // device resolution, or printed grids would not match the screen.
    QImage img(400, 100, QImage::Format_RGB32);
    // 3780 dots per metre is 96 per inch, so the image agrees with the resolution given to the
    // context.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    CImageDC screen(&img, 96);
    screen.SelectFont(QStringLiteral("Arial"), 10, 400);
    const QSize a = screen.GetTextExtent(QStringLiteral("Hello grid 123"));

    QTemporaryDir dir;
    QPdfWriter pdf(dir.filePath(QStringLiteral("x.pdf")));
    pdf.setResolution(1200);
    // Without margins the printable area is the whole sheet: A4 is 210 mm wide, and 210 / 25.4 *
    // 96 = 793.7, the 794 expected below.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    CPagedDC paged(&pdf, DcKind::Pdf, 96);
    ASSERT_TRUE(paged.isValid());
    paged.SelectFont(QStringLiteral("Arial"), 10, 400);
    const QSize b = paged.GetTextExtent(QStringLiteral("Hello grid 123"));
    // Hinting and rounding of glyphs depend on the resolution, so the two sizes are only close.
    EXPECT_NEAR(b.width(), a.width(), a.width() * 0.15);
    EXPECT_NEAR(b.height(), a.height(), a.height() * 0.2);
    // 10 points at 96 per inch is about 13 pixels high.
    EXPECT_GE(a.height(), 11);
    EXPECT_LE(a.height(), 20);
    EXPECT_NEAR(paged.pageSize().width(), 794, 2); // A4 in layout units
}

TEST(DeviceContext, SaveAndRestoreBringBackTheDrawingState) {
    QImage img(20, 20, QImage::Format_RGB32);
    CImageDC dc(&img);
    dc.SetTextColor(Qt::red);
    dc.SetWindowOrg(QPoint(5, 7));
    dc.SelectFont(QStringLiteral("Arial"), 12, 700);
    const int saved = dc.SaveDC();
    dc.SetTextColor(Qt::blue);
    dc.SetWindowOrg(QPoint(0, 0));
    dc.SelectFont(QStringLiteral("Arial"), 6, 400);
    dc.SetTextAlign(TA_RIGHT | TA_BOTTOM);
    ASSERT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), QColor(Qt::red));
    EXPECT_EQ(dc.GetWindowOrg(), QPoint(5, 7));
    EXPECT_EQ(dc.currentFont().pointSizeF(), 12);
    // Alignment was not set before the save, so the default of a new context comes back.
    EXPECT_EQ(dc.GetTextAlign(), unsigned(TA_LEFT | TA_TOP));
    EXPECT_FALSE(dc.RestoreDC()); // nothing saved any more
}

TEST(DeviceContext, DrawingUsesTheWindowOrigin) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CImageDC dc(&img);
        dc.SetWindowOrg(QPoint(10, 10));
        dc.FillSolidRect(QRect(10, 10, 2, 2), Qt::black); // device (0, 0)
    }
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::black));
    // With the origin ignored, the square would have landed here.
    EXPECT_EQ(img.pixelColor(10, 10), QColor(Qt::white));
}

TEST(DeviceContext, TextAlignmentPlacesTextAroundThePoint) {
    QImage img(200, 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        CImageDC dc(&img);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(TA_RIGHT | TA_TOP);
        dc.TextOut(100, 5, QStringLiteral("WWWW"));
    }
    // Both start outside the image, so a picture without dark pixels leaves maxX at -1 and stops
    // at the assertion below.
    int minX = 200, maxX = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (img.pixelColor(x, y).lightness() < 128) minX = std::min(minX, x), maxX = std::max(maxX, x);
    ASSERT_GE(maxX, 0);
    // Right alignment ends the text at x = 100; one more pixel is allowed for smoothed edges.
    EXPECT_LE(maxX, 101);
    EXPECT_LT(minX, 90);
}

TEST(ShippedFiles, NamesResolveWithoutCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("rpt/Jov")));
    ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("rpt/Jov/bRiscaldamento.ogl")), "{}"));
    const QString root = dir.path();
    EXPECT_EQ(ResolvePathNoCase(root + QStringLiteral("/rpt/Jov/bRiscaldamento.ogl")),
              root + QStringLiteral("/rpt/Jov/bRiscaldamento.ogl"));
    // Backslashes and wrong case are accepted, but the answer carries the spelling found on disk.
    EXPECT_EQ(ResolvePathNoCase(root + QStringLiteral("\\RPT\\jov\\BRiscaldamento.ogl")),
              root + QStringLiteral("/rpt/Jov/bRiscaldamento.ogl"));
    EXPECT_TRUE(ResolvePathNoCase(root + QStringLiteral("/rpt/Jov/missing.ogl")).isEmpty());
    EXPECT_TRUE(ResolvePathNoCase(root + QStringLiteral("/nofolder/x.ogl")).isEmpty());
    EXPECT_TRUE(ResolvePathNoCase(QString()).isEmpty());
    EXPECT_EQ(WithTrailingSlash(QStringLiteral(".\\rpt")), QStringLiteral("./rpt/"));
}

TEST(Printing, PdfWriterReportsAFileItCannotWrite) {
    QString error;
    // Folders cannot be created under /proc, not even by root, so this fails whatever rights the
    // test runs with.
    EXPECT_EQ(OpenPdfOutput(QStringLiteral("/proc/zan-no-such/x.pdf"), QPageLayout::Portrait, 300, &error),
              nullptr);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(PrinterExists(thePdfPrinterName));
    EXPECT_FALSE(PrinterExists(QStringLiteral("No Such Printer 4711")));
}
