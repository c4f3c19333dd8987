#include "platecalc/engine/PairedPacks.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace ostrel;

constexpr double kP = 1.0;

struct Inlets {
    double dry, q1, t1, phi1, q2, t2, phi2;
};

class PairedPacksTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // The series-3 frost test rates size 9 with pitch code 4.
        SetModelGeometry(9);
        SetPlateGeometry(9, 4, 0);
        records.assign(kPiastreResultCount, PiastreResult{});
    }

    short Pair(short mode, short series, short side, const Inlets& in, short index = 3) {
        return PairedPackExchange(mode, series, 9, 4, 1000.0, in.dry, kP, side, in.q1, in.t1, in.phi1, in.q2,
                                  in.t2, in.phi2, records.data(), index, t1Out);
    }

    std::vector<PiastreResult> records;
    double t1Out = 0.0;
};

// Every field the exchange may write, to see whether a call touched a record.
std::vector<double> Written(const PiastreResult& r) {
    return {r.EtaDry,
            r.RTdry,
            r.Rendimento,
            r.Potenza,
            r.TemperatureRatio,
            r.TempRinnovoOut,
            r.UReRinnovoOut,
            r.DxRinnovo,
            r.TempEspulsaOut,
            r.UReEspulsaOut,
            r.DxEspulsa,
            r.PercentFrostRinnovo,
            r.PercentFrostEspulsa,
            r.PerditaCarico,
            r.DPaRinnovo,
            r.DPaEspulsa};
}

TEST(LatentHeatTest, ByHand) {
    // 60.23 x 418.28^0.38 and 60.23 x 398.28^0.38 (Python).
    EXPECT_NEAR(LatentHeat(0.0), 596.99454, 1e-5);
    EXPECT_NEAR(LatentHeat(20.0), 585.98229, 1e-5);
}

// Dry pair by hand: one pack 50 %, Cr = 2/3, so the pair has
// (1 - 0.25 x 5/3) / (1 - 0.25 x 2/3) = 0.7. Power 20 K x 576 x 0.7 =
// 8064 kcal/h = 9.37214208 kW; fresh outlet 5 + 8064 / 576 = 19, exhaust
// outlet 25 - 8064 / 864 = 15.667 (above its dew point of 6.24 deg C).
TEST_F(PairedPacksTest, DryPairByHandFillsItsSidesFields) {
    const Inlets in{50.0, 2000.0, 5.0, 50.0, 3000.0, 25.0, 30.0};
    EXPECT_EQ(Pair(1, 3, 1, in), 0);
    const PiastreResult& r = records[3];
    EXPECT_NEAR(t1Out, 19.0, 1e-12);
    EXPECT_NEAR(r.EtaDry, 70.0, 1e-12);
    EXPECT_NEAR(r.Rendimento, 70.0, 1e-12);
    EXPECT_NEAR(r.RTdry, 70.0, 1e-12);
    EXPECT_NEAR(r.TemperatureRatio, 70.0, 1e-12);
    EXPECT_NEAR(r.Potenza, 9.37214208, 1e-10);
    EXPECT_NEAR(r.TempRinnovoOut, 19.0, 1e-12);
    EXPECT_NEAR(r.TempEspulsaOut, 25.0 - 8064.0 / 864.0, 1e-12);
    const double x1 = HumidityRatio(kP, 5.0, 0.5);
    const double x2 = HumidityRatio(kP, 25.0, 0.3);
    EXPECT_DOUBLE_EQ(r.UReRinnovoOut, RelHumidityFromHumidityRatio(kP, 19.0, x1));
    EXPECT_DOUBLE_EQ(r.UReEspulsaOut, RelHumidityFromHumidityRatio(kP, r.TempEspulsaOut, x2));
    EXPECT_EQ(r.DxEspulsa, 0.0);
    EXPECT_EQ(r.PercentFrostEspulsa, 0.0);
    EXPECT_EQ(r.PercentFrostRinnovo, 0.0);
    for (int i : {2, 4}) {
        EXPECT_EQ(Written(records[i]), Written(PiastreResult{})) << i;
    }

    // Side code -1: side 1 is the exhaust air, whose outlet goes to the
    // exhaust fields, and the ratio is taken on side 2, the fresh air.
    records[3] = PiastreResult{};
    EXPECT_EQ(Pair(1, 3, -1, in), 0);
    EXPECT_NEAR(r.TempEspulsaOut, 19.0, 1e-12);
    EXPECT_NEAR(r.TempRinnovoOut, 25.0 - 8064.0 / 864.0, 1e-12);
    EXPECT_NEAR(r.TemperatureRatio, 100.0 * (8064.0 / 864.0) / 20.0, 1e-12);
    EXPECT_EQ(r.DxRinnovo, 0.0);
}

