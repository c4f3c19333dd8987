// The heater solver: the staged program run as the heater page runs it (in its
// folder, request in export/, answer back), its rules case by case, the answer
// for the ZHA 050 face checked by hand, golden answers, and its refusal of
// anything it cannot read.
#include "components/heatersolver/Solutore.h"
#include "platform/db/Database.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

using namespace heatersolver;

QByteArray Domanda(long long w, long long mch, long long base, long long alt, long long stadi) {
    // As the heater page writes it: LF line ends, none after the last line.
    return QStringLiteral("[DATIIN]\nWTotali=%1\nMcH=%2\nLBase=%3\nLAltezza=%4\nNrStadi=%5")
        .arg(w)
        .arg(mch)
        .arg(base)
        .arg(alt)
        .arg(stadi)
        .toLatin1();
}

struct Esito {
    int uscita = -1;
    QByteArray risposta; // empty when there is no answer file
};

QString Programma() {
    return zantest::stage(QStringLiteral("Resistor/PrgSolverLight.exe"));
}

// Runs the solver in `cartella` with `richiesta` as export/DATIIN.LTN (no file
// when null), in a locale of decimal commas, as a bounded wait.
Esito Esegui(const QString& cartella, const QByteArray* richiesta, const QString& programma = Programma()) {
    QDir(cartella).mkpath(QStringLiteral("export"));
    if (richiesta) {
        EXPECT_TRUE(zantest::writeAll(cartella + "/export/DATIIN.LTN", *richiesta));
    }
    QProcess p;
    p.setWorkingDirectory(cartella);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("it_IT.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(programma, {});
    Esito e;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "the solver did not end";
        return e;
    }
    e.uscita = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QString risposta = cartella + "/export/datiout.ltn";
    if (QFile::exists(risposta)) e.risposta = zantest::readAll(risposta);
    return e;
}

Esito Esegui(const QByteArray& richiesta) {
    QTemporaryDir dir;
    return Esegui(dir.path(), &richiesta);
}

// The values of the answer's lines by line number (1 based), as the heater
// page reads them: the text after the first "=".
std::vector<QByteArray> Valori(const QByteArray& risposta) {
    std::vector<QByteArray> v{QByteArray()};
    for (const QByteArray& riga : risposta.split('\n')) {
        if (riga.isEmpty()) continue;
        const int uguale = riga.indexOf('=');
        v.push_back(uguale < 0 ? QByteArray() : riga.mid(uguale + 1));
    }
    return v;
}

double Decimale(const QByteArray& v) {
    QByteArray t = v;
    t.replace(',', '.');
    return t.toDouble();
}

// Eighteen "key=value" lines, each ended by LF, and nothing else.
void AttendiBenFormata(const QByteArray& risposta) {
    ASSERT_TRUE(risposta.endsWith('\n')) << risposta.toStdString();
    const QList<QByteArray> righe = risposta.chopped(1).split('\n');
    ASSERT_EQ(righe.size(), 18) << risposta.toStdString();
    for (const QByteArray& r : righe) {
        EXPECT_GT(r.indexOf('='), 0) << r.toStdString();
        EXPECT_FALSE(r.contains('\r'));
    }
}

