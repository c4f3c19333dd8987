/*
 * Sizes one candidate plate pack for a duty, rates and prices it, and appends the outcome to the
 * result list. A Sizing object lives for a single call and carries the working values from step to
 * step in its members, so the steps depend on their order. It finds the shortest pack the pressure
 * drop allows, sizes for the efficiency, rounds, splits into exchangers and modules, then rates,
 * prices and records. Steps that can fail return a code that ends the evaluation, or kNextStep to
 * go on.
 */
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

// A step that lets the evaluation go on to the next one.
constexpr short kNextStep = -32768;

// The sizing evaluation of one candidate, step by step: each step works on
// the values the steps before it left.
class Sizing {
public:
    Sizing(const Construction& construction, const PackGeometry& candidate, double maxPackLength,
           const Requirement& requirement, const PriceFactors& prices, const Duty& duty)
        : c_(construction), k_(candidate), maxPack_(maxPackLength), req_(requirement), prices_(prices),
          duty_(duty) {}

    short Evaluate(ResultArray& list, double& bestLength, short& modelMark);

private:
    bool Usable() const;
    void WorkingValues();
    void LowerBound();
    bool LowerBoundArranges();
    bool SizeLength();
    void RoundToProductionStep();
    short Arrange(double bestLength, short modelMark);
    short OneOrTwoExchangers(double& bestLength);
    short DivideIntoModules();
    short LengthTests(double t) const;
    double Series10Step(double x) const;
    double WithAzFrames() const;
    void PriceSideCode();
    double Price() const;
    short WriteRecord(const PackRating& r, ResultArray& list, short& modelMark);

    // The inputs are held by reference and must outlive the object; EvaluateSizing creates and
    // uses it within one expression.
    const Construction& c_;
    const PackGeometry& k_;
    const double maxPack_;
    const Requirement& req_;
    const PriceFactors& prices_;
    const Duty& duty_;

    short release_ = 0;
    double moduleFlow_ = 0.0;
    short rfFlag_ = 0;
    short startSide_ = 1;
    double step_ = 0.0;
    short kind_ = 0;
    double lower_ = 0.0;
    double bpLength_ = 0.0;
    // Total length over all exchangers, while pack_ is the plate pack of one exchanger. Divide
    // total_ by n_ wherever a length per exchanger is needed.
    double total_ = 0.0;
    double length_ = 0.0;
    short n_ = 0;
    double pack_ = 0.0;
    double h_ = 0.0;
    short rfCondition_ = 0;
    short divisionSide_ = 3;
    short modules_ = 1;
    // Extra length per exchanger caused by a module division, kept so that WithAzFrames can add it
    // to a freshly computed length.
    double divisionGrowth_ = 0.0;
    short priceAz_ = 0;
    PackGeometry rated_;
};

// Inputs that are not finite, a flow or pressure at or below 0 and a
// rounding step at or below 0 cannot be sized.
bool Sizing::Usable() const {
    // lengthStep must be above 0 because RoundToProductionStep divides by it, and the flows and
    // pressure feed every later calculation.
    return AllFinite({k_.plateSide, k_.pitchMm, maxPack_, c_.byPassLength, req_.lengthLimit,
                      req_.requiredEfficiency, req_.allowedDrop, prices_.priceFactor, prices_.discount,
                      duty_.pressure, duty_.rinnovo.portata, duty_.rinnovo.temp, duty_.rinnovo.umid,
                      duty_.espulsa.portata, duty_.espulsa.temp, duty_.espulsa.umid,
                      req_.referenceRequirement, prices_.fTrsp, prices_.fCambio}) &&
           duty_.rinnovo.portata > 0.0 && duty_.espulsa.portata > 0.0 && duty_.pressure > 0.0 &&
           c_.lengthStep > 0;
}

