#pragma once
// The row-by-row effectiveness-NTU solver of a finned coil. Each row is a
// cross-flow exchanger (air unmixed, the fluid of the row mixed), cut into
// segments along the tubes; the fluid runs through the rows against the air
// (counter-cross-flow), its direction alternating from row to row. A dry
// segment uses the temperatures, a wet one the enthalpy potential of Braun,
// Mitchell and Klein (1989): the saturated-air enthalpy at the fluid
// temperature, its slope c_s, the wet fin efficiency with m scaled by
// sqrt(c_s / cp). Each segment takes the larger of its dry and wet duties.
#include "components/calcdll/Pacco.h"
#include "components/calcdll/Proprieta.h"

namespace calcdll {

struct StatoAria {
    double t = 0; // C
    double x = 0; // kg/kg dry air
};

// The fluid side of one zone of the coil.
struct LatoFluido {
    bool isotermo = false;  // condensing steam, evaporating refrigerant: at `t` throughout
    double t = 0;           // inlet temperature (or the fixed temperature), C
    double portata = 0;     // kg/s, all circuits together (single phase)
    Liquido prop;           // single phase: the fluid's properties at its mean temperature
    int circuiti = 1;       // single phase: parallel circuits
    double hiAi = 0;        // isothermal: inside coefficient x inside surface of one row, W/K
    int righePerGruppo = 0; // rows one circuit runs through (the groups of rows fed in parallel)
};

struct Calcolo {
    int segmenti = 1;         // segments per row along the tubes
    double tolleranza = 0.01; // K
};

struct Esito {
    bool ok = false;
    double q = 0;        // W, from the air to the fluid
    StatoAria uscita;    // mixed air leaving the zone
    double tFluido = 0;  // fluid leaving (mixed), C
    double condensa = 0; // kg/s
    double frazioneBagnata = 0;
    double ua = 0;             // dry conductance of the zone, W/K
    double tSuperficieMin = 0; // lowest outside surface temperature, C
};

// One zone: a share `frazione` (0 to 1] of the face with all its rows; the
// dry-air flow through it, the air entering, the outside coefficient ho.
Esito RisolviZona(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                  const StatoAria& ingresso, const LatoFluido& fluido, const Calcolo& calcolo);

// The same zone with the fluid's outlet temperature given: the fluid flow it
// takes (kg/s, in `Esito` through q / cp); ok false when no flow gives it.
Esito PortataPerUscita(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                       const StatoAria& ingresso, LatoFluido fluido, double tUscita, const Calcolo& calcolo,
                       double* portata);

// One group of all the zone's rows with the fluid's exit temperature given
// (single phase): one march back from the exit gives the inlet temperature
// that exit takes (*tIngresso) and the zone with the fluid leaving at tUscita.
Esito ZonaDallUscita(const Pacco& p, int file, double ho, double frazione, double portataAriaSecca,
                     const StatoAria& ingresso, const LatoFluido& fluido, double tUscita,
                     const Calcolo& calcolo, double* tIngresso);

// Single phase: the tube side of one row (W/K), the velocity (m/s) and the
// pressure drop of one circuit (Pa) for a flow (kg/s).
struct Tubi {
    double hiAi = 0, velocita = 0, perdita = 0, re = 0;
};
Tubi CalcolaTubi(const Pacco& p, int file, const Liquido& l, double portata, int circuiti);

// Effectiveness of a cross-flow row (air unmixed, fluid mixed) for the air's
// and the fluid's capacity rates (W/K) and the conductance.
double EfficienzaFila(double cAria, double cFluido, double ua);

} // namespace calcdll
