/*
 * Sizes and places the dampers of one section in a tabbed dialog whose pages edit each damper's
 * live record. ApriSerrandeProduzione gathers the dampers and titles, RunDamperSheet builds the
 * sheet, and DoModal has Inizializza copy the records before a page can touch them. Within a page,
 * UpdateData moves values between controls and fields, and the handlers carry them on into the
 * record and recompute position or velocity. OK runs Conferma on the pages that were shown and
 * drops the copies once they all agree; any other ending writes the copies back.
 */
#include "ui/views/DamperSheet.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/options/views/Themes.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/MixingBoxRules.h"
#include "sections/framework/SectionTypes.h"
#include "ui/views/DialogKit.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/SectionPalette.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zan {

namespace {

// The kinds of the two position lists, in list order.
constexpr std::array<std::pair<int, int>, 4> kVerticali{{{110020, 1}, {110030, 3}, {110040, 2}, {110080, 8}}};
// Text 110080 closes both lists but stands for kind 8 vertically and 7 horizontally. These two
// kinds enable the offset fields 10090 and 10100, so the handlers test for exactly these numbers.
constexpr std::array<std::pair<int, int>, 4> kOrizzontali{
    {{110050, 4}, {110060, 6}, {110070, 5}, {110080, 7}}};

// Grows the list to n entries, filling with 0, and never shortens it: a list of one coordinate
// asked for two keeps its first and gains a 0. Call it before writing by index.
void almeno(std::vector<double>& v, size_t n) {
    if (v.size() < n) v.resize(n, 0.0);
}
// An empty list counts as 0, so a record without sizes or coordinates can still be read.
double primo(const std::vector<double>& v) {
    return v.empty() ? 0.0 : v.front();
}
// Up to ten significant digits without trailing zeros: 600.0 shows as 600 and 1234.5 as 1234.5.
QString numero(double v) {
    return QString::number(v, 'g', 10);
}

} // namespace

// ---- Page ---------------------------------------------------------------------------

CDlgDimSerrande::CDlgDimSerrande(CBaseSect& serranda, CBaseSect& sezione, int numeroDamper)
    : QWidget(nullptr), m_serranda(serranda), m_sezione(sezione), m_nDamper(numeroDamper) {
    setObjectName(QStringLiteral("10117"));
    auto* grid = new QGridLayout(this);
    auto riga = [&](int row, int label, int textId, QWidget* field) {
        auto* l = crea<QLabel>(this, label);
        if (textId) l->setText(theTextTable.Text(textId));
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
    };
    // The number of dampers (12531) takes no decimals; the other numeric fields do.
    auto numerico = [this](int id, bool decimali) {
        auto* e = crea<controls::CEditHNum>(this, id);
        e->m_bAllowDecimal = decimali;
        return e;
    };
    riga(0, 12410, 110000, numerico(12531, false));
    riga(1, 12530 + 1000, 220201, numerico(12530, true));
    riga(2, 12520 + 1000, 220202, numerico(12520, true));
    riga(3, 12420, 110010, numerico(10120, true));
    riga(4, 12310, 110005, numerico(10110, true));
    riga(5, 10150 + 1000, 220203, crea<controls::CDAOCombo>(this, 10150));
    riga(6, 10100 + 1000, 220206, numerico(10100, true));
    riga(7, 10140 + 1000, 220204, crea<controls::CDAOCombo>(this, 10140));
    riga(8, 10090 + 1000, 220206, numerico(10090, true));
    auto* standard = crea<QPushButton>(this, 12540);
    standard->setText(theTextTable.Text(220205));
    grid->addWidget(standard, 9, 1, Qt::AlignLeft);
    grid->setRowStretch(10, 1);
    grid->setColumnStretch(1, 1);
    // The velocity is a result of flow and size, so it can be neither typed nor focused.
    // UpdateData still reads it back with the other fields.
    Control<QLineEdit>(10110)->setReadOnly(true);
    Control<QLineEdit>(10110)->setFocusPolicy(Qt::NoFocus);
}

// A reference to the damper's own record, not a working copy: what a page writes here is in the
// section at once, and the sheet's copies are what undoes it.
infoSerranda& CDlgDimSerrande::Record() const {
    return m_serranda.Serranda;
}

// The profile size that separates neighbouring dampers; 0 when the damper belongs to no offer.
double CDlgDimSerrande::profilo() const {
    return m_serranda.Offerta ? m_serranda.Offerta->GetProfiloSerie(-1) : 0.0;
}

