/*
 * Shows a steam coil on a scrolling form and carries its data both ways between the controls and
 * the CBatteriaCondSect behind the page. The controls are built first, registered by id, then
 * wired to user actions; texts, list entries and values come later, in OnInitialUpdate. Everything
 * passes through DoDataExchange, with m_sel holding the choices and m_liste the entries shown. The
 * rules on tubes and fins and the calculation belong to the model, which receives the page and can
 * call back into its last group of methods. Code that fills controls raises m_caricando, so the
 * wired handlers stay quiet meanwhile.
 */
#include "sections/coils/views/BatteriaCondView.h"
#include "sections/coils/views/PaginaBatteria.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaCondCalcolo.h"
#include "sections/coils/BatteriaCondListe.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/framework/SectionCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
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
using paginabatteria::numero;
using paginabatteria::perDati;
using paginabatteria::perIndice;

const QColor kRossoScuro(128, 0, 0);
// The caption of the condensate's pressure drop.
constexpr int kTestoPerditaCondensa = 40750;

// A result of at most 7 characters: the decimals go first, then the number
// shows in whole units.
QString fmt(const char* f, double v) {
    // An infinite or undefined result leaves its label empty instead of showing "inf" or "nan".
    if (!std::isfinite(v)) return {};
    QString t = QString::asprintf(f, v);
    // With "%.2f", 1234.5 gives "1234.50", exactly 7 characters, and stays; 12345.678 gives
    // "12345.68", 8 characters, and is shown as "12346".
    if (t.size() > 7) t = QString::asprintf("%.0f", v);
    return t;
}

} // namespace

// The order matters: costruisci parents its controls to m_modulo, and collega looks up by id the
// controls costruisci has registered. The lists are still empty here; OnInitialUpdate fills them.
CBatteriaCondView::CBatteriaCondView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CBatteriaCondView"));
    m_modulo = paginabatteria::moduloScorrevole(this, 197, m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
    paginabatteria::invioAlSeguente(this, [this] { focusNextChild(); });
}

CBatteriaCondView::~CBatteriaCondView() = default;

// Callers cast the result with static_cast, which checks nothing, so an id must keep the kind of
// widget costruisci gave it.
QWidget* CBatteriaCondView::Control(int id) const {
    return paginabatteria::controlloDi(m_controlli, id);
}

// Null when no section is attached or when it is of another type. The handlers test for this
// before they touch the coil.
CBatteriaCondSect* CBatteriaCondView::Batteria() const {
    return dynamic_cast<CBatteriaCondSect*>(section);
}

// Makes a numeric field, names it "ctl" plus its id and registers it in m_controlli, where Control
// finds it. The field starts empty, which DoDataExchange reads as "keep the coil's value".
QLineEdit* CBatteriaCondView::edit(int id) {
    auto* e = new QLineEdit(m_modulo);
    auto* v = paginabatteria::validatoreDecimali(e);
    e->setValidator(v);
    e->setObjectName(QStringLiteral("ctl%1").arg(id));
    e->setMaximumWidth(90);
    e->setMinimumWidth(70);
    m_controlli[id] = e;
    return e;
}

QComboBox* CBatteriaCondView::combo(int id) {
    return paginabatteria::nuovaLista(m_modulo, m_controlli, id);
}

QLabel* CBatteriaCondView::label(int id, int testo) {
    return paginabatteria::nuovoControllo<QLabel>(m_modulo, m_controlli, id, testo);
}

QLabel* CBatteriaCondView::caption(int testo) {
    return paginabatteria::nuovaDidascalia(m_modulo, testo);
}

