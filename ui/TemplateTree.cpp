#include "ui/TemplateTree.h"

#include "platform/db/Recordset.h"

namespace zan {

ElencoTemplate LeggiTemplate(const db::Database& templateDb, int tipo, int disposizione, int trattamento) {
    ElencoTemplate elenco;
    if (!templateDb.isOpen()) return elenco;
    db::Recordset offerte;
    if (!offerte.open(templateDb, QStringLiteral("SELECT IDOFFER, CLIENTE FROM [OFFERTE] ORDER BY CLIENTE")))
        return elenco;
    for (offerte.moveFirst(); offerte.hasRow(); offerte.moveNext()) {
        elenco.esistonoOfferte = true;
        OffertaTemplate o;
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
            r.posRipresa = nullo ? -1 : pos;
            o.righe.push_back(r);
        }
        if (!o.righe.empty()) elenco.offerte.push_back(std::move(o));
    }
    return elenco;
}

QString TestoRadiceLinea(int lineaProdotto) {
    return lineaProdotto == 2 ? QStringLiteral("Tavio Sarnik AIR") : QStringLiteral("Tavio Vellit");
}

} // namespace zan
