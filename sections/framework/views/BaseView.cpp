/*
 * Builds the pages that show and edit a section's options, and the caption that sums the section
 * up. CBaseGrid lays out the grid and the common fields; the plenum, humidifier and controls pages
 * derive from it and override the loading of rows, the option rules and the hints. Data moves
 * through DoDataExchange: true stores the controls in the section, false shows the section in the
 * controls. OnInitialUpdate binds the section to the grid before InitAccessori readies the rows;
 * later hints and messages store or refresh the page.
 */
#include "sections/framework/views/BaseView.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/humidifiers/UmidifAdiabatici.h"
#include "sections/humidifiers/UmidifUgelli.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {
QString cifre(double v, int decimali) {
    // Only 2 gives decimals, any other count a whole number: 3.456 becomes "3.46" with 2 and "3"
    // with 0.
    return QString::asprintf(decimali == 2 ? "%.2f" : "%.0f", v);
}

void coloraEtichetta(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}
} // namespace

// ---- Caption ---------------------------------------------------------------------------------

QString TestoRiepilogo(CBaseSect* S) {
    // Each part after the name has its own condition: a length below 1, a weight of 0 or a
    // velocity that is not high leaves just that part out. Only a null section gives an empty
    // text.
    if (!S) return {};
    QString t = S->GetNomeSezione(0) + QLatin1Char(' ');
    const int lunghezza = S->GetLunghezza();
    if (lunghezza >= 1) t += QStringLiteral(" %1 %2 mm").arg(theTextTable.Text(90110)).arg(lunghezza);
    const double peso = S->GetPeso();
    if (peso > 0)
        t += QStringLiteral(" - %1 %2 kg").arg(theTextTable.Text(90097), QString::asprintf("%.1f", peso));
    if (S->IsVelocitaAlta()) {
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(S->IdSezione);
        // Without a catalogue row the limit reads 0.00; the warning is still given, because
        // IsVelocitaAlta has already decided it.
        const double limite = cfg ? cfg->ALLERTVELOCITY : 0.0;
        // Without a net passage at the position the velocity cannot be
        // given: the part is left out rather than showing an infinite figure.
        const COffer* o = S->Offerta;
        const int pos = S->Posizione;
        const double area = o ? double(o->GetBase1(pos)) * double(o->GetAlt1(pos)) : 0.0;
        if (area > 0) {
            // The factors turn mm² into m² and hours into seconds. With sides of 1000 and 1000 and
            // a flow of 9000, the divisor is 1000000 * 3600 / 1000000 = 3600 and v is 2.5, shown
            // as "2.50".
            const double v = o->GetPortata(pos) / (area * 3600.0 / 1000.0 / 1000.0);
            QString w = theTextTable.Text(156810);
            w.replace(QStringLiteral("(V1)"), cifre(RoundTo(limite, 2), 2));
            w.replace(QStringLiteral("(V2)"), cifre(RoundTo(v, 2), 2));
            t += w;
        }
    }
    if (S->IdSezione == SezRecuperatoreStatico) {
        const IServiziVista& srv = ServiziVista(S);
        QString w = theTextTable.Text(157000);
        // The sign is dropped and the figure rounded to a whole number: a difference of -312.6 is
        // shown as 313.
        w.replace(QStringLiteral("(V1)"), cifre(std::round(std::fabs(srv.GetDifferenzaPressione())), 0));
        w.replace(QStringLiteral("(V2)"),
                  cifre(std::round(std::fabs(srv.GetLimiteDifferenzaPressione())), 0));
        t += w;
    }
    return t;
}

void CBaseView::GetTestoRiepilogo(QWidget* target, CBaseSect* section) {
    const QString t = TestoRiepilogo(section);
    // A label or an edit takes the caption as its text, any other widget as its window title. A
    // null target is allowed: both casts give null and the last test ends the chain.
    if (auto* l = qobject_cast<QLabel*>(target))
        l->setText(t);
    else if (auto* e = qobject_cast<QLineEdit*>(target))
        e->setText(t);
    else if (target)
        target->setWindowTitle(t);
}

