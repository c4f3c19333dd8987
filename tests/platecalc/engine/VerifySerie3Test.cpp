#include "platecalc/engine/VerifySerie3.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"
#include "tests/platecalc/engine/Series3Duty.h"
#include "tests/platecalc/engine/Series3Prices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// One verification of series code 3; a winter duty by default (fresh air
// -5 deg C 80 %, exhaust 22 deg C 40 %, 5000 m3/h each, 1 atm), size 9
// pitch 4 at a total length of 1500 mm, side panel 3, price group 1, base
// factor 1 and the size-band factor 0.9.
struct Verification : Series3Duty {
    short materiale = 1;
    short lengthKind = 1;
    double length = 1500.0;
    short byPassKind = 0;
    short temperatureRange = 0;
    short packs = 1;
    short gruppo = 1;
    short opzSC = 0;
    short fianco = 3;
    double baseFactor = 1.0;
    double multiplier = 0.9;
    double pressure = 1.0;
    short modo = 0;
    double cut = 0.0;
    double transport = 1.0;
    double exchange = 1.0;
};

class VerifySerie3Test : public EngineTest {
protected:
    short Verify(const Verification& v) { return Verify(v, records.data()); }
    short Verify(const Verification& v, PiastreResult* out) {
        return VerifyModelloSerie3(1,
                                   Construction{.materiale = v.materiale,
                                                .temperatureRange = v.temperatureRange,
                                                .gruppoCommerciale = v.gruppo,
                                                .byPassKind = v.byPassKind,
                                                .latoByPass = v.byPassSide,
                                                .byPassLength = v.byPassLength,
                                                .options = OptionSwitches{v.opzSC, 0, 0, 0, 0, 0, 0, 0, 0},
                                                .opzioneFiancoCliente = v.fianco},
                                   3, v.model, v.pitch, v.lengthKind, v.length, v.packs,
                                   PriceFactors{v.baseFactor, v.multiplier, v.transport, v.exchange},
                                   Duty{v.pressure, {v.qf, v.tf, v.uf}, {v.qe, v.te, v.ue}}, v.modo, 1.0, out,
                                   v.cut);
    }

    const PiastreResult& R() const { return records[0]; }

    std::vector<PiastreResult> records = std::vector<PiastreResult>(kPiastreResultCount);
};

bool RecordFinite(const PiastreResult& r) {
    for (double x : {r.LunghezzaAlettata,
                     r.LunghezzaByPass,
                     r.LunghezzaTotale,
                     r.Rendimento,
                     r.Potenza,
                     r.TempRinnovoOut,
                     r.DPaRinnovo,
                     r.Prezzo,
                     r.EtaDry,
                     r.TempStartFrost,
                     r.CalcCOP_Pot,
                     r.CalcCOP_Potv,
                     r.CalcCOP_DPa,
                     r.CalcCOP_Eff,
                     r.CalcCOP_DryEta,
                     r.CalcCOP,
                     r.Calc_DryEta_bal_designT,
                     r.DPr_std,
                     r.DPe_std,
                     r.P_mm,
                     r.Eta_dry_Qae_bal,
                     r.Eta_wet_Qar_bal_designT}) {
        if (!std::isfinite(x)) {
            return false;
        }
    }
    return true;
}

