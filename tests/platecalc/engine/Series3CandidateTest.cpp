#include "platecalc/engine/Series3Candidate.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/StagedRating.h"
#include "tests/platecalc/engine/Series3Duty.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

// One configuration handed to EvaluateCandidateSerie3; a winter duty by
// default (fresh air -5 deg C 80 %, exhaust 22 deg C 40 %, 5000 m3/h each).
struct Candidate : Series3Duty {
    short lengthKind = 0;
    double length = 1000.0;
    short byPassKind = 0;
    short packs = 1;
    short modo = 0;
    short fianco = 3;
    short skipLengthCheck = 0;
    short fiancoForzato = 0;
    short divideTwo = 0;
};

// The geometry a caller loads before the evaluation: the size and the
// frames of the requested side panel.
void Load(const Candidate& c, double cut = 0.0) {
    ResetEngineState();
    State().CurrentTaglio = cut;
    SetModelGeometry(c.model);
    SetFrameConstants(c.model, 0, 0, 0, c.fianco, 0);
}

short Evaluate(const Candidate& c, PiastreResult& record) {
    return EvaluateCandidateSerie3(7, 1, c.model, c.pitch, c.lengthKind, c.length, c.byPassKind, c.packs,
                                   c.byPassSide, c.byPassLength, 0, 0, 0, c.modo,
                                   Duty{1.0, {c.qf, c.tf, c.uf}, {c.qe, c.te, c.ue}}, 1.0, 0, &record,
                                   c.fianco, c.skipLengthCheck, c.fiancoForzato, c.divideTwo, 0, 0);
}

bool Untouched(const PiastreResult& r) {
    return r.CodiceModello == 0 && r.LunghezzaAlettata == 0.0 && r.LunghezzaTotale == 0.0 &&
           r.Rendimento == 0.0 && r.NumeroRecuperatori == 0;
}

// Size 9 with side panel 3: frame width f = 30 mm, by-pass frame g = 30 mm,
// air face 724 mm (the size tables). A side by-pass (kind 2) of a given
// 200 mm beside a given 1000 mm pack: T = L + 2 f + g + B = 1290 mm. One
// module: the single-pack limit of size 9, pitch 4, side kind is 1300 mm.
TEST(Series3CandidateTest, PackGivenRecordCheckedByHand) {
    Candidate c;
    c.byPassKind = 2;
    c.byPassLength = 200.0;
    Load(c);
    PiastreResult r;
    ASSERT_EQ(Evaluate(c, r), kCandidateWritten);

    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.CodiceSerie, 2);
    EXPECT_EQ(r.GruppoCommerciale, 7);
    EXPECT_EQ(r.CodiceModello, 9);
    EXPECT_EQ(r.CodicePasso, 4);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1000.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1290.0);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.TipoFiancoChanged, 0);

    // Face velocity: 5000 / 3600 / (0.724 x 1.000) = 1.918355...
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 5000.0 / 3600.0 / 0.724, 1e-12);
    EXPECT_NEAR(r.VelocitaFrontaleEspulsa, 5000.0 / 3600.0 / 0.724, 1e-12);

    // By-pass path: face velocity 5000 / 3600 / (0.724 x 0.2) = 9.59178 m/s,
    // entry and exit 0.6 vf^2 (0.6 + 0.4 of 1.2 / 2); passage 200 - 17 =
    // 183 mm wide by the by-pass height, law 0.1776 vb^2.27.
    const double vf = 5000.0 / 3600.0 / (0.724 * 0.2);
    const double vb = 5000.0 / 3600.0 / (0.183 * State().ByPassHeight / 1000.0);
    EXPECT_NEAR(r.DP_ByPass, 0.1776 * std::pow(vb, 2.27) + 0.6 * vf * vf, 1e-9);

    // The rating is the pack rating of the same pack (one pack, powers x 1).
    const PackRating rated = CalcPackPerformance(Duty{1.0, {c.qf, c.tf, c.uf}, {c.qe, c.te, c.ue}},
                                                 PackGeometry{3, 9, State().PlateSide, 4, 0.0, 1000.0}, 1, 1,
                                                 State().AreaRatingMode, 1.0, true);
    EXPECT_DOUBLE_EQ(r.Rendimento, rated.efficiency);
    EXPECT_DOUBLE_EQ(r.TemperatureRatio, rated.ratio);
    EXPECT_DOUBLE_EQ(r.DPaRinnovo, rated.drop1);
    EXPECT_DOUBLE_EQ(r.DPaEspulsa, rated.drop2);
    EXPECT_DOUBLE_EQ(r.PerditaCarico, std::max(rated.drop1, rated.drop2));
    EXPECT_DOUBLE_EQ(r.Potenza, rated.power1);
    // Winter: the exhaust air is the warmer one and carries the condensate.
    EXPECT_DOUBLE_EQ(r.DxEspulsa, rated.condensate);
    EXPECT_EQ(r.DxRinnovo, 0.0);
    EXPECT_GT(r.DxEspulsa, 0.0);
    EXPECT_EQ(r.TempStartFrost, -99.9);
}

