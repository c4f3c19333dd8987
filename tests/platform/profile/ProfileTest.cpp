/*
 * Writes settings through Profile, then checks them through a second Profile or the raw bytes, so
 * that what is only in memory is not mistaken for what is stored. Outside a batch a changed value
 * is written at once; inside a ProfileWriteBatch it waits for the outermost end, Commit or Flush.
 * Failed writes must leave the old file whole and keep the new values for the next try. The later
 * tests work on IniDocument, the parser and writer of the text, without a file. File tests take
 * their path from ScopedConfigHome, which has to outlive the Profile objects using it.
 */
#include "platform/profile/Profile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <gtest/gtest.h>

#include <csignal>
#include <iterator>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using zan::IniDocument;
using zan::Profile;

namespace {

// The test at the end on the config home ties this path to what profilePathForKey gives for the
// key Tavio.
QString profileFile(const zantest::ScopedConfigHome& home) {
    return home.path() + QLatin1String("/Zan/Tavio.ini");
}

} // namespace

TEST(Profile, SectionAndKeyNamesIgnoreCaseAndKeepTheirSpelling) {
    zantest::ScopedConfigHome home;
    {
        Profile p(profileFile(home));
        // The first write decides the spelling of section and key. The second finds the same entry
        // under other case and replaces only the value, so 12 stands under [Options] and Uso
        // Interno.
        ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 10));
        ASSERT_TRUE(p.WriteProfileString(QStringLiteral("OPTIONS"), QStringLiteral("uso interno"),
                                         QStringLiteral("12")));
        // Values are stored as text, so one written as a string can be read as an integer.
        EXPECT_EQ(p.GetProfileInt(QStringLiteral("options"), QStringLiteral("USO INTERNO"), 0), 12);
    }
    const QByteArray bytes = zantest::readAll(profileFile(home));
    EXPECT_TRUE(bytes.contains("[Options]\nUso Interno=12\n")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("OPTIONS"));
    // A new object has to read the file, so this also covers the lookup without case after
    // loading.
    Profile again(profileFile(home));
    EXPECT_EQ(again.GetProfileString(QStringLiteral("oPtIoNs"), QStringLiteral("Uso interno")),
              QStringLiteral("12"));
}

TEST(Profile, ValuesRoundTripWhateverTheyHold) {
    // Each value holds something the line format could misread: line ends, outer blanks, quotes,
    // backslashes, control characters, or a start that looks like a header or comment. A value
    // gets quotes only where needed, and one with a plain backslash must not be taken for an
    // escape.
    const QString values[] = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral(".\\rpt\\"),
        QStringLiteral("C:\\Program Files\\Zan\\"),
        QStringLiteral("/home/u/Documents/Tavio/"),
        QStringLiteral("a=b;c#d=e"),
        QStringLiteral("\"quoted\""),
        QStringLiteral("\""),
        QStringLiteral("\\"),
        QStringLiteral("\\x41 is not an escape here"),
        QStringLiteral("  leading blanks"),
        QStringLiteral("trailing blank "),
        QStringLiteral("Società €ñ 日本"),
        QStringLiteral("two\nlines\r\n"),
        QStringLiteral("tab\there"),
        QStringLiteral("ctrl\x01\x1f"),
        QStringLiteral("[not a header]"),
        QStringLiteral("; not a comment"),
    };
    zantest::ScopedConfigHome home;
    {
        Profile p(profileFile(home));
        int i = 0;
        for (const QString& v : values)
            ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Path"), QStringLiteral("K%1").arg(i++), v));
    }
    Profile p(profileFile(home));
    // If a line break inside a value had been written raw, the rest of the value would stand on a
    // line of its own and could be counted here.
    EXPECT_EQ(p.skippedLines(), 0);
    int i = 0;
    for (const QString& v : values) {
        SCOPED_TRACE(v.toStdString());
        EXPECT_TRUE(p.HasProfileValue(QStringLiteral("path"), QStringLiteral("k%1").arg(i)));
        // The default x differs from every stored value. It matters for K0, which holds an empty
        // text: present but empty must come back empty, not as the default. The index moves on
        // here, after the check above has used it.
        EXPECT_EQ(
            p.GetProfileString(QStringLiteral("Path"), QStringLiteral("K%1").arg(i++), QStringLiteral("x")),
            v);
    }
    // Folder values stay readable in the file.
    EXPECT_TRUE(zantest::readAll(profileFile(home)).contains("K2=.\\rpt\\\n"));
}

