// The plate selection against a scripted component: the input checks, the
// makers' error texts, the first maker's retry, ERI's two runs, the module
// loop of product line 2, each acceptance limit on both sides, the
// adiabatic summer return state, the grid's rows and order in any locale,
// the result choice (records, unit, banks, front sections, pressure check,
// notes) and the choice taken back after a load.
#include "tests/sections/recovery/plate/selezione/SelezioneStaticoFixture.h"

#include "airprops/gas/Gas.h"
#include "casing/EuroventCoefficients.h"
#include "foundation/util/Numbers.h"
#include "offer/UnitCheck.h"
#include "platform/ui/Clock.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <functional>

using namespace zan;
using namespace zantest;

namespace {

using Sezione = CRecupStaticoSect;
using Fine = FineSelezioneStatico;

// The alias gives these tests their own suite name. The members they use, offer_, hx_, sezione_,
// sel() and piastra(), come from the fixture, and a test drives the selection through that shared
// state, so whatever one loop pass leaves in it meets the next pass unless it is set again.
class SelezioneStatico : public SelezioneStaticoFixture {};

// The box titles by maker: kOmbrivex belongs to maker 1, kHoval to maker 3 and kERI to maker 4.
// They are written out in full, so a change of the program name in the title fails the box tests.
const QString kOmbrivex = QStringLiteral("Zan - OMBRIVEX INSTALLATION ERROR");
const QString kHoval = QStringLiteral("Zan - HOVAL INSTALLATION ERROR");
const QString kERI = QStringLiteral("Zan - ERI INSTALLATION ERROR");

// Builds the expected box from the text table, not from a literal, so a reworded text does not
// break the tests. The (V1) place takes the count: NessunRisultato(0) is the text with 0 in it.
// The replacement works on the local copy t.
QString NessunRisultato(int n) {
    QString t = theTextTable.Text(1140005);
    return t.replace(QStringLiteral("(V1)"), QString::number(n));
}

// Turns the grid into result indices, top row first. A row's place and its result index are
// different numbers: {2, 0, 1} means the first row shows result 2 of the list, which itself stays
// in the order the results were accepted.
std::vector<int> Ordine(const CSelezioneStatico& s) {
    std::vector<int> o;
    for (const RigaGrigliaStatico& r : s.RigheGriglia())
        o.push_back(r.risultato);
    return o;
}

} // namespace

// ---- The input checks ------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheChecksStopTheRunBeforeTheComponent) {
    // Comparisons such as x <= 0 or x > limit are false for NaN, so a check written as a plain
    // range test would let it through. The flow and drop cases below demand that it is refused.
    const double nan = std::nan("");
    // A case spoils one input of a section that is otherwise ready. The text id 0 marks the checks
    // that stop the run silently, such as a flow outside the unit's range, as against those that
    // tell the user.
    struct Caso {
        const char* nome;
        int ditta;
        std::function<void(Sezione&, COffer&)> prepara;
        int testo; // the box, 0 none
    } casi[] = {
        {"a section not given its machine", 4, [](Sezione& s, COffer&) { s.Valida = 0; }, 0},
        {"modular series", 1, [](Sezione& s, COffer&) { ASSERT_TRUE(s.SetValoreAccessorio(123, 320)); },
         30001},
        {"Hoval execution 808", 3, [](Sezione& s, COffer&) { ASSERT_TRUE(s.SetValoreAccessorio(265, 808)); },
         1159997},
        {"Hoval pitch 769", 3, [](Sezione& s, COffer&) { ASSERT_TRUE(s.SetValoreAccessorio(248, 769)); },
         1159998},
        {"outdoor flow 0", 1, [](Sezione& s, COffer&) { s.PORTESTERNA = 0; }, 0},
        {"exhaust flow not a number", 1, [nan](Sezione& s, COffer&) { s.PORTESPULSA = nan; }, 0},
        {"exhaust flow above the unit's", 4,
         [](Sezione& s, COffer& o) { s.PORTESPULSA = o.GetPortata(-1) + 1; }, 0},
        {"outdoor flow above the unit's", 1,
         [](Sezione& s, COffer& o) { s.PORTESTERNA = o.GetPortata(99) + 1; }, 0},
        {"equal winter temperatures", 1, [](Sezione& s, COffer&) { s.TEMPESPULSA = s.TEMPESTERNA = 18; },
         30070},
        {"drop 0", 1, [](Sezione& s, COffer&) { s.DPMAX = 0; }, 30080},
        {"drop not a number", 3, [nan](Sezione& s, COffer&) { s.DPMAX = nan; }, 30080},
        {"outdoor humidity above 100", 1, [](Sezione& s, COffer&) { s.URESTERNA = 100.5; }, 30090},
        {"outdoor humidity below 0", 4, [](Sezione& s, COffer&) { s.URESTERNA = -1; }, 30090},
        {"efficiency 0", 1, [](Sezione& s, COffer&) { s.MINREND = 0; }, 30100},
        {"bypass width below 0", 1, [](Sezione& s, COffer&) { s.LARGHBYPASS = -1; }, 30110},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Set back at the top of each pass because the second half of the loop switches the test
        // mode on, and with it on the next case would show no box.
        offer_.TestMode = false;
        Sezione& s = piastra(c.ditta);
        // The change comes after piastra() has handed over the section, so it is the last word
        // before the run reads its inputs.
        c.prepara(s, offer_);
        ScopedRecordingNotifier rec;
        // The script is not replaced in this loop, so the counter is cleared by hand. Zero after
        // the run then proves that the check came before any call of the component.
        hx_.selezioni = 0;
        sel().OnCalcola();
        EXPECT_EQ(hx_.selezioni, 0);
        EXPECT_EQ(sel().Fine(), Fine::ControlloFallito);
        EXPECT_TRUE(sel().RigheGriglia().empty());
        EXPECT_EQ(sel().NumeroRisultati(), 0);
        EXPECT_EQ(s.POS, -1);
        // With text id 0 the expected list is empty, so an unexpected box fails the silent cases
        // just as a missing one fails the others.
        EXPECT_EQ(rec->texts(), c.testo ? QStringList{T(c.testo)} : QStringList{});
        // The automatic test shows nothing and stops the same way.
        offer_.TestMode = true;
        // A second recorder is needed because rec already holds the box of the first run. The
        // section keeps its bad input, so the second run meets the same check.
        ScopedRecordingNotifier muto;
        sel().OnCalcola();
        EXPECT_TRUE(muto->texts().isEmpty());
        EXPECT_EQ(sel().Fine(), Fine::ControlloFallito);
    }
}

TEST_F(SelezioneStatico, WithoutRecirculationTheFlowsAreTheUnits) {
    offer_.TestMode = true;
    Sezione& s = piastra();
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1200, 900)}};
    // No recirculation damper: the flows come from the unit.
    ASSERT_TRUE(s.GetSerranda(2)->SetValoreAccessorio(121, 316));
    // Both flows start at 1, a value the unit does not have, so the equalities after the run hold
    // only if the run itself wrote the unit's flows into the section.
    s.PORTESTERNA = s.PORTESPULSA = 1;
    ASSERT_TRUE(s.SetValoreAccessorio(89, 237));
    sel().OnCalcola();
    EXPECT_EQ(s.PORTESTERNA, offer_.GetPortata(99));
    EXPECT_EQ(s.PORTESPULSA, offer_.GetPortata(-1));
    ASSERT_EQ(sel().Fine(), Fine::Successo);
    // The modular series (option 123 = 319) keeps its bypass.
    EXPECT_EQ(s.GetValoreAccessorio(89), 237);
}

