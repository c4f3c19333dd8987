#pragma once
// The DX evaporator page (dialog 198): air inlet state, design target,
// refrigerant and evaporating temperature, selection kind, geometry, tubes,
// fins, fin pitch, frame, droplet eliminator, spacer, refrigerant circuits
// and the results of the last calculation. It shows the evaporator and
// reads its inputs back; the list rules, the warnings and the calculation
// are the model's (BatteriaEvapListe.h, BatteriaEvapCalcolo.h). The section
// it shows is set by its creator (the section pane, or the multizone page
// with a section of its own); the page owns nothing of the model. The form
// scrolls inside its page. Every control is reachable by its dialog id.
#include "sections/coils/BatteriaEvapListe.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zan {

class CBatteriaEvapView : public CPaginaSezione,
                          public CBaseView,
                          public CHintObserver,
                          public IVistaBatteria {
    Q_OBJECT
public:
    explicit CBatteriaEvapView(QWidget* parent = nullptr);
    ~CBatteriaEvapView() override;

    QWidget* Control(int id) const;
    CBatteriaEvapSect* Evaporatore() const;
    QScrollArea* Scorrimento() const { return m_scroll; }
    const SelezioniBatteria& Selezioni() const { return m_sel; }
    bool IsInizializzato() const { return m_inizializzato; }

    void DoDataExchange(bool salva);
    void FillControlli();
    void FillListeBatteria();
    void OnSelchangeTipoAletta();
    void ShowControlliSelezione();
    void ShowRisultati();
    void CheckValoreRichiesto();
    void OnCalcola();
    void OnTrattamento();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- What the calculation asks of the page ----
    void LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione) override;
    void AggiornaControlli(const SelezioniBatteria& selezioni, const CBatteriaSect& sezione) override;
    void CambioGeometria(int prima, SelezioniBatteria& selezioni, CBatteriaSect& sezione) override;
    void MostraMessaggioLimiti(const QString& testo) override;
    void PulisciSigla() override;
    void AggiornaTitolo() override;
    ListaVoci* ListaTubi() override;
    ListaVoci* ListaAlette() override;
    void AggiornaVentilatore(int posizione) override;

protected:
    void OnInitialUpdate() override;

private:
    QLineEdit* edit(int id);
    QComboBox* combo(int id);
    QLabel* label(int id, int testo = -1);
    QLabel* caption(int testo);
    QComboBox* cb(int id) const;
    void costruisci();
    void collega();
    void riempiLista(int id, const ListaBatteria& voci, int scelta);
    void invalida();
    void aggiornaMessaggio();
    void avvisiVelocita();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_modulo = nullptr;
    std::map<int, QWidget*> m_controlli;
    SelezioniBatteria m_sel;
    ListeGeometria m_liste;
    ListaVoci m_tubi, m_alette;
    bool m_inizializzato = false;
    int m_caricando = 0;
    Connection m_hints;
};

} // namespace zan
