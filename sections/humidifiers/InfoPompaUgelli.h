#pragma once
// The spray-nozzle humidifier's sizing pieces, free of the section: the
// pump row (infoPompaUgelli, a POMPE row), the nozzle set of a net passage
// (ramps, nozzles per ramp, nozzle size, water flow), the quantities of
// hoses, pipes and fittings the set and its pump need, and the pump frame
// sizes by flow (formula variables LUNGV and BASEV). CUmidifUgelli runs
// them in this order before every price calculation.
#include <QString>
#include <array>

namespace zan {

namespace db {
class Database;
}

// One row of POMPE, in column order. The texts 5 to 9 and 11 are trimmed.
struct infoPompaUgelli {
    int IdPompa = 0;       // 1 (the sizing's rules know 1 to 4)
    QString Codice;        // 2 the tail of the price code "POMPA<code>"
    double Portata = 0;    // 3 l/h
    double Prevalenza = 0; // 4
    QString Descrizione;   // 5
    QString Motore;        // 6
    QString Mandata;       // 7 outlet size: "1" or "1 1/4"
    QString Rampe;         // 8 ramp-feed size: "3/4", "1" or "1 1/4"
    QString Collettore;    // 9 manifold size: "3/4" or "1"
    double Potenza = 0;    // 10
    QString Note;          // 11
};

// The largest nozzle-set flow a pump is chosen for, l/h.
constexpr double kPortataMaxUgelli = 18000;

// The nozzle set of a net passage of B x H mm.
struct SetUgelli {
    double area = 0;            // m2
    double portataProgetto = 0; // design flow F, l/h
    int tipoUgello = 0;         // 70 or 210 (l/h per nozzle)
    int numeroUgelli = 0;       // N, nozzles the design flow asks for
    int nRampe = 0;
    int nUgelli = 0;    // per ramp
    int distRampe = 0;  // mm
    double portata = 0; // nRampe x nUgelli x tipoUgello, l/h
    int tipoGall = 0;   // float valve 1 (flow below 1100) or 2
    // False when the passage holds no nozzle set: no ramp (net height below
    // 205 mm), no nozzle, or no nozzle on the ramp (a single ramp under 210 mm wide).
    bool valido = false;
};

// Ramps, nozzles and flow for the net passage (width B, height H, whole mm).
SetUgelli DimensionaUgelli(int B, int H);

// The first POMPE row (by IDPOMPA) whose flow reaches `portata`. False, the
// record unchanged, when none does, when `portata` is above
// kPortataMaxUgelli or not finite, or when the table cannot be read.
bool LeggiPompaUgelli(const db::Database& macchine, double portata, infoPompaUgelli& pompa);

// The hoses, pipes and fittings of a nozzle set with its pump.
struct QuantitaUgelli {
    std::array<double, 4> manicotti{}; // hose sizes "38", "34", "1", "114"
    std::array<double, 7> tubi{};      // pipes 0 to 6, kg
    std::array<double, 26> raccordi{}; // fittings "ACCRACCUGELLI0" to 25
};
// The hose sizes in the order of QuantitaUgelli::manicotti.
extern const std::array<const char*, 4> kMisureManicotti;

// The quantities for the set (B the net width, mm); conPompa: the water
// supply with pump (it adds the pump's valves and strainers).
QuantitaUgelli CalcolaQuantitaUgelli(const SetUgelli& set, const infoPompaUgelli& pompa, int B,
                                     bool conPompa);

// The pump frame's length and width (LUNGV, BASEV) for a nozzle-set flow:
// the first class whose flow limit reaches it; 0 for a flow of 0 or less or
// above the largest class.
struct TelaioPompa {
    int lunghezza = 0;
    int larghezza = 0;
};
TelaioPompa TelaioPompaUgelli(double portata);

} // namespace zan
