#pragma once
// ZIP archives of one file: the transfer file travels packed as one entry
// under its bare name.
//
// Writing builds the archive in memory and writes it through
// WriteFileAtomically, so a failure leaves no partial archive and never
// replaces a good one. Reading takes untrusted archives: exactly one entry,
// a bare file name, stored or deflated, not encrypted, its size within a cap
// checked on the declared size and again while inflating (the header can
// lie), its CRC and its sizes checked against what it holds.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace zan {

constexpr qint64 kZipDefaultMaxEntrySize = qint64(256) * 1024 * 1024;

enum class ZipError {
    None,
    Unreadable,  // the file cannot be opened or read
    NotAZip,     // no ZIP structure in the bytes
    Corrupt,     // truncated, a bad deflate stream, sizes or headers that disagree
    EntryCount,  // not exactly one entry
    BadName,     // the entry name is not a bare file name
    TooLarge,    // the entry is larger than the cap
    CrcMismatch, // the entry's bytes do not match its CRC
    Unsupported, // encrypted, or a compression method other than stored or deflate
};

struct ZipEntry {
    QString name;
    QByteArray bytes;
};

struct ZipReadResult {
    ZipError error = ZipError::None;
    QString message; // why it failed; empty on success
    ZipEntry entry;
    bool ok() const { return error == ZipError::None; }
};

// True when `name` can be an entry name: not empty, no "/" or "\", no ":"
// (drive letters, alternate streams), not "." or "..", no control characters.
bool IsBareZipEntryName(const QString& name);

// The archive bytes of one entry `entryName` holding `bytes`, deflated,
// dated `modified` (local time; a null or pre-1980 time gives 1980-01-01, so
// equal inputs give equal archives). False with a reason when the name is
// not bare.
bool ZipBytes(const QString& entryName, const QByteArray& bytes, QByteArray* archive,
              QString* error = nullptr, const QDateTime& modified = QDateTime());

// Writes the archive of one entry to `archivePath` atomically.
bool WriteZipFile(const QString& archivePath, const QString& entryName, const QByteArray& bytes,
                  QString* error = nullptr, const QDateTime& modified = QDateTime());

// Packs the file at `filePath` into a new archive at `archivePath`, under its
// bare name (the part after the last "/" or backslash) and dated with its
// modification time. False when either path is
// empty, the file is not readable or the archive cannot be written.
bool ZipFile(const QString& archivePath, const QString& filePath, QString* error = nullptr);

// Reads an archive that must hold exactly one entry with a bare name (its
// directory is checked too, not only the count its end record gives).
ZipReadResult ReadZipBytes(const QByteArray& archive, qint64 maxEntrySize = kZipDefaultMaxEntrySize);
ZipReadResult ReadZipFile(const QString& archivePath, qint64 maxEntrySize = kZipDefaultMaxEntrySize);


// ---- packages of several entries (office documents) ----------------------

// True when `name` can be the path of an entry in a package: relative, "/"
// between parts, no empty, "." or ".." part, no "\" or ":", no control
// characters.
bool IsSafeZipEntryPath(const QString& name);

struct ZipArchiveReadResult {
    ZipError error = ZipError::None;
    QString message; // why it failed; empty on success
    std::vector<ZipEntry> entries; // in the order of the archive's directory
    bool ok() const { return error == ZipError::None; }
};

// The archive bytes of the entries, in the order given, deflated, all dated
// `modified` (as ZipBytes), without extra fields, so that equal inputs give
// equal archives. False with a reason when a name is not a safe entry path
// or occurs twice (compared without regard to ASCII case, as the office
// formats compare part names).
bool ZipArchiveBytes(const std::vector<ZipEntry>& entries, QByteArray* archive, QString* error = nullptr,
                     const QDateTime& modified = QDateTime());

// Reads an untrusted archive of several entries: every name a safe entry
// path, no name twice (without regard to ASCII case), stored or deflated, not encrypted, each entry within
// `maxEntrySize` and all of them within `maxTotalSize` (checked on the
// declared sizes and again while inflating), CRCs and sizes checked; at most
// `maxEntries` entries. Directory entries ("name/", empty) are skipped; an
// archive without any entry is refused (EntryCount), duplicates are BadName.
ZipArchiveReadResult ReadZipArchiveBytes(const QByteArray& archive, qint64 maxEntrySize = kZipDefaultMaxEntrySize,
                                         qint64 maxTotalSize = kZipDefaultMaxEntrySize, int maxEntries = 10000);

} // namespace zan