// Lays the form out from top to bottom, with r as the next free row. Captions are given as text
// numbers only and are turned into words in OnInitialUpdate.
void CBatteriaCondView::costruisci() {
    auto* grid = new QGridLayout(m_modulo);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The warnings first, over the whole width, where a small pane still shows them.
    QLabel* messaggio = label(1245);
    QLabel* limiti = label(1380);
    for (QLabel* l : {messaggio, limiti}) {
        l->setWordWrap(true);
        l->hide();
    }
    grid->addWidget(messaggio, 0, 0, 1, 4);
    grid->addWidget(limiti, 1, 0, 1, 4);
    int r = 2;
    // Puts up to three widgets in columns 0 to 2 and moves on one row; a null leaves its column
    // empty. Widgets that span columns bypass it and must advance r themselves.
    const auto riga = [&](QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        if (a) grid->addWidget(a, r, 0);
        if (b) grid->addWidget(b, r, 1);
        if (c) grid->addWidget(c, r, 2);
        ++r;
    };
    // Inlet air
    riga(label(1035, 47070));
    riga(label(1202, 47740), edit(1009), label(1041, 47255));
    riga(caption(39401), edit(1011), combo(1031));
    riga(caption(39402), edit(1010), combo(1029));
    // Steam
    riga(label(1028, 47630), combo(1044));
    riga(label(1036, 47120), edit(1012), label(1033, 47255));
    riga(label(1037, 47100), edit(1013));
    // Superheating, subcooling, safety factor, fluid outlet and circuits: kept, not shown.
    for (int id : {1017, 1018, 1019, 1020, 1021})
        edit(id)->hide();
    // Options
    riga(caption(47790), combo(1164));
    riga(label(1201, 47825), combo(1030));
    {
        auto* c = new QCheckBox(m_modulo);
        c->setObjectName(QStringLiteral("ctl1227"));
        // The number is kept as a property because OnInitialUpdate finds the controls to label by
        // looking for "testo".
        c->setProperty("testo", 47800);
        m_controlli[1227] = c;
        grid->addWidget(c, r++, 0, 1, 3);
    }
    // Coil
    riga(label(1200, 47730));
    riga(label(1032, 10670), combo(1199));
    riga(caption(39405), combo(1047));
    riga(label(1023, 47000), combo(1014));
    riga(label(1024, 47010), combo(1015));
    riga(label(1025, 47020), combo(1016));
    riga(label(1026, 47030), combo(1027));
    riga(label(1254, 147021), combo(10191));
    {
        auto* calcola = new QPushButton(m_modulo);
        calcola->setObjectName(QStringLiteral("ctl1045"));
        calcola->setProperty("testo", 47090);
        m_controlli[1045] = calcola;
        auto* trattamento = new QPushButton(m_modulo);
        trattamento->setObjectName(QStringLiteral("ctl1050"));
        trattamento->setProperty("testo", 148140);
        m_controlli[1050] = trattamento;
        riga(calcola, trattamento);
    }
    // Results
    riga(label(1205, 47770));
    {
        QLabel* sigla = label(1046);
        sigla->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption(39417), r, 0);
        grid->addWidget(sigla, r++, 1, 1, 2);
    }
    riga(caption(39409), label(1068), label(1034, 47257));
    riga(caption(47230), label(1067));
    riga(caption(39413), label(1070));
    const auto titolo = [&](int testo) {
        QLabel* l = caption(testo);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        riga(l);
    };
    titolo(47040);
    riga(caption(39410), label(1052), caption(47255));
    riga(caption(39408), label(1110), label(1235, 47256));
    riga(label(1203, 47750), label(1111));
    riga(label(1204, 47760), label(1075), label(1239, 47259));
    titolo(47630);
    // The steam side's flow, drop and velocity under the fluid texts both coil
    // pages share; the condensate's drop under its own.
    riga(label(1179, 14590), label(1108), caption(110240));
    riga(label(1180, 47640), label(1109), label(1040, 47258));
    riga(caption(kTestoPerditaCondensa), label(1112), caption(47258));
    riga(caption(39407), label(1107), label(1038, 47256));
    // Kept for their ids: the second steam-flow caption and the kW of the target.
    label(1072, 14590)->hide();
    label(1039, 47257)->hide();
    label(1206, 47780)->hide();
    grid->setColumnMinimumWidth(2, 8);
    grid->setColumnStretch(3, 1);
    // r is now the row below the last one used. Giving it the spare height keeps the form packed
    // at the top of a tall page.
    grid->setRowStretch(r, 1);
}

// Wires the user's actions only. Qt sends activated, textEdited and clicked for user input and not
// for setCurrentIndex, setText or setChecked; the m_caricando test is a second barrier. Without a
// coil the lists, fields and check box do nothing.
void CBatteriaCondView::collega() {
    const auto lista = [this](int id, auto azione) {
        connect(static_cast<QComboBox*>(Control(id)), QOverload<int>::of(&QComboBox::activated), this,
                [this, azione](int) {
                    if (!m_caricando && Batteria()) azione();
                });
    };
    // Picking a calculation type runs the calculation at once. Since activated also fires when the
    // same entry is picked again, that repeats it.
    lista(1199, [this] { OnCalcola(); });
    lista(1014, [this] { OnSelchangeGeometria(); });
    lista(1015, [this] { OnSelchangePassoAlette(); });
    lista(1016, [this] { OnSelchangeTipoTubo(); });
    lista(1027, [this] { OnSelchangeTipoAletta(); });
    lista(1044, [this] { OnSelchangeFluido(); });
    lista(1047, [this] {
        // The coil is written first because ShowControlliSelezione decides what to show from
        // TIPOSELEZIONE in the coil, not from the list.
        Batteria()->TIPOSELEZIONE = dati(static_cast<QComboBox*>(Control(1047)), 1);
        ShowControlliSelezione();
        invalida();
    });
    lista(1164, [this] { OnSelchangeDistanziale(); });
    lista(1030, [this] {
        // The length is read from the entry's own text, such as "100 mm". DoDataExchange goes the
        // other way and rebuilds that text from the number, so the two forms must match.
        Batteria()->LENDISTANZIALE = NumeroDiTesto(static_cast<QComboBox*>(Control(1030))->currentText());
    });
    for (int id : {1029, 1031, 10191})
        lista(id, [this] { invalida(); });
    for (int id : {1009, 1010, 1011, 1012, 1013})
        connect(static_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this, [this] {
            if (!m_caricando && Batteria()) invalida();
        });
    connect(static_cast<QCheckBox*>(Control(1227)), &QCheckBox::clicked, this, [this] {
        if (!m_caricando && Batteria()) OnPredisposizione();
    });
    connect(static_cast<QPushButton*>(Control(1045)), &QPushButton::clicked, this, [this] { OnCalcola(); });
    connect(static_cast<QPushButton*>(Control(1050)), &QPushButton::clicked, this,
            [this] { OnTrattamento(); });
}