// ---- Option grid page ------------------------------------------------------------------------

CBaseGrid::CBaseGrid(QWidget* parent) : CBaseGrid(Dialogo::D132, parent) {}

CBaseGrid::CBaseGrid(Dialogo d, QWidget* parent) : CPaginaGriglia(parent) {
    m_griglia = aggiungi(1004, new CSectionGrid(this));
    m_griglia->SetDestinatario(this);
    SetGriglia(m_griglia);
    auto* form = new QFormLayout;
    m_testoLunghezza = aggiungi(1082, new QLabel(QStringLiteral("Lunghezza sezione"), this));
    m_lunghezza = aggiungi(1009, new QLineEdit(this));
    SoloLettura(m_lunghezza);
    m_lunghezza->setMaximumWidth(90);
    form->addRow(m_testoLunghezza, m_lunghezza);
    auto* view = aggiungi(1157, new QPushButton(QStringLiteral("View"), this));
    view->setEnabled(false);
    view->hide();
    m_layout->addWidget(m_griglia, 0, Qt::AlignLeft);
    m_layout->addLayout(form);
    // Only D132 has the two texts and the check box. The humidifier page is built as D310 and goes
    // without them, which is why the shared methods test these pointers before use.
    if (d == Dialogo::D132) {
        m_testo1 = aggiungi(1083, new QLabel(QStringLiteral("Modello Valvola : "), this));
        m_testo2 = aggiungi(1084, new QLabel(QStringLiteral("Pdc Ambiente :"), this));
        m_nonCertificati =
            aggiungi(1099, new QCheckBox(QStringLiteral("Filtri non certificati Eurovent"), this));
        // Hidden until the section is known: OnInitialUpdate shows the check box for filter
        // sections, and the controls page shows the texts through mostraTesti.
        m_testo1->hide();
        m_testo2->hide();
        m_nonCertificati->hide();
        m_layout->addWidget(m_testo1);
        m_layout->addWidget(m_testo2);
        m_layout->addWidget(m_nonCertificati);
        // clicked comes from the user and not from setChecked, so DoDataExchange(false) can fill
        // the box without writing back to the section.
        connect(m_nonCertificati, &QCheckBox::clicked, this, [this](bool on) {
            if (section) ServiziVista(section).SetFiltriNonCertificati(on ? 1 : 0);
        });
    }
    // An empty place for a derived page's own controls, above the message line; the humidifier
    // page fills it in its constructor.
    m_propri = new QVBoxLayout;
    m_layout->addLayout(m_propri);
    m_layout->addWidget(m_label);
    m_layout->addStretch(1);
}

void CBaseGrid::DoDataExchange(bool salva) {
    if (!section) return;
    // A section without a valid length (-1, the controls companion among
    // them) shows none rather than a negative figure.
    const int lunghezza = section->GetLunghezza();
    // Refreshed when storing too: the field is read-only, so there is never a typed length to take
    // from it.
    m_lunghezza->setText(lunghezza >= 0 ? QString::number(lunghezza) : QString());
    if (m_nonCertificati && IsSezioneFiltro(section)) {
        if (salva)
            ServiziVista(section).SetFiltriNonCertificati(m_nonCertificati->isChecked() ? 1 : 0);
        else
            m_nonCertificati->setChecked(ServiziVista(section).GetFiltriNonCertificati() != 0);
    }
    if (salva)
        m_griglia->ApplicaRighe();
    else
        m_griglia->UpdateValoriAccessori();
}

void CBaseGrid::InitAccessori() {
    // The base page has nothing more to load. The flag keeps the activation message and the
    // BeforeRecalcOrSave hint from initialising a page twice; an override must set it once its
    // rows are loaded.
    inizializzato = true;
}

