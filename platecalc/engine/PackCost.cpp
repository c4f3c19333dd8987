/*
 * Builds the price of a plate pack from its manufacturing cost. CalcPackPrice refuses unusable
 * input, sends sizes below 7 to SmallPackCost plus the by-pass cost and larger ones to
 * LargePackCostOf, then applies the factors, the pack count and the group factor and rounds. The
 * internal cost functions return an empty optional for a refusal, which the public ones turn into
 * 0. The cut, the split and double-module flags and the plate thickness come from the shared
 * engine state, so they must be set before a call and change the result as much as the parameters
 * do.
 */
#include "platecalc/engine/PackCost.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/Series3Cost.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/DamperCost.h"
#include "platecalc/engine/tables/FamilyCostTables.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <cmath>
#include <optional>

namespace ostrel {

namespace {

// The price lists hold temperature classes 0, 1 and 2 only.
bool PricedTemperatureClass(short temperatureRange) {
    return temperatureRange >= 0 && temperatureRange <= 2;
}

// By-pass kinds that need eight corner pieces and seals.
bool EightPieceKind(short kind) {
    // Kind 4 is counted with four pieces here, while ByPassComponentCostOf gives it two frames.
    return kind == 3 || kind == 9 || kind == 22 || kind == 25;
}

// Price per metre of frame profile by TV finish.
double ProfileFinishFactor(short opzTV) {
    switch (opzTV) {
    case 1:
        return 3.8200000000000003;
    case 2:
        return 3.9346000000000005;
    case 3:
        return 4.964600000000001;
    // Any other finish code, 0 included, takes the lowest price.
    default:
        return 2.79;
    }
}

// Sums plate metal, profiles, corners, rails, small pieces and labour into w, adds the cut and the
// double-module labour, and scales the sum by 8. An empty result means refused, which keeps a
// refusal apart from a computed cost until the caller turns it into 0.
std::optional<double> LargePackCostOf(short series, short modello, short profileKind, short opzTV,
                                      short plates, double packLength, double totalLength,
                                      short byPassCostKind, double plateThickness, short materiale,
                                      double byPassLength, short doubleModule, short passo, short opzXS,
                                      short opzSC, short temperatureRange) {
    if (series != 3 || modello < 7 || modello > 20 || !PricedTemperatureClass(temperatureRange) ||
        materiale < 1 || materiale > 3 || plates <= 0 || !Positive(packLength) || !Positive(totalLength) ||
        !Positive(plateThickness) || !NonNegative(byPassLength)) {
        return std::nullopt;
    }
    const EngineState& st = State();
    const bool cut = st.CurrentTaglio > 0.0;
    // From here on the material is worked out for f, the half module of a double module; only
    // DoubleModuleMinutes still takes the full size.
    const short f = doubleModule != 0 ? HalfModuleCode(modello) : modello;

    // A double module without a cut is built of four packs' material.
    const double a = (doubleModule != 0 && !cut) ? 4.0 : 1.0;
    // The factors and rates are loaded for f, not for modello, and before the accessory minutes
    // are summed.
    LoadLabourParameters(1, series, f, plates, packLength);
    LoadLabourParameters(2, series, f, plates, packLength);

    const short sc = opzSC > 1 ? opzSC : 0;
    double minutes = 0.0;
    for (const short component : {1, 2, 3, 6, 5}) {
        minutes = minutes + AccessoryMinutes(component, series, f, passo, plates, packLength, totalLength,
                                             byPassCostKind, opzXS, sc);
    }
    // Minutes are charged at 26 per hour: 90 minutes cost 39.
    const double labour = minutes / 60.0 * 26.0;

    // Plate metal.
    const double density = materiale == 1 ? 2.75 : 2.75 * 1.025;
    // Materials 2 and 3 share the density, 2.5 % above that of material 1, and differ only in
    // price.
    const double metalPrice = materiale == 1 ? 3.0 : materiale == 2 ? 4.5 : 5.75;
    const double metal = SheetAreaSerie3(f) * plateThickness * plates * density;

    // Frame profiles and corners.
    const double k = ProfileLength(series, f, profileKind, totalLength) / 1000.0 * (cut ? 2.0 : 4.0);
    const double o = 0.885 * ProfileFinishFactor(opzTV) * k;
    double p = 1.2701 * 1.1 * k;
    // Size 14 gets here only when the double-module flag is off; otherwise f already holds its
    // half-module code.
    if (f == 7 || f == 14) {
        p = p * 0.38;
    }
    p = p * (temperatureRange == 0 ? 6.05 : 9.36);

    const double rails = RailCost(series, f, profileKind, opzTV);
    // Pieces that scale with the size factor: eight for the kinds listed above, four for any
    // other, also without a by-pass.
    const double s = EightPieceKind(byPassCostKind) ? 8.0 : 4.0;
    // Sixteen pieces are priced at 0.012 up to a total length of 1700 inclusive and at 0.0156
    // above it. The by-pass adds four or eight at 0.0156 for any length: 2000 mm with kind 3 give
    // u = 0 and b = 24, together 0.3744.
    const double u = totalLength <= 1700.0 ? 16.0 : 0.0;
    const double b = (totalLength <= 1700.0 ? 0.0 : 16.0) + (byPassCostKind == 0              ? 0.0
                                                             : EightPieceKind(byPassCostKind) ? 8.0
                                                                                              : 4.0);
    const double q = SizeFactor(3, f);
    const double w = (u * 0.012 + o + metalPrice * metal + p + 2.0 * rails + b * 0.0156 + s * q * 0.0604 +
                      s * 0.05425000000000001 * q * 6.05) *
                         a +
                     a * labour;

    double c = 0.0;
    if (cut) {
        c = CutCost(f, packLength, totalLength, opzTV);
        if (doubleModule != 0) {
            const double d = CutCostDoubleModule(f, packLength, byPassLength, opzTV, materiale, o, p);
            // The cut of a double module has costs for half-module codes 9 to 13 only; the
            // negative value marks any other code, and the whole pack is refused instead of being
            // priced without that part.
            if (d < 0.0) {
                return std::nullopt;
            }
            c = c + d;
        }
    }
    // A split pack doubles material, labour and cut and adds a fixed 28.61. In the other case a *
    // c equals c: with a cut a is 1, and without one c is 0.
    const double v = st.SplitPackFlag == 1 ? (w + c) * 2.0 + 28.61 : a * c + w;
    // The extra labour applies only where a is 4, a double module without a cut.
    const double m = a >= 2.0 ? DoubleModuleMinutes(series, modello, packLength) / 60.0 * 26.0 : 0.0;
    double cost = (m + v) * 8.0;
    if (f == 7) {
        cost = cost * 0.85;
    }
    return cost;
}

// Costs the frame (t) and the damper separately and adds them; part selects one of them, or both
// with 0. A refused damper size drops the frame cost as well.
std::optional<double> ByPassComponentCostOf(short group, short modello, double packLength,
                                            double byPassLength, short kind, short serrandaVerniciata,
                                            short damperFlag, short part) {
    // Kind 0 may come with length 0, but any real by-pass kind needs a length above 0.
    if (!NonNegative(packLength) || !NonNegative(byPassLength) || (kind != 0 && !(byPassLength > 0.0))) {
        return std::nullopt;
    }
    const bool cut = State().CurrentTaglio > 0.0;
    short l = modello;
    double o = 1.0;
    double m = 1.0;
    if (modello < 14) {
        // l is the size the damper is looked up by. A cut moves it one size down, so size 8 takes
        // the damper of size 7; from 14 up it is the half-module code, with the frame cost counted
        // four times and the damper cost twice.
        if (cut) {
            l = static_cast<short>(modello - 1);
        }
    } else {
        l = HalfModuleCode(modello);
        o = 4.0;
        m = 2.0;
    }

    // Number of frame pieces. The damper part below reads r too, so the frame step has to stay
    // ahead of it.
    double r = 8.0;
    double t = 0.0;
    if ((part == 0 || part == 1) && kind != 7) {
        double u = 0.0;
        if (modello >= 7) {
            r = 4.0;
            const bool twoFrames = kind == 3 || kind == 4 || kind == 9 || kind == 22 || kind == 25;
            const double frames = twoFrames ? 2.0 : kind == 0 ? 0.0 : 1.0;
            u = frames * ByPassFrameRow(3, modello, serrandaVerniciata);
        }
        t = ((byPassLength * 0.0241 + 8.8425) * 1.25 + 8.125 + u) * r;
        // Kinds 1 and 4 are left out of the damper step below; their damper flag raises the frame
        // cost by half instead.
        if ((kind == 1 || kind == 4) && damperFlag == 1) {
            t = t * 1.5;
        }
    }

    double damperPart = 0.0;
    if ((part == 0 || part == 2) && kind != 0 && kind != 1 && kind != 4) {
        // Damper sizes 3 to 13 and their widths.
        static constexpr double kWidths[11] = {300, 400, 500, 600, 700, 750, 800, 850, 900, 1000, 1200};
        if (l < 3 || l > 13) {
            return std::nullopt;
        }
        // Size 3 is index 0: size 8 gives index 5 and a width of 750. The range test above keeps
        // the index inside the table.
        const short index = static_cast<short>(l - 3);
        const double width = kWidths[index];
        double d = 0.0;
        if (serrandaVerniciata > 1) {
            // Finish codes above 1 use the alternative damper; 3 and 4 have their own factors and
            // the rest take 0.64.
            const double finish = serrandaVerniciata == 3 ? 1.4 : serrandaVerniciata == 4 ? 1.3 : 0.64;
            d = AlternativeDamperCost(group, width, packLength, byPassLength, kind) * finish;
        } else {
            d = DamperCost(IsCentreByPass(kind) ? 1 : 0, (kind == 8 || kind == 9) ? 1 : 0, packLength,
                           byPassLength, width, index);
            if (serrandaVerniciata == 1) {
                d = d * 1.4;
            }
            // From lire to the cost unit.
            d = d / 1936.27 * 0.8666666666666667;
        }
        // The larger multiplier applies to damper sizes above 6 and to any pack with a cut,
        // whatever its size.
        d = d * ((l > 6 || cut) ? 8.0 : 5.020080321285141);
        damperPart = (r * 5.416666666666666 + d) * m;
    }
    return damperPart + t * o;
}

} // namespace

// For example, a cost of 100 with base factor 1, multiplier 1.2, three packs and group 3 gives
// 360, which the group factor 1.5 turns into 540.
double CalcPackPrice(short group, short materiale, short temperatureRange, short modello, short passo,
                     double packLength, double totalLength, short byPassCostKind, short serrandaVerniciata,
                     double byPassLength, short packs, short opzSC, short opzTV, short opzRF, short opzXS,
                     short opzAZ, double baseFactor, double multiplier, short damperFlag, short gruppo) {
    if (!PricedTemperatureClass(temperatureRange) || !Positive(packLength) || !Positive(totalLength) ||
        !NonNegative(byPassLength) || !std::isfinite(baseFactor) || !std::isfinite(multiplier)) {
        return 0.0;
    }
    double cost = 0.0;
    if (modello < 7) {
        cost = SmallPackCost(group, materiale, modello, passo, temperatureRange, packLength, totalLength,
                             opzTV, opzRF, opzXS, opzAZ, group);
        if (byPassCostKind != 0) {
            const std::optional<double> byPass = ByPassComponentCostOf(
                group, modello, packLength, byPassLength, byPassCostKind, serrandaVerniciata, damperFlag, 0);
            // A by-pass that cannot be costed refuses the whole price, so that no pack is quoted
            // without its by-pass.
            if (!byPass) {
                return 0.0;
            }
            cost = cost + *byPass;
        }
    } else {
        // A plate count of 0 or below is refused in LargePackCostOf. There the by-pass enters
        // through its kind, which sets the piece counts, and through its length in the cut of a
        // double module.
        const short plates = PlateCountOf(modello, passo, packLength);
        const EngineState& st = State();
        const std::optional<double> large = LargePackCostOf(
            3, modello, 3, opzTV, plates, packLength, totalLength, byPassCostKind, st.PlateThickness[0],
            materiale, byPassLength, st.DoubleModuleFlag, passo, opzXS, opzSC, temperatureRange);
        if (!large) {
            return 0.0;
        }
        cost = *large;
        if (group == 19) {
            cost = cost * 1.15;
        }
    }
    // gruppo is a separate parameter from group, which selects the group factor below.
    if (gruppo == 27 && modello == 6) {
        multiplier = multiplier * 0.78;
    }
    double x = cost * baseFactor * multiplier;
    // A count of 1 or less is priced as one pack.
    if (packs >= 2) {
        x = x * packs;
    }
    // The group factor comes before the rounding, so the result is a whole unit. Adding 0.5 and
    // truncating takes 1234.5 to 1235.
    return std::trunc(GroupFactor(group, x) + 0.5);
}

double GroupFactor(short group, double x) {
    switch (group) {
    case 2:
    case 24:
        return x * 0.9;
    case 3:
    case 6:
        return x * 1.5;
    case 9:
        return x * 8.0;
    case 10:
    case 11:
        return x * 9.0;
    case 12:
    case 13:
        return x * 11.0;
    default:
        return x;
    }
}

double SmallPackCost(short /*group*/, short materiale, short modello, short passo, short temperatureRange,
                     double packLength, double totalLength, short opzTV, short opzRF, short opzXS,
                     short /*opzAZ*/, short /*group2*/) {
    if (!Positive(packLength) || !Positive(totalLength)) {
        return 0.0;
    }
    // Scales both the fixed and the per-mm cost. A size not named here keeps k at 0, which zeroes
    // both.
    double k = 0.0;
    if (modello == 6 || modello == 9 || modello == 16) {
        k = 1.0;
    } else if (modello == 7 || modello == 14) {
        k = 4.0 / 3.0;
    }

    // The costs are read from shared state below, so the load for this size and passo must come
    // first.
    LoadSmallPackCosts(modello, passo);
    double fixed = 0.0;
    double perMm = 0.0;
    if ((materiale == 1 || materiale == 2) && opzTV >= 0 && opzTV <= 3) {
        // Each material has eight values: pairs of fixed and per-mm cost, by odd or even opzTV and
        // by length up to or above 1500. Material 2 with opzTV 3 and 1600 mm gives 8 + 4 + 2 = 14,
        // so entries 14 and 15 are read.
        const int i = (materiale - 1) * 8 + (opzTV % 2 == 1 ? 4 : 0) + (totalLength > 1500.0 ? 2 : 0);
        fixed = State().SmallPackCosts[i];
        perMm = State().SmallPackCosts[i + 1];
    }

    // The surcharges on the per-mm cost multiply: temperature class 2 with opzRF and opzXS both 1
    // gives 1.21 * 1.1 * 1.5 = 1.9965. Of these only opzRF also raises the fixed cost, by its own
    // factor.
    double v = perMm * k;
    if (temperatureRange == 1) {
        v = v * 1.1;
    } else if (temperatureRange == 2) {
        v = v * 1.21;
    }
    if (opzRF == 1) {
        v = v * 1.1;
    }
    if (opzXS == 1) {
        v = v * 1.5;
    }
    double f = fixed * k;
    if (opzRF == 1) {
        f = f * 1.3;
    }

    double sizeFactor = 1.0;
    if (modello == 6) {
        switch (passo) {
        case 1:
            sizeFactor = 1.092;
            break;
        case 2:
            sizeFactor = 1.26445;
            break;
        case 3:
            sizeFactor = 1.1766;
            break;
        case 4:
        case 5:
            sizeFactor = 1.144;
            break;
        case 6:
        case 7:
            sizeFactor = 1.06;
            break;
        case 8:
            sizeFactor = 1.1752;
            break;
        case 9:
            sizeFactor = 1.196;
            break;
        default:
            break;
        }
    } else if (modello == 16 && passo == 6) {
        sizeFactor = 0.88;
    }
    double cost = (v * packLength + f) * sizeFactor;
    if (materiale == 2) {
        cost = cost * MaterialCostFactor();
    }
    // Four packs' cost plus a fixed 40, added last so that neither the size nor the material
    // factor scales it.
    if (modello >= 14) {
        cost = cost * 4.0 + 40.0;
    }
    return cost;
}

double LargePackCost(short /*group*/, short series, short modello, short profileKind, short /*profileCode*/,
                     short opzTV, short plates, double packLength, double totalLength, short byPassCostKind,
                     short /*accessoryFlag*/, double plateThickness, short materiale, double byPassLength,
                     short /*serrandaVerniciata*/, short doubleModule, short passo, short opzXS, short opzSC,
                     short temperatureRange) {
    return LargePackCostOf(series, modello, profileKind, opzTV, plates, packLength, totalLength,
                           byPassCostKind, plateThickness, materiale, byPassLength, doubleModule, passo,
                           opzXS, opzSC, temperatureRange)
        .value_or(0.0);
}

// Adds two strips, two profiles and a set of small pieces, with larger values for a larger cut.
// The factor 1e-6 turns mm2 into m2: a cut of 150 on a 1000 mm pack gives u = 16.636.
double CutCost(short size, double packLength, double totalLength, short opzTV) {
    const double cut = State().CurrentTaglio;
    const double r = cut > 200.0 ? 350.0 : 215.0;
    const double u = 1e-6 * r * 8.0 * packLength * 1.6 * 6.045000000000001;
    const bool small = cut < 200.0;
    const double v = small ? 12.0 : 16.0;
    const double profile = small ? 2.397 : 4.033;
    const double k = ProfileLength(3, size, 3, totalLength) / 1000.0;
    const double d = profile * k * ProfileFinishFactor(opzTV);
    return 2.0 * u + 2.0 * d + v * 0.0156;
}

// Size 9 with a 2000 mm pack, a 500 mm by-pass, opzTV 0 and material 1 gives, before the profile
// and corner terms, 174.36 + 160 + 10 + 136.84 = 481.20.
double CutCostDoubleModule(short size, double packLength, double byPassLength, short opzTV, short materiale,
                           double profileTerm, double cornerTerm) {
    struct Row {
        double g, a1, a2;
    };
    static constexpr Row kRows[5] = {
        {58.12, 0.08, 0.005}, {0.0, 0.0, 0.0},      {65.16, 0.1, 0.005},
        {76.62, 0.13, 0.005}, {99.72, 0.18, 0.005},
    };
    if (size < 9 || size > 13) {
        return -1.0;
    }
    // The row of size 10 is all zeros, so only the profile, corner and last length terms remain
    // for it.
    const Row& row = kRows[size - 9];
    double g = row.g;
    // The fixed part triples once the pack is more than 1140 mm longer than the by-pass.
    if (packLength > byPassLength + 1140.0) {
        g = g * 3.0;
    }
    if (opzTV > 0) {
        g = g * 1.22;
    }
    double a = row.a1 * packLength;
    if (materiale > 1) {
        a = a * 1.22;
    }
    return packLength * row.a2 + 2.0 * profileTerm + 2.0 * cornerTerm + (a + g) +
           packLength * 0.06842105263157895;
}

double ByPassComponentCost(short group, short modello, double packLength, double byPassLength, short kind,
                           short serrandaVerniciata, short damperFlag, short part) {
    return ByPassComponentCostOf(group, modello, packLength, byPassLength, kind, serrandaVerniciata,
                                 damperFlag, part)
        .value_or(0.0);
}

// Writes shared state: a later load for another size replaces these values, so costs of different
// sizes must not be interleaved between load and use.
void LoadLabourParameters(short /*step*/, short series, short modello, short /*plates*/,
                          double /*packLength*/) {
    // The cost model keeps no running sums between calls, so there is nothing
    // to clear before the load.
    LoadCostFactors(series, modello);
    LoadCostRates(modello);
}

short SupportCount(short series, short modello, double length) {
    if (!std::isfinite(length)) {
        return 0;
    }
    if (series == 2) {
        // Spacing of the supports. Any other model gets its own length as the spacing and so needs
        // none.
        const double s = (modello >= 2 && modello <= 4)   ? 400.0
                         : (modello == 5 || modello == 6) ? 500.0
                                                          : length;
        // Limits are inclusive and the count stops at 4: with spacing 400, a length of 800 needs
        // one support and 900 needs two.
        if (length <= s) {
            return 0;
        }
        if (length <= 2.0 * s) {
            return 1;
        }
        if (length <= 3.0 * s) {
            return 2;
        }
        if (length <= 4.0 * s) {
            return 3;
        }
        return 4;
    }
    if (series == 3 || series == 9) {
        // Here a full 520 mm already counts, so 1560 gives 3; a value without a short integer part
        // gives 0.
        return ShortIntegerPart(length / 520.0).value_or(0);
    }
    return 0;
}

short AccessoryCostClass(short series) {
    if (series == 2) {
        return 2;
    }
    return (series == 3 || series == 9) ? 5 : 0;
}

double AccessoryBaseCost(short b, short code, short kind, short n) {
    if (b != 2) {
        return 0.0;
    }
    // Both rates fall in steps with the count: up to 4, 5 to 12, and above 12.
    const double s = n <= 4 ? 300.5 : n > 12 ? 50.1375 : 123.19318181818181;
    const double t = n <= 4 ? 689.02 : n > 12 ? 271.06666666666666 : 403.0;
    switch (code) {
    case 2:
    case 3:
        return s;
    case 4:
        return s * 1.08;
    case 5:
    case 6:
        // With n = 8, kind 1 costs 123.19 * 1.08 = 133.05 and kind 3 costs 403.
        return (kind == 1 || kind == 4) ? s * 1.08 : t;
    default:
        return 0.0;
    }
}

} // namespace ostrel