// 1. Working values.
void Sizing::WorkingValues() {
    release_ = GroupReleaseCode(c_.gruppoCommerciale);
    // The flow on the by-pass side: fresh air for latoByPass 0, otherwise exhaust air. Both the
    // arrangement and the by-pass pressure drop use it.
    moduleFlow_ = c_.latoByPass == 0 ? duty_.rinnovo.portata : duty_.espulsa.portata;
    rfFlag_ = c_.options.opzioneRF;
    // First side code handed to MinSideCode, with 3 as the last. Series 5 and packs with a by-pass
    // pass 3 for both.
    startSide_ = (k_.series == 5 || c_.byPassKind > 0) ? 3 : 1;
    step_ = c_.lengthStep;
    // A working copy, because splitting into two exchangers changes the kind while the
    // construction stays constant.
    kind_ = c_.byPassKind;
}

// 2. Shortest pack the allowed pressure drop admits. The series-10 search
// reaches 1800 mm when the maximum pack is longer than 1000 mm.
void Sizing::LowerBound() {
    if (k_.series == 10) {
        lower_ = Series10MinLengthByPressure(duty_.pressure, k_.series, k_.model, k_.pitchCode,
                                             duty_.rinnovo.portata, duty_.espulsa.portata, k_.plateSide,
                                             req_.allowedDrop, duty_.rinnovo.temp, duty_.espulsa.temp,
                                             req_.requiredEfficiency, maxPack_ > 1000.0 ? 1 : 0);
    } else {
        lower_ = MinimumPackLength(k_.series, k_.model, k_.plateSide, k_.pitchMm, duty_.pressure,
                                   duty_.rinnovo.portata, duty_.espulsa.portata, duty_.rinnovo.temp,
                                   duty_.espulsa.temp, req_.allowedDrop, req_.requiredEfficiency, release_);
    }
}

// 3. The lower bound must fit an arrangement.
bool Sizing::LowerBoundArranges() {
    // Only whether the result is 0 matters here. Arrange repeats the call with the sized length,
    // and that call supplies the count and lengths used later.
    return ArrangePackLength(k_.series, c_.options.opzioneRF, c_.options.opzioneAZ, c_.options.opzionePV,
                             k_.model, k_.plateSide, k_.pitchMm, moduleFlow_, kind_, c_.byPassLength,
                             req_.limitKind, lower_, maxPack_, req_.lengthLimit, release_, bpLength_, total_,
                             rfFlag_, c_.opzioneAF) != 0;
}

// 4. Length that just meets the figure; kind 5 is sized at the fixed dry
// point with balanced flows.
bool Sizing::SizeLength() {
    short status = 0;
    // For kind 5 the search uses 5 and 25 degrees, no humidity, and the fresh flow on both sides.
    // The lower bound and the later rating still use the real duty.
    const bool fixedPoint = req_.tipoRendimentoMin == 5;
    const Duty& d = duty_;
    length_ =
        fixedPoint
            ? SizePackLength(k_.series, k_.model, k_.pitchCode, k_.plateSide, 0.0, lower_, maxPack_,
                             req_.lengthLimit, release_, d.rinnovo.portata, 5.0, 0.0, d.rinnovo.portata, 25.0,
                             0.0, req_.tipoRendimentoMin, req_.requiredEfficiency, d.pressure, status,
                             req_.referenceRequirement)
            : SizePackLength(k_.series, k_.model, k_.pitchCode, k_.plateSide, 0.0, lower_, maxPack_,
                             req_.lengthLimit, release_, d.rinnovo.portata, d.rinnovo.temp, d.rinnovo.umid,
                             d.espulsa.portata, d.espulsa.temp, d.espulsa.umid, req_.tipoRendimentoMin,
                             req_.requiredEfficiency, d.pressure, status, req_.referenceRequirement);
    return status != 0 && Positive(length_);
}

// Series 10 lengths lie on a 20 mm grid, less 2 mm without a by-pass: a grid value of 600 gives
// 598, or stays 600 with a by-pass.
double Sizing::Series10Step(double x) const {
    x = RoundToStep(x, 20.0);
    return kind_ > 0 ? x : x - 2.0;
}

