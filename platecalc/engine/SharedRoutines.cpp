/*
 * Collects small lookups and formulas for pitch, pricing, pressure and heat transfer that keep no
 * state between calls. The pitch lookup feeds the differential-pressure increment, and the model
 * arrangement sets the multiplier of the option surcharge; the remaining functions do not call one
 * another. Results depend on the arguments and the tables, with extra results passed back through
 * reference parameters.
 */
#include "platecalc/engine/SharedRoutines.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/tables/PitchCodes.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <cmath>

namespace ostrel {

double PlatePitchValue(short series, short model, short pitch) {
    if (series == 10) {
        if (pitch != 1) {
            return 0.0;
        }
        // Converts plates per metre to millimetres per plate, so 250 plates give 4 mm; a count of
        // 0 or below gives 0 instead of a division.
        const short n = Series10PlatesPerMetre(model);
        return n > 0 ? 1000.0 / n : 0.0;
    }
    return PlatePitchMm(series, model, pitch);
}

short ModelArrangement(short series, short model) {
    switch (series) {
    case 1:
    case 9:
        if (model >= 14) {
            return 2;
        }
        return model >= 9 ? 1 : 0;
    case 2:
    case 3:
    case 12:
        return model >= 14 ? 1 : 0;
    default:
        return 0;
    }
}

short ExchangeDirection(double a, double b) {
    // Equal values give -1, as does a comparison with a value that is not a number.
    return a > b ? 1 : -1;
}

double SelectByFlag(short flag, double a, double b) {
    return flag != 0 ? b : a;
}

double PriceOptionAdjustment(short series, short model, short option, double countA, double price,
                             double countB) {
    // Only arrangement 1 quadruples the count term; arrangement 2 keeps the factor 1.
    const double factor = ModelArrangement(series, model) == 1 ? 4.0 : 1.0;
    // With counts 2 and 3, the extra is (300 + 76) * 3 = 1128, or (1200 + 76) * 3 = 3828 under
    // arrangement 1.
    const double extra = (factor * 50.0 * countA * countB + 76.0) * 3.0;
    // The series 1 reduction reaches options 1 and 4 only; the 2 percent increase starts from the
    // unreduced price.
    const double plain = series == 1 ? price * 0.99 : price;
    switch (option) {
    case 1:
        return plain;
    case 2:
    case 3:
        return price * 1.02;
    case 4:
        return plain + extra;
    case 5:
    case 6:
        return price * 1.02 + extra;
    default:
        return price;
    }
}

double GroupPriceFactor(short group) {
    // Price factor by commercial group 1 to 28.
    static constexpr double kFactors[28] = {
        1,    0.94, 1.24, 0.83, 0,    0.88, 1, 1,    0.96, 1,    0.87, 1,    0.94, 1,
        1.04, 1,    0.8,  1.01, 1.01, 1,    1, 0.83, 1.12, 0.82, 0.82, 0.87, 1.12, 1,
    };
    // Group 5 also yields 0 from the table, so a result of 0 does not by itself mean an invalid
    // group.
    if (group < 1 || group > 28) {
        return 0.0;
    }
    return kFactors[group - 1];
}

double HalfModelValue(short series, short model, short pitch, double x) {
    const double value = PlatePriceByPosition(series, model, pitch) * x;
    return series == 5 ? value * 0.25 : value * 0.5;
}

double ByPassPressureFactor() {
    return 1.25;
}

double DifferentialPressureIncrement(short series, short model, short pitch, short opzioneXS,
                                     double dpDiffInt) {
    const double p = PlatePitchValue(series, model, pitch);
    double d = 0.0;
    if (series == 1) {
        d = dpDiffInt * std::exp(-0.242 * p) * 0.7643 * 0.95 / 1000.0;
    } else if (series == 2 || series == 3 || series == 12) {
        // The exponential shrinks as the pitch grows, so wider plate spacing gives a smaller
        // increment for the same pressure difference. Series 10 below does not use the pitch.
        d = dpDiffInt * std::exp(-0.149 * p) * 0.2861 * 0.95 / 1000.0;
    } else if (series == 10) {
        d = dpDiffInt * 2e-5;
    }
    if (opzioneXS == 1) {
        d /= 3.0;
    }
    return d;
}

short ModularQuantity(short kind, short quantity, short a, short& out) {
    // Tested before the kind, so a quantity of 0 clears both results. Otherwise out and the return
    // value are separate figures: kind 4 with a = 5 sets out to 5 and returns 2.
    if (quantity == 0) {
        out = 0;
        return 0;
    }
    switch (kind) {
    case 1:
        out = a;
        return 0;
    case 2:
        out = a;
        return 1;
    case 3:
        out = a;
        return a;
    case 4:
        out = a;
        return static_cast<short>(a / 2);
    default:
        out = 1;
        return (quantity == 1 || quantity == 4) ? 0 : 1;
    }
}

short SeriesTableIndex(short series, short model) {
    switch (series) {
    case 1:
        return model;
    case 2:
    case 10:
        return static_cast<short>(model - 3);
    case 6:
    case 7:
        return static_cast<short>(model - 1);
    case 9:
        return static_cast<short>(model + 2);
    default:
        // Other series return their own number and ignore the model.
        return series;
    }
}

double PowerFromTemperatures(double ta, double tb, double flow, double efficiency) {
    // The absolute difference makes the temperature order irrelevant. For 20 and 0 degrees, flow
    // 1000 and efficiency 50 percent, the result is about 3.35.
    return std::abs(ta - tb) * 0.288 * flow * efficiency / 100.0 * 1.16222 / 1000.0;
}

double CorrugatedTransferProduct(double w, double /*b*/, double c, double plates, double e, double& a,
                                 double& u) {
    // The factor 2 counts both faces of each plate: w = 1000, 100 plates and e = 0.5 give a = 100.
    a = 2.0 * w / 1000.0 * plates * e;
    u = c / 1036.8;
    return u * a;
}

double FlatTransferProduct(double w, double b, double plates, double d, double& a, double& u) {
    // For w = 650, 100 plates and d = 0.5: 100 / 20 * 0.5 * 26 = 65. This a and u are also handed
    // back to the caller.
    a = plates / (13000.0 / w) * d * 26.0;
    u = b / 1036.8;
    return u * a;
}

double HalfDiagonal(double a, double b, double c, double d) {
    const double x = (a - b) / 2.0;
    const double y = (c - d) / 2.0;
    // Squaring drops the signs, so either order within a pair works: half differences 30 and 40
    // give 50.
    return std::sqrt(x * x + y * y);
}

double PlateSideByModel(short model) {
    switch (model) {
    case 3:
        return 600.0;
    case 4:
    case 9:
        return 700.0;
    case 5:
    case 10:
        return 800.0;
    case 6:
    case 11:
    case 14:
        return 900.0;
    case 7:
    case 12:
    case 15:
        return 1000.0;
    case 8:
    case 13:
    case 16:
        return 1200.0;
    default:
        return 0.0;
    }
}

} // namespace ostrel
