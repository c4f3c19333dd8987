/*
 * Builds and runs the size-selection wizard, a dialog with two tab pages that write into the
 * caller's unit while the user works, not just on OK. The dialog copies the unit before the pages
 * exist, so that Cancel can put it back; OK validates page 1, collects page 2, then applies page
 * 1. Page 1 searches the machine table for up to three sizes and keeps flows, coil size, profiles
 * and panels in step; page 2 edits air conditions and flows. Each page finds its controls by
 * number in its own map, and changes that concern other views go out as hints.
 */
#include "ui/views/SelAhuWizard.h"

#include "foundation/options/views/Themes.h"

#include "app/ZanApp.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DataSource.h"
#include "foundation/db/ShellOpen.h"
#include "foundation/text/Language.h"
#include "offer/CatalogueQueries.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/StartupTables.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/Grid1.h"
#include "ui/views/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace zan {

using namespace selezione;
using controls::CDAOCombo;
using controls::CEditHNum;

namespace {

const QColor kBlu(0, 0, 128), kRosso(128, 0, 0);

void grassetto(QLabel* l, const QColor& colore) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
}

// Up to 12 significant digits without trailing zeros, so 1500 shows as 1500 and 0.1 + 0.2 as 0.3.
QString numero(double v) {
    return QString::number(v, 'g', 12);
}

// seVuoto is returned in three cases: the widget is null or no CEditHNum, the edit is empty, or
// its text is not a number.
double leggi(const QWidget* w, double seVuoto = 0) {
    const auto* e = qobject_cast<const CEditHNum*>(w);
    if (!e) return seVuoto;
    return e->GetNumber().value_or(seVuoto);
}

void metti(QWidget* w, const QString& t) {
    if (auto* e = qobject_cast<CEditHNum*>(w)) {
        // An equal text is not set again, because setText would move the cursor. setText also does
        // not emit textEdited, so the flow edits can rewrite one another without calling their
        // handlers in a circle.
        if (e->text() != t) e->setText(t);
    }
}

} // namespace

// A tab icon of the main window's shared small-image list (none before it exists).
QIcon IconaScheda(int index) {
    return index >= 0 && index < theSharedImageList.size() ? theSharedImageList.at(index) : QIcon();
}

// Our picture of the design-weather link: a globe with a red sun.
QIcon ImmagineLink() {
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 90, 170), 2));
    p.drawEllipse(QRectF(3, 7, 22, 22));
    p.drawEllipse(QRectF(9, 7, 10, 22));
    p.drawLine(QPointF(3, 18), QPointF(25, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRectF(21, 1, 9, 9));
    return QIcon(pm);
}

// The context keeps plain pointers to the offer and to the database of the product line, so both
// must outlive the wizard.
ContestoWizard ContestoDalProgramma(CZanStartup& app, COffer& offer) {
    ContestoWizard c;
    c.offer = &offer;
    c.lineaProdotto = app.ProductLine();
    // 0 when the profile has no such entry. Page 1 shows the advanced check box for a value other
    // than 0 and the coil fields for a value above 9.
    c.usoInterno = app.profile().GetProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 0);
    c.macchine = c.lineaProdotto == 2 ? &dsMacchineJov.Database() : &dsMacchine.Database();
    const QString hash = HashCodiceAvanzato(app.ProgramFolder());
    // The hash is captured by value, so the check still works after this function has returned.
    c.verificaCodice = [hash](const QString& typed) { return VerificaCodiceAccesso(hash, typed); };
    c.url = theTabelleAvvio().URLSel();
    c.larghezzaMaxPiedini = theCatalogoSezioni().GetLarghezzaMaxPiedini();
    return c;
}

// ---- Page 1 ---------------------------------------------------------------------------

QString CSelAHUDlgPage1::testo(int id, bool edizione) const {
    return edizione && m_ctx.lineaProdotto == 2 ? theTextTableEdition.Text(id) : theTextTable.Text(id);
}

// Like the other small factories below, it names the control by its number and enters it in m_ctl,
// through which the rest of the page reaches it. A number used twice would replace the first
// control in the map, though not on the page.
QLabel* CSelAHUDlgPage1::etichetta(int id, int t, bool edizione) {
    auto* l = new QLabel(testo(t, edizione), this);
    l->setObjectName(QString::number(id));
    m_ctl[id] = l;
    return l;
}

QComboBox* CSelAHUDlgPage1::combo(int id) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::number(id));
    m_ctl[id] = c;
    return c;
}

CEditHNum* CSelAHUDlgPage1::edit(int id, bool decimali) {
    auto* e = new CEditHNum(this);
    e->m_bAllowDecimal = decimali;
    e->setObjectName(QString::number(id));
    m_ctl[id] = e;
    return e;
}

QCheckBox* CSelAHUDlgPage1::casella(int id, int t, bool edizione) {
    auto* c = new QCheckBox(testo(t, edizione), this);
    c->setObjectName(QString::number(id));
    m_ctl[id] = c;
    return c;
}

QWidget* CSelAHUDlgPage1::Controllo(int id) const {
    // Null for an unknown number. Many callers cast and use the result without a test, so a number
    // has to be created in creaControlli before any step that refers to it.
    auto it = m_ctl.find(id);
    return it == m_ctl.end() ? nullptr : it->second;
}

int CSelAHUDlgPage1::valore(int id) const {
    // -1 when the number is unknown or belongs to a control that is no list.
    auto* c = qobject_cast<QComboBox*>(Controllo(id));
    return c ? CDAOCombo::GetSelectedId(c) : -1;
}

void CSelAHUDlgPage1::scegli(int id, int value) {
    if (auto* c = qobject_cast<QComboBox*>(Controllo(id))) CDAOCombo::SelectById(c, value);
}

CSelAHUDlgPage1::CSelAHUDlgPage1(const ContestoWizard& contesto, QWidget* parent)
    : QWidget(parent), m_ctx(contesto), m_o(*contesto.offer), m_interno(contesto.usoInterno > 9) {
    // The order matters. The unit is read before the controls exist, the lists are filled before a
    // size is searched, and the panels come after the profile. m_inAggiornamento is set meanwhile,
    // so the opening search shows no refusal message. The signals are connected last, when the
    // controls already hold the unit's values.
    setObjectName(QStringLiteral("CSelAHUDlgPage1"));
    m_inAggiornamento = true;
    leggiUnita();
    creaControlli();
    mostraValori();
    scegliGrandezzaUnita();
    impostaPannelliECaselle();
    m_inAggiornamento = false;
    collegaEdit();
    collegaCombo();
    collegaCaselle();
}

bool CSelAHUDlgPage1::haRipresa() const {
    return m_o.PosRipresa != -1 || m_o.HasRipresa();
}

// Steps 1 to 4 of the opening: the working values, and the unit's sizes kept
// as the reference for later comparison.
void CSelAHUDlgPage1::leggiUnita() {
    // Kept from the opening because check box 1277 writes GRUPPISEZIONI at each click; Applica
    // hands on this earlier value.
    m_gruppiApertura = m_o.GRUPPISEZIONI != 0;
    m_portata = m_o.GetPortata(99);
    m_velMax = m_o.Velgas;
    m_B = short(m_o.GetBase1(99));
    m_H = short(m_o.GetAlt1(99));
    m_portataRip = m_o.GetPortata(-1);
    m_altitudine = int(m_o.ALTITUDINE);
    // A unit with a return line but no return flow of its own starts with the supply flow on both
    // sides.
    if (m_portataRip == 0 && haRipresa()) m_portataRip = m_portata;
    m_o.StoreDimensioniRiferimento();
}

// The controls: flows, search threshold, altitude and coil, then the grid,
// the series row and the two option columns.
void CSelAHUDlgPage1::creaControlli() {
    QGridLayout* flussi = creaFlussi();
    QHBoxLayout* coil = creaCoil();
    m_grid = new CGrid1(this);
    m_grid->setObjectName(QStringLiteral("1064"));
    m_ctl[1064] = m_grid;
    m_grid->SetDestinatario(this);
    // The grid's viewport is watched for its own resizes, which the page's resizeEvent does not
    // cover.
    m_grid->viewport()->installEventFilter(this);

    QHBoxLayout* serie = creaSerie();
    QGroupBox* opzioni = creaOpzioni();

    auto* pagina = new QVBoxLayout(this);
    pagina->addLayout(flussi);
    pagina->addLayout(coil);
    pagina->addWidget(etichetta(1027, 26270));
    pagina->addWidget(m_grid);
    pagina->addLayout(serie);
    pagina->addWidget(opzioni, 1);
}

QGridLayout* CSelAHUDlgPage1::creaFlussi() {
    auto* flussi = new QGridLayout;
    flussi->addWidget(etichetta(1007, 26000), 0, 0);
    // Each flow has three edits for one value: whole m³/h, then cfm and m³/s with decimals. The
    // supply uses 1009, 1010 and 1043, the return 1026, 1028 and 1046.
    flussi->addWidget(edit(1009, false), 0, 1);
    flussi->addWidget(new QLabel(QStringLiteral("m³/h"), this), 0, 2);
    flussi->addWidget(edit(1010, true), 0, 3);
    flussi->addWidget(new QLabel(QStringLiteral("cfm"), this), 0, 4);
    flussi->addWidget(edit(1043, true), 0, 5);
    flussi->addWidget(new QLabel(QStringLiteral("m³/s"), this), 0, 6);
    flussi->addWidget(etichetta(1008, 26010), 1, 0);
    flussi->addWidget(edit(1026, false), 1, 1);
    flussi->addWidget(new QLabel(QStringLiteral("m³/h"), this), 1, 2);
    flussi->addWidget(edit(1028, true), 1, 3);
    flussi->addWidget(new QLabel(QStringLiteral("cfm"), this), 1, 4);
    flussi->addWidget(edit(1046, true), 1, 5);
    flussi->addWidget(new QLabel(QStringLiteral("m³/s"), this), 1, 6);
    flussi->addWidget(etichetta(1013, 26060), 2, 0);
    flussi->addWidget(edit(1011, true), 2, 1);
    flussi->addWidget(new QLabel(QStringLiteral("m/s"), this), 2, 2);
    flussi->addWidget(etichetta(1272, 26495), 2, 3);
    flussi->addWidget(edit(1050, false), 2, 4);
    flussi->addWidget(etichetta(1273, 14591), 2, 5, 1, 2);
    return flussi;
}

