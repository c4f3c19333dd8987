// The wheel selection against a scripted component: the checks before a
// run, the makers' error texts, the endings of a run, each acceptance limit
// on both sides, the Jov model loop, the Eurovent scaling, the grid's rows
// and order, the result choice (records, unit, banks, motor texts,
// warnings) and the choice taken back after a load.
#include "tests/sections/recovery/rotary/selezione/SelezioneFixture.h"

#include "airprops/gas/Gas.h"
#include "foundation/util/Numbers.h"
#include "platform/ui/Clock.h"

#include <QLocale>
#include <clocale>
#include <cmath>
#include <functional>

using namespace zan;
using namespace zantest;

namespace {

using Sezione = CRecupRotativoSect;

// The subclass is empty and only gives the suite its name. The wheel from ruota(), the selection
// from sel(), the scripted component hx_ and the unit offer_ come from the fixture, and the tests
// change them directly.
class Selezione : public SelezioneFixture {};

// Compared whole with the recorded box titles: an error code with a text of its own must carry its
// maker's title, while the general "no result" box has an empty one.
const QString kTitoloOmbrivex = QStringLiteral("Zan - OMBRIVEX INSTALLATION ERROR");
const QString kTitoloHoval = QStringLiteral("Zan - HOVAL INSTALLATION ERROR");

// Builds the expected "no result" text by putting the count in place of (V1) in a local copy of
// text 1140005. A count of -50 appears as "-50", sign included.
QString NessunRisultato(int n) {
    QString t = theTextTable.Text(1140005);
    return t.replace(QStringLiteral("(V1)"), QString::number(n));
}

} // namespace

// ---- The checks before a run -----------------------------------------------------------------------

TEST_F(Selezione, TheChecksStopTheRunBeforeTheComponent) {
    // Every ordered comparison with a NaN is false, so a check written only as "flow <= 0" would
    // let it through. The two cases that use it prove that such a flow or drop stops the run too.
    const double nan = std::nan("");
    struct Caso {
        const char* nome;
        // Breaks one condition on a section that would otherwise pass, so the box found afterwards
        // can be put down to that condition alone. The flow cases stop without a box; the
        // temperatures, the drop and the Hoval pitch each show one.
        std::function<void(Sezione&, COffer&)> prepara;
        int testo; // the box, 0 none
    } casi[] = {
        {"outdoor flow 0", [](Sezione& s, COffer&) { s.PORTESTERNA = 0; }, 0},
        {"exhaust flow below 0", [](Sezione& s, COffer&) { s.PORTESPULSA = -1; }, 0},
        {"outdoor flow not a number", [nan](Sezione& s, COffer&) { s.PORTESTERNA = nan; }, 0},
        {"exhaust flow above the unit's", [](Sezione& s, COffer& o) { s.PORTESPULSA = o.GetPortata(-1) + 1; },
         0},
        {"outdoor flow above the unit's", [](Sezione& s, COffer& o) { s.PORTESTERNA = o.GetPortata(99) + 1; },
         0},
        {"equal winter temperatures", [](Sezione& s, COffer&) { s.TEMPESPULSA = s.TEMPESTERNA = 18; }, 30070},
        {"drop 0", [](Sezione& s, COffer&) { s.DPIMPOSTATA = 0; }, 30080},
        {"drop not a number", [nan](Sezione& s, COffer&) { s.DPIMPOSTATA = nan; }, 30080},
        {"Hoval with pitch 809",
         [](Sezione& s, COffer&) {
             // The maker is changed on the finished section and option 221 then takes 809. The
             // ASSERT sits in a lambda, so a failure there ends the lambda and not the test: the
             // case is marked failed but still runs on.
             s.Ditta = 3;
             ASSERT_TRUE(s.SetValoreAccessorio(221, 809));
         },
         1159999},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // A section is asked for anew in every pass. If the zero flow of an early case stayed on,
        // the later cases would stop at the flow check and never reach the box they expect.
        Sezione& s = ruota();
        c.prepara(s, offer_);
        ScopedRecordingNotifier rec;
        // hx_ is not rebuilt in this loop, so the counter is cleared by hand. A 0 after OnCalcola
        // then means that the component was not reached in this case.
        hx_.selezioni = 0;
        sel().OnCalcola();
        EXPECT_EQ(hx_.selezioni, 0);
        EXPECT_EQ(sel().Fine(), FineSelezione::ControlloFallito);
        EXPECT_TRUE(sel().RigheGriglia().empty());
        EXPECT_EQ(s.Risultato.rVALIDO, -1);
        EXPECT_EQ(s.Valida, 0);
        // The whole list is compared, so a second box would fail the case just as a missing one
        // would.
        EXPECT_EQ(rec->texts(), c.testo ? QStringList{T(c.testo)} : QStringList{});
        // The automatic test shows nothing and stops the same way.
        offer_.TestMode = true;
        // A recorder of its own for the second run: the box that the first run may have shown is
        // not counted against the silent one.
        ScopedRecordingNotifier muto;
        sel().OnCalcola();
        EXPECT_TRUE(muto->texts().isEmpty());
        EXPECT_EQ(sel().Fine(), FineSelezione::ControlloFallito);
        // The unit outlives the pass. Left in test mode, it would silence the box that the next
        // case expects.
        offer_.TestMode = false;
    }
    // The comparison in the loop would also hold between two empty texts. This makes sure that the
    // temperature box really has words.
    EXPECT_FALSE(T(30070).isEmpty());
}

TEST_F(Selezione, WithoutARecirculationDamperTheFlowsAreTheUnits) {
    Sezione& s = ruota();
    // Value 316 of option 121 takes damper 2 away, which the next line confirms before the test
    // relies on it.
    ASSERT_TRUE(s.GetSerranda(2)->SetValoreAccessorio(121, 316));
    ASSERT_FALSE(s.IsSerrandaPresente(2));
    // Either figure would stop a run that has the damper. Here both must be overwritten with the
    // unit's flows before the checks, and the single component call below proves that the checks
    // then passed.
    s.PORTESTERNA = 0;
    s.PORTESPULSA = 999999;
    hx_.conteggi = {1};
    hx_.risultati = {Ruota(1000, 2000)};
    sel().OnCalcola();
    EXPECT_EQ(s.PORTESTERNA, offer_.GetPortata(99));
    EXPECT_EQ(s.PORTESPULSA, offer_.GetPortata(-1));
    EXPECT_EQ(hx_.selezioni, 1);
    EXPECT_EQ(sel().Fine(), FineSelezione::Successo);
}

// ---- The error texts and the endings ------------------------------------------------------------------

