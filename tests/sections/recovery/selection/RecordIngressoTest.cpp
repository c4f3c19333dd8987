// The input records of the exchanger selection: every builder against its
// table (goldens per product code: winter with the check season, summer
// only, a Jov row, an effective size), the slots whose rules are easy to
// get wrong, and the figures a record refuses.
#include "sections/recovery/selection/RecordIngresso.h"

#include "foundation/config/BrandConfiguration.h"
#include "tests/support/TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;
using namespace zan::selezionerec;
using zan::hxselect::InputRecord;

namespace {

// A 5000 m3/h unit at sea level, the default design conditions, a bypass
// and the usual options.
DatiSelezioneRecupero Base() {
    // Returned by value, so a test can spoil one figure in its own copy and the next call still
    // starts from the same unit.
    DatiSelezioneRecupero d;
    d.PORTESTERNA = 5000;
    d.PORTESPULSA = 4800;
    d.TEMPESTERNA = -5;
    d.URESTERNA = 80;
    d.TEMPESPULSA = 20;
    d.URESPULSA = 50;
    d.TEMPESTEST = 32;
    d.UMESTEST = 50;
    d.TEMPESTRIC = 26;
    d.UMESTRIC = 50;
    // Winter is the season of the run, which makes the TEMPESTEST to UMESTRIC figures the check
    // season: EmptyGuardedSlots finds UMESTEST in [42] with this flag true and in [8] with it
    // false.
    d.CALCOLOINVERNO = true;
    d.DPMAX = 200;
    d.MINREND = 73;
    d.TIPOREND = 1;
    d.LATOMAX = 900;
    d.LUNGHEZZAMAX = 1300;
    d.Pressione = 101325;
    // A third parameter of 1.0 leaves MINREND as it stands; MinimumEfficiencyFactor swaps the
    // table to see the product in [17] change.
    d.Parametri = {1.0, 1.0, 1.0};
    // Without an effective diameter the wheel's passage comes from this figure: 940 + 300 = 1240
    // in [30] and [31].
    d.Base1 = 940;
    d.Opzioni = {{89, 230},  {194, 526}, {205, 566}, {167, 449}, {168, 451},
                 {169, 454}, {170, 456}, {221, 649}, {222, 653}, {265, 806}};
    d.Codici = {{87, 1}, {88, 1}, {89, 1}, {179, 8}, {248, 2}, {265, 2}, {266, 1}};
    // The same -1 that PrendiConfigurazione leaves when the entry is absent, so the records start
    // from a known setting.
    d.SetPortataERI = -1;
    return d;
}

// Picks the shape of the row: 2 is a wheel, 4 a plate row of maker 4 with its bypass types set,
// anything else a plate row of maker 1. The argument is not stored as it is: 4 still gives tiporec
// 1, and just COSTRUTTORE, BYPASSTYPE and BYPASSTYPE1 tell it from 1.
RecupModelInfo RigaJov(int tipo) {
    RecupModelInfo m;
    m.Descrizione = tipo == 2 ? QStringLiteral("recuperatore rotativo 050 assorbimento")
                              : QStringLiteral("recuperatore a piastre 050 bypass AE AZ");
    m.codice = QStringLiteral("JOV050");
    m.tiporec = tipo == 2 ? 2 : 1;
    m.passoaletta = 2;
    // The wheel's 1300 comes back in JovWheelRow as the diameter in [9] and, 100 wider, as 1400 in
    // [30].
    m.altezza = tipo == 2 ? 1300 : 750;
    m.lunghezza = tipo == 2 ? 250 : 900;
    m.BYPASS = 1;
    m.PORTATA = 5000;
    m.COSTRUTTORE = tipo == 4 ? 4 : 1;
    m.BYPASSTYPE = tipo == 4 ? 1 : 0;
    m.BYPASSTYPE1 = tipo == 4 ? 3 : 0;
    return m;
}

// The name is a bare pointer, so it has to be a string literal or something else that outlives the
// list; Golden prints it as the heading of the case.
struct Caso {
    const char* nome;
    DatiSelezioneRecupero d;
};

// Order and names are part of the golden text, because Golden joins the cases as they come:
// moving, renaming or adding one changes the golden files. Each case starts from a new Base(), so
// no change leaks into the next.
std::vector<Caso> Casi(int codice) {
    std::vector<Caso> casi;
    casi.push_back({"winter, with the check season", Base()});
    DatiSelezioneRecupero estate = Base();
    estate.CALCOLOINVERNO = false;
    casi.push_back({"summer only", estate});
    // Just these three builders get a Jov case, and they are the ones that refuse a Jov record
    // without its model row (see RefusedFigures).
    if (codice == hxselect::kPiastreOmbrivex || codice == hxselect::kPiastreERI ||
        codice == hxselect::kRotoriOmbrivex) {
        DatiSelezioneRecupero jov = Base();
        jov.LineaProdotto = 2;
        jov.Modello = RigaJov(codice == hxselect::kRotoriOmbrivex ? 2
                              : codice == hxselect::kPiastreERI   ? 4
                                                                  : 1);
        casi.push_back({"Jov row", jov});
    }
    DatiSelezioneRecupero effettivo = Base();
    effettivo.LENEFFETTIVA = true;
    effettivo.LATOEFFETTIVO = true;
    effettivo.DIAMEFF = true;
    effettivo.DIAMRUOTA = 1500;
    // Altitude and pressure are changed as a pair, the same one DensityFigures uses: at 500 m and
    // 95461 the density ratio is about 0.942, so the corrected flows differ from the sea-level
    // cases.
    effettivo.Altitudine = 500;
    effettivo.Pressione = 95461;
    effettivo.Orientamento = true;
    effettivo.TIPOTRASPORTO = 2;
    effettivo.TIPOREND = 5;
    casi.push_back({"effective size, 500 m altitude", effettivo});
    DatiSelezioneRecupero senza = Base();
    senza.Opzioni[89] = 236;
    senza.Opzioni[205] = 567;
    senza.Opzioni[194] = 527;
    senza.Opzioni[167] = 450;
    senza.Opzioni[168] = 453;
    senza.Opzioni[169] = 455;
    senza.Opzioni[222] = 654;
    // Stores a zero under the key instead of removing it, so this case covers an option that is
    // present but empty; Codici[89] below does the same for the codes.
    senza.Opzioni[221] = 0;
    senza.Codici[89] = 0;
    senza.latoispezione = 0;
    senza.TIPOREND = 2;
    senza.Parametri.clear();
    casi.push_back({"no bypass, other options, no parameters", senza});
    // A refused case belongs in the golden too: it pins the wording of the reason, which Golden
    // writes in place of the dump.
    DatiSelezioneRecupero rifiuto = Base();
    rifiuto.PORTESTERNA = 0;
    casi.push_back({"refusal: no outdoor flow", rifiuto});
    return casi;
}

QString Golden(int codice) {
    QString out;
    for (const Caso& c : Casi(codice)) {
        InputRecord in;
        // The record starts full of sevens, so a slot that a builder forgets shows up in the dump
        // as 7 and cannot pass for an intended zero.
        in.fill(7);
        QString errore;
        const bool ok = CostruisciIngresso(codice, c.d, in, &errore);
        out += QStringLiteral("== %1 ==\n").arg(QLatin1String(c.nome));
        out += ok ? DumpIngresso(in) : QStringLiteral("refused: ") + errore + u'\n';
        // Both runs work on the same record, one after the other, so the second sees what the
        // first left. The lines show the two slots followed here, [13] and [52].
        if (ok && codice == hxselect::kPiastreERI && !c.d.Jov())
            for (int passata = 1; passata <= 2; ++passata) {
                ImpostaPassataERI(in, passata, c.d);
                out += QStringLiteral("-- run %1: [13] %2 [52] %3\n").arg(passata).arg(in[13]).arg(in[52]);
            }
    }
    return out;
}

} // namespace

