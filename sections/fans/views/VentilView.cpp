#include "sections/fans/views/VentilView.h"

#include "airprops/treatment/FanChartSection.h"
#include "airprops/treatment/views/DlgVentGraph.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/views/SectionGridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zan {

namespace {

// The texts of the maker caption and of the two buttons, the form's own.
constexpr int kTestoProduttore = 14592, kTestoSeleziona = 14593, kTestoGrafico = 14594;

const QColor kRossoScuro(128, 0, 0);
const QColor kBlu(0, 0, 128);

// The octave edits, the air temperature and the altitude are on the form
// for the data exchange only: never shown.
constexpr int kSempreNascosti[] = {
    1011, 1014, 1019, 1020, 1021, 1022, 1023, 1024, ctlvent::Temperatura, ctlvent::Altitudine};

bool sempreNascosto(int id) {
    for (int n : kSempreNascosti)
        if (n == id) return true;
    return false;
}

// Labels the page shows in bold whatever the selection says.
bool grassettoDellaPagina(int id) {
    return id == ctlvent::Riepilogo || id == ctlvent::Avviso1 || id == ctlvent::Energia || id == 1131;
}

// Columns of the result grid the page never shows: the record index, the
// price, the drawing sizes, the codes and the velocities (8 to 13, 15 to
// 36); columns 8 to 13 and 15 to 32 keep a width of 0.
bool colonnaNascosta(int c) {
    return (c >= 8 && c <= 13) || c >= 15;
}
bool colonnaSenzaLarghezza(int c) {
    return (c >= 8 && c <= 13) || (c >= 15 && c <= 32);
}

void grassetto(QWidget* w, bool on) {
    QFont f = w->font();
    if (f.bold() == on) return;
    f.setBold(on);
    w->setFont(f);
}

void coloreTesto(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    if (p.color(QPalette::WindowText) == c) return;
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

bool piattaformaSenzaSchermo() {
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

CVentilView::EseguiDialogo& eseguiGrafico() {
    static CVentilView::EseguiDialogo esegui;
    return esegui;
}

CVentilView::AggiornaProprieta& aggiornaProprieta() {
    static CVentilView::AggiornaProprieta aggiorna;
    return aggiorna;
}

Profile*& profiloPagine() {
    static Profile* profilo = nullptr;
    return profilo;
}

} // namespace

void CVentilView::SetEseguiGrafico(EseguiDialogo esegui) {
    eseguiGrafico() = std::move(esegui);
}

void CVentilView::SetAggiornaProprieta(AggiornaProprieta aggiorna) {
    aggiornaProprieta() = std::move(aggiorna);
}

void CVentilView::SetProfilo(Profile* profilo) {
    profiloPagine() = profilo;
}

CVentilView::CVentilView(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CVentilView"));
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scroll173"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_modulo = new QWidget;
    m_modulo->setObjectName(QStringLiteral("dialog173"));
    m_scroll->setWidget(m_modulo);
    esterno->addWidget(m_scroll);
    costruisci();
    collega();
    m_hints = updateHints().attach(this);
}

CVentilView::~CVentilView() {
    m_hints.disconnect();
    while (m_attesa > 0)
        CursoreAttesa(false);
    OnDestroy();
    // The result grid's table lets go of the selection's grid before the
    // selection goes (the widgets are destroyed after it, and a hidden
    // table still asks its model), then the selection goes before the
    // option grid it points to.
    m_risultati->setGrid(nullptr);
    if (m_sel) m_sel->SetVista(nullptr);
    m_sel.reset();
}

QWidget* CVentilView::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

CVentMandata* CVentilView::Ventilatore() const {
    return dynamic_cast<CVentMandata*>(section);
}

void CVentilView::SetPixelPerPollice(int dpi) {
    m_dpi = dpi;
    m_opzioni->SetPixelPerPollice(dpi);
}

// ---- Building the form ---------------------------------------------------------------------

template <class W> W* CVentilView::controllo(int id, int testo) {
    auto* w = new W(m_modulo);
    w->setObjectName(QStringLiteral("ctl%1").arg(id));
    if (testo >= 0) w->setProperty("testo", testo);
    m_controlli[id] = w;
    return w;
}

QLineEdit* CVentilView::edit(int id) {
    auto* e = controllo<QLineEdit>(id);
    // Numbers with a point for the decimals whatever the locale; the useful
    // static pressure alone takes decimals.
    if (id == ctlvent::StaticaUtile) {
        auto* v = new QDoubleValidator(e);
        v->setLocale(QLocale::c());
        v->setNotation(QDoubleValidator::StandardNotation);
        e->setValidator(v);
    } else if (id != ctlvent::Portata) {
        e->setValidator(new QIntValidator(e));
    }
    e->setMinimumWidth(70);
    e->setMaximumWidth(90);
    return e;
}

QComboBox* CVentilView::lista(int id) {
    auto* c = controllo<QComboBox>(id);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    c->setMinimumWidth(90);
    return c;
}

QLabel* CVentilView::didascalia(int testo) {
    auto* l = new QLabel(m_modulo);
    l->setProperty("testo", testo);
    return l;
}

void CVentilView::costruisci() {
    auto* grid = new QGridLayout(m_modulo);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);

    // The section's caption and warnings over the whole page.
    QLabel* riepilogo = controllo<QLabel>(ctlvent::Riepilogo);
    riepilogo->setWordWrap(true);
    grid->addWidget(riepilogo, 0, 0, 1, 5);

    // The option grid on the left, beside the requirements.
    m_opzioni = new CSectionGrid(m_modulo);
    m_opzioni->setObjectName(QStringLiteral("ctl%1").arg(ctlvent::Griglia));
    m_opzioni->SetDestinatario(this);
    m_controlli[ctlvent::Griglia] = m_opzioni;

    // Each caption on the row of the control its text names: caption in
    // column 1, the control in 2, its unit in 3.
    constexpr int kPrima = 1;
    int r = kPrima;
    const auto riga = [&](QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        if (a) grid->addWidget(a, r, 1);
        if (b) grid->addWidget(b, r, 2);
        if (c) grid->addWidget(c, r, 3);
        ++r;
    };
    const auto intera = [&](QWidget* w) { grid->addWidget(w, r++, 1, 1, 3); };

    intera(controllo<QLabel>(1131, 14020));
    riga(controllo<QLabel>(1063, 14680), edit(ctlvent::Portata), controllo<QLabel>(1065, 14690));
    intera(controllo<QLabel>(1058, 14000));
    {
        QLabel* utile = controllo<QLabel>(1059, 14650);
        QLabel* aggiuntiva = controllo<QLabel>(1060, 14660);
        utile->setIndent(14);
        aggiuntiva->setIndent(14);
        riga(utile, edit(ctlvent::StaticaUtile));
        riga(aggiuntiva, edit(ctlvent::PressioneExtra));
    }
    riga(didascalia(43512), controllo<QLabel>(ctlvent::PerditeInterne));
    riga(controllo<QLabel>(1062, 14670), edit(ctlvent::MargineMotore));
    riga(controllo<QLabel>(1188, kTestoProduttore), lista(ctlvent::Produttore));
    riga(controllo<QLabel>(ctlvent::TitoloSerie, 156840), lista(ctlvent::Serie));
    riga(controllo<QLabel>(ctlvent::TitoloTipoMotore, 14655), lista(ctlvent::SceltaMotore));
    {
        QLabel* unita = controllo<QLabel>(ctlvent::TitoloPercentuale2);
        unita->setText(QStringLiteral("%"));
        riga(controllo<QLabel>(ctlvent::TitoloPercentuale, 14021), edit(ctlvent::Percentuale), unita);
    }
    riga(controllo<QLabel>(ctlvent::TitoloZWall, 18100), lista(ctlvent::ZWall));
    intera(controllo<QCheckBox>(ctlvent::PMBlue, 14083));
    intera(controllo<QCheckBox>(ctlvent::Inverti, 157374));
    {
        auto* pulsanti = new QHBoxLayout;
        auto* seleziona = controllo<QPushButton>(ctlvent::Seleziona, kTestoSeleziona);
        auto* grafico = controllo<QPushButton>(ctlvent::Grafico, kTestoGrafico);
        pulsanti->addWidget(seleziona);
        pulsanti->addWidget(grafico);
        pulsanti->addStretch(1);
        grid->addLayout(pulsanti, r++, 1, 1, 3);
    }
    // The chosen fan's motor, belt drive, velocity, energy and warnings.
    for (int id : {ctlvent::TestoMotore, ctlvent::Testo1012, ctlvent::Velocita, ctlvent::Energia,
                   ctlvent::Avviso1, ctlvent::Avviso2}) {
        QLabel* l = controllo<QLabel>(id);
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        intera(l);
    }
    const int fine = r;
    grid->addWidget(m_opzioni, kPrima, 0, fine - kPrima, 1, Qt::AlignTop | Qt::AlignLeft);

    // The fans found, under both.
    m_risultati = new grid::GridTableView(m_modulo);
    m_risultati->setObjectName(QStringLiteral("ctl%1").arg(ctlvent::Risultati));
    m_risultati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_risultati->setSelectionMode(QAbstractItemView::SingleSelection);
    m_risultati->setMinimumHeight(200);
    m_risultati->setFrameShape(QFrame::StyledPanel);
    m_risultati->setFrameShadow(QFrame::Sunken);
    m_risultati->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment::fromInt(int(Qt::AlignCenter) | int(Qt::TextWordWrap)));
    m_risultati->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_controlli[ctlvent::Risultati] = m_risultati;
    grid->addWidget(m_risultati, fine, 0, 1, 5);
    grid->setRowStretch(fine, 1);
    grid->setColumnStretch(4, 1);

