#include "platecalc/engine/SizingEvaluation.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/LengthSizing.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/Series10.h"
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

// The inputs of one candidate, by default series 2 model 4 (plate 400 mm,
// allowance C 20 mm) at pitch code 2, no by-pass, free length, winter
// design point, 60 % efficiency asked (60 / 1.01 as the selection passes
// it) within 150 Pa (x 1.03).
struct Candidate : CandidateOptions {
    short series = 2;
    short model = 4;
    double plateSize = 400.0;
    short pitchCode = 2;
    double pitch = 0.0; // set from the pitch table
    short gruppo = 2;
    double maxPackLength = 0.0; // set from the pack-length table
    double externalLimit = 0.0;
    short limitKind = 0;
    short tipoRendimentoMin = 3;
    double required = 60.0 / 1.01;
    double allowedDrop = 150.0 * 1.03;
    double q1 = 1500.0, t1 = -5.0, rh1 = 80.0;
    double q2 = 1400.0, t2 = 22.0, rh2 = 50.0;
    short step = 20;
    short fiancoCliente = 0;
    double reference = 0.0;
    short modulari = 0;
};

Candidate Series2(short model, short pitchCode, short byPassKind = 0) {
    Candidate c;
    c.model = model;
    c.plateSize = ModelGeometry(2, model, 0, 0);
    c.pitchCode = pitchCode;
    c.pitch = PlatePitchValue(2, model, pitchCode);
    c.byPassKind = byPassKind;
    c.maxPackLength = MaxPackLength(2, 1, model, pitchCode, byPassKind, 0, 0, 0, 3);
    return c;
}

class SizingEvaluation : public RecordsTest {
protected:
    short Evaluate(const Candidate& c) {
        Construction k = c.BaseConstruction();
        k.gruppoCommerciale = c.gruppo;
        k.opzioneFiancoCliente = c.fiancoCliente;
        k.apparecchiModulari = c.modulari;
        k.lengthStep = c.step;
        return OnRecords(results.data(), last, [&](ResultArray& list) {
            return EvaluateSizing(
                k, PackGeometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, 0.0}, c.maxPackLength,
                Requirement{c.tipoRendimentoMin, c.required, c.reference, c.allowedDrop, c.externalLimit,
                            c.limitKind},
                c.Prices(), Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, list, best, mark);
        });
    }

    // Fresh start of a model: no record, best length 12000 mm, mark 0.
    void NewModel() {
        last = -1;
        best = 12000.0;
        mark = 0;
        results[0] = PiastreResult{};
    }

    // The allowed drop with which the shortest pack of the candidate is the
    // given length (the drop law is monotonic: bisection on the drop).
    static double DropForLowerBound(const Candidate& c, double length) {
        double lo = 1.0;
        double hi = 100000.0;
        for (int i = 0; i < 200; ++i) {
            const double mid = std::sqrt(lo * hi);
            const double l = MinimumPackLength(c.series, c.model, c.plateSize, c.pitch, c.pressure, c.q1,
                                               c.q2, c.t1, c.t2, mid, c.required, GroupReleaseCode(c.gruppo));
            (l > length ? lo : hi) = mid;
        }
        return hi;
    }

    short last = -1;
    double best = 12000.0;
    short mark = 0;
};

