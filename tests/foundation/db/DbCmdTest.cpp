/*
 * Runs the data sources and command objects against SQLite files made anew for each test, and
 * checks what the user would be shown. The path is the same throughout: OpenDataSource opens a
 * shared source, OpenConnection ties a command object to it, and queries and inserts then go
 * through the command. A recording notifier collects the messages, so a test can require a failure
 * to be shown as well as a refusal to stay quiet. The data sources outlive a single test, which is
 * why the fixture closes them at the end.
 */
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/db/OleDbErrors.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// An offers-like and a machines-like database in a private folder.
class DbCmdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Error information is kept outside the fixture, so a record left by an earlier test could
        // otherwise show up in this one.
        db::clearErrorInfo();
        ASSERT_TRUE(dir.isValid());
        offers = dir.filePath(QStringLiteral("offerte.mdb"));
        machines = dir.filePath(QStringLiteral("macchine.mdb"));
        db::Database d;
        ASSERT_TRUE(d.open(offers, db::Access::Create));
        // Later tests depend on this schema. NUMERO is unique and ignores case, so "a-10" finds
        // A-10 and "new" collides with "NEW". With AUTOINCREMENT and a first key of 10, the next
        // automatic key is 11.
        ASSERT_TRUE(d.execScript(QStringLiteral(
            "CREATE TABLE OFFERTE (IDOfferta INTEGER PRIMARY KEY AUTOINCREMENT, NUMERO TEXT COLLATE NOCASE "
            "UNIQUE);"
            "CREATE TABLE RIGHE (IDRIGA INTEGER PRIMARY KEY, IDOFFERTA INTEGER NOT NULL, NOTE TEXT);"
            "INSERT INTO OFFERTE (IDOfferta, NUMERO) VALUES (10, 'A-10');")));
        db::Database m;
        ASSERT_TRUE(m.open(machines, db::Access::Create));
        // The catalogue gets two rows, which the read-only test counts again after a refused
        // delete.
        ASSERT_TRUE(
            m.execScript(QStringLiteral("CREATE TABLE SEZIONI (IDSEZIONE INTEGER PRIMARY KEY, LEN REAL);"
                                        "INSERT INTO SEZIONI VALUES (1, 500), (2, NULL);")));
    }
    // Runs before the members are destroyed, so the files are closed by the time QTemporaryDir
    // removes the folder. dsOfferteTest is closed by a call of its own.
    void TearDown() override {
        CloseDataSources();
        dsOfferteTest.Close();
    }

    QTemporaryDir dir;
    QString offers, machines;
    ScopedRecordingNotifier rec;
};

TEST_F(DbCmdTest, DataSourceInitStrings) {
    // An empty function means no setting, and the default provider name appears in the string.
    SetProviderSetting({});
    ASSERT_TRUE(OpenDataSource(offers, dsOfferte, QString(), QString()));
    EXPECT_EQ(dsOfferte.InitString(),
              QStringLiteral("Provider=Microsoft.JET.OLEDB.4.0; Data Source=") + offers);

    // The setting is a function that returns the provider name. It replaces the default for the
    // source opened next.
    SetProviderSetting([] { return QStringLiteral("My.Provider"); });
    ASSERT_TRUE(OpenDataSource(machines, dsMacchine, QString(), QStringLiteral("secret12")));
    EXPECT_EQ(dsMacchine.InitString(), QStringLiteral("Provider=My.Provider; Data Source=") + machines +
                                           QStringLiteral("; Jet OLEDB:Database Password=********"));
    EXPECT_FALSE(dsMacchine.InitString().contains(QStringLiteral("secret12")));
    // The setting is shared by the program and would otherwise carry over into the following
    // tests.
    SetProviderSetting({});
    // A password handed to OpenDataSource serves that call; it is not stored in the shared
    // passwords, even though the machines source has just been opened with one.
    EXPECT_TRUE(theDatabasePasswords().machines.isEmpty());
    EXPECT_TRUE(theDatabasePasswords().prices.isEmpty());
    EXPECT_TRUE(rec->messages().empty());
}

