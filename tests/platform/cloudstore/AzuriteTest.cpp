// The clients against the storage emulator: tables, entities with their
// ETags, queries over several pages, blobs, and the failures a caller must
// tell apart (a refused key, a missing blob, an unreachable or unknown host,
// an untrusted certificate, an oversized blob).
#include "platform/cloudstore/CloudStore.h"

#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>

using namespace zan::cloudstore;

namespace {

::testing::AssertionResult Ok(const Status& s) {
    if (s.ok()) return ::testing::AssertionSuccess();
    // Carries code, service code and text into the failure message, so a failed
    // ASSERT_TRUE(Ok(...)) shows the service's reason where a plain bool would print just false.
    return ::testing::AssertionFailure()
           << "code " << s.code << " (" << s.serviceCode.toStdString() << "): " << s.text.toStdString();
}

// Two calls with the same arguments build equal entities, which is how the duplicate insert below
// gets its 409. No ETag is set here.
Entity Offer(const QString& partition, const QString& row) {
    Entity e;
    e.partitionKey = partition;
    e.rowKey = row;
    // Values are kept as text beside their type. "3" as a Double is the edge case: written as a
    // bare JSON number it could come back as an integer. The String value mixes an ampersand, an
    // apostrophe, two-byte UTF-8 letters and a four-byte sequence that takes a surrogate pair in a
    // QString.
    e.properties = {
        {QStringLiteral("created"), EdmType::DateTime, "2024-05-06T07:08:09Z"},
        {QStringLiteral("price"), EdmType::Double, "2.5"},
        {QStringLiteral("whole"), EdmType::Double, "3"},
        {QStringLiteral("shared"), EdmType::Int32, "-7"},
        {QStringLiteral("customer"), EdmType::String, "A&B l'\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80"}};
    return e;
}

// GoogleTest builds a new fixture object for every test, so the emulator handle and the directory
// are not handed from one test to the next. The table listing test relies on that separation: it
// expects exactly its own three tables.
class CloudStoreAzurite : public ::testing::Test {
protected:
    zantest::Azurite azurite;
    QTemporaryDir dir;
    // Joins the name to the directory and creates nothing. The directory and its files go away
    // with the fixture.
    QString file(const QString& name) const { return dir.filePath(name); }
};

} // namespace

