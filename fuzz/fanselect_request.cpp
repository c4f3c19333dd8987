// Requests to the second fan maker's library stand-in (libfanselect), linked
// as its callers load it. First byte even: the rest is UTF-8 text; odd: the
// rest is UTF-16 units as they lie.
#include "components/fanselect/api/FanSelect.h"
#include "fuzz/FuzzSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>
#include <string>

// With C linkage the linker does not compare parameter types, so this declaration has to be kept
// in step with the definition by hand.
extern "C" const char16_t* FanSelectOrdinal5(const char16_t* richiesta);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser runs on the first input only, before any request, so the library sees
    // the changed TMPDIR from its first call.
    static const bool pronto = [] {
        zanfuzz::ensureApplication(false);
        // The charts go to the harness's own folder.
        qputenv("TMPDIR", zanfuzz::tempFolder().toUtf8());
        return true;
    }();
    (void)pronto;
    if (size == 0) return 0;
    std::u16string testo;
    // Decoding UTF-8 replaces malformed sequences, so this branch gives well-formed text; the
    // other one can also produce lone surrogates.
    if (data[0] % 2 == 0) {
        const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
        testo.assign(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size()));
    } else {
        // An odd byte at the end is dropped: size 6 leaves 5 bytes and gives 2 units. The copy
        // avoids reading 16-bit units from an unaligned address.
        testo.resize((size - 1) / 2);
        std::memcpy(testo.data(), data + 1, testo.size() * 2);
    }
    const QString detail = QString::fromStdU16String(testo.substr(0, 2000));
    // The request ends at the first zero unit, so the library may see less than testo holds.
    const char16_t* r = FanSelectOrdinal5(testo.c_str());
    zanfuzz::check(r != nullptr, "a null reply", detail);
    // Makes a deep copy up to the terminating zero, independent of the library's buffer.
    const QString risposta = QString::fromUtf16(r);
    zanfuzz::check(QString::fromUtf16(r) == risposta, "the reply changed before the next call", detail);
    if (risposta == QLatin1String("[]")) return 0;
    QJsonParseError e{};
    const QJsonDocument d = QJsonDocument::fromJson(risposta.toUtf8(), &e);
    zanfuzz::check(e.error == QJsonParseError::NoError, "the reply is not JSON", detail);
    if (d.isObject()) {
        const QJsonObject o = d.object();
        if (o.contains(QLatin1String(fanselect::kErrore)))
            zanfuzz::check(o.size() == 1, "an error reply with other members", detail);
        else
            zanfuzz::check(o.keys() == QStringList({"ARTICLE_NO", "CHART_FILE", "TYPE"}),
                           "a chart reply's members", detail);
        return 0;
    }
    zanfuzz::check(d.isArray(), "a reply neither object nor array", detail);
    for (const QJsonValue& v : d.array()) {
        const QJsonObject o = v.toObject();
        // An element that is not an object becomes an empty one and fails on the count. Count and
        // names together rule out extra members.
        zanfuzz::check(o.size() == fanselect::kNumeroMembriRicerca, "a fan without every member", detail);
        for (const char* k : fanselect::kMembriRicerca)
            zanfuzz::check(o.contains(QLatin1String(k)), "a fan without every member", detail);
    }
    return 0;
}
