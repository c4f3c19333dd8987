// The fan catalogue files (FAC.xml, an ADO persisted-XML recordset) as the
// first fan maker's library stand-in reads them at its catalogue's opening.
#include "components/fanmodel/FanModel.h"
#include "fuzz/FuzzSupport.h"

#include <cmath>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto rows = fanmodel::LeggiFacXml(text);
    const QString detail = QString::fromUtf8(text.data(), qsizetype(std::min<size_t>(size, 2000)));
    size_t elements = 0;
    for (size_t p = 0; (p = text.find("<z:row", p)) != std::string::npos; p += 6)
        ++elements;
    zanfuzz::check(rows.size() <= elements, "more rows than row elements", detail);
    for (const auto& [name, weight] : rows) {
        zanfuzz::check(std::isfinite(weight) && weight >= 0, "a weight is not a finite figure of 0 or more",
                       detail);
        zanfuzz::check(name.size() <= size, "a designation longer than the file", detail);
    }
    return 0;
}
