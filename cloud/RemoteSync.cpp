/*
 * Sends a local offer to the cloud as an archive and brings a shared one in as a local copy,
 * recording the state in the LOCKED, EXPORT and BLOBNAME columns of OFFERTE. An upload has three
 * steps: PrepareUpload writes archive and record, RunUpload transfers them without touching offer
 * or database, and ApplyUpload stores the outcome; SyncRemoteProject runs them in a row.
 * OpenRemoteProject locks the project, downloads, extracts and imports it, then records the lock
 * in one transaction. CRemoteSync reaches the cloud through IRemoteCloud, which ManagerCloud
 * passes on to the manager.
 */
#include "cloud/RemoteSync.h"

#include "cloud/CloudManager.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/db/DBCmd.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferExport.h"
#include "platform/cloudstore/CloudStore.h"
#include "platform/fileio/AtomicFile.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "platform/zip/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace zan {

namespace {

const QString kOptions = QStringLiteral("Options");

// The cloud manager behind the interface.
class ManagerCloud : public IRemoteCloud {
public:
    // Keeps a reference only: the manager must outlive every pointer RemoteCloudOf hands out.
    explicit ManagerCloud(CCloudManager& manager) : m_manager(manager) {}
    bool IsCloudReady() override { return m_manager.IsCloudReady(); }
    void ClearCloudReady() override { m_manager.ClearCloudReady(0); }
    int RefreshCloudReady() override { return m_manager.RefreshCloudReady(); }
    bool LockProject(const QString& rowKey, int lockUser) override {
        return m_manager.LockProject(rowKey, lockUser);
    }
    bool UnlockProject(const QString& rowKey, int unlockUser) override {
        return m_manager.UnlockProject(rowKey, unlockUser);
    }
    bool DownloadUserFile(const QString& target, const QString& blobName) override {
        return m_manager.DownloadUserFile(target, blobName);
    }
    bool AddProject(const RemoteOfferInfo& info, const QString& localFile) override {
        return m_manager.AddProject(info, localFile);
    }
    bool DeleteRemoteOffer(const RemoteOfferInfo& info) override { return m_manager.DeleteRemoteOffer(info); }
    QString LastErrorText() override { return m_manager.LastErrorText(); }

private:
    CCloudManager& m_manager;
};

// A private folder of unique name for one operation's files.
std::shared_ptr<QTemporaryDir> privateFolder() {
    // Qt fills in the X characters and deletes the folder with its files when the last shared
    // pointer goes, so whoever uses a path inside must hold the pointer too.
    auto folder = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zan-remote-XXXXXX"));
    if (!folder->isValid()) return nullptr;
    return folder;
}

// The first row of a one-shot query with bound values; false when the
// statement fails or finds nothing.
bool firstRow(CDBCmdBase& db, db::Statement& st, const QString& sql, const QVariantList& values) {
    // The statement belongs to the caller, who reads the row's columns from it afterwards, counted
    // from 1. False does not tell a failed query from an empty one.
    if (!db.IsOpen()) return false;
    st = db.Session().prepare(sql);
    return st.isValid() && st.bindAll(values) && st.next();
}

// A stored key of 26 characters whose parts read back as an offer key.
bool isOfferKey(const QString& key) {
    // "0000" followed by 22 digits passes; a letter at position 4 or later, or a length of 25 or
    // 27, does not. The first four characters need not be digits.
    if (key.size() != 26 || !IsBareZipEntryName(key)) return false;
    for (int i = 4; i < 26; ++i)
        if (!key.at(i).isDigit()) return false;
    return true;
}

} // namespace

// ---- choice, cloud, settings ----------------------------------------------------------

RemoteProjectChoice RemoteProjectChoice::FromRecord(const RemoteOfferInfo& info, bool readOnly) {
    // Agency, user, year, number and id must be taken over together, since RowKey is built from
    // all five and a missing one would name another offer.
    RemoteProjectChoice c;
    c.idutente = info.idutente;
    c.agenzia = info.agenzia;
    c.anno = info.anno;
    c.numero = info.numero;
    c.idofferta = info.idofferta;
    c.blobname = info.blobname;
    c.shared = info.shared;
    c.riferimento = info.riferimento;
    c.readOnly = readOnly;
    return c;
}

