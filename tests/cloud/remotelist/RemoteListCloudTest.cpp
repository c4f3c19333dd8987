// The remote project list on the storage emulator: the users of the agency,
// the rows and their columns, the running total, the filters, the
// double-click decision with its lock texts, and a cloud that is not ready
// or whose host cannot be found.
#include "cloud/RemoteProjectList.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/ui/Notifier.h"
#include "tests/cloud/remotelist/RemoteStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using zan::CRemoteProjectList;
using Decision = zan::CRemoteProjectList::Decision;
namespace col = zan::remotecol;

QString T(int id) {
    return theTextTable.Text(id);
}

QString Euro(double v) {
    return QStringLiteral("€ ") + zan::FormatCurrency(zan::DoubleToCurrency(v));
}

class RemoteListCloud : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store = new zantest::RemoteStore;
        QString why;
        if (!store->Prepare(&why)) return;
        auto m = store->Manager();
        seeded = m && m->IsCloudReady() && store->SeedStandard(*m);
    }
    static void TearDownTestSuite() {
        delete store;
        store = nullptr;
    }
    void SetUp() override {
        if (!store->azurite.running()) {
            if (zantest::Azurite::skipWanted()) GTEST_SKIP() << store->azurite.error().toStdString();
            FAIL() << "The storage emulator did not start: " << store->azurite.error().toStdString();
        }
        ASSERT_TRUE(seeded) << "the store could not be seeded";
        zan::text::SetArchiveFolder(zantest::stage("archivi"));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        cloud = store->Manager();
        ASSERT_TRUE(cloud && cloud->IsCloudReady()) << cloud->LastErrorText().toStdString();
        list = std::make_unique<CRemoteProjectList>(*cloud);
        list->LoadAgencies(nullptr, 1, QStringLiteral("0000"));
        list->SetYear(zantest::RemoteStore::kYear);
    }
    void TearDown() override {
        list.reset();
        if (cloud) cloud->WaitStatusRecords(5000);
        cloud.reset();
        theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }
    // The row of an offer number in the list.
    int RowOf(int numero) {
        for (int r = 0; r < list->RowCount(); ++r)
            if (list->Row(r) && list->Row(r)->numero == numero) return r;
        return -1;
    }
    QStringList Column(int column) {
        QStringList out;
        for (int r = 0; r < list->RowCount(); ++r)
            out << list->CellText(r, column);
        return out;
    }

    static inline zantest::RemoteStore* store = nullptr;
    static inline bool seeded = false;
    std::unique_ptr<zan::CCloudManager> cloud;
    std::unique_ptr<CRemoteProjectList> list;
    zan::ScopedRecordingNotifier messages;
};

