#include "ui/ImportOffer.h"

#include "platform/db/Recordset.h"

#include <set>

namespace zan {

short NumeroOffertaProposto(const db::Database& offerte, int anno) {
    if (!offerte.isOpen()) return 0;
    db::Recordset massimo;
    if (!massimo.open(offerte, QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {anno}))
        return 0;
    massimo.moveFirst();
    if (!massimo.hasRow()) return 0;
    bool nullo = false;
    const qint64 max = massimo.toInt64(1, &nullo);
    if (nullo) return 1;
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
