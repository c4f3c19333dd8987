// Byte-exact texts of the shared offers and users: the filters handed to the
// table object for a table of searches and of users listings, and the JSON
// bodies of the entities the writers build (a shared offer, a status record,
// a user, a branch). ZAN_UPDATE_GOLDEN=1 rewrites the golden files.
#include "cloud/CloudManager.h"
#include "tests/cloud/offers/ScopedTimeZone.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// These tests compare the text that the filter builders and entity writers produce with golden
// files, without contacting a store. Searches are kept as rows of this struct, passed one by one
// to SearchFilter and joined into a single text, so the order of the rows is part of the golden
// file. For entities, the writers fill a table object or return an entity, which is turned into
// JSON and compared. Times and zones are fixed inside the tests, so the results depend neither on
// the clock nor on the machine's time zone.
struct Search {
    const char* name;
    int mode;
    // "-1" asks for all agencies, while an empty string means that no agency is given; the two are
    // separate cases and must not be merged.
    const char* agency;
    // -1 means all users; in the same way, -1 as the year means all years and 0 as the number
    // means no number.
    int user;
    int year;
    int number;
    const char* reference;
    const char* customer;
    // The rows that set this carry "held" in their names.
    bool sharedOnly;
};

// Modes 0 and 1 (and another), agency given / "-1" / empty, user -1 /
// given, year -1 / given, number 0 / 45, texts with quotes, held only.
const Search kSearches[] = {
    {"m0 agency, all users, all years", 0, "AB12", -1, -1, 0, "", "", false},
    {"m0 all agencies, all users, all years", 0, "-1", -1, -1, 0, "", "", false},
    {"m0 all agencies, user, all years", 0, "-1", 123, -1, 0, "", "", false},
    {"m0 agency, user, all years", 0, "AB12", 123, -1, 0, "", "", false},
    {"m0 all agencies, user, year, number", 0, "-1", 123, 2024, 45, "", "", false},
    {"m0 agency, user, year, number", 0, "AB12", 123, 2024, 45, "", "", false},
    {"m0 all agencies, all users, year", 0, "-1", -1, 2024, 0, "", "", false},
    {"m0 agency, all users, year, number", 0, "AB12", -1, 2024, 45, "", "", false},
    {"m0 no agency, customer only", 0, "", -1, -1, 0, "", "O'Brien", false},
    {"m0 no agency, reference only", 0, "", -1, -1, 0, "abc", "", false},
    {"m0 no agency, no text", 0, "", -1, -1, 0, "", "", false},
    {"m0 agency, reference and customer, held", 0, "AB12", -1, -1, 0, "Rif 'a'", "O'Brien", true},
    {"m0 agency with a quote", 0, "A'B1", 123, 2024, 0, "", "", false},
    {"m1 agency, user, year ignored", 1, "AB12", 123, 2024, 45, "", "", false},
    {"m1 all agencies, all users", 1, "-1", -1, 2024, 0, "", "", false},
    {"m1 agency, all users, held", 1, "AB12", -1, -1, 0, "", "", true},
    {"m1 agency, all users", 1, "AB12", -1, -1, 0, "", "", false},
    {"m1 no agency, customer", 1, "", -1, -1, 0, "", "O'Brien", false},
    {"m2 agency, all users, number", 2, "AB12", -1, -1, 45, "", "", false},
};

QByteArray EntityText(const cloudstore::Entity& entity) {
    // The line end keeps two bodies apart when they are joined in one golden file, as for the user
    // and the branch.
    return cloudstore::EntityJson(entity) + '\n';
}

// An entity with these keys holding the properties the writers set on the
// table's current entity.
cloudstore::Entity Written(const MyTable& table, const QString& partitionKey, const QString& rowKey) {
    cloudstore::Entity entity;
    entity.partitionKey = partitionKey;
    entity.rowKey = rowKey;
    // Only the properties come from the table object; the keys are set separately above.
    entity.properties = table.CurrentEntity().properties;
    return entity;
}

} // namespace

TEST(CloudFilters, SearchesMatchGolden) {
    QByteArray text;
    for (const Search& s : kSearches) {
        // The argument order differs from the field order: sharedOnly comes before number, and
        // mode is last. A bool and an int convert to each other silently, so a mix-up would
        // compile and show only in the golden text.
        text += QByteArray(s.name) + ":\n" +
                CCloudManager::SearchFilter(QStringLiteral("00012"), QString::fromUtf8(s.agency), s.user,
                                            s.year, s.sharedOnly, s.number, QString::fromUtf8(s.reference),
                                            QString::fromUtf8(s.customer), s.mode)
                    .toUtf8() +
                "\n";
    }
    // Compared once, after the loop, so adding, moving or renaming a row changes the golden file
    // too.
    EXPECT_TRUE(zantest::matchesGolden(text, QStringLiteral("tests/cloud/offers/golden/search-filters.txt")));
}

