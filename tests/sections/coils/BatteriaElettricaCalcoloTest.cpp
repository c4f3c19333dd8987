// The electric heater's calculation: the request byte for byte, the answer's
// reading rules, the exchange with fake solvers (one that hangs, one that
// writes nothing, a short answer, an error number, a good answer, one that
// cannot start), the rise and outlet state, the checks, the isolator switch
// and the power list of the catalogue.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "platform/db/Database.h"
#include "sections/framework/InfoInverter.h"
#include "tests/sections/coils/HeaterUnit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

using namespace zan;

namespace {

// The fixture's heater, its offer and a solver folder drive the whole calculation here: a test
// prepares the heater with pronta, plants a shell script in the solver's place and calls calcola.
// The script finds the request in the export folder and leaves its answer there as datiout.ltn.
// Plain TEST cases cover the request text and the answer's parsing, which need neither heater nor
// folder. Brand numbers and the product line are globals that outlive a test, so a test that
// changes them sets them back.
class HeaterCalc : public zantest::HeaterUnit {};

} // namespace

TEST(HeaterRequest, TheRequestIsWrittenByteForByte) {
    struct Caso {
        double kw;
        int portata, base, altezza, stadi;
    } casi[] = {
        {12, 5000, 940, 600, 2},     // the size 050 at its nominal flow
        {12.5, 5000, 940, 600, 2},   // WTotali=12500
        {10, 1000, 640, 440, 1},     // the 29.75 K heater
        {0.0004, 2500, 640, 440, 1}, // below half a watt: 0
        {90, 20000, 1840, 1210, 5},
        {4.5005, 2500, 640, 440, 1}, // 4500.5 W as "%.0f" rounds the product: 4501
    };
    // All requests are joined into one array and compared once. A request has no final line end,
    // so the separator brings its own; reordering the cases changes the golden text.
    QByteArray tutte;
    for (const Caso& c : casi) {
        const QByteArray r = TestoRichiestaSolutore(c.kw, c.portata, c.base, c.altezza, c.stadi);
        EXPECT_FALSE(r.endsWith('\n')) << "no line end after the last line";
        EXPECT_FALSE(r.contains('\r'));
        tutte += r + "\n----\n";
    }
    EXPECT_TRUE(zantest::matchesGolden(
        tutte, QStringLiteral("tests/sections/coils/golden/richiesta_resistenza.txt")));
    // These two checks don't depend on the golden file: 12.5 kW x 1000 gives WTotali=12500, and
    // NrStadi must be the last line with nothing after it.
    const QByteArray r = TestoRichiestaSolutore(12.5, 5000, 940, 600, 2);
    EXPECT_TRUE(r.contains("\nWTotali=12500\n"));
    EXPECT_TRUE(r.endsWith("\nNrStadi=2"));
}

TEST(HeaterAnswer, ValuesAreReadByTheirLineRules) {
    // Reading skips leading blanks, takes an optional sign and stops at the first character that
    // is no digit, so "  7mm" gives 7 and "1,5" gives 1. Text without leading digits gives 0, not
    // a failure.
    const std::pair<const char*, int> interi[] = {{"12", 12}, {"  7mm", 7}, {"abc", 0}, {"", 0},
                                                  {"-3", -3}, {"+4", 4},    {"1,5", 1}};
    for (const auto& [t, v] : interi)
        EXPECT_EQ(InteroDiValore(QString::fromLatin1(t)), v) << t;
    // The first comma becomes a point and reading stops where the number ends. A thousands point
    // is therefore taken as the decimal one: "1.234,5" turns into "1.234.5" and reads as 1.234.
    const std::pair<const char*, double> reali[] = {{"1.234,5", 1.234}, {"812,40", 812.4}, {"21400", 21400},
                                                    {"x", 0},           {"", 0},           {" 3,5kg", 3.5},
                                                    {"1e3", 1000}};
    for (const auto& [t, v] : reali)
        EXPECT_DOUBLE_EQ(RealeDiValore(QString::fromLatin1(t)), v) << t;
}

