#include "ui/ZanDoc.h"

#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"

namespace zan {

bool theFanRefresh = true;

CZanDoc::CZanDoc() = default;
CZanDoc::~CZanDoc() = default;

bool CZanDoc::OnNewDocument(std::shared_ptr<const IImpostazioniOfferta> settings) {
    m_pOffer = settings ? std::make_unique<COffer>(std::move(settings)) : std::make_unique<COffer>();
    return true;
}

void CZanDoc::UpdateAllViews(CHintObserver* sender, long hint, CHintObj* payload) const {
    updateHints().UpdateAllViews(sender, hint, payload);
}

bool CZanDoc::SaveModifiedOffer() {
    return true;
}
bool CZanDoc::SaveOffer(int) {
    return false;
}
CBaseSect* CZanDoc::AddSezione(int, int) {
    return nullptr;
}
int CZanDoc::UpdateVentilatore(int) {
    return 0;
}
void CZanDoc::UpdateSezioni(bool, int, int) {}
void CZanDoc::SaveDettaglioPrezzi(int) {}
bool CZanDoc::CanCalcolaPrezzo() const {
    return false;
}
bool CZanDoc::CanStampa() const {
    return false;
}

} // namespace zan
