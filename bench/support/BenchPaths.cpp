#include "bench/support/BenchPaths.h"

#include <QDir>

namespace zanbench {

QString source(const QString& relative) {
    return QDir(QStringLiteral(ZAN_SOURCE_DIR)).filePath(relative);
}

QString stage(const QString& relative) {
    return QDir(QStringLiteral(ZAN_STAGE_DIR)).filePath(relative);
}

} // namespace zanbench
