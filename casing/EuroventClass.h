#pragma once
// The Eurovent energy class of a unit: what it reads of the fan, heat-recovery,
// mixing-box and recovery-coil kinds, and the figures it stores in the offer.
// A kind implements the interface of its own; a section without it answers
// the neutral values (nothing calculated: zero drops, pressures, powers).

namespace zan {

// A fan section (type 21).
class IDatiEuroventVentilatore {
public:
    virtual ~IDatiEuroventVentilatore() = default;
    virtual double GetPerditaInterna() const = 0;   // internal pressure drop of the unit's line, Pa
    virtual double GetPressioneTotale() const = 0;  // fan total pressure, Pa
    virtual double GetPotenzaAssorbita() const = 0; // electric power absorbed, kW
};

// A plate (type 22) or rotary (type 23) heat exchanger.
class IDatiEuroventRecuperatore {
public:
    virtual ~IDatiEuroventRecuperatore() = default;
    // Efficiency (%) of season s (0 winter, 1 summer) on side 0 supply or 1 return.
    virtual double GetRendimentoStagione(int stagione, int lato) const = 0;
    // Pressure drop (Pa) of kind 0 supply, 1 return, 4 supply bypass, 5
    // return bypass, in season s.
    virtual double GetPerditaCarico(int tipo, int stagione) const = 0;
    // The return air flow stored at selection, m3/h.
    virtual double GetPortataRipresaSelezione() const = 0;
};

// A mixing box (types 7 and 8) linked to a mixing section.
class IDatiEuroventMiscela {
public:
    virtual ~IDatiEuroventMiscela() = default;
    // The linked mixing section's air flow (m3/h); false without a link.
    virtual bool GetPortataMiscelaCollegata(double& portata) const = 0;
};

// A run-around recovery coil (type 29).
class IDatiEuroventBatteriaRecupero {
public:
    virtual ~IDatiEuroventBatteriaRecupero() = default;
    virtual int GetTipoRecupero() const = 0;           // recovery kind; 1 the coil-pair figure
    virtual double GetPerditaAria() const = 0;         // stored air pressure drop, Pa
    virtual double GetPerditaAriaCorretta() const = 0; // the same corrected for air density, Pa
    virtual double GetRendimento() const = 0;          // the pair's efficiency, % or a fraction
    // Efficiency of season s on side 0 supply or 1 return, % (the supply one
    // may be a fraction).
    virtual double GetRendimentoStagione(int stagione, int lato) const = 0;
    virtual double GetPortataAria() const = 0; // the coil's air flow, m3/h
};

// The class figures of the two seasons (0 winter, 1 summer).
struct infoClasseEurovent {
    // Class index: 0 to 4 A+ to D, 5 none met, 6 no fan section, -1 not rated.
    int Classe[2] = {-1, -1};
    int Modo[2] = {0, 0};                  // 1 heat recovery counted, 2 not needed, 3 no winter condition
    double PotenzaRiferimento[2] = {0, 0}; // kW, not rounded
    // Inputs: 0/1 supply/return internal drop, 2/3 recovery drop, 4/5 fan
    // total pressure, 6/7 absorbed power, 8 supply recovery efficiency, 9/10
    // face velocity, 11/12 air flow m3/s, 13 winter temperature, 14 supply
    // recirculation share, 15/16 electric-heater allowance, 17 return share,
    // 18 return recovery efficiency, 19 the summer bypass drop (winter block:
    // supply side, summer block: return side).
    double Ingressi[2][20] = {};
    // Results: 0 total reference power, 1 mode, 2 class, 3 fw, 4/5 supply and
    // return velocity correction, 6 return and 7 supply recovery pressure
    // correction, 8 supply and 9 return recovery efficiency correction, 10/11
    // supply and return reference power kW, 12 power ratio.
    double Risultati[2][13] = {};
};

} // namespace zan
