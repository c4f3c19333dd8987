// The remote-project commands of the main window on a cloud kept in memory:
// their enabling, the sync after a save on the background job with its
// result applied on the window's thread, the release, the open of a shared
// offer by another user with its picture, giving it back, and the line the
// headless run prints about the cloud.
#include "app/ZanApp.h"
#include "cloud/RemoteSync.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "platform/crypto/Crypto.h"
#include "platform/profile/Profile.h"
#include "sections/framework/BaseSect.h"
#include "tests/cloud/sync/SyncFixture.h"
#include "tests/support/Azurite.h"
#include "tests/ui/DemoUnitFrame.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QToolBar>

#include <condition_variable>
#include <thread>

namespace zantest {
namespace {

using zan::CMainFrame;
namespace remotetext = zan::remotetext;

// The background job's uploads: where each ran.
class ThreadedCloud : public FakeCloud {
public:
    bool AddProject(const zan::RemoteOfferInfo& info, const QString& file) override {
        {
            std::lock_guard lock(m);
            uploadThreads.push_back(std::this_thread::get_id());
        }
        return FakeCloud::AddProject(info, file);
    }
    std::vector<std::thread::id> uploadThreads;
};

// An upload that waits on the background job until the test lets it go.
class GatedCloud : public ThreadedCloud {
public:
    bool AddProject(const zan::RemoteOfferInfo& info, const QString& file) override {
        {
            std::unique_lock lock(gateMutex);
            gate.wait_for(lock, std::chrono::seconds(20), [this] { return open; });
        }
        return ThreadedCloud::AddProject(info, file);
    }
    void letGo() {
        {
            std::lock_guard lock(gateMutex);
            open = true;
        }
        gate.notify_all();
    }
    std::mutex gateMutex;
    std::condition_variable gate;
    bool open = false;
};

// The demo unit's frame with the cloud switched on (CLOUDACT), remote
// projects configured and user 12 of agency 0000.
class RemoteCommands : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(program.start()) << said().toStdString();
        // The program's pictures, as the frame step points to them.
        zan::theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
        zan::theCartellaReport() = program.programFolder() + QStringLiteral("/rpt/");
        zan::theCartellaBmp() = program.programFolder() + QStringLiteral("/bmp/");
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;
        zan::Profile& p = program.app->profile();
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("CLOUDACT"), 1);
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("IDUTENTE"), 12);
        p.WriteProfileString(QStringLiteral("Options"), QStringLiteral("AGENZIA"), QStringLiteral("0000"));
        p.WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), usoInterno());
        doc = std::make_unique<zan::CZanDoc>();
        ASSERT_TRUE(doc->OnNewDocument(program.app->OfferSettings()));
        frame = std::make_unique<CMainFrame>(*program.app, *doc);
        ASSERT_TRUE(frame->LoadFrame());
        frame->m_remoteCloud = cloud;
        offer().TestMode = true;
        doc->m_saveSheet = [](zan::CZanDoc&, int) { return true; };
        frame->m_startWizard = [](CMainFrame&, bool) { return int(zan::StartAnnullato); };
        QString why;
        ASSERT_TRUE(zan::BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
        // Priced: the release and the giving back need a price.
        offer().GetPrice(false);
        ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
        doc->SetModifiedFlag(true);
    }
    void TearDown() override {
        if (frame) frame->FinishRemoteUploads();
        frame.reset();
        doc.reset();
        ::theConfigNumbers.remove(QStringLiteral("REMOTEPROJECT"));
        zan::theCartellaReport() = folders_[0];
        zan::theCartellaDisegni() = folders_[1];
        zan::theCartellaBmp() = folders_[2];
    }

    // The internal-use level the frame is made with.
    virtual int usoInterno() const { return 0; }
    zan::COffer& offer() const { return *doc->GetOffer(); }
    QString said() { return program.messages->texts().join(u'\n'); }
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    int stored(const char* column, int idOffer) {
        zan::CDBOfferte& db = program.app->m_dbOfferte;
        if (!db.OpenQuery(
                QStringLiteral("SELECT %1 FROM OFFERTE WHERE IDOFFER = ?").arg(QLatin1String(column)),
                {idOffer}) ||
            !db.HasRow())
            return -99;
        const int v = db.GetInt(1);
        db.CloseQuery();
        return v;
    }
    // Another user of the company on this installation opens the shared
    // offer: it is imported and opened through the offer dialog.
    void openAsAnotherUser() {
        program.app->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("IDUTENTE"), 15);
        frame->m_chooseRemoteProject = [&](CMainFrame&, zan::RemoteProjectChoice& out) {
            out = zan::RemoteProjectChoice::FromRecord(cloud->record(key));
            return true;
        };
        QStringList shown;
        zan::ScopedDialogScript script([&](QDialog&, const QString& name) {
            shown << name;
            return int(QDialog::Accepted); // the offer dialog, on the imported offer
        });
        program.messages->clear();
        ASSERT_TRUE(enabled(40000));
        // The offer dialog's save question about the unit open before: No.
        program.messages->scriptAnswer(zan::IDNO);
        frame->Commands().Execute(40000);
        EXPECT_EQ(shown, QStringList{QStringLiteral("SelOfferDlg")});
        EXPECT_EQ(program.messages->texts(), QStringList{theTextTable.Text(47830)}) << said().toStdString();
    }
    // Saves the unit; its upload runs on the background job and its result
    // is applied here once the window's events have run.
    void saveAndShare() {
        frame->OnSaveOffer();
        ASSERT_NE(offer().IDOffer, -1) << said().toStdString();
        EXPECT_TRUE(frame->RemoteUploadsPending());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->RemoteUploadsPending(); }, 20000));
        ASSERT_EQ(cloud->rows.size(), 1u) << said().toStdString();
        key = cloud->rows.begin()->first;
    }