// Runs once, when the page is first shown; the guard keeps a return to the tab from overwriting
// typed values and connecting the handlers twice. It may already change the record (missing
// coordinates, flow), so the sheet must have taken its copy before.
void CDlgDimSerrande::OnInitDialog() {
    if (m_bInizializzata) return;
    m_bInizializzata = true;
    infoSerranda& r = Record();
    COffer* o = m_serranda.Offerta;
    setWindowTitle(theTextTable.Text(110090));

    // 2. The position lists.
    auto* verticale = Control<controls::CDAOCombo>(10140);
    auto* orizzontale = Control<controls::CDAOCombo>(10150);
    for (auto [testo, kind] : kVerticali)
        verticale->addItem(theTextTable.Text(testo), kind);
    for (auto [testo, kind] : kOrizzontali)
        orizzontale->addItem(theTextTable.Text(testo), kind);
    verticale->SelectById(r.TIPOY);
    orizzontale->SelectById(r.TIPOX);
    Control(10090)->setEnabled(r.TIPOY == 8);
    Control(10100)->setEnabled(r.TIPOX == 7);

    // 3. The offsets (a record has at least one coordinate of each kind).
    almeno(r.POSX, 1);
    almeno(r.POSY, 1);
    m_dOffsetH = r.POSX[0];
    m_dOffsetV = r.POSY[0];
    // With one of these four accessory values the record's X coordinate belongs in the vertical
    // field and Y in the horizontal one. The value comes from accessory 41 for a third mixing
    // chamber or a section that behaves like chamber 8, otherwise from 26.
    if (m_serranda.IdSezione != SezSerrandaRecupero) {
        const bool come8 = m_serranda.IdSezione == SezCameraMiscela3 || m_serranda.IsComeCamera8();
        const int d = m_serranda.GetValoreAccessorio(come8 ? 41 : 26);
        if (d == 62 || d == 94 || d == 473 || d == 474) std::swap(m_dOffsetH, m_dOffsetV);
    }
    // 4. A record without flow takes the unit's at the damper.
    if (r.flusso == 0 && o) r.flusso = o->GetPortata(m_serranda.Posizione);
    // 5. Sizes, flow and velocity.
    m_dPortata = r.PORTATA > 0 ? r.PORTATA : r.flusso;
    // The opening size and number are kept apart from the edited ones: Conferma shows them again
    // after a refusal and compares with them to find a change of length.
    m_dLarghezza = m_dLarghezzaIniziale = r.B;
    m_dAltezza = m_dAltezzaIniziale = r.H;
    m_nNumero = m_nNumeroIniziale = r.NSERR;
    m_dVelocita = VelocitaSerranda(m_dPortata, m_dLarghezza, m_dAltezza);
    Control(12531)->setEnabled(m_nNumero > 1);
    UpdateData(false);
    // 6. Arrangement and option.
    m_valori = GetValoriSerranda(m_serranda, m_nDamper, o && o->Verticale);

    // These signals come from the user's own actions, not from setText, so the handlers can
    // refresh the fields through UpdateData(false) without calling themselves again.
    connect(orizzontale, &QComboBox::activated, this, [this] { OnPosizioneOrizzontale(); });
    connect(verticale, &QComboBox::activated, this, [this] { OnPosizioneVerticale(); });
    for (int id : {12530, 12520, 10120, 12531})
        connect(Control<QLineEdit>(id), &QLineEdit::editingFinished, this, [this] { AggiornaVelocita(); });
    connect(Control<QPushButton>(12540), &QPushButton::clicked, this, [this] { OnDimensioneStandard(); });
}

// Reading stops at the first invalid number and returns false. Fields earlier in the table have
// then already taken their new values while the later ones keep the old.
bool CDlgDimSerrande::UpdateData(bool salva) {
    struct Campo {
        int id;
        double* valore;
    };
    const Campo campi[] = {{10090, &m_dOffsetV}, {10100, &m_dOffsetH},   {10110, &m_dVelocita},
                           {10120, &m_dPortata}, {12530, &m_dLarghezza}, {12520, &m_dAltezza}};
    if (salva) {
        for (const Campo& c : campi) {
            const std::optional<double> v = Control<controls::CEditHNum>(c.id)->GetNumber();
            if (!v) return false;
            *c.valore = *v;
        }
        const std::optional<double> n = Control<controls::CEditHNum>(12531)->GetNumber();
        if (!n) return false;
        m_nNumero = int(*n);
        return true;
    }
    for (const Campo& c : campi)
        Control<QLineEdit>(c.id)->setText(numero(*c.valore));
    Control<QLineEdit>(12531)->setText(QString::number(m_nNumero));
    return true;
}