QHBoxLayout* CSelAHUDlgPage1::creaCoil() {
    auto* coil = new QHBoxLayout;
    coil->addWidget(etichetta(1042, 26470));
    auto fisso = [this](int id, const QString& t) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QString::number(id));
        m_ctl[id] = l;
        return l;
    };
    coil->addWidget(fisso(1241, QStringLiteral("B (mm)")));
    coil->addWidget(edit(1040, false));
    coil->addWidget(fisso(1242, QStringLiteral("H (mm)")));
    coil->addWidget(edit(1041, false));
    coil->addWidget(fisso(1243, QString()));
    coil->addWidget(edit(1202, true));
    coil->addWidget(fisso(1045, QStringLiteral("m/s")));
    coil->addStretch();
    auto* cerca = new QPushButton(testo(26020), this);
    cerca->setObjectName(QStringLiteral("1080"));
    // Without this, Enter in one of the edits could press the button and start a search.
    cerca->setAutoDefault(false);
    m_ctl[1080] = cerca;
    coil->addWidget(cerca);
    // The velocity is a result: it comes from the flow and the coil size, or from the chosen
    // candidate.
    static_cast<QLineEdit*>(Controllo(1202))->setReadOnly(true);
    return coil;
}

QHBoxLayout* CSelAHUDlgPage1::creaSerie() {
    auto* serie = new QHBoxLayout;
    auto* serieCombo = new CDAOCombo(this);
    serieCombo->setObjectName(QStringLiteral("1048"));
    m_ctl[1048] = serieCombo;
    serie->addWidget(serieCombo);
    serie->addWidget(etichetta(1176, 300000));
    // The text is a placeholder; aggiornaEtichette puts the series name and the profile code here.
    serie->addWidget(etichetta(1175, 0));
    serie->addStretch();
    grassetto(static_cast<QLabel*>(Controllo(1175)), kBlu);
    return serie;
}

QGroupBox* CSelAHUDlgPage1::creaOpzioni() {
    // Each column lists its (label, control) pairs in the order in which the
    // visible ones stack; a hidden pair takes no room.
    const struct Coppia {
        int etichetta, testo, controllo;
        bool edizione;
    } sinistra[] = {{1012, 26030, 1014, false},  {1037, 26065, 1015, false}, {1039, 26085, 1038, false},
                    {1023, 26050, 1022, true},   {1201, 90520, 1047, false}, {1214, 26410, 1211, false},
                    {1219, 157310, 1139, false}, {1220, 20014, 1140, false}},
      destra[] = {{1021, 26080, 1020, false}, {1017, 26040, 1016, false}, {1019, 26090, 1018, false},
                  {1025, 26220, 1024, false}, {1217, 90525, 1218, false}, {1213, 26420, 1212, false},
                  {1216, 26460, 1215, false}, {1209, 26370, 1210, false}};
    auto* colSx = new QVBoxLayout;
    auto* colDx = new QVBoxLayout;
    for (const Coppia& c : sinistra) {
        colSx->addWidget(etichetta(c.etichetta, c.testo, c.edizione));
        colSx->addWidget(combo(c.controllo));
    }
    colSx->addWidget(casella(1099, 26450));
    colSx->addWidget(casella(1100, 26455));
    colSx->addWidget(casella(1277, 20013));
    colSx->addWidget(casella(1278, 26480, true));
    colSx->addWidget(casella(1279, 26490, true));
    colSx->addStretch();
    colDx->addWidget(etichetta(1049, 80420));
    colDx->addWidget(combo(1247));
    for (const Coppia& c : destra) {
        colDx->addWidget(etichetta(c.etichetta, c.testo, c.edizione));
        colDx->addWidget(combo(c.controllo));
    }
    colDx->addWidget(casella(1268, 167330));
    colDx->addWidget(casella(1269, 148091));
    colDx->addStretch();
    auto* opzioni = new QGroupBox(testo(90270), this);
    opzioni->setObjectName(QStringLiteral("1173"));
    auto* colonne = new QHBoxLayout(opzioni);
    colonne->addLayout(colSx);
    colonne->addLayout(colDx);

    return opzioni;
}

// Steps 3 and 5 to 7: the return edits follow the return line; the values,
// the series and the other lists.
void CSelAHUDlgPage1::mostraValori() {
    for (int id : {1026, 1028, 1046})
        Controllo(id)->setEnabled(haRipresa());

    // The connections do not exist yet, so writing the supply does not overwrite the return flow
    // as typing would.
    aggiornaFlussi(true);
    aggiornaFlussi(false);
    metti(Controllo(1011), QString::asprintf("%.2f", m_velMax));
    metti(Controllo(1050), QString::number(m_altitudine));
    metti(Controllo(1040), QString::number(m_B));
    metti(Controllo(1041), QString::number(m_H));
    static_cast<QLabel*>(Controllo(1273))->setText(TestoDensita(testo(14591), m_altitudine));
    // Precedes aggiornaEtichette, which reads the selected series.
    riempiSerie();
    const bool coilVisibile = m_interno;
    for (int id : {1040, 1041, 1042, 1045, 1202, 1241, 1242, 1243})
        Controllo(id)->setVisible(coilVisibile);
    aggiornaVelocita();
    riempiStatiche();
    // Follows riempiStatiche because it reads the selection of list 1024 and may correct 1022 and
    // 1024.
    regolaVano();
    aggiornaEtichette();
}

// Step 8: the grid and the unit's own size.
void CSelAHUDlgPage1::scegliGrandezzaUnita() {
    // Gives the grid its columns and empty rows even when the unit has no machine yet and no
    // search follows.
    aggiornaGriglia();
    if (m_o.IDMacchina != -1) {
        Cerca(false);
        int riga = RigaDellaMacchina(m_finestra, m_o.IDMacchina);
        // The unit's machine is not among the three rows, but the first or the third row holds
        // one. The maximum velocity is then replaced by the one worked out for the unit's own
        // machine, shown in its edit, and the search is run once more. A second miss leaves the
        // row at 0, which marks none.
        if (riga == 0 && (m_finestra[0] || m_finestra[2])) {
            m_velMax = VelocitaRiapertura(m_finestra, m_o.IDMacchina, m_velMax);
            metti(Controllo(1011), QString::asprintf("%.2f", m_velMax));
            Cerca(false);
            riga = RigaDellaMacchina(m_finestra, m_o.IDMacchina);
        }
        m_nRigaScelta = riga;
        m_grid->SegnaRiga(riga);
    }
}

// Steps 9 and 10: panels, feet, the profile list of a large face, the
// visibility of the controls and the check boxes.
void CSelAHUDlgPage1::impostaPannelliECaselle() {
    // The panel list depends on the profile in m_o.Serie, so it is filled before the stored
    // thickness can be selected.
    riempiPannelli();
    scegli(1015, m_o.SpessorePannelli);
    aggiornaEtichette();
    regolaPiedini();
    // From 2.5 up the profile list is built again for the coil's area and the choice is kept by
    // its text. With false as first argument the inner material stays as it is and no search
    // follows.
    if (Area(m_B, m_H) >= 2.5) ricostruisciProfili(false, Area(m_B, m_H));

    mostraNascondi();
    static_cast<QCheckBox*>(Controllo(1099))->setChecked(m_o.AUTOGIUNZIONE != 0);
    static_cast<QCheckBox*>(Controllo(1268))->setChecked(m_o.PIEDINIREG != 0);
    static_cast<QCheckBox*>(Controllo(1269))->setChecked(m_o.ECO != 0);
    static_cast<QCheckBox*>(Controllo(1277))->setChecked(m_o.GRUPPISEZIONI != 0);
    static_cast<QCheckBox*>(Controllo(1278))->setChecked(m_o.PANNINOXJov != 0);
    static_cast<QCheckBox*>(Controllo(1279))->setChecked(m_o.CARPINOXJov != 0);
    static_cast<QCheckBox*>(Controllo(1100))->setChecked(m_o.SETPARAMETRI == 2);
}

