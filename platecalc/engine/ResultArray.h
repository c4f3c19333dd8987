#pragma once
// The result records a selection appends to: the array of the 500 records
// and the index of the last record written (-1 before the first).

#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

struct ResultArray {
    PiastreResult* records = nullptr;
    short lastIndex = -1;
};

} // namespace ostrel
