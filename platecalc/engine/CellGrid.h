#pragma once
// Cell-grid model of a cross-flow plate pack. The fresh air (side 1) runs
// along the rows of the grid, the exhaust air (side 2) down its columns; every
// cell exchanges heat between the two lanes that meet in it by the cross-flow
// effectiveness law, and its warm side may condense. The grids live in the
// engine state (12 x 12, sized by GridRows x GridColumns; row n and column m
// hold the outlets) and are overwritten by every grid calculation.
//
// Temperatures in deg C, relative humidity in percent on the grids, flows in
// m3/h, capacity rates in kcal/(h K) per lane, powers in kcal/h, coefficients
// in kcal/(h m2 K), areas in m2 per cell, pressure in atm. The sign s is +1
// when the fresh air enters colder than the exhaust air, -1 otherwise.
//
// A cell outside the current grid size is not rated: the step writes nothing
// and returns 0.

#include "platecalc/engine/Duty.h"

namespace ostrel {

// Precision 1: 5 x 5, 2: 10 x 10, any other value 2 x 2.
void SetGridSize(short precision);
// Inlet states over rows 0..n and columns 0..m; the wall temperatures,
// powers and wet flags to 0 (the dry-step powers are kept).
void InitCellGrids(double t1, double phi1, double t2, double phi2);

// 1 when the warm side of the cell condenses (humidities as fractions).
short CellCondenses(double p, double t1, double f1, double t2, double f2, double alpha1, double alpha2);

double CellStepDry(short i, short j, short s, double area, double alpha1, double alpha2, double c1,
                   double c2);
// Sensible step on the main grids; a stream cooled below its dew point
// leaves saturated at the enthalpy it reached.
double CellStepSensible(short i, short j, short s, double p, double area, double alpha1, double alpha2,
                        double c1, double c2);
// Condensing step: returns the total power and writes its sensible part;
// 0 and 0 (nothing written) when the surface does not reach the dew point
// or the warm-side factor kw is 0.
double CellStepWet(short i, short j, short s, double p, double area, double alpha1, double alpha2, double c1,
                   double c2, double kc, double kw, double& sensiblePower);

// One pass over every cell: the efficiency in percent, at most 99; 0 for a
// reference power that is not positive.
double SweepCellGrid(short s, double p, double areaDry, double areaWet, double alpha1, double alpha2,
                     double c1, double c2, double kc, double kw, double referencePower);

// Largest power (kcal/h) the two inlet streams can exchange.
double MaxExchangePower(const Duty& duty, short s);

} // namespace ostrel
