/*
 * Builds the form on which a recovery section with two loop coils, a cold coil and four summer
 * duties is entered, calculated and shown. The constructor makes the controls and registers them
 * by number, and tables pair those numbers with section members or text ids. DoDataExchange
 * carries values both ways between controls and section, while coil choice and calculation run in
 * short-lived objects that receive the section and this view. One flag stops nested exchanges and
 * another nested calculations. Messages and hints enter through OnMessage and OnUpdate and reuse
 * the same steps; MostraRisultati has to run before MostraVerifica because it zeroes the check's
 * rows too.
 */
#include "sections/recovery/views/RecupRigenerativoView.h"

#include "foundation/controls/views/ClrButton.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"
#include "sections/recovery/views/RecupVistaStile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace zan {

using controls::CClrButton;
using controls::CDAOCombo;
using controls::CEditHNum;
using controls::CLabel;
using recupvista::letto;
using recupvista::numero;
using recupvista::verdana;

namespace {

// One pointer shared by all forms of this class and not owned here, so the profile has to outlive
// its use. It is null until SetProfilo is called, and ff then answers 0.
Profile*& profiloPagina() {
    static Profile* p = nullptr;
    return p;
}

unsigned ff() {
    Profile* p = profiloPagina();
    return p ? unsigned(p->GetProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 0)) : 0u;
}

QString T(int id) {
    return theTextTable.Text(id);
}

// The 28 edits and the members they edit, in the order of the data exchange.
using Membro = double CRecupRigenerativoSect::*;
struct EditMembro {
    int id;
    Membro membro;
};
// The position in this table is also the position in m_edit, so the two are always walked with one
// index. An entry too few would leave a zero id and a null member pointer at the end, and the
// exchange would go through that pointer.
constexpr EditMembro kEditMembri[CRecupRigenerativoView::kEdit] = {
    {1010, &CRecupRigenerativoSect::tgin},
    {1012, &CRecupRigenerativoSect::umgin},
    {1011, &CRecupRigenerativoSect::tginRec},
    {1021, &CRecupRigenerativoSect::umginRec},
    {1302, &CRecupRigenerativoSect::portata},
    {1017, &CRecupRigenerativoSect::percGlicole},
    {1026, &CRecupRigenerativoSect::percGlicoleFredda},
    {1032, &CRecupRigenerativoSect::dpmax},
    {1009, &CRecupRigenerativoSect::tginFredda},
    {1013, &CRecupRigenerativoSect::umginFredda},
    {1018, &CRecupRigenerativoSect::tlinFredda},
    {1019, &CRecupRigenerativoSect::tloutFredda},
    {1022, &CRecupRigenerativoSect::tginPre},
    {1023, &CRecupRigenerativoSect::umginPre},
    {1024, &CRecupRigenerativoSect::tginPostPr},
    {1029, &CRecupRigenerativoSect::umginPostPr},
    {1036, &CRecupRigenerativoSect::tginPostInv},
    {1037, &CRecupRigenerativoSect::umginPostInv},
    {1042, &CRecupRigenerativoSect::tginPostEst},
    {1043, &CRecupRigenerativoSect::umginPostEst},
    {1028, &CRecupRigenerativoSect::tlinPre},
    {1025, &CRecupRigenerativoSect::tloutPre},
    {1035, &CRecupRigenerativoSect::tlinPostPr},
    {1030, &CRecupRigenerativoSect::tloutPostPr},
    {1040, &CRecupRigenerativoSect::tlinPostInv},
    {1038, &CRecupRigenerativoSect::tloutPostInv},
    {1051, &CRecupRigenerativoSect::tlinPostEst},
    {1049, &CRecupRigenerativoSect::tloutPostEst},
};

// The result rows' labels and controls, in the model's row order.
struct RigaVista {
    // The eight controls stand in the order of the cells of a result row: controlli[c] becomes
    // m_risultati[row][c] and later takes the text celle[c]. For example, control 1346 is row 1,
    // column 2.
    int etichetta, testo;
    int controlli[8];
};
// The index of an entry is the model's row number, which the Riga constants use to address
// m_risultati. Moving an entry would put a row's figures beside another row's label.
constexpr RigaVista kRighe[kRigheRigenerativo] = {
    {1314, 148220, {1052, 1146, 1110, 1075, 1109, 1108, 1068, 1069}},
    {1316, 148222, {1054, 1150, 1346, 1348, 1112, 1114, 1076, 1077}},
    {1315, 148221, {1053, 1149, 1319, 1318, 1111, 1113, 1071, 1072}},
    {1317, 148670, {1055, 1153, 1360, 1362, 1115, 1116, 1078, 1079}},
    {1329, 148690, {1057, 1155, 1368, 1370, 1119, 1120, 1082, 1083}},
    {1326, 148680, {1056, 1154, 1364, 1366, 1117, 1118, 1080, 1081}},
    {1330, 148700, {1058, 1156, 1372, 1374, 1121, 1122, 1084, 1085}},
};

