/*
 * Turns a pitch code into plates per metre and then into millimetres. For the smaller sizes this
 * takes two lookups, from code to position and from position to plate count, so that models with
 * different code sets can share one list. Larger sizes skip the position and read their plate
 * count directly by model and code. A 0 at any stage means that the code does not exist, and it is
 * carried through to the final pitch.
 */
#include "platecalc/engine/tables/PitchCodes.h"

#include "platecalc/engine/ChannelModel.h"

namespace ostrel {

namespace {

// Series 1: position by model code 1 to 16 (rows) and pitch code 1 to 12.
constexpr short kPositionSerie1[16][12] = {
    {0, 0, 4, 0, 0, 5, 6, 0, 0, 0, 0, 0},   // 1
    {3, 4, 5, 0, 4, 6, 7, 0, 0, 0, 0, 0},   // 2
    {4, 5, 6, 2, 3, 7, 8, 0, 0, 0, 0, 0},   // 3
    {4, 5, 6, 2, 3, 7, 8, 11, 0, 0, 0, 0},  // 4
    {5, 6, 7, 3, 4, 8, 9, 2, 0, 0, 0, 0},   // 5
    {5, 6, 7, 3, 4, 8, 9, 2, 0, 0, 0, 0},   // 6
    {6, 7, 8, 4, 5, 9, 10, 3, 2, 0, 0, 0},  // 7
    {7, 8, 9, 5, 6, 10, 0, 4, 3, 2, 0, 0},  // 8
    {7, 8, 9, 5, 6, 10, 0, 4, 3, 13, 2, 0}, // 9
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 14}, // 10
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 11
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 12
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 13
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 14
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 15
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  // 16
};

// Series 2: position by model code 1 to 6 and pitch code 1 to 9.
constexpr short kPositionSerie2[6][9] = {
    {1, 0, 0, 0, 0, 0, 0, 0, 0},   // 1
    {3, 5, 8, 0, 1, 0, 0, 0, 0},   // 2
    {3, 5, 8, 0, 1, 0, 0, 0, 0},   // 3
    {5, 8, 10, 2, 3, 11, 0, 1, 0}, // 4
    {5, 8, 10, 3, 4, 11, 0, 2, 1}, // 5
    {5, 8, 10, 3, 4, 11, 0, 2, 1}, // 6
};

// Plates per metre by position 1 to 14, series 1 and 5.
constexpr short kPlatesSerie1And5[14] = {340, 260, 220, 180, 160, 140, 120, 100, 80, 68, 312, 200, 206, 198};

// Plates per metre by position 1 to 18, series 2, 6 and 7.
constexpr short kPlatesSerie2And6And7[18] = {400, 360, 320, 260, 240, 220, 180, 160, 140,
                                             120, 100, 80,  60,  500, 556, 600, 666, 454};

// Plates per metre of the larger sizes by model code 2 to 20 and pitch code 1 to 9.
constexpr short kPlatesBySize[19][9] = {
    {320, 240, 150, 0, 400, 0, 0, 0, 0},         // 2
    {320, 240, 150, 0, 400, 0, 0, 0, 0},         // 3
    {240, 160, 120, 360, 320, 100, 0, 400, 0},   // 4
    {240, 160, 120, 320, 260, 100, 0, 360, 400}, // 5
    {180, 160, 160, 260, 220, 140, 0, 320, 360}, // 6
    {182, 150, 0, 286, 222, 0, 0, 416, 0},       // 7
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 8
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 9
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 10
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 11
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 12
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 13
    {182, 150, 0, 286, 222, 0, 0, 416, 0},       // 14
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 15
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 16
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 17
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 18
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 19
    {166, 0, 0, 252, 204, 0, 0, 322, 0},         // 20
};

bool InRange(short v, short lo, short hi) {
    return v >= lo && v <= hi;
}

// Positions count from 1. Position 0, the mark of a missing code, fails the range test and comes
// out as 0 plates, so callers need no test of their own.
short ListEntry(const short* list, short count, short position) {
    return InRange(position, 1, count) ? list[position - 1] : 0;
}

} // namespace

short PitchPosition(short series, short model, short pitch) {
    switch (series) {
    case 1:
        return InRange(model, 1, 16) && InRange(pitch, 1, 12) ? kPositionSerie1[model - 1][pitch - 1] : 0;
    case 2:
        return InRange(model, 1, 6) && InRange(pitch, 1, 9) ? kPositionSerie2[model - 1][pitch - 1] : 0;
    case 5:
        // Series 5 has a single pitch, code 2. Position 7 is 120 plates per metre, a pitch of 8.33
        // mm.
        return InRange(model, 1, 6) && pitch == 2 ? 7 : 0;
    case 6:
    case 7:
        if (!InRange(model, 1, 4)) {
            return 0;
        }
        // The positions point into the list shared with series 2: codes 1, 2 and 3 give 240, 160
        // and 120 plates per metre, the same for each of the four models.
        switch (pitch) {
        case 1:
            return 5;
        case 2:
            return 8;
        case 3:
            return 10;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

short PlatesPerMetreBySize(short model, short pitch) {
    // The first row belongs to model code 2, hence model - 2. Model 9 with pitch code 1 gives 166
    // plates per metre.
    return InRange(model, 2, 20) && InRange(pitch, 1, 9) ? kPlatesBySize[model - 2][pitch - 1] : 0;
}

short PlatesPerMetre(short series, short model, short pitch) {
    switch (series) {
    case 1:
    case 5:
        // Series 1, model 4, pitch code 1: position 4, then 180 plates per metre.
        return ListEntry(kPlatesSerie1And5, 14, PitchPosition(series, model, pitch));
    case 2:
    case 6:
    case 7:
        // The position tables of these series end at model 6 or lower, so the larger models have
        // to leave the position route before it is tried.
        if (model > 7) {
            return PlatesPerMetreBySize(model, pitch);
        }
        return ListEntry(kPlatesSerie2And6And7, 18, PitchPosition(series, model, pitch));
    case 10:
        // One pitch per size: the channel geometry of the size.
        return Series10PlatesPerMetre(model);
    default:
        return 0;
    }
}

double PlatePitchMm(short series, short model, short pitch) {
    short n = 0;
    // PlatesPerMetre answers 0 for series 3 and 12, so their larger sizes must be read from the
    // size table directly at this point.
    if ((series == 2 || series == 3 || series == 12) && model > 7 && model != 14) {
        n = PlatesPerMetreBySize(model, pitch);
    } else {
        n = PlatesPerMetre(series, model, pitch);
    }
    // The test keeps a missing code from dividing by zero. The floating-point 1000.0 matters as
    // well: 180 plates give 5.56 mm, where an integer division would give 5.
    return n > 0 ? 1000.0 / n : 0.0;
}

} // namespace ostrel
