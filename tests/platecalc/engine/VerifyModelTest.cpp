#include "platecalc/engine/VerifyModel.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/VerifyEvaluation.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "tests/platecalc/engine/CandidateOptions.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The inputs of one verification beside the shared options.
struct Config : CandidateOptions {
    short precision = 1;
    short series = 1;
    short model = 5;
    short pitchCode = 2;
    short tipoLunghezza = 0;
    double length = 1140.0;
    short n = 1;
    short gruppo = 1;
    short ospedale = 0;
    short fiancoCliente = 3;
    short modular = 0;
    short modo = 0;
    double q1 = 3000.0, t1 = -15.0, rh1 = 80.0;
    double q2 = 2500.0, t2 = 22.0, rh2 = 50.0;
    double safety = 1.0;
    short fiancoForzato = 0;
    short scMo = 0;
};

// Series 1 model 5 (plate 800 mm, frame allowance C 30 mm), pitch code 2
// (not a dividing pitch), a 1140 mm plate pack on side code 3. Winter.
Config Series1() {
    return Config{};
}

// Series 2 model 4 (plate 400 mm, allowance 20 mm), pitch code 2, a total
// length of 1000 mm given.
Config Series2() {
    Config c;
    c.series = 2;
    c.model = 4;
    c.tipoLunghezza = 1;
    c.length = 1000.0;
    c.gruppo = 2;
    c.q1 = 800.0;
    c.q2 = 600.0;
    c.fCambio = 1.25;
    return c;
}

// What the verification settled and hands to the evaluation.
struct Settled {
    double pack = 0.0;
    double byPass = 0.0;
    short az = 0;
    short side = 3;
};

class VerifyModel : public RecordsTest {
protected:
    short Verify(const Config& c) { return Verify(c, results.data()); }
    static short Verify(const Config& c, PiastreResult* r) {
        Construction k = c.BaseConstruction();
        k.gruppoCommerciale = c.gruppo;
        k.opzioneFiancoCliente = c.fiancoCliente;
        k.fiancoForzato = c.fiancoForzato;
        k.opzioneOspedale = c.ospedale;
        return VerifyModello(c.precision, k, c.series, c.model, c.pitchCode, c.tipoLunghezza, c.length, c.n,
                             c.Prices(), Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, c.modo,
                             c.safety, r, c.scMo);
    }

    // The evaluation called directly, from a fresh state, with what the
    // verification should have settled.
    static std::vector<PiastreResult> Direct(const Config& c, const Settled& s, short& code) {
        ResetEngineState();
        SetGridSize(c.precision);
        std::vector<PiastreResult> r(kPiastreResultCount);
        Construction k = c.BaseConstruction();
        k.gruppoCommerciale = c.gruppo;
        k.byPassLength = s.byPass;
        k.options.opzioneAZ = s.az;
        k.fiancoForzato = c.fiancoForzato;
        code = EvaluateVerification(
            c.modo,
            PackGeometry{c.series, c.model, ModelGeometry(c.series, c.model, c.rf, 0), c.pitchCode,
                         PlatePitchValue(c.series, c.model, c.pitchCode), s.pack},
            k, c.n, c.rf, c.Prices(), Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, r.data(),
            s.side, c.tipoLunghezza);
        return r;
    }

    static void ExpectSameRecord(const PiastreResult& a, const PiastreResult& b) {
        EXPECT_EQ(a.NumeroRecuperatori, b.NumeroRecuperatori);
        EXPECT_EQ(a.CodiceSerie, b.CodiceSerie);
        EXPECT_EQ(a.CodiceModello, b.CodiceModello);
        EXPECT_EQ(a.CodicePasso, b.CodicePasso);
        EXPECT_EQ(a.OpzRFselected, b.OpzRFselected);
        EXPECT_EQ(a.OpzAZselected, b.OpzAZselected);
        EXPECT_EQ(a.OpzioneFiancoSelected, b.OpzioneFiancoSelected);
        EXPECT_EQ(a.NumeroModuli, b.NumeroModuli);
        EXPECT_EQ(a.LunghezzaAlettata, b.LunghezzaAlettata);
        EXPECT_EQ(a.LunghezzaByPass, b.LunghezzaByPass);
        EXPECT_EQ(a.LunghezzaTotale, b.LunghezzaTotale);
        EXPECT_EQ(a.Rendimento, b.Rendimento);
        EXPECT_EQ(a.Potenza, b.Potenza);
        EXPECT_EQ(a.TempRinnovoOut, b.TempRinnovoOut);
        EXPECT_EQ(a.TempEspulsaOut, b.TempEspulsaOut);
        EXPECT_EQ(a.DPaRinnovo, b.DPaRinnovo);
        EXPECT_EQ(a.DPaEspulsa, b.DPaEspulsa);
        EXPECT_EQ(a.Prezzo, b.Prezzo);
        EXPECT_EQ(a.ScontoEffettivo, b.ScontoEffettivo);
        EXPECT_EQ(a.TempStartFrost, b.TempStartFrost);
        EXPECT_EQ(a.DP_ByPass, b.DP_ByPass);
        EXPECT_EQ(a.CalcCOP, b.CalcCOP);
        EXPECT_EQ(a.DPr_std, b.DPr_std);
        EXPECT_EQ(a.P_mm, b.P_mm);
    }
};

