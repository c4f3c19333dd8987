// The per-result members over records filled directly: outer dimensions and
// by-pass items from the catalogue tables, the pressure-class text number,
// the weight of the record's exchangers and the condensate of an outlet slot.
// Expected dimensions are read by hand from the model geometry and size-code
// tables; the refusals leave the caller's output untouched.
#include "platecalc/com/Piastre.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangerWeight.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/Psychro.h"

#include <gtest/gtest.h>

#include <limits>

#include <cmath>

using namespace ostrel;

namespace {

constexpr SHORT kRec = 3;

class ResultMethods : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        PiastreResults[kRec] = PiastreResult{};
        ASSERT_EQ(CreateComObject<CPiastre>(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p_)), S_OK);
    }
    void TearDown() override {
        p_->Release();
        PiastreResults[kRec] = PiastreResult{};
        ResetEngineState();
    }
    PiastreResult& Record(SHORT series, SHORT model, SHORT rf = 0, SHORT az = 0) {
        PiastreResult& r = PiastreResults[kRec];
        r.CodiceSerie = series;
        r.CodiceModello = model;
        r.OpzRFselected = rf;
        r.OpzAZselected = az;
        return r;
    }
    // A dimension member of the record, expected to succeed.
    double Dimension(HRESULT (IPiastre::*member)(SHORT, double*)) {
        double v = -1;
        EXPECT_EQ((p_->*member)(kRec, &v), S_OK);
        return v;
    }
    double Altezza() { return Dimension(&IPiastre::AltezzaModelloScelto); }
    double Diagonale() { return Dimension(&IPiastre::DiagonaleModelloScelto); }
    double Profondita() { return Dimension(&IPiastre::ProfonditaModelloScelto); }
    double C() { return Dimension(&IPiastre::QuotaC); }
    double D() { return Dimension(&IPiastre::QuotaD); }
    double Peso(SHORT n) {
        double v = -1;
        EXPECT_EQ(p_->CalcolaPeso(kRec, n, &v), S_OK);
        return v;
    }
    SHORT Press() {
        SHORT v = -7;
        EXPECT_EQ(p_->PressDifferenzialeMax(kRec, &v), S_OK);
        return v;
    }
    IPiastre* p_ = nullptr;
};

// Series 1, model code 5 (size 8) in the standard table: height 805, C 30,
// D 43, diagonals 1138 and 1172, by-pass depth 125; RF variant height 840;
// in material 4 it reads series 5, model 5: height 1100.
TEST_F(ResultMethods, DimensionsOfASeries1RecordFromTheModelTable) {
    Record(1, 5);
    EXPECT_EQ(Altezza(), 805.0);
    EXPECT_EQ(C(), 30.0);
    EXPECT_EQ(D(), 43.0);
    EXPECT_EQ(Diagonale(), 1138.0);
    EXPECT_EQ(Profondita(), 805.0);
    p_->put_CodiceTipoByPass(2);
    EXPECT_EQ(Diagonale(), 1172.0);
    EXPECT_EQ(Profondita(), 930.0); // 805 + 125
    p_->put_CodiceTipoByPass(4);    // no added depth for kinds 0, 1 and 4
    EXPECT_EQ(Profondita(), 805.0);
    EXPECT_EQ(Diagonale(), 1172.0);

    Record(1, 5, 1);
    EXPECT_EQ(Altezza(), 840.0);
    EXPECT_EQ(C(), 50.0);

    Record(1, 5);
    p_->put_Materiale(4);
    EXPECT_EQ(Altezza(), 1100.0);
    EXPECT_EQ(C(), 40.0);
    EXPECT_EQ(D(), 59.0);
}

