/*
 * Builds the rotary recovery page, moves values between its controls and the section, and turns
 * user actions and unit hints into calls on the regolerot rules and on the section's selection
 * object. Handlers generally ask a rule for an EsitoRotativo and pass it to esegui, which applies
 * dampers, control refresh, hints, calculation and price reset in a fixed order. A calculation
 * runs inside Selezione() with this page registered as its view; the rows and warnings it leaves
 * are then copied to the result grid and the warning label. Hints are ignored until the page has
 * been initialised. The profile and the property refresh callback are statics shared by all
 * instances.
 */
#include "sections/recovery/views/RecupRotativoView.h"

#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupVistaStile.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

namespace zan {

using recupvista::fascia;
using recupvista::letto;
using recupvista::numero;
using recupvista::verdana;

using controls::CDAOCombo;
using controls::CEditHNum;
using controls::CLabel;

namespace {

// Returned by reference so that SetProfilo can assign through it. The pointer is not owned here,
// and pages still use it in their destructor to save the column widths, so the profile has to
// outlive them.
Profile*& profiloPagina() {
    static Profile* p = nullptr;
    return p;
}

// Stays empty until SetAggiornaProprieta is called, which is why AvvisaFinestraPrincipale tests it
// before the call.
CRecupRotativoView::AggiornaProprieta& aggiornaProprieta() {
    static CRecupRotativoView::AggiornaProprieta aggiorna;
    return aggiorna;
}

// Gives 0 both when no profile is set and when the key is absent, so a caller cannot tell the two
// apart.
int opzioneProfilo(const QString& chiave) {
    Profile* p = profiloPagina();
    return p ? p->GetProfileInt(QStringLiteral("Options"), chiave, 0) : 0;
}

QString T(int id) {
    return theTextTable.Text(id);
}

// The edits in the order of m_edit and the eight of them that take decimals.
constexpr int kEdit[12] = {1009, 1010, 1011, 1012, 1013, 1016, 1490, 1491, 1492, 1493, 1017, 1032};
// Runs parallel to kEdit and m_edit. Indices 2 to 9, the temperatures and humidities, accept
// decimals and are shown with two; the flows and the last two edits take whole numbers. Reordering
// one table means reordering the others, and the field list in DoDataExchange as well.
constexpr bool kDecimali[12] = {false, false, true, true, true, true, true, true, true, true, false, false};

const QColor kBlu(0, 0, 128);

} // namespace

// Takes effect for pages already open too, since they read the shared pointer at each use and keep
// no copy.
void CRecupRotativoView::SetProfilo(Profile* profilo) {
    profiloPagina() = profilo;
}

Profile* CRecupRotativoView::GetProfilo() {
    return profiloPagina();
}

void CRecupRotativoView::SetAggiornaProprieta(AggiornaProprieta aggiorna) {
    aggiornaProprieta() = std::move(aggiorna);
}

// Registers a control under its dialog id, so that Control(id) finds it, and returns it with its
// own type so that creation and assignment fit in one expression. An id used twice would leave
// only the later control reachable.
template <class W> W* CRecupRotativoView::aggiungi(int id, W* w) {
    m_controlli[id] = w;
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    return w;
}

// Only creates, places and connects the controls. Texts, colours and the section's values come
// later, in OnInitialUpdate.
CRecupRotativoView::CRecupRotativoView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CRecupRotativoView"));
    setFont(verdana(8));
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll144"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* modulo = new QWidget;
    modulo->setObjectName(QStringLiteral("dialog144"));
    scroll->setWidget(modulo);
    esterno->addWidget(scroll);
    auto* v = new QVBoxLayout(modulo);
    v->setContentsMargins(6, 6, 6, 6);
    v->setSpacing(4);

    auto etichetta = [this](int id, QWidget* padre) { return aggiungi(id, new CLabel(padre)); };
    auto edit = [this](int id, QWidget* padre) {
        auto* e = aggiungi(id, new CEditHNum(padre));
        e->setMaximumWidth(70);
        e->setAlignment(Qt::AlignRight);
        return e;
    };

