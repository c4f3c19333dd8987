/*
 * Holds the constant price, cost and weight data and answers lookups by model, pitch, size or
 * commercial group. List prices come as a row of k, F0 and rate that is either complete or all
 * zero, while the other lookups return single values or small arrays read by position. Pitch codes
 * reach a price column in different ways: family 1 list prices use a map of their own, whereas
 * family 5 and the plate prices use the positions of the pitch tables. Keys outside a table give
 * zeros, which a caller must tell from a real price. The data is constant, so calls may come in
 * any order.
 */
#include "platecalc/engine/tables/PriceTables.h"

#include "platecalc/engine/tables/PitchCodes.h"

#include <cmath>

namespace ostrel {

namespace {

bool InRange(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// List prices of price family 1 by model code 1 to 16: k, F0 and the rates of
// columns 3 to 14.
constexpr double kListFamily1[16][14] = {
    {3.85, 32, 210, 182, 167, 153, 146, 138, 131, 124, 117, 121, 0, 0},
    {3.85, 38, 272, 229, 208, 187, 176, 165, 155, 144, 133, 135.3, 0, 0},
    {3.85, 45, 345, 286, 257, 227, 212, 197, 183, 168, 153, 151.8, 0, 0},
    {3.4, 52, 549, 448, 397, 347, 321, 296, 271, 246, 220, 214.5, 0, 0},
    {3.4, 61, 677, 547, 482, 417, 385, 352, 320, 288, 255, 245.3, 0, 0},
    {3.4, 72, 829, 666, 585, 504, 463, 422, 381, 341, 300, 284.9, 0, 0},
    {3.25, 98, 980, 783, 684, 585, 536, 486, 437, 387, 338, 317.9, 0, 0},
    {3.25, 122, 1347, 1068, 928, 788, 718, 648, 578, 508, 439, 405.9, 0, 0},
    {2.8, 342, 2197, 1792, 1590, 1387, 1286, 1185, 1084, 982, 881, 858, 1519, 0},
    {2.8, 376, 2708, 2189, 1929, 1669, 1540, 1410, 1280, 1150, 1020, 980.1, 0, 1751},
    {2.8, 451, 3316, 2664, 2340, 2016, 1852, 1688, 1524, 1364, 1200, 1139.6, 0, 0},
    {2.6, 524, 3921, 3131, 2735, 2340, 2142, 1945, 1747, 1549, 1352, 1269.4, 0, 0},
    {2.6, 620, 5390, 4271, 3712, 3152, 2873, 2593, 2313, 2034, 1754, 1621.4, 0, 0},
    {2.9, 844, 0, 5994, 5265, 4536, 4167, 3798, 3429, 3069, 2700, 2564.1, 0, 0},
    {2.7, 968, 0, 7047, 6156, 5265, 4824, 4374, 3933, 3483, 3042, 2861.1, 0, 0},
    {2.7, 1216, 0, 9612, 8352, 7092, 6462, 5832, 5202, 4572, 3951, 3653.1, 0, 0},
};

// Price-column map of family 1 by model code 1 to 16 and pitch code 1 to 12
// (0 = the pitch has no price).
constexpr short kPriceColumnFamily1[16][12] = {
    {0, 0, 4, 0, 0, 5, 6, 0, 0, 0, 0, 0},   {3, 4, 5, 0, 4, 6, 7, 0, 0, 0, 0, 0},
    {4, 5, 6, 2, 3, 7, 8, 0, 0, 0, 0, 0},   {4, 5, 6, 2, 3, 7, 8, 1, 0, 0, 0, 0},
    {5, 6, 7, 3, 4, 8, 9, 2, 3, 0, 0, 0},   {5, 6, 7, 3, 4, 8, 9, 2, 0, 0, 0, 0},
    {6, 7, 8, 4, 5, 9, 10, 3, 2, 0, 0, 0},  {7, 8, 9, 5, 6, 10, 0, 4, 3, 2, 0, 0},
    {7, 8, 9, 5, 6, 10, 0, 4, 3, 11, 2, 0}, {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 12},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
    {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},  {8, 9, 10, 6, 7, 0, 0, 5, 4, 3, 2, 0},
};

// List prices of price families 2, 6 and 7: rows size, k, F0 and three rates;
// columns model codes 1 to 6.
constexpr double kListFamily2[6][6] = {
    {150, 200, 300, 400, 500, 600}, {2.5, 2.5, 2.5, 3, 3.45, 3.385}, {12, 16, 24, 32, 38, 45},
    {63, 93, 138, 167, 208, 257},   {55, 84, 125, 146, 176, 212},    {49, 73, 110, 131, 155, 183},
};

// List prices of price family 5 by model code 1 to 6: k, F0 and the rates of columns 3 to 10.
constexpr double kListFamily5[6][10] = {
    {2.5, 149, 1214, 968, 846, 723, 661, 600, 539, 477},
    {2.75, 182, 1791, 1416, 1229, 1041, 948, 854, 760, 666},
    {3.1, 222, 2491, 1959, 1694, 1428, 1295, 1162, 1029, 896},
    {2.5, 676, 4856, 3874, 3383, 2891, 2646, 2400, 2155, 1909},
    {2.75, 808, 7165, 5665, 4915, 4165, 3790, 3415, 3040, 2665},
    {3.1, 968, 9964, 7838, 6774, 5711, 5179, 4648, 4116, 3585},
};

// Commercial groups 1 to 28, columns 0 to 6.
constexpr double kGroupTable[28][7] = {
    {0, 1, 2, 1, 1, 3.675, 1.785},         {2, 2900, 1, 2, 2400, 1.1025, 1.3125},
    {3, 1600, 2, 3, 1600, 1.1025, 1.785},  {0, 980, 1, 4, 680, 1.05, 1.44375},
    {0, 1, 2, 1, 1, 3.675, 1.785},         {6, 1200, 1, 6, 900, 1.05, 1.3125},
    {0, 1, 2, 1, 1, 3.675, 1.785},         {0, 1, 2, 1, 1, 3.675, 1.785},
    {8, 250, 2, 8, 220, 1.05, 1.4175},     {0, 1, 2, 1, 1, 3.675, 1.785},
    {9, 230, 2, 9, 185, 1.155, 1.4175},    {0, 1, 1, 1, 1, 3.675, 1.785},
    {10, 220, 2, 10, 215, 1.2705, 1.785},  {0, 1, 2, 1, 1, 3.675, 1.785},
    {0, 300, 2, 13, 300, 1.05, 1.785},     {0, 870, 1, 11, 612, 1.05, 1.3125},
    {0, 1, 2, 1, 1, 3.675, 1.785},         {0, 980, 1, 4, 680, 1, 1.375},
    {16, 980, 1, 16, 680, 1, 1.375},       {0, 1, 1, 1, 1, 3.675, 1.785},
    {0, 1, 2, 1, 1, 3.675, 1.785},         {0, 980, 2, 4, 680, 1.05, 1.44375},
    {0, 1, 3, 1, 1, 1.017345, 1.785},      {2, 2900, 1, 2, 2400, 1.764, 1.3125},
    {0, 2500, 1, 14, 2150, 1.764, 1.3125}, {0, 230, 2, 9, 1432.8398, 1.155, 1.4175},
    {0, 1, 2, 1, 1, 1.017345, 1.785},      {0, 1, 1, 1, 1, 3.675, 1.785},
};

// Group factors by group 1 to 28: t1 of sets 0 to 2, t2 of sets 0 to 2, t3 of
// sets 0 to 2, the currency code.
constexpr double kGroupFactorTable[28][10] = {
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.88, 0.88, 1.47399, 1.390515, 1.32426, 2400, 2385, 2385, 2},
    {0.76, 0.87, 0.87, 1.811355, 1.47987, 1.47987, 1600, 1352, 1352, 3},
    {0.71, 0.77, 0.77, 1.238685, 1.387365, 1.387365, 680, 734, 734, 4},
    {0.71, 0.77, 0.77, 1.19238, 1.299165, 1.299165, 106, 106, 106, 5},
    {0.71, 0.77, 0.77, 1.3209, 1.515465, 1.515465, 900, 900, 900, 6},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.20582, 1.54203, 1.54203, 185, 189, 189, 8},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.42989, 1.828155, 1.828155, 185, 202, 202, 9},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.697745, 2.175705, 2.175705, 215, 215, 215, 10},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.55988, 1.7892, 1.7892, 300, 300, 300, 13},
    {0.76, 0.77, 0.77, 1.4007, 1.387365, 1.387365, 612, 650, 650, 11},
    {0.8, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.1797, 1.3213, 1.3213, 680, 734, 734, 4},
    {0.71, 0.77, 0.77, 1.1797, 1.3213, 1.3213, 680, 734, 734, 16},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
    {0.71, 0.77, 0.77, 1.238685, 1.387365, 1.387365, 680, 734, 734, 4},
    {1, 1, 1, 1.155, 1.26, 1.26, 1, 1, 1, 1},
    {0.994, 1.232, 1.232, 1.47399, 1.390515, 1.32426, 2400, 2385, 2385, 2},
    {0.994, 1.232, 1.232, 1.47399, 1.390515, 1.32426, 2150, 2135, 2135, 14},
    {0.71, 0.77, 0.77, 1.42989, 1.828155, 1.828155, 1432.8398, 1564.50616, 1564.50616, 15},
    {1, 1, 1, 1.155, 1.26, 1.26, 1, 1, 1, 1},
    {1, 1, 1, 3.709755, 4.03368, 3.80457, 1, 1, 1, 1},
};

