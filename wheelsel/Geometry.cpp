// Casing, weight, price and motor of one wheel.
#include "wheelsel/Internal.h"

#include <algorithm>
#include <cmath>

namespace wendrix {

namespace {

struct MotorRow {
    double bound, power, current;
};
constexpr MotorRow kDrive1[] = {{551, 25, 0.14},  {1051, 40, 0.18}, {1151, 90, 0.45}, {1651, 180, 0.6},
                                {2501, 370, 1.0}, {2601, 180, 0.6}, {4201, 750, 1.9}};
constexpr MotorRow kDrive2[] = {{551, 25, 0.28},  {1051, 40, 0.32}, {1451, 90, 0.8}, {2251, 180, 1.1},
                                {2501, 370, 1.8}, {3401, 160, 1.5}, {4201, 750, 3.5}};
constexpr MotorRow kDrive3[] = {{551, 25, 0.28},  {1051, 40, 0.32}, {1451, 90, 0.8}, {2251, 180, 1.1},
                                {2501, 370, 1.8}, {2601, 180, 1.1}, {4201, 750, 3.3}};
constexpr MotorRow kDrive4[] = {
    {551, 25, 0.27}, {1051, 40, 0.39}, {1151, 90, 1.6}, {1651, 180, 1.8}, {2501, 370, 3.6}};
constexpr MotorRow kDrive5[] = {{1301, 42, 0.7}, {2401, 100, 1.3}};
constexpr MotorRow kDrive6[] = {{1251, 55, 0.6}, {1851, 110, 1.2}, {2501, 260, 2.4}};

template <std::size_t N> void FindMotor(const MotorRow (&rows)[N], double d, double* power, double* current) {
    for (const MotorRow& r : rows) {
        if (d < r.bound) {
            *power = r.power;
            *current = r.current;
            return;
        }
    }
    *power = 0;
    *current = 0;
}

// Price percentage by channel code and wheel-type group (1 and 5; 2 and 4; 3).
constexpr double kPercent[5][3] = {
    {0.04, 0.02, 0}, {0, 0, -0.03}, {-0.07, 0, -0.07}, {-0.11, 0.01, -0.135}, {-0.11, 0.04, -0.135}};

double GeometryHc(int code) {
    switch (code) {
    case 1:
        return 1.4;
    case 2:
        return 1.55;
    case 3:
        return 1.7;
    case 4:
        return 2.0;
    case 5:
        return 2.7;
    default:
        return 0;
    }
}

double CasingSide(double d) {
    if (d <= 2500) return d + 100;
    if (d <= 2840) return d + 160;
    if (d <= 4761) return d + 240;
    return d + 400;
}

double CasingDepth(double d) {
    if (d <= 2500) return 290;
    if (d <= 3200) return 350;
    return 505;
}

bool IsNonStandardCasing(double w0, double h0, double d) {
    double w = w0, h = h0;
    if (w == 0) w = h0;
    if (h == 0) h = w0;
    if (!(w > 0) || !(h > 0)) return false;
    if (w != h) return true;
    const bool standardSide = w >= 550 && w <= 2550 && std::fmod(w, 50) == 0;
    return !(standardSide && w - d == 100);
}

bool IsNonStandardDiameter(double d) {
    return !(d >= 450 && d <= 2550 && std::fmod(d, 50) == 0);
}

double CasingMass(double d, int optionB) {
    double m;
    if (d < 1400)
        m = 0.0293 * d - 0.7;
    else if (d < 1900)
        m = 0.0385 * d + 1.0;
    else
        m = 0.046 * d + 3.7;
    if (optionB == 1) m += 2;
    return m;
}

double DriveMass(int driveCode) {
    switch (driveCode) {
    case 2:
    case 5:
    case 6:
    case 8:
        return 11;
    case 1:
    case 3:
    case 4:
    case 7:
        return 8;
    default:
        return 0;
    }
}

double PriceTerm(double d, double s, int type, int code, int casingFlag, int optionB, int optionE,
                 int optionCodeF, int driveCode, int optionC, bool cf, bool df) {
    if (d > 2500) return 0;
    const double h = GeometryHc(code);
    double dd, e, f;
    if (type == 2) {
        dd = 3.81e-4 * std::pow(h, -0.556);
        e = 0.0042 * h * h - 0.0228 * h - 0.0411;
        f = 21.294 * h - 3.6764 * h * h + 18.194;
    } else if (type == 3 || type == 6) {
        dd = 3.25e-4 * std::pow(h, -0.63);
        e = 0.0086 * h * h - 0.00485 * h - 0.0237;
        f = 32.927 * h - 5.7494 * h * h - 10.313;
    } else if (type == 4) {
        dd = 4.33e-4 * std::pow(h, -0.567);
        e = 0.0024 * h * h - 0.0143 * h - 0.064;
        f = 22.362 * h - 3.8712 * h * h + 22.019;
    } else {
        dd = 2.92e-4 * std::pow(h, -0.51);
        e = 0.0009 * h * h - 0.0045 * h - 0.0766;
        f = 14.309 * h - 2.4324 * h * h + 32.061;
    }
    double R = dd * d * d + e * d + f;
    if (type == 5) R *= 1.5;
    if (df) R += 39;

    // A wished casing smaller than 100 mm has no casing term of its own.
    const double s100 = std::max(0.0, s - 100);
    double T = casingFlag != 0 ? 1.16 * std::pow(s100, 0.715) : 0;
    if (optionB == 1) T = T * (1.22 - 7.21e-5 * s100);
    if (optionE == 1) T = 1.5 * T;
    if (optionCodeF >= 200 && s100 > 1951) T = T + 136.7;
    if (cf) T = 1.1 * T + 39;

    double U = driveCode >= 1 && driveCode <= 8 ? 0.0611 * d + 75.249 : 0;
    if (optionC == 1) U += 10;

    double B;
    if (casingFlag == 0)
        B = 7.15 + 5.73e-3 * d + 2.04e-6 * d * d + R + 90;
    else
        B = T + R + U + (1.79 + 3.46e-3 * d + 1.9e-6 * d * d) + (18.8 + 1.49e-2 * d + 6.62e-6 * d * d);

    // Types without a column of their own: type 6 is priced with type 3 (its
    // foil and rotor law), any other type without a percentage.
    int group = -1;
    if (type == 1 || type == 5) group = 0;
    if (type == 2 || type == 4) group = 1;
    if (type == 3 || type == 6) group = 2;
    double P = B * (1 + (group >= 0 ? kPercent[code - 1][group] : 0));
    if (driveCode == 2 || driveCode == 6) {
        P += 135;
        if (optionC == 1) P += 5;
    }
    if (driveCode == 5) P += 280;
    return P;
}

} // namespace

double GetHubDiameter(double d) {
    if (d <= 1350) return 100;
    if (d <= 1950) return 300;
    return 500;
}

double GetMotoreRota(double d, int driveCode, double* current, int* voltage, int* phases) {
    double power = 0;
    *current = 0;
    *voltage = 0;
    *phases = 0;
    switch (driveCode) {
    case 1:
        *voltage = 400;
        *phases = 3;
        FindMotor(kDrive1, d, &power, current);
        break;
    case 2:
    case 7:
        *voltage = 230;
        *phases = driveCode == 2 ? 1 : 3;
        FindMotor(kDrive2, d, &power, current);
        break;
    case 3:
        *voltage = 230;
        *phases = 3;
        FindMotor(kDrive3, d, &power, current);
        break;
    case 4:
        *voltage = 230;
        *phases = 1;
        FindMotor(kDrive4, d, &power, current);
        break;
    case 5:
        *voltage = 230;
        *phases = 1;
        FindMotor(kDrive5, d, &power, current);
        break;
    case 6:
    case 8:
        *voltage = 230;
        *phases = 1;
        FindMotor(kDrive6, d, &power, current);
        break;
    default:
        break; // no motor: everything 0
    }
    return power;
}

double MatrixMass(double d, double dh, double hc, double t1, double t2, double pitch) {
    const double nl = (d - 2 * 0.055) * 0.5 / hc;
    const double thetaO = 6.28318 * nl;
    const double thetaH = 6.28318 * (dh * 0.5 / hc);
    const double thetaF = 6.28318 * (nl + 3);
    auto L = [&](double th) {
        const double r = std::sqrt(1 + th * th);
        return (hc / 6.28318 * 0.5) * (th * r + std::log(th + r));
    };
    const double free = hc - t1 - t2;
    const double k = std::sqrt((pitch / free * 0.5) * (pitch / free * 0.5) + 1);
    return (L(thetaO) - L(thetaH)) / pitch * (2 * k * free) * 200 * 1e-6 * t2 * 2.7 +
           (L(thetaF) - L(thetaH)) * 198 * 1e-6 * t1 * 2.7;
}

Geometry CalcGeometry(int customerCode, int accessoryCode, double d, int wheelType, int channelCode,
                      int casingFlag, int optionE, int optionB, int driveCode, int optionC, int optionCodeF,
                      double w0, double h0) {
    Geometry g;
    if (customerCode == 2516 && wheelType == 4) wheelType = 2;
    if (driveCode == 6) optionC = 1;
    const double hc = GeometryHc(channelCode);
    double t1 = 0.055, t2 = 0.055;
    if (wheelType == 2 || wheelType == 4) t1 = t2 = 0.05;
    if (wheelType == 3 || wheelType == 6) {
        t1 = 0.05;
        t2 = 0.055;
    }
    const double pitch = channelCode <= 2 ? 3.78 : 4.24;
    const double side = CasingSide(d);
    const double dh = GetHubDiameter(d);
    const bool cf = IsNonStandardCasing(w0, h0, d);
    const bool df = IsNonStandardDiameter(d);
    // A channel code without a channel height has no matrix: weight and price
    // stay 0, casing and motor are given.
    const bool matrix = hc > 0;

    if (d <= 2500) {
        if (matrix) {
            g.weight = MatrixMass(d, dh, hc, t1, t2, pitch) + (casingFlag != 0 ? CasingMass(d, optionB) : 0) +
                       DriveMass(driveCode);
        }
    } else if (d == 2600 || d == 2700) {
        g.weight = 0.76 * d - 1096;
    } else if (d < 2900) {
        g.weight = 0.22 * d + 362;
    } else if (d < 3000) {
        g.weight = 0.323 * d + 540.1;
    } else if (d <= 3800) {
        g.weight = 0.3043 * d + 293.24;
    } else {
        g.weight = 0.323 * d + 540.1;
    }

    g.width = g.height = side;
    g.depth = CasingDepth(d);
    if (w0 > 0) {
        g.width = w0;
        if (h0 == 0) g.height = w0;
    }
    if (h0 > 0) {
        g.height = h0;
        if (w0 == 0) g.width = h0;
    }

    if (matrix) {
        double P = PriceTerm(d, std::max(g.width, g.height), wheelType, channelCode, casingFlag, optionB,
                             optionE, optionCodeF, driveCode, optionC, cf, df);
        if (accessoryCode > 0 && d <= 2500) {
            P += d > 1900 ? 1425 : 1047;
            if (accessoryCode == 2) P += d > 1900 ? 166 : 120;
        }
        if (customerCode == 417 && d >= 2000) P *= 1.015;
        g.price = P;
    }
    g.motorPower = GetMotoreRota(d, driveCode, &g.motorCurrent, &g.voltage, &g.phases);
    return g;
}

} // namespace wendrix
