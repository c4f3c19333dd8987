#include "platecalc/engine/Series3Selection.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/CandidateRecord.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series3Candidate.h"
#include "platecalc/engine/Series3Price.h"
#include "platecalc/engine/SharedRoutines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

constexpr double kModuleLimitSingle = 2000.0;
constexpr double kLongestByPassStep = 10.0;
// Lengths tried by the length search at most; the limit (at most twice the
// longest pack) ends it long before.
constexpr int kMaxLengthSteps = 10000;

// The price tables of the family hold the temperature classes 0 to 2.
bool PricedTemperatureRange(short temperatureRange) {
    return temperatureRange >= 0 && temperatureRange <= 2;
}

// Prices the candidate of record local and copies the record to the next
// index with its price and side panel (and, when setDiscount, the discount
// multiplier): 2 when a figure of the record is not finite, -1 when the
// price cannot be made, 4 when the array is full (nothing written on any of
// them), else 0.
short PriceAndAppend(const PiastreResult& local, const Series3PriceTerms& terms, short sideCode,
                     bool setDiscount, PiastreResult* results, short& lastIndex) {
    if (!RecordFiguresFinite(local)) {
        return 2;
    }
    bool packsPriced = true;
    const double price = Series3ExchangerPrice(local, terms, Series3PriceRule::FreeSelection, packsPriced);
    if (!packsPriced || !std::isfinite(price)) {
        return kSelectionOtherFailure;
    }
    const int next = lastIndex + 1;
    if (results == nullptr || next < 0 || next > kPiastreResultCount - 1) {
        return 4;
    }
    PiastreResult& r = results[next];
    r = local;
    r.Prezzo = price;
    r.OpzioneFiancoSelected = sideCode;
    r.OpzioneCDselected = IsFiancoCodeCD(sideCode);
    r.TipoFiancoChanged = 0;
    if (setDiscount) {
        r.ScontoEffettivo = terms.discountMultiplier;
    }
    lastIndex = static_cast<short>(next);
    return 0;
}

// A total rounded to the production step; a step rounded down never leaves
// it shorter than the total of the shortest pack the allowed drop admits.
// False when that step up no longer fits the limit.
bool StepTotal(double exact, double shortest, double step, double limit, double& total) {
    total = RoundToStep(exact, step);
    if (!(total < shortest)) {
        return true;
    }
    total += step;
    return total <= limit;
}

// The duty an efficiency of kind 5 (and the ErP figure) is rated at: the
// fresh flow on both sides, fresh air at 5 deg C and exhaust air at 25 deg C
// with the given relative humidities.
Duty Kind5Duty(const Duty& d, double freshUmid, double exhaustUmid) {
    return Duty{d.pressure, {d.rinnovo.portata, 5.0, freshUmid}, {d.rinnovo.portata, 25.0, exhaustUmid}};
}

// Codes of the evaluation the candidate passes on; any other refusal gives
// no rated pack, so the required efficiency is not reached.
short EvaluationFailure(short code) {
    return (code == kCandidateTooLong || code == kCandidateNoPitch) ? code : 2;
}

// The record of a sized candidate was made (no code of the search).
constexpr short kRecordMade = -32768;

// The length search of a series-3 candidate, step by step: each step works
// on the values the steps before it left. Codes as SizeCandidateSerie3's.
class Serie3Sizing {
public:
    Serie3Sizing(short precision, const Construction& construction, short model, short pitch,
                 const Requirement& requirement, const Duty& duty, double safetyMultiplier)
        : precision_(precision), c_(construction), model_(model), pitch_(pitch), req_(requirement),
          duty_(duty), safety_(safetyMultiplier), kind5_(requirement.tipoRendimentoMin == 5) {}

    short Evaluate(const PriceFactors& prices, ResultArray& list);

private:
    bool FramesAndLimits();
    bool Feasible() const;
    bool LengthLoop();
    bool ModulesAndSidePanel();
    short EvaluateRecord(short lengthKind, double length, short kind, double byPassLength);
    short Record();

    const short precision_;
    const Construction& c_;
    const short model_;
    const short pitch_;
    const Requirement& req_;
    const Duty& duty_;
    const double safety_;
    const bool kind5_;

    double step_ = 0.0;
    double frameA_ = 0.0;
    double frameB_ = 0.0;
    double limit_ = 0.0;
    double available_ = 0.0;
    double minPack_ = 0.0;
    double pack_ = 0.0;
    double total_ = 0.0;
    short n_ = 1;
    short sideCode_ = 3;
    double byPass_ = 0.0;
    PiastreResult local_;
};

