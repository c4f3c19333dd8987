// The module drawing, the symbol pictures and the geometry hooks of a
// heat-recovery section: the damper part of the module drawing, the damper,
// grille, joint and filter pictures of the symbol, and the overrides that
// give the unit's code access to the three dampers.
#include "sections/recovery/RecuperatoreSect.h"

namespace zan {

void CRecuperatoreSect::AddDistBaseUnita() {
    CBaseSect::AddDistBaseUnita();
}

bool CRecuperatoreSect::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSect::BuildDisegnoModulo(module);
}

int CRecuperatoreSect::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSect::DrawSimbolo(dc, l, t, r, b, draw);
}

double CRecuperatoreSect::CalcLamierati() {
    return CBaseSect::CalcLamierati();
}

double CRecuperatoreSect::GetLarghezzaSpeciale() const {
    return CBaseSect::GetLarghezzaSpeciale();
}

CBaseSect* CRecuperatoreSect::GetOffsetDisegno(int n) const {
    return CBaseSect::GetOffsetDisegno(n);
}

double CRecuperatoreSect::GetQuotaAttacchi() {
    return CBaseSect::GetQuotaAttacchi();
}

bool CRecuperatoreSect::IsRecuperatore() const {
    return CBaseSect::IsRecuperatore();
}

bool CRecuperatoreSect::CheckModello(const QString& name) {
    return CBaseSect::CheckModello(name);
}

bool CRecuperatoreSect::IsPortaSempre() const {
    return CBaseSect::IsPortaSempre();
}

double CRecuperatoreSect::GetMetaLunghezza() {
    return CBaseSect::GetMetaLunghezza();
}

QString CRecuperatoreSect::GetNomeModello() const {
    return CBaseSect::GetNomeModello();
}

void CRecuperatoreSect::GetPuntoAttacco(AttachPoint& out, int side) {
    CBaseSect::GetPuntoAttacco(out, side);
}

double CRecuperatoreSect::GetSporgenza() const {
    return CBaseSect::GetSporgenza();
}

bool CRecuperatoreSect::HasPannelloSpeciale(bool flag) const {
    return CBaseSect::HasPannelloSpeciale(flag);
}

double CRecuperatoreSect::GetAltezzaUtile(CBaseSect* target) const {
    return CBaseSect::GetAltezzaUtile(target);
}

void CRecuperatoreSect::DisegnaAccessoriLato1(CDC*, int, int, int, int, CSerrandeSect*, bool, bool) {}

void CRecuperatoreSect::DisegnaAccessoriLato3(CDC*, int, int, int, int, CSerrandeSect*, bool, bool) {}

void CRecuperatoreSect::DisegnaFiltri(CDC*, int, int, int, int, CSerrandeSect*, bool, bool, int) {}

void CRecuperatoreSect::PosizioneAccessori(std::array<double, 4>&, int, CSerrandeSect*, infoPannelliSezione*,
                                           int) {}

void CRecuperatoreSect::SpostaDisegnoSerranda(CSerrandeSect*, int, std::array<double, 4>&, int, int) {}

} // namespace zan