TEST(HeaterSolver, ZHA050TwelveKilowattsInTwoStages) {
    const Esito e = Esegui(Domanda(12000, 5000, 940, 600, 2));
    ASSERT_EQ(e.uscita, 0);
    AttendiBenFormata(e.risposta);
    const std::vector<QByteArray> v = Valori(e.risposta);
    EXPECT_EQ(v[18], "0");
    EXPECT_EQ(v[2], "12000");
    EXPECT_EQ(v[10], "940"); // the frame fills the face
    EXPECT_EQ(v[11], "600");
    // Hand check of the surface load from the answer: 12 elements (line 5) of
    // 12000 W / 12 = 1000 W (line 7), each heated over 2 x (940 - 2 x 25 - 2 x 40)
    // = 1620 mm (line 12). Sheath surface pi x 0.85 cm x 162 cm = 432.6 cm2, so
    // 1000 / 432.6 = 2.31 W/cm2 (line 8), below the rated 4.0 W/cm2. Two stages
    // of 6 elements (line 6), 5 hairpins a row across 550 mm at 50 mm a leg
    // (line 13): 3 rows (line 15), 50 x (3 + 1) = 200 mm deep (line 14). Face
    // velocity 5000 / 3600 / 0.564 = 2.46 m/s (line 9).
    EXPECT_EQ(v[5], "12");
    EXPECT_EQ(v[6], "6");
    EXPECT_EQ(v[7], "1000");
    EXPECT_EQ(v[12], "1620");
    const double carico = v[7].toDouble() / (3.14159265358979 * 0.85 * v[12].toDouble() / 10.0);
    EXPECT_NEAR(Decimale(v[8]), carico, 0.005);
    EXPECT_LE(carico, 4.0);
    EXPECT_EQ(v[5].toLongLong() * v[7].toLongLong(), 12000);
    EXPECT_EQ(v[6].toLongLong() * 2, v[5].toLongLong());
    EXPECT_EQ(v[13], "5");
    EXPECT_EQ(v[15], "3");
    EXPECT_EQ(v[14], "200");
    EXPECT_EQ(v[9], "2,46");
    // Weight (grams, read as kg by the page) and price within the band of real
    // 12 kW duct heaters of this face: 15 to 35 kg, 400 to 1500 EUR.
    const double kg = Decimale(v[17]) / 1000.0, euro = Decimale(v[16]);
    EXPECT_GT(kg, 15.0);
    EXPECT_LT(kg, 35.0);
    EXPECT_GT(euro, 400.0);
    EXPECT_LT(euro, 1500.0);
}

TEST(HeaterSolver, RulesCaseByCase) {
    struct Caso {
        const char* nome;
        long long w, mch, base, alt, stadi;
        int errore;
    } const casi[] = {
        {"ZHA 025, 6 kW", 6000, 2500, 640, 440, 1, Ok},
        {"ZHA 100, 30 kW in 3 stages", 30000, 10000, 1340, 840, 3, Ok},
        {"ZHA 200, 60 kW in 4 stages", 60000, 20000, 1840, 1210, 4, Ok},
        {"narrowest and lowest frame", 3000, 2000, 400, 300, 1, Ok},
        {"widest and highest frame", 90000, 40000, 3000, 2400, 3, Ok},
        {"width below the frame range", 3000, 2000, 399, 600, 1, FacciaFuoriCampo},
        {"width above the frame range", 3000, 40000, 3001, 600, 1, FacciaFuoriCampo},
        {"height below the frame range", 3000, 2000, 940, 299, 1, FacciaFuoriCampo},
        {"height above the frame range", 3000, 40000, 940, 2401, 1, FacciaFuoriCampo},
        // 1.5 m/s in 940 x 600 mm is 3045.6 m3/h.
        {"face velocity just at 1.5 m/s", 12000, 3046, 940, 600, 2, Ok},
        {"face velocity just below 1.5 m/s", 12000, 3045, 940, 600, 2, VelocitaBassa},
        // Three elements of 250 W make the smallest stage.
        {"stages of 750 W", 1500, 5000, 940, 600, 2, Ok},
        {"stages of 749.5 W", 1499, 5000, 940, 600, 2, StadioSottoMinimo},
        // One element of 1620 mm carries 4.0 x 432.6 = 1730 W; six rows of 5 hold
        // 30 elements: at most 10 groups of three, 51 909 W in one stage.
        {"thirty elements at their rated load", 51900, 5000, 940, 600, 1, Ok},
        {"beyond six rows of elements", 52000, 5000, 940, 600, 1, CaricoOltreLimite},
        {"many stages need more elements", 30000, 5000, 940, 600, 11, CaricoOltreLimite},
        // Zero figures are readable: each breaks its rule.
        {"no face", 12000, 5000, 0, 0, 2, FacciaFuoriCampo},
        {"no air flow", 12000, 0, 940, 600, 2, VelocitaBassa},
        {"no power", 0, 5000, 940, 600, 2, StadioSottoMinimo},
    };
    const std::optional<Listino> listino =
        LeggiListino(zantest::readAll(zantest::source("data/heatersolver/listino.txt")).toStdString());
    ASSERT_TRUE(listino);
    for (const Caso& c : casi) {
        const std::optional<heatersolver::Richiesta> q =
            LeggiRichiesta(Domanda(c.w, c.mch, c.base, c.alt, c.stadi).toStdString());
        ASSERT_TRUE(q) << c.nome;
        const Risposta r = Dimensiona(q, listino);
        EXPECT_EQ(r.errore, c.errore) << c.nome;
        if (r.errore != Ok) {
            EXPECT_EQ(r.elementi, 0) << c.nome;
            EXPECT_EQ(r.prezzo, 0) << c.nome;
            EXPECT_EQ(r.base, c.base) << c.nome; // the request's figures come back
            continue;
        }
        EXPECT_EQ(r.base, c.base) << c.nome;
        EXPECT_EQ(r.altezza, c.alt) << c.nome;
        EXPECT_LE(r.caricoSuperficiale, 4.0 + 1e-9) << c.nome;
        EXPECT_EQ(r.elementi % (3 * c.stadi), 0) << c.nome;
        EXPECT_LE(r.ranghi, 6) << c.nome;
        EXPECT_GE(r.ranghi * r.elementiRango, r.elementi) << c.nome;
        EXPECT_GE(double(r.wattElemento), 250.0 - 0.5) << c.nome;
        EXPECT_GE(r.profondita, 150) << c.nome;
        EXPECT_GT(r.prezzo, 0) << c.nome;
    }
}

