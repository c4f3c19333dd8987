#pragma once
// The headless run's pictures of a unit: its symbols, its module drawing per
// view and its filled data sheets, written into a folder.
#include <QString>
#include <QTextStream>

namespace zan {

class COffer;

// Writes into `folder` (created when missing):
//  - simboli.png: the unit's symbols laid in rows;
//  - moduli_vista<N>.png and .dxf: the module drawing of each view 0 to 5
//    that holds a CAD object or drawing entry of the unit's transport
//    modules (the unit is split and its module records filled first,
//    CostruisciRecordModuli);
//  - schede.txt: each section's data sheet, loaded and filled, as text
//    (every cell with a value, row by row, with its cell control).
// Prints each file's path, or why a file was not written. Returns 0, or 1
// when a file could not be written or there was nothing to draw.
int ScriviFileUnita(COffer& offer, const QString& folder, QTextStream& out);

} // namespace zan
