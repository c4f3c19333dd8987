#pragma once
// The application's background job: the start-up test request to the fan
// maker's selection library (kind 10, run on the calling thread) and the
// synchronisation of the current offer with the cloud store (kind 2, on a
// worker thread).
//
// Kind 2 runs one synchronisation at a time, on a snapshot: the caller hands
// over an object that holds its own copy of what it sends, touches no
// window and evaluates no formula with the program's evaluator. A start
// while the previous run still goes is refused.
#include "sections/framework/ThreadJob.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace zan {

// The frame's remote-project synchronisation, taken as a snapshot of the
// offer at the moment the job starts.
class IRemoteProjectSync {
public:
    virtual ~IRemoteProjectSync() = default;
    // Runs on the worker thread; its result is not examined.
    virtual int SyncRemoteProject(int mode) = 0;
};

// The selection library's request function: one text in, one text out.
using FanSelectRequestFn = std::function<QString(const QString& request)>;

class CMyThreadJob : public CThreadJob {
public:
    static constexpr short kKindRemoteSync = 2;
    static constexpr short kKindFanSelectTest = 10;

    CMyThreadJob();
    ~CMyThreadJob() override;

    void SetJobKind(short kind) { m_kind.store(kind); }
    short GetJobKind() const { return m_kind.load(); }
    // The target of the next kind-2 run (the job keeps it until then).
    void SetTarget(std::shared_ptr<IRemoteProjectSync> target);

    // Kind 10: 0 when the library answered, 1 when its reply is empty or
    // "[]". Kind 2: the synchronisation of the target with mode 2, 0.
    // Any other kind: 0.
    int Run() override;

    // Starts a kind-2 run of the target on a worker thread. False when an
    // earlier run is still going or no thread could be made; the target is
    // then not kept.
    bool StartRemoteSync(std::shared_ptr<IRemoteProjectSync> target);

    // The library's request function (start-up gives theFanSelectLibrary()'s,
    // bound at its first request). Unset: a reply of its own that counts as
    // success.
    void SetFanSelectRequest(FanSelectRequestFn request) { m_request = std::move(request); }
    // The installation's service account, used where the brand configuration
    // leaves user name or password empty.
    void SetDefaultAccount(const QString& userName, const QString& password);
    // The brand-configuration lookup (GetConfigString unless replaced).
    void SetConfigLookup(std::function<QString(const QString&)> lookup) { m_config = std::move(lookup); }

    // The test request: compact JSON, members in the library's order, every
    // value an escaped JSON string. It holds the password: never log it.
    static QByteArray BuildFanSelectTestRequest(const QString& userName, const QString& password,
                                                const QString& productCode);
    // True for a reply that means the search failed: empty, or "[]" with
    // blanks around it.
    static bool IsFailedReply(const QString& reply);

private:
    int RunFanSelectTest();

    std::atomic<short> m_kind{0};
    std::mutex m_targetMutex;
    std::shared_ptr<IRemoteProjectSync> m_target;
    FanSelectRequestFn m_request;
    std::function<QString(const QString&)> m_config;
    QString m_defaultUser, m_defaultPassword;
};

} // namespace zan
