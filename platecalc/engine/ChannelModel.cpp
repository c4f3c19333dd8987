/*
 * Turns a standard volume flow and the state of the air into the pressure drop and the
 * heat-transfer coefficient of one side of a pack. The geometry is loaded into the shared state
 * before ChannelVelocity reads it, and the velocity then feeds the law of the series and size.
 * Series 10 size 3 goes through the Reynolds number, while the other rated sizes use laws fitted
 * directly to the velocity.
 */
#include "platecalc/engine/ChannelModel.h"

#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"

#include <cmath>

namespace ostrel {

double ChannelPressureDrop(short series, short size, short pitch, double p, double t1, double phi1, double t2,
                           double phi2, double flow, double channelLength, double packLength) {
    // Runs before the size is checked, so the shared geometry can change even when the result is
    // 0.
    SetChannelGeometry(series, size);
    // Sizes without a pressure-drop law give 0.
    const bool series10 = series == 10 && size >= 3 && size <= 6;
    const bool series11 = series == 11 && size >= 4 && size <= 6;
    if (!series10 && !series11) {
        return 0.0;
    }
    const double x1 = HumidityRatio(p, t1, phi1 / 100.0);
    const double x2 = HumidityRatio(p, t2, phi2 / 100.0);
    const double tm = (t1 + t2) / 2.0;
    const double xm = (x1 + x2) / 2.0;
    // Temperature and humidity ratio are averaged, and the relative humidity is worked out from
    // those means, because it does not vary linearly between inlet and outlet.
    const double phim = RelHumidityFromHumidityRatio(p, tm, xm);
    const double rho = MoistAirDensity(p, tm, phim / 100.0);
    const double mu = AirViscosity(tm);
    // Flow times 1.2 is the mass flow, and dividing by rho gives the actual volume: 1000 at a
    // density of 1.1 becomes about 1091 m3/h.
    const double w = ChannelVelocity(flow * 1.2 / rho, series, size, pitch, packLength);
    if (!(w > 0.0)) {
        // No flow, no loss (the velocity laws below have negative exponents).
        return 0.0;
    }
    const double w2 = w * w;
    if (series10) {
        const double d = State().ChHydraulicDiameter;
        // A pure ratio, so channelLength must be in millimetres like the stored diameter.
        const double lOverD = channelLength / d;
        if (size == 3) {
            const double re = w * rho * d / mu;
            const double f = ChannelFriction(3, re);
            // 19.62 is 2 * 9.81, so the two constants reduce the expression to friction times
            // length over diameter times rho * w2 / 2.
            return f * rho * lOverD * w2 / 19.62 * 9.81;
        }
        // Indexed by size - 4; size 3 has already returned.
        static constexpr double kC[3] = {0.1284, 0.1407, 0.1435};
        static constexpr double kM[3] = {-0.136, -0.095, -0.111};
        const double f = kC[size - 4] * std::pow(w, kM[size - 4]);
        // The second term adds 1.3 velocity heads that do not depend on the channel length.
        return (f * rho * lOverD * w2 / 19.62 + 1.3 * rho * w2 / 19.62) * 9.81;
    }
    static constexpr double kK[3] = {102.89, 135.5, 145.87};
    static constexpr double kE[3] = {-0.383, -0.313, -0.232};
    // This coefficient stands for the whole loss of the channel, so neither length nor diameter
    // appears in the series 11 result.
    const double k = kK[size - 4] * std::pow(w, kE[size - 4]);
    return k * rho * w2 / 2.0;
}

double ChannelHeatTransfer(short series, short size, short pitch, double packLength, double p, double flow,
                           double t, double phi, double hydraulicDiameter) {
    if ((series != 10 && series != 11) || size < 3 || size > 6 || (series == 11 && size == 3)) {
        return 0.0;
    }
    SetChannelGeometry(series, size);
    const double rho = MoistAirDensity(p, t, phi / 100.0);
    const double v = flow * 1.2 / rho;
    const double w = ChannelVelocity(v, series, size, pitch, packLength);
    // Equals rho / 1.2, the density relative to standard air: 1.08 gives 0.9. The velocity laws of
    // series 10 are scaled by it, those of series 11 are not.
    const double r = flow / v;
    if (series == 10) {
        switch (size) {
        case 3: {
            const double re = ChannelReynolds(t, rho, w, hydraulicDiameter);
            const double nu = ChannelNusselt(10, 3, re, t);
            // The diameter arrives in millimetres and is converted to metres here.
            return AirConductivity(t) * nu / (hydraulicDiameter / 1000.0);
        }
        case 4:
            return 20.214 * 1.38 * std::pow(w, 0.6234) * r;
        case 5:
            return 1.3455 * (12.826 * w + 2.2975) * r;
        // Size 6, since the check at the top lets no other size reach this branch.
        default:
            return 19.398 * 1.3455 * std::pow(w, 0.6869) * r;
        }
    }
    switch (size) {
    case 4:
        return 47.08 * std::pow(w, 0.5226);
    case 5:
        return 46.573 * std::pow(w, 0.6816);
    default:
        return 62.425 * std::pow(w, 0.5106);
    }
}

double ChannelHeatTransferPair(short series, short size, short pitch, double p, double packLength,
                               double flow1, double t1, double phi1, double flow2, double t2, double phi2,
                               double& coef2) {
    SetChannelGeometry(series, size);
    // Read after the geometry is loaded, so that it belongs to this size. Both sides share it.
    const double d = State().ChHydraulicDiameter;
    const double coef1 = ChannelHeatTransfer(series, size, pitch, packLength, p, flow1, t1, phi1, d);
    coef2 = ChannelHeatTransfer(series, size, pitch, packLength, p, flow2, t2, phi2, d);
    return coef1;
}

} // namespace ostrel