// The total given: L = T - 2 f - g - B = 1250 - 60 - 30 - 200 = 960 mm; a
// centre by-pass (kind 3) takes 2 g: 1500 - 60 - 60 - 200 = 1180 mm. A total
// above the single-pack limit (1300 mm for a side by-pass on size 9 pitch 4)
// or the two-module request divides the exchanger: the pack of a given total
// shrinks by 2 f - g (kind 3) or 2 f (kinds 0 and 2).
TEST(Series3CandidateTest, TotalGivenAndTwoModuleRequest) {
    struct Case {
        short kind;
        double total;
        short divideTwo;
        double pack;
        short modules;
    };
    const Case cases[] = {
        {2, 1250.0, 0, 960.0, 1},  {2, 1500.0, 0, 1150.0, 2}, {3, 1500.0, 0, 1180.0, 1},
        {3, 1500.0, 1, 1150.0, 2}, {0, 1500.0, 1, 1380.0, 2},
    };
    for (const Case& k : cases) {
        Candidate c;
        c.lengthKind = 1;
        c.length = k.total;
        c.byPassKind = k.kind;
        c.byPassLength = k.kind > 0 ? 200.0 : 0.0;
        c.divideTwo = k.divideTwo;
        Load(c);
        PiastreResult r;
        ASSERT_EQ(Evaluate(c, r), kCandidateWritten) << k.kind;
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, k.total) << k.kind;
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, k.pack) << k.kind << " " << k.divideTwo;
        EXPECT_EQ(r.NumeroModuli, k.modules) << k.kind << " " << k.divideTwo;
    }
}

// A pack given on size 6 pitch 4 (narrow plates: one module up to 1040 mm)
// needs two modules: T = 1100 + 2 x 20 grows by 2 f to 1180. Side panel 2
// has the same limit as side panel 3 on this family, so the panel stays 2
// and the change mark keeps what the record held.
TEST(Series3CandidateTest, TwoModulesKeepSidePanelWhenPanelThreeDoesNotHold) {
    Candidate c;
    c.model = 6;
    c.pitch = 4;
    c.length = 1100.0;
    c.fianco = 2;
    Load(c);
    PiastreResult r;
    r.TipoFiancoChanged = 5;
    ASSERT_EQ(Evaluate(c, r), kCandidateWritten);
    EXPECT_EQ(r.NumeroModuli, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1180.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1100.0);
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.TipoFiancoChanged, 5);
}

