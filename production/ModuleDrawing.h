#pragma once
// The module drawing of the production drawing: every CAD object and
// drawing entry that the sections and the unit left in the transport-module
// records, drawn view by view into a CAD drawing, each module at its offset
// in the sheet.
#include "casing/ModuleRecords.h"
#include "platform/cad/CadDrawing.h"

#include <map>
#include <utility>
#include <vector>

namespace zan {

// Our block library: the damper blade "Aletta".
void CaricaLibreriaBlocchi(CadDrawing& d);

// CAD group numbers of the records mapped to the drawing's groups: one
// drawing group per record group number.
using GruppiCad = std::map<int, int>;

// Draws the CAD objects of the module that name `vista`, each coordinate
// moved by the module's offset (ox, oy): by kind, on its layer ("int" when
// empty), pen colour -3. Returns the count of objects drawn.
int DisegnaOggettiCad(CadDrawing& d, const infoPannelliSezione& m, short vista, double ox, double oy,
                      GruppiCad& gruppi);

// Inserts the drawing entries of the module that name `vista`, placed
// absolutely or relative to an earlier entry, and writes the placed
// position and size back into each entry (in module coordinates). An entry
// whose block the library lacks is left out and logged. Returns the count
// of entries inserted.
int InserisciDisegni(CadDrawing& d, infoPannelliSezione& m, short vista, double ox, double oy,
                     GruppiCad& gruppi);

// How an entry's block is drawn in its box: mirrored along x, and along y.
// A half turn (an odd count of half turns of its rotation, radians) mirrors
// it both ways; its mirror flag with a mirror factor above 0 mirrors it
// along x once more.
std::pair<bool, bool> Ribaltamento(const infoDwg& e);

// One view of the unit: the block library, then every module at (PosX, PosZ).
CadDrawing DisegnaVistaModuli(std::vector<infoPannelliSezione>& moduli, short vista);

} // namespace zan
