#include "platecalc/engine/Series3Drop.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class Series3DropTest : public EngineTest {
protected:
    static void Load(short size, short pitch) {
        SetModelGeometry(size);
        SetPlateGeometry(size, pitch, 0);
    }
};

double G(double p) {
    return 3.072 * p * p - 41.982 * p + 175.47;
}

TEST_F(Series3DropTest, SmallFactors) {
    const struct {
        short kind;
        double f;
    } kinds[] = {{0, 1.0}, {1, 1.05}, {2, 0.873}, {3, 1.05}, {4, 1.0}};
    for (const auto& k : kinds) {
        EXPECT_EQ(SeriesAreaFactor(k.kind), k.f) << k.kind;
    }
    EXPECT_NEAR(SplitPackAddition(2.0, 15, 5), 12.574 * std::pow(2.7182, 0.7052), 1e-12);
    EXPECT_NEAR(SplitPackAddition(2.0, 16, 5), 1.7 * 12.574 * std::pow(2.7182, 0.7052), 1e-12);
    EXPECT_NEAR(SplitPackAddition(2.0, 16, 4), 12.574 * std::pow(2.7182, 0.7052), 1e-12);
}

TEST_F(Series3DropTest, Size6PowerLawIgnoresHumidityAndPlateSide) {
    const double pitch = PlatePitchOf(6, 1);
    const double v = 2000.0 / 3600.0 / (0.6 * 0.54);
    const double expected =
        AirPropertyCorrection(1.0, 10.0) * std::pow(v, 1.738733) * (34.37 - 2.1475 * pitch);
    EXPECT_NEAR(PressureDropSize6(1, 1.0, 0.0, 20.0, 2000.0, 600.0), expected, 1e-9);
    EXPECT_EQ(CalcChannelPressureDrop(6, 1, 1.0, 0.0, 10.0, 20.0, 90.0, 2000.0, 600.0, 596.0, 0.0),
              CalcChannelPressureDrop(6, 1, 1.0, 0.0, 80.0, 20.0, 0.0, 2000.0, 600.0, 1000.0, 3.0));
    EXPECT_NEAR(CalcChannelPressureDrop(6, 1, 1.0, 0.0, 10.0, 20.0, 90.0, 2000.0, 600.0, 596.0, 0.0),
                expected, 1e-9);
    State().Origin840Flag = 1;
    EXPECT_NEAR(PressureDropSize6(1, 1.0, 0.0, 20.0, 2000.0, 600.0), expected * 1.16, 1e-9);
}

TEST_F(Series3DropTest, SmallSizesFrictionLaw) {
    Load(4, 2);
    const double hd = State().HydraulicDiameter;
    ASSERT_GT(hd, 0.0);
    const double p = 1.0, t1 = -5.0, u1 = 80.0, t2 = 5.0, u2 = 50.0, q = 1500.0, len = 500.0, side = 400.0;
    const double xm = (HumidityRatio(p, t1, 0.8) + HumidityRatio(p, t2, 0.5)) / 2.0;
    const double rho = MoistAirDensity(p, 0.0, RelHumidityFromHumidityRatio(p, 0.0, xm) / 100.0);
    const double v = ChannelVelocitySerie3(q * 1.2 / rho, 4, 2, len);
    const double f = FrictionFactor(ChannelReynolds(0.0, rho, v, hd));
    const double expected =
        0.873 * (v * v * f * rho * (side / hd) / 19.6133 + 2.0 * v * v * rho * 1.3 / 19.6133) * 9.80665;
    EXPECT_NEAR(CalcChannelPressureDrop(4, 2, p, t1, u1, t2, u2, q, len, side, 0.0), expected, 1e-9);
    EXPECT_EQ(CalcChannelPressureDrop(4, 2, p, t1, u1, t2, u2, q, len, side, hd),
              CalcChannelPressureDrop(4, 2, p, t1, u1, t2, u2, q, len, side, 0.0));
    EXPECT_EQ(CalcChannelPressureDrop(1, 2, p, t1, u1, t2, u2, q, len, side, hd), 0.0);
}

TEST_F(Series3DropTest, LargeSizesWithoutCut) {
    // By hand: plate 805, pitch 3.96825 mm, face 2 m/s, density 1.1.
    const double w = 2.0, p = 3.96825, rho = 1.1;
    const double base = 12.6 * w * w + std::pow(w, 1.7166) * G(p) * 805.0 / 1000.0;
    EXPECT_NEAR(PressureDropLarge(805.0, p, 3.0, rho, w, 4, 9), base * 1.2 / rho, 1e-9);
    // Sizes 7 and 14 by pitch code.
    const double small = 12.6 * w * w + std::pow(w, 1.7166) * G(p) * 805.0 / 1000.0 * 0.77;
    EXPECT_NEAR(PressureDropLarge(805.0, p, 3.0, rho, w, 4, 7), small * 1.2 / rho, 1e-9);
    // Size 13 with pitch code 8 and no cut: x 1.15.
    EXPECT_NEAR(PressureDropLarge(805.0, p, 3.0, rho, w, 8, 13), base * 1.15 * 1.2 / rho, 1e-9);
    // Wide pitch: the channel-velocity law.
    const double wide = std::pow(3.0, 1.78) *
                        ((21.247 * std::exp(-0.177 * 7.0) / 9.80638 - 0.297) * 805.0 / 805.0 + 0.297) *
                        9.80638;
    EXPECT_NEAR(PressureDropLarge(805.0, 7.0, 3.0, rho, w, 4, 9), wide * 1.2 / rho, 1e-9);
    // A double module: half the plate side, twice the drop.
    State().DoubleModuleFlag = 1;
    const double half = 12.6 * w * w + std::pow(w, 1.7166) * G(p) * 402.5 / 1000.0;
    EXPECT_NEAR(PressureDropLarge(805.0, p, 3.0, rho, w, 4, 9), 2.0 * half * 1.2 / rho, 1e-9);
}