TEST(CloudFilters, ActiveUsersMatchGolden) {
    QByteArray text;
    // All agencies, a plain code, and a code with an apostrophe, which would end the quoted value
    // early if it were not escaped.
    for (const char* agency : {"-1", "AB12", "O'B1"})
        text +=
            QByteArray(agency) + ":\n" +
            CCloudManager::ActiveUsersFilter(QStringLiteral("00012"), QString::fromUtf8(agency)).toUtf8() +
            "\n";
    EXPECT_TRUE(zantest::matchesGolden(text, QStringLiteral("tests/cloud/offers/golden/users-filters.txt")));
}

TEST(CloudEntities, SharedOfferMatchesGolden) {
    // East of Greenwich the local time of "dataoffer" is kept as it stands.
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    RemoteOfferInfo info;
    info.agenzia = QStringLiteral("AB12");
    info.idutente = 123;
    info.anno = 2024;
    info.numero = 45;
    info.idofferta = 7;
    // The apostrophe, ampersand, double quotes and non-ASCII letter in these two texts pin how the
    // JSON writer encodes them.
    info.cliente = QStringLiteral("O'Brien & S\u00f6hne");
    info.riferimento = QStringLiteral("A&B \"north\" wing");
    info.agenziaDest = QStringLiteral("CD34");
    info.nCommessa = QStringLiteral("C-9");
    info.totale = 12345.5;
    info.nmacchine = 2;
    // A QDateTime without a time spec is local time, so this is 10:30 in the zone set at the top
    // of the test, which must therefore be in force before this line.
    info.dataoffer.value = QDateTime(QDate(2024, 5, 1), QTime(10, 30, 0));
    info.OffertaS = QStringLiteral("S");
    info.ordine = 1;
    info.shared = -1;
    info.statoLavoro = 3;
    // revisione and oneriAggiuntivi empty: "0" and nothing.
    const QString key = OfferKey(info);
    // The key starts with agency AB12, user 123 as 00123 and year 2024; the digits after that
    // carry offer number 45 and end in offer id 7. The zero padding gives numbers of different
    // length the same width, so keys sort in number order.
    ASSERT_EQ(key, QStringLiteral("AB120012320240000450000007"));

    // A table object without account or key is enough, since the properties are only set in memory
    // and nothing is sent.
    MyTable table;
    ASSERT_EQ(CCloudManager::SetOfferProperties(table, info, key), 0) << table.ErrorText.toStdString();
    EXPECT_TRUE(zantest::matchesGolden(EntityText(Written(table, QStringLiteral("00012"), key)),
                                       QStringLiteral("tests/cloud/offers/golden/shared-offer.json")));
}

TEST(CloudEntities, StatusRecordMatchesGolden) {
    StatIDRemoteOfferInfo record;
    record.codice = QStringLiteral("010001");
    record.cliente = QStringLiteral("LOCK PROJECT");
    record.status = 101;
    record.anno = 2024;
    record.idunivoco = 45;
    record.idutente = 123;
    record.messaggio = QStringLiteral("Lock of project 45/2024 succeded. USERID 12");
    // The same moment in UTC and in a local time two hours ahead, both passed in by the test, so
    // the record does not depend on the clock.
    const QDateTime utc(QDate(2024, 5, 1), QTime(8, 30, 15, 250), Qt::UTC);
    const QDateTime local(QDate(2024, 5, 1), QTime(10, 30, 15, 250));

    MyTable table;
    ASSERT_EQ(CCloudManager::SetStatusProperties(table, record, utc, local), 0)
        << table.ErrorText.toStdString();
    const QString key = StatusRowKey(record, utc);
    // Code 010001, then id 45 as 0045, then year 2024, a dash and the UTC time with milliseconds.
    // The 08:30 shows that the key uses the UTC value and not the local 10:30.
    EXPECT_EQ(key, QStringLiteral("01000100452024-2024-05-01T08:30:15.250"));
    EXPECT_TRUE(zantest::matchesGolden(EntityText(Written(table, QStringLiteral("00012"), key)),
                                       QStringLiteral("tests/cloud/offers/golden/status-record.json")));
}

