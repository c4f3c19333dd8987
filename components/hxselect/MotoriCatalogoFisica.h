#pragma once
// The physics of the catalogue engines: effectiveness-NTU of plate packs and
// rotary wheels, moist-air states limited to saturation, and the k * v^n
// pressure-drop law. Free functions of plain numbers, so that the tests can
// check them against hand-worked figures.
//
// Sources of the relations:
// - cross-flow, both fluids unmixed: the usual correlation
//     eps = 1 - exp((NTU^0.22 / Cr) * (exp(-Cr * NTU^0.78) - 1))
//   (Incropera & DeWitt, Fundamentals of Heat and Mass Transfer, table 11.3);
// - counter-flow: eps = (1 - e) / (1 - Cr * e), e = exp(-NTU * (1 - Cr)), and
//   NTU / (1 + NTU) for Cr = 1 (same table);
// - rotary regenerator: the counter-flow effectiveness times
//   1 - 1 / (9 * Crr^1.93), Crr = matrix heat capacity rate M c N / Cmin
//   (Kays & London, Compact Heat Exchangers, the Lambertson fit);
// - film coefficient of a channel: h = a * v^n with v the face velocity
//   (laminar channels of plates and wheels, entrance effects give n of 0.2
//   to 0.5); UA = A / (1/h + 1/h) for the two equal sides of the surface;
// - pressure drop dp = k * v^n at 1.2 kg/m3, scaled by rho / 1.2.
// Moist-air properties come from CGas (bar, g/kg, J/kg).

namespace zan::hxselect::catalogo {

// Effectiveness of a cross-flow exchanger, both fluids unmixed.
double EpsCrossFlow(double ntu, double cr);
// Effectiveness of a counter-flow exchanger.
double EpsCounterFlow(double ntu, double cr);
// Effectiveness of a rotary regenerator: counter-flow times the rotation
// correction for the matrix capacity ratio crr (M c N / Cmin).
double EpsWheel(double ntu, double cr, double crr);
// Overall conductance of a surface of area a (m2) between two films h1, h2.
double Conductance(double area, double h1, double h2);
// k * v^n (0 for v <= 0).
double PowerLaw(double k, double v, double n);

// A moist-air state: temperature (°C) and humidity ratio (g/kg).
struct Aria {
    double t = 0;
    double x = 0;
};

// Moist-air helpers at pressure p (bar).
double Entalpia(const Aria& a, double p);              // J/kg of dry air
double UmiditaRelativa(const Aria& a, double p);       // %
double XSaturazione(double t, double p);               // g/kg at 100 %
Aria DaUmidita(double t, double rh, double p);         // from t and %
double Densita(const Aria& a, double p);               // kg/m3 of moist air
double CalorePerGrado(double massFlow, const Aria& a); // W/K, cp of moist air
// The temperature whose state has enthalpy h at humidity ratio x (no limit).
double TemperaturaDaEntalpia(double h, double x, double p);
// The state of enthalpy h that holds at most min(x, saturation): the state of
// air of ratio x, condensed to saturation where that state would be above
// 100 %. The energy is kept (the condensate's own enthalpy is left out).
Aria StatoLimitato(double h, double x, double p);

// A stream: dry-air mass flow and inlet state.
struct Flusso {
    double massa = 0; // kg/s of dry air
    Aria in;
};
enum class Disposizione { CrossFlow, CounterFlow };
// One plate exchange: the sensible effectiveness of the arrangement at
// NTU = ua / Cmin (ua in W/K); the warmer stream condenses once its mean
// outlet reaches saturation and is held there, its latent heat counted
// through its effective heat capacity (the heat solved by secant steps), so
// that the heat it gives is the heat the other takes. The colder stream keeps
// its humidity ratio. Outlets in the order of the streams given.
struct EsitoPiastra {
    Aria out1, out2;
    double potenza = 0;  // W, heat from stream 1 to stream 2 (negative: 2 to 1)
    double condensa = 0; // kg/s
    double eps = 0;
};
EsitoPiastra ScambioPiastra(const Flusso& s1, const Flusso& s2, double ua, Disposizione d, double p);

// A wheel: sensible effectiveness of the regenerator, a moisture efficiency
// (fraction of the sensible one) moving water from the moister stream to the
// drier, both outlets limited to saturation at constant enthalpy.
struct EsitoRuota {
    Aria out1, out2;
    double potenza = 0; // W, total (enthalpy) heat from 1 to 2
    double potenzaSensibile = 0;
    double eps = 0;        // sensible effectiveness
    double epsUmidita = 0; // moisture effectiveness
};
EsitoRuota ScambioRuota(const Flusso& s1, const Flusso& s2, double ua, double matrixRate,
                        double moistureFactor, double p);

} // namespace zan::hxselect::catalogo
