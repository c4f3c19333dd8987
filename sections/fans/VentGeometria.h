#pragma once
// The fan's geometry helpers that need no section: the rounding the fan's
// lengths use, the base length of a plug fan by impeller diameter, and the
// unit values the fan's rules read under one name each.
#include <QString>

namespace zan {

class COffer;

namespace ventgeom {

// (x / 10 + 1) x 10 with integer division: the next multiple of 10 above x
// (an exact multiple is raised by 10 too).
int ArrotondaDecina(int x);
// The same on a double, truncated first; 0 for a value that is not finite.
int ArrotondaDecina(double x);

// The base length of a plug fan of another maker than Ziehl-Abegg by
// impeller diameter (mm); 0 for a diameter outside the table.
int LunghezzaBasePlug(int diametro);
// The base length of a Ziehl-Abegg series-2 plug fan without PMBlue.
int LunghezzaBaseEC(int diametro);

// The unit values the fan's length, width and damper rules read, each in one
// place: the module kind of the limits (the unit's transport kind), the
// maximum module size (the unit's module length limit; 0 while none is set)
// and the unit's minimum side gap (no unit value yet: 0).
int TipoModuloUnita(const COffer& o);
double MassimoModulo(const COffer& o);
double GapLateraleMinimo(const COffer& o);

// The kind code the result row gives a fan of which the move code, the
// jet-breaker side and the mirrored drawing frame make an exception. The
// kind codes of the result rows are 146, 147, 437, 478 and 481, so these
// tests never hold; they stay as the rules give them.
inline constexpr int kTipoVentSelSpeciale = 3;

} // namespace ventgeom
} // namespace zan