// ---- The makers' error texts ---------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheErrorCodesGiveTheirMakersTexts) {
    // The text id and the flag are separate answers. Code 2 of maker 4 has no text yet is flagged,
    // while -1 has neither. Maker 3 adds the code to a base, 1160000 + 7 = 1160007, and 2147483647
    // shows that this sum must not overflow. For maker 1 the codes 922 to 928 map to 1140220 to
    // 1140226, and 900 and 1013 lie just outside its ranges.
    struct Caso {
        int ditta, codice, testo;
        bool segnala;
    } casi[] = {
        // ERI: its table for 1 to 29, nothing for an unlisted one, 1140220 for 0 and above 29, 96 its own.
        {4, 25, 1142074, true},
        {4, 1, 1142040, true},
        {4, 29, 1142078, true},
        {4, 2, 0, true},
        {4, 0, 1140220, true},
        {4, 30, 1140220, true},
        {4, 96, 1142039, true},
        {4, -1, 0, false},
        // Hoval: 1160000 + code, 1160000 for 9999998 or a code without a text.
        {3, 7, 1160007, true},
        {3, 9, 1160000, true},
        {3, 9999998, 1160000, true},
        {3, 2147483647, 1160000, true},
        // The first maker: its table first, then the ranges.
        {1, 3015, 1155060, true},
        {1, 3000, 1155002, true},
        {1, 3014, 1155016, true},
        {1, 1004, 1155019, true},
        {1, 901, 1140010, true},
        {1, 922, 1140220, true},
        {1, 923, 1140221, true},
        {1, 928, 1140226, true},
        {1, 1001, 1140230, true},
        {1, 1012, 1140340, true},
        {1, 2001, 1140343, true},
        {1, 9999998, 1160000, true},
        {1, 950, 0, true},
        {1, 900, 0, false},
        {1, 1013, 0, true},
    };
    for (const Caso& c : casi) {
        // Starts as the opposite of the expected flag, so a call that leaves the output unwritten
        // fails the case.
        bool segnala = !c.segnala;
        EXPECT_EQ(CSelezioneStatico::TestoErrore(c.ditta, c.codice, &segnala), c.testo)
            << c.ditta << " " << c.codice;
        EXPECT_EQ(segnala, c.segnala) << c.ditta << " " << c.codice;
    }
    // The boxes: the maker's title, the information icon, none while silent.
    struct Box {
        // The expected flag stands apart from the expected box: code 2 of maker 4 and code 950 of
        // maker 1 raise the flag with no text to show, so no title is expected either.
        int ditta, codice;
        QString testo, titolo;
        bool flag;
    } boxes[] = {
        {4, 25, T(1142074), kERI, true},
        {4, 2, QString(), QString(), true},
        {4, 0, T(1140220), kERI, true},
        {3, 9, T(1160000), kHoval, true},
        {1, 9999998, T(1160000), kOmbrivex, true},
        {1, 950, QString(), QString(), true},
        {1, 3015, T(1155060), kOmbrivex, true},
        {1, -3000, QString(), QString(), false},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.codice);
        offer_.TestMode = false;
        Sezione& s = piastra(b.ditta);
        // Preset to the wrong value, so the call has to write the flag in both directions, true
        // for a known code and false for -3000.
        s.AvvisoMostrato = !b.flag;
        ScopedRecordingNotifier rec;
        // The method takes the code as a positive number. A run that ends with the count -3015
        // shows the text of code 3015, so the sign is turned before this call, and a code passed
        // in still negative, like -3000, counts as no error.
        sel().MostraErroreSelezione(b.codice);
        EXPECT_EQ(s.AvvisoMostrato, b.flag);
        EXPECT_EQ(rec->texts(), b.testo.isEmpty() ? QStringList{} : QStringList{b.testo});
        if (!b.testo.isEmpty()) {
            ASSERT_EQ(rec->messages().size(), 1u);
            EXPECT_EQ(rec->messages()[0].title, b.titolo);
            EXPECT_EQ(rec->messages()[0].icon, MsgIcon::Information);
        }
        offer_.TestMode = true;
        ScopedRecordingNotifier muto;
        sel().MostraErroreSelezione(b.codice);
        EXPECT_TRUE(muto->texts().isEmpty());
        // Silence suppresses the box but leaves the flag: it tells that the code was an error, not
        // that a window was opened.
        EXPECT_EQ(s.AvvisoMostrato, b.flag);
    }
}

// ---- The first maker's retry ---------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheFirstMakerTriesOnceMoreWithTheLengthImposed) {
    // A count can exceed the scripted list: 901 and 1200 both come with two plates, and two are
    // listed. So the second case gives 2 from the first run and 1 from the retry, 3 in all.
    struct Caso {
        const char* nome;
        bool effettiva;
        std::vector<int> conteggi;
        int selezioni;
        int risultati;
        Fine fine;
        QString box;
    } casi[] = {
        {"no result, then two", false, {0, 2}, 2, 2, Fine::Successo, QString()},
        {"901 results, then one: both runs listed", false, {901, 1}, 2, 3, Fine::Successo, QString()},
        {"no result twice: the second run's code",
         false,
         {0, -3015},
         2,
         0,
         Fine::NessunRisultato,
         T(1155060)},
        {"effective length: no retry", true, {-3000}, 1, 0, Fine::NessunRisultato, T(1155002)},
        {"effective length: 1200 results accepted", true, {1200}, 1, 2, Fine::Successo, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.TestMode = false;
        // The free length from a passage that takes every scripted pack.
        offer_.Base1 = offer_.Alt1 = 2000;
        Sezione& s = piastra();
        // A fresh script per case drops the recorded inputs and the call counter along with the
        // old answers, so the expected number of runs counts from zero.
        hx_ = PiastreScriptate{};
        s.LENEFFETTIVA = c.effettiva;
        hx_.conteggi = c.conteggi;
        hx_.risultati = {{Piastra(1, 1000, 1200, 900), Piastra(1, 1100, 1300, 950)},
                         {Piastra(1, 1200, 1400, 990), Piastra(1, 1200, 1500, 995)}};
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(hx_.selezioni, c.selezioni);
        EXPECT_EQ(sel().NumeroRisultati(), c.risultati);
        EXPECT_EQ(sel().Fine(), c.fine);
        EXPECT_EQ(rec->texts(), c.box.isEmpty() ? QStringList{} : QStringList{c.box});
        ASSERT_EQ(int(sel().IngressiInviati().size()), c.selezioni);
        const auto& primo = sel().IngressiInviati().front();
        // The sign of input 30 carries the meaning of the length: negative for a free length,
        // where LUNGHEZZAMAX is a bound, positive when the length is imposed. The retry differs
        // from the first run in this sign.
        EXPECT_EQ(primo[30], c.effettiva ? s.LUNGHEZZAMAX : -s.LUNGHEZZAMAX);
        if (c.selezioni == 2) {
            // The same record with the length imposed.
            auto secondo = sel().IngressiInviati()[1];
            EXPECT_EQ(secondo[30], +s.LUNGHEZZAMAX);
            // Putting the first run's value back into slot 30 and comparing the whole record shows
            // that the retry changed that slot and no other.
            secondo[30] = primo[30];
            EXPECT_EQ(secondo, primo);
        }
        if (c.fine == Fine::Successo) {
            // POS holds a result index, not a row number, so it is compared with the result shown
            // in the top row. The top row is the cheapest, and the run picks it without a click.
            EXPECT_EQ(s.POS, Ordine(sel()).front());
            EXPECT_EQ(s.Valida, 1);
        } else {
            EXPECT_EQ(s.POS, -1);
            EXPECT_TRUE(sel().RigheGriglia().empty());
        }
    }
}

