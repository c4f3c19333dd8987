#include "platecalc/engine/PackLevel.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/FrostStart.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/PitchCodes.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The cross-flow relation both bisections are tested against.
double Ex(double n, double c) {
    return 1.0 - std::exp(std::pow(n, 0.22) / c * (std::exp(-c * std::pow(n, 0.78)) - 1.0));
}

class PackLevel : public EngineTest {};

// A series-1 pack of model 5 (800 mm plates) at pitch code 4 (220 plates a
// metre), 800 mm long, release code 1.
constexpr short kSeries = 1;
constexpr short kModel = 5;
constexpr short kPitch = 4;
constexpr double kW = 800.0;
constexpr double kL = 800.0;

struct Outs {
    double ratio = 0, t1 = 0, phi1 = 0, t2 = 0, phi2 = 0, drop1 = 0, drop2 = 0, power1 = 0, power2 = 0;
    double condensate = 0, frost = 0, dryEff = 0, dryRatio = 0;
};

// The rating's figures in the outputs of these cases; returns the efficiency.
double Unpack(const PackRating& r, Outs& o) {
    o = Outs{r.ratio,  r.t1Out,  r.rh1Out,     r.t2Out,      r.rh2Out,        r.drop1,   r.drop2,
             r.power1, r.power2, r.condensate, r.frostShare, r.dryEfficiency, r.dryRatio};
    return r.efficiency;
}

double Perform(double q1, double t1, double phi1, double q2, double t2, double phi2, Outs& o, short u = 1) {
    return Unpack(PackPerformance(
                      Duty{1.0, {q1, t1, phi1}, {q2, t2, phi2}},
                      PackGeometry{kSeries, kModel, kW, kPitch, PlatePitchValue(kSeries, kModel, kPitch), kL},
                      u, 1),
                  o);
}

double Stages(short mode, short n, double q1, double t1, double phi1, double q2, double t2, double phi2,
              Outs& o) {
    return Unpack(
        RunPackStages(mode, Duty{1.0, {q1, t1, phi1}, {q2, t2, phi2}},
                      PackGeometry{kSeries, kModel, kW, kPitch, PlatePitchValue(kSeries, kModel, kPitch), kL},
                      n, 1),
        o);
}

TEST_F(PackLevel, CounterFlowConversions) {
    // C >= 1: N / (N + 1) and e / (1 - e).
    EXPECT_DOUBLE_EQ(CounterFlowEffectivenessFromNtu(3.0, 1.0), 0.75);
    EXPECT_DOUBLE_EQ(CounterFlowNtuFromEffectiveness(0.75, 1.0), 3.0);
    EXPECT_DOUBLE_EQ(CounterFlowNtuFromEffectiveness(0.75, 1.5), 3.0);
    // C = 0.5, N = 2: x = -1, e = (1 - e^-1) / (1 - 0.5 e^-1) = 0.77454...
    const double e = (1.0 - std::exp(-1.0)) / (1.0 - 0.5 * std::exp(-1.0));
    EXPECT_NEAR(CounterFlowEffectivenessFromNtu(2.0, 0.5), e, 1e-15);
    EXPECT_NEAR(CounterFlowNtuFromEffectiveness(e, 0.5), 2.0, 1e-12);
}

TEST_F(PackLevel, CrossFlowBisection) {
    struct Case {
        double e, c, ntu;
    };
    // Expected trials from a short python run of the bisection as written
    // (start 10, bracket widened by 5 while it does not hold e).
    const Case cases[] = {
        {0.5, 0.7, 0.9528350830078125}, // ex(10, 0.7) > 0.5: plain halving
        {0.9, 1.0, 44.306640625},       // above ex(10, 1) = 0.809: the bracket grows first
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.e);
        const double n = CrossFlowNtuFromEffectiveness(k.e, k.c);
        EXPECT_DOUBLE_EQ(n, k.ntu);
        EXPECT_LE(std::fabs(Ex(n, k.c) - k.e) / k.e, 5e-6);
    }
    EXPECT_LT(Ex(10.0, 1.0), 0.9);
}