// Condensing pair: figures from a short independent Python evaluation of the
// written formulas (Goff-Gratch saturation, the decimal saturation search
// from the warm inlet towards the cold one). One pack 60 %, equal flows: the
// pair has 2 x 0.6 / 1.6 = 75 %, the dry exhaust outlet of 7 deg C lies below
// the dew point of 16.28 deg C.
TEST_F(PairedPacksTest, CondensingPairFromIndependentCalculation) {
    const Inlets in{60.0, 3000.0, 2.0, 80.0, 3000.0, 22.0, 70.0};
    EXPECT_EQ(Pair(1, 3, 1, in), 0);
    const PiastreResult& r = records[3];
    EXPECT_NEAR(r.EtaDry, 75.0, 1e-9);
    EXPECT_NEAR(r.RTdry, 75.0, 1e-9);
    EXPECT_NEAR(r.Potenza, 17.35453692549428, 1e-9);
    EXPECT_NEAR(t1Out, 19.282674183624835, 1e-9);
    EXPECT_NEAR(r.TempRinnovoOut, 19.282674183624835, 1e-9);
    EXPECT_NEAR(r.TempEspulsaOut, 12.02, 1e-9);
    EXPECT_EQ(r.UReEspulsaOut, 100.0);
    EXPECT_NEAR(r.DxEspulsa, 10.197476779930348, 1e-8);
    EXPECT_NEAR(r.Rendimento, 86.41337091812419, 1e-8);
    EXPECT_NEAR(r.TemperatureRatio, 86.41337091812419, 1e-8);
    EXPECT_DOUBLE_EQ(r.UReRinnovoOut, RelHumidityFromHumidityRatio(kP, t1Out, HumidityRatio(kP, 2.0, 0.8)));
    EXPECT_EQ(r.PercentFrostEspulsa, 0.0);

    // Side code -1: side 2 (the fresh air) takes the saturated outlet and the
    // condensate; the ratio is 100 x (22 - 12.02) / 20.
    records[3] = PiastreResult{};
    EXPECT_EQ(Pair(1, 3, -1, in), 0);
    EXPECT_NEAR(r.TempRinnovoOut, 12.02, 1e-9);
    EXPECT_EQ(r.UReRinnovoOut, 100.0);
    EXPECT_NEAR(r.DxRinnovo, 10.197476779930348, 1e-8);
    EXPECT_NEAR(r.TempEspulsaOut, 19.282674183624835, 1e-9);
    EXPECT_NEAR(r.TemperatureRatio, 49.9, 1e-8);
    EXPECT_NEAR(r.RTdry, 75.0, 1e-9);
}

// The exhaust outlet of the dry calculation just below the dew point: up to
// 0.005 K below it still counts as dry.
TEST_F(PairedPacksTest, DewPointMarginOfTheDryCase) {
    const double t1 = 5.0;
    const double t2 = 22.0;
    const double phi2 = 60.0;
    const double td2 = DewPoint(kP, t2, HumidityRatio(kP, t2, phi2 / 100.0));
    const struct {
        double below;
        bool dry;
    } cases[] = {{0.0, true}, {0.004, true}, {0.006, false}, {0.5, false}};
    for (const auto& c : cases) {
        // Equal flows: the exhaust outlet is t2 - e (t2 - t1) with the pair's
        // e = 2a / (1 + a), so a = e / (2 - e) puts it at td2 - below.
        const double e = (t2 - (td2 - c.below)) / (t2 - t1);
        const Inlets in{100.0 * e / (2.0 - e), 3000.0, t1, 50.0, 3000.0, t2, phi2};
        records[3] = PiastreResult{};
        Pair(1, 3, 1, in);
        const PiastreResult& r = records[3];
        if (c.dry) {
            EXPECT_NEAR(r.TempEspulsaOut, td2 - c.below, 1e-9) << c.below;
            EXPECT_EQ(r.DxEspulsa, 0.0) << c.below;
            EXPECT_EQ(r.Rendimento, r.EtaDry) << c.below;
        } else {
            // The saturated outlet; so close to the dew point its condensate
            // is within the resolution of the saturation search.
            EXPECT_EQ(r.UReEspulsaOut, 100.0) << c.below;
            EXPECT_NE(r.Rendimento, r.EtaDry) << c.below;
        }
    }
}

