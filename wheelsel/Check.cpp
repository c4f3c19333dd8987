// Whether a diameter may be offered, and the fit through an opening.
#include "wheelsel/Internal.h"

#include <algorithm>
#include <cmath>

namespace wendrix {

// Decides by fixed limits whether a wheel diameter in mm may be offered, giving 0 or an error
// code. CheckRotaDiametro tests the space first, then the type, casing, accessory, channel, drive
// and option rules. With openingFlag 1 it ends by handing the diameter to CalcDiaToDime, whose
// code becomes its own. CalcDiaToDime also reports the largest 50 mm step that fits when the
// opening is too narrow. Neither keeps state between calls.
int CalcDiaToDime(double d, int driveCode, double b, double c, double* largest) {
    *largest = 0;
    // A diameter that is not a number or below 0 fits nowhere.
    if (!std::isfinite(d) || d < 0 || !std::isfinite(b) || !std::isfinite(c))
        return WENDRIX_ERR_OPENING_SMALL;
    const double m = ((driveCode == 6 || driveCode == 8) && d >= 800) ? 50 : 85;
    if (b == 0 && c == 0) return d > 2500 ? WENDRIX_ERR_OPENING_WHEEL : 0;
    if (b > 2650 || c > 2600) return WENDRIX_ERR_OPENING_LARGE;
    if ((b - c) * (b - c) > 750.0 * 750.0) return WENDRIX_ERR_OPENING_SIDES;
    if (std::max(b, c) - d > 900) return WENDRIX_ERR_OPENING_MARGIN;
    int code = 0;
    // The narrower side decides. For b 1000, c 1200, d 950 and a margin of 85, room is 915, so d
    // fails and largest becomes floor(18.3) * 50 = 900. With drive code 6 the margin is 50, room
    // is 950 and the wheel fits.
    const double room = std::min(b, c) - m;
    if (d > room) {
        // An opening narrower than the margin leaves no diameter that fits: 0.
        *largest = std::clamp(std::floor(room / 50) * 50, 0.0, 2500.0);
        code = WENDRIX_ERR_OPENING_SMALL;
    }
    // The 2500 limit outranks a narrow opening, but largest keeps the value set above.
    return d > 2500 ? WENDRIX_ERR_OPENING_WHEEL : code;
}

int CheckRotaDiametro(double d, const CheckArgs& a) {
    double maxW = a.maxWidth, maxH = a.maxHeight;
    // A single given maximum leaves the other side practically unbounded. This must happen before
    // the two are compared below, because the larger one decides which way the wheels are lined
    // up.
    if (maxW == 0 && maxH != 0) maxW = 9999;
    if (maxH == 0 && maxW != 0) maxH = 9999;
    const double side = d + 100;
    const double row = a.wheels * (d + 100);
    double width, height;
    // The row runs along the larger maximum: two wheels of 1000 need 2200 by 1100. Equal limits,
    // including both 0, stack the wheels in height.
    if (maxW > maxH) {
        width = row;
        height = side;
    } else {
        width = side;
        height = row;
    }
    const double minW = std::fabs(a.minWidth), minH = std::fabs(a.minHeight);
    maxW = std::fabs(maxW);
    maxH = std::fabs(maxH);
    if ((minW != 0 && minW > width) || (minH != 0 && minH > height) || (maxW != 0 && width > maxW) ||
        (maxH != 0 && height > maxH))
        return WENDRIX_ERR_SPACE;

    const int type = a.wheelType;
    if (type == 1 || type == 3 || type == 4 || type == 5) {
        if (d > 2500 && a.optionE != 0) return WENDRIX_ERR_OPTION_E;
    } else if (type == 2) {
        if (d > 2500) return WENDRIX_ERR_TYPE;
    } else {
        return WENDRIX_ERR_TYPE;
    }
    if (a.casingFlag == 0 && d > 2500) return WENDRIX_ERR_NO_CASING;
    if (a.accessoryCode == 1 && d < 1200) return WENDRIX_ERR_ACCESSORY;
    // The wheel calculation knows channel codes 1 to 5 only.
    if ((a.channelCode < 1 || a.channelCode > 5) && d <= 2500) return WENDRIX_ERR_CHANNEL;
    if (a.driveCode == 5) return WENDRIX_ERR_DRIVE;
    const int f = a.optionCodeF;
    // Accepts 101, 111, 121 and so on up to 191.
    const bool freeF = f >= 101 && f <= 191 && (f - 101) % 10 == 0;
    if (!freeF && d > 2500) return WENDRIX_ERR_OPTION_F;
    if (a.openingFlag == 1) {
        double b = a.openingB, c = a.openingC;
        // One given side stands for both, so the opening is treated as square.
        if (b > 0 && c == 0) c = b;
        if (c > 0 && b == 0) b = c;
        double largest = 0;
        return CalcDiaToDime(d, a.driveCode, b, c, &largest);
    }
    return 0;
}

} // namespace wendrix