void CBatteriaCondView::OnInitialUpdate() {
    // The texts of the labels and buttons.
    for (QObject* o : m_modulo->children()) {
        const QVariant t = o->property("testo");
        if (!t.isValid()) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(testo);
    }
    // The three colour loops overlap on purpose of order: 1068 and 1205 come again in the second,
    // 1034 and 1235 in the third, and the later call has the last word on the colour.
    for (int id : {1028, 1035, 1235, 1034, 1046, 1068, 1200, 1205})
        colora(static_cast<QLabel*>(Control(id)),
               static_cast<QLabel*>(Control(id))->palette().color(QPalette::WindowText), true);
    for (int id : {1107, 1109, 1112, 1108, 1110, 1075, 1111, 1067, 1052, 1068, 1070, 1205})
        colora(static_cast<QLabel*>(Control(id)), Qt::black, id == 1068 || id == 1205);
    for (int id : {1034, 1039, 1235, 1038})
        colora(static_cast<QLabel*>(Control(id)), kRossoScuro, id == 1034 || id == 1235);
    colora(static_cast<QLabel*>(Control(1245)), kRossoScuro, true);
    colora(static_cast<QLabel*>(Control(1380)), kRossoScuro, true);
    auto* sigla = static_cast<QLabel*>(Control(1046));
    // A label does not paint its Window colour by itself; without this the yellow set below would
    // not show.
    sigla->setAutoFillBackground(true);
    QPalette ps = sigla->palette();
    ps.setColor(QPalette::Window, QColor(255, 255, 0));
    ps.setColor(QPalette::WindowText, Qt::black);
    sigla->setPalette(ps);
    sigla->setContentsMargins(4, 1, 4, 1);
    static_cast<QPushButton*>(Control(1045))
        ->setStyleSheet(
            QStringLiteral("QPushButton { color: white; background-color: rgb(220, 0, 0); "
                           "font-weight: bold; padding: 3px 12px; border: 1px solid rgb(128, 0, 0); }"
                           "QPushButton:disabled { background-color: rgb(200, 150, 150); }"));
    FillControlli();
    // Shows the coil's own values over the defaults FillControlli has just put in the lists.
    if (Batteria()) DoDataExchange(false);
    // Set last, because OnUpdate ignores hints until the lists are filled and the coil is shown.
    m_inizializzato = true;
}

// Fills the lists with their entries and default choices. The order counts: the geometry comes
// before FillListeBatteria, which reads it, and the closing OnSelchangeFluido needs the tube and
// fin lists. With a coil attached that last call also writes the default choices into it; on the
// first fill the numeric fields are still empty, so the coil's numbers stay.
void CBatteriaCondView::FillControlli() {
    ++m_caricando;
    const auto cb = [this](int id) { return static_cast<QComboBox*>(Control(id)); };
    // Each pair is a text number and the item data stored with it, while scelta is a position in
    // the list. For 1047 the choice 1 is the second entry, whose data is also 1.
    const auto testi = [&](int id, std::initializer_list<std::pair<int, int>> voci, int scelta) {
        QComboBox* c = cb(id);
        c->clear();
        for (const auto& [testo, d] : voci)
            c->addItem(theTextTable.Text(testo).trimmed(), d);
        c->setCurrentIndex(scelta);
    };
    // 1 to 4.
    cb(1014)->clear();
    cb(1014)->addItem(QStringLiteral("P40"), int(GeomP40));
    cb(1014)->setCurrentIndex(0);
    testi(1047, {{47710, 0}, {47720, 1}}, 1);
    testi(1029, {{47230, 0}, {47240, 1}, {47250, 2}, {47260, 3}}, 2);
    testi(1199, {{10671, 0}, {10672, 1}, {10673, 2}}, 0);
    // 5.
    FillListeBatteria();
    // 6, 7.
    testi(1031, {{47130, 0}, {47150, 1}, {47160, 2}}, 0);
    testi(10191, {{147221, 0}, {147222, 1}, {147223, 2}, {147224, 3}}, 0);
    // The only fluid offered, with item data 9. ShowControlliSelezione disables the list, and
    // DoDataExchange falls back on the same 9.
    testi(1044, {{47290, 9}}, 0);
    testi(1164, {{47810, 0}, {47820, 1}}, 0);
    cb(1030)->clear();
    cb(1030)->addItems({QStringLiteral("50 mm"), QStringLiteral("100 mm"), QStringLiteral("150 mm")});
    cb(1030)->setCurrentIndex(1);
    // 8, 9.
    ShowControlliSelezione();
    --m_caricando;
    // Called after the counter is lowered; it applies the fluid's tube and fin and goes on to the
    // fin handler, which stores the page in the coil.
    OnSelchangeFluido();
}

