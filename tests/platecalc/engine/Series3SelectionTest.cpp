#include "platecalc/engine/Series3Selection.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series3Candidate.h"
#include "tests/platecalc/engine/EngineTest.h"
#include "tests/platecalc/engine/Series3Duty.h"
#include "tests/platecalc/engine/Series3Prices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// One free-selection candidate of series 3; a winter duty by default (fresh
// air -5 deg C 80 %, exhaust 22 deg C 40 %, 5000 m3/h each, 1 atm), priced
// with price row and group 1.
struct SelectionCase : Series3Duty {
    short temperatureRange = 0;
    short limitKind = 1;
    double limit = 1500.0;
    short byPassCode = 0;
    short opzioneSC = 0;
    short efficiencyKind = 3;
    double minimum = 60.0;
    double dropLimit = 1.0e6;
    double discount = 0.9;
    double cut = 0.0;
    short customer = 0;
    short step = 20;
};

class Series3SelectionTest : public RecordsTest {
protected:
    // The per-model setter the free selection calls before the first
    // candidate of a model.
    short Try(const SelectionCase& d) {
        SetModelGeometry(d.model);
        return OnRecords(results.data(), last, [&](ResultArray& list) {
            return TryCandidateSerie3(
                1,
                Construction{.materiale = 1,
                             .temperatureRange = d.temperatureRange,
                             .gruppoCommerciale = 1,
                             .byPassKind = d.byPassCode,
                             .latoByPass = d.byPassSide,
                             .byPassLength = d.byPassLength,
                             .options = OptionSwitches{d.opzioneSC, 0, 0, 0, 0, 0, 0, 0, 0},
                             .lengthStep = d.step},
                d.model, d.pitch,
                Requirement{d.efficiencyKind, d.minimum, 0.0, d.dropLimit, d.limit, d.limitKind},
                Duty{1.0, {d.qf, d.tf, d.uf}, {d.qe, d.te, d.ue}}, PriceFactors{1.0, d.discount, 1.0, 1.0},
                1.0, list, d.cut, d.customer);
        });
    }

    short last = -1;
};

// Size 9, pitch 4 at a given 1500 mm with a side by-pass (kind 2) of a given
// 200 mm: side panel 3 (sizes above 7), frames f = g = 30 mm, one exchanger
// (1500 <= 2000). The pack 1500 - 2 f - g - B = 1210 mm is longer than the
// single-pack limit of 1300 mm allows with its frames, so two modules: the
// pack shrinks by 2 f to 1150 mm. Module rows (total / 2 each): the first
// without by-pass and a pack of 750 - 2 f = 690 mm, the second with the
// by-pass and the rest, 460 mm. Price: both rows' pack prices, the by-pass
// frame of the second row (kind 1: the row's mark is 1), the damper of the
// whole pack (one damper, one by-pass for kind 2), rounded.
TEST_F(Series3SelectionTest, GivenLengthPriceAssembledByHand) {
    SelectionCase d;
    d.byPassCode = 2;
    d.byPassLength = 200.0;
    ASSERT_EQ(Try(d), 0);
    ASSERT_EQ(last, 0);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.NumeroModuli, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1500.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1150.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.OpzioneCDselected, 0);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.9);

    const double row1 = Series3PackPrice(9, 690.0, 750.0, 200.0, 1, 0);
    const double row2 = Series3PackPrice(9, 460.0, 750.0, 200.0, 1, 0);
    const double byPass = Series3Component(9, 460.0, 200.0, 1, 0, 1);
    const double damper = Series3Component(9, 1150.0, 200.0, 2, 0, 2);
    ASSERT_GT(row1, 0.0);
    ASSERT_GT(byPass, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(row1 + row2 + byPass + damper));
}