// A condensing winter pair of series 3: below 0 deg C the frost test runs,
// and with side code 1 its share is written to the exhaust side. The
// outlets (17.3816 and 0.577 deg C) are from the independent calculation.
TEST_F(PairedPacksTest, FrostTestBelowZeroOnly) {
    const Inlets winter{60.0, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0};
    const double share =
        FrostShareSerie3(kP, 9, 4, 3000.0, -15.0, 80.0, 17.38162523728576, 3000.0, 22.0, 50.0, 0.577, 1000.0);
    ASSERT_GT(share, 0.0);
    EXPECT_EQ(Pair(1, 3, 1, winter), 1);
    EXPECT_NEAR(t1Out, 17.38162523728576, 1e-9);
    EXPECT_NEAR(records[3].TempEspulsaOut, 0.577, 1e-9);
    EXPECT_NEAR(records[3].PercentFrostEspulsa, share, 1e-6);
    EXPECT_EQ(records[3].PercentFrostRinnovo, 0.0);

    // Side code -1: the same test answers frost, but no share is written.
    records[3] = PiastreResult{};
    EXPECT_EQ(Pair(1, 3, -1, winter), 1);
    EXPECT_EQ(records[3].PercentFrostEspulsa, 0.0);
    EXPECT_EQ(records[3].PercentFrostRinnovo, 0.0);

    // At 0 deg C and above the test never runs, though the exhaust condenses.
    const Inlets mild{60.0, 3000.0, 0.0, 80.0, 3000.0, 22.0, 50.0};
    records[3] = PiastreResult{};
    EXPECT_EQ(Pair(1, 3, 1, mild), 0);
    EXPECT_GT(records[3].DxEspulsa, 0.0);
    EXPECT_EQ(records[3].PercentFrostEspulsa, 0.0);

    // Other series take the share from the wall temperatures of the pack.
    records[3] = PiastreResult{};
    double out = 0.0;
    const short frost = PairedPackExchange(1, 2, 4, 2, 600.0, 60.0, kP, 1, 3000.0, -15.0, 80.0, 3000.0, 22.0,
                                           50.0, records.data(), 3, out);
    const double wall = FrostShareByWall(2, 4, 2, 3000.0, -15.0, out, 3000.0, 22.0, 0.577, 600.0);
    ASSERT_GT(wall, 0.0);
    EXPECT_EQ(frost, 1);
    EXPECT_NEAR(records[3].PercentFrostEspulsa, wall, 1e-6);

    // A dry exhaust never frosts: no condensate, no test.
    const Inlets dryExhaust{60.0, 3000.0, -15.0, 80.0, 3000.0, 22.0, 10.0};
    EXPECT_EQ(Pair(1, 3, 1, dryExhaust), 0);
}