TEST(CloudEntities, UserAndBranchMatchGolden) {
    RemoteUserInfo user;
    // The row key is given directly here, with no agency or user id set to build it from.
    user.rowKey = QStringLiteral("AB1200123");
    user.nomeutente = user.nomeutente2 = user.nomeutente3 = QStringLiteral("Se\u00e1n O'Brien");
    user.email = QStringLiteral("sean@example.com");
    user.moltprezzo = 1.25;
    user.attivo = true;
    user.connesso = false;
    user.lastconnect.value = QDateTime(QDate(2024, 4, 30), QTime(9, 0, 0));
    user.lastdisconnect.value = QDateTime(QDate(2024, 4, 30), QTime(17, 45, 0));
    user.LocalVersion = QStringLiteral("5.2.1");
    user.VersionValuta = QStringLiteral("EUR");
    user.cambiaAg = QStringLiteral("1");
    user.profiloUtente = 2;

    RemoteBranchInfo branch;
    branch.code = QStringLiteral("AB1200012");
    branch.cliente = QStringLiteral("Filiale Nord");
    branch.cognome = QStringLiteral("Rossi");
    branch.nome = QStringLiteral("Anna");
    branch.ditta = QStringLiteral("A&B Clima");
    branch.citta = QStringLiteral("Forl\u00ec");
    branch.telefono = QStringLiteral("+39 0543 000000");
    branch.cap = QStringLiteral("47121");
    branch.email = QStringLiteral("nord@example.com");
    branch.iddistributore = 17;
    branch.KFactor = 3.5;
    branch.Discount = 12.5;
    branch.profiloUtente = 1;

    // Two JSON lines, the user first and then the branch, both in partition 00012.
    const QByteArray text = EntityText(UserEntity(QStringLiteral("00012"), user)) +
                            EntityText(BranchEntity(QStringLiteral("00012"), branch));
    EXPECT_TRUE(zantest::matchesGolden(text, QStringLiteral("tests/cloud/offers/golden/user-branch.json")));
}

// The "dataoffer" time base: at or west of Greenwich the local time goes to
// UTC with the zone's rules for that date; east of it it stays as it is.
TEST(CloudEntities, OfferDateFollowsTheZone) {
    struct Case {
        // A POSIX zone string, where the sign is the reverse of the usual one: EST5 is five hours
        // west of Greenwich and JST-9 nine hours east.
        const char* zone;
        QDateTime local;
        QDateTime stored;
    };
    // One date on each side of the clock change, so a zone with summer time is tried with both of
    // its offsets.
    const QDate summer(2024, 7, 1), winter(2024, 1, 15);
    // New York at 10:00 gives 14:00 in summer (4 hours) and 15:00 in winter (5 hours); 22:30 in
    // winter passes midnight and gives 03:30 the next day. London in summer is an hour ahead of
    // UTC but is still converted, 10:00 to 09:00, so the choice follows the zone's standard offset
    // and not the one in force on that date. The skipped 02:30 takes the standard 5 hours and
    // gives 07:30.
    const Case cases[] = {
        {"UTC0", QDateTime(summer, QTime(10, 0)), QDateTime(summer, QTime(10, 0))},
        {"EST5EDT,M3.2.0,M11.1.0", QDateTime(summer, QTime(10, 0)), QDateTime(summer, QTime(14, 0))},
        {"EST5EDT,M3.2.0,M11.1.0", QDateTime(winter, QTime(10, 0)), QDateTime(winter, QTime(15, 0))},
        {"EST5EDT,M3.2.0,M11.1.0", QDateTime(winter, QTime(22, 30)),
         QDateTime(winter.addDays(1), QTime(3, 30))},
        {"GMT0BST,M3.5.0/1,M10.5.0", QDateTime(summer, QTime(10, 0)), QDateTime(summer, QTime(9, 0))},
        {"GMT0BST,M3.5.0/1,M10.5.0", QDateTime(winter, QTime(10, 0)), QDateTime(winter, QTime(10, 0))},
        {"CET-1CEST,M3.5.0,M10.5.0/3", QDateTime(summer, QTime(10, 0)), QDateTime(summer, QTime(10, 0))},
        {"JST-9", QDateTime(winter, QTime(1, 0)), QDateTime(winter, QTime(1, 0))},
        // The hour the clock skips in spring: read on the zone's standard time.
        {"EST5EDT,M3.2.0,M11.1.0", QDateTime(QDate(2024, 3, 10), QTime(2, 30)),
         QDateTime(QDate(2024, 3, 10), QTime(7, 30))},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the zone is in force before the conversion below reads the
        // local time.
        ScopedTimeZone zone(c.zone);
        const QDateTime stored = CCloudManager::OfferDateForStore(c.local);
        // Compared as date text, because QDateTime equality compares moments in time, and a UTC
        // result would then differ from a local value that shows the same date and hour.
        EXPECT_EQ(CloudDateText(stored), CloudDateText(c.stored))
            << c.zone << " " << c.local.toString().toStdString();
    }
}
