#pragma once
// A client of the storage service's table and blob REST protocol, requests
// signed with the account's shared key (HMAC-SHA256 over the canonical
// request), on libcurl.
//
// Transport rules, the same for every call:
// - HTTPS with the certificate and the host name verified, TLS 1.2 or later;
//   plain HTTP only to a loopback address (the local storage emulator), any
//   other http:// endpoint is refused before a connection is made;
// - a connect timeout and a transfer timeout (Endpoint);
// - a blob larger than kMaxBlobBytes is neither sent nor kept.
// Nothing here logs or returns a key, a signature or a request's
// Authorization header, but the signing helpers the tests call.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

namespace zan::cloudstore {

// The largest blob sent or received: the offer transfer file's cap.
constexpr qint64 kMaxBlobBytes = qint64(256) * 1024 * 1024;

// Where an account's services answer and how they are reached.
struct Endpoint {
    QString account;  // storage account name
    QByteArray key;   // the account's access key, base64 text as the account gives it; never logged
    QString tableUrl; // e.g. https://acct.table.core.windows.net, http://127.0.0.1:10002/devstoreaccount1
    QString blobUrl;  // e.g. https://acct.blob.core.windows.net, http://127.0.0.1:10000/devstoreaccount1
    QString caFile; // PEM file of further trusted authorities, added to the system's store; empty: that store
                    // only
    int connectTimeoutMs = 5000;
    int transferTimeoutMs = 120000;

    // The public endpoints of a real account (https://<account>.table... and .blob.core.windows.net).
    static Endpoint ForAccount(const QString& account, const QByteArray& key);
};

// Entity property types; the numbers are the type codes callers pass.
enum class EdmType : int { DateTime = 2, Double = 3, Int32 = 5, String = 7 };

// One property: its value as text. String: UTF-8; Int32: "%d"; Double: the
// decimal text (as written, or the service's number); DateTime:
// "YYYY-MM-DDTHH:MM:SSZ" (a fraction of a second the service adds is cut off).
struct Property {
    QString name;
    EdmType type = EdmType::String;
    QByteArray value;
};

struct Entity {
    QString partitionKey, rowKey;
    QString etag; // as the service gave it with the entity; empty for one not yet stored
    std::vector<Property> properties;

    const Property* Find(const QString& name) const;
    // Adds the property, replacing one of the same name.
    void Set(Property property);
};

// The outcome of a call. code 0: success. Otherwise the HTTP status of a
// refusal of the service (400 to 599; a redirect, never followed, gives its
// 3xx), or a transport code (1 to 99,
// libcurl's), with a text: the service's message ("The specified blob does
// not exist.") or the transport's ("Host not found", "Connection timed
// out", "Connection refused", "Certificate not trusted", "Plain HTTP is
// refused for a host that is not a loopback address", ...). A request
// refused here before anything is sent has httpStatus 0 and a code of the
// same kinds: 400 (a bad table, container or blob name, a property value
// that is not of its type, an answer that is not readable), 63 (a blob above
// the cap), 77 (an unreadable caFile), 67 (a key that is no base64 text),
// 26 or 23 (the local file cannot be read or written).
struct Status {
    int code = 0;
    QString text;
    QString serviceCode; // the service's error code: "BlobNotFound", "UpdateConditionNotSatisfied", ...
    int httpStatus = 0;
    bool ok() const { return code == 0; }
};

// True for the service's refusal of the key or of the signature: HTTP 403
// with "AuthenticationFailed" (the storage service's code) or
// "AuthorizationFailure" (what the emulator answers to a wrong key). A
// transport failure is none.
bool IsAuthenticationRefusal(const Status& status);

// True for http(s) URLs whose host is 127.0.0.0/8, ::1 or "localhost".
bool IsLoopbackUrl(const QString& url);

class TableClient {
public:
    explicit TableClient(Endpoint endpoint);
    const Endpoint& endpoint() const { return m_endpoint; }