// An exception from the component must not leave the run or spoil the section. The list ends empty
// and POS is -1, but Valida stays 1, so a later run with a working component can start from the
// same section.
TEST_F(SelezioneStatico, AComponentFailureEndsTheRunWithItsMakersMessage) {
    for (int ditta : {1, 3, 4}) {
        SCOPED_TRACE(ditta);
        offer_.TestMode = false;
        Sezione& s = piastra(ditta);
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.lancia = true;
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(sel().Fine(), Fine::Eccezione);
        EXPECT_EQ(sel().NumeroRisultati(), 0);
        EXPECT_EQ(s.POS, -1);
        EXPECT_EQ(s.Valida, 1);
        // The first maker's failure says so; Hoval's and ERI's are quiet.
        EXPECT_EQ(rec->texts(), ditta == 1 ? QStringList{NessunRisultato(0)} : QStringList{});
    }
    // A parameter table of two rows cannot give the first maker's record.
    Sezione& s = piastra();
    // The new script no longer throws and counts from zero. The exception expected next can
    // therefore come only from building the input record, which the zero calls of the component
    // confirm.
    hx_ = PiastreScriptate{};
    offer_.ParametriCalcolo = {1, 2};
    offer_.TestMode = true;
    sel().OnCalcola();
    EXPECT_EQ(sel().Fine(), Fine::Eccezione);
    EXPECT_EQ(hx_.selezioni, 0);
    // None: the efficiency goes as asked.
    offer_.ParametriCalcolo.clear();
    // The same section runs again once the table is empty: an empty table is accepted, whereas one
    // of two rows is not. Input 17 then equals MINREND with no correction applied.
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1200, 900)}};
    sel().OnCalcola();
    ASSERT_EQ(sel().Fine(), Fine::Successo);
    EXPECT_EQ(sel().IngressiInviati().back()[17], s.MINREND);
}

// ---- Acceptance ----------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, EachLimitAcceptsItsEdgeAndDropsWhatPassesIt) {
    // The pairs sit one step apart around a limit: length 2000 against 2001, height 1200 against
    // 1201. For maker 3 the packs are added up first, so two of 1000 give 2000 and pass, while two
    // of 1001 give 2002 and fail.
    offer_.TestMode = true;
    struct Caso {
        const char* nome;
        int ditta;
        RispostaPiastra r;
        bool accettato;
    } casi[] = {
        {"maker 1 length at the limit", 1, Piastra(1, 1000, 2000, 900), true},
        {"maker 1 length above", 1, Piastra(1, 1000, 2001, 900), false},
        {"maker 1 height at the limit", 1, Piastra(1, 1200, 1000, 900), true},
        {"maker 1 height above", 1, Piastra(1, 1201, 1000, 900), false},
        {"maker 1 no exchanger", 1, Piastra(1, 1000, 1000, 900, 0), false},
        // A counter-flow pack's height is its diagonal / 1.4142, cut: 1698 -> 1200, 1699 -> 1201.
        {"maker 1 counter-flow at the limit", 1,
         Piastra(1, 1698, 1000, 900, 1, 120, QStringLiteral("UZ 1698")), true},
        {"maker 1 counter-flow above", 1, Piastra(1, 1699, 1000, 900, 1, 120, QStringLiteral("UZ 1699")),
         false},
        {"Hoval two packs at the limit", 3, Piastra(3, 1000, 1000, 900, 2), true},
        {"Hoval two packs above", 3, Piastra(3, 1000, 1001, 900, 2), false},
        {"Hoval height above", 3, Piastra(3, 1201, 1000, 900), false},
        {"ERI length at the limit", 4, Piastra(4, 1000, 2000, 900), true},
        {"ERI length above", 4, Piastra(4, 1000, 2001, 900), false},
        {"ERI excluded model", 4, Piastra(4, 1000, 1000, 900, 1, 120, QStringLiteral("XQSX-I-3-180/H")),
         false},
        {"ERI other model", 4, Piastra(4, 1000, 1000, 900, 1, 120, QStringLiteral("QSX-I-3-250")), true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The height limit is set after piastra() and before the run, for every case, so that 1200
        // and 1201 fall on its two sides.
        piastra(c.ditta).LATOMAX = 1200;
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {{c.r}};
        sel().OnCalcola();
        // ERI runs twice on the same answer.
        EXPECT_EQ(sel().NumeroRisultati(), c.accettato ? (c.ditta == 4 ? 2 : 1) : 0);
    }
}

TEST_F(SelezioneStatico, HovalAndERICompareTheLengthWithTheLimitsMagnitude) {
    offer_.TestMode = true;
    for (int ditta : {3, 4}) {
        SCOPED_TRACE(ditta);
        Sezione& s = piastra(ditta);
        // A negative limit must not refuse every plate. Compared with its magnitude 2000, the
        // plate of length 2000 passes and the one of 2001 is dropped, in each run.
        s.LUNGHEZZAMAX = -2000;
        hx_ = PiastreScriptate{};
        hx_.conteggi = {2};
        hx_.risultati = {{Piastra(ditta, 1000, 2000, 900), Piastra(ditta, 1000, 2001, 800)}};
        sel().OnCalcola();
        ASSERT_EQ(sel().NumeroRisultati(), ditta == 4 ? 2 : 1) << "ERI runs twice";
        EXPECT_EQ(sel().RisultatoLista(0)->rLUNGHEZZA, 2000);
    }
}

TEST_F(SelezioneStatico, TheERIEdgeTakesTheSideRowOfTheHeight) {
    offer_.TestMode = true;
    Sezione& s = piastra(4);
    ASSERT_TRUE(s.SetValoreAccessorio(89, 236));
    // Side row 1000 of the catalogue: side 1000, length 1410. The edge of a
    // 1000 mm pack with rQUOTE[5] = 60: (int)((int)((1000 + 60) * 0.5) * 1.41) = 747.
    const int bordo = int(int((1000 + 60) * 0.5) * 1.41);
    // Fixes the arithmetic with both cuts: 1060 * 0.5 = 530, then 530 * 1.41 = 747.3, cut to 747.
    // The loop below puts the limit exactly there and one below.
    ASSERT_EQ(bordo, 747);
    for (const auto& [lato, accettato] : std::vector<std::pair<double, bool>>{{747, true}, {746, false}}) {
        s.LATOMAX = lato;
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(4, 700, 1000, 900)}};
        auto& r = hx_.risultati[0][0];
        // The plate is built with height 700 and this slot is then set to 1000, the height that
        // has a side row, so the run works out the edge of 747 computed above.
        r.out[51] = 1000;
        sel().OnCalcola();
        // The pack's height 1000 is above LATOMAX here: only the edge rule decides for ERI.
        EXPECT_EQ(sel().NumeroRisultati() > 0, accettato) << lato;
    }
    // A height without a side row: the edge from the pack alone, both dimensions 0.
    sel().TrovaLatoERI(999);
    EXPECT_EQ(s.DimensioneLato1, 0);
    EXPECT_EQ(s.DimensioneLato2, 0);
    sel().TrovaLatoERI(1000);
    EXPECT_EQ(s.DimensioneLato1, 1000);
    EXPECT_EQ(s.DimensioneLato2, 1410);
    // Another maker or no height: none.
    s.COSTRUTTORE = 1;
    // The height 1000 was found a moment ago, so the zero here comes from the maker alone. The
    // last call set the dimensions, which shows that this refusal clears them too.
    sel().TrovaLatoERI(1000);
    EXPECT_EQ(s.DimensioneLato1, 0);
    s.COSTRUTTORE = 4;
    sel().TrovaLatoERI(0);
    EXPECT_EQ(s.DimensioneLato2, 0);
    // With a bypass the key is the bypass side.
    ASSERT_TRUE(s.SetValoreAccessorio(89, 237));
    // The row whose bypass side is 800 has the plain side 1000, and DimensioneLato1 takes the
    // plain side. The key changes with option 89, the stored dimension does not.
    sel().TrovaLatoERI(800);
    EXPECT_EQ(s.DimensioneLato1, 1000);
}

