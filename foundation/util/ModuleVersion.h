#pragma once
// Version of a program file of ours (executable or shared library).
//
// Our binaries carry their version as a marker text
//     "ZANVERSION:<major>.<minor>.<build>.<revision>" followed by a NUL,
// each number 0 to 65535. A C++ file of the program states it once with
// ZAN_MODULE_VERSION(1, 2, 3, 4) (in a source file the binary links in
// directly, such as the one holding main); the two calculation libraries,
// which use no other folder, define the same marker text themselves. The
// reader scans the file for the first well-formed marker.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>

// The numbers may be literals or macros that expand to literals.
#define ZAN_VERSION_STRINGIZE_(x) #x
#define ZAN_VERSION_STRINGIZE(x) ZAN_VERSION_STRINGIZE_(x)
#define ZAN_MODULE_VERSION_TEXT(major, minor, build, revision)                                               \
    "ZANVERSION:" ZAN_VERSION_STRINGIZE(major) "." ZAN_VERSION_STRINGIZE(minor) "." ZAN_VERSION_STRINGIZE(   \
        build) "." ZAN_VERSION_STRINGIZE(revision)
#define ZAN_MODULE_VERSION(major, minor, build, revision)                                                    \
    [[gnu::used]] static const char zanModuleVersionMarker[] =                                               \
        ZAN_MODULE_VERSION_TEXT(major, minor, build, revision)

namespace zan {

class CModuleVersion {
public:
    // The fixed version information, word for word as a version resource
    // holds it: versions as (major << 16 | minor) and (build << 16 | revision).
    struct FixedFileInfo {
        std::uint32_t dwSignature = 0;
        std::uint32_t dwStrucVersion = 0;
        std::uint32_t dwFileVersionMS = 0;
        std::uint32_t dwFileVersionLS = 0;
        std::uint32_t dwProductVersionMS = 0;
        std::uint32_t dwProductVersionLS = 0;
        std::uint32_t dwFileFlagsMask = 0;
        std::uint32_t dwFileFlags = 0;
        std::uint32_t dwFileOS = 0;
        std::uint32_t dwFileType = 0;
        std::uint32_t dwFileSubtype = 0;
        std::uint32_t dwFileDateMS = 0;
        std::uint32_t dwFileDateLS = 0;
    };
    static constexpr std::uint32_t Signature = 0xFEEF04BD;

    CModuleVersion() = default;
    virtual ~CModuleVersion();

    // Reads the file's last-write time (local time; kept even when the file
    // has no version) and its version. True when a version was found.
    // A name without a folder is looked for in the program's folder, the
    // current folder and the folders of LD_LIBRARY_PATH.
    bool GetFileVersionInfo(const QString& fileName);
    // Reads the version only; the file time is left as it is.
    bool ReadFixedFileInfo(const QString& fileName);

    const FixedFileInfo& fixedInfo() const { return m_fixed; }
    // The marker text that was found (empty when none).
    const QByteArray& versionData() const { return m_versionData; }
    std::uint16_t language() const { return m_language; }
    std::uint16_t codePage() const { return m_codePage; }
    // Invalid until a file that exists has been read.
    const QDateTime& fileTime() const { return m_fileTime; }

    int major() const { return int(m_fixed.dwFileVersionMS >> 16); }
    int minor() const { return int(m_fixed.dwFileVersionMS & 0xFFFF); }
    int build() const { return int(m_fixed.dwFileVersionLS >> 16); }
    int revision() const { return int(m_fixed.dwFileVersionLS & 0xFFFF); }

    // The path a file name resolves to (see GetFileVersionInfo); empty when
    // nothing of that name is found.
    static QString resolve(const QString& fileName);

private:
    bool readVersion(const QString& path);

    FixedFileInfo m_fixed;
    QByteArray m_versionData;
    std::uint16_t m_language = 0;
    std::uint16_t m_codePage = 1252;
    QDateTime m_fileTime;
};

} // namespace zan
