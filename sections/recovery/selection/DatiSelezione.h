#pragma once
// The figures an exchanger selection reads: what the input records are built
// from and what the readers of the output records need besides the record.
// The recovery kinds fill one from the section and its unit; the records
// themselves never reach the section or the offer.
#include "sections/recovery/selection/SRecuResult.h"

#include <map>
#include <optional>
#include <vector>

namespace zan {

struct DatiSelezioneRecupero {
    // Flows through the exchanger, m3/h: outdoor (fresh) air and exhaust air.
    double PORTESTERNA = 0;
    double PORTESPULSA = 0;

    // Winter design conditions (°C, %): outdoor and return air. The plate
    // kind stores the humidities as URELESTERNA and URELESPULSA.
    double TEMPESTERNA = -5;
    double URESTERNA = 80;
    double TEMPESPULSA = 20;
    double URESPULSA = 50;
    // Summer design conditions: outdoor and return air. For the plate makers
    // the return air is the state after the adiabatic humidifier when the
    // section is adiabatic and that conversion succeeded (the kind puts it
    // here).
    double TEMPESTEST = 32;
    double UMESTEST = 50;
    double TEMPESTRIC = 26;
    double UMESTRIC = 50;
    // The winter calculation box: this season is winter when set, else summer.
    bool CALCOLOINVERNO = true;

    // Limits: the maximum pressure drop (Pa; the wheel's DPIMPOSTATA), the
    // minimum efficiency (%; the wheel's efficiency value), the kind of
    // efficiency requirement, the free height and length for the exchanger
    // (mm) and whether the chosen pack's effective length or side is imposed.
    double DPMAX = 0;
    double MINREND = 0;
    int TIPOREND = 0;
    double LATOMAX = 0;
    double LUNGHEZZAMAX = 0;
    bool LENEFFETTIVA = false;
    bool LATOEFFETTIVO = false;

    // Wheels: the effective-diameter box and the diameter it imposes (mm).
    bool DIAMEFF = false;
    double DIAMRUOTA = 0;

    // The section's option values (option id -> value id; absent reads 0)
    // and the selector codes Code(a) of the section's maker (accessory id ->
    // code; absent reads 0).
    std::map<int, int> Opzioni;
    std::map<int, int> Codici;
    int Opzione(int id) const;
    int Codice(int accessorio) const;

    // The unit: atmospheric pressure (Pa), altitude (0 = sea level: flows
    // are sent without the density ratio), the calculation parameters in
    // IDPAR order ([SET PARAMETRI]; none or at least three), the product line
    // (2 = Jov), the transport kind TIPOTRASPORTO, the orientation flag, the
    // return-line flag, the inspection side latoispezione (1 or 0), the net
    // passage width at the supply position (GetBase1(99), mm) and the summer
    // outdoor design temperature (TEMPESTESTERNA, °C).
    double Pressione = 101325;
    double Altitudine = 0;
    std::vector<double> Parametri;
    int LineaProdotto = 1;
    int TIPOTRASPORTO = 1;
    bool Orientamento = false;
    bool LineaRipresa = false;
    int latoispezione = 1;
    double Base1 = 0;
    double TEMPESTESTERNA = 32;

    // The brand-configuration number SETPORTATAERI (-1 when absent).
    double SetPortataERI = -1;

    // Jov line: the model row of the module the run selects for.
    std::optional<RecupModelInfo> Modello;

    bool Jov() const { return LineaProdotto == 2; }
};

} // namespace zan
