#pragma once
// Size codes 2 to 20 of the plate exchangers (14 to 20 are the double
// versions of 7 to 13): fixed dimensions, derived codes, plate pitch and plate
// count of a pack, the channel formulas and the small setters of the
// module-wide cut, exhaust and origin values. Lengths in mm.

namespace ostrel {

double PlateSideOf(short modello);
double OuterDimension(short modello);
double HeightPart(short modello);
double Diagonal(short modello, short b);
double Depth(short modello, short b);
double QuotaDStrip(short modello);
double FrameStripWidth(short modello);
double FrameStripWidthBySeries(short series, short modello);
double PerArea(double q, double b, double c);
short HalfModuleCode(short modello);
short HalfModuleCode9(short modello);

// The largest code of firstCode..lastCode whose dimension (mode 0: outer
// dimension, mode 1: diagonal with b) does not exceed x; 0 when even the first
// is larger. flag is 1 when x equals the dimension of the code found.
short SizeCodeForDimension(short firstCode, short lastCode, short mode, double x, short b, short& flag);

// Pitch in mm of a size and pitch code of the larger-size table; 0 without plates.
double PlatePitchOf(short modello, short passo);
// Plates of a pack of the given length, raised to an even count.
short PlateCountOf(short modello, short passo, double length);

double ChannelArea2(double a, double b, double c, double d, double e);
double SlantLength(double a, double b, double c, double d);
double ChannelDiameter(double a, double b, double c, double d, double e);
// Hydraulic diameter of the sizes 7-20 from the loaded plate geometry; stores
// the channel cross-section in ChannelArea.
double LargeChannelDiameter();

void SetTaglio(double x);
void SetWespValue(double v);
void SetOrigin840Flag(unsigned char f);
double SetGeometryAndDiameter(short modello, short passo, short opzXS);

} // namespace ostrel