// Built from the fields at each call, so changing one of them changes the key that gets locked.
QString RemoteProjectChoice::RowKey() const {
    return OfferKey(agenzia, idutente, anno, numero, idofferta);
}

std::shared_ptr<IRemoteCloud> RemoteCloudOf(CCloudManager& manager) {
    return std::make_shared<ManagerCloud>(manager);
}

bool RemoteProjectsOn() {
    // Only the number 1 turns remote projects on.
    return GetConfigNumber(QStringLiteral("REMOTEPROJECT")) == 1;
}

bool CanOpenRemoteProject(bool cloudReady) {
    return cloudReady;
}

// EXPORT 2 is what ApplyUpload stores after a mode 4 upload, so an offer already sent that way is
// excluded. LOCKED -1 means held by nobody.
bool CanReleaseRemoteProject(const COffer& offer, bool cloudReady) {
    return cloudReady && offer.EXPORT != 2 && offer.LOCKED == -1 && offer.HasPrezzo();
}

// Never true together with the release above: this one wants a user number in LOCKED, as
// OpenRemoteProject stores it for another user's offer. A LOCKED of 0 allows neither.
bool CanGiveBackRemoteProject(const COffer& offer, bool cloudReady) {
    return cloudReady && offer.EXPORT != 2 && offer.LOCKED > 0 && offer.HasPrezzo();
}

RemoteSyncUser RemoteSyncUser::FromProfile(const Profile& profile) {
    RemoteSyncUser u;
    // One entry, two defaults: without IDUTENTE, locks are taken as user 0 while records carry -1.
    u.userId = profile.GetProfileInt(kOptions, QStringLiteral("IDUTENTE"), 0);
    u.recordUser = profile.GetProfileInt(kOptions, QStringLiteral("IDUTENTE"), -1);
    u.agency = profile.GetProfileString(kOptions, QStringLiteral("AGENZIA"), QStringLiteral("0000"));
    return u;
}

namespace remotetext {
QString LockedByOther() {
    return QStringLiteral("Sorry, this project was locked by another user.\nOperation aborted");
}
QString NotAvailable() {
    return QStringLiteral("Offerta non disponibile in questo momento");
}
QString RetrievalFailed() {
    return QStringLiteral("Errore in recupero file da cloud");
}
QString ExistsLocally() {
    return theTextTable.TextOr(190170, QStringLiteral("L'offerta esiste già in locale: la copia ricevuta "
                                                      "prende il suo anno e il suo numero."));
}
QString ReleaseQuestion() {
    return theTextTable.TextOr(190200,
                               QStringLiteral("Rilasciare il progetto? L'offerta viene inviata al cloud "
                                              "e chiusa."));
}
QString UploadFailed() {
    return theTextTable.TextOr(190210, QStringLiteral("Invio del progetto al cloud non riuscito."));
}
QString GiveBackQuestion() {
    return theTextTable.TextOr(190220,
                               QStringLiteral("Restituire il progetto? L'offerta viene salvata, inviata "
                                              "al cloud e le sue unità tolte da questo computer."));
}
QString UnlockFailed() {
    return theTextTable.TextOr(190230, QStringLiteral("Sblocco del progetto nel cloud non riuscito."));
}
} // namespace remotetext

bool UnzipRemoteFile(const QString& archive, const QString& target, QString* why) {
    // The target is written only after the archive has been read without error, so a broken
    // archive leaves no file behind. The pointer for the reason may be null.
    const ZipReadResult r = ReadZipFile(archive, cloudstore::kMaxBlobBytes);
    if (!r.ok()) {
        if (why) *why = r.message;
        return false;
    }
    return WriteFileAtomically(target, r.entry.bytes, why);
}

