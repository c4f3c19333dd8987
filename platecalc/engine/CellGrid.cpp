/*
 * Marches two crossing air streams through a grid of cells and sums the heat they exchange.
 * SetGridSize and then InitCellGrids must run first; SweepCellGrid then visits the cells, asks
 * CellCondenses about each and calls the wet or the sensible step. Each step reads its inlet
 * states from the shared engine state and writes its outlets into the next column for the fresh
 * air and the next row for the exhaust air, where later cells pick them up. MaxExchangePower gives
 * an upper limit from the inlet states alone. CellStepDry works on separate dry temperature grids,
 * so it leaves the main ones alone.
 */
#include "platecalc/engine/CellGrid.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

bool InsideGrid(short i, short j) {
    const EngineState& s = State();
    // Sizes stop at 11 because a step writes to i + 1 and j + 1: the last cell, index 10, fills
    // index 11, the end of a 12 x 12 grid.
    return i >= 0 && j >= 0 && i < s.GridRows && j < s.GridColumns && s.GridRows < 12 && s.GridColumns < 12;
}

double WallTemperature(double t1, double alpha1, double t2, double alpha2) {
    // The wall lies nearer the side with the larger coefficient: 0 and 20 deg C with coefficients
    // 10 and 30 give 15.
    return (t1 * alpha1 + t2 * alpha2) / (alpha1 + alpha2);
}

// Cross-flow power of a cell before the sign: eps Cmin (t2 - t1) s.
double CellPowerDry(double t1, double t2, short s, double area, double alpha1, double alpha2, double c1,
                    double c2) {
    const double cmin = std::min(c1, c2);
    const double cmax = std::max(c1, c2);
    const double ntu = area / (1.0 / alpha1 + 1.0 / alpha2) / cmin;
    // With s matching the direction of the temperature difference the power is positive, so
    // callers add s * power to the fresh side and subtract it from the exhaust side.
    return CrossFlowEffectiveness(cmin / cmax, ntu) * cmin * (t2 - t1) * s;
}

} // namespace

// Sets only the size. The cells keep their old contents until InitCellGrids fills them for the new
// size.
void SetGridSize(short precision) {
    EngineState& s = State();
    const short size = precision == 1 ? 5 : (precision == 2 ? 10 : 2);
    s.GridRows = size;
    s.GridColumns = size;
}

void InitCellGrids(double t1, double phi1, double t2, double phi2) {
    EngineState& s = State();
    const int n = std::clamp<int>(s.GridRows, 0, 11);
    const int m = std::clamp<int>(s.GridColumns, 0, 11);
    // The bounds are inclusive so that the outlet row and column are filled too. Only column 0 of
    // the fresh grids and row 0 of the exhaust grids act as true inlets; the steps overwrite the
    // rest.
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= m; ++j) {
            s.CellTempRinnovo[i][j] = t1;
            s.CellDryTempRinnovo[i][j] = t1;
            s.CellTempEspulsa[i][j] = t2;
            s.CellDryTempEspulsa[i][j] = t2;
            s.CellUmidRinnovo[i][j] = phi1;
            s.CellUmidEspulsa[i][j] = phi2;
            s.CellWallTemp[i][j] = 0.0;
            s.CellPower[i][j] = 0.0;
            s.CellSensiblePower[i][j] = 0.0;
            s.CellWetFlag[i][j] = 0;
        }
    }
}

short CellCondenses(double p, double t1, double f1, double t2, double f2, double alpha1, double alpha2) {
    const bool exhaustWarm = t1 < t2;
    const double t = exhaustWarm ? t2 : t1;
    const double f = exhaustWarm ? f2 : f1;
    // Perfectly dry warm air has no dew point to reach. The negated test also sends a NaN humidity
    // this way.
    if (!(f > 0.0)) {
        return 0;
    }
    const double wall = WallTemperature(t1, alpha1, t2, alpha2);
    return BelowDewPoint(p, t, HumidityRatio(p, t, f), wall) ? 1 : 0;
}

