// The remote-project commands: open a shared offer of the cloud store
// (40000), release one's own (40001), give another user's back (40002); and
// the synchronisation of the current offer after a save or a unit deletion.
// The rules are the model's (cloud/RemoteSync.h): here the user is asked,
// the offer opened, and the upload handed to the background job, whose
// result comes back to this thread.
#include "app/ZanApp.h"
#include "cloud/RemoteSync.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"
#include "ui/views/RemoteProjectChoice.h"
#include "ui/views/WaitCursor.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>

#include <deque>

namespace zan {

// The uploads of this frame: prepared ones waiting for the background job,
// and whether one is on it.
struct CMainFrame::RemoteUploads {
    std::deque<RemoteUpload> pending;
    bool running = false;   // on the job, its result not applied yet
    bool finishing = false; // FinishRemoteUploads runs the rest itself
    bool lastReady = false; // the cloud-ready flag as last asked
};

namespace {

// What the background job runs: an upload with its own copies, and the
// cloud. Its result goes to `done`, on the worker thread.
class UploadJob : public IRemoteProjectSync {
public:
    using Done = std::function<void(const RemoteUpload&, const RemoteUploadResult&)>;
    UploadJob(RemoteUpload upload, std::shared_ptr<IRemoteCloud> cloud, Done done)
        : m_upload(std::move(upload)), m_cloud(std::move(cloud)), m_done(std::move(done)) {}
    int SyncRemoteProject(int) override {
        m_done(m_upload, RunUpload(*m_cloud, m_upload));
        return 0;
    }

private:
    RemoteUpload m_upload;
    std::shared_ptr<IRemoteCloud> m_cloud;
    Done m_done;
};

CRemoteSync remoteSyncOf(CMainFrame& f) {
    return CRemoteSync(*f.Offer(), f.App().m_dbOfferte, f.RemoteCloud(),
                       RemoteSyncUser::FromProfile(f.profile()));
}

} // namespace

void CMainFrame::RegisterRemoteCommands() {
    CCommandTable& c = Commands();
    c.SetHandler(40000, [this] { OnRemoteProjectOpen(); });
    c.SetUpdateHandler(40000, [this](CCommandTable::State& s) {
        s.enabled = s.enabled && CanOpenRemoteProject(CloudReady());
    });
    c.SetHandler(40001, [this] { OnRemoteProjectRelease(); });
    c.SetUpdateHandler(40001, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && CanReleaseRemoteProject(*o, CloudReady());
    });
    c.SetHandler(40002, [this] { OnRemoteProjectRecalc(); });
    c.SetUpdateHandler(40002, [this](CCommandTable::State& s) {
        const COffer* o = Offer();
        s.enabled = s.enabled && o && CanGiveBackRemoteProject(*o, CloudReady());
    });
}

CMainFrame::RemoteUploads& CMainFrame::Uploads() const {
    if (!m_remoteUploads) m_remoteUploads = std::make_shared<RemoteUploads>();
    return *m_remoteUploads;
}

std::shared_ptr<IRemoteCloud> CMainFrame::RemoteCloud() {
    if (!m_remoteCloud) m_remoteCloud = RemoteCloudOf(theCloudManager);
    return m_remoteCloud;
}

bool CMainFrame::CloudReady() {
    RemoteUploads& u = Uploads();
    // While an upload runs the cloud is busy with it: its last answer stands.
    if (!u.running) u.lastReady = RemoteCloud()->IsCloudReady();
    return u.lastReady;
}

bool CMainFrame::RemoteUploadsPending() const {
    const RemoteUploads& u = Uploads();
    return u.running || !u.pending.empty();
}

void CMainFrame::StartRemoteSync() {
    if (!Offer()) return;
    EnsureOfferDatabases();
    CRemoteSync sync = remoteSyncOf(*this);
    if (!sync.ShouldSync()) return;
    std::optional<RemoteUpload> upload;
    {
        WaitCursor wait;
        upload = sync.PrepareUpload(2);
    }
    if (!upload) return;
    // A newer archive of the same offer takes the place of one still waiting.
    std::deque<RemoteUpload>& pending = Uploads().pending;
    std::erase_if(pending, [&](const RemoteUpload& p) { return p.idOffer == upload->idOffer; });
    pending.push_back(std::move(*upload));
    StartNextRemoteUpload();
}

void CMainFrame::StartNextRemoteUpload() {
    RemoteUploads& u = Uploads();
    if (u.running || u.finishing || u.pending.empty()) return;
    CMyThreadJob& job = App().m_fanSelectJob;
    // The thread of the previous upload has handed its result over and ends.
    job.Wait();
    QPointer<CMainFrame> frame(this);
    UploadJob::Done done = [frame](const RemoteUpload& upload, const RemoteUploadResult& result) {
        // To this frame's thread; a frame gone by then gets nothing (the
        // archive goes with the last copy of the upload).
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [frame, upload, result] {
                if (frame) frame->OnRemoteUploadDone(upload, result);
            },
            Qt::QueuedConnection);
    };
    if (job.StartRemoteSync(std::make_shared<UploadJob>(u.pending.front(), RemoteCloud(), done))) {
        u.pending.pop_front();
        u.running = true;
        return;
    }
    // No worker thread: the upload runs here.
    FinishRemoteUploads();
}

