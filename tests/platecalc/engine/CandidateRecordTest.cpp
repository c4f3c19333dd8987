/*
 * Checks how a candidate's figures and its pack rating are written into a PiastreResult, and the
 * two checks that the numbers are finite. SampleFigures and SampleRating supply one complete set
 * of finite inputs. The write test compares the record with that set field by field, while the
 * sweeps take a fresh sample or record each round and change a single field, so a failure comes
 * from that field alone.
 */
#include "platecalc/engine/CandidateRecord.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

namespace {

using namespace ostrel;

// The double figures all differ from one another, so one written to the wrong record field fails
// its comparison. Series 5 is chosen because the record must show it under another number, 1.
CandidateRecordFigures SampleFigures() {
    CandidateRecordFigures f;
    f.exchangers = 2;
    f.series = 5;
    f.gruppoCommerciale = 3;
    f.model = 4;
    f.pitchCode = 8;
    f.packLength = 1180.0;
    f.byPassLength = 200.0;
    f.lengthPerExchanger = 1450.0;
    f.tipoFiancoChanged = 1;
    f.sideSelected = 2;
    f.rfSelected = 1;
    f.azSelected = 1;
    f.modules = 2;
    f.price = 4321.0;
    f.discount = 0.8;
    f.dpByPass = 37.5;
    f.tempStartFrost = -6.4;
    f.velocityFresh = 2.1;
    f.velocityExhaust = 2.3;
    return f;
}

// The outlet, power and dry figures are not set here and keep the defaults of PackRating. Those
// defaults must be finite, because the finite check is expected to pass on this sample unchanged.
PackRating SampleRating() {
    PackRating r;
    r.efficiency = 71.0;
    r.ratio = 0.72;
    r.drop1 = 140.0;
    r.drop2 = 155.0;
    r.condensate = 4.2;
    r.frostShare = 12.0;
    return r;
}

TEST(CandidateRecordTest, WritesEveryCommonFieldAndLeavesTheOthers) {
    PiastreResult rec;
    rec.CalcCOP_Pot = 9.0; // not a common field: stays
    rec.DxRinnovo = 5.0;   // cleared: the condensate is on the exhaust side
    // With -5 and 22 as the last two arguments, the 4.2 of condensate and the 12 of frost share
    // must land in the Espulsa fields, and DxRinnovo must drop from its preset 5 to 0.
    WriteCandidateRecord(rec, SampleFigures(), SampleRating(), -5.0, 22.0);

    EXPECT_EQ(rec.NumeroRecuperatori, 2);
    EXPECT_EQ(rec.CodiceSerie, 1); // series 5 is recorded as series 1
    EXPECT_EQ(rec.GruppoCommerciale, 3);
    EXPECT_EQ(rec.CodiceModello, 4);
    EXPECT_EQ(rec.CodicePasso, 8);
    EXPECT_EQ(rec.LunghezzaAlettata, 1180.0);
    EXPECT_EQ(rec.LunghezzaByPass, 200.0);
    EXPECT_EQ(rec.LunghezzaTotale, 1450.0);
    EXPECT_EQ(rec.TipoFiancoChanged, 1);
    EXPECT_EQ(rec.OpzioneFiancoSelected, 2);
    // SampleFigures sets no such flag: the 1 follows from its side code 2.
    EXPECT_EQ(rec.OpzioneCDselected, 1);
    EXPECT_EQ(rec.OpzRFselected, 1);
    EXPECT_EQ(rec.OpzAZselected, 1);
    EXPECT_EQ(rec.NumeroModuli, 2);
    EXPECT_EQ(rec.Prezzo, 4321.0);
    EXPECT_EQ(rec.ScontoEffettivo, 0.8);
    EXPECT_EQ(rec.DP_ByPass, 37.5);
    EXPECT_EQ(rec.TempStartFrost, -6.4);
    EXPECT_EQ(rec.VelocitaFrontaleRinnovo, 2.1);
    EXPECT_EQ(rec.VelocitaFrontaleEspulsa, 2.3);
    // The record keeps one drop for the two of the rating: 155 is drop2, here also the larger.
    EXPECT_EQ(rec.PerditaCarico, 155.0);
    EXPECT_EQ(rec.DxEspulsa, 4.2);
    EXPECT_EQ(rec.DxRinnovo, 0.0);
    EXPECT_EQ(rec.PercentFrostEspulsa, 12.0);
    EXPECT_EQ(rec.CalcCOP_Pot, 9.0);
}

TEST(CandidateRecordTest, SideCodesOneAndTwoAloneSetTheCdFlag) {
    for (const auto& [side, cd] : {std::pair<short, short>{0, 0}, {1, 1}, {2, 1}, {3, 0}}) {
        CandidateRecordFigures f = SampleFigures();
        f.sideSelected = side;
        PiastreResult rec;
        // 7 is neither expected value, so a writer that left the flag untouched for side codes 0
        // and 3 would fail too.
        rec.OpzioneCDselected = 7;
        WriteCandidateRecord(rec, f, SampleRating(), 20.0, 20.0);
        EXPECT_EQ(rec.OpzioneCDselected, cd) << "side code " << side;
    }
}

TEST(CandidateRecordTest, AnyFigureThatIsNotFiniteFailsTheCheck) {
    EXPECT_TRUE(CandidateFiguresFinite(SampleFigures(), SampleRating()));
    // Infinity is tried beside NaN because a test for NaN alone would let it through.
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    using F = CandidateRecordFigures;
    using R = PackRating;
    // Pointers to members let one loop spoil each field in turn. The list is kept by hand: a
    // double added to the struct is not covered until it is named here.
    const std::initializer_list<double F::*> figureFields = {
        &F::packLength, &F::byPassLength,   &F::lengthPerExchanger, &F::price,          &F::discount,
        &F::dpByPass,   &F::tempStartFrost, &F::velocityFresh,      &F::velocityExhaust};
    const std::initializer_list<double R::*> ratingFields = {
        &R::efficiency, &R::ratio,         &R::t1Out,    &R::rh1Out,    &R::t2Out,
        &R::rh2Out,     &R::drop1,         &R::drop2,    &R::power1,    &R::power2,
        &R::condensate, &R::dryEfficiency, &R::dryRatio, &R::frostShare};
    for (const double x : bad) {
        int i = 0;
        for (const auto field : figureFields) {
            F f = SampleFigures();
            f.*field = x;
            EXPECT_FALSE(CandidateFiguresFinite(f, SampleRating())) << "figure " << i++ << " = " << x;
        }
        i = 0;
        for (const auto field : ratingFields) {
            R r = SampleRating();
            r.*field = x;
            EXPECT_FALSE(CandidateFiguresFinite(SampleFigures(), r)) << "rating figure " << i++ << " = " << x;
        }
    }
}

TEST(CandidateRecordTest, RecordCheckTakesEveryFigureButThePrice) {
    using P = PiastreResult;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A default record has to pass first, otherwise the failures expected below would prove
    // nothing about the field set to NaN.
    EXPECT_TRUE(RecordFiguresFinite(PiastreResult{}));
    // A figure of each kind the candidates and verifications fill: length,
    // rating, frost start, by-pass drop, cut and reference figures.
    for (const auto field :
         {&P::LunghezzaTotale, &P::Rendimento, &P::TempStartFrost, &P::DP_ByPass, &P::TaglioDimensionamento,
          &P::CalcCOP, &P::DPe_std, &P::Eta_wet_Qar_bal_designT}) {
        PiastreResult r;
        r.*field = nan;
        EXPECT_FALSE(RecordFiguresFinite(r));
    }
    // The price is the caller's to check.
    PiastreResult r;
    r.Prezzo = nan;
    EXPECT_TRUE(RecordFiguresFinite(r));
}

} // namespace
