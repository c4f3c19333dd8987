#include "reports/BillStore.h"

namespace zan {

bool CercaDistintaEsistente(CDBCmdBase&, const QString&, std::optional<int>& idDist) {
    idDist.reset();
    return true;
}

CDistintaStore::CDistintaStore(CDBCmdBase& session, COffer& offerta) : m_cmd(session), m_offerta(offerta) {}

int CDistintaStore::CreaDistinta(const DatiCommessa&, const CDistintaBase&, std::optional<int>) {
    return -1;
}
bool CDistintaStore::AggiornaPesiDistinta(int) {
    return false;
}
bool CDistintaStore::EsportaTempiDistinta(int, int) {
    return false;
}

} // namespace zan
