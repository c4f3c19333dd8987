#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan::db;

namespace {

// A small fixture database in a private folder.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("macchine.mdb"));
        Database db;
        ASSERT_TRUE(db.open(path, Access::Create));
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE SEZIONI (IDSEZIONE INTEGER PRIMARY KEY, CODICE TEXT COLLATE NOCASE, LEN REAL);"
            "CREATE TABLE [INFO LEN SEZIONI] (ID INTEGER PRIMARY KEY AUTOINCREMENT, IDSEZIONE INTEGER NOT NULL, "
            "  NOTE TEXT);"
            "INSERT INTO SEZIONI VALUES (1, 'BAT', 500.5), (2, 'vent', NULL), (99, 'REG', 0);")));
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(DatabaseTest, ReadsColumnsByNumberAndNameWithNullStatus) {
    Database db;
    ASSERT_TRUE(db.open(path));
    Statement st = db.prepare(QStringLiteral("SELECT IDSEZIONE, CODICE, LEN FROM SEZIONI WHERE IDSEZIONE = ?"));
    ASSERT_TRUE(st.bind(1, 2));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 2);
    EXPECT_EQ(st.value(QStringLiteral("codice")).toString(), QStringLiteral("vent"));
    bool null = false;
    EXPECT_EQ(st.toDouble(3, &null), 0.0);
    EXPECT_TRUE(null);
    EXPECT_EQ(st.field(3).status, ColumnStatus::IsNull);
    EXPECT_EQ(st.field(4).status, ColumnStatus::BadColumn);
    EXPECT_EQ(st.field(QStringLiteral("NOPE")).status, ColumnStatus::BadColumn);
    EXPECT_FALSE(st.next());
    EXPECT_FALSE(st.failed());
}

TEST_F(DatabaseTest, TextKeysCompareWithoutCase) {
    Database db;
    ASSERT_TRUE(db.open(path));
    Statement st = db.prepare(QStringLiteral("SELECT IDSEZIONE FROM SEZIONI WHERE CODICE = ?"));
    st.bind(1, QStringLiteral("VENT"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 2);
}

} // namespace
