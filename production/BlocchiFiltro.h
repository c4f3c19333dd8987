#pragma once
// The blocks of the filter cells in the module drawing: the catalogue names
// a cell's block by its kind and its two face sizes (height first), with
// "_L" for the side view and "_P" for the plan view; a name turned by the
// bank's rotated strip writes its sizes the other way round.
#include <QString>

namespace zan {

class CadDrawing;

// Defines the block of that name in the drawing when it names a filter
// cell; false, and nothing defined, for any other name.
bool DefinisciBloccoFiltro(CadDrawing& d, const QString& nome);

} // namespace zan
