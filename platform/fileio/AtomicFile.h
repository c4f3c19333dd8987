#pragma once
// Writes that replace a file whole or not at all.
//
// The new content goes to a temporary file with a unique name (mkstemp)
// beside the target, so that the rename stays on one file system and is
// atomic. Plain POSIX calls carry the bytes, so that every short write,
// failed sync or close is seen: Qt's buffered file writes (QSaveFile
// included) have reported success for a write cut short by a full disk.
// The temporary file is synced, renamed over the target, and the folder is
// synced so that the rename itself survives a crash. On any failure the old
// file stays as it was and the temporary file is removed.
//
// The file written keeps the permission bits of the file it replaces; a new
// file gets those of `newFileMode`. A symbolic link at the path is replaced
// by the new file, not followed.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace zan {

// Removes from `folder` the temporary files of writes that never ended (a
// process killed while it wrote): files named after a target ending in one
// of `targetEndings` (compared without case), a dot and six letters or
// digits, as open() below names them ("offer.txp.Ab12Cd" for ".txp"). Only
// regular files of this user, neither links nor folders, that nobody has
// written for `minimumAge`: a write still running keeps its file newer than
// that, since it writes the file as it goes and ends within seconds. Returns
// the number removed.
int RemoveStaleTemporaryFiles(const QString& folder, const QStringList& targetEndings, int minimumAgeSeconds);

// The reason a file operation failed (an errno value) as the user reads it:
// through Qt's translation, so in the program's language where one has it
// (a full disk, a refused access, a read-only or full quota file system).
QString FileErrorText(int err);

enum class NewFileMode {
    Shared,  // what creating the file with open() gives: 0666 less the umask
    Private, // 0600: readable by its owner only
};

// Writes `bytes` to `path` (its folder is created when missing). False with
// a reason in `error` leaves any old file as it was.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr,
                         NewFileMode newFileMode = NewFileMode::Shared);

// The same for writers that stream into a device (QPdfWriter): open(), write
// through the device, then commit(). Destroying the object, or discard(),
// before a successful commit() removes the temporary file and leaves the
// target untouched. A failed write makes every later write and the commit
// fail. The device is sequential and write-only.
class AtomicFile : public QIODevice {
public:
    explicit AtomicFile(QString path, NewFileMode newFileMode = NewFileMode::Shared);
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the folder and the temporary file; only WriteOnly is accepted.
    bool open(OpenMode mode = WriteOnly) override;
    // Syncs, closes and renames the temporary file over the target.
    bool commit();
    // Removes the temporary file; the target stays as it was. close() does
    // the same: only commit() replaces the target.
    void discard();
    void close() override { discard(); }

    bool isSequential() const override { return true; }
    const QString& targetPath() const { return path_; }
    // The temporary file while open (for tests); empty otherwise.
    QString temporaryPath() const;
    // Bytes written since open().
    qint64 written() const { return written_; }
    // True once a write has failed (failure() says why).
    bool failed() const { return failed_; }
    // Why the last open, write or commit failed.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    void fail(const QString& what, int err);

    QString path_;
    NewFileMode newFileMode_;
    QByteArray target_, folder_; // encoded absolute names, fixed at open()
    QByteArray temp_;            // encoded name of the temporary file while open
    int fd_ = -1;
    bool failed_ = false;
    qint64 written_ = 0;
    QString failure_;
};

} // namespace zan
