/*
 * Builds the SELECT statements of the offer lists and runs the template search and the company
 * update. The Query functions touch no database: they return the text with its parameters, which
 * must be appended in the order of the question marks. LeggiTemplate and AssegnaCompanyOfferte run
 * their own statements on the database they are given, and turn a failure into an empty or shorter
 * list or into a result value.
 */
#include "offer/OfferQueries.h"

#include "foundation/db/DBCmd.h"
#include "platform/db/Recordset.h"

namespace zan {

namespace {
const char* kColonne = "IDOFFER, ANNO, PROGR, CLIENTE, RIFERIMENTO, DATAOFFERTA";
// The brackets are needed: the condition is joined to others with AND, and without them its ORs
// would let offers of other users and companies through.
const char* kVersioni = "(VERSIONE = 2 OR VERSIONE IS NULL OR VERSIONE = 0)";
} // namespace

OfferQuery QueryAperturaOfferte(const QString& user, int company, bool internalUse) {
    OfferQuery q;
    // REMOTEOPER goes in after the six common columns, so EXPORT is the seventh column normally
    // and the eighth in internal use. Code that reads by position must know which form it asked
    // for.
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

ElencoTemplate LeggiTemplate(const db::Database& templateDb, int tipo, int disposizione, int trattamento) {
    ElencoTemplate elenco;
    if (!templateDb.isOpen()) return elenco;
    db::Recordset offerte;
    if (!offerte.open(templateDb, QStringLiteral("SELECT IDOFFER, CLIENTE FROM [OFFERTE] ORDER BY CLIENTE")))
        return elenco;
    for (offerte.moveFirst(); offerte.hasRow(); offerte.moveNext()) {
        elenco.esistonoOfferte = true;
        OffertaTemplate o;
        // Columns are read by position, counted from 1 in the order of the SELECT, so a change to
        // the column list must be followed here and in the row loop below.
        o.idOffer = offerte.toInt(1);
        o.cliente = offerte.toText(2);
        db::Recordset righe;
        if (!righe.open(
                templateDb,
                QStringLiteral("SELECT IDOFFERRIGHE, RIFERIMENTO, PosRipresa FROM [OFFERTE_RIGHE] "
                               "WHERE IDOffer = ? AND TIPO_MACCHINA = ? AND DISPOSIZIONE_MACCHINA = ? "
                               "AND TRATTAMENTO_MACCHINA = ? ORDER BY RIFERIMENTO"),
                {o.idOffer, tipo, disposizione, trattamento}))
            continue;
        for (righe.moveFirst(); righe.hasRow(); righe.moveNext()) {
            RigaTemplate r;
            r.idOfferRighe = righe.toInt(1);
            r.riferimento = righe.toText(2);
            bool nullo = false;
            const int pos = righe.toInt(3, &nullo);
            // Null has to be told apart from 0, because 0 is a valid position of the split.
            r.posRipresa = nullo ? -1 : pos;
            o.righe.push_back(r);
        }
        if (!o.righe.empty()) elenco.offerte.push_back(std::move(o));
    }
    return elenco;
}

EsitoCompany AssegnaCompanyOfferte(CDBOfferte& db, int company) {
    // Looking first keeps a database with nothing to assign free of any write and gives that case
    // its own result. The condition must stay the same as the UPDATE's.
    if (!db.OpenQuery(
            QStringLiteral("SELECT IDCOMPANY FROM OFFERTE WHERE IDCOMPANY = 0 OR IDCOMPANY IS NULL")))
        return EsitoCompany::Errore;
    if (!db.HasRow()) return EsitoCompany::NessunaOfferta;
    if (!db.BeginTransaction()) return EsitoCompany::Errore;
    // Commit runs only if the update succeeded. A failure of either one ends in Abort below.
    const bool ok =
        db.ExecuteSql(
            QStringLiteral("UPDATE OFFERTE SET IDCOMPANY = ? WHERE IDCOMPANY = 0 OR IDCOMPANY IS NULL"),
            {company}) &&
        db.Commit();
    if (!ok) {
        db.Abort();
        return EsitoCompany::Errore;
    }
    return EsitoCompany::Assegnata;
}

} // namespace zan
