// Brand configuration text: the decoder (8-bit and UTF-16 forms) and the
// reader that fills the option maps, plus the field cutter the callers use
// on its values.
#include "foundation/config/BrandConfiguration.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = zanfuzz::bytesOf(data, size);
    QString text;
    BrandConfigFailure why = BrandConfigFailure::None;
    const bool decoded = DecodeBrandConfigurationText(bytes, text, &why);
    const bool read = ReadBrandConfiguration(bytes, &why);
    zanfuzz::check(decoded == read, "the reader and the decoder disagree on the same bytes");
    if (read) {
        for (const QString& v : std::as_const(theConfigStrings)) {
            int pos = 0;
            for (int guard = 0; pos < v.size(); ++guard) {
                zanfuzz::check(guard <= v.size(), "CutField does not move on");
                CutField(v, pos, QStringLiteral(";"));
            }
            ConfigValueToInt(v);
        }
    }
    // The maps would otherwise grow across inputs.
    ClearBrandConfiguration();
    return 0;
}
