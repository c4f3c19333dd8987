// The section views of the section pane: one tab view per section of the
// unit, in the order of the section list, and the pane's other views.
#include "ui/views/MainFrame.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "production/views/ProduzioneInfoView.h"
#include "reports/views/ReportDemoView.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "ui/views/WorkspaceBar.h"

#include <algorithm>
#include <memory>

namespace zan {

namespace {

// The control ids of the section views count from here.
constexpr int kPrimoIdVista = 32007;
constexpr int kTestoRegolazione = 29900;

// Types that have no section view: the ids that make no section of the
// unit's list, and the unit's extra controls.
bool senzaVista(int tipo) {
    const TrattiSezione* t = TrattiDi(tipo);
    return !t || t->famiglia == FamigliaSezione::Regolazione;
}

// The registry of the types' views with every kind's views registered.
const CRegistroViste& registroViste() {
    static const bool registrate = [] {
        RegistraTutteLeViste(CRegistroViste::Istanza());
        return true;
    }();
    (void)registrate;
    return CRegistroViste::Istanza();
}

} // namespace

bool CMainFrame::CreateSectionView(int type, CBaseSect* section, int index) {
    if (senzaVista(type) || !section) return false;
    QWidget* parent = m_wndWorkspace ? m_wndWorkspace->Host() : nullptr;
    COffer* offer = Offer();
    try {
        // The container of the kind.
        const CRegistroViste& registro = registroViste();
        std::unique_ptr<CTabFormView> view(m_makeContainer ? m_makeContainer(type, parent)
                                                           : registro.CreaContenitore(type, parent));
        if (!view) {
            MessageBox(QStringLiteral("Unable to create window"));
            return false;
        }
        // The view is a child of the section pane: without the pane there is
        // no window for it.
        if (!parent) {
            MessageBox(QStringLiteral("Unable to create view"));
            return false;
        }
        if (view->parentWidget() != parent) view->setParent(parent);
        view->setObjectName(QStringLiteral("Grid"));
        view->setProperty("controlId", kPrimoIdVista + m_nViews);
        view->hide();
        view->section = section;
        view->tipoSezione = type;
        view->documento = offer;

        if (auto* contenitore = dynamic_cast<IContenitorePagine*>(view.get())) {
            // A container of its own pages (the mixing boxes, the cooling coil).
            section->Vista = view.get();
            if (!contenitore->InitialUpdate(section, offer)) {
                section->Vista = nullptr;
                return false;
            }
        } else {
            const QString label = section->GetNomeSezione(0);
            auto crea = [this, type, &registro]() -> CPaginaSezione* {
                return m_makePage ? m_makePage(type) : registro.CreaPagina(type);
            };
            CPaginaSezione* page = view->AddVista(label, crea, offer, label, false);
            if (!page) {
                MessageBox(QStringLiteral("Unable to create tabview : %1").arg(label));
                return false;
            }
            page->section = section;
            page->tipoSezione = type;
            section->Vista = view.get();
            page->InviaInitialUpdate();
            view->SetTabAttiva(0);
        }

        // The controls page of a kind with a controls companion.
        const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(type);
        // The unit's factory made the companion with its section: the frame only shows it.
        if (cfg && cfg->IDSEZREGOLAZIONE != -1 && section->Gemella) {
            const QString l = theTextTable.Text(kTestoRegolazione);
            CPaginaSezione* controls = view->AddVista(
                l, [] { return new CRegolazioneTabView; }, offer, l, false);
            if (!controls) {
                section->Vista = nullptr;
                MessageBox(QStringLiteral("Unable to create tabview 1"));
                return false;
            }
            controls->section = section->Gemella.get();
            controls->tipoSezione = cfg->IDSEZREGOLAZIONE;
            controls->InviaInitialUpdate();
        }

        CTabFormView* v = view.release();
        const int at = index < 0 || index > int(m_arViews.size()) ? int(m_arViews.size()) : index;
        m_arViews.insert(m_arViews.begin() + at, v);
        ++m_nViews;
        if (offer) offer->ResetPrezzo();
        return true;
    } catch (const std::exception&) {
        if (section->Vista &&
            std::find(m_arViews.begin(), m_arViews.end(), section->Vista) == m_arViews.end())
            section->Vista = nullptr;
        return false;
    }
}

LResult CMainFrame::ShowSectionView(WParam wParam, LParam lParam) {
    QWidget* view = nullptr;
    if (wParam >= 0 && wParam < WParam(m_arViews.size()))
        view = m_arViews[size_t(wParam)];
    else if (wParam == 1001)
        view = m_pDistBaseView;
    else if (wParam == 1002)
        view = m_pInfoView;
    if (m_wndWorkspace) {
        m_wndWorkspace->ShowView(view, lParam == 999 ? 999 : int(wParam));
        m_pActiveView = m_wndWorkspace->CurrentView();
    }
    return 1;
}

LResult CMainFrame::RemoveSectionViews(WParam, LParam) {
    ShowSectionView(1000, 0);
    std::vector<CTabFormView*> views;
    views.swap(m_arViews);
    m_nViews = 0;
    // Sections still in the unit forget their view.
    if (COffer* offer = Offer()) {
        for (CBaseSect* s : offer->ListaSezioni)
            if (s && std::find(views.begin(), views.end(), s->Vista) != views.end()) s->Vista = nullptr;
    }
    for (CTabFormView* v : views) {
        if (m_pActiveView == v) m_pActiveView = nullptr;
        delete v;
    }
    if (!m_pActiveView && m_wndWorkspace) m_pActiveView = m_wndWorkspace->CurrentView();
    return 1;
}

} // namespace zan
