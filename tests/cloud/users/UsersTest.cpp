// The active users and branches on the storage emulator: listings of one
// agency and of all, the users cache (a second listing answered without a
// query, a user read twice given from memory), the price data of the
// current branch, of the user's own branch or the defaults, and the
// refusals (too long a branch code with its message, empty keys, no store).
#include "cloud/CloudManager.h"
#include "platform/ui/Notifier.h"
#include "tests/cloud/offers/CloudWorld.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace zan;
using zantest::CloudWorld;

namespace {

const QString kUsers = QStringLiteral("USERS");
const QString kBranches = QStringLiteral("BRANCHES");

RemoteUserInfo User(const char* agency, int id, const char* name, bool active = true) {
    RemoteUserInfo u;
    u.agenzia = QString::fromLatin1(agency);
    u.idutente = id;
    u.rowKey = u.agenzia + QString::asprintf("%05d", id);
    u.nomeutente = QString::fromUtf8(name);
    u.email = QString::fromLatin1("u%1@example.com").arg(id);
    u.attivo = active;
    u.moltprezzo = 1.1;
    return u;
}

RemoteBranchInfo Branch(const QString& code, int distributor, double kFactor, double discount) {
    RemoteBranchInfo b;
    b.code = code;
    b.cliente = QStringLiteral("Branch ") + code;
    b.iddistributore = distributor;
    b.KFactor = kFactor;
    b.Discount = discount;
    return b;
}

class Users : public ::testing::Test {
protected:
    static void SetUpTestSuite() { world = new CloudWorld(); }
    static void TearDownTestSuite() {
        delete world;
        world = nullptr;
    }

    static void Store(const cloudstore::Entity& e, const QString& table) {
        cloudstore::Entity copy = e;
        copy.etag.clear(); // stored whatever is there
        ASSERT_TRUE(world->Tables().UpdateEntity(table, copy).ok() ||
                    world->Tables().InsertEntity(table, copy).ok())
            << e.rowKey.toStdString();
    }
    static void StoreUser(const QString& partition, const RemoteUserInfo& u) {
        Store(UserEntity(partition, u), kUsers);
    }
    static void StoreBranch(const QString& partition, const RemoteBranchInfo& b) {
        Store(BranchEntity(partition, b), kBranches);
    }

    static inline CloudWorld* world = nullptr;
};

} // namespace

TEST_F(Users, AgencyListedTwiceComesFromTheCache) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(41);
    const QString part = m->UserId;
    StoreUser(part, User("AB12", 1, "Anna"));
    StoreUser(part, User("AB12", 2, "Bruno"));
    StoreUser(part, User("AB12", 3, "Carla", false));
    StoreUser(part, User("CD34", 4, "Dario"));
    StoreBranch(part, Branch(QStringLiteral("AB1200041"), 17, 3.5, 12.5));

    ASSERT_EQ(m->QueryActiveUsers(QStringLiteral("AB12")), 2) << m->LastErrorText().toStdString();
    EXPECT_EQ(m->CurrentBranch.code, QStringLiteral("AB1200041"));
    EXPECT_EQ(m->CurrentBranch.agenzia, QStringLiteral("AB12"));
    const char* names[] = {"Anna", "Bruno"};
    for (int n = 0; n < 2; ++n) {
        RemoteUserInfo u;
        ASSERT_TRUE(m->GetUserAt(n, u)) << m->LastErrorText().toStdString();
        EXPECT_EQ(u.nomeutente, QString::fromLatin1(names[n]));
        EXPECT_EQ(u.nomeutente3, u.nomeutente);
        EXPECT_EQ(u.idutente, n + 1);
        EXPECT_EQ(u.agenzia, QStringLiteral("AB12"));
        EXPECT_TRUE(u.attivo);
        EXPECT_DOUBLE_EQ(u.moltprezzo, 1.1);
        // The price data of the current branch.
        EXPECT_EQ(u.iddistributore, 17);
        EXPECT_DOUBLE_EQ(u.KFactor, 3.5);
        EXPECT_DOUBLE_EQ(u.Discount, 12.5);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is put back";
    }

    // Bruno leaves the store's active users: the cache still lists him.
    RemoteUserInfo gone = User("AB12", 2, "Bruno", false);
    StoreUser(part, gone);
    EXPECT_EQ(m->QueryActiveUsers(QStringLiteral("AB12")), 2);
    RemoteUserInfo u;
    ASSERT_TRUE(m->GetUserAt(1, u));
    EXPECT_EQ(u.nomeutente, QStringLiteral("Bruno"));
    EXPECT_TRUE(u.attivo);

    // Past the cached list: row 2 of the table's last query, which has two.
    EXPECT_FALSE(m->GetUserAt(2, u));
    EXPECT_EQ(m->LastErrorText(), QStringLiteral("Error [201]: Row index out of range\n"));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is put back";
    EXPECT_FALSE(m->GetUserAt(-1, u));
}