// The edits and the search button.
void CSelAHUDlgPage1::collegaEdit() {
    // textEdited comes from typing and not from setText, which lets a handler fill the two other
    // units of the same flow.
    for (int id : {1009, 1010, 1043})
        connect(static_cast<CEditHNum*>(Controllo(id)), &QLineEdit::textEdited, this,
                [this, id] { suSupplyEdit(id); });
    for (int id : {1026, 1028, 1046})
        connect(static_cast<CEditHNum*>(Controllo(id)), &QLineEdit::textEdited, this,
                [this, id] { suRipresaEdit(id); });
    connect(static_cast<CEditHNum*>(Controllo(1011)), &QLineEdit::textEdited, this,
            [this] { m_velMax = leggi(Controllo(1011)); });
    connect(static_cast<CEditHNum*>(Controllo(1050)), &QLineEdit::textEdited, this, [this] {
        m_altitudine = int(leggi(Controllo(1050)));
        static_cast<QLabel*>(Controllo(1273))->setText(TestoDensita(testo(14591), m_altitudine));
    });
    // The coil edits wait for editingFinished, since suCoil limits the value and may show a
    // message; done at each key, it would act on half-typed numbers.
    connect(static_cast<CEditHNum*>(Controllo(1040)), &QLineEdit::editingFinished, this,
            [this] { suCoil(false); });
    connect(static_cast<CEditHNum*>(Controllo(1041)), &QLineEdit::editingFinished, this,
            [this] { suCoil(true); });
    connect(static_cast<QPushButton*>(Controllo(1080)), &QPushButton::clicked, this, [this] { Cerca(true); });
}

// The lists and their option rules.
void CSelAHUDlgPage1::collegaCombo() {
    // activated comes from a choice by the user and not from code that selects an entry, so a
    // handler may correct its own list without being called again.
    auto suCombo = [this](int id, auto fn) {
        connect(static_cast<QComboBox*>(Controllo(id)), QOverload<int>::of(&QComboBox::activated), this, fn);
    };
    suCombo(1014, [this] { suProfilo(); });
    suCombo(1015, [this] { suPannello(); });
    suCombo(1048, [this] { suSerie(); });
    suCombo(1047, [this] { suEsecuzione(); });
    suCombo(1022, [this] {
        if (m_ctx.lineaProdotto == 2) {
            m_o.Costruzione = short(valore(1022));
            regolaVano();
        } else {
            scegli(1022, RegolaCopertura(valore(1022), m_interno));
            m_o.Costruzione = short(valore(1022));
        }
    });
    // Corrects the list alone; the unit receives this material in Applica.
    suCombo(1018, [this] { scegli(1018, RegolaMatEsterno(valore(1018), m_interno)); });
    suCombo(1020, [this] {
        scegli(1020, RegolaMatInterno(valore(1020), m_interno));
        m_o.MatInterno = short(valore(1020));
    });
    suCombo(1038, [this] {
        scegli(1038, RegolaViteria(valore(1038), Area(m_B, m_H), valore(1047)));
        m_o.Viteria = short(valore(1038));
    });
    // The permitted base depends on the coil's area, which can change later, so Applica runs the
    // same rule again.
    suCombo(1210, [this] {
        scegli(1210, RegolaBasamento(valore(1210), Area(m_B, m_H)));
        m_o.Basamento = valore(1210);
    });
    suCombo(1024, [this] {
        m_o.VanoTecnico = short(valore(1024));
        regolaVano();
    });
    suCombo(1139, [this] {
        // The unit has to hold the new value before the two calls below, which work on the unit
        // and not on the list.
        m_o.TIPOTRASPORTO = short(valore(1139));
        m_o.SetLimitiModuli(m_o.TIPOTRASPORTO);
        if (RecuperoSegueCambio(m_o, CambioRecupero::Trasporto)) inviaHint(hint::SizeWizardOptions);
    });
    suCombo(1211, [this] {
        m_o.latoispezione = valore(1211);
        if (RecuperoSegueCambio(m_o, CambioRecupero::LatoIspezione)) inviaHint(hint::SizeWizardOptions);
    });
}

// The check boxes bound to the unit's fields.
void CSelAHUDlgPage1::collegaCaselle() {
    // clicked is emitted for the user's click and not by setChecked, so the ticks set from the
    // unit do not write back.
    auto suCasella = [this](int id, auto fn) {
        connect(static_cast<QCheckBox*>(Controllo(id)), &QCheckBox::clicked, this, fn);
    };
    suCasella(1099, [this](bool on) { m_o.AUTOGIUNZIONE = on ? 1 : 0; });
    suCasella(1268, [this](bool on) { m_o.PIEDINIREG = on ? 1 : 0; });
    suCasella(1277, [this](bool on) { m_o.GRUPPISEZIONI = on ? 1 : 0; });
    suCasella(1269, [this](bool on) {
        m_o.ECO = on ? 1 : 0;
        // The options hint depends on the answer of RecuperoSegueCambio, while the treatment hint
        // after it goes out at each click.
        if (RecuperoSegueCambio(m_o, CambioRecupero::Ecodesign)) inviaHint(hint::SizeWizardOptions);
        inviaHint(hint::SizeWizardTreatment);
    });
    for (int id : {1278, 1279})
        suCasella(id, [this, id](bool on) {
            int& campo = id == 1278 ? m_o.PANNINOXJov : m_o.CARPINOXJov;
            if (m_ctx.lineaProdotto != 2) {
                static_cast<QCheckBox*>(Controllo(id))->setChecked(false);
                campo = 0;
            } else {
                campo = on ? 1 : 0;
            }
        });
    suCasella(1100, [this](bool) { suAvanzati(); });
}

void CSelAHUDlgPage1::riempiSerie() {
    auto* c = static_cast<CDAOCombo*>(Controllo(1048));
    const OfferQuery q = QuerySerieMacchine(m_ctx.lineaProdotto);
    // Each step needs the one before it: a database, an open one, the list bound to it, the query
    // run. If one fails, the series list stays empty and the page still opens.
    if (m_ctx.macchine && m_ctx.macchine->isOpen() && db::succeeded(c->Open(*m_ctx.macchine)) &&
        c->ExecuteQuery(q.sql, q.params))
        c->FillList();
    c->SelectById(m_o.IDSERIE);
    // The unit's series may be missing from the product line's list; the first one then stands in
    // for it, so that a search has a series to work with.
    if (c->currentIndex() < 0 && c->count() > 0) c->setCurrentIndex(0);
}

void CSelAHUDlgPage1::riempiStatiche() {
    const bool l2 = m_ctx.lineaProdotto == 2;
    // The stored value travels with the entry as its data, so the order on screen is free: list
    // 1020 shows the values 1, 5, 4, 2, 3 and is still selected by value.
    auto riempi = [this](int id, std::initializer_list<std::pair<int, int>> voci, bool edizione = false) {
        auto* c = static_cast<QComboBox*>(Controllo(id));
        c->clear();
        for (const auto& [t, v] : voci)
            c->addItem(testo(t, edizione), v);
    };
    riempi(1016, {{26120, 1}, {26130, 2}});
    riempi(1020, {{26140, 1}, {26167, 5}, {26165, 4}, {26150, 2}, {26160, 3}});
    riempi(1018, {{26140, 1}, {26167, 5}, {26165, 4}, {26150, 2}, {26160, 3}});
    if (l2)
        riempi(1022, {{26100, 0}, {26110, 1}}, true);
    else
        riempi(1022, {{26100, 0}, {26110, 1}, {26290, 6}, {26107, 2}, {26105, 3}});
    if (l2)
        riempi(1024, {{26260, 0}, {26300, 1}}, true);
    else
        riempi(1024, {{26260, 0}, {26300, 1}, {26310, 2}, {26320, 3}});
    if (l2)
        riempi(1218, {{26255, 2}, {26250, 3}, {26256, 1}}, true);
    else
        riempi(1218, {{26255, 2}, {26250, 3}});
    riempi(1038, {{26140, 1}, {26150, 2}, {26160, 3}});
    riempi(1047, {{26330, 0}, {26340, 1}});
    riempi(1210, {{26361, 0}, {26362, 2}});
    riempi(1211, {{26380, 1}, {26390, 0}, {26400, 2}});
    riempi(1212, {{26380, 1}, {26390, 0}, {26400, 2}});
    if (l2)
        riempi(1215, {{20030, 2}, {20040, 3}});
    else
        riempi(1215, {{20020, 1}, {20030, 2}, {20040, 3}});
    riempi(1247, {{80410, 0}, {80380, 1}, {80390, 2}, {80400, 3}});
    riempi(1139, {{157320, 1}, {157330, 2}, {157340, 3}}, true);
    riempi(1140, {{20016, 1}, {20026, 2}});
    scegli(1140, 2);
    // The lists open on the unit's own profile (its panels follow in step 9).
    riempiProfili(areaScelta());
    scegli(1014, m_o.Serie);
    scegli(1016, m_o.Isolante);
    scegli(1020, m_o.MatInterno);
    scegli(1018, m_o.MatEsterno);
    scegli(1022, m_o.Costruzione);
    scegli(1024, m_o.VanoTecnico);
    scegli(1218, m_o.ESECVANOTECNICO);
    // The stored value passes through the same rule as a user's choice, so the list opens on what
    // the size and the execution permit. The execution comes from the unit because list 1047 gets
    // its selection one line later.
    scegli(1038, RegolaViteria(m_o.Viteria, Area(m_B, m_H), m_o.ESECUZIONE));
    scegli(1047, m_o.ESECUZIONE);
    scegli(1210, m_o.Basamento);
    scegli(1211, m_o.latoispezione);
    scegli(1212, m_o.latoattacchi);
    scegli(1215, m_o.matBacinella);
    scegli(1247, m_o.TIPOEUROVENT);
    scegli(1139, m_o.TIPOTRASPORTO);
    scegli(1140, m_o.STAMPASFP);
    if (!l2) {
        scegli(1022, RegolaCopertura(m_o.Costruzione, m_interno));
    }
    if (l2) static_cast<QLabel*>(Controllo(1023))->setText(theTextTableEdition.Text(26050));
}

