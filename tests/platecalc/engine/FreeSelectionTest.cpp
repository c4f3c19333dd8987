/*
 * Runs the selection over series, sizes and pitches and checks both the records it leaves and the
 * code it returns. RunSelection turns an Inputs into one SelectExchangers call and refills the
 * shared results vector, which the tests then read up to the returned count. Some tests repeat a
 * single candidate with a direct call; for that the engine's shared state is reset and set up by
 * hand before the call. Others compare two runs, so records of the earlier run are copied before
 * the next one overwrites them.
 */
#include "platecalc/engine/FreeSelection.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series3Selection.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/SizingEvaluation.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

using namespace ostrel;
using namespace ostreltest;

// The inputs of one run as the selection driver passes them: a winter duty
// (fresh air -5 deg C 80 %, exhaust 22 deg C 50 %, 3000 / 2800 m3/h), all
// series, free length, no chosen pitch, 60 % efficiency within 150 Pa.
struct Inputs {
    short precision = 1;
    short materiale = 1;
    // 0 sweeps the series; another number narrows the run to that one, and 13 admits none and ends
    // in 922.
    short series = 0;
    short byPassKind = 0;
    short temperatureRange = 0;
    short tipoAltezzaLimite = 0;
    double limiteAltezza = 0.0;
    // 0 leaves the pitch to the sweep; another value is the one pitch code tried on each size.
    short passoScelto = 0;
    short passiEstesi = 0;
    // The sign carries the meaning: 0 is free, 1500 asks for exchangers of 1500 mm together, and
    // -1500 is a ceiling of 1500 mm.
    double limiteLunghezza = 0.0;
    short gruppo = 2;
    short latoByPass = 0;
    double dataByPass = 0.0;
    short ospedale = 0;
    short sc = 0, tv = 0, rf = 0, xs = 0, pv = 0, az = 0, cp = 0, cs = 0, ns = 0;
    short tipoRendimentoMin = 3;
    // In percent. The run relaxes it before testing a candidate: 60 becomes 60 / 1.01 = 59.406.
    // Efficiency kind 5 does not use it.
    double rendimentoMinimo = 60.0;
    // In Pa, relaxed by 3 % inside the run: 150 is tested as 154.5.
    double maxDrop = 150.0;
    double pressure = 1.0;
    double qr = 3000.0, tr = -5.0, ur = 80.0;
    double qe = 2800.0, te = 22.0, ue = 50.0;
    double safety = 1.0;
    short fiancoCliente = 0;
    short fiancoForzato = 0;
    short af = 0;
    short twoModules = 1;
    short modulari = 0;
    short scMo = 0;
    double discount = 1.0; // all eleven size-band discounts
    short cliente = 0;
    double fTrsp = 1.0, fCambio = 1.0;
};

// Returns what SelectExchangers returns: a count of records, a code above 900 for a failure, or
// -1. Error codes are positive too, so callers check the result against kSelectionMaxResults as
// well as against 0.
short RunSelection(const Inputs& in, std::vector<PiastreResult>& results) {
    // Each run starts from default records, so nothing of an earlier run remains and CodiceSerie 0
    // marks a slot that was not written. The refill also means that pointers and references into
    // results show the new run's data afterwards.
    results.assign(kSelectionMaxResults, PiastreResult{});
    const double d = in.discount;
    // The designated initialisers must follow the order in which Construction declares its fields;
    // a field left out keeps its default. The direct evaluations below repeat lengthStep 20 and
    // twoModules 1 to match this call.
    return SelectExchangers(
        in.precision,
        Construction{.materiale = in.materiale,
                     .temperatureRange = in.temperatureRange,
                     .gruppoCommerciale = in.gruppo,
                     .byPassKind = in.byPassKind,
                     .latoByPass = in.latoByPass,
                     .byPassLength = in.dataByPass,
                     .options = OptionSwitches{in.sc, in.tv, in.rf, in.xs, in.pv, in.az, in.cp, in.cs, in.ns},
                     .opzioneFiancoCliente = in.fiancoCliente,
                     .fiancoForzato = in.fiancoForzato,
                     .opzioneAF = in.af,
                     .twoModules = in.twoModules,
                     .apparecchiModulari = in.modulari,
                     .lengthStep = 20,
                     .opzioneOspedale = in.ospedale},
        in.series, HeightLimit{in.tipoAltezzaLimite, in.limiteAltezza}, in.passoScelto, in.passiEstesi,
        Requirement{in.tipoRendimentoMin, in.rendimentoMinimo, 0.0, in.maxDrop, in.limiteLunghezza, 0},
        Duty{in.pressure, {in.qr, in.tr, in.ur}, {in.qe, in.te, in.ue}},
        PriceFactors{1.0, 1.0, in.fTrsp, in.fCambio}, in.safety, results.data(),
        CustomerTerms{in.scMo, {d, d, d, d, d, d, d, d, d, d, d}, in.cliente});
}

