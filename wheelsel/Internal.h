#pragma once
// The library's inner routines (hidden; the exports are in WendrixLib.h).
#include "wheelsel/WendrixLib.h"

#include <cstdint>

namespace wendrix {

// Moist air in SI units: temperatures in deg C, pressures in Pa.
struct AirState {
    double x = 0;         // humidity ratio, g/kg
    double h = 0;         // enthalpy, kJ/kg dry air
    double dewPoint = 0;  // deg C
    double wetBulb = 0;   // deg C
    double rh = 0;        // percent
    bool bounded = false; // a search hit its bound (never for sane input)
};

double SatPressureHylandWexler(double t);
double DewPointHylandWexler(double pv);
AirState AirStateFromRH(double p, double phi, double t);
AirState AirStateFromHumidityRatio(double p, double xKgKg, double t);
// The wet-bulb search in its literal form (one evaluation per 0.01 K step);
// the state functions use a bisection over the same chain of temperatures.
double WetBulbLiteral(double p, double h, double t, bool* bounded);
double WetBulb(double p, double h, double t, bool* bounded);
// Enthalpy of saturated air at t.
double SaturatedEnthalpy(double p, double t);
// First T of the chain t0 + 0.001, + 0.001, ... at which hs(T) >= hB.
double RaiseToSaturatedEnthalpyLiteral(double p, double t0, double hB, bool* bounded);
double RaiseToSaturatedEnthalpy(double p, double t0, double hB, bool* bounded);

// One wheel, one pair of airs (air A the colder); writes the 26-field block.
void CalcRota(int variantFlag, double q1, double t1, double phi1, double q2, double t2, double phi2,
              double orientation, double n, double type, double code, double dM, double dhM, double pPa,
              double* block);

// Geometry, weight, price and motor.
double GetHubDiameter(double d);
double GetMotoreRota(double d, int driveCode, double* current, int* voltage, int* phases);
struct Geometry {
    double weight = 0, width = 0, height = 0, depth = 0, price = 0, motorPower = 0, motorCurrent = 0;
    int voltage = 0, phases = 0;
};
Geometry CalcGeometry(int customerCode, int accessoryCode, double d, int wheelType, int channelCode,
                      int casingFlag, int optionE, int optionB, int driveCode, int optionC, int optionCodeF,
                      double w0, double h0);
double MatrixMass(double d, double dh, double hc, double t1, double t2, double pitch);

// Energy class and transfer ratios.
struct EnergyClass {
    double out[10] = {};
};
EnergyClass CalcEnergyClass(int variantFlag, int summerFlag, int rpm, int channelCode, int wheelType,
                            int wheels, double d, double q, double pressure, double motorPower, double t1,
                            double t2, double rh1, double rh2, double qSummer, double t1s, double t2s,
                            double rh1s, double rh2s);
int CalcOacfEatr(double d, double q, double deltaP, int rpm, int purgeFlag, double* oacf, double* eatr);

// Admissibility of a diameter and the opening fit.
struct CheckArgs {
    double minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0, openingB = 0, openingC = 0;
    int channelCode = 0, wheelType = 0, driveCode = 0, casingFlag = 0, openingFlag = 0, wheels = 1;
    int optionE = 0, optionCodeF = 0, accessoryCode = 0;
};
int CheckRotaDiametro(double d, const CheckArgs& a);
int CalcDiaToDime(double d, int driveCode, double b, double c, double* largest);

// The arguments of the designation text, as Sigla takes them.
struct SiglaArgs {
    int sizeNumber = 0;  // written in step 4 for wheels over 2500 mm
    int letterIndex = 0; // 1 to 28 into the letter table
    int wheelType = 0;
    double diameter = 0;
    int execution = 0;
    int longForm = 0; // 0: steps 0 to 6 only; also picks the letter of step 6
    int step5Code = 0;
    int secondLetterSet = 0;         // 1: the second letter set of step 6
    int driveCode = 0;               // 6 and 8 also set suffixFlag
    double number1 = 0, number2 = 0; // the two numbers of step 8
    int horizontal = 0;              // 2: 'H' in place of 'V' in step 9
    int step9First = 0, step9Second = 0;
    std::int32_t suffixFlag = 0; // 1 adds the suffix of step 10
    int step9Verbatim = 0;       // nonzero: step 9 writes step9Second unchanged
    int step11Suffix = 0;
    int pairFlag = 0;   // 2 puts "2 x " in front
    int sizeOption = 0; // size option of step 4, letter choice of step 6
};
// Builds the text into out (terminating zero included when it fits); returns
// the bytes the text needs with its zero.
int BuildSigla(const SiglaArgs& a, int* sizeCode, char* out, int size);

// The rotor-verification component.
WendrixRotorEntry RotorEntry();
struct VerificationInput {
    double deltaP = 0;
    const char* keyText = nullptr;
    int optionCodeA = 0, optionD = 0, summerFlag = 0, optionC = 0, driveCode = 0, optionB = 0;
    double d = 0, q1 = 0, q2 = 0, t1 = 0, t2 = 0, rh1 = 0, rh2 = 0;
    double q1s = 0, q2s = 0, t1s = 0, t2s = 0, rh1s = 0, rh2s = 0;
    double pressure = 0;
    int purgeFlag = 0, channelCode = 0, wheelType = 0;
    double openingB = 0, openingC = 0;
};
// Fills the 100 outputs (value 0 the component's result or a code) and, on
// success, the row. The input numbers are those the component receives.
void BuildVerificationNumbers(const VerificationInput& in, double* numbers);
void CallKlingenburgVerification(const VerificationInput& in, double* out, double* row);
void DecodeTypeKey(const char* key70, const double* out, double* row);

// The selection (all SeleRota arguments, codes as 16-bit values).
struct SelectionArgs {
    double deltaP = 0;
    int customerCode = 0;
    const char* keyText = nullptr;
    int optionCodeA = 0, optionB = 0, optionC = 0, variantFlag = 0, accessoryCode = 0, optionD = 0;
    int installation = 0, summerFlag = 0, criterion = 0, driveCode = 0, casingFlag = 0, openingFlag = 0;
    int channelCode = 0, wheelType = 0, purgeFlag = 0, optionE = 0, optionCodeF = 0;
    double diameter = 0, rpm = 0;
    double flowSupply = 0, tSupply = 0, rhSupply = 0, flowExtract = 0, tExtract = 0, rhExtract = 0;
    double pressure = 0, minEfficiency = 0, maxPressureDrop = 0;
    double flowSupplySummer = 0, tSupplySummer = 0, rhSupplySummer = 0;
    double flowExtractSummer = 0, tExtractSummer = 0, rhExtractSummer = 0;
    double minWidth = 0, minHeight = 0, maxWidth = 0, maxHeight = 0, openingB = 0, openingC = 0;
    double efficiencyFactor = 0;
};
int RunSelection(const SelectionArgs& args, double* records, double* rows);

// Codes arrive in 4-byte slots; only the low 16 bits count.
inline int Code(std::int32_t v) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(v & 0xFFFF));
}
// A double to a 16-bit code, cut toward zero and held in range (NaN gives 0).
int ToCode(double v);

} // namespace wendrix
