/*
 * Rates packs in series by marching both air streams through a grid of cells, stage after stage.
 * The rating and the frost test follow the same path: SetUpGridStages checks the inputs and
 * derives the stage values, InitCellGrids loads the inlets, GridStageCell steps the cells in flow
 * order, and HandOverGridStage turns one stage's outlets into the next one's inlets. The grids,
 * the wet flags and StageMeans live in the shared EngineState, so a run overwrites the previous
 * one. GridRows and GridColumns must be set before either run starts.
 */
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

// The comparison is strict, so an exhaust outlet of exactly -1.8 does not count as frost.
constexpr double kFrostTemp = -1.8;

// Stage flows, lane capacity rates, transfer area and coefficients of one
// staged grid calculation.
struct GridStagePack {
    // True in mode 3. It decides which stream keeps its whole flow in q1s or q2s and which one is
    // divided by the stages.
    bool freshInSeries = false;
    // Direction of the heat flow: 1 when the fresh air is the colder stream, -1 otherwise, equal
    // temperatures included.
    short s = 0;
    double q1s = 0.0;
    double q2s = 0.0;
    double area = 0.0;
    double alpha1 = 0.0;
    double alpha2 = 0.0;
    // Capacity rates of one lane, not of the stage: a row for the fresh air, a column for the
    // exhaust air.
    double c1 = 0.0;
    double c2 = 0.0;
};

// False when the inputs cannot be rated (see the header).
bool SetUpGridStages(short mode, const Duty& duty, const PackGeometry& pack, short stages, short releaseCode,
                     bool wholePackArea, GridStagePack& g) {
    const EngineState& st = State();
    const short rows = st.GridRows;
    const short columns = st.GridColumns;
    // Outlets are stored one place beyond the last row and column, and stage k fills StageMeans
    // slot k + 1, so these limits have to hold before a grid is indexed.
    if (stages < 1 || stages > kMaxGridStages || rows < 1 || rows > 11 || columns < 1 || columns > 11) {
        return false;
    }
    const double q1 = duty.rinnovo.portata;
    const double q2 = duty.espulsa.portata;
    // Written as !(q > 0.0) so that a flow that is not a number is refused along with zero and
    // negative ones.
    if (!(q1 > 0.0) || !(q2 > 0.0) || !Finite(q1) || !Finite(q2) || !Finite(duty.rinnovo.temp) ||
        !Finite(duty.espulsa.temp) || !Finite(duty.rinnovo.umid) || !Finite(duty.espulsa.umid) ||
        !Finite(duty.pressure) || !Finite(pack.plateSide) || !Finite(pack.length)) {
        return false;
    }
    const double plateSide = pack.plateSide;
    g.freshInSeries = mode == 3;
    g.s = duty.rinnovo.temp < duty.espulsa.temp ? 1 : -1;
    // The stream that crosses all packs keeps its flow, the other is shared out. In mode 3 with 3
    // stages and 3000 for both flows, q1s stays 3000 and q2s becomes 1000.
    g.q1s = g.freshInSeries ? q1 : q1 / stages;
    g.q2s = g.freshInSeries ? q2 / stages : q2;
    const double plates = PackPlateCount(pack.length, pack.series, pack.model, pack.pitchCode);
    // The rating passes the sides of one cell, the plate side divided by the rows and by the
    // columns. The frost test asks for the whole plate side in both directions.
    g.area = wholePackArea ? CellTransferArea(plateSide, plateSide, plates, releaseCode, st.SafetyMultiplier)
                           : CellTransferArea(plateSide / rows, plateSide / columns, plates, releaseCode,
                                              st.SafetyMultiplier);
    g.alpha1 =
        HeatTransferCoefficient(pack.series, pack.model, pack.pitchCode, g.q1s, plateSide, pack.length);
    g.alpha2 =
        HeatTransferCoefficient(pack.series, pack.model, pack.pitchCode, g.q2s, plateSide, pack.length);
    // With q1s = 1000 and 5 rows a fresh lane carries 0.288 * 1000 / 5 = 57.6.
    g.c1 = 0.288 * g.q1s / rows;
    g.c2 = 0.288 * g.q2s / columns;
    // The pack is tested last, when g is already filled, so the contents of g mean nothing to a
    // caller that gets false.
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
            // Column m holds the fresh outlets of the stage just finished. They must be copied
            // before the next stage overwrites them.
            st.CellTempRinnovo[i][0] = st.CellTempRinnovo[i][m];
            st.CellUmidRinnovo[i][0] = st.CellUmidRinnovo[i][m];
            // The rating steps a second, dry set of grids beside the real one. The frost test
            // passes false and leaves that set alone.
            if (dryGrids) {
                st.CellDryTempRinnovo[i][0] = st.CellDryTempRinnovo[i][m];
            }
        }
        for (int j = 0; j <= m; ++j) {
            // The exhaust air is split between the packs here, so its share starts again from the
            // installation inlet instead of from the outlet of the stage before.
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
        // Mirror case: row n holds the exhaust outlets and becomes the inlet row, while the fresh
        // air restarts at t1 and phi1.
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
    // The grids hold relative humidity in percent, the condensation test takes it as a fraction.
    condenses = CellCondenses(p, st.CellTempRinnovo[i][j], st.CellUmidRinnovo[i][j] / 100.0,
                              st.CellTempEspulsa[i][j], st.CellUmidEspulsa[i][j] / 100.0, g.alpha1, g.alpha2);
    st.CellWetFlag[i][j] = condenses;
    if (condenses == 1) {
        const double power =
            CellStepWet(i, j, g.s, p, g.area, g.alpha1, g.alpha2, g.c1, g.c2, 1.0, 0.85, sensible);
        // Power and sensible power both at exactly zero are the sign that the wet step exchanged
        // nothing. The cell is then computed again as a sensible one.
        if (!(power == 0.0 && sensible == 0.0)) {
            return power;
        }
        // The flag now describes the step that was really used, while condenses keeps its 1 for
        // the frost test.
        st.CellWetFlag[i][j] = 0;
    }
    const double power = CellStepSensible(i, j, g.s, p, g.area, g.alpha1, g.alpha2, g.c1, g.c2);
    // Without condensation the whole power is sensible.
    sensible = power;
    return power;
}

} // namespace