// Replaces a list's entries with their item data. Signals are blocked because clear and
// setCurrentIndex would otherwise announce each passing choice.
void CBatteriaCondView::riempiLista(int id, const ListaBatteria& voci, int scelta) {
    auto* c = static_cast<QComboBox*>(Control(id));
    QSignalBlocker block(c);
    c->clear();
    for (const VoceLista& v : voci)
        c->addItem(v.testo, v.dati);
    c->setCurrentIndex(scelta);
}

// Rebuilds the three lists for the geometry and pitch shown, carrying the choices over by text,
// since positions can differ between one set of lists and the next. m_caricando is a counter, not
// a flag, because this also runs inside FillControlli and DoDataExchange, which have raised it
// already.
void CBatteriaCondView::FillListeBatteria() {
    ++m_caricando;
    auto* tubi = static_cast<QComboBox*>(Control(1016));
    auto* alette = static_cast<QComboBox*>(Control(1027));
    auto* passi = static_cast<QComboBox*>(Control(1015));
    // Taken before anything is refilled: riempiLista clears the lists and the texts would be lost.
    const QString tubo = tubi->currentText(), aletta = alette->currentText(), passo = passi->currentText();
    const int geometria = dati(static_cast<QComboBox*>(Control(1014)), -1);
    // The 8 mm flag: the pitch shown; in a bulk recalculation with none shown, the coil's.
    CBatteriaCondSect* b = Batteria();
    const bool massivo = b && b->Offerta && b->Offerta->InCaricamento;
    const double p = passo.isEmpty() && massivo ? b->PassoAlette : NumeroDiTesto(passo);
    // Which entries are offered depends on the pitch as well as the geometry. With no pitch above
    // zero, position 1 is assumed, the same one the pitch list falls back on below.
    m_liste = ListeBatteriaCond(geometria, GetLineaProdotto(), p > 0 ? IndicePassoCond(geometria, p) : 1);
    riempiLista(1016, m_liste.tubi, IndiceRicordato(m_liste.tubi, tubo, 0));
    riempiLista(1027, m_liste.alette, IndiceRicordato(m_liste.alette, aletta, 0));
    riempiLista(1015, m_liste.passi, IndiceRicordato(m_liste.passi, passo, 1));
    --m_caricando;
}

// Asks the model which fin goes with the geometry and pitch shown, then selects it in the list and
// stores its data in the coil, so the two agree.
void CBatteriaCondView::applicaRegolaAletta() {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    auto* alette = static_cast<QComboBox*>(Control(1027));
    const int g = dati(static_cast<QComboBox*>(Control(1014)), -1);
    const double p = NumeroDiTesto(static_cast<QComboBox*>(Control(1015))->currentText());
    // The answer is a position in m_liste.alette, so the list shown must have been filled from the
    // same m_liste. A negative answer means no fin, and nothing is stored.
    const int a = RegolaAlettaCond(g, m_liste.alette, alette->currentIndex(), p);
    ++m_caricando;
    perIndice(alette, a);
    if (a >= 0) MemorizzaAletta(*b, m_liste.alette[size_t(a)].dati);
    --m_caricando;
}

// The last step of the geometry, pitch, tube and fluid handlers. The first exchange stores what
// the page shows; the rule may then move the fin list, so a second exchange brings the new
// position into TipoAletta and m_sel. Only then is the old calculation dropped.
void CBatteriaCondView::OnSelchangeTipoAletta() {
    if (!Batteria()) return;
    DoDataExchange(true);
    applicaRegolaAletta();
    DoDataExchange(true);
    invalida();
}

void CBatteriaCondView::OnSelchangeGeometria() {
    // Must come first: the fluid rule picks positions in the lists of the new geometry.
    FillListeBatteria();
    OnSelchangeFluido();
}