    // The air states: a band of captions over the flow and state columns,
    // in the same grid as the edits so that each caption stands over its column.
    auto* stati = new QGridLayout;
    stati->setContentsMargins(0, 0, 0, 0);
    stati->setHorizontalSpacing(4);
    stati->setVerticalSpacing(2);
    // The band covers rows 0 and 1 over all seven columns. It is created before the captions that
    // share its cells, so they are stacked above it and stay visible.
    stati->addWidget(fascia(modulo), 0, 0, 2, 7);
    auto* titolo = etichetta(1069, modulo);
    stati->addWidget(titolo, 0, 0, 2, 1);
    m_inverno = aggiungi(1190, new QCheckBox(modulo));
    m_estate = aggiungi(1191, new QCheckBox(modulo));
    // Both check boxes stand on the coloured band, so their text is turned white and bold to be
    // readable there.
    for (QCheckBox* c : {m_inverno, m_estate}) {
        QPalette p = c->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        c->setPalette(p);
        c->setFont(verdana(8, true));
    }
    stati->addWidget(m_inverno, 0, 2, 1, 2);
    stati->addWidget(m_estate, 0, 4, 1, 2);
    const int intestazioni[5] = {1072, 1073, 1077, 1462, 1463};
    for (int k = 0; k < 5; ++k)
        stati->addWidget(etichetta(intestazioni[k], modulo), 1, k + 1);
    stati->addWidget(etichetta(1071, modulo), 2, 0);
    stati->addWidget(etichetta(1070, modulo), 3, 0);
    for (int i = 0; i < 10; ++i)
        m_edit[i] = edit(kEdit[i], modulo);
    // Columns: flow, winter temperature and humidity, summer temperature and humidity.
    const int colonna[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    // Even indices go to row 2 and odd ones to row 3, so each pair shares a column. For example i
    // = 5 (control 1016) lands in row 3, column 3, right under i = 4.
    for (int i = 0; i < 10; ++i)
        stati->addWidget(m_edit[i], 2 + i % 2, colonna[i]);
    m_stampaInverno = aggiungi(1495, new QCheckBox(modulo));
    m_stampaEstate = aggiungi(1494, new QCheckBox(modulo));
    stati->addWidget(m_stampaInverno, 4, 2, 1, 2);
    stati->addWidget(m_stampaEstate, 4, 4, 1, 2);
    stati->setColumnStretch(6, 1);
    titolo->setContentsMargins(4, 0, 4, 0);
    v->addLayout(stati);

    // The selection's parameters.
    auto* band2 = fascia(modulo);
    auto* bl2 = new QHBoxLayout(band2);
    bl2->setContentsMargins(4, 2, 4, 2);
    bl2->addWidget(etichetta(1159, band2));
    v->addWidget(band2);
    auto* par = new QGridLayout;
    par->setContentsMargins(4, 0, 4, 0);
    par->addWidget(etichetta(1074, modulo), 0, 0);
    m_edit[10] = edit(1017, modulo);
    m_edit[11] = edit(1032, modulo);
    par->addWidget(m_edit[10], 0, 1);
    par->addWidget(m_edit[11], 0, 2);
    m_tipoRend = aggiungi(1268, new CDAOCombo(modulo));
    m_tipoRend->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    par->addWidget(m_tipoRend, 0, 3);
    m_ditta = aggiungi(1265, new CDAOCombo(modulo));
    m_ditta->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    par->addWidget(m_ditta, 1, 3);
    par->addWidget(etichetta(1382, modulo), 1, 0);
    // Kept outside m_edit, so the loops over the twelve edits pass it by; DoDataExchange reads and
    // writes it on its own.
    m_diametro = edit(1383, modulo);
    par->addWidget(m_diametro, 1, 1);
    m_diamEff = aggiungi(1384, new QCheckBox(modulo));
    par->addWidget(m_diamEff, 1, 2);
    m_calcola = aggiungi(1045, new QPushButton(modulo));
    par->addWidget(m_calcola, 2, 0);
    par->setColumnStretch(4, 1);
    v->addLayout(par);

    // The hidden figures of the other season, beside their hidden captions.
    const int nascosti[5] = {1018, 1026, 1019, 1021, 1022};
    // Never shown by this page, yet still filled by DoDataExchange from the section's
    // RisultatoVerifica.
    for (int i = 0; i < 5; ++i) {
        m_nascosti[i] = aggiungi(nascosti[i], new QLabel(modulo));
        m_nascosti[i]->hide();
    }

    m_riepilogo = aggiungi(1062, new CLabel(modulo));
    m_riepilogo->setWordWrap(true);
    v->addWidget(m_riepilogo);
    m_accessori = aggiungi(1064, new CSectionGrid(modulo));
    m_accessori->SetDestinatario(this);
    v->addWidget(m_accessori, 0, Qt::AlignLeft);
    m_risultati = aggiungi(1065, new CGXGridWndRec(modulo));
    m_risultati->SetDestinatario(this);
    m_risultati->setMinimumHeight(160);
    v->addWidget(m_risultati, 1);
    m_avvisi = aggiungi(1063, new CLabel(modulo));
    m_avvisi->setWordWrap(true);
    v->addWidget(m_avvisi);

    // The signals used here (clicked, activated, textEdited) are raised by the user and not by
    // setChecked, setCurrentIndex or setText. DoDataExchange can therefore fill the controls
    // without running these handlers.
    connect(m_inverno, &QCheckBox::clicked, this, [this] { OnInverno(); });
    connect(m_estate, &QCheckBox::clicked, this, [this] { OnEstate(); });
    connect(m_stampaInverno, &QCheckBox::clicked, this, [this] { OnStampaInverno(); });
    connect(m_stampaEstate, &QCheckBox::clicked, this, [this] { OnStampaEstate(); });
    connect(m_diamEff, &QCheckBox::clicked, this, [this] { OnDiametroEffettivo(); });
    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    connect(m_ditta, &QComboBox::activated, this, [this] { OnDitta(); });
    connect(m_tipoRend, &QComboBox::activated, this, [this] { OnTipoRendimento(); });
    connect(m_edit[11], &QLineEdit::textEdited, this, [this] { OnRendimentoModificato(); });
    connect(m_edit[11], &QLineEdit::editingFinished, this, [this] { OnRendimentoLasciato(); });
    // Enter (command 32779), the main key's or the keypad's: the following
    // control of the form.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        auto* invio = new QShortcut(k, this);
        // Limits the shortcut to the time when the focus is in this page or one of its children,
        // so Enter keeps its usual meaning elsewhere in the window.
        invio->setContext(Qt::WidgetWithChildrenShortcut);
        connect(invio, &QShortcut::activated, this, [this] { focusNextChild(); });
    }
    m_hints = updateHints().attach(this);
}