private:
    const QString folders_[3] = {zan::theCartellaReport(), zan::theCartellaDisegni(), zan::theCartellaBmp()};

public:
    StartedProgram program;
    QStringList unscripted;
    zan::ScopedDialogScript dialogs{FailUnscriptedDialogs(unscripted)};
    std::unique_ptr<zan::CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::shared_ptr<ThreadedCloud> cloud = std::make_shared<ThreadedCloud>();
    QString key;
};

TEST_F(RemoteCommands, TheCommandsFollowTheCloudTheRemoteStateTheLockAndThePrice) {
    ASSERT_NE(frame->m_wndCloudBar, nullptr) << "the cloud bar of CLOUDACT";
    struct Case {
        bool ready;
        int exportState, locked;
        bool open, release, giveBack;
    };
    const Case cases[] = {
        {true, -1, -1, true, true, false},   {true, 1, -1, true, true, false},
        {true, 2, -1, true, false, false},   {true, 1, 12, true, false, true},
        {true, 2, 12, true, false, false},   {false, 1, -1, false, false, false},
        {false, 1, 12, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ready << ' ' << c.exportState << ' ' << c.locked);
        cloud->ready = c.ready;
        offer().EXPORT = c.exportState;
        offer().LOCKED = c.locked;
        EXPECT_EQ(enabled(40000), c.open);
        EXPECT_EQ(enabled(40001), c.release);
        EXPECT_EQ(enabled(40002), c.giveBack);
    }
}

TEST_F(RemoteCommands, ASaveSharesTheOfferOnTheBackgroundJobAndItsResultComesBackHere) {
    saveAndShare();
    ASSERT_EQ(cloud->uploadThreads.size(), 1u);
    EXPECT_NE(cloud->uploadThreads.front(), std::this_thread::get_id()) << "uploaded off the window's thread";
    EXPECT_EQ(offer().EXPORT, 1);
    EXPECT_EQ(stored("EXPORT", offer().IDOffer), 1);
    EXPECT_EQ(cloud->record(key).idutente, 12);
    EXPECT_EQ(cloud->record(key).idofferta, offer().IDOffer);

    // A failed upload: the offer is not exported.
    cloud->failAdd = QStringLiteral("Error [6]: Host not found\n");
    doc->SetModifiedFlag(true);
    frame->OnSaveOffer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->RemoteUploadsPending(); }, 20000));
    EXPECT_EQ(offer().EXPORT, -1);
    EXPECT_EQ(stored("EXPORT", offer().IDOffer), -1);
    EXPECT_FALSE(enabled(40000)) << "a host not found turns the cloud commands off";
}