class FreeSelection : public EngineTest {
protected:
    std::vector<PiastreResult> results;
};

// Both NaN and the infinities fail. The test covers just the figures listed here, so a new numeric
// field of the record has to be added to the list to be checked.
bool Finite(const PiastreResult& r) {
    for (double v : {r.LunghezzaAlettata, r.LunghezzaTotale, r.LunghezzaByPass, r.Rendimento, r.Potenza,
                     r.TempRinnovoOut, r.TempEspulsaOut, r.DPaRinnovo, r.DPaEspulsa, r.PerditaCarico,
                     r.Prezzo, r.CalcCOP, r.CalcCOP_Pot, r.CalcCOP_Eff, r.DPr_std, r.DPe_std}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Position of a record's series in the sweep: series 1, then series 2 with
// the family-3 sizes it hands on (records of family 3 carry code 2), then
// 10, then the two passes of 12.
int SweepBlock(short series) {
    switch (series) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 10:
        return 2;
    case 12:
        return 3;
    default:
        // Marks a series that the sweep should not record. It lies outside the four blocks 0 to 3,
        // so callers must rule it out before using the result as an index.
        return 99;
    }
}

TEST_F(FreeSelection, AllSeriesWinterRecordsInSweepOrder) {
    Inputs in;
    in.passiEstesi = 1;
    const short n = RunSelection(in, results);
    ASSERT_GT(n, 0);
    // Tells a count from an error code: 905, for example, is above 0 but also above the 500
    // records the array holds.
    ASSERT_LE(n, kSelectionMaxResults);
    EXPECT_EQ(results[static_cast<std::size_t>(n)].CodiceSerie, 0); // nothing past the count
    bool seen[4] = {};
    int modelDrops12 = 0;
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        SCOPED_TRACE(i);
        // An ASSERT and not an EXPECT, because the next line indexes seen, which has four entries,
        // with this value.
        ASSERT_NE(SweepBlock(r.CodiceSerie), 99);
        seen[SweepBlock(r.CodiceSerie)] = true;
        EXPECT_TRUE(Finite(r));
        EXPECT_GT(r.LunghezzaAlettata, 0.0);
        EXPECT_GE(r.NumeroRecuperatori, 1);
        // Completed at the reference conditions.
        EXPECT_GE(r.CalcCOP_H, 1);
        EXPECT_LE(r.CalcCOP_H, 5);
        EXPECT_GT(r.DPr_std, 0.0);
        EXPECT_GT(r.DPe_std, 0.0);
        if (i == 0) {
            continue;
        }
        const PiastreResult& prev = results[static_cast<std::size_t>(i - 1)];
        // The block numbers may stay equal or rise from one record to the next, but not fall,
        // which is the sweep order.
        EXPECT_LE(SweepBlock(prev.CodiceSerie), SweepBlock(r.CodiceSerie));
        // Within one series the sizes rise, so a lower size after a higher one means that a new
        // pass has begun.
        if (prev.CodiceSerie == r.CodiceSerie && r.CodiceModello < prev.CodiceModello) {
            // Only the second pass of series 12 starts again at a lower size.
            EXPECT_EQ(r.CodiceSerie, 12);
            EXPECT_EQ(prev.TaglioDimensionamento, 134.0);
            EXPECT_EQ(r.TaglioDimensionamento, 230.0);
            ++modelDrops12;
        }
        if (r.CodiceSerie == 12) {
            EXPECT_TRUE(r.TaglioDimensionamento == 134.0 || r.TaglioDimensionamento == 230.0);
        }
    }
    // seen[2], series 10, is not required, since this duty need not give a record there.
    EXPECT_TRUE(seen[0] && seen[1] && seen[3]);
    EXPECT_EQ(modelDrops12, 1);
    // Series 1 starts at size 4 (its table starts at 3); series 3 is not run
    // again after series 2: each family-3 size appears once per pitch.
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        if (r.CodiceSerie == 1) {
            EXPECT_GE(r.CodiceModello, 4);
        }
        for (short j = static_cast<short>(i + 1); j < n; ++j) {
            const PiastreResult& o = results[static_cast<std::size_t>(j)];
            // Series 12 is left out because its 134 mm and 230 mm passes may record the same size
            // and pitch once each.
            if (r.CodiceSerie != 12) {
                EXPECT_FALSE(o.CodiceSerie == r.CodiceSerie && o.CodiceModello == r.CodiceModello &&
                             o.CodicePasso == r.CodicePasso)
                    << i << " " << j;
            }
        }
    }
}

