#include "sections/framework/InfoInverter.h"

#include "platform/db/Database.h"

namespace zan {

void infoInverter::Reset() {
    IdInverter = -1;
    KwInverter = 0;
    KwInverter2 = 0;
    ValoreInverter4 = ValoreInverter5 = ValoreInverter6 = 0;
    CodiceInverter = QStringLiteral("-1");
    IdDescrInverter = 0;
    DescrInverter.clear();
    FlagInverter = 1;
    TestoInverter2.clear();
}

EsitoInverter CercaInverter(const db::Database& macchine, double kw, GenereInverter tipo, infoInverter& r,
                            bool conValoriVentilatore) {
    r.Reset();
    db::Statement st = macchine.prepare(
        QStringLiteral("SELECT * FROM INVERTER WHERE KWMAX >= ? AND TIPO = ? ORDER BY KWMAX"));
    // The power as the query has always compared it: to two decimals.
    if (!st.isValid() || !st.bindAll({QString::number(kw, 'f', 2).toDouble(), int(tipo)}))
        return EsitoInverter::ErroreDb;
    if (!st.next()) return st.failed() ? EsitoInverter::ErroreDb : EsitoInverter::Nessuno;
    r.IdInverter = st.toInt(1);
    r.KwInverter = st.toDouble(2);
    r.KwInverter2 = st.toDouble(3);
    if (conValoriVentilatore) {
        r.ValoreInverter4 = st.toInt(4);
        r.ValoreInverter5 = st.toInt(5);
        r.ValoreInverter6 = st.toInt(6);
    }
    bool nullo = false;
    const QString codice = st.toText(7, &nullo);
    r.CodiceInverter = nullo ? QStringLiteral("-1") : codice;
    r.IdDescrInverter = st.toInt(8);
    r.DescrInverter = st.toText(9);
    return EsitoInverter::Trovato;
}

} // namespace zan
