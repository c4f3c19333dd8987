// Remote projects on a cloud kept in memory: the synchronisation after a
// save (what is uploaded, the remote state, the private archive), its
// conditions and modes, the open of a shared offer by another user, by a
// third one and by its owner, giving it back, and every way an open fails
// (lock, missing blob, archives that are not one bare entry, a file the
// import refuses), with the lock released and the database untouched.
#include "foundation/util/Currency.h"
#include "tests/cloud/sync/SyncFixture.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace zantest {
namespace {

using zan::CRemoteSync;
using zan::RemoteProjectChoice;
namespace remotetext = zan::remotetext;
namespace offerta = demo::offerta;

// The demo offer's key as its owner (user 12, agency 0000) shares it.
const QString kKey = QStringLiteral("0000000122019000042") + QStringLiteral("0000007");

// The cloud is an object in memory that all installations of a test share, so what one user does
// is seen by the next. Tests read its rows and blobs for the result, its calls for the exact order
// of requests, and set its fail members to provoke errors. Most start from share(), which uploads
// the owner's offer and then empties the messages and the call list.
class RemoteSync : public SyncFixture {
protected:
    void SetUp() override {
        SyncFixture::SetUp();
        if (HasFatalFailure()) return;
        owner = install(QStringLiteral("owner"), QStringLiteral("Anna"), 12, true);
        ASSERT_TRUE(owner);
    }
    // The owner saved the demo offer: it is shared.
    void share() {
        // A failing ASSERT ends only this helper, not the test that called it.
        ASSERT_EQ(owner->sync(cloud).SyncRemoteProject(2), 1) << said().join(u'\n').toStdString();
        ASSERT_EQ(cloud->rows.count(kKey), 1u);
        notes_->clear();
        // Tests compare the call list as a whole, so the requests made by the sharing itself are
        // dropped.
        cloud->calls.clear();
    }
    // The record is read at the moment of the call, so a choice made after another user's open
    // already carries the new holder.
    RemoteProjectChoice choice(bool readOnly = false) {
        return RemoteProjectChoice::FromRecord(cloud->record(kKey), readOnly);
    }
    // The transfer file inside a shared archive, as text.
    static QString transferText(const QByteArray& archive) {
        // An unreadable archive gives an empty text, which makes the startsWith and contains
        // checks of the callers fail.
        const zan::ZipReadResult r = zan::ReadZipBytes(archive);
        if (!r.ok()) return {};
        return QStringDecoder(QStringDecoder::Utf16LE)(r.entry.bytes);
    }

