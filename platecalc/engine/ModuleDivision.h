#pragma once
// Module division of an exchanger along its length, the per-metre price terms
// of the list-price families, the size-band discount, unit conversions, face
// velocities and a few fixed factors. They keep no state but StageSum, which
// reads the stage outlet table.

#include <array>

namespace ostrel {

// 1 = one module, 2 = two modules. lengthPerExchanger and packLength (mm) are
// changed in place when the exchanger is divided (adjust mode m 0 or 1).
short ModuleDivisionCheck(short series, short model, short pitch, short byPassKind,
                          double& lengthPerExchanger, short az, short passedOn, short xs, double h, double l,
                          double& packLength, short m, short sideCode, short af, short forced, short sc,
                          short tv);
// kind 1: mm of water to Pa; kind 2: Pa to mm of water; 0 for another kind.
double ConvertPressureUnit(short kind, double value);
// An amount in the currency of a commercial-group price row.
double ConvertRowCurrency(short row, double amount);
double Family1LengthPrice(short material, short temperatureClass, short sc, double rate, double lengthM);
double Family2LengthPrice(short material, short temperatureClass, double rate, double lengthM);
double Family5LengthPrice(short temperatureClass, short sc, double rate, double lengthM);
double MaterialCostFactor();
// The eleven size-band discounts in interface order (Sconto_F07_12 ..
// Sconto_A03_06); 0 for a series or model outside the bands.
double SizeBandDiscount(short series, short model, double cut, const std::array<double, 11>& discounts);
double StageSum(short row, short k);
double TransferAreaTerm(double k, double a, double c, double d, double factor, double& area);
double WeightedMean(double a, double wa, double b, double wb);
double CoefficientPerFlow(double coefficient);
double GrossFaceVelocity(double q, double a, double b);
double HalfFaceVelocity(double w, double l, double q);
double ModelFrameWidth(short series, short model, short rf);
double DoubleModuleLossFactor();

} // namespace ostrel