TEST_F(DbCmdTest, DataLinkFileNamesTheDatabase) {
    const QString udl = dir.filePath(QStringLiteral("testDB.udl"));
    // The link file names the database without a folder, yet Path() below gives the full path: a
    // relative name is looked up beside the link file. The provider named in the file does not
    // prevent the opening.
    ASSERT_TRUE(zantest::writeAll(udl, "[oledb]\r\nProvider=X;Data Source=offerte.mdb\r\n"));
    ASSERT_TRUE(OpenDataSource(udl, dsOfferteTest, QStringLiteral("ignored"), QStringLiteral("ignored")));
    EXPECT_EQ(dsOfferteTest.Path(), offers);
    // In capitals it is taken as a database file, which is not there.
    EXPECT_FALSE(
        OpenDataSource(dir.filePath(QStringLiteral("testDB.UDL")), dsOfferteTest, QString(), QString()));
    // The source was open until this call, so a failed opening does not leave the earlier database
    // in use.
    EXPECT_FALSE(dsOfferteTest.IsOpen());
}

TEST_F(DbCmdTest, FailedOpenShowsTheErrorRecords) {
    // This file was never made, and opening a data source does not create it.
    EXPECT_FALSE(OpenDataSource(dir.filePath(QStringLiteral("prezzi.mdb")), dsPrezzi, QString(), QString()));
    EXPECT_FALSE(dsPrezzi.IsOpen());
    const auto msgs = rec->messages();
    // The first box gives the result code, the second the one error record.
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0].title, QStringLiteral("OLE DB Error Message"));
    EXPECT_TRUE(msgs[0].text.startsWith(QStringLiteral("OLE DB Error Record dump for hr = 0x8047")));
    EXPECT_TRUE(msgs[1].text.startsWith(QStringLiteral("Source:\"SQLite: prezzi.mdb\"\nDescription:\"")));
    EXPECT_TRUE(msgs[1].text.endsWith(QStringLiteral(
        "\"\nHelp File:\"\"\nHelp Context:   0\nGUID:{00000000-0000-0000-0000-000000000000}\n")));
    // A corrupt file is refused the same way.
    const QString corrupt = dir.filePath(QStringLiteral("language.mdb"));
    // 2048 equal bytes have no database header, so the file exists but cannot be read as one.
    ASSERT_TRUE(zantest::writeAll(corrupt, QByteArray(2048, '\x7f')));
    // Cleared so that the count below covers the corrupt file alone.
    rec->clear();
    EXPECT_FALSE(OpenDataSource(corrupt, dsLanguage, QString(), QString()));
    EXPECT_EQ(rec->messages().size(), 2u);
}

TEST_F(DbCmdTest, NeverOpenedCommandRunsNothingQuietly) {
    CDBOfferte cmd;
    EXPECT_FALSE(cmd.IsOpen());
    // Without a connection every call gives its failure value, false or -1, and shows nothing.
    // This differs from a failed OpenConnection further down, which does show its records.
    EXPECT_FALSE(cmd.OpenQuery(QStringLiteral("SELECT 1")));
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("DELETE FROM OFFERTE")));
    EXPECT_EQ(cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES ('X')"),
                                    QStringLiteral("OFFERTE"), QStringLiteral("IDOfferta")),
              -1);
    EXPECT_TRUE(rec->messages().empty());
    // On a closed data source the connection fails with the records shown.
    EXPECT_FALSE(cmd.OpenConnection(dsOfferte));
    EXPECT_FALSE(rec->messages().empty());
    ASSERT_TRUE(OpenDataSource(offers, dsOfferte, QString(), QString()));
    // A separate handle looks at the file, independent of the command under test. The count is
    // still the single row from SetUp, so neither the DELETE nor the INSERT had any effect.
    db::Database check;
    ASSERT_TRUE(check.open(offers));
    db::Statement st = check.prepare(QStringLiteral("SELECT count(*) FROM OFFERTE"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 1);
}

