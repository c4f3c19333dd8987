// The kinds the offers schema declares for its columns: one of six types
// each, dates and memos with text affinity.
#include "platform/db/Database.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace datatest;
const QStringList kOffersDatabases = {QStringLiteral("offerte.mdb"), QStringLiteral("offerteTest.mdb"),
                                      QStringLiteral("TEMPLATE-Jov.mdb"), QStringLiteral("offerteDemo.mdb")};

// The columns of kinds other than whole numbers, doubles and plain texts.
const std::set<std::pair<QString, QString>> kDate = {{"OFFERTE", "DataOfferta"}};
const std::set<std::pair<QString, QString>> kMemo = {{"OFFERTE_RIGHE", "NOTE"},
                                                     {"OFFERTE GLOSSARIO", "GLOSSARIO"}};
const std::set<std::pair<QString, QString>> kCurrency = {
    {"OFFERTE", "totale"}, {"OFFERTE GLOSSARIO", "PREZZO"}, {"EXTRA_PREZZI", "PREZZO"}};

TEST(OffersSchema, EveryColumnDeclaresOneOfTheSixKinds) {
    const QSet<QString> kinds = {QStringLiteral("INTEGER"),   QStringLiteral("REAL"),
                                 QStringLiteral("CURRENCY"),  QStringLiteral("DATE TEXT"),
                                 QStringLiteral("MEMO TEXT"), QStringLiteral("TEXT")};
    for (const QString& file : kOffersDatabases) {
        SCOPED_TRACE(file.toStdString());
        zan::db::Database db;
        ASSERT_TRUE(db.open(archive(file)));
        std::set<std::pair<QString, QString>> dates, memos, money;
        int tables = 0;
        for (const QString& table : db.tableNames()) {
            ++tables;
            int memosOfTable = 0;
            for (const DeclaredColumn& c : declaredColumns(db, table)) {
                EXPECT_TRUE(kinds.contains(c.type)) << table.toStdString() << "." << c.name.toStdString()
                                                    << " is declared \"" << c.type.toStdString() << "\"";
                if (c.type == QLatin1String("DATE TEXT")) dates.insert({table, c.name});
                if (c.type == QLatin1String("MEMO TEXT")) {
                    memos.insert({table, c.name});
                    ++memosOfTable;
                }
                if (c.type == QLatin1String("CURRENCY")) money.insert({table, c.name});
            }
            // A transfer file carries one memo column of a table.
            EXPECT_LE(memosOfTable, 1) << table.toStdString();
        }
        // With VERSIONE, read by the version check, VALUTE and the nine
        // production data tables.
        EXPECT_EQ(tables, 35);
        EXPECT_EQ(dates, kDate);
        EXPECT_EQ(memos, kMemo);
        EXPECT_EQ(money, kCurrency);
    }
}

// Dates and memos keep text affinity: a digit text stays the text it was
// (a numeric affinity would store 20191231 and 7 as numbers).
TEST(OffersSchema, DateAndMemoColumnsKeepTheTextsTheyAreGiven) {
    QTemporaryDir dir;
    zan::db::Database db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("o.mdb")), zan::db::Access::Create));
    ASSERT_TRUE(db.execScript(
        QString::fromUtf8(zantest::readAll(zantest::source(QStringLiteral("data/db/offerte.schema.sql"))))));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OFFERTE (IDOFFER, DataOfferta) VALUES (1, '20191231')")));
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, NOTE) VALUES (2, '007')")));
    ASSERT_TRUE(db.exec(
        QStringLiteral("INSERT INTO [OFFERTE GLOSSARIO] (IDGLOSSARIO, GLOSSARIO) VALUES (3, '1.50')")));
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT (SELECT typeof(DataOfferta) || ':' || DataOfferta FROM OFFERTE), "
                                  "(SELECT typeof(NOTE) || ':' || NOTE FROM OFFERTE_RIGHE), "
                                  "(SELECT typeof(GLOSSARIO) || ':' || GLOSSARIO FROM [OFFERTE GLOSSARIO])"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toText(1), QStringLiteral("text:20191231"));
    EXPECT_EQ(st.toText(2), QStringLiteral("text:007"));
    EXPECT_EQ(st.toText(3), QStringLiteral("text:1.50"));
}

} // namespace
