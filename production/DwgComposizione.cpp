// The composition of the unit drawing: the views of the unit from its
// transport modules, the two air lines aligned, the plan below the
// elevation of the full drawing.
#include "production/DisegnoProduzione.h"

namespace zan {

int CDisegnoProduzione::DrawUnit(int, double, double) { return 4; }
std::pair<double, double> CDisegnoProduzione::GetLineOffsets() { return {0, 0}; }
void CDisegnoProduzione::DrawUnitView(int, double, bool, double, double, double) {}
double CDisegnoProduzione::PosizionePiantaCompleta() { return -theAltezzaDisegno; }

} // namespace zan
