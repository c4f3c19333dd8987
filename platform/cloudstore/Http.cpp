#include "platform/cloudstore/Http.h"

#include "platform/fileio/AtomicFile.h"

#include <QFile>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>

namespace zan::cloudstore::detail {

namespace {

// The largest answer body kept in memory (a table page, an error body).
constexpr qint64 kMaxBodyBytes = qint64(64) * 1024 * 1024;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// True when libcurl runs on OpenSSL, so that its SSL_CTX can be given
// further authorities beside the default ones.
bool CurlUsesOpenSsl() {
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    return info && info->ssl_version && QByteArray(info->ssl_version).startsWith("OpenSSL");
}

struct Transfer {
    CURL* curl = nullptr;
    Response* response = nullptr;
    Stream* stream = nullptr;
    qint64 received = 0;
    bool tooLarge = false;    // the answer passed its cap
    bool writeFailed = false; // the download file refused a write
    bool readFailed = false;  // the upload file refused a read
    QByteArray caFile;
};

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    QByteArray line = QByteArray(data, qsizetype(n)).trimmed();
    if (line.startsWith("HTTP/")) { // a new answer (after a 100 Continue): start over
        t->response->headers.clear();
        const QList<QByteArray> parts = line.split(' ');
        t->response->reason =
            parts.size() > 2 ? line.mid(line.indexOf(' ', line.indexOf(' ') + 1) + 1) : QByteArray();
        return n;
    }
    const int colon = line.indexOf(':');
    if (colon > 0)
        t->response->headers.emplace_back(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    return n;
}

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    t->received += qint64(n);
    if (t->stream && t->stream->download && status >= 200 && status < 300) {
        if (t->received > t->stream->maxDownload) {
            t->tooLarge = true;
            return 0;
        }
        if (t->stream->download->write(data, qint64(n)) != qint64(n)) {
            t->writeFailed = true;
            return 0;
        }
        return n;
    }
    if (t->received > kMaxBodyBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->response->body.append(data, qsizetype(n));
    return n;
}

size_t OnRead(char* buffer, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 got = t->stream->upload->read(buffer, qint64(size * count));
    if (got < 0) {
        t->readFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(got);
}

// Adds the authorities of the endpoint's CA file to the default ones.
CURLcode OnSslContext(CURL*, void* sslContext, void* user) {
    auto* t = static_cast<Transfer*>(user);
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(sslContext));
    if (!store || X509_STORE_load_file(store, t->caFile.constData()) != 1) return CURLE_SSL_CACERT_BADFILE;
    return CURLE_OK;
}

QString TransportText(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: // the store is reached through it: the same failure of the name lookup
        return QStringLiteral("Host not found");
    case CURLE_OPERATION_TIMEDOUT:
        return QStringLiteral("Connection timed out");
    case CURLE_COULDNT_CONNECT:
        return QStringLiteral("Connection refused");
    default:
        return QString::fromUtf8(curl_easy_strerror(code));
    }
}

bool IsCertificateProblem(CURLcode code) {
    return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
           code == CURLE_SSL_ISSUER_ERROR || code == CURLE_SSL_PINNEDPUBKEYNOTMATCH ||
           code == CURLE_SSL_INVALIDCERTSTATUS;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

} // namespace

QByteArray Response::header(const char* name) const {
    const QByteArray wanted = QByteArray(name).toLower();
    for (const auto& [n, v] : headers)
        if (n.toLower() == wanted) return v;
    return {};
}

Status Refused(int code, const QString& text) {
    Status s;
    s.code = code;
    s.text = text;
    return s;
}

Status ServiceError(const Response& response) {
    Status s;
    s.code = int(response.status);
    s.httpStatus = int(response.status);
    QString message;
    const QByteArray body = response.body.trimmed();
    if (body.startsWith('{')) {
        const QJsonObject error =
            QJsonDocument::fromJson(body).object().value(QLatin1String("odata.error")).toObject();
        s.serviceCode = error.value(QLatin1String("code")).toString();
        const QJsonValue m = error.value(QLatin1String("message"));
        message = m.isObject() ? m.toObject().value(QLatin1String("value")).toString() : m.toString();
    } else if (body.startsWith('<')) {
        QXmlStreamReader xml(body);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("Code"))
                s.serviceCode = xml.readElementText();
            else if (xml.name() == QLatin1String("Message"))
                message = xml.readElementText();
        }
    }
    if (s.serviceCode.isEmpty()) s.serviceCode = QString::fromUtf8(response.header("x-ms-error-code"));
    s.text = message.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (s.text.isEmpty())
        s.text = response.reason.isEmpty() ? QStringLiteral("HTTP status %1").arg(response.status)
                                           : QString::fromUtf8(response.reason);
    return s;
}

