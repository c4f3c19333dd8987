/*
 * Balances a by-pass against the plate pack beside it. Flow and dimensions become velocities,
 * these become an opening loss and a damper loss in Pa, and the two searches look for a length at
 * which their sum no longer exceeds the pack drop at the same flow. ByPassLengthSearch keeps the
 * pack fixed, while ByPassSplitSearch shortens it as the by-pass grows.
 */
#include "platecalc/engine/ByPass.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/DecimalSearch.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/SharedRoutines.h"

#include <cmath>

namespace ostrel {

namespace {

double PackDropPa(double flow, double packLength, short series, short model, double plateSize,
                  double pitchValue, short group) {
    // Series 11 shares the channel construction of series 10 and has no
    // pack drop law of its own: with none, no by-pass ever balanced it.
    if (series == 10 || series == 11) {
        return ChannelPressureDrop(series, model, 1, 1.0, 20.0, 50.0, 20.0, 50.0, flow, model * 100.0,
                                   packLength);
    }
    // The searches compare this result directly with by-pass losses in Pa, so the mm of water of
    // the general pack law must be converted here.
    return ConvertPressureUnit(
        1, PackDropForByPass(flow, packLength, series, model, plateSize, pitchValue, group));
}

} // namespace

bool IsCentreByPass(short kind) {
    switch (kind) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 12:
    case 22:
    case 25:
        return true;
    default:
        return false;
    }
}

double ByPassOpeningLoss(double velocity) {
    const double w2 = velocity * velocity;
    return 0.6 * 1.2 * 0.5 * w2 + 0.4 * 1.2 * 0.5 * w2;
}

double DamperLoss(double velocity) {
    return 0.1776 * std::pow(velocity, 2.27);
}

double DamperNetLength(double a, double b) {
    // A height exactly on a limit takes the next band: with b = 300 the blade length is 277 for a
    // = 699, 292 for a = 700 and 303 for a = 900.
    if (a < 700.0) {
        return b - 23.0;
    }
    if (a < 900.0) {
        return b - 8.0;
    }
    return b + 3.0;
}

double ByPassOpeningVelocity(double flow, short series, short rf, short model, double plateSize,
                             double byPassLength) {
    const double w = NetFaceWidth(series, model, rf, plateSize);
    return flow / 3600.0 / (w / 1000.0 * byPassLength / 1000.0);
}

double DamperVelocity(double flow, double a, double b) {
    // The height a must exceed 90: at 90 the area is zero, and below it the negative velocity
    // turns the pow in DamperLoss into NaN. For 3600 m3/h, a = 590 and b = 423 give 0.4 m x 0.5 m
    // and 5 m/s.
    return flow / 3600.0 / (DamperNetLength(a, b) / 1000.0 * (a - 90.0) / 1000.0);
}

double PackDropForByPass(double flow, double packLength, short series, short model, double plateSize,
                         double pitchValue, short group) {
    const double v = GrossFaceVelocity(flow, plateSize, packLength);
    const double n = PressureDropExponent(series, model, pitchValue);
    const double k = PressureDropCoefficient(series, model, plateSize, group, pitchValue);
    return k * std::pow(2.0 * v, n);
}

double ByPassPressureDrop(short series, short rf, short model, double plateSize, short /*byPassKind*/,
                          double byPassFlow, double byPassLength) {
    const bool split = ModelArrangement(series, model) == 1;
    double o =
        ByPassOpeningLoss(ByPassOpeningVelocity(byPassFlow, series, rf, model, plateSize, byPassLength));
    if (split) {
        o *= DoubleModuleLossFactor();
    }
    // Each of two dampers gets half the flow and half the plate size, but this does not cancel
    // out: a size of 1000 leaves 2 x (500 - 90) = 820 mm free instead of 910, and 500 falls in
    // another blade-length band.
    const double u = split ? 2.0 : 1.0;
    const double d = DamperLoss(DamperVelocity(byPassFlow / u, plateSize / u, byPassLength));
    return d + o;
}

double ByPassLengthSearch(double byPassFlow, short series, short rf, double plateSize, double packLength,
                          short model, double pitchValue, short group) {
    const bool split = ModelArrangement(series, model) == 1;
    const double u = split ? 2.0 : 1.0;
    const double opening = split ? DoubleModuleLossFactor() : 1.0;
    // The pack length is given, so one pack drop serves every trial. A longer by-pass lowers both
    // velocities, which turns the test from false to true as t grows.
    const double p = PackDropPa(byPassFlow, packLength, series, model, plateSize, pitchValue, group);
    return DecimalByPassLength([&](double t) {
        const double o =
            opening * ByPassOpeningLoss(ByPassOpeningVelocity(byPassFlow, series, rf, model, plateSize, t));
        const double d = DamperLoss(DamperVelocity(byPassFlow / u, plateSize / u, t));
        return p >= o + d;
    });
}

double ByPassSplitSearch(short series, short rf, double totalLength, short model, double plateSize,
                         short byPassKind, double byPassFlow, double pitchValue, short group) {
    const short k = ModelArrangement(series, model);
    double u = 1.0;
    double opening = 1.0;
    if (k == 1) {
        u = 2.0;
        opening = DoubleModuleLossFactor();
    } else if (k == 2) {
        u = 3.0;
        opening = 3.0;
    }
    return DecimalByPassLength([&](double t) {
        // The velocities use t itself, while part is what t takes out of the total length. The
        // pack shrinks as t grows, so its drop has to be computed again in each trial.
        const double part = LengthConversion(1, series, model, rf, 0, 0, t, byPassKind, 0);
        const double pack = LengthConversion(2, series, model, rf, 0, 0, totalLength - part, byPassKind, 0);
        const double p = PackDropPa(byPassFlow, pack, series, model, plateSize, pitchValue, group);
        const double o =
            opening * ByPassOpeningLoss(ByPassOpeningVelocity(byPassFlow, series, rf, model, plateSize, t));
        const double d = DamperLoss(DamperVelocity(byPassFlow / u, plateSize / u, t));
        return p >= o + d;
    });
}

double ByPassSideFlow(short modoCalcolo, short latoByPass, double freshFlow, double exhaustFlow, short n) {
    // With 6000 m3/h of fresh air, side 0 and n = 3, mode 3 gives 6000 per pack and mode 4 gives
    // 2000.
    const double flow = latoByPass == 0 ? freshFlow : exhaustFlow;
    const bool inSeries = (modoCalcolo == 3 && latoByPass == 0) || (modoCalcolo == 4 && latoByPass != 0);
    return inSeries ? flow : flow / n;
}

} // namespace ostrel