// Frames and limits: the frame constants of side panel 3, the length limit
// (twice the longest pack when there is none) and the length it leaves for
// the pack; false when it leaves none.
bool Serie3Sizing::FramesAndLimits() {
    const EngineState& st = State();
    const OptionSwitches& o = c_.options;
    step_ = model_ == 7 ? 5.0 : c_.lengthStep;
    SetFrameConstants(model_, o.opzioneAZ, o.opzioneRF, o.opzioneXS, 3, 0);
    frameA_ = st.FrameWidth;
    frameB_ = st.ByPassFrameWidth;
    const double maxPack = MaxPackLength(3, c_.materiale, model_, pitch_, c_.byPassKind, o.opzioneAZ,
                                         o.opzioneRF, o.opzioneXS, 3);
    limit_ = req_.lengthLimit;
    if (!(limit_ > 0.0)) {
        limit_ = 2.0 * maxPack;
    } else if (limit_ >= maxPack) {
        limit_ = std::min(limit_, 2.0 * maxPack);
    }
    available_ = ConvertLength(1, limit_, c_.byPassKind, c_.byPassLength, frameA_, frameB_);
    return available_ > 0.0;
}

// Feasibility at the whole available length.
bool Serie3Sizing::Feasible() const {
    return CheckMinimumEfficiency(
        model_, pitch_, available_, 1, kind5_ ? Kind5Duty(duty_, 80.0, 10.0) : duty_, c_.options.opzioneXS,
        req_.tipoRendimentoMin, safety_, req_.requiredEfficiency, req_.referenceRequirement);
}

// Length loop: the first pack, in steps from the shortest the drop admits,
// that reaches the minimum within the limit.
bool Serie3Sizing::LengthLoop() {
    const OptionSwitches& o = c_.options;
    double minimum = req_.requiredEfficiency;
    pack_ = minPack_;
    total_ = 0.0;
    bool ok = true;
    for (int i = 0; i < kMaxLengthSteps; ++i) {
        total_ = CandidateTotalLength(model_, pitch_, c_.materiale, duty_, o.opzioneAZ, o.opzioneRF,
                                      o.opzioneXS, c_.byPassKind, c_.latoByPass, c_.byPassLength, pack_,
                                      step_, frameA_, frameB_);
        if (!(total_ <= limit_)) {
            break;
        }
        const PackRating r = CalcEfficienciesSerie3(
            model_, pitch_, pack_, 1, kind5_ ? Kind5Duty(duty_, 80.0, 50.0) : duty_, o.opzioneXS, safety_);
        if (kind5_ && model_ == 7 &&
            (total_ <= 900.0 || (total_ <= 1100.0 && c_.byPassKind > 0) ||
             (total_ <= 2100.0 && IsOneOf(c_.byPassKind, {3, 4, 6, 7, 21, 22, 25})))) {
            minimum = 72.955;
        }
        ok = MeetsMinimumEfficiency(req_.tipoRendimentoMin, minimum, r.ratio, r.dryRatio, r.efficiency,
                                    r.dryEfficiency);
        if (ok) {
            const double erp = CalcEfficienciesSerie3(model_, pitch_, pack_, 1, Kind5Duty(duty_, 0.0, 0.0),
                                                      o.opzioneXS, safety_)
                                   .efficiency;
            ok = req_.referenceRequirement <= erp;
        }
        if (ok) {
            break;
        }
        pack_ = pack_ + step_;
        if (!(limit_ > total_)) {
            break;
        }
    }
    return total_ <= limit_ && ok;
}

