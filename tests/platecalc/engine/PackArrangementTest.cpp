/*
 * Checks how pack pressure drop and face velocity are corrected, and how a given total or pack
 * length is divided into exchangers, pack and by-pass. The expected pressure drop is rebuilt from
 * the library's own coefficient and exponent, so only the correction factor is under test there.
 * The arrangement functions return a code and write their lengths through reference arguments,
 * which the tests preset to recognisable values.
 */
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class PackArrangementTest : public EngineTest {};

TEST_F(PackArrangementTest, AirPropertyCorrection) {
    // Pressure 1.0 and 15 degrees are the reference state, where the factor is exactly 1; doubling
    // the pressure halves it.
    EXPECT_EQ(AirPropertyCorrection(1.0, 15.0), 1.0);
    EXPECT_EQ(AirPropertyCorrection(2.0, 15.0), 0.5);
    EXPECT_DOUBLE_EQ(AirPropertyCorrection(1.0, 50.0),
                     std::pow(AirViscosity(50.0) / AirViscosity(15.0), 0.3) * 323.14 / 288.14);
}

TEST_F(PackArrangementTest, PackPressureDropCorrectionsByModelAndPitch) {
    struct Case {
        short series, model;
        double pitch, factor;
        unsigned char origin840;
    };
    // The 1.14 needs series 2, model 6 and the origin flag together: the last two rows drop the
    // flag or change the series and fall back to 1.0.
    const Case cases[] = {
        {2, 5, 5.0, 1.0, 0},  {1, 7, 5.4, 1.1, 0}, {1, 12, 5.5, 1.0, 0}, {1, 4, 4.9, 0.75, 0},
        {1, 9, 5.0, 1.0, 0},  {1, 8, 5.0, 1.0, 0}, {1, 13, 5.5, 1.1, 0}, {1, 8, 6.0, 1.0, 0},
        {2, 6, 5.0, 1.14, 1}, {2, 6, 5.0, 1.0, 0}, {1, 6, 5.0, 1.0, 1},
    };
    const double w = 600, q = 2000, l = 900;
    // Width 600 and length 900 are in millimetres and the flow is per hour, so v = 2 x 0.5556 /
    // 0.54, about 2.06.
    const double v = 2.0 * (q / 3600.0) / (0.6 * 0.9);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.model << "/" << c.pitch);
        // The flag is engine state that outlasts the call, so it is set for every row.
        State().OrigineCliente840 = c.origin840;
        const double k = PressureDropCoefficient(c.series, c.model, w, 2, c.pitch);
        const double n = PressureDropExponent(c.series, c.model, c.pitch);
        EXPECT_DOUBLE_EQ(PackPressureDrop(PackGeometry{c.series, c.model, w, 0, c.pitch, l}, q, 1.0, 15.0, 2),
                         std::pow(v, n) * (k * c.factor));
    }
}

TEST_F(PackArrangementTest, SmallFactorsAndFaceVelocity) {
    // A limit belongs to the band above it: 5.8 and 6.7 already take the next factor.
    EXPECT_EQ(Series1PitchFactor(5.79), 0.984);
    EXPECT_EQ(Series1PitchFactor(5.8), 0.75);
    EXPECT_EQ(Series1PitchFactor(6.69), 0.75);
    EXPECT_EQ(Series1PitchFactor(6.7), 0.576156);
    EXPECT_DOUBLE_EQ(KcalToKw(1000.0), 1.16222);
    EXPECT_DOUBLE_EQ(FlowToCapacity(1000.0), 288.0);
    // Series 1: outer height 805 (1410), frame width 43; model 9 is split.
    EXPECT_DOUBLE_EQ(PackFaceVelocity(1, 0, 5, 1.0, 1000), 1.0 / 0.719);
    // The split model loses four frame widths, 4 x 43 = 172 mm, instead of two.
    EXPECT_DOUBLE_EQ(PackFaceVelocity(1, 0, 9, 1.0, 1000), 1.0 / (1.410 - 0.172));
}

struct TotalCase {
    const char* what;
    short model, kind, modular;
    double given, total;
    short result;
    double pack, byPass;
};

TEST_F(PackArrangementTest, ArrangeTotalLength) {
    // Series 2, material 1, pitch code 1, side-panel code 1; h = 20.
    const TotalCase cases[] = {
        {"one exchanger", 5, 0, 0, 0, 700, 1, 660, 0},
        {"modular model 6 in two", 6, 0, 1, 0, 3000, 915, 0, 0},
        {"modular model 6, half over the cap, pack within", 6, 0, 1, 0, 3660, 0, 0, 0},
        {"modular model 6, half pack over the cap", 6, 0, 1, 0, 5000, 915, 0, 0},
        {"modular model 6, one exchanger", 6, 0, 1, 0, 1500, 1, 1460, 0},
        {"modular model 7 has no cap", 7, 1, 1, 300, 1500, 915, 0, 300},
    };
    for (const TotalCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting at -1 shows that an expected 0 was really written by the call.
        double bp = -1, pack = -1;
        short rf = 0;
        EXPECT_EQ(ArrangeTotalLength(c.model, c.model * 100.0, 2, 1, 0, 0, 0, 0, 1, 1, 5.0, 2000, c.kind,
                                     c.given, c.total, 0, bp, pack, rf, 0, c.modular),
                  c.result);
        EXPECT_EQ(pack, c.pack);
        EXPECT_EQ(bp, c.byPass);
    }
}

TEST_F(PackArrangementTest, ArrangePackLength) {
    double bp = -1, total = -1;
    short rf = 7;
    // Pack 1000 + 2 x 20: over twice a maximum of 500 per exchanger.
    EXPECT_EQ(ArrangePackLength(2, 0, 0, 0, 5, 500, 5.0, 2000, 0, 0, 0, 1000, 500, 0, 0, bp, total, rf, 0),
              0);
    EXPECT_EQ(bp, 0);
    EXPECT_EQ(total, 0);
    // A refusal clears both lengths but leaves rf as it was.
    EXPECT_EQ(rf, 7);
    // An external limit (kind 2) shorter than the exchanger.
    EXPECT_EQ(
        ArrangePackLength(2, 0, 0, 0, 5, 500, 5.0, 2000, 0, 0, 2, 1000, 2000, -1039, 0, bp, total, rf, 0), 0);
    EXPECT_EQ(
        ArrangePackLength(2, 0, 0, 0, 5, 500, 5.0, 2000, 0, 0, 2, 1000, 2000, -1040, 0, bp, total, rf, 0), 1);
    EXPECT_EQ(total, 1040);
    EXPECT_EQ(rf, 0);
    // Two modules.
    EXPECT_EQ(ArrangePackLength(2, 1, 0, 0, 5, 500, 5.0, 2000, 0, 0, 0, 1000, 600, 0, 0, bp, total, rf, 0),
              2);
    EXPECT_EQ(total, 1040);
    EXPECT_EQ(rf, 1);
    // With a given by-pass of 300: T = 1040 + 320, split into two modules.
    rf = 0;
    EXPECT_EQ(ArrangePackLength(2, 0, 0, 0, 5, 500, 5.0, 2000, 1, 300, 0, 1000, 1000, 0, 0, bp, total, rf, 0),
              2);
    // 1360 splits into two modules of 680, each with half the by-pass. The 170 below is that 150
    // plus 20, and the total comes back to 1360.
    EXPECT_EQ(bp, 150);
    EXPECT_EQ(total, (680 - 170 + 170) * 2.0);
}

} // namespace
