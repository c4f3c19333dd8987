// The headless run's cloud sharing on the storage emulator, set up as the
// demo script sets it up: the installation's settings and the enciphered
// credentials file, the store seeded by cloudadmin, the program's manager on
// them. The printed steps are the golden file; the store's status records
// and locks as cloudadmin lists them; the lines of a cloud that is off; the
// tool's refusals.
#include "app/AppInfo.h"
#include "app/DemoCloud.h"
#include "cloud/CloudManager.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "platform/crypto/Crypto.h"
#include "platform/profile/Profile.h"
#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zantest {
namespace {

// Runs the cloud demo and the cloudadmin tool against one storage emulator and compares their text
// with fixed expectations. Install writes the settings and the credentials file enciphered with
// this pass phrase; after that Manager and Demo work in this process, while Admin runs the tool as
// a separate one. The two sides meet only in those files and in the emulator's store, so each must
// be able to read what the other wrote. The emulator serves the whole suite and keeps what a test
// leaves in it; the second test therefore works under companies 2 and 3.
const QByteArray kPass = "the cloud pass phrase of the demo installation";

// What one run of cloudadmin left behind. exitCode stays -1 when the tool did not finish or did
// not end normally, so it cannot match an expected 0, 1 or 2.
struct Tool {
    int exitCode = -1;
    QString out, err;
};

// Each test gets a fresh fixture with its own configuration home and folder. SetUp also changes
// state of the whole process (archive folder, text table, REMOTEPROJECT), which TearDown puts
// back, as the next test runs in the same process.
class CloudDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite() { azurite = new Azurite(); }
    static void TearDownTestSuite() {
        delete azurite;
        azurite = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        zan::text::SetArchiveFolder(stage(QStringLiteral("archivi")));
        ASSERT_TRUE(::theTextTable.Open(QStringLiteral("English"), 0));
        // Presence and value are kept apart: value() gives 0 for a missing key, and TearDown could
        // not tell an absent entry from a stored 0.
        hadRemote_ = ::theConfigNumbers.contains(QStringLiteral("REMOTEPROJECT"));
        oldRemote_ = ::theConfigNumbers.value(QStringLiteral("REMOTEPROJECT"));
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;

        // The program's folder and the folders of its databases: the stage's.
        info_.programFolder = stage(QString());
        for (const char* key : {"SharedMDBPathNew", "SharedMDBPathOff"})
            info_.folders.push_back(
                {QString::fromLatin1(key), {}, {}, stage(QStringLiteral("archivi")), false});
        // The demo's profile: the cloud on, user 1 of agency 0000.
        const QString profile = QDir(dir_.path()).filePath(QStringLiteral("Tavio.ini"));
        ASSERT_TRUE(writeAll(profile, "[Options]\nCLOUDACT=1\nIDUTENTE=1\nAGENZIA=0000\n"));
        // The profile is shared with info_, so a value written through it in a test is what the
        // next PrintCloudDemo call works with. The cases of a cloud that is off rely on this.
        info_.profile = std::make_shared<zan::Profile>(profile);
    }
    void TearDown() override {
        if (hadRemote_)
            ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = oldRemote_;
        else
            ::theConfigNumbers.remove(QStringLiteral("REMOTEPROJECT"));
        ::theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }

