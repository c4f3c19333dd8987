/*
 * Builds and drives the form of a water coil: inlet air, fluid, options, coil geometry and
 * results. The controls are created by number, and DoDataExchange moves their values between the
 * page, the selections in m_sel and the section. A user's change either invalidates the last
 * result or acts on the section at once. Calculations read the page first, run with the page as
 * their view, and then show the section again. The counter m_caricando is above zero while the
 * page fills itself, so that its own changes do not count as the user's. Hints from the rest of
 * the program arrive in OnUpdate, which ignores them until OnInitialUpdate has finished.
 */
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/PaginaBatteria.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaVerifica.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>

namespace zan {

namespace {

using paginabatteria::arrotonda;
using paginabatteria::colora;
using paginabatteria::dati;
using paginabatteria::grassetto;
using paginabatteria::numero;
using paginabatteria::perDati;
using paginabatteria::perIndice;

const QColor kRossoScuro(128, 0, 0);

// One value shared by all pages of this kind, held in a function so that it is set up at its first
// use.
int& usoInterno() {
    static int value = 0;
    return value;
}

// A result that is infinite or not a number gives an empty text, so its label goes blank. The
// format must take exactly one double.
QString fmt(const char* f, double v) {
    return std::isfinite(v) ? QString::asprintf(f, v) : QString();
}

} // namespace

// Stores the level and redraws nothing: an open page follows it at its next
// ShowControlliSelezione.
void CBatteriaBaseView::SetUsoInterno(int value) {
    usoInterno() = value;
}

int CBatteriaBaseView::UsoInterno() {
    return usoInterno();
}

// The order matters: the scrolled form is the parent of the controls, costruisci registers them by
// number, and collega looks them up and connects them without testing for null. Texts and list
// entries wait for OnInitialUpdate, when the section's kind can be asked.
CBatteriaBaseView::CBatteriaBaseView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CBatteriaBaseView"));
    m_modulo = paginabatteria::moduloScorrevole(this, 138, m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
    paginabatteria::invioAlSeguente(this, [this] { focusNextChild(); });
}

CBatteriaBaseView::~CBatteriaBaseView() = default;

// Callers cast the result statically, so a number must keep the widget type that costruisci gives
// it.
QWidget* CBatteriaBaseView::Control(int id) const {
    return paginabatteria::controlloDi(m_controlli, id);
}

// Null when the page has no section or one of another class, which is why the handlers test it
// before they touch the coil.
CBatteriaSect* CBatteriaBaseView::Batteria() const {
    return dynamic_cast<CBatteriaSect*>(section);
}

// The validators restrict what the user types; a number put in by setText is shown without being
// checked against them.
QLineEdit* CBatteriaBaseView::edit(int id) {
    auto* e = new QLineEdit(m_modulo);
    // Numbers only, with a point for the decimals whatever the locale; the
    // glycol percentage and the pressure drop or circuits are whole numbers.
    if (id == 1017 || id == 1032) {
        e->setValidator(new QIntValidator(e));
    } else {
        auto* v = paginabatteria::validatoreDecimali(e);
        e->setValidator(v);
    }
    e->setObjectName(QStringLiteral("ctl%1").arg(id));
    e->setMaximumWidth(90);
    m_controlli[id] = e;
    return e;
}

QComboBox* CBatteriaBaseView::combo(int id) {
    return paginabatteria::nuovaLista(m_modulo, m_controlli, id);
}

// A control of the form with its id (its object name "ctl<id>") and the
// text it shows (-1 none), kept for the data exchange.
template <class W> W* CBatteriaBaseView::controllo(int id, int testo) {
    return paginabatteria::nuovoControllo<W>(m_modulo, m_controlli, id, testo);
}

QLabel* CBatteriaBaseView::label(int id, int testo) {
    return controllo<QLabel>(id, testo);
}

// A caption gets no number and cannot be found through Control; use label for a text that must
// later change, hide or take a colour.
QLabel* CBatteriaBaseView::caption(int testo) {
    return paginabatteria::nuovaDidascalia(m_modulo, testo);
}

// Rows are handed out in the order of the calls: riga puts up to three widgets side by side and
// moves r on by one. Inserting a call therefore shifts everything after it down, with no row
// numbers to adjust.
void CBatteriaBaseView::costruisci() {
    auto* grid = new QGridLayout(m_modulo);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // One column of groups, scrolled: air, fluid, options, the coil, its results.
    // The warnings first, over both columns, where a small pane still shows them.
    QLabel* limiti = label(1380);
    QLabel* messaggio = label(1152);
    for (QLabel* l : {messaggio, limiti})
        l->setWordWrap(true);
    grid->addWidget(messaggio, 0, 0, 1, 4);
    grid->addWidget(limiti, 1, 0, 1, 4);
    messaggio->hide();
    limiti->hide();
    // Rows 0 and 1 are taken by the two warning labels, which start hidden and show when they have
    // a text.
    constexpr int kPrimaRiga = 2;
    int r = kPrimaRiga;
    const auto riga = [&](int col, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr, int row = -1) {
        const int at = row < 0 ? r++ : row;
        if (a) grid->addWidget(a, at, col);
        if (b) grid->addWidget(b, at, col + 1);
        if (c) grid->addWidget(c, at, col + 2);
    };

    // Air
    riga(0, label(1035, 47040));
    riga(0, label(1202, 47740), edit(1009), label(1041, 47255));
    riga(0, caption(39401), edit(1011), combo(1031));
    riga(0, caption(39402), edit(1010), combo(1029));
    // Fluid
    riga(0, label(1028, 47075));
    riga(0, combo(1047), combo(1048));
    riga(0, caption(39404), edit(1017));
    riga(0, label(1203, 47740), edit(1012), label(1033, 47255));
    riga(0, combo(1018), edit(1013));
    riga(0, combo(1044), edit(1032));
    // Options
    riga(0, label(1206, 47780), combo(1161));
    {
        QLabel* termostato = caption(39406);
        QComboBox* c = combo(1162);
        riga(0, termostato, c);
        // The thermostat's caption has no number, so the list carries a pointer to it.
        // OnInitialUpdate uses this to show or hide the two together.
        c->setProperty("didascalia", QVariant::fromValue(static_cast<QObject*>(termostato)));
    }
    riga(0, label(1208, 47790), combo(1164));
    riga(0, label(1200, 47825), combo(1021));
    {
        auto* c = controllo<QCheckBox>(1227, 47800);
        auto* t = controllo<QCheckBox>(1228, 148180);
        grid->addWidget(c, r++, 0, 1, 3);
        grid->addWidget(t, r++, 0, 1, 3);
    }
    const int finoSinistra = r;

    // Coil
    riga(0, label(1251, 47730));
    riga(0, label(1030, 10670), combo(1199));
    riga(0, caption(39405), combo(1020));
    riga(0, label(1023, 47000), combo(1014));
    riga(0, label(1024, 47010), combo(1015));
    riga(0, label(1025, 47020), combo(1016));
    riga(0, label(1026, 47030), combo(1027));
    riga(0, label(1254, 147021), combo(10191));
    {
        auto* calcola = controllo<QPushButton>(1045, 47090);
        auto* trattamento = controllo<QPushButton>(1050, 148140);
        riga(0, calcola, trattamento);
    }
    // Results
    riga(0, label(1205, 47770));
    {
        QLabel* sigla = label(1046);
        // Lets the user mark the code with the mouse and copy it.
        sigla->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption(39417), r, 0);
        grid->addWidget(sigla, r++, 1, 1, 2);
    }
    riga(0, caption(39409), label(1068), label(1034, 47257));
    riga(0, caption(39412), label(1069));
    riga(0, caption(39413), label(1070));
    // The air side and the fluid side each under its heading: both have a
    // flow and a pressure drop.
    const auto titolo = [&](int testo) {
        QLabel* l = caption(testo);
        grassetto(l);
        riga(0, l);
    };
    titolo(47040);
    riga(0, caption(39410), label(1052), label(1236, 47255));
    riga(0, caption(39411), label(1146));
    riga(0, caption(39408), label(1110), label(1235, 47256));
    riga(0, label(1568, 47750), label(1111));
    riga(0, label(1182, 47760), label(1075), label(1239, 47259));
    titolo(47075);
    riga(0, caption(39414), label(1112), label(1040, 47255));
    riga(0, label(1179, 47750), label(1108));
    riga(0, label(1180, 47760), label(1109), label(1037, 47258));
    riga(0, caption(39407), label(1107), label(1038, 47256));
    // kW of the design target in the coil's own unit list; kept for its id.
    label(1039, 47257)->hide();

