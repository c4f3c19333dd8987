#pragma once
// The rules of the import offer dialog that need no window: the agencies it
// offers (the number it proposes is offer/OfferNumbers.h).
#include "foundation/grid/OfferSearch.h"
#include "platform/db/Database.h"

namespace zan {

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
