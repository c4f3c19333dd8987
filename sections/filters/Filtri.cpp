// The filter section base: construction, machine change, formula
// variables, pressure drops, weight, length, transport split, doors.
#include "sections/filters/Filtri.h"

namespace zan {

CFiltri::CFiltri(int type) : CBaseSectGrid(type) {
    for (QString& c : CodiciArticolo)
        c = QStringLiteral("-1");
}

CFiltri::~CFiltri() = default;

void CFiltri::SetOnTop(bool onTop) {
    CBaseSect::SetOnTop(onTop);
}
void CFiltri::SetMacchina(int machineId) {
    CBaseSect::SetMacchina(machineId);
}
bool CFiltri::CanSplitModulo(double length, int level) {
    return CBaseSect::CanSplitModulo(length, level);
}
int CFiltri::GetLunghezza() {
    return GetLunghezzaFiltro();
}
int CFiltri::GetLunghezzaFiltro() {
    return CBaseSect::GetLunghezza();
}
double CFiltri::GetVariabile(const QString& name) {
    return CBaseSect::GetVariabile(name);
}
void CFiltri::GetEtichetta(int id, const QString& cell, QString& out) {
    CBaseSectGrid::GetEtichetta(id, cell, out);
}
double CFiltri::GetPesoItems() {
    return 0;
}
bool CFiltri::IsPesoValido() {
    return false;
}
double CFiltri::GetPerditaCarico(int) {
    return 0;
}
bool CFiltri::IsFiltroSporco() const {
    return false;
}
double CFiltri::CalcFiltro(double value, double, int) {
    return value;
}
bool CFiltri::CalcManiglie(bool) {
    return IsValida();
}
double CFiltri::CalcLamierati() {
    return CBaseSect::CalcLamierati();
}
bool CFiltri::IsPortaRichiesta(bool) {
    return false;
}
void CFiltri::GetDimensioniFiltro(double& base, double& altezza) {
    base = 0;
    altezza = 0;
}
bool CFiltri::HasPannelloSpeciale(bool) const {
    return false;
}
double CFiltri::GetPortata() const {
    return 0;
}
double CFiltri::GetPortataCalcolo() const {
    return 0;
}
QString CFiltri::GetTestoDimensioniCella(bool) const {
    return {};
}
QString CFiltri::GetTestoClasse(bool) const {
    return {};
}
int CFiltri::LoadCellaFiltro(int, int, int, int, int, int, int) {
    return 0;
}
bool CFiltri::HaPorta() {
    return false;
}
double CFiltri::GetFattorePortata() const {
    return 1;
}
double CFiltri::GetPercentualePerdite() const {
    return 100;
}
bool CFiltri::IsDoppiaMandata() const {
    return false;
}
double CFiltri::PerditaPulitaLinea(int) const {
    return 0;
}

} // namespace zan
