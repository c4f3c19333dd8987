/*
 * Holds the state and rules of a dialog that edits one wall panel: its kind, its hinge side and
 * its list of openings. OnInitDialog must run first, as it lays out the grid and finds the section
 * behind the panel. Adding, deleting or editing an opening changes the panel's own list at once,
 * and the grid is filled again from that list or read back into it. The panel kind stays in a
 * control value until OnOK writes it to the panel and brings the section's door data in line.
 * DlgLavorazioni runs the whole sequence without a window.
 */
#include "production/Lavorazioni.h"

#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"

#include <cmath>

namespace zan {

namespace {

// A text of the language table; its Italian default when missing or blank.
QString Testo(int id, const char* italiano) {
    return theTextTable.TextOr(id, QString::fromUtf8(italiano));
}

QString Numero(double v) {
    // Whole values print without decimals, others with two: 12 gives "12", 12.5 gives "12.50".
    // OnGridMessage parses these texts again.
    return QString::number(v, 'f', std::floor(v) == v ? 0 : 2);
}

// A cell read as a number; false when it is not one.
bool LeggiNumero(const grid::GridParam& g, int riga, int colonna, double& v) {
    bool ok = false;
    v = g.value(riga, colonna).trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

// Whole millimetres, cut towards zero.
int Millimetri(double v) {
    return int(std::trunc(v));
}

// -1 and 0 give 1 and 0 the way a logical negation does: -1 -> 0, 0 -> 1, 1 -> 0.
int Nega(int v) {
    return v ? 0 : 1;
}

} // namespace

int LivelloUsoInterno(const Profile* profilo) {
    if (!profilo) return 0;
    // The key's name is the configuration text USOINTERNO ("Uso interno"),
    // the one switch every window reads; keys match without regard to case.
    QString chiave = GetConfigString(QStringLiteral("USOINTERNO"));
    // An absent or blank configuration text falls back to this literal, so the profile is not
    // searched with a blank key.
    if (chiave.trimmed().isEmpty()) chiave = QStringLiteral("Uso Interno");
    return profilo->GetProfileInt(QStringLiteral("Options"), chiave, 0);
}

bool SquarcioNelPannello(int forma, double x, double y, double dx, double dy, double lucex, double lucey) {
    // The comparisons are negated so that a NaN, which fails every comparison, is refused too.
    if (!(dx > 0) || !(dy > 0) || !(x >= 0) || !(y >= 0)) return false;
    if (forma == kSquarcioRettangolare) return x + dx <= lucex && y + dy <= lucey;
    // Here x and y are the centre: with dx 200 and x 100 the opening spans 0 to 200 and just fits
    // a panel 200 wide. The rectangular case above takes x and y as the lower corner instead.
    return x + dx / 2 <= lucex && y + dy / 2 <= lucey && x - dx / 2 >= 0 && y - dy / 2 >= 0;
}

bool CLavorazioniModel::CMyGridLavWnd::OnLButtonClickedRowCol(int riga, int colonna) {
    cliccata = true;
    if (colonna != 1) return true;
    // The column goes in the high 16 bits and the row in the low 16: row 3 of column 1 is sent as
    // 65539.
    if (inviaAlPadre) inviaAlPadre(kMessaggioGriglia, long((1L << 16) | riga), numero);
    // Raised only after the message, so OnGridMessage reads nothing back for the click itself
    // unless the flag was already up.
    rilettura = true;
    return false;
}

void CLavorazioniModel::CMyGridLavWnd::OnCellaModificata(int riga, int colonna) {
    // The flag must be up before the message goes out: OnGridMessage runs inside that call and
    // ignores the row without it.
    rilettura = true;
    if (inviaAlPadre) inviaAlPadre(kMessaggioGriglia, long((long(colonna) << 16) | riga), numero);
}

CLavorazioniModel::CLavorazioniModel(svilPann& pannello, infoPannelliSezione& modulo, int parete,
                                     int usoInterno)
    : m_pannello(pannello), m_modulo(modulo), m_nParete(parete), m_nUsoInterno(usoInterno) {
    m_nTipoPannello = pannello.bDoor;
    // The callback holds this object's address, so the model must stay where it was built: a
    // copy's grid would still report to the first one.
    m_wndGrid.inviaAlPadre = [this](unsigned msg, long w, long l) {
        return msg == kMessaggioGriglia ? OnGridMessage(w, l) : 0L;
    };
}

COffer* CLavorazioniModel::Offerta() const {
    for (CBaseSect* s : m_modulo.Sezioni)
        if (s && s->Offerta) return s->Offerta;
    return nullptr;
}

QStringList CLavorazioniModel::Intestazioni() {
    return {Testo(600010, "Circolare"), QStringLiteral("Pos X"), QStringLiteral("Pos Y"),
            QStringLiteral("Dim X"), QStringLiteral("Dim Y")};
}

void CLavorazioniModel::OnInitDialog() {
    // 1. The grid: no rows, five columns, column 1 a check box.
    m_wndGrid.numero = kNumeroGriglia;
    grid::GridParam& g = m_wndGrid.griglia;
    g.SetRowCount(0);
    g.SetColCount(5);
    g.SetColWidth(0, 20);
    g.SetColWidth(1, 60);
    const QStringList h = Intestazioni();
    for (int c = 1; c <= 5; ++c)
        g.SetValue(0, c, h[c - 1]);
    // 4. Shape and add-opening flag; the hinge only for a door.
    m_bCircolare = true;
    m_bAggiungi = 1;
    m_bInvertiCerniera = false;
    AggiornaAbilitazione();
    abilitaCerniera = m_pannello.bDoor == 1;
    // 5. The section behind the panel.
    if (COffer* o = Offerta()) {
        m_pSezione = o->FindSezioneAQuota(&m_pannello, &m_modulo);
    } else {
        // Without an offer the sections are walked by summed length up to the first whose end lies
        // beyond posx. With lengths 600 and 600, a posx of 600 gives the second section, as an end
        // equal to posx does not count. Past the last end, the last non-null section is kept.
        double somma = 0;
        m_pSezione = nullptr;
        for (CBaseSect* s : m_modulo.Sezioni) {
            if (!s) continue;
            m_pSezione = s;
            somma += s->Lunghezza;
            if (somma > m_pannello.posx) break;
        }
    }
    // 6. The openings.
    FillGrid();
}

QString CLavorazioniModel::Titolo() const {
    // The four texts are put in by one arg call, so a percent marker inside a translated text is
    // not replaced in turn.
    return QStringLiteral("%1 - %2 %3x%4 mm")
        .arg(Testo(600100, "Lavorazioni pannello"), Testo(600115, "Pannello"),
             QString::number(m_pannello.lucex, 'f', 0), QString::number(m_pannello.lucey, 'f', 0));
}

QString CLavorazioniModel::TestoControllo(int id) const {
    switch (id) {
    case kGruppoForma:
        return Testo(600000, "Forma squarcio:");
    case kCircolare:
        return Testo(600010, "Circolare");
    case kRettangolare:
        return Testo(600020, "Rettangolare");
    case kGruppoDimensione:
        return Testo(600030, "Dimensione squarcio");
    case kGruppoPosizione:
        return Testo(600040, "Posizione relativa al pannello");
    case kEtichettaPosX:
        return Testo(600050, "Posizione X:");
    case kEtichettaPosY:
        return Testo(600060, "Posizione Y:");
    case kAnnulla:
        return Testo(600070, "Annulla");
    case kAggiungi:
        return Testo(600135, "Aggiungi");
    case kElimina:
        return Testo(600110, "Elimina");
    case kPannello:
        return Testo(600115, "Pannello");
    case kPortina:
        return Testo(600120, "Portina");
    case kPortinaAsportabile:
        return Testo(600125, "Portina asportabile");
    case kCerniera:
        return Testo(600130, "Incernieratura a destra");
    case kCheckAggiungi:
        return Testo(600135, "Aggiungi");
    case kEtichettaSpessore:
        return Testo(26060, "Spessore pannello");
    case kOk:
        return QStringLiteral("OK");
    // The edit fields and the grid have ids but no text here, so they get an empty string.
    default:
        return {};
    }
}

void CLavorazioniModel::AggiornaAbilitazione() {
    abilitaSquarcio = m_bAggiungi != 0;
}

void CLavorazioniModel::FillGrid() {
    grid::GridParam& g = m_wndGrid.griglia;
    const std::vector<lavPann>& l = m_pannello.lavorazioni;
    g.SetRowCount(int(l.size()));
    // Grid row r always shows opening r - 1; OnElimina and OnGridMessage rely on the same shift.
    for (int r = 1; r <= int(l.size()); ++r) {
        const lavPann& a = l[size_t(r - 1)];
        grid::CellStyle s;
        s.control = grid::kControlCheckBox;
        s.checkedValue = QStringLiteral("1");
        s.uncheckedValue = QStringLiteral("0");
        s.choiceList = QString();
        g.SetStyle(r, 1, s, true);
        g.SetValue(r, 1, a.tipo == kSquarcioCircolare ? QStringLiteral("1") : QStringLiteral("0"));
        g.SetValue(r, 2, Numero(a.x));
        g.SetValue(r, 3, Numero(a.y));
        g.SetValue(r, 4, QString::number(a.sx));
        g.SetValue(r, 5, QString::number(a.sy));
    }
    // The list may have shrunk; the current row is held to the last row, or 0 when no rows are
    // left.
    if (m_wndGrid.rigaCorrente > g.rowCount()) m_wndGrid.rigaCorrente = g.rowCount();
}

void CLavorazioniModel::OnAggiungi() {
    // The shape is recorded before the checks, so it changes even when the add is refused.
    m_nForma = m_bCircolare ? kSquarcioCircolare : kSquarcioRettangolare;
    // An opening that does not fit is refused without a word: the fields stay as typed.
    if (!SquarcioNelPannello(m_nForma, m_dPosX, m_dPosY, m_dDimX, m_dDimY, m_pannello.lucex,
                             m_pannello.lucey))
        return;
    if (!m_bAggiungi) return;
    lavPann a;
    a.tipo = m_nForma;
    a.x = m_dPosX;
    a.y = m_dPosY;
    // Cut after the fit check, so the stored size is never larger than the checked one: 120.9 is
    // stored as 120.
    a.sx = Millimetri(m_dDimX);
    a.sy = Millimetri(m_dDimY);
    m_pannello.lavorazioni.push_back(a);
    FillGrid();
}

void CLavorazioniModel::OnElimina() {
    const int r = m_wndGrid.rigaCorrente;
    if (r <= 0 || r > int(m_pannello.lavorazioni.size())) return;
    m_pannello.lavorazioni.erase(m_pannello.lavorazioni.begin() + (r - 1));
    m_wndGrid.griglia.RemoveRows(r, r);
    const int resto = int(m_pannello.lavorazioni.size());
    // The last remaining row becomes current, not the neighbour: deleting row 2 of 5 selects row
    // 4.
    m_wndGrid.rigaCorrente = resto > 0 ? resto : 0;
    FillGrid();
}

long CLavorazioniModel::OnGridMessage(long wParam, long lParam) {
    if (lParam != kNumeroGriglia || !m_wndGrid.rilettura) return 0;
    // The flag is used up before the row is checked, so one notification leads to one read at
    // most, even when the row is refused.
    m_wndGrid.rilettura = false;
    const int r = int(wParam & 0xFFFF);
    if (r <= 0 || r > int(m_pannello.lavorazioni.size())) return 0;
    const grid::GridParam& g = m_wndGrid.griglia;
    double x, y, dx, dy;
    // All four numbers must parse before the opening is touched, so a bad cell cannot leave it
    // half updated. The column in the message is not used: the whole row is read.
    if (!LeggiNumero(g, r, 2, x) || !LeggiNumero(g, r, 3, y) || !LeggiNumero(g, r, 4, dx) ||
        !LeggiNumero(g, r, 5, dy)) {
        // A cell that is not a number: the opening keeps its values and the row shows them again.
        FillGrid();
        return 0;
    }
    lavPann& a = m_pannello.lavorazioni[size_t(r - 1)];
    a.tipo = g.value(r, 1).trimmed() == QLatin1String("1") ? kSquarcioCircolare : kSquarcioRettangolare;
    a.x = x;
    a.y = y;
    a.sx = Millimetri(dx);
    a.sy = Millimetri(dy);
    return 1;
}

int CLavorazioniModel::OnOK() {
    // Set first because the early return below, which leaves panel and section as they are, also
    // ends the dialog with OK.
    m_nRisultato = IDOK;
    COffer* o = Offerta();
    // A module value above -1 wins, 0 included; otherwise the offer's series profile is used, or 0
    // without an offer. It only shifts the door's start in step 6.
    const double p =
        m_modulo.ProfiloIniziale > -1 ? m_modulo.ProfiloIniziale : (o ? double(o->GetProfiloSerie(-1)) : 0.0);
    // 2. The panel kind changes on the side walls, elsewhere only for internal use.
    if (m_nParete != 1 && m_nParete != 3 && m_nUsoInterno <= 10) return m_nRisultato;
    const bool opzionePorte = o && o->OpzionePorte;
    // 3. The panel.
    const short vecchio = m_pannello.bDoor;
    // The former kind is saved just before this overwrite, since step 6 acts only when a plain
    // panel becomes a door.
    m_pannello.bDoor = short(m_nTipoPannello);
    if (m_pannello.bDoor != 1)
        m_pannello.inc = -1;
    else if (m_bInvertiCerniera)
        m_pannello.inc = short(Nega(m_pannello.inc));
    // 4. The section.
    CBaseSect* s = m_pSezione;
    if (s) {
        s->PortaSecondaria = m_pannello.bDoor == 2 ? 1 : 0;
        if (m_pannello.bDoor == 1) {
            // The section keeps its own hinge value, so it is flipped along with the panel's.
            if (m_bInvertiCerniera) s->ValorePorta = Nega(s->ValorePorta);
            if (opzionePorte) s->DisegnaPorta = s->PortaExtra = 1;
        } else {
            s->ValorePorta = -1;
            // Only a plain panel clears the door's size and start; a removable door keeps them and
            // loses just the hinge value.
            if (m_pannello.bDoor == 0) {
                s->LarghezzaPorta = 0;
                s->AltezzaPorta = 0;
                s->InizioIspezione = 0;
                if (opzionePorte) s->DisegnaPorta = s->PortaExtra = 0;
            }
        }
    }
    // 5. The porthole.
    m_pannello.oblo = (m_pannello.bDoor == 1 || m_pannello.bDoor == 2) && s && s->HasPannelloSpeciale(false);
    // 6. A new door takes its size and place into the section.
    if (s && vecchio == 0 && (m_pannello.bDoor == 1 || m_pannello.bDoor == 2)) {
        s->LarghezzaPorta = m_pannello.lucex;
        s->AltezzaPorta = m_pannello.lucey;
        // The door's start is the panel's position moved by the profile: posx 1200 with a profile
        // of 50 gives 1250.
        s->InizioIspezione = m_pannello.posx + p;
        s->LatoPortina = m_nParete == 1 ? 1 : 0;
        // Replaces the hinge value set in step 3, so panel and section agree. It must follow step
        // 4, where the section's value is settled: a removable door gets -1 here.
        m_pannello.inc = short(s->ValorePorta);
    }
    return m_nRisultato;
}

bool CLavorazioniModel::OnCommand(int id) {
    switch (id) {
    case kAggiungi:
        OnAggiungi();
        return true;
    case kElimina:
        OnElimina();
        return true;
    case kOk:
        OnOK();
        return true;
    case kAnnulla:
        m_nRisultato = IDCANCEL;
        return true;
    case kCheckAggiungi:
        // The window must have written m_bAggiungi before sending this command, as the enabling is
        // derived from it.
        AggiornaAbilitazione();
        return true;
    case kPannello:
    case kPortina:
    case kPortinaAsportabile:
        // The radio ids must stay consecutive and in this order, since the kind is their distance
        // from the first: 10166 - 10165 = 1, a door.
        m_nTipoPannello = id - kPannello;
        abilitaCerniera = m_nTipoPannello == 1;
        return true;
    default:
        return false;
    }
}

int DlgLavorazioni(svilPann& pannello, infoPannelliSezione& modulo, int parete, CBaseSect*& sezioneTrovata,
                   int usoInterno, const std::function<int(CLavorazioniModel&)>& utente) {
    CLavorazioniModel d(pannello, modulo, parete, usoInterno);
    d.OnInitDialog();
    // Handed out before the user acts, so the caller gets the section, or null if none was found,
    // even after a cancel.
    sezioneTrovata = d.Sezione();
    const int r = utente ? utente(d) : IDOK;
    // Any answer other than IDOK counts as a cancel, and OnOK is then not run from here.
    if (r != IDOK) return IDCANCEL;
    return d.OnOK();
}

} // namespace zan
