#pragma once
// Fixed-length evaluation of a selection candidate: the external length is
// the length the exchanger must have. The candidate is arranged into
// exchangers and modules, rated at the design point, tested against the
// allowed pressure drop and the required efficiency, priced and appended to
// the result array. Also the price assembly of a candidate (pack sections,
// by-pass and dampers), which the sizing evaluation shares.
// Lengths in mm, flows in m3/h, temperatures in deg C, relative humidity in
// percent, pressure in atm, pressure drops in Pa.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OptionSwitches.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PriceFactors.h"
#include "platecalc/engine/Requirement.h"
#include "platecalc/engine/ResultArray.h"

namespace ostrel {

// Rates n packs of one length side by side: the pack-level model for series
// 1 and 5, the channel model with the module-wide settings for the others.
// Powers and (series 1 and 5) condensate are multiplied by n.
PackRating RatePacks(const Duty& duty, const PackGeometry& pack, short n, short release);

// Writes the figures of a rating into a record: pressure drops, efficiency,
// ratios, powers and outlet states, and the condensate and frosted share on
// the side of the warmer air (the other side's set to 0).
void WriteRatingFigures(PiastreResult& rec, const PackRating& r, double tempRinnovo, double tempEspulsa);

// Codes of EvaluateFixedLength.
inline constexpr short kFixedLengthDone = 0;          // record written, or nothing to write
inline constexpr short kFixedLengthDropTooHigh = 1;   // pressure drop above the allowed one
inline constexpr short kFixedLengthEfficiencyLow = 2; // efficiency below the required one
inline constexpr short kFixedLengthNoArrangement = 3; // the length gives no exchanger
inline constexpr short kFixedLengthArrayFull = 4;     // no further record can be written

// results points to the 500 result records; lastIndex is the index of the
// last record written (-1 before the first) and moves on to the new record.
// Nothing is written on a rejection, when no positive pack is left, when
// the array is full (lastIndex then stays, at most 499) or when a figure of
// the record would not be finite. Inputs that are not finite, or a flow,
// pressure or total length at or below 0, give 3 with nothing written.

short EvaluateFixedLength(const PackGeometry& candidate, const Construction& construction, short sideCode,
                          const Requirement& requirement, const PriceFactors& prices, const Duty& duty,
                          ResultArray& list);

// Inputs of the price of a candidate. rf and az are the RF and AZ the pack
// list price and the by-pass price take; totalLength is the length the
// modular series-10 exchanger is divided by, lengthPerExchanger and
// packLength feed the module split, allowance is the frame allowance of the
// split.
struct CandidatePriceInput {
    short series = 0;
    short model = 0;
    double plateSize = 0.0;
    short pitchCode = 0;
    short temperatureRange = 0;
    short materiale = 0;
    short gruppoCommerciale = 0;
    short byPassKind = 0;
    double byPassLength = 0.0;
    short opzioneSC = 0;
    short opzioneTV = 0;
    short rf = 0;
    short opzioneXS = 0;
    short opzionePV = 0;
    short az = 0;
    short opzioneCP = 0;
    short opzioneCS = 0;
    short opzioneNS = 0;
    double priceFactor = 1.0;
    double discount = 1.0;
    double totalLength = 0.0;
    double lengthPerExchanger = 0.0;
    double packLength = 0.0;
    double allowance = 0.0;
    short exchangers = 1;
    short modules = 1;
    short apparecchiModulari = 0;
    double fTrsp = 1.0;
    double fCambio = 1.0;
    // The price of a verified configuration: the dampers are counted by its
    // calculation mode and by-pass side, two packs in series (mode 2) double
    // the sections, the by-pass is priced on row 1 as a plain by-pass, every
    // series takes the pack list price and kind 11 has no dampers.
    // totalLength and apparecchiModulari are then not read.
    bool verification = false;
    short modoCalcolo = 0;
    short latoByPass = 0;
};

// The price input of a candidate of the construction at the prices: its
// size, the construction's by-pass and options, the price factors; the
// lengths, counts and modules are left to the caller.
CandidatePriceInput PriceInputOf(const PackGeometry& candidate, const Construction& construction,
                                 const PriceFactors& prices);

// Price of one candidate or of a verified configuration: the pack sections
// of the two-module split with their by-pass, the option adjustment of SC,
// rounded, plus the dampers.
// A module count below 2 prices one section, one above 2 two sections.
double CandidatePrice(const CandidatePriceInput& in);

} // namespace ostrel
