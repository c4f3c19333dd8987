/*
 * Builds the list price of a pack from a table row holding a multiplier, a fixed part and a rate
 * per metre. Options change the fixed part and the rate first, the length price follows, and
 * surcharges, group factors and the currency conversion are applied to the sum. The order matters,
 * since each percentage acts only on what has been added before it. A combination without a table
 * row or plates is priced 0. The smaller functions read the group tables by price row.
 */
#include "platecalc/engine/PackPrice.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/PriceTables.h"

namespace ostrel {

namespace {

// x * a / b, or 0 when the pitch b does not exist.
double Rescale(double x, double a, double b) {
    // The 0 is what lets PackListPrice recognise a pitch code without plates.
    return b > 0.0 ? x * a / b : 0.0;
}

} // namespace

double PackListPrice(short priceRow, short material, short family, short model, short pitch,
                     short temperatureClass, short byPassCode, double packLength, short opzioneSC,
                     short opzioneTV, short opzioneRF, short opzioneXS, short /*opzionePV*/, short opzioneAZ,
                     short opzioneCP, short /*opzioneCS*/, short opzioneNS, short group) {
    // A centre by-pass splits the pack in two halves, each priced; code 12
    // prices the full length once.
    double v = IsCentreByPass(byPassCode) ? 2.0 : 1.0;
    double u = v;
    if (byPassCode == 12) {
        u = 1.0;
        v = 1.0;
    }
    const double lengthM = packLength / v / 1000.0;

    double k = 0.0;
    double f0 = 0.0;
    double r = 0.0;
    bool found = false;
    switch (family) {
    case 1:
        found = ListPriceRowFamily1(material, model, pitch, k, f0, r);
        break;
    case 2:
    case 6:
    case 7:
        found = ListPriceRowFamily2(model, pitch, k, f0, r);
        // This raises the multiplier k, which acts on the whole price at the end, unlike the rate
        // change for the same group further down.
        if (group == 27 && model == 6) {
            k *= 1.1;
        }
        break;
    case 5:
        found = ListPriceRowFamily5(model, pitch, k, f0, r);
        break;
    default:
        break;
    }
    if (!found) {
        return 0.0;
    }

    double e = 0.0;
    double g = 0.0;
    if (family == 1) {
        // Has to come before the length price, which is worked out from the raised rate.
        if (opzioneCP == 1) {
            f0 *= 1.015;
            r *= 1.025;
        }
        e = Family1LengthPrice(material, temperatureClass, opzioneSC, r, lengthM);
        if (model >= 14 && material >= 2) {
            e *= 1.1;
        }
        // g keeps the rate per metre for the RF surcharge, without the 1.1 that may have been put
        // on e.
        g = r;
    } else if (family == 5) {
        e = Family5LengthPrice(temperatureClass, opzioneSC, r, lengthM);
        g = r;
    } else {
        double h = PitchRescaledRate(model, pitch, r);
        if (!(h > 0.0)) {
            // The pitch code has no plates on this size: no list price.
            return 0.0;
        }
        if (group == 27 && model == 6 && pitch == 3) {
            h *= 0.94;
        }
        if (opzioneCP == 1) {
            h *= 1.025;
            f0 *= 1.015;
        }
        // The rate is per metre, so this takes the price of 38 mm of pack off the fixed part.
        // Families 6 and 7 share this branch but not the deduction.
        if (family == 2 && opzioneAZ == 1 && model <= 3) {
            f0 -= 0.038 * h;
        }
        e = Family2LengthPrice(material, temperatureClass, h, lengthM);
        g = h;
    }
    const double f = f0;

    // NS raises the length price only, not the fixed part.
    double p = (opzioneNS == 1 ? e * 1.01 : e) + f;
    // Applied before the options below, so their surcharges are not raised by the 1.3.
    if (material == 4) {
        p *= 1.3;
    }
    // With p = 100 and f = 20, option 1 gives 106, option 2 gives 109.18 and option 3 gives
    // 115.18, because its second 0.3 * f is added after the 3 %.
    switch (opzioneTV) {
    case 1:
        p = p + 0.3 * f;
        break;
    case 2:
        p = (p + 0.3 * f) * 1.03;
        break;
    case 3:
        p = (p + 0.3 * f) * 1.03 + 0.3 * f;
        break;
    default:
        break;
    }
    // Adds a tenth of the rate over the length and 30 % of the fixed part: 0.6 m at a rate of 50
    // with f = 20 adds 3 + 6 = 9.
    if (opzioneRF == 1) {
        p = lengthM * 0.1 * g + 0.3 * f + p;
    }
    if (opzioneXS == 1) {
        p = p + HalfModelValue(family, model, pitch, lengthM);
    }

    // The two conditions need different models, so the 0.9 is applied once at most.
    double factor = (family == 2 && model > 3) ? 0.9 : 1.0;
    if ((group == 23 || group == 27) && family == 2 && model == 3) {
        factor *= 0.9;
    }
    factor *= k;

    double m = ConvertRowCurrency(priceRow, p * 1000.0 * factor * GroupFamilyPriceFactor(priceRow, family));
    // These material surcharges come after the currency conversion and act on the converted
    // amount.
    if (family == 1 && material == 2) {
        if (model == 4 && pitch == 8) {
            m *= 1.1;
        } else if (model == 4 && pitch == 4) {
            m *= 1.05;
        } else if (model == 11) {
            m *= 1.05;
        } else if (model == 12) {
            m *= 1.1;
        } else if (model == 13) {
            m *= 1.12;
        }
    }
    return m * u;
}

double GroupFamilyPriceFactor(short priceRow, short family) {
    switch (family) {
    case 2:
    case 6:
    case 7:
    case 10:
    case 11: {
        const double c4 = GroupTableValue(4, priceRow);
        // A divisor of 0 in the table gives a factor of 0 rather than an infinite price.
        return c4 != 0.0 ? GroupTableValue(5, priceRow) / c4 : 0.0;
    }
    case 1:
    case 9:
    case 5: {
        double t1 = 0.0;
        double t2 = 0.0;
        double t3 = 0.0;
        GroupFactors(family == 5 ? 1 : 0, priceRow, t1, t2, t3);
        return t3 != 0.0 ? t1 * t2 / t3 : 0.0;
    }
    default:
        return 0.0;
    }
}

// The rate follows the number of plates per metre, so it varies inversely with the pitch: a rate
// of 100 at a reference pitch of 6 becomes 150 at a pitch of 4. Codes 3, 6 and 7 refer to code 3,
// codes 4, 5, 8 and 9 to code 1; other codes keep the rate as it is.
double PitchRescaledRate(short model, short pitch, double rate) {
    switch (pitch) {
    case 3:
    case 6:
    case 7:
        if (model == 6) {
            return Rescale(rate, 0.95 * 7.14, PlatePitchOf(6, pitch));
        }
        return Rescale(rate, PlatePitchValue(2, model, 3), PlatePitchValue(2, model, pitch));
    case 4:
    case 5:
    case 8:
    case 9:
        return Rescale(rate, PlatePitchValue(2, model, 1), PlatePitchValue(2, model, pitch));
    default:
        return rate;
    }
}

double GroupSeriesFactor(short priceRow, short family, short flag) {
    double factor = 1.0;
    if (priceRow == 18 || priceRow == 19) {
        double d = 1.0;
        if (family == 1 || family == 9) {
            d = 0.86;
        } else if (family == 2 || family == 6 || family == 7) {
            d = flag != 0 ? 0.78 : 0.71;
        }
        // Gives 1.548 for families 1 and 9, 1.278 or, with the flag, 1.404 for families 2, 6 and
        // 7, and 1.8 for the rest.
        factor = 2.0 * 0.9 * d;
    }
    if (priceRow == 3 && (family == 1 || family == 2)) {
        factor *= 1.12;
    }
    return factor;
}

// Lists the codes that are not converted; an unknown code, 0 included, counts as converted.
short IsConvertedCurrency(short currencyCode) {
    switch (currencyCode) {
    case 2:
    case 3:
    case 6:
    case 8:
    case 9:
    case 10:
        return 0;
    default:
        return 1;
    }
}

short GroupCurrencyCode(short priceRow) {
    // A table value that yields no short integer becomes code 0.
    return ShortIntegerPart(GroupTableValue(3, priceRow)).value_or(0);
}

short GroupReleaseCode(short priceRow) {
    return ShortIntegerPart(GroupTableValue(2, priceRow)).value_or(0);
}

} // namespace ostrel