// The labels and their screen texts.
constexpr std::pair<int, int> kTesti[] = {
    {10641, 148250}, {1298, 148223}, {1299, 148224}, {1031, 148270}, {1313, 148280},  {1199, 148300},
    {1308, 148290},  {1297, 148260}, {1343, 148660}, {1041, 148270}, {10351, 148290}, {1237, 148350},
    {1331, 148710},  {1328, 148670}, {1356, 148690}, {1353, 148680}, {1359, 148700},  {1246, 148350},
    {1247, 148350},  {1248, 148350}, {1249, 148350}, {1238, 148351}, {1239, 148351},  {1240, 148351},
    {1241, 148351},  {1323, 148451}, {1322, 148420}, {1033, 148350}, {1202, 148360},  {1180, 148370},
    {1568, 148280},  {1205, 148440}, {1208, 148460},
};
// The labels drawn dark red and bold.
constexpr int kRossoScuro[] = {10641, 1297, 1322, 1328, 1353, 1356, 1359, 1331, 1380};

const QColor kRosso(255, 0, 0);
const QColor kRossoScuroColore(128, 0, 0);

// Each pair is a text id and then the data value stored with the entry. The list is emptied first,
// so a repeated set-up does not double the entries, and callers choose the selection themselves
// afterwards.
void Riempi(QComboBox* c, std::initializer_list<std::pair<int, int>> voci) {
    c->clear();
    for (const auto& [testo, dati] : voci)
        c->addItem(T(testo), dati);
}

} // namespace

void CRecupRigenerativoView::SetProfilo(Profile* profilo) {
    profiloPagina() = profilo;
}

// The number is the key by which Control finds the widget again, and it also gives the object
// name, such as ctl1010 for 1010. Numbers must be unique in the form: a second widget with the
// same number would replace the first in the map.
template <class W> W* CRecupRigenerativoView::aggiungi(int id, W* w) {
    m_controlli[id] = w;
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    return w;
}

