/*
 * Implements what the grid pages share and, on top of it, the mixing-box page. Messages from the
 * option grid and program-wide hints both arrive in the shared base, which passes them to the
 * derived page's OnCambioAccessorio and OnHint. The mixing-box page moves its data through
 * DoDataExchange in both directions, and the hint decides which one. Its section must be set
 * before the initial update, because that step loads the controls, sets up the grid and applies
 * the vertical-execution and product-line rules.
 */
#include "sections/framework/views/SectionPages.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/MixingBoxRules.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/SectionGridView.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace zan {

namespace {
const QColor RossoScuro(128, 0, 0);
const QColor Blu(0, 0, 128);

void colora(QLabel* l, const QColor& c, bool bold) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

// Stands in for the option grid of a page that has none: the rules then change nothing.
struct GrigliaVuota : IGrigliaPagina {
    int SetValoreAccessorio(int, int) override { return 0; }
    void BloccaAccessorio(int, int) override {}
    void SbloccaAccessorio(int, int) override {}
    void UpdateValoriAccessori() override {}
    int ApplicaRighe() override { return 0; }
    QString GetTestoCella(int, int) const override { return {}; }
};

QFont verdana8() {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    return f;
}
} // namespace

// ---- Shared page -----------------------------------------------------------------------------

CPaginaGriglia::CPaginaGriglia(QWidget* parent) : CPaginaSezione(parent), m_layout(new QVBoxLayout(this)) {
    setFont(verdana8());
    m_layout->setContentsMargins(6, 6, 6, 6);
    // The label is created here but gets no place in the layout; the derived page adds it where it
    // wants it, as CBaseGridRT does below its own controls.
    m_label = aggiungi(1149, new QLabel(this));
    m_label->setWordWrap(true);
    m_hints = updateHints().attach(this);
}

CPaginaGriglia::~CPaginaGriglia() = default;

void CPaginaGriglia::SoloLettura(QLineEdit* field) {
    field->setReadOnly(true);
    QPalette p = field->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Window));
    field->setPalette(p);
}

QWidget* CPaginaGriglia::Control(int id) const {
    const auto it = m_controlli.find(id);
    return it == m_controlli.end() ? nullptr : it->second;
}

void CPaginaGriglia::SetEvidenziato(bool on) {
    if (on == m_evidenziato) return;
    m_evidenziato = on;
    colora(m_label, on ? RossoScuro : Blu, on);
}

void CPaginaGriglia::Aggiorna(int mode, bool highlight) {
    if (!section) return;
    SetEvidenziato(highlight);
    // Only the low 16 bits choose the text: mode 0x10001 masks to 1 and shows TestoInfo, while
    // 0x10000 masks to 0 and shows the text of IdMessaggio.
    const QString t = (mode & 0xFFFF) == 1 ? section->TestoInfo : theTextTable.Text(section->IdMessaggio);
    if (m_label->text() != t) m_label->setText(t);
}

LResult CPaginaGriglia::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    // The grid sends the row in wParam and the column in lParam; what the derived page returns
    // goes back to the sender.
    if (code == msg::GridValueChanged) return OnCambioAccessorio(int(wParam), int(lParam));
    if (code == msg::SectionToView) {
        Aggiorna(int(wParam), lParam != 0);
        return 0;
    }
    return CPaginaSezione::OnMessage(code, wParam, lParam);
}

void CPaginaGriglia::OnUpdate(CHintObserver*, long hint, CHintObj* payload) {
    if (!IsInizializzata()) return; // before the window is set up
    OnHint(hint, payload);
}

// ---- Mixing-box page -------------------------------------------------------------------------

CBaseGridRT::CBaseGridRT(QWidget* parent) : CPaginaGriglia(parent) {
    m_griglia = aggiungi(1004, new CSectionGrid(this));
    m_griglia->SetDestinatario(this);
    // The grid is held twice: here as the window that OnInitialUpdate sets up, and in the base as
    // the interface the rules work on. Rule code goes through Griglia(), which SetGriglia can
    // point elsewhere.
    SetGriglia(m_griglia);
    auto* grid = m_griglia;
    auto* form = new QFormLayout;
    m_testoLunghezza = aggiungi(1082, new QLabel(QStringLiteral("Lunghezza sezione"), this));
    m_lunghezza = aggiungi(1009, new QLineEdit(this));
    SoloLettura(m_lunghezza);
    form->addRow(m_testoLunghezza, m_lunghezza);
    m_testoPortata = aggiungi(1083, new QLabel(QStringLiteral("Portata aria"), this));
    m_portata = aggiungi(1010, new QLineEdit(this));
    m_lunghezza->setMaximumWidth(90);
    m_portata->setMaximumWidth(90);
    form->addRow(m_testoPortata, m_portata);
    m_verticale = aggiungi(1163, new QCheckBox(QStringLiteral("Esecuzione verticale"), this));
    auto* view = aggiungi(1157, new QPushButton(QStringLiteral("View"), this));
    view->setEnabled(false);
    view->hide();
    m_layout->addWidget(grid, 0, Qt::AlignLeft);
    m_layout->addLayout(form);
    m_layout->addWidget(m_verticale);
    m_layout->addWidget(m_label);
    m_layout->addStretch(1);
    // The clicked signal comes from the user and not from setChecked, so OnInitialUpdate has to
    // call OnEsecuzioneVerticale itself after ticking the box for a vertical unit.
    connect(m_verticale, &QCheckBox::clicked, this, [this] { OnEsecuzioneVerticale(); });
    connect(m_portata, &QLineEdit::textChanged, this, [this] { OnCambioPortata(); });
}

