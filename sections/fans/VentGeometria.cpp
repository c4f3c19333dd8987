// The fan section's geometry: length, needed height and width, twin casing
// width, module split, doors and dampers, outlet damper, fan wall, side
// flag, move code, and the texts and data grid of the section.
#include "sections/fans/VentGeometria.h"

#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::SetOnTop(bool onTop) {
    CBaseSect::SetOnTop(onTop);
}
bool CVentMandata::GetQuotaVentilatore(double* larghezza) const {
    return CBaseSect::GetQuotaVentilatore(larghezza);
}
QString CVentMandata::GetNomeFileGriglia() const {
    return CBaseSect::GetNomeFileGriglia();
}
bool CVentMandata::CanSplitModulo(double length, int level) {
    return CBaseSect::CanSplitModulo(length, level);
}
bool CVentMandata::CheckVelocita(bool force) {
    return CBaseSect::CheckVelocita(force);
}
int CVentMandata::GetTipoExtra() const {
    return CBaseSect::GetTipoExtra();
}
double CVentMandata::GetValoreExtra(double x) const {
    return CBaseSect::GetValoreExtra(x);
}
bool CVentMandata::LoadGriglia(bool sopra, int tipoModulo) {
    return CBaseSect::LoadGriglia(sopra, tipoModulo);
}
void CVentMandata::FillGriglia(CCoreGrid* grid) {
    CBaseSect::FillGriglia(grid);
}
void CVentMandata::AddToStampa(IStampaReport* report) {
    CBaseSect::AddToStampa(report);
}
void CVentMandata::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSectGrid::GetEtichetta(id, cell, out);
}
QString CVentMandata::GetNomeSezione(int mode) const {
    return CBaseSect::GetNomeSezione(mode);
}
void CVentMandata::GetTestoLamiere(CCoreGrid* grid) {
    CBaseSect::GetTestoLamiere(grid);
}
void CVentMandata::GetCodiceManiglie(double doorHeight) {
    CBaseSect::GetCodiceManiglie(doorHeight);
}
bool CVentMandata::CalcManiglie(bool flag) {
    return CBaseSect::CalcManiglie(flag);
}
int CVentMandata::GetLunghezza() {
    return CBaseSect::GetLunghezza();
}
int CVentMandata::GetPercentualeExtra() const {
    return CBaseSect::GetPercentualeExtra();
}
int CVentMandata::GetAttributoMaxBatterie() {
    return CBaseSect::GetAttributoMaxBatterie();
}
double CVentMandata::GetPerditaCarico(int mode) {
    return CBaseSect::GetPerditaCarico(mode);
}
QString CVentMandata::GetTestoDimensioni() {
    return CBaseSect::GetTestoDimensioni();
}
bool CVentMandata::IsPortaRichiesta(bool flag) {
    return CBaseSect::IsPortaRichiesta(flag);
}
bool CVentMandata::IsPortaSempre() const {
    return CBaseSect::IsPortaSempre();
}
double CVentMandata::GetLunghezzaPorta(infoPannelliSezione* module) {
    return CBaseSect::GetLunghezzaPorta(module);
}
double CVentMandata::GetQuotaPorta(infoPannelliSezione* module) {
    return CBaseSect::GetQuotaPorta(module);
}
bool CVentMandata::IsVentilatoreSpeciale(bool flag) const {
    return CBaseSect::IsVentilatoreSpeciale(flag);
}
bool CVentMandata::HasPannelloSpeciale(bool flag) const {
    return CBaseSect::HasPannelloSpeciale(flag);
}
int CVentMandata::GetValoreFlag(int v) const {
    return CBaseSect::GetValoreFlag(v);
}

double CVentMandata::GetQuotaPiastra() const {
    return 0;
}
short CVentMandata::GetCodicePosizione() const {
    return 0;
}
double CVentMandata::GetQuotaSerrandaStd() const {
    return tipoVentSel == opzvent::PlugFan && ditta == 3 ? 150 : 140;
}
CVentMandata::LayoutFanWall CVentMandata::CalcolaFanWall(int, double, infoFunzionamento&) const {
    return {};
}

} // namespace zan