// When the warm side condenses, the whole enthalpy drop it gives would heat
// the cold side; on a moist warm side that is more than the cold side can
// take, and the efficiency of the formula passes 96.5 % (up to 109.8 % in
// this table, where it heated the cold air above the warm inlet). Above the
// cap the pair is rated at 96.5 %, as a single pack is: the cold outlet is
// T1 + 0.965 (T2 - T1) Qmin / Q1 and the power 0.288 Q1 (T1o - T1) kcal/h,
// both by hand. Winter: fresh -10 C / 80 % against exhaust 22 C; summer
// (side code -1): exhaust 20 C / 50 % against fresh 32 C; the warm side's
// humidity runs from 40 to 90 %. Pairs the formula rates at or below the cap
// (marked false; uncapped figures 87.6 and 90.2 %) keep their figures.
TEST_F(PairedPacksTest, CondensingPairNeverPassesTheCap) {
    const struct {
        short series, model, pitch;
        double length;
    } packs[] = {{1, 5, 2, 1000.0}, {2, 4, 1, 800.0}, {3, 9, 4, 1000.0}, {11, 5, 1, 700.0}};
    const struct {
        short side;
        double q1, t1, phi1, q2, t2, phi2;
        bool capped;
    } duties[] = {
        {1, 1000.0, -10.0, 80.0, 1000.0, 22.0, 40.0, true},
        {1, 1000.0, -10.0, 80.0, 1000.0, 22.0, 60.0, true},
        {1, 1000.0, -10.0, 80.0, 1000.0, 22.0, 80.0, true},
        {1, 1000.0, -10.0, 80.0, 1000.0, 22.0, 90.0, true},
        // More fresh air than exhaust: the cap is taken on the smaller flow.
        {1, 1500.0, -10.0, 80.0, 1000.0, 22.0, 90.0, true},
        {-1, 1000.0, 20.0, 50.0, 1000.0, 32.0, 40.0, false},
        {-1, 1000.0, 20.0, 50.0, 1000.0, 32.0, 60.0, false},
        {-1, 1000.0, 20.0, 50.0, 1000.0, 32.0, 80.0, true},
        {-1, 1000.0, 20.0, 50.0, 1000.0, 32.0, 90.0, true},
    };
    for (const auto& k : packs) {
        for (const auto& d : duties) {
            const std::string name = "series " + std::to_string(k.series) + " side " +
                                     std::to_string(d.side) + " q1 " + std::to_string(d.q1) + " phi2 " +
                                     std::to_string(d.phi2);
            records[3] = PiastreResult{};
            const short frost =
                PairedPackExchange(1, k.series, k.model, k.pitch, k.length, 78.0, kP, d.side, d.q1, d.t1,
                                   d.phi1, d.q2, d.t2, d.phi2, records.data(), 3, t1Out);
            const PiastreResult& r = records[3];
            const bool winter = d.side == 1;
            // Side 1 (the colder air) and side 2 as the record holds them.
            const double t1o = winter ? r.TempRinnovoOut : r.TempEspulsaOut;
            const double t2o = winter ? r.TempEspulsaOut : r.TempRinnovoOut;
            const double phi2o = winter ? r.UReEspulsaOut : r.UReRinnovoOut;
            const double dx = winter ? r.DxEspulsa : r.DxRinnovo;
            const double span = d.t2 - d.t1;
            const double qmin = std::min(d.q1, d.q2);
            for (double v : Written(r)) {
                EXPECT_TRUE(std::isfinite(v)) << name;
            }
            EXPECT_EQ(t1Out, t1o) << name;
            EXPECT_LE(r.Rendimento, 96.5 + 1e-9) << name;
            EXPECT_LT(t1o, d.t2) << name;
            EXPECT_GT(t2o, d.t1) << name;
            EXPECT_LE(t2o, d.t2) << name;
            EXPECT_NEAR(r.Potenza, 0.288 * d.q1 * (t1o - d.t1) * 1.16222 / 1000.0, 1e-10) << name;
            EXPECT_NEAR(r.TemperatureRatio,
                        winter ? 100.0 * (t1o - d.t1) / span : 100.0 * (d.t2 - t2o) / span, 1e-9)
                << name;
            EXPECT_EQ(frost, winter && r.PercentFrostEspulsa > 0.0 ? 1 : 0) << name;
            if (!d.capped) {
                EXPECT_LT(r.Rendimento, 96.5) << name;
                continue;
            }
            EXPECT_NEAR(r.Rendimento, 96.5, 1e-9) << name;
            EXPECT_NEAR(t1o, d.t1 + 0.965 * span * qmin / d.q1, 1e-9) << name;
            EXPECT_NEAR(r.Potenza, 0.965 * span * 0.288 * qmin * 1.16222 / 1000.0, 1e-9) << name;
            EXPECT_DOUBLE_EQ(winter ? r.UReRinnovoOut : r.UReEspulsaOut,
                             RelHumidityFromHumidityRatio(kP, t1o, HumidityRatio(kP, d.t1, d.phi1 / 100.0)))
                << name;
            // The warm side leaves saturated, at the enthalpy left after what
            // it gave, within the last step of the saturation search
            // ((T2 - T1) / 1000), and with the water it lost.
            EXPECT_EQ(phi2o, 100.0) << name;
            const double left =
                Enthalpy(kP, d.t2, d.phi2 / 100.0) - 0.965 * span * 0.288 * qmin / (1.2 * d.q2);
            EXPECT_LT(Enthalpy(kP, t2o, 1.0), left) << name;
            EXPECT_GE(Enthalpy(kP, t2o + span / 1000.0, 1.0), left) << name;
            EXPECT_NEAR(dx,
                        (HumidityRatio(kP, d.t2, d.phi2 / 100.0) - HumidityRatio(kP, t2o, 1.0)) * 1.2 * d.q2,
                        1e-12)
                << name;

            // The frost search asks in another mode: same outlet, same answer.
            double out = 0.0;
            EXPECT_EQ(PairedPackExchange(2, k.series, k.model, k.pitch, k.length, 78.0, kP, d.side, d.q1,
                                         d.t1, d.phi1, d.q2, d.t2, d.phi2, records.data(), 3, out),
                      frost)
                << name;
            EXPECT_EQ(out, t1o) << name;
        }
    }
}

