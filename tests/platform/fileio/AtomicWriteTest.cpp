// Atomic file writes: the target is replaced whole or left as it was, no
// temporary file stays behind, and permission bits are kept.
#include "platform/fileio/AtomicFile.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace zan;

namespace {

using zantest::ScopedFileSizeLimit;

// Keeps the permission bits with the set-id and sticky bits and drops the file type, so the result
// compares directly with an octal mode. If stat fails it returns mode_t(-1), which matches no mode
// expected here.
mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : mode_t(-1);
}

// POSIX umask has no plain read: it returns the old mask while setting a new one. The second call
// puts the old mask back, as the mask belongs to the whole process.
mode_t currentUmask() {
    const mode_t m = ::umask(022);
    ::umask(m);
    return m;
}

// Hidden files are listed too, since a temporary file whose name starts with a dot would otherwise
// go unnoticed.
QStringList filesIn(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

TEST(AtomicWrite, WritesANewFileInAFolderItCreates) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a/b/out.bin"));
    QString error;
    // The content has a zero byte in the middle, so its length is given; without it the array
    // would end after "hello". Neither a nor a/b exists yet.
    ASSERT_TRUE(WriteFileAtomically(path, QByteArray("hello\0world", 11), &error)) << error.toStdString();
    EXPECT_EQ(zantest::readAll(path), QByteArray("hello\0world", 11));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("out.bin")});
    // Writing no bytes must still produce a file, of size zero.
    ASSERT_TRUE(WriteFileAtomically(dir.filePath(QStringLiteral("empty")), QByteArray()));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("empty"))));
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("empty"))).size(), 0);
}

TEST(AtomicWrite, NewFilesGetTheirModeAndReplacedFilesKeepTheirs) {
    QTemporaryDir dir;
    const QString shared = dir.filePath(QStringLiteral("shared"));
    const QString priv = dir.filePath(QStringLiteral("private"));
    ASSERT_TRUE(WriteFileAtomically(shared, "1"));
    ASSERT_TRUE(WriteFileAtomically(priv, "1", nullptr, NewFileMode::Private));
    // mkstemp alone would make both 0600.
    EXPECT_EQ(modeOf(shared), mode_t(0666 & ~currentUmask()));
    EXPECT_EQ(modeOf(priv), mode_t(0600));
    // 0640 differs from the private 0600, so the check after the next write can tell a kept mode
    // from a newly assigned one.
    ASSERT_EQ(::chmod(QFile::encodeName(priv).constData(), 0640), 0);
    // The requested mode applies to a file that is created. Here one exists, so its own mode is
    // kept although Private is passed again.
    ASSERT_TRUE(WriteFileAtomically(priv, "2", nullptr, NewFileMode::Private));
    EXPECT_EQ(modeOf(priv), mode_t(0640));
    EXPECT_EQ(zantest::readAll(priv), QByteArray("2"));
}

TEST(AtomicWrite, AWriteCutShortLeavesTheOldFileIntact) {
    // Whole-buffer and streamed writes, each cut short by the size limit.
    struct Case {
        const char* name;
        bool streamed;
    };
    // Both ways of writing have to end in the same state, so the checks after the block are
    // shared.
    for (const Case& c : {Case{"buffer", false}, Case{"stream", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target.pdf"));
        ASSERT_TRUE(zantest::writeAll(path, "the old content"));
        // 64 KiB against a limit of 4096 bytes, so the write is bound to fail partway, after some
        // data may have reached the temporary file.
        const QByteArray big(64 * 1024, 'x');
        bool ok = true;
        QString failure;
        {
            // The limit lives in an inner block so that it is lifted before the results are
            // checked. In the streamed case it also outlasts the AtomicFile, which is declared
            // after it.
            ScopedFileSizeLimit limit(4096);
            if (c.streamed) {
                AtomicFile f(path);
                ASSERT_TRUE(f.open());
                // Many small writes: the first that fails makes every later one fail.
                for (int i = 0; i < 64; ++i)
                    f.write(big.constData(), 1024);
                // These four bytes are refused because an earlier write failed; accepting them
                // would leave a gap in the content. The same failure makes commit return false.
                EXPECT_EQ(f.write("tail", 4), -1);
                ok = f.commit();
                failure = f.failure();
            } else {
                ok = WriteFileAtomically(path, big, &failure);
            }
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(failure.isEmpty());
        EXPECT_EQ(zantest::readAll(path), QByteArray("the old content"));
        // The listing proves that the partial temporary file was removed.
        EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("target.pdf")});
    }
}

TEST(AtomicWrite, AStreamNotCommittedLeavesTheTargetAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.bmp"));
    ASSERT_TRUE(zantest::writeAll(path, "old"));
    QString temp;
    {
        AtomicFile f(path);
        ASSERT_TRUE(f.open());
        // Saved here because the object is gone when the test looks for the file again.
        temp = f.temporaryPath();
        // The temporary name is the target's full path with a suffix, so both lie in one folder
        // and the commit can be a rename within it.
        EXPECT_TRUE(temp.startsWith(path + QLatin1Char('.'))) << temp.toStdString();
        EXPECT_EQ(f.write("new content"), 11);
        EXPECT_EQ(f.written(), 11);
        // Nothing reaches the target before the commit.
        EXPECT_EQ(zantest::readAll(path), QByteArray("old"));
    }
    EXPECT_EQ(zantest::readAll(path), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(temp));
    {
        AtomicFile f(path);
        ASSERT_TRUE(f.open());
        f.write("abandoned");
        // Closing does not publish anything: it gives the write up, and a commit after it is
        // refused. A writer that is done calls commit directly, as in the next block.
        f.close();
        EXPECT_FALSE(f.commit());
    }
    EXPECT_EQ(zantest::readAll(path), QByteArray("old"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("out.bmp")});
    {
        AtomicFile f(path);
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.write("new"), 3);
        EXPECT_TRUE(f.commit()) << f.failure().toStdString();
    }
    EXPECT_EQ(zantest::readAll(path), QByteArray("new"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("out.bmp")});
}

