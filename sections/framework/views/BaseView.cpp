#include "sections/framework/views/BaseView.h"

#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/SectionGridView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace zan {

namespace {
QString cifre(double v, int decimali) {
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
    if (!S) return {};
    QString t = S->GetNomeSezione(0) + QLatin1Char(' ');
    const int lunghezza = S->GetLunghezza();
    if (lunghezza >= 1) t += QStringLiteral(" %1 %2 mm").arg(theTextTable.Text(90110)).arg(lunghezza);
    const double peso = S->GetPeso();
    if (peso > 0)
        t += QStringLiteral(" - %1 %2 kg").arg(theTextTable.Text(90097), QString::asprintf("%.1f", peso));
    if (S->IsVelocitaAlta()) {
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(S->IdSezione);
        const double limite = cfg ? cfg->ALLERTVELOCITY : 0.0;
        // Without a net passage at the position the velocity cannot be
        // given: the part is left out rather than showing an infinite figure.
        const COffer* o = S->Offerta;
        const int pos = S->Posizione;
        const double area = o ? double(o->GetBase1(pos)) * double(o->GetAlt1(pos)) : 0.0;
        if (area > 0) {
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
        w.replace(QStringLiteral("(V1)"), cifre(std::round(std::fabs(srv.GetDifferenzaPressione())), 0));
        w.replace(QStringLiteral("(V2)"),
                  cifre(std::round(std::fabs(srv.GetLimiteDifferenzaPressione())), 0));
        t += w;
    }
    return t;
}

void CBaseView::GetTestoRiepilogo(QWidget* target, CBaseSect* section) {
    const QString t = TestoRiepilogo(section);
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
    if (d == Dialogo::D132) {
        m_testo1 = aggiungi(1083, new QLabel(QStringLiteral("Modello Valvola : "), this));
        m_testo2 = aggiungi(1084, new QLabel(QStringLiteral("Pdc Ambiente :"), this));
        m_nonCertificati =
            aggiungi(1099, new QCheckBox(QStringLiteral("Filtri non certificati Eurovent"), this));
        m_testo1->hide();
        m_testo2->hide();
        m_nonCertificati->hide();
        m_layout->addWidget(m_testo1);
        m_layout->addWidget(m_testo2);
        m_layout->addWidget(m_nonCertificati);
        connect(m_nonCertificati, &QCheckBox::clicked, this, [this](bool on) {
            if (section) ServiziVista(section).SetFiltriNonCertificati(on ? 1 : 0);
        });
    }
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
    inizializzato = true;
}

void CBaseGrid::OnInitialUpdate() {
    DoDataExchange(false);
    m_testoLunghezza->setText(theTextTable.Text(90110));
    coloraEtichetta(m_label);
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
        RegolaCarboniAttivi(section, *m_griglia);
        break;
    case hint::BeforeRecalcOrSave:
        if (!inizializzato) InitAccessori();
        m_griglia->ApplicaRighe();
        break;
    default:
        break;
    }
}

LResult CBaseGrid::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::SectionCaption) {
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    }
    if (code == msg::TabPageActivate && IsInizializzata() && !inizializzato) InitAccessori();
    return CPaginaGriglia::OnMessage(code, wParam, lParam);
}

// ---- Plenum ----------------------------------------------------------------------------------

CPlenumView::CPlenumView(QWidget* parent) : CBaseGrid(parent) {
    m_griglia->model().loadEnabled = false;
}

void CPlenumView::InitAccessori() {
    m_griglia->model().loadEnabled = true;
    {
        TipoTemporaneo t(section, TipoOpzioniPlenum);
        m_griglia->LoadAccessori(false);
    }
    inizializzato = true;
    PlenumDopoCaricamento(section, *m_griglia);
}

int CPlenumView::OnCambioAccessorio(int row, int column) {
    CBaseGrid::OnCambioAccessorio(row, column);
    RegolePlenum(LeggiRiga(*m_griglia, row).accessorio);
    return 0;
}

void CPlenumView::OnHint(long hint, CHintObj* payload) {
    // The plenums send their hints to every view while their lengths are
    // computed, also while the unit's check edits the list: a page whose
    // plenum has already left the unit (its view not removed yet) has
    // nothing to refresh.
    const bool plenum = hint == hint::PlenumRefresh || hint == hint::PlenumRefresh1123;
    if (plenum && documento &&
        std::find(documento->ListaSezioni.begin(), documento->ListaSezioni.end(), section) ==
            documento->ListaSezioni.end())
        return;
    CBaseGrid::OnHint(hint, payload);
    AggiornaPlenum(section, *m_griglia, hint);
}

// ---- Humidifiers -----------------------------------------------------------------------------

CUmidificatoriView::CUmidificatoriView(QWidget* parent) : CBaseGrid(Dialogo::D310, parent) {
    auto* calcola = aggiungi(1080, new QPushButton(QStringLiteral("Calcola"), this));
    m_propri->addWidget(calcola, 0, Qt::AlignLeft);
    connect(calcola, &QPushButton::clicked, this, [this] { OnCalcolaUscita(); });
}

void CUmidificatoriView::OnCalcolaUscita() {
    if (section) ServiziVista(section).CalcolaUscita();
}

int CUmidificatoriView::OnCambioAccessorio(int row, int) {
    return RegoleUmidificatore(section, *m_griglia, row);
}

// ---- Controls page --------------------------------------------------------------------------

CRegolazioneTabView::CRegolazioneTabView(QWidget* parent) : CBaseGrid(parent) {
    m_griglia->model().loadEnabled = false;
}

void CRegolazioneTabView::InitAccessori() {
    if (!IsTipoRegolazioneValido(section)) return; // the grid stays empty
    m_griglia->model().loadEnabled = true;
    m_griglia->LoadAccessori(false);
    inizializzato = true;
}

void CRegolazioneTabView::DoDataExchange(bool salva) {
    CBaseGrid::DoDataExchange(salva);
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
    mostraTesti(TestiRegolazioneVisibili(section), t.testo1, t.testo2);
}

int CRegolazioneTabView::OnCambioAccessorio(int row, int) {
    return RegoleRegolazione(section, *m_griglia, row);
}

void CRegolazioneTabView::OnHint(long hint, CHintObj* payload) {
    const TestiRegolazione t = AggiornaRegolazione(section, *m_griglia, hint, payload);
    if (hint == hint::ControlsChanged || hint == hint::CoilOrRegenerativeCommand ||
        hint == hint::RotaryRecoveryNotice)
        mostraTesti(t.visibili, t.testo1, t.testo2);
    CBaseGrid::OnHint(hint, payload);
}

} // namespace zan