TEST_F(SizingEvaluation, Series2CandidateSizedIntoTwoExchangersAsWorkedByHand) {
    const Candidate c = Series2(4, 2);
    ASSERT_DOUBLE_EQ(c.maxPackLength, 1240.0);
    ASSERT_EQ(Evaluate(c), kSizingDone);
    ASSERT_EQ(last, 0);
    EXPECT_EQ(mark, 0);
    const PiastreResult& r = results[0];

    // Sizing: the shortest pack for 154.5 Pa is about 320 mm and misses 60 /
    // 1.01 %; so does the maximum pack of 1240 mm. 1.7 x 1240 = 2108 mm,
    // rounded to 50 mm: 2100 mm, which meets it; the first midpoint (1240 +
    // 2100) / 2 = 1670 mm is within 0.4 % and ends the search.
    short status = 0;
    const double lower = MinimumPackLength(2, 4, 400.0, c.pitch, 1.0, 1500.0, 1400.0, -5.0, 22.0,
                                           c.allowedDrop, c.required, GroupReleaseCode(2));
    EXPECT_DOUBLE_EQ(SizePackLength(2, 4, 2, 400.0, 0.0, lower, 1240.0, 0.0, GroupReleaseCode(2), 1500.0,
                                    -5.0, 80.0, 1400.0, 22.0, 50.0, 3, c.required, 1.0, status, 0.0),
                     1670.0);
    EXPECT_EQ(status, 1);
    // Step 20: trunc((1670 + 10) / 20) x 20 = 1680 mm. 1680 + 2 x 20 = 1720
    // mm is above the 1240 mm of one exchanger: two exchangers, each with
    // trunc((840 + 10) / 20) x 20 = 840 mm, 840 + 2 x 20 = 880 mm long.
    EXPECT_DOUBLE_EQ(best, 1680.0);
    EXPECT_EQ(r.NumeroRecuperatori, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 840.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 880.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 0.0);
    // Pitch code 2 does not divide and there is no by-pass: one module.
    EXPECT_EQ(r.NumeroModuli, 1);
    // Side code 1 (with AZ) does not hold 880 mm, side code 2 does.
    ASSERT_LT(MaxPackLength(2, 1, 4, 2, 0, 1, 0, 0, 1), 880.0);
    ASSERT_GE(MaxPackLength(2, 1, 4, 2, 0, 0, 0, 0, 2), 880.0);
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.OpzioneCDselected, 1);
    EXPECT_EQ(r.OpzRFselected, 0);
    EXPECT_EQ(r.OpzAZselected, 0);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_EQ(r.CodiceSerie, 2);
    EXPECT_EQ(r.CodiceModello, 4);
    EXPECT_EQ(r.CodicePasso, 2);
    EXPECT_EQ(r.GruppoCommerciale, 2);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.9);
    EXPECT_DOUBLE_EQ(r.DP_ByPass, 0.0);

    // Price: family-2 row of model 4, rate row 4 for pitch code 2 (no
    // rescaling): k 3, F0 32, R 146. Length part 146 x 0.84 = 122.64, P =
    // 154.64; K = 0.9 x 3 = 2.7; x 1000 x 2.7 x 3.675 (row 1: column 5 /
    // column 4) / 1936.27 (currency of row 1) = 792.4594...; x discount 0.9
    // x 2 exchangers = 1426.427; rounded 1426.
    EXPECT_DOUBLE_EQ(r.Prezzo, 1426.0);

    // Rating: two packs of 840 mm at the design point, powers doubled.
    const PackRating rated =
        CalcPackPerformance(Duty{1.0, {1500.0, -5.0, 80.0}, {1400.0, 22.0, 50.0}},
                            PackGeometry{2, 4, 400.0, 2, 0.0, 840.0}, 2, GroupReleaseCode(2), 0, 1.0, true);
    EXPECT_DOUBLE_EQ(r.Rendimento, rated.efficiency);
    EXPECT_DOUBLE_EQ(r.TemperatureRatio, rated.ratio);
    EXPECT_DOUBLE_EQ(r.TempRinnovoOut, rated.t1Out);
    EXPECT_DOUBLE_EQ(r.UReEspulsaOut, rated.rh2Out);
    EXPECT_DOUBLE_EQ(r.DPaRinnovo, rated.drop1);
    EXPECT_DOUBLE_EQ(r.DPaEspulsa, rated.drop2);
    EXPECT_DOUBLE_EQ(r.PerditaCarico, std::max(rated.drop1, rated.drop2));
    EXPECT_DOUBLE_EQ(r.Potenza, 2.0 * rated.power1);
    EXPECT_DOUBLE_EQ(r.PotenzaSensibile, 2.0 * rated.power2);
    EXPECT_DOUBLE_EQ(r.EtaDry, rated.dryEfficiency);
    EXPECT_DOUBLE_EQ(r.RTdry, rated.dryRatio);
    // Winter: the exhaust is the warmer air; series 2 condensate is not
    // doubled.
    EXPECT_DOUBLE_EQ(r.DxEspulsa, rated.condensate);
    EXPECT_DOUBLE_EQ(r.PercentFrostEspulsa, rated.frostShare);
    EXPECT_DOUBLE_EQ(r.DxRinnovo, 0.0);
    EXPECT_DOUBLE_EQ(r.TempStartFrost,
                     rated.frostShare > 0.0
                         ? FrostStartSearch(Duty{1.0, {1500.0, -5.0, 80.0}, {1400.0, 22.0, 50.0}},
                                            PackGeometry{2, 4, 400.0, 2, c.pitch, 840.0}, GroupReleaseCode(2),
                                            2, 1.0)
                         : kFrostStartNotSearched);
    EXPECT_DOUBLE_EQ(r.VelocitaFrontaleRinnovo, PackFaceVelocity(2, 0, 4, 1500.0 / 7200.0, 840.0));
    EXPECT_DOUBLE_EQ(r.VelocitaFrontaleEspulsa, PackFaceVelocity(2, 0, 4, 1400.0 / 7200.0, 840.0));
}

