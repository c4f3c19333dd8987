#include "sections/framework/views/SectionViewFactory.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/MixingBoxRules.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionPages.h"

namespace zan {

namespace {
// The tab of the controls page.
constexpr int TestoRegolazione = 15050;

// The first page of a section that is not a mixing box: the option grid
// page of its kind, or the placeholder page of the kinds whose page is not
// built yet.
CTabFormView::CreaPagina primaPagina(int tipo) {
    if (tipo == SezPlenum || tipo == SezPlenumVuoto) return [] { return new CPlenumView; };
    if (tipo >= SezFiltroCarbone && tipo <= SezFiltroRotativo) return [] { return new CBaseGrid; };
    if (tipo == SezUmidifPacco || tipo == SezUmidifUgelli) return [] { return new CUmidificatoriView; };
    return [] { return new CPaginaProvvisoria; };
}

void nonCreata() {
    MessageBox(QStringLiteral("Unable to create tabview"), {}, MsgButtons::Ok);
}

// A page under a temporary type: section, type, initial update, type restored.
void inizializza(CPaginaSezione* page, CBaseSect* section, int tipo) {
    page->section = section;
    page->tipoSezione = tipo;
    TipoTemporaneo t(section, tipo);
    page->InviaInitialUpdate();
}
} // namespace

// ---- Mixing boxes ------------------------------------------------------------------------------

CCameraMiscelaView::CCameraMiscelaView(QWidget* parent) : CTabFormView(parent) {
    creaPagina = [this]() -> CPaginaSezione* {
        auto* p = new CBaseGridRT;
        p->vistaTab = this;
        return p;
    };
    m_hints = updateHints().attach(this);
}

bool CCameraMiscelaView::InitialUpdate(CBaseSect* box, COffer* doc) {
    cameraMiscela = box;
    section = box;
    if (!box) return false;
    tipoSezione = box->IdSezione;
    documento = doc;
    IServiziVista& srv = ServiziVista(box);
    const QString label = theTextTable.Text(TestoPrimaPagina(box));
    CPaginaSezione* page = AddVista(label, creaPagina, doc, label, false);
    if (!page) {
        nonCreata();
        return false;
    }
    inizializza(page, box, box->IdSezione == SezCameraMiscela3 ? SezCameraMiscela3 : SezCameraMiscela);

    if (CBaseSect* prima = srv.GetPrimaSottosezione()) {
        const PaginaSottosezione p = PrimaSottosezione(box);
        ServiziVista(prima).SetRuoloCamera(p.ruolo);
        prima->Offerta = box->Offerta;
        const QString l = theTextTable.Text(p.testo);
        CPaginaSezione* page2 = AddVista(l, creaPagina, doc, l, false);
        if (!page2) {
            nonCreata();
            return false;
        }
        inizializza(page2, prima, p.tipo);
    }
    if (CBaseSect* seconda = srv.GetSecondaSottosezione()) {
        const PaginaSottosezione p = SecondaSottosezione();
        ServiziVista(seconda).SetRuoloCamera(p.ruolo);
        seconda->Offerta = box->Offerta;
        const QString l = theTextTable.Text(p.testo);
        CPaginaSezione* page3 = AddVista(l, creaPagina, doc, l, false);
        if (!page3) {
            nonCreata();
            return false;
        }
        inizializza(page3, seconda, p.tipo);
    }
    SetupTab(107, 16, QColor(0, 255, 0));
    return true;
}

void CCameraMiscelaView::OnUpdate(CHintObserver*, long hint, CHintObj*) {
    if (hint != hint::BeforeRecalcOrSave || !cameraMiscela) return;
    const IServiziVista& srv = ServiziVista(cameraMiscela);
    if (srv.GetPrimaSottosezione() || srv.GetSecondaSottosezione()) return;
    if (GetNumViste() > 0)
        SetLabel(GetTabAttiva(), theTextTable.Text(TestoPrimaPaginaDopoHint(cameraMiscela)));
}

LResult CCameraMiscelaView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::SectionCaption) {
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    }
    return CTabFormView::OnMessage(code, wParam, lParam);
}

// ---- Factory -------------------------------------------------------------------------------------

CTabFormView* CreaVistaSezione(CBaseSect* S, COffer* doc, QWidget* parent) {
    if (!S) return nullptr;
    const int tipo = S->IdSezione;
    if (TrattiOVuoti(tipo).famiglia == FamigliaSezione::Miscela) {
        auto* v = new CCameraMiscelaView(parent);
        S->Vista = v;
        if (!v->InitialUpdate(S, doc)) {
            S->Vista = nullptr;
            delete v;
            return nullptr;
        }
        return v;
    }
    auto* v = new CTabFormView(parent);
    v->section = S;
    v->tipoSezione = tipo;
    v->documento = doc;
    S->Vista = v;
    const QString nome = S->GetNomeSezione(0);
    CPaginaSezione* page = v->AddVista(nome, primaPagina(tipo), doc, nome, false);
    if (!page) {
        nonCreata();
        S->Vista = nullptr;
        delete v;
        return nullptr;
    }
    inizializza(page, S, tipo);
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(tipo);
    if (cfg && cfg->IDSEZREGOLAZIONE != -1) {
        S->CreaGemella(cfg->IDSEZREGOLAZIONE);
        const QString l = theTextTable.Text(TestoRegolazione);
        CPaginaSezione* controls = v->AddVista(
            l, [] { return new CRegolazioneTabView; }, doc, l, false);
        if (!controls) {
            nonCreata();
            return v;
        }
        inizializza(controls, S->Gemella.get(), cfg->IDSEZREGOLAZIONE);
    }
    return v;
}

} // namespace zan