// Series 2 from model 6 reads the size-code dimensions: model 8 is 755 outer,
// diagonal 755 sqrt 2 (+34 with a by-pass kind of 2 or more), depth 755
// (+125), C the frame strip 30 (1 with AZ), D the strip 43.
TEST_F(ResultMethods, LargeSeries2RecordsReadTheSizeCodeDimensions) {
    Record(2, 8);
    EXPECT_EQ(Altezza(), 755.0);
    EXPECT_DOUBLE_EQ(Diagonale(), 755.0 * std::sqrt(2.0));
    EXPECT_EQ(Profondita(), 755.0);
    EXPECT_EQ(C(), 30.0);
    EXPECT_EQ(D(), 43.0);
    p_->put_CodiceTipoByPass(4);
    EXPECT_DOUBLE_EQ(Diagonale(), 755.0 * std::sqrt(2.0) + 34.0);
    EXPECT_EQ(Profondita(), 880.0);
    Record(2, 8, 0, 1);
    EXPECT_EQ(C(), 1.0);

    // Model 4 is below the size-code rule: table of series 2.
    Record(2, 4);
    EXPECT_EQ(Altezza(), 400.0);
    EXPECT_EQ(C(), 20.0);
    EXPECT_EQ(D(), 30.0);
    Record(2, 4, 0, 1);
    EXPECT_EQ(C(), 1.0);
}

// Series 12 is dimensioned as series 2 for C and D, while its height is the
// series-12 height part (571 for 7, none for 6).
TEST_F(ResultMethods, Series12RecordsAreDimensionedAsSeries2ButForTheHeight) {
    Record(12, 7);
    EXPECT_EQ(Altezza(), 571.0);
    EXPECT_EQ(C(), 30.0);
    EXPECT_EQ(D(), 43.0);
    Record(12, 6);
    EXPECT_EQ(C(), 20.0);
    EXPECT_EQ(D(), 30.0);
    EXPECT_EQ(Altezza(), 0.0);
    Record(12, 14);
    EXPECT_EQ(Altezza(), 1142.0);
}

TEST_F(ResultMethods, QuotaCOptionsComeBeforeTheRecord) {
    Record(1, 5);
    p_->put_OpzionePV(1);
    EXPECT_EQ(C(), 5.0);
    p_->put_Opz_AF(1);
    EXPECT_EQ(C(), 20.0);
    PiastreResults[kRec] = PiastreResult{}; // any record
    EXPECT_EQ(C(), 20.0);
}

// Rows 1-4 are items 4, 5, 8, 9 and rows 5-13 items 12-20 of series 1, model
// 5: 3, 5, 710, 125, then 710 (item 12) and 12 (item 20). The material rule
// does not apply.
TEST_F(ResultMethods, ParametriBypassRowsMapToTheirItems) {
    Record(1, 5);
    p_->put_Materiale(4);
    const struct {
        SHORT riga;
        double value;
    } cases[] = {{1, 3}, {2, 5}, {3, 710}, {4, 125}, {5, 710}, {6, 402}, {12, 115}, {13, 12}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(p_->ParametriBypass(kRec, c.riga, &v), S_OK);
        EXPECT_EQ(v, c.value) << "Riga " << c.riga;
    }
}

// Plate pitches (plates per metre of the pitch position): series 2 model 4
// pitch 1 is 240/m = 4.17 mm, pitch 2 160/m = 6.25 mm; series 5 pitch 2 is
// 120/m = 8.33 mm, pitch 1 does not exist (pitch 0).
TEST_F(ResultMethods, PressureClassByMaterialSeriesAndPitch) {
    const struct {
        SHORT materiale, xs, sc, series, model, pitch, expected;
    } cases[] = {
        {1, 1, 0, 1, 5, 1, 10},
        {2, 0, 2, 1, 5, 1, 4},
        {3, 0, 0, 1, 5, 1, 3},
        {1, 0, 0, 2, 8, 1, 3},
        {1, 0, 0, 2, 4, 1, 1},
        {1, 0, 0, 2, 4, 2, 6},
        {1, 0, 0, 12, 4, 2, 6},
        {1, 0, 0, 10, 7, 1, 3},
        {4, 1, 0, 1, 5, 2, 5},
        {4, 0, 0, 1, 5, 2, 4},
        {4, 0, 0, 1, 5, 1, 3},
        // No class: the caller's value stays.
        {1, 0, 0, 3, 8, 1, -7},
        {0, 0, 0, 1, 5, 1, -7},
        {5, 1, 0, 2, 4, 1, -7},
    };
    for (const auto& c : cases) {
        PiastreResult& r = Record(c.series, c.model);
        r.CodicePasso = c.pitch;
        p_->put_Materiale(c.materiale);
        p_->put_OpzioneXS(c.xs);
        p_->put_OpzioneSC(c.sc);
        EXPECT_EQ(Press(), c.expected) << "materiale " << c.materiale << " series " << c.series << " model "
                                       << c.model << " pitch " << c.pitch;
    }
}

