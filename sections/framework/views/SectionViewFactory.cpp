/*
 * Chooses and builds the view of a section from its type. A registry holds, per type, a factory
 * for the tab container, for the page or for both; a lookup prefers what Registra stored over what
 * RegistraBase stored, and a plain CTabFormView or CBaseGrid fills in when there is no factory.
 * Mixing boxes get a container of their own, which adds a page for the box and one for each
 * sub-section it has, all made by the same creaPagina.
 */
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

void nonCreata() {
    MessageBox(QStringLiteral("Unable to create tabview"), {}, MsgButtons::Ok);
}

// A page under a temporary type: section, type, initial update, type restored.
void inizializza(CPaginaSezione* page, CBaseSect* section, int tipo) {
    // Section and type go in first because the page's initial update reads them. The temporary
    // type lasts until the function returns, so it covers the whole update.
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
        // Set before the initial update, since the vertical-execution rule looks up the third page
        // through it.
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
    // Any box type other than SezCameraMiscela3 is shown as SezCameraMiscela.
    inizializza(page, box, box->IdSezione == SezCameraMiscela3 ? SezCameraMiscela3 : SezCameraMiscela);

    if (CBaseSect* prima = srv.GetPrimaSottosezione()) {
        const PaginaSottosezione p = PrimaSottosezione(box);
        // Role and offer are set before the page is initialised, because its initial update reads
        // the section's offer to see whether the unit is vertical.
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
        // Unlike the first sub-section's page, this one's role, text and type do not depend on the
        // box.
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
    // With no sub-sections InitialUpdate adds a single page, so the active tab relabelled below is
    // the box's own.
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

// ---- Registry ------------------------------------------------------------------------------------

CRegistroViste& CRegistroViste::Istanza() {
    // Built once, on the first call, and not deleted, so it stays usable until the process ends.
    // The lambda works on r, because calling Istanza() from inside it would re-enter the
    // initialisation.
    static CRegistroViste* registro = [] {
        auto* r = new CRegistroViste;
        const auto pagina = [r](int tipo, std::function<CPaginaSezione*()> crea) {
            r->RegistraBase(tipo, {nullptr, std::move(crea)});
        };
        for (int tipo : {int(SezPlenum), int(SezPlenumVuoto)})
            pagina(tipo, [] { return new CPlenumView; });
        // Relies on the enumerators between these two being consecutive filter types; RegistraBase
        // turns down a number that has no traits.
        for (int tipo = SezFiltroCarbone; tipo <= SezFiltroRotativo; ++tipo)
            pagina(tipo, [] { return new CBaseGrid; });
        for (int tipo : {int(SezUmidifPacco), int(SezUmidifUgelli)})
            pagina(tipo, [] { return new CUmidificatoriView; });
        for (const TrattiSezione& t : TabellaTratti())
            if (t.famiglia == FamigliaSezione::Miscela)
                r->RegistraBase(t.tipo,
                                {[](QWidget* parent) { return new CCameraMiscelaView(parent); }, nullptr});
        return r;
    }();
    return *registro;
}

bool CRegistroViste::Registra(int tipo, VistaDelTipo vista) {
    if (!TrattiDi(tipo) || (!vista.contenitore && !vista.pagina)) return false;
    Voce& v = voci_[tipo];
    // The first registration of a type wins and later ones return false. The base entry has its
    // own slot, so the order of Registra and RegistraBase does not matter.
    if (v.haKind) return false;
    v.kind = std::move(vista);
    v.haKind = true;
    return true;
}

bool CRegistroViste::RegistraBase(int tipo, VistaDelTipo vista) {
    if (!TrattiDi(tipo) || (!vista.contenitore && !vista.pagina)) return false;
    Voce& v = voci_[tipo];
    if (v.haBase) return false;
    v.base = std::move(vista);
    v.haBase = true;
    return true;
}

const VistaDelTipo* CRegistroViste::Trova(int tipo) const {
    const auto it = voci_.find(tipo);
    if (it == voci_.end()) return nullptr;
    // The two entries are not merged. If Registra gives a mixing-box type only a page, its base
    // container is no longer found and CreaContenitore returns a plain CTabFormView.
    return it->second.haKind ? &it->second.kind : it->second.haBase ? &it->second.base : nullptr;
}

CTabFormView* CRegistroViste::CreaContenitore(int tipo, QWidget* parent) const {
    const VistaDelTipo* v = Trova(tipo);
    return v && v->contenitore ? v->contenitore(parent) : new CTabFormView(parent);
}

CPaginaSezione* CRegistroViste::CreaPagina(int tipo) const {
    const VistaDelTipo* v = Trova(tipo);
    // The page is made without a parent, so the caller has to take it over.
    return v && v->pagina ? v->pagina() : new CBaseGrid;
}

} // namespace zan
