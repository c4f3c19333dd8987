#include "platecalc/engine/ReferenceRating.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SharedRoutines.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace ostrel;
using namespace ostreltest;

constexpr double kP = 1.0;
// Commercial group 2 has the release code 1.
constexpr short kGroup = 2;
constexpr short kRelease = 1;

// A pack of one series family with the geometry it needs.
struct Pack {
    std::string name;
    short serie, modello, passo;
    double side, length;
    double cut = 0.0;
    bool split = false;
};

// Loads the geometry of the pack and returns its plate size.
double Load(const Pack& k) {
    ResetEngineState();
    if (k.serie == 3 || k.serie == 12) {
        SetModelGeometry(k.modello);
        SetPlateGeometry(k.modello, k.passo, 0);
        State().CurrentTaglio = k.cut;
        State().SplitPackFlag = k.split ? 1 : 0;
        return State().PlateSide;
    }
    if (k.serie == 10 || k.serie == 11) {
        SetChannelGeometry(k.serie, k.modello);
    }
    return k.side;
}

// All outputs of RateAtReference.
struct Reference {
    short cls = -1;
    double power = -7, ratio = -7, fan = -7, drop = -7, net = -7, dry = -7, dryFresh = -7, dryExhaust = -7,
           wet = -7;
};

struct Design {
    double qr = 3000.0, qe = 3000.0, tr = -5.0, ur = 80.0, te = 22.0, ue = 50.0;
};

Reference Rate(const Pack& k, double side, const Design& d, short n = 1, short mode = 0, double safety = 1.0,
               double pressure = kP) {
    const ReferenceRating f =
        RateAtReference(kGroup, PackGeometry{k.serie, k.modello, side, k.passo, 0.0, k.length},
                        Duty{pressure, {d.qr, d.tr, d.ur}, {d.qe, d.te, d.ue}}, safety, n, mode);
    return Reference{f.classCode,
                     f.power,
                     f.ratio,
                     f.fanPower,
                     f.drop,
                     f.netEfficiency,
                     f.dryEfficiency,
                     f.dryBalancedFresh,
                     f.dryBalancedExhaust,
                     f.wetBalancedFresh};
}

