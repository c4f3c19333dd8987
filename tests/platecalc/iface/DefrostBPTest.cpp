// DefrostBP as a client calls it: each test on a fresh load, the object made
// by its class factory, the inputs put and the method called through the
// virtual table or IDispatch; RecOutTemp and MixTemperature read back.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ostrel;
using namespace ostreltest;

namespace {

// Each test on a fresh load of the library, so it starts from the state at load.
class DefrostBP : public FreshClient {};

struct Exchanger {
    SHORT series, model, pitch, mode;
};

struct Air {
    double tr, rhr, te, rhe;
};

struct Answer {
    double qbp = -1, rec = -1, mix = -1;
};

void PutInputs(IPiastre* p, const Exchanger& x, const Air& air) {
    p->put_SerieScelta(x.series);
    p->put_ModelloScelto(x.model);
    p->put_CodiceDelPassoScelto(x.pitch);
    p->put_ModoCalcolo(x.mode);
    p->put_GruppoCommerciale(1);
    p->put_PressioneAtmosferica(1013.25);
    p->put_TempInAriaRinnovo(air.tr);
    p->put_UmidRelRinnovoIN(air.rhr);
    p->put_TempInAriaEspulsa(air.te);
    p->put_UmidRelEspulsaIn(air.rhe);
}

Answer CallDefrost(const Exchanger& x, const Air& air, double luAl, double qar, double qae) {
    PiastreObject p;
    PutInputs(p.get(), x, air);
    Answer a;
    EXPECT_EQ(p->DefrostBP(luAl, qar, qae, &a.qbp), S_OK);
    EXPECT_EQ(p->get_RecOutTemp(&a.rec), S_OK);
    EXPECT_EQ(p->get_MixTemperature(&a.mix), S_OK);
    return a;
}

// One exchanger of each family, in both calculation modes.
const Exchanger kFamilies[] = {
    {1, 5, 3, 1}, {1, 5, 3, 2}, // A: flat plates
    {2, 4, 1, 1}, {2, 4, 1, 2}, // B: corrugated, small sizes
    {3, 9, 1, 1}, {3, 9, 1, 2}, // C: series 3, large sizes
    {3, 5, 1, 1}, {12, 9, 1, 1},
};

TEST_F(DefrostBP, ColdFreshAirIsPartlyLedRoundThePack) {
    const double qar = 1500;
    for (const Exchanger& x : kFamilies) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << x.series << " model " << x.model << " mode " << x.mode);
        const Air winter{-25, 80, 22, 60};
        const Answer a = CallDefrost(x, winter, 500, qar, 1500);
        // The last trial is a whole number of the finest steps (Qar / 10000)
        // below the flow, plus 0.8 %.
        const double steps = a.qbp / 1.008 / (qar / 10000);
        EXPECT_NEAR(steps, std::round(steps), 1e-6);
        EXPECT_GT(a.qbp, qar / 10000 * 1.008);
        EXPECT_LT(a.qbp, qar);
        // The fresh air leaves the pack warmer, and the mix lies between
        // the by-passed air and the pack's outlet; the fresh outlet stays
        // below the exhaust inlet, for the pair of packs of mode 2 as well.
        EXPECT_GT(a.rec, winter.tr);
        EXPECT_LT(a.rec, winter.te);
        EXPECT_DOUBLE_EQ(a.mix, ((qar - a.qbp) * a.rec + a.qbp * winter.tr) / qar);
        EXPECT_GT(a.mix, winter.tr);
        EXPECT_LT(a.mix, a.rec);
        // Colder fresh air needs at least as much by-pass.
        const Answer colder = CallDefrost(x, Air{-35, 80, 22, 60}, 500, qar, 1500);
        EXPECT_GE(colder.qbp, a.qbp);
    }
}

TEST_F(DefrostBP, MildFreshAirNeedsOnlyTheSmallestTrial) {
    // No trial freezes: each pass stops at its first trial, Qar / 10000 x 1.008.
    for (const Exchanger& x : kFamilies) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << x.series << " model " << x.model << " mode " << x.mode);
        const Air mild{5, 80, 22, 60};
        const Answer a = CallDefrost(x, mild, 500, 2000, 1800);
        EXPECT_NEAR(a.qbp, 0.2016, 1e-12);
        EXPECT_GT(a.rec, mild.tr);
        EXPECT_LT(a.rec, mild.te);
        EXPECT_DOUBLE_EQ(a.mix, ((2000 - a.qbp) * a.rec + a.qbp * mild.tr) / 2000);
    }
}

