#pragma once
// An isometric picture of a STEP model: OpenCASCADE's mesher gives the
// triangles, drawn far to near with flat shading in the model's colours.
#include <QString>

namespace zan::solid {

// Writes a PNG of width x height (atomically). False with the reason in
// `why` when the STEP file cannot be read, has no solids or the PNG cannot
// be written.
bool RenderIsometric(const QString& stepPath, const QString& pngPath, int width, int height, QString* why);

} // namespace zan::solid
