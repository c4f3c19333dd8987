/*
 * Rates a bank of identical packs by marching a 5 x 5 cell grid through each one, with all working
 * grids and the table of pack means kept in the shared engine state. CalcStagedPackPerformance
 * fills the inlet edges, then for each pack runs MarchStage5, AddStage5Means and PackStageDrops in
 * that order, because each reads what the one before it stored. Between packs only the outlet edge
 * of the series stream is copied to its inlet edge. When frost shows, StagedFrostStartSearch
 * marches the same grids again with trial temperatures, so grid contents do not survive it.
 * RatePacksInMode chooses between this path and the rating of a single pack. Because the state is
 * shared, two ratings must not overlap.
 */
#include "platecalc/engine/StagedRating.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ostrel {

namespace {

// Raising kMaxStagedPacks without widening the table stops the build here; otherwise the range
// check in AddStage5Means would admit a column beyond the end of a row.
static_assert(sizeof(EngineState::Stage5Means[0]) / sizeof(double) == kMaxStagedPacks,
              "the stage means hold one column per pack");

// In deg C, compared with a plate temperature estimated from both outlets of a cell, not with an
// air temperature.
constexpr double kFrostTemp = -1.8;
// In percent. It limits only the two reported efficiencies; outlet temperatures, powers and ratios
// stay as calculated.
constexpr double kEfficiencyCap = 98.7;

// Plate count, cell areas and wet factor of one pack.
struct Stage5Pack {
    double plates = 0.0;
    double dryArea = 0.0;
    double wetArea = 0.0;
    // At 0 RateStage5Cell skips the wet rule even for a cell that condenses.
    double wetFactor = 0.0;
};

// False for a series without a cell rule or a pack without transfer area.
bool SetUpStage5Pack(const PackGeometry& pack, double areaFactor, Stage5Pack& k) {
    const short serie = pack.series;
    const short modello = pack.model;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    EngineState& st = State();
    if (serie == 3) {
        // A diameter of 0 is taken to mean that no plate geometry is set yet. Any other value is
        // kept without checking that it belongs to this model and pitch, so a caller changing
        // packs has to set the geometry itself.
        if (st.HydraulicDiameter == 0.0) {
            SetPlateGeometry(modello, passo, 0);
        }
        // The count is also left in the engine state, not only in the pack record.
        st.PlateCount = PlateCountOf(modello, passo, length);
        k.plates = st.PlateCount;
    } else if (serie == 10 || serie == 11) {
        // Series 11 counts its plates as series 10 does.
        k.plates = PackPlateCount(length, serie, modello, passo);
    } else {
        return false;
    }
    // Side of one cell in metres: a plate of 500 mm gives 500 / 5 / 1000 = 0.1 m.
    const double r = pack.plateSide / 5.0 / 1000.0;
    k.dryArea = CellArea(r, r, k.plates, 0, serie, areaFactor);
    k.wetArea = CellArea(r, r, k.plates, 1, serie, areaFactor);
    // 0 for series 11: its cells are rated dry.
    k.wetFactor = WetFactor(serie, modello, passo);
    // Both areas must be positive, even for a series that will use only the dry one.
    return k.plates > 0.0 && Positive(k.dryArea) && Positive(k.wetArea);
}

// Rates cell (row j, column i) from the fresh and exhaust states at [j][i]:
// the wet rule when the cell condenses and the series has a wet factor, the
// dry one otherwise (also when the wet rule exchanges nothing). The colder
// air is the cell's cold side and the warmer one may condense, whichever side
// it comes from; freshWarm tells that the fresh air is the warmer. The
// outlets are stored at [j][i + 1] (fresh) and [j + 1][i] (exhaust) and
// written out. Returns whether the condensation test held; wet tells which
// rule rated the cell.
bool RateStage5Cell(double pressure, const Stage5Pack& k, double h1, double h2, double f1, double f2, int j,
                    int i, double& tcOut, double& ucOut, double& twOut, double& uwOut, bool& wet,
                    bool& freshWarm) {
    EngineState& st = State();
    const double tc = st.Stage5TempRinnovo[j][i];
    // The grids hold percent while the cell rules take fractions; the outlet humidities go back
    // into the grids as the rules deliver them.
    const double phic = st.Stage5UmidRinnovo[j][i] / 100.0;
    const double tw = st.Stage5TempEspulsa[j][i];
    const double phiw = st.Stage5UmidEspulsa[j][i] / 100.0;
    const bool condenses = CellCondenses(pressure, tc, phic, tw, phiw, h1, h2) == 1;
    // Equal temperatures count as fresh air cold, so the fresh stream then takes the cold-side
    // arguments.
    freshWarm = tc > tw;
    const double tCold = freshWarm ? tw : tc;
    const double phiCold = freshWarm ? phiw : phic;
    const double hCold = freshWarm ? h2 : h1;
    const double fCold = freshWarm ? f2 : f1;
    const double tWarm = freshWarm ? tc : tw;
    const double phiWarm = freshWarm ? phic : phiw;
    const double hWarm = freshWarm ? h1 : h2;
    const double fWarm = freshWarm ? f1 : f2;
    double coldOutT = 0.0;
    double coldOutU = 0.0;
    double warmOutT = 0.0;
    double warmOutU = 0.0;
    wet = false;
    // The condensation test alone is not enough: a series without a wet factor may pass it and
    // still be rated dry.
    if (condenses && k.wetFactor > 0.0) {
        double sensible = 0.0;
        const double q =
            CalcWetCell(tCold, phiCold, hCold, fCold, tWarm, phiWarm, hWarm, fWarm, k.wetFactor, pressure,
                        k.wetArea, coldOutT, coldOutU, warmOutT, warmOutU, sensible, 0.0);
        // Zero total heat together with zero sensible heat means that the wet rule gave no result.
        // The dry rule below then overwrites all four outlet values.
        wet = q != 0.0 || sensible != 0.0;
    }
    if (!wet) {
        CalcDryCell(tCold, phiCold, hCold, fCold, tWarm, phiWarm, hWarm, fWarm, pressure, k.dryArea, coldOutT,
                    coldOutU, warmOutT, warmOutU, 0.0);
    }
    // Undoes the swap made for the cell rules. With fresh air at -5 and exhaust at 20, freshWarm
    // is false, so the fresh outlet is the cold one and the exhaust outlet the warm one.
    tcOut = freshWarm ? warmOutT : coldOutT;
    ucOut = freshWarm ? warmOutU : coldOutU;
    twOut = freshWarm ? coldOutT : warmOutT;
    uwOut = freshWarm ? coldOutU : warmOutU;
    // These outlets are the inlets of the neighbouring cells: fresh air moves along the column
    // index, exhaust along the row index. A cell may therefore be rated only after its neighbours
    // at i - 1 and j - 1.
    st.Stage5TempRinnovo[j][i + 1] = tcOut;
    st.Stage5UmidRinnovo[j][i + 1] = ucOut;
    st.Stage5TempEspulsa[j + 1][i] = twOut;
    st.Stage5UmidEspulsa[j + 1][i] = uwOut;
    return condenses;
}

// Estimates the plate temperature as the mean of the two outlet temperatures weighted by the side
// coefficients. Outlets of -6 and 2 with equal coefficients give -2, which is below the limit;
// with h1 = 20 and h2 = 30 the result is (-120 + 60) / 50 = -1.2, which is not.
bool BelowFrostLimit(double tcOut, double twOut, double h1, double h2) {
    return (tcOut * h1 + twOut * h2) / (h1 + h2) < kFrostTemp;
}

// One pack of a frost trial on the temperature and humidity grids. With
// stopAtFrost the march ends at the first condensing cell below the frost
// limit. Returns whether such a cell was met.
bool MarchFrostStage(double pressure, const Stage5Pack& k, double h1, double h2, double f1, double f2,
                     bool stopAtFrost) {
    bool frost = false;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            double tcOut = 0.0;
            double ucOut = 0.0;
            double twOut = 0.0;
            double uwOut = 0.0;
            bool wet = false;
            bool freshWarm = false;
            const bool condenses =
                RateStage5Cell(pressure, k, h1, h2, f1, f2, j, i, tcOut, ucOut, twOut, uwOut, wet, freshWarm);
            // Condensation is tested cell by cell here, whereas MarchStage5 counts every cold cell
            // and drops the count afterwards if the pack lost no water.
            if (condenses && BelowFrostLimit(tcOut, twOut, h1, h2)) {
                frost = true;
                // Stopping early leaves the remaining cells with values of an earlier march. That
                // is acceptable only for the last pack of a trial, whose outlets no further pack
                // uses.
                if (stopAtFrost) {
                    return true;
                }
            }
        }
    }
    return frost;
}