    // The installation pointed at the emulator as the script points it:
    // [Cloud] and [Security] of the user's Zan.ini, and azure.cfg in the
    // test's folder.
    void Install() {
        // Has to run before Manager, Demo and Admin, which all take their settings from this file.
        ASSERT_TRUE(QDir().mkpath(config_.path() + QStringLiteral("/Zan")));
        ASSERT_TRUE(writeAll(config_.path() + QStringLiteral("/Zan/Zan.ini"),
                             "[Cloud]\nTableEndpoint=" + azurite->tableUrl().toUtf8() +
                                 "\nBlobEndpoint=" + azurite->blobUrl().toUtf8() +
                                 "\n[Security]\nCloudPassPhrase=" + kPass + "\n"));
        QByteArray enciphered;
        // Three lines, each ended by a newline: the account name, then the same key twice.
        const QByteArray plain =
            QByteArray(Azurite::kAccount) + '\n' + Azurite::kKey + '\n' + Azurite::kKey + '\n';
        // The phrase is the one just written to [Security], so the manager and the tool can read
        // the file back. The case with another pass phrase must fail on this same file.
        ASSERT_TRUE(zan::crypto::Rc4Md5(kPass, plain, enciphered));
        ASSERT_TRUE(writeAll(path(QStringLiteral("azure.cfg")), enciphered));
    }

    // The program's manager as start-up makes it.
    std::unique_ptr<zan::CCloudManager> Manager(int company = 1) {
        auto m = std::make_unique<zan::CCloudManager>();
        // Settings and pass phrase come before Init, which is handed only the path of the
        // enciphered file and has to find the phrase already there.
        m->SetSettings(zan::CloudSettings::FromInstallation(QString()));
        m->SetPassPhrase(zan::CloudPassPhrase(QString()));
        m->Init(path(QStringLiteral("azure.cfg")), false);
        // This number is the company, not the user of the profile: with Manager(3) the demo prints
        // company 00003 and still speaks of user 1.
        m->SetUserID(company);
        return m;
    }

    // Collects the demo's whole output in a string, so that a test can compare it exactly and
    // notice an extra line as well as a missing one. The settings are read again on each call.
    QString Demo(zan::CCloudManager& m, bool disabled = false) {
        QString text;
        QTextStream out(&text);
        zan::PrintCloudDemo(info_, m, disabled, zan::CloudSettings::FromInstallation(QString()), out);
        return text;
    }

    // cloudadmin run in the test's folder (its azure.cfg) with the user's settings.
    Tool Admin(const QStringList& args,
               const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
        QProcess p;
        p.setWorkingDirectory(dir_.path());
        p.setProcessEnvironment(env);
        p.start(tool(QStringLiteral("cloudadmin")), args);
        Tool t;
        // A tool that cannot be started ends up here too, since waitForFinished is false for it as
        // well. After the kill, the second wait lets the process end before the QProcess is
        // destroyed. exitCode is left at -1.
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            t.err = QStringLiteral("cloudadmin did not finish");
            return t;
        }
        // After a crash QProcess gives no valid exit code, so a crash is turned into -1 instead of
        // passing for a code of the tool.
        t.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        t.out = QString::fromUtf8(p.readAllStandardOutput());
        t.err = QString::fromUtf8(p.readAllStandardError());
        return t;
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    static inline Azurite* azurite = nullptr;
    ScopedConfigHome config_;
    QTemporaryDir dir_;
    // Members are destroyed in reverse order, so info_ lets go of its Profile before the folder
    // with the profile's file is removed.
    zan::StartupInfo info_;

private:
    // oldRemote_ counts only when this is true; otherwise TearDown removes the entry.
    bool hadRemote_ = false;
    double oldRemote_ = 0;
};

QByteArray Digest(const QString& file) {
    return QCryptographicHash::hash(readAll(file), QCryptographicHash::Sha256);
}

