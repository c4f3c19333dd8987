#pragma once
// The details of one machine of the offer regression test: the valid test
// beside a chosen test ("Dettaglio test per confronto"). The dialog shows
// what CDettaglioTest loads and forwards the buttons; the rules stay there.
#include "reports/TestDetails.h"

#include <QDialog>
#include <QString>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace zan {

class CDBCmdBase;
class COffer;
class IDialogoTest;
namespace controls {
class CDAOCombo;
}

// What the test dialog hands the details dialog when a results row is
// double-clicked.
struct ContestoDettaglioTest {
    int idOfferta = 0;               // IDOFFER of the machine
    int idRigaOfferta = 0;           // IDRIGAOFFER of the machine
    IDialogoTest* dialogo = nullptr; // the test dialog that opens it
    COffer* offerta = nullptr;       // the offer loaded in the program (may be null)
    CDBCmdBase* risultati = nullptr; // the test dialog's command on the results database
    int company = 0;                 // the company number, truncated
    int idTestValido = -1;           // the company's valid test (the dialog looks it up again)
    QString percorsoRisultati;       // the results folder (PATHTESTRESULT)
    double portata = 0;              // PORTATA of the last loaded test row
    QString nomeUtente;              // Options\UserName: the first part of the archived PDFs' names
};

class CDlgTestDetails : public QDialog {
    Q_OBJECT
public:
    CDlgTestDetails(const ContestoDettaglioTest& contesto, CDBCmdBase& risultati, QWidget* parent = nullptr);
    ~CDlgTestDetails() override;

    CDettaglioTest& Modello() { return m_modello; }

    // The handlers of the controls.
    void OnTestSelected();
    void OnLoadTestMachine();
    void OnOpenPricePdf();
    void OnOpenOfferPdf();
    void OnCheckPanels();
    // The "I" button of a section row (1-based) opens its details.
    void OnShowSectionDetails(int riga);

private:
    void Mostra();
    void MostraGriglia(TipoGriglia g, QTableWidget* tabella);

    ContestoDettaglioTest m_contesto;
    CDettaglioTest m_modello;
    controls::CDAOCombo* m_combo = nullptr;
    std::array<QLineEdit*, kNumRisultati> m_riferimento{}, m_test{};
    std::array<QLabel*, kNumRisultati> m_marca{};
    std::array<QLineEdit*, kNumVersioni> m_verRiferimento{}, m_verTest{};
    std::array<QTableWidget*, 3> m_griglie{};
};

// Shows the details dialog modally; its result code.
int ApriDettaglioTest(const ContestoDettaglioTest& contesto, QWidget* parent);

} // namespace zan