CRecupRigenerativoView::CRecupRigenerativoView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CRecupRigenerativoView"));
    setFont(verdana(8));
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* modulo = new QWidget;
    modulo->setObjectName(QStringLiteral("dialog%1").arg(kDialogo));
    scroll->setWidget(modulo);
    esterno->addWidget(scroll);

    auto etichetta = [this](int id, QWidget* padre) { return aggiungi(id, new CLabel(padre)); };
    // Besides making the edit, this puts it in the m_edit slot of its table entry: 1302 is entry 4
    // and lands in m_edit[4]. Each id of the table has to be made once this way, since the signal
    // connections and the exchange use all the slots without a null test.
    auto edit = [this](int id, QWidget* padre) {
        auto* e = aggiungi(id, new CEditHNum(padre));
        e->setMaximumWidth(60);
        e->setAlignment(Qt::AlignRight);
        e->m_bAllowDecimal = true;
        for (int i = 0; i < kEdit; ++i)
            if (kEditMembri[i].id == id) m_edit[size_t(i)] = e;
        return e;
    };
    auto combo = [this](int id, QWidget* padre) {
        auto* c = aggiungi(id, new CDAOCombo(padre));
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };

    auto* tutto = new QVBoxLayout(modulo);
    tutto->setContentsMargins(6, 6, 6, 6);
    tutto->setSpacing(4);
    m_riepilogo = etichetta(1152, modulo);
    tutto->addWidget(m_riepilogo);
    auto* rosso = etichetta(1376, modulo);
    rosso->setWordWrap(true);
    tutto->addWidget(rosso);
    auto* alto = new QHBoxLayout;
    alto->setSpacing(12);
    tutto->addLayout(alto);

    // Left: the loop, then the cold coil.
    auto* sinistra = new QGridLayout;
    sinistra->setHorizontalSpacing(4);
    sinistra->setVerticalSpacing(2);
    alto->addLayout(sinistra, 0);
    // The row counter moves on in the call that places the last widget of a row, so the calls
    // before it share the row. A widget added to a row has to go before the call holding r++.
    int r = 0;
    sinistra->addWidget(etichetta(10641, modulo), r++, 0, 1, 5);
    sinistra->addWidget(etichetta(1031, modulo), r++, 2, 1, 2);
    sinistra->addWidget(etichetta(1298, modulo), r, 0);
    m_batterie[0] = combo(1300, modulo);
    sinistra->addWidget(m_batterie[0], r, 1);
    sinistra->addWidget(edit(1010, modulo), r, 2);
    sinistra->addWidget(edit(1012, modulo), r++, 3);
    sinistra->addWidget(etichetta(1299, modulo), r, 0);
    m_batterie[1] = combo(1301, modulo);
    sinistra->addWidget(m_batterie[1], r, 1);
    sinistra->addWidget(edit(1011, modulo), r, 2);
    sinistra->addWidget(edit(1021, modulo), r++, 3);
    sinistra->addWidget(etichetta(1313, modulo), r, 0);
    sinistra->addWidget(edit(1302, modulo), r, 1);
    sinistra->addWidget(etichetta(1199, modulo), r, 2);
    m_tolleranza = combo(1309, modulo);
    sinistra->addWidget(m_tolleranza, r++, 3, 1, 2);
    // The loop's liquid: its kind and glycol, then the circuits and the largest drop.
    sinistra->addWidget(etichetta(1308, modulo), r, 0);
    m_liquido = combo(1047, modulo);
    sinistra->addWidget(m_liquido, r, 1);
    m_glicole = combo(1048, modulo);
    sinistra->addWidget(m_glicole, r, 4);
    sinistra->addWidget(edit(1017, modulo), r++, 5);
    m_circuiti = combo(1044, modulo);
    sinistra->addWidget(m_circuiti, r, 1);
    sinistra->addWidget(edit(1032, modulo), r++, 2);
    sinistra->addWidget(etichetta(1297, modulo), r++, 0, 1, 5);
    sinistra->addWidget(etichetta(1041, modulo), r++, 2, 1, 2);
    sinistra->addWidget(etichetta(1343, modulo), r, 0);
    m_batterie[2] = combo(1310, modulo);
    sinistra->addWidget(m_batterie[2], r, 1);
    sinistra->addWidget(edit(1009, modulo), r, 2);
    sinistra->addWidget(edit(1013, modulo), r++, 3);
    sinistra->addWidget(etichetta(1237, modulo), r++, 2, 1, 2);
    sinistra->addWidget(etichetta(10351, modulo), r, 0);
    m_liquidoFredda = combo(1014, modulo);
    sinistra->addWidget(m_liquidoFredda, r, 1);
    sinistra->addWidget(edit(1018, modulo), r, 2);
    m_tipoPortata = combo(1020, modulo);
    sinistra->addWidget(m_tipoPortata, r, 4);
    sinistra->addWidget(edit(1019, modulo), r++, 5);
    m_glicoleFredda = combo(1015, modulo);
    sinistra->addWidget(m_glicoleFredda, r, 4);
    sinistra->addWidget(edit(1026, modulo), r++, 5);
    // The check box and the separator list are hidden explicitly, so showing the form does not
    // bring them up. They still take part in the texts, the lists and the data exchange, and so
    // carry the section's values unseen.
    m_predisp = aggiungi(1227, new QCheckBox(modulo));
    m_predisp->hide();
    m_separatore = combo(1161, modulo);
    m_separatore->hide();
    sinistra->addWidget(m_predisp, r, 0);
    sinistra->addWidget(m_separatore, r++, 1);
    sinistra->setColumnStretch(6, 1);
    sinistra->setColumnMinimumWidth(3, 8);

    // Right: the summer check, the pack and the four duties.
    auto* destra = new QGridLayout;
    destra->setHorizontalSpacing(4);
    destra->setVerticalSpacing(2);
    alto->addLayout(destra, 0);
    alto->addStretch(1);
    r = 0;
    m_verifica = aggiungi(1311, new QCheckBox(modulo));
    destra->addWidget(m_verifica, r++, 0, 1, 3);
    destra->addWidget(etichetta(1331, modulo), r, 0);
    m_pacco = combo(1303, modulo);
    destra->addWidget(m_pacco, r++, 1, 1, 2);
    // One entry describes a duty's block of three rows: the group title, the air heading with two
    // edits, then the liquid heading with an edit, the kind list and a second edit. The order of
    // the entries is the order on the screen.
    struct Dovere {
        int gruppo, intestazioneAria, aria1, aria2, intestazioneLiquido, liquido, combo, secondo;
    };
    const Dovere doveri[] = {{1328, 1246, 1022, 1023, 1238, 1028, 1027, 1025},
                             {1356, 1248, 1036, 1037, 1240, 1040, 1039, 1038},
                             {1353, 1247, 1024, 1029, 1239, 1035, 1034, 1030},
                             {1359, 1249, 1042, 1043, 1241, 1051, 1050, 1049}};
    for (const Dovere& d : doveri) {
        destra->addWidget(etichetta(d.gruppo, modulo), r++, 0, 1, 3);
        destra->addWidget(etichetta(d.intestazioneAria, modulo), r, 0);
        destra->addWidget(edit(d.aria1, modulo), r, 1);
        destra->addWidget(edit(d.aria2, modulo), r++, 2);
        destra->addWidget(etichetta(d.intestazioneLiquido, modulo), r, 0);
        destra->addWidget(edit(d.liquido, modulo), r, 1);
        auto* c = combo(d.combo, modulo);
        destra->addWidget(c, r, 2);
        destra->addWidget(edit(d.secondo, modulo), r++, 3);
    }
    // The kind combos in the order of the section's members.
    const int ordine[] = {1027, 1034, 1039, 1050};
    for (int i = 0; i < 4; ++i)
        m_tipoVerifica[size_t(i)] = qobject_cast<QComboBox*>(m_controlli[ordine[i]]);

    // The button, the warnings, the efficiency and the coil lines.
    auto* comandi = new QHBoxLayout;
    m_calcola = aggiungi(1045, new CClrButton(modulo));
    comandi->addWidget(m_calcola);
    comandi->addWidget(etichetta(1323, modulo));
    comandi->addWidget(etichetta(1324, modulo));
    auto* nascosta = etichetta(1327, modulo);
    nascosta->hide();
    comandi->addWidget(nascosta);
    comandi->addStretch(1);
    tutto->addLayout(comandi);
    auto* limiti = etichetta(1380, modulo);
    limiti->setWordWrap(true);
    tutto->addWidget(limiti);
    tutto->addWidget(etichetta(1322, modulo));
    for (int id : {1046, 1342, 1345})
        tutto->addWidget(etichetta(id, modulo));

    // The result rows under their column headers.
    auto* griglia = new QGridLayout;
    griglia->setHorizontalSpacing(8);
    // A 0 marks a result column without a header of its own. Headers are placed at c + 1 because
    // grid column 0 holds the row labels, so the zeros leave grid columns 2 and 5 bare in row 0.
    const int intestazioni[] = {1033, 0, 1202, 1180, 0, 1568, 1205, 1208};
    for (int c = 0; c < 8; ++c)
        if (intestazioni[c]) griglia->addWidget(etichetta(intestazioni[c], modulo), 0, c + 1);
    for (int i = 0; i < kRigheRigenerativo; ++i) {
        griglia->addWidget(etichetta(kRighe[i].etichetta, modulo), i + 1, 0);
        for (int c = 0; c < 8; ++c) {
            auto* l = etichetta(kRighe[i].controlli[c], modulo);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_risultati[size_t(i)][size_t(c)] = l;
            griglia->addWidget(l, i + 1, c + 1);
        }
    }
    griglia->setColumnStretch(9, 1);
    tutto->addLayout(griglia);
    tutto->addStretch(1);

    // The message map.
    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcola(); });
    // The signals chosen here, activated, textEdited and clicked, come from the user's actions and
    // not from setCurrentIndex, setText or setChecked. That lets the form fill its own controls
    // without starting a calculation or marking the data as changed; currentIndexChanged or
    // textChanged would fire during each fill.
    connect(m_tolleranza, &QComboBox::activated, this, [this] { OnCalcola(); });
    connect(m_pacco, &QComboBox::activated, this, [this] { OnCalcola(); });
    connect(m_batterie[0], &QComboBox::activated, this, [this] { OnSelchangeBattRE(); });
    connect(m_batterie[1], &QComboBox::activated, this, [this] { OnSelchangeBattRM(); });
    connect(m_batterie[2], &QComboBox::activated, this, [this] { OnSelchangeBattFR(); });
    connect(m_separatore, &QComboBox::activated, this, [this] { OnSelchangeSeparatore(); });
    for (QComboBox* c : {m_glicole, m_tipoPortata, m_tipoVerifica[0], m_tipoVerifica[1], m_tipoVerifica[2],
                         m_tipoVerifica[3]})
        connect(c, &QComboBox::activated, this, [this] { OnDatiCambiati(); });
    // The cold coil's glycol kind changes its figures as the loop's does.
    connect(m_glicoleFredda, &QComboBox::activated, this, [this] { OnDatiCambiati(); });
    for (CEditHNum* e : m_edit)
        connect(e, &QLineEdit::textEdited, this, [this] { OnDatiCambiati(); });
    connect(m_verifica, &QCheckBox::clicked, this, [this] { OnVerificaEstiva(); });
    // Enter (command 32779): the following control.
    for (const QKeySequence& k : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                  QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)}) {
        // Qt tells the main Return key from the keypad's Enter, so several sequences lead to the
        // same step. The context covers this widget and its children, so the shortcut works while
        // an edit inside the form has the focus and stays quiet elsewhere in the window.
        auto* invio = new QShortcut(k, this);
        invio->setContext(Qt::WidgetWithChildrenShortcut);
        connect(invio, &QShortcut::activated, this, [this] { focusNextChild(); });
    }
    // Texts, colours and zeroed results need the registered controls, so they follow the building
    // of the form. The hint observer is attached last, when everything OnUpdate touches exists.
    impostaTesti();
    stili();
    azzeraRisultati(false);
    m_hints = updateHints().attach(this);
}

