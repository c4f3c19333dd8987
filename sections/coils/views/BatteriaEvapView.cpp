/*
 * Builds the evaporator coil form from numbered controls and moves values between those controls
 * and the section being edited. Edits either mark the earlier calculation as stale or run the
 * model's rules, and the button, the calculation type list and the test hint start a full solve.
 * DoDataExchange is the hub: handlers read the controls into the section, let the model work on
 * it, then write the section back and show the results. m_sel and m_liste hold the selections and
 * list contents between these steps, and the m_caricando counter mutes the handlers while code
 * fills controls. Controls are created first, then connected, then given texts and entries.
 */
#include "sections/coils/views/BatteriaEvapView.h"
#include "sections/coils/views/PaginaBatteria.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaEvapCalcolo.h"
#include "sections/coils/BatteriaRichiesta.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"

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

// A value that is not finite gives empty text, so the result label stays blank instead of reading
// "nan" or "inf". The format must take exactly one double: "%.1f" with 12.34 gives "12.3".
QString fmt(const char* f, double v) {
    return std::isfinite(v) ? QString::asprintf(f, v) : QString();
}

} // namespace

// costruisci must run before collega, which looks the controls up by id and connects to them
// without testing for null. Lists and captions are still empty here; OnInitialUpdate fills them.
CBatteriaEvapView::CBatteriaEvapView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CBatteriaEvapView"));
    m_modulo = paginabatteria::moduloScorrevole(this, 198, m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
    paginabatteria::invioAlSeguente(this, [this] { focusNextChild(); });
}

CBatteriaEvapView::~CBatteriaEvapView() = default;

QWidget* CBatteriaEvapView::Control(int id) const {
    return paginabatteria::controlloDi(m_controlli, id);
}

// Null when the page has no section or one of another type, so callers test the result before
// using it. The handlers made by lista in collega may skip the test, because their wrapper has
// already done it.
CBatteriaEvapSect* CBatteriaEvapView::Evaporatore() const {
    return dynamic_cast<CBatteriaEvapSect*>(section);
}

// The cast is unchecked: the id must be one that costruisci registered as a combo box.
QComboBox* CBatteriaEvapView::cb(int id) const {
    return static_cast<QComboBox*>(Control(id));
}

// The field is entered in m_controlli under its id, which is how Control and DoDataExchange find
// it later. Asking for the same id twice would replace the entry and leave the first field on the
// form but out of reach.
QLineEdit* CBatteriaEvapView::edit(int id) {
    auto* e = new QLineEdit(m_modulo);
    auto* v = paginabatteria::validatoreDecimali(e);
    e->setValidator(v);
    e->setObjectName(QStringLiteral("ctl%1").arg(id));
    e->setMinimumWidth(70);
    e->setMaximumWidth(90);
    m_controlli[id] = e;
    return e;
}

QComboBox* CBatteriaEvapView::combo(int id) {
    return paginabatteria::nuovaLista(m_modulo, m_controlli, id);
}

QLabel* CBatteriaEvapView::label(int id, int testo) {
    return paginabatteria::nuovoControllo<QLabel>(m_modulo, m_controlli, id, testo);
}

QLabel* CBatteriaEvapView::caption(int testo) {
    return paginabatteria::nuovaDidascalia(m_modulo, testo);
}

