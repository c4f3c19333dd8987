// The active users of an agency (USERS) with their cache per agency, and the
// branches (BRANCHES) that give the users their price data.
#include "cloud/CloudManager.h"
#include "cloud/CloudNames.h"

#include "platform/ui/Notifier.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QThread>

namespace zan {

namespace {

using namespace cloudnames;

// Longest branch code GetBranch accepts: 11 characters pass, 12 are refused before a request goes
// out.
constexpr int kMaxBranchCode = 11;

// The wait cursor while a user row is read: in a window program and on its
// user-interface thread only; put back however the read ends.
class WaitCursor {
public:
    WaitCursor() {
        // The cast gives null without an application object or with a plain QCoreApplication, so
        // m_on stays false and no cursor call is made.
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        m_on = app != nullptr && QThread::currentThread() == app->thread();
        if (m_on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        // Override cursors form a stack, so only an instance that pushed one may pop one.
        if (m_on) QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_on = false;
};

// Null means no list is cached, also for an empty agency; a list that exists but is empty gives a
// valid pointer. The pointer refers into the cache, so use it only while m_lock is held.
const std::vector<RemoteUserInfo>* CachedList(const std::map<QString, std::vector<RemoteUserInfo>>& cache,
                                              const QString& agency) {
    if (agency.isEmpty()) return nullptr;
    const auto it = cache.find(agency);
    return it == cache.end() ? nullptr : &it->second;
}

} // namespace

// Selects by a range of row keys, agency plus five digits: "AB12" gives 'AB1200000' to
// 'AB1299999', and "-1" gives '000000000' to 'ZZZZ99999'.
QString CCloudManager::ActiveUsersFilter(const QString& userId, const QString& agency) {
    const bool all = agency == QLatin1String("-1");
    const QString low = all ? QStringLiteral("0000") : Literal(agency);
    const QString high = all ? QStringLiteral("ZZZZ") : Literal(agency);
    QString filter = QStringLiteral("QueryString=$filter=PartitionKey eq '") + Literal(userId) +
                     QStringLiteral("' and RowKey ge '") + low + QStringLiteral("00000' and RowKey le '") +
                     high + QStringLiteral("99999' and attivo eq 1");
    return Blanks(filter);
}

// Returns the number of users, 0 without a UserId, or -1 when the table is not ready. GetBranch
// locks m_lock again on this thread, so the mutex must be recursive.
int CCloudManager::QueryActiveUsers(const QString& agency, int) {
    std::lock_guard lock(m_lock);
    // The branch of this agency and user gives the price data and says
    // which cached list answers.
    CurrentBranch.Reset();
    if (!GetBranch(agency + UserId, CurrentBranch)) CurrentBranch.Reset();
    if (const auto* list = CachedList(UsersCache, CurrentBranch.agenzia)) return int(list->size());

    // A missing branch is no failure here, so the text GetBranch left is dropped.
    LastError.clear();
    if (UserId.isEmpty()) return 0;
    if (!OffersTable.Ready) {
        // This call returns -1 whatever the refresh finds; only a later call can profit from it.
        RefreshCloudReady();
        LastError = kNoTable;
        return -1;
    }
    return QueryTable(kUsersTable, ActiveUsersFilter(UserId, agency));
}

bool CCloudManager::GetUserAt(int n, RemoteUserInfo& out) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    if (n < 0) return false;
    // An n beyond the cached list falls through to the rows of the last query.
    if (const auto* list = CachedList(UsersCache, CurrentBranch.agenzia); list && n < int(list->size())) {
        out = (*list)[std::size_t(n)];
        return true;
    }

    WaitCursor cursor;
    int code = OffersTable.SetTableName(kUsersTable);
    // ReadUser gets only the key and takes the properties from the current entity, so row n must
    // be made current first.
    if (code == 0) code = OffersTable.SetCurrentRow(n);
    if (code != 0) {
        LastError = CloudErrorText(code, OffersTable.LastErrorText());
        return false;
    }
    return ReadUser(OffersTable.RowKey(), out);
}

// Unless the user is cached, OffersTable's current entity must already be the row of rowKey. The
// key "AB1200042" splits into agency "AB12" and idutente 42.
bool CCloudManager::ReadUser(const QString& rowKey, RemoteUserInfo& out) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    if (rowKey.isEmpty()) {
        LastError = kInvalidKey;
        return false;
    }
    const QString agency = rowKey.left(4);
    const int idutente = rowKey.mid(4, 5).toInt();
    out.agenzia = agency;
    out.idutente = idutente;

    // A user read before is answered from the cache.
    for (const QString& list : {CurrentBranch.agenzia, agency}) {
        if (const auto* users = CachedList(UsersCache, list)) {
            for (const RemoteUserInfo& user : *users) {
                if (user.idutente == idutente) {
                    out = user;
                    return true;
                }
            }
        }
    }

    // Must run before the GetBranch call below, which replaces OffersTable's current entity with a
    // branch.
    ReadUserRow(OffersTable, out);
    out.rowKey = rowKey;
    out.agenzia = agency;
    out.idutente = idutente;

    // Price data: of the current branch, else of the user's own branch, else the defaults.
    out.iddistributore = 0;
    out.KFactor = 10.0;
    out.Discount = 0.0;
    if (!CurrentBranch.agenzia.isEmpty()) {
        out.iddistributore = CurrentBranch.iddistributore;
        out.KFactor = CurrentBranch.KFactor;
        out.Discount = CurrentBranch.Discount;
    } else {
        RemoteBranchInfo branch;
        if (GetBranch(agency + UserId, branch)) {
            out.iddistributore = branch.iddistributore;
            out.KFactor = branch.KFactor;
            out.Discount = branch.Discount;
        }
        // An absent branch only means the defaults: the user was read.
        LastError.clear();
    }
    // The search above found no such idutente under this agency, so this adds no duplicate. The
    // price data is stored along with the user.
    UsersCache[agency].push_back(out);
    return true;
}

// Reads one entity, with UserId as partition key and code as row key. It changes OffersTable's
// table name and current entity but leaves the queried rows, so GetUserAt can go on to the next
// row after it.
bool CCloudManager::GetBranch(const QString& code, RemoteBranchInfo& out) {
    std::lock_guard lock(m_lock);
    if (!BeginTableOperation(true)) return false;
    if (code.isEmpty()) {
        LastError = kInvalidKey;
        return false;
    }
    int result = OffersTable.SetTableName(kBranchesTable);
    if (code.size() > kMaxBranchCode) {
        LastError = QStringLiteral("code too long. Verify branches table\n");
        MessageBox(LastError, {}, MsgButtons::Ok);
        return false;
    }
    // Each step runs only if the one before gave 0, so the error text below belongs to the step
    // that failed.
    if (result == 0) result = OffersTable.Config(kTls);
    if (result == 0) result = OffersTable.GetEntity(UserId, code);
    if (result != 0) {
        LastError = CloudErrorText(result, OffersTable.LastErrorText());
        return false;
    }
    ReadBranchRow(OffersTable, out);
    out.code = code;
    out.idutente = code.mid(4, 5).toInt();
    out.agenzia = code.left(4);
    return true;
}

} // namespace zan
