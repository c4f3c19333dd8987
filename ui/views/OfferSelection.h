#pragma once
// The offer selection dialog: the user's offers newest first, narrowed by
// year and number, by the beginning of the customer name or, in internal
// use, by agency; in template mode the template offers. OK (or a double
// click on a row) gives the chosen offer's id; the caller opens it.
#include "foundation/grid/OfferSearch.h"
#include "ui/OfferSelection.h"

#include <QDialog>

class QDialogButtonBox;
class QFrame;
class QLabel;
class QLineEdit;

namespace zan {

class CGXOfferWnd;
class CZanStartup;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
}

// What the dialog reads of the running program.
struct ContestoSelOfferta {
    const db::Database* offerte = nullptr;    // the offers database
    const db::Database* templateDb = nullptr; // the template offers
    const db::Database* macchine = nullptr;   // the agencies (machines database of line 1)
    QString utente;                           // Options\UserName
    int usoInterno = 0;                       // Options\"Uso Interno"
    QString cartellaBmp;                      // its "Z" scratch folder is emptied after the choice
};
ContestoSelOfferta ContestoSelOffertaDalProgramma(CZanStartup& app);

class CSelOfferDlg : public QDialog {
    Q_OBJECT
public:
    CSelOfferDlg(ContestoSelOfferta contesto, QWidget* parent = nullptr);

    int IdOfferta = -1;
    int Numero = 0;
    int Anno = 0;
    QString Cliente;
    int IdAgenzia = -1;
    int IdCompany = 72;
    bool ModoTemplate = false;
    int IdPreselezione = -1; // the offer selected when the list opens (-1 none)

    // Builds the opening list; false (reported) when it cannot be read: the
    // dialog then ends as cancelled.
    bool OnInitDialog();
    // Runs the dialog through the dialog runner.
    int DoModal();

    void OnChangeNumero();
    void OnChangeCliente();
    void OnSelchangeAgenzia();
    // Takes the current row; stays open on an empty list or a released offer.
    void OnOK();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    CGXOfferWnd* Griglia() const { return m_grid; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A double click on the dialog itself takes the current row as OK does.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void leggiControlli();
    // The widths of the list's columns; the grid's client width (-1: as it is now).
    void larghezzeColonne(int larghezza = -1);
    bool apriElenco(const OfferQuery& query);
    void preseleziona();

    ContestoSelOfferta m_ctx;
    CGXOfferWnd* m_grid = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_bInterno = false;
    bool m_bAperto = false;
};

// The dialog as the select-offer (template false) and open-template (true)
// commands run it: the chosen offer id, -1 when nothing was chosen.
int SelezionaOfferta(const ContestoSelOfferta& contesto, int idCompany, bool modoTemplate,
                     int idPreselezione = -1);

} // namespace zan
