/*
 * Builds the price of one exchanger from its pack sections, by-pass and dampers. StandalonePrice
 * checks the input, puts the cut into the module-wide state and hands over to PriceWithCut, which
 * fills a Priced record with factor, counts, pack length and module split, then picks one route
 * function. A route lowers the factor in that record first and prices afterwards, so the order of
 * statements inside a route matters. Conditions that cannot be priced return kNoStandalonePrice
 * before a route runs, and a total that is not finite is caught after it. The two Z functions at
 * the end stand apart and price a damper from the cost model alone.
 */
#include "platecalc/engine/StandalonePrice.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// Series 10 has its own route and series 3 goes by production cost. The exception is a non-modular
// series 3 model 6 with pitch 3, 6 or 7, which takes the list prices of family 2. Other series use
// the list.
enum class Route { ListPrice, Series10, ProductionCost };

// Whether the price tables of the route hold the temperature class: classes
// 0 to 2 for the production cost and the list prices of families 1, 2, 6 and
// 7, 0 to 4 for family 5. The series-10 pack price takes no class, and a
// family without list prices prices its pack at 0 whatever the class.
bool HeldTemperatureClass(Route route, short family, short temperatureClass) {
    switch (route) {
    case Route::Series10:
        return true;
    case Route::ProductionCost:
        return temperatureClass >= 0 && temperatureClass <= 2;
    case Route::ListPrice:
        if (family == 5) {
            return temperatureClass >= 0 && temperatureClass <= 4;
        }
        if (family == 1 || family == 2 || family == 6 || family == 7) {
            return temperatureClass >= 0 && temperatureClass <= 2;
        }
        return true;
    }
    return true;
}

// What every route shares: the series and model priced, the price factor,
// the counts, the pack length and the modules.
struct Priced {
    // Series after 12 has become 3 and after a modular exchanger has taken the series of its table
    // entry; it can differ from the caller's.
    short series = 0;
    short model = 0;
    short units = 1;
    short modules = 1; // the module count the option adjustment takes
    short byPassCount = 0;
    short damperCount = 0;
    short flag14 = 0;
    // Starts as the caller's discount and is multiplied down in PriceWithCut and again at the top
    // of a route; it is final only after that.
    double factor = 0.0;
    // Length over the whole exchanger, before the split into modules. Dampers are priced on it,
    // while list and production packs use the lengths in record.
    double packLength = 0.0;
    // In each row the routes read [0] as the external length, [1] as the pack length and [2] as a
    // code that, when not 0, makes the module carry the by-pass price.
    TwoModuleRecord record;
    short parts = 1;
};

// Damper price of the list-price and series-10 routes for one pack length:
// the multiplier (and the price factor when the multiplier is above 1), the
// damper count, over the transport and exchange factors.
double DamperTerm(const StandalonePriceInput& in, const Priced& p, short family, double plateSide,
                  double length, double divisor) {
    // With a multiplier of 1 or less the price factor is left out altogether. For a multiplier of
    // 1.2 and a factor of 0.5 the damper price is scaled by 0.6; for a multiplier of 1.0 it stays
    // whole.
    double d = DamperPrice(in.group, family, p.model, plateSide, length, in.byPassLength, in.byPassKind,
                           in.serrandaVerniciata) *
               in.multiplier;
    if (in.multiplier > 1.0) {
        d = d * p.factor;
    }
    return d * p.damperCount / divisor;
}

// The two dampers (D1, D2) of a route; the second by the by-pass kind.
template <class F> void TwoDampers(short byPassKind, F damperAt, double packLength, double& d1, double& d2) {
    // Kinds 20 to 22 price the second damper at length 0, and kinds 23 to 25 charge the first one
    // twice. For any other kind there is one damper and d2 is 0.
    d1 = damperAt(packLength);
    if (byPassKind >= 20 && byPassKind <= 22) {
        d2 = damperAt(0.0);
    } else if (byPassKind >= 23 && byPassKind <= 25) {
        d2 = d1;
    } else {
        d2 = 0.0;
    }
}

