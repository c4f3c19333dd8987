/*
 * Builds the plate exchanger's form in code, fills it from the heat-recovery section and carries
 * the user's changes back through the rules in regolestat. A typical handler saves the controls
 * with DoDataExchange(true), asks a rule for an EsitoStatico and gives it to esegui, which applies
 * it to dampers, controls, hints, selection, price and fan views. The section's selection holds
 * the result rows, the notes and the Ecodesign warning; the page registers as its form with
 * SetVista before asking it to select or choose, then shows what it holds. OnInitialUpdate must
 * run before hints have an effect. After a load, the SectionsLoaded hint sets a flag that the next
 * UnitRecalculated consumes to take the stored choice back.
 */
#include "sections/recovery/views/RecupStaticoView.h"

#include "foundation/controls/ComboText.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupVistaStile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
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

// ---- The side combo ------------------------------------------------------------------------

void CLatoRecC::FormatColumn(int, int, QString& out) {
    // Column 3 of the row (TAGLIA), whatever column is asked.
    const controls::ColumnValue v = GetColumnText(3);
    // Cleared first, so a null column gives an empty text and not what the caller's string held
    // before.
    out.clear();
    if (!v.isNull) controls::FormatColumnValue(v, out);
}

// Puts each side in the list with its size as text and its id as item data. The first side is left
// current, so a caller that wants another one selects it afterwards, as CaricaLati does.
void CLatoRecC::Riempi(const std::vector<infoCfgRecuperoLato>& lati) {
    clear();
    for (const infoCfgRecuperoLato& l : lati)
        addItem(l.TAGLIA, l.IDLATIRECUPERI);
    // An empty list gets index -1, no choice. Setting the index in code does not emit activated,
    // so OnLatoScelto does not run here.
    setCurrentIndex(count() > 0 ? 0 : -1);
}

// ---- The form ------------------------------------------------------------------------------

namespace {

// Returns a reference to one static pointer, which lets SetProfilo assign through it. All pages
// share the pointer and none of them owns it.
Profile*& profiloPagina() {
    static Profile* p = nullptr;
    return p;
}

// The callback shared by all pages, held like the profile. It starts as an empty function, so it
// has to be tested before it is called.
CRecupStaticoView::AggiornaProprieta& aggiornaProprieta() {
    static CRecupStaticoView::AggiornaProprieta aggiorna;
    return aggiorna;
}

// Without a profile the answer is 0, the same default that is passed to GetProfileInt.
int opzioneProfilo(const QString& chiave) {
    Profile* p = profiloPagina();
    return p ? p->GetProfileInt(QStringLiteral("Options"), chiave, 0) : 0;
}

// A negative value is raised to 0 before the cast; -1 would otherwise turn into the largest
// unsigned number.
unsigned ff() {
    return unsigned(std::max(0, opzioneProfilo(QStringLiteral("FF"))));
}

QString T(int id) {
    return theTextTable.Text(id);
}

// The edits in the order of m_edit, and those that take decimals.
constexpr int kEdit[17] = {1009, 1010, 1011, 1012, 1019, 1020, 1490, 1491, 1492,
                           1493, 1017, 1032, 1497, 1262, 1263, 1261, 1260};
// Parallel to kEdit. An entry decides both whether the edit accepts decimals (stili) and how many
// are shown (DoDataExchange): index 2, control 1011, takes them and shows 2, while index 10,
// control 1017, shows 0.
constexpr bool kDecimali[17] = {false, false, true,  true,  true,  true,  true,  true, true,
                                true,  false, false, false, false, false, false, false};
// These values index kEdit, kDecimali, m_edit and the field table in DoDataExchange, so a new or
// moved entry has to change in all four. The first ten also alternate between the form's two state
// rows, which the constructor relies on when it places them.
enum Edit {
    ePortEst,
    ePortEsp,
    eTEst,
    eTEsp,
    eUrEst,
    eUrEsp,
    eTEstE,
    eTRicE,
    eUmEstE,
    eUmRicE,
    eDpMax,
    eMinRend,
    eEffAdiab,
    ePressMand,
    ePressRip,
    eLungMax,
    eLatoMax
};

// The humidifier controls, shown for the adiabatic exchanger alone.
constexpr int kUmidificatore[] = {1497, 1545, 1466, 1296, 1160};
// The side block and the side combo with its label.
constexpr int kBloccoLato[] = {1075, 1076, 1192, 1496, 1261, 1260, 1267};

} // namespace

// Only the pointer is kept. It is used until the last page is destroyed, because the destructor
// hands it over to store the grid's widths, so the profile has to outlive the pages.
void CRecupStaticoView::SetProfilo(Profile* profilo) {
    profiloPagina() = profilo;
}

Profile* CRecupStaticoView::GetProfilo() {
    return profiloPagina();
}

// Replaces the callback for every page; an empty function turns the notification off.
void CRecupStaticoView::SetAggiornaProprieta(AggiornaProprieta aggiorna) {
    aggiornaProprieta() = std::move(aggiorna);
}

// Registers a control under its dialog id and names it after it. The map does not own the widget,
// its Qt parent does; a second control with the same id would take the first one's place in the
// map.
template <class W> W* CRecupStaticoView::aggiungi(int id, W* w) {
    m_controlli[id] = w;
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    return w;
}

