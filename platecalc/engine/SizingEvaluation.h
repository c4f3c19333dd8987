#pragma once
// Sizing evaluation of a selection candidate: the free selection without a
// given length (no length limit, or a negative one as a ceiling). The pack
// length is sized between the shortest pack the allowed pressure drop
// admits and the maximum pack length so that the requested efficiency
// figure is just met, rounded to the production step and arranged into one
// or two exchangers; a division into two modules keeps the sized pack and
// lengthens each exchanger. The candidate is then rated at the design
// point, priced and appended to the result array.
// Lengths in mm, flows in m3/h, temperatures in deg C, relative humidity in
// percent, pressure in atm, pressure drops in Pa.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"
#include "platecalc/engine/Requirement.h"
#include "platecalc/engine/ResultArray.h"

namespace ostrel {

// Codes of EvaluateSizing; a count of 3 or more exchangers comes back as
// the count itself.
inline constexpr short kSizingDone = 0;          // record written, or nothing to write
inline constexpr short kSizingNoArrangement = 1; // no fit, or two exchangers too long
inline constexpr short kSizingNotReachable = 2;  // efficiency not reachable, or over the ceiling
inline constexpr short kSizingNotShorter = -99;  // not shorter than the model's best length

// results points to the 500 result records; lastIndex is the index of the
// last record written (-1 before the first) and moves on to the new record.
// bestLength is the shortest length of the current model so far and
// modelMark the index of the last record prepared for it; the -99 test
// starts once the mark is 3 or more.
// Nothing is written on a rejection, when the array is full (lastIndex then
// stays, at most 499, and the code is 0) or when a figure of the record
// would not be finite. Inputs that are not finite, a flow or pressure at or
// below 0 and a rounding step at or below 0 give 1 with nothing written; a
// tipoRendimentoMin outside 1 to 5 gives 2.
short EvaluateSizing(const Construction& construction, const PackGeometry& candidate, double maxPackLength,
                     const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                     ResultArray& list, double& bestLength, short& modelMark);

} // namespace ostrel