TEST_F(Selezione, EachCodeHasItsText) {
    // For maker 1 the text number climbs by 10 per code within a range: -101 gives 1140360, so
    // -105 gives 1140360 + 4 * 10 = 1140400. The ranges begin again at -109 with 1141500 and at
    // -201 with 1142000. A testo of 0 means no text, which is independent of the flag: -121 has no
    // text but sets the flag, -50 has neither. For Hoval, -2147483647 is a code whose sum with
    // 1160000 would not fit an int.
    struct Caso {
        int ditta, conteggio, testo;
        bool flag;
    } casi[] = {
        // The first maker's table, its three ranges on both ends, the codes between.
        {1, -1104, 1155021, true},
        {1, -1105, 1155022, true},
        {1, -2503, 1155059, true},
        {1, -1120, 1155046, true},
        {1, -100, 0, false},
        {1, -50, 0, false},
        {1, -101, 1140360, true},
        {1, -105, 1140400, true},
        {1, -108, 1140430, true},
        {1, -109, 1141500, true},
        {1, -112, 1141530, true},
        {1, -120, 1141610, true},
        {1, -121, 0, true},
        {1, -150, 0, true},
        {1, -200, 0, true},
        {1, -201, 1142000, true},
        {1, -203, 1142020, true},
        {1, -204, 1142030, true},
        {1, -205, 0, true},
        {1, -9102, 0, true},
        {1, 0, 0, false},
        {1, 3, 0, false},
        // Hoval: 1160000 + c, 1160000 for 9999998 and for a code without a text.
        {3, -9999998, 1160000, true},
        {3, -5, 1160005, true},
        {3, -77, 1160000, true},
        {3, -2147483647, 1160000, true},
        {3, 0, 0, false},
    };
    for (const Caso& c : casi) {
        // Preset to the opposite of the expected value, so a TestoErrore that forgets to write the
        // flag fails, even where false is expected.
        bool flag = !c.flag;
        EXPECT_EQ(CSelezioneRotativo::TestoErrore(c.ditta, c.conteggio, &flag), c.testo)
            << c.ditta << " " << c.conteggio;
        EXPECT_EQ(flag, c.flag) << c.ditta << " " << c.conteggio;
        if (c.testo) {
            // A right number is not enough: the table must hold words under it, or the box would
            // come up blank.
            EXPECT_FALSE(theTextTable.Text(c.testo).trimmed().isEmpty()) << c.testo;
        }
    }
}