TEST(HeaterAnswer, ALineWithoutEqualsKeepsThePreviousValue) {
    QByteArray a = zantest::RispostaBuona();
    // Line 16 (the price) loses its "=": it takes line 15's value (2 rows).
    a.replace("Prezzo=812,40", "Prezzo 812,40");
    RispostaSolutore r;
    ASSERT_TRUE(LeggiRispostaSolutore(a, r));
    EXPECT_DOUBLE_EQ(r.prezzo, 2);
    EXPECT_EQ(r.watt, 12000);
    EXPECT_EQ(r.base, 940);
    EXPECT_EQ(r.altezza, 600);
    EXPECT_EQ(r.spessore, 160);
    EXPECT_EQ(r.ranghi, 2);
    // The record keeps the weight as the answer gives it, 21400; the division by 1000 comes only
    // when the answer is applied to the heater.
    EXPECT_DOUBLE_EQ(r.peso, 21400);
    EXPECT_EQ(r.errore, 0);
    // Carriage returns and a value with "=" inside.
    QByteArray crlf = zantest::RispostaBuona();
    // Every line now ends in a carriage return as well, which must not spoil the numbers; the
    // second "=" in "940=1" ends the number at 940.
    crlf.replace("\n", "\r\n");
    crlf.replace("LBase=940", "LBase=940=1");
    ASSERT_TRUE(LeggiRispostaSolutore(crlf, r));
    EXPECT_EQ(r.base, 940);
    EXPECT_EQ(r.errore, 0);
    // Seventeen lines are no answer; the record stays as it was.
    QList<QByteArray> righe = zantest::RispostaBuona().split('\n');
    // Splitting text that ends in a line end yields an empty last piece, so it takes two removals
    // to lose one real line.
    righe.removeLast();
    righe.removeLast();
    // The record still holds 940 from the read before. Setting 1, which no answer here contains,
    // makes a write by the failed read visible.
    r.base = 1;
    EXPECT_FALSE(LeggiRispostaSolutore(righe.join('\n'), r));
    EXPECT_EQ(r.base, 1);
}

TEST(HeaterAnswer, TheErrorTexts) {
    // Error 3 has a text of its own. Error 9 has none and falls back to the general text 30210
    // with the number appended, so the number still reaches the user.
    EXPECT_EQ(TestoErroreSolutore(3), ::theTextTable.Text(1000103).trimmed());
    EXPECT_EQ(TestoErroreSolutore(9), ::theTextTable.Text(30210).trimmed() + QStringLiteral(" - ERR N°9"));
}

TEST_F(HeaterCalc, TheRiseAndTheOutletState) {
    // 10 kW at 1000 m3/h at sea level: 10 x 860 / (1204.3 x 0.24) = 29.75 K.
    pronta(*heater_);
    // Set after pronta, which fills in its own power of 12 kW and would overwrite these figures if
    // called later.
    heater_->PotenzaElettrica = 10;
    heater_->PortataAria = 1000;
    offer_.PressioneAria = 101325;
    zantest::RispostaBuona(10000);
    // The fake answer repeats the requested 10000 W because an accepted answer's power replaces
    // the heater's.
    solutoreCheRisponde(zantest::RispostaBuona(10000));
    ASSERT_EQ(calcola(*heater_), EsitoCalcoloElettrica::Calcolata);
    // 8600 / 289.03 is 29.7545, kept to two decimals as 29.75; the outlet is the 10 degC inlet
    // plus that rounded rise.
    EXPECT_DOUBLE_EQ(heater_->DeltaT, 29.75);
    EXPECT_DOUBLE_EQ(heater_->TempOut, 39.75);
    EXPECT_DOUBLE_EQ(heater_->Tgout, 39.75);
    EXPECT_DOUBLE_EQ(heater_->Tgin, 10);
    EXPECT_DOUBLE_EQ(heater_->UMGIN1, 50);
    // The vapour pressure stays: 50 % at 10 degC is about 8.6 % at 39.75 degC.
    EXPECT_NEAR(heater_->Umgout, 50 * 1.2282 / 7.2167, 0.15);
    // An inlet humidity of 0 must give an outlet of exactly 0, hence the comparison without a
    // tolerance.
    heater_->Umgin = 0;
    ASSERT_EQ(calcola(*heater_), EsitoCalcoloElettrica::Calcolata);
    EXPECT_EQ(heater_->Umgout, 0);
}

TEST_F(HeaterCalc, TheCheckUsesTheFixedDensityTheRiseThePressureOne) {
    // 8.3 kW on 500 m3/h: 49.57 K at 1.2 kg/m3 passes the check; at 1500 m
    // (84556 Pa) the calculation's density (1.005 kg/m3) gives 59.19 K, a
    // rise above the check's limit that is calculated all the same.
    pronta(*heater_);
    heater_->PortataAria = 500;
    heater_->PotenzaElettrica = 8.3;
    // With an inlet of 0 degC even the 59.19 K rise stays below the 60 degC outlet limit, so only
    // the rise is in play.
    heater_->TempIn = 0;
    EXPECT_TRUE(CheckDatiCalcoloElettrica(*heater_));
    // The check itself writes DeltaT: 8.3 x 860 / (500 x 1.2 x 0.24) = 49.57. The calculation
    // below overwrites it with its own rise, so the field's value depends on which ran last.
    EXPECT_DOUBLE_EQ(heater_->DeltaT, 49.57);
    offer_.PressioneAria = 84556;
    solutoreCheRisponde(zantest::RispostaBuona(8300));
    int testo = 0;
    EXPECT_EQ(calcola(*heater_, &testo), EsitoCalcoloElettrica::Calcolata);
    // Pressure over 84134.05 is the density: 84556 / 84134.05 = 1.005. The expected value is not
    // rounded while DeltaT has two decimals, hence the tolerance of 0.01.
    EXPECT_NEAR(heater_->DeltaT, 8.3 * 860 / (500 * 84556 / 84134.05 * 0.24), 0.01);
    EXPECT_GT(heater_->DeltaT, 50);
}