// Creates the widgets, their layout and the signal connections only. Texts, colours, list entries
// and values depend on the section and are set by OnInitialUpdate.
CRecupStaticoView::CRecupStaticoView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CRecupStaticoView"));
    setFont(verdana(8));
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll146"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* modulo = new QWidget;
    modulo->setObjectName(QStringLiteral("dialog146"));
    scroll->setWidget(modulo);
    esterno->addWidget(scroll);
    // The air states, the selection's parameters and the sides on the
    // left, the option grid beside them, the notes and the result grid
    // under both with the Ecodesign warning last.
    auto* tutto = new QVBoxLayout(modulo);
    tutto->setContentsMargins(6, 6, 6, 6);
    tutto->setSpacing(4);
    auto* alto = new QHBoxLayout;
    alto->setSpacing(8);
    tutto->addLayout(alto, 0);
    auto* v = new QVBoxLayout;
    v->setSpacing(4);
    alto->addLayout(v, 1);

    auto etichetta = [this](int id, QWidget* padre) { return aggiungi(id, new CLabel(padre)); };
    // Creates edit number i and stores it in m_edit[i]. stili and DoDataExchange go through all 17
    // entries without a null test, so each index must be created once: 0 to 9 in the loop below,
    // the other seven by name.
    auto edit = [this](int i, QWidget* padre) {
        auto* e = aggiungi(kEdit[i], new CEditHNum(padre));
        e->setMaximumWidth(70);
        e->setAlignment(Qt::AlignRight);
        m_edit[i] = e;
        return e;
    };
    auto casella = [this](int id, QWidget* padre) { return aggiungi(id, new QCheckBox(padre)); };
    auto combo = [this](int id, QWidget* padre) {
        auto* c = aggiungi(id, new CDAOCombo(padre));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };

    // The air states: a band of captions over the flow and state columns,
    // in the same grid as the edits so that each caption stands over its column.
    auto* stati = new QGridLayout;
    stati->setContentsMargins(0, 0, 0, 0);
    stati->setHorizontalSpacing(4);
    stati->setVerticalSpacing(2);
    // The band is created before the captions that share its cells. Later siblings are stacked
    // above earlier ones, so the captions and season boxes stay visible on it.
    stati->addWidget(fascia(modulo), 0, 0, 2, 7);
    auto* titolo = etichetta(1069, modulo);
    titolo->setContentsMargins(4, 0, 4, 0);
    stati->addWidget(titolo, 0, 0, 2, 1);
    m_inverno = casella(1190, modulo);
    m_estate = casella(1191, modulo);
    // The season boxes stand on the band like the captions, hence the white text.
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
    // Columns: flow, winter temperature and humidity, summer temperature and humidity.
    const int colonna[10] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};
    // An even i goes to row 2 and an odd one to row 3, the column comes from the table. Edit 3
    // (eTEsp) lands in row 2 + 3 % 2 = 3, column 2, beside eTEst in row 2 of the same column.
    for (int i = 0; i < 10; ++i)
        stati->addWidget(edit(i, modulo), 2 + i % 2, colonna[i]);
    m_stampaInverno = casella(1495, modulo);
    m_stampaEstate = casella(1494, modulo);
    stati->addWidget(m_stampaInverno, 4, 2, 1, 2);
    stati->addWidget(m_stampaEstate, 4, 4, 1, 2);
    stati->setColumnStretch(6, 1);
    v->addLayout(stati);

    // The selection's parameters.
    auto* band2 = fascia(modulo);
    auto* bl2 = new QHBoxLayout(band2);
    bl2->setContentsMargins(4, 2, 4, 2);
    bl2->addWidget(etichetta(1159, band2));
    v->addWidget(band2);
    auto* par = new QGridLayout;
    par->setContentsMargins(4, 0, 4, 0);
    par->setHorizontalSpacing(6);
    par->addWidget(etichetta(1074, modulo), 0, 0);
    par->addWidget(edit(eDpMax, modulo), 0, 1);
    par->addWidget(edit(eMinRend, modulo), 0, 2);
    m_tipoRend = combo(1268, modulo);
    par->addWidget(m_tipoRend, 0, 3, 1, 2);
    m_ditta = combo(1265, modulo);
    par->addWidget(m_ditta, 1, 3);
    m_utilizzo = combo(1255, modulo);
    par->addWidget(m_utilizzo, 1, 4);
    par->addWidget(etichetta(1078, modulo), 1, 0);
    par->addWidget(edit(ePressMand, modulo), 1, 1);
    par->addWidget(etichetta(1079, modulo), 2, 0);
    par->addWidget(edit(ePressRip, modulo), 2, 1);
    // The adiabatic humidifier: its caption, its efficiency and the unit.
    auto* linea = aggiungi(1545, new QFrame(modulo));
    linea->setFrameShape(QFrame::HLine);
    par->addWidget(linea, 3, 0, 1, 5);
    par->addWidget(etichetta(1160, modulo), 4, 0);
    par->addWidget(etichetta(1466, modulo), 4, 1, 1, 2);
    par->addWidget(edit(eEffAdiab, modulo), 4, 3);
    par->addWidget(etichetta(1296, modulo), 4, 4);
    par->setColumnStretch(5, 1);
    v->addLayout(par);

    // The side block: the largest length and side, their effective boxes,
    // the side combo.
    auto* lati = new QGridLayout;
    lati->setContentsMargins(4, 0, 4, 0);
    lati->setHorizontalSpacing(6);
    auto* linea2 = aggiungi(1267, new QFrame(modulo));
    linea2->setFrameShape(QFrame::HLine);
    lati->addWidget(linea2, 0, 0, 1, 5);
    lati->addWidget(etichetta(1075, modulo), 1, 0);
    lati->addWidget(edit(eLungMax, modulo), 1, 1);
    m_latoEff = casella(1192, modulo);
    lati->addWidget(m_latoEff, 1, 2);
    lati->addWidget(etichetta(1080, modulo), 1, 3);
    m_lato = aggiungi(1269, new CLatoRecC(modulo));
    m_lato->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lati->addWidget(m_lato, 1, 4);
    lati->addWidget(etichetta(1076, modulo), 2, 0);
    lati->addWidget(edit(eLatoMax, modulo), 2, 1);
    m_altezzaEff = casella(1496, modulo);
    lati->addWidget(m_altezzaEff, 2, 2);
    lati->setColumnStretch(5, 1);
    v->addLayout(lati);

    auto* riga = new QHBoxLayout;
    riga->setContentsMargins(4, 0, 4, 0);
    m_calcola = aggiungi(1045, new QPushButton(modulo));
    // Stays disabled until the first UnitRecalculated hint, handled in OnUpdate.
    m_calcola->setEnabled(false);
    riga->addWidget(m_calcola);
    riga->addStretch(1);
    v->addLayout(riga);
    v->addStretch(1);

    // The hidden figures of the check season, beside their hidden captions.
    const int nascosti[6] = {1015, 1026, 1018, 1021, 1022, 1013};
    // The order of the ids is the order in which DoDataExchange writes the check result into
    // m_nascosti: index 0 takes the outdoor temperature, index 5 the code.
    for (int i = 0; i < 6; ++i) {
        m_nascosti[i] = aggiungi(nascosti[i], new QLabel(modulo));
        m_nascosti[i]->hide();
    }
    for (int id : {1465, 1468, 1464, 1469, 1470})
        etichetta(id, modulo)->hide();

    // The grid reports its changes to the page as messages; GridValueChanged reaches
    // OnAccessorioCambiato through OnMessage.
    m_accessori = aggiungi(1064, new CSectionGrid(modulo));
    m_accessori->SetDestinatario(this);
    alto->addWidget(m_accessori, 0, Qt::AlignTop);
    m_note = aggiungi(1256, new CLabel(modulo));
    m_note->setWordWrap(true);
    tutto->addWidget(m_note);
    m_risultati = aggiungi(1065, new CGXGridWndRec(modulo));
    m_risultati->SetDestinatario(this);
    m_risultati->setMinimumHeight(160);
    // A column the user widens or narrows: the header's font fitted again.
    connect(m_risultati->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { adattaIntestazioni(); });
    tutto->addWidget(m_risultati, 1);
    m_avvisi = aggiungi(1063, new CLabel(modulo));
    m_avvisi->setWordWrap(true);
    tutto->addWidget(m_avvisi);

    // clicked, activated and textEdited are emitted for the user's actions, not for setChecked,
    // setCurrentIndex or setText. DoDataExchange can therefore fill the controls without starting
    // the rules; toggled or textChanged would start them.
    connect(m_inverno, &QCheckBox::clicked, this, [this] { OnInverno(); });
    connect(m_estate, &QCheckBox::clicked, this, [this] { OnEstate(); });
    connect(m_stampaInverno, &QCheckBox::clicked, this, [this] { OnStampaInvernale(); });
    connect(m_stampaEstate, &QCheckBox::clicked, this, [this] { OnStampaEstiva(); });
    connect(m_latoEff, &QCheckBox::clicked, this, [this] { OnLatoEffettivo(); });
    connect(m_altezzaEff, &QCheckBox::clicked, this, [this] { OnAltezzaEffettiva(); });
    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    connect(m_utilizzo, &QComboBox::activated, this, [this] { OnUtilizzo(); });
    connect(m_ditta, &QComboBox::activated, this, [this] { OnCostruttore(); });
    connect(m_tipoRend, &QComboBox::activated, this, [this] { OnTipoRendimento(); });
    connect(m_lato, &QComboBox::activated, this, [this] { OnLatoScelto(); });
    connect(m_edit[eMinRend], &QLineEdit::textEdited, this, [this] { OnRendimentoMinimoCambiato(); });
    // textEdited comes at each keystroke, editingFinished on Enter or when the focus leaves. The
    // first is used only to notice an emptied edit, the second to take the number.
    connect(m_edit[eMinRend], &QLineEdit::editingFinished, this, [this] { OnRendimentoMinimoLasciato(); });
    connect(m_edit[eEffAdiab], &QLineEdit::textEdited, this, [this] { OnEfficienzaUmidificatore(); });
    // Enter (command 32779), the main key's or the keypad's: the following
    // control of the form.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        auto* invio = new QShortcut(k, this);
        // The keys act only while the focus is on the page or in one of its children, so Enter
        // elsewhere in the window is left alone.
        invio->setContext(Qt::WidgetWithChildrenShortcut);
        connect(invio, &QShortcut::activated, this, [this] { focusNextChild(); });
    }
    // From here hints can arrive although the page has no values yet; OnUpdate ignores them until
    // the page is initialised.
    m_hints = updateHints().attach(this);
}

