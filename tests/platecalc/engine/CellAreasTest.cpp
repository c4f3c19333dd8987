/*
 * Checks the small formulas behind a cell rating: exchange area, friction factor, face and by-pass
 * velocities, profile length, sheet area and dry cross-flow effectiveness. Some expectations are
 * written out as numbers, others are rebuilt from lower engine functions, so those prove how the
 * parts are combined and not the parts themselves. Several functions read the shared engine state,
 * so the tests set the heights, the cut, the rating mode or the plate geometry before calling
 * them.
 */
#include "platecalc/engine/CellAreas.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/FamilyCostTables.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class CellAreasTest : public EngineTest {};

TEST_F(CellAreasTest, CellAreaFactorBySeriesAndKind) {
    // g is the factor expected on the plain product of the first three arguments. For series 2,
    // kind 0 that is 0.2 x 0.3 x 100 = 6, then 6 x 1.165 x 0.9 = 6.291; in rating mode it is 6 x
    // 1.075 = 6.45.
    const struct {
        short series, kind;
        double g;
    } cases[] = {{2, 0, 1.165}, {2, 1, 1.23}, {2, 2, 1.0},  {3, 0, 1.05}, {3, 1, 1.05},
                 {3, 2, 1.0},   {10, 0, 1.0}, {11, 1, 1.0}, {1, 0, 1.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.series << " " << k.kind);
        EXPECT_NEAR(CellArea(0.2, 0.3, 100.0, k.kind, k.series, 0.9), 0.2 * 0.3 * 100.0 * k.g * 0.9, 1e-12);
        State().AreaRatingMode = 1;
        // The rating mode gives 1.075 whatever the series, kind and area factor.
        EXPECT_NEAR(CellArea(0.2, 0.3, 100.0, k.kind, k.series, 0.9), 0.2 * 0.3 * 100.0 * 1.075, 1e-12);
        // The mode lives in the shared state, so it must go back to 0 or the next case would start
        // with the 1.075 factor.
        State().AreaRatingMode = 0;
    }
    EXPECT_NEAR(CellAreaSerie2(0.2, 0.3, 100.0, 0, 0.9), 6.0 * 1.165 * 0.9, 1e-12);
    State().AreaRatingMode = 1;
    EXPECT_NEAR(CellAreaSerie2(0.2, 0.3, 100.0, 0, 0.9), 6.0 * 1.075, 1e-12);
}

TEST_F(CellAreasTest, FrictionFactorLawsAndRaise) {
    // The limits are tested on both sides. 1000 still follows 64 / Re, and 1001 takes the
    // quarter-power law.
    EXPECT_NEAR(FrictionFactor(1000.0), 0.064 * 1.125, 1e-15);
    EXPECT_NEAR(FrictionFactor(500.0), 64.0 / 500.0 * 1.125, 1e-15);
    EXPECT_NEAR(FrictionFactor(1001.0), 0.3168 * std::pow(1001.0, -0.25) * 1.125, 1e-15);
    EXPECT_NEAR(FrictionFactor(1599.0), 0.3168 * std::pow(1599.0, -0.25) * 1.125, 1e-15);
    // The 1.125 raise ends just below 1600, so the factor steps down there, from about 0.0564 to
    // 0.0501.
    EXPECT_NEAR(FrictionFactor(1600.0), 0.3168 * std::pow(1600.0, -0.25), 1e-15);
    EXPECT_NEAR(FrictionFactor(5000.0), 0.3168 * std::pow(5000.0, -0.25), 1e-15);
}

TEST_F(CellAreasTest, FaceVelocityLessTheCut) {
    State().FaceHeight = 700.0;
    EXPECT_NEAR(FaceVelocity(3600.0, 1000.0), 1.0 / 0.7, 1e-12);
    // The cut comes off the face height: 700 - 100 leaves 600 mm, so 1 m3/s through a 1000 mm
    // width now passes 0.6 m2 instead of 0.7.
    State().CurrentTaglio = 100.0;
    EXPECT_NEAR(FaceVelocity(3600.0, 1000.0), 1.0 / 0.6, 1e-12);
    EXPECT_NEAR(FaceVelocity(7200.0, 500.0), 2.0 / (0.6 * 0.5), 1e-12);
}

