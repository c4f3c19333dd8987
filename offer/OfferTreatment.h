#pragma once
// What the unit's air-treatment chain asks of its coil, heat-recovery and
// humidifier sections. The section kinds implement these beside CBaseSect;
// the unit and the coils find them with dynamic_cast. A heating coil without
// them counts as a plain heating coil (no post-heating), a heat-recovery
// section without them gives no outlet state (the outdoor air stays the
// fresh air), a humidifier without them leaves a post-heater's inlet as it was.

namespace zan {

// A heating coil (types 2, 4, 5).
class IBatteriaTrattamento {
public:
    virtual ~IBatteriaTrattamento() = default;
    // Refreshes the two flags below from the sections before the coil in the
    // same unit part.
    virtual void CheckPostRiscaldamento() = 0;
    // A cooling coil, DX evaporator or humidifier precedes the coil.
    virtual bool IsPostRiscaldamento() const = 0;
    // Another post-heating coil precedes the coil.
    virtual bool IsSecondoPostRiscaldamento() const = 0;
};

// An air state leaving a heat-recovery section: dry bulb (°C), relative
// humidity (%).
struct StatoAria {
    double temperatura = 0;
    double umidita = 0;
};

// A heat-recovery section (types 22, 23).
class IRecuperatoreTrattamento {
public:
    virtual ~IRecuperatoreTrattamento() = default;
    // The section is calculated for summer (else for winter).
    virtual bool IsCalcoloEstate() const = 0;
    // The supply outlet of the season the section is calculated for, as stored.
    virtual StatoAria GetUscitaCalcolo() const = 0;
    // The supply outlet of the check for the other season, as stored.
    virtual StatoAria GetUscitaVerifica() const = 0;
    // The summer results are printed ("Stampa Estiva"): the check of the
    // other season is valid for the coils after it.
    virtual bool IsStampaEstiva() const { return false; }
};

// A humidifier section (types 17, 18, 19).
class IUmidificatoreTrattamento {
public:
    virtual ~IUmidificatoreTrattamento() = default;
    // The air leaving the humidifier, as stored.
    virtual StatoAria GetUscitaUmidificatore() const = 0;
};

} // namespace zan