// Stores the column widths, gives back the wait cursor and takes the page out of the selection,
// which would otherwise keep a pointer to a destroyed form.
CRecupStaticoView::~CRecupStaticoView() {
    // Before the initial update the result grid has not been given its columns, so there are no
    // widths worth storing.
    if (IsInizializzata()) m_risultati->SalvaLarghezze(profiloPagina(), SezioneProfilo());
    // The override cursor belongs to the whole application and is stacked. Without this a page
    // destroyed during a selection would leave the wait cursor on.
    if (m_attesa) QApplication::restoreOverrideCursor();
    // The selection forgets its form while the unit still holds the section
    // (a section already deleted is not looked at).
    COffer* o = documento;
    // The search compares pointers and does not look into the section. It has to come before
    // Statico(), whose dynamic_cast reads the object.
    if (!section || !o ||
        std::find(o->ListaSezioni.begin(), o->ListaSezioni.end(), section) == o->ListaSezioni.end())
        return;
    CRecupStaticoSect* s = Statico();
    // Only the page's own registration is withdrawn: if another form has been set in the meantime,
    // it stays. Selezione() is asked for only when SelezioneStat is set.
    if (s && s->SelezioneStat && &s->Selezione().Vista() == static_cast<IVistaSelezioneStatico*>(this))
        s->Selezione().SetVista(nullptr);
}

// Null for an id that was not registered. qobject_cast accepts that null, but the loops over
// kBloccoLato in OnInitialUpdate call through the result directly, so the ids listed there must
// exist.
QWidget* CRecupStaticoView::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

// Null when there is no section as well as when the section is of another type, so the handlers
// need this one test only.
CRecupStaticoSect* CRecupStaticoView::Statico() const {
    return dynamic_cast<CRecupStaticoSect*>(section);
}

// ---- Set-up --------------------------------------------------------------------------------

