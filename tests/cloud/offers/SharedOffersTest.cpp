// The shared offers on the storage emulator: adding a project with its file
// and status record, searching and reading the rows back, updating only
// after the upload, locks held and refused (also two managers at once),
// unlocking only by the holder, downloads, deletes, a search over more rows
// than one page, and the time base of the status records.
#include "cloud/CloudManager.h"
#include "platform/ui/Clock.h"
#include "tests/cloud/offers/CloudWorld.h"
#include "tests/cloud/offers/ScopedTimeZone.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

using namespace zan;
using zantest::CloudWorld;

namespace {

const QString kOffers = QStringLiteral("REMOTEOFFERZan");
const QString kStatus = QStringLiteral("STATUSIDREMOTEOFFER");

RemoteOfferInfo Offer(int numero = 45) {
    RemoteOfferInfo info;
    info.agenzia = QStringLiteral("AB12");
    info.idutente = 123;
    info.anno = 2024;
    info.numero = numero;
    info.idofferta = 7;
    info.cliente = QStringLiteral("A&B");
    info.riferimento = QStringLiteral("O'Brien");
    info.totale = 1234.5;
    info.nmacchine = 2;
    info.dataoffer.value = QDateTime(QDate(2024, 5, 1), QTime(10, 30));
    info.ordine = 1;
    info.statoLavoro = 2;
    return info;
}

class SharedOffers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new CloudWorld(); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }

    // A file to share, with these bytes.
    QString File(const QByteArray& bytes, const QString& name = QStringLiteral("offer.zip")) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(zantest::writeAll(path, bytes));
        return path;
    }

    // The messages of the status records of a partition.
    static QStringList StatusMessages(const QString& partition) {
        QStringList out;
        for (const cloudstore::Entity& e : world->Rows(kStatus, partition))
            if (const cloudstore::Property* p = e.Find(QStringLiteral("messaggio")))
                out << QString::fromUtf8(p->value);
        return out;
    }

    static int Shared(const QString& partition, const QString& rowKey) {
        cloudstore::Entity e;
        if (!world->Tables().GetEntity(kOffers, partition, rowKey, e).ok()) return -100;
        const cloudstore::Property* p = e.Find(QStringLiteral("shared"));
        return p ? p->value.toInt() : -1;
    }

    static inline CloudWorld* world = nullptr;
    QTemporaryDir dir;
};

} // namespace

TEST_F(SharedOffers, AddedProjectIsFoundAndReadBack) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(21);
    ASSERT_TRUE(m->IsCloudReady()) << m->LastErrorText().toStdString();
    const RemoteOfferInfo info = Offer();
    ASSERT_TRUE(m->AddProject(info, File("the transfer file"))) << m->LastErrorText().toStdString();
    EXPECT_TRUE(m->LastErrorText().isEmpty());
    const QString key = OfferKey(info);
    EXPECT_EQ(StatusMessages(m->UserId), QStringList{QStringLiteral("AddProject 45/2024 ok. UserID=00123")});

    // The blob holds the file, under the offer key.
    const QString back = dir.filePath(QStringLiteral("back.zip"));
    ASSERT_TRUE(m->DownloadUserFile(back, key)) << m->LastErrorText().toStdString();
    EXPECT_EQ(zantest::readAll(back), QByteArray("the transfer file"));

    struct Search {
        const char* what;
        QString agency;
        int user, year, number;
        QString reference, customer;
        int mode;
        int found;
    };
    const Search searches[] = {
        {"the offer itself", QStringLiteral("AB12"), 123, 2024, 45, {}, {}, 0, 1},
        {"all of the partition", QStringLiteral("-1"), -1, -1, 0, {}, {}, 0, 1},
        {"another number", QStringLiteral("AB12"), 123, 2024, 46, {}, {}, 0, 0},
        {"another year", QStringLiteral("AB12"), 123, 2023, 0, {}, {}, 0, 0},
        {"mode 1 ignores the year", QStringLiteral("AB12"), 123, 1999, 45, {}, {}, 1, 1},
        {"a reference with a quote", {}, -1, -1, 0, QStringLiteral("O'Brien"), {}, 0, 1},
        {"the customer in lower case", {}, -1, -1, 0, {}, QStringLiteral("a&b"), 0, 1},
        {"another customer", {}, -1, -1, 0, {}, QStringLiteral("C&D"), 0, 0},
    };
    for (const Search& s : searches) {
        EXPECT_EQ(
            m->SearchRemoteOffers(s.agency, s.user, s.year, false, s.number, s.reference, s.customer, s.mode),
            s.found)
            << s.what << ": " << m->LastErrorText().toStdString();
    }
    EXPECT_EQ(m->SearchRemoteOffers(QStringLiteral("-1"), -1, -1, true, 0, {}, {}, 1), 0)
        << "nobody holds it";

    ASSERT_EQ(m->SearchRemoteOffers(QStringLiteral("AB12"), 123, 2024, false, 45, {}, {}, 0), 1);
    RemoteOfferInfo row;
    ASSERT_TRUE(m->GetRemoteOfferAt(0, row)) << m->LastErrorText().toStdString();
    EXPECT_EQ(row.rowKey, key);
    EXPECT_EQ(row.agenzia, QStringLiteral("AB12"));
    EXPECT_EQ(row.idutente, 123);
    EXPECT_EQ(row.anno, 2024);
    EXPECT_EQ(row.numero, 45);
    EXPECT_EQ(row.idofferta, 7);
    EXPECT_EQ(row.cliente, QStringLiteral("A&B")) << "stored as typed";
    EXPECT_EQ(row.riferimento, QStringLiteral("O'Brien"));
    EXPECT_EQ(row.revisione, QStringLiteral("0")) << "an empty revision is stored as 0";
    EXPECT_EQ(row.blobname, key);
    EXPECT_DOUBLE_EQ(row.totale, 1234.5);
    EXPECT_EQ(row.nmacchine, 2);
    EXPECT_EQ(row.ordine, 1);
    EXPECT_EQ(row.shared, -1);
    EXPECT_EQ(row.statoLavoro, 2);
    EXPECT_TRUE(row.dataoffer.valid);

    RemoteOfferInfo current;
    ASSERT_TRUE(m->ReadRemoteOfferRow(current));
    EXPECT_EQ(current.rowKey, key);

    RemoteOfferInfo beyond;
    EXPECT_FALSE(m->GetRemoteOfferAt(1, beyond));
    EXPECT_EQ(m->LastErrorText(), QStringLiteral("Error [201]: Row index out of range\n"));
    EXPECT_FALSE(m->GetRemoteOfferAt(-1, beyond));
    EXPECT_FALSE(m->LastErrorText().isEmpty());
}

