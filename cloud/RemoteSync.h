#pragma once
// Remote projects: opening a shared offer from the cloud store (download,
// check, import, lock values), giving it back, and the synchronisation of the
// current offer after a save or a unit deletion.
//
// Everything here runs on the thread that owns the offer and its database
// (the user-interface thread of the program), except RunUpload, which only
// talks to the cloud and may run on the background job with a snapshot
// (RemoteUpload) that holds its own copies. No window code: a headless run
// and the tests drive the same operations; the window side only asks the
// user first and opens the offer afterwards.
//
// Every SQL value is bound. Downloads and the upload archive are staged in a
// private temporary folder of unique name, removed with the operation.
#include "cloud/CloudRecords.h"

#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

namespace zan {

class CCloudManager;
class CDBCmdBase;
class COffer;
class Profile;

// The shared offer the user chose to open (the remote project dialog's
// result): the fields of its record that the open needs, and whether it is
// opened read-only.
struct RemoteProjectChoice {
    int idutente = -1; // the owner's user number
    QString agenzia;   // four characters
    int anno = 0;
    int numero = -1;
    int idofferta = -1;
    QString blobname; // the blob holding the owner's archive (the offer key)
    int shared = -1;  // lock value: 0 or below free, above 0 the user holding it
    QString riferimento;
    bool readOnly = false;

    static RemoteProjectChoice FromRecord(const RemoteOfferInfo& info, bool readOnly = false);
    // The offer key the lock is taken on (agency, owner, year, number, offer id).
    QString RowKey() const;
};

// What the remote-project operations ask of the cloud manager. The program
// passes the manager itself (RemoteCloudOf); the tests may pass a stand-in.
class IRemoteCloud {
public:
    virtual ~IRemoteCloud() = default;
    virtual bool IsCloudReady() = 0;
    virtual void ClearCloudReady() = 0;
    virtual int RefreshCloudReady() = 0;
    virtual bool LockProject(const QString& rowKey, int lockUser) = 0;
    virtual bool UnlockProject(const QString& rowKey, int unlockUser) = 0;
    virtual bool DownloadUserFile(const QString& target, const QString& blobName) = 0;
    virtual bool AddProject(const RemoteOfferInfo& info, const QString& localFile) = 0;
    virtual bool DeleteRemoteOffer(const RemoteOfferInfo& info) = 0;
    // The text of the manager's most recent failure.
    virtual QString LastErrorText() = 0;
};

// The cloud manager seen as IRemoteCloud. The manager serialises its own
// calls, so the object may be used from any thread.
std::shared_ptr<IRemoteCloud> RemoteCloudOf(CCloudManager& manager);

// True when remote projects are configured (brand configuration
// REMOTEPROJECT = 1).
bool RemoteProjectsOn();

// The enabling rules of the remote-project commands: open (40000) with the
// cloud ready; release (40001) and give back (40002) with the cloud ready, an
// offer that has a price and is not released (EXPORT not 2), nobody else
// holding it (LOCKED -1) for the release, another user's project (LOCKED
// above 0) for giving back.
bool CanOpenRemoteProject(bool cloudReady);
bool CanReleaseRemoteProject(const COffer& offer, bool cloudReady);
bool CanGiveBackRemoteProject(const COffer& offer, bool cloudReady);

// Who works, from the profile.
struct RemoteSyncUser {
    int userId = 0;                          // Options\IDUTENTE (default 0): locks, unlocks, owns
    int recordUser = -1;                     // Options\IDUTENTE (default -1): the owner in an uploaded record
    QString agency = QStringLiteral("0000"); // Options\AGENZIA
    static RemoteSyncUser FromProfile(const Profile& profile);
};

// The texts of the remote-project operations.
namespace remotetext {
QString LockedByOther();    // "Sorry, this project was locked by another user.\nOperation aborted"
QString NotAvailable();     // "Offerta non disponibile in questo momento"
QString RetrievalFailed();  // "Errore in recupero file da cloud"
QString ExistsLocally();    // 190170
QString ReleaseQuestion();  // 190200
QString UploadFailed();     // 190210
QString GiveBackQuestion(); // 190220
QString UnlockFailed();     // 190230
} // namespace remotetext

// The texts a failed cloud call carries that the operations look for.
inline constexpr char kHostNotFound[] = "Host not found";
inline constexpr char kBlobMissing[] = "The specified blob does not exist";

// Extracts the one entry of a downloaded archive into `target`, written
// whole or not at all. False (with the reason in `why`) for a missing or
// unreadable archive, not exactly one entry, an entry whose name is not a
// bare file name, one above the transfer file's cap, or a failed write.
bool UnzipRemoteFile(const QString& archive, const QString& target, QString* why = nullptr);

// The upload of one offer: what SyncRemoteProject prepares on the offer's
// thread and the cloud call needs, copied, so that it can run elsewhere.
struct RemoteUpload {
    int mode = 2;
    int idOffer = -1;
    RemoteOfferInfo record;
    QString archive;                       // the finished archive
    std::shared_ptr<QTemporaryDir> folder; // where it lies; removed with the last copy
};

struct RemoteUploadResult {
    bool ok = false;
    QString error; // the cloud's text on failure
};

// The cloud call of an upload: AddProject of the record with the archive.
// Touches neither the offer nor its database.
RemoteUploadResult RunUpload(IRemoteCloud& cloud, const RemoteUpload& upload);

// What an open of a remote project came to.
struct RemoteOpenResult {
    bool imported = false;
    int newOfferId = -1; // the imported offer (to be opened by the caller)
    bool existedLocally = false;
    int lockValue = -1; // the LOCKED value stored for the imported offer
};

class CRemoteSync {
public:
    // `offers`: the offers database the offer is read from and imported
    // into (the program's offers database).
    CRemoteSync(COffer& offer, CDBCmdBase& offers, std::shared_ptr<IRemoteCloud> cloud, RemoteSyncUser user);
    ~CRemoteSync();

