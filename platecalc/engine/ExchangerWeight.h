#pragma once
// Weight of the exchangers of a selection result, summed module by module
// over the one or two modules of an exchanger, and the component weights of
// the series-2 plate pack and of the by-pass of weight types 1 and 2. Weights
// in kg, lengths in mm.

#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

// Weight of the n exchangers of record i. 0 when there is no weight to give:
// an index outside the records, an exchanger count below 1, a record whose
// pack or total length is not a positive finite number or whose by-pass
// length is not finite or below 0, or a module whose pack length is not.
// A family-3 pack is weighed with the record's own SplitPackFlag; the
// module-wide flag is unchanged on return.
double ResultWeight(short i, short n, const PiastreResult (&results)[kPiastreResultCount], short opzAF,
                    short opzioneXS, short opzioneSC, short opzioneTV, short codiceTipoByPass,
                    short materiale);

// Plate pack of weight types 2, 6, 7 and 10; 0 for a length that is not
// finite or below 0.
double PackWeightSerie2(short t, short m, short pitch, double length);

// By-pass alone of weight type t (1 or 2) on row sizeIndex of the per-size
// table, and the by-pass with its frame, pack length lp beside it. The size
// index is the damper size index of (t, m). 0 for a length that is not finite
// or below 0.
double ByPassWeightOfSizeRow(short t, short m, short sizeIndex, double lb);
double ByPassModuleWeightOfSizeRow(short t, short m, short sizeIndex, double lp, double lb);
// The same on the damper size index's row of (t, m).
double ByPassWeight(short t, short m, double lb);
double ByPassModuleWeight(short t, short m, double lp, double lb);

} // namespace ostrel
