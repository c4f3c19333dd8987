#pragma once
// What the plenum, junction and inspection sections share: the figures they
// read of a neighbouring fan, the picture of a plenum by its length and the
// component row of their sheet-metal parts.
#include "foundation/util/Currency.h"

#include <QString>

namespace zan {

class CCoreGrid;
class CPlenum;
class CVentMandata;

// The plenum dimension D a fan's selection gives (the plenum length of its
// [INFO VENTILATORI] row: the first on product line 1, the second on
// product line 2), mm; 0 when the fan has none.
int DimensionePlenum(const CVentMandata& fan);
// The fan's stored suction-plenum and discharge-plenum lengths, mm: the
// same row's figure, which the selection keeps for both sides.
int LunghezzaPlenumAspirazione(const CVentMandata& fan);
int LunghezzaPlenumMandata(const CVentMandata& fan);
// (D + 150) rounded down to a multiple of 50; 0 when D is 0 or less.
int LunghezzaDaDimensione(int D);

// The warning of a plenum for which no option-210 value is long enough.
QString TestoLunghezzaMancante(int richiesta);

// The picture of a plenum: by length for type 16 (and product line 2),
// the equaliser picture of the fan before a type-24 plenum.
QString NomeImmagine(const CPlenum& plenum);

// A component row with print text 70820 filled with the sheet-metal value
// and "€ " and the price in column 18.
void RigaLamiere(CCoreGrid& grid, double totaleLamiere, const COleCurrency& prezzo);

// The first of the data-sheet figure tokens every section answers (70000
// the length, then size, weight and drop): the kinds' own description
// tokens lie below it and leave these to the base.
inline constexpr int kPrimaFiguraScheda = 70000;

} // namespace zan
