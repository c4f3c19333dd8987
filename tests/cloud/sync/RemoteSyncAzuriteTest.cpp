// Remote projects against the storage emulator, each user with a cloud
// manager of his own on one company's partition: the demo offer shared by
// its owner, opened by another user (held), refused to a third, given back
// and opened again, with the locks and status records as the store keeps
// them; the sync after a save replacing the shared archive; a deleted blob
// and an archive of two entries refused with the lock released.
#include "cloud/CloudManager.h"
#include "platform/crypto/Crypto.h"
#include "tests/cloud/sync/SyncFixture.h"
#include "tests/support/Azurite.h"

#include <QStringDecoder>

namespace zantest {
namespace {

using zan::CCloudManager;
using zan::RemoteProjectChoice;
namespace remotetext = zan::remotetext;

// This phrase enciphers azure.cfg in SetUp and is handed to every manager that reads the file, so
// both uses must take it from here.
const QByteArray kPass = "the pass phrase of the test installations";

// One emulator serves the whole suite, and a company number per test keeps the tests apart, since
// the partition and the container are both derived from it. SetUp leaves an installed owner with a
// ready manager; a test then calls share() and lets other installations open what stored() reads.
// Results are read back through a new manager or the plain table and blob clients, so they show
// what the store holds.
class RemoteSyncOnStore : public SyncFixture {
protected:
    static void SetUpTestSuite() { azurite = new Azurite(); }
    static void TearDownTestSuite() {
        delete azurite;
        azurite = nullptr;
    }

    void SetUp() override {
        SyncFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the flag has to
        // be asked before going on.
        if (HasFatalFailure()) return;
        ZAN_REQUIRE_AZURITE(*azurite);
        // A company of its own per test: its partition and its container.
        company = ++companies;
        zan::cloudstore::TableClient tables(azurite->endpoint());
        // The tables are common to all tests of the suite, so from the second test on they exist
        // already and CreateTable must still report ok.
        for (const char* t : {"REMOTEOFFERZan", "STATUSIDREMOTEOFFER", "USERS"})
            ASSERT_TRUE(tables.CreateTable(QString::fromLatin1(t)).ok());
        ASSERT_TRUE(zan::cloudstore::BlobClient(azurite->endpoint()).CreateContainer(container()).ok());
        QByteArray enciphered;
        // Three lines: the account, then the same key in both key places.
        const QByteArray plain =
            QByteArray(Azurite::kAccount) + '\n' + Azurite::kKey + '\n' + Azurite::kKey + '\n';
        ASSERT_TRUE(zan::crypto::Rc4Md5(kPass, plain, enciphered));
        ASSERT_TRUE(writeAll(path(QStringLiteral("azure.cfg")), enciphered));
        owner = install(QStringLiteral("owner"), QStringLiteral("Anna"), 12, true);
        ASSERT_TRUE(owner);
        ownerCloud = manager();
    }

    // The company is padded to five digits: company 3 gives "txp00003".
    QString container() const { return QStringLiteral("txp%1").arg(company, 5, 10, QLatin1Char('0')); }
    // Agency 0000, user 00012, year 2019 and number 000042 make the first 19 digits, the offer's
    // id 0000007 the last seven. The user is the owner, so the key stays the same whoever holds
    // the offer.
    QString key() const { return QStringLiteral("0000000122019000042") + QStringLiteral("0000007"); }

