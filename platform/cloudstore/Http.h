#pragma once
// The transport of the storage clients: one signed request over libcurl
// under the transport rules of CloudStore.h, and the service's error bodies
// read into a Status.
#include "platform/cloudstore/CloudStore.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

class QIODevice;

namespace zan {
class AtomicFile;
}

namespace zan::cloudstore::detail {

struct Response {
    long status = 0;
    QByteArray reason; // of the status line
    QByteArray body;   // of a table request, or of a refused blob request
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    // The value of a response header (the name compared without case).
    QByteArray header(const char* name) const;
};

// A body streamed from a file (upload) or into one (download).
struct Stream {
    QIODevice* upload = nullptr; // read from its current position, uploadSize bytes
    qint64 uploadSize = 0;
    AtomicFile* download = nullptr; // written only with a 2xx answer's body
    qint64 maxDownload = kMaxBlobBytes;
};

// Sends the request. A transport failure, or a refusal before sending,
// gives its Status; an answer of the service gives ok() whatever its HTTP
// status: the caller reads response.status (ServiceError for a refusal).
Status Send(const Endpoint& endpoint, const SignedRequest& request, Response& response,
            Stream* stream = nullptr);

// The Status of an answer outside 2xx: the HTTP status, the service's code
// and the first line of its message (a JSON or an XML error body).
Status ServiceError(const Response& response);

// A local refusal before anything is sent (bad name, bad value).
Status Refused(int code, const QString& text);

} // namespace zan::cloudstore::detail
