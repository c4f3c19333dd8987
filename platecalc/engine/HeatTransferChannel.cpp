#include "platecalc/engine/HeatTransferChannel.h"

#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

double NusseltSmallSizes(short passo, double re, double temperature) {
    double n = 0.0;
    double c = 0.0;
    switch (passo) {
    case 1:
    case 2:
        n = 0.6862;
        c = 0.0934;
        break;
    case 3:
    case 6:
    case 7:
        n = 0.7242;
        c = 0.0788;
        break;
    case 4:
    case 5:
    case 8:
    case 9:
    case 11:
        n = 0.7791;
        c = 0.0368;
        break;
    default:
        return 0.0;
    }
    return c * std::pow(re, n) * std::pow(AirPrandtl(temperature), 1.0 / 3.0);
}

double NusseltSize6(short passo, double re) {
    double a = 1.1;
    switch (passo) {
    case 1:
    case 3:
        a = 1.11;
        break;
    case 4:
        a = 1.23;
        break;
    case 5:
        a = 1.18;
        break;
    case 6:
        a = 1.15;
        break;
    case 7:
    case 10:
        a = 1.12;
        break;
    case 8:
    case 9:
        a = 1.3;
        break;
    default:
        break;
    }
    const double pitch = PlatePitchOf(6, passo);
    return (pitch * 0.6832 + 3.8379) * a * std::pow(re / 1000.0, 0.6924);
}

double DecayFactor(double a, double b, double c) {
    return std::exp(-(a * b) / c);
}

double ZeroCrossingShare(double ta, double tb) {
    double a = ta + 273.0;
    double b = tb + 273.0;
    double lower = 0.0;
    double upper = 100.0;
    double mid = 0.0;
    for (int step = 0; step < 10; ++step) {
        mid = (lower + upper) * 0.5;
        // Equal ends have the end temperature as their log-mean (the quotient
        // would be 0 / 0).
        const double mean = (a == b) ? a : (a - b) / std::log(a / b);
        if (mean >= 273.0) {
            a = mean;
            lower = mid;
        } else {
            b = mean;
            upper = mid;
        }
    }
    return mid;
}

double FrostShareFromWall(double inletTemp1, double outletTemp1, double coef1, double inletTemp2,
                          double outletTemp2, double coef2) {
    const double sum = coef1 + coef2;
    if (!(sum > 0.0)) {
        // No transfer surface working: the plate takes no temperature of its own.
        return 0.0;
    }
    const double tA = (outletTemp1 * coef1 + inletTemp2 * coef2) / sum;
    const double tB = (inletTemp1 * coef1 + outletTemp2 * coef2) / sum;
    if (tB >= -1.8) {
        return 0.0;
    }
    const double share = 100.0 - ZeroCrossingShare(tA, tB);
    return share < 0.0 ? 0.0 : share;
}

double FrostShareSerie3(double pressure, short modello, short passo, double flow1, double inletTemp1,
                        double umid1, double outletTemp1, double flow2, double inletTemp2, double umid2,
                        double outletTemp2, double length) {
    if (State().HydraulicDiameter == 0.0) {
        SetPlateGeometry(modello, passo, 0);
    }
    double coef2 = 0.0;
    const double coef1 = CalcSideCoefficients(modello, passo, pressure, length, flow1, inletTemp1, umid1,
                                              flow2, inletTemp2, umid2, State().HydraulicDiameter, coef2);
    return FrostShareFromWall(inletTemp1, outletTemp1, coef1, inletTemp2, outletTemp2, coef2);
}

double ChannelVelocitySerie3(double flow, short modello, short passo, double length) {
    const EngineState& st = State();
    const double plates = PlateCountOf(modello, passo, length);
    const double channels = plates * st.ChannelsPerPlate / 2.0;
    double section = 0.0;
    if (modello <= 6) {
        const double gap = st.PlatePitch - st.PlateThickness[0];
        section = ((st.ChannelPeriod / 2.0 - st.ChannelTopWidth / 2.0) * gap +
                   (st.ChannelTopWidth - st.ChannelBottomWidth) / 2.0 * gap / 2.0) *
                  2.0 / 1.0e6;
    } else {
        section = st.ChannelArea / 1.0e6;
    }
    const double area = channels * section;
    if (!(area > 0.0)) {
        return 0.0;
    }
    return flow / 3600.0 / area;
}