double CellStepDry(short i, short j, short s, double area, double alpha1, double alpha2, double c1,
                   double c2) {
    if (!InsideGrid(i, j)) {
        return 0.0;
    }
    EngineState& g = State();
    const double t1 = g.CellDryTempRinnovo[i][j];
    const double t2 = g.CellDryTempEspulsa[i][j];
    const double p = CellPowerDry(t1, t2, s, area, alpha1, alpha2, c1, c2);
    // With t1 = 0, t2 = 20, c1 = c2 = 100 and an effectiveness of 0.5, p is 1000 and both streams
    // leave at 10.
    g.CellDryTempRinnovo[i][j + 1] = t1 + s * p / c1;
    g.CellDryTempEspulsa[i + 1][j] = t2 - s * p / c2;
    return p;
}

double CellStepSensible(short i, short j, short s, double p, double area, double alpha1, double alpha2,
                        double c1, double c2) {
    if (!InsideGrid(i, j)) {
        return 0.0;
    }
    EngineState& g = State();
    const double t1 = g.CellTempRinnovo[i][j];
    const double phi1 = g.CellUmidRinnovo[i][j];
    const double t2 = g.CellTempEspulsa[i][j];
    const double phi2 = g.CellUmidEspulsa[i][j];
    const double h1 = Enthalpy(p, t1, phi1 / 100.0);
    const double h2 = Enthalpy(p, t2, phi2 / 100.0);
    const double power = CellPowerDry(t1, t2, s, area, alpha1, alpha2, c1, c2);
    // A stream cooled below its dew point leaves saturated, not above 100 %.
    const double lower = std::min(t1, t2);
    const double upper = std::max(t1, t2);
    double t1Out = t1 + s * power / c1;
    // Humidity follows from the outlet enthalpy, where c / 0.24 is the flow rate that goes with
    // enthalpy. A stream entering at 0 % stays at 0 and skips the calculation.
    const double phi1Out =
        phi1 > 0.0 ? SaturationBoundedHumidity(p, t1Out, h1 + s * power / (c1 / 0.24), lower, upper) : 0.0;
    double t2Out = t2 - s * power / c2;
    const double phi2Out =
        phi2 > 0.0 ? SaturationBoundedHumidity(p, t2Out, h2 - s * power / (c2 / 0.24), lower, upper) : 0.0;
    g.CellTempRinnovo[i][j + 1] = t1Out;
    g.CellUmidRinnovo[i][j + 1] = phi1Out;
    g.CellTempEspulsa[i + 1][j] = t2Out;
    g.CellUmidEspulsa[i + 1][j] = phi2Out;
    g.CellWallTemp[i][j] = WallTemperature(t1, alpha1, t2, alpha2);
    return power;
}

