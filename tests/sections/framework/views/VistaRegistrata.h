#pragma once
// The view of a section made from the registry of the types' views, as the
// main window makes it without its pane: the type's container, its page (or
// the container's own pages), the controls page of a type with a controls
// companion, every page's initial update. For the page tests; the main
// window's creation is tested with the frame (tests/ui).
#include "foundation/text/Language.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionViewFactory.h"

namespace zantest {

inline zan::CTabFormView* VistaRegistrata(zan::CBaseSect* s, zan::COffer* o) {
    using namespace zan;
    if (!s) return nullptr;
    const int tipo = s->IdSezione;
    const CRegistroViste& r = CRegistroViste::Istanza();
    CTabFormView* v = r.CreaContenitore(tipo, nullptr);
    v->section = s;
    v->tipoSezione = tipo;
    v->documento = o;
    s->Vista = v;
    if (auto* c = dynamic_cast<IContenitorePagine*>(v)) {
        if (!c->InitialUpdate(s, o)) {
            s->Vista = nullptr;
            delete v;
            return nullptr;
        }
        return v;
    }
    const QString nome = s->GetNomeSezione(0);
    CPaginaSezione* page = v->AddVista(
        nome, [&] { return r.CreaPagina(tipo); }, o, nome, false);
    page->section = s;
    page->tipoSezione = tipo;
    page->InviaInitialUpdate();
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(tipo);
    if (cfg && cfg->IDSEZREGOLAZIONE != -1) {
        if (!s->Gemella) s->CreaGemella(cfg->IDSEZREGOLAZIONE);
        const QString l = theTextTable.Text(29900);
        CPaginaSezione* controls = v->AddVista(
            l, [] { return new CRegolazioneTabView; }, o, l, false);
        controls->section = s->Gemella.get();
        controls->tipoSezione = cfg->IDSEZREGOLAZIONE;
        controls->InviaInitialUpdate();
    }
    return v;
}

} // namespace zantest