TEST_F(PackLevel, CrossFlowBisectionFailsVisiblyAndInTime) {
    // Effectivenesses no number of transfer units reaches, and one so close
    // to 1 that the bracket cannot grow to it within the pass limit.
    const double cases[] = {1.0, 1.5, kNaN, 0.0, -0.2, 1.0 - 1e-9};
    for (double e : cases) {
        SCOPED_TRACE(e);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(CrossFlowNtuFromEffectiveness(e, 0.8), -1.0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_EQ(CrossFlowNtuFromEffectiveness(0.5, kNaN), -1.0);
    // Both segment routines hand the failure on instead of a NaN.
    EXPECT_EQ(SegmentedCrossFlowEffectiveness(1.0, 0.8, 1), -1.0);
    EXPECT_EQ(SegmentedCrossFlowEffectiveness(kNaN, 0.8, 1), -1.0);
}

TEST_F(PackLevel, SegmentedCrossFlowTakesTheInverseRatio) {
    // python: 0.5907050471407798 for e 0.6, C 0.5, two segments.
    EXPECT_NEAR(SegmentedCrossFlowEffectiveness(0.6, 0.5, 1), 0.5907050471407798, 1e-12);
    EXPECT_EQ(SegmentedCrossFlowEffectiveness(0.6, 2.0, 1), SegmentedCrossFlowEffectiveness(0.6, 0.5, 1));
}

TEST_F(PackLevel, DryPackEffectiveness) {
    // N = 2.5^-0.3 x 6 / (0.8^0.7 + 1), e = (exp(0.2 N) - 1) / (exp(0.2 N) - 0.8) (python).
    EXPECT_NEAR(DryPackEffectiveness(2.5, 0.7, 6.0, 0.8), 0.7603276446833586, 1e-14);
    EXPECT_EQ(DryPackEffectiveness(2.5, 0.7, 6.0, 1.0), DryPackEffectiveness(2.5, 0.7, 6.0, 1.0001));
    EXPECT_TRUE(std::isfinite(DryPackEffectiveness(2.5, 0.7, 6.0, 1.0)));
}

// The dry-law terms of the tests: face velocity 2.5, exponent 0.7, transfer
// number 6 and the flow ratio r.
TransferTerms DryTerms(double r) {
    TransferTerms t;
    t.v = 2.5;
    t.n = 0.7;
    t.x = 6.0;
    t.r = r;
    return t;
}

TEST_F(PackLevel, DryExchangeOutlets) {
    // Equal inlet temperatures: nothing exchanged, outlets are the inlets.
    const DryOutlets same =
        DryExchangeOutlets(0, 1, 1.0, AirState{3000, 15, 40}, AirState{3000, 15, 60}, DryTerms(1.0001));
    EXPECT_EQ(same.referredEfficiency, 0.0);
    EXPECT_EQ(same.t1Out, 15.0);
    EXPECT_EQ(same.t2Out, 15.0);
    EXPECT_EQ(same.rh2Out, 60.0);
    EXPECT_EQ(same.power, 0.0);

    // Q1 = 3000, Q2 = 2400 (R 1.25), T1 0, T2 25: P = e x 25 x 864.
    const double r = 1.25;
    const double e = DryPackEffectiveness(2.5, 0.7, 6.0, r);
    const AirState cold{3000, 0, 50};
    const AirState warm{2400, 25, 10};
    const DryOutlets o = DryExchangeOutlets(0, 1, 1.0, cold, warm, DryTerms(r));
    const double p = e * 25.0 * 864.0;
    EXPECT_NEAR(o.t1Out, p / 864.0, 1e-12);
    EXPECT_NEAR(o.t2Out, 25.0 - p / 691.2, 1e-12);
    EXPECT_NEAR(o.efficiency, 100.0 * e, 1e-12);
    EXPECT_NEAR(o.referredEfficiency, 100.0 * e * 1.25, 1e-12); // referred to the smaller stream
    EXPECT_NEAR(o.power, p * 1.16222 / 1000.0, 1e-12);
    EXPECT_EQ(o.power, o.sensiblePower);
    // Reference side 2: the ratio of the warm stream, the same result.
    const DryOutlets o2 = DryExchangeOutlets(0, 2, 1.0, cold, warm, DryTerms(r));
    EXPECT_NEAR(o2.efficiency, 100.0 * e * r, 1e-12);
    EXPECT_NEAR(o2.referredEfficiency, o.referredEfficiency, 1e-12);

    // A humid warm stream that the sensible cooling would take above 100 %:
    // saturated at the temperature of the reduced enthalpy.
    const DryOutlets h90 =
        DryExchangeOutlets(0, 1, 1.0, AirState{3000, -10, 50}, AirState{3000, 22, 90}, DryTerms(1.0001));
    EXPECT_EQ(h90.rh2Out, 100.0);
    const double heat = h90.power * 1000.0 / 1.16222;
    const double h = Enthalpy(1.0, 22.0, 0.9) - heat / (1.2 * 3000.0);
    EXPECT_NEAR(Enthalpy(1.0, h90.t2Out, 1.0), h, 0.05);
    EXPECT_GT(h90.t2Out, 22.0 - heat / 864.0); // warmer than the sensible outlet
}

TEST_F(PackLevel, CondensationCheckCodes) {
    struct Case {
        double t1, phi2, ntot;
        short code;
    };
    const Case cases[] = {
        {-10.0, 0.0, 500.0, 201}, // dry warm stream
        {12.0, 50.0, 500.0, 201}, // colder inlet above the dew point (about 11.1)
        {11.0, 50.0, 500.0, 201}, // below it, but the onset lies outside
        {-10.0, 50.0, 500.0, 0},  // condenses inside the pack
        {-10.0, 50.0, 0.01, 204}, // onset beyond a pack of almost no transfer
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.t1 << " " << k.phi2 << " " << k.ntot);
        TransferTerms t;
        t.v = 2.0;
        t.n = 0.7;
        t.x = 6.0;
        t.r = 1.0001;
        t.ntot = k.ntot;
        t.u = 0.014;
        EXPECT_EQ(CondensationCheck(1.0, AirState{3000.0, k.t1, 80.0}, AirState{3000.0, 22.0, k.phi2}, t),
                  k.code);
    }
}

TEST_F(PackLevel, WarmStreamHumid) {
    EXPECT_FALSE(WarmStreamHumid(10, 50, 20, 0));
    EXPECT_TRUE(WarmStreamHumid(20, 50, 10, 0));
    EXPECT_TRUE(WarmStreamHumid(15, 10, 15, 0)); // equal: the first stream decides
    EXPECT_FALSE(WarmStreamHumid(15, 0, 15, 10));
}

TEST_F(PackLevel, DryPackExchangeByHand) {
    // Winter, exhaust dry (RH 0), Q1 3000 at -10, Q2 2500 at 22. Figures from a
    // python run of the pack effectiveness and the sensible balance: e1 for
    // C = 1.2, u = e1 C1 / Cmin = 0.74802, P = u Cmin dT.
    const Duty duty{1.0, {3000.0, -10.0, 80.0}, {2500.0, 22.0, 0.0}};
    const PackGeometry pack{kSeries, kModel, kW, kPitch, 0.0, kL};
    PackRating r = DryPackExchange(duty, pack, 1, 1);
    EXPECT_NEAR(r.efficiency, 74.80176489381408, 1e-9);
    EXPECT_NEAR(r.ratio, 62.33480407817841, 1e-9);
    EXPECT_NEAR(r.t1Out, 9.94713730501709, 1e-9);
    EXPECT_NEAR(r.t2Out, -1.9365647660205063, 1e-9);
    EXPECT_NEAR(r.power1, 20.030079097702334, 1e-9);
    EXPECT_EQ(r.rh2Out, 0.0);
    EXPECT_GT(r.rh1Out, 0.0);
    EXPECT_LT(r.rh1Out, 80.0); // warmed at the same moisture

    // Equal inlet temperatures: inlets copied, all figures 0.
    Duty same = duty;
    same.rinnovo.temp = 22.0;
    r = DryPackExchange(same, pack, 1, 1);
    EXPECT_EQ(r.efficiency, 0.0);
    EXPECT_EQ(r.t1Out, 22.0);
    EXPECT_EQ(r.rh1Out, 80.0);
    EXPECT_EQ(r.t2Out, 22.0);
    EXPECT_EQ(r.power1, 0.0);
    EXPECT_EQ(r.ratio, 0.0);

    // No flow on one side: refused the same way.
    Duty noFlow = duty;
    noFlow.espulsa.portata = 0.0;
    r = DryPackExchange(noFlow, pack, 1, 1);
    EXPECT_EQ(r.efficiency, 0.0);
    EXPECT_EQ(r.t1Out, -10.0);
    EXPECT_EQ(r.power1, 0.0);
}

TEST_F(PackLevel, DryPackExchangeCapsAt965) {
    // A small fresh flow against a five times larger exhaust: u = e1 is
    // 0.995, above 0.965, so the capped exchange sets the outlets: the fresh
    // (smaller) stream changes by 96.5 % of the inlet difference, 30.88 K.
    const PackGeometry pack{kSeries, kModel, kW, kPitch, 0.0, kL};
    ASSERT_GT(PackEffectiveness(pack, 0.2, 300.0, 1), 0.965);
    const PackRating r = DryPackExchange(Duty{1.0, {300.0, -10.0, 0.0}, {1500.0, 22.0, 0.0}}, pack, 1, 1);
    EXPECT_NEAR(r.efficiency, 96.5, 1e-9);
    EXPECT_NEAR(r.ratio, 96.5, 1e-9);
    EXPECT_NEAR(r.t1Out, 20.88, 1e-9);
    EXPECT_NEAR(r.t2Out, 22.0 - 30.88 * 300.0 / 1500.0, 1e-9);
    EXPECT_NEAR(r.power1, 30.88 * 0.288 * 300.0 * 1.16222 / 1000.0, 1e-9);
    EXPECT_EQ(r.rh1Out, 0.0);
}

TEST_F(PackLevel, PackPerformanceOrientations) {
    // The same pack with the sides swapped (equal flows): winter with a
    // condensing exhaust, and the fresh air the warmer stream (summer); each
    // outlet lands on its own side.
    Outs winter;
    Outs summer;
    const double e1 = Perform(3000, -10, 80, 3000, 22, 50, winter);
    const double e2 = Perform(3000, 22, 50, 3000, -10, 80, summer);
    EXPECT_GT(e1, 50.0);
    EXPECT_EQ(e1, e2);
    EXPECT_EQ(winter.t1, summer.t2);
    EXPECT_EQ(winter.phi1, summer.phi2);
    EXPECT_EQ(winter.t2, summer.t1);
    EXPECT_EQ(winter.phi2, summer.phi1);
    EXPECT_EQ(winter.drop1, summer.drop2);
    EXPECT_EQ(winter.drop2, summer.drop1);
    EXPECT_EQ(winter.condensate, summer.condensate);
    EXPECT_EQ(winter.frost, summer.frost);
    EXPECT_GT(winter.t1, -10.0);
    EXPECT_LT(winter.t2, 22.0);
    EXPECT_GT(winter.condensate, 0.0);
    EXPECT_GT(winter.frost, 0.0);            // colder inlet below 0
    EXPECT_GE(winter.power1, winter.power2); // latent heat on top
    // The ratio is that of side 1: the cold fresh air in winter, the warm one in summer.
    EXPECT_NEAR(winter.ratio, (winter.t1 + 10.0) / 32.0 * 100.0, 1e-9);
    EXPECT_NEAR(summer.ratio, (22.0 - summer.t1) / 32.0 * 100.0, 1e-9);
    // Dry reference: both humidities 0.
    EXPECT_GT(winter.dryEff, 0.0);
    EXPECT_LT(winter.dryEff, 96.5);
}

TEST_F(PackLevel, PackPerformanceSummerCondensingFreshAir) {
    // Warm humid fresh air (32 deg C, 85 %, dew point about 29) against an
    // exhaust at 24: the fresh stream condenses, nothing freezes.
    Outs o;
    const double eff = Perform(3000, 32, 85, 3000, 24, 50, o);
    EXPECT_GT(eff, 0.0);
    EXPECT_GT(o.condensate, 0.0);
    EXPECT_EQ(o.frost, 0.0);
    EXPECT_LT(o.t1, 32.0);
    EXPECT_GT(o.t2, 24.0);
    EXPECT_GT(o.power1, o.power2);
}

TEST_F(PackLevel, PackPerformanceDryCase) {
    // A dry warm stream takes the sensible exchange: figures of DryPackExchange,
    // no condensate, dry figures equal to the plain ones.
    Outs o;
    const double eff = Perform(3000, -10, 80, 2500, 22, 0, o);
    EXPECT_NEAR(eff, 74.80176489381408, 1e-9);
    EXPECT_EQ(o.dryEff, eff);
    EXPECT_EQ(o.dryRatio, o.ratio);
    EXPECT_EQ(o.power1, o.power2);
    EXPECT_EQ(o.condensate, 0.0);
    EXPECT_EQ(o.frost, 0.0);
    const double pitchMm = PlatePitchValue(kSeries, kModel, kPitch);
    EXPECT_DOUBLE_EQ(o.drop1, PackPressureDrop(PackGeometry{kSeries, kModel, kW, 0, pitchMm, kL}, 3000, 1.0,
                                               (-10.0 + o.t1) / 2.0, 1) *
                                  9.80638);
}

TEST_F(PackLevel, PackPerformanceTwoPacksSeeHalfTheFlow) {
    Outs two;
    Outs half;
    const double e2 = Perform(6000, -10, 80, 6000, 22, 50, two, 2);
    const double e1 = Perform(3000, -10, 80, 3000, 22, 50, half);
    EXPECT_EQ(e2, e1);
    EXPECT_EQ(two.drop1, half.drop1);
    EXPECT_EQ(two.drop2, half.drop2);
    EXPECT_EQ(two.t1, half.t1);
    EXPECT_EQ(two.condensate, half.condensate); // per pack
    // No packs, no flow, a NaN inlet: refused with the inlets as outlets.
    Outs bad;
    EXPECT_EQ(Perform(3000, -10, 80, 3000, 22, 50, bad, 0), 0.0);
    EXPECT_EQ(bad.t1, -10.0);
    EXPECT_EQ(bad.t2, 22.0);
    EXPECT_EQ(Perform(0, -10, 80, 3000, 22, 50, bad), 0.0);
    EXPECT_EQ(Perform(3000, kNaN, 80, 3000, 22, 50, bad), 0.0);
    EXPECT_EQ(bad.t1, 0.0);
    EXPECT_FALSE(std::isnan(bad.ratio));
}

TEST_F(PackLevel, PackPerformanceOrigin840) {
    Outs plain;
    Outs corrected;
    const double e = Perform(3000, -10, 80, 3000, 22, 50, plain);
    State().OrigineCliente840 = 1;
    const double e840 = Perform(3000, -10, 80, 3000, 22, 50, corrected);
    EXPECT_NEAR(corrected.dryEff, plain.dryEff * 0.98, 1e-12);
    EXPECT_NEAR(corrected.dryRatio, plain.dryRatio * 0.98, 1e-12);
    // The rated efficiency comes back from the corrected exchange at 98 %.
    EXPECT_NEAR(e840, e * 0.98, 1e-9);
    EXPECT_LT(corrected.t1, plain.t1);
}

TEST_F(PackLevel, PackWithoutPlatesIsRefused) {
    // Series 5 model 5 has no plates at pitch code 4 (and a pitch of 0 mm):
    // nothing is rated, and no pressure drop of a pitch of 0 reaches the
    // outputs.
    ASSERT_EQ(PlatesPerMetre(5, 5, 4), 0);
    const double pitchMm = PlatePitchValue(5, 5, 4);
    Outs o;
    EXPECT_EQ(Unpack(PackPerformance(Duty{1.0, {3000, -10, 80}, {3000, 22, 50}},
                                     PackGeometry{5, 5, 1000.0, 4, pitchMm, 700.0}, 1, 1),
                     o),
              0.0);
    EXPECT_EQ(o.t1, -10.0);
    EXPECT_EQ(o.t2, 22.0);
    EXPECT_EQ(o.drop1, 0.0);
    EXPECT_EQ(o.drop2, 0.0);
    State().StageOut[0][1] = 123.0;
    for (short mode : {3, 4}) {
        SCOPED_TRACE(mode);
        Outs s;
        EXPECT_EQ(Unpack(RunPackStages(mode, Duty{1.0, {3000, -10, 80}, {3000, 22, 50}},
                                       PackGeometry{5, 5, 1000.0, 4, pitchMm, 700.0}, 2, 1),
                         s),
                  0.0);
        EXPECT_EQ(s.t1, -10.0);
        EXPECT_EQ(s.t2, 22.0);
        EXPECT_EQ(s.drop1, 0.0);
        EXPECT_EQ(s.drop2, 0.0);
        EXPECT_EQ(s.dryEff, 0.0);
    }
    EXPECT_EQ(State().StageOut[0][1], 123.0); // untouched
}

TEST_F(PackLevel, PackRatingsRefuseSizesWithoutPressureDrop) {
    // A plate side or a plate pitch that is not a positive number, or no
    // pressure, leaves the pressure drop without a figure (0 / 0 or a
    // division by 0): the pack is not rated.
    struct Case {
        double p, w, pitchMm;
    };
    const double pitchMm = PlatePitchValue(kSeries, kModel, kPitch);
    const Case cases[] = {{1.0, 0.0, pitchMm}, {1.0, -800.0, pitchMm}, {1.0, kNaN, pitchMm},
                          {1.0, kW, 0.0},      {1.0, kW, -4.5},        {1.0, kW, kNaN},
                          {0.0, kW, pitchMm},  {-1.0, kW, pitchMm}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.w << " " << c.pitchMm);
        Outs o;
        EXPECT_EQ(Unpack(PackPerformance(Duty{c.p, {3000, -10, 80}, {3000, 22, 50}},
                                         PackGeometry{kSeries, kModel, c.w, kPitch, c.pitchMm, kL}, 1, 1),
                         o),
                  0.0);
        EXPECT_EQ(o.t1, -10.0);
        EXPECT_EQ(o.drop1, 0.0);
        EXPECT_EQ(o.drop2, 0.0);
        for (short mode : {3, 4}) {
            Outs s;
            EXPECT_EQ(Unpack(RunPackStages(mode, Duty{c.p, {3000, -10, 80}, {3000, 22, 50}},
                                           PackGeometry{kSeries, kModel, c.w, kPitch, c.pitchMm, kL}, 2, 1),
                             s),
                      0.0);
            EXPECT_EQ(s.t2, 22.0);
            EXPECT_EQ(s.drop1, 0.0);
            EXPECT_EQ(s.drop2, 0.0);
        }
    }
}