TEST_F(Selezione, EveryEndingShowsItsMessage) {
    struct Caso {
        const char* nome;
        int ditta;
        int conteggio;
        bool lancia;
        std::vector<RispostaRuota> risultati;
        // The ending is judged apart from the boxes, because the two do not go together: code -150
        // ends with no result and shows nothing, while code -50 ends the same way and shows the
        // general box.
        FineSelezione fine;
        QStringList testi, titoli;
        bool flag;
    } casi[] = {
        {"code 105",
         1,
         -105,
         false,
         {},
         FineSelezione::NessunRisultato,
         {T(1140400)},
         {kTitoloOmbrivex},
         true},
        {"code 150: the flag alone", 1, -150, false, {}, FineSelezione::NessunRisultato, {}, {}, true},
        {"code 50: no flag",
         1,
         -50,
         false,
         {},
         FineSelezione::NessunRisultato,
         {NessunRisultato(-50)},
         {""},
         false},
        {"no result", 1, 0, false, {}, FineSelezione::NessunRisultato, {NessunRisultato(0)}, {""}, false},
        {"the component throws", 1, 1, true, {}, FineSelezione::Eccezione, {NessunRisultato(0)}, {""}, false},
        {"every wheel dropped", 1, 1, false, {Ruota(1000, 900, 400)}, FineSelezione::Successo, {}, {}, false},
        {"Hoval 9999998",
         3,
         -9999998,
         false,
         {},
         FineSelezione::NessunRisultato,
         {T(1160000)},
         {kTitoloHoval},
         true},
        {"Hoval code 5",
         3,
         -5,
         false,
         {},
         FineSelezione::NessunRisultato,
         {T(1160005)},
         {kTitoloHoval},
         true},
        {"Hoval no result",
         3,
         0,
         false,
         {},
         FineSelezione::NessunRisultato,
         {NessunRisultato(0)},
         {""},
         false},
        {"Hoval every wheel dropped",
         3,
         1,
         false,
         {Ruota(400, 900)},
         FineSelezione::NessunRisultato,
         {NessunRisultato(0)},
         {""},
         false},
        {"Hoval throws",
         3,
         1,
         true,
         {},
         FineSelezione::Eccezione,
         {QStringLiteral("SelectRec - scripted failure")},
         {""},
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Each case runs once with boxes and once in test mode. Only the boxes may differ between
        // the two: the ending, the flag, the grid and the validity are checked the same in both.
        for (bool test : {false, true}) {
            Sezione& s = ruota(c.ditta);
            offer_.TestMode = test;
            // A fresh script for every run, so that no counter, count or throw setting carries
            // over from the one before.
            hx_ = RuoteScriptate{};
            hx_.conteggi = {c.conteggio};
            hx_.lancia = c.lancia;
            hx_.risultati = c.risultati;
            ScopedRecordingNotifier rec;
            sel().OnCalcola();
            EXPECT_EQ(sel().Fine(), c.fine);
            EXPECT_EQ(rec->texts(), test ? QStringList{} : c.testi);
            if (!test) {
                QStringList titoli;
                for (const Message& m : rec->messages())
                    titoli << m.title;
                EXPECT_EQ(titoli, c.titoli);
            }
            // Checked in test mode too, where no box appears: the flag follows the error code and
            // not the box on the screen.
            EXPECT_EQ(s.AvvisoMostrato, c.flag);
            EXPECT_TRUE(sel().RigheGriglia().empty());
            EXPECT_EQ(s.Risultato.rVALIDO, -1);
            EXPECT_EQ(s.POSIZIONE, -1);
            // Every ending but the Hoval exception gives a valid section.
            EXPECT_EQ(s.Valida != 0, !(c.ditta == 3 && c.lancia) && c.fine != FineSelezione::Successo);
        }
        offer_.TestMode = false;
    }
}

// ---- Acceptance ------------------------------------------------------------------------------------------

TEST_F(Selezione, EachAcceptanceLimitOnBothSides) {
    // A unit wide enough for the largest wheels; its height rule by option 167.
    offer_.Base1 = 2500;
    offer_.Alt1 = 900;
    ASSERT_EQ(offer_.GetAlt1(99), 900);
    // The stacked rule for this unit. The first maker must stay under it, so 2059 passes and 2060
    // fails; Hoval may reach it, so 2060 passes and 2061 fails. With option 167 on 449 the same
    // heights pass, which shows that the rule belongs to 539 alone.
    const int altezzaMax = 2 * (900 + 80) + 100; // 2060
    struct Caso {
        const char* nome;
        int ditta;
        int disposizione; // option 167
        RispostaRuota r;
        double dp;
        bool accettato;
    } casi[] = {
        {"diameter 2600", 1, 449, Ruota(2600, 1000), 250, true},
        {"diameter 2601", 1, 449, Ruota(2601, 1000), 250, false},
        {"height below the passage + 300", 1, 449, Ruota(2799, 1000), 250, false}, // above 2600
        {"drop 105 of 100", 1, 449, Ruota(1200, 1000, 105), 100, true},
        {"drop 106 of 100", 1, 449, Ruota(1200, 1000, 106), 100, false},
        {"two wheels", 1, 449, Ruota(1000, 1000, 80, 2), 250, false},
        {"a model text beginning with 2", 1, 449, Ruota(1000, 1000, 80, 1, QStringLiteral("2 x RU 1000")),
         250, false},
        {"stacked, the height just under the rule", 1, 539, Ruota(altezzaMax - 1, 1000), 250, true},
        {"stacked, the height at the rule", 1, 539, Ruota(altezzaMax, 1000), 250, false},
        {"side by side, the same height", 1, 449, Ruota(altezzaMax, 1000), 250, true},
        {"Hoval height 499", 3, 449, Ruota(499, 1000), 250, false},
        {"Hoval height 500", 3, 449, Ruota(500, 1000), 250, true},
        {"Hoval height at the passage + 300", 3, 449, Ruota(2800, 1000), 250, true},
        {"Hoval height above the passage + 300", 3, 449, Ruota(2801, 1000), 250, false},
        {"Hoval stacked at the rule", 3, 539, Ruota(altezzaMax, 1000), 250, true},
        {"Hoval stacked above the rule", 3, 539, Ruota(altezzaMax + 1, 1000), 250, false},
        {"Hoval side by side, the same height", 3, 449, Ruota(altezzaMax + 1, 1000), 250, true},
        {"Hoval two wheels pass", 3, 449, Ruota(1000, 1000, 80, 2), 250, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Sezione& s = ruota(c.ditta);
        ASSERT_TRUE(s.SetValoreAccessorio(167, c.disposizione));
        s.DPIMPOSTATA = c.dp;
        hx_ = RuoteScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {c.r};
        // Many cases end without a candidate; test mode keeps their boxes away, since only the
        // count matters here.
        offer_.TestMode = true;
        sel().OnCalcola();
        EXPECT_EQ(sel().NumeroCandidati(), c.accettato ? 1 : 0);
    }
    // The Ombrivex limit between the two lower cases: an unstacked wheel
    // must stay under the passage + 300.
    Sezione& s = ruota(1);
    // Now the limit is 1000 + 300 = 1300. The wheel at 1300 is also the cheaper one, so if it were
    // wrongly kept it would be applied, and the check on Risultato would catch it as well as the
    // count.
    offer_.Base1 = 1000;
    hx_ = RuoteScriptate{};
    hx_.conteggi = {2};
    hx_.risultati = {Ruota(1299, 1000), Ruota(1300, 900)};
    sel().OnCalcola();
    ASSERT_EQ(sel().NumeroCandidati(), 1);
    EXPECT_EQ(sel().Candidato(0)->rALTEZZA, 1299);
    EXPECT_EQ(s.Risultato.rALTEZZA, 1299);
}

TEST_F(Selezione, AResultMarkedByTheComponentOrNotANumberIsDropped) {
    ruota();
    RispostaRuota marcato = Ruota(1000, 1000);
    // A 1 in the first output marks the result as unusable. The NaN below sits in a single figure
    // of an otherwise good wheel, and that must be enough to drop the whole result.
    marcato.out[0] = 1;
    RispostaRuota nan = Ruota(1000, 1000);
    nan.out[5] = std::nan("");
    // All three results are announced, so the two bad ones must be passed over without ending the
    // reading: the good wheel comes last.
    hx_.conteggi = {3};
    hx_.risultati = {marcato, nan, Ruota(1100, 1200)};
    offer_.TestMode = true;
    sel().OnCalcola();
    ASSERT_EQ(sel().NumeroCandidati(), 1);
    EXPECT_EQ(sel().Candidato(0)->rALTEZZA, 1100);
    EXPECT_TRUE(std::isfinite(sel().Candidato(0)->rRENDIMENTO));
}

// ---- The Jov line ----------------------------------------------------------------------------------------

TEST_F(Selezione, TheJovLineRunsOncePerFittingModelRow) {
    ASSERT_TRUE(SetLineaProdotto(2));
    // Builds one model row. The kind is matched against option 168, Ricircolo 1 limits the row to
    // sections with the recirculation damper, and the height serves as the row's label in the
    // checks.
    auto riga = [](int tiporec, int ricircolo, int altezza) {
        RecupModelInfo m;
        m.tiporec = tiporec;
        m.Ricircolo = ricircolo;
        m.altezza = altezza;
        m.passoaletta = 2;
        m.PORTATA = 50;
        return m;
    };
    struct Caso {
        const char* nome;
        int tipo;       // option 168
        bool ricircolo; // the recirculation damper is there
        // The component's answers, one for each call. A lone count serves both rows of a case, as
        // {1} does below, while {-105, 1} fails the first row and answers the second.
        std::vector<int> conteggi;
        std::vector<int> altezze;   // the heights of the rows run, in order
        std::vector<int> letti;     // the results read
        std::vector<int> candidati; // the model rows (heights) of the candidates
        FineSelezione fine;
        bool box;
    } casi[] = {
        {"451: rows of kind 1",
         451,
         true,
         {1},
         {1000, 1200},
         {1, 1},
         {1000, 1200},
         FineSelezione::Successo,
         false},
        {"453: rows of kind 2", 453, true, {1}, {1400}, {1}, {1400}, FineSelezione::Successo, false},
        {"no recirculation: its rows skipped",
         451,
         false,
         {1},
         {1000},
         {1},
         {1000},
         FineSelezione::Successo,
         false},
        {"452: no row fits", 452, true, {1}, {}, {}, {}, FineSelezione::NessunRisultato, true},
        {"a count of 0 reads result 1",
         451,
         true,
         {0},
         {1000, 1200},
         {1, 1},
         {1000, 1200},
         FineSelezione::Successo,
         false},
        {"a count of 11 reads nothing",
         451,
         true,
         {11},
         {1000, 1200},
         {},
         {},
         FineSelezione::NessunRisultato,
         true},
        {"an error goes on silently",
         451,
         true,
         {-105, 1},
         {1000, 1200},
         {1},
         {1200},
         FineSelezione::Successo,
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Sezione& s = ruota();
        // One row of kind 1, one of kind 1 that needs recirculation and one of kind 2, so each
        // case can be told by the heights that were run.
        s.Modelli = {riga(1, 0, 1000), riga(1, 1, 1200), riga(2, 0, 1400)};
        ASSERT_TRUE(s.SetValoreAccessorio(168, c.tipo));
        if (!c.ricircolo) {
            ASSERT_TRUE(s.GetSerranda(2)->SetValoreAccessorio(121, 316));
        }
        hx_ = RuoteScriptate{};
        hx_.conteggi = c.conteggi;
        hx_.risultati = {Ruota(900, 1000)};
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        std::vector<int> altezze;
        // Input 9 of a call carries the height of the model row, so the recorded inputs show which
        // rows were run and in what order.
        for (const auto& in : hx_.ingressi)
            altezze.push_back(int(in[9]));
        EXPECT_EQ(altezze, c.altezze);
        EXPECT_EQ(hx_.letti, c.letti);
        std::vector<int> candidati;
        // The script gives the same 900 wheel for every row. Only rALTEZZAREC, the height of the
        // model row, tells the candidates apart.
        for (const auto& k : sel().Candidati())
            candidati.push_back(k->rALTEZZAREC);
        EXPECT_EQ(candidati, c.candidati);
        EXPECT_EQ(sel().Fine(), c.fine);
        EXPECT_EQ(rec->texts(), c.box ? QStringList{NessunRisultato(0)} : QStringList{});
    }
}

TEST_F(Selezione, TheJovLineJudgesBothDropsAndStopsEarlyWithoutRowsOrForHoval) {
    ASSERT_TRUE(SetLineaProdotto(2));
    RecupModelInfo m;
    m.tiporec = 1;
    m.altezza = 1000;
    // Both drops at most the limit: 100 passes, 101 on the exhaust side fails.
    for (const auto& [dp, accettato] :
         std::vector<std::pair<double, bool>>{{98, true}, {99, false}, {105, false}}) {
        Sezione& s = ruota();
        s.Modelli = {m};
        // The 5 % allowance of the ordinary line does not apply here. With a drop of 99 the supply
        // side alone would pass, but its exhaust side is 101 and the wheel is dropped.
        s.DPIMPOSTATA = 100;
        hx_ = RuoteScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {Ruota(1000, 1000, dp)}; // the exhaust drop is dp + 2
        offer_.TestMode = true;
        sel().OnCalcola();
        EXPECT_EQ(sel().NumeroCandidati(), accettato ? 1 : 0) << dp;
    }
    offer_.TestMode = false;
    for (int ditta : {1, 3}) {
        Sezione& s = ruota(ditta);
        s.Modelli.clear();
        // Two different reasons to stop. Maker 1 has no rows to run; maker 3 gets a row that fits
        // and must stop all the same, which shows that the line is closed to Hoval itself.
        if (ditta == 3) s.Modelli = {m};
        hx_ = RuoteScriptate{};
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(sel().Fine(), FineSelezione::FermataPresto) << ditta;
        EXPECT_EQ(hx_.selezioni, 0) << ditta;
        EXPECT_TRUE(rec->texts().isEmpty()) << ditta;
        EXPECT_EQ(s.Valida, 0) << ditta;
    }
}

// Only makers 1 and 3 are served: a section of another maker (a stored
// row out of range) calls no component and chooses no wheel.
TEST_F(Selezione, AMakerOtherThanTheTwoServedRunsNothing) {
    for (int ditta : {0, 2, 4}) {
        Sezione& s = ruota(ditta);
        hx_ = RuoteScriptate{};
        // The script holds a good wheel, so a call made by mistake would show up as a candidate
        // and not only in the call counter.
        hx_.conteggi = {1};
        hx_.risultati = {Ruota(1000, 1000)};
        ScopedRecordingNotifier rec;
        sel().OnCalcola();
        EXPECT_EQ(sel().Fine(), FineSelezione::FermataPresto) << ditta;
        EXPECT_EQ(hx_.selezioni, 0) << ditta;
        EXPECT_EQ(sel().NumeroCandidati(), 0) << ditta;
        EXPECT_TRUE(sel().RigheGriglia().empty()) << ditta;
        EXPECT_TRUE(rec->texts().isEmpty()) << ditta;
        EXPECT_EQ(s.Valida, 0) << ditta;
        EXPECT_EQ(s.Risultato.rVALIDO, -1) << ditta;
    }
}

// ---- Eurovent --------------------------------------------------------------------------------------------

TEST_F(Selezione, TheEuroventCoefficientsScaleEveryCandidate) {
    infoCfgCoeffEurovent k;
    ASSERT_TRUE(offer_.GetCoeffEurovent(k));
    // With a coefficient of 1 the scaled and unscaled figures would be equal and the power,
    // efficiency and temperature checks would prove nothing.
    ASSERT_NE(k.POT_RECROT, 1.0); // the demo catalogue's rows
    const CGas gas;
    for (const auto& [ditta, inverno] :
         std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {3, true}, {3, false}}) {
        SCOPED_TRACE(std::to_string(ditta) + (inverno ? " winter" : " summer only"));
        Sezione& s = ruota(ditta);
        s.CALCOLOINVERNO = inverno;
        s.CALCOLOESTATE = !inverno;
        hx_ = RuoteScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {Ruota(1000, 1000, 80)};
        sel().OnCalcola();
        ASSERT_EQ(sel().NumeroCandidati(), 1);
        const SRecuResult& c = *sel().Candidato(0);
        // The scaled drops are cut to whole numbers, not rounded: with a coefficient of 0.9, 82
        // would give 73.8 and be kept as 73. The powers and efficiencies below keep their
        // decimals.
        EXPECT_EQ(c.rDPESTERNA, int(80 * k.DPAIR_EST_RECROT));
        EXPECT_EQ(c.rDPESPULSA, int(82 * k.DPAIR_ESP_RECROT));
        EXPECT_EQ(c.rDPESTERNAEST, int(70 * k.DPAIR_EST_RECROT));
        EXPECT_DOUBLE_EQ(c.rPOTENZA, 30.5 * k.POT_RECROT);
        EXPECT_DOUBLE_EQ(c.rRENDLATO1, 75.5 * k.POT_RECROT);
        // The outlets pulled toward the inlets of their block's season: the
        // first maker's main block is the run's season, Hoval's winter.
        const bool principaleInverno = ditta == 3 || inverno;
        const double tIn = principaleInverno ? s.TEMPESTERNA : s.TEMPESTEST;
        const double tRip = principaleInverno ? s.TEMPESPULSA : s.TEMPESTRIC;
        const double tInAltra = principaleInverno ? s.TEMPESTEST : s.TEMPESTERNA;
        // The coefficient shrinks the temperature change across the wheel, not the outlet figure
        // itself. For an inlet of -5 and a coefficient of 0.9 the outlet would be -5 + (14.5 + 5)
        // * 0.9 = 12.55. The exhaust side is the same with the sign turned, since that air is
        // cooled.
        EXPECT_NEAR(c.rTESTERNAR, tIn + (14.5 - tIn) * k.POT_RECROT, 1e-9);
        EXPECT_NEAR(c.rTESPULSAR, tRip - (tRip - 0.5) * k.POT_RECROT, 1e-9);
        EXPECT_NEAR(c.rTESTERNAEST, tInAltra + (27.5 - tInAltra) * k.POT_RECROT, 1e-9);
        // The humidity ratio must belong to the outlet as scaled, so it is worked out from the new
        // temperature and the relative humidity. Left at the value of the unscaled outlet it would
        // no longer match the two figures beside it.
        EXPECT_NEAR(c.rXESTERNA, gas.GetHumidityRatio(c.rTESTERNAR, c.rURESTERNAR, 1.01325), 1e-12);
        EXPECT_NEAR(c.rXESTERNAEST, gas.GetHumidityRatio(c.rTESTERNAEST, c.rURESTERNAEST, 1.01325), 1e-12);
    }
}

// ---- The grid --------------------------------------------------------------------------------------------

TEST_F(Selezione, TheGridListsTheCheapestFirstInAnyLocale) {
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Kept as a std::string because the pointer from setlocale may be overwritten by the next
    // call, and the old name is needed for the restore at the end.
    const std::string c = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "it_IT.UTF-8");
    // Widens the passage so that the 1400 wheel is accepted too: the limit becomes 2300.
    offer_.Base1 = 2000;
    Sezione& s = ruota();
    hx_.conteggi = {5};
    hx_.risultati = {Ruota(1000, 1200.5), Ruota(1100, 980), Ruota(1200, 980), Ruota(1300, 1000, 80, 0),
                     Ruota(1400, 980)};
    sel().OnCalcola();
    // The prices are 1200.5, 980, 980, 1000 and 980, so the order must be 1, 2, 4, 3, 0. Sorted as
    // text, "1200.5" would come before "980"; read with the Italian comma, its point would be
    // misread.
    std::vector<int> ordine;
    for (const RigaGrigliaRotativo& r : sel().RigheGriglia())
        ordine.push_back(r.candidato);
    // Equal prices keep the candidates' order; the first maker's 0 wheels read as 1.
    ASSERT_EQ(ordine, (std::vector<int>{1, 2, 4, 3, 0}));
    EXPECT_EQ(sel().RigheGriglia()[4].celle[CSelezioneRotativo::kColPrezzo], QStringLiteral("1200.5"));
    // The first row is ticked and applied.
    EXPECT_TRUE(sel().RigheGriglia()[0].spuntata);
    EXPECT_EQ(s.POSIZIONE, 1);
    EXPECT_EQ(s.Risultato.rALTEZZA, 1100);
    // Ticking the last row gives candidate 0; another column changes nothing.
    EXPECT_EQ(sel().ClickCella(5, 2), -1);
    // ClickCella counts rows from 1 while RigheGriglia() is indexed from 0. Row 6 is past the five
    // rows and gives -1, like the wrong column just above.
    EXPECT_EQ(sel().ClickCella(6, 1), -1);
    // The answer is the candidate's index, not the row's: row 5 holds the dearest wheel, candidate
    // 0. The tick moves there and leaves the first row.
    EXPECT_EQ(sel().ClickCella(5, 1), 0);
    EXPECT_FALSE(sel().RigheGriglia()[0].spuntata);
    EXPECT_TRUE(sel().RigheGriglia()[4].spuntata);
    EXPECT_EQ(sel().RigheGriglia()[4].celle[CSelezioneRotativo::kColSpunta], QStringLiteral("1"));
    EXPECT_FALSE(s.IsErroreCalcolo());
    std::setlocale(LC_NUMERIC, c.c_str());
    QLocale::setDefault(prima);
    // A Hoval wheel without wheels is a candidate without a row.
    ruota(3);
    hx_ = RuoteScriptate{};
    hx_.conteggi = {2};
    // Row and candidate numbers part here: the only row is row 0 but stands for candidate 1. Code
    // that goes from the grid to a wheel has to use the row's candidato field.
    hx_.risultati = {Ruota(1000, 1000, 80, 0), Ruota(1100, 1100)};
    sel().OnCalcola();
    EXPECT_EQ(sel().NumeroCandidati(), 2);
    ASSERT_EQ(sel().RigheGriglia().size(), 1u);
    EXPECT_EQ(sel().RigheGriglia()[0].candidato, 1);
}

TEST_F(Selezione, TheGridShowsTheSeasonsAndTheErPColour) {
    Sezione& s = ruota();
    offer_.TestMode = true;
    // With ECO at 0 no row turns yellow, as checked further down, so the rule has to be switched
    // on first.
    offer_.ECO = 1;
    // The rule on column 20's figure, rounded to 1 decimal, against 73 %.
    struct Caso {
        // 72.94 rounds to 72.9 and is under the limit, 72.96 rounds to 73.0 and is not. Where the
        // ErP figure is 0, rRENDLATO1 is judged in its place; otherwise it is ignored, even at 60.
        double erp, lato1;
        bool gialla;
    } casi[] = {{72.94, 80, true}, {72.96, 60, false}, {0, 72.94, true}, {0, 72.96, false}};
    for (const Caso& c : casi) {
        SRecuResult r;
        r.rRENDERP = c.erp;
        r.rRENDLATO1 = c.lato1;
        EXPECT_EQ(sel().SottoLimiteErP(r), c.gialla) << c.erp << " " << c.lato1;
    }
    // The grid's rows after the Eurovent scaling: [58] 60 and 90.
    for (const auto& [erp, gialla] : std::vector<std::pair<double, bool>>{{60, true}, {90, false}}) {
        hx_ = RuoteScriptate{};
        hx_.conteggi = {1};
        hx_.risultati = {Ruota(1000, 1000)};
        // Output 58 carries the ErP figure before scaling. It has to be set after the results are
        // rebuilt, and 90 is high enough to stay above 73 once scaled.
        hx_.risultati[0].out[58] = erp;
        sel().OnCalcola();
        ASSERT_EQ(sel().RigheGriglia().size(), 1u);
        EXPECT_EQ(sel().RigheGriglia()[0].gialla, gialla) << erp;
        EXPECT_EQ(sel().TestoAvvisi().contains(T(157391)), gialla) << erp;
    }
    hx_.risultati[0].out[58] = 60;
    sel().OnCalcola();
    ASSERT_TRUE(sel().RigheGriglia()[0].gialla);
    offer_.ECO = 0;
    // Takes the new ECO setting into the rows already in the grid without calling the component
    // again.
    sel().AggiornaColoriEAvvisi();
    EXPECT_FALSE(sel().RigheGriglia()[0].gialla);
    // Before the 2017 changeover the limit is 67 %.
    {
        // The limit depends on the date, so the clock is fixed within this block. It runs freely
        // again after the brace, and the limit is back at 73.
        ScopedFixedClock prima(QDateTime(QDate(2017, 11, 10), QTime(12, 0)));
        offer_.ECO = 1;
        EXPECT_EQ(sel().LimiteErP(), 67);
        SRecuResult r;
        r.rRENDERP = 66.94;
        EXPECT_TRUE(sel().SottoLimiteErP(r));
        r.rRENDERP = 66.96;
        EXPECT_FALSE(sel().SottoLimiteErP(r));
    }
    EXPECT_EQ(sel().LimiteErP(), 73);
    // Winter columns 4 to 12, summer 14 to 19; summer only swaps the blocks.
    for (bool inverno : {true, false}) {
        s.CALCOLOINVERNO = inverno;
        s.CALCOLOESTATE = !inverno;
        sel().OnCalcola();
        const RigaGrigliaRotativo& r = sel().RigheGriglia()[0];
        const SRecuResult& c = *sel().Candidato(0);
        // When only summer is calculated the main figures are the summer ones, so the winter
        // column has to be filled from the EST fields. The column keeps its season, the source
        // changes.
        const double pInverno = inverno ? c.rPOTENZA : c.rPOTENZAEST;
        const double pEstate = inverno ? c.rPOTENZAEST : c.rPOTENZA;
        EXPECT_EQ(r.celle[4], FormatNumber(pInverno, 2)) << inverno;
        EXPECT_EQ(r.celle[14], FormatNumber(pEstate, 2)) << inverno;
        EXPECT_EQ(r.celle[2], QStringLiteral("RU 1000"));
        EXPECT_EQ(r.celle[12], FormatNumber(inverno ? c.rURESTERNAR : c.rURESTERNAEST, 0));
        // valori holds the number behind the cell's text, rounded to 2 decimals.
        EXPECT_EQ(r.valori[20], RoundTo(CSelezioneRotativo::EfficienzaEco(c), 2));
    }
}

// ---- The choice ------------------------------------------------------------------------------------------

TEST_F(Selezione, TheChoiceFillsTheRecordsTheUnitAndTheBanks) {
    // The 1501 wheel needs a passage wider than 1201, since it must stay under passage + 300.
    offer_.Base1 = 2000;
    Sezione& s = ruota();
    offer_.TestMode = true;
    hx_.conteggi = {2};
    // The first wheel is also the cheaper one, so the automatic choice falls on candidate 0, and
    // the dearer one is left for the choice by hand below.
    hx_.risultati = {Ruota(1501, 1000), Ruota(1200, 1500)};
    sel().OnCalcola();
    ASSERT_EQ(s.POSIZIONE, 0);
    const SRecuResult& c = *sel().Candidato(0);
    EXPECT_EQ(s.Risultato.rMODELLO, c.rMODELLO);
    EXPECT_EQ(s.Risultato.rDPESTERNA, c.rDPESTERNA);
    EXPECT_EQ(s.Risultato.rPREZZO, c.rPREZZO);
    EXPECT_EQ(s.Risultato.rVALIDO, 1);
    // The other season in the fields of the main season's figures.
    EXPECT_EQ(s.RisultatoVerifica.rDPESTERNA, c.rDPESTERNAEST);
    EXPECT_EQ(s.RisultatoVerifica.rPOTENZA, c.rPOTENZAEST);
    EXPECT_EQ(s.RisultatoVerifica.rTESTERNA, c.rTESTERNAEST);
    EXPECT_EQ(s.RisultatoVerifica.rURESTERNA, c.rURESTERNAEST);
    EXPECT_EQ(s.RisultatoVerifica.rDPESTERNAREALE, RoundTo(c.rDPESTERNAREALEEST, 2));
    EXPECT_EQ(s.RisultatoVerifica.rALTEZZA, 1501);
    // The unit's design air.
    EXPECT_EQ(offer_.TEMPINVESTERNA, s.TEMPESTERNA);
    EXPECT_EQ(offer_.UMESTESTERNA, s.UMESTEST);
    EXPECT_EQ(offer_.PORTESTESTERNA, s.PORTESTERNA);
    EXPECT_EQ(offer_.PORTINVESTERNA, s.PORTESTERNA);
    // The banks: half the wheel less 100 high, the wheel wide, the outdoor flow.
    for (const CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp}) {
        // 1501 / 2 - 100 is 650.5, kept as the whole number 650. For the 1200 wheel chosen later
        // it is 500.
        EXPECT_EQ(b->AltezzaBanco, 650);
        EXPECT_EQ(b->BaseBanco, 1501);
        EXPECT_EQ(b->PortataBanco, s.PORTESTERNA);
    }
    // The bank's class from the section's options: in the table, and not.
    ASSERT_TRUE(s.SetValoreAccessorio(171, 460));
    ASSERT_TRUE(s.SetValoreAccessorio(207, 576));
    // The options are changed first, because the choice reads them while it sets up the banks. No
    // new run is needed: the candidates are still those of the last one.
    sel().OnRisultatoScelto(1);
    EXPECT_EQ(s.POSIZIONE, 1);
    // Class 460's number, and 645's once more when the bank fell back to the
    // second cell kind (the class's cells may find no layout in the first).
    EXPECT_EQ(s.FiltroRec.IdPerdite, 303 + (s.FiltroRec.Tipo == 12 ? 10 : 0)) << s.FiltroRec.Tipo;
    EXPECT_EQ(s.FiltroRecEsp.IdPerdite, 103 + (s.FiltroRecEsp.Tipo == 12 ? 10 : 0)) << s.FiltroRecEsp.Tipo;
    EXPECT_EQ(s.FiltroRec.AltezzaBanco, 500);
    // A candidate that is not there: no choice.
    EXPECT_EQ(sel().OnRisultatoScelto(7), 1);
    EXPECT_EQ(s.POSIZIONE, -1);
}

