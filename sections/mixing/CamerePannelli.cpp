// The damper openings of a box in the module's panels, its omega profiles
// and structure, and the production drawing's panel correction.
#include "sections/mixing/CamereMiscela.h"

namespace zan {

int CCamereMiscela::BuildPannelli(infoPannelliSezione* module) {
    return CBaseSectGrid::BuildPannelli(module);
}

void CCamereMiscela::BuildComponentiStruttura(infoPannelliSezione* module) {
    CBaseSectGrid::BuildComponentiStruttura(module);
}

void CCamereMiscela::AdattaPannello(svilPann& panel, int kind) {
    CBaseSectGrid::AdattaPannello(panel, kind);
}

void CCamereMiscela::ApriPannelliSerranda(infoPannelliSezione*, int, CCamereMiscela*) {}

void CCamereMiscela::ApriPannelliSerrandaLinkata(infoPannelliSezione*, int, CCamereMiscela*) {}

void CCamereMiscela::AddOmegaSerrandaModulo(infoPannelliSezione*, CCamereMiscela*) {}

void CCamereMiscela::AddOmegaSerrandaModuloLinkata(infoPannelliSezione*, CCamereMiscela*) {}

void CCamereMiscela::AddOmegaSerrandaVerticale(infoPannelliSezione*, CCamereMiscela*) {}

} // namespace zan