// Size 9 pitch 4, total 1500 mm with a side by-pass (kind 2) of a given
// 200 mm, side panel 3. Lengths by hand: frames f = g = 30 mm (size 9 has
// the 30 mm strip), pack 1500 - 2 f - (g + 200) = 1210 mm in one module,
// longer than one module takes, so two modules and the pack 2 f shorter:
// 1150 mm, the total stays 1500. Modules: 750 mm each; the first without
// by-pass and a pack of 750 - 2 f = 690 mm, the second with the by-pass and
// the rest, 1150 - 690 = 460 mm. Counts (kind 2, mode 0, one pack): one
// damper n = 1, one by-pass s = 1, flag 0. Price: both module packs (group
// 1, factor 0.9), the by-pass frame of the second module only (kind 2 is
// priced as kind 1 on the frame) times s, the damper of the whole 1150 mm
// pack times n, rounded to a whole unit.
TEST_F(VerifySerie3Test, ByPassInTwoModulesAssembledByHand) {
    Verification v;
    v.byPassKind = 2;
    v.byPassLength = 200.0;
    ASSERT_EQ(Verify(v), 1);
    const PiastreResult& r = R();
    EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1500.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1150.0);
    EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 200.0);
    EXPECT_EQ(r.NumeroModuli, 2);
    EXPECT_EQ(r.NumeroRecuperatori, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 3);
    EXPECT_EQ(r.TipoFiancoChanged, 0);
    EXPECT_EQ(r.CodiceSerie, 2);

    const double row1 = Series3PackPrice(9, 690.0, 750.0, 200.0, 1, 0);
    const double row2 = Series3PackPrice(9, 460.0, 750.0, 200.0, 1, 0);
    const double frame = Series3Component(9, 460.0, 200.0, 1, 0, 1);
    const double damper = Series3Component(9, 1150.0, 200.0, 2, 0, 2);
    ASSERT_GT(row1, 0.0);
    ASSERT_GT(row2, 0.0);
    ASSERT_GT(frame, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(row1 + row2 + frame + damper));

    // Reference figures: the pack of 1150 mm on the full plate side of size
    // 9 (805 mm) with both full flows; the plate pitch 1000 / 252 mm.
    const PackGeometry pack{3, 9, 805.0, 4, 0.0, 1150.0};
    const auto [h, power, ratio, fan, drop, net, dry, balFresh, balExhaust, wet] =
        RateAtReference(1, pack, Duty{1.0, {5000.0, -5.0, 80.0}, {5000.0, 22.0, 40.0}}, 1.0, 1, 0);
    const auto [freshStd, exhaustStd] = ReferencePressureDrops(1, pack, 5000.0, 5000.0, 1, 0);
    EXPECT_EQ(r.CalcCOP_H, h);
    EXPECT_DOUBLE_EQ(r.CalcCOP_Pot, power);
    EXPECT_DOUBLE_EQ(r.CalcCOP, ratio);
    EXPECT_DOUBLE_EQ(r.CalcCOP_Potv, fan);
    EXPECT_DOUBLE_EQ(r.CalcCOP_DPa, drop);
    EXPECT_DOUBLE_EQ(r.CalcCOP_Eff, net);
    EXPECT_DOUBLE_EQ(r.CalcCOP_DryEta, dry);
    EXPECT_DOUBLE_EQ(r.Calc_DryEta_bal_designT, balFresh);
    EXPECT_DOUBLE_EQ(r.Eta_dry_Qae_bal, balExhaust);
    EXPECT_DOUBLE_EQ(r.Eta_wet_Qar_bal_designT, wet);
    EXPECT_DOUBLE_EQ(r.DPr_std, freshStd);
    EXPECT_DOUBLE_EQ(r.DPe_std, exhaustStd);
    // Fan power of the full fresh flow over the reference drop at 0.6.
    EXPECT_NEAR(r.CalcCOP_Potv, 5000.0 / 3600.0 * r.CalcCOP_DPa / 0.6, 1e-9);
    EXPECT_DOUBLE_EQ(r.P_mm, 1000.0 / 252.0);
    EXPECT_DOUBLE_EQ(State().CurrentTaglio, 0.0);
}

// The same exchanger with more than one pack: p = 2 packs for the price in
// mode 2 (two packs in series, whatever the pack count) and for two packs
// side by side; the damper count n and the by-pass count s of the damper
// table by hand: mode 2: n = 1, s = 2; mode 0 with two packs: n = s = 2;
// mode 3 (fresh air through the packs) with two packs: one damper on the
// fresh side, one per pack on the exhaust side, s = 2. Each module pack is
// priced for p packs, the frame s times, the damper n times.
TEST_F(VerifySerie3Test, PacksAndModesCountDampersAndByPasses) {
    struct Case {
        short modo;
        short packs;
        short byPassSide;
        short p;
        short dampers;
        short byPasses;
    };
    const Case cases[] = {
        {2, 1, 0, 2, 1, 2},
        {0, 2, 0, 2, 2, 2},
        {3, 2, 0, 2, 1, 2},
        {3, 2, 1, 2, 2, 2},
    };
    for (const Case& k : cases) {
        ResetEngineState();
        Verification v;
        v.byPassKind = 2;
        v.byPassLength = 200.0;
        v.modo = k.modo;
        v.packs = k.packs;
        v.byPassSide = k.byPassSide;
        ASSERT_EQ(Verify(v), 1) << k.modo << " " << k.packs;
        ASSERT_EQ(R().NumeroModuli, 2);
        ASSERT_DOUBLE_EQ(R().LunghezzaAlettata, 1150.0);
        const double row1 = Series3PackPrice(9, 690.0, 750.0, 200.0, k.p, 0);
        const double row2 = Series3PackPrice(9, 460.0, 750.0, 200.0, k.p, 0);
        const double frame = Series3Component(9, 460.0, 200.0, 1, 0, 1);
        const double damper = Series3Component(9, 1150.0, 200.0, 2, 0, 2);
        EXPECT_DOUBLE_EQ(R().Prezzo, RoundPrice(row1 + row2 + k.byPasses * frame + k.dampers * damper))
            << k.modo << " " << k.packs << " " << k.byPassSide;
    }
}

