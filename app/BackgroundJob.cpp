#include "app/BackgroundJob.h"

#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/ConstantTables.h"

namespace zan {

CMyThreadJob::CMyThreadJob() : m_config([](const QString& key) { return GetConfigString(key); }) {}

CMyThreadJob::~CMyThreadJob() {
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
    if (IsRunning() || GetState() == kInEsecuzione) return false;
    SetJobKind(kKindRemoteSync);
    SetTarget(std::move(target));
    if (Start(nullptr, 0)) return true;
    SetTarget(nullptr);
    return false;
}

QByteArray CMyThreadJob::BuildFanSelectTestRequest(const QString& userName, const QString& password,
                                                   const QString& productCode) {
    const std::pair<const char*, QString> members[] = {
        {"cmd", QStringLiteral("search")},
        {"cmd_param", QStringLiteral("0")},
        {"language", QStringLiteral("DE")},
        {"nominal_frequency", QStringLiteral("50")},
        {"username", userName},
        {"password", password},
        {"product_range", QStringLiteral("BR_01")},
        {"psf", QStringLiteral("50")},
        {"qv", QStringLiteral("2500")},
        {"search_tolerance", QStringLiteral("10")},
        {"spec_products", productCode},
    };
    QByteArray out = "{";
    for (const auto& [name, value] : members) {
        if (out.size() > 1) out += ',';
        out += JsonStringLiteral(QString::fromLatin1(name));
        out += ':';
        out += JsonStringLiteral(value);
    }
    out += '}';
    return out;
}

bool CMyThreadJob::IsFailedReply(const QString& reply) {
    const QString t = reply.trimmed();
    return t.isEmpty() || t == QLatin1String("[]");
}

int CMyThreadJob::RunFanSelectTest() {
    QString user = m_config(QStringLiteral("BRAND_ZIEHLUSERNAME"));
    QString password = m_config(QStringLiteral("BRAND_ZIEHLPASS"));
    if (user.isEmpty()) user = m_defaultUser;
    if (password.isEmpty()) password = m_defaultPassword;
    const QString request =
        QString::fromUtf8(BuildFanSelectTestRequest(user, password, QStringLiteral("PF_50")));
    const QString reply = m_request ? m_request(request) : QStringLiteral("{}");
    return IsFailedReply(reply) ? 1 : 0;
}

} // namespace zan
