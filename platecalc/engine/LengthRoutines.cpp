#include "platecalc/engine/LengthRoutines.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

double PlateSizeValue(short series, short model, short rf) {
    return ModelGeometry(series, model, rf, 0);
}

short RfAfter(short series, short rfInput) {
    return (rfInput == 1 && series != 10) ? 1 : 0;
}

// Next model of a size run; series 12 has no models 10, 15 and 17.
short NextModel(short series, short model) {
    short next = static_cast<short>(model + 1);
    if (series == 12) {
        while (next == 10 || next == 15 || next == 17) {
            ++next;
        }
    }
    return next;
}

} // namespace

double ModuleAllowance(short series, short model, short rf, short az, short pv, short af) {
    if (az == 1) {
        return 1.0;
    }
    if (pv == 1) {
        return 5.0;
    }
    if (af == 1) {
        return 20.0;
    }
    return ModelGeometry(series, model, rf, 2);
}

double PackLengthFromTotal(short series, short model, short pitch, short rf, double flow, short byPassKind,
                           double givenByPassLength, double totalLength, short group, short af) {
    double length = totalLength;
    if (byPassKind > 0) {
        double b = givenByPassLength;
        if (!(b > 0.0)) {
            b = ByPassSplitSearch(series, rf, totalLength, model, PlateSizeValue(series, model, rf),
                                  byPassKind, flow, PlatePitchValue(series, model, pitch), group);
        }
        length = totalLength - LengthConversion(1, series, model, rf, 0, 0, b, byPassKind, af);
    }
    return LengthConversion(2, series, model, rf, 0, 0, length, byPassKind, af);
}

short ModuleFit(short series, short model, short az, short pv, short rfInput, short& rfState,
                double available, double length, double& packLength, short byPassKind, short af) {
    double g = length;
    short r = 1;
    if (!(available >= g)) {
        g /= 2.0;
        if (available >= g) {
            r = 2;
            if (series != 10 && (rfState == 1 || rfInput == 1)) {
                rfState = 1;
            }
        } else {
            r = 0;
        }
    }
    packLength = LengthConversion(2, series, model, rfState, az, pv, g, byPassKind, af);
    return r;
}

short SplitLengthIntoModules(short series, short model, short rfInput, short& rfState, short az, short pv,
                             double byPassFlow, double& packLength, double limit, double& lengthPerModule,
                             double& byPassLength, double& length, double plateSize, double pitchValue,
                             short byPassKind, short group, short af, double givenByPassLength) {
    double u = length;
    const double g = limit;
    if (g >= u || (byPassKind == 7 && g >= u / 2.0)) {
        return 1;
    }
    // A cap of 0 (a model that cannot be built) fits nothing; the count below
    // would come from an infinite quotient.
    if (g == 0.0) {
        return 0;
    }
    const std::optional<short> whole = ShortIntegerPart(u / g + 1.0);
    if (!whole || *whole <= 0) {
        return 0;
    }
    const short count = *whole;
    u /= count;
    const bool given = givenByPassLength > 0.0;
    auto search = [&] {
        return ByPassSplitSearch(series, rfState, u, model, plateSize, byPassKind, byPassFlow / count,
                                 pitchValue, group);
    };
    double t = given ? givenByPassLength / count : search();
    const short wanted = RfAfter(series, rfInput);
    if (rfState != wanted) {
        rfState = wanted;
        if (!given) {
            t = search();
        }
    }
    u -= LengthConversion(1, series, model, rfState, az, pv, t, byPassKind, af);
    packLength = LengthConversion(2, series, model, rfState, az, pv, u, byPassKind, af);
    lengthPerModule = u;
    byPassLength = t;
    length = (u + LengthConversion(1, series, model, rfState, az, pv, t, byPassKind, af)) * 2.0;
    return count;
}

short SplitIntoTwoModules(TwoModuleRecord& record, double totalLength, double packLength, double allowance,
                          short byPassKind, short& flag, short count) {
    // The flag is the caller's (its damper counts set it) unless two
    // modules with a by-pass set it here.
    record = TwoModuleRecord{};
    if (count < 2) {
        record.part[0][0] = totalLength;
        record.part[0][1] = packLength;
        record.part[0][2] = byPassKind;
        return 1;
    }
    const double half = totalLength / 2.0;
    record.part[0][0] = half;
    record.part[1][0] = half;
    record.part[0][2] = 0.0;
    if (byPassKind > 0) {
        record.part[1][2] = 1.0;
        if (byPassKind == 11) {
            record.part[0][1] = packLength / 2.0;
            record.part[1][1] = packLength / 2.0;
        } else {
            record.part[0][1] = half - 2.0 * allowance;
            record.part[1][1] = packLength - (half - 2.0 * allowance);
        }
        flag = (byPassKind == 1 || byPassKind == 4) ? 1 : 0;
    } else {
        record.part[0][1] = packLength / 2.0;
        record.part[1][1] = packLength / 2.0;
    }
    return 1;
}

