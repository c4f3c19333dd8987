#pragma once
// The import offer dialog: the offer transfer file to read (a field with a
// "*.txp" file chooser), the agency the imported offer belongs to and the
// number it takes in the current year. The caller imports with them.
#include "ui/ImportOffer.h"

#include <QDialog>

class QLineEdit;
class QToolButton;

namespace zan {

class CZanStartup;
namespace db {
class Database;
}
namespace controls {
class CDAOCombo;
class CEditHNum;
} // namespace controls

// What the dialog reads of the running program.
struct ContestoImport {
    const db::Database* offerte = nullptr;  // where the imported offer goes
    const db::Database* macchine = nullptr; // the agencies (machines database of line 1)
    int usoInterno = 0;                     // Options "Uso Interno"
    QString cartellaIniziale;               // where the file chooser starts (the export folder)
};
ContestoImport ContestoImportDalProgramma(CZanStartup& app);

class CDlgImportOfferta : public QDialog {
    Q_OBJECT
public:
    explicit CDlgImportOfferta(ContestoImport contesto, QWidget* parent = nullptr);

    short m_nNumero = 0;
    QString m_strFile;
    int m_nIdAgenzia = -1;

    void OnInitDialog();
    // The file chooser of the browse button (run through the dialog runner).
    void OnBrowse();
    // Stores the fields; stays open (false) when the number is not a number
    // of the offers' range.
    bool OnOK();
    int DoModal();

    template <class T = QWidget> T* Control(int id) const { return findChild<T*>(QString::number(id)); }
    QToolButton* Sfoglia() const { return m_sfoglia; }

private:
    ContestoImport m_ctx;
    QToolButton* m_sfoglia = nullptr;
    bool m_bConfermato = false;
};

// The dialog as the import command runs it: QDialog::Accepted with the
// choice filled, else Rejected and the choice as it was.
int ChiediImportOfferta(const ContestoImport& contesto, SceltaImport& scelta);

} // namespace zan
