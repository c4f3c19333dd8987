#include "foundation/util/ModuleVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace zan {

namespace {

constexpr char kMarker[] = "ZANVERSION:";
constexpr qsizetype kMarkerLength = sizeof kMarker - 1;

// Parses "a.b.c.d\0" at p (at most end); false unless four numbers of at
// most 5 digits, each up to 65535, end in a NUL.
bool parseVersion(const char* p, const char* end, std::array<std::uint32_t, 4>& parts, qsizetype& length) {
    const char* start = p;
    for (int k = 0; k < 4; ++k) {
        std::uint32_t value = 0;
        int digits = 0;
        while (p < end && *p >= '0' && *p <= '9' && digits < 6) {
            value = value * 10 + std::uint32_t(*p - '0');
            ++p;
            ++digits;
        }
        if (digits == 0 || digits > 5 || value > 0xFFFF || p >= end) return false;
        parts[size_t(k)] = value;
        if (*p != (k < 3 ? '.' : '\0')) return false;
        ++p;
    }
    length = p - start - 1;
    return true;
}

} // namespace

CModuleVersion::~CModuleVersion() = default;

QString CModuleVersion::resolve(const QString& fileName) {
    if (fileName.isEmpty()) return {};
    if (fileName.contains(QLatin1Char('/'))) return QFileInfo::exists(fileName) ? fileName : QString();
    QStringList folders;
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    folders << QDir::currentPath();
    const QString libraryPath = qEnvironmentVariable("LD_LIBRARY_PATH");
    folders << libraryPath.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

bool CModuleVersion::readVersion(const QString& path) {
    m_fixed = FixedFileInfo();
    m_versionData.clear();
    m_language = 0;
    m_codePage = 1252;
    if (path.isEmpty()) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
    const uchar* mapped = file.map(0, file.size());
    QByteArray bytes;
    QByteArrayView data;
    if (mapped) {
        data = QByteArrayView(reinterpret_cast<const char*>(mapped), file.size());
    } else {
        bytes = file.readAll();
        data = bytes;
    }
    const char* end = data.data() + data.size();
    for (qsizetype at = data.indexOf(QByteArrayView(kMarker, kMarkerLength)); at >= 0;
         at = data.indexOf(QByteArrayView(kMarker, kMarkerLength), at + 1)) {
        std::array<std::uint32_t, 4> parts{};
        qsizetype length = 0;
        if (!parseVersion(data.data() + at + kMarkerLength, end, parts, length)) continue;
        m_versionData = QByteArray(data.data() + at, kMarkerLength + length);
        m_fixed.dwSignature = Signature;
        m_fixed.dwStrucVersion = 0x00010000;
        m_fixed.dwFileVersionMS = m_fixed.dwProductVersionMS = parts[0] << 16 | parts[1];
        m_fixed.dwFileVersionLS = m_fixed.dwProductVersionLS = parts[2] << 16 | parts[3];
        return true;
    }
    return false;
}

bool CModuleVersion::GetFileVersionInfo(const QString& fileName) {
    m_fileTime = QDateTime();
    const QString path = resolve(fileName);
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        m_fileTime = info.lastModified().toLocalTime();
    }
    return readVersion(path) && m_fixed.dwSignature == Signature;
}

bool CModuleVersion::ReadFixedFileInfo(const QString& fileName) {
    return readVersion(resolve(fileName));
}

} // namespace zan
