/*
 * Rates a plate pack on a grid of cells and reduces grids and stages to single figures. The grid
 * rating sets the grid size, fills the inlets, sweeps the cells, and turns the two mean outlet
 * temperatures into an efficiency. The grid, its dimensions and the stage table live in the shared
 * engine state, so the means and the frost share describe whatever run wrote there last. The
 * pack-level rating and the wall-based frost share take their inputs as arguments and do not read
 * the grid here.
 */
#include "platecalc/engine/GridEvaluation.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostStart.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Taken from the array itself, so the bounds checks of StageMean follow any change of its
// dimensions.
constexpr int kStageRows = sizeof(EngineState::StageOut) / sizeof(EngineState::StageOut[0]);
constexpr int kStageColumns = sizeof(EngineState::StageOut[0]) / sizeof(double);

} // namespace

// Returns the efficiency in percent and sets ratio, the fresh-air temperature change as a
// percentage of the inlet difference. Refused inputs leave both at 0. The call overwrites the
// shared grids.
double GridPackEvaluation(short series, short model, short pitch, double packLength, double plateSize,
                          double q1, double t1, double rh1, double q2, double t2, double rh2, short direction,
                          double pressure, double& ratio) {
    ratio = 0.0;
    if (!Positive(q1) || !Positive(q2) || !std::isfinite(t1) || !std::isfinite(t2) || !std::isfinite(rh1) ||
        !std::isfinite(rh2)) {
        return 0.0;
    }
    // Must come before the cell sizes, which divide by the GridRows and GridColumns in the state.
    SetGridSize(1);
    EngineState& st = State();
    const double cellWidth = plateSize / 1000.0 / st.GridRows;
    const double cellHeight = plateSize / 1000.0 / st.GridColumns;
    // 0 for a series without a wet factor (11 included): its cells stay dry.
    const double seriesFactor = WetFactor(series, model, pitch);
    const double qmax = MaxExchangePower(Duty{pressure, {q1, t1, rh1}, {q2, t2, rh2}}, direction);
    const double plates = PackPlateCount(packLength, series, model, pitch);
    const double area0 = CellArea(cellWidth, cellHeight, plates, 0, series, st.SafetyMultiplier);
    const double area1 = CellArea(cellWidth, cellHeight, plates, 1, series, st.SafetyMultiplier);
    const double alpha1 = CorrugatedTransferCoefficient(pitch, q1, plateSize, packLength);
    const double alpha2 = CorrugatedTransferCoefficient(pitch, q2, plateSize, packLength);
    // A pitch without plates or without a transfer law has nothing to rate.
    if (!(plates > 0.0) || !(alpha1 > 0.0) || !(alpha2 > 0.0)) {
        // The negated tests also catch a coefficient that is not a number; ratio is still 0 from
        // the start.
        return 0.0;
    }
    InitCellGrids(t1, rh1, t2, rh2);
    // Each row carries an equal part of the fresh flow and each column of the exhaust: 1000 m3/h
    // over 10 rows gives 28.8 per row.
    SweepCellGrid(direction, pressure, area0, area1, alpha1, alpha2, q1 / st.GridRows * 0.288,
                  q2 / st.GridColumns * 0.288, 1.0, seriesFactor, qmax);
    const double t1Out = GridOutletMean(1);
    const double t2Out = GridOutletMean(2);
    double power1 = 0.0;
    double power2 = 0.0;
    return EfficiencyFromTemperatures(direction, t1, t1Out, q1, t2, t2Out, q2, ratio, power1, power2);
}

// The ratio looks at the fresh air alone, while the efficiency refers its power to the smaller
// capacity flow. With direction 1, fresh air 2000 m3/h from 0 to 8 and exhaust 1000 m3/h entering
// at 20, the ratio is 40 and the efficiency 4608 / (288 x 20) = 80 percent.
double EfficiencyFromTemperatures(short direction, double t1In, double t1Out, double q1, double t2In,
                                  double t2Out, double q2, double& ratio, double& power1, double& power2) {
    ratio = 0.0;
    power1 = 0.0;
    power2 = 0.0;
    const double d = (t2In - t1In) * direction;
    // Equal inlets would divide by zero below.
    if (d == 0.0) {
        return 0.0;
    }
    ratio = (t1Out - t1In) / d * direction * 100.0;
    const double c1 = 0.288 * q1;
    const double c2 = 0.288 * q2;
    const double cmin = std::min(c1, c2);
    if (!(cmin > 0.0)) {
        ratio = 0.0;
        return 0.0;
    }
    const double p1 = (t1Out - t1In) * c1;
    const double efficiency = p1 / (cmin * d) * 100.0;
    if (direction == 1) {
        power1 = p1;
        power2 = (t2In - t2Out) * c2;
        return efficiency;
    }
    // power1 belongs to the heated stream, here the exhaust. The fresh air cools, so p1 is
    // negative and the sign is turned on return.
    power1 = (t2Out - t2In) * c2;
    power2 = (t1In - t1Out) * c1;
    return -efficiency;
}

