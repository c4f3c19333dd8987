#include "platecalc/engine/Series3Price.h"

#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

constexpr auto kSelection = Series3PriceRule::FreeSelection;
constexpr auto kVerification = Series3PriceRule::Verification;

// Size 9, pitch 4, side panel 3, price group 1, factors 1 and 0.9, one pack.
class Series3PriceTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetModelGeometry(9);
        SetFrameConstants(9, 0, 0, 0, 3, 0);
        SetPlateGeometry(9, 4, 0);
        terms.model = 9;
        terms.pitch = 4;
        terms.material = 1;
        terms.group = 1;
        terms.discountMultiplier = 0.9;
    }

    PiastreResult Record(double total, double pack, double byPass, short modules) const {
        PiastreResult r;
        r.LunghezzaTotale = total;
        r.LunghezzaAlettata = pack;
        r.LunghezzaByPass = byPass;
        r.NumeroModuli = modules;
        return r;
    }

    double Price(const PiastreResult& r, Series3PriceRule rule) const {
        bool priced = false;
        const double price = Series3ExchangerPrice(r, terms, rule, priced);
        EXPECT_TRUE(priced);
        return price;
    }

    // The large-size pack price of a row and a by-pass frame (part 1) or
    // damper (part 2) cost, in the price list's terms.
    double Pack(double pack, double length, short flag) const {
        return CalcPackPrice(1, 1, 0, 9, 4, pack, length, 0, 0, 200.0, 1, 0, 0, 0, 0, 0, 1.0, 0.9, flag, 1);
    }
    static double Component(double pack, short kind, short flag, short part) {
        return GroupFactor(1, ByPassComponentCost(1, 9, pack, 200.0, kind, 0, flag, part)) * 0.9;
    }

    Series3PriceTerms terms;
};

// By-pass kind 3 in two modules (1500 mm, pack 1150 mm): the second row
// carries the by-pass with the mark 1, so the free selection prices a frame
// of kind 1, the verification one of kind 4 (kind 3 on a size of 7 or more).
TEST_F(Series3PriceTest, FrameKindByTheMarkInTheSelectionByTheKindInTheVerification) {
    terms.byPassCode = 3;
    short flag = 0;
    short byPasses = 0;
    const short dampers = DamperCounts(1, 0, 3, 0, flag, byPasses);
    flag = 0; // two modules with a by-pass of kind 3
    const double row0 = 750.0 - 2.0 * State().FrameWidth;
    const double row1 = 1150.0 - row0;
    const double common =
        Pack(row0, 750.0, flag) + Pack(row1, 750.0, flag) + dampers * Component(1150.0, 3, flag, 2);

    const PiastreResult r = Record(1500.0, 1150.0, 200.0, 2);
    EXPECT_DOUBLE_EQ(Price(r, kSelection), RoundPrice(common + byPasses * Component(row1, 1, flag, 1)));
    EXPECT_DOUBLE_EQ(Price(r, kVerification), RoundPrice(common + byPasses * Component(row1, 4, flag, 1)));
}

// Pack prices of 0 by factors of 0 pass in both; a negative factor gives a
// pack no price in the free selection only.
TEST_F(Series3PriceTest, FactorsThatAreNotPositive) {
    const PiastreResult r = Record(1000.0, 940.0, 0.0, 1);
    for (const auto& [discount, selectionPriced] : {std::pair{0.0, true}, std::pair{-0.9, false}}) {
        terms.discountMultiplier = discount;
        bool priced = false;
        Series3ExchangerPrice(r, terms, kSelection, priced);
        EXPECT_EQ(priced, selectionPriced) << discount;
        Series3ExchangerPrice(r, terms, kVerification, priced);
        EXPECT_TRUE(priced) << discount;
    }
}

} // namespace
