/*
 * Turns one pack and its duty into two sets of figures, which RateReferenceFigures joins and
 * WriteTo copies into the result record. RateAtReference finds the efficiencies by a route that
 * depends on the series, derives outlet temperatures from them for the pressure drops, and
 * corrects for the installation before it sets heat against fan power. ReferencePressureDrops
 * needs no efficiency and takes both flows at one standard air state. Both run series 12 as series
 * 3, and for series 10 and 11 both read the plate size that SetChannelGeometry leaves in the
 * engine state. Rejected input gives an all-zero result, not an error.
 */
#include "platecalc/engine/ReferenceRating.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SharedRoutines.h"

#include <cmath>

namespace ostrel {

namespace {

// Reference conditions: fresh air 5 deg C 80 %, exhaust air 25 deg C 60 %.
constexpr double kRefFreshTemp = 5.0;
constexpr double kRefFreshUmid = 80.0;
constexpr double kRefExhaustTemp = 25.0;
constexpr double kRefExhaustUmid = 60.0;
// Equals kRefExhaustTemp minus kRefFreshTemp, 25 - 5. It is written out, so a change to either
// temperature must be carried over here, or outlet temperatures and maximum power no longer match
// the reference duty.
constexpr double kRefDifference = 20.0;
// Standard air of the reference pressure drops.
constexpr double kStdPressure = 1.0;
constexpr double kStdTemp = 20.0;
constexpr double kStdUmid = 50.0;

// Applied to the results of PackPressureDrop only; the drops of the channel functions are summed
// without conversion.
constexpr double kMmWaterToPa = 9.80638;

// The test on packs protects the divisions by packs in both callers. A NaN flow already fails the
// comparison with 0, while an infinite one passes it and is stopped by AllFinite.
bool UsableFlows(double portataRinnovo, double portataEspulsa, short packs) {
    return packs >= 1 && portataRinnovo > 0.0 && portataEspulsa > 0.0 &&
           AllFinite({portataRinnovo, portataEspulsa});
}

// Heat-recovery power (W) of a flow warmed by dt: flow / 3600 x 1.2 x dt x 1004.
double RecoveryPower(double flow, double dt) {
    // Dividing by 3600 turns m3/h into m3/s. For 3600 m3/h warmed by 14 K: 1 x 1.2 x 14 x 1004 =
    // 16867.2 W.
    return flow / 3600.0 * 1.2 * dt * 1004.0;
}

// Class of a net efficiency already rounded to two decimals. A NaN matches
// no limit and has no class: 0, rather than the group's release code (1 to
// 3), which would read as a real class.
short ClassOfRounded(double e) {
    // The limits are tested from the highest down, so each test needs only its lower bound: 0.72
    // fails 0.74, passes 0.70 and gets class 2.
    if (e >= 0.74) {
        return 1;
    }
    if (e >= 0.70) {
        return 2;
    }
    if (e >= 0.65) {
        return 3;
    }
    if (e >= 0.60) {
        return 4;
    }
    if (e < 0.60) {
        return 5;
    }
    return 0;
}

} // namespace

// Rounding comes before the limits, so 0.736 counts as 0.74 and reaches class 1 although the raw
// value lies below it.
short NetEfficiencyClass(double e) {
    return ClassOfRounded(RoundTo2(e));
}

ReferenceRating RateAtReference(short group, const PackGeometry& geometry, const Duty& duty,
                                double safetyMultiplier, short packs, short modoCalcolo) {
    const short serie = geometry.series;
    const short modello = geometry.model;
    const short passo = geometry.pitchCode;
    const double length = geometry.length;
    const double plateSize = geometry.plateSide;
    if (!UsableFlows(duty.rinnovo.portata, duty.espulsa.portata, packs) ||
        !AllFinite({length, plateSize, duty.rinnovo.umid, duty.espulsa.umid, duty.pressure, safetyMultiplier,
                    duty.rinnovo.temp, duty.espulsa.temp})) {
        return ReferenceRating{};
    }

    EngineState& st = State();
    const double tFresh = duty.rinnovo.temp;
    // Equal design temperatures would leave the wet efficiency without a
    // temperature difference to refer to.
    const double tExhaust =
        duty.espulsa.temp == duty.rinnovo.temp ? duty.espulsa.temp + 0.01 : duty.espulsa.temp;
    const short s = serie == 12 ? 3 : serie;
    const short releaseCode = GroupReleaseCode(group);

    double qr = duty.rinnovo.portata;
    double qe = duty.espulsa.portata;
    // Packs side by side are rated as one pack with its share of the flow: 6000 m3/h over 2 packs
    // gives 3000 each. The total flow and heat are restored further down.
    if (modoCalcolo == 1) {
        qr /= packs;
        qe /= packs;
    }

    double eta = 0.0;
    double etaFresh = 0.0;
    double etaExhaust = 0.0;
    double wet = 0.0;
    double ts = 0.0;
    double te = 0.0;
    double heat = 0.0;
    double supplyUmid = 0.0;
    double exhaustOutUmid = 0.0;
    const short direction = ExchangeDirection(tExhaust, tFresh);
    // The pack, the reference duty and the duties at the design temperatures
    // with balanced fresh and balanced exhaust flows.
    const PackGeometry pack{s, modello, plateSize, passo, 0.0, length};
    const Duty reference{
        duty.pressure, {qr, kRefFreshTemp, kRefFreshUmid}, {qr, kRefExhaustTemp, kRefExhaustUmid}};
    const Duty balancedFresh{
        duty.pressure, {qr, tFresh, duty.rinnovo.umid}, {qr, tExhaust, duty.espulsa.umid}};
    // Differs from balancedFresh in the flows alone; temperatures, including the shifted exhaust
    // temperature, and humidities stay the same.
    Duty balancedExhaust = balancedFresh;
    balancedExhaust.rinnovo.portata = qe;
    balancedExhaust.espulsa.portata = qe;
    if (s == 2 || s == 3 || s == 10 || s == 11) {
        double dryRatio = 0.0;
        eta = CalcDryEfficiency(reference, pack, safetyMultiplier, dryRatio);
        etaFresh = CalcDryEfficiency(balancedFresh, pack, safetyMultiplier, dryRatio);
        etaExhaust = CalcDryEfficiency(balancedExhaust, pack, safetyMultiplier, dryRatio);
        // With eta = 70 the fresh air leaves at 70 x 20 / 100 + 5 = 19 deg C. Flows are equal, so
        // the exhaust air cools by the same 14 K, to 11 deg C.
        ts = eta * kRefDifference / 100.0 + kRefFreshTemp;
        te = kRefExhaustTemp - (ts - kRefFreshTemp);
        heat = RecoveryPower(qr, ts - kRefFreshTemp);
        // The humidity ratio of the inlet is kept, as in a dry exchange, and read back at the
        // outlet temperature. HumidityRatio takes a fraction, hence the division by 100, while the
        // inverse returns percent. Only the series 3 drop below uses the two outlet humidities.
        supplyUmid = RelHumidityFromHumidityRatio(
            duty.pressure, ts, HumidityRatio(duty.pressure, kRefFreshTemp, duty.rinnovo.umid / 100.0));
        exhaustOutUmid = RelHumidityFromHumidityRatio(
            duty.pressure, te, HumidityRatio(duty.pressure, kRefExhaustTemp, duty.espulsa.umid / 100.0));

        // The cell model takes the colder air first.
        const ColdFirstCells cells = CalcCellModel5FreshExhaust(0, balancedFresh, pack, safetyMultiplier);
        // Temperature rise of the colder air over the inlet difference, which works whichever side
        // is colder: 5 to 20 deg C against 25 gives 75 %. The 0.01 added to equal design
        // temperatures keeps the divisor from being 0.
        wet = (cells.coldOutTemp - cells.coldTemp) / (cells.warmTemp - cells.coldTemp) * 100.0;
    } else {
        // The direction is fixed at 1 because the reference exhaust air is the warmer one; the
        // calls at design temperatures pass the direction worked out from those.
        const PackRating referenceRating = DryPackExchange(reference, pack, 1, releaseCode);
        eta = referenceRating.efficiency;
        heat = referenceRating.power1 * 1000.0;
        etaFresh = DryPackExchange(balancedFresh, pack, direction, releaseCode).efficiency;
        etaExhaust = DryPackExchange(balancedExhaust, pack, direction, releaseCode).efficiency;
        // The release code comes before the direction here, the reverse of DryPackExchange. Both
        // are short, so the compiler does not report a swap.
        wet = WetPackExchange(balancedFresh, pack, releaseCode, direction).efficiency;
        // Outlets of the reference exchange for the mean temperatures of the
        // pressure drop.
        ts = eta * kRefDifference / 100.0 + kRefFreshTemp;
        te = kRefExhaustTemp - (ts - kRefFreshTemp);
    }

    // Pressure drop of both sides, each with the fresh flow. No reference
    // drop is defined for the other series: 0.
    double drop = 0.0;
    if (s == 1 || s == 2) {
        // The outer pack carries a pitch of 0; this branch needs the real value, so it builds its
        // own pack, which hides the outer one.
        const double pitch = PlatePitchValue(s, modello, passo);
        const PackGeometry pack{s, modello, plateSize, passo, pitch, length};
        drop = PackPressureDrop(pack, qr, duty.pressure, (ts + kRefFreshTemp) / 2.0, releaseCode) *
                   kMmWaterToPa +
               PackPressureDrop(pack, qr, duty.pressure, (te + kRefExhaustTemp) / 2.0, releaseCode) *
                   kMmWaterToPa;
    } else if (s == 3) {
        // Takes inlet and outlet states instead of a mean temperature, so the efficiency must be
        // known before this point.
        drop = CalcChannelPressureDrop(modello, passo, duty.pressure, kRefFreshTemp, duty.rinnovo.umid, ts,
                                       supplyUmid, qr, length, plateSize, 0.0) +
               CalcChannelPressureDrop(modello, passo, duty.pressure, kRefExhaustTemp, duty.espulsa.umid, te,
                                       exhaustOutUmid, qr, length, plateSize, 0.0);
    } else if (s == 10 || s == 11) {
        // The channel length is the plate size of the series and size.
        SetChannelGeometry(s, modello);
        // Valid only after the SetChannelGeometry call for the same series and model, since the
        // value sits in shared state.
        const double channelLength = st.ChPlateSize;
        drop = ChannelPressureDrop(s, modello, passo, duty.pressure, kRefFreshTemp, duty.rinnovo.umid, ts,
                                   duty.rinnovo.umid, qr, channelLength, length) +
               ChannelPressureDrop(s, modello, passo, duty.pressure, kRefExhaustTemp, duty.espulsa.umid, te,
                                   duty.espulsa.umid, qr, channelLength, length);
    }

    // Flow and heat add up over parallel packs, but the drop does not: the air passes through one
    // pack only, so drop and efficiencies stay those of a single pack.
    if (modoCalcolo == 1) {
        qr *= packs;
        heat *= packs;
    } else if (modoCalcolo == 2) {
        // Two packs in series at balanced flows.
        eta = 100.0 * SeriesPairEffectiveness(eta / 100.0, 1.0);
        drop *= 2.0;
        // The outlet temperature and the heat follow the new efficiency and must be computed again
        // after it; the drop keeps the temperatures of the single pack.
        ts = eta * kRefDifference / 100.0 + kRefFreshTemp;
        heat = RecoveryPower(qr, ts - kRefFreshTemp);
        etaFresh = 100.0 * SeriesPairEffectiveness(etaFresh / 100.0, 1.0);
    }

    // Uses the flow after packs has been multiplied back, so that it covers the same air as heat.
    double pMax = RecoveryPower(qr, kRefDifference);
    double fan = qr / 3600.0 * drop / 0.6;
    // All three powers double together, so the net efficiency and the ratio of heat to fan power
    // do not change; only the reported powers do.
    if (st.SplitPackFlag == 1 && modello > 14) {
        heat *= 2.0;
        fan *= 2.0;
        pMax *= 2.0;
    }
    // Without fan power (no pressure drop) there is no ratio to give.
    const double cop = fan > 0.0 ? heat / fan : 0.0;
    // At 3600 m3/h, heat 16867.2 W and a drop of 200 Pa, fan is 333.3 W and pMax 24096 W: 16533.9
    // / 24096 = 0.686, rounded to 0.69, class 3. The rounded value is also the one reported, so
    // figure and class agree.
    const double e = RoundTo2((heat - fan) / pMax);
    const short cls = ClassOfRounded(e);

    // One figure that is not finite discards the whole rating, so a caller does not get a class
    // beside unusable numbers.
    if (cls == 0 || !AllFinite({heat, cop, fan, drop, e, eta, etaFresh, etaExhaust, wet})) {
        return ReferenceRating{};
    }
    return ReferenceRating{cls, heat, cop, fan, drop, e * 100.0, eta, etaFresh, etaExhaust, wet};
}

StandardDrops ReferencePressureDrops(short group, const PackGeometry& geometry, double portataRinnovo,
                                     double portataEspulsa, short packs, short modoCalcolo) {
    const short serie = geometry.series;
    const short modello = geometry.model;
    const short passo = geometry.pitchCode;
    const double length = geometry.length;
    const double plateSize = geometry.plateSide;
    if (!UsableFlows(portataRinnovo, portataEspulsa, packs) || !AllFinite({length, plateSize})) {
        return StandardDrops{};
    }
    const short s = serie == 12 ? 3 : serie;
    double qr = portataRinnovo;
    double qe = portataEspulsa;
    // Only a side that is split over the packs is divided. In mode 2 both flows pass whole through
    // each pack, so the default leaves them alone.
    switch (modoCalcolo) {
    case 1:
        qr /= packs;
        qe /= packs;
        break;
    case 3:
        qe /= packs;
        break;
    case 4:
        qr /= packs;
        break;
    default:
        break;
    }

    double fresh = 0.0;
    double exhaust = 0.0;
    if (s == 1 || s == 2) {
        const short releaseCode = GroupReleaseCode(group);
        const double pitch = PlatePitchValue(s, modello, passo);
        const PackGeometry pack{s, modello, plateSize, passo, pitch, length};
        fresh = PackPressureDrop(pack, qr, kStdPressure, kStdTemp, releaseCode) * kMmWaterToPa;
        exhaust = PackPressureDrop(pack, qe, kStdPressure, kStdTemp, releaseCode) * kMmWaterToPa;
    } else if (s == 3) {
        // Inlet and outlet get the same standard state, so the drop depends on flow and geometry,
        // not on a heat exchange.
        fresh = CalcChannelPressureDrop(modello, passo, kStdPressure, kStdTemp, kStdUmid, kStdTemp, kStdUmid,
                                        qr, length, plateSize, 0.0);
        exhaust = CalcChannelPressureDrop(modello, passo, kStdPressure, kStdTemp, kStdUmid, kStdTemp,
                                          kStdUmid, qe, length, plateSize, 0.0);
    } else if (s == 10 || s == 11) {
        SetChannelGeometry(s, modello);
        const double channelLength = State().ChPlateSize;
        fresh = ChannelPressureDrop(s, modello, passo, kStdPressure, kStdTemp, kStdUmid, kStdTemp, kStdUmid,
                                    qr, channelLength, length);
        exhaust = ChannelPressureDrop(s, modello, passo, kStdPressure, kStdTemp, kStdUmid, kStdTemp, kStdUmid,
                                      qe, channelLength, length);
    }
    // Other series have no reference drop: 0 on both sides.

    switch (modoCalcolo) {
    case 2:
        fresh *= 2.0;
        exhaust *= 2.0;
        break;
    case 3:
        fresh *= 2.0;
        break;
    case 4:
        exhaust *= 2.0;
        break;
    default:
        break;
    }
    // A bad value on one side clears both, so the two drops are given together or not at all.
    if (!AllFinite({fresh, exhaust})) {
        return StandardDrops{};
    }
    return StandardDrops{fresh, exhaust};
}

// The zeros returned for rejected input count as finite, so true does not mean that a rating
// exists; a classCode of 0 tells that.
bool ReferenceFigures::Finite() const {
    const ReferenceRating& f = rating;
    return AllFinite({f.power, f.ratio, f.fanPower, f.drop, f.netEfficiency, f.dryEfficiency,
                      f.dryBalancedFresh, f.dryBalancedExhaust, f.wetBalancedFresh, standard.fresh,
                      standard.exhaust});
}

// Copies without checking and leaves the other fields of r as they were.
void ReferenceFigures::WriteTo(PiastreResult& r) const {
    r.CalcCOP_H = rating.classCode;
    r.CalcCOP_Pot = rating.power;
    r.CalcCOP = rating.ratio;
    r.CalcCOP_Potv = rating.fanPower;
    r.CalcCOP_DPa = rating.drop;
    r.CalcCOP_Eff = rating.netEfficiency;
    r.CalcCOP_DryEta = rating.dryEfficiency;
    r.Calc_DryEta_bal_designT = rating.dryBalancedFresh;
    r.Eta_dry_Qae_bal = rating.dryBalancedExhaust;
    r.Eta_wet_Qar_bal_designT = rating.wetBalancedFresh;
    r.DPr_std = standard.fresh;
    r.DPe_std = standard.exhaust;
}

// The two parts reject input separately: a humidity that is not a number zeroes the rating, while
// the standard drops, which do not use it, are still computed.
ReferenceFigures RateReferenceFigures(short group, const PackGeometry& pack, const Duty& duty,
                                      double safetyMultiplier, short packs, short modoCalcolo) {
    return ReferenceFigures{
        RateAtReference(group, pack, duty, safetyMultiplier, packs, modoCalcolo),
        ReferencePressureDrops(group, pack, duty.rinnovo.portata, duty.espulsa.portata, packs, modoCalcolo)};
}

} // namespace ostrel