    // Whether a save or a unit deletion starts the synchronisation: remote
    // projects on, the offer stored in the offers database (not the test or
    // template one), no remote user on its row (REMOTEOPER empty), nobody
    // else holding it (LOCKED below 0) and not released (EXPORT not 2).
    bool ShouldSync();

    // Modes 2 (after a save), 4 (release), 5 (give back): the archive of the
    // offer exported into a private folder, EXPORT 0 stored, and the record
    // built. Nothing (nullopt) in mode 3 (which only lets a cloud that is not
    // ready list its tables again), for a released offer nobody holds, when
    // the export fails, or, in mode 5, without a stored blob name that is an
    // offer key (EXPORT -1 then).
    std::optional<RemoteUpload> PrepareUpload(int mode);
    // Back on the offer's thread: EXPORT stored (2 after a release, 1 after
    // any other upload, -1 after a failure; the offer's own value too while
    // it is still the offer uploaded), the cloud marked not ready when its
    // host was not found, the archive removed.
    void ApplyUpload(const RemoteUpload& upload, const RemoteUploadResult& result);
    // The three steps on this thread. Returns the offer's EXPORT afterwards
    // (unchanged when nothing was uploaded).
    int SyncRemoteProject(int mode);

    // Opens a shared offer: lock (unless read-only), local copy looked up,
    // download, extraction, silent import, then the lock values and the
    // revision of the imported offer stored in one transaction. Every
    // failure is told through the notifier; the database is changed only
    // after a successful download, extraction and import, and a lock taken
    // here is released again when the open fails.
    RemoteOpenResult OpenRemoteProject(const RemoteProjectChoice& choice);

    // The record of the current offer as the unit deletion hands it to the
    // cloud: year, number, owner, agency, offer id, revision and date.
    RemoteOfferInfo OfferRecord();
    // Removes the shared row of an offer whose last unit was deleted.
    bool DeleteRemoteOffer(const RemoteOfferInfo& record);

    // Giving a project back (mode 5 upload succeeded): every unit row of the
    // offer deleted, the first one current each time. False when a deletion
    // fails (the units left stay).
    bool RemoveLocalUnits();

    // The offer id kept by the last successful open of a local copy.
    int ImportedOfferId() const { return m_importedOfferId; }
    // The REVISIONE of the offer's row (empty when it has none).
    QString StoredRevision(int idOffer);

private:
    bool Unlock(const QString& rowKey);
    bool StoreExport(int idOffer, int value);

    COffer& m_offer;
    CDBCmdBase& m_db;
    std::shared_ptr<IRemoteCloud> m_cloud;
    RemoteSyncUser m_user;
    int m_importedOfferId = -1;
};

} // namespace zan
