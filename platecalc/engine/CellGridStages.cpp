#include "platecalc/engine/CellGridStages.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Stages the StageMeans table holds (index 1..9).
constexpr short kMaxGridStages = sizeof(EngineState::StageMeans[0]) / sizeof(double) - 1;

constexpr double kFrostTemp = -1.8;

// Stage flows, lane capacity rates, transfer area and coefficients of one
// staged grid calculation.
struct GridStagePack {
    bool freshInSeries = false;
    short s = 0;
    double q1s = 0.0;
    double q2s = 0.0;
    double area = 0.0;
    double alpha1 = 0.0;
    double alpha2 = 0.0;
    double c1 = 0.0;
    double c2 = 0.0;
};

// False when the inputs cannot be rated (see the header).
bool SetUpGridStages(short mode, double p, short series, short model, double plateSide, short pitchCode,
                     short stages, double packLength, double q1, double t1, double phi1, double q2, double t2,
                     double phi2, short releaseCode, bool wholePackArea, GridStagePack& g) {
    const EngineState& st = State();
    const short rows = st.GridRows;
    const short columns = st.GridColumns;
    if (stages < 1 || stages > kMaxGridStages || rows < 1 || rows > 11 || columns < 1 || columns > 11) {
        return false;
    }
    if (!(q1 > 0.0) || !(q2 > 0.0) || !Finite(q1) || !Finite(q2) || !Finite(t1) || !Finite(t2) ||
        !Finite(phi1) || !Finite(phi2) || !Finite(p) || !Finite(plateSide) || !Finite(packLength)) {
        return false;
    }
    g.freshInSeries = mode == 3;
    g.s = t1 < t2 ? 1 : -1;
    g.q1s = g.freshInSeries ? q1 : q1 / stages;
    g.q2s = g.freshInSeries ? q2 / stages : q2;
    const double plates = PackPlateCount(packLength, series, model, pitchCode);
    g.area = wholePackArea ? CellTransferArea(plateSide, plateSide, plates, releaseCode, st.SafetyMultiplier)
                           : CellTransferArea(plateSide / rows, plateSide / columns, plates, releaseCode,
                                              st.SafetyMultiplier);
    g.alpha1 = HeatTransferCoefficient(series, model, pitchCode, g.q1s, plateSide, packLength);
    g.alpha2 = HeatTransferCoefficient(series, model, pitchCode, g.q2s, plateSide, packLength);
    g.c1 = 0.288 * g.q1s / rows;
    g.c2 = 0.288 * g.q2s / columns;
    return plates > 0.0 && g.area > 0.0 && Finite(g.area) && g.alpha1 > 0.0 && Finite(g.alpha1) &&
           g.alpha2 > 0.0 && Finite(g.alpha2);
}

// From the second stage on: the series stream enters with the outlet of the
// stage before, the parallel stream with the inlet state of the installation.
void HandOverGridStage(bool freshInSeries, bool dryGrids, double t1, double phi1, double t2, double phi2) {
    EngineState& st = State();
    const int n = st.GridRows;
    const int m = st.GridColumns;
    if (freshInSeries) {
        for (int i = 0; i < n; ++i) {
            st.CellTempRinnovo[i][0] = st.CellTempRinnovo[i][m];
            st.CellUmidRinnovo[i][0] = st.CellUmidRinnovo[i][m];
            if (dryGrids) {
                st.CellDryTempRinnovo[i][0] = st.CellDryTempRinnovo[i][m];
            }
        }
        for (int j = 0; j <= m; ++j) {
            st.CellTempEspulsa[0][j] = t2;
            st.CellUmidEspulsa[0][j] = phi2;
            if (dryGrids) {
                st.CellDryTempEspulsa[0][j] = t2;
            }
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        st.CellTempRinnovo[i][0] = t1;
        st.CellUmidRinnovo[i][0] = phi1;
        if (dryGrids) {
            st.CellDryTempRinnovo[i][0] = t1;
        }
    }
    for (int j = 0; j < m; ++j) {
        st.CellTempEspulsa[0][j] = st.CellTempEspulsa[n][j];
        st.CellUmidEspulsa[0][j] = st.CellUmidEspulsa[n][j];
        if (dryGrids) {
            st.CellDryTempEspulsa[0][j] = st.CellDryTempEspulsa[n][j];
        }
    }
}

// Wet or sensible step of cell (i, j) with the fall-back of a wet step that
// exchanges nothing; writes the wet flag and returns the power. condenses
// receives what the condensation test said, before any fall-back.
double GridStageCell(short i, short j, double p, const GridStagePack& g, double& sensible, short& condenses) {
    EngineState& st = State();
    condenses = CellCondenses(p, st.CellTempRinnovo[i][j], st.CellUmidRinnovo[i][j] / 100.0,
                              st.CellTempEspulsa[i][j], st.CellUmidEspulsa[i][j] / 100.0, g.alpha1, g.alpha2);
    st.CellWetFlag[i][j] = condenses;
    if (condenses == 1) {
        const double power =
            CellStepWet(i, j, g.s, p, g.area, g.alpha1, g.alpha2, g.c1, g.c2, 1.0, 0.85, sensible);
        if (!(power == 0.0 && sensible == 0.0)) {
            return power;
        }
        st.CellWetFlag[i][j] = 0;
    }
    const double power = CellStepSensible(i, j, g.s, p, g.area, g.alpha1, g.alpha2, g.c1, g.c2);
    sensible = power;
    return power;
}

} // namespace