void CSelAHUDlgPage1::aggiornaEtichette() {
    auto* serie = static_cast<CDAOCombo*>(Controllo(1048));
    // The text number is derived from the series id: series 4 reads text 4 * 10 + 300000 = 300040.
    static_cast<QLabel*>(Controllo(1176))->setText(theTextTable.Text(serie->GetSelectedId() * 10 + 300000));
    static_cast<QLabel*>(Controllo(1175))
        ->setText(QStringLiteral("%1%2").arg(serie->GetSelectedText(), m_o.GetCodiceProfili(false)));
}

void CSelAHUDlgPage1::aggiornaFlussi(bool mandata) {
    // m³/h in whole numbers is the stored value; the two others are worked out from it at each
    // refresh.
    const int m3h = mandata ? m_portata : m_portataRip;
    metti(Controllo(mandata ? 1009 : 1026), QString::number(m3h));
    metti(Controllo(mandata ? 1010 : 1028), numero(CfmDaM3h(m3h)));
    metti(Controllo(mandata ? 1043 : 1046), TestoM3s(m3h));
}

void CSelAHUDlgPage1::suSupplyEdit(int id) {
    auto* e = static_cast<CEditHNum*>(Controllo(id));
    if (e->text().isEmpty()) {
        m_portata = 0;
        metti(Controllo(1009), QStringLiteral("0"));
        metti(Controllo(1010), QStringLiteral("0"));
        metti(Controllo(1043), QStringLiteral("0.00"));
        // The edit being typed in has just been given a zero; selecting it lets the next digit
        // replace it. In 1009 the zero is left unselected.
        if (id != 1009) e->selectAll();
    } else {
        const std::optional<double> n = e->GetNumber();
        if (!n) return; // not a number yet: the flow stays
        // Whatever the unit typed in, the flow is stored in m³/h. The edit in use is left out of
        // the three refreshes below, because rewriting it would move the cursor and change digits
        // under the user's hands.
        m_portata = id == 1009 ? int(*n) : id == 1010 ? M3hDaCfm(*n) : M3hDaM3s(*n);
        if (id != 1009) metti(Controllo(1009), QString::number(m_portata));
        if (id != 1010) metti(Controllo(1010), numero(CfmDaM3h(m_portata)));
        if (id != 1043) metti(Controllo(1043), TestoM3s(m_portata));
    }
    // With a section that splits the return line, the return flow follows each change of the
    // supply. Typing in the return edits does not act the other way round.
    if (m_o.PosRipresa != -1) {
        m_portataRip = m_portata;
        aggiornaFlussi(false);
    }
    aggiornaVelocita();
}

void CSelAHUDlgPage1::suRipresaEdit(int id) {
    auto* e = static_cast<CEditHNum*>(Controllo(id));
    if (e->text().isEmpty()) {
        m_portataRip = 0;
        metti(Controllo(1026), QStringLiteral("0"));
        metti(Controllo(1028), QStringLiteral("0"));
        metti(Controllo(1046), QStringLiteral("0.00"));
        if (id != 1026) e->selectAll();
        return;
    }
    const std::optional<double> n = e->GetNumber();
    // A text that is no number yet, such as a lone separator, leaves the flow and the other two
    // edits as they are.
    if (!n) return;
    m_portataRip = id == 1026 ? int(*n) : id == 1028 ? M3hDaCfm(*n) : M3hDaM3s(*n);
    if (id != 1026) metti(Controllo(1026), QString::number(m_portataRip));
    if (id != 1028) metti(Controllo(1028), numero(CfmDaM3h(m_portataRip)));
    if (id != 1046) metti(Controllo(1046), TestoM3s(m_portataRip));
}

void CSelAHUDlgPage1::aggiornaVelocita() {
    metti(Controllo(1202), QString::asprintf("%.2f", VelocitaFrontale(m_portata, m_B, m_H)));
}

double CSelAHUDlgPage1::areaScelta() const {
    // m_nRigaScelta counts from 1 and 0 means no choice, while m_finestra counts from 0. Without a
    // chosen machine the area is that of the coil fields.
    if (m_nRigaScelta < 1 || !m_finestra[size_t(m_nRigaScelta - 1)]) return Area(m_B, m_H);
    const RigaMacchina& m = m_finestra[size_t(m_nRigaScelta - 1)]->macchina;
    return Area(m.b1, m.h1);
}

void CSelAHUDlgPage1::aggiornaGriglia() {
    grid::GridParam& g = m_grid->param();
    // Three rows are kept even when fewer sizes were found. Columns 4 to 12 carry the machine's
    // data and stay hidden.
    g.SetRowCount(3);
    g.SetColCount(13);
    g.ClearCells(1, 1, 3, 13);
    g.SetValue(0, 1, QStringLiteral("X"));
    g.SetValue(0, 2, testo(26180));
    g.SetValue(0, 3, testo(26170));
    for (int r = 1; r <= 3; ++r) {
        const std::optional<Candidato>& c = m_finestra[size_t(r - 1)];
        grid::CellStyle casella;
        // A row with a candidate gets a check box in column 1; an empty row is read-only and
        // cannot be ticked.
        if (c) {
            casella.control = grid::kControlCheckBox;
            casella.checkedValue = QStringLiteral("1");
            casella.uncheckedValue = QStringLiteral("0");
            casella.hAlign = grid::HAlign::Center;
        } else {
            casella.readOnly = true;
        }
        g.SetStyle(r, 1, casella, true);
        // Every other cell is static text: the sizes are shown, not typed.
        grid::CellStyle testo;
        // Inside this loop testo is the cell style and hides the method of the same name, so texts
        // must be fetched before this point.
        testo.readOnly = true;
        for (int col = 2; col <= 13; ++col)
            g.SetStyle(r, col, testo, true);
        if (!c) continue;
        const RigaMacchina& m = c->macchina;
        g.SetValue(r, 1, QStringLiteral("0"));
        g.SetValue(r, 2, c->designazione);
        g.SetValue(r, 3, c->TestoVelocita());
        g.SetValue(r, 4, QString::number(m.id));
        g.SetValue(r, 5, QString::number(m.hMacchina));
        g.SetValue(r, 6, QString::number(m.bMacchina));
        g.SetValue(r, 7, QString::number(m.numero));
        g.SetValue(r, 8, QString::number(m.b1));
        g.SetValue(r, 9, QString::number(m.h1));
        g.SetValue(r, 10, QString::number(m.col15));
        g.SetValue(r, 11, QString::number(m.col16));
        g.SetValue(r, 12, c->TestoImballo());
    }
    m_grid->verticalHeader()->hide();
    for (int c = 1; c <= 13; ++c)
        m_grid->setColumnHidden(c - 1, !(c >= 1 && c <= 3));
    adattaColonne();
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Room for the header and three rows of 24 pixels, plus 4 for the frame, so that no vertical
    // scrolling is needed.
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() + 3 * 24 + 4);
    m_grid->Redraw();
    // Comes last because the cells of column 1 were all reset to 0 above.
    m_grid->SegnaRiga(m_nRigaScelta);
}

void CSelAHUDlgPage1::adattaColonne() {
    // Column 1 is 40 pixels wide; the designation takes two thirds of the
    // rest, the velocity one third, and each at least the width of its
    // texts. The widths live in the grid, so that every redraw keeps them.
    grid::GridParam& g = m_grid->param();
    // Takes the widest of the header and the cell texts, each measured in the font it is drawn
    // with; a cell with a font of its own may need more room than the grid's font suggests.
    const auto larghezzaTesti = [&](int col) {
        int w = QFontMetrics(m_grid->horizontalHeader()->font()).horizontalAdvance(g.value(0, col));
        for (int r = 1; r <= g.rowCount(); ++r) {
            const QVariant f = m_grid->model()->index(r - 1, col - 1).data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : m_grid->font());
            w = std::max(w, fm.horizontalAdvance(g.value(r, col)));
        }
        return w + 16; // the cell's text margins and grid line
    };
    // When a third is too narrow for the velocity texts, the designation
    // gives up the difference as long as its own texts still fit; the grid
    // never gets narrower than both.
    const int minDesignazione = larghezzaTesti(2), minVelocita = larghezzaTesti(3);
    const int cornice = m_grid->width() - m_grid->viewport()->width();
    m_grid->setMinimumWidth(40 + minDesignazione + minVelocita + cornice);
    const int resto = std::max(0, m_grid->viewport()->width() - 40);
    // With 640 pixels of viewport, resto is 600 and the split 400 to 200. If the velocity texts
    // need 230, the designation drops to 370; if its own texts need 380, it goes back to 380 and
    // the velocity keeps 230. The sum is then 10 more than resto, which the minimum width set
    // above is there to prevent.
    int designazione = resto * 2 / 3;
    if (resto - designazione < minVelocita) designazione = resto - minVelocita;
    designazione = std::max(designazione, minDesignazione);
    const int velocita = std::max(resto - designazione, minVelocita);
    g.SetColWidth(1, 40);
    g.SetColWidth(2, designazione);
    g.SetColWidth(3, velocita);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->Redraw();
}

void CSelAHUDlgPage1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    adattaColonne();
}

void CSelAHUDlgPage1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The final fonts and sizes may be known only once the page is shown, so the widths are worked
    // out again.
    adattaColonne();
}

bool CSelAHUDlgPage1::eventFilter(QObject* watched, QEvent* event) {
    // Only looks at the event and passes it on, so the viewport still handles its own resize.
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize) adattaColonne();
    return QWidget::eventFilter(watched, event);
}

