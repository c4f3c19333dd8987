#include "platecalc/engine/FixedLength.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "tests/platecalc/engine/CandidateOptions.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The inputs of one candidate, by default a series-1 model-5 pack of pitch
// code 2 on a 1200 mm length without by-pass, winter design point.
struct Candidate : CandidateOptions {
    short series = 1;
    short model = 5;
    double plateSize = 800.0; // geometry item 0 of series 1 model 5
    short pitchCode = 2;
    double pitch = 0.0; // set from the pitch table in the fixture
    short sideCode = 3;
    short gruppo = 1;
    short tipoRendimentoMin = 3;
    double requiredEfficiency = 30.0;
    double allowedDrop = 1000.0;
    double totalLength = 1200.0;
    double q1 = 3000.0, t1 = -5.0, rh1 = 80.0;
    double q2 = 3000.0, t2 = 22.0, rh2 = 50.0;
    short fiancoCliente = 0;
    short fiancoForzato = 0;
    short modulari = 0;
};

class FixedLength : public RecordsTest {
protected:
    static Candidate Series1() {
        Candidate c;
        c.pitch = PlatePitchValue(1, 5, 2);
        return c;
    }

    // Series 2 model 4 (plate 400 mm, allowance C = 20 mm), pitch code 1, a
    // side by-pass (kind 2) of a given 200 mm on the fresh air, 1000 mm.
    static Candidate Series2() {
        Candidate c;
        c.series = 2;
        c.model = 4;
        c.plateSize = 400.0;
        c.pitchCode = 1;
        c.pitch = PlatePitchValue(2, 4, 1);
        c.gruppo = 2;
        c.byPassKind = 2;
        c.byPassLength = 200.0;
        c.totalLength = 1000.0;
        c.q1 = 1500.0;
        c.q2 = 1400.0;
        c.fCambio = 1.25;
        return c;
    }

    short Evaluate(const Candidate& c) {
        Construction k = c.BaseConstruction();
        k.gruppoCommerciale = c.gruppo;
        k.opzioneFiancoCliente = c.fiancoCliente;
        k.fiancoForzato = c.fiancoForzato;
        k.apparecchiModulari = c.modulari;
        return OnRecords(results.data(), last, [&](ResultArray& list) {
            return EvaluateFixedLength(
                PackGeometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, 0.0}, k, c.sideCode,
                Requirement{c.tipoRendimentoMin, c.requiredEfficiency, 0.0, c.allowedDrop, c.totalLength, 0},
                c.Prices(), Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, list);
        });
    }

    // Everything a series-1 pack rating gives, at the given pack length,
    // count and inlets.
    struct Figures {
        double eff, ratio, t1o, rh1o, t2o, rh2o, d1, d2, p1, p2, cond, frost, dryEff, dryRatio;
    };
    static Figures Rate1(const Candidate& c, double pack, short n, double q1, double t1, double rh1,
                         double q2, double t2, double rh2) {
        const PackRating r =
            PackPerformance(Duty{c.pressure, {q1, t1, rh1}, {q2, t2, rh2}},
                            PackGeometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, pack}, n,
                            GroupReleaseCode(c.gruppo));
        return Figures{r.efficiency, r.ratio,      r.t1Out,         r.rh1Out,  r.t2Out,
                       r.rh2Out,     r.drop1,      r.drop2,         r.power1,  r.power2,
                       r.condensate, r.frostShare, r.dryEfficiency, r.dryRatio};
    }

    short last = -1;
};