    // Shared ownership lets the sync objects and the fixture use the same cloud, and lets a test
    // put a new one in its place.
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
    std::unique_ptr<Installation> owner;
};

TEST_F(RemoteSync, TheSyncAfterASaveSharesTheOfferAndItsArchive) {
    CRemoteSync sync = owner->sync(cloud);
    EXPECT_TRUE(sync.ShouldSync());
    EXPECT_EQ(sync.SyncRemoteProject(2), 1);
    // EXPORT is checked in the object and in the row, since a successful sync has to bring both to
    // 1.
    EXPECT_EQ(owner->offer->EXPORT, 1);
    EXPECT_EQ(owner->value(QStringLiteral("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = 7")).toInt(), 1);

    ASSERT_EQ(cloud->rows.count(kKey), 1u) << cloud->calls.join(u'\n').toStdString();
    const zan::RemoteOfferInfo r = cloud->record(kKey);
    EXPECT_EQ(r.agenzia, QStringLiteral("0000"));
    EXPECT_EQ(r.idutente, 12);
    EXPECT_EQ(r.anno, offerta::kAnno);
    EXPECT_EQ(r.numero, offerta::kProgr);
    EXPECT_EQ(r.idofferta, offerta::kIdOfferta);
    EXPECT_EQ(r.cliente, QString::fromUtf8(offerta::kCliente.data(), qsizetype(offerta::kCliente.size())));
    EXPECT_EQ(r.riferimento, QStringLiteral("Rif. cliente: \"ordine quadro\", lotto 3"));
    EXPECT_EQ(r.dataoffer.value.date(), QDate(2019, 12, 31));
    EXPECT_EQ(r.statoLavoro, -1) << "work state of an upload after a save";
    EXPECT_EQ(r.shared, -1);
    // The two unit rows: 731.81 x 1 and 1183.566 x 2.
    EXPECT_EQ(r.nmacchine, 3);
    // 731.81 + 2367.132 = 3098.942, the quantities being part of the sum; the machine count adds
    // them in the same way, 1 + 2 = 3. The tolerance is for floating point.
    EXPECT_NEAR(r.totale, 731.81 + 2 * 1183.566, 1e-6);

    // The blob: the transfer file of the offer as the one entry, under its bare name.
    const zan::ZipReadResult zip = zan::ReadZipBytes(cloud->blobs.at(kKey));
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    // The name is built from the user, the year and the number, and has no folder part: an entry
    // inside a folder would be refused when the offer is opened.
    EXPECT_EQ(zip.entry.name, QStringLiteral("Anna2019-42-Vellit.txp"));
    // The decoder drops a leading byte order mark by default, so the text begins with the first
    // bracket.
    EXPECT_TRUE(transferText(cloud->blobs.at(kKey)).startsWith(QStringLiteral("[ID = 72]\n")));
    EXPECT_TRUE(said().isEmpty()) << said().join(u'\n').toStdString();
}

// SyncRemoteProject is taken here in its steps: PrepareUpload exports and packs, RunUpload talks
// to the cloud, ApplyUpload records the outcome. Only between them can the archive be seen on
// disk.
TEST_F(RemoteSync, TheArchiveIsWrittenInAPrivateFolderAndRemovedAfterTheUpload) {
    CRemoteSync sync = owner->sync(cloud);
    std::optional<zan::RemoteUpload> up = sync.PrepareUpload(2);
    ASSERT_TRUE(up);
    // Exported, not uploaded yet: EXPORT 0 until the cloud answers.
    EXPECT_EQ(owner->value(QStringLiteral("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = 7")).toInt(), 0);
    const QString archive = up->archive;
    const QString folder = QFileInfo(archive).absolutePath();
    EXPECT_TRUE(QFileInfo(archive).isFile());
    EXPECT_EQ(QFileInfo(archive).fileName(), QStringLiteral("Anna2019-42-Vellit.zip"));
    EXPECT_TRUE(folder.startsWith(QDir::tempPath() + QStringLiteral("/zan-remote-"))) << folder.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("Anna2019-42-Vellit.zip")})
        << "no transfer file beside its archive";
    // Nothing may appear in the EXPORT folder under the current directory either.
    EXPECT_FALSE(
        QFileInfo::exists(QDir::current().filePath(QStringLiteral("EXPORT/Anna2019-42-Vellit.zip"))));

    sync.ApplyUpload(*up, zan::RunUpload(*cloud, *up));
    // ApplyUpload deletes the archive, but the folder belongs to the upload object and lasts until
    // that is destroyed.
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_EQ(owner->offer->EXPORT, 1);
    up.reset();
    EXPECT_FALSE(QFileInfo::exists(folder)) << "the folder goes with the upload";
}

TEST_F(RemoteSync, AFailedUploadLeavesTheOfferNotExportedAndAHostNotFoundTurnsTheCloudOff) {
    struct Case {
        const char* error;
        int clears;
    };
    for (const Case& c : {Case{"Error [6]: Host not found\n", 1}, Case{"Error [500]: Server busy\n", 0}}) {
        SCOPED_TRACE(c.error);
        // A new cloud for each case, so that clears and rows start from zero.
        cloud = std::make_shared<FakeCloud>();
        cloud->failAdd = QString::fromLatin1(c.error);
        owner->offer->EXPORT = -1;
        EXPECT_EQ(owner->sync(cloud).SyncRemoteProject(2), -1);
        // Preparing the upload puts 0 in the row, so finding -1 here means that the failure was
        // written back.
        EXPECT_EQ(owner->value(QStringLiteral("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = 7")).toInt(), -1);
        // Only the missing host makes the sync clear the cloud; a busy server may answer the next
        // time, so its case expects no clear.
        EXPECT_EQ(cloud->clears, c.clears);
        EXPECT_TRUE(cloud->rows.empty());
    }
}

