/*
 * Pins the cost tables of series 2, 9 and 3 to known figures, first by direct reads of row and
 * column, then through the selectors that pick a row from series, size and option codes. Family 3
 * differs in that its size code is first mapped to a column by CostColumn3. Reads outside a table
 * must give 0, so a wrong code adds no cost.
 */
#include "platecalc/engine/tables/FamilyCostTables.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

TEST(FamilyCostTables, SpotValues) {
    EXPECT_EQ(CostTable2(0, 1), 0.15);
    EXPECT_EQ(CostTable2(6, 4), 1.12);
    EXPECT_EQ(CostTable2(11, 6), 0.59);
    EXPECT_EQ(CostTable9(5, 3), 16.1994);
    EXPECT_EQ(CostTable9(8, 7), 500);
    EXPECT_EQ(CostTable9(11, 11), 1.19);
    EXPECT_EQ(CostTable3(0, 7), 0.7);
    EXPECT_EQ(CostTable3(0, 20), 2.4);
    EXPECT_EQ(CostTable3(4, 15), 9.14);
    EXPECT_EQ(CostTable3(6, 7), 9.0);
    EXPECT_EQ(CostTable3(9, 14), 20.75);
    // The family-3 figures written as products are rounded in floating point, hence the comparison
    // with a small tolerance instead of exact equality.
    EXPECT_DOUBLE_EQ(CostTable3(13, 16), 19.17 * 1.03 * 1.65);
    EXPECT_DOUBLE_EQ(CostTable3(12, 11), 18.55 * 1.03 * 1.2);
    EXPECT_DOUBLE_EQ(CostTable3(14, 7), 14.05 * 1.03 * 1.2);
    EXPECT_DOUBLE_EQ(CostTable3(15, 20), 44.71 * 1.03 * 1.65);
}

// The position in the list is the expected column: size 15 stands seventh and maps to 7, while 7
// and 14 come last, as 13 and 14.
TEST(FamilyCostTables, ColumnsOfTheFamily3Table) {
    const short sizes[] = {8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 7, 14};
    for (short c = 1; c <= 14; ++c) {
        EXPECT_EQ(CostColumn3(sizes[c - 1]), c);
    }
    EXPECT_EQ(CostColumn3(3), 3);
    EXPECT_EQ(CostColumn3(21), 21);
    // A size code outside 7 to 20 reads its number as the column.
    EXPECT_EQ(CostTable3(0, 3), CostTable3(0, 10));
}

TEST(FamilyCostTables, SelectorsByFamily) {
    // By-pass frames: rows 8, 9, 14, 15.
    for (short size : {1, 2, 7}) {
        EXPECT_EQ(ByPassFrameRow(9, size, 0), 500) << size;
        EXPECT_EQ(ByPassFrameRow(9, size, 1), 500) << size;
    }
    // The last argument selects the variant: in family 3, code 2 gives the factor 1.2 and code 7
    // gives 1.65, both on top of 1.03.
    EXPECT_EQ(ByPassFrameRow(2, 5, 1), 7.09);
    EXPECT_EQ(ByPassFrameRow(2, 5, 2), 0);
    EXPECT_DOUBLE_EQ(ByPassFrameRow(3, 12, 2), 31.6 * 1.03 * 1.2);
    EXPECT_DOUBLE_EQ(ByPassFrameRow(3, 12, 7), 31.6 * 1.03 * 1.65);
    EXPECT_EQ(ByPassFrameRow(5, 3, 0), 0);

    struct RailCase {
        short series, size, b, c;
        double expected;
    };
    // For series 3, b = 2 and b = 3 cost the same at c = 0 and c = 1; an unknown b or series costs
    // 0.
    const RailCase rails[] = {
        {2, 4, 1, 0, 2.07},
        {2, 4, 1, 1, 2.07 * 1.8},
        {2, 4, 2, 0, 1.12},
        {2, 4, 2, 3, 5.65},
        {2, 4, 3, 0, 3.25},
        {2, 4, 3, 2, 5.07},
        {9, 4, 1, 1, 0},
        {9, 4, 2, 1, 18.5416},
        {9, 4, 3, 0, 10.7016},
        {3, 9, 1, 0, 0},
        {3, 9, 2, 0, 10.23},
        {3, 9, 2, 1, 16.1994},
        {3, 9, 3, 0, 10.23},
        {3, 9, 3, 1, 16.1994},
        {3, 9, 3, 2, 16.2 * 1.03 * 1.2},
        {3, 9, 3, 5, 16.2 * 1.03 * 1.65},
        {2, 4, 4, 0, 0},
        {7, 4, 2, 0, 0},
    };
    for (const auto& r : rails) {
        EXPECT_DOUBLE_EQ(RailCost(r.series, r.size, r.b, r.c), r.expected)
            << r.series << "/" << r.size << "/" << r.b << "/" << r.c;
    }

    EXPECT_EQ(SizeFactor(2, 2), 0.19);
    EXPECT_EQ(SizeFactor(2, 1), 0);
    EXPECT_EQ(SizeFactor(9, 8), 0.79);
    EXPECT_EQ(SizeFactor(9, 10), 0.99);
    EXPECT_EQ(SizeFactor(3, 15), 0.754);
    EXPECT_EQ(SizeFactor(3, 20), 1.19);
    EXPECT_EQ(SizeFactor(3, 6), 0);
    EXPECT_EQ(SizeFactor(1, 7), 0);
}

// Rows count from 0 and columns from 1, so column 0 is outside while row 0 is not.
TEST(FamilyCostTables, ReadsOutsideAnswerZero) {
    EXPECT_EQ(CostTable2(12, 3), 0);
    EXPECT_EQ(CostTable2(14, 3), 0);
    EXPECT_EQ(CostTable2(-1, 3), 0);
    EXPECT_EQ(CostTable2(0, 7), 0);
    EXPECT_EQ(CostTable2(0, 0), 0);
    EXPECT_EQ(CostTable9(15, 3), 0);
    EXPECT_EQ(CostTable9(0, 12), 0);
    EXPECT_EQ(CostTable3(16, 7), 0);
    EXPECT_EQ(CostTable3(0, 21), 0);
    EXPECT_EQ(CostTable3(0, 0), 0);
}

} // namespace
