#include "foundation/pictures/Dib.h"
#include "foundation/pictures/Disegno.h"
#include "foundation/pictures/EMF.h"
#include "foundation/pictures/views/DisegnoCtl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Notifier.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPicture>
#include <QTemporaryDir>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace zan;

namespace {

// 60 x 120 pixels: red top half, blue bottom half.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="120" viewBox="0 0 60 120">
<rect x="0" y="0" width="60" height="60" fill="#ff0000"/><rect x="0" y="60" width="60" height="60" fill="#0000ff"/></svg>)";

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        CPictureImage::ClearCache();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(zantest::writeAll(path("plenum.svg"), kSvg));
        // 100 x 100: red, with a green band in the bottom 10 rows.
        QImage band(100, 100, QImage::Format_RGB32);
        band.fill(Qt::red);
        for (int y = 90; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                band.setPixelColor(x, y, Qt::green);
        ASSERT_TRUE(band.save(path("band.png")));
        ASSERT_TRUE(band.save(path("band.bmp")));
        ASSERT_TRUE(zantest::writeAll(path("broken.svg"), "<svg this is not"));
        ASSERT_TRUE(zantest::writeAll(path("broken.png"), "not a picture at all"));
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    static QImage white(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(Pictures, MetafileNamesReadTheSvgOfTheSameNameWithoutCase) {
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("PLENUM.emf")));
    EXPECT_EQ(emf.GetWidth(), 60);
    EXPECT_EQ(emf.GetHeight(), 120);
    EXPECT_DOUBLE_EQ(emf.GetAspectRatio(), 2.0);
    EXPECT_EQ(emf.picture().himetricSize(), QSize(1588, 3175));
    EXPECT_EQ(CPictureImage::ResolvePictureFile(path("Plenum.EMF")), path("plenum.svg"));
    EXPECT_TRUE(CPictureImage::ResolvePictureFile(path("nothing.emf")).isEmpty());
}

TEST_F(Pictures, TheSameNameIsReadOnce) {
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("band.png")));
    const int decodes = CPictureImage::decodeCount();
    ASSERT_TRUE(QFile::remove(path("band.png")));
    EXPECT_TRUE(emf.Load(path("band.png"))); // not read again
    EXPECT_EQ(CPictureImage::decodeCount(), decodes);
    // A second picture of the same file shares the decoded copy.
    CEMF other;
    ASSERT_TRUE(other.Load(path("plenum.svg")));
    const int after = CPictureImage::decodeCount();
    CEMF third;
    ASSERT_TRUE(third.Load(path("plenum.svg")));
    EXPECT_EQ(CPictureImage::decodeCount(), after);
}

TEST_F(Pictures, FailedLoadsKeepThePictureHeldSoFar) {
    CEMF emf;
    EXPECT_EQ(emf.GetAspectRatio(), 0.0); // nothing held: a ratio no picture has
    EXPECT_FALSE(emf.Load(path("broken.svg")));
    EXPECT_FALSE(emf.Load(path("broken.png")));
    EXPECT_FALSE(emf.isLoaded());
    EXPECT_EQ(emf.GetWidth(), 0);
    EXPECT_EQ(emf.GetAspectRatio(), 0.0);

    ASSERT_TRUE(emf.Load(path("plenum.svg")));
    struct Case {
        QString name;
    };
    for (const QString& name : {QString(), path("broken.png"), path("missing.png")}) {
        EXPECT_FALSE(emf.Load(name)) << name.toStdString();
        EXPECT_FALSE(emf.isLoaded());
        EXPECT_EQ(emf.GetWidth(), 60); // the old picture stays and still draws
        QImage img = white(30, 60);
        {
            CImageDC dc(&img);
            EXPECT_TRUE(emf.Draw(dc, QRect(0, 0, 30, 60)));
        }
        EXPECT_EQ(img.pixelColor(15, 5), QColor(Qt::red));
    }
    EXPECT_EQ(emf.loadedName(), path("plenum.svg"));
}

