#include "platecalc/engine/SizingEvaluation.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/CandidateRecord.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/LengthSizing.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/Series10.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Pitch codes whose packs may have to be divided into two modules.
bool IsDividingPitch(short pitchCode) {
    return IsOneOf(pitchCode, {4, 5, 8, 9, 10, 11, 12});
}

} // namespace

short EvaluateSizing(const Construction& construction, const PackGeometry& candidate, double maxPackLength,
                     const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                     ResultArray& list, double& bestLength, short& modelMark) {
    if (!AllFinite({candidate.plateSide, candidate.pitchMm, maxPackLength, construction.byPassLength,
                    requirement.lengthLimit, requirement.requiredEfficiency, requirement.allowedDrop,
                    prices.priceFactor, prices.discount, duty.pressure, duty.rinnovo.portata,
                    duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp,
                    duty.espulsa.umid, requirement.referenceRequirement, prices.fTrsp, prices.fCambio}) ||
        !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0) ||
        construction.lengthStep <= 0) {
        return kSizingNoArrangement;
    }
    // One rule for every path: an efficiency kind outside 1 to 5 is never met.
    if (requirement.tipoRendimentoMin < 1 || requirement.tipoRendimentoMin > 5) {
        return kSizingNotReachable;
    }
    const EngineState& st = State();

    // 1. Working values.
    double tempStartFrost = kFrostStartNotSearched;
    const short release = GroupReleaseCode(construction.gruppoCommerciale);
    const double moduleFlow = construction.latoByPass == 0 ? duty.rinnovo.portata : duty.espulsa.portata;
    short rfFlag = construction.options.opzioneRF;
    const short startSide = (candidate.series == 5 || construction.byPassKind > 0) ? 3 : 1;
    const double s = construction.lengthStep;
    short kind = construction.byPassKind;

    // 2. Shortest pack the allowed pressure drop admits. The series-10
    // search reaches 1800 mm when the maximum pack is longer than 1000 mm.
    double lower = 0.0;
    if (candidate.series == 10) {
        lower = Series10MinLengthByPressure(
            duty.pressure, candidate.series, candidate.model, candidate.pitchCode, duty.rinnovo.portata,
            duty.espulsa.portata, candidate.plateSide, requirement.allowedDrop, duty.rinnovo.temp,
            duty.espulsa.temp, requirement.requiredEfficiency, maxPackLength > 1000.0 ? 1 : 0);
    } else {
        lower = MinimumPackLength(candidate.series, candidate.model, candidate.plateSide, candidate.pitchMm,
                                  duty.pressure, duty.rinnovo.portata, duty.espulsa.portata,
                                  duty.rinnovo.temp, duty.espulsa.temp, requirement.allowedDrop,
                                  requirement.requiredEfficiency, release);
    }

    // 3. The lower bound must fit an arrangement.
    double bpLength = 0.0;
    double total = 0.0;
    if (ArrangePackLength(candidate.series, construction.options.opzioneRF, construction.options.opzioneAZ,
                          construction.options.opzionePV, candidate.model, candidate.plateSide,
                          candidate.pitchMm, moduleFlow, kind, construction.byPassLength,
                          requirement.limitKind, lower, maxPackLength, requirement.lengthLimit, release,
                          bpLength, total, rfFlag, construction.opzioneAF) == 0) {
        return kSizingNoArrangement;
    }

    // 4. Length that just meets the figure; kind 5 is sized at the fixed
    // dry point with balanced flows.
    short status = 0;
    const bool fixedPoint = requirement.tipoRendimentoMin == 5;
    double length =
        fixedPoint
            ? SizePackLength(candidate.series, candidate.model, candidate.pitchCode, candidate.plateSide, 0.0,
                             lower, maxPackLength, requirement.lengthLimit, release, duty.rinnovo.portata,
                             5.0, 0.0, duty.rinnovo.portata, 25.0, 0.0, requirement.tipoRendimentoMin,
                             requirement.requiredEfficiency, duty.pressure, status,
                             requirement.referenceRequirement)
            : SizePackLength(candidate.series, candidate.model, candidate.pitchCode, candidate.plateSide, 0.0,
                             lower, maxPackLength, requirement.lengthLimit, release, duty.rinnovo.portata,
                             duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp,
                             duty.espulsa.umid, requirement.tipoRendimentoMin, requirement.requiredEfficiency,
                             duty.pressure, status, requirement.referenceRequirement);
    if (status == 0 || !Positive(length)) {
        return kSizingNotReachable;
    }

    // 5. Production step.
    if (construction.apparecchiModulari == 1) {
        length = RoundToStep(length, 100.0);
        if (candidate.model == 6 && length == 700.0) {
            length = 800.0;
        }
    } else {
        length = RoundToStep(length, s);
    }
    auto series10Step = [&](double x) {
        x = RoundToStep(x, 20.0);
        return kind > 0 ? x : x - 2.0;
    };
    if (candidate.series == 10) {
        length = series10Step(length);
    }
    // A step rounded down never leaves the pack shorter than the allowed
    // drop admits: the next step up is taken instead.
    if (length < lower) {
        const double unit =
            candidate.series == 10 ? 20.0 : (construction.apparecchiModulari == 1 ? 100.0 : s);
        length += unit * std::ceil((lower - length) / unit);
    }

    // 6. Within a model, from its fourth record on, only a shorter length
    // is of interest.
    if (modelMark >= 3 && !(length < bestLength)) {
        return kSizingNotShorter;
    }
    const short n = ArrangePackLength(
        candidate.series, construction.options.opzioneRF, construction.options.opzioneAZ,
        construction.options.opzionePV, candidate.model, candidate.plateSide, candidate.pitchMm, moduleFlow,
        kind, construction.byPassLength, requirement.limitKind, length, maxPackLength,
        requirement.lengthLimit, release, bpLength, total, rfFlag, construction.opzioneAF);

    // 7.
    if (n <= 0) {
        return kSizingNotReachable;
    }
    if (n >= 3) {
        return n;
    }

    // Length tests of a total: the ceiling and, for two exchangers, twice
    // the maximum pack length. Both are made, the second wins; a length that
    // is not a number fails them.
    auto lengthTests = [&](double t) {
        short code = kSizingDone;
        if (requirement.limitKind == 2 && !(t <= std::fabs(requirement.lengthLimit))) {
            code = kSizingNotReachable;
        }
        if (n == 2 && !(t <= 2.0 * maxPackLength)) {
            code = kSizingNoArrangement;
        }
        return code;
    };

    // 8, 9. One or two exchangers and their modules.
    double pack = length;
    double h = 0.0;
    short rfCondition = 0;
    if (n == 1) {
        bestLength = length;
        h = ModuleAllowance(candidate.series, candidate.model, construction.options.opzioneRF,
                            construction.options.opzioneAZ, construction.options.opzionePV,
                            construction.opzioneAF);
        rfCondition = (construction.options.opzioneRF != 0 || rfFlag != 0) ? 1 : 0;
    } else {
        if (kind == 3) {
            kind = 2;
        } else if (kind == 4) {
            kind = 1;
        } else if (kind == 6) {
            kind = 5;
        }
        if (construction.apparecchiModulari == 1) {
            return kSizingNotReachable;
        }
        const double half =
            candidate.series == 10 ? series10Step(length / 2.0) : RoundToStep(length / 2.0, s);
        bestLength = 2.0 * half;
        auto lengths = [&](short rf, double& exchanger, double& byPassPart) {
            exchanger =
                PackLengthWithFrames(candidate.series, candidate.model, rf, construction.options.opzioneAZ,
                                     construction.options.opzionePV, kind, half, construction.opzioneAF);
            byPassPart =
                LengthConversion(1, candidate.series, candidate.model, rf, construction.options.opzioneAZ,
                                 construction.options.opzionePV, bpLength, kind, construction.opzioneAF);
        };
        if (kind <= 0) {
            bpLength = 0.0;
        }
        double exchanger = 0.0;
        double byPassPart = 0.0;
        lengths(rfFlag, exchanger, byPassPart);
        if (construction.options.opzioneRF == 1 && candidate.series != 10) {
            lengths(0, exchanger, byPassPart);
        }
        rfFlag = 0;
        total = 2.0 * (exchanger + byPassPart);
        if (const short code = lengthTests(total); code != kSizingDone) {
            return code;
        }
        pack = half;
        h = ModuleAllowance(candidate.series, candidate.model, 0, construction.options.opzioneAZ,
                            construction.options.opzionePV, construction.opzioneAF);
        rfCondition = construction.options.opzioneRF != 0 ? 1 : 0;
    }
    // A division keeps the sized pack, which meets the drop and the
    // efficiency, and lengthens each exchanger by what the division costs.
    double perExchanger = total / n;
    const double undivided = perExchanger;
    const short splitSide = construction.opzioneFiancoCliente != 0 ? construction.opzioneFiancoCliente : 3;
    short divisionSide = splitSide;
    short modules = 1;
    auto divide = [&](short side, short forced) {
        divisionSide = side;
        return ModuleDivisionCheck(candidate.series, candidate.model, candidate.pitchCode, kind, perExchanger,
                                   construction.options.opzioneAZ, 0, construction.options.opzioneXS, h, h,
                                   pack, 0, side, construction.opzioneAF, forced,
                                   construction.options.opzioneSC, construction.options.opzioneTV);
    };
    if (rfCondition != 0) {
        modules = 1;
    } else if (construction.twoModules == 1) {
        modules = divide(splitSide, 1);
    } else if (IsDividingPitch(candidate.pitchCode)) {
        modules = divide(splitSide, 0);
    } else if (IsOneOf(kind, {3, 4, 6})) {
        modules = divide(3, 0);
    }
    const double divisionGrowth = perExchanger - undivided;
    total = perExchanger * n;
    // The grown exchangers must still meet the length tests.
    if (const short code = lengthTests(total); code != kSizingDone) {
        return code;
    }

    // 10, 11. Rating at the design point.
    PackGeometry rated = candidate;
    rated.length = pack;
    const PackRating r = RatePacks(duty, rated, n, release);

    // 12. Side code of the price; side code 1 takes the AZ frames, and a
    // division keeps its lengthening.
    auto withAzFrames = [&]() {
        const double t =
            PackLengthWithFrames(candidate.series, candidate.model, rfFlag, 1, construction.options.opzionePV,
                                 kind, pack, construction.opzioneAF) +
            divisionGrowth;
        return n > 1 ? t * n : t;
    };
    short priceAz = 0;
    if (construction.opzioneFiancoCliente != 3) {
        const short side =
            modules == 1 ? MinSideCode(startSide, 3, candidate.series, candidate.model, candidate.pitchCode,
                                       construction.materiale, construction.options.opzioneAZ, rfFlag,
                                       construction.options.opzioneXS, kind, total / n)
                         : divisionSide;
        if (side == 1) {
            total = withAzFrames();
            priceAz = 1;
        }
    }

    // 13. Price.
    CandidatePriceInput priceIn;
    priceIn.series = candidate.series;
    priceIn.model = candidate.model;
    priceIn.plateSize = candidate.plateSide;
    priceIn.pitchCode = candidate.pitchCode;
    priceIn.temperatureRange = construction.temperatureRange;
    priceIn.materiale = construction.materiale;
    priceIn.gruppoCommerciale = construction.gruppoCommerciale;
    priceIn.byPassKind = kind;
    priceIn.byPassLength = bpLength;
    priceIn.opzioneSC = construction.options.opzioneSC;
    priceIn.opzioneTV = construction.options.opzioneTV;
    priceIn.rf = construction.options.opzioneRF;
    priceIn.opzioneXS = construction.options.opzioneXS;
    priceIn.opzionePV = construction.options.opzionePV;
    priceIn.az = priceAz;
    priceIn.opzioneCP = construction.options.opzioneCP;
    priceIn.opzioneCS = construction.options.opzioneCS;
    priceIn.opzioneNS = construction.options.opzioneNS;
    priceIn.priceFactor = prices.priceFactor;
    priceIn.discount = prices.discount;
    priceIn.totalLength = total;
    priceIn.lengthPerExchanger = total / n;
    priceIn.packLength = pack;
    priceIn.allowance = h;
    priceIn.exchangers = n;
    priceIn.modules = modules;
    priceIn.apparecchiModulari = construction.apparecchiModulari;
    priceIn.fTrsp = prices.fTrsp;
    priceIn.fCambio = prices.fCambio;
    const double price = CandidatePrice(priceIn);

    // 14. The array holds 500 records; the last index never passes 499.
    if (list.records == nullptr || list.lastIndex < -1 || list.lastIndex >= kPiastreResultCount) {
        return kSizingDone;
    }
    const short index = static_cast<short>(list.lastIndex + 1);
    if (index >= kPiastreResultCount) {
        modelMark = index;
        return kSizingDone;
    }

    // 15. The record's figures.
    short sideSelected = 3;
    if (construction.opzioneFiancoCliente != 3) {
        sideSelected = MinSideCode(startSide, 3, candidate.series, candidate.model, candidate.pitchCode,
                                   construction.materiale, construction.options.opzioneAZ, rfFlag,
                                   construction.options.opzioneXS, kind, total / n);
        if (sideSelected == 1) {
            total = withAzFrames();
        }
    }
    const double lengthPerExchanger = total / n;
    const double dpByPass =
        kind > 0 ? ByPassPressureDrop(candidate.series, construction.options.opzioneRF, candidate.model,
                                      candidate.plateSide, kind, moduleFlow, bpLength)
                 : 0.0;
    if (r.frostShare > 0.0) {
        tempStartFrost = FrostStartSearch(duty, rated, release, n, st.SafetyMultiplier);
    }
    CandidateRecordFigures fig;
    fig.exchangers = n;
    fig.series = candidate.series;
    fig.gruppoCommerciale = construction.gruppoCommerciale;
    fig.model = candidate.model;
    fig.pitchCode = candidate.pitchCode;
    fig.packLength = pack;
    fig.byPassLength = bpLength;
    fig.lengthPerExchanger = lengthPerExchanger;
    fig.tipoFiancoChanged = 0;
    fig.sideSelected = sideSelected;
    fig.rfSelected = rfFlag;
    fig.azSelected = construction.options.opzioneAZ;
    fig.modules = modules;
    fig.price = price;
    fig.discount = prices.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    fig.velocityFresh = PackFaceVelocity(candidate.series, construction.options.opzioneRF, candidate.model,
                                         duty.rinnovo.portata / (n * 3600.0), pack);
    fig.velocityExhaust = PackFaceVelocity(candidate.series, construction.options.opzioneRF, candidate.model,
                                           duty.espulsa.portata / (n * 3600.0), pack);
    if (!CandidateFiguresFinite(fig, r)) {
        return kSizingDone;
    }

    modelMark = index;
    WriteCandidateRecord(list.records[index], fig, r, duty.rinnovo.temp, duty.espulsa.temp);

    // 16.
    list.lastIndex = index;
    return kSizingDone;
}

} // namespace ostrel