// The order of the calls is the layout, since each row goes below the one before. Every id that
// the exchange, the handlers or the visibility rules use has to be created here, because they cast
// and dereference the looked up control directly.
void CBatteriaEvapView::costruisci() {
    auto* grid = new QGridLayout(m_modulo);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    // The warnings first, where a small pane still shows them.
    for (int id : {1152, 1380, 1153}) {
        QLabel* l = label(id);
        l->setWordWrap(true);
        grid->addWidget(l, grid->rowCount(), 0, 1, 4);
        l->hide();
    }
    // rowCount has grown with each warning, so the form proper starts just below the last of them.
    int r = grid->rowCount();
    // Puts up to three widgets in columns 0 to 2 and moves on one row. A null leaves its cell
    // empty, and the row still advances.
    const auto riga = [&](QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        if (a) grid->addWidget(a, r, 0);
        if (b) grid->addWidget(b, r, 1);
        if (c) grid->addWidget(c, r, 2);
        ++r;
    };
    // Air
    riga(label(1035, 47070));
    riga(label(1202, 47740), edit(1009), label(1041, 47255));
    riga(caption(40501), edit(1011), combo(1031));
    riga(caption(40502), edit(1010), combo(1029));
    // Refrigerant
    riga(label(1028, 47630), combo(1044));
    riga(label(1036, 47650), edit(1012), label(1033, 47255));
    riga(label(1037, 47120), edit(1013));
    riga(label(1038, 47610), edit(1017));
    riga(label(1039, 47600), edit(1018));
    riga(edit(1019), edit(1020));
    // Options
    riga(label(1206, 47780), combo(1161));
    riga(label(1208, 47790), combo(1164));
    riga(label(1200, 47825), combo(1021));
    riga(caption(40504), combo(1244));
    auto* predisp = new QCheckBox(m_modulo);
    predisp->setObjectName(QStringLiteral("ctl1227"));
    // Only the text number is stored; OnInitialUpdate reads this property and sets the words from
    // the text table.
    predisp->setProperty("testo", 47800);
    m_controlli[1227] = predisp;
    auto* trattamento = new QPushButton(m_modulo);
    trattamento->setObjectName(QStringLiteral("ctl1050"));
    trattamento->setProperty("testo", 148140);
    m_controlli[1050] = trattamento;
    riga(predisp, trattamento);
    // The coil
    riga(label(1199, 47730));
    riga(caption(40503), combo(1047));
    riga(label(1032, 10670), combo(1201));
    riga(label(1023, 47000), combo(1014));
    riga(label(1024, 47010), combo(1015));
    riga(label(1025, 47020), combo(1016));
    riga(label(1026, 47030), combo(1027));
    riga(label(1254, 147021), combo(10191));
    auto* calcola = new QPushButton(m_modulo);
    calcola->setObjectName(QStringLiteral("ctl1045"));
    calcola->setProperty("testo", 47090);
    m_controlli[1045] = calcola;
    riga(calcola);
    // Results
    riga(label(1205, 47770));
    grid->addWidget(label(1046), r++, 0, 1, 3);
    riga(caption(40505), label(1068), label(1034, 47257));
    riga(caption(40506), label(1069));
    riga(caption(40507), label(1070));
    riga(caption(40508), label(1052), caption(47255));
    riga(caption(40509), label(1144));
    riga(caption(40510), label(1110), label(1235, 47256));
    riga(caption(40511), label(1111));
    riga(label(1204, 47760), label(1075), label(1239, 47259));
    riga(label(1179, 14590), label(1108), label(1040, 110240));
    riga(label(1180, 47640), label(1109), label(1237, 47258));
    riga(label(1203, 47750), label(1107), label(1162));
    riga(label(1067), label(1147));
    // Kept for the data exchange, not shown.
    for (int id : {1019, 1020, 1203, 1107, 1162, 1067, 1147})
        Control(id)->hide();
    // r is now the first free row. Giving it and the empty fourth column the stretch keeps the
    // controls packed at the top left when the pane is larger than the form.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(r, 1);
}

