// Pictures: a file of any content under a picture name (SVG, PNG, BMP, JPEG,
// GIF, or a metafile name that resolves to its SVG) is loaded and drawn
// into a small bitmap; a BMP name is loaded as a device-independent bitmap
// too. The input's first byte chooses the name.
#include "foundation/pictures/Dib.h"
#include "foundation/pictures/PictureImage.h"
#include "fuzz/FuzzSupport.h"
#include "platform/gdi/DeviceContext.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

QString g_dir;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(true);
    g_dir = zanfuzz::tempFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs stay under 64 KiB for speed only: every picture is written to a
    // file, loaded and drawn three times, and a larger file finds nothing a
    // small one cannot declare.
    if (size < 1 || size > 65536) return 0;
    static const char* const names[] = {"p.svg", "p.png", "p.bmp", "p.jpg", "p.gif", "p.emf", "p.SVG", "p"};
    const int pick = data[0] % int(std::size(names));
    const QByteArray bytes = zanfuzz::bytesOf(data + 1, size - 1);
    QString name = QString::fromLatin1(names[pick]);
    // A metafile name is read from the SVG of the same base name.
    const QString file = QDir(g_dir).filePath(pick == 5 ? QStringLiteral("p.svg") : name);
    {
        QFile f(file);
        zanfuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size(),
                       "cannot write the input file");
    }
    zan::CPictureImage::ClearCache();
    zan::CPictureImage picture;
    if (picture.LoadFile(QDir(g_dir).filePath(name))) {
        QImage target(48, 32, QImage::Format_ARGB32);
        target.fill(Qt::white);
        zan::CImageDC dc(&target);
        const QSize s = picture.GetSize(&dc);
        zanfuzz::check(s.width() >= 0 && s.height() >= 0, "a loaded picture has a negative size");
        picture.Render(dc, QRect(0, 0, 48, 32), 0, 0, QRect());
        picture.Render(dc, QRect(2, 3, 20, 10), 5, 7, QRect(0, 0, 10, 10));
        picture.Render(dc, QRect(), 0, 0, QRect());
    }
    if (pick == 2) {
        zan::CDib dib;
        if (dib.Load(file)) {
            QImage target(16, 16, QImage::Format_RGB32);
            zan::CImageDC dc(&target);
            dib.Draw(dc);
            const QRect dest(0, 0, 8, 8);
            dib.Draw(dc, &dest);
            dib.DrawTransparent(dc, 1, 1, QColor(255, 255, 255));
        }
    }
    QFile::remove(file);
    return 0;
}
