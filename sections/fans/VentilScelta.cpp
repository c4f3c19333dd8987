// Taking a chosen fan into the section, and the fan's mounting data from
// [INFO VENTILATORI].
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

int CVentilSelezione::OnSceltaVentilatore(int, int) {
    return 1;
}

void CVentilSelezione::LoadInfoVentilatore(int, bool) {}

} // namespace zan
