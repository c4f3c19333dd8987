// One rotary wheel for one pair of airs: temperature efficiency with its
// corrections, outlet states, moisture transfer and condensation, pressure
// drops and the result block.
#include "wheelsel/Internal.h"

#include <algorithm>
#include <cmath>

namespace wendrix {

namespace {

// Coefficients of a v² + b v + c, with v a face velocity in m/s. The tables hold one row per
// channel code and are indexed with code - 1, which is why CalcRota rejects codes outside 1 to 5
// before any lookup.
struct Quad {
    double a, b, c;
};
inline double Eval(const Quad& q, double v) {
    return q.a * v * v + q.b * v + q.c;
}

// Temperature efficiency by wheel type (3, 4, 5, any other) and channel code.
constexpr Quad kEffType3[5] = {{0.05, -2.9329, 87.44},
                               {-0.0365, -2.2106, 85.554},
                               {0.0, -4.75, 87.967},
                               {0.4996, -7.877, 87.0},
                               {0.49, -7.22, 80.2}};
constexpr Quad kEffType4[5] = {{0.503, -5.582, 91.373},
                               {-0.2544, -0.817, 84.6138},
                               {-0.0059, -3.6786, 86.412},
                               {-0.2537, -3.1678, 84.839},
                               {0.49, -7.22, 81.61}};
constexpr Quad kEffType5[5] = {{-0.4231, -1.5312, 86.556},
                               {-0.522, -0.7341, 84.558},
                               {-0.0059, -3.6786, 86.412},
                               {0.4996, -7.877, 87.0},
                               {0.49, -7.22, 81.61}};
constexpr Quad kEffOther[5] = {{-0.15, -1.75, 87.1},
                               {-0.2544, -0.817, 84.6138},
                               {-0.2, -4.8, 89.2},
                               {-0.2537, -3.1678, 84.839},
                               {0.49, -7.22, 81.61}};
// Pressure drop at standard density.
constexpr Quad kDp[5] = {{0, 78.307, -4.85},
                         {1.9713, 68.465, -2.0911},
                         {2.0061, 56.589, -0.4656},
                         {3.6733, 34.167, -0.4976},
                         {0, 24.418, 0.1732}};
// Channel height of the wheel calculation, mm.
constexpr double kHc[5] = {1.4, 1.55, 1.7, 2.0, 2.65};
// Humidity efficiency (b v + c) of the sorption wheels.
constexpr double kHumB24[5] = {-6.5524, -8.2464, -8.7137, -9.7997, -8.5173};
// Types 2 and 4 share the slopes in kHumB24 and differ only in the intercept of channel code 1
// (100.15 against 97.15).
constexpr double kHumC2[5] = {100.15, 100.38, 97.84, 92.771, 85.037};
constexpr double kHumC4[5] = {97.15, 100.38, 97.84, 92.771, 85.037};
constexpr double kHumB3[5] = {-12.117, -10.79, -12.105, -11.28, -12.172};
constexpr double kHumC3[5] = {93.312, 84.388, 85.361, 77.862, 76.722};

// Goes through ToCode, so fractions are cut toward zero (3.9 becomes 3) and NaN becomes 0.
int AsInt(double v) {
    return ToCode(v);
}

// Outlet states and water of the moisture step.
struct Moisture {
    // Humidity ratios are in g/kg, hence the many divisions by 1000 where a balance needs kg/kg.
    // The default zeros also stand for the wheels that run no moisture step.
    double t2out = 0, x1out = 0, x2out = 0, h1out = 0, h2out = 0, rh1out = 0, rh2out = 0;
    double wA = 0, wB = 0;
    bool saturationMark = false;
    bool transfers = false; // false: the step behaves as in the dry calculation
    // Collects the bounded flags of the air state helpers. When it is set, CalcRota discards the
    // whole result and reports WENDRIX_ERR_NOT_CONVERGED.
    bool bounded = false;
};

// CalcRota fills this by position, and nearly all members are doubles, so reordering or inserting
// one without changing that initialiser would compile and silently swap values.
struct MoistureIn {
    double p;
    int type, code, variantFlag;
    double n, vA, vB, vmin, vm, A, r;
    double x1, h1, x2, h2, td2, h1s, t1, t2, tm, t1out, t2out;
};

// Air B is the air that can condense. If its sensible outlet stays at or above its dew point, both
// humidity ratios pass through unchanged and the water amounts stay 0. Otherwise B leaves
// saturated, and A's humidity follows from an enthalpy and water balance.
Moisture Condensation(const MoistureIn& m) {
    Moisture o;
    o.transfers = true;
    o.t2out = m.t2out;
    if (m.t2out >= m.td2) {
        const AirState b = AirStateFromHumidityRatio(m.p, m.x2 / 1000, m.t2out);
        const AirState a = AirStateFromHumidityRatio(m.p, m.x1 / 1000, m.t1out);
        o.x2out = b.x;
        o.h2out = b.h;
        o.rh2out = b.rh;
        o.x1out = a.x;
        o.h1out = a.h;
        o.rh1out = a.rh;
        o.bounded = a.bounded || b.bounded;
        return o;
    }
    const AirState d = AirStateFromRH(m.p, 1, m.td2);
    const double hd = d.h;
    const double xd = d.x;
    // B's enthalpy falls linearly below the dew point, with a slope derived from the saturated
    // enthalpies at t1 and td2. For an efficiency between 0 and 96.5 % the sensible outlet lies
    // between the inlet temperatures, so td2 > t2out > t1 here and the divisor is positive.
    double hB = hd - (0.8446 * (hd - m.h1s) / (m.td2 - m.t1) + 0.1224) * 0.98 * (m.td2 - m.t2out);
    double T = RaiseToSaturatedEnthalpy(m.p, m.t2out, hB, &o.bounded);
    o.t2out = T;
    o.x2out = AirStateFromRH(m.p, 1, T).x;
    o.rh2out = 100;
    o.h2out = hB;

    // What B loses, A gains: the enthalpy difference is scaled by vB / vA because both flows use
    // the same area and density.
    const double H = (m.h2 - hB) * m.vB / m.vA + m.h1;
    const double cpt = 1.005 * m.t1out;
    const double rv = 2501 + 1.85 * m.t1out;
    const double hw = 4.186 * o.t2out;
    // Water condensed out of B per unit of area and density, the supply from which A can
    // evaporate.
    const double W = (xd - o.x2out) / 1000 * m.vB;
    // The first guess ignores liquid water. Each pass then takes the heat held by the unevaporated
    // rest, W - (X - x1) vA, off the balance. X feeds back only by about hw / rv, for instance
    // 41.9 / 2529 = 0.017 at t2out 10 and t1out 15, so ten passes settle it.
    double X = (H - cpt) / rv;
    for (int i = 0; i < 10; ++i)
        X = (H - (W - (X - m.x1 / 1000) * m.vA) * hw / m.vA - cpt) / rv;

    // Upper limit of A's outlet humidity, as a relative humidity that drops with the temperature
    // gap: a gap of 5 K gives 89.89 - 1.79 = 88.1 %.
    const double xl = AirStateFromRH(m.p, (89.89 - 0.3578 * (m.t2 - m.t1out)) / 100, m.t1out).x;
    if (X > xl / 1000) {
        // With A held at the limit, the balance is solved the other way round for B. The
        // expression for hB still needs the first x2out, so it must be evaluated before x2out is
        // replaced; the search for T starts again from the sensible outlet, and B stays at 100 %.
        X = xl / 1000;
        const double h1out = AirStateFromHumidityRatio(m.p, X, m.t1out).h;
        hB = (m.h1 - h1out) * m.vA / m.vB + m.h2 -
             ((xd - o.x2out) / 1000 * m.vB - (X - m.x1 / 1000) * m.vA) * hw / m.vB;
        T = RaiseToSaturatedEnthalpy(m.p, m.t2out, hB, &o.bounded);
        o.t2out = T;
        o.x2out = AirStateFromRH(m.p, 1, T).x;
        o.h2out = hB;
    }
    const AirState a = AirStateFromHumidityRatio(m.p, X, m.t1out);
    o.x1out = a.x;
    o.h1out = a.h;
    o.rh1out = a.rh;
    o.bounded = o.bounded || a.bounded;

    // Water moves only when air A gains where air B is the more humid (the
    // ratio of the two gains is positive; with equal inlet humidity ratios the
    // sign of air A's gain decides).
    const double num = (X - m.x1 / 1000) * m.vA;
    const double den = (m.x2 - m.x1) / 1000 * m.vmin;
    const bool positive = den != 0 ? num / den > 0 : num > 0;
    if (positive) {
        // g/kg over 1000, times velocity, area, 1.2 kg/m³ and 3600 s gives kg/h: 2 g/kg at 2 m/s
        // through 0.5 m² is 8.64 kg/h. If the sign test fails, both amounts stay 0 while the
        // outlet states are kept.
        o.wB = (m.x2 - o.x2out) / 1000 * m.vB * m.A * 1.2 * 3600;
        o.wA = (X - m.x1 / 1000) * m.vA * m.A * 1.2 * 3600;
    }
    return o;
}

// Builds a humidity efficiency from velocity, flow imbalance, mean temperature and rotor speed,
// then moves both humidity ratios toward each other by it. Outlet temperatures are taken as given;
// an outlet above saturation is set back to saturation.
Moisture Sorption(const MoistureIn& m) {
    Moisture o;
    o.transfers = true;
    o.t2out = m.t2out;
    const int c = m.code - 1;
    const double vmax = std::max(m.vA, m.vB);
    double effX;
    if (m.type == 2) {
        effX = kHumB24[c] * vmax + kHumC2[c];
    } else if (m.type == 4) {
        // The reduction applies only at low velocity: at vmin 1 the factor is 1 - 0.0408 = 0.9592,
        // and from about 3.05 m/s the max makes it 1.
        effX = (kHumB24[c] * vmax + kHumC4[c]) * (1 - std::max(0.0, 0.0607 - 0.0199 * m.vmin));
    } else {
        effX = std::max(0.0, kHumB3[c] * vmax + kHumC3[c]);
    }
    // Reuses the gain that BaseEfficiency found for the temperature efficiency, so unbalanced
    // flows raise both in the same ratio.
    if (m.vA != m.vB) effX = std::min(m.r * effX, 99.5);
    // The correction vanishes at a mean temperature of 0. At vm 2 and tm 20 it is -1.68 + 0.55,
    // about -1.13 points.
    effX = std::max(0.0, effX + (0.0008 - 0.0025 * m.vm) * m.tm * m.tm + (0.0251 * m.vm - 0.0225) * m.tm);
    double E;
    // Logarithmic up to 15 rpm and linear above. Both linear forms give a factor of 1 at 20 rpm:
    // 0.046 * 20 + 0.08 = 1 and (0.142 + 0.3032) / 0.4452 = 1.
    if (m.variantFlag == 1 && m.type == 4 && m.vA != m.vB) {
        E = m.n <= 15 ? (0.3747 * std::log(m.n) - 0.2447) * effX * 0.94 : (0.046 * m.n + 0.08) * effX;
    } else {
        E = m.n <= 15 ? (0.1989 * std::log(m.n) - 0.1299) * effX / 0.4452
                      : (0.0071 * m.n + 0.3032) * effX / 0.4452;
    }
    if (m.type == 4 && m.code == 1) E *= m.tm <= 25 ? 0.9 : 0.6;
    if (m.type == 3 && m.tm > 25) {
        if (m.code == 3) E *= 0.88;
        if (m.code == 5) E *= 0.91;
    }
    // Only the slower air can approach the full difference, so the change is scaled by vmin / vB.
    // With x2 10, x1 4 and E 70, B leaves at 5.8 g/kg when it is the slower air, and at 7.9 when
    // it is twice as fast as A.
    const double x2outK = m.x2 / 1000 - (m.x2 - m.x1) / 1000 * m.vmin * (E / 100) / m.vB;
    AirState b = AirStateFromHumidityRatio(m.p, x2outK, m.t2out);
    if (b.rh > 100) {
        b = AirStateFromRH(m.p, 1, m.t2out);
        b.rh = 100;
        // Only B's saturation is marked; SeparationFields reads the mark for its flag.
        o.saturationMark = true;
    }
    o.x2out = b.x;
    o.h2out = b.h;
    o.rh2out = b.rh;
    // Taken from the limited outlet state, so wA and wB can differ once either air was set back to
    // saturation. That difference becomes the water left on the wheel.
    o.wB = (m.x2 - o.x2out) / 1000 * m.vB * m.A * 1.2 * 3600;

    const double x1outK = (m.x2 - m.x1) / 1000 * m.vmin * (E / 100) / m.vA + m.x1 / 1000;
    AirState a = AirStateFromHumidityRatio(m.p, x1outK, m.t1out);
    if (a.rh > 100) {
        a = AirStateFromRH(m.p, 1, m.t1out);
        a.rh = 100;
    }
    o.x1out = a.x;
    o.h1out = a.h;
    o.rh1out = a.rh;
    o.wA = (o.x1out - m.x1) / 1000 * m.vA * m.A * 1.2 * 3600;
    o.bounded = a.bounded || b.bounded;
    return o;
}

// The steps of the wheel calculation, in their order.

// Half the free face area (pi taken as 3.14) and the face velocities.
struct Faces {
    double A, vA, vB;
};
Faces FaceVelocities(double q1, double q2, double dM, double dhM) {
    // Each air gets half of the ring between wheel and hub. With dM 2 and dhM 0.2 the area is 1.57
    // * (1 - 0.01) = 1.554 m², and 11000 m³/h gives 1.97 m/s. Equal flows go through identical
    // arithmetic, which the exact vA == vB tests elsewhere rely on.
    const double A = 3.14 * 0.5 * ((dM / 2) * (dM / 2) - (dhM / 2) * (dhM / 2));
    return {A, q1 / 3600 / A, q2 / 3600 / A};
}

// The weight of the effectiveness-NTU correction of unbalanced flows.
double ImbalanceWeight(int variantFlag, int type, double vA, double vB) {
    // BaseEfficiency moves the efficiency by this multiple of the theoretical gain: 1 would take
    // the gain as it is, 1.4 goes beyond it and 0.2 takes a fifth.
    double s = 1.4;
    if (variantFlag == 1) {
        s = 0.83;
        if (type == 4 && vA != vB) s = 0.2;
    }
    return s;
}

// A humidity of 0 on either side makes both 0.1; true for the dry calculation.
bool DryCalculation(double& phi1, double& phi2) {
    // The arguments are changed in place, so this must run before InletStates reads them. The
    // exact comparison below also treats a humidity passed in as 0.1 on either side as dry.
    if (phi1 == 0 || phi2 == 0) {
        phi1 = 0.1;
        phi2 = 0.1;
    }
    return phi1 == 0.1 || phi2 == 0.1;
}

// False, with the code and the rounded radius in the block, when a face
// velocity is out of range.
bool VelocitiesInRange(const Faces& v, double dM, double* f) {
    // A non-positive area (hub as large as the wheel) counts as too fast.
    if (!(v.A > 0) || v.vB > 8 || v.vA > 8) {
        f[WB_ERROR] = WENDRIX_ERR_VELOCITY_HIGH;
        // Goes to a larger step of 0.05, while the low case below rounds down: a radius of 0.915
        // gives 0.95 here and 0.90 there.
        f[WB_RADIUS] = std::trunc((dM / 2 + 0.05) / 0.05) * 0.05;
        return false;
    }
    if (v.vB < 0.5 || v.vA < 0.5) {
        f[WB_ERROR] = WENDRIX_ERR_VELOCITY_LOW;
        f[WB_RADIUS] = std::trunc((dM / 2) / 0.05) * 0.05;
        return false;
    }
    return true;
}

struct Inlets {
    AirState a, b;
    double h1s, cpA, cpB, tm;
};
Inlets InletStates(double pPa, double t1, double phi1, double t2, double phi2) {
    Inlets in;
    in.b = AirStateFromRH(pPa, phi2 / 100, t2);
    in.a = AirStateFromRH(pPa, phi1 / 100, t1);
    // Saturated enthalpy at A's inlet temperature, which Condensation uses for its slope.
    in.h1s = AirStateFromRH(pPa, 1, t1).h;
    // Specific heat of the moist air per kg of dry air: 8 g/kg gives 1.005 + 0.0148 = 1.0198
    // kJ/(kg K).
    in.cpB = 1.005 + 1.85 * in.b.x / 1000;
    in.cpA = 1.005 + 1.85 * in.a.x / 1000;
    in.tm = (t1 + t2) / 2;
    return in;
}

// The efficiency of the type's table at the face velocity, with the type 1
// and type 3 forms of channel code 2 and the correction of unbalanced flows;
// r receives the ratio of the corrected to the uncorrected efficiency.
double BaseEfficiency(int type, int code, const Faces& v, double t1, double tm, double s, double& r) {
    const double vA = v.vA, vB = v.vB;
    const Quad* table = type == 3 ? kEffType3 : type == 4 ? kEffType4 : type == 5 ? kEffType5 : kEffOther;
    const int c = code - 1;
    const double vmin = std::min(vA, vB);
    const double vmax = std::max(vA, vB);
    const bool balanced = vA == vB;
    // Unbalanced flows start from the table value at the lower velocity; the step at the end then
    // adds the gain from the imbalance.
    double eff = balanced ? Eval(table[c], vB) : Eval(table[c], vmin);
    r = 1;
    if (type == 1 && code == 2) {
        if (tm < 18) eff = vB <= 2.8 ? -0.5752 * vB * vB - 2.8754 * vB + 90.091 : 83.797 - 2.3333 * vB;
        // Inlets below freezing raise the efficiency linearly down to -8. The fixed factors
        // continue that line at its end: 1 + 8 * 0.5714 / 100 = 1.045712, and likewise 1.028568
        // for the middle velocity band.
        if (vB > 2.7) {
            if (t1 < -8)
                eff *= 1.045712;
            else if (t1 < 0)
                eff *= (1 - t1 * 0.5714 / 100);
        } else if (vB > 2.5) {
            if (t1 < -8)
                eff *= 1.028568;
            else if (t1 < 0)
                eff *= (1 - t1 * 0.3571 / 100);
        }
    }
    if (type == 3 && code == 2) eff = tm < 18 ? 84.067 - 2.8 * vB : 84.13 - 4.15 * vB;
    // The balanced efficiency is turned into transfer units by the counterflow relation e = ntu /
    // (1 + ntu), and these are applied at the real flow ratio. With eff 80, vmin 2 and vmax 2.5,
    // ntu is 4 and effU 85.97; a weight of 1.4 gives 88.36 and r 1.1045. The test eff > 0 also
    // protects the division for r.
    if (!balanced && eff > 0) {
        const double Cr = vmin / vmax;
        const double e = eff / 100;
        double effU = 100;
        // From e = 1 on the transfer units would be infinite or negative, so effU keeps its 100.
        if (e < 1) {
            const double ntu = e / (1 - e);
            const double E = std::exp(-ntu * (1 - Cr));
            effU = 100 * (1 - E) / (1 - Cr * E);
        }
        double fresh = eff + s * (effU - eff);
        r = fresh / eff;
        if (fresh > 99.5) {
            fresh = 99.5;
            r = 99.5 / eff;
        }
        eff = fresh;
    }
    return eff;
}

// The rotor-speed factor, 1 at 15 rpm and above.
double SpeedCorrection(double eff, double n) {
    // 0.75413 is the middle formula's own value at 15 rpm (0.15315 - 0.0765 + 0.67748), which
    // makes the factor reach exactly 1 there. At 10 rpm it is 0.989.
    if (n < 7)
        eff = eff * (0.088067 * std::log(n) + 0.565133) / 0.75413;
    else if (n <= 15)
        eff = eff * (0.01021 * n - 0.00034 * n * n + 0.67748) / 0.75413;
    return eff;
}

// The correction by the inlet states: mean temperature, mean velocity and the
// difference of the wet-bulb temperatures.
double InletStateCorrection(double eff, int type, int code, const Inlets& in, double vm) {
    const double tm = in.tm;
    // For these wheels k stays 0 up to a mean temperature of 25. The factor 0.2 tm - 5 then fades
    // the velocity term in, from 0 at 25 to 1 at 30, while the wet-bulb term applies in full at
    // once. With vm 2, tm 32 and dW 5, k is 0.0041 - 0.022 = -0.0179.
    if (type == 3 || type == 5 || (type == 4 && code == 1)) {
        const double dW = std::min(std::fabs(in.b.wetBulb - in.a.wetBulb), 10.3);
        double k = 0;
        if (tm > 30)
            k = (0.0381 - 0.017 * vm) - 0.0044 * dW;
        else if (tm > 25)
            k = (0.0381 - 0.017 * vm) * (0.2 * tm - 5) - 0.0044 * dW;
        if (code == 1 && type == 4) k *= 1.4;
        if (code == 3) k = type == 3 ? k * 1.5 : k / 1.5;
        if (code == 5 && type == 3) k *= 0.8;
        // Type 3 with channel code 2 is left out; its efficiency already depends on the mean
        // temperature in BaseEfficiency.
        if (!(type == 3 && code == 2)) eff = eff * (1 + k);
    } else if (type == 4 && tm > 25) {
        const double k2 = 0.0038 - 0.0062 * std::min(vm, 3.3);
        eff = eff * (1 + k2);
        // Channel code 3 gets the correction twice and code 4 about one and a half times.
        if (code == 3) eff = eff * (1 + k2);
        if (code == 4) eff = eff * (1 + k2 / 2);
    }
    return eff;
}

double VariantCorrection(double eff, int variantFlag, int type, int code) {
    if (variantFlag == 1) {
        if (type == 3 && code == 4) eff *= 0.937;
        if (type == 1 && code == 2) eff *= 0.97;
    }
    return eff;
}

struct Outlets {
    double t1out, t2out;
};
// The heat B gives up is the heat A takes, scaled by vB / vA. With t1 0, t2 20, 75 %, vA 2 and vB
// 2.5, B leaves at 20 - 0.75 * 0.8 * 20 = 8 and A at 12 * 1.25 = 15. The signs also work out when
// A is the warmer air.
Outlets OutletTemperatures(double effT, double t1, double t2, const Faces& v) {
    const double cmin = std::min(1.005 * v.vA, 1.005 * v.vB);
    const double t2out = t2 - (effT / 100) * cmin * (t2 - t1) / (1.005 * v.vB);
    const double t1out = t1 + (t2 - t2out) * v.vB / v.vA;
    return {t1out, t2out};
}

// Mean temperatures (K) and densities of both airs.
struct Densities {
    double TA, TB, rhoA, rhoB;
};
Densities MeanDensities(double pPa, double t1, double t2, const Outlets& o, double x1, double x2,
                        const Moisture& m) {
    Densities d;
    d.TB = (o.t2out + t2) / 2 + 273.15;
    d.TA = (o.t1out + t1) / 2 + 273.15;
    // Ideal gas law per kg of dry air: 34.72 is 1 / 0.0288, the moles of dry air in a kilogram,
    // and the water adds x / 0.018. Dry air at 101325 Pa and 293.15 K gives about 1.197 kg/m³.
    d.rhoB = pPa / (8.314 * d.TB * ((x2 + m.x2out) / 2 / 1000 / 0.018 + 34.72222222222222));
    d.rhoA = pPa / (8.314 * d.TA * ((x1 + m.x1out) / 2 / 1000 / 0.018 + 34.72222222222222));
    return d;
}

// Scales the velocity that goes into the pressure drop curves, not the drop itself. A channel
// height of 1.4 mm gives 0.931 for type 1; types other than 1, 3 and 6 keep 1.
double VelocityFactor(int type, int code) {
    const double hc = kHc[code - 1];
    double fv = 1;
    if (type == 1)
        fv = 0.8397 + 0.0852 * hc - 0.0144 * hc * hc;
    else if (type == 3 || type == 6)
        fv = 0.9155 + 0.0457 * hc - 0.0087 * hc * hc;
    return fv;
}

// Pressure drops at standard density, Pa.
struct Drops {
    double dpA, dpB;
};
Drops StandardDrops(int type, int code, int variantFlag, double fv, const Faces& v) {
    auto dp = [&](double vel) {
        if (type == 3 && code == 5) return 43.86 * vel - 2.866 * vel * vel - 15.139;
        return Eval(kDp[code - 1], vel);
    };
    double dpB = dp(fv * v.vB);
    double dpA = dp(fv * v.vA);
    if (type == 5 && code == 4) {
        dpB *= 1.1;
        dpA *= 1.1;
    } else if (type == 4 && code == 1) {
        dpB = dpB * 1.05 * 1.1;
        dpA = dpA * 1.05 * 1.1;
    } else if (type == 1 && code == 3) {
        dpB *= 0.9;
        dpA *= 0.9;
    }
    // These two combinations do not occur in the chain above, so a wheel never gets factors from
    // both.
    if (variantFlag == 1) {
        if (type == 3 && code == 4) {
            dpB *= 1.3;
            dpA *= 1.3;
        }
        if (type == 1 && code == 2) {
            dpB *= 1.1;
            dpA *= 1.1;
        }
    }
    return {dpA, dpB};
}

// The drops corrected for density and for viscosity (Sutherland's law at the
// mean temperature of air B, against 293.15 K).
Drops CorrectedDrops(const Drops& standard, const Densities& d) {
    const double mu = 1.458e-06 * std::pow(d.TB, 1.5) / (d.TB + 110.4);
    const double mu0 = 1.8134058821488238e-05;
    // The curves hold for 1.2 kg/m³ and 293.15 K, where both ratios are 1. The viscosity ratio
    // from air B serves both airs; the density is each air's own.
    const double dpBc = (mu / mu0) * 1.2 * standard.dpB / d.rhoB;
    const double dpAc = (mu / mu0) * 1.2 * standard.dpA / d.rhoA;
    return {dpAc, dpBc};
}

// What the result block reports, for either orientation.
struct Rating {
    int type;
    bool dry;
    double t1, t2, effT;
    Faces faces;
    Inlets in;
    Outlets out;
    Moisture m;
    Densities rho;
    Drops dp, dpc;
};

// One air as the result block reports it.
struct Side {
    double v, cp, hIn, hOut, xIn, xOut, tIn, tOut, rhOut, rho, dp, dpc;
};

// Fields 0 to 11, 23 and 24 with the caller's first air first.
void FillAirFields(const Rating& g, double orientation, double* f) {
    const double vA = g.faces.vA, vB = g.faces.vB, A = g.faces.A;
    const double vmin = std::min(vA, vB);
    const Moisture& m = g.m;
    const Side a{vA,   g.in.cpA,    g.in.a.h, m.h1out,    g.in.a.x, m.x1out,
                 g.t1, g.out.t1out, m.rh1out, g.rho.rhoA, g.dp.dpA, g.dpc.dpA};
    const Side b{vB,   g.in.cpB,    g.in.b.h, m.h2out,    g.in.b.x, m.x2out,
                 g.t2, g.out.t2out, m.rh2out, g.rho.rhoB, g.dp.dpB, g.dpc.dpB};
    // Only an orientation of exactly 1 puts air A first; any other value puts air B first.
    const bool firstIsA = orientation == 1;
    const Side& first = firstIsA ? a : b;
    const Side& second = firstIsA ? b : a;
    const bool dry = g.dry;
    const double dx = b.xIn - a.xIn;
    f[1] = std::fabs(first.v * A * 1.2 * first.cp * (first.tOut - first.tIn));
    // The dry calculation has no outlet enthalpies to subtract, so the total heat equals the
    // sensible heat.
    f[0] = dry ? f[1] : std::fabs(first.v * A * 1.2 * (first.hOut - first.hIn));
    // Equal inlet temperatures: the limit of the ratio, the wheel's own
    // effectiveness seen from this air.
    f[2] = g.t2 != g.t1 ? std::fabs((first.tOut - first.tIn) / (g.t2 - g.t1)) * 100 : g.effT * vmin / first.v;
    // Relative to the slower air, as in the moisture step. The test on dx avoids dividing by zero
    // at equal inlet humidity ratios.
    f[3] = dry || dx == 0 ? 0 : std::fabs((first.xOut - first.xIn) * first.v * 100 / (dx * vmin));
    if (!firstIsA && f[3] < 0.5) f[3] = 0;
    f[4] = first.tOut;
    f[5] = dry ? 0 : first.rhOut;
    f[6] = second.tOut;
    f[7] = dry ? 0 : second.rhOut;
    // The velocity at the air's mean density for the same mass flow: 2 m/s at 1.1 kg/m³ becomes
    // 2.18.
    f[8] = 1.2 * first.v / first.rho;
    f[9] = 1.2 * second.v / second.rho;
    f[10] = first.dpc;
    f[11] = second.dpc;
    f[23] = first.dp;
    f[24] = second.dp;
}

// Fields 12, 13 and 21: the water carried across, the water left on the
// wheel and the separation flag (field 6 filled first).
void SeparationFields(const Rating& g, double* f) {
    const double wA = g.dry ? 0 : g.m.wA;
    const double wB = g.dry ? 0 : g.m.wB;
    f[12] = std::min(wA, wB);
    f[13] = std::max(wA, wB) - std::min(wA, wB);
    // Removes rounding residue, which would otherwise pass the f[13] > 0 test of the flag below.
    if (f[13] < 1e-5) f[13] = 0;
    f[21] = (f[13] > 0 && (f[6] + g.t1) / 2 < -5 && (g.m.saturationMark || g.type == 1)) ? 1 : 0;
}

} // namespace

// The limits are applied before the cast because converting a double outside the range of int is
// undefined in C++. NaN is the only value that differs from itself.
int ToCode(double v) {
    if (!(v == v)) return 0;
    if (v >= 32767) return 32767;
    if (v <= -32768) return -32768;
    return static_cast<int>(v);
}

void CalcRota(int variantFlag, double q1, double t1, double phi1, double q2, double t2, double phi2,
              double orientation, double n, double typeValue, double codeValue, double dM, double dhM,
              double pPa, double* block) {
    double* f = block;
    // Clearing first means that an early return leaves zeros everywhere except the fields it sets.
    std::fill(f, f + WB_FIELDS, 0.0);
    const int type = AsInt(typeValue);
    const int code = AsInt(codeValue);
    if (code < 1 || code > 5) {
        f[WB_ERROR] = WENDRIX_ERR_CHANNEL;
        return;
    }
    Rating g{};
    g.type = type;
    g.t1 = t1;
    g.t2 = t2;
    g.faces = FaceVelocities(q1, q2, dM, dhM);
    const double vA = g.faces.vA, vB = g.faces.vB;
    const double s = ImbalanceWeight(variantFlag, type, vA, vB);
    g.dry = DryCalculation(phi1, phi2);
    if (!VelocitiesInRange(g.faces, dM, f)) return;

    g.in = InletStates(pPa, t1, phi1, t2, phi2);
    bool bounded = g.in.a.bounded || g.in.b.bounded;
    double r = 1;
    double eff = BaseEfficiency(type, code, g.faces, t1, g.in.tm, s, r);
    eff = SpeedCorrection(eff, n);
    const double vm = (vA + vB) / 2;
    eff = InletStateCorrection(eff, type, code, g.in, vm);
    eff = VariantCorrection(eff, variantFlag, type, code);
    // The cap comes after every correction and before the outlet temperatures, which depend on the
    // final value.
    g.effT = std::min(eff, 96.5);
    g.out = OutletTemperatures(g.effT, t1, t2, g.faces);

    const bool condensing = type == 1 || type == 5;
    const bool sorbing = type == 2 || type == 3 || type == 4;
    if (!g.dry && (condensing || sorbing)) {
        const MoistureIn in{
            pPa,      type,      code, variantFlag, n,           vA,         vB,       std::min(vA, vB),
            vm,       g.faces.A, r,    g.in.a.x,    g.in.a.h,    g.in.b.x,   g.in.b.h, g.in.b.dewPoint,
            g.in.h1s, t1,        t2,   g.in.tm,     g.out.t1out, g.out.t2out};
        g.m = condensing ? Condensation(in) : Sorption(in);
        // Condensation may have changed B's outlet temperature, and the densities and result
        // fields below must see the new one. A's outlet temperature stays as computed.
        g.out.t2out = g.m.t2out;
        bounded = bounded || g.m.bounded;
    }
    // Types without a moisture step are reported as dry even when humidities were given, since
    // their outlet humidities were never computed.
    if (!g.m.transfers) g.dry = true;
    if (bounded) {
        std::fill(f, f + WB_FIELDS, 0.0);
        f[WB_ERROR] = WENDRIX_ERR_NOT_CONVERGED;
        return;
    }

    g.rho = MeanDensities(pPa, t1, t2, g.out, g.in.a.x, g.in.b.x, g.m);
    g.dp = StandardDrops(type, code, variantFlag, VelocityFactor(type, code), g.faces);
    g.dpc = CorrectedDrops(g.dp, g.rho);
    FillAirFields(g, orientation, f);
    SeparationFields(g, f);
}

} // namespace wendrix
