/*
 * Looks up the longest single plate pack by series, model, pitch, side panel and by-pass kind.
 * SinglePackLengthLimit first folds two by-pass kinds into others, then calls the routine of the
 * series, then lowers long results for certain options. The routines of series 1, 2 and 3 compare
 * the pitch with a reference or use its code, pick a column from the by-pass kind and side panel,
 * and read a constant table. No state is kept between calls, and an unlisted series gives 0.
 */
#include "platecalc/engine/SinglePackLimit.h"

#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <initializer_list>

namespace ostrel {

namespace {

using Row = double[5];

// Centre and side kinds of series 1 and 2 and of series 3 from model code 7.
bool IsCentreKind(short k) {
    return IsOneOf(k, {3, 4, 6, 7, 22, 25});
}
bool IsSideKind(short k) {
    return IsOneOf(k, {1, 2, 5, 20, 21, 23, 24});
}

// Columns: 0 no by-pass, 2 side kind, each plus 1 for side panel 3; a centre kind takes column 4
// whatever the panel. Kind 5 with side panel 3 gives 1 + 2 = 3.
int StandardColumn(bool centre, bool side, short sidePanel) {
    if (centre) {
        return 4;
    }
    return (sidePanel == 3 ? 1 : 0) + (side ? 2 : 0);
}

// Series 1, model codes 3 to 16: narrow and wide pitch rows.
struct Serie1Rows {
    Row narrow;
    Row wide;
};
// Indexed by StandardColumn. The zeros in columns 0 and 2 of the last two entries mean that models
// 6 to 16 get a length from this table only with side panel 3 or a centre kind.
constexpr Serie1Rows kSerie1[4] = {
    {{1140, 1140, 1600, 1600, 0}, {1640, 1940, 2000, 2000, 0}},       // model 3
    {{1160, 1660, 1300, 2100, 2100}, {1640, 2460, 1700, 2500, 2100}}, // models 4 and 5
    {{0, 1660, 0, 2100, 2100}, {0, 2460, 0, 2500, 2100}},             // model 6
    {{0, 1900, 0, 2400, 2100}, {0, 2500, 0, 2500, 2100}},             // models 7 to 16
};

// Series 2, model codes 3 to 6: reference pitch code, wide and narrow rows.
struct Serie2Rows {
    short referencePitch;
    Row wide;
    Row narrow;
};
constexpr Serie2Rows kSerie2[4] = {
    {1, {702, 940, 940, 1200, 1200}, {502, 540, 540, 800, 800}},
    {5, {702, 1240, 1240, 1500, 1500}, {502, 840, 840, 1100, 1100}},
    {1, {1340, 1340, 1600, 1600, 0}, {940, 940, 1200, 1200, 0}},
    {1, {1440, 1440, 1700, 1700, 1700}, {1040, 1040, 1300, 1300, 1300}},
};

// Series 3, model code 6 (reference pitch code 1).
constexpr Row kSerie3Model6Wide = {1440, 1440, 1700, 1700, 1700};
constexpr Row kSerie3Model6Narrow = {1040, 1040, 1300, 1300, 1300};

// Series 3, model codes 7 to 20: rows no by-pass, side kind, centre kind;
// columns pitch codes 1, 2, 3, 4, 5, 8.
constexpr double kSerie3Large[3][6] = {
    {1500, 1600, 1600, 1100, 1300, 900},
    {1700, 1800, 1800, 1300, 1500, 1100},
    {2100, 2100, 2100, 2100, 2100, 2100},
};

} // namespace

double PackLengthLimitSerie1(short model, short pitch, short sidePanel, short k, short xs, short rf,
                             short af) {
    // Tested before everything else, so it takes precedence over the RF limit and the table.
    if (af == 1 && sidePanel == 3) {
        return model <= 8 ? 2000.0 : 1800.0;
    }
    if (sidePanel == 1) {
        return 0.0;
    }
    double p = PlatePitchValue(1, model, pitch);
    // The reference is pitch code 5 with XS and code 1 without. The comparison below is strict, so
    // a pitch equal to the reference counts as wide.
    double r = PlatePitchValue(1, model, xs == 1 ? 5 : 1);
    if (model == 3 || model == 4) {
        p = RoundTo2(p);
        r = RoundTo2(r);
    }
    const bool narrow = p < r;
    // RF lengths bypass the table: 2500 for a narrow pitch without by-pass, 3000 in every other
    // case.
    if (rf == 1) {
        return (narrow && k <= 0) ? 2500.0 : 3000.0;
    }
    if (model < 3 || model > 16) {
        return 0.0;
    }
    const int index = model == 3 ? 0 : (model <= 5 ? 1 : (model == 6 ? 2 : 3));
    const int column = StandardColumn(IsCentreKind(k), IsSideKind(k), sidePanel);
    return narrow ? kSerie1[index].narrow[column] : kSerie1[index].wide[column];
}

double PackLengthLimitSerie2(short model, short pitch, short sidePanel, short k) {
    if (sidePanel == 1 && k > 0) {
        return 0.0;
    }
    if (model == 2) {
        return pitch == 5 ? 502.0 : 702.0;
    }
    if (model < 3 || model > 6) {
        return 0.0;
    }
    if ((model == 5 || model == 6) && sidePanel == 1) {
        return (pitch == 4 || pitch == 8 || pitch == 9) ? 502.0 : 702.0;
    }
    const Serie2Rows& rows = kSerie2[model - 3];
    // An equal pitch counts as wide here too; model 4 is measured against pitch code 5, the other
    // models against code 1.
    const bool wide = PlatePitchValue(2, model, pitch) >= PlatePitchValue(2, model, rows.referencePitch);
    int column = 0;
    // Models 3 and 4 order their columns differently from StandardColumn, so the two layouts must
    // not be mixed. Side panel 2 with side kind 5 gives 1 + 2 = 3, which is 1200 for model 3 at a
    // wide pitch.
    if (model <= 4) {
        // No centre column: a centre kind counts as no by-pass.
        column = (sidePanel == 2 ? 1 : (sidePanel == 3 ? 2 : 0)) + (IsSideKind(k) ? 2 : 0);
    } else {
        column = StandardColumn(IsCentreKind(k), IsSideKind(k), sidePanel);
    }
    return wide ? rows.wide[column] : rows.narrow[column];
}

double PackLengthLimitSerie3(short model, short pitch, short sidePanel, short k) {
    if (model == 6) {
        const bool wide = PlatePitchOf(6, pitch) >= PlatePitchOf(6, 1);
        if (sidePanel == 1) {
            return wide ? 702.0 : 502.0;
        }
        // Model 6 has shorter kind lists than the larger models: kinds 20 to 25 match neither and
        // fall to the columns without by-pass.
        const bool centre = IsOneOf(k, {3, 4, 6, 7});
        const bool side = IsOneOf(k, {1, 2, 5});
        const int column = StandardColumn(centre, side, sidePanel);
        return wide ? kSerie3Model6Wide[column] : kSerie3Model6Narrow[column];
    }
    if (model < 7 || model > 20) {
        return 0.0;
    }
    if (sidePanel == 1) {
        return 0.0;
    }
    int row = -1;
    if (k == 0) {
        row = 0;
    } else if (IsSideKind(k)) {
        row = 1;
    } else if (IsOneOf(k, {3, 4, 6, 22, 25})) {
        row = 2;
    } else {
        return 0.0;
    }
    int column = -1;
    // Codes 1 to 5 map to columns 0 to 4 and code 8 to column 5. Pitch code 4 without by-pass
    // therefore reads 1100.
    switch (pitch) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        column = pitch - 1;
        break;
    case 8:
        column = 5;
        break;
    default:
        return 0.0;
    }
    return kSerie3Large[row][column];
}

