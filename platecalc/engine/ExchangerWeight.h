#pragma once
// Weight of the exchangers of a selection result, summed module by module
// over the one or two modules of an exchanger, and the component weights of
// the series-2 plate pack and of the by-pass of weight types 1 and 2. Weights
// in kg, lengths in mm.

#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

// How a record is read for its weight. The defaults are the stored record
// weight of the selection; the weight method of a result reads a record
// otherwise on each of these points.
struct WeightReading {
    // Material 4 weighs every series as series 5, not series 1 alone.
    bool material4AllSeries = false;
    // Series 12 takes the size's frame strip as its allowance, not 30 mm.
    bool series12FrameStrip = false;
    // The division into two modules is forced (for weight series 1).
    bool forcedDivision = false;
    // The division sees the TV option.
    bool divisionWithTV = true;
    // A pack or total length that is not a positive number, a by-pass length
    // or a module's pack length that is not a number at or above 0 gives no
    // weight. Otherwise only lengths that are not numbers give none, and a
    // module weighs what its routines give for its pack.
    bool usableLengthsOnly = true;
};

// Weight series e and weight type t of series s and model m: the large
// series-2 sizes and series 12 are weighed as series 3, material 4 as series 5.
struct WeightSeries {
    short e = 0;
    short t = 0;
};
WeightSeries WeightSeriesOf(short s, short m, short materiale, const WeightReading& reading);

// Weight of n exchangers of record r, read as the reading says; 0 for n below
// 1 and for lengths the reading gives no weight for. A family-3 pack is
// weighed with the record's own SplitPackFlag and with the module-wide frame
// constants; the module-wide flag is unchanged on return.
double RecordWeight(const PiastreResult& r, short n, short opzAF, short opzioneXS, short opzioneSC,
                    short opzioneTV, short codiceTipoByPass, short materiale, const WeightReading& reading);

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