TEST_F(DbCmdTest, QueriesAndStatements) {
    ASSERT_TRUE(OpenDataSource(offers, dsOfferte, QString(), QString()));
    CDBOfferte cmd;
    ASSERT_TRUE(cmd.OpenConnection(dsOfferte));
    // The counter goes up with a successful OpenConnection; the calls on this object that follow
    // do not need another.
    EXPECT_EQ(cmd.GetOpenCount(), 1);
    // An empty result is true; a maximum over no rows is one null row.
    EXPECT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT * FROM RIGHE")));
    // The return value of OpenQuery tells whether the statement ran, and HasRow whether there is
    // anything to read. Callers need both.
    EXPECT_FALSE(cmd.HasRow());
    ASSERT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT MAX(IDRIGA) FROM RIGHE")));
    ASSERT_TRUE(cmd.HasRow());
    EXPECT_EQ(cmd.GetField(1).status, db::ColumnStatus::IsNull);

    ASSERT_TRUE(
        cmd.OpenQuery(QStringLiteral("SELECT IDOfferta, NUMERO FROM OFFERTE WHERE NUMERO = ?"), {"a-10"}));
    ASSERT_TRUE(cmd.HasRow());
    // Statements in between leave the query's row alone.
    EXPECT_TRUE(
        cmd.ExecuteSql(QStringLiteral("INSERT INTO RIGHE (IDOFFERTA, NOTE) VALUES (?, ?)"), {10, "o'clock"}));
    // Columns count from 1. The number comes back as stored, A-10, not in the lower case it was
    // searched with. The insert in between passes "o'clock" as a parameter, so its quote does not
    // end the SQL text.
    EXPECT_EQ(cmd.GetInt(1), 10);
    EXPECT_EQ(cmd.GetText(2), QStringLiteral("A-10"));
    // Running off the last row gives false without a message, as it is the normal end of a loop.
    EXPECT_FALSE(cmd.MoveNext());
    EXPECT_TRUE(rec->messages().empty());

    // Failures show the records once each and give false.
    EXPECT_FALSE(cmd.OpenQuery(QStringLiteral("SELECT NOPE FROM OFFERTE")));
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("DELETE FROM NOTABLE")));
    const auto msgs = rec->messages();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_TRUE(msgs[0].text.startsWith(
        QStringLiteral("\nErrorRecord:  HResult: 0x80470001\nDescription: no such column: NOPE\n"
                       "SQLErrorInfo: 1 (SQL logic error)\nSource: SQLite: offerte.mdb\n")));
    EXPECT_TRUE(msgs[0].text.endsWith(QStringLiteral("File: Zan, Line: 4496\n")));
    // These boxes have no title, unlike the ones shown when a data source fails to open.
    EXPECT_TRUE(msgs[0].title.isEmpty());
}

TEST_F(DbCmdTest, InsertGivesTheIdOfItsOwnRow) {
    ASSERT_TRUE(OpenDataSource(offers, dsOfferte, QString(), QString()));
    CDBOfferte cmd;
    ASSERT_TRUE(cmd.OpenConnection(dsOfferte));
    const QString table = QStringLiteral("OFFERTE"), col = QStringLiteral("IDOfferta");
    EXPECT_EQ(
        cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES (?)"), table, col, {"B"}),
        11);
    // A row with a lower key: its own id, not the column's maximum.
    EXPECT_EQ(cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (IDOfferta, NUMERO) VALUES (3, ?)"),
                                    table, col, {"C"}),
              3);
    // Checked here, before the failing calls below, which may show messages of their own.
    EXPECT_TRUE(rec->messages().empty());
    // Unknown table or column: -1 and nothing inserted.
    EXPECT_EQ(cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES ('D')"),
                                    QStringLiteral("NOTABLE"), col),
              -1);
    EXPECT_EQ(cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES ('D')"), table,
                                    QStringLiteral("NOPE")),
              -1);
    // The rows are now 10, 11 and 3. A fourth would mean that one of the refused calls had
    // inserted D after all.
    ASSERT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT count(*) FROM OFFERTE")));
    EXPECT_EQ(cmd.GetInt(1), 3);
}

