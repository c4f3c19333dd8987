#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class HeatTransferLaws : public EngineTest {};

TEST_F(HeatTransferLaws, FlatPlateLawByPitchBandAndModel) {
    struct Case {
        short model, pitch;
        double base, n;
    };
    const Case cases[] = {
        {3, 1, 0.975 * 14.965, 0.7075},        // 5.56 mm
        {3, 3, 0.97 * 14.965, 0.7075},         // 7.14 mm
        {3, 6, 12.6595, 0.7402},               // 8.33 mm
        {3, 7, 12.6595, 0.7402},               // 10 mm
        {5, 7, 14.965, 0.7075},                // 12.5 mm
        {5, 8, 0.885 * 14.965, 0.7075},        // override of model 5, pitch code 8
        {5, 5, 0.975 * 14.965 * 0.95, 0.7075}, // model 5, pitch code 5
        {4, 8, 0.90675 * 14.965, 0.7393375},   // model 4, pitch code 8
        {4, 5, 0.975 * 14.965 * 0.85, 0.7075},
        {7, 9, 0.975 * 14.965 * 0.925, 0.7075},
        {7, 4, 0.975 * 14.965 * 0.925, 0.7075},
        {7, 3, 12.6595, 0.7402},
        {8, 8, 0.975 * 14.965 * 0.875, 0.7075},
        {8, 9, 0.975 * 14.965, 0.7075},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << "/" << c.pitch);
        double n = -1;
        EXPECT_NEAR(FlatPlateTransferLaw(c.model, c.pitch, n), c.base, 1e-12);
        EXPECT_EQ(n, c.n);
    }
}

TEST_F(HeatTransferLaws, CorrugatedAndCorrelationTablesSplitAt350) {
    struct Case {
        short code;
        double w, k, n;
    };
    const Case corrugated[] = {
        {1, 349.9, 16.29, 0.777},  {5, 200, 16.29, 0.777},   {2, 349.9, 19.3536, 0.7235},
        {9, 300, 19.3536, 0.7235}, {2, 350, 16.29, 0.777},   {3, 350, 18.1, 0.7532},
        {7, 600, 18.1, 0.7532},    {1, 350, 15.69865, 0.78}, {8, 350, 15.69865, 0.78},
        {9, 700, 15.69865, 0.78},  {0, 350, 0.0, 0.0},       {10, 200, 0.0, 0.0},
    };
    for (const Case& c : corrugated) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.w);
        double n = -1;
        EXPECT_EQ(CorrugatedLawCoefficients(c.code, c.w, n), c.k);
        EXPECT_EQ(n, c.n);
    }
    const Case correlation[] = {
        {1, 349.9, 14.0175, 0.811}, {2, 300, 14.0175, 0.811},  {5, 300, 14.0175, 0.811},
        {3, 300, 17.046, 0.777},    {7, 349.9, 17.046, 0.777}, {1, 350, 14.0175, 0.811},
        {4, 350, 14.0175, 0.811},   {2, 350, 17.046, 0.777},   {3, 350, 18.1, 0.7532},
        {6, 800, 18.1, 0.7532},     {8, 350, 0.0, 0.0},        {0, 200, 0.0, 0.0},
    };
    for (const Case& c : correlation) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.w);
        double n = -1;
        EXPECT_EQ(CorrelationCoefficients(c.code, c.w, n), c.k);
        EXPECT_EQ(n, c.n);
    }
}

