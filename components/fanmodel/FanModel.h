#pragma once
// The demo fan catalogue and the one fan model both fan-maker stand-ins use.
//
// Each series has one dimensionless characteristic: the total-pressure
// coefficient psi and the efficiency eta against the flow coefficient phi,
//   phi = Q / (A u),  psi = 2 pt / (rho u^2),  u = pi D n / 60,  A = pi D^2 / 4,
// so that a fan of the series follows the fan laws by construction
// (Q ~ n, pt ~ rho n^2, P ~ rho n^3 at equal phi). A fan's rated curves are
// that characteristic at its highest speed and 1.2 kg/m3; a working point is
// the speed at which the fan meets the asked flow and total pressure.
// Sound power: the specific sound power method, per octave band, with a
// blade-frequency increment in the band of the blade-passing frequency and an
// off-peak correction. Standard library only (no Qt): the stand-in libraries
// link it. README.md documents the figures.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace fanmodel {

// Density of the rated curves, kg/m3.
inline constexpr double kDensitaNominale = 1.2;
// Octave bands 63 Hz to 8 kHz.
inline constexpr std::array<double, 8> kBande = {63, 125, 250, 500, 1000, 2000, 4000, 8000};
// IEC motor power steps, kW (26 steps: the power lines of a chart).
inline constexpr std::array<double, 26> kGradiniPotenza = {0.37, 0.55, 0.75, 1.1,  1.5, 2.2, 3,   4,  5.5,
                                                           7.5,  11,   15,   18.5, 22,  30,  37,  45, 55,
                                                           75,   90,   110,  132,  160, 200, 250, 315};

// One series: a code, its maker and its dimensionless characteristic.
struct Serie {
    const char* codice;           // series code ("TLZ", "NPA"; second maker "ZAAC", "ZAEC")
    int costruttore;              // 0 first maker, 3 second maker
    bool plug;                    // a plug fan (no housing)
    double phiOpt;                // flow coefficient of best efficiency
    double psiOpt;                // pressure coefficient there
    double beta;                  // psi(phi) = psiOpt (1 + beta (1 - (phi/phiOpt)^2))
    double gamma;                 // eta(phi) = etaMax (1 - gamma ((phi - phiOpt)/phiOpt)^2)
    double phiMin, phiMax;        // usable range, multiples of phiOpt
    int pale;                     // blade count
    double uMax;                  // highest tip speed, m/s
    std::array<double, 8> kws;    // specific sound power per band, dB re 1 m3/s and 1 Pa
    double incrementoPale;        // blade-frequency increment, dB
    double mandataPiuAspirazione; // outlet side above the inlet side, dB
};

// One catalogue fan.
struct Ventilatore {
    std::string designazione; // model designation; its first three letters name its catalogue folder
    std::string nome;         // fan name
    std::string telaio;       // standard frame code (second maker: motor technology "AC", "EC")
    std::string famiglia;     // family code ("AFE", "NPA", "NPL", "PTE"; second maker "ZP")
    std::string serie;        // series code
    int diametro = 0;         // impeller diameter, mm
    double etaMax = 0;        // best fan efficiency, fraction
    int giriMax = 0;          // highest allowed speed, rpm
    double peso = 0;          // net weight, kg

    std::string CodiceArticolo() const { return "VE-" + designazione; }
    std::string Cartella() const { return designazione.substr(0, 3); }
};

const std::vector<Serie>& TutteLeSerie();
const Serie* TrovaSerie(const std::string& codice);
// Every fan, in catalogue order (series by series, diameters rising).
const std::vector<Ventilatore>& Catalogo();
const Ventilatore* TrovaVentilatore(const std::string& designazione);
// The catalogue folders (first three letters of the designations), sorted.
std::vector<std::string> Cartelle();

// ---- The characteristic ----
double Psi(const Serie& s, double phi);
double Eta(const Serie& s, const Ventilatore& v, double phi);
double Area(const Ventilatore& v);                            // impeller disc, m2
double VelocitaPeriferica(const Ventilatore& v, double giri); // m/s

// A point of a fan: flow m3/h, total pressure Pa, shaft power kW, efficiency (fraction).
struct Punto {
    double portata = 0, pressione = 0, potenza = 0, rendimento = 0;
};
// The fan laws: a point at speed n0 and density rho0 moved to n and rho.
Punto LeggiVentilatori(const Punto& p, double n0, double rho0, double n, double rho);
// The rated curves: the point at flow q (m3/h) at the highest speed and the
// rated density; nothing outside the usable range.
std::optional<Punto> PuntoNominale(const Ventilatore& v, double q);