TEST_F(DefrostBP, FreshAirWarmerThanTheExhaustLeavesCooledNotMarked) {
    // The flat-plate frost figure has no outlet where the exhaust does not
    // condense; the fresh air then leaves at the pack's dry outlet.
    // (Mode 2 rates the pair of packs with the fresh air as the colder side,
    // so only the single pack is checked here.)
    const Air summer{32, 40, 24, 50};
    for (const Exchanger& x : kFamilies) {
        if (x.mode == 2) {
            continue;
        }
        SCOPED_TRACE(::testing::Message()
                     << "series " << x.series << " model " << x.model << " mode " << x.mode);
        const Answer a = CallDefrost(x, summer, 500, 1500, 1500);
        EXPECT_NEAR(a.qbp, 0.1512, 1e-12);
        EXPECT_LE(a.rec, summer.tr);
        EXPECT_GT(a.rec, summer.te);
        EXPECT_GE(a.mix, a.rec);
        EXPECT_LE(a.mix, summer.tr);
    }
}

TEST_F(DefrostBP, SeriesWithoutAFamilyAnswersNoByPass) {
    const Air winter{-25, 80, 22, 60};
    for (const SHORT series : {SHORT{8}, SHORT{11}, SHORT{0}, SHORT{13}, SHORT{-3}}) {
        const Answer a = CallDefrost({series, 5, 1, 1}, winter, 500, 1500, 1500);
        EXPECT_EQ(a.qbp, 0.0) << series;
        EXPECT_EQ(a.rec, winter.tr) << series;
        EXPECT_EQ(a.mix, winter.tr) << series;
    }
}

TEST_F(DefrostBP, UnusableInputsAnswerNoByPassAndNoNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        Exchanger x;
        Air air;
        double luAl, qar, qae, temperature;
    };
    const Air winter{-25, 80, 22, 60};
    const Case cases[] = {
        {{1, 5, 3, 1}, winter, 500, 0, 1500, -25},             // no fresh air
        {{2, 4, 1, 1}, winter, 500, -100, 1500, -25},          // negative fresh air
        {{3, 9, 1, 1}, winter, 500, 1500, 0, -25},             // no exhaust
        {{1, 5, 3, 2}, winter, 0, 1500, 1500, -25},            // no pack
        {{3, 9, 1, 2}, winter, nan, 1500, 1500, -25},          // length not a number
        {{2, 4, 1, 2}, winter, 500, inf, 1500, -25},           // infinite flow
        {{1, 5, 3, 1}, {nan, 80, 22, 60}, 500, 1500, 1500, 0}, // fresh air not a number
        {{3, 9, 1, 1}, {-25, 80, inf, 60}, 500, 1500, 1500, -25},
        {{1, 5, 20, 1}, winter, 500, 1500, 1500, -25}, // a pitch without plates
        {{4, 2, 1, 1}, winter, 500, 1500, 1500, -25},  // a series without geometry
        {{3, 25, 1, 1}, winter, 500, 1500, 1500, -25}, // a size outside the codes
        {{7, 3, 1, 1}, winter, 500, 1500, 1500, -25},  // a series the cell model does not rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series " << c.x.series << " qar " << c.qar << " qae " << c.qae
                                          << " luAl " << c.luAl);
        const Answer a = CallDefrost(c.x, c.air, c.luAl, c.qar, c.qae);
        EXPECT_EQ(a.qbp, 0.0);
        EXPECT_EQ(a.rec, c.temperature);
        EXPECT_EQ(a.mix, c.temperature);
    }
    // Series 7 is rated by the pair of packs.
    const Answer paired = CallDefrost({7, 3, 1, 2}, winter, 500, 1500, 1500);
    EXPECT_GT(paired.qbp, 0.0);
    EXPECT_GT(paired.rec, winter.tr);
    PiastreObject p;
    EXPECT_EQ(p->DefrostBP(500, 1500, 1500, nullptr), E_POINTER);
}

TEST_F(DefrostBP, AFreshFlowMuchSmallerThanTheExhaustStaysFinite) {
    // The trial that sends all the fresh air round the pack leaves no flow
    // through it; tiny and lopsided flows give numbers, never NaN.
    for (const Exchanger& x : kFamilies) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << x.series << " model " << x.model << " mode " << x.mode);
        for (const double qar : {1.0, 1e-3, 333.3}) {
            const Answer a = CallDefrost(x, Air{-40, 90, 25, 90}, 500, qar, 5000);
            EXPECT_TRUE(std::isfinite(a.qbp));
            EXPECT_GT(a.qbp, 0.0);
            EXPECT_LE(a.qbp, qar * 1.008 * (1 + 1e-12));
            EXPECT_TRUE(std::isfinite(a.rec));
            EXPECT_TRUE(std::isfinite(a.mix));
        }
    }
}

