#include "platform/cad3d/StepKeep.h"

#include "platform/fileio/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace zan::solid::detail {

namespace {

// A STEP file as it stood when its key was recorded: the key, and the
// file's size and modification time, so that a file replaced or edited
// since is not taken for the one written.
struct Entry {
    QByteArray key;
    qint64 size = -1;
    qint64 mtimeNs = -1;
    bool valid() const { return !key.isEmpty() && size >= 0; }
};

bool stamp(const QString& path, Entry& e) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    e.size = qint64(st.st_size);
    e.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return true;
}

// True when the file at `path` is still the one the entry recorded.
bool matches(const QString& path, const Entry& e) {
    if (!e.valid()) return false;
    Entry now;
    return stamp(path, now) && now.size == e.size && now.mtimeNs == e.mtimeNs;
}

Entry parse(const QByteArray& line) {
    const QList<QByteArray> f = line.trimmed().split(' ');
    Entry e;
    if (f.size() != 3) return e;
    bool ok1 = false, ok2 = false;
    e.size = f[1].toLongLong(&ok1);
    e.mtimeNs = f[2].toLongLong(&ok2);
    if (!ok1 || !ok2) return Entry{};
    e.key = f[0];
    return e;
}

QByteArray format(const Entry& e) {
    return e.key + ' ' + QByteArray::number(e.size) + ' ' + QByteArray::number(e.mtimeNs) + '\n';
}

const QByteArray kHeader = "zan-step-key 1\n";

void readKeys(const QString& keyPath, Entry& current, Entry& previous) {
    QFile f(keyPath);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.size() < 2 || lines[0] + '\n' != kHeader) return;
    current = parse(lines[1]);
    if (lines.size() > 2) previous = parse(lines[2]);
}

bool rename(const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A second name for the file (the old bytes stay reachable once the file
// is replaced); a copy where the file system has no links.
bool link(const QString& from, const QString& to) {
    QFile::remove(to);
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return true;
    return QFile::copy(from, to);
}

} // namespace

QString StepKeyPath(const QString& stpPath) {
    const QFileInfo fi(stpPath);
    return fi.absoluteDir().filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".key"));
}

QString StepPreviousPath(const QString& stpPath) {
    const QFileInfo fi(stpPath);
    return fi.absoluteDir().filePath(QLatin1Char('.') + fi.fileName() + QStringLiteral(".prev"));
}

bool KeepOrWriteStep(const QString& stpPath, const QByteArray& key, const std::function<void()>& write) {
    const QString keyPath = StepKeyPath(stpPath), prevPath = StepPreviousPath(stpPath);
    Entry current, previous;
    readKeys(keyPath, current, previous);
    if (current.key == key && matches(stpPath, current)) return false;
    const bool haveCurrent = matches(stpPath, current);
    const bool havePrevious = matches(prevPath, previous);
    // No key may claim a file while the files are being changed.
    QFile::remove(keyPath);
    Entry nowCurrent, nowPrevious;
    bool wrote = false;
    if (havePrevious && previous.key == key) {
        // The version before is the model: it comes back under the STEP
        // file's name (a rename keeps its bytes and time), the file it
        // replaces becomes the version before.
        const QString swap = prevPath + QStringLiteral(".swap");
        const bool keep = haveCurrent && link(stpPath, swap);
        if (!rename(prevPath, stpPath)) {
            QFile::remove(swap);
            write();
            wrote = true;
        } else {
            nowCurrent = previous;
            if (keep && rename(swap, prevPath)) {
                nowPrevious = current;
                stamp(prevPath, nowPrevious);
            }
            QFile::remove(swap);
        }
    } else {
        QFile::remove(prevPath);
        const bool keep = haveCurrent && link(stpPath, prevPath);
        write();
        wrote = true;
        if (keep) {
            nowPrevious = current;
            if (!stamp(prevPath, nowPrevious)) nowPrevious = Entry{};
        }
    }
    if (wrote) {
        nowCurrent.key = key;
        if (!stamp(stpPath, nowCurrent)) return true;
    }
    if (!nowPrevious.valid()) QFile::remove(prevPath);
    QByteArray text = kHeader + format(nowCurrent);
    if (nowPrevious.valid()) text += format(nowPrevious);
    // The keys only spare later writes: a key that cannot be written costs
    // a write next time, nothing else.
    WriteFileAtomically(keyPath, text, nullptr);
    return wrote;
}

} // namespace zan::solid::detail
