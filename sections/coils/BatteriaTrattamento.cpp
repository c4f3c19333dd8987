// The coil's place in the treatment chain: inlet air, post-heating and chart points.
#include "sections/coils/BatteriaSect.h"

namespace zan {

void CBatteriaSect::CheckPostRiscaldamento() {}

void CBatteriaSect::AggiornaIngresso(bool, bool) {}

void CBatteriaSect::SalvaStato() {}

void CBatteriaSect::SetFlagCalcolo(bool) {}

} // namespace zan
