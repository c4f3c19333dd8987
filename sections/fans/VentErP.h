#pragma once
// What the unit's ErP, SFP and energy figures read of a chosen fan, and the
// fan's energy line (the unit's SFP figures at the fan and the ErP year its
// data meet).
#include <QString>

namespace zan {

class CVentMandata;

// "<unit SFP> 1.23 W/l/s - <fan SFP> 1.10 W/l/s - ERP 2015": the unit's SFP
// figures of kinds 0 and 3 at the fan's position ("N.A." for the first when
// it is not above 0), then the ErP year of the fan's data when it has one.
QString TestoEnergiaVentilatore(CVentMandata& v);

} // namespace zan