TEST_F(Pictures, RenderStretchesUprightAndMeasuresThePicture) {
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("plenum.svg")));
    // Stretched over the rectangle, upright: red on top, blue below.
    QImage img = white(40, 40);
    {
        CImageDC dc(&img);
        ASSERT_TRUE(emf.Draw(dc, QRect(0, 0, 40, 40)));
        EXPECT_FALSE(emf.Draw(dc, QRect(5, 5, 0, 10))); // zero width
        EXPECT_FALSE(emf.Draw(dc, QRect(5, 5, 10, 0))); // zero height
        EXPECT_EQ(emf.GetWidth(&dc), 60);
    }
    EXPECT_EQ(img.pixelColor(20, 2), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(20, 37), QColor(Qt::blue));

    // An all-zero rectangle draws the natural size at the top-left corner.
    QImage big = white(100, 200);
    {
        CImageDC dc(&big);
        ASSERT_TRUE(emf.Draw(dc, QRect(0, 0, 0, 0)));
    }
    EXPECT_EQ(big.pixelColor(59, 119), QColor(Qt::blue));
    EXPECT_EQ(big.pixelColor(61, 60), QColor(Qt::white));
    EXPECT_EQ(big.pixelColor(30, 121), QColor(Qt::white));

    // A context of twice the resolution measures twice the pixels.
    QImage hi = white(4, 4);
    CImageDC dc2(&hi, 192);
    EXPECT_EQ(emf.GetWidth(&dc2), 120);
}

TEST_F(Pictures, OffsetsCutTheBottomInPixelsOnScreenAndInHimetricWhenRecording) {
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("band.png")));
    // On a screen-like context 10 pixels cut the green band at the bottom.
    QImage img = white(100, 100);
    {
        CImageDC dc(&img);
        ASSERT_TRUE(emf.Draw(dc, QRect(0, 0, 100, 100), 0, 10));
    }
    EXPECT_EQ(img.pixelColor(50, 98), QColor(Qt::red));
    QImage full = white(100, 100);
    {
        CImageDC dc(&full);
        ASSERT_TRUE(emf.Draw(dc, QRect(0, 0, 100, 100), 0, 0));
    }
    EXPECT_EQ(full.pixelColor(50, 98), QColor(Qt::green));

    // Recording, the same cut is 265 HIMETRIC.
    QPicture rec;
    {
        CPictureDC dc(&rec);
        ASSERT_TRUE(emf.Draw(dc, QRect(0, 0, 100, 100), 0, 265));
    }
    QImage played = white(100, 100);
    {
        QPainter p(&played);
        p.drawPicture(0, 0, rec);
    }
    EXPECT_EQ(played.pixelColor(50, 98), QColor(Qt::red));
    EXPECT_EQ(played.pixelColor(50, 50), QColor(Qt::red));
}

TEST_F(Pictures, AWindowOriginShiftsTheSourceOnlyByWholeDestinationHeights) {
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("plenum.svg")));
    struct Case {
        int originY;
        QColor top, bottom; // device pixels (50, 2) and (50, 97)
    };
    const Case cases[] = {
        {0, Qt::red, Qt::blue},
        {50, Qt::red, Qt::blue}, // 50 / 100 is 0 in integers: the whole picture, upright
        {-99, Qt::red, Qt::blue},
        {100, Qt::white, Qt::white}, // one whole height: the source lies above the picture
    };
    for (const Case& c : cases) {
        QImage img = white(100, 100);
        {
            CImageDC dc(&img);
            dc.SetWindowOrg(QPoint(0, c.originY));
            // The destination sits at device (0, 0) whatever the origin.
            ASSERT_TRUE(emf.Draw(dc, QRect(0, c.originY, 100, 100)));
        }
        EXPECT_EQ(img.pixelColor(50, 2), c.top) << c.originY;
        EXPECT_EQ(img.pixelColor(50, 97), c.bottom) << c.originY;
    }
}

// --- BMP files ---------------------------------------------------------------