TEST_F(Users, AllAgenciesAreQueriedEveryTimeAndUsersReadOnce) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(42);
    const QString part = m->UserId;
    StoreUser(part, User("AB12", 1, "Anna"));
    StoreUser(part, User("AB12", 2, "Bruno"));
    StoreUser(part, User("CD34", 4, "Dario"));
    StoreUser(part, User("CD34", 6, "Elena", false));
    // The branch of AB12 for this user exists; the one of CD34 does not.
    StoreBranch(part, Branch(QStringLiteral("AB1200042"), 5, 2.0, 7.5));

    ASSERT_EQ(m->QueryActiveUsers(QStringLiteral("-1")), 3) << m->LastErrorText().toStdString();
    EXPECT_TRUE(m->CurrentBranch.agenzia.isEmpty()) << "no branch -100042";
    struct Expected {
        const char* name;
        const char* agency;
        int distributor;
        double kFactor, discount;
    };
    const Expected expected[] = {
        {"Anna", "AB12", 5, 2.0, 7.5}, {"Bruno", "AB12", 5, 2.0, 7.5}, {"Dario", "CD34", 0, 10.0, 0.0}};
    for (int n = 0; n < 3; ++n) {
        RemoteUserInfo u;
        ASSERT_TRUE(m->GetUserAt(n, u)) << m->LastErrorText().toStdString();
        EXPECT_EQ(u.nomeutente, QString::fromLatin1(expected[n].name));
        EXPECT_EQ(u.agenzia, QString::fromLatin1(expected[n].agency));
        EXPECT_EQ(u.iddistributore, expected[n].distributor) << n;
        EXPECT_DOUBLE_EQ(u.KFactor, expected[n].kFactor) << n;
        EXPECT_DOUBLE_EQ(u.Discount, expected[n].discount) << n;
        EXPECT_TRUE(m->LastErrorText().isEmpty()) << "an absent branch only means the defaults";
    }
    EXPECT_EQ(m->UsersCache[QStringLiteral("AB12")].size(), 2u);
    EXPECT_EQ(m->UsersCache[QStringLiteral("CD34")].size(), 1u);

    // Anna is renamed and Dario leaves: "-1" is queried again (Dario is not
    // listed), while Anna, read before, comes from the cache.
    StoreUser(part, User("AB12", 1, "Anna Renamed"));
    StoreUser(part, User("CD34", 4, "Dario", false));
    ASSERT_EQ(m->QueryActiveUsers(QStringLiteral("-1")), 2);
    RemoteUserInfo u;
    ASSERT_TRUE(m->GetUserAt(0, u));
    EXPECT_EQ(u.nomeutente, QStringLiteral("Anna"));
    EXPECT_EQ(m->UsersCache[QStringLiteral("AB12")].size(), 2u) << "a cached user is not added again";
}