void CMainFrame::OnRemoteUploadDone(const RemoteUpload& upload, const RemoteUploadResult& result) {
    RemoteUploads& u = Uploads();
    u.running = false;
    if (Offer()) {
        EnsureOfferDatabases();
        remoteSyncOf(*this).ApplyUpload(upload, result);
    }
    StartNextRemoteUpload();
    Commands().UpdateAll();
}

void CMainFrame::FinishRemoteUploads() {
    RemoteUploads& u = Uploads();
    u.finishing = true;
    if (u.running) {
        // The job posts its result as its last act: once it has ended, the
        // result is delivered here and now.
        App().m_fanSelectJob.Wait();
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
        u.running = false;
    }
    if (Offer()) {
        EnsureOfferDatabases();
        while (!u.pending.empty()) {
            const RemoteUpload upload = std::move(u.pending.front());
            u.pending.pop_front();
            remoteSyncOf(*this).ApplyUpload(upload, RunUpload(*RemoteCloud(), upload));
        }
    }
    u.finishing = false;
}

void CMainFrame::SyncRemoteProject(int mode) {
    if (!Offer()) return;
    EnsureOfferDatabases();
    FinishRemoteUploads();
    {
        WaitCursor wait;
        remoteSyncOf(*this).SyncRemoteProject(mode);
    }
    Commands().UpdateAll();
}

void CMainFrame::OnRemoteProjectOpen() {
    if (!RemoteProjectsOn() || !Offer()) return;
    EnsureOfferDatabases();
    // The dialog and the open ask the cloud manager, whose last error text an
    // upload beside them would overwrite; and a result still to come would
    // store its state over the open's.
    FinishRemoteUploads();
    RemoteProjectChoice choice;
    const bool chosen =
        m_chooseRemoteProject ? m_chooseRemoteProject(*this, choice) : ChooseRemoteProject(this, choice);
    if (!chosen) return;
    RemoteOpenResult opened;
    {
        WaitCursor wait;
        opened = remoteSyncOf(*this).OpenRemoteProject(choice);
    }
    // The imported offer, preselected in the offer dialog.
    if (opened.imported) messageBus().send(msg::OpenOfferById, WParam(opened.newOfferId), 0);
    Commands().UpdateAll();
}

void CMainFrame::OnRemoteProjectRelease() {
    COffer* o = Offer();
    if (!RemoteProjectsOn() || !o) return;
    EnsureOfferDatabases();
    if (MessageBox(remotetext::ReleaseQuestion(), {}, MsgButtons::YesNo, MsgIcon::Warning) != IDYES) return;
    // The stored offer is what goes: changes not saved yet are asked about.
    if (m_pDoc->IsModified() && !m_pDoc->SaveModifiedOffer()) return;
    SyncRemoteProject(4);
    if (o->EXPORT != 2) {
        MessageBox(remotetext::UploadFailed(), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    m_pDoc->SetModifiedFlag(false);
    m_bSilentNewOffer = true;
    OnNewOffer();
    m_bSilentNewOffer = false;
}

void CMainFrame::OnRemoteProjectRecalc() {
    COffer* o = Offer();
    if (!RemoteProjectsOn() || !o) return;
    EnsureOfferDatabases();
    if (MessageBox(remotetext::GiveBackQuestion(), {}, MsgButtons::YesNo, MsgIcon::Warning) != IDYES) return;
    bool saved = false;
    {
        WaitCursor wait;
        m_pDoc->UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
        BeginStatusProgress(m_nViews + 1);
        // Saved in place: neither as a new offer nor as a new unit.
        const bool nuovaOfferta = o->NuovaOfferta, nuovaRiga = o->NuovaRiga;
        o->NuovaOfferta = o->NuovaRiga = false;
        saved = o->SaveOfferta();
        o->NuovaOfferta = nuovaOfferta;
        o->NuovaRiga = nuovaRiga;
        EndStatusProgress();
    }
    // What is not saved does not go back, and what did not go back stays.
    if (!saved) {
        MessageBox(theTextTable.Text(220402), {}, MsgButtons::Ok, MsgIcon::Error);
        m_pDoc->SetModifiedFlag(true);
        return;
    }
    SyncRemoteProject(5);
    if (o->EXPORT != 1) {
        MessageBox(remotetext::UploadFailed(), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    bool removed = false;
    {
        WaitCursor wait;
        removed = remoteSyncOf(*this).RemoveLocalUnits();
    }
    if (!removed) {
        MessageBox(theTextTable.Text(220403), {}, MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    m_pDoc->SetModifiedFlag(false);
    m_bSilentNewOffer = true;
    OnNewOffer();
    m_bSilentNewOffer = false;
}

std::optional<RemoteOfferInfo> CMainFrame::RemoteOfferRecord() {
    const COffer* o = Offer();
    if (!RemoteProjectsOn() || !o || o->IDOffer <= 0 || o->DatabaseTest || o->ModoTemplate)
        return std::nullopt;
    EnsureOfferDatabases();
    return remoteSyncOf(*this).OfferRecord();
}

void CMainFrame::DeleteRemoteOffer(const RemoteOfferInfo& record) {
    if (!Offer()) return;
    // An upload still to come would bring the row back.
    FinishRemoteUploads();
    WaitCursor wait;
    remoteSyncOf(*this).DeleteRemoteOffer(record);
}

} // namespace zan