TEST_F(DbCmdTest, FailedInsertInsideTheCallersTransaction) {
    ASSERT_TRUE(OpenDataSource(offers, dsOfferte, QString(), QString()));
    CDBOfferte cmd;
    ASSERT_TRUE(cmd.OpenConnection(dsOfferte));
    // Both inserts below belong to one transaction, as for an offer and its lines, so a later
    // failure has to undo them together.
    ASSERT_TRUE(cmd.BeginTransaction());
    const int id = cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES (?)"),
                                         QStringLiteral("OFFERTE"), QStringLiteral("IDOfferta"), {"NEW"});
    // A positive id is needed here, because the next statement stores it as the link to the offer.
    ASSERT_GT(id, 0);
    EXPECT_TRUE(cmd.ExecuteSql(QStringLiteral("INSERT INTO RIGHE (IDOFFERTA) VALUES (?)"), {id}));
    // A duplicate number fails: the transaction is still the caller's to end,
    // but nothing of it can be committed.
    EXPECT_EQ(cmd.InsertAndGetMaxId(QStringLiteral("INSERT INTO OFFERTE (NUMERO) VALUES (?)"),
                                    QStringLiteral("OFFERTE"), QStringLiteral("IDOfferta"), {"new"}),
              -1);
    // The failed insert marks the transaction but does not end it. The depth stays 1, and the
    // caller still has to make the closing call.
    EXPECT_EQ(cmd.Session().transactionDepth(), 1);
    // Once the transaction has failed, further statements are refused, even ones that would be
    // valid alone. Otherwise a line could be written for an offer that is about to disappear.
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("INSERT INTO RIGHE (IDOFFERTA) VALUES (?)"), {id}));
    // Commit ends a failed transaction by rolling it back: it gives false, and the depth returns
    // to 0.
    EXPECT_FALSE(cmd.Commit());
    EXPECT_EQ(cmd.Session().transactionDepth(), 0);
    ASSERT_TRUE(
        cmd.OpenQuery(QStringLiteral("SELECT (SELECT count(*) FROM OFFERTE), (SELECT count(*) FROM RIGHE)")));
    // Just the row from SetUp is left. The offer NEW and its line, which had both been inserted
    // successfully, are gone.
    EXPECT_EQ(cmd.GetInt(1), 1);
    EXPECT_EQ(cmd.GetInt(2), 0);

    // Failures found before or after the insert runs roll the level back too.
    struct Case {
        const char* what;
        const char* insert;
        const char* table;
        const char* column;
    };
    // The last two cases fail after the insert has run. "WHERE 0" selects nothing, so the
    // statement succeeds without making a row. The RIGHE insert does make one, but the id is to be
    // read from NOTE, which was given a null, so there is no number to return.
    const Case cases[] = {
        {"no such table", "INSERT INTO OFFERTE (NUMERO) VALUES (?)", "NOTABLE", "IDOfferta"},
        {"no such column", "INSERT INTO OFFERTE (NUMERO) VALUES (?)", "OFFERTE", "NOPE"},
        {"no row made", "INSERT INTO OFFERTE (NUMERO) SELECT ? WHERE 0", "OFFERTE", "IDOfferta"},
        {"no id in the column", "INSERT INTO RIGHE (IDOFFERTA, NOTE) VALUES (10, ?)", "RIGHE", "NOTE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rec->clear();
        // A new transaction can begin in each round because the failed Commit of the round before
        // has brought the depth back to 0.
        ASSERT_TRUE(cmd.BeginTransaction());
        // A valid insert comes first, so the rollback has something to undo; the zero count of
        // RIGHE at the end of the round proves that it did.
        EXPECT_TRUE(cmd.ExecuteSql(QStringLiteral("INSERT INTO RIGHE (IDOFFERTA) VALUES (10)")));
        EXPECT_EQ(cmd.InsertAndGetMaxId(QString::fromLatin1(c.insert), QString::fromLatin1(c.table),
                                        QString::fromLatin1(c.column), {QVariant()}),
                  -1);
        EXPECT_FALSE(rec->messages().empty());
        // The mark is already set before Commit is called, so a caller can find out early that the
        // work is lost.
        EXPECT_TRUE(cmd.Session().transactionFailed());
        EXPECT_FALSE(cmd.Commit());
        EXPECT_EQ(cmd.Session().transactionDepth(), 0);
        ASSERT_TRUE(cmd.OpenQuery(
            QStringLiteral("SELECT (SELECT count(*) FROM OFFERTE), (SELECT count(*) FROM RIGHE)")));
        EXPECT_EQ(cmd.GetInt(1), 1);
        EXPECT_EQ(cmd.GetInt(2), 0);
    }
}

TEST_F(DbCmdTest, CatalogueOpensReadOnlyAndCloseReleasesSessions) {
    ASSERT_TRUE(OpenDataSource(machines, dsMacchine, QString(), QString()));
    CDBMacchine cmd;
    ASSERT_TRUE(cmd.OpenConnection(dsMacchine));
    // The query object connects normally, but writing is refused by the database itself, and the
    // message says so.
    EXPECT_FALSE(cmd.ExecuteSql(QStringLiteral("DELETE FROM SEZIONI")));
    ASSERT_EQ(rec->messages().size(), 1u);
    EXPECT_TRUE(rec->messages()[0].text.contains(QStringLiteral("readonly")));
    ASSERT_TRUE(cmd.OpenQuery(QStringLiteral("SELECT count(*) FROM SEZIONI")));
    // Both rows are still there, and the refused statement has not spoiled the connection for
    // reading.
    EXPECT_EQ(cmd.GetInt(1), 2);

    // Closing the sources also ends the sessions of commands that are still alive. The command
    // then behaves like one never connected: IsOpen is false and queries are refused.
    CloseDataSources();
    EXPECT_FALSE(dsMacchine.IsOpen());
    EXPECT_FALSE(cmd.IsOpen());
    EXPECT_FALSE(cmd.OpenQuery(QStringLiteral("SELECT 1")));
    // Reopened, the command object opens again.
    ASSERT_TRUE(OpenDataSource(machines, dsMacchine, QString(), QString()));
    EXPECT_TRUE(cmd.OpenConnection(dsMacchine));
    // The count runs on over the life of the command object: one opening before the close and one
    // after it.
    EXPECT_EQ(cmd.GetOpenCount(), 2);
}