namespace {
quint32 u32(const QByteArray& b, int at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, int at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
} // namespace

TEST(BitmapFile, ThirtyTwoBitRowsFollowTheHeaderBottomRowFirst) {
    QImage img(3, 2, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(1, 2, 3));
    img.setPixel(1, 0, qRgb(4, 5, 6));
    img.setPixel(2, 0, qRgb(7, 8, 9));
    img.setPixel(0, 1, qRgb(10, 11, 12));
    img.setPixel(1, 1, qRgb(13, 14, 15));
    img.setPixel(2, 1, qRgb(16, 17, 18));
    const QByteArray b = CPictureImage::EncodeBitmapFile(img);
    ASSERT_EQ(b.size(), 14 + 40 + 24);
    EXPECT_EQ(u16(b, 0), 0x4D42);
    EXPECT_EQ(u32(b, 2), quint32(b.size()));
    EXPECT_EQ(u32(b, 10), 54u); // bits right behind the header
    EXPECT_EQ(u32(b, 14), 40u);
    EXPECT_EQ(u16(b, 28), 32);
    EXPECT_EQ(u32(b, 34), 24u);
    // Bottom row first, blue-green-red-reserved.
    EXPECT_EQ(b.mid(54, 4), QByteArray("\x0c\x0b\x0a\x00", 4));
    EXPECT_EQ(b.mid(66, 4), QByteArray("\x03\x02\x01\x00", 4));
    EXPECT_TRUE(zantest::matchesGolden(b, QStringLiteral("tests/foundation/pictures/golden/rgb32_3x2.bmp")));
}

TEST(BitmapFile, IndexedAndTwentyFourBitLayouts) {
    QImage idx(5, 3, QImage::Format_Indexed8);
    idx.setColorTable({qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0)});
    idx.fill(1);
    idx.setPixel(0, 2, 2);
    const QByteArray b = CPictureImage::EncodeBitmapFile(idx);
    EXPECT_EQ(u32(b, 10), 1078u); // 256 colour entries
    EXPECT_EQ(u16(b, 28), 8);
    EXPECT_EQ(u32(b, 34), 8u * 3);                                  // rows padded to 8 bytes
    EXPECT_EQ(b.mid(54 + 4, 4), QByteArray("\x00\x00\xff\x00", 4)); // entry 1: red
    EXPECT_EQ(quint8(b[1078]), 2);                                  // bottom-left pixel first
    EXPECT_EQ(b.size(), 1078 + 24);
    EXPECT_TRUE(
        zantest::matchesGolden(b, QStringLiteral("tests/foundation/pictures/golden/indexed8_5x3.bmp")));

    QImage rgb(2, 2, QImage::Format_RGB888);
    rgb.fill(QColor(10, 20, 30));
    const QByteArray c = CPictureImage::EncodeBitmapFile(rgb);
    EXPECT_EQ(u16(c, 28), 24);
    EXPECT_EQ(u32(c, 34), 16u); // 6 bytes padded to 8, two rows
    EXPECT_EQ(c.mid(54, 3), QByteArray("\x1e\x14\x0a", 3));
    // Our own reader agrees with the file.
    QImage back;
    ASSERT_TRUE(back.loadFromData(c, "BMP"));
    EXPECT_EQ(back.pixelColor(1, 1), QColor(10, 20, 30));
}

TEST(BitmapFile, FailuresAreReportedAndWriteNothing) {
    ScopedRecordingNotifier rec;
    QTemporaryDir dir;
    EXPECT_FALSE(CPictureImage::SaveBitmapFile(QImage(), dir.filePath(QStringLiteral("a.bmp"))));
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/b.bmp"));
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::black);
    EXPECT_FALSE(CPictureImage::SaveBitmapFile(img, bad));
    EXPECT_EQ(rec->texts(),
              (QStringList{QStringLiteral("Invalid bitmap"), QStringLiteral("Unable to open bmp ") + bad}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.bmp"))));
    const QString good = dir.filePath(QStringLiteral("c.bmp"));
    EXPECT_TRUE(CPictureImage::SaveBitmapFile(img, good));
    EXPECT_EQ(zantest::readAll(good), CPictureImage::EncodeBitmapFile(img));
}

namespace {

using zantest::ScopedFileSizeLimit;

} // namespace

TEST(BitmapFile, AFailedWriteLeavesAnExistingFileIntact) {
    ScopedRecordingNotifier rec;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("unit.bmp"));
    QImage small(2, 2, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(CPictureImage::SaveBitmapFile(small, path));
    const QByteArray old = zantest::readAll(path);
    QImage big(256, 256, QImage::Format_RGB32); // 256 KB of pixels
    big.fill(Qt::blue);
    {
        ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(CPictureImage::SaveBitmapFile(big, path));
    }
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Unable to open bmp ") + path});
    // The file written before is still there, whole; no temporary file is left.
    EXPECT_EQ(zantest::readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("unit.bmp")});
    EXPECT_TRUE(CPictureImage::SaveBitmapFile(big, path));
    EXPECT_EQ(zantest::readAll(path), CPictureImage::EncodeBitmapFile(big));
}

