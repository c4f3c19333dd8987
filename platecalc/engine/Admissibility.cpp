/*
 * Works out which series, and which run of model numbers in each, a construction may use under a
 * limit on one dimension. SeriesAdmissibility takes one of three paths: material 4 leads to series
 * 5 alone, a requested series gets its range without asking the Serie...Allowed rules, and series
 * 0 tries series 1, 2, 3, 10 and 12, each under its own rule. A range starts from fixed model
 * numbers, then LargestModel searches it and NarrowRange cuts it. An entry can be admitted and
 * still have an empty range, so readers of the table need both.
 */
#include "platecalc/engine/Admissibility.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

namespace {

// Height limits from this value on are not searched when a series is given.
constexpr double kSearchedHeightBelow = 12000.0;

struct Found {
    short model = 0;
    bool exact = false;
};

// The largest model of first..last whose dimension of the limit kind does
// not exceed x; series 3 by its size-code dimensions.
Found LargestModel(short series, short rf, short first, short last, short limitKind, double x,
                   short byPassKind) {
    // Both searches report through this argument, and just the value 1 counts as an exact hit.
    short exact = 0;
    const short model = series == 3
                            ? SizeCodeForDimension(first, last, limitKind, x, byPassKind, exact)
                            : LargestModelWithin(series, rf, first, last, limitKind, x, byPassKind, exact);
    return {model, exact == 1};
}

// A positive limit asks for a model of exactly that dimension: it becomes the
// whole range, or the range ends at 0. A ceiling ends the range at the model
// found (0 for none).
void NarrowRange(const Found& found, bool positiveLimit, short& first, short& last) {
    // With the range 3 to 16 and model 9 found, a ceiling leaves 3 to 9. A positive limit leaves 9
    // to 9 if the match is exact and 3 to 0 if not. Since first keeps its value in the empty case,
    // emptiness has to be tested with HasRange.
    if (positiveLimit) {
        if (found.model > 0 && found.exact) {
            first = found.model;
            last = found.model;
        } else {
            last = 0;
        }
    } else {
        last = found.model;
    }
}

// The test on first is needed because a cleared entry is 0 to 0, which would pass the comparison
// of last with first.
bool HasRange(short first, short last) {
    return first > 0 && last >= first;
}

// Lowers the end without touching the start, so a range lying wholly above 7 becomes empty: 14 to
// 14 turns into 14 to 7, which HasRange refuses.
void CapAtSeven(short opzioneCP, short& last) {
    if (opzioneCP == 1 && last > 7) {
        last = 7;
    }
}

// Both ranges of series 12, searched with RF 0 (the second with the limit
// kind + 2); the second counts only when the first search found a model.
void SearchSeries12(SeriesRange& e, short limitKind, double x, bool positiveLimit, short byPassKind) {
    NarrowRange(LargestModel(12, 0, e.firstModel, e.lastModel, limitKind, x, byPassKind), positiveLimit,
                e.firstModel, e.lastModel);
    // Runs even if the first search found nothing. The callers then set secondFirstModel to 0, and
    // that makes HasRange refuse the second range.
    NarrowRange(LargestModel(12, 0, e.secondFirstModel, e.secondLastModel, static_cast<short>(limitKind + 2),
                             x, byPassKind),
                positiveLimit, e.secondFirstModel, e.secondLastModel);
}

} // namespace

bool Serie1Allowed(short opzioneAZ, short opzionePV, short opzioneCS) {
    return opzioneAZ != 1 && opzionePV != 1 && opzioneCS != 1;
}

bool Serie2Allowed(short temperatureRange, short byPassKind, short opzioneRF, short opzioneXS,
                   short opzioneOspedale, short pitch) {
    if (pitch == 11) {
        return false;
    }
    // The order of the tests decides. With temperatureRange 2 and opzioneRF 1 the flag is false,
    // an opzioneOspedale of 1 sets it back to true, and a centre by-pass, tested last, still
    // refuses the series.
    bool allowed = true;
    if (temperatureRange > 1) {
        allowed = false;
    }
    if (opzioneRF == 1) {
        allowed = false;
    }
    // The hospital option admits series 2 whatever the class, RF and XS say.
    if (opzioneOspedale == 1) {
        allowed = true;
    } else if (opzioneXS == 1) {
        allowed = false;
    }
    if (IsCentreByPass(byPassKind)) {
        allowed = false;
    }
    return allowed;
}

bool Serie3Allowed(short opzioneAZ, short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS,
                   short opzioneOspedale) {
    if (opzioneAZ == 1 || opzionePV == 1 || opzioneCS == 1 || opzioneRF == 1) {
        return false;
    }
    // Reached after AZ, PV, CS and RF have had their say, so this option can outweigh opzioneXS
    // alone.
    if (opzioneOspedale == 1) {
        return true;
    }
    return opzioneXS != 1;
}

