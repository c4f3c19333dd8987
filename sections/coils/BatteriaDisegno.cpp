// The coil's objects of the module drawing.
#include "sections/coils/BatteriaSect.h"

namespace zan {

bool CBatteriaSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSect::BuildDisegnoModulo(module);
}

bool CBatteriaSect::DisegnaBatteria(infoPannelliSezione*, int, double) {
    return false;
}

} // namespace zan
