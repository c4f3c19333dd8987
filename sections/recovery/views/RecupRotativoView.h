#pragma once
// CRecupRotativoView: the rotary heat wheel's form (dialog 144), the
// exchanger page of the recovery tab view for type 23. Its controls carry
// their dialog ids ("ctl<id>"): the two flows, the winter and summer air
// states, the maximum pressure drop, the efficiency asked for and its kind,
// the maker, the effective diameter, the season and print boxes, the
// option grid (1064), the result grid (1065) with the warning under it
// (1063) and the section's caption (1062).
//
// The page moves values between its controls and the section; the rules
// are the model's: the handlers' rules in sections/recovery/rotary/
// RegoleRotativo.h, the selection and the result choice in the section's
// CSelezioneRotativo, which the page serves as its form
// (IVistaSelezioneRotativo) while it lives. Enter moves to the following
// control (command 32779).
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/recovery/rotary/RegoleRotativo.h"
#include "sections/recovery/rotary/selection/SelezioneRotativo.h"
#include "sections/recovery/views/RecupTabView.h"

#include <functional>
#include <map>

class QCheckBox;
class QLabel;
class QPushButton;

namespace zan {

class CGXGridWndRec;
class CRecupRotativoSect;
class CSectionGrid;
class Profile;

namespace controls {
class CDAOCombo;
class CEditHNum;
class CLabel;
} // namespace controls

class CRecupRotativoView : public CPaginaSezione,
                           public CHintObserver,
                           public IPaginaScambiatore,
                           public IVistaSelezioneRotativo {
    Q_OBJECT
public:
    // The result grid: 20 columns after the hidden row-header column.
    static constexpr int kColonne = 20;
    // The profile section of the result grid's widths.
    static QString SezioneProfilo() { return QStringLiteral("RecuperatoreRot"); }

    explicit CRecupRotativoView(QWidget* parent = nullptr);
    // Stores the result grid's widths and leaves the selection without a form.
    ~CRecupRotativoView() override;

    // The profile the page reads ("Options": "FF", "Uso Interno") and keeps
    // the grid's widths in; null (the default): the defaults, nothing kept.
    static void SetProfilo(Profile* profilo);
    static Profile* GetProfilo();
    // What refreshes the main window's property pane once a wheel is chosen
    // (its recovery efficiencies); none (the default): nothing.
    using AggiornaProprieta = std::function<void()>;
    static void SetAggiornaProprieta(AggiornaProprieta aggiorna);

    QWidget* Control(int id) const;
    CRecupRotativoSect* Rotativo() const;
    CSectionGrid* GrigliaAccessori() const { return m_accessori; }
    CGXGridWndRec* GrigliaRisultati() const { return m_risultati; }

    // Controls -> section (salva) or section -> controls.
    void DoDataExchange(bool salva) override;

    // Command 1045: the selection.
    void OnCalcola();
    // The handlers of the controls (the same the controls' signals call).
    void OnInverno();
    void OnEstate();
    void OnStampaInverno();
    void OnStampaEstate();
    void OnDitta();
    void OnTipoRendimento();
    void OnRendimentoModificato();
    void OnRendimentoLasciato();
    void OnDiametroEffettivo();
    // Message 1030 from the option grid.
    int OnAccessorioModificato(int row);
    // Message 1042 from the result grid (also the selection's own choice).
    int OnRisultatoScelto(int indice);
    // Options 221 and 222 for the maker, edit 1032 for the efficiency kind.
    bool AggiornaControlliDitta();
    // Headers, styles and widths of the result grid; its rows from the selection.
    void InitGrigliaRisultati();
    void FillGrigliaRisultati();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- IVistaSelezioneRotativo ----------------------------------------------------
    void ControlliASezione() override { DoDataExchange(true); }
    void SezioneAControlli() override { DoDataExchange(false); }
    void AvvisaFinestraPrincipale() override;
    void SetValoreAccessorio(int opzione, int valore) override;
    void CursoreAttesa(bool attivo) override;
    void GrigliaCambiata() override {
        if (!m_spuntaDallaGriglia) FillGrigliaRisultati();
    }
    void AvvisiCambiati(const QString& testo) override;

protected:
    void OnInitialUpdate() override;

private:
    void impostaTesti();
    void stili();
    // Does what a rule left to the page, in the rule's order.
    void esegui(const EsitoRotativo& esito);
    void hintA(long hint, const std::optional<int>& valore);
    void aggiornaDidascalia(int mode, bool highlight);
    // The row the user ticked in the result grid, told to the selection's rows.
    void spuntaDallaGriglia();
    template <class W> W* aggiungi(int id, W* w);

    std::map<int, QWidget*> m_controlli;
    controls::CEditHNum* m_edit[12] = {};      // 1009 1010 1011 1012 1013 1016 1490 1491 1492 1493 1017 1032
    controls::CEditHNum* m_diametro = nullptr; // 1383
    QCheckBox* m_diamEff = nullptr;            // 1384
    QCheckBox* m_inverno = nullptr;            // 1190
    QCheckBox* m_estate = nullptr;             // 1191
    QCheckBox* m_stampaInverno = nullptr;      // 1495
    QCheckBox* m_stampaEstate = nullptr;       // 1494
    controls::CDAOCombo* m_ditta = nullptr;    // 1265
    controls::CDAOCombo* m_tipoRend = nullptr; // 1268
    QLabel* m_nascosti[5] = {};                // 1018 1026 1019 1021 1022
    QPushButton* m_calcola = nullptr;          // 1045
    controls::CLabel* m_riepilogo = nullptr;   // 1062
    controls::CLabel* m_avvisi = nullptr;      // 1063
    CSectionGrid* m_accessori = nullptr;       // 1064
    CGXGridWndRec* m_risultati = nullptr;      // 1065
    bool m_attesa = false;
    bool m_inAggiornamento = false;
    bool m_spuntaDallaGriglia = false; // the grid shows the tick the selection is told of
    Connection m_hints;
};

} // namespace zan