// Odd kinds average the last column over the rows, where the fresh air leaves; even kinds average
// the last row over the columns, where the exhaust leaves. An unknown kind or an empty grid gives
// 0.
double GridOutletMean(short kind) {
    const EngineState& st = State();
    const int n = std::clamp<int>(st.GridRows, 0, 11);
    const int m = std::clamp<int>(st.GridColumns, 0, 11);
    double sum = 0.0;
    switch (kind) {
    case 1:
    case 3:
    case 5:
        if (n == 0) {
            return 0.0;
        }
        for (int i = 0; i < n; ++i) {
            sum += kind == 1 ? st.CellTempRinnovo[i][m]
                             : (kind == 3 ? st.CellUmidRinnovo[i][m] : st.CellDryTempRinnovo[i][m]);
        }
        return sum / n;
    case 2:
    case 4:
    case 6:
        if (m == 0) {
            return 0.0;
        }
        for (int j = 0; j < m; ++j) {
            sum += kind == 2 ? st.CellTempEspulsa[n][j]
                             : (kind == 4 ? st.CellUmidEspulsa[n][j] : st.CellDryTempEspulsa[n][j]);
        }
        return sum / m;
    default:
        return 0.0;
    }
}

double GridFrostShare() {
    const EngineState& st = State();
    const int n = std::clamp<int>(st.GridRows, 0, 11);
    const int m = std::clamp<int>(st.GridColumns, 0, 11);
    if (n == 0 || m == 0) {
        return 0.0;
    }
    int count = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < m; ++j) {
            // Row i + 1 holds the exhaust temperature after cell i, and the clamp to 11 keeps that
            // index inside the grid. Exactly -1.8 does not count.
            if (st.CellWetFlag[i][j] == 1 && st.CellTempEspulsa[i + 1][j] < -1.8) {
                ++count;
            }
        }
    }
    return static_cast<double>(count) / (n * m) * 100.0;
}

// Column 0 is never read, so stages must stay below the column count. Shares of 0, 0 and 6 give 2,
// so one frosted stage is enough to lift the mean above 0.
double StageMean(short row, short stages) {
    if (row < 0 || row >= kStageRows || stages < 1 || stages >= kStageColumns) {
        return 0.0;
    }
    double sum = 0.0;
    for (int k = 1; k <= stages; ++k) {
        sum += State().StageOut[row][k];
    }
    return sum / stages;
}

PackRating PackPerformanceAtLength(const Duty& duty, const PackGeometry& pack, short releaseCode) {
    const double t1 = duty.rinnovo.temp;
    const double t2 = duty.espulsa.temp;
    // Equal temperatures give -1, which treats the fresh air as the warmer stream, as
    // WarmStreamHumid does.
    const short direction = t2 > t1 ? 1 : -1;
    return PackExchange(duty, pack, direction, releaseCode,
                        WarmStreamHumid(t1, duty.rinnovo.umid, t2, duty.espulsa.umid));
}

double FrostShareByWall(short series, short model, short pitch, double q1, double t1, double x1, double q2,
                        double t2, double x2, double packLength) {
    const double w = ModelGeometry(series, model, 0, 0);
    double coef1 = 0.0;
    double coef2 = 0.0;
    if (series == 1 || series == 5) {
        coef1 = HeatTransferCoefficient(series, model, pitch, q1, w, packLength);
        coef2 = HeatTransferCoefficient(series, model, pitch, q2, w, packLength);
    } else if (series == 2) {
        coef1 = CorrugatedTransferCoefficient(model, q1, w, packLength);
        coef2 = CorrugatedTransferCoefficient(model, q2, w, packLength);
    } else {
        // A 0 here means the series is not handled, so callers cannot read it as proof of no
        // frost.
        return 0.0;
    }
    return FrostShareFromWall(t1, x1, coef1, t2, x2, coef2);
}

} // namespace ostrel