void CRecupStaticoView::stili() {
    auto colore = [this](int id, const QColor& c, bool grassetto) {
        // Casting to CLabel makes an id that is missing or belongs to another kind of control a
        // no-op.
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
    colore(1256, QColor(255, 0, 0), true);
    for (int i = 0; i < 17; ++i)
        m_edit[i]->m_bAllowDecimal = kDecimali[i];
}

void CRecupStaticoView::impostaTesti() {
    const CRecupStaticoSect* s = Statico();
    // The band's title names the exchanger of the page (the wheel's text
    // under the same number names the rotary wheel).
    const int titolo = s && s->IsRecAdiabatico ? 10409 : 10410;
    // The flow caption and the model header are the recovery forms' own
    // (the texts under the numbers of the other pages name a coil's fluid
    // and the fan grid's fan).
    const std::pair<int, int> testi[] = {
        {1069, titolo}, {1071, 14500},  {1070, 14510},  {1072, 14625},  {1073, 14600},  {1462, 14600},
        {1077, 14610},  {1463, 14610},  {1159, 14620},  {1074, 156140}, {1075, 155790}, {1076, 155780},
        {1078, 156900}, {1079, 156910}, {1466, 155585}, {1160, 155586}, {1080, 155815}};
    for (const auto& [id, testo] : testi)
        if (auto* l = qobject_cast<QLabel*>(Control(id))) l->setText(T(testo));
    if (auto* l = qobject_cast<QLabel*>(Control(1296))) l->setText(QStringLiteral("%"));
    m_calcola->setText(T(10450));
    m_inverno->setText(T(155590));
    m_estate->setText(T(155600));
    m_stampaInverno->setText(T(155610));
    m_stampaEstate->setText(T(155620));
    m_latoEff->setText(T(155800));
    m_altezzaEff->setText(T(155810));
    // The position in this list is the value itself: DoDataExchange stores the current index in
    // UTILIZZO. The order of TestiUtilizzo therefore has to match the stored codes.
    m_utilizzo->clear();
    for (int t : regolestat::TestiUtilizzo())
        m_utilizzo->addItem(T(t));
    m_utilizzo->setCurrentIndex(0);
    // The makers offered depend on the product line and on the adiabatic exchanger. The item data
    // carries the maker's id, so this list, unlike the one above, may change its order.
    m_ditta->clear();
    for (const auto& [t, d] : regolestat::Costruttori(GetLineaProdotto(), s && s->IsRecAdiabatico))
        m_ditta->addItem(T(t), d);
    // A starting choice only; OnInitialUpdate replaces it with the maker of a loaded section.
    CDAOCombo::SelectById(m_ditta, CostruttoreOmbrivex);
    // No entry is chosen here. DoDataExchange(false) selects the one for TIPOREND, so it must run
    // after the list is filled.
    m_tipoRend->clear();
    for (const auto& [t, d] : regolestat::RegoleRendimento())
        m_tipoRend->addItem(T(t), d);
}

// Sets up columns, header texts, base style and widths, with no rows. It does not need a section,
// so a page without one still shows an orderly empty grid.
void CRecupStaticoView::ImpostaGrigliaRisultati() {
    CGXGridWndRec& g = *m_risultati;
    grid::GridParam& p = g.param();
    p.SetRowCount(0);
    p.SetColCount(kColonne);
    g.NascondiColonna(0);
    grid::CellStyle& st = p.standardStyle();
    st.fontFace = QStringLiteral("Verdana");
    st.hAlign = grid::HAlign::Center;
    st.textColor = QColor(0, 10, 100);
    st.interior = QColor(Qt::white);
    // The whole grid is read-only by default; RiempiGrigliaRisultati reopens the tick cells alone.
    st.readOnly = true;
    // Indexed by column, with entry 0 unused. A 0 means no text from the table: columns 1 and 20
    // get literal headers below, columns 8 and 9 stay blank.
    const int intestazioni[kColonne + 1] = {0,     0,     14629, 14638, 14900, 14632, 14635,
                                            14642, 0,     0,     14648, 14652, 14647, 14653,
                                            14900, 14632, 14642, 14648, 14652, 14647, 0};
    for (int c = 1; c <= kColonne; ++c)
        p.SetValue(0, c, intestazioni[c] ? T(intestazioni[c]) : QString());
    p.SetValue(0, 1, QStringLiteral("X"));
    p.SetValue(0, 20, QStringLiteral("Eff. Eco."));
    g.ApplicaLarghezze(
        CGXGridWndRec::LarghezzeIniziali(profiloPagina(), SezioneProfilo(), kColonne, g.Scala(), 11));
    // Two lines high, as the header texts are wrapped at their spaces by adattaIntestazioni.
    p.SetRowHeight(0, 2 * p.defaultRowHeight());
    grid::CellStyle x;
    x.fontFace = QStringLiteral("Verdana");
    x.fontSize = 9;
    x.fontWeight = 700;
    for (auto& lato : x.borders)
        lato = grid::Border{Qt::SolidLine, 1, QColor(128, 128, 128)};
    p.SetStyle(0, 1, x);
    // These widths and the fixed ones below are set after ApplicaLarghezze, so they override
    // whatever the profile holds for the same columns.
    for (int c : {3, 8, 9})
        p.SetColWidth(c, 0);
    for (int c : {6, 9, 13})
        g.NascondiColonna(c);
    p.SetColWidth(1, g.Scalato(27));
    p.SetColWidth(2, g.Scalato(124));
    p.SetColWidth(20, g.Scalato(50));
    g.Aggiorna();
    // Comes last because the font is fitted to the final widths.
    adattaIntestazioni();
}

void CRecupStaticoView::adattaIntestazioni() {
    // The header row keeps the columns' widths: its font is the largest of
    // 8, 7.5 and 7 points at which every word of each shown header fits its
    // column; a column narrower still breaks its words.
    QHeaderView* h = m_risultati->horizontalHeader();
    const grid::GridParam& p = m_risultati->param();
    // The style's margin on both sides plus one pixel. With a margin of 4 that is 2 * 4 + 1 = 9,
    // which leaves 41 pixels for a word in a column 50 wide.
    const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 1;
    bool entra = false;
    QFont f = verdana(8);
    for (double punti : {8.0, 7.5, 7.0}) {
        f.setPointSizeF(punti);
        const QFontMetrics fm(f);
        entra = true;
        // Column 1 is left out, its header being a single mark. The loop ends at the first column
        // that does not fit, since this size is then lost anyway.
        for (int c = 2; c <= kColonne && entra; ++c) {
            // A hidden or zero-width column would fail at every size and force the smallest font
            // on the visible ones.
            if (m_risultati->IsColonnaNascosta(c) || p.colWidth(c) <= 0) continue;
            const QStringList parole = p.value(0, c).split(u' ', Qt::SkipEmptyParts);
            for (const QString& parola : parole)
                entra = entra && fm.horizontalAdvance(parola) <= p.colWidth(c) - margine;
        }
        // If no size fits, the loop runs out with f at 7 points and entra false, which is what
        // turns on the breaking of words below.
        if (entra) break;
    }
    h->setFont(f);
    // Alignment and wrapping flags belong to different Qt enums, so they are joined as int and
    // converted back for setDefaultAlignment.
    int allinea = int(Qt::AlignCenter) | int(Qt::TextWordWrap);
    if (!entra) allinea |= int(Qt::TextWrapAnywhere);
    h->setDefaultAlignment(Qt::Alignment::fromInt(allinea));
}

// Rebuilds all rows from the selection's list, which is the master copy; anything held only in the
// grid is lost, which is why spuntaDallaGriglia hands the user's tick over first. Without a
// section the grid ends up empty.
void CRecupStaticoView::RiempiGrigliaRisultati() {
    CRecupStaticoSect* s = Statico();
    CGXGridWndRec& g = *m_risultati;
    grid::GridParam& p = g.param();
    // Painting is held while rows and cells are written one by one, and released at the end; a
    // return added in between would leave the grid frozen.
    g.setUpdatesEnabled(false);
    p.SetRowCount(0);
    const std::vector<RigaGrigliaStatico> righe =
        s ? s->Selezione().RigheGriglia() : std::vector<RigaGrigliaStatico>{};
    p.SetRowCount(int(righe.size()));
    grid::CellStyle spunta;
    spunta.control = grid::kControlCheckBox;
    spunta.checkedValue = QStringLiteral("1");
    spunta.uncheckedValue = QStringLiteral("0");
    spunta.readOnly = false;
    spunta.choiceList = QString();
    const QColor inverno(250, 227, 218), estate(220, 252, 246);
    for (int r = 1; r <= int(righe.size()); ++r) {
        // Grid row 1 is righe[0], since grid row 0 is the header. The cells are indexed by column
        // without a shift, so celle needs kColonne + 1 entries, the first of them unused.
        const RigaGrigliaStatico& riga = righe[size_t(r - 1)];
        for (int c = 1; c <= kColonne; ++c)
            p.SetValue(r, c, riga.celle[size_t(c)]);
        // Replaces what the loop wrote in column 1. The texts must be the checkedValue and
        // uncheckedValue set above, and spuntaDallaGriglia searches for the same "1".
        p.SetValue(r, 1, riga.spuntata ? QStringLiteral("1") : QStringLiteral("0"));
        p.SetStyle(r, 1, spunta);
        grid::CellStyle modello;
        modello.fontWeight = 700;
        modello.textColor = QColor(128, 0, 0);
        modello.interior = riga.gialla ? QColor(255, 255, 0) : QColor(Qt::white);
        p.SetStyle(r, 2, modello);
        // Columns 4 to 12 take the winter colour, 14 to 19 the summer one. Column 13 is hidden and
        // skipped; column 20 keeps the white of the base style.
        for (int c = 4; c <= 19; ++c) {
            if (c == 13) continue;
            grid::CellStyle banda;
            banda.interior = c <= 12 ? inverno : estate;
            p.SetStyle(r, c, banda);
        }
    }
    g.Aggiorna();
    g.setUpdatesEnabled(true);
}

// Visibility and enabling come separately from the rule, so the controls can be shown with the
// efficiency edit locked. The flag is false at the initial update and true after SectionsLoaded.
void CRecupStaticoView::mostraUmidificatore(bool dopoCaricamento) {
    const CRecupStaticoSect* s = Statico();
    const regolestat::ControlliUmidificatore u =
        regolestat::Umidificatore(s && s->IsRecAdiabatico, GetLineaProdotto(), ff(), dopoCaricamento);
    for (int id : kUmidificatore)
        if (QWidget* w = Control(id)) w->setVisible(u.visibili);
    m_edit[eEffAdiab]->setEnabled(u.abilitato);
}

// The selection loads its list first, then the combo is filled from it, and only then is a side
// chosen, because Riempi always goes back to the first one. With reset the default side is taken,
// otherwise the one stored in the section.
void CRecupStaticoView::CaricaLati(bool reset) {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    s->Selezione().CaricaLati(reset);
    m_lato->Riempi(s->Selezione().LatiRecuperatore());
    if (reset)
        CDAOCombo::SelectByNumber(m_lato, CRecupStaticoSect::LatoPredefinito(CostruttoreOmbrivex));
    else
        CDAOCombo::SelectById(m_lato, s->IdLatoScelto);
}

void CRecupStaticoView::OnInitialUpdate() {
    CRecupStaticoSect* s = Statico();
    // The grid, styles and texts are prepared before the test for a section, and impostaTesti
    // copes with a null one.
    ImpostaGrigliaRisultati();
    if (s) {
        m_accessori->SetSection(s);
        m_accessori->ImpostaGriglia(300);
    }
    stili();
    impostaTesti();
    if (!s) return;
    // The page has to be the selection's form before the sides are loaded and before the initial
    // rules, which may start a calculation.
    s->Selezione().SetVista(this);
    // The side block by profile and product line (the combo's list is loaded in any case).
    const int linea = GetLineaProdotto();
    const regolestat::ControlliLato lati =
        regolestat::Lati(opzioneProfilo(QStringLiteral("Uso Interno")), linea, ff());
    for (int id : kBloccoLato)
        Control(id)->setVisible(lati.visibili);
    for (int id : {1261, 1260, 1192, 1496})
        Control(id)->setEnabled(lati.abilitati);
    // Kept because OnUpdate needs it again when it decides whether the side combo is enabled after
    // a load.
    m_latiVisibili = lati.combo;
    m_lato->setVisible(lati.combo);
    Control(1080)->setVisible(lati.combo);
    // A loaded section shows its own maker; a new one starts with Ombrivex.
    if (!regolestat::IsSezioneNuova(*s)) CDAOCombo::SelectById(m_ditta, s->COSTRUTTORE);
    CaricaLati(regolestat::IsSezioneNuova(*s));
    // Runs after the maker, efficiency and side lists are filled, as it chooses entries by id, and
    // before ValoriIniziali, whose outcome may write to the controls again.
    DoDataExchange(false);
    esegui(regolestat::ValoriIniziali(*s, *m_accessori));
    // A section the unit loaded (its selection taken back without windows)
    // shows the rows its selection holds; a new one those of its first run.
    RiempiGrigliaRisultati();
    if (linea == 2) {
        m_ditta->show();
        if (regolestat::AccessoriNascosti(linea, ff())) {
            const int righe = m_accessori->param().rowCount();
            for (int r = 0; r < righe; ++r)
                m_accessori->setRowHidden(r, true);
            m_utilizzo->hide();
        }
    }
    mostraUmidificatore(false);
    if (s->IsRecAdiabatico && linea == 2) m_ditta->hide();
    // The side can be chosen only while LATOEFFETTIVO is set; OnAltezzaEffettiva keeps the same
    // rule when the box is clicked.
    m_lato->setEnabled(s->LATOEFFETTIVO != 0);
    mostraTesti();
}

// Fetches both texts from the selection, for the moments when the page has to show them without
// waiting for the selection to announce a change.
void CRecupStaticoView::mostraTesti() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    NoteCambiate(s->Selezione().Note());
    AvvisoEcodesignCambiato(s->Selezione().AvvisoEcodesign());
}

