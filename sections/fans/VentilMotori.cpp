// The motor list of a taken fan, the motor of the selected type, the
// inverter and the isolator switch, and a tick in the result grid.
#include "sections/fans/VentilSelezione.h"

#include "sections/fans/VentMandata.h"

namespace zan {

void CVentilSelezione::SelezionaMotori() {}

void CVentilSelezione::ApplicaMotore() {}

void CVentilSelezione::OnCambioTipoMotore() {}

void CVentilSelezione::SelezionaInverter(bool) {}

void CVentilSelezione::SelezionaSezionatore(bool) {}

void CVentilSelezione::OnClickGriglia(int, int) {}

} // namespace zan