    r = std::max(r, finoSinistra);
    grid->setColumnMinimumWidth(2, 8);
    grid->setColumnStretch(3, 1);
    // The empty row after the last one takes the spare height, which keeps the groups together at
    // the top of a tall pane.
    grid->setRowStretch(r, 1);
    for (int id : {1009, 1010, 1011, 1012, 1013, 1017, 1032})
        static_cast<QLineEdit*>(Control(id))->setMinimumWidth(70);
}

void CBatteriaBaseView::collega() {
    // A list's user choice (not the page's own filling) runs its handler.
    const auto lista = [this](int id, auto azione) {
        // The activated signal comes from the user's choice and not from setCurrentIndex. The
        // tests add a second guard and let each handler use Batteria() without checking it again.
        connect(static_cast<QComboBox*>(Control(id)), QOverload<int>::of(&QComboBox::activated), this,
                [this, azione](int) {
                    if (!m_caricando && Batteria()) azione();
                });
    };
    lista(1199, [this] { OnCalcola(); });
    // The lists are rebuilt before the fin rule runs, because the rule works on indices into
    // m_liste, which must belong to the geometry now chosen.
    lista(1014, [this] {
        FillListeBatteria();
        OnSelchangeTipoAletta();
    });
    // A new pitch can change which fins are on offer, so it takes the same path as a new geometry;
    // tube and fin choices below need no new lists.
    lista(1015, [this] {
        FillListeBatteria();
        OnSelchangeTipoAletta();
    });
    lista(1016, [this] { OnSelchangeTipoAletta(); });
    lista(1027, [this] { OnSelchangeTipoAletta(); });
    // The section is written first because ShowControlliSelezione reads TIPOSELEZIONE from it and
    // not from the list.
    lista(1020, [this] {
        Batteria()->TIPOSELEZIONE = dati(static_cast<QComboBox*>(Control(1020)), 1);
        ShowControlliSelezione();
        invalida();
    });
    for (int id : {1029, 1031, 1044, 1047, 1048, 10191})
        lista(id, [this] { invalida(); });
    lista(1161, [this] {
        CBatteriaSect* b = Batteria();
        b->Separatore = dati(static_cast<QComboBox*>(Control(1161)), 0);
        // The item data decides, not the position in the list: the entry with data 7 gives 3, the
        // one with data 2 gives 1. DoDataExchange stores Separatore without this value, so the
        // pairing is made here.
        b->PiegaSeparatore = b->Separatore >= 5 && b->Separatore <= 8 ? 3 : 1;
        if (b->Offerta) b->Offerta->ResetPrezzo();
        SendMessage(msg::RefreshUnitView);
        if (b->Offerta) b->Offerta->UpdateVentViews(b->Posizione);
        AvvisiVelocita(*b, true);
        aggiornaMessaggio();
    });
    // Choosing the second entry stores the length shown; at level 0 the length is forced to 100,
    // so a list showing 150 mm goes back to 100 mm and 100 is stored. The first entry stores
    // length 0. ShowControlliSelezione comes last because it reads DISTANZIALE to decide whether
    // the length list is visible.
    lista(1164, [this] {
        CBatteriaSect* b = Batteria();
        auto* lunghezza = static_cast<QComboBox*>(Control(1021));
        if (b->Offerta) b->Offerta->ResetPrezzo();
        b->DISTANZIALE = static_cast<QComboBox*>(Control(1164))->currentIndex() == 1 ? 1 : 0;
        if (b->DISTANZIALE) {
            b->LENDISTANZIALE = NumeroDiTesto(lunghezza->currentText());
            if (UsoInterno() == 0) {
                QSignalBlocker block(lunghezza);
                lunghezza->setCurrentIndex(lunghezza->findText(QStringLiteral("100 mm")));
                b->LENDISTANZIALE = 100;
            }
        } else {
            b->LENDISTANZIALE = 0;
        }
        ShowControlliSelezione();
    });
    lista(1021, [this] {
        Batteria()->LENDISTANZIALE = NumeroDiTesto(static_cast<QComboBox*>(Control(1021))->currentText());
    });
    // The textEdited signal follows typing and not setText, so showing the section's values does
    // not invalidate its result.
    for (int id : {1009, 1010, 1011, 1012, 1013, 1017, 1032})
        connect(static_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this, [this] {
            if (!m_caricando && Batteria()) invalida();
        });
    connect(static_cast<QPushButton*>(Control(1045)), &QPushButton::clicked, this, [this] {
        if (Batteria()) OnCalcola();
    });
    connect(static_cast<QPushButton*>(Control(1050)), &QPushButton::clicked, this, [this] {
        if (Batteria()) OnTrattamento();
    });
    connect(static_cast<QCheckBox*>(Control(1227)), &QCheckBox::clicked, this, [this] {
        CBatteriaSect* b = Batteria();
        if (!b || m_caricando) return;
        // The page is read first because the message number depends on PREDISP, which this
        // exchange takes from the check box.
        DoDataExchange(true);
        b->SetIdMessaggio(b->PREDISP ? 47850 : 0);
        aggiornaMessaggio();
        // Set before the message is sent, so that its receivers find the section already without
        // rows.
        b->Ranghi = 0;
        SendMessage(msg::RefreshUnitView);
    });
    // The page is read before pitch 2.5 and fin 0 are set, since a later read would put the lists'
    // old choices back over them; the second exchange then shows the forced values. Clearing the
    // box enables both lists again but does not bring back the earlier pitch and fin.
    connect(static_cast<QCheckBox*>(Control(1228)), &QCheckBox::clicked, this, [this] {
        CBatteriaSect* b = Batteria();
        if (!b || m_caricando) return;
        DoDataExchange(true);
        Control(1015)->setEnabled(true);
        Control(1027)->setEnabled(true);
        if (b->TUBOLISCIO) {
            Control(1015)->setEnabled(false);
            Control(1027)->setEnabled(false);
            b->PassoAlette = 2.5;
            b->TipoAletta = 0;
            DoDataExchange(false);
        }
        b->Ranghi = 0;
        SendMessage(msg::RefreshUnitView);
    });
}

