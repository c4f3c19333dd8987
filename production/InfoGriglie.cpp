// The production-information form's two grids: the sections grid with its
// lengths, heights and button cells, and the omega grid of every wall with
// the edits written back into the unit and the profiles that follow a move.
//
// The grids keep whole millimetres: what the user types into the omega grid
// is rounded to whole mm when it is read, so that the exact matching of
// profile ends (a profile at 1200.004 does not meet one at 1200) holds for
// every edit.
#include "production/InfoProduzione.h"

#include "casing/BaseFrame.h"
#include "casing/CasingRecords.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/OmegaAdiacenti.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

// Sections grid: 1 and 2 are the buttons, 3 the name, 4 to 7 the measures, 8 to 13 and 14 to 19
// the two filter banks. Omega grid: 1 to 7 are what the user sees, 8 to 12 the module, wall, list
// index, profile type and exclusion flag that tie a row to its profile. The fill and read methods
// below use these positions as bare numbers, so a column can be moved only by changing them
// together.
constexpr int kColonneSezioni = 19, kColonneOmega = 12;
constexpr int kAltezzaIntestazione = 55;
constexpr int kUnitaGriglia = 88; // the grids' measurement unit
constexpr long kHintRidisegno = 1057;
constexpr unsigned kMsgRefresh2D = 1076;
constexpr int kParetePavimento = 5;
constexpr int kPareteTetto = 4;

const QColor kBianco(255, 255, 255), kGrigio(128, 128, 128), kGiallo(255, 255, 0);

// The cross-member width of the base frame: no cross members in this range.
double LarghezzaTraverso() {
    return 0.0;
}

// Laid over a column's own style, this overwrites its readOnly as well; ScriviRigaOmega therefore
// notes that flag before the overlay and puts it back.
grid::CellStyle StileAbilitato() {
    grid::CellStyle s;
    s.interior = kBianco;
    s.readOnly = false;
    return s;
}

// Every section kind has a production length but junctions and the unit's
// controls pseudo-section.
bool HaLunghezzaProduzione(const CBaseSect* s) {
    // A null section answers false, so FillSezioniGrid can ask about a row without testing the
    // pointer first.
    return s && s->GetTipo() != SezGiunzione && s->GetTipo() != SezRegolazioneExtra;
}

// The section belongs to the return line: on the upper deck (a unit with
// sections on its upper deck has a return line, whether or not it has a
// return split), or before the return split of a stacked unit.
bool InLineaRipresa(const COffer& o, const CBaseSect* s, int indice) {
    // The test on Sopra comes first and needs neither a stacked unit nor a return split. In the
    // second case the index is 0-based and the split itself is outside: with PosRipresa 3,
    // sections 0, 1 and 2 belong to the return line.
    if (s->Sopra) return true;
    return o.Verticale && o.PosRipresa != -1 && indice < o.PosRipresa;
}

QString NumeroCella(double v, int decimali) {
    return QString::number(v, 'f', std::max(0, decimali));
}

// Halves go away from zero, as with the std::round in Delta and Millimetri. The three must keep
// the same rounding: if a stored 1200.5 were shown as 1201 but compared as 1200, a cell nobody
// touched would count as a move of 1 mm.
QString Mm(double v) {
    return QString::number(std::llround(v));
}

// A grid value against the stored one: 0 when the cell still shows the
// stored value rounded to whole mm (an unedited cell moves nothing).
double Delta(double cella, double memorizzato) {
    // The difference is taken from the unrounded stored value. With 1200.4 stored the cell shows
    // 1200 and gives 0; typing 1250 gives 49.6, so that adding the result to the stored position
    // lands on the 1250 that was typed.
    return cella == std::round(memorizzato) ? 0.0 : cella - memorizzato;
}

// A module without a width of its own (zero or less) takes the profile width of the unit's series.
// MoveOmega uses this width to find the far edge of a profile, and the add methods use it to
// centre a new one.
double LarghezzaOmega(const COffer& o, const infoPannelliSezione& m) {
    return m.LarghezzaOmega > 0 ? m.LarghezzaOmega : o.GetProfiloSerie(-1);
}

double ProfiloTelaio(const COffer& o, const infoPannelliSezione& m) {
    return m.OffsetTelaio > 0 ? m.OffsetTelaio : o.GetProfiloSerie(-1);
}

// The wall number is 0-based. A missing or blank text falls back to a letter: wall 0 becomes A and
// wall 5 becomes F.
QString NomeParete(int parete) {
    const QString t = theTextTable.TextOr(43051 + parete, QString()).trimmed();
    return t.isEmpty() ? QString(QChar('A' + parete)) : t;
}

// A section's length does not follow its dampers.
bool LunghezzaIndipendente(CBaseSect& s) {
    // A true answer makes OnClickCella skip both the warning and the recalculated length after a
    // damper change. Kinds not listed answer false, so for them a changed damper leads to both.
    switch (s.GetTipo()) {
    case SezCameraMiscela:
        return s.GetValoreAccessorio(26) == 63;
    case SezCameraMiscela3: {
        if (s.GetValoreAccessorio(41) != 229) return false;
        // The companion section has a say only when it exists: without it, the test on the section
        // itself decides.
        const CBaseSect* terza = s.GetOffsetDisegno(3);
        return !terza || terza->GetValoreAccessorio(41) == 229;
    }
    case SezCameraMiscela2: {
        if (s.GetValoreAccessorio(26) != 63) return false;
        const CBaseSect* seconda = s.GetOffsetDisegno(2);
        return !seconda || seconda->GetValoreAccessorio(41) == 229;
    }
    default:
        return false;
    }
}

// The six values of a filter bank the filter-bank sheet starts from: total
// rows and columns, additional rows and columns, main and additional cell id.
std::array<int, 6> ValoriBanco(const CFiltri* f) {
    // The order is a contract with the grid: FillValoriFiltri writes these six values to
    // consecutive columns, and OnClickCella reads them back in the same order for the filter
    // dialog. No filter gives six zeros.
    if (!f) return {};
    return {f->Celle[0].Righe,   f->Celle[0].Colonne,  f->Celle[1].Righe,
            f->Celle[1].Colonne, f->Celle[0].IdFiltro, f->Celle[1].IdFiltro};
}

bool HaBanco(const CFiltri* f) {
    return f && f->Celle[0].IdFiltro != 0;
}

} // namespace

double CMyGridWnd::Millimetri(int riga, int colonna) const {
    return std::round(Numero(riga, colonna));
}

// OnEliminaOmega checks this flag on the omega grid and deletes nothing until a cell there has
// been clicked, even if a current row is set.
bool CMyGridWnd::OnCellaCliccata(int, int) {
    cliccata = true;
    return true;
}

// ---- Layout -------------------------------------------------------------------------------