TEST_F(HeaterCalc, TheInputChecks) {
    // Each row fails on one input. 10 kW on 500 m3/h would rise 59.72 K, above 50. An inlet of
    // 52.9 degC plus 7.17 K passes 60 at the outlet. The 60 degC inlet would break the outlet
    // limit too, so its text 30130 shows that the inlet is tested first.
    struct Caso {
        const char* nome;
        double portata, kw, tempIn;
        EsitoCalcoloElettrica esito;
        int testo;
    } casi[] = {
        {"no air flow", 0, 12, 10, EsitoCalcoloElettrica::ControlliFalliti, 47620},
        {"no power", 5000, 0, 10, EsitoCalcoloElettrica::ControlliFalliti, 0},
        {"rise above 50 K", 500, 10, 10, EsitoCalcoloElettrica::ControlliFalliti, 0},
        {"inlet at 60 degC", 5000, 12, 60, EsitoCalcoloElettrica::TemperaturaAlta, 30130},
        {"outlet at 60 degC", 5000, 12, 52.9, EsitoCalcoloElettrica::TemperaturaAlta, 30120},
    };
    // The script does nothing but leave a trace, so a missing ran.txt proves that the checks
    // stopped the calculation before the solver.
    solutore("echo ran > ran.txt");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pronta(*heater_);
        heater_->PortataAria = c.portata;
        heater_->PotenzaElettrica = c.kw;
        heater_->TempIn = c.tempIn;
        // No text has the number -9, so an expected 0 shows that calcola really wrote the value.
        int testo = -9;
        EXPECT_EQ(calcola(*heater_, &testo), c.esito);
        EXPECT_EQ(testo, c.testo);
        EXPECT_EQ(heater_->Calcolata, 0);
        EXPECT_TRUE(leggi(QStringLiteral("ran.txt")).isEmpty()) << "the solver is not started";
    }
    // The heater still carries the last row's 52.9 degC inlet. NonValida instead of
    // TemperaturaAlta shows that validity is tested before the temperatures.
    heater_->Valida = 0;
    EXPECT_EQ(calcola(*heater_), EsitoCalcoloElettrica::NonValida);
}

