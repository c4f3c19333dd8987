// The table and blob objects against the storage emulator: the listing and
// the ready flag, entities written with their ETags, the rows of a query
// kept apart from the current entity, texts through the store, blobs.
#include "cloud/CloudRecords.h"
#include "cloud/CloudTable.h"
#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zan::MyBlob;
using zan::MyTable;
namespace cs = zan::cloudstore;

// googletest builds a new fixture for each test, so no Azurite object or settings are carried from
// one test to the next.
class CloudTableAzurite : public ::testing::Test {
protected:
    void SetUp() override {
        // With these addresses set, the objects go to the emulator instead of an address made from
        // the account name.
        settings.tableEndpoint = azurite.tableUrl();
        settings.blobEndpoint = azurite.blobUrl();
    }
    // A table object of the development account with this table selected.
    std::unique_ptr<MyTable> Table(const QString& name) {
        auto t = std::make_unique<MyTable>(QString::fromLatin1(zantest::Azurite::kAccount),
                                           QString::fromLatin1(zantest::Azurite::kKey), settings);
        // EXPECT, because ASSERT cannot leave a function that returns a value.
        EXPECT_EQ(t->SetTableName(name), 0);
        return t;
    }
    bool Create(const QString& table) { return cs::TableClient(azurite.endpoint()).CreateTable(table).ok(); }

    zantest::Azurite azurite;
    zan::CloudSettings settings;
};

TEST_F(CloudTableAzurite, ListingRaisesReadyOnlyForTheExactName) {
    ZAN_REQUIRE_AZURITE(azurite);
    // Two near misses, one differing in case and one with a letter too many. The service treats
    // table names without regard to case, so the exact name cannot stand beside the first and is
    // listed in the next test.
    ASSERT_TRUE(Create(QStringLiteral("remoteofferzan")));
    ASSERT_TRUE(Create(QStringLiteral("REMOTEOFFERZanX")));
    auto t = Table(QStringLiteral("USERS"));
    EXPECT_EQ(t->ListTables(), 0);
    EXPECT_FALSE(t->Ready);
}

TEST_F(CloudTableAzurite, ListingFindsTheSharedOffersTable) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Create(QStringLiteral("REMOTEOFFERZan")));
    auto t = Table(QStringLiteral("USERS"));
    EXPECT_EQ(t->ListTables(), 0);
    EXPECT_TRUE(t->Ready);
}

TEST_F(CloudTableAzurite, UpdatesGoThroughTheCurrentEntitysETag) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Create(QStringLiteral("REMOTEOFFERZan")));
    auto first = Table(QStringLiteral("REMOTEOFFERZan"));
    // The insert goes to the store at once with the keys alone; properties are collected locally
    // afterwards and written by UpdateEntity.
    ASSERT_EQ(first->InsertEntity(QStringLiteral("00042"), QStringLiteral("K1")), 0);
    EXPECT_EQ(first->RowKey(), QStringLiteral("K1"));
    EXPECT_FALSE(first->CurrentEntity().etag.isEmpty());
    // The refused insert must leave the current entity and its ETag usable, as the update below
    // goes through them.
    EXPECT_EQ(first->InsertEntity(QStringLiteral("00042"), QStringLiteral("K1")), 409); // the keys exist
    EXPECT_FALSE(first->LastErrorText().isEmpty());

    ASSERT_EQ(first->AddIntProperty("shared", -1), 0);
    ASSERT_EQ(first->UpdateEntity(), 0) << first->LastErrorText().toStdString();

    auto second = Table(QStringLiteral("REMOTEOFFERZan"));
    // The second object takes its copy here, with shared at -1, before the first writes 12.
    ASSERT_EQ(second->GetEntity(QStringLiteral("00042"), QStringLiteral("K1")), 0);
    // The first writer updates again (its ETag is the stored one) ...
    ASSERT_EQ(first->AddIntProperty("shared", 12), 0);
    ASSERT_EQ(first->UpdateEntity(), 0);
    // ... so the second one's copy is stale: refused, the stored entity kept.
    ASSERT_EQ(second->AddIntProperty("shared", 15), 0);
    // The ETag read before the 12 was written no longer matches, which HTTP reports as 412.
    EXPECT_EQ(second->UpdateEntity(), 412);
    EXPECT_FALSE(second->LastErrorText().isEmpty());
    ASSERT_EQ(second->GetEntity(QStringLiteral("00042"), QStringLiteral("K1")), 0);
    EXPECT_EQ(zan::EntityReader(*second).Int(QStringLiteral("shared"), 0), 12);
    // Read again, it may write.
    ASSERT_EQ(second->AddIntProperty("shared", 15), 0);
    EXPECT_EQ(second->UpdateEntity(), 0);

    // The first object's ETag is old by now, since the second has written 15; a delete by keys
    // succeeds all the same.
    EXPECT_EQ(first->DeleteEntity(QStringLiteral("00042"), QStringLiteral("K1")), 0);
    EXPECT_EQ(first->GetEntity(QStringLiteral("00042"), QStringLiteral("K1")), 404);
}

