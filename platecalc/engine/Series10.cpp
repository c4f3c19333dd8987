#include "platecalc/engine/Series10.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/ModuleSettings.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// List price by size 3 to 6 (index size - 3): factor k, fixed part F0 and
// rate R per metre of pack length; and the series-11 correction (B, A).
struct PriceRow {
    double k;
    double f0;
    double r;
    double b11;
    double a11;
};
constexpr PriceRow kPriceRows[4] = {
    {2.5, 24.0, 226.0, 1.4, -0.00024},
    {2.849, 32.0, 292.0, 1.39, -0.00018},
    {3.45, 38.0, 334.0, 1.27, 0.0},
    {3.385, 45.0, 397.0, 1.25, 0.0},
};

// Friction power law C w^m of the length estimate by size 3 to 6.
struct FrictionLaw {
    double c;
    double m;
};
constexpr FrictionLaw kFrictionLaws[4] = {
    {0.17832, -0.317},
    {0.4792, -0.697},
    {0.30081, -0.501},
    {0.30081, -0.501},
};

bool IsSeries10Size(short model) {
    return model >= 3 && model <= 6;
}

// Whether the channel model has a pressure-drop law for the series and size.
bool HasDropLaw(short series, short model) {
    return (series == 10 && IsSeries10Size(model)) || (series == 11 && model >= 4 && model <= 6);
}

// |drop - allowed| / allowed below 0.02 (strict) or not above 0.02.
bool WithinStrict(double drop, double allowed) {
    return std::fabs(drop - allowed) / allowed < 0.02;
}
bool WithinOrAt(double drop, double allowed) {
    return std::fabs(drop - allowed) / allowed <= 0.02;
}

// Bisection of one side between 100 mm and upper: the eleventh midpoint is
// taken without a test. testBounds also accepts a bound within 2 percent.
template <class Drop> double BisectLength(double allowed, double upper, bool testBounds, Drop drop) {
    double lo = 100.0;
    double hi = upper;
    for (int n = 1;; ++n) {
        if (testBounds) {
            if (WithinStrict(drop(lo), allowed)) {
                return lo;
            }
            if (WithinStrict(drop(hi), allowed)) {
                return hi;
            }
        }
        const double mid = (lo + hi) / 2.0;
        if (n == 11) {
            return mid;
        }
        const double d = drop(mid);
        if (d > allowed) {
            lo = mid;
        } else {
            hi = mid;
        }
        if (WithinOrAt(d, allowed)) {
            return mid;
        }
    }
}

// Side length (m) at which a flow runs at velocity w through the channels of
// the loaded series-10 geometry.
double SideLength(double flow, double w, double area, const EngineState& st) {
    return flow / 3600.0 / (w * area / 1000000.0) * 2.0 / st.ChChannelsPerGap * st.ChPitchMm / 1000.0;
}

// Velocity at which the drop of a channel equals the allowed drop.
double VelocityAtAllowedDrop(const FrictionLaw& law, double rho, double channelLength, double d,
                             double allowed, double correction) {
    return std::pow(rho * channelLength / d / 19.62 / (allowed / correction / 9.81) * law.c,
                    -1.0 / (law.m + 2.0));
}

double SideOneChange(bool sideOneCold, double coldIn, double coldOut, double warmIn, double warmOut) {
    return sideOneCold ? coldOut - coldIn : warmIn - warmOut;
}

} // namespace

double Series10PackPrice(short /*groupFlag*/, short series, short model, short /*pitch*/, double length,
                         short material, short opzioneTV) {
    if (!IsSeries10Size(model) || !Positive(length)) {
        return 0.0;
    }
    const PriceRow& row = kPriceRows[model - 3];
    double r = row.r;
    if (material == 2) {
        r *= ByPassPressureFactor();
    } else if (material == 3) {
        r *= Material3RateFactor();
    }
    double f = r * length / 1000.0 + row.f0;
    switch (opzioneTV) {
    case 1:
        f = f + 0.3 * row.f0;
        break;
    case 2:
        f = (f + 0.3 * row.f0) * 1.03;
        break;
    case 3:
        f = (f + 0.3 * row.f0) * 1.03 + 0.3 * row.f0;
        break;
    default:
        break;
    }
    if (series == 11) {
        f = (f * row.a11 + row.b11) * f;
    }
    const double price = f * 1000.0 * row.k * GroupFamilyPriceFactor(1, series);
    return GroupFactor(1, ConvertRowCurrency(1, price));
}