    // A program's cloud manager on the emulator, ready, on this company.
    std::shared_ptr<CCloudManager> manager() {
        // The endpoints and the pass phrase go in before Init, which is given the enciphered file.
        // The checks are EXPECT because ASSERT cannot be used in a function that returns a value.
        auto m = std::make_shared<CCloudManager>();
        zan::CloudSettings s;
        s.tableEndpoint = azurite->tableUrl();
        s.blobEndpoint = azurite->blobUrl();
        m->SetSettings(s);
        m->SetPassPhrase(kPass);
        m->Init(path(QStringLiteral("azure.cfg")), false);
        EXPECT_TRUE(m->IsCloudReady()) << m->LastErrorText().toStdString();
        EXPECT_TRUE(m->SetUserID(company));
        return m;
    }
    static std::shared_ptr<zan::IRemoteCloud> cloudOf(const std::shared_ptr<CCloudManager>& m) {
        // The interface keeps the manager alive with it.
        auto remote = zan::RemoteCloudOf(*m);
        // The deleter does nothing when called; what counts is its captures, which hold the
        // interface object and the manager until the last copy of this pointer is gone.
        return std::shared_ptr<zan::IRemoteCloud>(remote.get(), [remote, m](zan::IRemoteCloud*) {});
    }
    // The shared offer as the remote project dialog reads it.
    zan::RemoteOfferInfo stored() {
        // A new manager for each read, so that no earlier search result of another manager can be
        // taken for the stored state.
        auto reader = manager();
        zan::RemoteOfferInfo r;
        // Exactly one row is expected: the partition belongs to this test alone, and giving an
        // offer back replaces its entity instead of adding a second one.
        EXPECT_EQ(reader->SearchRemoteOffers(QStringLiteral("0000"), 12, 2019, false, -1, {}, {}, 0), 1)
            << reader->LastErrorText().toStdString();
        EXPECT_TRUE(reader->GetRemoteOfferAt(0, r));
        return r;
    }
    // The messages of the status records of this company's offer, oldest first.
    QStringList statusMessages() {
        ownerCloud->WaitStatusRecords(5000);
        std::vector<zan::cloudstore::Entity> rows;
        // The status table also holds the records of earlier tests, so the query is limited to
        // this company's partition.
        const QString filter = QStringLiteral("PartitionKey eq '%1'").arg(company, 5, 10, QLatin1Char('0'));
        EXPECT_TRUE(zan::cloudstore::TableClient(azurite->endpoint())
                        .QueryEntities(QStringLiteral("STATUSIDREMOTEOFFER"), filter, rows)
                        .ok());
        QStringList out;
        for (const zan::cloudstore::Entity& e : rows)
            for (const zan::cloudstore::Property& p : e.properties)
                if (p.name == QLatin1String("messaggio")) out << QString::fromUtf8(p.value);
        return out;
    }
    void share() {
        ASSERT_EQ(owner->sync(cloudOf(ownerCloud)).SyncRemoteProject(2), 1)
            << ownerCloud->LastErrorText().toStdString() << said().join(u'\n').toStdString();
        // Later checks compare said() with a complete list, so messages from the sharing must not
        // remain.
        notes_->clear();
    }
    QString sharedTransferText() {
        const QString file = path(QStringLiteral("check.zip"));
        // Without this, a failed download could leave the archive of an earlier call to be read as
        // the current one.
        QFile::remove(file);
        EXPECT_TRUE(ownerCloud->DownloadUserFile(file, key())) << ownerCloud->LastErrorText().toStdString();
        const zan::ZipReadResult r = zan::ReadZipFile(file);
        return r.ok() ? QStringDecoder(QStringDecoder::Utf16LE)(r.entry.bytes) : QString();
    }

    static inline Azurite* azurite = nullptr;
    // Counts up over the whole run and is not reset between tests: a number used twice would meet
    // the rows and the container of an earlier test.
    static inline int companies = 0;
    int company = 0;
    std::unique_ptr<Installation> owner;
    std::shared_ptr<CCloudManager> ownerCloud;
};

// Two numbers must be kept apart here: the entity's shared field names who holds the offer now (-1
// for nobody), while LOCKED in a borrower's local row names the owner. After Bruno's open they are
// 15 and 12.
TEST_F(RemoteSyncOnStore, OpenedByAnotherUserHeldRefusedToAThirdGivenBackAndOpenedAgain) {
    share();
    EXPECT_EQ(stored().blobname, key());
    EXPECT_EQ(stored().shared, -1);

    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    auto carla = install(QStringLiteral("carla"), QStringLiteral("Carla"), 16, false);
    ASSERT_TRUE(bruno && carla);
    auto brunoCloud = manager(), carlaCloud = manager();

    const zan::RemoteOpenResult opened =
        bruno->sync(cloudOf(brunoCloud)).OpenRemoteProject(RemoteProjectChoice::FromRecord(stored()));
    ASSERT_TRUE(opened.imported) << said().join(u'\n').toStdString();
    EXPECT_EQ(stored().shared, 15) << "held by the user who opened it";
    EXPECT_EQ(
        bruno->value(QStringLiteral("SELECT LOCKED FROM OFFERTE WHERE IDOFFER = ?"), {opened.newOfferId})
            .toInt(),
        12);

    // The record passed in already shows holder 15, and the refusal must leave that holder, and
    // Carla's empty database, as they were.
    EXPECT_FALSE(carla->sync(cloudOf(carlaCloud))
                     .OpenRemoteProject(RemoteProjectChoice::FromRecord(stored()))
                     .imported);
    EXPECT_EQ(said(), QStringList{remotetext::LockedByOther()});
    EXPECT_EQ(carla->count(QStringLiteral("OFFERTE")), 0);
    EXPECT_EQ(stored().shared, 15);
    notes_->clear();

    // Given back: the owner's entity and blob carry Bruno's copy, free again.
    zan::COffer& o = *bruno->offer;
    // The installation's offer object is not the imported one, so it is pointed at the new row by
    // hand. LOCKED 12 marks it as somebody else's project, which is what giving back applies to.
    o.IDOffer = opened.newOfferId;
    o.ANNO = short(
        bruno->value(QStringLiteral("SELECT ANNO FROM OFFERTE WHERE IDOFFER = ?"), {o.IDOffer}).toInt());
    o.PROGR = 42;
    o.LOCKED = 12;
    // The object is kept in a variable because RemoveLocalUnits is called on it after the upload
    // has succeeded.
    zan::CRemoteSync back = bruno->sync(cloudOf(brunoCloud));
    EXPECT_EQ(back.SyncRemoteProject(5), 1) << brunoCloud->LastErrorText().toStdString();
    EXPECT_EQ(stored().shared, -1);
    // The user line proves that the archive was written anew from Bruno's copy and is not the
    // owner's first upload.
    EXPECT_TRUE(sharedTransferText().contains(QStringLiteral("[USER = Bruno]\n")));
    EXPECT_TRUE(back.RemoveLocalUnits());
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);

