#pragma once
// CDib: a device-independent bitmap read from a ".bmp" file with its palette,
// drawn at its size, stretched, or with one colour left transparent. Bitmap
// cells of the grids and the chart cells use it.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

namespace zan {

class CDC;

// The description of the attached bitmap (all zero when empty).
struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    int bmPlanes = 0;
    int bmBitsPixel = 0;
};

class CDib {
public:
    CDib() = default;
    virtual ~CDib() { DeleteObject(); }

    // Loads a BMP file; false for a missing file, one that is not a bitmap or
    // one beyond the picture size limits (PictureImage.h); the object stays
    // empty. The object must be empty.
    bool Load(const QString& fileName);
    // Attaches a bitmap, describes it and builds its palette.
    bool Attach(const QImage& bitmap);
    // The colour table of an indexed bitmap, else a halftone palette.
    bool CreatePalette(QVector<QRgb>& palette) const;
    bool IsValid() const { return !m_palette.isEmpty(); }

    // Copies (equal sizes) or stretches (nearest pixel) the source rectangle
    // (default: the whole bitmap) onto the destination (default: the source).
    // The palette and foreground switch only matter to indexed devices.
    bool Draw(CDC& dc, const QRect* dest = nullptr, const QRect* src = nullptr,
              const QVector<QRgb>* palette = nullptr, bool foreground = false) const;
    // Draws the bitmap at its size at (x, y), leaving the target untouched
    // where the bitmap has the transparent colour.
    virtual void DrawTransparent(CDC& dc, int x, int y, QColor transparent) const;
    void DeleteObject();

    const BITMAP& bitmapInfo() const { return m_bm; }
    const QImage& image() const { return m_image; }
    const QVector<QRgb>& palette() const { return m_palette; }

private:
    QImage m_image;
    BITMAP m_bm;
    QVector<QRgb> m_palette;
    QColor m_crMaskText = QColor(0, 0, 0);
    QColor m_crMaskBack = QColor(255, 255, 255);
};

} // namespace zan