CRecupRotativoView::~CRecupRotativoView() {
    // The result grid gets its columns only in InitGrigliaRisultati; saving the widths of a page
    // that was never initialised would store meaningless ones.
    if (IsInizializzata()) m_risultati->SalvaLarghezze(profiloPagina(), SezioneProfilo());
    // Override cursors form an application-wide stack, so one still pushed by this page must be
    // popped here or the wait cursor would outlive it.
    if (m_attesa) QApplication::restoreOverrideCursor();
    // The selection forgets its form while the unit still holds the section
    // (a section already deleted is not looked at).
    COffer* o = documento;
    // The search compares addresses only and never reads through the section pointer. Rotativo(),
    // whose dynamic_cast does read the object, may be called only after the pointer has been found
    // in the list.
    if (!section || !o ||
        std::find(o->ListaSezioni.begin(), o->ListaSezioni.end(), section) == o->ListaSezioni.end())
        return;
    CRecupRotativoSect* s = Rotativo();
    // The view is cleared only if it is still this page, so another page that has registered with
    // the same selection since then keeps its place.
    if (s && s->SelezioneRot && &s->Selezione().Vista() == static_cast<IVistaSelezioneRotativo*>(this))
        s->Selezione().SetVista(nullptr);
}

// Returns null for an unknown id. stili and impostaTesti skip nulls for the captions, but the loop
// over 1382 to 1384 in impostaTesti dereferences directly and relies on the constructor having
// created all three.
QWidget* CRecupRotativoView::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

// Null when there is no section or when it is of another type; the handlers test for this and then
// do nothing.
CRecupRotativoSect* CRecupRotativoView::Rotativo() const {
    return dynamic_cast<CRecupRotativoSect*>(section);
}

// ---- Set-up --------------------------------------------------------------------------------

void CRecupRotativoView::stili() {
    // An id that does not belong to a CLabel is skipped silently.
    auto colore = [this](int id, const QColor& c, bool grassetto) {
        if (auto* l = qobject_cast<CLabel*>(Control(id))) {
            l->SetTextColor(c);
            l->SetFontBold(grassetto);
        }
    };
    colore(1069, QColor(255, 255, 0), true);
    for (int id : {1072, 1073, 1077})
        colore(id, Qt::white, true);
    colore(1159, Qt::white, false);
    // 1462 and 1463 stand in the band as well: bold, and white to be read there.
    colore(1462, Qt::white, true);
    colore(1463, Qt::white, true);
    colore(1063, QColor(255, 0, 0), true);
    colore(1062, kBlu, false);
    for (int i = 0; i < 12; ++i)
        m_edit[i]->m_bAllowDecimal = kDecimali[i];
}

void CRecupRotativoView::impostaTesti() {
    const std::pair<int, int> testi[] = {{1069, 14580}, {1071, 14500},  {1070, 14510}, {1072, 14625},
                                         {1073, 14600}, {1462, 14600},  {1077, 14610}, {1463, 14610},
                                         {1159, 14620}, {1074, 156140}, {1382, 18690}};
    for (const auto& [id, testo] : testi)
        if (auto* l = qobject_cast<QLabel*>(Control(id))) l->setText(T(testo));
    m_calcola->setText(T(10450));
    m_inverno->setText(T(155590));
    m_estate->setText(T(155600));
    m_stampaInverno->setText(T(155610));
    m_stampaEstate->setText(T(155620));
    m_diamEff->setText(T(18691));
    m_ditta->clear();
    // The numbers 1 and 3 are the values stored in the section's Ditta. DoDataExchange selects and
    // reads by this id and not by list position, so the entries can be reordered without touching
    // saved data.
    m_ditta->addItem(T(148190), 1);
    m_ditta->addItem(T(148210), 3);
    CDAOCombo::SelectById(m_ditta, 1);
    m_tipoRend->clear();
    m_tipoRend->addItem(T(18688), 1);
    m_tipoRend->addItem(T(18689), 2);
    m_tipoRend->addItem(T(18687), 3);
    if (const CRecupRotativoSect* s = Rotativo()) CDAOCombo::SelectById(m_tipoRend, s->TIPOREND);
    // Must run before the first DoDataExchange(false), which enables the diameter edit only if its
    // check box is enabled. When the rule disables the group, the edit then stays disabled even
    // with DIAMEFF set.
    const regolerot::ControlliDiametro d =
        regolerot::Diametro(opzioneProfilo(QStringLiteral("Uso Interno")), GetLineaProdotto(),
                            unsigned(opzioneProfilo(QStringLiteral("FF"))));
    for (int id : {1382, 1383, 1384}) {
        Control(id)->setVisible(d.visibili);
        Control(id)->setEnabled(d.abilitati);
    }
}

