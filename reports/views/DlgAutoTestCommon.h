#pragma once
// The offer regression test dialog ("Calcolo automatico progetti").
#include <QString>
#include <functional>

class QWidget;

namespace zan {

class CDBCmdBase;
class COffer;
class Profile;

// What the main frame hands the test dialog (command 32883).
struct ContestoDialogoTest {
    COffer* offerta = nullptr;      // the document's offer (may be null)
    Profile* profile = nullptr;     // the program's profile
    double company = 0;             // the company number (COMPANY of the brand configuration)
    QString cartellaDocumenti;      // the documents folder (Path\DocPath as start-up resolved it)
    QString cartellaProgramma;      // the program folder (the staged components below it)
    CDBCmdBase* macchine = nullptr; // the product line's machines database (filter-frame test)
    int lineaProdotto = 1;
    QString utente; // the user name that starts the documents' file names
};

// Shows the test dialog modally; its result code.
int ApriDialogoTest(const ContestoDialogoTest& contesto, QWidget* parent);

// What "close the program after the run" does; by default the dialog's
// top-level parent is closed once the dialog has closed. Tests replace it.
using ChiusuraProgramma = std::function<void(QWidget* finestraPrincipale)>;
void SetChiusuraProgramma(ChiusuraProgramma chiudi);

} // namespace zan
