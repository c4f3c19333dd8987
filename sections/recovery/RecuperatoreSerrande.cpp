// The damper and filter-bank sizing of a heat-recovery section, and the
// rows of its three dampers in the offers database.
#include "foundation/db/DBCmd.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/db/Recordset.h"
#include "sections/framework/KindRows.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <QLoggingCategory>

namespace zan {

Q_LOGGING_CATEGORY(lcRecupero, "zan.sections.recovery")

namespace {

using namespace opzserr;

// The number the catalogue attaches to a value of one of the section's
// options (its pressure-drop curve part), whole.
int numeroValore(const CBaseSect& s, int opzione) {
    const auto v = s.ValoriAccessori.constFind(s.GetValoreAccessorio(opzione));
    return v == s.ValoriAccessori.constEnd() ? 0 : int(v->val2);
}

} // namespace

// ---- Sizing ------------------------------------------------------------------------------------

void CRecuperatoreSect::DimensionaSerrande(int pass) {
    CSerrandeSect* s1 = GetSerranda(1);
    CSerrandeSect* s2 = GetSerranda(2);
    CSerrandeSect* s3 = GetSerranda(3);
    const bool ruota = IdSezione == SezRecuperatoreRotativo;
    s1->SerrandaAttiva = 1;
    s3->SerrandaAttiva = 1;
    s1->CodicePosizione = 1;
    s3->CodicePosizione = ruota ? 2 : 1;
    s2->CodicePosizione = ruota ? 3 : 5;
    const int misura = ruota ? 63 : 61;
    const auto calcola = [&](CSerrandeSect* s, double flusso) {
        CalcSerrande(s, misura, s->GetValoreAccessorio(ModelloSerranda), s->CodicePosizione,
                     FinitoOZero(flusso), pass != 0, s->GetValoreAccessorio(GrigliaProtezione) == GrigliaSi,
                     0, -1);
    };
    calcola(s1, ruota ? PORTESPULSA : PORTESTERNA);
    calcola(s3, ruota ? PORTESTERNA : PORTESPULSA);
    const double ripresa = Offerta ? Offerta->GetPortata(-1) : 0;
    CalcSerrande(s2, 1, s2->GetValoreAccessorio(Ricircolo), s2->CodicePosizione, ripresa, pass != 0, false, 0,
                 -1);
}

bool CRecuperatoreSect::CalcManiglie(bool skip) {
    return CalcManiglieRecupero(skip);
}

bool CRecuperatoreSect::CalcManiglieRecupero(bool skip) {
    if (skip) return true;
    if (HasPorta()) GetCodiceManiglie(AltezzaPorta);
    DimensionaSerrande(0);
    DimensionaSerrande(1);
    if (Offerta && Offerta->BloccoProduzione) return IsValida();

    const bool ruota = IdSezione == SezRecuperatoreRotativo;
    struct Opzioni {
        int tipo, valoreCella, perdite, nessuna;
    };
    // Lays out one bank: its layout code and curve by the section's options,
    // and once more on code 12 when code 1 gives no area or a dirty filter.
    const auto banco = [&](CFiltriACellaRec& b, const Opzioni& o) {
        b.Tipo = GetValoreAccessorio(o.tipo) == o.valoreCella ? 1 : 12;
        b.IdPerdite = 0;
        if (GetValoreAccessorio(o.perdite) != o.nessuna)
            b.IdPerdite = numeroValore(*this, o.perdite) + numeroValore(*this, o.tipo);
        b.CalcBancoFiltrante();
        b.GetPerditaCarico(0);
        if ((b.AreaFiltrante == 0 || b.IsFiltroSporco()) && b.Tipo == 1) {
            b.Tipo = 12;
            if (b.IdPerdite > 0) b.IdPerdite += numeroValore(*this, o.tipo);
            b.CalcBancoFiltrante();
            b.GetPerditaCarico(0);
        }
    };
    if (!FiltroRec.Offerta) return false;
    banco(FiltroRec, ruota ? Opzioni{219, 644, 171, 551} : Opzioni{213, 624, 152, 550});
    if (!FiltroRecEsp.Offerta) return false;
    banco(FiltroRecEsp, ruota ? Opzioni{220, 646, 207, 576} : Opzioni{218, 642, 206, 572});

    if (!ConFiltroRec && !ConFiltroRecEsp) return IsValida();
    bool esito = true;
    for (const auto& [montato, b] :
         {std::pair<bool, const CFiltriACellaRec*>{ConFiltroRec, &FiltroRec},
          std::pair<bool, const CFiltriACellaRec*>{ConFiltroRecEsp, &FiltroRecEsp}}) {
        if (!montato) continue;
        if (b->AreaFiltrante > 0)
            ErroreCalcolo = 0;
        else
            esito = false;
    }
    return esito ? IsValida() : false;
}

// ---- The damper rows ----------------------------------------------------------------------------

bool CRecuperatoreSect::SalvaSerrande(int unitRowId, int sectionRowId, CDBCmdBase& command) {
    (void)sectionRowId;
    // The rows follow the kind's own row: the section's position in the unit, 0-based.
    const int posizione = Posizione - 1;
    for (int n = 1; n <= 3; ++n) {
        const int chiave = InsertLinkedSectionRow(command, unitRowId, SezSerrandaRecupero, posizione);
        if (chiave == -1) return false;
        if (!GetSerranda(n)->SaveSezione(unitRowId, chiave, posizione, command)) return false;
    }
    return true;
}

bool CRecuperatoreSect::CaricaSerrande(db::Recordset& rowset, int ignored, int sectionRowId) {
    CDBCmdBase* cmd = Offerta ? Offerta->GetConnessione() : nullptr;
    bool ok = true;
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* s = GetSerranda(n);
        const int chiave = sectionRowId + n;
        // A row after the section's is its damper only when it is a linked
        // damper row of the same unit row and position; else the damper keeps
        // its defaults.
        bool riga = false;
        if (cmd && cmd->IsOpen()) {
            db::Statement st = cmd->Session().prepare(QStringLiteral(
                "SELECT b.IDSezOfferta FROM OFFERTA_SEZIONI a JOIN OFFERTA_SEZIONI b ON "
                "b.IDOfferRighe = a.IDOfferRighe AND b.Posizione = a.Posizione "
                "WHERE a.IDSezOfferta = ? AND b.IDSezOfferta = ? AND b.Crea = 1 AND b.IDSezione = ?"));
            riga = st.isValid() && st.bindAll({sectionRowId, chiave, int(SezSerrandaRecupero)}) && st.next();
        }
        if (!riga) {
            qCWarning(lcRecupero) << "heat-recovery row" << sectionRowId << ": section row" << chiave
                                  << "is not its damper" << n << "; the damper keeps its defaults";
            continue;
        }
        // The option rows of a row before it that was not a damper of the
        // section are not its.
        const int colonna = rowset.fieldNumber(QStringLiteral("IDSezOfferta"));
        while (colonna > 0 && rowset.hasRow() && rowset.toInt(colonna) > sectionRowId &&
               rowset.toInt(colonna) < chiave)
            if (!rowset.moveNext()) break;
        if (!s->LoadSezione(rowset, ignored, chiave)) ok = false;
    }
    return ok;
}

} // namespace zan