bool Serie12Allowed(short opzioneAZ, short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS,
                    short opzioneOspedale, short byPassKind) {
    switch (byPassKind) {
    case 3:
    case 4:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 25:
        return false;
    default:
        break;
    }
    // Read from the shared engine state and not from an argument: the setting must be in place
    // before the call, and equal arguments can give different answers.
    const short finish = State().SerrandaVerniciataSetting;
    if (finish == 3 || finish > 4) {
        return false;
    }
    return Serie3Allowed(opzioneAZ, opzionePV, opzioneCS, opzioneRF, opzioneXS, opzioneOspedale);
}

// The sign of height.limit chooses the question: 1500 asks for a model of exactly 1500, -1500 for
// models up to 1500, and 0 for no limit. Returns true if at least one usable range is left.
bool SeriesAdmissibility(const Construction& construction, short series, const HeightLimit& height,
                         SeriesRangeTable& table, short pitch) {
    const short materiale = construction.materiale;
    const short temperatureRange = construction.temperatureRange;
    const short byPassKind = construction.byPassKind;
    const short opzioneRF = construction.options.opzioneRF;
    const short opzioneXS = construction.options.opzioneXS;
    const short opzionePV = construction.options.opzionePV;
    const short opzioneAZ = construction.options.opzioneAZ;
    const short opzioneCS = construction.options.opzioneCS;
    const short opzioneCP = construction.options.opzioneCP;
    const short opzioneOspedale = construction.opzioneOspedale;
    const short limitKind = height.kind;
    const double heightLimit = height.limit;
    const bool positiveLimit = heightLimit > 0.0;
    const double x = std::fabs(heightLimit);
    // Done before the arguments are checked, so a rejected call leaves no admission from an
    // earlier one in the table.
    for (short s = 1; s <= 12; ++s) {
        SeriesRange& e = table[s];
        e.series = s;
        e.admitted = 0;
        e.firstModel = 0;
        e.lastModel = 0;
    }
    // A NaN has to stop here. It is not greater than 0 yet differs from 0, so it would pass for a
    // ceiling and reach the searches.
    if (std::isnan(heightLimit) || series < 0 || series > 12) {
        return false;
    }

    if (materiale == 4) {
        SeriesRange& e = table[5];
        e.admitted = 1;
        e.firstModel = 1;
        e.lastModel = 6;
        if (x != 0.0) {
            NarrowRange(LargestModel(5, opzioneRF, 1, 6, limitKind, x, byPassKind), positiveLimit,
                        e.firstModel, e.lastModel);
        }
        return HasRange(e.firstModel, e.lastModel);
    }
    if (materiale < 1 || materiale > 3) {
        return false;
    }

    if (series != 0) {
        if (series == 10 && pitch == 11) {
            return false;
        }
        if (series == 12 && (byPassKind == 3 || byPassKind == 4)) {
            return false;
        }
        SeriesRange& e = table[series];
        e.admitted = 1;
        // Series 2 and 10 also admit each other and series 3, without ranges:
        // the selection rates some of their models as series 3.
        if (series == 2 || series == 10) {
            table[series == 2 ? 10 : 2].admitted = 1;
            table[3].admitted = 1;
        }
        switch (series) {
        case 1:
            e.firstModel = 3;
            e.lastModel = opzioneCP == 1 ? 7 : 16;
            break;
        case 2:
            // A requested series 2 at pitch 11 gets model 14 alone. With series 0, Serie2Allowed
            // refuses that pitch, and model 14 can come from series 3 instead.
            e.firstModel = pitch == 11 ? 14 : 3;
            e.lastModel = pitch == 11 ? 14 : 20;
            break;
        case 3:
            e.firstModel = 7;
            e.lastModel = 20;
            break;
        case 6:
        case 7:
            e.firstModel = 1;
            e.lastModel = 4;
            break;
        case 9:
            e.firstModel = 1;
            e.lastModel = opzioneCP == 1 ? 5 : 11;
            break;
        case 10:
            e.firstModel = 3;
            e.lastModel = 6;
            break;
        case 12:
            e.firstModel = 9;
            e.lastModel = 13;
            e.secondFirstModel = 9;
            e.secondLastModel = 20;
            break;
        default:
            // Covers series 4, 5, 8 and 11, where the material number doubles as the model number.
            e.firstModel = materiale;
            e.lastModel = materiale;
            break;
        }
        if (x > 0.0 && x < kSearchedHeightBelow) {
            if (series == 12) {
                SearchSeries12(e, limitKind, x, positiveLimit, byPassKind);
                if (e.lastModel == 0) {
                    e.secondFirstModel = 0;
                }
            } else {
                Found found =
                    LargestModel(series, opzioneRF, e.firstModel, e.lastModel, limitKind, x, byPassKind);
                // Series 2 goes on into the larger sizes past model 6.
                if (series == 2 && found.model == 6 && !found.exact) {
                    short exact = 0;
                    const short larger = SizeCodeForDimension(7, 20, limitKind, x, byPassKind, exact);
                    if (larger > 0) {
                        found = {larger, exact == 1};
                    }
                }
                NarrowRange(found, positiveLimit, e.firstModel, e.lastModel);
            }
        }
        // Comes after the search, so an exact match on model 9 becomes 9 to 7 and counts as no
        // range.
        CapAtSeven(opzioneCP, e.lastModel);
        if (e.lastModel == 0) {
            e.firstModel = 0;
        }
        return HasRange(e.firstModel, e.lastModel) ||
               (series == 12 && HasRange(e.secondFirstModel, e.secondLastModel));
    }

    // All series: each by its own rule, searched for any limit but 0.
    const bool search = x != 0.0;
    bool found = false;
    if (Serie1Allowed(opzioneAZ, opzionePV, opzioneCS)) {
        SeriesRange& e = table[1];
        e.admitted = 1;
        // Starts one model later for RF or a centre by-pass; a requested series 1 starts at 3 in
        // either case.
        e.firstModel = (opzioneRF == 1 || IsCentreByPass(byPassKind)) ? 4 : 3;
        e.lastModel = 16;
        if (search) {
            NarrowRange(LargestModel(1, opzioneRF, e.firstModel, e.lastModel, limitKind, x, byPassKind),
                        positiveLimit, e.firstModel, e.lastModel);
        }
        CapAtSeven(opzioneCP, e.lastModel);
        found = found || HasRange(e.firstModel, e.lastModel);
    }
    if (Serie2Allowed(temperatureRange, byPassKind, opzioneRF, opzioneXS, opzioneOspedale, pitch)) {
        SeriesRange& e = table[2];
        e.admitted = 1;
        e.firstModel = 3;
        e.lastModel = 6;
        if (search) {
            NarrowRange(LargestModel(2, opzioneRF, e.firstModel, e.lastModel, limitKind, x, byPassKind),
                        positiveLimit, e.firstModel, e.lastModel);
        }
        found = found || HasRange(e.firstModel, e.lastModel);
    }
    if (Serie3Allowed(opzioneAZ, opzionePV, opzioneCS, opzioneRF, opzioneXS, opzioneOspedale)) {
        SeriesRange& e = table[3];
        e.admitted = 1;
        if (pitch == 11) {
            e.firstModel = 14;
            e.lastModel = 14;
        } else if (opzioneRF == 1) {
            e.firstModel = 0;
            e.lastModel = 0;
        } else {
            // Starts at 8, while a requested series 3 starts at 7.
            e.firstModel = 8;
            e.lastModel = 20;
        }
        if (search && e.lastModel > 0) {
            NarrowRange(LargestModel(3, opzioneRF, e.firstModel, e.lastModel, limitKind, x, byPassKind),
                        positiveLimit, e.firstModel, e.lastModel);
        }
        found = found || HasRange(e.firstModel, e.lastModel);
    }
    if (Series10Allowed(opzionePV, opzioneCS, opzioneRF, opzioneXS, byPassKind, pitch)) {
        SeriesRange& e = table[10];
        e.admitted = 1;
        e.firstModel = 3;
        e.lastModel = 6;
        if (search) {
            NarrowRange(LargestModel(10, opzioneRF, e.firstModel, e.lastModel, limitKind, x, byPassKind),
                        positiveLimit, e.firstModel, e.lastModel);
        }
        found = found || HasRange(e.firstModel, e.lastModel);
    }
    if (Serie12Allowed(opzioneAZ, opzionePV, opzioneCS, opzioneRF, opzioneXS, opzioneOspedale, byPassKind)) {
        SeriesRange& e = table[12];
        e.admitted = 1;
        e.firstModel = 9;
        e.lastModel = 13;
        e.secondFirstModel = 9;
        e.secondLastModel = 20;
        if (search) {
            SearchSeries12(e, limitKind, x, positiveLimit, byPassKind);
        }
        if (!HasRange(e.firstModel, e.lastModel)) {
            e.secondFirstModel = 0;
        }
        found =
            found || HasRange(e.firstModel, e.lastModel) || HasRange(e.secondFirstModel, e.secondLastModel);
    }
    return found;
}

} // namespace ostrel
