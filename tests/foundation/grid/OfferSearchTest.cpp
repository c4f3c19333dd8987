/*
 * Runs the offer queries and the offer list window against a database file created in a temporary
 * folder. SetUp fills one table with offers that differ from each other in user, year, company,
 * agency, version or customer, and ids() turns a query into the ids it returns, so the query tests
 * compare both the choice of rows and their order. The window test searches the same rows, then
 * drops the table to make the next search fail. In a result grid row 0 holds the column names and
 * the data starts at row 1.
 */
#include "foundation/grid/OfferSearch.h"
#include "foundation/grid/views/OfferWnd.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"

#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// GoogleTest builds a new fixture for each test, so a test may change or drop the table without
// touching the others.
class OfferSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("offerte.mdb")), db::Access::Create));
        ASSERT_TRUE(db.execScript(QString::fromUtf8(
            zantest::readAll(zantest::source(QStringLiteral("data/db/offerte.schema.sql"))))));
        // The expected id lists count on exactly the rows inserted below, so any row the schema
        // script brings in has to go first.
        ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM OFFERTE")));
        // id, user, year, number, customer, company, agency, version
        const QVariantList rows[] = {
            {1, "mario", 2024, 1, "Acme Srl", 1, 1, 2},
            {2, "mario", 2024, 2, "Beta SpA", 1, 1, QVariant()},
            {3, "mario", 2024, 3, "Acme Nord", 1, 1, 0},
            {4, "mario", 2024, 4, "Acme Old", 1, 1, 1},    // other version
            {5, "mario", 2024, 5, "Acme Agency", 1, 2, 2}, // other agency
            {6, "mario", 2023, 1, "Acme Past", 1, 1, 2},   // other year
            {7, "anna", 2024, 6, "Acme Anna", 1, 1, 2},    // other user
            {8, "mario", 2024, 7, "Acme Co2", 2, 1, 2},    // other company
            {9, "mario", 2024, 8, "50% Off", 1, 1, 2},
            // company 3: customers that wildcards would mix up
            {10, "mario", 2024, 9, "50% Off", 3, 1, 2},
            {11, "mario", 2024, 10, "500 Off", 3, 1, 2},
            {12, "mario", 2024, 11, "A_B", 3, 1, 2},
            {13, "mario", 2024, 12, "AxB", 3, 1, 2},
            {14, "mario", 2024, 13, "C\\D", 3, 1, 2},
            {15, "mario", 2024, 14, "C\\%D", 3, 1, 2},
        };
        // The eight values of a row are bound in column order. The date is the same in every row,
        // so it cannot decide the order of a result.
        for (const QVariantList& r : rows)
            ASSERT_TRUE(
                db.exec(QStringLiteral("INSERT INTO OFFERTE (IDOFFER, OPER, ANNO, PROGR, CLIENTE, IDCOMPANY, "
                                       "IDAGENZIA, VERSIONE, RIFERIMENTO, DataOfferta, REMOTEOPER) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'ref', '2024-05-01', 'remote')"),
                        r));
    }
    // Column 1 is IDOFFER. A failed query is reported, but the test goes on with whatever the grid
    // holds.
    QStringList ids(const OfferQuery& q) {
        grid::GridParam list;
        EXPECT_TRUE(RunOfferQuery(db, q, list));
        QStringList out;
        for (int r = 1; r <= list.rowCount(); ++r)
            out << list.value(r, 1);
        return out;
    }
    // Members are destroyed in reverse order, so db goes before the folder that holds its file is
    // removed. Keep dir declared first.
    QTemporaryDir dir;
    db::Database db;
};

} // namespace

TEST_F(OfferSearch, ByNumberListsTheUsersOffersNewestFirst) {
    // Number 0 asks for all numbers. Offers 1, 2 and 3 show that versions 2, NULL and 0 are
    // listed; 4 is left out for version 1, 5 for its agency and 6 for its year.
    EXPECT_EQ(ids(OfferQueryByNumber("mario", 2024, 0, 1, false)), (QStringList{"9", "3", "2", "1"}));
    EXPECT_EQ(ids(OfferQueryByNumber("mario", 2024, 2, 1, false)), (QStringList{"2"}));
    EXPECT_EQ(ids(OfferQueryByNumber("mario", 2024, 4, 1, false)), QStringList{}); // version 1
    EXPECT_EQ(ids(OfferQueryByNumber("anna", 2024, 0, 1, false)), (QStringList{"7"}));
    grid::GridParam list;
    ASSERT_TRUE(RunOfferQuery(db, OfferQueryByNumber("mario", 2024, 1, 1, true), list));
    EXPECT_EQ(list.colCount(), 7);
    EXPECT_EQ(list.value(0, 7), QStringLiteral("REMOTEOPER"));
    EXPECT_EQ(list.value(1, 4), QStringLiteral("Acme Srl"));
    // The same grid is filled again on purpose: it has to shrink from 7 columns to 6 when the
    // REMOTEOPER column is not asked for.
    ASSERT_TRUE(RunOfferQuery(db, OfferQueryByNumber("mario", 2024, 1, 1, false), list));
    EXPECT_EQ(list.colCount(), 6);
}