CRecupRigenerativoView::~CRecupRigenerativoView() = default;

// Gives null for a number that was never registered. Code that walks the text and colour tables
// tests for it; code that names a fixed label made in the constructor does not.
QWidget* CRecupRigenerativoView::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

CRecupRigenerativoSect* CRecupRigenerativoView::Rigenerativo() const {
    // Null both when no section is attached and when the attached one is of another type. The
    // handlers test the result before they touch the section.
    return dynamic_cast<CRecupRigenerativoSect*>(section);
}

QString CRecupRigenerativoView::TestoRisultato(int riga, int colonna) const {
    if (riga < 0 || riga >= kRigheRigenerativo || colonna < 0 || colonna >= 8) return {};
    return m_risultati[size_t(riga)][size_t(colonna)]->text();
}

OpzioniSceltaBatterie CRecupRigenerativoView::Opzioni() const {
    return {};
}

// ---- Set-up --------------------------------------------------------------------------------------

void CRecupRigenerativoView::impostaTesti() {
    for (const auto& [id, testo] : kTesti)
        if (auto* l = qobject_cast<QLabel*>(Control(id))) l->setText(T(testo));
    for (const RigaVista& r : kRighe)
        if (auto* l = qobject_cast<QLabel*>(Control(r.etichetta))) l->setText(T(r.testo));
    m_verifica->setText(T(148320));
    m_predisp->setText(T(148310));
    m_calcola->setText(T(148470));
    Riempi(m_liquido, {{148480, 1}});
    Riempi(m_liquidoFredda, {{148480, 1}});
    CDAOCombo::SelectById(m_liquido, 1);
    CDAOCombo::SelectById(m_liquidoFredda, 1);
    // These entries carry data equal to their position. DoDataExchange stores the position, not
    // the data, so entries have to be kept in this order.
    for (QComboBox* c : {m_glicole, m_glicoleFredda}) {
        Riempi(c, {{148490, 0}, {148500, 1}, {148510, 2}, {148520, 3}});
        c->setCurrentIndex(0);
    }
    Riempi(m_circuiti, {{148530, 0}});
    m_circuiti->setCurrentIndex(0);
    for (QComboBox* c :
         {m_tipoPortata, m_tipoVerifica[0], m_tipoVerifica[1], m_tipoVerifica[2], m_tipoVerifica[3]}) {
        // The entries have no data value, so the position 0 to 4 is itself the kind stored in the
        // section. An entry put in the middle would change the meaning of stored values.
        c->clear();
        for (int t : {18050, 18060, 18070, 18080, 18090})
            c->addItem(T(t));
        c->setCurrentIndex(0);
    }
    // The data values do not follow the positions: in the longer list position 2 carries 3 and
    // position 4 carries 2. The separator is therefore saved and selected by its data value, which
    // keeps its meaning in both lists.
    if (GetLineaProdotto() == 2)
        Riempi(m_separatore, {{148540, 0}, {148550, 1}, {148580, 2}});
    else
        Riempi(m_separatore, {{148540, 0},
                              {148550, 1},
                              {148560, 3},
                              {148570, 4},
                              {148580, 2},
                              {148590, 5},
                              {148600, 7},
                              {148610, 8},
                              {148620, 6}});
    CDAOCombo::SelectById(m_separatore, 0);
    Riempi(m_tolleranza, {{148630, 0}, {148640, 1}, {148650, 2}});
    CDAOCombo::SelectById(m_tolleranza, 1);
    Riempi(m_pacco, {{148740, 0}, {148720, 1}, {148730, 2}});
    CDAOCombo::SelectById(m_pacco, 0);
    // The calculation kind only for the profile's FF of 4 or more.
    const bool tolleranza = ff() >= 4;
    m_tolleranza->setVisible(tolleranza);
    Control(1199)->setVisible(tolleranza);
}

