/*
 * Gives the harnesses one Qt application, one temporary folder and SQLite files built from scripts
 * in the source tree. Failures in the set-up and in the harnesses' own checks all end in broken(),
 * which prints a line and aborts.
 */
#include "fuzz/FuzzSupport.h"

#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace zanfuzz {

namespace {
// Qt keeps a reference to argc and the argv pointer, so they must outlive the application object.
int g_argc = 1;
char g_arg0[] = "zan-fuzz";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

void ensureApplication(bool gui) {
    if (QCoreApplication::instance()) return;
    // Must precede the constructor, which reads the platform name.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application lives for the whole run; libFuzzer ends the process.
    if (gui)
        new QGuiApplication(g_argc, g_argv);
    else
        new QCoreApplication(g_argc, g_argv);
    // Comes last because constructing the application sets the locale from the environment on
    // Unix.
    std::setlocale(LC_ALL, "C");
}

QString source(const QString& relative) {
    return QStringLiteral(ZAN_SOURCE_DIR "/") + relative;
}

QString tempFolder() {
    static QTemporaryDir dir;
    if (!dir.isValid()) broken("no temporary folder");
    return dir.path();
}

void buildDatabase(const QString& path, const char* const* scripts, int count) {
    // The scripts need to start from an empty file; they then run in array order, schema before
    // seed.
    QFile::remove(path);
    zan::db::Database db;
    if (!db.open(path, zan::db::Access::Create)) broken("cannot create database", path);
    for (int i = 0; i < count; ++i) {
        QFile f(source(QString::fromLatin1(scripts[i])));
        if (!f.open(QIODevice::ReadOnly) || !db.execScript(QString::fromUtf8(f.readAll())))
            broken("cannot run script",
                   QString::fromLatin1(scripts[i]) + QStringLiteral(": ") + db.lastError().message);
    }
}

void broken(const char* what, const QString& detail) {
    std::fprintf(stderr, "zan-fuzz: %s%s%s\n", what, detail.isEmpty() ? "" : ": ", qPrintable(detail));
    std::abort();
}

} // namespace zanfuzz