    // On the form for the data exchange, never shown.
    for (int id : kSempreNascosti)
        edit(id)->hide();

    // The air flow is shown only: red on the button face.
    auto* portata = static_cast<QLineEdit*>(Control(ctlvent::Portata));
    portata->setReadOnly(true);
    QPalette p = portata->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    p.setColor(QPalette::Text, QColor(255, 0, 0));
    portata->setPalette(p);
    for (int id : {ctlvent::Riepilogo, ctlvent::Avviso1, ctlvent::Energia, 1131})
        grassetto(Control(id), true);
}

void CVentilView::collega() {
    // What the user changes goes into the selection's controls at once, so
    // that they always hold what the page shows.
    for (int id :
         {ctlvent::MargineMotore, ctlvent::Percentuale, ctlvent::StaticaUtile, ctlvent::PressioneExtra}) {
        auto* e = static_cast<QLineEdit*>(Control(id));
        connect(e, &QLineEdit::textEdited, this, [this, id](const QString& t) {
            if (m_sel && !m_caricando) m_sel->controlli[id].testo = t;
        });
    }
    Control(ctlvent::Percentuale)->installEventFilter(this);
    const auto spunta = [this](int id, void (CVentilView::*azione)()) {
        connect(static_cast<QCheckBox*>(Control(id)), &QCheckBox::clicked, this, [this, id, azione](bool on) {
            if (!m_sel || m_caricando) return;
            m_sel->controlli[id].spuntato = on;
            (this->*azione)();
        });
    };
    spunta(ctlvent::Inverti, &CVentilView::OnInverti);
    spunta(ctlvent::PMBlue, &CVentilView::OnPMBlue);
    const auto scelta = [this](int id, auto azione) {
        connect(static_cast<QComboBox*>(Control(id)), QOverload<int>::of(&QComboBox::activated), this,
                [this, id, azione](int i) {
                    if (!m_sel || m_caricando) return;
                    if (SelezioneVentil* s = selezioneDi(id)) s->scelta = i;
                    azione();
                });
    };
    scelta(ctlvent::SceltaMotore, [this] { OnCambioTipoMotore(); });
    scelta(ctlvent::Produttore, [this] { OnCambioProduttore(true); });
    scelta(ctlvent::Serie, [this] { OnCambioProduttore(false); });
    scelta(ctlvent::ZWall, [this] { OnCambioZWall(); });
    connect(static_cast<QPushButton*>(Control(ctlvent::Seleziona)), &QPushButton::clicked, this,
            [this] { OnCalcola(); });
    connect(static_cast<QPushButton*>(Control(ctlvent::Grafico)), &QPushButton::clicked, this,
            [this] { OnGrafico(); });
    connect(m_risultati, &grid::GridTableView::checkBoxChanged, this, [this](int r, int c) {
        if (!m_caricando) OnClickGriglia(r, c);
    });
    // A width the user gives a column is the grid's, which the profile keeps.
    connect(m_risultati->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int i, int, int w) {
        if (!m_sel || m_colonne || m_chiusa || m_risultati->horizontalHeader()->isSectionHidden(i)) return;
        m_sel->griglia.SetColWidth(i + 1, w);
    });
}

