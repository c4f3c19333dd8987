#pragma once
// Evaluation of one configuration of the plate geometry family 3 (size code,
// pitch code, a pack or total length, a by-pass kind and the options) into
// one result record: the plate geometry, the pack, by-pass and total
// lengths, the maximum-length test, the division into one or two modules,
// the rating at the operating point with its frost start, the by-pass drop,
// the face velocities and the applied options. The verification of series
// code 3 and the series-3 candidates of the free selection call it.
//
// Flows in m3/h (already per exchanger), temperatures in deg C, relative
// humidity in percent, lengths in mm, pressure in atm.

#include "platecalc/engine/Duty.h"

namespace ostrel {

struct PiastreResult;

// Codes of EvaluateCandidateSerie3.
inline constexpr short kCandidateWritten = 1;
inline constexpr short kCandidateTooLong = 915;
inline constexpr short kCandidateNoPitch = 913;
inline constexpr short kCandidateNoSize = 0;
// A length kind other than 0 and 1, a pack count below 1, a record index
// outside the result array, an input that is not a finite number, a plate
// pack that is not a positive length, or a figure of the rating that is not
// a finite number.
inline constexpr short kCandidateRefused = -1;

// lengthKind 0: length is the plate-pack length, 1: the total length.
// givenByPassLength 0 or less sizes the by-pass. skipLengthCheck non-zero
// skips the maximum-length test; divideTwo 1 divides into two modules
// without a fit test. Writes records[index] and returns 1; every other code
// leaves the record untouched.
short EvaluateCandidateSerie3(short gruppo, short precision, short modello, short passo, short lengthKind,
                              double length, short byPassKind, short packs, short byPassSide,
                              double givenByPassLength, short opzAZ, short opzRF, short opzXS,
                              short modoCalcolo, const Duty& duty, double areaFactor, short index,
                              PiastreResult* records, short fianco, short skipLengthCheck,
                              short fiancoForzato, short divideTwo, short opzAF, short opzSC);

// Plate side (mm) of one half of a split pack of size 16, 18, 19 or 20, the
// side a split pack is rated with; plateSide for any other size.
double SplitPackPlateSide(short modello, double plateSide);

} // namespace ostrel