void CRecupRigenerativoView::stili() {
    // Numbers that are unknown or belong to something other than a CLabel are passed over without
    // effect.
    auto stile = [this](int id, const QColor& c, bool grassetto) {
        if (auto* l = qobject_cast<CLabel*>(Control(id))) {
            l->SetTextColor(c);
            l->SetFontBold(grassetto);
        }
    };
    // The red notice: red text on the form's own background.
    stile(1376, kRosso, true);
    stile(1152, kRossoScuroColore, true);
    stile(1327, kRosso, true);
    for (int id : kRossoScuro)
        stile(id, kRossoScuroColore, true);
    m_calcola->SetColors(Qt::white, kRosso);
    // Slot 4 is control 1302, bound to portata in kEditMembri. A change in the order of that table
    // has to be followed here, or another edit would be locked.
    m_edit[4]->setEnabled(false); // the air flow is the unit's
}

void CRecupRigenerativoView::OnInitialUpdate() {
    CRecupRigenerativoSect* s = Rigenerativo();
    // The text set-up puts the lists back to their defaults, so it has to come before the section
    // is shown. Without a section the form stays with those defaults.
    impostaTesti();
    if (!s) return;
    // The framework's initial update shows the section first: the coil
    // handlers of the refill take every control back into it.
    DoDataExchange(false);
    CaricaBatterie();
    mostraListe();
    // The refill may have changed both the lists and the section's coils, so the controls are set
    // from the section once more before the results are shown.
    DoDataExchange(false);
    azzeraRisultati(false);
    MostraRisultati();
    MostraVerifica();
}

// ---- Data exchange -------------------------------------------------------------------------------