// --- Declared sizes ------------------------------------------------------------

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

// A 24-bit BMP header declaring w x h pixels, followed by `pixelBytes` bytes
// of pixels only: a few bytes that declare a huge picture.
QByteArray bmpDeclaring(quint32 w, quint32 h, int pixelBytes) {
    QByteArray b;
    put16(b, 0x4D42);
    put32(b, quint32(54 + pixelBytes));
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, w);
    put32(b, h);
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, 0);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    b.append(QByteArray(pixelBytes, '\x7f'));
    return b;
}

quint32 crc32(const QByteArray& data) {
    quint32 c = 0xFFFFFFFFu;
    for (char ch : data) {
        c ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A PNG signature and header chunk declaring w x h pixels, and nothing more.
QByteArray pngDeclaring(quint32 w, quint32 h) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR");
    char be[4];
    qToBigEndian(w, be);
    chunk.append(be, 4);
    qToBigEndian(h, be);
    chunk.append(be, 4);
    chunk.append("\x08\x02\x00\x00\x00", 5);
    qToBigEndian(quint32(13), be);
    b.append(be, 4);
    b.append(chunk);
    qToBigEndian(crc32(chunk), be);
    b.append(be, 4);
    return b;
}

} // namespace

TEST_F(Pictures, PicturesDeclaringAHugeSizeAreRefusedAsFailedLoads) {
    // Files found by fuzzing: 68 to 212 bytes that decoded to 100 MB of
    // pixels (or drew at their declared size) in about 0.3 s each.
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"tall.bmp", bmpDeclaring(24, 1048592, 14)},
        {"wide.bmp", bmpDeclaring(262168, 127, 14)},
        {"wide.png", pngDeclaring(262168, 127)},
        {"tall.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="1048592"><rect width="24" height="9"/></svg>)"},
        {"wide.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 262168 127"><rect width="9" height="9"/></svg>)"},
        {"area.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16384" height="2049"/>)"},
        // Within the limits, but 100 MB of pixels declared by a 58-byte file.
        {"short.bmp", bmpDeclaring(5000, 5000, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LE(c.bytes.size(), 212);
        ASSERT_TRUE(zantest::writeAll(path(QString::fromLatin1(c.name)), c.bytes));
        // The picture held so far stays, as for any failed load.
        CEMF emf;
        ASSERT_TRUE(emf.Load(path("plenum.svg")));
        EXPECT_FALSE(emf.Load(path(QString::fromLatin1(c.name))));
        EXPECT_FALSE(emf.isLoaded());
        EXPECT_EQ(emf.GetWidth(), 60);
        EXPECT_EQ(emf.GetHeight(), 120);
    }
    // The bitmap reader of the grid cells refuses the same.
    for (const char* name : {"tall.bmp", "wide.bmp", "short.bmp"}) {
        CDib dib;
        EXPECT_FALSE(dib.Load(path(QString::fromLatin1(name)))) << name;
        EXPECT_FALSE(dib.IsValid());
    }
    // A picture at the limits still loads.
    ASSERT_TRUE(zantest::writeAll(
        path("edge.svg"), R"(<svg xmlns="http://www.w3.org/2000/svg" width="16384" height="2048"/>)"));
    CEMF edge;
    EXPECT_TRUE(edge.Load(path("edge.svg")));
    // So does a bitmap whose file holds every pixel it declares.
    ASSERT_TRUE(zantest::writeAll(path("whole.bmp"), bmpDeclaring(3, 2, 2 * 12)));
    EXPECT_TRUE(edge.Load(path("whole.bmp")));
    CDib whole;
    EXPECT_TRUE(whole.Load(path("whole.bmp")));
}

TEST_F(Pictures, ABitmapWhoseRowsOverflowAnyFileSizeIsRefused) {
    // Found by fuzzing: 63 bytes declaring 258015232 x 258015232 pixels of
    // 26486 bits, whose pixel bytes (row bytes times rows) pass 2^63.
    const QByteArray found =
        QByteArray::fromHex("424d4e0000000000000036000000280000000000610f0000610f3c7376670000"
                            "0000000000000000ffff00000000ff0000000000ff0000ff0000ff26000000");
    ASSERT_EQ(found.size(), 63);
    QByteArray widest = bmpDeclaring(0x7fffffff, 0x7fffffff, 4);
    widest[28] = '\xff'; // 65535 bits a pixel
    widest[29] = '\xff';
    QByteArray upsideDown = bmpDeclaring(0x7fffffff, 0x80000000, 4); // height -2^31
    struct Case {
        const char* name;
        QByteArray bytes;
        bool holds;
    };
    const Case cases[] = {
        {"found.bmp", found, false},
        {"widest.bmp", widest, false},
        {"upside.bmp", upsideDown, false},
        {"whole.bmp", bmpDeclaring(3, 2, 2 * 12), true},
        {"oneshort.bmp", bmpDeclaring(3, 2, 2 * 12 - 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BitmapHoldsItsPixels(c.bytes, c.bytes.size()), c.holds);
        ASSERT_TRUE(zantest::writeAll(path(QString::fromLatin1(c.name)), c.bytes));
        CEMF emf;
        EXPECT_EQ(emf.Load(path(QString::fromLatin1(c.name))), c.holds);
        CDib dib;
        EXPECT_EQ(dib.Load(path(QString::fromLatin1(c.name))), c.holds);
    }
}

namespace {

// A GIF of a logical screen of sw x sh pixels holding one w x h frame of
// two colours (its pixel data a clear code and the end code).
[[maybe_unused]] QByteArray gifOf(quint16 sw, quint16 sh, quint16 w, quint16 h) {
    QByteArray b("GIF89a");
    put16(b, sw);
    put16(b, sh);
    b.append("\x80\x00\x00", 3);             // a global table of two colours
    b.append("\x00\x00\x00\xff\xff\xff", 6); // black, white
    b.append('\x2c');                        // the frame at 0, 0
    put16(b, 0);
    put16(b, 0);
    put16(b, w);
    put16(b, h);
    b.append('\x00');
    b.append("\x02\x01\x44\x00", 4); // code size 2, one sub-block, its end
    b.append('\x3b');
    return b;
}

#if defined(__SANITIZE_ADDRESS__)
// The largest block allocated while watched, through the sanitizer's hooks.
std::atomic<bool> g_watching{false};
std::atomic<size_t> g_largest{0};
void onMalloc(const volatile void*, size_t size) {
    if (!g_watching) return;
    size_t seen = g_largest;
    while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
    }
}
void onFree(const volatile void*) {}
#endif

} // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#endif

TEST_F(Pictures, AGifThatDecodesLargerThanItDeclaresIsRefusedBeforeItsPixelsAreAllocated) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocations are watched through the address sanitizer";
#else
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
    ASSERT_TRUE(hooked);
    const int limitBefore = QImageReader::allocationLimit();
    // Found by fuzzing: the reader reports the frame's 272 x 770, the decoder
    // allocates the screen's 39435 x 770 (121 MB) before the size check after
    // decoding refuses it. A screen of 16384 was even accepted, within the
    // limits but 60 times the size declared.
    const QByteArray found = QByteArray::fromHex("04") + gifOf(39435, 770, 272, 770);
    EXPECT_EQ(zantest::readAll(zantest::source(
                  QStringLiteral("fuzz/regressions/pictures/gif-screen-wider-than-its-size"))),
              found);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        QSize size;
    };
    const Case cases[] = {
        {"found.gif", found.mid(1), false, {}},
        {"edge.gif", gifOf(16384, 770, 272, 770), false, {}},
        // A frame smaller than its screen is the usual thing: the picture is the screen.
        {"frame.gif", gifOf(1000, 1000, 100, 100), true, {1000, 1000}},
        {"whole.gif", gifOf(272, 770, 272, 770), true, {272, 770}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(zantest::writeAll(path(QString::fromLatin1(c.name)), c.bytes));
        CPictureImage picture;
        g_largest = 0;
        g_watching = true;
        const bool loaded = picture.LoadFile(path(QString::fromLatin1(c.name)));
        g_watching = false;
        EXPECT_EQ(loaded, c.loads);
        // Nothing near the screen's pixels was ever allocated.
        EXPECT_LT(g_largest.load(), size_t(8) * 1024 * 1024);
        // Bitmaps measure as their pixels at 96 to the inch.
        if (c.loads) {
            EXPECT_EQ(picture.himetricSize(), QSize(int(std::lround(c.size.width() * 2540 / 96.0)),
                                                    int(std::lround(c.size.height() * 2540 / 96.0))));
        }
    }
    // The readers' own limit is put back.
    EXPECT_EQ(QImageReader::allocationLimit(), limitBefore);
#endif
}

TEST(PictureLimits, SidesAndAreaAreBounded) {
    struct Case {
        QSizeF size;
        bool allowed;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {{60, 120}, true},     {{6000, 4000}, true},   // a 24 Mpixel photograph
        {{16384, 2048}, true},                         // both limits reached
        {{16385, 1}, false},                           // a side too long
        {{1, 16385}, false},   {{16384, 2049}, false}, // the area too large
        {{5793, 5793}, false}, {{0, 10}, false},        {{10, -1}, false},
        {{nan, 10}, false},    {{10, HUGE_VAL}, false}, {{0.5, 0.5}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PictureSizeAllowed(c.size), c.allowed) << c.size.width() << " x " << c.size.height();
}

// --- CDib ----------------------------------------------------------------------

TEST_F(Pictures, DibLoadsBitmapsOnly) {
    CDib dib;
    EXPECT_FALSE(dib.IsValid());
    EXPECT_EQ(dib.bitmapInfo().bmWidth, 0);
    EXPECT_FALSE(dib.Load(path("band.png")));
    EXPECT_FALSE(dib.Load(path("missing.bmp")));
    EXPECT_FALSE(dib.IsValid());
    QImage img = white(4, 4);
    {
        CImageDC dc(&img);
        EXPECT_FALSE(dib.Draw(dc));
    }
    ASSERT_TRUE(dib.Load(path("BAND.bmp")));
    EXPECT_TRUE(dib.IsValid());
    EXPECT_EQ(dib.bitmapInfo().bmWidth, 100);
    EXPECT_EQ(dib.bitmapInfo().bmHeight, 100);
    EXPECT_EQ(dib.palette().size(), 256); // halftone palette for a true-colour bitmap
    dib.DeleteObject();
    EXPECT_FALSE(dib.IsValid());
    EXPECT_EQ(dib.bitmapInfo().bmWidth, 0);
}

TEST(Dib, DrawCopiesOrStretchesWithoutBlending) {
    QImage src(2, 2, QImage::Format_RGB32);
    src.setPixelColor(0, 0, Qt::red);
    src.setPixelColor(1, 0, Qt::green);
    src.setPixelColor(0, 1, Qt::blue);
    src.setPixelColor(1, 1, Qt::black);
    CDib dib;
    ASSERT_TRUE(dib.Attach(src));
    QImage same(2, 2, QImage::Format_RGB32);
    same.fill(Qt::white);
    {
        CImageDC dc(&same);
        ASSERT_TRUE(dib.Draw(dc));
    }
    EXPECT_EQ(same, src);
    QImage big(20, 20, QImage::Format_RGB32);
    big.fill(Qt::white);
    {
        CImageDC dc(&big);
        const QRect dest(0, 0, 20, 20);
        ASSERT_TRUE(dib.Draw(dc, &dest));
    }
    const QSet<QRgb> allowed{0xFF0000u, 0x00FF00u, 0x0000FFu, 0x000000u};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_TRUE(allowed.contains(big.pixel(x, y) & 0xFFFFFF))
                << x << "," << y << " " << std::hex << big.pixel(x, y);
    EXPECT_EQ(big.pixelColor(15, 15), QColor(Qt::black));
}

TEST(Dib, DrawTransparentLeavesTheTransparentColourUntouched) {
    QImage src(2, 1, QImage::Format_RGB32);
    src.setPixelColor(0, 0, Qt::magenta);
    src.setPixelColor(1, 0, Qt::blue);
    CDib dib;
    ASSERT_TRUE(dib.Attach(src));
    QImage target(4, 1, QImage::Format_RGB32);
    target.fill(Qt::yellow);
    {
        CImageDC dc(&target);
        dib.DrawTransparent(dc, 1, 0, Qt::magenta);
    }
    EXPECT_EQ(target.pixelColor(1, 0), QColor(Qt::yellow));
    EXPECT_EQ(target.pixelColor(2, 0), QColor(Qt::blue));
    // A colour the bitmap lacks: drawn unchanged.
    QImage t2(2, 1, QImage::Format_RGB32);
    t2.fill(Qt::yellow);
    {
        CImageDC dc(&t2);
        dib.DrawTransparent(dc, 0, 0, Qt::cyan);
    }
    EXPECT_EQ(t2, src);
}

// --- Unit preview ----------------------------------------------------------------

TEST(DisegnoFit, PercentageAndRatioAreCorrectedAndStoredBack) {
    struct Case {
        int percentIn;
        double ratioIn;
        int percentOut;
        double ratioOut;
    };
    const Case cases[] = {
        {0, 1, 100, 1}, {150, 1, 100, 1}, {50, 0, 50, 1}, {100, -2, 100, 1}, {100, 2, 100, 2}};
    for (const Case& c : cases) {
        int p = c.percentIn;
        double r = c.ratioIn;
        FitDisegnoRect(QRect(0, 0, 300, 200), QSize(100, 50), r, p);
        EXPECT_EQ(p, c.percentOut);
        EXPECT_EQ(r, c.ratioOut);
    }
}

TEST(DisegnoFit, TallPicturesFitTheHeightAndAreCentred) {
    double ratio = 1;
    int percent = 100;
    // Client 300 x 200: drawing area from (5, 5) 280 x 180.
    const QRect tall = FitDisegnoRect(QRect(0, 0, 300, 200), QSize(100, 300), ratio, percent);
    EXPECT_EQ(tall.height(), 180);
    EXPECT_EQ(tall.width(), 60);
    EXPECT_EQ(tall.left(), 5 + (280 - 60) / 2);
    EXPECT_EQ(tall.top(), 5);
    // Wide: the width decides and the picture is centred vertically; it
    // never comes closer than 3 pixels to the shrunk client edge.
    const QRect wide = FitDisegnoRect(QRect(0, 0, 300, 200), QSize(400, 100), ratio, percent);
    EXPECT_EQ(wide.left(), 5);
    EXPECT_EQ(wide.width(), 280);
    EXPECT_EQ(wide.top(), 5 + (180 - 70) / 2);
    EXPECT_LE(wide.left() + wide.width(), 295 - 3);
    // Half size, centred.
    percent = 50;
    const QRect half = FitDisegnoRect(QRect(0, 0, 300, 200), QSize(400, 100), ratio, percent);
    EXPECT_EQ(half.width(), 140);
    EXPECT_EQ(half.left(), 5 + 70);
    EXPECT_TRUE(FitDisegnoRect(QRect(0, 0, 15, 15), QSize(10, 10), ratio, percent).isEmpty());
    EXPECT_TRUE(FitDisegnoRect(QRect(0, 0, 300, 200), QSize(0, 0), ratio, percent).isEmpty());
}

namespace {
struct FakeOffer : CDisegnoSource {
    double ratio = 0;
    int percent = 150;
    bool toScale = true, drawScale = false, keep = false;
    int drawn = 0;
    bool drawNothing = false;
    QColor colour = Qt::darkBlue;
    double drawingRatio() const override { return ratio; }
    void setDrawingRatio(double r) override { ratio = r; }
    int sizePercent() const override { return percent; }
    void setSizePercent(int p) override { percent = p; }
    bool printToScale() const override { return toScale; }
    void setPrintToScale(bool on) override { toScale = on; }
    bool drawToScale() const override { return drawScale; }
    void setDrawToScale(bool on) override { drawScale = on; }
    bool keepProportions() const override { return keep; }
    void setKeepProportions(bool on) override { keep = on; }
    void CalcAltezzaMacchina() override {}
    void DrawMacchina(CDC& dc, const QRect&, int, int, int mode) override {
        ++drawn;
        EXPECT_EQ(mode, 1);
        EXPECT_FALSE(dc.hasAttribDC());
        EXPECT_EQ(drawScale, toScale); // the print-to-scale setting while drawing
        EXPECT_TRUE(keep);
        if (!drawNothing) dc.FillSolidRect(QRect(0, 0, 200, 50), colour);
    }
};
} // namespace

TEST(DisegnoCtl, RecordsInMemoryAndRestoresTheSwitches) {
    FakeOffer offer;
    CDisegnoCtl ctl;
    ctl.resize(300, 200);
    ctl.setOffer(&offer);
    ctl.UpdateDrawing();
    EXPECT_EQ(offer.drawn, 1);
    EXPECT_FALSE(offer.drawScale);
    EXPECT_FALSE(offer.keep);
    ASSERT_TRUE(ctl.picture().isLoaded());
    EXPECT_EQ(ctl.picture().GetWidth(), 200);
    const QImage shot = ctl.grab().toImage();
    EXPECT_EQ(shot.pixelColor(150, 100), QColor(Qt::darkBlue));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white));            // frame: white top-left
    EXPECT_EQ(shot.pixelColor(299, 199), QColor(0x80, 0x80, 0x80)); // grey bottom-right
    // Painting stored the corrected settings back.
    EXPECT_EQ(offer.percent, 100);
    EXPECT_EQ(offer.ratio, 1);
    EXPECT_FALSE(offer.toScale);

    // A change of the drawing options shows the newly drawn unit.
    offer.toScale = true;
    offer.colour = Qt::darkRed;
    ctl.UpdateDrawing();
    EXPECT_EQ(ctl.grab().toImage().pixelColor(150, 100), QColor(Qt::darkRed));

    // Nothing drawn: the picture shown so far stays.
    offer.drawNothing = true;
    ctl.UpdateDrawing();
    EXPECT_EQ(ctl.picture().GetWidth(), 200);
}