// Per-size items 0 to 23 (rows) by size index 0 to 10 (columns); item 0 is
// the plate size in m.
constexpr double kSizeTable[24][11] = {
    {0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1, 1.2},
    {0, 0, 20.88, 25.209, 29.975, 34.09, 43.242, 50.016, 57.018, 64.038, 77.681},
    {0, 0, 5.227, 6.33, 7.432, 8.535, 9.638, 10.748, 11.915, 12.946, 15.151},
    {0, 0, 15, 15, 15, 15, 40, 40, 40, 40, 40},
    {0, 0, 60, 60, 60, 60, 150, 150, 150, 150, 150},
    {0, 0, 3.7, 3.7, 3.7, 3.7, 4.05, 4.35, 4.51, 4.7, 5.05},
    {0, 0, 0.526, 1.132, 1.67, 2.321, 7.359, 9.17, 11.181, 13.19, 18.397},
    {0, 0, 0.9, 1.95, 2.9, 4, 10, 12.4, 15.05, 17.8, 24.2},
    {0, 0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
    {0, 0, 20, 20, 20, 20, 30, 30, 30, 40, 40},
    {0, 0, 0, 0, 0, 0, 50, 50, 50, 50, 50},
    {0, 0, 35, 35, 35, 35, 35, 35, 35, 35, 35},
    {0, 0, 20, 20, 20, 20, 40, 40, 40, 40, 40},
    {0, 0, 20, 20, 20, 20, 30, 30, 30, 40, 40},
    {0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40},
    {0, 0, 0, 40, 40, 40, 100, 100, 100, 100, 100},
    {0, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 1, 1},
    {0, 0, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5},
    {0, 0, -8, -8, -8, -8, -3, -3, 0, 3, 3},
    {0, 0, -15, -15, -15, -15, -5, -5, 0, 0, 0},
    {0, 0, -8, -8, -8, -8, -3, -3, 0, 3, 3},
    {0, 0, -8, -8, -8, -8, -3, -3, 0, 3, 3},
    {0, 0, -15, -15, -15, -15, -5, -5, 0, 2, 2},
    {0, 0, 1, 2, 3, 4, 10, 12.5, 15.7, 18, 24.5},
};

// Alternative damper costs by width class (rows 0 to 18): columns 0 to 20 the
// cost at a damper length of 200 to 2200 mm, 21 the slope per mm and 22 the
// intercept above 2200 mm, 23 a per-row extra.
using DamperRow = std::array<double, 24>;

constexpr DamperRow kDamperRow0 = {29.15,  32.66,  36.16,  39.67,  43.17,  46.68,   50.18,  53.7,
                                   57.2,   60.7,   64.21,  67.71,  71.22,  74.72,   78.24,  81.74,
                                   105.62, 109.14, 112.42, 115.93, 119.22, 0.03399, 44.486, 2};
constexpr DamperRow kDamperRow1 = {36.05,  40.1,   44.16,  48,     52.04,  55.99,  60.05,  63.88,
                                   67.93,  71.87,  75.83,  79.77,  83.82,  87.77,  91.71,  95.66,
                                   125.13, 129.29, 133.13, 137.19, 141.13, 0.0399, 53.374, 3};
constexpr DamperRow kDamperRow2 = {42.95,  47.56,  52.04,  56.43,  60.92,  65.3,    69.79,  74.18,
                                   78.68,  83.05,  87.44,  91.82,  96.31,  100.69,  105.19, 109.57,
                                   144.53, 149.34, 153.84, 158.44, 162.94, 0.04592, 61.978, 4};
constexpr DamperRow kDamperRow18 = {154.39, 166.22, 178.06, 189.88, 201.72, 213.45,  225.27,  237.01,
                                    248.94, 260.67, 272.5,  284.23, 296.07, 307.79,  319.62,  331.34,
                                    456.58, 470.83, 484.96, 499.21, 513.45, 0.14212, 200.766, 20};

// Rows 3 to 17 are not in our catalogue data: our estimate, interpolated
// linearly, column by column, between row 2 and row 18.
constexpr DamperRow InterpolatedDamperRow(int row) {
    DamperRow r{};
    for (int c = 0; c < 24; ++c) {
        // The 24 columns are treated alike, so slope, intercept and extra are interpolated
        // together with the costs. Row 10 lies halfway: its first cost is 42.95 + (154.39 - 42.95)
        // x 8 / 16 = 98.67.
        r[c] = kDamperRow2[c] + (kDamperRow18[c] - kDamperRow2[c]) * (row - 2) / 16.0;
    }
    return r;
}

// Rows 0 and 1 stay outside the interpolation, whose end points are rows 2 and 18. The table is
// built at compile time, so whatever it draws on must stay constexpr.
constexpr std::array<DamperRow, 19> MakeDamperTable() {
    std::array<DamperRow, 19> t{};
    t[0] = kDamperRow0;
    t[1] = kDamperRow1;
    t[2] = kDamperRow2;
    for (int row = 3; row <= 17; ++row) {
        t[row] = InterpolatedDamperRow(row);
    }
    t[18] = kDamperRow18;
    return t;
}

constexpr std::array<DamperRow, 19> kAlternativeDamperTable = MakeDamperTable();

// Modular models (columns) by item 0 to 18: series, model, pitch, two values
// of the modular routines and the available pack lengths in mm.
constexpr double kModularModelTable[19][3] = {
    {10, 10, 10},       {4, 5, 6},          {1, 1, 1},          {76, 75, 74},       {13, 13, 14},
    {300, 300, 400},    {400, 400, 500},    {500, 500, 600},    {600, 600, 800},    {700, 700, 900},
    {800, 800, 1000},   {900, 900, 1100},   {1000, 1000, 1200}, {1100, 1100, 1300}, {1200, 1200, 1400},
    {1300, 1300, 1500}, {1400, 1400, 1600}, {1500, 1500, 1700}, {0, 0, 1800},
};

// Weight coefficients of series 2: w1 to w9 (rows) by model code 1 to 6.
constexpr double kSeries2Weight[9][6] = {
    {0.007832, 0.01489, 0.03303, 0.058299, 0.090696, 0.130221},
    {0.3077, 1.45, 1.45, 1.45, 1.45, 1.45},
    {0.406, 0.98, 0.98, 0.98, 0.98, 0.98},
    {0.00084, 0.001354, 0.002256, 0.00316, 0.004065, 0.004967},
    {0.16, 0.50625, 0.99225, 1.64025, 2.45025, 3.42225},
    {0.014, 0.019, 0.028, 0.038, 0.047, 0.057},
    {0, 0.468, 0.558, 0.648, 0.738, 0.828},
    {0, 0.16184, 0.27104, 0.40824, 0.57344, 0.76664},
    {0, 2.688, 2.688, 2.688, 2.688, 2.688},
};

// Weight coefficients of series 5 by model code 1 to 6: s1 to s6.
constexpr double kSeries5Weight[6][6] = {
    {8, 0.082, 3, 1.143049, 0, 0},    {11, 0.094, 3.8, 1.120888, 0, 0}, {14, 0.112, 4.5, 1.111829, 0, 0},
    {32, 0.174, 6.2, 1.088867, 0, 0}, {44, 0.22, 7.1, 1.050392, 0, 0},  {56, 0.26, 8.3, 1.042357, 0, 0},
};

// Plate price of price family 1 by model code 1 to 13 and pitch position 1 to 10.
constexpr double kPlatePriceFamily1[13][10] = {
    {138, 106, 91, 75, 68, 60, 52, 44, 36, 29},
    {202, 164, 140, 116, 104, 92, 80, 69, 57, 45},
    {302, 234, 200, 166, 149, 132, 115, 98, 81, 64},
    {408, 316, 271, 225, 202, 179, 156, 133, 110, 87},
    {530, 411, 352, 292, 263, 233, 203, 173, 144, 114},
    {669, 519, 444, 369, 332, 294, 256, 219, 182, 144},
    {822, 638, 546, 454, 408, 362, 316, 270, 224, 178},
    {1177, 914, 782, 651, 585, 519, 453, 387, 322, 256},
    {1632, 1266, 1082, 899, 807, 716, 624, 532, 441, 349},
    {2120, 1644, 1407, 1169, 1050, 931, 812, 693, 575, 456},
    {2676, 2076, 1776, 1476, 1328, 1176, 1024, 876, 728, 576},
    {3287, 2551, 2183, 1815, 1631, 1447, 1263, 1079, 895, 711},
    {4708, 3656, 3129, 2603, 2339, 2076, 1813, 1550, 1286, 1023},
};

// Plate price of price family 5 by model code 1 to 6 and pitch position 1 to 8.
constexpr double kPlatePriceFamily5[6][8] = {
    {1059, 819, 699, 580, 520, 460, 400, 340},        {1630, 1262, 1077, 895, 803, 711, 619, 527},
    {2323, 1800, 1539, 1278, 1147, 1017, 886, 755},   {4235, 3277, 2798, 2319, 2079, 1840, 1600, 1361},
    {6518, 5049, 4314, 3579, 3211, 2844, 2477, 2109}, {9292, 7201, 6156, 5111, 4589, 4066, 3544, 3021},
};

// Fixed conversion rates of currency codes 1 to 16 (code 15 is the list currency itself).
constexpr double kCurrencyRates[16] = {1936.27, 0.7016,  1.1763, 1.95583,   13.7603, 1.5815,
                                       6.55957, 7.4442,  9.0281, 9.4874,    2.20371, 40.3399,
                                       5.94573, 0.78756, 1.0,    1.22239375};

// Makes the result all or nothing: if one of the three is zero, negative or NaN, the outputs are
// all set to 0. A pitch without a rate thus cannot leave a usable k and F0 behind. The outputs are
// written in both cases, so callers need not initialise them.
bool FoundRow(double k, double f0, double r, double& kOut, double& f0Out, double& rOut) {
    const bool found = k > 0 && f0 > 0 && r > 0;
    kOut = found ? k : 0.0;
    f0Out = found ? f0 : 0.0;
    rOut = found ? r : 0.0;
    return found;
}

// The size index counts from 0, where 0 is the 0.15 m plate, unlike the model codes, which count
// from 1. A 0 in the answer can be a stored value as well as a refused index.
double SizeItem(int item, short sizeIndex) {
    return InRange(sizeIndex, 0, 10) && InRange(item, 0, 23) ? kSizeTable[item][sizeIndex] : 0.0;
}

} // namespace

