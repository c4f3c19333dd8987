/*
 * Exercises the background job through injected parts: a configuration lookup, a fan request
 * function and a sync target. The fan test is run on the calling thread and judged by its result
 * code and the request it sent. The remote sync is started in the background against a target that
 * blocks until released, which makes the overlap of two runs repeatable.
 */
#include "app/BackgroundJob.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>

using namespace zan;

namespace {

// The map is captured by value, so the lookup stays valid after the argument is gone. An unknown
// key gives a null QString.
std::function<QString(const QString&)> Config(std::map<QString, QString> values) {
    return [values](const QString& key) {
        const auto it = values.find(key);
        return it == values.end() ? QString() : it->second;
    };
}

} // namespace

TEST(BackgroundJob, TestRequestMembersInOrderAndEscaped) {
    const QByteArray request =
        CMyThreadJob::BuildFanSelectTestRequest(QStringLiteral("us\"er"), QStringLiteral("p\\w\n"), "PF_50");
    // Comparing the bytes pins the order of the members, which parsing would hide; the parse below
    // then shows that the escapes turn back into the original text.
    EXPECT_EQ(request,
              QByteArray(R"({"cmd":"search","cmd_param":"0","language":"DE","nominal_frequency":"50",)"
                         R"("username":"us\"er","password":"p\\w\n","product_range":"BR_01","psf":"50",)"
                         R"("qv":"2500","search_tolerance":"10","spec_products":"PF_50"})"));
    QJsonParseError error;
    const QJsonObject parsed = QJsonDocument::fromJson(request, &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(parsed.value("username").toString(), QStringLiteral("us\"er"));
    EXPECT_EQ(parsed.value("password").toString(), QStringLiteral("p\\w\n"));
}

TEST(BackgroundJob, FanSelectTestRun) {
    // Result 1 stands for an empty reply or exactly [] once outer whitespace is trimmed. The test
    // is on the text, not on parsed JSON: "[ ]" gives 0, and so does an error object.
    struct {
        const char* reply;
        int result;
    } const replies[] = {
        {"", 1},
        {"[]", 1},
        {"  [] \n", 1},
        {"[ ]", 0},
        {"{\"error\":\"account\"}", 0},
        {"[{\"ART\":\"1\"}]", 0},
    };
    for (const auto& r : replies) {
        CMyThreadJob job;
        job.SetConfigLookup(Config({}));
        job.SetFanSelectRequest([&r](const QString&) { return QString::fromLatin1(r.reply); });
        job.SetJobKind(CMyThreadJob::kKindFanSelectTest);
        EXPECT_EQ(job.Run(), r.result) << r.reply;
    }
    // The configured user name with the installation's password where the
    // configuration has none.
    CMyThreadJob job;
    job.SetConfigLookup(Config({{"BRAND_ZIEHLUSERNAME", "brand-user"}, {"BRAND_ZIEHLPASS", ""}}));
    job.SetDefaultAccount("svc-user1", "svcpw1");
    QString seen;
    // Keeps the request, because the result code alone does not tell which account was sent.
    job.SetFanSelectRequest([&seen](const QString& request) {
        seen = request;
        return QStringLiteral("[{}]");
    });
    job.SetJobKind(CMyThreadJob::kKindFanSelectTest);
    EXPECT_EQ(job.Run(), 0);
    const QJsonObject sent = QJsonDocument::fromJson(seen.toUtf8()).object();
    EXPECT_EQ(sent.value("username").toString(), QStringLiteral("brand-user"));
    EXPECT_EQ(sent.value("password").toString(), QStringLiteral("svcpw1"));
    EXPECT_EQ(sent.value("spec_products").toString(), QStringLiteral("PF_50"));
    // Until the library is bound, the stand-in answers.
    CMyThreadJob unbound;
    unbound.SetConfigLookup(Config({}));
    unbound.SetJobKind(CMyThreadJob::kKindFanSelectTest);
    EXPECT_EQ(unbound.Run(), 0);
    unbound.SetJobKind(7);
    EXPECT_EQ(unbound.Run(), 0);
}

namespace {

// A snapshot sync that waits until the test lets it go.
class GatedSync : public IRemoteProjectSync {
public:
    // Announces the start, then blocks. Waiting gives up the mutex, so Release can take it from
    // the test's thread.
    int SyncRemoteProject(int mode) override {
        std::unique_lock lock(m);
        modes.push_back(mode);
        started = true;
        cv.notify_all();
        cv.wait(lock, [this] { return released; });
        return 5;
    }
    void WaitStarted() {
        std::unique_lock lock(m);
        // The flag is tested as well as the signal, so a sync that started before this call is not
        // missed.
        cv.wait(lock, [this] { return started; });
    }
    void Release() {
        std::lock_guard lock(m);
        // Stays true, so a target released before its run passes straight through.
        released = true;
        cv.notify_all();
    }
    std::mutex m;
    std::condition_variable cv;
    bool started = false, released = false;
    std::vector<int> modes;
};

} // namespace

TEST(BackgroundJob, RemoteSyncRunsOneAtATime) {
    CMyThreadJob job;
    auto first = std::make_shared<GatedSync>();
    auto second = std::make_shared<GatedSync>();
    ASSERT_TRUE(job.StartRemoteSync(first));
    // Makes sure the first run is inside its sync before the second is tried.
    first->WaitStarted();
    EXPECT_FALSE(job.StartRemoteSync(second)); // the earlier run still goes
    // Must come before Wait(), which would otherwise wait for a sync that cannot end.
    first->Release();
    job.Wait();
    EXPECT_EQ(job.GetState(), 0);
    EXPECT_EQ(first->modes, std::vector<int>{2});
    EXPECT_TRUE(second->modes.empty());
    EXPECT_EQ(first.use_count(), 1); // the job let go of its snapshot
    second->Release();
    ASSERT_TRUE(job.StartRemoteSync(second));
    job.Wait();
    EXPECT_EQ(second->modes, std::vector<int>{2});
    // Run on the calling thread with a target set.
    auto third = std::make_shared<GatedSync>();
    // Released beforehand because Run() blocks this very thread, leaving nobody to release it
    // later.
    third->Release();
    job.SetJobKind(CMyThreadJob::kKindRemoteSync);
    job.SetTarget(third);
    // The target returned 5, yet Run() gives 0: the sync's own result is not passed on.
    EXPECT_EQ(job.Run(), 0);
    EXPECT_EQ(third->modes, std::vector<int>{2});
}
