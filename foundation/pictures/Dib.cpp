/*
 * Holds a bitmap with its description and palette and paints it through a CDC. Load() checks and
 * decodes a file, then hands the image to Attach(), which fills all three members; DeleteObject()
 * empties them again, and Load() refuses to run while an image is held. Both draw methods leave
 * the held image unchanged and restore the painter's state.
 */
#include "foundation/pictures/Dib.h"

#include "foundation/pictures/PictureImage.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ShippedFiles.h"

#include <QFile>
#include <QImageReader>

namespace zan {

bool CDib::Load(const QString& fileName) {
    if (!m_image.isNull()) return false;
    const QString path = ResolvePathNoCase(fileName);
    if (path.isEmpty()) return false;
    QImageReader reader(path, "bmp");
    reader.setDecideFormatFromContent(false);
    // The header's size is checked before the pixels are decoded.
    const QSize declared = reader.size();
    if (declared.isValid() && !PictureSizeAllowed(QSizeF(declared))) return false;
    {
        // This test needs only the first 64 bytes and the file length, so it runs before decoding;
        // the block closes the file again.
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !BitmapHoldsItsPixels(f.read(64), f.size())) return false;
    }
    QImage img = ReadWithinDeclaredSize(reader, declared);
    // The size is checked again on the decoded image, since the header check is skipped when the
    // reader reports no valid size.
    if (img.isNull() || !PictureSizeAllowed(QSizeF(img.size()))) return false;
    return Attach(img);
}

bool CDib::Attach(const QImage& bitmap) {
    if (bitmap.isNull()) return false;
    QVector<QRgb> pal;
    // Assigned before CreatePalette(), which reads m_image; on failure DeleteObject() takes it
    // back.
    m_image = bitmap;
    if (!CreatePalette(pal)) {
        DeleteObject();
        return false;
    }
    m_bm.bmType = 0;
    m_bm.bmWidth = bitmap.width();
    m_bm.bmHeight = bitmap.height();
    // Counts the padding too: ten 24-bit pixels take 30 bytes, but 32 with QImage's usual 4-byte
    // line alignment.
    m_bm.bmWidthBytes = int(bitmap.bytesPerLine());
    m_bm.bmPlanes = 1;
    m_bm.bmBitsPixel = bitmap.depth();
    m_palette = pal;
    return true;
}

bool CDib::CreatePalette(QVector<QRgb>& palette) const {
    if (m_image.isNull()) return false;
    const QVector<QRgb> table = m_image.colorTable();
    if (!table.isEmpty()) {
        palette = table.mid(0, 256);
        return true;
    }
    // Halftone palette: the 6x6x6 colour cube and a grey ramp.
    palette.clear();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette << qRgb(r * 51, g * 51, b * 51);
    // The cube fills 216 entries, leaving 40 for the ramp. Greys rise by 7 up to 252 at i = 36;
    // the last three wrap to 3, 10 and 17.
    for (int i = 0; palette.size() < 256; ++i)
        palette << qRgb(i * 7 % 256, i * 7 % 256, i * 7 % 256);
    return true;
}

bool CDib::Draw(CDC& dc, const QRect* dest, const QRect* src, const QVector<QRgb>*, bool) const {
    if (m_image.isNull()) return false;
    const QRect s = src ? *src : QRect(0, 0, m_bm.bmWidth, m_bm.bmHeight);
    // Without a destination the part lands at its own source position: a source at (10, 10) is
    // drawn at (10, 10), not at the origin.
    const QRect d = dest ? *dest : s;
    if (!dc.isValid()) return false;
    QPainter* p = dc.painter();
    p->save();
    // Stretching keeps whole pixel colours (no smoothing).
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->drawImage(dc.toDevice(d), m_image, QRectF(s));
    p->restore();
    return true;
}

void CDib::DrawTransparent(CDC& dc, int x, int y, QColor transparent) const {
    if (m_image.isNull() || !dc.isValid()) return;
    // Works on a converted copy, so the held image keeps its pixels and another call can use a
    // different transparent colour.
    QImage img = m_image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = transparent.rgb() & 0xFFFFFFu;
    for (int row = 0; row < img.height(); ++row) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        for (int col = 0; col < img.width(); ++col)
            if ((line[col] & 0xFFFFFFu) == key) line[col] = 0;
    }
    // The previous colours are kept and put back after drawing, so the caller's settings survive.
    const QColor oldBk = dc.SetBkColor(m_crMaskBack);
    const QColor oldText = dc.SetTextColor(m_crMaskText);
    QPainter* p = dc.painter();
    p->save();
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    p->drawImage(dc.toDevice(QRect(x, y, img.width(), img.height())), img, QRectF(img.rect()));
    p->restore();
    dc.SetBkColor(oldBk);
    dc.SetTextColor(oldText);
}

void CDib::DeleteObject() {
    m_image = QImage();
    m_palette.clear();
    m_bm = BITMAP{};
}

} // namespace zan
