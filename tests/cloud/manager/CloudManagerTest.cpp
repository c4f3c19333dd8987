// The cloud manager without a store: credentials, set-up refusals, the user
// id and its container, the ready flag, blob transfers that cannot reach the
// store, and the connection job's guard.
#include "cloud/CloudManager.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using zan::CCloudManager;

// These tests drive a CCloudManager whose endpoints lead to a closed port, so they pin what it
// decides by itself and how it behaves when the network fails. The fixture writes a valid
// enciphered credentials file and gives the manager its pass phrase and settings, but does not
// call Init; tests that need an account do that themselves. Init then fills in the account, keys
// and offers table, fails at the listing and leaves an error text. The transfer tests go on from
// that state with SetUserID and check that a refused or failed transfer leaves local files as they
// were.
const QByteArray kPass = "a cloud pass phrase of forty characters..";
const QString kKey = QStringLiteral("a2V5LW9uZQ==");       // base64 of "key-one"
const QString kAlternate = QStringLiteral("a2V5LXR3bw=="); // base64 of "key-two"

// An enciphered credentials file, as the shipped ones are made.
bool WriteCredentials(const QString& path, const QByteArray& plain, const QByteArray& pass = kPass) {
    // The && keeps a failed encipherment from writing a file. The pass argument lets a test
    // encipher with a phrase other than the one the manager holds.
    QByteArray enciphered;
    return zan::crypto::Rc4Md5(pass, plain, enciphered) && zantest::writeAll(path, enciphered);
}

QByteArray Lines(const char* eol) {
    // The last line gets its line end too; the "no final line end" case cuts it off again with
    // chopped(1).
    return "devstoreaccount1" + QByteArray(eol) + kKey.toLatin1() + eol + kAlternate.toLatin1() + eol;
}

// Settings whose endpoints nothing answers on (a closed loopback port).
zan::CloudSettings Unreachable() {
    zan::CloudSettings s;
    s.tableEndpoint = QStringLiteral("http://127.0.0.1:1/devstoreaccount1");
    s.blobEndpoint = QStringLiteral("http://127.0.0.1:1/devstoreaccount1");
    // Short limits keep the tests from hanging on a machine that drops such connections instead of
    // refusing them at once.
    s.connectTimeoutMs = 2000;
    s.transferTimeoutMs = 5000;
    return s;
}

// The member manager is configured but not initialised, so a test that skips Init sees it without
// account or keys.
class CloudManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        credentials = dir.filePath(QStringLiteral("azure.cfg"));
        ASSERT_TRUE(WriteCredentials(credentials, Lines("\n")));
        manager.SetPassPhrase(kPass);
        manager.SetSettings(Unreachable());
    }
    QTemporaryDir dir;
    QString credentials;
    CCloudManager manager;
};

TEST_F(CloudManagerTest, StartsEmptyAndNotReady) {
    EXPECT_FALSE(manager.IsCloudReady());
    EXPECT_TRUE(manager.UserId.isEmpty());
    EXPECT_TRUE(manager.LastErrorText().isEmpty());
    EXPECT_TRUE(manager.OffersTable.Account().isEmpty());
    EXPECT_TRUE(manager.Blobs.Account().isEmpty());
    EXPECT_TRUE(manager.Blobs.Container().isEmpty());
    EXPECT_TRUE(manager.CurrentBranch.code.isEmpty());
    // -1 stands for "no user"; the connection job's guard goes by the same value.
    EXPECT_EQ(manager.CurrentBranch.idutente, -1);
    EXPECT_TRUE(manager.UsersCache.empty());
    EXPECT_FALSE(manager.UsingAlternateKey());
}

TEST_F(CloudManagerTest, DisabledConfiguresNothing) {
    // The file and pass phrase are good, so the true argument alone keeps Init from taking the
    // account.
    manager.Init(credentials, true);
    EXPECT_FALSE(manager.IsCloudReady());
    EXPECT_TRUE(manager.LastErrorText().isEmpty());
    EXPECT_TRUE(manager.AccountName.isEmpty());
    EXPECT_TRUE(manager.OffersTable.Account().isEmpty());
    EXPECT_TRUE(manager.Blobs.Account().isEmpty());
}

