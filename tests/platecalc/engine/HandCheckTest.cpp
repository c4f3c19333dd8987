// Two duties worked out by hand from the catalogue tables and the length,
// price and weight rules, against the engine's verification and fixed-length
// selection. The same duties, through the interface, are the inputs in
// tests/platecalc/harness/handcheck.

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangerWeight.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/VerifyModel.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

// Result records of these tests; the module-wide array stays as loaded.
PiastreResult records[kPiastreResultCount];

class HandCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        for (PiastreResult& r : records)
            r = PiastreResult{};
    }
};

// Series 1 model 5 (plate 800 mm, frame allowance C 30 mm), pitch code 3
// (120 plates/m), a chosen total length of 4000 mm with a side by-pass of
// kind 2 and 600 mm on the fresh side, mode 0, group 1, every discount 1.
TEST_F(HandCheck, VerificationOfASeries1ExchangerInTwoModules) {
    // Longest pack of a side kind, model 4-6, side code 3: 2800 mm;
    // 4000 / 2800 = 1.43, so 2 modules of 2000 mm, by-pass 300 mm each.
    const short modules = CalcNumeroModuli(1, 1, 5, 3, 2, 0, 0, 0, 0, 4000.0);
    ASSERT_EQ(modules, 2);
    const short code = VerifyModello(
        1,
        Construction{
            .materiale = 1, .gruppoCommerciale = 1, .byPassKind = 2, .byPassLength = 600.0 / modules},
        1, 5, 3, 1, 4000.0 / modules, 1, PriceFactors{},
        Duty{1.0, {6000.0 / modules, -5.0, 80.0}, {6000.0 / modules, 22.0, 40.0}}, 0, 1.0, records, 0);
    ASSERT_EQ(code, 1);
    const PiastreResult r = records[0];
    // Pack = 2000 - (300 + 30) - 2 x 30; one module per exchanger (pitch code
    // 3 does not divide); a customer side code 0 is raised to 3.
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1610.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 300.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 2000.0);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.TipoFiancoChanged, 1);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 1.0);
    // Pack: k 3.4, F0 61, R 320 (column 9); E = 0.9 x 320 x 1.61 = 463.68;
    // (463.68 + 61) x 1000 x 3.4 x 3.709755 / 1936.27 = 3417.8480.
    // By-pass, size index 7: A = 360 x 0.9 / 1000 x 1.5 x 8 x 1415.187795 x 2
    // = 11004.5003; (A + 9170 + 0.5 x 12736.69) x 4.35 x 3.709755 / 1936.27
    // = 221.2158. Damper W 800, L 1610, LB 300, index 5: cost 273528.0222,
    // x 1.785 / 1936.27 = 252.1588. RoundPrice(3891.2225) = 3891.
    EXPECT_DOUBLE_EQ(r.Prezzo, 3891.0);
    // One exchanger: 194 plates x 0.3332 + 2 x 7.3 + 0.885 x 1.61 x 4 + frame
    // 1.04 x 3022.5586 / 1000 = 88.0837 kg; by-pass with frame 37.5903 kg;
    // two exchangers 251.3479 kg.
    // The driver's completion: the total of both exchangers, then the weight.
    records[0].LunghezzaTotale *= modules;
    records[0].NumeroRecuperatori = modules;
    EXPECT_NEAR(ResultWeight(0, modules, records, 0, 0, 0, 0, 2, 1), 251.347901841408, 1e-9);
}

// Series 2 only, model 4 (plate 400 mm, allowance 20 mm) by its exact
// height of 400 mm, pitch code 1 (240 plates/m), an external length of
// 1200 mm with a side by-pass of kind 2 and 250 mm, side code 3 asked.
TEST_F(HandCheck, FixedLengthSelectionOfASeries2Exchanger) {
    const short count =
        SelectExchangers(1,
                         Construction{.materiale = 1,
                                      .gruppoCommerciale = 1,
                                      .byPassKind = 2,
                                      .byPassLength = 250.0,
                                      .opzioneFiancoCliente = 3,
                                      .lengthStep = 20},
                         2, HeightLimit{0, 400.0}, 1, 0, Requirement{1, 30.0, 0.0, 500.0, 1200.0, 0},
                         Duty{1.0, {1500.0, -5.0, 80.0}, {1500.0, 22.0, 40.0}}, PriceFactors{}, 1.0, records,
                         CustomerTerms{0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0});
    ASSERT_EQ(count, 1);
    const PiastreResult& r = records[0];
    EXPECT_EQ(r.CodiceSerie, 2);
    EXPECT_EQ(r.CodiceModello, 4);
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.NumeroModuli, 1);
    // 1200 - (250 + 20) - 2 x 20.
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 890.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 250.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1200.0);
    // The record's side code is the smallest that holds 1200 mm: code 2
    // (1500 mm), whatever side code the evaluation ran with.
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.OpzioneCDselected, 1);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.84);
    // Pack: (167 x 0.89 + 32) x 1000 x 0.9 x 3 x 3.675 / 1936.27 x 0.84
    // = 777.5429. By-pass, size index 3: A = 290 x 0.5 / 1000 x 1.5 x 8 x
    // 1415.187795 x 2 = 4924.8535; (A + 1132 + 0.5 x 12736.69) x 3.7 x
    // 3.709755 / 1936.27 x 0.84 = 73.9884. Damper W 400, L 890, LB 250,
    // index 1: cost 131476.2064 x 1.785 / 1936.27 = 121.2047.
    // RoundPrice(972.7360) = 973.
    EXPECT_DOUBLE_EQ(r.Prezzo, 973.0);
    // Pack (A 3.4848 + B 16.9686) 20.4534 kg + by-pass with frame 11.3152 kg.
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), 31.7686074, 1e-9);
}

} // namespace