// The lists use activated, which Qt emits for a choice by the user and not for setCurrentIndex, so
// filling a list starts nothing. The wrapper also checks m_caricando and that there is a section,
// which lets the actions dereference Evaporatore() directly.
void CBatteriaEvapView::collega() {
    const auto lista = [this](int id, auto azione) {
        connect(cb(id), QOverload<int>::of(&QComboBox::activated), this, [this, azione](int) {
            if (!m_caricando && Evaporatore()) azione();
        });
    };
    lista(1201, [this] { OnCalcola(); });
    for (int id : {1014, 1015})
        lista(id, [this] {
            // The lists are rebuilt first because the fin rule works on m_liste and on positions
            // in the lists, which must already belong to the geometry now shown.
            FillListeBatteria();
            OnSelchangeTipoAletta();
        });
    lista(1016, [this] {
        // The rule may answer with another tube than the one picked. The list is then moved with
        // its signals blocked, and the fin rule that follows reads the tube that finally stands.
        const int t = RegolaTuboEvap(dati(cb(1014), GeomP3012), cb(1016)->currentIndex());
        if (t != cb(1016)->currentIndex()) {
            QSignalBlocker block(cb(1016));
            perIndice(cb(1016), t);
        }
        OnSelchangeTipoAletta();
    });
    lista(1027, [this] { OnSelchangeTipoAletta(); });
    lista(1047, [this] {
        // Stored straight away because ShowControlliSelezione decides from the section's field,
        // not from the list.
        Evaporatore()->TIPOSELEZIONE = dati(cb(1047), 1);
        ShowControlliSelezione();
        invalida();
    });
    lista(1029, [this] {
        const int uso = CBatteriaEvapSect::UsoInterno();
        if (uso != 0 && uso != 1) return;
        CheckValoreRichiesto();
        invalida();
    });
    for (int id : {1031, 1044, 10191})
        lista(id, [this] { invalida(); });
    lista(1161, [this] {
        CBatteriaEvapSect* b = Evaporatore();
        b->Separatore = dati(cb(1161), 0);
        // Separators 5 to 8 take fold 3, all others 1: separator 6 gives 3, while 4 and 9 give 1.
        b->PiegaSeparatore = b->Separatore >= 5 && b->Separatore <= 8 ? 3 : 1;
        if (b->Offerta) b->Offerta->ResetPrezzo();
        SendMessage(msg::RefreshUnitView);
        if (b->Offerta) b->Offerta->UpdateVentViews(b->Posizione);
        // Noted before the warnings run, since they can set Ranghi to 0. A coil going from 4 to 0
        // sends the second refresh; one that was already at 0 does not.
        const bool calcolata = b->Ranghi != 0;
        avvisiVelocita();
        // Left without a separator above 3.0 m/s the coil is no longer
        // valid: the unit view and the pane caption are told so.
        if (calcolata && b->Ranghi == 0) SendMessage(msg::RefreshUnitView);
    });
    lista(1244, [this] {
        invalida();
        DoDataExchange(true);
        // The list position is stored, not the number shown: "3" is kept as 2, and no selection
        // counts as 0.
        Evaporatore()->NFRIGO = std::max(cb(1244)->currentIndex(), 0);
    });
    lista(1164, [this] {
        CBatteriaEvapSect* b = Evaporatore();
        if (b->Offerta) b->Offerta->ResetPrezzo();
        b->DISTANZIALE = cb(1164)->currentIndex() == 1 ? 1 : 0;
        if (b->DISTANZIALE) {
            b->LENDISTANZIALE = NumeroDiTesto(cb(1021)->currentText());
            // With internal use 0 the length is not a free choice: switching the spacer on sets
            // both the list and the field to 100, replacing what was just read from the list.
            if (CBatteriaEvapSect::UsoInterno() == 0) {
                QSignalBlocker block(cb(1021));
                cb(1021)->setCurrentIndex(cb(1021)->findText(QStringLiteral("100 mm")));
                b->LENDISTANZIALE = 100;
            }
        } else {
            b->LENDISTANZIALE = 0;
        }
        // Comes last because the length list is shown or hidden according to the DISTANZIALE just
        // stored.
        ShowControlliSelezione();
    });
    lista(1021, [this] { Evaporatore()->LENDISTANZIALE = NumeroDiTesto(cb(1021)->currentText()); });
    // textEdited comes from typing only, not from setText, so writing the section into the fields
    // does not mark the calculation as stale.
    for (int id : {1009, 1010, 1011, 1012, 1013})
        connect(static_cast<QLineEdit*>(Control(id)), &QLineEdit::textEdited, this, [this] {
            if (!m_caricando && Evaporatore()) invalida();
        });
    // The limit waits until editing ends, because CheckValoreRichiesto rewrites all the fields;
    // doing that at each key would change a number while it is still being typed.
    connect(static_cast<QLineEdit*>(Control(1010)), &QLineEdit::editingFinished, this, [this] {
        if (!m_caricando && Evaporatore()) CheckValoreRichiesto();
    });
    connect(static_cast<QPushButton*>(Control(1045)), &QPushButton::clicked, this, [this] {
        if (Evaporatore()) OnCalcola();
    });
    connect(static_cast<QPushButton*>(Control(1050)), &QPushButton::clicked, this, [this] {
        if (Evaporatore()) OnTrattamento();
    });
    connect(static_cast<QCheckBox*>(Control(1227)), &QCheckBox::clicked, this, [this] {
        CBatteriaEvapSect* b = Evaporatore();
        if (!b || m_caricando) return;
        // The exchange goes first: PREDISP must hold the new state of the box before the message
        // is picked from it. Clearing the box sets message 0, which hides the label.
        DoDataExchange(true);
        b->SetIdMessaggio(b->PREDISP ? 47850 : 0);
        aggiornaMessaggio();
    });
}

