#pragma once
// The rules of the fan's belt drive that stand without a section: the
// largest bore of a taper bush, the deviation of a drive ratio and its
// limits, and the belt length of two pulleys at a centre distance.
#include <QString>

namespace zan {

// The largest bore (mm) of a taper bush code ("1610": 42); -1 for a code
// the table does not hold, which takes any shaft.
double AlesaggioMassimoBussola(const QString& bussola);
// Whether the bush takes a shaft of that diameter (mm).
bool BussolaAmmessa(const QString& bussola, double albero);
// The deviation (%) of the ratio a second pulley gives over the reference
// diameter from the ratio wanted; with fixed pulleys a ratio below 1 is
// taken inverted. A huge deviation for diameters that are not above 0.
double ScartoRapporto(double rapporto, double diametroSecondo, double diametroRiferimento, bool fisse);
// -4 % to +3 % inclusive.
bool ScartoAmmesso(double scarto);
// The belt length (mm, truncated) over two pitch diameters at a centre
// distance; 0 (the shortest belt) when the distance is not above 0.
int LunghezzaCinghia(int d1, int d2, double interasse);

} // namespace zan
