/*
 * Fills a module record from plain numbers, given as position, then length, height and width, and
 * guards the length of a profile code.
 */
#include "cad3d/Records3D.h"

namespace zan::cad3d {

MyModule::MyModule(double px, double py, double pz, double l, double h, double w, double s0, double s1,
                   double s2, const CModuleInfo& moduleInfo)
    : size{l, h, w}, position{px, py, pz}, profileSizes{s0, s1, s2}, info(moduleInfo) {}

bool SetProfileCode(profili3DInfo& profile, const QString& code) {
    if (code.size() > profili3DInfo::kMaxCode) return false;
    profile.code = code;
    return true;
}

} // namespace zan::cad3d