// The lists must be filled before the section is written into the controls, because the exchange
// selects entries by position or data and finds nothing in an empty list.
void CBatteriaEvapView::OnInitialUpdate() {
    for (QWidget* w : m_modulo->findChildren<QWidget*>()) {
        const QVariant t = w->property("testo");
        if (!t.isValid()) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(testo);
    }
    for (int id : {1152, 1153, 1380})
        colora(static_cast<QLabel*>(Control(id)), kRossoScuro, true);
    for (int id : {1035, 1028, 1199, 1205})
        colora(static_cast<QLabel*>(Control(id)), Qt::black, true);
    for (int id : {1108, 1109, 1110, 1111, 1075, 1068, 1052, 1144, 1069, 1070})
        colora(static_cast<QLabel*>(Control(id)), Qt::black, false);
    auto* sigla = static_cast<QLabel*>(Control(1046));
    // A label does not paint its Window colour by itself; without this the yellow set below would
    // not appear.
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
    // The condensing side is a choice of internal use above 9.
    const bool condensazione = CBatteriaEvapSect::UsoInterno() > 9;
    // Hiding does not take these fields out of the exchange: the section's values are still
    // written into them and read back.
    for (int id : {1013, 1037, 1017, 1038, 1018, 1039})
        Control(id)->setVisible(condensazione);
    if (GetLineaProdotto() == 2) {
        Control(1164)->hide();
        Control(1208)->hide();
        Control(1227)->hide();
    }
    if (Evaporatore()) DoDataExchange(false);
    // Set last: the page has been attached to the hints since its constructor, and OnUpdate
    // ignores them until the lists and fields are ready.
    m_inizializzato = true;
}

void CBatteriaEvapView::FillControlli() {
    ++m_caricando;
    // Each pair is a text number and the data kept with the entry; scelta is a position. For 1047,
    // position 1 selects the entry with data 1.
    const auto testi = [&](int id, std::initializer_list<std::pair<int, int>> voci, int scelta) {
        QComboBox* c = cb(id);
        c->clear();
        for (const auto& [testo, d] : voci)
            c->addItem(theTextTable.Text(testo).trimmed(), d);
        c->setCurrentIndex(scelta);
    };
    testi(1031, {{47130, 0}, {47150, 1}, {47160, 2}}, 0);
    testi(1029, {{47230, 0}, {47240, 1}, {47250, 2}, {47260, 3}}, 2);
    testi(1047, {{47710, 0}, {47720, 1}}, 1);
    testi(1201, {{10671, 0}, {10672, 1}, {10673, 2}}, 2);
    testi(10191, {{147221, 0}, {147222, 1}, {147223, 2}, {147224, 3}}, 0);
    testi(1164, {{47810, 0}, {47820, 1}}, 0);
    // Entries carry the separator's own code as data, because the set depends on the product line
    // and a position would not identify it. That is why DoDataExchange selects here by data.
    QComboBox* separatori = cb(1161);
    separatori->clear();
    for (int s : SeparatoriEvap(GetLineaProdotto()))
        separatori->addItem(theTextTable.Text(TestoSeparatoreEvap(s)).trimmed(), s);
    separatori->setCurrentIndex(0);
    QComboBox* refrigeranti = cb(1044);
    refrigeranti->clear();
    for (const VoceRefrigerante& v : RefrigerantiEvap())
        refrigeranti->addItem(QString::fromLatin1(v.nome), v.codice);
    perDati(refrigeranti, 16);
    QComboBox* geometrie = cb(1014);
    geometrie->clear();
    geometrie->addItem(QStringLiteral("P3012"), int(GeomP3012));
    geometrie->addItem(QStringLiteral("P25"), int(GeomP25));
    geometrie->setCurrentIndex(0);
    cb(1021)->clear();
    cb(1021)->addItems({QStringLiteral("50 mm"), QStringLiteral("100 mm"), QStringLiteral("150 mm")});
    cb(1021)->setCurrentIndex(1);
    cb(1244)->clear();
    cb(1244)->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cb(1244)->setCurrentIndex(0);
    // Has to follow the filling of the geometry list, whose current data decides which tubes, fins
    // and pitches are offered.
    FillListeBatteria();
    // The alert of ordinary users.
    auto* alert = static_cast<QLabel*>(Control(1153));
    alert->setText(CBatteriaEvapSect::UsoInterno() == 0 ? theTextTable.Text(157020).trimmed() : QString());
    alert->setVisible(!alert->text().isEmpty());
    ShowControlliSelezione();
    --m_caricando;
}

// Signals are blocked because clear and addItem change the current index by themselves. A scelta
// of -1 leaves the list with no selection.
void CBatteriaEvapView::riempiLista(int id, const ListaBatteria& voci, int scelta) {
    QComboBox* c = cb(id);
    QSignalBlocker block(c);
    c->clear();
    for (const VoceLista& v : voci)
        c->addItem(v.testo, v.dati);
    c->setCurrentIndex(scelta);
}

