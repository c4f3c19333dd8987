// Energy class of a wheel and its air-leakage ratios.
#include "wheelsel/Internal.h"

#include <cmath>

namespace wendrix {

namespace {

// Colder air as air A; orientation 1 when air 1 is strictly the colder.
void RateOrdered(int variantFlag, double q, double t1, double rh1, double t2, double rh2, int rpm, int type,
                 int code, double d, double dh, double pressure, double* block) {
    // Equal temperatures take the second branch and so get orientation 2. Both airs run at the
    // same flow q. The diameter is scaled from mm to m and the pressure by 100 here, so callers
    // pass those two unscaled, while dh must already be divided by 1000.
    if (t1 < t2)
        CalcRota(variantFlag, q, t1, rh1, q, t2, rh2, 1, rpm, type, code, d / 1000, dh, pressure * 100,
                 block);
    else
        CalcRota(variantFlag, q, t2, rh2, q, t1, rh1, 2, rpm, type, code, d / 1000, dh, pressure * 100,
                 block);
}

} // namespace

// Works in two stages: a rating at fixed air conditions fills out[0] to out[5], then runs at the
// caller's own temperatures fill out[6] to out[9]. The first six therefore don't depend on t1, t2
// or the humidities. The flow is divided by wheels, so wheels must not be 0; the exported caller
// checks that.
EnergyClass CalcEnergyClass(int variantFlag, int summerFlag, int rpm, int channelCode, int wheelType,
                            int wheels, double d, double q, double pressure, double motorPower, double t1,
                            double t2, double rh1, double rh2, double qSummer, double t1s, double t2s,
                            double rh1s, double rh2s) {
    EnergyClass e;
    // A speed outside 2 to 20 is replaced by a default for the wheel type, and every run below
    // uses the replacement.
    if (rpm < 2 || rpm > 20) rpm = (wheelType == 2 || wheelType == 4) ? 20 : 15;
    const double dh = GetHubDiameter(d) / 1000;
    // These stay 0 above 2500 mm, where CalcRota is not called, so out[0] is then just the motor
    // power of all wheels.
    double dpS = 0, dpE = 0, etaT = 0, ps = 0;
    bool rated = false;
    double block[WB_FIELDS];
    if (d <= 2500) {
        CalcRota(variantFlag, q, 5, 0.00377, q, 25, 0.00788, 1, rpm, wheelType, channelCode, d / 1000, dh,
                 pressure * 100, block);
        rated = block[WB_ERROR] == 0;
        dpS = block[10];
        dpE = block[11];
        etaT = block[2];
        ps = block[1];
    }
    const double n = wheels;
    double* out = e.out;
    out[3] = dpS + dpE;
    // For q 3600, one wheel, a drop sum of 200 and a motor power of 100, this gives 1.2 * 200 /
    // 0.6 + 100 = 500.
    out[0] = q / n / 3600 * 1.2 * (dpS + dpE) / 0.6 + n * motorPower;
    // The guard avoids dividing by zero when there is neither pressure drop nor motor power.
    out[1] = out[0] > 0 ? n * ps * 1000 / out[0] : 0;
    out[5] = n * ps;
    // Without a rating (above 2500 mm, or a rating that failed) there is no
    // energy efficiency and no class: both 0.
    rated = rated && out[1] > 0;
    // With out[0] at 500 and ps at 10, out[1] is 20. An etaT of 75 then gives 0.95 * 75 = 71.25,
    // which is class 2 below.
    out[2] = rated ? (1 - 1 / out[1]) * etaT : 0;
    if (rated) {
        if (out[2] >= 74)
            out[4] = 1;
        else if (out[2] >= 70)
            out[4] = 2;
        else if (out[2] >= 65)
            out[4] = 3;
        else if (out[2] >= 60)
            out[4] = 4;
        else
            out[4] = 5;
    }
    if (d <= 2500) {
        // Each pair of runs shares one block, so a result must be read before the next call
        // overwrites it. The first run uses almost no humidity on both sides and yields block[2];
        // the second uses the real humidities and yields block[3].
        RateOrdered(variantFlag, q / n, t1, 1e-05, t2, 1e-05, rpm, wheelType, channelCode, d, dh, pressure,
                    block);
        out[6] = block[2];
        RateOrdered(variantFlag, q / n, t1, rh1, t2, rh2, rpm, wheelType, channelCode, d, dh, pressure,
                    block);
        out[7] = block[3];
        if (summerFlag == 1) {
            RateOrdered(variantFlag, qSummer / n, t1s, 1e-05, t2s, 1e-05, rpm, wheelType, channelCode, d, dh,
                        pressure, block);
            out[8] = block[2];
            RateOrdered(variantFlag, qSummer / n, t1s, rh1s, t2s, rh2s, rpm, wheelType, channelCode, d, dh,
                        pressure, block);
            out[9] = block[3];
        }
    }
    return e;
}

// Both results are zeroed first, so each error return leaves 0 in them. The pointers are written
// unconditionally and must not be null.
int CalcOacfEatr(double d, double q, double deltaP, int rpm, int purgeFlag, double* oacf, double* eatr) {
    *oacf = 0;
    *eatr = 0;
    if (!std::isfinite(d) || !std::isfinite(q) || !std::isfinite(deltaP) || !(d > 0) || !(q > 0))
        return WENDRIX_OACF_BAD_INPUT;
    // Exactly 500 and -500 are still accepted.
    if (deltaP > 500) return WENDRIX_OACF_HIGH_PRESSURE;
    if (deltaP < -500) return WENDRIX_OACF_LOW_PRESSURE;
    const bool purge = purgeFlag == 1;
    // This flow grows with the size of deltaP, whatever its sign, and with the diameter. At deltaP
    // 0 and d 1000 it is about 84.9, so a q of 8486 gives o = 1.01, or 1.10 with purge.
    const double ql = ((0.000238 * std::fabs(deltaP) + 1.0242) - 1) * 4383 / 1.25 * d / 1000;
    double o, e;
    if (deltaP >= 0) {
        o = (ql + q) / q + (purge ? 0.09 : 0);
        double s, c;
        if (rpm == 15) {
            s = purge ? -0.0073 : -0.0036;
            c = purge ? 1.8377 : 2.8358;
        } else {
            s = purge ? -0.0099 : -0.0048;
            c = purge ? 2.8188 : 3.7811;
        }
        // The slopes are negative, so e can drop below 0: at 15 rpm with purge and deltaP 300 it
        // is -2.19 + 1.8377 = -0.35. The floor at the end turns that into 0.
        e = s * deltaP + c;
    } else {
        // With negative deltaP the ratio falls below 1 and e is the leakage as a percentage of q.
        // Speed and purge play no part here.
        o = (q - ql) / q;
        e = ql / q * 100;
    }
    // A wheel so large, or a flow so small, that the ratios overflow is no
    // input the ratios hold for.
    if (!std::isfinite(o) || !std::isfinite(e)) return WENDRIX_OACF_BAD_INPUT;
    *oacf = o;
    *eatr = e > 0 ? e : 0;
    return 0;
}

} // namespace wendrix
