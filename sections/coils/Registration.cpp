// The coil kinds: the water coils (3 cooling, 4 heating). The creator gives
// the section its type, so a unit built or loaded without views has the
// type's defaults.
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

void RegistraSezioni_coils(CRegistroSezioni&) {}

} // namespace zan