TEST_F(HeaterCalc, AGoodAnswerIsAppliedWithTheRequestInTheSolversFolder) {
    pronta(*heater_);
    const QString corrente = QDir::currentPath();
    // The brand's price factor must be absent here, or the price below would not be the answer's
    // own.
    theConfigNumbers.remove(QStringLiteral("MOLTBATTELT_RESISTOR"));
    // The script copies the request and its working folder before it answers. printf repeats its
    // format for every argument and so writes the eighteen lines. The answered 12500 W differ from
    // the requested 12 kW on purpose: it shows which of the two the heater keeps.
    solutore(
        "cp export/DATIIN.LTN visto.ltn; pwd > cartella.txt; "
        "printf '%s\\n' '[DATIOUT]=1' 'WTotali=12500' a=3 a=4 a=5 a=6 a=7 a=8 a=9 LBase=940 LAltezza=600 "
        "a=12 a=13 Profondita=160 Ranghi=2 'Prezzo=1.234,5' 'Peso=21400,0' Errore=0 > export/datiout.ltn");
    ASSERT_EQ(calcola(*heater_), EsitoCalcoloElettrica::Calcolata);
    EXPECT_EQ(QDir::currentPath(), corrente) << "the program's folder is never changed";
    // pwd may report the folder with its links resolved, so the expected path is made canonical as
    // well.
    EXPECT_EQ(leggi(QStringLiteral("cartella.txt")).trimmed(), QDir(cartella()).canonicalPath().toUtf8());
    // The request must carry the heater's power before the answer, 12 kW, with the flow and face
    // that the offer gives for the heater's position and not the heater's own fields.
    EXPECT_EQ(leggi(QStringLiteral("visto.ltn")),
              TestoRichiestaSolutore(12, offer_.GetPortata(heater_->Posizione),
                                     offer_.GetBase1(heater_->Posizione), offer_.GetAlt1(heater_->Posizione),
                                     2));
    EXPECT_EQ(heater_->Calcolata, 1);
    EXPECT_DOUBLE_EQ(heater_->PotenzaElettrica, 12.5);
    EXPECT_EQ(heater_->Base1, 940);
    EXPECT_EQ(heater_->Alt1, 600);
    EXPECT_DOUBLE_EQ(heater_->LunghezzaAlettata, 940);
    EXPECT_DOUBLE_EQ(heater_->AltezzaAlettata, 600);
    EXPECT_EQ(heater_->Spessore, 160);
    EXPECT_EQ(heater_->Ranghi, 2);
    EXPECT_DOUBLE_EQ(heater_->PrezzoBatteria, 1.234) << "only the first comma becomes a point";
    // 21400 in the answer divided by 1000 gives 21.4 kg.
    EXPECT_DOUBLE_EQ(heater_->PesoBatteria, 21.4);
    // Base and height are padded to four places, so the label begins with a blank when the base is
    // below 1000 mm.
    EXPECT_EQ(heater_->SiglaResistenza, QStringLiteral(" 940X 600X160  12.5KW 2S"));
    EXPECT_EQ(heater_->MessaggioLimiti, ::theTextTable.Text(30135).trimmed());
    EXPECT_TRUE(heater_->IsValida());

    // The price factor of the brand configuration, when above 0.
    const std::pair<double, double> fattori[] = {{1.25, 1.234 * 1.25}, {0, 1.234}, {-1, 1.234}};
    // A factor of 0 or below is ignored rather than making the price zero or negative. Each pass
    // starts again from the answer's 1.234, so 1.25 gives 1.5425 and factors never pile up.
    for (const auto& [f, prezzo] : fattori) {
        theConfigNumbers[QStringLiteral("MOLTBATTELT_RESISTOR")] = f;
        ASSERT_EQ(calcola(*heater_), EsitoCalcoloElettrica::Calcolata);
        EXPECT_DOUBLE_EQ(heater_->PrezzoBatteria, prezzo) << f;
    }
    // The configuration is shared by the whole test program; a factor left behind would change
    // prices in later tests.
    theConfigNumbers.remove(QStringLiteral("MOLTBATTELT_RESISTOR"));
}

