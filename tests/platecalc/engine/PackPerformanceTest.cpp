#include "platecalc/engine/PackPerformance.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace ostrel;
using namespace ostreltest;

constexpr double kP = 1.0;

// One rated pack: all outputs of CalcPackPerformance.
struct Rating {
    double eff = 0, ratio = 0, tf = 0, uf = 0, te = 0, ue = 0, dpf = 0, dpe = 0, pc = 0, pw = 0, water = 0,
           frost = 0, dryEff = 0, dryRatio = 0;
};

Rating FromRating(const PackRating& p) {
    return Rating{p.efficiency, p.ratio,  p.t1Out,  p.rh1Out,     p.t2Out,      p.rh2Out,        p.drop1,
                  p.drop2,      p.power1, p.power2, p.condensate, p.frostShare, p.dryEfficiency, p.dryRatio};
}

// A pack of one series family with the geometry it needs loaded.
struct Pack {
    std::string name;
    short serie, modello, passo;
    double side, length;
    double cut = 0.0;
    bool split = false;
};

void Load(const Pack& k) {
    ResetEngineState();
    if (k.serie == 3) {
        SetModelGeometry(k.modello);
        SetPlateGeometry(k.modello, k.passo, 0);
        State().CurrentTaglio = k.cut;
        State().SplitPackFlag = k.split ? 1 : 0;
    } else if (k.serie == 10 || k.serie == 11) {
        SetChannelGeometry(k.serie, k.modello);
    }
}

// A fresh drop of -1 passed in skips the drops.
Rating Rate(const Pack& k, short packs, double qf, double tf, double uf, double qe, double te, double ue,
            double dpIn = 0.0) {
    const double side = k.serie == 3 ? State().PlateSide : k.side;
    return FromRating(CalcPackPerformance(Duty{kP, {qf, tf, uf}, {qe, te, ue}},
                                          PackGeometry{k.serie, k.modello, side, k.passo, 0.0, k.length},
                                          packs, 1, 0, 1.0, dpIn != -1.0));
}