// Each case takes an installation that would sync and changes one condition, so a wrong result
// points at that condition.
TEST_F(RemoteSync, ASaveStartsTheSyncOnlyForAnOfferOfOneselfNotReleased) {
    struct Case {
        const char* what;
        std::function<void(Installation&)> change;
        bool starts;
    };
    const Case cases[] = {
        {"an offer of the offers database", [](Installation&) {}, true},
        {"remote projects not configured",
         [](Installation&) { ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 0; }, false},
        {"a remote user on the row",
         [](Installation& i) {
             // Only the row is changed, not the offer object, so ShouldSync has to look in the
             // database to see the remote user.
             ASSERT_TRUE(
                 i.db->ExecuteSql(QStringLiteral("UPDATE OFFERTE SET REMOTEOPER = ? WHERE IDOFFER = 7"),
                                  {QStringLiteral("Bruno")}));
         },
         false},
        {"held by another user", [](Installation& i) { i.offer->LOCKED = 15; }, false},
        {"released", [](Installation& i) { i.offer->EXPORT = 2; }, false},
        {"in the test database", [](Installation& i) { i.offer->DatabaseTest = true; }, false},
        {"never saved", [](Installation& i) { i.offer->IDOffer = -1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The description, with underscores for spaces, names the installation, so no case
        // inherits a row or an object changed by another.
        auto inst =
            install(QString::fromLatin1(c.what).replace(u' ', u'_'), QStringLiteral("Anna"), 12, true);
        ASSERT_TRUE(inst);
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;
        // The configuration is global to the process. It is set to 1 before the change and again
        // after the check, or the case that switches it off would reach into later ones.
        c.change(*inst);
        EXPECT_EQ(inst->sync(cloud).ShouldSync(), c.starts);
        ::theConfigNumbers[QStringLiteral("REMOTEPROJECT")] = 1;
    }
}

TEST_F(RemoteSync, ModeThreeOnlyAsksACloudThatIsNotReadyToListItsTablesAgain) {
    for (bool ready : {true, false}) {
        cloud->ready = ready;
        cloud->refreshes = 0;
        // The return value is not looked at: in mode 3 the point is the refresh count, together
        // with the absence of any upload.
        owner->sync(cloud).SyncRemoteProject(3);
        EXPECT_EQ(cloud->refreshes, ready ? 0 : 1);
    }
    EXPECT_TRUE(cloud->calls.isEmpty());
    EXPECT_EQ(owner->offer->EXPORT, -1);
}

// EXPORT 2 with no holder ends every uploading mode early: the result is 2, the state the offer
// already has, and the cloud gets no request.
TEST_F(RemoteSync, AReleasedOfferThatNobodyHoldsIsNotUploadedAgain) {
    owner->offer->EXPORT = 2;
    for (int mode : {2, 4, 5})
        EXPECT_EQ(owner->sync(cloud).SyncRemoteProject(mode), 2) << mode;
    EXPECT_TRUE(cloud->calls.isEmpty());
}

// Mode 4 uploads too, even an offer not shared before. It differs from a save in what it leaves
// behind: EXPORT 2 instead of 1, and work state 0 instead of -1.
TEST_F(RemoteSync, TheReleaseMarksTheOfferReleasedAndItsWorkStateZero) {
    EXPECT_EQ(owner->sync(cloud).SyncRemoteProject(4), 2);
    EXPECT_EQ(owner->value(QStringLiteral("SELECT EXPORT FROM OFFERTE WHERE IDOFFER = 7")).toInt(), 2);
    EXPECT_EQ(cloud->record(kKey).statoLavoro, 0);
}

// The offer's whole round through three databases and one cloud. Throughout, the key stays that of
// owner 12, and only the shared field moves: -1, 15, back to -1, then 16.
TEST_F(RemoteSync, AnotherUserOpensTheSharedOfferHoldsItAThirdIsRefusedAndItIsGivenBack) {
    share();
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    auto carla = install(QStringLiteral("carla"), QStringLiteral("Carla"), 16, false);
    ASSERT_TRUE(bruno && carla);

    // Bruno opens it: the cloud holds it for him, his copy carries its owner.
    const zan::RemoteOpenResult opened = bruno->sync(cloud).OpenRemoteProject(choice());
    ASSERT_TRUE(opened.imported) << said().join(u'\n').toStdString();
    EXPECT_FALSE(opened.existedLocally);
    // The local lock value is the owner's number, not that of Bruno, who is the holder in the
    // cloud.
    EXPECT_EQ(opened.lockValue, 12);
    EXPECT_EQ(cloud->shared(kKey), 15);
    EXPECT_TRUE(said().isEmpty()) << said().join(u'\n').toStdString();
    const QVariantList id{opened.newOfferId};
    EXPECT_EQ(bruno->value(QStringLiteral("SELECT LOCKED FROM OFFERTE WHERE IDOFFER = ?"), id).toInt(), 12);
    // The key is kept in the local row because giving back needs it to reach the owner's entity
    // instead of making one for Bruno.
    EXPECT_EQ(bruno->value(QStringLiteral("SELECT BLOBNAME FROM OFFERTE WHERE IDOFFER = ?"), id).toString(),
              kKey);
    EXPECT_EQ(bruno->value(QStringLiteral("SELECT PROGR FROM OFFERTE WHERE IDOFFER = ?"), id).toInt(),
              offerta::kProgr);
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE_RIGHE")), 2);

    // Carla cannot while he holds it; her database stays empty.
    EXPECT_FALSE(carla->sync(cloud).OpenRemoteProject(choice()).imported);
    EXPECT_EQ(said(), QStringList{remotetext::LockedByOther()});
    EXPECT_EQ(carla->count(QStringLiteral("OFFERTE")), 0);
    EXPECT_EQ(cloud->shared(kKey), 15);
    notes_->clear();

    // Bruno gives it back: the owner's entity and blob are replaced, the
    // lock is gone, his copy goes.
    zan::COffer& o = *bruno->offer;
    // The object is aimed at the imported row by hand, with the year as the import stored it.
    o.IDOffer = opened.newOfferId;
    o.ANNO = short(bruno->value(QStringLiteral("SELECT ANNO FROM OFFERTE WHERE IDOFFER = ?"), id).toInt());
    o.PROGR = offerta::kProgr;
    o.LOCKED = 12;
    o.EXPORT = -1;
    CRemoteSync back = bruno->sync(cloud);
    // Bruno's ordinary saves stay local while LOCKED names another user; only the explicit mode 5
    // below uploads.
    EXPECT_FALSE(back.ShouldSync()) << "a save of a held project is not synchronised";
    EXPECT_EQ(back.SyncRemoteProject(5), 1) << said().join(u'\n').toStdString();
    EXPECT_EQ(cloud->rows.size(), 1u) << "the same entity, not a new one";
    EXPECT_EQ(cloud->shared(kKey), -1);
    // Bruno did the upload, yet the entity still belongs to user 12.
    EXPECT_EQ(cloud->record(kKey).idutente, 12);
    EXPECT_EQ(cloud->record(kKey).statoLavoro, 0);
    EXPECT_TRUE(transferText(cloud->blobs.at(kKey)).contains(QStringLiteral("[USER = Bruno]\n")));
    // Called after the upload has succeeded, since it deletes the local copy, unit rows as well as
    // the offer's own row.
    EXPECT_TRUE(back.RemoveLocalUnits());
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE_RIGHE")), 0);
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);

    // Now Carla can.
    const zan::RemoteOpenResult again = carla->sync(cloud).OpenRemoteProject(choice());
    EXPECT_TRUE(again.imported) << said().join(u'\n').toStdString();
    EXPECT_EQ(cloud->shared(kKey), 16);
    EXPECT_EQ(carla->count(QStringLiteral("OFFERTE")), 1);
}

// The owner's row 7 is still in his database when the import adds a second one. The lock is
// therefore only taken for the duration of the open, and both rows end up free and marked as
// exported.
TEST_F(RemoteSync, OpeningOnesOwnSharedOfferThatIsStillHereFreesItAndGivesTheCopyTheLocalNumber) {
    share();
    CRemoteSync sync = owner->sync(cloud);
    const zan::RemoteOpenResult opened = sync.OpenRemoteProject(choice());
    ASSERT_TRUE(opened.imported) << said().join(u'\n').toStdString();
    EXPECT_TRUE(opened.existedLocally);
    EXPECT_EQ(said(), QStringList{remotetext::ExistsLocally()});
    // The order matters: the lock comes before the download, so nobody else can take the offer
    // meanwhile, and the unlock comes last.
    EXPECT_EQ(cloud->calls,
              (QStringList{QStringLiteral("lock %1 12").arg(kKey), QStringLiteral("download %1").arg(kKey),
                           QStringLiteral("unlock %1 12").arg(kKey)}));
    EXPECT_EQ(cloud->shared(kKey), -1);
    EXPECT_EQ(opened.lockValue, -1);
    EXPECT_EQ(sync.ImportedOfferId(), opened.newOfferId);

    // A column name cannot be bound as a parameter, so it is put into the text; the id is bound.
    auto row = [&](int idOffer, const char* column) {
        return owner->value(
            QStringLiteral("SELECT %1 FROM OFFERTE WHERE IDOFFER = ?").arg(QLatin1String(column)), {idOffer});
    };
    // The older row is updated as well, not just the new copy.
    EXPECT_EQ(row(offerta::kIdOfferta, "LOCKED").toInt(), -1);
    EXPECT_EQ(row(offerta::kIdOfferta, "EXPORT").toInt(), 1);
    EXPECT_EQ(row(opened.newOfferId, "ANNO").toInt(), offerta::kAnno);
    EXPECT_EQ(row(opened.newOfferId, "PROGR").toInt(), offerta::kProgr);
    EXPECT_EQ(row(opened.newOfferId, "LOCKED").toInt(), -1);
    EXPECT_EQ(row(opened.newOfferId, "EXPORT").toInt(), 1);
    EXPECT_EQ(row(opened.newOfferId, "BLOBNAME").toString(), kKey);
    // Both rows now have year 2019 and number 42; the revision, made from the new row's id, tells
    // them apart.
    EXPECT_EQ(row(opened.newOfferId, "REVISIONE").toString(), QStringLiteral("rev%1").arg(opened.newOfferId));
}

TEST_F(RemoteSync, AProjectOpenedReadOnlyIsNeitherLockedNorMarked) {
    share();
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    ASSERT_TRUE(bruno);
    const zan::RemoteOpenResult opened = bruno->sync(cloud).OpenRemoteProject(choice(true));
    ASSERT_TRUE(opened.imported);
    // The download is the only request: without a lock there is nothing to release afterwards.
    EXPECT_EQ(cloud->calls, QStringList{QStringLiteral("download %1").arg(kKey)});
    EXPECT_EQ(cloud->shared(kKey), -1);
    EXPECT_EQ(
        bruno->value(QStringLiteral("SELECT LOCKED FROM OFFERTE WHERE IDOFFER = ?"), {opened.newOfferId})
            .toInt(),
        -1);
}

// The entity is still there, so the lock succeeds and the failure comes only with the download.
// The lock must be given back then, or the offer would stay held by a user who has no copy of it.
TEST_F(RemoteSync, AMissingBlobIsNotAvailableAndTheLockTakenIsReleased) {
    share();
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    ASSERT_TRUE(bruno);
    cloud->blobs.erase(kKey);
    EXPECT_FALSE(bruno->sync(cloud).OpenRemoteProject(choice()).imported);
    EXPECT_EQ(said(), QStringList{remotetext::NotAvailable()});
    EXPECT_EQ(cloud->calls,
              (QStringList{QStringLiteral("lock %1 15").arg(kKey), QStringLiteral("download %1").arg(kKey),
                           QStringLiteral("unlock %1 15").arg(kKey)}));
    EXPECT_EQ(cloud->shared(kKey), -1);
    EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);

    // Any other failure of the download is told with the cloud's own text.
    notes_->clear();
    cloud->failDownload = QStringLiteral("Error [6]: Host not found\n");
    EXPECT_FALSE(bruno->sync(cloud).OpenRemoteProject(choice()).imported);
    EXPECT_EQ(said(), QStringList{cloud->failDownload});
    EXPECT_EQ(cloud->shared(kKey), -1);
}

