/*
 * Computes the pressure drop and face velocity of a plate pack and splits a length into
 * exchangers, starting either from the total length or from the plate-pack length.
 * ArrangeTotalLength works inwards: it takes off the by-pass and the allowances and tests what is
 * left for plates. ArrangePackLength works outwards, adding frames and by-pass to the plates. Both
 * leave the count of exchangers to ModuleFit without a by-pass and to SplitLengthIntoModules with
 * one. Lengths come back through reference parameters, and some outcomes leave part of them
 * unwritten, so the return code has to be tested first.
 */
#include "platecalc/engine/PackArrangement.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Longest pack of the configuration; modular exchangers have their own caps.
double PackCap(short series, short materiale, short model, short pitchCode, short byPassKind, short az,
               short rf, short xs, short sideCode, short modular) {
    if (modular == 1) {
        if (model == 4 || model == 5) {
            return 1500.0;
        }
        // A modular exchanger of any other model gets cap 0, so in ArrangeTotalLength a positive
        // plate length without a fit ends as 915.
        return model == 6 ? 1800.0 : 0.0;
    }
    return MaxPackLength(series, materiale, model, pitchCode, byPassKind, az, rf, xs, sideCode);
}

} // namespace

double PackPressureDrop(const PackGeometry& pack, double flow, double p, double t, short releaseCode) {
    const short series = pack.series;
    const short model = pack.model;
    const double plateSide = pack.plateSide;
    const double pitch = pack.pitchMm;
    const double packLength = pack.length;
    // The factor 2 counts half of side times length as open to one stream: 3600 m3/h through a
    // 1000 mm side and a 1000 mm pack give 2 m/s. Side and length must be above 0.
    const double v = 2.0 * (flow / 3600.0) / ((plateSide / 1000.0) * (packLength / 1000.0));
    const double n = PressureDropExponent(series, model, pitch);
    double k = PressureDropCoefficient(series, model, plateSide, releaseCode, pitch);
    // The corrections below belong to different models, so at most one applies to a pack. The
    // limits are strict: a pitch exactly on one keeps the plain coefficient.
    if ((model == 7 || model == 12) && pitch < 5.5) {
        k *= 1.1;
    }
    if ((model == 4 || model == 9) && pitch < 5.0) {
        k *= 0.75;
    }
    if ((model == 8 || model == 13) && pitch > 5.0 && pitch < 6.0) {
        k *= 1.1;
    }
    if (State().OrigineCliente840 == 1 && series == 2 && model == 6) {
        k *= 1.14;
    }
    return std::pow(v, n) * k * AirPropertyCorrection(p, t);
}

double AirPropertyCorrection(double p, double t) {
    return std::pow(AirViscosity(t) / AirViscosity(15.0), 0.3) * (t + 273.14) / (288.14 * p);
}

double Series1PitchFactor(double pitch) {
    if (pitch < 5.8) {
        return 0.984;
    }
    return pitch < 6.7 ? 0.75 : 0.576156;
}

double PackFaceVelocity(short series, short rf, short model, double flow, double packLength) {
    const double h = ModelGeometry(series, model, rf, 1);
    const double f = ModelGeometry(series, model, rf, 3);
    const double d = ModelArrangement(series, model) != 0 ? 4.0 : 2.0;
    return flow / ((h - d * f) / 1000.0 * packLength / 1000.0);
}

double KcalToKw(double power) {
    return power * 1.16222 / 1000.0;
}

double FlowToCapacity(double flow) {
    return flow * 0.288;
}

double LengthConversion(short kind, short series, short model, short rf, short az, short pv, double x,
                        short byPassKind, short af) {
    const double h = ModuleAllowance(series, model, rf, az, pv, af);
    if (kind == 1) {
        return byPassKind == 0 ? 0.0 : x + h;
    }
    if (kind == 2) {
        // Two allowances come off, and a third for a centre by-pass: x = 1000 and h = 20 leave 960
        // or 940. Nothing is clamped, so a short x gives a negative length.
        double pack = x - 2.0 * h;
        if (IsCentreByPass(byPassKind)) {
            pack -= h;
        }
        return pack;
    }
    return 0.0;
}

