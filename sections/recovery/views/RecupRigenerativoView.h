#pragma once
// CRecupRigenerativoView: the run-around coil recovery's form (dialog 10853),
// the page of type 32. Its controls carry their dialog ids ("ctl<id>"): the
// loop's three coil combos and air states, its liquid and calculation kind,
// the cold coil's liquid, the summer check with its four duties and the
// humidifier pack, the calculate button, the red notice (1376), the limit
// warnings (1380), the efficiency, the coil lines and the seven result rows.
//
// The page moves values between its controls and the section; the rules are
// the model's (sections/recovery/runaround/calcolo/): the calculation and
// the check coils (CCalcoloRigenerativo), the coil choice and the other
// input rules (CSceltaBatterie), the result texts (RisultatiMostrati). The
// page serves them as their form while a handler runs.
#include "platform/ui/Hints.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/recovery/runaround/calcolo/SceltaBatterie.h"

#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;

namespace zan {

class CRecupRigenerativoSect;
class Profile;

namespace controls {
class CClrButton;
class CDAOCombo;
class CEditHNum;
class CLabel;
} // namespace controls

class CRecupRigenerativoView : public CPaginaSezione, public CHintObserver, public IVistaSceltaBatterie {
    Q_OBJECT
public:
    static constexpr int kDialogo = 10853;
    static constexpr int kEdit = 28;

    explicit CRecupRigenerativoView(QWidget* parent = nullptr);
    ~CRecupRigenerativoView() override;

    // The profile the page reads ("Options": "FF"); null (the default): 0.
    static void SetProfilo(Profile* profilo);

    QWidget* Control(int id) const;
    CRecupRigenerativoSect* Rigenerativo() const;
    // The text a result label of a row shows (column 0 to 7).
    QString TestoRisultato(int riga, int colonna) const;

    // Controls -> section (salva) or section -> controls.
    void DoDataExchange(bool salva);

    // Command 1045 and the selection changes of 1309 and 1303.
    void OnCalcola();
    void OnSelchangeBattRE();
    void OnSelchangeBattRM();
    void OnSelchangeBattFR();
    void OnSelchangeSeparatore();
    void OnDatiCambiati();
    void OnVerificaEstiva();
    // The coil lists refilled (hint 4's step).
    void CaricaBatterie();

    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override;
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override;

    // ---- IVistaSceltaBatterie -----------------------------------------------------
    void ControlliASezione() override { DoDataExchange(true); }
    void SezioneAControlli() override { DoDataExchange(false); }
    void AvvisoRosso(const QString& testo) override;
    void MessaggioLimiti(const QString& testo) override;
    void SvuotaDescrizioni(bool soloPrima) override;
    void MostraRisultati() override;
    void MostraVerifica() override;
    void AggiornaEtichetta() override;
    void RiempiLista(int slot, const ListaBatterie& lista, int id) override;

protected:
    void OnInitialUpdate() override;

private:
    OpzioniSceltaBatterie Opzioni() const;
    void impostaTesti();
    void stili();
    void azzeraRisultati(bool tutti);
    void onSelchangeBatt(int slot);
    void mostraListe();
    template <class W> W* aggiungi(int id, W* w);

    std::map<int, QWidget*> m_controlli;
    std::array<controls::CEditHNum*, kEdit> m_edit{};
    std::array<controls::CDAOCombo*, 3> m_batterie{}; // 1300 1301 1310
    controls::CDAOCombo* m_liquido = nullptr;         // 1047
    controls::CDAOCombo* m_liquidoFredda = nullptr;   // 1014
    QComboBox* m_glicole = nullptr;                   // 1048
    QComboBox* m_glicoleFredda = nullptr;             // 1015
    QComboBox* m_circuiti = nullptr;                  // 1044
    QComboBox* m_tipoPortata = nullptr;               // 1020
    std::array<QComboBox*, 4> m_tipoVerifica{};       // 1027 1034 1039 1050
    controls::CDAOCombo* m_separatore = nullptr;      // 1161
    QComboBox* m_tolleranza = nullptr;                // 1309
    QComboBox* m_pacco = nullptr;                     // 1303
    QCheckBox* m_verifica = nullptr;                  // 1311
    QCheckBox* m_predisp = nullptr;                   // 1227
    controls::CClrButton* m_calcola = nullptr;        // 1045
    controls::CLabel* m_riepilogo = nullptr;          // 1152
    // The seven result rows, eight labels each.
    std::array<std::array<QLabel*, 8>, 7> m_risultati{};
    bool m_inAggiornamento = false;
    bool m_inCalcolo = false;
    Connection m_hints;
};

} // namespace zan
