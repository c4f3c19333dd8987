#pragma once
// Price and cost tables of the plate packs: list-price rows by price family,
// the commercial groups and their factors, per-size items, the alternative
// damper costs, the modular models, weight coefficients, plate prices by
// pitch position and the currency conversion. A lookup outside a table
// answers 0 (not available).

#include <array>

namespace ostrel {

// List-price row of price family 1 (the material is accepted and not used):
// factor k, fixed part F0 and rate R per metre; found only when all three are
// above 0 (k, F0 and R are 0 when the row is not found).
bool ListPriceRowFamily1(short material, short model, short pitch, double& k, double& f0, double& r);
// The same for price families 2, 6 and 7 (one table) and for family 5.
bool ListPriceRowFamily2(short model, short pitch, double& k, double& f0, double& r);
bool ListPriceRowFamily5(short model, short pitch, double& k, double& f0, double& r);

// Column 0 to 6 of the commercial group 1 to 28 (column 2 the release code,
// column 3 the currency code).
double GroupTableValue(short column, short group);
// Factors t1, t2, t3 of set 0 to 2 for a group.
void GroupFactors(short set, short group, double& t1, double& t2, double& t3);

// Per-size items of size index 0 to 10 (item 0 is the plate size in m).
// Items 0, 5, 6, 8, then 9 (flag 0 or below) or 10, then 16.
std::array<double, 6> SizeCostItems(short sizeIndex, short flag);
// Item 0; item 15 (price families 1 and 9), item 14 (2, 6, 7) or 0; item 7.
std::array<double, 3> SizeWeightItems(short family, short sizeIndex);
// Items 0, 3, 4 and 23.
std::array<double, 4> SizeFrameItems(short sizeIndex);
// The constant sets returned with the per-size items.
std::array<double, 4> ByPassCostConstants();
std::array<double, 3> WeightConstants();
std::array<double, 7> FrameFactors();

// Cost of a damper from the alternative table by width W and length L + LB.
double AlternativeDamperCost(short group, double w, double l, double lb, short byPassKind);

// Entry of the modular-model table: model column 0 to 2, item 0 to 18.
double ValoriDeiModulari(short modelColumn, short item);

struct ModularModel {
    short series = 0;
    short model = 0;
    short pitch = 0;
    double item3 = 0.0;
    double item4 = 0.0;
    std::array<double, 14> lengths{}; // available pack lengths, mm (0 = none)
};
// Fills the three modular models in table order; returns 3.
short LoadModularModels(std::array<ModularModel, 3>& models);

// Weight coefficients w1 to w9 of series 2 and s1 to s6 of series 5 by model code 1 to 6.
std::array<double, 9> Series2WeightCoefficients(short model);
std::array<double, 6> Series5WeightCoefficients(short model);

// Plate price of price families 1 and 5 at the pitch position of the pitch code.
double PlatePriceByPosition(short family, short model, short pitch);

// An amount in the currency of code 1 to 16 divided by the code's fixed rate.
double ConvertFromCurrency(double amount, short code);

} // namespace ostrel