bool AllFinite(const Reference& r) {
    for (double x : {r.power, r.ratio, r.fan, r.drop, r.net, r.dry, r.dryFresh, r.dryExhaust, r.wet}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

void ExpectAllZero(const Reference& r) {
    EXPECT_EQ(r.cls, 0);
    for (double x : {r.power, r.ratio, r.fan, r.drop, r.net, r.dry, r.dryFresh, r.dryExhaust, r.wet}) {
        EXPECT_EQ(x, 0.0);
    }
}

// Heat-recovery power (W) of the fresh flow warmed by dt.
double Recovery(double flow, double dt) {
    return flow / 3600.0 * 1.2 * dt * 1004.0;
}

const Pack kSerie3{"serie 3 size 9", 3, 9, 4, 0.0, 1000.0};

class ReferenceRatingTest : public EngineTest {};

// Class limits on the net efficiency after rounding to two decimals: a rest
// above one half rounds up, an exact half down.
TEST_F(ReferenceRatingTest, ClassOfTheRoundedNetEfficiency) {
    const struct {
        double e;
        short cls;
    } cases[] = {
        {0.7351, 1}, {0.735, 2}, {0.74, 1},   {0.7399, 1}, {0.70, 2}, {0.6951, 2}, {0.695, 3}, {0.65, 3},
        {0.6449, 4}, {0.60, 4},  {0.5951, 4}, {0.595, 5},  {0.0, 5},  {-0.4, 5},   {1.2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        EXPECT_EQ(NetEfficiencyClass(c.e), c.cls);
    }
    // Not a number: no class (the group's release code would read as one).
    EXPECT_EQ(NetEfficiencyClass(kNaN), 0);
}

// One series-3 rating worked through by hand from the routines' own figures.
// Step 3: the dry efficiency at balanced 3000 m3/h between 5 deg C 80 % and
// 25 deg C 60 % is eta = 72.6608 % for this pack, so the supply air is
// ts = 5 + 20 x 0.726608 = 19.5322 deg C, the exhaust outlet
// te = 25 - 14.5322 = 10.4678 deg C and the recovered power
// P = 3000 / 3600 x 1.2 x 14.5322 x 1004 = 14590.29 W. Step 5: the channel
// drops of both sides at 3000 m3/h, 5 deg C 80 % to ts and 25 deg C 50 % to
// te with the moisture carried over, add up to D = 150.92 Pa. Step 7:
// Pmax = 3000 / 3600 x 1.2 x 20 x 1004 = 20080 W, F = 3000 / 3600 x 150.92 /
// 0.6 = 209.61 W. Step 9: ratio 14590.29 / 209.61 = 69.61, net efficiency
// (14590.29 - 209.61) / 20080 = 0.71617, rounded 0.72: class 2.
TEST_F(ReferenceRatingTest, Serie3RatingByHand) {
    const double side = Load(kSerie3);
    const Design d;
    const Reference r = Rate(kSerie3, side, d);

    Load(kSerie3);
    double dryRatio = 0.0;
    const double eta = CalcDryEfficiency(Duty{kP, {3000.0, 5.0, 80.0}, {3000.0, 25.0, 60.0}},
                                         PackGeometry{3, 9, side, 4, 0.0, 1000.0}, 1.0, dryRatio);
    const double etaFresh = CalcDryEfficiency(Duty{kP, {3000.0, -5.0, 80.0}, {3000.0, 22.0, 50.0}},
                                              PackGeometry{3, 9, side, 4, 0.0, 1000.0}, 1.0, dryRatio);
    const double ts = eta * 20.0 / 100.0 + 5.0;
    const double te = 25.0 - (ts - 5.0);
    const double power = Recovery(3000.0, ts - 5.0);
    const double supplyUmid = RelHumidityFromHumidityRatio(kP, ts, HumidityRatio(kP, 5.0, 0.8));
    const double exhaustUmid = RelHumidityFromHumidityRatio(kP, te, HumidityRatio(kP, 25.0, 0.5));
    const double drop =
        CalcChannelPressureDrop(9, 4, kP, 5.0, 80.0, ts, supplyUmid, 3000.0, 1000.0, side, 0.0) +
        CalcChannelPressureDrop(9, 4, kP, 25.0, 50.0, te, exhaustUmid, 3000.0, 1000.0, side, 0.0);
    const double pMax = 20080.0;
    const double fan = 3000.0 / 3600.0 * drop / 0.6;
    const double e = RoundTo2((power - fan) / pMax);
    // The wet efficiency: the cell model at the design inlets, fresh air the
    // colder side.
    const double to = CalcCellModel5(0, kP, PackGeometry{3, 9, side, 4, 0.0, 1000.0},
                                     AirState{3000.0, -5.0, 80.0}, AirState{3000.0, 22.0, 50.0}, 1.0)
                          .coldOutTemp;
    const double wet = (to + 5.0) / 27.0 * 100.0;

    ASSERT_GT(eta, 50.0);
    ASSERT_GT(drop, 0.0);
    EXPECT_DOUBLE_EQ(r.dry, eta);
    EXPECT_DOUBLE_EQ(r.dryFresh, etaFresh);
    EXPECT_DOUBLE_EQ(r.dryExhaust, etaFresh); // equal flows: the same balance
    EXPECT_DOUBLE_EQ(r.power, power);
    EXPECT_DOUBLE_EQ(r.drop, drop);
    EXPECT_DOUBLE_EQ(r.fan, fan);
    EXPECT_DOUBLE_EQ(r.ratio, power / fan);
    EXPECT_DOUBLE_EQ(r.net, e * 100.0);
    EXPECT_DOUBLE_EQ(r.wet, wet);
    EXPECT_EQ(r.cls, NetEfficiencyClass((power - fan) / pMax));
    // The figures of the hand calculation above.
    EXPECT_NEAR(r.dry, 72.6608, 1e-4);
    EXPECT_NEAR(r.power, 14590.29, 1e-2);
    EXPECT_NEAR(r.drop, 150.92, 1e-2);
    EXPECT_NEAR(r.fan, 209.61, 1e-2);
    EXPECT_NEAR(r.ratio, 69.61, 1e-2);
    EXPECT_NEAR(r.net, 72.0, 1e-9);
    EXPECT_EQ(r.cls, 2);
}

// Each series family, winter and summer: finite figures, a real class, the
// powers, ratio and net efficiency tied to the dry efficiency and the drop as
// the rating defines them, and a positive wet efficiency in both directions.
TEST_F(ReferenceRatingTest, EachFamilyWinterAndSummer) {
    const Pack families[] = {
        {"serie 1 model 5", 1, 5, 4, 800.0, 800.0},
        {"serie 2 model 4", 2, 4, 2, 500.0, 600.0},
        kSerie3,
        {"serie 3 size 9 cut", 3, 9, 4, 0.0, 1000.0, 150.0},
        {"serie 3 size 16 split", 3, 16, 4, 0.0, 1200.0, 0.0, true},
        {"serie 10 size 4", 10, 4, 1, 400.0, 600.0},
        {"serie 11 size 5", 11, 5, 1, 500.0, 600.0},
    };
    Design summer;
    summer.tr = 32.0;
    summer.ur = 40.0;
    summer.te = 24.0;
    summer.ue = 50.0;
    for (const Pack& k : families) {
        SCOPED_TRACE(k.name);
        for (const Design& d : {Design{}, summer}) {
            SCOPED_TRACE(d.tr);
            const double side = Load(k);
            const Reference r = Rate(k, side, d);
            ASSERT_TRUE(AllFinite(r));
            EXPECT_GE(r.cls, 1);
            EXPECT_LE(r.cls, 5);
            EXPECT_GT(r.dry, 30.0);
            EXPECT_LE(r.dry, 96.5 + 1e-9);
            EXPECT_GT(r.dryFresh, 30.0);
            EXPECT_GT(r.wet, 20.0);
            EXPECT_LT(r.wet, 100.0);
            EXPECT_GT(r.drop, 0.0);
            const double twice = k.split ? 2.0 : 1.0;
            if (k.serie == 1) {
                // The power is that of the sensible pack exchange, kW x 1000.
                Load(k);
                const PackRating pack =
                    DryPackExchange(Duty{kP, {3000.0, 5.0, 80.0}, {3000.0, 25.0, 60.0}},
                                    PackGeometry{1, 5, 800.0, 4, 0.0, 800.0}, 1, kRelease);
                EXPECT_DOUBLE_EQ(r.dry, pack.efficiency);
                EXPECT_DOUBLE_EQ(r.power, pack.power1 * 1000.0);
            } else {
                EXPECT_DOUBLE_EQ(r.power, twice * Recovery(3000.0, r.dry * 20.0 / 100.0));
            }
            const double pMax = twice * 20080.0;
            EXPECT_DOUBLE_EQ(r.fan, twice * (3000.0 / 3600.0 * r.drop / 0.6));
            EXPECT_DOUBLE_EQ(r.ratio, r.power / r.fan);
            EXPECT_DOUBLE_EQ(r.net, RoundTo2((r.power - r.fan) / pMax) * 100.0);
            EXPECT_EQ(r.cls, NetEfficiencyClass((r.power - r.fan) / pMax));
        }
    }
}

// Series 12 is rated as series 3.
TEST_F(ReferenceRatingTest, Serie12IsRatedAsSerie3) {
    const Pack as12{"serie 12 size 9", 12, 9, 4, 0.0, 1000.0};
    const Reference r3 = Rate(kSerie3, Load(kSerie3), Design{});
    const Reference r12 = Rate(as12, Load(as12), Design{});
    EXPECT_EQ(r12.cls, r3.cls);
    EXPECT_EQ(r12.power, r3.power);
    EXPECT_EQ(r12.drop, r3.drop);
    EXPECT_EQ(r12.net, r3.net);
    EXPECT_EQ(r12.wet, r3.wet);
}

// Equal design temperatures: the exhaust is taken 0.01 K warmer, so the wet
// efficiency has a difference to refer to and every figure is that of the
// exhaust at 20.01 deg C.
TEST_F(ReferenceRatingTest, EqualDesignTemperatures) {
    Design same;
    same.tr = 20.0;
    same.te = 20.0;
    Design raised = same;
    raised.te = 20.01;
    for (const Pack& k : {kSerie3, Pack{"serie 1 model 5", 1, 5, 4, 800.0, 800.0}}) {
        SCOPED_TRACE(k.name);
        const Reference a = Rate(k, Load(k), same);
        const Reference b = Rate(k, Load(k), raised);
        ASSERT_TRUE(AllFinite(a));
        EXPECT_GE(a.cls, 1);
        EXPECT_EQ(a.wet, b.wet);
        EXPECT_EQ(a.dryFresh, b.dryFresh);
        EXPECT_EQ(a.dryExhaust, b.dryExhaust);
        EXPECT_EQ(a.net, b.net);
    }
    EXPECT_GT(Rate(kSerie3, Load(kSerie3), same).wet, 0.0);
}

// Two packs in series: the pair effectiveness max(eta, 2 eta / (1 + eta)) at
// balanced flows for the reference and the balanced-fresh dry efficiency, the
// drop doubled and the power recomputed from the new efficiency; the
// balanced-exhaust and the wet efficiency stay those of one pack.
TEST_F(ReferenceRatingTest, TwoPacksInSeries) {
    for (const Pack& k : {kSerie3, Pack{"serie 1 model 5", 1, 5, 4, 800.0, 800.0}}) {
        SCOPED_TRACE(k.name);
        const Reference one = Rate(k, Load(k), Design{});
        const Reference two = Rate(k, Load(k), Design{}, 1, 2);
        const double e = one.dry / 100.0;
        const double ef = one.dryFresh / 100.0;
        EXPECT_DOUBLE_EQ(two.dry, 100.0 * (2.0 * e / (1.0 + e)));
        EXPECT_GT(two.dry, one.dry);
        EXPECT_DOUBLE_EQ(two.dryFresh, 100.0 * (2.0 * ef / (1.0 + ef)));
        EXPECT_EQ(two.dryExhaust, one.dryExhaust);
        EXPECT_EQ(two.wet, one.wet);
        EXPECT_DOUBLE_EQ(two.drop, 2.0 * one.drop);
        EXPECT_DOUBLE_EQ(two.fan, 2.0 * one.fan);
        EXPECT_DOUBLE_EQ(two.power, Recovery(3000.0, two.dry * 20.0 / 100.0));
        EXPECT_DOUBLE_EQ(two.net, RoundTo2((two.power - two.fan) / 20080.0) * 100.0);
    }
}

// n packs side by side: each pack is rated on 1/n of both flows, the power
// and the fan power count all of them, so ratio and net efficiency are those
// of one pack on its share.
TEST_F(ReferenceRatingTest, PacksSideBySide) {
    Design whole;
    whole.qr = 9000.0;
    whole.qe = 9000.0;
    const Reference three = Rate(kSerie3, Load(kSerie3), whole, 3, 1);
    const Reference one = Rate(kSerie3, Load(kSerie3), Design{});
    EXPECT_DOUBLE_EQ(three.dry, one.dry);
    EXPECT_DOUBLE_EQ(three.drop, one.drop);
    EXPECT_DOUBLE_EQ(three.power, 3.0 * one.power);
    EXPECT_DOUBLE_EQ(three.fan, 3.0 * one.fan);
    EXPECT_DOUBLE_EQ(three.ratio, one.ratio);
    EXPECT_EQ(three.net, one.net);
    EXPECT_EQ(three.cls, one.cls);
}

// A series without a reference pressure drop rates with a drop of 0, written
// over what the output held; no fan power, so no ratio (0) and the net
// efficiency is P / Pmax.
TEST_F(ReferenceRatingTest, SeriesWithoutReferenceDrop) {
    const Pack k{"serie 5 model 5", 5, 5, 2, 800.0, 800.0};
    const Reference r = Rate(k, Load(k), Design{});
    ASSERT_TRUE(AllFinite(r));
    EXPECT_GT(r.dry, 30.0);
    EXPECT_GT(r.power, 0.0);
    EXPECT_EQ(r.drop, 0.0);
    EXPECT_EQ(r.fan, 0.0);
    EXPECT_EQ(r.ratio, 0.0);
    EXPECT_DOUBLE_EQ(r.net, RoundTo2(r.power / 20080.0) * 100.0);
    EXPECT_GE(r.cls, 1);

    const StandardDrops drops =
        ReferencePressureDrops(kGroup, PackGeometry{5, 5, 800.0, 2, 0.0, 800.0}, 3000.0, 3000.0, 1, 0);
    EXPECT_EQ(drops.fresh, 0.0);
    EXPECT_EQ(drops.exhaust, 0.0);
}

// Flows that are not positive, numbers that are not finite and a pack count
// below 1: class 0 and every figure 0.
TEST_F(ReferenceRatingTest, BadInputRatesNothing) {
    const double side = Load(kSerie3);
    const struct {
        const char* name;
        double qr, qe, tr, ur, te, ue, pressure, safety, length;
        short n;
    } cases[] = {
        {"no fresh flow", 0.0, 3000, -5, 80, 22, 50, kP, 1, 1000, 1},
        {"negative exhaust flow", 3000, -1, -5, 80, 22, 50, kP, 1, 1000, 1},
        {"NaN flow", kNaN, 3000, -5, 80, 22, 50, kP, 1, 1000, 1},
        {"infinite flow", 3000, kInf, -5, 80, 22, 50, kP, 1, 1000, 1},
        {"NaN temperature", 3000, 3000, kNaN, 80, 22, 50, kP, 1, 1000, 1},
        {"NaN humidity", 3000, 3000, -5, 80, 22, kNaN, kP, 1, 1000, 1},
        {"infinite pressure", 3000, 3000, -5, 80, 22, 50, kInf, 1, 1000, 1},
        {"NaN safety multiplier", 3000, 3000, -5, 80, 22, 50, kP, kNaN, 1000, 1},
        {"NaN length", 3000, 3000, -5, 80, 22, 50, kP, 1, kNaN, 1},
        {"no packs", 3000, 3000, -5, 80, 22, 50, kP, 1, 1000, 0},
        {"negative packs", 3000, 3000, -5, 80, 22, 50, kP, 1, 1000, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (short mode : {0, 1}) {
            const Pack k{"", 3, 9, 4, side, c.length};
            ExpectAllZero(
                Rate(k, side, Design{c.qr, c.qe, c.tr, c.ur, c.te, c.ue}, c.n, mode, c.safety, c.pressure));
            const StandardDrops drops = ReferencePressureDrops(
                kGroup, PackGeometry{3, 9, side, 4, 0.0, c.length}, c.qr, c.qe, c.n, mode);
            EXPECT_TRUE(std::isfinite(drops.fresh));
            EXPECT_TRUE(std::isfinite(drops.exhaust));
        }
    }
    // A pack without length gives no finite figure: refused the same way.
    const Reference r = Rate(Pack{"no length", 3, 9, 4, 0.0, 0.0}, side, Design{});
    ExpectAllZero(r);
}

// Standard-air drops by installation, here with n = 3 packs: 1 both flows
// shared, 2 both drops doubled, 3 the exhaust shared and the fresh drop
// doubled (not tripled), 4 the reverse.
TEST_F(ReferenceRatingTest, StandardDropsByInstallation) {
    const double side = Load(kSerie3);
    const auto drop = [&](double q) {
        return CalcChannelPressureDrop(9, 4, 1.0, 20.0, 50.0, 20.0, 50.0, q, 1000.0, side, 0.0);
    };
    const double qr = 3000.0;
    const double qe = 2400.0;
    const struct {
        short mode;
        double fresh, exhaust;
    } cases[] = {
        {0, drop(qr), drop(qe)},
        {1, drop(qr / 3.0), drop(qe / 3.0)},
        {2, 2.0 * drop(qr), 2.0 * drop(qe)},
        {3, 2.0 * drop(qr), drop(qe / 3.0)},
        {4, drop(qr / 3.0), 2.0 * drop(qe)},
    };
    ASSERT_GT(drop(qr), drop(qe));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const StandardDrops drops =
            ReferencePressureDrops(kGroup, PackGeometry{3, 9, side, 4, 0.0, 1000.0}, qr, qe, 3, c.mode);
        EXPECT_DOUBLE_EQ(drops.fresh, c.fresh);
        EXPECT_DOUBLE_EQ(drops.exhaust, c.exhaust);
        // Series 12 is series 3.
        const StandardDrops drops12 =
            ReferencePressureDrops(kGroup, PackGeometry{12, 9, side, 4, 0.0, 1000.0}, qr, qe, 3, c.mode);
        EXPECT_EQ(drops12.fresh, drops.fresh);
        EXPECT_EQ(drops12.exhaust, drops.exhaust);
    }
}

// Series 1 and 2 take the pack law at 1 atm and 20 deg C in Pa; series 10
// takes its channel law with the plate size of the size (400 mm for size 4)
// as channel length, even when no channel geometry was loaded before.
TEST_F(ReferenceRatingTest, StandardDropsOfThePackAndChannelLaws) {
    const double pitch = PlatePitchValue(1, 5, 4);
    const auto [fresh, exhaust] =
        ReferencePressureDrops(kGroup, PackGeometry{1, 5, 800.0, 4, 0.0, 800.0}, 3000.0, 2000.0, 1, 0);
    EXPECT_DOUBLE_EQ(
        fresh,
        PackPressureDrop(PackGeometry{1, 5, 800.0, 0, pitch, 800.0}, 3000.0, 1.0, 20.0, kRelease) * 9.80638);
    EXPECT_DOUBLE_EQ(
        exhaust,
        PackPressureDrop(PackGeometry{1, 5, 800.0, 0, pitch, 800.0}, 2000.0, 1.0, 20.0, kRelease) * 9.80638);
    EXPECT_GT(fresh, exhaust);

    ResetEngineState();
    const auto [fresh10, exhaust10] =
        ReferencePressureDrops(kGroup, PackGeometry{10, 4, 400.0, 1, 0.0, 600.0}, 3000.0, 2000.0, 1, 0);
    EXPECT_GT(fresh10, 0.0);
    EXPECT_DOUBLE_EQ(fresh10,
                     ChannelPressureDrop(10, 4, 1, 1.0, 20.0, 50.0, 20.0, 50.0, 3000.0, 400.0, 600.0));
    EXPECT_DOUBLE_EQ(exhaust10,
                     ChannelPressureDrop(10, 4, 1, 1.0, 20.0, 50.0, 20.0, 50.0, 2000.0, 400.0, 600.0));
}

} // namespace