// Averages row q of the stage means over the first n packs. A plain mean is enough because the
// parallel stream is divided equally; n must be at least 1.
double MeanOverPacks(short q, short n) {
    const EngineState& st = State();
    double sum = 0.0;
    for (short k = 0; k < n; ++k) {
        sum += st.Stage5Means[q][k];
    }
    return sum / n;
}

// Pressure drops (Pa) of pack k of both sides, each from the installation's
// inlet state of the side to the pack's mean outlet.
void PackStageDrops(short k, const Duty& stage, const PackGeometry& pack, double& dp1, double& dp2) {
    const EngineState& st = State();
    // Rows 0 and 1 hold the fresh outlet temperature and humidity, rows 2 and 3 those of the
    // exhaust, rows 4 and 5 the dry reference temperatures. Column k must have been filled by
    // AddStage5Means before the drops are taken.
    const double(&m)[6][10] = st.Stage5Means;
    const double pressure = stage.pressure;
    const AirState& fresh = stage.rinnovo;
    const AirState& exhaust = stage.espulsa;
    if (pack.series == 3) {
        dp1 =
            CalcChannelPressureDrop(pack.model, pack.pitchCode, pressure, fresh.temp, fresh.umid, m[0][k],
                                    m[1][k], fresh.portata, pack.length, st.PlateSide, st.HydraulicDiameter);
        dp2 = CalcChannelPressureDrop(pack.model, pack.pitchCode, pressure, exhaust.temp, exhaust.umid,
                                      m[2][k], m[3][k], exhaust.portata, pack.length, st.PlateSide,
                                      st.HydraulicDiameter);
        return;
    }
    // Series 10 and 11: the channel model's drop of the series.
    dp1 = ChannelPressureDrop(pack.series, pack.model, pack.pitchCode, pressure, fresh.temp, fresh.umid,
                              m[0][k], m[1][k], fresh.portata, pack.plateSide, pack.length);
    dp2 = ChannelPressureDrop(pack.series, pack.model, pack.pitchCode, pressure, exhaust.temp, exhaust.umid,
                              m[2][k], m[3][k], exhaust.portata, pack.plateSide, pack.length);
}

} // namespace

