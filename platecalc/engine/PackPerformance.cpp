/*
 * Rates one plate pack at one operating point. The duty is divided into the flows of one pack, or
 * of half a pack when it is split; the cell model gives the outlets, which are capped and
 * corrected, and the efficiencies, powers, condensate and pressure drops follow from them. A dry
 * rating runs beside it on the same flows, with sensible heat alone. The minimum test rates a
 * series-3 pack at two duties and compares the figures. Plate geometry, cut and pack flags come
 * from the shared EngineState, so a series-3 rating needs the geometry loaded first, and two
 * ratings must not interleave on one state.
 */
#include "platecalc/engine/PackPerformance.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// A fraction, to match VolumeEffectiveness; the efficiencies in PackRating are percentages.
constexpr double kCap = 0.965;
// Applied to the series 2 drops only; the other channel routines are used as they return.
constexpr double kMmWaterToPa = 9.80638;

// kcal/h to kW, x 1.16222 / 1000 in that order.
double Kw(double power) {
    return power * 1.16222 / 1000.0;
}

// Both streams use the same factor, so capacity ratios equal flow ratios; its size matters only
// where the transfer area is divided by a capacity to get the NTU.
double Capacity(double flow) {
    return flow * 0.288;
}

// Factor of the origin-840 rating correction.
double Origin840Factor(short serie, short modello, short passo) {
    // The cut comes from the shared state, not from the arguments, so it must already belong to
    // the pack being rated.
    const double cut = State().CurrentTaglio;
    if (serie != 3) {
        return 0.98;
    }
    // Only uncut packs of pitch code 8 and models 8 to 20 get a model-dependent reduction: model 9
    // gives 0.98 * 0.905 = 0.8869, model 14 stays at 0.98, and models without a case of their own
    // get 0.98 * 0.94 = 0.9212.
    if (cut == 0.0 && passo == 8 && modello >= 8 && modello <= 20) {
        switch (modello) {
        case 9:
        case 16:
            return 0.98 * 0.905;
        case 12:
        case 19:
            return 0.98 * 0.95;
        case 13:
        case 20:
            return 0.98 * 0.97;
        case 14:
            return 0.98;
        default:
            return 0.98 * 0.94;
        }
    }
    // With a cut, model 9 is reduced at every pitch code, to 0.931.
    if (cut > 0.0 && modello == 9) {
        return 0.98 * 0.95;
    }
    return 0.98;
}

// Effectiveness of the exchange on the colder stream from its outlet, as
// volume flows; 0 for equal inlet temperatures.
double VolumeEffectiveness(double coldFlow, double coldTemp, double coldOut, double warmTemp,
                           double minFlow) {
    if (warmTemp == coldTemp) {
        return 0.0;
    }
    // Relates the heat taken up by the cold stream to the most the smaller flow could carry.
    // Inlets of 5 and 25 with a cold outlet of 21 and equal flows give 16 / 20 = 0.8; if the cold
    // flow is twice the smaller one, an outlet of 15 already gives 1.0.
    return (coldOut - coldTemp) * coldFlow / ((warmTemp - coldTemp) * minFlow);
}

double FiniteOr0(double x) {
    return std::isfinite(x) ? x : 0.0;
}

} // namespace

