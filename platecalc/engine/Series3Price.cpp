/*
 * Turns a sized exchanger record and its price terms into one rounded price. Series3ExchangerPrice
 * divides the record into one or two module rows, prices the pack of each and the by-pass frame of
 * a marked row, then adjusts that sum for option SC and adds the dampers. The damper count comes
 * first because it yields the flag that the row split and the later price calls take. Frame width
 * and plate side are read from the shared engine state, which must still hold the values of this
 * record's construction.
 */
#include "platecalc/engine/Series3Price.h"

#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/SharedRoutines.h"

namespace ostrel {

namespace {

// By-pass frame (part 1) or damper (part 2) cost of a size other than 6 in
// the price list's terms.
double ComponentPrice(const Series3PriceTerms& p, double packLength, double byPassLength, short kind,
                      short flag, short part) {
    return GroupFactor(1, ByPassComponentCost(1, p.model, packLength, byPassLength, kind, p.paintedDamper,
                                              flag, part)) *
           p.priceMultiplier * p.discountMultiplier;
}

} // namespace

double Series3ExchangerPrice(const PiastreResult& r, const Series3PriceTerms& p, Series3PriceRule rule,
                             bool& packsPriced) {
    const EngineState& st = State();
    const bool selection = rule == Series3PriceRule::FreeSelection;
    const short code = p.byPassCode;
    const double scale = p.priceMultiplier * p.discountMultiplier;
    packsPriced = true;

    // Packs for the dampers; with a by-pass the damper count, the flag and
    // the by-pass count.
    const short packs = p.modoCalcolo == 2 ? 2 : p.packs;
    // Without a by-pass these stay 0, so no frame or damper enters the price.
    short damperCount = 0;
    short byPassCount = 0;
    short flag = 0;
    if (code > 0) {
        // Also fills flag and byPassCount through its arguments, so it has to run before the split
        // into rows.
        damperCount = DamperCounts(packs, p.modoCalcolo, code, p.byPassSide, flag, byPassCount);
        // Kind 7 has its damper but no by-pass channel to price.
        if (code == 7) {
            byPassCount = 0;
        }
    }

    TwoModuleRecord rows;
    SplitIntoTwoModules(rows, r.LunghezzaTotale, r.LunghezzaAlettata, st.FrameWidth, code, flag,
                        r.NumeroModuli);

    // At most two rows are priced; with a single module the second row price stays 0 in the sum.
    const int rowCount = r.NumeroModuli > 1 ? 2 : 1;
    double rowPrice[2] = {0.0, 0.0};
    double keptByPass = 0.0;
    for (int i = 0; i < rowCount; ++i) {
        // A row holds its total length, its pack length and its by-pass mark, in that order.
        const double rowTotal = rows.part[i][0];
        double pack = rows.part[i][1];
        const double mark = rows.part[i][2];
        if (code == 12) {
            // Kind 12 is priced as two half packs: a pack of 1200 is priced at 600 and the value
            // doubled after the pack price is made. Both steps must stay together.
            pack = pack / 2.0;
        }
        double value = 0.0;
        if (p.model == 6) {
            const double list =
                PackListPrice(1, p.material, 2, 6, p.pitch, p.temperatureRange, 0, pack, selection ? 1 : 0,
                              p.opzioneTV, p.opzioneRF, p.opzioneXS, 0, p.opzioneAZ, 0, 0, 0, p.group);
            // The series-2 discount factor of price row 1 is 1.
            value = list * GroupSeriesFactor(1, 2, 0) * p.priceMultiplier * p.discountMultiplier;
            // The list price is for one pack, whereas CalcPackPrice below receives the pack count
            // itself.
            if (packs > 1) {
                value = value * packs;
            }
            // A list price of 500 with a discount multiplier of 0 passes under both rules: the
            // free selection tests the 500, and the verification accepts a value of 0 because the
            // scale is not positive.
            if (selection ? !(list > 0.0) : (!(value > 0.0) && scale > 0.0)) {
                packsPriced = false;
            }
        } else {
            // Kinds 11 and 12 take the pack between two frames in place of the row total; for kind
            // 12 the pack is already the half one. With frames of 30, a pack of 600 counts as 660.
            const double length =
                (code == 11 || code == 12) ? st.FrameWidth + pack + st.FrameWidth : rowTotal;
            value = CalcPackPrice(1, p.material, p.temperatureRange, p.model, p.pitch, pack, length, 0,
                                  p.paintedDamper, r.LunghezzaByPass, packs, p.opzioneSC, p.opzioneTV,
                                  p.opzioneRF, p.opzioneXS, p.opzioneAZ, p.priceMultiplier,
                                  p.discountMultiplier, flag, p.group);
            // Both rules accept a value of 0 when the scale is 0. A negative scale passes in the
            // verification only.
            const bool zeroPasses = selection ? (value == 0.0 && scale == 0.0) : !(scale > 0.0);
            if (!(value > 0.0) && !zeroPasses) {
                packsPriced = false;
            }
        }
        if (code == 12) {
            value = value * 2.0;
        }
        rowPrice[i] = value;

        // The by-pass frame of the row that carries the by-pass; the last
        // row's value is the one kept.
        double byPassValue = 0.0;
        if (mark != 0.0) {
            const bool frameKind4 =
                selection ? (p.model >= 6 && IsOneOf(static_cast<short>(mark), {3, 4, 6, 22, 25}))
                          : (p.model >= 7 && IsOneOf(code, {3, 4, 6, 22, 25}));
            const short kind = frameKind4 ? 4 : 1;
            if (p.model == 6) {
                byPassValue =
                    ByPassAndDamperPrice(1, 2, 6, st.PlateSide, pack, r.LunghezzaByPass, p.opzioneRF, kind,
                                         p.paintedDamper, p.priceMultiplier, p.discountMultiplier, flag) *
                    GroupPriceFactor(p.group);
            } else {
                byPassValue = ComponentPrice(p, pack, r.LunghezzaByPass, kind, flag, 1);
            }
            // The count is 0 for kind 7, which removes the frame price here.
            byPassValue = byPassValue * byPassCount;
        }
        // Assigned, not summed: a second row without a mark sets it back to 0.
        keptByPass = byPassValue;
    }

    // The dampers of the by-pass kind (kinds 1, 4 and 11 count none), and
    // the second damper of kinds 20 to 25.
    double damper = 0.0;
    double second = 0.0;
    if (code > 0 && !IsOneOf(code, {1, 4, 11})) {
        if (p.model == 6) {
            // The group is an argument here, so no group factor follows, unlike the size 6 frame
            // price above. The transport and exchange factors are divided out and must not be 0.
            damper = DamperPrice(p.group, 2, 6, st.PlateSide, r.LunghezzaAlettata, r.LunghezzaByPass, code,
                                 p.paintedDamper) *
                     p.priceMultiplier / (p.transportFactor * p.exchangeFactor);
            // The discount counts only with a multiplier above 1: at 1.0 a discount of 0.9 is left
            // out, at 1.2 it applies.
            if (p.priceMultiplier > 1.0) {
                damper = damper * p.discountMultiplier;
            }
        } else {
            damper = ComponentPrice(p, r.LunghezzaAlettata, r.LunghezzaByPass, code, flag, 2);
        }
        damper = damper * damperCount;
        if (code >= 20 && code <= 22) {
            // The second damper of kinds 20 to 22 is priced with a pack length of 0, so it can
            // differ from the first.
            second = ComponentPrice(p, 0.0, r.LunghezzaByPass, code, flag, 2) * damperCount;
        } else if (code >= 23 && code <= 25) {
            // The damper value already includes the damper count, so it is not multiplied again.
            second = damper;
        }
    }

    double sum = rowPrice[0] + rowPrice[1] + keptByPass;
    // Option SC acts on the packs and the by-pass frame only; the dampers join after it, and
    // rounding comes once, on the whole.
    if (p.opzioneSC > 1) {
        sum = PriceOptionAdjustment(3, p.model, p.opzioneSC, r.NumeroModuli, sum, packs);
    }
    return RoundPrice(sum + damper + second);
}

Series3PriceTerms Series3Terms(const Construction& c, short model, short pitch, short modoCalcolo,
                               short packs, const PriceFactors& prices) {
    const OptionSwitches& o = c.options;
    // The values are matched to the fields of Series3PriceTerms by position. Most neighbours are
    // shorts, so a swapped pair or a field inserted in the struct would still compile and
    // misprice; change both places together.
    return Series3PriceTerms{model,
                             pitch,
                             c.materiale,
                             c.temperatureRange,
                             c.gruppoCommerciale,
                             c.byPassKind,
                             c.latoByPass,
                             modoCalcolo,
                             packs,
                             o.opzioneSC,
                             o.opzioneTV,
                             o.opzioneRF,
                             o.opzioneXS,
                             o.opzioneAZ,
                             prices.priceFactor,
                             prices.discount,
                             c.serrandaVerniciata,
                             prices.fTrsp,
                             prices.fCambio};
}

} // namespace ostrel