// The air after a chosen wheel is the wheel's supply outlet (the record's
// rTESTERNAR and rURESTERNAR, not the base's rTESTERNA, which a wheel's
// result leaves at 0) in its design season, the check's in the other: as the
// section answers it and as the unit's treatment takes it for the sections
// after the wheel, designed for winter and for summer.
TEST_F(Selezione, TheAirAfterAChosenWheelIsTheWheelsOutlet) {
    offer_.Base1 = 2000;
    Sezione& s = ruota();
    offer_.TestMode = true;
    hx_.conteggi = {1};
    hx_.risultati = {Ruota(1501, 1000)};
    // Taken before the section is handed over, since the unit needs a 0-based place and Posizione
    // counts from 1.
    const int indice = s.Posizione - 1;
    // From here the unit holds the section. The reference s goes on being used, but the selection
    // is reached through s.Selezione() and no longer through the fixture's sel().
    ASSERT_TRUE(offer_.InsertSezione(indice, std::move(sezione_)));
    // The wheel at the return split, the return line as large as the supply.
    offer_.PosRipresa = indice;
    offer_.SetPortataRipresa(offer_.GetPortata(99));
    offer_.CALCOLOREC = 1;
    offer_.PORTESTRICIR = 0;
    // With the unit's whole flow passing through the wheel and no recirculated air, nothing else
    // is mixed in. The mixed temperature can therefore be compared directly with the wheel's
    // outlet.
    s.PORTESTERNA = offer_.GetPortata(99);
    s.PORTESPULSA = offer_.GetPortata(-1);
    struct Caso {
        int inverno, estate;
    };
    for (const Caso c : {Caso{1, 0}, Caso{0, 1}}) {
        SCOPED_TRACE(c.inverno);
        s.CALCOLOINVERNO = c.inverno, s.CALCOLOESTATE = c.estate;
        s.Selezione().OnCalcola();
        ASSERT_EQ(s.Selezione().NumeroCandidati(), 1);
        ASSERT_EQ(s.POSIZIONE, 0);
        const SRecuResult& r = s.Risultato;
        ASSERT_NE(r.rTESTERNAR, 0);
        // If the two fields were equal, the checks below could not tell which one had been read.
        ASSERT_NE(r.rTESTERNAR, r.rTESTERNA);
        // Read through the interface of the air treatment, so that the figures are those the
        // sections after the wheel would get.
        const auto& t = static_cast<const IRecuperatoreTrattamento&>(s);
        EXPECT_EQ(t.GetUscitaCalcolo().temperatura, r.rTESTERNAR);
        EXPECT_EQ(t.GetUscitaCalcolo().umidita, r.rURESTERNAR);
        EXPECT_EQ(t.GetUscitaVerifica().temperatura, s.Selezione().Candidato(0)->rTESTERNAEST);
        EXPECT_EQ(t.GetUscitaVerifica().umidita, s.Selezione().Candidato(0)->rURESTERNAEST);
        ASSERT_TRUE(s.IsValida());
        offer_.CalcTrattamenti();
        // The chosen wheel's outlet has to land in the season it was designed for and the check's
        // outlet in the other one. With summer as the design season the two fields change places.
        const double principale = c.inverno ? offer_.TEMPINVMISCELA : offer_.TEMPESTMISCELA;
        const double altra = c.inverno ? offer_.TEMPESTMISCELA : offer_.TEMPINVMISCELA;
        EXPECT_DOUBLE_EQ(principale, RoundTo(r.rTESTERNAR, 2));
        EXPECT_DOUBLE_EQ(altra, s.RisultatoVerifica.rTESTERNA);
    }
}

