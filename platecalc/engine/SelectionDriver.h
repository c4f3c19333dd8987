#pragma once
// Values the selection driver derives from the caller's inputs before it
// hands them to the free selection or to a verification: the series code in
// force, the AF option in force, the by-pass code of one module, the cut in
// force and the size-band price factor of a verification.

#include <array>

namespace ostrel {

// 5 for material 4; otherwise the chosen series, series 12 running as 3
// unless selezioneVerifica is 1 (free selection). In a verification
// (selezioneVerifica 2) a series 2 or 3 of model 6 runs as 3 with pitch 3, 6
// or 7 and as 2 with any other pitch.
short EffectiveSeriesCode(short materiale, short serieScelta, short selezioneVerifica, short modello,
                          short passo);

// 0 in a free selection. Otherwise series 1 and 3: opzAF when it is 0 or 1,
// else 0; series 10: opzAF for models 5 and 6, else 0; any other series 0.
short AfOptionInForce(bool freeSelection, short series, short modello, short opzAF);

// The by-pass code of one of `modules` modules: with more than one module
// the codes 3, 22 and 25 become 2 and code 4 becomes 1.
short EffectiveByPassCode(short byPassKind, short modules);

// The cut within 50 to 250 mm, else 0 (no cut; also for a cut that is not a
// number).
double CutInForce(double taglio);

// Size-band price factor of a verification: the size-band discount of the
// series and model at the cut in force, adjusted for series 10 of group 3,
// model 6 of series 2 and 3, materials other than 1 and customer mark 3519.
double VerificationPriceFactor(short series, short modello, double taglio,
                               const std::array<double, 11>& discounts, short gruppoCommerciale,
                               short materiale, short scMo);

// 1 when the exhaust inlet is warmer than the fresh inlet, else -1.
short TemperatureOrder(double tempEspulsa, double tempRinnovo);

} // namespace ostrel