TEST_F(RemoteListCloud, TheAgencysActiveUsersAndItsSharedOffersAsGridRows) {
    ASSERT_EQ(list->ChangeAgency(), 5);
    QStringList users;
    for (const zan::RemoteUserInfo& u : list->Users())
        users << QStringLiteral("%1 %2").arg(u.idutente).arg(u.nomeutente);
    EXPECT_EQ(users, (QStringList{"12 Mario Rossi", "15 Luca Bianchi"}))
        << "active users of agency 0000 only";
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'\n').toStdString();

    // Ascending keys: owner, year, number; the year bounds only the ends of
    // the key range, so user 12's offer of the year before is among them.
    EXPECT_EQ(Column(col::Numero), (QStringList{"44", "45", "46", "47", "48"}));
    EXPECT_EQ(Column(col::Utente),
              (QStringList{"Mario Rossi", "Mario Rossi", "Mario Rossi", "Luca Bianchi", "00033"}))
        << "a name from the users list, else the number";
    EXPECT_EQ(Column(col::Anno), (QStringList{"2025", "2026", "2026", "2026", "2026"}));
    EXPECT_EQ(Column(col::Cliente), (QStringList{"Anno prima", "Rossi Impianti", "Bianchi & Figli",
                                                 "Verdi Costruzioni", "Neri Srl"}))
        << "texts as typed";
    EXPECT_EQ(Column(col::Riferimento),
              (QStringList{"Archivio", "Ospedale Nord", "Scuola d'arte", "Uffici", "Magazzino"}));
    EXPECT_EQ(Column(col::Revisione), (QStringList{"0", "rev3", "0", "0", "0"}))
        << "an empty revision is stored as 0";
    EXPECT_EQ(Column(col::NMacchine), (QStringList{"1", "2", "3", "1", "1"}));
    EXPECT_EQ(Column(col::Totale),
              (QStringList{Euro(300), Euro(12500.5), Euro(8000), Euro(1234.25), Euro(500)}));
    EXPECT_EQ(Column(col::IdOfferta), (QStringList{"90", "101", "102", "103", "104"}));
    EXPECT_EQ(Column(col::Shared), (QStringList{"-1", "-1", "15", "0", "-1"}));
    EXPECT_EQ(Column(col::IdUtente), (QStringList{"12", "12", "12", "15", "33"}));
    EXPECT_EQ(Column(col::OffertaRif),
              (QStringList{"Off. 44/25", "Off. 45/26", "Off. 46/26", "Off. 47/26", "Off. 48/26"}));
    EXPECT_EQ(Column(col::LockedBy), (QStringList{"", "", "Luca Bianchi", "", ""})) << "empty below 1";
    const QString key = zan::OfferKey(QStringLiteral("0000"), 12, 2026, 45, 101);
    EXPECT_EQ(list->CellText(1, col::BlobName), key);
    EXPECT_EQ(list->CellText(1, col::Chiave), key);

    // The date as the user's locale writes it.
    const QDateTime when = list->Row(1)->dataoffer.value;
    EXPECT_EQ(when.date(), QDate(2026, 3, 10));
    EXPECT_EQ(list->CellText(1, col::Data), QLocale().toString(QDate(2026, 3, 10), QLocale::ShortFormat));

    // Values as numbers where the column holds one.
    EXPECT_EQ(list->CellValue(2, col::Shared), QVariant(15));
    EXPECT_EQ(list->CellValue(1, col::Totale), QVariant(12500.5));
    // Colours: not shared keeps the default, held is orange, free with lock 0 pale yellow.
    EXPECT_FALSE(list->RowColour(1).has_value());
    EXPECT_EQ(list->RowColour(2), zan::kRemoteLockedColour);
    EXPECT_EQ(list->RowColour(3), zan::kRemoteFreeColour);
    // Outside the list: nothing.
    EXPECT_EQ(list->Row(5), nullptr);
    EXPECT_EQ(list->CellText(-1, col::Cliente), QString());
}

TEST_F(RemoteListCloud, TheTotalCountsEachRowOnceAndStartsAgainWithEveryLoad) {
    std::vector<double> seen;
    list->onTotalChanged = [&] { seen.push_back(list->Total()); };
    ASSERT_EQ(list->Load(), 5);
    EXPECT_EQ(list->Total(), 0.0) << "no row read yet";
    EXPECT_EQ(list->TotalText(), QStringLiteral("€ ") + zan::FormatCurrency(zan::DoubleToCurrency(0)));
    list->CellText(2, col::Cliente);
    list->CellText(2, col::Totale);
    list->CellText(2, col::Cliente);
    EXPECT_EQ(list->Total(), 8000.0) << "a row painted again adds nothing";
    for (int r = 0; r < 5; ++r)
        list->Row(r);
    EXPECT_DOUBLE_EQ(list->Total(), 300 + 12500.5 + 8000 + 1234.25 + 500);
    EXPECT_EQ(list->TotalText(), Euro(300 + 12500.5 + 8000 + 1234.25 + 500));
    EXPECT_EQ(seen.size(), 5u);

    ASSERT_EQ(list->Load(), 5);
    EXPECT_EQ(list->Total(), 0.0) << "reloading resets the total before the rows come again";
    EXPECT_FALSE(list->RowRead(1));
    list->Row(1);
    EXPECT_EQ(list->Total(), 12500.5);
}

