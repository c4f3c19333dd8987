#pragma once
// Weight of the exchangers of a selection result, summed module by module
// over the one or two modules of an exchanger, and the component weights of
// the series-2 plate pack and of the by-pass of weight types 1 and 2. Weights
// in kg, lengths in mm.

#include "platecalc/engine/Construction.h"
#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

// How a record is read for its weight. The selection stores the record
// weight; the weight method of a result reads a record otherwise: it weighs
// material 4 as series 5 in every series (not series 1 alone), series 12 with
// the size's frame strip as its allowance (not 30 mm), follows the forced
// division into two modules (for weight series 1) and passes no TV option to
// the division; only lengths that are not numbers give no weight, and a
// module weighs what its routines give for its pack. The selection's reading
// gives none also for a pack or total length that is not a positive number,
// or a by-pass length or a module's pack length that is not a number at or
// above 0.
enum class WeightReading { kSelection, kWeightMethod };

// Weight series e and weight type t of series s and model m: the large
// series-2 sizes and series 12 are weighed as series 3, material 4 as series 5.
struct WeightSeries {
    short e = 0;
    short t = 0;
};
WeightSeries WeightSeriesOf(short s, short m, short materiale, WeightReading reading);

// Weight of n exchangers of record r built as the construction says (its
// material, by-pass type code, AF, XS, SC and TV options and, for the weight
// method, its division into two modules), read as the reading says; 0 for n
// below 1 and for lengths the reading gives no weight for. A family-3 pack is
// weighed with the record's own SplitPackFlag and with the module-wide frame
// constants; the module-wide flag is unchanged on return.
double RecordWeight(const PiastreResult& r, short n, const Construction& construction, WeightReading reading);

// The construction as the weight reads it: the AF, XS, SC and TV options,
// the by-pass type code and the material; nothing else set.
Construction WeighedConstruction(short opzAF, short opzioneXS, short opzioneSC, short opzioneTV,
                                 short codiceTipoByPass, short materiale);

// Weight of the n exchangers of record i as the selection stores it (the
// default reading). 0 also for an index outside the records.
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