// Modules, side panel and by-pass length; false when the stepped total no
// longer fits the limit.
bool Serie3Sizing::ModulesAndSidePanel() {
    const EngineState& st = State();
    const OptionSwitches& o = c_.options;
    const short kind = c_.byPassKind;
    const short firstSide = model_ <= 6 ? 1 : (kind > 0 ? 2 : 3);
    if (kind <= 0) {
        sideCode_ = MinSideCode(firstSide, 3, 3, model_, pitch_, c_.materiale, o.opzioneAZ, o.opzioneRF,
                                o.opzioneXS, 0, ConvertLength(0, pack_, 0, 0.0, frameA_, frameB_));
        SetFrameConstants(model_, o.opzioneAZ, o.opzioneRF, o.opzioneXS, sideCode_, 0);
        if (!StepTotal(ConvertLength(0, pack_, 0, 0.0, st.FrameWidth, st.ByPassFrameWidth),
                       ConvertLength(0, minPack_, 0, 0.0, st.FrameWidth, st.ByPassFrameWidth), step_, limit_,
                       total_)) {
            return false;
        }
        const double maxPackSide = MaxPackLength(3, c_.materiale, model_, pitch_, 0, o.opzioneAZ, o.opzioneRF,
                                                 o.opzioneXS, sideCode_);
        if (!(maxPackSide >= total_)) {
            n_ = 2;
            total_ = total_ / 2.0;
        }
        return true;
    }
    const bool exhaust = c_.latoByPass != 0;
    const double sideFlow = exhaust ? duty_.espulsa.portata : duty_.rinnovo.portata;
    const double sideTemp = exhaust ? duty_.espulsa.temp : duty_.rinnovo.temp;
    byPass_ = c_.byPassLength > 0.0 ? c_.byPassLength
                                    : SideByPassLength(model_, pitch_, duty_, kind, c_.latoByPass, pack_);
    sideCode_ = MinSideCode(firstSide, 3, 3, model_, pitch_, c_.materiale, o.opzioneAZ, o.opzioneRF,
                            o.opzioneXS, kind, ConvertLength(0, pack_, kind, byPass_, frameA_, frameB_));
    SetFrameConstants(model_, o.opzioneAZ, o.opzioneRF, o.opzioneXS, sideCode_, 0);
    if (!StepTotal(ConvertLength(0, pack_, kind, byPass_, st.FrameWidth, st.ByPassFrameWidth),
                   ConvertLength(0, minPack_, kind, byPass_, st.FrameWidth, st.ByPassFrameWidth), step_,
                   limit_, total_)) {
        return false;
    }
    const double maxPackSide = MaxPackLength(3, c_.materiale, model_, pitch_, kind, o.opzioneAZ, o.opzioneRF,
                                             o.opzioneXS, sideCode_);
    if (!(maxPackSide >= total_)) {
        n_ = 2;
        total_ = total_ / 2.0;
        if (c_.byPassLength > 0.0) {
            byPass_ = c_.byPassLength / 2.0;
        } else {
            double halfPack = 0.0;
            byPass_ = ByPassLengthForTotal(duty_.pressure, sideTemp, total_, model_, pitch_, kind,
                                           sideFlow / 2.0, st.HydraulicDiameter, halfPack);
        }
    }
    return true;
}

// The record of the candidate, of the total length (kind 1) or of the pack
// length (kind 0).
short Serie3Sizing::EvaluateRecord(short lengthKind, double length, short kind, double byPassLength) {
    const OptionSwitches& o = c_.options;
    return EvaluateCandidateSerie3(c_.gruppoCommerciale, precision_, model_, pitch_, lengthKind, length, kind,
                                   n_, c_.latoByPass, byPassLength, o.opzioneAZ, o.opzioneRF, o.opzioneXS, 0,
                                   duty_, safety_, 0, &local_, sideCode_, 0, c_.fiancoForzato, c_.twoModules,
                                   0, o.opzioneSC);
}

// The record at the sized total; a division into two modules is rated
// again so that the total keeps the second module's frames. kRecordMade,
// or the code of the search.
short Serie3Sizing::Record() {
    const EngineState& st = State();
    short code = EvaluateRecord(1, total_, c_.byPassKind, byPass_);
    if (code != kCandidateWritten) {
        return EvaluationFailure(code);
    }
    if (local_.NumeroModuli > 1 && kind5_) {
        const double total2 = total_ + 2.0 * st.FrameWidth;
        if (!(total2 <= limit_)) {
            return 1;
        }
        code = EvaluateRecord(1, total2, c_.byPassKind, byPass_);
        if (code != kCandidateWritten) {
            return EvaluationFailure(code);
        }
    } else if (local_.NumeroModuli > 1) {
        // Divided at the sized total, the pack would lose the second
        // module's frames after its drop and efficiency were found. The pack
        // of that total is rated again as given: the division lengthens the
        // total instead, which must stay within the limit.
        const short kind = c_.byPassKind > 0 ? c_.byPassKind : 0;
        const double sizedByPass = local_.LunghezzaByPass;
        const double sizedPack =
            ConvertLength(1, local_.LunghezzaTotale, kind, sizedByPass, st.FrameWidth, st.ByPassFrameWidth);
        code = EvaluateRecord(0, sizedPack, kind, sizedByPass);
        if (code != kCandidateWritten) {
            return EvaluationFailure(code);
        }
        if (!(local_.LunghezzaTotale <= limit_)) {
            return 1;
        }
    }
    return kRecordMade;
}

