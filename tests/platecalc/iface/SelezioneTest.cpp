// Selezione as a client calls it, each test on a fresh load of the library
// (so it starts from the state at load): the inputs put by name through
// IDispatch, the call, and the records and the per-result methods read back.
#include "tests/platecalc/iface/SelezioneClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

using namespace ostrel;
using namespace ostreltest;

namespace {

Duty Selection(const Duty& changes = {}) {
    return With(With(kWinter, {{"SelezioneVerifica", 1}}), changes);
}

// A verification of a chosen model on the winter duty, plate-pack length
// given, one module.
Duty Verification(double serie, double modello, double passo, double length, const Duty& changes = {}) {
    return With(With(kWinter, {{"SelezioneVerifica", 2},
                               {"SerieScelta", serie},
                               {"ModelloScelto", modello},
                               {"CodiceDelPassoScelto", passo},
                               {"LunghezzaScelta", length},
                               {"TipoLunghezzaScelta", 0},
                               {"Taglio", 0}}),
                changes);
}

TEST_F(SelezioneClient, WinterFreeSelectionFollowsTheCallingProtocol) {
    Put({{"Precision", 7}});
    const SHORT count = Run(Selection());
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 500);
    for (SHORT i = 0; i < count; ++i) {
        const double n = Get("NumeroRecuperatori", i);
        EXPECT_GE(n, 1) << i;
        EXPECT_GT(Get("PesoTotale", i), 0.0) << i;
        EXPECT_TRUE(std::isfinite(Get("PesoTotale", i))) << i;
        // The total covers the exchangers of the result, each at least its pack.
        EXPECT_GE(Get("LunghezzaTotale", i), n * Get("LunghezzaAlettata", i)) << i;
        EXPECT_TRUE(std::isfinite(Get("Rendimento", i))) << i;
    }
    if (count < 500) {
        EXPECT_EQ(Get("NumeroRecuperatori", count), 0);
        EXPECT_EQ(Get("LunghezzaTotale", count), 0.0);
    }
    EXPECT_EQ(Get("NrApp_AHU"), 1);
    EXPECT_EQ(Get("Precision"), 1);
    EXPECT_EQ(Get("anno_DLL"), 25);
    EXPECT_EQ(Get("mese_DLL"), 5);
    EXPECT_EQ(Get("giorno_DLL"), 21);

    // The vtable gives what IDispatch gives, the inputs put again.
    Put(Selection());
    SHORT again = -5;
    EXPECT_EQ(p->Selezione(&again), S_OK);
    EXPECT_EQ(again, count);
}

TEST_F(SelezioneClient, VerificationOfEachFamilyWritesRecordZero) {
    struct Case {
        double serie, modello, passo, length;
        double codiceSerie; // the family-3 records carry series code 2
    };
    for (const Case& c :
         {Case{1, 4, 7, 1680, 1}, Case{2, 3, 1, 580, 2}, Case{3, 8, 4, 900, 2}, Case{10, 4, 1, 600, 10}}) {
        SCOPED_TRACE(testing::Message() << "series " << c.serie);
        ASSERT_EQ(Run(Verification(c.serie, c.modello, c.passo, c.length)), 1);
        EXPECT_EQ(Get("NrApp_AHU"), 1);
        EXPECT_EQ(Get("CodiceSerie", 0), c.codiceSerie);
        EXPECT_EQ(Get("CodiceModello", 0), c.modello);
        EXPECT_EQ(Get("CodicePasso", 0), c.passo);
        EXPECT_EQ(Get("NumeroRecuperatori", 0), 1);
        EXPECT_DOUBLE_EQ(Get("LunghezzaAlettata", 0), c.length);
        EXPECT_GE(Get("LunghezzaTotale", 0), c.length);
        EXPECT_GT(Get("PesoTotale", 0), 0.0);
        EXPECT_GT(Get("Rendimento", 0), 0.0);
        EXPECT_EQ(Get("NumeroRecuperatori", 1), 0);
    }
}

TEST_F(SelezioneClient, VerificationMatchesTheSameExchangerOfTheFreeSelection) {
    const SHORT count = Run(Selection());
    ASSERT_GE(count, 1);
    const double serie = Get("CodiceSerie", 0), modello = Get("CodiceModello", 0),
                 passo = Get("CodicePasso", 0);
    const double pack = Get("LunghezzaAlettata", 0), total = Get("LunghezzaTotale", 0);
    const double eta = Get("Rendimento", 0), weight = Get("PesoTotale", 0);
    ASSERT_EQ(Get("NumeroRecuperatori", 0), 1);
    if (serie != 1) {
        GTEST_SKIP() << "first result is not of series 1";
    }
    ASSERT_EQ(Run(Verification(serie, modello, passo, pack)), 1);
    EXPECT_DOUBLE_EQ(Get("LunghezzaTotale", 0), total);
    EXPECT_DOUBLE_EQ(Get("Rendimento", 0), eta);
    EXPECT_DOUBLE_EQ(Get("PesoTotale", 0), weight);
}

TEST_F(SelezioneClient, ChosenLengthIsSplitIntoModules) {
    double maxLength = 0;
    ASSERT_EQ(p->LunghezzaMaxPiastre(1, 1, 4, 7, 0, 0, 0, 0, 3, &maxLength), S_OK);
    ASSERT_GT(maxLength, 0.0);
    // Just over two maximum packs needs three modules of a third each.
    const double chosen = 2.0 * maxLength + 1.0;

    ASSERT_EQ(Run(Verification(1, 4, 7, chosen)), 1);
    EXPECT_EQ(Get("NrApp_AHU"), 3);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 3);
    EXPECT_DOUBLE_EQ(Get("LunghezzaAlettata", 0), chosen / 3.0);

    // Mode 2 pairs the packs: two per module.
    ASSERT_EQ(Run(Verification(1, 4, 7, chosen, {{"ModoCalcolo", 2}})), 1);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 6);

    // Mode 1 allows one module only.
    EXPECT_EQ(Run(Verification(1, 4, 7, chosen, {{"ModoCalcolo", 1}})), 915);
    EXPECT_EQ(Get("NrApp_AHU"), 3);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 0);
    EXPECT_EQ(Get("Eta_dry_Qae_bal"), 0.0);
}