bool AllFinite(const Rating& r) {
    for (double x : {r.eff, r.ratio, r.tf, r.uf, r.te, r.ue, r.dpf, r.dpe, r.pc, r.pw, r.water, r.frost,
                     r.dryEff, r.dryRatio}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

const Pack kFamilies[] = {
    {"serie 2 model 4", 2, 4, 2, 500.0, 600.0},
    {"serie 3 size 9", 3, 9, 4, 0.0, 1000.0},
    {"serie 3 size 9 cut", 3, 9, 4, 0.0, 1000.0, 150.0},
    {"serie 3 size 16 split", 3, 16, 4, 0.0, 1200.0, 0.0, true},
    {"serie 10 size 4", 10, 4, 1, 400.0, 600.0},
    {"serie 11 size 5", 11, 5, 1, 500.0, 600.0},
};

class PackPerformanceTest : public EngineTest {};

// Winter (fresh air colder, frosting) and summer (fresh air warmer): the cell
// model gets the colder air first, but each outlet comes back on its own side.
TEST_F(PackPerformanceTest, EachFamilyWinterAndSummerOutletsInTheirPlaces) {
    for (const Pack& k : kFamilies) {
        SCOPED_TRACE(k.name);
        Load(k);
        const Rating w = Rate(k, 1, 3000.0, -25.0, 80.0, 3000.0, 22.0, 50.0);
        ASSERT_TRUE(AllFinite(w));
        EXPECT_GT(w.tf, -25.0);
        EXPECT_LT(w.tf, 22.0);
        EXPECT_LT(w.te, 22.0);
        EXPECT_GT(w.eff, 30.0);
        EXPECT_LE(w.eff, 96.5 + 1e-9);
        EXPECT_GT(w.ratio, 0.0);
        EXPECT_GT(w.dryEff, 0.0);
        EXPECT_GT(w.pc, 0.0);
        EXPECT_GT(w.pw, 0.0);
        // Fresh power from the fresh temperatures (kW, whole flow).
        EXPECT_NEAR(w.pc, 0.288 * 3000.0 * (w.tf + 25.0) * 1.16222 / 1000.0, 1e-9);
        EXPECT_GT(w.dpf, 0.0);
        EXPECT_GT(w.dpe, 0.0);
        if (k.serie == 11) {
            // No wet factor: the cells are rated dry.
            EXPECT_EQ(w.water, 0.0);
            EXPECT_EQ(w.frost, 0.0);
        } else {
            EXPECT_GT(w.water, 0.0);
            EXPECT_GT(w.frost, 0.0);
            EXPECT_LE(w.frost, 100.0);
        }

        Load(k);
        const Rating s = Rate(k, 1, 3000.0, 32.0, 40.0, 3000.0, 24.0, 50.0);
        ASSERT_TRUE(AllFinite(s));
        EXPECT_LT(s.tf, 32.0);
        EXPECT_GT(s.tf, 24.0);
        EXPECT_GT(s.te, 24.0);
        EXPECT_LT(s.te, 32.0);
        EXPECT_GT(s.eff, 30.0);
        EXPECT_GT(s.ratio, 0.0);
        // The exhaust's power from the exhaust temperatures.
        EXPECT_NEAR(s.pc, 0.288 * 3000.0 * (s.te - 24.0) * 1.16222 / 1000.0, 1e-9);
        EXPECT_GT(s.dpf, 0.0);
        EXPECT_GT(s.dpe, 0.0);

        // Humid summer: the fresh air is the warmer one and condenses; its
        // outlet is cooled and moister, the exhaust's heated and drier.
        Load(k);
        const Rating h = Rate(k, 1, 3000.0, 32.0, 90.0, 3000.0, 18.0, 50.0);
        ASSERT_TRUE(AllFinite(h));
        EXPECT_LT(h.tf, 32.0);
        EXPECT_GT(h.te, 18.0);
        EXPECT_GT(h.uf, 90.0);
        EXPECT_LT(h.ue, 50.0);
        if (k.serie == 11) {
            EXPECT_EQ(h.water, 0.0);
        } else {
            EXPECT_GT(h.water, 0.0);
        }
        EXPECT_EQ(h.frost, 0.0);
    }
}

// The powers are the sensible heats of the outlet temperatures (kcal/h, C =
// 0.288 Q per pack, both halves of a split pack) taken x 1.16222 / 1000 in
// that order, to the last digit, in winter and in summer over a spread of
// flows.
TEST_F(PackPerformanceTest, PowersConvertedToKwInOrder) {
    for (const Pack& k : kFamilies) {
        for (double q : {1234.5, 2000.0, 2750.0, 3333.3, 4100.0}) {
            for (const double tin : {-15.0, 31.0}) {
                SCOPED_TRACE(testing::Message() << k.name << " " << q << " " << tin);
                Load(k);
                const double tex = tin < 0.0 ? 21.0 : 24.5;
                const Rating r = Rate(k, 1, q, tin, 60.0, q * 0.9, tex, 45.0);
                const double halves = k.split ? 2.0 : 1.0;
                const double cf = 0.288 * (q / halves);
                const double ce = 0.288 * (q * 0.9 / halves);
                // Colder side received, warmer side given.
                const double cold = tin < 0.0 ? (r.tf - tin) * cf : (r.te - tex) * ce;
                const double warm = tin < 0.0 ? (tex - r.te) * ce : (tin - r.tf) * cf;
                EXPECT_EQ(r.pc, cold * halves * 1.16222 / 1000.0);
                EXPECT_EQ(r.pw, warm * halves * 1.16222 / 1000.0);
            }
        }
    }
}

// Dry air (relative humidity 0) swapped between the sides, flows with it:
// the pack is the same exchange seen from the other side, so the outlets
// swap exactly and the effectiveness is the same.
TEST_F(PackPerformanceTest, SwappedSidesSwapTheOutlets) {
    for (const Pack& k : kFamilies) {
        SCOPED_TRACE(k.name);
        Load(k);
        const Rating a = Rate(k, 1, 3000.0, 2.0, 0.0, 2500.0, 25.0, 0.0);
        Load(k);
        const Rating b = Rate(k, 1, 2500.0, 25.0, 0.0, 3000.0, 2.0, 0.0);
        EXPECT_NEAR(b.tf, a.te, 1e-9);
        EXPECT_NEAR(b.te, a.tf, 1e-9);
        EXPECT_EQ(a.uf, 0.0);
        EXPECT_EQ(b.ue, 0.0);
        EXPECT_NEAR(b.eff, a.eff, 1e-9);
        EXPECT_NEAR(b.pc, a.pc, 1e-9);
        EXPECT_NEAR(b.pw, a.pw, 1e-9);
        EXPECT_NEAR(a.pc, a.pw, 1e-9);
        EXPECT_NEAR(b.dpf, a.dpe, 1e-6 * a.dpe);
        EXPECT_EQ(a.water, 0.0);
    }
}

// Output 6 preset to -1: no drops, powers, condensate or frost, but the same
// outlets and figures.
TEST_F(PackPerformanceTest, PresetMinusOneSkipsDropsAndPowers) {
    for (const Pack& k : kFamilies) {
        SCOPED_TRACE(k.name);
        Load(k);
        const Rating full = Rate(k, 1, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0);
        Load(k);
        const Rating skip = Rate(k, 1, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0, -1.0);
        EXPECT_EQ(skip.dpf, -1.0);
        for (double x : {skip.dpe, skip.pc, skip.pw, skip.water, skip.frost}) {
            EXPECT_EQ(x, 0.0);
        }
        EXPECT_EQ(skip.eff, full.eff);
        EXPECT_EQ(skip.ratio, full.ratio);
        EXPECT_EQ(skip.tf, full.tf);
        EXPECT_EQ(skip.uf, full.uf);
        EXPECT_EQ(skip.te, full.te);
        EXPECT_EQ(skip.ue, full.ue);
        EXPECT_EQ(skip.dryEff, full.dryEff);
        EXPECT_EQ(skip.dryRatio, full.dryRatio);
    }
}

// Packs in parallel share the flows: n packs of n Q rate as one pack of Q,
// with n times its condensate and the powers of one pack.
TEST_F(PackPerformanceTest, PacksInParallelShareTheFlows) {
    for (const Pack& k : {kFamilies[0], kFamilies[1], kFamilies[4]}) {
        SCOPED_TRACE(k.name);
        Load(k);
        const Rating one = Rate(k, 1, 2000.0, -10.0, 80.0, 1800.0, 22.0, 50.0);
        Load(k);
        const Rating three = Rate(k, 3, 6000.0, -10.0, 80.0, 5400.0, 22.0, 50.0);
        EXPECT_EQ(three.eff, one.eff);
        EXPECT_EQ(three.tf, one.tf);
        EXPECT_EQ(three.te, one.te);
        EXPECT_NEAR(three.water, 3.0 * one.water, 1e-12);
        EXPECT_GT(one.water, 0.0);
        EXPECT_NEAR(three.pc, one.pc, 1e-12);
        EXPECT_EQ(three.dpf, one.dpf);
        EXPECT_EQ(three.dryEff, one.dryEff);
    }
}

// A split pack is rated as one of its halves: the powers count both halves
// (the whole flow across the outlet temperatures).
TEST_F(PackPerformanceTest, SplitPackPowersCountBothHalves) {
    const Pack& k = kFamilies[3];
    Load(k);
    const Rating r = Rate(k, 1, 4000.0, 5.0, 0.0, 4000.0, 25.0, 0.0);
    EXPECT_NEAR(r.pc, 0.288 * 4000.0 * (r.tf - 5.0) * 1.16222 / 1000.0, 1e-9);
    EXPECT_NEAR(r.pw, 0.288 * 4000.0 * (25.0 - r.te) * 1.16222 / 1000.0, 1e-9);
    // The halves see half the flow: the drop is that of 2000 m3/h on one
    // half rather than of 4000 m3/h through an unsplit pack.
    Load(k);
    State().SplitPackFlag = 0;
    const Rating whole = Rate(k, 1, 4000.0, 5.0, 0.0, 4000.0, 25.0, 0.0);
    EXPECT_LT(r.dpf, whole.dpf);
    // The condensate is the cell model's for one half, doubled once (by the
    // cell model itself) and not again.
    Load(k);
    const Rating wet = Rate(k, 1, 4000.0, -5.0, 80.0, 4000.0, 22.0, 60.0);
    const double water = CalcCellModel5(0, kP, PackGeometry{3, 16, State().PlateSide, 4, 0.0, 1200.0},
                                        AirState{2000.0, -5.0, 80.0}, AirState{2000.0, 22.0, 60.0}, 1.0)
                             .condensate;
    ASSERT_GT(water, 0.0);
    EXPECT_EQ(wet.water, water);
}

// The rating mode is stored before the rating: in mode 1 every area factor
// is 1.075 and the caller's area factor no longer counts.
TEST_F(PackPerformanceTest, RatingModeStoredFirst) {
    const Pack& k = kFamilies[0];
    const auto rate = [&](short mode, double areaFactor) {
        return FromRating(CalcPackPerformance(Duty{kP, {2000.0, -5.0, 0.0}, {2000.0, 22.0, 0.0}},
                                              PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, 1, 1, mode,
                                              areaFactor, true));
    };
    Load(k);
    const Rating m1 = rate(1, 1.0);
    EXPECT_EQ(State().AreaRatingMode, 1);
    const Rating m1half = rate(1, 0.5);
    EXPECT_EQ(m1half.eff, m1.eff);
    EXPECT_EQ(m1half.dryEff, m1.dryEff);
    const Rating m0 = rate(0, 1.0);
    EXPECT_EQ(State().AreaRatingMode, 0);
    // 1.165 against 1.075: the larger area rates higher.
    EXPECT_GT(m0.dryEff, m1.dryEff);
    EXPECT_GT(m0.eff, m1.eff);
}

// Dry reference by an independent calculation (python, from the formulas:
// cross-flow relation 1 - exp(N^0.22 / C (exp(-C N^0.78) - 1)), U the series
// resistance of both side coefficients, C = 0.288 Q; coefficients and plate
// counts printed from their own routines for these inputs):
//  - series 2 model 4, side 500, pitch 2, L 600: five lanes of 100 mm, 96
//    plates, area 0.1^2 x 96 x 1.165, coefficients 48.1087 / 38.4721, the
//    5 x 5 march: dry ratio 43.466964805234, dry effectiveness x 2000 / 1500;
//  - series 11 size 5, side 500, L 600: one block, 236 plates, area
//    0.5^2 x 236, coefficients 95.0524 / 83.9751: ratio 63.690287360340.
TEST_F(PackPerformanceTest, DryEfficiencyByHand) {
    const struct {
        short serie, modello, passo;
        double side, eff, ratio;
    } cases[] = {{2, 4, 2, 500.0, 57.95595307364517, 43.46696480523387},
                 {11, 5, 1, 500.0, 84.92038314712013, 63.69028736034009}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serie);
        ResetEngineState();
        double ratio = 0.0;
        const double e =
            CalcDryEfficiency(Duty{kP, {2000.0, -5.0, 80.0}, {1500.0, 22.0, 50.0}},
                              PackGeometry{c.serie, c.modello, c.side, c.passo, 0.0, 600.0}, 1.0, ratio);
        EXPECT_NEAR(e, c.eff, 1e-9);
        EXPECT_NEAR(ratio, c.ratio, 1e-9);
    }
    // Series 3 size 9 (side 805, 252 plates, coefficients 38.8664 / 36.4551
    // from the side-coefficient pair), one block: without a cut pure cross
    // flow; a cut of 150 takes 150^2 x 252 / 10^6 m2 off the area 1.05 x
    // 0.805^2 x 252, blends in the counter-flow share 0.21119 and raises the
    // NTU by 3 %.
    const struct {
        double cut, eff, ratio;
    } cuts[] = {{0.0, 78.8821096354078, 65.73509136283984}, {150.0, 80.53142773395825, 67.10952311163189}};
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.cut);
        ResetEngineState();
        SetModelGeometry(9);
        SetPlateGeometry(9, 4, 0);
        State().CurrentTaglio = c.cut;
        double ratio = 0.0;
        const double e = CalcDryEfficiency(Duty{kP, {3000.0, -5.0, 0.0}, {2500.0, 22.0, 0.0}},
                                           PackGeometry{3, 9, State().PlateSide, 4, 0.0, 1000.0}, 1.0, ratio);
        EXPECT_NEAR(e, c.eff, 1e-9);
        EXPECT_NEAR(ratio, c.ratio, 1e-9);
        EXPECT_EQ(State().PlateCount, 252);
    }
    // Series 3 one block, to the last digit: the area is 1.05 x areaFactor
    // x side^2 x plates with the side squared first, the rest of the block
    // formula as written (pure cross flow without a cut).
    const struct {
        short modello, passo;
        double areaFactor;
    } blocks[] = {{12, 8, 1.0}, {7, 4, 0.9}, {10, 4, 0.95}};
    for (const auto& b : blocks) {
        SCOPED_TRACE(testing::Message() << b.modello << " " << b.areaFactor);
        ResetEngineState();
        SetModelGeometry(b.modello);
        SetPlateGeometry(b.modello, b.passo, 0);
        const EngineState& st = State();
        double ratio = 0.0;
        const double e = CalcDryEfficiency(Duty{kP, {3000.0, -5.0, 0.0}, {2500.0, 22.0, 0.0}},
                                           PackGeometry{3, b.modello, st.PlateSide, b.passo, 0.0, 1000.0},
                                           b.areaFactor, ratio);
        const double side = st.PlateSide / 1000.0;
        const double plates = PlateCountOf(b.modello, b.passo, 1000.0);
        const double area = 1.05 * b.areaFactor * (side * side) * plates;
        double hExhaust = 0.0;
        const double hFresh = CalcSideCoefficients(b.modello, b.passo, kP, 1000.0, 3000.0, -5.0, 0.0, 2500.0,
                                                   22.0, 0.0, st.HydraulicDiameter, hExhaust);
        const double cf = 3000.0 * 0.288;
        const double cmin = 2500.0 * 0.288;
        const double ntu = (1.0 / (1.0 / hFresh + 1.0 / hExhaust)) * area / cmin;
        const double out = CrossFlowEffectiveness(cmin / cf, ntu) * cmin * (22.0 - -5.0) / cf + -5.0;
        const double expectedRatio = std::fabs((out - -5.0) / (22.0 - -5.0)) * 100.0;
        EXPECT_EQ(ratio, expectedRatio);
        EXPECT_EQ(e, expectedRatio * cf / cmin);
    }
    // A series without a rule exchanges nothing; equal inlets give 0; no
    // flow or an inlet that is not a number is not rated.
    const struct {
        short serie;
        double tf, te;
        double qf = 2000.0;
    } none[] = {{5, -5.0, 22.0},        {2, 20.0, 20.0},        {11, 20.0, 20.0},
                {2, -5.0, 22.0, 0.0},   {11, -5.0, 22.0, -5.0}, {2, -5.0, 22.0, std::nan("")},
                {2, std::nan(""), 22.0}};
    for (const auto& n : none) {
        ResetEngineState();
        double ratio = 1.0;
        EXPECT_EQ(CalcDryEfficiency(Duty{kP, {n.qf, n.tf, 50.0}, {2000.0, n.te, 50.0}},
                                    PackGeometry{n.serie, 5, 500.0, 1, 0.0, 600.0}, 1.0, ratio),
                  0.0)
            << n.serie;
        EXPECT_EQ(ratio, 0.0);
    }
}

