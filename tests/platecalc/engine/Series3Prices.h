#pragma once
// The prices a series-3 exchanger is assembled from, as the verification and
// the free selection price it with price group 1, pitch 4 and no options.
#include "platecalc/engine/PackCost.h"

namespace ostreltest {

// The large-size pack price of one module.
inline double Series3PackPrice(short model, double pack, double total, double byPass, short packs, short flag,
                               double multiplier = 0.9) {
    return ostrel::CalcPackPrice(1, 1, 0, model, 4, pack, total, 0, 0, byPass, packs, 0, 0, 0, 0, 0, 1.0,
                                 multiplier, flag, 1);
}

// By-pass frame (part 1) or damper (part 2) cost in the price list's terms.
inline double Series3Component(short model, double pack, double byPass, short kind, short flag, short part) {
    return ostrel::GroupFactor(1, ostrel::ByPassComponentCost(1, model, pack, byPass, kind, 0, flag, part)) *
           1.0 * 0.9;
}

} // namespace ostreltest
