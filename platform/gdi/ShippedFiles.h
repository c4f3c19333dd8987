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
// taken from the current folder. Empty when nothing matches.
QString ResolvePathNoCase(const QString& path);

// `folder` with "/" at its end ("" stays "").
QString WithTrailingSlash(QString folder);

} // namespace zan
