/*
 * Shows a multizone section as five tabs: its own page with the options grid and the outlet
 * number, then one page for each embedded coil. InitialUpdate prepares the coils, builds the
 * pages, points each at its section and finally registers the view in the section's
 * VistaMultizona, through which IsValida sends its messages. DoDataExchange moves values between
 * fields and section, true meaning from the fields to the section. The destructor takes the
 * registration back, so the section is not left pointing at a destroyed view.
 */
#include "sections/multizone/views/MultizonaTabView.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/BatteriaCondView.h"
#include "sections/coils/views/BatteriaEvapView.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/multizone/MultizonaSect.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace zan {

namespace {

void coloraEtichetta(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 0));
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
}

// The page captions: the section's own, the water heating coil, the water
// cooling coil, the steam coil, the DX evaporator.
constexpr int kTestiPagine[] = {13010, 13020, 1157030, 13040, 13050};

} // namespace

// ---- The section's own page ----------------------------------------------------------------

CMultizonaTab1::CMultizonaTab1(QWidget* parent) : CPaginaGriglia(parent) {
    setObjectName(QStringLiteral("CMultizonaTab1"));
    m_titolo = aggiungi(1151, new QLabel(this));
    QFont f = m_titolo->font();
    f.setBold(true);
    m_titolo->setFont(f);
    m_griglia = aggiungi(1064, new CSectionGrid(this));
    m_griglia->SetDestinatario(this);
    SetGriglia(m_griglia);
    auto* form = new QFormLayout;
    m_testoPartenze = new QLabel(QStringLiteral("N° partenze"), this);
    m_partenze = aggiungi(1009, new QLineEdit(this));
    m_partenze->setValidator(new QIntValidator(0, 99, m_partenze));
    m_partenze->setMaximumWidth(90);
    form->addRow(m_testoPartenze, m_partenze);
    // The message label is the page's label 1062.
    aggiungi(1062, m_label);
    m_layout->addWidget(m_titolo);
    m_layout->addWidget(m_griglia, 0, Qt::AlignLeft);
    m_layout->addLayout(form);
    m_layout->addWidget(m_label);
    m_layout->addStretch(1);
    // Edits are written to the section as soon as the field is left, but not before the page is
    // initialised, when the field does not yet show the section's value.
    connect(m_partenze, &QLineEdit::editingFinished, this, [this] {
        if (IsInizializzata()) DoDataExchange(true);
    });
}

CMultizonaSect* CMultizonaTab1::Multizona() const {
    // Null when the page has no section or one of another type, so callers must test it.
    return dynamic_cast<CMultizonaSect*>(section);
}

void CMultizonaTab1::DoDataExchange(bool salva) {
    CMultizonaSect* m = Multizona();
    if (!m) return;
    if (salva) {
        bool ok = false;
        // Text that is not a number of 0 or more is replaced by the section's current value, so
        // field and section agree again. An empty field takes this path too, since it does not
        // convert.
        const int n = m_partenze->text().trimmed().toInt(&ok);
        if (ok && n >= 0)
            m->NPartenze = n;
        else
            m_partenze->setText(QString::number(m->NPartenze));
        m_griglia->ApplicaRighe();
    } else {
        m_partenze->setText(QString::number(m->NPartenze));
        m_griglia->UpdateValoriAccessori();
    }
}

void CMultizonaTab1::OnInitialUpdate() {
    coloraEtichetta(m_label);
    m_titolo->setText(theTextTable.Text(13000));
    m_testoPartenze->setText(theTextTable.Text(1157000));
    // The grid gets its section before it is set up, and the exchange that fills in the values
    // comes after both.
    m_griglia->SetSection(section);
    m_griglia->ImpostaGriglia(280);
    m_griglia->SetTitolo(theTextTable.Text(25000));
    DoDataExchange(false);
    // A message number left on the section by an earlier check is taken into account as soon as
    // the page opens, without waiting for a change.
    if (section) Aggiorna(0, section->IdMessaggio != 0);
}

int CMultizonaTab1::OnCambioAccessorio(int row, int) {
    return RegoleGriglia(section, *m_griglia, row, this, [this](int mode, bool on) { Aggiorna(mode, on); });
}

void CMultizonaTab1::OnHint(long hint, CHintObj*) {
    // Edits still in the fields are stored before a recalculation or a save, and the fields are
    // read back once the unit is recalculated.
    if (hint == hint::BeforeRecalcOrSave)
        DoDataExchange(true);
    else if (hint == hint::UnitRecalculated)
        DoDataExchange(false);
}