void CBatteriaBaseView::OnInitialUpdate() {
    // The texts of the labels, buttons and check boxes.
    for (QWidget* w : m_modulo->findChildren<QWidget*>()) {
        // The text number travels with the widget as a property, so the texts are looked up here
        // in one pass. Widgets without it, such as edits and result labels, are passed over.
        const QVariant t = w->property("testo");
        if (!t.isValid()) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(testo);
    }
    for (int id : {1205, 1046, 1035, 1028, 1251, 1152})
        grassetto(Control(id));
    for (int id : {1107, 1109, 1108, 1110, 1075, 1111, 1068, 1052, 1146, 1069, 1070, 1112})
        colora(static_cast<QLabel*>(Control(id)), Qt::black, false);
    for (int id : {1034, 1039, 1235, 1038})
        colora(static_cast<QLabel*>(Control(id)), kRossoScuro, false);
    // The section's kind is first needed here: the message label gets its dark red for a cooling
    // coil only, and a heating coil is the one kind that shows check box 1228.
    CBatteriaSect* b = Batteria();
    if (b && b->IdSezione == SezBatteriaFredda)
        colora(static_cast<QLabel*>(Control(1152)), kRossoScuro, true);
    colora(static_cast<QLabel*>(Control(1380)), kRossoScuro, true);
    // The model code: bold on yellow, as the coil's code reads elsewhere.
    auto* sigla = static_cast<QLabel*>(Control(1046));
    sigla->setAutoFillBackground(true);
    QPalette ps = sigla->palette();
    ps.setColor(QPalette::Window, QColor(255, 255, 0));
    ps.setColor(QPalette::WindowText, Qt::black);
    sigla->setPalette(ps);
    sigla->setContentsMargins(4, 1, 4, 1);
    // The calculate button: white on red.
    auto* calcola = static_cast<QPushButton*>(Control(1045));
    calcola->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background-color: rgb(220, 0, 0); "
                       "font-weight: bold; padding: 3px 12px; border: 1px solid rgb(128, 0, 0); }"
                       "QPushButton:disabled { background-color: rgb(200, 150, 150); }"));
    // The lists must have their entries before the DoDataExchange at the end, which selects among
    // them by position or item data.
    FillControlli();
    Control(1228)->setVisible(b && b->IdSezione == SezBatteriaCalda);
    // The thermostat list with its caption.
    const auto termostato = [this](bool on) {
        Control(1162)->setVisible(on);
        if (auto* d = qobject_cast<QWidget*>(Control(1162)->property("didascalia").value<QObject*>()))
            d->setVisible(on);
    };
    if (GetLineaProdotto() == 2) {
        Control(1164)->hide();
        Control(1208)->hide();
        termostato(true);
        Control(1044)->setEnabled(true);
        Control(1227)->hide();
    } else {
        // Line 1 sizes its circuits by the maximum pressure drop.
        termostato(false);
        Control(1044)->setEnabled(false);
    }
    if (b) DoDataExchange(false);
    // The page is attached to the hints from its constructor on, so hints can come before its
    // lists are filled. OnUpdate drops them until this is set.
    m_inizializzato = true;
}