TEST_F(SelezioneClient, PairedPacksOverwriteTheExhaustHumidityAndSearchTheFrostStart) {
    // Winter at -15 C with a humidifier of 50 %: the exhaust enters cooler
    // and wetter, and the pair frosts, so the frost start is searched
    // between the design temperature and 0 C.
    const Duty winter =
        Verification(1, 4, 7, 1680, {{"ModoCalcolo", 2}, {"EffUmid", 50}, {"TempInAriaRinnovo", -15}});
    ASSERT_EQ(Run(winter), 1);
    EXPECT_EQ(Get("UmidRelRinnovoIN"), 80.0);
    const double humidified = Get("UmidRelEspulsaIn");
    EXPECT_GT(humidified, 40.0);
    EXPECT_LE(humidified, 100.0);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 2);
    EXPECT_EQ(Get("NumeroApparecchiInSerie"), 1);
    EXPECT_GT(Get("PercentFrostEspulsa", 0), 0.0);
    const double start = Get("TempStartFrost", 0);
    EXPECT_GT(start, -15.0);
    EXPECT_LT(start, 0.0);

    // The humidifier cools the exhaust: at -10 C the pair frosts from about
    // -7.3 C on, at -5 C it does not, and no start is searched.
    ASSERT_EQ(Run(Verification(1, 4, 7, 1680, {{"ModoCalcolo", 2}, {"EffUmid", 50}})), 1);
    EXPECT_GT(Get("PercentFrostEspulsa", 0), 0.0);
    EXPECT_GT(Get("TempStartFrost", 0), -10.0);
    ASSERT_EQ(
        Run(Verification(1, 4, 7, 1680, {{"ModoCalcolo", 2}, {"EffUmid", 50}, {"TempInAriaRinnovo", -5}})),
        1);
    EXPECT_EQ(Get("PercentFrostEspulsa", 0), 0.0);
    EXPECT_EQ(Get("TempStartFrost", 0), -99.9);

    // Summer: the exhaust is the colder air and no frost start is searched.
    const Duty summer = Verification(1, 4, 7, 1680,
                                     {{"ModoCalcolo", 2},
                                      {"TempInAriaRinnovo", 32},
                                      {"UmidRelRinnovoIN", 45},
                                      {"TempInAriaEspulsa", 26},
                                      {"UmidRelEspulsaIn", 50}});
    ASSERT_EQ(Run(summer), 1);
    EXPECT_EQ(Get("TempStartFrost", 0), -99.9);
    EXPECT_EQ(Get("UmidRelEspulsaIn"), 50.0); // no humidifier: the state is unchanged
}

