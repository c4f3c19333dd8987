#pragma once
// Verification of one chosen configuration of series 10 or 11 (size, pitch
// and length): the channel geometry of the size, the pack, by-pass and total
// lengths, the rating of the pack (single pack, or packs in series in
// calculation modes 3 and 4) with its frost start, the face velocities, the
// price of pack, by-pass and dampers, the reference-condition rating and the
// by-pass drop, all written into result record 0.
//
// Flows in m3/h (already per module), temperatures in deg C, relative
// humidity in percent, lengths in mm, pressure in atm, pressure drops in Pa.
// Side 1 is the fresh air, side 2 the exhaust air.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostrel {

struct PiastreResult;

// Codes of the verification and of its evaluation step.
inline constexpr short kVerifySerie10Rated = 1;
// The size has no plate pitch, or no channel law in its series (series 10
// sizes outside 3 to 6, series 11 sizes outside 4 to 6).
inline constexpr short kVerifySerie10NoPitch = 913;
// Bad input: a series other than 10 and 11, a length kind other than 0 and
// 1, a calculation mode outside 0 to 4, a pack count below 1 (above 10 in
// modes 3 and 4), a negative by-pass kind or by-pass length, an input that
// is not a finite number, a length, flow or pressure at or below 0, transport
// and exchange factors whose product is not positive when a damper is
// priced, a plate pack that is not a positive length, a module count that
// does not fit 16 bits, or a figure of the result that is not finite.
inline constexpr short kVerifySerie10Refused = -1;

// Writes results[0] completely and returns 1 when the configuration was
// rated. 913 for a size without a pitch: the rating fields stay as they were
// and the price, reference and by-pass fields are still written, unless the
// size has no channel law at all, which is refused like bad input. On a
// refusal (-1, or 913 for a size without channel law) record 0 is cleared
// and nothing else is written to it. lengthKind 0: the chosen length is the
// pack length, 1: the total length. givenByPassLength 0 sizes the by-pass.
// The price factor of the prices is the damper quantity factor.
short VerifyModelloSerie10(short precision, short series, short modelloScelto, short passoScelto,
                           short lengthKind, double chosenLength, short numeroApparecchiInSerie,
                           const Construction& construction, const PriceFactors& prices, const Duty& duty,
                           short modoCalcolo, double safetyMultiplier, PiastreResult* results);

// Rating of the pack into results[index]: sets the grid size, rates the pack
// on the channel geometry already set for the size, searches the frost
// start (single-pack rating only; the staged rating gives its own, 0 when it
// makes no search) and writes the thermal fields, the lengths, the codes and
// the face velocities; the RF and AZ options of the record are cleared.
// Returns 1, or 913 (nothing written) when the loaded pitch is not positive
// or the size has no channel law. Bad input as for the verification, a
// record index outside the result array or a figure that is not finite
// give -1 with nothing written.
short EvaluateSerie10Candidate(short group, short precision, short series, short model, short pitch,
                               double packLength, double totalLength, short packs, short modoCalcolo,
                               const Duty& duty, double safetyMultiplier, short index,
                               PiastreResult* results);

} // namespace ostrel
