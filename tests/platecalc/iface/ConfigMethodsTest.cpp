// The stand-alone configuration members as a client calls them: the pitch
// check, the longest plate pack, the number of exchangers, the reinforced
// side panel, the pack length of a by-pass exchanger, the damper velocity,
// the modular-model table and the series-E geometry. Expected figures come
// from the catalogue tables and the rules written out in each case.
#include "tests/platecalc/iface/FreshLoad.h"
#include "tests/platecalc/iface/PiastreClient.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ostrel;
using namespace ostreltest;

namespace {

// Each test on a fresh load of the library, so it starts from the state at load.
class ConfigMethods : public FreshClient {};

SHORT Passo(IPiastre* p, SHORT serie, SHORT modello, SHORT passo, SHORT mate) {
    SHORT ok = kUntouchedShort;
    EXPECT_EQ(p->PassoEsiste(serie, modello, passo, mate, &ok), S_OK);
    return ok;
}

// LunghezzaMaxPiastre with AZ, RF and XS off.
double MaxLength(IPiastre* p, SHORT serie, SHORT mate, SHORT model, SHORT passo, SHORT bp, SHORT fianco) {
    double out = kUntouched;
    EXPECT_EQ(p->LunghezzaMaxPiastre(serie, mate, model, passo, bp, 0, 0, 0, fianco, &out), S_OK);
    return out;
}

// NrApparecchi with AZ, RF and XS off; the HRESULT through hr.
SHORT Count(IPiastre* p, SHORT serie, SHORT model, SHORT bp, SHORT fianco, double length, HRESULT& hr) {
    SHORT nr = kUntouchedShort;
    hr = p->NrApparecchi(serie, 0, model, 1, bp, 0, 0, 0, fianco, length, &nr);
    return nr;
}

SHORT Rinforzo(IPiastre* p, SHORT serie, SHORT model, SHORT passo, SHORT bp, SHORT fianco, double luExt) {
    SHORT out = kUntouchedShort;
    EXPECT_EQ(p->FiancoRinforzo(serie, model, passo, bp, 0, 0, 0, fianco, luExt, &out), S_OK);
    return out;
}

double Velocity(IPiastre* p, SHORT modello, SHORT serie, SHORT noUn, SHORT nrApp, double lb, double taglio,
                HRESULT& hr) {
    double out = kUntouched;
    hr = p->NewVelocitaSerranda(modello, serie, noUn, nrApp, lb, taglio, &out);
    return out;
}

double SerieE(IPiastre* p, double taglio, SHORT mod, SHORT index) {
    double out = kUntouched;
    EXPECT_EQ(p->get_NewGeo_SERIE_E(taglio, mod, index, &out), S_OK);
    return out;
}

// Velocity through a damper of height a (mm) in a by-pass of length lb (mm)
// for a flow in m3/h: net blade length lb - 23 below 700 mm, lb - 8 below
// 900 mm, else lb + 3; net height a - 90.
double DamperV(double flow, double a, double lb) {
    const double net = a < 700.0 ? lb - 23.0 : (a < 900.0 ? lb - 8.0 : lb + 3.0);
    return flow / 3600.0 / (net / 1000.0 * (a - 90.0) / 1000.0);
}

TEST_F(ConfigMethods, PassoEsisteTestsTheSeriesPitchTable) {
    PiastreObject p;
    // Series 1, model 1 has only pitch codes 3, 6 and 7.
    EXPECT_EQ(Passo(p.get(), 1, 1, 3, 0), 1);
    EXPECT_EQ(Passo(p.get(), 1, 1, 6, 0), 1);
    EXPECT_EQ(Passo(p.get(), 1, 1, 1, 0), 0);
    EXPECT_EQ(Passo(p.get(), 1, 1, 2, 0), 0);
    // Material 4 tests series 5, whose only pitch code is 2, whatever k_serie.
    EXPECT_EQ(Passo(p.get(), 1, 1, 2, 4), 1);
    EXPECT_EQ(Passo(p.get(), 1, 1, 3, 4), 0);
    EXPECT_EQ(Passo(p.get(), 2, 4, 2, 4), 1);
    EXPECT_EQ(Passo(p.get(), 2, 4, 1, 4), 0);
    // Series 2 larger sizes: model 9 has pitch code 4 (252 plates per metre), not 2.
    EXPECT_EQ(Passo(p.get(), 2, 9, 4, 0), 1);
    EXPECT_EQ(Passo(p.get(), 2, 9, 2, 0), 0);
    // Series 10 has one pitch per size, code 1; series 3 below the larger sizes none.
    EXPECT_EQ(Passo(p.get(), 10, 4, 1, 0), 1);
    EXPECT_EQ(Passo(p.get(), 10, 4, 2, 0), 0);
    EXPECT_EQ(Passo(p.get(), 3, 5, 1, 0), 0);
    // Codes outside every table do not exist.
    EXPECT_EQ(Passo(p.get(), 1, 1, 99, 0), 0);
    EXPECT_EQ(Passo(p.get(), 1, -5, 1, 0), 0);
    EXPECT_EQ(Passo(p.get(), 42, 1, 1, 0), 0);
}

TEST_F(ConfigMethods, LunghezzaMaxPiastreIsTheMaximumPackLength) {
    PiastreObject p;
    // Series 10, size 5: 940 without by-pass, 1200 with one, 500 with side code 1.
    EXPECT_EQ(MaxLength(p.get(), 10, 0, 5, 1, 0, 3), 940.0);
    EXPECT_EQ(MaxLength(p.get(), 10, 0, 5, 1, 1, 3), 1200.0);
    EXPECT_EQ(MaxLength(p.get(), 10, 0, 5, 1, 1, 1), 500.0);
    // Series 3, size 16, by-pass kind 22, passo 8: 2100 whatever the side panel.
    EXPECT_EQ(MaxLength(p.get(), 3, 0, 16, 8, 22, 2), 2100.0);
    // Material 4 caps at 1280; series 1 others, no by-pass: 2500, side code 1: 0.
    EXPECT_EQ(MaxLength(p.get(), 1, 4, 7, 1, 0, 3), 1280.0);
    EXPECT_EQ(MaxLength(p.get(), 1, 0, 7, 1, 0, 3), 2500.0);
    EXPECT_EQ(MaxLength(p.get(), 1, 0, 7, 1, 0, 1), 0.0);
    // The arguments reach the routine in order: AZ 1 refuses series 1 packs,
    // RF 1 gives 2500 for any buildable series.
    double out = kUntouched;
    EXPECT_EQ(p->LunghezzaMaxPiastre(1, 0, 7, 1, 0, 1, 0, 0, 3, &out), S_OK);
    EXPECT_EQ(out, 0.0);
    EXPECT_EQ(p->LunghezzaMaxPiastre(10, 0, 5, 1, 0, 0, 1, 0, 3, &out), S_OK);
    EXPECT_EQ(out, 2500.0);
    // A series the tables do not hold is not buildable.
    EXPECT_EQ(MaxLength(p.get(), 42, 0, 5, 1, 0, 3), 0.0);
}

TEST_F(ConfigMethods, NrApparecchiRoundsTheLengthOverTheMaximumUp) {
    PiastreObject p;
    struct Case {
        SHORT serie, model, bp, fianco;
        double length;
        SHORT expected;
    };
    // Series 10 size 5: maximum 940 without by-pass (side code 0 taken as 3),
    // 500 with side code 1.
    const Case cases[] = {
        {10, 0, 0, 3, 99999.0, 1}, // model 0: one exchanger whatever the length
        {10, 0, 0, 3, -5.0, 1},    // even one below 0: no quotient is taken
        {10, 5, 0, 0, 1880.0, 2},  // exactly twice 940
        {10, 5, 0, 0, 1881.0, 3},  // one millimetre more
        {10, 5, 0, 3, 940.0, 1},
        {10, 5, 0, 1, 1000.0, 2},
        {10, 5, 0, 1, 1001.0, 3},
        {10, 5, 1, 3, 1200.5, 2}, // 1200 with a by-pass
        {10, 5, 0, 3, 0.0, 0},    // a length of 0 needs no exchanger
        {10, 9, 0, 3, 500.0, 1},  // maximum 0: the quotient is infinite, one exchanger
        {10, 9, 0, 3, 0.0, 0},    // and a length of 0 needs none there either
        {10, 5, 0, 1, 500.0 * 32767.0, 32767},
    };
    for (const Case& c : cases) {
        HRESULT hr = 0;
        EXPECT_EQ(Count(p.get(), c.serie, c.model, c.bp, c.fianco, c.length, hr), c.expected)
            << c.serie << "/" << c.model << " " << c.length;
        EXPECT_EQ(hr, S_OK);
    }
}

TEST_F(ConfigMethods, NrApparecchiRefusesALengthWithoutACount) {
    PiastreObject p;
    struct Case {
        SHORT model, fianco;
        double length;
    };
    // Series 10 size 5 with side code 1: maximum 500; size 9: maximum 0.
    const Case cases[] = {
        {5, 1, -1.0},                  // a negative length
        {5, 1, kNaN},                  // not a number
        {5, 1, kInf},                  // an infinite length
        {5, 1, 500.0 * 32767.0 + 1.0}, // one more than the largest 16-bit count
        {5, 1, 500.0 * 40000.0},       // a quotient beyond 16 bits
    };
    for (const Case& c : cases) {
        HRESULT hr = 0;
        EXPECT_EQ(Count(p.get(), 10, c.model, 0, c.fianco, c.length, hr), kUntouchedShort) << c.length;
        EXPECT_EQ(hr, E_INVALIDARG) << c.length;
    }
}

TEST_F(ConfigMethods, FiancoRinforzoComparesWithTheSinglePackLimit) {
    PiastreObject p;
    // Pitch codes other than 4, 5, 8 and 9 never need a reinforced panel.
    EXPECT_EQ(Rinforzo(p.get(), 10, 3, 1, 0, 3, 1.0e9), 0);
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 2, 0, 1, 1.0e9), 0);
    // Series 10 size 3: 1000 mm whatever pitch and kind.
    EXPECT_EQ(Rinforzo(p.get(), 10, 3, 4, 0, 3, 1000.0), 0);
    EXPECT_EQ(Rinforzo(p.get(), 10, 3, 4, 0, 3, 1000.5), 1);
    EXPECT_EQ(Rinforzo(p.get(), 10, 3, 9, 5, 0, 1000.5), 1);
    // Series 3 size 10 without by-pass: 1100 at pitch code 4, 900 at 8, 1300
    // with a side kind at 4; side code 1 gives 0, so every positive length.
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 4, 0, 3, 1100.0), 0);
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 4, 0, 3, 1101.0), 1);
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 8, 0, 3, 1000.0), 1);
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 4, 1, 3, 1300.0), 0);
    EXPECT_EQ(Rinforzo(p.get(), 3, 10, 4, 0, 1, 1.0), 1);
    // Series 1 model 7 at pitch code 4 (180 plates per metre, narrower than
    // the 140 of code 1): side code 0 gives 0, side code 3 gives 1900.
    EXPECT_EQ(Rinforzo(p.get(), 1, 7, 4, 0, 0, 1.0), 1);
    EXPECT_EQ(Rinforzo(p.get(), 1, 7, 4, 0, 3, 1900.0), 0);
    EXPECT_EQ(Rinforzo(p.get(), 1, 7, 4, 0, 3, 1901.0), 1);

    SHORT out = kUntouchedShort;
    for (double bad : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(p->FiancoRinforzo(10, 3, 4, 0, 0, 0, 0, 3, bad, &out), E_INVALIDARG);
        EXPECT_EQ(out, kUntouchedShort);
    }
}

