#pragma once
// The picture holder behind CEMF: one decoded picture (SVG, PNG, BMP, JPEG,
// GIF or a recorded QPicture) with its natural size in HIMETRIC, drawn into a
// rectangle of a device context with the crop offsets the symbol code uses.
//
// Section pictures are named "*.emf" by the code; here they are SVG files
// under the same base name ("plenum.emf" is read from "plenum.svg"). Decoded
// pictures are shared through a cache keyed by file, size and modification
// time, so a picture drawn by many sections is read once.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QImageReader;
class QPicture;

namespace zan {

class CDC;

struct PictureData; // decoded content, shared

// The largest picture read: 16384 pixels a side and 32 Mpixel (128 MB
// decoded, also the most Qt's image readers allocate). The shipped pictures
// are 60 x 120; a photograph of 6000 x 4000 (24 Mpixel) still loads. A file
// that declares more is refused from its header, before anything is
// decoded, as a failed load; so is an uncompressed bitmap whose file is too
// short for the pixels its header declares.
constexpr int kMaxPictureSide = 16384;
constexpr qint64 kMaxPicturePixels = qint64(32) * 1024 * 1024;
// True for a size (pixels, or CSS pixels of an SVG) within those limits;
// false for an empty, negative or not-a-number size.
bool PictureSizeAllowed(const QSizeF& size);
// False when `bytes` begin a BMP file whose pixels are stored uncompressed
// and the file (`fileSize` bytes in all) is too short to hold them; true for
// every other file.
bool BitmapHoldsItsPixels(const QByteArray& bytes, qint64 fileSize);
// Decodes with the reader, which may allocate no more than the size its
// header declares (`declared`; the largest picture above when it declares
// none) can take: a decoder that finds a larger picture in the file (a GIF
// whose screen is wider than the size it reports) gives a null image before
// its pixels are allocated. The limit is Qt's, one for the process, and is
// put back afterwards: use from one thread.
QImage ReadWithinDeclaredSize(QImageReader& reader, const QSize& declared);

class CPictureImage {
public:
    CPictureImage();
    ~CPictureImage();
    CPictureImage(const CPictureImage&);
    CPictureImage& operator=(const CPictureImage&);

    // Loads and decodes the file. False when it cannot be found, opened or
    // decoded, or declares a size beyond the limits above; the picture held
    // so far then stays.
    bool LoadFile(const QString& fileName);
    // Holds a recorded picture whose frame (in pixels of `dpi` per inch) is
    // `frame`; false for an empty frame.
    bool SetRecorded(const QPicture& picture, const QRect& frame, int dpi = 96);

    bool Render(CDC& dc, const QRect& dest, int offsetX, int offsetY, const QRect& bounds) const;
    // Pixel size for the context (for the screen when dc is null); (0, 0) when empty.
    QSize GetSize(const CDC* dc) const;
    QSize himetricSize() const;
    bool isEmpty() const { return !data_; }
    void Release();

    // Writes the bitmap as a BMP file (header, colour table for up to 16 bits
    // per pixel, bottom-up rows padded to 4 bytes), replacing an existing
    // file only when the whole file was written. Reports "Invalid bitmap" or
    // "Unable to open bmp %s" through the notifier and returns false.
    static bool SaveBitmapFile(const QImage& bitmap, const QString& fileName);
    // The bytes SaveBitmapFile writes; empty for a null bitmap.
    static QByteArray EncodeBitmapFile(const QImage& bitmap);

    // The file actually read for a picture name: the name itself when it can
    // be found without regard to case, else for ".emf" names the ".svg" under
    // the same base name. Empty when there is none.
    static QString ResolvePictureFile(const QString& fileName);
    // Empties the shared cache of decoded pictures and the kept folder listings.
    static void ClearCache();
    // Number of files decoded since start (for tests of the cache).
    static int decodeCount();
    // Number of folder listings taken since start (for tests of the look-up).
    static int folderListingCount();

private:
    std::shared_ptr<PictureData> data_;
};

// The drawings folder: the configured value (".\disegni\" when empty) with
// "/" separators and a trailing "/", and "Jov/" added for product line 2.
QString DrawingsFolder(const QString& configured, int productLine);

} // namespace zan