TEST_F(RemoteListCloud, TheSearchTakesTheUserTheYearTheSharedFlagAndTheAgency) {
    list->ReadUsers();
    list->SetUser(15);
    ASSERT_EQ(list->Load(), 1);
    EXPECT_EQ(list->Row(0)->numero, 47);
    list->SetUser(12);
    list->SetYear(2025);
    ASSERT_EQ(list->Load(), 1) << "one user: the year bounds the whole range";
    EXPECT_EQ(list->Row(0)->cliente, QStringLiteral("Anno prima"));
    list->SetUser(-1);
    list->SetYear(2026);
    list->SetSharedOnly(true);
    ASSERT_EQ(list->Load(), 2) << "shared ones only: lock 0 or above";
    EXPECT_EQ(Column(col::Numero), (QStringList{"46", "47"}));

    // The agency chosen again: its users read anew, none of them chosen.
    list->SetSharedOnly(false);
    list->SetUser(15);
    ASSERT_EQ(list->ChangeAgency(), 5);
    EXPECT_EQ(list->User(), -1);

    // Another agency: its own users and offers; the chosen user of the old one is dropped.
    list->SetSharedOnly(false);
    list->SetUser(15);
    list->SetInternalUse(10);
    list->LoadAgencies(nullptr, 1, QString());
    EXPECT_TRUE(list->Agencies().empty());
    list->SetInternalUse(0);
    list->LoadAgencies(nullptr, 1, QStringLiteral("LO01"));
    ASSERT_EQ(list->ChangeAgency(), 1);
    EXPECT_EQ(list->User(), -1);
    ASSERT_EQ(list->Users().size(), 1u);
    EXPECT_EQ(list->Users()[0].nomeutente, QStringLiteral("Anna Verdi"));
    EXPECT_EQ(list->CellText(0, col::Cliente), QStringLiteral("Lombarda Clima"));
    EXPECT_EQ(list->CellText(0, col::Utente), QStringLiteral("Anna Verdi"));
}

