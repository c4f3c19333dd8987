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
    // 22; the adiabatic one answers 31 as its kind) or the wheel.
    const CPagineScambiatore& registro = pagine ? *pagine : CPagineScambiatore::Istanza();
    if (const CPagineScambiatore::Crea* crea =
            registro.Trova(piastre ? SezRecuperatoreStatico : s->IdSezione)) {
        const int testo = !piastre ? 10415 : (s->GetTipo() == SezRecuperatoreAdiabatico ? 10409 : 10410);
        const QString label = theTextTable.Text(testo);
        CPaginaSezione* page = AddVista(label, *crea, doc, label, false);
        if (!page) {
            nonCreata();
            return false;
        }
        page->section = s;
        page->tipoSezione = s->IdSezione;
        page->InviaInitialUpdate();
    }

    // The damper page on the section's own dampers.
    const QString label = theTextTable.Text(15050);
    CPaginaSezione* page = AddVista(label, creaPaginaSerrande, doc, label, false);
    m_serrande = dynamic_cast<CRecupSerrandeTab*>(page);
    if (!page) {
        nonCreata();
        return GetNumViste() > 0;
    }
    page->section = s;
    page->tipoSezione = s->IdSezione;
    if (auto* r = dynamic_cast<CRecuperatoreSect*>(s)) r->Serrande.Collega(s->Offerta);
    page->InviaInitialUpdate();
    if (!piastre && m_serrande) m_serrande->ImpostaTitoliRuota();

    SetupTab(107, 16, QColor(0, 255, 0));
    SetTabAttiva(0);
    return true;
}

void CRecupTabView::DoDataExchange(bool salva) {
    if (auto* p = dynamic_cast<IPaginaScambiatore*>(GetVista(0))) p->DoDataExchange(salva);
}

LResult CRecupTabView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView: {
        // Every window inside the view; one that a handler closes meanwhile is skipped.
        std::vector<QPointer<QWidget>> finestre;
        for (QWidget* w : findChildren<QWidget*>())
            finestre.emplace_back(w);
        for (const QPointer<QWidget>& w : finestre)
            if (w) SendMessage(dynamic_cast<CMessageTarget*>(w.data()), msg::FillView, 0, 0);
        return -1;
    }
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