TEST_F(CloudTableAzurite, QueryRowsOutliveASingleGet) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Create(QStringLiteral("REMOTEOFFERZan")));
    auto t = Table(QStringLiteral("REMOTEOFFERZan"));
    const QString customers[] = {QStringLiteral("O'Hara & Co"), QStringLiteral("Bianchi"),
                                 QStringLiteral("O'Hara")};
    // The customer of K2 is the beginning of K0's, so the equality filter below must tell them
    // apart.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(t->InsertEntity(QStringLiteral("00042"), QStringLiteral("K%1").arg(i)), 0);
        ASSERT_EQ(t->AddStringProperty("cliente", customers[i]), 0);
        ASSERT_EQ(t->UpdateEntity(), 0);
    }
    ASSERT_EQ(t->InsertEntity(QStringLiteral("00043"), QStringLiteral("K9")), 0); // another partition

    // The filter as the callers write it: blanks as "%20", quotes doubled.
    ASSERT_EQ(t->Config(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00042'%20and%20"
                                       "cliente%20eq%20'O''Hara%20&%20Co'")),
              0);
    ASSERT_EQ(t->QueryEntities(), 0) << t->LastErrorText().toStdString();
    ASSERT_EQ(t->RowCount(), 1);
    ASSERT_EQ(t->SetCurrentRow(0), 0);
    EXPECT_EQ(t->RowKey(), QStringLiteral("K0"));

    ASSERT_EQ(t->Config(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00042'")), 0);
    ASSERT_EQ(t->QueryEntities(), 0);
    ASSERT_EQ(t->RowCount(), 3);
    // K9 is not among the query's rows: the single read changes the current entity and leaves the
    // three rows alone.
    ASSERT_EQ(t->GetEntity(QStringLiteral("00043"), QStringLiteral("K9")), 0);
    EXPECT_EQ(t->RowKey(), QStringLiteral("K9"));
    EXPECT_EQ(t->RowCount(), 3);
    // The service returns rows sorted by partition and row key, so index 2 is K2.
    ASSERT_EQ(t->SetCurrentRow(2), 0);
    EXPECT_EQ(t->RowKey(), QStringLiteral("K2"));
    EXPECT_EQ(zan::EntityReader(*t).Text(QStringLiteral("cliente"), true), QStringLiteral("O'Hara"));
    // Three rows have the indexes 0 to 2.
    EXPECT_EQ(t->SetCurrentRow(3), zan::kCloudRowOutOfRange);
    EXPECT_EQ(t->LastErrorText(), QStringLiteral("Row index out of range"));
    EXPECT_EQ(t->RowKey(), QStringLiteral("K2")); // the current entity stays

    // A failed query leaves no rows of the one before.
    ASSERT_EQ(t->Config(QStringLiteral("QueryString=$filter=PartitionKey%20eq")), 0);
    // Config takes the incomplete expression; the failure comes with the query.
    EXPECT_NE(t->QueryEntities(), 0);
    EXPECT_EQ(t->RowCount(), 0);
}

TEST_F(CloudTableAzurite, TextsComeBackAsTheyWereTyped) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Create(QStringLiteral("USERS")));
    auto t = Table(QStringLiteral("USERS"));
    const QString text = QString::fromUtf8("A&B l'été ☃ 😀");
    // 1021 single-byte characters and one of two bytes, exactly the most AddStringProperty
    // accepts.
    const QString longest = QString(1021, QLatin1Char('x')) + QChar(0xE9); // 1023 bytes
    ASSERT_EQ(t->InsertEntity(QStringLiteral("00042"), QStringLiteral("AB1200001")), 0);
    ASSERT_EQ(t->AddStringProperty("nomeutente", text), 0);
    ASSERT_EQ(t->AddStringProperty("email", longest), 0);
    ASSERT_EQ(t->AddDoubleProperty("moltprezzo", 1.5), 0);
    // Type 2 is a date and time, passed as text.
    ASSERT_EQ(t->AddProperty(QStringLiteral("lastconnect"), 2, "2024-05-01T00:00:00Z"), 0);
    ASSERT_EQ(t->UpdateEntity(), 0) << t->LastErrorText().toStdString();

    // A second object, so the values can come from the store alone and not from the writer's
    // current entity.
    auto r = Table(QStringLiteral("USERS"));
    ASSERT_EQ(r->GetEntity(QStringLiteral("00042"), QStringLiteral("AB1200001")), 0);
    zan::RemoteUserInfo user;
    zan::ReadUserRow(*r, user);
    EXPECT_EQ(user.nomeutente, text);
    EXPECT_EQ(user.email, longest);
    EXPECT_DOUBLE_EQ(user.moltprezzo, 1.5);
    // The expected value is midnight in local time. Away from UTC the two match only when the
    // digits of the text are taken over without shifting the zone.
    EXPECT_EQ(user.lastconnect.value, QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
}

