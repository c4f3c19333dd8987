#pragma once
// Verification of one chosen configuration of the plate geometry family 3
// (series code 3): the cut, the size and frame constants of the requested
// side panel (raised when the exchanger is too long for it), the candidate
// evaluation into result record 0, the price of the exchanger module by
// module with its by-pass and dampers, and the reference-condition figures.
//
// Flows in m3/h (already per unit), temperatures in deg C, relative humidity
// in percent, lengths in mm (per unit), pressure in atm.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostrel {

struct PiastreResult;

// Refusal of a configuration that cannot be verified: record 0 is left as it
// was on entry and the cut is cleared. Given for a length kind other than 0
// and 1, a chosen length that is not a positive number, a pack count below 1
// (above 10 for the staged modes 3 and 4), a calculation mode outside 0 to
// 4, a temperature class outside 0 to 2 (the price tables hold no other), a
// pressure or a flow that is not positive, any other input that is not a
// finite number, an evaluation that gives no finite figures, or a rated
// exchanger whose price cannot be made (a pack without a price, a price that
// is not a finite number).
inline constexpr short kVerifySerie3Refused = -1;

// Returns the code of the candidate evaluation: 1 record 0 written, 913 the
// size has no such pitch, 915 the exchanger is longer than its maximum (on
// these two the price and reference steps still run on record 0 and write
// what is finite), 0 the size code is unknown (record 0 left as it was); or
// kVerifySerie3Refused.
//
// lengthKind 0: length is the plate-pack length, 1: the total length.
// givenByPassLength 0 or less sizes the by-pass. baseFactor and multiplier
// scale every price; transportFactor and exchangeFactor divide the damper
// price of size 6. The cut (mm) applies within 50 to 250 mm, else there is
// none; it is cleared again on return.
short VerifyModelloSerie3(short precision, const Construction& construction, short serie, short modello,
                          short passo, short lengthKind, double length, short packs,
                          const PriceFactors& prices, const Duty& duty, short modoCalcolo,
                          double safetyMultiplier, PiastreResult* records, double taglio);

} // namespace ostrel
