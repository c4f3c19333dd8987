#include "platecalc/engine/ExchangeCore.h"

#include "platecalc/engine/CondensingExchange.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

TEST(ExchangeCore, CounterFlowTakesOneAs10001) {
    EXPECT_EQ(CounterFlowEffectiveness(1.0, 2.0), CounterFlowEffectiveness(1.0001, 2.0));
    const double y = std::exp(-(1.0 - 1.0001) * 2.0);
    EXPECT_NEAR(CounterFlowEffectiveness(1.0, 2.0), (1.0 - y) / (1.0 - 1.0001 * y), 1e-15);
    EXPECT_NEAR(CounterFlowEffectiveness(1.0, 2.0), 2.0 / 3.0, 1e-4); // N / (N + 1) at C = 1
    const double y5 = std::exp(-0.5 * 3.0);
    EXPECT_NEAR(CounterFlowEffectiveness(0.5, 3.0), (1.0 - y5) / (1.0 - 0.5 * y5), 1e-15);
    EXPECT_NEAR(CounterFlowEffectiveness(0.0, 1.5), 1.0 - std::exp(-1.5), 1e-15);
}

TEST(ExchangeCore, CrossFlowBothUnmixed) {
    struct Case {
        double c, ntu;
    };
    const Case cases[] = {{1.0, 1.0}, {0.5, 2.0}, {0.8, 0.3}, {2.0, 1.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << " " << k.ntu);
        const double expected =
            1.0 - std::exp(std::pow(k.ntu, 0.22) / k.c * (std::exp(-k.c * std::pow(k.ntu, 0.78)) - 1.0));
        EXPECT_NEAR(CrossFlowEffectiveness(k.c, k.ntu), expected, 1e-15);
    }
    // C = 1, NTU = 1: 1 - exp(exp(-1) - 1).
    EXPECT_NEAR(CrossFlowEffectiveness(1.0, 1.0), 1.0 - std::exp(std::exp(-1.0) - 1.0), 1e-15);
    // A zero ratio gives the limit of the relation, continuous with small ratios.
    EXPECT_NEAR(CrossFlowEffectiveness(0.0, 2.0), 1.0 - std::exp(-2.0), 1e-15);
    EXPECT_NEAR(CrossFlowEffectiveness(1e-9, 2.0), CrossFlowEffectiveness(0.0, 2.0), 1e-8);
    EXPECT_EQ(CrossFlowEffectiveness(0.0, 0.0), 0.0);
}

TEST(ExchangeCore, SeriesPairNeverBelowOneExchanger) {
    for (double c : {0.0, 0.3, 0.7, 1.0, 1.0001, 1.5}) {
        for (double e : {0.0, 0.2, 0.5, 0.7, 0.9, 0.99, 1.0}) {
            SCOPED_TRACE(testing::Message() << e << " " << c);
            const double pair = SeriesPairEffectiveness(e, c);
            EXPECT_GE(pair, e);
            EXPECT_TRUE(std::isfinite(pair));
        }
    }
    // e = 0.5, C = 0.5: (1 - 0.375) / (1 - 0.125) = 0.714285...
    EXPECT_NEAR(SeriesPairEffectiveness(0.5, 0.5), 0.625 / 0.875, 1e-15);
}

TEST(ExchangeCore, CappedEfficiencyFromOutletTemperatures) {
    struct Case {
        short flag;
        double q1, t1, t1Out, q2, t2, t2Out;
        double result, ratio;
    };
    const Case cases[] = {
        // Q1 the smaller flow: h = 14 / 20.
        {1, 2000, 0, 14, 3000, 20, 20 - 14 * 2.0 / 3.0, 0.7, 0.7},
        {2, 2000, 0, 14, 3000, 20, 11, 0.7, 0.45},
        // Q1 the larger flow: h = 12 x 3000 / (20 x 2000) = 0.9.
        {1, 3000, 0, 12, 2000, 20, 2, 0.9, 0.6},
        // Above the cap: ratio 0.965 Qmin / Q1 on side 1; side 2 never capped.
        {1, 3000, 0, 14, 2000, 20, 0, 0.965, 0.965 * 2000.0 / 3000.0},
        {2, 3000, 0, 14, 2000, 20, 0, 0.965, 1.0},
        // Equal inlet temperatures: nothing exchanged.
        {1, 3000, 20, 20, 2000, 20, 20, 0.0, 0.0},
        {2, 3000, 20, 20, 2000, 20, 20, 0.0, 0.0},
        // No flow on one side: efficiency 0; the side-2 ratio from its temperatures.
        {2, 0, 0, 14, 2000, 20, 10, 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << " " << c.q1 << " " << c.t1Out);
        double ratio = -1;
        EXPECT_NEAR(CappedEfficiency(c.flag, c.q1, c.t1, c.t1Out, c.q2, c.t2, c.t2Out, ratio), c.result,
                    1e-12);
        EXPECT_NEAR(ratio, c.ratio, 1e-12);
    }
}

