#pragma once
// Price of an exchanger of the plate geometry family 3 from its record:
// the pack of each module row with its by-pass frame, the dampers of the
// by-pass kind, the option SC and the rounding. The free selection and the
// verification price alike but for the rules they keep apart
// (Series3PriceRule). Lengths in mm.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"

namespace ostrel {

// What the price is made of besides the record.
struct Series3PriceTerms {
    short model = 0;
    short pitch = 0;
    short material = 0;
    short temperatureRange = 0;
    short group = 0;
    short byPassCode = 0;
    short byPassSide = 0;
    short modoCalcolo = 0; // 2 prices the dampers of two packs
    short packs = 1;       // packs (modules of a selection candidate) priced
    short opzioneSC = 0;
    short opzioneTV = 0;
    short opzioneRF = 0;
    short opzioneXS = 0;
    short opzioneAZ = 0;
    double priceMultiplier = 1.0;    // the base factor of a verification
    double discountMultiplier = 1.0; // the multiplier of a verification
    short paintedDamper = 0;
    double transportFactor = 1.0;
    double exchangeFactor = 1.0;
};

// The terms of the exchanger of the construction with the size and pitch
// codes, the calculation mode and the packs priced.
Series3PriceTerms Series3Terms(const Construction& c, short model, short pitch, short modoCalcolo,
                               short packs, const PriceFactors& prices);

// Where the free selection and the verification price apart:
// - size 6: the free selection takes the list price with option SC 1 and
//   needs it positive; the verification takes it with option SC 0 and
//   needs it positive once scaled by positive factors;
// - other sizes: a pack price of 0 passes in the free selection when the
//   factors are 0, in the verification whenever the factors are not
//   positive;
// - the frame kind 4 of the by-pass (kinds 3, 4, 6, 22, 25): from size 6 on
//   and by the row's by-pass mark in the free selection, from size 7 on and
//   by the by-pass kind in the verification.
enum class Series3PriceRule { FreeSelection, Verification };

// The rounded price of the exchanger of record r. packsPriced is false when
// a row's pack has no price by the rule's test; the price is made anyway.
double Series3ExchangerPrice(const PiastreResult& r, const Series3PriceTerms& p, Series3PriceRule rule,
                             bool& packsPriced);

} // namespace ostrel
