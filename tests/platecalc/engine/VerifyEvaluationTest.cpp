#include "platecalc/engine/VerifyEvaluation.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/SharedRoutines.h"
#include "tests/platecalc/engine/CandidateOptions.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The inputs of one verified configuration beside the shared options.
struct Config : CandidateOptions {
    short modo = 0;
    short series = 1;
    short model = 5;
    double plateSize = 800.0; // geometry item 0 of series 1 model 5
    short pitchCode = 2;
    double pitch = 0.0;
    short n = 1;
    short gruppo = 1;
    short rfState = 0;
    double pack = 1140.0;
    double q1 = 3000.0, t1 = -15.0, rh1 = 80.0;
    double q2 = 2500.0, t2 = 22.0, rh2 = 50.0;
    short side = 3;
    short tipoLunghezza = 0;
    short fiancoForzato = 0;
};

// Series 1 model 5, pitch code 2 (not a dividing pitch), 1140 mm pack, the
// frame allowance C of the model is 30 mm. Winter: the pack frosts.
Config Series1() {
    Config c;
    c.pitch = PlatePitchValue(1, 5, 2);
    return c;
}

// Series 2 model 4 (plate 400 mm, allowance 20 mm), pitch code 2, a
// 1000 mm pack; flows that frost the first pack of two in series.
Config Series2() {
    Config c;
    c.series = 2;
    c.model = 4;
    c.plateSize = 400.0;
    c.pitchCode = 2;
    c.pitch = PlatePitchValue(2, 4, 2);
    c.gruppo = 2;
    c.pack = 1000.0;
    c.q1 = 800.0;
    c.q2 = 600.0;
    c.fCambio = 1.25;
    return c;
}

// The figures a rating routine gives, powers in its own order.
struct Figures {
    double eff = 0, ratio = 0, t1o = 0, rh1o = 0, t2o = 0, rh2o = 0, d1 = 0, d2 = 0, p1 = 0, p2 = 0, cond = 0,
           frost = 0, dryEff = 0, dryRatio = 0;
};

Figures FromRating(const PackRating& r) {
    return Figures{r.efficiency, r.ratio,  r.t1Out,  r.rh1Out,     r.t2Out,      r.rh2Out,        r.drop1,
                   r.drop2,      r.power1, r.power2, r.condensate, r.frostShare, r.dryEfficiency, r.dryRatio};
}

class VerifyEvaluation : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The verification sets the grid from its precision (1) first.
        SetGridSize(1);
    }

    short Evaluate(const Config& c) {
        Construction k = c.BaseConstruction();
        k.gruppoCommerciale = c.gruppo;
        k.fiancoForzato = c.fiancoForzato;
        return EvaluateVerification(
            c.modo, PackGeometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, c.pack}, k, c.n,
            c.rfState, c.Prices(), Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, results.data(),
            c.side, c.tipoLunghezza);
    }

    // The rating of the installation by the routine its mode calls, on the
    // grid the verification set.
    static Figures Rate(const Config& c, double pack) {
        Figures f;
        const short release = GroupReleaseCode(c.gruppo);
        const bool lumped = c.series == 1 || c.series == 5;
        const Duty duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}};
        const PackGeometry geometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, pack};
        if (c.modo < 3 && lumped) {
            f = FromRating(PackPerformance(duty, geometry, c.n, release));
        } else if (c.modo < 3) {
            f = FromRating(CalcPackPerformance(duty, geometry, c.n, release, 0, 1.0, true));
        } else if (lumped) {
            f = FromRating(RunPackStages(c.modo, duty, geometry, c.n, release));
        } else {
            f = FromRating(RunCellGridStages(c.modo, duty, geometry, c.n, release));
            f.cond = CondensateFlow(duty, f.t1o, f.rh1o, f.t2o, f.rh2o);
            f.frost = -1.0; // read from the grids: see the staged frost test
        }
        return f;
    }
};