void CBatteriaCondView::OnSelchangePassoAlette() {
    // The new pitch can change the tubes and fins offered, so the lists are rebuilt before the fin
    // rule looks at them.
    FillListeBatteria();
    OnSelchangeTipoAletta();
}

void CBatteriaCondView::OnSelchangeTipoTubo() {
    auto* tubi = static_cast<QComboBox*>(Control(1016));
    ++m_caricando;
    // The model may answer with another tube than the one picked; the list is moved to it before
    // the page is stored.
    perIndice(tubi, TuboAmmessoCond(tubi->currentIndex()));
    --m_caricando;
    OnSelchangeTipoAletta();
}

// Chooses tube and fin together from the geometry, fins and pitch shown, then leaves the rest to
// the fin handler. Without a coil the lists are still set, and the chain stops there.
void CBatteriaCondView::OnSelchangeFluido() {
    auto* alette = static_cast<QComboBox*>(Control(1027));
    const int g = dati(static_cast<QComboBox*>(Control(1014)), -1);
    const double p = NumeroDiTesto(static_cast<QComboBox*>(Control(1015))->currentText());
    const SceltaFluidoCond f = RegolaFluidoCond(g, m_liste.alette, alette->currentIndex(), p);
    ++m_caricando;
    perIndice(static_cast<QComboBox*>(Control(1016)), f.tubo);
    perIndice(alette, f.aletta);
    --m_caricando;
    Control(1016)->setEnabled(true);
    OnSelchangeTipoAletta();
}

// Switches the spacer on or off. The offer's price is reset first, whichever way the choice goes.
void CBatteriaCondView::OnSelchangeDistanziale() {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    if (b->Offerta) b->Offerta->ResetPrezzo();
    auto* lunghezza = static_cast<QComboBox*>(Control(1030));
    b->DISTANZIALE = dati(static_cast<QComboBox*>(Control(1164)), 0);
    if (b->DISTANZIALE) {
        // When UsoInterno is 0 the length cannot be chosen, so it is set to entry 1, "100 mm".
        // Otherwise the length already shown is kept.
        if (CBatteriaBaseView::UsoInterno() == 0) {
            ++m_caricando;
            lunghezza->setCurrentIndex(1);
            --m_caricando;
        }
        b->LENDISTANZIALE = NumeroDiTesto(lunghezza->currentText());
    } else {
        b->LENDISTANZIALE = 0;
    }
    // Comes last because the length list is shown or hidden by the DISTANZIALE just written.
    ShowControlliSelezione();
}

void CBatteriaCondView::OnPredisposizione() {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    // Brings the check box into PREDISP before the next line picks the message by it.
    DoDataExchange(true);
    b->SetIdMessaggio(b->PREDISP ? 47850 : 0);
    aggiornaMessaggio();
}

// Shows or hides each list with its caption as the model's rule says. With no coil it assumes a
// nonzero TIPOSELEZIONE, which matches the default entry of 1047, and no spacer.
void CBatteriaCondView::ShowControlliSelezione() {
    CBatteriaCondSect* b = Batteria();
    const ControlliSelezione c = ShowControlliSelezioneCond(
        b ? b->TIPOSELEZIONE != 0 : true, CBatteriaBaseView::UsoInterno() != 0, b && b->DISTANZIALE);
    for (int id : {1014, 1023})
        Control(id)->setVisible(c.geometria);
    for (int id : {1015, 1024})
        Control(id)->setVisible(c.passo);
    for (int id : {1016, 1025})
        Control(id)->setVisible(c.tubo);
    for (int id : {1027, 1026})
        Control(id)->setVisible(c.aletta);
    for (int id : {10191, 1254})
        Control(id)->setVisible(c.telaio);
    for (int id : {1201, 1030})
        Control(id)->setVisible(c.lunghezzaDistanziale);
    Control(1199)->show();
    Control(1032)->show();
    // These two lists are disabled whatever the rule answers; they show a value the user cannot
    // change here.
    Control(1044)->setEnabled(false);
    Control(10191)->setEnabled(false);
}

// Shows the text for the coil's IdMessaggio. An id of 0, a missing coil or an empty text hides the
// label, so its row takes no space.
void CBatteriaCondView::aggiornaMessaggio() {
    CBatteriaCondSect* b = Batteria();
    auto* l = static_cast<QLabel*>(Control(1245));
    const QString t = b && b->IdMessaggio ? theTextTable.Text(b->IdMessaggio).trimmed() : QString();
    if (l->text() != t) l->setText(t);
    l->setVisible(!t.isEmpty());
}

