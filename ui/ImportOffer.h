#pragma once
// The rules of the import offer dialog that need no window: the number it
// proposes for the imported offer and the agencies it offers.
#include "foundation/grid/OfferSearch.h"
#include "platform/db/Database.h"

namespace zan {

// The number the imported offer takes in the year: one above the largest
// number of the year; when that largest number is negative or above 10000
// (or one above it would not fit), the smallest positive number the year
// does not use. 1 for a year without offers; 0 when the offers cannot be read.
short NumeroOffertaProposto(const db::Database& offerte, int anno);

// The agencies of the list: all in internal use (Options "Uso Interno" not
// 0), else agency 1 only.
OfferQuery QueryAgenzieImport(bool usoInterno);

// What the dialog hands to the import after OK.
struct SceltaImport {
    QString file;
    short numero = 0;
    int idAgenzia = -1;
};

} // namespace zan