TEST_F(SizingEvaluation, Series2CandidateWithAGivenByPass) {
    // Series 2 model 4 pitch code 1 with a side by-pass (kind 2) of a given
    // 200 mm on the fresh air: the shortest pack for the drop (about 343
    // mm) meets the efficiency; the nearest step, 340 mm, is below it, so
    // the pack is 360 mm. One exchanger of 360 + 2 x 20 + (200 + 20) = 620
    // mm; with a by-pass the side code starts at 3.
    Candidate c = Series2(4, 1, 2);
    c.byPassLength = 200.0;
    ASSERT_EQ(Evaluate(c), kSizingDone);
    ASSERT_EQ(last, 0);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 360.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 620.0);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.OpzioneCDselected, 0);
    EXPECT_DOUBLE_EQ(r.DP_ByPass, ByPassPressureDrop(2, 0, 4, 400.0, 2, 1500.0, 200.0));
    // Pack: k 3, F0 32, R 167; (167 x 0.36 + 32) x 1000 x 2.7 x 3.675 /
    // 1936.27 x 0.9 = 424.87. By-pass on price row 1 times
    // the group-2 factor 0.94, one damper of kind 2 on the group's row.
    const double pack = 92.12 * 1000.0 * 2.7 * 3.675 / 1936.27 * 0.9;
    EXPECT_NEAR(PackListPrice(1, 1, 2, 4, 1, 0, 2, 360.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) * 0.9, pack, 1e-9);
    const double byPass = ByPassAndDamperPrice(1, 2, 4, 400.0, 360.0, 200.0, 0, 1, 0, 1.0, 0.9, 0) * 0.94;
    const double damper = DamperPrice(2, 2, 4, 400.0, 360.0, 200.0, 2, 0);
    ASSERT_GT(byPass, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(pack + byPass + damper));
}

TEST_F(SizingEvaluation, SideCode1PricesWithAzFrames) {
    // Series 2 model 3 pitch code 1: the shortest pack for the drop (about
    // 472 mm) already meets the efficiency; step 20 gives 480 mm, one
    // exchanger. Side code 1 holds it: the total is 480 + 2 x 1 = 482 mm
    // and the pack is priced with AZ, which takes 0.038 H off F0 of a model
    // up to 3. Family-2 row of model 3, pitch code 1: k 2.5, F0 24, R 138;
    // K = 2.5 (model 3).
    //   AZ: (138 x 0.48 + 24 - 0.038 x 138) x 1000 x 2.5 x 3.675 / 1936.27
    //       x 0.9 = 84.996 x ... = 362.971; rounded 363.
    //   the customer's side code 3 (no AZ): (66.24 + 24) x ... = 385.366,
    //       385; total 480 + 2 x 20 = 520 mm.
    const struct {
        short fiancoCliente;
        double total;
        short side;
        double price;
    } cases[] = {{0, 482.0, 1, 363.0}, {3, 520.0, 3, 385.0}};
    for (const auto& k : cases) {
        Candidate c = Series2(3, 1);
        c.fiancoCliente = k.fiancoCliente;
        NewModel();
        ASSERT_EQ(Evaluate(c), kSizingDone) << k.fiancoCliente;
        ASSERT_EQ(last, 0);
        const PiastreResult& r = results[0];
        EXPECT_EQ(r.NumeroRecuperatori, 1);
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 480.0);
        EXPECT_DOUBLE_EQ(best, 480.0);
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, k.total) << k.fiancoCliente;
        EXPECT_EQ(r.OpzioneFiancoSelected, k.side) << k.fiancoCliente;
        EXPECT_EQ(r.OpzioneCDselected, k.side == 1 ? 1 : 0);
        // The record keeps the AZ input.
        EXPECT_EQ(r.OpzAZselected, 0);
        EXPECT_DOUBLE_EQ(r.Prezzo, k.price) << k.fiancoCliente;
    }
}

