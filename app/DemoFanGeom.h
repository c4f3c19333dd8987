#pragma once
// The headless run's figures of the demo fans' geometry: length, the room
// beyond the passage, doors, outlet damper, fan wall and the drop of the line.
#include <QTextStream>

namespace zan {

// Each demo fan in the demo unit of its size (seven sections).
void PrintVentilatoriGeometria(QTextStream& out);

} // namespace zan