void CRecupRigenerativoView::DoDataExchange(bool salva) {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s || m_inAggiornamento) return;
    // Pointers to the three coil ids in the order of m_batterie, so that both directions below use
    // the same pairing. The lists hold 0 for the first loop coil, 1 for the second and 2 for the
    // cold coil.
    int* ids[3] = {&s->selectedBattTabella, &s->selectedBattRecTabella, &s->selectedBattFreddaTabella};
    if (salva) {
        // An edit from which letto gets no value leaves its member as it was, rather than writing
        // 0 over it.
        for (int i = 0; i < kEdit; ++i)
            if (const auto v = letto(m_edit[size_t(i)])) s->*kEditMembri[i].membro = *v;
        s->Predisp = m_predisp->isChecked() ? 1 : 0;
        s->Verifica = m_verifica->isChecked() ? 1 : 0;
        // A list without a selection stores -1, which the display branch below turns back into an
        // empty selection. The liquids and the separator differ: for them -1 means the section
        // keeps its old value.
        for (int i = 0; i < 3; ++i)
            *ids[i] = m_batterie[size_t(i)]->currentIndex() >= 0
                          ? CDAOCombo::GetSelectedId(m_batterie[size_t(i)])
                          : -1;
        if (const int d = CDAOCombo::GetSelectedId(m_liquido); d != -1) s->tipoliq = short(d);
        if (const int d = CDAOCombo::GetSelectedId(m_liquidoFredda); d != -1) s->tipoliqFredda = short(d);
        s->tipoportliqFredda = short(m_tipoPortata->currentIndex());
        s->tipoglic = short(m_glicole->currentIndex());
        s->tipoglicFredda = short(m_glicoleFredda->currentIndex());
        s->tipocircuiti = short(m_circuiti->currentIndex());
        if (const int d = CDAOCombo::GetSelectedId(m_separatore); d != -1) s->separatore = short(d);
        if (m_tolleranza->currentIndex() >= 0) s->Tolleranza = short(m_tolleranza->currentIndex());
        if (m_pacco->currentIndex() >= 0) s->UmidPacco = m_pacco->currentIndex();
        // The order matches m_tipoVerifica as filled in the constructor, and the tipi array of the
        // display branch repeats it. The two arrays have to change together.
        short* tipi[4] = {&s->tipoPortLPre, &s->tipoPortLPostPar, &s->tipoPortLPostInv, &s->tipoPortLPostEst};
        for (int i = 0; i < 4; ++i)
            *tipi[i] = short(m_tipoVerifica[size_t(i)]->currentIndex());
        return;
    }
    // Raised for the whole fill, so a call of DoDataExchange or OnDatiCambiati that arrives
    // meanwhile returns at once. No return may be added between here and the line that lowers it,
    // or the form would stop exchanging data.
    m_inAggiornamento = true;
    for (int i = 0; i < kEdit; ++i)
        m_edit[size_t(i)]->setText(numero(s->*kEditMembri[i].membro, 2));
    m_predisp->setChecked(s->Predisp != 0);
    m_verifica->setChecked(s->Verifica != 0);
    for (int i = 0; i < 3; ++i) {
        if (*ids[i] >= 0)
            CDAOCombo::SelectById(m_batterie[size_t(i)], *ids[i]);
        else
            m_batterie[size_t(i)]->setCurrentIndex(-1);
    }
    CDAOCombo::SelectById(m_liquido, s->tipoliq);
    CDAOCombo::SelectById(m_liquidoFredda, s->tipoliqFredda);
    CDAOCombo::SelectById(m_separatore, s->separatore);
    // A stored position outside the list gives an empty selection. With five entries 0 to 4 are
    // selected as they are, while 5 or a negative number gives -1.
    const auto indice = [](QComboBox* c, int i) { c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1); };
    indice(m_tipoPortata, s->tipoportliqFredda);
    indice(m_glicole, s->tipoglic);
    indice(m_glicoleFredda, s->tipoglicFredda);
    indice(m_circuiti, s->tipocircuiti);
    indice(m_tolleranza, s->Tolleranza);
    indice(m_pacco, s->UmidPacco);
    const short tipi[4] = {s->tipoPortLPre, s->tipoPortLPostPar, s->tipoPortLPostInv, s->tipoPortLPostEst};
    for (int i = 0; i < 4; ++i)
        indice(m_tipoVerifica[size_t(i)], tipi[i]);
    if (auto* l = qobject_cast<QLabel*>(Control(1380))) l->setText(s->MessaggioLimiti);
    m_inAggiornamento = false;
}

// ---- What the model asks of the form ---------------------------------------------------------------

void CRecupRigenerativoView::AvvisoRosso(const QString& testo) {
    if (auto* l = qobject_cast<QLabel*>(Control(1376))) l->setText(testo);
}

void CRecupRigenerativoView::MessaggioLimiti(const QString& testo) {
    if (auto* l = qobject_cast<QLabel*>(Control(1380))) l->setText(testo);
}

