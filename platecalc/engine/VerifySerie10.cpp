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

namespace {

// One verification of a chosen series-10 or series-11 configuration, step
// by step: lengths, rating, modules, price, reference figures and by-pass
// fields. The rating is written into a copy of record 0 (see below).
class Serie10Verification {
public:
    Serie10Verification(short series, short model, short pitch, short packs, short modoCalcolo,
                        const Construction& construction, const Duty& duty, double safetyMultiplier)
        : series_(series), model_(model), pitch_(pitch), n_(packs), modo_(modoCalcolo), c_(construction),
          duty_(duty), safety_(safetyMultiplier), byPass_(construction.byPassKind > 0) {}

    bool Lengths(short lengthKind, double chosenLength);
    short Rate(short precision, PiastreResult& work) const;
    bool Modules(double discount);
    double Price(const PriceFactors& prices) const;
    void WriteReference(PiastreResult& work) const;
    void WriteByPass(PiastreResult& work) const;

private:
    const short series_;
    const short model_;
    const short pitch_;
    const short n_;
    const short modo_;
    const Construction& c_;
    const Duty& duty_;
    const double safety_;
    const bool byPass_;

    double byPassFlow_ = 0.0;
    short az_ = 0;
    double packLength_ = 0.0;
    double totalLength_ = 0.0;
    double byPassLength_ = 0.0; // the by-pass length found
    double keptByPassLength_ = 0.0;
    short k_ = 0;
    double factor_ = 0.0;
    double pricedLength_ = 0.0;
};

// 1.-4. By-pass side flow, AZ state, channel geometry and the pack, by-pass
// and total lengths. False when the lengths leave no plate pack.
bool Serie10Verification::Lengths(short lengthKind, double chosenLength) {
    // 1. Flow of the by-pass side, per module.
    byPassFlow_ = byPass_ ? (c_.latoByPass == 0 ? duty_.rinnovo.portata : duty_.espulsa.portata) : 0.0;

    // 2. AZ state.
    az_ = ((!byPass_ && c_.opzioneFiancoCliente != 3) || series_ == 11) ? 1 : 0;

    // 3. Channel geometry of the size.
    SetChannelGeometry(series_, model_);

    // 4. Pack, by-pass and total lengths.
    const short kind = c_.byPassKind;
    short rfState = 0;
    if (lengthKind == 0) {
        packLength_ = chosenLength;
        double partition = 0.0;
        if (byPass_) {
            byPassLength_ = ByPassLengthForPack(series_, 0, az_, 0, model_, packLength_, kind,
                                                c_.byPassLength, byPassFlow_, 1.0, 0, rfState, 0);
            partition = 20.0;
        }
        const double allowance = ModuleAllowance(series_, model_, rfState, az_, 0, 0);
        totalLength_ = ConvertLength(0, packLength_, kind, byPassLength_, allowance, partition);
        keptByPassLength_ = c_.byPassLength;
    } else {
        byPassLength_ = SplitTotalLength(series_, model_, 0, az_, 0, 1.0, byPassFlow_, kind, c_.byPassLength,
                                         chosenLength, 0, packLength_, rfState, 0);
        totalLength_ = chosenLength;
        keptByPassLength_ = c_.byPassLength != 0.0 ? c_.byPassLength : byPassLength_;
    }
    // A total length that leaves no plate pack cannot be rated.
    return Positive(packLength_) && Positive(totalLength_) && NonNegative(byPassLength_);
}

// 5.-10. Side-panel change, the rating of the packs and the options applied.
short Serie10Verification::Rate(short precision, PiastreResult& work) const {
    work.TipoFiancoChanged = az_ == 1 ? 1 : (c_.opzioneFiancoCliente == 1 ? 1 : 0);
    const short code =
        EvaluateSerie10Candidate(c_.gruppoCommerciale, precision, series_, model_, pitch_, packLength_,
                                 totalLength_, n_, modo_, duty_, safety_, 0, &work);
    if (code != kVerifySerie10Refused) {
        work.OpzAZselected = az_;
        work.OpzioneFiancoSelected = 1;
    }
    return code;
}

// 11. Modules priced: a modular exchanger is priced in sections of at most
// 600 mm (model 6) or 500 mm. False when the section count does not fit.
bool Serie10Verification::Modules(double discount) {
    k_ = modo_ == 2 ? 2 : n_;
    factor_ = discount;
    pricedLength_ = packLength_;
    if (c_.apparecchiModulari == 1) {
        const std::optional<short> sections =
            ShortIntegerPart(std::ceil(totalLength_ / (model_ == 6 ? 600.0 : 500.0)));
        if (!sections || *sections < 1) {
            return false;
        }
        k_ = *sections;
        pricedLength_ = totalLength_ / k_ - 2.0;
        factor_ = factor_ * 0.9;
    }
    return true;
}

// 12.-15. Price of packs, by-pass and dampers.
double Serie10Verification::Price(const PriceFactors& prices) const {
    const EngineState& st = State();
    const short kind = c_.byPassKind;

    // 12. Pack price.
    double packPrice =
        Series10PackPrice(1, series_, model_, pitch_, pricedLength_, c_.materiale, c_.options.opzioneTV) *
        GroupSeriesFactor(1, 2, 0) * factor_;
    if (k_ > 1) {
        packPrice = packPrice * k_;
    }

    // 13. By-pass price. The by-pass is priced at the length it has, also
    // when the record keeps the given length of 0.
    short damperCount = k_;
    short byPassCount = 0;
    short flag = 0;
    double byPassPrice = 0.0;
    if (byPass_) {
        damperCount = DamperCounts(k_, modo_, kind, c_.latoByPass, flag, byPassCount);
        if (byPassCount > 0) {
            byPassPrice =
                byPassCount * ByPassAndDamperPrice(c_.gruppoCommerciale, 2, model_, st.ChPlateSize,
                                                   packLength_, byPassLength_, 0, 1, c_.serrandaVerniciata,
                                                   prices.priceFactor, factor_, flag);
        }
    }

    // 14. Dampers, priced for every by-pass kind but 1, 4 and 11; their
    // price is divided by the transport and exchange factors.
    double damper1 = 0.0;
    double damper2 = 0.0;
    if (byPass_ && !IsOneOf(kind, {1, 4, 11})) {
        auto damperPrice = [&](double length) {
            double v = DamperPrice(c_.gruppoCommerciale, 2, model_, st.ChPlateSize, length, byPassLength_,
                                   kind, c_.serrandaVerniciata) *
                       prices.priceFactor;
            if (prices.priceFactor > 1.0) {
                v = v * factor_;
            }
            return v * damperCount / (prices.fTrsp * prices.fCambio);
        };
        damper1 = damperPrice(packLength_);
        if (kind >= 20 && kind <= 22) {
            damper2 = damperPrice(0.0);
        } else if (kind >= 23 && kind <= 25) {
            damper2 = damper1;
        }
    }

    // 15. Price.
    double sum = packPrice + byPassPrice;
    if (c_.options.opzioneSC > 1) {
        sum = PriceOptionAdjustment(series_, model_, c_.options.opzioneSC, 1, sum, k_);
    }
    return RoundPrice(damper1 + sum + damper2);
}

// 16.-17. Reference-condition rating and standard pressure drops.
void Serie10Verification::WriteReference(PiastreResult& work) const {
    const PackGeometry pack{series_, model_, State().ChPlateSize, pitch_, 0.0, packLength_};
    RateReferenceFigures(c_.gruppoCommerciale, pack, duty_, safety_, k_, modo_).WriteTo(work);
    work.NumeroModuli = 1;
}

// 18. By-pass fields and pitch.
void Serie10Verification::WriteByPass(PiastreResult& work) const {
    const EngineState& st = State();
    work.LunghezzaByPass = keptByPassLength_;
    work.DP_ByPass = byPassLength_ > 0.0 ? ByPassPressureDrop(series_, 0, model_, st.ChPlateSize,
                                                              c_.byPassKind, byPassFlow_, byPassLength_)
                                         : 0.0;
    work.P_mm = st.ChPitchMm;
}

} // namespace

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

    const short kind = construction.byPassKind;
    const bool damper = kind > 0 && !IsOneOf(kind, {1, 4, 11});
    if ((series != 10 && series != 11) || (lengthKind != 0 && lengthKind != 1) || kind < 0 ||
        !AllFinite({chosenLength, prices.priceFactor, prices.discount, construction.byPassLength,
                    prices.fTrsp, prices.fCambio}) ||
        !Positive(chosenLength) || construction.byPassLength < 0.0 ||
        (damper && !Positive(prices.fTrsp * prices.fCambio)) ||
        !OperatingPointValid(numeroApparecchiInSerie, modoCalcolo, duty, safetyMultiplier)) {
        return refuse(kVerifySerie10Refused);
    }
    // The channel geometry of a size without channel law would be the one
    // of an earlier call.
    if (!HasChannelLaw(series, modelloScelto)) {
        return refuse(kVerifySerie10NoPitch);
    }

    Serie10Verification v(series, modelloScelto, passoScelto, numeroApparecchiInSerie, modoCalcolo,
                          construction, duty, safetyMultiplier);
    if (!v.Lengths(lengthKind, chosenLength)) {
        return refuse(kVerifySerie10Refused);
    }
    // Rating, on a copy of the record so that a refusal leaves nothing
    // half-written.
    PiastreResult work = results[0];
    const short code = v.Rate(precision, work);
    if (code == kVerifySerie10Refused || !v.Modules(prices.discount)) {
        return refuse(kVerifySerie10Refused);
    }
    work.Prezzo = v.Price(prices);
    v.WriteReference(work);
    v.WriteByPass(work);
    if (!RecordFiguresFinite(work) || !std::isfinite(work.Prezzo)) {
        return refuse(kVerifySerie10Refused);
    }
    results[0] = work;
    // 19.
    return code;
}

} // namespace ostrel