double Series10MinLengthByPressure(double pressure, short series, short model, short pitch, double freshFlow,
                                   double exhaustFlow, double channelLength, double allowedDrop,
                                   double freshTemp, double exhaustTemp, double efficiency, short longPack) {
    if (!HasDropLaw(series, model) || !Positive(pressure) || !Positive(freshFlow) || !Positive(exhaustFlow) ||
        !Positive(channelLength) || !Positive(allowedDrop) || !std::isfinite(freshTemp) ||
        !std::isfinite(exhaustTemp) || !std::isfinite(efficiency)) {
        return kSeries10NoLength;
    }
    SetChannelGeometry(10, model);
    const double t1 = freshTemp;
    const double te = exhaustTemp;
    const double t2 = t1 + (te - t1) * efficiency / 100.0;
    const double upper = longPack == 1 ? 1800.0 : 1000.0;
    // Shortest length of one side from its inlet and outlet temperatures (the
    // fresh side tests the bounds as well); a drop or allowance that is not a
    // number meets no length.
    auto sideLength = [&](double tIn, double tOut, double flow, bool testBounds) {
        const double allowed = allowedDrop / AirPropertyCorrection(pressure, (tIn + tOut) / 2.0);
        auto drop = [&](double len) {
            return ChannelPressureDrop(series, model, pitch, pressure, tIn, 30.0, tOut, 30.0, flow,
                                       channelLength, len);
        };
        const double atUpper = drop(upper);
        if (!std::isfinite(allowed) || !std::isfinite(atUpper) || atUpper > allowed) {
            return kSeries10NoLength;
        }
        return BisectLength(allowed, upper, testBounds, drop);
    };
    const double freshLength = sideLength(t1, t2, freshFlow, true);
    if (freshLength == kSeries10NoLength) {
        return kSeries10NoLength;
    }
    const double te2 = te - freshFlow / exhaustFlow * (t2 - t1);
    const double exhaustLength = sideLength(te, te2, exhaustFlow, false);
    if (exhaustLength == kSeries10NoLength) {
        return kSeries10NoLength;
    }
    return std::max(freshLength, exhaustLength);
}

double Series10MinLengthEstimate(short /*series*/, short model, double channelLength, double pressure,
                                 double freshFlow, double exhaustFlow, double freshTemp, double exhaustTemp,
                                 double allowedDrop, double efficiency) {
    if (!IsSeries10Size(model) || !Positive(channelLength) || !Positive(pressure) || !Positive(freshFlow) ||
        !Positive(exhaustFlow) || !Positive(allowedDrop) || !std::isfinite(freshTemp) ||
        !std::isfinite(exhaustTemp) || !std::isfinite(efficiency)) {
        return kSeries10NoLength;
    }
    SetChannelGeometry(10, model);
    const EngineState& st = State();
    const double d = st.ChHydraulicDiameter;
    const double area =
        ChannelArea2(st.ChWaveLength / 2.0, st.ChPitchMm, st.ChPlateThickness, st.ChBaseWidth, st.ChTopWidth);
    const FrictionLaw& law = kFrictionLaws[model - 3];

    const double dT = (exhaustTemp - freshTemp) * efficiency / 100.0;
    const double tm1 = freshTemp + dT / 2.0;
    const double k1 = AirPropertyCorrection(pressure, tm1);
    const double rho1 = MoistAirDensity(pressure, tm1, 0.3);
    const double w1 = VelocityAtAllowedDrop(law, rho1, channelLength, d, allowedDrop, k1);

    const double tm2 = (exhaustTemp + (exhaustTemp - freshFlow / exhaustFlow * dT)) / 2.0;
    const double k2 = AirPropertyCorrection(pressure, tm2);
    const double rho2 = MoistAirDensity(pressure, tm2, 0.3);
    const double w2 = VelocityAtAllowedDrop(law, rho2, channelLength, d, allowedDrop, k2);

    const double length =
        std::max(SideLength(freshFlow, w1, area, st), SideLength(exhaustFlow, w2, area, st)) * 1000.0;
    if (!std::isfinite(length)) {
        return kSeries10NoLength;
    }
    return std::max(length, 100.0);
}