short ArrangeTotalLength(short model, double plateSize, short series, short materiale, short rfInput,
                         short az, short xs, short pv, short sideCode, short pitchCode, double pitchValue,
                         double byPassFlow, short byPassKind, double givenByPassLength, double totalLength,
                         short group, double& byPassLength, double& packLength, short& rfState, short af,
                         short modular) {
    double l = totalLength;
    const short az1 = sideCode <= 1 ? az : 0;
    // This first cap is read with the caller's rfState. A total of 3000 against a cap of 1500
    // counts as half, against 1600 it does not.
    const double m =
        PackCap(series, materiale, model, pitchCode, byPassKind, az1, rfState, xs, sideCode, modular);
    const bool half = m <= l / 2.0;

    double b = 0.0;
    double r = l;
    double p = 0.0;
    auto remaining = [&](short rf) {
        // Reads b by reference, so the by-pass length must be settled before the first call; r
        // must be set before p, which is derived from it.
        r = byPassKind > 0 ? l - LengthConversion(1, series, model, rf, az1, pv, b, byPassKind, af) : l;
        p = LengthConversion(2, series, model, rf, az1, pv, r, byPassKind, af);
    };
    if (byPassKind > 0) {
        b = givenByPassLength > 0.0 ? givenByPassLength
                                    : ByPassSplitSearch(series, rfInput, l, model, plateSize, byPassKind,
                                                        byPassFlow, pitchValue, group);
    }
    remaining(rfInput);
    // Outside this condition rfState keeps the caller's value.
    if (half || rfInput == 1) {
        rfState = (series != 10 && rfInput == 1) ? 1 : 0;
    }
    // A caller's rfState above 0 with rfInput 0 changes the allowances, so r and p are worked out
    // again.
    if (rfInput == 0 && rfState > 0) {
        remaining(rfState);
    }
    // The cap depends on rfState, which may have changed since the first reading.
    const double m2 =
        PackCap(series, materiale, model, pitchCode, byPassKind, az1, rfState, xs, sideCode, modular);
    const double cap = std::min(l, m2);

    short result = 0;
    if (byPassKind == 0) {
        result = ModuleFit(series, model, az1, pv, rfInput, rfState, cap, r, p, 0, af);
    } else {
        result = SplitLengthIntoModules(series, model, rfInput, rfState, az1, pv, byPassFlow, p, cap, r, b, l,
                                        plateSize, pitchValue, byPassKind, group, af, givenByPassLength);
    }
    // A missing fit becomes 915 only when the plates exceed the cap; a shorter pack without a fit
    // stays 0. Two exchangers are not accepted for a modular build.
    if ((result == 0 && p > cap) || (result == 2 && modular == 1)) {
        result = 915;
    }
    // A count above 3 enters neither branch and leaves both lengths as the caller passed them.
    if (result == 0 || result == 915) {
        byPassLength = b;
        packLength = 0.0;
    } else if (result >= 1 && result <= 3) {
        byPassLength = b;
        packLength = p;
    }
    return result;
}

short ArrangePackLength(short series, short rfInput, short az, short pv, short model, double plateSize,
                        double pitchValue, double byPassFlow, short byPassKind, double givenByPassLength,
                        short limitKind, double packLength, double maxPerExchanger, double externalLimit,
                        short group, double& byPassLength, double& totalLength, short& rfState, short af) {
    double t0 = PackLengthWithFrames(series, model, rfInput, az, pv, byPassKind, packLength, af);
    double b = 0.0;
    double bPart = 0.0;
    short rf = 0;
    if (byPassKind > 0) {
        b = givenByPassLength > 0.0 ? givenByPassLength
                                    : ByPassLengthSearch(byPassFlow, series, rfInput, plateSize, packLength,
                                                         model, pitchValue, group);
        bPart = LengthConversion(1, series, model, rfInput, az, pv, b, byPassKind, af);
        rf = rfInput;
    }
    double t = t0 + bPart;
    // The total may fill two exchangers at most. Limit kind 2 adds the external limit with its
    // sign ignored: 2500 mm fails against -2400.
    bool fits = !(t > 2.0 * maxPerExchanger);
    if (fits && limitKind == 2 && t > std::fabs(externalLimit)) {
        fits = false;
    }
    short result = 0;
    if (fits) {
        double work = packLength;
        if (byPassKind == 0) {
            result = ModuleFit(series, model, az, pv, rfInput, rf, maxPerExchanger, t0, work, 0, af);
        } else {
            result = SplitLengthIntoModules(series, model, rfInput, rf, az, pv, byPassFlow, work,
                                            maxPerExchanger, t0, b, t, plateSize, pitchValue, byPassKind,
                                            group, af, givenByPassLength);
        }
    }
    // A failure clears both lengths but leaves rfState untouched.
    if (!fits || result == 0) {
        byPassLength = 0.0;
        totalLength = 0.0;
        return 0;
    }
    byPassLength = b;
    totalLength = t;
    rfState = rf;
    return result;
}

} // namespace ostrel