// Rebuilds the tube, fin and pitch lists for the geometry shown. The present choices are read
// first, since refilling wipes them. It works on a copy of m_sel: apart from m_liste and the lists
// themselves nothing is stored, and the section learns the outcome at the next
// DoDataExchange(true).
void CBatteriaEvapView::FillListeBatteria() {
    ++m_caricando;
    // The record of the lists follows the geometry shown (the model's rule),
    // keeping the texts it can.
    SelezioniBatteria sel = m_sel;
    sel.indiceTubo = std::max(cb(1016)->currentIndex(), 0);
    sel.voceAletta = dati(cb(1027), 0);
    sel.testoPasso = cb(1015)->currentText();
    const int geometria = dati(cb(1014), GeomP3012);
    // An empty tube list means the first filling, with no earlier choice to carry over. The
    // starting tube is then position 0 for P25 and 2 for the other geometry.
    if (cb(1016)->count() > 0)
        CambiaGeometriaEvap(sel, geometria, GetLineaProdotto());
    else
        sel.geometria = geometria, sel.indiceTubo = geometria == GeomP25 ? 0 : 2;
    m_liste = FillListeBatteriaEvap(geometria, GetLineaProdotto());
    // The position is held to the last tube: 5 in a list of three becomes 2, and an empty list
    // gives -1, no selection.
    riempiLista(1016, m_liste.tubi, std::min(sel.indiceTubo, int(m_liste.tubi.size()) - 1));
    riempiLista(1027, m_liste.alette, std::max(0, cb(1027)->findData(sel.voceAletta)));
    // The fin is found again by its data, not its position. When the new list lacks it, the first
    // entry is taken.
    int alette = 0;
    for (size_t i = 0; i < m_liste.alette.size(); ++i)
        if (int(m_liste.alette[i].dati) == sel.voceAletta) alette = int(i);
    perIndice(cb(1027), alette);
    riempiLista(1015, m_liste.passi, std::max(0, IndiceRicordato(m_liste.passi, sel.testoPasso, 1)));
    --m_caricando;
}

// The exchange runs twice: first so that the section holds the choice as made, then again to store
// the pitch and fin that the rule may have changed. Only after that is the calculation marked as
// stale.
void CBatteriaEvapView::OnSelchangeTipoAletta() {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    DoDataExchange(true);
    const SceltaAletta s = RegolaAlettaEvap(dati(cb(1014), GeomP3012), m_liste, cb(1027)->currentIndex(),
                                            cb(1015)->currentIndex());
    ++m_caricando;
    if (s.passo != cb(1015)->currentIndex()) perIndice(cb(1015), s.passo);
    if (s.cambiata) perIndice(cb(1027), s.aletta);
    --m_caricando;
    DoDataExchange(true);
    invalida();
}

void CBatteriaEvapView::ShowControlliSelezione() {
    CBatteriaEvapSect* b = Evaporatore();
    // The zan:: prefix is needed because the member of the same name hides the free function.
    // Without a section the page is laid out as for a nonzero TIPOSELEZIONE and no spacer.
    const ControlliSelezione c =
        zan::ShowControlliSelezione(b ? b->TIPOSELEZIONE != 0 : true, GetLineaProdotto(),
                                    CBatteriaEvapSect::UsoInterno() != 0, b && b->DISTANZIALE);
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
    for (int id : {1200, 1021})
        Control(id)->setVisible(c.lunghezzaDistanziale);
    Control(1201)->show();
    Control(1032)->show();
}

// IdMessaggio 0, no section or an empty text all hide the label, so it takes up no row.
void CBatteriaEvapView::aggiornaMessaggio() {
    CBatteriaEvapSect* b = Evaporatore();
    auto* l = static_cast<QLabel*>(Control(1152));
    const QString t = b && b->IdMessaggio ? theTextTable.Text(b->IdMessaggio).trimmed() : QString();
    if (l->text() != t) l->setText(t);
    l->setVisible(!t.isEmpty());
}

void CBatteriaEvapView::avvisiVelocita() {
    if (CBatteriaEvapSect* b = Evaporatore()) AvvisiVelocitaEvap(*b);
    aggiornaMessaggio();
}