void CBaseGrid::OnInitialUpdate() {
    DoDataExchange(false);
    m_testoLunghezza->setText(theTextTable.Text(90110));
    coloraEtichetta(m_label);
    // The section must be bound and the grid set up before InitAccessori, because the plenum and
    // controls pages load their rows there through this grid.
    m_griglia->SetSection(section);
    m_griglia->ImpostaGriglia(400);
    InitAccessori();
    // A page that loads its rows only now (plenum, controls) shows its grid
    // once it has rows.
    m_griglia->setVisible(m_griglia->model().grid().rowCount() > 0);
    const bool linea2 = GetLineaProdotto() == 2;
    m_testoLunghezza->setVisible(!linea2);
    m_lunghezza->setVisible(!linea2);
    if (m_testo1) {
        m_testo1->clear();
        m_testo2->clear();
        m_testo1->hide();
        m_testo2->hide();
    }
    if (m_nonCertificati && IsSezioneFiltro(section)) {
        m_nonCertificati->setText(theTextTable.Text(110568));
        m_nonCertificati->show();
    }
}

int CBaseGrid::OnCambioAccessorio(int row, int) {
    return RegoleGriglia(section, *m_griglia, row, this, [this](int mode, bool on) { Aggiorna(mode, on); });
}

void CBaseGrid::OnHint(long hint, CHintObj*) {
    switch (hint) {
    case hint::UnitRecalculated:
        DoDataExchange(false);
        break;
    case hint::SectionsLoaded:
        DoDataExchange(false);
        // The loaded values lock and unlock their rows again: a row a chosen
        // value disables shows greyed out, as it did before the unit was saved.
        if (m_griglia->model().loaded) m_griglia->ApplicaRighe();
        RegolaCarboniAttivi(section, *m_griglia);
        break;
    case hint::BeforeRecalcOrSave:
        // A page that is not ready yet is initialised first, so that a plenum or controls page has
        // its rows before they are applied.
        if (!inizializzato) InitAccessori();
        m_griglia->ApplicaRighe();
        break;
    default:
        break;
    }
}

LResult CBaseGrid::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::SectionCaption) {
        // The sender passes the widget that is to show the caption as a pointer in wParam; it must
        // be a live QWidget.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    }
    // There is no return here: after the late initialisation the message still goes on to
    // CPaginaGriglia.
    if (code == msg::TabPageActivate && IsInizializzata() && !inizializzato) InitAccessori();
    if (code == msg::GridValueChanged) {
        // The page deals with the change before it is sent on, so the recalculation finds the
        // option already handled. The caller gets the page's own result, not that of the message
        // sent on.
        const LResult esito = CPaginaGriglia::OnMessage(code, wParam, lParam);
        // The grid's change goes on to the main window, which recalculates
        // the unit: its length, height and summary follow the option at once.
        SendMessage(msg::GridValueChanged, wParam, lParam);
        return esito;
    }
    return CPaginaGriglia::OnMessage(code, wParam, lParam);
}

// ---- Plenum ----------------------------------------------------------------------------------

CPlenumView::CPlenumView(QWidget* parent) : CBaseGrid(parent) {
    // Holds loading back while OnInitialUpdate sets the grid up; InitAccessori enables it again
    // and loads the rows under the plenum's option type.
    m_griglia->model().loadEnabled = false;
}

void CPlenumView::InitAccessori() {
    m_griglia->model().loadEnabled = true;
    {
        // The inner block confines t to the load: it is destroyed before PlenumDopoCaricamento
        // runs.
        TipoTemporaneo t(section, TipoOpzioniPlenum);
        m_griglia->LoadAccessori(false);
    }
    inizializzato = true;
    PlenumDopoCaricamento(section, *m_griglia);
}