// Advances one cell by the effectiveness method on separate dry grids, so the reference march
// never mixes with the states of the wet march. Both lane flows and both coefficients must be
// positive, since they are divided by.
void Stage5DryCellStep(short row, short column, double area, double h1, double h2, double f1, double f2) {
    // Outlets are written one place further on, so index 4 is the last that still fits the inlet
    // and outlet edges.
    if (row < 0 || row > 4 || column < 0 || column > 4) {
        return;
    }
    EngineState& st = State();
    const double tc = st.Stage5DryTempRinnovo[row][column];
    const double tw = st.Stage5DryTempEspulsa[row][column];
    // Heat capacity rates of the lanes in kcal/h per degree: 100 m3/h gives 28.8.
    const double c1 = 0.288 * f1;
    const double c2 = 0.288 * f2;
    const double cmin = std::min(c1, c2);
    const double cmax = std::max(c1, c2);
    // The two air films are resistances in series: coefficients of 20 and 20 combine to 10. The
    // plate itself adds no resistance.
    const double ntu = (1.0 / (1.0 / h1 + 1.0 / h2)) * area / cmin;
    const double e = CrossFlowEffectiveness(cmin / cmax, ntu);
    // The sign follows the temperature difference, so a warmer fresh stream needs no separate
    // case. With c1 = 28.8, c2 = 57.6, e = 0.5, fresh air at 0 and exhaust at 20, q is 288; the
    // fresh air leaves at 10 and the exhaust at 15.
    const double q = e * cmin * (tw - tc);
    st.Stage5DryTempRinnovo[row][column + 1] = tc + q / c1;
    st.Stage5DryTempEspulsa[row + 1][column] = tw - q / c2;
}

