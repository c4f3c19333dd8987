// What the clients send, byte for byte: the signed requests of fixed table
// and blob calls (the string-to-sign and the Authorization header under the
// development key at a fixed time), an entity's JSON body, and the loopback
// rule of plain HTTP.
#include "platform/cloudstore/CloudStore.h"

#include "tests/support/Azurite.h"
#include "tests/support/TestSupport.h"

#include <QUrl>

#include <gtest/gtest.h>

using namespace zan::cloudstore;

namespace {

// The account name is also the first path segment of both URLs, as the emulator addresses
// accounts. The golden tests open no connection, so the ports matter there just as text in the
// URL.
Endpoint DevEndpoint() {
    Endpoint e;
    e.account = QString::fromLatin1(zantest::Azurite::kAccount);
    e.key = zantest::Azurite::kKey;
    e.tableUrl = QStringLiteral("http://127.0.0.1:10002/devstoreaccount1");
    e.blobUrl = QStringLiteral("http://127.0.0.1:10000/devstoreaccount1");
    return e;
}

// The signed requests carry their date, so a running clock would change every golden. UTC keeps
// the result independent of the machine's time zone.
const QDateTime kDate(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);

// The request as the golden files show it: method and URL, the headers, the
// body, then the string-to-sign.
QByteArray Describe(const SignedRequest& r, const QByteArray& stringToSign) {
    QByteArray out = r.method + ' ' + r.url.toUtf8() + '\n';
    // Headers are printed in the order of the request and not sorted, so a change of order shows
    // up as a difference from the golden.
    for (const auto& [name, value] : r.headers)
        out += name + ": " + value + '\n';
    out += "\n" + r.body + (r.body.isEmpty() ? "" : "\n");
    // The newline before the end marker is added here, so a string-to-sign that itself ends in a
    // newline shows as an empty line.
    out += "--- string to sign ---\n" + stringToSign + "\n--- end ---\n";
    return out;
}

Entity FourTypes() {
    Entity e;
    e.partitionKey = QStringLiteral("00042");
    e.rowKey = QStringLiteral("2024-000017");
    // The customer value holds double quotes, which JSON must escape, and a non-ASCII letter; the
    // price has a trailing zero in its text.
    e.properties = {{QStringLiteral("created"), EdmType::DateTime, "2024-05-06T07:08:09Z"},
                    {QStringLiteral("price"), EdmType::Double, "1234.50"},
                    {QStringLiteral("shared"), EdmType::Int32, "-7"},
                    {QStringLiteral("customer"), EdmType::String, "Caf\xc3\xa9 \"A&B\" l'angolo"}};
    return e;
}

// Path and query are taken as already percent-encoded. A contentLength of -1 stands for a length
// not given, and extra headers are appended by the caller afterwards.
RequestParts Parts(const char* method, const QString& path, const QString& query = {},
                   const QByteArray& contentType = {}, const QByteArray& body = {},
                   qint64 contentLength = -1) {
    RequestParts p;
    p.method = method;
    p.path = path;
    p.query = query;
    p.contentType = contentType;
    p.body = body;
    p.contentLength = contentLength;
    return p;
}

// `table` selects both the builder and the string-to-sign function, which must belong to the same
// service; `golden` is the file name without its extension.
struct RequestCase {
    const char* golden;
    bool table;
    RequestParts parts;
};

} // namespace