// Fills the lists with their start choices. The loading flag is a counter because
// FillListeBatteria raises and lowers it too; a plain bool would be cleared by that inner call
// while this one is still at work.
void CBatteriaBaseView::FillControlli() {
    ++m_caricando;
    m_modulo->setUpdatesEnabled(false);
    const auto cb = [this](int id) { return static_cast<QComboBox*>(Control(id)); };
    // A list of language texts with their item data.
    const auto testi = [&](int id, std::initializer_list<std::pair<int, int>> voci, int scelta) {
        // The last argument is a position, not item data. Lists read by item data may be reordered
        // freely, while those read by currentIndex, such as 1029 or 1031, store their position and
        // must keep their order.
        QComboBox* c = cb(id);
        c->clear();
        for (const auto& [testo, d] : voci)
            c->addItem(theTextTable.Text(testo).trimmed(), d);
        c->setCurrentIndex(scelta);
    };
    testi(1031, {{47130, 0}, {47150, 1}, {47160, 2}}, 0);
    testi(1029, {{47230, 0}, {47240, 1}, {47250, 2}, {47260, 3}}, 2);
    testi(1018, {{18050, 0}, {18060, 1}, {18070, 2}, {18080, 3}, {18090, 4}}, 0);
    // A single entry at position 0 whose data is 1: the value stored in TipoLiq is the 1.
    testi(1047, {{47340, 1}}, 0);
    testi(1048, {{47300, 0}, {47310, 1}, {47320, 2}, {47330, 3}}, 0);
    testi(1044, {{47270, 0}, {47280, 1}}, 0);
    testi(1020, {{47710, 0}, {47720, 1}}, 1);
    testi(10191, {{147221, 0}, {147222, 1}, {147223, 2}, {147224, 3}}, 0);
    // Text 18020 stands third in the short list and fifth in the long one, yet carries 2 in both,
    // so Separatore means the same for every product line.
    if (GetLineaProdotto() == 2)
        testi(1161, {{18000, 0}, {18028, 1}, {18020, 2}}, 0);
    else
        testi(1161,
              {{18000, 0},
               {18028, 1},
               {18027, 3},
               {18023, 4},
               {18020, 2},
               {18018, 5},
               {18017, 7},
               {18016, 8},
               {18015, 6}},
              0);
    testi(1162, {{18030, 0}, {18040, 1}}, 0);
    testi(1164, {{47810, 0}, {47820, 1}}, 0);
    testi(1199, {{10671, 0}, {10672, 1}, {10673, 2}}, 2);
    QComboBox* geometrie = cb(1014);
    geometrie->clear();
    geometrie->addItem(QStringLiteral("P3012"), int(GeomP3012));
    geometrie->addItem(QStringLiteral("P40"), int(GeomP40));
    geometrie->addItem(QStringLiteral("P25"), int(GeomP25));
    geometrie->setCurrentIndex(1);
    QComboBox* lunghezze = cb(1021);
    lunghezze->clear();
    // These texts are also search keys: DoDataExchange and the spacer handler look for a number
    // followed by a space and mm, so the format must stay the same in all three places.
    lunghezze->addItems({QStringLiteral("50 mm"), QStringLiteral("100 mm"), QStringLiteral("150 mm")});
    lunghezze->setCurrentIndex(1);
    // Comes after the geometry list is set, because the tube, fin and pitch lists are built for
    // the geometry selected there.
    FillListeBatteria();
    ShowControlliSelezione();
    m_modulo->setUpdatesEnabled(true);
    --m_caricando;
}