// The material has no influence on the result; the parameter is unnamed and not read.
bool ListPriceRowFamily1(short /*material*/, short model, short pitch, double& k, double& f0, double& r) {
    if (!InRange(model, 1, 16) || !InRange(pitch, 1, 12)) {
        return FoundRow(0, 0, 0, k, f0, r);
    }
    const double* row = kListFamily1[model - 1];
    const short column = kPriceColumnFamily1[model - 1][pitch - 1];
    // The rate is in column map + 2 of the row (columns counted from 1: k, F0, rates).
    const double rate = column > 0 ? row[column + 1] : 0.0;
    // Model 3 alone gets a raised k: 3.85 x 1.07 = 4.1195. The table keeps the plain value, so the
    // raise must not be entered there too.
    const double factor = model == 3 ? row[0] * 1.07 : row[0];
    return FoundRow(factor, row[1], rate, k, f0, r);
}

bool ListPriceRowFamily2(short model, short pitch, double& k, double& f0, double& r) {
    if (!InRange(model, 1, 6)) {
        return FoundRow(0, 0, 0, k, f0, r);
    }
    int rateRow = 0;
    // Nine pitch codes share three rates. The choice rests on the code alone: whether the model
    // has that pitch is not tested here, unlike in family 5, where a missing position leads to no
    // price.
    switch (pitch) {
    case 2:
        rateRow = 4;
        break;
    case 3:
    case 6:
    case 7:
        rateRow = 5;
        break;
    case 1:
    case 4:
    case 5:
    case 8:
    case 9:
        rateRow = 3;
        break;
    default:
        return FoundRow(0, 0, 0, k, f0, r);
    }
    // Model 3 with pitch code 6 gives k 2.5, F0 24 and rate 110.
    return FoundRow(kListFamily2[1][model - 1], kListFamily2[2][model - 1], kListFamily2[rateRow][model - 1],
                    k, f0, r);
}

