#include "platecalc/engine/VerifyEvaluation.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/CandidateRecord.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/SharedRoutines.h"

#include <algorithm>

namespace ostrel {

namespace {

bool IsLumpedSeries(short series) {
    return series == 1 || series == 5;
}

} // namespace

short EvaluateVerification(short modoCalcolo, const PackGeometry& candidate, const Construction& construction,
                           short n, short rfState, const PriceFactors& prices, const Duty& duty,
                           PiastreResult* results, short sideCode, short tipoLunghezzaScelta) {
    // Refusals: nothing is rated and record 0 stays as it is.
    const bool staged = modoCalcolo >= 3;
    const short maxStages = MaxStagedRunPacks(candidate.series);
    if (results == nullptr || modoCalcolo < 0 || modoCalcolo > 4 || n < 1 || (staged && n > maxStages) ||
        (tipoLunghezzaScelta != 0 && tipoLunghezzaScelta != 1)) {
        return kVerificationRefused;
    }
    if (!AllFinite({candidate.plateSide, candidate.pitchMm, construction.byPassLength, prices.priceFactor,
                    prices.discount, duty.rinnovo.portata, duty.rinnovo.temp, duty.rinnovo.umid,
                    duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid, duty.pressure, prices.fTrsp,
                    prices.fCambio}) ||
        !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0)) {
        return kVerificationRefused;
    }

    // 1.
    double tempStartFrost = kFrostStartNotSearched;
    if (!(candidate.length > 0.0)) {
        return kVerificationNoPack;
    }
    if (!Finite(candidate.length)) {
        return kVerificationRefused;
    }
    const EngineState& st = State();
    const short release = GroupReleaseCode(construction.gruppoCommerciale);
    const double byPassFlow =
        ByPassSideFlow(modoCalcolo, construction.latoByPass, duty.rinnovo.portata, duty.espulsa.portata, n);
    double pack = candidate.length;

    // 2. Total and by-pass length, frame allowance.
    double bpLength = 0.0;
    double total =
        TotalLengthForPack(candidate.series, construction.options.opzioneAZ, construction.options.opzionePV,
                           candidate.model, pack, construction.byPassKind, construction.byPassLength,
                           byPassFlow, candidate.pitchMm, release, bpLength, rfState, construction.opzioneAF);
    const double h = ModuleAllowance(candidate.series, candidate.model, construction.options.opzioneRF,
                                     construction.options.opzioneAZ, construction.options.opzionePV,
                                     construction.opzioneAF);

    // 3. Module count. A given plate-pack length (m = 0) lengthens the total,
    // a given total length (m = 1) shortens the plate pack.
    short side = sideCode;
    bool sideChanged = false;
    auto divide = [&](double& lengthPerExchanger, double& packLength3, short sideCode3, double hA, double hB,
                      short forced) {
        return ModuleDivisionCheck(candidate.series, candidate.model, candidate.pitchCode,
                                   construction.byPassKind, lengthPerExchanger,
                                   construction.options.opzioneAZ, 0, construction.options.opzioneXS, hA, hB,
                                   packLength3, tipoLunghezzaScelta, sideCode3, construction.opzioneAF,
                                   forced, construction.options.opzioneSC, construction.options.opzioneTV);
    };
    short modules = 1;
    if (construction.options.opzioneRF != 0 || rfState != 0) {
        modules = 1;
    } else if (construction.twoModules == 1) {
        modules = divide(total, pack, side, h, h, 1);
    } else if (IsOneOf(candidate.pitchCode, {4, 5, 8, 9, 10, 11, 12})) {
        double totalCopy = total;
        double packCopy = pack;
        modules = divide(totalCopy, packCopy, side, h, h, 0);
        if (construction.fiancoForzato != 0 || modules == 1 || side >= 3) {
            total = totalCopy;
            pack = packCopy;
        } else {
            // Two modules on side code 1 or 2: side code 3 may hold the
            // length in one module. Side code 1 took AZ, so its frames are
            // worked out again without it.
            double h3 = h;
            if (side == 1) {
                h3 = ModuleAllowance(candidate.series, candidate.model, 0, 0, construction.options.opzionePV,
                                     construction.opzioneAF);
                pack = pack + 2.0 * h - 2.0 * h3;
            }
            modules = divide(total, pack, 3, h3, h3, 0);
            if (modules == 1) {
                side = 3;
                sideChanged = true;
            } else {
                total = totalCopy;
                pack = packCopy;
            }
        }
    } else if (!IsOneOf(construction.byPassKind, {3, 4, 6}) && construction.opzioneAF != 1 &&
               construction.options.opzioneSC != 3 && construction.options.opzioneSC != 6 &&
               construction.options.opzioneTV <= 1) {
        modules = 1;
    } else {
        modules = divide(total, pack, side, h, h, 0);
    }
    // The division never leaves a plate pack of its own otherwise; a pack the
    // frames used up is not rated.
    if (!(pack > 0.0)) {
        return kVerificationNoPack;
    }

