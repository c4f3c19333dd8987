#pragma once
// The small rules of the mixing box's prices and price-detail rows that do
// not need a box: the fitting kit by machine size, the damper discounts in
// force, the face velocity and the joint length of a damper, and the
// velocity line.
#include <QString>

namespace zan::camereprezzi {

// The fitting kit's price code for the unit's machine number (the supply
// part's): "ACC05A" below 8, "ACC05B" from 8 to 14, "ACC05C" above 14.
QString CodiceKit(int numeroMacchina);

// The four discount fractions of [SCONTI] the boxes apply (its fifth to
// eighth values); a rate outside 0 to 1 counts as 0.
struct Sconti {
    double serrande = 0, griglie = 0, serrandeAl = 0, griglieAl = 0;
};
Sconti ScontiCorrenti();

// The face velocity (m/s) of n dampers W x H mm carrying a flow in m3/h;
// 0 when the face area is 0 or a value is not finite.
double VelocitaFrontale(double portata, double larghezza, double altezza, int numero);
// The metres of flexible joint round n dampers W x H mm (their perimeters);
// 0 for a count of 0 or less.
double MetriGiunto(double larghezza, double altezza, int numero);
// The velocity line of a damper block: " N°%d - vel %.2f m/s", or with
// `stretta` " N°%d-vel %.2f m/s"; empty when the face area is 0, so that
// no figure is shown.
QString RigaVelocita(int numero, double portata, double larghezza, double altezza, bool stretta);

} // namespace zan::camereprezzi