// Finds the total power first, then the surface temperature that would draw it from the warm air,
// and from that the split into sensible and latent heat. Both grids are written only at the end,
// so a return of 0 on the way leaves the cell untouched for a dry rating.
double CellStepWet(short i, short j, short s, double p, double area, double alpha1, double alpha2, double c1,
                   double c2, double kc, double kw, double& sensiblePower) {
    sensiblePower = 0.0;
    if (!InsideGrid(i, j)) {
        return 0.0;
    }
    EngineState& g = State();
    const double t1 = g.CellTempRinnovo[i][j];
    const double phi1 = g.CellUmidRinnovo[i][j];
    const double t2 = g.CellTempEspulsa[i][j];
    const double phi2 = g.CellUmidEspulsa[i][j];
    const double h1 = Enthalpy(p, t1, phi1 / 100.0);
    const double h2 = Enthalpy(p, t2, phi2 / 100.0);
    const bool exhaustWet = s == 1;
    const double xi = SensibleShareOfSaturation(p, WallTemperature(t1, alpha1, t2, alpha2));
    // The driving difference for condensation runs from the warm air to saturated air at the
    // temperature of the cold stream.
    const double hs = Enthalpy(p, exhaustWet ? t1 : t2, 1.0);
    const double alphaC = exhaustWet ? alpha1 : alpha2;
    const double alphaW = kw * (exhaustWet ? alpha2 : alpha1);
    // A warm side without a wet factor condenses nothing: the caller rates
    // the cell dry.
    if (!(alphaW > 0.0)) {
        return 0.0;
    }
    const double cmin = std::min(c1, c2);
    const double cmax = std::max(c1, c2);
    const double ntuW = area / (1.0 / (xi * kc * alphaC) + 1.0 / alphaW) / cmin;
    const double epsW = CrossFlowEffectiveness(cmin / cmax, ntuW);
    const double hw = exhaustWet ? h2 : h1;
    const double ps = (t2 - t1) * s * cmin;
    const double pw = epsW * (cmin / 0.24) * (hw - hs);
    // The total may not exceed what cmin can carry over the full temperature difference: with 0
    // and 20 deg C and cmin 100 the limit is 2000, even if pw comes to 2300.
    const double power = std::min(ps, pw);

    double t1Out = 0.0;
    double phi1Out = 0.0;
    double t2Out = 0.0;
    double phi2Out = 0.0;
    double ts = 0.0;
    if (exhaustWet) {
        t1Out = t1 + power / c1;
        phi1Out = phi1 > 0.0 ? RelHumidityFromEnthalpy(p, t1Out, h1 + power / (c1 / 0.24)) : 0.0;
        const double f = 1.0 - std::exp(-alphaW * area / c2);
        // No warm-side transfer (no area): nothing condenses.
        if (!(f > 0.0)) {
            return 0.0;
        }
        // f is the share of the way to the surface state that the air covers. At f = 0.5 the
        // surface enthalpy lies twice as far below h2 as the air's own enthalpy drop.
        ts = SatTempBelowEnthalpy(p, t2, t1, h2 - power / (f * (c2 / 0.24)));
        // A surface at or above the dew point cannot condense. sensiblePower is still 0 here,
        // which with the returned 0 tells SweepCellGrid to rate the cell dry.
        if (!(ts < DewPoint(p, t2, HumidityRatio(p, t2, phi2 / 100.0)))) {
            return 0.0;
        }
        // With t2 = 20, ts = 10, f = 0.5 and c2 = 100 the air leaves at 15 and the sensible part
        // is 500; if power is 800, the other 300 is latent.
        const double drop = (t2 - ts) * f;
        const double hOut = h2 - power / (c2 / 0.24);
        sensiblePower = drop * c2;
        t2Out = t2 - drop;
        phi2Out = RelHumidityFromEnthalpy(p, t2Out, hOut);
        // Air cannot leave above saturation, so the outlet moves to the saturated state of the
        // same enthalpy. The total stays, but the sensible part must be taken again from the new
        // temperature.
        if (phi2Out > 100.0) {
            t2Out = SatTempAboveEnthalpy(p, t1, t2, hOut);
            sensiblePower = (t2 - t2Out) * c2;
            phi2Out = 100.0;
        }
    } else {
        t2Out = t2 + power / c2;
        phi2Out = phi2 > 0.0 ? RelHumidityFromEnthalpy(p, t2Out, h2 + power / (c2 / 0.24)) : 0.0;
        // The fresh air condenses over the area of its whole lane.
        const double f = 1.0 - std::exp(-alpha1 * area * g.GridColumns / c1);
        ts = SatTempBelowEnthalpy(p, t1, t2, h1 - power / (f * (c1 / 0.24)));
        if (!(ts < DewPoint(p, t1, HumidityRatio(p, t1, phi1 / 100.0)))) {
            return 0.0;
        }
        const double drop = (t1 - ts) * f;
        const double hOut = h1 - power / (c1 / 0.24);
        sensiblePower = drop * c1;
        t1Out = t1 - drop;
        phi1Out = RelHumidityFromEnthalpy(p, t1Out, hOut);
        if (phi1Out > 100.0) {
            t1Out = SatTempAboveEnthalpy(p, t2, t1, hOut);
            sensiblePower = (t1 - t1Out) * c1;
            phi1Out = 100.0;
        }
    }
    g.CellTempRinnovo[i][j + 1] = t1Out;
    g.CellUmidRinnovo[i][j + 1] = phi1Out;
    g.CellTempEspulsa[i + 1][j] = t2Out;
    g.CellUmidEspulsa[i + 1][j] = phi2Out;
    // Holds the condensing surface temperature here, whereas the sensible step stores the mean
    // weighted by the coefficients.
    g.CellWallTemp[i][j] = ts;
    return power;
}