TEST_F(SizingEvaluation, ProductionStepOfTheSizedLength) {
    // A low requirement is met at the shortest pack, which the allowed drop
    // sets: the sized length is that lower bound, and the production step
    // never rounds below it. Series 2 model 6 pitch
    // code 1 (one pack holds up to 1440 mm on side code 3).
    const struct {
        double lower;
        short step;
        short modulari;
        double pack;
    } cases[] = {
        {1234.0, 20, 0, 1240.0}, // trunc(1244 / 20) x 20
        {1234.0, 50, 0, 1250.0}, // trunc(1259 / 50) x 50
        {1225.0, 20, 0, 1240.0}, // trunc(1235 / 20) x 20 = 1220 is below the bound: one step up
        {1234.0, 20, 1, 1300.0}, // modular: trunc(1284 / 100) x 100 = 1200 is below the bound
        {1180.0, 20, 1, 1200.0}, // modular: trunc(1230 / 100) x 100
        {690.0, 20, 1, 800.0},   // modular model 6: 700 mm becomes 800 mm
        {690.0, 20, 0, 700.0},
    };
    for (const auto& k : cases) {
        Candidate c = Series2(6, 1);
        c.required = 1.0;
        c.step = k.step;
        c.modulari = k.modulari;
        if (k.modulari == 1) {
            c.maxPackLength = 1800.0; // the modular pack limit of model 6
        }
        c.allowedDrop = DropForLowerBound(c, k.lower);
        NewModel();
        ASSERT_EQ(Evaluate(c), kSizingDone) << k.lower;
        ASSERT_EQ(last, 0) << k.lower;
        EXPECT_EQ(results[0].NumeroRecuperatori, 1) << k.lower;
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.pack)
            << k.lower << " " << k.step << " " << k.modulari;
        EXPECT_DOUBLE_EQ(best, k.pack) << k.lower;
    }
}

TEST_F(SizingEvaluation, Series10RoundsTo20AndTakes2OffWithoutByPass) {
    // Series 10 model 5, pitch code 1, side code 1 without by-pass. With a
    // requirement of 1 % the sized length is the shortest pack of the
    // series-10 drop search; it is rounded to 20 mm and 2 mm come off.
    Candidate c;
    c.series = 10;
    c.model = 5;
    c.plateSize = ModelGeometry(10, 5, 0, 0);
    c.pitchCode = 1;
    c.pitch = PlatePitchValue(10, 5, 1);
    c.maxPackLength = MaxPackLength(10, 1, 5, 1, 0, 0, 0, 0, 1);
    c.required = 1.0;
    c.q1 = 1000.0;
    c.q2 = 1000.0;
    ASSERT_GT(c.plateSize, 0.0);
    ASSERT_GT(c.pitch, 0.0);
    const double lower =
        Series10MinLengthByPressure(1.0, 10, 5, 1, c.q1, c.q2, c.plateSize, c.allowedDrop, c.t1, c.t2,
                                    c.required, c.maxPackLength > 1000.0 ? 1 : 0);
    ASSERT_LT(lower, kSeries10NoLength);
    ASSERT_EQ(Evaluate(c), kSizingDone);
    ASSERT_EQ(last, 0);
    const double pack = RoundToStep(lower, 20.0) - 2.0;
    EXPECT_EQ(results[0].NumeroRecuperatori, 1);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, pack);
    EXPECT_DOUBLE_EQ(std::fmod(pack, 20.0), 18.0);
    EXPECT_EQ(results[0].CodiceSerie, 10);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 1);
}

