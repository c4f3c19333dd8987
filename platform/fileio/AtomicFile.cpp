#include "platform/fileio/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zan {

namespace {

// The process's umask, read without changing it (umask() would, for every
// thread at once); 022 when the kernel does not say.
mode_t currentUmask() {
    mode_t mask = 022;
    if (FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, f)) {
            unsigned value = 0;
            if (std::sscanf(line, "Umask: %o", &value) == 1) {
                mask = mode_t(value) & 0777;
                break;
            }
        }
        std::fclose(f);
    }
    return mask;
}

mode_t modeFor(const QByteArray& target, NewFileMode newFileMode) {
    struct stat st {};
    if (::stat(target.constData(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    return newFileMode == NewFileMode::Private ? mode_t(0600) : mode_t(0666 & ~currentUmask());
}

// The failures a user reads, through Qt's translation (context
// "AtomicFile"): the program gives them in its language.
QString text(const char* source) {
    return QCoreApplication::translate("AtomicFile", source);
}

QString reason(const QString& what, int err) {
    return what + QStringLiteral(": ") + FileErrorText(err);
}

// "<target>.XXXXXX": the six characters mkstemp puts in place of the X's.
bool isTemporaryName(const QByteArray& name, const QStringList& endings) {
    constexpr int kSuffix = 7; // the dot and six characters
    if (name.size() <= kSuffix || name[name.size() - kSuffix] != '.') return false;
    for (qsizetype i = name.size() - kSuffix + 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    const QString target = QFile::decodeName(name.left(name.size() - kSuffix));
    for (const QString& ending : endings)
        if (target.size() > ending.size() && target.endsWith(ending, Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace

QString FileErrorText(int err) {
    // The reasons of a failed write that Qt's own texts leave out; the C
    // library's text would follow the desktop's locale, not the program's
    // language.
    switch (err) {
    case EROFS:
        return text("Read-only file system");
    case EDQUOT:
        return text("Disk quota exceeded");
    case EFBIG:
        return text("File too large");
    case EIO:
        return text("Input/output error");
    default:
        // Qt's texts of the usual ones (a full disk, a refused access, a
        // missing folder) come with its translation; the rest are the C
        // library's.
        return qt_error_string(err);
    }
}

int RemoveStaleTemporaryFiles(const QString& folder, const QStringList& targetEndings,
                              int minimumAgeSeconds) {
    const QByteArray dirName = QFile::encodeName(folder.isEmpty() ? QStringLiteral(".") : folder);
    const int dirFd = ::open(dirName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return 0;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return 0;
    }
    const time_t now = ::time(nullptr);
    const uid_t me = ::geteuid();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (!isTemporaryName(name, targetEndings)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != me) continue;
        if (now - st.st_mtime < minimumAgeSeconds) continue;
        if (::unlinkat(dirFd, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(dir); // closes dirFd too
    return removed;
}

bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error,
                         NewFileMode newFileMode) {
    AtomicFile f(path, newFileMode);
    const bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
    if (!ok && error) *error = f.failure();
    return ok;
}

AtomicFile::AtomicFile(QString path, NewFileMode newFileMode)
    : path_(std::move(path)), newFileMode_(newFileMode) {}

AtomicFile::~AtomicFile() {
    discard();
}

QString AtomicFile::temporaryPath() const {
    return fd_ >= 0 ? QFile::decodeName(temp_) : QString();
}

void AtomicFile::fail(const QString& what, int err) {
    failed_ = true;
    failure_ = reason(what, err);
    setErrorString(failure_);
}

bool AtomicFile::open(OpenMode mode) {
    if (isOpen() || !(mode & WriteOnly) || (mode & (ReadOnly | Append)) || path_.isEmpty()) {
        failure_ = QStringLiteral("Cannot open %1 for an atomic write").arg(path_);
        return false;
    }
    failed_ = false;
    written_ = 0;
    failure_.clear();
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath())) {
        failure_ = text("Unable to create the folder %1").arg(info.absolutePath());
        return false;
    }
    // The target as it is named now: a later change of the current folder
    // does not move the rename.
    target_ = QFile::encodeName(info.absoluteFilePath());
    folder_ = QFile::encodeName(info.absolutePath());
    temp_ = target_ + ".XXXXXX";
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        fail(text("Unable to write %1").arg(path_), errno);
        temp_.clear();
        return false;
    }
    if (::fchmod(fd_, modeFor(target_, newFileMode_)) != 0) {
        fail(text("Unable to write %1").arg(path_), errno);
        discard();
        return false;
    }
    // Unbuffered: every write reaches writeData, and its failure is seen at once.
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::writeData(const char* data, qint64 len) {
    if (fd_ < 0 || failed_) return -1;
    for (qint64 done = 0; done < len;) {
        const ssize_t n = ::write(fd_, data + done, size_t(len - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            // A short write that makes no progress (a full disk, a size limit).
            fail(text("Unable to write %1").arg(path_), n < 0 ? errno : ENOSPC);
            return -1;
        }
    }
    written_ += len;
    return len;
}

bool AtomicFile::commit() {
    if (fd_ < 0) {
        if (failure_.isEmpty()) failure_ = QStringLiteral("%1 was not open").arg(path_);
        return false;
    }
    if (failed_) {
        discard();
        return false;
    }
    const QString what = text("Unable to write %1").arg(path_);
    const int fd = fd_;
    fd_ = -1;
    QIODevice::close();
    bool ok = true;
    int err = 0;
    if (::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp_.constData(), target_.constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        fail(what, err);
        ::unlink(temp_.constData());
        temp_.clear();
        return false;
    }
    temp_.clear();
    // Make the rename itself durable.
    const int dirFd = ::open(folder_.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

void AtomicFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_.constData());
    }
    temp_.clear();
    if (isOpen()) QIODevice::close();
}

} // namespace zan