TEST_F(ConfigMethods, LunghBpIsThePackLengthInsideTheTotalLength) {
    PiastreObject p;
    double out = kUntouched;
    // Series 1 model 7 (size 10): frame allowance 40 (dimension C; 50 with
    // RF). Without by-pass: 1000 - 2 x 40.
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, 5000.0, 1000.0, 0, 0.0, 1, &out), S_OK);
    EXPECT_EQ(out, 920.0);
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 1, 5000.0, 1000.0, 0, 0.0, 1, &out), S_OK);
    EXPECT_EQ(out, 900.0);
    // A given by-pass of 300 beside the pack (side kind 1): 1000 - (300 + 40) - 80;
    // a centre kind takes one more allowance.
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, 5000.0, 1000.0, 1, 300.0, 1, &out), S_OK);
    EXPECT_EQ(out, 580.0);
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, 5000.0, 1000.0, 3, 300.0, 1, &out), S_OK);
    EXPECT_EQ(out, 540.0);
    // By-pass length searched: a multiple of 10 from 100 to 1100 mm.
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, 5000.0, 2000.0, 1, 0.0, 1, &out), S_OK);
    const double b = 2000.0 - 120.0 - out;
    EXPECT_GE(b, 100.0);
    EXPECT_LE(b, 1100.0);
    EXPECT_EQ(std::fmod(b, 10.0), 0.0) << out;

    for (int i = 0; i < 3; ++i) {
        double args[3] = {5000.0, 1000.0, 300.0};
        args[i] = kNaN;
        out = kUntouched;
        EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, args[0], args[1], 1, args[2], 1, &out), E_INVALIDARG);
        EXPECT_EQ(out, kUntouched);
    }
}