TEST(CloudStoreSigning, RequestsMatchTheirGoldens) {
    RequestParts insert =
        Parts("POST", QStringLiteral("REMOTEOFFERZan"), {}, "application/json", EntityJson(FourTypes()));
    insert.headers.emplace_back("Prefer", "return-no-content");
    RequestParts update =
        Parts("PUT", QStringLiteral("REMOTEOFFERZan(PartitionKey='00042',RowKey='2024-000017')"), {},
              "application/json", EntityJson(FourTypes()));
    update.headers.emplace_back("If-Match", "W/\"datetime'2024-05-06T07%3A08%3A09.1234567Z'\"");
    // Shaped like the request for a later page: the filter value is encoded, then the two
    // continuation keys follow as further parameters.
    const RequestParts query =
        Parts("GET", QStringLiteral("REMOTEOFFERZan()"),
              QStringLiteral("$filter=") +
                  QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("PartitionKey eq '00042'"))) +
                  QStringLiteral("&NextPartitionKey=1!8!MDAwNDI-&NextRowKey=1!12!MjAyNC0wMDA5OTk-"));
    const RequestParts container =
        Parts("PUT", QStringLiteral("txp00042"), QStringLiteral("restype=container"));
    // The body is empty and the length is given by itself (5242880 = 5 * 1024 * 1024), so a large
    // upload can be signed without holding its bytes.
    RequestParts put =
        Parts("PUT", QStringLiteral("txp00042/offer%2017.zip"), {}, "application/octet-stream", {}, 5242880);
    put.headers.emplace_back("x-ms-blob-type", "BlockBlob");
    const RequestParts get = Parts("GET", QStringLiteral("txp00042/offer%2017.zip"));

    const RequestCase cases[] = {
        {"table-insert", true, insert}, {"table-update", true, update},
        {"table-query", true, query},   {"blob-create-container", false, container},
        {"blob-put", false, put},       {"blob-get", false, get},
    };
    const Endpoint endpoint = DevEndpoint();
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.golden);
        const SignedRequest r = c.table ? BuildTableRequest(endpoint, c.parts, kDate)
                                        : BuildBlobRequest(endpoint, c.parts, kDate);
        // Computed again from the finished request, which already contains the Authorization
        // header. The comparison below holds only if that header does not alter the string.
        const QByteArray sts =
            c.table ? TableStringToSign(r, endpoint.account) : BlobStringToSign(r, endpoint.account);
        // Fatal, because back() on an empty vector is undefined.
        ASSERT_FALSE(r.headers.empty());
        EXPECT_EQ(r.headers.back().first, "Authorization");
        EXPECT_EQ(r.headers.back().second, AuthorizationHeader(endpoint.account, endpoint.key, sts));
        EXPECT_TRUE(zantest::matchesGolden(
            Describe(r, sts),
            QStringLiteral("tests/platform/cloudstore/golden/%1.txt").arg(QLatin1String(c.golden))));
    }
}

TEST(CloudStoreSigning, AuthorizationIsTheHmacOfTheStringToSign) {
    // HMAC-SHA256 of "abc" under the key bytes "key" (base64 "a2V5").
    EXPECT_EQ(AuthorizationHeader(QStringLiteral("acct"), "a2V5", "abc"),
              "SharedKey acct:nBluMtwBdfhvSxy4konWYZ3mvuaZ5MN45oMJ7Zehpqs=");
    // A key that does not decode, or an empty one, gives an empty header and not a signature made
    // with the wrong bytes.
    EXPECT_TRUE(AuthorizationHeader(QStringLiteral("acct"), "not base64!", "abc").isEmpty());
    EXPECT_TRUE(AuthorizationHeader(QStringLiteral("acct"), "", "abc").isEmpty());
}

TEST(CloudStoreSigning, EntityJsonMatchesItsGolden) {
    EXPECT_TRUE(zantest::matchesGolden(EntityJson(FourTypes()) + '\n',
                                       QStringLiteral("tests/platform/cloudstore/golden/entity.json")));
}

TEST(CloudStoreSigning, LoopbackUrls) {
    const struct {
        const char* url;
        bool loopback;
    } cases[] = {
        {"http://127.0.0.1:10002/devstoreaccount1", true},
        {"http://127.1.2.3/x", true},
        {"https://127.0.0.1", true},
        {"http://[::1]:10000/devstoreaccount1", true},
        {"http://localhost:10000", true},
        {"http://LOCALHOST", true},
        {"http://10.0.0.1", false},
        {"http://128.0.0.1", false},
        {"http://example.com", false},
        {"https://example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"http://localhost.example.com", false},
        {"http://127.0.0.1@example.com/", false},
        {"http://example.com#@127.0.0.1/", false},
        {"http://127.1/", true},
        {"http://[::2]", false},
        {"http://[::ffff:127.0.0.1]", false},
        {"ftp://127.0.0.1", false},
        {"file:///tmp/x", false},
        {"not a url", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsLoopbackUrl(QString::fromLatin1(c.url)), c.loopback) << c.url;
}

TEST(CloudStoreTransport, PlainHttpToAnotherHostIsRefusedBeforeAnyConnection) {
    Endpoint e = DevEndpoint();
    // A name that would not even resolve: the refusal comes first.
    e.tableUrl = QStringLiteral("http://storage.example.invalid/devstoreaccount1");
    // A private network address is still not loopback, so it is refused as well.
    e.blobUrl = QStringLiteral("http://10.0.0.1/devstoreaccount1");
    std::vector<QString> names;
    const Status t = TableClient(e).ListTables(names);
    const Status b = BlobClient(e).DeleteBlob(QStringLiteral("txp00001"), QStringLiteral("a.zip"));
    for (const Status& s : {t, b}) {
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.text, QStringLiteral("Plain HTTP is refused for a host that is not a loopback address"));
        EXPECT_EQ(s.httpStatus, 0);
    }
    // Here the host is loopback and the scheme alone causes the refusal.
    e.tableUrl = QStringLiteral("ftp://127.0.0.1/devstoreaccount1");
    EXPECT_EQ(TableClient(e).ListTables(names).code, 1);
}