TEST(Profile, GarbageLinesAreSkippedNotFatal) {
    zantest::ScopedConfigHome home;
    // Six lines are unusable: the one without an equals sign, the unclosed header, the one without
    // a key, the empty header, the binary one, and the header with trailing words. The comment and
    // the repeated key are not counted.
    QByteArray text = "; comment\n"
                      "garbage without equals\n"
                      "[Settings]\n"
                      "ExeVer=6.2.0.0\n"
                      "[unclosed header\n"
                      "=no key\n"
                      "[]\n"
                      "\x01\x02\xff\xfe binary\n"
                      "[Path] trailing words\n"
                      "   [ Options ]   \n"
                      "  Language  =  Italiano  \n"
                      "Language=English\n"; // a key given twice keeps the later value
    ASSERT_TRUE(zantest::writeAll(profileFile(home), text));
    Profile p(profileFile(home));
    EXPECT_EQ(p.skippedLines(), 6);
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer")),
              QStringLiteral("6.2.0.0"));
    // Blanks around the section name, the key and the value are dropped, so both Language lines
    // name one key in Options.
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Options"), QStringLiteral("Language")),
              QStringLiteral("English"));
    // The good values survive a rewrite; the garbage is gone.
    ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("NOCLOUD"), 1));
    // The write stored the whole document anew without the skipped lines, hence the count of 0 on
    // the next read.
    Profile again(profileFile(home));
    EXPECT_EQ(again.skippedLines(), 0);
    EXPECT_EQ(again.GetProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer")),
              QStringLiteral("6.2.0.0"));
    EXPECT_EQ(again.GetProfileInt(QStringLiteral("Options"), QStringLiteral("NOCLOUD"), 0), 1);
    // Comments are part of the document and keep their place through a rewrite.
    EXPECT_TRUE(zantest::readAll(profileFile(home)).startsWith("; comment\n"));
}

TEST(Profile, KeysUnderAnUnreadableHeaderJoinNoOtherSection) {
    zantest::ScopedConfigHome home;
    // Five lines are lost: two bad headers, the two keys under the first and the one under the
    // second. Skipping goes on until the next readable header.
    ASSERT_TRUE(zantest::writeAll(profileFile(home), "[Settings]\n"
                                                     "ExeVer=6.2.0.0\n"
                                                     "[Options] trailing words\n"
                                                     "ExeVer=garbage\n"
                                                     "Language=English\n"
                                                     "[Path\n"
                                                     "DocPath=/nowhere/\n"
                                                     "[Path]\n"
                                                     "ReportPath=.\\rpt\\\n"));
    Profile p(profileFile(home));
    EXPECT_EQ(p.skippedLines(), 5);
    // Were the bad header merely ignored, the keys below it would fall into Settings, and the
    // later ExeVer would replace the good one with garbage.
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer")),
              QStringLiteral("6.2.0.0"));
    EXPECT_FALSE(p.HasProfileValue(QStringLiteral("Settings"), QStringLiteral("Language")));
    // The name inside the broken header is not used either; no Options section comes of it.
    EXPECT_FALSE(p.HasProfileValue(QStringLiteral("Options"), QStringLiteral("Language")));
    EXPECT_FALSE(p.HasProfileValue(QStringLiteral("Path"), QStringLiteral("DocPath")));
    // The proper [Path] header ends the skipping, so its own key is read as usual.
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath")),
              QStringLiteral(".\\rpt\\"));
}

