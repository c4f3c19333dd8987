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

// The evaluation of the settled configuration, step by step: each step
// works on the values the steps before it left.
class Verification {
public:
    Verification(short modoCalcolo, const PackGeometry& candidate, const Construction& construction, short n,
                 short rfState, const Duty& duty)
        : modo_(modoCalcolo), k_(candidate), c_(construction), n_(n), rfState_(rfState), duty_(duty) {}

    short Evaluate(const PriceFactors& prices, PiastreResult* results, short sideCode,
                   short tipoLunghezzaScelta);

private:
    bool Usable(const PriceFactors& prices, const PiastreResult* results, short tipoLunghezzaScelta) const;
    void Lengths();
    short Divide(double& lengthPerExchanger, double& packLength, short sideCode, double hA, double hB,
                 short forced) const;
    void DivideIntoModules(short sideCode);
    void Rate();
    double Price(const PriceFactors& prices) const;
    short WriteRecord(const PriceFactors& prices, PiastreResult* results) const;

    const short modo_;
    const PackGeometry& k_;
    const Construction& c_;
    const short n_;
    short rfState_;
    const Duty& duty_;
    short tipoLunghezza_ = 0;

    short release_ = 0;
    double byPassFlow_ = 0.0;
    double pack_ = 0.0;
    double bpLength_ = 0.0;
    double total_ = 0.0;
    double h_ = 0.0;
    short side_ = 0;
    bool sideChanged_ = false;
    short modules_ = 1;
    PackRating r_;
    double tempStartFrost_ = kFrostStartNotSearched;
};

// Refusals: nothing is rated and record 0 stays as it is.
bool Verification::Usable(const PriceFactors& prices, const PiastreResult* results,
                          short tipoLunghezzaScelta) const {
    const bool staged = modo_ >= 3;
    const short maxStages = MaxStagedRunPacks(k_.series);
    if (results == nullptr || modo_ < 0 || modo_ > 4 || n_ < 1 || (staged && n_ > maxStages) ||
        (tipoLunghezzaScelta != 0 && tipoLunghezzaScelta != 1)) {
        return false;
    }
    return AllFinite({k_.plateSide, k_.pitchMm, c_.byPassLength, prices.priceFactor, prices.discount,
                      duty_.rinnovo.portata, duty_.rinnovo.temp, duty_.rinnovo.umid, duty_.espulsa.portata,
                      duty_.espulsa.temp, duty_.espulsa.umid, duty_.pressure, prices.fTrsp,
                      prices.fCambio}) &&
           duty_.rinnovo.portata > 0.0 && duty_.espulsa.portata > 0.0 && duty_.pressure > 0.0;
}

// 1, 2. Working values; total and by-pass length, frame allowance.
void Verification::Lengths() {
    release_ = GroupReleaseCode(c_.gruppoCommerciale);
    byPassFlow_ = ByPassSideFlow(modo_, c_.latoByPass, duty_.rinnovo.portata, duty_.espulsa.portata, n_);
    pack_ = k_.length;
    total_ = TotalLengthForPack(k_.series, c_.options.opzioneAZ, c_.options.opzionePV, k_.model, pack_,
                                c_.byPassKind, c_.byPassLength, byPassFlow_, k_.pitchMm, release_, bpLength_,
                                rfState_, c_.opzioneAF);
    h_ = ModuleAllowance(k_.series, k_.model, c_.options.opzioneRF, c_.options.opzioneAZ,
                         c_.options.opzionePV, c_.opzioneAF);
}

// A given plate-pack length (m = 0) lengthens the total, a given total
// length (m = 1) shortens the plate pack.
short Verification::Divide(double& lengthPerExchanger, double& packLength, short sideCode, double hA,
                           double hB, short forced) const {
    return ModuleDivisionCheck(k_.series, k_.model, k_.pitchCode, c_.byPassKind, lengthPerExchanger,
                               c_.options.opzioneAZ, 0, c_.options.opzioneXS, hA, hB, packLength,
                               tipoLunghezza_, sideCode, c_.opzioneAF, forced, c_.options.opzioneSC,
                               c_.options.opzioneTV);
}