// ---- Data exchange -------------------------------------------------------------------------

void CRecupStaticoView::DoDataExchange(bool salva) {
    CRecupStaticoSect* s = Statico();
    // While the controls are being filled a nested call returns at once. Otherwise a save started
    // from there would write half-filled controls into the section.
    if (!s || m_inAggiornamento) return;
    // The fields in the order of the Edit enum; a pointer in the wrong place would exchange two
    // quantities without any error.
    double* reali[17] = {
        &s->PORTESTERNA,   &s->PORTESPULSA,  &s->TEMPESTERNA,  &s->TEMPESPULSA,  &s->URESTERNA, &s->URESPULSA,
        &s->TEMPESTEST,    &s->TEMPESTRIC,   &s->UMESTEST,     &s->UMESTRIC,     &s->DPMAX,     &s->MINREND,
        &s->EFFADIABATICO, &s->PRESSMANDATA, &s->PRESSRIPRESA, &s->LUNGHEZZAMAX, &s->LATOMAX};
    // Boxes and fields are paired by position, and some names do not match: m_stampaEstate goes
    // with VERIFICA, m_latoEff with LENEFFETTIVA and m_altezzaEff with LATOEFFETTIVO.
    QCheckBox* caselle[6] = {m_inverno, m_estate, m_stampaInverno, m_stampaEstate, m_latoEff, m_altezzaEff};
    int* interi[6] = {&s->CALCOLOINVERNO, &s->CALCOLOESTATE, &s->STAMPAINVERNO,
                      &s->VERIFICA,       &s->LENEFFETTIVA,  &s->LATOEFFETTIVO};
    if (salva) {
        // An edit from which letto gets no value leaves its field as it was.
        for (int i = 0; i < 17; ++i)
            if (const auto v = letto(m_edit[i])) *reali[i] = *v;
        for (int i = 0; i < 6; ++i)
            *interi[i] = caselle[i]->isChecked() ? 1 : 0;
        // The option grid's rows are stored in the section together with the other controls, so
        // the rules that follow a save see the current options.
        m_accessori->ApplicaRighe();
        // An index or id of -1 means nothing is chosen and is not stored, so an empty combo does
        // not wipe the section's value.
        if (m_utilizzo->currentIndex() >= 0) s->UTILIZZO = short(m_utilizzo->currentIndex());
        if (const int d = CDAOCombo::GetSelectedId(m_ditta); d != -1) s->COSTRUTTORE = d;
        if (const int t = CDAOCombo::GetSelectedId(m_tipoRend); t != -1) s->TIPOREND = short(t);
        if (const int l = CDAOCombo::GetSelectedId(m_lato); l != -1) s->IdLatoScelto = l;
        return;
    }
    // Raised for the whole filling and lowered before the notes are set; the function must not
    // return in between, or no later exchange would work.
    m_inAggiornamento = true;
    for (int i = 0; i < 17; ++i)
        m_edit[i]->setText(numero(*reali[i], kDecimali[i] ? 2 : 0));
    for (int i = 0; i < 6; ++i)
        caselle[i]->setChecked(*interi[i] != 0);
    const SRecuResult& v = s->RisultatoVerifica;
    m_nascosti[0]->setText(numero(v.rTESTERNA, 2));
    m_nascosti[1]->setText(numero(v.rURESTERNA, 2));
    m_nascosti[2]->setText(numero(v.rDPESTERNA, 0));
    m_nascosti[3]->setText(numero(v.rPOTENZA, 2));
    m_nascosti[4]->setText(numero(v.rRENDIMENTO, 2));
    m_nascosti[5]->setText(v.Codice());
    m_accessori->UpdateValoriAccessori();
    // A value outside the list shows no choice: with three entries a UTILIZZO of 5 gives index -1,
    // and the next save then leaves the 5 in the section.
    m_utilizzo->setCurrentIndex(s->UTILIZZO >= 0 && s->UTILIZZO < m_utilizzo->count() ? s->UTILIZZO : -1);
    CDAOCombo::SelectById(m_ditta, s->COSTRUTTORE);
    CDAOCombo::SelectById(m_tipoRend, s->TIPOREND);
    CDAOCombo::SelectById(m_lato, s->IdLatoScelto);
    m_inAggiornamento = false;
    NoteCambiate(s->Selezione().Note());
}

