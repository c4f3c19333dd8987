// The cloud manager against the storage emulator: the ready flag after Init
// and after a new listing, the switch to the alternate key on a refused key
// check, blob transfers, and the connection job.
#include "cloud/CloudManager.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zan::CCloudManager;
namespace cs = zan::cloudstore;

// Each test sets up the store with its own table and blob clients, then lets Manager() encipher a
// credentials file and run Init on a CCloudManager, and checks what the manager reports and what
// the store holds. Tables that a test wants Init to find must be created before Manager(), because
// Init already lists them. The fixture's clients use the emulator's own endpoint, so they work
// even when the manager was given a wrong key. Later steps build on earlier ones: the ready flag
// follows a listing, uploads need a user id, and the job's result may be read only after Wait().
const QByteArray kPass = "the installation's cloud pass phrase";
const QString kDevKey = QString::fromLatin1(zantest::Azurite::kKey);
// Well-formed base64 of 64 bytes, so it decodes like a real key and the refusal has to come from
// the store.
const QString kWrongKey = QString::fromLatin1(QByteArray(64, 'A').toBase64());
const QString kOtherWrongKey = QString::fromLatin1(QByteArray(64, 'B').toBase64());

::testing::AssertionResult Ok(const cs::Status& s) {
    // Carries the status code and text into the test output, so a failed set-up step shows the
    // store's own answer and not just "false".
    if (s.ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "code " << s.code << ": " << s.text.toStdString();
}

// gtest builds a new fixture for each test. The tests create REMOTEOFFERZan and require success,
// so they count on starting with a store that does not hold it yet.
class CloudManagerAzurite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Returning here does not stop the test body, which is why ZAN_REQUIRE_AZURITE has to come
        // first there, before Manager() uses settings without endpoints.
        if (!azurite.running()) return; // each test requires it and says why
        settings.tableEndpoint = azurite.tableUrl();
        settings.blobEndpoint = azurite.blobUrl();
        settings.caFile = azurite.caFile();
    }

    // A manager initialised with these credentials lines.
    std::unique_ptr<CCloudManager> Manager(const QString& key, const QString& alternate) {
        // One value per line in a fixed order: account, access key, alternate key. Swapping the
        // two key arguments is how a test makes the first key the refused one.
        const QByteArray plain = QByteArray(zantest::Azurite::kAccount) + "\r\n" + key.toLatin1() + "\r\n" +
                                 alternate.toLatin1() + "\r\n";
        QByteArray enciphered;
        // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(zan::crypto::Rc4Md5(kPass, plain, enciphered));
        const QString file = dir.filePath(QStringLiteral("azure.cfg"));
        EXPECT_TRUE(zantest::writeAll(file, enciphered));
        auto m = std::make_unique<CCloudManager>();
        // Settings and pass phrase go in before Init, which deciphers the file and contacts the
        // store in the same call. The false passed to Init means "not disabled".
        m->SetSettings(settings);
        m->SetPassPhrase(kPass);
        m->Init(file, false);
        return m;
    }

    cs::TableClient Tables() const { return cs::TableClient(azurite.endpoint()); }
    cs::BlobClient Blobs() const { return cs::BlobClient(azurite.endpoint()); }

    zantest::Azurite azurite;
    QTemporaryDir dir;
    zan::CloudSettings settings;
};

TEST_F(CloudManagerAzurite, InitRaisesTheFlagWhenTheSharedOffersTableIsListed) {
    ZAN_REQUIRE_AZURITE(azurite);
    // Created before Manager(), since the flag checked below comes from the listing made during
    // Init.
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    const auto m = Manager(kDevKey, kWrongKey);
    EXPECT_TRUE(m->IsCloudReady());
    EXPECT_TRUE(m->LastErrorText().isEmpty()) << m->LastErrorText().toStdString();
    EXPECT_FALSE(m->UsingAlternateKey()); // the check's entity is missing: no refusal of the key
    EXPECT_EQ(m->AccessKey, kDevKey);
    EXPECT_EQ(m->OffersTable.TableName(), QStringLiteral("REMOTEOFFERZan"));
    EXPECT_EQ(m->Blobs.Account(), QStringLiteral("devstoreaccount1"));
    EXPECT_TRUE(m->Blobs.HasAccessKey());
    // Clearing only drops the flag; the table is still in the store, so the next listing raises it
    // again.
    m->ClearCloudReady(0);
    EXPECT_FALSE(m->IsCloudReady());
    EXPECT_EQ(m->RefreshCloudReady(), 0);
    EXPECT_TRUE(m->IsCloudReady());
}