bool ListPriceRowFamily5(short model, short pitch, double& k, double& f0, double& r) {
    if (!InRange(model, 1, 6)) {
        return FoundRow(0, 0, 0, k, f0, r);
    }
    const short position = PitchPosition(5, model, pitch);
    const double* row = kListFamily5[model - 1];
    // Position p stands at row[p + 1], behind k and F0. Since series 5 knows only pitch code 2, at
    // position 7, model 1 reads row[8] = 539; any other code has position 0 and is reported as not
    // found.
    const double rate = InRange(position, 1, 8) ? row[position + 1] : 0.0;
    return FoundRow(row[0], row[1], rate, k, f0, r);
}

// The arguments come as column, then group, the reverse of the array's order. Columns count from 0
// and groups from 1: column 1 of group 2 is 2900.
double GroupTableValue(short column, short group) {
    return InRange(column, 0, 6) && InRange(group, 1, 28) ? kGroupTable[group - 1][column] : 0.0;
}

void GroupFactors(short set, short group, double& t1, double& t2, double& t3) {
    if (!InRange(set, 0, 2) || !InRange(group, 1, 28)) {
        t1 = t2 = t3 = 0.0;
        return;
    }
    // A row holds three blocks of three, one entry per set, so the set is the offset within each
    // block. Set 1 of group 2 gives 0.88, 1.390515 and 2385. The tenth entry, the currency code,
    // is not handed out here.
    const double* row = kGroupFactorTable[group - 1];
    t1 = row[set];
    t2 = row[3 + set];
    t3 = row[6 + set];
}