TEST(HeaterSolver, RefusesRequestsItCannotRead) {
    const std::string buona = Domanda(12000, 5000, 940, 600, 2).toStdString();
    const std::string casi[] = {
        "",
        "[DATIIN]",
        "WTotali=12000\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2", // no header
        "[DATIIN]\nWTotali=12000\nMcH=5000\nLBase=940\nLAltezza=600",  // no stages
        buona + "\nNrStadi=3",                                         // a key twice
        "[DATIIN]\nWTotali=12000.5\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2",
        "[DATIIN]\nWTotali=12 000\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2",
        "[DATIIN]\nWTotali=\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2",
        "[DATIIN]\nWTotali=12000\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=0",
        "[DATIIN]\nWTotali=-12000\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2",
        "[DATIIN]\nWTotali=99999999999999999999\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2",
        "[DATIIN]\nWTotali=12000\nMcH 5000\nLBase=940\nLAltezza=600\nNrStadi=2", // a line without "="
        std::string("[DATIIN]\nWTotali=12000\0\nMcH=5000\nLBase=940\nLAltezza=600\nNrStadi=2", 63),
        buona + std::string(kMaxRichiesta, '\n'), // larger than a request may be
    };
    for (const std::string& c : casi)
        EXPECT_FALSE(LeggiRichiesta(c)) << c.substr(0, 80);
    // What the page writes, and the same with CR LF, a last line end and blanks.
    EXPECT_TRUE(LeggiRichiesta(buona));
    EXPECT_TRUE(LeggiRichiesta(
        "[DATIIN]\r\nWTotali = 12000\r\nMcH=5000\r\nLBase=940\r\nLAltezza=600\r\nNrStadi=2\r\n"));
}