// ---- ERI's two runs and Hoval's one ----------------------------------------------------------------------

TEST_F(SelezioneStatico, ERIRunsTwiceAndListsBothRunsInOrder) {
    // Option 89 decides the pair of values sent in input 13: 3 then 7 with 237, 4 then 9 with 236.
    // The order of the pair matters, since the results are listed in the order of the runs.
    struct Caso {
        int opzione89;
        int prima, seconda;
    } casi[] = {{237, 3, 7}, {236, 4, 9}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.opzione89);
        offer_.TestMode = true;
        Sezione& s = piastra(4);
        ASSERT_TRUE(s.SetValoreAccessorio(89, c.opzione89));
        hx_ = PiastreScriptate{};
        hx_.conteggi = {2, 1};
        hx_.risultati = {{Piastra(4, 1000, 1000, 900, 1, 120, QStringLiteral("A1")),
                          Piastra(4, 1000, 1100, 950, 1, 120, QStringLiteral("A2"))},
                         {Piastra(4, 1000, 1200, 800, 1, 120, QStringLiteral("B1"))}};
        sel().OnCalcola();
        ASSERT_EQ(hx_.ingressi.size(), 2u);
        EXPECT_EQ(hx_.ingressi[0][13], c.prima);
        EXPECT_EQ(hx_.ingressi[1][13], c.seconda);
        EXPECT_EQ(hx_.ingressi[1][52], 0);
        ASSERT_EQ(sel().NumeroRisultati(), 3);
        EXPECT_EQ(sel().RisultatoLista(0)->Codice(), QStringLiteral("A1"));
        EXPECT_EQ(sel().RisultatoLista(2)->Codice(), QStringLiteral("B1"));
        // The prices are 900 and 950 from the first run and 800 from the second. The list keeps
        // A1, A2, B1, while the grid sorts by price and so starts with result 2.
        EXPECT_EQ(Ordine(sel()), (std::vector<int>{2, 0, 1}));
    }
    // Both runs empty: the first run's code; results of run 1 all dropped: code 0.
    struct Vuoto {
        // In the second case the first run reports one plate, but its length 9000 is over the
        // limit. A positive count is no error code, so the box is that of code 0, and the second
        // run's -5 is not used.
        std::vector<int> conteggi;
        QString box;
    } vuoti[] = {{{-25, 0}, T(1142074)}, {{1, -5}, T(1140220)}};
    for (const Vuoto& v : vuoti) {
        offer_.TestMode = false;
        piastra(4);
        hx_ = PiastreScriptate{};
        hx_.conteggi = v.conteggi;
        hx_.risultati = {{Piastra(4, 1000, 9000, 900)}};
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(sel().Fine(), Fine::NessunRisultato);
        EXPECT_EQ(rec->texts(), QStringList{v.box});
    }
    // Hoval runs once and shows its code.
    offer_.TestMode = false;
    piastra(3);
    hx_ = PiastreScriptate{};
    // A negative count is an error code with its sign turned: -9999998 becomes 9999998, for which
    // maker 3 has the general text.
    hx_.conteggi = {-9999998};
    ScopedRecordingNotifier rec;
    sel().OnCalcola();
    EXPECT_EQ(hx_.selezioni, 1);
    EXPECT_EQ(rec->texts(), QStringList{T(1160000)});
    EXPECT_EQ(sel().Fine(), Fine::NessunRisultato);
}

// ---- The module loop of product line 2
// ---------------------------------------------------------------------

TEST_F(SelezioneStatico, ProductLineTwoRunsOncePerModuleAndTakesTheModulesValues) {
    // Selected before any section is prepared, because the module loop exists only in this product
    // line. In the other tests of this suite the same call of OnCalcola does not walk through
    // Modelli.
    ASSERT_TRUE(SetLineaProdotto(2));
    offer_.TestMode = true;
    auto riga = [](int ricircolo, int altezza, int bypass) {
        RecupModelInfo m;
        m.tiporec = 3;
        m.Ricircolo = ricircolo;
        m.altezza = altezza;
        m.lunghezza = 2000;
        m.BYPASS = bypass;
        m.passoaletta = 2;
        m.PORTATA = 4000;
        return m;
    };
    for (int ditta : {1, 3, 4}) {
        SCOPED_TRACE(ditta);
        Sezione& s = piastra(ditta);
        // Three rows, of which the middle one needs recirculation. With that damper off, the first
        // and third rows run and receive the first and second scripted answers, so result 1
        // belongs to the row of height 1300.
        s.Modelli = {riga(0, 1000, 0), riga(1, 1200, 1), riga(0, 1300, 1)};
        ASSERT_TRUE(s.GetSerranda(2)->SetValoreAccessorio(121, 316));
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(ditta, 1000, 1000, 900)}, {Piastra(ditta, 1000, 1100, 800)}};
        sel().OnCalcola();
        // Without a recirculation damper the recirculation row is skipped.
        EXPECT_EQ(hx_.selezioni, 2);
        ASSERT_EQ(sel().NumeroRisultati(), 2);
        // The module's height and bypass are carried on the result for makers 1 and 4. For maker 3
        // the test makes no claim about these fields.
        if (ditta != 3) {
            EXPECT_EQ(sel().RisultatoLista(0)->rALTEZZAREC, 1000);
            EXPECT_EQ(sel().RisultatoLista(1)->rALTEZZAREC, 1300);
            EXPECT_EQ(sel().RisultatoLista(1)->rBYPASSJOV, 1);
        }
        // The chosen module fixes the bypass and the limits.
        ASSERT_EQ(s.POS, 1);
        if (ditta != 3) {
            EXPECT_EQ(s.GetValoreAccessorio(89), 237);
        }
        // The new limits are the size of the chosen pack, 1100 long and 1000 high, not the 2000
        // and 1300 of its model row. A later run from this section therefore starts from tighter
        // limits.
        EXPECT_EQ(s.LUNGHEZZAMAX, 1100);
        EXPECT_EQ(s.LATOMAX, 1000);
    }
    // The drops are judged in product line 2 (the first maker and ERI).
    Sezione& s = piastra(1);
    s.Modelli = {riga(0, 1000, 0)};
    hx_ = PiastreScriptate{};
    hx_.conteggi = {2};
    // Exhaust drops 250 (at the limit) and 251 (above).
    hx_.risultati = {{Piastra(1, 1000, 1000, 900, 1, 246), Piastra(1, 1000, 1000, 800, 1, 247)}};
    sel().OnCalcola();
    ASSERT_EQ(sel().NumeroRisultati(), 1);
    EXPECT_EQ(sel().RisultatoLista(0)->rPREZZO, 900);
    // No model row: the run stops before anything.
    s.Modelli.clear();
    hx_ = PiastreScriptate{};
    sel().OnCalcola();
    EXPECT_EQ(sel().Fine(), Fine::FermataPresto);
    EXPECT_EQ(hx_.selezioni, 0);
    // Hoval: an empty list after the last row shows the last row's code.
    offer_.TestMode = false;
    Sezione& h = piastra(3);
    h.Modelli = {riga(0, 1000, 0), riga(0, 1200, 0)};
    hx_ = PiastreScriptate{};
    // The two rows answer with different codes, -4 and -9999998. No plate is listed in either, so
    // the message waits for the end of the loop.
    hx_.conteggi = {-4, 9999998 * -1};
    ScopedRecordingNotifier rec;
    sel().OnCalcola();
    EXPECT_EQ(rec->texts(), QStringList{T(1160000)});
    EXPECT_EQ(sel().Fine(), Fine::NessunRisultato);
}

