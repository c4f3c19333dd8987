/*
 * Answers questions about plate size codes from a constant table and simple range rules, and
 * computes pitch, plate count and channel figures from them. Most functions depend only on their
 * arguments. The large-channel formula, the setters and the geometry loader work on the shared
 * EngineState instead, so the plate geometry must be loaded before LargeChannelDiameter is called.
 */
#include "platecalc/engine/SizeCode.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/tables/PitchCodes.h"

#include <cmath>

namespace ostrel {

namespace {

// Plate side and outer dimension of size codes 2 to 20.
struct SizeDimensions {
    double plateSide;
    double outer;
};
// Entry i belongs to size code i + 2, so the order matters. Code 14 is entry 12: plate side 705 as
// for code 7, outer dimension doubled to 1410.
constexpr SizeDimensions kSizes[19] = {
    {200, 200},  {300, 300},  {400, 400},  {500, 500},   {596, 600},   {705, 705},  {755, 755},
    {805, 805},  {855, 855},  {905, 905},  {1005, 1005}, {1205, 1205}, {705, 1410}, {755, 1510},
    {805, 1610}, {855, 1710}, {905, 1810}, {1005, 2010}, {1205, 2410},
};

const SizeDimensions* SizeOf(short modello) {
    if (modello < 2 || modello > 20) {
        return nullptr;
    }
    return &kSizes[modello - 2];
}

} // namespace

double PlateSideOf(short modello) {
    const SizeDimensions* d = SizeOf(modello);
    return d ? d->plateSide : 0.0;
}

double OuterDimension(short modello) {
    const SizeDimensions* d = SizeOf(modello);
    return d ? d->outer : 0.0;
}

double HeightPart(short modello) {
    if (modello == 7) {
        return 571.0;
    }
    if (modello == 14) {
        return 1142.0;
    }
    return 0.0;
}

// The size check keeps an unknown code at 0, which SizeCodeForDimension reads as no dimension.
// Code 3 with b = 2 gives 300 times 1.4142 plus 34, about 458.3.
double Diagonal(short modello, short b) {
    double d = OuterDimension(modello) * std::sqrt(2.0);
    if (b >= 2 && SizeOf(modello) != nullptr) {
        d += 34.0;
    }
    return d;
}

double Depth(short modello, short b) {
    double d = OuterDimension(modello);
    if (b >= 2) {
        d += 125.0;
    }
    return d;
}

double QuotaDStrip(short modello) {
    if (modello == 2 || modello == 3) {
        return 20.0;
    }
    if (modello >= 4 && modello <= 6) {
        return 30.0;
    }
    if (modello >= 7 && modello <= 20) {
        return 43.0;
    }
    return 0.0;
}

double FrameStripWidth(short modello) {
    if (modello >= 2 && modello <= 6) {
        return 20.0;
    }
    // These four codes also lie within 7 to 20, so they must be tested before that range.
    if (modello == 12 || modello == 13 || modello == 19 || modello == 20) {
        return 40.0;
    }
    if (modello >= 7 && modello <= 20) {
        return 30.0;
    }
    return 0.0;
}

double FrameStripWidthBySeries(short series, short modello) {
    if (series == 2) {
        return 20.0;
    }
    if (series == 3 && modello >= 7 && modello <= 20) {
        return (modello == 12 || modello == 13 || modello == 19 || modello == 20) ? 40.0 : 30.0;
    }
    if (series == 9 && modello >= 1 && modello <= 11) {
        if (modello == 1) {
            return 20.0;
        }
        if (modello == 5 || modello == 6 || modello == 10 || modello == 11) {
            return 40.0;
        }
        return 30.0;
    }
    return 0.0;
}

// Both sides are turned from mm to m before dividing, and neither may be 0. For q = 10, b = 500
// and c = 400 the area is 0.2 and the result 50.
double PerArea(double q, double b, double c) {
    return q / (b / 1000.0 * c / 1000.0);
}

short HalfModuleCode(short modello) {
    if (modello >= 14 && modello <= 20) {
        return static_cast<short>(modello - 7);
    }
    return modello;
}

short HalfModuleCode9(short modello) {
    switch (modello) {
    case 7:
        return 2;
    case 8:
        return 3;
    case 10:
        return 5;
    case 11:
        return 6;
    default:
        return modello;
    }
}

short SizeCodeForDimension(short firstCode, short lastCode, short mode, double x, short b, short& flag) {
    auto dimension = [&](short code) { return mode == 1 ? Diagonal(code, b) : OuterDimension(code); };
    short result = lastCode;
    // The dimension last looked at: the flag compares x with it.
    double g = 0.0;
    // The scan stops at the first code larger than x, so it needs dimensions that rise with the
    // code, as kSizes does. With mode 0 and x = 550, code 6 (600) is too large and the result is
    // 5.
    for (short code = firstCode; code <= lastCode; ++code) {
        g = dimension(code);
        if (code == firstCode && g > x) {
            result = 0;
            break;
        }
        if (code == lastCode) {
            result = x >= g ? code : static_cast<short>(code - 1);
            break;
        }
        if (code != firstCode && g > x) {
            result = static_cast<short>(code - 1);
            break;
        }
    }
    // On an early stop g holds the dimension of the next larger code, so it is read again for the
    // code found before the flag is set. In the same example g becomes 500 and the flag 0; x = 500
    // would give 1.
    if (result > 0) {
        g = dimension(result);
        if (g == 0.0) {
            result = 0;
        }
    }
    flag = (x == g) ? 1 : 0;
    return result;
}

double PlatePitchOf(short modello, short passo) {
    const short n = PlatesPerMetreBySize(modello, passo);
    if (n <= 0) {
        return 0.0;
    }
    return 1000.0 / n;
}

short PlateCountOf(short modello, short passo, double length) {
    // A missing integer value counts as 0 plates. At 250 plates per metre a length of 455 gives
    // 113.75, cut to 113 and raised to 114.
    const short n = ShortIntegerPart(PlatesPerMetreBySize(modello, passo) * length / 1000.0).value_or(0);
    return (n % 2 == 0) ? n : static_cast<short>(n + 1);
}

double ChannelArea2(double a, double b, double c, double d, double e) {
    return ((d - e) * 0.5 * (b - c) * 0.5 + (a - d * 0.5) * (b - c)) * 2.0;
}

double SlantLength(double a, double b, double c, double d) {
    const double u = (a - b) * 0.5;
    const double v = (c - d) * 0.5;
    return std::sqrt(u * u + v * v);
}

double ChannelDiameter(double a, double b, double c, double d, double e) {
    // This is the usual hydraulic diameter, four times the area over the wetted perimeter. The
    // perimeter term must not be 0.
    return 4.0 * ChannelArea2(a, b, c, d, e) / (4.0 * (SlantLength(b, c, d, e) + a - d * 0.5));
}

double LargeChannelDiameter() {
    EngineState& st = State();
    const double p = st.PlatePitch;
    const double t = st.PlateThickness[0];
    const double t2 = st.PlateThickness[1];
    // Half the height left after one thickness t and two of t2. With the half difference v of the
    // channel widths it forms the slanted side s.
    const double u = (p - t - 2.0 * t2) * 0.5;
    const double v = (st.ChannelTopWidth - st.ChannelBottomWidth) * 0.5;
    const double s = std::sqrt(u * u + v * v);
    const double g = (st.ChannelPeriod - st.ChannelTopWidth) * 0.5;
    const double area = (p - t - 2.0 * t2) * v * 0.5 + g * (p - t);
    // The stored area is twice the partial area, and the return value divides four times that by
    // the matching perimeter. Each call overwrites the area of the one before.
    st.ChannelArea = 2.0 * area;
    return 2.0 * area * 4.0 / ((g + t2 + s) * 4.0);
}

void SetTaglio(double x) {
    EngineState& st = State();
    // Outside 50 to 250 mm, or not a number: no cut.
    if (!(x >= 50.0 && x <= 250.0)) {
        st.SplitPackFlag = 0;
        st.CurrentTaglio = 0.0;
    } else {
        // An accepted cut leaves SplitPackFlag as it stands; only a rejected one clears it.
        st.CurrentTaglio = x;
    }
}

void SetWespValue(double v) {
    State().WespValue = v;
}

void SetOrigin840Flag(unsigned char f) {
    State().Origin840Flag = f;
}

double SetGeometryAndDiameter(short modello, short passo, short opzXS) {
    // The diameter is read from the shared state, so this call has to come first.
    SetPlateGeometry(modello, passo, opzXS);
    return State().HydraulicDiameter;
}

} // namespace ostrel
