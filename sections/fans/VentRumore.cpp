// The fan section's sound: its sound power on the two sides of the air
// path, the corrections, and the sound rows of the data sheet.
#include "sections/fans/VentMandata.h"

namespace zan {

void CVentMandata::LoadAttenuazione(double lato, double modo) {
    CBaseSect::LoadAttenuazione(lato, modo);
}
void CVentMandata::FillRigaRumore(CCoreGrid* grid, int& row, bool altLabel) {
    CBaseSect::FillRigaRumore(grid, row, altLabel);
}
AccumuloRumore& CVentMandata::GetAccumuloRumore() {
    return accumuloRumore;
}
BandeOttava CVentMandata::GetSpettroIrradiato() const {
    return {};
}
std::array<double, 4> CVentMandata::GetLivelliSonori() const {
    return {};
}

} // namespace zan
