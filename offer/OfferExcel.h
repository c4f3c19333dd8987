#pragma once
// The spreadsheet exports' pieces that stand on their own: the names of the
// transport modules on the labour-time workbook and the demo bill-of-materials
// grid (the fixture caller until the bill-of-materials view exists).
#include "foundation/grid/ReportGridModel.h"

#include <QString>
#include <vector>

namespace zan {

class COffer;

// The labour-time workbook's names of one module: its row on the summary
// sheet ("Module B 1/2", " VTEC" appended for a technical-compartment module)
// and its own sheet ("Module B 1").
struct NomeModuloTempi {
    QString riepilogo;
    QString foglio;
};

// The names of the modules of `tipi` (each module's TipoModulo, in list
// order): a letter per module of kind 0, with the part and part count of a
// split module; the last `moduliVano` modules carry " VTEC" on the summary
// (0: the unit has no technical compartment). `parola` is the word for a
// module (print text 31040).
std::vector<NomeModuloTempi> NomiModuliTempi(const std::vector<int>& tipi, int moduliVano,
                                             const QString& parola);

// A bill-of-materials grid of the unit as the bill-of-materials view would
// show it: a caption row per transport module ("Module A") and a row per
// section of the module (position, type code, name, quantity, unit, weight,
// and a hidden internal key column). A unit without modules lists its
// sections under one caption.
CGridModel DemoGrigliaDistintaBase(COffer& offerta);

} // namespace zan