// Option SC on the exchanger above (two modules, one pack, size 9 of a
// single-pack arrangement). SC enters the pack cost too, from 2 on (its
// accessory minutes). 1 leaves the price as without SC; 2 raises the
// modules and the by-pass frame by 2 % (not the damper); 4 adds
// (1 x 50 x 2 modules x 1 pack + 76) x 3 = 528 to them.
TEST_F(VerifySerie3Test, OptionScAdjustsModulesAndFrame) {
    // Priced in the geometry the verification leaves loaded.
    auto modules = [](short sc) {
        return CalcPackPrice(1, 1, 0, 9, 4, 690.0, 750.0, 0, 0, 200.0, 1, sc, 0, 0, 0, 0, 1.0, 0.9, 0, 1) +
               CalcPackPrice(1, 1, 0, 9, 4, 460.0, 750.0, 0, 0, 200.0, 1, sc, 0, 0, 0, 0, 1.0, 0.9, 0, 1) +
               Series3Component(9, 460.0, 200.0, 1, 0, 1);
    };
    for (short sc : {1, 2, 4}) {
        ResetEngineState();
        Verification v;
        v.byPassKind = 2;
        v.byPassLength = 200.0;
        v.opzSC = sc;
        ASSERT_EQ(Verify(v), 1) << sc;
        const double damper = Series3Component(9, 1150.0, 200.0, 2, 0, 2);
        double expected = 0.0;
        if (sc == 1) {
            expected = RoundPrice(modules(0) + damper);
        } else if (sc == 2) {
            expected = RoundPrice(modules(2) * 1.02 + damper);
        } else {
            expected = RoundPrice(modules(4) + 528.0 + damper);
        }
        EXPECT_DOUBLE_EQ(R().Prezzo, expected) << sc;
    }
}