// Signals are blocked so that emptying and refilling the list does not look like a change of
// choice. The choice is a position, with -1 for none.
void CBatteriaBaseView::riempiLista(int id, const ListaBatteria& voci, int scelta) {
    auto* c = static_cast<QComboBox*>(Control(id));
    QSignalBlocker block(c);
    c->clear();
    for (const VoceLista& v : voci)
        c->addItem(v.testo, v.dati);
    c->setCurrentIndex(scelta);
}

// Rebuilds the tube, fin and pitch lists for the geometry shown. The old choices are remembered as
// texts because the same position may hold another item in the new lists. Two passes are needed:
// the first supplies the pitch list, in which the shown pitch is looked up, and the second builds
// the fins for that pitch and the coil's kind.
void CBatteriaBaseView::FillListeBatteria() {
    ++m_caricando;
    auto* tubi = static_cast<QComboBox*>(Control(1016));
    auto* alette = static_cast<QComboBox*>(Control(1027));
    auto* passi = static_cast<QComboBox*>(Control(1015));
    const QString tubo = tubi->currentText(), aletta = alette->currentText(), passo = passi->currentText();
    const int geometria = dati(static_cast<QComboBox*>(Control(1014)), GeomP40);
    CBatteriaSect* b = Batteria();
    // The P40 fins follow the pitch shown: the remembered one in the new list.
    const ListeGeometria prima = zan::FillListeBatteria(geometria, GetLineaProdotto(), 1, SezBatteriaFredda);
    const int passoMostrato = IndiceRicordato(prima.passi, passo, 1);
    m_liste = zan::FillListeBatteria(geometria, GetLineaProdotto(), passoMostrato,
                                     b ? b->IdSezione : int(SezBatteriaFredda));
    riempiLista(1016, m_liste.tubi, IndiceRicordato(m_liste.tubi, tubo, 0));
    riempiLista(1027, m_liste.alette, IndiceRicordato(m_liste.alette, aletta, 0));
    riempiLista(1015, m_liste.passi, IndiceRicordato(m_liste.passi, passo, 1));
    // The separator can be chosen for a cooling coil only.
    Control(1161)->setEnabled(b && b->IdSezione == SezBatteriaFredda);
    --m_caricando;
}

// Asks RegolaAletta whether the shown fin, pitch and tube go together and carries its answer into
// both the lists and the section. The result says whether the fin changed; a change of pitch alone
// returns false.
bool CBatteriaBaseView::applicaRegolaAletta() {
    CBatteriaSect* b = Batteria();
    if (!b) return false;
    auto* alette = static_cast<QComboBox*>(Control(1027));
    auto* passi = static_cast<QComboBox*>(Control(1015));
    const int geometria = dati(static_cast<QComboBox*>(Control(1014)), GeomP40);
    const SceltaAletta s = RegolaAletta(geometria, m_liste, alette->currentIndex(), passi->currentIndex(),
                                        static_cast<QComboBox*>(Control(1016))->currentIndex());
    ++m_caricando;
    if (s.passo != passi->currentIndex()) {
        perIndice(passi, s.passo);
        b->PassoAlette = NumeroDiTesto(passi->currentText());
    }
    if (s.cambiata) {
        perIndice(alette, s.aletta);
        b->TipoAletta = short(s.aletta);
        // The fin is kept in two forms: TipoAletta is its position in the present list, the item
        // data identifies it when the list is rebuilt. The index must lie inside m_liste.alette,
        // as the access is not checked.
        MemorizzaAletta(*b, m_liste.alette[size_t(s.aletta)].dati);
    }
    --m_caricando;
    return s.cambiata;
}

void CBatteriaBaseView::OnSelchangeTipoAletta() {
    CBatteriaSect* b = Batteria();
    if (!b) return;
    // The first exchange stores the user's choice, the second, after the rule, takes over whatever
    // the rule moved. Without the second, m_sel would still hold the pitch and fin from before the
    // rule.
    DoDataExchange(true);
    applicaRegolaAletta();
    DoDataExchange(true);
    invalida();
}