// Series 2, model 4, pitch 1 (240 plates/m), pack 500 mm, no by-pass, one
// module. Coefficients of model 4:
//   B = (240 x 0.058299 + 1.45 + 0.98 + 240 x 0.00316) x 0.5 + 1.64025 + 0.038
//     = 17.18016 x 0.5 + 1.67825 = 10.26833
//   A = 0.648 x 0.5 + 0.40824 + (0.5 + 0.04) x 2.688 = 2.18376
//   one exchanger 12.45209 kg.
TEST_F(ResultMethods, WeightOfASeries2RecordByHand) {
    PiastreResult& r = Record(2, 4);
    r.CodicePasso = 1;
    r.LunghezzaAlettata = 500;
    r.LunghezzaTotale = 540;
    EXPECT_NEAR(Peso(1), 12.45209, 1e-9);
    // Two exchangers: the total length is shared out and the sum doubled.
    r.LunghezzaTotale = 1080;
    EXPECT_NEAR(Peso(2), 2 * 12.45209, 1e-9);
}

// Where the two weight readings agree (no material 4, no forced division, no
// TV option) the method gives the selection's own record weight.
TEST_F(ResultMethods, WeightAgreesWithTheRecordWeightOfTheSelection) {
    const struct {
        SHORT series, model, pitch, byPass;
        double pack, bypass, total;
        SHORT n;
    } cases[] = {
        {2, 4, 1, 0, 500, 0, 540, 1},     {2, 4, 1, 1, 500, 200, 760, 1},  {2, 5, 2, 2, 700, 250, 1000, 1},
        {1, 5, 1, 0, 600, 0, 660, 1},     {1, 7, 2, 2, 900, 300, 1300, 2}, {2, 9, 1, 0, 800, 0, 900, 1},
        {2, 16, 1, 2, 900, 300, 1300, 1}, {5, 4, 2, 0, 600, 0, 700, 1},    {12, 14, 1, 0, 1200, 0, 1300, 1},
    };
    for (const auto& c : cases) {
        PiastreResult& r = Record(c.series, c.model);
        r.CodicePasso = c.pitch;
        r.LunghezzaAlettata = c.pack;
        r.LunghezzaByPass = c.bypass;
        r.LunghezzaTotale = c.total;
        p_->put_CodiceTipoByPass(c.byPass);
        const double expected = ResultWeight(kRec, c.n, PiastreResults, 0, 0, 0, 0, c.byPass, 1);
        p_->put_Materiale(1);
        EXPECT_DOUBLE_EQ(Peso(c.n), expected) << "series " << c.series << " model " << c.model;
        EXPECT_GT(expected, 0.0) << "series " << c.series << " model " << c.model;
    }
}

// Material 4 weighs the pack as series 5; at 540 mm the series-5 pack is
// divided into two modules of 250 mm of pack each.
TEST_F(ResultMethods, WeightInMaterial4IsTheSeries5PackWeight) {
    PiastreResult& r = Record(2, 4);
    r.CodicePasso = 2;
    r.LunghezzaAlettata = 500;
    r.LunghezzaTotale = 540;
    p_->put_Materiale(4);
    const double module = Serie5PackWeight(5, 4, 2, 250, 0, 0, 0);
    EXPECT_GT(module, 0.0);
    EXPECT_DOUBLE_EQ(Peso(1), 2 * module);
    EXPECT_NE(Peso(1), ResultWeight(kRec, 1, PiastreResults, 0, 0, 0, 0, 0, 4));
}