// Overwrites column k rather than adding to it. It has to run after the march of pack k and before
// the next march replaces the outlet edges.
void AddStage5Means(short k) {
    if (k < 0 || k >= kMaxStagedPacks) {
        return;
    }
    EngineState& st = State();
    double sums[6] = {};
    for (int l = 0; l < 5; ++l) {
        // Fresh air leaves at column 5 of each row and exhaust at row 5 of each column, hence the
        // exchanged indices.
        sums[0] += st.Stage5TempRinnovo[l][5];
        sums[1] += st.Stage5UmidRinnovo[l][5];
        sums[2] += st.Stage5TempEspulsa[5][l];
        sums[3] += st.Stage5UmidEspulsa[5][l];
        sums[4] += st.Stage5DryTempRinnovo[l][5];
        sums[5] += st.Stage5DryTempEspulsa[5][l];
    }
    for (int q = 0; q < 6; ++q) {
        // The five lanes carry equal flows, so the plain mean stands for the whole outlet.
        st.Stage5Means[q][k] = sums[q] / 5.0;
    }
}

void MarchStage5(double pressure, const PackGeometry& pack, double f1, double f2, double areaFactor,
                 double h1, double h2, double& waterSum, double& frostShare) {
    waterSum = 0.0;
    frostShare = 0.0;
    Stage5Pack k;
    // Nothing is marched in this case and the grids keep their earlier contents, so a caller must
    // not take means from them. CalcStagedPackPerformance makes the same test before its first
    // march.
    if (!SetUpStage5Pack(pack, areaFactor, k)) {
        return;
    }
    EngineState& st = State();
    const double lane1 = f1 / 5.0;
    const double lane2 = f2 / 5.0;
    int frosted = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            // The dry reference goes through the cells in the same order and always uses the dry
            // area, whichever rule rates the real cell.
            Stage5DryCellStep(static_cast<short>(j), static_cast<short>(i), k.dryArea, h1, h2, lane1, lane2);
            const double xc = st.Stage5XRinnovo[j][i];
            const double xw = st.Stage5XEspulsa[j][i];
            double tcOut = 0.0;
            double ucOut = 0.0;
            double twOut = 0.0;
            double uwOut = 0.0;
            bool wet = false;
            bool freshWarm = false;
            RateStage5Cell(pressure, k, h1, h2, lane1, lane2, j, i, tcOut, ucOut, twOut, uwOut, wet,
                           freshWarm);
            // The humidity ratio changes on the side that condensed.
            st.Stage5XRinnovo[j][i + 1] =
                wet && freshWarm ? HumidityRatio(pressure, tcOut, ucOut / 100.0) : xc;
            st.Stage5XEspulsa[j + 1][i] =
                wet && !freshWarm ? HumidityRatio(pressure, twOut, uwOut / 100.0) : xw;
            // Wet and dry cells alike.
            if (BelowFrostLimit(tcOut, twOut, h1, h2)) {
                ++frosted;
            }
        }
    }
    // Water lost by the exhaust lanes, then by the fresh lanes (none unless
    // the fresh air is the warmer one).
    for (int i = 0; i < 5; ++i) {
        // Each lane's loss is its inlet humidity ratio minus its outlet one, which is why the
        // humidity ratio edges must be filled along with temperature and humidity.
        waterSum += st.Stage5XEspulsa[0][i] - st.Stage5XEspulsa[5][i];
    }
    for (int j = 0; j < 5; ++j) {
        waterSum += st.Stage5XRinnovo[j][0] - st.Stage5XRinnovo[j][5];
    }
    // Without lost water there is nothing to freeze, so cold cells alone give 0. Otherwise 7 cold
    // cells of 25 give 28 percent.
    frostShare = waterSum > 0.0 ? frosted / 25.0 * 100.0 : 0.0;
}