// Not a pure display step: avvisiVelocita at the end runs the velocity rule on the section, so
// every DoDataExchange(false) can change its message and its Ranghi.
void CBatteriaEvapView::ShowRisultati() {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    const auto testo = [this](int id, const QString& t) { static_cast<QLabel*>(Control(id))->setText(t); };
    testo(1046, b->Sigla);
    Control(1046)->setVisible(!b->Sigla.isEmpty());
    testo(1108, fmt("%.0f", b->PortataLiq));
    testo(1109, fmt("%.1f", b->DpLiq));
    testo(1162, fmt("%.1f", b->DPLIQC));
    testo(1107, fmt("%.2f", b->Velliq));
    testo(1110, fmt("%.2f", b->Velgas));
    testo(1111, fmt("%.0f", b->PortataAria));
    testo(1075, fmt("%.1f", b->DpAir));
    testo(1067, QString::number(b->Potenza));
    // The same Potenza appears twice: raw in the hidden 1067 and divided by 860 here, so 8600
    // reads 10.00.
    testo(1068, fmt("%.2f", arrotonda(b->Potenza / 860.0, 2)));
    testo(1052, fmt("%.1f", arrotonda(b->Tgout, 2)));
    testo(1144, fmt("%.2f", arrotonda(b->Umgout, 2)));
    testo(1069, fmt("%.2f", arrotonda(b->RappSTEvap, 2)));
    testo(1147, QString::number(b->NBatt));
    testo(1070, fmt("%.1f", b->Superficie));
    MostraMessaggioLimiti(b->MessaggioLimiti);
    avvisiVelocita();
}

void CBatteriaEvapView::invalida() {
    if (CBatteriaEvapSect* b = Evaporatore()) InvalidaCalcolo(*b);
}

// Limits the requested value for internal uses 0 and 1 only. The full exchange on both sides keeps
// the other typed fields: without the first one, writing the section back would overwrite them
// with older values.
void CBatteriaEvapView::CheckValoreRichiesto() {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    const int uso = CBatteriaEvapSect::UsoInterno();
    if (uso != 0 && uso != 1) return;
    DoDataExchange(true);
    b->ValoreRichiestoEvap = LimitaValoreRichiestoEvap(uso, cb(1029)->currentIndex(), b->ValoreRichiestoEvap);
    DoDataExchange(false);
}

