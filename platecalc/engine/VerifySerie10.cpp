#include "platecalc/engine/VerifySerie10.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/CandidateRecord.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/StagedRating.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ostrel {

namespace {

// Sizes the channel model rates: series 10 sizes 3 to 6; series 11 has no
// pressure-drop or heat-transfer law for size 3.
bool HasChannelLaw(short series, short model) {
    if (series == 10) {
        return model >= 3 && model <= 6;
    }
    if (series == 11) {
        return model >= 4 && model <= 6;
    }
    return false;
}

// Inputs shared by the verification and its evaluation step.
bool OperatingPointValid(short packs, short modoCalcolo, const Duty& duty, double safetyMultiplier) {
    if (modoCalcolo < 0 || modoCalcolo > 4 || packs < 1) {
        return false;
    }
    if ((modoCalcolo == 3 || modoCalcolo == 4) && packs > kMaxStagedPacks) {
        return false;
    }
    return AllFinite({duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.temp, duty.espulsa.umid,
                      safetyMultiplier}) &&
           Positive(duty.pressure) && Positive(duty.rinnovo.portata) && Positive(duty.espulsa.portata);
}

} // namespace

short EvaluateSerie10Candidate(short group, short precision, short series, short model, short pitch,
                               double packLength, double totalLength, short packs, short modoCalcolo,
                               const Duty& duty, double safetyMultiplier, short index,
                               PiastreResult* results) {
    if (results == nullptr || index < 0 || index >= kPiastreResultCount || (series != 10 && series != 11) ||
        !Positive(packLength) || !Positive(totalLength) ||
        !OperatingPointValid(packs, modoCalcolo, duty, safetyMultiplier)) {
        return kVerifySerie10Refused;
    }

    // 6. Grid size; a size without pitch or channel law is not rated.
    SetGridSize(precision);
    const EngineState& st = State();
    if (!(st.ChPitchMm > 0.0) || !HasChannelLaw(series, model)) {
        return kVerifySerie10NoPitch;
    }

    // 7. Thermal rating.
    // The frost start of series 11 is searched as of series 10.
    double frostStart = kFrostStartNotSearched;
    const PackRating rt = RatePacksInMode(
        modoCalcolo, duty, PackGeometry{series, model, st.ChPlateSize, pitch, st.ChPitchMm, packLength},
        packs, 0, safetyMultiplier, 10, safetyMultiplier, frostStart);

    // 9. Face velocities: the stream that crosses the packs in series keeps
    // its whole flow, a divided stream the flow of one pack.
    double v1 = duty.rinnovo.portata / 3600.0;
    double v2 = duty.espulsa.portata / 3600.0;
    if (modoCalcolo == 1) {
        v1 = duty.rinnovo.portata / (3600.0 * packs);
        v2 = duty.espulsa.portata / (3600.0 * packs);
    } else if (modoCalcolo == 3) {
        v2 = duty.espulsa.portata / (3600.0 * packs);
    } else if (modoCalcolo == 4) {
        v1 = duty.rinnovo.portata / (3600.0 * packs);
    }
    const double face = st.ChNetWidth / 1000.0 * (packLength / 1000.0);
    const double freshVelocity = v1 / face;
    const double exhaustVelocity = v2 / face;

    if (!AllFinite({rt.efficiency, rt.ratio, rt.t1Out, rt.rh1Out, rt.t2Out, rt.rh2Out, rt.drop1, rt.drop2,
                    rt.power1, rt.power2, rt.condensate, rt.frostShare, rt.dryEfficiency, rt.dryRatio,
                    frostStart, freshVelocity, exhaustVelocity})) {
        return kVerifySerie10Refused;
    }

    // 8. The record.
    PiastreResult& r = results[index];
    r.TempStartFrost = frostStart;
    r.LunghezzaAlettata = packLength;
    r.LunghezzaTotale = totalLength;
    r.GruppoCommerciale = group;
    r.CodiceModello = model;
    r.CodicePasso = pitch;
    r.CodiceSerie = series;
    r.NumeroRecuperatori = packs;
    WriteRatingFigures(r, rt, duty.rinnovo.temp, duty.espulsa.temp);
    r.OpzRFselected = 0;
    r.OpzAZselected = 0;
    r.VelocitaFrontaleRinnovo = freshVelocity;
    r.VelocitaFrontaleEspulsa = exhaustVelocity;
    return kVerifySerie10Rated;
}