TEST_F(SelezioneClient, EachErrorCodeComesFromADutyOfItsOwn) {
    struct Case {
        const char* what;
        Duty duty;
        SHORT code;
    };
    const std::vector<Case> cases = {
        {"no pressure drop small enough, free length", Selection({{"SerieScelta", 7}}), 905},
        {"no pressure drop small enough, positive limit",
         Selection({{"MaxPerditaCaricoAmmessa", 1}, {"LimiteLunghezzaEsterna", 600}}), 901},
        {"no pressure drop small enough, negative limit",
         Selection({{"MaxPerditaCaricoAmmessa", 1}, {"LimiteLunghezzaEsterna", -600}}), 903},
        {"efficiency out of reach, free length", Selection({{"RendimentoMinimo", 99}}), 906},
        {"efficiency out of reach, positive limit",
         Selection({{"RendimentoMinimo", 99}, {"LimiteLunghezzaEsterna", 600}}), 902},
        {"efficiency out of reach, negative limit",
         Selection({{"RendimentoMinimo", 99}, {"LimiteLunghezzaEsterna", -600}}), 904},
        {"no series admitted", Selection({{"SerieScelta", 99}}), 922},
        {"verified model has no such pitch", Verification(1, 4, 12, 1680), 913},
        {"series 10 size without pitch", Verification(10, 9, 1, 600), 913},
        {"two modules in mode 1", Verification(1, 4, 7, 5000, {{"ModoCalcolo", 1}}), 915},
        {"flow of 0", Selection({{"PortataAriaRinnovo", 0}}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(Run(Verification(1, 4, 7, 1680)), 1); // records and copies filled first
        EXPECT_EQ(Run(c.duty), c.code);
        EXPECT_EQ(Get("Eta_dry_Qae_bal"), 0.0);
        EXPECT_EQ(Get("Eta_wet_Qar_bal_designT", 0), 0.0);
        EXPECT_EQ(Get("NumeroRecuperatori", 1), 0);
    }
}

// The codes of the free selection, of its series-3 evaluations and of the
// three verifications that the test above does not reach, each from a duty
// of its own. An error code leaves no rated exchanger in record 0; a
// verification that rates nothing (count 0) is still completed, so record 0
// then counts the module of the call and weighs nothing.
TEST_F(SelezioneClient, EveryFurtherCodeComesFromADutyOfItsOwn) {
    struct Case {
        const char* what;
        Duty duty;
        SHORT code;
        double exchangers; // NumeroRecuperatori of record 0 afterwards
    };
    const std::vector<Case> cases = {
        {"free selection, the last pitch tried does not exist",
         Selection({{"SerieScelta", 2}, {"CodiceDelPassoScelto", 12}}), 913, 0},
        {"free selection, the last series tried has no model range",
         Priced(Selection({{"LimiteAltezzaRecuperatore", -300}, {"RendimentoMinimo", 99}})), 917, 0},
        {"free selection, no arrangement in a 50 mm external length",
         Selection({{"SerieScelta", 1}, {"LimiteLunghezzaEsterna", 50}}), -1, 0},
        {"free selection, efficiency out of reach, a limit of -12000 mm is free",
         Selection({{"SerieScelta", 1}, {"RendimentoMinimo", 99}, {"LimiteLunghezzaEsterna", -12000}}), 906,
         0},
        {"series-3 sizes, efficiency out of reach",
         Priced(Selection({{"SerieScelta", 12}, {"RendimentoMinimo", 99}})), 906, 0},
        {"series-3 sizes, pressure drop out of reach",
         Priced(Selection({{"SerieScelta", 3}, {"CodiceDelPassoScelto", 4}, {"MaxPerditaCaricoAmmessa", 1}})),
         905, 0},
        {"series-3 sizes, more than two modules in the external length",
         Priced(
             Selection({{"SerieScelta", 3}, {"CodiceDelPassoScelto", 4}, {"LimiteLunghezzaEsterna", 6000}})),
         -1, 0},
        {"verification, the exchanger is longer than its longest pack", Verification(1, 4, 7, 2460), 915, 0},
        {"series-3 verification, no such pitch", Verification(3, 8, 12, 900), 913, 0},
        {"series-3 verification, a size the family does not hold", Verification(3, 21, 4, 900), 0, 1},
        {"verification, the material admits no series", Verification(1, 4, 7, 1680, {{"Materiale", 0}}), 0,
         1},
        {"verification, a total length shorter than the frames",
         Verification(1, 4, 7, 30, {{"TipoLunghezzaScelta", 1}}), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GE(Run(Verification(1, 4, 7, 1680)), 1); // records and copies filled first
        EXPECT_EQ(Run(c.duty), c.code);
        EXPECT_EQ(Get("NrApp_AHU"), 1);
        EXPECT_EQ(Get("NumeroRecuperatori", 0), c.exchangers);
        EXPECT_EQ(Get("Rendimento", 0), 0.0);
        EXPECT_EQ(Get("LunghezzaAlettata", 0), 0.0);
        EXPECT_EQ(Get("Potenza", 0), 0.0);
        EXPECT_TRUE(AllFinite(RecordValues(0)));
        EXPECT_EQ(Get("NumeroRecuperatori", 1), 0);
        EXPECT_EQ(Get("Eta_dry_Qae_bal"), 0.0);
        EXPECT_EQ(Get("Eta_wet_Qar_bal_designT", 0), 0.0);
    }
}

// Free selections over every series, with and without a by-pass and a length
// limit: the records 0 to count - 1 carry a series and finite figures, the
// others none; every per-result method answers for every record, and the
// weight of a record's own exchangers is the one the selection stored.
TEST_F(SelezioneClient, EveryRecordOfAFreeSelectionIsFiniteAndAnswersItsMethods) {
    const std::vector<Duty> duties = {
        Priced(Selection()),
        Priced(Selection({{"CodiceTipoByPass", 2}})),
        Priced(Selection({{"CodiceTipoByPass", 1}, {"LimiteLunghezzaEsterna", 2500}})),
    };
    for (const Duty& duty : duties) {
        const SHORT count = Run(duty);
        SCOPED_TRACE(testing::Message() << "by-pass " << Get("CodiceTipoByPass") << ", count " << count);
        ASSERT_GE(count, 1);
        ASSERT_LE(count, 500);
        bool family3 = false;
        for (SHORT i = 0; i < 500; ++i) {
            const double serie = Get("CodiceSerie", i);
            ASSERT_EQ(serie != 0, i < count) << i;
            if (i >= count) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "record " << i << ", series " << serie);
            family3 = family3 || Get("TaglioDimensionamento", i) > 0 || Get("CodiceModello", i) >= 7;
            EXPECT_TRUE(AllFinite(RecordValues(i)));
            EXPECT_GT(Get("LunghezzaAlettata", i), 0.0);
            EXPECT_GT(Get("Rendimento", i), 0.0);

            // The height, depth and diagonal tables hold few of the series-12
            // sizes the selection gives (the height only 7 and 14): 0 there.
            using Dimension = HRESULT (IPiastre::*)(SHORT, double*);
            const bool cutSize = serie == 12;
            for (auto [f, held] : {std::pair<Dimension, bool>{&IPiastre::AltezzaModelloScelto, !cutSize},
                                   {&IPiastre::DiagonaleModelloScelto, !cutSize},
                                   {&IPiastre::ProfonditaModelloScelto, !cutSize},
                                   {&IPiastre::QuotaC, true},
                                   {&IPiastre::QuotaD, true}}) {
                double v = kNaN;
                EXPECT_EQ((p->*f)(i, &v), S_OK);
                EXPECT_TRUE(std::isfinite(v));
                EXPECT_GE(v, 0.0);
                if (held) {
                    EXPECT_GT(v, 0.0);
                }
            }
            for (SHORT riga = 1; riga <= 13; ++riga) {
                double v = kNaN;
                EXPECT_EQ(p->ParametriBypass(i, riga, &v), S_OK) << riga;
                EXPECT_TRUE(std::isfinite(v)) << riga;
            }
            const SHORT n = static_cast<SHORT>(Get("NumeroRecuperatori", i));
            double weight = kNaN;
            EXPECT_EQ(p->CalcolaPeso(i, n, &weight), S_OK);
            // A series-12 record is weighed after the call with the frame
            // strip of its size as module allowance, by the selection with
            // 30 mm: a few millimetres of casing apart.
            if (cutSize) {
                EXPECT_NEAR(weight, Get("PesoTotale", i), 0.01 * weight);
            } else {
                EXPECT_EQ(weight, Get("PesoTotale", i));
            }
            EXPECT_GT(weight, 0.0);
            SHORT text = -7;
            EXPECT_EQ(p->PressDifferenzialeMax(i, &text), S_OK);
            EXPECT_TRUE(text == 1 || text == 3 || text == 4 || text == 6) << text;
        }
        EXPECT_TRUE(family3);
    }
}

// The weight stored for a material-4 record (series 5, carried as series
// code 1) is that of its series-5 pack, as CalcolaPeso weighs it; it was a
// series-1 pack's: 65 kg against 142 kg for size 3 on this duty.
TEST_F(SelezioneClient, TheStoredWeightOfAMaterial4RecordIsItsCalcolaPeso) {
    const SHORT count = Run(Priced(Selection({{"Materiale", 4}})));
    ASSERT_GE(count, 1);
    for (SHORT i = 0; i < count; ++i) {
        double weight = 0;
        ASSERT_EQ(p->CalcolaPeso(i, static_cast<SHORT>(Get("NumeroRecuperatori", i)), &weight), S_OK);
        EXPECT_EQ(Get("PesoTotale", i), weight) << i;
    }
}

// Outside their ranges the per-result methods refuse and leave the output as
// the caller passed it, also after a real selection.
TEST_F(SelezioneClient, PerResultMethodsRefuseOutsideTheirRanges) {
    ASSERT_GE(Run(Priced(Selection({{"CodiceTipoByPass", 2}}))), 1);
    constexpr double kPassed = -4242.0;
    for (SHORT i : {SHORT{-1}, SHORT{500}, SHORT{32767}}) {
        SCOPED_TRACE(i);
        using Dimension = HRESULT (IPiastre::*)(SHORT, double*);
        for (Dimension f : {&IPiastre::AltezzaModelloScelto, &IPiastre::DiagonaleModelloScelto,
                            &IPiastre::ProfonditaModelloScelto, &IPiastre::QuotaC, &IPiastre::QuotaD}) {
            double v = kPassed;
            EXPECT_EQ((p->*f)(i, &v), E_INVALIDARG);
            EXPECT_EQ(v, kPassed);
        }
        double v = kPassed;
        EXPECT_EQ(p->ParametriBypass(i, 1, &v), E_INVALIDARG);
        EXPECT_EQ(p->CalcolaPeso(i, 1, &v), E_INVALIDARG);
        EXPECT_EQ(v, kPassed);
        SHORT text = -7;
        EXPECT_EQ(p->PressDifferenzialeMax(i, &text), E_INVALIDARG);
        EXPECT_EQ(text, -7);
    }
    for (SHORT riga : {SHORT{0}, SHORT{14}, SHORT{-1}}) {
        double v = kPassed;
        EXPECT_EQ(p->ParametriBypass(0, riga, &v), E_INVALIDARG) << riga;
        EXPECT_EQ(v, kPassed);
    }
    for (SHORT n : {SHORT{0}, SHORT{-2}}) {
        double v = kPassed;
        EXPECT_EQ(p->CalcolaPeso(0, n, &v), E_INVALIDARG) << n;
        EXPECT_EQ(v, kPassed);
    }
    for (SHORT slot : {SHORT{-1}, SHORT{4}}) {
        double v = kPassed;
        EXPECT_EQ(p->Deumidifica(slot, &v), E_INVALIDARG) << slot;
        EXPECT_EQ(v, kPassed);
    }
    // Through IDispatch the refusal is the call's answer.
    const InvokeResult r = Invoke(p, DispidOf(p, "CalcolaPeso"), DISPATCH_METHOD, {Short(0), Short(0)});
    EXPECT_EQ(r.hr, E_INVALIDARG);
}

// The stand-alone members whose tables hold no value for what is asked
// refuse it on the fresh load too, and leave the outputs as passed.
TEST_F(SelezioneClient, StandaloneMethodsRefuseWhatTheirTablesDoNotHold) {
    constexpr double kPassed = -4242.0;
    for (SHORT mod : {SHORT{6}, SHORT{21}}) {
        double v = kPassed;
        EXPECT_EQ(p->get_NewGeo_SERIE_E(100, mod, 0, &v), E_INVALIDARG) << mod;
        EXPECT_EQ(v, kPassed);
    }
    Put({{"LatoByPass", 0}, {"PortataAriaRinnovo", 5000}, {"PortataAriaEspulsa", 5000}});
    double v = kPassed;
    EXPECT_EQ(p->NewVelocitaSerranda(4, 5, 1, 1, 300, 0, &v), E_INVALIDARG); // series 5 has no damper width
    EXPECT_EQ(v, kPassed);

    double qa = kPassed;
    ASSERT_EQ(p->ValoriTabEurovent(2, 4, 1, 100, 0, &qa), S_OK);
    double dry = 0, wet = 0;
    ASSERT_EQ(p->get_EtaInTabEurovent(&dry), S_OK);
    ASSERT_EQ(p->get_EuroEtaWet(&wet), S_OK);
    for (SHORT serie : {SHORT{0}, SHORT{4}, SHORT{5}, SHORT{11}}) {
        double q = kPassed, d = 0, w = 0;
        EXPECT_EQ(p->ValoriTabEurovent(serie, 4, 1, 100, 0, &q), E_INVALIDARG) << serie;
        EXPECT_EQ(q, kPassed);
        ASSERT_EQ(p->get_EtaInTabEurovent(&d), S_OK);
        ASSERT_EQ(p->get_EuroEtaWet(&w), S_OK);
        EXPECT_EQ(d, dry);
        EXPECT_EQ(w, wet);
    }
}

// The condensate of a slot follows the outlet state the caller put into it:
// the exhaust air of a winter verification condenses, the fresh air of a
// summer one does not.
TEST_F(SelezioneClient, DeumidificaReadsTheOutletStatePutIntoTheSlot) {
    ASSERT_EQ(Run(Verification(1, 4, 7, 1680)), 1);
    const double t = Get("TempEspulsaOut", 0), u = Get("UReEspulsaOut", 0);
    for (SHORT slot = 0; slot < 4; ++slot) {
        ASSERT_EQ(p->put_TempEspulsaOut(slot, t), S_OK);
        ASSERT_EQ(p->put_UReEspulsaOut(slot, u), S_OK);
        double dxu = kNaN;
        ASSERT_EQ(p->Deumidifica(slot, &dxu), S_OK);
        EXPECT_TRUE(std::isfinite(dxu));
        EXPECT_GT(dxu, 0.0);
    }
    // A slot left as the call cleared it (0 C, 0 %) gives the whole inlet
    // water, more than the outlet state put.
    double cleared = kNaN, put = kNaN;
    ASSERT_EQ(p->Deumidifica(0, &put), S_OK);
    ASSERT_EQ(Run(Verification(1, 4, 7, 1680)), 1);
    ASSERT_EQ(p->Deumidifica(0, &cleared), S_OK);
    EXPECT_GT(cleared, put);

    const Duty summer = Verification(1, 4, 7, 1680,
                                     {{"TempInAriaRinnovo", 32},
                                      {"UmidRelRinnovoIN", 45},
                                      {"TempInAriaEspulsa", 26},
                                      {"UmidRelEspulsaIn", 50}});
    ASSERT_EQ(Run(summer), 1);
    ASSERT_EQ(p->put_TempRinnovoOut(1, Get("TempRinnovoOut", 0)), S_OK);
    ASSERT_EQ(p->put_UReRinnovoOut(1, Get("UReRinnovoOut", 0)), S_OK);
    double dry = kNaN;
    ASSERT_EQ(p->Deumidifica(1, &dry), S_OK);
    EXPECT_EQ(dry, 0.0);
}

// What a client sees of the sweep: the series asked for, the chosen pitch,
// the extended pitches, the modular sizes and the two cuts of series 12.
TEST_F(SelezioneClient, SeriesPitchAndSweepChoicesShapeTheRecords) {
    struct Rec {
        double serie, modello, passo, taglio;
    };
    auto records = [&](const Duty& duty) {
        std::vector<Rec> all;
        const SHORT count = Run(Priced(duty));
        EXPECT_GE(count, 1);
        for (SHORT i = 0; i < count; ++i) {
            all.push_back({Get("CodiceSerie", i), Get("CodiceModello", i), Get("CodicePasso", i),
                           Get("TaglioDimensionamento", i)});
        }
        return all;
    };
    auto count = [](const std::vector<Rec>& all, auto predicate) {
        return std::count_if(all.begin(), all.end(), predicate);
    };

    // Every series: never 11 by itself, series 12 in its two cuts.
    const std::vector<Rec> every = records(Selection());
    EXPECT_EQ(count(every, [](const Rec& r) { return r.serie == 11; }), 0);
    EXPECT_GT(count(every, [](const Rec& r) { return r.serie == 12 && r.taglio == 134; }), 0);
    EXPECT_GT(count(every, [](const Rec& r) { return r.serie == 12 && r.taglio == 230; }), 0);
    // The extended pitches (codes 6 and 7) are swept only when permitted.
    EXPECT_GT(count(every, [](const Rec& r) { return r.passo == 6 || r.passo == 7; }), 0);
    const std::vector<Rec> narrow = records(Selection({{"PermessoPassiEstesi", 0}}));
    EXPECT_EQ(count(narrow, [](const Rec& r) { return r.passo == 6 || r.passo == 7; }), 0);

    // One series asked for: its records only; series 2 hands its large sizes
    // to the family-3 evaluation, whose records keep its code.
    for (double serie : {1.0, 2.0, 12.0}) {
        SCOPED_TRACE(testing::Message() << "series " << serie);
        const std::vector<Rec> one = records(Selection({{"SerieScelta", serie}}));
        EXPECT_EQ(count(one, [&](const Rec& r) { return r.serie != serie; }), 0);
        if (serie == 2) {
            EXPECT_GT(count(one, [](const Rec& r) { return r.modello >= 7; }), 0);
        }
        if (serie == 12) {
            EXPECT_EQ(count(one, [](const Rec& r) { return r.taglio != 134 && r.taglio != 230; }), 0);
        }
    }

    // A chosen pitch: each size once, with that pitch.
    const std::vector<Rec> chosen = records(Selection({{"CodiceDelPassoScelto", 4}}));
    EXPECT_EQ(count(chosen, [](const Rec& r) { return r.passo != 4; }), 0);
    for (size_t i = 0; i < chosen.size(); ++i) {
        for (size_t j = i + 1; j < chosen.size(); ++j) {
            EXPECT_FALSE(chosen[i].serie == chosen[j].serie && chosen[i].modello == chosen[j].modello &&
                         chosen[i].taglio == chosen[j].taglio)
                << i << " " << j;
        }
    }

    // Material 4 is series 5 whatever is asked, with its one pitch (code 2);
    // its records carry series code 1.
    for (const Duty& duty : {Selection({{"Materiale", 4}, {"SerieScelta", 2}}),
                             Selection({{"Materiale", 4}, {"CodiceDelPassoScelto", 4}})}) {
        const std::vector<Rec> five = records(duty);
        EXPECT_EQ(count(five, [](const Rec& r) { return r.serie != 1 || r.passo != 2; }), 0);
    }

    // Modular exchangers start at size 4, series 12 keeps its sizes.
    const std::vector<Rec> modular = records(Selection({{"ApparecchiModulari", 1}}));
    EXPECT_EQ(count(modular, [](const Rec& r) { return r.serie != 12 && r.modello < 4; }), 0);
    EXPECT_GT(count(every, [](const Rec& r) { return r.serie != 12 && r.modello < 4; }), 0);
}

// One exchanger of each family for the verifications below.
struct Family {
    double serie, modello, passo, length, taglio;
};
const Family kFamilies[] = {
    {1, 4, 7, 1680, 0}, {2, 3, 1, 580, 0}, {3, 8, 4, 900, 0}, {10, 4, 1, 600, 0}, {12, 9, 4, 900, 134},
};

Duty VerificationOf(const Family& f, const Duty& changes = {}) {
    return Verification(f.serie, f.modello, f.passo, f.length, With({{"Taglio", f.taglio}}, changes));
}

// Series 5 (series 1 in material 4) and series 11 have packs in the price
// tables; with the discounts at 1 a verification and a free selection of
// them are priced (their size-band discount was 0, so only a damper kept a
// price).
TEST_F(SelezioneClient, Series5And11ArePriced) {
    const Duty s5 = Priced(Verification(5, 3, 2, 700, {{"Materiale", 4}}));
    const Duty s11 =
        Priced(Verification(11, 5, 1, 700, {{"PortataAriaRinnovo", 1000}, {"PortataAriaEspulsa", 1000}}));
    for (const Duty& duty : {s5, s11}) {
        ASSERT_EQ(Run(duty), 1);
        EXPECT_GT(Get("Prezzo", 0), 0.0);
    }
    const SHORT count = Run(Priced(Selection({{"Materiale", 4}})));
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 500);
    for (SHORT i = 0; i < count; ++i) {
        EXPECT_GT(Get("Prezzo", i), 0.0) << i;
    }
}

// Modes 3 and 4 stage the packs in series on one side: that side's face
// velocity is shared by the packs (mode 3 the exhaust, mode 4 the fresh
// air), the other side crosses each pack whole, and the staged packs
// exchange more. The family-3 packs share both flows in every mode.
TEST_F(SelezioneClient, PacksInSeriesShareTheFlowOfTheStagedSide) {
    for (const Family& f : kFamilies) {
        for (double mode : {0.0, 3.0, 4.0}) {
            SCOPED_TRACE(testing::Message() << "series " << f.serie << ", mode " << mode);
            const bool family3 = f.serie == 3 || f.serie == 12;
            ASSERT_EQ(Run(VerificationOf(f, {{"ModoCalcolo", mode}, {"NumeroApparecchiInSerie", 1}})), 1);
            const double v1 = Get("VelocitaFrontaleRinnovo", 0), e1 = Get("VelocitaFrontaleEspulsa", 0);
            const double eta1 = Get("Rendimento", 0);
            ASSERT_EQ(Run(VerificationOf(f, {{"ModoCalcolo", mode}, {"NumeroApparecchiInSerie", 2}})), 1);
            EXPECT_TRUE(AllFinite(RecordValues(0)));
            const double freshShare = family3 || mode == 4 ? 0.5 : 1.0;
            const double exhaustShare = family3 || mode == 3 ? 0.5 : 1.0;
            EXPECT_DOUBLE_EQ(Get("VelocitaFrontaleRinnovo", 0), v1 * freshShare);
            EXPECT_DOUBLE_EQ(Get("VelocitaFrontaleEspulsa", 0), e1 * exhaustShare);
            EXPECT_GT(Get("Rendimento", 0), eta1);
            EXPECT_EQ(Get("NumeroApparecchiInSerie"), 2);
        }
    }
    // Ten packs in series are the most the staged modes hold.
    for (double mode : {3.0, 4.0}) {
        ASSERT_EQ(Run(VerificationOf(kFamilies[0], {{"ModoCalcolo", mode}, {"NumeroApparecchiInSerie", 10}})),
                  1);
        EXPECT_TRUE(AllFinite(RecordValues(0)));
        EXPECT_LE(Get("Rendimento", 0), 98.7);
    }
}

// Mode 2 pairs two packs in every family: one pack in series whatever was
// put, two exchangers per module, the fresh humidity given back and the
// frost start searched only when the pair frosts.
TEST_F(SelezioneClient, PairedPacksOfEveryFamily) {
    for (const Family& f : kFamilies) {
        for (double fresh : {-10.0, -25.0}) {
            SCOPED_TRACE(testing::Message() << "series " << f.serie << ", fresh air " << fresh);
            ASSERT_EQ(
                Run(VerificationOf(
                    f, {{"ModoCalcolo", 2}, {"NumeroApparecchiInSerie", 3}, {"TempInAriaRinnovo", fresh}})),
                1);
            EXPECT_TRUE(AllFinite(RecordValues(0)));
            EXPECT_EQ(Get("NumeroApparecchiInSerie"), 1);
            EXPECT_EQ(Get("NumeroRecuperatori", 0), 2);
            EXPECT_EQ(Get("UmidRelRinnovoIN"), 80.0);
            EXPECT_EQ(Get("UmidRelEspulsaIn"), 40.0);
            EXPECT_LE(Get("TempRinnovoOut", 0), 22.0);
            const double start = Get("TempStartFrost", 0);
            const bool frosts = Get("PercentFrostEspulsa", 0) > 0.0;
            if (frosts) {
                EXPECT_GT(start, fresh);
                EXPECT_LT(start, 0.0);
            } else {
                EXPECT_EQ(start, -99.9);
            }
        }
    }
}

// The frost start of a pair is where that pair starts to frost: a little
// warmer fresh air leaves it free, a little colder frosts it. The search
// rated a pair of packs each as efficient as the pair (it read the pair's
// dry efficiency from the record the pair's rating had just written).
TEST_F(SelezioneClient, FrostStartOfAPairIsWhereThePairStartsToFrost) {
    const Duty winter =
        Verification(1, 4, 7, 1680, {{"ModoCalcolo", 2}, {"EffUmid", 50}, {"TempInAriaRinnovo", -15}});
    ASSERT_EQ(Run(winter), 1);
    const double start = Get("TempStartFrost", 0);
    ASSERT_GT(start, -15.0);
    ASSERT_LT(start, 0.0);
    ASSERT_EQ(Run(With(winter, {{"TempInAriaRinnovo", start + 0.2}})), 1);
    EXPECT_EQ(Get("PercentFrostEspulsa", 0), 0.0) << start;
    ASSERT_EQ(Run(With(winter, {{"TempInAriaRinnovo", start - 0.2}})), 1);
    EXPECT_GT(Get("PercentFrostEspulsa", 0), 0.0) << start;
}

// Mode 2 runs one pack whatever was put, so no pack in series is no refusal
// there.
TEST_F(SelezioneClient, PairedPacksTakeNoPackCountFromTheCaller) {
    ASSERT_EQ(Run(VerificationOf(kFamilies[0], {{"ModoCalcolo", 2}, {"NumeroApparecchiInSerie", 3}})), 1);
    const std::vector<double> three = RecordValues(0);
    ASSERT_EQ(Run(VerificationOf(kFamilies[0], {{"ModoCalcolo", 2}, {"NumeroApparecchiInSerie", 0}})), 1);
    EXPECT_EQ(Get("NumeroApparecchiInSerie"), 1);
    EXPECT_EQ(RecordValues(0), three);
}

// The pair behind a humidifier is rated on the exhaust as the humidifier
// leaves it; rated at the exhaust's inlet temperature with the raised
// humidity it heated the fresh air above the exhaust (series 12: 22.06 C
// from an exhaust at 22 C, an efficiency of 100.2 %).
TEST_F(SelezioneClient, PairedPacksBehindAHumidifierNeverHeatTheFreshAirAboveTheExhaust) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(testing::Message() << "series " << f.serie);
        ASSERT_EQ(Run(VerificationOf(f, {{"ModoCalcolo", 2}, {"EffUmid", 50}})), 1);
        EXPECT_LE(Get("TempRinnovoOut", 0), 22.0);
        EXPECT_LE(Get("Rendimento", 0), 100.0);
    }
}