// The pack of these cases: series 1, model 5 (800 mm plates), pitch code 4
// (220 plates a metre), 800 mm long, release code 1.
struct WetOuts {
    double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0, condensate = 0, frost = 0, ratio = 0, total = 0, sensible = 0;
};

double Wet(double q1, double t1, double rh1, double q2, double t2, double rh2, short s, WetOuts& o,
           short model = 5, short pitch = 4, double w = 800.0) {
    const PackRating r = WetPackExchange(Duty{1.0, {q1, t1, rh1}, {q2, t2, rh2}},
                                         PackGeometry{1, model, w, pitch, 0.0, 800.0}, 1, s);
    o = WetOuts{r.t1Out,      r.rh1Out, r.t2Out,  r.rh2Out, r.condensate,
                r.frostShare, r.ratio,  r.power1, r.power2};
    return r.efficiency;
}

class WetPack : public EngineTest {};

TEST_F(WetPack, PackEffectivenessByHand) {
    // python from the relation: a0 = 0.975 x 14.965, n = 0.7075, k = 220,
    // B = 1.1475, v = 3000 / 1152, m = a0 / 1036.8 x 220 / 16.25 x B x 26,
    // C = 1 taken as 1.0001.
    EXPECT_NEAR(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 1.0, 3000, 1), 0.682324172047786,
                1e-12);
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 1.0, 3000, 1),
              PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 1.0001, 3000, 1));
    // Model 9 is arranged two by two: the segmented relation with k = 1
    // (python, 160 plates a metre, W 1400, L 1000, Q 6000, C 0.8).
    EXPECT_NEAR(PackEffectiveness(PackGeometry{1, 9, 1400, 4, 0.0, 1000}, 0.8, 6000, 1), 0.7689377309784884,
                1e-9);
    // A zero ratio is a figure: 1 - exp(-NTU).
    const double zero = PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 0.0, 3000, 1);
    EXPECT_GT(zero, 0.682324172047786);
    EXPECT_LT(zero, 1.0);
    // Nothing to rate: no flow, a negative ratio, a pitch without plates, no release class.
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 1.0, 0.0, 1), 0.0);
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, -1.0, 3000, 1), 0.0);
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800},
                                std::numeric_limits<double>::quiet_NaN(), 3000, 1),
              0.0);
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 3, 600, 9, 0.0, 800}, 1.0, 3000, 1), 0.0);
    EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, 800, 4, 0.0, 800}, 1.0, 3000, 0), 0.0);
    // A pack face without a face velocity: no size, or one that is not finite.
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [w, l] : {std::pair{inf, 800.0}, {800.0, inf}, {0.0, 800.0}, {-800.0, 800.0}}) {
        SCOPED_TRACE(testing::Message() << w << " " << l);
        EXPECT_EQ(PackEffectiveness(PackGeometry{1, 5, w, 4, 0.0, l}, 1.0, 3000, 1), 0.0);
    }
}

TEST_F(WetPack, DryWarmStreamTakesTheDryBranch) {
    // Exhaust at RH 0: code 201. Figures of the sensible balance (python):
    // e for C = 3000 / 2500, referred to the smaller stream.
    WetOuts o;
    const double eff = Wet(3000, -10, 80, 2500, 22, 0, 1, o);
    EXPECT_NEAR(eff, 74.80176489381408, 1e-9);
    EXPECT_NEAR(o.t1, 9.94713730501709, 1e-9);
    EXPECT_NEAR(o.t2, -1.9365647660205063, 1e-9);
    EXPECT_NEAR(o.ratio, 62.33480407817841, 1e-9);
    EXPECT_EQ(o.condensate, 0.0);
    EXPECT_EQ(o.frost, 0.0);
    EXPECT_EQ(o.total, o.sensible);
    EXPECT_EQ(o.rh2, 0.0);
    // Equal flows: the ratio 1 is moved to 1.0001, never a NaN.
    const double equal = Wet(3000, -10, 80, 3000, 22, 0, 1, o);
    EXPECT_NEAR(equal, 68.2324172047786, 1e-9);
}

