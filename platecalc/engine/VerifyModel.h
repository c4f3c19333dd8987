#pragma once
// Verification of one configuration the caller has chosen (series, model,
// pitch and length) for the series without a verification of their own
// (not 3, 10 or 11): the admissibility of the series, the pitch, the plate-
// pack and by-pass lengths from the chosen length, the side code and the
// maximum plate-pack length; the configuration is then rated, priced and
// written into result record 0 by the verification evaluation.
//
// Flows in m3/h per module, temperatures in deg C, relative humidity in
// percent, lengths in mm per module, pressure in atm.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostrel {

// Codes of VerifyModello besides those of the verification evaluation
// (1 record 0 written, 0 no plate pack left, -1 refused).
inline constexpr short kVerifyNoSuchPitch = 913; // the model has no such pitch
inline constexpr short kVerifyTooLong = 915;     // longer than the maximum plate-pack length
inline constexpr short kVerifyNotAdmitted = 0;   // the series is not admitted with these options
inline constexpr short kVerifyRefused = -1;      // bad input: nothing written, record 0 as on entry

// Returns the code of the verification evaluation, kVerifyNoSuchPitch,
// kVerifyTooLong or kVerifyNotAdmitted; the three last codes write nothing
// but TipoFiancoChanged of record 0.
//
// Refused with kVerifyRefused before anything is set or written: no result
// array, a series code outside 1 to 12, a length kind other than 0 and 1, a
// chosen length at or below 0, a calculation mode outside 0 to 4, a count of
// exchangers below 1 or (modes 3 and 4) beyond the stages the staged run
// holds, an input that is not a finite number, a flow or pressure at or
// below 0. A refusal of the evaluation leaves record 0 as it was on entry.
//
// tipoLunghezzaScelta 0: length is the plate-pack length; 1: the total
// length. byPassLength 0 or less sizes the by-pass. safetyMultiplier is
// only tested for a finite number (the rating takes the module-wide safety
// multiplier).
short VerifyModello(short precision, const Construction& construction, short series, short modelloScelto,
                    short codiceDelPassoScelto, short tipoLunghezzaScelta, double length,
                    short numeroApparecchiInSerie, const PriceFactors& prices, const Duty& duty,
                    short modoCalcolo, double safetyMultiplier, PiastreResult* results, short scMo);

} // namespace ostrel
