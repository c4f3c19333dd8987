/*
 * Computes kilogram weights for a family 3 exchanger from size-code tables and linear formulas in
 * millimetre lengths. The pack weight draws on the casing length and, for a split pack, on the
 * partition weight; the by-pass frame and damper weights are worked out independently. Frame
 * widths and the split flag come from the shared engine state, which must therefore be set before
 * the pack is weighed. Nothing here changes that state.
 */
#include "platecalc/engine/Series3Weight.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

namespace {

struct PlateWeights {
    double plate = 0.0;
    double endPlate = 0.0;
};

// Weight of one plate and of one end plate by size code, kg; the TV variant
// differs for sizes 6 to 9 and 14 to 16.
PlateWeights PlateWeightsOf(short modello, short passo, bool tv) {
    switch (modello) {
    case 6:
        if (tv) {
            return {0.1539, 3.11};
        }
        // Pitch matters only here: size 6 without TV has a heavier plate at pitch 7, with the same
        // end plate.
        return {passo == 7 ? 0.1466 : 0.117, 2.96};
    case 7:
    case 14:
        return tv ? PlateWeights{0.2155, 5.92} : PlateWeights{0.2013, 5.75};
    case 8:
    case 9:
    case 15:
    case 16:
        return tv ? PlateWeights{0.2698, 7.59} : PlateWeights{0.2569, 7.369};
    case 10:
    case 11:
    case 17:
    case 18:
        return {0.3294, 9.43};
    case 12:
    case 19:
        return {0.4068, 11.629};
    case 13:
    case 20:
        return {0.5858, 16.7187};
    default:
        // An unlisted size code gets zero plate weights, so the pack weight keeps only its casing,
        // per-length and by-pass terms.
        return {};
    }
}

struct FrameWeights {
    double perMetre = 0.0;
    double end = 0.0;
    double fixed = 0.0;
};

// By-pass frame by size code: weight per metre of by-pass, end part and fixed
// part, kg; the TV variant differs for sizes 6 to 9.
FrameWeights ByPassFrameWeightsOf(short modello, bool tv) {
    switch (modello) {
    case 6:
        return tv ? FrameWeights{1.24032, 2.63, 0.07} : FrameWeights{3.6176000000000004, 2.51, 0.2};
    case 7:
        return tv ? FrameWeights{1.46832, 5.517, 0.07} : FrameWeights{4.2826, 5.254, 0.2};
    case 8:
    case 9:
        return tv ? FrameWeights{1.6963200000000003, 7.04, 0.07} : FrameWeights{4.9476, 6.835, 0.2};
    case 10:
    case 11:
        return {5.6126000000000005, 8.7469, 0.2};
    case 12:
        return {6.2776, 10.786, 0.2};
    case 13:
        return {8.2726, 15.507, 0.2};
    default:
        return {};
    }
}

} // namespace

double CasingLength(double length, short kind, short flag) {
    // The flag is tested first, so flag 1 with kind 3 still subtracts the small strips.
    if (flag == 1 || kind == 2) {
        return length - 2.0 * State().FrameWidthSmall;
    }
    if (kind == 3) {
        return length - 2.0 * State().FrameWidth;
    }
    return 0.0;
}

short StepCount(short modello) {
    // Truncation comes before the subtraction: an outer dimension of 1250 gives 11.6, then 11,
    // then 10.
    return static_cast<short>(std::trunc((OuterDimension(modello) - 90.0) / 100.0) - 1.0);
}

short IsSerie2Large(short series, short modello) {
    return series == 2 && modello >= 7 && modello <= 20 ? 1 : 0;
}

