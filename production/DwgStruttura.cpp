// The structure of a module in one view: the blocks and entities its
// sections recorded, tagged by section, centred and grouped.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::DrawOggettiModulo(infoPannelliSezione&, double, double, double, bool, short, double) {}

} // namespace zan
