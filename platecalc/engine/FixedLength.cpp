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

double CandidatePrice(const CandidatePriceInput& in) {
    const short kind = in.byPassKind;
    const short n = in.exchangers;
    const short modules = in.modules >= 2 ? 2 : 1;

    short damperCount = 0;
    short byPassCount = 0;
    short flag = 0;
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
        if (kind == 12) {
            priced /= 2.0;
        }
        double price = 0.0;
        if (in.series == 10 && !in.verification) {
            double k = 1.0;
            if (in.apparecchiModulari == 1) {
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
        if (n > 1) {
            price *= n;
        }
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
    if (kind > 0 && kind != 1 && kind != 4 && !(in.verification && kind == 11)) {
        auto damper = [&](double packLength) {
            double v = DamperPrice(in.gruppoCommerciale, in.series, in.model, in.plateSize, packLength,
                                   in.byPassLength, kind, State().SerrandaVerniciataSetting) *
                       in.priceFactor;
            if (in.priceFactor > 1.0) {
                v *= in.discount;
            }
            return v * damperCount / (in.fTrsp * in.fCambio);
        };
        d = damper(in.packLength);
        if (kind >= 20 && kind <= 22) {
            e = damper(0.0);
        } else if (kind >= 23 && kind <= 25) {
            e = d;
        }
    }
    if (in.series == 1 && in.model == 4 && in.pitchCode == 8) {
        byPassPrice *= 1.2;
        d *= 1.2;
        e *= 1.2;
    }
    double sum = sectionSum + byPassPrice;
    if (in.opzioneSC > 0) {
        sum = PriceOptionAdjustment(in.series, in.model, in.opzioneSC, modules, sum, n);
    }
    return RoundPrice(sum + d + e);
}

short EvaluateFixedLength(const PackGeometry& candidate, const Construction& construction, short sideCode,
                          const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                          ResultArray& list) {
    if (!AllFinite({candidate.plateSide, candidate.pitchMm, construction.byPassLength,
                    requirement.requiredEfficiency, prices.priceFactor, requirement.allowedDrop,
                    prices.discount, requirement.lengthLimit, duty.rinnovo.portata, duty.rinnovo.temp,
                    duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid,
                    duty.pressure, prices.fTrsp, prices.fCambio}) ||
        !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0) ||
        !(requirement.lengthLimit > 0.0)) {
        return kFixedLengthNoArrangement;
    }
    const EngineState& st = State();

    // 1. Working values.
    double tempStartFrost = kFrostStartNotSearched;
    const short release = GroupReleaseCode(construction.gruppoCommerciale);
    short effAz = sideCode == 1 ? 1 : construction.options.opzioneAZ;
    const double moduleFlow = construction.latoByPass == 0 ? duty.rinnovo.portata : duty.espulsa.portata;
    short side = sideCode;
    short kind = construction.byPassKind;

    // 2. Exchanger arrangement of the total length.
    double bpLength = 0.0;
    double pack = 0.0;
    short rfState = 0;
    short n =
        ArrangeTotalLength(candidate.model, candidate.plateSide, candidate.series, construction.materiale,
                           construction.options.opzioneRF, effAz, construction.options.opzioneXS,
                           construction.options.opzionePV, side, candidate.pitchCode, candidate.pitchMm,
                           moduleFlow, kind, construction.byPassLength, requirement.lengthLimit, release,
                           bpLength, pack, rfState, construction.opzioneAF, construction.apparecchiModulari);
    // 915 (a pack longer than allowed) is no count of exchangers: it ends the
    // evaluation at step 4 and changes neither the kind nor the side code.
    const auto several = [](short count) { return count > 1 && count != 915; };
    if (several(n) && kind > 0) {
        kind = KindForSeveralExchangers(kind);
        n = ArrangeTotalLength(candidate.model, candidate.plateSide, candidate.series, construction.materiale,
                               construction.options.opzioneRF, effAz, construction.options.opzioneXS,
                               construction.options.opzionePV, side, candidate.pitchCode, candidate.pitchMm,
                               moduleFlow, kind, construction.byPassLength, requirement.lengthLimit, release,
                               bpLength, pack, rfState, construction.opzioneAF,
                               construction.apparecchiModulari);
    }
    const short effRf = rfState == 1 ? 1 : construction.options.opzioneRF;

    // 3. Model 3 split into several exchangers with the customer's side code 3.
    if (candidate.model == 3 && construction.opzioneFiancoCliente == 3 && several(n) && kind <= 0) {
        side = MinSideCode(1, 3, candidate.series, 3, candidate.pitchCode, construction.materiale, effAz,
                           effRf, construction.options.opzioneXS, 0, requirement.lengthLimit / n);
        if (side == 1) {
            effAz = 1;
        }
        n = ArrangeTotalLength(3, candidate.plateSide, candidate.series, construction.materiale,
                               construction.options.opzioneRF, effAz, construction.options.opzioneXS,
                               construction.options.opzionePV, side, candidate.pitchCode, candidate.pitchMm,
                               0.0, 0, 0.0, requirement.lengthLimit, release, bpLength, pack, rfState,
                               construction.opzioneAF, construction.apparecchiModulari);
    }

    // 4. No exchanger, or no positive pack left: nothing to write. A count
    // outside 1 to 3 (915, or more exchangers than an arrangement makes)
    // carries no pack of its own either.
    const short code = n == 0 ? kFixedLengthNoArrangement : kFixedLengthDone;
    const double h =
        ModuleAllowance(candidate.series, candidate.model, effRf, effAz, 0, construction.opzioneAF);
    if (n < 1 || n > 3 || !(pack > 0.0)) {
        return code;
    }
    double perExchanger = requirement.lengthLimit / n;

    // 5. Module count.
    short modules = 1;
    short tipoFiancoChanged = 0;
    auto divide = [&](short sideCode5, short forced) {
        return ModuleDivisionCheck(candidate.series, candidate.model, candidate.pitchCode, kind, perExchanger,
                                   effAz, 0, construction.options.opzioneXS, h, h, pack, 1, sideCode5,
                                   construction.opzioneAF, forced, construction.options.opzioneSC,
                                   construction.options.opzioneTV);
    };
    if (effRf != 0 || rfState != 0) {
        modules = 1;
    } else if (construction.twoModules == 1) {
        modules = divide(side, 1);
    } else if (IsOneOf(candidate.pitchCode, {4, 5, 8, 9, 10, 11, 12})) {
        const double undivided = pack;
        modules = divide(side, 0);
        if (modules == 2 && construction.fiancoForzato == 0) {
            pack = undivided;
            modules = divide(3, 0);
            tipoFiancoChanged = 1;
        }
    } else if (IsOneOf(kind, {3, 4, 6})) {
        modules = divide(side, 0);
    }
    if (!(pack > 0.0)) {
        return code;
    }

    // 6, 7. Rating; kind 5 at balanced flows, fresh air 5 deg C 80 %, exhaust
    // air 25 deg C 60 %.
    PackGeometry rated = candidate;
    rated.length = pack;
    const bool fixedPoint = requirement.tipoRendimentoMin == 5;
    const Duty fixedDuty{
        duty.pressure, {duty.rinnovo.portata, 5.0, 80.0}, {duty.rinnovo.portata, 25.0, 60.0}};
    PackRating r = RatePacks(fixedPoint ? fixedDuty : duty, rated, n, release);

    // 8. Acceptance; a figure that is not a number fails both tests.
    const double dropLimit = requirement.allowedDrop * (modules == 2 ? 1.1 : 1.02);
    if (!(r.drop1 <= dropLimit && r.drop2 <= dropLimit)) {
        return kFixedLengthDropTooHigh;
    }
    if (!MeetsMinimumEfficiency(requirement.tipoRendimentoMin, requirement.requiredEfficiency, r.ratio,
                                r.dryRatio, r.efficiency, r.dryEfficiency)) {
        return kFixedLengthEfficiencyLow;
    }

    // 9. The record holds the design-point figures.
    if (fixedPoint) {
        r = RatePacks(duty, rated, n, release);
    }

    // 10. Price.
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
    priceIn.rf = effRf;
    priceIn.opzioneXS = construction.options.opzioneXS;
    priceIn.opzionePV = construction.options.opzionePV;
    priceIn.az = effAz;
    priceIn.opzioneCP = construction.options.opzioneCP;
    priceIn.opzioneCS = construction.options.opzioneCS;
    priceIn.opzioneNS = construction.options.opzioneNS;
    priceIn.priceFactor = prices.priceFactor;
    priceIn.discount = prices.discount;
    priceIn.totalLength = requirement.lengthLimit;
    priceIn.lengthPerExchanger = perExchanger;
    priceIn.packLength = pack;
    priceIn.allowance = h;
    priceIn.exchangers = n;
    priceIn.modules = modules;
    priceIn.apparecchiModulari = construction.apparecchiModulari;
    priceIn.fTrsp = prices.fTrsp;
    priceIn.fCambio = prices.fCambio;
    const double price = CandidatePrice(priceIn);

    // 11. The array holds 500 records; the last index never passes 499.
    if (list.records == nullptr || list.lastIndex < -1 || list.lastIndex >= kPiastreResultCount - 1) {
        return kFixedLengthArrayFull;
    }
    const short index = static_cast<short>(list.lastIndex + 1);

    // 12. The record's figures.
    const double dpByPass = kind > 0 ? ByPassPressureDrop(candidate.series, effRf, candidate.model,
                                                          candidate.plateSide, kind, moduleFlow, bpLength)
                                     : 0.0;
    if (r.frostShare > 0.0) {
        tempStartFrost = FrostStartSearch(duty, rated, release, n, st.SafetyMultiplier);
    }
    const double lengthPerExchanger = requirement.lengthLimit / n;
    const short sideSelected =
        MinSideCode(1, 3, candidate.series, candidate.model, candidate.pitchCode, construction.materiale,
                    effAz, rfState, construction.options.opzioneXS, kind, lengthPerExchanger);
    CandidateRecordFigures fig;
    fig.exchangers = n;
    fig.series = candidate.series;
    fig.gruppoCommerciale = construction.gruppoCommerciale;
    fig.model = candidate.model;
    fig.pitchCode = candidate.pitchCode;
    fig.packLength = pack;
    fig.byPassLength = bpLength;
    fig.lengthPerExchanger = lengthPerExchanger;
    fig.tipoFiancoChanged = tipoFiancoChanged;
    fig.sideSelected = sideSelected;
    fig.rfSelected = rfState;
    fig.azSelected = effAz;
    fig.modules = modules;
    fig.price = price;
    fig.discount = prices.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    fig.velocityFresh =
        PackFaceVelocity(candidate.series, effRf, candidate.model, duty.rinnovo.portata / (n * 3600.0), pack);
    fig.velocityExhaust =
        PackFaceVelocity(candidate.series, effRf, candidate.model, duty.espulsa.portata / (n * 3600.0), pack);
    if (!CandidateFiguresFinite(fig, r)) {
        return kFixedLengthDone;
    }
    WriteCandidateRecord(list.records[index], fig, r, duty.rinnovo.temp, duty.espulsa.temp);

    // 13.
    list.lastIndex = index;
    return code;
}

} // namespace ostrel
