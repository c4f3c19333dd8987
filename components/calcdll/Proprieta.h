#pragma once
// Properties of the coil stand-in's media: moist air, liquid water and aqueous
// glycols, saturated steam (IAPWS-IF97 saturation line) and the refrigerants'
// saturation tables. The tables come from the data files of the library's
// folder, read once (Tabelle); everything here is a pure function of them.
#include <array>
#include <string>
#include <vector>

namespace calcdll {

inline constexpr double kPressioneNormale = 101325.0; // Pa

// Moist air (ASHRAE Handbook - Fundamentals, chapter 1): saturation pressure of
// Hyland and Wexler (over ice below 0 C), x in kg of water per kg of dry air,
// enthalpy in J per kg of dry air.
double PressioneSatura(double t);
double UmiditaSatura(double t, double p = kPressioneNormale);
double UmiditaDaUR(double t, double ur, double p = kPressioneNormale);
double URDaUmidita(double t, double x, double p = kPressioneNormale);
double UmiditaDaBulboUmido(double t, double tbu, double p = kPressioneNormale);
double Entalpia(double t, double x);
double TemperaturaDaEntalpia(double h, double x);
double EntalpiaSatura(double t, double p = kPressioneNormale);
// The saturated state of enthalpy h: its temperature.
double TemperaturaSaturaDaEntalpia(double h, double p = kPressioneNormale);
double PuntoRugiada(double x, double p = kPressioneNormale);
double CalorespecificoAria(double x); // J/(kg dry air K)
double ViscositaAria(double t);       // Pa s (Sutherland)
double ConduttivitaAria(double t);    // W/(m K)

// A liquid at one temperature (SI units: kg/m3, J/(kg K), W/(m K), Pa s).
struct Liquido {
    double rho = 0, cp = 0, k = 0, mu = 0;
};

// Saturated steam: IAPWS-IF97's saturation line (region 4).
double PressioneVaporeSaturo(double t);   // Pa
double TemperaturaVaporeSaturo(double p); // C

struct RigaVapore {
    double t, hl, hv, rhov; // C, J/kg, J/kg, kg/m3
};

// One refrigerant's saturation table (pressures in Pa, enthalpies in J/kg).
struct RigaRefrigerante {
    double t, pBolla, pRugiada, rhoL, rhoV, hL, hV, cpV;
};
struct Refrigerante {
    std::string nome;
    int codice = 0;
    double tCritica = 0, pCritica = 0;
    double muL = 0, kL = 0, muV = 0, kV = 0; // at 0 C
    std::vector<RigaRefrigerante> righe;     // by temperature, 5 K apart

    double TMin() const { return righe.front().t; }
    double TMax() const { return righe.back().t; }
    // By temperature (clamped to the table).
    RigaRefrigerante A(double t) const;
    // Dew temperature at a pressure (Pa).
    double TRugiadaDaP(double p) const;
    double TBollaDaP(double p) const;
};

struct Tabelle {
    std::vector<std::array<double, 5>> acqua; // t, rho, cp, k, mu (SI)
    // glycol kind 1 (ethylene) and 2 (propylene): mass % 10..60 by 10, rows t, rho, cp, k, mu
    std::array<std::array<std::vector<std::array<double, 5>>, 6>, 2> glicole;
    std::array<std::array<double, 6>, 2> congelamento{}; // freezing points, C
    std::vector<RigaVapore> vapore;
    std::vector<Refrigerante> refrigeranti;
    // Price tables (see Costi.h), as read.
    std::vector<std::pair<std::string, std::vector<double>>> prezzi;

    const Refrigerante* RefrigeranteDiCodice(int codice) const;
    // Water (glycol 0) or a glycol of kind 1 or 2 at a mass fraction 0 to 0.6.
    Liquido Fluido(int glicole, double frazione, double t) const;
    // Freezing point of the mixture, C.
    double PuntoCongelamento(int glicole, double frazione) const;
    RigaVapore Vapore(double t) const;
    // A price value by key (the first number of its row, or `predefinito`).
    const std::vector<double>* Prezzo(const std::string& chiave) const;
};

// Reads the calculation tables of a folder; false with the file that failed.
bool LeggiTabelleCalcolo(const std::string& cartella, Tabelle& out, std::string* errore = nullptr);
// Reads the price table of a folder ("prezzi.txt").
bool LeggiPrezzi(const std::string& cartella, Tabelle& out, std::string* errore = nullptr);

// The library's own tables, read once from the folder "calcdll" beside the
// library file; null when they cannot be read.
const Tabelle* TabelleLibreria();
// The folder of the library file (no trailing slash).
std::string CartellaLibreria();

} // namespace calcdll
