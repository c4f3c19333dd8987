// The shared offers of the cloud store: the search and its rows, adding or
// updating a project with its transfer file, deleting, downloading, locking
// and unlocking, and the status records of these events.
#include "cloud/CloudManager.h"
#include "cloud/CloudNames.h"

#include "platform/ui/Clock.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <optional>
#include <thread>

namespace zan {

namespace {

using namespace cloudnames;

// How often a lock or an unlock reads the entity again after another writer
// changed it between its read and its update.
constexpr int kConflictRetries = 3;

QString Num(int value, int width) {
    return QString::asprintf("%0*d", width, value);
}

// " and ((f ge 'x ' and f le 'xz') or f eq 'x' or f eq 'X' or f eq 'x')".
QString RangeClause(const QString& field, const QString& text) {
    const QString same = Literal(text);
    const QString upper = Literal(text.toUpper());
    const QString lower = Literal(text.toLower());
    return QStringLiteral(" and ((") + field + QStringLiteral(" ge '") + same + QStringLiteral(" ' and ") +
           field + QStringLiteral(" le '") + same + QStringLiteral("z') or ") + field +
           QStringLiteral(" eq '") + same + QStringLiteral("' or ") + field + QStringLiteral(" eq '") +
           upper + QStringLiteral("' or ") + field + QStringLiteral(" eq '") + lower + QStringLiteral("')");
}

// What a status-record thread needs, all of it its own copy: the thread
// never touches the manager, so it may outlive it.
struct StatusJob {
    QString account, key, userId;
    CloudSettings settings;
    bool ready = false;
    StatIDRemoteOfferInfo record;
};

bool WriteStatus(const StatusJob& job) {
    if (!job.ready) return false;
    const QDateTime local = now();
    const QDateTime utc = local.toUTC();
    MyTable table(job.account, job.key, job.settings);
    if (table.SetTableName(kStatusTable) != 0) return false;
    table.Config(kTls);
    const QString rowKey = StatusRowKey(job.record, utc);
    // The key carries the time to the millisecond: normally a new entity.
    if (table.GetEntity(job.userId, rowKey) != 0 && table.InsertEntity(job.userId, rowKey) != 0) return false;
    if (CCloudManager::SetStatusProperties(table, job.record, utc, local) != 0) return false;
    return table.UpdateEntity() == 0;
}

// The status record of an event on the offer of `rowKey`: its year, number
// and owner read back from the key.
StatIDRemoteOfferInfo StatusRecordOf(const QString& rowKey, const QString& codice, const QString& cliente,
                                     int status) {
    RemoteOfferInfo keyParts;
    SplitOfferKey(rowKey, keyParts);
    StatIDRemoteOfferInfo record;
    record.codice = codice;
    record.cliente = cliente;
    record.status = status;
    record.anno = keyParts.anno;
    record.idunivoco = keyParts.numero;
    record.idutente = keyParts.idutente;
    return record;
}

// Selects the shared-offers table on a table object of an operation's own
// and reads the offer's entity with its ETag: 0 or the failure's code.
int GetOfferEntity(MyTable& table, const QString& partitionKey, const QString& rowKey) {
    int code = table.SetTableName(kOffersTable);
    if (code == 0) {
        table.Config(kTls);
        code = table.GetEntity(partitionKey, rowKey);
    }
    return code;
}

enum class SharedWrite { Written, Refused, Failed };

// Sets "shared" of the table's current entity (read with its ETag) to what
// `decide` gives for the stored holder (-1 when absent; nothing refuses).
// The update holds only while nobody wrote the entity since it was read;
// otherwise it is read again and the decision taken anew. `stored` gets the
// holder the last decision saw, `error` the failure.
template <class Decide>
SharedWrite WriteShared(MyTable& table, const QString& partitionKey, const QString& rowKey, Decide decide,
                        int& stored, QString& error) {
    for (int attempt = 0;; ++attempt) {
        stored = EntityReader(table).Int(QStringLiteral("shared"), -1);
        const std::optional<int> value = decide(stored);
        if (!value) return SharedWrite::Refused;
        if (table.AddIntProperty("shared", *value) != 0) {
            error = table.ErrorText;
            return SharedWrite::Failed;
        }
        int code = table.UpdateEntity();
        if (code == 412 && attempt < kConflictRetries) {
            code = table.GetEntity(partitionKey, rowKey);
            if (code == 0) continue;
        }
        if (code == 0) return SharedWrite::Written;
        error = CloudErrorText(code, table.LastErrorText());
        return SharedWrite::Failed;
    }
}

} // namespace

// ---- Status-record threads ------------------------------------------------------

struct CCloudManager::StatusThreads {
    // Shared between a thread and the list: the thread sets `done` last,
    // under the mutex so that a waiter cannot miss it; `done` is atomic so
    // that it may also be read without the mutex.
    struct State {
        std::mutex mutex;
        std::condition_variable cv;
        std::atomic<bool> done{false};
    };
    struct Running {
        std::thread thread;
        std::shared_ptr<State> state;
    };
    std::vector<Running> running; // guarded by the manager's lock