void CSelAHUDlgPage1::svuotaGriglia() {
    m_finestra = {};
    m_nRigaScelta = 0;
    aggiornaGriglia();
    // Must follow aggiornaGriglia, which sets the count back to three.
    m_grid->param().SetRowCount(0);
    m_grid->Redraw();
}

void CSelAHUDlgPage1::rifiutaPortata(const ControlloPortata& controllo, bool ripresa, int portata) {
    // The checks of the opening stay silent: the page is not shown yet.
    if (m_inAggiornamento) return;
    const QString serie = static_cast<CDAOCombo*>(Controllo(1048))->GetSelectedText();
    MessageBox(TestoPortataRifiutata(controllo, testo(ripresa ? 26010 : 26000), portata, m_velMax, serie), {},
               MsgButtons::Ok, MsgIcon::Warning);
    // The focus goes to the m³/h edit of the refused flow, whichever of the three units was typed.
    if (QWidget* e = Controllo(ripresa ? 1026 : 1009)) e->setFocus();
}

void CSelAHUDlgPage1::Cerca(bool daBottone) {
    // The edits are read again, so the search uses what is on screen even if no handler has run
    // for it.
    leggiControlli();
    // Taken before the window is replaced: the row number is kept across a search, but another
    // machine may stand in that row afterwards.
    const double areaPrima = m_nRigaScelta > 0 ? areaScelta() : 0;
    // 0 asks for no size; a flow below 0 is refused. Either way the unit
    // keeps its flow.
    if (m_portata <= 0) {
        svuotaGriglia();
        if (m_portata < 0) rifiutaPortata(ControllaPortata({}, m_portata, m_velMax), false, m_portata);
        return;
    }
    if (!m_ctx.macchine) return;
    auto* serie = static_cast<CDAOCombo*>(Controllo(1048));
    const std::optional<std::vector<RigaMacchina>> righe =
        LeggiMacchine(*m_ctx.macchine, serie->GetSelectedId());
    // An unreadable table differs from one without a fitting size: nothing is cleared, and the
    // flow is not written to the unit.
    if (!righe) return; // the grid keeps its rows
    // The opening shows the unit as it is: its own flow and maximum find its
    // size even where that maximum would refuse the flow. What the user asks
    // for afterwards is checked.
    const bool apertura = m_inAggiornamento;
    // A refused flow empties the grid and returns before SetPortata, so the unit keeps its last
    // accepted flow.
    if (const ControlloPortata c = ControllaPortata(*righe, m_portata, m_velMax);
        c.Rifiutata() && !apertura) {
        svuotaGriglia();
        rifiutaPortata(c, false, m_portata);
        return;
    }
    m_finestra = CercaGrandezzeSenzaControllo(*righe, m_portata, m_velMax, serie->GetSelectedText(),
                                              m_o.GetCodiceProfili(false));
    // Writes to the unit at once, not on OK; a Cancel later restores the old flow from the sheet's
    // copy.
    m_o.SetPortata(m_portata, 99);
    // A choice must not point at an empty row, since the code below opens m_finestra at that index
    // without another test.
    if (m_nRigaScelta > 0 && !m_finestra[size_t(m_nRigaScelta - 1)]) m_nRigaScelta = 0;
    aggiornaGriglia();
    // A size on the other side of the threshold has other profiles, and a changed profile changes
    // the designations, so the rebuild calls Cerca again once the page is open. That inner search
    // starts from the new row's area as its old one, so the same crossing is not found twice.
    if (m_nRigaScelta > 0 && AttraversaSoglia(areaPrima, areaScelta()))
        ricostruisciProfili(true, areaScelta());
    // The search button also takes over the chosen row's coil size. Searches started by a list or
    // by the opening leave the coil fields alone, as they may hold the user's own numbers.
    if (daBottone && m_nRigaScelta > 0) {
        const RigaMacchina& m = m_finestra[size_t(m_nRigaScelta - 1)]->macchina;
        const double prima = Area(m_B, m_H);
        m_B = short(m.b1);
        m_H = short(m.h1);
        // The threshold is tested again because the coil fields may have held an area different
        // from that of the chosen row.
        if (AttraversaSoglia(prima, Area(m_B, m_H))) ricostruisciProfili(false, Area(m_B, m_H));
        regolaPiedini();
        metti(Controllo(1040), QString::number(m_B));
        metti(Controllo(1041), QString::number(m_H));
        aggiornaVelocita();
    }
}

LResult CSelAHUDlgPage1::OnMessage(unsigned code, WParam wParam, LParam) {
    // The grid sends this message when a row is chosen, with the row (1 to 3) in wParam. 0 is
    // returned for other messages and for rows without a machine, 1 when the row was taken.
    if (code != msg::WizardRowChosen) return 0;
    const int riga = int(wParam);
    if (riga < 1 || riga > 3 || !m_finestra[size_t(riga - 1)]) return 0;
    const double prima = Area(m_B, m_H);
    m_nRigaScelta = riga;
    const Candidato& c = *m_finestra[size_t(riga - 1)];
    m_B = short(c.macchina.b1);
    m_H = short(c.macchina.h1);
    // Shows the velocity of the candidate as the grid does, without working it out again from flow
    // and coil.
    metti(Controllo(1202), c.TestoVelocita());
    regolaPiedini();
    metti(Controllo(1040), QString::number(m_B));
    metti(Controllo(1041), QString::number(m_H));
    // Comes last because the rebuild starts a new search, which reads the chosen row and draws the
    // grid again.
    if (AttraversaSoglia(prima, Area(m_B, m_H))) ricostruisciProfili(true, Area(m_B, m_H));
    return 1;
}

void CSelAHUDlgPage1::suCoil(bool altezza) {
    auto* e = static_cast<CEditHNum*>(Controllo(altezza ? 1041 : 1040));
    const double prima = Area(m_B, m_H);
    const short vecchio = altezza ? m_H : m_B;
    // An empty edit counts as 0, while a text that is no number brings back the old value.
    int v = e->text().isEmpty() ? 0 : int(e->GetNumber().value_or(vecchio));
    if (altezza && v > 2400) {
        v = 2400;
        MessageBox(theTextTable.Text(1000002));
    }
    // The size is kept as a 16-bit number: a width of 40000 becomes 32767 instead of wrapping to a
    // negative value.
    v = std::clamp(v, 0, 32767);
    (altezza ? m_H : m_B) = short(v);
    // Writes the value back, so that the edit shows the limited number and not the one typed.
    metti(e, QString::number(v));
    aggiornaVelocita();
    if (AttraversaSoglia(prima, Area(m_B, m_H))) ricostruisciProfili(false, Area(m_B, m_H));
    // editingFinished also comes when the focus merely leaves the edit, so the other views are
    // told only of a real change.
    if (v != vecchio) inviaHint(hint::SizeWizardOptions);
    if (altezza) regolaPiedini();
}

void CSelAHUDlgPage1::regolaPiedini() {
    auto* c = static_cast<QCheckBox*>(Controllo(1268));
    // Enabled first, so that a narrower unit gets the box back; the tick itself is not restored. A
    // limit of 0 or less switches the rule off.
    c->setEnabled(true);
    if (m_ctx.larghezzaMaxPiedini > 0 && m_B > m_ctx.larghezzaMaxPiedini) {
        c->setChecked(false);
        c->setEnabled(false);
        m_o.PIEDINIREG = 0;
    }
}

void CSelAHUDlgPage1::ricostruisciProfili(bool resetMateriale, double area) {
    auto* c = static_cast<QComboBox*>(Controllo(1014));
    // The choice is remembered by its text, because refilling clears the list and the same entry
    // may stand at another index.
    const QString prima = c->currentText();
    // Execution 1 fixes value 3 in list 1038, and with resetMateriale also in the two material
    // lists 1020 and 1215. The unit and the lists are changed together, since Applica later reads
    // the lists.
    if (m_o.ESECUZIONE == 1) {
        m_o.Viteria = 3;
        scegli(1038, 3);
        if (resetMateriale) {
            m_o.MatInterno = 3;
            m_o.matBacinella = 3;
            scegli(1020, 3);
            scegli(1215, 3);
        }
    }
    riempiProfili(area);
    const int i = c->findText(prima);
    // A profile missing from the new list falls back to the first entry, which the next line
    // writes to the unit.
    c->setCurrentIndex(i >= 0 ? i : 0);
    m_o.Serie = short(valore(1014));
    // resetMateriale doubles as the request for a new search. The panels go last because their
    // list is built from the profile just stored.
    ricostruisciPannelli(resetMateriale, false);
}

void CSelAHUDlgPage1::riempiProfili(double area) {
    auto* c = static_cast<QComboBox*>(Controllo(1014));
    // Leaves the choice to the caller, which has to select an entry afterwards.
    c->clear();
    for (const Voce& v : ListaProfili(m_o.ESECUZIONE, area))
        c->addItem(v.testo, v.valore);
}

void CSelAHUDlgPage1::riempiPannelli() {
    auto* c = static_cast<QComboBox*>(Controllo(1015));
    c->clear();
    for (const Voce& v : ListaPannelli(m_o.Serie))
        c->addItem(v.testo, v.valore);
}