double SweepCellGrid(short s, double p, double areaDry, double areaWet, double alpha1, double alpha2,
                     double c1, double c2, double kc, double kw, double referencePower) {
    EngineState& g = State();
    double total = 0.0;
    // Row by row, left to right: cell (i, j) needs the fresh air from (i, j - 1) and the exhaust
    // air from (i - 1, j), and both are ready in this order.
    for (short i = 0; i < g.GridRows && i < 11; ++i) {
        for (short j = 0; j < g.GridColumns && j < 11; ++j) {
            const short wet =
                CellCondenses(p, g.CellTempRinnovo[i][j], g.CellUmidRinnovo[i][j] / 100.0,
                              g.CellTempEspulsa[i][j], g.CellUmidEspulsa[i][j] / 100.0, alpha1, alpha2);
            double power = 0.0;
            if (wet == 1) {
                double sensible = 0.0;
                power = CellStepWet(i, j, s, p, areaWet, alpha1, alpha2, c1, c2, kc, kw, sensible);
                // Both zeros together mean that the wet step declined the cell and wrote nothing.
                // The sensible step must then run, or the next cells would read stale inlets.
                if (power == 0.0 && sensible == 0.0) {
                    power = CellStepSensible(i, j, s, p, areaDry, alpha1, alpha2, c1, c2);
                }
            } else {
                power = CellStepSensible(i, j, s, p, areaDry, alpha1, alpha2, c1, c2);
            }
            total += power;
        }
    }
    if (!(referencePower > 0.0)) {
        return 0.0;
    }
    // A total of 950 against 1000 gives 95; a total of 1200 is held at 99.
    return 100.0 * std::min(0.99, total / referencePower);
}

double MaxExchangePower(const Duty& duty, short s) {
    const double c1 = 0.288 * duty.rinnovo.portata;
    const double c2 = 0.288 * duty.espulsa.portata;
    const double cmin = std::min(c1, c2);
    const double span = std::fabs(duty.espulsa.temp - duty.rinnovo.temp);
    const double pmax = span * cmin;
    const double g = cmin / 0.24;
    const double x1 = HumidityRatio(duty.pressure, duty.rinnovo.temp, duty.rinnovo.umid / 100.0);
    const double x2 = HumidityRatio(duty.pressure, duty.espulsa.temp, duty.espulsa.umid / 100.0);
    const double dh = std::fabs(Enthalpy(duty.pressure, duty.espulsa.temp, duty.espulsa.umid / 100.0) -
                                Enthalpy(duty.pressure, duty.rinnovo.temp, duty.rinnovo.umid / 100.0));
    if (s <= 0) {
        // The enthalpy limit counts only if the warm fresh air holds more water than the exhaust
        // air; otherwise nothing can condense and the sensible limit applies.
        if (duty.rinnovo.umid > 0.0 && x2 < x1) {
            // Takes the smaller of dh * g and span * c2, since the exhaust air cannot leave warmer
            // than the fresh air enters. With 30 and 20 deg C, c2 = 100 and dh * g = 1500 it would
            // reach 35, so the result is 1000.
            return duty.rinnovo.temp < dh * g / c2 + duty.espulsa.temp ? span * c2 : dh * g;
        }
        return pmax;
    }
    // The same rule with the sides exchanged: the exhaust air is the warm one and c1 limits the
    // heating of the fresh air.
    if (duty.espulsa.umid > 0.0 && x2 > x1) {
        return duty.espulsa.temp < dh * g / c1 + duty.rinnovo.temp ? span * c1 : dh * g;
    }
    return pmax;
}

} // namespace ostrel
