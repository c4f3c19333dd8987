#pragma once
// Reads of the machines catalogue that the unit's dialogs offer: the machine
// series of a product line and the sizes of a series, the agencies an
// imported offer may belong to, the places of the design conditions with
// their rows, and the design temperatures of a row.
#include "foundation/grid/OfferSearch.h"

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

// One row of MACCHINE, bound by column position.
struct RigaMacchina {
    int id = 0;          // 1
    short numero = 0;    // 2 size number
    QString sigla;       // 3 designation (at most 49 characters)
    short hMacchina = 0; // 4 outer height
    short bMacchina = 0; // 5 outer width
    int col6 = 0, col7 = 0;
    int b1 = 0; // 8 net passage width, mm
    int h1 = 0; // 9 net passage height, mm
    int col15 = 0, col16 = 0;
    double col17 = 0; // packing-time figure
};

// The machines of a series in the size search's order (size number, B1,
// H1); no value when the table cannot be read (the error records are shown).
std::optional<std::vector<RigaMacchina>> LeggiMacchine(const db::Database& macchine, int idSerie);

// The agencies (id, name) an imported offer may belong to: all in internal
// use (Options "Uso Interno" not 0), else agency 1 only.
OfferQuery QueryAgenzieImport(bool usoInterno);

// The design temperatures of an ASHRAE2017 row into the unit; all four 0
// when the row is missing or cannot be read. True when the row was read.
bool LeggiCondizioniProgetto(const db::Database& macchine, int idRiga, COffer& offer);
// The places of the design conditions (each place's lowest row id and the
// place) and the rows of a place (id and country; the place bound as the
// one parameter).
QString QueryLuoghi();
QString QueryPaesi();

} // namespace zan
