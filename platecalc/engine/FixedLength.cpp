/*
 * Evaluates one candidate pack for a given total length and appends it to the result list if it is
 * acceptable. EvaluateFixedLength checks the inputs and then drives a FixedLengthEvaluation
 * through arrangement, module division, rating, pricing and recording. Each step leaves its
 * results in members that the next ones read, so the order is fixed. RatePacks,
 * WriteRatingFigures, PriceInputOf and CandidatePrice keep no data of their own between calls, but
 * rating and pricing read settings from the shared engine state.
 */
#include "platecalc/engine/FixedLength.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/CandidateRecord.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SharedRoutines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// A length shared by several exchangers has no centre by-pass: kinds 3, 4
// and 6 become the side kinds 2, 1 and 5.
short KindForSeveralExchangers(short kind) {
    switch (kind) {
    case 3:
        return 2;
    case 4:
        return 1;
    case 6:
        return 5;
    default:
        return kind;
    }
}

} // namespace

PackRating RatePacks(const Duty& duty, const PackGeometry& pack, short n, short release) {
    const EngineState& st = State();
    PackRating r;
    // Only this branch multiplies the condensate by n here; the figure of the other branch is
    // taken as it is returned. The powers are multiplied for both, so r then holds them for all n
    // packs.
    if (pack.series == 1 || pack.series == 5) {
        r = PackPerformance(duty, pack, n, release);
        r.condensate *= n;
    } else {
        r = CalcPackPerformance(duty, pack, n, release, st.ModuleSettingZero, st.SafetyMultiplier, true);
    }
    r.power1 *= n;
    r.power2 *= n;
    return r;
}

void WriteRatingFigures(PiastreResult& rec, const PackRating& r, double tempRinnovo, double tempEspulsa) {
    // The larger of the two drops stands for the record as a whole.
    rec.PerditaCarico = std::max(r.drop1, r.drop2);
    rec.DPaRinnovo = r.drop1;
    rec.DPaEspulsa = r.drop2;
    rec.Rendimento = r.efficiency;
    rec.TemperatureRatio = r.ratio;
    rec.Potenza = r.power1;
    rec.PotenzaSensibile = r.power2;
    rec.TempRinnovoOut = r.t1Out;
    rec.UReRinnovoOut = r.rh1Out;
    rec.TempEspulsaOut = r.t2Out;
    rec.UReEspulsaOut = r.rh2Out;
    rec.EtaDry = r.dryEfficiency;
    rec.RTdry = r.dryRatio;
    // Condensate and frost belong to the warmer stream, here the exhaust air. Equal temperatures
    // fall to the fresh air side. The opposite side is set to 0 explicitly, so a reused record
    // keeps no earlier figures.
    if (tempEspulsa > tempRinnovo) {
        rec.DxEspulsa = r.condensate;
        rec.PercentFrostEspulsa = r.frostShare;
        rec.DxRinnovo = 0.0;
        rec.PercentFrostRinnovo = 0.0;
    } else {
        rec.DxRinnovo = r.condensate;
        rec.PercentFrostRinnovo = r.frostShare;
        rec.DxEspulsa = 0.0;
        rec.PercentFrostEspulsa = 0.0;
    }
}

// Copies only what is known before the arrangement. The lengths, the allowance and the numbers of
// exchangers and modules are left for the caller, who must also replace by-pass kind, by-pass
// length, RF and AZ where the arrangement has changed them.
CandidatePriceInput PriceInputOf(const PackGeometry& candidate, const Construction& construction,
                                 const PriceFactors& prices) {
    const OptionSwitches& o = construction.options;
    CandidatePriceInput in;
    in.series = candidate.series;
    in.model = candidate.model;
    in.plateSize = candidate.plateSide;
    in.pitchCode = candidate.pitchCode;
    in.temperatureRange = construction.temperatureRange;
    in.materiale = construction.materiale;
    in.gruppoCommerciale = construction.gruppoCommerciale;
    in.byPassKind = construction.byPassKind;
    in.byPassLength = construction.byPassLength;
    in.opzioneSC = o.opzioneSC;
    in.opzioneTV = o.opzioneTV;
    in.rf = o.opzioneRF;
    in.opzioneXS = o.opzioneXS;
    in.opzionePV = o.opzionePV;
    in.az = o.opzioneAZ;
    in.opzioneCP = o.opzioneCP;
    in.opzioneCS = o.opzioneCS;
    in.opzioneNS = o.opzioneNS;
    in.priceFactor = prices.priceFactor;
    in.discount = prices.discount;
    in.apparecchiModulari = construction.apparecchiModulari;
    in.fTrsp = prices.fTrsp;
    in.fCambio = prices.fCambio;
    return in;
}