TEST_F(CloudDemo, SharesOpensRefusesUnlocksAndOpensAgainWithTheStatusRecords) {
    ZAN_REQUIRE_AZURITE(*azurite);
    Install();
    const Tool seed = Admin({QStringLiteral("seed")});
    ASSERT_EQ(seed.exitCode, 0) << seed.err.toStdString();
    // The leading newline ties the block to the start of a line; what seed prints before and after
    // it is left open.
    EXPECT_TRUE(seed.out.contains(
        QStringLiteral("\ntables: REMOTEOFFERZan STATUSIDREMOTEOFFER USERS BRANCHES APPLICATIONS\n"
                       "key-check entity: APPLICATIONS 00177/00001\ncontainer: txp00001\n"
                       "users of 00001: 000000001 Anna Demo, 000000002 Bruno Demo, 000000003 Carla Demo\n"
                       "branch of 00001: 000000001\n")))
        << seed.out.toStdString();

    const QString demoOffers = stage(QStringLiteral("archivi/offerteDemo.mdb"));
    const QString offers = stage(QStringLiteral("archivi/offerte.mdb"));
    // Taken before the manager exists, so a change made by any step of the demo shows in the
    // second digest.
    const QByteArray before[] = {Digest(demoOffers), Digest(offers)};
    auto m = Manager();
    ASSERT_TRUE(m->IsCloudReady()) << m->LastErrorText().toStdString();
    const QString first = Demo(*m);
    EXPECT_TRUE(matchesGolden(first.toUtf8(), QStringLiteral("tests/app/clouddemo/golden/cloud_demo.txt")));
    // The run's databases are as they were: the demo works on copies.
    EXPECT_EQ(Digest(demoOffers), before[0]);
    EXPECT_EQ(Digest(offers), before[1]);

    // The store as the administrator lists it: every step's record, the
    // offer held by the third user.
    const Tool status = Admin({QStringLiteral("status")});
    ASSERT_EQ(status.exitCode, 0) << status.err.toStdString();
    QString masked = status.out;
    // Each record's key ends in the time it was written, which differs from run to run. The match
    // covers the dash and the time down to milliseconds, and the dash is put back, so the digits
    // in front are still compared.
    masked.replace(QRegularExpression(QStringLiteral("-\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}")),
                   QStringLiteral("-<time>"));
    // Read in order: user 1 shares, user 2 locks, user 3 is refused while 2 holds the lock, user 1
    // unlocks, user 3 locks. A refused lock has code 101 like a granted one and differs only in
    // its text. The keys end in 00422019, the digits of offer 42/2019. endsWith allows no sixth
    // record after these.
    EXPECT_TRUE(masked.endsWith(
        QStringLiteral("status records of 00001: 5\n"
                       "  01000200422019-<time>  100  AddProject 42/2019 ok. UserID=00001\n"
                       "  01000100422019-<time>  101  Lock of project 42/2019 succeded. USERID 2\n"
                       "  01000100422019-<time>  101  Lock of project 42/2019 failed. Locking USERID 2 "
                       "Current user: 3\n"
                       "  01000100422019-<time>  102  Unlock of project 42/2019 succeeded. UserID:1\n"
                       "  01000100422019-<time>  101  Lock of project 42/2019 succeded. USERID 3\n")))
        << masked.toStdString();
    // The long number holds 2019 and 000042, the two halves of 42/2019. The final 3 agrees with
    // the last lock among the status records.
    const Tool listed = Admin({QStringLiteral("offers")});
    ASSERT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_TRUE(listed.out.endsWith(QStringLiteral(
        "shared offers of 00001: 1\n  00000000120190000420000007  L'unità, sala 2  shared 3\n")))
        << listed.out.toStdString();

    // Run again on the same store: the offer shared anew (free again), the
    // same steps, and only this run's records.
    EXPECT_EQ(Demo(*m), first);

    for (const QString& text : {first, seed.out, seed.err, status.out, listed.out})
        EXPECT_FALSE(text.contains(QLatin1String(Azurite::kKey)));
}

