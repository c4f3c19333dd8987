#include "platecalc/engine/ByPassDrop.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/EngineState.h"

namespace ostrel {

namespace {

constexpr double kFrameSetOne[9] = {0.0, 9.0, 8.0, 0.25, 0.75, 50.0, 50.0, 30.0, 32.5};
constexpr double kFrameSetOther[9] = {-10.0, -6.0, -7.0, 0.25, 0.75, 20.0, 20.0, 30.0, 32.5};

} // namespace

void LoadByPassFrameValues(short selector) {
    const double* set = selector == 1 ? kFrameSetOne : kFrameSetOther;
    for (int i = 0; i < 9; ++i) {
        State().ByPassFrameValues[i] = set[i];
    }
}

double ByPassFrameValue(short index, short selector, short modello) {
    if (selector == 1 || (modello >= 2 && modello <= 20)) {
        LoadByPassFrameValues(selector);
    }
    if (index < 0 || index > 8) {
        return 0.0;
    }
    return State().ByPassFrameValues[index];
}

double ByPassPassageWidth(short modello, short selector, double byPassLength, bool centreFlag) {
    const double v0 = ByPassFrameValue(0, selector, modello);
    const double v2 = ByPassFrameValue(2, selector, modello);
    if (centreFlag) {
        return byPassLength + 2.0 * v2;
    }
    return v0 + byPassLength + v2;
}

double ByPassOpeningWidth(short modello, short selector, double x) {
    const double v0 = ByPassFrameValue(0, selector, modello);
    const double v1 = ByPassFrameValue(1, selector, modello);
    return x + v0 + v1;
}

double ConvertLength(short mode, double length, short byPassKind, double byPassLength, double frameWidth,
                     double byPassFrameWidth) {
    const double f = frameWidth;
    const double g = byPassFrameWidth;
    double frames = 2.0 * f;
    if (byPassKind != 0) {
        frames += (IsCentreByPass(byPassKind) ? 2.0 * g : g) + byPassLength;
    }
    switch (mode) {
    case 0:
        return length + frames;
    case 1:
        return length - frames;
    default:
        return 0.0;
    }
}

short SplitIntoModules(short modello, double length, double& moduleLength) {
    const double limit = modello == 6 ? 1440.0 : 2000.0;
    for (int n = 1; n <= 32767; ++n) {
        if (length / n <= limit) {
            moduleLength = length / n;
            return static_cast<short>(n);
        }
    }
    moduleLength = 0.0;
    return 0;
}

} // namespace ostrel