    // 4. Rating.
    PackGeometry rated = candidate;
    rated.length = pack;
    PackRating r;
    if (!staged) {
        r = RatePacks(duty, rated, n, release);
        if (r.frostShare > 0.0) {
            tempStartFrost = FrostStartSearch(duty, rated, release, n, st.SafetyMultiplier);
        }
    } else {
        if (IsLumpedSeries(candidate.series)) {
            r = RunPackStages(modoCalcolo, duty, rated, n, release);
        } else {
            // The grid a staged run leaves is that of its last pack, but the
            // pack that frosts most stands at either end of the series
            // stream: in winter the first one when the fresh air runs in
            // series, the last one when the exhaust air does. The first pack
            // is rated alone with its share of the split stream, which is
            // exactly the first stage of the run.
            double firstPackFrost = 0.0;
            if (n > 1) {
                Duty first = duty;
                first.rinnovo.portata = modoCalcolo == 3 ? duty.rinnovo.portata : duty.rinnovo.portata / n;
                first.espulsa.portata = modoCalcolo == 3 ? duty.espulsa.portata / n : duty.espulsa.portata;
                RunCellGridStages(modoCalcolo, first, rated, 1, release);
                firstPackFrost = GridFrostShare();
            }
            r = RunCellGridStages(modoCalcolo, duty, rated, n, release);
            r.condensate = CondensateFlow(duty, r.t1Out, r.rh1Out, r.t2Out, r.rh2Out);
            r.frostShare = r.condensate > 0.0 ? std::max(GridFrostShare(), firstPackFrost) : 0.0;
        }
        if (r.frostShare > 0.0) {
            tempStartFrost = FrostStartSearchStages(modoCalcolo, duty, rated, n, release);
        }
    }

    // 5. Price: the pack sections with their by-pass, the dampers.
    CandidatePriceInput priceIn;
    priceIn.series = candidate.series;
    priceIn.model = candidate.model;
    priceIn.plateSize = candidate.plateSide;
    priceIn.pitchCode = candidate.pitchCode;
    priceIn.temperatureRange = construction.temperatureRange;
    priceIn.materiale = construction.materiale;
    priceIn.gruppoCommerciale = construction.gruppoCommerciale;
    priceIn.byPassKind = construction.byPassKind;
    priceIn.byPassLength = bpLength;
    priceIn.opzioneSC = construction.options.opzioneSC;
    priceIn.opzioneTV = construction.options.opzioneTV;
    priceIn.rf = construction.options.opzioneRF;
    priceIn.opzioneXS = construction.options.opzioneXS;
    priceIn.opzionePV = construction.options.opzionePV;
    priceIn.az = construction.options.opzioneAZ;
    priceIn.opzioneCP = construction.options.opzioneCP;
    priceIn.opzioneCS = construction.options.opzioneCS;
    priceIn.opzioneNS = construction.options.opzioneNS;
    priceIn.priceFactor = prices.priceFactor;
    priceIn.discount = prices.discount;
    priceIn.lengthPerExchanger = total;
    priceIn.packLength = pack;
    priceIn.allowance = h;
    priceIn.exchangers = n;
    priceIn.modules = modules;
    priceIn.fTrsp = prices.fTrsp;
    priceIn.fCambio = prices.fCambio;
    priceIn.verification = true;
    priceIn.modoCalcolo = modoCalcolo;
    priceIn.latoByPass = construction.latoByPass;
    const double price = CandidatePrice(priceIn);

    // 6. Reference figures.
    const ReferenceFigures ref = RateReferenceFigures(
        construction.gruppoCommerciale, candidate.series, candidate.model, candidate.pitchCode, pack,
        candidate.plateSide, duty, st.SafetyMultiplier, n, modoCalcolo);

    // 7. By-pass drop.
    const double dpByPass =
        construction.byPassKind > 0
            ? ByPassPressureDrop(candidate.series, construction.options.opzioneRF, candidate.model,
                                 candidate.plateSide, construction.byPassKind, byPassFlow, bpLength)
            : 0.0;

    // 8. Face velocities: a stream shared by the n packs is divided by n.
    const double t = n * 3600.0;
    const bool freshShared = modoCalcolo == 1 || modoCalcolo == 4;
    const bool exhaustShared = modoCalcolo == 1 || modoCalcolo == 3;
    const double v1 = PackFaceVelocity(candidate.series, construction.options.opzioneRF, candidate.model,
                                       duty.rinnovo.portata / (freshShared ? t : 3600.0), pack);
    const double v2 = PackFaceVelocity(candidate.series, construction.options.opzioneRF, candidate.model,
                                       duty.espulsa.portata / (exhaustShared ? t : 3600.0), pack);

    // 9. Record 0, written whole or not at all. It keeps its
    // TipoFiancoChanged unless the division changed the side code.
    CandidateRecordFigures fig;
    fig.exchangers = n;
    fig.series = candidate.series;
    fig.gruppoCommerciale = construction.gruppoCommerciale;
    fig.model = candidate.model;
    fig.pitchCode = candidate.pitchCode;
    fig.packLength = pack;
    fig.byPassLength = bpLength;
    fig.lengthPerExchanger = total;
    fig.tipoFiancoChanged = sideChanged ? 1 : results[0].TipoFiancoChanged;
    fig.sideSelected = side;
    fig.rfSelected = rfState;
    fig.azSelected = construction.options.opzioneAZ;
    fig.modules = modules;
    fig.price = price;
    fig.discount = prices.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    fig.velocityFresh = v1;
    fig.velocityExhaust = v2;
    if (!CandidateFiguresFinite(fig, r) || !ref.Finite()) {
        return kVerificationRefused;
    }
    PiastreResult& rec = results[0];
    WriteCandidateRecord(rec, fig, r, duty.rinnovo.temp, duty.espulsa.temp);
    ref.WriteTo(rec);
    rec.P_mm = candidate.pitchMm;

    // 10.
    return kVerificationWritten;
}

} // namespace ostrel