TEST(Profile, IntegersAndDefaults) {
    zantest::ScopedConfigHome home;
    Profile p(profileFile(home));
    const QString o = QStringLiteral("Options");
    // 99 is the default throughout this part and no stored number, so a result of 99 means that
    // the default was used.
    EXPECT_EQ(p.GetProfileInt(o, QStringLiteral("Missing"), 99), 99);
    EXPECT_EQ(p.GetProfileString(o, QStringLiteral("Missing"), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_FALSE(QFile::exists(profileFile(home))) << "reading never writes";

    struct Case {
        const char* stored;
        int expected;
    };
    // Blanks around the number and a sign are accepted, but the whole text must be a number: 12abc
    // gives the default, not 12. So does 99999999999, which is beyond the 2147483647 an int can
    // hold.
    const Case cases[] = {{"42", 42},  {" -7 ", -7}, {"+3", 3},          {"12abc", 99},
                          {"abc", 99}, {"", 99},     {"99999999999", 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(p.WriteProfileString(o, QStringLiteral("N"), QString::fromLatin1(c.stored)));
        EXPECT_EQ(p.GetProfileInt(o, QStringLiteral("n"), 99), c.expected);
    }

    // Defaults written back where asked: absent or empty texts, absent ints.
    EXPECT_EQ(p.GetProfileStringOrWrite(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                        QStringLiteral(".\\rpt\\")),
              QStringLiteral(".\\rpt\\"));
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Path"), QStringLiteral("BmpPath"), QString()));
    EXPECT_EQ(p.GetProfileStringOrWrite(QStringLiteral("Path"), QStringLiteral("BmpPath"),
                                        QStringLiteral(".\\bmp\\")),
              QStringLiteral(".\\bmp\\"));
    // A text that is present and not empty wins over the default and stays as it is.
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Path"), QStringLiteral("DisegniPath"),
                                     QStringLiteral("D:\\dwg\\")));
    EXPECT_EQ(p.GetProfileStringOrWrite(QStringLiteral("Path"), QStringLiteral("DisegniPath"),
                                        QStringLiteral(".\\disegni\\")),
              QStringLiteral("D:\\dwg\\"));
    EXPECT_EQ(p.GetProfileIntOrWrite(o, QStringLiteral("PrintScaled"), 1), 1);
    // A stored 0 is a value like any other and is not replaced by the default 1, unlike the empty
    // text above.
    ASSERT_TRUE(p.WriteProfileInt(o, QStringLiteral("DrawScaled"), 0));
    EXPECT_EQ(p.GetProfileIntOrWrite(o, QStringLiteral("DrawScaled"), 1), 0);

    // The returned values would look the same had nothing been stored; only a fresh read shows
    // that the defaults reached the file.
    Profile again(profileFile(home));
    EXPECT_EQ(again.GetProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath")),
              QStringLiteral(".\\rpt\\"));
    EXPECT_EQ(again.GetProfileString(QStringLiteral("Path"), QStringLiteral("BmpPath")),
              QStringLiteral(".\\bmp\\"));
    EXPECT_EQ(again.GetProfileString(QStringLiteral("Path"), QStringLiteral("DisegniPath")),
              QStringLiteral("D:\\dwg\\"));
    EXPECT_EQ(again.GetProfileInt(o, QStringLiteral("PrintScaled"), 99), 1);
    EXPECT_EQ(again.GetProfileInt(o, QStringLiteral("DrawScaled"), 99), 0);
}

TEST(Profile, NamesThatCannotBeStoredAreRefused) {
    zantest::ScopedConfigHome home;
    Profile p(profileFile(home));
    // Each of these names would read back as something else: an outer blank is trimmed, a=b splits
    // at the first equals sign, a leading bracket starts a header, a semicolon a comment, and a
    // line break cuts the name in two.
    const QString bad[] = {QString(),
                           QStringLiteral(" lead"),
                           QStringLiteral("a=b"),
                           QStringLiteral("[x"),
                           QStringLiteral(";c"),
                           QStringLiteral("new\nline")};
    for (const QString& key : bad)
        EXPECT_FALSE(p.WriteProfileString(QStringLiteral("Options"), key, QStringLiteral("v")))
            << key.toStdString();
    EXPECT_FALSE(p.WriteProfileString(QStringLiteral("Op]tions"), QStringLiteral("k"), QStringLiteral("v")));
    // The names are checked before anything is stored, so refused writes do not even create the
    // file.
    EXPECT_FALSE(QFile::exists(profileFile(home)));
}

namespace {

using zantest::ScopedFileSizeLimit;

} // namespace

TEST(Profile, AFailingWriteLeavesTheOldFileIntact) {
    zantest::ScopedConfigHome home;
    Profile p(profileFile(home));
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer"),
                                     QStringLiteral("6.2.0.0")));
    // The bytes of the last good write are the measure for the state after the failure.
    const QByteArray good = zantest::readAll(profileFile(home));
    {
        // 4096 characters cannot fit into 512 bytes, so the write breaks off part way. The inner
        // block lifts the limit again before the later writes.
        ScopedFileSizeLimit limit(512);
        EXPECT_FALSE(
            p.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Big"), QString(4096, u'x')));
    }
    EXPECT_EQ(zantest::readAll(profileFile(home)), good);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(home.path() + QLatin1String("/Zan")).entryList(QDir::Files),
              QStringList{QStringLiteral("Tavio.ini")});
    // The value is kept for the run, and the next good write stores it.
    EXPECT_EQ(p.GetProfileString(QStringLiteral("Settings"), QStringLiteral("Big")).size(), 4096);
    // Each write stores the whole document, so writing After takes along Big, which the file still
    // lacks.
    EXPECT_TRUE(p.WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("After"), 1));
    EXPECT_EQ(
        Profile(profileFile(home)).GetProfileString(QStringLiteral("Settings"), QStringLiteral("Big")).size(),
        4096);
}

