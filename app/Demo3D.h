#pragma once
// The headless run's 3D model of the demo unit.
#include <QTextStream>

namespace zan {

struct StartupInfo;

// The twelve-section demo unit built, calculated and its modules prepared,
// then exported with the 3D exporter (every option of the exporter on but
// the base frame) from the program's template library (3d/library) into the
// project folder demo/INVENTOR of the program folder: one STEP file per part
// and module assembly and the unit assembly Centrale1.stp, each with its
// document and journal beside it, and an isometric picture of the unit
// (Centrale1.png). Prints the number of parts and assemblies written, the
// path of the unit assembly and the build's remarks and messages. A second
// run finds the parts of the first and reuses them.
void ScriviModello3DDemo(const StartupInfo& info, QTextStream& out);

} // namespace zan
