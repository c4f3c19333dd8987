// The plate exchanger's answers to the unit's small questions: pressure
// drops, special heights, the real length, the module split, and the name
// of the pack's drawing block.
#include "sections/recovery/plate/RecupStaticoSect.h"

namespace zan {

QString CRecupStaticoSect::GetNomeBloccoDisegno() const {
    return QString();
}

bool CRecupStaticoSect::IsPaccoDoppio() const {
    return false;
}

short CRecupStaticoSect::GetStileRiquadro(short) const {
    return 0;
}

short CRecupStaticoSect::GetTrattoRiquadro(short) const {
    return 0;
}

} // namespace zan