// Works from the prepared upload and the cloud alone, which keeps the slow transfer apart from the
// steps that need the offer and its database.
RemoteUploadResult RunUpload(IRemoteCloud& cloud, const RemoteUpload& upload) {
    RemoteUploadResult r;
    r.ok = cloud.AddProject(upload.record, upload.archive);
    // Taken at once, before another call to the cloud can change the text; ApplyUpload decides on
    // it.
    if (!r.ok) r.error = cloud.LastErrorText();
    return r;
}

// ---- CRemoteSync ------------------------------------------------------------------------

CRemoteSync::CRemoteSync(COffer& offer, CDBCmdBase& offers, std::shared_ptr<IRemoteCloud> cloud,
                         RemoteSyncUser user)
    : m_offer(offer), m_db(offers), m_cloud(std::move(cloud)), m_user(std::move(user)) {}

CRemoteSync::~CRemoteSync() = default;

bool CRemoteSync::ShouldSync() {
    // These tests need no query, so the database is asked only for a stored, ordinary offer.
    if (!RemoteProjectsOn() || m_offer.DatabaseTest || m_offer.ModoTemplate || m_offer.IDOffer <= 0)
        return false;
    db::Statement st;
    if (!firstRow(m_db, st, QStringLiteral("SELECT REMOTEOPER FROM OFFERTE WHERE IDOFFER = ?"),
                  {m_offer.IDOffer}))
        return false;
    const QString remoteOper = st.toText(1).trimmed();
    // REMOTEOPER comes from the database, lock and export state from the offer in memory. Any text
    // in REMOTEOPER but blanks rules the upload out.
    return remoteOper.isEmpty() && m_offer.LOCKED < 0 && m_offer.EXPORT != 2;
}

// Empty both when no revision is stored and when the query fails.
QString CRemoteSync::StoredRevision(int idOffer) {
    db::Statement st;
    if (!firstRow(m_db, st, QStringLiteral("SELECT REVISIONE FROM OFFERTE WHERE IDOFFER = ?"), {idOffer}))
        return {};
    return st.toText(1);
}

bool CRemoteSync::StoreExport(int idOffer, int value) {
    if (!m_db.IsOpen()) return false;
    const bool ok =
        m_db.ExecuteSql(QStringLiteral("UPDATE OFFERTE SET EXPORT = ? WHERE IDOFFER = ?"), {value, idOffer});
    // By the time an upload ends the offer in memory may be another one; then only the database
    // row changes.
    if (m_offer.IDOffer == idOffer) m_offer.EXPORT = value;
    return ok;
}