// ---- The adiabatic summer return ------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheAdiabaticExchangerSendsTheHumidifiedReturnAir) {
    offer_.TestMode = true;
    for (int ditta : {1, 3}) {
        SCOPED_TRACE(ditta);
        Sezione& s = piastra(ditta);
        s.SetAdiabatico();
        s.EFFADIABATICO = 85;
        s.TEMPESTRIC = 26;
        s.UMESTRIC = 50;
        double t = 0, ur = 0;
        // The expected state comes from the section's own conversion on the same inputs, 26
        // degrees and 50 percent. When it reports no conversion, the stored pair is expected, so
        // the test holds on both outcomes.
        const bool convertito = s.CalcolaUscitaAdiabatica(false, true, 26, 50, &t, &ur);
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(ditta, 1000, 1000, 900)}};
        sel().OnCalcola();
        ASSERT_FALSE(hx_.ingressi.empty());
        const auto& in = hx_.ingressi.front();
        double tr = 0, urr = 0;
        sel().StatoRipresaEstate(tr, urr);
        EXPECT_EQ(tr, convertito ? t : 26.0);
        EXPECT_EQ(urr, convertito ? ur : 50.0);
        // Hoval's summer return in [82], [83]; the first maker's other season in [44], [45].
        EXPECT_DOUBLE_EQ(ditta == 3 ? in[82] : in[44], tr);
        EXPECT_DOUBLE_EQ(ditta == 3 ? in[83] : in[45], urr);
        // The plain exchanger sends the stored state.
        s.IsRecAdiabatico = false;
        sel().StatoRipresaEstate(tr, urr);
        EXPECT_EQ(tr, 26);
        EXPECT_EQ(urr, 50);
    }
}

// ---- The grid --------------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheGridListsTheCheapestFirstInAnyLocale) {
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Copied into a string at once, because the pointer setlocale returns may be overwritten by
    // the next call, and the old name is needed to put the locale back.
    const std::string c = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    offer_.TestMode = true;
    Sezione& s = piastra();
    hx_.conteggi = {6};
    // Sorting must use the numbers, not their printed text, which in Italian has a decimal comma.
    // The prices are 900, 700, 800, 1000.5, 700 and 50. The two models beginning with E, in either
    // case, are hidden, so the cheapest of all, at 50, is not chosen.
    hx_.risultati = {{Piastra(1, 1000, 1000, 900), Piastra(1, 1000, 1000, 700), Piastra(1, 1000, 1000, 800),
                      Piastra(1, 1000, 1000, 1000.5, 1, 120, QStringLiteral("e-PX 1")),
                      Piastra(1, 1000, 1000, 700),
                      Piastra(1, 1000, 1000, 50, 1, 120, QStringLiteral("EPX 2"))}};
    sel().OnCalcola();
    // The "E" models are listed but not shown; equal prices keep the list's order.
    EXPECT_EQ(sel().NumeroRisultati(), 6);
    ASSERT_EQ(Ordine(sel()), (std::vector<int>{1, 4, 2, 0}));
    EXPECT_EQ(sel().RigheGriglia()[0].celle[CSelezioneStatico::kColPrezzo], QStringLiteral("700"));
    EXPECT_TRUE(sel().RigheGriglia()[0].spuntata);
    EXPECT_EQ(s.POS, 1);
    EXPECT_FALSE(s.IsErroreCalcolo());
    // Ticking the last row gives result 0; another column changes nothing.
    EXPECT_EQ(sel().ClickCella(4, 2), -1);
    EXPECT_EQ(sel().ClickCella(5, 1), -1);
    EXPECT_EQ(sel().ClickCella(4, 1), 0);
    // One row at a time is ticked: the accepted click on the last row takes the tick from the
    // first, which the run had chosen.
    EXPECT_FALSE(sel().RigheGriglia()[0].spuntata);
    EXPECT_EQ(sel().RigheGriglia()[3].celle[CSelezioneStatico::kColRadio], QStringLiteral("1"));
    std::setlocale(LC_NUMERIC, c.c_str());
    QLocale::setDefault(prima);
    // Hoval shows its "E" models; one shown row is a selection, no grid row is an error.
    piastra(3);
    hx_ = PiastreScriptate{};
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(3, 1000, 1000, 900, 1, 120, QStringLiteral("EHX"))}};
    sel().OnCalcola();
    ASSERT_EQ(sel().RigheGriglia().size(), 1u);
    EXPECT_FALSE(sezione_->IsErroreCalcolo());
    // Every result hidden: the no-row ending with its text.
    offer_.TestMode = false;
    piastra(1);
    hx_ = PiastreScriptate{};
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900, 1, 120, QStringLiteral("EPX"))}};
    ScopedRecordingNotifier rec;
    sel().OnCalcola();
    EXPECT_EQ(sel().Fine(), Fine::GrigliaVuota);
    EXPECT_EQ(rec->texts(), QStringList{NessunRisultato(0)});
    // When no row can be shown, the results are dropped as well. This differs from the run above,
    // where the hidden plates stayed in the list of 6 because others were visible.
    EXPECT_EQ(sel().NumeroRisultati(), 0);
}

TEST_F(SelezioneStatico, TheGridShowsTheSeasonsAndTheErPColour) {
    Sezione& s = piastra();
    offer_.TestMode = true;
    offer_.ECO = 1;
    // The ErP efficiency decides when it is not 0, otherwise the side efficiency stands in for it:
    // 72.94 with 80 is under the limit in spite of the 80. The value is rounded to one decimal
    // before the comparison, so 72.94 counts as 72.9 and 72.96 as 73.0.
    struct Caso {
        double erp, lato1;
        bool gialla;
    } casi[] = {{72.94, 80, true}, {72.96, 60, false}, {0, 72.94, true}, {0, 72.96, false}};
    for (const Caso& c : casi) {
        SRecuResult r;
        r.rRENDERP = c.erp;
        r.rRENDLATO1 = c.lato1;
        EXPECT_EQ(sel().SottoLimiteErP(r), c.gialla) << c.erp << " " << c.lato1;
    }
    {
        // The limit depends on the date, so the clock is fixed for this block and released at its
        // end. On this day it is 67, and the same rounding applies: 66.94 becomes 66.9 and falls
        // short, 66.96 becomes 67.0 and passes.
        ScopedFixedClock prima(QDateTime(QDate(2017, 11, 10), QTime(12, 0)));
        EXPECT_EQ(sel().LimiteErP(), 67);
        SRecuResult r;
        r.rRENDERP = 66.94;
        EXPECT_TRUE(sel().SottoLimiteErP(r));
        r.rRENDERP = 66.96;
        EXPECT_FALSE(sel().SottoLimiteErP(r));
    }
    // The row and the label of a chosen result below the limit.
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    hx_.risultati[0][0].out[58] = 60;
    sel().OnCalcola();
    ASSERT_EQ(sel().RigheGriglia().size(), 1u);
    EXPECT_TRUE(sel().RigheGriglia()[0].gialla);
    EXPECT_EQ(sel().AvvisoEcodesign(), T(157391));
    offer_.ECO = 0;
    // The colour depends on the unit's ECO field, and the grid takes up the change through this
    // call. Without it the rows would keep the colour given when they were filled.
    sel().OnUnitaCambiata();
    EXPECT_FALSE(sel().RigheGriglia()[0].gialla);
    // Winter columns 4 to 12, summer 14 to 19; summer only swaps the blocks.
    for (bool inverno : {true, false}) {
        s.CALCOLOINVERNO = inverno;
        s.CALCOLOESTATE = !inverno;
        sel().OnCalcola();
        // Taken after the run, since each run fills the grid and the list anew. A reference kept
        // from the earlier pass could point to a row that no longer exists.
        const RigaGrigliaStatico& r = sel().RigheGriglia()[0];
        const SRecuResult& c = *sel().RisultatoLista(0);
        // The columns keep their season, but the record does not: its plain fields hold the season
        // the run calculated and the EST fields the other one. In a summer run the winter columns
        // therefore read the EST fields.
        EXPECT_EQ(r.celle[4], FormatNumber(inverno ? c.rPOTENZA : c.rPOTENZAEST, 2)) << inverno;
        EXPECT_EQ(r.celle[5], FormatNumber(inverno ? c.rDPESTERNA : c.rDPESTERNAEST, 0)) << inverno;
        EXPECT_EQ(r.celle[15], FormatNumber(inverno ? c.rDPESTERNAEST : c.rDPESTERNA, 0)) << inverno;
        EXPECT_EQ(r.celle[12], FormatNumber(inverno ? c.rURESTERNA : c.rURESTERNAEST, 2)) << inverno;
        EXPECT_EQ(r.celle[2], QStringLiteral("PX 1000"));
        EXPECT_TRUE(r.celle[13].isEmpty());
        EXPECT_EQ(r.valori[20], RoundTo(CSelezioneStatico::EfficienzaEco(c), 1));
    }
}

