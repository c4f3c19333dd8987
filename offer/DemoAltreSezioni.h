#pragma once
// The headless run's lines of the demo units' silencers, plenums,
// junctions, inspections and multizone sections, and of the units'
// controls: each unit priced end to end, then each such section with its
// length, weight, drop and price (a silencer with its splitters and its
// insertion loss per octave band), and the controls price with each cable
// run to the control panel.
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

} // namespace zan