TEST_F(CloudManagerTest, NoOrUndecipherableCredentialsConfigureNothing) {
    const QString wrongPass = dir.filePath(QStringLiteral("wrong.cfg"));
    ASSERT_TRUE(WriteCredentials(wrongPass, Lines("\n"), "another pass phrase"));
    // Three ways to have no usable file: a missing one, one enciphered with another phrase, and a
    // folder in place of a file. All count as "no cloud configured", which is why no error text is
    // expected.
    for (const QString& file : {dir.filePath(QStringLiteral("missing.cfg")), wrongPass, dir.path()}) {
        // A new manager for each path, so nothing read for one can hide a failure in the next.
        CCloudManager m;
        m.SetPassPhrase(kPass);
        m.SetSettings(Unreachable());
        m.Init(file, false);
        EXPECT_FALSE(m.IsCloudReady()) << file.toStdString();
        EXPECT_TRUE(m.LastErrorText().isEmpty()) << file.toStdString();
        EXPECT_TRUE(m.AccountName.isEmpty());
        EXPECT_TRUE(m.AccessKey.isEmpty());
        EXPECT_TRUE(m.OffersTable.Account().isEmpty());
        EXPECT_FALSE(m.Blobs.HasAccessKey());
    }
    // A pass phrase is an installation setting: without one nothing is read.
    CCloudManager m;
    m.SetSettings(Unreachable());
    m.Init(credentials, false);
    EXPECT_TRUE(m.AccountName.isEmpty());
    EXPECT_TRUE(m.LastErrorText().isEmpty());
}

TEST_F(CloudManagerTest, ReadCredentials) {
    struct Case {
        const char* what;
        QByteArray plain;
        // The phrase the file is enciphered with and the one the manager holds; they differ in the
        // cases that must fail to decipher.
        QByteArray cipherPass, managerPass;
        bool ok;
        QString account, key, alternate;
    };
    // A marker put into the outputs before each read. A failed read must leave it there, while a
    // successful one must overwrite it, even with an empty string.
    const QString keep = QStringLiteral("keep");
    // Values are trimmed, so "  acct " gives "acct" and a tab before the key is dropped. Missing
    // lines give empty values and still succeed: two lines leave the alternate key empty, and an
    // empty file leaves all three empty. Control bytes in the deciphered text make the read fail,
    // as a wrong phrase does.
    const Case cases[] = {
        {"LF lines", Lines("\n"), kPass, kPass, true, QStringLiteral("devstoreaccount1"), kKey, kAlternate},
        {"CRLF lines", Lines("\r\n"), kPass, kPass, true, QStringLiteral("devstoreaccount1"), kKey,
         kAlternate},
        {"no final line end", Lines("\n").chopped(1), kPass, kPass, true, QStringLiteral("devstoreaccount1"),
         kKey, kAlternate},
        {"blanks around the values", "  acct \r\n\t" + kKey.toLatin1() + " \r\n", kPass, kPass, true,
         QStringLiteral("acct"), kKey, QString()},
        {"two lines: no alternate key", "acct\n" + kKey.toLatin1(), kPass, kPass, true,
         QStringLiteral("acct"), kKey, QString()},
        {"empty file", "", kPass, kPass, true, QString(), QString(), QString()},
        {"wrong pass phrase", Lines("\n"), "not the phrase", kPass, false, keep, keep, keep},
        {"no pass phrase", Lines("\n"), kPass, QByteArray(), false, keep, keep, keep},
        {"no text inside", QByteArray("acct\n\x01\x02\x03\n"), kPass, kPass, false, keep, keep, keep},
    };
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("case.cfg"));
        ASSERT_TRUE(WriteCredentials(file, c.plain, c.cipherPass)) << c.what;
        CCloudManager m;
        m.SetPassPhrase(c.managerPass);
        QString account = keep, key = keep, alternate = keep;
        EXPECT_EQ(m.ReadCredentials(account, key, alternate, file), c.ok) << c.what;
        EXPECT_EQ(account, c.account) << c.what;
        EXPECT_EQ(key, c.key) << c.what;
        EXPECT_EQ(alternate, c.alternate) << c.what;
        // A failed read shows only in the return value, so callers must check it; no error text is
        // set.
        EXPECT_TRUE(m.LastErrorText().isEmpty()) << c.what;
    }
    QString account = keep, key = keep, alternate = keep;
    EXPECT_FALSE(manager.ReadCredentials(account, key, alternate, dir.filePath(QStringLiteral("none.cfg"))));
    EXPECT_EQ(account, keep);
    // Nothing deciphered is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(CloudManagerTest, UnreachableStoreKeepsTheAccessKeyAndLeavesTheBlobObjectUnset) {
    manager.Init(credentials, false);
    EXPECT_FALSE(manager.IsCloudReady());
    EXPECT_EQ(manager.AccountName, QStringLiteral("devstoreaccount1"));
    // Only a refusal by the store switches keys. If a lost connection did so too, an outage would
    // leave the manager on the alternate key.
    EXPECT_FALSE(manager.UsingAlternateKey()); // a network failure is no refusal of the key
    EXPECT_EQ(manager.AccessKey, kKey);
    EXPECT_EQ(manager.AlternateKey, kAlternate);
    // The offers table object gets its account before the store is contacted, while the blob
    // object waits for an answer and so stays empty below.
    EXPECT_EQ(manager.OffersTable.Account(), QStringLiteral("devstoreaccount1"));
    EXPECT_TRUE(manager.Blobs.Account().isEmpty());
    EXPECT_FALSE(manager.Blobs.HasAccessKey());
    const QString error = manager.LastErrorText();
    // Only the frame of the text is checked, because the number in the brackets depends on how the
    // connection failed.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Error ["))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(error.contains(kKey) || error.contains(kAlternate));
    // Non-zero means that the listing itself failed, unlike a listing that works but does not find
    // the table.
    EXPECT_NE(manager.RefreshCloudReady(), 0);
    EXPECT_FALSE(manager.IsCloudReady());
}

