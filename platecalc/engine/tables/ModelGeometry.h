#pragma once
// Catalogue dimensions of the exchanger models by series (mm).

namespace ostrel {

// One dimension of a model: item -1 is the size number, 0 the nominal plate
// size, 1 the outer height, 2 and 3 the dimensions C and D, 9 the depth added
// by a by-pass, 10 and 11 the diagonals, the others by-pass and damper parts.
// Series 10 and 11 read the table of series 2; the RF variant applies to
// series 1 from model code 4. 0 means not available (also for anything
// outside the tables).
double ModelGeometry(short series, short model, short rf, short item);

} // namespace ostrel
