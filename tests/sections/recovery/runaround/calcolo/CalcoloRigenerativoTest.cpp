// The run-around calculation against a scripted coil component: the unit
// conditions, the checks on both sides of each limit, the coil-limit
// warnings, the codes of each call and their messages, the blocks sent.
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"

#include <cmath>

using namespace zan;
using namespace zantest;

namespace {

// The suite adds nothing to its base. A typical test changes fields of s_, offer_, opzioni_ or
// limiti_, runs calcola(), then reads the requests comp_ received and the output vista_ recorded.
// Both records carry over from one run to the next, so a test that runs more than once must clear
// them or look at the last entry.
class CalcoloRigenerativoTest : public RigenerativoFixture {};

// The reference case with unchanged demo data: one pair request, one reading of the pair's list,
// then one single-coil request for the cold coil. The failure tests below show at which of these
// steps a run ends.
TEST_F(CalcoloRigenerativoTest, ASuccessfulRunCalculatesThePairAndTheColdCoilOnce) {
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_TRUE(s_->Calcolata);
    // An ASSERT, not an EXPECT, guards the size because the elements are indexed further down; an
    // empty vector there would be undefined behaviour.
    ASSERT_EQ(comp_->coppie.size(), 1u);
    EXPECT_EQ(comp_->liste, 1);
    ASSERT_EQ(comp_->singole.size(), 1u); // the summer check is off: no check coils
    EXPECT_EQ(comp_->singole[0][0], 1);   // the cold coil's geometry
    EXPECT_TRUE(vista_.messaggi.isEmpty());
    EXPECT_EQ(vista_.avvisoRosso, QString());
    EXPECT_EQ(vista_.hint, std::vector<long>{1137});
    EXPECT_EQ(vista_.ventilatore, std::vector<int>{s_->Posizione});
    EXPECT_EQ(vista_.risultati, 1);
    EXPECT_GE(vista_.finestra, 1);
}

// Batch mode changes only what is announced: the outcome is still Calcolata, while the hint and
// the fan request that the run above expects are both absent.
TEST_F(CalcoloRigenerativoTest, BatchRecalculationSendsNoHintAndNoFanUpdate) {
    opzioni_.ricalcoloMassivo = true;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_TRUE(vista_.hint.empty());
    EXPECT_TRUE(vista_.ventilatore.empty());
}

// Without a form the run asks for the fan of the section's own air side,
// as the document does for a position: the supply fan, or the return fan
// for a section on the return line.
TEST_F(CalcoloRigenerativoTest, TheFanOfTheSectionsOwnSideIsUpdated) {
    // Keeps the air side of each RecalcFan hint, 0 for supply and 1 for return. The hint code is
    // tested before the cast, since static_cast does not check that the object really is a
    // CVentHint.
    struct Ascolto : CHintObserver {
        std::vector<int> lati;
        void OnUpdate(CHintObserver*, long h, CHintObj* p) override {
            if (h == hint::RecalcFan) lati.push_back(static_cast<CVentHint*>(p)->m_bRipresa);
        }
    };
    ASSERT_GT(offer_.GetNumSezioni(), 1);
    // PosRipresa -1 must give the supply side (0) and PosRipresa 1 the return side (1). The
    // section itself does not change between the two passes, so the side depends on the offer's
    // value alone.
    for (const auto& [posRipresa, ripresa] : {std::pair{-1, 0}, {1, 1}}) {
        SCOPED_TRACE(posRipresa);
        offer_.PosRipresa = posRipresa;
        Ascolto ascolto;
        // Declared after ascolto and therefore destroyed before it, so the connection never
        // outlives the observer it was given.
        const Connection c = updateHints().attach(&ascolto);
        // The null second argument stands for the missing form. The fan request can then only be
        // seen through updateHints(), which is why this test listens there and not on vista_.
        EXPECT_EQ(CCalcoloRigenerativo(*s_, nullptr, opzioni_).OnCalcola(), EsitoRigenerativo::Calcolata);
        EXPECT_EQ(ascolto.lati, std::vector<int>{ripresa});
    }
    offer_.PosRipresa = -1;
}

// Each case breaks one condition of a unit that otherwise calculates. The outcome and the red
// notice tell the cases apart; in all of them no pair request goes out, no message box appears and
// the window is still refreshed.
TEST_F(CalcoloRigenerativoTest, UnitConditionsStopBeforeAnyCall) {
    // prepara receives the whole fixture because the conditions lie in different places: the
    // product line, the offer and the section's coil rows. In rosso, "(untouched)" means the run
    // left the notice alone, while an empty string means it cleared it.
    struct Caso {
        const char* nome;
        std::function<void(RigenerativoFixture&)> prepara;
        EsitoRigenerativo esito;
        QString rosso;
    };
    const std::vector<Caso> casi = {
        {"line 1 only redraws", [](RigenerativoFixture&) { SetLineaProdotto(1); },
         EsitoRigenerativo::SoloRidisegno, QStringLiteral("(untouched)")},
        {"machine 140", [](RigenerativoFixture& f) { f.offer_.IDMacchina = 140; },
         EsitoRigenerativo::MacchinaEsclusa, QStringLiteral("T30168")},
        {"machine 137", [](RigenerativoFixture& f) { f.offer_.IDMacchina = 137; },
         EsitoRigenerativo::MacchinaEsclusa, QStringLiteral("T30168")},
        {"no controls package", [](RigenerativoFixture& f) { f.offer_.REGOLAZIONE = 0; },
         EsitoRigenerativo::SenzaGemella, QStringLiteral("T30169")},
        {"no cold coil row", [](RigenerativoFixture& f) { f.s_->BattFR.Scelta = false; },
         EsitoRigenerativo::SenzaBatterie, QString()},
    };
    // Kept because the machine cases overwrite offer_.IDMacchina; the loop puts it back before
    // every case.
    const int macchina = offer_.IDMacchina;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SetLineaProdotto(2);
        offer_.IDMacchina = macchina;
        offer_.REGOLAZIONE = 1;
        Righe(*s_);
        vista_ = VistaRegistrata();
        comp_->coppie.clear();
        c.prepara(*this);
        EXPECT_EQ(calcola(), c.esito);
        EXPECT_FALSE(s_->Calcolata);
        EXPECT_TRUE(comp_->coppie.empty());
        EXPECT_EQ(vista_.avvisoRosso, c.rosso);
        EXPECT_TRUE(vista_.messaggi.isEmpty());
        EXPECT_GE(vista_.finestra, 1);
    }
    // Machine 141 is the last one refused, 136 and 142 are calculated.
    SetLineaProdotto(2);
    offer_.IDMacchina = 141;
    Righe(*s_);
    EXPECT_EQ(calcola(), EsitoRigenerativo::MacchinaEsclusa);
    // The neighbours are asked through the predicate alone, without a run: 137 is refused, while
    // 136 and 142 lie just outside the refused machines.
    EXPECT_TRUE(IsMacchinaEsclusaRigenerativo(137));
    EXPECT_FALSE(IsMacchinaEsclusaRigenerativo(136));
    EXPECT_FALSE(IsMacchinaEsclusaRigenerativo(142));
}