// ---- What the rules leave to the page ------------------------------------------------------

void CRecupStaticoView::esegui(const EsitoStatico& e) {
    // Carries out a rule's outcome in a fixed order: dampers, enabling and captions, control
    // values, hints, message, results, calculation and price, repaint, fan views. Later steps read
    // what earlier ones have set, so the order matters.
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    COffer* o = s->Offerta;
    // The damper grids (or the dampers themselves without their page).
    for (const ImpostaSerranda& i : e.serrande.imposta) {
        // A damper shown in a grid is changed through the grid, so that its row and its options
        // agree; one without a grid is changed directly. A missing damper is skipped.
        CSerrandeSect* d = s->GetSerranda(i.griglia);
        if (!d) continue;
        if (d->GrigliaSerranda)
            d->GrigliaSerranda->SetValoreAccessorio(i.opzione, i.valore);
        else
            d->SetValoreAccessorio(i.opzione, i.valore);
    }
    // An empty value leaves the control as it is, which is not the same as a held false, which
    // disables it.
    if (e.abilitaRendimento) m_edit[eMinRend]->setEnabled(*e.abilitaRendimento);
    if (e.abilitaTipoRend) m_tipoRend->setEnabled(*e.abilitaTipoRend);
    if (e.didascaliaAltezza)
        if (auto* l = qobject_cast<QLabel*>(Control(1076))) l->setText(T(e.didascaliaAltezza));
    // Done before the hints because some of them (PricesRefreshed, DesignConditionsChanged) make
    // this page save its controls; old texts would then overwrite what the rule has just set.
    if (e.controlli) DoDataExchange(false);
    if (!e.hints.empty()) {
        // The fan views are not refreshed during a run of hints that asks so
        // (the unit's fan forwarding is held, then put back).
        std::function<void(bool, int, int)> inoltro;
        // The previous forwarding is copied and replaced with a function that does nothing, not
        // with an empty one, so it can still be called while the hints run. It is put back under
        // the same condition as it was taken.
        if (e.hintsSenzaVentilatori && o) {
            inoltro = o->InoltroVentViews;
            o->InoltroVentViews = [](bool, int, int) {};
        }
        for (long h : e.hints)
            updateHints().UpdateAllViews(nullptr, h);
        if (e.hintsSenzaVentilatori && o) o->InoltroVentViews = std::move(inoltro);
    }
    if (e.messaggio) MessageBox(T(e.messaggio), QString(), MsgButtons::Ok);
    // The selection's rows are dropped before the grid is filled, so the grid comes out empty and
    // the texts are read from the emptied selection.
    if (e.svuotaRisultati) {
        s->Selezione().SetVista(this);
        s->Selezione().ScartaRisultati();
        RiempiGrigliaRisultati();
        mostraTesti();
        if (o) o->ResetPrezzo();
    }
    // When a price reset is asked for, this block does it once: before the calculation, after it
    // if prezzoDopoCalcolo is set, or in the else branch when nothing is calculated.
    if (e.calcola) {
        if (e.azzeraPrezzo && !e.prezzoDopoCalcolo && o) o->ResetPrezzo();
        OnCalcola();
        if (e.azzeraPrezzo && e.prezzoDopoCalcolo && o) o->ResetPrezzo();
    } else if (e.azzeraPrezzo && o) {
        o->ResetPrezzo();
    }
    if (e.ridisegna) SendMessage(msg::RefreshUnitView, 0, 0);
    if (o && e.ventilatoriMandata) o->UpdateVentViewsEx(false, 1, 1);
    if (o && e.ventilatoriRipresa) o->UpdateVentViewsEx(true, 0, 1);
}

// ---- Handlers ------------------------------------------------------------------------------

void CRecupStaticoView::OnCalcola() {
    // Runs the selection and shows its outcome. It does not save the controls itself, so a handler
    // whose edit matters to the result saves first, as OnCostruttore does.
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    s->Selezione().SetVista(this);
    s->Selezione().OnCalcola();
    RiempiGrigliaRisultati();
    DoDataExchange(false);
    mostraTesti();
}

// Both season boxes use the same rule; the second argument tells winter (false) from summer
// (true). When clicked arrives, the box already has its new state.
void CRecupStaticoView::OnInverno() {
    if (CRecupStaticoSect* s = Statico()) esegui(regolestat::Stagione(*s, false, m_inverno->isChecked()));
}

void CRecupStaticoView::OnEstate() {
    if (CRecupStaticoSect* s = Statico()) esegui(regolestat::Stagione(*s, true, m_estate->isChecked()));
}

// The print boxes only set their flag in the section; no rule runs and the results stay as they
// are.
void CRecupStaticoView::OnStampaInvernale() {
    if (CRecupStaticoSect* s = Statico()) s->STAMPAINVERNO = m_stampaInverno->isChecked() ? 1 : 0;
}

void CRecupStaticoView::OnStampaEstiva() {
    if (CRecupStaticoSect* s = Statico()) s->VERIFICA = m_stampaEstate->isChecked() ? 1 : 0;
}

