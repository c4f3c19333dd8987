#pragma once
// The names of the blocks the fan's module drawing inserts (the fan, its
// motor, mounts, base frame and inverter), the fan-wall centres its views
// place one fan block at each, and the block library that draws every name
// these rules form.
#include <QString>
#include <vector>

namespace zan {

class CVentMandata;

namespace ventcad {

// The fan block of the side view (laterale) or the plan view: its base name
// by kind and maker, the motor position suffix and the view letter.
QString NomeBloccoVentilatore(const CVentMandata& f, bool laterale);
// "%s %s%s": the motor model, the view letter and the inspection side.
QString NomeBloccoMotore(const CVentMandata& f, bool laterale);
// The anti-vibration mounts (side view).
QString NomeBloccoSupporti(const CVentMandata& f);
// The fan's base frame (side view).
QString NomeBloccoBasamento(const CVentMandata& f);
// The inverter mounted on the section; empty when none is drawn.
QString NomeBloccoInverter(const CVentMandata& f);
// The centres of a fan wall's fans across the width (plan view) or up the
// height (verticale), mm; empty for a fan that is no fan wall or whose
// layout holds one fan.
std::vector<double> CentriFanWall(CVentMandata& f, bool verticale);

} // namespace ventcad
} // namespace zan