TEST_F(PackLevel, RunPackStagesRefusesCountsOutsideTheTable) {
    State().StageOut[0][1] = 123.0;
    for (short n : {0, -1, 11, 40}) {
        SCOPED_TRACE(n);
        Outs o;
        EXPECT_EQ(Stages(3, n, 3000, -10, 80, 3000, 22, 50, o), 0.0);
        EXPECT_EQ(o.t1, -10.0);
        EXPECT_EQ(o.t2, 22.0);
        EXPECT_EQ(o.condensate, 0.0);
    }
    EXPECT_EQ(State().StageOut[0][1], 123.0); // untouched
    Outs o;
    EXPECT_GT(Stages(3, 10, 3000, -10, 80, 3000, 22, 50, o), 0.0); // the largest table count
    EXPECT_TRUE(std::isfinite(o.t1));
}

TEST_F(PackLevel, RunPackStagesOneStageIsOnePack) {
    Outs pack;
    Outs mode3;
    Outs mode4;
    const double e = Perform(3000, -10, 80, 3000, 22, 50, pack);
    EXPECT_EQ(Stages(3, 1, 3000, -10, 80, 3000, 22, 50, mode3), e);
    EXPECT_EQ(Stages(4, 1, 3000, -10, 80, 3000, 22, 50, mode4), e);
    for (const Outs* o : {&mode3, &mode4}) {
        EXPECT_EQ(o->t1, pack.t1);
        EXPECT_EQ(o->t2, pack.t2);
        EXPECT_EQ(o->phi2, pack.phi2);
        EXPECT_EQ(o->condensate, pack.condensate);
        EXPECT_EQ(o->frost, pack.frost);
        EXPECT_DOUBLE_EQ(o->drop1, pack.drop1);
        EXPECT_DOUBLE_EQ(o->drop2, pack.drop2);
        EXPECT_NEAR(o->dryEff, pack.dryEff, 1e-9);
    }
}

