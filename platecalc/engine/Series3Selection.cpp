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
    EngineState& st = State();
    const bool kind5 = requirement.tipoRendimentoMin == 5;

    // Frames and limits.
    const double step = model == 7 ? 5.0 : construction.lengthStep;
    SetFrameConstants(model, construction.options.opzioneAZ, construction.options.opzioneRF,
                      construction.options.opzioneXS, 3, 0);
    const double frameA = st.FrameWidth;
    const double frameB = st.ByPassFrameWidth;
    const double maxPack = MaxPackLength(3, construction.materiale, model, pitch, construction.byPassKind,
                                         construction.options.opzioneAZ, construction.options.opzioneRF,
                                         construction.options.opzioneXS, 3);
    double limit = requirement.lengthLimit;
    if (!(limit > 0.0)) {
        limit = 2.0 * maxPack;
    } else if (limit >= maxPack) {
        limit = std::min(limit, 2.0 * maxPack);
    }
    const double available =
        ConvertLength(1, limit, construction.byPassKind, construction.byPassLength, frameA, frameB);
    if (!(available > 0.0)) {
        return 2;
    }

    // Feasibility at the whole available length.
    if (!CheckMinimumEfficiency(model, pitch, available, 1, kind5 ? Kind5Duty(duty, 80.0, 10.0) : duty,
                                construction.options.opzioneXS, requirement.tipoRendimentoMin,
                                safetyMultiplier, requirement.requiredEfficiency,
                                requirement.referenceRequirement)) {
        return 2;
    }

    // Shortest pack within the pressure-drop limit.
    const double minPack = MinPackLengthForDrop(model, pitch, duty, requirement.allowedDrop,
                                                requirement.requiredEfficiency, available);
    if (!(minPack <= available)) {
        return 1;
    }

    // Length loop: the first pack, in steps, that reaches the minimum.
    double minimum = requirement.requiredEfficiency;
    double pack = minPack;
    double total = 0.0;
    bool ok = true;
    for (int i = 0; i < kMaxLengthSteps; ++i) {
        total = CandidateTotalLength(
            model, pitch, construction.materiale, duty, construction.options.opzioneAZ,
            construction.options.opzioneRF, construction.options.opzioneXS, construction.byPassKind,
            construction.latoByPass, construction.byPassLength, pack, step, frameA, frameB);
        if (!(total <= limit)) {
            break;
        }
        const PackRating r =
            CalcEfficienciesSerie3(model, pitch, pack, 1, kind5 ? Kind5Duty(duty, 80.0, 50.0) : duty,
                                   construction.options.opzioneXS, safetyMultiplier);
        if (kind5 && model == 7 &&
            (total <= 900.0 || (total <= 1100.0 && construction.byPassKind > 0) ||
             (total <= 2100.0 && IsOneOf(construction.byPassKind, {3, 4, 6, 7, 21, 22, 25})))) {
            minimum = 72.955;
        }
        ok = MeetsMinimumEfficiency(requirement.tipoRendimentoMin, minimum, r.ratio, r.dryRatio, r.efficiency,
                                    r.dryEfficiency);
        if (ok) {
            const double erp = CalcEfficienciesSerie3(model, pitch, pack, 1, Kind5Duty(duty, 0.0, 0.0),
                                                      construction.options.opzioneXS, safetyMultiplier)
                                   .efficiency;
            ok = requirement.referenceRequirement <= erp;
        }
        if (ok) {
            break;
        }
        pack = pack + step;
        if (!(limit > total)) {
            break;
        }
    }
    if (!(total <= limit) || !ok) {
        return 2;
    }

    // Modules, side panel and by-pass length.
    short n = 1;
    short sideCode = 3;
    double byPass = 0.0;
    const short firstSide = model <= 6 ? 1 : (construction.byPassKind > 0 ? 2 : 3);
    if (construction.byPassKind <= 0) {
        sideCode =
            MinSideCode(firstSide, 3, 3, model, pitch, construction.materiale, construction.options.opzioneAZ,
                        construction.options.opzioneRF, construction.options.opzioneXS, 0,
                        ConvertLength(0, pack, 0, 0.0, frameA, frameB));
        SetFrameConstants(model, construction.options.opzioneAZ, construction.options.opzioneRF,
                          construction.options.opzioneXS, sideCode, 0);
        if (!StepTotal(ConvertLength(0, pack, 0, 0.0, st.FrameWidth, st.ByPassFrameWidth),
                       ConvertLength(0, minPack, 0, 0.0, st.FrameWidth, st.ByPassFrameWidth), step, limit,
                       total)) {
            return 1;
        }
        const double maxPackSide =
            MaxPackLength(3, construction.materiale, model, pitch, 0, construction.options.opzioneAZ,
                          construction.options.opzioneRF, construction.options.opzioneXS, sideCode);
        if (!(maxPackSide >= total)) {
            n = 2;
            total = total / 2.0;
        }
    } else {
        const bool exhaust = construction.latoByPass != 0;
        const double sideFlow = exhaust ? duty.espulsa.portata : duty.rinnovo.portata;
        const double sideTemp = exhaust ? duty.espulsa.temp : duty.rinnovo.temp;
        byPass = construction.byPassLength > 0.0
                     ? construction.byPassLength
                     : SideByPassLength(model, pitch, duty, construction.byPassKind, construction.latoByPass,
                                        pack);
        sideCode = MinSideCode(firstSide, 3, 3, model, pitch, construction.materiale,
                               construction.options.opzioneAZ, construction.options.opzioneRF,
                               construction.options.opzioneXS, construction.byPassKind,
                               ConvertLength(0, pack, construction.byPassKind, byPass, frameA, frameB));
        SetFrameConstants(model, construction.options.opzioneAZ, construction.options.opzioneRF,
                          construction.options.opzioneXS, sideCode, 0);
        if (!StepTotal(
                ConvertLength(0, pack, construction.byPassKind, byPass, st.FrameWidth, st.ByPassFrameWidth),
                ConvertLength(0, minPack, construction.byPassKind, byPass, st.FrameWidth,
                              st.ByPassFrameWidth),
                step, limit, total)) {
            return 1;
        }
        const double maxPackSide = MaxPackLength(
            3, construction.materiale, model, pitch, construction.byPassKind, construction.options.opzioneAZ,
            construction.options.opzioneRF, construction.options.opzioneXS, sideCode);
        if (!(maxPackSide >= total)) {
            n = 2;
            total = total / 2.0;
            if (construction.byPassLength > 0.0) {
                byPass = construction.byPassLength / 2.0;
            } else {
                double halfPack = 0.0;
                byPass = ByPassLengthForTotal(duty.pressure, sideTemp, total, model, pitch,
                                              construction.byPassKind, sideFlow / 2.0, st.HydraulicDiameter,
                                              halfPack);
            }
        }
    }

    // The record of the candidate, of the total length (kind 1) or of the
    // pack length (kind 0).
    PiastreResult local;
    auto evaluate = [&](short lengthKind, double length, short kind, double byPassLength) {
        return EvaluateCandidateSerie3(construction.gruppoCommerciale, precision, model, pitch, lengthKind,
                                       length, kind, n, construction.latoByPass, byPassLength,
                                       construction.options.opzioneAZ, construction.options.opzioneRF,
                                       construction.options.opzioneXS, 0, duty, safetyMultiplier, 0, &local,
                                       sideCode, 0, construction.fiancoForzato, construction.twoModules, 0,
                                       construction.options.opzioneSC);
    };
    short code = evaluate(1, total, construction.byPassKind, byPass);
    if (code != kCandidateWritten) {
        return EvaluationFailure(code);
    }
    if (local.NumeroModuli > 1 && kind5) {
        const double total2 = total + 2.0 * st.FrameWidth;
        if (!(total2 <= limit)) {
            return 1;
        }
        code = evaluate(1, total2, construction.byPassKind, byPass);
        if (code != kCandidateWritten) {
            return EvaluationFailure(code);
        }
    } else if (local.NumeroModuli > 1) {
        // Divided at the sized total, the pack would lose the second
        // module's frames after its drop and efficiency were found. The pack
        // of that total is rated again as given: the division lengthens the
        // total instead, which must stay within the limit.
        const short kind = construction.byPassKind > 0 ? construction.byPassKind : 0;
        const double sizedByPass = local.LunghezzaByPass;
        const double sizedPack =
            ConvertLength(1, local.LunghezzaTotale, kind, sizedByPass, st.FrameWidth, st.ByPassFrameWidth);
        code = evaluate(0, sizedPack, kind, sizedByPass);
        if (code != kCandidateWritten) {
            return EvaluationFailure(code);
        }
        if (!(local.LunghezzaTotale <= limit)) {
            return 1;
        }
    }
    const Series3PriceTerms terms{model,
                                  pitch,
                                  construction.materiale,
                                  construction.temperatureRange,
                                  construction.gruppoCommerciale,
                                  construction.byPassKind,
                                  construction.latoByPass,
                                  0,
                                  n,
                                  construction.options.opzioneSC,
                                  construction.options.opzioneTV,
                                  construction.options.opzioneRF,
                                  construction.options.opzioneXS,
                                  construction.options.opzioneAZ,
                                  prices.priceFactor,
                                  prices.discount,
                                  construction.serrandaVerniciata,
                                  prices.fTrsp,
                                  prices.fCambio};
    return PriceAndAppend(local, terms, sideCode, false, list.records, list.lastIndex);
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
    const Series3PriceTerms terms{model,
                                  pitch,
                                  construction.materiale,
                                  construction.temperatureRange,
                                  construction.gruppoCommerciale,
                                  construction.byPassKind,
                                  construction.latoByPass,
                                  0,
                                  n,
                                  construction.options.opzioneSC,
                                  construction.options.opzioneTV,
                                  construction.options.opzioneRF,
                                  construction.options.opzioneXS,
                                  construction.options.opzioneAZ,
                                  prices.priceFactor,
                                  prices.discount,
                                  construction.serrandaVerniciata,
                                  prices.fTrsp,
                                  prices.fCambio};
    return PriceAndAppend(local, terms, sideCode, true, list.records, list.lastIndex);
}

} // namespace ostrel