// A chosen length over three modules is verified as one module of a third of
// the length and of the flows; the getters count the three modules back in.
TEST_F(SelezioneClient, ModulesAreVerifiedPerUnitAndCountedBackByTheGetters) {
    double maxLength = 0;
    ASSERT_EQ(p->LunghezzaMaxPiastre(1, 1, 4, 7, 0, 0, 0, 0, 3, &maxLength), S_OK);
    const double chosen = 2.0 * maxLength + 1.0;
    ASSERT_EQ(Run(Priced(Verification(1, 4, 7, chosen))), 1);
    ASSERT_EQ(Get("NrApp_AHU"), 3);
    std::vector<double> three;
    const std::vector<std::string> names = {"Rendimento",  "LunghezzaAlettata", "LunghezzaTotale",
                                            "Potenza",     "PotenzaSensibile",  "DxEspulsa",
                                            "CalcCOP_Pot", "CalcCOP_Potv",      "Prezzo",
                                            "PesoTotale",  "DPaRinnovo",        "NumeroRecuperatori"};
    for (const std::string& n : names) {
        three.push_back(Get(n, 0));
    }
    ASSERT_EQ(Run(Priced(Verification(
                  1, 4, 7, chosen / 3.0,
                  {{"PortataAriaRinnovo", 5000.0 / 3.0}, {"PortataAriaEspulsa", 5000.0 / 3.0}}))),
              1);
    ASSERT_EQ(Get("NrApp_AHU"), 1);
    // Per exchanger: the same; for the three: three times one.
    const std::vector<double> factor = {1, 1, 3, 3, 3, 3, 3, 3, 3, 3, 1, 3};
    for (size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        EXPECT_GT(three[k], 0.0);
        EXPECT_DOUBLE_EQ(three[k], factor[k] * Get(names[k], 0));
    }
}

