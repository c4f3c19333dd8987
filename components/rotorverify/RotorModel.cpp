#include "components/rotorverify/RotorModel.h"

#include <algorithm>
#include <cmath>

namespace rotorverify::model {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double KelvinOffset = 273.15;
constexpr double StandardDensity = 1.2;     // kg/m3 of the standard-air flows
constexpr double CpDryAir = 1.006;          // kJ/(kg K)
constexpr double CpVapour = 1.86;           // kJ/(kg K)
constexpr double LatentHeat = 2501.0;       // kJ/kg at 0 deg C
constexpr double WaterRatio = 0.621945;     // molar mass ratio water / dry air
constexpr double AluminiumDensity = 2700.0; // kg/m3
constexpr double AluminiumHeat = 900.0;     // J/(kg K)
constexpr double Nusselt = 2.47;            // laminar, fully developed, triangular channel
constexpr double Prandtl = 0.71;
constexpr double FrictionRe = 52.0;   // Darcy friction factor times Reynolds number, same channel
constexpr double EntryExitLoss = 1.0; // velocity heads lost at the two faces
constexpr double ReceiverCap = 90.0;  // percent: the air taking up water leaves at most this humid
constexpr double FusionHeat = 333.4;  // kJ/kg, water to ice at 0 deg C

double Viscosity(double kelvin) {
    return 1.458e-06 * std::pow(kelvin, 1.5) / (kelvin + 110.4);
}

double Conductivity(double t) {
    return 0.0241 * std::pow((t + KelvinOffset) / KelvinOffset, 0.81);
}

// Density of moist air, kg/m3 of moist air.
double Density(double p, double t, double x) {
    return p / (287.055 * (t + KelvinOffset)) * (1.0 + x) / (1.0 + 1.607858 * x);
}

// Share of the sensible effectiveness at which the matrix moves water by sorption.
double SorptionShare(Matrix m) {
    switch (m) {
    case Matrix::Hygroscopic:
        return 0.50;
    case Matrix::Sorption:
        return 0.80;
    case Matrix::Aluminium:
    case Matrix::Coated:
        break;
    }
    return 0.0;
}

// Enthalpy of the water left on the matrix: liquid at 0 deg C and above, ice below.
double CondensateEnthalpy(double t) {
    return t >= 0 ? 4.186 * t : -FusionHeat + 2.09 * t;
}

double CounterFlowEffectiveness(double ntu, double cr) {
    if (std::fabs(1.0 - cr) < 1e-9) return ntu / (1.0 + ntu);
    const double e = std::exp(-ntu * (1.0 - cr));
    return (1.0 - e) / (1.0 - cr * e);
}

// Mean Nusselt number of a channel: fully developed laminar value plus Hausen's
// entry-length term, for the moist-air mass flow m (kg/s) through one side.
double ChannelNusselt(const Geometry& g, double m, double tMean) {
    const double massFlux = m / (g.halfFaceArea * g.porosity);
    const double reynolds = massFlux * g.hydraulicDiameter / Viscosity(tMean + KelvinOffset);
    const double graetz = reynolds * Prandtl * g.hydraulicDiameter / g.depth;
    return Nusselt + 0.0668 * graetz / (1.0 + 0.04 * std::pow(graetz, 2.0 / 3.0));
}

// Sensible effectiveness of the regenerator (0..1): heat capacity flows c in
// W/K and moist-air mass flows m in kg/s of the two sides.
double Effectiveness(const Geometry& g, double c1, double c2, double m1, double m2, double tMean,
                     double rpm) {
    const double cmin = std::min(c1, c2), cmax = std::max(c1, c2);
    const double wall = g.surfaceDensity * g.halfFaceArea * g.depth; // m2 of wall on one side
    const double k = Conductivity(tMean) / g.hydraulicDiameter;
    const double hA1 = ChannelNusselt(g, m1, tMean) * k * wall;
    const double hA2 = ChannelNusselt(g, m2, tMean) * k * wall;
    // Conduction along the flow in the thin foil is neglected.
    const double ntu = 1.0 / (cmin * (1.0 / hA1 + 1.0 / hA2));
    const double eps = CounterFlowEffectiveness(ntu, cmin / cmax);
    // Rotation: the matrix's heat capacity flow against the smaller air's.
    const double crStar = g.matrixMass * AluminiumHeat * rpm / 60.0 / cmin;
    // Lambertson's correction from Cr* = 1 up; below it the transfer falls to zero
    // with the matrix's capacity (the effectiveness can never exceed Cr*).
    const double factor = crStar >= 1.0 ? 1.0 - 1.0 / (9.0 * std::pow(crStar, 1.93)) : 8.0 / 9.0 * crStar;
    return eps * factor;
}

struct Stream {
    double m = 0; // kg/s of dry air
    double t = 0, x = 0;
    double h() const { return Enthalpy(t, x); }
};

SideResult SideFigures(const Geometry& g, const Air& a, double xIn, double tOut, double xOut, double p) {
    SideResult r;
    r.tOut = tOut;
    r.xOut = xOut;
    r.rhOut = RelativeHumidity(p, xOut, tOut);
    const double tMean = (a.t + tOut) / 2.0;
    const double rho = Density(p, tMean, (xIn + xOut) / 2.0);
    r.velocity = StandardDensity * a.flow / 3600.0 / (rho * g.halfFaceArea);
    const double dh2 = g.hydraulicDiameter * g.hydraulicDiameter;
    const auto drop = [&](double v, double density, double mu) {
        const double u = v / g.porosity;
        return 0.5 * FrictionRe * mu * u * g.depth / dh2 + EntryExitLoss * density * u * u / 2.0;
    };
    r.dp = drop(r.velocity, rho, Viscosity(tMean + KelvinOffset));
    r.dpStd = drop(StandardVelocity(g, a.flow), StandardDensity, Viscosity(293.15));
    return r;
}

} // namespace

