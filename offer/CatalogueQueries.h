#pragma once
// Reads of the machines catalogue that the unit's dialogs offer: the machine
// series of a product line, the agencies an imported offer may belong to and
// the design temperatures of a row into the unit. The sizes of a series and
// the places of the design conditions are the catalogue lists'.
#include "foundation/grid/OfferSearch.h"
#include "sections/framework/CatalogueLists.h"

#include <QString>

#include <optional>
#include <vector>

namespace zan {

class COffer;
namespace db {
class Database;
}

// IDSERIE and SIGLA of the machine series of a product line: series 7 on
// line 2, every other series on line 1.
OfferQuery QuerySerieMacchine(int lineaProdotto);

// The agencies (id, name) an imported offer may belong to: all in internal
// use (Options "Uso Interno" not 0), else agency 1 only.
OfferQuery QueryAgenzieImport(bool usoInterno);

// The design temperatures of an ASHRAE2017 row into the unit; all four 0
// when the row is missing or cannot be read. True when the row was read.
bool LeggiCondizioniProgetto(const db::Database& macchine, int idRiga, COffer& offer);

} // namespace zan