// Copies the coil's stored results to the labels without calculating anything. Both warnings are
// refreshed too, so they always belong to the coil shown.
void CBatteriaCondView::ShowRisultati() {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    const auto testo = [this](int id, const QString& t) { static_cast<QLabel*>(Control(id))->setText(t); };
    testo(1046, b->Sigla);
    Control(1046)->setVisible(!b->Sigla.isEmpty());
    testo(1107, fmt("%.2f", b->Velliq));
    testo(1109, fmt("%.1f", b->DpLiq));
    testo(1112, fmt("%.1f", b->Dpliqc));
    testo(1108, fmt("%.0f", b->PortataLiq));
    testo(1110, fmt("%.2f", b->Velgas));
    testo(1075, fmt("%.1f", b->DpAir));
    testo(1111, fmt("%.0f", b->PortataAria));
    testo(1067, QString::number(b->Potenza).left(7));
    testo(1052, fmt("%.1f", arrotonda(b->Tgout, 2)));
    // The same Potenza as in 1067, divided by 860: 8600 is shown here as 10.00.
    testo(1068, fmt("%.2f", arrotonda(b->Potenza / 860.0, 2)));
    testo(1070, fmt("%.1f", b->Superficie));
    MostraMessaggioLimiti(b->MessaggioLimiti);
    aggiornaMessaggio();
}

void CBatteriaCondView::invalida() {
    if (CBatteriaCondSect* b = Batteria()) InvalidaCalcolo(*b);
}

// With salva true the controls go into the coil and m_sel; otherwise the coil goes into the
// controls, m_sel and the results. Without a coil neither happens.
void CBatteriaCondView::DoDataExchange(bool salva) {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    const auto cb = [this](int id) { return static_cast<QComboBox*>(Control(id)); };
    const auto ed = [this](int id) { return static_cast<QLineEdit*>(Control(id)); };
    // A text that is not a number, an empty one included, leaves the coil's field as it was. The C
    // locale is used, so the decimal sign is a point whatever the system's settings.
    const auto leggi = [&](int id, double& campo) {
        bool ok = false;
        const double v = QLocale::c().toDouble(ed(id)->text().trimmed(), &ok);
        if (ok) campo = v;
    };
    if (salva) {
        leggi(1009, b->Tgin);
        leggi(1011, b->Umgin);
        leggi(1010, b->ValoreRichiesto);
        leggi(1012, b->Tlin);
        leggi(1013, b->PressioneVapore);
        leggi(1017, b->Surrisc);
        leggi(1018, b->Sottoraff);
        leggi(1019, b->safety);
        leggi(1020, b->Tlout);
        // Read through a double that starts at the present value, so an unreadable text writes the
        // same value back. The range test comes before the cast because a double too large for a
        // short has no defined result: 40000 is ignored, 2.9 becomes 2.
        double ncimp = b->NCimp;
        leggi(1021, ncimp);
        if (std::isfinite(ncimp) && std::abs(ncimp) < 32767) b->NCimp = short(ncimp);
        m_sel.geometria = dati(cb(1014), -1);
        m_sel.voceAletta = dati(cb(1027), 0);
        m_sel.testoPasso = cb(1015)->currentText();
        // A list with nothing chosen has index -1, which counts as the first entry here and in the
        // lines below.
        m_sel.indiceTubo = std::max(cb(1016)->currentIndex(), 0);
        m_sel.tipoUmidita = std::max(cb(1031)->currentIndex(), 0);
        m_sel.tipoProgetto = std::max(cb(1029)->currentIndex(), 0);
        m_sel.tipoSelezione = dati(cb(1047), 1);
        m_sel.tipoCalcolo = dati(cb(1199), 0);
        // With no fin chosen, m_sel.voceAletta is only the fallback 0. The stored fin is put aside
        // before the choices are applied and put back further down, so an empty list does not
        // replace it.
        const short selAletta = b->SelAletta, tipoAl = b->TipoAl;
        ApplicaSelezioniCond(m_sel, *b);
        b->TipoAletta = short(cb(1027)->currentIndex());
        if (cb(1027)->currentIndex() < 0) {
            b->SelAletta = selAletta;
            b->TipoAl = tipoAl;
        } else {
            MemorizzaAletta(*b, unsigned(dati(cb(1027), 0)));
        }
        b->TipoLiq = short(dati(cb(1044), 9));
        b->DISTANZIALE = std::max(cb(1164)->currentIndex(), 0);
        // The length counts only with a spacer; without one it is stored as 0, as
        // OnSelchangeDistanziale does.
        b->LENDISTANZIALE = b->DISTANZIALE == 1 ? NumeroDiTesto(cb(1030)->currentText()) : 0;
        b->MATTELAIO = std::max(cb(10191)->currentIndex(), 0);
        b->PREDISP = static_cast<QCheckBox*>(Control(1227))->isChecked() ? 1 : 0;
        return;
    }
    ++m_caricando;
    ed(1009)->setText(numero(b->Tgin));
    ed(1011)->setText(numero(b->Umgin));
    ed(1010)->setText(numero(b->ValoreRichiesto));
    ed(1012)->setText(numero(b->Tlin));
    ed(1013)->setText(numero(b->PressioneVapore));
    ed(1017)->setText(numero(b->Surrisc));
    ed(1018)->setText(numero(b->Sottoraff));
    ed(1019)->setText(numero(b->safety));
    ed(1020)->setText(numero(b->Tlout));
    ed(1021)->setText(numero(b->NCimp));
    // The coil counts humidity kind, tube and design target from 1 and the lists from 0, hence the
    // -1: a TipoTubo of 2 is the entry at position 1. TipoAletta and MATTELAIO already count from
    // 0.
    perIndice(cb(1031), b->TipoUmgin - 1);
    // Done before the pitch, tube and fin are selected, since their positions refer to the lists
    // of the coil's geometry. When the geometry is already the one shown, the lists are left
    // alone.
    if (dati(cb(1014), -1) != b->TipoBatt) {
        perDati(cb(1014), b->TipoBatt);
        FillListeBatteria();
    }
    perIndice(cb(1015), IndicePasso(m_liste.passi, b->PassoAlette));
    perIndice(cb(1016), b->TipoTubo - 1);
    perIndice(cb(1027), b->TipoAletta);
    perIndice(cb(1029), b->TipoPotenza - 1);
    perDati(cb(1044), b->TipoLiq);
    perDati(cb(1047), b->TIPOSELEZIONE);
    perIndice(cb(1164), b->DISTANZIALE ? 1 : 0);
    // A length of 150 looks for "150 mm" and finds entry 2. One not in the list, such as 75, gives
    // -1 and the next line shows entry 1; so does a coil without a spacer.
    const int lunghezza = b->DISTANZIALE && b->LENDISTANZIALE > 0
                              ? cb(1030)->findText(QStringLiteral("%1 mm").arg(b->LENDISTANZIALE))
                              : 1;
    perIndice(cb(1030), lunghezza < 0 ? 1 : lunghezza);
    perIndice(cb(10191), b->MATTELAIO);
    perDati(cb(1199), b->TIPOCALCOLO);
    static_cast<QCheckBox*>(Control(1227))->setChecked(b->PREDISP != 0);
    RiportaSelezioni(*b, m_sel);
    // The geometry list holds P40 alone, so a coil of another type is marked as having no valid
    // geometry. This must follow RiportaSelezioni, which fills m_sel.
    if (b->TipoBatt != GeomP40) m_sel.geometria = -1;
    --m_caricando;
    ShowRisultati();
}