TEST_F(ConfigMethods, NewVelocitaSerrandaFollowsTheDamperOfTheModel) {
    PiastreObject p;
    ASSERT_EQ(p->put_PortataAriaRinnovo(3600.0), S_OK);
    ASSERT_EQ(p->put_PortataAriaEspulsa(7200.0), S_OK);
    ASSERT_EQ(p->put_LatoByPass(0), S_OK);
    HRESULT hr = 0;
    // Series 1 model 5: damper width 800 (plate size), one damper.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 5, 1, 1, 1, 500.0, 0.0, hr), DamperV(3600.0, 800.0, 500.0));
    EXPECT_EQ(hr, S_OK);
    // Exhaust side, shared over 2 units and 3 exchangers: 7200 / 2 / 3.
    ASSERT_EQ(p->put_LatoByPass(1), S_OK);
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 5, 1, 2, 3, 500.0, 0.0, hr), DamperV(1200.0, 800.0, 500.0));
    ASSERT_EQ(p->put_LatoByPass(0), S_OK);
    // Series 1 model 9 (size 14) is a double model: two dampers of 700 mm.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 9, 1, 1, 1, 500.0, 0.0, hr), DamperV(1800.0, 700.0, 500.0));
    // Series 2 model 4: width 400. Series 2 model 8 counts as a large model
    // of family 3: outer side 755.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 4, 2, 1, 1, 500.0, 0.0, hr), DamperV(3600.0, 400.0, 500.0));
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 8, 2, 1, 1, 500.0, 0.0, hr), DamperV(3600.0, 755.0, 500.0));
    // Series 12 with a cut of 100: size 10 outer side 855 - 100; size 16
    // 1610 - 2 x 100, two dampers of 705.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 10, 12, 1, 1, 500.0, 100.0, hr), DamperV(3600.0, 755.0, 500.0));
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 16, 12, 1, 1, 500.0, 100.0, hr), DamperV(1800.0, 705.0, 500.0));
    // Size 15 (above 14): 1510 - 2 x 100, two dampers of 655; size 14 loses the cut once.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 15, 12, 1, 1, 500.0, 100.0, hr), DamperV(1800.0, 655.0, 500.0));
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 14, 12, 1, 1, 500.0, 100.0, hr), DamperV(1800.0, 655.0, 500.0));
    EXPECT_EQ(hr, S_OK);
    // Series 10 model 4 reads the series-2 table: 400.
    EXPECT_DOUBLE_EQ(Velocity(p.get(), 4, 10, 1, 1, 300.0, 0.0, hr), DamperV(3600.0, 400.0, 300.0));
    // No by-pass length, series or model: 0, whatever the counts and the series.
    EXPECT_EQ(Velocity(p.get(), 5, 1, 1, 1, 0.0, 0.0, hr), 0.0);
    EXPECT_EQ(Velocity(p.get(), 5, 0, 1, 1, 500.0, 0.0, hr), 0.0);
    EXPECT_EQ(Velocity(p.get(), 0, 1, 1, 1, 500.0, 0.0, hr), 0.0);
    EXPECT_EQ(Velocity(p.get(), 5, 7, 0, 0, -1.0, 0.0, hr), 0.0);
    EXPECT_EQ(hr, S_OK);
}