TEST_F(HeaterCalc, EveryFailedExchangeKeepsNothingOfItsAnswer) {
    // corpo is the shell script that plays the solver, testo the message number, errore the number
    // the solver answered. Text 30132 stands for a solver that cannot start or never ends, 30210
    // for an answer that is missing or unusable. errore stays 0 unless a complete answer names an
    // error. The hanging script uses exec, so the process to be killed is the sleep itself and no
    // child of the shell lives on.
    struct Caso {
        const char* nome;
        QByteArray corpo;
        bool eseguibile;
        EsitoCalcoloElettrica esito;
        int testo, errore;
    } casi[] = {
        {"hangs", "exec sleep 30", true, EsitoCalcoloElettrica::ErroreSolutore, 30132, 0},
        {"writes nothing", "exit 0", true, EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"short answer", "printf 'a=1\\nWTotali=9000\\nLBase=1\\n' > export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"garbled answer", "head -c 3000 /dev/zero | tr '\\0' '#' > export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"huge answer", "head -c 200000 /dev/zero | tr '\\0' '\\n' > export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        // Eighteen lines a success by the line rules, but no heater in them.
        {"eighteen lines without an equals sign", "seq 1 18 > export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"a success without a frame", "cp senza-telaio.txt export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"a success with a negative price", "cp prezzo-negativo.txt export/datiout.ltn", true,
         EsitoCalcoloElettrica::ErroreSolutore, 30210, 0},
        {"error 3", "cp risposta.txt export/datiout.ltn", true, EsitoCalcoloElettrica::ErroreRisposta,
         1000103, 3},
        {"error 9", "cp risposta9.txt export/datiout.ltn", true, EsitoCalcoloElettrica::ErroreRisposta, 30210,
         9},
        {"not executable", "exit 0", false, EsitoCalcoloElettrica::ErroreSolutore, 30132, 0},
    };
    {
        // f and g are closed, and so flushed, at the end of this block, before the scripts of the
        // loop copy them.
        QFile f(cartella() + QStringLiteral("risposta.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The error answers carry a full set of figures, all unlike the heater's, so a value taken
        // over before the error number is tested would show below.
        f.write(zantest::RispostaBuona(50000, 1800, 1200, "9999,9", "99000", 3));
        QFile g(cartella() + QStringLiteral("risposta9.txt"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(zantest::RispostaBuona(50000, 1800, 1200, "9999,9", "99000", 9));
        ASSERT_TRUE(zantest::writeAll(cartella() + QStringLiteral("senza-telaio.txt"),
                                      zantest::RispostaBuona(12000, 0, 0)));
        ASSERT_TRUE(zantest::writeAll(cartella() + QStringLiteral("prezzo-negativo.txt"),
                                      zantest::RispostaBuona(12000, 940, 600, "-812,40")));
    }
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        pronta(*heater_);
        // Figures of an earlier, successful state. After a failure these must still stand, while
        // Calcolata alone drops from 1 to 0.
        heater_->Base1 = 940;
        heater_->Alt1 = 600;
        heater_->PrezzoBatteria = 100;
        heater_->PesoBatteria = 10;
        heater_->Spessore = 150;
        heater_->Calcolata = 1;
        // The answer of an earlier calculation is never taken for this one's.
        QDir(cartella()).mkpath(QStringLiteral("export"));
        // The planted answer is complete and valid. If it were not removed before the start, the
        // script that writes nothing would seem to succeed with 7000 W.
        QFile vecchia(cartella() + QStringLiteral("export/datiout.ltn"));
        ASSERT_TRUE(vecchia.open(QIODevice::WriteOnly | QIODevice::Truncate));
        vecchia.write(zantest::RispostaBuona(7000, 640, 440));
        vecchia.close();
        solutore(c.corpo, c.eseguibile);
        // The start value -1 is no expected error number, so a 0 afterwards was written by the
        // calculation.
        int testo = 0, errore = -1;
        QElapsedTimer t;
        t.start();
        // The wait is cut to 300 ms. Together with the time check below it proves that a solver
        // sleeping 30 seconds is abandoned, not waited for.
        EXPECT_EQ(calcola(*heater_, &testo, &errore, 300), c.esito);
        EXPECT_LT(t.elapsed(), 5000) << "two waits of 300 ms, and the end";
        EXPECT_EQ(testo, c.testo);
        EXPECT_EQ(errore, c.errore);
        EXPECT_EQ(heater_->Calcolata, 0);
        EXPECT_EQ(heater_->Base1, 940);
        EXPECT_EQ(heater_->Alt1, 600);
        EXPECT_EQ(heater_->Spessore, 150);
        EXPECT_DOUBLE_EQ(heater_->PrezzoBatteria, 100);
        EXPECT_DOUBLE_EQ(heater_->PesoBatteria, 10);
        EXPECT_DOUBLE_EQ(heater_->PotenzaElettrica, 12);
        EXPECT_TRUE(heater_->SiglaResistenza.isEmpty());
    }
    // No solver at all.
    QFile::remove(cartella() + QString::fromLatin1(kNomeSolutore));
    pronta(*heater_);
    int testo = 0;
    // A missing program gives the same text as one without the execute bit. The error pointer may
    // be null.
    EXPECT_EQ(calcola(*heater_, &testo, nullptr, 300), EsitoCalcoloElettrica::ErroreSolutore);
    EXPECT_EQ(testo, 30132);
}

TEST_F(HeaterCalc, TheSolverInheritsNoHandleOfOurs) {
    // A descriptor of ours without close-on-exec: the solver must not see it.
    const int fd = ::open("/dev/null", O_RDONLY);
    // Numbers 0 to 2 are the standard streams, which the solver has anyway; only a higher number
    // can tell whether a handle leaked.
    ASSERT_GE(fd, 3);
    // $$ is the shell's own process number, so the listing shows the descriptors of the very
    // process started as the solver. The copied answer then lets the calculation end well.
    solutore(QStringLiteral("ls /proc/$$/fd > fd.txt; cp risposta.txt export/datiout.ltn").toLatin1());
    {
        QFile f(cartella() + QStringLiteral("risposta.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(zantest::RispostaBuona());
    }
    pronta(*heater_);
    EXPECT_EQ(calcola(*heater_), EsitoCalcoloElettrica::Calcolata);
    // Splitting into lines compares whole numbers; a plain text search for 4 would also hit 14.
    const QList<QByteArray> aperti = leggi(QStringLiteral("fd.txt")).split('\n');
    EXPECT_FALSE(aperti.contains(QByteArray::number(fd))) << leggi(QStringLiteral("fd.txt")).toStdString();
    ::close(fd);
}

TEST_F(HeaterCalc, OneCalculationAtATimePerSolverFolder) {
    solutoreCheRisponde(zantest::RispostaBuona());
    // The lock file lives in the export folder, so the folder has to exist before the lock can be
    // taken.
    QDir(cartella()).mkpath(QStringLiteral("export"));
    QLockFile altro(cartella() + QStringLiteral("export/calcolo.lock"));
    ASSERT_TRUE(altro.lock());
    RispostaSolutore r;
    // With the lock held elsewhere the call gives up after its 200 ms and reports Occupato. It
    // must not go on, since two runs would overwrite each other's request and answer in the same
    // folder.
    EXPECT_EQ(EseguiSolutore(cartella(), TestoRichiestaSolutore(12, 5000, 940, 600, 2), r, 200),
              EsitoSolutore::Occupato);
    // The same call succeeds once the lock is free, so the lock alone caused the refusal.
    altro.unlock();
    EXPECT_EQ(EseguiSolutore(cartella(), TestoRichiestaSolutore(12, 5000, 940, 600, 2), r, 2000),
              EsitoSolutore::Risposta);
    EXPECT_EQ(r.watt, 12000);
}

TEST_F(HeaterCalc, TheRequestFileThatCannotBeCreated) {
    pronta(*heater_);
    // The export folder is a file.
    QFile f(cartella() + QStringLiteral("export"));
    // Opening for writing creates a plain file with the folder's name, so neither the folder nor a
    // request inside it can be made. This failure has its own text, 30131, apart from the 30132 of
    // a solver that won't start.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    int testo = 0;
    EXPECT_EQ(calcola(*heater_, &testo), EsitoCalcoloElettrica::ErroreSolutore);
    EXPECT_EQ(testo, 30131);
}

TEST_F(HeaterCalc, TheIsolatorSwitch) {
    // id is the chosen isolator, -1 for none. 7.504 rounds to 7.50 and still fits 201; 37.01 stays
    // above 37 and finds none. Too much power gives text 157051 and clears ConSezionatore, while
    // an isolator that isn't wanted gives no text at all.
    struct Caso {
        double kw;
        bool voluto;
        int id;
        int testo;
        int conSezionatore;
    } casi[] =
        {
            {12, true, 202, 0, 1},     {7.5, true, 201, 0, 1},
            {7.504, true, 201, 0, 1}, // compared to 2 decimals
            {37, true, 204, 0, 1},     {37.01, true, -1, 157051, 0},
            {60, true, -1, 157051, 0}, {12, false, -1, 0, 0},
        };
    // One heater goes through all rows, so a choice left over from the row before would show up as
    // a wrong id.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.kw);
        heater_->PotenzaElettrica = c.kw;
        EXPECT_EQ(OnSezionatore(*heater_, c.voluto), c.testo);
        EXPECT_EQ(heater_->Sezionatore.IdInverter, c.id);
        EXPECT_EQ(heater_->ConSezionatore, c.conSezionatore);
    }
    heater_->PotenzaElettrica = 12;
    // The last row left no isolator; a record chosen anew is needed here so that the reset further
    // down has something to clear. 12 kW takes the 15 kW isolator.
    ASSERT_EQ(OnSezionatore(*heater_, true), 0);
    EXPECT_EQ(heater_->Sezionatore.CodiceInverter, QStringLiteral("SEZ3P25A"));
    EXPECT_EQ(heater_->Sezionatore.IdDescrInverter, 40151);
    EXPECT_DOUBLE_EQ(heater_->Sezionatore.KwInverter, 15);

    // A machines database without isolator rows: 30170, the record reset.
    const QString vuoto = path(QStringLiteral("senza-inverter.mdb"));
    {
        // The writing connection closes with this block, before the same file is opened read-only.
        db::Database db;
        ASSERT_TRUE(db.open(vuoto, db::Access::Create));
        ASSERT_TRUE(db.execScript(
            QStringLiteral("CREATE TABLE INVERTER (IDINVERTER INTEGER, KWMAX REAL, KW2 REAL, V4 INTEGER, V5 "
                           "INTEGER, V6 INTEGER, "
                           "CODICEPREZZO TEXT, IDDESCR INTEGER, DESCR TEXT, TIPO INTEGER);"
                           "INSERT INTO INVERTER VALUES (1, 30, 0, 0, 0, 0, 'INV', 0, '', 1);")));
    }
    db::Database senza;
    ASSERT_TRUE(senza.open(vuoto, db::Access::ReadOnly));
    // The record chosen above, SEZ3P25A, must not survive the failed search.
    EXPECT_EQ(ScegliSezionatore(*heater_, true, &senza), 30170);
    EXPECT_EQ(heater_->Sezionatore.IdInverter, -1);
    EXPECT_EQ(heater_->Sezionatore.CodiceInverter, QStringLiteral("-1"));
    // The one row, type 1 and up to 30 kW, is found when an inverter is asked for. So the table is
    // readable, and 30170 came from the missing isolators.
    infoInverter inv;
    EXPECT_EQ(CercaInverter(senza, 12, GenereInverter::Inverter, inv, true), EsitoInverter::Trovato);
    EXPECT_EQ(inv.IdInverter, 1);
}

TEST_F(HeaterCalc, AHeaterAbove37kWGetsNoIsolatorAfterItsCalculation) {
    pronta(*heater_);
    // At this flow 45 kW rise only 45 x 860 / (20000 x 1.2 x 0.24) = 6.72 K, so the input checks
    // pass.
    heater_->PortataAria = 20000;
    heater_->PotenzaElettrica = 45;
    heater_->ConSezionatore = 1;
    solutoreCheRisponde(zantest::RispostaBuona(45000));
    int testo = 0;
    // Success and a message come together: the heater is calculated and testo still reports the
    // isolator that was dropped. A caller has to look at testo even when the result is Calcolata.
    ASSERT_EQ(calcola(*heater_, &testo), EsitoCalcoloElettrica::Calcolata);
    EXPECT_EQ(testo, 157051);
    EXPECT_EQ(heater_->ConSezionatore, 0);
    EXPECT_EQ(heater_->Sezionatore.IdInverter, -1);
}

TEST_F(HeaterCalc, ThePowerListFollowsTheFaceOrTheMachine) {
    std::vector<VocePotenzaElettrica> voci;
    QString why;
    ASSERT_TRUE(VociPotenzaElettrica(offer_, voci, &why)) << why.toStdString();
    // The size 050 (0.56 m2): the class of 6 to 30 kW.
    ASSERT_FALSE(voci.empty());
    EXPECT_DOUBLE_EQ(voci.front().kw, 6);
    EXPECT_DOUBLE_EQ(voci.back().kw, 30);
    // Comparing doubles with == holds here because 12.5 has an exact binary form.
    const auto dodici = std::find_if(voci.begin(), voci.end(), [](const auto& v) { return v.kw == 12.5; });
    ASSERT_NE(dodici, voci.end());
    EXPECT_EQ(dodici->stadi, 2);
    EXPECT_EQ(dodici->id, 8);
    QString stadi;
    ::thePrintTextTable.GetText(102360, stadi);
    EXPECT_EQ(dodici->testo, QString(QStringLiteral("12.50 kW 2 ") + stadi).trimmed())
        << dodici->testo.toStdString();
    // The third argument is the entry's place in the list, kept in posCombo; the heater's id comes
    // from the entry itself.
    ApplicaVocePotenza(*heater_, *dodici, int(dodici - voci.begin()));
    EXPECT_DOUBLE_EQ(heater_->PotenzaElettrica, 12.5);
    EXPECT_EQ(heater_->NumeroStadi, 2);
    EXPECT_EQ(heater_->IdBatteria, 8);
    EXPECT_EQ(heater_->posCombo, int(dodici - voci.begin()));
    // Runs the choice through to the request: power and stages come from the picked entry, flow
    // and face are fixed by hand.
    EXPECT_EQ(TestoRichiestaSolutore(heater_->PotenzaElettrica, 5000, 940, 600, heater_->NumeroStadi),
              QByteArray("[DATIIN]\nWTotali=12500\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2"));

    // Every demo size has heaters.
    for (const DemoSize& d : DemoSizes()) {
        offer_.Base1 = d.base1;
        offer_.Alt1 = d.alt1;
        ASSERT_TRUE(VociPotenzaElettrica(offer_, voci, &why)) << d.sigla.toStdString() << why.toStdString();
        EXPECT_GE(voci.size(), 5u) << d.sigla.toStdString();
    }
    // A face no class holds.
    offer_.Base1 = 3000;
    // 3000 x 2400 mm are 7.20 m2, the figure the reason has to name. The list must come back
    // empty, not with the entries of the last size.
    offer_.Alt1 = 2400;
    EXPECT_FALSE(VociPotenzaElettrica(offer_, voci, &why));
    EXPECT_TRUE(voci.empty());
    EXPECT_TRUE(why.contains(QStringLiteral("7.20"))) << why.toStdString();

    SetLineaProdotto(2);
    ASSERT_TRUE(VociPotenzaElettrica(offer_, voci, &why));
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].id, 4);
    EXPECT_DOUBLE_EQ(voci[2].kw, 18);
    SetLineaProdotto(1);
}

TEST_F(HeaterCalc, TheTreatmentCommandTakesTheChainsInlet) {
    offer_.CALCOLATRATTAMENTI = 0;
    heater_->TempIn = 7;
    heater_->Tgin = 0;
    AggiornaTrattamentoElettrica(*heater_);
    EXPECT_DOUBLE_EQ(heater_->TempIn, 7) << "the chain off: the typed inlet stays";
    offer_.CALCOLATRATTAMENTI = 1;
    // -3.456 is taken over with two decimals, as -3.46.
    offer_.TEMPINVMISCELA = -3.456;
    offer_.UMINVMISCELA = 80;
    AggiornaTrattamentoElettrica(*heater_);
    EXPECT_DOUBLE_EQ(heater_->TempIn, -3.46);
    EXPECT_DOUBLE_EQ(heater_->Umgin, 80);
    EXPECT_EQ(heater_->TRATINVERNO, 1);
    EXPECT_DOUBLE_EQ(heater_->Tgout, 100);
}

TEST_F(HeaterCalc, TheStagedSolverSizesTwelveKilowattsInTwoStagesOnTheSize050Face) {
    // The real solver of the build, run from a solver folder of our own: a
    // link to the staged program (its price tables are found beside it).
    const QString programma = zantest::stage(QStringLiteral("Resistor/") + QLatin1String(kNomeSolutore));
    ASSERT_TRUE(QFileInfo(programma).isExecutable()) << programma.toStdString();
    ASSERT_TRUE(QFile::link(programma, cartella() + QLatin1String(kNomeSolutore)));
    // Without the brand factor the heater's price can be compared directly with the one in the
    // answer file.
    theConfigNumbers.remove(QStringLiteral("MOLTBATTELT_RESISTOR"));
    pronta(*heater_);
    heater_->Umgin = 0;
    // Preconditions of the figures below; if the fixture's unit had another flow or face, the test
    // would stop here instead of failing on the results.
    ASSERT_EQ(offer_.GetPortata(heater_->Posizione), 5000);
    ASSERT_EQ(offer_.GetBase1(heater_->Posizione), 940);
    ASSERT_EQ(offer_.GetAlt1(heater_->Posizione), 600);
    // Deliberately wrong sizes, like the 150 mm depth, so that 940, 600 and 200 can only have come
    // from the solver's answer.
    heater_->Base1 = heater_->Alt1 = 1;
    heater_->Spessore = 150;
    int testo = -1, errore = -1;
    ASSERT_EQ(calcola(*heater_, &testo, &errore), EsitoCalcoloElettrica::Calcolata) << testo << " " << errore;
    EXPECT_EQ(testo, 0);
    EXPECT_EQ(errore, 0);
    // 12 x 860 / (5000 x 1.2043 x 0.24) = 7.14 K.
    EXPECT_DOUBLE_EQ(heater_->DeltaT, 7.14);
    EXPECT_DOUBLE_EQ(heater_->PotenzaElettrica, 12);
    // The solver's frame fills the face: 12 elements of 1000 W in 3 rows, 200 mm deep.
    EXPECT_EQ(heater_->Base1, 940);
    EXPECT_EQ(heater_->Alt1, 600);
    EXPECT_EQ(heater_->Spessore, 200);
    EXPECT_EQ(heater_->Ranghi, 3);
    EXPECT_EQ(heater_->SiglaResistenza, QStringLiteral(" 940X 600X200  12.0KW 2S"));
    // The price and the weight are the answer's (lines 16 and 17, grams read as kg).
    RispostaSolutore r;
    // The answer file is still in the export folder after the calculation. Reading it again ties
    // the heater to what the solver really wrote.
    ASSERT_TRUE(LeggiRispostaSolutore(leggi(QStringLiteral("export/datiout.ltn")), r));
    EXPECT_DOUBLE_EQ(heater_->PrezzoBatteria, r.prezzo);
    EXPECT_DOUBLE_EQ(heater_->PesoBatteria, r.peso / 1000);
    // Wide bounds on price and weight, around plausible values only. A weight left undivided, in
    // the thousands, would fall far outside them.
    EXPECT_GT(heater_->PrezzoBatteria, 400);
    EXPECT_LT(heater_->PrezzoBatteria, 1500);
    EXPECT_GT(heater_->PesoBatteria, 15);
    EXPECT_LT(heater_->PesoBatteria, 35);
    EXPECT_TRUE(heater_->IsValida());
    // The heater is priced with the solver's figures.
    heater_->BuildPrezzi();
    // Follows the solver's figures one step further: price and weight reach the first of the two
    // price items unchanged.
    ASSERT_EQ(heater_->Prezzi.size(), 2u);
    EXPECT_EQ(heater_->Prezzi[0].prezzoUnitario, DoubleToCurrency(r.prezzo));
    EXPECT_DOUBLE_EQ(heater_->Prezzi[0].pesoUnitario, r.peso / 1000);
}