void CBatteriaBaseView::ShowControlliSelezione() {
    CBatteriaSect* b = Batteria();
    // The free function decides and this method applies the answer, giving a list and its caption
    // the same flag. The zan:: prefix is needed because the member of the same name hides the
    // function. Without a coil the page shows itself as for a nonzero TIPOSELEZIONE.
    const ControlliSelezione c = zan::ShowControlliSelezione(
        b ? b->TIPOSELEZIONE != 0 : true, GetLineaProdotto(), UsoInterno() != 0, b && b->DISTANZIALE);
    for (int id : {1014, 1023})
        Control(id)->setVisible(c.geometria);
    Control(1015)->setVisible(c.passo);
    for (int id : {1016, 1025})
        Control(id)->setVisible(c.tubo);
    for (int id : {1027, 1026})
        Control(id)->setVisible(c.aletta);
    Control(1024)->setVisible(c.passo);
    for (int id : {10191, 1254})
        Control(id)->setVisible(c.telaio);
    for (int id : {1200, 1021})
        Control(id)->setVisible(c.lunghezzaDistanziale);
    Control(1199)->show();
    Control(1030)->show();
}

// Message number 0, a missing coil or an empty text hides the label, so no blank line is left at
// the top of the form.
void CBatteriaBaseView::aggiornaMessaggio() {
    CBatteriaSect* b = Batteria();
    auto* l = static_cast<QLabel*>(Control(1152));
    const QString t = b && b->IdMessaggio ? theTextTable.Text(b->IdMessaggio).trimmed() : QString();
    if (l->text() != t) l->setText(t);
    l->setVisible(!t.isEmpty());
}

void CBatteriaBaseView::ShowRisultati() {
    CBatteriaSect* b = Batteria();
    if (!b) return;
    const auto testo = [this](int id, const QString& t) { static_cast<QLabel*>(Control(id))->setText(t); };
    testo(1046, b->Sigla);
    Control(1046)->setVisible(!b->Sigla.isEmpty());
    testo(1107, fmt("%.2f", b->Velliq));
    testo(1109, fmt("%.1f", b->DpLiq));
    testo(1108, fmt("%.0f", b->PortataLiq));
    testo(1110, fmt("%.2f", b->Velgas));
    testo(1075, fmt("%.1f", b->DpAir));
    testo(1111, fmt("%.0f", b->PortataAria));
    // The section holds kcal/h and the page shows kW: 43000 / 860 gives 50.00.
    testo(1068, fmt("%.2f", arrotonda(b->Potenza / 860.0, 2)));
    testo(1052, fmt("%.1f", arrotonda(b->Tgout, 2)));
    testo(1146, fmt("%.1f", b->Umgout));
    testo(1069, fmt("%.1f", b->RappST));
    testo(1070, fmt("%.1f", b->Superficie));
    testo(1112, fmt("%.2f", arrotonda(b->TLOUT1, 2)));
    MostraMessaggioLimiti(b->MessaggioLimiti);
    // The message label is refreshed after the velocity warnings, so that it shows the message
    // number as they leave it.
    AvvisiVelocita(*b, false);
    aggiornaMessaggio();
}

// Touches the stored result only: a number just typed stays in its edit until the next
// DoDataExchange(true) moves it to the section.
void CBatteriaBaseView::invalida() {
    if (CBatteriaSect* b = Batteria()) InvalidaCalcolo(*b);
}