// Sets up row 0 as the heading row and the fixed look of the columns: 1 the tick, 2 the model, 4
// to 12 the winter figures, 14 to 19 the summer ones, 20 the last heading. FillGrigliaRisultati
// relies on the same numbering.
void CRecupRotativoView::InitGrigliaRisultati() {
    CGXGridWndRec& g = *m_risultati;
    grid::GridParam& p = g.param();
    p.SetRowCount(0);
    p.SetColCount(kColonne);
    g.NascondiColonna(0);
    grid::CellStyle& st = p.standardStyle();
    st.fontFace = QStringLiteral("Verdana");
    st.textColor = QColor(0, 10, 100);
    st.interior = QColor(Qt::white);
    st.readOnly = true;
    // Indexed by column number, with 0 for a blank heading. Text ids recur because the summer
    // block repeats headings of the winter one: 14900 stands at columns 4 and 14, 14632 at 5 and
    // 15.
    const int intestazioni[kColonne + 1] = {0,     0,     14629, 14638, 14900, 14632, 14635,
                                            14642, 0,     0,     14648, 14652, 14647, 14653,
                                            14900, 14632, 14642, 14648, 14652, 14647, 0};
    for (int c = 1; c <= kColonne; ++c)
        p.SetValue(0, c, intestazioni[c] ? T(intestazioni[c]) : QString());
    p.SetValue(0, 1, QStringLiteral("X"));
    p.SetValue(0, 20, QStringLiteral("Eff. Eco."));
    const QString sezione = SezioneProfilo();
    g.ApplicaLarghezze(CGXGridWndRec::LarghezzeIniziali(profiloPagina(), sezione, kColonne, g.Scala(), 11));
    p.SetRowHeight(0, 2 * p.defaultRowHeight());
    grid::CellStyle x;
    x.fontFace = QStringLiteral("Verdana");
    x.fontSize = 9;
    x.fontWeight = 700;
    p.SetStyle(0, 1, x);
    // The form's own widths and colour bands over the stored widths.
    for (int c : {3, 8, 9})
        p.SetColWidth(c, 0);
    // Hidden columns keep their numbers, so the rows can be filled straight through without
    // shifting any index.
    for (int c : {6, 9, 13})
        g.NascondiColonna(c);
    p.SetColWidth(1, g.Scalato(27));
    p.SetColWidth(2, g.Scalato(124));
    p.SetColWidth(20, g.Scalato(50));
    g.horizontalHeader()->setFont(verdana(8));
    g.Aggiorna();
}

// Rebuilds the whole grid from the selection's rows, so it has to be called after anything that
// changes them: a calculation, a recolouring or a cleared choice. Without a section the grid is
// left empty.
void CRecupRotativoView::FillGrigliaRisultati() {
    CRecupRotativoSect* s = Rotativo();
    CGXGridWndRec& g = *m_risultati;
    grid::GridParam& p = g.param();
    g.setUpdatesEnabled(false);
    p.SetRowCount(0);
    const std::vector<RigaGrigliaRotativo> righe =
        s ? s->Selezione().RigheGriglia() : std::vector<RigaGrigliaRotativo>{};
    p.SetRowCount(int(righe.size()));
    // The checked and unchecked values must match the "1" and "0" written in column 1 and tested
    // by spuntaDallaGriglia. readOnly is turned off here because the grid's standard style is
    // read-only; the tick is the only cell the user can change.
    grid::CellStyle spunta;
    spunta.control = grid::kControlCheckBox;
    spunta.checkedValue = QStringLiteral("1");
    spunta.uncheckedValue = QStringLiteral("0");
    spunta.readOnly = false;
    spunta.choiceList = QString();
    const QColor inverno(250, 227, 218), estate(220, 252, 246);
    for (int r = 1; r <= int(righe.size()); ++r) {
        // Grid rows count from 1 and the vector from 0, so row 1 shows righe[0]. The cells in
        // celle, by contrast, are indexed by the grid's own column number.
        const RigaGrigliaRotativo& riga = righe[size_t(r - 1)];
        for (int c = 1; c <= kColonne; ++c)
            p.SetValue(r, c, riga.celle[size_t(c)]);
        // Replaces whatever the loop above put in column 1 with the row's tick state.
        p.SetValue(r, 1, riga.spuntata ? QStringLiteral("1") : QStringLiteral("0"));
        p.SetStyle(r, 1, spunta);
        grid::CellStyle modello;
        modello.fontWeight = 700;
        modello.textColor = QColor(128, 0, 0);
        modello.interior = riga.gialla ? QColor(255, 255, 0) : QColor(Qt::white);
        p.SetStyle(r, 2, modello);
        for (int c = 4; c <= 19; ++c) {
            // Column 13 is hidden and separates the two bands: column 12 is the last with the
            // winter colour, column 14 the first with the summer one.
            if (c == 13) continue;
            grid::CellStyle banda;
            banda.interior = c <= 12 ? inverno : estate;
            banda.hAlign = grid::HAlign::Right;
            p.SetStyle(r, c, banda);
        }
    }
    g.Aggiorna();
    g.setUpdatesEnabled(true);
}