TEST(Profile, AReadOnlyFolderLeavesTheOldFileIntact) {
    // Permission bits do not hold root back, so the write below would succeed and the test would
    // mean nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    zantest::ScopedConfigHome home;
    Profile p(profileFile(home));
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer"),
                                     QStringLiteral("6.2.0.0")));
    const QByteArray good = zantest::readAll(profileFile(home));
    const QString folder = home.path() + QLatin1String("/Zan");
    // Without write permission on the folder no file can be created or renamed in it. Read and
    // search permission stay, so the existing file can still be opened.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // This is an EXPECT and not an ASSERT: an ASSERT that failed would return at once and leave
    // the folder read-only.
    EXPECT_FALSE(
        p.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("ExeVer"), QStringLiteral("7")));
    // Write permission has to come back before the test ends, or the files in the folder could not
    // be deleted.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(zantest::readAll(profileFile(home)), good);
}

namespace {

// What changes whenever the file is written: a new file renamed into place.
struct FileStamp {
    // The inode number alone is not enough, since a file system may give a freed number to the
    // next file; the times are compared as well.
    ino_t inode = 0;
    timespec modified{}, changed{};
    // Nanoseconds are compared too, because a test can write several times within one second.
    bool operator==(const FileStamp& o) const {
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A failed stat marks the test as failed and still returns a stamp of zeros. An ASSERT cannot be
// used here, as it only works in functions that return void.
FileStamp stampOf(const QString& path) {
    // The word struct is needed because the function stat hides the type of the same name.
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return {st.st_ino, st.st_mtim, st.st_ctim};
}

} // namespace

TEST(Profile, AValueItAlreadyHoldsWritesNothing) {
    zantest::ScopedConfigHome home;
    const QString file = profileFile(home);
    Profile p(file);
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Path"), QStringLiteral("ReportPath"),
                                     QStringLiteral(".\\rpt\\")));
    ASSERT_TRUE(p.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserEMail"), QString()));
    ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 1));
    // Three values were absent, so each call wrote the file once. That includes UserEMail with an
    // empty text, since absent and empty are different states.
    EXPECT_EQ(p.fileWrites(), 3);
    // Both snapshots are taken after the last real write, so any later rewrite shows up, even one
    // with identical bytes.
    const FileStamp before = stampOf(file);
    const QByteArray bytes = zantest::readAll(file);

    // The same values again, under names of another case, and as defaults
    // that are already there: nothing reaches the file.
    EXPECT_TRUE(p.WriteProfileString(QStringLiteral("PATH"), QStringLiteral("reportpath"),
                                     QStringLiteral(".\\rpt\\")));
    EXPECT_TRUE(p.WriteProfileString(QStringLiteral("Options"), QStringLiteral("UserEMail"), QString()));
    EXPECT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 1));
    // The stored 1 is returned and the default 7 is neither used nor written.
    EXPECT_EQ(p.GetProfileIntOrWrite(QStringLiteral("Options"), QStringLiteral("Valuta"), 7), 1);
    // With nothing waiting to be stored Flush succeeds without touching the file.
    EXPECT_TRUE(p.Flush());
    EXPECT_EQ(p.fileWrites(), 3);
    EXPECT_EQ(stampOf(file), before);
    EXPECT_EQ(zantest::readAll(file), bytes);
    // Another profile object of the same file finds nothing to write either.
    Profile again(file);
    // The counter belongs to the object, not to the file. This one starts at 0 and stays there,
    // because the value it loaded already equals the new one.
    EXPECT_TRUE(again.WriteProfileInt(QStringLiteral("options"), QStringLiteral("VALUTA"), 1));
    EXPECT_EQ(again.fileWrites(), 0);
    EXPECT_EQ(stampOf(file), before);

    // A changed value is written, and a value that was absent too, even empty.
    EXPECT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 2));
    // Company was not there before, so even an empty text is a change. With the new Valuta this
    // makes 3 + 2 = 5 writes.
    EXPECT_TRUE(p.WriteProfileString(QStringLiteral("Options"), QStringLiteral("Company"), QString()));
    EXPECT_EQ(p.fileWrites(), 5);
    EXPECT_TRUE(Profile(file).HasProfileValue(QStringLiteral("Options"), QStringLiteral("Company")));
}