TEST_F(CloudDemo, ACloudThatIsOffSaysWhyInOneLineAndLeavesTheStoreAlone) {
    ZAN_REQUIRE_AZURITE(*azurite);
    Install();
    // No other test uses company 2, so the count of 0 shared offers after the loop speaks for this
    // test alone, in whatever order the tests run.
    const Tool seed = Admin({QStringLiteral("--company"), QStringLiteral("2"), QStringLiteral("seed")});
    ASSERT_EQ(seed.exitCode, 0) << seed.err.toStdString();
    zan::Profile& p = *info_.profile;
    const QString options = QStringLiteral("Options");
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool ready, disabled;
        const char* line;
    };
    // Each row breaks one condition and leaves the others fulfilled, so the line printed has to
    // name that one. NOCLOUD is given by the disabled argument alone, and a user number of 0
    // counts as none.
    const Case cases[] = {
        {"NOCLOUD", [] {}, true, true, "Cloud sharing: off (Options NOCLOUD 1)\n"},
        {"CLOUDACT 0 (make run)", [&] { p.WriteProfileInt(options, QStringLiteral("CLOUDACT"), 0); }, true,
         false, "Cloud sharing: off (Options CLOUDACT 0)\n"},
        {"no store", [] {}, false, false, "Cloud sharing: off (the store is not ready)\n"},
        {"no remote projects in the brand", [] { ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 0; },
         true, false, "Cloud sharing: off (the brand configuration has no REMOTEPROJECT 1)\n"},
        {"no user number", [&] { p.WriteProfileInt(options, QStringLiteral("IDUTENTE"), 0); }, true, false,
         "Cloud sharing: off (no user number in Options IDUTENTE)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows change the shared profile and the global configuration, so all three values are set
        // again before prepare. Without this the CLOUDACT 0 of the second row would still hold in
        // the third.
        p.WriteProfileInt(options, QStringLiteral("CLOUDACT"), 1);
        p.WriteProfileInt(options, QStringLiteral("IDUTENTE"), 1);
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;
        c.prepare();
        std::unique_ptr<zan::CCloudManager> m =
            c.ready ? Manager(2) : std::make_unique<zan::CCloudManager>(); // never initialised: not ready
        // Makes sure the row starts from the state it claims, so that a store that failed to open
        // is not taken for the reason under test.
        ASSERT_EQ(m->IsCloudReady(), c.ready);
        EXPECT_EQ(Demo(*m, c.disabled).toStdString(), c.line);
    }
    const Tool listed = Admin({QStringLiteral("--company"), QStringLiteral("2"), QStringLiteral("offers")});
    EXPECT_TRUE(listed.out.endsWith(QStringLiteral("shared offers of 00002: 0\n")))
        << listed.out.toStdString();

    // A company without its container: the share fails with the store's
    // text, the steps stop there and no shared offer is left behind.
    p.WriteProfileInt(options, QStringLiteral("IDUTENTE"), 1);
    // Company 3 is seeded by none of these tests, yet the manager is ready: readiness does not
    // cover the company's container, and its absence shows only when the offer is shared. IDUTENTE
    // had to be set again because the last row left it at 0.
    auto m = Manager(3);
    ASSERT_TRUE(m->IsCloudReady());
    EXPECT_EQ(Demo(*m).toStdString(),
              QStringLiteral("Cloud sharing of the demo offer (company 00003)\n"
                             "  user 1 shares the demo offer 42/2019: failed (EXPORT -1): "
                             "Error [404]: The specified container does not exist.\n")
                  .toStdString());
    const Tool none = Admin({QStringLiteral("--company"), QStringLiteral("3"), QStringLiteral("offers")});
    EXPECT_TRUE(none.out.endsWith(QStringLiteral("shared offers of 00003: 0\n"))) << none.out.toStdString();
}