    // The manager waited for them, bounded (WaitStatusRecords); a thread
    // still writing holds only its own copies: it finishes alone.
    ~StatusThreads() {
        for (Running& r : running)
            if (r.thread.joinable()) r.thread.detach();
    }

    // Joins the threads that have ended.
    void Reap() {
        for (auto it = running.begin(); it != running.end();) {
            if (it->state->done.load()) {
                it->thread.join();
                it = running.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Joins every thread that ends before the deadline; true when none is left.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) {
        for (Running& r : running) {
            std::unique_lock lock(r.state->mutex);
            r.state->cv.wait_until(lock, deadline, [&] { return r.state->done.load(); });
        }
        Reap();
        return running.empty();
    }
};

CCloudManager::StatusThreads& CCloudManager::StatusThreadList() {
    if (!m_statusThreads) m_statusThreads = std::make_shared<StatusThreads>();
    m_statusThreads->Reap();
    return *m_statusThreads;
}

void CCloudManager::StartStatusRecord(const StatIDRemoteOfferInfo& record, bool wait) {
    StatusJob job;
    job.account = AccountName;
    job.key = AccessKey;
    job.userId = UserId;
    job.settings = m_settings;
    job.ready = OffersTable.Ready;
    job.record = record;
    auto state = std::make_shared<StatusThreads::State>();
    std::thread thread;
    try {
        thread = std::thread([job, state] {
            WriteStatus(job);
            std::lock_guard lock(state->mutex);
            state->done = true;
            state->cv.notify_all();
        });
    } catch (const std::system_error&) {
        // No thread to be had: the record is written here.
        WriteStatus(job);
        return;
    }
    if (wait) {
        thread.join();
        return;
    }
    StatusThreadList().running.push_back({std::move(thread), std::move(state)});
}

bool CCloudManager::WaitStatusRecords(int timeoutMs) {
    std::lock_guard lock(m_lock);
    if (!m_statusThreads) return true;
    return m_statusThreads->WaitUntil(std::chrono::steady_clock::now() +
                                      std::chrono::milliseconds(std::max(0, timeoutMs)));
}

bool CCloudManager::WriteStatusRecord(StatIDRemoteOfferInfo record) {
    StatusJob job;
    {
        std::lock_guard lock(m_lock);
        StatusThreadList();
        job.account = AccountName;
        job.key = AccessKey;
        job.userId = UserId;
        job.settings = m_settings;
        job.ready = OffersTable.Ready;
        job.record = std::move(record);
    }
    return WriteStatus(job);
}

int CCloudManager::QueryTable(const QString& tableName, const QString& filter) {
    int code = OffersTable.SetTableName(tableName);
    if (code == 0) code = OffersTable.Config(kTls);
    if (code == 0) code = OffersTable.Config(filter);
    if (code == 0) code = OffersTable.QueryEntities();
    if (code != 0) {
        LastError = CloudErrorText(code, OffersTable.LastErrorText());
        return -1;
    }
    return OffersTable.RowCount();
}

bool CCloudManager::BeginTableOperation(bool needUser) {
    StatusThreadList();
    LastError.clear();
    if (needUser && UserId.isEmpty()) return false;
    if (!OffersTable.Ready) {
        LastError = kNoTable;
        return false;
    }
    return true;
}

// ---- Entity writers --------------------------------------------------------------

QDateTime CCloudManager::OfferDateForStore(const QDateTime& local) {
    const QDateTime wall(local.date(), local.time(), Qt::LocalTime);
    // The zone's bias: the minutes of its standard time behind UTC.
    tzset();
    const long biasMinutes = ::timezone / 60;
    if (biasMinutes < 0) return wall;
    const QDateTime utc = wall.toUTC();
    // A time in the hour the clock skips in spring has no UTC time of its
    // own: it is read on the zone's standard time.
    if (!wall.isValid() || !utc.isValid() || utc.toLocalTime().time() != local.time())
        return QDateTime(local.date(), local.time(), Qt::UTC).addSecs(biasMinutes * 60);
    return utc;
}

int CCloudManager::SetOfferProperties(MyTable& table, const RemoteOfferInfo& info, const QString& rowKey) {
    int code = 0;
    auto keep = [&code](int result) {
        if (result != 0) code = result;
    };
    keep(table.AddStringProperty("cliente", info.cliente));
    keep(table.AddStringProperty("riferimento", info.riferimento));
    keep(table.AddStringProperty("agenziaDest", info.agenziaDest));
    keep(table.AddStringProperty("nCommessa", info.nCommessa));
    keep(table.AddDoubleProperty("totale", info.totale));
    keep(table.AddIntProperty("nmacchine", info.nmacchine));
    // A date that cannot be read is not stored (the row then reads the default).
    if (info.dataoffer.valid && info.dataoffer.value.isValid())
        table.AddProperty(QStringLiteral("dataoffer"), int(cloudstore::EdmType::DateTime),
                          CloudDateText(OfferDateForStore(info.dataoffer.value)));
    keep(table.AddStringProperty("blobname", rowKey));
    keep(table.AddStringProperty("revisione",
                                 info.revisione.isEmpty() ? QStringLiteral("0") : info.revisione));
    keep(table.AddStringProperty("oneriAggiuntivi", info.oneriAggiuntivi));
    keep(table.AddStringProperty("OffertaS", info.OffertaS));
    keep(table.AddIntProperty("ordine", info.ordine));
    keep(table.AddIntProperty("shared", info.shared));
    keep(table.AddIntProperty("statoLavoro", info.statoLavoro));
    keep(table.AddIntProperty("anno", info.anno));
    keep(table.AddIntProperty("idofferta", info.idofferta));
    return code;
}

int CCloudManager::SetStatusProperties(MyTable& table, const StatIDRemoteOfferInfo& record,
                                       const QDateTime& utc, const QDateTime& local) {
    int code = 0;
    if ((code = table.AddIntProperty("idunivoco", record.idunivoco)) != 0) return code;
    if ((code = table.AddIntProperty("idutente", record.idutente)) != 0) return code;
    if ((code = table.AddStringProperty("nomeutente", record.nomeutente)) != 0) return code;
    if ((code = table.AddStringProperty("riferimento", record.riferimento)) != 0) return code;
    if ((code = table.AddStringProperty("cliente", record.cliente)) != 0) return code;
    const int date = int(cloudstore::EdmType::DateTime);
    if ((code = table.AddProperty(QStringLiteral("msgdate"), date, CloudDateText(utc))) != 0) return code;
    if ((code = table.AddProperty(QStringLiteral("msglocaldate"), date, CloudDateText(local))) != 0)
        return code;
    if ((code = table.AddIntProperty("status", record.status)) != 0) return code;
    return table.AddStringProperty("messaggio", record.messaggio);
}

// ---- Search ----------------------------------------------------------------------

QString CCloudManager::SearchFilter(const QString& userId, const QString& agency, int user, int year,
                                    bool sharedOnly, int number, const QString& reference,
                                    const QString& customer, int mode) {
    QString suffix;
    if (sharedOnly) suffix += QStringLiteral(" and shared ge 0");
    if (!reference.isEmpty()) suffix += RangeClause(QStringLiteral("riferimento"), reference);
    if (!customer.isEmpty()) suffix += RangeClause(QStringLiteral("cliente"), customer);

    const QString head =
        QStringLiteral("QueryString=$filter=PartitionKey eq '") + Literal(userId) + QStringLiteral("'");
    if (mode == 0 && agency.isEmpty() && (!customer.isEmpty() || !reference.isEmpty()))
        return Blanks(head + suffix);

    const int lowNumber = number >= 1 ? number : 0;
    const int highNumber = number >= 1 ? number : 999999;
    const bool allAgencies = agency == QLatin1String("-1");
    QString lowAgency = allAgencies ? QStringLiteral("0000") : agency;
    QString highAgency = allAgencies ? QStringLiteral("ZZZZ") : agency;
    const int lowUser = user == -1 ? 0 : user;
    const int highUser = user == -1 ? 99999 : user;
    int lowYear = year == -1 ? 0 : year;
    int highYear = year == -1 ? 9999 : year;
    if (mode == 1) {
        // Every year; the agency as given for one user, else the agency
        // codes' whole range when every agency or the held offers are asked.
        lowYear = 0;
        highYear = 9999;
        if (user != -1) {
            lowAgency = highAgency = agency;
        } else if (sharedOnly || allAgencies) {
            lowAgency = QStringLiteral("AA00");
            highAgency = QStringLiteral("ZZ99");
        } else {
            lowAgency = highAgency = agency;
        }
    }
    const QString filter = head + QStringLiteral(" and RowKey ge'") + Literal(lowAgency) + Num(lowUser, 5) +
                           Num(lowYear, 4) + Num(lowNumber, 6) + QStringLiteral("0000000' and RowKey le '") +
                           Literal(highAgency) + Num(highUser, 5) + Num(highYear, 4) + Num(highNumber, 6) +
                           QStringLiteral("9999999'");
    return Blanks(filter + suffix);
}

int CCloudManager::SearchRemoteOffers(const QString& agency, int user, int year, bool sharedOnly, int number,
                                      const QString& reference, const QString& customer, int mode) {
    std::lock_guard lock(m_lock);
    StatusThreadList();
    LastError.clear();
    if (UserId.isEmpty()) return 0;
    if (!OffersTable.Ready) {
        RefreshCloudReady();
        LastError = kNoTable;
        return -1;
    }
    return QueryTable(kOffersTable, SearchFilter(UserId, agency, user, year, sharedOnly, number, reference,
                                                 customer, mode));
}

bool CCloudManager::GetRemoteOfferAt(int n, RemoteOfferInfo& out) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    int code = OffersTable.SetTableName(kOffersTable);
    if (code == 0) code = OffersTable.SetCurrentRow(n);
    if (code != 0) {
        LastError = CloudErrorText(code, OffersTable.LastErrorText());
        return false;
    }
    ReadOfferRow(OffersTable, out);
    return true;
}

bool CCloudManager::ReadRemoteOfferRow(RemoteOfferInfo& out) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    ReadOfferRow(OffersTable, out);
    return true;
}

// ---- Adding, deleting, downloading ------------------------------------------------

bool CCloudManager::AddProject(const RemoteOfferInfo& info, const QString& localFile) {
    std::lock_guard lock(m_lock);
    // Without a user there is no partition and no container to write into.
    if (!BeginTableOperation(true)) return false;

    MyTable table(AccountName, AccessKey, m_settings);
    const QString key = OfferKey(info);
    QString error;
    bool isNew = false;
    if (table.SetTableName(kOffersTable) != 0) {
        error = CloudErrorText(table.LastErrorCode(), table.LastErrorText());
    } else {
        table.Config(kTls);
        if (table.GetEntity(UserId, key) != 0) {
            if (table.InsertEntity(UserId, key) != 0)
                error = CloudErrorText(table.LastErrorCode(), table.LastErrorText());
            else
                isNew = true;
        }
    }

    StatIDRemoteOfferInfo record = StatusRecordOf(key, QStringLiteral("010002"), info.cliente, 100);

    if (error.isEmpty() && SetOfferProperties(table, info, key) != 0) error = table.ErrorText;
    if (error.isEmpty()) {
        // The entity changes only once its file is in the container.
        if (!UploadBlob(localFile, key, QStringLiteral("txp") + UserId, false)) {
            error = LastError.isEmpty()
                        ? CloudErrorText(-1, QStringLiteral("The file to share cannot be read: ") + localFile)
                        : LastError;
        } else if (table.UpdateEntity() != 0) {
            error = CloudErrorText(table.LastErrorCode(), table.LastErrorText());
        }
        if (!error.isEmpty() && isNew) Blobs.DeleteBlob(key);
    }
    // A row made here that did not get its file and properties goes again.
    if (!error.isEmpty() && isNew) table.DeleteEntity(UserId, key);
    LastError = error;

    record.messaggio =
        error.isEmpty() ? QString::asprintf("AddProject %d/%d ok. UserID=%05d", record.idunivoco, record.anno,
                                            record.idutente)
                        : QString::asprintf("AddProject %d/%d failed. UserID=%05d - ERR: ", record.idunivoco,
                                            record.anno, record.idutente) +
                              error;
    StartStatusRecord(record, true);
    return error.isEmpty();
}

bool CCloudManager::DeleteRemoteOffer(const RemoteOfferInfo& info) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    MyTable table(AccountName, AccessKey, m_settings);
    int code = table.SetTableName(kOffersTable);
    if (code == 0) {
        table.Config(kTls);
        code = table.DeleteEntity(UserId, OfferKey(info));
    }
    if (code != 0) LastError = CloudErrorText(code, table.LastErrorText());
    return LastError.isEmpty();
}