TEST(Profile, ABatchWritesTheFileOnceAtItsEndAndOnlyWhenAValueChanged) {
    zantest::ScopedConfigHome home;
    const QString file = profileFile(home);
    Profile p(file);
    const QString o = QStringLiteral("Options");
    {
        // While a batch is open, changed values are only marked for storing, and the write calls
        // return true without touching the file.
        zan::ProfileWriteBatch batch(p);
        EXPECT_TRUE(p.WriteProfileInt(o, QStringLiteral("PrintScaled"), 1));
        {
            // Batches nest. The end of the inner one must not write, which the check for a missing
            // file below confirms; only the end of the outermost does.
            zan::ProfileWriteBatch inner(p);
            EXPECT_TRUE(p.WriteProfileString(o, QStringLiteral("Language"), QStringLiteral("Italiano")));
        }
        // A default taken over inside a batch waits like any other write.
        EXPECT_EQ(p.GetProfileStringOrWrite(o, QStringLiteral("StampaLang"), QStringLiteral("Italiano")),
                  QStringLiteral("Italiano"));
        // Held in memory only, and read back from there.
        EXPECT_FALSE(QFile::exists(file));
        // Reads are answered from memory, so code inside a batch sees its own values before they
        // are stored.
        EXPECT_EQ(p.GetProfileInt(o, QStringLiteral("PrintScaled"), 99), 1);
        EXPECT_EQ(p.fileWrites(), 0);
    }
    // Three changed values, one of them from the inner batch, cost a single write when the outer
    // block closed.
    EXPECT_EQ(p.fileWrites(), 1);
    Profile read(file);
    EXPECT_EQ(read.GetProfileInt(o, QStringLiteral("PrintScaled"), 99), 1);
    EXPECT_EQ(read.GetProfileString(o, QStringLiteral("Language")), QStringLiteral("Italiano"));
    EXPECT_EQ(read.GetProfileString(o, QStringLiteral("StampaLang")), QStringLiteral("Italiano"));

    // From here on the stamp shows whether a batch without real changes leaves the file alone.
    const FileStamp before = stampOf(file);
    {
        zan::ProfileWriteBatch batch(p);
        p.WriteProfileInt(o, QStringLiteral("PrintScaled"), 1);
        // Language already holds Italiano, so the default English is not taken and nothing
        // changes.
        p.GetProfileStringOrWrite(o, QStringLiteral("Language"), QStringLiteral("English"));
        // Commit reports success when there is nothing to store and may be called again; the end
        // of the batch after it adds no write either.
        EXPECT_TRUE(batch.Commit());
        EXPECT_TRUE(batch.Commit());
    }
    EXPECT_EQ(p.fileWrites(), 1);
    EXPECT_EQ(stampOf(file), before);

    // Flush() stores a batch's values so far; its end writes only what came after.
    {
        zan::ProfileWriteBatch batch(p);
        p.WriteProfileInt(o, QStringLiteral("DrawScaled"), 1);
        // An explicit Flush goes to the file even while the batch is open, which another object
        // can see at once.
        EXPECT_TRUE(p.Flush());
        EXPECT_EQ(Profile(file).GetProfileInt(o, QStringLiteral("DrawScaled"), 99), 1);
    }
    // One write from Flush and none from the end of the batch, since nothing came after it: 1 + 1
    // = 2.
    EXPECT_EQ(p.fileWrites(), 2);
}