// The first record of a series-1 sweep is the sizing evaluation of size 4 at
// the first pitch of the sweep (rank 9: code 3), called directly with the
// values the run prepares; its reference figures are those of a direct call.
TEST_F(FreeSelection, RecordMatchesDirectEvaluation) {
    Inputs in;
    in.series = 1;
    // An error code would also be above 0. The check of CodiceSerie below catches that case, since
    // a failed run leaves the first record at its default.
    ASSERT_GT(RunSelection(in, results), 0);
    const PiastreResult got = results[0];
    ASSERT_EQ(got.CodiceSerie, 1);
    ASSERT_EQ(got.CodiceModello, 4);
    ASSERT_EQ(got.CodicePasso, 3);

    // The run above leaves its settings in the engine's shared state. The direct call reads the
    // same state, so it is reset and given its grid size again before the evaluation.
    ResetEngineState();
    SetGridSize(1);
    std::vector<PiastreResult> direct(kSelectionMaxResults);
    const std::array<double, 11> ones = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The index of the last record, not a count: -1 is an empty list, and one appended record
    // makes it 0.
    short last = -1;
    double best = 12000.0;
    short mark = 0;
    const short code = OnRecords(direct.data(), last, [&](ResultArray& list) {
        // The requirement is passed as the run prepares it, not as the user gave it: efficiency 60
        // / 1.01 = 59.406 % and drop 150 x 1.03 = 154.5 Pa. With the plain 60 and 150 the sizing
        // could settle on another length.
        return EvaluateSizing(
            Construction{.materiale = 1, .gruppoCommerciale = 2, .twoModules = 1, .lengthStep = 20},
            PackGeometry{1, 4, ModelGeometry(1, 4, 0, 0), 3, PlatePitchValue(1, 4, 3), 0.0},
            MaxPackLength(1, 1, 4, 3, 0, 0, 0, 0, 3), Requirement{3, 60.0 / 1.01, 0.0, 150.0 * 1.03, 0.0, 0},
            PriceFactors{1.0, SizeBandDiscount(1, 4, 0.0, ones), 1.0, 1.0},
            Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, list, best, mark);
    });
    ASSERT_EQ(code, kSizingDone);
    ASSERT_EQ(last, 0);
    const PiastreResult& d = direct[0];
    // Exact comparison of doubles is meant here: both paths do the same arithmetic on the same
    // inputs, so a difference in the last digit already shows that the run prepared something
    // differently.
    EXPECT_EQ(got.LunghezzaAlettata, d.LunghezzaAlettata);
    EXPECT_EQ(got.NumeroRecuperatori, d.NumeroRecuperatori);
    EXPECT_EQ(got.Rendimento, d.Rendimento);
    EXPECT_EQ(got.DPaRinnovo, d.DPaRinnovo);
    EXPECT_EQ(got.Prezzo, d.Prezzo);

    // The reference rating needs the pack length that the sizing found, so this pack can be built
    // only after the direct evaluation.
    const PackGeometry pack{1, 4, ModelGeometry(1, 4, 0, 0), 3, 0.0, d.LunghezzaAlettata};
    // The names bind by position, so their order must follow the returned type. A structured
    // binding has to name each member; fan, drop, dry and be are bound but not compared.
    const auto [cls, power, ratio, fan, drop, net, dry, bf, be, wf] =
        RateAtReference(d.GruppoCommerciale, pack, Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, 1.0,
                        d.NumeroRecuperatori, 0);
    const auto [freshStd, exhaustStd] =
        ReferencePressureDrops(d.GruppoCommerciale, pack, 3000.0, 2800.0, d.NumeroRecuperatori, 0);
    EXPECT_EQ(got.CalcCOP_H, cls);
    EXPECT_EQ(got.CalcCOP, ratio);
    EXPECT_EQ(got.CalcCOP_Pot, power);
    EXPECT_EQ(got.CalcCOP_Eff, net);
    EXPECT_EQ(got.Calc_DryEta_bal_designT, bf);
    EXPECT_EQ(got.Eta_wet_Qar_bal_designT, wf);
    EXPECT_EQ(got.DPr_std, freshStd);
    EXPECT_EQ(got.DPe_std, exhaustStd);
}

