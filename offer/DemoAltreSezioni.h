#pragma once
// The headless run's lines of the demo units' silencers, plenums,
// junctions, inspections, multizone sections and humidifiers, and of the
// units' controls: each unit priced end to end, then each such section with
// its length, weight, drop and price (a silencer with its splitters and its
// insertion loss per octave band, a humidifier with its steam or water, its
// outlet and its model), and the controls price with each cable run to the
// control panel.
#include <QTextStream>
#include <memory>

namespace zan {

class COffer;
class IImpostazioniOfferta;

// The lines of one priced unit (GetPrice run before).
void PrintAltreSezioniUnita(COffer& offer, QTextStream& out);

// Builds every demo unit of DemoUnitForme() that holds a silencer, a
// multizone section or the controls package at the size index, prices it
// and prints its lines. Returns 0, or 1 when a unit could not be built or
// priced.
int PrintAltreSezioniFormeDemo(int sizeIndex, QTextStream& out,
                               std::shared_ptr<const IImpostazioniOfferta> impostazioni = nullptr);

// The twelve-section demo unit's steam humidifier in each of its sized
// variants (network steam, producer, atomiser), each for 4 g/kg on the air
// it receives: its length, weight, drop and price, the steam or water it
// gives, its outlet and its lances, producer or atomiser model. Returns 0,
// or 1 when the unit could not be built or a variant not sized.
int PrintUmidificatoriVariantiDemo(int sizeIndex, QTextStream& out,
                                   std::shared_ptr<const IImpostazioniOfferta> impostazioni = nullptr);

} // namespace zan
