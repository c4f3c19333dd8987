#include "platecalc/engine/Eurovent3.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PlateGeometry.h"

#include <cmath>

namespace ostrel {

namespace {

constexpr double kRatingPressure = 1.0;
constexpr double kRatingLength = 1000.0;
constexpr short kRatingGroup = 6;
constexpr double kFreshTemp = -3.0;
constexpr double kFreshUmid = 90.0;
constexpr double kExhaustTemp = 25.0;
constexpr double kDryExhaustUmid = 1.0;
constexpr double kWetExhaustUmid = 60.0;

// Effectiveness of the 1000 mm pack with flow q on both sides; only the
// effectiveness is needed, so the drops, powers and condensate are skipped.
double RatingEffectiveness(short modello, short passo, double q, double exhaustUmid, short law) {
    return CalcPackPerformance(
               Duty{kRatingPressure, {q, kFreshTemp, kFreshUmid}, {q, kExhaustTemp, exhaustUmid}},
               PackGeometry{3, modello, State().PlateSide, passo, 0.0, kRatingLength}, 1, law, 0, 1.0, false)
        .efficiency;
}

} // namespace

double EuroventRatingSerie3(short modello, short passo, double targetDrop, double& dryEfficiency,
                            double& wetEfficiency) {
    dryEfficiency = 0.0;
    wetEfficiency = 0.0;
    // A target that is not a number is never exceeded and an infinite one
    // always gives the top of the search: neither is a rating.
    if (!std::isfinite(targetDrop)) {
        return 0.0;
    }
    const short law = GroupReleaseCode(kRatingGroup);
    if (SetModelGeometry(modello) == 0) {
        return 0.0;
    }
    SetFrameConstants(modello, 0, 0, 0, 3, 0);
    const EngineState& st = State();
    if (SetPlateGeometry(modello, passo, 0) == 0 || !(st.PlatePitch > 0.0)) {
        return 0.0;
    }
    const double q = ChannelFlowForPressureDrop(modello, passo, kRatingPressure, kRatingLength, st.PlateSide,
                                                st.HydraulicDiameter, targetDrop);
    dryEfficiency = RatingEffectiveness(modello, passo, q, kDryExhaustUmid, law);
    wetEfficiency = RatingEffectiveness(modello, passo, q, kWetExhaustUmid, law);
    return q;
}

} // namespace ostrel