// 5. Production step.
void Sizing::RoundToProductionStep() {
    if (c_.apparecchiModulari == 1) {
        length_ = RoundToStep(length_, 100.0);
        if (k_.model == 6 && length_ == 700.0) {
            length_ = 800.0;
        }
    } else {
        length_ = RoundToStep(length_, step_);
    }
    // Runs after the general rounding, so a series 10 length ends on its own grid whatever the
    // production step is.
    if (k_.series == 10) {
        length_ = Series10Step(length_);
    }
    // A step rounded down never leaves the pack shorter than the allowed
    // drop admits: the next step up is taken instead.
    if (length_ < lower_) {
        // The unit must match the grid used above, so that adding whole units keeps the length on
        // it. With step 50, length 600 and bound 630, ceil(30 / 50) = 1 gives 650; a series 10
        // length of 598 with bound 605 becomes 618 and keeps its 2 mm offset.
        const double unit = k_.series == 10 ? 20.0 : (c_.apparecchiModulari == 1 ? 100.0 : step_);
        length_ += unit * std::ceil((lower_ - length_) / unit);
    }
}

// 6, 7. Within a model, from its fourth record on, only a shorter length is
// of interest; the length is arranged into exchangers.
short Sizing::Arrange(double bestLength, short modelMark) {
    // An equal length is refused too. modelMark is the list index that WriteRecord last stored, so
    // the caller has to carry it and bestLength from call to call.
    if (modelMark >= 3 && !(length_ < bestLength)) {
        return kSizingNotShorter;
    }
    n_ = ArrangePackLength(k_.series, c_.options.opzioneRF, c_.options.opzioneAZ, c_.options.opzionePV,
                           k_.model, k_.plateSide, k_.pitchMm, moduleFlow_, kind_, c_.byPassLength,
                           req_.limitKind, length_, maxPack_, req_.lengthLimit, release_, bpLength_, total_,
                           rfFlag_, c_.opzioneAF);
    if (n_ <= 0) {
        return kSizingNotReachable;
    }
    // A count of three or more is itself the return code. The steps after this one can therefore
    // rely on n_ being 1 or 2.
    if (n_ >= 3) {
        return n_;
    }
    return kNextStep;
}

// Length tests of a total: the ceiling and, for two exchangers, twice the
// maximum pack length. Both are made, the second wins; a length that is not
// a number fails them.
short Sizing::LengthTests(double t) const {
    short code = kSizingDone;
    // The sign of lengthLimit is ignored, and the ceiling applies only for limit kind 2. With two
    // exchangers, a total of 2500, a ceiling of 2400 and a maximum pack of 1200, both tests fail
    // and kSizingNoArrangement is returned.
    if (req_.limitKind == 2 && !(t <= std::fabs(req_.lengthLimit))) {
        code = kSizingNotReachable;
    }
    if (n_ == 2 && !(t <= 2.0 * maxPack_)) {
        code = kSizingNoArrangement;
    }
    return code;
}