// 3. Module count.
void Verification::DivideIntoModules(short sideCode) {
    side_ = sideCode;
    modules_ = 1;
    if (c_.options.opzioneRF != 0 || rfState_ != 0) {
        modules_ = 1;
    } else if (c_.twoModules == 1) {
        modules_ = Divide(total_, pack_, side_, h_, h_, 1);
    } else if (IsOneOf(k_.pitchCode, {4, 5, 8, 9, 10, 11, 12})) {
        double totalCopy = total_;
        double packCopy = pack_;
        modules_ = Divide(totalCopy, packCopy, side_, h_, h_, 0);
        if (c_.fiancoForzato != 0 || modules_ == 1 || side_ >= 3) {
            total_ = totalCopy;
            pack_ = packCopy;
        } else {
            // Two modules on side code 1 or 2: side code 3 may hold the
            // length in one module. Side code 1 took AZ, so its frames are
            // worked out again without it.
            double h3 = h_;
            if (side_ == 1) {
                h3 = ModuleAllowance(k_.series, k_.model, 0, 0, c_.options.opzionePV, c_.opzioneAF);
                pack_ = pack_ + 2.0 * h_ - 2.0 * h3;
            }
            modules_ = Divide(total_, pack_, 3, h3, h3, 0);
            if (modules_ == 1) {
                side_ = 3;
                sideChanged_ = true;
            } else {
                total_ = totalCopy;
                pack_ = packCopy;
            }
        }
    } else if (!IsOneOf(c_.byPassKind, {3, 4, 6}) && c_.opzioneAF != 1 && c_.options.opzioneSC != 3 &&
               c_.options.opzioneSC != 6 && c_.options.opzioneTV <= 1) {
        modules_ = 1;
    } else {
        modules_ = Divide(total_, pack_, side_, h_, h_, 0);
    }
}

// 4. Rating by calculation mode, with the frost start.
void Verification::Rate() {
    const EngineState& st = State();
    PackGeometry rated = k_;
    rated.length = pack_;
    if (modo_ < 3) {
        r_ = RatePacks(duty_, rated, n_, release_);
        if (r_.frostShare > 0.0) {
            tempStartFrost_ = FrostStartSearch(duty_, rated, release_, n_, st.SafetyMultiplier);
        }
        return;
    }
    if (IsLumpedSeries(k_.series)) {
        r_ = RunPackStages(modo_, duty_, rated, n_, release_);
    } else {
        // The grid a staged run leaves is that of its last pack, but the
        // pack that frosts most stands at either end of the series stream:
        // in winter the first one when the fresh air runs in series, the
        // last one when the exhaust air does. The first pack is rated alone
        // with its share of the split stream, which is exactly the first
        // stage of the run.
        double firstPackFrost = 0.0;
        if (n_ > 1) {
            Duty first = duty_;
            first.rinnovo.portata = modo_ == 3 ? duty_.rinnovo.portata : duty_.rinnovo.portata / n_;
            first.espulsa.portata = modo_ == 3 ? duty_.espulsa.portata / n_ : duty_.espulsa.portata;
            RunCellGridStages(modo_, first, rated, 1, release_);
            firstPackFrost = GridFrostShare();
        }
        r_ = RunCellGridStages(modo_, duty_, rated, n_, release_);
        r_.condensate = CondensateFlow(duty_, r_.t1Out, r_.rh1Out, r_.t2Out, r_.rh2Out);
        r_.frostShare = r_.condensate > 0.0 ? std::max(GridFrostShare(), firstPackFrost) : 0.0;
    }
    if (r_.frostShare > 0.0) {
        tempStartFrost_ = FrostStartSearchStages(modo_, duty_, rated, n_, release_);
    }
}

// 5. Price: the pack sections with their by-pass, the dampers.
double Verification::Price(const PriceFactors& prices) const {
    CandidatePriceInput priceIn = PriceInputOf(k_, c_, prices);
    priceIn.byPassLength = bpLength_;
    priceIn.lengthPerExchanger = total_;
    priceIn.packLength = pack_;
    priceIn.allowance = h_;
    priceIn.exchangers = n_;
    priceIn.modules = modules_;
    priceIn.verification = true;
    priceIn.modoCalcolo = modo_;
    priceIn.latoByPass = c_.latoByPass;
    return CandidatePrice(priceIn);
}