double CandidatePrice(const CandidatePriceInput& in) {
    const short kind = in.byPassKind;
    const short n = in.exchangers;
    // Limits the count to the one or two sections that the split record is read for below; 0
    // counts as 1.
    const short modules = in.modules >= 2 ? 2 : 1;

    short damperCount = 0;
    short byPassCount = 0;
    short flag = 0;
    // Without a by-pass both counts stay 0. With one, this must run before the split and the
    // by-pass price, which receive the same flag variable.
    if (kind > 0) {
        damperCount = in.verification
                          ? DamperCounts(n, in.modoCalcolo, kind, in.latoByPass, flag, byPassCount)
                          : DamperCounts(n, n > 1 ? 1 : 0, kind, 0, flag, byPassCount);
    }
    TwoModuleRecord sections;
    SplitIntoTwoModules(sections, in.lengthPerExchanger, in.packLength, in.allowance, kind, flag, modules);

    double sectionSum = 0.0;
    double byPassPrice = 0.0;
    for (int i = 0; i < modules; ++i) {
        const short mark = static_cast<short>(sections.part[i][2]);
        double priced = sections.part[i][1];
        // Kind 12 is priced as two packs of half the length: the length is halved here and the
        // price doubled below. The by-pass price further down also receives the halved length.
        if (kind == 12) {
            priced /= 2.0;
        }
        double price = 0.0;
        if (in.series == 10 && !in.verification) {
            double k = 1.0;
            if (in.apparecchiModulari == 1) {
                // The total length is cut into equal units of at most 500 mm, or 600 mm for model
                // 6, and each is priced 2 mm shorter. A total of 1300 mm gives ceil(2.6) = 3 units
                // of 433.3 - 2 = 431.3 mm, and the price is then multiplied by 3. This replaces
                // the length from the split.
                k = std::ceil(in.totalLength / (in.model == 6 ? 600.0 : 500.0));
                priced = in.totalLength / k - 2.0;
            }
            price =
                Series10PackPrice(1, in.series, in.model, in.pitchCode, priced, in.materiale, in.opzioneTV) *
                in.discount;
            if (in.apparecchiModulari == 1) {
                price *= k;
            }
        } else {
            price = PackListPrice(1, in.materiale, in.series, in.model, in.pitchCode, in.temperatureRange,
                                  mark, priced, in.opzioneSC, in.opzioneTV, in.rf, in.opzioneXS, in.opzionePV,
                                  in.az, in.opzioneCP, in.opzioneCS, in.opzioneNS, in.gruppoCommerciale) *
                    in.priceFactor * in.discount;
        }
        if (kind == 12) {
            price *= 2.0;
        }
        // The section price so far is for one exchanger; a count of 0 or 1 leaves it unchanged.
        if (n > 1) {
            price *= n;
        }
        // In a verification, calculation mode 2 doubles the pack price on top of the number of
        // exchangers.
        if (in.verification && in.modoCalcolo == 2) {
            price *= 2.0;
        }
        sectionSum += price;

        // Only the last section's by-pass counts.
        if (mark == 0) {
            byPassPrice = 0.0;
        } else {
            short row = 1;
            short type = 1;
            if (!in.verification) {
                // Series 1 and 2 read row 1 whatever their commercial group; series 2 brings the
                // group in afterwards through GroupPriceFactor. A verification keeps row 1 and
                // type 1.
                row = (in.series == 1 || in.series == 2) ? 1 : in.gruppoCommerciale;
                type = IsOneOf(mark, {3, 4, 6, 22, 25}) ? 4 : 1;
            }
            double b = ByPassAndDamperPrice(row, in.series, in.model, in.plateSize, priced, in.byPassLength,
                                            in.rf, type, State().SerrandaVerniciataSetting, in.priceFactor,
                                            in.discount, flag);
            if (in.series == 2) {
                b *= GroupPriceFactor(in.gruppoCommerciale);
            }
            byPassPrice = b * byPassCount;
        }
    }

    double d = 0.0;
    double e = 0.0;
    // Kinds 1 and 4 have a by-pass but no separately priced damper, and neither has kind 11 in a
    // verification.
    if (kind > 0 && kind != 1 && kind != 4 && !(in.verification && kind == 11)) {
        auto damper = [&](double packLength) {
            double v = DamperPrice(in.gruppoCommerciale, in.series, in.model, in.plateSize, packLength,
                                   in.byPassLength, kind, State().SerrandaVerniciataSetting) *
                       in.priceFactor;
            // The discount is applied to the damper only when the price factor is above 1; with a
            // factor of exactly 1 the damper is priced without it.
            if (in.priceFactor > 1.0) {
                v *= in.discount;
            }
            return v * damperCount / (in.fTrsp * in.fCambio);
        };
        d = damper(in.packLength);
        // Kinds 20 to 25 carry a second damper amount. For 20 to 22 it is priced with a pack
        // length of 0, for 23 to 25 it equals the first one.
        if (kind >= 20 && kind <= 22) {
            e = damper(0.0);
        } else if (kind >= 23 && kind <= 25) {
            e = d;
        }
    }
    // This combination pays 20 % more for by-pass and dampers; the pack price is not raised.
    if (in.series == 1 && in.model == 4 && in.pitchCode == 8) {
        byPassPrice *= 1.2;
        d *= 1.2;
        e *= 1.2;
    }
    double sum = sectionSum + byPassPrice;
    // The SC adjustment works on packs and by-pass together. The damper amounts are added after
    // it, so they are not adjusted, and the rounding is done once on the full sum.
    if (in.opzioneSC > 0) {
        sum = PriceOptionAdjustment(in.series, in.model, in.opzioneSC, modules, sum, n);
    }
    return RoundPrice(sum + d + e);
}

