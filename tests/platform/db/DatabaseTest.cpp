/*
 * Exercises the SQLite layer on a small database file that is built anew for each test. A test
 * opens its own connection, prepares or executes statements with bound values, and reads columns
 * back by number, from 1, or by name. Failures are looked for in two places: the connection's last
 * error, and an error record kept outside the connection, which tests clear before they provoke a
 * failure and then query or take. Transactions nest, and a failed statement spoils only the level
 * it ran in.
 */
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace zan::db;

namespace {

// A small machines-like database in a private folder.
class DatabaseTest : public ::testing::Test {
protected:
    // The creating connection is local, so a test starts with just the file and its path. Later
    // tests count on these three rows: BAT, a lower-case vent whose LEN is null, and REG with the
    // id 99.
    void SetUp() override {
        clearErrorInfo();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("macchine.mdb"));
        Database db;
        ASSERT_TRUE(db.open(path, Access::Create));
        // The second table has blanks in its name and a keyword as a column name, so both need
        // brackets. NOCASE together with UNIQUE makes 'bat' a duplicate of 'BAT'.
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE SEZIONI (IDSEZIONE INTEGER PRIMARY KEY, CODICE TEXT COLLATE NOCASE UNIQUE, LEN "
            "REAL);"
            "CREATE TABLE [INFO LEN SEZIONI] (ID INTEGER PRIMARY KEY AUTOINCREMENT, IDSEZIONE INTEGER NOT "
            "NULL, "
            "  NOTE TEXT, [ORDER] INTEGER);"
            "INSERT INTO SEZIONI VALUES (1, 'BAT', 500.5), (2, 'vent', NULL), (99, 'REG', 0);")));
    }

    // The table must exist, because the checked name is used without a test. The result is -1 when
    // no row comes back, which cannot be mistaken for an empty table.
    int count(Database& db, const QString& table) {
        Statement st = db.prepare(QStringLiteral("SELECT count(*) FROM ") + *db.checkedTable(table));
        return st.next() ? st.toInt(1) : -1;
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseTest, ReadsColumnsByNumberAndNameWithNullStatus) {
    Database db;
    ASSERT_TRUE(db.open(path));
    Statement st =
        db.prepare(QStringLiteral("SELECT IDSEZIONE, CODICE, LEN FROM SEZIONI WHERE IDSEZIONE = ?"));
    ASSERT_TRUE(st.bind(1, 2));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 2);
    // The column is found although its name is given in another case.
    EXPECT_EQ(st.value(QStringLiteral("codice")).toString(), QStringLiteral("vent"));
    bool null = false;
    // A null reads as 0.0, the same as the stored 0 of row 99; only the flag or the field's status
    // tells them apart.
    EXPECT_EQ(st.toDouble(3, &null), 0.0);
    EXPECT_TRUE(null);
    EXPECT_EQ(st.field(3).status, ColumnStatus::IsNull);
    // Three columns were selected, so 1 to 3 are valid. A bad number or name is reported in the
    // field's status and does not fail the statement, as failed() shows below.
    EXPECT_EQ(st.field(0).status, ColumnStatus::BadColumn);
    EXPECT_EQ(st.field(4).status, ColumnStatus::BadColumn);
    EXPECT_EQ(st.field(QStringLiteral("NOPE")).status, ColumnStatus::BadColumn);
    // The id is the primary key, so there is no second row. Reaching the end has a result code of
    // its own, apart from errors.
    EXPECT_FALSE(st.next());
    EXPECT_FALSE(st.failed());
    EXPECT_EQ(st.result(), kEndOfRowset);
    // An empty result is not a failure.
    Statement none = db.prepare(QStringLiteral("SELECT * FROM SEZIONI WHERE IDSEZIONE = ?"));
    none.bind(1, 1234);
    EXPECT_FALSE(none.next());
    EXPECT_FALSE(none.failed());
}

