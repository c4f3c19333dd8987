/*
 * Builds the agency query for the import, limited to agency 1 outside internal use.
 */
#include "ui/ImportOffer.h"

namespace zan {

OfferQuery QueryAgenzieImport(bool usoInterno) {
    return {usoInterno ? QStringLiteral("SELECT * FROM [AGENZIE]")
                       : QStringLiteral("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1"),
            {}};
}

} // namespace zan