// One row is taken through its whole life, and the order matters: later steps reuse the ETags that
// earlier ones left in `stored`, `read` and `changed`.
TEST_F(CloudStoreAzurite, EntitiesRoundTripWithTheirTypesAndETags) {
    ZAN_REQUIRE_AZURITE(azurite);
    TableClient tables(azurite.endpoint());
    ASSERT_TRUE(Ok(tables.CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    ASSERT_TRUE(Ok(tables.CreateTable(QStringLiteral("REMOTEOFFERZan")))) << "an existing table is a success";

    // The space and the apostrophe in the row key are deliberate: an entity's address puts its
    // keys in the URL between single quotes, so both characters need escaping there.
    Entity stored = Offer(QStringLiteral("00042"), QStringLiteral("a b'c"));
    ASSERT_TRUE(Ok(tables.InsertEntity(QStringLiteral("REMOTEOFFERZan"), stored)));
    // Offer() set no ETag, so a value here shows that InsertEntity wrote the service's ETag back
    // into its argument.
    EXPECT_FALSE(stored.etag.isEmpty());
    Entity again = Offer(QStringLiteral("00042"), QStringLiteral("a b'c"));
    EXPECT_EQ(tables.InsertEntity(QStringLiteral("REMOTEOFFERZan"), again).code, 409);

    Entity read;
    ASSERT_TRUE(Ok(tables.GetEntity(QStringLiteral("REMOTEOFFERZan"), QStringLiteral("00042"),
                                    QStringLiteral("a b'c"), read)));
    EXPECT_EQ(read.partitionKey, QStringLiteral("00042"));
    EXPECT_EQ(read.rowKey, QStringLiteral("a b'c"));
    EXPECT_EQ(read.etag, stored.etag);
    // The count catches surplus properties, such as the service's own Timestamp. The loop below
    // walks the stored properties and would notice a missing one but not an extra one.
    ASSERT_EQ(read.properties.size(), stored.properties.size());
    for (const Property& p : stored.properties) {
        // Looked up by name, so the service may return the properties in another order.
        const Property* q = read.Find(p.name);
        ASSERT_TRUE(q) << p.name.toStdString();
        EXPECT_EQ(int(q->type), int(p.type)) << p.name.toStdString();
        EXPECT_EQ(q->value, p.value) << p.name.toStdString();
    }

    // An update with the current ETag wins and moves the ETag on; the old one is stale.
    Entity changed = read;
    // `changed` starts with the ETag of `read`, and `read` itself is left untouched so that it can
    // play the outdated copy two steps later.
    changed.Set({QStringLiteral("shared"), EdmType::Int32, "17"});
    ASSERT_TRUE(Ok(tables.UpdateEntity(QStringLiteral("REMOTEOFFERZan"), changed)));
    EXPECT_NE(changed.etag, read.etag);
    Status stale = tables.UpdateEntity(QStringLiteral("REMOTEOFFERZan"), read);
    EXPECT_EQ(stale.code, 412);
    EXPECT_EQ(stale.serviceCode, QStringLiteral("UpdateConditionNotSatisfied"));
    // The refused update carried shared = -7 and the accepted one 17. Reading 17 back shows that
    // the 412 left the row as it was.
    ASSERT_TRUE(Ok(tables.GetEntity(QStringLiteral("REMOTEOFFERZan"), QStringLiteral("00042"),
                                    QStringLiteral("a b'c"), read)));
    EXPECT_EQ(read.Find(QStringLiteral("shared"))->value, "17");

    // `stored.etag` dates from the insert, before the update, so this conditional delete is
    // refused and the row stays. The next call passes no ETag and removes it.
    EXPECT_EQ(tables
                  .DeleteEntity(QStringLiteral("REMOTEOFFERZan"), QStringLiteral("00042"),
                                QStringLiteral("a b'c"), stored.etag)
                  .code,
              412);
    ASSERT_TRUE(Ok(tables.DeleteEntity(QStringLiteral("REMOTEOFFERZan"), QStringLiteral("00042"),
                                       QStringLiteral("a b'c"))));
    const Status missing = tables.GetEntity(QStringLiteral("REMOTEOFFERZan"), QStringLiteral("00042"),
                                            QStringLiteral("a b'c"), read);
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.serviceCode, QStringLiteral("ResourceNotFound"));
    EXPECT_FALSE(missing.text.isEmpty());
    // Table service messages carry request id and time on further lines; the status text must be a
    // single line.
    EXPECT_FALSE(missing.text.contains(QLatin1Char('\n')));
}

TEST_F(CloudStoreAzurite, QueryFollowsEveryPageAndListTablesSeesAll) {
    ZAN_REQUIRE_AZURITE(azurite);
    TableClient tables(azurite.endpoint());
    for (const char* t : {"REMOTEOFFERZan", "STATUSIDREMOTEOFFER", "USERS"})
        ASSERT_TRUE(Ok(tables.CreateTable(QString::fromLatin1(t))));
    std::vector<QString> names;
    ASSERT_TRUE(Ok(tables.ListTables(names)));
    // Sorted so that the check does not depend on the order in which the service lists the tables.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("REMOTEOFFERZan"),
                                           QStringLiteral("STATUSIDREMOTEOFFER"), QStringLiteral("USERS")}));

    // More rows than one page of the service (1000) in the partition asked for,
    // and a few in another that the filter leaves out.
    constexpr int kRows = 1100;
    // Rows 0 to 1099 go to partition 00042 and rows 1100 to 1104 to 00043. A result of 1000 rows
    // would mean the continuation was not followed, one of 1105 that the filter was ignored.
    for (int i = 0; i < kRows + 5; ++i) {
        Entity e;
        e.partitionKey = i < kRows ? QStringLiteral("00042") : QStringLiteral("00043");
        // Padding to six digits makes the text order of the keys match the numeric one ("000002"
        // before "000010"), so the row with n = 0 comes first in the partition.
        e.rowKey = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
        e.properties = {{QStringLiteral("n"), EdmType::Int32, QByteArray::number(i)}};
        ASSERT_TRUE(Ok(tables.InsertEntity(QStringLiteral("USERS"), e))) << i;
    }
    std::vector<Entity> rows;
    ASSERT_TRUE(Ok(tables.QueryEntities(QStringLiteral("USERS"),
                                        QStringLiteral("PartitionKey eq '00042' and n ge 0"), rows)));
    ASSERT_EQ(rows.size(), size_t(kRows));
    // The count alone would miss a page fetched twice in place of another; repeated keys would
    // make this set smaller than kRows.
    std::set<QString> keys;
    for (const Entity& e : rows)
        keys.insert(e.rowKey);
    EXPECT_EQ(keys.size(), size_t(kRows));
    EXPECT_EQ(rows.front().Find(QStringLiteral("n"))->value, "0");

    // A quote in a literal, doubled as the filter language writes it.
    Entity quoted;
    quoted.partitionKey = QStringLiteral("O'Brien & Co");
    quoted.rowKey = QStringLiteral("1");
    ASSERT_TRUE(Ok(tables.InsertEntity(QStringLiteral("USERS"), quoted)));
    ASSERT_TRUE(Ok(tables.QueryEntities(QStringLiteral("USERS"),
                                        QStringLiteral("PartitionKey eq 'O''Brien & Co'"), rows)));
    // `rows` still held the 1100 entities of the previous query, so a size of 1 also shows that
    // QueryEntities replaces the content of the vector and does not append.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].partitionKey, QStringLiteral("O'Brien & Co"));
}