TEST_F(CloudTableAzurite, BlobRoundTripAndTheMissingBlobText) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(cs::BlobClient(azurite.endpoint()).CreateContainer(QStringLiteral("txp00042")).ok());
    QTemporaryDir dir;
    MyBlob blob;
    blob.SetSettings(settings);
    ASSERT_EQ(blob.SetAccount(QString::fromLatin1(zantest::Azurite::kAccount)), 0);
    ASSERT_EQ(blob.SetAccessKey(QString::fromLatin1(zantest::Azurite::kKey)), 0);
    ASSERT_EQ(blob.SetUseSSL(true), 0);
    ASSERT_EQ(blob.SetContainer(QStringLiteral("txp00042")), 0);
    const QString up = dir.filePath(QStringLiteral("up.zip"));
    ASSERT_TRUE(zantest::writeAll(up, "payload"));
    // The local file is the source of an upload and the target of a download, so it is set anew
    // before the download.
    ASSERT_EQ(blob.SetLocalFile(up), 0);
    ASSERT_EQ(blob.Upload(QStringLiteral("offer.zip")), 0) << blob.LastErrorText().toStdString();

    const QString down = dir.filePath(QStringLiteral("down.zip"));
    ASSERT_EQ(blob.SetLocalFile(down), 0);
    ASSERT_EQ(blob.Download(QStringLiteral("offer.zip")), 0);
    EXPECT_EQ(zantest::readAll(down), QByteArray("payload"));
    // The file written by the first download is in the way now, and overwriting is off until it is
    // allowed.
    EXPECT_EQ(blob.Download(QStringLiteral("offer.zip")), zan::kCloudLocalFileExists);
    blob.SetOverwrite(true);
    EXPECT_EQ(blob.Download(QStringLiteral("offer.zip")), 0);

    EXPECT_EQ(blob.DeleteBlob(QStringLiteral("offer.zip")), 0);
    // Overwriting is still allowed here, yet asking for a missing blob must not cost the local
    // file its content; the last check finds the old bytes.
    EXPECT_EQ(blob.Download(QStringLiteral("offer.zip")), 404);
    EXPECT_EQ(blob.LastErrorText(), QStringLiteral("The specified blob does not exist."));
    EXPECT_EQ(zantest::readAll(down), QByteArray("payload"));
}

} // namespace