TEST_F(RemoteSync, AnArchiveThatIsNotOneBareEntryIsRefusedAndNothingIsStored) {
    share();
    auto bruno = install(QStringLiteral("bruno"), QStringLiteral("Bruno"), 15, false);
    ASSERT_TRUE(bruno);
    const QByteArray good = cloud->blobs.at(kKey);
    // The genuine transfer file goes into the first two archives, so they can be refused only for
    // their shape. The last case is the reverse: a proper archive whose content the import
    // rejects.
    const QByteArray file = zan::ReadZipBytes(good).entry.bytes;
    QByteArray twoEntries, inFolder, notTransfer;
    ASSERT_TRUE(zan::ZipArchiveBytes({{QStringLiteral("a.txp"), file}, {QStringLiteral("b.txp"), file}},
                                     &twoEntries));
    ASSERT_TRUE(zan::ZipArchiveBytes({{QStringLiteral("sub/a.txp"), file}}, &inFolder));
    ASSERT_TRUE(
        zan::ZipBytes(QStringLiteral("a.txp"), QByteArrayLiteral("not a transfer file"), &notTransfer));
    struct Case {
        const char* what;
        QByteArray blob;
    };
    for (const Case& c : {Case{"two entries", twoEntries}, Case{"an entry in a folder", inFolder},
                          Case{"no archive", QByteArrayLiteral("PK but nothing else")}, Case{"empty", {}},
                          Case{"a file the import refuses", notTransfer}}) {
        SCOPED_TRACE(c.what);
        notes_->clear();
        // The bad blob replaces the good one under the same key, while the entity stays valid from
        // case to case.
        cloud->blobs[kKey] = c.blob;
        EXPECT_FALSE(bruno->sync(cloud).OpenRemoteProject(choice()).imported);
        EXPECT_EQ(said(), QStringList{remotetext::RetrievalFailed()});
        EXPECT_EQ(cloud->shared(kKey), -1) << "the lock goes back";
        // The offer table and the unit rows are both checked, so an import that stops halfway
        // would show.
        EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE")), 0);
        EXPECT_EQ(bruno->count(QStringLiteral("OFFERTE_RIGHE")), 0);
    }
}

