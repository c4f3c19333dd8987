#include "tests/support/CommaLocale.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zantest {

namespace {

const char* const kNames[] = {"de_DE.UTF-8", "it_IT.UTF-8"};

bool writesComma() {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    return std::strcmp(buf, "1,5") == 0;
}

QString trySet() {
    for (const char* name : kNames)
        if (std::setlocale(LC_ALL, name) && writesComma()) return QString::fromLatin1(name);
    std::setlocale(LC_ALL, "C");
    return {};
}

// Compiles de_DE.UTF-8 once per test run into a private folder named by
// LOCPATH. Empty when localedef or the locale sources are missing. The
// folder goes when the test program ends.
QString compileLocale() {
    static std::unique_ptr<QTemporaryDir> dir;
    static bool tried = false;
    if (!tried) {
        tried = true;
        if (QStandardPaths::findExecutable(QStringLiteral("localedef")).isEmpty()) return {};
        dir = std::make_unique<QTemporaryDir>();
        QProcess p;
        p.start(QStringLiteral("localedef"),
                {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                 dir->filePath(QStringLiteral("de_DE.UTF-8"))});
        if (!p.waitForFinished(60000) || p.exitCode() > 1) {
            dir.reset();
            return {};
        }
        ::setenv("LOCPATH", dir->path().toLocal8Bit().constData(), 1);
    }
    return dir ? dir->path() : QString();
}

} // namespace

CommaLocale::CommaLocale() {
    name_ = trySet();
    if (name_.isEmpty() && !compileLocale().isEmpty()) name_ = trySet();
}

CommaLocale::~CommaLocale() {
    std::setlocale(LC_ALL, "C");
}

} // namespace zantest