TEST_F(FixedLength, Series1CandidateWrittenAsWorkedByHand) {
    const Candidate c = Series1();
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    ASSERT_EQ(last, 0);
    const PiastreResult& r = results[0];

    // Lengths: the maximum pack of series 1 model 5 without by-pass on side
    // code 3 is 2460 mm, so 1200 mm is one exchanger; allowance C = 30 mm, so
    // the pack is 1200 - 2 x 30 = 1140 mm. Pitch code 2 is not a dividing
    // pitch and there is no by-pass: one module.
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1140.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 0.0);
    EXPECT_EQ(r.CodiceSerie, 1);
    EXPECT_EQ(r.CodiceModello, 5);
    EXPECT_EQ(r.CodicePasso, 2);
    EXPECT_EQ(r.GruppoCommerciale, 1);
    // Series 1 always takes side code 3 (no CD), no RF, AZ as given.
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.OpzioneCDselected, 0);
    EXPECT_EQ(r.OpzRFselected, 0);
    EXPECT_EQ(r.OpzAZselected, 0);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_DOUBLE_EQ(r.DP_ByPass, 0.0);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.9);

    // Price: family-1 row of model 5 at pitch code 2: k 3.4, F0 61, R 352.
    // Length term 0.9 x 352 x 1.14 = 361.152 (class 0, no SC); P = 422.152;
    // x 1000 x 3.4 x group factor 3.709755 (row 1: 1 x 3.709755 / 1) /
    // 1936.27 (currency of row 1) = 2749.96445...; x discount 0.9 =
    // 2474.968; rounded 2475.
    EXPECT_DOUBLE_EQ(r.Prezzo, 2475.0);

    // The rating is the pack's at the design point with one exchanger.
    const Figures f = Rate1(c, 1140.0, 1, c.q1, c.t1, c.rh1, c.q2, c.t2, c.rh2);
    EXPECT_DOUBLE_EQ(r.Rendimento, f.eff);
    EXPECT_DOUBLE_EQ(r.TemperatureRatio, f.ratio);
    EXPECT_DOUBLE_EQ(r.TempRinnovoOut, f.t1o);
    EXPECT_DOUBLE_EQ(r.UReEspulsaOut, f.rh2o);
    EXPECT_DOUBLE_EQ(r.DPaRinnovo, f.d1);
    EXPECT_DOUBLE_EQ(r.DPaEspulsa, f.d2);
    EXPECT_DOUBLE_EQ(r.PerditaCarico, std::max(f.d1, f.d2));
    EXPECT_DOUBLE_EQ(r.Potenza, f.p1);
    EXPECT_DOUBLE_EQ(r.PotenzaSensibile, f.p2);
    EXPECT_DOUBLE_EQ(r.EtaDry, f.dryEff);
    EXPECT_DOUBLE_EQ(r.RTdry, f.dryRatio);
    // Winter: the exhaust is the warmer air and carries the condensate.
    EXPECT_DOUBLE_EQ(r.DxEspulsa, f.cond);
    EXPECT_DOUBLE_EQ(r.PercentFrostEspulsa, f.frost);
    EXPECT_DOUBLE_EQ(r.DxRinnovo, 0.0);
    EXPECT_DOUBLE_EQ(r.PercentFrostRinnovo, 0.0);
    if (f.frost > 0.0) {
        EXPECT_DOUBLE_EQ(r.TempStartFrost,
                         FrostStartSearch(Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}},
                                          PackGeometry{1, 5, 800.0, 2, c.pitch, 1140.0}, 1, 1, 1.0));
    } else {
        EXPECT_DOUBLE_EQ(r.TempStartFrost, kFrostStartNotSearched);
    }
    // Face velocity: 3000 m3/h = 0.8333 m3/s over (805 - 2 x 43) mm x 1140 mm
    // = 0.81966 m2: 1.016682 m/s.
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 1.0166817135560273, 1e-12);
    EXPECT_NEAR(r.VelocitaFrontaleEspulsa, 1.0166817135560273, 1e-12);
}