double PackLengthLimitSerie10(short model) {
    return model == 3 ? 1000.0 : 1400.0;
}

double SinglePackLengthLimit(short series, short /*callerCode*/, short model, short pitch, short byPassKind,
                             short /*az*/, short rf, short xs, short sidePanel, short af, short sc,
                             short tv) {
    // Kinds 11 and 12 are replaced before the dispatch because the kind lists above do not contain
    // them.
    short k = byPassKind;
    if (k == 11) {
        k = 1;
    } else if (k == 12) {
        k = 4;
    }
    double limit = 0.0;
    switch (series) {
    case 1:
        limit = PackLengthLimitSerie1(model, pitch, sidePanel, k, xs, rf, af);
        break;
    case 2:
        limit = PackLengthLimitSerie2(model, pitch, sidePanel, k);
        break;
    case 3:
        limit = PackLengthLimitSerie3(model, pitch, sidePanel, k);
        break;
    case 10:
        limit = PackLengthLimitSerie10(model);
        break;
    default:
        break;
    }
    // Only limits above 1500 are changed, and both tests set the same value, so meeting both has
    // no further effect. Series 1, model 8 with AF and side panel 3 goes from 2000 to 1500 without
    // by-pass, or to 1600 with one.
    const double capped = k > 0 ? 1600.0 : 1500.0;
    if ((af == 1 || tv > 1) && limit > 1500.0) {
        limit = capped;
    }
    if ((sc == 3 || sc == 6) && limit > 1500.0) {
        limit = capped;
    }
    return limit;
}

} // namespace ostrel