// Size 6 pitch 1 at 1000 mm without by-pass: side panel 2 is the first
// whose limit (1440 mm) holds the length, so option CD is set; one module,
// priced from the list price of family 2 times the discount.
TEST_F(Series3SelectionTest, GivenLengthSizeSixFromTheListPrice) {
    SelectionCase d;
    d.model = 6;
    d.pitch = 1;
    d.limit = 1000.0;
    d.minimum = 40.0;
    ASSERT_EQ(Try(d), 0);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.OpzioneCDselected, 1);
    EXPECT_EQ(r.NumeroModuli, 1);
    const double f = State().FrameWidthByCode[1];
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1000.0 - 2.0 * f);
    const double list = PackListPrice(1, 1, 2, 6, 1, 0, 0, 1000.0 - 2.0 * f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    ASSERT_GT(list, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(list * 0.9));
}

// By-pass code 12 prices half the pack between two frames, twice; it has
// neither a by-pass channel nor a damper to add.
TEST_F(Series3SelectionTest, ByPassTwelvePricesHalfPacksTwice) {
    SelectionCase d;
    d.limit = 1000.0;
    d.byPassCode = 12;
    d.byPassLength = 200.0;
    ASSERT_EQ(Try(d), 0);
    const PiastreResult& r = results[0];
    ASSERT_EQ(r.NumeroModuli, 1);
    const double f = State().FrameWidth;
    const double half = r.LunghezzaAlettata / 2.0;
    const double row = Series3PackPrice(9, half, f + half + f, 200.0, 1, 0);
    ASSERT_GT(row, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(2.0 * row));
}

// Exchangers of a given length: one up to 2000 mm (1440 mm for size 6 with
// a by-pass), else the smallest count that brings each to that length;
// more than two are refused.
TEST_F(Series3SelectionTest, GivenLengthSplitIntoExchangers) {
    struct Case {
        short model;
        double length;
        short byPassCode;
        short code;
        short exchangers;
        double total;
    };
    const Case cases[] = {
        {9, 2000.0, 0, 0, 1, 2000.0}, {9, 2000.5, 0, 0, 2, 1000.25}, {6, 1400.0, 0, 0, 1, 1400.0},
        {6, 1500.0, 2, 0, 2, 750.0},  {9, 4000.5, 0, 3, 0, 0.0},     {6, 2880.5, 2, 3, 0, 0.0},
    };
    for (const Case& k : cases) {
        ResetEngineState();
        last = -1;
        SelectionCase d;
        d.model = k.model;
        d.pitch = k.model == 6 ? 1 : 4;
        d.limit = k.length;
        d.byPassCode = k.byPassCode;
        d.byPassLength = k.byPassCode > 0 ? 100.0 : 0.0;
        d.minimum = 0.0;
        EXPECT_EQ(Try(d), k.code) << k.model << " " << k.length;
        if (k.code == 0) {
            ASSERT_EQ(last, 0);
            EXPECT_EQ(results[0].NumeroRecuperatori, k.exchangers) << k.model << " " << k.length;
            EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, k.total) << k.model << " " << k.length;
            EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, k.byPassCode > 0 ? 100.0 / k.exchangers : 0.0);
        } else {
            EXPECT_EQ(last, -1);
        }
    }
}

// Two modules are allowed 10 % more pressure drop than one.
TEST_F(Series3SelectionTest, TwoModulesAllowedTenPercentMoreDrop) {
    for (double length : {1000.0, 1500.0}) {
        ResetEngineState();
        last = -1;
        SelectionCase d;
        d.limit = length;
        ASSERT_EQ(Try(d), 0);
        const PiastreResult r = results[0];
        const short modules = r.NumeroModuli;
        const double drop = std::max(r.DPaRinnovo, r.DPaEspulsa);
        last = -1;
        d.dropLimit = drop / 1.05;
        EXPECT_EQ(Try(d), modules > 1 ? 0 : 1) << length;
        last = -1;
        d.dropLimit = drop / 1.15;
        EXPECT_EQ(Try(d), 1) << length;
        EXPECT_EQ(last, -1);
    }
}