TEST_F(ConfigMethods, NewVelocitaSerrandaRefusesADamperWithoutWidthOrFlow) {
    PiastreObject p;
    ASSERT_EQ(p->put_PortataAriaRinnovo(3600.0), S_OK);
    struct Case {
        SHORT modello, serie, noUn, nrApp;
        double lb, taglio;
    };
    const Case cases[] = {
        {10, 12, 1, 1, 500.0, 0.0}, // series 12 without a cut has no damper width
        {5, 5, 1, 1, 500.0, 0.0},   // nor series 5, 7 or 11
        {5, 7, 1, 1, 500.0, 0.0},     {5, 11, 1, 1, 500.0, 0.0},
        {5, 9, 1, 1, 500.0, 0.0},                             // series 9 is not in the model table
        {30, 1, 1, 1, 500.0, 0.0},                            // a model beyond the table
        {25, 3, 1, 1, 500.0, 0.0},                            // a size code without dimensions
        {5, 1, 0, 1, 500.0, 0.0},                             // no unit
        {5, 1, 1, 0, 500.0, 0.0},                             // no exchanger
        {5, 1, -1, 1, 500.0, 0.0},    {5, 1, 1, 1, 8.0, 0.0}, // a by-pass shorter than the blade allowance
        {10, 12, 1, 1, 500.0, 800.0},                         // a cut wider than the damper
        {5, 1, 1, 1, kInf, 0.0},      {5, 1, 1, 1, 500.0, kNaN},
    };
    for (const Case& c : cases) {
        HRESULT hr = 0;
        EXPECT_EQ(Velocity(p.get(), c.modello, c.serie, c.noUn, c.nrApp, c.lb, c.taglio, hr), kUntouched)
            << c.serie << "/" << c.modello;
        EXPECT_EQ(hr, E_INVALIDARG) << c.serie << "/" << c.modello;
    }
    // A flow that is not a number, or below 0.
    for (double flow : {kNaN, -1.0}) {
        ASSERT_EQ(p->put_PortataAriaRinnovo(flow), S_OK);
        HRESULT hr = 0;
        EXPECT_EQ(Velocity(p.get(), 5, 1, 1, 1, 500.0, 0.0, hr), kUntouched);
        EXPECT_EQ(hr, E_INVALIDARG);
    }
}