bool CCloudManager::DownloadUserFile(const QString& target, const QString& blobName) {
    std::lock_guard lock(m_lock);
    StatusThreadList();
    LastError.clear();
    // Without a user there is no container of this user to read.
    if (UserId.isEmpty()) return false;
    return DownloadBlob(target, blobName, QStringLiteral("txp") + UserId);
}

// ---- Locks -------------------------------------------------------------------------

bool CCloudManager::LockProject(const QString& rowKey, int lockUser) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    MyTable table(AccountName, AccessKey, m_settings);
    if (const int code = GetOfferEntity(table, UserId, rowKey); code != 0) {
        LastError = CloudErrorText(code, table.LastErrorText());
        return false;
    }

    StatIDRemoteOfferInfo record =
        StatusRecordOf(rowKey, QStringLiteral("010001"), QStringLiteral("LOCK PROJECT"), 101);

    // A negative number names no user; an offer held by another user is
    // refused. 0 (a user whose number is not set) takes a free offer
    // without holding it: "shared" 0 reads as free.
    int shared = -1;
    const auto lockTo = [lockUser](int holder) -> std::optional<int> {
        if (lockUser < 0 || (holder > 0 && holder != lockUser)) return std::nullopt;
        return lockUser;
    };
    if (WriteShared(table, UserId, rowKey, lockTo, shared, LastError) == SharedWrite::Refused) {
        record.messaggio =
            QString::asprintf("Lock of project %d/%d failed. Locking USERID %d Current user: %d",
                              record.idunivoco, record.anno, shared, lockUser);
        StartStatusRecord(record, true);
        return false;
    }

    record.messaggio = LastError.isEmpty() ? QString::asprintf("Lock of project %d/%d succeded. USERID %d",
                                                               record.idunivoco, record.anno, lockUser)
                                           : QString::asprintf("Lock of project %d/%d failed. USERID %d - ",
                                                               record.idunivoco, record.anno, lockUser) +
                                                 LastError;
    StartStatusRecord(record, true);
    return LastError.isEmpty();
}