// Division into two modules is forced for series 1 only (the forced flag is
// the weight series); the two modules share the pack length.
TEST_F(ResultMethods, ForcedDivisionSplitsASeries1PackIntoTwoModules) {
    PiastreResult& r = Record(1, 5);
    r.CodicePasso = 1;
    r.LunghezzaAlettata = 600;
    r.LunghezzaTotale = 660;
    const double single = Peso(1);
    EXPECT_DOUBLE_EQ(single, PlatePackWeight(1, 5, 1, 600, 0, 0, 0, 0));
    p_->put_DivisioneDueModuli(1);
    EXPECT_DOUBLE_EQ(Peso(1), 2 * PlatePackWeight(1, 5, 1, 300, 0, 0, 0, 0));

    PiastreResult& r2 = Record(2, 4);
    r2.CodicePasso = 1;
    r2.LunghezzaAlettata = 500;
    r2.LunghezzaTotale = 540;
    EXPECT_NEAR(Peso(1), 12.45209, 1e-9);
}

// The selection clears the module-wide split-pack flag at its end; a split
// family-3 record (size 16) is still weighed as its record was split, and
// the module-wide flag is put back either way.
TEST_F(ResultMethods, SplitPackRecordIsWeighedSplitAfterTheCutWasCleared) {
    PiastreResult& r = Record(2, 16);
    r.CodicePasso = 1;
    r.LunghezzaAlettata = 900;
    r.LunghezzaTotale = 1000;
    r.SplitPackFlag = 0;
    const double whole = Peso(1);
    r.SplitPackFlag = 1;
    State().SplitPackFlag = 0;
    const double split = Peso(1);
    EXPECT_EQ(State().SplitPackFlag, 0);
    EXPECT_NE(split, whole);
    EXPECT_DOUBLE_EQ(split, ResultWeight(kRec, 1, PiastreResults, 0, 0, 0, 0, 0, 0));

    // A module-wide flag left set does not split an unsplit record.
    r.SplitPackFlag = 0;
    State().SplitPackFlag = 1;
    EXPECT_DOUBLE_EQ(Peso(1), whole);
    EXPECT_EQ(State().SplitPackFlag, 1);
}

TEST_F(ResultMethods, WeightOfAnEmptyOrUnweighableRecordIsZero) {
    EXPECT_EQ(Peso(1), 0.0); // cleared record: series 0 has no weight
    PiastreResult& r = Record(11, 4);
    r.CodicePasso = 1;
    r.LunghezzaAlettata = 500;
    r.LunghezzaTotale = 540;
    EXPECT_EQ(Peso(1), 0.0); // series 11 has no pack weight
    Record(2, 4).LunghezzaAlettata = std::nan("");
    EXPECT_EQ(Peso(1), 0.0);
}