// Kind 5 tests the limits on the rating run (balanced flows, 5 deg C 80 %
// against 25 deg C 50 %) and stores the design run.
TEST_F(Series3SelectionTest, KindFiveStoresTheDesignRun) {
    SelectionCase d;
    d.efficiencyKind = 5;
    d.minimum = 50.0;
    d.qe = 4000.0;
    ASSERT_EQ(Try(d), 0);
    const PiastreResult stored = results[0];
    PiastreResult design;
    SetModelGeometry(9);
    SetFrameConstants(9, 0, 0, 0, 3, 0);
    ASSERT_EQ(EvaluateCandidateSerie3(1, 1, 9, 4, 1, 1500.0, 0, 1, 0, 0.0, 0, 0, 0, 0,
                                      Duty{1.0, {d.qf, d.tf, d.uf}, {d.qe, d.te, d.ue}}, 1.0, 0, &design, 3,
                                      0, 0, 0, 0, 0),
              kCandidateWritten);
    EXPECT_DOUBLE_EQ(stored.TempRinnovoOut, design.TempRinnovoOut);
    EXPECT_DOUBLE_EQ(stored.Rendimento, design.Rendimento);
    // A minimum that only the design run would reach fails on the rating run.
    last = -1;
    d.minimum = stored.EtaDry;
    d.qe = 5000.0;
    d.tf = -20.0;
    EXPECT_EQ(Try(d), 2);
}

// One rule on every path: an efficiency kind outside 1 to 5 fails, and so
// does a minimum that is not a number (no figure reaches it).
TEST_F(Series3SelectionTest, EfficiencyKindOutsideTheTableFails) {
    for (short limitKind : {0, 1}) {
        for (short kind : {0, 6}) {
            ResetEngineState();
            last = -1;
            SelectionCase d;
            d.limitKind = limitKind;
            d.limit = limitKind == 1 ? 1500.0 : 0.0;
            d.efficiencyKind = kind;
            d.minimum = 0.0;
            EXPECT_EQ(Try(d), 2) << limitKind << " " << kind;
            EXPECT_EQ(last, -1);
        }
        SelectionCase d;
        d.limitKind = limitKind;
        d.limit = limitKind == 1 ? 1500.0 : 0.0;
        d.minimum = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(Try(d), 2) << limitKind;
        EXPECT_EQ(last, -1);
    }
}

// The sizing finds the shortest pack, in 20 mm steps from the shortest pack
// within the drop limit, that meets the minimum; its total is rounded to
// the step.
TEST_F(Series3SelectionTest, SizingFindsTheFirstLengthThatMeetsTheMinimum) {
    SelectionCase d;
    d.limitKind = 0;
    d.limit = 0.0;
    d.minimum = 75.0;
    d.dropLimit = 200.0;
    ASSERT_EQ(Try(d), 0);
    // The sized total U is the found pack P with its two 30 mm frames
    // rounded to 20 mm, so P lies within 10 mm of U - 60; one step shorter
    // missed 75 %. Above the single-pack limit of 1100 mm the exchanger has
    // two modules: the pack U - 60 stays and the total grows by the second
    // module's 2 f to U + 60.
    const PiastreResult& r = results[0];
    const double total = r.LunghezzaTotale - (r.NumeroModuli > 1 ? 60.0 : 0.0);
    EXPECT_EQ(std::fmod(total, 20.0), 0.0);
    ASSERT_GT(total, 1100.0);
    ASSERT_EQ(r.NumeroModuli, 2);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, total - 60.0);
    auto efficiency = [&](double pack) {
        return CalcEfficienciesSerie3(9, 4, pack, 1, Duty{1.0, {d.qf, d.tf, d.uf}, {d.qe, d.te, d.ue}}, 0,
                                      1.0)
            .efficiency;
    };
    EXPECT_GE(efficiency(total - 50.0), 75.0);
    EXPECT_LT(efficiency(total - 90.0), 75.0);
    // The divided total must keep within a ceiling: 20 mm below it (the
    // sized total within) gives 1 and writes nothing; at it, the record.
    SelectionCase c = d;
    c.limitKind = 2;
    c.limit = -(r.LunghezzaTotale - 20.0);
    const PiastreResult kept = r;
    last = -1;
    results[0] = PiastreResult{};
    EXPECT_EQ(Try(c), 1);
    EXPECT_EQ(last, -1);
    EXPECT_EQ(results[0].CodiceModello, 0);
    c.limit = -kept.LunghezzaTotale;
    ASSERT_EQ(Try(c), 0);
    EXPECT_EQ(results[0].LunghezzaTotale, kept.LunghezzaTotale);
    EXPECT_EQ(results[0].LunghezzaAlettata, kept.LunghezzaAlettata);
    // A drop limit the whole available length cannot meet gives 1, a
    // minimum it cannot reach 2.
    last = -1;
    d.dropLimit = 1.0;
    EXPECT_EQ(Try(d), 1);
    d.dropLimit = 200.0;
    d.minimum = 99.0;
    EXPECT_EQ(Try(d), 2);
    EXPECT_EQ(last, -1);
}