// Each check on both sides of its limit: the input that passes, the one
// refused with its text; nothing is sent to the component on a refusal.
TEST_F(CalcoloRigenerativoTest, ChecksRefuseJustBeyondEachLimit) {
    using Prepara = std::function<void(CRecupRigenerativoSect&)>;
    // passa and rifiuta are the two sides of one limit, applied to identical starting data. testo
    // is the number of the single message expected on refusal, compared as "T" plus the number.
    struct Caso {
        const char* nome;
        Prepara passa, rifiuta;
        int testo;
    };
    // Builds a setter for one coil's geometry: slot 0 is BattRE, 1 is BattRM, any other value
    // BattFR. slot and g are captured by value because the returned lambda is called long after
    // this function has returned.
    const auto geometria = [](int slot, int g) {
        return [slot, g](CRecupRigenerativoSect& s) {
            (slot == 0 ? s.BattRE : slot == 1 ? s.BattRM : s.BattFR).Riga.Geometria = g;
        };
    };
    // The heights are chosen so that one check at a time fails. 2440 is 61 x 40 and 2460 is 41 x
    // 60, so they exceed the height limit while still being whole multiples of those tube pitches.
    const std::vector<Caso> casi = {
        {"RE geometry",
         [](CRecupRigenerativoSect& s) {
             // Geometry 2 has a tube pitch of 30, so the height has to change with it: 990 / 30 =
             // 33 tubes. A height of 1000 would be refused with 1141080, as the pitch 30 case
             // below shows.
             s.BattRE.Riga.Geometria = 2;
             s.BattRE.Riga.AltezzaAlettata = 990;
         },
         geometria(0, -1), 1100000},
        {"RM geometry 13", geometria(1, 94), geometria(1, 13), 1000001},
        {"FR geometry", geometria(2, 94), geometria(2, -1), 1100000},
        {"FR geometry 13", geometria(2, 2), geometria(2, 13), 1000001},
        {"RE height", [](CRecupRigenerativoSect& s) { s.BattRE.Riga.AltezzaAlettata = 2400; },
         [](CRecupRigenerativoSect& s) { s.BattRE.Riga.AltezzaAlettata = 2440; }, 1000002},
        {"FR height", [](CRecupRigenerativoSect& s) { s.BattFR.Riga.AltezzaAlettata = 2400; },
         [](CRecupRigenerativoSect& s) { s.BattFR.Riga.AltezzaAlettata = 2460; }, 1000002},
        {"not valid", [](CRecupRigenerativoSect& s) { s.Valida = 1; },
         [](CRecupRigenerativoSect& s) { s.Valida = 0; }, 47480},
        {"dpmax", [](CRecupRigenerativoSect& s) { s.dpmax = 0.01; },
         [](CRecupRigenerativoSect& s) { s.dpmax = 0; }, 47560},
        {"air flow", [](CRecupRigenerativoSect& s) { s.portata = 1; },
         [](CRecupRigenerativoSect& s) { s.portata = 0; }, 47620},
        {"tgin hot", [](CRecupRigenerativoSect& s) { s.tgin = 59.99; },
         [](CRecupRigenerativoSect& s) { s.tgin = 60; }, 30130},
        {"tginRec hot", [](CRecupRigenerativoSect& s) { s.tginRec = 59.99; },
         [](CRecupRigenerativoSect& s) { s.tginRec = 65; }, 30130},
        {"tgin cold", [](CRecupRigenerativoSect& s) { s.tgin = -40; },
         [](CRecupRigenerativoSect& s) { s.tgin = -40.01; }, 47490},
        {"tginRec cold", [](CRecupRigenerativoSect& s) { s.tginRec = -40; },
         [](CRecupRigenerativoSect& s) { s.tginRec = -41; }, 47490},
        {"RM tubes", [](CRecupRigenerativoSect& s) { s.BattRM.Riga.AltezzaAlettata = 1000; },
         [](CRecupRigenerativoSect& s) { s.BattRM.Riga.AltezzaAlettata = 1010; }, 1141080},
        {"RE tubes P60",
         [](CRecupRigenerativoSect& s) {
             // Starts from a complete P40 row and changes only geometry and height. With a pitch
             // of 60, 960 / 60 = 16 whole tubes pass.
             s.BattRE.Riga = {};
             s.BattRE.Riga = RigaP40();
             s.BattRE.Riga.Geometria = 1;
             s.BattRE.Riga.AltezzaAlettata = 960;
         },
         [](CRecupRigenerativoSect& s) {
             // 1000 / 60 = 16.67, not a whole number of tubes, so the height that suits a pitch of
             // 40 is refused here.
             s.BattRE.Riga.Geometria = 1;
             s.BattRE.Riga.AltezzaAlettata = 1000;
         },
         1141080},
        {"RE tubes pitch 30",
         [](CRecupRigenerativoSect& s) {
             s.BattRE.Riga.Geometria = 2;
             s.BattRE.Riga.AltezzaAlettata = 990;
         },
         [](CRecupRigenerativoSect& s) {
             // 1000 / 30 = 33.33 tubes, refused; 990 on the passing side gives exactly 33.
             s.BattRE.Riga.Geometria = 2;
             s.BattRE.Riga.AltezzaAlettata = 1000;
         },
         1141080},
        {"finned height 0", [](CRecupRigenerativoSect&) {},
         [](CRecupRigenerativoSect& s) { s.BattRE.Riga.AltezzaAlettata = 0; }, 1141080},
        {"FR air below liquid", [](CRecupRigenerativoSect& s) { s.tginFredda = 7; },
         [](CRecupRigenerativoSect& s) { s.tginFredda = 6.99; }, 47470},
        {"FR hot air", [](CRecupRigenerativoSect& s) { s.tginFredda = 59.9; },
         [](CRecupRigenerativoSect& s) { s.tginFredda = 60; }, 30130},
        {"FR liquid not below outlet", [](CRecupRigenerativoSect& s) { s.tloutFredda = 7.01; },
         [](CRecupRigenerativoSect& s) { s.tloutFredda = 7; }, 47490},
        {"FR liquid outlet of another kind",
         [](CRecupRigenerativoSect& s) {
             // The same value 5 passes with kind 1 and is refused with kind 0. Only the kind
             // differs between the two sides, so this shows that the comparison with the liquid
             // inlet depends on it.
             s.tipoportliqFredda = 1;
             s.tloutFredda = 5;
         },
         [](CRecupRigenerativoSect& s) {
             s.tipoportliqFredda = 0;
             s.tloutFredda = 5;
         },
         47490},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The accepted side runs first, then the refused one, each from freshly restored data, so
        // a refusal can only come from the value the case sets.
        for (bool rifiutato : {false, true}) {
            // A newly built section supplies the default temperatures and dpmax, so the test does
            // not repeat them as numbers. A new case that changes a field not restored below would
            // leak into the cases after it.
            CRecupRigenerativoSect fresca;
            s_->Valida = 1;
            s_->dpmax = fresca.dpmax;
            s_->portata = 10000;
            s_->tgin = fresca.tgin;
            s_->tginRec = fresca.tginRec;
            s_->tginFredda = fresca.tginFredda;
            s_->tlinFredda = fresca.tlinFredda;
            s_->tloutFredda = fresca.tloutFredda;
            s_->tipoportliqFredda = 0;
            Righe(*s_);
            (rifiutato ? c.rifiuta : c.passa)(*s_);
            vista_ = VistaRegistrata();
            comp_->coppie.clear();
            const EsitoRigenerativo e = calcola();
            if (rifiutato) {
                EXPECT_EQ(e, EsitoRigenerativo::DatiRifiutati);
                // The whole list is compared, so a second message after the first refusal would
                // fail the test too.
                EXPECT_EQ(vista_.messaggi, QStringList{QStringLiteral("T%1").arg(c.testo)});
                EXPECT_TRUE(comp_->coppie.empty());
                EXPECT_EQ(vista_.descrizioniSvuotate, 1);
            } else {
                EXPECT_EQ(e, EsitoRigenerativo::Calcolata) << vista_.messaggi.join('|').toStdString();
            }
        }
    }
}