// The order of the six values is fixed, since callers can tell them apart only by position. The
// flag changes the fifth: 0 or less takes item 9, above 0 item 10. At size index 6 that is 30 or
// 50, while at index 5 it is 20 or 0.
std::array<double, 6> SizeCostItems(short sizeIndex, short flag) {
    return {SizeItem(0, sizeIndex),
            SizeItem(5, sizeIndex),
            SizeItem(6, sizeIndex),
            SizeItem(8, sizeIndex),
            SizeItem(flag <= 0 ? 9 : 10, sizeIndex),
            SizeItem(16, sizeIndex)};
}

std::array<double, 3> SizeWeightItems(short family, short sizeIndex) {
    // Stays 0 for a family named in neither branch, so such a family still gets the plate size and
    // the last item. At size index 6 the value is 100 for family 1 and 40 for family 2.
    double familyItem = 0.0;
    if (family == 1 || family == 9) {
        familyItem = SizeItem(15, sizeIndex);
    } else if (family == 2 || family == 6 || family == 7) {
        familyItem = SizeItem(14, sizeIndex);
    }
    return {SizeItem(0, sizeIndex), familyItem, SizeItem(7, sizeIndex)};
}

// Same positional rule as the other item getters; size index 6 gives 0.7, 40, 150 and 10.
std::array<double, 4> SizeFrameItems(short sizeIndex) {
    return {SizeItem(0, sizeIndex), SizeItem(3, sizeIndex), SizeItem(4, sizeIndex), SizeItem(23, sizeIndex)};
}

