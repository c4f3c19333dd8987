/*
 * Creates containers and puts, gets and deletes blobs over HTTP in Azure Blob Storage. Each call
 * checks its names before any request is built, then has BuildBlobRequest make a request for the
 * current time and Send carry it out. A transport failure comes back as Send's status, and an
 * answer outside 2xx as a ServiceError. File contents pass through a Stream tied to a local file,
 * with the client's size limit applied in both directions.
 */
#include "platform/cloudstore/CloudStore.h"
#include "platform/cloudstore/Http.h"

#include "platform/fileio/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

namespace zan::cloudstore {

namespace {

using detail::Refused;
using detail::Response;
using detail::Send;
using detail::ServiceError;

// The first and last characters must be a lower-case letter or digit, with 1 to 61 characters
// between them. The lookahead refuses two hyphens in a row: "a-b" passes, "a--b" does not.
bool ValidContainerName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[a-z0-9](?!.*--)[a-z0-9-]{1,61}[a-z0-9]$"));
    return re.match(name).hasMatch();
}

bool ValidBlobName(const QString& name) {
    // The length is counted in UTF-16 units, before encoding. A leading slash would double the one
    // BlobPath puts after the container.
    return !name.isEmpty() && name.size() <= 1024 && !name.startsWith(QLatin1Char('/')) &&
           !name.endsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('\\'));
}

// Validates the names; on success `path` is the blob's path as sent.
Status BlobPath(const QString& container, const QString& blobName, QString& path) {
    if (!ValidContainerName(container))
        return Refused(400, QStringLiteral("Invalid container name \"%1\"").arg(container));
    if (!ValidBlobName(blobName))
        return Refused(400, QStringLiteral("Invalid blob name \"%1\"").arg(blobName));
    // Slashes are left as they are, so folders in the name survive: "a b/c.stp" in "box" becomes
    // "box/a%20b/c.stp".
    path = container + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(blobName, "/"));
    return Status();
}

QString LimitText(qint64 limit) {
    return QStringLiteral("The blob is larger than the limit of %1 bytes").arg(limit);
}

} // namespace

BlobClient::BlobClient(Endpoint endpoint) : m_endpoint(std::move(endpoint)) {}

Status BlobClient::CreateContainer(const QString& container) {
    if (!ValidContainerName(container))
        return Refused(400, QStringLiteral("Invalid container name \"%1\"").arg(container));
    RequestParts parts;
    parts.method = "PUT";
    parts.path = container;
    // This query makes the PUT address the container itself and not a blob.
    parts.query = QStringLiteral("restype=container");
    Response r;
    Status s = Send(m_endpoint, BuildBlobRequest(m_endpoint, parts, QDateTime::currentDateTimeUtc()), r);
    if (!s.ok()) return s;
    if (r.status >= 200 && r.status < 300) return Status();
    Status e = ServiceError(r);
    // A container that exists already counts as success, so callers can create it before each use
    // without asking first.
    if (e.serviceCode == QLatin1String("ContainerAlreadyExists")) return Status();
    return e;
}

Status BlobClient::PutBlob(const QString& container, const QString& blobName, const QString& localFile) {
    RequestParts parts;
    Status s = BlobPath(container, blobName, parts.path);
    if (!s.ok()) return s;
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(CURLE_READ_ERROR,
                       QStringLiteral("Cannot read %1: %2").arg(localFile, file.errorString()));
    const qint64 size = file.size();
    // An oversized file is refused before anything is sent.
    if (size > m_maxBlobBytes) return Refused(CURLE_FILESIZE_EXCEEDED, LimitText(m_maxBlobBytes));
    parts.method = "PUT";
    parts.contentType = "application/octet-stream";
    // The length declared in the request and the stream's upload size come from the same reading
    // of the file size and have to agree.
    parts.contentLength = size;
    // The service requires the blob type on this request.
    parts.headers.emplace_back("x-ms-blob-type", "BlockBlob");
    detail::Stream stream;
    stream.upload = &file;
    stream.uploadSize = size;
    Response r;
    s = Send(m_endpoint, BuildBlobRequest(m_endpoint, parts, QDateTime::currentDateTimeUtc()), r, &stream);
    if (!s.ok()) return s;
    if (r.status >= 200 && r.status < 300) return Status();
    return ServiceError(r);
}

Status BlobClient::GetBlob(const QString& container, const QString& blobName, const QString& localFile) {
    RequestParts parts;
    Status s = BlobPath(container, blobName, parts.path);
    if (!s.ok()) return s;
    parts.method = "GET";
    // The download goes to a temporary file, and `localFile` is replaced only by the commit at the
    // end. Each earlier return leaves an existing file as it was.
    AtomicFile target(localFile);
    if (!target.open())
        return Refused(CURLE_WRITE_ERROR,
                       QStringLiteral("Cannot write %1: %2").arg(localFile, target.failure()));
    detail::Stream stream;
    stream.download = &target;
    stream.maxDownload = m_maxBlobBytes;
    Response r;
    s = Send(m_endpoint, BuildBlobRequest(m_endpoint, parts, QDateTime::currentDateTimeUtc()), r, &stream);
    if (!s.ok()) {
        // The transfer stops at maxDownload; its error text is replaced so that both directions
        // report the limit in the same words.
        if (s.code == CURLE_FILESIZE_EXCEEDED) s.text = LimitText(m_maxBlobBytes);
        return s; // the temporary file goes with `target`
    }
    if (r.status < 200 || r.status >= 300) return ServiceError(r);
    // A connection can end early after a 2xx status, so the bytes written are compared with the
    // announced length. Without that header there is nothing to compare and the check is passed
    // over.
    const QByteArray length = r.header("Content-Length");
    if (!length.isEmpty() && length.toLongLong() != target.written())
        return Refused(CURLE_PARTIAL_FILE, QStringLiteral("The blob arrived incomplete"));
    if (!target.commit())
        return Refused(CURLE_WRITE_ERROR,
                       QStringLiteral("Cannot write %1: %2").arg(localFile, target.failure()));
    return Status();
}

// Deleting a blob that does not exist is reported as the service's error, unlike creating a
// container that is already there.
Status BlobClient::DeleteBlob(const QString& container, const QString& blobName) {
    RequestParts parts;
    Status s = BlobPath(container, blobName, parts.path);
    if (!s.ok()) return s;
    parts.method = "DELETE";
    Response r;
    s = Send(m_endpoint, BuildBlobRequest(m_endpoint, parts, QDateTime::currentDateTimeUtc()), r);
    if (!s.ok()) return s;
    if (r.status >= 200 && r.status < 300) return Status();
    return ServiceError(r);
}

} // namespace zan::cloudstore
