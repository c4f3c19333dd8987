/*
 * Reads unit costs for three plate families from constant tables and maps rail kinds, finishes and
 * by-pass frame codes to the table rows that price them. The selectors go through the bounded
 * table readers, so a row or size that a family lacks turns into a cost of 0 and not into a read
 * past the array. Series 3 differs from the other two: its size codes pass through a column number
 * first, and its rows 12 to 15 are scaled on reading. No state is kept, so calls may come in any
 * order.
 */
#include "platecalc/engine/tables/FamilyCostTables.h"

namespace ostrel {

namespace {

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Family of series 2: rows 0 to 11 by size code 1 to 6.
constexpr double kCostTable2[12][6] = {
    {0.15, 0.2, 0.3, 0.4, 0.5, 0.6},        {0, 0.211, 0.31, 0.411, 0.511, 0.611},
    {0, 0.194, 0.294, 0.394, 0.494, 0.594}, {0, 1.04, 1.33, 2.07, 3.65, 4.7},
    {0, 0, 2.5, 3.25, 3.25, 5.71},          {0, 0, 3.35, 5.07, 6.96, 9.15},
    {0, 0, 2.8, 1.12, 4.7, 5.66},           {0, 0, 4.32, 5.65, 7.08, 9.1},
    {0, 0, 2.5, 3.75, 4.25, 5.7},           {0, 0, 5, 5.57, 7.09, 9.79},
    {0, 0.744, 0.744, 0.744, 0.744, 0.744}, {0, 0.19, 0.29, 0.39, 0.49, 0.59},
};

// Family of series 9: rows 0 to 11 by size code 1 to 11.
constexpr double kCostTable9[12][11] = {
    {0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4},
    {0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {5.82, 7.15, 10.23, 10.7016, 20.1, 27.15, 7.15, 11.9, 13.78, 21.3, 28.35},
    {5.82, 7.15, 16.1994, 18.5416, 31.6, 43.51, 7.15, 19.17, 25.04, 32.8, 44.71},
    {5.82, 7.15, 10.23, 10.7016, 20.1, 27.15, 7.15, 11.9, 13.78, 21.3, 28.35},
    {5.82, 7.15, 16.1994, 18.5416, 31.6, 43.51, 7.15, 19.17, 25.04, 32.8, 44.71},
    {500, 500, 18, 24.3922, 30.6, 36.8, 500, 18, 24.3922, 30.6, 36.8},
    {500, 500, 25.27, 32.2322, 42.1, 53.16, 500, 25.27, 32.2322, 42.1, 53.16},
    {0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744},
    {0.59, 0.69, 0.79, 0.89, 0.99, 1.19, 0.69, 0.79, 0.89, 0.99, 1.19},
};

// Family of series 3: rows 0 to 15 by size code 7 to 20 (rows 12 to 15 hold
// the same values).
constexpr double kCostTable3BySize[16][14] = {
    {0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.2, 1.4, 1.5, 1.6, 1.7, 1.8, 2.0, 2.4},
    {0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.2, 0.7, 0.75, 0.8, 0.85, 0.9, 1.0, 1.2},
    {0.712, 0.812, 0.812, 0.912, 0.912, 1.012, 1.212, 0.712, 0.812, 0.812, 0.912, 0.912, 1.012, 1.212},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {8.3, 9.143, 10.23, 10.34, 10.7016, 20.1, 27.15, 8.3, 9.14, 11.9, 11.9, 13.78, 21.3, 28.35},
    {14.05, 15.17, 16.1994, 17.45, 18.5416, 31.6, 43.51, 14.05, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
    {9.0, 9.143, 10.23, 10.34, 10.7016, 20.1, 27.15, 9.0, 9.14, 11.9, 11.9, 13.78, 21.3, 28.35},
    {13.77, 15.17, 16.1994, 17.4, 18.5416, 31.6, 43.51, 13.77, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
    {15.0, 16.2, 18.0, 21.52, 24.3922, 30.6, 36.8, 15.0, 16.2, 18.0, 18.0, 24.3922, 30.6, 36.8},
    {20.75, 23.21, 25.27, 28.95, 32.2322, 42.1, 53.16, 20.75, 23.21, 25.27, 25.27, 32.2322, 42.1, 53.16},
    {0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744, 0.744},
    {0.69, 0.79, 0.79, 0.89, 0.89, 0.99, 1.19, 0.69, 0.79, 0.79, 0.89, 0.89, 0.99, 1.19},
    {14.05, 15.17, 16.2, 17.45, 18.55, 31.6, 43.51, 14.05, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
    {14.05, 15.17, 16.2, 17.45, 18.55, 31.6, 43.51, 14.05, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
    {14.05, 15.17, 16.2, 17.45, 18.55, 31.6, 43.51, 14.05, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
    {14.05, 15.17, 16.2, 17.45, 18.55, 31.6, 43.51, 14.05, 15.17, 19.17, 19.17, 25.04, 32.8, 44.71},
};

// Size code of each column (from 1) of the stored family-3 table.
constexpr short kCostColumn3Sizes[14] = {8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 7, 14};

} // namespace

// The size code counts from 1 while the array counts from 0, hence size - 1; both bounds are
// tested before the array is touched.
double CostTable2(short row, short size) {
    return InRange(row, 0, 11) && InRange(size, 1, 6) ? kCostTable2[row][size - 1] : 0.0;
}

double CostTable9(short row, short size) {
    return InRange(row, 0, 11) && InRange(size, 1, 11) ? kCostTable9[row][size - 1] : 0.0;
}

// The stored order is not the size order: size 8 is column 1, size 7 is column 13 and size 14 is
// column 14. A code not in the list is passed through, so 1 to 6 are taken as columns, while 21
// stays 21 and is refused by the range test of CostTable3.
short CostColumn3(short size) {
    for (short c = 0; c < 14; ++c) {
        if (kCostColumn3Sizes[c] == size) {
            return static_cast<short>(c + 1);
        }
    }
    return size;
}

double CostTable3(short row, short size) {
    const short column = CostColumn3(size);
    if (!InRange(row, 0, 15) || !InRange(column, 1, 14)) {
        return 0.0;
    }
    // The column is turned back into its size code, and 7 is subtracted because the array starts
    // at size 7. Size 10 gives column 3, which gives size 10 again and index 3; a passed-through
    // code 1 reads the values of size 8.
    const double v = kCostTable3BySize[row][kCostColumn3Sizes[column - 1] - 7];
    // The factors are applied here and not stored, so the four rows can hold the same base values.
    // For size 7 the base 14.05 becomes 17.3658 in rows 12 and 14, and 23.877975 in rows 13 and
    // 15.
    if (row == 12 || row == 14) {
        return v * 1.03 * 1.2;
    }
    if (row == 13 || row == 15) {
        return v * 1.03 * 1.65;
    }
    return v;
}

double ByPassFrameRow(short series, short size, short serrandaVerniciata) {
    // Rows 14 and 15 exist only in the series 3 table. For series 2 and 9 a code other than 0 or 1
    // therefore ends in a cost of 0.
    const short row = serrandaVerniciata == 0   ? 8
                      : serrandaVerniciata == 1 ? 9
                      : serrandaVerniciata == 2 ? 14
                                                : 15;
    switch (series) {
    case 2:
        return CostTable2(row, size);
    case 9:
        return CostTable9(row, size);
    case 3:
        return CostTable3(row, size);
    default:
        return 0.0;
    }
}

double RailCost(short series, short size, short b, short c) {
    if (series == 2 || series == 9) {
        // Both tables use the same row numbers for rail kinds 2 and 3, so one switch serves the
        // two series; only kind 1 has to tell them apart.
        double (*table)(short, short) = series == 2 ? CostTable2 : CostTable9;
        switch (b) {
        case 1:
            if (series == 9) {
                return 0.0;
            }
            // Finish 1 has no row of its own for this rail kind and is priced as a factor: size 3
            // costs 1.33 plain and 1.33 x 1.8 = 2.394 with the finish. Other finish codes get the
            // plain cost.
            return c == 1 ? CostTable2(3, size) * 1.8 : CostTable2(3, size);
        case 2:
            return table(c != 0 ? 7 : 6, size);
        case 3:
            return table(c == 0 ? 4 : 5, size);
        default:
            return 0.0;
        }
    }
    if (series == 3) {
        switch (b) {
        case 2:
            return CostTable3(c != 0 ? 7 : 6, size);
        case 3:
            // Series 3 tells four finishes apart here, where series 2 and 9 know only zero and
            // nonzero. A code outside 0 to 2, negative ones included, takes row 13, the dearer
            // scaled row.
            return CostTable3(c == 0 ? 4 : c == 1 ? 5 : c == 2 ? 12 : 13, size);
        default:
            return 0.0;
        }
    }
    return 0.0;
}

double SizeFactor(short series, short size) {
    switch (series) {
    case 2:
        switch (size) {
        case 2:
            return 0.19;
        case 3:
            return 0.29;
        case 4:
            return 0.39;
        case 5:
            return 0.49;
        case 6:
            return 0.59;
        default:
            return 0.0;
        }
    case 9:
        switch (size) {
        case 1:
            return 0.59;
        case 2:
            return 0.69;
        case 3:
        case 8:
            return 0.79;
        case 4:
        case 5:
        case 9:
        case 10:
            return 0.99;
        case 6:
        case 11:
            return 1.19;
        default:
            return 0.0;
        }
    // Sizes 14 to 20 repeat the factors of sizes 7 to 13. They are not a copy of table row 11:
    // size 8 has 0.754 here and 0.79 there, so one cannot stand in for the other.
    case 3:
        switch (size) {
        case 7:
        case 14:
            return 0.69;
        case 8:
        case 15:
            return 0.754;
        case 9:
        case 16:
            return 0.79;
        case 10:
        case 17:
            return 0.854;
        case 11:
        case 18:
            return 0.89;
        case 12:
        case 19:
            return 0.99;
        case 13:
        case 20:
            return 1.19;
        default:
            return 0.0;
        }
    default:
        return 0.0;
    }
}

} // namespace ostrel
