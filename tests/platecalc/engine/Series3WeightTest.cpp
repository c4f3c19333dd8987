#include "platecalc/engine/Series3Weight.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;
using namespace ostreltest;

TEST(Series3Weight, SmallRoutines) {
    ResetEngineState();
    State().FrameWidthSmall = 1.5;
    State().FrameWidth = 30.0;
    EXPECT_DOUBLE_EQ(CasingLength(1000, 2, 0), 997.0);
    EXPECT_DOUBLE_EQ(CasingLength(1000, 3, 1), 997.0); // the flag wins over kind 3
    EXPECT_DOUBLE_EQ(CasingLength(1000, 3, 0), 940.0);
    EXPECT_DOUBLE_EQ(CasingLength(1000, 1, 0), 0.0);

    EXPECT_EQ(StepCount(8), 5);   // (755 - 90) / 100 = 6.65 -> 6, less 1
    EXPECT_EQ(StepCount(20), 22); // (2410 - 90) / 100 = 23.2 -> 23, less 1
    EXPECT_EQ(StepCount(2), 0);   // 1.1 -> 1, less 1

    EXPECT_EQ(IsSerie2Large(2, 7), 1);
    EXPECT_EQ(IsSerie2Large(2, 20), 1);
    EXPECT_EQ(IsSerie2Large(2, 6), 0);
    EXPECT_EQ(IsSerie2Large(2, 21), 0);
    EXPECT_EQ(IsSerie2Large(3, 8), 0);
}

TEST(Series3Weight, PackWeight) {
    ResetEngineState();
    State().FrameWidthSmall = 1.0;
    // Size 6 pitch 1: 180 plates/m x 0.5 m = 90 plates; casing 600 - 2 = 598.
    // 90 x 0.117 + 2 x 2.96 + 4 x 0.377 x 598 / 1000 + 500 x 2.149 / 1000
    // + 0.21 = 10.53 + 5.92 + 0.901784 + 1.0745 + 0.21.
    EXPECT_NEAR(PackWeightSerie3(6, 1, 1, 500, 0, 600, 0, 0, 0, 0), 18.636284, 1e-12);
    // With TV: 90 x 0.1539 + 2 x 3.11 and the same rest.
    EXPECT_NEAR(PackWeightSerie3(6, 1, 1, 500, 0, 600, 0, 1, 0, 0), 22.257284, 1e-12);
    // A centre by-pass adds a second 0.21.
    EXPECT_NEAR(PackWeightSerie3(6, 1, 1, 500, 0, 600, 3, 0, 0, 0), 18.846284, 1e-12);
    // Size 6 pitch 7 has no plates per metre: end plates and casing only.
    EXPECT_NEAR(PackWeightSerie3(6, 7, 1, 500, 0, 600, 0, 0, 0, 0), 8.106284, 1e-12);

    // Size 16 pitch 1, 1200 mm: 166 x 1.2 = 199.2 -> 199 -> 200 plates;
    // casing 1298. 200 x 0.2569 + 2 x 7.369 + 4 x 0.86 x 1298 / 1000
    // + 1200 x 2.149 / 1000 + 0.21 = 51.38 + 14.738 + 4.46512 + 2.5788 + 0.21.
    const double base = 73.37192;
    EXPECT_NEAR(PackWeightSerie3(16, 1, 1, 1200, 0, 1300, 0, 0, 0, 0), base, 1e-11);
    EXPECT_NEAR(PackWeightSerie3(16, 1, 1, 1200, 0, 1300, 0, 0, 0, 1), 4 * base, 1e-10);
    // Split pack: partition ((1200 / 60 - 1) x 575 + 1200) / 1000 x 575 / 1000
    // x 0.8 / 1000 x 7850 = 43.783375 kg, then twice; the double-module factor
    // does not apply on top.
    EXPECT_NEAR(PartitionWeight(16, 1200), 43.783375, 1e-11);
    EXPECT_DOUBLE_EQ(PartitionWeight(17, 1200), 0.0);
    State().SplitPackFlag = 1;
    EXPECT_NEAR(PackWeightSerie3(16, 1, 1, 1200, 0, 1300, 0, 0, 0, 1), (base + 43.783375) * 2, 1e-10);

    // A size outside the table keeps the casing and profile terms only.
    State().SplitPackFlag = 0;
    EXPECT_NEAR(PackWeightSerie3(21, 1, 1, 1000, 0, 1000, 0, 0, 0, 0), 4 * 0.86 * 998 / 1000 + 2.149 + 0.21,
                1e-12);
}