TEST_F(PackLevel, RunPackStagesFreshAirInSeries) {
    // Mode 3, three stages: the fresh air passes each pack in turn, the
    // exhaust is split and enters every stage at its inlet state.
    Outs o;
    const double eff = Stages(3, 3, 3000, -15, 80, 3000, 22, 50, o);
    const EngineState& st = State();
    EXPECT_EQ(st.StageInTempRinnovo[0], -15.0);
    for (int k = 2; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(st.StageInTempRinnovo[k - 1], st.StageOut[0][k - 1]);
        EXPECT_EQ(st.StageInUmidRinnovo[k - 1], st.StageOut[1][k - 1]);
        EXPECT_EQ(st.StageInTempEspulsa[k - 1], 22.0);
        EXPECT_EQ(st.StageInUmidEspulsa[k - 1], 50.0);
        EXPECT_GT(st.StageOut[0][k], st.StageOut[0][k - 1]); // warmer stage by stage
    }
    EXPECT_EQ(o.t1, st.StageOut[0][3]);
    EXPECT_NEAR(o.t2, (st.StageOut[2][1] + st.StageOut[2][2] + st.StageOut[2][3]) / 3.0, 1e-12);
    EXPECT_NEAR(o.condensate, st.StageOut[4][1] + st.StageOut[4][2] + st.StageOut[4][3], 1e-12);
    EXPECT_NEAR(o.frost, (st.StageOut[5][1] + st.StageOut[5][2] + st.StageOut[5][3]) / 3.0, 1e-12);
    EXPECT_GT(o.frost, 0.0);
    EXPECT_GT(eff, 0.0);
    EXPECT_LE(eff, 96.5);
    // The split stream's drop is one pack's at a third of the flow.
    const double pitchMm = PlatePitchValue(kSeries, kModel, kPitch);
    EXPECT_DOUBLE_EQ(
        o.drop2, ConvertPressureUnit(1, PackPressureDrop(PackGeometry{kSeries, kModel, kW, 0, pitchMm, kL},
                                                         1000.0, 1.0, (22.0 + o.t2) / 2.0, 1)));
    // The origin flag plays no part here.
    State().OrigineCliente840 = 1;
    Outs again;
    EXPECT_EQ(Stages(3, 3, 3000, -15, 80, 3000, 22, 50, again), eff);
    EXPECT_EQ(again.dryEff, o.dryEff);
}

