#pragma once
// The coil check page (dialog 309), the second page of a cooling coil's tab
// view: the check conditions (air inlet, hot fluid inlet, the fluid's second
// value and, for internal users, a target), the button that runs the check
// and the results: the check at the target and the coil's real performance.
// The rules are CVerificaBatteria's; the page reads and writes its controls.
// Every control is reachable by its dialog id.
#include "platform/ui/Hints.h"
#include "sections/coils/BatteriaVerifica.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;

namespace zan {

namespace controls {
class CClrButton;
class CEditHNum;
class CLabel;
} // namespace controls

class CBatteriaSect;

class CBatteriaVerificaPage : public CPaginaSezione, public CBaseView, public CHintObserver {
    Q_OBJECT
public:
    explicit CBatteriaVerificaPage(QWidget* parent = nullptr);
    ~CBatteriaVerificaPage() override;

    // Options "Uso Interno" of the profile, given before the initial update.
    void SetUsoInterno(int valore) { m_modello.usoInterno = valore; }
    // The design-limit rows the check reads (null: those of start-up).
    void SetLimiti(const std::vector<infoCfgLimiteCoil>* limiti) { m_modello.limiti = limiti; }

    QWidget* Control(int id) const;
    CVerificaBatteria& Modello() { return m_modello; }
    CBatteriaSect* Batteria() const;

    // Controls into the section (salva) or the section into the controls;
    // both directions then write the result labels under the velocity rule.
    void DoDataExchange(bool salva);
    // Button 1045.
    void OnCalcola();
    // Refill: with a valid coil and a fluid value, the model code and, with
    // the unit's treatments on, the check.
    void AggiornaTrattamento();
    // The outcome of the last check the page ran.
    EsitoPagina UltimoEsito() const { return m_esito; }

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

protected:
    void OnInitialUpdate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W> W* aggiungi(int id, W* w);
    void ScriviRisultati();
    CTabFormView* VistaTab() const;

    CVerificaBatteria m_modello;
    EsitoPagina m_esito = EsitoPagina::NonCalcolata;
    std::map<int, QWidget*> m_controlli;
    QScrollArea* m_scorrimento;
    controls::CEditHNum *m_tgin, *m_umgin, *m_obiettivo, *m_tlin, *m_fluido;
    QComboBox *m_tipoObiettivo, *m_tipoFluido;
    QCheckBox* m_stampa;
    controls::CClrButton* m_calcola;
    controls::CLabel *m_sigla, *m_limiti, *m_nota, *m_velocita;
    QLabel* m_testoObiettivo;
    Connection m_hints;
};

} // namespace zan