// Size 16 pitch 4, a plate pack of 1000 mm, no by-pass, side panel 2
// requested. With a cut in force (50 to 250 mm) size 16 is a split pack: two
// packs of the plate side 805 mm. Lengths by hand: f = 30 mm, total 1000 +
// 2 f = 1060 mm, within the 2200 mm of passo 4, one module. Sizes above 7
// take side panel 3 whatever the length: raised, TipoFiancoChanged 1. The
// price is the one module pack priced with the cut; the reference figures
// rate one half of the split pack: plate side 805 mm and half the flows
// (2500 m3/h), the powers doubled. Without a cut in force (40 and 260 mm)
// the record has series code 2, the plate side is 2 x 805 = 1610 mm and the
// flows are whole.
TEST_F(VerifySerie3Test, NoByPassWithAndWithoutCut) {
    struct Case {
        double cut;
        double inForce;
    };
    for (const Case& k :
         {Case{100.0, 100.0}, Case{50.0, 50.0}, Case{250.0, 250.0}, Case{40.0, 0.0}, Case{260.0, 0.0}}) {
        ResetEngineState();
        Verification v;
        v.model = 16;
        v.lengthKind = 0;
        v.length = 1000.0;
        v.fianco = 2;
        v.cut = k.cut;
        ASSERT_EQ(Verify(v), 1) << k.cut;
        const PiastreResult r = R();
        EXPECT_DOUBLE_EQ(State().CurrentTaglio, 0.0);
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 1000.0) << k.cut;
        EXPECT_DOUBLE_EQ(r.LunghezzaTotale, 1060.0) << k.cut;
        EXPECT_DOUBLE_EQ(r.LunghezzaByPass, 0.0);
        EXPECT_EQ(r.NumeroModuli, 1);
        EXPECT_EQ(r.OpzioneFiancoSelected, 3);
        EXPECT_EQ(r.TipoFiancoChanged, 1);
        EXPECT_EQ(r.CodiceSerie, k.inForce > 0.0 ? 12 : 2) << k.cut;
        EXPECT_DOUBLE_EQ(r.TaglioDimensionamento, k.inForce) << k.cut;
        EXPECT_EQ(r.SplitPackFlag, k.inForce > 0.0 ? 1 : 0) << k.cut;

        // The state the verification priced and rated in.
        ResetEngineState();
        SetTaglio(k.inForce);
        SetModelGeometry(16);
        SetPlateGeometry(16, 4, 0);
        const bool split = k.inForce > 0.0;
        const double side = split ? 805.0 : 1610.0;
        const double q = split ? 2500.0 : 5000.0;
        const double pack = Series3PackPrice(16, 1000.0, 1060.0, 0.0, 1, 0);
        ASSERT_GT(pack, 0.0);
        EXPECT_DOUBLE_EQ(r.Prezzo, pack) << k.cut;

        const PackGeometry rated{3, 16, side, 4, 0.0, 1000.0};
        const auto [h, power, ratio, fan, drop, net, dry, balFresh, balExhaust, wet] =
            RateAtReference(1, rated, Duty{1.0, {q, -5.0, 80.0}, {q, 22.0, 40.0}}, 1.0, 1, 0);
        const auto [freshStd, exhaustStd] = ReferencePressureDrops(1, rated, q, q, 1, 0);
        EXPECT_EQ(r.CalcCOP_H, h) << k.cut;
        EXPECT_DOUBLE_EQ(r.CalcCOP_Pot, power) << k.cut;
        EXPECT_DOUBLE_EQ(r.CalcCOP_Eff, net) << k.cut;
        EXPECT_DOUBLE_EQ(r.Eta_wet_Qar_bal_designT, wet) << k.cut;
        EXPECT_DOUBLE_EQ(r.DPr_std, freshStd) << k.cut;
        EXPECT_DOUBLE_EQ(r.DPe_std, exhaustStd) << k.cut;
        // Fan power of the flow rated over the reference drop at 0.6, twice
        // for the two halves of a split pack.
        EXPECT_NEAR(r.CalcCOP_Potv, q / 3600.0 * r.CalcCOP_DPa / 0.6 * (split ? 2.0 : 1.0), 1e-9) << k.cut;
    }
}

// Size 6 pitch 1 (priced from the list price of family 2), total 1000 mm
// with a side by-pass (kind 2) of a given 150 mm, side panel 2, price group
// 2, transport factor 1.05 and exchange factor 1.2. Lengths by hand: frames
// f = g = 20 mm, pack 1000 - 2 f - (g + 150) = 790 mm; size 6 with pitch 1
// stays one module for kind 2. Counts n = 1, s = 1, flag 0. Price: the list
// price of the 790 mm pack x the series-2 factor x 1 x 0.9; the by-pass
// price of family 2 x the group factor of group 2 (0.94) x s; the damper
// price of family 2 x the base factor 1 / (1.05 x 1.2), the size-band factor
// left out as the base factor is not above 1, x n.
TEST_F(VerifySerie3Test, SizeSixFromTheListPrices) {
    Verification v;
    v.model = 6;
    v.pitch = 1;
    v.length = 1000.0;
    v.byPassKind = 2;
    v.byPassLength = 150.0;
    v.gruppo = 2;
    v.fianco = 2;
    v.transport = 1.05;
    v.exchange = 1.2;
    ASSERT_EQ(Verify(v), 1);
    const PiastreResult& r = R();
    EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 790.0);
    EXPECT_EQ(r.NumeroModuli, 1);
    EXPECT_EQ(r.OpzioneFiancoSelected, 2);
    EXPECT_EQ(r.TipoFiancoChanged, 0);

    const double pack = PackListPrice(1, 1, 2, 6, 1, 0, 0, 790.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2) *
                        GroupSeriesFactor(1, 2, 0) * 0.9;
    const double byPass = ByPassAndDamperPrice(1, 2, 6, 596.0, 790.0, 150.0, 0, 1, 0, 1.0, 0.9, 0) * 0.94;
    const double damper = DamperPrice(2, 2, 6, 596.0, 790.0, 150.0, 2, 0) * 1.0 / (1.05 * 1.2);
    ASSERT_GT(pack, 0.0);
    ASSERT_GT(byPass, 0.0);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(r.Prezzo, RoundPrice(pack + byPass + damper));

    // Two packs in series: the list price twice, two by-passes, one damper.
    ResetEngineState();
    v.modo = 2;
    ASSERT_EQ(Verify(v), 1);
    ASSERT_DOUBLE_EQ(R().LunghezzaAlettata, 790.0);
    EXPECT_DOUBLE_EQ(R().Prezzo, RoundPrice(2.0 * pack + 2.0 * byPass + damper));
}

