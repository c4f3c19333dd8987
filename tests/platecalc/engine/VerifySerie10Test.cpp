#include "platecalc/engine/VerifySerie10.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series10.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/StagedRating.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The inputs of one verification, by default series 10 size 5 (500 mm
// plates), an 800 mm pack, two packs, no by-pass, winter design point.
struct Inputs {
    short precision = 1;
    short series = 10;
    short model = 5;
    short pitch = 1;
    short lengthKind = 0;
    double length = 800.0;
    short packs = 2;
    short gruppo = 1;
    double q = 1.0;
    double discount = 0.9;
    double pressure = 1.0;
    short modo = 0;
    double q1 = 2000.0, t1 = -5.0, rh1 = 80.0;
    double q2 = 2000.0, t2 = 22.0, rh2 = 40.0;
    double safety = 0.95;
    short materiale = 1;
    short tv = 0;
    short fianco = 0;
    short kind = 0;
    short lato = 0;
    double byPassLength = 0.0;
    short serranda = 0;
    short dueModuli = 1;
    short modulari = 0;
    short sc = 0;
    double fTrsp = 1.0, fCambio = 1.0;
};

class VerifySerie10 : public RecordsTest {
protected:
    short Run(const Inputs& in) {
        return VerifyModelloSerie10(in.precision, in.series, in.model, in.pitch, in.lengthKind, in.length,
                                    in.packs,
                                    Construction{.materiale = in.materiale,
                                                 .gruppoCommerciale = in.gruppo,
                                                 .byPassKind = in.kind,
                                                 .latoByPass = in.lato,
                                                 .byPassLength = in.byPassLength,
                                                 .options = OptionSwitches{in.sc, in.tv, 0, 0, 0, 0, 0, 0, 0},
                                                 .opzioneFiancoCliente = in.fianco,
                                                 .apparecchiModulari = in.modulari,
                                                 .serrandaVerniciata = in.serranda},
                                    PriceFactors{in.q, in.discount, in.fTrsp, in.fCambio},
                                    Duty{in.pressure, {in.q1, in.t1, in.rh1}, {in.q2, in.t2, in.rh2}},
                                    in.modo, in.safety, results.data());
    }
};

// Every field of the record 0.
bool IsCleared(const PiastreResult& r) {
    const short s[] = {
        r.NumeroRecuperatori, r.CodiceSerie,       r.GruppoCommerciale, r.CodiceModello,
        r.CodicePasso,        r.OpzRFselected,     r.OpzAZselected,     r.OpzioneFiancoSelected,
        r.TipoFiancoChanged,  r.OpzioneCDselected, r.CalcCOP_H,         r.NumeroModuli,
        r.SplitPackFlag};
    const double d[] = {r.LunghezzaAlettata,
                        r.LunghezzaByPass,
                        r.LunghezzaTotale,
                        r.Rendimento,
                        r.TemperatureRatio,
                        r.Potenza,
                        r.PotenzaSensibile,
                        r.TempRinnovoOut,
                        r.UReRinnovoOut,
                        r.DxRinnovo,
                        r.PercentFrostRinnovo,
                        r.VelocitaFrontaleRinnovo,
                        r.DPaRinnovo,
                        r.TempEspulsaOut,
                        r.UReEspulsaOut,
                        r.DxEspulsa,
                        r.PercentFrostEspulsa,
                        r.VelocitaFrontaleEspulsa,
                        r.DPaEspulsa,
                        r.PerditaCarico,
                        r.Prezzo,
                        r.ScontoEffettivo,
                        r.EtaDry,
                        r.RTdry,
                        r.TempStartFrost,
                        r.CalcCOP_Pot,
                        r.CalcCOP_Potv,
                        r.CalcCOP_DPa,
                        r.CalcCOP_Eff,
                        r.CalcCOP_DryEta,
                        r.CalcCOP,
                        r.DP_ByPass,
                        r.Calc_DryEta_bal_designT,
                        r.DPr_std,
                        r.DPe_std,
                        r.TaglioDimensionamento,
                        r.P_mm,
                        r.Eta_dry_Qae_bal,
                        r.Eta_wet_Qar_bal_designT,
                        r.PesoTotale,
                        r.DP_diff_incremento};
    return std::all_of(std::begin(s), std::end(s), [](short v) { return v == 0; }) &&
           std::all_of(std::begin(d), std::end(d), [](double v) { return v == 0.0; });
}