TEST_F(FreeSelection, LengthLimits) {
    Inputs in;
    for (double limit : {1500.0, -1500.0}) {
        SCOPED_TRACE(limit);
        in.limiteLunghezza = limit;
        const short n = RunSelection(in, results);
        ASSERT_GT(n, 0);
        ASSERT_LE(n, kSelectionMaxResults);
        for (short i = 0; i < n; ++i) {
            const PiastreResult& r = results[static_cast<std::size_t>(i)];
            EXPECT_TRUE(Finite(r)) << i;
            EXPECT_GT(r.LunghezzaAlettata, 0.0) << i;
            // A given length is the length of the exchangers together; a
            // ceiling bounds it.
            const double total = r.LunghezzaTotale * r.NumeroRecuperatori;
            // LunghezzaTotale is the length of one exchanger, hence the product. With a limit of
            // 1500, two exchangers of 750 mm give 1500. The comparison allows for rounding, as a
            // length divided by the count and multiplied back may miss the limit in the last
            // digit.
            if (limit > 0.0) {
                EXPECT_DOUBLE_EQ(total, limit) << i;
            } else {
                EXPECT_LE(total, -limit) << i;
            }
        }
    }
}

struct CodeCase {
    const char* what;
    Inputs in;
    short expected;
};

// Starts from the default duty and lets f change single fields, so a case shows just what sets it
// apart. The lambdas passed in must capture nothing, or they would not convert to a function
// pointer.
Inputs With(void (*f)(Inputs&)) {
    Inputs in;
    f(in);
    return in;
}

TEST_F(FreeSelection, ErrorCodes) {
    const CodeCase cases[] = {
        {"no series admitted", With([](Inputs& i) { i.series = 13; }), 922},
        {"no arrangement, free (series 5)", With([](Inputs& i) { i.series = 5; }), 905},
        {"drop, given length", With([](Inputs& i) {
             // Half a pascal is too little for the packs tried, so the drop is the reason for
             // failure. The limit of 1500 has kind 1 and gives 901; the ceiling in the next case
             // has kind 2 and gives 903.
             i.series = 1;
             i.maxDrop = 0.5;
             i.limiteLunghezza = 1500.0;
         }),
         901},
        {"drop, ceiling", With([](Inputs& i) {
             i.series = 1;
             i.maxDrop = 0.5;
             i.limiteLunghezza = -1500.0;
         }),
         903},
        {"efficiency, free", With([](Inputs& i) {
             i.series = 1;
             i.rendimentoMinimo = 99.9;
         }),
         906},
        {"efficiency, given length", With([](Inputs& i) {
             i.series = 1;
             i.rendimentoMinimo = 99.9;
             i.limiteLunghezza = 1500.0;
         }),
         902},
        {"efficiency, ceiling", With([](Inputs& i) {
             i.series = 1;
             i.rendimentoMinimo = 99.9;
             i.limiteLunghezza = -1500.0;
         }),
         904},
        {"efficiency, ceiling of 12000 counts as free", With([](Inputs& i) {
             // By its sign this limit is a ceiling and would give 904. The run treats 12000 mm as
             // no limit at all, so the code is the one of a free length.
             i.series = 1;
             i.rendimentoMinimo = 99.9;
             i.limiteLunghezza = -12000.0;
         }),
         906},
        {"efficiency kind 0", With([](Inputs& i) {
             // Kinds outside 1 to 5 fail whatever the figures are, so the answer is the code for
             // low efficiency although 60 % can be reached.
             i.series = 1;
             i.tipoRendimentoMin = 0;
         }),
         906},
        {"efficiency kind 6", With([](Inputs& i) {
             i.series = 1;
             i.tipoRendimentoMin = 6;
         }),
         906},
        {"pitch without plates", With([](Inputs& i) {
             // The pitch codes run from 1 to 11, so 13 has no plates in any size, and the run
             // reports the pitch itself instead of a failed candidate.
             i.series = 1;
             i.passoScelto = 13;
         }),
         913},
        {"flow not finite", With([](Inputs& i) {
             i.series = 1;
             i.qr = std::numeric_limits<double>::quiet_NaN();
         }),
         905},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunSelection(c.in, results), c.expected);
        EXPECT_EQ(results[0].CodiceSerie, 0);
    }
}