// The warmer inlet is the condensing side; the condensate is the drop of
// the humidity ratio times the flow and 1.2 kg/m3.
TEST_F(ResultMethods, CondensateOfTheWarmerSideFromItsOutletSlot) {
    p_->put_PressioneAtmosferica(1013.25);
    p_->put_TempInAriaRinnovo(-5);
    p_->put_UmidRelRinnovoIN(80);
    p_->put_PortataAriaRinnovo(4000);
    p_->put_TempInAriaEspulsa(22);
    p_->put_UmidRelEspulsaIn(50);
    p_->put_PortataAriaEspulsa(3000);
    p_->put_TempEspulsaOut(2, 3.0);
    p_->put_UReEspulsaOut(2, 100.0);
    p_->put_TempRinnovoOut(2, 15.0);
    p_->put_UReRinnovoOut(2, 20.0);
    double dxu = -1;
    ASSERT_EQ(p_->Deumidifica(2, &dxu), S_OK);
    const double dx = HumidityRatio(1.0, 22, 0.5) - HumidityRatio(1.0, 3.0, 1.0);
    EXPECT_GT(dx, 0.001);
    EXPECT_DOUBLE_EQ(dxu, dx * 3000 * 1.2);

    // Fresh side warmer: its own flow and slot; an outlet no drier gives 0.
    p_->put_TempInAriaRinnovo(30);
    p_->put_UmidRelRinnovoIN(60);
    p_->put_TempRinnovoOut(2, 30.0);
    p_->put_UReRinnovoOut(2, 60.0);
    ASSERT_EQ(p_->Deumidifica(2, &dxu), S_OK);
    EXPECT_EQ(dxu, 0.0);
    p_->put_UReRinnovoOut(2, 59.99);
    ASSERT_EQ(p_->Deumidifica(2, &dxu), S_OK);
    EXPECT_EQ(dxu, 0.0); // a drop below 0.00001 kg/kg
    p_->put_TempRinnovoOut(2, 20.0);
    p_->put_UReRinnovoOut(2, 90.0);
    ASSERT_EQ(p_->Deumidifica(2, &dxu), S_OK);
    EXPECT_DOUBLE_EQ(dxu, (HumidityRatio(1.0, 30, 0.6) - HumidityRatio(1.0, 20, 0.9)) * 4000 * 1.2);

    // A flow that is not a number gives no figure: refused, the output as it was.
    p_->put_PortataAriaRinnovo(std::numeric_limits<double>::quiet_NaN());
    dxu = 77.5;
    EXPECT_EQ(p_->Deumidifica(2, &dxu), E_INVALIDARG);
    EXPECT_EQ(dxu, 77.5);
}

TEST_F(ResultMethods, ArgumentsOutsideTheirRangesAreRefusedWithTheOutputUntouched) {
    Record(1, 5);
    const SHORT badIndexes[] = {-1, kPiastreResultCount, 32767};
    for (SHORT i : badIndexes) {
        double v = 77.5;
        SHORT s = 77;
        EXPECT_EQ(p_->AltezzaModelloScelto(i, &v), E_INVALIDARG);
        EXPECT_EQ(p_->DiagonaleModelloScelto(i, &v), E_INVALIDARG);
        EXPECT_EQ(p_->ProfonditaModelloScelto(i, &v), E_INVALIDARG);
        EXPECT_EQ(p_->QuotaC(i, &v), E_INVALIDARG);
        EXPECT_EQ(p_->QuotaD(i, &v), E_INVALIDARG);
        EXPECT_EQ(p_->ParametriBypass(i, 1, &v), E_INVALIDARG);
        EXPECT_EQ(p_->CalcolaPeso(i, 1, &v), E_INVALIDARG);
        EXPECT_EQ(p_->PressDifferenzialeMax(i, &s), E_INVALIDARG);
        EXPECT_EQ(v, 77.5);
        EXPECT_EQ(s, 77);
    }
    double v = 77.5;
    for (SHORT riga : {SHORT(0), SHORT(14), SHORT(-1)}) {
        EXPECT_EQ(p_->ParametriBypass(kRec, riga, &v), E_INVALIDARG);
    }
    for (SHORT n : {SHORT(0), SHORT(-2)}) {
        EXPECT_EQ(p_->CalcolaPeso(kRec, n, &v), E_INVALIDARG);
    }
    for (SHORT slot : {SHORT(-1), SHORT(4)}) {
        EXPECT_EQ(p_->Deumidifica(slot, &v), E_INVALIDARG);
    }
    EXPECT_EQ(v, 77.5);
    EXPECT_EQ(p_->QuotaC(kRec, nullptr), E_POINTER);
    EXPECT_EQ(p_->CalcolaPeso(kRec, 1, nullptr), E_POINTER);
    EXPECT_EQ(p_->Deumidifica(0, nullptr), E_POINTER);
}

} // namespace
