/*
 * Rates a single pack as 5 by 5 cells, with the cold stream running along the second grid index
 * and the warm stream along the first. CalcCellModel5 takes areas and coefficients from
 * SetUpCells, steps the cells wet or dry, averages the outlets, and for models from 7 up compares
 * the result with one dry step over the whole block. The cell grids, the split and double module
 * flags and CurrentTaglio are shared through EngineState. Grids and outlets hold humidity in
 * percent, while the cell functions take it as a fraction.
 */
#include "platecalc/engine/CoarseCells.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SizeCode.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Compared with the warm outlet of a cell, strictly below.
constexpr double kFrostTemp = -1.8;

// Weighted mean of the two flow patterns; a share of 0 is pure cross flow. With a share of 0.2,
// effectivenesses of 0.8 and 0.7 mix to 0.72.
double MixedEffectiveness(double share, double cr, double ntu) {
    return share * CounterFlowEffectiveness(cr, ntu) + (1.0 - share) * CrossFlowEffectiveness(cr, ntu);
}

// Areas, coefficients and counter-flow share of one cell of the pack.
struct CellSetup {
    // Both areas are those of one cell, a twenty-fifth of the block.
    double dryArea = 0.0;
    double wetArea = 0.0;
    double wetFactor = 0.0;
    double coldCoef = 0.0;
    double warmCoef = 0.0;
    // Stays 0 except for series 3 with a cut corner length above 0.
    double share = 0.0;
    double plates = 0.0;
};

// Returns false for a series without a cell model. Coefficients are computed from the whole flows
// of the pack, not from the lane flows used later.
bool SetUpCells(double pressure, const PackGeometry& pack, const AirState& cold, const AirState& warm,
                double areaFactor, CellSetup& c) {
    const short serie = pack.series;
    const short modello = pack.model;
    const double plateSide = pack.plateSide;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    const double coldFlow = cold.portata;
    const double coldTemp = cold.temp;
    const double coldUmid = cold.umid;
    const double warmFlow = warm.portata;
    const double warmTemp = warm.temp;
    const double warmUmid = warm.umid;
    EngineState& st = State();
    // Side of one cell in metres: a plate of 300 mm gives 0.06.
    const double r = plateSide / 5.0 / 1000.0;
    // Series 11 shares the channels of series 10 but has no wet factor: its
    // cells are rated dry.
    c.wetFactor = WetFactor(serie, modello, passo);
    if (serie == 2) {
        c.plates = PackPlateCount(length, serie, modello, passo);
        c.dryArea = CellArea(r, r, c.plates, 0, 2, areaFactor);
        c.wetArea = CellArea(r, r, c.plates, 1, 2, areaFactor);
        c.coldCoef = CorrugatedTransferCoefficient(passo, coldFlow, plateSide, length);
        c.warmCoef = CorrugatedTransferCoefficient(passo, warmFlow, plateSide, length);
        return true;
    }
    if (serie == 10 || serie == 11) {
        c.plates = PackPlateCount(length, serie, modello, passo);
        c.dryArea = CellArea(r, r, c.plates, 0, serie, areaFactor);
        c.wetArea = c.dryArea;
        // The cold coefficient is returned, the warm one is written through the last argument.
        c.coldCoef = ChannelHeatTransferPair(serie, modello, passo, pressure, length, coldFlow, coldTemp,
                                             coldUmid, warmFlow, warmTemp, warmUmid, c.warmCoef);
        return true;
    }
    if (serie != 3) {
        return false;
    }
    // A diameter other than 0 is taken as geometry already loaded, so the state must match this
    // pack before the call.
    if (st.HydraulicDiameter == 0.0) {
        SetPlateGeometry(modello, passo, 0);
    }
    st.PlateCount = PlateCountOf(modello, passo, length);
    c.plates = st.PlateCount;
    double ad = CellArea(r, r, c.plates, 0, 3, areaFactor);
    double aw = ad;
    // The corrections of the wet area multiply each other: model 9 with pitch code 8 ends at 1.16
    // * 0.65 = 0.754 of the dry area.
    if (modello >= 7) {
        aw *= 1.16;
    }
    if (modello == 9 && passo == 8) {
        aw *= 0.65;
    }
    // The double module correction applies while the pack is rated whole. Once it is split, the
    // split corrections below take its place.
    const bool doubleWhole = st.DoubleModuleFlag == 1 && st.SplitPackFlag == 0;
    if (doubleWhole) {
        aw *= 1.4;
    }
    if (modello == 11 && passo == 1) {
        aw *= 0.8;
    }
    if (st.SplitPackFlag == 1) {
        if (modello == 16 && passo == 5) {
            aw *= 0.7;
            ad *= 0.9;
        } else {
            ad *= 1.1;
        }
    }
    c.coldCoef = CalcSideCoefficients(modello, passo, pressure, length, coldFlow, coldTemp, coldUmid,
                                      warmFlow, warmTemp, warmUmid, st.HydraulicDiameter, c.warmCoef);
    const double cut = st.CurrentTaglio;
    // The area lost to the cut, spread over 25 cells. A cut of 50 mm takes 0.01 * 0.01 m2 per
    // plate from each cell, so 100 plates lose 0.01 m2. It is taken off after the correction
    // factors, which therefore do not scale it.
    const double cutArea = std::pow(cut / 5.0 / 1000.0, 2.0) * c.plates * (doubleWhole ? 2.0 : 1.0);
    ad -= cutArea;
    aw -= cutArea;
    // Divides by the wet area already reduced by the cut and not yet enlarged below, so the order
    // of these steps affects the result. Without a cut the share is 0.
    c.share = (plateSide - cut) * cut * 1.4142 / 1e6 * 1.05 * 1.16 * c.plates / 5.0 / 5.0 / aw * 0.8;
    if (cut > 0.0) {
        // Enlarges the wet area by the counter-flow part: a share of 0.2 multiplies it by 1 / 0.8
        // = 1.25.
        aw = aw / (1.0 - c.share);
        if (modello == 7 && passo == 5) {
            aw *= 0.9;
        }
    }
    c.dryArea = ad;
    c.wetArea = aw;
    return true;
}