// ---- Eurovent scaling
// ---------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheEuroventCoefficientsScaleEveryResult) {
    offer_.TestMode = true;
    Sezione& s = piastra();
    infoCfgCoeffEurovent k;
    ASSERT_TRUE(offer_.GetCoeffEurovent(k));
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    sel().OnCalcola();
    ASSERT_EQ(sel().NumeroRisultati(), 1);
    const SRecuResult& c = *sel().RisultatoLista(0);
    // The drops are cut to whole numbers after scaling, not rounded, while power and efficiency
    // keep their decimals. A coefficient of 0.99 would turn 120 into 118.8 and then 118.
    EXPECT_EQ(c.rDPESTERNA, int(120 * k.DPAIR_EST_RECSTAT));
    EXPECT_EQ(c.rDPESPULSA, int(124 * k.DPAIR_ESP_RECSTAT));
    EXPECT_DOUBLE_EQ(c.rPOTENZA, 42.5 * k.POT_RECSTAT);
    EXPECT_DOUBLE_EQ(c.rRENDLATO1, 71.25 * k.POT_RECSTAT);
    // The coefficient scales the change along the plate, not the temperature itself: the outlet
    // moves towards the inlet of its own stream. With a coefficient of 1 it would stay at 12.5.
    // The exhaust stream falls from its inlet, so its difference is taken the other way round.
    EXPECT_NEAR(c.rTESTERNA, (12.5 - s.TEMPESTERNA) * k.POT_RECSTAT + s.TEMPESTERNA, 1e-9);
    EXPECT_NEAR(c.rTESPULSA, s.TEMPESPULSA - (s.TEMPESPULSA - 4.5) * k.POT_RECSTAT, 1e-9);
    EXPECT_NEAR(c.rTESTERNAEST, (27.5 - s.TEMPESTEST) * k.POT_RECSTAT + s.TEMPESTEST, 1e-9);
    const CGas gas;
    // The humidity ratio has to follow the scaled temperature. Taken from the outlet before
    // scaling, it would not match the temperature and relative humidity stored beside it.
    EXPECT_NEAR(c.rXESTERNA, gas.GetHumidityRatio(c.rTESTERNA, c.rURESTERNA, 1.01325), 1e-12);
}

// ---- The choice -------------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheChoiceFillsTheRecordsTheUnitAndTheBanks) {
    offer_.TestMode = true;
    Sezione& s = piastra();
    ASSERT_TRUE(s.SetValoreAccessorio(152, 393));
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1100, 900, 2)}};
    // Two packs of 1100 make 2200, so the limit is raised to 2500 to let them through the length
    // check.
    s.LUNGHEZZAMAX = 2500;
    sel().OnCalcola();
    ASSERT_EQ(s.POS, 0);
    const SRecuResult& r = s.Risultato;
    const SRecuResult& v = s.RisultatoVerifica;
    // The other season's figures, side efficiencies included.
    EXPECT_EQ(v.rRENDLATO1, RoundTo(r.rRENDLATO1EST, 2));
    EXPECT_EQ(v.rPOTENZA, RoundTo(r.rPOTENZAEST, 2));
    EXPECT_EQ(v.rDPESTERNA, r.rDPESTERNAEST);
    EXPECT_EQ(v.rTESTERNA, RoundTo(r.rTESTERNAEST, 2));
    EXPECT_EQ(v.Codice(), r.Codice());
    EXPECT_EQ(v.rNUMREC, 2);
    // The unit's design conditions.
    EXPECT_EQ(offer_.TEMPINVESTERNA, s.TEMPESTERNA);
    EXPECT_EQ(offer_.UMESTESTERNA, s.UMESTEST);
    EXPECT_EQ(offer_.PORTESTESTERNA, s.PORTESTERNA);
    EXPECT_EQ(offer_.PORTINVESTERNA, s.PORTESTERNA);
    // Both banks: the pack's height, the packs' length + 100, the outdoor-air flow.
    for (const CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp}) {
        EXPECT_EQ(b->AltezzaBanco, 1000);
        // For two packs of 1100 the width is 2300. The length counts once per pack, the extra 100
        // once for the whole bank. Both banks get the outdoor-air flow, the one on the exhaust
        // side included.
        EXPECT_EQ(b->BaseBanco, 2 * 1100 + 100);
        EXPECT_EQ(b->PortataBanco, s.PORTESTERNA);
    }
    // The first argument is the bank, and an option has a meaning only for its own bank: 571 gives
    // 3 for bank 1 and 0 for bank 0.
    EXPECT_EQ(CSelezioneStatico::OpzioneBanco(0, 393), 2);
    EXPECT_EQ(CSelezioneStatico::OpzioneBanco(1, 571), 3);
    EXPECT_EQ(CSelezioneStatico::OpzioneBanco(0, 571), 0);
    EXPECT_EQ(s.FiltroRec.IdPerdite, 302 + 0);
    EXPECT_EQ(s.FiltroRecEsp.IdPerdite, 103);
    // An index outside the list changes nothing.
    const QString prima = s.Risultato.Codice();
    // The list holds one result, so 0 is the only valid index. A refused index answers 1 and
    // leaves the previous choice whole, both POS and the record.
    EXPECT_EQ(sel().OnRisultatoScelto(-1), 1);
    EXPECT_EQ(sel().OnRisultatoScelto(5), 1);
    EXPECT_EQ(s.POS, 0);
    EXPECT_EQ(s.Risultato.Codice(), prima);
}

