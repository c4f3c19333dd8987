#pragma once
// The water coil page (dialog 138): air inlet state, fluid side, design
// target, geometry, tubes, fins, frame, droplet eliminator, spacer and
// options, and the results of the last calculation. It shows the coil and
// reads its inputs back; the list rules, the warnings and the calculation
// are the model's (BatteriaListe.h, BatteriaSelezioni.h). The form scrolls
// inside its page, so a small section pane clips nothing. Every control is
// reachable by its dialog id.
#include "platform/ui/Hints.h"
#include "sections/coils/BatteriaListe.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace zan {

class CBatteriaBaseView : public CPaginaSezione,
                          public CBaseView,
                          public CHintObserver,
                          public IVistaBatteria {
    Q_OBJECT
public:
    explicit CBatteriaBaseView(QWidget* parent = nullptr);
    ~CBatteriaBaseView() override;

    // Options "Uso interno" of the profile (0 for ordinary users): the
    // spacer length is a choice of internal use only, the check page's
    // target one of 10 and more. The main window sets it as it is made, for
    // the coil pages made after.
    static void SetUsoInterno(int value);
    static int UsoInterno();

    QWidget* Control(int id) const;
    CBatteriaSect* Batteria() const;
    bool IsInizializzato() const { return m_inizializzato; }
    QScrollArea* Scorrimento() const { return m_scroll; }
    const SelezioniBatteria& Selezioni() const { return m_sel; }
    const ListeGeometria& Liste() const { return m_liste; }

    // Controls into the section (salva) or the section into the controls.
    void DoDataExchange(bool salva);
    void FillControlli();
    // The tube, fin and fin-pitch lists of the geometry shown, keeping the
    // entries chosen.
    void FillListeBatteria();
    void OnSelchangeTipoAletta();
    void ShowControlliSelezione();
    void ShowRisultati();
    // The calculate command (1045).
    void OnCalcola();
    // The treatment command (1050).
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
    bool InVistaConVerifica() const override { return conVerifica; }

    // Set by the tab view that holds a check page beside this one.
    bool conVerifica = false;

protected:
    void OnInitialUpdate() override;

private:
    QLineEdit* edit(int id);
    QComboBox* combo(int id);
    template <class W> W* controllo(int id, int testo);
    QLabel* label(int id, int testo = -1);
    QLabel* caption(int testo);
    void costruisci();
    void collega();
    // The fin-kind rule on the lists shown; true when the fin changed.
    bool applicaRegolaAletta();
    void riempiLista(int id, const ListaBatteria& voci, int scelta);
    // The input changed: the coil is no longer calculated.
    void invalida();
    void aggiornaMessaggio();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_modulo = nullptr;
    std::map<int, QWidget*> m_controlli;
    SelezioniBatteria m_sel;
    ListeGeometria m_liste;
    ListaVoci m_tubi, m_alette; // the lists as item data, for the calculation
    bool m_inizializzato = false;
    int m_caricando = 0; // filling the controls: their signals change nothing
    Connection m_hints;
};

} // namespace zan
