#pragma once
// CRecupStaticoView: the plate heat exchanger's form (dialog 146), the
// exchanger page of the recovery tab view for types 22 and 31. Its controls
// carry their dialog ids ("ctl<id>"): the two flows, the winter and summer
// air states, the largest pressure drop, the smallest efficiency and its
// rule, the maker, the usage, the side block (largest side and length, the
// effective boxes, the side combo 1269), the installation pressures, the
// adiabatic humidifier's efficiency (shown for the variant alone), the
// season and print boxes, the option grid (1064), the notes (1256), the
// result grid (1065) and the Ecodesign warning under it (1063).
//
// The page moves values between its controls and the section; the rules
// are the model's: the handlers' rules in sections/recovery/plate/
// RegoleStatico.h, the selection, the sides and the result choice in the
// section's CSelezioneStatico, which the page serves as its form
// (IVistaSelezioneStatico) while it lives. Enter moves to the following
// control (command 32779).
#include "foundation/controls/views/DAOCombo.h"
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/recovery/plate/RegoleStatico.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "sections/recovery/views/RecupTabView.h"

#include <functional>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zan {

class CGXGridWndRec;
class CRecupStaticoSect;
class CSectionGrid;
class Profile;

namespace controls {
class CEditHNum;
class CLabel;
} // namespace controls

// The side combo (control 1269): every item shows the size designation
// (TAGLIA, column 3 of a RECUPERATORI_LATI row) whatever column is asked,
// and carries the row id (IDLATIRECUPERI) as its data.
class CLatoRecC : public controls::CDAOCombo {
    Q_OBJECT
public:
    using CDAOCombo::CDAOCombo;
    void FormatColumn(int column, int rowId, QString& out) override;
    // The list from the maker's rows, in their order; the first item current.
    void Riempi(const std::vector<infoCfgRecuperoLato>& lati);
};

class CRecupStaticoView : public CPaginaSezione,
                          public CHintObserver,
                          public IPaginaScambiatore,
                          public IVistaSelezioneStatico {
    Q_OBJECT
public:
    // The result grid: 20 columns after the hidden row-header column.
    static constexpr int kColonne = 20;
    // The profile section of the result grid's widths.
    static QString SezioneProfilo() { return QStringLiteral("RecuperatoreStat"); }

    explicit CRecupStaticoView(QWidget* parent = nullptr);
    // Stores the result grid's widths and leaves the selection without a form.
    ~CRecupStaticoView() override;

    // The profile the page reads ("Options": "FF", "Uso Interno") and keeps
    // the grid's widths in; null (the default): the defaults, nothing kept.
    static void SetProfilo(Profile* profilo);
    static Profile* GetProfilo();
    // What refreshes the main window's property pane once an exchanger is
    // chosen (its recovery efficiencies); none (the default): nothing.
    using AggiornaProprieta = std::function<void()>;
    static void SetAggiornaProprieta(AggiornaProprieta aggiorna);

    QWidget* Control(int id) const;
    CRecupStaticoSect* Statico() const;
    CSectionGrid* GrigliaAccessori() const { return m_accessori; }
    CGXGridWndRec* GrigliaRisultati() const { return m_risultati; }
    bool VistaRiempita() const { return m_vistaRiempita; }

    // Controls -> section (salva) or section -> controls.
    void DoDataExchange(bool salva) override;

    // Command 1045: the selection.
    void OnCalcola();
    // The handlers of the controls (the same the controls' signals call).
    void OnInverno();
    void OnEstate();
    void OnStampaInvernale();
    void OnStampaEstiva();
    void OnLatoEffettivo();
    void OnAltezzaEffettiva();
    void OnUtilizzo();
    void OnCostruttore();
    void OnTipoRendimento();
    void OnLatoScelto();
    void OnRendimentoMinimoCambiato();
    void OnRendimentoMinimoLasciato();
    void OnEfficienzaUmidificatore();
    // Message 1030 from the option grid.
    int OnAccessorioCambiato(int row);
    // Message 1042 from the result grid (also the selection's own choice).
    int OnRisultatoScelto(int indice);
    // The maker rules (hint 4, a maker change); true when the controls are to be refilled.
    bool ApplicaCostruttore();
    // The side list and combo for the maker shown (reset: the initial set-up).
    void CaricaLati(bool reset);
    // Headers, styles and widths of the result grid; its rows from the selection.
    void ImpostaGrigliaRisultati();
    void RiempiGrigliaRisultati();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- IVistaSelezioneStatico ------------------------------------------------------
    void ControlliASezione() override { DoDataExchange(true); }
    void SezioneAControlli() override { DoDataExchange(false); }
    void AvvisaFinestraPrincipale() override;
    void RicalcolaUnita() override;
    void SetValoreAccessorio(int opzione, int valore) override;
    void CursoreAttesa(bool attivo) override;
    void GrigliaCambiata() override {
        if (!m_spuntaDallaGriglia) RiempiGrigliaRisultati();
    }
    void NoteCambiate(const QString& testo) override;
    void AvvisoEcodesignCambiato(const QString& testo) override;
    void Suggerimento(int hint) override;
    CBaseSect* InserisciSezioneInTesta(COffer& unita, int tipo) override;
    void EliminaSezione(COffer& unita, int posizione) override;

protected:
    void OnInitialUpdate() override;

private:
    void impostaTesti();
    void stili();
    // The result grid's header font: its words fit the columns' widths.
    void adattaIntestazioni();
    // Does what a rule left to the page, in the rule's order.
    void esegui(const EsitoStatico& esito);
    void mostraUmidificatore(bool dopoCaricamento);
    void mostraTesti();
    // The row the user ticked in the result grid, told to the selection's rows.
    void spuntaDallaGriglia();
    template <class W> W* aggiungi(int id, W* w);

    std::map<int, QWidget*> m_controlli;
    // 1009 1010 1011 1012 1019 1020 1490 1491 1492 1493 1017 1032 1497 1262 1263 1261 1260
    controls::CEditHNum* m_edit[17] = {};
    QCheckBox* m_inverno = nullptr;            // 1190
    QCheckBox* m_estate = nullptr;             // 1191
    QCheckBox* m_stampaInverno = nullptr;      // 1495
    QCheckBox* m_stampaEstate = nullptr;       // 1494
    QCheckBox* m_latoEff = nullptr;            // 1192
    QCheckBox* m_altezzaEff = nullptr;         // 1496
    QComboBox* m_utilizzo = nullptr;           // 1255
    controls::CDAOCombo* m_ditta = nullptr;    // 1265
    controls::CDAOCombo* m_tipoRend = nullptr; // 1268
    CLatoRecC* m_lato = nullptr;               // 1269
    QLabel* m_nascosti[6] = {};                // 1015 1026 1018 1021 1022 1013
    QPushButton* m_calcola = nullptr;          // 1045
    controls::CLabel* m_note = nullptr;        // 1256
    controls::CLabel* m_avvisi = nullptr;      // 1063
    CSectionGrid* m_accessori = nullptr;       // 1064
    CGXGridWndRec* m_risultati = nullptr;      // 1065
    bool m_attesa = false;
    bool m_inAggiornamento = false;
    bool m_spuntaDallaGriglia = false; // the grid shows the tick the selection is told of
    bool m_vistaRiempita = false;      // hint 5 seen, the next hint 4 reselects
    bool m_latiVisibili = false;       // the side combo is shown
    Connection m_hints;
};

} // namespace zan