TEST_F(CloudManagerTest, UserIdNamesThePartitionAndTheContainer) {
    // Works without Init, as the names come from the number alone: 42 is padded to five digits and
    // gives 00042 and txp00042.
    EXPECT_TRUE(manager.SetUserID(42));
    EXPECT_EQ(manager.UserId, QStringLiteral("00042"));
    EXPECT_EQ(manager.Blobs.Container(), QStringLiteral("txp00042"));
    // Five digits is a minimum width, not a limit: 123456 keeps all six, so two large ids cannot
    // end up in one container.
    EXPECT_TRUE(manager.SetUserID(123456));
    EXPECT_EQ(manager.UserId, QStringLiteral("123456"));
    EXPECT_EQ(manager.Blobs.Container(), QStringLiteral("txp123456"));
    EXPECT_TRUE(manager.LastErrorText().isEmpty());
}

TEST_F(CloudManagerTest, ClearCloudReadyOnlyWithZero) {
    // Set by hand, as no store can raise it here; IsCloudReady reads this same flag.
    manager.OffersTable.Ready = true;
    manager.ClearCloudReady(1);
    EXPECT_TRUE(manager.IsCloudReady());
    manager.ClearCloudReady(-1);
    EXPECT_TRUE(manager.IsCloudReady());
    manager.ClearCloudReady(0);
    EXPECT_FALSE(manager.IsCloudReady());
}