TEST_F(FixedLength, Series2CandidateWithByPassWrittenAsWorkedByHand) {
    const Candidate c = Series2();
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    ASSERT_EQ(last, 0);
    const PiastreResult& r = results[0];

    // Lengths: the given by-pass of 200 mm takes 200 + 20 mm, leaving 780 mm;
    // the pack is 780 - 2 x 20 = 740 mm (a side kind needs no third
    // allowance). Maximum pack with a by-pass on side code 3: 1500 mm, so
    // one exchanger; pitch code 1 and kind 2 do not divide: one module.
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 740.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1000.0);
    EXPECT_EQ(r.CodiceSerie, 2);
    EXPECT_EQ(r.GruppoCommerciale, 2);
    // Side code 1 (AZ) holds no pack with a by-pass; side code 2 holds
    // 1500 mm: CD is set.
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.OpzioneCDselected, 1);
    EXPECT_DOUBLE_EQ(r.DP_ByPass, ByPassPressureDrop(2, 0, 4, 400.0, 2, 1500.0, 200.0));

    // Price assembly. Pack: family-2 row of model 4 at pitch code 1: k 3,
    // F0 32, rate 167 (no rescaling for code 1); length part 167 x 0.74 =
    // 123.58; P = 155.58; K = 0.9 x 3 = 2.7; x 1000 x 2.7 x 3.675 (row 1:
    // column 5 / column 4) / 1936.27 = 797.27649...; x discount 0.9.
    const double pack = 155.58 * 1000.0 * 2.7 * 3.675 / 1936.27 * 0.9;
    EXPECT_NEAR(PackListPrice(1, 1, 2, 4, 1, 0, 2, 740.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) * 0.9, pack, 1e-9);
    // By-pass on price row 1 (series 2), by-pass type 1 for the section's
    // kind 2, flag 0 (kind 2), times the group-2 factor 0.94 and one by-pass.
    const double byPass = ByPassAndDamperPrice(1, 2, 4, 400.0, 740.0, 200.0, 0, 1, 0, 1.0, 0.9, 0) * 0.94;
    // One damper on the group's row, over f_trsp x f_cambio = 1.25; kind 2
    // has no second damper.
    const double damper = DamperPrice(2, 2, 4, 400.0, 740.0, 200.0, 2, 0) / 1.25;
    ASSERT_GT(byPass, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(pack + byPass + damper));

    // The rating is the series-2 pack's.
    const PackRating rated =
        CalcPackPerformance(Duty{1.0, {1500.0, -5.0, 80.0}, {1400.0, 22.0, 50.0}},
                            PackGeometry{2, 4, 400.0, 1, 0.0, 740.0}, 1, GroupReleaseCode(2), 0, 1.0, true);
    EXPECT_DOUBLE_EQ(r.Rendimento, rated.efficiency);
    EXPECT_DOUBLE_EQ(r.DPaRinnovo, rated.drop1);
    EXPECT_DOUBLE_EQ(r.DPaEspulsa, rated.drop2);
    EXPECT_DOUBLE_EQ(r.Potenza, rated.power1);
    EXPECT_DOUBLE_EQ(r.DxEspulsa, rated.condensate);
    EXPECT_DOUBLE_EQ(r.EtaDry, rated.dryEfficiency);
    EXPECT_DOUBLE_EQ(r.VelocitaFrontaleRinnovo, PackFaceVelocity(2, 0, 4, 1500.0 / 3600.0, 740.0));
    EXPECT_DOUBLE_EQ(r.VelocitaFrontaleEspulsa, PackFaceVelocity(2, 0, 4, 1400.0 / 3600.0, 740.0));
}

TEST_F(FixedLength, PressureDropToleranceByModuleCount) {
    // The drops of the one-module pack (1140 mm) and of the two-module pack
    // (the forced division takes 2 x 30 mm off the pack: 1080 mm).
    const Candidate base = Series1();
    const Figures one = Rate1(base, 1140.0, 1, base.q1, base.t1, base.rh1, base.q2, base.t2, base.rh2);
    const Figures two = Rate1(base, 1080.0, 1, base.q1, base.t1, base.rh1, base.q2, base.t2, base.rh2);
    const double worstOne = std::max(one.d1, one.d2);
    const double worstTwo = std::max(two.d1, two.d2);
    ASSERT_GT(worstOne, 0.0);
    const struct {
        short twoModules;
        double allowed;
        short code;
    } cases[] = {
        {0, worstOne / 1.021, kFixedLengthDropTooHigh}, {0, worstOne / 1.019, kFixedLengthDone},
        {1, worstTwo / 1.021, kFixedLengthDone},        {1, worstTwo / 1.099, kFixedLengthDone},
        {1, worstTwo / 1.101, kFixedLengthDropTooHigh},
    };
    for (const auto& k : cases) {
        Candidate c = base;
        c.twoModules = k.twoModules;
        c.allowedDrop = k.allowed;
        last = -1;
        EXPECT_EQ(Evaluate(c), k.code) << k.twoModules << " " << k.allowed;
        EXPECT_EQ(last, k.code == kFixedLengthDone ? 0 : -1);
    }
    EXPECT_EQ(results[0].NumeroModuli, 2);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 1080.0);
}

