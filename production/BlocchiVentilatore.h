#pragma once
// The blocks of the fan section's module drawing: every name the fan's
// rules form (sections/fans/VentDisegno.h: fans, motors, mounts, base
// frames, inverters) is drawn from the sizes the name carries.
#include <QString>

namespace zan {

class CadDrawing;

// Defines the block of that name in the drawing when it is a name the fan's
// rules form; false, and nothing defined, for any other name.
bool DefinisciBloccoVentilatore(CadDrawing& d, const QString& nome);

} // namespace zan
