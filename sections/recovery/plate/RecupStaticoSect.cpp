// The plate exchanger's data: construction, the adiabatic variant, the
// machine change, validity, the pack's shape rules and its
// SEZIONE_RECUP_STATICO row with the three damper rows after it.
#include "sections/recovery/plate/RecupStaticoSect.h"

namespace zan {

CRecupStaticoSect::CRecupStaticoSect() {
    IdSezione = 22;
}

CRecupStaticoSect::~CRecupStaticoSect() = default;

void CRecupStaticoSect::SetAdiabatico() {
    IsRecAdiabatico = true;
}

void CRecupStaticoSect::SetMacchina(int machineId) {
    CRecuperatoreSect::SetMacchina(machineId);
}

void CRecupStaticoSect::SetDimensioniMax(short) {}

bool CRecupStaticoSect::IsValida() {
    return CRecuperatoreSect::IsValida() && POS != -1;
}

bool CRecupStaticoSect::LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) {
    return CRecuperatoreSect::LoadSezione(rowset, ignored, sectionRowId);
}

bool CRecupStaticoSect::SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) {
    return CRecuperatoreSect::SaveSezione(unitRowId, sectionRowId, index, command);
}

bool CRecupStaticoSect::IsControcorrente(const SRecuResult*) const {
    return false;
}

short CRecupStaticoSect::IsRuotato() const {
    return 0;
}

double CRecupStaticoSect::GetDiagonaleRec(short) const {
    return 0;
}

double CRecupStaticoSect::GetAltezzaDiagonaleRec(short) const {
    return 0;
}

int CRecupStaticoSect::LatoPredefinito(int) {
    return -1;
}

} // namespace zan