TEST_F(FixedLength, EfficiencyTestByKindAndFixedPointFiveRecordsTheDesignPoint) {
    Candidate c = Series1();
    c.q2 = 2400.0; // unbalanced, so the fixed point differs from the design point
    const Figures design = Rate1(c, 1140.0, 1, c.q1, c.t1, c.rh1, c.q2, c.t2, c.rh2);
    const Figures fixed = Rate1(c, 1140.0, 1, c.q1, 5.0, 80.0, c.q1, 25.0, 60.0);
    ASSERT_NE(design.dryEff, fixed.dryEff);
    const struct {
        short kind;
        double required;
        short code;
    } cases[] = {
        {1, design.ratio + 0.01, kFixedLengthEfficiencyLow},
        {1, design.ratio - 0.01, kFixedLengthDone},
        {2, design.dryRatio + 0.01, kFixedLengthEfficiencyLow},
        {3, design.eff + 0.01, kFixedLengthEfficiencyLow},
        {3, design.eff, kFixedLengthDone},
        {4, design.dryEff + 0.01, kFixedLengthEfficiencyLow},
        {5, fixed.dryEff + 0.01, kFixedLengthEfficiencyLow},
        {5, fixed.dryEff - 0.01, kFixedLengthDone},
        // Kinds outside 1 to 5 fail whatever the figures.
        {0, 0.0, kFixedLengthEfficiencyLow},
        {6, 0.0, kFixedLengthEfficiencyLow},
        {-1, -100.0, kFixedLengthEfficiencyLow},
    };
    for (const auto& k : cases) {
        c.tipoRendimentoMin = k.kind;
        c.requiredEfficiency = k.required;
        last = -1;
        results[0] = PiastreResult{};
        EXPECT_EQ(Evaluate(c), k.code) << k.kind << " " << k.required;
        if (k.code == kFixedLengthDone) {
            // Kind 5 tests at 5 / 25 deg C but records the design point.
            EXPECT_DOUBLE_EQ(results[0].Rendimento, design.eff) << k.kind;
            EXPECT_DOUBLE_EQ(results[0].EtaDry, design.dryEff) << k.kind;
        } else {
            EXPECT_EQ(last, -1);
            EXPECT_DOUBLE_EQ(results[0].Rendimento, 0.0);
        }
    }
}

TEST_F(FixedLength, SummerPutsCondensateOnTheFreshSideAndSearchesNoFrost) {
    Candidate c = Series1();
    c.t1 = 32.0;
    c.rh1 = 60.0;
    c.t2 = 24.0;
    c.rh2 = 50.0;
    c.tipoRendimentoMin = 3;
    c.requiredEfficiency = 10.0;
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    const Figures f = Rate1(c, 1140.0, 1, c.q1, c.t1, c.rh1, c.q2, c.t2, c.rh2);
    EXPECT_DOUBLE_EQ(results[0].DxRinnovo, f.cond);
    EXPECT_DOUBLE_EQ(results[0].PercentFrostRinnovo, f.frost);
    EXPECT_DOUBLE_EQ(results[0].DxEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(f.frost, 0.0);
    EXPECT_DOUBLE_EQ(results[0].TempStartFrost, kFrostStartNotSearched);
}

TEST_F(FixedLength, Series5IsRecordedAsSeries1) {
    // Series 5 has no maximum pack of its own (not buildable, 915, nothing
    // written) except as a modular exchanger, whose models 4 and 5 take
    // 1500 mm.
    Candidate c = Series1();
    c.series = 5;
    c.model = 4;
    c.plateSize = 800.0;
    c.pitchCode = 2;
    c.pitch = PlatePitchValue(5, 4, 2);
    c.requiredEfficiency = 1.0;
    ASSERT_GT(c.pitch, 0.0);
    EXPECT_EQ(Evaluate(c), kFixedLengthDone);
    EXPECT_EQ(last, -1);
    c.modulari = 1;
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    ASSERT_EQ(last, 0);
    EXPECT_EQ(results[0].CodiceSerie, 1);
    // Allowance C of series 5 model 4 is 40 mm.
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 1200.0 - 80.0);
    const Figures f = Rate1(c, 1120.0, 1, c.q1, c.t1, c.rh1, c.q2, c.t2, c.rh2);
    EXPECT_DOUBLE_EQ(results[0].Rendimento, f.eff);
    EXPECT_GT(results[0].Prezzo, 0.0);
}

TEST_F(FixedLength, GroupFiveMakesTheSeries2ByPassPriceZero) {
    Candidate c = Series2();
    c.gruppo = 5;
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    const double pack = PackListPrice(1, 1, 2, 4, 1, 0, 2, 740.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5) * 0.9;
    const double damper = DamperPrice(5, 2, 4, 400.0, 740.0, 200.0, 2, 0) / 1.25;
    EXPECT_DOUBLE_EQ(results[0].Prezzo, RoundPrice(pack + damper));
}