TEST_F(VerifyEvaluation, Series1SinglePackWorkedByHand) {
    Config c = Series1();
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    const PiastreResult& r = results[0];

    // Lengths: the 1140 mm pack with two frames of C = 30 mm is 1200 mm;
    // pitch code 2 is not a dividing pitch, there is no by-pass, AF, SC or
    // TV: one module.
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1140.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1200.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 0.0);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.CodiceSerie, 1);
    EXPECT_EQ(r.CodiceModello, 5);
    EXPECT_EQ(r.CodicePasso, 2);
    EXPECT_EQ(r.GruppoCommerciale, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.OpzioneCDselected, 0);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_DOUBLE_EQ(r.P_mm, c.pitch);
    EXPECT_DOUBLE_EQ(r.ScontoEffettivo, 0.9);
    EXPECT_DOUBLE_EQ(r.DP_ByPass, 0.0);

    // Price: family-1 row of model 5 at pitch code 2: k 3.4, F0 61, R 352;
    // length term 0.9 x 352 x 1.14 = 361.152 (class 0, no SC), P = 422.152;
    // x 1000 x 3.4 x 3.709755 (row 1 group factor) / 1936.27 (row 1
    // currency) = 2749.96445; x discount 0.9 = 2474.968, rounded 2475.
    EXPECT_DOUBLE_EQ(r.Prezzo, 2475.0);

    // Face velocity: net face (805 - 2 x 43) mm x 1140 mm = 0.81966 m2;
    // 3000 m3/h = 0.83333 m3/s gives 1.0166817 m/s, 2500 m3/h 0.8472348.
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 3000.0 / 3600.0 / 0.81966, 1e-12);
    EXPECT_NEAR(r.VelocitaFrontaleEspulsa, 2500.0 / 3600.0 / 0.81966, 1e-12);

    // Two packs side by side (mode 1): each section price x 2 = 4949.936,
    // rounded 4950; both face flows shared by the two packs.
    c.modo = 1;
    c.n = 2;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(r.Prezzo, 4950.0);
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 3000.0 / 7200.0 / 0.81966, 1e-12);
    EXPECT_NEAR(r.VelocitaFrontaleEspulsa, 2500.0 / 7200.0 / 0.81966, 1e-12);

    // Two packs in series (mode 2, one exchanger): the section price is
    // doubled, the face flows are whole.
    c.modo = 2;
    c.n = 1;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(r.Prezzo, 4950.0);
    EXPECT_NEAR(r.VelocitaFrontaleRinnovo, 3000.0 / 3600.0 / 0.81966, 1e-12);
    EXPECT_EQ(r.NumeroRecuperatori, 1);
}