// The price by by-pass kind, size 9 pitch 4, total 1000 mm, a given by-pass
// of 200 mm, one module (hand counts of the damper table, mode 0, one pack):
// kind 1: no damper, flag 1 (the frame x 1.5), one by-pass; kind 3 (a centre
// by-pass, its frame priced as kind 4): one damper, one by-pass; kind 12:
// neither, the half pack between two frames priced twice; kind 21: the
// damper of the pack and a second one of no pack; kind 23: the damper twice.
// Packs: 1000 - 2 x 30 - 30 - 200 = 710 mm, 60 mm less (one more by-pass
// frame) for the centre kinds 3 and 12.
TEST_F(VerifySerie3Test, DamperAndByPassPricesByKind) {
    struct Case {
        short kind;
        double pack;
        short dampers;
        short byPasses;
        short flag;
    };
    const Case cases[] = {
        {1, 710.0, 0, 1, 1},  {3, 680.0, 1, 1, 0},  {12, 680.0, 0, 0, 0},
        {21, 710.0, 1, 1, 0}, {23, 710.0, 1, 1, 0},
    };
    for (const Case& k : cases) {
        ResetEngineState();
        Verification v;
        v.length = 1000.0;
        v.byPassKind = k.kind;
        v.byPassLength = 200.0;
        ASSERT_EQ(Verify(v), 1) << k.kind;
        ASSERT_EQ(R().NumeroModuli, 1) << k.kind;
        ASSERT_DOUBLE_EQ(R().LunghezzaAlettata, k.pack) << k.kind;

        double modules = 0.0;
        if (k.kind == 12) {
            const double half = k.pack / 2.0;
            modules = 2.0 * Series3PackPrice(9, half, half + 60.0, 200.0, 1, 0);
        } else {
            modules = Series3PackPrice(9, k.pack, 1000.0, 200.0, 1, k.flag);
        }
        const short frameKind = k.kind == 3 ? 4 : 1;
        const double frame = k.byPasses * Series3Component(9, k.pack, 200.0, frameKind, k.flag, 1);
        double dampers = k.dampers * Series3Component(9, k.pack, 200.0, k.kind, k.flag, 2);
        if (k.kind == 21) {
            dampers += k.dampers * Series3Component(9, 0.0, 200.0, k.kind, k.flag, 2);
        } else if (k.kind == 23) {
            dampers *= 2.0;
        }
        EXPECT_DOUBLE_EQ(R().Prezzo, RoundPrice(modules + frame + dampers)) << k.kind;
    }
}

// Kind 7 (size 7, a centre by-pass in two modules) has its damper but no
// by-pass channel: the second count is 0, so no frame is priced. Lengths:
// f = g = 30 mm, pack 1500 - 60 - 60 - 200 = 1180 mm is two modules, 1120 mm;
// modules of 750 mm with packs 690 and 430 mm.
TEST_F(VerifySerie3Test, KindSevenPricesNoByPassChannel) {
    Verification v;
    v.model = 7;
    v.byPassKind = 7;
    v.byPassLength = 200.0;
    ASSERT_EQ(Verify(v), 1);
    ASSERT_EQ(R().NumeroModuli, 2);
    ASSERT_DOUBLE_EQ(R().LunghezzaAlettata, 1120.0);
    const double modules =
        Series3PackPrice(7, 690.0, 750.0, 200.0, 1, 0) + Series3PackPrice(7, 430.0, 750.0, 200.0, 1, 0);
    const double damper = Series3Component(7, 1120.0, 200.0, 7, 0, 2);
    ASSERT_GT(damper, 0.0);
    EXPECT_DOUBLE_EQ(R().Prezzo, RoundPrice(modules + damper));
}

