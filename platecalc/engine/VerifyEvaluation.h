#pragma once
// Evaluation of the one configuration a verification has settled (series,
// model, pitch, plate-pack length, by-pass length, RF state and side code):
// its lengths and modules, its rating by calculation mode, its price, the
// reference figures and the by-pass drop, all written into result record 0.
// There is no acceptance test: the configuration is reported as computed.
// Lengths in mm, flows in m3/h per module, temperatures in deg C, relative
// humidity in percent, pressure in atm, pressure drops in Pa.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostrel {

// Codes of EvaluateVerification.
inline constexpr short kVerificationWritten = 1;  // record 0 written
inline constexpr short kVerificationNoPack = 0;   // the plate-pack length is not positive
inline constexpr short kVerificationRefused = -1; // bad input, or a figure that is not finite

// Calculation modes: 0 one pack, 1 n packs side by side, 2 two packs in
// series, 3 the fresh air through n packs in series (exhaust shared), 4 the
// exhaust air through n packs in series (fresh shared). n is the number of
// exchangers the flows are shared by: at least 1, and in modes 3 and 4 at
// most the stages the staged run holds (10 for series 1 and 5, 9 on the cell
// grid of the other series). The cell grid must be set (SetGridSize).
//
// Refused with kVerificationRefused and nothing written: a mode outside 0 to
// 4, n outside its range, a length kind other than 0 and 1, no result array,
// an input that is not finite, a flow or pressure at or below 0, and any
// figure of the record that would not be finite. A plate-pack length at or
// below 0 gives kVerificationNoPack, nothing written. Record 0 keeps its
// TipoFiancoChanged unless the module division changes the side code.
short EvaluateVerification(short modoCalcolo, const PackGeometry& candidate, const Construction& construction,
                           short n, short rfState, const PriceFactors& prices, const Duty& duty,
                           PiastreResult* results, short sideCode, short tipoLunghezzaScelta);

} // namespace ostrel