// The first index selects the quantity: 0 fresh temperature, 1 fresh humidity, 2 exhaust
// temperature, 3 exhaust humidity, 4 dry fresh temperature, 5 dry exhaust temperature. The mean is
// unweighted, which suits a stream split equally between the stages. An index or a count out of
// range gives 0.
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

// With q1 = 1000, q2 = 500, t1 = 0, t1x = 8 and t2 = 20, the ratio is 100 * 8 / 20 = 40. The
// efficiency scales that by c1 / cmin = 288 / 144 and gives 80.
double DryEfficiency(double q1, double t1, double t1x, double q2, double t2, double /*t2x*/, double& ratio) {
    const double d1 = std::fabs(t1x - t1);
    const double d = std::fabs(t2 - t1);
    const double c1 = 0.288 * q1;
    const double cmin = std::min(c1, 0.288 * q2);
    // Guards both divisions below, and the negated tests also catch values that are not numbers.
    if (!(d > 0.0) || !(cmin > 0.0)) {
        ratio = 0.0;
        return 0.0;
    }
    ratio = 100.0 * d1 / d;
    return 100.0 * d1 * c1 / (cmin * d);
}

double CondensateFlow(const Duty& duty, double t1o, double phi1o, double t2o, double phi2o) {
    const double p = duty.pressure;
    const AirState& fresh = duty.rinnovo;
    const AirState& exhaust = duty.espulsa;
    const bool freshWarm = fresh.temp > exhaust.temp;
    // The flow has to belong to the stream whose humidity ratio is compared below. At equal inlet
    // temperatures the exhaust air is taken as the warm one.
    const double q = freshWarm ? fresh.portata : exhaust.portata;
    const double dx =
        freshWarm
            ? HumidityRatio(p, fresh.temp, fresh.umid / 100.0) - HumidityRatio(p, t1o, phi1o / 100.0)
            : HumidityRatio(p, exhaust.temp, exhaust.umid / 100.0) - HumidityRatio(p, t2o, phi2o / 100.0);
    // The factor 1.2 turns the volume flow into a mass flow: 1000 m3/h losing 0.002 kg/kg gives
    // 2.4 kg/h. Smaller drops than the threshold, and any gain of moisture, count as no
    // condensate.
    return dx > 0.00001 ? 1.2 * q * dx : 0.0;
}

