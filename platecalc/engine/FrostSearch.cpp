#include "platecalc/engine/FrostSearch.h"

#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/FrostStart.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackWeight.h"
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
    const short mode = model < 7 ? 2 : 0;
    const ColdFirstCells cells = CalcCellModel5FreshExhaust(mode, pressure, series, model, plateSize, pitch,
                                                            packLength, q1, t, rh1, q2, t2, rh2, areaFactor);
    if (model < 7) {
        return cells.frost != 0;
    }
    return cells.frost != 0 && cells.frostShare >= 9.0;
}

} // namespace

double FrostStartSearch(double pressure, short series, short model, short release, double plateSize,
                        short pitch, double pitchMm, short modules, double packLength, double q1, double t1,
                        double rh1, double q2, double t2, double rh2, double safetyMultiplier) {
    if (modules < 1 || !std::isfinite(t1)) {
        return kFrostStartNotSearched;
    }
    if (series == 1 || series == 5) {
        return FrostStepSearch(t1, 3, [&](double t) {
            return FrostInPack(pressure, series, model, release, plateSize, pitch, pitchMm, modules,
                               packLength, q1, t, rh1, q2, t2, rh2, safetyMultiplier);
        });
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

bool FrostInPack(double pressure, short series, short model, short release, double plateSize, short pitch,
                 double pitchMm, short modules, double packLength, double q1, double t1, double rh1,
                 double q2, double t2, double rh2, double safetyMultiplier) {
    static_cast<void>(pitchMm);
    static_cast<void>(safetyMultiplier);
    if (modules < 1) {
        return false;
    }
    const short direction = t2 > t1 ? 1 : -1;
    const double f1 = q1 / modules;
    const double f2 = q2 / modules;
    const short plates = PackPlateCount(packLength, series, model, pitch);
    const double alpha1 = HeatTransferCoefficient(series, model, pitch, f1, plateSize, packLength);
    const double alpha2 = HeatTransferCoefficient(series, model, pitch, f2, plateSize, packLength);
    if (!WarmStreamHumid(t1, rh1, t2, rh2)) {
        return false;
    }
    double t1Out = 0.0;
    double rh1Out = 0.0;
    double t2Out = 0.0;
    double rh2Out = 0.0;
    double condensate = 0.0;
    double frostShare = 0.0;
    double ratio = 0.0;
    double totalPower = 0.0;
    double sensiblePower = 0.0;
    WetPackExchange(pressure, series, model, pitch, f1, t1, rh1, f2, t2, rh2, alpha1, alpha2, plateSize,
                    packLength, plates, release, direction, t1Out, rh1Out, t2Out, rh2Out, condensate,
                    frostShare, ratio, totalPower, sensiblePower);
    return frostShare > 0.0;
}

namespace {

bool UsableStageInputs(double pressure, short stages, short maxStages, double q1, double t1, double rh1,
                       double q2, double t2, double rh2) {
    return stages >= 1 && stages <= maxStages && q1 > 0.0 && q2 > 0.0 && std::isfinite(q1) &&
           std::isfinite(q2) && std::isfinite(t1) && std::isfinite(rh1) && std::isfinite(t2) &&
           std::isfinite(rh2) && std::isfinite(pressure);
}

// The staged cell-grid run's stages are StageMeans index 1..9; rows or
// columns of its grids (index 0..11 with the inlets in row or column 0).
static_assert(kMaxCellGridStages == sizeof(EngineState::StageMeans[0]) / sizeof(double) - 1);
constexpr short kMaxGridCells =
    sizeof(EngineState::CellTempRinnovo) / sizeof(EngineState::CellTempRinnovo[0]) - 1;

// Whether the staged grid has what it rates a pack with: plates, a transfer
// area of the whole pack and both sides' coefficients on the stage flows.
bool GridPackRated(short mode, short series, short model, double plateSize, short pitch, short stages,
                   double packLength, double q1, double q2, short release) {
    const bool freshInSeries = mode == 3;
    const double q1s = freshInSeries ? q1 : q1 / stages;
    const double q2s = freshInSeries ? q2 / stages : q2;
    const short plates = PackPlateCount(packLength, series, model, pitch);
    const double area = CellTransferArea(plateSize, plateSize, plates, release, State().SafetyMultiplier);
    const double alpha1 = HeatTransferCoefficient(series, model, pitch, q1s, plateSize, packLength);
    const double alpha2 = HeatTransferCoefficient(series, model, pitch, q2s, plateSize, packLength);
    return plates > 0 && area > 0.0 && std::isfinite(area) && alpha1 > 0.0 && std::isfinite(alpha1) &&
           alpha2 > 0.0 && std::isfinite(alpha2);
}

} // namespace

bool FrostInStages(short mode, double pressure, short series, short model, double plateSize, short pitch,
                   short stages, double packLength, double q1, double t1, double rh1, double q2, double t2,
                   double rh2, short release) {
    if (!UsableStageInputs(pressure, stages, kMaxFrostStages, q1, t1, rh1, q2, t2, rh2)) {
        return false;
    }
    EngineState& st = State();
    const bool freshInSeries = mode == 3;
    const short direction = t2 > t1 ? 1 : -1;
    const double q1s = freshInSeries ? q1 : q1 / stages;
    const double q2s = freshInSeries ? q2 / stages : q2;
    const short plates = PackPlateCount(packLength, series, model, pitch);
    const double alpha1 = HeatTransferCoefficient(series, model, pitch, q1s, plateSize, packLength);
    const double alpha2 = HeatTransferCoefficient(series, model, pitch, q2s, plateSize, packLength);

    for (short k = 1; k <= stages; ++k) {
        double freshT = 0.0;
        double freshRh = 0.0;
        double exhT = 0.0;
        double exhRh = 0.0;
        StageInlets(k, freshInSeries, t1, rh1, t2, rh2, freshT, freshRh, exhT, exhRh);

        double outFreshT = 0.0;
        double outFreshRh = 0.0;
        double outExhT = 0.0;
        double outExhRh = 0.0;
        double condensate = 0.0;
        double frostShare = 0.0;
        double ratio = 0.0;
        double totalPower = 0.0;
        double sensiblePower = 0.0;
        const DryPackInput in{pressure, series, model,   pitch,     direction,  exhT,
                              exhRh,    freshT, freshRh, plateSize, packLength, plates,
                              release,  q1s,    q2s,     alpha1,    alpha2};
        PackExchange(in, WarmStreamHumid(freshT, freshRh, exhT, exhRh), outFreshT, outFreshRh, outExhT,
                     outExhRh, condensate, frostShare, ratio, totalPower, sensiblePower);
        st.StageOut[0][k] = outFreshT;
        st.StageOut[1][k] = outFreshRh;
        st.StageOut[2][k] = outExhT;
        st.StageOut[3][k] = outExhRh;
        st.StageOut[4][k] = 0.0;
        st.StageOut[5][k] = frostShare;
    }
    return StageMean(5, stages) > 0.0;
}

double FrostStartSearchStages(short mode, double pressure, short series, short model, double plateSize,
                              short pitch, short stages, double packLength, double q1, double t1, double rh1,
                              double q2, double t2, double rh2, short release) {
    if (series == 1 || series == 5) {
        if (!UsableStageInputs(pressure, stages, kMaxFrostStages, q1, t1, rh1, q2, t2, rh2)) {
            return kFrostStartNotSearched;
        }
        return FrostStepSearch(t1, 4, [&](double t) {
            return FrostInStages(mode, pressure, series, model, plateSize, pitch, stages, packLength, q1, t,
                                 rh1, q2, t2, rh2, release);
        });
    }
    // The grid test answers 0 both for no frost and for a pack it refuses:
    // a refused pack is caught here, so that it never reads as a result.
    const EngineState& st = State();
    if (!UsableStageInputs(pressure, stages, kMaxCellGridStages, q1, t1, rh1, q2, t2, rh2) ||
        st.GridRows < 1 || st.GridRows > kMaxGridCells || st.GridColumns < 1 ||
        st.GridColumns > kMaxGridCells ||
        !GridPackRated(mode, series, model, plateSize, pitch, stages, packLength, q1, q2, release)) {
        return kFrostStartNotSearched;
    }
    return FrostStepSearch(t1, 4, [&](double t) {
        return CellGridFrostTest(mode, pressure, series, model, plateSize, pitch, stages, packLength, q1, t,
                                 rh1, q2, t2, rh2, release) == 1;
    });
}

} // namespace ostrel
