#pragma once
// The text copy of the price-detail grid (COffer::SaveDettaglioDump; the
// entry points are declared in offer/Offer.h).
#include <QString>

namespace zan {

namespace grid {
class GridParam;
}

// The grid's cells from row 0, column 1 to its last row and column: one line
// per row ("\n"), cells separated by tabs, values as the cells hold them
// (tabs and line breaks inside a value become blanks).
QString DumpTestoGriglia(const grid::GridParam& griglia);

} // namespace zan
