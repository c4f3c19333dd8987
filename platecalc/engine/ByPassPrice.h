#pragma once
// Prices of the by-pass channel of a plate pack and of its dampers, in the
// currency of a price row (the commercial-group row of the price tables), and
// the damper and by-pass counts of a by-pass kind. Lengths in mm.
//
// A price that cannot be made of the inputs is 0: a by-pass length that is
// not a positive finite number, a plate side (damper width) that is not, a
// pack length that is negative or not finite (0 is the second damper of the
// kinds that have one), a non-finite factor, or a price row without factors.

namespace ostrel {

// By-pass price, plus the damper price for by-pass types other than 1 and 4;
// 0 for types 7 and 11. Family 10 is priced as family 2.
double ByPassAndDamperPrice(short priceRow, short family, short model, double plateSide, double length,
                            double byPassLength, short rf, short byPassType, short finish, double molt,
                            double discount, short flag);
// Price of the by-pass channel; the length is not used.
double ByPassPrice(short priceRow, short family, short model, double length, double byPassLength, short rf);
// Price of the damper (finish codes 0 and 1 from the damper cost model, 2 and
// above from the alternative cost table).
double DamperPrice(short priceRow, short family, short model, double plateSide, double length,
                   double byPassLength, short byPassType, short finish);
// Damper cost of the cost model times column 6 over column 4 of the price
// row; the family is not used.
double DamperCostConverted(short priceRow, short family, short modelIndex, double width, double length,
                           double byPassLength, short byPassType);
// Row of the per-size cost table for a family and model.
short DamperSizeIndex(short family, short model);

// Dampers a by-pass kind needs for the packs and calculation mode; writes the
// flag (1 for the kinds without damper) and the by-pass count.
short DamperCounts(short packs, short modoCalcolo, short byPassKind, short byPassSide, short& flag,
                   short& secondCount);

} // namespace ostrel