// The 60 degree air limit holds only while no fan comes before the section. The same 65 that is
// refused for tginRec in the table above is accepted here for tgin and tginFredda.
TEST_F(CalcoloRigenerativoTest, HotAirPassesWithAFanEarlierInTheLine) {
    // The section moved after the demo unit's supply fan.
    int fan = -1;
    // There is no break, so the last fan in the section list is the one taken; -1 means none was
    // found and stops the test below.
    for (int i = 0; i < offer_.GetNumSezioni(); ++i)
        if (offer_.GetSezione(i)->IdSezione == SezVentilatore) fan = i;
    ASSERT_GE(fan, 0);
    offer_.SetSezione(fan, s_); // the section and the fan change places
    // Needed after the swap: the next check, and the calculation with it, depend on where the
    // section now stands in relation to the fan.
    offer_.UpdatePosizioniSezioni(false);
    ASSERT_FALSE(s_->NessunVentilatorePrima());
    s_->tgin = 65;
    s_->tginFredda = 65;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata) << vista_.messaggi.join('|').toStdString();
    // A liquid above 140 C is refused all the same.
    s_->tginFredda = 150;
    // Air and outlet are both 150, above the inlet of 140.5, so neither the air-below-liquid check
    // nor the outlet check can fail. That matters because the outlet check shows the same text
    // 47490.
    s_->tlinFredda = 140.5;
    s_->tloutFredda = 150;
    EXPECT_EQ(calcola(), EsitoRigenerativo::DatiRifiutati);
    EXPECT_EQ(vista_.messaggi.last(), QStringLiteral("T47490"));
}