namespace {

// One fixed-length evaluation, step by step: the arrangement of the length
// into exchangers, the module count, the rating and its acceptance, the
// price and the record.
class FixedLengthEvaluation {
public:
    // The inputs are held by reference and not copied, so they must outlive the evaluation.
    FixedLengthEvaluation(const PackGeometry& candidate, const Construction& construction,
                          const Requirement& requirement, const Duty& duty)
        : k_(candidate), c_(construction), req_(requirement), duty_(duty) {}

    void Arrange(short sideCode);
    void Modules();
    short RateAndAccept();
    double Price(const PriceFactors& prices) const;
    short Append(double price, double discount, ResultArray& list) const;

    // The exchangers the length holds, 915 for a pack longer than allowed.
    short Exchangers() const { return n_; }
    double Pack() const { return pack_; }

private:
    short Arrangement(short model, double flow, short kind, double byPassLength);

    const PackGeometry& k_;
    const Construction& c_;
    const Requirement& req_;
    const Duty& duty_;

    short release_ = 0;
    // AZ option in effect: the construction's own, or 1 once the side code is 1.
    short effAz_ = 0;
    // Flow in m3/h of the stream on the by-pass side, used for the arrangement and the by-pass
    // pressure drop.
    double moduleFlow_ = 0.0;
    short side_ = 0;
    short kind_ = 0;
    double bpLength_ = 0.0;
    // Pack length of one exchanger. The arrangement writes it and the module division may change
    // it, so it must be read after both.
    double pack_ = 0.0;
    // RF state reported by the arrangement. effRf_ combines it with the customer's option, so the
    // two can differ.
    short rfState_ = 0;
    short n_ = 0;
    short effRf_ = 0;
    double h_ = 0.0;
    // Total length divided by the number of exchangers, set in Modules and needed for the price.
    double perExchanger_ = 0.0;
    short modules_ = 1;
    short tipoFiancoChanged_ = 0;
    // The candidate with the arranged pack length; the frost search reuses it after the rating.
    PackGeometry rated_;
    PackRating r_;
};

// Refreshes by-pass length, pack length and RF state along with the count it returns. It reads
// side_ and effAz_, so it has to be repeated whenever one of them, or the by-pass kind, changes.
short FixedLengthEvaluation::Arrangement(short model, double flow, short kind, double byPassLength) {
    return ArrangeTotalLength(model, k_.plateSide, k_.series, c_.materiale, c_.options.opzioneRF, effAz_,
                              c_.options.opzioneXS, c_.options.opzionePV, side_, k_.pitchCode, k_.pitchMm,
                              flow, kind, byPassLength, req_.lengthLimit, release_, bpLength_, pack_,
                              rfState_, c_.opzioneAF, c_.apparecchiModulari);
}

// 1.-3. Working values and the arrangement of the total length, then the
// module allowance.
void FixedLengthEvaluation::Arrange(short sideCode) {
    // 1. Working values.
    release_ = GroupReleaseCode(c_.gruppoCommerciale);
    effAz_ = sideCode == 1 ? 1 : c_.options.opzioneAZ;
    // latoByPass 0 puts the by-pass on the fresh air, any other value on the exhaust air.
    moduleFlow_ = c_.latoByPass == 0 ? duty_.rinnovo.portata : duty_.espulsa.portata;
    side_ = sideCode;
    kind_ = c_.byPassKind;

    // 2. Exchanger arrangement of the total length.
    n_ = Arrangement(k_.model, moduleFlow_, kind_, c_.byPassLength);
    // 915 (a pack longer than allowed) is no count of exchangers: it ends the
    // evaluation at step 4 and changes neither the kind nor the side code.
    const auto several = [](short count) { return count > 1 && count != 915; };
    // The first pass is made with the requested kind to learn the count. If two exchangers come
    // out for kind 3, the kind becomes 2 and the length is arranged again, because by-pass and
    // pack lengths were worked out for the old kind.
    if (several(n_) && kind_ > 0) {
        kind_ = KindForSeveralExchangers(kind_);
        n_ = Arrangement(k_.model, moduleFlow_, kind_, c_.byPassLength);
    }
    effRf_ = rfState_ == 1 ? 1 : c_.options.opzioneRF;

    // 3. Model 3 split into several exchangers with the customer's side code 3.
    if (k_.model == 3 && c_.opzioneFiancoCliente == 3 && several(n_) && kind_ <= 0) {
        // The side code is looked up for the length of a single exchanger: 3000 mm over two
        // exchangers is checked as 1500 mm. Since the code enters the arrangement, the length is
        // then arranged a third time, now without flow or by-pass.
        side_ = MinSideCode(1, 3, k_.series, 3, k_.pitchCode, c_.materiale, effAz_, effRf_,
                            c_.options.opzioneXS, 0, req_.lengthLimit / n_);
        if (side_ == 1) {
            effAz_ = 1;
        }
        n_ = Arrangement(3, 0.0, 0, 0.0);
    }
    // Comes last because it depends on the final AZ and RF values; both the module division and
    // the price use it.
    h_ = ModuleAllowance(k_.series, k_.model, effRf_, effAz_, 0, c_.opzioneAF);
}

// 5. Module count.
void FixedLengthEvaluation::Modules() {
    // The caller has already limited n_ to 1 to 3, so this cannot divide by zero.
    perExchanger_ = req_.lengthLimit / n_;
    auto divide = [&](short sideCode, short forced) {
        return ModuleDivisionCheck(k_.series, k_.model, k_.pitchCode, kind_, perExchanger_, effAz_, 0,
                                   c_.options.opzioneXS, h_, h_, pack_, 1, sideCode, c_.opzioneAF, forced,
                                   c_.options.opzioneSC, c_.options.opzioneTV);
    };
    // A pack with RF is kept in one module, even when two modules were asked for.
    if (effRf_ != 0 || rfState_ != 0) {
        modules_ = 1;
    } else if (c_.twoModules == 1) {
        modules_ = divide(side_, 1);
    } else if (IsOneOf(k_.pitchCode, {4, 5, 8, 9, 10, 11, 12})) {
        // The first division may change the pack length. If it yields two modules and the side is
        // not forced, the length is put back and the division repeated with side code 3; without
        // this the second call would start from an already divided pack.
        const double undivided = pack_;
        modules_ = divide(side_, 0);
        if (modules_ == 2 && c_.fiancoForzato == 0) {
            pack_ = undivided;
            modules_ = divide(3, 0);
            // Marks in the record that the side type differs from the one asked for.
            tipoFiancoChanged_ = 1;
        }
    } else if (IsOneOf(kind_, {3, 4, 6})) {
        // For the remaining pitch codes only the centre by-pass kinds are divided. Several
        // exchangers no longer have these kinds after Arrange, so this concerns a single
        // exchanger. In other cases modules_ stays 1 and the pack length is unchanged.
        modules_ = divide(side_, 0);
    }
}

// 6.-9. Rating and acceptance; kind 5 is rated at balanced flows, fresh air
// 5 deg C 80 %, exhaust air 25 deg C 60 %, and the record then holds the
// design-point figures. Returns the code of a rejection, else done.
short FixedLengthEvaluation::RateAndAccept() {
    rated_ = k_;
    rated_.length = pack_;
    const bool fixedPoint = req_.tipoRendimentoMin == 5;
    // Both streams take the fresh air flow, which makes the flows equal whatever the duty says.
    const Duty fixedDuty{
        duty_.pressure, {duty_.rinnovo.portata, 5.0, 80.0}, {duty_.rinnovo.portata, 25.0, 60.0}};
    r_ = RatePacks(fixedPoint ? fixedDuty : duty_, rated_, n_, release_);

    // 8. Acceptance; a figure that is not a number fails both tests.
    const double dropLimit = req_.allowedDrop * (modules_ == 2 ? 1.1 : 1.02);
    // For kind 5 these are the drops at the fixed conditions, not those of the duty.
    if (!(r_.drop1 <= dropLimit && r_.drop2 <= dropLimit)) {
        return kFixedLengthDropTooHigh;
    }
    if (!MeetsMinimumEfficiency(req_.tipoRendimentoMin, req_.requiredEfficiency, r_.ratio, r_.dryRatio,
                                r_.efficiency, r_.dryEfficiency)) {
        return kFixedLengthEfficiencyLow;
    }

    // 9. The record holds the design-point figures.
    if (fixedPoint) {
        // Replaces the fixed-condition figures after acceptance; the duty's own figures are not
        // tested again.
        r_ = RatePacks(duty_, rated_, n_, release_);
    }
    return kFixedLengthDone;
}

// 10. Price.
double FixedLengthEvaluation::Price(const PriceFactors& prices) const {
    CandidatePriceInput in = PriceInputOf(k_, c_, prices);
    // The arrangement may have changed kind, by-pass length, RF and AZ, so the construction's
    // values copied by PriceInputOf are overwritten with those in effect.
    in.byPassKind = kind_;
    in.byPassLength = bpLength_;
    in.rf = effRf_;
    in.az = effAz_;
    in.totalLength = req_.lengthLimit;
    in.lengthPerExchanger = perExchanger_;
    in.packLength = pack_;
    in.allowance = h_;
    in.exchangers = n_;
    in.modules = modules_;
    return CandidatePrice(in);
}

// 11.-13. The record's figures, appended to the array.
short FixedLengthEvaluation::Append(double price, double discount, ResultArray& list) const {
    // 11. The array holds 500 records; the last index never passes 499.
    if (list.records == nullptr || list.lastIndex < -1 || list.lastIndex >= kPiastreResultCount - 1) {
        return kFixedLengthArrayFull;
    }
    const short index = static_cast<short>(list.lastIndex + 1);

    // 12. The record's figures.
    const double dpByPass = kind_ > 0 ? ByPassPressureDrop(k_.series, effRf_, k_.model, k_.plateSide, kind_,
                                                           moduleFlow_, bpLength_)
                                      : 0.0;
    double tempStartFrost = kFrostStartNotSearched;
    // The frost start temperature is searched only when the rating shows frost; otherwise the
    // record holds the constant that marks it as not searched.
    if (r_.frostShare > 0.0) {
        tempStartFrost = FrostStartSearch(duty_, rated_, release_, n_, State().SafetyMultiplier);
    }
    const double lengthPerExchanger = req_.lengthLimit / n_;
    const short sideSelected = MinSideCode(1, 3, k_.series, k_.model, k_.pitchCode, c_.materiale, effAz_,
                                           rfState_, c_.options.opzioneXS, kind_, lengthPerExchanger);
    CandidateRecordFigures fig;
    fig.exchangers = n_;
    fig.series = k_.series;
    fig.gruppoCommerciale = c_.gruppoCommerciale;
    fig.model = k_.model;
    fig.pitchCode = k_.pitchCode;
    fig.packLength = pack_;
    fig.byPassLength = bpLength_;
    fig.lengthPerExchanger = lengthPerExchanger;
    fig.tipoFiancoChanged = tipoFiancoChanged_;
    fig.sideSelected = sideSelected;
    fig.rfSelected = rfState_;
    fig.azSelected = effAz_;
    fig.modules = modules_;
    fig.price = price;
    fig.discount = discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    // Converts m3/h of all exchangers to m3/s of one: 7200 m3/h over two exchangers is 7200 / (2 *
    // 3600) = 1 m3/s.
    fig.velocityFresh =
        PackFaceVelocity(k_.series, effRf_, k_.model, duty_.rinnovo.portata / (n_ * 3600.0), pack_);
    fig.velocityExhaust =
        PackFaceVelocity(k_.series, effRf_, k_.model, duty_.espulsa.portata / (n_ * 3600.0), pack_);
    // A candidate with figures that are not finite is dropped without an error code: the list and
    // its last index stay as they were.
    if (!CandidateFiguresFinite(fig, r_)) {
        return kFixedLengthDone;
    }
    WriteCandidateRecord(list.records[index], fig, r_, duty_.rinnovo.temp, duty_.espulsa.temp);

    // 13.
    list.lastIndex = index;
    return kFixedLengthDone;
}

} // namespace