// Size 6 pitch 6 (plate pitch 7.14 mm, the series-3 rules): side panel 1
// holds 702 mm without by-pass, panel 2 1440 mm. A total of 800 mm on
// panel 1 is raised to panel 2 with its 20 mm frames: the pack is 800 - 40
// = 760 mm (798 mm on the 1 mm frames of panel 1). Panel 2 requested: no
// change. A given pack of 600 mm with a sized side by-pass (panel 1 holds
// no by-pass): the by-pass of the fresh side for that pack decides the
// total, and the panel is raised to 2.
TEST_F(VerifySerie3Test, SidePanelRaisedForTheLength) {
    Verification v;
    v.model = 6;
    v.pitch = 6;
    v.length = 800.0;
    v.fianco = 1;
    ASSERT_EQ(Verify(v), 1);
    EXPECT_EQ(R().OpzioneFiancoSelected, 2);
    EXPECT_EQ(R().TipoFiancoChanged, 1);
    EXPECT_DOUBLE_EQ(R().LunghezzaAlettata, 760.0);

    ResetEngineState();
    records[0] = PiastreResult{};
    records[0].TipoFiancoChanged = 1;
    v.fianco = 2;
    ASSERT_EQ(Verify(v), 1);
    EXPECT_EQ(R().OpzioneFiancoSelected, 2);
    EXPECT_EQ(R().TipoFiancoChanged, 0);
    EXPECT_DOUBLE_EQ(R().LunghezzaAlettata, 760.0);

    ResetEngineState();
    v.fianco = 1;
    v.lengthKind = 0;
    v.length = 600.0;
    v.byPassKind = 2;
    ASSERT_EQ(Verify(v), 1);
    SetPlateGeometry(6, 6, 0);
    const double byPass =
        PackByPassLengthSearch(1.0, -5.0, 6, 6, 600.0, 2, 5000.0, State().HydraulicDiameter);
    ASSERT_GT(byPass, 0.0);
    EXPECT_EQ(R().OpzioneFiancoSelected, 2);
    EXPECT_EQ(R().TipoFiancoChanged, 1);
    EXPECT_DOUBLE_EQ(R().LunghezzaByPass, byPass);
    EXPECT_DOUBLE_EQ(R().LunghezzaTotale, 600.0 + 40.0 + 20.0 + byPass);
}

// The codes of the evaluation pass through; 913 and 915 still price and rate
// record 0 (here the cleared record: nothing that is not a number lands in
// it), the size code the geometry does not know leaves it as it was.
TEST_F(VerifySerie3Test, EvaluationCodesPassThrough) {
    struct Case {
        const char* name;
        short model;
        short pitch;
        double length;
        short code;
    };
    const Case cases[] = {
        {"at the maximum", 9, 4, 2200.0, 1},
        {"1 mm above the maximum of 2200 mm", 9, 4, 2201.0, 915},
        {"a pitch code size 9 lacks", 9, 10, 1500.0, 913},
        {"a size code outside 2 to 20", 21, 4, 1500.0, 0},
    };
    for (const Case& k : cases) {
        ResetEngineState();
        records[0] = PiastreResult{};
        records[0].CodiceModello = 99;
        Verification v;
        v.model = k.model;
        v.pitch = k.pitch;
        v.length = k.length;
        v.cut = 100.0;
        EXPECT_EQ(Verify(v), k.code) << k.name;
        EXPECT_DOUBLE_EQ(State().CurrentTaglio, 0.0) << k.name;
        EXPECT_TRUE(RecordFinite(R())) << k.name;
        if (k.code == 1) {
            EXPECT_EQ(R().CodiceModello, 9) << k.name;
            EXPECT_GT(R().Prezzo, 0.0) << k.name;
        } else {
            // Not rated.
            EXPECT_EQ(R().CodiceModello, 99) << k.name;
            EXPECT_DOUBLE_EQ(R().Rendimento, 0.0) << k.name;
        }
    }
}