TEST_F(SharedOffers, ExistingEntityChangesOnlyAfterTheUpload) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(22);
    RemoteOfferInfo info = Offer();
    ASSERT_TRUE(m->AddProject(info, File("first"))) << m->LastErrorText().toStdString();
    const QString key = OfferKey(info);

    // The file is missing: nothing changes, one failed record.
    info.cliente = QStringLiteral("Changed customer");
    EXPECT_FALSE(m->AddProject(info, dir.filePath(QStringLiteral("missing.zip"))));
    EXPECT_FALSE(m->LastErrorText().isEmpty());
    cloudstore::Entity stored;
    ASSERT_TRUE(world->Tables().GetEntity(kOffers, m->UserId, key, stored).ok());
    EXPECT_EQ(stored.Find(QStringLiteral("cliente"))->value, QByteArray("A&B"));
    const QStringList messages = StatusMessages(m->UserId);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.filter(QStringLiteral("AddProject 45/2024 failed. UserID=00123 - ERR: ")).size(), 1)
        << messages.join(QLatin1Char('|')).toStdString();

    // With its file the update goes through, the blob replaced.
    ASSERT_TRUE(m->AddProject(info, File("second"))) << m->LastErrorText().toStdString();
    ASSERT_TRUE(world->Tables().GetEntity(kOffers, m->UserId, key, stored).ok());
    EXPECT_EQ(stored.Find(QStringLiteral("cliente"))->value, QByteArray("Changed customer"));
    const QString back = dir.filePath(QStringLiteral("back.zip"));
    ASSERT_TRUE(m->DownloadUserFile(back, key));
    EXPECT_EQ(zantest::readAll(back), QByteArray("second"));
}

TEST_F(SharedOffers, NewRowWhoseUploadFailsIsRemovedAgain) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    // A manager whose user has no container: the store refuses the upload.
    auto m = std::make_unique<CCloudManager>();
    m->SetSettings(world->settings);
    m->SetPassPhrase(CloudWorld::kPassPhrase);
    m->Init(world->credentials, false);
    ASSERT_TRUE(m->SetUserID(29));
    const RemoteOfferInfo info = Offer(46);
    EXPECT_FALSE(m->AddProject(info, File("lost")));
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")))
        << m->LastErrorText().toStdString();
    EXPECT_TRUE(world->Rows(kOffers, m->UserId).empty()) << "the new row goes again";
    const QStringList messages = StatusMessages(m->UserId);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        QStringLiteral("AddProject 46/2024 failed. UserID=00123 - ERR: Error [404]: ")))
        << messages[0].toStdString();
}

