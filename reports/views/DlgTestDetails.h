#pragma once
// The details of one machine of the offer regression test: the valid test
// beside a chosen test ("Dettaglio test per confronto").
#include <QString>

class QWidget;

namespace zan {

class CDBCmdBase;
class COffer;
class IDialogoTest;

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
};

// Shows the details dialog modally; its result code.
int ApriDettaglioTest(const ContestoDettaglioTest& contesto, QWidget* parent);

} // namespace zan