TEST_F(CloudStoreAzurite, ClientsOnSeveralThreadsAtOnce) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Ok(TableClient(azurite.endpoint()).CreateTable(QStringLiteral("USERS"))));
    constexpr int kThreads = 4, kEach = 25;
    // One slot per thread, allocated before any thread starts: a thread writes its own element and
    // the vector never grows, so no lock is needed. A default Status has to be ok(), or the loops
    // below would not run at all.
    std::vector<Status> failures(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            TableClient tables(azurite.endpoint());
            // Stops at the first failure, so that a later success cannot overwrite the status to
            // be reported.
            for (int i = 0; i < kEach && failures[size_t(t)].ok(); ++i) {
                Entity e;
                // The thread number is the partition, so keys never collide: thread 2 inserts
                // "2"/"0" to "2"/"24".
                e.partitionKey = QString::number(t);
                e.rowKey = QString::number(i);
                failures[size_t(t)] = tables.InsertEntity(QStringLiteral("USERS"), e);
            }
        });
    // Joined before any assertion: the statuses may be read only once the writers are done, and
    // returning early with a running std::thread would terminate the process.
    for (std::thread& t : threads)
        t.join();
    for (const Status& s : failures)
        EXPECT_TRUE(Ok(s));
    std::vector<Entity> rows;
    ASSERT_TRUE(Ok(TableClient(azurite.endpoint()).QueryEntities(QStringLiteral("USERS"), {}, rows)));
    EXPECT_EQ(rows.size(), size_t(kThreads * kEach));
}

TEST_F(CloudStoreAzurite, BlobsPutGetDeleteAndAMissingOneLeavesTheTargetAlone) {
    ZAN_REQUIRE_AZURITE(azurite);
    BlobClient blobs(azurite.endpoint());
    ASSERT_TRUE(Ok(blobs.CreateContainer(QStringLiteral("txp00042"))));
    ASSERT_TRUE(Ok(blobs.CreateContainer(QStringLiteral("txp00042"))))
        << "an existing container is a success";

    QByteArray bytes(300 * 1024, '\0');
    // The product is taken in unsigned because it passes the range of int: 307199 * 7919 is
    // 2432708881. The bytes start 0, 221, so a transfer that stopped at a zero byte would be
    // noticed.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((unsigned(i) * 7919u) >> 3);
    ASSERT_TRUE(zantest::writeAll(file(QStringLiteral("up.zip")), bytes));
    ASSERT_TRUE(
        Ok(blobs.PutBlob(QStringLiteral("txp00042"), QStringLiteral("offer 17.zip"), file("up.zip"))));
    // The target already exists with other content, so the download has to replace it.
    ASSERT_TRUE(zantest::writeAll(file(QStringLiteral("down.zip")), "old"));
    ASSERT_TRUE(
        Ok(blobs.GetBlob(QStringLiteral("txp00042"), QStringLiteral("offer 17.zip"), file("down.zip"))));
    EXPECT_EQ(zantest::readAll(file("down.zip")), bytes);

    ASSERT_TRUE(Ok(blobs.DeleteBlob(QStringLiteral("txp00042"), QStringLiteral("offer 17.zip"))));
    // Puts the marker back, since the download above overwrote it; the check after the 404 needs
    // to find it unchanged.
    ASSERT_TRUE(zantest::writeAll(file(QStringLiteral("down.zip")), "old"));
    const Status missing =
        blobs.GetBlob(QStringLiteral("txp00042"), QStringLiteral("offer 17.zip"), file("down.zip"));
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.serviceCode, QStringLiteral("BlobNotFound"));
    EXPECT_EQ(missing.text, QStringLiteral("The specified blob does not exist."));
    EXPECT_EQ(zantest::readAll(file("down.zip")), "old");
    // The two files are up.zip and down.zip.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
    EXPECT_EQ(blobs.DeleteBlob(QStringLiteral("txp00042"), QStringLiteral("offer 17.zip")).code, 404);
}