double Series10Route(const StandalonePriceInput& in, Priced& p, bool modular, double divisor) {
    const double w = ModelGeometry(p.series, p.model, in.opzRF, 0);
    // Must come before the pack, by-pass and damper prices, which all read the factor.
    if (p.model < 7) {
        p.factor = p.factor * 0.78;
    }
    double n = 0.0;
    double lm = p.packLength;
    if (modular) {
        // Divides the external length into equal pieces of at most 600 mm for model 6 and 500 mm
        // otherwise, each losing 2 mm. For 1100 mm, model 5 gives 3 pieces with packs of 364.67 mm
        // and model 6 gives 2 with packs of 548 mm. The length is positive here, so n is at least
        // 1.
        n = std::ceil(in.externalLength / (p.model == 6 ? 600.0 : 500.0));
        lm = in.externalLength / n - 2.0;
        p.factor = p.factor * 0.9;
    }
    // The pack price is rounded on its own before by-pass and dampers join it; PriceWithCut rounds
    // the sum again. For a modular exchanger the number of pieces takes the place of the unit
    // count.
    const double price =
        RoundPrice(Series10PackPrice(in.group, p.series, p.model, in.pitch, lm, in.material, in.opzTV) *
                   p.factor * (modular ? n : static_cast<double>(p.units)));
    double byPass = 0.0;
    if (in.byPassKind != 0 && p.byPassCount > 0) {
        byPass =
            p.byPassCount * ByPassAndDamperPrice(in.group, 2, p.model, w, p.packLength, in.byPassLength, 0, 1,
                                                 in.serrandaVerniciata, in.multiplier, p.factor, p.flag14);
    }
    double d1 = 0.0;
    double d2 = 0.0;
    // Keep this test in step with the dampers flag in PriceWithCut, which checks the divisor only
    // when a damper is going to be divided by it.
    if (!IsOneOf(in.byPassKind, {0, 1, 4, 11}) && p.damperCount > 0) {
        TwoDampers(
            in.byPassKind, [&](double l) { return DamperTerm(in, p, 2, w, l, divisor); }, p.packLength, d1,
            d2);
    }
    double total = price + byPass;
    // The adjustment works on packs and by-pass only; the dampers are added afterwards and stay
    // outside it. It starts at option code 2 here and in the production route, but at code 1 in
    // the list route.
    if (in.opzSC > 1) {
        total = PriceOptionAdjustment(p.series, p.model, in.opzSC, p.modules, total, p.units);
    }
    return total + d1 + d2;
}

double ListPriceRoute(const StandalonePriceInput& in, Priced& p, bool series3Model6, double divisor) {
    // Family, not series, selects the list prices and widths below, so a series 3 model 6 is
    // looked up as family 2 throughout, and also gets that family's 0.84 reduction.
    const short family = series3Model6 ? short{2} : p.series;
    if (p.model < 7 && family == 2) {
        p.factor = p.factor * 0.84;
    }
    const double w = ModelGeometry(family, p.model, in.opzRF, 0);
    // The by-pass of the series 3 model 6 is priced on a side 4 mm narrower than the one used for
    // its dampers.
    const double wByPass = series3Model6 ? w - 4.0 : w;
    double packs = 0.0;
    double byPass = 0.0;
    for (short k = 0; k < p.parts; ++k) {
        const double length = p.record.part[k][1];
        const short code = static_cast<short>(p.record.part[k][2]);
        // Multiplier and factor both apply to the pack whatever their size, unlike in DamperTerm,
        // where the factor depends on the multiplier.
        double pk = PackListPrice(1, in.material, family, p.model, in.pitch, in.temperatureRange, code,
                                  length, in.opzSC, in.opzTV, in.opzRF, in.opzXS, in.opzPV, in.opzAZ,
                                  in.opzCP, in.opzCS, in.opzNS, in.group) *
                    GroupSeriesFactor(1, family, 0) * in.multiplier * p.factor;
        if (p.units > 1) {
            pk = pk * p.units;
        }
        packs = packs + pk;
        if (code != 0) {
            // With two by-pass modules the last one's value is the one kept.
            byPass = ByPassAndDamperPrice(1, family, p.model, wByPass, length, in.byPassLength, in.opzRF, 1,
                                          in.serrandaVerniciata, in.multiplier, p.factor, p.flag14);
            if (family == 2) {
                byPass = byPass * GroupPriceFactor(in.group);
            }
            byPass = byPass * p.byPassCount;
        }
    }
    double d1 = 0.0;
    double d2 = 0.0;
    if (!IsOneOf(in.byPassKind, {0, 1, 4}) && p.damperCount > 0) {
        TwoDampers(
            in.byPassKind, [&](double l) { return DamperTerm(in, p, family, w, l, divisor); }, p.packLength,
            d1, d2);
    }
    // This combination raises by-pass and dampers by a fifth and leaves the packs alone. It has to
    // precede the total, which takes in the by-pass.
    if (p.series == 1 && p.model == 4 && in.pitch == 8) {
        byPass = byPass * 1.2;
        d1 = d1 * 1.2;
        d2 = d2 * 1.2;
    }
    double total = packs + byPass;
    if (in.opzSC > 0) {
        total = PriceOptionAdjustment(family, p.model, in.opzSC, p.modules, total, p.units);
    }
    return total + d1 + d2;
}

