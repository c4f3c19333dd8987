#pragma once
// The options and charges an evaluated candidate or verified configuration
// carries beside its size, lengths and duty, as the engine tests default
// them: material 1, temperature class 0, no by-pass and no accessory options,
// list factors 1 and the 0.9 discount, one atmosphere, one module allowed.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostreltest {

struct CandidateOptions {
    short materiale = 1;
    short temperatureRange = 0;
    short latoByPass = 0;
    short byPassKind = 0;
    double byPassLength = 0.0;
    short sc = 0, tv = 0, rf = 0, xs = 0, pv = 0, az = 0, cp = 0, cs = 0, ns = 0;
    double priceFactor = 1.0;
    double discount = 0.9;
    double pressure = 1.0;
    short af = 0;
    short twoModules = 0;
    double fTrsp = 1.0, fCambio = 1.0;

    // The construction of these options; a case sets what it carries beside
    // them (group, side panel, modular exchangers, ...).
    ostrel::Construction BaseConstruction() const {
        ostrel::Construction k;
        k.materiale = materiale;
        k.temperatureRange = temperatureRange;
        k.byPassKind = byPassKind;
        k.latoByPass = latoByPass;
        k.byPassLength = byPassLength;
        k.options = ostrel::OptionSwitches{sc, tv, rf, xs, pv, az, cp, cs, ns};
        k.opzioneAF = af;
        k.twoModules = twoModules;
        return k;
    }
    ostrel::PriceFactors Prices() const {
        return ostrel::PriceFactors{priceFactor, discount, fTrsp, fCambio};
    }
};

} // namespace ostreltest