// Every mode of a series-1 and a series-2 configuration, without and with a
// side by-pass (kind 2, a given 200 mm on the fresh air): the record holds
// the figures of the routines each step calls.
TEST_F(VerifyEvaluation, EveryModeOfBothSeriesWithAndWithoutByPass) {
    // Damper count and by-pass count of a kind-2 by-pass on the fresh side
    // by mode, from the damper table: mode 0 one pack (1, 1); mode 1 two
    // packs (2, 2); mode 2 (1, 2); mode 3 with the by-pass on side 0 one
    // damper (1, 2); mode 4 one per pack (2, 2).
    const short packs[] = {1, 2, 1, 2, 2};
    const short damperCounts[] = {1, 2, 1, 1, 2};
    const short byPassCounts[] = {1, 2, 2, 2, 2};
    for (const Config& base : {Series1(), Series2()}) {
        for (short modo = 0; modo <= 4; ++modo) {
            for (bool byPass : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "series " << base.series << ", mode " << modo << ", by-pass " << byPass);
                Config c = base;
                c.modo = modo;
                c.n = packs[modo];
                if (byPass) {
                    c.byPassKind = 2;
                    c.byPassLength = 200.0;
                }
                results[0] = PiastreResult{};
                ASSERT_EQ(Evaluate(c), kVerificationWritten);
                const PiastreResult& r = results[0];

                // Lengths: pack + 2 C, and for the side by-pass its length
                // plus one more C. No division in any of these cases.
                const double h = c.series == 1 ? 30.0 : 20.0;
                const double total = c.pack + 2.0 * h + (byPass ? 200.0 + h : 0.0);
                EXPECT_DOUBLE_EQ(r.LunghezzaTotale, total);
                EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, c.pack);
                EXPECT_DOUBLE_EQ(r.LunghezzaByPass, byPass ? 200.0 : 0.0);
                EXPECT_EQ(r.NumeroModuli, 1);
                EXPECT_EQ(r.NumeroRecuperatori, c.n);

                // Rating; the powers and (series 1 and 5, single packs) the
                // condensate count every pack of a shared installation.
                const Figures f = Rate(c, c.pack);
                const double k = modo < 3 ? c.n : 1.0;
                EXPECT_DOUBLE_EQ(r.Rendimento, f.eff);
                EXPECT_GT(r.Rendimento, 0.0);
                EXPECT_DOUBLE_EQ(r.TemperatureRatio, f.ratio);
                EXPECT_DOUBLE_EQ(r.TempRinnovoOut, f.t1o);
                EXPECT_DOUBLE_EQ(r.UReRinnovoOut, f.rh1o);
                EXPECT_DOUBLE_EQ(r.TempEspulsaOut, f.t2o);
                EXPECT_DOUBLE_EQ(r.UReEspulsaOut, f.rh2o);
                EXPECT_DOUBLE_EQ(r.DPaRinnovo, f.d1);
                EXPECT_DOUBLE_EQ(r.DPaEspulsa, f.d2);
                EXPECT_DOUBLE_EQ(r.PerditaCarico, std::max(f.d1, f.d2));
                EXPECT_DOUBLE_EQ(r.Potenza, f.p1 * k);
                EXPECT_DOUBLE_EQ(r.PotenzaSensibile, f.p2 * k);
                EXPECT_DOUBLE_EQ(r.EtaDry, f.dryEff);
                EXPECT_DOUBLE_EQ(r.RTdry, f.dryRatio);
                const double condFactor = (modo < 3 && c.series == 1) ? c.n : 1.0;
                // Winter: the exhaust is the warmer air.
                EXPECT_DOUBLE_EQ(r.DxEspulsa, f.cond * condFactor);
                EXPECT_GT(r.DxEspulsa, 0.0);
                EXPECT_DOUBLE_EQ(r.DxRinnovo, 0.0);
                EXPECT_DOUBLE_EQ(r.PercentFrostRinnovo, 0.0);
                if (f.frost >= 0.0) {
                    EXPECT_DOUBLE_EQ(r.PercentFrostEspulsa, f.frost);
                }

                // Reference figures for the installation.
                const PackGeometry pack{c.series, c.model, c.plateSize, c.pitchCode, 0.0, c.pack};
                const auto [cls, pw, ratio, fan, dp, net, dry, balFresh, balExh, wet] = RateAtReference(
                    c.gruppo, pack, Duty{c.pressure, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, 1.0, c.n,
                    modo);
                EXPECT_EQ(r.CalcCOP_H, cls);
                EXPECT_DOUBLE_EQ(r.CalcCOP_Pot, pw);
                EXPECT_DOUBLE_EQ(r.CalcCOP, ratio);
                EXPECT_DOUBLE_EQ(r.CalcCOP_Potv, fan);
                EXPECT_DOUBLE_EQ(r.CalcCOP_DPa, dp);
                EXPECT_DOUBLE_EQ(r.CalcCOP_Eff, net);
                EXPECT_DOUBLE_EQ(r.CalcCOP_DryEta, dry);
                EXPECT_DOUBLE_EQ(r.Calc_DryEta_bal_designT, balFresh);
                EXPECT_DOUBLE_EQ(r.Eta_dry_Qae_bal, balExh);
                EXPECT_DOUBLE_EQ(r.Eta_wet_Qar_bal_designT, wet);
                const auto [freshStd, exhStd] = ReferencePressureDrops(c.gruppo, pack, c.q1, c.q2, c.n, modo);
                EXPECT_DOUBLE_EQ(r.DPr_std, freshStd);
                EXPECT_DOUBLE_EQ(r.DPe_std, exhStd);

                // Face velocities: a stream shared by the packs is divided
                // by their number (modes 1, 3 for the exhaust, 4 for the
                // fresh air).
                const double f1 = (modo == 1 || modo == 4) ? c.n * 3600.0 : 3600.0;
                const double f2 = (modo == 1 || modo == 3) ? c.n * 3600.0 : 3600.0;
                EXPECT_DOUBLE_EQ(r.VelocitaFrontaleRinnovo,
                                 PackFaceVelocity(c.series, 0, c.model, c.q1 / f1, c.pack));
                EXPECT_DOUBLE_EQ(r.VelocitaFrontaleEspulsa,
                                 PackFaceVelocity(c.series, 0, c.model, c.q2 / f2, c.pack));

                // Price: the section, x n for several packs, x 2 in mode 2;
                // the by-pass on row 1 as type 1 (series 2 with the group
                // factor) times the by-pass count; one damper per damper
                // count over f_trsp x f_cambio (kind 2 has no second one).
                double section = PackListPrice(1, 1, c.series, c.model, c.pitchCode, 0, c.byPassKind, c.pack,
                                               0, 0, 0, 0, 0, 0, 0, 0, 0, c.gruppo) *
                                 0.9;
                section *= c.n > 1 ? c.n : 1;
                section *= modo == 2 ? 2.0 : 1.0;
                double extras = 0.0;
                if (byPass) {
                    const double group = c.series == 2 ? GroupPriceFactor(c.gruppo) : 1.0;
                    const double bp = ByPassAndDamperPrice(1, c.series, c.model, c.plateSize, c.pack, 200.0,
                                                           0, 1, 0, 1.0, 0.9, 0) *
                                      group * byPassCounts[modo];
                    const double damper =
                        DamperPrice(c.gruppo, c.series, c.model, c.plateSize, c.pack, 200.0, 2, 0) *
                        damperCounts[modo] / c.fCambio;
                    ASSERT_GT(bp, 0.0);
                    ASSERT_GT(damper, 0.0);
                    extras = bp + damper;
                    // The fresh-side by-pass carries the fresh flow whole in
                    // mode 3, where the fresh air runs through the packs in
                    // series; a share of it otherwise.
                    const double flow = modo == 3 ? c.q1 : c.q1 / c.n;
                    EXPECT_DOUBLE_EQ(r.DP_ByPass,
                                     ByPassPressureDrop(c.series, 0, c.model, c.plateSize, 2, flow, 200.0));
                } else {
                    EXPECT_DOUBLE_EQ(r.DP_ByPass, 0.0);
                }
                ASSERT_GT(section, 0.0);
                EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(section + extras));
            }
        }
    }
}

