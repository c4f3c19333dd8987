// Replies of the fan-maker selection service: the object splitter walks to
// the end of any text, and the member reader answers for any key. The first
// line of the input is a key to ask for, the rest the reply.
#include "foundation/util/Json.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 16384) return 0;
    const QString all = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const int nl = all.indexOf(QLatin1Char('\n'));
    const QString key = nl < 0 ? QString() : all.left(nl);
    const QString reply = nl < 0 ? all : all.mid(nl + 1);
    static const QString keys[] = {QStringLiteral("TYPE"), QStringLiteral("\"TYPE"), QStringLiteral("PRICE"),
                                   QStringLiteral("\""), QString()};
    int position = 0;
    for (int guard = 0;; ++guard) {
        zanfuzz::check(guard <= reply.size() + 1, "ReadJsonObject does not move on", reply);
        const int before = position;
        const QString object = zan::ReadJsonObject(reply, position);
        if (position == -1) {
            zanfuzz::check(object.isEmpty(), "the end of the reply gives an object");
            break;
        }
        zanfuzz::check(position > before && position <= reply.size(),
                       "ReadJsonObject moves backwards or too far", reply);
        zanfuzz::check(!object.isEmpty(), "ReadJsonObject gives an empty object before the end");
        for (const QString& k : keys)
            zan::GetJsonValue(object, k);
        zan::GetJsonValue(object, key);
    }
    // A reply that is one object is read directly too.
    zan::GetJsonValue(reply, key);
    return 0;
}