PackRating CalcPackPerformance(const Duty& duty, const PackGeometry& pack, short packsInParallel,
                               short lawSelector, short ratingMode, double areaFactor, bool withDrops) {
    const double pressure = duty.pressure;
    const double portataRinnovo = duty.rinnovo.portata;
    const double tempRinnovo = duty.rinnovo.temp;
    const double umidRinnovo = duty.rinnovo.umid;
    const double portataEspulsa = duty.espulsa.portata;
    const double tempEspulsa = duty.espulsa.temp;
    const double umidEspulsa = duty.espulsa.umid;
    const short serie = pack.series;
    const short modello = pack.model;
    const double plateSide = pack.plateSide;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    PackRating out;
    // The fresh drop doubles as a marker: -1 tells the caller that drops were not requested, while
    // 0 is a calculated or unrated drop.
    out.drop1 = withDrops ? 0.0 : -1.0;
    double& tempRatio = out.ratio;
    double& freshOutTemp = out.t1Out;
    double& freshOutUmid = out.rh1Out;
    double& exhaustOutTemp = out.t2Out;
    double& exhaustOutUmid = out.rh2Out;
    double& freshDrop = out.drop1;
    double& exhaustDrop = out.drop2;
    double& coldPower = out.power1;
    double& warmPower = out.power2;
    double& condensate = out.condensate;
    double& frostShare = out.frostShare;
    double& dryEffectiveness = out.dryEfficiency;
    double& dryTempRatio = out.dryRatio;
    // Captures the rating by reference and returns a copy, so every figure has to be written
    // through the aliases above before this is called.
    const auto rated = [&out](double efficiency) {
        out.efficiency = efficiency;
        return out;
    };
    EngineState& st = State();
    // Stays in the shared state after the call, even when the duty turns out not to be rateable;
    // CalcEfficienciesSerie3 reads it back as its own rating mode.
    st.AreaRatingMode = ratingMode;
    exhaustDrop = 0.0;
    coldPower = 0.0;
    warmPower = 0.0;
    condensate = 0.0;
    frostShare = 0.0;
    const bool skipDrops = !withDrops;

    // Comparisons with NaN are false, so the > tests reject NaN and the isfinite tests add
    // infinities. Passing this check also guarantees that the flow divisions below have positive
    // divisors.
    const bool rateable = packsInParallel >= 1 && portataRinnovo > 0.0 && portataEspulsa > 0.0 &&
                          std::isfinite(portataRinnovo) && std::isfinite(portataEspulsa) &&
                          std::isfinite(tempRinnovo) && std::isfinite(tempEspulsa) &&
                          std::isfinite(umidRinnovo) && std::isfinite(umidEspulsa) && pressure > 0.0 &&
                          std::isfinite(pressure) && length > 0.0 && std::isfinite(length) &&
                          plateSide > 0.0 && std::isfinite(plateSide) && std::isfinite(areaFactor);
    if (!rateable) {
        // Nothing is exchanged: the outlets are the inlets.
        tempRatio = 0.0;
        freshOutTemp = FiniteOr0(tempRinnovo);
        freshOutUmid = FiniteOr0(umidRinnovo);
        exhaustOutTemp = FiniteOr0(tempEspulsa);
        exhaustOutUmid = FiniteOr0(umidEspulsa);
        if (!skipDrops) {
            freshDrop = 0.0;
        }
        dryEffectiveness = 0.0;
        dryTempRatio = 0.0;
        return rated(0.0);
    }

    double freshFlow = portataRinnovo / packsInParallel;
    double exhaustFlow = portataEspulsa / packsInParallel;
    // From here on the flows are those of one half: 6000 m3/h over 2 split packs gives 1500.
    // Ratios need no correction for this, but powers and condensate have to be doubled again
    // further down.
    if (st.SplitPackFlag == 1) {
        freshFlow /= 2.0;
        exhaustFlow /= 2.0;
    }
    const double minFlow = std::min(freshFlow, exhaustFlow);

    // The cell model takes the colder air first.
    const short direction = ExchangeDirection(tempEspulsa, tempRinnovo);
    // The flows of one pack, as the pack rates them.
    const Duty one{pressure, {freshFlow, tempRinnovo, umidRinnovo}, {exhaustFlow, tempEspulsa, umidEspulsa}};
    ColdFirstCells cells = CalcCellModel5FreshExhaust(0, one, pack, areaFactor);

    // The cap is tested on the cold stream's outlet against the smaller flow. Above it the outlets
    // are recalculated at the limit, as a wet or dry exchange depending on whether the cells
    // condensed water.
    if (VolumeEffectiveness(cells.coldFlow, cells.coldTemp, cells.coldOutTemp, cells.warmTemp, minFlow) >
        kCap) {
        cells.TakeOutlets(CappedExchange(cells.condensate > 0.0, pressure, cells.Cold(), cells.Warm()));
        // Only the capped exchange is doubled here, because it was recalculated from the flows of
        // a single half.
        if (st.SplitPackFlag == 1) {
            cells.condensate *= 2.0;
        }
    }

    // Takes the inlets rather than the cell results, so the cap above does not touch the dry
    // figures.
    dryEffectiveness = CalcDryEfficiency(one, pack, areaFactor, dryTempRatio);

    if (st.Origin840Flag == 1) {
        const double f = Origin840Factor(serie, modello, passo);
        // Measured again because the cap may have replaced the outlets; the correction has to
        // start from the effectiveness they now represent.
        const double current =
            VolumeEffectiveness(cells.coldFlow, cells.coldTemp, cells.coldOutTemp, cells.warmTemp, minFlow);
        cells.TakeOutlets(
            CorrectedExchange(1, pressure, cells.Cold(), cells.Warm(), cells.condensate, current, f));
        // The exchange was recalculated on the flows of one half of a split
        // pack: count the condensate of both halves, as after the cap.
        if (st.SplitPackFlag == 1) {
            cells.condensate *= 2.0;
        }
        // The dry figures are plain temperature ratios without moisture, so scaling them is enough
        // and no outlet state has to be recalculated.
        dryEffectiveness *= f;
        dryTempRatio *= f;
    }

    // The cells are ordered cold and warm; these accessors turn that back into fresh and exhaust,
    // which swaps the streams when the fresh air is the warmer one.
    freshOutTemp = cells.FreshOutTemp();
    freshOutUmid = cells.FreshOutUmid();
    exhaustOutTemp = cells.ExhaustOutTemp();
    exhaustOutUmid = cells.ExhaustOutUmid();

    // Kept local so that a rating without drops returns with the powers in the result still at 0.
    double power1 = 0.0;
    double power2 = 0.0;
    const double effectiveness =
        EfficiencyFromTemperatures(direction, tempRinnovo, freshOutTemp, freshFlow, tempEspulsa,
                                   exhaustOutTemp, exhaustFlow, tempRatio, power1, power2);
    // The powers were worked out on the flows of one half, so they are doubled to cover the whole
    // pack; the effectiveness is a ratio and stays as it is.
    if (st.SplitPackFlag == 1) {
        power1 *= 2.0;
        power2 *= 2.0;
    }

    if (skipDrops) {
        return rated(effectiveness);
    }
    // The condensate covers all packs in parallel, whereas the powers below stay those of one
    // pack. Keep this difference in mind when adding up a unit.
    condensate = packsInParallel * cells.condensate;
    // Without condensate there is nothing to freeze, so a share left by the cells is dropped.
    frostShare = condensate > 0.0 ? cells.frostShare : 0.0;
    switch (serie) {
    case 2: {
        // The pitch value is looked up from series, model and pitch code instead of being taken
        // from the pack passed in.
        const double pitch = PlatePitchValue(serie, modello, passo);
        // Each side is evaluated at the mean of its inlet and outlet temperature: fresh air warmed
        // from 5 to 15 is rated at 10.
        freshDrop = PackPressureDrop(PackGeometry{serie, modello, plateSide, passo, pitch, length}, freshFlow,
                                     pressure, (tempRinnovo + freshOutTemp) / 2.0, lawSelector) *
                    kMmWaterToPa;
        exhaustDrop =
            PackPressureDrop(PackGeometry{serie, modello, plateSide, passo, pitch, length}, exhaustFlow,
                             pressure, (tempEspulsa + exhaustOutTemp) / 2.0, lawSelector) *
            kMmWaterToPa;
        break;
    }
    case 3:
        // Plate side and hydraulic diameter are read from the shared state here, not from the
        // pack, so the geometry loaded last must be that of this pack.
        freshDrop =
            CalcChannelPressureDrop(modello, passo, pressure, tempRinnovo, umidRinnovo, freshOutTemp,
                                    freshOutUmid, freshFlow, length, st.PlateSide, st.HydraulicDiameter);
        exhaustDrop =
            CalcChannelPressureDrop(modello, passo, pressure, tempEspulsa, umidEspulsa, exhaustOutTemp,
                                    exhaustOutUmid, exhaustFlow, length, st.PlateSide, st.HydraulicDiameter);
        break;
    case 10:
    case 11:
        freshDrop = ChannelPressureDrop(serie, modello, passo, pressure, tempRinnovo, umidRinnovo,
                                        freshOutTemp, freshOutUmid, freshFlow, plateSide, length);
        exhaustDrop = ChannelPressureDrop(serie, modello, passo, pressure, tempEspulsa, umidEspulsa,
                                          exhaustOutTemp, exhaustOutUmid, exhaustFlow, plateSide, length);
        break;
    // Other series keep the 0 set at the start for both drops, but still get their powers and
    // condensate.
    default:
        break;
    }
    coldPower = Kw(power1);
    warmPower = Kw(power2);
    return rated(effectiveness);
}