// Kind 1 limits tgin, kind 2 tginRec and kind 3 the cold coil's air and liquid. Exceeding them
// only fills a text; the outcome stays Calcolata in every run of this test.
TEST_F(CalcoloRigenerativoTest, CoilLimitWarningsComposeTheirTextsAndNeverStop) {
    limiti_ = {Limite(1, 0, 30), Limite(2, 15, 40), Limite(3, 20, 35, 5, 10)};
    s_->tgin = 32;       // above TAMAX of kind 1
    s_->tginRec = 14;    // below TAMIN of kind 2
    s_->tginFredda = 36; // above TAMAX of kind 3
    s_->tlinFredda = 4;  // below TFINMIN
    // Above both inlet temperatures used here, 4 and 10, so the outlet check does not refuse the
    // run before the warnings are composed.
    s_->tloutFredda = 12;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    // The texts quote the limit, not the input: tgin 32 against a maximum of 30 gives "30.00".
    // Coils are separated by a blank line, while two findings on one coil are joined by ": ", as
    // with 35.00 for the air and 5.00 for the liquid.
    const QString atteso = QStringLiteral(
        "T148223: T102901 30.00 \n\nT148224: T102900 15.00 \n\nT148260: T102901 35.00: T102902 5.00");
    EXPECT_EQ(s_->MessaggioLimiti, atteso);
    EXPECT_EQ(vista_.limiti, atteso);
    // At the limits nothing is said.
    s_->tgin = 30;
    // Limits are inclusive: 30, 15, 35 and 10 each equal a bound of their row. The empty text also
    // proves that the message of the previous run is cleared.
    s_->tginRec = 15;
    s_->tginFredda = 35;
    s_->tlinFredda = 10;
    s_->tloutFredda = 12;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_EQ(s_->MessaggioLimiti, QString());
    // The pair is checked only with both rows: without kind 2, nothing for RE.
    limiti_ = {Limite(1, 0, 30)};
    // 33 is above the maximum of 30 and would be reported if kind 1 were checked on its own.
    s_->tgin = 33;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_EQ(s_->MessaggioLimiti, QString());
    // A row of another section type is not one of ours.
    infoCfgLimiteCoil altra = Limite(3, 40, 50);
    // The cold air is still 35, below this row's minimum of 40, so a warning would appear if the
    // row were accepted despite its section type.
    altra.SEZIONE = 3;
    limiti_ = {altra};
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_EQ(s_->MessaggioLimiti, QString());
}