double PackWeightSerie3(short modello, short passo, short /*materiale*/, double packLength,
                        double /*byPassLength*/, double moduleLength, short byPassKind, short opzTV,
                        short /*casingFlag*/, short doubleModule) {
    if (!NonNegative(packLength) || !NonNegative(moduleLength)) {
        return 0.0;
    }
    const short plates = PlateCountOf(modello, passo, packLength);
    // Kind 2 with flag 0 selects the small frame strips, whatever the ignored casingFlag holds.
    const double casing = CasingLength(moduleLength, 2, 0);
    const double c = IsCentreByPass(byPassKind) ? 2.0 : 1.0;
    const PlateWeights pw = PlateWeightsOf(modello, passo, opzTV != 0);
    const double profile = modello == 6 ? 0.377 : 0.86;
    // Four profiles run along the casing: at 0.86 kg per metre, a casing of 1000 mm adds 3.44 kg.
    double weight = plates * pw.plate + 2.0 * pw.endPlate + 4.0 * profile * casing / 1000.0 +
                    packLength * 2.149 / 1000.0 + c * 0.21;
    // The split flag takes precedence, so doubleModule has no effect when it is 1. The partition
    // is added before doubling and therefore counts twice.
    if (State().SplitPackFlag == 1) {
        weight = (weight + PartitionWeight(modello, packLength)) * 2.0;
    } else if (doubleModule != 0) {
        weight = weight * 4.0;
    }
    return weight;
}

double PartitionWeight(short modello, double packLength) {
    if (!NonNegative(packLength)) {
        return 0.0;
    }
    double a = 0.0;
    switch (modello) {
    case 16:
        a = 575.0;
        break;
    case 18:
        a = 675.0;
        break;
    case 19:
        a = 775.0;
        break;
    case 20:
        a = 975.0;
        break;
    default:
        break;
    }
    // The quotient is not rounded to whole steps. With a = 575 and a pack of 600 mm, (10 - 1) *
    // 575 + 600 = 5775 mm, which gives about 20.85 kg. An a left at 0 makes the whole product 0.
    return ((packLength / 60.0 - 1.0) * a + packLength) / 1000.0 * a / 1000.0 * 0.8 / 1000.0 * 7850.0;
}

double ByPassFrameWeight(short modello, short byPassKind, double byPassLength, short opzTV) {
    if (!NonNegative(byPassLength)) {
        return 0.0;
    }
    const double c = IsCentreByPass(byPassKind) ? 2.0 : 1.0;
    const FrameWeights fw = ByPassFrameWeightsOf(modello, opzTV != 0);
    // Size 8 without TV, side by-pass of 200 mm: 0.99 + 0.2 + 6.835 = about 8.02 kg. A by-pass
    // length of 0 still weighs the fixed and end parts.
    return fw.perMetre * byPassLength / 1000.0 + fw.fixed + c * fw.end;
}

double ByPassDamperWeight(short modello, short byPassKind, double packLength, double byPassLength,
                          double /*moduleLength*/, short selector) {
    const double outer = OuterDimension(modello);
    // Written as a negated comparison so that an outer dimension that is not a number is refused
    // along with 0.
    if (!(outer > 0.0) || !NonNegative(packLength) || !NonNegative(byPassLength)) {
        return 0.0;
    }
    const bool centre = IsCentreByPass(byPassKind);
    const double k = centre ? 2.0 : 1.0;
    const short n = StepCount(modello);
    const double o = ByPassFrameValue(7, selector, modello);
    const double b = ByPassFrameValue(8, selector, modello);
    // A centre by-pass lies between two half packs, so the opening width is taken for half the
    // length and counted twice below.
    const double p = centre ? packLength / 2.0 : packLength;
    const double w = ByPassOpeningWidth(modello, selector, p);
    const double d = ByPassPassageWidth(modello, selector, byPassLength, centre);
    double i = 0.0;
    double l = 0.0;
    if (centre) {
        // Here i is the full span including the b and o frame values, while l covers just the
        // openings and the passage.
        i = (2.0 * w + d + 2.0 * b + 2.0 * o) / 1000.0;
        l = 2.0 * w + d;
    } else {
        i = (w + d + b + 2.0 * o) / 1000.0;
        l = w + d;
    }
    // The n steps each have length l, and the span i counts twice. The middle term uses the outer
    // dimension less 10 mm: 1000 mm with a side by-pass gives 0.99 * 5.146 = about 5.09 kg.
    return n * l / 1000.0 * 0.987 + (outer - 90.0 + 80.0) / 1000.0 * (k * 1.95 + 3.196) + 2.0 * i * 1.022 +
           1.8;
}

} // namespace ostrel