short Serie3Sizing::Evaluate(const PriceFactors& prices, ResultArray& list) {
    if (!FramesAndLimits() || !Feasible()) {
        return 2;
    }
    // Shortest pack within the pressure-drop limit.
    minPack_ =
        MinPackLengthForDrop(model_, pitch_, duty_, req_.allowedDrop, req_.requiredEfficiency, available_);
    if (!(minPack_ <= available_)) {
        return 1;
    }
    if (!LengthLoop()) {
        return 2;
    }
    if (!ModulesAndSidePanel()) {
        return 1;
    }
    if (const short code = Record(); code != kRecordMade) {
        return code;
    }
    return PriceAndAppend(local_, Series3Terms(c_, model_, pitch_, 0, n_, prices), sideCode_, false,
                          list.records, list.lastIndex);
}

} // namespace

short IsFiancoCodeCD(short fianco) {
    return (fianco == 1 || fianco == 2) ? 1 : 0;
}

double SideByPassLength(short model, short pitch, const Duty& duty, short byPassCode, short byPassSide,
                        double packLength) {
    const bool exhaust = byPassSide != 0;
    return PackByPassLengthSearch(
        duty.pressure, exhaust ? duty.espulsa.temp : duty.rinnovo.temp, model, pitch, packLength, byPassCode,
        exhaust ? duty.espulsa.portata : duty.rinnovo.portata, State().HydraulicDiameter);
}

short TryCandidateSerie3(short precision, const Construction& construction, short model, short pitch,
                         const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                         double safetyMultiplier, ResultArray& list, double cut, short customer) {
    State().CurrentTaglio = (cut >= 50.0 && cut <= 250.0) ? cut : 0.0;

    if (requirement.limitKind != 1) {
        // Sized on the absolute limit.
        Requirement within = requirement;
        within.lengthLimit = std::fabs(requirement.lengthLimit);
        return SizeCandidateSerie3(precision, construction, model, pitch, within, duty, prices,
                                   safetyMultiplier, list);
    }

    auto atLength = [&](double byPassLength) {
        return TryCandidateSerie3AtLength(precision, WithByPassLength(construction, byPassLength), model,
                                          pitch, requirement, duty, prices, safetyMultiplier, list);
    };

    if (construction.byPassLength > 0.0 || construction.byPassKind == 0 ||
        requirement.tipoRendimentoMin != 5 || customer != kLongestByPassCustomer) {
        return atLength(construction.byPassLength);
    }

    // The longest by-pass that still gives a record: each record found is
    // withdrawn and the by-pass tried 10 mm longer; the first trial without
    // a record puts the last good length back. The search ends as well when
    // the next trial would not be longer than the one that passed (the
    // by-pass of two modules settles at a fixed length) or the retries are
    // spent: the record found stays.
    double trial = 0.0;
    bool retried = false;
    for (int retry = 0;; ++retry) {
        const short before = list.lastIndex;
        const short code = atLength(trial);
        if (list.lastIndex == before) {
            return retried ? atLength(trial - kLongestByPassStep) : code;
        }
        const double next = list.records[list.lastIndex].LunghezzaByPass + kLongestByPassStep;
        if (retry + 1 >= kSelectionMaxByPassRetries || !(next > trial)) {
            return code;
        }
        list.lastIndex = static_cast<short>(list.lastIndex - 1);
        trial = next;
        retried = true;
    }
}

short SizeCandidateSerie3(short precision, const Construction& construction, short model, short pitch,
                          const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                          double safetyMultiplier, ResultArray& list) {
    if (!PricedTemperatureRange(construction.temperatureRange)) {
        return kSelectionOtherFailure;
    }
    // Without a positive step the search would not move on.
    if (construction.lengthStep <= 0) {
        return 2;
    }
    // A limit that is not a number is none to size within.
    if (std::isnan(requirement.lengthLimit)) {
        return 2;
    }
    return Serie3Sizing(precision, construction, model, pitch, requirement, duty, safetyMultiplier)
        .Evaluate(prices, list);
}