// Places the dampers one after the other along the row, reading number and sizes from the record,
// so callers store NSERR first. With a profile of 50 and DIMX of 600 each, the offsets are 0, 650
// and 1300. A DIMX list that is too short ends the loop and leaves the remaining dampers where
// they were.
void CDlgDimSerrande::posiziona() {
    infoSerranda& r = Record();
    const double P = profilo();
    for (int j = 0; j < r.NSERR; ++j) {
        double offset = 0;
        if (j > 0) {
            if (size_t(j - 1) >= r.DIMX.size()) break;
            offset = (P + r.DIMX[size_t(j - 1)]) * j;
        }
        m_serranda.CalcSerranda(&m_serranda, r, Classe(), j, offset, false);
    }
}

void CDlgDimSerrande::OnPosizioneOrizzontale() {
    infoSerranda& r = Record();
    UpdateData(true);
    r.B = m_dLarghezza;
    r.NSERR = m_nNumero;
    const int kind = Control<controls::CDAOCombo>(10150)->GetSelectedId();
    r.TIPOX = kind;
    // Kind 7 takes the typed offset. A second damper follows after the first one's width and the
    // profile: offset 100, width 600 and profile 50 put it at 750.
    if (kind == 7) {
        almeno(r.POSX, 1);
        r.POSX[0] = m_dOffsetH;
        if (r.NSERR == 2) {
            almeno(r.POSX, 2);
            r.POSX[1] = primo(r.DIMX) + profilo() + m_dOffsetH;
        }
    }
    UpdateData(false);
    r.H = m_dAltezza;
    r.B = m_dLarghezza;
    r.NSERR = m_nNumero;
    posiziona();
    // The offset is read back after posiziona so the field shows the coordinate now in the record.
    // For class 3 the axes are crossed and the horizontal offset is found in POSY.
    m_dOffsetH = Classe() == 3 ? primo(r.POSY) : primo(r.POSX);
    UpdateData(false);
    AggiornaVelocita();
    Control(10100)->setEnabled(kind == 7);
}

void CDlgDimSerrande::OnPosizioneVerticale() {
    infoSerranda& r = Record();
    UpdateData(true);
    if (Classe() == 4)
        r.B = m_dLarghezza;
    else
        r.H = m_dAltezza;
    r.NSERR = m_nNumero;
    const int kind = Control<controls::CDAOCombo>(10140)->GetSelectedId();
    r.TIPOY = kind;
    if (kind == 8) {
        almeno(r.POSY, 1);
        r.POSY[0] = m_dOffsetV;
        // Two dampers stand side by side, so the second takes the same vertical offset as the
        // first.
        if (r.NSERR == 2) {
            almeno(r.POSY, 2);
            r.POSY[1] = m_dOffsetV;
        }
    }
    UpdateData(false);
    r.H = m_dAltezza;
    r.B = m_dLarghezza;
    r.NSERR = m_nNumero;
    posiziona();
    m_dOffsetV = Classe() == 3 ? primo(r.POSX) : primo(r.POSY);
    UpdateData(false);
    AggiornaVelocita();
    Control(10090)->setEnabled(kind == 8);
}

// Runs after each finished edit of size, flow or number. Size and flow go into the record at once;
// the number of dampers reaches only the field here and is stored by the position handlers or
// Conferma. An invalid number leaves record and velocity as they were.
void CDlgDimSerrande::AggiornaVelocita() {
    if (!UpdateData(true)) return;
    infoSerranda& r = Record();
    r.H = m_dAltezza;
    r.B = m_dLarghezza;
    r.PORTATA = m_dPortata;
    m_dVelocita = VelocitaSerranda(m_dPortata, m_dAltezza, m_dLarghezza);
    UpdateData(false);
}

