/*
 * Finds the flow at which a 1000 mm pack of series 1 or 2 reaches a target pressure drop at 1 atm,
 * then rates the pack at that flow on both sides, once with dry and once with humid exhaust air.
 * Both ratings and the search use the same release code, so the efficiencies belong to the flow
 * returned. Series 1 is rated through RatePacks, series 2 through CalcPackPerformance.
 */
#include "platecalc/engine/EuroventValues.h"

#include "platecalc/engine/DecimalSearch.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <cmath>

namespace ostrel {

namespace {

constexpr double kPackLength = 1000.0;
constexpr double kFreshTemp = -3.0;
constexpr double kExhaustTemp = 25.0;
constexpr double kDryExhaustUmid = 1.0;
constexpr double kWetExhaustUmid = 60.0;

// Efficiency of the series-2 pack at flow q on both sides.
double RateSerie2(short model, double w, short pitch, double q, double freshUmid, double exhaustUmid,
                  short law) {
    // The pitch in mm stays 0 in this geometry and only the pitch code is given; the series-1
    // rating passes both.
    return CalcPackPerformance(Duty{1.0, {q, kFreshTemp, freshUmid}, {q, kExhaustTemp, exhaustUmid}},
                               PackGeometry{2, model, w, pitch, 0.0, kPackLength}, 1, law, 0, 1.0, true)
        .efficiency;
}

// Efficiency of the series-1 pack at flow q on both sides.
double RateSerie1(short model, double w, short pitch, double p, double q, double exhaustUmid, short law) {
    return RatePacks(Duty{1.0, {q, kFreshTemp, 90.0}, {q, kExhaustTemp, exhaustUmid}},
                     PackGeometry{1, model, w, pitch, p, kPackLength}, 1, law)
        .efficiency;
}

} // namespace

// The search is steered by whether a trial flow exceeds the target, which relies on the drop
// rising with the flow. A drop equal to the target does not count as exceeding it. The drop is
// converted before the comparison, so target must be in the converted unit.
double EuroventFlowSearch(double pressure, const PackGeometry& pack, short releaseCode, double target) {
    return DecimalFlowSearch([&](double q) {
        const double d = PackPressureDrop(pack, q, pressure, 20.0, releaseCode);
        return ConvertPressureUnit(1, d) > target;
    });
}

double EuroventValuesSerie12(short series, short model, short pitch, double target, double& dryEfficiency,
                             double& wetEfficiency) {
    // Cleared first, so that each early return leaves both efficiencies at 0 along with the flow.
    dryEfficiency = 0.0;
    wetEfficiency = 0.0;
    if (series != 1 && series != 2) {
        return 0.0;
    }
    const short c = GroupReleaseCode(6);
    const double w = ModelGeometry(series, model, 0, 0);
    const double p = PlatePitchValue(series, model, pitch);
    // The negated tests turn away NaN as well as 0. A NaN or positive infinite target would never
    // be exceeded, leaving the search without a limit to find.
    if (!(w > 0.0) || !(p > 0.0) || !std::isfinite(target)) {
        return 0.0;
    }
    const double q =
        EuroventFlowSearch(1.0, PackGeometry{series, model, w, pitch, p, kPackLength}, c, target);
    // The fresh-air humidity differs here: series 2 takes 80 % for the dry figure and 90 % for the
    // wet one, series 1 takes 90 % for both.
    if (series == 2) {
        dryEfficiency = RateSerie2(model, w, pitch, q, 80.0, kDryExhaustUmid, c);
        wetEfficiency = RateSerie2(model, w, pitch, q, 90.0, kWetExhaustUmid, c);
    } else {
        dryEfficiency = RateSerie1(model, w, pitch, p, q, kDryExhaustUmid, c);
        wetEfficiency = RateSerie1(model, w, pitch, p, q, kWetExhaustUmid, c);
    }
    return q;
}

} // namespace ostrel