TEST(RecordIngresso, GoldenPerProductCode) {
    // One golden file per code; the code streamed after the check names the file that differs, and
    // the loop goes on to the others.
    for (int codice : {23, 17, 20, 31, 19})
        EXPECT_TRUE(zantest::matchesGolden(
            Golden(codice).toUtf8(),
            QStringLiteral("tests/sections/recovery/selection/golden/ingresso_%1.txt").arg(codice)))
            << codice;
}

TEST(RecordIngresso, DensityFigures) {
    EXPECT_DOUBLE_EQ(Rho(101325), 1.204);
    // Altitude 0 has to give exactly 1.0. The quotient of the next check at 101325 would be about
    // 0.9999984, outside the few last-digit steps EXPECT_DOUBLE_EQ allows, so sea level cannot
    // simply go through it.
    EXPECT_DOUBLE_EQ(RapportoDensita(101325, 0), 1.0);
    EXPECT_DOUBLE_EQ(RapportoDensita(95461, 500), 95461 / 84134.05 / 1.20433);
    // The first maker's plates take the flows times ρ, the wheels times v.
    DatiSelezioneRecupero d = Base();
    InputRecord in;
    ASSERT_TRUE(IngressoPiastreOmbrivex(d, in));
    // 5000 * 1.204 = 6020 is expected in [5] and again in [40]; the exhaust side in [1] gets 4800
    // * 1.204 = 5779.2.
    EXPECT_DOUBLE_EQ(in[5], 5000 * 1.204);
    EXPECT_DOUBLE_EQ(in[40], 5000 * 1.204);
    EXPECT_DOUBLE_EQ(in[1], 4800 * 1.204);
    ASSERT_TRUE(IngressoRotoriOmbrivex(d, in));
    // The wheels' factor is 1 at sea level, which is why the flow comes through unchanged here.
    EXPECT_DOUBLE_EQ(in[5], 5000);
    ASSERT_TRUE(IngressoPiastreHoval(d, in));
    EXPECT_DOUBLE_EQ(in[5], 5000);
    // The pressure goes out divided by 100000: 101325 becomes 1.01325.
    EXPECT_DOUBLE_EQ(in[2], 1.01325);
}

