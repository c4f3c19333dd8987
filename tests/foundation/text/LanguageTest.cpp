/*
 * Checks the text look-ups of CLanguage against database files that are built anew for every test.
 * The fixture writes an ordinary and an edition database whose Italian text for id 10 differs,
 * then makes their folder the archive folder, where Open finds them. A test opens a language by
 * name and flag and reads texts by id, so the greeting it gets back tells which file and table
 * answered. Refusals are observed through a recording notifier. The archive folder and the refresh
 * interval live outside the CLanguage objects, so what changes them has to put them back.
 */
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two small language databases in a private archive folder.
class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The slash belongs to folder_, because file names are appended to it directly.
        folder_ = dir_.path() + QLatin1Char('/');
        makeDatabase(QStringLiteral("language.mdb"), QStringLiteral("Ciao"));
        makeDatabase(QStringLiteral("language-Jov.mdb"), QStringLiteral("Ciao Jov"));
        zan::text::SetArchiveFolder(folder_);
    }
    // The setting outlives the fixture, while the temporary folder does not; a later test must not
    // be left pointing at it.
    void TearDown() override { zan::text::SetArchiveFolder(QString()); }

    // Each table stands for one case of Open: Italiano and English are listed and present, Deutsch
    // is listed without a table, Francais is a table that is not listed, and Unkeyed has no
    // primary key and stays unlisted until a test adds it.
    void makeDatabase(const QString& name, const QString& greeting) {
        zan::db::Database db;
        ASSERT_TRUE(db.open(folder_ + name, zan::db::Access::Create));
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE LINGUAGGI (IDLANG INTEGER PRIMARY KEY, DESCR TEXT COLLATE NOCASE);"
            "INSERT INTO LINGUAGGI VALUES (1, 'Italiano'), (2, 'English'), (3, 'Deutsch');"
            "CREATE TABLE Italiano (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "CREATE TABLE English (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "CREATE TABLE Francais (IDGRUPPO INTEGER, IDDESCR INTEGER PRIMARY KEY, DESCR TEXT, DESCR1 TEXT);"
            "CREATE TABLE Unkeyed (IDGRUPPO INTEGER, IDDESCR INTEGER, DESCR TEXT, DESCR1 TEXT);"
            "INSERT INTO English VALUES (1, 10, 'Hello', NULL), (1, 100010, NULL, 'Second text');")));
        // Id 10 has only DESCR and id 100010 has only DESCR1 here, so a look-up that reads the
        // wrong column finds NULL instead of a text.
        ASSERT_TRUE(db.exec(
            QStringLiteral("INSERT INTO Italiano VALUES (1, 10, ?, NULL), (1, 100010, NULL, 'Secondo')"),
            {greeting}));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Italiano VALUES (1, 11, ?, NULL)"),
                            {QStringLiteral("Testo lungo con àèìòù €")}));
    }

    QTemporaryDir dir_;
    QString folder_;
};

// A closed object answers with one blank, not with an empty string. The preset "old" proves that
// the out text is overwritten too.
TEST_F(LanguageTest, ClosedTableGivesTheSingleBlank) {
    CLanguage lang;
    QString out = QStringLiteral("old");
    EXPECT_EQ(lang.GetText(10, out), QStringLiteral(" "));
    EXPECT_EQ(out, QStringLiteral(" "));
    out = QStringLiteral("old");
    EXPECT_EQ(lang.GetLongText(10, out), QStringLiteral(" "));
    EXPECT_EQ(out, QStringLiteral(" "));
}

// A true result from Open does not imply an open table: with an empty name there is nothing to
// open, and look-ups still give the blank.
TEST_F(LanguageTest, EmptyNameOnFreshObjectIsTrueAndStaysClosed) {
    CLanguage lang;
    EXPECT_TRUE(lang.Open(QString(), -1));
    EXPECT_FALSE(lang.IsOpen());
    QString out;
    EXPECT_EQ(lang.GetText(10, out), QStringLiteral(" "));
}