void CProduzioneInfoModel::LayoutGriglie(double scala) {
    m_dScala = scala;
    // The cast cuts the fraction off: 130 at scale 1.25 is 162.5 and gives 162 pixels.
    auto larghezza = [scala](int px) { return int(px * scala); };

    CMyGridWnd& s = m_wndGridSezioni;
    s.numero = 1;
    s.griglia.SetColCount(kColonneSezioni);
    const int larghezzeS[] = {20, 20, 20, 130, 60, 60, 78, 78, 0, 0, 0, 0, 0, 0};
    for (int c = 0; c < int(std::size(larghezzeS)); ++c)
        s.griglia.SetColWidth(c, larghezza(larghezzeS[c]));
    s.griglia.SetRowHeight(0, kAltezzaIntestazione);
    s.griglia.SetValue(0, 3, Testo(43000, "Sezione"));
    s.griglia.SetValue(0, 4, Testo(43010, "Lunghezza"));
    s.griglia.SetValue(0, 5, Testo(43020, "Altezza"));
    s.griglia.SetValue(0, 6, Testo(43025, "Lunghezza custom"));
    s.griglia.SetValue(0, 7, Testo(43027, "Larghezza custom"));
    // One entry more than the columns, so that the index is the column number itself and entry 0
    // stays empty. The styles are kept here because both fills start again from zero rows and have
    // to style every new row.
    s.stiliColonne.assign(kColonneSezioni + 1, {});
    for (int c : {1, 2}) {
        grid::CellStyle& st = s.stiliColonne[size_t(c)];
        st.control = CMyGridWnd::kControlPulsante;
        st.interior = kGrigio;
        st.textColor = kBianco;
        st.readOnly = true;
    }
    s.stiliColonne[3].readOnly = true; // the section name is static text

    CMyGridWnd& g = m_wndGridOmega;
    g.numero = 2;
    g.griglia.SetColCount(kColonneOmega);
    // Columns 8 to 12 get width 0. They are storage and not display: ReadOmegaGrid and
    // FineModificaOmega find a row's module, wall and profile through them.
    const int larghezzeO[] = {20, 100, 50, 70, 70, 70, 70, 70, 0, 0, 0, 0, 0};
    for (int c = 0; c < int(std::size(larghezzeO)); ++c)
        g.griglia.SetColWidth(c, larghezza(larghezzeO[c]));
    g.griglia.SetRowHeight(0, kAltezzaIntestazione);
    g.griglia.SetValue(0, 1, Testo(43040, "Modulo"));
    g.griglia.SetValue(0, 2, Testo(43050, "Parete"));
    g.griglia.SetValue(0, 3, QStringLiteral("Pos X"));
    g.griglia.SetValue(0, 4, QStringLiteral("Pos Y"));
    g.griglia.SetValue(0, 5, Testo(43080, "Lunghezza"));
    g.griglia.SetValue(0, 6, Testo(43060, "Orizzontale"));
    g.griglia.SetValue(0, 7, Testo(43070, "Senza offset"));
    g.stiliColonne.assign(kColonneOmega + 1, {});
    g.stiliColonne[1].readOnly = true;
    // The checked and unchecked values must stay the strings ScriviRigaOmega writes; the reading
    // side takes any number other than 0 as checked.
    for (int c : {6, 7}) {
        grid::CellStyle& st = g.stiliColonne[size_t(c)];
        st.control = grid::kControlCheckBox;
        st.checkedValue = QStringLiteral("1");
        st.uncheckedValue = QStringLiteral("0");
        st.choiceList = QString();
    }
    s.daRidisegnare = g.daRidisegnare = true;
}

// ---- Sections grid ------------------------------------------------------------------------

void CProduzioneInfoModel::FillSezioniGrid() {
    CMyGridWnd& g = m_wndGridSezioni;
    COffer* o = Offerta();
    // The previous lock state is kept and put back at the end, so that a fill made while the grid
    // is already locked does not unlock it for its caller.
    const bool bloccata = g.bloccata;
    g.bloccata = true;
    const int n = o ? o->GetNumSezioni() : 0;
    // Passing through zero rows drops the old rows with their values and styles. Without a unit n
    // is 0 and the grid stays empty, with no current cell.
    g.griglia.SetRowCount(0);
    g.griglia.SetRowCount(n);
    g.rigaCorrente = g.colonnaCorrente = -1;
    for (int r = 1; r <= n; ++r) {
        CBaseSect* s = o->GetSezione(r - 1);
        for (int c = 1; c < int(g.stiliColonne.size()) && c <= g.griglia.colCount(); ++c)
            if (!g.stiliColonne[size_t(c)].isEmpty())
                g.griglia.SetStyle(r, c, g.stiliColonne[size_t(c)], true);
        // A missing section keeps its styled but empty row, so that row r still stands for section
        // r - 1 in all the rows below it.
        if (!s) continue;
        g.griglia.SetValue(r, 3, s->GetNomeSezione(0));
        // In custom-length mode (the production data loaded) a section's
        // length and height are its production ones (LunghezzaCustom,
        // AltezzaCustom: GetLunghezza and GetAltezza answer them); its custom
        // length and width are the shifts LunghezzaProduzione and
        // BaseProduzione (GetLunghezzaCustom, GetBaseCustom). The fields are
        // read directly, so that a kind's own length rule cannot show
        // another value than the one the grid writes back.
        const double lunghezza =
            o->LunghezzeCustom && s->LunghezzaCustom > 0 ? s->LunghezzaCustom : s->GetLunghezza();
        const double altezza =
            o->LunghezzeCustom && s->AltezzaCustom > 0 ? s->AltezzaCustom : s->GetAltezza();
        // The order matches columns 4 to 7 and the array v in ReadSezioniGrid, which writes the
        // same four fields back.
        const double valori[4] = {lunghezza, altezza, s->LunghezzaProduzione, s->BaseProduzione};
        for (int k = 0; k < 4; ++k) {
            QString unita;
            double v = 0;
            int decimali = 0;
            // Converts from the unit's own length unit to the grid's. ReadSezioniGrid makes the
            // same call with the two units swapped; a change to one side without the other would
            // alter the lengths at each fill and read.
            COffer::ConvertiUnitaMisura(unita, o->UnitaLunghezza, kUnitaGriglia, valori[k], v, decimali);
            g.griglia.SetValue(r, 4 + k, NumeroCella(v, decimali));
        }
        // The length cell has three looks: grey and editable on the return line, white and
        // editable elsewhere, yellow and read-only for a kind without a production length. With
        // PosRipresa 3 in a stacked unit, rows 1 to 3 are grey and the later ones white, unless
        // they are on the upper deck.
        grid::CellStyle st;
        if (HaLunghezzaProduzione(s)) {
            st.readOnly = false;
            st.interior = InLineaRipresa(*o, s, r - 1) ? kGrigio : kBianco;
        } else {
            st.readOnly = true;
            st.interior = kGiallo;
        }
        g.griglia.SetStyle(r, 4, st);
    }
    FillValoriFiltri();
    // The current cell goes to the first row whose length can be edited. If there is none, both
    // indices keep the -1 set above.
    for (int r = 1; r <= n; ++r)
        if (HaLunghezzaProduzione(o->GetSezione(r - 1))) {
            g.rigaCorrente = r;
            g.colonnaCorrente = 3;
            break;
        }
    g.bloccata = bloccata;
    g.daRidisegnare = true;
}

