// Damper size texts ("2x800x600") and the small readers they rest on.
#include "foundation/util/Text.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The value -7 is finite, so a number the parser leaves untouched passes the check below.
    int nserr = -7, tipoX = -7, tipoY = -7;
    double h = -7, b = -7;
    QString sizeText = QStringLiteral("old");
    zan::ParseDamperSizeText(text, nserr, h, b, sizeText, tipoX, tipoY);
    zanfuzz::check(std::isfinite(h) && std::isfinite(b), "a damper size is not a finite number", text);
    // An untouched "old" would fail here for a text of one or two characters; the empty text is
    // exempt.
    zanfuzz::check(sizeText.size() <= text.size() || text.isEmpty(), "the size text is longer than the text",
                   text);
    zan::LeadingInt(text);
    int position = 0;
    // Allows size + 1 calls: for "2x8" a fifth call fails, so a reader that stands still cannot
    // hang the run.
    for (int guard = 0; position < text.size(); ++guard) {
        zanfuzz::check(guard <= text.size(), "ReadToken does not move on", text);
        zan::ReadToken(text, position, QStringLiteral("x"));
    }
    return 0;
}