// Figures of the called pack rating for a verification's inputs, powers of
// the single-pack rating multiplied by the packs.
struct Rating {
    double eff = 0, ratio = 0, t1o = 0, rh1o = 0, t2o = 0, rh2o = 0, dp1 = 0, dp2 = 0, pc = 0, pw = 0;
    double cond = 0, frost = 0, dry = 0, dryRatio = 0, frostStart = kFrostStartNotSearched;
};

Rating RateAsCalled(const Inputs& in, double pack) {
    SetChannelGeometry(in.series, in.model);
    const double side = State().ChPlateSize;
    Rating r;
    if (in.modo == 3 || in.modo == 4) {
        const PackRating p = CalcStagedPackPerformance(
            in.modo, Duty{in.pressure, {in.q1, in.t1, in.rh1}, {in.q2, in.t2, in.rh2}},
            PackGeometry{in.series, in.model, side, in.pitch, State().ChPitchMm, pack}, in.packs,
            r.frostStart);
        const double frostStart = r.frostStart;
        r = Rating{p.efficiency, p.ratio,      p.t1Out,         p.rh1Out,   p.t2Out,
                   p.rh2Out,     p.drop1,      p.drop2,         p.power1,   p.power2,
                   p.condensate, p.frostShare, p.dryEfficiency, p.dryRatio, frostStart};
    } else {
        const PackRating p = CalcPackPerformance(
            Duty{in.pressure, {in.q1, in.t1, in.rh1}, {in.q2, in.t2, in.rh2}},
            PackGeometry{in.series, in.model, side, in.pitch, 0.0, pack}, in.packs, 1, 0, in.safety, true);
        r = Rating{p.efficiency, p.ratio,      p.t1Out,         p.rh1Out,   p.t2Out,
                   p.rh2Out,     p.drop1,      p.drop2,         p.power1,   p.power2,
                   p.condensate, p.frostShare, p.dryEfficiency, p.dryRatio, kFrostStartNotSearched};
        r.pc *= in.packs;
        r.pw *= in.packs;
        if (r.frost > 0.0) {
            r.frostStart = FrostStartSearch(Duty{in.pressure, {in.q1, in.t1, in.rh1}, {in.q2, in.t2, in.rh2}},
                                            PackGeometry{10, in.model, side, in.pitch, 0.0, pack}, 1,
                                            in.packs, in.safety);
        }
    }
    return r;
}

