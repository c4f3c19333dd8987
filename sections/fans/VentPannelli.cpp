// The fan section's panels and outlet geometry: panel codes, the outlet and
// outlet-damper openings, and the small geometric answers of the fan.
#include "sections/fans/VentMandata.h"

namespace zan {

int CVentMandata::BuildPannelli(infoPannelliSezione* module) {
    return CBaseSect::BuildPannelli(module);
}
void CVentMandata::AdattaPannello(svilPann& panel, int kind) {
    CBaseSect::AdattaPannello(panel, kind);
}
double CVentMandata::GetAltezzaSerranda() const {
    return CBaseSect::GetAltezzaSerranda();
}
void CVentMandata::GetDimensioniFiltro(double& base, double& altezza) {
    CBaseSect::GetDimensioniFiltro(base, altezza);
}

// The fan kind code of [INFO VENTILATORI]: 3 the B variant, 2 a plug fan, 1
// a housed fan, 3 a series-2 Ziehl-Abegg fan without PMBlue.
int CVentMandata::GetTipoVentInfo() const {
    if (varianteB) return 3;
    if (IsPlugFan()) return 2;
    return IsZiehlSerie2() ? 3 : 1;
}

} // namespace zan