TEST(AtomicWrite, TemporaryNamesAreUniqueAndLeaveOtherFilesAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x"));
    // Two writers on one target are open at once, so a fixed temporary name would make them
    // overwrite each other's data.
    AtomicFile a(path), b(path);
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    EXPECT_NE(a.temporaryPath(), b.temporaryPath());
    EXPECT_EQ(a.write("a"), 1);
    EXPECT_EQ(b.write("b"), 1);
    EXPECT_TRUE(a.commit());
    EXPECT_TRUE(b.commit());
    // Each commit replaces the whole file, so the last one wins. That b could still commit shows
    // that a left b's temporary file alone.
    EXPECT_EQ(zantest::readAll(path), QByteArray("b"));
    EXPECT_EQ(filesIn(dir), QStringList{QStringLiteral("x")});
}

TEST(AtomicWrite, RefusesWhatItCannotDo) {
    QTemporaryDir dir;
    AtomicFile readWrite(dir.filePath(QStringLiteral("x")));
    // A replacement is written from nothing, so modes that read or extend the old content are
    // refused at open.
    EXPECT_FALSE(readWrite.open(QIODevice::ReadWrite));
    AtomicFile append(dir.filePath(QStringLiteral("x")));
    EXPECT_FALSE(append.open(QIODevice::WriteOnly | QIODevice::Append));
    AtomicFile unopened(dir.filePath(QStringLiteral("x")));
    // Neither commit nor write works before a successful open.
    EXPECT_FALSE(unopened.commit());
    EXPECT_EQ(unopened.write("x"), -1);
    // A folder that cannot be made: a file stands where it should be.
    ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("file")), "f"));
    QString error;
    // The parent folder would have to be created below a regular file, which fails; the reason
    // comes back through the last argument.
    EXPECT_FALSE(WriteFileAtomically(dir.filePath(QStringLiteral("file/sub/x")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteFileAtomically(QString(), "x", &error));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(QStringLiteral("file")));
    // None of the refused attempts on this name created the target.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x"))));
}

// A relative name is the file it named when the write began: the temporary
// file and the rename stay in that folder even if the current folder changes
// before the commit (a long PDF drawing).
TEST(AtomicWrite, ARelativeNameKeepsTheFolderItHadAtOpen) {
    QTemporaryDir first, second;
    // The current folder belongs to the whole process, so it is remembered and set back before the
    // temporary folders are deleted and other tests run.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(first.path()));
    {
        AtomicFile f(QStringLiteral("out.pdf"));
        ASSERT_TRUE(f.open());
        EXPECT_EQ(f.write("drawn"), 5);
        // The change falls between writing and committing. If the relative name were resolved
        // again at the commit, the rename would look in the second folder.
        ASSERT_TRUE(QDir::setCurrent(second.path()));
        EXPECT_TRUE(f.commit()) << f.failure().toStdString();
    }
    ASSERT_TRUE(QDir::setCurrent(before));
    EXPECT_EQ(zantest::readAll(first.filePath(QStringLiteral("out.pdf"))), QByteArray("drawn"));
    EXPECT_EQ(filesIn(first), QStringList{QStringLiteral("out.pdf")});
    // Nothing was written to the folder that was current at the commit.
    EXPECT_EQ(filesIn(second), QStringList());
}
