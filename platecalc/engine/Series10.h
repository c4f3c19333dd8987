#pragma once
// Series 10 (and 11 where stated) routines built on the channel model: the
// list price of a pack, the shortest pack length that keeps the pressure drop
// within the allowed value (a bisection and an estimate), the effectiveness
// of a pack at a given length, the flow at which a pack reaches a pressure
// drop, the Eurovent values of a size and the option rule of series 10.
// Flows in m3/h, temperatures in deg C, relative humidity in percent, lengths
// in mm, pressure in atm, pressure drops in Pa. Size (model) codes 3 to 6.
//
// Inputs that cannot be rated (not finite, a flow, pressure or length at or
// below 0, a size without a channel law) are refused: the prices and flows
// are 0, the minimum lengths kSeries10NoLength, the effectiveness 0.

namespace ostrel {

// The minimum length when no length up to the maximum pack keeps the drop
// within the allowed value; also the refusal of the two length routines.
inline constexpr double kSeries10NoLength = 5000.0;

// List price of a series-10 or series-11 pack in the currency of price row 1;
// 0 for a size outside 3 to 6 or a length that is not positive. groupFlag and
// pitch are not used (the price takes commercial group 1).
double Series10PackPrice(short groupFlag, short series, short model, short pitch, double length,
                         short material, short opzioneTV);

// Shortest pack (mm) whose two sides stay within the allowed drop, by
// bisection between 100 mm and 1000 mm (1800 mm with longPack 1);
// kSeries10NoLength when the longest pack is not enough.
double Series10MinLengthByPressure(double pressure, short series, short model, short pitch, double freshFlow,
                                   double exhaustFlow, double channelLength, double allowedDrop,
                                   double freshTemp, double exhaustTemp, double efficiency, short longPack);

// Closed-form estimate of the same length from the friction law of the size;
// at least 100 mm. series is not used (the series-10 geometry is taken).
double Series10MinLengthEstimate(short series, short model, double channelLength, double pressure,
                                 double freshFlow, double exhaustFlow, double freshTemp, double exhaustTemp,
                                 double allowedDrop, double efficiency);

// Effectiveness (percent, capped at 96.5) of a series-10 pack rated by the
// coarse cell model, with the temperature ratio of side 1 (percent). Equal
// inlet temperatures exchange nothing: both figures 0.
double Series10Effectiveness(short model, double plateSize, short pitch, double length, double flow1,
                             double temp1, double umid1, double flow2, double temp2, double umid2,
                             double pressure, double& tempRatio);

// Flow (whole m3/h, 1 to 100000) at which the series-10 channel drop at
// 20 deg C dry air first exceeds the target; 100000 when no trial does.
double FlowForPressureDrop(short model, short pitch, double pressure, double packLength, double channelLength,
                           double targetDrop);

// Flow of a 1000 mm pack at the target drop, with the pack's effectiveness
// at the Eurovent point with dry (1 %) and humid (60 %) exhaust air.
double Series10EuroventValues(short model, short pitch, double targetDrop, double& dryEfficiency,
                              double& wetEfficiency);

// False for pitch code 11 or when any of the flags (the PV, CS, RF and XS
// options and the by-pass kind) is 1.
bool Series10Allowed(short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS, short byPassKind,
                     short pitch);

} // namespace ostrel
