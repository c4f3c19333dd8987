#include "ui/ImportOffer.h"

#include "offer/OfferNumbers.h"
#include "platform/db/Recordset.h"

#include <set>

namespace zan {

short NumeroOffertaProposto(const db::Database& offerte, int anno) {
    const ProgrMassimo massimo = LeggiProgrMassimo(offerte, anno);
    if (massimo.stato == ProgrMassimo::NonLetto) return 0;
    if (massimo.stato == ProgrMassimo::Nessuno) return 1;
    const qint64 max = massimo.stato == ProgrMassimo::Letto ? massimo.valore : 0;
    if (max >= 0 && max <= 10000) return short(max + 1);
    // The largest number is out of the usual range: a number the year does
    // not use, never one in use.
    db::Recordset usati;
    if (!usati.open(
            offerte,
            QStringLiteral("SELECT DISTINCT PROGR FROM OFFERTE WHERE ANNO = ? AND PROGR BETWEEN 1 AND 32767"),
            {anno}))
        return 0;
    std::set<qint64> presi;
    for (usati.moveFirst(); usati.hasRow(); usati.moveNext())
        presi.insert(usati.toInt64(1));
    for (qint64 n = 1; n <= 32767; ++n)
        if (!presi.count(n)) return short(n);
    return 0;
}

OfferQuery QueryAgenzieImport(bool usoInterno) {
    return {usoInterno ? QStringLiteral("SELECT * FROM [AGENZIE]")
                       : QStringLiteral("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1"),
            {}};
}

} // namespace zan