TEST_F(SelezioneStatico, ATallExchangerPutsSectionsInFrontOfTheUnit) {
    offer_.TestMode = true;
    // Count and first type are taken before any run, so the end of the test can show that the unit
    // came back to the same layout after sections were put in and taken out.
    const int sezioni = offer_.GetNumSezioni();
    const int tipoPrima = offer_.GetSezione(0)->IdSezione;
    Sezione& s = piastra();
    // Raised so that plates of 1300 and 1301 pass the height check. Otherwise the second would be
    // dropped before the question of added sections arose.
    s.LATOMAX = 2000;
    for (const auto& [h, aggiunte] : std::vector<std::pair<int, bool>>{{1300, false}, {1301, true}}) {
        SCOPED_TRACE(h);
        hx_ = PiastreScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {{Piastra(1, h, 1000, 900)}};
        sel().OnCalcola();
        ASSERT_EQ(s.POS, 0);
        EXPECT_EQ(sel().SezioniAggiunte(), aggiunte);
        // Both new sections go in at the front, so the positions of the sections behind them shift
        // by two. Code that stored a position before the choice has to read it again.
        EXPECT_EQ(offer_.GetNumSezioni(), sezioni + (aggiunte ? 2 : 0));
        if (aggiunte) {
            EXPECT_EQ(offer_.GetSezione(0)->IdSezione, SezCameraMiscela);
            EXPECT_EQ(offer_.GetSezione(1)->IdSezione, SezFiltroCella);
            EXPECT_TRUE(offer_.GetSezione(0)->OnTop);
            // With a filter section now standing in front, the exchanger's own filter is given up:
            // both bank options change and ConFiltroRec goes false.
            EXPECT_EQ(s.GetValoreAccessorio(152), 550);
            EXPECT_EQ(s.GetValoreAccessorio(206), 572);
            EXPECT_FALSE(s.ConFiltroRec);
            // Without a main window the added sections still take their
            // options and the unit's machine, as the window's own insertion
            // and recalculation give them: a section left invalid would
            // leave the unit's fans no line drops.
            for (int i = 0; i < 2; ++i) {
                CBaseSect* nuova = offer_.GetSezione(i);
                SCOPED_TRACE(nuova->IdSezione);
                EXPECT_FALSE(nuova->Accessori.isEmpty());
                EXPECT_EQ(nuova->IdMacchinaDati, offer_.IDMacchina);
                EXPECT_TRUE(nuova->IsValida());
            }
            for (int i = 0; i < offer_.GetNumSezioni(); ++i) {
                if (auto* f = dynamic_cast<CVentMandata*>(offer_.GetSezione(i))) {
                    EXPECT_GE(f->CalcPerditeLinea(), 0) << "the fan at position " << f->Posizione;
                }
            }
        }
    }
    // A lower exchanger takes them away again.
    hx_ = PiastreScriptate{};
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    sel().OnCalcola();
    // SezioniAggiunte remembers that the two sections came from the choice, which is what lets a
    // lower plate remove them and leave the unit's own sections in place.
    EXPECT_FALSE(sel().SezioniAggiunte());
    EXPECT_EQ(offer_.GetNumSezioni(), sezioni);
    EXPECT_EQ(offer_.GetSezione(0)->IdSezione, tipoPrima);
}

TEST_F(SelezioneStatico, ThePressureCheckTakesTheLaterFanOfEachRole) {
    Sezione& s = piastra();
    offer_.TestMode = false;
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    // Sets the admissible difference that the result will report, low enough for the figures below
    // to fall on both sides of it.
    hx_.risultati[0][0].out[111] = 400;
    {
        // Takes up the boxes of this first run, so that the recorder opened later starts empty and
        // counts only the direct calls of the check.
        ScopedRecordingNotifier muto;
        sel().OnCalcola();
    }
    ASSERT_EQ(s.Risultato.rDPAMMISSIBILE, 400);
    // The unit's fan, then a return fan and a second supply fan behind it.
    std::vector<CVentMandata*> ventilatori;
    for (int i = 0; i < offer_.GetNumSezioni(); ++i)
        if (auto* f = dynamic_cast<CVentMandata*>(offer_.GetSezione(i))) ventilatori.push_back(f);
    ASSERT_EQ(ventilatori.size(), 1u);
    for (int k = 0; k < 2; ++k) {
        auto* f = dynamic_cast<CVentMandata*>(offer_.AddSezione(SezVentilatore, -1));
        ASSERT_TRUE(f);
        ventilatori.push_back(f);
    }
    for (CVentMandata* f : ventilatori) {
        // The three fans get equal settings first, so the figures below depend only on the role,
        // the deck and the losses that are then set one by one.
        f->ripresa = false;
        f->OnTop = false;
        f->extrapress = 30;
        f->staticautile = 170;
    }
    CVentMandata* primaMandata = ventilatori[0];
    CVentMandata* ripresa = ventilatori[1];
    CVentMandata* mandata = ventilatori[2];
    ripresa->ripresa = true;
    s.PRESSRIPRESA = 100;
    s.PRESSMANDATA = 50;
    // The earlier supply fan gets 900 so that using it would show: the difference would be 100 -
    // 1000 = -900, beyond the limit. The expected -200 comes from the later fan.
    primaMandata->perditeInterne = 900;
    mandata->perditeInterne = 200;
    ripresa->perditeInterne = 150;
    // a = 100 + 200 (the later supply fan), b = 150 - 50: -200, within 400.
    ScopedRecordingNotifier rec;
    EXPECT_TRUE(sel().ControllaPressioni(false));
    // The difference is b - a = 100 - 300 = -200. It keeps its sign in the section, but the limit
    // of 400 applies to its magnitude.
    EXPECT_EQ(s.DiffPressioni, -200);
    EXPECT_EQ(s.GetDifferenzaPressione(), -200);
    EXPECT_EQ(s.GetLimiteDifferenzaPressione(), 400);
    EXPECT_TRUE(s.PressioniOk);
    EXPECT_TRUE(rec->texts().isEmpty());
    // A return fan on the upper deck adds its pressures: b = 100 + 200.
    ripresa->OnTop = true;
    EXPECT_TRUE(sel().ControllaPressioni(true));
    // The upper-deck fan adds 30 + 170 = 200 to b, so 100 becomes 300 and cancels the 300 of the
    // supply side.
    EXPECT_EQ(s.DiffPressioni, 0);
    ripresa->OnTop = false;
    // Beyond the limit: the result stays, the check fails, the notes and the box say so.
    mandata->perditeInterne = 600;
    EXPECT_FALSE(sel().ControllaPressioni(false));
    EXPECT_EQ(s.DiffPressioni, -600);
    EXPECT_FALSE(s.PressioniOk);
    EXPECT_EQ(rec->texts(), QStringList{T(1140345)});
    EXPECT_TRUE(sel().Note().contains(T(1140345)));
    EXPECT_EQ(s.POS, 0);
    // Quiet: no box. The condensate option's own text.
    ASSERT_TRUE(s.SetValoreAccessorio(205, 567));
    EXPECT_FALSE(sel().ControllaPressioni(true));
    // The recorder is the same as before, so a size of 1 means that the box of the earlier call is
    // still the only one. The notes are rewritten even in the quiet call.
    EXPECT_EQ(rec->texts().size(), 1);
    EXPECT_TRUE(sel().Note().contains(T(1140346)));
}

TEST_F(SelezioneStatico, TheNotesNameTheFlowDifferencesAndTheUsage) {
    Sezione& s = piastra();
    offer_.TestMode = true;
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    // A very large admissible difference keeps the pressure note out, so the notes start empty and
    // contain later only what the flows and the usage add.
    hx_.risultati[0][0].out[111] = 1e6;
    sel().OnCalcola();
    ASSERT_EQ(s.POS, 0);
    EXPECT_TRUE(sel().Note().isEmpty());
    s.PORTESTERNA = offer_.GetPortata(99) - 200;
    s.PORTESPULSA = offer_.GetPortata(-1) - 100;
    s.UTILIZZO = 4;
    QString atteso = T(157395) + u'\n' + T(157393);
    atteso.replace(QStringLiteral("(V1)"), QStringLiteral("200"))
        .replace(QStringLiteral("(V2)"), QStringLiteral("100"));
    // Both flows are changed after the run, so the note must be built from the section's present
    // values: 200 missing on the outdoor side and 100 on the exhaust side. The text is also stored
    // in NoteRisultato, as the next check shows.
    EXPECT_EQ(sel().ComponiNote(s.Risultato), atteso);
    EXPECT_EQ(s.NoteRisultato, atteso);
}

