// Shared Key signing of table and blob requests: the string-to-sign of each
// service, its HMAC-SHA256 under the account key, and the request builders
// that put the headers the signature covers in place.
#include "platform/cloudstore/CloudStore.h"

#include <QLocale>
#include <QUrl>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <map>

namespace zan::cloudstore {

namespace {

QByteArray Lower(const QByteArray& s) {
    return s.toLower();
}

// The value of a header (the name compared without case); empty when absent.
QByteArray HeaderValue(const SignedRequest& request, const char* name) {
    const QByteArray wanted = Lower(name);
    // The first match wins, so a name that occurs twice in the list gives the value added first.
    for (const auto& [n, v] : request.headers)
        if (Lower(n) == wanted) return v;
    return {};
}

// The URL's path as sent (still percent-encoded) and its query, split by
// hand so that nothing is decoded or re-encoded on the way.
void SplitUrl(const QString& url, QString& path, QString& query) {
    const int scheme = url.indexOf(QLatin1String("://"));
    int start = url.indexOf(QLatin1Char('/'), scheme < 0 ? 0 : scheme + 3);
    const int mark = url.indexOf(QLatin1Char('?'), start < 0 ? 0 : start);
    if (start < 0 || (mark >= 0 && mark < start)) {
        path = QStringLiteral("/");
        query = mark >= 0 ? url.mid(mark + 1) : QString();
        return;
    }
    path = mark >= 0 ? url.mid(start, mark - start) : url.mid(start);
    query = mark >= 0 ? url.mid(mark + 1) : QString();
}

QString Decode(const QString& s) {
    return QUrl::fromPercentEncoding(s.toUtf8());
}

QString JoinUrl(const QString& base, const QString& path, const QString& query) {
    QString url = base;
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    url += QLatin1Char('/') + path;
    if (!query.isEmpty()) url += QLatin1Char('?') + query;
    return url;
}

// The part common to both services: method, URL, body, date and version. The date is stored as a
// header and the signing functions read it back from there, so the date sent and the date signed
// can't differ.
SignedRequest Unsigned(const QString& baseUrl, const RequestParts& parts, const QDateTime& date) {
    SignedRequest r;
    r.method = parts.method;
    r.url = JoinUrl(baseUrl, parts.path, parts.query);
    r.body = parts.body;
    // The C locale keeps the day and month names English whatever the user's locale is, and
    // toUTC() makes the literal GMT true.
    const QByteArray when =
        QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1();
    r.headers.emplace_back("x-ms-date", when);
    r.headers.emplace_back("x-ms-version", kServiceVersion);
    return r;
}

// A contentLength of zero or more overrides the size of parts.body, which serves a body that is
// streamed and so not held in memory; a negative one means "use the body's size". The caller's own
// headers go last, so for a repeated name HeaderValue finds the one set here.
void AddBodyHeaders(SignedRequest& r, const RequestParts& parts, bool alwaysLength) {
    const qint64 length = parts.contentLength >= 0 ? parts.contentLength : parts.body.size();
    if (!parts.contentType.isEmpty()) r.headers.emplace_back("Content-Type", parts.contentType);
    if (alwaysLength || length > 0) r.headers.emplace_back("Content-Length", QByteArray::number(length));
    for (const auto& h : parts.headers)
        r.headers.push_back(h);
}

// These methods state a Content-Length even when the body is empty; for the others it is sent only
// when it is above zero.
bool HasBody(const QByteArray& method) {
    return method == "PUT" || method == "POST" || method == "MERGE";
}

} // namespace

QByteArray TableStringToSign(const SignedRequest& request, const QString& account) {
    QString path, query;
    SplitUrl(request.url, path, query);
    QByteArray resource = '/' + account.toUtf8() + path.toUtf8();
    // Of the query, only the comp parameter is signed.
    for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        if (eq > 0 && item.left(eq) == QLatin1String("comp"))
            resource += "?comp=" + item.mid(eq + 1).toUtf8();
    }
    QByteArray date = HeaderValue(request, "x-ms-date");
    if (date.isEmpty()) date = HeaderValue(request, "Date");
    return request.method + '\n' + HeaderValue(request, "Content-MD5") + '\n' +
           HeaderValue(request, "Content-Type") + '\n' + date + '\n' + resource;
}