// Exactly 0 goes as 0.0001 to the first maker, 0.00005 unchanged; Hoval and
// ERI take 0 as it is.
TEST(RecordIngresso, EmptyGuardedSlots) {
    // The last row is there because -0.0 compares equal to 0, so it must take the 0.0001 as well.
    // The middle row shows that the test is for zero itself and not for a lower limit.
    struct {
        double valore, piastre23, rotori31, hoval19;
    } casi[] = {{0, 0.0001, 0.0001, 0}, {0.00005, 0.00005, 0.00005, 0.00005}, {-0.0, 0.0001, 0.0001, 0}};
    for (const auto& c : casi) {
        DatiSelezioneRecupero d = Base();
        d.UMESTEST = c.valore; // the other season's outdoor humidity of a winter run
        InputRecord in;
        ASSERT_TRUE(IngressoPiastreOmbrivex(d, in));
        EXPECT_EQ(in[42], c.piastre23) << c.valore;
        ASSERT_TRUE(IngressoRotoriOmbrivex(d, in));
        EXPECT_EQ(in[42], c.rotori31) << c.valore;
        ASSERT_TRUE(IngressoRotoriHoval(d, in));
        EXPECT_EQ(in[81], c.hoval19) << c.valore;
        ASSERT_TRUE(IngressoPiastreERI(d, in));
        // ERI shares the hoval19 column: same slot [81], same untouched value.
        EXPECT_EQ(in[81], c.hoval19) << c.valore;
        // In a summer run the same humidity is this season's, in [8].
        d.CALCOLOINVERNO = false;
        ASSERT_TRUE(IngressoPiastreOmbrivex(d, in));
        EXPECT_EQ(in[8], c.piastre23) << c.valore;
    }
}

// With DIAMEFF the given diameter goes to [9] and the passage is 100 wider on both sides: 1500
// gives 1600. Without it DIAMRUOTA is ignored even though it still holds 1500: [9] is 0 and the
// passage falls back on Base1.
TEST(RecordIngresso, WheelDiameterAndPassage) {
    DatiSelezioneRecupero d = Base();
    d.DIAMRUOTA = 1500;
    InputRecord in;
    d.DIAMEFF = true;
    ASSERT_TRUE(IngressoRotoriOmbrivex(d, in));
    EXPECT_EQ(in[9], 1500);
    EXPECT_EQ(in[30], 1600);
    EXPECT_EQ(in[31], 1600);
    d.DIAMEFF = false;
    ASSERT_TRUE(IngressoRotoriOmbrivex(d, in));
    EXPECT_EQ(in[9], 0);
    EXPECT_EQ(in[30], 940 + 300);
    EXPECT_EQ(in[31], 940 + 300);
}