// 8, 9. One exchanger of the sized length, or two of half of it each.
short Sizing::OneOrTwoExchangers(double& bestLength) {
    pack_ = length_;
    if (n_ == 1) {
        // Set before the division and the length tests, so the caller sees the new value even when
        // a later step ends the evaluation without a record.
        bestLength = length_;
        h_ = ModuleAllowance(k_.series, k_.model, c_.options.opzioneRF, c_.options.opzioneAZ,
                             c_.options.opzionePV, c_.opzioneAF);
        rfCondition_ = (c_.options.opzioneRF != 0 || rfFlag_ != 0) ? 1 : 0;
        return kNextStep;
    }
    // With two exchangers the kinds 3, 4 and 6 become 2, 1 and 5. Division, price, by-pass drop
    // and record all use the changed kind.
    if (kind_ == 3) {
        kind_ = 2;
    } else if (kind_ == 4) {
        kind_ = 1;
    } else if (kind_ == 6) {
        kind_ = 5;
    }
    // Modular units are built as one exchanger only, so a split ends here.
    if (c_.apparecchiModulari == 1) {
        return kSizingNotReachable;
    }
    const double half = k_.series == 10 ? Series10Step(length_ / 2.0) : RoundToStep(length_ / 2.0, step_);
    // Rounding the half can move it away from length_ / 2, so the best length is twice the rounded
    // half and not the sized length.
    bestLength = 2.0 * half;
    auto lengths = [&](short rf, double& exchanger, double& byPassPart) {
        exchanger = PackLengthWithFrames(k_.series, k_.model, rf, c_.options.opzioneAZ, c_.options.opzionePV,
                                         kind_, half, c_.opzioneAF);
        byPassPart = LengthConversion(1, k_.series, k_.model, rf, c_.options.opzioneAZ, c_.options.opzionePV,
                                      bpLength_, kind_, c_.opzioneAF);
    };
    // Must come before the lambda runs, since it reads kind_ and bpLength_ by reference.
    if (kind_ <= 0) {
        bpLength_ = 0.0;
    }
    double exchanger = 0.0;
    double byPassPart = 0.0;
    lengths(rfFlag_, exchanger, byPassPart);
    // The second call overwrites both results, so outside series 10 the RF option does not
    // lengthen the exchangers of a pair.
    if (c_.options.opzioneRF == 1 && k_.series != 10) {
        lengths(0, exchanger, byPassPart);
    }
    // From here on the side code, the AZ total and the record treat the pair as without RF.
    rfFlag_ = 0;
    total_ = 2.0 * (exchanger + byPassPart);
    if (const short code = LengthTests(total_); code != kSizingDone) {
        return code;
    }
    // Rating, price and record take the pack of one exchanger, so the half replaces the sized
    // length only after the tests pass.
    pack_ = half;
    h_ = ModuleAllowance(k_.series, k_.model, 0, c_.options.opzioneAZ, c_.options.opzionePV, c_.opzioneAF);
    // Taken from the option and not from rfFlag_, which was just cleared; it still keeps the pair
    // from being divided.
    rfCondition_ = c_.options.opzioneRF != 0 ? 1 : 0;
    return kNextStep;
}

// 8, 9. The modules of each exchanger. A division keeps the sized pack,
// which meets the drop and the efficiency, and lengthens each exchanger by
// what the division costs; the grown exchangers must still meet the length
// tests.
short Sizing::DivideIntoModules() {
    double perExchanger = total_ / n_;
    const double undivided = perExchanger;
    // A customer side code of 0 means no choice, and 3 is used.
    const short splitSide = c_.opzioneFiancoCliente != 0 ? c_.opzioneFiancoCliente : 3;
    divisionSide_ = splitSide;
    modules_ = 1;
    // The check can lengthen perExchanger, which is how the cost of a division reaches total_. The
    // side used is remembered for PriceSideCode.
    auto divide = [&](short side, short forced) {
        divisionSide_ = side;
        return ModuleDivisionCheck(k_.series, k_.model, k_.pitchCode, kind_, perExchanger,
                                   c_.options.opzioneAZ, 0, c_.options.opzioneXS, h_, h_, pack_, 0, side,
                                   c_.opzioneAF, forced, c_.options.opzioneSC, c_.options.opzioneTV);
    };
    // The order sets the priority: RF rules out a division, even a requested one; then a forced
    // pair of modules, then the dividing pitches, and last the centre kinds, which use side 3. The
    // centre kinds are left only with one exchanger, because a pair has had them replaced.
    if (rfCondition_ != 0) {
        modules_ = 1;
    } else if (c_.twoModules == 1) {
        modules_ = divide(splitSide, 1);
    } else if (IsDividingPitch(k_.pitchCode)) {
        modules_ = divide(splitSide, 0);
    } else if (IsOneOf(kind_, {3, 4, 6})) {
        modules_ = divide(3, 0);
    }
    // If a division turns 1250 into 1290, the growth is 40 and two exchangers total 2580. The
    // length tests run again because this can pass a limit that held before.
    divisionGrowth_ = perExchanger - undivided;
    total_ = perExchanger * n_;
    const short code = LengthTests(total_);
    return code != kSizingDone ? code : kNextStep;
}

