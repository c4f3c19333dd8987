#pragma once
// The steam coil page (dialog 197): inlet air, the steam given by its
// pressure or its temperature, the design target, geometry (P40), tubes,
// fins, fin pitch, spacer and options, and the results of the last
// calculation. It shows the coil and reads its inputs back; the list, fin
// and tube rules and the calculation are the model's (BatteriaCondListe.h,
// BatteriaCondCalcolo.h). The form scrolls inside its page. Every control is
// reachable by its dialog id.
#include "platform/ui/Hints.h"
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zan {

class CBatteriaCondView : public CPaginaSezione,
                          public CBaseView,
                          public CHintObserver,
                          public IVistaBatteria {
    Q_OBJECT
public:
    explicit CBatteriaCondView(QWidget* parent = nullptr);
    ~CBatteriaCondView() override;

    QWidget* Control(int id) const;
    CBatteriaCondSect* Batteria() const;
    bool IsInizializzato() const { return m_inizializzato; }
    QScrollArea* Scorrimento() const { return m_scroll; }
    const SelezioniBatteria& Selezioni() const { return m_sel; }

    void DoDataExchange(bool salva);
    void FillControlli();
    void FillListeBatteria();
    void ShowControlliSelezione();
    void ShowRisultati();
    // The handlers of the lists and buttons.
    void OnSelchangeGeometria();
    void OnSelchangePassoAlette();
    void OnSelchangeTipoTubo();
    void OnSelchangeTipoAletta();
    void OnSelchangeFluido();
    void OnSelchangeDistanziale();
    void OnPredisposizione();
    void OnCalcola();
    void OnTrattamento();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- What the calculation asks of the page ----
    void LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione) override;
    void AggiornaControlli(const SelezioniBatteria& selezioni, const CBatteriaSect& sezione) override;
    void CambioGeometria(int prima, SelezioniBatteria& selezioni, CBatteriaSect& sezione) override;
    void RegolaAlette(SelezioniBatteria& selezioni, CBatteriaSect& sezione) override;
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
    void costruisci();
    void collega();
    void riempiLista(int id, const ListaBatteria& voci, int scelta);
    // The fin rule on the lists shown (no selection when it finds no fin).
    void applicaRegolaAletta();
    void invalida();
    void aggiornaMessaggio();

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
