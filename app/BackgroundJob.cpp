/*
 * Runs the work selected by a kind number: Run either takes the waiting target and synchronises
 * it, or sends the fan test request and judges the reply. Kind and target must be set before
 * Start, because the worker reads both; the kind is atomic and the target has its own mutex.
 */
#include "app/BackgroundJob.h"

#include "foundation/config/BrandConfiguration.h"
#include "sections/fans/VentilZiehl.h"

namespace zan {

CMyThreadJob::CMyThreadJob() : m_config([](const QString& key) { return GetConfigString(key); }) {}

CMyThreadJob::~CMyThreadJob() {
    // Waiting here, not in the base destructor, keeps the members alive while Run still uses them.
    Wait();
}

void CMyThreadJob::SetTarget(std::shared_ptr<IRemoteProjectSync> target) {
    std::lock_guard lock(m_targetMutex);
    m_target = std::move(target);
}

void CMyThreadJob::SetDefaultAccount(const QString& userName, const QString& password) {
    m_defaultUser = userName;
    m_defaultPassword = password;
}

int CMyThreadJob::Run() {
    switch (m_kind.load()) {
    case kKindRemoteSync: {
        std::shared_ptr<IRemoteProjectSync> target;
        {
            // The target is taken under the lock but run outside it, so SetTarget does not block
            // during a long synchronisation.
            std::lock_guard lock(m_targetMutex);
            target = std::move(m_target);
            m_target.reset();
        }
        if (target) target->SyncRemoteProject(2);
        return 0;
    }
    case kKindFanSelectTest:
        return RunFanSelectTest();
    default:
        return 0;
    }
}

bool CMyThreadJob::StartRemoteSync(std::shared_ptr<IRemoteProjectSync> target) {
    // Refusing before anything is set leaves the running job's kind and target untouched.
    if (IsRunning() || GetState() == kInEsecuzione) return false;
    SetJobKind(kKindRemoteSync);
    SetTarget(std::move(target));
    if (Start(nullptr, 0)) return true;
    SetTarget(nullptr);
    return false;
}

QByteArray CMyThreadJob::BuildFanSelectTestRequest(const QString& userName, const QString& password,
                                                   const QString& productCode) {
    return RichiestaAvvioZiehl({userName, password}, productCode);
}

bool CMyThreadJob::IsFailedReply(const QString& reply) {
    // " [] " counts as failed, "{}" does not.
    const QString t = reply.trimmed();
    return t.isEmpty() || t == QLatin1String("[]");
}

int CMyThreadJob::RunFanSelectTest() {
    // The account rule of every request to the library.
    const AccountFanSelect account = LeggiAccountFanSelect(m_config, {m_defaultUser, m_defaultPassword});
    const QString request = QString::fromUtf8(RichiestaAvvioZiehl(account, QStringLiteral("PF_50")));
    const QString reply = m_request ? m_request(request) : QStringLiteral("{}");
    return IsFailedReply(reply) ? 1 : 0;
}

} // namespace zan
