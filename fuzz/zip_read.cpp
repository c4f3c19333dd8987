// ZIP archives of one entry: an archive read holds a bare name and at most
// the cap; written again it reads back to the same name and bytes. A refusal
// says why and returns nothing.
#include "fuzz/FuzzSupport.h"
#include "platform/zip/Zip.h"

namespace {
constexpr qint64 kCap = 1 << 20; // small, so that zip bombs stay quick
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = zanfuzz::bytesOf(data, size);
    const zan::ZipReadResult r = zan::ReadZipBytes(input, kCap);
    if (!r.ok()) {
        zanfuzz::check(!r.message.isEmpty(), "a refusal without a reason");
        zanfuzz::check(r.entry.name.isEmpty() && r.entry.bytes.isEmpty(), "a refusal returns an entry",
                       r.message);
        return 0;
    }
    zanfuzz::check(zan::IsBareZipEntryName(r.entry.name), "an accepted entry name is not bare", r.entry.name);
    zanfuzz::check(r.entry.bytes.size() <= kCap, "an accepted entry is larger than the cap", r.entry.name);
    QByteArray again;
    QString error;
    zanfuzz::check(zan::ZipBytes(r.entry.name, r.entry.bytes, &again, &error),
                   "an accepted entry cannot be written", error);
    const zan::ZipReadResult back = zan::ReadZipBytes(again, kCap);
    zanfuzz::check(back.ok(), "a written archive does not read", back.message);
    zanfuzz::check(back.entry.name == r.entry.name && back.entry.bytes == r.entry.bytes,
                   "a written archive reads back different", r.entry.name);
    return 0;
}