// 6-9. Reference figures, by-pass drop and face velocities; record 0,
// written whole or not at all. It keeps its TipoFiancoChanged unless the
// division changed the side code.
short Verification::WriteRecord(const PriceFactors& prices, PiastreResult* results) const {
    const double price = Price(prices);
    const ReferenceFigures ref = RateReferenceFigures(
        c_.gruppoCommerciale, PackGeometry{k_.series, k_.model, k_.plateSide, k_.pitchCode, 0.0, pack_},
        duty_, State().SafetyMultiplier, n_, modo_);
    const double dpByPass = c_.byPassKind > 0
                                ? ByPassPressureDrop(k_.series, c_.options.opzioneRF, k_.model, k_.plateSide,
                                                     c_.byPassKind, byPassFlow_, bpLength_)
                                : 0.0;
    // A stream shared by the n packs is divided by n.
    const double t = n_ * 3600.0;
    const bool freshShared = modo_ == 1 || modo_ == 4;
    const bool exhaustShared = modo_ == 1 || modo_ == 3;
    const double v1 = PackFaceVelocity(k_.series, c_.options.opzioneRF, k_.model,
                                       duty_.rinnovo.portata / (freshShared ? t : 3600.0), pack_);
    const double v2 = PackFaceVelocity(k_.series, c_.options.opzioneRF, k_.model,
                                       duty_.espulsa.portata / (exhaustShared ? t : 3600.0), pack_);

    CandidateRecordFigures fig;
    fig.exchangers = n_;
    fig.series = k_.series;
    fig.gruppoCommerciale = c_.gruppoCommerciale;
    fig.model = k_.model;
    fig.pitchCode = k_.pitchCode;
    fig.packLength = pack_;
    fig.byPassLength = bpLength_;
    fig.lengthPerExchanger = total_;
    fig.tipoFiancoChanged = sideChanged_ ? 1 : results[0].TipoFiancoChanged;
    fig.sideSelected = side_;
    fig.rfSelected = rfState_;
    fig.azSelected = c_.options.opzioneAZ;
    fig.modules = modules_;
    fig.price = price;
    fig.discount = prices.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost_;
    fig.velocityFresh = v1;
    fig.velocityExhaust = v2;
    if (!CandidateFiguresFinite(fig, r_) || !ref.Finite()) {
        return kVerificationRefused;
    }
    PiastreResult& rec = results[0];
    WriteCandidateRecord(rec, fig, r_, duty_.rinnovo.temp, duty_.espulsa.temp);
    ref.WriteTo(rec);
    rec.P_mm = k_.pitchMm;
    return kVerificationWritten;
}

short Verification::Evaluate(const PriceFactors& prices, PiastreResult* results, short sideCode,
                             short tipoLunghezzaScelta) {
    if (!Usable(prices, results, tipoLunghezzaScelta)) {
        return kVerificationRefused;
    }
    tipoLunghezza_ = tipoLunghezzaScelta;
    if (!(k_.length > 0.0)) {
        return kVerificationNoPack;
    }
    if (!Finite(k_.length)) {
        return kVerificationRefused;
    }
    Lengths();
    DivideIntoModules(sideCode);
    // The division never leaves a plate pack of its own otherwise; a pack the
    // frames used up is not rated.
    if (!(pack_ > 0.0)) {
        return kVerificationNoPack;
    }
    Rate();
    return WriteRecord(prices, results);
}

} // namespace

short EvaluateVerification(short modoCalcolo, const PackGeometry& candidate, const Construction& construction,
                           short n, short rfState, const PriceFactors& prices, const Duty& duty,
                           PiastreResult* results, short sideCode, short tipoLunghezzaScelta) {
    return Verification(modoCalcolo, candidate, construction, n, rfState, duty)
        .Evaluate(prices, results, sideCode, tipoLunghezzaScelta);
}

} // namespace ostrel
