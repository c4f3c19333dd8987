#pragma once
// The one access point to the cloud store of shared offers: credentials,
// the cloud-ready flag, the user's partition and blob container, blob
// transfers, shared offers with their locks and status records, users and
// branches.
//
// Every public operation takes the manager's lock for its whole run: the
// user-interface thread and the background job may both call it. Status
// records are written on threads of their own, each with its own table
// object and its own copy of what it needs; the destructor waits for them,
// bounded.
#include "cloud/CloudRecords.h"
#include "cloud/CloudTable.h"
#include "sections/framework/ThreadJob.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QTemporaryDir;

namespace zan {

// A notification interface: one event number.
class CMyManager {
public:
    virtual ~CMyManager() = default;
    virtual void Notify(int event) = 0;
};

class CCloudManager : public CMyManager, public CThreadJob {
public:
    CCloudManager();
    ~CCloudManager() override;

    // Event 1 starts the job when its key text is set and its user is not
    // -1 (nothing sets them); other events do nothing.
    void Notify(int event) override;
    // Code 1: writes the job user's connection state into USERS; else 1.
    int Run() override;

    // ---- Set-up, ready flag, blobs ---------------------------------------------
    // Where the store answers (start-up: CloudSettings::FromInstallation) and
    // the credentials file's pass phrase (start-up: CloudPassPhrase). Before Init.
    void SetSettings(const CloudSettings& settings);
    void SetPassPhrase(const QByteArray& passPhrase);

    // Reads the credentials (empty: "azure.cfg" of the current folder),
    // checks the key, configures the shared table and blob objects and raises
    // the cloud-ready flag when the account's table list holds REMOTEOFFERZan.
    // `disabled`: nothing happens.
    void Init(const QString& credentialsFile, bool disabled, int flags = 0);
    // The three lines of the enciphered file, deciphered in memory.
    bool ReadCredentials(QString& account, QString& key, QString& alternate, const QString& credentialsFile);
    bool SetUserID(int id);
    bool IsCloudReady() const;
    void ClearCloudReady(short value);
    int RefreshCloudReady();
    bool UploadBlob(const QString& localFile, const QString& blobName, const QString& container,
                    bool moveFile);
    bool DownloadBlob(const QString& target, const QString& blobName, const QString& container);
    // True when the key check was refused and the alternate key is in use.
    bool UsingAlternateKey() const;
    // The USERS row key and the user number whose connection state the job
    // writes (Notify(1) then starts it). Nothing in the program sets them.
    void SetConnectionJob(const QString& userRowKey, int user);

    // ---- Shared offers -----------------------------------------------------------
    int SearchRemoteOffers(const QString& agency, int user, int year, bool sharedOnly, int number,
                           const QString& reference, const QString& customer, int mode);
    bool GetRemoteOfferAt(int n, RemoteOfferInfo& out);
    bool ReadRemoteOfferRow(RemoteOfferInfo& out);
    bool AddProject(const RemoteOfferInfo& info, const QString& localFile);
    bool DeleteRemoteOffer(const RemoteOfferInfo& info);
    bool DownloadUserFile(const QString& target, const QString& blobName);
    // Refused for a negative user and for an offer another user holds; user 0
    // (no number set) takes a free offer without holding it.
    bool LockProject(const QString& rowKey, int lockUser);
    // Only the holder (unlockUser) may release a held offer.
    bool UnlockProject(const QString& rowKey, int unlockUser);
    bool WriteStatusRecord(StatIDRemoteOfferInfo record);

    // The filter texts of a search and of a users listing, as handed to the
    // table object (blanks as "%20", quotes in literals doubled).
    static QString SearchFilter(const QString& userId, const QString& agency, int user, int year,
                                bool sharedOnly, int number, const QString& reference,
                                const QString& customer, int mode);
    static QString ActiveUsersFilter(const QString& userId, const QString& agency);
    // The properties of a shared offer and of a status record, set on the
    // current entity of `table` in their order; 0 or the first failing code
    // (the table's ErrorText then says why).
    static int SetOfferProperties(MyTable& table, const RemoteOfferInfo& info, const QString& rowKey);
    static int SetStatusProperties(MyTable& table, const StatIDRemoteOfferInfo& record, const QDateTime& utc,
                                   const QDateTime& local);
    // The "dataoffer" time as stored: at or west of Greenwich (the zone's
    // standard offset 0 or behind UTC) the local time converted to UTC, east
    // of it the local time as it stands.
    static QDateTime OfferDateForStore(const QDateTime& local);

    // ---- Users and branches --------------------------------------------------------
    int QueryActiveUsers(const QString& agency, int = 0);
    bool GetUserAt(int n, RemoteUserInfo& out);
    bool ReadUser(const QString& rowKey, RemoteUserInfo& out);
    bool GetBranch(const QString& code, RemoteBranchInfo& out);

    // A copy of the last-error text (under the lock).
    QString LastErrorText() const;
    // Waits up to timeoutMs for the status-record threads still running.
    bool WaitStatusRecords(int timeoutMs);

    // ---- State (read by the tests; the operations hold the lock) ----------------------
    QString UserId;
    QString LastError;
    MyTable OffersTable;
    MyBlob Blobs;
    QString AccountName;
    QString AccessKey;
    QString AlternateKey;
    RemoteBranchInfo CurrentBranch;
    std::map<QString, std::vector<RemoteUserInfo>> UsersCache;

private:
    struct StatusThreads;
    // The status-record threads (made on first use); finished ones joined.
    StatusThreads& StatusThreadList();
    // Starts the writing of a status record on a thread of its own with its
    // own copies of the account, key, settings, user id and ready flag;
    // `wait`: joins it before returning, else it is joined later.
    void StartStatusRecord(const StatIDRemoteOfferInfo& record, bool wait);
    // Empties the last-error text; false (with "no Table") when the ready flag is clear.
    bool BeginTableOperation(bool needUser);
    // Runs the filter on a table through the shared table object, whose rows
    // then answer the row readers: the number of rows, or -1 with the error text.
    int QueryTable(const QString& tableName, const QString& filter);

    // A new unique path in the manager's private staging folder (made on
    // first use, removed with the manager), ending in `name`; empty when the
    // folder cannot be made.
    QString StagingPath(const QString& name);

    mutable std::recursive_mutex m_lock;
    CloudSettings m_settings;
    QByteArray m_passPhrase;
    bool m_alternateKey = false;
    QString m_jobKey;
    int m_jobUser = -1;
    std::shared_ptr<StatusThreads> m_statusThreads;
    std::unique_ptr<QTemporaryDir> m_staging;
    quint64 m_stagingSerial = 0;
};

} // namespace zan