// Call 6's codes: success, silent failure, and the text each shows.
TEST_F(CalcoloRigenerativoTest, PairCodesFollowTheRunAroundHandling) {
    struct Caso {
        int codice;
        bool calcolata;
        QString testo; // empty: no box
    };
    // Some codes have a text of their own; the rest go by their thousands. 3500 shows 47440 as
    // kind 3, and 11490 shows 47410 as kind 11 although 11000 has its own text. 2101 and kind 8
    // fail without a box, so an empty testo does not mean success.
    const std::vector<Caso> casi = {
        {0, true, {}},
        {41100, true, {}},
        {41110, true, {}},
        {41120, true, {}},
        {2101, false, {}},
        {2008, false, QStringLiteral("T47430")},
        {150, false, QStringLiteral("T47415")},
        {11000, false, QStringLiteral("T1140810")},
        {130, false, QStringLiteral("T1140640")},
        {19000, false, QStringLiteral("T1141160")},
        {41140, false, QStringLiteral("T1141210")},
        {-99, false, QStringLiteral("T1140000")},
        {-5, false, QStringLiteral("T47410")},
        {-1500, false, QStringLiteral("T47410")},
        {11490, false, QStringLiteral("T47410")}, // not in the run-around's table: kind 11
        {1500, false, QStringLiteral("T47410")},
        {3500, false, QStringLiteral("T47440")},
        {4500, false, QStringLiteral("T47450")},
        {5500, false, QStringLiteral("T47420")},
        {6500, false, QStringLiteral("T47460")},
        {7500, false, QStringLiteral("T47440. \n MIN=0.2 m/s MAX=3.0 m/s")},
        {8500, false, {}},
        {9000, false, QStringLiteral("T47410")},
        {14000, false, QStringLiteral("T47410")},
        {15500, false, QStringLiteral("T47415")},
        {16000, false, QStringLiteral("T47410")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        vista_ = VistaRegistrata();
        comp_->codiceCoppia = c.codice;
        comp_->liste = 0;
        const EsitoRigenerativo e = calcola();
        EXPECT_EQ(s_->Calcolata, c.calcolata);
        EXPECT_EQ(e, c.calcolata ? EsitoRigenerativo::Calcolata : EsitoRigenerativo::ErroreCoppia);
        EXPECT_EQ(vista_.messaggi, c.testo.isEmpty() ? QStringList() : QStringList{c.testo});
        // The pair's list is read only after a successful code; a failed pair ends the run before
        // it.
        EXPECT_EQ(comp_->liste, c.calcolata ? 1 : 0);
        // The results are shown, zeroed, after a failure too.
        EXPECT_EQ(vista_.risultati, 1);
    }
}

// TestMode suppresses the boxes but not the checks: outcomes are unchanged and the refused text
// can still be read from UltimoTesto().
TEST_F(CalcoloRigenerativoTest, NoBoxesInTheRegressionTest) {
    offer_.TestMode = true;
    comp_->codiceCoppia = 11000;
    EXPECT_EQ(calcola(), EsitoRigenerativo::ErroreCoppia);
    s_->dpmax = 0;
    comp_->codiceCoppia = 0;
    // The calculation object is kept in a variable because UltimoTesto() is read from it after the
    // run; calcola() hands back only the outcome.
    auto c = calcolo();
    EXPECT_EQ(c.OnCalcola(), EsitoRigenerativo::DatiRifiutati);
    EXPECT_EQ(c.UltimoTesto(), 47560);
    EXPECT_TRUE(vista_.messaggi.isEmpty());
}

TEST_F(CalcoloRigenerativoTest, AZeroPressureSendsNoAirRatherThanNaN) {
    comp_->codiceCoppia = 2101; // what the component answers a request without air
    // Zero, a negative value and NaN take the same path. NaN needs its own case because every
    // ordered comparison with it is false, so a test such as p <= 0 alone would let it through.
    for (double p : {0.0, -5.0, std::nan("")}) {
        SCOPED_TRACE(p);
        offer_.PressioneAria = p;
        comp_->coppie.clear();
        EXPECT_EQ(calcola(), EsitoRigenerativo::ErroreCoppia);
        ASSERT_EQ(comp_->coppie.size(), 1u);
        for (double v : comp_->coppie[0])
            EXPECT_TRUE(std::isfinite(v));
        // Positions 9 and 19 carry the air flows of the two coils, which depend on the pressure.
        // They must be exactly 0, not merely finite.
        EXPECT_EQ(comp_->coppie[0][9], 0);
        EXPECT_EQ(comp_->coppie[0][19], 0);
        EXPECT_TRUE(vista_.messaggi.isEmpty());
    }
    // The partial post-heating's mixing leaves the block as it is.
    coilcalc::Risultati b = ComponenteScriptato::RisultatoSingolo(30);
    // The last argument is the zero pressure. Value 2 was built as 30 and must still read 30
    // afterwards.
    MiscelaPostParziale(b, ComponenteScriptato::ListaCoppia(), 9000, 4000, 0);
    EXPECT_EQ(*b[2].Numero(), 30);
}

// With no list there is no request for the cold coil, so its result block stays missing, yet the
// run counts as successful. Code reading RisultatiFR must therefore not take Calcolata as proof
// that values are there.
TEST_F(CalcoloRigenerativoTest, AnEmptyPairListCountsAsCalculatedWithoutColdCoil) {
    comp_->esitoLista = 0;
    EXPECT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_TRUE(s_->Calcolata);
    EXPECT_TRUE(comp_->singole.empty());
    EXPECT_TRUE(s_->RisultatiFR[1].IsMancante());
}

// Call 2's failures on the cold coil.
TEST_F(CalcoloRigenerativoTest, ColdCoilFailuresShowTheirCodes) {
    struct Caso {
        const char* nome;
        // May be left empty, since most cases need no change to the section. Calling an empty
        // std::function throws, hence the test before the call in the loop.
        std::function<void(CRecupRigenerativoSect&)> prepara;
        // Plays the component's answer: it fills the result block and gives the return value. All
        // cases return 0, so the failure has to be recognised from the block's contents.
        std::function<int(coilcalc::Risultati&)> risposta;
        QString testo;
    };
    const std::vector<Caso> casi = {
        {"150 as 15000",
         {},
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(150);
             return 0;
         },
         QStringLiteral("T47415")},
        {"2101 silent",
         {},
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(2101);
             return 0;
         },
         {}},
        {"2008",
         {},
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(2008);
             return 0;
         },
         QStringLiteral("T47430")},
        {"11000",
         {},
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(11000);
             return 0;
         },
         QStringLiteral("T1140810")},
        {"kind 8",
         {},
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(8100);
             return 0;
         },
         {}},
        {"nothing written", {}, [](coilcalc::Risultati&) { return 0; }, {}},
        {"an empty first value and no code",
         {},
         [](coilcalc::Risultati& r) {
             // A first value present but tagged empty is not the same as a block nobody wrote:
             // this one shows 47410, the untouched block of the case before fails without a box.
             r[1] = coilcalc::Valore{coilcalc::Tag::Vuoto, 0, 0, {}};
             return 0;
         },
         QStringLiteral("T47410")},
        {"P40 without whole tubes",
         [](CRecupRigenerativoSect& s) {
             // 1010 / 40 = 25.25 tubes. Unlike the pair's coils, the cold coil is not stopped for
             // this by the input checks: the request goes out and code 11410 brings up the same
             // text 1141080.
             s.BattFR.Riga.Geometria = 94;
             s.BattFR.Riga.AltezzaAlettata = 1010;
         },
         [](coilcalc::Risultati& r) {
             r = ComponenteScriptato::Fallimento(11410);
             return 0;
         },
         QStringLiteral("T1141080")},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Restores the coil rows, which a case's prepara may have altered.
        Righe(*s_);
        if (c.prepara) c.prepara(*s_);
        vista_ = VistaRegistrata();
        comp_->regola = [&c](const coilcalc::Richiesta&, coilcalc::Risultati& r) { return c.risposta(r); };
        EXPECT_EQ(calcola(), EsitoRigenerativo::ErroreFredda);
        EXPECT_FALSE(s_->Calcolata);
        EXPECT_EQ(vista_.messaggi, c.testo.isEmpty() ? QStringList() : QStringList{c.testo});
    }
    // The 150 stays in the block as 15000.
    Righe(*s_);
    comp_->regola = [](const coilcalc::Richiesta&, coilcalc::Risultati& r) {
        r = ComponenteScriptato::Fallimento(150);
        return 0;
    };
    calcola();
    // The code is raised to 15000, which places it in kind 15. That agrees with the pair's table,
    // where both 150 and 15500 show 47415.
    EXPECT_EQ(coilcalc::CodiceErrore(s_->RisultatiFR), 15000);
}