PackRating StagedOutputsAtInlets(const Duty& duty) {
    PackRating out;
    out.t1Out = duty.rinnovo.temp;
    out.rh1Out = duty.rinnovo.umid;
    out.t2Out = duty.espulsa.temp;
    out.rh2Out = duty.espulsa.umid;
    return out;
}

PackRating RunCellGridStages(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                             short releaseCode) {
    const double p = duty.pressure;
    const double q1 = duty.rinnovo.portata;
    const double t1 = duty.rinnovo.temp;
    const double phi1 = duty.rinnovo.umid;
    const double q2 = duty.espulsa.portata;
    const double t2 = duty.espulsa.temp;
    const double phi2 = duty.espulsa.umid;
    PackRating out = StagedOutputsAtInlets(duty);
    GridStagePack g;
    // SetUpGridStages does not look at pitchMm, so it is tested here. A refusal leaves before
    // InitCellGrids and returns the inlet states already placed in out.
    if (!Finite(pack.pitchMm) || !SetUpGridStages(mode, duty, pack, stages, releaseCode, false, g)) {
        return out;
    }
    EngineState& st = State();
    const short n = st.GridRows;
    const short m = st.GridColumns;

    InitCellGrids(t1, phi1, t2, phi2);
    double dpSeries = 0.0;
    // Inlet temperature of the series stream at the current stage, carried along so that the
    // pressure drop of a stage can use that stage's own mean temperature.
    double tSeries = g.freshInSeries ? t1 : t2;
    for (short k = 0; k < stages; ++k) {
        if (k > 0) {
            HandOverGridStage(g.freshInSeries, true, t1, phi1, t2, phi2);
        }
        // A cell takes its fresh inlet from the cell before it in the row and its exhaust inlet
        // from the row above, so both indices must run upwards.
        for (short i = 0; i < n; ++i) {
            for (short j = 0; j < m; ++j) {
                // The dry step works on its own temperature grids and does not disturb the wet
                // result. It supplies the outlets for the dry efficiency.
                const double dryPower = CellStepDry(i, j, g.s, g.area, g.alpha1, g.alpha2, g.c1, g.c2);
                double sensible = 0.0;
                short condenses = 0;
                const double power = GridStageCell(i, j, p, g, sensible, condenses);
                st.CellPower[i][j] = power;
                st.CellSensiblePower[i][j] = sensible;
                st.CellDryPower[i][j] = dryPower;
            }
        }
        // The codes of GridOutletMean are ordered differently from the table: code 3 goes to slot
        // 1 and code 2 to slot 2. Stages are stored from index 1, as GridStageMean reads them.
        st.StageMeans[0][k + 1] = GridOutletMean(1);
        st.StageMeans[1][k + 1] = GridOutletMean(3);
        st.StageMeans[2][k + 1] = GridOutletMean(2);
        st.StageMeans[3][k + 1] = GridOutletMean(4);
        st.StageMeans[4][k + 1] = GridOutletMean(5);
        st.StageMeans[5][k + 1] = GridOutletMean(6);
        const double tSeriesOut = g.freshInSeries ? st.StageMeans[0][k + 1] : st.StageMeans[2][k + 1];
        // Losses of the series stream add up over the stages. If it goes from 0 to 10 and then to
        // 16 degrees, the two drops are taken at 5 and 13.
        dpSeries += PackPressureDrop(pack, g.freshInSeries ? g.q1s : g.q2s, p, (tSeries + tSeriesOut) / 2.0,
                                     releaseCode);
        tSeries = tSeriesOut;
    }

    double dryFresh = 0.0;
    double dryExhaust = 0.0;
    // The series stream leaves with the state of the last stage. The split stream leaves as the
    // mean of all stages, and its pressure drop is taken once because its branches run side by
    // side.
    if (g.freshInSeries) {
        out.t1Out = st.StageMeans[0][stages];
        out.rh1Out = st.StageMeans[1][stages];
        dryFresh = st.StageMeans[4][stages];
        out.t2Out = GridStageMean(2, stages);
        out.rh2Out = GridStageMean(3, stages);
        dryExhaust = GridStageMean(5, stages);
        out.drop1 = ConvertPressureUnit(1, dpSeries);
        out.drop2 =
            ConvertPressureUnit(1, PackPressureDrop(pack, g.q2s, p, (t2 + out.t2Out) / 2.0, releaseCode));
    } else {
        out.t1Out = GridStageMean(0, stages);
        out.rh1Out = GridStageMean(1, stages);
        dryFresh = GridStageMean(4, stages);
        out.t2Out = st.StageMeans[2][stages];
        out.rh2Out = st.StageMeans[3][stages];
        dryExhaust = st.StageMeans[5][stages];
        out.drop1 =
            ConvertPressureUnit(1, PackPressureDrop(pack, g.q1s, p, (t1 + out.t1Out) / 2.0, releaseCode));
        out.drop2 = ConvertPressureUnit(1, dpSeries);
    }

    double cold = 0.0;
    double warm = 0.0;
    // The call also writes the ratio and the heat of the cold and warm streams. It takes the whole
    // flows, not the stage flows.
    out.efficiency =
        EfficiencyFromTemperatures(g.s, t1, out.t1Out, q1, t2, out.t2Out, q2, out.ratio, cold, warm);
    out.dryEfficiency = DryEfficiency(q1, t1, dryFresh, q2, t2, dryExhaust, out.dryRatio);
    out.power1 = KcalToKw(cold);
    out.power2 = KcalToKw(warm);
    if (out.efficiency > 96.5) {
        // The capped outlets are those of the whole installation: the flows
        // are the whole flows, on which the efficiency above is referred.
        const bool condensing = out.dryEfficiency < out.efficiency;
        const AirState s1{q1, t1, phi1};
        const AirState s2{q2, t2, phi2};
        const bool one = g.s == 1;
        // The capped exchange receives the colder stream first, so fresh and exhaust swap places
        // when s is -1. TakeExchange gets the same flag to assign the results to the right stream.
        TakeExchange(out, CappedExchange(condensing, p, one ? s1 : s2, one ? s2 : s1), one);
    }
    return out;
}