TEST_F(CellAreasTest, ByPassPassageVelocityByKind) {
    State().ByPassHeight = 500.0;
    for (short kind : {0, 1, 2, 3, 4, 5, 6}) {
        const bool centre = IsCentreByPass(kind);
        const double w = ByPassPassageWidth(9, 0, 300.0, centre);
        // The width is a divisor in the expected velocity, so a zero must stop the test here. 1800
        // per hour is 0.5 per second, and the last 0.5 is the by-pass height in metres.
        ASSERT_GT(w, 0.0);
        EXPECT_NEAR(ByPassPassageVelocity(1800.0, 9, 300.0, kind), 0.5 / (w / 1000.0 * 0.5), 1e-12) << kind;
    }
}

TEST_F(CellAreasTest, ProfileLengthByKind) {
    const double strip = FrameStripWidthBySeries(3, 12);
    ASSERT_GT(strip, 0.0);
    // Kinds 1 and 2 take a fixed 2 off the length, kind 3 takes off two frame strips, and kind 0
    // gives the strip width itself.
    EXPECT_EQ(ProfileLength(3, 12, 1, 900.0), 898.0);
    EXPECT_EQ(ProfileLength(3, 12, 2, 900.0), 898.0);
    EXPECT_EQ(ProfileLength(3, 12, 3, 900.0), 900.0 - 2.0 * strip);
    EXPECT_EQ(ProfileLength(3, 12, 0, 900.0), strip);
    EXPECT_EQ(ProfileLength(2, 4, 3, 500.0), 460.0);
}

TEST_F(CellAreasTest, SheetAreaIsRowOneByRowTwo) {
    for (short size : {7, 12, 16, 20}) {
        EXPECT_EQ(SheetAreaSerie3(size), CostTable3(1, size) * CostTable3(2, size)) << size;
        // Two zero table entries would satisfy the equality above, so the area must also be
        // positive.
        EXPECT_GT(SheetAreaSerie3(size), 0.0) << size;
    }
}

TEST_F(CellAreasTest, DryCrossFlowEffectivenessFromSideCoefficients) {
    // The geometry is set first because the side coefficients below use the hydraulic diameter
    // held in the state.
    SetModelGeometry(9);
    SetPlateGeometry(9, 4, 0);
    double h2 = 0.0;
    const double h1 = CalcSideCoefficients(9, 4, 1.0, 1000.0, 3000.0, -5.0, 80.0, 2500.0, 22.0, 50.0,
                                           State().HydraulicDiameter, h2);
    ASSERT_GT(h1, 0.0);
    // Only the two side resistances are added, with no term for the plate.
    const double u = 1.0 / (1.0 / h1 + 1.0 / h2);
    // The smaller flow sets the capacity: 2500 x 0.288 = 720, so 60 of area gives ntu = u / 12,
    // and the capacity ratio is 2500 / 3000.
    const double ntu = u * 60.0 / (2500.0 * 0.288);
    const double expected = CrossFlowEffectiveness(2500.0 / 3000.0, ntu) * 100.0;
    EXPECT_NEAR(
        DryCrossFlowEffectiveness(9, 4, 1.0, 1000.0, 0.0, 60.0, 3000.0, -5.0, 80.0, 2500.0, 22.0, 50.0),
        expected, 1e-12);
}

// A side without air (the defrost search reaches a pack flow of 0 when it
// sends all the fresh air round the pack) exchanges nothing: 0 percent; so
// do flows and inlets that are not numbers.
TEST_F(CellAreasTest, DryCrossFlowEffectivenessWithoutFlowIsZero) {
    const double nan = std::nan("");
    const struct {
        short size, pitch;
        double q1, t1, q2, t2;
    } cases[] = {{9, 4, 0.0, -5.0, 2500.0, 22.0},    {9, 4, 3000.0, -5.0, 0.0, 22.0},
                 {9, 4, -100.0, -5.0, 2500.0, 22.0}, {4, 2, 0.0, -5.0, 2500.0, 22.0},
                 {9, 4, 3000.0, -5.0, nan, 22.0},    {9, 4, nan, -5.0, 2500.0, 22.0},
                 {9, 4, 3000.0, nan, 2500.0, 22.0},  {9, 4, 3000.0, -5.0, INFINITY, 22.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.size << " " << k.q1 << " " << k.t1 << " " << k.q2);
        // Each case starts from a reset state, so nothing left by the previous size or by a NaN
        // input can affect the result.
        ResetEngineState();
        SetModelGeometry(k.size);
        SetPlateGeometry(k.size, k.pitch, 0);
        EXPECT_EQ(DryCrossFlowEffectiveness(k.size, k.pitch, 1.0, 1000.0, 0.0, 60.0, k.q1, k.t1, 80.0, k.q2,
                                            k.t2, 50.0),
                  0.0);
    }
}

} // namespace