// Sets values that differ from one another where possible, then checks the position each one
// reaches in the pair block p and in the cold coil block f. The same quantity has different
// positions in the two, such as the tolerance at p[53] and f[40].
TEST_F(CalcoloRigenerativoTest, BlocksCarryTheSectionAndItsRows) {
    s_->percGlicole = 30;
    s_->tipoglic = 1;
    s_->percGlicoleFredda = 20;
    s_->tipoglicFredda = 2;
    s_->tipoportliqFredda = 3;
    s_->Tolleranza = 2;
    offer_.PressioneAria = 84134.05;
    offer_.ParametriCalcolo = {95, 110, 1};
    s_->BattRM.Riga.TipoTubo = 1;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    const coilcalc::RichiestaCoppia& p = comp_->coppie.at(0);
    // 10000 / 1.20433 is about 8303.4. The pressure is chosen so that its correction drops out and
    // only the division by density remains; both coils of the pair and the cold coil get this
    // flow.
    const double aria = 10000 / 1.20433; // at 84134.05 Pa the pressure factor is 1
    EXPECT_DOUBLE_EQ(p[9], aria);
    EXPECT_DOUBLE_EQ(p[19], aria);
    // The share goes to one of two positions according to the glycol kind and the other stays 0:
    // p[4] or p[6] for the loop, f[41] or f[42] for the cold coil.
    EXPECT_EQ(p[4], 30); // glycol kind 1: by volume
    EXPECT_EQ(p[6], 0);
    EXPECT_EQ(p[7], 1);
    EXPECT_EQ(p[53], 2);
    EXPECT_EQ(p[5], 1);
    EXPECT_EQ(p[77], 1);
    EXPECT_EQ(p[31], 0.12); // value 30 to 2 decimals
    EXPECT_EQ(p[33], 0.4);
    EXPECT_EQ(p[35], 11); // value 32 of 0
    // Coil RM at coil RE's positions + 10: tube kind, then its wall.
    EXPECT_EQ(p[42], 1);
    EXPECT_EQ(p[43], 0.4);
    EXPECT_EQ(p[45], 11);
    const coilcalc::Richiesta& f = comp_->singole.at(0);
    EXPECT_DOUBLE_EQ(f[5], aria);
    // The kind picks the position of the second liquid value: with kind 3 the 12 is at f[28], and
    // f[27] stays 0.
    EXPECT_EQ(f[28], 12); // kind 3 of the second liquid value
    EXPECT_EQ(f[27], 0);
    EXPECT_EQ(f[40], 2);
    EXPECT_EQ(f[42], 20); // glycol kind 2: by mass
    EXPECT_EQ(f[41], 0);
    // 95 is the first entry of the parameter table set above.
    EXPECT_EQ(f[44], 95);
    EXPECT_EQ(f[50], 16); // value 32 of 1
    EXPECT_EQ(f[77], 0);
    // Loop glycol of kind 3 goes with kind 2's code; no share, no kind.
    s_->tipoglic = 3;
    s_->percGlicole = 0;
    calcola();
    // back() is the request just sent; those of the earlier runs are still in the vector.
    EXPECT_EQ(comp_->coppie.back()[7], 0);
    EXPECT_EQ(comp_->coppie.back()[4], 0);
    // Without a parameter table the calculation parameter is 100.
    offer_.ParametriCalcolo.clear();
    calcola();
    EXPECT_EQ(comp_->singole.back()[44], 100);
}

} // namespace