TEST_F(Series3DropTest, LargeSizesThroughTheEntry) {
    Load(9, 4);
    const EngineState& s = State();
    const double p = 1.0, q = 5000.0, len = 1000.0;
    const double xm = (HumidityRatio(p, -5.0, 0.8) + HumidityRatio(p, 15.0, 0.5)) / 2.0;
    const double rho = MoistAirDensity(p, 5.0, RelHumidityFromHumidityRatio(p, 5.0, xm) / 100.0);
    const double vNom = ChannelVelocitySerie3(q, 9, 4, len);
    const double w = q / 3600.0 / ((805.0 - 86.0) * len / 1e6);
    EXPECT_NEAR(CalcChannelPressureDrop(9, 4, p, -5.0, 80.0, 15.0, 50.0, q, len, 805.0, 0.0),
                PressureDropLarge(s.PlateSide, s.PlatePitch, vNom, rho, w, 4, 9), 1e-9);
    // With a cut; origin 840 on size 9 takes x 1.2 and not the x 1.15 of
    // large cuts with pitch code 8.
    Load(9, 8);
    SetTaglio(250.0);
    const double vNom8 = ChannelVelocitySerie3(q, 9, 8, len);
    const double cut = PressureDropLargeCut(s.PlateSide, s.PlatePitch, vNom8, rho, w, 8, 9);
    EXPECT_NEAR(CalcChannelPressureDrop(9, 8, p, -5.0, 80.0, 15.0, 50.0, q, len, 805.0, 0.0), cut * 1.15,
                1e-9);
    SetOrigin840Flag(1);
    EXPECT_NEAR(CalcChannelPressureDrop(9, 8, p, -5.0, 80.0, 15.0, 50.0, q, len, 805.0, 0.0), cut * 1.2,
                1e-9);
}

TEST_F(Series3DropTest, EffectiveCutByPlateSide) {
    const double w = 2.0, p = 3.96825, rho = 1.2;
    const struct {
        double side, cut, reduced;
    } cases[] = {{805.0, 150.0, 60.0}, {905.0, 150.0, 110.0}, {805.0, 100.0, 60.0}, {805.0, 300.0, 210.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.side << " " << k.cut);
        ResetEngineState();
        State().CurrentTaglio = k.cut;
        State().PlateSide = k.side;
        const double r = k.reduced;
        const double d = w / ((k.side - r) / k.side);
        const double expected = std::pow(d / 1.4142, 1.7166) * G(p) * (r * 1.4142) / 1000.0 * 0.7 +
                                std::pow(d, 1.7166) * G(p) * (k.side - r) / 1000.0 + 12.6 * d * d;
        EXPECT_NEAR(PressureDropLargeCut(k.side, p, 3.0, rho, w, 4, 9), expected, 1e-9);
        // Sizes 7 and 14 take their own law on the full cut.
        const double d7 = w / ((k.side - k.cut) / k.side);
        EXPECT_NEAR(PressureDropLargeCut(k.side, p, 3.0, rho, w, 4, 7),
                    std::pow(d7, 1.6937 * std::pow(p, 0.0709)) * 95.851 * std::pow(p, -0.673) * 0.965, 1e-9);
        EXPECT_NEAR(PressureDropLargeCut(k.side, p, 3.0, rho, w, 8, 14), std::pow(d7, 1.4997) * 80.92 * 0.965,
                    1e-9);
        EXPECT_NEAR(PressureDropLargeCut(k.side, p, 3.0, rho, w, 3, 7), d7 * 0.965, 1e-9);
        // A split pack adds its term on the raised velocity.
        State().SplitPackFlag = 1;
        EXPECT_NEAR(PressureDropLargeCut(k.side, p, 3.0, rho, w, 4, 9), expected + SplitPackAddition(d, 9, 4),
                    1e-9);
    }
}

// No air through the side, no drop: a flow of 0 (whose friction factor is
// 64 / 0 on the small sizes) or below 0 (whose velocity powers are not
// defined) gives 0 Pa, never a number that is not one.
TEST_F(Series3DropTest, FlowThatIsNotPositiveHasNoDrop) {
    const struct {
        short size, pitch;
        double cut;
    } packs[] = {{4, 2, 0.0}, {6, 1, 0.0}, {9, 4, 0.0}, {9, 8, 250.0}};
    for (const auto& k : packs) {
        for (double q : {0.0, -500.0}) {
            SCOPED_TRACE(testing::Message() << k.size << " " << k.cut << " " << q);
            ResetEngineState();
            Load(k.size, k.pitch);
            SetTaglio(k.cut);
            EXPECT_EQ(CalcChannelPressureDrop(k.size, k.pitch, 1.0, -5.0, 80.0, 15.0, 50.0, q, 1000.0,
                                              State().PlateSide, 0.0),
                      0.0);
        }
    }
}

TEST_F(Series3DropTest, SplitSizesHaveNoWidePitch) {
    for (short size = 15; size <= 20; ++size) {
        for (short pitch = 1; pitch <= 11; ++pitch) {
            EXPECT_LT(PlatePitchOf(size, pitch), 6.7) << size << " " << pitch;
        }
    }
    State().SplitPackFlag = 1;
    State().CurrentTaglio = 100.0;
    State().PlateSide = 1610.0;
    EXPECT_DEBUG_DEATH(PressureDropLargeCut(1610.0, 7.0, 3.0, 1.2, 2.0, 4, 16), "wide plate pitch");
}

} // namespace