// A bank that finds no layout in the first cell kind falls back to the
// second: its companion option shows the fallback value as the option grid
// would set it, and the curve id adds that value's number once.
TEST_F(Selezione, ABankWithoutLayoutFallsBackOnceAndAddsTheFallbackNumberOnce) {
    // Stands in for the option grid and keeps each option change in the order it arrives, so that
    // missing, repeated and swapped calls all show.
    struct Griglia : IVistaSelezioneRotativo {
        std::vector<std::pair<int, int>> valori;
        void SetValoreAccessorio(int opzione, int valore) override { valori.emplace_back(opzione, valore); }
    } griglia;
    offer_.Base1 = 2000;
    Sezione& s = ruota();
    offer_.TestMode = true;
    sel().SetVista(&griglia);
    // The starting values of the two companion options. They must be the first cell kind's, or the
    // change to 645 and 647 would prove nothing.
    ASSERT_EQ(s.GetValoreAccessorio(219), 644);
    ASSERT_EQ(s.GetValoreAccessorio(220), 646);
    // A wheel of 500: banks 150 high, too low for any layout.
    hx_.conteggi = {1};
    hx_.risultati = {Ruota(500, 1000)};
    sel().OnCalcola();
    // griglia lives only in this test, so it is unhooked as soon as the run is over and the
    // selection keeps no pointer to it.
    sel().SetVista(nullptr);
    ASSERT_EQ(s.POSIZIONE, 0);
    const auto numero = [&s](int valore) { return int(s.ValoriAccessori.value(valore).val2); };
    struct Lato {
        const CFiltriACellaRec& banco;
        int classe, cella, prima, ripiego;
    } lati[] = {{s.FiltroRec, 171, 219, 644, 645}, {s.FiltroRecEsp, 207, 220, 646, 647}};
    for (const Lato& l : lati) {
        EXPECT_EQ(l.banco.AltezzaBanco, 150);
        EXPECT_EQ(l.banco.Tipo, 12);
        EXPECT_EQ(s.GetValoreAccessorio(l.cella), l.ripiego);
        // The number of the first cell kind stays in the sum, although the option no longer shows
        // that kind, and the fallback's number is added on top. Adding it on every pass through
        // the layout search would point the bank to the wrong curve.
        EXPECT_EQ(l.banco.IdPerdite,
                  numero(s.GetValoreAccessorio(l.classe)) + numero(l.prima) + numero(l.ripiego))
            << "option " << l.classe;
    }
    // One change for each bank and the outdoor side first; no other option may be touched.
    EXPECT_EQ(griglia.valori, (std::vector<std::pair<int, int>>{{219, 645}, {220, 647}}));
}