TEST_F(DatabaseTest, BindsValuesOfEveryKind) {
    Database db;
    ASSERT_TRUE(db.open(path, Access::ReadWrite));
    // Columns without a declared type leave the values as they were bound, so what is read back
    // shows the binding alone.
    ASSERT_TRUE(db.exec(QStringLiteral("CREATE TABLE T (A, B, C, D, E, F)")));
    // The text would end the statement if it were pasted into the SQL instead of bound. The blob
    // starts with a zero byte and therefore needs its length given.
    const QVariantList values{true,
                              QVariant(),
                              QStringLiteral("it's \"quoted\"; DROP TABLE T; --"),
                              2.5,
                              QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)),
                              QByteArray("\0\1", 2)};
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?)"), values));
    Statement st = db.prepare(QStringLiteral("SELECT A, B, C, D, E, F FROM T"));
    ASSERT_TRUE(st.next());
    // SQLite has no boolean type: true comes back as the integer 1, and the date further down as
    // text.
    EXPECT_EQ(st.value(1), QVariant(qint64(1)));
    EXPECT_TRUE(st.isNull(2));
    EXPECT_EQ(st.toText(3), values[2].toString());
    EXPECT_EQ(st.toDouble(4), 2.5);
    EXPECT_EQ(st.toText(5), QStringLiteral("2026-03-04 05:06:07"));
    EXPECT_EQ(st.toBlob(6), QByteArray("\0\1", 2));
    // A wrong number of values is refused before anything runs.
    EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO T (A) VALUES (?)"), {1, 2}));
    EXPECT_EQ(db.lastError().hr, kInvalidArg);
    EXPECT_EQ(count(db, QStringLiteral("T")), 1);
}