// Series 10 and 11, without and with a side by-pass (kind 2, length to be
// found, on the fresh side), single-pack rating (mode 0) and fresh air in
// series (mode 3): every rating, reference and by-pass figure is the one of
// the called routine, the lengths those of the frame allowances.
TEST_F(VerifySerie10, RatesAsTheCalledRoutines) {
    struct Case {
        short series;
        short kind;
        short modo;
    };
    const Case cases[] = {{10, 0, 0}, {10, 0, 3}, {10, 2, 0}, {10, 2, 3},
                          {11, 0, 0}, {11, 0, 3}, {11, 2, 0}, {11, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "series " << c.series << " kind " << c.kind << " mode " << c.modo);
        SetUp();
        Inputs in;
        in.series = c.series;
        in.kind = c.kind;
        in.modo = c.modo;
        ASSERT_EQ(Run(in), kVerifySerie10Rated);
        const PiastreResult& r = results[0];

        // AZ: series 11 always, series 10 only without by-pass (side code 0
        // is not 3); the frame allowance is then 1 mm, else dimension C 20 mm.
        const short az = (c.kind == 0 || c.series == 11) ? 1 : 0;
        const double h = az == 1 ? 1.0 : 20.0;
        short rf = 0;
        const double b =
            c.kind == 0 ? 0.0
                        : ByPassLengthForPack(c.series, 0, az, 0, 5, 800.0, 2, 0.0, in.q1, 1.0, 0, rf, 0);
        const double partition = c.kind == 0 ? 0.0 : 20.0;
        EXPECT_EQ(r.LunghezzaAlettata, 800.0);
        EXPECT_EQ(r.LunghezzaTotale, 800.0 + 2.0 * h + partition + b);
        EXPECT_EQ(r.LunghezzaByPass, 0.0); // the given length is kept
        EXPECT_EQ(r.OpzAZselected, az);
        EXPECT_EQ(r.TipoFiancoChanged, az);
        EXPECT_EQ(r.OpzRFselected, 0);
        EXPECT_EQ(r.OpzioneFiancoSelected, 1);
        EXPECT_EQ(r.NumeroModuli, 1);
        EXPECT_EQ(r.NumeroRecuperatori, 2);
        EXPECT_EQ(r.CodiceSerie, c.series);
        EXPECT_EQ(r.CodiceModello, 5);
        EXPECT_EQ(r.CodicePasso, 1);
        EXPECT_EQ(r.GruppoCommerciale, 1);

        const Rating e = RateAsCalled(in, 800.0);
        EXPECT_EQ(r.Rendimento, e.eff);
        EXPECT_EQ(r.TemperatureRatio, e.ratio);
        EXPECT_EQ(r.TempRinnovoOut, e.t1o);
        EXPECT_EQ(r.UReRinnovoOut, e.rh1o);
        EXPECT_EQ(r.TempEspulsaOut, e.t2o);
        EXPECT_EQ(r.UReEspulsaOut, e.rh2o);
        EXPECT_EQ(r.DPaRinnovo, e.dp1);
        EXPECT_EQ(r.DPaEspulsa, e.dp2);
        EXPECT_EQ(r.PerditaCarico, std::max(e.dp1, e.dp2));
        EXPECT_EQ(r.Potenza, e.pc);
        EXPECT_EQ(r.PotenzaSensibile, e.pw);
        EXPECT_EQ(r.EtaDry, e.dry);
        EXPECT_EQ(r.RTdry, e.dryRatio);
        EXPECT_EQ(r.DxEspulsa, e.cond); // the exhaust air is the warmer
        EXPECT_EQ(r.PercentFrostEspulsa, e.frost);
        EXPECT_EQ(r.DxRinnovo, 0.0);
        EXPECT_EQ(r.PercentFrostRinnovo, 0.0);
        EXPECT_EQ(r.TempStartFrost, e.frostStart);
        EXPECT_GT(r.Rendimento, 50.0);

        // Reference figures for k = 2 modules of the price.
        const PackGeometry pack{c.series, 5, 500.0, 1, 0.0, 800.0};
        const auto [cls, pot, cop, potv, dpa, effNet, dryRef, balFresh, balExhaust, wetBal] = RateAtReference(
            1, pack, Duty{1.0, {in.q1, in.t1, in.rh1}, {in.q2, in.t2, in.rh2}}, 0.95, 2, c.modo);
        EXPECT_EQ(r.CalcCOP_H, cls);
        EXPECT_EQ(r.CalcCOP_Pot, pot);
        EXPECT_EQ(r.CalcCOP, cop);
        EXPECT_EQ(r.CalcCOP_Potv, potv);
        EXPECT_EQ(r.CalcCOP_DPa, dpa);
        EXPECT_EQ(r.CalcCOP_Eff, effNet);
        EXPECT_EQ(r.CalcCOP_DryEta, dryRef);
        EXPECT_EQ(r.Calc_DryEta_bal_designT, balFresh);
        EXPECT_EQ(r.Eta_dry_Qae_bal, balExhaust);
        EXPECT_EQ(r.Eta_wet_Qar_bal_designT, wetBal);
        const StandardDrops drops = ReferencePressureDrops(1, pack, in.q1, in.q2, 2, c.modo);
        EXPECT_EQ(r.DPr_std, drops.fresh);
        EXPECT_EQ(r.DPe_std, drops.exhaust);
        EXPECT_EQ(r.DP_ByPass, c.kind == 0 ? 0.0 : ByPassPressureDrop(c.series, 0, 5, 500.0, 2, in.q1, b));
        SetChannelGeometry(c.series, 5);
        EXPECT_EQ(r.P_mm, State().ChPitchMm);
        EXPECT_GT(r.Prezzo, 0.0);
    }
}

