#include "sections/recovery/views/RecupSerrandeTab.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/SerrandeSect.h"

#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

namespace zan {

namespace {

// The grids' custom controls and the value column's width.
constexpr int kControlli[3] = {1004, 1006, 1008};
constexpr int kLarghezzaValori = 250;

QFont verdana8() {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(8);
    return f;
}

} // namespace

CRecupSerrandeTab::CRecupSerrandeTab(QWidget* parent) : CPaginaSezione(parent) {
    setObjectName(QStringLiteral("CRecupSerrandeTab"));
    setFont(verdana8());
    // The three grids keep their full height: a pane lower than them
    // scrolls rather than squeezing the grids' rows out of sight.
    auto* esterno = new QVBoxLayout(this);
    esterno->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scrollSerrande"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* griglie = new QWidget;
    scroll->setWidget(griglie);
    esterno->addWidget(scroll);
    auto* layout = new QVBoxLayout(griglie);
    layout->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < 3; ++i) {
        auto* g = new CSectionGrid(griglie);
        g->setObjectName(QStringLiteral("ctl%1").arg(kControlli[i]));
        g->SetDestinatario(this);
        m_griglie[size_t(i)] = g;
        layout->addWidget(g, 0, Qt::AlignLeft);
    }
    layout->addStretch(1);
    m_hints = updateHints().attach(this);
}

CRecupSerrandeTab::~CRecupSerrandeTab() {
    // The dampers forget their grids while the unit still holds the section
    // (a section already deleted is not looked at).
    COffer* o = documento;
    if (!section || !o ||
        std::find(o->ListaSezioni.begin(), o->ListaSezioni.end(), section) == o->ListaSezioni.end())
        return;
    CRecuperatoreSect* r = Recuperatore();
    if (!r) return;
    for (int n = 1; n <= 3; ++n)
        if (CSerrandeSect* d = r->Serrande.Serranda(n); d && d->GrigliaSerranda == m_griglie[size_t(n - 1)])
            d->GrigliaSerranda = nullptr;
}

CRecuperatoreSect* CRecupSerrandeTab::Recuperatore() const {
    return dynamic_cast<CRecuperatoreSect*>(section);
}

CSectionGrid* CRecupSerrandeTab::Griglia(int n) const {
    return n >= 1 && n <= 3 ? m_griglie[size_t(n - 1)] : nullptr;
}

QWidget* CRecupSerrandeTab::Control(int id) const {
    for (int i = 0; i < 3; ++i)
        if (kControlli[i] == id) return m_griglie[size_t(i)];
    return nullptr;
}

void CRecupSerrandeTab::titoli(int t1, int t2, int t3) {
    const int t[3] = {t1, t2, t3};
    for (int i = 0; i < 3; ++i)
        m_griglie[size_t(i)]->SetTitolo(theTextTable.Text(t[i]));
}

void CRecupSerrandeTab::ImpostaTitoliRuota() {
    titoli(testirec::Espulsione, testirec::Ricircolo, testirec::AriaEsterna);
}

void CRecupSerrandeTab::bloccaModelli() {
    if (GetLineaProdotto() != 2) return;
    for (int n : {1, 3})
        m_griglie[size_t(n - 1)]->BloccaAccessorio(opzserr::ModelloSerranda, 0);
}

void CRecupSerrandeTab::OnInitialUpdate() {
    CRecuperatoreSect* r = Recuperatore();
    if (!r) return;
    // The dampers' types, unit and position codes as the page shows them
    // (the section built them so; a loaded section keeps its options).
    r->Serrande.Collega(r->Offerta);
    for (int n = 1; n <= 3; ++n) {
        CSerrandeSect* d = r->Serrande.Serranda(n);
        d->IdSezione = n == 2 ? SezSerrandaRicircolo : SezSerrandaRecupero;
        if (n != 2) d->CodicePosizione = n == 1 ? 3 : 2;
        CSectionGrid* g = m_griglie[size_t(n - 1)];
        g->SetSection(d);
        d->GrigliaSerranda = g;
        // One row per option of the damper's type, the value column 250 wide.
        g->ImpostaGriglia(kLarghezzaValori);
    }
    titoli(testirec::AriaEsterna, testirec::Ricircolo, testirec::Espulsione);
    bloccaModelli();
}

void CRecupSerrandeTab::esegui(const EsitoSerrande& e) {
    CRecuperatoreSect* r = Recuperatore();
    COffer* o = r ? r->Offerta : nullptr;
    if (e.azzeraPrezzo && o) o->ResetPrezzo();
    ApplicaGriglie(e, {m_griglie[0], m_griglie[1], m_griglie[2]});
    if (e.hintScambiatore) {
        CHintObj tipo(1);
        updateHints().UpdateAllViews(this, hint::SizeWizardOptions, &tipo);
    }
    // Laying the rows out again stores each row's value in its damper's
    // options; the rows keep their locks (the product line's among them)
    // and the values the rules set.
    if (e.riformatta)
        for (CSectionGrid* g : m_griglie)
            g->ApplicaRighe();
    if (e.aggiornaValori)
        for (CSectionGrid* g : m_griglie)
            g->UpdateValoriAccessori();
    if (e.aggiornaVentilatori && o) {
        o->UpdateVentViewsEx(false, 1, 1);
        o->UpdateVentViewsEx(true, 1, 1);
    }
    if (e.ridisegna) SendMessage(msg::RefreshUnitView, 0, 0);
}

LResult CRecupSerrandeTab::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::GridValueChanged) {
        CRecuperatoreSect* r = Recuperatore();
        if (!r || !r->Offerta) return 0;
        EsitoSerrande e = OnAccessorioCambiato(*r->Offerta, SerrandeDi(*r), GetLineaProdotto());
        // The damper's picture update of the change asks for the unit to be
        // repainted: once, with the rules' own repaint.
        for (int n = 1; n <= 3; ++n)
            if (CSerrandeSect* d = r->Serrande.Serranda(n); d && d->FlagRidisegno) {
                d->FlagRidisegno = false;
                e.ridisegna = true;
            }
        esegui(e);
        return 0;
    }
    return CPaginaSezione::OnMessage(code, wParam, lParam);
}

void CRecupSerrandeTab::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    if (!IsInizializzata()) return;
    CRecuperatoreSect* r = Recuperatore();
    if (!r) return;
    if (hint == hint::SectionPairing) {
        if (r->Offerta) esegui(OnAccoppiamento(*r->Offerta, SerrandeDi(*r)));
        return;
    }
    esegui(m_formattazione.OnHint(hint));
}

} // namespace zan