// The total with the AZ frames of side code 1; a division keeps its
// lengthening.
double Sizing::WithAzFrames() const {
    // The length is computed anew from the pack and replaces total_, so calling this twice does
    // not add the frames twice. The growth is per exchanger and must be added before multiplying
    // by n_.
    const double t = PackLengthWithFrames(k_.series, k_.model, rfFlag_, 1, c_.options.opzionePV, kind_, pack_,
                                          c_.opzioneAF) +
                     divisionGrowth_;
    return n_ > 1 ? t * n_ : t;
}

// 12. Side code of the price; side code 1 takes the AZ frames.
void Sizing::PriceSideCode() {
    priceAz_ = 0;
    if (c_.opzioneFiancoCliente == 3) {
        return;
    }
    // An undivided pack gets its side code from MinSideCode; a divided one keeps the side it was
    // divided with.
    const short side =
        modules_ == 1 ? MinSideCode(startSide_, 3, k_.series, k_.model, k_.pitchCode, c_.materiale,
                                    c_.options.opzioneAZ, rfFlag_, c_.options.opzioneXS, kind_, total_ / n_)
                      : divisionSide_;
    if (side == 1) {
        total_ = WithAzFrames();
        priceAz_ = 1;
    }
}

// 13. Price.
double Sizing::Price() const {
    // Starts from the candidate, construction and price factors, then overwrites what the steps
    // changed. PriceSideCode has to run before this, as it settles priceAz_ and total_.
    CandidatePriceInput priceIn = PriceInputOf(k_, c_, prices_);
    priceIn.byPassKind = kind_;
    priceIn.byPassLength = bpLength_;
    priceIn.az = priceAz_;
    priceIn.totalLength = total_;
    priceIn.lengthPerExchanger = total_ / n_;
    priceIn.packLength = pack_;
    priceIn.allowance = h_;
    priceIn.exchangers = n_;
    priceIn.modules = modules_;
    return CandidatePrice(priceIn);
}