TEST(FreeSelectionCodes, ResultCodeTable) {
    struct Case {
        // last is the index of the last record, code the outcome of the last evaluation and kind
        // the value of LengthLimitKind.
        short last, code, kind, expected;
    };
    // Once a record exists the count wins over the code: last 36 with 922 gives 37. With no
    // record, codes above 900 pass through, 1 (drop) and 2 (efficiency) are spread over the three
    // limit kinds, and the remaining codes give -1. So code 2 with kind 2 gives 904.
    const Case cases[] = {
        {-1, 922, 0, 922},
        {-1, 913, 1, 913},
        {-1, 917, 2, 917},
        {0, 2, 1, 1},
        {36, 922, 0, 37},
        {-1, 1, 0, 905},
        {-1, 1, 1, 901},
        {-1, 1, 2, 903},
        {-1, 2, 0, 906},
        {-1, 2, 1, 902},
        {-1, 2, 2, 904},
        {-1, 0, 0, -1},
        {-1, 3, 1, -1},
        {-1, -99, 0, -1},
        {-1, 4, 0, -1},
        // The count never passes the 500 records, whatever index is handed in.
        {499, 0, 0, 500},
        {499, 4, 0, 500},
        {600, 0, 0, 500},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionResultCode(c.last, c.code, c.kind), c.expected)
            << c.last << " " << c.code << " " << c.kind;
    }
}

TEST(FreeSelectionCodes, SmallRoutines) {
    // Position in the list is the rank less one: rank 1 is code 11, and rank 9 is code 3, the
    // first pitch of the series-1 sweep above.
    const short codes[] = {11, 10, 9, 8, 4, 5, 1, 2, 3, 6, 7};
    for (short rank = 1; rank <= 11; ++rank) {
        EXPECT_EQ(PitchRankToCode(rank), codes[rank - 1]);
        EXPECT_EQ(PitchCodeToRank(codes[rank - 1]), rank);
    }
    // Values outside 1 to 11 come back unchanged in both directions.
    for (short other : {0, 12, 13, -1}) {
        EXPECT_EQ(PitchRankToCode(other), other);
        EXPECT_EQ(PitchCodeToRank(other), other);
    }
    EXPECT_EQ(LengthLimitKind(-0.5), 2);
    EXPECT_EQ(LengthLimitKind(0.0), 0);
    EXPECT_EQ(LengthLimitKind(1500.0), 1);
    // NaN is neither below nor above 0, so it counts as a free length.
    EXPECT_EQ(LengthLimitKind(std::numeric_limits<double>::quiet_NaN()), 0);

    SeriesRangeTable t{};
    for (SeriesRange& e : t) {
        // The entries get values other than zero first, so that the checks below can tell a
        // cleared field from one that was left alone. Clearing must keep the second range, 4 to
        // 20.
        e = SeriesRange{7, 1, 3, 9, 4, 20};
    }
    ClearSeriesRangeTable(t);
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(t[i].series, 0);
        EXPECT_EQ(t[i].admitted, 0);
        EXPECT_EQ(t[i].firstModel, 0);
        EXPECT_EQ(t[i].lastModel, 0);
        EXPECT_EQ(t[i].secondFirstModel, 4);
        EXPECT_EQ(t[i].secondLastModel, 20);
    }
}

TEST_F(FreeSelection, NoResultWithoutArray) {
    Inputs in;
    EXPECT_EQ(SelectExchangers(
                  1, Construction{.materiale = 1, .gruppoCommerciale = 2, .twoModules = 1, .lengthStep = 20},
                  0, HeightLimit{}, 0, 0, Requirement{3, 60.0, 0.0, 150.0, 0.0, 0},
                  Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, PriceFactors{}, 1.0, nullptr,
                  CustomerTerms{3078, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0}),
              kSelectionOtherFailure);
    // The marker is set even though the call fails for want of an array. The run that follows
    // passes 0 and must replace it, so a marker does not carry over to the next selection.
    EXPECT_EQ(State().ScMoMarker, 3078);
    in.series = 1;
    ASSERT_GT(RunSelection(in, results), 0);
    EXPECT_EQ(State().ScMoMarker, 0);
}