// Computes area and film coefficients for the series, then the fresh outlet, either in one step
// for the whole block or cell by cell, and finally turns that outlet into the two percentages. It
// overwrites PlateCount for series 3 and the Cell5 temperature grids for the lane model.
double CalcDryEfficiency(const Duty& duty, const PackGeometry& pack, double areaFactor,
                         double& dryTempRatio) {
    const double pressure = duty.pressure;
    const double portataRinnovo = duty.rinnovo.portata;
    const double tempRinnovo = duty.rinnovo.temp;
    const double umidRinnovo = duty.rinnovo.umid;
    const double portataEspulsa = duty.espulsa.portata;
    const double tempEspulsa = duty.espulsa.temp;
    const double umidEspulsa = duty.espulsa.umid;
    const short serie = pack.series;
    const short modello = pack.model;
    const double plateSide = pack.plateSide;
    const short passo = pack.pitchCode;
    const double length = pack.length;
    EngineState& st = State();
    // Set before the first return so that the caller never sees an old ratio.
    dryTempRatio = 0.0;
    // Without flow, or with an inlet that is not a number, nothing is rated.
    if (!(portataRinnovo > 0.0 && portataEspulsa > 0.0 && std::isfinite(portataRinnovo) &&
          std::isfinite(portataEspulsa) && std::isfinite(tempRinnovo) && std::isfinite(tempEspulsa))) {
        return 0.0;
    }
    // In metres: a 500 mm plate counts as 0.5 as one block, or as 0.1 for one cell of the 5 x 5
    // grid. The areas below are therefore those of the block or of a single cell.
    const bool wholePack = modello > 6 || serie == 11;
    const double side = (wholePack ? plateSide : plateSide / 5.0) / 1000.0;

    double area = 0.0;
    double coefFresh = 0.0;
    double coefExhaust = 0.0;
    double share = 0.0;
    if (serie == 3) {
        st.PlateCount = PlateCountOf(modello, passo, length);
        const double plates = st.PlateCount;
        const double cut = st.CurrentTaglio;
        // Plate area lost to the cut, from mm2 to m2: a cut of 50 on 200 plates takes 50 * 50 *
        // 200 / 1e6 = 0.5 m2. A 0.5 m side with area factor 1 then leaves 1.05 * 0.25 * 200 - 0.5
        // = 52 m2.
        const double cutArea = cut * cut * plates / 1e6;
        area = 1.05 * areaFactor * (side * side) * plates - cutArea;
        // An unsplit double module loses the cut area a second time.
        if (st.DoubleModuleFlag == 1 && st.SplitPackFlag == 0) {
            area -= cutArea;
        }
        if (st.SplitPackFlag == 1) {
            area *= (modello == 16 && passo == 5) ? 0.9 : 1.1;
        }
        coefFresh =
            CalcSideCoefficients(modello, passo, pressure, length, portataRinnovo, tempRinnovo, umidRinnovo,
                                 portataEspulsa, tempEspulsa, umidEspulsa, st.HydraulicDiameter, coefExhaust);
        // Part of the area that works in counter flow. For side 500, cut 50, 200 plates and 52 m2
        // it is 450 * 50 * 1.4142 * 200 / 1e6 / 52, about 0.12; without a cut it is 0 and the
        // block is pure cross flow.
        if (area > 0.0) {
            share = (plateSide - cut) * cut * 1.4142 * plates / 1e6 / area;
        }
    } else if (serie == 2) {
        const double plates = PackPlateCount(length, serie, modello, passo);
        area = CellAreaSerie2(side, side, plates, 0, areaFactor);
        coefFresh = CorrugatedTransferCoefficient(passo, portataRinnovo, plateSide, length);
        coefExhaust = CorrugatedTransferCoefficient(passo, portataEspulsa, plateSide, length);
    } else if (serie == 10 || serie == 11) {
        // PackPlateCount ignores the pitch for series 10 and 11, so the 1 passed here has no
        // effect.
        const double plates = PackPlateCount(length, serie, modello, 1);
        area = CellArea(side, side, plates, 0, serie, areaFactor);
        coefFresh =
            ChannelHeatTransferPair(serie, modello, passo, pressure, length, portataRinnovo, tempRinnovo,
                                    umidRinnovo, portataEspulsa, tempEspulsa, umidEspulsa, coefExhaust);
    }
    // Without area or coefficients nothing is exchanged.
    const bool transfers = area > 0.0 && coefFresh > 0.0 && coefExhaust > 0.0 && std::isfinite(area) &&
                           std::isfinite(coefFresh) && std::isfinite(coefExhaust);
    // The two air films act as resistances in series and the plate itself adds none: two
    // coefficients of 40 give 20. An unknown series arrives here with zeros and so exchanges
    // nothing.
    const double u = transfers ? 1.0 / (1.0 / coefFresh + 1.0 / coefExhaust) : 0.0;

    const double cFresh = Capacity(portataRinnovo);
    const double cExhaust = Capacity(portataEspulsa);
    double freshOut = tempRinnovo;
    if (wholePack) {
        const double cmin = std::min(cFresh, cExhaust);
        const double cr = cmin / std::max(cFresh, cExhaust);
        if (transfers && cmin > 0.0) {
            double ntu = u * area / cmin;
            if (share > 0.0) {
                ntu *= 1.03;
            }
            // Weights the two flow patterns by their share of the area: at 0.12, counter flow
            // counts 12 % and cross flow 88 %.
            const double e =
                share * CounterFlowEffectiveness(cr, ntu) + (1.0 - share) * CrossFlowEffectiveness(cr, ntu);
            // Heat balance on the fresh side. The difference keeps its sign, so fresh air warmer
            // than the exhaust is cooled. With e = 0.7 and a fresh flow twice the exhaust, the
            // fresh air covers 0.35 of the difference.
            freshOut = e * cmin * (tempEspulsa - tempRinnovo) / cFresh + tempRinnovo;
        }
    } else {
        // Each of the five lanes carries a fifth of its stream, and one effectiveness serves all
        // 25 cells.
        const double laneFresh = cFresh / 5.0;
        const double laneExhaust = cExhaust / 5.0;
        const double cmin = std::min(laneFresh, laneExhaust);
        const double cr = cmin / std::max(laneFresh, laneExhaust);
        const double e = transfers && cmin > 0.0 ? CrossFlowEffectiveness(cr, u * area / cmin) : 0.0;
        InitCell5Temperatures(tempRinnovo, tempEspulsa);
        // Fresh air advances along j and exhaust along i. Cell (i, j) needs the outlets of (i, j -
        // 1) and (i - 1, j), which this order has ready; the last step writes index 5, the outlet
        // edge. The fresh air sits in the cold grid even when it is warmer, in which case q is
        // negative.
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const double q = e * cmin * (st.Cell5TempWarm[i][j] - st.Cell5TempCold[i][j]);
                st.Cell5TempCold[i][j + 1] = st.Cell5TempCold[i][j] + q / laneFresh;
                st.Cell5TempWarm[i + 1][j] = st.Cell5TempWarm[i][j] - q / laneExhaust;
            }
        }
        freshOut = MeanOutlet5(1);
    }

    // Equal inlets leave no difference to divide by.
    if (tempEspulsa == tempRinnovo) {
        dryTempRatio = 0.0;
        return 0.0;
    }
    dryTempRatio = std::fabs((freshOut - tempRinnovo) / (tempEspulsa - tempRinnovo)) * 100.0;
    const double cmin = std::min(cFresh, cExhaust);
    // Refers the fresh ratio to the smaller stream: a ratio of 40 % with a fresh flow twice the
    // exhaust is an effectiveness of 80 %.
    return cmin > 0.0 ? dryTempRatio * cFresh / cmin : 0.0;
}