// Equal inlet temperatures: nothing to exchange, every figure 0.
TEST_F(PackPerformanceTest, EqualInletTemperatures) {
    for (const Pack& k : kFamilies) {
        SCOPED_TRACE(k.name);
        Load(k);
        const Rating r = Rate(k, 1, 3000.0, 20.0, 40.0, 3000.0, 20.0, 60.0);
        ASSERT_TRUE(AllFinite(r));
        EXPECT_EQ(r.eff, 0.0);
        EXPECT_EQ(r.ratio, 0.0);
        EXPECT_EQ(r.dryEff, 0.0);
        EXPECT_EQ(r.dryRatio, 0.0);
        EXPECT_EQ(r.tf, 20.0);
        EXPECT_EQ(r.te, 20.0);
        EXPECT_EQ(r.pc, 0.0);
    }
}

// Flows that are not positive, no packs, inputs that are not numbers: not
// rated, no NaN in any output.
TEST_F(PackPerformanceTest, BadInputIsNotRated) {
    const double nan = std::nan("");
    const struct {
        short packs;
        double qf, tf, uf, qe, te;
    } cases[] = {{1, 0.0, -5.0, 80.0, 2000.0, 22.0},    {1, 2000.0, -5.0, 80.0, -100.0, 22.0},
                 {0, 2000.0, -5.0, 80.0, 2000.0, 22.0}, {-2, 2000.0, -5.0, 80.0, 2000.0, 22.0},
                 {1, nan, -5.0, 80.0, 2000.0, 22.0},    {1, 2000.0, nan, 80.0, 2000.0, 22.0},
                 {1, 2000.0, -5.0, nan, 2000.0, 22.0},  {1, 2000.0, -5.0, 80.0, 2000.0, INFINITY}};
    for (const Pack& k : {kFamilies[0], kFamilies[1], kFamilies[4]}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << k.name << " " << c.packs << " " << c.qf << " " << c.tf << " "
                                            << c.uf << " " << c.qe << " " << c.te);
            Load(k);
            const Rating r = Rate(k, c.packs, c.qf, c.tf, c.uf, c.qe, c.te, 50.0);
            EXPECT_TRUE(AllFinite(r));
            EXPECT_EQ(r.eff, 0.0);
            EXPECT_EQ(r.dryEff, 0.0);
            EXPECT_EQ(r.water, 0.0);
            EXPECT_EQ(r.dpf, 0.0);
            EXPECT_EQ(r.pc, 0.0);
        }
    }
    // A pack without length or plate side: no drop of an infinite velocity.
    for (double length : {0.0, -100.0}) {
        for (const Pack& k : {kFamilies[0], kFamilies[4]}) {
            Pack p = k;
            p.length = length;
            Load(p);
            const Rating r = Rate(p, 1, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0);
            EXPECT_TRUE(AllFinite(r)) << k.name << " " << length;
            EXPECT_EQ(r.eff, 0.0);
            p = k;
            p.side = 0.0;
            Load(p);
            EXPECT_TRUE(AllFinite(Rate(p, 1, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0))) << k.name;
        }
    }
    // Relative humidity 0 on both sides: a dry exchange with dry outlets.
    Load(kFamilies[1]);
    const Rating dry = Rate(kFamilies[1], 1, 3000.0, -15.0, 0.0, 3000.0, 22.0, 0.0);
    EXPECT_EQ(dry.uf, 0.0);
    EXPECT_EQ(dry.ue, 0.0);
    EXPECT_EQ(dry.water, 0.0);
    EXPECT_EQ(dry.frost, 0.0);
    EXPECT_GT(dry.eff, 0.0);
}