// Carries the filter banks into columns 8 to 19, from which OnClickCella later feeds the filter
// dialog. A recovery section fills both groups, with zeros for a bank it lacks; a filter section
// fills the first group; other sections leave these cells untouched.
void CProduzioneInfoModel::FillValoriFiltri() {
    CMyGridWnd& g = m_wndGridSezioni;
    COffer* o = Offerta();
    if (!o) return;
    for (int r = 1; r <= g.griglia.rowCount() && r <= o->GetNumSezioni(); ++r) {
        CBaseSect* s = o->GetSezione(r - 1);
        if (!s) continue;
        std::array<int, 6> primo{}, secondo{};
        bool conPrimo = false, conSecondo = false;
        if (auto* rec = dynamic_cast<CRecuperatoreSect*>(s)) {
            primo = ValoriBanco(rec->GetFiltroRec());
            secondo = ValoriBanco(rec->GetFiltroRecEsp());
            conPrimo = conSecondo = true;
        } else if (auto* f = dynamic_cast<CFiltri*>(s)) {
            primo = ValoriBanco(f);
            conPrimo = true;
        }
        for (int k = 0; k < 6; ++k) {
            if (conPrimo) g.griglia.SetValue(r, 8 + k, QString::number(primo[size_t(k)]));
            if (conSecondo) g.griglia.SetValue(r, 14 + k, QString::number(secondo[size_t(k)]));
        }
    }
}

// Takes the four measures of all rows, not just of the edited one, from the grid into the
// sections, and then brings the unit's length, its inspections and the panels into line. What the
// cells show is what gets stored, so a recalculated length must be in its cell before this runs.
void CProduzioneInfoModel::ReadSezioniGrid(bool keepOmegaGrid, bool recalc) {
    COffer* o = Offerta();
    if (!o) return;
    CMyGridWnd& g = m_wndGridSezioni;
    for (int r = 1; r <= g.griglia.rowCount() && r <= o->GetNumSezioni(); ++r) {
        CBaseSect* s = o->GetSezione(r - 1);
        if (!s) continue;
        double v[4];
        for (int k = 0; k < 4; ++k) {
            QString unita;
            int decimali = 0;
            COffer::ConvertiUnitaMisura(unita, kUnitaGriglia, o->UnitaLunghezza, g.Numero(r, 4 + k), v[k],
                                        decimali);
        }
        s->LunghezzaCustom = v[0];
        s->AltezzaCustom = v[1];
        s->LunghezzaProduzione = v[2];
        s->BaseProduzione = v[3];
    }
    o->CalcLunghezzaMacchina();
    o->UpdateIspezioni();
    // Pending edits of the omega grid decide the path. Without them the panels are recalculated
    // here and the omega grid is refilled, unless the caller wants it kept. With them
    // ApplyOmegaGrid reads the edited rows into the unit first and recalculates afterwards; a
    // refill at this point would throw the edits away.
    if (recalc && !m_wndGridOmega.modificata) o->CalcolaPannelli(true, 0);
    if (recalc && m_wndGridOmega.modificata)
        ApplyOmegaGrid(true);
    else if (!keepOmegaGrid)
        FillOmegaGrid();
}

// With custom lengths on, GetLunghezza answers the stored custom length, so the mode is switched
// off for this one call to get the length the section works out for itself, and then restored. The
// cell alone is changed: the caller has to mark the grid as modified and start the recalculation
// that takes the value over.
void CProduzioneInfoModel::MostraLunghezzaRicalcolata(int riga, CBaseSect& sezione) {
    COffer* o = Offerta();
    const bool caricati = o && o->LunghezzeCustom;
    if (o) o->LunghezzeCustom = false;
    const int lunghezza = sezione.GetLunghezza();
    if (o) o->LunghezzeCustom = caricati;
    m_wndGridSezioni.griglia.SetValue(riga, 4, QString::number(lunghezza));
    m_wndGridSezioni.daRidisegnare = true;
}

// Runs when editing of a cell ends and acts only if a value really changed. It doesn't store the
// value; it looks up which module holds the edited section, so that ModuloScelto names it, or
// stays -1 if no module contains it, and enables the command that applies the lengths when one
// does.
long CProduzioneInfoModel::FineModificaSezioni(long wParam) {
    CMyGridWnd& g = m_wndGridSezioni;
    if (!g.modificata || !g.cellaCambiata) return 0;
    COffer* o = Offerta();
    if (o) {
        o->ModuloScelto = -1;
        const int riga = int(wParam & 0xFFFF);
        const CBaseSect* s = riga >= 1 ? o->GetSezione(riga - 1) : nullptr;
        if (s)
            for (size_t i = 0; i < o->Moduli.size(); ++i) {
                const auto& lista = o->Moduli[i].Sezioni;
                if (std::find(lista.begin(), lista.end(), s) == lista.end()) continue;
                o->ModuloScelto = int(i);
                m_controlli.abilitaApplicaLunghezze = true;
                break;
            }
    }
    // Clearing the flag uses up the change: a second end-of-edit call without a new change returns
    // at the top.
    g.cellaCambiata = false;
    Aggiorna();
    return 0;
}