TEST_F(DbCmdTest, DumpOleDbErrorsShowsOneBoxPerRecord) {
    // Success codes (also "no more rows") show nothing.
    db::reportError(db::kFail, QStringLiteral("left over"), QStringLiteral("S"));
    EXPECT_EQ(DumpOleDbErrors(db::kOk), 0);
    // 1 is not zero but still a success code, since failures are negative. Testing for "not zero"
    // would show boxes after a normal end of rows.
    EXPECT_EQ(DumpOleDbErrors(1), 0);
    EXPECT_TRUE(rec->messages().empty());
    // A failure without an error object shows nothing.
    db::clearErrorInfo();
    // The result tells the two silent cases apart: not zero means a failure for which no
    // information was found.
    EXPECT_NE(DumpOleDbErrors(db::kFail), 0);
    EXPECT_TRUE(rec->messages().empty());

    // Record a has SQL error text and b has none. In the expected boxes b therefore lacks the
    // SQLErrorInfo line altogether, with no empty label in its place. The boxes come in the order
    // in which the records were added.
    db::ErrorRecord a{db::kFail, QStringLiteral("first"), QStringLiteral("Src1"),
                      QStringLiteral("19 (constraint)"), 19};
    db::ErrorRecord b{db::kInvalidArg, QStringLiteral("second"), QStringLiteral("Src2"), QString(), 0};
    db::addErrorRecord(a);
    db::addErrorRecord(b);
    EXPECT_EQ(DumpOleDbErrors(db::kFail), 0);
    const QStringList texts = rec->texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0],
              QStringLiteral(
                  "\nErrorRecord:  HResult: 0x80004005\nDescription: first\nSQLErrorInfo: 19 (constraint)\n"
                  "Source: Src1\nFile: Zan, Line: 4496\n"));
    EXPECT_EQ(texts[1],
              QStringLiteral("\nErrorRecord:  HResult: 0x80070057\nDescription: second\nSource: Src2\n"
                             "File: Zan, Line: 4496\n"));
    // Showing the records uses them up, so the same error cannot appear a second time with a later
    // failure.
    EXPECT_FALSE(db::hasErrorInfo()); // taken

    rec->clear();
    db::ErrorInfo plain;
    // Without records there is a single box in a different layout that starts with ErrorInfo. The
    // "%1" in the description has to come out unchanged, so the text must not be treated as a
    // pattern for QString::arg.
    plain.hasRecords = false;
    plain.description = QStringLiteral("plain %1 text");
    plain.source = QStringLiteral("Src");
    db::setErrorInfo(plain);
    DumpOleDbErrors(db::kFail);
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_EQ(rec->texts()[0],
              QStringLiteral("\nErrorInfo:  HResult: 0x80004005, Description: plain %1 text\nSource:Src\n"
                             " File: Zan, Line: 4496\n"));
}

TEST_F(DbCmdTest, ShowOleDbErrorRecordsWithoutErrorObjectAndLongTexts) {
    // With nothing to report, the function gives kFalse, and the same value appears in the text as
    // 0x1, although 0 was passed in.
    EXPECT_EQ(ShowOleDbErrorRecords(0), db::kFalse);
    ASSERT_EQ(rec->texts().size(), 1); // no header for a zero code
    EXPECT_EQ(rec->texts()[0], QStringLiteral("No OLE DB Error Information found: hr = 0x1\n"));
    rec->clear();
    // The description alone has 3000 characters, more than a box takes. The record is cut to 2047
    // characters in all, and the header in its own box is not affected.
    db::reportError(db::kFail, QString(3000, u'x'), QStringLiteral("S"));
    ShowOleDbErrorRecords(db::kFail);
    ASSERT_EQ(rec->texts().size(), 2);
    EXPECT_EQ(rec->texts()[0], QStringLiteral("OLE DB Error Record dump for hr = 0x80004005\n"));
    EXPECT_EQ(rec->texts()[1].size(), 2047);
}

} // namespace