// The first maker's wheel in the Jov line: the row's pitch class gives the
// pitch, its type the kind codes.
TEST(RecordIngresso, JovWheelRow) {
    // The code in [10] follows the type alone: 15 for 1, 20 for 2. The one in [19] also looks at
    // option 170: type 1 gives 1, or 5 when the option is 457, while type 2 stays 2 with either
    // option, as the fourth row shows.
    struct {
        int passo;
        double pitch;
        int tipo, opzione170;
        double kind19, kind10;
    } casi[] = {{1, 2.0, 1, 0, 1, 15},
                {2, 2.7, 2, 0, 2, 20},
                {3, 1.4, 1, 457, 5, 15},
                {4, 1.55, 2, 457, 2, 20},
                {7, 1.7, 1, 0, 1, 15}};
    for (const auto& c : casi) {
        DatiSelezioneRecupero d = Base();
        d.LineaProdotto = 2;
        d.Modello = RigaJov(2);
        // Overrides what RigaJov(2) put in the row, so pitch class and type vary independently of
        // its wheel description.
        d.Modello->passoaletta = c.passo;
        d.Modello->tiporec = c.tipo;
        d.Opzioni[170] = c.opzione170;
        InputRecord in;
        ASSERT_TRUE(IngressoRotoriOmbrivex(d, in));
        EXPECT_DOUBLE_EQ(in[11], c.pitch) << c.passo;
        EXPECT_EQ(in[19], c.kind19) << c.passo;
        EXPECT_EQ(in[10], c.kind10) << c.passo;
        EXPECT_EQ(in[26], 111);
        EXPECT_EQ(in[9], 1300);
        EXPECT_EQ(in[30], 1400);
    }
}

// The efficiency factor of the first maker's plates: the third parameter,
// 1 without parameters; a table of one or two rows is refused.
TEST(RecordIngresso, MinimumEfficiencyFactor) {
    // The third row shows that a parameter beyond the third is ignored and that the result is not
    // capped: 73 * 100 = 7300.
    struct {
        std::vector<double> parametri;
        bool ok;
        double atteso;
    } casi[] = {{{}, true, 73},
                {{1, 1, 0.9}, true, 73 * 0.9},
                {{2, 3, 100, 4}, true, 7300},
                {{1, 1}, false, 0},
                {{1}, false, 0}};
    for (const auto& c : casi) {
        DatiSelezioneRecupero d = Base();
        d.Parametri = c.parametri;
        // Gets no values here, yet the refused rows expect 0 in [17]: the builder has to clear the
        // record itself before it returns false.
        InputRecord in;
        EXPECT_EQ(IngressoPiastreOmbrivex(d, in), c.ok) << c.parametri.size();
        EXPECT_DOUBLE_EQ(in[17], c.atteso) << c.parametri.size();
    }
}

// Slot [54] and the bypass group of the first maker's plates.
TEST(RecordIngresso, PlateBypassSlots) {
    // [54] is 1 when there is no bypass to build (option 236, or a Jov row) and the length is not
    // an effective one. The bypass group [36], [60] and [61] needs option 230 outside the Jov
    // line; s36 serves for [60] too.
    struct {
        int opzione89;
        bool jov, effettivo;
        double s54, s36, s61;
    } casi[] = {{230, false, false, 0, 1, 1},
                {236, false, false, 1, 0, 0},
                {236, false, true, 0, 0, 0},
                {230, true, false, 1, 0, 0},
                {230, true, true, 0, 0, 0}};
    for (const auto& c : casi) {
        DatiSelezioneRecupero d = Base();
        d.Opzioni[89] = c.opzione89;
        if (c.jov) {
            d.LineaProdotto = 2;
            d.Modello = RigaJov(1);
        }
        d.LENEFFETTIVA = c.effettivo;
        InputRecord in;
        ASSERT_TRUE(IngressoPiastreOmbrivex(d, in));
        EXPECT_EQ(in[54], c.s54) << c.opzione89 << c.jov << c.effettivo;
        EXPECT_EQ(in[36], c.s36) << c.opzione89 << c.jov << c.effettivo;
        EXPECT_EQ(in[61], c.s61) << c.opzione89 << c.jov << c.effettivo;
        EXPECT_EQ(in[60], c.s36) << c.opzione89 << c.jov << c.effettivo;
    }
}