// With true the page is written into the section and m_sel; with false the section is shown,
// results included. The direction matters to callers: a value set in the section is lost if the
// page is read before it has been shown.
void CBatteriaBaseView::DoDataExchange(bool salva) {
    CBatteriaSect* b = Batteria();
    if (!b) return;
    const auto cb = [this](int id) { return static_cast<QComboBox*>(Control(id)); };
    const auto ed = [this](int id) { return static_cast<QLineEdit*>(Control(id)); };
    const auto chk = [this](int id) { return static_cast<QCheckBox*>(Control(id)); };
    // An edit's number; a text that is not one keeps the field.
    const auto leggi = [&](int id, double& campo) {
        bool ok = false;
        // Read in the C locale to match the decimal point the edits use. An edit left empty does
        // not convert, so the section keeps its last number instead of taking 0.
        const double v = QLocale::c().toDouble(ed(id)->text().trimmed(), &ok);
        if (ok) campo = v;
    };
    if (salva) {
        leggi(1009, b->Tgin);
        leggi(1011, b->Umgin);
        leggi(1010, b->ValoreRichiesto);
        leggi(1012, b->Tlin);
        leggi(1013, b->Tlout);
        leggi(1017, b->PercGlicole);
        leggi(1032, b->CIRCUITIDPMAX);
        m_sel.geometria = dati(cb(1014), -1);
        m_sel.voceAletta = dati(cb(1027), 0);
        m_sel.testoPasso = cb(1015)->currentText();
        m_sel.indiceTubo = std::max(cb(1016)->currentIndex(), 0);
        m_sel.tipoUmidita = std::max(cb(1031)->currentIndex(), 0);
        m_sel.tipoProgetto = std::max(cb(1029)->currentIndex(), 0);
        m_sel.tipoSecondoFluido = std::max(cb(1018)->currentIndex(), 0);
        m_sel.tipoCircuiti = std::max(cb(1044)->currentIndex(), 0);
        m_sel.tipoSelezione = dati(cb(1020), 1);
        m_sel.tipoCalcolo = dati(cb(1199), 2);
        // Saved before ApplicaSelezioni, which is given voceAletta 0 when the fin list has no
        // choice. In that case the two values are put back, so an empty list does not wipe out the
        // remembered fin.
        const int selAletta = b->SelAletta, tipoAl = b->TipoAl;
        ApplicaSelezioni(m_sel, *b);
        b->TipoAletta = short(cb(1027)->currentIndex());
        if (cb(1027)->currentIndex() < 0) {
            b->SelAletta = short(selAletta);
            b->TipoAl = short(tipoAl);
        } else {
            MemorizzaAletta(*b, unsigned(dati(cb(1027), 0)));
        }
        b->TipoGlic = short(dati(cb(1048), 0));
        b->TipoLiq = short(dati(cb(1047), 1));
        b->Separatore = dati(cb(1161), 0);
        b->TERMOSTATO = dati(cb(1162), 0);
        b->DISTANZIALE = cb(1164)->currentIndex() == 1 ? 1 : 0;
        b->MATTELAIO = std::max(cb(10191)->currentIndex(), 0);
        b->LENDISTANZIALE = b->DISTANZIALE == 1 ? NumeroDiTesto(cb(1021)->currentText()) : 0;
        b->PREDISP = chk(1227)->isChecked() ? 1 : 0;
        b->TUBOLISCIO = chk(1228)->isChecked() ? 1 : 0;
        return;
    }
    ++m_caricando;
    ed(1009)->setText(numero(b->Tgin));
    ed(1011)->setText(numero(b->Umgin));
    ed(1010)->setText(numero(b->ValoreRichiesto));
    ed(1012)->setText(numero(b->Tlin));
    ed(1013)->setText(numero(b->Tlout));
    ed(1017)->setText(numero(b->PercGlicole));
    ed(1032)->setText(numero(b->CIRCUITIDPMAX));
    // The section counts humidity kind, tube and design kind from 1 and the lists count from 0:
    // TipoUmgin 2 selects the second entry, at position 1. TipoGlic, TipoCircuiti and TipoPortLiq
    // already start at 0.
    perIndice(cb(1031), b->TipoUmgin - 1);
    // A different geometry needs its own lists before the pitch, tube and fin positions below can
    // be applied to them. When the geometry is the same the lists are left as they are.
    if (dati(cb(1014), -1) != b->TipoBatt) {
        perDati(cb(1014), b->TipoBatt);
        FillListeBatteria();
    }
    perIndice(cb(1015), IndicePasso(m_liste.passi, b->PassoAlette));
    perIndice(cb(1016), b->TipoTubo - 1);
    perIndice(cb(1027), b->TipoAletta);
    perIndice(cb(1029), b->TipoPotenza - 1);
    perIndice(cb(1048), b->TipoGlic);
    perDati(cb(1047), b->TipoLiq);
    perIndice(cb(1044), b->TipoCircuiti);
    perDati(cb(1161), b->Separatore);
    perDati(cb(1162), b->TERMOSTATO);
    perIndice(cb(1018), b->TipoPortLiq);
    perDati(cb(1020), b->TIPOSELEZIONE);
    perIndice(cb(1164), b->DISTANZIALE ? 1 : 0);
    perIndice(cb(10191), b->MATTELAIO);
    // A spacer of 150 finds 150 mm at position 2. A length not in the list, say 120, gives -1 and
    // falls back to position 1, 100 mm, as does a coil without a spacer.
    const int lunghezza = b->DISTANZIALE && b->LENDISTANZIALE > 0
                              ? cb(1021)->findText(QStringLiteral("%1 mm").arg(b->LENDISTANZIALE))
                              : 1;
    perIndice(cb(1021), lunghezza < 0 ? 1 : lunghezza);
    perDati(cb(1199), b->TIPOCALCOLO);
    chk(1227)->setChecked(b->PREDISP != 0);
    chk(1228)->setChecked(b->TUBOLISCIO != 0);
    const bool alette = !b->TUBOLISCIO;
    Control(1015)->setEnabled(alette);
    Control(1027)->setEnabled(alette);
    RiportaSelezioni(*b, m_sel);
    --m_caricando;
    ShowRisultati();
}

void CBatteriaBaseView::OnCalcola() {
    CBatteriaSect* b = Batteria();
    if (!b) return;
    DoDataExchange(true);
    // The page passes itself as the view, so the calculation can call the methods at the end of
    // this class to read the controls, change geometry or fins and show limits. The exchange after
    // it shows the results with any input it changed.
    CalcolaBatteria(*b, m_sel, this);
    DoDataExchange(false);
}

void CBatteriaBaseView::OnTrattamento() {
    CBatteriaSect* b = Batteria();
    if (!b || !b->Offerta || !b->Offerta->CALCOLATRATTAMENTI) return;
    DoDataExchange(true);
    AggiornaTrattamentoBatteria(*b);
    // The chain's values must be on the page before OnCalcola, which starts by reading the page
    // and would otherwise put the old inlet air back into the section.
    DoDataExchange(false);
    if (b->IsValida()) OnCalcola();
}