int CPlenumView::OnCambioAccessorio(int row, int column) {
    CBaseGrid::OnCambioAccessorio(row, column);
    // The row is read after the common rules have run, so RegolePlenum sees whatever they changed
    // in it.
    RegolePlenum(LeggiRiga(*m_griglia, row).accessorio);
    return 0;
}

void CPlenumView::OnHint(long hint, CHintObj* payload) {
    // The plenums send their hints to every view while their lengths are
    // computed, also while the unit's check edits the list: a page whose
    // plenum has already left the unit (its view not removed yet) has
    // nothing to refresh.
    const bool plenum = hint == hint::PlenumRefresh || hint == hint::PlenumRefresh1123;
    // The search compares pointers and does not read the section. Without a document the test is
    // skipped and the hint is handled; hints other than the two plenum ones pass in either case.
    if (plenum && documento &&
        std::find(documento->ListaSezioni.begin(), documento->ListaSezioni.end(), section) ==
            documento->ListaSezioni.end())
        return;
    CBaseGrid::OnHint(hint, payload);
    AggiornaPlenum(section, *m_griglia, hint);
}

// ---- Humidifiers -----------------------------------------------------------------------------

CUmidificatoriView::CUmidificatoriView(QWidget* parent) : CBaseGrid(Dialogo::D310, parent) {
    auto* stato = new QGridLayout;
    m_ingresso = aggiungi(1183, new QLabel(QStringLiteral("Condizioni di ingresso"), this));
    m_uscita = aggiungi(1184, new QLabel(QStringLiteral("Condizioni di uscita"), this));
    static const char* const unita[] = {"°C", "%", "°C", "%"};
    // Row i / 2 holds the inlet (0) or the outlet (1), and i % 2 picks temperature or humidity: i
    // = 3 puts its edit in row 1, column 3 and its unit in column 4. DoDataExchange relies on this
    // order.
    for (int i = 0; i < 4; ++i) {
        m_stato[i] = aggiungi(1010 + i, new QLineEdit(this));
        m_stato[i]->setMaximumWidth(70);
        stato->addWidget(m_stato[i], i / 2, 1 + (i % 2) * 2);
        stato->addWidget(new QLabel(QString::fromUtf8(unita[i]), this), i / 2, 2 + (i % 2) * 2);
    }
    // The outlet is a result, so its two fields cannot be typed in.
    m_stato[2]->setEnabled(false);
    m_stato[3]->setEnabled(false);
    stato->addWidget(m_ingresso, 0, 0);
    stato->addWidget(m_uscita, 1, 0);
    m_trattamento = aggiungi(1144, new QPushButton(QStringLiteral("Tratt."), this));
    m_calcola = aggiungi(1080, new QPushButton(QStringLiteral("Calcola"), this));
    stato->addWidget(m_trattamento, 0, 5);
    stato->addWidget(m_calcola, 1, 5);
    stato->setColumnStretch(6, 1);
    m_propri->addLayout(stato);
    m_stampa = aggiungi(1211, new QCheckBox(QStringLiteral("Stampa trattamenti"), this));
    m_stampa->hide();
    m_propri->addWidget(m_stampa);
    connect(m_calcola, &QPushButton::clicked, this, [this] { OnCalcolaUscita(); });
    connect(m_trattamento, &QPushButton::clicked, this, [this] { OnTrattamento(); });
    connect(m_stampa, &QCheckBox::clicked, this, [this] {
        if (!section) return;
        if (section->Offerta) section->Offerta->ResetPrezzo();
        // The check box is stored before the messages go out, so that a view refreshing itself
        // reads the new flag.
        DoDataExchange(true);
        SendMessage(msg::RefreshUnitView);
        if (section->Offerta) section->Offerta->UpdateVentViews(section->Posizione);
    });
}