TEST_F(SizingEvaluation, NotShorterThanTheBestLengthOnlyFromTheFourthRecordOn) {
    // The default candidate sizes to 1680 mm.
    const Candidate c = Series2(4, 2);
    const struct {
        short mark;
        double best;
        short code;
    } cases[] = {
        {2, 1000.0, kSizingDone},        // the first three records are never refused
        {3, 1680.0, kSizingNotShorter},  // equal is not shorter
        {3, 1000.0, kSizingNotShorter},  // longer
        {3, 1700.0, kSizingDone},        // shorter
        {40, 1680.0, kSizingNotShorter}, // any later record
    };
    for (const auto& k : cases) {
        NewModel();
        mark = k.mark;
        best = k.best;
        EXPECT_EQ(Evaluate(c), k.code) << k.mark << " " << k.best;
        if (k.code == kSizingDone) {
            EXPECT_EQ(last, 0);
            EXPECT_EQ(mark, 0); // the mark takes the new record's index
            EXPECT_DOUBLE_EQ(best, 1680.0);
        } else {
            EXPECT_EQ(last, -1);
            EXPECT_EQ(mark, k.mark);
            EXPECT_DOUBLE_EQ(best, k.best);
            EXPECT_EQ(results[0].NumeroRecuperatori, 0);
        }
    }
}

TEST_F(SizingEvaluation, CeilingAndModularRefuseTwoExchangers) {
    // The default candidate: 1680 mm fits two exchangers of 880 mm, 1760 mm
    // in all, while the arrangement of 1680 mm asks for 1680 + 40 = 1720 mm.
    const struct {
        double limit;
        short modulari;
        short code;
        double best;
    } cases[] = {
        {-1760.0, 0, kSizingDone, 1680.0},
        // The arrangement fits, the two exchangers do not: refused, but
        // the best length is taken.
        {-1750.0, 0, kSizingNotReachable, 1680.0},
        // Not even the arrangement fits: the best length stays.
        {-1710.0, 0, kSizingNotReachable, 12000.0},
        // Modular exchangers never come in two: refused before the best
        // length.
        {0.0, 1, kSizingNotReachable, 12000.0},
    };
    for (const auto& k : cases) {
        Candidate c = Series2(4, 2);
        c.externalLimit = k.limit;
        c.limitKind = k.limit < 0.0 ? 2 : 0;
        c.modulari = k.modulari;
        NewModel();
        EXPECT_EQ(Evaluate(c), k.code) << k.limit << " " << k.modulari;
        EXPECT_DOUBLE_EQ(best, k.best) << k.limit << " " << k.modulari;
        EXPECT_EQ(last, k.code == kSizingDone ? 0 : -1);
    }
}

TEST_F(SizingEvaluation, KindFiveSizesAtTheFixedDryPointAndRecordsTheDesignPoint) {
    // Series 2 model 4 pitch code 1, 55 % dry efficiency.
    Candidate c = Series2(4, 1);
    c.tipoRendimentoMin = 5;
    c.required = 55.0;
    c.q2 = 1000.0; // unbalanced, so that the fixed point differs from the design point
    const short release = GroupReleaseCode(2);
    const double lower = MinimumPackLength(2, 4, c.plateSize, c.pitch, 1.0, c.q1, c.q2, c.t1, c.t2,
                                           c.allowedDrop, c.required, release);
    short fixedStatus = 0;
    short designStatus = 0;
    const double fixed = SizePackLength(2, 4, 1, c.plateSize, 0.0, lower, c.maxPackLength, 0.0, release, c.q1,
                                        5.0, 0.0, c.q1, 25.0, 0.0, 5, c.required, 1.0, fixedStatus, 0.0);
    const double design =
        SizePackLength(2, 4, 1, c.plateSize, 0.0, lower, c.maxPackLength, 0.0, release, c.q1, c.t1, c.rh1,
                       c.q2, c.t2, c.rh2, 5, c.required, 1.0, designStatus, 0.0);
    ASSERT_EQ(fixedStatus, 1);
    ASSERT_NE(RoundToStep(fixed, 20.0), RoundToStep(design, 20.0));
    ASSERT_EQ(Evaluate(c), kSizingDone);
    ASSERT_EQ(last, 0);
    const PiastreResult& r = results[0];
    ASSERT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, RoundToStep(fixed, 20.0));
    const PackRating rated = CalcPackPerformance(Duty{1.0, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}},
                                                 PackGeometry{2, 4, c.plateSize, 1, 0.0, r.LunghezzaAlettata},
                                                 1, release, 0, 1.0, true);
    EXPECT_DOUBLE_EQ(r.Rendimento, rated.efficiency);
    EXPECT_DOUBLE_EQ(r.EtaDry, rated.dryEfficiency);
    EXPECT_DOUBLE_EQ(r.DPaEspulsa, rated.drop2);
}