double ProductionCostRoute(const StandalonePriceInput& in, Priced& p) {
    if (p.model == 6) {
        p.factor = p.factor * 0.84;
    }
    // The pack cost reads the plate thickness and the double-module build of
    // the size: load them, so the price does not depend on earlier calls.
    SetModelGeometry(p.model);
    SetPlateGeometry(p.model, in.pitch, in.opzXS);
    // Codes other than 0 and 1 are passed on as 0.
    const short af = (in.opzAF == 0 || in.opzAF == 1) ? in.opzAF : short{0};
    SetFrameConstants(p.model, in.opzAZ, in.opzRF, in.opzXS, in.sideKind, af);
    // The cost model is given one of two by-pass codes here, 4 for a centre by-pass and 1 for the
    // rest, while the dampers below pass the caller's own kind.
    const short byPassCostKind = IsCentreByPass(in.byPassKind) ? short{4} : short{1};
    double packs = 0.0;
    double byPass = 0.0;
    for (short k = 0; k < p.parts; ++k) {
        const double external = p.record.part[k][0];
        const double length = p.record.part[k][1];
        const short code = static_cast<short>(p.record.part[k][2]);
        // The unit count, multiplier and factor go in as arguments, so the result is summed
        // without scaling it again.
        packs =
            packs + CalcPackPrice(1, in.material, in.temperatureRange, p.model, in.pitch, length, external, 0,
                                  in.serrandaVerniciata, in.byPassLength, p.units, in.opzSC, in.opzTV,
                                  in.opzRF, in.opzXS, in.opzAZ, in.multiplier, p.factor, p.flag14, in.group);
        if (code != 0) {
            byPass = GroupFactor(1, ByPassComponentCost(1, p.model, length, in.byPassLength, byPassCostKind,
                                                        in.serrandaVerniciata, p.flag14, 1)) *
                     in.multiplier * p.factor * p.byPassCount;
        }
    }
    double d1 = 0.0;
    double d2 = 0.0;
    // No test of the damper count is needed: a count of 0 makes each term 0, and this route does
    // not use the transport and exchange divisor.
    if (!IsOneOf(in.byPassKind, {0, 1, 4})) {
        auto damperAt = [&](double l) {
            return GroupFactor(1, ByPassComponentCost(1, p.model, l, in.byPassLength, in.byPassKind,
                                                      in.serrandaVerniciata, p.flag14, 2)) *
                   in.multiplier * p.factor * p.damperCount;
        };
        TwoDampers(in.byPassKind, damperAt, p.packLength, d1, d2);
    }
    double total = packs + byPass;
    if (in.opzSC > 1) {
        total = PriceOptionAdjustment(p.series, p.model, in.opzSC, p.modules, total, p.units);
    }
    return total + d1 + d2;
}

