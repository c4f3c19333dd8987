#pragma once
// The recovery coil pair's page (dialog 13110): the role of the section,
// both coils' geometry and conditions (row 1 the section's own coil, row 2
// its second coil or, in a two-section pair, the partner's), the glycol
// loop, the options and the results of the last calculation. It shows the
// pair and reads its inputs back; the list rules are the model's
// (BatteriaRecuperoListe.h), the calculation and the rules that keep two
// pages of one pair in step are the calculation's (BatteriaRecuperoCalcolo.h).
// The form scrolls inside its page; every control is reachable by its
// dialog id.
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoListe.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/TabFormView.h"

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zan {

class CBatteriaRecuperoView : public CPaginaSezione,
                              public CBaseView,
                              public CHintObserver,
                              public IVistaRecupero {
    Q_OBJECT
public:
    explicit CBatteriaRecuperoView(QWidget* parent = nullptr);
    ~CBatteriaRecuperoView() override;

    QWidget* Control(int id) const;
    CBatteriaRecuperoSect* Recupero() const;
    QScrollArea* Scorrimento() const { return m_scroll; }
    bool IsInizializzato() const { return m_inizializzato; }
    // The second coil's size in full-face mode (GetDimUnitaRec).
    double LarghezzaUnitaRec() const { return m_dimRec.larghezza; }
    double AltezzaUnitaRec() const { return m_dimRec.altezza; }

    // Controls into the section (salva) or the section into the controls.
    void DoDataExchange(bool salva);

    // ---- Lists -----------------------------------------------------------------------
    void InizializzaListe();
    void AggiornaListeUnita();
    void RiempiListeBatteria(double passo);
    void RiempiListeBatteriaRec(double passo);
    void RiempiListe99();
    void RiempiListe999();
    void RiempiListeRiga99(int riga);
    void RiempiListeRiga999(int riga);
    void MostraCollegamenti();
    void AggiornaSelezioni(bool inputCambiato);
    bool SelezionaModelloUnita();
    void GetDimUnitaRec();

    // ---- Results and states ------------------------------------------------------------
    bool MostraRisultatiPagina();
    void AbilitaControlli();
    void AggiornaEfficienzaMinima();
    void AvvisoEfficienza();

    // ---- Handlers ----------------------------------------------------------------------
    void OnCalcola();
    void OnSelRuolo();
    void OnSelGeometria(int riga);
    void OnSelPasso(int riga);
    void RegolaAlette(int riga);
    void OnSelRanghi();
    void OnSelTipoSelezione();
    void OnSelMarca();
    void OnSelModelloUnita();
    void OnSelSeparatore();
    void OnSelCatalogo(int riga);
    void OnChangePortata(int riga);
    void OnKillFocusEffMin();
    void OnKillFocusPercGlicole();
    void OnOpzione(int id);
    // The input-changed routine (refresh: the lists' rules run first).
    void InputCambiato(bool aggiorna);
    void RegoleAbilitazione() override;

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- What the calculation asks of the page ----
    void LeggiControlli(CBatteriaRecuperoSect& s) override;
    void AggiornaControlli(const CBatteriaRecuperoSect& s) override;
    void AbilitaComandiCoppia(bool abilita) override;
    void MostraMessaggi(const QString& testo, bool grassetto) override;
    void TestoStato(const QString& testo) override;
    void CambioGeometria(bool riga2) override;
    int Ruolo(const CBatteriaRecuperoSect& s) const override;
    bool GeometriaScelta(const CBatteriaRecuperoSect& s) const override;
    void MostraRisultati() override;
    void MostraSecondaBatteria(double circuiti, double tgout, double umgout, double dpAria) override;
    void AggiornaSezioni(bool ripresa, int valore) override;

protected:
    void OnInitialUpdate() override;

private:
    QLineEdit* edit(int id, int larghezza = 64);
    QComboBox* combo(int id);
    QLabel* label(int id, int testo = -1);
    QLabel* caption(int testo);
    QCheckBox* check(int id, int testo);
    QComboBox* cb(int id) const;
    QLineEdit* ed(int id) const;
    QLabel* lb(int id) const;
    void costruisci();
    void collega();
    void riempi(int id, const ListaBatteria& voci, int scelta = -1);
    void riempiRighe(int riga);
    void riempiRigheMarca(int marca);
    void etichetteRuolo(int ruolo);
    void visibilitaGeometria(bool nascondi);
    void aggiornaMessaggio();
    void aggiornaColore();
    // The return coil of a unit with a return part (a return split or an
    // upper deck): what the fan views are told after an input changed.
    bool latoRipresa() const;
    bool caricando() const;
    int linea() const;

    QScrollArea* m_scroll = nullptr;
    QWidget* m_modulo = nullptr;
    std::map<int, QWidget*> m_controlli;
    ListeGeometria m_liste[2];
    std::vector<ModelloUnita> m_modelli;
    DimUnitaRec m_dimRec;
    bool m_inizializzato = false;
    bool m_parziale = false; // the exchange of hint 1097
    int m_occupato = 0;      // controls being filled: no handler runs
    Connection m_hints;
};

} // namespace zan