TEST_F(CloudManagerTest, UploadRefusalsChangeNoFile) {
    const QString file = dir.filePath(QStringLiteral("offer.zip"));
    ASSERT_TRUE(zantest::writeAll(file, "archive"));
    // No user id: false, no text.
    EXPECT_FALSE(manager.UploadBlob(file, QStringLiteral("offer.zip"), QStringLiteral("txp00042"), true));
    EXPECT_TRUE(manager.LastErrorText().isEmpty());
    EXPECT_EQ(zantest::readAll(file), QByteArray("archive"));

    // Init fails to reach the store but still takes the account from the file, so the cases below
    // get past the missing set-up.
    manager.Init(credentials, false);
    ASSERT_TRUE(manager.SetUserID(42));
    struct Case {
        const char* what;
        QString local, blob, container;
        bool text; // a last-error text
    };
    // The order matters for "missing file": the case before it leaves an error text, so the empty
    // text expected here shows that each upload starts by clearing the last one.
    const Case cases[] = {
        {"blob name with a folder", file, QStringLiteral("../offer.zip"), QStringLiteral("txp00042"), true},
        {"bad container", file, QStringLiteral("offer.zip"), QStringLiteral("TXP"), true},
        {"missing file", dir.filePath(QStringLiteral("none.zip")), QStringLiteral("offer.zip"),
         QStringLiteral("txp00042"), false},
        {"store unreachable", file, QStringLiteral("offer.zip"), QStringLiteral("txp00042"), true},
    };
    for (const Case& c : cases) {
        // With move set, the source may go only after the blob is stored, so it must survive all
        // of these failures.
        for (bool move : {false, true}) {
            EXPECT_FALSE(manager.UploadBlob(c.local, c.blob, c.container, move)) << c.what;
            EXPECT_EQ(manager.LastErrorText().isEmpty(), !c.text) << c.what;
            EXPECT_EQ(zantest::readAll(file), QByteArray("archive")) << c.what << " move " << move;
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // azure.cfg and offer.zip
}

TEST_F(CloudManagerTest, UploadRefusesAFileAboveTheBlobCap) {
    manager.Init(credentials, false);
    ASSERT_TRUE(manager.SetUserID(42));
    const QString big = dir.filePath(QStringLiteral("big.zip"));
    {
        // The inner block closes the file before the upload looks at its size.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(zan::cloudstore::kMaxBlobBytes + 1)); // sparse
    }
    EXPECT_FALSE(manager.UploadBlob(big, QStringLiteral("big.zip"), QStringLiteral("txp00042"), true));
    // The store is unreachable, so getting this text and not a network error shows that the size
    // is checked before anything is sent.
    EXPECT_TRUE(manager.LastErrorText().contains(QStringLiteral("larger than 256 MiB")));
    EXPECT_EQ(QFileInfo(big).size(), zan::cloudstore::kMaxBlobBytes + 1);
}

TEST_F(CloudManagerTest, FailedDownloadKeepsTheTarget) {
    manager.Init(credentials, false);
    ASSERT_TRUE(manager.SetUserID(42));
    const QString target = dir.filePath(QStringLiteral("REMOTE/RemoteTXP.zip"));
    // The target already has content, which a download writing straight into it would destroy on
    // failure.
    ASSERT_TRUE(zantest::writeAll(target, "old content"));
    EXPECT_FALSE(manager.DownloadBlob(target, QStringLiteral("AB120012320240000450000000"),
                                      QStringLiteral("txp00042")));
    EXPECT_TRUE(manager.LastErrorText().startsWith(QStringLiteral("Error [")));
    EXPECT_EQ(zantest::readAll(target), QByteArray("old content"));
    // One entry, counting hidden files: the target itself, with no partial download beside it.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("REMOTE"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // The name is checked before the network is used, so the text is about the name and not the
    // connection.
    EXPECT_FALSE(manager.DownloadBlob(target, QStringLiteral("a/b"), QStringLiteral("txp00042")));
    EXPECT_TRUE(manager.LastErrorText().contains(QStringLiteral("not a bare file name")))
        << manager.LastErrorText().toStdString();
    // A folder as the target is refused, and so, on the next line, is a container name with
    // capitals and an underscore.
    EXPECT_FALSE(manager.DownloadBlob(dir.path(), QStringLiteral("x.zip"), QStringLiteral("txp00042")));
    EXPECT_FALSE(manager.DownloadBlob(target, QStringLiteral("x.zip"), QStringLiteral("Bad_Container")));
    EXPECT_EQ(zantest::readAll(target), QByteArray("old content"));
}

TEST_F(CloudManagerTest, ConnectionJobStartsOnlyWhenItsUserIsSet) {
    // Called directly, without Notify, so no job code is set and Run returns 1 without doing any
    // work.
    EXPECT_EQ(manager.Run(), 1); // no job code 1
    manager.Notify(1);
    manager.Wait();
    // The state stays at "not started" when the guard turns a job down, so this is how a caller
    // tells a refused start from a failed run.
    EXPECT_EQ(manager.GetState(), zan::CThreadJob::kNonAvviato);
    // The row key is given but the user is -1, which is enough to keep the job from starting.
    manager.SetConnectionJob(QStringLiteral("AB1200042"), -1);
    manager.Notify(1);
    manager.Wait();
    EXPECT_EQ(manager.GetState(), zan::CThreadJob::kNonAvviato);
    manager.SetConnectionJob(QStringLiteral("AB1200042"), 42);
    // The user is valid now, so it is the code 2 that is turned down; the connection job answers
    // to code 1 only.
    manager.Notify(2);
    manager.Wait();
    EXPECT_EQ(manager.GetState(), zan::CThreadJob::kNonAvviato);
    // Init was never called in this test, so the job does start but finds the cloud not ready and
    // ends with -1.
    manager.Notify(1); // the cloud is not ready: the job ends at once
    manager.Wait();
    EXPECT_EQ(manager.GetState(), -1);
}

} // namespace
