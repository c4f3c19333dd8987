/*
 * Implements the client for Azure Table storage, with the helpers for endpoints, entities and
 * loopback addresses that go with it. A table call checks the table name, fills RequestParts and
 * passes them to TableCall, which builds a request for the current time and sends it. Failures
 * before or during the transfer come back as they are, and answers outside 2xx become a
 * ServiceError. Entities carry their ETag from one call to the next, which is how an update
 * notices a change made in between. Listings and queries follow the service's continuation headers
 * until none is left.
 */
#include "platform/cloudstore/CloudStore.h"

#include "platform/cloudstore/Entities.h"
#include "platform/cloudstore/Http.h"

#include <QRegularExpression>
#include <QUrl>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

#include <cstring>

namespace zan::cloudstore {

Endpoint Endpoint::ForAccount(const QString& account, const QByteArray& key) {
    Endpoint e;
    e.account = account;
    e.key = key;
    e.tableUrl = QStringLiteral("https://%1.table.core.windows.net").arg(account);
    e.blobUrl = QStringLiteral("https://%1.blob.core.windows.net").arg(account);
    return e;
}

// The pointer leads into the entity's own list, so it must not be used after the entity is gone or
// its properties change. Names are compared with case.
const Property* Entity::Find(const QString& name) const {
    for (const Property& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

// Replaces a property in place, keeping its position, or appends it; built up through this method
// alone, an entity has one property per name.
void Entity::Set(Property property) {
    for (Property& p : properties)
        if (p.name == property.name) {
            p = std::move(property);
            return;
        }
    properties.push_back(std::move(property));
}

bool IsAuthenticationRefusal(const Status& status) {
    // The status alone does not decide: a 403 with a different service code is not counted as an
    // authentication refusal.
    return status.httpStatus == 403 && (status.serviceCode == QLatin1String("AuthenticationFailed") ||
                                        status.serviceCode == QLatin1String("AuthorizationFailure"));
}

bool IsLoopbackUrl(const QString& url) {
    // The host as libcurl reads it, since libcurl is what connects to it.
    CURLU* u = curl_url();
    if (!u) return false;
    QByteArray scheme, host;
    // If the URL does not parse, scheme and host stay empty and the scheme test below returns
    // false.
    if (curl_url_set(u, CURLUPART_URL, url.toUtf8().constData(), 0) == CURLUE_OK) {
        char* part = nullptr;
        if (curl_url_get(u, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) scheme = QByteArray(part).toLower();
        curl_free(part);
        // Reset before reuse, so that a failed second call does not leave the freed pointer to be
        // freed again.
        part = nullptr;
        if (curl_url_get(u, CURLUPART_HOST, &part, 0) == CURLUE_OK) host = QByteArray(part).toLower();
        curl_free(part);
    }
    curl_url_cleanup(u);
    if (scheme != "http" && scheme != "https") return false;
    if (host == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.constData(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    // libcurl returns an IPv6 host in its brackets, which inet_pton does not accept.
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.constData(), &v6) == 1)
        return std::memcmp(&v6, &in6addr_loopback, sizeof v6) == 0;
    return false;
}

// ---- Tables ----

namespace {

using detail::Refused;
using detail::Response;
using detail::Send;
using detail::ServiceError;

bool ValidTableName(const QString& name) {
    // One letter, then 2 to 62 letters or digits: "abc" passes, while "ab" and "1abc" do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9]{2,62}$"));
    return re.match(name).hasMatch();
}

Status BadTableName(const QString& name) {
    return Refused(400, QStringLiteral("Invalid table name \"%1\"").arg(name));
}

// A key as the entity's address writes it: quotes doubled, percent-encoded.
QString KeyLiteral(const QString& key) {
    QString doubled = key;
    // Doubling has to come before encoding, since afterwards no quote is left to double: "it's"
    // becomes "it''s" and then "it%27%27s".
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QString::fromLatin1(QUrl::toPercentEncoding(doubled));
}

QString EntityPath(const QString& table, const QString& partitionKey, const QString& rowKey) {
    // For table "Parts" and keys "a/b" and "1" this gives Parts(PartitionKey='a%2Fb',RowKey='1').
    // The slash is encoded too, so a key cannot add a path segment.
    return table + QStringLiteral("(PartitionKey='") + KeyLiteral(partitionKey) +
           QStringLiteral("',RowKey='") + KeyLiteral(rowKey) + QStringLiteral("')");
}

QString Encoded(const QByteArray& token) {
    // Continuation tokens arrive as raw header text and may hold characters with a meaning in a
    // query, such as '&' or '+'.
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(token)));
}

Status TableCall(const Endpoint& endpoint, const RequestParts& parts, Response& response) {
    // The time is taken anew for each call, so the later pages of a long listing do not go out
    // with the first page's date.
    const SignedRequest request = BuildTableRequest(endpoint, parts, QDateTime::currentDateTimeUtc());
    return Send(endpoint, request, response);
}

bool Success(const Response& r) {
    return r.status >= 200 && r.status < 300;
}

RequestParts EntityBody(const QByteArray& method, const QString& path, const Entity& entity) {
    RequestParts parts;
    parts.method = method;
    parts.path = path;
    parts.contentType = "application/json";
    parts.body = EntityJson(entity);
    return parts;
}

} // namespace

TableClient::TableClient(Endpoint endpoint) : m_endpoint(std::move(endpoint)) {}

// Collects the names page by page. The first request has no token; each answer's header names
// where the next page starts, and an answer without it ends the loop.
Status TableClient::ListTables(std::vector<QString>& names) {
    names.clear();
    QByteArray next;
    do {
        RequestParts parts;
        parts.method = "GET";
        parts.path = QStringLiteral("Tables");
        if (!next.isEmpty()) parts.query = QStringLiteral("NextTableName=") + Encoded(next);
        Response r;
        Status s = TableCall(m_endpoint, parts, r);
        if (!s.ok()) return s;
        if (!Success(r)) return ServiceError(r);
        std::vector<QString> page;
        // A body that cannot be parsed is reported as 400 although the service itself answered
        // with success.
        if (!detail::ParseTableNames(r.body, page))
            return Refused(400, QStringLiteral("The table list is not readable"));
        names.insert(names.end(), page.begin(), page.end());
        next = r.header("x-ms-continuation-NextTableName");
    } while (!next.isEmpty());
    return Status();
}

Status TableClient::CreateTable(const QString& table) {
    if (!ValidTableName(table)) return BadTableName(table);
    RequestParts parts;
    parts.method = "POST";
    parts.path = QStringLiteral("Tables");
    parts.contentType = "application/json";
    parts.body = detail::TableNameJson(table);
    // Asks the service not to send the created table back, as the answer's body is not used.
    parts.headers.emplace_back("Prefer", "return-no-content");
    Response r;
    Status s = TableCall(m_endpoint, parts, r);
    if (!s.ok()) return s;
    if (Success(r)) return Status();
    Status e = ServiceError(r);
    // An existing table counts as success, so the call can be repeated.
    if (e.serviceCode == QLatin1String("TableAlreadyExists")) return Status();
    return e;
}

Status TableClient::GetEntity(const QString& table, const QString& partitionKey, const QString& rowKey,
                              Entity& out) {
    if (!ValidTableName(table)) return BadTableName(table);
    RequestParts parts;
    parts.method = "GET";
    parts.path = EntityPath(table, partitionKey, rowKey);
    Response r;
    Status s = TableCall(m_endpoint, parts, r);
    if (!s.ok()) return s;
    if (!Success(r)) return ServiceError(r);
    Entity e;
    QString error;
    if (!detail::ParseEntity(r.body, e, &error)) return Refused(400, error);
    // The ETag in the body is preferred, and the header fills in when the body has none.
    // UpdateEntity needs it to detect a change made in between.
    if (e.etag.isEmpty()) e.etag = QString::fromUtf8(r.header("ETag"));
    // `out` is assigned only here, so a failed read leaves the caller's entity untouched.
    out = std::move(e);
    return Status();
}

Status TableClient::InsertEntity(const QString& table, Entity& entity) {
    if (!ValidTableName(table)) return BadTableName(table);
    QString error;
    if (!detail::CheckEntity(entity, &error)) return Refused(400, error);
    RequestParts parts = EntityBody("POST", table, entity);
    parts.headers.emplace_back("Prefer", "return-no-content");
    Response r;
    Status s = TableCall(m_endpoint, parts, r);
    if (!s.ok()) return s;
    if (!Success(r)) return ServiceError(r);
    // The new ETag goes into the caller's entity, so an update can follow without reading it back.
    entity.etag = QString::fromUtf8(r.header("ETag"));
    return Status();
}

Status TableClient::UpdateEntity(const QString& table, Entity& entity) {
    if (!ValidTableName(table)) return BadTableName(table);
    QString error;
    if (!detail::CheckEntity(entity, &error)) return Refused(400, error);
    RequestParts parts = EntityBody("PUT", EntityPath(table, entity.partitionKey, entity.rowKey), entity);
    // With an ETag the update succeeds only while the stored entity still has that version;
    // otherwise the service refuses it. An empty ETag sends "*", which overwrites whatever version
    // is there but still requires the entity to exist.
    parts.headers.emplace_back("If-Match", entity.etag.isEmpty() ? QByteArray("*") : entity.etag.toUtf8());
    Response r;
    Status s = TableCall(m_endpoint, parts, r);
    if (!s.ok()) return s;
    if (!Success(r)) return ServiceError(r);
    // The write gave the entity a new version. Keeping the old ETag would make the caller's next
    // update fail.
    entity.etag = QString::fromUtf8(r.header("ETag"));
    return Status();
}

Status TableClient::DeleteEntity(const QString& table, const QString& partitionKey, const QString& rowKey,
                                 const QString& etag) {
    if (!ValidTableName(table)) return BadTableName(table);
    RequestParts parts;
    parts.method = "DELETE";
    parts.path = EntityPath(table, partitionKey, rowKey);
    // The same rule as for an update: a given ETag limits the deletion to that version, an empty
    // one deletes any version.
    parts.headers.emplace_back("If-Match", etag.isEmpty() ? QByteArray("*") : etag.toUtf8());
    Response r;
    Status s = TableCall(m_endpoint, parts, r);
    if (!s.ok()) return s;
    if (!Success(r)) return ServiceError(r);
    return Status();
}

// Gathers the matches of all pages in `out`; an empty filter asks for the whole table. On failure
// `out` is emptied, so a caller does not take the first pages for the full result.
Status TableClient::QueryEntities(const QString& table, const QString& filter, std::vector<Entity>& out) {
    out.clear();
    if (!ValidTableName(table)) return BadTableName(table);
    QByteArray nextPartition, nextRow;
    do {
        RequestParts parts;
        parts.method = "GET";
        parts.path = table + QStringLiteral("()");
        // The pieces are joined with '&' and absent ones add nothing. The filter is sent again
        // with each page, together with the tokens.
        QStringList query;
        if (!filter.isEmpty())
            query << QStringLiteral("$filter=") + QString::fromLatin1(QUrl::toPercentEncoding(filter));
        if (!nextPartition.isEmpty()) query << QStringLiteral("NextPartitionKey=") + Encoded(nextPartition);
        if (!nextRow.isEmpty()) query << QStringLiteral("NextRowKey=") + Encoded(nextRow);
        parts.query = query.join(QLatin1Char('&'));
        Response r;
        Status s = TableCall(m_endpoint, parts, r);
        if (!s.ok()) {
            out.clear();
            return s;
        }
        if (!Success(r)) {
            out.clear();
            return ServiceError(r);
        }
        QString error;
        // The same vector is passed for each page, so the loop relies on the parser adding to it.
        if (!detail::ParseEntities(r.body, out, &error)) {
            out.clear();
            return Refused(400, error);
        }
        nextPartition = r.header("x-ms-continuation-NextPartitionKey");
        nextRow = r.header("x-ms-continuation-NextRowKey");
    } while (!nextPartition.isEmpty() || !nextRow.isEmpty());
    return Status();
}

} // namespace zan::cloudstore
