#pragma once
// The stored details of one section of a test's machine ("Dettaglio
// sezione"): fifteen texts and fifteen values.
#include "reports/TestDetails.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace zan {

class CDBCmdBase;

struct ContestoDettaglioSezione {
    int idOfferta = 0, idRigaOfferta = 0;
    int idTestValido = -1, idTestScelto = -1;
    int riga = 0; // the section's row in the section grid (1-based)
};

class CDlgTestSectionDetails : public QDialog {
    Q_OBJECT
public:
    CDlgTestSectionDetails(const ContestoDettaglioSezione& contesto, CDBCmdBase& risultati,
                           QWidget* parent = nullptr);
    const DettaglioSezione& Dettaglio() const { return m_dettaglio; }

private:
    DettaglioSezione m_dettaglio;
};

// Shows it modally; its result code.
int ApriDettaglioSezione(const ContestoDettaglioSezione& contesto, CDBCmdBase& risultati, QWidget* parent);

} // namespace zan