TEST_F(SizingEvaluation, ModuleCount) {
    // Series 2 model 3 pitch code 1 sizes to 480 mm. A division keeps the
    // sized pack; RF keeps one module whatever is asked.
    const struct {
        short twoModules;
        short rf;
        short modules;
        double pack;
    } cases[] = {{0, 0, 1, 480.0}, {1, 0, 2, 480.0}, {1, 1, 1, 480.0}};
    for (const auto& k : cases) {
        Candidate c = Series2(3, 1);
        c.twoModules = k.twoModules;
        c.rf = k.rf;
        c.maxPackLength = MaxPackLength(2, 1, 3, 1, 0, 0, k.rf, 0, 3);
        NewModel();
        ASSERT_EQ(Evaluate(c), kSizingDone) << k.twoModules << " " << k.rf;
        ASSERT_EQ(last, 0);
        EXPECT_EQ(results[0].NumeroModuli, k.modules) << k.twoModules << " " << k.rf;
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.pack) << k.twoModules << " " << k.rf;
    }
}

TEST_F(SizingEvaluation, DivisionLengthensTheExchangerAndKeepsThePack) {
    // Series 2 model 3 pitch code 1 sizes to 480 mm (see
    // SideCode1PricesWithAzFrames). On the customer's side code 3 the
    // exchanger is 480 + 2 x 20 = 520 mm; divided on request, the pack stays
    // 480 mm and the exchanger grows by the division's 2 x 20 mm to 560 mm.
    // A ceiling that 520 mm meets and 560 mm does not refuses the divided
    // exchanger with 2; the best length is taken all the same. On a free
    // side code the record takes side code 1, whose AZ frames give 480 + 2
    // x 1 mm, and the division's 40 mm stay: 522 mm.
    const struct {
        double limit;
        short fiancoCliente;
        short twoModules;
        short code;
        double total;
    } cases[] = {
        {-540.0, 3, 0, kSizingDone, 520.0},       {-540.0, 3, 1, kSizingNotReachable, 0.0},
        {-559.0, 3, 1, kSizingNotReachable, 0.0}, {-560.0, 3, 1, kSizingDone, 560.0},
        {0.0, 3, 1, kSizingDone, 560.0},          {0.0, 0, 1, kSizingDone, 522.0},
    };
    for (const auto& k : cases) {
        Candidate c = Series2(3, 1);
        c.externalLimit = k.limit;
        c.limitKind = k.limit < 0.0 ? 2 : 0;
        c.fiancoCliente = k.fiancoCliente;
        c.twoModules = k.twoModules;
        NewModel();
        SCOPED_TRACE(testing::Message() << k.limit << " " << k.fiancoCliente << " " << k.twoModules);
        ASSERT_EQ(Evaluate(c), k.code);
        EXPECT_DOUBLE_EQ(best, 480.0);
        if (k.code != kSizingDone) {
            EXPECT_EQ(last, -1);
            EXPECT_EQ(results[0].NumeroRecuperatori, 0);
            continue;
        }
        ASSERT_EQ(last, 0);
        const PiastreResult& r = results[0];
        EXPECT_EQ(r.NumeroModuli, k.twoModules == 1 ? 2 : 1);
        EXPECT_EQ(r.OpzioneFiancoSelected, k.fiancoCliente == 3 ? 3 : 1);
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 480.0);
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, k.total);
    }
}