double SaturationPressure(double t) {
    const double T = t + KelvinOffset;
    if (t < 0) {
        return std::exp(-5.6745359e3 / T + 6.3925247 - 9.677843e-3 * T + 6.2215701e-7 * T * T +
                        2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T));
    }
    return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                    1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

double HumidityRatio(double p, double rhPercent, double t) {
    const double pv = rhPercent / 100.0 * SaturationPressure(t);
    // Near boiling the ratio has no bound; a large value keeps the searches ordered.
    if (p - pv < 0.01 * p) return 100.0;
    return WaterRatio * pv / (p - pv);
}

double SaturationHumidityRatio(double p, double t) {
    return HumidityRatio(p, 100.0, t);
}

double RelativeHumidity(double p, double x, double t) {
    const double pv = p * x / (WaterRatio + x);
    return std::min(100.0, 100.0 * pv / SaturationPressure(t));
}

double Enthalpy(double t, double x) {
    return CpDryAir * t + x * (LatentHeat + CpVapour * t);
}

Geometry MakeGeometry(double diameterMm, double channelHeightMm, Matrix matrix) {
    Geometry g;
    g.diameter = diameterMm / 1000.0;
    g.hub = diameterMm <= 4000 ? 0.5 : 0.6;
    g.channelHeight = channelHeightMm / 1000.0;
    g.pitch = (channelHeightMm <= 1.6 ? 3.78 : 4.24) / 1000.0;
    g.foil = (matrix == Matrix::Coated ? 0.060 : 0.055) / 1000.0;
    // Triangular channels between a flat and a corrugated foil: per pitch two
    // channels of base p and height h, bounded by 2p of flat and 4s of corrugated wall.
    const double p = g.pitch, h = g.channelHeight, t = g.foil;
    const double s = std::sqrt(p * p / 4.0 + h * h);
    const double freeArea = p * h - t * 2.0 * s;
    const double cellArea = p * (h + t);
    const double perimeter = 2.0 * p + 4.0 * s;
    g.porosity = freeArea / cellArea;
    g.hydraulicDiameter = 4.0 * freeArea / perimeter;
    g.surfaceDensity = perimeter / cellArea;
    const double face = Pi / 4.0 * (g.diameter * g.diameter - g.hub * g.hub);
    g.halfFaceArea = face / 2.0;
    g.matrixMass = (1.0 - g.porosity) * face * g.depth * AluminiumDensity;
    g.segments = diameterMm <= 3000 ? 6 : diameterMm <= 3600 ? 8 : diameterMm <= 4200 ? 10 : 12;
    g.frameMass = 25.0 + Pi * g.diameter * 3.0 + g.segments * g.diameter / 2.0 * 4.0;
    return g;
}

double StandardVelocity(const Geometry& g, double flow) {
    return flow / 3600.0 / g.halfFaceArea;
}