void CUmidificatoriView::OnInitialUpdate() {
    CBaseGrid::OnInitialUpdate();
    const auto testo = [](QWidget* w, int id) {
        const QString t = theTextTable.Text(id);
        // A blank entry in the text table keeps the caption given in the constructor.
        // QAbstractButton covers the push buttons and the check box alike.
        if (t.trimmed().isEmpty()) return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->setText(t);
        else if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(t);
    };
    testo(m_ingresso, 148141);
    testo(m_uscita, 148142);
    testo(m_stampa, 167680);
    testo(m_calcola, 10450);
    testo(m_trattamento, 148140);
    DoDataExchange(false);
}

void CUmidificatoriView::DoDataExchange(bool salva) {
    CBaseGrid::DoDataExchange(salva);
    auto* s = dynamic_cast<CUmidificatore*>(section);
    if (!s) return;
    // Same order as m_stato: inlet temperature and humidity, then the outlet's. The loops below
    // pair the two arrays by index.
    double* campi[4] = {&s->TempIngresso, &s->UmRelIngresso, &s->TempUscita, &s->UmRelUscita};
    if (salva) {
        // Only the inlet is typed; a field that is not a number keeps the
        // section's value (and shows it again).
        for (int i = 0; i < 2; ++i) {
            bool ok = false;
            const double v = QLocale().toDouble(m_stato[i]->text().trimmed(), &ok);
            const double w = ok ? v : m_stato[i]->text().trimmed().toDouble(&ok);
            if (ok && std::isfinite(w)) *campi[i] = w;
        }
        s->StampaTrattamenti = m_stampa->isChecked() ? 1 : 0;
    }
    // An outlet of 0 / 0 is one not calculated yet: the edits stay empty.
    const bool senzaUscita = s->TempUscita == 0 && s->UmRelUscita == 0;
    for (int i = 0; i < 4; ++i)
        m_stato[i]->setText(i >= 2 && senzaUscita ? QString() : FormatNumber(*campi[i], 2));
    m_stampa->setChecked(s->StampaTrattamenti != 0);
}

void CUmidificatoriView::OnCalcolaUscita(bool dopoCaricamento) {
    if (!section) return;
    // The calculation works on the section's values, so the typed inlet has to be stored before it
    // and the outlet shown after it.
    DoDataExchange(true);
    // The section's own outlet rule (CalcolaUscitaAdiabatica for the pack
    // and nozzle kinds), which leaves it calculated only on success.
    ServiziVista(section).CalcolaUscita();
    DoDataExchange(false);
    if (auto* s = dynamic_cast<CUmidificatore*>(section); s && !s->CalcoloOk) {
        // After a load the page says it in its message line (the section has
        // logged it); the user's command gets the message box.
        if (dopoCaricamento)
            mostraSenzaUscita();
        else
            MessageBox(theTextTable.Text(30240));
    }
    SendMessage(msg::RefreshUnitView);
}

void CUmidificatoriView::mostraSenzaUscita() {
    m_label->setText(theTextTable.Text(30240));
}

void CUmidificatoriView::OnTrattamento() {
    auto* s = dynamic_cast<CUmidificatore*>(section);
    if (!s) return;
    // Cleared even when the offer does not calculate treatments: the section then counts as not
    // calculated, which is what OnCalcolaUscita tests for.
    s->CalcoloOk = 0;
    if (s->Offerta && s->Offerta->CALCOLATRATTAMENTI) {
        DoDataExchange(true);
        const bool ok = IngressoDaTrattamento(*s);
        // Shows the inlet the section now holds; left as they were, the fields would write the old
        // inlet back at the next DoDataExchange(true).
        DoDataExchange(false);
        if (!ok) MessageBox(theTextTable.Text(30240));
    }
    SendMessage(msg::RefreshUnitView);
}

int CUmidificatoriView::OnCambioAccessorio(int row, int) {
    // These rules take the place of the common ones; the base handler is not called.
    return RegoleUmidificatore(section, *m_griglia, row);
}

