#pragma once
// A drawing file drawn into a rectangle of a printed page (the report's CAD
// picture cell), without its dimensions, by the drawing's own engine.
#include <QRectF>
#include <QString>

class QPainter;

namespace zan {

class CDisegnoProduzione;

// Starts the engine when it does not run, loads the file (empty: the unit's
// temporary drawing) and prints it fitted into `rect`; the current drawing
// and the dimension and picture flags are put back. False when nothing was
// drawn.
bool DisegnaFileCad(CDisegnoProduzione& d, QPainter& p, const QString& file, const QRectF& rect);

} // namespace zan