double Series10Effectiveness(short model, double plateSize, short pitch, double length, double flow1,
                             double temp1, double umid1, double flow2, double temp2, double umid2,
                             double pressure, double& tempRatio) {
    tempRatio = 0.0;
    if (!IsSeries10Size(model) || !Positive(plateSize) || !Positive(length) || !Positive(flow1) ||
        !Positive(flow2) || !Positive(pressure) || !std::isfinite(temp1) || !std::isfinite(temp2) ||
        !std::isfinite(umid1) || !std::isfinite(umid2) || temp1 == temp2) {
        return 0.0;
    }
    const double cmin = std::min(flow1, flow2);
    // Equal inlet temperatures are refused above: side 1 is the cold side
    // exactly when side 2 is warmer.
    ColdFirstCells cells =
        CalcCellModel5FreshExhaust(0, Duty{pressure, {flow1, temp1, umid1}, {flow2, temp2, umid2}},
                                   PackGeometry{10, model, plateSize, pitch, 0.0, length}, 1.0);
    const bool sideOneCold = cells.freshIsCold;
    const double dTmax = cells.warmTemp - cells.coldTemp;

    double d =
        SideOneChange(sideOneCold, cells.coldTemp, cells.coldOutTemp, cells.warmTemp, cells.warmOutTemp);
    double e = d * flow1 / (cmin * dTmax);
    if (e > 0.965) {
        cells.TakeOutlets(CappedExchange(cells.condensate > 0.0, pressure, cells.Cold(), cells.Warm()));
        d = SideOneChange(sideOneCold, cells.coldTemp, cells.coldOutTemp, cells.warmTemp, cells.warmOutTemp);
        e = 0.965;
    }
    if (!std::isfinite(d) || !std::isfinite(e)) {
        return 0.0;
    }
    tempRatio = d / dTmax * 100.0;
    return e * 100.0;
}

double FlowForPressureDrop(short model, short pitch, double pressure, double packLength, double channelLength,
                           double targetDrop) {
    if (!IsSeries10Size(model) || !Positive(pressure) || !Positive(packLength) || !Positive(channelLength) ||
        !std::isfinite(targetDrop)) {
        return 0.0;
    }
    double q = 0.0;
    double step = 100000.0;
    double last = 0.0;
    for (int pass = 0; pass < 5; ++pass) {
        step /= 10.0;
        for (int i = 0; i < 10; ++i) {
            q += step;
            last = q;
            if (ChannelPressureDrop(10, model, pitch, pressure, 20.0, 0.0, 20.0, 0.0, q, channelLength,
                                    packLength) > targetDrop) {
                break;
            }
        }
        q -= step;
    }
    return last;
}

double Series10EuroventValues(short model, short pitch, double targetDrop, double& dryEfficiency,
                              double& wetEfficiency) {
    dryEfficiency = 0.0;
    wetEfficiency = 0.0;
    if (SetChannelGeometry(10, model) == 0) {
        return 0.0;
    }
    const double plateSize = State().ChPlateSize;
    const double q = FlowForPressureDrop(model, pitch, 1.0, 1000.0, plateSize, targetDrop);
    const short law = GroupReleaseCode(6);
    auto rate = [&](double exhaustUmid) {
        return CalcPackPerformance(Duty{1.0, {q, -3.0, 90.0}, {q, 25.0, exhaustUmid}},
                                   PackGeometry{10, model, plateSize, pitch, 0.0, 1000.0}, 1, law, 0, 1.0,
                                   true)
            .efficiency;
    };
    dryEfficiency = rate(1.0);
    wetEfficiency = rate(60.0);
    return q;
}

bool Series10Allowed(short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS, short byPassKind,
                     short pitch) {
    if (pitch == 11) {
        return false;
    }
    return opzionePV != 1 && opzioneCS != 1 && opzioneRF != 1 && opzioneXS != 1 && byPassKind != 1;
}

} // namespace ostrel