// Series 1, plate-pack length given, no by-pass: the evaluation gets the
// chosen pack as it stands. By hand: the total is 1140 + 2 x 30 = 1200 mm,
// one module (pitch code 2 does not divide), side code 3 as asked.
TEST_F(VerifyModel, Series1WithoutByPassWritesTheEvaluationsRecord) {
    Config c = Series1();
    c.scMo = 3078;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(State().ScMoMarker, 3078);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.CodiceSerie, 1);
    EXPECT_EQ(r.CodiceModello, 5);
    EXPECT_EQ(r.CodicePasso, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1140.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 0.0);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.9);
    EXPECT_DOUBLE_EQ(r.P_mm, PlatePitchValue(1, 5, 2));
    EXPECT_GT(r.Rendimento, 0.0);
    EXPECT_GT(r.Prezzo, 0.0);

    const std::vector<PiastreResult> copy = results;
    short code = 0;
    c.scMo = 0;
    const std::vector<PiastreResult> direct = Direct(c, Settled{1140.0, 0.0, 0, 3}, code);
    ASSERT_EQ(code, kVerificationWritten);
    ExpectSameRecord(copy[0], direct[0]);
}

// Series 1 with a side by-pass of a given length, plate-pack length given:
// the by-pass length goes to the evaluation as given; any other price list
// clears the marker.
TEST_F(VerifyModel, Series1WithGivenByPass) {
    State().ScMoMarker = 3078;
    Config c = Series1();
    c.byPassKind = 1;
    c.byPassLength = 300.0;
    c.scMo = 3519;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(State().ScMoMarker, 0);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, 300.0);
    // The record's total is the evaluation's: pack, two allowances, the
    // by-pass and one more allowance, 1140 + 60 + 300 + 30.
    EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 1530.0);
    EXPECT_GT(results[0].DP_ByPass, 0.0);

    const std::vector<PiastreResult> copy = results;
    short code = 0;
    const std::vector<PiastreResult> direct = Direct(c, Settled{1140.0, 300.0, 0, 3}, code);
    ASSERT_EQ(code, kVerificationWritten);
    ExpectSameRecord(copy[0], direct[0]);
}

// Series 1 with a by-pass to be sized: its length is the by-pass length for
// the chosen pack.
TEST_F(VerifyModel, Series1SizesTheByPassForThePack) {
    Config c = Series1();
    c.byPassKind = 1;
    short rf = 0;
    const double b = ByPassLengthForPack(1, 0, 0, 0, 5, 1140.0, 1, 0.0, c.q1, PlatePitchValue(1, 5, 2),
                                         GroupReleaseCode(1), rf, 0);
    ASSERT_GT(b, 0.0);
    ResetEngineState();
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, b);

    const std::vector<PiastreResult> copy = results;
    short code = 0;
    const std::vector<PiastreResult> direct = Direct(c, Settled{1140.0, b, 0, 3}, code);
    ASSERT_EQ(code, kVerificationWritten);
    ExpectSameRecord(copy[0], direct[0]);
}

// Series 2, total length given, no by-pass: the pack is the total less two
// allowances, 1000 - 2 x 20 = 960 mm. The customer's side code 2 holds the
// 1000 mm (limit 1240 mm) and stays.
TEST_F(VerifyModel, Series2TotalLengthWithoutByPass) {
    Config c = Series2();
    c.fiancoCliente = 2;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.CodiceSerie, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 960.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1000.0);
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.TipoFiancoChanged, 0);

    const std::vector<PiastreResult> copy = results;
    short code = 0;
    const std::vector<PiastreResult> direct = Direct(c, Settled{960.0, 0.0, 0, 2}, code);
    ASSERT_EQ(code, kVerificationWritten);
    ExpectSameRecord(copy[0], direct[0]);
}