Rating Rate(const Geometry& g, Matrix matrix, const Air& supply, const Air& extract, double p, double rpm) {
    Stream s{0, supply.t, HumidityRatio(p, supply.rh, supply.t)};
    Stream e{0, extract.t, HumidityRatio(p, extract.rh, extract.t)};
    s.m = StandardDensity * supply.flow / 3600.0 / (1.0 + s.x);
    e.m = StandardDensity * extract.flow / 3600.0 / (1.0 + e.x);
    const double cs = s.m * (CpDryAir + CpVapour * s.x) * 1000.0;
    const double ce = e.m * (CpDryAir + CpVapour * e.x) * 1000.0;
    const double cmin = std::min(cs, ce);
    const double mMin = std::min(s.m, e.m);
    const double eps = Effectiveness(g, cs, ce, StandardDensity * supply.flow / 3600.0,
                                     StandardDensity * extract.flow / 3600.0, (s.t + e.t) / 2.0, rpm);
    const double sigma = SorptionShare(matrix);

    // The warm air (the extract on a tie) is cooled and may condense; the cold one is heated.
    const bool extractWarm = e.t >= s.t;
    const Stream& W = extractWarm ? e : s;
    const Stream& K = extractWarm ? s : e;
    const double cK = extractWarm ? cs : ce;
    const double tKo = K.t + eps * cmin / cK * (W.t - K.t);

    // Water the cold air may take up: up to the receiver cap at its outlet, and
    // never above the more humid inlet.
    const double ceilK = std::min(std::max(K.x, HumidityRatio(p, ReceiverCap, tKo)), std::max(K.x, W.x));
    double sorbed = sigma * eps * mMin * (W.x - K.x); // kg/s from W to K, signed
    if (sorbed > 0) sorbed = std::min(sorbed, K.m * (ceilK - K.x));
    const double xWp = W.x - sorbed / W.m;
    const double xKp = K.x + sorbed / K.m;
    const double room = std::max(0.0, K.m * (ceilK - xKp));
    // The cold air evaporates the condensate from the matrix as it takes up heat
    // (mass and heat transfer alike): the share of its own temperature efficiency.
    const double pickUp = eps * cmin / cK;

    struct Balance {
        double xWo, xKo, left, residual;
    };
    // Energy balance for a trial outlet temperature of the warm air: the warm air
    // leaves saturated when it would be supersaturated; the cold air takes up its
    // share of the condensate within its room, the rest is separated on the matrix.
    const auto balance = [&](double tWo) {
        Balance b;
        b.xWo = std::min(xWp, SaturationHumidityRatio(p, tWo));
        const double condensed = W.m * (xWp - b.xWo);
        const double picked = std::min(pickUp * condensed, room);
        b.xKo = xKp + picked / K.m;
        b.left = condensed - picked;
        b.residual = W.m * (W.h() - Enthalpy(tWo, b.xWo)) - K.m * (Enthalpy(tKo, b.xKo) - K.h()) -
                     b.left * CondensateEnthalpy(tWo);
        return b;
    };
    Rating r;
    // The residual falls as the outlet temperature rises: bisection, bounded.
    double lo = std::min(W.t, K.t) - 30.0, hi = std::max(W.t, K.t) + 30.0;
    if (!(balance(lo).residual > 0 && balance(hi).residual < 0)) r.balanced = false;
    for (int i = 0; i < 200 && hi - lo > 1e-10; ++i) {
        const double mid = (lo + hi) / 2.0;
        (balance(mid).residual > 0 ? lo : hi) = mid;
    }
    double tWo = (lo + hi) / 2.0;
    // At 0 deg C the separated water's enthalpy jumps by the heat of fusion. Where
    // the balance closes only within that jump, the warm air leaves at 0 deg C and
    // the share of the separated water that closes it freezes.
    if (std::fabs(tWo) < 1e-6) {
        const Balance liquid = balance(0.0);
        if (liquid.left > 0 && liquid.residual <= 0 && liquid.residual + liquid.left * FusionHeat >= 0)
            tWo = 0.0;
    }
    const Balance b = balance(tWo);

    const double tSo = extractWarm ? tKo : tWo, xSo = extractWarm ? b.xKo : b.xWo;
    const double tEo = extractWarm ? tWo : tKo, xEo = extractWarm ? b.xWo : b.xKo;
    r.supply = SideFigures(g, supply, s.x, tSo, xSo, p);
    r.extract = SideFigures(g, extract, e.x, tEo, xEo, p);

    r.totalPower = std::fabs(s.m * (Enthalpy(tSo, xSo) - s.h()));
    r.sensiblePower = std::fabs(cs * (tSo - s.t)) / 1000.0;
    r.tempEfficiency =
        std::fabs(e.t - s.t) > 1e-9 ? std::fabs((tSo - s.t) / (e.t - s.t)) * 100.0 : eps * cmin / cs * 100.0;
    r.humEfficiency = std::fabs(e.x - s.x) > 1e-9
                          ? std::fabs(s.m * (xSo - s.x)) / (mMin * std::fabs(e.x - s.x)) * 100.0
                          : sigma * eps * 100.0;
    r.humEfficiency = std::min(r.humEfficiency, 100.0);
    const double gainK = K.m * (b.xKo - K.x), lossW = W.m * (W.x - b.xWo);
    r.waterTransferred = gainK * lossW > 0 ? std::min(std::fabs(gainK), std::fabs(lossW)) * 3600.0 : 0.0;
    r.waterSeparated = b.left * 3600.0;
    if (r.waterSeparated < 1e-5) r.waterSeparated = 0;
    r.frost = r.waterSeparated > 0 && (tWo + K.t) / 2.0 < -5.0;
    return r;
}