TEST_F(HeatTransferLaws, CoefficientAtAFlow) {
    // 2160 m3/h over half of a 600 x 1000 mm face: 2 m/s.
    const double v = 2160.0 / (0.6 * 1.0 * 0.5 * 3600.0);
    ASSERT_DOUBLE_EQ(v, 2.0);
    for (short series : {1, 4, 5, 9}) {
        EXPECT_NEAR(HeatTransferCoefficient(series, 3, 1, 2160.0, 600.0, 1000.0),
                    std::pow(2.0, 0.7075) * 0.975 * 14.965, 1e-12)
            << series;
    }
    for (short series : {2, 3, 10}) {
        EXPECT_NEAR(HeatTransferCoefficient(series, 3, 3, 2160.0, 600.0, 1000.0),
                    std::pow(2.0, 0.7532) * 18.1 * 1.085, 1e-12)
            << series;
    }
    // The corrugated law takes the flow at 1.2 / 1.225 of its density.
    const double vc = 2160.0 * 1.2 / 1.225 / (0.6 * 1.0 * 0.5 * 3600.0);
    EXPECT_NEAR(CorrugatedTransferCoefficient(6, 2160.0, 600.0, 1000.0), std::pow(vc, 0.7532) * 18.1 * 1.085,
                1e-12);
    EXPECT_NEAR(CorrugatedTransferCoefficient(1, 2160.0, 300.0, 1000.0),
                std::pow(vc * 2.0, 0.777) * 16.29 * 1.085, 1e-12);
}

TEST_F(HeatTransferLaws, MaterialFactorByClassSeriesAndConfiguration) {
    struct Case {
        short group, series, model, pitch;
        double multiplier, factor;
    };
    const Case cases[] = {
        {1, 1, 3, 1, 1.0, 1.1475},
        {2, 4, 3, 1, 1.0, 1.1475},
        {3, 5, 3, 1, 1.0, 1.2546},
        {4, 9, 3, 1, 1.0, 1.3974},
        {1, 2, 3, 1, 1.0, 1.05},
        {2, 3, 3, 1, 1.0, 1.18125},
        {3, 10, 3, 1, 1.0, 1.2915},
        {4, 11, 3, 1, 1.0, 1.4385},
        {1, 1, 5, 2, 1.0, 1.1475 * 0.93},
        {1, 1, 4, 3, 1.0, 1.1475 * 1.05},
        {1, 1, 4, 2, 1.0, 1.1475},
        {3, 1, 9, 9, 1.0, 1.2546 * 1.05},
        {3, 1, 9, 10, 1.0, 1.2546 * 1.05},
        {3, 1, 9, 8, 1.0, 1.2546},
        {1, 5, 5, 2, 1.0, 1.1475},
        {2, 1, 3, 1, 0.9, 1.1475 * 0.9},
        {1, 1, 7, 8, 0.9, 1.1475 * 0.9},
        {0, 1, 3, 1, 1.0, 0.0},
        {5, 2, 3, 1, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.group << " " << c.series << "/" << c.model << "/" << c.pitch);
        EXPECT_NEAR(MaterialTransferFactor(c.group, c.series, c.model, c.pitch, c.multiplier), c.factor,
                    1e-12);
    }
    // While a selection runs with ScMo 3078, series 1 model 7 pitch code 8 takes
    // 0.87 whatever multiplier was passed; nothing else changes.
    State().ScMoMarker = 3078;
    EXPECT_NEAR(MaterialTransferFactor(2, 1, 7, 8, 0.9), 1.1475 * 0.87, 1e-12);
    EXPECT_NEAR(MaterialTransferFactor(2, 1, 7, 8, 1.0), 1.1475 * 0.87, 1e-12);
    EXPECT_NEAR(MaterialTransferFactor(2, 1, 7, 7, 0.9), 1.1475 * 0.9, 1e-12);
    EXPECT_NEAR(MaterialTransferFactor(2, 2, 7, 8, 0.9), 1.18125 * 0.9, 1e-12);
}

TEST_F(HeatTransferLaws, GridFactorAndCellArea) {
    EXPECT_EQ(GridTransferFactor(1, 0.0), 1.165);
    EXPECT_EQ(GridTransferFactor(2, 0.0), 1.165);
    EXPECT_EQ(GridTransferFactor(3, 0.0), 1.35);
    EXPECT_EQ(GridTransferFactor(4, 0.0), 1.5);
    EXPECT_DOUBLE_EQ(GridTransferFactor(3, 0.95), 1.35 * 0.95);
    EXPECT_EQ(GridTransferFactor(0, 1.0), 0.0);
    EXPECT_EQ(GridTransferFactor(5, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(CellTransferArea(120.0, 100.0, 50.0, 4, 0.9), 0.12 * 0.1 * 50.0 * 1.5 * 0.9);
}

} // namespace
