#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/PiastreResult.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

using namespace ostrel;

// The winter duty of the free selection over all series (fresh air -5 deg C
// 80 % 3000 m3/h, exhaust 22 deg C 50 % 2800 m3/h, 1 atm), free length, no
// chosen pitch, extended pitches allowed, 60 % efficiency within 150 Pa (the
// run allows 150 x 1.03 = 154.5 Pa), without by-pass.
short RunWinter(short twoModules, std::vector<PiastreResult>& results, short series = 0, double d = 1.0) {
    ResetEngineState();
    results.assign(kSelectionMaxResults, PiastreResult{});
    return SelectExchangers(
        1, Construction{.materiale = 1, .gruppoCommerciale = 2, .twoModules = twoModules, .lengthStep = 20},
        series, HeightLimit{}, 0, 1, Requirement{3, 60.0, 0.0, 150.0, 0.0, 0},
        Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, PriceFactors{}, 1.0, results.data(),
        CustomerTerms{0, {d, d, d, d, d, d, d, d, d, d, d}, 0});
}

// Family-3 records: series 2 from size 7 on, series 12 (with a cut).
bool FamilyThree(const PiastreResult& r) {
    return (r.CodiceSerie == 2 && r.CodiceModello >= 7) || r.CodiceSerie == 12;
}

const PiastreResult* Find(const std::vector<PiastreResult>& results, short count, const PiastreResult& r) {
    for (short i = 0; i < count; ++i) {
        const PiastreResult& o = results[static_cast<std::size_t>(i)];
        if (o.CodiceSerie == r.CodiceSerie && o.CodiceModello == r.CodiceModello &&
            o.CodicePasso == r.CodicePasso && o.TaglioDimensionamento == r.TaglioDimensionamento) {
            return &o;
        }
    }
    return nullptr;
}

// The request for two modules divides every family-3 exchanger without a
// fit test. The division must keep the pack the sizing found for the drop
// and the efficiency and lengthen the total by the second module's two
// frames; it used to take those frames off the pack (size 8 pitch 1: 560 mm
// rated as 500 mm, 190 Pa listed against the 154.5 Pa allowed). So each
// two-module record carries the pack of the one-module run's record of the
// same size, pitch and cut, a total 2 f longer (no by-pass: f = (T - L) / 2
// of the one-module record), the same pack figures, and drops within the
// 10 % more a two-module exchanger is allowed.
TEST(Series3FreeDrop, TwoModuleRequestKeepsTheSizedPack) {
    std::vector<PiastreResult> two;
    std::vector<PiastreResult> one;
    const short nTwo = RunWinter(1, two);
    const short nOne = RunWinter(0, one);
    ASSERT_GT(nTwo, 0);
    ASSERT_LE(nTwo, kSelectionMaxResults);
    ASSERT_GT(nOne, 0);
    ASSERT_LE(nOne, kSelectionMaxResults);
    int compared = 0;
    int family = 0;
    for (short i = 0; i < nTwo; ++i) {
        const PiastreResult& r = two[static_cast<std::size_t>(i)];
        if (!FamilyThree(r)) {
            continue;
        }
        ++family;
        SCOPED_TRACE(testing::Message() << "series " << r.CodiceSerie << " size " << r.CodiceModello
                                        << " pitch " << r.CodicePasso << " cut " << r.TaglioDimensionamento);
        EXPECT_EQ(r.NumeroModuli, 2);
        EXPECT_LE(r.DPaRinnovo, 154.5 * 1.1);
        EXPECT_LE(r.DPaEspulsa, 154.5 * 1.1);
        const PiastreResult* o = Find(one, nOne, r);
        ASSERT_NE(o, nullptr);
        if (o->NumeroModuli != 1) {
            continue;
        }
        ++compared;
        const double f = (o->LunghezzaTotale - o->LunghezzaAlettata) / 2.0;
        EXPECT_EQ(r.LunghezzaAlettata, o->LunghezzaAlettata);
        EXPECT_EQ(r.LunghezzaTotale, o->LunghezzaTotale + 2.0 * f);
        EXPECT_EQ(r.DPaRinnovo, o->DPaRinnovo);
        EXPECT_EQ(r.DPaEspulsa, o->DPaEspulsa);
        EXPECT_EQ(r.Rendimento, o->Rendimento);
    }
    EXPECT_GT(family, 40);
    EXPECT_GT(compared, 40);
}

// The sized total is rounded to the nearest 20 mm step; rounded down, it
// left the pack up to 10 mm below the shortest pack within the drop (size
// 16 pitch 1: 389.95 mm needed, 380 mm listed at 163.4 Pa against the 154.5
// Pa allowed). The step up keeps every one-module record within the 2 % a
// single module is allowed elsewhere (the drop search's own outlet guess
// moves it by up to about 1.3 %).
TEST(Series3FreeDrop, ProductionStepNeverRoundsBelowTheDropsShortestPack) {
    std::vector<PiastreResult> results;
    const short n = RunWinter(0, results);
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    int family = 0;
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        if (!FamilyThree(r) || r.NumeroModuli != 1 || r.NumeroRecuperatori != 1) {
            continue;
        }
        ++family;
        SCOPED_TRACE(testing::Message() << "series " << r.CodiceSerie << " size " << r.CodiceModello
                                        << " pitch " << r.CodicePasso << " cut " << r.TaglioDimensionamento);
        EXPECT_LE(r.DPaRinnovo, 154.5 * 1.02);
        EXPECT_LE(r.DPaEspulsa, 154.5 * 1.02);
        EXPECT_EQ(std::fmod(r.LunghezzaTotale, 20.0), 0.0);
    }
    EXPECT_GT(family, 40);
}

// Size-band discounts of 0 (a new object's) price every pack at 0: the
// candidates are still listed, at price 0, as the other series list theirs;
// they used to be refused, so that series 3 alone answered 913.
TEST(Series3FreeDrop, DiscountsOfZeroListThePacksAtPriceZero) {
    std::vector<PiastreResult> results;
    const short n = RunWinter(0, results, 3, 0.0);
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    for (short i = 0; i < n; ++i) {
        EXPECT_EQ(results[static_cast<std::size_t>(i)].Prezzo, 0.0) << i;
    }
}

} // namespace