SelezioneVentil* CVentilView::selezioneDi(int id) const {
    if (!m_sel) return nullptr;
    ControlliVentil& c = m_sel->controlli;
    switch (id) {
    case ctlvent::Produttore:
        return &c.produttore;
    case ctlvent::Serie:
        return &c.serie;
    case ctlvent::SceltaMotore:
        return &c.tipoMotore;
    case ctlvent::ZWall:
        return &c.zWall;
    default:
        return nullptr;
    }
}

bool CVentilView::eventFilter(QObject* watched, QEvent* event) {
    // A pop-up over the edit (its context menu) takes the focus only for a
    // moment: the focus has not left the edit.
    if (event->type() == QEvent::FocusOut && watched == Control(ctlvent::Percentuale) && m_sel &&
        !m_caricando && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        OnKillFocusPercentuale();
    return CPaginaSezione::eventFilter(watched, event);
}

// ---- First showing -------------------------------------------------------------------------

void CVentilView::OnInitialUpdate() {
    // The form's texts by number.
    for (QWidget* w : m_modulo->findChildren<QWidget*>()) {
        const QVariant t = w->property("testo");
        if (!t.isValid() || t.toInt() < 0) continue;
        const QString testo = theTextTable.Text(t.toInt()).trimmed();
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(testo);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(testo);
    }
    CVentMandata* v = Ventilatore();
    if (!v) return;
    m_sel = std::make_unique<CVentilSelezione>(*v, m_opzioni, this);
    // The widths the profile keeps, and the margin switch.
    if (Profile* profilo = profiloPagine()) {
        m_sel->SetProfilo(profilo);
        m_sel->profiloFF = profilo->GetProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 0);
    }

    // The result grid: its set-up, the efficiency heading, the columns never shown.
    m_sel->InitGriglia();
    m_sel->griglia.SetValue(0, 7, QStringLiteral("η"));
    for (int c = 1; c <= m_sel->griglia.colCount(); ++c)
        if (colonnaSenzaLarghezza(c)) m_sel->griglia.SetColWidth(c, 0);
    m_risultati->setGrid(&m_sel->griglia);
    impostaColonne();

    // The option grid with a value column 350 wide.
    m_opzioni->SetSection(v);
    m_opzioni->ImpostaGriglia(350);

    m_sel->OnInitialUpdate();
    MostraControlli();
    RidisegnaGriglia();
}