void CSelAHUDlgPage1::ricostruisciPannelli(bool daReset, bool predefinito) {
    auto* c = static_cast<QComboBox*>(Controllo(1015));
    const QString prima = c->currentText();
    riempiPannelli();
    // Two ways to choose: a profile picked by the user brings its default panel, while a rebuilt
    // list keeps the old panel by its text where it still exists.
    if (predefinito) {
        scegli(1015, PannelloPredefinito(m_o.Serie));
    } else {
        const int i = c->findText(prima);
        c->setCurrentIndex(i >= 0 ? i : 0);
    }
    if (c->currentIndex() < 0 && c->count() > 0) c->setCurrentIndex(0);
    if (c->count() > 0) m_o.SpessorePannelli = short(valore(1015));
    // The new thickness is already in the unit here, which matters because the search asks it for
    // the profile code. During the opening no search is started.
    if (daReset && !m_inAggiornamento) Cerca(false);
    aggiornaEtichette();
}

void CSelAHUDlgPage1::suProfilo() {
    int serie = valore(1014);
    // Profiles 1 and 2 are not available with execution 1: a choice of 2 becomes 5, in the list as
    // well as in the unit.
    if (m_o.ESECUZIONE == 1 && (serie == 1 || serie == 2)) {
        serie = 5;
        scegli(1014, serie);
    }
    m_o.Serie = short(serie);
    ricostruisciPannelli(false, true);
    m_o.SpessorePannelli = short(valore(1015));
    // The sizes found carry the profile code in their designation, so the grid has to be built
    // again.
    Cerca(false);
    aggiornaEtichette();
}

void CSelAHUDlgPage1::suPannello() {
    m_o.SpessorePannelli = short(valore(1015));
    m_o.Serie = short(valore(1014));
    aggiornaEtichette();
    Cerca(false);
}

void CSelAHUDlgPage1::suSerie() {
    Cerca(false);
    aggiornaEtichette();
}

void CSelAHUDlgPage1::suEsecuzione() {
    m_o.ESECUZIONE = short(valore(1047));
    // The execution is stored before the list is filled, since it decides which profiles the list
    // offers.
    if (m_o.ESECUZIONE == 1 && (m_o.Serie == 1 || m_o.Serie == 2)) m_o.Serie = 5;
    // The rebuild keeps the profile just set when the new list holds it.
    const double area = areaScelta();
    riempiProfili(area);
    // ricostruisciProfili keeps the text it finds selected, so the corrected profile must be
    // selected before it runs; otherwise it would carry on the entry that refilling left selected.
    scegli(1014, m_o.Serie);
    ricostruisciProfili(true, area);
}

void CSelAHUDlgPage1::regolaVano() {
    if (m_ctx.lineaProdotto == 2 && m_o.REGOLAZIONE && m_o.Costruzione != 0 && m_o.VanoTecnico == 0) {
        m_o.Costruzione = 1;
        scegli(1022, 1);
        if (valore(1024) == 0) {
            m_o.VanoTecnico = 1;
            scegli(1024, 1);
        }
    }
    // Reads the list and not the unit, so it sees the correction made just above.
    Controllo(1218)->setEnabled(valore(1024) != 0);
}

void CSelAHUDlgPage1::mostraNascondi() {
    const bool l2 = m_ctx.lineaProdotto == 2;
    Controllo(1099)->setVisible(m_interno);
    for (int id : {1277, 1278, 1279})
        Controllo(id)->setVisible(l2);
    Controllo(1100)->setVisible(!l2 && m_ctx.usoInterno != 0);
    if (l2) {
        Controllo(1099)->hide();
        Controllo(1176)->hide();
        for (int id : {1012, 1014, 1037, 1015, 1038, 1039, 1020, 1021, 1016, 1017, 1018, 1019, 1100, 1268,
                       1269, 1209, 1210})
            Controllo(id)->hide();
        Controllo(1047)->setEnabled(false);
    }
}

void CSelAHUDlgPage1::leggiControlli() {
    // An empty or unreadable edit gives 0, and the decimals of the flows and the altitude are cut
    // off.
    m_portata = int(leggi(Controllo(1009)));
    m_portataRip = int(leggi(Controllo(1026)));
    m_velMax = leggi(Controllo(1011));
    m_altitudine = int(leggi(Controllo(1050)));
}

void CSelAHUDlgPage1::inviaHint(long code) {
    (code == hint::SizeWizardTreatment ? m_bHintTrattamenti : m_bHintOpzioni) = true;
    // The flag above is set before the hint goes out. It tells the sheet's reject which views have
    // read values that Cancel then takes back. A null sender means that no view is left out.
    updateHints().UpdateAllViews(nullptr, code);
}

void CSelAHUDlgPage1::suAvanzati() {
    auto* c = static_cast<QCheckBox*>(Controllo(1100));
    // The click has already turned the tick, so this is the state the user asks for. The right
    // code keeps it, anything else turns it back.
    const bool nuovo = c->isChecked();
    CDlgPassword dlg(this);
    // Without a check in the context each code is refused, so the box cannot be changed.
    dlg.m_verifica = m_ctx.verificaCodice ? m_ctx.verificaCodice : [](const QString&) { return false; };
    const bool ok = RunDialog(dlg, QStringLiteral("CDlgPassword")) == QDialog::Accepted;
    c->setChecked(ok ? nuovo : !nuovo);
}