TEST_F(RemoteListCloud, ADoubleClickChecksTheLockAgainAndAsksBeforeOpening) {
    ASSERT_EQ(list->ChangeAgency(), 5);
    const int notShared = RowOf(45), held = RowOf(46), free = RowOf(47);
    ASSERT_GE(notShared, 0);

    // Held already when the list was loaded.
    EXPECT_EQ(list->OnRowDoubleClick(held), Decision::LockedInList);
    EXPECT_EQ(messages->texts(), QStringList{T(190180)});
    EXPECT_EQ(list->Choice().idofferta, -1);

    // Free with lock 0, then not shared (-1): the question; No leaves the choice empty.
    messages->clear();
    messages->scriptAnswer(zan::IDNO);
    EXPECT_EQ(list->OnRowDoubleClick(free), Decision::Declined);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_EQ(messages->messages()[0].text, T(190160));
    EXPECT_EQ(messages->messages()[0].buttons, zan::MsgButtons::YesNo);
    EXPECT_EQ(list->Choice().idofferta, -1);

    messages->clear();
    list->SetReadOnly(true);
    EXPECT_EQ(list->OnRowDoubleClick(notShared), Decision::Accepted) << "Yes is the default answer";
    // A copy: the choice changes with the next accepted row.
    const zan::RemoteProjectChoice c = list->Choice();
    EXPECT_EQ(c.idutente, 12);
    EXPECT_EQ(c.agenzia, QStringLiteral("0000"));
    EXPECT_EQ(c.anno, 2026);
    EXPECT_EQ(c.numero, 45);
    EXPECT_EQ(c.idofferta, 101);
    EXPECT_EQ(c.blobname, zan::OfferKey(QStringLiteral("0000"), 12, 2026, 45, 101));
    EXPECT_EQ(c.RowKey(), c.blobname);
    EXPECT_EQ(c.shared, -1);
    EXPECT_EQ(c.riferimento, QStringLiteral("Off. 45/26"));
    EXPECT_TRUE(c.readOnly);

    // Locked by another user after the list was loaded: the store's value decides.
    auto other = store->Manager();
    ASSERT_TRUE(other->LockProject(c.blobname, 16));
    messages->clear();
    EXPECT_EQ(list->OnRowDoubleClick(notShared), Decision::LockedSinceLoad);
    EXPECT_EQ(messages->texts(), QStringList{T(190181)});
    EXPECT_EQ(list->Choice().idofferta, -1) << "the result is withdrawn";
    EXPECT_EQ(list->CellText(notShared, col::Shared), QStringLiteral("-1"))
        << "the list keeps what it showed";
    // Held by somebody else than the list showed: also "since".
    const QString heldKey = list->Row(held)->rowKey;
    ASSERT_TRUE(other->UnlockProject(heldKey, 15));
    ASSERT_TRUE(other->LockProject(heldKey, 16));
    messages->clear();
    EXPECT_EQ(list->OnRowDoubleClick(held), Decision::LockedSinceLoad);
    EXPECT_EQ(messages->texts(), QStringList{T(190181)});
    // Freed since: it can be opened.
    ASSERT_TRUE(other->UnlockProject(heldKey, 16));
    messages->clear();
    EXPECT_EQ(list->OnRowDoubleClick(held), Decision::Accepted);
    EXPECT_EQ(list->Choice().shared, 15) << "the lock value of the row shown";
    // Put the store back as the other tests expect it.
    ASSERT_TRUE(other->UnlockProject(c.blobname, 16));
    ASSERT_TRUE(other->LockProject(heldKey, 15));
    other->WaitStatusRecords(5000);

    EXPECT_EQ(list->OnRowDoubleClick(99), Decision::NoRow);
}

TEST_F(RemoteListCloud, ARowThatMovedIsFoundAgainByItsKey) {
    ASSERT_EQ(list->ChangeAgency(), 5);
    for (int r = 0; r < 4; ++r)
        list->Row(r);
    // A new offer sorting before the others moves every row down by one: at
    // the places of 46 (held) and 47 (free) the store now has 45 (not
    // shared) and 46.
    zan::RemoteOfferInfo first = zantest::RemoteStore::Offer(QStringLiteral("0000"), 11, 2026, 1, 120);
    first.shared = 15;
    ASSERT_TRUE(store->Share(*cloud, first));
    messages->clear();
    EXPECT_EQ(list->OnRowDoubleClick(2), Decision::LockedInList) << "offer 46 is still held by 15";
    messages->clear();
    EXPECT_EQ(list->OnRowDoubleClick(3), Decision::Accepted) << "offer 47, not the held one now at its place";
    EXPECT_EQ(list->Choice().numero, 47);
    ASSERT_TRUE(cloud->DeleteRemoteOffer(first));
}

