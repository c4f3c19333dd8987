#include "offer/CatalogueQueries.h"

#include "foundation/db/OleDbErrors.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"

namespace zan {

OfferQuery QuerySerieMacchine(int lineaProdotto) {
    return {lineaProdotto == 2
                ? QStringLiteral("SELECT IDSERIE, SIGLA FROM [SERIE MACCHINE] where idserie = 7")
                : QStringLiteral("SELECT IDSERIE, SIGLA FROM [SERIE MACCHINE] where idserie <> 7"),
            {}};
}

std::optional<std::vector<RigaMacchina>> LeggiMacchine(const db::Database& macchine, int idSerie) {
    if (!macchine.isOpen()) {
        DumpOleDbErrors(db::kNotOpen);
        return std::nullopt;
    }
    db::Statement st = macchine.prepare(
        QStringLiteral("SELECT * FROM MACCHINE WHERE IDSERIE = ? order by NUMEROMACCHINA, B1, H1"));
    if (!st.isValid() || !st.bind(1, idSerie)) {
        DumpOleDbErrors(db::kFail);
        return std::nullopt;
    }
    std::vector<RigaMacchina> righe;
    while (st.next()) {
        RigaMacchina r;
        r.id = st.toInt(1);
        r.numero = short(st.toInt(2));
        r.sigla = st.toText(3).left(49);
        r.hMacchina = short(st.toInt(4));
        r.bMacchina = short(st.toInt(5));
        r.col6 = st.toInt(6);
        r.col7 = st.toInt(7);
        r.b1 = st.toInt(8);
        r.h1 = st.toInt(9);
        r.col15 = st.toInt(15);
        r.col16 = st.toInt(16);
        r.col17 = st.toDouble(17);
        righe.push_back(r);
    }
    if (st.failed()) {
        DumpOleDbErrors(db::kFail);
        return std::nullopt;
    }
    return righe;
}

OfferQuery QueryAgenzieImport(bool usoInterno) {
    return {usoInterno ? QStringLiteral("SELECT * FROM [AGENZIE]")
                       : QStringLiteral("SELECT * FROM [AGENZIE] WHERE IDAGENZIA = 1"),
            {}};
}

bool LeggiCondizioniProgetto(const db::Database& macchine, int idRiga, COffer& o) {
    o.TEMPDRYSUM = o.TEMPWETSUM = o.TEMPDEWSUM = o.TEMPWDRYSUM = 0;
    if (!macchine.isOpen()) return false;
    db::Statement st =
        macchine.prepare(QStringLiteral("SELECT TDRYS,TWES,TDWPS,TDRYW FROM ASHRAE2017 where ID = ?"));
    if (!st.isValid() || !st.bind(1, idRiga) || !st.next()) return false;
    o.TEMPDRYSUM = st.toDouble(1);
    o.TEMPWETSUM = st.toDouble(2);
    o.TEMPDEWSUM = st.toDouble(3);
    o.TEMPWDRYSUM = st.toDouble(4);
    return true;
}

// The first row of a place stands for it: its lowest id.
QString QueryLuoghi() {
    return QStringLiteral("SELECT MIN(ID), PLACE FROM ASHRAE2017 GROUP BY PLACE ORDER BY PLACE");
}

QString QueryPaesi() {
    return QStringLiteral("SELECT ID, COUNTRY FROM ASHRAE2017 WHERE PLACE = ? ORDER BY COUNTRY");
}

} // namespace zan
