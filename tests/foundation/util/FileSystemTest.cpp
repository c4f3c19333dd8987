/*
 * Checks folder creation, drive kinds and the folder dialog against real temporary folders.
 * QTemporaryDir removes its folder at the end of each test, so nothing is cleaned up by hand. The
 * dialog test depends on onDialog, which has to be called before BrowseForFolder because that call
 * blocks until the dialog closes.
 */
#include "foundation/util/FileSystem.h"
#include "foundation/util/views/BrowseForFolder.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(CheckDirectory, CreatesOneLevelOnly) {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("PDF"));
    ASSERT_TRUE(QDir().mkdir(existing));
    ASSERT_TRUE(zantest::writeAll(existing + QStringLiteral("/keep.txt"), "x"));

    zan::CheckDirectory(existing);
    EXPECT_TRUE(QFileInfo::exists(existing + QStringLiteral("/keep.txt")))
        << "an existing folder is left alone";

    // On Linux a backslash is an ordinary character in a file name, so without conversion this
    // would not create a folder inside PDF. The trailing separator must not matter either.
    zan::CheckDirectory(existing + QStringLiteral("\\DettaglioPrezzo\\"));
    EXPECT_TRUE(QFileInfo(existing + QStringLiteral("/DettaglioPrezzo")).isDir()) << "\\ separates folders";

    zan::CheckDirectory(dir.filePath(QStringLiteral("EXPORT/2026")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("EXPORT")))) << "a missing parent is not made";

    const QString file = dir.filePath(QStringLiteral("DWG"));
    ASSERT_TRUE(zantest::writeAll(file, "not a folder"));
    zan::CheckDirectory(file);
    EXPECT_TRUE(QFileInfo(file).isFile()) << "a file of that name counts as found";

    zan::CheckDirectory(QString()); // nothing happens
}

TEST(CFileSystem, DriveTypeOfLocalAndMissingPaths) {
    const zan::CFileSystem fs;
    QTemporaryDir dir;
    // A path that does not exist and an empty path both give NoRootDir, as distinct from Unknown.
    EXPECT_EQ(fs.GetDriveType(dir.filePath(QStringLiteral("missing"))), zan::CFileSystem::NoRootDir);
    EXPECT_EQ(fs.GetDriveType(QString()), zan::CFileSystem::NoRootDir);
    const int local = fs.GetDriveType(dir.path() + QLatin1Char('/'));
    if (QStorageInfo(dir.path()).isValid()) {
        // The temporary folder may lie on a disk or on tmpfs, depending on the machine, so both
        // kinds are accepted.
        EXPECT_TRUE(local == zan::CFileSystem::Fixed || local == zan::CFileSystem::RamDisk) << local;
    } else {
        // No mount table names the folder (a chroot, say): its kind is unknown.
        EXPECT_EQ(local, zan::CFileSystem::Unknown);
    }
    if (QStorageInfo(QStringLiteral("/dev/shm")).fileSystemType() == "tmpfs") {
        EXPECT_EQ(fs.GetDriveType(QStringLiteral("/dev/shm")), zan::CFileSystem::RamDisk);
    }
}

// Runs action on the folder dialog as soon as it is shown.
void onDialog(const std::function<void(QFileDialog*)>& action) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The lambda holds timer and action by value because it runs after onDialog has returned. A
    // tick that finds no active QFileDialog does nothing and leaves the work to the next one.
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            // Stopping first keeps a later tick from running action twice. The timer is emitting
            // its signal right now, so it may only be deleted later.
            timer->stop();
            timer->deleteLater();
            action(dialog);
        }
    });
    timer->start();
}

TEST(BrowseForFolder, CancelKeepsTheFolderAndAChoiceReplacesIt) {
    QTemporaryDir dir;
    const QString start = dir.filePath(QStringLiteral("start"));
    const QString other = dir.filePath(QStringLiteral("other"));
    ASSERT_TRUE(QDir().mkdir(start));
    ASSERT_TRUE(QDir().mkdir(other));

    QString folder = start;
    QString shownAt;
    onDialog([&shownAt](QFileDialog* d) {
        shownAt = d->directory().absolutePath();
        d->reject();
    });
    // folder is input and output: it selects the start folder and is overwritten only when the
    // dialog is accepted.
    EXPECT_FALSE(zan::BrowseForFolder(folder, nullptr, QStringLiteral("Export folder"), 64));
    EXPECT_EQ(folder, start);
    EXPECT_EQ(shownAt, QDir(start).absolutePath()) << "the start folder is selected";

    onDialog([&other](QFileDialog* d) {
        d->setDirectory(other);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // override of QFileDialog still runs.
        static_cast<QDialog*>(d)->accept();
    });
    EXPECT_TRUE(zan::BrowseForFolder(folder, nullptr, QStringLiteral("Export folder"), 64));
    EXPECT_EQ(folder, QDir(other).absolutePath());
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/')));

    // Results carry no trailing slash, but for the root the slash is the whole path and must stay.
    folder = QStringLiteral("/");
    onDialog([](QFileDialog* d) { static_cast<QDialog*>(d)->accept(); });
    EXPECT_TRUE(zan::BrowseForFolder(folder, nullptr, QStringLiteral("Root"), 64));
    EXPECT_EQ(folder, QStringLiteral("/"));
}

} // namespace
