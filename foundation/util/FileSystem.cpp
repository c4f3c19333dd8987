/*
 * Classifies the storage behind a path, creates a missing folder and holds one program-wide folder
 * string; paths given to the first two may use backslashes.
 */
#include "foundation/util/FileSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace zan {

QString ToLocalSeparators(const QString& path) {
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

int CFileSystem::GetDriveType(const QString& path) const {
    const QString p = ToLocalSeparators(path);
    if (p.isEmpty() || !QFileInfo::exists(p)) return NoRootDir;
    const QStorageInfo storage(p);
    if (!storage.isValid()) return Unknown;
    const QByteArray type = storage.fileSystemType().toLower();
    static const QByteArrayList remote = {
        "nfs",  "nfs4",      "cifs",       "smb3",        "smbfs", "ncpfs",          "afs",       "9p",
        "ceph", "glusterfs", "fuse.sshfs", "fuse.davfs2", "davfs", "fuse.glusterfs", "fuse.cifs", "lustre"};
    if (remote.contains(type)) return Remote;
    if (type == "tmpfs" || type == "ramfs") return RamDisk;
    if (type == "iso9660" || type == "udf") return CdRom;
    // Any type not listed above, such as ext4, counts as a fixed disk.
    return Fixed;
}

void CheckDirectory(const QString& path) {
    QString p = ToLocalSeparators(path);
    // Stops at one character so that the root "/" survives.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    if (p.isEmpty()) return;
    const QFileInfo info(p);
    // A link with a missing target does not "exist", hence the second test.
    if (info.exists() || info.isSymLink()) return;
    // Creates one level only; the parent must already be there.
    QDir().mkdir(p);
}

QString& theCartellaProgramma() {
    // Created on the first call; callers read and assign this same string through the reference.
    static QString cartella;
    return cartella;
}

} // namespace zan