TEST_F(PairedPacksTest, OnlyModeOneWritesAndItDoublesTheDropsEachCall) {
    const Inlets winter{60.0, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0};
    PiastreResult& r = records[3];
    r.PerditaCarico = 100.0;
    r.DPaRinnovo = 90.0;
    r.DPaEspulsa = 100.0;
    r.TempRinnovoOut = 7.0;
    const std::vector<double> before = Written(r);
    for (short mode : {0, 2, 3}) {
        double out = 0.0;
        EXPECT_EQ(PairedPackExchange(mode, 3, 9, 4, 1000.0, 60.0, kP, 1, 3000.0, -15.0, 80.0, 3000.0, 22.0,
                                     50.0, records.data(), 3, out),
                  1)
            << mode;
        EXPECT_NEAR(out, 17.38162523728576, 1e-9) << mode;
        EXPECT_EQ(Written(r), before) << mode;
    }
    Pair(1, 3, 1, winter);
    EXPECT_EQ(r.PerditaCarico, 200.0);
    EXPECT_EQ(r.DPaRinnovo, 180.0);
    EXPECT_EQ(r.DPaEspulsa, 200.0);
    Pair(1, 3, 1, winter);
    EXPECT_EQ(r.PerditaCarico, 400.0);
    EXPECT_EQ(r.DPaRinnovo, 360.0);
    EXPECT_EQ(r.DPaEspulsa, 400.0);
}

// Equal temperatures, missing flows and inputs that are not numbers never
// put a NaN into the record; an index outside the array writes nothing.
TEST_F(PairedPacksTest, DegenerateInputsWriteFiniteFigures) {
    const double nan = std::nan("");
    const struct {
        const char* name;
        Inlets in;
        double eta;
    } cases[] = {
        // The pair's efficiency is still defined: 2 x 0.6 / 1.6.
        {"equal temperatures", {60.0, 3000.0, 10.0, 50.0, 3000.0, 10.0, 50.0}, 75.0},
        {"no fresh flow", {60.0, 0.0, -5.0, 50.0, 3000.0, 22.0, 50.0}, 0.0},
        {"no flows", {60.0, 0.0, -5.0, 50.0, 0.0, 22.0, 50.0}, 0.0},
        {"negative flow", {60.0, 3000.0, -5.0, 50.0, -3000.0, 22.0, 50.0}, 0.0},
    };
    for (const auto& c : cases) {
        records[3] = PiastreResult{};
        EXPECT_EQ(Pair(1, 3, 1, c.in), 0) << c.name;
        const PiastreResult& r = records[3];
        for (double v : Written(r)) {
            EXPECT_TRUE(std::isfinite(v)) << c.name;
        }
        EXPECT_NEAR(r.EtaDry, c.eta, 1e-9) << c.name;
        EXPECT_EQ(r.Potenza, 0.0) << c.name;
        EXPECT_EQ(r.TemperatureRatio, 0.0) << c.name;
        EXPECT_EQ(r.RTdry, 0.0) << c.name;
        EXPECT_EQ(t1Out, c.in.t1) << c.name;
        EXPECT_EQ(r.TempRinnovoOut, c.in.t1) << c.name;
        EXPECT_EQ(r.TempEspulsaOut, c.in.t2) << c.name;
    }

    const Inlets notNumbers[] = {{nan, 3000.0, -5.0, 50.0, 3000.0, 22.0, 50.0},
                                 {60.0, 3000.0, nan, 50.0, 3000.0, 22.0, 50.0},
                                 {60.0, 3000.0, -5.0, 50.0, INFINITY, 22.0, 50.0}};
    for (const Inlets& in : notNumbers) {
        records[3] = PiastreResult{};
        records[3].DPaEspulsa = 10.0;
        EXPECT_EQ(Pair(1, 3, 1, in), 0);
        EXPECT_TRUE(std::isfinite(t1Out));
        EXPECT_EQ(Written(records[3]), Written([] {
                      PiastreResult r;
                      r.DPaEspulsa = 10.0;
                      return r;
                  }()));
    }

    const Inlets winter{60.0, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0};
    records[3] = PiastreResult{};
    for (int index : {-1, kPiastreResultCount}) {
        EXPECT_EQ(Pair(1, 3, 1, winter, static_cast<short>(index)), 1);
    }
    EXPECT_EQ(PairedPackExchange(1, 3, 9, 4, 1000.0, 60.0, kP, 1, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0,
                                 nullptr, 0, t1Out),
              1);
    for (const PiastreResult& r : records) {
        EXPECT_EQ(Written(r), Written(PiastreResult{}));
    }
}

} // namespace