// Modes 2, 4 and 5 prepare an upload, mode 3 only looks again whether the cloud is ready, and
// other modes do nothing. No value means there is nothing to send.
std::optional<RemoteUpload> CRemoteSync::PrepareUpload(int mode) {
    if (mode == 3) {
        if (!m_cloud->IsCloudReady()) m_cloud->RefreshCloudReady();
        return std::nullopt;
    }
    COffer& o = m_offer;
    if (mode != 2 && mode != 4 && mode != 5) return std::nullopt;
    if (o.IDOffer <= 0) return std::nullopt;
    // Already handed over by a mode 4 upload and held by nobody. With a user number in LOCKED the
    // same EXPORT value does not stop it.
    if (o.EXPORT == 2 && o.LOCKED == -1) return std::nullopt;

    // The archive, written whole in a folder of this upload alone: a later
    // save or export cannot overwrite it while it travels.
    std::shared_ptr<QTemporaryDir> folder = privateFolder();
    if (!folder) return std::nullopt;
    // Only the file's name is taken from the usual export path; the folder is the private one.
    const QString file = folder->filePath(QFileInfo(o.GetFileEsportazione()).fileName());
    const QString archive = PercorsoArchivioEsportazione(file);
    o.EsportaOfferta(file, {}, false);
    // Holds until ApplyUpload puts 1, 2 or -1 in its place.
    StoreExport(o.IDOffer, 0);
    // The file on disk is the test of the export: without an archive there is nothing to send.
    if (!QFileInfo::exists(archive)) return std::nullopt;

    RemoteUpload up;
    up.mode = mode;
    up.idOffer = o.IDOffer;
    up.archive = archive;
    // The upload carries the folder along, otherwise the archive would be deleted when this method
    // returns.
    up.folder = folder;
    RemoteOfferInfo& r = up.record;
    r.anno = o.ANNO;
    r.numero = o.PROGR;
    r.idutente = m_user.recordUser;
    r.agenzia = m_user.agency;
    r.idofferta = o.IDOffer;
    if (mode == 5) {
        // A project received from its owner goes back under the key it came
        // with: entity and blob of the owner's copy are replaced.
        db::Statement st;
        const QString blob =
            firstRow(m_db, st, QStringLiteral("SELECT BLOBNAME FROM OFFERTE WHERE IDOFFER = ?"), {o.IDOffer})
                ? st.toText(1).trimmed()
                : QString();
        // Without a readable key there is no owner's entry to replace, so the upload is called off
        // with the same -1 that a failed transfer leaves.
        if (!isOfferKey(blob)) {
            StoreExport(o.IDOffer, -1);
            return std::nullopt;
        }
        // Must come after the local offer's own key fields are set above, as the owner's parts
        // take their place.
        SplitOfferKey(blob, r);
    }
    r.cliente = o.CLIENTE;
    r.riferimento = o.RiferimentoCliente;
    r.revisione = StoredRevision(o.IDOffer);
    r.dataoffer.value = o.DataOfferta;
    r.dataoffer.valid = o.DataOfferta.isValid();
    r.statoLavoro = mode == 2 ? -1 : 0;
    db::Statement sum;
    // Two units at 1000 and one at 500 give a total of 2500 and 3 units. If the query fails, the
    // record keeps its starting values.
    if (firstRow(m_db, sum,
                 QStringLiteral("SELECT SUM(PREZZOPREC * NMACCHINE), SUM(NMACCHINE) FROM OFFERTE_RIGHE "
                                "WHERE IDOFFER = ?"),
                 {o.IDOffer})) {
        r.totale = sum.toDouble(1);
        r.nmacchine = sum.toInt(2);
    }
    return up;
}

void CRemoteSync::ApplyUpload(const RemoteUpload& upload, const RemoteUploadResult& result) {
    if (result.ok) {
        // 2 after mode 4 closes the offer to ShouldSync and to both the release and the give-back;
        // modes 2 and 5 leave 1.
        StoreExport(upload.idOffer, upload.mode == 4 ? 2 : 1);
    } else {
        // Only an unknown host switches the cloud off; after another error the next upload may try
        // again.
        if (result.error.contains(QLatin1String(kHostNotFound))) m_cloud->ClearCloudReady();
        StoreExport(upload.idOffer, -1);
    }
    // Done on success and failure alike, so this must not run before the transfer has ended.
    QFile::remove(upload.archive);
}

int CRemoteSync::SyncRemoteProject(int mode) {
    if (std::optional<RemoteUpload> up = PrepareUpload(mode)) ApplyUpload(*up, RunUpload(*m_cloud, *up));
    // After an upload this is 1 or 2 for sent and -1 for failed. When nothing was prepared it is
    // the value the offer holds at that moment, so 1 or 2 alone does not prove a new transfer.
    return m_offer.EXPORT;
}

bool CRemoteSync::Unlock(const QString& rowKey) {
    // The same user number the lock was taken with. The failure is told here, so callers only act
    // on the answer.
    if (m_cloud->UnlockProject(rowKey, m_user.userId)) return true;
    MessageBox(remotetext::UnlockFailed(), {}, MsgButtons::Ok, MsgIcon::Error);
    return false;
}