TEST_F(Users, BranchIsReadWithItsDefaultsAndChecked) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(43);
    const QString part = m->UserId;
    StoreBranch(part, Branch(QStringLiteral("AB1200043"), 9, 1.5, 3.0));
    // A branch row without price data.
    cloudstore::Entity bare;
    bare.partitionKey = part;
    bare.rowKey = QStringLiteral("CD3400043");
    bare.properties = {{QStringLiteral("citta"), cloudstore::EdmType::String, "Forl\xc3\xac"}};
    Store(bare, kBranches);

    RemoteBranchInfo b;
    ASSERT_TRUE(m->GetBranch(QStringLiteral("AB1200043"), b)) << m->LastErrorText().toStdString();
    EXPECT_EQ(b.code, QStringLiteral("AB1200043"));
    EXPECT_EQ(b.agenzia, QStringLiteral("AB12"));
    EXPECT_EQ(b.idutente, 43);
    EXPECT_EQ(b.cliente, QStringLiteral("Branch AB1200043"));
    EXPECT_EQ(b.iddistributore, 9);
    EXPECT_DOUBLE_EQ(b.KFactor, 1.5);

    RemoteBranchInfo d;
    ASSERT_TRUE(m->GetBranch(QStringLiteral("CD3400043"), d));
    EXPECT_EQ(d.citta, QStringLiteral("Forl\u00ec"));
    EXPECT_DOUBLE_EQ(d.KFactor, 4.0);
    EXPECT_DOUBLE_EQ(d.Discount, 0.0);
    EXPECT_EQ(d.iddistributore, 0);

    RemoteBranchInfo none;
    EXPECT_FALSE(m->GetBranch(QStringLiteral("EF5600043"), none));
    EXPECT_TRUE(m->LastErrorText().startsWith(QStringLiteral("Error [404]: ")))
        << m->LastErrorText().toStdString();
    EXPECT_FALSE(m->GetBranch(QString(), none));
    EXPECT_EQ(m->LastErrorText(), QStringLiteral("Invalid key"));

    ScopedRecordingNotifier rec;
    EXPECT_FALSE(m->GetBranch(QStringLiteral("AB120004312"), none)) << "11 characters are the most";
    EXPECT_FALSE(m->GetBranch(QStringLiteral("AB1200043123"), none));
    EXPECT_EQ(m->LastErrorText(), QStringLiteral("code too long. Verify branches table\n"));
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("code too long. Verify branches table\n")});

    // A listing whose branch code is too long still queries the users.
    rec->clear();
    StoreUser(part, User("LONGAGE", 1, "Long"));
    EXPECT_EQ(m->QueryActiveUsers(QStringLiteral("LONGAGE")), 1);
    EXPECT_EQ(rec->texts().size(), 1);
    EXPECT_TRUE(m->CurrentBranch.agenzia.isEmpty());
}

TEST(UsersNotReady, OperationsStopWithoutUserOrStore) {
    CCloudManager m;
    RemoteUserInfo u;
    RemoteBranchInfo b;
    EXPECT_EQ(m.QueryActiveUsers(QStringLiteral("AB12")), 0);
    EXPECT_FALSE(m.GetUserAt(0, u));
    EXPECT_FALSE(m.ReadUser(QStringLiteral("AB1200001"), u));
    EXPECT_FALSE(m.GetBranch(QStringLiteral("AB1200001"), b));
    EXPECT_TRUE(m.LastErrorText().isEmpty());

    ASSERT_TRUE(m.SetUserID(12));
    EXPECT_EQ(m.QueryActiveUsers(QStringLiteral("AB12")), -1);
    EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    for (auto call : {+[](CCloudManager&c, RemoteUserInfo&x, RemoteBranchInfo&) { return c.GetUserAt(0, x); },
                      +[](CCloudManager&c, RemoteUserInfo&x, RemoteBranchInfo&) {
                          return c.ReadUser(QStringLiteral("AB1200001"), x);
                      },
                      +[](CCloudManager&c, RemoteUserInfo&, RemoteBranchInfo&y) {
                          return c.GetBranch(QStringLiteral("AB1200001"), y);
                      }}) {
        EXPECT_FALSE(call(m, u, b));
        EXPECT_EQ(m.LastErrorText(), QStringLiteral("no Table"));
    }
}

TEST_F(Users, EmptyUserKeyIsRefused) {
    ZAN_REQUIRE_CLOUD_WORLD(*world);
    auto m = world->Manager(44);
    RemoteUserInfo u;
    EXPECT_FALSE(m->ReadUser(QString(), u));
    EXPECT_EQ(m->LastErrorText(), QStringLiteral("Invalid key"));
}