// ---- The selection's state on the page ------------------------------------------------------

void CVentilView::mostraSelezione(int id, const SelezioneVentil& s) {
    auto* c = static_cast<QComboBox*>(Control(id));
    QSignalBlocker block(c);
    bool uguali = c->count() == int(s.voci.size());
    for (int i = 0; uguali && i < c->count(); ++i)
        uguali =
            c->itemText(i) == s.voci[size_t(i)].testo && c->itemData(i).toInt() == s.voci[size_t(i)].dato;
    if (!uguali) {
        c->clear();
        for (const SelezioneVentil::Voce& v : s.voci)
            c->addItem(v.testo, v.dato);
    }
    c->setCurrentIndex(s.scelta >= 0 && s.scelta < c->count() ? s.scelta : -1);
}

void CVentilView::MostraControlli() {
    if (!m_sel) return;
    ++m_caricando;
    for (const auto& [id, stato] : m_sel->controlli.controlli) {
        QWidget* w = Control(id);
        if (!w) continue;
        if (!sempreNascosto(id)) w->setVisible(stato.visibile);
        w->setEnabled(stato.abilitato);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->text() != stato.testo) e->setText(stato.testo);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // The summary label is the page's own (Aggiorna); a caption
            // keeps its text unless the selection gives it another.
            if (id == ctlvent::Riepilogo) continue;
            const bool didascalia = l->property("testo").isValid();
            if ((!didascalia || !stato.testo.isEmpty()) && l->text() != stato.testo) l->setText(stato.testo);
            grassetto(l, stato.grassetto || grassettoDellaPagina(id));
            coloreTesto(l, stato.colore);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!stato.testo.isEmpty() && b->text() != stato.testo) b->setText(stato.testo);
            if (b->isCheckable()) b->setChecked(stato.spuntato);
        }
    }
    const ControlliVentil& c = m_sel->controlli;
    mostraSelezione(ctlvent::Produttore, c.produttore);
    mostraSelezione(ctlvent::Serie, c.serie);
    mostraSelezione(ctlvent::SceltaMotore, c.tipoMotore);
    mostraSelezione(ctlvent::ZWall, c.zWall);
    --m_caricando;
}