TEST_F(CloudManagerAzurite, WithoutTheTableNotReadyUntilANewListingFindsIt) {
    ZAN_REQUIRE_AZURITE(azurite);
    // A near miss on purpose: it differs in case and has a trailing 2, so a prefix match or a
    // match without regard to case would wrongly raise the flag.
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("remoteofferzan2"))));
    const auto m = Manager(kDevKey, kWrongKey);
    EXPECT_FALSE(m->IsCloudReady());
    EXPECT_TRUE(m->LastErrorText().isEmpty());
    EXPECT_TRUE(m->Blobs.HasAccessKey()); // the store answered: the blob object is set up
    // Zero says that the listing worked, not that the table was found; the flag tells that.
    EXPECT_EQ(m->RefreshCloudReady(), 0);
    EXPECT_FALSE(m->IsCloudReady());
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    EXPECT_EQ(m->RefreshCloudReady(), 0);
    EXPECT_TRUE(m->IsCloudReady());
}

TEST_F(CloudManagerAzurite, RefusedKeyCheckSwitchesEveryLaterCallToTheAlternateKey) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    ASSERT_TRUE(Ok(Blobs().CreateContainer(QStringLiteral("txp00042"))));
    // The refused key comes first and the good one second, so everything below works only if the
    // manager has switched.
    const auto m = Manager(kWrongKey, kDevKey);
    EXPECT_TRUE(m->UsingAlternateKey());
    EXPECT_EQ(m->AccessKey, kDevKey);
    EXPECT_TRUE(m->IsCloudReady());
    EXPECT_TRUE(m->LastErrorText().isEmpty());

    // The shared table object, a table object of one's own and the blob object all use it.
    ASSERT_EQ(m->OffersTable.Config(QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00042'")), 0);
    EXPECT_EQ(m->OffersTable.QueryEntities(), 0) << m->OffersTable.LastErrorText().toStdString();
    // Built from the manager's public AccessKey, which therefore has to hold the alternate key
    // after the switch, not the key from the file's second line.
    zan::MyTable own(m->AccountName, m->AccessKey, settings);
    ASSERT_EQ(own.SetTableName(QStringLiteral("REMOTEOFFERZan")), 0);
    EXPECT_EQ(own.InsertEntity(QStringLiteral("00042"), QStringLiteral("K")), 0)
        << own.LastErrorText().toStdString();
    // UploadBlob refuses without a user id. User 42 goes with container txp00042, created above.
    ASSERT_TRUE(m->SetUserID(42));
    const QString file = dir.filePath(QStringLiteral("offer.zip"));
    ASSERT_TRUE(zantest::writeAll(file, "zip bytes"));
    EXPECT_TRUE(m->UploadBlob(file, QStringLiteral("offer.zip"), QStringLiteral("txp00042"), false))
        << m->LastErrorText().toStdString();
}

TEST_F(CloudManagerAzurite, BothKeysRefusedLeaveTheCloudNotReady) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    const auto m = Manager(kWrongKey, kOtherWrongKey);
    // The switch stays in force although the alternate key is refused as well.
    EXPECT_TRUE(m->UsingAlternateKey());
    EXPECT_FALSE(m->IsCloudReady());
    const QString error = m->LastErrorText();
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error [403]: "))) << error.toStdString();
    // The error text may reach a user or a log, so neither key may appear in it.
    EXPECT_FALSE(error.contains(kWrongKey) || error.contains(kOtherWrongKey));
    // The blob object gets its key only once the store has answered a listing, which did not
    // happen here.
    EXPECT_FALSE(m->Blobs.HasAccessKey());
}