double GridStageMean(short q, short n) {
    if (q < 0 || q > 5 || n < 1 || n > 9) {
        return 0.0;
    }
    const EngineState& st = State();
    double sum = 0.0;
    for (short k = 1; k <= n; ++k) {
        sum += st.StageMeans[q][k];
    }
    return sum / n;
}

double DryEfficiency(double q1, double t1, double t1x, double q2, double t2, double /*t2x*/, double& ratio) {
    const double d1 = std::fabs(t1x - t1);
    const double d = std::fabs(t2 - t1);
    const double c1 = 0.288 * q1;
    const double cmin = std::min(c1, 0.288 * q2);
    if (!(d > 0.0) || !(cmin > 0.0)) {
        ratio = 0.0;
        return 0.0;
    }
    ratio = 100.0 * d1 / d;
    return 100.0 * d1 * c1 / (cmin * d);
}

double CondensateFlow(double q1, double t1, double phi1, double t1o, double phi1o, double q2, double t2,
                      double phi2, double t2o, double phi2o, double p) {
    const bool freshWarm = t1 > t2;
    const double q = freshWarm ? q1 : q2;
    const double dx = freshWarm ? HumidityRatio(p, t1, phi1 / 100.0) - HumidityRatio(p, t1o, phi1o / 100.0)
                                : HumidityRatio(p, t2, phi2 / 100.0) - HumidityRatio(p, t2o, phi2o / 100.0);
    return dx > 0.00001 ? 1.2 * q * dx : 0.0;
}

void StagedOutputsAtInlets(double t1, double phi1, double t2, double phi2, double& ratio, double& t1Out,
                           double& phi1Out, double& t2Out, double& phi2Out, double& dp1, double& dp2,
                           double& powerCold, double& powerWarm, double& dryEfficiency, double& dryRatio) {
    ratio = 0.0;
    t1Out = t1;
    phi1Out = phi1;
    t2Out = t2;
    phi2Out = phi2;
    dp1 = 0.0;
    dp2 = 0.0;
    powerCold = 0.0;
    powerWarm = 0.0;
    dryEfficiency = 0.0;
    dryRatio = 0.0;
}