// Series 12 is sized with the geometry of its cut: a first pass that starts at
// size 12 (a height limit of 871 mm admits only that size) rates its first
// candidate as a series-3 evaluation of size 12 loaded with the 134 mm cut in
// force, with and without a by-pass.
TEST_F(FreeSelection, Series12SizeLoadedWithItsCut) {
    for (short byPass : {short{0}, short{1}, short{2}}) {
        SCOPED_TRACE(byPass);
        // The direct evaluation of the previous pass leaves the 134 mm cut and size 12 in the
        // shared state, so each by-pass kind starts from a reset.
        ResetEngineState();
        Inputs in;
        in.series = 12;
        in.byPassKind = byPass;
        in.limiteAltezza = 871.0;
        const short n = RunSelection(in, results);
        ASSERT_GT(n, 0);
        ASSERT_LE(n, kSelectionMaxResults);
        const PiastreResult got = results[0];
        ASSERT_EQ(got.CodiceModello, 12);
        ASSERT_EQ(got.TaglioDimensionamento, 134.0);

        // Direct evaluation: the size loaded once the cut is in force; the
        // size-band discount of 12 with a cut is Sconto_E0706_1211 = 1.
        ResetEngineState();
        SetGridSize(1);
        // The cut must be in force before SetModelGeometry loads the size, because the geometry of
        // size 12 depends on it. In the other order the size would be loaded without the cut and
        // the figures would differ.
        SetTaglio(134.0);
        SetModelGeometry(12);
        std::vector<PiastreResult> direct(kSelectionMaxResults);
        short last = -1;
        const short code = OnRecords(direct.data(), last, [&](ResultArray& list) {
            // Series 12 is rated by the series-3 routine, with the cut passed as an argument
            // besides being set in the state. The pitch comes from the record, and the requirement
            // is relaxed to 59.406 % and 154.5 Pa as in the run.
            return TryCandidateSerie3(
                1,
                Construction{.materiale = 1,
                             .gruppoCommerciale = 2,
                             .byPassKind = byPass,
                             .twoModules = 1,
                             .lengthStep = 20,
                             .serrandaVerniciata = State().SerrandaVerniciataSetting},
                12, got.CodicePasso, Requirement{3, 60.0 / 1.01, 0.0, 150.0 * 1.03, 0.0, 0},
                Duty{1.0, {3000.0, -5.0, 80.0}, {2800.0, 22.0, 50.0}}, PriceFactors{}, 1.0, list, 134.0, 0);
        });
        ASSERT_EQ(code, 0);
        ASSERT_EQ(last, 0);
        const PiastreResult& d = direct[0];
        EXPECT_EQ(got.LunghezzaAlettata, d.LunghezzaAlettata);
        EXPECT_EQ(got.LunghezzaTotale, d.LunghezzaTotale);
        EXPECT_EQ(got.LunghezzaByPass, d.LunghezzaByPass);
        EXPECT_EQ(got.Rendimento, d.Rendimento);
        EXPECT_EQ(got.DPaRinnovo, d.DPaRinnovo);
        EXPECT_EQ(got.DPaEspulsa, d.DPaEspulsa);
        EXPECT_EQ(got.Prezzo, d.Prezzo);
    }
}

// The reference figures of a series-1 size above 14 are those of one pack:
// the split pack of series 12's second pass, still set when the sweep ends,
// does not double its power (16000 / 15200 m3/h over all series gives series-1
// sizes 15 and 16 next to series 12).
TEST_F(FreeSelection, Series1ReferenceAfterSplitPacks) {
    Inputs in;
    in.qr = 16000.0;
    in.qe = 15200.0;
    in.passiEstesi = 1;
    const short n = RunSelection(in, results);
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    int checked = 0;
    for (short i = 0; i < n; ++i) {
        const PiastreResult r = results[static_cast<std::size_t>(i)];
        if (r.CodiceSerie != 1 || r.CodiceModello <= 14) {
            continue;
        }
        SCOPED_TRACE(r.CodiceModello);
        ++checked;
        // Clears the split-pack setting that the run left behind, so the figures compared are
        // those of a single pack.
        ResetEngineState();
        // Rates the record again from its own fields; its RF option goes into the geometry lookup,
        // and the last argument is 1 when the record has several exchangers.
        const auto [cls, power, ratio, fan, drop, net, dry, bf, be, wf] = RateAtReference(
            r.GruppoCommerciale,
            PackGeometry{1, r.CodiceModello, ModelGeometry(1, r.CodiceModello, r.OpzRFselected, 0),
                         r.CodicePasso, 0.0, r.LunghezzaAlettata},
            Duty{1.0, {in.qr, in.tr, in.ur}, {in.qe, in.te, in.ue}}, 1.0, r.NumeroRecuperatori,
            r.NumeroRecuperatori > 1 ? 1 : 0);
        EXPECT_EQ(r.CalcCOP_H, cls);
        EXPECT_EQ(r.CalcCOP_Pot, power);
        EXPECT_EQ(r.CalcCOP_Potv, fan);
        EXPECT_EQ(r.CalcCOP, ratio);
        EXPECT_EQ(r.CalcCOP_Eff, net);
    }
    // Without this the test would pass with no size above 14 among the records, having compared
    // nothing.
    EXPECT_GT(checked, 0);
}