void CDlgDimSerrande::OnDimensioneStandard() {
    // Written as a negation so that a flow of zero or below stops here along with unreadable
    // input.
    if (!UpdateData(true) || !(m_dPortata > 0)) return;
    infoSerranda& r = Record();
    r.PORTATA = m_dPortata;
    r.VELARIA = m_dVelocita;
    // A recirculation chamber passes -1 for both arrangement and option instead of the values
    // found when the page opened.
    const bool ricircolo = m_serranda.IdSezione == SezCameraRicircolo;
    if (!m_sezione.CalcSerrande(&m_serranda, ricircolo ? -1 : m_valori.disposizione,
                                ricircolo ? -1 : m_valori.opzione, m_nDamper, m_dPortata, false, false, 0,
                                -1)) {
        MessageBox(
            theTextTable.TextOr(37503, QStringLiteral("No standard damper size fits a flow of %1 m³/h."))
                .arg(numero(m_dPortata)),
            theTextTable.Text(110090), MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    // CalcSerrande leaves the size it found in the record; the fields take it from there, and the
    // velocity is then worked out for the new size.
    m_dLarghezza = Record().B;
    m_dAltezza = Record().H;
    UpdateData(false);
    AggiornaVelocita();
}

// Checks the typed size against the unit's external width and height at this position, then writes
// size, number, flow and coordinates into the record. The order matters: coordinates and size are
// stored before CalcSerrande and posiziona, which work on that record.
bool CDlgDimSerrande::Conferma() {
    infoSerranda& r = Record();
    COffer* o = m_serranda.Offerta;
    const bool letti = UpdateData(true);
    m_bLunghezzaModificata = false;
    const int C = Classe();
    const int pos = m_serranda.Posizione;
    const double EW = o ? o->GetBaseEsterna(pos) : 0, EH = o ? o->GetAltezzaEsterna(pos) : 0;
    if (!letti || DimensioniRifiutate(C, m_nNumero, m_dLarghezza, m_dAltezza, EW, EH, r.ruotata)) {
        m_dLarghezza = m_dLarghezzaIniziale;
        m_dAltezza = m_dAltezzaIniziale;
        m_nNumero = m_nNumeroIniziale;
        UpdateData(false);
        MessageBox(theTextTable.Text(110085), theTextTable.Text(110090), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    const double P = profilo();
    almeno(r.POSX, 1);
    almeno(r.POSY, 1);
    // Class 3 has its axes crossed: the vertical offset goes to POSX, the horizontal one to POSY,
    // and a second damper is spaced along Y by DIMY. With DIMY 400, profile 50 and offset 100 it
    // lands at 550.
    if (C == 3) {
        r.POSX[0] = m_dOffsetV;
        r.POSY[0] = m_dOffsetH;
        if (r.NSERR == 2) {
            almeno(r.POSX, 2);
            almeno(r.POSY, 2);
            r.POSY[1] = primo(r.DIMY) + P + m_dOffsetH;
            r.POSX[1] = m_dOffsetV;
        }
    } else {
        r.POSX[0] = m_dOffsetH;
        r.POSY[0] = m_dOffsetV;
        if (r.NSERR == 2) {
            almeno(r.POSX, 2);
            almeno(r.POSY, 2);
            r.POSX[1] = primo(r.DIMX) + P + m_dOffsetH;
            r.POSY[1] = m_dOffsetV;
        }
    }
    // Class 2 dampers never report a change of length. For class 3 the width counts, for the
    // others the height; a changed number of dampers counts as well.
    if (C != 2) {
        const double confronto = C == 3 ? m_dLarghezza : m_dAltezza;
        const double iniziale = C == 3 ? m_dLarghezzaIniziale : m_dAltezzaIniziale;
        m_bLunghezzaModificata = !(confronto == iniziale && m_nNumero == m_nNumeroIniziale);
    }
    r.H = m_dAltezza;
    r.B = m_dLarghezza;
    r.PORTATA = m_dPortata;
    r.NSERR = m_nNumero;
    if (C != 2 && m_bLunghezzaModificata) {
        // The typed flow has priority and the record's own flow steps in when it is zero: PORTATA
        // 0 with flusso 5000 calculates with 5000.
        const double flusso = r.PORTATA > 0 ? r.PORTATA : r.flusso;
        m_sezione.CalcSerrande(&m_serranda, m_valori.disposizione, m_valori.opzione, m_nDamper, flusso, false,
                               false, 1, -1);
    }
    posiziona();
    // A junction-side damper over a plate exchanger's base frame at the return split.
    if (o && m_serranda.IdSezione == SezSerrandaRecupero && C == 2 && r.TIPOY != 8 && o->PosRipresa >= 0) {
        CBaseSect* split = o->GetSezione(o->PosRipresa);
        if (split && split->IdSezione == SezRecuperatoreStatico && split->GetTipoBasamento() != 0) {
            const double h = o->GetAltezzaEsterna(99);
            almeno(r.POSY, 1);
            // Lifts the damper by frame height plus profile when it sits too low. In a vertical
            // unit with h 100 and profile 50, damper 1 at 0 moves to 150. In a horizontal one,
            // dampers 1 and 3 move while their position plus h stays below the exchanger's height
            // less two profiles. Kind 8 is left out, so a typed offset is kept. This must follow
            // posiziona, which sets the position being tested.
            const bool sposta = o->Verticale ? m_nDamper == 1 && r.POSY[0] <= h
                                             : (m_nDamper == 1 || m_nDamper == 3) &&
                                                   r.POSY[0] + h < split->GetAltezza() - 2 * P;
            if (sposta) {
                r.POSY[0] += P + h;
                if (r.NSERR == 2) {
                    almeno(r.POSY, 2);
                    r.POSY[1] = r.POSY[0];
                }
            }
        }
    }
    m_serranda.SelezionaTipoSerranda();
    // The size text follows the record: width x height.
    CBaseSect::FormatDimensioni(r);
    return true;
}

// ---- Sheet --------------------------------------------------------------------------

namespace {

// A page's tab without a title: the damper's name in the screen language.
// A section without a description id keeps a stored name of any language:
// its kind's name, as the section palette shows it, stands in for it.
QString NomeSerranda(const CBaseSect& s) {
    // The first palette row of this type with a non-blank text gives the name; if there is none,
    // the section's own name is used after all.
    if (s.IdDescrizione < 0)
        for (const PaletteRow& r : PaletteRows())
            if (r.type == int(s.IdSezione)) {
                const QString t = theTextTable.Text(r.tooltip).trimmed();
                if (!t.isEmpty()) return t;
            }
    return s.GetNomeSezione(0);
}

} // namespace

// The first damper is required and the other two may be null. The sheet keeps pointers to them and
// writes through these even when destroyed, so the sections must outlive it.
CDlgDimSerrandeSheet::CDlgDimSerrandeSheet(CBaseSect& sezione, CBaseSect& serranda1, CBaseSect* serranda2,
                                           CBaseSect* serranda3, QWidget* parent)
    : QDialog(parent), m_serrande{&serranda1, serranda2, serranda3}, m_sezione(sezione) {
    setObjectName(QStringLiteral("CDlgDimSerrandeSheet"));
    const CorniceSheet cornice = creaCorniceSheet(*this, [this] { OnOK(); });
    m_tabs = cornice.tabs;
    m_buttons = cornice.buttons;
}

// A sheet destroyed without an OK or Cancel still holds its copies, and the records are put back
// here.
CDlgDimSerrandeSheet::~CDlgDimSerrandeSheet() {
    if (m_bCopie) done(QDialog::Rejected);
}

// Titles must be set before this call, since the tabs take them here. A second call does nothing:
// page 0 exists after the first one, and copying again would save edited records as the originals.
void CDlgDimSerrandeSheet::Inizializza() {
    if (m_pagine[0]) return;
    const QList<QIcon> icone = options::LoadImageStrip(
        QDir(theCartellaBmp()).filePath(QStringLiteral("bitmap10123.bmp")), 16, QColor(0x00, 0xFF, 0x00));
    // Each damper keeps its own image (0, 1, 2) whatever tab it lands on.
    for (size_t i = 0; i < m_serrande.size(); ++i) {
        CBaseSect* s = m_serrande[i];
        if (!s) continue;
        // Copied before the page exists, because OnInitDialog can already alter the record.
        m_copie[i] = s->Serranda;
        m_pagine[i] = new CDlgDimSerrande(*s, m_sezione, int(i) + 1);
        const QString titolo = m_strTitoli[i].isEmpty() ? NomeSerranda(*s) : m_strTitoli[i];
        m_tabs->addTab(m_pagine[i], icone.value(int(i)), titolo);
    }
    m_bCopie = true;
    setWindowTitle(theTextTable.Text(110090));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(theTextTable.Text(25150));
    // Each page comes to life when it is first shown.
    m_pagine[0]->OnInitDialog();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (auto* p = qobject_cast<CDlgDimSerrande*>(m_tabs->widget(index))) p->OnInitDialog();
    });
}

// Pages never shown are skipped: their fields hold defaults, not the damper's values. When a page
// refuses, earlier pages have already written their records, but the copies are still held, so
// Cancel can undo these too.
bool CDlgDimSerrandeSheet::OnOK() {
    for (CDlgDimSerrande* p : m_pagine) {
        if (!p || !p->Inizializzata()) continue;
        if (!p->Conferma()) {
            m_tabs->setCurrentWidget(p);
            return false;
        }
    }
    // Cleared before closing; otherwise the destructor would write the old records back over the
    // confirmed ones.
    m_bCopie = false; // kept
    QDialog::done(QDialog::Accepted);
    return true;
}

// Restoring clears the flag, so a further call, from DoModal or the destructor, does not write the
// copies again.
void CDlgDimSerrandeSheet::done(int result) {
    if (result != QDialog::Accepted && m_bCopie) {
        for (size_t i = 0; i < m_serrande.size(); ++i)
            if (m_serrande[i]) m_serrande[i]->Serranda = m_copie[i];
        m_bCopie = false;
    }
    QDialog::done(result);
}

// Meaningful after OnOK, since Conferma is what sets the pages' flags.
bool CDlgDimSerrandeSheet::IsLunghezzaModificata() const {
    for (CDlgDimSerrande* p : m_pagine)
        if (p && p->m_bLunghezzaModificata) return true;
    return false;
}

int CDlgDimSerrandeSheet::DoModal() {
    Inizializza();
    setResult(QDialog::Rejected);
    int r = RunDialog(*this, QStringLiteral("CDlgDimSerrandeSheet"));
    // The runner can answer Accepted without the sheet itself having been accepted; the
    // confirmation is then run here, and a refused page turns the answer into Rejected, which
    // restores the records below.
    if (r == QDialog::Accepted && result() != QDialog::Accepted && !OnOK()) r = QDialog::Rejected;
    if (r != QDialog::Accepted) done(QDialog::Rejected);
    return r;
}

int RunDamperSheet(CBaseSect& sezione, CBaseSect& serranda1, CBaseSect* serranda2, CBaseSect* serranda3,
                   bool& lunghezzaModificata, QWidget* parent, const std::array<QString, 3>& titoli) {
    CDlgDimSerrandeSheet sheet(sezione, serranda1, serranda2, serranda3, parent);
    sheet.m_strTitoli = titoli;
    const int r = sheet.DoModal();
    // A cancelled sheet reports no change, even if a page had confirmed one before another page
    // refused.
    lunghezzaModificata = r == QDialog::Accepted && sheet.IsLunghezzaModificata();
    return r;
}

EsitoSerrandeProduzione ApriSerrandeProduzione(CBaseSect& sezione, QWidget* parent) {
    EsitoSerrandeProduzione esito;
    // Without dampers to size, or without a first damper holder, nothing opens and the result
    // stays all false.
    CBaseSect* prima = HaSerrandeDimensionabili(&sezione) ? sezione.GetOffsetDisegno(1) : nullptr;
    if (!prima) return esito;
    esito.aperto = true;
    const std::array<QString, 3> titoli{sezione.GetCodiceExtra(1), sezione.GetCodiceExtra(2),
                                        sezione.GetCodiceExtra(3)};
    bool modificata = false;
    esito.accettato =
        RunDamperSheet(sezione, *prima, sezione.GetOffsetDisegno(2), sezione.GetOffsetDisegno(3), modificata,
                       parent, titoli) == QDialog::Accepted;
    // The notice and the new length need three things together: OK, a changed size or number, and
    // a section whose length depends on its dampers.
    if (!esito.accettato || !modificata || IsLunghezzaIndipendenteDalleSerrande(&sezione)) return esito;
    // A blank entry in the print text table falls back to the built-in sentence, so the notice is
    // never empty.
    QString avviso = thePrintTextTable.Text(710110);
    if (avviso.trimmed().isEmpty())
        avviso = QStringLiteral("La modifica delle dimensioni della serranda causerà il ricalcolo della "
                                "lunghezza della sezione.");
    MessageBox(avviso, QString(), MsgButtons::Ok);
    esito.lunghezzaNuova = true;
    esito.lunghezza = sezione.GetLunghezza();
    return esito;
}

} // namespace zan