// A return of kFixedLengthDone does not prove that a record was added. It is also returned for an
// unusable exchanger count, for no positive pack length and for figures that are not finite; a
// caller who needs to know must compare list.lastIndex before and after.
short EvaluateFixedLength(const PackGeometry& candidate, const Construction& construction, short sideCode,
                          const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                          ResultArray& list) {
    // The finite test is needed beside the sign tests, because an infinite flow or length would
    // pass those.
    if (!AllFinite({candidate.plateSide, candidate.pitchMm, construction.byPassLength,
                    requirement.requiredEfficiency, prices.priceFactor, requirement.allowedDrop,
                    prices.discount, requirement.lengthLimit, duty.rinnovo.portata, duty.rinnovo.temp,
                    duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid,
                    duty.pressure, prices.fTrsp, prices.fCambio}) ||
        !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0) ||
        !(requirement.lengthLimit > 0.0)) {
        return kFixedLengthNoArrangement;
    }

    FixedLengthEvaluation e(candidate, construction, requirement, duty);
    e.Arrange(sideCode);

    // 4. No exchanger, or no positive pack left: nothing to write. A count
    // outside 1 to 3 (915, or more exchangers than an arrangement makes)
    // carries no pack of its own either.
    const short n = e.Exchangers();
    // Only a count of exactly 0 is reported as no arrangement; other counts outside 1 to 3 end
    // quietly with the done code.
    const short code = n == 0 ? kFixedLengthNoArrangement : kFixedLengthDone;
    if (n < 1 || n > 3 || !(e.Pack() > 0.0)) {
        return code;
    }
    e.Modules();
    // Tested a second time because the module division may have changed the pack length.
    if (!(e.Pack() > 0.0)) {
        return code;
    }
    const short accepted = e.RateAndAccept();
    // A rejected candidate leaves here, so it is neither priced nor written to the list.
    if (accepted != kFixedLengthDone) {
        return accepted;
    }
    const double price = e.Price(prices);
    return e.Append(price, prices.discount, list);
}

} // namespace ostrel