TEST_F(RemoteCommands, AWindowClosedDuringAnUploadFinishesItAndTheOneWaiting) {
    auto gated = std::make_shared<GatedCloud>();
    frame->m_remoteCloud = gated;
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << said().toStdString();
    // Saved again while the first upload is on the job: the newer archive waits.
    doc->SetModifiedFlag(true);
    frame->OnSaveOffer();
    ASSERT_TRUE(frame->RemoteUploadsPending());
    EXPECT_EQ(stored("EXPORT", idOffer), 0);
    gated->letGo();
    frame.reset();
    program.app->m_fanSelectJob.Wait();
    QApplication::processEvents();
    EXPECT_EQ(gated->uploadThreads.size(), 2u) << "the save made last reaches the cloud";
    EXPECT_EQ(stored("EXPORT", idOffer), 1) << "the uploads' result is stored";
}

TEST_F(RemoteCommands, TheRemoteProjectDialogWaitsForTheUploadOnTheJob) {
    // The dialog asks the cloud manager, whose last error text an upload
    // running beside it would overwrite.
    auto gated = std::make_shared<GatedCloud>();
    frame->m_remoteCloud = gated;
    frame->OnSaveOffer();
    ASSERT_TRUE(frame->RemoteUploadsPending());
    gated->letGo();
    bool uploading = true;
    frame->m_chooseRemoteProject = [&](CMainFrame& f, zan::RemoteProjectChoice&) {
        uploading = f.RemoteUploadsPending();
        return false;
    };
    frame->OnRemoteProjectOpen();
    EXPECT_FALSE(uploading);
    EXPECT_EQ(stored("EXPORT", offer().IDOffer), 1);
}

TEST_F(RemoteCommands, TheReleaseUploadsTheOfferAsReleasedAndStartsANewOne) {
    saveAndShare();
    const int idOffer = offer().IDOffer;
    ASSERT_TRUE(enabled(40001));
    program.messages->clear();
    program.messages->scriptAnswer(zan::IDNO);
    EXPECT_TRUE(frame->Commands().Execute(40001));
    EXPECT_EQ(offer().IDOffer, idOffer) << "No: nothing happens";

    program.messages->scriptAnswer(zan::IDYES);
    EXPECT_TRUE(frame->Commands().Execute(40001));
    EXPECT_EQ(program.messages->texts().first(), remotetext::ReleaseQuestion());
    EXPECT_EQ(stored("EXPORT", idOffer), 2);
    EXPECT_EQ(cloud->record(key).statoLavoro, 0);
    EXPECT_EQ(offer().IDOffer, -1) << "a new offer, asked nothing";
    EXPECT_FALSE(doc->IsModified());

    // A release the cloud refuses says so and keeps the offer.
    ASSERT_TRUE(offer().LoadOfferta(idOffer, -1, true));
    offer().EXPORT = 1;
    cloud->failAdd = QStringLiteral("Error [500]: busy\n");
    program.messages->clear();
    program.messages->scriptAnswer(zan::IDYES);
    frame->OnRemoteProjectRelease();
    EXPECT_EQ(program.messages->texts().last(), remotetext::UploadFailed());
    EXPECT_EQ(offer().IDOffer, idOffer);
}

TEST_F(RemoteCommands, AnotherUserOpensTheSharedOfferAndGivesItBack) {
    saveAndShare();
    const int idOwner = offer().IDOffer;
    openAsAnotherUser();
    ASSERT_NE(offer().IDOffer, idOwner) << "the imported copy is open";
    const int idCopy = offer().IDOffer;
    EXPECT_EQ(offer().LOCKED, 12) << "held for its owner";
    EXPECT_EQ(cloud->shared(key), 15);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    // Priced (the price commands), it can go back.
    EXPECT_FALSE(enabled(40002));
    offer().GetPrice(false);
    EXPECT_FALSE(enabled(40001));
    EXPECT_TRUE(enabled(40002));

    // Given back: saved, uploaded under the owner's key, the copy removed.
    program.messages->clear();
    program.messages->scriptAnswer(zan::IDYES);
    frame->Commands().Execute(40002);
    EXPECT_EQ(program.messages->texts(), QStringList{remotetext::GiveBackQuestion()});
    EXPECT_EQ(cloud->rows.size(), 1u);
    EXPECT_EQ(cloud->shared(key), -1);
    EXPECT_EQ(stored("IDOFFER", idCopy), -99) << "the copy is gone";
    EXPECT_EQ(stored("IDOFFER", idOwner), idOwner);
    EXPECT_EQ(offer().IDOffer, -1);
}

