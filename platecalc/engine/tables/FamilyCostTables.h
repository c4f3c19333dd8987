#pragma once
// Cost quantities of the plate geometry families 2, 9 and 3 by row and size
// code: plate sheet dimensions, frame-rail and by-pass-frame unit costs in
// their finishes, profile factors. A read outside a table answers 0.

namespace ostrel {

// Family of series 2: rows 0 to 11, size codes 1 to 6.
double CostTable2(short row, short size);
// Family of series 9: rows 0 to 11, size codes 1 to 11.
double CostTable9(short row, short size);
// Family of series 3: rows 0 to 15, size codes 7 to 20 (through CostColumn3);
// rows 12 and 14 carry the factor 1.03 x 1.2, rows 13 and 15 1.03 x 1.65.
double CostTable3(short row, short size);
// Column (from 1) of a size code in the stored family-3 table; a size code
// outside 7 to 20 is the column number itself.
short CostColumn3(short size);

// By-pass frame unit cost of the family for SerrandaVerniciata 0, 1, 2 or other.
double ByPassFrameRow(short series, short size, short serrandaVerniciata);
// Frame-rail unit cost of the family for the rail kind b and finish code c.
double RailCost(short series, short size, short b, short c);
// Size factor of the family.
double SizeFactor(short series, short size);

} // namespace ostrel
