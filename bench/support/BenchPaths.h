#pragma once
// The folders of the build, for benchmark programs that read the source tree
// or the staged program folder.
#include <QString>

namespace zanbench {

// Absolute path of a file in the source tree, e.g. source("data/db/x.sql").
QString source(const QString& relative);
// Absolute path of a file in the staged program folder of the build.
QString stage(const QString& relative);

} // namespace zanbench
