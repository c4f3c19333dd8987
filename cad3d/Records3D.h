#pragma once
// The 3D export's records: per transport module a snapshot of its sizes,
// place, template codes, omega profiles and panels (MyModule with its
// CModuleInfo), the machinings of its frame profiles (infoLavProfili) and an
// assembly's parameter set (CInfoParamAssembly). The export copies these out
// of the offer and never writes back into it. Plain values: a copy shares
// nothing with its source.
#include "casing/CasingRecords.h"
#include "casing/PanelRecords.h"
#include "casing/StructuralCharacteristics.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace zan::cad3d {

// One machining (a hole) of a frame profile of a module.
struct infoLavProfili {
    short profile = 0; // the profile (part) number the machining belongs to
    short kind = 0;    // 3 and 4 only on omega parts, 5 never drilled, others only on frame profiles
    short face = 0;    // reference point (0 to 7) of the face that carries the hole
    double across = 0; // position across the profile, mm
    double along = 0;  // position along the profile, mm
    double carriedA = 0;
    double radius = 0; // mm
    double carriedB = 0, carriedC = 0;
    double profileLength = 0; // mm, mirrors positions
};

// A parameter set for an assembly.
struct CInfoParamAssembly {
    QString name, file;
    QStringList paramNames, paramValues;
    std::array<double, 3> point1{}, point2{}, point3{};
};

// The module record of the export.
struct MyModule {
    std::array<double, 3> size{};         // outer length, height, width, mm
    std::array<double, 3> position{};     // origin in the unit assembly, mm
    std::array<double, 3> profileSizes{}; // the info's profile sizes
    std::vector<infoLavProfili> lavProfili;
    std::vector<CQuotaLamiera> lamiere; // sheet-metal parts; the first two give the base-frame rails
    bool upperModule = false;
    double moduleValue = -1.0;
    short moduleCounter = 0;
    CModuleInfo info;
    std::vector<infoOmega> omegas;  // every wall's, each with its wall index and offset set
    std::vector<svilPann> pannelli; // every wall's, each with its wall index and thickness set

    MyModule() = default;
    // position, size, profile sizes and the module's information block.
    MyModule(double px, double py, double pz, double l, double h, double w, double s0, double s1, double s2,
             const CModuleInfo& moduleInfo);
};

// Sets a profile's template code: a code longer than
// profili3DInfo::kMaxCode characters is refused (false) and nothing is
// written.
bool SetProfileCode(profili3DInfo& profile, const QString& code);

} // namespace zan::cad3d
