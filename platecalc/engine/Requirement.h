#pragma once
// What a selection asks of its candidates: the kind and the figure of the
// minimum efficiency (percent), the efficiency at the reference condition
// (fresh air 5 deg C 50 %, exhaust air 25 deg C 5 %, equal flows; 0 always
// passes), the allowed pressure drop (Pa) and the external length limit (mm)
// with its kind (0 none, 1 a given length, 2 a ceiling).

namespace ostrel {

struct Requirement {
    short tipoRendimentoMin = 0;
    double requiredEfficiency = 0.0;
    double referenceRequirement = 0.0;
    double allowedDrop = 0.0;
    double lengthLimit = 0.0;
    short limitKind = 0;
};

} // namespace ostrel