TEST_F(FixedLength, CentreByPassBecomesSideKindForSeveralExchangers) {
    // A centre by-pass (kind 3) on a length that two exchangers share is
    // priced and rated as the side kind 2.
    Candidate c = Series2();
    c.byPassKind = 3;
    c.totalLength = 2400.0;
    ASSERT_EQ(Evaluate(c), kFixedLengthDone);
    ASSERT_EQ(last, 0);
    EXPECT_GT(results[0].NumeroRecuperatori, 1);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 2400.0 / results[0].NumeroRecuperatori);
    EXPECT_DOUBLE_EQ(results[0].DP_ByPass,
                     ByPassPressureDrop(2, 0, 4, 400.0, 2, 1500.0, results[0].LunghezzaByPass));
}

TEST_F(FixedLength, DividingPitchTriesSideCode3BeforeTwoModules) {
    // Series 1 model 5, pitch code 4 (4.545 mm, narrower than code 1's
    // 6.25 mm): one pack holds 1160 mm on side code 2 and 1660 mm on side
    // code 3. The undivided pack is the length less 2 x 30 mm; a division
    // takes another 2 x 30 mm off it.
    const struct {
        double total;
        short forced;
        short modules;
        double pack;
        short changed;
    } cases[] = {
        {1500.0, 0, 1, 1440.0, 1}, // two modules on side 2, one on side 3
        {1500.0, 1, 2, 1380.0, 0}, // a forced side code keeps the division
        {1700.0, 0, 2, 1580.0, 1}, // side code 3 divides as well
        {1100.0, 0, 1, 1040.0, 0}, // within the side-2 pack
    };
    for (const auto& k : cases) {
        Candidate c = Series1();
        c.pitchCode = 4;
        c.pitch = PlatePitchValue(1, 5, 4);
        c.sideCode = 2;
        c.totalLength = k.total;
        c.fiancoForzato = k.forced;
        c.requiredEfficiency = 1.0;
        last = -1;
        ASSERT_EQ(Evaluate(c), kFixedLengthDone) << k.total;
        ASSERT_EQ(last, 0) << k.total;
        EXPECT_EQ(results[0].NumeroModuli, k.modules) << k.total;
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.pack) << k.total;
        EXPECT_EQ(results[0].TipoFiancoChanged, k.changed) << k.total;
    }
}

TEST_F(FixedLength, Model3SplitWithCustomerSideCode3TakesTheSmallestSideCode) {
    // Series 2 model 3 (allowance 20 mm) on 1400 mm: a pack holds 940 mm on
    // side code 3, so two exchangers of 700 mm, each a pack of 700 - 40 =
    // 660 mm. With the customer's side code 3, 700 mm fits side code 1
    // (702 mm with AZ): AZ becomes 1, the allowance 1 mm, the pack 698 mm.
    // The recorded side code is 1 either way (side code 1 is tried with AZ).
    Candidate c = Series2();
    c.model = 3;
    c.plateSize = 300.0;
    c.pitch = PlatePitchValue(2, 3, 1);
    c.byPassKind = 0;
    c.byPassLength = 0.0;
    c.totalLength = 1400.0;
    c.requiredEfficiency = 1.0;
    const struct {
        short fiancoCliente;
        double pack;
        short az;
        short side;
    } cases[] = {{0, 660.0, 0, 1}, {3, 698.0, 1, 1}};
    for (const auto& k : cases) {
        c.fiancoCliente = k.fiancoCliente;
        last = -1;
        ASSERT_EQ(Evaluate(c), kFixedLengthDone) << k.fiancoCliente;
        ASSERT_EQ(last, 0);
        EXPECT_EQ(results[0].NumeroRecuperatori, 2);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 700.0);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.pack) << k.fiancoCliente;
        EXPECT_EQ(results[0].OpzAZselected, k.az) << k.fiancoCliente;
        EXPECT_EQ(results[0].OpzioneFiancoSelected, k.side) << k.fiancoCliente;
    }
    // Two exchangers: the pack price of one section times 2 (discount 0.9).
    const double pack = PackListPrice(1, 1, 2, 3, 1, 0, 0, 698.0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2) * 0.9 * 2;
    EXPECT_DOUBLE_EQ(results[0].Prezzo, RoundPrice(pack));
}

