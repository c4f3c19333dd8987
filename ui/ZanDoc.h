#pragma once
// The one document of the program: it owns the offer for the program's whole
// life and is the one broadcaster of update hints to every view.
#include "platform/ui/Hints.h"
#include "sections/framework/FanRefresh.h"

#include <QString>

#include <functional>
#include <memory>

namespace zan {

class CBaseSect;
class COffer;
class IImpostazioniOfferta;

class CZanDoc {
public:
    CZanDoc();
    ~CZanDoc();
    CZanDoc(const CZanDoc&) = delete;
    CZanDoc& operator=(const CZanDoc&) = delete;

    // Creates the offer (reset to its defaults, with the profile values it
    // reads at each reset) and points it back at the document. True.
    bool OnNewDocument(std::shared_ptr<const IImpostazioniOfferta> settings = {});
    COffer* GetOffer() const { return m_pOffer.get(); }

    // The one way hints are sent (to the program's hint observers).
    void UpdateAllViews(CHintObserver* sender, long hint, CHintObj* payload = nullptr) const;

    // The save question before the offer or the machine changes: true = go on.
    bool SaveModifiedOffer();
    bool SaveModified() { return SaveModifiedOffer(); }
    // The offer-information sheet in save mode, then the save. True when the
    // offer was saved.
    bool SaveOffer(int value = 0);
    // Adds a section of a type at an index (-1 = at the end); hint 1. Null,
    // after "Impossibile aggiungere nuova sezione", when the factory refuses.
    CBaseSect* AddSezione(int type, int index);
    // Hint 1044 for the fan of the part serving the position. 0.
    int UpdateVentilatore(int position);
    // Hint 1114; then, with fan refresh on, hint 1044 for the part (unless
    // the return part is asked and the unit has no return split).
    void UpdateSezioni(bool ripresa, int unused, int value);
    void SaveDettaglioPrezzi(int value);

    // Update handlers: 32778 price calculation; 32822/32823 print.
    bool CanCalcolaPrezzo() const;
    bool CanStampa() const;

    // Marked on every change of the unit; cleared by a save that succeeded.
    void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
    bool IsModified() const { return m_bModified; }

    // The offer-information sheet in save mode (mode 2, the value): true on
    // OK. Set by the panes' sheet once it exists; tests script it. Unset:
    // cancelled.
    std::function<bool(CZanDoc&, int value)> m_saveSheet;
    // The production drawing's dimension text height (0: not set yet).
    double m_dAltezzaTestoQuote = 0;

private:
    std::unique_ptr<COffer> m_pOffer;
    bool m_bModified = false;
};

} // namespace zan