TEST_F(ConfigMethods, ValoriDeiModulariReadsTheModularModelTable) {
    PiastreObject p;
    struct Case {
        SHORT column, item;
        double expected;
    };
    // Columns: modular models 4, 5 and 6 of series 10.
    const Case cases[] = {
        {0, 0, 10.0},  {1, 1, 5.0},     {2, 2, 1.0},  {2, 3, 74.0},  {2, 4, 14.0},
        {0, 5, 300.0}, {0, 17, 1500.0}, {0, 18, 0.0}, {2, 8, 800.0}, {2, 18, 1800.0},
    };
    for (const Case& c : cases) {
        double out = kUntouched;
        EXPECT_EQ(p->ValoriDeiModulari(c.column, c.item, &out), S_OK);
        EXPECT_EQ(out, c.expected) << c.column << "/" << c.item;
    }
    for (auto [column, item] : {std::pair<SHORT, SHORT>{3, 0}, {-1, 0}, {0, 19}, {0, -1}, {4, 1}}) {
        double out = kUntouched;
        EXPECT_EQ(p->ValoriDeiModulari(column, item, &out), E_INVALIDARG) << column << "/" << item;
        EXPECT_EQ(out, kUntouched);
    }
}

TEST_F(ConfigMethods, NewGeoSerieEPicksTheColumnsByCutAndModel) {
    PiastreObject p;
    struct Case {
        double taglio;
        SHORT mod;
        double d, b, c, e, k, a;
    };
    // Series-E table rows 10 to 18 as columns 1 to 9; E = C - 68 below model
    // 14, else C - 136.
    const Case cases[] = {
        {100.0, 9, 1139.0, 948.0, 671.0, 603.0, 193.0, 30.0},     // cut below 200: columns 3, 1, 5
        {199.9, 14, 1995.0, 1805.0, 1276.0, 1140.0, 193.0, 30.0}, // from model 14 the larger allowance
        {200.0, 12, 1422.0, 1096.0, 775.0, 707.0, 327.0, 30.0},   // 200 and model below 16: 3, 2, 6
        {250.0, 19, 2449.0, 2193.0, 1502.0, 1366.0, 327.0, 30.0}, // model 16 and above: 7, 9, 8
        {0.0, 8, 0.0, 0.0, 0.0, -68.0, 193.0, 0.0},               // a size without series-E values
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 0), c.d) << c.mod;
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 1), c.b) << c.mod;
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 2), c.c) << c.mod;
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 3), c.e) << c.mod;
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 4), c.k) << c.mod;
        EXPECT_EQ(SerieE(p.get(), c.taglio, c.mod, 7), c.a) << c.mod;
    }
    for (SHORT mod = 7; mod <= 20; ++mod) {
        EXPECT_EQ(SerieE(p.get(), 300.0, mod, 5), 43.0);
        EXPECT_EQ(SerieE(p.get(), 0.0, mod, 6), 25.0);
    }
    // Any other index writes nothing.
    EXPECT_EQ(SerieE(p.get(), 100.0, 9, 8), kUntouched);
    EXPECT_EQ(SerieE(p.get(), 100.0, 9, -1), kUntouched);
    // Through IDispatch the getter takes its three arguments in order.
    const InvokeResult r = Invoke(p.get(), DispidOf(p.get(), "NewGeo_SERIE_E"), DISPATCH_PROPERTYGET,
                                  {Double(100.0), Short(9), Short(1)});
    EXPECT_EQ(r.hr, S_OK);
    EXPECT_EQ(r.value.dblVal, 948.0);
}