    const zan::RemoteOpenResult again =
        carla->sync(cloudOf(carlaCloud)).OpenRemoteProject(RemoteProjectChoice::FromRecord(stored()));
    EXPECT_TRUE(again.imported) << said().join(u'\n').toStdString();
    EXPECT_EQ(stored().shared, 16);

    // Every add, lock and unlock left its record.
    const QStringList messages = statusMessages();
    // Each text is matched as a whole message, so its spelling counts too. The failed lock names
    // both sides, holder 15 and applicant 16.
    for (const char* m :
         {"AddProject 42/2019 ok. UserID=00012", "Lock of project 42/2019 succeded. USERID 15",
          "Lock of project 42/2019 failed. Locking USERID 15 Current user: 16",
          "Lock of project 42/2019 succeded. USERID 16"})
        EXPECT_TRUE(messages.contains(QString::fromLatin1(m))) << m << "\n"
                                                               << messages.join(u'\n').toStdString();
}

TEST_F(RemoteSyncOnStore, TheSyncAfterASaveReplacesTheSharedArchive) {
    share();
    // Text values stand in the transfer file in single quotes with inner quotes doubled, so
    // L'unità appears as 'L''unità.
    EXPECT_TRUE(sharedTransferText().contains(QStringLiteral("'L''unità, sala 2'")));
    // The offer is saved again with another customer.
    ASSERT_TRUE(owner->db->ExecuteSql(QStringLiteral("UPDATE OFFERTE SET CLIENTE = ? WHERE IDOFFER = 7"),
                                      {QStringLiteral("Nuovo cliente & figli")}));
    // Row and object are changed together, so the test does not depend on which of them the sync
    // takes the customer from.
    owner->offer->CLIENTE = QStringLiteral("Nuovo cliente & figli");
    zan::CRemoteSync sync = owner->sync(cloudOf(ownerCloud));
    // The first upload does not stop later ones: an offer already shared is still due for a sync
    // after a save.
    ASSERT_TRUE(sync.ShouldSync());
    EXPECT_EQ(sync.SyncRemoteProject(2), 1);
    EXPECT_TRUE(sharedTransferText().contains(QStringLiteral("'Nuovo cliente & figli'")));
    EXPECT_EQ(stored().cliente, QStringLiteral("Nuovo cliente & figli"));
}

TEST_F(RemoteSyncOnStore, ADeletedBlobIsNotAvailableAndTheLockIsReleased) {
    share();
    // Only the blob goes; the entity remains, so the offer is still found and can be locked before
    // the download fails.
    ASSERT_TRUE(zan::cloudstore::BlobClient(azurite->endpoint()).DeleteBlob(container(), key()).ok());
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    ASSERT_TRUE(bruno);
    auto brunoCloud = manager();
    EXPECT_FALSE(bruno->sync(cloudOf(brunoCloud))
                     .OpenRemoteProject(RemoteProjectChoice::FromRecord(stored()))
                     .imported);
    EXPECT_EQ(said(), QStringList{remotetext::NotAvailable()});
    EXPECT_EQ(stored().shared, -1);
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);
}

TEST_F(RemoteSyncOnStore, AnArchiveOfTwoEntriesIsRefusedAndTheLockIsReleased) {
    share();
    QByteArray two;
    ASSERT_TRUE(zan::ZipArchiveBytes({{QStringLiteral("a.txp"), QByteArrayLiteral("1")},
                                      {QStringLiteral("b.txp"), QByteArrayLiteral("2")}},
                                     &two));
    ASSERT_TRUE(writeAll(path(QStringLiteral("two.zip")), two));
    // Written straight to the container under the offer's key, which leaves the entity untouched
    // and makes the archive's shape the only thing wrong.
    ASSERT_TRUE(zan::cloudstore::BlobClient(azurite->endpoint())
                    .PutBlob(container(), key(), path(QStringLiteral("two.zip")))
                    .ok());
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    ASSERT_TRUE(bruno);
    auto brunoCloud = manager();
    EXPECT_FALSE(bruno->sync(cloudOf(brunoCloud))
                     .OpenRemoteProject(RemoteProjectChoice::FromRecord(stored()))
                     .imported);
    EXPECT_EQ(said(), QStringList{remotetext::RetrievalFailed()});
    EXPECT_EQ(stored().shared, -1);
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);
}

} // namespace
} // namespace zantest
