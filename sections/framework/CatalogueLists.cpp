#include "sections/framework/CatalogueLists.h"

#include "offer/Offer.h"
#include "platform/db/Database.h"

namespace zan {

namespace {
QString ordinata(const QString& sql, OrdineTemplate ordine) {
    return ordine == OrdineTemplate::Id ? sql + QStringLiteral(" ORDER BY ID") : sql;
}
} // namespace

QString QueryAgenzie() {
    return QStringLiteral("SELECT * FROM [AGENZIE]");
}

QString QueryTipiTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_TIPO]"), ordine);
}

QString QueryDisposizioniTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_DISPOSIZIONE] WHERE TIPO = ?"), ordine);
}

QString QueryTrattamentiTemplate(OrdineTemplate ordine) {
    return ordinata(QStringLiteral("SELECT * FROM [TEMPLATE_TRATTAMENTO]"), ordine);
}

const char* const kQueryListaRegolazione =
    "SELECT [REGOLAZIONE_TEMPLATE].IDACCCOMBO, [REGOLAZIONE_TEMPLATE_ACCESSORI].IDDESCRACC, "
    "[REGOLAZIONE_TEMPLATE].DEFAULTACC, [REGOLAZIONE_TEMPLATE].VALCOMBINAZIONE, "
    "[REGOLAZIONE_TEMPLATE].DISEGNAACC, [REGOLAZIONE_TEMPLATE].IDCOMBOSELEZIONE "
    "FROM [REGOLAZIONE_TEMPLATE] INNER JOIN [REGOLAZIONE_TEMPLATE_ACCESSORI] "
    "ON [REGOLAZIONE_TEMPLATE].IDACCCOMBO = [REGOLAZIONE_TEMPLATE_ACCESSORI].IDREGACC "
    "WHERE IDTEMPLATERIGA = ? AND IDCOMBOSELEZIONE = ? ORDER BY [REGOLAZIONE_TEMPLATE].ORDERACC";

std::vector<RigaRegolazione> RigheListaRegolazione(const db::Database& db, int T, int n, bool* ok) {
    std::vector<RigaRegolazione> righe;
    if (ok) *ok = false;
    db::Statement st = db.prepare(QString::fromLatin1(kQueryListaRegolazione));
    if (!st.isValid() || !st.bindAll({T, n})) return righe;
    while (st.next()) {
        RigaRegolazione r;
        r.idAcc = st.toInt(1);
        r.idDescr = st.toInt(2);
        r.predefinita = short(st.toInt(3));
        bool nullo = false;
        r.valCombinazione = st.toInt(4, &nullo);
        if (nullo) r.valCombinazione = -1;
        r.disegno = st.toText(5);
        r.idCombo = st.toInt(6);
        righe.push_back(r);
    }
    if (ok) *ok = !st.failed();
    return righe;
}

int AccessorioPredefinito(const std::vector<RigaRegolazione>& righe) {
    for (const RigaRegolazione& r : righe)
        if (r.predefinita != 0) return r.idAcc;
    return righe.empty() ? -1 : righe.front().idAcc;
}

std::vector<opzioniRegolazione> OpzioniFisseRegolazione(const db::Database& db, int T) {
    std::vector<opzioniRegolazione> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT [REGOLAZIONE_TEMPLATE].IDCOMBOSELEZIONE,[REGOLAZIONE_TEMPLATE].VALCOMBINAZIONE FROM "
        "[REGOLAZIONE_TEMPLATE] WHERE IDTEMPLATERIGA = ? AND IDCOMBOSELEZIONE > 99 ORDER BY "
        "IDCOMBOSELEZIONE"));
    if (!st.isValid() || !st.bindAll({T})) return out;
    while (st.next()) {
        opzioniRegolazione o;
        o.idComboSelezione = st.toInt(1);
        o.valCombinazione = st.toInt(2);
        out.push_back(o);
    }
    return out;
}

} // namespace zan
