#pragma once
// The blocks of the adiabatic humidifiers in the module drawing: the
// evaporative pack's recirculating pump in the side view ("POMPA_PE_L") and
// in the plan ("POMPA_PE_P"), and one spray nozzle on its ramp ("ugelli").
#include <QString>

namespace zan {

class CadDrawing;

// Defines the block of that name in the drawing when it is one of the
// humidifiers'; false, and nothing defined, for any other name.
bool DefinisciBloccoUmidificatore(CadDrawing& d, const QString& nome);

} // namespace zan