// The order matters: the grids and texts must exist before values are loaded, and the page must be
// the selection's view before esegui, which may start a calculation. Without a section only the
// empty grid, styles and texts are set up.
void CRecupRotativoView::OnInitialUpdate() {
    CRecupRotativoSect* s = Rotativo();
    InitGrigliaRisultati();
    stili();
    if (s) {
        m_accessori->SetSection(s);
        m_accessori->ImpostaGriglia(300);
    }
    impostaTesti();
    if (!s) return;
    s->Selezione().SetVista(this);
    DoDataExchange(false);
    esegui(regolerot::ValoriIniziali(*s, *m_accessori));
    if (GetLineaProdotto() == 2) {
        m_ditta->hide();
        const int righe = m_accessori->param().rowCount();
        const int mostrate =
            regolerot::RigheAccessoriVisibili(2, unsigned(opzioneProfilo(QStringLiteral("FF"))), righe);
        for (int r = 0; r < righe; ++r)
            m_accessori->setRowHidden(r, r >= mostrate);
    }
    CBaseView::GetTestoRiepilogo(m_riepilogo, s);
}

// ---- Data exchange -------------------------------------------------------------------------

void CRecupRotativoView::DoDataExchange(bool salva) {
    // Returns at once when called from within its own refill; see the flag set further down.
    CRecupRotativoSect* s = Rotativo();
    if (!s || m_inAggiornamento) return;
    // Listed in the order of m_edit 0 to 10, so that one loop serves each direction. Index 11, the
    // efficiency, is left out because its field is a short and needs a clamp.
    double* reali[11] = {&s->PORTESTERNA, &s->PORTESPULSA, &s->TEMPESTERNA, &s->TEMPESPULSA,
                         &s->URESTERNA,   &s->URESPULSA,   &s->TEMPESTEST,  &s->TEMPESTRIC,
                         &s->UMESTEST,    &s->UMESTRIC,    &s->DPIMPOSTATA};
    if (salva) {
        // Where letto yields no value, the section keeps the one it had; the same holds for the
        // efficiency and the diameter.
        for (int i = 0; i < 11; ++i)
            if (const auto v = letto(m_edit[i])) *reali[i] = *v;
        // Clamped before the cast because converting a double outside the target's range is
        // undefined: 40000 becomes 32767. The bounds of the diameter below likewise fit an int.
        // Fractions are cut off, not rounded.
        if (const auto v = letto(m_edit[11])) s->RENDIMENTO = short(std::clamp(*v, -32768.0, 32767.0));
        if (const auto v = letto(m_diametro)) s->DIAMRUOTA = int(std::clamp(*v, -2e9, 2e9));
        s->DIAMEFF = m_diamEff->isChecked() ? 1 : 0;
        s->CALCOLOINVERNO = m_inverno->isChecked() ? 1 : 0;
        s->CALCOLOESTATE = m_estate->isChecked() ? 1 : 0;
        s->STAMPAINVERNO = m_stampaInverno->isChecked() ? 1 : 0;
        // The summer print box is stored in VERIFICA, not in a field named like STAMPAINVERNO;
        // OnStampaEstate writes the same one.
        s->VERIFICA = m_stampaEstate->isChecked() ? 1 : 0;
        m_accessori->ApplicaRighe();
        // An id of -1 means that nothing is selected, and the stored value is then left alone.
        if (const int d = CDAOCombo::GetSelectedId(m_ditta); d != -1) s->Ditta = short(d);
        if (const int t = CDAOCombo::GetSelectedId(m_tipoRend); t != -1) s->TIPOREND = t;
        return;
    }
    // While this is set, a nested DoDataExchange does nothing, so a signal raised during the
    // refill cannot write a half-filled form back to the section.
    m_inAggiornamento = true;
    for (int i = 0; i < 11; ++i)
        m_edit[i]->setText(numero(*reali[i], kDecimali[i] ? 2 : 0));
    m_edit[11]->setText(QString::number(s->RENDIMENTO));
    m_diametro->setText(QString::number(s->DIAMRUOTA));
    m_diamEff->setChecked(s->DIAMEFF != 0);
    // The diameter can be typed only when DIAMEFF is on and the rule in impostaTesti has left the
    // check box enabled.
    m_diametro->setEnabled(s->DIAMEFF != 0 && m_diamEff->isEnabled());
    m_inverno->setChecked(s->CALCOLOINVERNO != 0);
    m_estate->setChecked(s->CALCOLOESTATE != 0);
    m_stampaInverno->setChecked(s->STAMPAINVERNO != 0);
    m_stampaEstate->setChecked(s->VERIFICA != 0);
    const SRecuResult& v = s->RisultatoVerifica;
    m_nascosti[0]->setText(QString::number(v.rDPESTERNA));
    m_nascosti[1]->setText(QString::number(v.rURESTERNA));
    m_nascosti[2]->setText(numero(v.rTESTERNA, 2));
    m_nascosti[3]->setText(numero(v.rPOTENZA, 2));
    m_nascosti[4]->setText(numero(v.rRENDIMENTO, 2));
    m_accessori->UpdateValoriAccessori();
    CDAOCombo::SelectById(m_ditta, s->Ditta);
    CDAOCombo::SelectById(m_tipoRend, s->TIPOREND);
    m_inAggiornamento = false;
}

