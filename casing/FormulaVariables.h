#pragma once
// What the unit's formula variables and the module feet read of the fan,
// heat-recovery and controls kinds. A kind implements the interface of its
// own; a section without it answers the neutral values (nothing selected,
// no motor, no control points).
#include <vector>

namespace zan {

// A fan section (type 21).
class IDatiVentilatore {
public:
    virtual ~IDatiVentilatore() = default;
    virtual double GetPotenzaMotore() const = 0;  // rated motor power, kW
    virtual double GetPotenzaMotore2() const = 0; // the second power value of the motor data
    virtual double GetPhifun() const = 0;         // the stored working-point value
};

// A plate (type 22) or rotary (type 23) heat-recovery section.
class IDatiRecupero {
public:
    virtual ~IDatiRecupero() = default;
    virtual int GetNumeroRisultati() const = 0;          // selection results
    virtual int GetRisultatoSelezionato() const = 0;     // negative: none
    virtual int GetQuotaRecupero() const = 0;            // recovery-share setting; 50 is half
    virtual double GetDimensioneScambiatore() const = 0; // exchanger size k, mm
    // Plate: the stored height value and the first value of the result list (mm).
    virtual double GetAltezzaMemorizzata() const { return 0; }
    virtual double GetPrimoRisultato() const { return 0; }
    // Rotary: the wheel value (mm).
    virtual double GetValoreRuota() const { return 0; }
};

// A controls object (a section's controls companion or the unit's extra
// controls section): the control points a chosen option value brings.
class IPuntiRegolazione {
public:
    virtual ~IPuntiRegolazione() = default;
    // Points of kind 1 AI, 2 AO, 3 DI, 4 DO, 5 BUS of an option's value.
    virtual int GetPuntiValore(int opzione, int valore, int tipo) const = 0;
};

} // namespace zan