// Inputs that cannot be verified: refused with -1, record 0 as it was on
// entry and no cut left in force. The last three are rated but cannot be
// priced: size 14 with a cut (no cut costs for its half-module code), a
// material other than 1 to 3 for a large pack, and a damper price of size
// 6 divided by an exchange factor of 0.
TEST_F(VerifySerie3Test, RefusalsLeaveRecordZeroAsItWas) {
    struct Case {
        const char* name;
        void (*change)(Verification&);
    };
    const Case cases[] = {
        {"length kind 2", [](Verification& v) { v.lengthKind = 2; }},
        {"length kind -1", [](Verification& v) { v.lengthKind = -1; }},
        {"length 0", [](Verification& v) { v.length = 0.0; }},
        {"length below 0", [](Verification& v) { v.length = -100.0; }},
        {"length not a number", [](Verification& v) { v.length = kNaN; }},
        {"length infinite", [](Verification& v) { v.length = kInf; }},
        {"no pack", [](Verification& v) { v.packs = 0; }},
        {"11 packs staged",
         [](Verification& v) {
             v.modo = 3;
             v.packs = 11;
         }},
        {"11 packs staged the other way",
         [](Verification& v) {
             v.modo = 4;
             v.packs = 11;
         }},
        {"mode 5", [](Verification& v) { v.modo = 5; }},
        {"mode -1", [](Verification& v) { v.modo = -1; }},
        {"temperature class 3", [](Verification& v) { v.temperatureRange = 3; }},
        {"temperature class -1", [](Verification& v) { v.temperatureRange = -1; }},
        {"pressure 0", [](Verification& v) { v.pressure = 0.0; }},
        {"fresh flow 0", [](Verification& v) { v.qf = 0.0; }},
        {"exhaust flow below 0", [](Verification& v) { v.qe = -10.0; }},
        {"fresh temperature not a number", [](Verification& v) { v.tf = kNaN; }},
        {"exhaust humidity infinite", [](Verification& v) { v.ue = kInf; }},
        {"by-pass length not a number",
         [](Verification& v) {
             v.byPassKind = 2;
             v.byPassLength = kNaN;
         }},
        {"cut infinite", [](Verification& v) { v.cut = kInf; }},
        {"size-band factor not a number", [](Verification& v) { v.multiplier = kNaN; }},
        {"size 14 with a cut",
         [](Verification& v) {
             v.model = 14;
             v.cut = 100.0;
         }},
        {"material 4", [](Verification& v) { v.materiale = 4; }},
        {"exchange factor 0 on a size-6 damper",
         [](Verification& v) {
             v.model = 6;
             v.pitch = 1;
             v.length = 1000.0;
             v.fianco = 2;
             v.byPassKind = 2;
             v.byPassLength = 150.0;
             v.exchange = 0.0;
         }},
    };
    for (const Case& k : cases) {
        ResetEngineState();
        State().CurrentTaglio = 150.0;
        PiastreResult before;
        before.CodiceModello = 99;
        before.TipoFiancoChanged = 5;
        before.Prezzo = 123.0;
        before.Rendimento = 45.0;
        before.LunghezzaAlettata = 77.0;
        before.CalcCOP_Pot = 8.0;
        before.P_mm = 3.0;
        records[0] = before;
        Verification v;
        k.change(v);
        EXPECT_EQ(Verify(v), kVerifySerie3Refused) << k.name;
        EXPECT_DOUBLE_EQ(State().CurrentTaglio, 0.0) << k.name;
        const PiastreResult& r = R();
        EXPECT_EQ(r.CodiceModello, 99) << k.name;
        EXPECT_EQ(r.TipoFiancoChanged, 5) << k.name;
        EXPECT_DOUBLE_EQ(r.Prezzo, 123.0) << k.name;
        EXPECT_DOUBLE_EQ(r.Rendimento, 45.0) << k.name;
        EXPECT_DOUBLE_EQ(r.LunghezzaAlettata, 77.0) << k.name;
        EXPECT_DOUBLE_EQ(r.CalcCOP_Pot, 8.0) << k.name;
        EXPECT_DOUBLE_EQ(r.P_mm, 3.0) << k.name;
    }
    EXPECT_EQ(Verify(Verification{}, nullptr), kVerifySerie3Refused);
}

// The staged modes hold ten packs: ten are verified, in either direction.
TEST_F(VerifySerie3Test, TenPacksStaged) {
    for (short modo : {3, 4}) {
        ResetEngineState();
        Verification v;
        v.modo = modo;
        v.packs = 10;
        ASSERT_EQ(Verify(v), 1) << modo;
        EXPECT_EQ(R().NumeroRecuperatori, 10);
        EXPECT_GT(R().Rendimento, 0.0) << modo;
        EXPECT_TRUE(RecordFinite(R())) << modo;
    }
}

} // namespace