TEST_F(VerifyEvaluation, FrostStartIsSearchedOnlyForAFrostingInstallation) {
    // Winter, single pack of series 1: the record's frost start is the
    // search's for the configuration.
    Config c = Series1();
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    ASSERT_GT(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(results[0].TempStartFrost,
                     FrostStartSearch(Duty{1.0, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}},
                                      PackGeometry{1, 5, 800.0, 2, c.pitch, 1140.0}, GroupReleaseCode(1), 1,
                                      1.0));
    EXPECT_GT(results[0].TempStartFrost, c.t1);

    // Packs in series: the staged search.
    c.modo = 4;
    c.n = 2;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    ASSERT_GT(results[0].PercentFrostEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(results[0].TempStartFrost,
                     FrostStartSearchStages(4, Duty{1.0, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}},
                                            PackGeometry{1, 5, 800.0, 2, 0.0, 1140.0}, 2,
                                            GroupReleaseCode(1)));

    // Summer: the fresh air is the warmer one and carries the condensate;
    // nothing frosts and no search runs.
    c = Series1();
    c.t1 = 32.0;
    c.rh1 = 80.0;
    c.t2 = 24.0;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].TempStartFrost, kFrostStartNotSearched);
    EXPECT_GT(results[0].DxRinnovo, 0.0);
    EXPECT_DOUBLE_EQ(results[0].DxEspulsa, 0.0);
    EXPECT_DOUBLE_EQ(results[0].PercentFrostEspulsa, 0.0);
}