TEST(Series3Weight, ByPassFrame) {
    ResetEngineState();
    // Size 8, 300 mm: 4.9476 x 0.3 + 0.2 + 6.835; a centre kind takes the end twice.
    EXPECT_NEAR(ByPassFrameWeight(8, 2, 300, 0), 8.51928, 1e-12);
    EXPECT_NEAR(ByPassFrameWeight(8, 3, 300, 0), 15.35428, 1e-12);
    // TV: 1.69632 x 0.3 + 0.07 + 7.04.
    EXPECT_NEAR(ByPassFrameWeight(8, 2, 300, 1), 7.618896, 1e-12);
    // Sizes 10 and above have one variant.
    EXPECT_DOUBLE_EQ(ByPassFrameWeight(12, 2, 300, 1), ByPassFrameWeight(12, 2, 300, 0));
    // A double size is weighed through its half size by the caller: 0 here.
    EXPECT_DOUBLE_EQ(ByPassFrameWeight(15, 2, 300, 0), 0.0);
}

TEST(Series3Weight, ByPassDamper) {
    ResetEngineState();
    // Size 8, selector 1 (values 0, 9, 8, ..., 30, 32.5), side kind 2, pack
    // 1000, by-pass 300: n = 5, w = 1000 + 0 + 9 = 1009, D = 0 + 300 + 8 = 308,
    // I = (1009 + 308 + 32.5 + 60) / 1000 = 1.4095, L = 1317;
    // 5 x 1.317 x 0.987 + 0.745 x (1.95 + 3.196) + 2 x 1.4095 x 1.022 + 1.8.
    EXPECT_NEAR(ByPassDamperWeight(8, 2, 1000, 300, 0, 1), 15.014183, 1e-12);
    // Centre kind 3, selector 0 (values -10, -6, -7, ..., 30, 32.5): p = 500,
    // w = 484, D = 300 - 14 = 286, I = (968 + 286 + 65 + 60) / 1000 = 1.379,
    // L = 1254; 5 x 1.254 x 0.987 + 0.745 x (3.9 + 3.196) + 2 x 1.379 x 1.022 + 1.8.
    EXPECT_NEAR(ByPassDamperWeight(8, 3, 1000, 300, 0, 0), 16.093686, 1e-12);
    // The module length plays no part.
    EXPECT_DOUBLE_EQ(ByPassDamperWeight(8, 2, 1000, 300, 5000, 1), ByPassDamperWeight(8, 2, 1000, 300, 0, 1));
}

TEST(Series3Weight, LengthsThatAreNotUsableWeighNothing) {
    ResetEngineState();
    State().FrameWidthSmall = 1.0;
    for (double bad : {kNaN, kInf, -kInf, -1.0}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(PackWeightSerie3(16, 1, 1, bad, 0, 1300, 0, 0, 0, 0), 0.0);
        EXPECT_EQ(PackWeightSerie3(16, 1, 1, 1200, 0, bad, 0, 0, 0, 0), 0.0);
        EXPECT_EQ(PartitionWeight(16, bad), 0.0);
        EXPECT_EQ(ByPassFrameWeight(8, 2, bad, 0), 0.0);
        EXPECT_EQ(ByPassDamperWeight(8, 2, bad, 300, 0, 1), 0.0);
        EXPECT_EQ(ByPassDamperWeight(8, 2, 1000, bad, 0, 1), 0.0);
    }
    // A pack of length 0 keeps its end plates, casing and fixed parts.
    EXPECT_NEAR(PackWeightSerie3(8, 1, 1, 0, 0, 1000, 0, 0, 0, 0), 2 * 7.369 + 4 * 0.86 * 998 / 1000 + 0.21,
                1e-12);
    // A size code without an outer dimension has no damper.
    EXPECT_EQ(ByPassDamperWeight(1, 2, 1000, 300, 0, 1), 0.0);
    EXPECT_EQ(ByPassDamperWeight(21, 2, 1000, 300, 0, 1), 0.0);
}

} // namespace
