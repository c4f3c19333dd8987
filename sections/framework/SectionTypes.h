#pragma once
// The section type ids: the key of the [SEZIONI] catalogue column IDSEZIONE,
// of the section factory and of the offers database's section rows. The
// numbers are stored, so they never change. Ids 27, 28 and 30 make no
// section of the unit's list: they are the sub-sections of a heat exchanger
// (its dampers, all three stored as 27) and of a three-damper mixing box
// (its recirculation box). 99 is the unit's extra controls section.
namespace zan {

enum TipoSezione : int {
    SezNessuna = 0,
    SezBatteriaEvap = 1,              // direct-expansion evaporator coil
    SezBatteriaCond = 2,              // steam coil
    SezBatteriaFredda = 3,            // water coil, cooling
    SezBatteriaCalda = 4,             // water coil, heating
    SezBatteriaElettrica = 5,         // electric heater
    SezCameraMiscela = 6,             // mixing box
    SezCameraMiscela2 = 7,            // a mixing box's first partner box
    SezCameraMiscela3 = 8,            // a mixing box's second partner box (splits the return line)
    SezFiltroCarbone = 9,             // activated-carbon filter
    SezFiltroCella = 10,              // panel filter
    SezFiltroTasca = 11,              // bag filter
    SezFiltroCellaTasca = 12,         // panel and bag filter
    SezFiltroAssoluto = 13,           // absolute filter
    SezFiltroRotativo = 14,           // roll filter
    SezMultizona = 15,                // multizone section
    SezPlenum = 16,                   // plenum
    SezUmidifVapore = 17,             // steam humidifier
    SezUmidifPacco = 18,              // evaporative pack humidifier
    SezUmidifUgelli = 19,             // spray nozzle humidifier
    SezSilenziatore = 20,             // silencer
    SezVentilatore = 21,              // fan section
    SezRecuperatoreStatico = 22,      // plate heat exchanger
    SezRecuperatoreRotativo = 23,     // rotary heat wheel
    SezPlenumVuoto = 24,              // empty plenum
    SezGiunzione = 25,                // junction
    SezIspezione = 26,                // inspection section
    SezSerrandaRecupero = 27,         // a heat exchanger's outdoor-air or exhaust damper
    SezCameraRicircolo = 28,          // a three-damper mixing box's recirculation box
    SezBatteriaRecupero = 29,         // run-around heat-recovery coil pair
    SezSerrandaRicircolo = 30,        // a heat exchanger's recirculation damper
    SezRecuperatoreAdiabatico = 31,   // plate exchanger, indirect adiabatic (its section keeps id 22)
    SezRecuperatoreRigenerativo = 32, // regenerative heat recovery
    SezModuloProprio = 44,            // not made by the factory: a section with a transport module of its own
    SezRegolazioneExtra = 99,         // the unit's extra controls section
};

// The stored type ids a catalogue row of [SEZIONI] may carry: 1 to 99.
inline constexpr int kTipoMinimo = 1, kTipoMassimo = 99;

// The IDSEZIONE of the catalogue rows that hold for every section type
// (sheet-metal parts read with those of a section's own type).
inline constexpr int kTipoComune = 999;

} // namespace zan