// Opens the dialog that belongs to the clicked button. A missing dialog, or any answer but IDOK,
// leaves before the grid is marked as modified and before anything is recalculated.
long CProduzioneInfoModel::OnClickCella(long wParam, long griglia) {
    if (griglia != 1) return 1;
    COffer* o = Offerta();
    if (!o) return 1;
    // The row is in the low 16 bits and the column in the next 16: 65539, which is 0x00010003, is
    // column 1 of row 3.
    const int riga = int(wParam & 0xFFFF), colonna = int((wParam >> 16) & 0xFFFF);
    CBaseSect* s = riga >= 1 ? o->GetSezione(riga - 1) : nullptr;
    if (!s || (colonna != 1 && colonna != 2)) return 1;
    const int tipo = s->GetTipo();
    CMyGridWnd& g = m_wndGridSezioni;
    auto banco = [&](int primaColonna) {
        std::array<int, 6> v{};
        for (int k = 0; k < 6; ++k)
            v[size_t(k)] = int(g.Numero(riga, primaColonna + k));
        return v;
    };

    if (colonna == 1 && (tipo == SezCameraMiscela || tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3 ||
                         tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo)) {
        bool cambiata = false;
        if (!m_host.dlgSerrande || m_host.dlgSerrande(*s, cambiata) != IDOK) return 1;
        // The length is shown again only when it follows the dampers. This comes before
        // RecalcStructure because a read of the grid stores whatever length the cell shows; the
        // old number would otherwise be stored back as the section's custom length.
        if (cambiata && !LunghezzaIndipendente(*s)) {
            Message m;
            m.text = thePrintTextTable.TextOr(
                710110, QStringLiteral("La modifica delle dimensioni della serranda causerà il ricalcolo "
                                       "della lunghezza della sezione."));
            notifier().show(m);
            MostraLunghezzaRicalcolata(riga, *s);
        }
        g.modificata = true;
        RecalcStructure();
    } else if (colonna == 1 && tipo == SezSilenziatore) {
        if (!m_host.dlgSilenziatore || m_host.dlgSilenziatore(*s) != IDOK) return 1;
        g.modificata = true;
        RecalcStructure();
    } else if (colonna == 1 && tipo == SezVentilatore) {
        bool cambiata = false;
        if (!m_host.dlgVentilatore || m_host.dlgVentilatore(*s, cambiata) != IDOK) return 1;
        if (cambiata) MostraLunghezzaRicalcolata(riga, *s);
        g.modificata = true;
        // A recovery section has its filters on button 2, since the first branch already uses its
        // button 1 for the dampers. Plain filter sections use button 1.
        RecalcStructure();
    } else if ((colonna == 1 && (COffer::IsFiltro(s) || tipo == SezFiltroAssoluto)) ||
               (colonna == 2 && (tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo))) {
        std::array<int, 6> esp{};
        if (colonna == 2) {
            auto* rec = dynamic_cast<CRecuperatoreSect*>(s);
            // With neither bank fitted there is nothing to edit, so the dialog is not opened. If
            // only one is fitted, the dialog still gets two sets of six values, the other one
            // being zeros.
            if (!rec || (!HaBanco(rec->GetFiltroRec()) && !HaBanco(rec->GetFiltroRecEsp()))) return 1;
            if (HaBanco(rec->GetFiltroRecEsp())) esp = banco(14);
        }
        if (!m_host.dlgFiltri || m_host.dlgFiltri(*s, banco(8), esp) != IDOK) return 1;
        // A filter change takes another way than the branches above: the unit is marked as
        // unsaved, divided into modules again and redrawn, without RecalcStructure and without
        // marking the grid as modified.
        m_bSalvato = false;
        o->DividiInModuli();
        Invia(kHintRidisegno, false);
    }
    return 1;
}

// ---- Omega grid ---------------------------------------------------------------------------