double RunCellGridStages(short mode, double p, short series, short model, double plateSide, short pitchCode,
                         double pitchMm, short stages, double packLength, double q1, double t1, double phi1,
                         double q2, double t2, double phi2, short releaseCode, double& ratio, double& t1Out,
                         double& phi1Out, double& t2Out, double& phi2Out, double& dp1, double& dp2,
                         double& powerCold, double& powerWarm, double& dryEfficiency, double& dryRatio) {
    StagedOutputsAtInlets(t1, phi1, t2, phi2, ratio, t1Out, phi1Out, t2Out, phi2Out, dp1, dp2, powerCold,
                          powerWarm, dryEfficiency, dryRatio);
    GridStagePack g;
    if (!Finite(pitchMm) || !SetUpGridStages(mode, p, series, model, plateSide, pitchCode, stages, packLength,
                                             q1, t1, phi1, q2, t2, phi2, releaseCode, false, g)) {
        return 0.0;
    }
    EngineState& st = State();
    const short n = st.GridRows;
    const short m = st.GridColumns;

    InitCellGrids(t1, phi1, t2, phi2);
    double dpSeries = 0.0;
    double tSeries = g.freshInSeries ? t1 : t2;
    for (short k = 0; k < stages; ++k) {
        if (k > 0) {
            HandOverGridStage(g.freshInSeries, true, t1, phi1, t2, phi2);
        }
        for (short i = 0; i < n; ++i) {
            for (short j = 0; j < m; ++j) {
                const double dryPower = CellStepDry(i, j, g.s, g.area, g.alpha1, g.alpha2, g.c1, g.c2);
                double sensible = 0.0;
                short condenses = 0;
                const double power = GridStageCell(i, j, p, g, sensible, condenses);
                st.CellPower[i][j] = power;
                st.CellSensiblePower[i][j] = sensible;
                st.CellDryPower[i][j] = dryPower;
            }
        }
        st.StageMeans[0][k + 1] = GridOutletMean(1);
        st.StageMeans[1][k + 1] = GridOutletMean(3);
        st.StageMeans[2][k + 1] = GridOutletMean(2);
        st.StageMeans[3][k + 1] = GridOutletMean(4);
        st.StageMeans[4][k + 1] = GridOutletMean(5);
        st.StageMeans[5][k + 1] = GridOutletMean(6);
        const double tSeriesOut = g.freshInSeries ? st.StageMeans[0][k + 1] : st.StageMeans[2][k + 1];
        dpSeries +=
            PackPressureDrop(PackGeometry{series, model, plateSide, pitchCode, pitchMm, packLength},
                             g.freshInSeries ? g.q1s : g.q2s, p, (tSeries + tSeriesOut) / 2.0, releaseCode);
        tSeries = tSeriesOut;
    }

    double dryFresh = 0.0;
    double dryExhaust = 0.0;
    if (g.freshInSeries) {
        t1Out = st.StageMeans[0][stages];
        phi1Out = st.StageMeans[1][stages];
        dryFresh = st.StageMeans[4][stages];
        t2Out = GridStageMean(2, stages);
        phi2Out = GridStageMean(3, stages);
        dryExhaust = GridStageMean(5, stages);
        dp1 = ConvertPressureUnit(1, dpSeries);
        dp2 = ConvertPressureUnit(
            1, PackPressureDrop(PackGeometry{series, model, plateSide, pitchCode, pitchMm, packLength}, g.q2s,
                                p, (t2 + t2Out) / 2.0, releaseCode));
    } else {
        t1Out = GridStageMean(0, stages);
        phi1Out = GridStageMean(1, stages);
        dryFresh = GridStageMean(4, stages);
        t2Out = st.StageMeans[2][stages];
        phi2Out = st.StageMeans[3][stages];
        dryExhaust = st.StageMeans[5][stages];
        dp1 = ConvertPressureUnit(
            1, PackPressureDrop(PackGeometry{series, model, plateSide, pitchCode, pitchMm, packLength}, g.q1s,
                                p, (t1 + t1Out) / 2.0, releaseCode));
        dp2 = ConvertPressureUnit(1, dpSeries);
    }

    double cold = 0.0;
    double warm = 0.0;
    double efficiency = EfficiencyFromTemperatures(g.s, t1, t1Out, q1, t2, t2Out, q2, ratio, cold, warm);
    dryEfficiency = DryEfficiency(q1, t1, dryFresh, q2, t2, dryExhaust, dryRatio);
    powerCold = KcalToKw(cold);
    powerWarm = KcalToKw(warm);
    if (efficiency > 96.5) {
        // The capped outlets are those of the whole installation: the flows
        // are the whole flows, on which the efficiency above is referred.
        const short condensing = dryEfficiency < efficiency ? 1 : 0;
        double condensate = 0.0;
        if (g.s == 1) {
            powerCold = CappedExchange(condensing, p, q1, t1, phi1, t1Out, phi1Out, q2, t2, phi2, t2Out,
                                       phi2Out, condensate, efficiency);
        } else {
            powerCold = CappedExchange(condensing, p, q2, t2, phi2, t2Out, phi2Out, q1, t1, phi1, t1Out,
                                       phi1Out, condensate, efficiency);
        }
    }
    return efficiency;
}

short CellGridFrostTest(short mode, double p, short series, short model, double plateSide, short pitchCode,
                        short stages, double packLength, double q1, double t1, double phi1, double q2,
                        double t2, double phi2, short releaseCode) {
    GridStagePack g;
    // The cell steps take the area of the whole pack here.
    if (!SetUpGridStages(mode, p, series, model, plateSide, pitchCode, stages, packLength, q1, t1, phi1, q2,
                         t2, phi2, releaseCode, true, g)) {
        return 0;
    }
    EngineState& st = State();
    const short n = st.GridRows;
    const short m = st.GridColumns;
    InitCellGrids(t1, phi1, t2, phi2);
    for (short k = 0; k < stages; ++k) {
        if (k > 0) {
            HandOverGridStage(g.freshInSeries, false, t1, phi1, t2, phi2);
        }
        for (short i = 0; i < n; ++i) {
            for (short j = 0; j < m; ++j) {
                double sensible = 0.0;
                short condenses = 0;
                GridStageCell(i, j, p, g, sensible, condenses);
                if (condenses == 1 && st.CellTempEspulsa[i + 1][j] < kFrostTemp) {
                    return 1;
                }
            }
        }
    }
    return 0;
}

} // namespace ostrel
