#pragma once
// What the import offer dialog hands to the import after OK. The number it
// proposes is ProgrOffertaImportata (offer/OfferNumbers.h), its agencies
// QueryAgenzieImport (offer/CatalogueQueries.h).
#include <QString>

namespace zan {

struct SceltaImport {
    QString file;
    short numero = 0;
    int idAgenzia = -1;
};

} // namespace zan