double MinimumPackLength(short series, short model, double plateSize, double pitchValue, double pressure,
                         double q1, double q2, double t1, double t2, double allowedDrop, double efficiency,
                         short side) {
    const double drop = ConvertPressureUnit(2, allowedDrop);
    const double n = PressureDropExponent(series, model, pitchValue);
    const double k = PressureDropCoefficient(series, model, plateSize, side, pitchValue);
    const double r = (t2 - t1) * efficiency / 100.0;
    const double tm1 = t1 + r / 2.0;
    const double tm2 = t2 - (q1 / q2) * r / 2.0;
    const double v1 = std::pow(drop / AirPropertyCorrection(pressure, tm1) / k, 1.0 / n);
    const double v2 = std::pow(drop / AirPropertyCorrection(pressure, tm2) / k, 1.0 / n);
    const double d = plateSize * 0.5 * 3.6;
    const double l1 = q1 / (v1 * d);
    const double l2 = q2 / (v2 * d);
    const double l = std::max(l1, l2) * 1000.0;
    if (!std::isfinite(l) || std::isnan(l1) || std::isnan(l2)) {
        return std::numeric_limits<double>::max();
    }
    return std::max(l, 100.0);
}

short LargestModelWithin(short series, short rf, short firstModel, short lastModel, short limitKind,
                         double limit, short flag, short& exact) {
    exact = 0;
    short item = firstModel;
    if (series == 12 && limitKind >= 0 && limitKind <= 3) {
        constexpr short kItems12[4] = {14, 10, 15, 11};
        item = kItems12[limitKind];
    } else if (limitKind == 0) {
        item = 1;
    } else if (limitKind == 1) {
        item = flag > 0 ? 11 : 10;
    }
    if (series == 2) {
        lastModel = std::min<short>(lastModel, 6);
    }
    auto dim = [&](short m) { return ModelGeometry(series, m, rf, item); };
    if (dim(firstModel) > limit) {
        return 0;
    }
    short found = firstModel;
    // Model codes are small; the run ends at the last model at the latest.
    for (int i = 0; i < 64 && found < lastModel; ++i) {
        const short next = NextModel(series, found);
        if (next > lastModel || dim(next) > limit) {
            break;
        }
        found = next;
    }
    if (series == 12) {
        if (found == 14 && (item == 11 || item == 2)) {
            found = 13;
        } else if (found == 10 || found == 14 || found == 17) {
            found = static_cast<short>(found - 1);
        } else if (found == 15) {
            found = static_cast<short>(found - 2);
        }
    }
    const double d = dim(found);
    if (d == 0.0) {
        return 0;
    }
    exact = d == limit ? 1 : 0;
    return found;
}

double NetFaceWidth(short series, short model, short rf, double width) {
    const short arrangement = ModelArrangement(series, model);
    const double k = arrangement == 1 ? 4.0 : arrangement == 2 ? 6.0 : 2.0;
    return width - k * ModelGeometry(series, model, rf, 3);
}

double PackLengthWithFrames(short series, short model, short rf, short az, short pv, short byPassKind,
                            double packLength, short af) {
    const double h = ModuleAllowance(series, model, rf, az, pv, af);
    double x = packLength + 2.0 * h;
    if (IsCentreByPass(byPassKind)) {
        x += h;
    }
    return x;
}

double ByPassLengthForPack(short series, short rfInput, short /*az*/, short /*pv*/, short model,
                           double packLength, short byPassKind, double givenByPassLength, double byPassFlow,
                           double pitchValue, short group, short& rfState, short /*af*/) {
    if (byPassKind <= 0 || givenByPassLength > 0.0) {
        rfState = RfAfter(series, rfInput);
        return byPassKind <= 0 ? 0.0 : givenByPassLength;
    }
    auto search = [&](short rf) {
        return ByPassLengthSearch(byPassFlow, series, rf, PlateSizeValue(series, model, rf), packLength,
                                  model, pitchValue, group);
    };
    if (rfState == 1) {
        return search(1);
    }
    const double b = search(rfState);
    if (series == 10 || rfInput != 1) {
        rfState = 0;
        return b;
    }
    rfState = 1;
    return search(1);
}

double SplitTotalLength(short series, short model, short rfInput, short az, short pv, double pitchValue,
                        double byPassFlow, short byPassKind, double givenByPassLength, double totalLength,
                        short group, double& packLength, short& rfState, short af) {
    double b = 0.0;
    if (byPassKind > 0) {
        b = givenByPassLength;
        if (!(b > 0.0)) {
            b = ByPassSplitSearch(series, rfState, totalLength, model, PlateSizeValue(series, model, rfState),
                                  byPassKind, byPassFlow, pitchValue, group);
        }
        const double part = LengthConversion(1, series, model, rfState, az, pv, b, byPassKind, af);
        packLength = LengthConversion(2, series, model, rfState, az, pv, totalLength - part, byPassKind, af);
    } else {
        packLength = LengthConversion(2, series, model, rfInput, az, pv, totalLength, byPassKind, af);
    }
    rfState = RfAfter(series, rfInput);
    return b;
}

double TotalLengthForPack(short series, short az, short pv, short model, double packLength, short byPassKind,
                          double givenByPassLength, double byPassFlow, double pitchValue, short group,
                          double& byPassLength, short rf, short af) {
    const double t = PackLengthWithFrames(series, model, rf, az, pv, byPassKind, packLength, af);
    byPassLength = 0.0;
    if (byPassKind <= 0) {
        return t;
    }
    double b = givenByPassLength;
    if (!(b > 0.0)) {
        b = ByPassLengthSearch(byPassFlow, series, rf, PlateSizeValue(series, model, rf), packLength, model,
                               pitchValue, group);
    }
    byPassLength = b;
    return t + b + ModuleAllowance(series, model, rf, az, pv, af);
}

} // namespace ostrel
