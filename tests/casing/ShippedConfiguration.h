// The brand configuration of the demo brand as it ships, read for a test
// and cleared afterwards, with the configuration numbers put back as they
// were.
#pragma once

#include "foundation/config/BrandConfiguration.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/support/TestSupport.h"

namespace zantest {

class ShippedConfiguration {
public:
    ShippedConfiguration() {
        ok = ::ReadBrandConfiguration(source(QStringLiteral("data/config/ZanTavioAhu.ini")));
    }
    ~ShippedConfiguration() { ::ClearBrandConfiguration(); }
    ShippedConfiguration(const ShippedConfiguration&) = delete;
    ShippedConfiguration& operator=(const ShippedConfiguration&) = delete;
    bool ok = false;

private:
    ScopedConfigNumbers numbers_;
};

} // namespace zantest