// 14, 15, 16. The record's figures at the next index; the array holds 500
// records and the last index never passes 499.
short Sizing::WriteRecord(const PackRating& r, ResultArray& list, short& modelMark) {
    // Priced before the side selection below, which can replace total_ for the record.
    const double price = Price();
    // A missing or inconsistent list gives kSizingDone without a record. A lastIndex of -1 is an
    // empty list, so its first record goes to index 0.
    if (list.records == nullptr || list.lastIndex < -1 || list.lastIndex >= kPiastreResultCount) {
        return kSizingDone;
    }
    const short index = static_cast<short>(list.lastIndex + 1);
    // With lastIndex at 499 the next index is 500: modelMark takes that value, nothing is written
    // and lastIndex stays.
    if (index >= kPiastreResultCount) {
        modelMark = index;
        return kSizingDone;
    }

    short sideSelected = 3;
    // Customer side 3 is kept as it is. Otherwise the side is selected from the current length per
    // exchanger, also for a divided pack, unlike in PriceSideCode.
    if (c_.opzioneFiancoCliente != 3) {
        sideSelected = MinSideCode(startSide_, 3, k_.series, k_.model, k_.pitchCode, c_.materiale,
                                   c_.options.opzioneAZ, rfFlag_, c_.options.opzioneXS, kind_, total_ / n_);
        if (sideSelected == 1) {
            total_ = WithAzFrames();
        }
    }
    const double lengthPerExchanger = total_ / n_;
    const double dpByPass = kind_ > 0 ? ByPassPressureDrop(k_.series, c_.options.opzioneRF, k_.model,
                                                           k_.plateSide, kind_, moduleFlow_, bpLength_)
                                      : 0.0;
    double tempStartFrost = kFrostStartNotSearched;
    // The search runs only when the rating shows frost; otherwise the record keeps the
    // not-searched marker. It needs rated_, which Evaluate fills before the rating.
    if (r.frostShare > 0.0) {
        tempStartFrost = FrostStartSearch(duty_, rated_, release_, n_, State().SafetyMultiplier);
    }
    CandidateRecordFigures fig;
    fig.exchangers = n_;
    fig.series = k_.series;
    fig.gruppoCommerciale = c_.gruppoCommerciale;
    fig.model = k_.model;
    fig.pitchCode = k_.pitchCode;
    fig.packLength = pack_;
    fig.byPassLength = bpLength_;
    fig.lengthPerExchanger = lengthPerExchanger;
    fig.tipoFiancoChanged = 0;
    fig.sideSelected = sideSelected;
    fig.rfSelected = rfFlag_;
    fig.azSelected = c_.options.opzioneAZ;
    fig.modules = modules_;
    fig.price = price;
    fig.discount = prices_.discount;
    fig.dpByPass = dpByPass;
    fig.tempStartFrost = tempStartFrost;
    // Each exchanger takes an equal share of the flow, and 3600 turns hours into seconds: 7200
    // m3/h over two exchangers is 1 m3/s each.
    fig.velocityFresh = PackFaceVelocity(k_.series, c_.options.opzioneRF, k_.model,
                                         duty_.rinnovo.portata / (n_ * 3600.0), pack_);
    fig.velocityExhaust = PackFaceVelocity(k_.series, c_.options.opzioneRF, k_.model,
                                           duty_.espulsa.portata / (n_ * 3600.0), pack_);
    // Figures that are not finite are dropped before modelMark, the record or lastIndex is
    // touched, yet the code is still kSizingDone.
    if (!CandidateFiguresFinite(fig, r)) {
        return kSizingDone;
    }

    modelMark = index;
    WriteCandidateRecord(list.records[index], fig, r, duty_.rinnovo.temp, duty_.espulsa.temp);
    // Raised only after the record is filled, so lastIndex never points at an unwritten entry.
    list.lastIndex = index;
    return kSizingDone;
}

short Sizing::Evaluate(ResultArray& list, double& bestLength, short& modelMark) {
    if (!Usable()) {
        return kSizingNoArrangement;
    }
    // One rule for every path: an efficiency kind outside 1 to 5 is never met.
    if (req_.tipoRendimentoMin < 1 || req_.tipoRendimentoMin > 5) {
        return kSizingNotReachable;
    }
    WorkingValues();
    LowerBound();
    if (!LowerBoundArranges()) {
        return kSizingNoArrangement;
    }
    if (!SizeLength()) {
        return kSizingNotReachable;
    }
    RoundToProductionStep();
    if (const short code = Arrange(bestLength, modelMark); code != kNextStep) {
        return code;
    }
    if (const short code = OneOrTwoExchangers(bestLength); code != kNextStep) {
        return code;
    }
    if (const short code = DivideIntoModules(); code != kNextStep) {
        return code;
    }
    // 10, 11. Rating at the design point.
    rated_ = k_;
    // rated_ is a copy, so the caller's candidate keeps its own length. The rating uses the pack
    // of one exchanger together with the count n_.
    rated_.length = pack_;
    const PackRating r = RatePacks(duty_, rated_, n_, release_);
    PriceSideCode();
    return WriteRecord(r, list, modelMark);
}

} // namespace

// list, bestLength and modelMark are updated in place. kSizingDone alone does not prove that a
// record was added; a raised lastIndex does.
short EvaluateSizing(const Construction& construction, const PackGeometry& candidate, double maxPackLength,
                     const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                     ResultArray& list, double& bestLength, short& modelMark) {
    return Sizing(construction, candidate, maxPackLength, requirement, prices, duty)
        .Evaluate(list, bestLength, modelMark);
}

} // namespace ostrel
