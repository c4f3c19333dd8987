#pragma once
// Coarse cell model of a cross-flow plate pack of series 2, 3, 10 and 11:
// 5 x 5 cells, each a small exchanger that may condense on its warm side,
// on the six 6 x 6 grids of the engine state (the colder air along the rows
// from column 0 to 5, the warmer air down the columns from row 0 to 5).
// Sizes 7 and above are also rated as one lumped block with a counter-flow
// share, which replaces the cells when it exchanges more heat or when no
// water condenses.
//
// Temperatures in deg C, flows in m3/h, heat in kcal/h, condensate in kg/h,
// lengths in mm, pressure in atm. The relative humidities of the cell
// routines' inputs are fractions, all outputs are percent.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackGeometry.h"

namespace ostrel {

// The coarse cell model's inlets, in the order it takes them (the colder air
// first), and everything it gives.
struct ColdFirstCells {
    bool freshIsCold = false;
    double coldFlow = 0.0;
    double coldTemp = 0.0;
    double coldUmid = 0.0;
    double warmFlow = 0.0;
    double warmTemp = 0.0;
    double warmUmid = 0.0;
    short frost = 0;
    double coldOutTemp = 0.0;
    double coldOutUmid = 0.0;
    double warmOutTemp = 0.0;
    double warmOutUmid = 0.0;
    double heatSum = 0.0;
    double sensibleSum = 0.0;
    double condensate = 0.0;
    double frostShare = 0.0;

    // The outlets back on the fresh and the exhaust side.
    double FreshOutTemp() const { return freshIsCold ? coldOutTemp : warmOutTemp; }
    double FreshOutUmid() const { return freshIsCold ? coldOutUmid : warmOutUmid; }
    double ExhaustOutTemp() const { return freshIsCold ? warmOutTemp : coldOutTemp; }
    double ExhaustOutUmid() const { return freshIsCold ? warmOutUmid : coldOutUmid; }

    // The colder and the warmer inlet.
    AirState Cold() const { return AirState{coldFlow, coldTemp, coldUmid}; }
    AirState Warm() const { return AirState{warmFlow, warmTemp, warmUmid}; }
    // Replaces the outlets and the condensate by those of an exchange of the
    // colder with the warmer inlet.
    void TakeOutlets(const ExchangeOutlets& x) {
        coldOutTemp = x.t1Out;
        coldOutUmid = x.rh1Out;
        warmOutTemp = x.t2Out;
        warmOutUmid = x.rh2Out;
        condensate = x.condensate;
    }
};

// The pack between the colder and the warmer stream. Mode 0 rates the whole
// pack; modes 1 and 2 stop at the first frosted cell (mode 1 gives only the
// cold outlet temperature, mode 2 only the flag). The frost flag is 1 when a
// frosted cell was met and kept. A series without a cell rule, a pack
// without plates, a flow that is not positive or an inlet that is not a
// number rates nothing: the outlets are the inlets and every figure is 0.
// freshIsCold is left false.
ColdFirstCells CalcCellModel5(short mode, double pressure, const PackGeometry& pack, const AirState& cold,
                              const AirState& warm, double areaFactor);

// CalcCellModel5 of the fresh and the exhaust stream of the duty: the colder
// air (the fresh air when the exhaust air is warmer) as its first side.
ColdFirstCells CalcCellModel5FreshExhaust(short mode, const Duty& duty, const PackGeometry& pack,
                                          double areaFactor);

// Sensible exchange of a cell with the counter-flow share; returns the heat.
// A stream cooled below its dew point leaves saturated at the enthalpy it
// reached.
double CalcDryCell(double coldTemp, double coldUmid, double coldCoef, double coldFlow, double warmTemp,
                   double warmUmid, double warmCoef, double warmFlow, double pressure, double area,
                   double& coldOutTemp, double& coldOutUmid, double& warmOutTemp, double& warmOutUmid,
                   double counterFlowShare);
// Exchange of a cell whose warm side condenses; returns the total heat, 0
// (outlets = inlets, sensible heat 0) when the surface stays above the dew
// point of the warm air.
double CalcWetCell(double coldTemp, double coldUmid, double coldCoef, double coldFlow, double warmTemp,
                   double warmUmid, double warmCoef, double warmFlow, double wetFactor, double pressure,
                   double wetArea, double& coldOutTemp, double& coldOutUmid, double& warmOutTemp,
                   double& warmOutUmid, double& warmSensible, double counterFlowShare);

// 1: cold outlet temperature, 2: warm outlet temperature, 3: cold outlet
// humidity, 4: warm outlet humidity, each the mean over the five lanes; any
// other value 0.
double MeanOutlet5(short which);
// Water taken from the warm air over its five lanes, kg/kg.
double CondensedWaterSum5();

} // namespace ostrel
