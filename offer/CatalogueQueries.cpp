/*
 * Holds the fixed SELECTs for the machine series and the agencies as text, leaving it to the
 * caller to run them, and copies the design temperatures of one catalogue row into a unit.
 */
#include "offer/CatalogueQueries.h"

#include "offer/Offer.h"
#include "platform/db/Database.h"

namespace zan {

OfferQuery QuerySerieMacchine(int lineaProdotto) {
    return {lineaProdotto == 2
                ? QStringLiteral("SELECT IDSERIE, SIGLA FROM [SERIE MACCHINE] where idserie = 7")
                : QStringLiteral("SELECT IDSERIE, SIGLA FROM [SERIE MACCHINE] where idserie <> 7"),
            {}};
}

OfferQuery QueryAgenzieImport(bool usoInterno) {
    return {usoInterno ? QStringLiteral("SELECT * FROM [AGENZIE]")
                       : QStringLiteral("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1"),
            {}};
}

bool LeggiCondizioniProgetto(const db::Database& macchine, int idRiga, COffer& o) {
    // Cleared before the read, so that a failed one cannot leave the temperatures of an earlier
    // row in the unit.
    o.TEMPDRYSUM = o.TEMPWETSUM = o.TEMPDEWSUM = o.TEMPWDRYSUM = 0;
    const std::optional<TemperatureAshrae> t = LeggiTemperatureAshrae(macchine, idRiga);
    if (!t) return false;
    o.TEMPDRYSUM = t->seccoEstate;
    o.TEMPWETSUM = t->umidoEstate;
    o.TEMPDEWSUM = t->rugiadaEstate;
    o.TEMPWDRYSUM = t->seccoInverno;
    return true;
}

} // namespace zan
