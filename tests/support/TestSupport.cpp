#include "tests/support/TestSupport.h"

#include "platform/zip/Zip.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

// The sanitizers' options of every test program, read by the runtimes at
// start-up (an environment variable of the same name still wins). The leak
// check at exit does not scan thread storage (use_tls=0): its walk of the
// dynamic thread storage of the loaded plugins crashes at random; an
// allocation held only there is reported, not hidden.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZAN_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0:use_tls=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

namespace zantest {

QString source(const QString& relative) {
    return QDir(QStringLiteral(ZAN_SOURCE_DIR)).filePath(relative);
}

QString stage(const QString& relative) {
    return QDir(QStringLiteral(ZAN_STAGE_DIR)).filePath(relative);
}

QMap<QString, double>& baseConfigNumbers() {
    static QMap<QString, double> numbers;
    return numbers;
}

QString tool(const QString& name) {
    return QDir(QStringLiteral(ZAN_TOOLS_DIR)).filePath(name);
}

bool copyOfMadeFile(const QString& target, const QStringList& inputs, const FileMaker& make, QString* error) {
    QCryptographicHash key(QCryptographicHash::Sha1);
    for (const QString& input : inputs) {
        QFile f(source(input));
        if (!f.open(QIODevice::ReadOnly)) {
            if (error) *error = input + QStringLiteral(": cannot be read");
            return false;
        }
        key.addData(input.toUtf8());
        key.addData(QByteArrayView("\0", 1));
        key.addData(&f);
        key.addData(QByteArrayView("\0", 1));
    }
    const QString folder = QStringLiteral(ZAN_TEST_CACHE_DIR);
    QDir().mkpath(folder);
    const QString name = QString::fromLatin1(key.result().toHex());
    const QString made = QDir(folder).filePath(name);
    QLockFile lock(made + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock()) {
        if (error) *error = made + QStringLiteral(": cannot be locked");
        return false;
    }
    if (!QFileInfo::exists(made)) {
        const QString part = made + QStringLiteral(".part");
        QFile::remove(part);
        if (!make(part, error)) {
            QFile::remove(part);
            return false;
        }
        if (!QFile::rename(part, made)) {
            if (error) *error = made + QStringLiteral(": cannot be written");
            return false;
        }
    }
    lock.unlock();
    QFile::remove(target);
    if (!QFile::copy(made, target)) {
        if (error) *error = target + QStringLiteral(": cannot be written");
        return false;
    }
    QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                 QFileDevice::ReadOther);
    return true;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QByteArray zipMember(const QString& archive, const QString& name) {
    const zan::ZipArchiveReadResult zip = zan::ReadZipArchiveBytes(readAll(archive));
    for (const zan::ZipEntry& e : zip.entries)
        if (e.name == name) return e.bytes;
    return {};
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& goldenRelative) {
    const QString path = source(goldenRelative);
    if (qEnvironmentVariable("ZAN_UPDATE_GOLDEN") == QLatin1String("1")) {
        if (!writeAll(path, actual))
            return ::testing::AssertionFailure() << "cannot write golden file " << path.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "missing golden file " << path.toStdString()
                                             << " (run with ZAN_UPDATE_GOLDEN=1 to create it)";
    const QByteArray expected = f.readAll();
    if (expected == actual) return ::testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < expected.size() && i < actual.size() && expected[i] == actual[i])
        ++i;
    return ::testing::AssertionFailure()
           << "differs from " << path.toStdString() << " at byte " << i << " (expected " << expected.size()
           << " bytes, got " << actual.size() << ")";
}

ScopedConfigHome::ScopedConfigHome()
    : old_(qgetenv("XDG_CONFIG_HOME")), hadOld_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

ScopedConfigHome::~ScopedConfigHome() {
    if (hadOld_)
        qputenv("XDG_CONFIG_HOME", old_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString screenshotFolder() {
    const QString dir = QDir::currentPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    return dir;
}

} // namespace zantest