std::array<double, 4> ByPassCostConstants() {
    return {1.5, 8, 1415.187795, 12736.69};
}

// The first two values also open the by-pass cost constants, but the two arrays are independent: a
// change in one does not reach the other.
std::array<double, 3> WeightConstants() {
    return {1.5, 8, 2};
}

std::array<double, 7> FrameFactors() {
    return {1.04, 1.175, 1.575, 0.795, 1.1, 1.5, 8};
}

double AlternativeDamperCost(short group, double w, double l, double lb, short byPassKind) {
    // The table is entered with the sum of both lengths, not with either alone.
    const double c = l + lb;
    // Each row covers 100 mm of width, the lower bound included: 300 mm gives row 0, 650 mm gives
    // trunc(5.5) - 2 = 3, and 2199 mm still gives row 18. From 2200 mm the row is 19 and the cost
    // is not available. The value stays a double so that the range test can run before the
    // conversion to int.
    const double row = std::trunc(w / 100.0 - 1.0) - 2.0;
    // Widths from 300 mm to the last row and lengths from 200 mm; anything
    // else (a NaN included) is not available.
    if (!(row >= 0.0 && row <= 18.0) || !(c >= 200.0)) {
        return 0.0;
    }
    const DamperRow& r = kAlternativeDamperTable[static_cast<int>(row)];
    double f = 0.0;
    if (c > 2200.0) {
        // Past the last length column the cost is a straight line in the full length, not in the
        // excess over 2200 mm: row 0 at 2300 mm gives 44.486 + 0.03399 x 2300 = 122.663.
        f = r[22] + r[21] * c;
    } else {
        const double hundreds = std::floor(c / 100.0);
        // Column 0 stands for 200 mm, hence the 2; the earlier test on c keeps the column from
        // going negative.
        const int column = static_cast<int>(hundreds) - 2;
        f = r[column];
        const double rest = c - hundreds * 100.0;
        // Lengths between two columns are interpolated: 750 mm in row 0 gives 46.68 + (50.18 -
        // 46.68) x 50 / 100 = 48.43. A length of exactly 2200 mm has no rest and skips this step,
        // as the next column holds the slope and not a cost.
        if (rest != 0.0) {
            f += (r[column + 1] - r[column]) * rest / 100.0;
        }
    }
    // The row extra counts five times and 25 is added to each damper: the 48.43 of row 0 becomes
    // 10 + 48.43 + 25 = 83.43.
    double g = r[23] * 5.0 + f + 25.0;
    if (byPassKind == 5) {
        g += 25.0;
    }
    // This comes after the addition for kind 5, so the factor covers it too: 83.43 + 25 = 108.43
    // becomes 140.959 for group 25. Swapping the two steps would change the price.
    if (group == 25) {
        g *= 1.3;
    }
    return g;
}