double StagedFrostStartSearch(short mode, const Duty& stage, const PackGeometry& pack, double areaFactor,
                              double h2, short n) {
    const double t1 = stage.rinnovo.temp;
    const double t2 = stage.espulsa.temp;
    const double rh1 = stage.rinnovo.umid;
    const double rh2 = stage.espulsa.umid;
    const double f1 = stage.rinnovo.portata;
    const double f2 = stage.espulsa.portata;
    const double pressure = stage.pressure;
    const short serie = pack.series;
    const short modello = pack.model;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    if (n < 1 || n > kMaxStagedPacks || !Finite(t1) || !Finite(t2) || !Finite(rh1) || !Finite(rh2) ||
        !Positive(f1) || !Positive(f2) || !Finite(pressure) || !Positive(h2)) {
        return 0.0;
    }
    // Only the first pack meets the coldest fresh air when it crosses the
    // packs in series; otherwise every pack gets it and the exhaust air
    // crosses them all.
    const short packs = mode == 3 ? 1 : n;
    Stage5Pack k;
    if (!SetUpStage5Pack(pack, areaFactor, k)) {
        return 0.0;
    }
    EngineState& st = State();
    // The flows passed in are already those of one pack; here they are only divided among its five
    // lanes.
    const double lane1 = f1 / 5.0;
    const double lane2 = f2 / 5.0;

    // Frost in the last pack of the installation at the fresh inlet
    // temperature t.
    auto frostAt = [&](double t) {
        // Each trial starts from the exhaust inlet state, whatever the trial
        // before left in the grids.
        for (int c = 0; c < 6; ++c) {
            st.Stage5UmidEspulsa[0][c] = rh2;
            st.Stage5TempEspulsa[0][c] = t2;
        }
        bool frost = false;
        for (short e = 0; e < packs; ++e) {
            double h1 = 0.0;
            if (serie == 3) {
                if (st.HydraulicDiameter == 0.0) {
                    SetPlateGeometry(modello, passo, 0);
                }
                // For this series the fresh coefficient follows the trial temperature, while the
                // exhaust coefficient stays at the value passed in.
                h1 = OneSideCoefficient(modello, passo, length, pressure, f1, t, rh1, st.HydraulicDiameter);
            } else {
                h1 = ChannelHeatTransferPair(serie, modello, passo, pressure, length, f1, t1, rh1, f2, t2,
                                             rh2, h2);
            }
            for (int r = 0; r < 6; ++r) {
                st.Stage5TempRinnovo[r][0] = t;
                st.Stage5UmidRinnovo[r][0] = rh1;
            }
            // Only the last pack decides the trial; the packs before it are
            // marched to the end so that the exhaust air leaving them is a
            // state of this trial.
            const bool last = e == packs - 1;
            frost = MarchFrostStage(pressure, k, h1, h2, lane1, lane2, last);
            // Hands the exhaust leaving this pack to the next one, lane by lane. The copy after
            // the last pack does no harm because the next trial refills row 0.
            if (packs > 1) {
                for (int c = 0; c < 6; ++c) {
                    st.Stage5UmidEspulsa[0][c] = st.Stage5UmidEspulsa[5][c];
                    st.Stage5TempEspulsa[0][c] = st.Stage5TempEspulsa[5][c];
                }
            }
        }
        return frost;
    };

    double t = t1;
    // The first pass moves by a tenth of the way to 0 and each later pass by a tenth of the step
    // before: from -10 the steps are 1, 0.1, 0.01 and 0.001.
    double step = -t1;
    for (int pass = 0; pass < 4; ++pass) {
        step *= 0.1;
        for (int trial = 0; trial < 10; ++trial) {
            t += step;
            // The first trial without frost ends the pass.
            if (!frostAt(t)) {
                break;
            }
        }
        // Steps back to the trial before, so that the next pass searches the last interval more
        // finely. If frost ends at -6.345, a start at -10 leaves the passes at -7, -6.4, -6.35 and
        // -6.346.
        t -= step;
    }
    // Cancels the final step back, so the answer is the last temperature tried, -6.345 in that
    // example, and not the last one with frost.
    return t + step;
}

