#include "platform/gdi/ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zan {

QString NormalizeSeparators(QString path) {
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString WithTrailingSlash(QString folder) {
    folder = NormalizeSeparators(folder);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

namespace {
QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}
} // namespace

QString ResolvePathNoCase(const QString& input) {
    const QString path = NormalizeSeparators(input);
    if (path.isEmpty()) return {};
    if (QFileInfo::exists(path)) return path;
    const bool absolute = path.startsWith(QLatin1Char('/'));
    QString current = absolute ? QStringLiteral("/") : QString();
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QString base = current.isEmpty() ? QStringLiteral(".") : current;
        const QString next = join(current, part);
        if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(next)) {
            current = next;
            continue;
        }
        const QStringList entries =
            QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QString found;
        for (const QString& e : entries) {
            if (e.compare(part, Qt::CaseInsensitive) == 0) {
                found = e;
                break;
            }
        }
        if (found.isEmpty()) return {};
        current = join(current, found);
    }
    return current;
}

} // namespace zan