// The total 1 mm above the maximum is refused before any rating; at the
// maximum it is evaluated; the test is skipped on request.
TEST(Series3CandidateTest, LongerThanTheMaximumIsRefused) {
    Candidate c;
    c.lengthKind = 1;
    Load(c);
    const double limit = MaxPackLength(3, 1, 9, 4, 0, 0, 0, 0, 3);
    ASSERT_GT(limit, 0.0);
    PiastreResult r;
    c.length = limit + 1.0;
    EXPECT_EQ(Evaluate(c, r), kCandidateTooLong);
    EXPECT_TRUE(Untouched(r));
    c.skipLengthCheck = 1;
    EXPECT_EQ(Evaluate(c, r), kCandidateWritten);
    c.skipLengthCheck = 0;
    c.length = limit;
    EXPECT_EQ(Evaluate(c, r), kCandidateWritten);
}

// With a cut the record is of series code 12 and the face velocity is
// taken on the plate side less the cut: x 805 / (805 - 150).
TEST(Series3CandidateTest, CutGivesSeriesTwelveAndNetFace) {
    Candidate c;
    Load(c);
    PiastreResult plain;
    ASSERT_EQ(Evaluate(c, plain), kCandidateWritten);
    EXPECT_EQ(plain.TaglioDimensionamento, 0.0);

    Load(c, 150.0);
    PiastreResult cut;
    ASSERT_EQ(Evaluate(c, cut), kCandidateWritten);
    EXPECT_EQ(cut.CodiceSerie, 12);
    EXPECT_EQ(cut.TaglioDimensionamento, 150.0);
    const double side = State().PlateSide;
    const double face = State().FaceHeight / 1000.0;
    EXPECT_NEAR(cut.VelocitaFrontaleRinnovo, 5000.0 / 3600.0 / face / (side - 150.0) * side, 1e-12);
}

// Summer: the fresh air is the warmer one; its condensate goes to the fresh
// side and the exhaust side reports none.
TEST(Series3CandidateTest, SummerCondensateOnTheFreshSide) {
    Candidate c;
    c.tf = 32.0;
    c.uf = 70.0;
    c.te = 20.0;
    c.ue = 50.0;
    Load(c);
    PiastreResult r;
    r.DxEspulsa = 9.0;
    ASSERT_EQ(Evaluate(c, r), kCandidateWritten);
    EXPECT_GT(r.DxRinnovo, 0.0);
    EXPECT_EQ(r.DxEspulsa, 0.0);
    EXPECT_EQ(r.PercentFrostEspulsa, 0.0);
}

// Two packs in parallel: each takes half the flows and the record carries
// both packs' powers; the face velocity is that of one pack.
TEST(Series3CandidateTest, PacksInParallelMultiplyThePowers) {
    Candidate c;
    c.packs = 2;
    c.qf = 10000.0;
    c.qe = 10000.0;
    Load(c);
    PiastreResult two;
    ASSERT_EQ(Evaluate(c, two), kCandidateWritten);
    c.packs = 1;
    c.qf = 5000.0;
    c.qe = 5000.0;
    PiastreResult one;
    ASSERT_EQ(Evaluate(c, one), kCandidateWritten);
    EXPECT_EQ(two.NumeroRecuperatori, 2);
    EXPECT_DOUBLE_EQ(two.Rendimento, one.Rendimento);
    EXPECT_DOUBLE_EQ(two.Potenza, 2.0 * one.Potenza);
    EXPECT_DOUBLE_EQ(two.VelocitaFrontaleRinnovo, one.VelocitaFrontaleRinnovo);
}