TEST_F(DatabaseTest, BadOpensAreReportedErrors) {
    struct Case {
        const char* what;
        QString path;
        Access access;
    };
    const QString corrupt = dir.filePath(QStringLiteral("corrupt.mdb"));
    // These bytes are no SQLite header. SQLite looks into a file only when it first needs it, so
    // open has to read something for this case to fail right there.
    ASSERT_TRUE(zantest::writeAll(corrupt, QByteArray(4096, 'x')));
    const Case cases[] = {
        {"missing read-only", dir.filePath(QStringLiteral("nothere.mdb")), Access::ReadOnly},
        {"missing read-write", dir.filePath(QStringLiteral("nothere.mdb")), Access::ReadWrite},
        {"not a database", corrupt, Access::ReadOnly},
        {"a folder", dir.path(), Access::ReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearErrorInfo();
        Database db;
        EXPECT_FALSE(db.open(c.path, c.access));
        EXPECT_FALSE(db.isOpen());
        EXPECT_TRUE(db.lastError().isError());
        EXPECT_NE(db.lastError().code, 0);
        // Taken, not just looked at: one failed open must leave exactly one record, and its
        // description must name the file.
        const auto info = takeErrorInfo();
        ASSERT_TRUE(info.has_value());
        ASSERT_EQ(info->records.size(), 1);
        EXPECT_TRUE(failed(info->records[0].hr));
        EXPECT_TRUE(info->records[0].description.contains(c.path));
    }
    // Opening for read-write does not create a file; the fixture passes Access::Create for that.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nothere.mdb"))));
    // A statement on a closed database fails without a crash.
    Database closed;
    EXPECT_FALSE(closed.prepare(QStringLiteral("SELECT 1")).isValid());
    EXPECT_FALSE(closed.exec(QStringLiteral("SELECT 1")));
}

TEST_F(DatabaseTest, ReadOnlyDatabaseRefusesWrites) {
    Database db;
    ASSERT_TRUE(db.open(path, Access::ReadOnly));
    EXPECT_TRUE(db.isReadOnly());
    clearErrorInfo();
    EXPECT_FALSE(db.exec(QStringLiteral("DELETE FROM SEZIONI")));
    // SQLite's extended codes keep the primary code in the low byte, so the mask accepts any
    // variant of the read-only error.
    EXPECT_EQ(db.lastError().code & 0xFF, SQLITE_READONLY);
    EXPECT_TRUE(hasErrorInfo());
    // The refused write leaves the connection usable for reading, and all three rows are still
    // there.
    EXPECT_EQ(count(db, QStringLiteral("SEZIONI")), 3);
}

TEST_F(DatabaseTest, MissingTablesAndColumnsAreReportedErrors) {
    Database db;
    ASSERT_TRUE(db.open(path));
    // A missing table, a missing column and a syntax error are all found while preparing, before
    // any row is asked for, and share one native code.
    for (const char* sql : {"SELECT * FROM NOTABLE", "SELECT NOCOLUMN FROM SEZIONI", "SELEC 1"}) {
        SCOPED_TRACE(sql);
        clearErrorInfo();
        EXPECT_FALSE(db.prepare(QString::fromLatin1(sql)).isValid());
        EXPECT_TRUE(db.lastError().isError());
        EXPECT_EQ(db.lastError().sql, QString::fromLatin1(sql));
        const auto info = takeErrorInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_FALSE(info->records[0].sqlState.isEmpty());
        EXPECT_EQ(info->records[0].nativeError, SQLITE_ERROR);
    }
    // One statement at a time: a second one pasted behind is refused.
    EXPECT_FALSE(db.prepare(QStringLiteral("SELECT 1; DELETE FROM SEZIONI")).isValid());
    // A closing semicolon with nothing behind it does not count as a second statement.
    EXPECT_TRUE(db.prepare(QStringLiteral("SELECT 1;")).isValid());
}

TEST_F(DatabaseTest, TableNamesAreCheckedAgainstTheDatabase) {
    Database db;
    ASSERT_TRUE(db.open(path));
    // AUTOINCREMENT makes SQLite add a table of its own, sqlite_sequence, which must not appear in
    // this list.
    EXPECT_EQ(db.tableNames(), (QStringList{QStringLiteral("INFO LEN SEZIONI"), QStringLiteral("SEZIONI")}));
    EXPECT_TRUE(db.hasTable(QStringLiteral("sezioni")));
    // What comes back is the database's own spelling, already quoted and ready to be put into SQL:
    // sezioni becomes "SEZIONI". Brackets around the given name are taken off first.
    EXPECT_EQ(db.checkedTable(QStringLiteral("sezioni")), QStringLiteral("\"SEZIONI\""));
    EXPECT_EQ(db.checkedTable(QStringLiteral("[info len sezioni]")), QStringLiteral("\"INFO LEN SEZIONI\""));
    // The whole name has to match a listed table, so SQL added behind a real name is refused, and
    // so are SQLite's internal table and the empty name.
    for (const char* bad : {"SEZIONI; DROP TABLE SEZIONI", "SEZIONI\" --", "sqlite_master", "", "Italiano"}) {
        SCOPED_TRACE(bad);
        clearErrorInfo();
        EXPECT_FALSE(db.checkedTable(QString::fromLatin1(bad)).has_value());
        EXPECT_TRUE(hasErrorInfo());
    }
    // A quote inside the name is doubled, so it cannot end the identifier early.
    EXPECT_EQ(Database::quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(db.columnNames(QStringLiteral("info len sezioni")),
              (QStringList{QStringLiteral("ID"), QStringLiteral("IDSEZIONE"), QStringLiteral("NOTE"),
                           QStringLiteral("ORDER")}));
    EXPECT_TRUE(db.hasColumn(QStringLiteral("SEZIONI"), QStringLiteral("len")));
    EXPECT_FALSE(db.hasColumn(QStringLiteral("SEZIONI"), QStringLiteral("NOPE")));
    // An unknown table gives an empty list, so hasColumn is not the only call that can meet a
    // missing name.
    EXPECT_TRUE(db.columnNames(QStringLiteral("NOTABLE")).isEmpty());
}

TEST_F(DatabaseTest, InsertGivesTheGeneratedKey) {
    Database db;
    ASSERT_TRUE(db.open(path, Access::ReadWrite));
    // The key comes back as an optional, which is why both results are asserted before they are
    // dereferenced.
    const auto a =
        db.insert(QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDSEZIONE, NOTE) VALUES (?, ?)"), {1, "a"});
    const auto b =
        db.insert(QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDSEZIONE, NOTE) VALUES (?, ?)"), {1, "b"});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*b, *a + 1);
    // IDSEZIONE is declared NOT NULL, so SQLite itself refuses this row.
    EXPECT_FALSE(
        db.insert(QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDSEZIONE) VALUES (NULL)")).has_value());
    // An insert that makes no row gives no id (not the previous row's).
    EXPECT_FALSE(
        db.insert(QStringLiteral("INSERT INTO [INFO LEN SEZIONI] (IDSEZIONE) SELECT 1 WHERE 0")).has_value());
}

TEST_F(DatabaseTest, TextKeysCompareWithoutCase) {
    Database db;
    ASSERT_TRUE(db.open(path));
    // The stored code is 'vent'. The match comes from the column's NOCASE collation, which folds
    // only the ASCII letters, and not from the binding.
    Statement st = db.prepare(QStringLiteral("SELECT IDSEZIONE FROM SEZIONI WHERE CODICE = ?"));
    st.bind(1, QStringLiteral("VENT"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 2);
}

TEST_F(DatabaseTest, FailedStatementRollsTheTransactionBack) {
    Database db;
    ASSERT_TRUE(db.open(path, Access::ReadWrite));
    {
        Transaction tx(db);
        ASSERT_TRUE(tx.isActive());
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (3, 'UMI', 1)")));
        // Unique code: fails, and the whole level goes back.
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (4, 'bat', 1)")));
        EXPECT_TRUE(db.transactionFailed());
        // Nothing further runs in the failed level...
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (5, 'FIL', 1)")));
        // ...and its commit reports the failure.
        EXPECT_FALSE(tx.commit());
    }
    EXPECT_EQ(db.transactionDepth(), 0);
    // Back to the fixture's three rows: neither 3 nor 5 was kept.
    EXPECT_EQ(count(db, QStringLiteral("SEZIONI")), 3);
    // The connection works normally afterwards.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (5, 'FIL', 1)")));
    EXPECT_EQ(count(db, QStringLiteral("SEZIONI")), 4);

    // Statements the layer refuses before SQLite runs them fail the same way.
    struct Case {
        const char* what;
        const char* sql;
        QVariantList params;
    };
    // Had the DELETE in the third case run, the count of 4 checked below would not hold.
    const Case refused[] = {
        {"too many values", "INSERT INTO SEZIONI (IDSEZIONE) VALUES (?)", {7, 8}},
        {"too few values", "INSERT INTO SEZIONI (IDSEZIONE, CODICE) VALUES (?, ?)", {7}},
        {"two statements", "INSERT INTO SEZIONI VALUES (8, 'B', 1); DELETE FROM SEZIONI", {}},
        {"no statement", "  -- nothing", {}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        Transaction tx(db);
        ASSERT_TRUE(tx.isActive());
        // A good row goes first in each round. That id 6 can be inserted again in the next round
        // shows it was rolled back.
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (6, 'UMI', 1)")));
        EXPECT_FALSE(db.exec(QString::fromLatin1(c.sql), c.params));
        EXPECT_TRUE(db.transactionFailed());
        EXPECT_FALSE(tx.commit());
        EXPECT_EQ(count(db, QStringLiteral("SEZIONI")), 4);
    }
    // An insert that makes no row is a failed insert as well.
    {
        Transaction tx(db);
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (6, 'UMI', 1)")));
        // insert promises a key, so making no row spoils the level, and row 6 is rolled back too.
        EXPECT_FALSE(db.insert(QStringLiteral("INSERT INTO SEZIONI SELECT 9, 'X', 1 WHERE 0")).has_value());
        EXPECT_FALSE(tx.commit());
    }
    // A failure found by the caller rolls the innermost level back on request.
    {
        Transaction outer(db);
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (6, 'UMI', 1)")));
        {
            Transaction inner(db);
            EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (7, 'SIL', 1)")));
            // For a fault that SQLite cannot see. Only the inner level is given up: row 7 goes,
            // the outer commit still succeeds, and row 6 brings the count from 4 to 5.
            db.abandonTransactionLevel();
            EXPECT_TRUE(db.transactionFailed());
            EXPECT_FALSE(inner.commit());
        }
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(count(db, QStringLiteral("SEZIONI")), 5);
    db.abandonTransactionLevel(); // outside a transaction: nothing
    EXPECT_EQ(db.transactionDepth(), 0);
    // Id 7 is free again, which confirms that the abandoned level left nothing behind.
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (7, 'SIL', 1)")));
}

TEST_F(DatabaseTest, NestedSavepointsRollBackOnlyTheirOwnWork) {
    Database db;
    ASSERT_TRUE(db.open(path, Access::ReadWrite));
    // Opened by hand as level 1, so that the Transaction objects below become levels inside it.
    ASSERT_TRUE(db.begin());
    EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (3, 'UMI', 1)")));
    {
        Transaction inner(db);
        EXPECT_EQ(db.transactionDepth(), 2);
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (4, 'SIL', 1)")));
        // Id 1 is taken. The failure removes row 4 with the inner level, while the outer level
        // stays usable.
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (1, 'DUP', 1)")));
        EXPECT_FALSE(inner.commit());
    }
    EXPECT_FALSE(db.transactionFailed());
    {
        Transaction kept(db);
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (6, 'PLE', 1)")));
        EXPECT_TRUE(kept.commit());
    }
    {
        Transaction dropped(db); // destroyed without commit
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (7, 'GIU', 1)")));
    }
    ASSERT_TRUE(db.commit());
    Statement st = db.prepare(QStringLiteral("SELECT IDSEZIONE FROM SEZIONI ORDER BY IDSEZIONE"));
    QList<int> ids;
    while (st.next())
        ids << st.toInt(1);
    // Row 3 belongs to the outer level and 6 to the committed inner one; 4 went with the failed
    // level and 7 with the one destroyed uncommitted.
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 6, 99}));
    EXPECT_FALSE(db.commit()); // nothing open
}

TEST_F(DatabaseTest, LockedFileWaitsThenReportsAnError) {
    Database holder;
    ASSERT_TRUE(holder.open(path, Access::ReadWrite));
    // The lock must be held from here on, because the second connection is expected to fail at its
    // own begin.
    ASSERT_TRUE(holder.begin()); // holds the write lock
    ASSERT_TRUE(holder.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (3, 'UMI', 1)")));

    Database other;
    ASSERT_TRUE(other.open(path, Access::ReadWrite));
    other.setBusyTimeout(150);
    clearErrorInfo();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(other.begin());
    EXPECT_FALSE(other.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (4, 'SIL', 1)")));
    // Only a lower bound is checked: the calls must have waited out the busy timeout at least
    // once, and a slow machine may take longer.
    EXPECT_GE(t.elapsed(), 150);
    EXPECT_EQ(other.lastError().code & 0xFF, SQLITE_BUSY);
    EXPECT_TRUE(hasErrorInfo());
    // A begin that failed opens no level, so there is nothing to commit or roll back.
    EXPECT_EQ(other.transactionDepth(), 0);

    ASSERT_TRUE(holder.commit());
    // The very insert that failed before now succeeds, so the lock was the only obstacle.
    EXPECT_TRUE(other.exec(QStringLiteral("INSERT INTO SEZIONI VALUES (4, 'SIL', 1)")));
}

TEST_F(DatabaseTest, DataLinkFilesNameTheDatabase) {
    EXPECT_TRUE(isDataLinkPath(QStringLiteral("/x/testDB.udl")));
    // The ending also counts in the middle of a name, but only in lower case, as the next check
    // shows.
    EXPECT_TRUE(isDataLinkPath(QStringLiteral("/x/a.udl.bak")));
    EXPECT_FALSE(isDataLinkPath(QStringLiteral("/x/testDB.UDL")));

    const QString plain = dir.filePath(QStringLiteral("plain.udl"));
    // The simple form holds just a file name. It is taken relative to the link file's own folder,
    // and the line break is dropped.
    ASSERT_TRUE(zantest::writeAll(plain, "macchine.mdb\n"));
    EXPECT_EQ(readDataLink(plain), path);

    const QString classic = dir.filePath(QStringLiteral("classic.udl"));
    QString text =
        QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                       "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=%1;Persist Security Info=False\r\n")
            .arg(path);
    // The classic form is UTF-16 with a byte order mark. Mark and text are both copied in the
    // machine's byte order, so they agree; each unit takes two bytes, hence the doubled size.
    QByteArray utf16(reinterpret_cast<const char*>(u"\uFEFF"), 2);
    utf16 += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    ASSERT_TRUE(zantest::writeAll(classic, utf16));
    EXPECT_EQ(readDataLink(classic), path);

    const QString empty = dir.filePath(QStringLiteral("empty.udl"));
    // A link without a data source gives no path, just like a file that does not exist.
    ASSERT_TRUE(zantest::writeAll(empty, "[oledb]\n; nothing\n"));
    EXPECT_FALSE(readDataLink(empty).has_value());
    EXPECT_FALSE(readDataLink(dir.filePath(QStringLiteral("missing.udl"))).has_value());
}

} // namespace