short CellGridFrostTest(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                        short releaseCode) {
    const double t1 = duty.rinnovo.temp;
    const double phi1 = duty.rinnovo.umid;
    const double t2 = duty.espulsa.temp;
    const double phi2 = duty.espulsa.umid;
    const double p = duty.pressure;
    GridStagePack g;
    // The cell steps take the area of the whole pack here.
    if (!SetUpGridStages(mode, duty, pack, stages, releaseCode, true, g)) {
        return 0;
    }
    EngineState& st = State();
    const short n = st.GridRows;
    const short m = st.GridColumns;
    InitCellGrids(t1, phi1, t2, phi2);
    for (short k = 0; k < stages; ++k) {
        if (k > 0) {
            // No dry grids are handed over, because this run never steps them.
            HandOverGridStage(g.freshInSeries, false, t1, phi1, t2, phi2);
        }
        for (short i = 0; i < n; ++i) {
            for (short j = 0; j < m; ++j) {
                double sensible = 0.0;
                short condenses = 0;
                GridStageCell(i, j, p, g, sensible, condenses);
                // The outlet of row i lies in row i + 1. The test reads condenses instead of the
                // wet flag, so a cell that fell back to the sensible step still counts.
                if (condenses == 1 && st.CellTempEspulsa[i + 1][j] < kFrostTemp) {
                    // One such cell settles the answer, and the grids are left partly stepped.
                    return 1;
                }
            }
        }
    }
    return 0;
}

} // namespace ostrel
