#pragma once
// Shipped files (pictures, layouts, templates) are named in the code with the
// case their authors happened to use, and stored folder values may hold "\".
// These helpers find such a file on a case-sensitive file system.
#include <QString>

namespace zan {

// Turns "\" into "/" (stored folder values and names use either).
QString NormalizeSeparators(QString path);

// The existing file or folder whose path equals `path` without regard to the
// case of its components (the exact path when it exists). Relative paths are
// taken from the current folder. Empty when nothing matches. The listing of a
// folder is kept and taken again only once the folder has changed (a file
// added, removed or renamed in it), so that the files of one folder are
// looked up with one listing; a listing taken within two seconds of the
// folder's last change is not kept, since a change in the same tick of the
// file system's clock (two seconds on FAT) may leave the folder's time as it
// was.
QString ResolvePathNoCase(const QString& path);

// Drops the kept folder listings; the number of listings taken since start
// (for tests).
void ForgetFolderListings();
int FolderListingCount();

// `folder` with "/" at its end ("" stays "").
QString WithTrailingSlash(QString folder);

} // namespace zan