// Method, a fixed run of header fields, the x-ms- headers, then the resource with its query
// parameters. The service rebuilds the same string from the request it receives, so one differing
// byte makes it refuse the signature.
QByteArray BlobStringToSign(const SignedRequest& request, const QString& account) {
    QByteArray length = HeaderValue(request, "Content-Length");
    if (length == "0") length.clear(); // a zero length is signed as an empty field
    // x-ms-date is signed among the canonicalized headers; Date only without it.
    const QByteArray date =
        HeaderValue(request, "x-ms-date").isEmpty() ? HeaderValue(request, "Date") : QByteArray();
    QByteArray s = request.method + '\n';
    // The fields are known by position alone, so an absent header still contributes its empty
    // line. A plain GET begins with "GET" and twelve newlines.
    for (const QByteArray& field :
         {HeaderValue(request, "Content-Encoding"), HeaderValue(request, "Content-Language"), length,
          HeaderValue(request, "Content-MD5"), HeaderValue(request, "Content-Type"), date,
          HeaderValue(request, "If-Modified-Since"), HeaderValue(request, "If-Match"),
          HeaderValue(request, "If-None-Match"), HeaderValue(request, "If-Unmodified-Since"),
          HeaderValue(request, "Range")})
        s += field + '\n';

    // The map sorts the headers by name, as the signature requires; names are lowered before
    // insertion so that case can't alter the order.
    std::map<QByteArray, QByteArray> msHeaders;
    for (const auto& [n, v] : request.headers) {
        const QByteArray name = Lower(n.trimmed());
        if (!name.startsWith("x-ms-")) continue;
        QByteArray& slot = msHeaders[name];
        // A repeated header becomes one line with its values joined in the order of the list: "1"
        // and "2" under x-ms-meta-a give "x-ms-meta-a:1,2".
        slot = slot.isEmpty() ? v.simplified() : slot + ',' + v.simplified();
    }
    for (const auto& [n, v] : msHeaders)
        s += n + ':' + v + '\n';

    QString path, query;
    SplitUrl(request.url, path, query);
    s += '/' + account.toUtf8() + path.toUtf8();
    // Unlike the path, the parameters are signed decoded, with lower-case names in sorted order.
    // "restype=container&comp=list" adds "\ncomp:list\nrestype:container". Each line starts with
    // its newline, so the string ends without one.
    std::map<QString, std::vector<QString>> params;
    for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const int eq = item.indexOf(QLatin1Char('='));
        const QString name = Decode(eq < 0 ? item : item.left(eq)).toLower();
        params[name].push_back(eq < 0 ? QString() : Decode(item.mid(eq + 1)));
    }
    for (auto& [name, values] : params) {
        std::sort(values.begin(), values.end());
        s += '\n' + name.toUtf8() + ':';
        for (size_t i = 0; i < values.size(); ++i)
            s += (i ? "," : "") + values[i].toUtf8();
    }
    return s;
}

// Returns an empty array when the key is not valid base64, decodes to nothing, or the HMAC fails.
QByteArray AuthorizationHeader(const QString& account, const QByteArray& key,
                               const QByteArray& stringToSign) {
    // Trimming lets a key with a trailing line break pass. Decoding is strict because a lenient
    // decoder would skip bad characters and sign with a different key.
    const auto decoded =
        QByteArray::fromBase64Encoding(key.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) return {};
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLength = 0;
    if (!HMAC(EVP_sha256(), decoded.decoded.constData(), int(decoded.decoded.size()),
              reinterpret_cast<const unsigned char*>(stringToSign.constData()), size_t(stringToSign.size()),
              mac, &macLength))
        return {};
    QByteArray signature(reinterpret_cast<const char*>(mac), int(macLength));
    // The 32-byte MAC becomes 44 base64 characters.
    return "SharedKey " + account.toUtf8() + ':' + signature.toBase64();
}

SignedRequest BuildTableRequest(const Endpoint& endpoint, const RequestParts& parts, const QDateTime& date) {
    SignedRequest r = Unsigned(endpoint.tableUrl, parts, date);
    // Full metadata: the service annotates every property with its type.
    r.headers.emplace_back("Accept", "application/json;odata=fullmetadata");
    r.headers.emplace_back("DataServiceVersion", "3.0;NetFx");
    r.headers.emplace_back("MaxDataServiceVersion", "3.0;NetFx");
    AddBodyHeaders(r, parts, HasBody(parts.method));
    // Signing comes last, since the string to sign is read from r.headers. A Content-Type or date
    // header added or changed after this would no longer match the signature.
    r.headers.emplace_back("Authorization", AuthorizationHeader(endpoint.account, endpoint.key,
                                                                TableStringToSign(r, endpoint.account)));
    return r;
}

SignedRequest BuildBlobRequest(const Endpoint& endpoint, const RequestParts& parts, const QDateTime& date) {
    SignedRequest r = Unsigned(endpoint.blobUrl, parts, date);
    AddBodyHeaders(r, parts, HasBody(parts.method));
    // Every x-ms- header is part of the signature, so those from parts.headers must be in r before
    // this point.
    r.headers.emplace_back("Authorization", AuthorizationHeader(endpoint.account, endpoint.key,
                                                                BlobStringToSign(r, endpoint.account)));
    return r;
}

} // namespace zan::cloudstore