TEST_F(DefrostBP, PacksFreezingAtEveryTrialSendAllTheFreshAirRound) {
    // Almost no exhaust: every pack flow freezes down to the trial that sends
    // all the fresh air round the pack (pack flow 0, nothing to freeze). Each
    // pass steps back from it; the answer is 1.008 Qar, and the last outlet
    // is the fresh inlet, so the mix is the fresh air too.
    const Exchanger xs[] = {{1, 5, 3, 2}, {2, 4, 1, 1}, {2, 4, 1, 2}, {3, 9, 1, 1},
                            {3, 9, 1, 2}, {3, 5, 1, 1}, {12, 9, 1, 1}};
    for (const Exchanger& x : xs) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << x.series << " model " << x.model << " mode " << x.mode);
        const Answer a = CallDefrost(x, Air{-40, 90, 25, 90}, 500, 5000, 1);
        EXPECT_NEAR(a.qbp, 5040.0, 1e-9);
        EXPECT_EQ(a.rec, -40.0);
        EXPECT_NEAR(a.mix, -40.0, 1e-12);
    }
}

// The by-pass of one call with a cut (put Taglio) and a safety factor.
Answer CallWith(const Exchanger& x, double taglio, double safetyFactor, double* safetyAfter = nullptr) {
    PiastreObject p;
    PutInputs(p.get(), x, Air{-25, 80, 22, 60});
    p->put_Taglio(taglio);
    p->put_SafetyFactor(safetyFactor);
    Answer a;
    EXPECT_EQ(p->DefrostBP(500, 1500, 1500, &a.qbp), S_OK);
    p->get_RecOutTemp(&a.rec);
    p->get_MixTemperature(&a.mix);
    if (safetyAfter != nullptr) {
        p->get_SafetyFactor(safetyAfter);
    }
    return a;
}

TEST_F(DefrostBP, Series12RatesTheCutAndTheSafetyFactorScalesTheSurface) {
    const Exchanger cut{12, 9, 1, 1};
    const Answer none = CallWith(cut, 0, 0);
    const Answer with100 = CallWith(cut, 100, 0);
    // A cut outside 50 to 250 mm counts as none.
    const Answer with10 = CallWith(cut, 10, 0);
    EXPECT_NE(with100.qbp, none.qbp);
    EXPECT_EQ(with10.qbp, none.qbp);
    EXPECT_EQ(with10.rec, none.rec);

    // A safety factor of 20 % takes a fifth off the surface; one outside
    // -50 to 50 % is reset to 0 and rates the whole surface.
    const Exchanger flat{1, 5, 3, 1};
    const Answer whole = CallWith(flat, 0, 0);
    const Answer smaller = CallWith(flat, 0, 20);
    double after = -1;
    const Answer reset = CallWith(flat, 0, 60, &after);
    EXPECT_NE(smaller.qbp, whole.qbp);
    EXPECT_EQ(reset.qbp, whole.qbp);
    EXPECT_EQ(reset.rec, whole.rec);
    EXPECT_EQ(after, 0.0);
}

TEST_F(DefrostBP, Series12LeavesNoCutForTheNextCall) {
    // The series-12 call sets the module-wide cut from Taglio; a series-3
    // call after it must rate the pack without a cut, as on a fresh object.
    // Size 9 keeps one pack, size 16 is split into two by the cut.
    for (const SHORT model : {SHORT{9}, SHORT{16}}) {
        SCOPED_TRACE(::testing::Message() << "model " << model);
        const SHORT pitch = model == 16 ? 5 : 1;
        CallWith({12, model, pitch, 1}, 0, 0); // a cut of 0 clears whatever was left
        const Answer fresh = CallWith({3, model, pitch, 1}, 0, 0);
        const Answer cut = CallWith({12, model, pitch, 1}, 100, 0);
        EXPECT_TRUE(cut.qbp != fresh.qbp || cut.rec != fresh.rec);
        const Answer after = CallWith({3, model, pitch, 1}, 0, 0);
        EXPECT_EQ(after.qbp, fresh.qbp);
        EXPECT_EQ(after.rec, fresh.rec);
        EXPECT_EQ(after.mix, fresh.mix);
    }
}

TEST_F(DefrostBP, DispatchGivesWhatTheVirtualTableGives) {
    PiastreObject p;
    PutInputs(p.get(), {3, 9, 1, 1}, Air{-25, 80, 22, 60});
    double direct = -1;
    ASSERT_EQ(p->DefrostBP(500, 1500, 1500, &direct), S_OK);
    HRESULT hr = E_FAIL;
    const DISPID id = DispidOf(p.get(), "DefrostBP", &hr);
    ASSERT_EQ(hr, S_OK);
    EXPECT_EQ(id, 121);
    InvokeResult r = Invoke(p.get(), id, DISPATCH_METHOD, {Double(500), Double(1500), Double(1500)});
    ASSERT_EQ(r.hr, S_OK);
    ASSERT_EQ(r.value.vt, VT_R8);
    EXPECT_EQ(r.value.dblVal, direct);
    // The outlet temperature property reads what the call wrote.
    InvokeResult rec = Invoke(p.get(), DispidOf(p.get(), "RecOutTemp"), DISPATCH_PROPERTYGET, {});
    ASSERT_EQ(rec.hr, S_OK);
    double expected = 0;
    p->get_RecOutTemp(&expected);
    EXPECT_EQ(rec.value.dblVal, expected);
}

} // namespace
