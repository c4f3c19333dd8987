/*
 * Decides whether an exchanger is built as one module or two by holding its length against the
 * limit for a single pack, and corrects the caller's lengths when it is divided. The other
 * routines are independent formulas for prices, discounts, areas and velocities that work on their
 * arguments and fixed factors or tables. StageSum is different: it reads the shared engine state,
 * so the stage outlets must have been stored before it is called.
 */
#include "platecalc/engine/ModuleDivision.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/SinglePackLimit.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PriceTables.h"

namespace ostrel {

namespace {

// Kinds whose division costs one allowance l less.
bool SavesOneAllowance(short kind) {
    return kind == 3 || kind == 4 || kind == 6 || kind == 22 || kind == 25;
}

} // namespace

// Not to be repeated on its own result: each call that returns 2 with m 0 or 1 applies the change
// again. When it returns 1 both lengths are left as they were.
short ModuleDivisionCheck(short series, short model, short pitch, short byPassKind,
                          double& lengthPerExchanger, short az, short passedOn, short xs, double h, double l,
                          double& packLength, short m, short sideCode, short af, short forced, short sc,
                          short tv) {
    // A forced division skips the limit but still pays the frame allowances below.
    if (forced != 1) {
        if (byPassKind == 11 || byPassKind == 12) {
            const double limit =
                SinglePackLengthLimit(series, 1, model, pitch, 0, az, passedOn, xs, sideCode, af, sc, tv);
            // Kind 12 tests half the pack, kind 11 the whole. With h 50 and a limit of 2000, a
            // pack of 3900 gives 2050 for kind 12 and is divided; a pack of 1900 gives exactly
            // 2000 for kind 11 and stays whole.
            const double pack = byPassKind == 11 ? packLength : packLength / 2.0;
            if (!(2.0 * h + pack > limit)) {
                return 1;
            }
        } else {
            const double limit = SinglePackLengthLimit(series, 1, model, pitch, byPassKind, az, passedOn, xs,
                                                       sideCode, af, sc, tv);
            if (!(lengthPerExchanger > limit)) {
                return 1;
            }
        }
    }
    // With h 50 and l 30 the change is 100 mm, or 70 for the kinds that save one allowance. Mode 0
    // lengthens the exchanger, mode 1 shortens the pack, and another mode only reports the
    // division.
    const double change = SavesOneAllowance(byPassKind) ? 2.0 * h - l : 2.0 * h;
    if (m == 0) {
        lengthPerExchanger += change;
    } else if (m == 1) {
        packLength -= change;
    }
    return 2;
}

double ConvertPressureUnit(short kind, double value) {
    if (kind == 1) {
        return value * 9.80638;
    }
    if (kind == 2) {
        return value / 9.80638;
    }
    return 0.0;
}

double ConvertRowCurrency(short row, double amount) {
    const short c = GroupCurrencyCode(row);
    if (IsConvertedCurrency(c) == 1) {
        return ConvertFromCurrency(amount, c);
    }
    return amount;
}

double Family1LengthPrice(short material, short temperatureClass, short sc, double rate, double lengthM) {
    const double b = rate * lengthM;
    double e = 0.0;
    switch (temperatureClass) {
    case 0:
        e = sc != 0 ? b : 0.9 * b;
        if (material == 2) {
            e *= 1.25;
        } else if (material == 3) {
            e *= 2.1;
        }
        return e;
    case 1:
        e = sc > 0 ? 1.1 * b : (0.9 * 1.05) * b;
        break;
    case 2:
        e = sc > 0 ? (1.1 * 1.1) * b : (0.9 * 1.1) * b;
        break;
    default:
        return 0.0;
    }
    if (material == 2) {
        // The surcharge is a quarter of the class 0 price, not of the class price: with b 200,
        // class 1 and sc 1 the result is 220 + 50 = 270.
        e += sc > 0 ? 0.25 * b : 0.225 * b;
    }
    return e;
}

double Family2LengthPrice(short material, short temperatureClass, double rate, double lengthM) {
    const double b = rate * lengthM;
    double e = 0.0;
    switch (temperatureClass) {
    case 0:
        e = b;
        break;
    case 1:
        e = 1.1 * b;
        break;
    case 2:
        e = 1.21 * b;
        break;
    default:
        return 0.0;
    }
    // Here the surcharge multiplies the class price as well: with b 200, class 1 and material 2
    // give 220 * 1.25 = 275.
    return material == 2 ? e * 1.25 : e;
}

double Family5LengthPrice(short temperatureClass, short sc, double rate, double lengthM) {
    double c = 0.0;
    switch (temperatureClass) {
    case 0:
        c = 1.0;
        break;
    case 1:
        c = 1.06;
        break;
    case 2:
    case 3:
        c = 1.06 * 1.05;
        break;
    case 4:
        // The class factors build on each other: 1.06, then 1.113, then 1.3356.
        c = 1.06 * 1.05 * 1.2;
        break;
    default:
        return 0.0;
    }
    const double e = c * (rate * lengthM);
    return sc == 0 ? e * 0.9 : e;
}

double MaterialCostFactor() {
    return 0.925;
}

double SizeBandDiscount(short series, short model, double cut, const std::array<double, 11>& d) {
    // Only series 2 and 3 look at the cut, from model 7 up: model 8 takes d[4] with a cut of
    // exactly 0 and d[5] with any other.
    const bool noCut = cut == 0.0;
    // Series 5 (series 1 in material 4, recorded as series 1) takes the
    // series-1 bands and series 11 (priced on the series-10 table) the
    // series-10 band: a factor of 0 priced their packs at nothing.
    if (series == 1 || series == 5 || series == 9) {
        if (model >= 3 && model <= 8) {
            return d[0];
        }
        if (model >= 9 && model <= 10) {
            return d[1];
        }
        if (model >= 11 && model <= 16) {
            return d[2];
        }
        return 0.0;
    }
    if (series == 2 || series == 3) {
        if (model >= 3 && model <= 6) {
            return d[3] * 0.84;
        }
        if (model >= 7 && model <= 13) {
            return noCut ? d[4] : d[5];
        }
        if (model >= 14 && model <= 17) {
            return noCut ? d[6] : d[7];
        }
        if (model >= 18 && model <= 20) {
            return noCut ? d[8] : d[9];
        }
        return 0.0;
    }
    if (series == 10 || series == 11) {
        return d[10] * 0.78;
    }
    return 0.0;
}

double StageSum(short row, short k) {
    if (row < 0 || row > 7 || k <= 0) {
        return 0.0;
    }
    // Stages are stored at index 1 to 10.
    const short last = k > 10 ? 10 : k;
    double sum = 0.0;
    for (short j = 1; j <= last; ++j) {
        sum += State().StageOut[row][j];
    }
    return sum;
}

double TransferAreaTerm(double k, double a, double c, double d, double factor, double& area) {
    // The sides are in mm and the area in m2: a 1000, c 600, k 10 and factor 1 give (1 - 0.36) *
    // 10 = 6.4. With d 5 the return value is 6.4 / 0.0025 = 2560. d must not be 0.
    area = ((a / 1000.0) * (a / 1000.0) - (c / 1000.0) * (c / 1000.0)) * k * factor;
    return area / (d / 1000.0 * 0.5);
}

double WeightedMean(double a, double wa, double b, double wb) {
    // The weights must not add up to 0. Values 20 and 10 with weights 1000 and 3000 give 12.5.
    return (a * wa + b * wb) / (wa + wb);
}

double CoefficientPerFlow(double coefficient) {
    return coefficient / 1036.8;
}

double GrossFaceVelocity(double q, double a, double b) {
    return q / 3600.0 / (a / 1000.0 * b / 1000.0);
}

double HalfFaceVelocity(double w, double l, double q) {
    // Only half the face counts, so the result is twice the gross velocity: 3600 m3/h on 1000 by
    // 1000 mm gives 2 m/s instead of 1.
    return q / (w / 1000.0 * l / 1000.0 * 0.5 * 3600.0);
}

double ModelFrameWidth(short series, short model, short rf) {
    return ModelGeometry(series, model, rf, 3);
}

double DoubleModuleLossFactor() {
    return 1.7;
}

} // namespace ostrel