// The price with the cut of the object in force.
double PriceWithCut(const StandalonePriceInput& in) {
    Priced p;
    p.series = in.series == 12 ? short{3} : in.series;
    p.model = in.model;
    p.units = in.units == 0 ? short{1} : in.units;

    p.factor = in.discount;
    // A discount of 0.5 with a material other than 1 becomes 0.513. A factor above 1 is taken as
    // given.
    if (in.discount <= 1.0 && in.material != 1) {
        p.factor = in.discount * 1.026;
    }
    // These reductions multiply the factor already formed: 0.513 for series 1, model 4 becomes
    // about 0.333. The series compared is the caller's, since the modular lookup comes later.
    if (in.scMo == 3519) {
        if (p.series == 3 && p.model == 13) {
            p.factor = p.factor * 0.9266;
        } else if (p.series == 1) {
            switch (p.model) {
            case 4:
                p.factor = p.factor * 0.6491;
                break;
            case 5:
                p.factor = p.factor * 0.746;
                break;
            case 8:
                p.factor = p.factor * 0.811;
                break;
            case 13:
                p.factor = p.factor * 0.9955;
                break;
            default:
                break;
            }
        }
    }
    const bool modular = in.modular == 1;
    // Dampers and by-passes are counted only for a modular code of 0.
    if (in.modular == 0) {
        // Returns the damper count and fills byPassCount through its last argument. With another
        // modular code both stay 0, which removes by-pass and dampers from the price.
        p.damperCount = ModularQuantity(in.installation, in.byPassKind, p.units, p.byPassCount);
    }
    p.flag14 = (in.byPassKind == 1 || in.byPassKind == 4) ? short{1} : short{0};

    short n = in.modules;
    if (modular) {
        std::array<ModularModel, 3> models;
        LoadModularModels(models);
        const ModularModel* found = nullptr;
        for (const ModularModel& m : models) {
            if (m.model == in.model) {
                found = &m;
            }
        }
        // The lookup replaces the series, so an unlisted model has no series to be priced by.
        if (found == nullptr) {
            return kNoStandalonePrice;
        }
        p.series = found->series;
        p.model = found->model;
        n = 1;
    }
    const bool series3Model6 = !modular && p.series == 3 && p.model == 6;
    Route route = Route::ListPrice;
    if (series3Model6) {
        route = IsOneOf(in.pitch, {3, 6, 7}) ? Route::ListPrice : Route::ProductionCost;
    } else if (p.series == 3) {
        route = Route::ProductionCost;
    } else if (p.series == 10) {
        route = Route::Series10;
    }
    // Has to follow the choice of route, because the range of classes depends on it, and to
    // precede the route itself, which passes the class to the price lookups.
    if (!HeldTemperatureClass(route, series3Model6 ? short{2} : p.series, in.temperatureRange)) {
        return kNoStandalonePrice;
    }

    // Side width and pack length.
    const double luExt = in.externalLength;
    double d = 0.0;
    double lp = 0.0;
    // Here the sides take 1 mm each and the by-pass length is not deducted: 1000 mm outside leaves
    // a pack of 998 mm.
    if (in.sideKind == 1 || modular) {
        d = 1.0;
        lp = luExt - 2.0;
    } else {
        if (in.opzAF == 1) {
            d = 20.0;
        } else if (p.series == 3) {
            d = FrameStripWidth(p.model);
            // Reads the cut from the module-wide state, so SetTaglio must have run before; a cut
            // in force replaces the strip width of the model by 30 mm.
            if (State().CurrentTaglio > 0.0 && p.model < 20) {
                d = 30.0;
            }
        } else {
            d = ModelGeometry(p.series, p.model, in.opzRF, 2);
        }
        // With 1000 mm outside, d of 20 and a by-pass of 200, the two sides leave 960 mm, the
        // by-pass and its extra side 740, and a centre by-pass 720.
        lp = luExt - 2.0 * d;
        if (in.byPassKind != 0) {
            lp = lp - (d + in.byPassLength);
        }
        if (IsCentreByPass(in.byPassKind)) {
            lp = lp - d;
        }
    }
    // A second module costs two more side widths, of which the listed kinds give one back: 720 mm
    // becomes 680, or 700 for those kinds.
    if (in.modular == 0 && n > 1) {
        lp = lp - 2.0 * d;
        if (IsOneOf(in.byPassKind, {3, 4, 6, 22, 25})) {
            lp = lp + d;
        }
    } else {
        // Anything that is not a two-module request ends as one module, including a count of 0 or
        // a modular code other than 0.
        n = 1;
    }
    p.modules = n;
    p.packLength = lp;

    // Modules: one, or two of half the external length.
    short unusedFlag = 0;
    SplitIntoTwoModules(p.record, luExt, lp, d, in.byPassKind, unusedFlag, n);
    p.parts = n >= 2 ? short{2} : short{1};
    for (short k = 0; k < p.parts; ++k) {
        // Written as a negated comparison so that a length that is not a number is refused too.
        if (!(p.record.part[k][1] > 0.0)) {
            return kNoStandalonePrice; // no plate pack left in the length
        }
    }

    // A transport factor of 0.25 and an exchange factor of 2 give 2.5, so a damper price of 100
    // counts as 40.
    const double divisor = (in.transportFactor + 1.0) * in.exchangeFactor;
    // The series-10 route prices no damper for by-pass kind 11 either.
    const bool dampers = !IsOneOf(in.byPassKind, {0, 1, 4}) &&
                         !(route == Route::Series10 && in.byPassKind == 11) && p.damperCount > 0;
    // Finite factors can still multiply to an infinite divisor, hence the second test.
    if (route != Route::ProductionCost && dampers && (divisor == 0.0 || !std::isfinite(divisor))) {
        return kNoStandalonePrice;
    }

    double total = 0.0;
    switch (route) {
    case Route::Series10:
        total = Series10Route(in, p, modular, divisor);
        break;
    case Route::ListPrice:
        total = ListPriceRoute(in, p, series3Model6, divisor);
        break;
    case Route::ProductionCost:
        total = ProductionCostRoute(in, p);
        break;
    }
    const double price = RoundPrice(total);
    return std::isfinite(price) ? price : kNoStandalonePrice;
}

} // namespace