TEST_F(CloudManagerAzurite, BlobsGoUpAndComeBackIntoPlace) {
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(Ok(Tables().CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    ASSERT_TRUE(Ok(Blobs().CreateContainer(QStringLiteral("txp00042"))));
    const auto m = Manager(kDevKey, kWrongKey);
    ASSERT_TRUE(m->IsCloudReady());
    ASSERT_TRUE(m->SetUserID(42));
    const QString blob = QStringLiteral("AB120004220240000450000000");
    const QString local = dir.filePath(QStringLiteral("export.zip"));
    ASSERT_TRUE(zantest::writeAll(local, "first archive"));
    ASSERT_TRUE(m->UploadBlob(local, blob, QStringLiteral("txp00042"), false))
        << m->LastErrorText().toStdString();
    EXPECT_EQ(zantest::readAll(local), QByteArray("first archive")); // copied, not moved

    QDir(dir.path()).mkpath(QStringLiteral("REMOTE"));
    const QString target = dir.filePath(QStringLiteral("REMOTE/RemoteTXP.zip"));
    // Old content is put in place first, so the check below proves that the download replaces an
    // existing file.
    ASSERT_TRUE(zantest::writeAll(target, "old"));
    ASSERT_TRUE(m->DownloadBlob(target, blob, QStringLiteral("txp00042")))
        << m->LastErrorText().toStdString();
    EXPECT_EQ(zantest::readAll(target), QByteArray("first archive"));

    // A moved file leaves its place once it is stored.
    ASSERT_TRUE(zantest::writeAll(local, "second archive"));
    // The same blob name is used again, so this also shows that an upload overwrites a stored
    // blob.
    ASSERT_TRUE(m->UploadBlob(local, blob, QStringLiteral("txp00042"), true));
    EXPECT_FALSE(QFile::exists(local));
    ASSERT_TRUE(m->DownloadBlob(target, blob, QStringLiteral("txp00042")));
    EXPECT_EQ(zantest::readAll(target), QByteArray("second archive"));
    // Hidden files are listed too, so a temporary file left by the download would show up here.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("REMOTE"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("RemoteTXP.zip")});

    // A missing blob: the service's text, the target as it was.
    EXPECT_FALSE(m->DownloadBlob(target, QStringLiteral("missing.zip"), QStringLiteral("txp00042")));
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")));
    EXPECT_TRUE(m->LastErrorText().contains(QStringLiteral("The specified blob does not exist.")))
        << m->LastErrorText().toStdString();
    EXPECT_EQ(zantest::readAll(target), QByteArray("second archive"));
    // A download into a folder not made yet makes it.
    const QString fresh = dir.filePath(QStringLiteral("new/folder/x.zip"));
    EXPECT_TRUE(m->DownloadBlob(fresh, blob, QStringLiteral("txp00042")));
    EXPECT_EQ(zantest::readAll(fresh), QByteArray("second archive"));
}

TEST_F(CloudManagerAzurite, ConnectionJobMarksTheUserConnected) {
    ZAN_REQUIRE_AZURITE(azurite);
    cs::TableClient tables = Tables();
    ASSERT_TRUE(Ok(tables.CreateTable(QStringLiteral("REMOTEOFFERZan"))));
    ASSERT_TRUE(Ok(tables.CreateTable(QStringLiteral("USERS"))));
    zan::RemoteUserInfo user;
    user.agenzia = QStringLiteral("AB12");
    user.idutente = 42;
    user.attivo = true;
    user.nomeutente = QStringLiteral("Anna");
    // No row key is set, so UserEntity makes it from agency and user id: AB12 and 42 give
    // AB1200042, the key read back below.
    cs::Entity seeded = zan::UserEntity(QStringLiteral("00042"), user);
    ASSERT_TRUE(Ok(tables.InsertEntity(QStringLiteral("USERS"), seeded)));

    const auto m = Manager(kDevKey, kWrongKey);
    ASSERT_TRUE(m->SetUserID(42));
    m->SetConnectionJob(QStringLiteral("AB1200042"), 42);
    m->Notify(1);
    // The job runs on its own; without this wait, the state and the stored entity could be read
    // before it has finished.
    m->Wait();
    EXPECT_EQ(m->GetState(), 0) << m->LastErrorText().toStdString();

    cs::Entity back;
    ASSERT_TRUE(Ok(tables.GetEntity(QStringLiteral("USERS"), QStringLiteral("00042"),
                                    QStringLiteral("AB1200042"), back)));
    // Find gives null for a missing property, so this must stop the test before the next line
    // dereferences it.
    ASSERT_NE(back.Find(QStringLiteral("connesso")), nullptr);
    EXPECT_EQ(back.Find(QStringLiteral("connesso"))->value, QByteArray("1"));
    ASSERT_NE(back.Find(QStringLiteral("lastconnect")), nullptr);
    EXPECT_EQ(back.Find(QStringLiteral("lastconnect"))->type, cs::EdmType::DateTime);
    EXPECT_EQ(back.Find(QStringLiteral("nomeutente"))->value, QByteArray("Anna")); // the rest kept

    // The same manager runs a second job. Its state becomes -2 for a failed store call, unlike the
    // -1 of a cloud that is not ready.
    m->SetConnectionJob(QStringLiteral("ZZ9999999"), 99999); // no such user
    m->Notify(1);
    m->Wait();
    EXPECT_EQ(m->GetState(), -2);
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")));
}

} // namespace