short VerifyModelloSerie10(short precision, short series, short modelloScelto, short passoScelto,
                           short lengthKind, double chosenLength, short numeroApparecchiInSerie,
                           const Construction& construction, const PriceFactors& prices, const Duty& duty,
                           short modoCalcolo, double safetyMultiplier, PiastreResult* results) {
    if (results == nullptr) {
        return kVerifySerie10Refused;
    }
    auto refuse = [results](short code) {
        results[0] = PiastreResult{};
        return code;
    };

    const short model = modelloScelto;
    const short pitch = passoScelto;
    const short n = numeroApparecchiInSerie;
    const short kind = construction.byPassKind;
    const bool byPass = kind > 0;
    // Dampers are priced for every by-pass kind but 1, 4 and 11; their price
    // is divided by the transport and exchange factors.
    const bool damper = byPass && !IsOneOf(kind, {1, 4, 11});
    if ((series != 10 && series != 11) || (lengthKind != 0 && lengthKind != 1) || kind < 0 ||
        !AllFinite({chosenLength, prices.priceFactor, prices.discount, construction.byPassLength,
                    prices.fTrsp, prices.fCambio}) ||
        !Positive(chosenLength) || construction.byPassLength < 0.0 ||
        (damper && !Positive(prices.fTrsp * prices.fCambio)) ||
        !OperatingPointValid(n, modoCalcolo, duty, safetyMultiplier)) {
        return refuse(kVerifySerie10Refused);
    }
    // The channel geometry of a size without channel law would be the one
    // of an earlier call.
    if (!HasChannelLaw(series, model)) {
        return refuse(kVerifySerie10NoPitch);
    }

    // 1. Flow of the by-pass side, per module.
    const double byPassFlow =
        byPass ? (construction.latoByPass == 0 ? duty.rinnovo.portata : duty.espulsa.portata) : 0.0;

    // 2. AZ state and side-panel change.
    const short az = ((!byPass && construction.opzioneFiancoCliente != 3) || series == 11) ? 1 : 0;
    const short sideChanged = az == 1 ? 1 : (construction.opzioneFiancoCliente == 1 ? 1 : 0);

    // 3. Channel geometry of the size.
    SetChannelGeometry(series, model);

    // 4. Pack, by-pass and total lengths.
    double packLength = 0.0;
    double totalLength = 0.0;
    double byPassLength = 0.0; // the by-pass length found
    double keptByPassLength = 0.0;
    short rfState = 0;
    if (lengthKind == 0) {
        packLength = chosenLength;
        double partition = 0.0;
        if (byPass) {
            byPassLength = ByPassLengthForPack(series, 0, az, 0, model, packLength, kind,
                                               construction.byPassLength, byPassFlow, 1.0, 0, rfState, 0);
            partition = 20.0;
        }
        const double allowance = ModuleAllowance(series, model, rfState, az, 0, 0);
        totalLength = ConvertLength(0, packLength, kind, byPassLength, allowance, partition);
        keptByPassLength = construction.byPassLength;
    } else {
        byPassLength = SplitTotalLength(series, model, 0, az, 0, 1.0, byPassFlow, kind,
                                        construction.byPassLength, chosenLength, 0, packLength, rfState, 0);
        totalLength = chosenLength;
        keptByPassLength = construction.byPassLength != 0.0 ? construction.byPassLength : byPassLength;
    }
    // A total length that leaves no plate pack cannot be rated.
    if (!Positive(packLength) || !Positive(totalLength) || !NonNegative(byPassLength)) {
        return refuse(kVerifySerie10Refused);
    }

    // 5.-9. Rating, on a copy of the record so that a refusal leaves nothing
    // half-written.
    PiastreResult work = results[0];
    work.TipoFiancoChanged = sideChanged;
    const short code =
        EvaluateSerie10Candidate(construction.gruppoCommerciale, precision, series, model, pitch, packLength,
                                 totalLength, n, modoCalcolo, duty, safetyMultiplier, 0, &work);
    if (code == kVerifySerie10Refused) {
        return refuse(kVerifySerie10Refused);
    }
    const EngineState& st = State();

    // 10. Options applied.
    work.OpzAZselected = az;
    work.OpzioneFiancoSelected = 1;

    // 11. Modules priced: a modular exchanger is priced in sections of at
    // most 600 mm (model 6) or 500 mm.
    short k = modoCalcolo == 2 ? 2 : n;
    double factor = prices.discount;
    double pricedLength = packLength;
    if (construction.apparecchiModulari == 1) {
        const std::optional<short> sections =
            ShortIntegerPart(std::ceil(totalLength / (model == 6 ? 600.0 : 500.0)));
        if (!sections || *sections < 1) {
            return refuse(kVerifySerie10Refused);
        }
        k = *sections;
        pricedLength = totalLength / k - 2.0;
        factor = factor * 0.9;
    }

    // 12. Pack price.
    double packPrice = Series10PackPrice(1, series, model, pitch, pricedLength, construction.materiale,
                                         construction.options.opzioneTV) *
                       GroupSeriesFactor(1, 2, 0) * factor;
    if (k > 1) {
        packPrice = packPrice * k;
    }

    // 13. By-pass price. The by-pass is priced at the length it has, also
    // when the record keeps the given length of 0.
    short damperCount = k;
    short byPassCount = 0;
    short flag = 0;
    double byPassPrice = 0.0;
    if (byPass) {
        damperCount = DamperCounts(k, modoCalcolo, kind, construction.latoByPass, flag, byPassCount);
        if (byPassCount > 0) {
            byPassPrice = byPassCount * ByPassAndDamperPrice(construction.gruppoCommerciale, 2, model,
                                                             st.ChPlateSize, packLength, byPassLength, 0, 1,
                                                             construction.serrandaVerniciata,
                                                             prices.priceFactor, factor, flag);
        }
    }

    // 14. Dampers.
    double damper1 = 0.0;
    double damper2 = 0.0;
    if (damper) {
        auto damperPrice = [&](double length) {
            double v = DamperPrice(construction.gruppoCommerciale, 2, model, st.ChPlateSize, length,
                                   byPassLength, kind, construction.serrandaVerniciata) *
                       prices.priceFactor;
            if (prices.priceFactor > 1.0) {
                v = v * factor;
            }
            return v * damperCount / (prices.fTrsp * prices.fCambio);
        };
        damper1 = damperPrice(packLength);
        if (kind >= 20 && kind <= 22) {
            damper2 = damperPrice(0.0);
        } else if (kind >= 23 && kind <= 25) {
            damper2 = damper1;
        }
    }

    // 15. Price.
    double sum = packPrice + byPassPrice;
    if (construction.options.opzioneSC > 1) {
        sum = PriceOptionAdjustment(series, model, construction.options.opzioneSC, 1, sum, k);
    }
    work.Prezzo = RoundPrice(damper1 + sum + damper2);

    // 16. Reference-condition rating.
    double power = 0.0;
    double ratio = 0.0;
    double fanPower = 0.0;
    double referenceDrop = 0.0;
    double netEfficiency = 0.0;
    double referenceDry = 0.0;
    double dryBalancedFresh = 0.0;
    double dryBalancedExhaust = 0.0;
    double wetBalancedFresh = 0.0;
    const short referenceClass =
        RateAtReference(construction.gruppoCommerciale, series, model, pitch, packLength, st.ChPlateSize,
                        duty, safetyMultiplier, power, ratio, fanPower, referenceDrop, netEfficiency,
                        referenceDry, k, modoCalcolo, dryBalancedFresh, dryBalancedExhaust, wetBalancedFresh);
    work.CalcCOP_Pot = power;
    work.CalcCOP = ratio;
    work.CalcCOP_Potv = fanPower;
    work.CalcCOP_DPa = referenceDrop;
    work.CalcCOP_Eff = netEfficiency;
    work.CalcCOP_DryEta = referenceDry;
    work.CalcCOP_H = referenceClass;
    work.Calc_DryEta_bal_designT = dryBalancedFresh;
    work.Eta_dry_Qae_bal = dryBalancedExhaust;
    work.Eta_wet_Qar_bal_designT = wetBalancedFresh;
    work.NumeroModuli = 1;

    // 17. Standard pressure drops.
    double exhaustStd = 0.0;
    work.DPr_std = ReferencePressureDrops(construction.gruppoCommerciale, series, model, pitch, packLength,
                                          st.ChPlateSize, duty.rinnovo.portata, duty.espulsa.portata,
                                          safetyMultiplier, exhaustStd, k, modoCalcolo);
    work.DPe_std = exhaustStd;

    // 18. By-pass fields and pitch.
    work.LunghezzaByPass = keptByPassLength;
    work.DP_ByPass = byPassLength > 0.0 ? ByPassPressureDrop(series, 0, model, st.ChPlateSize, kind,
                                                             byPassFlow, byPassLength)
                                        : 0.0;
    work.P_mm = st.ChPitchMm;

    if (!RecordFiguresFinite(work) || !std::isfinite(work.Prezzo)) {
        return refuse(kVerifySerie10Refused);
    }
    results[0] = work;
    // 19.
    return code;
}

} // namespace ostrel
