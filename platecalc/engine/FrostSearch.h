#pragma once
// Searches of the frost start temperature: the fresh-air inlet temperature
// at which frost begins to form on the exhaust side of a pack, found by
// decimal steps from the design fresh-air temperature towards 0 deg C with a
// yes/no frost test of the whole pack at each trial temperature.
// Temperatures in deg C, relative humidities in percent, flows in m3/h,
// pressure in atm, lengths in mm.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"

namespace ostrel {

struct PiastreResult;

// The figure of a frost start temperature that was not searched.
inline constexpr double kFrostStartNotSearched = -99.9;

// From start, the step (0 - start) x 0.1 points towards 0 deg C. Each pass
// adds the step while frosts(t) holds, at most ten times, then steps back
// once; the step is multiplied by 0.1 for the next pass. The answer is the
// first trial of the last pass at which frosts(t) failed (the last trial
// when it never failed): at most 10 x passes evaluations.
template <class Frosts> double FrostStepSearch(double start, int passes, Frosts frosts) {
    double t = start;
    double s = (0.0 - start) * 0.1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int count = 0; count < 10;) {
            t = t + s;
            if (!frosts(t)) {
                break;
            }
            ++count;
        }
        t = t - s;
        if (pass + 1 < passes) {
            s = s * 0.1;
        }
    }
    return t + s;
}

// Frost start of a pack at the design states, three passes from the fresh
// temperature t1. Series 1 and 5 are tested with FrostInPack; the other
// series with the coarse cell model on the flows of one module (halved again
// for a split pack, as the pack rating takes them), the colder air as its
// first side. A module count below 1 or a start that is not a number give
// kFrostStartNotSearched.
double FrostStartSearch(const Duty& duty, const PackGeometry& pack, short release, short modules,
                        double safetyMultiplier);

// Frost start of a pair of packs in series, four passes from t1, each trial
// the pair's exchange in its computing mode (the records are not written).
// A start that is not a number gives kFrostStartNotSearched.
double FrostStartSearchResult(short series, short model, short pitch, double packLength, short side,
                              double dryEfficiency, double pressure, double q1, double t1, double phi1,
                              double q2, double t2, double phi2, PiastreResult* results, short index);

// Stages the stage arrays hold for packs in series (stage k at index k).
inline constexpr short kMaxFrostStages = 10;
// Stages the staged cell-grid run of the series other than 1 and 5 holds.
inline constexpr short kMaxCellGridStages = 9;

// Packs in series a staged run of the series holds: the pack-level run of
// series 1 and 5, the cell-grid run of the others.
inline constexpr short MaxStagedRunPacks(short series) {
    return (series == 1 || series == 5) ? kMaxFrostStages : kMaxCellGridStages;
}

// Frost test of one pack of series 1 or 5 at the fresh temperature t1, with
// the inputs of FrostStartSearch: the wet pack exchange on the flows of one
// module frosts when its frost share is above 0. A dry warmer stream, or a
// module count below 1, does not frost. The pitch in mm and the multiplier
// are not used (the exchange reads the module-wide multiplier itself).
bool FrostInPack(const Duty& duty, const PackGeometry& pack, short release, short modules,
                 double safetyMultiplier);

// Frost test of packs of series 1 or 5 in series, one stage per pack. In
// mode 3 the fresh air crosses every pack in turn and the exhaust air is
// split equally between them; in any other mode the exhaust air crosses
// every pack and the fresh air is split. Writes each stage's inlets to the
// stage inlet arrays (stage k at index k - 1) and its outlets, a condensate
// of 0 and its frost share to rows 0-5 of StageOut (index k); frost when the
// mean frost share of the stages is above 0. A stage count outside
// 1..kMaxFrostStages, a flow that is not positive or an input that is not a
// number does not frost and writes nothing.
bool FrostInStages(short mode, const Duty& duty, const PackGeometry& pack, short stages, short release);

// Frost start of packs in series, four passes from the fresh temperature
// t1: FrostInStages for series 1 and 5, the staged cell-grid frost test on
// the grid the caller set (GridRows x GridColumns) for the other series.
// A stage count outside the tables (1..10 for series 1 and 5, 1..9 on the
// cell grid), a grid outside 1..11 rows or columns, a pack the grid cannot
// rate (no plates, transfer area or coefficients), a flow that is not
// positive or an input that is not a number give kFrostStartNotSearched.
double FrostStartSearchStages(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                              short release);

} // namespace ostrel