// Series 2, total length given, with a by-pass to be sized: the split of the
// total length gives the by-pass and the pack.
TEST_F(VerifyModel, Series2TotalLengthWithByPass) {
    Config c = Series2();
    c.byPassKind = 1;
    c.latoByPass = 1;
    double pack = 0.0;
    short rf = 0;
    const double b = SplitTotalLength(2, 4, 0, 0, 0, PlatePitchValue(2, 4, 2), c.q2, 1, 0.0, 1000.0,
                                      GroupReleaseCode(2), pack, rf, 0);
    ASSERT_GT(b, 0.0);
    ASSERT_GT(pack, 0.0);
    ResetEngineState();
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, b);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, pack);

    const std::vector<PiastreResult> copy = results;
    short code = 0;
    const std::vector<PiastreResult> direct = Direct(c, Settled{pack, b, 0, 3}, code);
    ASSERT_EQ(code, kVerificationWritten);
    ExpectSameRecord(copy[0], direct[0]);
}

// A customer side code below 3 is raised to the smallest that holds the
// exchanger; side code 1 brings the AZ frames (allowance 1 mm), so a 600 mm
// pack of series 2 model 4 has a total of 600 + 2 x 1 = 602 mm (side code 1
// holds 702 mm). A code of 3 is never raised; series 1 knows side code 3
// only.
TEST_F(VerifyModel, SideCodeIsRaisedWhenTooSmall) {
    Config c = Series2();
    c.tipoLunghezza = 0;
    c.length = 600.0;
    c.fiancoCliente = 0;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 1);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);
    EXPECT_EQ(results[0].OpzAZselected, 1);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 602.0);

    // A given total of 700 mm fits side code 1 too: the split is made again
    // with the AZ frames, 700 - 2 x 1 = 698 mm of pack.
    SetUp();
    c.tipoLunghezza = 1;
    c.length = 700.0;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 1);
    EXPECT_EQ(results[0].OpzAZselected, 1);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 698.0);

    // 1100 mm with its frames passes side code 1 (702 mm): side code 2.
    c.tipoLunghezza = 0;
    SetUp();
    c.length = 1100.0;
    c.fiancoCliente = 1;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 2);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);
    EXPECT_EQ(results[0].OpzAZselected, 0);

    SetUp();
    c.fiancoCliente = 3;
    results[0].TipoFiancoChanged = 1; // the routine clears it
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 3);
    EXPECT_EQ(results[0].TipoFiancoChanged, 0);

    SetUp();
    Config s1 = Series1();
    s1.fiancoCliente = 2;
    ASSERT_EQ(Verify(s1), kVerificationWritten);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 3);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);
}

// The maximum plate-pack length of series 1 model 5 pitch code 2 on side
// code 3 is 2460 mm, 3000 mm with the centre by-pass kind 3. A centre by-pass
// of 400 mm takes two allowances, two partitions and itself: p + 60 + 40 +
// 400, so a 2500 mm pack is exactly at the limit and 2500.5 mm is over it.
// Without by-pass p + 60: 2400 passes, 2401 is over.
TEST_F(VerifyModel, MaximumPackLengthGives915) {
    ASSERT_DOUBLE_EQ(MaxPackLength(1, 1, 5, 2, 3, 0, 0, 0, 3), 3000.0);
    ASSERT_DOUBLE_EQ(MaxPackLength(1, 1, 5, 2, 0, 0, 0, 0, 3), 2460.0);
    Config c = Series1();
    c.length = 2401.0;
    EXPECT_EQ(Verify(c), kVerifyTooLong);
    EXPECT_EQ(results[0].CodiceSerie, 0); // nothing written
    c.length = 2400.0;
    EXPECT_EQ(Verify(c), kVerificationWritten);

    SetUp();
    c.byPassKind = 3;
    c.byPassLength = 400.0;
    c.length = 2500.5;
    EXPECT_EQ(Verify(c), kVerifyTooLong);
    EXPECT_EQ(results[0].CodiceSerie, 0);
    c.length = 2500.0;
    EXPECT_EQ(Verify(c), kVerificationWritten);
}