TEST(Profile, ABatchThatCannotWriteKeepsItsValuesForTheNextWrite) {
    zantest::ScopedConfigHome home;
    const QString file = profileFile(home);
    Profile p(file);
    ASSERT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 1));
    const QByteArray good = zantest::readAll(file);
    {
        // The limit is declared before the batch and so is destroyed after it. Whatever the end of
        // the batch still tries to write therefore meets the limit too.
        ScopedFileSizeLimit limit(512);
        zan::ProfileWriteBatch batch(p);
        // Inside the batch the call only changes memory and returns true; that the file cannot be
        // written comes out at Commit.
        EXPECT_TRUE(
            p.WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Big"), QString(4096, u'x')));
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(zantest::readAll(file), good);
    // Writing a value it already holds still stores what the file lacks.
    EXPECT_TRUE(p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Valuta"), 1));
    // Valuta did not change, yet the call above had to write, because Big was still waiting. The
    // shortcut for equal values may only apply when nothing is left to store.
    EXPECT_EQ(Profile(file).GetProfileString(QStringLiteral("Settings"), QStringLiteral("Big")).size(), 4096);
}

TEST(Profile, FilesLiveUnderTheConfigHome) {
    zantest::ScopedConfigHome home;
    // The folder and both paths below are derived from the config home of the test, which
    // XDG_CONFIG_HOME names.
    EXPECT_EQ(zan::configFolder(), home.path() + QLatin1String("/Zan"));
    EXPECT_EQ(zan::profilePathForKey(QStringLiteral("Tavio")), home.path() + QLatin1String("/Zan/Tavio.ini"));
    EXPECT_EQ(zan::UiSettingsStore::defaultPath(), home.path() + QLatin1String("/Zan/UISettings.ini"));
    // A key becomes a file name. One that is blank, is a dot name, or holds a slash or a line
    // break gives an empty path rather than one outside the folder.
    for (const char* key : {"", " ", ".", "..", "a/b", "../x", "new\nline"})
        EXPECT_TRUE(zan::profilePathForKey(QString::fromLatin1(key)).isEmpty()) << key;

    // The XDG rules accept absolute paths only, so a relative one is ignored and the default
    // .config in the user's home is used.
    qputenv("XDG_CONFIG_HOME", "relative/path");
    EXPECT_EQ(zan::configFolder(), QDir::homePath() + QLatin1String("/.config/Zan"));
}

TEST(UiSettingsStore, GetAndSetByKey) {
    zantest::ScopedConfigHome home;
    {
        // Without an argument the store uses its default path, so both stores in this test share a
        // file. The first goes out of scope before the second one reads.
        zan::UiSettingsStore store;
        EXPECT_EQ(store.get(QStringLiteral("THEME")), QString());
        EXPECT_TRUE(store.set(QStringLiteral("THEME"), QStringLiteral("3")));
        EXPECT_TRUE(store.set(QStringLiteral("COLORVALUER"), QStringLiteral("255")));
    }
    zan::UiSettingsStore store;
    EXPECT_EQ(store.get(QStringLiteral("theme")), QStringLiteral("3"));
    EXPECT_EQ(store.get(QStringLiteral("COLORVALUER")), QStringLiteral("255"));
    // A key that was never set gives an empty text, not an error.
    EXPECT_EQ(store.get(QStringLiteral("DPIVALUE")), QString());
}

TEST(ResolveFolder, BackslashesRelativeValuesAndTrailingSeparator) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},
        {".\\rpt\\", "/opt/zan/rpt/"},
        {".\\rpt\\Jov\\", "/opt/zan/rpt/Jov/"},
        {"archivi", "/opt/zan/archivi"},
        {"/srv/shared/", "/srv/shared/"},
        {"/home/u/Documents/Tavio/EXCEL\\", "/home/u/Documents/Tavio/EXCEL/"},
        {"..\\data\\", "/opt/data/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zan::resolveFolder(QString::fromLatin1(c.stored), QStringLiteral("/opt/zan")),
                  QString::fromLatin1(c.expected))
            << c.stored;
}

TEST(IniDocument, UnquotesOnlyWellFormedQuotedValues) {
    // Only the first value is well formed: closed, with a known escape, so \t in the file becomes
    // a tab. The others have no closing quote, an unknown escape and a bare quote inside; each
    // comes back as it stands, quotes included.
    const IniDocument doc = IniDocument::parse("[S]\n"
                                               "a=\"x\\ty\"\n"
                                               "b=\"unterminated\n"
                                               "c=\"bad \\q escape\"\n"
                                               "d=\"a\"b\"\n");
    EXPECT_EQ(doc.value(QStringLiteral("s"), QStringLiteral("a")), QStringLiteral("x\ty"));
    EXPECT_EQ(doc.value(QStringLiteral("s"), QStringLiteral("b")), QStringLiteral("\"unterminated"));
    EXPECT_EQ(doc.value(QStringLiteral("s"), QStringLiteral("c")), QStringLiteral("\"bad \\q escape\""));
    EXPECT_EQ(doc.value(QStringLiteral("s"), QStringLiteral("d")), QStringLiteral("\"a\"b\""));
    // A missing key gives nullopt, so a caller can tell it from an empty value.
    EXPECT_EQ(doc.value(QStringLiteral("s"), QStringLiteral("missing")), std::nullopt);
}

