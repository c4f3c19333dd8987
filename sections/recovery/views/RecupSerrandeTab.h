#pragma once
// The damper page of a heat-recovery section (dialog 237): the options of
// the section's three dampers in three option grids (1004, 1006, 1008),
// kept consistent by the damper rules (sections/recovery/RegoleSerrande.h).
// The section owns the dampers; the page shows and edits them.
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/recovery/RegoleSerrande.h"

#include <array>

class QVBoxLayout;

namespace zan {

class CRecuperatoreSect;
class CSectionGrid;

class CRecupSerrandeTab : public CPaginaSezione, public CHintObserver {
    Q_OBJECT
public:
    explicit CRecupSerrandeTab(QWidget* parent = nullptr);
    ~CRecupSerrandeTab() override;

    CRecuperatoreSect* Recuperatore() const;
    // Grid n (1 to 3); null for any other n.
    CSectionGrid* Griglia(int n) const;
    QWidget* Control(int id) const;
    // The captions of the rotary wheel, whose damper 1 is the exhaust
    // damper and damper 3 the outdoor-air damper: exhaust, recirculation, outdoor air.
    void ImpostaTitoliRuota();
    bool SaltaFormattazione() const { return m_formattazione.SaltaFormattazione(); }

    // 1030 (a damper grid's cell changed): the damper rules; answered 0.
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    // Hints 3, 4, 5 and 1113.
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

protected:
    void OnInitialUpdate() override;

private:
    void esegui(const EsitoSerrande& esito);
    void titoli(int t1, int t2, int t3);
    // Product line 2: option 197 is locked in grids 1 and 3.
    void bloccaModelli();

    std::array<CSectionGrid*, 3> m_griglie{};
    FormattazioneSerrande m_formattazione;
    Connection m_hints;
};

} // namespace zan