// ---- What the rules leave to the page ------------------------------------------------------

// To every view of the unit, this form included: the fan-placement hints
// an arrangement change sends are the form's own filter rules as well.
void CRecupRotativoView::hintA(long h, const std::optional<int>& valore) {
    if (valore) {
        // The payload lives on the stack for the duration of the broadcast, so an observer must
        // not keep its address.
        CHintObj o(*valore);
        updateHints().UpdateAllViews(nullptr, h, &o);
    } else {
        updateHints().UpdateAllViews(nullptr, h);
    }
}

// Carries out what a rule decided, in a fixed order: dampers, enabling of the efficiency edit,
// controls, hints, calculation with price reset and change notice, then fan views. The rules have
// already changed the section, so the controls are reloaded before any hint or calculation can
// read them back.
void CRecupRotativoView::esegui(const EsitoRotativo& e) {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    COffer* o = s->Offerta;
    // The damper grids (or the dampers themselves without their page).
    for (const ImpostaSerranda& i : e.serrande.imposta) {
        CSerrandeSect* d = s->GetSerranda(i.griglia);
        if (!d) continue;
        if (d->GrigliaSerranda)
            d->GrigliaSerranda->SetValoreAccessorio(i.opzione, i.valore);
        else
            d->SetValoreAccessorio(i.opzione, i.valore);
    }
    // An unset value leaves the edit as it is, unlike in AggiornaControlliDitta, where unset means
    // enabled.
    if (e.abilitaRendimento) m_edit[11]->setEnabled(*e.abilitaRendimento);
    if (e.controlli) DoDataExchange(false);
    for (const auto& [h, v] : e.hints)
        hintA(h, v);
    // Read before the calculation, so the decision to send the change notice does not depend on
    // what OnCalcola does to the flag.
    const bool modificata = e.hintModificata && ServiziVista(s).GetFlagRidisegno();
    if (e.calcola) {
        // With a calculation the price is reset before it, or after it if prezzoDopoCalcolo is
        // set, and the change notice comes last. Without one the notice goes first and the reset
        // follows.
        if (e.azzeraPrezzo && !e.prezzoDopoCalcolo && o) o->ResetPrezzo();
        OnCalcola();
        if (e.azzeraPrezzo && e.prezzoDopoCalcolo && o) o->ResetPrezzo();
        if (modificata) hintA(hint::SectionDataChanged, std::nullopt);
    } else {
        if (modificata) hintA(hint::SectionDataChanged, std::nullopt);
        if (e.azzeraPrezzo && o) o->ResetPrezzo();
    }
    if (o && e.ventilatoriRipresa) o->UpdateVentViewsEx(true, 0, 1);
    if (o && e.ventilatoriMandata) o->UpdateVentViewsEx(false, 1, 1);
}

void CRecupRotativoView::aggiornaDidascalia(int mode, bool highlight) {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    m_riepilogo->SetTextColor(highlight ? QColor(128, 0, 0) : kBlu);
    m_riepilogo->SetFontBold(highlight);
    // Only the low 16 bits of mode count: 0x20001 still selects TestoInfo, while a low word other
    // than 1 shows the table text of IdMessaggio.
    const QString t = (mode & 0xFFFF) == 1 ? s->TestoInfo : T(s->IdMessaggio);
    if (m_riepilogo->text() != t) m_riepilogo->setText(t);
}

// ---- Handlers ------------------------------------------------------------------------------

