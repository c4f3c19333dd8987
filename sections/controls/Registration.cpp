// The controls kinds: the controls companion (made with its host by the
// unit's factory) and the unit's extra controls accessories (made by the
// unit's reset). Neither is a factory type of the section list.
#include "sections/framework/SectionKinds.h"

namespace zan {

void RegistraSezioni_controls(CRegistroSezioni&) {}

} // namespace zan