// The series the verification runs: series 2 and 3 at size 6 by the pitch,
// series 12 as series 3 with its cut, material 4 as series 5.
TEST_F(SelezioneClient, VerificationRunsTheEffectiveSeries) {
    struct Case {
        const char* what;
        Duty asked, runs;
    };
    const std::vector<Case> cases = {
        {"series 2, size 6, pitch 6 runs as series 3", Verification(2, 6, 6, 900),
         Verification(3, 6, 6, 900)},
        {"series 3, size 6, pitch 4 runs as series 2", Verification(3, 6, 4, 900),
         Verification(2, 6, 4, 900)},
        {"series 12 runs as series 3", Verification(12, 9, 4, 900, {{"Taglio", 134}}),
         Verification(3, 9, 4, 900, {{"Taglio", 134}})},
        {"material 4 runs as series 5 whatever is asked", Verification(1, 4, 2, 600, {{"Materiale", 4}}),
         Verification(2, 4, 2, 600, {{"Materiale", 4}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run(Priced(c.asked)), 1);
        const std::vector<double> asked = RecordValues(0);
        EXPECT_GT(Get("Rendimento", 0), 0.0);
        ASSERT_EQ(Run(Priced(c.runs)), 1);
        EXPECT_EQ(asked, RecordValues(0));
    }
}

// An error sets Taglio to 0 (it has no get: a series-12 price, which reads
// it, shows it); a call that answers a count keeps it.
TEST_F(SelezioneClient, AnErrorClearsTaglioAndACountKeepsIt) {
    auto series12Price = [&] {
        double out = 0;
        EXPECT_EQ(p->PriceCalc(1, 1, 12, 0, 9, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2000, 0, 0, 1,
                               0, 1, &out),
                  S_OK);
        return out;
    };
    Put({{"Taglio", 0}});
    const double noCut = series12Price();
    Put({{"Taglio", 100}});
    const double cut = series12Price();
    ASSERT_NE(cut, noCut);

    struct Case {
        const char* what;
        Duty duty;
        SHORT code;
    };
    const std::vector<Case> cases = {
        {"two modules in mode 1", Verification(1, 4, 7, 5000, {{"ModoCalcolo", 1}, {"Taglio", 100}}), 915},
        {"no series admitted", Selection({{"SerieScelta", 99}, {"Taglio", 100}}), 922},
        {"bad input", Selection({{"PortataAriaRinnovo", 0}, {"Taglio", 100}}), -1},
        {"a verification", Verification(1, 4, 7, 1680, {{"Taglio", 100}}), 1},
        {"a verification rating nothing", Verification(1, 4, 7, 1680, {{"Materiale", 0}, {"Taglio", 100}}),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run(c.duty), c.code);
        EXPECT_EQ(series12Price(), c.code >= 0 && c.code < 900 ? cut : noCut);
    }
}

// The module-wide cut set for series 12 is gone once a call returns: a
// stand-alone series-3 rating after any Selezione, and a selection after the
// stand-alone series-12 calls, answer as on the fresh load.
TEST_F(SelezioneClient, NoCallLeavesACutBehindForTheNext) {
    struct Standalone {
        double qa = 0, dry = 0, wet = 0, qbp = 0, rec = 0;
        bool operator==(const Standalone&) const = default;
    };
    // Series 3, size 9, rated for the Eurovent table and for a defrost by-pass
    // (mode 1 with fresh air at -25 C), neither of which sets a cut.
    auto series3 = [&] {
        Standalone a;
        EXPECT_EQ(p->ValoriTabEurovent(3, 9, 8, 100, 0, &a.qa), S_OK);
        EXPECT_EQ(p->get_EtaInTabEurovent(&a.dry), S_OK);
        EXPECT_EQ(p->get_EuroEtaWet(&a.wet), S_OK);
        Put({{"SerieScelta", 3},
             {"ModelloScelto", 9},
             {"CodiceDelPassoScelto", 1},
             {"ModoCalcolo", 1},
             {"GruppoCommerciale", 1},
             {"PressioneAtmosferica", 1013.25},
             {"TempInAriaRinnovo", -25},
             {"UmidRelRinnovoIN", 80},
             {"TempInAriaEspulsa", 22},
             {"UmidRelEspulsaIn", 60},
             {"SafetyFactor", 0}});
        EXPECT_EQ(p->DefrostBP(500, 1500, 1500, &a.qbp), S_OK);
        EXPECT_EQ(p->get_RecOutTemp(&a.rec), S_OK);
        return a;
    };
    const Standalone fresh = series3();
    const Duty family3 = Priced(Selection({{"SerieScelta", 2}, {"Taglio", 0}}));
    const SHORT count = Run(family3);
    ASSERT_GE(count, 1);
    const std::vector<double> records = Records(count);

    const std::vector<std::pair<const char*, Duty>> runs = {
        {"series-12 free selection", Priced(Selection({{"SerieScelta", 12}}))},
        {"series-12 free selection without a result",
         Priced(Selection({{"SerieScelta", 12}, {"RendimentoMinimo", 99}}))},
        {"series-12 verification", Priced(Verification(12, 9, 4, 900, {{"Taglio", 134}}))},
        {"series-3 verification with a cut", Priced(Verification(3, 9, 4, 900, {{"Taglio", 100}}))},
    };
    for (const auto& [what, duty] : runs) {
        SCOPED_TRACE(what);
        Run(duty);
        EXPECT_TRUE(series3() == fresh);
    }

    // The stand-alone series-12 calls with a cut of 100 mm put.
    ASSERT_EQ(p->put_Taglio(100), S_OK);
    double out = 0;
    EXPECT_EQ(p->ValoriTabEurovent(12, 9, 8, 100, 0, &out), S_OK);
    EXPECT_EQ(p->PriceCalc(1, 1, 12, 0, 9, 8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2000, 0, 0, 1, 0,
                           1, &out),
              S_OK);
    Put({{"SerieScelta", 12}, {"ModelloScelto", 9}});
    EXPECT_EQ(p->DefrostBP(500, 1500, 1500, &out), S_OK);
    EXPECT_TRUE(series3() == fresh);
    // Nor do the frames of a series-3 price with the RF option stay behind.
    EXPECT_EQ(p->PriceCalc(1, 1, 3, 0, 20, 8, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 300, 1, 1, 2500, 0, 0, 1, 0,
                           1, &out),
              S_OK);
    EXPECT_TRUE(series3() == fresh);
    ASSERT_EQ(Run(family3), count);
    EXPECT_EQ(Records(count), records);
}

// Size-band discounts of 0 (the object's values at load) scale the prices
// to 0 and choose no records: the family-3 candidates used to be dropped
// (85 records became 25 on this duty; series 12 alone answered -1), a pack
// priced at 0 being taken for one without a price row.
TEST_F(SelezioneClient, SizeBandDiscountsOfZeroChooseTheSameRecordsAtPriceZero) {
    const Duty duty = Selection({{"PortataAriaRinnovo", 3000},
                                 {"PortataAriaEspulsa", 2800},
                                 {"TempInAriaRinnovo", -5},
                                 {"UmidRelEspulsaIn", 50},
                                 {"RendimentoMinimo", 60},
                                 {"MaxPerditaCaricoAmmessa", 150},
                                 {"TipoRendimentoMin", 3},
                                 {"GruppoCommerciale", 2},
                                 {"PermessoPassiEstesi", 0}});
    const SHORT priced = Run(Priced(duty));
    ASSERT_GE(priced, 1);
    std::vector<double> series;
    for (SHORT i = 0; i < priced; ++i) {
        series.push_back(Get("CodiceSerie", i) * 100 + Get("CodiceModello", i));
    }
    ASSERT_EQ(Run(duty), priced);
    for (SHORT i = 0; i < priced; ++i) {
        EXPECT_EQ(Get("CodiceSerie", i) * 100 + Get("CodiceModello", i), series[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Get("Prezzo", i), 0.0) << i;
    }
}

// An efficiency kind outside 1 to 5 names no efficiency to test: every
// candidate fails its efficiency test, in the general and the series-3
// evaluations alike, free length or fixed; a verification has no test.
TEST_F(SelezioneClient, AnEfficiencyKindOutsideTheKindsPassesNoCandidate) {
    for (double kind : {0.0, 6.0, -1.0}) {
        for (double limit : {0.0, 1500.0}) {
            for (const Duty& series : std::vector<Duty>{{{"SerieScelta", 0}},
                                                        {{"SerieScelta", 1}},
                                                        {{"SerieScelta", 12}},
                                                        {{"SerieScelta", 3}, {"CodiceDelPassoScelto", 4}}}) {
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << ", limit " << limit << ", series " << series[0].second);
                const Duty duty = Priced(Selection(
                    With(series, {{"TipoRendimentoMin", kind}, {"LimiteLunghezzaEsterna", limit}})));
                EXPECT_EQ(Run(duty), limit > 0 ? 902 : 906);
                EXPECT_EQ(Get("NumeroRecuperatori", 0), 0);
            }
        }
    }
    EXPECT_EQ(Run(Verification(1, 4, 7, 1680, {{"TipoRendimentoMin", 6}})), 1);
}

// Kind 5 fixes the required efficiency whatever RendimentoMinimo holds, and a
// free length (0) sizes the series-3 packs as a ceiling beyond every pack
// does.
TEST_F(SelezioneClient, FixedEfficiencyAndFreeLengthAsTheRecordsShowThem) {
    const Duty kind5 = Priced(Selection({{"TipoRendimentoMin", 5}}));
    const SHORT n5 = Run(With(kind5, {{"RendimentoMinimo", 10}}));
    ASSERT_GE(n5, 1);
    const std::vector<double> low = Records(n5);
    ASSERT_EQ(Run(With(kind5, {{"RendimentoMinimo", 99}})), n5);
    EXPECT_EQ(Records(n5), low);

    const Duty series3 = Priced(Selection({{"SerieScelta", 3}}));
    const SHORT n3 = Run(series3);
    ASSERT_GE(n3, 1);
    const std::vector<double> free = Records(n3);
    ASSERT_EQ(Run(With(series3, {{"LimiteLunghezzaEsterna", -11000}})), n3);
    EXPECT_EQ(Records(n3), free);
}

// The per-result methods weigh and measure a record as it was calculated,
// whatever a stand-alone call loaded in between.
TEST_F(SelezioneClient, PerResultMethodsDoNotFollowALaterStandaloneCall) {
    const SHORT count = Run(Priced(Selection({{"CodiceTipoByPass", 2}})));
    ASSERT_GE(count, 1);
    auto answers = [&] {
        std::vector<double> all;
        for (SHORT i = 0; i < count; ++i) {
            double v = 0;
            EXPECT_EQ(p->CalcolaPeso(i, static_cast<SHORT>(Get("NumeroRecuperatori", i)), &v), S_OK);
            all.push_back(v);
            for (auto f : {&IPiastre::AltezzaModelloScelto, &IPiastre::DiagonaleModelloScelto,
                           &IPiastre::ProfonditaModelloScelto, &IPiastre::QuotaC, &IPiastre::QuotaD}) {
                EXPECT_EQ((p->*f)(i, &v), S_OK);
                all.push_back(v);
            }
        }
        return all;
    };
    const std::vector<double> before = answers();
    double out = 0;
    for (SHORT model : {SHORT{9}, SHORT{20}}) {
        // A series-3 pack with the RF option loads the frame constants of RF.
        EXPECT_EQ(p->PriceCalc(1, 1, 3, 0, model, 8, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 300, 1, 1, 2500, 0,
                               0, 1, 0, 1, &out),
                  S_OK);
        EXPECT_EQ(answers(), before) << model;
        EXPECT_EQ(p->ValoriTabEurovent(3, model, 8, 100, 0, &out), S_OK);
        EXPECT_EQ(answers(), before) << model;
    }
}

TEST_F(SelezioneClient, IdenticalCallsWithTheInputsPutAgainGiveIdenticalRecords) {
    for (const Duty& duty :
         {Selection(), Verification(1, 4, 7, 1680, {{"ModoCalcolo", 2}, {"EffUmid", 50}}),
          Verification(3, 8, 4, 900, {{"Taglio", 100}}), Priced(Selection({{"CodiceTipoByPass", 2}})),
          Priced(Selection({{"SerieScelta", 12}})),
          Priced(Verification(10, 4, 1, 600, {{"ModoCalcolo", 3}, {"NumeroApparecchiInSerie", 2}}))}) {
        const SHORT first = Run(duty);
        ASSERT_GE(first, 1);
        const SHORT n = first > 20 ? 20 : first;
        const std::vector<double> a = Records(n);
        ASSERT_EQ(Run(duty), first);
        const std::vector<double> b = Records(n);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))) << i;
        }
    }
}

