// The plate exchanger's price items, article code and workbook cells, and
// the warning of its filter banks and of the adiabatic exchanger's fan.
#include "sections/recovery/plate/RecupStaticoSect.h"

namespace zan {

bool CRecupStaticoSect::ControllaValidita() {
    return true;
}

} // namespace zan
