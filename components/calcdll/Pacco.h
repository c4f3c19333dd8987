#pragma once
// The finned pack of a coil: the geometries by code, the surfaces of one row,
// the air side (louvred fins by Wang, Lee, Chang and Lin, 1999, with Schmidt's
// fin efficiency; smooth tubes by Zukauskas and Jakob) and the tube side
// (Gnielinski, laminar below Re 2300).

namespace calcdll {

struct Geometria {
    int codice;
    const char* nome; // "P40"
    double passoT;    // tube pitch across the air flow, m
    double passoL;    // row pitch along the air flow, m
    double diametro;  // tube outside diameter, m
    double alettaMin; // fin pitch range, m
    double alettaMax;
    double spessoreAletta;    // fin thickness when none is asked, m
    double paretePredefinita; // copper tube wall when none is asked, m
    bool tuboLiscio;          // smooth tubes available
    bool acciaio;             // steel tubes available
    bool inox;                // stainless tubes available
    double passoFeritoia;     // louvre pitch of the fins along the air flow, m
    double altezzaFeritoia;   // louvre height, m
};
// The geometry of a code (1, 2, 13, 94, 113), or null.
const Geometria* GeometriaDiCodice(int codice);

// Tube materials by the request's code: 0 copper, 1 tinned copper, 2 stainless
// 304, 3 stainless 316, 4 steel.
double ConduttivitaTubo(int materiale);
// Fin materials: 1 aluminium, 2 pre-painted aluminium, 3 copper, 4 tinned copper.
double ConduttivitaAletta(int materiale);

// One coil's pack: sizes and the surfaces of one row.
struct Pacco {
    const Geometria* g = nullptr;
    double lunghezza = 0; // finned length along the tubes, m
    double altezza = 0;   // finned height, m (tubes per row x tube pitch)
    int tubiPerFila = 0;
    double passoAlette = 0;    // m
    double spessoreAletta = 0; // m
    double parete = 0;         // tube wall, m
    bool liscio = false;       // smooth tubes (no fins)
    int materialeTubo = 0;
    int materialeAletta = 1;

    double dc = 0; // fin collar diameter, m
    double di = 0; // tube inside diameter, m
    double areaFrontale = 0;
    double areaMinima = 0;        // free flow area, m2
    double sigma = 0;             // areaMinima / areaFrontale
    double areaEsterna = 0;       // outside surface of one row, m2
    double areaAlette = 0;        // fin part of it
    double areaInterna = 0;       // inside surface of one row, m2
    double diametroIdraulico = 0; // the pack's Dh = 4 A_min P_l / A_o of one row, m
    double raggioEquivalente = 0; // Schmidt's equivalent fin radius over the collar radius
    double formaAletta = 0;       // Schmidt's (Re/r - 1)(1 + 0.35 ln(Re/r)) of it
    double conduttanzaAletta = 0; // fin conductivity x thickness, W/K
    double resistenzaParete = 0;  // of one row, K/W
};

// The pack from the sizes (m) and the tube and fin choices; false when a size
// makes no pack (no tubes, no free area).
bool CostruisciPacco(const Geometria& g, double lunghezza, double altezza, double passoAlette,
                     double spessoreAletta, double parete, bool liscio, int materialeTubo,
                     int materialeAletta, Pacco& out);

// The air side of the whole pack for a moist-air mass flow (kg/s) at a mean
// temperature and humidity ratio.
struct LatoAria {
    double re = 0; // Reynolds number on the collar diameter and the free-area velocity
    double j = 0, f = 0;
    double h = 0;            // W/(m2 K)
    double dpSecco = 0;      // dry pressure drop of all rows, Pa
    bool fuoriCampo = false; // outside the correlation's range (results extrapolated)
};
LatoAria CalcolaLatoAria(const Pacco& p, int file, double portataMassa, double t, double x);

// Fin efficiency (Schmidt) for a coefficient h (W/(m2 K)); `fattore` multiplies
// h inside the fin parameter (the wet fin: c_s / cp of the air).
double EfficienzaAletta(const Pacco& p, double h, double fattore = 1.0);
// Surface efficiency of the outside of a row.
double EfficienzaSuperficie(const Pacco& p, double h, double fattore = 1.0);

// Tube side: Nusselt number and Darcy friction factor of a liquid in a tube of
// inside diameter d and length l (entry length for the laminar flow).
struct LatoTubo {
    double re = 0, nu = 0, f = 0;
};
LatoTubo CalcolaLatoTubo(double re, double pr, double dSuL);

} // namespace calcdll