bool CCloudManager::UnlockProject(const QString& rowKey, int unlockUser) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    MyTable table(AccountName, AccessKey, m_settings);

    StatIDRemoteOfferInfo record =
        StatusRecordOf(rowKey, QStringLiteral("010001"), QStringLiteral("UNLOCK PROJECT"), 102);

    if (const int code = GetOfferEntity(table, UserId, rowKey); code != 0) {
        LastError = CloudErrorText(code, table.LastErrorText());
        record.messaggio = QString::asprintf("Unlock of project %d/%d failed. USERID: %d - ",
                                             record.idunivoco, record.anno, record.idutente) +
                           LastError;
        StartStatusRecord(record, true);
        return false;
    }

    // Only the holder releases a held offer; a free one is set free again.
    int shared = -1;
    const auto release = [unlockUser](int holder) -> std::optional<int> {
        if (holder > 0 && holder != unlockUser) return std::nullopt;
        return -1;
    };
    if (WriteShared(table, UserId, rowKey, release, shared, LastError) == SharedWrite::Refused)
        LastError = QStringLiteral("Project held by user %1").arg(shared);

    record.messaggio = LastError.isEmpty()
                           ? QString::asprintf("Unlock of project %d/%d succeeded. UserID:%d",
                                               record.idunivoco, record.anno, record.idutente)
                           : QString::asprintf("Unlock of project %d/%d failed. UserID:%d - ",
                                               record.idunivoco, record.anno, record.idutente) +
                                 LastError;
    // Nobody waits for the record of an unlock: it is joined later.
    StartStatusRecord(record, false);
    return LastError.isEmpty();
}

} // namespace zan
