// The damper box's symbol in the unit drawing and its part of the module
// drawing.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

int CCamereMiscela::DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) {
    return CBaseSectGrid::DrawSimbolo(dc, l, t, r, b, draw);
}

int CCamereMiscela::GetValoreFlag(int v) const {
    return CBaseSectGrid::GetValoreFlag(v);
}

bool CCamereMiscela::BuildDisegnoModulo(infoPannelliSezione* module) {
    return CBaseSectGrid::BuildDisegnoModulo(module);
}

void CCamereMiscela::DisegnaAccessoriFrontali(const QRect&, CDC*, CCamereMiscela*, bool, bool, bool, bool,
                                              bool) {}

void CCamereMiscela::AddSerrandaModulo(CCamereMiscela*, infoPannelliSezione*) {}

void CCamereMiscela::AddSerrandaModuloLinkata(CCamereMiscela*, infoPannelliSezione*, double, double) {}

void CCamereMiscela::AddQuotaModulo(double, double, double, double, int, CBaseSect*, infoPannelliSezione*) {}

} // namespace zan
