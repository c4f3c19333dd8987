#pragma once
// Helpers shared by the tests: private temporary folders, file reading and
// golden-file comparison.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace zantest {

// Absolute path of a file in the source tree, e.g. source("tests/fixtures/x.ini").
QString source(const QString& relative);
// Absolute path of a file in the staged program folder of the build.
QString stage(const QString& relative);

// The brand numbers every test program starts with (the test main sets
// them): what a fixture that sets its own brand numbers starts from.
QMap<QString, double>& baseConfigNumbers();
// Absolute path of a developer tool of the build (dbbuild, zancrypt).
QString tool(const QString& name);

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);
// One member of a ZIP package (a workbook, a document); empty when the
// package cannot be read or has no such member.
QByteArray zipMember(const QString& archive, const QString& name);

// Compares bytes with the golden file (path relative to the source tree).
// With ZAN_UPDATE_GOLDEN=1 in the environment the golden file is rewritten.
::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& goldenRelative);

// A file made from source files (a database built from its scripts) is made
// once per build and copied for each caller: the first caller makes it in the
// build's test cache folder under a name taken from the inputs' names and
// bytes, so that a changed script makes a new one, and concurrent test
// processes wait for it (a lock on the name). `target` is replaced by a
// writable copy. The inputs are paths relative to the source tree.
using FileMaker = std::function<bool(const QString& output, QString* error)>;
bool copyOfMadeFile(const QString& target, const QStringList& inputs, const FileMaker& make,
                    QString* error = nullptr);

// The folder the tests write their screenshots into ("screenshots" below
// the current folder, made when missing).
QString screenshotFolder();

// A private temporary folder that also serves as $XDG_CONFIG_HOME for the
// lifetime of the object, so that tests never touch the user's settings.
class ScopedConfigHome {
public:
    ScopedConfigHome();
    ~ScopedConfigHome();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
    bool hadOld_;
};

// An environment variable set for the lifetime of the object, then put back.
class ScopedEnvVar {
public:
    ScopedEnvVar(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvVar() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvVar(const ScopedEnvVar&) = delete;
    ScopedEnvVar& operator=(const ScopedEnvVar&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

} // namespace zantest
