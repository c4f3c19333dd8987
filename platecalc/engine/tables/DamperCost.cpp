/*
 * Adds up the cost of one damper from blades, perimeter, frame, gaps and a stepped size surcharge.
 * The thirteen model parameters are copied into the shared engine state on entry and read back
 * from there, so a call overwrites whatever that array held. The model index sets only the
 * clearances taken from the lengths; the centre and 8-or-9 flags add parts.
 */
#include "platecalc/engine/tables/DamperCost.h"

#include "platecalc/engine/EngineState.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ostrel {

namespace {

// P1 to P13 of the damper cost model.
constexpr double kDamperCostParams[13] = {0.035, 987,  6000, 2000, 0.02, 300,  1598,
                                          1598,  1022, 1950, 6500, 2700, 35000};

} // namespace

double DamperCost(short centre, short kind8or9, double l, double lb, double w, short f) {
    double* P = State().DamperCostParams;
    std::copy(std::begin(kDamperCostParams), std::end(kDamperCostParams), P);
    const double P1 = P[0], P2 = P[1], P3 = P[2], P4 = P[3], P5 = P[4], P6 = P[5], P7 = P[6], P8 = P[7],
                 P9 = P[8], P10 = P[9], P12 = P[11], P13 = P[12];

    const bool isCentre = centre != 0;
    const bool is89 = kind8or9 != 0;
    const double centreFlag = isCentre ? 1.0 : 0.0;
    // Blade count of the width: the integer part, kept as a double.
    const double nb = -std::trunc(-w / 100.0);
    const double rate = P5 * P4 + P3;

    // An index outside 0 to 8, negative ones included, falls in neither group and takes the last
    // branch of each choice below.
    const bool small = f >= 0 && f <= 3;
    const bool middle = f >= 4 && f <= 8;
    double b = 0.0;
    double a = 0.0;
    if (isCentre) {
        b = small ? lb - 16.0 : middle ? lb - 6.0 : lb + 6.0;
        a = l / 2.0;
    } else {
        b = small ? lb - 23.0 : middle ? lb - 8.0 : lb + 3.0;
        a = l;
    }
    double blade = small ? a - 22.0 : (f == 4 || f == 6 || f == 8) ? a - 7.0 : a + 2.0;
    if (isCentre) {
        // The clearance counts once per half: l = 1000 with f = 0 gives (500 - 22) x 2 = 956 mm,
        // against 978 mm for a damper that is not central.
        blade *= 2.0;
    }
    const double lm = blade / 1000.0;
    const double m = b / 1000.0;
    const double o = lm + m + P1 * (isCentre ? 4.0 : 3.0);

    const double wn = w - 90.0;
    const double c1 = wn <= 800.0 ? 1.0 : wn <= 1500.0 ? 2.0 : 4.0;
    const double on = (o - 2.0 * P1) * 1000.0;
    const double c2 = on <= 800.0 ? 1.0 : on <= 1500.0 ? 2.0 : on <= 2000.0 ? 3.0 : 4.0;
    // Only the larger step is charged: wn = 850 gives 2, on = 1900 gives 3, so the surcharge is 3
    // x 35000 = 105000.
    const double surcharge = std::max(c1, c2) * P13;

    const double x = (nb - 1.0) * P2 / 1000.0 * ((lm - 0.002) + (m - 0.002));
    const double bladeMaterial = x * rate;
    const double bladeEdges = nb * (lm + m) * P6;
    const double y = 2.0 * o * P9 / 1000.0;
    const double perimeter = y * rate;
    double z = wn / 1000.0 * (P8 + P7 + P10 + (isCentre ? P10 : 0.0)) / 1000.0;
    if (is89) {
        z += P8 / 1000.0 * 200.0 / 1000.0;
    }
    const double frame = z * rate;
    const double gaps = (nb - 1.0) * (2.0 + centreFlag) * P12;

    double cost = gaps + (frame + (bladeMaterial + bladeEdges + perimeter)) + surcharge;
    if (is89) {
        cost += 15000.0;
    }
    return cost;
}

} // namespace ostrel
