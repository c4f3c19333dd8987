/*
 * Checks pack weights from the parts up: volumes of frame parts and rods, then plate counts and
 * the weight tables, then whole packs whose expected sums are built from those same routines. The
 * pack tests reset the engine state first, so values left by an earlier test cannot reach the
 * sums.
 */
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

TEST(PackWeight, FramePartVolumes) {
    EXPECT_NEAR(FramePartsVolume(7, 1000, 100, 0, 0), 2742.6544, 1e-9);
    EXPECT_NEAR(CrossRodsVolume(9, 1000), 683.6100, 5e-5);
    // The XS rods grow with the model number itself: models 4 and 9 share
    // the plate side 700 mm.
    EXPECT_DOUBLE_EQ(XSRodsVolume(9, 100) / XSRodsVolume(4, 100), 8.0 / 3.0);
    const double base = FramePartsVolume(5, 500, 40, 0, 0);
    EXPECT_DOUBLE_EQ(FramePartsVolume(5, 500, 40, 1, 0), base + SCPartsVolume(5, 40));
    EXPECT_DOUBLE_EQ(FramePartsVolume(5, 500, 40, 0, 1), base + XSRodsVolume(5, 40));
    // Only option value 1 adds its parts: 2 in both places gives the bare frame volume, just as 0
    // does.
    EXPECT_DOUBLE_EQ(FramePartsVolume(5, 500, 40, 2, 2), base);
    EXPECT_DOUBLE_EQ(SCPartsVolume(5, 40), 80 * 0.09 * 20 * 4);
}

TEST(PackWeight, PlateCountAndTables) {
    ResetEngineState();
    // Series 1 model 3 pitch 1: 180 plates per metre.
    EXPECT_EQ(PackPlateCount(100, 1, 3, 1), 18);
    // 50 mm at 180 plates per metre gives 9, and the odd count is raised to 10; the 18 plates of
    // the 100 mm pack stay as they are.
    EXPECT_EQ(PackPlateCount(50, 1, 3, 1), 10); // 9 plates, one more
    EXPECT_EQ(PackPlateCount(1000, 1, 3, 12), 0);
    EXPECT_EQ(PackPlateCount(1000, 11, 4, 7), 444); // series 11 counts with series 10
    EXPECT_EQ(PlateWeight(3, 8), 0.0);
    EXPECT_EQ(PlateWeight(14, 3), 0.4784);
    EXPECT_EQ(PlateWeight(16, 11), 0.6961);
    EXPECT_EQ(PlateWeight(17, 1), 0.0);
    EXPECT_EQ(SidePanelWeight(3, 2, 1), 0.0);
    EXPECT_EQ(SidePanelWeight(6, 2, 0), 0.0);
    EXPECT_EQ(SidePanelWeight(13, 3, 0), 22.83);
    EXPECT_EQ(SidePanelWeight(15, 1, 1), 18.65);
    EXPECT_EQ(SidePanelWeight(5, 1, 0), 0.0);
}

// The hand sum is 3.2166 + 8.76 + 0.354 + 0.2240 = 12.5546 kg; the profile term is 0.885 x 0.1 m
// taken four times.
TEST(PackWeight, PlatePackWeight) {
    ResetEngineState();
    // 18 plates of 0.1787 kg, two side panels of 4.38 kg, profiles 0.885 kg/m,
    // frame parts 215.39816 cm3 at 1.04.
    EXPECT_NEAR(PlatePackWeight(1, 3, 1, 100, 0, 0, 0, 2), 12.554614086399999, 1e-12);

    // One module of a multi-module pack, with a cross rod term that the hand sum above does not
    // have. Volumes are in cm3, hence the division by 1000 after the density of 1.04.
    auto single = [](short model, short pitch, double length) {
        const short n = PackPlateCount(length, 1, model, pitch);
        return n * PlateWeight(model, pitch) + 2 * SidePanelWeight(model, 3, 0) + 0.885 * length / 1000 * 4 +
               1.04 * FramePartsVolume(model, length, n, 0, 0) / 1000 +
               1.04 * CrossRodsVolume(model, length) / 1000;
    };
    // Model 12 weighs as four such modules and model 15 as nine.
    EXPECT_NEAR(PlatePackWeight(1, 12, 1, 800, 0, 0, 0, 3), 4 * single(12, 1, 800), 1e-9);
    EXPECT_NEAR(PlatePackWeight(1, 15, 1, 800, 0, 0, 0, 3), 9 * single(15, 1, 800), 1e-9);
}

TEST(PackWeight, Serie5PackWeight) {
    ResetEngineState();
    EXPECT_EQ(Serie5PackWeight(1, 3, 2, 1000, 1, 0, 0), 0.0);
    EXPECT_EQ(Serie5PackWeight(5, 7, 2, 1000, 1, 0, 0), 0.0);
    EXPECT_EQ(Serie5PackWeight(5, 3, 1, 1000, 1, 0, 0), 0.0); // no plates for pitch 1
    const auto s = Series5WeightCoefficients(3);
    const double p = PlatePitchValue(5, 3, 2);
    EXPECT_DOUBLE_EQ(Serie5PackWeight(5, 3, 2, 1000, 1, 0, 0), s[1] * s[2] / p * 1000 + s[0] + 2.5);
    // With the other options the weight per unit of length gains s[5], is divided by s[3] and
    // scaled by 0.2 / 0.15; s[4] then joins the fixed part.
    const double l = (s[1] * s[2] / p + s[5]) / s[3] / 0.15 * 0.2;
    EXPECT_DOUBLE_EQ(Serie5PackWeight(5, 3, 2, 1000, 0, 1, 1), l * 1000 + s[0] + s[4] + 2.5);
}

} // namespace