// With salva true the controls go into the section and m_sel; with false the section goes into the
// controls and the results are refreshed. Without a section neither direction does anything.
void CBatteriaEvapView::DoDataExchange(bool salva) {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    const auto ed = [this](int id) { return static_cast<QLineEdit*>(Control(id)); };
    // Text that does not parse as a number leaves the section's field as it was, so an emptied
    // field keeps its last value. The C locale fixes the point as decimal sign, whatever the
    // system's settings.
    const auto leggi = [&](int id, double& campo) {
        bool ok = false;
        const double v = QLocale::c().toDouble(ed(id)->text().trimmed(), &ok);
        if (ok) campo = v;
    };
    if (salva) {
        leggi(1009, b->Tgin);
        leggi(1011, b->Umgin);
        leggi(1010, b->ValoreRichiestoEvap);
        leggi(1012, b->Tlin);
        leggi(1013, b->TempCondensazione);
        leggi(1017, b->Surrisc);
        leggi(1018, b->Sottoraff);
        leggi(1019, b->safety);
        // Goes through a double so that unreadable text keeps the present count; the conversion
        // back drops any fraction, 3.7 becoming 3.
        double circuiti = b->NCircuiti;
        leggi(1020, circuiti);
        b->NCircuiti = short(circuiti);
        m_sel.geometria = dati(cb(1014), -1);
        m_sel.voceAletta = dati(cb(1027), 0);
        m_sel.testoPasso = cb(1015)->currentText();
        m_sel.indiceTubo = std::max(cb(1016)->currentIndex(), 0);
        m_sel.tipoUmidita = std::max(cb(1031)->currentIndex(), 0);
        m_sel.tipoProgetto = std::max(cb(1029)->currentIndex(), 0);
        // These two have no control on the page, so they are taken from the section; otherwise
        // ApplicaSelezioni would be given older values from m_sel.
        m_sel.tipoSecondoFluido = b->TipoPortLiq;
        m_sel.tipoCircuiti = b->TipoCircuiti != 0 ? 1 : 0;
        m_sel.tipoSelezione = dati(cb(1047), 1);
        m_sel.tipoCalcolo = dati(cb(1201), 2);
        // Kept aside because the page can show no fin at all, as OnCalcola may leave it. In that
        // case the section's stored fin is put back after ApplicaSelezioni.
        const int selAletta = b->SelAletta, tipoAl = b->TipoAl;
        ApplicaSelezioni(m_sel, *b);
        b->TipoAletta = short(cb(1027)->currentIndex());
        if (cb(1027)->currentIndex() < 0) {
            b->SelAletta = short(selAletta);
            b->TipoAl = short(tipoAl);
        }
        b->TipoLiq = short(dati(cb(1044), 16));
        b->NomeRefrigerante = cb(1044)->currentText();
        b->Separatore = dati(cb(1161), 0);
        b->DISTANZIALE = cb(1164)->currentIndex() == 1 ? 1 : 0;
        b->NFRIGO = std::max(cb(1244)->currentIndex(), 0);
        b->MATTELAIO = std::max(cb(10191)->currentIndex(), 0);
        b->LENDISTANZIALE = b->DISTANZIALE == 1 ? NumeroDiTesto(cb(1021)->currentText()) : 0;
        b->PREDISP = static_cast<QCheckBox*>(Control(1227))->isChecked() ? 1 : 0;
        return;
    }
    ++m_caricando;
    ed(1009)->setText(numero(b->Tgin));
    ed(1011)->setText(numero(b->Umgin));
    ed(1010)->setText(numero(b->ValoreRichiestoEvap));
    ed(1012)->setText(numero(b->Tlin));
    ed(1013)->setText(numero(b->TempCondensazione));
    ed(1017)->setText(numero(b->Surrisc));
    ed(1018)->setText(numero(b->Sottoraff));
    ed(1019)->setText(numero(b->safety));
    ed(1020)->setText(QString::number(b->NCircuiti));
    // TipoUmgin, TipoTubo and TipoPotenza count from 1 and list positions from 0, so a value of 1
    // selects the first entry.
    perIndice(cb(1031), b->TipoUmgin - 1);
    // A different geometry needs its own tubes, fins and pitches, so the lists are refilled before
    // the positions below are applied to them.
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
    perDati(cb(1161), b->Separatore);
    perIndice(cb(1164), b->DISTANZIALE ? 1 : 0);
    perIndice(cb(1244), b->NFRIGO);
    perIndice(cb(10191), b->MATTELAIO);
    // The length is matched by its text: 150 finds "150 mm" at position 2. Without a spacer, or
    // for a length not in the list, position 1, "100 mm", is shown.
    const int lunghezza = b->DISTANZIALE && b->LENDISTANZIALE > 0
                              ? cb(1021)->findText(QStringLiteral("%1 mm").arg(b->LENDISTANZIALE))
                              : 1;
    perIndice(cb(1021), lunghezza < 0 ? 1 : lunghezza);
    perDati(cb(1201), b->TIPOCALCOLO);
    static_cast<QCheckBox*>(Control(1227))->setChecked(b->PREDISP != 0);
    RiportaSelezioni(*b, m_sel);
    --m_caricando;
    ShowRisultati();
}

// Typed values must reach the section before the solve and the answer must be written back after
// it. The model also receives this page, through which it can read, refill and update the controls
// while it works.
void CBatteriaEvapView::OnCalcola() {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    DoDataExchange(true);
    CalcolaBatteriaEvap(*b, m_sel, this);
    DoDataExchange(false);
    // The exchange has just selected a fin from TipoAletta; a voceAletta of 0 means none was
    // found, so the selection is cleared again.
    if (m_sel.voceAletta == 0) perIndice(cb(1027), -1);
}

void CBatteriaEvapView::OnTrattamento() {
    CBatteriaEvapSect* b = Evaporatore();
    if (!b) return;
    DoDataExchange(true);
    AggiornaTrattamentoEvap(*b);
    DoDataExchange(false);
}