// Series 11 has no wet factor: the single pack reports no condensate and
// makes no frost search (-99.9); the packs in series report the water of
// their outlet states, and the staged rating's figure of no search is 0.
TEST_F(VerifySerie10, Series11RatesDryWithoutFrostSearch) {
    Inputs in;
    in.series = 11;
    in.kind = 2;
    in.fianco = 1;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_EQ(results[0].DxEspulsa, 0.0);
    EXPECT_EQ(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_EQ(results[0].TempStartFrost, kFrostStartNotSearched);
    EXPECT_EQ(results[0].OpzAZselected, 1); // also with a by-pass
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);

    in.modo = 3;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_GT(results[0].DxEspulsa, 0.0);
    EXPECT_EQ(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_EQ(results[0].TempStartFrost, 0.0);

    // Series 10 in the same duty condenses and frosts in both ratings.
    in.series = 10;
    in.modo = 0;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_GT(results[0].DxEspulsa, 0.0);
    EXPECT_GT(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_GT(results[0].TempStartFrost, in.t1);
    EXPECT_EQ(results[0].OpzAZselected, 0);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1); // side code 1
}

// Hand check: series 10 size 6 (600 mm plates, net width 540 mm), a total
// length of 1300 mm with a given side by-pass of 200 mm (kind 2) on the
// fresh side, one pack, the modular flag, discount 0.95.
//   lengths: with a by-pass AZ is 0, so the allowance is dimension C =
//     20 mm; pack = 1300 - (200 + 20) - 2 x 20 = 1040 mm; the record keeps
//     the given by-pass length 200 mm.
//   modules of the price: k = ceil(1300 / 600) = 3, priced length
//     1300 / 3 - 2 = 431.333 mm, discount 0.95 x 0.9 = 0.855.
//   pack price: f = 397 x 0.431333 + 45 = 216.2393; x 1000 x 3.385 x 3.675
//     (row 1, column 5 over column 4) / 1936.27 (currency of row 1) =
//     1389.2640 per section; x 0.855 x 3 = 3563.4623.
//   by-pass: kind 2 in mode 0 takes 3 by-passes and 3 dampers; the by-pass
//     at 200 mm x 0.855 each, the damper x 1 (q = 1) / 1.05 (transport).
//   face velocity: 3000 / 3600 / (0.54 x 1.04) = 1.483856 m/s.
TEST_F(VerifySerie10, HandCheckLengthsModulesAndPrice) {
    Inputs in;
    in.model = 6;
    in.lengthKind = 1;
    in.length = 1300.0;
    in.packs = 1;
    in.discount = 0.95;
    in.q1 = 3000.0;
    in.q2 = 3000.0;
    in.kind = 2;
    in.byPassLength = 200.0;
    in.modulari = 1;
    in.fTrsp = 1.05;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    const PiastreResult& r = results[0];
    EXPECT_EQ(r.LunghezzaTotale, 1300.0);
    EXPECT_EQ(r.LunghezzaAlettata, 1040.0);
    EXPECT_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_EQ(r.OpzAZselected, 0);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 1.483856, 1e-6);
    EXPECT_NEAR(r.VelocitaFrontaleEspulsa, 1.483856, 1e-6);

    const double pack = 3563.4623;
    EXPECT_NEAR(Series10PackPrice(1, 10, 6, 1, 1300.0 / 3.0 - 2.0, 1, 0), 1389.2640, 1e-4);
    const double byPass = 3.0 * ByPassPrice(1, 2, 6, 1040.0, 200.0, 0) * 0.855;
    const double damper = DamperPrice(1, 2, 6, 600.0, 1040.0, 200.0, 2, 0) * 3.0 / 1.05;
    ASSERT_GT(byPass, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_NEAR(r.Prezzo, RoundPrice(damper + pack + byPass), 1.0);
    EXPECT_EQ(r.Prezzo, std::trunc(r.Prezzo));

    // The reference rating counts the three sections as packs.
    const ReferenceRating f =
        RateAtReference(1, PackGeometry{10, 6, 600.0, 1, 0.0, 1040.0},
                        Duty{1.0, {3000.0, -5.0, 80.0}, {3000.0, 22.0, 40.0}}, 0.95, 3, 0);
    EXPECT_EQ(r.CalcCOP_H, f.classCode);
    EXPECT_EQ(r.CalcCOP_Pot, f.power);
}

// The damper paths: kind 21 has a second damper on a pack length of 0,
// kinds 23 to 25 a second damper equal to the first; in mode 3 with the
// by-pass on the exhaust side each pack has its damper; with q above 1 the
// discount applies to the dampers too; an SC option above 1 adjusts pack
// and by-pass.
TEST_F(VerifySerie10, DamperPricesByKind) {
    struct Case {
        short kind;
        short modo;
        short lato;
        double q;
        short sc;
    };
    const Case cases[] = {{21, 3, 1, 1.2, 0}, {24, 0, 0, 1.0, 0}, {5, 4, 1, 1.0, 2}, {1, 0, 0, 1.0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.modo);
        Inputs in;
        in.model = 4;
        in.kind = c.kind;
        in.modo = c.modo;
        in.lato = c.lato;
        in.q = c.q;
        in.sc = c.sc;
        in.byPassLength = 250.0;
        ASSERT_EQ(Run(in), kVerifySerie10Rated);
        const double pack = results[0].LunghezzaAlettata;

        short flag = 0;
        short byPassCount = 0;
        const short damperCount = DamperCounts(2, c.modo, c.kind, c.lato, flag, byPassCount);
        double s = Series10PackPrice(1, 10, 4, 1, pack, 1, 0) * 0.9 * 2.0;
        s += byPassCount * ByPassAndDamperPrice(1, 2, 4, 400.0, pack, 250.0, 0, 1, 0, c.q, 0.9, flag);
        if (c.sc > 1) {
            s = PriceOptionAdjustment(10, 4, c.sc, 1, s, 2);
        }
        double d1 = 0.0;
        double d2 = 0.0;
        if (c.kind != 1) {
            const double m = c.q > 1.0 ? c.q * 0.9 : c.q;
            d1 = DamperPrice(1, 2, 4, 400.0, pack, 250.0, c.kind, 0) * m * damperCount;
            d2 = c.kind == 21 ? DamperPrice(1, 2, 4, 400.0, 0.0, 250.0, c.kind, 0) * m * damperCount
                              : (c.kind == 24 ? d1 : 0.0);
            EXPECT_GT(d1, 0.0);
        }
        EXPECT_EQ(results[0].Prezzo, RoundPrice(d1 + s + d2));
    }
}

// With the pack length given and the by-pass to be found, the record keeps
// the given 0 as its by-pass length while the total length, the by-pass
// drop and the price take the length found: the same price as with that
// length given.
TEST_F(VerifySerie10, FoundByPassIsPricedAndDropped) {
    Inputs in;
    in.kind = 2;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    const PiastreResult found = results[0];
    short rf = 0;
    const double b = ByPassLengthForPack(10, 0, 0, 0, 5, 800.0, 2, 0.0, in.q1, 1.0, 0, rf, 0);
    ASSERT_GE(b, 100.0);
    EXPECT_EQ(found.LunghezzaByPass, 0.0);
    EXPECT_EQ(found.LunghezzaTotale, 800.0 + 40.0 + 20.0 + b);
    EXPECT_GT(found.DP_ByPass, 0.0);

    in.byPassLength = b;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_EQ(results[0].LunghezzaByPass, b);
    EXPECT_EQ(results[0].LunghezzaTotale, found.LunghezzaTotale);
    EXPECT_EQ(results[0].DP_ByPass, found.DP_ByPass);
    EXPECT_EQ(results[0].Prezzo, found.Prezzo);
}

// Summer: the exhaust air is the colder, the fresh air condenses and its
// side receives the condensate and frost figures.
TEST_F(VerifySerie10, SummerFiguresOnTheFreshSide) {
    Inputs in;
    in.t1 = 35.0;
    in.rh1 = 80.0;
    in.t2 = 24.0;
    in.rh2 = 50.0;
    ASSERT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_GT(results[0].DxRinnovo, 0.0);
    EXPECT_EQ(results[0].DxEspulsa, 0.0);
    EXPECT_EQ(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_EQ(results[0].DxRinnovo, RateAsCalled(in, 800.0).cond);
}

// Face velocities by mode with two packs: the stream divided between the
// packs has the velocity of half its flow.
TEST_F(VerifySerie10, FaceVelocitiesByMode) {
    // 2000 / 3600 / (0.44 x 0.8) m/s on the net face of size 5.
    const double whole = 2000.0 / 3600.0 / (0.44 * 0.8);
    const struct {
        short modo;
        double fresh;
        double exhaust;
    } cases[] = {{0, 1.0, 1.0}, {1, 0.5, 0.5}, {2, 1.0, 1.0}, {3, 1.0, 0.5}, {4, 0.5, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modo);
        Inputs in;
        in.modo = c.modo;
        ASSERT_EQ(Run(in), kVerifySerie10Rated);
        EXPECT_NEAR(results[0].VelocitaFrontaleRinnovo, whole * c.fresh, 1e-12);
        EXPECT_NEAR(results[0].VelocitaFrontaleEspulsa, whole * c.exhaust, 1e-12);
    }
}

// Bad input is refused with record 0 cleared and no other record touched.
TEST_F(VerifySerie10, RefusesBadInput) {
    struct Case {
        const char* what;
        void (*set)(Inputs&);
        short code;
    };
    const Case cases[] = {
        {"length kind 2", [](Inputs& in) { in.lengthKind = 2; }, kVerifySerie10Refused},
        {"length kind -1", [](Inputs& in) { in.lengthKind = -1; }, kVerifySerie10Refused},
        {"length 0", [](Inputs& in) { in.length = 0.0; }, kVerifySerie10Refused},
        {"length negative", [](Inputs& in) { in.length = -800.0; }, kVerifySerie10Refused},
        {"length NaN", [](Inputs& in) { in.length = kNaN; }, kVerifySerie10Refused},
        {"length infinite", [](Inputs& in) { in.length = kInf; }, kVerifySerie10Refused},
        {"no pack left",
         [](Inputs& in) {
             in.lengthKind = 1;
             in.length = 150.0;
             in.kind = 2;
             in.byPassLength = 200.0;
         },
         kVerifySerie10Refused},
        {"packs 0", [](Inputs& in) { in.packs = 0; }, kVerifySerie10Refused},
        {"11 packs in series",
         [](Inputs& in) {
             in.modo = 3;
             in.packs = 11;
         },
         kVerifySerie10Refused},
        {"11 packs, mode 4",
         [](Inputs& in) {
             in.modo = 4;
             in.packs = 11;
         },
         kVerifySerie10Refused},
        {"mode 5", [](Inputs& in) { in.modo = 5; }, kVerifySerie10Refused},
        {"mode -1", [](Inputs& in) { in.modo = -1; }, kVerifySerie10Refused},
        {"series 3", [](Inputs& in) { in.series = 3; }, kVerifySerie10Refused},
        {"fresh flow 0", [](Inputs& in) { in.q1 = 0.0; }, kVerifySerie10Refused},
        {"exhaust flow negative", [](Inputs& in) { in.q2 = -1.0; }, kVerifySerie10Refused},
        {"pressure 0", [](Inputs& in) { in.pressure = 0.0; }, kVerifySerie10Refused},
        {"temperature NaN", [](Inputs& in) { in.t2 = kNaN; }, kVerifySerie10Refused},
        {"humidity infinite", [](Inputs& in) { in.rh1 = kInf; }, kVerifySerie10Refused},
        {"safety NaN", [](Inputs& in) { in.safety = kNaN; }, kVerifySerie10Refused},
        {"discount NaN", [](Inputs& in) { in.discount = kNaN; }, kVerifySerie10Refused},
        {"by-pass kind negative", [](Inputs& in) { in.kind = -2; }, kVerifySerie10Refused},
        {"by-pass length negative",
         [](Inputs& in) {
             in.kind = 2;
             in.byPassLength = -100.0;
         },
         kVerifySerie10Refused},
        {"damper over exchange factor 0",
         [](Inputs& in) {
             in.kind = 2;
             in.fCambio = 0.0;
         },
         kVerifySerie10Refused},
        {"series 10 size 7", [](Inputs& in) { in.model = 7; }, kVerifySerie10NoPitch},
        {"series 10 size 2", [](Inputs& in) { in.model = 2; }, kVerifySerie10NoPitch},
        {"series 11 size 3",
         [](Inputs& in) {
             in.series = 11;
             in.model = 3;
         },
         kVerifySerie10NoPitch},
        // A given by-pass of 800 mm in a total of 700 mm leaves 700 - (800 +
        // 1) - 2 x 1 = -103 mm of pack (allowance 1 mm, AZ).
        {"total length without room for the pack",
         [](Inputs& in) {
             in.series = 11;
             in.kind = 2;
             in.lengthKind = 1;
             in.length = 700.0;
             in.byPassLength = 800.0;
         },
         kVerifySerie10Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        results.assign(kPiastreResultCount, PiastreResult{});
        results[0].Prezzo = 123.0;
        results[0].OpzioneFiancoSelected = 3;
        results[1].Prezzo = 456.0;
        Inputs in;
        c.set(in);
        EXPECT_EQ(Run(in), c.code);
        EXPECT_TRUE(IsCleared(results[0]));
        EXPECT_EQ(results[1].Prezzo, 456.0);
    }
}

// The limits that stay accepted: ten packs in series, transport and
// exchange factors of 0 when no damper is priced, by-pass kinds 1 and 11.
TEST_F(VerifySerie10, AcceptsTheLimits) {
    Inputs in;
    in.modo = 3;
    in.packs = 10;
    EXPECT_EQ(Run(in), kVerifySerie10Rated);
    EXPECT_EQ(results[0].NumeroRecuperatori, 10);

    for (short kind : {0, 1, 11}) {
        SCOPED_TRACE(kind);
        Inputs k;
        k.kind = kind;
        k.fTrsp = 0.0;
        k.fCambio = 0.0;
        EXPECT_EQ(Run(k), kVerifySerie10Rated);
        EXPECT_GT(results[0].Prezzo, 0.0);
    }
}

// The evaluation step alone: a pitch that is not loaded gives 913 and an
// index outside the array -1, both with nothing written.
TEST_F(VerifySerie10, EvaluationCodes) {
    // Nothing loaded the channel geometry since the reset: no pitch.
    EXPECT_EQ(EvaluateSerie10Candidate(1, 1, 10, 5, 1, 800.0, 802.0, 1, 0,
                                       Duty{1.0, {2000.0, -5.0, 80.0}, {2000.0, 22.0, 40.0}}, 1.0, 3,
                                       results.data()),
              kVerifySerie10NoPitch);
    EXPECT_TRUE(IsCleared(results[3]));

    SetChannelGeometry(10, 5);
    for (short index : {-1, 500}) {
        EXPECT_EQ(EvaluateSerie10Candidate(1, 1, 10, 5, 1, 800.0, 802.0, 1, 0,
                                           Duty{1.0, {2000.0, -5.0, 80.0}, {2000.0, 22.0, 40.0}}, 1.0, index,
                                           results.data()),
                  kVerifySerie10Refused);
    }
    EXPECT_EQ(EvaluateSerie10Candidate(1, 1, 10, 5, 1, 800.0, 802.0, 1, 0,
                                       Duty{1.0, {2000.0, -5.0, 80.0}, {2000.0, 22.0, 40.0}}, 1.0, 3,
                                       results.data()),
              kVerifySerie10Rated);
    EXPECT_EQ(results[3].LunghezzaTotale, 802.0);
    EXPECT_GT(results[3].Rendimento, 50.0);
    EXPECT_TRUE(IsCleared(results[0]));
}

} // namespace
