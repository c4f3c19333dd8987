/*
 * Reads a year's largest PROGR once into a state and value, from which two pure rules derive the
 * next number, one for saves and one for imports.
 */
#include "offer/OfferNumbers.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <limits>

namespace zan {

ProgrMassimo LeggiProgrMassimo(const db::Database& offerte, int anno) {
    ProgrMassimo m;
    db::Recordset rs;
    if (!rs.open(offerte, QStringLiteral("SELECT MAX(PROGR) FROM OFFERTE WHERE ANNO = ?"), {anno})) {
        // A failed open always leaves a failure code, even when the last result is not negative.
        m.risultato = rs.lastResult() < 0 ? rs.lastResult() : db::kFail;
        return m;
    }
    rs.moveFirst();
    if (!rs.hasRow()) {
        m.stato = ProgrMassimo::Nessuno;
        return m;
    }
    switch (rs.read(1, m.valore)) {
    case db::ColumnStatus::Ok:
        m.stato = ProgrMassimo::Letto;
        break;
    case db::ColumnStatus::DataOverflow:
        m.stato = ProgrMassimo::NonIntero;
        m.memorizzato = rs.value(1);
        break;
    // MAX over no rows still yields one row holding null, so a year without offers ends here.
    default:
        m.stato = ProgrMassimo::Nessuno;
        break;
    }
    return m;
}

qint64 ProgrNuovaOfferta(const ProgrMassimo& massimo) {
    // NonIntero gives 1 too, so the save refuses that state before calling this.
    if (massimo.stato != ProgrMassimo::Letto) return 1;
    // The maximum is returned unchanged because adding 1 would overflow.
    return massimo.valore < std::numeric_limits<qint64>::max() ? massimo.valore + 1 : massimo.valore;
}

short ProgrOffertaImportata(const ProgrMassimo& massimo) {
    if (massimo.stato == ProgrMassimo::NonLetto) return 0;
    const bool nellaScala =
        massimo.stato == ProgrMassimo::Letto && massimo.valore >= 0 && massimo.valore <= 10000;
    // 10000 gives 10001, while 10001 or -5 gives 1, so the result fits a short.
    return short((nellaScala ? massimo.valore : 0) + 1);
}

short ProgrOffertaImportata(const db::Database& offerte, int anno) {
    return ProgrOffertaImportata(LeggiProgrMassimo(offerte, anno));
}

} // namespace zan
