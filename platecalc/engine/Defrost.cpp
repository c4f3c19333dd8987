/*
 * Prepares the parameter records of the defrost by-pass and evaluates a pack at given flows:
 * efficiency for families A and B, frosted share for family A. A caller picks the family, gets the
 * direction and builds the matching record. The family-A evaluations then read the flow ratio r
 * from that record; the builder leaves it at 0, so it must be set for the current flows first. No
 * state is kept here: results go back by value or through reference arguments.
 */
#include "platecalc/engine/Defrost.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/CondensingExchange.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PitchCodes.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Heat-capacity rate of an air flow, kcal/(h K) per m3/h.
constexpr double kCapacityPerFlow = 0.288;

// An infinite flow would pass the sign tests, so finiteness is tested as well. The length is
// tested for finiteness only.
bool UsableFlows(double luAl, double qx, double qae) {
    return AllFinite({luAl, qx, qae}) && qx > 0.0 && qae > 0.0;
}

} // namespace

// Only series 2 looks at the model, and only its model 6 at the pitch code: pitch 3 gives C, pitch
// 4 gives B. Model 0 or below in series 2 ends at None.
DefrostFamily DefrostFamilyOf(short series, short model, short pitch) {
    const bool pitch367 = pitch == 3 || pitch == 6 || pitch == 7;
    switch (series) {
    case 1:
    case 4:
    case 5:
    case 9:
        return DefrostFamily::A;
    case 6:
    case 7:
    case 10:
        return DefrostFamily::B;
    case 3:
    case 12:
        return DefrostFamily::C;
    case 2:
        if (model >= 1 && model <= 5) {
            return DefrostFamily::B;
        }
        if (model == 6) {
            return pitch367 ? DefrostFamily::C : DefrostFamily::B;
        }
        return model >= 7 ? DefrostFamily::C : DefrostFamily::None;
    default:
        return DefrostFamily::None;
    }
}

// Equal temperatures give -1. With tr = -10 and te = 20 the direction is 1, with the two swapped
// it is -1; (te - tr) x direction is 30 both times, so a span formed this way is not negative.
short DefrostDirection(double tr, double te) {
    return te > tr ? 1 : -1;
}

DefrostRecordA MakeDefrostRecordA(double p, short releaseCode, short direction, short series, short model,
                                  short pitch, double luAl, double safetyMultiplier) {
    DefrostRecordA rec;
    rec.p = p;
    rec.releaseCode = releaseCode;
    rec.direction = direction;
    rec.c = FlatPlateTransferLaw(model, pitch, rec.n);
    rec.w = ModelGeometry(series, model, 0, 0);
    rec.a = MaterialTransferFactor(releaseCode, series, model, pitch, safetyMultiplier);
    rec.aPrime = rec.a * 1.038;
    rec.platesPerMetre = PlatesPerMetre(series, model, pitch);
    rec.pitchMm = PlatePitchValue(series, model, pitch);
    double surface = 0.0;
    // Needs w, platesPerMetre and aPrime from above. The call also writes surface, used below as
    // the figure for 1000 mm of pack: luAl = 500 makes area half of it.
    rec.fPrime = TransferAreaTerm(rec.platesPerMetre, rec.w, 0.0, rec.w, rec.aPrime, surface);
    rec.g = CoefficientPerFlow(rec.c);
    // The second call works with A instead of A'; its surface goes to a separate variable so that
    // area keeps the A' figure.
    double unused = 0.0;
    rec.gf = rec.g * TransferAreaTerm(rec.platesPerMetre, rec.w, 0.0, rec.w, rec.a, unused);
    rec.gfPrime = rec.g * rec.fPrime;
    rec.area = surface * luAl / 1000.0;
    return rec;
}

DefrostRecordBC MakeDefrostRecordB(double p, short releaseCode, short direction, short series, short model,
                                   short pitch, double luAl, double safetyMultiplier, double span) {
    DefrostRecordBC rec;
    rec.p = p;
    rec.releaseCode = releaseCode;
    GridSizeForCode(1, rec.rows, rec.columns);
    rec.packFigure = WetFactor(2, model, pitch);
    rec.direction = direction;
    rec.w = ModelGeometry(series, model, 0, 0);
    rec.pitchMm = PlatePitchValue(series, model, pitch);
    const short plates = PackPlateCount(luAl, series, model, pitch);
    // The grid size must be set before this, since rows and columns start at 0. The cell sides go
    // in as mm: w = 600 on the 5 x 5 grid gives 120 x 120.
    rec.cellArea =
        CellTransferArea(rec.w / rec.rows, rec.w / rec.columns, plates, releaseCode, safetyMultiplier);
    rec.span = span;
    return rec;
}

