// Answers of the cloud store's table service: entity bodies, query pages,
// table lists and error bodies. An entity read and fit to be sent is sent
// as a body that reads back to the same keys and properties; an error body
// gives the answer's status.
#include "fuzz/FuzzSupport.h"
#include "platform/cloudstore/CloudStore.h"
#include "platform/cloudstore/Entities.h"
#include "platform/cloudstore/Http.h"

using namespace zan::cloudstore;

namespace {

void checkRoundTrip(const Entity& e) {
    if (!detail::CheckEntity(e, nullptr)) return;
    Entity back;
    QString error;
    zanfuzz::check(detail::ParseEntity(EntityJson(e), back, &error), "a body written does not read", error);
    zanfuzz::check(back.partitionKey == e.partitionKey && back.rowKey == e.rowKey,
                   "keys differ after a round trip");
    zanfuzz::check(back.properties.size() == e.properties.size(), "a property was lost in a round trip");
    for (const Property& p : e.properties) {
        const Property* q = back.Find(p.name);
        zanfuzz::check(q != nullptr, "a property was lost in a round trip", p.name);
        zanfuzz::check(q->type == p.type && q->value == p.value, "a property reads back different", p.name);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zanfuzz::ensureApplication(false);
    if (size == 0) return 0;
    const QByteArray input = zanfuzz::bytesOf(data + 1, size - 1);
    QString error;
    switch (data[0] % 4) {
    case 0: {
        Entity e;
        if (detail::ParseEntity(input, e, &error)) checkRoundTrip(e);
        break;
    }
    case 1: {
        std::vector<Entity> rows;
        if (detail::ParseEntities(input, rows, &error))
            for (const Entity& e : rows)
                checkRoundTrip(e);
        break;
    }
    case 2: {
        std::vector<QString> names;
        detail::ParseTableNames(input, names);
        break;
    }
    default: {
        detail::Response r;
        r.status = 400 + data[0] % 100;
        r.body = input;
        const Status s = detail::ServiceError(r);
        zanfuzz::check(!s.ok() && s.httpStatus == r.status, "an error body gives no refusal");
        break;
    }
    }
    return 0;
}