// The working point of a fan that delivers flow q (m3/h) at total pressure
// pt (Pa) with air of density rho.
struct Funzionamento {
    double portata = 0; // m3/h
    double giri = 0;    // rpm
    double u = 0;       // tip speed, m/s
    double phi = 0, psi = 0, eta = 0;
    double pressioneTotale = 0, pressioneDinamica = 0, pressioneStatica = 0; // Pa
    double potenza = 0;                                                      // shaft power, kW
    double velocitaBocca = 0;                                                // outlet velocity, m/s
};
// Nothing when the point lies outside the fan's usable range at any speed,
// or an input is not a positive finite number. The speed may exceed the
// fan's highest speed: the caller tells (a fan too fast).
std::optional<Funzionamento> PuntoDiLavoro(const Ventilatore& v, double q, double pt, double rho);
// Outlet area, m2: the housing outlet of a housed fan, the ring beyond the
// impeller of a plug fan.
double AreaBocca(const Ventilatore& v);
// Outlet width of a housed fan's housing by impeller diameter (mm), 0 for a
// diameter of no housing.
int LarghezzaBocca(int diametro);

// ---- Sound power ----
// Octave-band sound power, dB, of the inlet side (mandata false) or the outlet side.
std::array<double, 8> PotenzaSonora(const Ventilatore& v, const Funzionamento& f, bool mandata);
double SommaBande(const std::array<double, 8>& b, bool pesataA);

// ---- Curve fits ----
using Polinomio = std::array<double, 6>; // c0 + c1 x + ... + c5 x^5
// Least-squares fit of degree 5 (fewer points than six: the lower degrees).
Polinomio Fit5(const std::vector<double>& x, const std::vector<double>& y);
double Valuta(const Polinomio& c, double x);

// One chart locus: its value, pressure against flow (m3/h) and its flow range.
struct Curva {
    double valore = 0;
    Polinomio c{};
    double x0 = 0, x1 = 0;
};
// The share of a speed curve's flow range the program's chart draws (ten
// samples from the start, the last at nine tenths of the range).
inline constexpr double kFrazioneDisegnata = 0.9;
// The loci of a fan's chart at density rho: 15 speed curves rising to the
// highest speed (the last), each with a flow range that reaches beyond the
// usable range so that its drawn share ends at the usable range's end; 9
// iso-efficiency lines; the 26 power lines of the motor steps; 32 sound
// lines (outlet or inlet side, A-weighted or not).
std::vector<Curva> CurveGiri(const Ventilatore& v, double rho);
std::vector<Curva> CurveRendimento(const Ventilatore& v, double rho);
std::vector<Curva> CurvePotenza(const Ventilatore& v, double rho);
std::vector<Curva> CurveSuono(const Ventilatore& v, double rho, bool mandata, bool pesataA);
// The density a working point of the fan implies (its psi at its phi).
double DensitaDelPunto(const Ventilatore& v, double q, double pt, double giri);

// ---- Motors ----
struct Motore {
    int poli = 4;
    double kw = 0;
    std::string classe;    // "IE2", "IE3"
    int grandezza = 0;     // frame size (shaft height), mm
    int albero = 0;        // shaft diameter, mm
    double rendimento = 0; // %
    double corrente = 0;   // A at 400 V
    double peso = 0;       // kg
    int giri = 0;          // rated speed, rpm
    double larghezza = 0;  // width beside the fan, mm
    double lunghezza = 0;  // length, mm
};
// The motors of a pole count (2, 4, 6, 8), IE2 and IE3 of every power step
// to 90 kW, power rising (IE2 before IE3 on one step).
std::vector<Motore> Motori(int poli);

// ---- ErP ----
// The efficiency grade the fan regulation sets for a fan of electric input
// power kw (kW) in the given year (2013 or 2015), %.
double RendimentoObiettivo(bool plug, double kw, int anno);

// ---- The catalogue file of a folder ----
// The weights of the folder's fans as an ADO persisted-XML recordset
// (columns t_carfig, t_pesnet).
std::string FacXml(const std::string& cartella);
// The rows (designation, weight) of such a file; fewer rows for a file cut short.
std::vector<std::pair<std::string, double>> LeggiFacXml(const std::string& testo);

} // namespace fanmodel
