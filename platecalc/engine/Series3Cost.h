#pragma once
// Cost parameters of the series-3 plate packs: the cost factors and labour
// parameters of a size, the accessory labour minutes of a pack by component,
// the small-pack fixed and per-mm costs and the assembly minutes of a
// two-module pack. The loaders write the module-wide values (EngineState.h)
// that the pack cost model (PackCost.h) reads right after. Lengths in mm.
// The by-pass frame values are loaded by LoadByPassFrameValues (ByPassDrop.h).

namespace ostrel {

// Series 3 sets CostFactors to 1.03, 1.03, 1.05, 1.07; another series loads
// nothing.
void LoadCostFactors(short series, short size);

// Clears plateBase, plateExtra, frame, byPass, supports and finish, then loads
// the row of size F (7 to 13); other sizes keep the cleared values at 0 and
// the case terms of the last load. A by-pass code above 0 selects the by-pass
// finish value.
void LoadAccessoryParams(short size, short supportCount, short byPassCode, short plates, double packLength);

// byPass of size F, and centreByPass for by-pass codes 2 and above (else 0).
void LoadByPassParams(short size, short byPassCode);

// CostRates of the size.
void LoadCostRates(short size);

// Labour minutes / 100 of accessory component 1, 2, 3 or 5 of a series-3
// pack (0 for any other component or series). The pitch, total length, XS
// and SC are accepted and not used. A pack length that is not a positive
// finite number, or a negative plate count, gives 0 and loads nothing.
double AccessoryMinutes(short component, short series, short size, short passo, short plates,
                        double packLength, double totalLength, short byPassCode, short opzioneXS,
                        short opzioneSC);

// SmallPackCosts of sizes 6, 7, 9, 14 and 16 and their pitch codes; any other
// size or pitch loads nothing.
void LoadSmallPackCosts(short size, short passo);

// Assembly minutes / 100 of a two-module pack of series 3 by full size code;
// 0 for another series or a pack length that is not a positive finite number.
double DoubleModuleMinutes(short series, short size, double packLength);

} // namespace ostrel
