/*
 * Turns a cell's value into a picture file within one folder and paints it. Draw strips the size
 * mark, asks ResolveInFolder for the path, then loads and paints through the single picture_
 * member, which serves whichever value is drawn next. An empty path ends the drawing, and only one
 * that comes with a reason is logged.
 */
#include "foundation/grid/PictureCell.h"

#include "foundation/pictures/PictureImage.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace zan {

namespace {

Q_LOGGING_CATEGORY(lcPictures, "zan.pictures")

bool inside(const QString& path, const QString& folder) {
    // The slash after the folder keeps /pics2/a.svg from counting as inside /pics. The root
    // already ends in a slash, so it is compared as it stands.
    return folder == QLatin1String("/") ? path.startsWith(folder)
                                        : path.startsWith(folder + QLatin1Char('/'));
}

} // namespace

QString CPictureCell::ResolveInFolder(const QString& folderIn, const QString& nameIn, QString* refusal) {
    const QString name = NormalizeSeparators(nameIn.trimmed());
    if (name.isEmpty()) return {};
    QString folder = QDir::cleanPath(
        QDir(folderIn.isEmpty() ? QStringLiteral(".") : NormalizeSeparators(folderIn)).absolutePath());
    // The folder as it is spelled on disk: shipped folders are found without case.
    const QString onDisk = ResolvePathNoCase(folder);
    if (!onDisk.isEmpty()) folder = QDir::cleanPath(onDisk);
    const QString wanted =
        QDir::cleanPath(QDir::isAbsolutePath(name) ? name : folder + QLatin1Char('/') + name);
    auto refuse = [&](const char* why) {
        if (refusal)
            *refusal = QStringLiteral("Picture %1 refused: %2 the picture folder %3")
                           .arg(nameIn, QLatin1String(why), folder);
        return QString();
    };
    // The name as written: ".." or an absolute path may not leave the folder.
    if (!inside(wanted, folder)) return refuse("outside");
    const QString found = CPictureImage::ResolvePictureFile(wanted);
    if (found.isEmpty()) return {};
    // The file reached: a symbolic link may not lead out of the folder.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    const QString realFile = QFileInfo(found).canonicalFilePath();
    // Both sides are canonical because the folder may itself be a link: with /pics leading to
    // /data/pics, the file resolves to /data/pics/a.svg and would fail against /pics.
    // canonicalFilePath is empty for a path that does not exist, and that is refused too.
    if (realFolder.isEmpty() || realFile.isEmpty() || !inside(realFile, realFolder))
        return refuse("a link out of");
    return found;
}

void CPictureCell::Draw(CDC& dc, const QRect& rect, int, int, const grid::CellStyle&, const QString& value) {
    if (rect.width() <= 1 || rect.height() <= 1 || value.trimmed().isEmpty()) return;
    QString name = value.trimmed();
    const bool natural = name.endsWith(QLatin1String("#N"));
    if (natural) name.chop(2);
    QString refusal;
    const QString path = ResolveInFolder(folder_, name, &refusal);
    // Draw runs again at each repaint, so without the set one bad value would fill the log.
    if (!refusal.isEmpty() && !refused_.contains(value)) {
        refused_.insert(value);
        qCWarning(lcPictures).noquote() << refusal;
    }
    if (path.isEmpty() || !picture_.Load(path)) return;
    if (natural) {
        const int w = picture_.GetWidth(&dc), h = picture_.GetHeight(&dc);
        picture_.Draw(dc, QRect(rect.left(), rect.top(), w, h));
    } else {
        picture_.Draw(dc, rect);
    }
}

} // namespace zan