// With internal use the cloud bar is docked (and an opened offer priced).
class RemoteCommandsInternal : public RemoteCommands {
public:
    int usoInterno() const override { return 10; }
};

TEST_F(RemoteCommandsInternal, TheWindowAfterARemoteOpen) {
    saveAndShare();
    openAsAnotherUser();
    EXPECT_EQ(offer().LOCKED, 12);
    ASSERT_NE(frame->m_wndCloudBar, nullptr);
    frame->resize(1280, 800);
    frame->show();
    QApplication::processEvents();
    EXPECT_TRUE(frame->m_wndCloudBar->isVisible());
    EXPECT_TRUE(enabled(40000));
    EXPECT_FALSE(enabled(40001));
    EXPECT_TRUE(enabled(40002)) << "priced on the open, held for its owner: it can go back";
    QApplication::processEvents();
    const QString folder = screenshotFolder() + QStringLiteral("/remote");
    QDir().mkpath(folder);
    const QImage shot = frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/main-window-after-remote-open.png")));
}

TEST_F(RemoteCommands, DeletingTheLastUnitRemovesTheSharedRow) {
    saveAndShare();
    program.messages->scriptAnswer(zan::IDYES);
    frame->OnDeleteMachine();
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_TRUE(cloud->rows.empty()) << cloud->calls.join(u'\n').toStdString();
}

TEST_F(RemoteCommands, TheHeadlessRunSaysWhetherTheCloudIsReady) {
    QString text;
    QTextStream out(&text);
    program.app->PrintLoaded(out);
    EXPECT_TRUE(text.contains(QStringLiteral("\ncloud: not ready\n"))) << text.toStdString();
    zan::theCloudDisabled = true;
    text.clear();
    program.app->PrintLoaded(out);
    zan::theCloudDisabled = false;
    EXPECT_TRUE(text.contains(QStringLiteral("\ncloud: off (NOCLOUD)\n")));
}

// Start-up on the emulator: the credentials file of the current folder,
// the pass phrase of the installation and its endpoints in Zan.ini.
TEST(RemoteCloudStartup, TheProgramStartsReadyOnTheStoreAndSaysSo) {
    Azurite azurite;
    ZAN_REQUIRE_AZURITE(azurite);
    ASSERT_TRUE(
        zan::cloudstore::TableClient(azurite.endpoint()).CreateTable(QStringLiteral("REMOTEOFFERZan")).ok());
    QTemporaryDir work;
    const QByteArray pass = "the pass phrase of the installation";
    QByteArray enciphered;
    ASSERT_TRUE(zan::crypto::Rc4Md5(
        pass, QByteArray(Azurite::kAccount) + '\n' + Azurite::kKey + '\n' + Azurite::kKey + '\n',
        enciphered));
    ASSERT_TRUE(writeAll(QDir(work.path()).filePath(QStringLiteral("azure.cfg")), enciphered));
    ScopedEnvVar phrase("ZAN_CLOUD_PASSPHRASE", pass);
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    StartedProgram program;
    {
        QFile ini(QDir(program.programFolder()).filePath(QStringLiteral("Zan.ini")));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("\n[Cloud]\nTableEndpoint=" + azurite.tableUrl().toUtf8() +
                  "\nBlobEndpoint=" + azurite.blobUrl().toUtf8() + "\n");
    }
    const bool started = program.start();
    QDir::setCurrent(before);
    ASSERT_TRUE(started) << program.messages->texts().join(u'\n').toStdString();
    QString text;
    QTextStream out(&text);
    program.app->PrintLoaded(out);
    // The one manager of the program stays for the next tests: not ready.
    const bool ready = zan::theCloudManager.IsCloudReady();
    zan::theCloudManager.ClearCloudReady(0);
    EXPECT_TRUE(ready) << zan::theCloudManager.LastErrorText().toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\ncloud: ready, user 00001\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromLatin1(Azurite::kKey)));
}

} // namespace
} // namespace zantest
