#pragma once
// The Eurovent coefficient rows ([COEFFICIENTI_EUROVENT] of the machines
// database): per year and range of supply air flow, the factors by which the
// coil, heat-recovery and fan sections correct their calculated results. The
// section catalogue reads the rows of the current year (or of the latest
// earlier year with rows) at its load; the unit
// picks the row of its air flow (COffer::GetCoeffEurovent).
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace zan {

struct infoCfgCoeffEurovent {
    int IDCOEFFEURO = -1; // -1: no row
    int ANNO = 0;
    int PORTATAMIN = 1, PORTATAMAX = 10000; // supply air flow range, m3/h, both ends inside
    // Heating coil, cooling coil and recovery coil: air and liquid pressure
    // drop, capacity, liquid flow; the recovery pair's safety factor.
    double DPAIR_BC = 1, DPLIQ_BC = 1, POT_BC = 1, PORTLIQ_BC = 1;
    double DPAIR_BF = 1, DPLIQ_BF = 1, POT_BF = 1, PORTLIQ_BF = 1;
    double DPAIR_BR = 1, DPLIQ_BR = 1, POT_BR = 1, PORTLIQ_BR = 1, SAFETY_BR = 1;
    // Plate and rotary heat exchanger: outdoor-side and exhaust-side air pressure drop, capacity.
    double DPAIR_EST_RECSTAT = 1, DPAIR_ESP_RECSTAT = 1, POT_RECSTAT = 1;
    double DPAIR_EST_RECROT = 1, DPAIR_ESP_RECROT = 1, POT_RECROT = 1;
    // Fan: power, absorbed power.
    double POT_VENT = 1, POTASS_VENT = 1;
    // Fan sound: the attenuation rows added on the inlet, the outlet and for
    // extra panels (0 none).
    int ATT_ASP_VENT = 0, ATT_MAN_VENT = 0, ATT_EXTRAPANN_VENT = 0;

    void Reset() { *this = infoCfgCoeffEurovent(); }
};

// The rows of one year, in id order, into righe (emptied first). A null
// column keeps its field's reset value. False, with the reason in *why, when
// the table cannot be read or a stored number does not fit its field
// (righe is then empty).
bool LeggiCoeffEurovent(const db::Database& macchine, int anno, std::vector<infoCfgCoeffEurovent>& righe,
                        QString* why = nullptr);

} // namespace zan