// A series without a rule: the fresh drop stays as the rating starts it (0
// with drops), the exhaust drop is 0.
TEST_F(PackPerformanceTest, OtherSeriesKeepTheDropPassedIn) {
    const Pack k{"serie 5", 5, 4, 2, 500.0, 600.0};
    const Rating r = Rate(k, 1, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0);
    ASSERT_TRUE(AllFinite(r));
    EXPECT_EQ(r.dpf, 0.0);
    EXPECT_EQ(r.dpe, 0.0);
    EXPECT_EQ(r.tf, -5.0);
    EXPECT_EQ(r.eff, 0.0);
}

// Origin 840: the outlets are recalculated at f times the effectiveness and
// the dry figures are multiplied by f (dry air, so no condensation).
TEST_F(PackPerformanceTest, Origin840Correction) {
    const struct {
        short modello, passo;
        double cut, f;
    } cases[] = {
        {9, 8, 0.0, 0.98 * 0.905}, {16, 8, 0.0, 0.98 * 0.905}, {12, 8, 0.0, 0.98 * 0.95},
        {13, 8, 0.0, 0.98 * 0.97}, {14, 8, 0.0, 0.98},         {10, 8, 0.0, 0.98 * 0.94},
        {18, 8, 0.0, 0.98 * 0.94}, {9, 8, 150.0, 0.98 * 0.95}, {9, 4, 150.0, 0.98 * 0.95},
        {9, 4, 0.0, 0.98},         {7, 8, 0.0, 0.98},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modello << " " << c.passo << " " << c.cut);
        const Pack k{"serie 3", 3, c.modello, c.passo, 0.0, 1000.0, c.cut};
        Load(k);
        const Rating plain = Rate(k, 1, 3000.0, 2.0, 0.0, 3000.0, 25.0, 0.0);
        Load(k);
        State().Origin840Flag = 1;
        const Rating r = Rate(k, 1, 3000.0, 2.0, 0.0, 3000.0, 25.0, 0.0);
        ASSERT_GT(plain.eff, 0.0);
        EXPECT_NEAR(r.eff, plain.eff * c.f, 1e-9);
        EXPECT_NEAR(r.tf, 2.0 + plain.eff / 100.0 * c.f * 23.0, 1e-9);
        EXPECT_NEAR(r.dryEff, plain.dryEff * c.f, 1e-12);
        EXPECT_NEAR(r.dryRatio, plain.dryRatio * c.f, 1e-12);
    }
    // A split pack recalculated by the correction still counts the
    // condensate of both halves.
    const Pack& split = kFamilies[3];
    Load(split);
    const Rating wet = Rate(split, 1, 3000.0, -5.0, 80.0, 3000.0, 22.0, 60.0);
    Load(split);
    State().Origin840Flag = 1;
    const Rating wet840 = Rate(split, 1, 3000.0, -5.0, 80.0, 3000.0, 22.0, 60.0);
    ASSERT_GT(wet.water, 0.0);
    EXPECT_GT(wet840.water, 0.75 * wet.water);
    EXPECT_LT(wet840.water, 1.25 * wet.water);
    // Series 10 takes the default 0.98.
    const Pack& k10 = kFamilies[4];
    Load(k10);
    const Rating plain = Rate(k10, 1, 3000.0, 2.0, 0.0, 3000.0, 25.0, 0.0);
    Load(k10);
    State().Origin840Flag = 1;
    const Rating r = Rate(k10, 1, 3000.0, 2.0, 0.0, 3000.0, 25.0, 0.0);
    EXPECT_NEAR(r.eff, plain.eff * 0.98, 1e-9);
    EXPECT_NEAR(r.dryEff, plain.dryEff * 0.98, 1e-12);
}