short TryCandidateSerie3AtLength(short precision, const Construction& construction, short model, short pitch,
                                 const Requirement& requirement, const Duty& duty, const PriceFactors& prices,
                                 double safetyMultiplier, ResultArray& list) {
    if (!PricedTemperatureRange(construction.temperatureRange)) {
        return kSelectionOtherFailure;
    }
    EngineState& st = State();

    // Side panel and frames.
    const short sideCode =
        MinSideCode(model <= 6 ? 1 : 3, 3, 3, model, pitch, construction.materiale,
                    construction.options.opzioneAZ, construction.options.opzioneRF,
                    construction.options.opzioneXS, construction.byPassKind, requirement.lengthLimit);
    SetFrameConstants(model, construction.options.opzioneAZ, construction.options.opzioneRF,
                      construction.options.opzioneXS, sideCode, 0);
    const double frameA = st.FrameWidth;
    const double frameB = st.ByPassFrameWidth;
    SetPlateGeometry(model, pitch, construction.options.opzioneXS);

    // Modules and lengths.
    short n = 1;
    double moduleLength = requirement.lengthLimit;
    double byPass = 0.0;
    double pack = 0.0;
    if (construction.byPassKind <= 0) {
        if (requirement.lengthLimit > kModuleLimitSingle) {
            n = SplitIntoModules(model, requirement.lengthLimit, moduleLength);
        }
        if (n < 1 || n > 2) {
            return 3;
        }
        pack = ConvertLength(1, moduleLength, construction.byPassKind, 0.0, frameA, frameB);
    } else {
        double ignored = 0.0;
        n = SplitIntoModules(model, requirement.lengthLimit, ignored);
        if (n < 1 || n > 2) {
            return 3;
        }
        const bool exhaust = construction.latoByPass != 0;
        const double sideFlow = (exhaust ? duty.espulsa.portata : duty.rinnovo.portata) / n;
        if (construction.byPassLength > 0.0) {
            pack = ConvertLength(1, requirement.lengthLimit, construction.byPassKind,
                                 construction.byPassLength, frameA, frameB);
            byPass = construction.byPassLength;
        } else {
            byPass = ByPassLengthForTotalFullSize(
                duty.pressure, exhaust ? duty.espulsa.temp : duty.rinnovo.temp, requirement.lengthLimit,
                model, pitch, construction.byPassKind, sideFlow, st.HydraulicDiameter, pack);
        }
        byPass = byPass / n;
        moduleLength = requirement.lengthLimit / n;
    }
    // A by-pass that takes the whole length leaves no pack to rate.
    if (!(pack > 0.0) || !std::isfinite(pack)) {
        return 2;
    }

    // The record: at the rating states for kind 5, else at the design states.
    const bool kind5 = requirement.tipoRendimentoMin == 5;
    PiastreResult local;
    auto evaluate = [&](bool rating) {
        const bool k5 = rating && kind5;
        return EvaluateCandidateSerie3(
            construction.gruppoCommerciale, precision, model, pitch, 1, moduleLength, construction.byPassKind,
            n, construction.latoByPass, byPass, construction.options.opzioneAZ,
            construction.options.opzioneRF, construction.options.opzioneXS, 0,
            k5 ? Kind5Duty(duty, 80.0, 50.0) : duty, safetyMultiplier, 0, &local, sideCode, 0,
            construction.fiancoForzato, construction.twoModules, 0, construction.options.opzioneSC);
    };
    short code = evaluate(true);
    if (code != kCandidateWritten) {
        return EvaluationFailure(code);
    }

    // Pressure drop: two modules are allowed 10 % more.
    const double dropLimit = local.NumeroModuli > 1 ? requirement.allowedDrop * 1.1 : requirement.allowedDrop;
    if (!(local.DPaRinnovo <= dropLimit && local.DPaEspulsa <= dropLimit)) {
        return 1;
    }
    if (!MeetsMinimumEfficiency(requirement.tipoRendimentoMin, requirement.requiredEfficiency,
                                local.TemperatureRatio, local.RTdry, local.Rendimento, local.EtaDry)) {
        return 2;
    }
    const double erp = CalcEfficienciesSerie3(model, pitch, pack, n, Kind5Duty(duty, 50.0, 5.0),
                                              construction.options.opzioneXS, safetyMultiplier)
                           .efficiency;
    if (!(erp >= requirement.referenceRequirement)) {
        return 2;
    }
    if (kind5) {
        code = evaluate(false);
        if (code != kCandidateWritten) {
            return EvaluationFailure(code);
        }
    }
    const Series3PriceTerms terms = Series3Terms(construction, model, pitch, 0, n, prices);
    return PriceAndAppend(local, terms, sideCode, true, list.records, list.lastIndex);
}

} // namespace ostrel