TEST_F(OfferSearch, ByCustomerMatchesTheBeginningOrTheYear) {
    // With no customer text the year selects. Offers 4 and 5 appear here, since this query filters
    // neither version nor agency.
    EXPECT_EQ(ids(OfferQueryByCustomer("mario", "", 1, 2024)), (QStringList{"9", "5", "4", "3", "2", "1"}));
    // With a text the year no longer counts: offer 6 is from 2023 and is still found. Case is
    // ignored.
    EXPECT_EQ(ids(OfferQueryByCustomer("mario", "acme", 1, 2024)), (QStringList{"6", "5", "4", "3", "1"}));
    EXPECT_EQ(ids(OfferQueryByCustomer("mario", "Acme N", 1, 0)), (QStringList{"3"}));
    // As a wildcard this would find offer 3, "Acme Nord".
    EXPECT_EQ(ids(OfferQueryByCustomer("mario", "%Nord", 1, 0)), QStringList{}); // no wildcard typed
    // Quotes are values, never statement text.
    EXPECT_EQ(ids(OfferQueryByCustomer("mario", "x' OR '1'='1", 1, 2024)), QStringList{});
    EXPECT_EQ(ids(OfferQueryByNumber("mario' OR '1'='1", 2024, 0, 1, false)), QStringList{});
    EXPECT_TRUE(db.hasTable(QStringLiteral("OFFERTE")));
}

// A typed % or _ matches that character only; so does the escape character.
TEST_F(OfferSearch, TypedWildcardsMatchThemselves) {
    // Company 3 keeps these rows apart from offer 9, which has the same customer as offer 10.
    // "50%" must find 10 but not 11, "500 Off", while plain "5" finds both.
    const std::pair<const char*, QStringList> cases[] = {
        {"50%", {"10"}},  {"5", {"11", "10"}}, {"A_", {"12"}}, {"A", {"13", "12"}}, {"C\\", {"15", "14"}},
        {"C\\%", {"15"}}, {"C\\_", {}},        {"%", {}},      {"_", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ids(OfferQueryByCustomer("mario", QString::fromLatin1(text), 3, 0)), expected) << text;
}

TEST(OfferSearchSettings, InternalUseIsOneOrAtLeastTenUnsigned) {
    // Read as unsigned, -1 becomes the largest value and so passes the "at least ten" test.
    const std::pair<qint64, bool> cases[] = {{0, false}, {1, true},  {2, false}, {9, false},
                                             {10, true}, {99, true}, {-1, true}};
    for (auto [v, internal] : cases)
        EXPECT_EQ(IsInternalUse(v), internal) << v;
}

TEST_F(OfferSearch, TheListWindowKeepsItsRowsWhenASearchFails) {
    ScopedRecordingNotifier rec;
    CGXOfferWnd wnd;
    wnd.SetSession(db, QStringLiteral("mario"), false);
    // The search comes before the first update, and its rows must survive that update.
    ASSERT_TRUE(wnd.SearchByNumber(2024, 0, 1));
    wnd.OnInitialUpdate();
    EXPECT_EQ(wnd.param().rowCount(), 4);
    EXPECT_EQ(wnd.currentRow(), 1);
    EXPECT_EQ(wnd.param().value(0, 1), QStringLiteral("IDOFFER"));
    EXPECT_FALSE(wnd.gridModel()->flags(wnd.gridModel()->index(0, 0)) & Qt::ItemIsEditable);
    int chosen = 0;
    QObject::connect(&wnd, &CGXOfferWnd::offerChosen, [&] { ++chosen; });
    Q_EMIT wnd.gridDoubleClicked(2, 3);
    EXPECT_EQ(chosen, 1);

    // Without the table the next query cannot run, which gives a failure after a good search.
    ASSERT_TRUE(db.exec(QStringLiteral("DROP TABLE OFFERTE")));
    EXPECT_FALSE(wnd.SearchByCustomer(QStringLiteral("Acme"), 1, 2024));
    // The four rows of the earlier search are still there, not an empty or half filled list.
    EXPECT_EQ(wnd.param().rowCount(), 4);
    ASSERT_FALSE(rec->messages().empty());
    EXPECT_FALSE(rec->messages().front().text.isEmpty());
}