DefrostRecordBC MakeDefrostRecordC(double p, short releaseCode, short direction, short model, short pitch,
                                   double luAl, double safetyMultiplier, double span) {
    DefrostRecordBC rec;
    rec.p = p;
    rec.releaseCode = releaseCode;
    GridSizeForCode(1, rec.rows, rec.columns);
    rec.packFigure = WetFactor(3, model, pitch);
    rec.direction = direction;
    // Above model 13 the side counts double: 600 from PlateSideOf gives w = 1200. The cell sides
    // below are passed in metres, 1200 / 5 / 1000 = 0.24, unlike in the family-B record.
    rec.w = model > 13 ? 2.0 * PlateSideOf(model) : PlateSideOf(model);
    rec.pitchMm = PlatePitchOf(model, pitch);
    const short plates = PlateCountOf(model, pitch, luAl);
    rec.cellArea =
        CellArea(rec.w / rec.rows / 1000.0, rec.w / rec.columns / 1000.0, plates, 3, 3, safetyMultiplier);
    rec.span = span;
    return rec;
}

double DefrostFlowRatio(double qx, double qae) {
    double r = qx / qae;
    // An exact 1 moves up, not down: 1000 / 1000 gives 1.0001, while 999.95 / 1000 gives 0.9999.
    // The caller must pass a qae other than 0.
    if (r >= 1.0 && r < 1.0001) {
        r = 1.0001;
    } else if (r > 0.9999 && r < 1.0) {
        r = 0.9999;
    }
    return r;
}

double DefrostPackEfficiency(const DefrostRecordA& rec, double luAl, double qx, double qae) {
    if (!UsableFlows(luAl, qx, qae)) {
        return 0.0;
    }
    const double x = HalfFaceVelocity(rec.w, luAl, qx);
    const double f = DryPackEffectiveness(x, rec.n, rec.gfPrime, rec.r);
    const double cx = kCapacityPerFlow * qx;
    const double ce = kCapacityPerFlow * qae;
    // f refers to the capacity rate of qx and is rescaled to the smaller rate. With qx = 1000, qae
    // = 800 and f = 0.5 this is 0.5 x 288 / 230.4 x 100 = 62.5. When qx is the smaller flow, f
    // keeps its value.
    const double result = f * cx / std::min(cx, ce) * 100.0;
    return std::isfinite(result) ? result : 0.0;
}

double DefrostPackEfficiencyByArea(double w, double luAl, double qx, double qae, double area, short model) {
    if (!UsableFlows(luAl, qx, qae) || !AllFinite({w, area})) {
        return 0.0;
    }
    const double hx = CorrugatedTransferCoefficient(model, qx, w, luAl);
    const double he = CorrugatedTransferCoefficient(model, qae, w, luAl);
    // The resistances of the two sides add in series: hx = he = 40 gives u = 20. u x area / cmin
    // is then the number of transfer units.
    const double u = 1.0 / (1.0 / hx + 1.0 / he);
    const double cx = kCapacityPerFlow * qx;
    const double ce = kCapacityPerFlow * qae;
    const double cmin = std::min(cx, ce);
    const double cmax = std::max(cx, ce);
    const double result = CrossFlowEffectiveness(cmin / cmax, u * area / cmin) * 100.0;
    return std::isfinite(result) ? result : 0.0;
}

double DefrostFrostFigure(const DefrostRecordA& rec, double luAl, double qx, double qae,
                          const DefrostInlets& in, double& outletTemp) {
    if (!UsableFlows(luAl, qx, qae) || !AllFinite({in.tr, in.rhr, in.te, in.rhe})) {
        outletTemp = std::isfinite(in.tr) ? in.tr : 0.0;
        return 0.0;
    }
    const double x = HalfFaceVelocity(rec.w, luAl, qx);
    const AirState cold{qx, in.tr, in.rhr};
    const AirState warm{qae, in.te, in.rhe};
    const TransferTerms terms{x, rec.c, rec.n, rec.gfPrime, rec.r, rec.fPrime, rec.g, rec.area};
    const short k = CondensationCheck(rec.p, cold, warm, terms);
    // A share of 0 alone does not tell this case from unusable input or a pack without frost, so
    // outletTemp has to be compared with kDefrostNoCondensation before it is used as a
    // temperature.
    if (k == 201 || k == 203 || k == 204) {
        outletTemp = kDefrostNoCondensation;
        return 0.0;
    }
    const CondensingOutcome out = CondensingExchange(2, rec.direction, rec.p, cold, warm, terms);
    outletTemp = out.t1Out;
    return out.frostShare;
}

void GridSizeForCode(short code, short& rows, short& columns) {
    // No code is rejected, so rows and columns are never 0 afterwards and can be divided by. The
    // record builders use code 1.
    if (code == 1) {
        rows = 5;
        columns = 5;
    } else if (code == 2) {
        rows = 10;
        columns = 10;
    } else {
        rows = 2;
        columns = 2;
    }
}

} // namespace ostrel
