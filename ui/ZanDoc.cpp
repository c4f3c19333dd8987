/*
 * Owns the offer and stands between it and the views: changes made through the document go to the
 * offer first and are then announced as hints. Notices from the offer take the opposite way,
 * through InoltroVentViews into UpdateSezioni. Most operations tolerate a document without an
 * offer. The modified flag is raised when a section is added and dropped by a successful save or a
 * new document.
 */
#include "ui/ZanDoc.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"

namespace zan {

CZanDoc::CZanDoc() = default;
CZanDoc::~CZanDoc() = default;

bool CZanDoc::OnNewDocument(std::shared_ptr<const IImpostazioniOfferta> settings) {
    // Replaces any offer held before, so pointers obtained earlier from GetOffer are dangling
    // after this call.
    m_pOffer = settings ? std::make_unique<COffer>(std::move(settings)) : std::make_unique<COffer>();
    // The unit's fan-view notices go through the document's fan-refresh switch.
    m_pOffer->InoltroVentViews = [this](bool ripresa, int unused, int value) {
        UpdateSezioni(ripresa, unused, value);
    };
    m_bModified = false;
    return true;
}

void CZanDoc::UpdateAllViews(CHintObserver* sender, long hint, CHintObj* payload) const {
    updateHints().UpdateAllViews(sender, hint, payload);
}

bool CZanDoc::SaveModifiedOffer() {
    // Nothing worth asking about: no offer, no sections, a negative machine id, or neither a price
    // nor glossary entries. The caller may go on.
    const COffer* o = m_pOffer.get();
    if (!o || o->GetNumSezioni() == 0 || o->IDMacchina < 0 || !(o->HasPrezzo() || !o->VociGlossario.empty()))
        return true;
    switch (MessageBox(theTextTable.Text(47830), {}, MsgButtons::YesNoCancel, MsgIcon::Question)) {
    case IDYES:
        if (!m_bModified) {
            MessageBox(theTextTable.Text(47840));
            return false;
        }
        // Go on only when the unit was saved: a cancelled sheet or a failed
        // save keeps it.
        return SaveOffer(0);
    case IDNO:
        return true;
    default:
        return false;
    }
}

bool CZanDoc::SaveOffer(int value) {
    if (!m_pOffer || !m_saveSheet || !m_saveSheet(*this, value)) return false;
    // Sent after the sheet is confirmed and before SaveOfferta, so observers can react while the
    // offer is still unsaved.
    UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    const bool saved = m_pOffer->SaveOfferta();
    if (saved) m_bModified = false;
    return saved;
}

CBaseSect* CZanDoc::AddSezione(int type, int index) {
    CBaseSect* s = m_pOffer ? m_pOffer->AddSezione(unsigned(type), index) : nullptr;
    if (!s) {
        MessageBox(QStringLiteral("Impossibile aggiungere nuova sezione"));
        return nullptr;
    }
    m_bModified = true;
    UpdateAllViews(nullptr, hint::SectionListChanged);
    return s;
}

int CZanDoc::UpdateVentilatore(int position) {
    if (!theFanRefresh || !m_pOffer) return 0;
    // The payload lives on the stack and is valid just for the duration of the broadcast; an
    // observer must not keep its address.
    CVentHint payload(m_pOffer->GetValoreMandataRipresa(5, position) != 0);
    UpdateAllViews(nullptr, hint::RecalcFan, &payload);
    return 0;
}

void CZanDoc::UpdateSezioni(bool ripresa, int, int value) {
    UpdateAllViews(nullptr, hint::FanSectionsChanged);
    if (!theFanRefresh || !m_pOffer) return;
    if (ripresa && m_pOffer->PosRipresa == -1) return;
    // The value is narrowed to a byte, so it keeps its meaning from 0 to 255 and 256 would arrive
    // as 0.
    CVentHint payload(ripresa, 0, static_cast<std::uint8_t>(value));
    UpdateAllViews(nullptr, hint::RecalcFan, &payload);
}

void CZanDoc::SaveDettaglioPrezzi(int value) {
    if (m_pOffer) m_pOffer->SaveDettaglioPrezzi(value);
}

bool CZanDoc::CanCalcolaPrezzo() const {
    return m_pOffer && !m_pOffer->ModoTemplate && m_pOffer->IsSezioniCalcolate();
}

bool CZanDoc::CanStampa() const {
    if (!m_pOffer) return false;
    const COffer& o = *m_pOffer;
    if (!o.BloccoProduzione && o.IsSezioniCalcolate() && o.HasPrezzo()) return true;
    // An offer without sections can still be printed for its glossary entries; price and
    // production block play no part here.
    return o.GetNumSezioni() == 0 && !o.VociGlossario.empty();
}

} // namespace zan
