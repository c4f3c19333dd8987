#include "foundation/util/ModuleVersion.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// This test program carries a version like every binary of ours (the
// numbers may come from macros).
#define TEST_VERSION_REVISION 15
// The revision is passed as a macro, so this also checks that the argument is expanded to 15
// before it becomes text.
ZAN_MODULE_VERSION(3, 1, 4, TEST_VERSION_REVISION);

namespace {

// Marker texts are put together at run time so that this program holds no
// second complete marker of its own.
QByteArray marker(const char* version) {
    // Appending '\0' as a single character keeps it as a real byte of the array, which counts its
    // own length; a NUL at the end of a C string would be dropped.
    return QByteArray("ZANVERSION") + ':' + version + '\0';
}

TEST(ModuleVersion, ReadsTheMarkerOfOurOwnProgram) {
    zan::CModuleVersion v;
    ASSERT_TRUE(v.GetFileVersionInfo(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(v.major(), 3);
    EXPECT_EQ(v.minor(), 1);
    EXPECT_EQ(v.build(), 4);
    EXPECT_EQ(v.revision(), 15);
    EXPECT_EQ(v.fixedInfo().dwSignature, zan::CModuleVersion::Signature);
    // Two 16-bit parts share one 32-bit word, the first in the upper half: 3 and 1 give
    // 0x00030001, and 4 and 15 give 0x0004000F.
    EXPECT_EQ(v.fixedInfo().dwFileVersionMS, 0x00030001u);
    EXPECT_EQ(v.fixedInfo().dwProductVersionLS, 0x0004000Fu);
    EXPECT_EQ(v.codePage(), 1252);
    EXPECT_TRUE(v.fileTime().isValid());

    // A name without a folder is found in the program's folder.
    zan::CModuleVersion byName;
    EXPECT_TRUE(byName.ReadFixedFileInfo(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
    EXPECT_EQ(byName.revision(), 15);
    EXPECT_FALSE(byName.fileTime().isValid()) << "ReadFixedFileInfo leaves the file time alone";
}

TEST(ModuleVersion, TakesTheFirstWellFormedMarker) {
    QTemporaryDir dir;
    struct {
        QByteArray bytes;
        bool found;
        int major, minor, build, revision;
    } const cases[] = {
        {QByteArray("\x7f"
                    "ELF junk") +
             marker("") + "x" + marker("1.2") + marker("2.7.13.65535") + marker("9.9.9.9"),
         true, 2, 7, 13, 65535},
        {marker("0.0.0.0"), true, 0, 0, 0, 0},
        {marker("1.2.3.65536"), false, 0, 0, 0, 0},
        {marker("1.2.3.4.5"), false, 0, 0, 0, 0},
        {QByteArray("ZANVERSION") + ":1.2.3.4", false, 0, 0, 0, 0}, // no terminating NUL
        {marker("1.2.-3.4"), false, 0, 0, 0, 0},
        {QByteArray("plain text without a version"), false, 0, 0, 0, 0},
    };
    int k = 0;
    for (const auto& c : cases) {
        // k moves on here, so a failure message shows one more than the number in the file name.
        const QString path = dir.filePath(QStringLiteral("file%1.so").arg(k++));
        ASSERT_TRUE(zantest::writeAll(path, c.bytes));
        zan::CModuleVersion v;
        EXPECT_EQ(v.GetFileVersionInfo(path), c.found) << k;
        EXPECT_TRUE(v.fileTime().isValid()) << "the file time is read even without a version";
        EXPECT_EQ(v.major(), c.major) << k;
        EXPECT_EQ(v.minor(), c.minor) << k;
        EXPECT_EQ(v.build(), c.build) << k;
        EXPECT_EQ(v.revision(), c.revision) << k;
        // A signature of 0 marks the block as not filled, which tells a failed read from a real
        // version 0.0.0.0.
        EXPECT_EQ(v.fixedInfo().dwSignature, c.found ? zan::CModuleVersion::Signature : 0u) << k;
        EXPECT_EQ(v.ReadFixedFileInfo(path), c.found) << k;
    }
}

TEST(ModuleVersion, MissingOrEmptyFileGivesFalse) {
    QTemporaryDir dir;
    zan::CModuleVersion v;
    // Filling v first makes the clearing visible; on a new object the zeros below would prove
    // nothing.
    ASSERT_TRUE(v.GetFileVersionInfo(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(v.GetFileVersionInfo(dir.filePath(QStringLiteral("missing.so"))));
    EXPECT_FALSE(v.fileTime().isValid());
    EXPECT_EQ(v.major(), 0) << "an earlier read is cleared";
    EXPECT_TRUE(v.versionData().isEmpty());
    const QString empty = dir.filePath(QStringLiteral("empty.so"));
    ASSERT_TRUE(zantest::writeAll(empty, {}));
    // An empty file still has a file time, unlike the missing one above.
    EXPECT_FALSE(v.GetFileVersionInfo(empty));
    EXPECT_TRUE(v.fileTime().isValid());
    EXPECT_FALSE(v.GetFileVersionInfo(QString()));
    EXPECT_FALSE(v.GetFileVersionInfo(QStringLiteral("no-such-library-anywhere.so")));
}

} // namespace