// On a hit the returned reference is the out text itself. On a missing id or a NULL the two
// differ: the result is empty while the out text is a blank, so a caller has to know which of them
// it reads.
TEST_F(LanguageTest, LookupFoundMissingAndNull) {
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), -1));
    QString out;
    const QString& found = lang.GetText(10, out);
    EXPECT_EQ(found, QStringLiteral("Ciao"));
    EXPECT_EQ(&found, &out); // the result is the caller's text
    EXPECT_EQ(lang.GetText(11, out), QStringLiteral("Testo lungo con àèìòù €"));

    // A missing id: empty result, the out text keeps the blank.
    EXPECT_EQ(lang.GetText(999, out), QString());
    EXPECT_TRUE(lang.GetText(999, out).isEmpty());
    EXPECT_EQ(out, QStringLiteral(" "));

    // DESCR is NULL while DESCR1 holds a text.
    EXPECT_TRUE(lang.GetText(100010, out).isEmpty());
    EXPECT_EQ(out, QStringLiteral(" "));
    EXPECT_EQ(lang.GetLongText(100010, out), QStringLiteral("Secondo"));
    EXPECT_EQ(out, QStringLiteral("Secondo"));
    // DESCR1 NULL.
    EXPECT_TRUE(lang.GetLongText(10, out).isEmpty());
    EXPECT_EQ(lang.Text(10), QStringLiteral("Ciao"));
}

// Both objects are open at the same time, so the choice of database belongs to the object and is
// not shared between them.
TEST_F(LanguageTest, FlagSevenSelectsTheEditionDatabase) {
    CLanguage normal, edition;
    ASSERT_TRUE(normal.Open(QStringLiteral("Italiano"), -1));
    ASSERT_TRUE(edition.Open(QStringLiteral("Italiano"), CLanguage::kEditionDatabase));
    EXPECT_EQ(normal.Text(10), QStringLiteral("Ciao"));
    EXPECT_EQ(edition.Text(10), QStringLiteral("Ciao Jov"));
    EXPECT_TRUE(edition.DatabasePath().endsWith(QStringLiteral("language-Jov.mdb")));
    // Any flag other than 7 is the ordinary database.
    CLanguage other;
    ASSERT_TRUE(other.Open(QStringLiteral("Italiano"), 0));
    EXPECT_EQ(other.Text(10), QStringLiteral("Ciao"));
}

TEST_F(LanguageTest, SameNameDoesNothingWhateverTheFlag) {
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), -1));
    // True here does not mean that the flag was applied: the name matches the open table, so the
    // ordinary database stays in use and id 10 is still "Ciao", not "Ciao Jov".
    EXPECT_TRUE(lang.Open(QStringLiteral("Italiano"), CLanguage::kEditionDatabase));
    EXPECT_EQ(lang.Text(10), QStringLiteral("Ciao"));
    EXPECT_TRUE(lang.DatabasePath().endsWith(QStringLiteral("/language.mdb")));
}

TEST_F(LanguageTest, AnotherLanguageReplacesTheTable) {
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), -1));
    ASSERT_TRUE(lang.Open(QStringLiteral("English"), -1));
    EXPECT_EQ(lang.TableName(), QStringLiteral("English"));
    EXPECT_EQ(lang.Text(10), QStringLiteral("Hello"));
    // Id 11 exists in Italiano only; an empty answer shows that no Italian text is left over from
    // the first table.
    EXPECT_EQ(lang.Text(11), QString());
}

TEST_F(LanguageTest, LookupSeesTextsChangedSinceOpen) {
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("English"), -1));
    EXPECT_EQ(lang.Text(10), QStringLiteral("Hello"));
    // The change comes through a second connection, so the object can learn of it only by looking
    // at the database again.
    zan::db::Database editor;
    ASSERT_TRUE(editor.open(folder_ + QStringLiteral("language.mdb"), zan::db::Access::ReadWrite));
    ASSERT_TRUE(editor.exec(QStringLiteral("UPDATE English SET DESCR = ? WHERE IDDESCR = 10"),
                            {QStringLiteral("Hi")}));
    lang.Refresh();
    EXPECT_EQ(lang.Text(10), QStringLiteral("Hi"));

    // With no interval every lookup checks for changes.
    const int interval = CLanguage::RefreshInterval();
    // The interval is static and applies to every CLanguage, hence the saved value that is put
    // back at the end.
    CLanguage::SetRefreshInterval(0);
    ASSERT_TRUE(
        editor.exec(QStringLiteral("INSERT INTO English VALUES (2, 12, ?, NULL)"), {QStringLiteral("New")}));
    ASSERT_TRUE(editor.exec(QStringLiteral("DELETE FROM English WHERE IDDESCR = 10")));
    EXPECT_EQ(lang.Text(12), QStringLiteral("New"));
    EXPECT_TRUE(lang.Text(10).isEmpty());
    CLanguage::SetRefreshInterval(interval);
    EXPECT_EQ(CLanguage::RefreshInterval(), interval);
}