PackRating CalcEfficienciesSerie3(short modello, short passo, double length, short packsInParallel,
                                  const Duty& duty, short opzXS, double areaFactor) {
    // A reference, not a copy: the plate side and pitch read below are those SetPlateGeometry has
    // just loaded.
    const EngineState& st = State();
    if (SetPlateGeometry(modello, passo, opzXS) == 0 || !(st.PlatePitch > 0.0)) {
        // All figures are 0 here, drop1 included, while a completed rating without drops carries
        // -1 in it.
        return PackRating{};
    }
    return CalcPackPerformance(duty, PackGeometry{3, modello, st.PlateSide, passo, 0.0, length},
                               packsInParallel, 0, st.AreaRatingMode, areaFactor, false);
}

bool CheckMinimumEfficiency(short modello, short passo, double length, short packsInParallel,
                            const Duty& duty, short opzXS, short kind, double areaFactor, double minimum,
                            double erpMinimum) {
    // A size or pitch the geometry does not know fails whatever the minimum.
    if (SetPlateGeometry(modello, passo, opzXS) == 0 || !(State().PlatePitch > 0.0)) {
        return false;
    }
    const PackRating r =
        CalcEfficienciesSerie3(modello, passo, length, packsInParallel, duty, opzXS, areaFactor);
    // Tested first, so a pack that fails at its own duty is not rated a second time.
    if (!MeetsMinimumEfficiency(kind, minimum, r.ratio, r.dryRatio, r.efficiency, r.dryEfficiency)) {
        return false;
    }
    // The fresh flow is used on both sides; the exhaust flow of the duty plays no part in this
    // test.
    const Duty erp{duty.pressure, {duty.rinnovo.portata, 5.0, 50.0}, {duty.rinnovo.portata, 25.0, 5.0}};
    return erpMinimum <=
           CalcEfficienciesSerie3(modello, passo, length, packsInParallel, erp, opzXS, areaFactor)
               .dryEfficiency;
}

bool MeetsMinimumEfficiency(short kind, double minimum, double tempRatio, double dryTempRatio,
                            double effectiveness, double dryEffectiveness) {
    // The limits are inclusive, and a figure that is NaN fails.
    switch (kind) {
    case 1:
        return minimum <= tempRatio;
    case 2:
        return minimum <= dryTempRatio;
    case 3:
        return minimum <= effectiveness;
    case 4:
    case 5:
        return minimum <= dryEffectiveness;
    default:
        return false;
    }
}

bool IsNotAbove(double a, double b) {
    return a <= b;
}

} // namespace ostrel
