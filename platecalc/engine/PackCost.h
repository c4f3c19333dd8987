#pragma once
// Manufacturing cost and price of one plate pack (one module) of the plate
// geometry families: small sizes (codes up to 6) from fixed and per-mm costs,
// large sizes (7 and above) from material quantities, accessory labour, the
// cut and the double-module build; and the cost of the by-pass frame and its
// damper. Costs in the price list's currency units, lengths in mm.
//
// A cost or price that cannot be made of the inputs is refused with 0: a
// length that is not a positive finite number, a negative or non-finite
// by-pass length, a non-finite factor, a temperature class other than 0, 1
// and 2, a large pack without plates, of a material other than 1 to 3 or with
// a cut on a double-module size that has no cut costs. Callers test for it.

namespace ostrel {

// Price of the pack, rounded to a whole unit; 0 when refused.
double CalcPackPrice(short group, short materiale, short temperatureRange, short modello, short passo,
                     double packLength, double totalLength, short byPassCostKind, short serrandaVerniciata,
                     double byPassLength, short packs, short opzSC, short opzTV, short opzRF, short opzXS,
                     short opzAZ, double baseFactor, double multiplier, short damperFlag, short gruppo);

// x times the factor of the price-list group.
double GroupFactor(short group, double x);

// Cost of a small pack. The first and last group and opzAZ are not used.
double SmallPackCost(short group, short materiale, short modello, short passo, short temperatureRange,
                     double packLength, double totalLength, short opzTV, short opzRF, short opzXS,
                     short opzAZ, short group2);

// Cost of a large pack of series 3 (profileKind 3 in the cost model's use);
// group, profileCode, accessoryFlag and serrandaVerniciata are not used.
// 0 when refused (also for another series or a size outside 7 to 20).
double LargePackCost(short group, short series, short modello, short profileKind, short profileCode,
                     short opzTV, short plates, double packLength, double totalLength, short byPassCostKind,
                     short accessoryFlag, double plateThickness, short materiale, double byPassLength,
                     short serrandaVerniciata, short doubleModule, short passo, short opzXS, short opzSC,
                     short temperatureRange);

// Cut part of a large pack of size F (the half-module code for a double
// module), read with the module-wide cut.
double CutCost(short size, double packLength, double totalLength, short opzTV);
// Further cut part of a double module by half-module code 9 to 13, from the
// profile term O and the corner term P of the pack; -1 for any other code.
double CutCostDoubleModule(short size, double packLength, double byPassLength, short opzTV, short materiale,
                           double profileTerm, double cornerTerm);

// Cost of the by-pass frame (part 0 or 1) and of its damper (part 0 or 2);
// 0 when refused (negative or non-finite lengths, no by-pass length for a
// by-pass kind, a damper size outside 3 to 13).
double ByPassComponentCost(short group, short modello, double packLength, double byPassLength, short kind,
                           short serrandaVerniciata, short damperFlag, short part);

// Loads the labour parameters (cost factors and cost rates) of the size. The
// step, plates and pack length are accepted and not used.
void LoadLabourParameters(short step, short series, short modello, short plates, double packLength);

// Supports of a pack of the length.
short SupportCount(short series, short modello, double length);
// 2 for series 2, 5 for series 3 and 9, 0 otherwise.
short AccessoryCostClass(short series);
// Accessory base cost for class b 2 by code, kind and count; 0 otherwise.
double AccessoryBaseCost(short b, short code, short kind, short n);

} // namespace ostrel