// Gives raw access to the table that LoadModularModels unpacks. The model column counts from 0
// here, and item 18 is 0 for the first two columns, which have one length fewer than the third.
double ValoriDeiModulari(short modelColumn, short item) {
    return InRange(modelColumn, 0, 2) && InRange(item, 0, 18) ? kModularModelTable[item][modelColumn] : 0.0;
}

short LoadModularModels(std::array<ModularModel, 3>& models) {
    for (int m = 0; m < 3; ++m) {
        ModularModel& rec = models[m];
        rec.series = static_cast<short>(kModularModelTable[0][m]);
        rec.model = static_cast<short>(kModularModelTable[1][m]);
        rec.pitch = static_cast<short>(kModularModelTable[2][m]);
        rec.item3 = kModularModelTable[3][m];
        rec.item4 = kModularModelTable[4][m];
        // The lengths start at item 5. The first two models have 13 of them and end in a 0, which
        // means no length and must be skipped by whoever walks the list. The return value counts
        // models, not lengths.
        for (int i = 0; i < 14; ++i) {
            rec.lengths[i] = kModularModelTable[5 + i][m];
        }
    }
    return 3;
}

std::array<double, 9> Series2WeightCoefficients(short model) {
    std::array<double, 9> w{};
    if (InRange(model, 1, 6)) {
        // This table is stored with coefficients as rows and models as columns, so the loop walks
        // down one column. The series 5 table is laid out the other way round. An unknown model
        // leaves the zeros set at the declaration.
        for (int i = 0; i < 9; ++i) {
            w[i] = kSeries2Weight[i][model - 1];
        }
    }
    return w;
}

