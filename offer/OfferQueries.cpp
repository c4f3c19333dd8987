#include "offer/OfferQueries.h"

namespace zan {

namespace {
const char* kColonne = "IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA";
const char* kVersioni = "(VERSIONE = 2 OR VERSIONE IS NULL OR VERSIONE = 0)";
} // namespace

OfferQuery QueryAperturaOfferte(const QString& user, int company, bool internalUse) {
    OfferQuery q;
    q.sql = QStringLiteral(
                "SELECT %1%2, EXPORT, [LOCKED]>0 AS LOCK FROM OFFERTE WHERE OPER = ? AND IDAGENZIA = 1 "
                "AND %3 AND IDCOMPANY = ? ORDER BY IDOFFER DESC")
                .arg(QLatin1String(kColonne), internalUse ? QStringLiteral(", REMOTEOPER") : QString(),
                     QLatin1String(kVersioni));
    q.params << user << company;
    return q;
}

OfferQuery QueryAgenziaOfferte(const QString& user, int agency, int company) {
    OfferQuery q;
    if (agency == 1) {
        q.sql =
            QStringLiteral("SELECT %1 FROM OFFERTE WHERE OPER = ? AND IDAGENZIA = 1 AND %2 AND IDCOMPANY = ? "
                           "ORDER BY IDOFFER DESC")
                .arg(QLatin1String(kColonne), QLatin1String(kVersioni));
        q.params << user << company;
    } else {
        q.sql = QStringLiteral("SELECT %1 FROM OFFERTE WHERE IDAGENZIA = ? AND %2 AND IDCOMPANY = ? "
                               "ORDER BY IDOFFER DESC")
                    .arg(QLatin1String(kColonne), QLatin1String(kVersioni));
        q.params << agency << company;
    }
    return q;
}

OfferQuery QueryTemplateOfferte() {
    return {QStringLiteral("SELECT IDOFFER, PROGR, CLIENTE FROM OFFERTE ORDER BY IDOFFER, ANNO DESC"), {}};
}

} // namespace zan