// A free length limit (0) means no limit, as for the other series: twice the
// longest pack of the size, the cap of any larger limit. A negative limit is
// a ceiling of its absolute value. A limit within once and twice the
// longest pack stands.
TEST_F(Series3SelectionTest, LengthLimitsOfTheSizing) {
    const double maxPack = MaxPackLength(3, 1, 9, 4, 0, 0, 0, 0, 3);
    ASSERT_GT(maxPack, 0.0);
    auto sized = [&](short kind, double limit, double minimum) {
        ResetEngineState();
        last = -1;
        SelectionCase d;
        d.limitKind = kind;
        d.limit = limit;
        d.minimum = minimum;
        const short code = Try(d);
        // The sized length, before the division adds the second module's
        // two 30 mm frames.
        const PiastreResult& r = results[0];
        return code == 0 ? (r.LunghezzaTotale - (r.NumeroModuli > 1 ? 60.0 : 0.0)) * r.NumeroRecuperatori
                         : -code;
    };
    // A minimum that needs a pack longer than the longest single pack
    // (77 % takes some 2700 mm on this duty).
    const double free = sized(0, 0.0, 77.0);
    ASSERT_GT(free, maxPack);
    EXPECT_EQ(sized(0, 2.0 * maxPack, 77.0), free);
    EXPECT_EQ(sized(0, 3.0 * maxPack, 77.0), free);
    EXPECT_EQ(sized(2, -2.0 * maxPack, 77.0), free);
    // A limit between once and twice the longest pack is not raised: 20 mm
    // below the length found, the minimum is not reached.
    ASSERT_GT(free - 20.0, maxPack);
    EXPECT_EQ(sized(0, free - 20.0, 77.0), -2.0);
    // A ceiling below the length needed fails on efficiency.
    EXPECT_EQ(sized(2, -0.5 * maxPack, 77.0), -2.0);
    EXPECT_EQ(sized(0, 0.5 * maxPack, 77.0), -2.0);
}

// The cut is taken from 50 to 250 mm; outside it is no cut.
TEST_F(Series3SelectionTest, CutInForceOnlyFromFiftyToTwoHundredFifty) {
    struct Case {
        double cut;
        double inForce;
    };
    for (const Case& k : {Case{49.9, 0.0}, Case{50.0, 50.0}, Case{250.0, 250.0}, Case{250.1, 0.0}}) {
        SelectionCase d;
        d.cut = k.cut;
        d.temperatureRange = 3; // refused after the cut is set
        EXPECT_EQ(Try(d), -1);
        EXPECT_EQ(State().CurrentTaglio, k.inForce) << k.cut;
    }
}

// A temperature class that the price tables do not hold is refused before
// anything is written.
TEST_F(Series3SelectionTest, TemperatureClassOutsideThePriceTablesIsRefused) {
    for (short limitKind : {0, 1}) {
        for (short range : {-1, 3}) {
            SelectionCase d;
            d.limitKind = limitKind;
            d.temperatureRange = range;
            EXPECT_EQ(Try(d), -1);
            EXPECT_EQ(last, -1);
        }
    }
}