// Two series-2 packs with the fresh air in series: only the first pack
// meets the -15 C air and frosts. Its frost share counts, not only the grid
// of the last pack, which does not frost.
TEST_F(VerifyEvaluation, StagedSeries2FrostComesFromThePackThatMeetsTheColdAir) {
    Config c = Series2();
    c.modo = 3;
    c.n = 2;
    const short release = GroupReleaseCode(c.gruppo);

    // The first pack alone with half the exhaust flow is the first stage of
    // the staged run: the same stage outlets, to the last digit.
    RunCellGridStages(3, Duty{1.0, {800.0, -15.0, 80.0}, {300.0, 22.0, 50.0}},
                      PackGeometry{2, 4, 400.0, 2, c.pitch, 1000.0}, 1, release);
    const double firstPackFrost = GridFrostShare();
    double firstStage[6];
    for (int q = 0; q < 6; ++q) {
        firstStage[q] = State().StageMeans[q][1];
    }
    const Figures both = Rate(c, 1000.0);
    const double lastPackFrost = GridFrostShare();
    for (int q = 0; q < 6; ++q) {
        EXPECT_EQ(State().StageMeans[q][1], firstStage[q]) << q;
    }
    ASSERT_GT(both.cond, 0.0);
    ASSERT_GT(firstPackFrost, 0.0);
    ASSERT_DOUBLE_EQ(lastPackFrost, 0.0);

    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_DOUBLE_EQ(results[0].PercentFrostEspulsa, firstPackFrost);
    EXPECT_DOUBLE_EQ(results[0].TempStartFrost,
                     FrostStartSearchStages(3, Duty{1.0, {800.0, -15.0, 80.0}, {600.0, 22.0, 50.0}},
                                            PackGeometry{2, 4, 400.0, 2, 0.0, 1000.0}, 2, release));
    EXPECT_GT(results[0].TempStartFrost, -15.0);

    // Exhaust in series: the last pack meets the coldest exhaust air, and
    // its grid is the one the run leaves.
    c.modo = 4;
    Rate(c, 1000.0);
    const double lastPack4 = GridFrostShare();
    ASSERT_GT(lastPack4, 0.0);
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_GE(results[0].PercentFrostEspulsa, lastPack4);
}

TEST_F(VerifyEvaluation, ModuleDivisionByLengthKind) {
    // A forced division of the series-1 pack (C = 30 mm): a given pack
    // length (kind 0) lengthens the total by 2 C, a given total (kind 1)
    // shortens the pack by 2 C; a centre by-pass (kind 3, a given 200 mm,
    // total 1140 + 3 x 30 + 200 + 30 = 1460 mm) saves one C.
    const struct {
        short tipoLunghezza;
        short kind;
        double pack;
        double total;
    } cases[] = {
        {0, 0, 1140.0, 1260.0},
        {1, 0, 1080.0, 1200.0},
        {0, 3, 1140.0, 1490.0},
        {1, 3, 1110.0, 1460.0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "length kind " << k.tipoLunghezza << ", by-pass " << k.kind);
        Config c = Series1();
        c.twoModules = 1;
        c.tipoLunghezza = k.tipoLunghezza;
        c.byPassKind = k.kind;
        c.byPassLength = k.kind > 0 ? 200.0 : 0.0;
        ASSERT_EQ(Evaluate(c), kVerificationWritten);
        EXPECT_EQ(results[0].NumeroModuli, 2);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.pack);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, k.total);
    }

    // With RF set there is a single module whatever is asked.
    Config c = Series1();
    c.twoModules = 1;
    c.rfState = 1;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_EQ(results[0].NumeroModuli, 1);
    EXPECT_EQ(results[0].OpzRFselected, 1);
}