TEST(HeaterSolver, TablesAreReadOrRefusedWhole) {
    const std::string tabelle =
        zantest::readAll(zantest::source("data/heatersolver/listino.txt")).toStdString();
    ASSERT_TRUE(LeggiListino(tabelle));
    const std::string guasti[] = {
        tabelle + "cornice 1 2 3\n",                   // an unknown table
        tabelle + "elemento 100 5.00 100\n",           // classes not increasing
        tabelle + "ricarico 1.2\n",                    // given twice
        tabelle + "elemento 9000 5,00 100\n",          // a decimal comma
        "elemento 500 17 345\nlamiera 1.2 7850 4.2\n", // tables missing
    };
    for (const std::string& g : guasti)
        EXPECT_FALSE(LeggiListino(g)) << g.substr(g.size() > 40 ? g.size() - 40 : 0);
}

// Golden answers of the staged program for a table of requests, each error
// included, in a locale of decimal commas (the answer's commas are its own).
TEST(HeaterSolver, GoldenAnswers) {
    struct Caso {
        const char* nome;
        QByteArray richiesta;
    } const casi[] = {
        {"ZHA 025, 6 kW", Domanda(6000, 2500, 640, 440, 1)},
        {"ZHA 050, 12 kW in 2 stages", Domanda(12000, 5000, 940, 600, 2)},
        {"ZHA 050, 12.5 kW in 2 stages", Domanda(12500, 5000, 940, 600, 2)},
        {"ZHA 100, 30 kW in 3 stages", Domanda(30000, 10000, 1340, 840, 3)},
        {"ZHA 200, 60 kW in 4 stages", Domanda(60000, 20000, 1840, 1210, 4)},
        {"CR LF and a last line end",
         "[DATIIN]\r\nWTotali=9000\r\nMcH=5000\r\nLBase=940\r\nLAltezza=600\r\nNrStadi=1\r\n"},
        {"error 1: 60 kW in one stage", Domanda(60000, 5000, 940, 600, 1)},
        {"error 2: 1.48 m/s", Domanda(12000, 3000, 940, 600, 2)},
        {"error 3: stages of 700 W", Domanda(1400, 5000, 940, 600, 2)},
        {"error 4: 350 mm wide", Domanda(6000, 2500, 350, 440, 1)},
        {"error 5: garbage", QByteArray("\x01\xff garbage =\n==\n[", 16)},
        {"error 5: empty", QByteArray()},
    };
    QByteArray out;
    for (const Caso& c : casi) {
        const Esito e = Esegui(c.richiesta);
        out += "== " + QByteArray(c.nome) + ": exit " + QByteArray::number(e.uscita) + '\n' + e.risposta;
    }
    {
        QTemporaryDir dir; // no request at all
        const Esito e = Esegui(dir.path(), nullptr);
        out += "== error 5: no request: exit " + QByteArray::number(e.uscita) + '\n' + e.risposta;
    }
    {
        // The program copied away from its tables.
        QTemporaryDir dir;
        const QString copia = dir.filePath(QStringLiteral("PrgSolverLight.exe"));
        ASSERT_TRUE(QFile::copy(Programma(), copia));
        const QByteArray q = Domanda(12000, 5000, 940, 600, 2);
        const Esito e = Esegui(dir.path(), &q, copia);
        out += "== error 6: no tables: exit " + QByteArray::number(e.uscita) + '\n' + e.risposta;
    }
    EXPECT_TRUE(
        zantest::matchesGolden(out, QStringLiteral("tests/components/heatersolver/golden/risposte.txt")));
}