double OneSideCoefficient(short modello, short passo, double length, double pressure, double flow,
                          double temperature, double relHumidity, double hydraulicDiameter) {
    const double p = (modello == 9 && passo == 8) ? 1.0 : pressure;
    const double rho = MoistAirDensity(p, temperature, relHumidity / 100.0);
    const double v = ChannelVelocitySerie3(flow * 1.2 / rho, modello, passo, length);
    if (modello >= 7) {
        return LargeSizeCoefficient(modello, passo, v);
    }
    const double re = ChannelReynolds(temperature, rho, v, hydraulicDiameter);
    double nu = 0.0;
    if (modello == 6) {
        nu = NusseltSize6(passo, re);
        if (passo == 6) {
            nu *= 0.92;
        }
    } else {
        nu = NusseltSmallSizes(passo, re, temperature);
    }
    return AirConductivity(temperature) * nu / (hydraulicDiameter / 1000.0);
}

double LargeSizeCoefficient(short modello, short passo, double velocity) {
    const double pitch = State().PlatePitch;
    double d = 0.0;
    double m = 0.0;
    if (pitch > 6.91) {
        // The law is held at its value for 6.91 mm above that pitch.
        d = 0.2079 * (6.91 * 6.91) - 8.856547 + 17.06;
        m = 0.686674;
    } else {
        d = 0.2079 * (pitch * pitch) - 1.2817 * pitch + 17.06;
        m = 0.8152 - 0.0186 * pitch;
    }

    double f = 1.16;
    if (modello == 7 || modello == 14) {
        switch (passo) {
        case 1:
            f = 0.98;
            break;
        case 2:
            f = 0.99;
            break;
        case 4:
            f = 0.96;
            break;
        case 5:
            f = 0.97;
            break;
        case 8:
            f = 0.83;
            break;
        default:
            break;
        }
    } else {
        switch (passo) {
        case 1:
        case 2:
        case 3:
            f = 1.15;
            break;
        case 4:
            f = 1.22;
            break;
        case 8:
            f = 1.23;
            break;
        default:
            break;
        }
    }

    double g = 1.0;
    const double v = velocity;
    if ((modello == 9 || modello == 16) && passo == 8) {
        if (v < 2.2349) {
            g = 0.747;
        } else if (v < 3.438) {
            g = 0.0108 * v + 0.7229;
        } else if (v < 4.2999) {
            g = 0.0965 * v + 0.4281;
        } else if (v < 5.7) {
            g = 0.0386 * v + 0.6773;
        } else {
            g = 0.89732;
        }
    } else if (modello == 13 || modello == 20) {
        g = (passo == 8) ? 0.685 : 1.1;
    } else if (modello == 12 || modello == 19) {
        g = 1.1;
    }
    return g * f * (std::pow(v, m) * d / 1.05 * 0.99);
}

double WetFactor(short serie, short modello, short passo) {
    switch (serie) {
    case 2:
        return (modello == 3 && passo == 2) ? 0.9028 : 1.22;
    case 10:
        return modello == 5 ? 0.58 : 1.22;
    case 3:
        if (modello == 6 || (modello >= 14 && modello <= 20)) {
            return 1.22;
        }
        if (modello == 9) {
            return passo == 8 ? 0.8 : 0.95;
        }
        if (modello == 13) {
            return passo == 8 ? 0.525 : 0.95;
        }
        return 0.95;
    default:
        return 0.0;
    }
}

double CalcSideCoefficients(short modello, short passo, double pressure, double length, double flow1,
                            double temperature1, double umid1, double flow2, double temperature2,
                            double umid2, double hydraulicDiameter, double& coef2) {
    coef2 =
        OneSideCoefficient(modello, passo, length, pressure, flow2, temperature2, umid2, hydraulicDiameter);
    return OneSideCoefficient(modello, passo, length, pressure, flow1, temperature1, umid1,
                              hydraulicDiameter);
}

void InitCell5Grids(double pressure, double coldTemp, double coldUmid, double warmTemp, double warmUmid) {
    EngineState& st = State();
    const double x1 = HumidityRatio(pressure, coldTemp, coldUmid / 100.0);
    const double x2 = HumidityRatio(pressure, warmTemp, warmUmid / 100.0);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            st.Cell5TempCold[r][c] = coldTemp;
            st.Cell5UmidCold[r][c] = coldUmid;
            st.Cell5XCold[r][c] = x1;
            st.Cell5TempWarm[r][c] = warmTemp;
            st.Cell5UmidWarm[r][c] = warmUmid;
            st.Cell5XWarm[r][c] = x2;
        }
    }
}

void InitCell5Temperatures(double coldTemp, double warmTemp) {
    EngineState& st = State();
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            st.Cell5TempCold[r][c] = coldTemp;
            st.Cell5TempWarm[r][c] = warmTemp;
        }
    }
}

} // namespace ostrel