// A long pack with a small fresh flow against a large exhaust flow is
// capped at 96.5 %: fresh outlet -5 + 0.965 x 27 in both orientations.
TEST_F(PackPerformanceTest, EffectivenessCapped) {
    const Pack k{"serie 3 size 9 long", 3, 9, 1, 0.0, 3000.0};
    Load(k);
    const Rating w = Rate(k, 1, 100.0, -5.0, 0.0, 3000.0, 22.0, 0.0);
    EXPECT_NEAR(w.eff, 96.5, 1e-9);
    EXPECT_NEAR(w.tf, -5.0 + 0.965 * 27.0, 1e-9);
    Load(k);
    const Rating s = Rate(k, 1, 100.0, 22.0, 0.0, 3000.0, -5.0, 0.0);
    EXPECT_NEAR(s.eff, 96.5, 1e-9);
    EXPECT_NEAR(s.tf, 22.0 - 0.965 * 27.0, 1e-9);
}

TEST_F(PackPerformanceTest, EfficienciesSerie3) {
    const Pack k = kFamilies[1];
    Load(k);
    const Rating full = Rate(k, 2, 6000.0, -10.0, 80.0, 6000.0, 22.0, 50.0);
    ResetEngineState();
    SetModelGeometry(9);
    const PackRating r = CalcEfficienciesSerie3(
        9, 4, 1000.0, 2, Duty{kP, {6000.0, -10.0, 80.0}, {6000.0, 22.0, 50.0}}, 0, 1.0);
    EXPECT_EQ(r.efficiency, full.eff);
    EXPECT_EQ(r.dryEfficiency, full.dryEff);
    EXPECT_EQ(r.ratio, full.ratio);
    EXPECT_EQ(r.dryRatio, full.dryRatio);
    // A size the geometry does not know: 0 and figures 0.
    const PackRating unknown = CalcEfficienciesSerie3(
        25, 4, 1000.0, 1, Duty{kP, {3000.0, -10.0, 80.0}, {3000.0, 22.0, 50.0}}, 0, 1.0);
    EXPECT_EQ(unknown.efficiency, 0.0);
    EXPECT_EQ(unknown.dryEfficiency, 0.0);
    EXPECT_EQ(unknown.ratio, 0.0);
    EXPECT_EQ(unknown.dryRatio, 0.0);
}