TEST_F(SharedOffers, LocksAreHeldRefusedAndReleasedByTheHolder) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(23);
    const RemoteOfferInfo info = Offer();
    ASSERT_TRUE(m->AddProject(info, File("offer")));
    const QString key = OfferKey(info);
    const QString part = m->UserId;

    struct Step {
        const char* what;
        bool lock; // else unlock
        int user;
        bool granted;
        const char* error;   // the last-error text after it
        int sharedAfter;     // "shared" of the stored entity after it
        const char* message; // its status record
    };
    const Step steps[] = {
        {"lock by 12", true, 12, true, "", 12, "Lock of project 45/2024 succeded. USERID 12"},
        {"lock by 12 again", true, 12, true, "", 12, "Lock of project 45/2024 succeded. USERID 12"},
        {"lock by 15", true, 15, false, "", 12,
         "Lock of project 45/2024 failed. Locking USERID 12 Current user: 15"},
        {"lock by -1", true, -1, false, "", 12,
         "Lock of project 45/2024 failed. Locking USERID 12 Current user: -1"},
        {"unlock by 15", false, 15, false, "Project held by user 12", 12,
         "Unlock of project 45/2024 failed. UserID:123 - Project held by user 12"},
        {"unlock by 12", false, 12, true, "", -1, "Unlock of project 45/2024 succeeded. UserID:123"},
        {"lock by -1 of a free offer", true, -1, false, "", -1,
         "Lock of project 45/2024 failed. Locking USERID -1 Current user: -1"},
        {"lock by 15 of a free offer", true, 15, true, "", 15, "Lock of project 45/2024 succeded. USERID 15"},
    };
    int records = StatusMessages(part).size();
    for (const Step& s : steps) {
        const bool granted = s.lock ? m->LockProject(key, s.user) : m->UnlockProject(key, s.user);
        EXPECT_EQ(granted, s.granted) << s.what;
        EXPECT_EQ(m->LastErrorText(), QString::fromUtf8(s.error)) << s.what;
        EXPECT_EQ(Shared(part, key), s.sharedAfter) << s.what;
        ASSERT_TRUE(m->WaitStatusRecords(5000)) << s.what;
        const QStringList messages = StatusMessages(part);
        ASSERT_EQ(messages.size(), ++records) << s.what;
        EXPECT_TRUE(messages.contains(QString::fromUtf8(s.message)))
            << s.what << ": " << messages.join(QLatin1Char('|')).toStdString();
    }

    // An offer that is not there: an error and no record.
    EXPECT_FALSE(m->LockProject(OfferKey(Offer(99)), 12));
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")))
        << m->LastErrorText().toStdString();
    EXPECT_EQ(StatusMessages(part).size(), records);
}

TEST_F(SharedOffers, TwoManagersLockingAtOnceOneWins) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto first = world->Manager(24);
    auto second = world->Manager(24);
    const RemoteOfferInfo info = Offer();
    ASSERT_TRUE(first->AddProject(info, File("offer")));
    const QString key = OfferKey(info);
    for (int round = 0; round < 6; ++round) {
        std::latch start(2);
        std::atomic<bool> firstWon{false}, secondWon{false};
        std::thread a([&] {
            start.arrive_and_wait();
            firstWon = first->LockProject(key, 31);
        });
        std::thread b([&] {
            start.arrive_and_wait();
            secondWon = second->LockProject(key, 32);
        });
        a.join();
        b.join();
        ASSERT_NE(firstWon.load(), secondWon.load()) << "round " << round;
        const int winner = firstWon ? 31 : 32;
        EXPECT_EQ(Shared(first->UserId, key), winner) << "round " << round;
        CCloudManager& holder = firstWon ? *first : *second;
        ASSERT_TRUE(holder.UnlockProject(key, winner)) << holder.LastErrorText().toStdString();
    }
    EXPECT_TRUE(first->WaitStatusRecords(5000));
    EXPECT_TRUE(second->WaitStatusRecords(5000));
}

TEST_F(SharedOffers, DownloadOfADeletedBlobFails) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(26);
    const RemoteOfferInfo info = Offer();
    ASSERT_TRUE(m->AddProject(info, File("offer")));
    const QString key = OfferKey(info);
    ASSERT_TRUE(world->Blobs().DeleteBlob(QStringLiteral("txp") + m->UserId, key).ok());

    const QString target = File("the old content", QStringLiteral("target.zip"));
    EXPECT_FALSE(m->DownloadUserFile(target, key));
    EXPECT_TRUE(m->LastErrorText().contains(QStringLiteral("The specified blob does not exist")))
        << m->LastErrorText().toStdString();
    EXPECT_EQ(zantest::readAll(target), QByteArray("the old content"));
}

TEST_F(SharedOffers, DeleteRemovesTheEntityAndKeepsTheBlob) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(27);
    const RemoteOfferInfo info = Offer();
    ASSERT_TRUE(m->AddProject(info, File("offer")));
    const int records = StatusMessages(m->UserId).size();
    EXPECT_TRUE(m->DeleteRemoteOffer(info)) << m->LastErrorText().toStdString();
    EXPECT_TRUE(world->Rows(kOffers, m->UserId).empty());
    EXPECT_EQ(StatusMessages(m->UserId).size(), records);
    EXPECT_TRUE(m->DownloadUserFile(dir.filePath(QStringLiteral("kept.zip")), OfferKey(info)));

    EXPECT_FALSE(m->DeleteRemoteOffer(info)) << "gone already";
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")))
        << m->LastErrorText().toStdString();
}

