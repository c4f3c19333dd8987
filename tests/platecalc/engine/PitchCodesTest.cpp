/*
 * Checks the lookups that turn series, model and pitch code into a table position, a number of
 * plates per metre and a pitch in millimetres. Where both a count and a pitch exist, the pitch is
 * 1000 divided by the count. Combinations without an entry must answer zero, not fail.
 */
#include "platecalc/engine/tables/PitchCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

// Three inputs and the three expected answers. A zero in one answer does not imply zeros in the
// others: series 2 model 9 has no position but 252 plates, and series 3 model 8 has neither
// position nor count, yet a pitch of 1000 / 166 mm.
struct PitchCase {
    short series, model, pitch;
    short position, plates;
    double pitchMm;
};

TEST(PitchCodes, PositionsPlatesAndPitch) {
    const PitchCase cases[] = {
        // Series 1, size 4: only codes 3, 6 and 7 exist.
        {1, 1, 1, 0, 0, 0.0},
        {1, 1, 3, 4, 180, 1000.0 / 180},
        {1, 1, 6, 5, 160, 6.25},
        {1, 1, 7, 6, 140, 1000.0 / 140},
        {1, 1, 8, 0, 0, 0.0},
        {1, 10, 12, 14, 198, 1000.0 / 198},
        {1, 9, 10, 13, 206, 1000.0 / 206},
        {1, 4, 8, 11, 312, 1000.0 / 312},
        {1, 16, 11, 2, 260, 1000.0 / 260},
        {2, 1, 1, 1, 400, 2.5},
        {2, 5, 9, 1, 400, 2.5},
        {2, 4, 6, 11, 100, 10.0},
        // Larger sizes of series 2 come from the per-size table.
        {2, 9, 4, 0, 252, 1000.0 / 252},
        {2, 7, 1, 0, 0, 0.0},
        {5, 3, 2, 7, 120, 1000.0 / 120},
        {5, 3, 1, 0, 0, 0.0},
        {5, 7, 2, 0, 0, 0.0},
        {6, 4, 3, 10, 120, 1000.0 / 120},
        {7, 1, 2, 8, 160, 6.25},
        {7, 5, 1, 0, 0, 0.0},
        // Series 3 has pitches only for the larger sizes.
        {3, 5, 1, 0, 0, 0.0},
        {3, 8, 1, 0, 0, 1000.0 / 166},
        {3, 14, 2, 0, 0, 0.0},
        {12, 20, 8, 0, 0, 1000.0 / 322},
        {12, 14, 1, 0, 0, 0.0},
        // Series 10: the channel geometry of the size, whatever the pitch code.
        {10, 3, 1, 0, 667, 1000.0 / 667},
        {10, 4, 7, 0, 444, 1000.0 / 444},
        {10, 6, 1, 0, 378, 1000.0 / 378},
        {10, 7, 1, 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        // Adds the three codes to a failure message, since the checks below share the same lines
        // for the whole table.
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.model << "/" << c.pitch);
        EXPECT_EQ(PitchPosition(c.series, c.model, c.pitch), c.position);
        EXPECT_EQ(PlatesPerMetre(c.series, c.model, c.pitch), c.plates);
        EXPECT_DOUBLE_EQ(PlatePitchMm(c.series, c.model, c.pitch), c.pitchMm);
    }
    // Ties the pitch to a written figure as well: 1000 / 198 = 5.050505, within 1e-4 of 5.0505.
    EXPECT_NEAR(PlatePitchMm(1, 10, 12), 5.0505, 1e-4);
}

TEST(PitchCodes, LookupsOutsideTheTablesAnswerZero) {
    // Mostly one step past a limit: series 1 has a model 16 and a pitch code 12 in the table
    // above, so 17 and 13 must miss. Unknown series, even a negative one, must miss too.
    const short outside[][3] = {{1, 0, 3},  {1, 17, 1}, {1, 3, 0}, {1, 3, 13}, {2, 0, 1},
                                {2, 3, 10}, {2, 21, 1}, {6, 1, 4}, {9, 3, 1},  {-1, 3, 1}};
    for (const auto& o : outside) {
        EXPECT_EQ(PitchPosition(o[0], o[1], o[2]), 0) << o[0] << "/" << o[1] << "/" << o[2];
        EXPECT_EQ(PlatesPerMetre(o[0], o[1], o[2]), 0) << o[0] << "/" << o[1] << "/" << o[2];
        EXPECT_EQ(PlatePitchMm(o[0], o[1], o[2]), 0.0) << o[0] << "/" << o[1] << "/" << o[2];
    }
    // The larger-size table answers an unknown pitch code with 0, not the code.
    EXPECT_EQ(PlatesPerMetreBySize(8, 10), 0);
    EXPECT_EQ(PlatesPerMetreBySize(8, 0), 0);
    // Sizes 1 and 21 lie just outside the table and answer 0 although pitch code 1 is a usable
    // code elsewhere.
    EXPECT_EQ(PlatesPerMetreBySize(1, 1), 0);
    EXPECT_EQ(PlatesPerMetreBySize(21, 1), 0);
    EXPECT_EQ(PlatesPerMetreBySize(5, 9), 400);
    EXPECT_EQ(PlatesPerMetreBySize(14, 8), 416);
    EXPECT_EQ(PlatesPerMetreBySize(6, 3), 160);
}

} // namespace
