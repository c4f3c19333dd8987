#pragma once
// Small rules shared by the pack ratings and the cost model: the transfer
// area of a cell or pack piece, the friction factor of a plate channel, the
// air velocities through the air face, the dry cross-flow effectiveness of a
// series-3 pack, the profile length and the sheet area of the cost model.
// Lengths in mm unless m is said, flows in m3/h, velocities in m/s.

namespace ostrel {

// Area (m2) of a piece of a b (m) by the plate count, by series and kind.
double CellArea(double a, double b, double plates, short kind, short series, double areaFactor);
double CellAreaSerie2(double a, double b, double plates, short kind, double areaFactor);
// Channel friction factor at the Reynolds number.
double FrictionFactor(double re);
// Velocity through the by-pass passage of the by-pass kind (the caller
// halves the flow of a double module).
double ByPassPassageVelocity(double flow, short model, double byPassLength, short byPassCode);
// Velocity through the air face of the pack (less the cut).
double FaceVelocity(double flow, double packLength);
// Dry cross-flow effectiveness (percent) of a series-3 pack of the given
// area (m2) with the loaded plate geometry; the fifth argument is not used.
// 0 when a flow is not positive or a flow or inlet is not a finite number.
double DryCrossFlowEffectiveness(short model, short pitch, double pressure, double length, double unused,
                                 double area, double flow1, double temperature1, double humidity1,
                                 double flow2, double temperature2, double humidity2);
double ProfileLength(short series, short size, short kind, double length);
double SheetAreaSerie3(short size);

} // namespace ostrel