TEST_F(PackLevel, RunPackStagesExhaustInSeries) {
    Outs o;
    Stages(4, 2, 3000, -15, 80, 3000, 22, 50, o);
    const EngineState& st = State();
    EXPECT_EQ(st.StageInTempRinnovo[1], -15.0);
    EXPECT_EQ(st.StageInTempEspulsa[1], st.StageOut[2][1]);
    EXPECT_EQ(st.StageInUmidEspulsa[1], st.StageOut[3][1]);
    EXPECT_EQ(o.t2, st.StageOut[2][2]);
    EXPECT_NEAR(o.t1, (st.StageOut[0][1] + st.StageOut[0][2]) / 2.0, 1e-12);
}

} // namespace

namespace {

// Above the cap the outlets are those of the whole installation: the fresh
// air (the smaller capacity) gets 96.5 % of the difference, the exhaust air
// gives the same heat at twice the flow.
TEST(PackLevelCap, RunPackStagesCapsOnTheWholeFlows) {
    ResetEngineState();
    const double q1 = 100.0, q2 = 200.0, t1 = -5.0, t2 = 22.0;
    // The fresh air through all packs in turn, the exhaust air split among
    // them: the fewest packs (two or more) that reach the cap.
    Outs o;
    short n = 2;
    while (n <= 10 && Stages(3, n, q1, t1, 0.0, q2, t2, 0.0, o) != 96.5) {
        ++n;
    }
    ASSERT_LE(n, 10) << "no stage count reaches the cap";
    EXPECT_NEAR(o.t1, t1 + 0.965 * 27.0, 1e-9);
    EXPECT_NEAR(o.t2, t2 - 0.965 * 27.0 / 2.0, 1e-9);
    EXPECT_NEAR(o.power1, 0.288 * q1 * 0.965 * 27.0 * 1.16222 / 1000.0, 1e-9);
}

} // namespace