// The 500th record (index 499) is written; any further candidate returns 4
// and writes nothing.
TEST_F(Series3SelectionTest, FullArrayReturnsFour) {
    for (short limitKind : {0, 1}) {
        ResetEngineState();
        SelectionCase d;
        d.limitKind = limitKind;
        d.limit = limitKind == 1 ? 1500.0 : 0.0;
        last = 498;
        results[499] = PiastreResult{};
        EXPECT_EQ(Try(d), 0);
        EXPECT_EQ(last, 499);
        EXPECT_GT(results[499].Prezzo, 0.0);
        const PiastreResult kept = results[499];
        EXPECT_EQ(Try(d), 4);
        EXPECT_EQ(last, 499);
        EXPECT_EQ(results[499].Prezzo, kept.Prezzo);
    }
}

// Inputs that are not numbers never reach the array.
TEST_F(Series3SelectionTest, NothingAppendedFromFiguresThatAreNotNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (short limitKind : {0, 1}) {
        for (int which = 0; which < 3; ++which) {
            ResetEngineState();
            last = -1;
            SelectionCase d;
            d.limitKind = limitKind;
            d.limit = limitKind == 1 ? 1500.0 : 0.0;
            d.minimum = 0.0;
            (which == 0 ? d.tf : which == 1 ? d.qe : d.ue) = nan;
            EXPECT_NE(Try(d), 0) << limitKind << " " << which;
            EXPECT_EQ(last, -1);
            EXPECT_EQ(results[0].LunghezzaAlettata, 0.0);
        }
    }
    // A length limit that is not a number is no limit to size within.
    for (short limitKind : {0, 2}) {
        ResetEngineState();
        last = -1;
        SelectionCase d;
        d.limitKind = limitKind;
        d.limit = nan;
        d.minimum = 0.0;
        EXPECT_EQ(Try(d), 2) << limitKind;
        EXPECT_EQ(last, -1);
    }
}

// Customer 2516, kind 5, a centre by-pass of no given length: the by-pass is
// lengthened in 10 mm steps while a record results and the last one that
// did stays. With no efficiency or drop to stop it, the by-pass grows until
// the pack would not be positive (a 1500 mm exchanger of size 9: frames
// 4 x 30 mm leave 1380 mm, so the last pack is 10 mm); the given total of
// 3000 mm makes two exchangers whose by-pass settles at a fixed length,
// where the retries stop. Both end at once, with one record.
TEST_F(Series3SelectionTest, LongestByPassRetriesEnd) {
    SelectionCase d;
    d.byPassCode = 3;
    d.efficiencyKind = 5;
    d.minimum = 0.0;
    d.dropLimit = 1.0e9;
    d.customer = kLongestByPassCustomer;

    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(Try(d), 0);
    EXPECT_EQ(last, 0);
    EXPECT_GT(results[0].LunghezzaAlettata, 0.0);
    EXPECT_LE(results[0].LunghezzaAlettata, 10.0);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata + results[0].LunghezzaByPass, 1380.0);
    EXPECT_TRUE(std::isfinite(results[0].VelocitaFrontaleRinnovo));

    // The same at 3000 mm: the first run (computed by-pass b per exchanger)
    // is retried with b + 10 over the whole length, b / 2 + 5 per exchanger;
    // the next trial would be shorter, so that record stays.
    last = -1;
    d.customer = 0;
    d.limit = 3000.0;
    ASSERT_EQ(Try(d), 0);
    const double computed = results[0].LunghezzaByPass;
    last = -1;
    d.customer = kLongestByPassCustomer;
    ASSERT_EQ(Try(d), 0);
    EXPECT_EQ(last, 0);
    EXPECT_EQ(results[0].NumeroRecuperatori, 2);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaByPass, (computed + 10.0) / 2.0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);

    // A customer without the rule keeps the computed by-pass.
    last = -1;
    d.customer = 0;
    d.limit = 1500.0;
    ASSERT_EQ(Try(d), 0);
    EXPECT_LT(results[0].LunghezzaByPass, 1100.1);
}

TEST(Series3SelectionRoutines, SidePanelCodeCD) {
    EXPECT_EQ(IsFiancoCodeCD(1), 1);
    EXPECT_EQ(IsFiancoCodeCD(2), 1);
    EXPECT_EQ(IsFiancoCodeCD(3), 0);
    EXPECT_EQ(IsFiancoCodeCD(0), 0);
}

} // namespace