LResult CMultizonaTab1::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::SectionCaption) {
        // For this message wParam carries a widget pointer, so a sender must pass a live QWidget.
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    }
    return CPaginaGriglia::OnMessage(code, wParam, lParam);
}

// ---- The tab view -------------------------------------------------------------------------------

CMultizonaTabView::CMultizonaTabView(QWidget* parent) : CTabFormView(parent) {
    setObjectName(QStringLiteral("CMultizonaTabView"));
    // The index must match both kTestiPagine and the sezioni array in InitialUpdate: caption, page
    // and section are paired by position alone. Pages 1 and 2 share a class because both show
    // water coils.
    creaPagina = [](int index) -> CPaginaSezione* {
        switch (index) {
        case 0:
            return new CMultizonaTab1;
        case 1:
        case 2:
            return new CBatteriaBaseView;
        case 3:
            return new CBatteriaCondView;
        case 4:
            return new CBatteriaEvapView;
        default:
            return nullptr;
        }
    };
}

CMultizonaTabView::~CMultizonaTabView() {
    // The section forgets this view while the unit still holds it.
    if (m_multizona && documento &&
        std::find(documento->ListaSezioni.begin(), documento->ListaSezioni.end(), m_multizona) !=
            documento->ListaSezioni.end() &&
        m_multizona->VistaMultizona == this)
        m_multizona->VistaMultizona = nullptr;
}

bool CMultizonaTabView::InitialUpdate(CBaseSect* s, COffer* doc) {
    section = s;
    documento = doc;
    m_multizona = dynamic_cast<CMultizonaSect*>(s);
    if (!m_multizona) {
        MessageBox(QStringLiteral("Unable to create tabview"), {}, MsgButtons::Ok);
        return false;
    }
    tipoSezione = s->IdSezione;
    CMultizonaSect& m = *m_multizona;
    // The coils are made heating and cooling coils; a loaded coil already
    // is one, and giving the type again would put the defaults over its inputs.
    if (m.BatteriaCaldo.IdSezione != SezBatteriaCalda || !m.BatteriaCaldo.IsRiscaldamento())
        m.BatteriaCaldo.SetTipoBatteria(SezBatteriaCalda);
    if (m.BatteriaFreddo.IdSezione != SezBatteriaFredda || !m.BatteriaFreddo.IsRaffreddamento())
        m.BatteriaFreddo.SetTipoBatteria(SezBatteriaFredda);
    for (CBatteriaSect* b : m.Batterie()) {
        // The pages read unit and position from the coils, so these are set before any page is
        // created.
        b->Offerta = m.Offerta;
        b->SetPosizione(m.Posizione);
    }
    CBaseSect* sezioni[] = {&m, &m.BatteriaCaldo, &m.BatteriaFreddo, &m.BatteriaCond, &m.BatteriaEvap};
    for (int i = 0; i < 5; ++i) {
        const QString label = theTextTable.Text(kTestiPagine[i]).trimmed();
        CPaginaSezione* page = AddVista(
            label, [this, i] { return creaPagina ? creaPagina(i) : nullptr; }, doc, label, false);
        if (!page) {
            MessageBox(QStringLiteral("Unable to create tabview"), {}, MsgButtons::Ok);
            // Without the section's own page the view is of no use and creation fails. If a coil
            // page fails, the tabs made so far stay and the later ones are not tried.
            if (i == 0) return false;
            break;
        }
        // Section and type must be set before the initial update, because the page's
        // OnInitialUpdate already reads them.
        page->section = sezioni[i];
        page->tipoSezione = sezioni[i]->IdSezione;
        page->InviaInitialUpdate();
    }
    SetupTab(107, 16, QColor(0, 255, 0));
    SetTabAttiva(0);
    // Registered last, so the section's messages do not reach the view while its pages are being
    // built.
    m.VistaMultizona = this;
    return true;
}

void CMultizonaTabView::DoDataExchange(bool salva) {
    // The casts skip a page that was not created, as happens when InitialUpdate stopped early.
    if (auto* p = dynamic_cast<CMultizonaTab1*>(GetVista(0))) p->DoDataExchange(salva);
    for (int i : {1, 2})
        if (auto* p = dynamic_cast<CBatteriaBaseView*>(GetVista(i))) p->DoDataExchange(salva);
}

LResult CMultizonaTabView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        InviaATutteLeFinestre(msg::FillView, 0, 0);
        return -1;
    case msg::SectionToView:
        // This is the message IsValida sends; it is passed to the section's own page with the same
        // parameters, and that page's answer is returned.
        return SendMessage(GetVista(0), msg::SectionToView, 0, 1);
    default:
        return CTabFormView::OnMessage(code, wParam, lParam);
    }
}

} // namespace zan
