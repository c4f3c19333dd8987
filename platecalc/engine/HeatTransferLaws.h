#pragma once
// Convective heat-transfer coefficient of one air side of a plate pack as a
// power law of the face velocity (m/s), alpha = C v^n, with the correction
// factors of the lumped and the cell-grid models. Flows in m3/h, plate size W
// and pack length L in mm, coefficients in kcal/(h m2 K). Classes are the
// release codes 1-4 of the commercial group; a class or code outside the
// tables gives 0 (and an exponent of 0).

namespace ostrel {

// Law of the flat-plate series (1, 4, 5, 9) by model and pitch code: returns
// the base coefficient and writes the exponent.
double FlatPlateTransferLaw(short model, short pitch, double& exponent);
// Law of the corrugated series by a code 1-9 (pitch code or model code) and
// the plate size: returns K and writes the exponent.
double CorrugatedLawCoefficients(short code, double w, double& exponent);
// Correlation of the series without a law of their own, by pitch code 1-7
// and plate size: returns C and writes the exponent.
double CorrelationCoefficients(short pitch, double w, double& exponent);

double HeatTransferCoefficient(short series, short model, short pitch, double flow, double w, double l);
double CorrugatedTransferCoefficient(short code, double flow, double w, double l);

// Factor of the lumped model by class, series, model and pitch code, times
// the multiplier (0.87 in its place for series 1 model 7 pitch code 8 while
// the ScMo marker is 3078).
double MaterialTransferFactor(short group, short series, short model, short pitch, double multiplier);
// Factor of the cell grid by class, times the multiplier unless that is 0.
double GridTransferFactor(short group, double multiplier);
// Transfer area of one grid cell, m2.
double CellTransferArea(double width, double height, double plates, short group, double multiplier);

} // namespace ostrel