// The names are a step to the parent folder, a subfolder, nothing at all and a drive prefix. The
// check comes before the lock, so a refusal leaves nothing to undo.
TEST_F(RemoteSync, ABlobNameThatIsNotABareFileNameIsRefusedBeforeTheCloudIsAsked) {
    share();
    for (const char* name : {"../0000000122019000042000000", "sub/x", "", "c:x"}) {
        SCOPED_TRACE(name);
        notes_->clear();
        RemoteProjectChoice c = choice();
        c.blobname = QString::fromLatin1(name);
        EXPECT_FALSE(owner->sync(cloud).OpenRemoteProject(c).imported);
        EXPECT_EQ(said(), QStringList{remotetext::RetrievalFailed()});
    }
    EXPECT_TRUE(cloud->calls.isEmpty());
}

// The import has succeeded by the time the unlock fails, so the open still counts as done. The
// local state must then agree with the cloud, where user 12 remains the holder.
TEST_F(RemoteSync, AnUnlockThatFailsIsToldAndTheCopyStaysHeldByTheUser) {
    share();
    cloud->failUnlock = true;
    const zan::RemoteOpenResult opened = owner->sync(cloud).OpenRemoteProject(choice());
    ASSERT_TRUE(opened.imported);
    EXPECT_EQ(said(), (QStringList{remotetext::ExistsLocally(), remotetext::UnlockFailed()}));
    EXPECT_EQ(opened.lockValue, 12);
    // Row 7 is the older local row; after a successful unlock it would have -1 here.
    EXPECT_EQ(owner->value(QStringLiteral("SELECT LOCKED FROM OFFERTE WHERE IDOFFER = 7")).toInt(), 12);
}

