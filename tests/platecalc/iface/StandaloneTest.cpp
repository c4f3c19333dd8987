// The stand-alone price and Eurovent members as a client calls them: the
// price of a described exchanger, the damper cost and price, the release
// number of a group and the Eurovent table values, with the refusals that
// leave the outputs as the caller passed them and the module-wide cut that
// a series-12 call must not leave behind.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ostrel;
using namespace ostreltest;

namespace {

// Each test on a fresh load of the library, so it starts from the state at load.
class StandaloneMethods : public FreshClient {};

// The PriceCalc arguments, defaulted to one pack of series 2, model 4,
// pitch 1 without options, by-pass or dampers.
struct PriceArgs {
    SHORT gruppo = 1, mate = 1, serie = 2, modulari = 0, modello = 4, passo = 1, teRange = 0, nrMod = 1;
    SHORT sc = 0, tv = 0, rf = 0, xs = 0, pv = 0, az = 0, cp = 0, cs = 0, ns = 0;
    SHORT bp = 0;
    double lb = 0, sconto = 1, molt = 1, luExt = 1200;
    SHORT fianco = 0, installazione = 0, noUn = 1;
    double trsp = 0, cambio = 1;
};

// The default PriceCalc arguments with the changes f makes.
PriceArgs With(void (*f)(PriceArgs&)) {
    PriceArgs a;
    f(a);
    return a;
}

HRESULT Price(IPiastre* p, const PriceArgs& a, double& out) {
    return p->PriceCalc(a.gruppo, a.mate, a.serie, a.modulari, a.modello, a.passo, a.teRange, a.nrMod, a.sc,
                        a.tv, a.rf, a.xs, a.pv, a.az, a.cp, a.cs, a.ns, a.bp, a.lb, a.sconto, a.molt, a.luExt,
                        a.fianco, a.installazione, a.noUn, a.trsp, a.cambio, &out);
}

double PriceOf(IPiastre* p, const PriceArgs& a) {
    double out = kUntouched;
    EXPECT_EQ(Price(p, a, out), S_OK);
    return out;
}

struct Eurovent {
    HRESULT hr = 0;
    double qa = kUntouched, dry = kUntouched, wet = kUntouched;
};

Eurovent Tab(IPiastre* p, SHORT serie, SHORT modello, SHORT passo, double target, double qstd = 0) {
    Eurovent e;
    e.hr = p->ValoriTabEurovent(serie, modello, passo, target, qstd, &e.qa);
    EXPECT_EQ(p->get_EtaInTabEurovent(&e.dry), S_OK);
    EXPECT_EQ(p->get_EuroEtaWet(&e.wet), S_OK);
    return e;
}

TEST_F(StandaloneMethods, ReleaseNumberFollowsTheGroupsReleaseCode) {
    PiastreObject p;
    // Release codes of the commercial-group table: group 1 has 2, group 2
    // has 1, group 23 has 3 (no group has 4): 0 for codes 1 and 2, else 5 - r.
    const struct { SHORT group, expected; } cases[] = {{1, 0}, {2, 0}, {23, 2}};
    for (const auto& c : cases) {
        SHORT n = kUntouchedShort;
        EXPECT_EQ(p->ReleaseNumber(c.group, &n), S_OK);
        EXPECT_EQ(n, c.expected) << "group " << c.group;
    }
    // Groups without a row of the table are refused, the output kept.
    for (SHORT group : {SHORT{0}, SHORT{29}, SHORT{-1}}) {
        SHORT n = kUntouchedShort;
        EXPECT_EQ(p->ReleaseNumber(group, &n), E_INVALIDARG);
        EXPECT_EQ(n, kUntouchedShort);
    }
}

TEST_F(StandaloneMethods, DamperPriceIsTheGroupFactorTimesTheCostLessTheDiscount) {
    PiastreObject p;
    for (SHORT kind : {SHORT{2}, SHORT{3}, SHORT{20}}) {
        SCOPED_TRACE(kind);
        double cost = kUntouched;
        ASSERT_EQ(p->CostoSerranda_Z(1, 9, 1200, 400, kind, &cost), S_OK);
        EXPECT_GT(cost, 0);
        double price = kUntouched;
        // Group 1 has the factor 1, group 9 the factor 8; Sconto is percent.
        ASSERT_EQ(p->PrezzoSerranda_Z(1, 9, 1200, 400, kind, 0, &price), S_OK);
        EXPECT_DOUBLE_EQ(price, cost);
        ASSERT_EQ(p->PrezzoSerranda_Z(1, 9, 1200, 400, kind, 10, &price), S_OK);
        EXPECT_DOUBLE_EQ(price, cost * 0.9);
        double cost9 = kUntouched;
        ASSERT_EQ(p->CostoSerranda_Z(9, 9, 1200, 400, kind, &cost9), S_OK);
        ASSERT_EQ(p->PrezzoSerranda_Z(9, 9, 1200, 400, kind, 0, &price), S_OK);
        EXPECT_DOUBLE_EQ(price, cost9 * 8);
    }
    // By-pass kinds 0, 1 and 4 have no damper.
    for (SHORT kind : {SHORT{0}, SHORT{1}, SHORT{4}}) {
        double cost = kUntouched;
        ASSERT_EQ(p->CostoSerranda_Z(1, 9, 1200, 400, kind, &cost), S_OK);
        EXPECT_EQ(cost, 0);
    }
    // A painted damper costs more.
    double plain = 0, painted = 0;
    ASSERT_EQ(p->CostoSerranda_Z(1, 9, 1200, 400, 2, &plain), S_OK);
    ASSERT_EQ(p->put_SerrandaVerniciata(1), S_OK);
    ASSERT_EQ(p->CostoSerranda_Z(1, 9, 1200, 400, 2, &painted), S_OK);
    EXPECT_GT(painted, plain);
}

TEST_F(StandaloneMethods, DamperMethodsRefuseLengthsThatAreNoLengths) {
    PiastreObject p;
    const struct {
        double luAl, lb, sconto;
    } cases[] = {{kNaN, 400, 0}, {1200, kInf, 0}, {-1, 400, 0}, {1200, -5, 0}, {1200, 400, kNaN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.luAl << " " << c.lb << " " << c.sconto);
        double out = kUntouched;
        if (std::isfinite(c.sconto)) {
            EXPECT_EQ(p->CostoSerranda_Z(1, 9, c.luAl, c.lb, 2, &out), E_INVALIDARG);
            EXPECT_EQ(out, kUntouched);
        }
        EXPECT_EQ(p->PrezzoSerranda_Z(1, 9, c.luAl, c.lb, 2, c.sconto, &out), E_INVALIDARG);
        EXPECT_EQ(out, kUntouched);
    }
}

TEST_F(StandaloneMethods, DamperMethodsRefuseADamperTheCostModelDoesNotHold) {
    PiastreObject p;
    // Dampers come in sizes 3 to 13 (the model, or the half-module code of
    // models 14 to 20) and close a by-pass of some length: model 2, model 21
    // and a by-pass length of 0 have no damper cost. Kinds without a damper
    // cost 0 whatever the model.
    const struct {
        SHORT modello;
        double lb;
        SHORT kind;
        HRESULT hr;
    } cases[] = {{2, 400, 2, E_INVALIDARG}, {21, 400, 2, E_INVALIDARG}, {9, 0, 2, E_INVALIDARG},
                 {3, 400, 2, S_OK},         {20, 400, 2, S_OK},         {2, 400, 0, S_OK},
                 {21, 0, 1, S_OK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "model " << c.modello << " lb " << c.lb << " kind " << c.kind);
        double cost = kUntouched;
        double price = kUntouched;
        EXPECT_EQ(p->CostoSerranda_Z(1, c.modello, 1200, c.lb, c.kind, &cost), c.hr);
        EXPECT_EQ(p->PrezzoSerranda_Z(1, c.modello, 1200, c.lb, c.kind, 10, &price), c.hr);
        if (c.hr != S_OK) {
            EXPECT_EQ(cost, kUntouched);
            EXPECT_EQ(price, kUntouched);
        } else if (c.kind == 2) {
            EXPECT_GT(cost, 0);
        } else {
            EXPECT_EQ(cost, 0);
        }
    }
}

TEST_F(StandaloneMethods, PriceCalcOfAModularExchangerByHand) {
    PiastreObject p;
    PriceArgs a;
    a.serie = 2; // replaced by the modular record
    a.modulari = 1;
    a.modello = 4;
    a.luExt = 1200;
    // Modular model 4 is series 10, model 4. Material 1 keeps S = Sconto = 1.
    // Series-10 route: model below 7, S x 0.78; n = ceil(1200 / 500) = 3,
    // module length Lm = 1200 / 3 - 2 = 398 mm, S x 0.9: S = 0.702.
    // Pack price of model 4 (k 2.849, F0 32, R 292): f = 292 x 0.398 + 32 =
    // 148.216; x 1000 x k x the family factor of row 1 (column 5 over
    // column 4: 3.675 / 1), in lire (currency 1 of row 1) converted by
    // 1936.27, group factor 1: 801.4.
    const double pack = 148.216 * 1000 * 2.849 * (3.675 / 1) / 1936.27;
    // Price = RoundPrice(pack x S x n) = RoundPrice(1687.8); no by-pass,
    // dampers or SC option.
    const double expected = std::trunc((100 * (pack * 0.702 * 3) + 50) / 100);
    EXPECT_EQ(expected, 1688);
    EXPECT_EQ(PriceOf(p.get(), a), expected);
}

// RoundPrice: the integer part of (100 x + 50) / 100.
double Rounded(double x) {
    return std::trunc((100 * x + 50) / 100);
}

TEST_F(StandaloneMethods, PriceCalcByListPriceByHand) {
    PiastreObject p;
    // Series 2, model 4, pitch 1, material 1, class 0, no options, no
    // by-pass, group 1, Sconto 1, Molt 1, 1200 mm. S = 1, then x 0.84 for
    // series 2 below model 7. Side width d = item 2 of the series-2 model
    // table = 20 mm.
    // List price of a pack of L mm: row of family 2, model 4: k 3, F0 32,
    // R 167 (pitch 1 takes row 3, not rescaled); P = 167 x L / 1000 + 32;
    // K = 0.9 (family 2 above model 3) x k = 2.7; P x 1000 x K x the family
    // factor of row 1 (3.675 / 1), in lire converted by 1936.27; group
    // series factor 1.
    auto pack = [](double length) { return (167 * length / 1000 + 32) * 1000 * 2.7 * 3.675 / 1936.27; };
    PriceArgs a;
    // One module: Lp = 1200 - 2 x 20 = 1160 mm; 1156.71 x 0.84 = 971.6.
    EXPECT_EQ(Rounded(pack(1160) * 0.84), 972);
    EXPECT_EQ(PriceOf(p.get(), a), 972);
    // Three units: each pack price x 3 (2914.9).
    a.noUn = 3;
    EXPECT_EQ(PriceOf(p.get(), a), Rounded(pack(1160) * 0.84 * 3));
    // Two modules: Lp = 1160 - 2 x 20 = 1120 mm, two modules of 600 mm
    // without by-pass, each pack 1120 / 2 = 560 mm.
    a.noUn = 1;
    a.nrMod = 2;
    EXPECT_EQ(PriceOf(p.get(), a), Rounded(2 * pack(560) * 0.84));
    // Material 2 with Sconto 1: S x 1.026 and the length part x 1.25.
    a.nrMod = 1;
    a.mate = 2;
    const double pack2 = (167 * 1.16 * 1.25 + 32) * 1000 * 2.7 * 3.675 / 1936.27;
    EXPECT_EQ(PriceOf(p.get(), a), Rounded(pack2 * 1.026 * 0.84));
}

TEST_F(StandaloneMethods, ScMo3519LowersThePriceFactorOfNamedModels) {
    PiastreObject p;
    // Series 1 model 5: S x 0.746; series 2 model 4 has no factor. Without a
    // by-pass the whole price scales with S (one rounding either side).
    const struct {
        SHORT serie, modello, passo;
        double factor;
    } cases[] = {{1, 5, 3, 0.746}, {2, 4, 1, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serie);
        PriceArgs a;
        a.serie = c.serie;
        a.modello = c.modello;
        a.passo = c.passo;
        ASSERT_EQ(p->put_ScMo(0), S_OK);
        const double plain = PriceOf(p.get(), a);
        ASSERT_EQ(p->put_ScMo(3519), S_OK);
        EXPECT_NEAR(PriceOf(p.get(), a), plain * c.factor, 1.0);
    }
}

TEST_F(StandaloneMethods, PriceCalcRewritesApparecchiModulari) {
    PiastreObject p;
    SHORT value = kUntouchedShort;
    ASSERT_EQ(p->put_ApparecchiModulari(1), S_OK);
    PriceArgs a;
    PriceOf(p.get(), a);
    ASSERT_EQ(p->get_ApparecchiModulari(&value), S_OK);
    EXPECT_EQ(value, 0);
    a.modulari = 1;
    PriceOf(p.get(), a);
    ASSERT_EQ(p->get_ApparecchiModulari(&value), S_OK);
    EXPECT_EQ(value, 1);
}

TEST_F(StandaloneMethods, InstallationCountsTheDampers) {
    PiastreObject p;
    // Series 2, model 4 with a by-pass of kind 2 (by-pass and damper) for
    // three units: installation 1 prices no damper, 2 one, 3 one per unit
    // and 4 half the units in whole numbers (one); the by-pass count is the
    // units for all four.
    PriceArgs a;
    a.bp = 2;
    a.lb = 300;
    a.luExt = 1500;
    a.noUn = 3;
    auto at = [&](SHORT installazione) {
        a.installazione = installazione;
        return PriceOf(p.get(), a);
    };
    const double none = at(1), one = at(2), three = at(3), half = at(4);
    const double damper = one - none;
    EXPECT_GT(damper, 0);
    EXPECT_EQ(half, one);
    // Each price is rounded to a whole unit: allow one unit per rounding.
    EXPECT_NEAR(three - none, 3 * damper, 3);
}

TEST_F(StandaloneMethods, TransportAndExchangeFactorsDivideOnlyTheDampers) {
    PiastreObject p;
    PriceArgs a;
    a.bp = 2;
    a.lb = 300;
    a.luExt = 1500;
    a.installazione = 1; // by-pass, no damper
    const double noDamper = PriceOf(p.get(), a);
    a.trsp = 1;
    a.cambio = 2;
    EXPECT_EQ(PriceOf(p.get(), a), noDamper);
    a.installazione = 2; // one damper, divided by (1 + 1) x 2
    const double quarter = PriceOf(p.get(), a) - noDamper;
    a.trsp = 0;
    a.cambio = 1;
    const double whole = PriceOf(p.get(), a) - noDamper;
    EXPECT_GT(whole, 0);
    EXPECT_NEAR(quarter, whole / 4, 1.5);
    // Without a by-pass the factors change nothing, even a zero divisor.
    a.bp = 0;
    a.lb = 0;
    const double plain = PriceOf(p.get(), a);
    a.cambio = 0;
    EXPECT_EQ(PriceOf(p.get(), a), plain);
}

TEST_F(StandaloneMethods, PriceCalcRoutesGiveFinitePrices) {
    PiastreObject p;
    // One configuration of each route: list price (series 1, 2), series 3
    // model 6 by list price (pitch 3) and by cost (pitch 1), series 3 and 12
    // by cost, series 10 by its pack price; one and two modules.
    const struct {
        SHORT serie, modello, passo;
    } cases[] = {{1, 5, 3}, {2, 4, 1}, {3, 6, 3}, {3, 6, 1}, {3, 9, 1}, {12, 9, 1}, {10, 4, 1}};
    for (const auto& c : cases) {
        for (SHORT mods : {SHORT{1}, SHORT{2}}) {
            for (SHORT bp : {SHORT{0}, SHORT{2}, SHORT{3}}) {
                SCOPED_TRACE(::testing::Message()
                             << "series " << c.serie << " model " << c.modello << " pitch " << c.passo
                             << " modules " << mods << " by-pass " << bp);
                PriceArgs a;
                a.serie = c.serie;
                a.modello = c.modello;
                a.passo = c.passo;
                a.nrMod = mods;
                a.bp = bp;
                a.lb = bp != 0 ? 300 : 0;
                a.luExt = 2400;
                a.installazione = 2;
                const double price = PriceOf(p.get(), a);
                EXPECT_TRUE(std::isfinite(price));
                EXPECT_GT(price, 0);
                EXPECT_EQ(price, std::trunc(price));
            }
        }
    }
}

TEST_F(StandaloneMethods, PriceCalcRefusesWhatIsNoExchanger) {
    PiastreObject p;
    ASSERT_EQ(p->put_ApparecchiModulari(1), S_OK);
    const struct {
        const char* what;
        PriceArgs args;
    } cases[] = {
        {"length NaN", With([](PriceArgs& a) { a.luExt = kNaN; })},
        {"length 0", With([](PriceArgs& a) { a.luExt = 0; })},
        {"by-pass longer than the length", With([](PriceArgs& a) {
             a.bp = 2;
             a.lb = 1500;
         })},
        {"three modules", With([](PriceArgs& a) { a.nrMod = 3; })},
        {"modular model 7", With([](PriceArgs& a) {
             a.modulari = 1;
             a.modello = 7;
         })},
        {"negative units", With([](PriceArgs& a) { a.noUn = -1; })},
        {"infinite discount", With([](PriceArgs& a) { a.sconto = kInf; })},
        {"NaN transport factor", With([](PriceArgs& a) { a.trsp = kNaN; })},
        {"damper over a zero divisor", With([](PriceArgs& a) {
             a.bp = 2;
             a.lb = 300;
             a.installazione = 2;
             a.cambio = 0;
         })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double out = kUntouched;
        EXPECT_EQ(Price(p.get(), c.args, out), E_INVALIDARG);
        EXPECT_EQ(out, kUntouched);
        SHORT modular = kUntouchedShort;
        ASSERT_EQ(p->get_ApparecchiModulari(&modular), S_OK);
        EXPECT_EQ(modular, 1);
    }
}

TEST_F(StandaloneMethods, ModuleCountPlaysNoPartOutsideTheNonModularCode) {
    PiastreObject p;
    // A modular exchanger is one module, and any modular code other than 0
    // takes one module as well: a module count of 3 prices as a count of 1.
    for (SHORT modulari : {SHORT{1}, SHORT{2}}) {
        SCOPED_TRACE(modulari);
        PriceArgs a;
        a.modulari = modulari;
        a.modello = 5;
        a.luExt = 1500;
        const double one = PriceOf(p.get(), a);
        EXPECT_GT(one, 0);
        a.nrMod = 3;
        EXPECT_EQ(PriceOf(p.get(), a), one);
    }
}

TEST_F(StandaloneMethods, Series10ByPassKind11HasNoDamperToDivide) {
    PiastreObject p;
    // Series 10 prices no damper for by-pass kind 11, so the transport and
    // exchange factors have nothing to divide, even when their product is 0.
    PriceArgs a;
    a.serie = 10;
    a.modello = 4;
    a.bp = 11;
    a.lb = 300;
    a.luExt = 2400;
    a.installazione = 2; // one damper for a kind that has one
    const double price = PriceOf(p.get(), a);
    EXPECT_GT(price, 0);
    a.cambio = 0;
    double out = kUntouched;
    EXPECT_EQ(Price(p.get(), a, out), S_OK);
    EXPECT_EQ(out, price);
}

TEST_F(StandaloneMethods, TemperatureClassesThePriceTablesDoNotHoldAreRefused) {
    PiastreObject p;
    // The list prices of families 1 and 2 and the production cost of series
    // 3 hold classes 0 to 2, family 5 classes 0 to 4; the series-10 pack
    // price takes no class.
    const struct {
        SHORT serie, modello, passo, teRange;
        HRESULT hr;
    } cases[] = {{2, 4, 1, 2, S_OK},         {2, 4, 1, 3, E_INVALIDARG}, {2, 4, 1, -1, E_INVALIDARG},
                 {1, 5, 3, 3, E_INVALIDARG}, {3, 9, 1, 2, S_OK},         {3, 9, 1, 3, E_INVALIDARG},
                 {3, 6, 3, 3, E_INVALIDARG}, {3, 5, 1, 3, E_INVALIDARG}, {5, 3, 2, 4, S_OK},
                 {5, 3, 2, 5, E_INVALIDARG}, {10, 4, 1, 3, S_OK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "series " << c.serie << " model " << c.modello << " class " << c.teRange);
        PriceArgs a;
        a.serie = c.serie;
        a.modello = c.modello;
        a.passo = c.passo;
        a.teRange = c.teRange;
        a.luExt = 2000;
        double out = kUntouched;
        EXPECT_EQ(Price(p.get(), a, out), c.hr);
        if (c.hr == S_OK) {
            EXPECT_GT(out, 0);
        } else {
            EXPECT_EQ(out, kUntouched);
        }
    }
}

TEST_F(StandaloneMethods, EuroventFlowIsTheFirstWholeFlowAboveTheTarget) {
    PiastreObject p;
    for (SHORT serie : {SHORT{1}, SHORT{2}, SHORT{3}, SHORT{10}, SHORT{12}}) {
        const SHORT modello = serie == 1 ? 5 : (serie == 2 || serie == 10 ? 4 : 9);
        const SHORT passo = serie == 1 ? 3 : 1;
        SCOPED_TRACE(serie);
        // Every trial exceeds a negative target: each pass steps back to 0
        // and the flow is the last step, 1 m3/h.
        EXPECT_EQ(Tab(p.get(), serie, modello, passo, -1).qa, 1);
        // No trial exceeds an unreachable target: 100000.
        EXPECT_EQ(Tab(p.get(), serie, modello, passo, 1e12).qa, 100000);
        const Eurovent low = Tab(p.get(), serie, modello, passo, 100);
        const Eurovent high = Tab(p.get(), serie, modello, passo, 200);
        ASSERT_EQ(low.hr, S_OK);
        EXPECT_EQ(low.qa, std::trunc(low.qa));
        EXPECT_GT(low.qa, 1);
        EXPECT_LT(low.qa, 100000);
        EXPECT_GT(high.qa, low.qa);
        // Qstd_perF is not used.
        const Eurovent other = Tab(p.get(), serie, modello, passo, 100, 1000);
        EXPECT_EQ(other.qa, low.qa);
        EXPECT_EQ(other.dry, low.dry);
        EXPECT_EQ(other.wet, low.wet);
        // A larger flow on the same pack exchanges a smaller share.
        EXPECT_GT(low.dry, 0);
        EXPECT_LE(low.dry, 96.5);
        EXPECT_GT(low.wet, 0);
        EXPECT_LE(low.wet, 96.5);
        EXPECT_LT(high.dry, low.dry);
    }
}

TEST_F(StandaloneMethods, EuroventFlowFollowsThePressureDropLaw) {
    PiastreObject p;
    // Series 2, model 4, pitch code 1: position 5, 240 plates per metre, a
    // 4.17 mm pitch, so the drop of the 1000 mm pack at 20 deg C and 1 atm
    // is a constant times Q^1.491. The first whole flow above a target T is
    // then (T / constant)^(1 / 1.491) rounded up: doubling the target
    // multiplies the flow by 2^(1 / 1.491) = 1.5918, to one m3/h on each.
    const double low = Tab(p.get(), 2, 4, 1, 100).qa;
    const double high = Tab(p.get(), 2, 4, 1, 200).qa;
    EXPECT_NEAR(high / low, std::pow(2.0, 1 / 1.491), 2 / low);
}

TEST_F(StandaloneMethods, EuroventRefusesASeriesWithoutATable) {
    PiastreObject p;
    const Eurovent good = Tab(p.get(), 2, 4, 1, 100);
    ASSERT_EQ(good.hr, S_OK);
    const struct {
        SHORT serie, modello, passo;
        double target;
    } cases[] = {{0, 4, 1, 100},  {4, 4, 1, 100}, {11, 4, 1, 100}, {2, 4, 1, kNaN}, {2, 4, 1, kInf},
                 {2, 40, 1, 100}, {1, 1, 1, 100}, {10, 9, 1, 100}, {3, 30, 1, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "series " << c.serie << " model " << c.modello << " pitch "
                                          << c.passo << " target " << c.target);
        const Eurovent e = Tab(p.get(), c.serie, c.modello, c.passo, c.target);
        EXPECT_EQ(e.hr, E_INVALIDARG);
        EXPECT_EQ(e.qa, kUntouched);
        EXPECT_EQ(e.dry, good.dry);
        EXPECT_EQ(e.wet, good.wet);
    }
}

TEST_F(StandaloneMethods, Series12CallsLeaveNoCutBehind) {
    // Series 12 rates and prices series 3 with the object's cut; a later
    // series-3 call, which sets no cut, must rate without it.
    PiastreObject p;
    const Eurovent before = Tab(p.get(), 3, 9, 8, 100);
    ASSERT_EQ(before.hr, S_OK);
    ASSERT_EQ(p->put_Taglio(100), S_OK);
    const Eurovent cut = Tab(p.get(), 12, 9, 8, 100);
    ASSERT_EQ(cut.hr, S_OK);
    EXPECT_TRUE(cut.qa != before.qa || cut.dry != before.dry);
    const Eurovent after = Tab(p.get(), 3, 9, 8, 100);
    EXPECT_EQ(after.qa, before.qa);
    EXPECT_EQ(after.dry, before.dry);
    EXPECT_EQ(after.wet, before.wet);

    PriceArgs a;
    a.serie = 12;
    a.modello = 9;
    a.passo = 8;
    a.luExt = 2000;
    PriceOf(p.get(), a);
    const Eurovent afterPrice = Tab(p.get(), 3, 9, 8, 100);
    EXPECT_EQ(afterPrice.qa, before.qa);
    EXPECT_EQ(afterPrice.dry, before.dry);
    // The cut prices differently from the same exchanger without it.
    const double withCut = PriceOf(p.get(), a);
    ASSERT_EQ(p->put_Taglio(0), S_OK);
    EXPECT_NE(PriceOf(p.get(), a), withCut);
}

TEST_F(StandaloneMethods, EuroventRatesWithTheObjectsCustomerOrigin) {
    // Customer origin 840 lowers the rated efficiencies; an object of another
    // origin called afterwards rates as before, whatever ran in between.
    PiastreObject plain;
    const Eurovent first = Tab(plain.get(), 3, 9, 1, 100);
    ASSERT_EQ(first.hr, S_OK);
    PiastreObject us;
    ASSERT_EQ(us->put_OrigineCliente(840), S_OK);
    const Eurovent corrected = Tab(us.get(), 3, 9, 1, 100);
    ASSERT_EQ(corrected.hr, S_OK);
    EXPECT_LT(corrected.dry, first.dry);
    const Eurovent again = Tab(plain.get(), 3, 9, 1, 100);
    EXPECT_EQ(again.dry, first.dry);
    EXPECT_EQ(again.wet, first.wet);
}

TEST_F(StandaloneMethods, DispatchGivesWhatTheVirtualTableGives) {
    PiastreObject p;
    PriceArgs a;
    const double direct = PriceOf(p.get(), a);
    std::vector<VARIANT> args = {Short(a.gruppo),  Short(a.mate),   Short(a.serie),   Short(a.modulari),
                                 Short(a.modello), Short(a.passo),  Short(a.teRange), Short(a.nrMod),
                                 Short(a.sc),      Short(a.tv),     Short(a.rf),      Short(a.xs),
                                 Short(a.pv),      Short(a.az),     Short(a.cp),      Short(a.cs),
                                 Short(a.ns),      Short(a.bp),     Double(a.lb),     Double(a.sconto),
                                 Double(a.molt),   Double(a.luExt), Short(a.fianco),  Short(a.installazione),
                                 Short(a.noUn),    Double(a.trsp),  Double(a.cambio)};
    const InvokeResult r = Invoke(p.get(), DispidOf(p.get(), "PriceCalc"), DISPATCH_METHOD, args);
    ASSERT_EQ(r.hr, S_OK);
    ASSERT_EQ(r.value.vt, VT_R8);
    EXPECT_EQ(r.value.dblVal, direct);

    double qa = kUntouched;
    ASSERT_EQ(p->ValoriTabEurovent(2, 4, 1, 100, 0, &qa), S_OK);
    const InvokeResult e = Invoke(p.get(), DispidOf(p.get(), "ValoriTabEurovent"), DISPATCH_METHOD,
                                  {Short(2), Short(4), Short(1), Double(100), Double(0)});
    ASSERT_EQ(e.hr, S_OK);
    EXPECT_EQ(e.value.dblVal, qa);
}

} // namespace