// A chosen pitch is evaluated once per size, with that code, in every series.
TEST_F(FreeSelection, ChosenPitchOncePerModel) {
    Inputs in;
    in.passoScelto = 2;
    in.passiEstesi = 1;
    const short n = RunSelection(in, results);
    // A code above 900 or -1 is no count of records.
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.CodicePasso, 2) << i;
        // The cut belongs to the key, as series 12 may hold the same size and pitch once at 134 mm
        // and once at 230 mm.
        for (short j = static_cast<short>(i + 1); j < n; ++j) {
            const PiastreResult& o = results[static_cast<std::size_t>(j)];
            EXPECT_FALSE(o.CodiceSerie == r.CodiceSerie && o.CodiceModello == r.CodiceModello &&
                         o.TaglioDimensionamento == r.TaglioDimensionamento)
                << i << " " << j;
        }
    }
}

// Modular exchangers start at size 4 but for series 12, and take the fixed
// pack lengths.
TEST_F(FreeSelection, ModularStartsAtSizeFour) {
    Inputs in;
    // This run without the switch shows that the duty does select a size below 4. Otherwise the
    // check of the modular run would hold for lack of small sizes, not because of the switch.
    const short plain = RunSelection(in, results);
    ASSERT_GT(plain, 0);
    ASSERT_LE(plain, kSelectionMaxResults);
    bool small = false;
    for (short i = 0; i < plain; ++i) {
        small = small || (results[static_cast<std::size_t>(i)].CodiceModello < 4);
    }
    ASSERT_TRUE(small); // series 2 size 3 is selected without the switch
    in.modulari = 1;
    const short n = RunSelection(in, results);
    ASSERT_GT(n, 0);
    ASSERT_LE(n, kSelectionMaxResults);
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        EXPECT_GE(r.CodiceModello, 4) << i;
        EXPECT_TRUE(Finite(r)) << i;
    }
}

// A free length (0) is no limit for the series-3 sizing either: its sizes are
// sized as with a ceiling beyond every pack.
TEST_F(FreeSelection, FreeLengthIsNoLimitForSeries3) {
    Inputs in;
    in.series = 3;
    const short free = RunSelection(in, results);
    ASSERT_GT(free, 0);
    ASSERT_LE(free, kSelectionMaxResults);
    // A copy, because the next RunSelection refills results.
    const std::vector<PiastreResult> freeResults(results.begin(), results.begin() + free);
    // Not -12000, which the run takes as free: the two runs would then follow the same path and
    // the comparison would show nothing.
    in.limiteLunghezza = -11000.0;
    // Equal counts let the records be compared position by position in the loop.
    ASSERT_EQ(RunSelection(in, results), free);
    for (short i = 0; i < free; ++i) {
        EXPECT_GT(freeResults[static_cast<std::size_t>(i)].LunghezzaAlettata, 0.0);
        EXPECT_EQ(freeResults[static_cast<std::size_t>(i)].LunghezzaAlettata,
                  results[static_cast<std::size_t>(i)].LunghezzaAlettata);
    }
}