TEST(IniDocument, ReadsLatin1WhenNotUtf8) {
    // E0 followed by a line end is not valid UTF-8, so the text is read as Latin-1, where E0 is à.
    // This holds even though the file starts with a UTF-8 mark, which is not part of the first
    // header.
    const IniDocument doc = IniDocument::parse("\xEF\xBB\xBF[Options]\nCompany=Societ\xE0\n");
    EXPECT_EQ(doc.value(QStringLiteral("Options"), QStringLiteral("Company")),
              QStringLiteral("Societ\u00e0"));
    // C3 A0 is à in UTF-8. Read as Latin-1 it would give two characters, so valid UTF-8 has to be
    // tried first.
    const IniDocument utf8 = IniDocument::parse("[Options]\nCompany=Societ\xC3\xA0\n");
    EXPECT_EQ(utf8.value(QStringLiteral("Options"), QStringLiteral("Company")),
              QStringLiteral("Societ\u00e0"));
}

namespace {

// Every section (the unnamed one first), key and value, in file order.
QStringList contents(const IniDocument& doc) {
    QStringList out;
    // sections() does not list the unnamed section, so the empty name is put in front to include
    // keys that stand before any header.
    for (const QString& s : QStringList{QString()} + doc.sections())
        for (const QString& k : doc.keys(s))
            out << QLatin1Char('[') + s + QLatin1String("] ") + k + QLatin1Char('=') +
                       doc.value(s, k).value_or(QStringLiteral("<none>"));
    return out;
}

// What is read writes back as text that reads the same, and writes the same.
void expectRoundTrip(const QByteArray& input) {
    // The input is not compared with the written text, because bad lines, repeated keys and outer
    // blanks may change it. What must hold is that the second reading finds the same contents,
    // skips nothing, and writes identical bytes.
    const IniDocument first = IniDocument::parse(input);
    const QByteArray written = first.serialize();
    const IniDocument again = IniDocument::parse(written);
    EXPECT_EQ(contents(again), contents(first)) << written.toStdString();
    EXPECT_EQ(again.skippedLines(), 0) << written.toStdString();
    EXPECT_EQ(again.serialize(), written);
}

} // namespace

// A byte-order mark only counts at the start of the file; elsewhere U+FEFF is
// a blank, so it neither sticks to a name nor becomes a mark when written first.
TEST(IniDocument, AByteOrderMarkInsideTheFileIsABlank) {
    // The mark follows a line end, so it is trimmed as a blank and the line is seen as an unclosed
    // header. Otherwise it would pass for a key beginning with U+FEFF, and K=v below it would be
    // kept.
    const IniDocument header = IniDocument::parse("\n\xEF\xBB\xBF[Q=1\nK=v\n");
    EXPECT_EQ(contents(header), QStringList()); // an unreadable header and the key under it
    EXPECT_EQ(header.skippedLines(), 2);
    // Once the mark is trimmed both lines name the key Q, so the later value replaces the first.
    const IniDocument keys = IniDocument::parse("\n\xEF\xBB\xBFQ=old\nQ=new\n");
    EXPECT_EQ(contents(keys), QStringList{QStringLiteral("[] Q=new")});
    // Of the two marks at the start the first is the byte-order mark and the second a blank. Those
    // around the names are trimmed like spaces.
    const IniDocument named =
        IniDocument::parse("\xEF\xBB\xBF\xEF\xBB\xBF[\xEF\xBB\xBFS]\n\xEF\xBB\xBFK\xEF\xBB\xBF=v\n");
    EXPECT_EQ(contents(named), QStringList{QStringLiteral("[S] K=v")});
    // Inside a value it stays, and a value that ends in one is quoted.
    IniDocument doc;
    // A name starting with U+FEFF would lose it on reading and turn into another name, so setValue
    // refuses it.
    EXPECT_FALSE(doc.setValue(QStringLiteral("S"), QStringLiteral("\uFEFFK"), QStringLiteral("v")));
    EXPECT_FALSE(doc.setValue(QStringLiteral("\uFEFFS"), QStringLiteral("K"), QStringLiteral("v")));
    ASSERT_TRUE(
        doc.setValue(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("\uFEFFa\uFEFFb\uFEFF")));
    // Quoted, the value keeps the marks at both ends that trimming would otherwise remove.
    EXPECT_EQ(IniDocument::parse(doc.serialize()).value(QStringLiteral("S"), QStringLiteral("K")),
              QStringLiteral("\uFEFFa\uFEFFb\uFEFF"));
    expectRoundTrip("\n\xEF\xBB\xBF[Q=1\nK=v\n");
    expectRoundTrip("\n\xEF\xBB\xBFQ=old\nQ=new\n");
}

