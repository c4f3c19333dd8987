/*
 * Weighs the exchangers of a calculated record. RecordWeight finds the weight type, divides the
 * length of one exchanger into one or two modules, weighs each module's pack with the routine of
 * that type, adds the by-pass and multiplies the sum by the number of exchangers. ResultWeight
 * does this for a stored record in the selection's reading. While a record is weighed, the
 * split-pack flag in the shared engine state holds the record's own value and is put back on
 * return.
 */
#include "platecalc/engine/ExchangerWeight.h"

#include "platecalc/engine/ByPassPrice.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/Series3Weight.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/PitchCodes.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <array>
#include <cmath>

namespace ostrel {

namespace {

// The by-pass channel on row (s0, s1, s2) of the per-size table.
double ByPassChannelWeight(const std::array<double, 3>& s, double lb) {
    // s[1] and lb are added in mm and divided by 1000; the product with s[0] + 0.1 is then scaled
    // by the three weight constants, and s[2] is a fixed part that does not depend on the length.
    const std::array<double, 3> w = WeightConstants();
    return (s[1] + lb) * (s[0] + 0.1) / 1000.0 * w[0] * w[1] * w[2] + s[2];
}

// Sets the module-wide split-pack flag to a record's own for one weight and
// puts it back afterwards: a family-3 pack is weighed as its record was
// calculated, not as the candidate calculated last.
class RecordSplitPackFlag {
public:
    // Any flag other than 1 is stored as 0.
    explicit RecordSplitPackFlag(short flag) : saved_(State().SplitPackFlag) {
        State().SplitPackFlag = flag == 1 ? 1 : 0;
    }
    // Restoring in the destructor covers each way out of the weighing, the early return included.
    // Copying is disabled because a copy would restore the flag a second time.
    ~RecordSplitPackFlag() { State().SplitPackFlag = saved_; }
    RecordSplitPackFlag(const RecordSplitPackFlag&) = delete;
    RecordSplitPackFlag& operator=(const RecordSplitPackFlag&) = delete;

private:
    char saved_;
};

} // namespace

double PackWeightSerie2(short t, short m, short pitch, double length) {
    if (!NonNegative(length)) {
        return 0.0;
    }
    const double p = PlatesPerMetre(t, m, pitch);
    const std::array<double, 9> c = Series2WeightCoefficients(m);
    // Four terms grow with the length and two are fixed, so a length of 0 still returns the fixed
    // parts and not 0.
    const double b = (p * c[0] + c[1] + c[2] + p * c[3]) * length / 1000.0 + c[4] + c[5];
    double a = 0.0;
    if (m == 1) {
        // Model 1 takes a stepped addition instead of the coefficients: 0.2 up to and including
        // 250 mm, 0.4 above.
        a = length <= 250.0 ? 0.2 : 0.4;
    } else {
        a = c[6] * length / 1000.0 + c[7] + (length / 1000.0 + 0.04) * c[8];
    }
    return a + b;
}

double ByPassWeightOfSizeRow(short t, short m, short sizeIndex, double lb) {
    if (!NonNegative(lb)) {
        return 0.0;
    }
    // The channel is counted once up to model 8, four times for models 9 to 13 and nine times
    // above.
    const double f = m <= 8 ? 1.0 : (m <= 13 ? 4.0 : 9.0);
    return ByPassChannelWeight(SizeWeightItems(t, sizeIndex), lb) * f;
}

double ByPassModuleWeightOfSizeRow(short t, short m, short sizeIndex, double lp, double lb) {
    if (!NonNegative(lp) || !NonNegative(lb)) {
        return 0.0;
    }
    const std::array<double, 4> z = SizeFrameItems(sizeIndex);
    const std::array<double, 7> f = FrameFactors();
    const double s = lp + lb;
    const double g = z[0] - 0.09;
    // Counts the whole tenths of z[0] less one, as trunc cuts toward zero: z[0] = 0.85 gives -1 +
    // 8 = 7.
    const double q = -1.0 - std::trunc(-10.0 * z[0]);
    const double f1 = m <= 8 ? 1.0 : (m <= 13 ? 2.0 : 3.0);
    const double w1 =
        f1 * (2.0 * f[0] * (s + z[2]) / 1000.0 + 2.0 * f[1] * f[4] * g + f[2] * f[4] * g +
              q * f[3] * f[4] * s / 1000.0 + 2.0 * f[5] * f[6] * (z[0] + z[1] / 1000.0) * lb / 1000.0 + z[3]);
    // Up to model 8 the frame sum is the whole weight. Larger models add the channel: model 10 has
    // two frames and two channels, model 14 three frames and six channels.
    if (m <= 8) {
        return w1;
    }
    const double f2 = m <= 13 ? 2.0 : 6.0;
    return w1 + f2 * ByPassChannelWeight(SizeWeightItems(t, sizeIndex), lb);
}

double ByPassWeight(short t, short m, double lb) {
    return ByPassWeightOfSizeRow(t, m, DamperSizeIndex(t, m), lb);
}

double ByPassModuleWeight(short t, short m, double lp, double lb) {
    return ByPassModuleWeightOfSizeRow(t, m, DamperSizeIndex(t, m), lp, lb);
}

WeightSeries WeightSeriesOf(short s, short m, short materiale, WeightReading reading) {
    // Series 1 in material 4 is series 5, whose records carry series 1; the
    // weight method weighs every series of material 4 as series 5.
    WeightSeries w;
    w.e = ((s == 2 && m > 7 && m != 14) || s == 12) ? 3 : s;
    // Runs after the series-3 choice and overrides it: a series-12 record in material 4 gets e = 5
    // in the weight method but keeps e = 3 in the selection.
    if (materiale == 4 && (s == 1 || reading == WeightReading::kWeightMethod)) {
        w.e = 5;
    }
    w.t = (IsSerie2Large(w.e, m) == 1 || w.e == 3) ? 3 : w.e;
    return w;
}

double RecordWeight(const PiastreResult& r, short n, const Construction& construction,
                    WeightReading reading) {
    // Also protects the division of the total length by n below.
    if (n < 1) {
        return 0.0;
    }
    const bool selection = reading == WeightReading::kSelection;
    const short opzAF = construction.opzioneAF;
    const short opzioneXS = construction.options.opzioneXS;
    const short opzioneSC = construction.options.opzioneSC;
    const short opzioneTV = construction.options.opzioneTV;
    const short codiceTipoByPass = construction.byPassKind;
    const short materiale = construction.materiale;
    const short s = r.CodiceSerie;
    const short m = r.CodiceModello;
    const short pitch = r.CodicePasso;
    const short rf = r.OpzRFselected;
    const short az = r.OpzAZselected;
    const short side = r.OpzioneFiancoSelected;
    const double lp = r.LunghezzaAlettata;
    const double lb = r.LunghezzaByPass;
    double lx = r.LunghezzaTotale / n;
    // The selection asks for positive lengths, while the weight method only asks for finite ones,
    // so a zero pack length passes there.
    const bool usable = selection ? Positive(lp) && Positive(lx) && NonNegative(lb) : AllFinite({lp, lb, lx});
    if (!usable) {
        return 0.0;
    }
    const short g = ModelArrangement(s, m);
    // Must be a named local: it has to live until the function returns, so that the pack routines
    // called in the loop see the record's flag.
    const RecordSplitPackFlag split(r.SplitPackFlag);
    const WeightSeries ws = WeightSeriesOf(s, m, materiale, reading);
    const short t = ws.t;

    double a = 0.0;
    if (t == 3) {
        a = s == 12 && selection ? 30.0 : FrameStripWidth(m);
    } else if (t == 10 && codiceTipoByPass == 0) {
        a = 1.0;
    } else {
        a = ModuleAllowance(t, m, rf, az, 0, opzAF);
    }

    // The two-module flag is written by the split for two modules with a
    // by-pass; the weight does not read it.
    short flag = 0;
    // The division gets a copy, so the split below starts from the record's own pack length
    // whatever the division leaves in its argument.
    double packCopy = lp;
    // The forced argument is the weight series itself, so a two-module construction of weight
    // series 1 passes 1. The selection passes 0 and therefore ignores twoModules.
    const short modules = ModuleDivisionCheck(
        t, m, pitch, codiceTipoByPass, lx, az, rf, opzioneXS, a, a, packCopy, 1, side, opzAF,
        !selection && construction.twoModules == 1 ? ws.e : 0, 0, selection ? opzioneTV : 0);
    TwoModuleRecord rows;
    SplitIntoTwoModules(rows, lx, lp, a, codiceTipoByPass, flag, modules);

    double moduleWeight[2] = {0.0, 0.0};
    double w = 0.0;
    // The second bound protects the two-element array; with one module the second weight stays 0.
    for (int j = 0; j < modules && j < 2; ++j) {
        const double moduleLength = rows.part[j][0];
        const double pj = rows.part[j][1];
        if (selection && !NonNegative(pj)) {
            return 0.0;
        }
        // The split writes the by-pass kind, 0 or 1 as the mark.
        const short k = static_cast<short>(rows.part[j][2]);
        switch (t) {
        case 1:
            w = PlatePackWeight(t, m, pitch, pj, opzioneSC, rf, opzioneXS, side);
            break;
        case 2:
        case 6:
        case 7:
        case 10:
            w = PackWeightSerie2(t, m, pitch, pj);
            break;
        case 3:
            w = PackWeightSerie3(m, pitch, materiale, pj, lb, moduleLength, codiceTipoByPass, opzioneTV, az,
                                 g);
            break;
        case 5:
            w = Serie5PackWeight(t, m, pitch, pj, opzioneSC, rf, opzioneXS);
            break;
        // A weight type without a case leaves w at 0 and gets no by-pass below, so its record
        // weighs 0.
        default:
            break;
        }
        // The by-pass of weight types 1 and 2: alone for mark 1, else with
        // its frame.
        if (k >= 1 && k <= 10 && (t == 1 || t == 2)) {
            w += k == 1 ? ByPassWeight(t, m, lb) : ByPassModuleWeight(t, m, pj, lb);
        }
        // The frame is added for each marked module, the damper only when the by-pass type code is
        // above 1. For arrangement 1 both are looked up with the half-size model code, hence the
        // factors 4 and 2.
        if (k >= 1 && k <= 10 && t == 3) {
            // A double model carries its by-pass on four half-size frames
            // and two half-size dampers.
            const bool twoByTwo = g == 1;
            const short mh = twoByTwo ? HalfModuleCode(m) : m;
            const double f1 = twoByTwo ? 4.0 : 1.0;
            const double f2 = twoByTwo ? 2.0 : 1.0;
            w += f1 * ByPassFrameWeight(mh, k, lb, opzioneTV);
            if (codiceTipoByPass > 1) {
                w += f2 * ByPassDamperWeight(mh, k, pj, lb, moduleLength, rf);
            }
        }
        moduleWeight[j] = w;
    }
    const double weight = (moduleWeight[0] + moduleWeight[1]) * n;
    // A table or routine result that is not finite is reported as no weight.
    return std::isfinite(weight) ? weight : 0.0;
}

Construction WeighedConstruction(short opzAF, short opzioneXS, short opzioneSC, short opzioneTV,
                                 short codiceTipoByPass, short materiale) {
    Construction c;
    c.materiale = materiale;
    c.byPassKind = codiceTipoByPass;
    c.options.opzioneSC = opzioneSC;
    c.options.opzioneTV = opzioneTV;
    c.options.opzioneXS = opzioneXS;
    c.opzioneAF = opzAF;
    return c;
}

double ResultWeight(short i, short n, const PiastreResult (&results)[kPiastreResultCount], short opzAF,
                    short opzioneXS, short opzioneSC, short opzioneTV, short codiceTipoByPass,
                    short materiale) {
    // Has to come before results[i] is formed, since that would read outside the array.
    if (i < 0 || i >= kPiastreResultCount) {
        return 0.0;
    }
    return RecordWeight(
        results[i], n,
        WeighedConstruction(opzAF, opzioneXS, opzioneSC, opzioneTV, codiceTipoByPass, materiale),
        WeightReading::kSelection);
}

} // namespace ostrel