TEST_F(CloudDemo, TheToolRefusesBadInputAndNeverPrintsTheKey) {
    ZAN_REQUIRE_AZURITE(*azurite);
    Install();
    // The environments are copied after Install and differ from the current one by a single
    // variable, so the tool still finds the same settings. This variable has to win over
    // CloudPassPhrase in Zan.ini, or the right phrase would be used and the case would not fail.
    QProcessEnvironment wrongPass = QProcessEnvironment::systemEnvironment();
    wrongPass.insert(QStringLiteral("ZAN_CLOUD_PASSPHRASE"), QStringLiteral("not the pass phrase"));
    QProcessEnvironment withKey = QProcessEnvironment::systemEnvironment();
    withKey.insert(QStringLiteral("DEMO_KEY"), QString::fromLatin1(Azurite::kKey));
    QProcessEnvironment wrongKey = QProcessEnvironment::systemEnvironment();
    // Well-formed Base64, as storage keys are, so the request can be signed and sent and the
    // refusal comes from the store as a 403.
    wrongKey.insert(QStringLiteral("DEMO_KEY"), QStringLiteral("d3Jvbmcga2V5IG9mIHRoZSBlbXVsYXRvcg=="));
    // The command line carries the name of the variable, not the key itself.
    const QStringList account{QStringLiteral("--account"), QString::fromLatin1(Azurite::kAccount),
                              QStringLiteral("--key-env"), QStringLiteral("DEMO_KEY")};
    struct Case {
        const char* name;
        QStringList args;
        QProcessEnvironment env;
        int exitCode;
        const char* text; // in the tool's error output (or its output when it succeeds)
    };
    // Exit code 2 goes with the usage text, for a command line that is not accepted; 1 means that
    // an accepted command failed. Company numbers are printed with five digits, as in 00001, and
    // 100000 needs six. The empty key variable row passes an environment to which DEMO_KEY was not
    // added. The row with no store uses plain HTTP on the loopback address and gets as far as a
    // refused connection, so plain HTTP is turned down only for other hosts.
    const Case cases[] = {
        {"no command", {}, withKey, 2, "usage: cloudadmin"},
        {"unknown command", {QStringLiteral("drop")}, withKey, 2, "usage: cloudadmin"},
        {"company out of range",
         {QStringLiteral("--company"), QStringLiteral("100000"), QStringLiteral("status")},
         withKey,
         2,
         "usage: cloudadmin"},
        {"account without its key",
         {QStringLiteral("--account"), QStringLiteral("a"), QStringLiteral("status")},
         withKey,
         2,
         "usage: cloudadmin"},
        {"no credentials file",
         {QStringLiteral("--credentials"), path(QStringLiteral("none.cfg")), QStringLiteral("status")},
         withKey,
         1,
         "the credentials file "},
        {"another pass phrase", {QStringLiteral("status")}, wrongPass, 1, "the credentials file "},
        {"an empty key variable", account + QStringList{QStringLiteral("status")},
         QProcessEnvironment::systemEnvironment(), 1, "the environment variable DEMO_KEY holds no key"},
        {"a wrong key", account + QStringList{QStringLiteral("status")}, wrongKey, 1, "Error [403]"},
        {"no store there",
         {QStringLiteral("--table-endpoint"), QStringLiteral("http://127.0.0.1:1/devstoreaccount1"),
          QStringLiteral("status")},
         withKey,
         1,
         "Connection refused"},
        {"no plain HTTP to another host",
         {QStringLiteral("--table-endpoint"), QStringLiteral("http://example.com/devstoreaccount1"),
          QStringLiteral("status")},
         withKey,
         1,
         "Plain HTTP is refused"},
        {"the key from the environment", account + QStringList{QStringLiteral("seed")}, withKey, 0,
         "\ncontainer: txp00001\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tool t = Admin(c.args, c.env);
        EXPECT_EQ(t.exitCode, c.exitCode) << t.out.toStdString() << t.err.toStdString();
        EXPECT_TRUE((c.exitCode == 0 ? t.out : t.err).contains(QString::fromLatin1(c.text)))
            << t.out.toStdString() << t.err.toStdString();
        // Checked on both streams for every row, including the last, where the tool has the real
        // key and succeeds.
        EXPECT_FALSE(t.out.contains(QLatin1String(Azurite::kKey)) ||
                     t.err.contains(QLatin1String(Azurite::kKey)));
    }
}

} // namespace
} // namespace zantest