// Condensation is expected when the plate is below the dew point of whichever stream is warmer.
// The plate temperature is the mean of both streams weighted by their coefficients: 0 and 20
// degrees with coefficients 30 and 10 give 5.
bool Condenses(double pressure, double coldTemp, double coldUmid, double coldCoef, double warmTemp,
               double warmUmid, double warmCoef) {
    // Completely dry warm air has no dew point to reach.
    if (!(warmUmid > 0.0)) {
        return false;
    }
    const bool warmIsWarmer = coldTemp < warmTemp;
    const double t = warmIsWarmer ? warmTemp : coldTemp;
    const double phi = (warmIsWarmer ? warmUmid : coldUmid) / 100.0;
    const double plate = (coldTemp * coldCoef + warmTemp * warmCoef) / (coldCoef + warmCoef);
    return BelowDewPoint(pressure, t, HumidityRatio(pressure, t, phi), plate);
}

} // namespace

// Sensible exchange by the effectiveness method. The result is positive when the cold stream gains
// heat and turns negative if its inlet is the warmer one, and both outlets follow the sign.
double CalcDryCell(double coldTemp, double coldUmid, double coldCoef, double coldFlow, double warmTemp,
                   double warmUmid, double warmCoef, double warmFlow, double pressure, double area,
                   double& coldOutTemp, double& coldOutUmid, double& warmOutTemp, double& warmOutUmid,
                   double counterFlowShare) {
    // 0.288 is 1.2 kg/m3 times 0.24 kcal/(kg K), which is why cc / 0.24 further down is the mass
    // flow. 1000 m3/h gives 288 kcal/(h K).
    const double cc = coldFlow * 0.288;
    const double cw = warmFlow * 0.288;
    const double cmin = std::min(cc, cw);
    const double cr = cmin / std::max(cc, cw);
    // The two film resistances lie in series, so coefficients of 30 and 30 combine to 15. The
    // smaller capacity rate is the reference for both the transfer units and the heat.
    double ntu = (1.0 / (1.0 / coldCoef + 1.0 / warmCoef)) * area / cmin;
    if (counterFlowShare > 0.0) {
        ntu *= 1.03;
    }
    const double q = MixedEffectiveness(counterFlowShare, cr, ntu) * cmin * (warmTemp - coldTemp);
    // A stream cooled below its dew point leaves saturated, not above 100 %.
    const double lower = std::min(coldTemp, warmTemp);
    const double upper = std::max(coldTemp, warmTemp);
    coldOutTemp = coldTemp + q / cc;
    // Outlet humidity follows from the enthalpy after the exchange. Absolutely dry air is passed
    // on as 0 without that calculation.
    coldOutUmid = coldUmid == 0.0
                      ? 0.0
                      : SaturationBoundedHumidity(pressure, coldOutTemp,
                                                  Enthalpy(pressure, coldTemp, coldUmid) + q / (cc / 0.24),
                                                  lower, upper);
    warmOutTemp = warmTemp - q / cw;
    warmOutUmid = warmUmid == 0.0
                      ? 0.0
                      : SaturationBoundedHumidity(pressure, warmOutTemp,
                                                  Enthalpy(pressure, warmTemp, warmUmid) - q / (cw / 0.24),
                                                  lower, upper);
    return q;
}

