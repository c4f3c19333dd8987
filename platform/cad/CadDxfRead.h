#pragma once
// Reads a DXF drawing (a block library or a template from the drawing
// folder, which a user may have replaced) into a drawing of the server,
// defensively: a bounded size and number of entities, coordinates that
// must be finite, and entity kinds this reader does not take skipped and
// counted. Arcs keep their angles (radians, as the graphic's "M_StartAngle"
// and "M_FinishAngle"); polyline bulges are not kept.
#include "platform/cad/CadServer.h"

#include <QString>
#include <map>

namespace zan {

struct CadDxfLimits {
    qint64 maxBytes = 64LL * 1024 * 1024;
    int maxEntities = 200000;
};

struct CadDxfReport {
    int entities = 0;               // entities taken
    std::map<QString, int> skipped; // kinds not taken, with their count
};

// Fills `d` (a new drawing) from the file; an error for a missing, too large
// or malformed file, too many entities or a coordinate that is not finite.
CadResult<CadDxfReport> ReadDxfDrawing(CadDoc& d, const QString& path, const CadDxfLimits& limits = {});

} // namespace zan