// The check of a double click runs the search again; the rows the grid has
// not shown yet are still those of the list it shows, whatever that search
// found or whether it failed, and they count in the total once shown.
TEST_F(RemoteListCloud, RowsShownAfterADoubleClickAreThoseOfTheList) {
    ASSERT_EQ(list->ChangeAgency(), 5);
    list->Row(0);
    list->Row(1);
    EXPECT_EQ(list->Total(), 300 + 12500.5);
    zan::RemoteOfferInfo first = zantest::RemoteStore::Offer(QStringLiteral("0000"), 11, 2026, 1, 120);
    first.totale = 99;
    ASSERT_TRUE(store->Share(*cloud, first));
    messages->scriptAnswer(zan::IDNO);
    EXPECT_EQ(list->OnRowDoubleClick(1), Decision::Declined);
    EXPECT_EQ(list->Total(), 300 + 12500.5) << "rows not shown add nothing yet";
    ASSERT_EQ(list->RowCount(), 5);
    ASSERT_NE(list->Row(4), nullptr);
    EXPECT_EQ(list->Row(4)->numero, 48) << "not the row at that place in the new search";
    EXPECT_EQ(list->Total(), 300 + 12500.5 + 500);
    ASSERT_TRUE(cloud->DeleteRemoteOffer(first));

    // A check whose search fails keeps the list's rows readable.
    ASSERT_EQ(list->Load(), 5);
    list->Row(0);
    zan::CloudSettings reachable;
    reachable.tableEndpoint = store->azurite.tableUrl();
    reachable.blobEndpoint = store->azurite.blobUrl();
    zan::CloudSettings refused = reachable;
    refused.tableEndpoint = QStringLiteral("http://127.0.0.1:1/devstoreaccount1");
    cloud->OffersTable.SetSettings(refused);
    messages->clear();
    messages->scriptAnswer(zan::IDNO);
    EXPECT_EQ(list->OnRowDoubleClick(0), Decision::Declined);
    cloud->OffersTable.SetSettings(reachable);
    ASSERT_NE(list->Row(3), nullptr);
    EXPECT_EQ(list->Row(3)->numero, 47);
    EXPECT_EQ(list->CellText(3, col::Cliente), QStringLiteral("Verdi Costruzioni"));
}

TEST_F(RemoteListCloud, WithoutTheCloudTheUsersStayEmptyAndTheSearchSaysWhy) {
    zan::CCloudManager off; // never initialised: not ready
    off.SetUserID(1);
    CRemoteProjectList l(off);
    l.LoadAgencies(nullptr, 1, QString());
    l.SetYear(2026);
    EXPECT_FALSE(l.ReadUsers());
    EXPECT_EQ(l.ChangeAgency(), -1);
    EXPECT_TRUE(l.Users().empty());
    EXPECT_EQ(l.RowCount(), 0);
    ASSERT_EQ(messages->messages().size(), 1u);
    EXPECT_FALSE(messages->messages()[0].text.isEmpty());
    EXPECT_EQ(messages->messages()[0].text, off.LastErrorText());
    EXPECT_EQ(l.OnRowDoubleClick(0), Decision::NoRow);
}

// A loopback port that takes connections and never answers them.
class SilentPort {
public:
    SilentPort() {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~SilentPort() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

TEST_F(RemoteListCloud, AHostNotFoundOrATimeoutSwitchesTheCloudOffARefusedConnectionDoesNot) {
    struct Case {
        QString endpoint;
        const char* text;
        bool stillReady;
    };
    const SilentPort silent;
    ASSERT_GT(silent.port(), 0);
    // A port of the loopback nobody listens on: the emulator's queue port was never opened by us.
    const Case cases[] = {
        {QStringLiteral("https://remote-list-test.invalid/devstoreaccount1"), "Host not found", false},
        {QStringLiteral("http://127.0.0.1:%1/devstoreaccount1").arg(silent.port()), "Connection timed out",
         false},
        {QStringLiteral("http://127.0.0.1:1/devstoreaccount1"), "Connection refused", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto m = store->Manager();
        ASSERT_TRUE(m->IsCloudReady());
        zan::CloudSettings s;
        s.tableEndpoint = c.endpoint;
        s.connectTimeoutMs = 2000;
        s.transferTimeoutMs = 500;
        m->OffersTable.SetSettings(s);
        CRemoteProjectList l(*m);
        l.LoadAgencies(nullptr, 1, QString());
        l.SetYear(2026);
        messages->clear();
        EXPECT_EQ(l.Load(), -1);
        ASSERT_EQ(messages->messages().size(), 1u);
        EXPECT_TRUE(messages->messages()[0].text.contains(QLatin1String(c.text)))
            << messages->messages()[0].text.toStdString();
        EXPECT_EQ(m->IsCloudReady(), c.stillReady);
    }
}

} // namespace
