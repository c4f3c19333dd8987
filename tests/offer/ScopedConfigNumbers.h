#pragma once
// The brand configuration's numbers for one test: the map holds only the
// numbers every test program starts with, the test sets what it needs, and
// the map gets back what it held.
#include "foundation/config/BrandConfiguration.h"
#include "tests/support/TestSupport.h"

#include <initializer_list>
#include <utility>

namespace zantest {

class ScopedConfigNumbers {
public:
    explicit ScopedConfigNumbers(std::initializer_list<std::pair<const char*, double>> values = {})
        : saved_(theConfigNumbers) {
        theConfigNumbers = baseConfigNumbers();
        for (const auto& [key, value] : values)
            theConfigNumbers.insert(QString::fromLatin1(key), value);
    }
    ~ScopedConfigNumbers() { theConfigNumbers = saved_; }
    ScopedConfigNumbers(const ScopedConfigNumbers&) = delete;
    ScopedConfigNumbers& operator=(const ScopedConfigNumbers&) = delete;

private:
    QMap<QString, double> saved_;
};

} // namespace zantest