TEST_F(ConfigMethods, NewGeoSerieERefusesAModelOutsideTheTable) {
    PiastreObject p;
    for (SHORT mod : {SHORT{-1}, SHORT{0}, SHORT{6}, SHORT{21}, SHORT{32767}}) {
        for (SHORT index : {SHORT{0}, SHORT{5}}) {
            double out = kUntouched;
            EXPECT_EQ(p->get_NewGeo_SERIE_E(100.0, mod, index, &out), E_INVALIDARG) << mod;
            EXPECT_EQ(out, kUntouched);
        }
    }
    double out = kUntouched;
    EXPECT_EQ(p->get_NewGeo_SERIE_E(kNaN, 9, 1, &out), E_INVALIDARG);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(Invoke(p.get(), DispidOf(p.get(), "NewGeo_SERIE_E"), DISPATCH_PROPERTYGET,
                     {Double(100.0), Short(6), Short(1)})
                  .hr,
              E_INVALIDARG);
}

TEST_F(ConfigMethods, NullOutputsAreRefused) {
    PiastreObject p;
    EXPECT_EQ(p->PassoEsiste(1, 1, 3, 0, nullptr), E_POINTER);
    EXPECT_EQ(p->LunghezzaMaxPiastre(10, 0, 5, 1, 0, 0, 0, 0, 3, nullptr), E_POINTER);
    EXPECT_EQ(p->NrApparecchi(10, 0, 5, 1, 0, 0, 0, 0, 3, 100.0, nullptr), E_POINTER);
    EXPECT_EQ(p->FiancoRinforzo(10, 3, 4, 0, 0, 0, 0, 3, 100.0, nullptr), E_POINTER);
    EXPECT_EQ(p->Lungh_BP(1, 7, 1, 0, 5000.0, 1000.0, 0, 0.0, 1, nullptr), E_POINTER);
    EXPECT_EQ(p->NewVelocitaSerranda(5, 1, 1, 1, 500.0, 0.0, nullptr), E_POINTER);
    EXPECT_EQ(p->ValoriDeiModulari(0, 0, nullptr), E_POINTER);
    EXPECT_EQ(p->get_NewGeo_SERIE_E(100.0, 9, 1, nullptr), E_POINTER);
}

} // namespace
