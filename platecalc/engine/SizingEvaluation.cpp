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

short EvaluateSizing(short materiale, short series, short model, double plateSize, short temperatureRange,
                     short pitchCode, double pitch, short gruppoCommerciale, short latoByPass,
                     short byPassKind, double maxPackLength, double byPassLength,
                     const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                     const OptionSwitches& options, PiastreResult* results, short& lastIndex,
                     double& bestLength, short& modelMark, short roundingStep, short opzioneFiancoCliente,
                     short opzioneAF, short twoModules, short apparecchiModulari) {
    if (!AllFinite({plateSize, pitch, maxPackLength, byPassLength, requirement.lengthLimit,
                    requirement.requiredEfficiency, requirement.allowedDrop, prices.priceFactor,
                    prices.discount, duty.pressure, duty.rinnovo.portata, duty.rinnovo.temp,
                    duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid,
                    requirement.referenceRequirement, prices.fTrsp, prices.fCambio}) ||
        !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0) ||
        roundingStep <= 0) {
        return kSizingNoArrangement;
    }
    // One rule for every path: an efficiency kind outside 1 to 5 is never met.
    if (requirement.tipoRendimentoMin < 1 || requirement.tipoRendimentoMin > 5) {
        return kSizingNotReachable;
    }
    const EngineState& st = State();

    // 1. Working values.
    double tempStartFrost = kFrostStartNotSearched;
    const short release = GroupReleaseCode(gruppoCommerciale);
    const double moduleFlow = latoByPass == 0 ? duty.rinnovo.portata : duty.espulsa.portata;
    short rfFlag = options.opzioneRF;
    const short startSide = (series == 5 || byPassKind > 0) ? 3 : 1;
    const double s = roundingStep;
    short kind = byPassKind;

    // 2. Shortest pack the allowed pressure drop admits. The series-10
    // search reaches 1800 mm when the maximum pack is longer than 1000 mm.
    double lower = 0.0;
    if (series == 10) {
        lower = Series10MinLengthByPressure(duty.pressure, series, model, pitchCode, duty.rinnovo.portata,
                                            duty.espulsa.portata, plateSize, requirement.allowedDrop,
                                            duty.rinnovo.temp, duty.espulsa.temp,
                                            requirement.requiredEfficiency, maxPackLength > 1000.0 ? 1 : 0);
    } else {
        lower = MinimumPackLength(series, model, plateSize, pitch, duty.pressure, duty.rinnovo.portata,
                                  duty.espulsa.portata, duty.rinnovo.temp, duty.espulsa.temp,
                                  requirement.allowedDrop, requirement.requiredEfficiency, release);
    }

    // 3. The lower bound must fit an arrangement.
    double bpLength = 0.0;
    double total = 0.0;
    if (ArrangePackLength(series, options.opzioneRF, options.opzioneAZ, options.opzionePV, model, plateSize,
                          pitch, moduleFlow, kind, byPassLength, requirement.limitKind, lower, maxPackLength,
                          requirement.lengthLimit, release, bpLength, total, rfFlag, opzioneAF) == 0) {
        return kSizingNoArrangement;
    }

    // 4. Length that just meets the figure; kind 5 is sized at the fixed
    // dry point with balanced flows.
    short status = 0;
    const bool fixedPoint = requirement.tipoRendimentoMin == 5;
    double length =
        fixedPoint
            ? SizePackLength(series, model, pitchCode, plateSize, 0.0, lower, maxPackLength,
                             requirement.lengthLimit, release, duty.rinnovo.portata, 5.0, 0.0,
                             duty.rinnovo.portata, 25.0, 0.0, requirement.tipoRendimentoMin,
                             requirement.requiredEfficiency, duty.pressure, status,
                             requirement.referenceRequirement)
            : SizePackLength(series, model, pitchCode, plateSize, 0.0, lower, maxPackLength,
                             requirement.lengthLimit, release, duty.rinnovo.portata, duty.rinnovo.temp,
                             duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid,
                             requirement.tipoRendimentoMin, requirement.requiredEfficiency, duty.pressure,
                             status, requirement.referenceRequirement);
    if (status == 0 || !Positive(length)) {
        return kSizingNotReachable;
    }

    // 5. Production step.
    if (apparecchiModulari == 1) {
        length = RoundToStep(length, 100.0);
        if (model == 6 && length == 700.0) {
            length = 800.0;
        }
    } else {
        length = RoundToStep(length, s);
    }
    auto series10Step = [&](double x) {
        x = RoundToStep(x, 20.0);
        return kind > 0 ? x : x - 2.0;
    };
    if (series == 10) {
        length = series10Step(length);
    }
    // A step rounded down never leaves the pack shorter than the allowed
    // drop admits: the next step up is taken instead.
    if (length < lower) {
        const double unit = series == 10 ? 20.0 : (apparecchiModulari == 1 ? 100.0 : s);
        length += unit * std::ceil((lower - length) / unit);
    }

    // 6. Within a model, from its fourth record on, only a shorter length
    // is of interest.
    if (modelMark >= 3 && !(length < bestLength)) {
        return kSizingNotShorter;
    }
    const short n =
        ArrangePackLength(series, options.opzioneRF, options.opzioneAZ, options.opzionePV, model, plateSize,
                          pitch, moduleFlow, kind, byPassLength, requirement.limitKind, length, maxPackLength,
                          requirement.lengthLimit, release, bpLength, total, rfFlag, opzioneAF);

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
        h = ModuleAllowance(series, model, options.opzioneRF, options.opzioneAZ, options.opzionePV,
                            opzioneAF);
        rfCondition = (options.opzioneRF != 0 || rfFlag != 0) ? 1 : 0;
    } else {
        if (kind == 3) {
            kind = 2;
        } else if (kind == 4) {
            kind = 1;
        } else if (kind == 6) {
            kind = 5;
        }
        if (apparecchiModulari == 1) {
            return kSizingNotReachable;
        }
        const double half = series == 10 ? series10Step(length / 2.0) : RoundToStep(length / 2.0, s);
        bestLength = 2.0 * half;
        auto lengths = [&](short rf, double& exchanger, double& byPassPart) {
            exchanger = PackLengthWithFrames(series, model, rf, options.opzioneAZ, options.opzionePV, kind,
                                             half, opzioneAF);
            byPassPart = LengthConversion(1, series, model, rf, options.opzioneAZ, options.opzionePV,
                                          bpLength, kind, opzioneAF);
        };
        if (kind <= 0) {
            bpLength = 0.0;
        }
        double exchanger = 0.0;
        double byPassPart = 0.0;
        lengths(rfFlag, exchanger, byPassPart);
        if (options.opzioneRF == 1 && series != 10) {
            lengths(0, exchanger, byPassPart);
        }
        rfFlag = 0;
        total = 2.0 * (exchanger + byPassPart);
        if (const short code = lengthTests(total); code != kSizingDone) {
            return code;
        }
        pack = half;
        h = ModuleAllowance(series, model, 0, options.opzioneAZ, options.opzionePV, opzioneAF);
        rfCondition = options.opzioneRF != 0 ? 1 : 0;
    }
    // A division keeps the sized pack, which meets the drop and the
    // efficiency, and lengthens each exchanger by what the division costs.
    double perExchanger = total / n;
    const double undivided = perExchanger;
    const short splitSide = opzioneFiancoCliente != 0 ? opzioneFiancoCliente : 3;
    short divisionSide = splitSide;
    short modules = 1;
    auto divide = [&](short side, short forced) {
        divisionSide = side;
        return ModuleDivisionCheck(series, model, pitchCode, kind, perExchanger, options.opzioneAZ, 0,
                                   options.opzioneXS, h, h, pack, 0, side, opzioneAF, forced,
                                   options.opzioneSC, options.opzioneTV);
    };
    if (rfCondition != 0) {
        modules = 1;
    } else if (twoModules == 1) {
        modules = divide(splitSide, 1);
    } else if (IsDividingPitch(pitchCode)) {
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
    const PackGeometry rated{series, model, plateSize, pitchCode, pitch, pack};
    const PackRating r = RatePacks(duty, rated, n, release);

    // 12. Side code of the price; side code 1 takes the AZ frames, and a
    // division keeps its lengthening.
    auto withAzFrames = [&]() {
        const double t =
            PackLengthWithFrames(series, model, rfFlag, 1, options.opzionePV, kind, pack, opzioneAF) +
            divisionGrowth;
        return n > 1 ? t * n : t;
    };
    short priceAz = 0;
    if (opzioneFiancoCliente != 3) {
        const short side = modules == 1
                               ? MinSideCode(startSide, 3, series, model, pitchCode, materiale,
                                             options.opzioneAZ, rfFlag, options.opzioneXS, kind, total / n)
                               : divisionSide;
        if (side == 1) {
            total = withAzFrames();
            priceAz = 1;
        }
    }

    // 13. Price.
    CandidatePriceInput priceIn;
    priceIn.series = series;
    priceIn.model = model;
    priceIn.plateSize = plateSize;
    priceIn.pitchCode = pitchCode;
    priceIn.temperatureRange = temperatureRange;
    priceIn.materiale = materiale;
    priceIn.gruppoCommerciale = gruppoCommerciale;
    priceIn.byPassKind = kind;
    priceIn.byPassLength = bpLength;
    priceIn.opzioneSC = options.opzioneSC;
    priceIn.opzioneTV = options.opzioneTV;
    priceIn.rf = options.opzioneRF;
    priceIn.opzioneXS = options.opzioneXS;
    priceIn.opzionePV = options.opzionePV;
    priceIn.az = priceAz;
    priceIn.opzioneCP = options.opzioneCP;
    priceIn.opzioneCS = options.opzioneCS;
    priceIn.opzioneNS = options.opzioneNS;
    priceIn.priceFactor = prices.priceFactor;
    priceIn.discount = prices.discount;
    priceIn.totalLength = total;
    priceIn.lengthPerExchanger = total / n;
    priceIn.packLength = pack;
    priceIn.allowance = h;
    priceIn.exchangers = n;
    priceIn.modules = modules;
    priceIn.apparecchiModulari = apparecchiModulari;
    priceIn.fTrsp = prices.fTrsp;
    priceIn.fCambio = prices.fCambio;
    const double price = CandidatePrice(priceIn);

    // 14. The array holds 500 records; the last index never passes 499.
    if (results == nullptr || lastIndex < -1 || lastIndex >= kPiastreResultCount) {
        return kSizingDone;
    }
    const short index = static_cast<short>(lastIndex + 1);
    if (index >= kPiastreResultCount) {
        modelMark = index;
        return kSizingDone;
    }

    // 15. The record's figures.
    short sideSelected = 3;
    if (opzioneFiancoCliente != 3) {
        sideSelected = MinSideCode(startSide, 3, series, model, pitchCode, materiale, options.opzioneAZ,
                                   rfFlag, options.opzioneXS, kind, total / n);
        if (sideSelected == 1) {
            total = withAzFrames();
        }
    }
    const double lengthPerExchanger = total / n;
    const double dpByPass =
        kind > 0 ? ByPassPressureDrop(series, options.opzioneRF, model, plateSize, kind, moduleFlow, bpLength)
                 : 0.0;
    if (r.frostShare > 0.0) {
        tempStartFrost = FrostStartSearch(duty, rated, release, n, st.SafetyMultiplier);
    }
    CandidateRecordFigures fig;
    fig.exchangers = n;
    fig.series = series;
    fig.gruppoCommerciale = gruppoCommerciale;
    fig.model = model;
    fig.pitchCode = pitchCode;
    fig.packLength = pack;
    fig.byPassLength = bpLength;
    fig.lengthPerExchanger = lengthPerExchanger;
    fig.tipoFiancoChanged = 0;
    fig.sideSelected = sideSelected;
    fig.rfSelected = rfFlag;
    fig.azSelected = options.opzioneAZ;
    fig.modules = modules;
    fig.price = price;
    fig.discount = prices.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    fig.velocityFresh =
        PackFaceVelocity(series, options.opzioneRF, model, duty.rinnovo.portata / (n * 3600.0), pack);
    fig.velocityExhaust =
        PackFaceVelocity(series, options.opzioneRF, model, duty.espulsa.portata / (n * 3600.0), pack);
    if (!CandidateFiguresFinite(fig, r)) {
        return kSizingDone;
    }

    modelMark = index;
    WriteCandidateRecord(results[index], fig, r, duty.rinnovo.temp, duty.espulsa.temp);

    // 16.
    lastIndex = index;
    return kSizingDone;
}

} // namespace ostrel