TEST_F(SizingEvaluation, DivisionOfTwoExchangersLengthensBoth) {
    // The default candidate sizes to 1680 mm: two exchangers of 840 + 2 x 20
    // = 880 mm, 1760 mm in all. Divided on request each grows by 2 x 20 mm
    // to 920 mm, 1840 mm in all: a ceiling of 1760 mm now refuses it.
    const struct {
        double limit;
        short code;
    } cases[] = {{-1760.0, kSizingNotReachable}, {-1839.0, kSizingNotReachable}, {-1840.0, kSizingDone}};
    for (const auto& k : cases) {
        Candidate c = Series2(4, 2);
        c.externalLimit = k.limit;
        c.limitKind = 2;
        c.twoModules = 1;
        NewModel();
        SCOPED_TRACE(k.limit);
        ASSERT_EQ(Evaluate(c), k.code);
        EXPECT_DOUBLE_EQ(best, 1680.0);
        if (k.code != kSizingDone) {
            EXPECT_EQ(last, -1);
            continue;
        }
        ASSERT_EQ(last, 0);
        EXPECT_EQ(results[0].NumeroRecuperatori, 2);
        EXPECT_EQ(results[0].NumeroModuli, 2);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 840.0);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 920.0);
    }
    // Two exchangers of a pack set by the drop, 1200 mm, with a maximum pack
    // of 650 mm: the arrangement takes 1200 + 40 = 1240 mm within 2 x 650;
    // two exchangers of 600 + 40 = 640 mm, 1280 mm in all, fit 1300 mm, but
    // divided they are 2 x 680 = 1360 mm: above twice the maximum, code 1.
    Candidate c = Series2(6, 1);
    c.required = 1.0;
    c.allowedDrop = DropForLowerBound(c, 1200.0);
    c.maxPackLength = 650.0;
    c.fiancoCliente = 3;
    for (short two : {short{0}, short{1}}) {
        c.twoModules = two;
        NewModel();
        SCOPED_TRACE(two);
        ASSERT_EQ(Evaluate(c), two == 1 ? kSizingNoArrangement : kSizingDone);
        EXPECT_DOUBLE_EQ(best, 1200.0);
        if (two == 0) {
            EXPECT_EQ(results[0].NumeroRecuperatori, 2);
            EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 600.0);
            EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 640.0);
        }
    }
}

// A free selection of series 1 on a winter duty with the two-module request:
// every record keeps the pack its sizing found, the exchanger grows by the
// division, and the rated drop and efficiency are those the sizing ensured.
TEST_F(SizingEvaluation, TwoModuleRequestKeepsTheSizedPacksOfAFreeSelection) {
    const double required = 60.0 / 1.01;
    const double allowed = 150.0 * 1.03;
    const short release = GroupReleaseCode(2);
    results.assign(kSelectionMaxResults, PiastreResult{});
    const short n = SelectExchangers(
        1, Construction{.materiale = 1, .gruppoCommerciale = 2, .twoModules = 1, .lengthStep = 20}, 1,
        HeightLimit{}, 0, 0, Requirement{3, 60.0, 0.0, 150.0, 0.0, 0},
        Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, PriceFactors{}, 1.0, results.data(),
        CustomerTerms{0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0});
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    for (short i = 0; i < n; ++i) {
        const PiastreResult r = results[static_cast<std::size_t>(i)];
        const short m = r.CodiceModello;
        const short p = r.CodicePasso;
        SCOPED_TRACE(testing::Message() << "size " << m << " pitch " << p);
        ASSERT_EQ(r.CodiceSerie, 1);
        EXPECT_EQ(r.NumeroModuli, 2);
        // The sizing of the candidate, rounded to the 20 mm step (halved
        // and rounded again for two exchangers).
        const double plate = ModelGeometry(1, m, 0, 0);
        const double pitch = PlatePitchValue(1, m, p);
        const double lower = MinimumPackLength(1, m, plate, pitch, 1.0, 3000.0, 2800.0, -5.0, 22.0, allowed,
                                               required, release);
        short status = 0;
        const double sized =
            SizePackLength(1, m, p, plate, 0.0, lower, MaxPackLength(1, 1, m, p, 0, 0, 0, 0, 3), 0.0, release,
                           3000.0, -5.0, 80.0, 2800.0, 22.0, 50.0, 3, required, 1.0, status, 0.0);
        ASSERT_EQ(status, 1);
        double pack = RoundToStep(sized, 20.0);
        if (pack < lower) {
            pack += 20.0; // never rounded below the bound of the drop
        }
        if (r.NumeroRecuperatori == 2) {
            pack = RoundToStep(pack / 2.0, 20.0);
        }
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, pack);
        // Frames 2h and the division's 2h (no by-pass, side code 3): size
        // 16 (h 40 mm) sizes to its lower bound of about 101 mm, 120 mm
        // after the step, and is 120 + 80 + 80 = 280 mm long.
        const double h = ModelGeometry(1, m, 0, 2);
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, pack + 4.0 * h);
        EXPECT_LE(r.PerditaCarico, allowed * 1.1);
        EXPECT_GE(r.Rendimento, required * 0.996);
    }
}

