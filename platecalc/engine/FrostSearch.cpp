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
bool FrostInCells(const Duty& duty, const PackGeometry& pack, double areaFactor) {
    const short mode = pack.model < 7 ? 2 : 0;
    const ColdFirstCells cells = CalcCellModel5FreshExhaust(mode, duty, pack, areaFactor);
    if (pack.model < 7) {
        return cells.frost != 0;
    }
    return cells.frost != 0 && cells.frostShare >= 9.0;
}

} // namespace

double FrostStartSearch(const Duty& duty, const PackGeometry& pack, short release, short modules,
                        double safetyMultiplier) {
    if (modules < 1 || !std::isfinite(duty.rinnovo.temp)) {
        return kFrostStartNotSearched;
    }
    if (pack.series == 1 || pack.series == 5) {
        return FrostStepSearch(duty.rinnovo.temp, 3, [&](double t) {
            return FrostInPack(WithFreshTemp(duty, t), pack, release, modules, safetyMultiplier);
        });
    }
    // The flows of one module, halved again for a pack rated as two packs
    // side by side, as the pack rating takes them.
    Duty module = SharedBy(duty, modules);
    if (State().SplitPackFlag == 1) {
        module = SharedBy(module, 2.0);
    }
    return FrostStepSearch(duty.rinnovo.temp, 3, [&](double t) {
        return FrostInCells(WithFreshTemp(module, t), pack, safetyMultiplier);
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

bool FrostInPack(const Duty& duty, const PackGeometry& pack, short release, short modules,
                 double safetyMultiplier) {
    static_cast<void>(safetyMultiplier);
    if (modules < 1) {
        return false;
    }
    const short direction = duty.espulsa.temp > duty.rinnovo.temp ? 1 : -1;
    if (!WarmStreamHumid(duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.temp, duty.espulsa.umid)) {
        return false;
    }
    return WetPackExchange(SharedBy(duty, modules), pack, release, direction).frostShare > 0.0;
}

namespace {

bool UsableStageInputs(const Duty& duty, short stages, short maxStages) {
    return stages >= 1 && stages <= maxStages && duty.rinnovo.portata > 0.0 && duty.espulsa.portata > 0.0 &&
           std::isfinite(duty.rinnovo.portata) && std::isfinite(duty.espulsa.portata) &&
           std::isfinite(duty.rinnovo.temp) && std::isfinite(duty.rinnovo.umid) &&
           std::isfinite(duty.espulsa.temp) && std::isfinite(duty.espulsa.umid) &&
           std::isfinite(duty.pressure);
}

// The staged cell-grid run's stages are StageMeans index 1..9; rows or
// columns of its grids (index 0..11 with the inlets in row or column 0).
static_assert(kMaxCellGridStages == sizeof(EngineState::StageMeans[0]) / sizeof(double) - 1);
constexpr short kMaxGridCells =
    sizeof(EngineState::CellTempRinnovo) / sizeof(EngineState::CellTempRinnovo[0]) - 1;

// Whether the staged grid has what it rates a pack with: plates, a transfer
// area of the whole pack and both sides' coefficients on the stage flows.
bool GridPackRated(short mode, const PackGeometry& pack, short stages, double q1, double q2, short release) {
    const bool freshInSeries = mode == 3;
    const double q1s = freshInSeries ? q1 : q1 / stages;
    const double q2s = freshInSeries ? q2 / stages : q2;
    const short plates = PackPlateCount(pack.length, pack.series, pack.model, pack.pitchCode);
    const double area =
        CellTransferArea(pack.plateSide, pack.plateSide, plates, release, State().SafetyMultiplier);
    const double alpha1 =
        HeatTransferCoefficient(pack.series, pack.model, pack.pitchCode, q1s, pack.plateSide, pack.length);
    const double alpha2 =
        HeatTransferCoefficient(pack.series, pack.model, pack.pitchCode, q2s, pack.plateSide, pack.length);
    return plates > 0 && area > 0.0 && std::isfinite(area) && alpha1 > 0.0 && std::isfinite(alpha1) &&
           alpha2 > 0.0 && std::isfinite(alpha2);
}

} // namespace

bool FrostInStages(short mode, const Duty& duty, const PackGeometry& pack, short stages, short release) {
    if (!UsableStageInputs(duty, stages, kMaxFrostStages)) {
        return false;
    }
    EngineState& st = State();
    const bool freshInSeries = mode == 3;
    const short direction = duty.espulsa.temp > duty.rinnovo.temp ? 1 : -1;
    const double q1s = freshInSeries ? duty.rinnovo.portata : duty.rinnovo.portata / stages;
    const double q2s = freshInSeries ? duty.espulsa.portata / stages : duty.espulsa.portata;
    Duty stage = duty;
    stage.rinnovo.portata = q1s;
    stage.espulsa.portata = q2s;

    for (short k = 1; k <= stages; ++k) {
        const Duty in = StageInlets(k, freshInSeries, stage);
        const PackRating r =
            PackExchange(in, pack, direction, release,
                         WarmStreamHumid(in.rinnovo.temp, in.rinnovo.umid, in.espulsa.temp, in.espulsa.umid));
        st.StageOut[0][k] = r.t1Out;
        st.StageOut[1][k] = r.rh1Out;
        st.StageOut[2][k] = r.t2Out;
        st.StageOut[3][k] = r.rh2Out;
        st.StageOut[4][k] = 0.0;
        st.StageOut[5][k] = r.frostShare;
    }
    return StageMean(5, stages) > 0.0;
}

double FrostStartSearchStages(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                              short release) {
    if (pack.series == 1 || pack.series == 5) {
        if (!UsableStageInputs(duty, stages, kMaxFrostStages)) {
            return kFrostStartNotSearched;
        }
        return FrostStepSearch(duty.rinnovo.temp, 4, [&](double t) {
            return FrostInStages(mode, WithFreshTemp(duty, t), pack, stages, release);
        });
    }
    // The grid test answers 0 both for no frost and for a pack it refuses:
    // a refused pack is caught here, so that it never reads as a result.
    const EngineState& st = State();
    if (!UsableStageInputs(duty, stages, kMaxCellGridStages) || st.GridRows < 1 ||
        st.GridRows > kMaxGridCells || st.GridColumns < 1 || st.GridColumns > kMaxGridCells ||
        !GridPackRated(mode, pack, stages, duty.rinnovo.portata, duty.espulsa.portata, release)) {
        return kFrostStartNotSearched;
    }
    return FrostStepSearch(duty.rinnovo.temp, 4, [&](double t) {
        return CellGridFrostTest(mode, WithFreshTemp(duty, t), pack, stages, release) == 1;
    });
}

} // namespace ostrel
