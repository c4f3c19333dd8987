#pragma once
// The readable text of a unit's casing: the module list (each module's
// kind, deck and return-side flags, place, sizes, end profiles, positions,
// sections, drain-pan lengths, closed walls, dividing profiles, base-frame
// pieces and weight), then the unit's merged base-frame pieces and the
// split list. Numbers are written in the C locale with fixed decimals, so
// that the text is the same on every machine and can be compared byte for
// byte.
#include <QString>

namespace zan {

class COffer;

// The module list of the unit as it stands (nothing is recalculated).
QString DumpModuli(const COffer& offer);

} // namespace zan