void CRecupStaticoView::OnLatoEffettivo() {
    if (CRecupStaticoSect* s = Statico()) esegui(regolestat::LatoEffettivo(*s, m_latoEff->isChecked()));
}

// The combo follows the box at once, before the rule runs, since the rule's outcome has no entry
// for enabling it.
void CRecupStaticoView::OnAltezzaEffettiva() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    m_lato->setEnabled(m_altezzaEff->isChecked());
    esegui(regolestat::AltezzaEffettiva(*s, m_altezzaEff->isChecked()));
}

void CRecupStaticoView::OnUtilizzo() {
    if (CRecupStaticoSect* s = Statico())
        esegui(regolestat::Utilizzo(*s, *m_accessori, m_utilizzo->currentIndex()));
}

// Applies the maker stored in the section, so the combo must have been saved before, and tells
// whether that changed anything.
bool CRecupStaticoView::ApplicaCostruttore() {
    CRecupStaticoSect* s = Statico();
    if (!s) return false;
    EsitoStatico e = regolestat::ApplicaCostruttore(*s, *m_accessori);
    const bool cambiato = e.cambiato;
    // Keeps esegui from refilling the controls now: the side list still belongs to the former
    // maker. OnCostruttore refills them after CaricaLati.
    e.controlli = false;
    esegui(e);
    return cambiato;
}

void CRecupStaticoView::OnCostruttore() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    // The rule reads the maker from the section, not from the combo.
    DoDataExchange(true);
    const bool cambiato = ApplicaCostruttore();
    // The new maker's sides are loaded before the controls are refilled, so that the stored side
    // is looked up in the right list.
    CaricaLati(false);
    if (cambiato) DoDataExchange(false);
    // The rows and size limits must be in place before OnCalcola selects among them. The damper
    // codes are emptied before LoadModelli runs.
    if (GetLineaProdotto() == 2) {
        // The maker's catalogue rows of the unit's machine, and the limits they give.
        for (QString& t : s->CodiciSerrande)
            t.clear();
        if (s->Offerta) s->LoadModelli(s->Offerta->IDMacchina);
        s->SetDimensioniMax(0);
    }
    OnCalcola();
    // The price is reset once more after the selection, whatever the rule's outcome asked for.
    if (s->Offerta) s->Offerta->ResetPrezzo();
}

void CRecupStaticoView::OnTipoRendimento() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    // The save puts the chosen kind in TIPOREND, which the next line passes to the rule; with
    // nothing chosen the section's former kind is used.
    DoDataExchange(true);
    esegui(regolestat::TipoRendimento(*s, s->TIPOREND));
}

void CRecupStaticoView::OnLatoScelto() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    // The other controls are saved as well, because the selection works from the section and the
    // exchange after it would overwrite edits not yet stored.
    DoDataExchange(true);
    s->Selezione().SetVista(this);
    s->Selezione().OnLatoScelto(CDAOCombo::GetSelectedId(m_lato));
    DoDataExchange(false);
    RiempiGrigliaRisultati();
    mostraTesti();
}

// Acts only when the edit has just been emptied. A number being typed waits for
// OnRendimentoMinimoLasciato, so "7" on the way to "73" starts nothing.
void CRecupStaticoView::OnRendimentoMinimoCambiato() {
    CRecupStaticoSect* s = Statico();
    if (!s || !m_edit[eMinRend]->text().isEmpty()) return;
    esegui(regolestat::RendimentoVuoto(*s));
}

void CRecupStaticoView::OnRendimentoMinimoLasciato() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    DoDataExchange(true);
    esegui(regolestat::RendimentoLasciato(*s));
}

void CRecupStaticoView::OnEfficienzaUmidificatore() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    // Taken from the text before the save, as the number in the section does not tell whether the
    // edit was empty; spaces alone count as empty.
    const bool vuota = m_edit[eEffAdiab]->text().trimmed().isEmpty();
    DoDataExchange(true);
    esegui(regolestat::EfficienzaUmidificatore(*s, vuota));
}

int CRecupStaticoView::OnAccessorioCambiato(int row) {
    CRecupStaticoSect* s = Statico();
    if (!s) return 0;
    // The row is read before the focus moves and before the rules, which may write other values
    // into the grid.
    const RigaAccessorio riga = LeggiRiga(*m_accessori, row);
    focusNextChild();
    // The picture is updated before the rule, so that a repaint the rule asks for already finds it
    // current.
    s->UpdateImmagine(riga.accessorio, riga.valore);
    esegui(regolestat::AccessorioModificato(*s, *m_accessori, riga.accessorio, riga.valore));
    return 0;
}

// Answers 1 in every case, the value OnMessage returns for the grid's notice. The grid is not
// refilled here, only the controls and the texts.
int CRecupStaticoView::OnRisultatoScelto(int indice) {
    CRecupStaticoSect* s = Statico();
    if (!s) return 1;
    s->Selezione().SetVista(this);
    s->Selezione().OnRisultatoScelto(indice);
    DoDataExchange(false);
    mostraTesti();
    return 1;
}

void CRecupStaticoView::spuntaDallaGriglia() {
    CRecupStaticoSect* s = Statico();
    if (!s) return;
    // The selection keeps the rows the grid is filled from again (a
    // recolouring, a new choice): they take the user's tick.
    const grid::GridParam& g = m_risultati->param();
    // Takes the first row whose tick cell holds "1" and stops there; with no tick the selection is
    // told nothing.
    for (int r = 1; r <= g.rowCount(); ++r) {
        if (g.value(r, CGXGridWndRec::kColSpunta) != QLatin1String("1")) continue;
        // Raised only around SpuntaRiga, so that a call back into the page can tell that the grid
        // already shows this tick.
        m_spuntaDallaGriglia = true;
        s->Selezione().SpuntaRiga(r);
        m_spuntaDallaGriglia = false;
        return;
    }
}

// ---- IVistaSelezioneStatico ------------------------------------------------------------------

void CRecupStaticoView::AvvisaFinestraPrincipale() {
    SendMessage(msg::RefreshUnitView, 0, 0);
    // A chosen exchanger changes the unit's recovery efficiencies in the property pane.
    const CRecupStaticoSect* s = Statico();
    // Nothing is announced without a choice (POS below 0), while the unit is loading, or when no
    // callback was set. In the next line the first pair of brackets fetches the function and the
    // second runs it.
    if (s && s->POS >= 0 && !(s->Offerta && s->Offerta->InCaricamento) && aggiornaProprieta())
        aggiornaProprieta()();
}

void CRecupStaticoView::RicalcolaUnita() {
    SendMessage(msg::Recalculate, 0, 0);
}

void CRecupStaticoView::SetValoreAccessorio(int opzione, int valore) {
    m_accessori->SetValoreAccessorio(opzione, valore);
}

