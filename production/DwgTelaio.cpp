// The module frames of the unit views: corners, profiles, omegas and the
// opening symbols; the face sheet of the whole unit.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::DrawModuleFrame(double, double, double, infoPannelliSezione&, double, int, bool, bool,
                                         bool, bool, double, double) {}
void CDisegnoProduzione::DrawCutOuts(const infoPannelliSezione&, double, double, int) {}
void CDisegnoProduzione::OnDrawPanelSheet() {}

} // namespace zan
