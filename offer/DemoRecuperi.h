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

namespace zan {

class COffer;

bool BuildDemoUnitRuotaOmbrivex(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitRuotaHoval(COffer& offer, int sizeIndex, QString* error = nullptr);
bool BuildDemoUnitRuotaJov(COffer& offer, int sizeIndex, QString* error = nullptr);

} // namespace zan
