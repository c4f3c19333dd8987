/*
 * Gives the pack ratings and the cost model their small geometric and flow formulas: areas,
 * friction, air velocities, dry effectiveness and profile lengths. Several of them read the engine
 * state (area rating mode, by-pass and face height, cut, hydraulic diameter), so the geometry must
 * be loaded before they are called. None of them writes to it.
 */
#include "platecalc/engine/CellAreas.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/FamilyCostTables.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

double CellArea(double a, double b, double plates, short kind, short series, double areaFactor) {
    double factor = 1.0;
    // Mode 1 replaces both the series factor and areaFactor. For 0.5 x 0.4 m and 100 plates it
    // gives 21.5 m2; otherwise series 2, kind 1 and areaFactor 1 give 24.6 m2.
    if (State().AreaRatingMode == 1) {
        factor = 1.075;
    } else {
        double g = 1.0;
        if (series == 2) {
            g = kind == 0 ? 1.165 : (kind == 1 ? 1.23 : 1.0);
        } else if (series == 3) {
            g = (kind == 0 || kind == 1) ? 1.05 : 1.0;
        }
        factor = g * areaFactor;
    }
    return a * b * plates * factor;
}

double CellAreaSerie2(double a, double b, double plates, short /*kind*/, double areaFactor) {
    // Matches CellArea for series 2 and kind 0, whatever kind is passed.
    const double factor = State().AreaRatingMode == 1 ? 1.075 : 1.165 * areaFactor;
    return a * b * plates * factor;
}

double FrictionFactor(double re) {
    // Needs re above 0. The 1.125 factor reaches past the change of law at 1000, so there are
    // three ranges: re 1000 gives 0.072, re 1600 about 0.050 without the factor.
    double f = re <= 1000.0 ? 64.0 / re : 0.3168 * std::pow(re, -0.25);
    if (re < 1600.0) {
        f *= 1.125;
    }
    return f;
}

double ByPassPassageVelocity(double flow, short model, double byPassLength, short byPassCode) {
    const double w = ByPassPassageWidth(model, 0, byPassLength, IsCentreByPass(byPassCode));
    return flow / 3600.0 / ((w / 1000.0) * (State().ByPassHeight / 1000.0));
}

double FaceVelocity(double flow, double packLength) {
    const EngineState& s = State();
    double height = s.FaceHeight;
    // A cut of 0 or less leaves the full height. With 3600 m3/h, a 600 mm face, a 100 mm cut and a
    // 1000 mm pack, the velocity is 1 / (0.5 x 1.0) = 2 m/s.
    if (s.CurrentTaglio > 0.0) {
        height -= s.CurrentTaglio;
    }
    return flow / 3600.0 / ((height / 1000.0) * (packLength / 1000.0));
}

double DryCrossFlowEffectiveness(short model, short pitch, double pressure, double length, double /*unused*/,
                                 double area, double flow1, double temperature1, double humidity1,
                                 double flow2, double temperature2, double humidity2) {
    const double c1 = flow1 * 0.288;
    const double c2 = flow2 * 0.288;
    const double cmin = std::min(c1, c2);
    const double cmax = std::max(c1, c2);
    // A side without air exchanges nothing (the NTU would be 0 / 0); flows
    // and inlets that are not numbers are not rated.
    const bool rateable = c1 > 0.0 && c2 > 0.0 && std::isfinite(c1) && std::isfinite(c2) &&
                          std::isfinite(temperature1) && std::isfinite(temperature2) &&
                          std::isfinite(humidity1) && std::isfinite(humidity2);
    if (!rateable) {
        return 0.0;
    }
    double h2 = 0.0;
    const double h1 = CalcSideCoefficients(model, pitch, pressure, length, flow1, temperature1, humidity1,
                                           flow2, temperature2, humidity2, State().HydraulicDiameter, h2);
    // The two sides act in series, so the weaker one governs: 40 and 40 give 20. h2 is filled by
    // the call above and must not be read before it.
    const double u = 1.0 / (1.0 / h1 + 1.0 / h2);
    const double ntu = u * area / cmin;
    return CrossFlowEffectiveness(cmin / cmax, ntu) * 100.0;
}

double ProfileLength(short series, short size, short kind, double length) {
    if (kind == 1 || kind == 2) {
        return length - 2.0;
    }
    // Kind 3 loses a strip at both ends; the remaining kinds are the strip itself and ignore the
    // length. With a 30 mm strip and length 1000, kind 3 gives 940 and kind 0 gives 30.
    const double strip = FrameStripWidthBySeries(series, size);
    if (kind == 3) {
        return length - 2.0 * strip;
    }
    return strip;
}

double SheetAreaSerie3(short size) {
    return CostTable3(1, size) * CostTable3(2, size);
}

} // namespace ostrel