void CRecupRotativoView::OnCalcola() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    // The selection reports through its registered view while it works, so the page registers
    // itself before each run in case another one has taken the place.
    s->Selezione().SetVista(this);
    s->Selezione().OnCalcola();
    // Rows and warnings are read only now, as the calculation above is what produces them.
    FillGrigliaRisultati();
    AvvisiCambiati(s->Selezione().TestoAvvisi());
}

void CRecupRotativoView::OnInverno() {
    // The second argument chooses the season: false for winter, true for summer. The tick is
    // handed to the rule directly, without a DoDataExchange.
    if (CRecupRotativoSect* s = Rotativo()) esegui(regolerot::Stagione(*s, false, m_inverno->isChecked()));
}

void CRecupRotativoView::OnEstate() {
    if (CRecupRotativoSect* s = Rotativo()) esegui(regolerot::Stagione(*s, true, m_estate->isChecked()));
}

void CRecupRotativoView::OnStampaInverno() {
    // Stores the flag only; no rule, calculation or hint follows.
    if (CRecupRotativoSect* s = Rotativo()) s->STAMPAINVERNO = m_stampaInverno->isChecked() ? 1 : 0;
}

void CRecupRotativoView::OnStampaEstate() {
    if (CRecupRotativoSect* s = Rotativo()) s->VERIFICA = m_stampaEstate->isChecked() ? 1 : 0;
}

// Returns whether the rule changed values that the controls must show again; the reload is left to
// the caller. Of the outcome only abilitaRendimento is used, and esegui is not called.
bool CRecupRotativoView::AggiornaControlliDitta() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return false;
    m_tipoRend->setEnabled(true);
    EsitoRotativo e;
    const bool cambiato = regolerot::ControlliDitta(*s, *m_accessori, &e);
    m_edit[11]->setEnabled(e.abilitaRendimento.value_or(true));
    return cambiato;
}

void CRecupRotativoView::OnDitta() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    // Saves first, so that the rule finds the newly chosen Ditta in the section. The controls are
    // reloaded only if the rule changed something, then the calculation runs and the price is
    // reset last.
    DoDataExchange(true);
    if (AggiornaControlliDitta()) DoDataExchange(false);
    OnCalcola();
    if (s->Offerta) s->Offerta->ResetPrezzo();
}

void CRecupRotativoView::OnTipoRendimento() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    // This stores the combo's choice in TIPOREND, which the next line passes to the rule.
    DoDataExchange(true);
    esegui(regolerot::TipoRendimento(*s, s->TIPOREND));
}

void CRecupRotativoView::OnRendimentoModificato() {
    CRecupRotativoSect* s = Rotativo();
    // Only an emptied field is handled while typing; a number is taken when editing finishes, in
    // OnRendimentoLasciato, so half-typed values start no rule.
    if (!s || !m_edit[11]->text().isEmpty()) return;
    esegui(regolerot::RendimentoVuoto(*s));
}

void CRecupRotativoView::OnRendimentoLasciato() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    DoDataExchange(true);
    esegui(regolerot::RendimentoLasciato(*s));
}

void CRecupRotativoView::OnDiametroEffettivo() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    m_diametro->setEnabled(m_diamEff->isChecked());
    esegui(regolerot::DiametroEffettivo(*s, m_diamEff->isChecked()));
}

int CRecupRotativoView::OnAccessorioModificato(int row) {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return 0;
    // The row is read before the focus moves, so the steps below work with the accessory and value
    // the notice was about.
    const RigaAccessorio riga = LeggiRiga(*m_accessori, row);
    focusNextChild();
    s->UpdateImmagine(riga.accessorio, riga.valore);
    esegui(regolerot::AccessorioModificato(*s, *m_accessori, riga.accessorio, riga.valore));
    return 0;
}

int CRecupRotativoView::OnRisultatoScelto(int indice) {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return 1;
    s->Selezione().SetVista(this);
    s->Selezione().OnRisultatoScelto(indice);
    // Brings to the controls whatever the choice changed in the section. The result grid is not
    // refilled here, because it already shows the user's tick.
    DoDataExchange(false);
    AvvisiCambiati(s->Selezione().TestoAvvisi());
    return 1;
}

void CRecupRotativoView::spuntaDallaGriglia() {
    CRecupRotativoSect* s = Rotativo();
    if (!s) return;
    // The selection keeps the rows the grid is filled from again (a
    // recolouring, a new choice): they take the user's tick.
    const grid::GridParam& g = m_risultati->param();
    // Stops at the first ticked row, counting from 1, and passes that number to the selection. If
    // none is ticked, the selection's rows stay as they were.
    for (int r = 1; r <= g.rowCount(); ++r) {
        if (g.value(r, CGXGridWndRec::kColSpunta) != QLatin1String("1")) continue;
        // Raised only around SpuntaRiga, so that code reached from that call can tell that the
        // tick came from the grid itself.
        m_spuntaDallaGriglia = true;
        s->Selezione().SpuntaRiga(r);
        m_spuntaDallaGriglia = false;
        return;
    }
}

