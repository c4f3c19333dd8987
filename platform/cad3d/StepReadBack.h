#pragma once
// Reading a STEP file back, for checks: its distinct parts and its extent.
#include <QString>

namespace zan::solid {

// One line per distinct part, in the file's order:
//   "<product name> solids <n> box <x0> <y0> <z0> <x1> <y1> <z1> volume <v>"
// (bounding box in the part's own frame, "%.2f" mm; volume "%.1f" mm3), then
//   "model solids <n> box <x0> <y0> <z0> <x1> <y1> <z1>"
// for the whole placed model. Throws Error on an unreadable file.
QString StepReadBackTable(const QString& stepPath);

struct StepBox {
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
    int solids = 0;
};
// The placed model's bounding box and solid count; throws Error on an unreadable file.
StepBox StepBoundingBox(const QString& stepPath);

} // namespace zan::solid