TEST_F(PackPerformanceTest, MeetsMinimumEfficiencyKinds) {
    // Figures: ratio 60, dry ratio 55, effectiveness 70, dry effectiveness 65.
    const struct {
        short kind;
        double minimum;
        bool pass;
    } cases[] = {{1, 60.0, true},  {1, 60.01, false},       {2, 55.0, true}, {2, 56.0, false},
                 {3, 70.0, true},  {3, 70.5, false},        {4, 65.0, true}, {4, 66.0, false},
                 {5, 64.0, true},  {5, 65.1, false},        {0, 0.0, false}, {6, 0.0, false},
                 {-1, 0.0, false}, {3, std::nan(""), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(MeetsMinimumEfficiency(c.kind, c.minimum, 60.0, 55.0, 70.0, 65.0), c.pass)
            << c.kind << " " << c.minimum;
    }
    EXPECT_TRUE(IsNotAbove(1.0, 1.0));
    EXPECT_TRUE(IsNotAbove(0.5, 1.0));
    EXPECT_FALSE(IsNotAbove(1.5, 1.0));
}

TEST_F(PackPerformanceTest, CheckMinimumEfficiencyKindsAndErp) {
    ResetEngineState();
    SetModelGeometry(9);
    const PackRating r = CalcEfficienciesSerie3(
        9, 4, 1000.0, 1, Duty{kP, {3000.0, -10.0, 80.0}, {2500.0, 22.0, 50.0}}, 0, 1.0);
    const double erpDry =
        CalcEfficienciesSerie3(9, 4, 1000.0, 1, Duty{kP, {3000.0, 5.0, 50.0}, {3000.0, 25.0, 5.0}}, 0, 1.0)
            .dryEfficiency;
    ASSERT_GT(erpDry, 0.0);
    const double figure[] = {0.0, r.ratio, r.dryRatio, r.efficiency, r.dryEfficiency, r.dryEfficiency};
    for (short kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        const auto check = [&](double minimum, double erp) {
            return CheckMinimumEfficiency(9, 4, 1000.0, 1,
                                          Duty{kP, {3000.0, -10.0, 80.0}, {2500.0, 22.0, 50.0}}, 0, kind, 1.0,
                                          minimum, erp);
        };
        EXPECT_TRUE(check(figure[kind], erpDry));
        EXPECT_FALSE(check(figure[kind] + 0.01, 0.0));
        EXPECT_FALSE(check(figure[kind] - 1.0, erpDry + 0.01));
    }
    EXPECT_FALSE(CheckMinimumEfficiency(
        9, 4, 1000.0, 1, Duty{kP, {3000.0, -10.0, 80.0}, {2500.0, 22.0, 50.0}}, 0, 7, 1.0, 0.0, 0.0));
    EXPECT_FALSE(CheckMinimumEfficiency(
        25, 4, 1000.0, 1, Duty{kP, {3000.0, -10.0, 80.0}, {2500.0, 22.0, 50.0}}, 0, 1, 1.0, 0.0, 0.0));
}

} // namespace