bool CSelAHUDlgPage1::Valida() {
    leggiControlli();
    m_o.latoispezione = valore(1211);
    m_o.latoattacchi = valore(1212);
    // The result is the number of the text to show, with 0 for an allowed pair of sides. The sides
    // are in the unit by now even if they are refused; Cancel restores them.
    if (const int t = ControllaLati(m_o.latoispezione, m_o.latoattacchi)) {
        MessageBox(theTextTable.Text(t), {}, MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    return controllaPortate();
}

bool CSelAHUDlgPage1::controllaPortate() {
    // Stays empty when the machines cannot be read; the flows are then checked against an empty
    // list.
    std::vector<RigaMacchina> righe;
    if (m_ctx.macchine)
        if (auto r =
                LeggiMacchine(*m_ctx.macchine, static_cast<CDAOCombo*>(Controllo(1048))->GetSelectedId()))
            righe = std::move(*r);
    // The return flow counts only where OK writes it.
    const bool ripresaScritta = m_portataRip != 0 && haRipresa();
    // The supply comes first, and the first refusal ends the check, so the user sees one message
    // at a time.
    for (const bool ripresa : {false, true}) {
        if (ripresa && !ripresaScritta) continue;
        const int portata = ripresa ? m_portataRip : m_portata;
        if (const ControlloPortata c = ControllaPortata(righe, portata, m_velMax); c.Rifiutata()) {
            rifiutaPortata(c, ripresa, portata);
            return false;
        }
    }
    return true;
}

int CSelAHUDlgPage1::Applica() {
    // The two rules depend on the area, which may have changed since the user chose from these
    // lists. They run once more here, so that what is written fits the final size.
    scegli(1210, RegolaBasamento(valore(1210), Area(m_B, m_H)));
    scegli(1038, RegolaViteria(valore(1038), Area(m_B, m_H), valore(1047)));
    leggiControlli();
    SceltaPagina1 s;
    s.portata = m_portata;
    s.portataRipresa = m_portataRip;
    s.altitudine = m_altitudine;
    s.h = m_H;
    s.b = m_B;
    // Without a chosen row the candidate stays empty, and ApplicaPagina1 has just the coil size
    // and the lists to work from.
    if (m_nRigaScelta > 0) s.riga = m_finestra[size_t(m_nRigaScelta - 1)];
    s.serie = short(valore(1014));
    s.spessorePannelli = short(valore(1015));
    s.isolante = short(valore(1016));
    s.matInterno = short(valore(1020));
    s.matEsterno = short(valore(1018));
    s.costruzione = short(valore(1022));
    s.vanoTecnico = short(valore(1024));
    s.esecVanoTecnico = short(valore(1218));
    s.viteria = short(valore(1038));
    s.esecuzione = short(valore(1047));
    s.basamento = valore(1210);
    s.latoIspezione = valore(1211);
    s.latoAttacchi = valore(1212);
    s.matBacinella = short(valore(1215));
    s.idSerie = static_cast<CDAOCombo*>(Controllo(1048))->GetSelectedId();
    s.tipoEurovent = valore(1247);
    s.tipoTrasporto = short(valore(1139));
    s.stampaSfp = valore(1140);
    s.parametriAvanzati = static_cast<QCheckBox*>(Controllo(1100))->isChecked();
    s.gruppiAllApertura = m_gruppiApertura;
    m_nIdMacchinaScelta = ApplicaPagina1(m_o, s);
    return m_nIdMacchinaScelta;
}

// ---- Page 2 ---------------------------------------------------------------------------

CEditHNum* CSelAHUDlgPageTrat::edit(int id) {
    // Some numbers, such as 1009 to 1011, also exist on page 1. The two maps are separate, so a
    // number has a meaning only together with its page.
    auto* e = new CEditHNum(this);
    e->m_bAllowDecimal = true;
    e->setObjectName(QString::number(id));
    m_ctl[id] = e;
    return e;
}

QWidget* CSelAHUDlgPageTrat::Controllo(int id) const {
    auto it = m_ctl.find(id);
    return it == m_ctl.end() ? nullptr : it->second;
}

CSelAHUDlgPageTrat::CSelAHUDlgPageTrat(const ContestoWizard& contesto, QWidget* parent)
    : QWidget(parent), m_ctx(contesto), m_o(*contesto.offer) {
    setObjectName(QStringLiteral("CSelAHUDlgPageTrat"));
    auto lbl = [this](int id, int testo) {
        auto* l = new QLabel(theTextTable.Text(testo), this);
        l->setObjectName(QString::number(id));
        m_ctl[id] = l;
        return l;
    };
    auto* g = new QGridLayout;
    g->addWidget(lbl(1189, 21290), 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("°C"), this), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("m³/h"), this), 1, 3);
    g->addWidget(lbl(1191, 21300), 2, 0);
    g->addWidget(edit(1009), 2, 1);
    g->addWidget(edit(1010), 2, 2);
    g->addWidget(edit(1011), 2, 3);
    g->addWidget(lbl(1192, 21310), 3, 0);
    g->addWidget(edit(1012), 3, 1);
    g->addWidget(edit(1013), 3, 2);
    g->addWidget(edit(1014), 3, 3);
    g->addWidget(lbl(1190, 21330), 4, 0, 1, 4);
    g->addWidget(lbl(1193, 21300), 5, 0);
    g->addWidget(edit(1015), 5, 1);
    g->addWidget(edit(1016), 5, 2);
    g->addWidget(edit(1017), 5, 3);
    g->addWidget(lbl(1194, 21310), 6, 0);
    g->addWidget(edit(1018), 6, 1);
    g->addWidget(edit(1019), 6, 2);
    g->addWidget(edit(1020), 6, 3);
    g->addWidget(lbl(1195, 264010), 7, 0);
    g->addWidget(edit(1021), 7, 1);
    static_cast<CEditHNum*>(Controllo(1021))->m_bAllowDecimal = false; // whole millimetres
    // These edits show values of the unit. Being disabled, they are changed by the program and not
    // typed into.
    for (int id : {1015, 1016, 1017, 1018, 1019, 1020})
        Controllo(id)->setEnabled(false);
    // Hidden but not idle: LeggiControlli and ScriviControlli still move its value between the
    // edit and the unit.
    Controllo(1021)->hide();
    Controllo(1195)->hide();
    auto casella = [this](int id, int testo) {
        auto* c = new QCheckBox(theTextTable.Text(testo), this);
        c->setObjectName(QString::number(id));
        m_ctl[id] = c;
        return c;
    };
    auto* caselle = new QVBoxLayout;
    caselle->addWidget(casella(1107, 21430));
    caselle->addWidget(casella(1099, 21380));
    caselle->addWidget(casella(1100, 21395));

    auto* progetto = new QGridLayout;
    progetto->addWidget(lbl(1196, 264011), 0, 0, 1, 4);
    progetto->addWidget(lbl(1198, 264012), 1, 0);
    m_luoghi = new CDAOCombo(this);
    m_luoghi->setObjectName(QStringLiteral("1049"));
    m_ctl[1049] = m_luoghi;
    progetto->addWidget(m_luoghi, 1, 1, 1, 3);
    progetto->addWidget(lbl(1197, 264013), 2, 0);
    m_paesi = new CDAOCombo(this);
    m_paesi->setObjectName(QStringLiteral("1377"));
    m_ctl[1377] = m_paesi;
    progetto->addWidget(m_paesi, 2, 1, 1, 3);
    const int etichette[] = {264014, 264015, 264016, 110280};
    for (int i = 0; i < 4; ++i) {
        // The loop relies on consecutive numbers: labels 1199 to 1202 beside edits 1022 to 1025.
        progetto->addWidget(lbl(1199 + i, etichette[i]), 3 + i, 0);
        progetto->addWidget(edit(1022 + i), 3 + i, 1);
        Controllo(1022 + i)->setEnabled(false);
        progetto->addWidget(new QLabel(QStringLiteral("°C"), this), 3 + i, 2);
    }
    m_link = new QToolButton(this);
    m_link->setObjectName(QStringLiteral("1379"));
    m_ctl[1379] = m_link;
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    f.setWeight(QFont::Black);
    m_link->setFont(f);
    m_link->setStyleSheet(QStringLiteral("QToolButton { color: rgb(255,0,0); }"));
    m_link->setAutoRaise(true);
    m_link->setCursor(Qt::PointingHandCursor);
    m_link->setIcon(ImmagineLink());
    m_link->setIconSize(QSize(16, 16));
    m_link->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    progetto->addWidget(m_link, 7, 0, 1, 4);

    grassetto(static_cast<QLabel*>(Controllo(1189)), kRosso);
    grassetto(static_cast<QLabel*>(Controllo(1196)), kRosso);
    grassetto(static_cast<QLabel*>(Controllo(1190)), kBlu);

    auto* pagina = new QHBoxLayout(this);
    auto* sx = new QVBoxLayout;
    sx->addLayout(g);
    sx->addLayout(caselle);
    sx->addStretch();
    pagina->addLayout(sx);
    auto* dx = new QVBoxLayout;
    dx->addLayout(progetto);
    dx->addStretch();
    pagina->addLayout(dx);

    // The handlers are connected while the lists are empty; Inizializza fills them when the tab is
    // first opened, and filling does not emit activated.
    connect(m_luoghi, QOverload<int>::of(&QComboBox::activated), this, [this] { suLuogo(); });
    connect(m_paesi, QOverload<int>::of(&QComboBox::activated), this, [this] { suPaese(true); });
    connect(static_cast<CEditHNum*>(Controllo(1011)), &QLineEdit::editingFinished, this,
            [this] { suPortata(true); });
    connect(static_cast<CEditHNum*>(Controllo(1014)), &QLineEdit::editingFinished, this,
            [this] { suPortata(false); });
    connect(m_link, &QToolButton::clicked, this, [this] { ApriLink(); });
}

void CSelAHUDlgPageTrat::Inizializza() {
    // Runs once, at the first opening of the tab. Until the flag is set LeggiControlli does
    // nothing, so a page that was not opened cannot write its empty edits into the unit.
    if (m_inizializzata) return;
    m_inizializzata = true;
    m_inAggiornamento = true;
    const bool miscela0 = m_o.HasMiscelaORecupero(0), miscela1 = m_o.HasMiscelaORecupero(1);
    // With neither kind of mixing or recovery section, the outside flow and the recirculation
    // values have nothing to act on and are locked.
    if (!miscela0 && !miscela1)
        for (int id : {1011, 1012, 1013, 1014, 1018, 1019})
            Controllo(id)->setEnabled(false);
    if (miscela1) Controllo(1014)->setEnabled(false);
    const CBaseSect* split = m_o.GetSezione(m_o.PosRipresa);
    // A splitting section other than type 8 fixes both recirculation flows to the unit's return
    // flow, so the flow edits are locked as well.
    if (m_o.PosRipresa != -1 && !(split && split->IdSezione == 8)) {
        m_o.PORTESTRICIR = m_o.PORTINVRICIR = m_o.GetPortata(-1);
        Controllo(1011)->setEnabled(false);
        Controllo(1014)->setEnabled(false);
    }
    // Places and their rows.
    if (m_ctx.macchine && m_ctx.macchine->isOpen() && db::succeeded(m_luoghi->Open(*m_ctx.macchine)) &&
        m_luoghi->ExecuteQuery(QueryLuoghi())) {
        m_luoghi->FillList();
        if (m_luoghi->count() > 0) m_luoghi->setCurrentIndex(0);
        // -99 in TEMPDRYSUM marks a unit without design conditions; the lists then stay on their
        // first entries. The place is selected before its rows are read, since riempiPaesi queries
        // by the place shown.
        if (m_o.TEMPDRYSUM != -99) m_luoghi->SelectById(m_o.PLACE);
        m_paesi->Open(*m_ctx.macchine);
        riempiPaesi();
        if (m_o.TEMPDRYSUM != -99) m_paesi->SelectById(m_o.COUNTRY);
    }
    // The link of row 4.
    for (const infoCfgURLSel& u : m_ctx.url)
        if (u.IDURL == 4) {
            m_link->setText(theTextTable.Text(u.TITOLO));
            break;
        }
    // Lifted before the write below, which sets the flag for itself and puts it back.
    m_inAggiornamento = false;
    ScriviControlli();
}

void CSelAHUDlgPageTrat::riempiPaesi() {
    m_paesi->clear();
    // The query depends on the text of the selected place, so this has to run again after each
    // change of place.
    if (m_paesi->IsOpen() && m_paesi->ExecuteQuery(QueryPaesi(), {m_luoghi->GetSelectedText()}))
        m_paesi->FillList();
    if (m_paesi->count() > 0) m_paesi->setCurrentIndex(0);
}

void CSelAHUDlgPageTrat::suLuogo() {
    riempiPaesi();
    // The first row of the new place is selected by now, and its temperatures are read at once.
    suPaese(true);
}

void CSelAHUDlgPageTrat::suPaese(bool leggiTemperature) {
    // Typed values go into the unit first; without this the refresh at the end would overwrite
    // them with the old ones.
    LeggiControlli();
    if (leggiTemperature && m_ctx.macchine)
        LeggiCondizioniProgetto(*m_ctx.macchine, m_paesi->GetSelectedId(), m_o);
    m_o.COUNTRY = m_paesi->GetSelectedId();
    m_o.PLACE = m_luoghi->GetSelectedId();
    ScriviControlli();
}