TEST_F(FixedLength, PackLongerThanAllowedIsNotRearrangedAsSeveralExchangers) {
    // 915 (a pack longer than its cap) ends the evaluation without a record;
    // it is no count of exchangers that would change the by-pass kind or the
    // side code and arrange the length again.
    //
    // Series 2 model 6 at pitch code 3 cannot be built with a centre by-pass
    // (kind 3, cap 0), while the side kind 2 holds 1700 mm: on 1200 mm with
    // a 200 mm by-pass the side kind would give one exchanger of 940 mm.
    Candidate c = Series2();
    c.model = 6;
    c.plateSize = ModelGeometry(2, 6, 0, 0);
    c.pitchCode = 3;
    c.pitch = PlatePitchValue(2, 6, 3);
    c.byPassKind = 3;
    c.totalLength = 1200.0;
    c.requiredEfficiency = -1.0;
    EXPECT_EQ(Evaluate(c), kFixedLengthDone);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(results[0].NumeroRecuperatori, 0);

    // Series 1 model 3 cannot be built on side code 1 (cap 0), while side
    // code 3 holds 1540 mm. With the customer's side code 3 the smallest side
    // code of a split (3) would be tried although no split exists.
    Candidate d = Series1();
    d.model = 3;
    d.plateSize = ModelGeometry(1, 3, 0, 0);
    d.pitch = PlatePitchValue(1, 3, 2);
    d.sideCode = 1;
    d.fiancoCliente = 3;
    d.totalLength = 300.0;
    d.requiredEfficiency = -1.0;
    EXPECT_EQ(Evaluate(d), kFixedLengthDone);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(results[0].NumeroRecuperatori, 0);
}

TEST_F(FixedLength, NoPositivePackWritesNothing) {
    const struct {
        double total;
        short twoModules;
    } cases[] = {
        {50.0, 0},  // 50 - 2 x 30 = -10 mm
        {60.0, 0},  // exactly 0 mm
        {100.0, 1}, // 40 mm, then the division takes 60 mm off it
    };
    for (const auto& k : cases) {
        Candidate c = Series1();
        c.totalLength = k.total;
        c.twoModules = k.twoModules;
        c.requiredEfficiency = -1.0;
        EXPECT_EQ(Evaluate(c), kFixedLengthDone) << k.total;
        EXPECT_EQ(last, -1) << k.total;
        EXPECT_EQ(results[0].NumeroRecuperatori, 0) << k.total;
    }
}

TEST_F(FixedLength, NonFiniteFiguresAreNeverAppended) {
    // Bad inputs are refused as no arrangement.
    const Candidate base = Series1();
    std::vector<Candidate> bad(8, base);
    bad[0].t1 = kNaN;
    bad[1].rh2 = kNaN;
    bad[2].allowedDrop = kNaN;
    bad[3].requiredEfficiency = kNaN;
    bad[4].q1 = 0.0;
    bad[5].q2 = -10.0;
    bad[6].pressure = 0.0;
    bad[7].totalLength = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(Evaluate(bad[i]), kFixedLengthNoArrangement) << i;
        EXPECT_EQ(last, -1) << i;
    }
    // A damper price over f_trsp x f_cambio = 0 is infinite: the candidate
    // passes its tests but is not appended.
    Candidate c = Series2();
    c.fTrsp = 0.0;
    EXPECT_EQ(Evaluate(c), kFixedLengthDone);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(results[0].NumeroRecuperatori, 0);
    EXPECT_DOUBLE_EQ(results[0].Prezzo, 0.0);
}

TEST_F(FixedLength, ResultArrayBound) {
    const Candidate c = Series1();
    last = 498;
    EXPECT_EQ(Evaluate(c), kFixedLengthDone);
    EXPECT_EQ(last, 499);
    EXPECT_EQ(results[499].NumeroRecuperatori, 1);
    // Full: nothing written, the last index stays at 499.
    EXPECT_EQ(Evaluate(c), kFixedLengthArrayFull);
    EXPECT_EQ(last, 499);
    for (short bad : {short(500), short(32767), short(-2), short(-32768)}) {
        last = bad;
        EXPECT_EQ(Evaluate(c), kFixedLengthArrayFull) << bad;
        EXPECT_EQ(last, bad);
    }
    last = -1;
    EXPECT_EQ(OnRecords(nullptr, last,
                        [&](ResultArray& list) {
                            return EvaluateFixedLength(PackGeometry{1, 5, 800.0, 2, c.pitch, 0.0},
                                                       Construction{.materiale = 1, .gruppoCommerciale = 1},
                                                       3, Requirement{3, 30.0, 0.0, 1000.0, 1200.0, 0},
                                                       PriceFactors{1.0, 0.9, 1.0, 1.0},
                                                       Duty{1.0, {3000.0, -5.0, 80.0}, {3000.0, 22.0, 50.0}},
                                                       list);
                        }),
              kFixedLengthArrayFull);
    EXPECT_EQ(last, -1);
}

} // namespace