TEST_F(CloudStoreAzurite, OversizedBlobsAreNeitherSentNorKept) {
    ZAN_REQUIRE_AZURITE(azurite);
    BlobClient blobs(azurite.endpoint());
    ASSERT_TRUE(Ok(blobs.CreateContainer(QStringLiteral("txp00042"))));

    // The real cap, with a sparse file one byte above it: refused before sending.
    {
        // The inner scope closes the file before PutBlob reads it. resize() sets the length
        // without writing the content.
        QFile big(file(QStringLiteral("big.zip")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(kMaxBlobBytes + 1));
    }
    Status s = blobs.PutBlob(QStringLiteral("txp00042"), QStringLiteral("big.zip"), file("big.zip"));
    EXPECT_EQ(s.code, 63);
    // No HTTP status means that no answer was received from the service.
    EXPECT_EQ(s.httpStatus, 0);
    EXPECT_TRUE(s.text.contains(QString::number(kMaxBlobBytes))) << s.text.toStdString();

    // A blob stored by a client with a higher cap is refused by one with a lower cap.
    ASSERT_TRUE(zantest::writeAll(file(QStringLiteral("k.zip")), QByteArray(4096, 'k')));
    ASSERT_TRUE(Ok(blobs.PutBlob(QStringLiteral("txp00042"), QStringLiteral("k.zip"), file("k.zip"))));
    // The limit belongs to the client object, not to the endpoint: k.zip, at 4096 bytes, passed
    // through `blobs` and is too large for this one.
    BlobClient small(azurite.endpoint());
    small.setMaxBlobBytes(1000);
    EXPECT_EQ(small.PutBlob(QStringLiteral("txp00042"), QStringLiteral("k2.zip"), file("k.zip")).code, 63);
    ASSERT_TRUE(zantest::writeAll(file(QStringLiteral("down.zip")), "old"));
    s = small.GetBlob(QStringLiteral("txp00042"), QStringLiteral("k.zip"), file("down.zip"));
    EXPECT_EQ(s.code, 63);
    EXPECT_EQ(s.text, QStringLiteral("The blob is larger than the limit of 1000 bytes"));
    EXPECT_EQ(zantest::readAll(file("down.zip")), "old");
}

TEST_F(CloudStoreAzurite, AWrongKeyIsRefusedForAuthentication) {
    ZAN_REQUIRE_AZURITE(azurite);
    Endpoint wrong = azurite.endpoint();
    // Valid base64, so the request does get signed and the refusal comes from the service. A key
    // that does not decode yields an empty header instead, as SigningTest checks.
    wrong.key = QByteArray(64, 'A').toBase64();
    std::vector<QString> names;
    const Status t = TableClient(wrong).ListTables(names);
    const Status b = BlobClient(wrong).CreateContainer(QStringLiteral("txp00042"));
    for (const Status& s : {t, b}) {
        EXPECT_EQ(s.code, 403);
        EXPECT_EQ(s.httpStatus, 403);
        EXPECT_TRUE(IsAuthenticationRefusal(s))
            << s.serviceCode.toStdString() << ": " << s.text.toStdString();
        EXPECT_FALSE(s.text.isEmpty());
    }
}

// Stands outside the fixture because it needs an emulator started in HTTPS mode, while the
// fixture's member is default-constructed.
TEST(CloudStoreHttps, OnlyAClientTrustingTheTestAuthoritySucceeds) {
    zantest::Azurite azurite(zantest::Azurite::Https);
    ZAN_REQUIRE_AZURITE(azurite);
    // Without an authority file in the endpoint, clearing it below would change nothing and the
    // comparison would prove nothing.
    ASSERT_FALSE(azurite.caFile().isEmpty());
    std::vector<QString> names;
    EXPECT_TRUE(Ok(TableClient(azurite.endpoint()).ListTables(names)));
    EXPECT_TRUE(Ok(BlobClient(azurite.endpoint()).CreateContainer(QStringLiteral("txp00042"))));

    Endpoint untrusting = azurite.endpoint();
    untrusting.caFile.clear();
    const Status t = TableClient(untrusting).ListTables(names);
    const Status b = BlobClient(untrusting).CreateContainer(QStringLiteral("txp00043"));
    for (const Status& s : {t, b}) {
        EXPECT_EQ(s.code, 60);
        EXPECT_TRUE(s.text.startsWith(QStringLiteral("Certificate not trusted: "))) << s.text.toStdString();
    }
    // A path that does not exist must give a code of its own, so that a caller can tell a bad
    // setting (77) from a server it does not trust (60).
    untrusting.caFile = azurite.caFile() + QStringLiteral(".missing");
    const Status unreadable = TableClient(untrusting).ListTables(names);
    EXPECT_EQ(unreadable.code, 77);
    EXPECT_TRUE(unreadable.text.startsWith(QStringLiteral("Cannot read the certificate authority file")));
}
