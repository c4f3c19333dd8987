#include "sections/recovery/views/RecupTabView.h"

#include "foundation/text/Language.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/RecuperatoreSect.h"
#include "sections/recovery/views/RecupSerrandeTab.h"

#include <QPointer>
#include <vector>

namespace zan {

namespace {

void nonCreata() {
    MessageBox(QStringLiteral("Unable to create tabview"), {}, MsgButtons::Ok);
}

} // namespace

// ---- Exchanger pages -----------------------------------------------------------------------

CPagineScambiatore& CPagineScambiatore::Istanza() {
    static CPagineScambiatore registro;
    return registro;
}

bool CPagineScambiatore::Registra(int tipo, Crea crea) {
    if ((tipo != SezRecuperatoreStatico && tipo != SezRecuperatoreRotativo) || !crea) return false;
    return pagine_.emplace(tipo, std::move(crea)).second;
}

const CPagineScambiatore::Crea* CPagineScambiatore::Trova(int tipo) const {
    const auto it = pagine_.find(tipo);
    return it == pagine_.end() ? nullptr : &it->second;
}

// ---- The tab view ----------------------------------------------------------------------------

CRecupTabView::CRecupTabView(QWidget* parent) : CTabFormView(parent) {
    setObjectName(QStringLiteral("CRecupTabView"));
    creaPaginaSerrande = [] { return new CRecupSerrandeTab; };
}

bool CRecupTabView::InitialUpdate(CBaseSect* s, COffer* doc) {
    section = s;
    documento = doc;
    if (!s) return false;
    tipoSezione = s->IdSezione;
    const bool piastre = s->IdSezione == SezRecuperatoreStatico;

    // The exchanger page of the kind: the plate (both variants carry type
    // 22; the adiabatic one answers 31 as its kind) or the wheel. A type
    // whose kind registered none shows the section's option grid page, as
    // the framework does for a type without a page of its own.
    const CPagineScambiatore& registro = pagine ? *pagine : CPagineScambiatore::Istanza();
    const CPagineScambiatore::Crea* propria = registro.Trova(piastre ? SezRecuperatoreStatico : s->IdSezione);
    const CPagineScambiatore::Crea crea = propria ? *propria : [] { return new CBaseGrid; };
    // The indirect adiabatic plate: the variant flag the unit stores with
    // the section (or a kind answering its type).
    const bool adiabatico = s->RecAdiabatico != 0 || s->GetTipo() == SezRecuperatoreAdiabatico;
    const int testo = !piastre ? 10415 : (adiabatico ? 10409 : 10410);
    const QString etichetta = theTextTable.Text(testo);
    CPaginaSezione* scambiatore = AddVista(etichetta, crea, doc, etichetta, false);
    if (!scambiatore) {
        nonCreata();
        return false;
    }
    scambiatore->section = s;
    scambiatore->tipoSezione = s->IdSezione;
    scambiatore->InviaInitialUpdate();

    // The damper page on the section's own dampers (a section of another
    // kind at these types has none: it shows its first page alone).
    auto* r = dynamic_cast<CRecuperatoreSect*>(s);
    if (!r) {
        SetupTab(107, 16, QColor(0, 255, 0));
        SetTabAttiva(0);
        return true;
    }
    const QString label = theTextTable.Text(15050);
    CPaginaSezione* page = AddVista(label, creaPaginaSerrande, doc, label, false);
    m_serrande = dynamic_cast<CRecupSerrandeTab*>(page);
    if (!page) {
        nonCreata();
        return true;
    }
    page->section = s;
    page->tipoSezione = s->IdSezione;
    r->Serrande.Collega(s->Offerta);
    page->InviaInitialUpdate();
    if (!piastre && m_serrande) m_serrande->ImpostaTitoliRuota();

    SetupTab(107, 16, QColor(0, 255, 0));
    SetTabAttiva(0);
    return true;
}

void CRecupTabView::DoDataExchange(bool salva) {
    if (auto* p = dynamic_cast<IPaginaScambiatore*>(GetVista(0)))
        p->DoDataExchange(salva);
    else if (auto* g = dynamic_cast<CBaseGrid*>(GetVista(0)))
        g->DoDataExchange(salva);
}

LResult CRecupTabView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView:
        InviaATutteLeFinestre(msg::FillView, 0, 0);
        return -1;
    case msg::SectionToView:
        SendMessage(GetVista(0), msg::SectionToView, 0, 1);
        return 0;
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    default:
        return CTabFormView::OnMessage(code, wParam, lParam);
    }
}

} // namespace zan
