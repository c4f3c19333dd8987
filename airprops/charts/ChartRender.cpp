/*
 * Gives a paint callback an off-screen context and turns what it draws into a bitmap, a PNG file
 * or a one-page PDF. The PNG path goes through the bitmap path; the PDF path paints straight onto
 * the page.
 */
#include "airprops/charts/ChartRender.h"

#include "platform/fileio/AtomicFile.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printing.h"

#include <QBuffer>

#include <QPdfWriter>
#include <algorithm>

namespace zan {

QImage RenderChartImage(QSize size, const ChartPainter& draw) {
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        CImageDC dc(&image, 96);
        draw(dc, QRect(QPoint(0, 0), size));
    }
    return image;
}

bool SaveChartPng(const QString& path, QSize size, const ChartPainter& draw, QString* error) {
    const QImage image = RenderChartImage(size, draw);
    // Encoded in memory, then replaced whole: a failed write keeps the old file.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG") ||
        !WriteFileAtomically(path, png)) {
        if (error) *error = QStringLiteral("Cannot write %1").arg(path);
        return false;
    }
    return true;
}

bool SaveChartPdf(const QString& path, QSize size, const ChartPainter& draw,
                  QPageLayout::Orientation orientation, QString* error) {
    auto out = OpenPdfOutput(path, orientation, 300, error);
    if (!out) return false;
    bool ok = false;
    {
        CPagedDC dc(&out->writer(), DcKind::Pdf, 96);
        if (dc.isValid()) {
            const QSize page = dc.pageSize();
            // A chart 1000 wide on a page 1123 wide starts at 61; one larger than the page starts
            // at 0 and runs over the far edge.
            const QPoint origin((page.width() - size.width()) / 2, (page.height() - size.height()) / 2);
            draw(dc, QRect(QPoint(std::max(0, origin.x()), std::max(0, origin.y())), size));
            ok = true;
        }
    }
    if (!ok && error) *error = QStringLiteral("Cannot draw on %1").arg(path);
    // Commit comes after the scope above has ended the context, and is not reached when nothing
    // was drawn.
    return ok && out->Commit(error);
}

} // namespace zan
