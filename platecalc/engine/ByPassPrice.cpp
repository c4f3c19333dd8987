/*
 * Prices the by-pass channel and its damper as one sum, and works out how many dampers and
 * by-passes a pack arrangement takes. ByPassAndDamperPrice screens the inputs, then adds the
 * channel from ByPassPrice to the damper from DamperPrice, each with its own factors. The damper
 * path first splits a wide damper into equal narrower parts, then costs one part through either
 * DamperCostConverted or the alternative table. DamperSizeIndex serves the channel path by picking
 * the row of cost items. DamperCounts stands apart from the prices and hands back two of its
 * results through references.
 */
#include "platecalc/engine/ByPassPrice.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/DamperCost.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <cmath>

namespace ostrel {

namespace {

// A price row of the commercial-group table (its factor columns are set).
bool PricedRow(short priceRow) {
    return GroupTableValue(4, priceRow) != 0.0;
}

} // namespace

double ByPassAndDamperPrice(short priceRow, short family, short model, double plateSide, double length,
                            double byPassLength, short rf, short byPassType, short finish, double molt,
                            double discount, short flag) {
    if (byPassType == 7 || byPassType == 11) {
        return 0.0;
    }
    // Types 1 and 4 are a channel without damper, so plateSide is tested only when a damper will
    // be priced.
    const bool withDamper = byPassType != 1 && byPassType != 4;
    if (!PricedRow(priceRow) || !Positive(byPassLength) || !NonNegative(length) || !std::isfinite(molt) ||
        !std::isfinite(discount) || (withDamper && !Positive(plateSide))) {
        return 0.0;
    }
    // Every call below must get the replaced family: with 10 itself, DamperSizeIndex would fall to
    // its default branch and return row 10.
    const short f = family == 10 ? 2 : family;
    double b = ByPassPrice(priceRow, f, model, length, byPassLength, rf) * GroupSeriesFactor(priceRow, f, 0) *
               molt * discount;
    if (!withDamper) {
        // Only a channel without damper takes this surcharge: with flag 1 a price of 200 becomes
        // 300. The path with a damper ignores the flag.
        if (flag == 1) {
            b = b * 1.5;
        }
        return b;
    }
    double d = DamperPrice(priceRow, f, model, plateSide, length, byPassLength, byPassType, finish) * molt;
    // The channel price carries the discount at any molt, the damper price only above 1. With
    // discount 0.9, a damper price of 100 stays 100 at molt 1 and becomes 108 at molt 1.2.
    if (molt > 1.0) {
        d = d * discount;
    }
    return b + d;
}

double ByPassPrice(short priceRow, short family, short model, double /*length*/, double byPassLength,
                   short rf) {
    if (!PricedRow(priceRow) || !Positive(byPassLength)) {
        return 0.0;
    }
    const std::array<double, 6> items = SizeCostItems(DamperSizeIndex(family, model), rf);
    const double t0 = items[0];
    const double t5 = items[1];
    const double t6 = items[2];
    const double t8 = items[3];
    const double tw = items[4];
    const double t16 = items[5];
    const std::array<double, 4> c = ByPassCostConstants();
    const double a = (2.0 * tw + byPassLength) * (t0 + t8) / 1000.0 * c[0] * c[1] * c[2] * 2.0;
    // g multiplies all three cost terms below. It is the square of the division DamperPrice makes:
    // models 9 to 13 are halved there and count 4 here, models from 14 are cut in three and count
    // 9.
    double g = 1.0;
    if (family == 1 || family == 9) {
        g = model >= 14 ? 9.0 : model < 9 ? 1.0 : 4.0;
    }
    return ConvertRowCurrency(priceRow, (g * a + 1000.0 * g * t6 + g * t16 * c[3]) * t5 *
                                            GroupFamilyPriceFactor(priceRow, 9));
}

double DamperPrice(short priceRow, short family, short model, double plateSide, double length,
                   double byPassLength, short byPassType, short finish) {
    if (!PricedRow(priceRow) || !Positive(plateSide) || !NonNegative(length) || !Positive(byPassLength)) {
        return 0.0;
    }
    // Families 1 and 9 divide a wide damper into two or three of a smaller model.
    double h = 1.0;
    double width = plateSide;
    short m = model;
    // Model 11 with a 1200 mm side is priced as two 600 mm dampers of model 8, model 14 as three
    // of 400 mm. h multiplies the cost of one part back up, so h and width must change together.
    if ((family == 1 || family == 9) && model >= 9) {
        if (model <= 13) {
            h = 2.0;
            width = plateSide / 2.0;
        } else {
            h = 3.0;
            width = plateSide / 3.0;
        }
        switch (model) {
        case 9:
            m = 4;
            break;
        case 10:
            m = 6;
            break;
        case 11:
        case 14:
            m = 8;
            break;
        case 12:
        case 15:
            m = 9;
            break;
        case 13:
        case 16:
            m = 10;
            break;
        default:
            break;
        }
    }
    if (finish <= 1) {
        double c = DamperCostConverted(priceRow, family, SeriesTableIndex(family, m), width, length,
                                       byPassLength, byPassType);
        if (finish == 1) {
            c = c * 1.4;
        }
        return ConvertRowCurrency(priceRow, h * c);
    }
    const double c = AlternativeDamperCost(priceRow, width, length, byPassLength, byPassType);
    // With the fixed 1.4 in the return, the overall factor is 1.96 for finish 3, 1.82 for finish 4
    // and 0.896 for the others.
    const double k = finish == 3 ? 1.4 : finish == 4 ? 1.3 : 0.64;
    return GroupTableValue(6, priceRow) * c * h * k * 1.4;
}

double DamperCostConverted(short priceRow, short /*family*/, short modelIndex, double width, double length,
                           double byPassLength, short byPassType) {
    const double c4 = GroupTableValue(4, priceRow);
    // Column 4 is the divisor below, so a row without it gives 0 here as well, whichever caller
    // comes in.
    if (c4 == 0.0 || !std::isfinite(width) || !std::isfinite(length) || !std::isfinite(byPassLength)) {
        return 0.0;
    }
    const double cost =
        DamperCost(IsCentreByPass(byPassType) ? 1 : 0, (byPassType == 8 || byPassType == 9) ? 1 : 0, length,
                   byPassLength, width, modelIndex);
    return cost * GroupTableValue(6, priceRow) / c4;
}

short DamperSizeIndex(short family, short model) {
    switch (family) {
    case 1:
        switch (model) {
        case 9:
            return 6;
        case 10:
            return 7;
        case 11:
        case 14:
            return 8;
        case 12:
        case 15:
            return 9;
        case 13:
        case 16:
            return 10;
        default:
            return static_cast<short>(model + 2);
        }
    case 2:
        return static_cast<short>(model - 1);
    case 6:
    case 7:
        return static_cast<short>(model + 1);
    case 9:
        return static_cast<short>(model + 4);
    default:
        return family;
    }
}

short DamperCounts(short packs, short modoCalcolo, short byPassKind, short byPassSide, short& flag,
                   short& secondCount) {
    // Mode 2 counts two by-passes whatever the number of packs.
    const short f = modoCalcolo == 2 ? 2 : packs;
    flag = 0;
    if (byPassKind == 1 || byPassKind == 4) {
        flag = 1;
        secondCount = f;
        return 0;
    }
    if (byPassKind == 0 || byPassKind == 11 || byPassKind == 12) {
        secondCount = 0;
        return 0;
    }
    switch (modoCalcolo) {
    case 2:
        secondCount = 2;
        return 1;
    case 3:
    case 4: {
        // Mode 3 puts one damper on side 0 and one per pack on side 1; mode 4
        // the other way round.
        if (byPassSide != 0 && byPassSide != 1) {
            secondCount = 0;
            return 0;
        }
        // The by-pass count stays f even where a single damper is returned. With 3 packs, mode 3
        // gives 3 dampers on side 1 and 1 on side 0.
        secondCount = f;
        const bool onePerPack = (modoCalcolo == 3) == (byPassSide == 1);
        return onePerPack ? f : 1;
    }
    default:
        secondCount = f;
        return f;
    }
}

} // namespace ostrel
