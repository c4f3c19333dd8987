#include "platform/gdi/ShippedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <map>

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

// --- folder listings -------------------------------------------------------

struct FolderListing {
    std::filesystem::file_time_type modified; // the folder's time when listed
    QHash<QString, QString> byFoldedName;     // the first entry of each name without case
};

constexpr int kListingLimit = 64;
// A listing taken this soon after the folder's last change may miss a change
// made in the same tick of the file system's clock (two seconds on FAT): it is
// used once, not kept.
constexpr auto kSettledAfter = std::chrono::seconds(2);

QMutex g_listingsLock;
int g_listings = 0;

std::map<QString, FolderListing>& listings() {
    static std::map<QString, FolderListing> l;
    return l;
}

// The entry of `folder` (as spelled on disk) named `name` without case, in
// the order QDir lists the folder; empty when there is none.
QString entryNoCase(const QString& folder, const QString& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_time_type modified = fs::last_write_time(fs::path(folder.toStdString()), ec);
    if (ec) return {};
    const QString key = QFileInfo(folder).absoluteFilePath();
    const QString folded = name.toCaseFolded();
    QMutexLocker lock(&g_listingsLock);
    auto& all = listings();
    if (auto it = all.find(key); it != all.end()) {
        if (it->second.modified == modified) return it->second.byFoldedName.value(folded);
        all.erase(it);
    }
    FolderListing listing;
    listing.modified = modified;
    ++g_listings;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& e : entries) {
        const QString k = e.toCaseFolded();
        if (!listing.byFoldedName.contains(k)) listing.byFoldedName.insert(k, e);
    }
    const QString found = listing.byFoldedName.value(folded);
    if (fs::file_time_type::clock::now() - modified >= kSettledAfter) {
        if (int(all.size()) >= kListingLimit) all.clear();
        all.emplace(key, std::move(listing));
    }
    return found;
}
} // namespace

void ForgetFolderListings() {
    QMutexLocker lock(&g_listingsLock);
    listings().clear();
}

int FolderListingCount() {
    QMutexLocker lock(&g_listingsLock);
    return g_listings;
}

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
        const QString found = entryNoCase(base, part);
        if (found.isEmpty()) return {};
        current = join(current, found);
    }
    return current;
}

} // namespace zan