// Customer 2516: the by-pass grows in 10 mm steps while the candidate passes;
// one record per candidate stays, with the longest by-pass that passed.
TEST_F(FreeSelection, LongestByPassSearch) {
    Inputs in;
    in.series = 1;
    in.byPassKind = 1;
    in.tipoRendimentoMin = 5;
    in.limiteLunghezza = 1500.0;
    in.cliente = 2516;
    const short n = RunSelection(in, results);
    ASSERT_GT(n, 0);
    // Strictly below the maximum, because the slot just past the last record is read afterwards.
    ASSERT_LT(n, kSelectionMaxResults);
    for (short i = 0; i < n; ++i) {
        EXPECT_TRUE(Finite(results[static_cast<std::size_t>(i)])) << i;
    }
    EXPECT_EQ(results[static_cast<std::size_t>(n)].CodiceSerie, 0); // withdrawn records are cleared
    for (short i = 0; i < n; ++i) {
        const PiastreResult& r = results[static_cast<std::size_t>(i)];
        for (short j = static_cast<short>(i + 1); j < n; ++j) {
            // Size and pitch are enough to identify a candidate, since the run is limited to
            // series 1.
            const PiastreResult& o = results[static_cast<std::size_t>(j)];
            EXPECT_FALSE(o.CodiceModello == r.CodiceModello && o.CodicePasso == r.CodicePasso)
                << i << " " << j;
        }
    }
    // The first record, checked against runs at a given by-pass length: the
    // length it kept passes, 10 mm more does not.
    const PiastreResult first = results[0];
    // dataByPass is 0 in the search run as well, so a kept length of 0 would not fix the by-pass
    // in the runs below.
    ASSERT_GT(first.LunghezzaByPass, 0.0);
    // Takes the return value of a fresh run and finds the candidate of the first record in it, or
    // nullptr if it did not pass. The pointer leads into results and is good until the next run.
    const auto findCandidate = [&](short count) -> const PiastreResult* {
        // EXPECT is used because ASSERT returns without a value, which a lambda returning a
        // pointer does not allow.
        EXPECT_GE(count, 0);
        EXPECT_LE(count, kSelectionMaxResults);
        // An error code such as 902 would carry the loop past the end of the array; capped at the
        // maximum, it reads cleared records and finds nothing.
        count = std::min<short>(count, kSelectionMaxResults);
        for (short i = 0; i < count; ++i) {
            const PiastreResult& r = results[static_cast<std::size_t>(i)];
            if (r.CodiceModello == first.CodiceModello && r.CodicePasso == first.CodicePasso) {
                return &r;
            }
        }
        return nullptr;
    };
    // Turns the search off, so the by-pass stays at the length given. If the search had kept 300
    // mm, the run at 300 must give the same record and the run at 310 must not hold the candidate.
    in.cliente = 0;
    in.dataByPass = first.LunghezzaByPass;
    const PiastreResult* kept = findCandidate(RunSelection(in, results));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->LunghezzaByPass, first.LunghezzaByPass);
    EXPECT_EQ(kept->Prezzo, first.Prezzo);
    EXPECT_EQ(kept->Rendimento, first.Rendimento);
    in.dataByPass = first.LunghezzaByPass + 10.0;
    EXPECT_EQ(findCandidate(RunSelection(in, results)), nullptr);
}

// With efficiency kind 5 the required figure is fixed (72.955 % for a given
// length, 73.2 % otherwise), whatever the minimum asked holds.
TEST_F(FreeSelection, FixedMinimumOfKindFive) {
    for (double limit : {0.0, 1500.0}) {
        SCOPED_TRACE(limit);
        Inputs in;
        in.series = 1;
        in.tipoRendimentoMin = 5;
        in.limiteLunghezza = limit;
        // 10 and 99 lie on either side of the fixed figures. If the minimum asked had any effect,
        // 10 would let shorter packs through and 99 would reject the packs that just reach the
        // fixed figure.
        in.rendimentoMinimo = 10.0;
        const short low = RunSelection(in, results);
        ASSERT_GT(low, 0);
        ASSERT_LE(low, kSelectionMaxResults);
        const std::vector<PiastreResult> lowResults(results.begin(), results.begin() + low);
        in.rendimentoMinimo = 99.0;
        // The same count is needed first, so that equal positions hold the same candidate when
        // length and price are compared.
        ASSERT_EQ(RunSelection(in, results), low);
        for (short i = 0; i < low; ++i) {
            EXPECT_EQ(results[static_cast<std::size_t>(i)].LunghezzaAlettata,
                      lowResults[static_cast<std::size_t>(i)].LunghezzaAlettata);
            EXPECT_EQ(results[static_cast<std::size_t>(i)].Prezzo,
                      lowResults[static_cast<std::size_t>(i)].Prezzo);
        }
    }
}

} // namespace