// LOCKED 15 is not the installed user 12, so the offer counts as held and mode 5 needs the stored
// key. The last value has the full 26 characters but a letter where the user number begins, so
// length alone is not enough.
TEST_F(RemoteSync, GivingBackNeedsTheKeyTheProjectCameWith) {
    owner->offer->LOCKED = 15;
    for (const char* blob : {"", "short", "../0000000122019000042000007", "AB12x001232024000045000000"}) {
        SCOPED_TRACE(blob);
        ASSERT_TRUE(owner->db->ExecuteSql(QStringLiteral("UPDATE OFFERTE SET BLOBNAME = ? WHERE IDOFFER = 7"),
                                          {QString::fromLatin1(blob)}));
        EXPECT_EQ(owner->sync(cloud).SyncRemoteProject(5), -1);
    }
    EXPECT_TRUE(cloud->calls.isEmpty());
}

// In this table a release needs LOCKED -1 and giving back needs another user's number. EXPORT 2, a
// cloud that is not ready or a missing price turns both off; for example, state 1 with lock 15
// allows giving back, state 2 with the same lock allows neither.
TEST_F(RemoteSync, TheCommandsAreEnabledByTheCloudTheStateTheLockAndThePrice) {
    zan::COffer& o = *owner->offer;
    struct Case {
        bool ready;
        int exportState, locked;
        bool price;
        bool release, giveBack;
    };
    const Case cases[] = {
        {true, -1, -1, true, true, false},  {true, 1, -1, true, true, false},
        {true, 2, -1, true, false, false},  {true, 1, 15, true, false, true},
        {true, 2, 15, true, false, false},  {false, 1, -1, true, false, false},
        {false, 1, 15, true, false, false}, {true, 1, -1, false, false, false},
        {true, 1, 15, false, false, false}, {true, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.ready << ' ' << c.exportState << ' ' << c.locked << ' ' << c.price);
        o.EXPORT = c.exportState;
        o.LOCKED = c.locked;
        o.PREZZO_LISTINO = c.price ? zan::COleCurrency(1250, 0) : zan::COleCurrency();
        // Opening depends on the cloud alone, since it does not concern the current offer.
        EXPECT_EQ(zan::CanOpenRemoteProject(c.ready), c.ready);
        EXPECT_EQ(zan::CanReleaseRemoteProject(o, c.ready), c.release);
        EXPECT_EQ(zan::CanGiveBackRemoteProject(o, c.ready), c.giveBack);
    }
}