// The other codes the verification gives, each from an input of its own.
TEST_F(VerifyModel, CodesOfTheVerification) {
    // Pitch code 9 does not exist for series 1 model 5.
    Config c = Series1();
    c.pitchCode = 9;
    EXPECT_EQ(Verify(c), kVerifyNoSuchPitch);
    EXPECT_EQ(results[0].CodiceSerie, 0);

    // No series admitted for this material; with material 4 only series 5
    // is, not the series asked.
    c = Series1();
    c.materiale = 7;
    EXPECT_EQ(Verify(c), kVerifyNotAdmitted);
    c.materiale = 4;
    EXPECT_EQ(Verify(c), kVerifyNotAdmitted);
    EXPECT_EQ(results[0].CodiceSerie, 0);

    // A total length the frames use up leaves no plate pack: the
    // evaluation's 0.
    c = Series2();
    c.length = 30.0;
    EXPECT_EQ(Verify(c), kVerificationNoPack);
    EXPECT_EQ(results[0].CodiceSerie, 0);
}

// Mode 3 with the by-pass on the fresh side: the fresh air runs through the
// packs in series, so the by-pass is sized for the whole fresh flow; on the
// exhaust side the exhaust flow is shared by the n packs.
TEST_F(VerifyModel, ByPassFlowInSeriesIsNotShared) {
    Config c = Series1();
    c.modo = 3;
    c.n = 2;
    c.byPassKind = 1;
    const double pitch = PlatePitchValue(1, 5, 2);
    const short release = GroupReleaseCode(1);
    short rf = 0;
    const double whole = ByPassLengthForPack(1, 0, 0, 0, 5, 1140.0, 1, 0.0, c.q1, pitch, release, rf, 0);
    const double half = ByPassLengthForPack(1, 0, 0, 0, 5, 1140.0, 1, 0.0, c.q1 / 2, pitch, release, rf, 0);
    const double exhaustHalf =
        ByPassLengthForPack(1, 0, 0, 0, 5, 1140.0, 1, 0.0, c.q2 / 2, pitch, release, rf, 0);
    ASSERT_NE(whole, half);
    ResetEngineState();
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, whole);

    SetUp();
    c.latoByPass = 1;
    ASSERT_EQ(Verify(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, exhaustHalf);
}

// Bad input is refused before anything is set: record 0 and the marker stay
// as they were.
TEST_F(VerifyModel, RefusesBadInput) {
    struct Case {
        const char* what;
        void (*change)(Config&);
    };
    const Case cases[] = {
        {"length kind 2", [](Config& c) { c.tipoLunghezza = 2; }},
        {"length kind -1", [](Config& c) { c.tipoLunghezza = -1; }},
        {"length 0", [](Config& c) { c.length = 0.0; }},
        {"length below 0", [](Config& c) { c.length = -100.0; }},
        {"length NaN", [](Config& c) { c.length = kNaN; }},
        {"length infinite", [](Config& c) { c.length = kInf; }},
        {"mode 5", [](Config& c) { c.modo = 5; }},
        {"mode -1", [](Config& c) { c.modo = -1; }},
        {"no exchanger", [](Config& c) { c.n = 0; }},
        {"11 staged packs of series 1",
         [](Config& c) {
             c.modo = 3;
             c.n = 11;
         }},
        {"10 staged packs of series 2",
         [](Config& c) {
             c = Series2();
             c.modo = 4;
             c.n = 10;
         }},
        {"series 0", [](Config& c) { c.series = 0; }},
        {"series 13", [](Config& c) { c.series = 13; }},
        {"fresh temperature NaN", [](Config& c) { c.t1 = kNaN; }},
        {"exhaust humidity infinite", [](Config& c) { c.rh2 = kInf; }},
        {"by-pass length NaN", [](Config& c) { c.byPassLength = kNaN; }},
        {"discount infinite", [](Config& c) { c.discount = kInf; }},
        {"fresh flow 0", [](Config& c) { c.q1 = 0.0; }},
        {"exhaust flow below 0", [](Config& c) { c.q2 = -1.0; }},
        {"pressure 0", [](Config& c) { c.pressure = 0.0; }},
        {"transport factor NaN", [](Config& c) { c.fTrsp = kNaN; }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        State().ScMoMarker = 1234;
        results[0].TipoFiancoChanged = 7;
        Config c = Series1();
        c.scMo = 3078;
        k.change(c);
        EXPECT_EQ(Verify(c), kVerifyRefused);
        EXPECT_EQ(results[0].TipoFiancoChanged, 7);
        EXPECT_EQ(results[0].CodiceSerie, 0);
        EXPECT_EQ(State().ScMoMarker, 1234);
    }
    Config c = Series1();
    EXPECT_EQ(Verify(c, nullptr), kVerifyRefused);

    // The stage tables hold 10 packs of series 1 and 9 of series 2.
    SetUp();
    c.modo = 3;
    c.n = 10;
    EXPECT_EQ(Verify(c), kVerificationWritten);
}

} // namespace