// The first loop coil's description goes in any case, the second's unless soloPrima is true. The
// cold coil's line, 1345, is left alone.
void CRecupRigenerativoView::SvuotaDescrizioni(bool soloPrima) {
    qobject_cast<QLabel*>(Control(1046))->clear();
    if (!soloPrima) qobject_cast<QLabel*>(Control(1342))->clear();
}

// With tutti true the rows before RigaPre are skipped and the summer check's rows alone go to
// zero. With false all rows are zeroed, and the efficiency and the three coil descriptions are
// reset as well. The test relies on the check's rows being the last ones, from RigaPre on.
void CRecupRigenerativoView::azzeraRisultati(bool tutti) {
    const RigaRisultatoRigenerativo zero = RigaRisultatoRigenerativo::Zero();
    for (int r = 0; r < kRigheRigenerativo; ++r) {
        const bool verifica = r >= RigaPre;
        if (!verifica && tutti) continue;
        for (int c = 0; c < 8; ++c)
            m_risultati[size_t(r)][size_t(c)]->setText(zero.celle[size_t(c)]);
    }
    if (!tutti) {
        qobject_cast<QLabel*>(Control(1324))->setText(QStringLiteral("0"));
        for (int id : {1046, 1342, 1345})
            qobject_cast<QLabel*>(Control(id))->clear();
    }
}

void CRecupRigenerativoView::MostraRisultati() {
    CRecupRigenerativoSect* s = Rigenerativo();
    // Zeroing comes before the test, so a section that is not calculated shows zeros and not the
    // figures of an earlier calculation. It clears the check's rows too, and the code below
    // refills just the three coil rows, so callers that want the check shown call MostraVerifica
    // afterwards.
    azzeraRisultati(false);
    if (!s || !s->Calcolata) return;
    RisultatiMostratiRigenerativo m;
    RisultatiCoppiaMostrati(*s, m);
    qobject_cast<QLabel*>(Control(1324))->setText(m.efficienza);
    qobject_cast<QLabel*>(Control(1046))->setText(m.descrizioneRE);
    qobject_cast<QLabel*>(Control(1342))->setText(m.descrizioneRM);
    qobject_cast<QLabel*>(Control(1345))->setText(m.descrizioneFR);
    for (int r : {RigaRE, RigaFR, RigaRM})
        for (int c = 0; c < 8; ++c)
            m_risultati[size_t(r)][size_t(c)]->setText(m.righe[size_t(r)].celle[size_t(c)]);
}

void CRecupRigenerativoView::MostraVerifica() {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s) return;
    RisultatiMostratiRigenerativo m;
    RisultatiVerificaMostrati(*s, m);
    // Covers the rows from RigaPre to the last and leaves the coil rows as MostraRisultati set
    // them. Calculata is not tested here; the texts come from RisultatiVerificaMostrati whatever
    // the section's state.
    for (int r = RigaPre; r < kRigheRigenerativo; ++r)
        for (int c = 0; c < 8; ++c)
            m_risultati[size_t(r)][size_t(c)]->setText(m.righe[size_t(r)].celle[size_t(c)]);
}

void CRecupRigenerativoView::AggiornaEtichetta() {
    CBaseView::GetTestoRiepilogo(m_riepilogo, section);
}

void CRecupRigenerativoView::RiempiLista(int slot, const ListaBatterie& lista, int id) {
    if (slot < 0 || slot > 2) return;
    CDAOCombo* c = m_batterie[size_t(slot)];
    // The earlier state is put back at the end instead of false, so a refill made inside a running
    // fill does not end that fill's protection. Meanwhile the emptied list cannot be read into the
    // section as a coil of -1.
    const bool prima = m_inAggiornamento;
    m_inAggiornamento = true;
    c->clear();
    for (const VoceBatteria& v : lista)
        c->addItem(v.testo, v.id);
    // A negative id means no coil is chosen. The explicit -1 is needed because Qt selects the
    // first entry by itself when items are added to an empty list.
    if (id >= 0)
        CDAOCombo::SelectById(c, id);
    else
        c->setCurrentIndex(-1);
    m_inAggiornamento = prima;
}

// ---- Handlers ------------------------------------------------------------------------------------

void CRecupRigenerativoView::OnCalcola() {
    CRecupRigenerativoSect* s = Rigenerativo();
    // A second request that arrives while the calculation runs, for instance from a hint, is
    // dropped and not queued. The calculation gets this view as well as the section, so it can
    // call back into the form.
    if (!s || m_inCalcolo) return;
    m_inCalcolo = true;
    CCalcoloRigenerativo(*s, this, Opzioni()).OnCalcola();
    m_inCalcolo = false;
}

void CRecupRigenerativoView::onSelchangeBatt(int slot) {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s) return;
    // The slot number is the index in m_batterie: the constructor ties list 0 to RE, 1 to RM and 2
    // to FR. The chooser object lives for this one call, so lasting state is kept in the section
    // and the view.
    CSceltaBatterie(*s, this, Opzioni()).OnSelchangeBatt(slot);
}