void CUmidificatoriView::OnHint(long hint, CHintObj* payload) {
    CBaseGrid::OnHint(hint, payload);
    auto* s = dynamic_cast<CUmidificatore*>(section);
    if (!s) return;
    if (hint == hint::BeforeRecalcOrSave || hint == hint::PricesRefreshed || hint == 1067)
        if (auto* u = dynamic_cast<CUmidifUgelli*>(s); u && RichiedeParaspruzzi(*u))
            m_griglia->SetValoreAccessorio(76, 206);
    switch (hint) {
    case hint::SectionsLoaded:
        // With true a failure goes to the page's message line, so loading a unit opens no message
        // box from here.
        OnCalcolaUscita(true);
        break;
    case hint::BeforeRecalcOrSave:
    case hint::PricesRefreshed:
    case 14:
    case hint::DesignConditionsChanged:
        DoDataExchange(true);
        break;
    case hint::TreatmentData: {
        // While the offer does not calculate treatments the hint is ignored and the section keeps
        // its outlet.
        if (!(s->Offerta && s->Offerta->CALCOLATRATTAMENTI)) break;
        const bool ok = UscitaDaTrattamento(*s);
        DoDataExchange(false);
        if (!ok) mostraSenzaUscita();
        break;
    }
    case hint::AirTreatment1061:
        DoDataExchange(false);
        break;
    case hint::UnitRecalculated:
        // No warning leaves the section without a message (0), as a unit
        // recalculated without its views holds it.
        s->SetIdMessaggio(AvvisoDopoRicalcolo(*s));
        // Follows the new message id, so that the refresh can find it in the section.
        Aggiorna(0, true);
        break;
    default:
        break;
    }
}

// ---- Controls page --------------------------------------------------------------------------

CRegolazioneTabView::CRegolazioneTabView(QWidget* parent) : CBaseGrid(parent) {
    m_griglia->model().loadEnabled = false;
}

void CRegolazioneTabView::InitAccessori() {
    // Leaving here also keeps inizializzato false, so the next activation or BeforeRecalcOrSave
    // hint tries again, in case the type has become valid.
    if (!IsTipoRegolazioneValido(section)) return; // the grid stays empty
    m_griglia->model().loadEnabled = true;
    m_griglia->LoadAccessori(false);
    inizializzato = true;
}

void CRegolazioneTabView::DoDataExchange(bool salva) {
    CBaseGrid::DoDataExchange(salva);
    // The texts are fetched again in both directions, since they are derived and not edited here.
    // The labels exist because this page is built on D132.
    const TestiRegolazione t = TestiProprietario(section);
    m_testo1->setText(t.testo1);
    m_testo2->setText(t.testo2);
}

void CRegolazioneTabView::mostraTesti(bool visibili, const QString& t1, const QString& t2) {
    m_testo1->setText(t1);
    m_testo2->setText(t2);
    m_testo1->setVisible(visibili);
    m_testo2->setVisible(visibili);
}

void CRegolazioneTabView::OnInitialUpdate() {
    CBaseGrid::OnInitialUpdate();
    const TestiRegolazione t = TestiProprietario(section);
    // Must come after the base call, which clears and hides both labels.
    mostraTesti(TestiRegolazioneVisibili(section), t.testo1, t.testo2);
}

int CRegolazioneTabView::OnCambioAccessorio(int row, int) {
    return RegoleRegolazione(section, *m_griglia, row);
}

void CRegolazioneTabView::OnHint(long hint, CHintObj* payload) {
    // Runs for every hint and ahead of the base handler. Only the three hints below change which
    // texts are visible; for the others the returned texts are not used.
    const TestiRegolazione t = AggiornaRegolazione(section, *m_griglia, hint, payload);
    if (hint == hint::ControlsChanged || hint == hint::CoilOrRegenerativeCommand ||
        hint == hint::RotaryRecoveryNotice)
        mostraTesti(t.visibili, t.testo1, t.testo2);
    CBaseGrid::OnHint(hint, payload);
}

} // namespace zan