// Stores the page in the coil, runs the model on it, then shows what the coil holds afterwards.
// The page itself is passed along so the model can read and refresh the controls on the way.
void CBatteriaCondView::OnCalcola() {
    CBatteriaCondSect* b = Batteria();
    if (!b) return;
    DoDataExchange(true);
    OpzioniCalcoloBatteria o;
    // While the offer is loading, the calculation is told that it is part of a bulk run.
    o.ricalcoloMassivo = b->Offerta && b->Offerta->InCaricamento;
    CalcolaBatteriaCond(*b, m_sel, this, o);
    DoDataExchange(false);
}

void CBatteriaCondView::OnTrattamento() {
    CBatteriaCondSect* b = Batteria();
    // Does nothing unless the coil belongs to an offer with a positive IDMacchina and treatments
    // switched on.
    if (!b || !b->Offerta || b->Offerta->IDMacchina <= 0 || !b->Offerta->CALCOLATRATTAMENTI) return;
    DoDataExchange(true);
    AggiornaTrattamentoCond(*b);
    DoDataExchange(false);
}

LResult CBatteriaCondView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        DoDataExchange(false);
        return 1;
    case msg::TabPageActivate:
        DoDataExchange(false);
        return 0;
    case msg::SectionCaption:
        // wParam carries the address of the widget meant for the summary text.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::SectionToView:
        aggiornaMessaggio();
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaCondView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    CBatteriaCondSect* b = Batteria();
    // Hints can arrive before OnInitialUpdate has filled the lists, or with no coil attached; both
    // are ignored.
    if (!m_inizializzato || !b) return;
    switch (hint) {
    case hint::TestRun:
        OnCalcola();
        break;
    case hint::SectionsLoaded: {
        // 1. A coil stored before the fin items carried data.
        const bool senzaDati = b->SelAletta == -1;
        // -1 marks a coil with no fin data. Its TipoAletta has to be converted to a position in
        // today's list, and the matching data is stored once the lists are ready.
        if (senzaDati) {
            FillListeBatteria();
            b->TipoAletta = short(ConvertiIndiceAlettaCond(b->TipoBatt, b->TipoAletta, b->PassoAlette));
        }
        // 2. The tubes of a unit of an older format recalculated in bulk.
        if (b->Offerta && b->Offerta->VERSIONE <= 0 && b->Offerta->InCaricamento)
            b->TipoTubo = short(ConvertiTuboCond(b->TipoTubo));
        // 3.
        DoDataExchange(false);
        // The exchange above has put the coil's pitch on the page. The tubes and fins offered
        // depend on it, so the lists are built again before the fin's position is looked up.
        FillListeBatteria();
        auto* alette = static_cast<QComboBox*>(Control(1027));
        if (senzaDati) {
            perIndice(alette, b->TipoAletta);
            if (alette->currentIndex() >= 0) MemorizzaAletta(*b, unsigned(dati(alette, 0)));
        } else {
            // The stored fin data decides, not the stored position, which may mean another fin in
            // the list just built.
            b->TipoAletta = short(IndiceAlettaMemorizzata(m_liste.alette, b->SelAletta, b->TipoAl));
        }
        // Shown a second time because TipoAletta may have changed since the first exchange.
        DoDataExchange(false);
        break;
    }
    case hint::UnitRecalculated:
        Control(1045)->setEnabled(true);
        if (b->Offerta && b->Offerta->InCaricamento && b->Offerta->SezioniCaricate) {
            // A unit still loading recalculates its coils itself, on the
            // design as it was stored: the page only shows the coil.
            perDati(static_cast<QComboBox*>(Control(1014)), b->TipoBatt);
            FillListeBatteria();
            DoDataExchange(false);
        } else if (b->Offerta && !b->Offerta->InCaricamento && b->Offerta->TestMode) {
            OnCalcola();
        }
        ShowControlliSelezione();
        break;
    case hint::PricesRefreshed:
    // Here the page is written into the coil, not the reverse, so entries not yet stored are kept.
    case hint::DesignConditionsChanged:
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

// ---- What the calculation asks of the page ----------------------------------------------------

void CBatteriaCondView::LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect&) {
    DoDataExchange(true);
    // The caller may pass m_sel itself, as OnCalcola hands it to the model; the copy then changes
    // nothing.
    selezioni = m_sel;
}

