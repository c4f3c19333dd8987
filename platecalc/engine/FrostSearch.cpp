#include "platecalc/engine/FrostSearch.h"

#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PairedPacks.h"

#include <cmath>

namespace ostrel {

namespace {

// The coarse cell model of one module at the fresh temperature t, the
// colder air as its first side. Sizes below 7 stop at the first frosted
// cell; from 7 on the whole pack is rated and frost counts only when it
// reaches at least 9 percent of the cells.
bool FrostInCells(double pressure, short series, short model, double plateSize, short pitch,
                  double packLength, double q1, double t, double rh1, double q2, double t2, double rh2,
                  double areaFactor) {
    const bool freshCold = t2 > t;
    const double coldFlow = freshCold ? q1 : q2;
    const double coldTemp = freshCold ? t : t2;
    const double coldUmid = freshCold ? rh1 : rh2;
    const double warmFlow = freshCold ? q2 : q1;
    const double warmTemp = freshCold ? t2 : t;
    const double warmUmid = freshCold ? rh2 : rh1;
    const short mode = model < 7 ? 2 : 0;
    double coldOutTemp = 0.0;
    double coldOutUmid = 0.0;
    double warmOutTemp = 0.0;
    double warmOutUmid = 0.0;
    double heatSum = 0.0;
    double sensibleSum = 0.0;
    double condensate = 0.0;
    double frostShare = 0.0;
    const short frost =
        CalcCellModel5(mode, pressure, series, model, plateSize, pitch, packLength, coldFlow, coldTemp,
                       coldUmid, warmFlow, warmTemp, warmUmid, areaFactor, coldOutTemp, coldOutUmid,
                       warmOutTemp, warmOutUmid, heatSum, sensibleSum, condensate, frostShare);
    if (model < 7) {
        return frost != 0;
    }
    return frost != 0 && frostShare >= 9.0;
}

} // namespace

double FrostStartSearch(double pressure, short series, short model, short release, double plateSize,
                        short pitch, double pitchMm, short modules, double packLength, double q1, double t1,
                        double rh1, double q2, double t2, double rh2, double safetyMultiplier) {
    // The release code and the pitch in mm serve the one-pack test of series
    // 1 and 5, which needs the wet pack exchange: those series are not
    // searched here.
    static_cast<void>(release);
    static_cast<void>(pitchMm);
    if (series == 1 || series == 5 || modules < 1 || !std::isfinite(t1)) {
        return kFrostStartNotSearched;
    }
    // The flows of one module, halved again for a pack rated as two packs
    // side by side, as the pack rating takes them.
    double f1 = q1 / modules;
    double f2 = q2 / modules;
    if (State().SplitPackFlag == 1) {
        f1 = f1 / 2.0;
        f2 = f2 / 2.0;
    }
    return FrostStepSearch(t1, 3, [&](double t) {
        return FrostInCells(pressure, series, model, plateSize, pitch, packLength, f1, t, rh1, f2, t2, rh2,
                            safetyMultiplier);
    });
}

double FrostStartSearchResult(short series, short model, short pitch, double packLength, short side,
                              double dryEfficiency, double pressure, double q1, double t1, double phi1,
                              double q2, double t2, double phi2, PiastreResult* results, short index) {
    if (!std::isfinite(t1)) {
        return kFrostStartNotSearched;
    }
    return FrostStepSearch(t1, 4, [&](double t) {
        double t1Out = 0.0;
        return PairedPackExchange(2, series, model, pitch, packLength, dryEfficiency, pressure, side, q1, t,
                                  phi1, q2, t2, phi2, results, index, t1Out) == 1;
    });
}

} // namespace ostrel