LResult CBatteriaEvapView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
    case msg::TabPageActivate:
        DoDataExchange(false);
        return code == msg::FillView ? 1 : 0;
    case msg::SectionCaption:
        // For this message wParam carries a pointer to the widget that receives the summary text.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::SectionToView:
        aggiornaMessaggio();
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CBatteriaEvapView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    CBatteriaEvapSect* b = Evaporatore();
    if (!m_inizializzato || !b) return;
    switch (hint) {
    case hint::TestRun:
        OnCalcola();
        break;
    case hint::SectionsLoaded: {
        // Both fields at -1 mean that no fin is stored with the section, only a position. The
        // position is then converted to the present list and its fin recorded; otherwise the
        // position is worked out from the stored fin.
        const bool senzaDati = b->SelAletta == -1 && b->TipoAl == -1;
        if (senzaDati) {
            FillListeBatteria();
            b->TipoAletta = short(ConvertiIndiceAletta(
                b->TipoBatt, b->TipoAletta, b->PassoAlette, b->TipoTubo,
                int(FillListeBatteriaEvap(b->TipoBatt, GetLineaProdotto()).alette.size())));
        }
        // Brings the section's geometry and choices into the controls, so that the refill below
        // leaves m_liste matching them. The second exchange then shows the TipoAletta settled in
        // between.
        DoDataExchange(false);
        FillListeBatteria();
        if (senzaDati) {
            // The converted position may lie outside the list, so it is checked before it indexes
            // m_liste.
            if (b->TipoAletta >= 0 && b->TipoAletta < int(m_liste.alette.size()))
                MemorizzaAletta(*b, m_liste.alette[size_t(b->TipoAletta)].dati);
        } else {
            b->TipoAletta = short(IndiceAlettaMemorizzata(m_liste.alette, b->SelAletta, b->TipoAl));
        }
        DoDataExchange(false);
        break;
    }
    case hint::UnitRecalculated:
        DoDataExchange(false);
        Control(1045)->setEnabled(true);
        // In test mode each recalculation of the unit also solves the coil, except while the offer
        // is still loading.
        if (b->Offerta && b->Offerta->TestMode && !b->Offerta->InCaricamento) OnCalcola();
        ShowControlliSelezione();
        break;
    case hint::PricesRefreshed:
    case hint::DesignConditionsChanged:
        // Here the direction is reversed: what stands in the controls is saved into the section,
        // and nothing is redrawn.
        DoDataExchange(true);
        break;
    default:
        break;
    }
}

// The values go into the section through Evaporatore(), so the section passed in is not used; the
// caller gets a copy of the refreshed m_sel.
void CBatteriaEvapView::LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect&) {
    DoDataExchange(true);
    selezioni = m_sel;
}

void CBatteriaEvapView::AggiornaControlli(const SelezioniBatteria& selezioni, const CBatteriaSect&) {
    m_sel = selezioni;
    DoDataExchange(false);
    // A fin the rule found none for: the list shows no selection.
    if (selezioni.voceAletta == 0) {
        QSignalBlocker block(cb(1027));
        perIndice(cb(1027), -1);
        // Repeated because the exchange above passes m_sel to RiportaSelezioni, after which the 0
        // handed in cannot be relied on.
        m_sel.voceAletta = 0;
    }
}

// Unlike FillListeBatteria, this takes the choices from the record passed in and not from the
// controls. m_caricando mutes the handlers meanwhile, and the section is left as it is.
void CBatteriaEvapView::CambioGeometria(int, SelezioniBatteria& selezioni, CBatteriaSect&) {
    ++m_caricando;
    perDati(cb(1014), selezioni.geometria);
    m_liste = FillListeBatteriaEvap(selezioni.geometria, GetLineaProdotto());
    riempiLista(1016, m_liste.tubi, selezioni.indiceTubo);
    riempiLista(1027, m_liste.alette, std::max(0, cb(1027)->findData(selezioni.voceAletta)));
    riempiLista(1015, m_liste.passi, std::max(0, IndiceRicordato(m_liste.passi, selezioni.testoPasso, 1)));
    --m_caricando;
    m_sel = selezioni;
}

void CBatteriaEvapView::MostraMessaggioLimiti(const QString& testo) {
    static_cast<QLabel*>(Control(1380))->setText(testo);
    Control(1380)->setVisible(!testo.isEmpty());
}

// Clears the text only; ShowRisultati decides whether the label is visible.
void CBatteriaEvapView::PulisciSigla() {
    static_cast<QLabel*>(Control(1046))->clear();
}

void CBatteriaEvapView::AggiornaTitolo() {
    aggiornaMessaggio();
}

ListaVoci* CBatteriaEvapView::ListaTubi() {
    return paginabatteria::comeLista(m_liste.tubi, static_cast<QComboBox*>(Control(1016)), m_tubi);
}

ListaVoci* CBatteriaEvapView::ListaAlette() {
    return paginabatteria::comeLista(m_liste.alette, static_cast<QComboBox*>(Control(1027)), m_alette);
}

// The position comes from the caller, not from the section. Without a section or an offer there is
// nothing to update and the call is ignored.
void CBatteriaEvapView::AggiornaVentilatore(int posizione) {
    if (CBatteriaEvapSect* b = Evaporatore())
        if (b->Offerta) b->Offerta->UpdateVentViews(posizione);
}

} // namespace zan