Status Send(const Endpoint& endpoint, const SignedRequest& request, Response& response, Stream* stream) {
    response = Response();
    const bool https = request.url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    const bool loopback = IsLoopbackUrl(request.url);
    if (!https) {
        if (!request.url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
            return Refused(CURLE_UNSUPPORTED_PROTOCOL, QStringLiteral("Only HTTPS endpoints are accepted"));
        if (!loopback)
            return Refused(CURLE_UNSUPPORTED_PROTOCOL,
                           QStringLiteral("Plain HTTP is refused for a host that is not a loopback address"));
    }
    for (const auto& [name, value] : request.headers)
        if (name == "Authorization" && value.isEmpty())
            return Refused(CURLE_LOGIN_DENIED, QStringLiteral("The access key is no base64 text"));
    Transfer t;
    t.response = &response;
    t.stream = stream;
    if (!endpoint.caFile.isEmpty()) {
        if (!QFile(endpoint.caFile).open(QIODevice::ReadOnly))
            return Refused(
                CURLE_SSL_CACERT_BADFILE,
                QStringLiteral("Cannot read the certificate authority file %1").arg(endpoint.caFile));
        t.caFile = QFile::encodeName(endpoint.caFile);
    }

    GlobalInit();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) return Refused(CURLE_FAILED_INIT, QString::fromUtf8(curl_easy_strerror(CURLE_FAILED_INIT)));
    CURL* c = curl.get();
    t.curl = c;

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&headers](const QByteArray& line) {
        curl_slist* next = curl_slist_append(headers.get(), line.constData());
        if (next) {
            (void)headers.release();
            headers.reset(next);
        }
    };
    bool hasContentType = false;
    for (const auto& [name, value] : request.headers) {
        if (name.toLower() == "content-type") hasContentType = true;
        addHeader(name + ": " + value);
    }
    addHeader("Expect:");                            // no 100-continue round trip
    if (!hasContentType) addHeader("Content-Type:"); // nor one libcurl would add to a body

    const QByteArray url = request.url.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_PATH_AS_IS, 1L); // the path as signed
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(endpoint.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, long(endpoint.transferTimeoutMs));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Zan");
    if (loopback)
        curl_easy_setopt(c, CURLOPT_NOPROXY, "*"); // a loopback peer is never reached through a proxy
    if (!t.caFile.isEmpty()) {
        if (CurlUsesOpenSsl()) {
            curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &OnSslContext);
            curl_easy_setopt(c, CURLOPT_SSL_CTX_DATA, &t);
            curl_easy_setopt(c, CURLOPT_CA_CACHE_TIMEOUT, 0L);
        } else {
            curl_easy_setopt(c, CURLOPT_CAINFO, t.caFile.constData());
        }
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

    if (stream && stream->upload) {
        curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c, CURLOPT_READFUNCTION, &OnRead);
        curl_easy_setopt(c, CURLOPT_READDATA, &t);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(stream->uploadSize));
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else if (request.method == "GET") {
        curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
    } else if (request.method == "PUT" || request.method == "POST" || request.method == "MERGE") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    } else {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    }
    if (stream && stream->download)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(stream->maxDownload));

    const CURLcode rc = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
        const qint64 cap = stream && stream->download ? stream->maxDownload : kMaxBodyBytes;
        Status s = Refused(CURLE_FILESIZE_EXCEEDED,
                           QStringLiteral("The answer is larger than the limit of %1 bytes").arg(cap));
        s.httpStatus = int(response.status);
        return s;
    }
    if (t.writeFailed)
        return Refused(CURLE_WRITE_ERROR,
                       QStringLiteral("Cannot write %1: %2")
                           .arg(stream->download->targetPath(), stream->download->failure()));
    if (t.readFailed)
        return Refused(CURLE_READ_ERROR,
                       QStringLiteral("Cannot read the file to send: %1").arg(stream->upload->errorString()));
    if (rc != CURLE_OK) {
        Status s;
        s.code = int(rc);
        if (IsCertificateProblem(rc))
            s.text = QStringLiteral("Certificate not trusted: ") +
                     QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc));
        else
            s.text = TransportText(rc);
        return s;
    }
    return Status();
}

} // namespace zan::cloudstore::detail