TEST(SelezioneBanchi, TheOptionTableOfTheBanks) {
    struct Caso {
        // Side 0 takes values of option 171, side 1 values of option 207, and a banco of 0 means
        // no entry. The sides are kept apart: 614 gives 602 on side 0 but nothing on side 1, where
        // 618 stands for it.
        int lato, valore, banco;
    } casi[] = {{0, 460, 3}, {0, 458, 1},   {0, 614, 602}, {0, 670, 666}, {0, 551, 0},
                {1, 575, 3}, {1, 618, 602}, {1, 672, 666}, {1, 614, 0},   {1, 576, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(CSelezioneRotativo::OpzioneBanco(c.lato, c.valore), c.banco) << c.lato << " " << c.valore;
}

// Every class of options 171 and 207 gives the chosen wheel's banks their
// class: the catalogue holds each value of the banks' option 1, whose
// efficiency code the bank then carries.
TEST_F(Selezione, AChosenWheelsBanksCarryTheClassOfTheirOptions) {
    offer_.Base1 = 2000;
    Sezione& s = ruota();
    offer_.TestMode = true;
    hx_.conteggi = {1};
    hx_.risultati = {Ruota(1501, 1000)};
    struct Caso {
        int esterna, espulsa, banco;
    } casi[] = {{460, 575, 3},   {458, 573, 1},   {459, 574, 2},   {614, 618, 602}, {615, 619, 603},
                {616, 620, 604}, {617, 621, 605}, {663, 665, 659}, {670, 672, 666}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.banco);
        ASSERT_TRUE(s.SetValoreAccessorio(171, c.esterna));
        ASSERT_TRUE(s.SetValoreAccessorio(207, c.espulsa));
        // Run again for each pair, because the banks take their class when a wheel is applied. The
        // one scripted count serves all the runs.
        sel().OnCalcola();
        ASSERT_EQ(s.POSIZIONE, 0);
        for (const CFiltriACellaRec* b : {&s.FiltroRec, &s.FiltroRecEsp}) {
            EXPECT_EQ(b->GetValoreAccessorio(1), c.banco);
            const auto v = b->ValoriAccessori.constFind(c.banco);
            // Stops before the dereference below if the catalogue lacks the value.
            ASSERT_NE(v, b->ValoriAccessori.constEnd());
            EXPECT_EQ(b->Efficienza, int(v->val1));
        }
    }
}

// Maker 1 separates voltage and frequency with a slash, maker 3 with blanks after a leading "AC".
// A text without the two parts goes whole into the frequency and leaves the voltage empty, so
// "EC400" is not split into a voltage of 400.
TEST_F(Selezione, TheMotorTextsOfBothMakers) {
    struct Caso {
        int ditta;
        const char* motore;
        const char* tensione;
        const char* frequenza;
    } casi[] = {{1, "400/50", "400", "50"},
                {3, "AC 400 50", "400", "50"},
                {1, "EC400", "", "EC400"},
                {3, "EC", "", "EC"},
                {1, "", "", ""}};
    for (const Caso& c : casi) {
        Sezione& s = ruota(c.ditta);
        s.Risultato.SetMotore(QString::fromUtf8(c.motore));
        s.Risultato.rCORRMOTORE = 1.5;
        s.Risultato.rPOTMOTORE = 0.26;
        // Works on the result record alone, so no run is needed. The current becomes a text with
        // two decimals, the power stays a number.
        sel().AggiornaDatiMotore();
        EXPECT_EQ(s.MotoreTensione, QString::fromUtf8(c.tensione)) << c.motore;
        EXPECT_EQ(s.MotoreFrequenza, QString::fromUtf8(c.frequenza)) << c.motore;
        EXPECT_EQ(s.MotoreCorrente, QStringLiteral("1.50"));
        EXPECT_EQ(s.MotorePotenza, 0.26);
    }
}

TEST_F(Selezione, TheWarningTextListsWhatTheUserShouldKnow) {
    // A unit with its return line: 10000 m3/h supply, 9000 return.
    offer_.MacchinaOnTop = true;
    offer_.Portata = 10000;
    offer_.Portatarip = 9000;
    ASSERT_EQ(offer_.GetPortata(-1), 9000);
    offer_.ECO = 1;
    offer_.TIPOTRASPORTO = 2;
    // The expected line for an outdoor flow of 4000 and an exhaust flow of 2500: 10000 - 4000 =
    // 6000 and 9000 - 2500 = 6500. At 3000 both sides are short by 6000, and equal shortfalls give
    // no line.
    QString portate = T(157393);
    portate.replace(QStringLiteral("(V1)"), QStringLiteral("6000"))
        .replace(QStringLiteral("(V2)"), QStringLiteral("6500"));
    // The diameter line begins at 2500, so 2499 is without it. In the last case 72.9 is under the
    // ErP limit of 73, and that line comes after the wheel's own warning.
    struct Caso {
        double esterna, espulsa, diametro, rendimento;
        int avvisi;
        QStringList righe;
    } casi[] = {
        // Both flows 6000 below the unit's: no flow line.
        {4000, 3000, 1000, 80, 0, {}},
        {4000, 2500, 1000, 80, 0, {portate}},
        {4000, 3000, 2500, 80, 0, {T(15633)}},
        {4000, 3000, 2499, 72.9, 1, {QStringLiteral("AVVISO"), T(157391)}},
    };
    for (const Caso& c : casi) {
        Sezione& s = ruota();
        s.PORTESTERNA = c.esterna;
        s.PORTESPULSA = c.espulsa;
        SRecuResult r;
        r.rDIAMETRO = c.diametro;
        r.rRENDERP = c.rendimento;
        // The text is set in every case, but only a count above 0 brings it into the list.
        r.rNUMAVVISI = c.avvisi;
        r.SetAvvisi(QStringLiteral("AVVISO"));
        EXPECT_EQ(sel().AggiornaAvvisi(r), c.righe.join(u'\n')) << c.espulsa << " " << c.diametro;
        EXPECT_EQ(sel().TestoAvvisi(), c.righe.join(u'\n'));
    }
}

// ---- After a load ----------------------------------------------------------------------------------------

// While the unit loads a run ticks row 1 (its check-box cell too) and
// applies nothing: the load takes the stored choice back afterwards.
TEST_F(Selezione, WhileTheUnitLoadsARunTicksRowOneAndAppliesNothing) {
    Sezione& s = ruota();
    offer_.TestMode = true;
    // Set to "none" beforehand, so that the same value after the run shows that the choice was
    // left alone.
    s.POSIZIONE = -1;
    hx_.conteggi = {2};
    hx_.risultati = {Ruota(1000, 1500), Ruota(1100, 900)};
    // Switched on just around the run. The cheaper wheel, candidate 1, is ticked in the first row
    // and the section becomes valid, while POSIZIONE and Risultato stay as they were.
    offer_.InCaricamento = true;
    sel().OnCalcola();
    offer_.InCaricamento = false;
    ASSERT_EQ(sel().RigheGriglia().size(), 2u);
    const RigaGrigliaRotativo& prima = sel().RigheGriglia()[0];
    EXPECT_EQ(prima.candidato, 1);
    EXPECT_TRUE(prima.spuntata);
    EXPECT_EQ(prima.celle[CSelezioneRotativo::kColSpunta], QStringLiteral("1"));
    EXPECT_FALSE(sel().RigheGriglia()[1].spuntata);
    EXPECT_EQ(sel().RigheGriglia()[1].celle[CSelezioneRotativo::kColSpunta], QStringLiteral("0"));
    EXPECT_EQ(s.Valida, 1);
    EXPECT_EQ(s.POSIZIONE, -1);
    EXPECT_EQ(s.Risultato.rVALIDO, -1);
}

TEST_F(Selezione, ALoadedWheelTakesItsStoredChoiceBack) {
    struct Caso {
        int posizione, valido;
        int scelto;   // POSIZIONE afterwards
        int spuntato; // the candidate of the ticked row, -1 none
    } casi[] = {{1, 1, 1, 1}, {2, 1, 2, 2}, {5, 1, 0, 0}, {-1, 1, 0, 0}, {1, -1, 1, -1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.posizione);
        Sezione& s = ruota();
        s.POSIZIONE = c.posizione;
        s.Risultato.rVALIDO = c.valido;
        hx_ = RuoteScriptate{};
        hx_.conteggi = {3};
        hx_.risultati = {Ruota(1000, 1500), Ruota(1100, 900), Ruota(1200, 1200)};
        offer_.InCaricamento = true;
        RiprendiSelezioneCaricata(s);
        offer_.InCaricamento = false;
        EXPECT_EQ(s.POSIZIONE, c.scelto);
        EXPECT_EQ(hx_.selezioni, c.valido == 1 ? 1 : 0);
        // No run took place in this case, so there is neither an applied wheel nor a grid to look
        // at.
        if (c.spuntato < 0) continue;
        // The scripted heights rise by 100 with the index, so candidate 2 must give 1200. This
        // shows that the wheel's data was applied and not just the index.
        EXPECT_EQ(s.Risultato.rALTEZZA, 1000 + 100 * c.scelto);
        // The run ticks row 1 first and the stored choice then moves the tick. Counting makes sure
        // that the first one was taken off.
        int spuntati = 0, candidato = -1;
        for (const RigaGrigliaRotativo& r : sel().RigheGriglia())
            if (r.spuntata) ++spuntati, candidato = r.candidato;
        EXPECT_EQ(spuntati, 1);
        EXPECT_EQ(candidato, c.spuntato);
    }
    // Another kind of section is left alone.
    CRecupRotativoSect& s = ruota();
    s.IdSezione = 22;
    // With a valid stored result, only the kind of section is left as a reason for not running.
    s.Risultato.rVALIDO = 1;
    hx_ = RuoteScriptate{};
    RiprendiSelezioneCaricata(s);
    EXPECT_EQ(hx_.selezioni, 0);
}

namespace {} // namespace

TEST_F(Selezione, TheStoredModelTextFindsItsWheelInAChangedList) {
    struct Caso {
        const char* salvato;
        // "RU C" with stored index 0 must give candidate 2: the text outranks the index. "RU X" is
        // not in the list, so index 1 decides.
        int posizione, scelto;
    } casi[] = {{"RU C", 0, 2}, {"RU A", 0, 0}, {"RU X", 1, 1}, {"", 1, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.salvato);
        Sezione& s = ruota();
        s.ModelloSalvato = QString::fromLatin1(c.salvato);
        s.POSIZIONE = c.posizione;
        s.Risultato.rVALIDO = 1;
        hx_ = RuoteScriptate{};
        hx_.conteggi = {3};
        // Name, height and index go together for each wheel, so the height check below also
        // confirms the name that was found.
        hx_.risultati = {Ruota(1000, 1500, 80, 1, QStringLiteral("RU A")),
                         Ruota(1100, 900, 80, 1, QStringLiteral("RU B")),
                         Ruota(1200, 1200, 80, 1, QStringLiteral("RU C"))};
        offer_.InCaricamento = true;
        RiprendiSelezioneCaricata(s);
        offer_.InCaricamento = false;
        // The wheel of that name where the list has it; the stored index else.
        EXPECT_EQ(s.POSIZIONE, c.scelto);
        EXPECT_EQ(s.Risultato.rALTEZZA, 1000 + 100 * c.scelto);
    }
}