void CRecupRigenerativoView::OnSelchangeBattRE() {
    onSelchangeBatt(kSlotRE);
}

void CRecupRigenerativoView::OnSelchangeBattRM() {
    onSelchangeBatt(kSlotRM);
}

void CRecupRigenerativoView::OnSelchangeBattFR() {
    onSelchangeBatt(kSlotFR);
}

void CRecupRigenerativoView::CaricaBatterie() {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s) return;
    CSceltaBatterie(*s, this, Opzioni()).CaricaBatterie();
}

void CRecupRigenerativoView::mostraListe() {
    // A section calculated before its form opened (a reopened unit in the
    // regression test, another view's calculation) keeps its coils: the
    // refill leaves it alone, so the empty lists are filled to show them.
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s || !s->Calcolata || GetLineaProdotto() != 2 || !s->Offerta) return;
    const OpzioniSceltaBatterie o = Opzioni();
    const db::Database& macchine = o.macchine ? *o.macchine : theCatalogoSezioni().Macchine();
    for (int slot = 0; slot < 3; ++slot)
        if (m_batterie[size_t(slot)]->count() == 0)
            RiempiLista(
                slot,
                ListaBatterieRigenerativo(macchine, s->Offerta->GetNumeroMacchina(99), RuoloDelloSlot(slot)),
                IdDelloSlot(*s, slot));
}

void CRecupRigenerativoView::OnSelchangeSeparatore() {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s) return;
    const int d = CDAOCombo::GetSelectedId(m_separatore);
    // No selection counts as separator 0. The change is made in the section first; the unit's
    // view, the summary and the controls are then refreshed from it, so this order has to stay.
    CambioSeparatoreRigenerativo(*s, d < 0 ? 0 : d);
    SendMessage(msg::RefreshUnitView, 0, 0);
    AggiornaEtichetta();
    DoDataExchange(false);
}

void CRecupRigenerativoView::OnDatiCambiati() {
    CRecupRigenerativoSect* s = Rigenerativo();
    // Marks the section's data as changed and has the unit's view refreshed, but does not read the
    // controls. Typed values reach the section at a saving exchange, such as the one in
    // OnVerificaEstiva.
    if (!s || m_inAggiornamento) return;
    DatiCambiatiRigenerativo(*s);
    SendMessage(msg::RefreshUnitView, 0, 0);
}

void CRecupRigenerativoView::OnVerificaEstiva() {
    CRecupRigenerativoSect* s = Rigenerativo();
    if (!s) return;
    // The calculation works on the section, so the check box and the duties' figures have to be
    // stored there first. Otherwise it would use the state from before the click.
    DoDataExchange(true);
    CCalcoloRigenerativo(*s, this, Opzioni()).CalcolaVerifica();
}

// ---- Messages and hints ----------------------------------------------------------------------------

LResult CRecupRigenerativoView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        DoDataExchange(false);
        return 1;
    case msg::TabPageActivate:
        DoDataExchange(false);
        return 0;
    // The sender passes the widget that is to show the summary as a pointer in wParam, so wParam
    // has to hold a valid QWidget address for this code.
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CRecupRigenerativoView::OnUpdate(CHintObserver*, long h, CHintObj*) {
    CRecupRigenerativoSect* s = Rigenerativo();
    // Hints can arrive from the moment the constructor attaches the observer, so they are ignored
    // until the form is initialised and has a section of this type.
    if (!IsInizializzata() || !s) return;
    switch (h) {
    case hint::TestRun:
        OnCalcola();
        break;
    case hint::SectionsLoaded:
        // The unit's load took the stored coils back (with or without
        // windows): the lists shown are refilled keeping them.
        DoDataExchange(false);
        if (GetLineaProdotto() == 2) {
            const OpzioniSceltaBatterie o = Opzioni();
            CSceltaBatterie scelta(*s, this, o);
            if (o.ricalcoloMassivo) scelta.RiempiDopoCaricamento();
        }
        break;
    case hint::UnitRecalculated: {
        // The order matters: the section goes into the controls first, because the coil refill
        // reads them back and would otherwise store outdated values. The exchange after the refill
        // then shows the section's final state.
        DoDataExchange(false);
        m_calcola->setEnabled(true);
        CaricaBatterie();
        mostraListe();
        DoDataExchange(false);
        if (s->Calcolata) {
            MostraRisultati();
            MostraVerifica();
            break;
        }
        // Reached by a section without results. It is calculated here just when its offer is in
        // test mode; otherwise the form waits for the user.
        if (s->Offerta && s->Offerta->TestMode) OnCalcola();
        break;
    }
    case hint::PricesRefreshed:
    case hint::DesignConditionsChanged:
        // Here the direction is reversed: what stands in the controls is stored in the section, so
        // entries not yet saved are kept.
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

} // namespace zan
