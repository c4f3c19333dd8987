#pragma once
// Properties of moist air (dry air carrying water vapour).
//
// Units of every argument and result: temperature in °C, relative humidity in
// percent (values above 100 are not refused), pressure in bar absolute,
// humidity ratio in g of water per kg of dry air (kg/kg only as the argument
// of GetEnthalpy), enthalpy in J per kg of dry air, saturation pressure in
// kPa, specific heat in J/(kg K), density in kg/m³, conductivity in W/(m K),
// viscosity in Pa s, molar mass in g/mol.
//
// Out-of-range inputs come back as sentinel values, never as errors; callers
// test for them:
//   -99   humidity ratio of a negative relative humidity; the vapour figures
//         the model does not define (saturation temperature, latent heat)
//   -999  density of a negative humidity ratio; wet-bulb humidity ratio when
//         saturation is impossible at the pressure; a search that has no
//         answer (non-finite input, no state of a process line with a
//         non-negative humidity ratio, no convergence)
//   -50   dew point of air without vapour
//   0     humidity ratio of 0 %
// Other inputs are computed as the formulas say, also outside the physical
// range (a vapour pressure at or above the total pressure gives a negative or
// infinite humidity ratio).
//
// The object holds no data: every result depends only on the arguments, and
// instances may be copied and used on any thread. Operations reach each other
// only through the virtual operations, so a derived model that replaces the
// vapour data (saturation pressure, molar-mass ratio) changes every derived
// property with them. Nothing allocates.

class CGas {
public:
    static constexpr double kUndefined = -99.0;
    static constexpr double kImpossible = -999.0;
    static constexpr double kDryDewPoint = -50.0;

    CGas() = default;
    CGas(const CGas&) = default;
    CGas& operator=(const CGas&) = default;

    // The virtual operations keep this order.
    virtual double GetMolarMass() const; // 29.8 g/mol
    virtual ~CGas() = default;
    virtual double GetConductivity(double t) const;                                     // W/(m K)
    virtual double GetSpecificHeat(double t, double rh, double p) const;                // J/(kg K)
    virtual double GetDensity(double t, double rh, double p) const;                     // kg/m³
    virtual double GetViscosity(double t) const;                                        // Pa s
    virtual double GetEnthalpy(double t, double xk, double p) const;                    // xk in kg/kg; J/kg
    virtual double GetSaturationPressure(double t) const;                               // kPa
    virtual double GetSaturationTemperature(double p) const;                            // -99
    virtual double GetHumidityRatio(double t, double rh, double p) const;               // g/kg
    virtual double GetDewPointFromEnthalpy(double t, double h, double p) const;         // °C
    virtual double GetDewPoint(double x, double p) const;                               // x in g/kg; °C
    virtual double GetLatentHeat() const;                                               // -99
    virtual double GetRelativeHumidityFromEnthalpy(double h, double t, double p) const; // %
    virtual double GetBoilingPoint() const;                                             // 100 °C
    virtual double GetMolarMassRatio() const;                                           // 0.622

    // Relative humidity (%) of air at t with humidity ratio x (g/kg).
    double GetRelativeHumidity(double t, double x, double p) const;
    // Enthalpy (J/kg) of air at t and relative humidity rh.
    double GetEnthalpyFromRH(double t, double rh, double p) const;
    // Humidity ratio (g/kg) from wet-bulb and dry-bulb temperatures; -999 when
    // the saturation pressure at the wet bulb exceeds the total pressure.
    double GetHumidityRatioFromWetBulb(double twb, double tdb, double p) const;
    // Temperature on the straight process line through (t1, x1) and (t2, x2)
    // (humidity ratio linear in temperature, g/kg) at which the enthalpy is h;
    // beyond saturation the enthalpy of saturated air is used. Equal t1 and t2
    // make the line one of constant temperature, and t1 is returned. -999 when
    // no state of the line has a non-negative humidity ratio below the upper
    // search bound, when an input is not finite, or when the search does not
    // converge.
    double GetTemperatureOnLine(double h, double t1, double t2, double x1, double x2, double p) const;
};
