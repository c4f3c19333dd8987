/*
 * Builds the query texts for agency, template and place lists, and reads controls options, machine
 * rows and design temperatures into plain records. Readers follow one path: prepare a statement,
 * bind the values, step through the rows and copy columns by position. Column order in a query and
 * the indexes in its reader must therefore change together. Failures are reported differently: by
 * an ok flag, by an empty list, or by an empty optional, which LeggiMacchine accompanies with an
 * error dump.
 */
#include "sections/framework/CatalogueLists.h"

#include "foundation/db/OleDbErrors.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"

namespace zan {

namespace {
// The clause is appended at the very end, so the text passed in must not carry an ORDER BY
// already.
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

// RigheListaRegolazione reads these six columns as 1 to 6, and the ORDERACC order decides which
// row AccessorioPredefinito meets first.
const char* const kQueryListaRegolazione =
    "SELECT [REGOLAZIONE_TEMPLATE].IDACCCOMBO, [REGOLAZIONE_TEMPLATE_ACCESSORI].IDDESCRACC, "
    "[REGOLAZIONE_TEMPLATE].DEFAULTACC, [REGOLAZIONE_TEMPLATE].VALCOMBINAZIONE, "
    "[REGOLAZIONE_TEMPLATE].DISEGNAACC, [REGOLAZIONE_TEMPLATE].IDCOMBOSELEZIONE "
    "FROM [REGOLAZIONE_TEMPLATE] INNER JOIN [REGOLAZIONE_TEMPLATE_ACCESSORI] "
    "ON [REGOLAZIONE_TEMPLATE].IDACCCOMBO = [REGOLAZIONE_TEMPLATE_ACCESSORI].IDREGACC "
    "WHERE IDTEMPLATERIGA = ? AND IDCOMBOSELEZIONE = ? ORDER BY [REGOLAZIONE_TEMPLATE].ORDERACC";

std::vector<RigaRegolazione> RigheListaRegolazione(const db::Database& db, int T, int n, bool* ok) {
    std::vector<RigaRegolazione> righe;
    // Set to false up front so that the early return reports failure; only a loop that ends
    // without an error turns it true.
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
        // A null combination becomes -1, which keeps it apart from a stored 0.
        if (nullo) r.valCombinazione = -1;
        r.disegno = st.toText(5);
        r.idCombo = st.toInt(6);
        righe.push_back(r);
    }
    // After a failure midway the rows read so far are still returned, so a caller that needs the
    // full list must check ok.
    if (ok) *ok = !st.failed();
    return righe;
}

// With flags 0, 1, 1 the second row wins; later marked rows are ignored.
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
    // A failed prepare or bind gives the same empty list as a row without fixed options.
    if (!st.isValid() || !st.bindAll({T})) return out;
    while (st.next()) {
        opzioniRegolazione o;
        o.idComboSelezione = st.toInt(1);
        o.valCombinazione = st.toInt(2);
        out.push_back(o);
    }
    return out;
}

std::optional<std::vector<RigaMacchina>> LeggiMacchine(const db::Database& macchine, int idSerie) {
    if (!macchine.isOpen()) {
        DumpOleDbErrors(db::kNotOpen);
        return std::nullopt;
    }
    // SELECT * ties the indexes below to the column order of the MACCHINE table; a column inserted
    // before position 17 would shift them.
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
    // Rows already read are discarded on a failure, so a list that is returned is complete. A
    // series without machines gives an empty list, not an empty optional.
    if (st.failed()) {
        DumpOleDbErrors(db::kFail);
        return std::nullopt;
    }
    return righe;
}

// The first row of a place stands for it: its lowest id.
QString QueryLuoghi() {
    return QStringLiteral("SELECT MIN(ID), PLACE FROM ASHRAE2017 GROUP BY PLACE ORDER BY PLACE");
}

QString QueryPaesi() {
    return QStringLiteral("SELECT ID, COUNTRY FROM ASHRAE2017 WHERE PLACE = ? ORDER BY COUNTRY");
}

std::optional<TemperatureAshrae> LeggiTemperatureAshrae(const db::Database& macchine, int id) {
    if (!macchine.isOpen()) return std::nullopt;
    db::Statement st =
        macchine.prepare(QStringLiteral("SELECT TDRYS,TWES,TDWPS,TDRYW FROM ASHRAE2017 WHERE ID = ?"));
    // The checks run left to right, so the first row is fetched only after a successful bind.
    if (!st.isValid() || !st.bind(1, id) || !st.next()) return std::nullopt;
    // The values fill the struct by position, so the SELECT order must match the order of its
    // fields.
    return TemperatureAshrae{st.toDouble(1), st.toDouble(2), st.toDouble(3), st.toDouble(4)};
}

} // namespace zan
