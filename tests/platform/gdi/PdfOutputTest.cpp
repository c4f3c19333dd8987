// PDF output goes to a temporary file beside the target and replaces it only
// when the drawing has ended and the file was written whole.
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printing.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace zan;

namespace {

using zantest::ScopedFileSizeLimit;

// A few pages of text and lines: some tens of kilobytes of PDF.
void drawPages(QPdfWriter& writer, int pages) {
    CPagedDC dc(&writer, DcKind::Pdf, 96);
    ASSERT_TRUE(dc.isValid());
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            ASSERT_TRUE(dc.NewPage());
        }
        for (int i = 0; i < 60; ++i) {
            dc.TextOut(20, 20 + 16 * i,
                       QStringLiteral("Page %1 line %2: air flow 12 500 m3/h").arg(page).arg(i));
            dc.MoveTo(QPoint(10, 18 + 16 * i));
            dc.LineTo(QPoint(700, 30 + 16 * i));
        }
    }
}

const QByteArray kOld = "the PDF printed before";

QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(PdfOutput, AnExistingFileIsReplacedOnlyWhenTheDrawingIsCommitted) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Offer.PDF"));
    ASSERT_TRUE(zantest::writeAll(path, kOld));
    QString error;
    auto out = OpenPdfOutput(path, QPageLayout::Portrait, 300, &error);
    ASSERT_TRUE(out) << error.toStdString();
    // Opening the output leaves the old file as it was (it used to be emptied here).
    EXPECT_EQ(zantest::readAll(path), kOld);
    drawPages(out->writer(), 2);
    EXPECT_EQ(zantest::readAll(path), kOld);
    ASSERT_TRUE(out->Commit(&error)) << error.toStdString();
    const QByteArray pdf = zantest::readAll(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
    // A second commit has nothing left to write.
    EXPECT_FALSE(out->Commit(&error));
}

TEST(PdfOutput, AnAbandonedOrUnfinishedDrawingLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Offer.PDF"));
    ASSERT_TRUE(zantest::writeAll(path, kOld));
    QString error;
    {
        // Drawn but never committed (the caller's drawing failed).
        auto out = OpenPdfOutput(path, QPageLayout::Landscape, 300, &error);
        ASSERT_TRUE(out);
        drawPages(out->writer(), 1);
    }
    EXPECT_EQ(zantest::readAll(path), kOld);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
    {
        // A commit while the painter is still drawing is refused.
        auto out = OpenPdfOutput(path, QPageLayout::Portrait, 300, &error);
        ASSERT_TRUE(out);
        CPagedDC dc(&out->writer(), DcKind::Pdf, 96);
        ASSERT_TRUE(dc.isValid());
        dc.TextOut(10, 10, QStringLiteral("unfinished"));
        EXPECT_FALSE(out->Commit(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(zantest::readAll(path), kOld);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
    {
        // Nothing drawn at all: an empty file does not replace the old one.
        auto out = OpenPdfOutput(path, QPageLayout::Portrait, 300, &error);
        ASSERT_TRUE(out);
        EXPECT_FALSE(out->Commit(&error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Nothing was drawn"))) << error.toStdString();
    }
    EXPECT_EQ(zantest::readAll(path), kOld);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
}

TEST(PdfOutput, AWriteCutShortLeavesTheOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Offer.PDF"));
    ASSERT_TRUE(zantest::writeAll(path, kOld));
    QString error;
    bool committed = true;
    {
        ScopedFileSizeLimit limit(2048);
        auto out = OpenPdfOutput(path, QPageLayout::Portrait, 300, &error);
        ASSERT_TRUE(out) << error.toStdString();
        drawPages(out->writer(), 3);
        committed = out->Commit(&error);
    }
    EXPECT_FALSE(committed);
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(zantest::readAll(path), kOld);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
}

TEST(PdfOutput, AFullDiskIsNamedAsTheWriteFailureNotAsNothingDrawn) {
    // Not a byte reaches the file (as on a full disk): five pages drawn, and
    // the reason is the write that failed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Offer.PDF"));
    ASSERT_TRUE(zantest::writeAll(path, kOld));
    QString error;
    bool committed = true;
    {
        ScopedFileSizeLimit limit(0);
        auto out = OpenPdfOutput(path, QPageLayout::Portrait, 300, &error);
        ASSERT_TRUE(out) << error.toStdString();
        drawPages(out->writer(), 5);
        committed = out->Commit(&error);
    }
    EXPECT_FALSE(committed);
    EXPECT_TRUE(error.startsWith(QStringLiteral("Unable to write ") + path)) << error.toStdString();
    EXPECT_FALSE(error.contains(QStringLiteral("Nothing was drawn"))) << error.toStdString();
    EXPECT_EQ(zantest::readAll(path), kOld);
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("Offer.PDF")});
}

TEST(PdfOutput, TheFolderIsMadeAndANameIsRequired) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(OpenPdfOutput(QString(), QPageLayout::Portrait, 300, &error));
    EXPECT_EQ(error, QStringLiteral("No PDF file name"));
    const QString path = dir.filePath(QStringLiteral("PDF/2026/x.pdf"));
    auto out = OpenPdfOutput(path, QPageLayout::Portrait, 0, &error);
    ASSERT_TRUE(out) << error.toStdString();
    EXPECT_EQ(out->writer().resolution(), 600);
    drawPages(out->writer(), 1);
    ASSERT_TRUE(out->Commit(&error)) << error.toStdString();
    EXPECT_TRUE(zantest::readAll(path).startsWith("%PDF-"));
}
