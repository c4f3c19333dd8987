#pragma once
// Module-wide settings written at the start of every selection, and a few
// small numeric routines of the price paths.

namespace ostrel {

short SetSerrandaVerniciataSetting(short v);
// x is the safety factor in percent: 1 - x / 100 within -50..50, else 1.
void SetSafetyMultiplier(double x);
void SetModuleSettingZero(short v);
unsigned char SetOrigineCliente840(unsigned char f);

// Factor on the per-metre rate of the series-10 pack price for material 3.
double Material3RateFactor();
// Model code of modular exchanger k (1 to 3); 0 for any other k.
short ModularModelCode(short k);

} // namespace ostrel
