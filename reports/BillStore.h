#pragma once
// The stored bill of materials of a production job: the bill row, one line
// per row of the grouped grid, the rolled-up weights of the group lines and
// the job's labour times, written in one transaction on the ERP session.
#include "reports/BillOfMaterials.h"

#include <QString>
#include <optional>

namespace zan {

class CDBCmdBase;
class COffer;

// The job of the order-number dialog.
struct DatiCommessa {
    int numero = 0; // below 10000
    int anno = 0;
    QString codiceProdotto; // the finished-product code
};

// The IDDIST of a stored bill with this finished-product code, or nothing.
// False when the lookup could not run.
bool CercaDistintaEsistente(CDBCmdBase& session, const QString& codiceProdotto, std::optional<int>& idDist);

class CDistintaStore {
public:
    CDistintaStore(CDBCmdBase& session, COffer& offerta);

    // Stores the bill of the grid for the job; `sostituisci` is the earlier
    // bill of the same product code, deleted inside the same transaction.
    // The new IDDIST, or -1 when nothing was stored.
    int CreaDistinta(const DatiCommessa& commessa, const CDistintaBase& distinta,
                     std::optional<int> sostituisci = {});
    bool AggiornaPesiDistinta(int idDist);
    bool EsportaTempiDistinta(int numeroCommessa, int idDist);

private:
    CDBCmdBase& m_cmd;
    COffer& m_offerta;
};

} // namespace zan
