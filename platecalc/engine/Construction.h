#pragma once
// The exchanger a caller asks for, the same for every candidate of a
// selection: the plate material, the temperature class and the commercial
// group of the price, the by-pass (type code, side and given length, 0 to be
// found; mm), the option switches, the side panel (the customer's code, 3
// fixing it, and whether it is forced), the AF option in force, the division
// into two modules, modular exchangers, the production step of the
// plate-pack length (mm), the painted damper and the hospital version.

#include "platecalc/engine/OptionSwitches.h"

namespace ostrel {

struct Construction {
    short materiale = 0;
    short temperatureRange = 0;
    short gruppoCommerciale = 0;
    short byPassKind = 0;
    short latoByPass = 0;
    double byPassLength = 0.0;
    OptionSwitches options{};
    short opzioneFiancoCliente = 0;
    short fiancoForzato = 0;
    short opzioneAF = 0;
    short twoModules = 0;
    short apparecchiModulari = 0;
    short lengthStep = 0;
    short serrandaVerniciata = 0;
    short opzioneOspedale = 0;
};

// The construction with another by-pass length.
inline Construction WithByPassLength(const Construction& c, double byPassLength) {
    Construction with = c;
    with.byPassLength = byPassLength;
    return with;
}

} // namespace ostrel
