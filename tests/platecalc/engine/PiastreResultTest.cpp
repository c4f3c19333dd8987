// The module-wide result records: zero at load, and what clearing keeps.
#include "platecalc/engine/PiastreResult.h"

#include <gtest/gtest.h>

using namespace ostrel;

namespace {

// The fields clearing sets to 0, and those it keeps.
int NonZeroCleared(const PiastreResult& r) {
    // Counts fields instead of summing their values, so a positive and a negative leftover cannot
    // cancel out. The casts bring fields of different types into one list of doubles.
    int n = 0;
    for (double v : {double(r.NumeroRecuperatori),
                     double(r.CodiceSerie),
                     double(r.GruppoCommerciale),
                     double(r.CodiceModello),
                     double(r.LunghezzaAlettata),
                     double(r.CodicePasso),
                     double(r.OpzRFselected),
                     double(r.OpzAZselected),
                     double(r.CalcCOP_H),
                     double(r.LunghezzaByPass),
                     double(r.Rendimento),
                     double(r.TemperatureRatio),
                     double(r.Potenza),
                     double(r.TempRinnovoOut),
                     double(r.UReRinnovoOut),
                     double(r.DxRinnovo),
                     double(r.PercentFrostRinnovo),
                     double(r.VelocitaFrontaleRinnovo),
                     double(r.DPaRinnovo),
                     double(r.TempEspulsaOut),
                     double(r.UReEspulsaOut),
                     double(r.DxEspulsa),
                     double(r.PercentFrostEspulsa),
                     double(r.VelocitaFrontaleEspulsa),
                     double(r.DPaEspulsa),
                     double(r.PerditaCarico),
                     double(r.Prezzo),
                     double(r.ScontoEffettivo),
                     double(r.EtaDry),
                     double(r.RTdry),
                     double(r.TempStartFrost),
                     double(r.CalcCOP_Pot),
                     double(r.CalcCOP_Potv),
                     double(r.CalcCOP_DPa),
                     double(r.CalcCOP_Eff),
                     double(r.CalcCOP_DryEta),
                     double(r.CalcCOP),
                     double(r.TaglioDimensionamento),
                     double(r.P_mm),
                     double(r.Eta_dry_Qae_bal),
                     double(r.Eta_wet_Qar_bal_designT),
                     double(r.PesoTotale),
                     double(r.SplitPackFlag)}) {
        // The comparison adds 1 for a nonzero value; a NaN also differs from 0 and is counted.
        n += v != 0;
    }
    return n;
}

// The counterpart for the ten fields that clearing leaves alone. A field belongs in just one of
// the two lists: moved to the wrong one, it would make the clearing test demand the wrong outcome.
int NonZeroKept(const PiastreResult& r) {
    int n = 0;
    for (double v : {double(r.OpzioneFiancoSelected), double(r.TipoFiancoChanged),
                     double(r.OpzioneCDselected), double(r.PotenzaSensibile), double(r.NumeroModuli),
                     double(r.DP_ByPass), double(r.Calc_DryEta_bal_designT), double(r.DPr_std),
                     double(r.DPe_std), double(r.DP_diff_incremento)}) {
        n += v != 0;
    }
    return n;
}

// Depends on running first: gtest keeps the order of definition unless shuffling is on. Placed
// after the clearing test, it would see the records that test resets by hand, not their state at
// load.
TEST(PiastreResults, ZeroAtLoad) {
    // This runs before any test writes the records (the first in the file).
    for (const PiastreResult& r : PiastreResults) {
        // Neither count can be negative, so a sum of 0 means that both are 0.
        ASSERT_EQ(NonZeroCleared(r) + NonZeroKept(r), 0);
    }
}

// Fills the shared records with nonzero values, clears them all with one call, and then looks for
// ten survivors per record among zeros.
TEST(PiastreResults, ClearingKeepsTheTenFieldsTheEngineRewrites) {
    for (int i = 0; i < kPiastreResultCount; ++i) {
        PiastreResult& r = PiastreResults[i];
        r.NumeroRecuperatori = 2;
        r.CodiceSerie = 3;
        r.GruppoCommerciale = 4;
        r.CodiceModello = 5;
        r.LunghezzaAlettata = 600;
        r.OpzioneFiancoSelected = 2;
        r.TipoFiancoChanged = 1;
        r.OpzioneCDselected = 1;
        // The index makes this value differ from record to record (10.5, 11.5, 12.5 and so on), so
        // a clear that mixed up records would show here.
        r.PotenzaSensibile = 10.5 + i;
        r.NumeroModuli = 3;
        r.DP_ByPass = 20.5;
        r.Calc_DryEta_bal_designT = 70.5;
        r.DPr_std = 100.5;
        r.DPe_std = 110.5;
        r.DP_diff_incremento = 5.5;
        // These last four, like the five at the top of the loop, must come back as 0; the ten
        // values between them must survive.
        r.Rendimento = 75;
        r.Prezzo = 1000;
        r.PesoTotale = 250;
        r.SplitPackFlag = 1;
    }
    ClearResults();
    for (int i = 0; i < kPiastreResultCount; ++i) {
        const PiastreResult& r = PiastreResults[i];
        EXPECT_EQ(r.OpzioneFiancoSelected, 2);
        EXPECT_EQ(r.TipoFiancoChanged, 1);
        EXPECT_EQ(r.OpzioneCDselected, 1);
        // Halves are exact in binary, so plain equality is enough here.
        EXPECT_EQ(r.PotenzaSensibile, 10.5 + i);
        EXPECT_EQ(r.NumeroModuli, 3);
        EXPECT_EQ(r.DP_ByPass, 20.5);
        EXPECT_EQ(r.Calc_DryEta_bal_designT, 70.5);
        EXPECT_EQ(r.DPr_std, 100.5);
        EXPECT_EQ(r.DPe_std, 110.5);
        EXPECT_EQ(r.DP_diff_incremento, 5.5);
        ASSERT_EQ(NonZeroCleared(r), 0) << "record " << i;
    }
    // ClearResults would leave the ten kept fields filled, so whole fresh records are assigned to
    // restore the state at load for later tests in the same process.
    for (PiastreResult& r : PiastreResults) {
        r = PiastreResult{};
    }
}

} // namespace