std::array<double, 6> Series5WeightCoefficients(short model) {
    std::array<double, 6> s{};
    if (InRange(model, 1, 6)) {
        // The last two coefficients are 0 for each of the six models; they are copied all the
        // same, so the array keeps its full length.
        for (int i = 0; i < 6; ++i) {
            s[i] = kSeries5Weight[model - 1][i];
        }
    }
    return s;
}

double PlatePriceByPosition(short family, short model, short pitch) {
    if (family == 1) {
        const short position = PitchPosition(1, model, pitch);
        // Model 4 with pitch code 1 has position 4 and costs 225. A pitch can exist without a
        // plate price: code 8 of the same model has position 11, beyond the ten columns, and gives
        // 0. The test also stops position 0 from indexing before the row.
        return InRange(model, 1, 13) && InRange(position, 1, 10) ? kPlatePriceFamily1[model - 1][position - 1]
                                                                 : 0.0;
    }
    if (family == 5) {
        const short position = PitchPosition(5, model, pitch);
        // The single pitch of this series, position 7, reads the seventh column: 400 for model 1.
        return InRange(model, 1, 6) && InRange(position, 1, 8) ? kPlatePriceFamily5[model - 1][position - 1]
                                                               : 0.0;
    }
    return 0.0;
}

double ConvertFromCurrency(double amount, short code) {
    // An unknown code yields 0, not the unchanged amount, so a caller must not take the result as
    // a converted price without knowing that the code is valid.
    if (!InRange(code, 1, 16)) {
        return 0.0;
    }
    if (code == 15) {
        return amount;
    }
    // Rates are units of the currency per unit of the list currency, hence the division: 100 in
    // code 4 is 100 / 1.95583 = 51.13.
    return amount / kCurrencyRates[code - 1];
}

} // namespace ostrel