TEST_F(VerifyEvaluation, DividingPitchTriesSideCode3) {
    // Series 1 model 5 pitch code 4: one pack holds 1160 mm on side code 2
    // and 1660 mm on side code 3; C = 30 mm. A given total (kind 1) of
    // 1500 mm divides on side 2 and not on side 3: side 3, one module, the
    // pack stays 1440 mm. 1700 mm divides on both: side 2 stays, the first
    // division's pack (1640 - 60 mm) is taken. Side code 3 is never raised:
    // 1640 mm stays one module, 1700 mm divides.
    const struct {
        short side;
        short forced;
        double pack;
        short modules;
        short sideOut;
        double packOut;
        short changed;
    } cases[] = {
        {2, 0, 1440.0, 1, 3, 1440.0, 1}, {2, 1, 1440.0, 2, 2, 1380.0, 0}, {2, 0, 1640.0, 2, 2, 1580.0, 0},
        {3, 0, 1580.0, 1, 3, 1580.0, 0}, {3, 0, 1640.0, 2, 3, 1580.0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "side " << k.side << ", pack " << k.pack << ", forced " << k.forced);
        Config c = Series1();
        c.pitchCode = 4;
        c.pitch = PlatePitchValue(1, 5, 4);
        c.tipoLunghezza = 1;
        c.side = k.side;
        c.fiancoForzato = k.forced;
        c.pack = k.pack;
        results[0] = PiastreResult{};
        ASSERT_EQ(Evaluate(c), kVerificationWritten);
        EXPECT_EQ(results[0].NumeroModuli, k.modules);
        EXPECT_EQ(results[0].OpzioneFiancoSelected, k.sideOut);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, k.packOut);
        EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, k.pack + 60.0);
        EXPECT_EQ(results[0].TipoFiancoChanged, k.changed);
    }

    // Side code 1 (with AZ, frames of 1 mm) on series 2 model 4 pitch code
    // 5: one pack holds 702 mm on side 1 and 1240 mm on side 3. The 898 mm
    // pack is 900 mm in all; on side 3 the frames are C = 20 mm, so the
    // pack becomes 898 + 2 x 1 - 2 x 20 = 860 mm in one module.
    Config c = Series2();
    c.pitchCode = 5;
    c.pitch = PlatePitchValue(2, 4, 5);
    c.tipoLunghezza = 1;
    c.side = 1;
    c.az = 1;
    c.pack = 898.0;
    results[0].TipoFiancoChanged = 0;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_EQ(results[0].NumeroModuli, 1);
    EXPECT_EQ(results[0].OpzioneFiancoSelected, 3);
    EXPECT_EQ(results[0].OpzioneCDselected, 0);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaAlettata, 860.0);
    EXPECT_DOUBLE_EQ(results[0].LunghezzaTotale, 900.0);

    // A side code the verification raised earlier stays marked.
    c = Series1();
    c.side = 2;
    results[0].TipoFiancoChanged = 1;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    EXPECT_EQ(results[0].TipoFiancoChanged, 1);
    EXPECT_EQ(results[0].OpzioneCDselected, 1);
}

TEST_F(VerifyEvaluation, ByPassKind11HasNoByPassOrDamperPrice) {
    // Kind 11 has no by-pass count and no damper in the verification: the
    // price is the pack section alone.
    Config c = Series1();
    c.byPassKind = 11;
    c.byPassLength = 200.0;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    const double section = PackListPrice(1, 1, 1, 5, 2, 0, 11, 1140.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1) * 0.9;
    ASSERT_GT(section, 0.0);
    EXPECT_DOUBLE_EQ(results[0].Prezzo, RoundPrice(section));
    EXPECT_DOUBLE_EQ(results[0].DP_ByPass, ByPassPressureDrop(1, 0, 5, 800.0, 11, 3000.0, 200.0));
}

TEST_F(VerifyEvaluation, ByPassIsPricedOnRowOneWhateverTheGroup) {
    // Series 5 in group 2: the selection would price the by-pass on the
    // group's row, the verification takes row 1 as a plain by-pass. Mode 0,
    // one pack, kind 2 on the fresh side: one by-pass, one damper.
    Config c = Series1();
    c.series = 5;
    c.gruppo = 2;
    c.byPassKind = 2;
    c.byPassLength = 200.0;
    ASSERT_EQ(Evaluate(c), kVerificationWritten);
    const double section = PackListPrice(1, 1, 5, 5, 2, 0, 2, 1140.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) * 0.9;
    const double rowOne = ByPassAndDamperPrice(1, 5, 5, 800.0, 1140.0, 200.0, 0, 1, 0, 1.0, 0.9, 0);
    const double groupRow = ByPassAndDamperPrice(2, 5, 5, 800.0, 1140.0, 200.0, 0, 1, 0, 1.0, 0.9, 0);
    const double damper = DamperPrice(2, 5, 5, 800.0, 1140.0, 200.0, 2, 0);
    ASSERT_GT(section, 0.0);
    ASSERT_GT(rowOne, 0.0);
    ASSERT_NE(rowOne, groupRow); // the case tells the rows apart
    EXPECT_DOUBLE_EQ(results[0].Prezzo, RoundPrice(section + rowOne + damper));
}