void CVentilView::impostaColonne() {
    if (!m_sel) return;
    m_colonne = true;
    const grid::GridParam& g = m_sel->griglia;
    QHeaderView* h = m_risultati->horizontalHeader();
    for (int c = 1; c <= g.colCount(); ++c)
        m_risultati->setColumnHidden(c - 1, colonnaNascosta(c));
    // Column 0 is the row headers.
    const int righe = g.colWidth(0);
    m_risultati->verticalHeader()->setVisible(righe > 0);
    if (righe > 0) m_risultati->verticalHeader()->setFixedWidth(righe);
    // The heading row twice a row's height, unless the grid gives it one;
    // never lower than two lines of the screen's font.
    const int titoli = g.hasOwnRowHeight(0) ? g.rowHeight(0) : 2 * g.defaultRowHeight();
    h->setFixedHeight(std::max(titoli, 2 * (m_risultati->fontMetrics().height() + 4)));
    m_colonne = false;
}

void CVentilView::RidisegnaGriglia() {
    if (!m_sel) return;
    m_colonne = true;
    m_risultati->Redraw();
    m_colonne = false;
    impostaColonne();
}

void CVentilView::Aggiorna(int wParam, int lParam) {
    if (!section) return;
    auto* l = static_cast<QLabel*>(Control(ctlvent::Riepilogo));
    const QString t =
        (wParam & 0xFFFF) == 1 ? section->TestoInfo : theTextTable.Text(section->IdMessaggio).trimmed();
    if (l->text() != t) l->setText(t);
    coloreTesto(l, lParam != 0 ? kRossoScuro : kBlu);
}

void CVentilView::InviaHint(long hint, bool unita) {
    // The unit's document counts every view, this one too.
    updateHints().UpdateAllViews(unita ? nullptr : this, hint);
}

void CVentilView::CursoreAttesa(bool attesa) {
    if (attesa) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_attesa;
    } else if (m_attesa > 0) {
        QApplication::restoreOverrideCursor();
        --m_attesa;
    }
}

void CVentilView::MostraGrafico() {
    auto* grafico = dynamic_cast<IFanChartSection*>(section);
    if (!grafico) return;
    CDlgVentGraph dlg(window());
    dlg.m_pSezione = grafico;
    if (eseguiGrafico())
        eseguiGrafico()(dlg);
    else if (!piattaformaSenzaSchermo())
        dlg.exec();
}

int CVentilView::PixelPerPollice() const {
    return m_dpi > 0 ? m_dpi : logicalDpiY();
}

// ---- The user's actions --------------------------------------------------------------------

void CVentilView::dopoAzione() {
    MostraControlli();
    if (m_sel && m_risultati->gridModel()->rowCount() != m_sel->griglia.rowCount())
        RidisegnaGriglia();
    else
        m_risultati->viewport()->update();
}

void CVentilView::proprietaDopoScelta() {
    const CVentMandata* v = Ventilatore();
    if (!v || v->rigaselezionata < 0 || (v->Offerta && v->Offerta->InCaricamento)) return;
    if (aggiornaProprieta()) aggiornaProprieta()();
}