// The result stays at its defaults until the import has succeeded, so every earlier return reports
// nothing imported. Once the lock is taken, each way out must either call release or record the
// lock in the database.
RemoteOpenResult CRemoteSync::OpenRemoteProject(const RemoteProjectChoice& choice) {
    RemoteOpenResult result;
    if (!RemoteProjectsOn()) return result;
    auto fail = [](const QString& text) { MessageBox(text, {}, MsgButtons::Ok, MsgIcon::Error); };
    // The blob name comes from the store: only a bare file name is asked for.
    if (!IsBareZipEntryName(choice.blobname)) {
        fail(remotetext::RetrievalFailed());
        return result;
    }
    const QString key = choice.RowKey();
    bool locked = false;
    // Does nothing for a read-only opening, which takes no lock. The flag falls even when
    // unlocking fails, so the attempt and its message come once only.
    auto release = [&] {
        if (locked) Unlock(key);
        locked = false;
    };
    if (!choice.readOnly) {
        if (!m_cloud->LockProject(key, m_user.userId)) {
            MessageBox(remotetext::LockedByOther(), {}, MsgButtons::Ok, MsgIcon::Warning);
            return result;
        }
        locked = true;
    }

    // One's own shared offer may still be here.
    const bool own = choice.idutente == m_user.userId && choice.agenzia == m_user.agency;
    int localId = -1, localAnno = 0, localProgr = 0;
    // An id belongs to the database that gave it: another user's offer 12 says nothing about the
    // local offer 12, so only one's own is looked up.
    if (own && choice.idofferta != -1) {
        db::Statement st;
        if (firstRow(m_db, st, QStringLiteral("SELECT IDOFFER, ANNO, PROGR FROM OFFERTE WHERE IDOFFER = ?"),
                     {choice.idofferta})) {
            localId = st.toInt(1);
            // Year and number are kept from before the import, since the copy takes them over
            // below.
            localAnno = st.toInt(2);
            localProgr = st.toInt(3);
        }
    }
    const bool exists = localId != -1;
    if (exists) MessageBox(remotetext::ExistsLocally(), {}, MsgButtons::Ok, MsgIcon::Information);

    const std::shared_ptr<QTemporaryDir> folder = privateFolder();
    if (!folder) {
        fail(remotetext::RetrievalFailed());
        release();
        return result;
    }
    const QString archive = folder->filePath(QStringLiteral("RemoteTXP.zip"));
    const QString file = folder->filePath(QStringLiteral("RemoteTXP.txp"));
    if (!m_cloud->DownloadUserFile(archive, choice.blobname)) {
        // Read before release, which calls the cloud again and could change the error text.
        const QString error = m_cloud->LastErrorText();
        fail(error.contains(QLatin1String(kBlobMissing)) ? remotetext::NotAvailable() : error);
        release();
        return result;
    }
    QString why;
    if (!UnzipRemoteFile(archive, file, &why)) {
        qWarning("The shared offer %s cannot be extracted: %s", qPrintable(choice.blobname), qPrintable(why));
        fail(remotetext::RetrievalFailed());
        release();
        return result;
    }

    // The import tells nothing itself while it is silent: a refused file is
    // told here.
    int idFile = -1, idNew = -1;
    // The offer object is shared with the caller, so the former setting is put back before any
    // return.
    const bool silent = m_offer.ImportSilenzioso;
    m_offer.ImportSilenzioso = true;
    const int imported = m_offer.ImportOfferta(file, idFile, idNew, 1, 1, &m_db);
    m_offer.ImportSilenzioso = silent;
    // Success needs both the code 0 and a new id, as the updates below address the copy by that
    // id.
    if (imported != 0 || idNew < 0) {
        fail(remotetext::RetrievalFailed());
        release();
        return result;
    }
    // From here on the copy exists, so it is reported even if recording its lock fails.
    result.imported = true;
    result.newOfferId = idNew;
    result.existedLocally = exists;

    // The lock values: a copy of one's own offer is held by nobody once the
    // cloud lock is let go again (the owner edits it here); another user's
    // offer stays held by this user in the cloud and carries its owner.
    int lock = -1;
    // All updates count or none, so that the original and its copy cannot end with different
    // locks. If the transaction does not start, the last branch lets the cloud lock go.
    bool ok = m_db.BeginTransaction();
    if (ok && exists) {
        // New offer 57 becomes "rev57", which tells the copy from the original with the same year
        // and number.
        const QString revision = QStringLiteral("rev%1").arg(idNew);
        if (!choice.readOnly) {
            // Unlocking comes before the updates because its outcome is the value to store: -1 in
            // both rows when it worked, else this user's number, as the cloud still holds the
            // lock.
            lock = m_user.userId;
            if (Unlock(key)) lock = -1;
            locked = false;
            ok =
                m_db.ExecuteSql(QStringLiteral("UPDATE OFFERTE SET LOCKED = ?, EXPORT = 1 WHERE IDOFFER = ?"),
                                {lock, localId}) &&
                m_db.ExecuteSql(
                    QStringLiteral("UPDATE OFFERTE SET ANNO = ?, PROGR = ?, LOCKED = ?, EXPORT = 1, "
                                   "BLOBNAME = ?, REVISIONE = ? WHERE IDOFFER = ?"),
                    {localAnno, localProgr, lock, choice.blobname, revision, idNew});
        } else {
            // No lock was taken, so LOCKED, EXPORT and BLOBNAME stay as the import left them.
            ok = m_db.ExecuteSql(QStringLiteral("UPDATE OFFERTE SET ANNO = ?, PROGR = ?, REVISIONE = ? WHERE "
                                                "IDOFFER = ?"),
                                 {localAnno, localProgr, revision, idNew});
        }
    } else if (ok && !choice.readOnly) {
        // An offer of user 7 gets LOCKED 7, which is what later allows giving it back. One's own
        // offer, no longer found here, goes to -1 once unlocked.
        lock = choice.idutente;
        if (own) {
            if (Unlock(key)) lock = -1;
            locked = false;
        }
        // BLOBNAME must be kept: a mode 5 upload reads the owner's key from it.
        ok = m_db.ExecuteSql(QStringLiteral("UPDATE OFFERTE SET LOCKED = ?, BLOBNAME = ?, PROGR = ? WHERE "
                                            "IDOFFER = ?"),
                             {lock, choice.blobname, choice.numero, idNew});
    }
    // A read-only opening of an offer not found here has no update to make, and its lock value
    // stays -1.
    if (ok && m_db.Commit()) {
        if (exists) m_importedOfferId = idNew;
        result.lockValue = lock;
    } else {
        // The copy stays as imported; a cloud lock it does not record is
        // let go again.
        m_db.Abort();
        // Without effect when the lock was already let go above.
        release();
        result.lockValue = -1;
    }
    return result;
}