// ---- IVistaSelezioneRotativo -----------------------------------------------------------------

void CRecupRotativoView::AvvisaFinestraPrincipale() {
    SendMessage(msg::RefreshUnitView, 0, 0);
    // A chosen wheel changes the unit's recovery efficiencies in the property pane.
    const CRecupRotativoSect* s = Rotativo();
    // No refresh is made while POSIZIONE is negative or while the offer is still loading. A
    // section without an offer counts as not loading.
    if (s && s->POSIZIONE >= 0 && !(s->Offerta && s->Offerta->InCaricamento) && aggiornaProprieta())
        aggiornaProprieta()();
}

void CRecupRotativoView::SetValoreAccessorio(int opzione, int valore) {
    m_accessori->SetValoreAccessorio(opzione, valore);
}

void CRecupRotativoView::CursoreAttesa(bool attivo) {
    // Repeated calls with the same state are dropped, so the page holds at most one entry on the
    // override cursor stack and each set is matched by one restore.
    if (attivo == m_attesa) return;
    m_attesa = attivo;
    if (attivo)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CRecupRotativoView::AvvisiCambiati(const QString& testo) {
    if (m_avvisi->text() != testo) m_avvisi->setText(testo);
}

// ---- Messages and hints ----------------------------------------------------------------------

LResult CRecupRotativoView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::GridValueChanged:
        return OnAccessorioModificato(int(wParam));
    case msg::FillView:
        return 0;
    case msg::SectionToView:
        aggiornaDidascalia(int(wParam), lParam != 0);
        return 0;
    case msg::RecoveryGridNotice:
        // The tick must reach the selection's rows before the choice is handled, or a refill from
        // those rows during the choice would lose it.
        spuntaDallaGriglia();
        return OnRisultatoScelto(int(wParam));
    case msg::SectionCaption:
        // wParam carries the address of the widget to fill, so the sender has to keep that widget
        // alive until the call returns.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CRecupRotativoView::OnUpdate(CHintObserver*, long h, CHintObj* payload) {
    CRecupRotativoSect* s = Rotativo();
    if (!IsInizializzata() || !s) return;
    switch (h) {
    case hint::SectionsLoaded:
        // The efficiency can be typed except when its kind is GenereRendimentoFisso.
        m_edit[11]->setEnabled(s->TIPOREND != GenereRendimentoFisso);
        break;
    case hint::BeforeRecalcOrSave:
        // Brings the accessory grid's rows into the section before a recalculation or save reads
        // it.
        m_accessori->ApplicaRighe();
        break;
    case hint::UnitRecalculated: {
        COffer* o = s->Offerta;
        const int valore = payload ? payload->m_nValue : 0;
        // While an offer is loading with its sections already loaded, the rule is given 0 in place
        // of the payload, so a 2 arriving then is not treated as an ordinary recalculation.
        EsitoRotativo e = regolerot::UnitaRicalcolata(
            *s, *m_accessori, o && o->InCaricamento && o->SezioniCaricate ? 0 : valore);
        m_calcola->setEnabled(true);
        const bool calcola = e.calcola;
        // The request is taken out so that esegui applies the rest without calculating. Whether to
        // calculate is decided below, and only for value 2 outside a load; with other values the
        // request is dropped.
        e.calcola = false;
        esegui(e);
        if (o && o->InCaricamento && o->SezioniCaricate) {
            // The unit's load has selected again and taken the stored choice
            // back (RiprendiSelezioneCaricata, with or without windows): the
            // page shows what the model holds.
            FillGrigliaRisultati();
            AvvisiCambiati(s->Selezione().TestoAvvisi());
            DoDataExchange(false);
        } else if (valore == 2) {
            if (calcola) {
                OnCalcola();
            } else {
                // Nothing has to be calculated again, so the existing rows are only recoloured and
                // their warnings renewed before the grid is refilled.
                s->Selezione().AggiornaColoriEAvvisi();
                FillGrigliaRisultati();
                AvvisiCambiati(s->Selezione().TestoAvvisi());
            }
        }
        break;
    }
    case hint::DeckBeforeReturnSplit:
        if (GetLineaProdotto() != 2) esegui(regolerot::LayoutSerrande(*s));
        break;
    case hint::SupplyFanPlacement:
        esegui(regolerot::PosizioneVentilatoreMandata(*s, *m_accessori));
        break;
    case hint::ReturnFanPlacement:
        esegui(regolerot::PosizioneVentilatoreRipresa(*s, *m_accessori));
        break;
    case hint::SizeWizardOptions:
        s->Selezione().SetVista(this);
        // The argument is true only for a payload of 1; a missing payload counts as false. Grid
        // and warnings are refreshed afterwards because both come from the selection.
        s->Selezione().AzzeraScelta(payload && payload->m_nValue == 1);
        FillGrigliaRisultati();
        AvvisiCambiati(s->Selezione().TestoAvvisi());
        break;
    case hint::DesignConditionsChanged:
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

} // namespace zan