TEST_F(SharedOffers, SearchReturnsTheRowsOfEveryPage) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(25);
    // More rows than one page of the service (1000), stored directly.
    constexpr int kRows = 1150;
    constexpr int kWriters = 6;
    std::vector<std::thread> writers;
    std::atomic<int> failed{0};
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            cloudstore::TableClient tables = world->Tables();
            for (int i = w; i < kRows; i += kWriters) {
                cloudstore::Entity e;
                e.partitionKey = m->UserId;
                e.rowKey = OfferKey(QStringLiteral("AB12"), 123, 2024, i + 1, 0);
                e.properties = {{QStringLiteral("cliente"), cloudstore::EdmType::String, "many"}};
                if (!tables.InsertEntity(kOffers, e).ok()) ++failed;
            }
        });
    }
    for (std::thread& t : writers)
        t.join();
    ASSERT_EQ(failed.load(), 0);

    ASSERT_EQ(m->SearchRemoteOffers(QStringLiteral("-1"), -1, -1, false, 0, {}, {}, 0), kRows)
        << m->LastErrorText().toStdString();
    RemoteOfferInfo last;
    ASSERT_TRUE(m->GetRemoteOfferAt(kRows - 1, last));
    EXPECT_EQ(last.numero, kRows) << "in key order";
    EXPECT_EQ(m->SearchRemoteOffers(QStringLiteral("AB12"), 123, 2024, false, 1001, {}, {}, 0), 1);
}

TEST_F(SharedOffers, StatusRecordCarriesUtcAndLocalTimeOfTheClock) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(28);
    ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    ScopedFixedClock clock(QDateTime(QDate(2024, 5, 1), QTime(10, 30, 15, 250)));
    StatIDRemoteOfferInfo record;
    record.codice = QStringLiteral("010001");
    record.cliente = QStringLiteral("LOCK PROJECT");
    record.nomeutente = QStringLiteral("Ana");
    record.status = 101;
    record.anno = 2024;
    record.idunivoco = 45;
    record.idutente = 123;
    record.messaggio = QStringLiteral("a message");
    ASSERT_TRUE(m->WriteStatusRecord(record));
    const std::vector<cloudstore::Entity> rows = world->Rows(kStatus, m->UserId);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].rowKey, QStringLiteral("01000100452024-2024-05-01T08:30:15.250"));
    EXPECT_EQ(rows[0].Find(QStringLiteral("msgdate"))->value, QByteArray("2024-05-01T08:30:15Z"));
    EXPECT_EQ(rows[0].Find(QStringLiteral("msglocaldate"))->value, QByteArray("2024-05-01T10:30:15Z"));
    EXPECT_EQ(rows[0].Find(QStringLiteral("nomeutente"))->value, QByteArray("Ana"));
    EXPECT_EQ(rows[0].Find(QStringLiteral("riferimento")), nullptr) << "an empty text is not set";
}

// Without a user or without the store the operations stop at once.
TEST(SharedOffersNotReady, OperationsStopWithoutUserOrStore) {
    CCloudManager m;
    RemoteOfferInfo row;
    EXPECT_EQ(m.SearchRemoteOffers(QStringLiteral("-1"), -1, -1, false, 0, {}, {}, 0), 0);
    EXPECT_FALSE(m.GetRemoteOfferAt(0, row));
    EXPECT_FALSE(m.LockProject(OfferKey(Offer()), 12));
    EXPECT_FALSE(m.UnlockProject(OfferKey(Offer()), 12));
    EXPECT_FALSE(m.DeleteRemoteOffer(Offer()));
    EXPECT_FALSE(m.AddProject(Offer(), QStringLiteral("/nonexistent")));
    EXPECT_TRUE(m.LastErrorText().isEmpty());

    ASSERT_TRUE(m.SetUserID(12));
    EXPECT_EQ(m.SearchRemoteOffers(QStringLiteral("-1"), -1, -1, false, 0, {}, {}, 0), -1);
    EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    EXPECT_FALSE(m.LockProject(OfferKey(Offer()), 12));
    EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    EXPECT_FALSE(m.UnlockProject(OfferKey(Offer()), 12));
    EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    EXPECT_FALSE(m.AddProject(Offer(), QStringLiteral("/nonexistent")));
    EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    EXPECT_FALSE(m.WriteStatusRecord(StatIDRemoteOfferInfo()));
    EXPECT_TRUE(m.WaitStatusRecords(0));
}