// ---- After a load
// -------------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheLoadTakesTheStoredChoiceBack) {
    offer_.TestMode = true;
    Sezione& s = piastra();
    auto script = [this] {
        hx_ = PiastreScriptate{};
        hx_.conteggi = {3};
        hx_.risultati = {{Piastra(1, 1000, 1000, 900, 1, 120, QStringLiteral("PX A")),
                          Piastra(1, 1000, 1000, 700, 1, 120, QStringLiteral("PX B")),
                          Piastra(1, 1000, 1000, 800, 1, 120, QStringLiteral("PX C"))}};
    };
    // The stored code wins over the stored index, the index serves when the code is not in the
    // list, and result 0 is the last resort. The prices make result 1 the cheapest, so the cases
    // that expect 2 or 0 would fail if the run's ordinary choice were kept.
    struct Caso {
        const char* nome;
        int pos;
        QString codice;
        int scelto;
    } casi[] = {
        {"the stored index", 2, QStringLiteral("PX C"), 2},
        {"the stored model at another index", 0, QStringLiteral("PX C"), 2},
        {"a model no longer offered: the stored index", 1, QStringLiteral("PX Z"), 1},
        {"an index beyond the list: the first result", 7, QString(), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        script();
        // What the load leaves: the stored index and model code, the unit loading.
        s.POS = c.pos;
        s.Risultato = SRecuResult{};
        s.Risultato.SetCodice(c.codice);
        // The flag has to be up during the call, as in a real load: with it set, the run fills the
        // list but leaves the stored choice alone, so the index and code can still be matched
        // against the new list.
        offer_.InCaricamento = true;
        RiprendiSelezioneStaticoCaricata(s);
        offer_.InCaricamento = false;
        EXPECT_EQ(s.POS, c.scelto);
        EXPECT_EQ(s.Risultato.Codice(), sel().RisultatoLista(c.scelto)->Codice());
        int spuntate = 0;
        for (const RigaGrigliaStatico& r : sel().RigheGriglia())
            spuntate += r.spuntata;
        // Exactly one tick must remain: matching the stored choice moves the tick and does not add
        // one to a row ticked before.
        EXPECT_EQ(spuntate, 1);
    }
    // Nothing chosen: no run.
    script();
    s.POS = -1;
    RiprendiSelezioneStaticoCaricata(s);
    EXPECT_EQ(hx_.selezioni, 0);
    // A unit without its machine: no run, the stored choice kept.
    script();
    const int macchina = offer_.IDMacchina;
    // Without a machine the list cannot be built, and a run would replace the choice by a failure.
    // The stored index and code are left for later. The id is put back before the checks because
    // the fixture's unit is shared.
    offer_.IDMacchina = -1;
    s.POS = 2;
    s.Risultato = SRecuResult{};
    s.Risultato.SetCodice(QStringLiteral("PX C"));
    RiprendiSelezioneStaticoCaricata(s);
    offer_.IDMacchina = macchina;
    EXPECT_EQ(hx_.selezioni, 0);
    EXPECT_EQ(s.POS, 2);
    EXPECT_EQ(s.Risultato.Codice(), QStringLiteral("PX C"));
}

TEST_F(SelezioneStatico, WhileLoadingTheRunKeepsTheStoredResult) {
    offer_.TestMode = true;
    Sezione& s = piastra();
    // The index 4 lies beyond the single result the run will list. It must survive all the same,
    // since matching it to the list is the task of the step after the load and not of the run.
    s.POS = 4;
    s.Risultato.SetCodice(QStringLiteral("PX STORED"));
    hx_.conteggi = {1};
    hx_.risultati = {{Piastra(1, 1000, 1000, 900)}};
    offer_.InCaricamento = true;
    sel().OnCalcola();
    offer_.InCaricamento = false;
    EXPECT_EQ(sel().Fine(), Fine::Successo);
    EXPECT_EQ(sel().RigheGriglia().size(), 1u);
    EXPECT_EQ(s.POS, 4);
    EXPECT_EQ(s.Risultato.Codice(), QStringLiteral("PX STORED"));
}

// ---- The sides
// -------------------------------------------------------------------------------------------------

TEST_F(SelezioneStatico, TheSidesAreTheMakersRowsInTheirOrder) {
    offer_.TestMode = true;
    for (int ditta : {1, 3, 4}) {
        // Strictly rising POSIZIONE means both sorted and free of duplicates, which matters
        // because an item is found by its place in this list. A maker without sides, like 2, gives
        // an empty list and not an error.
        const auto lati = CSelezioneStatico::LeggiLati(ditta);
        ASSERT_GE(lati.size(), 8u) << ditta;
        for (std::size_t i = 0; i < lati.size(); ++i) {
            EXPECT_EQ(lati[i].TIPOREC, ditta);
            if (i) {
                EXPECT_GT(lati[i].POSIZIONE, lati[i - 1].POSIZIONE);
            }
        }
    }
    EXPECT_TRUE(CSelezioneStatico::LeggiLati(2).empty());
    Sezione& s = piastra(3);
    sel().CaricaLati(false);
    ASSERT_FALSE(sel().LatiRecuperatore().empty());
    EXPECT_EQ(sel().LatiRecuperatore().front().TIPOREC, 3);
    EXPECT_EQ(s.IdLatoScelto, CRecupStaticoSect::LatoPredefinito(3));
    // The same combo item: LATO without bypass, LATO_BYPASS with one; a new run.
    const infoCfgRecuperoLato l = sel().LatiRecuperatore()[2];
    // The run finds no plate here, which does not matter: the count of calls shows that choosing a
    // side starts a run, one per choice since maker 3 runs once.
    hx_.conteggi = {0};
    for (const auto& [opzione, lato] :
         std::vector<std::pair<int, int>>{{236, l.LATO}, {237, l.LATO_BYPASS}}) {
        ASSERT_TRUE(s.SetValoreAccessorio(89, opzione));
        const int prima = hx_.selezioni;
        sel().OnLatoScelto(l.IDLATIRECUPERI);
        EXPECT_EQ(s.LATOMAX, lato);
        EXPECT_EQ(s.IdLatoScelto, l.IDLATIRECUPERI);
        EXPECT_EQ(hx_.selezioni, prima + 1);
    }
    // A side that is not the maker's leaves the limit.
    s.LATOMAX = 1234;
    // An unknown id is ignored, so LATOMAX keeps 1234 and is not reset to a default side.
    sel().OnLatoScelto(-5);
    EXPECT_EQ(s.LATOMAX, 1234);
    // The combo's item after a reload: by id, or with reset by the size text.
    s.IdLatoScelto = l.IDLATIRECUPERI;
    EXPECT_EQ(sel().IndiceLatoCombo(false), 2);
    // With reset true, IdLatoScelto is read as a size and compared with the TAGLIA text, not with
    // the row id. The same field has two meanings, and the argument must match the one it holds at
    // the time. An id found nowhere gives -1, no item.
    s.IdLatoScelto = l.TAGLIA.toInt();
    EXPECT_EQ(sel().IndiceLatoCombo(true), 2);
    s.IdLatoScelto = -1;
    EXPECT_EQ(sel().IndiceLatoCombo(false), -1);
}
