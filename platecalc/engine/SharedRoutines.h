#pragma once
// Small value routines shared by the engine: plate pitch of a configuration,
// arrangement kind of a model, price adjustments and factors, unit formulas.
// They keep no state.

namespace ostrel {

// Plate pitch in mm; series 10 has one pitch per size (pitch code 1).
double PlatePitchValue(short series, short model, short pitch);
// 0 single pack, 1 two by two, 2 three by three (the double-model flag and the
// split code of a model).
short ModelArrangement(short series, short model);
short ExchangeDirection(double a, double b);
double SelectByFlag(short flag, double a, double b);
double PriceOptionAdjustment(short series, short model, short option, double countA, double price,
                             double countB);
// Price factor of commercial group 1..28; 0 outside.
double GroupPriceFactor(short group);
// Extra-section price: the plate price at the pitch position times x and 0.5
// (0.25 for series 5).
double HalfModelValue(short series, short model, short pitch, double x);
double ByPassPressureFactor();
// Differential-pressure increment of a result with these series, model and
// pitch codes.
double DifferentialPressureIncrement(short series, short model, short pitch, short opzioneXS,
                                     double dpDiffInt);
short ModularQuantity(short kind, short quantity, short a, short& out);
short SeriesTableIndex(short series, short model);
// kW exchanged between two temperatures by a flow (m3/h) at an efficiency (%).
double PowerFromTemperatures(double ta, double tb, double flow, double efficiency);
double CorrugatedTransferProduct(double w, double b, double c, double plates, double e, double& a, double& u);
double FlatTransferProduct(double w, double b, double plates, double d, double& a, double& u);
double HalfDiagonal(double a, double b, double c, double d);
// Plate side in mm of models 3 to 16; 0 outside.
double PlateSideByModel(short model);

} // namespace ostrel