// The controls are filled from the page's coil and not from selezioni, so the coil must already
// hold the choices to be shown.
void CBatteriaCondView::AggiornaControlli(const SelezioniBatteria& selezioni, const CBatteriaSect&) {
    m_sel = selezioni;
    DoDataExchange(false);
}

// Moves the list to the new geometry, rebuilds the dependent lists and hands back the resulting
// choices. The coil must carry the new TipoBatt by now, or the exchange would turn the geometry
// list back to the old one.
void CBatteriaCondView::CambioGeometria(int, SelezioniBatteria& selezioni, CBatteriaSect&) {
    ++m_caricando;
    perDati(static_cast<QComboBox*>(Control(1014)), selezioni.geometria);
    --m_caricando;
    FillListeBatteria();
    DoDataExchange(false);
    selezioni = m_sel;
}

void CBatteriaCondView::RegolaAlette(SelezioniBatteria& selezioni, CBatteriaSect&) {
    // The model ran the rule on the record: the lists show its choice.
    DoDataExchange(false);
    selezioni = m_sel;
}

// ShowRisultati calls this as well, with the coil's MessaggioLimiti. A text shown during a
// calculation therefore lasts past the final exchange only if the coil holds it too.
void CBatteriaCondView::MostraMessaggioLimiti(const QString& testo) {
    static_cast<QLabel*>(Control(1380))->setText(testo);
    Control(1380)->setVisible(!testo.isEmpty());
}

// Clears the label alone; the coil's Sigla is untouched, and the next ShowRisultati puts it back.
void CBatteriaCondView::PulisciSigla() {
    static_cast<QLabel*>(Control(1046))->clear();
}

void CBatteriaCondView::AggiornaTitolo() {
    aggiornaMessaggio();
}

// Joins the entries in m_liste with the list on the page, so the two must match; FillListeBatteria
// replaces both together.
ListaVoci* CBatteriaCondView::ListaTubi() {
    return paginabatteria::comeLista(m_liste.tubi, static_cast<QComboBox*>(Control(1016)), m_tubi);
}

ListaVoci* CBatteriaCondView::ListaAlette() {
    return paginabatteria::comeLista(m_liste.alette, static_cast<QComboBox*>(Control(1027)), m_alette);
}

// Passes the position on to the offer; a coil outside an offer has nothing to update.
void CBatteriaCondView::AggiornaVentilatore(int posizione) {
    CBatteriaCondSect* b = Batteria();
    if (b && b->Offerta) b->Offerta->UpdateVentViews(posizione);
}

} // namespace zan
