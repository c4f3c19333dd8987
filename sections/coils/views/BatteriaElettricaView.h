#pragma once
// The electric heater page (dialog 142): the catalogue heater that suits the
// unit's face, its power and stages, the air inlet and outlet, the rise,
// the spacer and the code text of the solver's answer. It shows the heater
// and reads its inputs back; the catalogue list, the checks, the solver and
// the isolator switch are the model's (BatteriaElettricaCalcolo.h). The form
// scrolls inside its page, so a small section pane clips nothing. Every
// control is reachable by its dialog id.
#include "platform/ui/Hints.h"
#include "sections/coils/BatteriaElettricaCalcolo.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zan {

class CBatteriaElettricaView : public CPaginaSezione,
                               public CBaseView,
                               public CHintObserver,
                               public IVistaBatteriaElettrica {
    Q_OBJECT
public:
    explicit CBatteriaElettricaView(QWidget* parent = nullptr);
    ~CBatteriaElettricaView() override;

    QWidget* Control(int id) const;
    CBatteriaElettricaSect* Batteria() const;
    QScrollArea* Scorrimento() const { return m_scroll; }
    const std::vector<VocePotenzaElettrica>& Voci() const { return m_voci; }

    // Controls into the section (salva) or the section into the controls.
    void DoDataExchange(bool salva);
    void FillControlli();
    void ShowLunghezzaDistanziale();
    // The power list for the unit's face or machine, rebuilt when those changed.
    void AggiornaListaPotenze(bool sempre = false);
    void OnCalcola();
    void OnSelchangePotenza();
    void OnSelchangeDistanziale();
    void OnTrattamento();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- What the calculation asks of the page ----
    void LeggiControlli(CBatteriaElettricaSect& sezione) override;
    void AggiornaControlli(const CBatteriaElettricaSect& sezione) override;
    void MostraMessaggioLimiti(const QString& testo) override;

protected:
    void OnInitialUpdate() override;

private:
    QLineEdit* edit(int id, bool negativi = false);
    QComboBox* combo(int id);
    QLabel* label(int id, int testo = -1);
    QLabel* caption(int testo);
    void costruisci();
    void collega();
    void invalida();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_modulo = nullptr;
    std::map<int, QWidget*> m_controlli;
    std::vector<VocePotenzaElettrica> m_voci;
    // What the power list was last built for.
    double m_areaLista = -1.0;
    int m_macchinaLista = -1;
    bool m_inizializzato = false;
    int m_caricando = 0; // filling the controls: their signals change nothing
    Connection m_hints;
};

} // namespace zan