double StandalonePrice(const StandalonePriceInput& in) {
    if (!AllFinite({in.byPassLength, in.discount, in.multiplier, in.externalLength, in.transportFactor,
                    in.exchangeFactor}) ||
        (in.modular == 0 && in.modules > 2) || in.units < 0 || !(in.externalLength > 0.0)) {
        return kNoStandalonePrice;
    }
    // Set only after the input checks, so a refusal above leaves the state untouched.
    // PriceWithCut's own refusals return through here and the cut is cleared for them as well.
    // Clearing means 0, not the value held before the call.
    SetTaglio(in.taglio);
    const double price = PriceWithCut(in);
    SetTaglio(0.0);
    return price;
}

double DamperCostZ(short group, short model, double luAl, double lb, short byPassKind,
                   short serrandaVerniciata) {
    // The last argument selects the damper part of the cost, as in ProductionCostRoute, where 1
    // selects the by-pass part.
    return ByPassComponentCost(group, model, luAl, lb, byPassKind, serrandaVerniciata, 0, 2);
}

double DamperPriceZ(short group, short model, double luAl, double lb, short byPassKind,
                    short serrandaVerniciata, double discountPercent) {
    // The discount is a percentage here, so 25 leaves 0.75 of the price, whereas the discount of
    // StandalonePriceInput is itself the factor.
    return GroupFactor(group, DamperCostZ(group, model, luAl, lb, byPassKind, serrandaVerniciata)) *
           (1.0 - discountPercent / 100.0);
}

} // namespace ostrel