// Exchange driven by enthalpy instead of temperature. It returns the total heat and writes the
// sensible part of the warm stream; both at 0 tell the caller that the cell does not condense and
// needs the dry step.
double CalcWetCell(double coldTemp, double coldUmid, double coldCoef, double coldFlow, double warmTemp,
                   double warmUmid, double warmCoef, double warmFlow, double wetFactor, double pressure,
                   double wetArea, double& coldOutTemp, double& coldOutUmid, double& warmOutTemp,
                   double& warmOutUmid, double& warmSensible, double counterFlowShare) {
    const double cc = coldFlow * 0.288;
    const double cw = warmFlow * 0.288;
    const double cmin = std::min(cc, cw);
    const double cr = cmin / std::max(cc, cw);
    const double hWarm = Enthalpy(pressure, warmTemp, warmUmid);
    const double hCold = Enthalpy(pressure, coldTemp, coldUmid);
    // Saturated air at the cold inlet temperature is the lowest enthalpy the warm stream could
    // approach, so hWarm - hSat is the driving difference.
    const double hSat = Enthalpy(pressure, coldTemp, 1.0);
    const double plate = (coldTemp * coldCoef + warmTemp * warmCoef) / (coldCoef + warmCoef);
    const double b = SensibleShareOfSaturation(pressure, plate);
    const double ntu = (1.0 / (1.0 / (b * coldCoef) + 1.0 / (warmCoef * wetFactor))) * wetArea / cmin;
    const double e = MixedEffectiveness(counterFlowShare, cr, ntu);
    // The total heat may not exceed what the smaller stream could take up between the inlet
    // temperatures. With e = 0.5, an enthalpy difference of 10 and cmin = 288 the second term is
    // 6000; a 20 degree difference limits it to 5760.
    const double q = std::min((warmTemp - coldTemp) * cmin, e * (hWarm - hSat) * cmin / 0.24);

    // Part of the approach to the wet surface that the warm air does not complete. It shrinks as
    // coefficient and area grow against the capacity rate.
    const double j = std::exp(-(warmCoef * wetFactor * wetArea) / cw);
    const double m = cw / 0.24;
    // Surface temperature: the enthalpy drop q / m is scaled up by 1 / (1 - j) to the drop of a
    // completed approach, and the saturation temperature is sought there.
    const double ts = SatTempBelowEnthalpy(pressure, warmTemp, coldTemp, hWarm - q / ((1.0 - j) * m));
    // A surface that is not below the dew point cannot condense. Outlets are set to the inlets,
    // with humidity times 100 because it came in as a fraction.
    if (!BelowDewPoint(pressure, warmTemp, HumidityRatio(pressure, warmTemp, warmUmid), ts)) {
        warmSensible = 0.0;
        coldOutTemp = coldTemp;
        coldOutUmid = coldUmid * 100.0;
        warmOutTemp = warmTemp;
        warmOutUmid = warmUmid * 100.0;
        return 0.0;
    }
    coldOutTemp = coldTemp + q / cc;
    coldOutUmid =
        coldUmid == 0.0 ? 0.0 : RelHumidityFromEnthalpy(pressure, coldOutTemp, hCold + q / (cc / 0.24));
    // The warm air covers the completed part of the way to the surface: from 20 towards 10 degrees
    // with j = 0.3 it cools by 7.
    const double drop = (warmTemp - ts) * (1.0 - j);
    const double hOut = hWarm - q / m;
    warmSensible = drop * cw;
    warmOutTemp = warmTemp - drop;
    warmOutUmid = RelHumidityFromEnthalpy(pressure, warmOutTemp, hOut);
    // More than 100 % is not a possible state. The outlet moves to the saturation line at the same
    // enthalpy, and the sensible part is recomputed from the new temperature while the total heat
    // stays.
    if (warmOutUmid > 100.0) {
        warmOutTemp = SatTempAboveEnthalpy(pressure, coldTemp, warmTemp, hOut);
        warmSensible = (warmTemp - warmOutTemp) * cw;
        warmOutUmid = 100.0;
    }
    return q;
}

