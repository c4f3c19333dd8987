#pragma once
// Saves a CAD drawing as a DXF file (AutoCAD 2000 text format) with dxflib:
// the layers, the dashed line type, the library blocks and every entity on
// its layer. Groups are not written (the format's group objects need
// handles this writer does not keep).
#include "platform/cad/CadDrawing.h"

#include <QString>

namespace zan {

// False, with the reason in `errore` when given, when the file cannot be
// written or a coordinate of the drawing is not finite.
bool WriteDxf(const CadDrawing& d, const QString& path, QString* errore = nullptr);

} // namespace zan