void CVentilView::OnCalcola() {
    if (!m_sel) return;
    m_sel->OnCalcola();
    dopoAzione();
    proprietaDopoScelta();
}

void CVentilView::OnCambioTipoMotore() {
    if (!m_sel) return;
    m_sel->OnCambioTipoMotore();
    dopoAzione();
}

void CVentilView::OnCambioProduttore(bool produttore) {
    if (!m_sel) return;
    m_sel->OnCambioProduttore(produttore);
    dopoAzione();
}

void CVentilView::OnGrafico() {
    if (!m_sel) return;
    m_sel->OnGrafico();
}

void CVentilView::OnKillFocusPercentuale() {
    if (!m_sel) return;
    m_sel->OnKillFocusPercentuale();
    dopoAzione();
}

void CVentilView::OnCambioZWall() {
    if (!m_sel) return;
    m_sel->OnCambioZWall();
    dopoAzione();
}

void CVentilView::OnInverti() {
    if (!m_sel) return;
    m_sel->OnInverti();
    dopoAzione();
}

void CVentilView::OnPMBlue() {
    if (!m_sel) return;
    m_sel->OnPMBlue();
    dopoAzione();
}

void CVentilView::OnCambioOpzione(int riga, int colonna) {
    if (!m_sel) return;
    m_sel->OnCambioOpzione(riga, colonna);
    dopoAzione();
}

int CVentilView::OnSceltaVentilatore(int indice, int riga) {
    if (!m_sel) return 0;
    const int esito = m_sel->OnSceltaVentilatore(indice, riga);
    dopoAzione();
    proprietaDopoScelta();
    return esito;
}

void CVentilView::OnClickGriglia(int riga, int colonna) {
    if (!m_sel) return;
    m_sel->OnClickGriglia(riga, colonna);
    dopoAzione();
    // A tick that took its row's fan.
    if (colonna == 1 && Ventilatore() && Ventilatore()->rigaselezionata == riga) proprietaDopoScelta();
}

void CVentilView::OnDestroy() {
    if (m_chiusa || !m_sel) return;
    m_chiusa = true;
    // The widths shown (hidden columns keep the grid's) into the profile.
    QHeaderView* h = m_risultati->horizontalHeader();
    for (int c = 1; c <= m_sel->griglia.colCount() && c <= h->count(); ++c)
        if (!h->isSectionHidden(c - 1)) m_sel->griglia.SetColWidth(c, h->sectionSize(c - 1));
    m_sel->SalvaLarghezze();
}

// ---- Messages and hints --------------------------------------------------------------------

LResult CVentilView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::GridValueChanged:
        OnCambioOpzione(int(wParam), int(lParam));
        return 0;
    case msg::FanGridNotice:
        return OnSceltaVentilatore(int(wParam), int(lParam));
    case msg::SectionToView:
        Aggiorna(int(wParam), int(lParam));
        return 0;
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    case msg::FanViewShowValues:
        if (m_sel) {
            m_sel->MostraValori();
            MostraControlli();
        }
        return 0;
    case msg::TabPageActivate:
        return 0;
    default:
        return CPaginaSezione::OnMessage(code, wParam, lParam);
    }
}

void CVentilView::OnUpdate(CHintObserver*, long hint, CHintObj* payload) {
    if (!IsInizializzata() || !m_sel) return;
    m_sel->OnUpdate(hint, payload);
    switch (hint) {
    case hint::BeforeRecalcOrSave:
    case hint::UnitRecalculated:
    case hint::SectionsLoaded:
        // The option grid shows what the section holds: a fan the model
        // chose since the grid was read has options of its own (its motor
        // kind among them). A choice of the user's is in the section already.
        m_opzioni->UpdateValoriAccessori();
        dopoAzione();
        break;
    case 8:
    case hint::RecalcFan:
    case hint::PricesRefreshed:
    case hint::SideRefreshAfterLoad:
    case hint::TestRun:
    case hint::FanSectionsChanged:
    case hint::FanViewRefresh:
    case hint::DesignConditionsChanged:
    case hint::ControlsChanged:
        dopoAzione();
        break;
    default:
        break;
    }
}

} // namespace zan