void CProduzioneInfoModel::ScriviRigaOmega(int riga, const infoOmega& o, int modulo, int parete, int indice,
                                           const QString& nomeModulo) {
    grid::GridParam& g = m_wndGridOmega.griglia;
    const auto& stili = m_wndGridOmega.stiliColonne;
    for (int c = 1; c <= 7; ++c) {
        grid::CellStyle st = c < int(stili.size()) ? stili[size_t(c)] : grid::CellStyle();
        // Has to be read before the overlay, which sets readOnly to false; otherwise the module
        // name would become editable.
        const bool statico = st.readOnly.value_or(false); // the module name is static text
        st.overlay(StileAbilitato());
        if (statico) st.readOnly = true;
        g.SetStyle(riga, c, st, true);
    }
    g.SetValue(riga, 1, nomeModulo);
    g.SetValue(riga, 2, NomeParete(parete));
    g.SetValue(riga, 3, Mm(o.POSXOMEGA));
    g.SetValue(riga, 4, Mm(o.POSYOMEGA));
    g.SetValue(riga, 5, Mm(o.LUNGHEZZA));
    g.SetValue(riga, 6, o.ORIZZONTALE ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetValue(riga, 7, o.SOLODIVISIONE ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetValue(riga, 8, QString::number(modulo));
    g.SetValue(riga, 9, QString::number(parete));
    // An empty index cell marks a row that has no profile in the unit yet. FineModificaOmega and
    // RefreshOmegaRow pass over such a row, and ReadOmegaGrid builds its profile from a default
    // one and then writes the index in.
    g.SetValue(riga, 10, indice >= 0 ? QString::number(indice) : QString());
    g.SetValue(riga, 11, QString::number(o.TIPOPROFILO));
    g.SetValue(riga, 12, o.ESCLUDI ? QStringLiteral("1") : QStringLiteral("0"));
}

// Puts the profiles of all modules and of up to six walls into the grid, not just those of the
// chosen wall, because ReadOmegaGrid can rebuild every wall from these rows. Edits not yet read
// into the unit are lost here, since all rows are written again from its lists.
void CProduzioneInfoModel::FillOmegaGrid(int) {
    CMyGridWnd& g = m_wndGridOmega;
    g.griglia.SetRowCount(0);
    g.rigaCorrente = g.colonnaCorrente = -1;
    COffer* o = Offerta();
    if (!o || o->Moduli.empty()) {
        g.modoScorrimento = 8;
        g.daRidisegnare = true;
        return;
    }
    g.bloccata = true;
    for (int i = 0; i < int(o->Moduli.size()); ++i) {
        const infoPannelliSezione& m = o->Moduli[size_t(i)];
        for (int j = 0; j < 6 && j < int(m.Pareti.size()); ++j) {
            // The first row this wall will take. For a wall without profiles it lies past the last
            // row, so the loop that hides rows does nothing.
            const int prima = g.griglia.rowCount() + 1;
            const CSortingArray<infoOmega>& lista = m.Pareti[size_t(j)].Omega;
            for (int k = 0; k < lista.GetSize(); ++k) {
                const int riga = g.griglia.rowCount() + 1;
                g.griglia.SetRowCount(riga);
                ScriviRigaOmega(riga, lista[k], i, j, k, QStringLiteral("Sect. %1").arg(i + 1));
            }
            // Rows of the walls not on display get height 0: out of sight, but still present for
            // the read.
            if (j != m_controlli.parete)
                for (int r = prima; r <= g.griglia.rowCount(); ++r)
                    g.griglia.SetRowHeight(r, 0);
        }
    }
    // Row 0 is the header, so after a fill no profile is current and OnEliminaOmega refuses to
    // delete until a row has been chosen.
    g.rigaCorrente = 0;
    g.colonnaCorrente = 3;
    g.bloccata = false;
    g.daRidisegnare = true;
    // The count includes the rows of height 0: three walls with 5 profiles each make 15 rows and
    // give mode 1, although 5 rows are visible.
    g.modoScorrimento = g.griglia.rowCount() < 13 ? 8 : 1;
}

// Rebuilds the profile lists from the rows. A profile whose row is gone simply doesn't come back,
// which is how a deletion reaches the unit. With m_bTuttePareti false, the wall on display is
// rebuilt in all modules and the other walls are left alone. References into a rebuilt list are no
// longer valid afterwards.
void CProduzioneInfoModel::ReadOmegaGrid() {
    COffer* o = Offerta();
    if (!o) return;
    const int w = m_controlli.parete;
    // The lists before they are emptied: a row that names a profile of its
    // wall starts from that profile, so that what the grid does not show
    // (edge flag, value, offset, panel indices, drawing data) is kept.
    std::vector<std::array<CSortingArray<infoOmega>, 6>> prima(o->Moduli.size());
    for (size_t i = 0; i < o->Moduli.size(); ++i)
        for (int j = 0; j < 6 && j < int(o->Moduli[i].Pareti.size()); ++j)
            prima[i][size_t(j)] = o->Moduli[i].Pareti[size_t(j)].Omega;
    // The condition must be the counterpart of the one that skips rows below. A wall emptied here
    // whose rows are then skipped would lose its profiles, and one read without being emptied
    // would be added to its old list.
    for (infoPannelliSezione& m : o->Moduli)
        for (int j = 0; j < 6 && j < int(m.Pareti.size()); ++j)
            if (m_bTuttePareti || j == w) m.Pareti[size_t(j)].Omega.RemoveAll();
    CMyGridWnd& g = m_wndGridOmega;
    for (int r = 1; r <= g.griglia.rowCount(); ++r) {
        const int parete = int(g.Numero(r, 9));
        if (!m_bTuttePareti && parete != w) continue;
        const int modulo = int(g.Numero(r, 8));
        if (modulo < 0 || modulo >= int(o->Moduli.size()) || parete < 0 || parete > 5 ||
            parete >= int(o->Moduli[size_t(modulo)].Pareti.size()))
            continue;
        infoOmega p;
        const CSortingArray<infoOmega>& vecchia = prima[size_t(modulo)][size_t(parete)];
        // The text is tested as well as the number, so that a new row with an empty index cell
        // cannot be taken for profile 0 and inherit its hidden data.
        const bool conIndice = !g.griglia.value(r, 10).trimmed().isEmpty();
        const int indice = int(g.Numero(r, 10));
        if (conIndice && indice >= 0 && indice < vecchia.GetSize()) p = vecchia[indice];
        // The rounding covers every row that is read, edited or not: a profile stored at 1200.004
        // is shown as 1200 and is stored as 1200 from here on.
        p.POSXOMEGA = g.Millimetri(r, 3);
        p.POSYOMEGA = g.Millimetri(r, 4);
        p.LUNGHEZZA = g.Millimetri(r, 5);
        p.ORIZZONTALE = g.Numero(r, 6) != 0;
        p.SOLODIVISIONE = g.Numero(r, 7) != 0;
        p.TIPOPROFILO = int(g.Numero(r, 11));
        p.ESCLUDI = g.Numero(r, 12) != 0;
        // The row names its profile's place in the rebuilt list, so that a
        // later edit or read of the grid (a delete without recalculation does
        // not fill it again) finds that profile and not its neighbour.
        const int k = o->Moduli[size_t(modulo)].Pareti[size_t(parete)].Omega.FindOrAdd(p);
        if (k >= 0) g.griglia.SetValue(r, 10, QString::number(k));
    }
}

// The grid is read before the panels are calculated, so that they are built on the edited
// profiles. With recalc false the edits are just stored and redrawn, and the frame gets no
// message.
void CProduzioneInfoModel::ApplyOmegaGrid(bool recalc) {
    COffer* o = Offerta();
    ReadOmegaGrid();
    if (recalc && o) o->CalcolaPannelli(false, 0);
    m_wndGridOmega.modificata = false;
    Invia(kHintRidisegno, true);
    if (recalc) AlFrame(kMsgRefresh2D, 1, 0);
}

// Hands the rows to the unit after an edit, an addition or a deletion. With automatic
// recalculation the whole structure is worked out and the grid filled again; without it the grid
// is just read and redrawn, and nothing at all happens if ModuloScelto isn't a valid module, so
// callers have to set it first.
void CProduzioneInfoModel::SortAndApplyOmegas() {
    COffer* o = Offerta();
    if (!o) return;
    if (m_controlli.ricalcoloAutomatico) {
        m_wndGridOmega.modificata = true;
        // ModuloSelezionato counts from 1: module 0 is passed on as 1. Both selections hold for
        // this recalculation alone and go back to -1 below. The wall is left unset when adjacent
        // profiles move too, since the change may then reach other walls.
        o->ModuloSelezionato = short(o->ModuloScelto + 1);
        if (!m_controlli.spostaOmegaAdiacenti) o->PareteSelezionata = o->PareteScelta;
        ApplyStructureChanges(false, true);
        FillOmegaGrid();
        o->ModuloSelezionato = -1;
        o->PareteSelezionata = -1;
    } else if (o->ModuloScelto >= 0 && o->ModuloScelto < int(o->Moduli.size())) {
        // The wall's list is rebuilt from the grid in grid order.
        ReadOmegaGrid();
        Invia(kHintRidisegno, true);
    }
}

// Carries a move over to the adjacent profiles through SpostaOmegaAdiacenti, which calls back for
// the neighbours on a profile's own wall and for the doors beside it. Panel changes are added to
// m_bPannelliCambiati and never reset here; FineModificaOmega clears it at the start of an edit.
EsitoOmegaAdiacenti CProduzioneInfoModel::PropagaOmega(COffer& o, int modulo, int parete, int indice,
                                                       double dx, double dy) {
    SeguitoOmega seguito;
    // The last argument keeps MoveOmega out of length mode, where it would call PropagaOmega again
    // and recurse.
    seguito.omegaStessaParete = [this](const infoOmega& v, int mod, int par, int, double ddx, double ddy) {
        // v is an element of the unit's list: its neighbours on its own wall follow.
        MoveOmega(const_cast<infoOmega&>(v), mod, par, ddx, ddy, false);
    };
    seguito.pannelli = [this](const infoOmega& v, int mod, int par, int, double ddx, double ddy) {
        return AdjustPanelsForOmega(v, mod, par, ddx, ddy);
    };
    const EsitoOmegaAdiacenti esito =
        SpostaOmegaAdiacenti(o, modulo, parete, indice, dx, dy, m_controlli.spostaOmegaAdiacenti, seguito);
    if (esito.pannelliCambiati) m_bPannelliCambiati = true;
    return esito;
}

// Compares addresses, not values: the argument must be the list's own element. A copy gives -1,
// and two profiles with equal values stay distinct.
int CProduzioneInfoModel::IndiceOmega(const infoOmega& omega, int modulo, int parete) const {
    COffer* o = Offerta();
    if (!o || modulo < 0 || modulo >= int(o->Moduli.size())) return -1;
    const infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (parete < 0 || parete >= int(m.Pareti.size())) return -1;
    const CSortingArray<infoOmega>& lista = m.Pareti[size_t(parete)].Omega;
    for (int k = 0; k < lista.GetSize(); ++k)
        if (&lista[k] == &omega) return k;
    return -1;
}

// Makes the profiles that touch p0 on its own wall follow it. It must run while p0 is still at its
// old position, since the contacts are found by comparing coordinates. Without length mode p0
// itself is not moved. In length mode dx or dy is the change in length, and the profile standing
// at p0's far end is the one that moves. Nothing happens when the option to move adjacent profiles
// is off.
void CProduzioneInfoModel::MoveOmega(infoOmega& p0, int modulo, int parete, double dx, double dy,
                                     bool lengthMode) {
    COffer* o = Offerta();
    if (!m_controlli.spostaOmegaAdiacenti || !o || modulo < 0 || modulo >= int(o->Moduli.size())) return;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (parete < 0 || parete >= int(m.Pareti.size())) return;
    CSortingArray<infoOmega>& lista = m.Pareti[size_t(parete)].Omega;
    const double e = LarghezzaOmega(*o, m);

    bool follow = lengthMode;
    int f = -1;
    infoOmega* p = &p0;
    for (int k = 0; k < lista.GetSize(); ++k) {
        infoOmega& r = lista[k];
        if (&r == p) continue;
        bool cambiato = false;
        if (p->ORIZZONTALE) {
            if (dy != 0 && !follow && !r.ORIZZONTALE) {
                // A vertical profile ending at p grows; one starting at p's far edge shifts and
                // shrinks, so that its other end stays put. With e 40, p at y 1000 and dy 50: a
                // profile from 0 to 1000 becomes 1050 long, and one from 1040 with length 960
                // starts at 1090 with length 910, still ending at 2000. A SOLODIVISIONE profile
                // takes up no width, so both sides meet at 1000.
                if (r.POSYOMEGA + r.LUNGHEZZA == p->POSYOMEGA) {
                    r.LUNGHEZZA += dy;
                    cambiato = true;
                } else if (r.POSYOMEGA == p->POSYOMEGA + (p->SOLODIVISIONE ? 0 : e)) {
                    r.POSYOMEGA += dy;
                    r.LUNGHEZZA -= dy;
                    cambiato = true;
                }
            }
            // The profile at the far end takes p's place and the scan starts again from the first
            // one (k becomes 0 after the increment), now with the rules for a plain move. That
            // second pass also lengthens p0: with p0 from 0 to 1200, a vertical at 1200 and dx
            // 100, p0 ends at the vertical and grows to 1300.
            if (follow && dx != 0 && !r.ORIZZONTALE && r.POSXOMEGA == p->POSXOMEGA + p->LUNGHEZZA) {
                p = &r;
                f = k;
                follow = false;
                k = -1;
                continue;
            }
        } else {
            if (dx != 0 && !follow && r.ORIZZONTALE) {
                // The same two cases turned by a quarter: horizontal profiles that end at the
                // vertical one grow by dx, and those that begin at its far edge start later and
                // lose as much length.
                if (r.POSXOMEGA + r.LUNGHEZZA == p->POSXOMEGA) {
                    r.LUNGHEZZA += dx;
                    cambiato = true;
                } else if (r.POSXOMEGA == p->POSXOMEGA + (p->SOLODIVISIONE ? 0 : e)) {
                    if (AdjustPanelsForOmega(r, modulo, parete, dx, dy)) m_bPannelliCambiati = true;
                    r.POSXOMEGA += dx;
                    r.LUNGHEZZA -= dx;
                    cambiato = true;
                }
            }
            if (follow && dy != 0 && r.ORIZZONTALE && r.POSYOMEGA == p->POSYOMEGA + p->LUNGHEZZA) {
                p = &r;
                f = k;
                follow = false;
                k = -1;
                continue;
            }
        }
        // RefreshOmegaRow looks for the row on the wall on display, whichever wall the profile is
        // on. Without this test, a change on another wall would overwrite the displayed row that
        // has the same index.
        if (cambiato && parete == m_controlli.parete) RefreshOmegaRow(r, k, modulo);
    }
    if (!lengthMode) return;
    if (m_controlli.spostaOmegaAdiacenti) {
        // Looked up again because p may by now be the profile at the far end and no longer p0.
        const int indice = IndiceOmega(*p, modulo, parete);
        const EsitoOmegaAdiacenti esito = PropagaOmega(*o, modulo, parete, indice, dx, dy);
        if (esito.basamentoCambiato) o->BasamentoCambiato = true;
    }
    // Moved last: the scan above compares its neighbours with the old position, and so must not
    // see the new one.
    p->POSXOMEGA += dx;
    p->POSYOMEGA += dy;
    RefreshOmegaRow(*p, f, modulo);
}

// Fits the doors on either side of a vertical profile to its move, and answers whether any was
// changed. The new measures go into the section that holds the door, not into the panels. With dx
// 30 and a door panel after it at 1240, the door becomes 30 narrower and starts at 1270; a door
// before it becomes 30 wider and keeps its start. Horizontal profiles change nothing.
bool CProduzioneInfoModel::AdjustPanelsForOmega(const infoOmega& r, int modulo, int parete, double dx,
                                                double dy) {
    COffer* o = Offerta();
    if ((dx == 0 && dy == 0) || !o || modulo < 0 || modulo >= int(o->Moduli.size())) return false;
    if (r.ORIZZONTALE) return false;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (parete < 0 || parete >= int(m.Pareti.size())) return false;
    std::vector<svilPann>& pannelli = m.Pareti[size_t(parete)].Sviluppi;
    // Gives null for an index outside the list, for a panel that isn't a door and for one marked
    // bSoloLamiera, so that both sides below use the same test.
    auto porta = [&](int i) -> svilPann* {
        if (i < 0 || i >= int(pannelli.size())) return nullptr;
        svilPann& p = pannelli[size_t(i)];
        return p.bDoor != 0 && !p.bSoloLamiera ? &p : nullptr;
    };
    bool esito = false;
    if (svilPann* destra = porta(r.pannelloDopo))
        if (CBaseSect* s = o->FindSezioneAQuota(destra, &m)) {
            s->LarghezzaPorta -= dx;
            s->QuotaPorta = destra->posx + dx;
            s->PortaEsecutivoExtra = 0;
            s->PortaEsecutivo = 1;
            esito = true;
        }
    if (r.pannelloPrima >= 0 && r.pannelloPrima < int(pannelli.size())) {
        svilPann* sinistra = porta(r.pannelloPrima);
        if (!sinistra) return esito;
        if (CBaseSect* s = o->FindSezioneAQuota(sinistra, &m)) {
            s->LarghezzaPorta += dx;
            s->QuotaPorta = sinistra->posx;
            s->PortaEsecutivoExtra = 0;
            s->PortaEsecutivo = 1;
            return true;
        }
    }
    return esito;
}

// Rows of all modules and walls share the grid, so a row is identified by index, module and
// displayed wall together, never by its position. An index of -1 matches none, because rows
// without a profile are skipped.
void CProduzioneInfoModel::RefreshOmegaRow(const infoOmega& p, int indice, int modulo) {
    CMyGridWnd& g = m_wndGridOmega;
    for (int r = 1; r <= g.griglia.rowCount(); ++r) {
        if (g.griglia.value(r, 10).trimmed().isEmpty()) continue;
        if (int(g.Numero(r, 10)) != indice || int(g.Numero(r, 8)) != modulo ||
            int(g.Numero(r, 9)) != m_controlli.parete)
            continue;
        g.griglia.SetValue(r, 3, Mm(p.POSXOMEGA));
        g.griglia.SetValue(r, 4, Mm(p.POSYOMEGA));
        g.griglia.SetValue(r, 5, Mm(p.LUNGHEZZA));
        for (int c = 3; c <= 5; ++c)
            g.griglia.SetStyle(r, c, StileAbilitato());
        g.daRidisegnare = true;
        return;
    }
}

// Compares the edited row with the stored profile, lets neighbours, doors and base frame follow
// the difference, and then hands the grid to the recalculation. The profile's own new position
// isn't written here after a move: it reaches the unit when the grid is read.
long CProduzioneInfoModel::FineModificaOmega(long wParam) {
    CMyGridWnd& g = m_wndGridOmega;
    if (!g.modificata || !g.cellaCambiata) return 0;
    const int riga = int(wParam & 0xFFFF);
    if (riga <= 0 || riga > g.griglia.rowCount()) return 0;
    m_bPannelliCambiati = false;
    g.cellaCambiata = false;
    COffer* o = Offerta();
    if (!o) return 1;

    // A row added since the last fill names no profile yet (its index cell
    // is empty): its values reach the unit with the next read of the grid.
    if (g.griglia.value(riga, 10).trimmed().isEmpty()) return 1;
    const int modulo = int(g.Numero(riga, 8)), parete = int(g.Numero(riga, 9)),
              indice = int(g.Numero(riga, 10));
    if (modulo < 0 || modulo >= int(o->Moduli.size())) return 1;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    if (parete < 0 || parete > 5 || parete >= int(m.Pareti.size())) return 1;
    CSortingArray<infoOmega>& lista = m.Pareti[size_t(parete)].Omega;
    if (indice < 0 || indice >= lista.GetSize()) return 1;
    infoOmega& p = lista[indice];
    const double x1 = g.Millimetri(riga, 3), y1 = g.Millimetri(riga, 4), l1 = g.Millimetri(riga, 5);
    const bool noOffset = g.Numero(riga, 7) != 0;
    double dx = Delta(x1, p.POSXOMEGA), dy = Delta(y1, p.POSYOMEGA);
    const double dL = Delta(l1, p.LUNGHEZZA);
    // A change of the offset box alone also counts as an edit, although it moves nothing.
    bool cambiata = !(dx == 0 && dy == 0 && dL == 0 && noOffset == p.SOLODIVISIONE);

    // The flag may be raised below for the recalculation of this edit; its earlier value comes
    // back at the end of the method.
    const bool basamento = o->BasamentoCambiato;
    // A change of position takes precedence: if the length changed as well, it is not passed on to
    // the neighbours. Both calls compare with the old position, so p must not be moved before
    // them.
    if (dx != 0 || dy != 0) {
        if (m_controlli.spostaOmegaAdiacenti) {
            PropagaOmega(*o, modulo, parete, indice, dx, dy);
        }
        MoveOmega(p, modulo, parete, dx, dy, false);
    } else {
        // A change of length is treated as a move of the far end, along x for a horizontal profile
        // and along y for a vertical one. MoveOmega in length mode then looks for the profile
        // standing there.
        if (p.ORIZZONTALE)
            dx = dL;
        else
            dy = dL;
        if (dx != 0 || dy != 0) {
            MoveOmega(p, modulo, parete, dx, dy, true);
            cambiata = true;
        }
    }

    // A reinforcement of the base frame under a floor post follows it.
    if (!p.ORIZZONTALE && !p.SOLODIVISIONE && parete == kParetePavimento && p.POSYOMEGA == 0 && dx != 0) {
        const double gT = LarghezzaTraverso(), t = ProfiloTelaio(*o, m), e = LarghezzaOmega(*o, m);
        for (infoBasamento& b : m.Basamento) {
            if (!b.BRINFORZO || !b.SUBASE || !(b.XRINFORZO > -1)) continue;
            // Compares centre lines, with the post brought into the frame's coordinates by adding
            // the frame profile t. With t 50, e 40 and the post at 1000, a reinforcement at 1070
            // matches, as LarghezzaTraverso is 0; a dx of 100 takes it to 1170. The post's
            // position is still the old one here, as the comparison requires.
            if (b.XRINFORZO + gT / 2 != p.POSXOMEGA + t + e / 2) continue;
            b.XRINFORZO += dx;
            o->BasamentoCambiato = true;
            o->CollectBasamentoInfo();
            break;
        }
    }

    if (cambiata && m_controlli.ricalcoloAutomatico) {
        // Must come before SortAndApplyOmegas, which can empty and rebuild the list that p refers
        // into; p isn't to be used after that call.
        if (dx != 0 && AdjustPanelsForOmega(p, modulo, parete, dx, dy)) m_bPannelliCambiati = true;
        // Limits the read to the wall on display. Profiles that followed on other walls were
        // changed in the unit, while their hidden rows still show the old values; reading all the
        // walls would put them back.
        m_bTuttePareti = false;
        o->ModuloScelto = modulo;
        if (!m_controlli.spostaOmegaAdiacenti) o->PareteScelta = short(parete);
        SortAndApplyOmegas();
        m_bTuttePareti = true;
        o->ModuloScelto = -1;
        // Needed only if a door changed its measures. Both the flag and the calculation hook are
        // tested, since the hook may be unset.
        if (m_bPannelliCambiati) {
            if (calcolaQuoteModuli) calcolaQuoteModuli(*o);
            if (m_controlli.parete == kPareteTetto) RefreshDrawing();
        }
    } else if (!cambiata && m_controlli.ricalcoloAutomatico) {
        // Nothing differs from the unit, so the grid is stored and redrawn without recalculating,
        // which also clears its modified flag.
        ApplyOmegaGrid(false);
    }
    o->BasamentoCambiato = basamento;
    return 1;
}

// The grid numbers are those LayoutGriglie assigns: 1 for the sections and 2 for the omega
// profiles. Any other number is ignored.
long CProduzioneInfoModel::OnFineModificaCella(long wParam, long griglia) {
    if (griglia == 2) return FineModificaOmega(wParam);
    if (griglia == 1) return FineModificaSezioni(wParam);
    return 0;
}

// ---- Adding and deleting profiles -----------------------------------------------------------

namespace {

// The panel the drawing's context menu chose (the offer's selected module
// and panel) on wall `w` of that module; null when any of them is missing.
const svilPann* PannelloScelto(COffer& o, int w) {
    if (o.ModuloScelto < 0 || o.ModuloScelto >= int(o.Moduli.size())) return nullptr;
    const infoPannelliSezione& m = o.Moduli[size_t(o.ModuloScelto)];
    if (w < 0 || w >= int(m.Pareti.size())) return nullptr;
    const std::vector<svilPann>& pannelli = m.Pareti[size_t(w)].Sviluppi;
    if (o.PannelloSelezionato < 0 || o.PannelloSelezionato >= int(pannelli.size())) return nullptr;
    // Points into the module's own panel list, so callers must be done with it before they start a
    // recalculation.
    return &pannelli[size_t(o.PannelloSelezionato)];
}

} // namespace

// Adds a profile across the middle of the chosen panel. It is written as a new grid row with no
// index and not put into the unit directly; SortAndApplyOmegas then takes the usual way from the
// grid to the unit.
void CProduzioneInfoModel::AddOmegaOnPanel(bool orizzontale, bool noOffset) {
    COffer* o = Offerta();
    const svilPann* scelto = o ? PannelloScelto(*o, m_controlli.parete) : nullptr;
    if (!scelto) return;
    const int modulo = o->ModuloScelto, w = m_controlli.parete;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    const svilPann& pan = *scelto;
    o->PareteScelta = short(w);
    const double e = LarghezzaOmega(*o, m);
    infoOmega p;
    p.ORIZZONTALE = orizzontale;
    p.SOLODIVISIONE = noOffset;
    if (orizzontale) {
        p.POSXOMEGA = pan.posx;
        // Half the profile width is taken off so that its centre, not its edge, falls on the
        // panel's middle: on a panel from 0 to 1000 with e 40 it starts at 480 and covers 480 to
        // 520.
        p.POSYOMEGA = pan.posy + pan.lucey / 2 - e / 2;
        p.LUNGHEZZA = pan.lucex;
    } else {
        p.POSXOMEGA = pan.posx + pan.lucex / 2 - e / 2;
        p.POSYOMEGA = pan.posy;
        p.LUNGHEZZA = pan.lucey;
    }
    const int riga = m_wndGridOmega.griglia.rowCount() + 1;
    m_wndGridOmega.griglia.SetRowCount(riga);
    ScriviRigaOmega(riga, p, modulo, w, -1, QStringLiteral("Sect. %1 ").arg(modulo + 1));
    SortAndApplyOmegas();
    o->PareteScelta = -1;
    m_wndGridOmega.modificata = true;
}

void CProduzioneInfoModel::AddOmegaRing() {
    COffer* o = Offerta();
    const svilPann* scelto = o ? PannelloScelto(*o, m_controlli.parete) : nullptr;
    if (!scelto) return;
    const int modulo = o->ModuloScelto, w = m_controlli.parete;
    infoPannelliSezione& m = o->Moduli[size_t(modulo)];
    const svilPann& pan = *scelto;
    o->PareteScelta = short(w);
    const double P = o->GetProfiloSerie(-1);
    // The ring is made only on a panel that takes the full clear height: it starts at 0 and
    // measures the module's height less two frame profiles. With a height of 1300 and P 50, the
    // panel must be exactly 1200.
    if (pan.posy != 0 || pan.lucey != m.AltezzaModulo - 2 * P) return;
    const double e = LarghezzaOmega(*o, m);
    for (int parete : {1, 3, 4, 5}) {
        infoOmega p;
        p.POSXOMEGA = pan.posx + pan.lucex / 2 - e / 2;
        p.POSYOMEGA = pan.posy;
        // Walls 1 and 3 take the panel's height, walls 4 and 5 the module's full width. All four
        // profiles get the same x, so that they line up.
        p.LUNGHEZZA = parete == 1 || parete == 3 ? pan.lucey : m.BaseModulo;
        const int riga = m_wndGridOmega.griglia.rowCount() + 1;
        m_wndGridOmega.griglia.SetRowCount(riga);
        ScriviRigaOmega(riga, p, modulo, parete, -1, QStringLiteral("Sect. %1 ").arg(modulo + 1));
    }
    // Called once, after all four rows are in the grid. The rows of walls other than the displayed
    // one are read only while m_bTuttePareti is true, which is why FineModificaOmega sets it back
    // after each edit. Unlike AddOmegaOnPanel, this recalculates even with the automatic option
    // off.
    ApplyOmegaGrid(true);
    o->PareteScelta = -1;
    // ApplyOmegaGrid has just cleared this flag; it is set again so that the grid still counts as
    // edited.
    m_wndGridOmega.modificata = true;
}

void CProduzioneInfoModel::OnAggiungiOmegaVerticale() {
    COffer* o = Offerta();
    const svilPann* scelto = o ? PannelloScelto(*o, m_controlli.parete) : nullptr;
    if (!scelto) return;
    const int modulo = o->ModuloScelto, w = m_controlli.parete;
    const svilPann& pan = *scelto;
    infoOmega p;
    p.POSXOMEGA = pan.posx + pan.lucex / 2;
    p.POSYOMEGA = 0;
    // The profile runs the unit's full outer measure from 0, whatever the panel's own height: the
    // width on walls 4 and 5, the height on the others. The panel gives just the x position.
    p.LUNGHEZZA = w >= 4 ? o->GetBaseEsterna(99) : o->GetAltezzaEsterna(99);
    const int riga = m_wndGridOmega.griglia.rowCount() + 1;
    m_wndGridOmega.griglia.SetRowCount(riga);
    ScriviRigaOmega(riga, p, modulo, w, -1, QStringLiteral("Modulo %1 ").arg(modulo + 1));
    m_wndGridOmega.griglia.SetValue(riga, 2, QString(QChar('A' + w)));
    m_wndGridOmega.modificata = true;
    ApplyStructureChanges(false, true);
}

// Deletes the current profile by removing its row and letting the grid be read again. It needs a
// cell to have been clicked and a current row other than the header.
void CProduzioneInfoModel::OnEliminaOmega() {
    CMyGridWnd& g = m_wndGridOmega;
    COffer* o = Offerta();
    if (!o || !g.cliccata || g.rigaCorrente < 1 || g.rigaCorrente > g.griglia.rowCount()) return;
    g.modificata = true;
    o->PareteScelta = short(m_controlli.parete);
    const int moduloPrima = o->ModuloScelto;
    // Read before the row is removed, as its number is lost afterwards. SortAndApplyOmegas needs a
    // valid module when automatic recalculation is off; the earlier choice is put back at the end.
    o->ModuloScelto = int(g.Numero(g.rigaCorrente, 8));
    g.griglia.RemoveRows(g.rigaCorrente, g.rigaCorrente);
    // The last remaining row becomes current, or none if the grid is now empty, so that the
    // current row never points past the end.
    if (g.griglia.rowCount() > 0) {
        g.rigaCorrente = g.griglia.rowCount();
        g.colonnaCorrente = 1;
    } else {
        g.rigaCorrente = g.colonnaCorrente = -1;
    }
    g.daRidisegnare = true;
    SortAndApplyOmegas();
    o->PareteScelta = -1;
    o->ModuloScelto = moduloPrima;
}

} // namespace zan