// Bad figures: no record leaves, all zeros, a reason.
TEST(RecordIngresso, RefusedFigures) {
    // A plain function pointer is enough because the lambdas capture nothing; each one spoils a
    // single figure of a fresh Base().
    struct {
        const char* nome;
        void (*guasta)(DatiSelezioneRecupero&);
    } casi[] = {
        {"outdoor flow 0", [](DatiSelezioneRecupero& d) { d.PORTESTERNA = 0; }},
        {"exhaust flow negative", [](DatiSelezioneRecupero& d) { d.PORTESPULSA = -1; }},
        {"temperature NaN",
         [](DatiSelezioneRecupero& d) { d.TEMPESTERNA = std::numeric_limits<double>::quiet_NaN(); }},
        {"summer humidity infinite",
         [](DatiSelezioneRecupero& d) { d.UMESTRIC = std::numeric_limits<double>::infinity(); }},
        {"pressure 0", [](DatiSelezioneRecupero& d) { d.Pressione = 0; }},
        {"parameter NaN",
         [](DatiSelezioneRecupero& d) { d.Parametri[2] = std::numeric_limits<double>::quiet_NaN(); }},
        {"limit infinite",
         [](DatiSelezioneRecupero& d) { d.DPMAX = std::numeric_limits<double>::infinity(); }},
    };
    for (int codice : {23, 17, 20, 31, 19})
        for (const auto& c : casi) {
            DatiSelezioneRecupero d = Base();
            c.guasta(d);
            InputRecord in;
            // Filled with threes so that the zeros checked below can come from nothing but the
            // refusal.
            in.fill(3);
            QString errore;
            EXPECT_FALSE(CostruisciIngresso(codice, d, in, &errore)) << codice << " " << c.nome;
            EXPECT_FALSE(errore.isEmpty()) << codice << " " << c.nome;
            for (double x : in)
                ASSERT_EQ(x, 0) << codice << " " << c.nome;
        }
    // A Jov-line record of the first maker or ERI needs its model row; an
    // unknown product code builds nothing.
    DatiSelezioneRecupero jov = Base();
    jov.LineaProdotto = 2;
    InputRecord in;
    EXPECT_FALSE(IngressoPiastreOmbrivex(jov, in));
    EXPECT_FALSE(IngressoPiastreERI(jov, in));
    EXPECT_FALSE(IngressoRotoriOmbrivex(jov, in));
    EXPECT_TRUE(IngressoPiastreHoval(jov, in));
    EXPECT_FALSE(CostruisciIngresso(22, Base(), in));
    // A figure that only overflows once scaled: the record would hold an
    // infinity.
    DatiSelezioneRecupero enorme = Base();
    // Finite by itself, but 1.7e308 * 1.204 is about 2.05e308, above the largest double (about
    // 1.8e308). Hoval takes the flow unscaled, so the same figure passes there.
    enorme.PORTESTERNA = 1.7e308;
    EXPECT_FALSE(IngressoPiastreOmbrivex(enorme, in));
    EXPECT_EQ(in[5], 0);
    EXPECT_TRUE(IngressoPiastreHoval(enorme, in));
    EXPECT_EQ(in[5], 1.7e308);
}

// ERI's flow setting comes from the brand configuration (-1 when absent).
TEST(RecordIngresso, ConfiguredEriFlowSetting) {
    // The map is shared by the whole program and this test edits it, so its content is copied
    // first.
    const QMap<QString, double> vecchi = theConfigNumbers;
    theConfigNumbers.remove(QStringLiteral("SETPORTATAERI"));
    DatiSelezioneRecupero d = Base();
    // A value that is neither -1 nor 2, to show that an absent entry overwrites the setting
    // instead of leaving it alone.
    d.SetPortataERI = 7;
    PrendiConfigurazione(d);
    EXPECT_EQ(d.SetPortataERI, -1);
    theConfigNumbers[QStringLiteral("SETPORTATAERI")] = 2;
    PrendiConfigurazione(d);
    EXPECT_EQ(d.SetPortataERI, 2);
    InputRecord in;
    ASSERT_TRUE(IngressoPiastreERI(d, in));
    EXPECT_EQ(in[38], 2);
    theConfigNumbers = vecchi;
}
