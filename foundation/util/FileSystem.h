#pragma once
// File-system helpers: the kind of drive a folder lies on, and making sure a
// working folder exists.
#include <QString>

namespace zan {

class CFileSystem {
public:
    enum DriveType {
        Unknown = 0,
        NoRootDir = 1,
        Removable = 2,
        Fixed = 3,
        Remote = 4,
        CdRom = 5,
        RamDisk = 6
    };

    CFileSystem() = default;
    virtual ~CFileSystem() = default;

    // The kind of file system the path lies on: Remote for network file
    // systems (NFS, SMB/CIFS, sshfs, ...), CdRom for optical media, RamDisk
    // for tmpfs/ramfs, Fixed for every other local one, NoRootDir when the
    // path does not exist, Unknown when it cannot be told. "\" counts as a
    // folder separator. Callers treat Unknown and Remote as a network drive.
    int GetDriveType(const QString& path) const;
};

// Creates the folder when nothing of that name exists. Only the last level is
// made (the folder above must exist), and a file of that name counts as
// present. Failures are not reported: a later write into the folder fails in
// the caller's own way. "\" counts as a folder separator.
void CheckDirectory(const QString& path);

// The program folder start-up found ("" until it is set): what the program
// resolves below its own folder when its settings name none, instead of the
// working folder.
QString& theCartellaProgramma();

// The path with "\" turned into "/".
QString ToLocalSeparators(const QString& path);

} // namespace zan