TEST_F(Pictures, ABoxWhoseLeftLiesRightOfItsRightDrawsThePictureMirrored) {
    // 80 x 40: red left half, blue right half.
    ASSERT_TRUE(zantest::writeAll(
        path("lr.svg"),
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">
<rect x="0" y="0" width="40" height="40" fill="#ff0000"/><rect x="40" y="0" width="40" height="40" fill="#0000ff"/></svg>)"));
    CEMF emf;
    ASSERT_TRUE(emf.Load(path("lr.svg")));
    QImage plain = white(100, 40), mirrored = white(100, 40);
    {
        CImageDC dc(&plain);
        ASSERT_TRUE(emf.Draw(dc, QRect(10, 0, 80, 40)));
    }
    {
        CImageDC dc(&mirrored);
        // Left edge 90, right edge 10: the same box, mirrored.
        ASSERT_TRUE(emf.Draw(dc, QRect(90, 0, -80, 40)));
    }
    EXPECT_EQ(plain.pixelColor(15, 20), QColor(Qt::red));
    EXPECT_EQ(plain.pixelColor(85, 20), QColor(Qt::blue));
    EXPECT_EQ(mirrored.pixelColor(15, 20), QColor(Qt::blue));
    EXPECT_EQ(mirrored.pixelColor(85, 20), QColor(Qt::red));
    // Nothing leaves the box.
    EXPECT_EQ(mirrored.pixelColor(5, 20), QColor(Qt::white));
    EXPECT_EQ(mirrored.pixelColor(95, 20), QColor(Qt::white));
    // Every column of the mirrored drawing is the plain drawing's column seen in a mirror.
    for (int x = 10; x < 90; ++x)
        ASSERT_EQ(mirrored.pixelColor(x, 20), plain.pixelColor(99 - x, 20)) << x;
}
