// The damper box's dampers and geometry: the damper calls of the sizing,
// the length, heights and widths, the placing of the dampers, the door,
// the module split, ranges and base frame.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

void CCamereMiscela::CalcSerrandeCamera(bool) {}
bool CCamereMiscela::CalcManiglie(bool flag) {
    return CBaseSectGrid::CalcManiglie(flag);
}
int CCamereMiscela::GetLunghezza() {
    return CBaseSectGrid::GetLunghezza();
}
int CCamereMiscela::GetAltezza() {
    return CBaseSectGrid::GetAltezza();
}
double CCamereMiscela::GetLunghezzaReale() {
    return GetLunghezza();
}
double CCamereMiscela::GetAltezzaSpeciale() const {
    return -1;
}
double CCamereMiscela::GetLarghezzaSpeciale() const {
    return -1;
}
int CCamereMiscela::GetLunghezzaPianoA() const {
    return 0;
}
int CCamereMiscela::GetLunghezzaPianoB() const {
    return 0;
}
int CCamereMiscela::GetSpessoreExtra() {
    return CBaseSectGrid::GetSpessoreExtra();
}
int CCamereMiscela::GetAttributoMaxBatterie() {
    return 0;
}
int CCamereMiscela::GetPercentualeExtra() const {
    return CBaseSectGrid::GetPercentualeExtra();
}
bool CCamereMiscela::CanSplitModulo(double length, int level) {
    return CBaseSectGrid::CanSplitModulo(length, level);
}
void CCamereMiscela::GetRangeModulo(ModuleRange& out, int mode, int side) {
    CBaseSectGrid::GetRangeModulo(out, mode, side);
}
void CCamereMiscela::GetPuntoAttacco(AttachPoint& out, int n) {
    CBaseSectGrid::GetPuntoAttacco(out, n);
}
short CCamereMiscela::GetTipoBasamento() {
    return CBaseSectGrid::GetTipoBasamento();
}
bool CCamereMiscela::IsPortaRichiesta(bool flag) {
    return CBaseSectGrid::IsPortaRichiesta(flag);
}
double CCamereMiscela::GetQuotaPorta(infoPannelliSezione* module) {
    return CBaseSectGrid::GetQuotaPorta(module);
}
void CCamereMiscela::AdattaGeometria(double, double, bool) {}

} // namespace zan
