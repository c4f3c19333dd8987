#include "ui/ControlsSheet.h"

#include "platform/db/Database.h"
#include "sections/framework/BaseSect.h"

namespace zan {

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

void ApplicaRegolazioneTetto(COffer& o, int productLine) {
    if (productLine != 2 || o.REGOLAZIONE == 0) return;
    if (o.Costruzione != 0 && o.VanoTecnico == 0) {
        o.Costruzione = 1;
        o.VanoTecnico = 1;
        o.ESECVANOTECNICO = 2;
    }
}

RegolazioneCopia::RegolazioneCopia(const COffer& o)
    : m_regolazione(o.REGOLAZIONE), m_costruzione(o.Costruzione), m_vanoTecnico(o.VanoTecnico),
      m_esecVano(o.ESECVANOTECNICO), m_extra(o.RegolazioneExtra != nullptr) {
    if (o.RegolazioneExtra) m_accessori = o.RegolazioneExtra->Accessori;
}

void RegolazioneCopia::Ripristina(COffer& o) const {
    o.REGOLAZIONE = m_regolazione;
    o.Costruzione = m_costruzione;
    o.VanoTecnico = m_vanoTecnico;
    o.ESECVANOTECNICO = m_esecVano;
    if (m_extra && o.RegolazioneExtra) o.RegolazioneExtra->Accessori = m_accessori;
}

} // namespace zan
