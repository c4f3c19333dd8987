#pragma once
// The reads and writes of the offers and template databases' tables that the
// offer dialogs and the main window ask for: the offer selection's lists.
// Every value is bound, never written into the query text.
#include "foundation/grid/OfferSearch.h"

#include <QString>

namespace zan {

// The user's offers of the company, of agency 1 and version 2, 0 or none,
// newest first: IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA, then
// EXPORT and LOCK (LOCKED above 0), or in internal use REMOTEOPER, EXPORT, LOCK.
OfferQuery QueryAperturaOfferte(const QString& user, int company, bool internalUse);
// Agency 1: the user's offers (as the opening list, six columns); any other
// agency: every user's offers of that agency.
OfferQuery QueryAgenziaOfferte(const QString& user, int agency, int company);
// The template offers: the id, the number and the template's name.
OfferQuery QueryTemplateOfferte();

} // namespace zan