Leakage LeakageAt(const Geometry& g, double supplyFlow, double deltaP, double rpm, bool purge) {
    // Channel volume carried from the extract into the supply side, m3/h.
    const double carried = g.porosity * 2.0 * g.halfFaceArea * g.depth * rpm * 60.0;
    // Seal leakage over the partition and the rim of both faces, m3/h.
    const double sealLength = 2.0 * (1.0 + Pi) * g.diameter;
    const double leak = 2.25 * sealLength * std::sqrt(std::fabs(deltaP));
    Leakage l;
    if (deltaP >= 0) {
        l.oacf = (supplyFlow + leak + (purge ? 2.0 * carried : 0.0)) / supplyFlow;
        l.eatr = carried * (purge ? 0.1 : 1.0) / supplyFlow * 100.0;
    } else {
        l.oacf = std::max(0.0, (supplyFlow - leak) / supplyFlow);
        l.eatr = (carried + leak) / supplyFlow * 100.0;
    }
    return l;
}

Motor MotorFor(double diameterMm, int driveValue) {
    Motor m;
    double efficiencyPf = 0.525; // efficiency times power factor of an induction motor
    switch (driveValue) {
    case 1100:
        m.voltage = 400, m.phases = 3;
        break;
    case 1111:
        m.voltage = 230, m.phases = 1;
        break;
    case 1101:
        m.voltage = 230, m.phases = 3;
        break;
    case 1141:
        m.voltage = 230, m.phases = 1, efficiencyPf = 0.80; // electronically commutated
        break;
    default:
        return m;
    }
    m.power = diameterMm <= 3000 ? 370 : diameterMm <= 3600 ? 550 : diameterMm <= 4200 ? 750 : 1100;
    const double current = m.power / (efficiencyPf * m.voltage * (m.phases == 3 ? std::sqrt(3.0) : 1.0));
    m.current = std::round(current * 100.0) / 100.0;
    return m;
}

double CasingSide(double diameterMm) {
    return diameterMm + (diameterMm <= 3000 ? 160 : 240);
}

double CasingDepth(double diameterMm) {
    return diameterMm <= 3200 ? 350 : 505;
}

double CasingMass(double sideMm, double depthMm, bool reinforced) {
    const double mass = 4.0 * sideMm / 1000.0 * 11.0 * depthMm / 350.0;
    return reinforced ? mass * 1.15 : mass;
}

double DriveMass(const Motor& m) {
    if (m.power <= 0) return 0;
    return m.power <= 370 ? 8 : m.power <= 550 ? 12 : m.power <= 750 ? 15 : 20;
}

double PriceOf(const Geometry& g, Matrix matrix, double casingSideMm, const Motor& motor,
               const PriceItems& items) {
    double material = 1.0;
    switch (matrix) {
    case Matrix::Aluminium:
        break;
    case Matrix::Hygroscopic:
        material = 1.1;
        break;
    case Matrix::Coated:
        material = 1.5;
        break;
    case Matrix::Sorption:
        material = 1.25;
        break;
    }
    const double rotor = (6.2 * g.matrixMass + 55.0 * g.segments) * material;
    double casing = 0.125 * casingSideMm + 0.1 * CasingDepth(g.diameter * 1000.0);
    if (items.reinforced) casing *= 1.2;
    if (items.finish) casing *= 1.1;
    if (items.siteBuilt) casing *= 1.25;
    double drive = motor.power > 0 ? 120.0 + 0.35 * motor.power : 0.0;
    if (motor.power > 0 && items.speedControl) drive += 180.0;
    const double purge = items.purge ? 150.0 : 0.0;
    return std::round((rotor + casing + drive + purge) * 100.0) / 100.0;
}

} // namespace rotorverify::model
