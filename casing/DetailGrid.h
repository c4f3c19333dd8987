#pragma once
// The casing detail grid of a unit (COffer::FillDettaglioCarpenteria,
// declared in offer/Offer.h) and a text dump of its cells for the casing
// dump and the tests.
#include <QString>

namespace zan {

namespace grid {
class GridParam;
}

// The grid columns the casing detail writes.
inline constexpr int kColonnaTitoli = 3, kColonnaVoci = 10, kColonnaTestata = 20, kColonnaPerdite = 28,
                     kColonnaPannelli = 30;

// One line per non-empty cell from row `daRiga` down, in row and column
// order: "row col: value", with " [b]" after a bold cell and " [box]"
// after a bordered one. C locale, "\n" line ends.
QString DumpDettaglioCarpenteria(const grid::GridParam& griglia, int daRiga = 1);

} // namespace zan