// Codes: 1 cold temperature, 2 warm temperature, 3 cold humidity, 4 warm humidity; another code
// gives 0. Cold outlets lie in column 5, warm outlets in row 5.
double MeanOutlet5(short which) {
    const EngineState& st = State();
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        switch (which) {
        case 1:
            sum += st.Cell5TempCold[k][5];
            break;
        case 2:
            sum += st.Cell5TempWarm[5][k];
            break;
        case 3:
            sum += st.Cell5UmidCold[k][5];
            break;
        case 4:
            sum += st.Cell5UmidWarm[5][k];
            break;
        default:
            return 0.0;
        }
    }
    return sum / 5.0;
}

// Adds the humidity ratio lost by the five warm lanes. It is a sum and not a mean, so the caller
// multiplies it by the flow of one lane.
double CondensedWaterSum5() {
    const EngineState& st = State();
    double sum = 0.0;
    for (int k = 0; k < 5; ++k) {
        sum += st.Cell5XWarm[0][k] - st.Cell5XWarm[5][k];
    }
    return sum;
}

ColdFirstCells CalcCellModel5(short mode, double pressure, const PackGeometry& pack, const AirState& cold,
                              const AirState& warm, double areaFactor) {
    const short modello = pack.model;
    const double plateSide = pack.plateSide;
    const double coldFlow = cold.portata;
    const double coldTemp = cold.temp;
    const double coldUmid = cold.umid;
    const double warmFlow = warm.portata;
    const double warmTemp = warm.temp;
    const double warmUmid = warm.umid;
    ColdFirstCells out;
    out.coldFlow = coldFlow;
    out.coldTemp = coldTemp;
    out.coldUmid = coldUmid;
    out.warmFlow = warmFlow;
    out.warmTemp = warmTemp;
    out.warmUmid = warmUmid;
    double& coldOutTemp = out.coldOutTemp;
    double& coldOutUmid = out.coldOutUmid;
    double& warmOutTemp = out.warmOutTemp;
    double& warmOutUmid = out.warmOutUmid;
    double& heatSum = out.heatSum;
    double& sensibleSum = out.sensibleSum;
    double& condensate = out.condensate;
    double& frostShare = out.frostShare;
    CellSetup c;
    // Tested before SetUpCells, which divides by flows and coefficients derived from these values.
    const bool rateable = coldFlow > 0.0 && warmFlow > 0.0 && std::isfinite(coldFlow) &&
                          std::isfinite(warmFlow) && std::isfinite(coldTemp) && std::isfinite(warmTemp) &&
                          std::isfinite(coldUmid) && std::isfinite(warmUmid);
    // A pack without plates (a size or pitch without plates per metre) has
    // no transfer area to rate.
    if (!rateable || !SetUpCells(pressure, pack, cold, warm, areaFactor, c) || !(c.plates > 0.0) ||
        !(c.dryArea > 0.0) || !(c.wetArea > 0.0)) {
        // A refused pack passes both streams through unchanged and leaves the remaining figures at
        // their initial values.
        coldOutTemp = coldTemp;
        coldOutUmid = coldUmid;
        warmOutTemp = warmTemp;
        warmOutUmid = warmUmid;
        return out;
    }

    InitCell5Grids(pressure, coldTemp, coldUmid, warmTemp, warmUmid);
    EngineState& st = State();
    const double laneCold = coldFlow / 5.0;
    const double laneWarm = warmFlow / 5.0;
    short flag = 0;
    int frosted = 0;
    bool stopped = false;
    // The outer index follows the cold stream and the inner one the warm stream. A cell reads what
    // its neighbours at i - 1 and j - 1 have written, so both must run upwards from the inlets.
    for (int i = 0; i < 5 && !stopped; ++i) {
        for (int j = 0; j < 5; ++j) {
            const double tc = st.Cell5TempCold[j][i];
            const double uc = st.Cell5UmidCold[j][i];
            const double tw = st.Cell5TempWarm[j][i];
            const double uw = st.Cell5UmidWarm[j][i];
            double tcOut = 0.0;
            double ucOut = 0.0;
            double twOut = 0.0;
            double uwOut = 0.0;
            double q = 0.0;
            double sensible = 0.0;
            bool wet = false;
            // Without a wet factor the wet step exchanges nothing (and would
            // divide 0 by 0 on the warm side): such a cell is rated dry.
            if (c.wetFactor > 0.0 && Condenses(pressure, tc, uc, c.coldCoef, tw, uw, c.warmCoef)) {
                q = CalcWetCell(tc, uc / 100.0, c.coldCoef, laneCold, tw, uw / 100.0, c.warmCoef, laneWarm,
                                c.wetFactor, pressure, c.wetArea, tcOut, ucOut, twOut, uwOut, sensible,
                                c.share);
                // Zero total and zero sensible heat mean that the wet step gave up, and the dry
                // step below replaces its outputs.
                wet = !(q == 0.0 && sensible == 0.0);
            }
            if (wet) {
                st.Cell5XWarm[j + 1][i] = HumidityRatio(pressure, twOut, uwOut / 100.0);
            } else {
                q = CalcDryCell(tc, uc / 100.0, c.coldCoef, laneCold, tw, uw / 100.0, c.warmCoef, laneWarm,
                                pressure, c.dryArea, tcOut, ucOut, twOut, uwOut, c.share);
                sensible = q;
                // A dry cell removes no water, so the warm humidity ratio is carried on and adds
                // nothing to the condensate.
                st.Cell5XWarm[j + 1][i] = st.Cell5XWarm[j][i];
            }
            st.Cell5XCold[j][i + 1] = st.Cell5XCold[j][i];
            st.Cell5TempCold[j][i + 1] = tcOut;
            st.Cell5UmidCold[j][i + 1] = ucOut;
            st.Cell5TempWarm[j + 1][i] = twOut;
            st.Cell5UmidWarm[j + 1][i] = uwOut;
            heatSum += q;
            sensibleSum += sensible;
            // Frost is judged by the warm outlet temperature alone, for wet and dry cells alike.
            if (twOut < kFrostTemp) {
                flag = 1;
                // Modes 1 and 2 need just the fact of frost. The break leaves the inner loop and
                // stopped ends the outer one, so later cells are not computed.
                if (mode == 1 || mode == 2) {
                    stopped = true;
                    break;
                }
                ++frosted;
            }
        }
    }

    if (mode == 1) {
        // With frost the cold stream is reported at its inlet temperature, because the grid was
        // abandoned and its mean would be incomplete.
        coldOutTemp = flag == 1 ? coldTemp : MeanOutlet5(1);
    } else if (mode != 2) {
        coldOutTemp = MeanOutlet5(1);
        coldOutUmid = MeanOutlet5(3);
        warmOutTemp = MeanOutlet5(2);
        warmOutUmid = MeanOutlet5(4);
        // Water lost by the lanes times the mass flow of one lane: a sum of 0.01 at a warm flow of
        // 1000 gives 0.01 * 200 * 1.2 = 2.4 kg/h.
        condensate = CondensedWaterSum5() * warmFlow / 5.0 * 1.2;
        if (condensate > 0.0) {
            // From model 7 on, one or two frosted cells are tolerated and the frost flag is
            // cleared. With three or more, or for smaller models, the share is reported: 4 cells
            // of 25 give 16 %.
            if (modello >= 7 && frosted < 3) {
                frostShare = 0.0;
                flag = 0;
            } else {
                frostShare = frosted / 25.0 * 100.0;
            }
        }
    }

    if (modello >= 7) {
        const double cut = st.CurrentTaglio;
        const double blockArea = 25.0 * c.dryArea;
        // Share of the counter-flow zone in the whole block, formed again from the dry area
        // without the correction factors used for the cells.
        const double blockShare = (plateSide - cut) * cut * 1.4142 / 1e6 * c.plates / blockArea;
        double tcOut = 0.0;
        double ucOut = 0.0;
        double twOut = 0.0;
        double uwOut = 0.0;
        // One dry step with the whole flows and the area of all 25 cells, as a check on the result
        // of the grid.
        const double q =
            CalcDryCell(coldTemp, coldUmid / 100.0, c.coldCoef, coldFlow, warmTemp, warmUmid / 100.0,
                        c.warmCoef, warmFlow, pressure, blockArea, tcOut, ucOut, twOut, uwOut, blockShare);
        // The block result takes over when it moves more heat than the cells together or when no
        // water condensed. It is a dry rating, so condensate and frosted share are set to 0.
        if (q > heatSum || condensate == 0.0) {
            coldOutTemp = tcOut;
            coldOutUmid = ucOut;
            warmOutTemp = twOut;
            warmOutUmid = uwOut;
            condensate = 0.0;
            frostShare = 0.0;
            return out;
        }
    }
    // Half of the pack was rated, so heat and condensate double. Temperatures, humidities and the
    // frosted share hold for both halves as they are.
    if (st.SplitPackFlag == 1) {
        heatSum *= 2.0;
        sensibleSum *= 2.0;
        condensate *= 2.0;
    }
    out.frost = flag;
    return out;
}

// Puts the colder stream first, as the cell model expects. With equal temperatures the exhaust air
// takes the cold place, and freshIsCold records the choice so that the results can be assigned
// back.
ColdFirstCells CalcCellModel5FreshExhaust(short mode, const Duty& duty, const PackGeometry& pack,
                                          double areaFactor) {
    const bool freshIsCold = duty.espulsa.temp > duty.rinnovo.temp;
    ColdFirstCells r = CalcCellModel5(mode, duty.pressure, pack, freshIsCold ? duty.rinnovo : duty.espulsa,
                                      freshIsCold ? duty.espulsa : duty.rinnovo, areaFactor);
    r.freshIsCold = freshIsCold;
    return r;
}

} // namespace ostrel
