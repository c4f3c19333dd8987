#include "platecalc/engine/CondensingExchange.h"

#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/PackLevel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

using namespace ostrel;

// Transfer terms of a series-1 pack of model 5 (0.8 m plates) at pitch code 4
// (220 plates a metre), 800 mm long, release code 1, as the pack routine
// builds them: a0 = 0.975 x 14.965, n = 0.7075, U = a0 / 1036.8,
// S = 1.1475 x 1.038 x 0.8^2 x 220, Ntot = S / 0.4, X = U Ntot, Vs = S x 0.8;
// v = 3000 m3/h on half of a 0.8 x 0.8 m face.
struct Pack {
    double a0 = 0.975 * 14.965;
    double n = 0.7075;
    double u = 0.975 * 14.965 / 1036.8;
    double s = 1.1475 * 1.038 * 0.64 * 220.0;
    double ntot = 1.1475 * 1.038 * 0.64 * 220.0 / 0.4;
    double x = 0.975 * 14.965 / 1036.8 * (1.1475 * 1.038 * 0.64 * 220.0 / 0.4);
    double vs = 1.1475 * 1.038 * 0.64 * 220.0 * 0.8;
    double v = 3000.0 / 1152.0;
};

struct Result {
    short code = -1;
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0, condensate = 0, ratio = 0, efficiency = 0, frost = 0;
    double total = 0, sensible = 0;
};

Result Exchange(double t1, double rh1, double t2, double rh2, const Pack& k = Pack{}, double q1 = 3000.0,
                double q2 = 3000.0) {
    double ratio = q1 / q2;
    if (ratio == 1.0) {
        ratio = 1.0001;
    }
    const CondensingOutcome o =
        CondensingExchange(2, 1, 1.0, AirState{q1, t1, rh1}, AirState{q2, t2, rh2},
                           TransferTerms{k.v, k.a0, k.n, k.x, ratio, k.ntot, k.u, k.vs});
    return Result{o.code,  o.t1Out,      o.rh1Out,     o.t2Out,      o.rh2Out,       o.condensate,
                  o.ratio, o.efficiency, o.frostShare, o.totalPower, o.sensiblePower};
}

TEST(CondensingExchange, SaturationTemperatureCubic) {
    struct Case {
        double h, t, tol;
    };
    // 14 and 143 by hand from the band coefficients: -5.85329 + 2.79501676118 x 14
    // - 0.084145852054 x 196 + 0.00130472049866 x 2744 = 20.3645; the 65..143
    // band at 143 gives 65.0000.
    const Case cases[] = {
        {14.0, 20.3645, 5e-4}, {143.0, 65.0, 1e-4}, {2.3, 0.15, 0.01}, {5440.0, 98.0, 1e-3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
        SaturationTemperatureCoefficients(c.h, a0, a1, a2, a3);
        EXPECT_NEAR(a0 + a1 * c.h + a2 * c.h * c.h + a3 * c.h * c.h * c.h, c.t, c.tol);
    }
    // Band edges belong to the lower band.
    double a0 = 0, a1 = 0, a2 = 0, a3 = 0;
    SaturationTemperatureCoefficients(913.0, a0, a1, a2, a3);
    EXPECT_EQ(a0, 45.24469);
    SaturationTemperatureCoefficients(913.5, a0, a1, a2, a3);
    EXPECT_EQ(a0, 81.5165);
    SaturationTemperatureCoefficients(65.0, a0, a1, a2, a3);
    EXPECT_EQ(a0, 1.081);
}

TEST(CondensingExchange, WinterCondensingWithFrost) {
    const Result r = Exchange(-20.0, 80.0, 22.0, 50.0);
    EXPECT_EQ(r.code, 0);
    EXPECT_GT(r.condensate, 0.0);
    EXPECT_GT(r.frost, 0.0);
    EXPECT_LT(r.frost, 100.0);
    EXPECT_GT(r.total, r.sensible); // latent heat of the condensate
    EXPECT_GT(r.t1, -20.0);
    EXPECT_LT(r.t2, 22.0);
    EXPECT_GE(r.rh2, 90.0);
    // The efficiencies are those of the outlet temperatures.
    double ratio = 0.0;
    EXPECT_NEAR(r.efficiency, 100.0 * CappedEfficiency(1, 3000, -20, r.t1, 3000, 22, r.t2, ratio), 1e-12);
    EXPECT_NEAR(r.ratio, 100.0 * ratio, 1e-12);
    // Against the dry pack: the condensing zone takes more heat.
    EXPECT_GT(r.efficiency, 100.0 * DryPackEffectiveness(Pack{}.v, Pack{}.n, Pack{}.x, 1.0001));
}

TEST(CondensingExchange, NoFrostAtOrAboveZero) {
    for (double t1 : {0.0, 2.0}) {
        SCOPED_TRACE(t1);
        const Result r = Exchange(t1, 80.0, 22.0, 50.0);
        EXPECT_EQ(r.code, 0);
        EXPECT_GT(r.condensate, 0.0);
        EXPECT_EQ(r.frost, 0.0);
    }
    // Below 0 the frost share grows as the fresh air gets colder.
    EXPECT_GT(Exchange(-25.0, 80.0, 22.0, 50.0).frost, Exchange(-15.0, 80.0, 22.0, 50.0).frost);
}

TEST(CondensingExchange, SearchesEndOnHardInputs) {
    // A transfer number so large that the dry effectiveness is about 1 (the
    // trial is held below 0.999999 and the efficiency at the cap), a warm
    // stream so far above the cold one that the march would need more than 80
    // steps, and a transfer number that is not a number: each ends in time.
    Pack big;
    big.x = 1e6;
    const auto start = std::chrono::steady_clock::now();
    const Result a = Exchange(-10.0, 80.0, 22.0, 50.0, big);
    EXPECT_EQ(a.code, 0);
    EXPECT_LE(a.efficiency, 96.5);
    EXPECT_TRUE(std::isfinite(a.t1));
    EXPECT_LT(a.t1, 22.0);

    const Result b = Exchange(-60.0, 80.0, 100.0, 80.0);
    EXPECT_TRUE(std::isfinite(b.t1));
    EXPECT_TRUE(std::isfinite(b.t2));
    EXPECT_LE(b.efficiency, 96.5);

    Pack nan;
    nan.x = std::numeric_limits<double>::quiet_NaN();
    Exchange(-10.0, 80.0, 22.0, 50.0, nan);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

} // namespace