TEST(IniDocument, WhatIsReadWritesBackTheSame) {
    // Lines that test the edges of the format; each is read alone, after a
    // first line, and in seeded mixes with CR LF or LF ends.
    const char* const lines[] = {
        "[S]",
        "[ s ]",
        "[T]",
        "\xEF\xBB\xBF[S]",
        "[\xEF\xBB\xBFT]",
        "[S]junk",
        "[]",
        "[a]b]",
        "[[x]",
        "[S\t]",
        "[S] ; c",
        "\xEF\xBB\xBF[Q=1",
        "[K=v",
        "K=v",
        "k=dup",
        "\xEF\xBB\xBFK=v",
        "K\xEF\xBB\xBF=v",
        "K=\xEF\xBB\xBFv",
        "K=v\xEF\xBB\xBF",
        "=v",
        " =v",
        "\t=v",
        "K==x=y",
        "K[=v",
        "K]=v",
        "a;b=c",
        "; c",
        "\xEF\xBB\xBF; c",
        "# c",
        "K=\"q\"",
        "K=\"bad\\q\"",
        "K= \"a\" ",
        "K=\"\"",
        "K=\"",
        "K=\"\\x4\"",
        "K=\"\\x41\"",
        "K=a\r",
        "K\r=v",
        "K\rX=v",
        "\r",
        "K=  trailing  ",
        "\xC2\xA0K\xC2\xA0=\xC2\xA0v\xC2\xA0",
        "K=\xE2\x80\xA8",
        "K=a\xE2\x80\xA8",
        "Societ\xC3\xA0=\xE2\x82\xAC",
        "K\x01=v",
        "K=\x7f",
        "K=\x01",
        "\t",
        "   ",
        "K=a\\b\\",
        "K=.\\rpt\\",
        "\xE2\x80\xA8K=v",
        "K=\xC2\x85",
        "\xC2\x85[S]\xC2\x85",
    };
    // The count is taken from the array, so a new line in the list joins both the single checks
    // and the random mixes.
    const int n = int(std::size(lines));
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Alone, the line stands at the very start and has no line end, the one place where a
        // leading mark is a real byte-order mark.
        expectRoundTrip(QByteArray(line));
        // The empty first line moves the tested line away from the start. K=after then shows
        // whether that line opened a section, spoiled one, or named the same key K.
        expectRoundTrip(QByteArray("\n") + line + "\nK=after\n");
        // Here the line stands inside a section, with CR LF ends, so a stray carriage return in
        // the line meets a real one.
        expectRoundTrip(QByteArray("[S]\r\n") + line + "\r\nK=after\r\n");
    }
    // The seed is fixed, so each run tests the same inputs. The numbers are cut down with a
    // remainder, not with a library distribution, whose results may differ between standard
    // libraries.
    std::mt19937 random(20261226);
    for (int round = 0; round < 2000; ++round) {
        // The remainders 7, 2 and 11 share no factor, so mark, line ends and Latin-1 byte meet in
        // different combinations: round 0 has the mark, LF and the byte, round 77 the mark, CR LF
        // and the byte.
        QByteArray input = round % 7 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const char* end = round % 2 ? "\r\n" : "\n";
        // Between 1 and 10 lines, so no input is without lines.
        const int count = 1 + int(random() % 10);
        for (int i = 0; i < count; ++i)
            input += QByteArray(lines[random() % unsigned(n)]) + end;
        if (round % 11 == 0) input += "L=\xE0\n"; // not UTF-8: the whole file reads as Latin-1
        // On a failure the trace shows the input, which can then be added to the list as a case of
        // its own.
        SCOPED_TRACE(input.toStdString());
        expectRoundTrip(input);
        // One failing input is enough to look into. HasFailure also sees failures from the loop
        // over single lines, and then only the first round runs.
        if (HasFailure()) break;
    }
}