TEST_F(SelezioneClient, BadInputIsRefusedWithTheRecordsCleared) {
    struct Case {
        const char* what;
        Duty duty;
    };
    const Duty verify = Verification(1, 4, 7, 1680);
    const std::vector<Case> cases = {
        {"fresh flow 0", Selection({{"PortataAriaRinnovo", 0}})},
        {"exhaust flow below 0", Selection({{"PortataAriaEspulsa", -100}})},
        {"pressure 0", Selection({{"PressioneAtmosferica", 0}})},
        {"temperature not a number", Selection({{"TempInAriaRinnovo", kNaN}})},
        {"humidity infinite", With(verify, {{"UmidRelEspulsaIn", kInf}})},
        {"discount not a number", With(verify, {{"Sconto_F07_12", kNaN}})},
        {"chosen length 0", With(verify, {{"LunghezzaScelta", 0}})},
        {"chosen length below 0", With(verify, {{"LunghezzaScelta", -100}})},
        {"chosen length not a number", With(verify, {{"LunghezzaScelta", kNaN}})},
        {"length kind 2", With(verify, {{"TipoLunghezzaScelta", 2}})},
        {"mode -1", With(verify, {{"ModoCalcolo", -1}})},
        {"mode 5", With(verify, {{"ModoCalcolo", 5}})},
        {"no pack in series", With(verify, {{"NumeroApparecchiInSerie", 0}})},
        {"more packs in series than the stages",
         With(verify, {{"ModoCalcolo", 3}, {"NumeroApparecchiInSerie", 11}})},
        {"side panel 4 in a verification", With(verify, {{"OpzioneFiancoCliente", 4}})},
        {"side panel -1 in a selection", Selection({{"OpzioneFiancoCliente", -1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Run(verify), 1);
        ASSERT_NE(Get("NumeroRecuperatori", 0), 0);
        // With a by-pass a call sets OpzioneAZ to 0; a refusal stops before it.
        EXPECT_EQ(Run(With(c.duty, {{"CodiceTipoByPass", 1}, {"OpzioneAZ", 1}})), -1);
        EXPECT_EQ(Get("OpzioneAZ"), 1);
        EXPECT_EQ(Get("NumeroRecuperatori", 0), 0);
        EXPECT_EQ(Get("LunghezzaAlettata", 0), 0.0);
        EXPECT_EQ(Get("Rendimento", 0), 0.0);
        EXPECT_EQ(Get("PesoTotale", 0), 0.0);
        EXPECT_EQ(Get("Eta_dry_Qae_bal"), 0.0);
        EXPECT_EQ(Get("Precision"), 1);
    }

    // A module count beyond 16 bits is found once the options are settled:
    // refused with the records cleared.
    ASSERT_EQ(Run(verify), 1);
    EXPECT_EQ(Run(With(verify, {{"LunghezzaScelta", 1e9}})), -1);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 0);
    EXPECT_EQ(Get("Rendimento", 0), 0.0);
    EXPECT_EQ(Get("Eta_dry_Qae_bal"), 0.0);
}

TEST_F(SelezioneClient, SettingsAndTheInputsACallOverwrites) {
    // Safety factor outside -50..50 reads back 0.
    Run(Selection({{"SafetyFactor", 50.5}}));
    EXPECT_EQ(Get("SafetyFactor"), 0.0);
    Run(Selection({{"SafetyFactor", 50}}));
    EXPECT_EQ(Get("SafetyFactor"), 50.0);

    // A by-pass clears the AZ option.
    ASSERT_EQ(Run(Verification(1, 4, 7, 1680, {{"CodiceTipoByPass", 1}, {"OpzioneAZ", 1}})), 1);
    EXPECT_EQ(Get("OpzioneAZ"), 0);

    // No mode: the settings, the clearing and a count of 0.
    ASSERT_GE(Run(Verification(1, 4, 7, 1680)), 1);
    Put({{"anno_DLL", 0}, {"mese_DLL", 0}, {"giorno_DLL", 0}});
    EXPECT_EQ(Run(With(kWinter, {{"SelezioneVerifica", 0}, {"Precision", 3}})), 0);
    EXPECT_EQ(Get("anno_DLL"), 25);
    EXPECT_EQ(Get("mese_DLL"), 5);
    EXPECT_EQ(Get("giorno_DLL"), 21);
    EXPECT_EQ(Get("Precision"), 1);
    EXPECT_EQ(Get("NumeroRecuperatori", 0), 0);
}

TEST_F(SelezioneClient, OnlyACutInForceTakesTheCutDiscount) {
    // Series 3 model 8 is priced with Sconto_Z07_12 without a cut and with
    // Sconto_E0706_1211 with one; a cut outside 50 to 250 mm is no cut.
    const Duty priced = Verification(3, 8, 4, 900, {{"Sconto_Z07_12", 1.0}, {"Sconto_E0706_1211", 0.5}});
    ASSERT_EQ(Run(priced), 1);
    const double noCut = Get("Prezzo", 0);
    ASSERT_GT(noCut, 0.0);
    ASSERT_EQ(Run(With(priced, {{"Taglio", 300}})), 1);
    EXPECT_EQ(Get("Prezzo", 0), noCut);
    ASSERT_EQ(Run(With(priced, {{"Taglio", 30}})), 1);
    EXPECT_EQ(Get("Prezzo", 0), noCut);
    // Half the band discount, half the price.
    ASSERT_EQ(Run(With(priced, {{"Sconto_Z07_12", 0.5}})), 1);
    EXPECT_NEAR(Get("Prezzo", 0), noCut * 0.5, 1e-9 * noCut);
}

} // namespace