TEST(UnzipRemoteFile, ExtractsTheOneBareEntryWholeOrNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("RemoteTXP.txp"));
    // Writes the bytes to a file and returns its path, for use directly as an argument.
    auto archive = [&](const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(writeAll(path, bytes));
        return path;
    };
    QByteArray one, two;
    ASSERT_TRUE(zan::ZipBytes(QStringLiteral("Anna2019-42-Vellit.txp"), QByteArrayLiteral("offer"), &one));
    ASSERT_TRUE(zan::ZipArchiveBytes({{QStringLiteral("a.txp"), QByteArrayLiteral("1")},
                                      {QStringLiteral("b.txp"), QByteArrayLiteral("2")}},
                                     &two));
    // The target exists beforehand, so the test can show that a refusal keeps it and a success
    // replaces it.
    ASSERT_TRUE(writeAll(target, QByteArrayLiteral("older")));
    QString why;
    EXPECT_FALSE(zan::UnzipRemoteFile(dir.filePath(QStringLiteral("missing.zip")), target, &why));
    EXPECT_FALSE(why.isEmpty());
    // The reason is optional: these calls leave the last argument out.
    EXPECT_FALSE(zan::UnzipRemoteFile(archive(QStringLiteral("two.zip"), two), target));
    EXPECT_FALSE(zan::UnzipRemoteFile(archive(QStringLiteral("none.zip"), "not an archive"), target));
    EXPECT_EQ(readAll(target), QByteArrayLiteral("older")) << "a refused archive leaves the target as it was";
    // The entry is called Anna2019-42-Vellit.txp but lands in RemoteTXP.txp: the caller's target
    // decides the name, not the archive.
    EXPECT_TRUE(zan::UnzipRemoteFile(archive(QStringLiteral("one.zip"), one), target, &why))
        << why.toStdString();
    EXPECT_EQ(readAll(target), QByteArrayLiteral("offer"));
}

} // namespace
} // namespace zantest