TEST(HeaterSolver, AlwaysAnswersWhatItCannotRead) {
    // A huge request, a folder in the request's place, no export folder, and an
    // old answer that must be replaced: each gets error 5 in a whole answer.
    {
        QTemporaryDir dir;
        const QByteArray grande = Domanda(12000, 5000, 940, 600, 2) + QByteArray(2 * 1024 * 1024, 'x');
        const Esito e = Esegui(dir.path(), &grande);
        EXPECT_EQ(e.uscita, 0);
        AttendiBenFormata(e.risposta);
        EXPECT_EQ(Valori(e.risposta)[18], "5");
    }
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("export/DATIIN.LTN"));
        const Esito e = Esegui(dir.path(), nullptr);
        EXPECT_EQ(e.uscita, 0);
        EXPECT_EQ(Valori(e.risposta)[18], "5");
    }
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(Programma(), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitCode(), 0);
        const QByteArray r = zantest::readAll(dir.filePath(QStringLiteral("export/datiout.ltn")));
        AttendiBenFormata(r);
        EXPECT_EQ(Valori(r)[18], "5");
    }
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("export"));
        ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("export/datiout.ltn")), "old answer\n"));
        const QByteArray q = Domanda(12000, 5000, 940, 600, 2);
        const Esito e = Esegui(dir.path(), &q);
        EXPECT_EQ(Valori(e.risposta)[18], "0");
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("export/datiout.ltn.tmp"))));
    }
    {
        // Nowhere to write: no answer, exit code 1.
        QTemporaryDir dir;
        ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("export")), "a file, not a folder"));
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(Programma(), {});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 1);
    }
}

// Every error number the solver answers has its text (1000100 + the number) in
// both languages of both language databases, the print text too.
TEST(HeaterSolver, EachErrorHasItsTextInBothLanguages) {
    for (const char* file : {"language.mdb", "language-Jov.mdb"}) {
        zan::db::Database db;
        ASSERT_TRUE(db.open(zantest::stage(QStringLiteral("archivi/") + QLatin1String(file)))) << file;
        for (const char* tabella : {"Italiano", "English"}) {
            for (int e = CaricoOltreLimite; e <= ListinoIlleggibile; ++e) {
                zan::db::Statement st =
                    db.prepare(QStringLiteral("SELECT DESCR, DESCR1 FROM %1 WHERE IDDESCR = %2")
                                   .arg(QLatin1String(tabella))
                                   .arg(1000100 + e));
                ASSERT_TRUE(st.next()) << file << " " << tabella << " " << e;
                EXPECT_FALSE(st.toText(1).isEmpty());
                EXPECT_EQ(st.toText(1), st.toText(2));
            }
        }
    }
}

// Random bytes and random damage to a good request: the reader answers a
// request within its domain or nothing, and the answer is always whole.
TEST(HeaterSolver, RequestReaderOverRandomBytes) {
    std::mt19937 rng(40);
    const std::string buona = Domanda(12000, 5000, 940, 600, 2).toStdString();
    const std::optional<Listino> listino =
        LeggiListino(zantest::readAll(zantest::source("data/heatersolver/listino.txt")).toStdString());
    const std::string alfabeto = "[]DATIN=WTolaicMHBsezSr0123456789-+ \t\r\n,.";
    int lette = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string t;
        if (i % 2 == 0) {
            t.resize(rng() % 200);
            for (char& c : t)
                c = i % 4 == 0 ? char(rng() % 256) : alfabeto[rng() % alfabeto.size()];
        } else {
            t = buona;
            for (unsigned n = rng() % 4; n > 0; --n) {
                const size_t p = rng() % (t.size() + 1);
                switch (rng() % 3) {
                case 0:
                    t.insert(p, 1, alfabeto[rng() % alfabeto.size()]);
                    break;
                case 1:
                    if (p < t.size()) t.erase(p, 1);
                    break;
                default:
                    if (p < t.size()) t[p] = char(rng() % 256);
                }
            }
        }
        const std::optional<heatersolver::Richiesta> q = LeggiRichiesta(t);
        if (q) {
            ++lette;
            ASSERT_GE(q->watt, 0);
            ASSERT_LE(q->watt, 10'000'000);
            ASSERT_GE(q->stadi, 1);
            ASSERT_LE(q->stadi, 99);
            ASSERT_GE(q->base, 0);
            ASSERT_GE(q->altezza, 0);
            ASSERT_GE(q->portata, 0);
        }
        const std::string r = ScriviRisposta(Dimensiona(q, listino));
        ASSERT_EQ(std::count(r.begin(), r.end(), '\n'), 18);
    }
    EXPECT_GT(lette, 100); // the damage left many requests readable
}

} // namespace
