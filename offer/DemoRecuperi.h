#pragma once
// The demo units with a rotary heat wheel, each built in the offer (reset
// first) on the loaded catalogue at a size index into DemoSizes(), its wheel
// selected as the wheel's form would select it (the cheapest candidate), and
// a fan three places before the wheel:
// - product line 1, maker 1: a stacked unit, the return line of inlet
//   plenum, fan, panel filter and empty plenum, the wheel (arrangement 539)
//   at the split with its two filter banks and its recirculation damper,
//   then bag filter, cooling coil, fan and plenum; the wheel asked for at
//   least 76 % (above the Ecodesign minimum once the Eurovent coefficient
//   scales it) and both fans EC plug fans (which meet the fan-efficiency
//   target); at the demo flows its SFPint stays above the tier's limit;
// - product line 1, maker 3 (Hoval): the same sections, the return line on
//   the upper deck and the wheel side by side (arrangement 449), asked for
//   its efficiency value (kind 1: at the demo flows the Hoval wheels that
//   meet the ErP minimum are higher than the unit's casing takes);
// - product line 2: the same sections side by side (arrangement 449) with a
//   wheel of the Jov line's model rows (no filter banks, as the line has none).
// False, with the reason, when the catalogue lacks the size, a type or an
// option, or the wheel's selection gives no wheel.
#include <QString>

#include <functional>

namespace zan {

class COffer;
class CRecupRigenerativoSect;

bool BuildDemoUnitRuotaOmbrivex(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitRuotaHoval(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitRuotaJov(COffer& offer, int sizeIndex, QString* error = nullptr);

// The demo units with a plate heat exchanger, built as the wheel units are
// (the return line of inlet plenum, fan, panel filter and empty plenum, the
// exchanger at the split, then bag filter, cooling coil, fan and plenum),
// the exchanger selected as its form's first selection selects it (the
// cheapest row applied; a counter-flow unit takes the cheapest counter-flow
// row, as the user ticks it):
// - product line 1, maker 1: cross-flow side by side (option 86 = 230) with
//   the return line on the upper deck, without and with the bypass (89 =
//   237); counter-flow with the bypass; a stacked unit (86 = 231);
// - product line 1, Hoval (maker 3) and ERI (maker 4), side by side;
// - product line 1, the indirect adiabatic exchanger (type 31) of maker 1;
// - product line 2: maker 1's plate of the Jov line's model rows.
// False, with the reason, when the catalogue lacks the size, a type or an
// option, or the selection gives no exchanger.
enum class PiastraDemo {
    Incrociata,       // maker 1, cross-flow, no bypass
    IncrociataBypass, // maker 1, cross-flow, bypass
    Controcorrente,   // maker 1, counter-flow, sealed, no bypass
    Sovrapposta,      // maker 1, stacked unit
    Hoval,
    Eri,
    Adiabatica, // type 31, maker 1
    Jov,        // product line 2
};
bool BuildDemoUnitPiastra(COffer& offer, PiastraDemo kind, int sizeIndex, QString* error = nullptr);

// The demo unit with a run-around coil recovery (type 32) of the line's
// catalogue: inlet plenum, panel filter, the run-around section with its
// droplet eliminator and humidifier pack and the first coil of each of its
// lists, bag filter, fan and plenum, the unit's controls package set (the
// section needs it). `calcola` calculates the section once its coils are
// loaded, before the fans are chosen on the unit's drops (false, with its
// reason, when it could not). False, with the reason, when the catalogue
// lacks the size, a type or the section's coils, or a fan finds no drops
// (a section not calculated has none).
using CalcoloDemoRigenerativo = std::function<bool(CRecupRigenerativoSect&, QString* motivo)>;
bool BuildDemoUnitRigenerativo(COffer& offer, int sizeIndex, const CalcoloDemoRigenerativo& calcola,
                               QString* error = nullptr);

} // namespace zan