// A frosting exhaust side gets its frost start searched from the fresh
// temperature towards 0 deg C; the staged rating (ModoCalcolo 3) fills the
// same fields with its own figures, powers as it gives them.
TEST(Series3CandidateTest, FrostStartAndStagedRating) {
    Candidate c;
    c.model = 16;
    Load(c);
    PiastreResult r;
    ASSERT_EQ(Evaluate(c, r), kCandidateWritten);
    ASSERT_GT(r.PercentFrostEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(r.TempStartFrost,
                     FrostStartSearch(Duty{1.0, {c.qf, c.tf, c.uf}, {c.qe, c.te, c.ue}},
                                      PackGeometry{3, 16, State().PlateSide, 4, State().PlatePitch, 1000.0},
                                      1, 1, 1.0));
    EXPECT_GT(r.TempStartFrost, -5.0);
    EXPECT_LT(r.TempStartFrost, 0.0);

    c.model = 9;
    c.modo = 3;
    c.packs = 2;
    Load(c);
    PiastreResult staged;
    ASSERT_EQ(Evaluate(c, staged), kCandidateWritten);
    double start = 0.0;
    const PackRating rated = CalcStagedPackPerformance(
        3, Duty{1.0, {c.qf, c.tf, c.uf}, {c.qe, c.te, c.ue}},
        PackGeometry{3, 9, State().PlateSide, 4, State().PlatePitch, 1000.0}, 2, start);
    EXPECT_DOUBLE_EQ(staged.Rendimento, rated.efficiency);
    EXPECT_DOUBLE_EQ(staged.Potenza, rated.power1);
    EXPECT_DOUBLE_EQ(staged.DPaRinnovo, rated.drop1);
    EXPECT_DOUBLE_EQ(staged.TempStartFrost, start);
}

// Nothing is written for a configuration that has no pack to rate or whose
// figures would not be numbers; the codes of the geometry stand.
TEST(Series3CandidateTest, RefusalsLeaveTheRecordUntouched) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        Candidate c;
        short code;
    };
    Candidate totalTooShort;
    totalTooShort.lengthKind = 1;
    totalTooShort.length = 50.0; // less than the two frames of 30 mm
    Candidate byPassTakesAll = totalTooShort;
    byPassTakesAll.length = 300.0;
    byPassTakesAll.byPassKind = 2;
    byPassTakesAll.byPassLength = 300.0;
    Candidate packZero;
    packZero.length = 0.0;
    Candidate nanTemp;
    nanTemp.tf = nan;
    Candidate nanLength;
    nanLength.length = nan;
    Candidate infFlow;
    infFlow.qf = std::numeric_limits<double>::infinity();
    Candidate kind2;
    kind2.lengthKind = 2;
    Candidate noPacks;
    noPacks.packs = 0;
    Candidate noSize;
    noSize.model = 21;
    const Case cases[] = {
        {"total shorter than the frames", totalTooShort, kCandidateRefused},
        {"by-pass longer than the total", byPassTakesAll, kCandidateRefused},
        {"pack of 0", packZero, kCandidateRefused},
        {"fresh temperature not a number", nanTemp, kCandidateRefused},
        {"length not a number", nanLength, kCandidateRefused},
        {"infinite flow", infFlow, kCandidateRefused},
        {"length kind 2", kind2, kCandidateRefused},
        {"no packs", noPacks, kCandidateRefused},
        {"size 21", noSize, kCandidateNoSize},
    };
    for (const Case& k : cases) {
        Load(k.c.model == 21 ? Candidate{} : k.c);
        PiastreResult r;
        EXPECT_EQ(Evaluate(k.c, r), k.code) << k.name;
        EXPECT_TRUE(Untouched(r)) << k.name;
    }
    // A record index outside the result array is not written.
    Candidate c;
    Load(c);
    EXPECT_EQ(EvaluateCandidateSerie3(1, 1, 9, 4, 0, 1000.0, 0, 1, 0, 0.0, 0, 0, 0, 0,
                                      Duty{1.0, {5000, -5, 80}, {5000, 22, 40}}, 1.0, kPiastreResultCount,
                                      PiastreResults, 3, 0, 0, 0, 0, 0),
              kCandidateRefused);
}

// A pitch code without plates on the size has no plate pitch.
TEST(Series3CandidateTest, PitchWithoutPlatesIs913) {
    Candidate c;
    c.pitch = 12;
    Load(c);
    PiastreResult r;
    EXPECT_EQ(Evaluate(c, r), kCandidateNoPitch);
    EXPECT_TRUE(Untouched(r));
}

} // namespace