void CRecupStaticoView::CursoreAttesa(bool attivo) {
    // Repeated requests for the same state are dropped, so the application's cursor stack gets one
    // entry per wait: true, true, false sets the cursor once and restores it once.
    if (attivo == m_attesa) return;
    m_attesa = attivo;
    if (attivo)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void CRecupStaticoView::NoteCambiate(const QString& testo) {
    // An unchanged text is not set again, which spares the label needless updates, as this runs
    // after every exchange.
    if (m_note->text() != testo) m_note->setText(testo);
}

void CRecupStaticoView::AvvisoEcodesignCambiato(const QString& testo) {
    if (m_avvisi->text() != testo) m_avvisi->setText(testo);
}

void CRecupStaticoView::Suggerimento(int h) {
    updateHints().UpdateAllViews(nullptr, h);
}

// Returns the section now at the front, or null if the main window did not add exactly one.
CBaseSect* CRecupStaticoView::InserisciSezioneInTesta(COffer& unita, int tipo) {
    // The main window appends the section with its view (1026) and moves it
    // to the front (1037); without a main window the unit does it alone.
    if (!messageBus().hasListener(msg::InsertSection) || !messageBus().hasListener(msg::MoveSection))
        return IVistaSelezioneStatico::InserisciSezioneInTesta(unita, tipo);
    // The message's answer is not used; the number of sections before and after tells whether the
    // insertion took place.
    const int prima = unita.GetNumSezioni();
    SendMessage(msg::InsertSection, WParam(tipo & 0xFFFF), 0);
    if (unita.GetNumSezioni() != prima + 1) return nullptr;
    // The new section is the last one: with 5 sections before and 6 now, its index is 5. Once
    // moved to the front it is section 0.
    SendMessage(msg::MoveSection, 0, LParam(unita.GetNumSezioni() - 1));
    return unita.GetSezione(0);
}

// Goes through the main window if it listens for the deletion, and otherwise uses the interface's
// own version, like the insertion.
void CRecupStaticoView::EliminaSezione(COffer& unita, int posizione) {
    if (!messageBus().hasListener(msg::DeleteSection)) {
        IVistaSelezioneStatico::EliminaSezione(unita, posizione);
        return;
    }
    SendMessage(msg::DeleteSection, WParam(posizione), 0);
}

// ---- Messages and hints ----------------------------------------------------------------------

LResult CRecupStaticoView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::GridValueChanged:
        return OnAccessorioCambiato(int(wParam));
    // Answered here without reaching the base class; the page fills itself through OnInitialUpdate
    // and the hints.
    case msg::FillView:
        return 0;
    case msg::SectionToView:
        // The section's values shown again (the form has no caption label of its own).
        DoDataExchange(false);
        return 0;
    case msg::RecoveryGridNotice:
        // The tick goes into the selection's rows before the choice is made, since a refill of the
        // grid during the choice would otherwise bring the former tick back.
        spuntaDallaGriglia();
        return OnRisultatoScelto(int(wParam));
    case msg::SectionCaption:
        // wParam carries the address of the widget that is to receive the caption.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::RecoveryRefresh:
        if (CRecupStaticoSect* s = Statico()) {
            s->Selezione().SetVista(this);
            s->Selezione().OnVentilatoreCambiato();
            mostraTesti();
        }
        return 1;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CRecupStaticoView::OnUpdate(CHintObserver*, long h, CHintObj* payload) {
    CRecupStaticoSect* s = Statico();
    if (!IsInizializzata() || !s) return;
    // A hint without payload counts as 0, so it matches neither the 1 nor the 2 tested below.
    const int valore = payload ? payload->m_nValue : 0;
    switch (h) {
    case hint::SectionsLoaded:
        // Marks the time between the load and the next UnitRecalculated, in which the option rows
        // are not written back and the stored choice still has to be restored.
        m_vistaRiempita = true;
        mostraUmidificatore(true);
        regolestat::BloccaAdiabatico(*s, *m_accessori);
        // Under the Ecodesign rule the minimum efficiency is not the user's to enter, so the edit
        // is locked.
        m_edit[eMinRend]->setEnabled(s->TIPOREND != RegolaEcodesign);
        CaricaLati(false);
        m_lato->setEnabled(m_latiVisibili && s->LATOEFFETTIVO != 0);
        break;
    case hint::UnitRecalculated: {
        // The unit's rules come first, so the selection below works with options already adapted
        // to the recalculated unit.
        esegui(regolestat::UnitaRicalcolata(*s, *m_accessori));
        m_calcola->setEnabled(true);
        s->Selezione().SetVista(this);
        COffer* o = s->Offerta;
        if (m_vistaRiempita) {
            // The load has selected again and taken the stored choice back
            // (with or without windows) while the unit loads; otherwise the
            // page does it now (the selection tells the fan placements first).
            if (!(o && o->InCaricamento && o->SezioniCaricate)) s->Selezione().RiprendiPosizione();
            // Lowered before the refill; later recalculations take the other branch and act only
            // when the payload is 2.
            m_vistaRiempita = false;
            RiempiGrigliaRisultati();
            DoDataExchange(false);
            mostraTesti();
        } else if (valore == 2) {
            s->Selezione().OnUnitaCambiata(regolestat::UnitaCambiata(*s));
            RiempiGrigliaRisultati();
            DoDataExchange(false);
            mostraTesti();
        }
        break;
    }
    case hint::BeforeRecalcOrSave:
        // Rows are not stored between a load and its recalculation, so the grid cannot overwrite
        // the options that were just loaded.
        if (!m_vistaRiempita) m_accessori->ApplicaRighe();
        break;
    case hint::PricesRefreshed:
    case hint::DesignConditionsChanged:
        // Whoever reads the section after these hints finds the values now in the controls,
        // including edits the user has not left yet.
        DoDataExchange(true);
        break;
    case hint::FanToPlateExchanger:
        s->Selezione().SetVista(this);
        s->Selezione().OnVentilatoreCambiato();
        mostraTesti();
        break;
    case hint::DeckBeforeReturnSplit:
    case hint::DeckAfterReturnSplit:
        if (GetLineaProdotto() != 2) esegui(regolestat::LayoutSerrande(*s, h == hint::DeckAfterReturnSplit));
        break;
    case hint::SizeWizardOptions:
        // The unit's options changed: the list is dropped with the choice
        // (kept, a later showing of the rows would bring it back).
        s->Selezione().SetVista(this);
        s->Selezione().ScartaRisultati();
        RiempiGrigliaRisultati();
        mostraTesti();
        // Only a payload of 1 selects again straight away, which is what the damper page sends;
        // otherwise the list stays empty until the next calculation.
        if (valore == 1) OnCalcola();
        break;
    case hint::SupplyFanPlacement:
        esegui(regolestat::PosizioneVentilatoreRipresa(*s, *m_accessori));
        break;
    case hint::ReturnFanPlacement:
        esegui(regolestat::PosizioneVentilatoreMandata(*s, *m_accessori));
        break;
    default:
        break;
    }
}

} // namespace zan
