#include "sections/coils/views/BatteriaTabView.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/BatteriaVerificaPage.h"

namespace zan {

namespace {

CBatteriaTabView::CreaVerifica& creaVerifica() {
    static CBatteriaTabView::CreaVerifica crea;
    return crea;
}

void avvisa(const char* testo) {
    MessageBox(QString::fromLatin1(testo), {}, MsgButtons::Ok);
}

} // namespace

CBatteriaTabView::CBatteriaTabView(QWidget* parent) : CTabFormView(parent) {
    setObjectName(QStringLiteral("CBatteriaTabView"));
}

void CBatteriaTabView::SetCreaPaginaVerifica(CreaVerifica crea) {
    creaVerifica() = std::move(crea);
}

const CBatteriaTabView::CreaVerifica& CBatteriaTabView::CreaPaginaVerifica() {
    return creaVerifica();
}

CBatteriaBaseView* CBatteriaTabView::PaginaBatteria() const {
    return dynamic_cast<CBatteriaBaseView*>(GetVista(0));
}

CPaginaSezione* CBatteriaTabView::aggiungiVerifica(int testo) {
    const QString label = theTextTable.Text(testo).trimmed();
    const CreaVerifica& crea = creaVerifica();
    CPaginaSezione* page = AddVista(
        label, [&crea]() -> CPaginaSezione* { return crea ? crea() : nullptr; }, documento, label, false);
    if (!page) return nullptr;
    page->section = section;
    page->tipoSezione = tipoSezione;
    if (auto* verifica = dynamic_cast<CBatteriaVerificaPage*>(page))
        verifica->SetUsoInterno(CBatteriaBaseView::UsoInterno());
    page->InviaInitialUpdate();
    if (CBatteriaBaseView* coil = PaginaBatteria()) coil->conVerifica = true;
    return page;
}

bool CBatteriaTabView::InitialUpdate(CBaseSect* s, COffer* doc) {
    section = s;
    documento = doc;
    auto* b = dynamic_cast<CBatteriaSect*>(s);
    if (!b) {
        avvisa("Unable to create tabview 1");
        return false;
    }
    tipoSezione = b->IdSezione;
    // The kind's creator made it a cooling coil; giving the type again would
    // put the cooling defaults over a loaded coil's inputs.
    if (b->IdSezione != SezBatteriaFredda || !b->IsRaffreddamento()) b->SetTipoBatteria(SezBatteriaFredda);
    b->CheckPostRiscaldamento();
    const QString label = theTextTable.Text(10220).trimmed();
    CPaginaSezione* page = AddVista(
        label, [] { return new CBatteriaBaseView; }, doc, label, false);
    if (!page) {
        avvisa("Unable to create tabview 1");
        return false;
    }
    page->section = s;
    page->tipoSezione = b->IdSezione;
    page->InviaInitialUpdate();
    SetupTab(107, 16, QColor(0, 255, 0));
    SetTabAttiva(0);
    b->CheckPostRiscaldamento();
    // Without a check page bound (a build without it) the coil page stands alone.
    if (creaVerifica() && !aggiungiVerifica(99310)) avvisa("Unable to create tabview 2");
    SetupTab(107, 16, QColor(0, 255, 0));
    return true;
}

int CBatteriaTabView::IndiceVerifica() const {
    // The pages after the coil page: the check page and, for a coil with a
    // controls companion, the controls page the main window adds.
    for (int i = 1; i < GetNumViste(); ++i)
        if (CPaginaSezione* p = GetVista(i); p && !p->IsPaginaRegolazione()) return i;
    return -1;
}

CPaginaSezione* CBatteriaTabView::PaginaVerifica() const {
    return GetVista(IndiceVerifica());
}

void CBatteriaTabView::AggiornaTitoli() {
    const int verifica = IndiceVerifica();
    if (verifica == -1) return;
    const bool post = documento && documento->CALCOLOPOST;
    SetLabel(verifica, theTextTable.Text(post ? 99310 : 99300).trimmed());
}

void CBatteriaTabView::VerificaPagine() {
    if (!GetVista(0) || IndiceVerifica() != -1 || !creaVerifica()) return;
    if (!aggiungiVerifica(10238))
        avvisa("Unable to create tabview");
    else
        SetupTab(107, 16, QColor(0, 255, 0));
}

LResult CBatteriaTabView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::FillView: {
        AggiornaTitoli();
        VerificaPagine();
        CPaginaSezione* attiva = GetVista(-1);
        if (GetNumViste() < 2) SetTabAttiva(0);
        if (attiva) SendMessage(attiva, msg::FillView, 0, 0);
        return -1;
    }
    case msg::ViewHidden:
        if (CPaginaSezione* p = GetVista(0)) SendMessage(p, msg::ViewHidden, wParam, lParam);
        return -1;
    case msg::TabPageLeave:
        if (CPaginaSezione* p = PaginaVerifica()) SendMessage(p, msg::ViewHidden, wParam, lParam);
        return -1;
    case msg::SectionCaption:
        CBaseView::GetTestoRiepilogo(reinterpret_cast<QWidget*>(wParam), section);
        return 1;
    default:
        return CTabFormView::OnMessage(code, wParam, lParam);
    }
}

} // namespace zan