void CBaseGridRT::DoDataExchange(bool salva) {
    if (!section) return;
    IServiziVista& srv = ServiziVista(section);
    if (salva) {
        double q = 0;
        // A text that is no number leaves the section's flow as it was and turns the field light
        // red. The grid rows are still applied, so a bad flow does not hold back the options.
        m_portataErrata = !LeggiPortata(m_portata->text(), q);
        if (!m_portataErrata) srv.SetPortataCamera(q);
        m_portata->setStyleSheet(
            m_portataErrata ? QStringLiteral("QLineEdit { background: rgb(255, 220, 220); }") : QString());
        if (Griglia()) Griglia()->ApplicaRighe();
        return;
    }
    // setText emits textChanged, which leads to OnCambioPortata. Without this flag, filling the
    // flow field would start a save in the middle of the load.
    m_caricando = true;
    // A linked box is part of its box: its page shows the box's length. A
    // box not sized yet (no valid length) shows none rather than a 0.
    const CBaseSect* box = srv.GetCameraMadre() ? srv.GetCameraMadre() : section;
    // A length of 0 shows as "0" only when the box is valid; 0 on a box that is not valid, or a
    // negative length, leaves the field empty.
    const bool conLunghezza = box->Lunghezza > 0 || (box->Lunghezza == 0 && box->Valida);
    m_lunghezza->setText(conLunghezza ? QString::number(box->Lunghezza) : QString());
    // The C locale writes a decimal point whatever the user's locale is, and 12 significant digits
    // keep a flow such as 12500.5 whole.
    m_portata->setText(QLocale::c().toString(srv.GetPortataCamera(), 'g', 12));
    m_portata->setStyleSheet(QString());
    m_portataErrata = false;
    m_caricando = false;
    if (Griglia()) Griglia()->UpdateValoriAccessori();
}

void CBaseGridRT::OnInitialUpdate() {
    DoDataExchange(false);
    colora(m_label, RossoScuro, true);
    m_griglia->SetSection(section);
    m_griglia->ImpostaGriglia(400);
    const bool mostra = MostraEsecuzioneVerticale(section);
    m_verticale->setVisible(mostra);
    if (mostra && IsUnitaVerticale(section->Offerta)) {
        m_verticale->setChecked(true);
        OnEsecuzioneVerticale();
    }
    const bool linea2 = GetLineaProdotto() == 2;
    m_testoLunghezza->setVisible(!linea2);
    m_lunghezza->setVisible(!linea2);
    if (linea2 && Griglia()) BlocchiLinea2(section, *Griglia());
    // The captions given in the constructor hold only until here, where the text table supplies
    // them.
    m_testoLunghezza->setText(theTextTable.Text(90110));
    m_testoPortata->setText(theTextTable.Text(15030));
    m_verticale->setText(theTextTable.Text(14875));
}

void CBaseGridRT::OnEsecuzioneVerticale() {
    if (!section) return;
    CBaseSect* terzaSezione = nullptr;
    IGrigliaPagina* terza = nullptr;
    if (vistaTab)
        if (auto* p = dynamic_cast<CBaseGridRT*>(vistaTab->GetVista(2))) {
            terzaSezione = p->section;
            terza = p->Griglia();
        }
    GrigliaVuota nessuna;
    EsecuzioneVerticale(section, Griglia() ? *Griglia() : nessuna, m_verticale->isChecked(), terzaSezione,
                        terza);
}

void CBaseGridRT::OnCambioPortata() {
    if (m_caricando) return;
    // The save takes the whole page, grid rows included, and not just the flow.
    if (PortataDaSalvare(m_portata->text())) DoDataExchange(true);
}

int CBaseGridRT::OnCambioAccessorio(int row, int) {
    if (section && Griglia()) RegoleCameraMiscela(section, *Griglia(), row, this);
    return 0;
}

void CBaseGridRT::OnHint(long hint, CHintObj*) {
    switch (hint) {
    case hint::UnitRecalculated:
    case hint::SectionsLoaded:
    case hint::MixingBoxChanged:
        DoDataExchange(false);
        break;
    case hint::BeforeRecalcOrSave:
    case hint::BeforePrint:
    case hint::PricesRefreshed:
        DoDataExchange(true);
        break;
    default:
        return;
    }
    // Of the six hints handled above, only these three go on to the flow check, after the exchange
    // so that it works on current data. MixingBoxChanged, BeforeRecalcOrSave and BeforePrint leave
    // the label alone.
    if (hint == hint::UnitRecalculated || hint == hint::SectionsLoaded || hint == hint::PricesRefreshed)
        ApplicaControlloPortate(section, [this](int mode, bool on) { Aggiorna(mode, on); });
}

} // namespace zan
