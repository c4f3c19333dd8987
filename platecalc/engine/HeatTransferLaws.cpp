#include "platecalc/engine/HeatTransferLaws.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/SharedRoutines.h"

#include <cmath>

namespace ostrel {

namespace {

bool IsFlatSeries(short series) {
    return series == 1 || series == 4 || series == 5 || series == 9;
}

} // namespace

double FlatPlateTransferLaw(short model, short pitch, double& exponent) {
    const double b = PlatePitchValue(1, model, pitch);
    double d = 1.0;
    double c = 14.965;
    double n = 0.7075;
    if (b < 6.7) {
        d = 0.975;
    } else if (b < 7.2) {
        d = 0.97;
    } else if (b < 7.5) {
        d = 1.02;
    } else if (b < 10.5) {
        c = 12.6595;
        n = 0.7402;
    }
    if (model == 5) {
        if (pitch == 8) {
            d = 0.885;
            c = 14.965;
            n = 0.7075;
        } else if (pitch == 5) {
            c *= 0.95;
        }
    } else if (model == 4) {
        if (pitch == 8) {
            d = 0.90675;
            c = 14.965;
            n = 0.7393375;
        } else if (pitch == 5) {
            c *= 0.85;
        }
    } else if (model == 7) {
        if (pitch == 9 || pitch == 4) {
            c *= 0.925;
        }
    } else if (model == 8) {
        if (pitch == 8) {
            c *= 0.875;
        }
    }
    exponent = n;
    return d * c;
}

double CorrugatedLawCoefficients(short code, double w, double& exponent) {
    if (code < 1 || code > 9) {
        exponent = 0.0;
        return 0.0;
    }
    if (w < 350.0) {
        if (code == 1 || code == 4 || code == 5) {
            exponent = 0.777;
            return 16.29;
        }
        exponent = 0.7235;
        return 19.3536;
    }
    if (code == 2) {
        exponent = 0.777;
        return 16.29;
    }
    if (code == 3 || code == 6 || code == 7) {
        exponent = 0.7532;
        return 18.1;
    }
    exponent = 0.78;
    return 15.69865;
}

double CorrelationCoefficients(short pitch, double w, double& exponent) {
    if (pitch < 1 || pitch > 7) {
        exponent = 0.0;
        return 0.0;
    }
    const bool coarse = pitch == 3 || pitch == 6 || pitch == 7;
    if (w < 350.0) {
        if (coarse) {
            exponent = 0.777;
            return 17.046;
        }
        exponent = 0.811;
        return 14.0175;
    }
    if (coarse) {
        exponent = 0.7532;
        return 18.1;
    }
    if (pitch == 2) {
        exponent = 0.777;
        return 17.046;
    }
    exponent = 0.811;
    return 14.0175;
}

double HeatTransferCoefficient(short series, short model, short pitch, double flow, double w, double l) {
    const double v = HalfFaceVelocity(w, l, flow);
    double n = 0.0;
    double base = 0.0;
    double factor = 1.0;
    if (IsFlatSeries(series)) {
        base = FlatPlateTransferLaw(model, pitch, n);
    } else {
        base = CorrelationCoefficients(pitch, w, n);
        factor = 1.085;
    }
    return std::pow(v, n) * base * factor;
}

double CorrugatedTransferCoefficient(short code, double flow, double w, double l) {
    double n = 0.0;
    const double k = CorrugatedLawCoefficients(code, w, n);
    const double v = flow * 1.2 / 1.225 / (w / 1000.0 * l / 1000.0 * 0.5 * 3600.0);
    return std::pow(v, n) * k * 1.085;
}

double MaterialTransferFactor(short group, short series, short model, short pitch, double multiplier) {
    static constexpr double kFlat[4] = {1.1475, 1.1475, 1.2546, 1.3974};
    static constexpr double kOther[4] = {1.05, 1.18125, 1.2915, 1.4385};
    if (group < 1 || group > 4) {
        return 0.0;
    }
    double f = IsFlatSeries(series) ? kFlat[group - 1] : kOther[group - 1];
    if (series == 1) {
        if (model == 5 && pitch == 2) {
            f *= 0.93;
        } else if (model == 4 && pitch >= 3) {
            f *= 1.05;
        } else if (model == 9 && (pitch == 9 || pitch == 10)) {
            f *= 1.05;
        }
    }
    double m = multiplier;
    if (State().ScMoMarker == 3078 && series == 1 && model == 7 && pitch == 8) {
        m = 0.87;
    }
    return f * m;
}

double GridTransferFactor(short group, double multiplier) {
    double f = 0.0;
    switch (group) {
    case 1:
    case 2:
        f = 1.165;
        break;
    case 3:
        f = 1.35;
        break;
    case 4:
        f = 1.5;
        break;
    default:
        return 0.0;
    }
    return multiplier != 0.0 ? f * multiplier : f;
}

double CellTransferArea(double width, double height, double plates, short group, double multiplier) {
    return width / 1000.0 * height / 1000.0 * plates * GridTransferFactor(group, multiplier);
}

} // namespace ostrel