TEST_F(VerifyEvaluation, RefusalsWriteNothing) {
    PiastreResult marked;
    marked.Rendimento = 12.5;
    marked.Prezzo = 99.0;
    marked.TipoFiancoChanged = 1;
    marked.NumeroModuli = 7;
    const struct {
        const char* what;
        short code;
        void (*change)(Config&);
    } cases[] = {
        {"mode -1", kVerificationRefused, [](Config& c) { c.modo = -1; }},
        {"mode 5", kVerificationRefused, [](Config& c) { c.modo = 5; }},
        {"no exchanger", kVerificationRefused, [](Config& c) { c.n = 0; }},
        {"series 1, 11 packs in series", kVerificationRefused,
         [](Config& c) {
             c.modo = 4;
             c.n = 11;
         }},
        {"series 2, 10 packs on the grid", kVerificationRefused,
         [](Config& c) {
             c = Series2();
             c.modo = 3;
             c.n = 10;
         }},
        {"length kind 2", kVerificationRefused, [](Config& c) { c.tipoLunghezza = 2; }},
        {"fresh flow 0", kVerificationRefused, [](Config& c) { c.q1 = 0.0; }},
        {"exhaust flow not a number", kVerificationRefused, [](Config& c) { c.q2 = kNaN; }},
        {"pressure 0", kVerificationRefused, [](Config& c) { c.pressure = 0.0; }},
        {"temperature not a number", kVerificationRefused, [](Config& c) { c.t1 = kNaN; }},
        {"infinite pack", kVerificationRefused,
         [](Config& c) { c.pack = std::numeric_limits<double>::infinity(); }},
        // A damper over a transport factor of 0 has no finite price.
        {"damper price not finite", kVerificationRefused,
         [](Config& c) {
             c.byPassKind = 2;
             c.byPassLength = 200.0;
             c.fTrsp = 0.0;
         }},
        {"pack 0", kVerificationNoPack, [](Config& c) { c.pack = 0.0; }},
        {"pack not a number", kVerificationNoPack, [](Config& c) { c.pack = kNaN; }},
        // Frames of two modules use up a 50 mm pack.
        {"divided pack not positive", kVerificationNoPack,
         [](Config& c) {
             c.pack = 50.0;
             c.tipoLunghezza = 1;
             c.twoModules = 1;
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Config c = Series1();
        k.change(c);
        results[0] = marked;
        EXPECT_EQ(Evaluate(c), k.code);
        EXPECT_DOUBLE_EQ(results[0].Rendimento, 12.5);
        EXPECT_DOUBLE_EQ(results[0].Prezzo, 99.0);
        EXPECT_EQ(results[0].TipoFiancoChanged, 1);
        EXPECT_EQ(results[0].NumeroModuli, 7);
        EXPECT_DOUBLE_EQ(results[1].Rendimento, 0.0);
    }
    // No result array.
    const Config c = Series1();
    EXPECT_EQ(EvaluateVerification(c.modo,
                                   PackGeometry{c.series, c.model, c.plateSize, c.pitchCode, c.pitch, 1140.0},
                                   Construction{.materiale = 1, .gruppoCommerciale = 1}, 1, 0,
                                   PriceFactors{1.0, 0.9, 1.0, 1.0},
                                   Duty{1.0, {c.q1, c.t1, c.rh1}, {c.q2, c.t2, c.rh2}}, nullptr, 3, 0),
              kVerificationRefused);
}

} // namespace
