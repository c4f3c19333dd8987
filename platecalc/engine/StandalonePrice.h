#pragma once
// Price of an exchanger described by its caller, without a selection: one or
// two plate packs with their by-pass and dampers, by the route of the series
// (list price, series-10 pack price or series-3 production cost), and the
// cost and price of a by-pass damper. Lengths in mm; prices in the currency
// of the price row.
namespace ostrel {

// The description of the exchanger, in the order the caller gives it, and the
// four values the price reads from the object.
struct StandalonePriceInput {
    short group = 0; // commercial group
    short material = 0;
    short series = 0;  // 12 is priced as 3
    short modular = 0; // 1: modular exchanger (model 4, 5 or 6)
    short model = 0;
    short pitch = 0;
    short temperatureRange = 0;
    short modules = 0; // 2 for two modules, else one
    short opzSC = 0;
    short opzTV = 0;
    short opzRF = 0;
    short opzXS = 0;
    short opzPV = 0;
    short opzAZ = 0;
    short opzCP = 0;
    short opzCS = 0;
    short opzNS = 0;
    short byPassKind = 0;
    double byPassLength = 0.0;
    double discount = 0.0; // price factor
    double multiplier = 0.0;
    double externalLength = 0.0;
    short sideKind = 0; // side-panel kind
    short installation = 0;
    short units = 0; // 0 counts as 1
    double transportFactor = 0.0;
    double exchangeFactor = 0.0;
    double taglio = 0.0; // the object's cut (outside 50 to 250 mm: none)
    short opzAF = 0;
    short serrandaVerniciata = 0;
    short scMo = 0;
};

// Refusal of StandalonePrice.
inline constexpr double kNoStandalonePrice = -1.0;

// The price rounded to a whole unit. Sets the module-wide cut from taglio
// while it prices and clears it before it returns. Refused with
// kNoStandalonePrice: an input that is not a finite number, a module count
// above 2 for a modular code of 0 (any other code takes one module), a
// negative unit count, a temperature class the route's price tables do not
// hold, an external length or a plate pack that is not positive, a modular
// model other than 4 to 6, a damper price with a transport and exchange
// divisor of 0, or a total that is not finite.
double StandalonePrice(const StandalonePriceInput& in);

// Damper part of the by-pass cost model for a model, pack length luAl and
// by-pass length lb; 0 when the kind has no damper or the lengths are
// negative or not finite.
double DamperCostZ(short group, short model, double luAl, double lb, short byPassKind,
                   short serrandaVerniciata);

// The damper cost in the price list's currency of the group, less the
// discount in percent.
double DamperPriceZ(short group, short model, double luAl, double lb, short byPassKind,
                    short serrandaVerniciata, double discountPercent);

} // namespace ostrel