void CSelAHUDlgPageTrat::suPortata(bool esterna) {
    // Ignores edits that the page itself is writing.
    if (m_inAggiornamento) return;
    // The other edits go into the unit first, so that the refresh keeps them.
    LeggiControlli();
    // LeggiControlli leaves the flows out, so the unit still holds the old flow here and can be
    // compared with the typed one. An unreadable text counts as the old flow and ends the method.
    const double prima = esterna ? m_o.PORTESTESTERNA : m_o.PORTESTRICIR;
    const double nuovo = leggi(Controllo(esterna ? 1011 : 1014), prima);
    if (nuovo == prima) return;
    if (!(esterna ? CambiaPortataEsterna(m_o, nuovo) : CambiaPortataRicircolo(m_o, nuovo))) {
        MessageBox(theTextTable.Text(26491), {}, MsgButtons::Ok, MsgIcon::Warning);
        Controllo(esterna ? 1011 : 1014)->setFocus();
    }
    // Also runs after a refusal, when it puts the unit's flow back into the edit.
    ScriviControlli();
}

void CSelAHUDlgPageTrat::Attiva() {
    // Fills the lists at the first call; the two steps after it run each time the tab is opened,
    // since page 1 may have changed the unit meanwhile.
    Inizializza();
    AttivaTrattamenti(m_o);
    ScriviControlli();
}

bool CSelAHUDlgPageTrat::LeggiControlli() {
    if (!m_inizializzata) return true;
    struct Campo {
        int id;
        // Pointers to members pair each edit with its field, so one loop serves them all. The flow
        // edits 1011, 1014, 1017 and 1020 are missing on purpose: a flow is changed through
        // suPortata, which may refuse it.
        double COffer::*campo;
    } campi[] = {{1009, &COffer::TEMPESTESTERNA}, {1010, &COffer::UMESTESTERNA},
                 {1012, &COffer::TEMPESTRICIR},   {1013, &COffer::UMESTRICIR},
                 {1015, &COffer::TEMPINVESTERNA}, {1016, &COffer::UMINVESTERNA},
                 {1018, &COffer::TEMPINVRICIR},   {1019, &COffer::UMINVRICIR}};
    for (const Campo& c : campi) {
        const auto* e = static_cast<CEditHNum*>(Controllo(c.id));
        // An empty or unreadable edit leaves the field as it was instead of setting it to 0.
        if (const std::optional<double> n = e->GetNumber()) m_o.*(c.campo) = *n;
    }
    // The upper section's height reduction, a 16-bit value: one out of range stays as it was.
    if (const std::optional<double> n = static_cast<CEditHNum*>(Controllo(1021))->GetNumber();
        n && *n >= std::numeric_limits<short>::min() && *n <= std::numeric_limits<short>::max())
        m_o.RiduzioneAltezzaSopra = short(*n);
    m_o.CALCOLATRATTAMENTI = static_cast<QCheckBox*>(Controllo(1107))->isChecked() ? 1 : 0;
    m_o.CALCOLOPOST = static_cast<QCheckBox*>(Controllo(1100))->isChecked() ? 1 : 0;
    m_o.CALCOLOREC = static_cast<QCheckBox*>(Controllo(1099))->isChecked() ? 1 : 0;
    // An empty list, as after a failed query, must not replace the stored place or country.
    if (m_paesi->count() > 0) m_o.COUNTRY = m_paesi->GetSelectedId();
    if (m_luoghi->count() > 0) m_o.PLACE = m_luoghi->GetSelectedId();
    return true;
}

void CSelAHUDlgPageTrat::ScriviControlli() {
    // The earlier state is put back at the end instead of false, so a call made during a longer
    // update does not end that update's protection.
    const bool prima = m_inAggiornamento;
    m_inAggiornamento = true;
    auto m = [this](int id, double v) { metti(Controllo(id), numero(v)); };
    m(1009, m_o.TEMPESTESTERNA);
    m(1010, m_o.UMESTESTERNA);
    m(1011, m_o.PORTESTESTERNA);
    m(1012, m_o.TEMPESTRICIR);
    m(1013, m_o.UMESTRICIR);
    m(1014, m_o.PORTESTRICIR);
    m(1015, m_o.TEMPINVESTERNA);
    m(1016, m_o.UMINVESTERNA);
    m(1017, m_o.PORTINVESTERNA);
    m(1018, m_o.TEMPINVRICIR);
    m(1019, m_o.UMINVRICIR);
    m(1020, m_o.PORTINVRICIR);
    const bool progetto = m_o.TEMPDRYSUM != -99;
    // The mark -99 is not a temperature and is shown as 0; the unit keeps the mark.
    m(1022, progetto ? m_o.TEMPDRYSUM : 0);
    m(1023, m_o.TEMPWETSUM);
    m(1024, m_o.TEMPDEWSUM);
    m(1025, m_o.TEMPWDRYSUM);
    m(1021, m_o.RiduzioneAltezzaSopra);
    static_cast<QCheckBox*>(Controllo(1107))->setChecked(m_o.CALCOLATRATTAMENTI != 0);
    static_cast<QCheckBox*>(Controllo(1100))->setChecked(m_o.CALCOLOPOST != 0);
    static_cast<QCheckBox*>(Controllo(1099))->setChecked(m_o.CALCOLOREC != 0);
    m_inAggiornamento = prima;
}

void CSelAHUDlgPageTrat::ApriLink() {
    for (const infoCfgURLSel& u : m_ctx.url)
        if (u.IDURL == 4) {
            const QString percorso = u.PERCORSO.trimmed();
            // An entry without a path opens nothing. The search ends at the first row numbered 4,
            // the same one that gave the button its text.
            if (!percorso.isEmpty()) ShellOpen(percorso);
            update();
            return;
        }
}

// ---- The sheet ------------------------------------------------------------------------

CSelAHUDlgSheet::CSelAHUDlgSheet(const ContestoWizard& contesto, const QString& titolo, QWidget* parent)
    : QDialog(parent), m_ctx(contesto), m_copia(*contesto.offer), m_tabs(new QTabWidget(this)) {
    // The copy of the unit was taken in the initializer list above. It has to come before the
    // pages are created, because page 1 already writes to the unit while opening, for example the
    // searched flow.
    setObjectName(QStringLiteral("CSelAHUDlgSheet"));
    const QString caption = theTextTable.Text(26190);
    setWindowTitle(caption.trimmed().isEmpty() ? titolo : caption);
    m_p1 = new CSelAHUDlgPage1(contesto, m_tabs);
    m_p2 = new CSelAHUDlgPageTrat(contesto, m_tabs);
    m_tabs->addTab(m_p1, IconaScheda(10), theTextTable.Text(26200));
    m_tabs->addTab(m_p2, IconaScheda(16), theTextTable.Text(21440));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    const QString annulla = theTextTable.Text(26005);
    if (!annulla.trimmed().isEmpty()) buttons->button(QDialogButtonBox::Cancel)->setText(annulla);
    // No button reacts to Enter by itself; keyPressEvent uses that key to move on.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* p = qobject_cast<QPushButton*>(b)) p->setAutoDefault(false);
    // accept and reject are virtual, so these connections reach the versions of this class and not
    // those of QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the tabs are added: adding the first one already emits currentChanged.
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSelAHUDlgSheet::suScheda);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    resize(contesto.lineaProdotto == 2 ? QSize(760, 640) : QSize(760, 800));
}

CSelAHUDlgSheet::~CSelAHUDlgSheet() = default;

void CSelAHUDlgSheet::suScheda(int indice) {
    // Leaving page 2 stores its edits, so that page 1 and the next Attiva work on what was typed.
    if (m_schedaPrecedente == 1) m_p2->LeggiControlli();
    if (indice == 1) m_p2->Attiva();
    m_schedaPrecedente = indice;
}

void CSelAHUDlgSheet::accept() {
    // A refusal brings page 1 to the front and leaves the dialog open; nothing has been applied by
    // then.
    if (!m_p1->Valida()) {
        m_tabs->setCurrentIndex(0);
        return;
    }
    // Page 2 goes into the unit before page 1 is applied, so ApplicaPagina1 sees the final
    // conditions. If page 2 was not opened, this call changes nothing.
    m_p2->LeggiControlli();
    m_p1->Applica();
    QDialog::accept();
}

void CSelAHUDlgSheet::reject() {
    // The unit must be restored before the hints go out, since the views read it again on
    // receiving them.
    m_copia.Ripristina(*m_ctx.offer);
    // The views that followed the page's changes read the unit again.
    if (m_p1->m_bHintOpzioni) updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions);
    if (m_p1->m_bHintTrattamenti) updateHints().UpdateAllViews(nullptr, hint::SizeWizardTreatment);
    // Cleared because reject can run twice for one Cancel, once from the button and once from
    // EseguiSelezioneGrandezza; the second time no hint is repeated.
    m_p1->m_bHintOpzioni = m_p1->m_bHintTrattamenti = false;
    QDialog::reject();
}

void CSelAHUDlgSheet::keyPressEvent(QKeyEvent* event) {
    // Enter moves on to the next control, as on every page of the program.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        // Enter stops here, so it does not reach QDialog, which could take it as OK.
        focusNextChild();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

std::optional<int> EseguiSelezioneGrandezza(const ContestoWizard& contesto, QWidget* parent) {
    CSelAHUDlgSheet sheet(contesto, theTextTable.Text(27010), parent);
    const int esito = RunDialog(sheet, QStringLiteral("CSelAHUDlgSheet"));
    // A script may answer without pressing a button: its answer counts as
    // the button, so that OK writes and Cancel puts the unit back.
    if (esito == QDialog::Accepted && sheet.result() != QDialog::Accepted) sheet.accept();
    // True after a Cancel, and also when the accept above was refused by the validation. In both
    // cases the unit is put back and the caller gets no machine id.
    if (sheet.result() != QDialog::Accepted) {
        sheet.reject();
        return std::nullopt;
    }
    return sheet.IdMacchinaScelta();
}

} // namespace zan
