#pragma once
// Helpers shared by the tests: private temporary folders, file reading and
// golden-file comparison.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace zantest {

// Absolute path of a file in the source tree, e.g. source("tests/fixtures/x.ini").
QString source(const QString& relative);
// Absolute path of a file in the staged program folder of the build.
QString stage(const QString& relative);
// Absolute path of a developer tool of the build (dbbuild, zancrypt).
QString tool(const QString& name);

QByteArray readAll(const QString& path);
bool writeAll(const QString& path, const QByteArray& bytes);

// Compares bytes with the golden file (path relative to the source tree).
// With ZAN_UPDATE_GOLDEN=1 in the environment the golden file is rewritten.
::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& goldenRelative);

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