    // Every table of the account (all pages).
    Status ListTables(std::vector<QString>& names);
    // Creates a table; one that exists already is a success.
    Status CreateTable(const QString& table);
    Status GetEntity(const QString& table, const QString& partitionKey, const QString& rowKey, Entity& out);
    // Stores a new entity (refused when the keys exist); sets its etag.
    Status InsertEntity(const QString& table, Entity& entity);
    // Replaces the stored entity with this one, only while the stored one
    // still has entity.etag (If-Match; "*" when the etag is empty); sets the
    // new etag. A changed entity gives 412 "UpdateConditionNotSatisfied".
    Status UpdateEntity(const QString& table, Entity& entity);
    Status DeleteEntity(const QString& table, const QString& partitionKey, const QString& rowKey,
                        const QString& etag = QStringLiteral("*"));
    // The entities matching an OData filter (the text as the filter
    // language writes it, URL-encoded here), every page followed to the
    // last through the continuation tokens, in the service's order.
    Status QueryEntities(const QString& table, const QString& filter, std::vector<Entity>& out);

private:
    Endpoint m_endpoint;
};

class BlobClient {
public:
    explicit BlobClient(Endpoint endpoint);
    const Endpoint& endpoint() const { return m_endpoint; }

    // The largest blob this client sends or keeps (kMaxBlobBytes; tests lower it).
    void setMaxBlobBytes(qint64 bytes) { m_maxBlobBytes = bytes; }
    qint64 maxBlobBytes() const { return m_maxBlobBytes; }

    // Creates a container; one that exists already is a success.
    Status CreateContainer(const QString& container);
    // Stores the file as a block blob, replacing one of the same name.
    Status PutBlob(const QString& container, const QString& blobName, const QString& localFile);
    // Writes the blob into localFile through a temporary file beside it,
    // renamed into place only when the whole blob arrived.
    Status GetBlob(const QString& container, const QString& blobName, const QString& localFile);
    Status DeleteBlob(const QString& container, const QString& blobName);

private:
    Endpoint m_endpoint;
    qint64 m_maxBlobBytes = kMaxBlobBytes;
};

// ---- Signing (what every request carries; exposed for the golden tests) ----

// A request as signed: method, full URL, headers (name, value) and body.
struct SignedRequest {
    QByteArray method;
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

// What a request is made of before it is signed.
struct RequestParts {
    QByteArray method;
    QString path;  // below the service URL, percent-encoded as sent: "Tables", "offers()", "txp00001/a.zip"
    QString query; // percent-encoded, without "?": "$filter=...", "restype=container"
    QByteArray contentType;    // empty: none
    QByteArray body;           // the body of a table request
    qint64 contentLength = -1; // the size of a body streamed from a file; -1: the size of body
    std::vector<std::pair<QByteArray, QByteArray>>
        headers; // further headers: If-Match, Prefer, x-ms-blob-type
};

// The protocol version every request names.
inline constexpr char kServiceVersion[] = "2019-02-02";

// The request exactly as the clients send it at `date` (UTC): the URL, the
// service's headers, x-ms-date and last the Authorization header (with an
// empty value when the key is no base64 text). The clients call these with
// the current time; the tests with a fixed one.
SignedRequest BuildTableRequest(const Endpoint& endpoint, const RequestParts& parts, const QDateTime& date);
SignedRequest BuildBlobRequest(const Endpoint& endpoint, const RequestParts& parts, const QDateTime& date);

// The Shared Key string-to-sign of a table request and of a blob request.
QByteArray TableStringToSign(const SignedRequest& request, const QString& account);
QByteArray BlobStringToSign(const SignedRequest& request, const QString& account);
// "SharedKey <account>:<base64 HMAC-SHA256 of stringToSign under the decoded key>";
// empty when the key is no base64 text.
QByteArray AuthorizationHeader(const QString& account, const QByteArray& key, const QByteArray& stringToSign);

// The JSON body of an entity as sent to the table service.
QByteArray EntityJson(const Entity& entity);

} // namespace zan::cloudstore