TEST_F(SizingEvaluation, RefusalsWriteNothing) {
    const Candidate base = Series2(4, 2);
    std::vector<std::pair<Candidate, short>> bad(11, {base, kSizingNoArrangement});
    bad[0].first.t1 = kNaN;
    bad[1].first.rh2 = kNaN;
    bad[2].first.allowedDrop = kNaN;
    bad[3].first.required = std::numeric_limits<double>::infinity();
    bad[4].first.q1 = 0.0;
    bad[5].first.q2 = -10.0;
    bad[6].first.pressure = 0.0;
    bad[7].first.step = 0;
    // Efficiency kinds outside 1 to 5 are never met.
    bad[8] = {base, kSizingNotReachable};
    bad[8].first.tipoRendimentoMin = 0;
    bad[9] = {base, kSizingNotReachable};
    bad[9].first.tipoRendimentoMin = 6;
    // No pack is buildable: not even the lower bound fits.
    bad[10].first.maxPackLength = 0.0;
    for (std::size_t i = 0; i < bad.size(); ++i) {
        NewModel();
        EXPECT_EQ(Evaluate(bad[i].first), bad[i].second) << i;
        EXPECT_EQ(last, -1) << i;
        EXPECT_DOUBLE_EQ(best, 12000.0) << i;
        EXPECT_EQ(results[0].NumeroRecuperatori, 0) << i;
    }
}

TEST_F(SizingEvaluation, NonFiniteFiguresAreNeverAppended) {
    // A side by-pass (kind 2) has a damper, priced over f_trsp x f_cambio:
    // with f_trsp 0 the price is infinite. The candidate is done but not
    // appended, and the last index and the mark stay.
    Candidate c = Series2(4, 1, 2);
    c.byPassLength = 200.0;
    NewModel();
    ASSERT_EQ(Evaluate(c), kSizingDone);
    ASSERT_EQ(last, 0);
    EXPECT_GT(results[0].Prezzo, 0.0);
    EXPECT_GT(results[0].LunghezzaByPass, 0.0);
    c.fTrsp = 0.0;
    NewModel();
    mark = 7;
    EXPECT_EQ(Evaluate(c), kSizingDone);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(mark, 7);
    EXPECT_EQ(results[0].NumeroRecuperatori, 0);
    EXPECT_DOUBLE_EQ(results[0].Prezzo, 0.0);
}

TEST_F(SizingEvaluation, ResultArrayBound) {
    const Candidate c = Series2(3, 1);
    last = 498;
    EXPECT_EQ(Evaluate(c), kSizingDone);
    EXPECT_EQ(last, 499);
    EXPECT_EQ(mark, 499);
    EXPECT_EQ(results[499].NumeroRecuperatori, 1);
    // Full: nothing written, the code stays 0 and the last index at 499, so
    // the count of results never passes 500.
    results[499] = PiastreResult{};
    mark = 0;
    best = 12000.0;
    EXPECT_EQ(Evaluate(c), kSizingDone);
    EXPECT_EQ(last, 499);
    EXPECT_EQ(mark, 500);
    EXPECT_EQ(results[499].NumeroRecuperatori, 0);
    // A last index outside -1 to 499 writes nothing and stays.
    for (short bad : {short(500), short(32767), short(-2), short(-32768)}) {
        last = bad;
        mark = 0;
        EXPECT_EQ(Evaluate(c), kSizingDone) << bad;
        EXPECT_EQ(last, bad);
    }
    last = -1;
    mark = 0;
    EXPECT_EQ(OnRecords(nullptr, last,
                        [&](ResultArray& list) {
                            return EvaluateSizing(
                                Construction{.materiale = 1, .gruppoCommerciale = 2, .lengthStep = 20},
                                PackGeometry{2, 3, 300.0, 1, c.pitch, 0.0}, c.maxPackLength,
                                Requirement{3, c.required, 0.0, c.allowedDrop, 0.0, 0},
                                PriceFactors{1.0, 0.9, 1.0, 1.0},
                                Duty{1.0, {1500.0, -5.0, 80.0}, {1400.0, 22.0, 50.0}}, list, best, mark);
                        }),
              kSizingDone);
    EXPECT_EQ(last, -1);
}

} // namespace