// Carries the key fields, revision and date of the current offer under this user; customer, amount
// and units are not filled, unlike in PrepareUpload.
RemoteOfferInfo CRemoteSync::OfferRecord() {
    RemoteOfferInfo r;
    r.anno = m_offer.ANNO;
    r.numero = m_offer.PROGR;
    r.idutente = m_user.recordUser;
    r.agenzia = m_user.agency;
    r.idofferta = m_offer.IDOffer;
    r.revisione = StoredRevision(m_offer.IDOffer);
    r.dataoffer.value = m_offer.DataOfferta;
    r.dataoffer.valid = m_offer.DataOfferta.isValid();
    return r;
}

bool CRemoteSync::DeleteRemoteOffer(const RemoteOfferInfo& record) {
    return m_cloud->DeleteRemoteOffer(record);
}

// Stops at the first deletion that fails; the units removed before it are not brought back.
bool CRemoteSync::RemoveLocalUnits() {
    COffer& o = m_offer;
    const int idOffer = o.IDOffer;
    if (idOffer <= 0 || !o.LoadRigheOfferta(idOffer)) return false;
    // Each deletion removes one row; the rows are read again after it.
    for (std::size_t guard = o.RigheOfferta.size(); !o.RigheOfferta.empty(); --guard) {
        // Three rows allow three deletions. Without this count, a deletion that reports success
        // but leaves its row would keep the loop going forever.
        if (guard == 0) return false;
        const RigheOffertaS& first = o.RigheOfferta.front();
        // DeleteMacchina takes no argument, so the row is named through these fields first. The
        // reference into the list must not be used after the call, which changes the list.
        o.IDOfferRighe = first.idOfferRighe;
        o.POSMACCHINA = first.posMacchina;
        if (!o.DeleteMacchina()) return false;
        if (o.RigheOfferta.empty()) break;
        // Set again so that the next pass works on the same offer, whatever the deletion did to
        // this field.
        o.IDOffer = idOffer;
    }
    return true;
}

} // namespace zan
