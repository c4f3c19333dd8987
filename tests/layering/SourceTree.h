#pragma once
// The program's source files, for the tests that read the source tree.
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStringList>

namespace layering {

// The .cpp and .h files of the top folders of the source tree, relative to
// its root and sorted. The top folders are those with a CMakeLists.txt
// (build folders inside the tree have none).
inline QStringList sourceFiles() {
    const QDir root(zantest::source(QString()));
    QStringList files;
    for (const QString& top : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!QFileInfo::exists(root.filePath(top + QStringLiteral("/CMakeLists.txt")))) continue;
        QDirIterator it(root.filePath(top), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << root.relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

} // namespace layering
