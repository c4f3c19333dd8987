#include "foundation/pictures/PictureImage.h"

#include "platform/fileio/AtomicFile.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ShippedFiles.h"
#include "platform/ui/Notifier.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPicture>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

namespace zan {

struct PictureData {
    enum class Kind { Svg, Raster, Recorded } kind = Kind::Raster;
    std::unique_ptr<QSvgRenderer> svg;
    QImage image;
    QPicture picture;
    QRect frame;    // recorded pictures: the recorded area in their own pixels
    QSize himetric; // natural size
};

namespace {

constexpr int kCacheLimit = 256;
int g_decodes = 0;

struct CacheEntry {
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<PictureData> data;
};

std::map<QString, CacheEntry>& cache() {
    static std::map<QString, CacheEntry> c;
    return c;
}

int toHimetric(int pixels, int dpi) {
    return int(std::lround(double(pixels) * kHimetricPerInch / dpi));
}

std::shared_ptr<PictureData> decode(const QByteArray& bytes, const QString& suffix) {
    auto d = std::make_shared<PictureData>();
    const bool looksSvg =
        suffix == QLatin1String("svg") || suffix == QLatin1String("svgz") || bytes.left(512).contains("<svg");
    if (looksSvg) {
        auto r = std::make_unique<QSvgRenderer>();
        if (r->load(bytes) && r->isValid()) {
            // SVG user units are CSS pixels: 96 to the inch. The declared
            // size is checked before it is rounded to whole pixels.
            QSizeF declared = QSizeF(r->defaultSize());
            if (declared.isEmpty()) declared = r->viewBoxF().size();
            if (!PictureSizeAllowed(declared)) return nullptr;
            const QSize s = declared.toSize();
            if (s.width() <= 0 || s.height() <= 0) return nullptr;
            d->kind = PictureData::Kind::Svg;
            d->himetric = QSize(toHimetric(s.width(), 96), toHimetric(s.height(), 96));
            d->svg = std::move(r);
            return d;
        }
        if (suffix == QLatin1String("svg")) return nullptr;
    }
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    reader.setDecideFormatFromContent(true);
    // The size the header declares, before anything is decoded: a few bytes
    // can declare a picture that takes seconds and hundreds of MB to decode.
    const QSize declared = reader.size();
    if (declared.isValid() && !PictureSizeAllowed(QSizeF(declared))) return nullptr;
    if (!BitmapHoldsItsPixels(bytes, bytes.size())) return nullptr;
    QImage img = ReadWithinDeclaredSize(reader, declared);
    if (img.isNull() || img.width() <= 0 || img.height() <= 0 || !PictureSizeAllowed(QSizeF(img.size())))
        return nullptr;
    d->kind = PictureData::Kind::Raster;
    // Bitmaps measure as their pixels on a screen of 96 pixels per inch.
    d->himetric = QSize(toHimetric(img.width(), 96), toHimetric(img.height(), 96));
    d->image = std::move(img);
    return d;
}

} // namespace

bool PictureSizeAllowed(const QSizeF& size) {
    // Written so that NaN and infinities fail too.
    if (!(size.width() > 0 && size.height() > 0)) return false;
    if (!(size.width() <= kMaxPictureSide && size.height() <= kMaxPictureSide)) return false;
    return size.width() * size.height() <= double(kMaxPicturePixels);
}

bool BitmapHoldsItsPixels(const QByteArray& bytes, qint64 fileSize) {
    // BITMAPFILEHEADER (14 bytes), then the info header: width at 18, height
    // at 22, bits per pixel at 28, compression at 30. Only BI_RGB (0) and
    // BI_BITFIELDS (3) store a fixed number of bytes a row.
    if (bytes.size() < 34 || bytes[0] != 'B' || bytes[1] != 'M') return true;
    auto u16 = [&](int at) { return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 headerSize = u32(14);
    if (headerSize < 40) return true; // the old core header: no compression field
    const quint32 compression = u32(30);
    if (compression != 0 && compression != 3) return true;
    const qint64 width = qint32(u32(18));
    const qint64 height = std::abs(qint64(qint32(u32(22))));
    const qint64 bits = u16(28);
    if (width <= 0 || height <= 0 || bits <= 0) return true; // the reader refuses these itself
    const qint64 stride = (width * bits + 31) / 32 * 4;      // below 2^44: no overflow
    const qint64 offset = u32(10);
    // stride * height may pass 2^63: compare per row instead.
    return fileSize >= offset && stride <= (fileSize - offset) / height;
}

QImage ReadWithinDeclaredSize(QImageReader& reader, const QSize& declared) {
    constexpr qint64 kMiB = 1024 * 1024;
    // Eight bytes a pixel for a declared size (16-bit PNGs decode to 64-bit
    // pixels), four for the largest picture when none is declared.
    const qint64 bytes = declared.isValid() && !declared.isEmpty()
                             ? qint64(declared.width()) * declared.height() * 8
                             : kMaxPicturePixels * 4;
    const int limit = int(std::max<qint64>(1, (bytes + kMiB - 1) / kMiB));
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(limit);
    QImage img = reader.read();
    QImageReader::setAllocationLimit(before);
    return img;
}

QString DrawingsFolder(const QString& configured, int productLine) {
    QString f =
        WithTrailingSlash(configured.trimmed().isEmpty() ? QStringLiteral(".\\disegni\\") : configured);
    if (productLine == 2) f += QStringLiteral("Jov/");
    return f;
}

CPictureImage::CPictureImage() = default;
CPictureImage::~CPictureImage() = default;
CPictureImage::CPictureImage(const CPictureImage&) = default;
CPictureImage& CPictureImage::operator=(const CPictureImage&) = default;

QString CPictureImage::ResolvePictureFile(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    QString found = ResolvePathNoCase(fileName);
    if (!found.isEmpty() && QFileInfo(found).isFile() &&
        !found.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive))
        return found;
    // Metafiles cannot be read here: the same picture ships as SVG.
    const QString norm = NormalizeSeparators(fileName);
    const int dot = norm.lastIndexOf(QLatin1Char('.'));
    const int slash = norm.lastIndexOf(QLatin1Char('/'));
    if (dot > slash && norm.mid(dot + 1).compare(QLatin1String("emf"), Qt::CaseInsensitive) == 0) {
        const QString svg = ResolvePathNoCase(norm.left(dot) + QStringLiteral(".svg"));
        if (!svg.isEmpty() && QFileInfo(svg).isFile()) return svg;
    }
    return found.isEmpty() || !QFileInfo(found).isFile() ? QString() : found;
}

bool CPictureImage::LoadFile(const QString& fileName) {
    const QString path = ResolvePictureFile(fileName);
    if (path.isEmpty()) return false;
    const QFileInfo fi(path);
    const QString key = fi.absoluteFilePath();
    auto& c = cache();
    auto it = c.find(key);
    if (it != c.end() && it->second.modified == fi.lastModified() && it->second.size == fi.size()) {
        data_ = it->second.data;
        return true;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    f.close();
    ++g_decodes;
    auto d = decode(bytes, fi.suffix().toLower());
    if (!d) return false; // not a picture we can decode: a failed load, the old picture stays
    if (c.size() >= kCacheLimit) c.clear();
    c[key] = CacheEntry{fi.lastModified(), fi.size(), d};
    data_ = std::move(d);
    return true;
}

bool CPictureImage::SetRecorded(const QPicture& picture, const QRect& frame, int dpi) {
    if (frame.width() <= 0 || frame.height() <= 0 || dpi <= 0) return false;
    auto d = std::make_shared<PictureData>();
    d->kind = PictureData::Kind::Recorded;
    d->picture = picture;
    d->frame = frame;
    d->himetric = QSize(toHimetric(frame.width(), dpi), toHimetric(frame.height(), dpi));
    data_ = std::move(d);
    return true;
}

void CPictureImage::Release() {
    data_.reset();
}

QSize CPictureImage::himetricSize() const {
    return data_ ? data_->himetric : QSize(0, 0);
}

QSize CPictureImage::GetSize(const CDC* dc) const {
    if (!data_) return {0, 0};
    if (dc) return dc->HIMETRICtoDP(data_->himetric);
    const int dpi = ScreenDpi();
    auto conv = [dpi](int v) { return int(std::lround(double(v) * dpi / kHimetricPerInch)); };
    return {conv(data_->himetric.width()), conv(data_->himetric.height())};
}

bool CPictureImage::Render(CDC& dc, const QRect& destIn, int offsetX, int offsetY,
                           const QRect& bounds) const {
    if (!data_) return false;
    QRect dest = destIn;
    if (dest.x() == 0 && dest.y() == 0 && dest.width() <= 0 && dest.height() <= 0) {
        const QSize px = GetSize(&dc);
        dest = QRect(0, 0, px.width(), px.height());
    }
    long ox = offsetX, oy = offsetY, originY = 0;
    if (dc.hasAttribDC()) {
        const QSize h = dc.DPtoHIMETRIC(QSize(offsetX, offsetY));
        ox = h.width();
        oy = h.height();
        originY = dc.GetWindowOrg().y();
    }
    const long W = data_->himetric.width(), H = data_->himetric.height();
    const long cx = dest.width(), cy = dest.height();
    if (cx <= 0 || cy <= 0) return false;
    // Source in HIMETRIC, measured from the top: `ox` cut from the left and
    // `oy` from the bottom. A window origin shifts the source by whole
    // picture heights only: the origin is divided by the destination height
    // in integers (truncated) before it scales the height.
    const long srcTop = -(H * (originY / cy));
    const double sx = double(ox), sy = double(srcTop);
    const double sw = double(W - ox), sh = double(H - oy);
    if (!dc.isValid() || sw <= 0 || sh <= 0) return true;
    QPainter* p = dc.painter();
    const QRectF target = dc.toDevice(dest);
    p->save();
    QRectF clip = target;
    if (bounds.width() > 0 && bounds.height() > 0) clip = clip.intersected(dc.toDevice(bounds));
    p->setClipRect(clip, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    const double kx = target.width() / sw, ky = target.height() / sh;
    const QRectF whole(target.left() - sx * kx, target.top() - sy * ky, double(W) * kx, double(H) * ky);
    switch (data_->kind) {
    case PictureData::Kind::Svg:
        data_->svg->render(p, whole);
        break;
    case PictureData::Kind::Raster: {
        const double fx = double(data_->image.width()) / double(W),
                     fy = double(data_->image.height()) / double(H);
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
        p->drawImage(target, data_->image, QRectF(sx * fx, sy * fy, sw * fx, sh * fy));
        break;
    }
    case PictureData::Kind::Recorded: {
        const QRect& fr = data_->frame;
        p->translate(whole.topLeft());
        p->scale(whole.width() / fr.width(), whole.height() / fr.height());
        p->translate(-fr.topLeft());
        // Playback scales by the device's resolution over the picture's
        // own; the scale above already maps the frame onto the target.
        if (const QPaintDevice* device = p->device()) {
            const QPicture& pic = data_->picture;
            p->scale(double(pic.logicalDpiX()) / device->logicalDpiX(),
                     double(pic.logicalDpiY()) / device->logicalDpiY());
        }
        p->drawPicture(0, 0, data_->picture);
        break;
    }
    }
    p->restore();
    return true;
}

void CPictureImage::ClearCache() {
    cache().clear();
    ForgetFolderListings();
}
int CPictureImage::decodeCount() {
    return g_decodes;
}
int CPictureImage::folderListingCount() {
    return FolderListingCount();
}

// --- BMP writer -------------------------------------------------------------

namespace {

void put16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

} // namespace

QByteArray CPictureImage::EncodeBitmapFile(const QImage& bitmapIn) {
    if (bitmapIn.isNull() || bitmapIn.width() <= 0 || bitmapIn.height() <= 0) return {};
    // The bitmap's own depth decides the layout: 1, 8, 16 (5-5-5), 24 or 32 bits.
    QImage img;
    int bits = 32;
    switch (bitmapIn.format()) {
    case QImage::Format_Mono:
        img = bitmapIn;
        bits = 1;
        break;
    case QImage::Format_MonoLSB:
        img = bitmapIn.convertToFormat(QImage::Format_Mono);
        bits = 1;
        break;
    case QImage::Format_Indexed8:
        img = bitmapIn;
        bits = 8;
        break;
    case QImage::Format_RGB555:
    case QImage::Format_RGB16:
        img = bitmapIn.convertToFormat(QImage::Format_RGB555);
        bits = 16;
        break;
    case QImage::Format_RGB888:
    case QImage::Format_BGR888:
        img = bitmapIn.convertToFormat(QImage::Format_RGB888);
        bits = 24;
        break;
    case QImage::Format_ARGB32:
        img = bitmapIn;
        bits = 32;
        break;
    default:
        img = bitmapIn.convertToFormat(QImage::Format_RGB32);
        bits = 32;
        break;
    }
    const int w = img.width(), h = img.height();
    const quint32 colours = bits <= 16 ? (1u << bits) : 0u;
    const quint32 rowBytes = quint32(((w * bits + 31) & ~31) / 8);
    const quint32 imageSize = rowBytes * quint32(h);
    const quint32 dibSize = 40 + 4 * colours + imageSize;

    QByteArray out;
    out.reserve(int(14 + dibSize));
    put16(out, 0x4D42);
    put32(out, dibSize + 14);
    put16(out, 0);
    put16(out, 0);
    put32(out, 14 + 40 + 4 * colours);
    // BITMAPINFOHEADER
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bits));
    put32(out, 0);         // BI_RGB
    put32(out, imageSize); // filled in as the system does when the bits are fetched
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    // Colour table: the bitmap's own colours, the rest zero.
    const QVector<QRgb> table = img.colorTable();
    for (quint32 i = 0; i < colours; ++i) {
        const QRgb c = bits <= 8 && int(i) < table.size() ? table[int(i)] : 0;
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    // Pixel rows, bottom row first.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(int(rowBytes), '\0');
        const uchar* src = img.constScanLine(y);
        switch (bits) {
        case 1:
        case 8:
            memcpy(row.data(), src, size_t((w * bits + 7) / 8));
            break;
        case 16:
            for (int x = 0; x < w; ++x) {
                const quint16 v = reinterpret_cast<const quint16*>(src)[x];
                qToLittleEndian(v, row.data() + 2 * x);
            }
            break;
        case 24:
            for (int x = 0; x < w; ++x) {
                row[3 * x] = char(src[3 * x + 2]);
                row[3 * x + 1] = char(src[3 * x + 1]);
                row[3 * x + 2] = char(src[3 * x]);
            }
            break;
        default: {
            const bool alpha = img.format() == QImage::Format_ARGB32;
            for (int x = 0; x < w; ++x) {
                const QRgb c = reinterpret_cast<const QRgb*>(src)[x];
                row[4 * x] = char(qBlue(c));
                row[4 * x + 1] = char(qGreen(c));
                row[4 * x + 2] = char(qRed(c));
                row[4 * x + 3] = char(alpha ? qAlpha(c) : 0);
            }
        }
        }
        out.append(row);
    }
    return out;
}

bool CPictureImage::SaveBitmapFile(const QImage& bitmap, const QString& fileName) {
    const QByteArray bytes = EncodeBitmapFile(bitmap);
    if (bytes.isEmpty()) {
        MessageBox(QStringLiteral("Invalid bitmap"));
        return false;
    }
    // Written beside the target and renamed over it: a failed write leaves
    // an existing file as it was. A missing folder is not made.
    const QString path = NormalizeSeparators(fileName);
    if (!QFileInfo(path).absoluteDir().exists() || !WriteFileAtomically(path, bytes)) {
        MessageBox(QStringLiteral("Unable to open bmp %1").arg(fileName));
        return false;
    }
    return true;
}

} // namespace zan
