// The transport's failures as a caller sees them, against peers that answer
// what the storage emulator never would: a redirect, silence, a body cut
// short or above the cap, a broken entity, a table list on two pages; and an
// unreachable or unknown host.
#include "platform/cloudstore/CloudStore.h"

#include "tests/platform/cloudstore/CannedServer.h"
#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zan::cloudstore;
using cloudstoretest::CannedServer;

namespace {

// Table and blob calls share one address here, so a single canned server can play either service.
// The two limits are in milliseconds and bound how long a silent peer can hold a test up.
Endpoint At(const QString& url) {
    Endpoint e;
    e.account = QString::fromLatin1(zantest::Azurite::kAccount);
    e.key = zantest::Azurite::kKey;
    e.tableUrl = url;
    e.blobUrl = url;
    e.connectTimeoutMs = 3000;
    e.transferTimeoutMs = 5000;
    return e;
}

// The length is taken from the body, so a reply built here is complete by construction; a cut one
// has to be written by hand. Extra headers are pasted in as they are, so each must end with its
// own CRLF.
QByteArray Http(const QByteArray& status, const QByteArray& headers, const QByteArray& body) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

TEST(CloudStoreTransport, UnreachableAndUnknownHosts) {
    std::vector<QString> names;
    // Port 1 on loopback: nothing listens there.
    Status s = TableClient(At(QStringLiteral("http://127.0.0.1:1/devstoreaccount1"))).ListTables(names);
    EXPECT_EQ(s.code, 7);
    EXPECT_EQ(s.text, QStringLiteral("Connection refused"));
    // A host that cannot be reached must not look like refused credentials to the caller.
    EXPECT_FALSE(IsAuthenticationRefusal(s));

    // The .invalid domain is reserved and never resolves, so this case needs no network.
    s = TableClient(At(QStringLiteral("https://nonexistent.invalid/devstoreaccount1"))).ListTables(names);
    EXPECT_EQ(s.code, 6);
    EXPECT_EQ(s.text, QStringLiteral("Host not found"));
}

TEST(CloudStoreTransport, ARedirectIsNotFollowedAndSilenceTimesOut) {
    // The first reply points at a port where nothing listens: a client that followed it would
    // report a refused connection, not 302. The second sends no bytes and carries 3000, far above
    // the 300 ms limit set below.
    CannedServer server({{Http("302 Found", "Location: http://127.0.0.1:1/elsewhere\r\n", {})}, {{}, 3000}});
    Endpoint e = At(QString::fromLatin1(server.url()));
    std::vector<QString> names;
    Status s = TableClient(e).ListTables(names);
    EXPECT_EQ(s.code, 302);
    EXPECT_EQ(s.httpStatus, 302);

    e.transferTimeoutMs = 300;
    s = TableClient(e).ListTables(names);
    EXPECT_EQ(s.code, 28);
    EXPECT_EQ(s.text, QStringLiteral("Connection timed out"));
    // One request per call also shows that the timed-out call was not repeated.
    EXPECT_EQ(server.requests().size(), 2u) << "the redirect's target was never asked";
}

TEST(CloudStoreTransport, AFailedDownloadLeavesTheTargetAsItWas) {
    // Promises 1000 bytes and delivers 10. The promise equals the cap set below, so only the
    // missing bytes can make it fail.
    const QByteArray cutShort =
        "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000\r\n\r\n0123456789";
    const QByteArray aboveCap = Http("200 OK", {}, QByteArray(5000, 'x'));
    CannedServer server({{cutShort}, {aboveCap}});
    BlobClient blobs(At(QString::fromLatin1(server.url())));
    blobs.setMaxBlobBytes(1000);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("offer.zip"));
    ASSERT_TRUE(zantest::writeAll(target, "old"));

    // The codes follow the order of the server's replies: the cut body first, then the one of 5000
    // bytes against a cap of 1000.
    const struct { int code; } cases[] = {{18}, {63}};
    for (const auto& c : cases) {
        const Status s = blobs.GetBlob(QStringLiteral("txp00042"), QStringLiteral("offer.zip"), target);
        EXPECT_EQ(s.code, c.code) << s.text.toStdString();
        EXPECT_EQ(zantest::readAll(target), "old");
        // Hidden files are listed too, so a partial download left under another name would show.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("offer.zip")});
    }
}

TEST(CloudStoreTransport, TableListOnTwoPagesAndABrokenEntity) {
    // Replies are used up in order: two pages for the one ListTables call, then one for each
    // GetEntity call.
    CannedServer server({
        {Http("200 OK", "Content-Type: application/json\r\nx-ms-continuation-NextTableName: 1!8!QjI-\r\n",
              R"({"value":[{"TableName":"A1"}]})")},
        {Http("200 OK", "Content-Type: application/json\r\n", R"({"value":[{"TableName":"B2"}]})")},
        {Http("200 OK", "Content-Type: application/json\r\n", "{not json")},
        {Http("200 OK", "Content-Type: application/json\r\n", R"({"RowKey":"1","n":5})")},
    });
    TableClient tables(At(QString::fromLatin1(server.url())));
    std::vector<QString> names;
    ASSERT_TRUE(tables.ListTables(names).ok());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("A1"), QStringLiteral("B2")}));
    const std::vector<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // The marker from the first page's header comes back percent-encoded: 1!8!QjI- is sent as
    // 1%218%21QjI-.
    EXPECT_TRUE(requests[1].startsWith("GET /devstoreaccount1/Tables?NextTableName=1%218%21QjI- HTTP/1.1"))
        << requests[1].toStdString();

    for (const char* text :
         {"The entity received is not readable", "An entity without its keys was received"}) {
        Entity e;
        // A marker value: the second reply does hold a RowKey of 1, yet nothing of it may reach
        // the caller's entity when the call fails.
        e.rowKey = QStringLiteral("unchanged");
        const Status s =
            tables.GetEntity(QStringLiteral("USERS"), QStringLiteral("1"), QStringLiteral("1"), e);
        EXPECT_FALSE(s.ok());
        EXPECT_EQ(s.text, QString::fromLatin1(text));
        EXPECT_EQ(e.rowKey, QStringLiteral("unchanged"));
    }
}
