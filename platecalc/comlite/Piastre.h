#pragma once
// The dual interface IPiastre of class Piastre.

#include "platecalc/comlite/ComLite.h"

namespace ostrel {

struct IPiastre : IDispatch {
protected:
    ~IPiastre() = default;
};

} // namespace ostrel
