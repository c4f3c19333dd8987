#pragma once
// Series-3 candidates of the free selection: a candidate of the plate
// geometry family 3 is either sized (the shortest plate pack, in steps of the
// length step, that meets the minimum efficiency within the length limit)
// or evaluated at a given external length; when it passes its pressure-drop
// and efficiency tests it is priced (pack rows, by-pass, dampers, option SC)
// and appended to the 500-record result array.
//
// Flows in m3/h, temperatures in deg C, relative humidity in percent,
// lengths in mm, pressure in atm, pressure drops in Pa, efficiencies in
// percent.
//
// Return codes: 0 a record was appended (the last index moved on by one);
// 1 the pressure-drop limit is not met (or, for efficiency kind 5, the
// second module's frames do not fit the limit); 2 the required efficiency
// is not reached (also for an efficiency kind outside 1 to 5, a figure that
// is not a number, no positive plate pack, or an evaluation that gives no
// record); 3 more than two modules would be needed; 4 the result array is
// full; 913 and 915 as the candidate evaluation returns them; -1 a
// temperature class outside 0 to 2 or a pack whose price cannot be made
// (no record). Nothing is written on any code but 0.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PriceFactors.h"
#include "platecalc/engine/Requirement.h"
#include "platecalc/engine/ResultArray.h"

namespace ostrel {

struct PiastreResult;

// Customer whose by-pass length is searched by retries at a given length
// (kSelectionMaxByPassRetries at most, each adding 10 mm of by-pass).
inline constexpr short kLongestByPassCustomer = 2516;

// 1 for side-panel codes 1 and 2, else 0.
short IsFiancoCodeCD(short fianco);

// The by-pass length of the by-pass side for a given pack length.
double SideByPassLength(short model, short pitch, const Duty& duty, short byPassCode, short byPassSide,
                        double packLength);

// Entry point: sets CurrentTaglio (the cut when within 50 to 250 mm, else
// 0), then sizes the candidate (length-limit kind 0 or 2, on the absolute
// limit) or evaluates it at the given length (kind 1). The length step is
// 20 from the free selection.
short TryCandidateSerie3(short precision, const Construction& construction, short model, short pitch,
                         const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                         double safetyMultiplier, ResultArray& list, double cut, short customer);

// The length search: codes 0, 1, 2 (and the refusals above). A length limit
// of 0 or below is no limit: twice the longest plate pack of the size, as
// for a limit above that. A limit that is not a number gives 2.
short SizeCandidateSerie3(short precision, const Construction& construction, short model, short pitch,
                          const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                          double safetyMultiplier, ResultArray& list);

// The candidate at the given external length (positive, mm).
short TryCandidateSerie3AtLength(short precision, const Construction& construction, short model, short pitch,
                                 const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                                 double safetyMultiplier, ResultArray& list);

} // namespace ostrel