PackRating CalcStagedPackPerformance(short mode, const Duty& duty, const PackGeometry& pack, short n,
                                     double& frostStart) {
    const double pressure = duty.pressure;
    const double q1 = duty.rinnovo.portata;
    const double t1 = duty.rinnovo.temp;
    const double rh1 = duty.rinnovo.umid;
    const double q2 = duty.espulsa.portata;
    const double t2 = duty.espulsa.temp;
    const double rh2 = duty.espulsa.umid;
    const short serie = pack.series;
    const short modello = pack.model;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    // The record starts with the outlets equal to the inlets, so each early return below already
    // gives the result of an unrated pack.
    PackRating out = StagedOutputsAtInlets(duty);
    frostStart = 0.0;
    if (n < 1 || n > kMaxStagedPacks || (serie != 3 && serie != 10 && serie != 11) || !Positive(q1) ||
        !Positive(q2) || !Finite(t1) || !Finite(t2) || !Finite(rh1) || !Finite(rh2) || !Finite(pressure) ||
        !Finite(pack.plateSide) || !Finite(length)) {
        return out;
    }
    EngineState& st = State();
    // A direction of 1 makes the exhaust the side that loses water in the condensate balance below
    // and is also required for the frost search.
    const short s = ExchangeDirection(t2, t1);
    for (auto& row : st.Stage5Means) {
        std::fill(std::begin(row), std::end(row), 0.0);
    }
    const double x1 = HumidityRatio(pressure, t1, rh1 / 100.0);
    const double x2 = HumidityRatio(pressure, t2, rh2 / 100.0);
    const bool freshInSeries = mode == 3;
    // The series stream passes each pack undivided and the other is shared. In mode 3 with 4
    // packs, 1000 m3/h fresh and 1200 m3/h exhaust give stage flows of 1000 and 300.
    const double f1 = freshInSeries ? q1 : q1 / n;
    const double f2 = freshInSeries ? q2 / n : q2;
    InitCell5Grids(pressure, t1, rh1, t2, rh2);

    double h2 = 0.0;
    // Both coefficients are taken once at the installation's inlet states and used for every pack.
    // For series 3 the hydraulic diameter is read here before SetUpStage5Pack could fill it, so
    // the geometry has to be set by the caller.
    const double h1 =
        (serie == 10 || serie == 11)
            ? ChannelHeatTransferPair(serie, modello, passo, pressure, length, f1, t1, rh1, f2, t2, rh2, h2)
            : CalcSideCoefficients(modello, passo, pressure, length, f1, t1, rh1, f2, t2, rh2,
                                   st.HydraulicDiameter, h2);
    Stage5Pack stage5;
    // The pack record is needed only for this test, as MarchStage5 builds its own. Testing here
    // keeps a pack that cannot be marched from being averaged out of unmarched grids.
    if (!Positive(h1) || !Positive(h2) || !SetUpStage5Pack(pack, 1.0, stage5)) {
        return out;
    }

    for (int c = 0; c < 6; ++c) {
        st.Stage5TempEspulsa[0][c] = t2;
        st.Stage5DryTempEspulsa[0][c] = t2;
        st.Stage5UmidEspulsa[0][c] = rh2;
        st.Stage5XEspulsa[0][c] = x2;
        st.Stage5TempRinnovo[c][0] = t1;
        st.Stage5DryTempRinnovo[c][0] = t1;
        st.Stage5UmidRinnovo[c][0] = rh1;
        st.Stage5XRinnovo[c][0] = x1;
    }

    double water = 0.0;
    double share = 0.0;
    MarchStage5(pressure, pack, f1, f2, 1.0, h1, h2, water, share);
    double frostSum = share;
    // Must come before PackStageDrops, which reads the outlet means of the same pack.
    AddStage5Means(0);
    // The stage flows at the installation's inlet states.
    const Duty stage{pressure, {f1, t1, rh1}, {f2, t2, rh2}};
    double s1 = 0.0;
    double s2 = 0.0;
    PackStageDrops(0, stage, pack, s1, s2);

    for (short k = 1; k < n; ++k) {
        // Only the series stream is handed on. A march writes from index 1 upwards, so the inlet
        // edge of the parallel stream still holds the installation's inlet state for the next
        // pack. Lanes continue into the same lane without mixing.
        if (freshInSeries) {
            for (int r = 0; r < 5; ++r) {
                st.Stage5TempRinnovo[r][0] = st.Stage5TempRinnovo[r][5];
                st.Stage5UmidRinnovo[r][0] = st.Stage5UmidRinnovo[r][5];
                st.Stage5DryTempRinnovo[r][0] = st.Stage5DryTempRinnovo[r][5];
            }
        } else {
            for (int c = 0; c < 5; ++c) {
                st.Stage5DryTempEspulsa[0][c] = st.Stage5DryTempEspulsa[5][c];
                st.Stage5UmidEspulsa[0][c] = st.Stage5UmidEspulsa[5][c];
                st.Stage5TempEspulsa[0][c] = st.Stage5TempEspulsa[5][c];
            }
        }
        MarchStage5(pressure, pack, f1, f2, 1.0, h1, h2, water, share);
        frostSum += share;
        AddStage5Means(k);
        double d1 = 0.0;
        double d2 = 0.0;
        PackStageDrops(k, stage, pack, d1, d2);
        s1 += d1;
        s2 += d2;
    }

    const short last = static_cast<short>(n - 1);
    const double(&m)[6][10] = st.Stage5Means;
    double dryFresh = 0.0;
    double dryExhaust = 0.0;
    // The series stream leaves the installation from the last pack, while the parallel stream is
    // the mixture of all pack outlets.
    if (freshInSeries) {
        out.t1Out = m[0][last];
        out.rh1Out = m[1][last];
        dryFresh = m[4][last];
        out.t2Out = MeanOverPacks(2, n);
        out.rh2Out = MeanOverPacks(3, n);
        dryExhaust = MeanOverPacks(5, n);
        // Drops add up along the series stream and are averaged for the parallel one: 40, 42 and
        // 44 Pa give 126 Pa in series but 42 Pa in parallel.
        out.drop1 = s1;
        out.drop2 = s2 / n;
    } else {
        out.t1Out = MeanOverPacks(0, n);
        out.rh1Out = MeanOverPacks(1, n);
        dryFresh = MeanOverPacks(4, n);
        out.t2Out = m[2][last];
        out.rh2Out = m[3][last];
        dryExhaust = m[5][last];
        out.drop1 = s1 / n;
        out.drop2 = s2;
    }
    out.frostShare = frostSum / n;

    double p1 = 0.0;
    double p2 = 0.0;
    // Takes the flows of the whole installation, not the stage flows, because the outlets are
    // already those of the installation.
    const double e = EfficiencyFromTemperatures(s, t1, out.t1Out, q1, t2, out.t2Out, q2, out.ratio, p1, p2);
    out.power1 = KcalToKw(p1);
    out.power2 = KcalToKw(p2);
    out.dryEfficiency =
        std::min(DryEfficiency(q1, t1, dryFresh, q2, t2, dryExhaust, out.dryRatio), kEfficiencyCap);
    out.efficiency = std::min(e, kEfficiencyCap);

    const double dx = s == 1 ? HumidityRatio(pressure, t2, rh2 / 100.0) -
                                   HumidityRatio(pressure, out.t2Out, out.rh2Out / 100.0)
                             : HumidityRatio(pressure, t1, rh1 / 100.0) -
                                   HumidityRatio(pressure, out.t1Out, out.rh1Out / 100.0);
    // The factor turns m3/h into kg/h of air: a loss of 0.002 kg/kg at 1000 m3/h gives 2.4 kg/h. A
    // humidity ratio that comes out higher at the outlet counts as no condensate.
    out.condensate = std::max(0.0, dx * (s == 1 ? q2 : q1) * 1.2);

    // The search marches over the same grids, so it runs only after all outputs have been taken.
    // It gets the stage flows, since it divides them into lanes without sharing them between packs
    // again.
    if (out.frostShare > 0.0 && s == 1) {
        frostStart = StagedFrostStartSearch(mode, stage, pack, 1.0, h2, n);
    }
    return out;
}

PackRating RatePacksInMode(short modoCalcolo, const Duty& duty, const PackGeometry& pack, short packs,
                           short ratingMode, double areaFactor, short frostSeries, double frostMultiplier,
                           double& frostStart) {
    // This marker survives only in the modes without staging; the staged rating replaces it with 0
    // at its start. A caller therefore meets two different figures for a search that was not made.
    frostStart = kFrostStartNotSearched;
    if (modoCalcolo == 3 || modoCalcolo == 4) {
        return CalcStagedPackPerformance(modoCalcolo, duty, pack, packs, frostStart);
    }
    PackRating r = CalcPackPerformance(duty, pack, packs, 1, ratingMode, areaFactor, true);
    // Only the powers are scaled to the installation. Outlet states, pressure drops and efficiency
    // stay as the rating returned them.
    r.power1 = r.power1 * packs;
    r.power2 = r.power2 * packs;
    if (r.frostShare > 0.0) {
        // The series is changed on a copy, so the search can use another series while the caller's
        // pack stays as it is.
        PackGeometry frost = pack;
        frost.series = frostSeries;
        frostStart = FrostStartSearch(duty, frost, 1, packs, frostMultiplier);
    }
    return r;
}

} // namespace ostrel
