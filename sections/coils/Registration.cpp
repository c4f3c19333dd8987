// The coil kinds: the water coils (3 cooling, 4 heating). Until the units
// that hold them are priced, loaded and edited with their selection, the
// factory keeps making base sections of these types; the creator that
// gives the section its type comes with that step.
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

void RegistraSezioni_coils(CRegistroSezioni&) {}

} // namespace zan