TEST_F(WetPack, Model4Pitch8DryBranchUsesTheLawItself) {
    // The 0.93 and 1.045 adjustments cancel in the dry branch: the result is
    // the pack effectiveness from the law's own figures (equal flows, so the
    // efficiency is 100 e).
    for (short model : {4, 5}) {
        SCOPED_TRACE(model);
        const double w = model == 4 ? 700.0 : 800.0;
        WetOuts o;
        const double eff = Wet(3000, -10, 80, 3000, 22, 0, 1, o, model, 8, w);
        EXPECT_NEAR(eff, 100.0 * PackEffectiveness(PackGeometry{1, model, w, 8, 0.0, 800}, 1.0, 3000, 1),
                    1e-9);
    }
}

TEST_F(WetPack, CondensingBranchWithFrost) {
    // The condensing exchange with the pack's own terms (worked out by hand for
    // this pack: U = a0 / 1036.8, S = 1.1475 x 1.038 x 0.64 x 220,
    // Ntot = S / 0.4, X = U Ntot, Vs = S x 0.8).
    WetOuts o;
    const double eff = Wet(3000, -20, 80, 3000, 22, 50, 1, o);
    const double a0 = 0.975 * 14.965;
    const double u = a0 / 1036.8;
    const double s = 1.1475 * 1.038 * 0.64 * 220.0;
    const CondensingOutcome c = CondensingExchange(
        2, 1, 1.0, AirState{3000, -20, 80}, AirState{3000, 22, 50},
        TransferTerms{3000.0 / 1152.0, a0, 0.7075, u * (s / 0.4), 1.0001, s / 0.4, u, s * 0.8});
    ASSERT_EQ(c.code, 0);
    EXPECT_NEAR(eff, c.efficiency, 1e-9);
    EXPECT_NEAR(o.t1, c.t1Out, 1e-9);
    EXPECT_NEAR(o.t2, c.t2Out, 1e-9);
    EXPECT_NEAR(o.condensate, c.condensate, 1e-9);
    EXPECT_NEAR(o.frost, c.frostShare, 1e-9);
    EXPECT_GT(o.frost, 0.0);
    EXPECT_GT(o.condensate, 0.0);
    EXPECT_GT(o.total, o.sensible);
}

TEST_F(WetPack, BothOrientationsPutOutletsInTheirPlaces) {
    // The same exchange with the sides swapped and the direction turned: every
    // outlet moves to the other side; the ratio stays that of side 1.
    WetOuts a;
    WetOuts b;
    const double e1 = Wet(3000, -10, 80, 2500, 22, 50, 1, a);
    const double e2 = Wet(2500, 22, 50, 3000, -10, 80, -1, b);
    EXPECT_GT(e1, 0.0);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(a.t1, b.t2);
    EXPECT_EQ(a.rh1, b.rh2);
    EXPECT_EQ(a.t2, b.t1);
    EXPECT_EQ(a.rh2, b.rh1);
    EXPECT_EQ(a.condensate, b.condensate);
    EXPECT_EQ(a.frost, b.frost);
    EXPECT_EQ(a.total, b.total);
    EXPECT_NEAR(a.ratio, (a.t1 + 10.0) / 32.0 * 100.0, 1e-9);
    EXPECT_NEAR(b.ratio, (22.0 - b.t1) / 32.0 * 100.0, 1e-9);
    EXPECT_GT(a.frost, 0.0);
}

TEST_F(WetPack, UnusableInputsGiveZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double q1, t1, q2, t2;
    };
    const Case cases[] = {
        {0, -10, 3000, 22}, {3000, -10, -5, 22}, {3000, nan, 3000, 22}, {nan, -10, 3000, 22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q1 << " " << c.t1 << " " << c.q2);
        WetOuts o;
        EXPECT_EQ(Wet(c.q1, c.t1, 80, c.q2, c.t2, 50, 1, o), 0.0);
        EXPECT_EQ(o.t2, 22.0);
        EXPECT_FALSE(std::isnan(o.t1));
        EXPECT_EQ(o.total, 0.0);
        EXPECT_EQ(o.ratio, 0.0);
    }
    // A pitch code without plates for the model.
    WetOuts o;
    EXPECT_EQ(Wet(3000, -10, 80, 3000, 22, 50, 1, o, 3, 9, 600.0), 0.0);
    EXPECT_EQ(o.t1, -10.0);
}

} // namespace