// Names that must be refused: not a table, not listed, unlisted table, SQL
// pasted into the name. Each reports its error and leaves the object closed.
TEST_F(LanguageTest, RefusedNamesReportAndLeaveTheObjectClosed) {
    const QStringList refused = {
        QStringLiteral("Deutsch"),   // listed, no table
        QStringLiteral("Francais"),  // a table, not listed
        QStringLiteral("LINGUAGGI"), // neither a language nor a text table
        QStringLiteral("Italiano\" WHERE 1; DROP TABLE English; --"),
        QStringLiteral("English WHERE 1=1 --"),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        zan::ScopedRecordingNotifier rec;
        CLanguage lang;
        // A good table is opened first, so that the refusal is seen to close it: id 10 then gives
        // the blank instead of "Ciao".
        ASSERT_TRUE(lang.Open(QStringLiteral("Italiano"), -1));
        EXPECT_FALSE(lang.Open(name, -1));
        EXPECT_FALSE(lang.IsOpen());
        EXPECT_EQ(lang.Text(10), QStringLiteral(" "));
        ASSERT_FALSE(rec->messages().empty());
        EXPECT_TRUE(rec->texts().first().contains(QStringLiteral("ErrorRecord")));
    }
    // Nothing was dropped.
    CLanguage lang;
    // One of the refused names carried a DROP of this very table.
    ASSERT_TRUE(lang.Open(QStringLiteral("English"), -1));
    EXPECT_EQ(lang.Text(10), QStringLiteral("Hello"));
}

TEST_F(LanguageTest, MissingOrCorruptDatabaseReportsAndFails) {
    {
        // Each block has its own recorder, so a message from one failure cannot satisfy the check
        // of the other.
        zan::ScopedRecordingNotifier rec;
        zan::text::SetArchiveFolder(folder_ + QStringLiteral("nowhere/"));
        CLanguage lang;
        EXPECT_FALSE(lang.Open(QStringLiteral("Italiano"), -1));
        EXPECT_FALSE(lang.IsOpen());
        EXPECT_FALSE(rec->messages().empty());
    }
    {
        QDir(folder_).mkdir(QStringLiteral("bad"));
        // The file exists but has no SQLite header, so the failure comes from its content and not
        // from a missing path.
        ASSERT_TRUE(zantest::writeAll(folder_ + QStringLiteral("bad/language.mdb"), QByteArray(4096, 'x')));
        zan::ScopedRecordingNotifier rec;
        zan::text::SetArchiveFolder(folder_ + QStringLiteral("bad"));
        CLanguage lang;
        EXPECT_FALSE(lang.Open(QStringLiteral("Italiano"), -1));
        EXPECT_FALSE(rec->messages().empty());
        QString out;
        EXPECT_EQ(lang.GetText(10, out), QStringLiteral(" "));
    }
}

TEST_F(LanguageTest, ListLanguagesInListOrder) {
    zan::db::Database db;
    ASSERT_TRUE(db.open(folder_ + QStringLiteral("language.mdb")));
    // Sorting by name would put Deutsch first. Deutsch is returned although it has no table: the
    // list is read from LINGUAGGI alone.
    EXPECT_EQ(
        zan::text::ListLanguages(db),
        (QStringList{QStringLiteral("Italiano"), QStringLiteral("English"), QStringLiteral("Deutsch")}));
}

TEST_F(LanguageTest, TableWithoutKeyIsSearched) {
    zan::db::Database db;
    ASSERT_TRUE(db.open(folder_ + QStringLiteral("language.mdb"), zan::db::Access::ReadWrite));
    // Open refuses a table that LINGUAGGI does not name, so the entry has to exist before the
    // look-up can be tested.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO LINGUAGGI VALUES (4, 'Unkeyed')")));
    // Without a key, ids may repeat or be NULL. Id 6 occurs twice and the first row, "sei", wins
    // over "sei bis"; the row with the NULL id must not disturb the others.
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Unkeyed VALUES (1, 5, 'cinque', NULL), (1, 6, 'sei', "
                                       "NULL), (1, 6, 'sei bis', NULL), (1, NULL, 'x', NULL)")));
    CLanguage lang;
    ASSERT_TRUE(lang.Open(QStringLiteral("Unkeyed"), -1));
    EXPECT_EQ(lang.Text(6), QStringLiteral("sei"));
    EXPECT_TRUE(lang.Text(7).isEmpty());
}

} // namespace
