#pragma once
// Free selection run: sweeps the admitted series, their models and the
// plate pitches, hands every candidate to its evaluation (sizing, fixed
// length or the series-3 candidate) which appends a result record when it
// passes, and completes every stored result with its rating at the
// reference conditions. Lengths in mm, flows in m3/h, temperatures in
// deg C, relative humidity in percent, pressure in atm, pressure drops in Pa.
#include "platecalc/engine/Admissibility.h"
#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"
#include "platecalc/engine/Requirement.h"

#include <array>

namespace ostrel {

// Codes of the run besides the count of results.
inline constexpr short kSelectionNoSeries = 922; // no series admitted
inline constexpr short kSelectionNoModels = 917; // the last series tried had no model range
inline constexpr short kSelectionNoPitch = 913;  // the last pitch tried does not exist for its model
inline constexpr short kSelectionOtherFailure = -1;
// Records of the result array.
inline constexpr short kSelectionMaxResults = 500;
// Retries of the longest by-pass search at most (each adds 10 mm).
inline constexpr int kSelectionMaxByPassRetries = 400;

// Sets the series code, the admitted byte and the first model range of the
// twelve entries to 0; the second ranges are kept.
void ClearSeriesRangeTable(SeriesRangeTable& table);
// 2 for a negative limit, 1 for a positive one, 0 for 0 (and for a limit
// that is not a number).
short LengthLimitKind(double limit);
short PitchRankToCode(short rank);
short PitchCodeToRank(short code);
// The count of results (at most 500) when some record was written, else the
// code of the last step by kind of length limit.
short SelectionResultCode(short lastIndex, short code, short kind);

// The terms of the customer: the special-terms code (ScMo), the eleven
// size-band discounts in interface order (Sconto_F07_12 .. Sconto_A03_06) and
// the customer code.
struct CustomerTerms {
    short scMo = 0;
    std::array<double, 11> discounts{};
    short codiceCliente = 0;
};

// Returns the number of results (1 to 500) or an error code. results points
// to the 500 records the caller has cleared. A missing array gives -1.
short SelectExchangers(short precision, const Construction& construction, short series,
                       const HeightLimit& height, short passoScelto, short passiEstesi,
                       const Requirement& asked, const Duty& duty, const PriceFactors& prices,
                       double safetyMultiplier, PiastreResult* results, const CustomerTerms& customer);

} // namespace ostrel
