// The coil's length, module split, pressure drop, sound attenuation, connection rules, depth, tube alignment
// and valve texts.
#include "sections/coils/BatteriaSect.h"

namespace zan {

int CBatteriaSect::GetLunghezza() {
    return CBaseSect::GetLunghezza();
}

bool CBatteriaSect::CanSplitModulo(double length, int level) {
    return CBaseSect::CanSplitModulo(length, level);
}

double CBatteriaSect::GetPerditaCarico(int mode) {
    return CBaseSect::GetPerditaCarico(mode);
}

void CBatteriaSect::LoadAttenuazione(double key, double add) {
    CBaseSect::LoadAttenuazione(key, add);
}

int CBatteriaSect::GetAttributoMaxBatterie() {
    return 0;
}

double CBatteriaSect::GetQuotaAttacchi() {
    return CBaseSect::GetQuotaAttacchi();
}

double CBatteriaSect::GetMargineLaterale() const {
    return CBaseSect::GetMargineLaterale();
}

double CBatteriaSect::GetLunghezzaSeparatore() const {
    return 100;
}

bool CBatteriaSect::CalcManiglie(bool flag) {
    return CBaseSect::CalcManiglie(flag);
}

void CBatteriaSect::BuildComponentiStruttura(infoPannelliSezione* module) {
    CBaseSect::BuildComponentiStruttura(module);
}

void CBatteriaSect::OnAccessorioCambiato(int, int) {}

double CBatteriaSect::CalcolaSpessore(double minimo, double, const QString&, const QString&) {
    return minimo;
}

int CBatteriaSect::AllineaTubo(int, ListaVoci*, ListaVoci*, double, double) {
    return 0;
}

void CBatteriaSect::AggiornaValvola(int) {}

} // namespace zan