LResult CBatteriaBaseView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        DoDataExchange(false);
        return 1;
    case msg::TabPageActivate:
        return 0;
    case msg::SectionCaption:
        // For this message wParam carries the address of the widget that is to receive the
        // section's summary text.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::SectionToView:
        aggiornaMessaggio();
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaBaseView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    CBatteriaSect* b = Batteria();
    if (!m_inizializzato || !b) return;
    switch (hint) {
    case hint::TestRun:
        if (b->Offerta && b->Offerta->TestMode) {
            DoDataExchange(true);
            // The new values are shown before OnCalcola because it reads them back from the page.
            // Mode 1 asks for 25, any other for 17; TipoPotenza 2 is the second entry of list
            // 1029.
            b->ValoreRichiesto = b->ModoBatteria == 1 ? 25 : 17;
            b->TipoPotenza = 2;
            DoDataExchange(false);
            OnCalcola();
        }
        break;
    case hint::SectionsLoaded: {
        // A SelAletta of -1 means the section has no fin item stored, just a position. That
        // position is converted to one in the present list and its item is then remembered. A
        // section with a stored item goes the other way: its position is looked up again from the
        // item.
        const bool senzaDati = b->SelAletta == -1;
        if (senzaDati) {
            FillListeBatteria();
            b->TipoAletta = short(ConvertiIndiceAletta(
                b->TipoBatt, b->TipoAletta, b->PassoAlette, b->TipoTubo,
                int(zan::FillListeBatteria(b->TipoBatt, GetLineaProdotto(),
                                           IndicePasso(m_liste.passi, b->PassoAlette), b->IdSezione)
                        .alette.size())));
        }
        DoDataExchange(false);
        // The exchange above rebuilds the lists only when the geometry differs. This call builds
        // the fins for the pitch it has just selected, so the position worked out next refers to
        // the final list.
        FillListeBatteria();
        if (senzaDati) {
            // A position outside the list stores no fin item.
            if (b->TipoAletta >= 0 && b->TipoAletta < int(m_liste.alette.size()))
                MemorizzaAletta(*b, m_liste.alette[size_t(b->TipoAletta)].dati);
        } else {
            b->TipoAletta = short(IndiceAlettaMemorizzata(m_liste.alette, b->SelAletta, b->TipoAl));
        }
        DoDataExchange(false);
        break;
    }
    case hint::UnitRecalculated:
        Control(1045)->setEnabled(true);
        DoDataExchange(false);
        // The automatic test rates every coil again; a unit still loading
        // recalculates its coils itself.
        if (b->Offerta && b->Offerta->TestMode && !b->Offerta->InCaricamento) OnCalcola();
        ShowControlliSelezione();
        break;
    case hint::TreatmentData:
        // What the user has typed is stored first, so that the treatment works on it and the
        // exchange at the end does not replace it with older values.
        DoDataExchange(true);
        DatiTrattamento(*b, m_sel, this);
        DoDataExchange(false);
        break;
    case hint::PricesRefreshed:
    case hint::DesignConditionsChanged:
        // These two hints only bring the section up to date with the page; nothing is recalculated
        // or redrawn here.
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

// ---- What the calculation asks of the page ----------------------------------------------------

void CBatteriaBaseView::LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect&) {
    // The numbers go straight into the section, while the choices reach the caller as a copy of
    // m_sel.
    DoDataExchange(true);
    selezioni = m_sel;
}

void CBatteriaBaseView::AggiornaControlli(const SelezioniBatteria& selezioni, const CBatteriaSect&) {
    // The controls are drawn from the section's fields and not from these selections, so the
    // caller must have updated the section before the call.
    m_sel = selezioni;
    DoDataExchange(false);
}

// The new geometry comes from the selections. The list is set under the loading counter, then the
// dependent lists are rebuilt, the fin rule is applied to them, and the page is read so that the
// section and the caller both get the final tube, fin and pitch.
void CBatteriaBaseView::CambioGeometria(int, SelezioniBatteria& selezioni, CBatteriaSect& sezione) {
    ++m_caricando;
    perDati(static_cast<QComboBox*>(Control(1014)), selezioni.geometria);
    --m_caricando;
    FillListeBatteria();
    applicaRegolaAletta();
    DoDataExchange(true);
    selezioni = m_sel;
    (void)sezione;
}

void CBatteriaBaseView::RegolaAlette(SelezioniBatteria& selezioni, CBatteriaSect&) {
    // The rule may move the fin or the pitch, so the page is read again before the selections are
    // handed back.
    applicaRegolaAletta();
    DoDataExchange(true);
    selezioni = m_sel;
}

void CBatteriaBaseView::MostraMessaggioLimiti(const QString& testo) {
    static_cast<QLabel*>(Control(1380))->setText(testo);
    Control(1380)->setVisible(!testo.isEmpty());
}

void CBatteriaBaseView::PulisciSigla() {
    // Clears the label alone: the section keeps its Sigla, and the next ShowRisultati writes it
    // here again.
    static_cast<QLabel*>(Control(1046))->clear();
}

void CBatteriaBaseView::AggiornaTitolo() {
    // The calculation's request to renew the title is met on this page by refreshing the message
    // label.
    aggiornaMessaggio();
}

ListaVoci* CBatteriaBaseView::ListaTubi() {
    return paginabatteria::comeLista(m_liste.tubi, static_cast<QComboBox*>(Control(1016)), m_tubi);
}

ListaVoci* CBatteriaBaseView::ListaAlette() {
    return paginabatteria::comeLista(m_liste.alette, static_cast<QComboBox*>(Control(1027)), m_alette);
}

} // namespace zan
