// The catalogue engines of the Hoval plates (17) and wheels (19) and the ERI
// plates (20) over the tables of the source tree: selection limits, the
// figures of both seasons, refusals, missing tables, determinism and a golden
// dump of one duty per product code.
#include "components/hxselect/MotoriCatalogo.h"
#include "components/hxselect/MotoriCatalogoFisica.h"
#include "tests/components/hxselect/catalogo/CatalogoRecords.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

using namespace zan::hxselect;
using namespace catalogotest;
namespace cat = zan::hxselect::catalogo;

namespace {

constexpr double kP = 1.01325;

std::unique_ptr<IMotoreSelezione> Motore(int code) {
    if (code == kPiastreERI)
        return CreaMotoreERI(zantest::source(QStringLiteral("data/eri/PriceERI.ceceri")));
    return CreaMotoreHoval(zantest::source(QStringLiteral("data/hoval/")), code);
}

InputRecord Record(int code, double q = 5000) {
    if (code == kPiastreHoval) return PiastraHoval(q);
    if (code == kPiastreERI) return PiastraERI(q);
    return RuotaHoval(q);
}

std::vector<OutputRecord> Tutti(IMotoreSelezione& m, int n) {
    std::vector<OutputRecord> all;
    for (int i = 1; i <= n; ++i) {
        OutputRecord o{};
        EXPECT_TRUE(m.Risultato(i, o));
        all.push_back(o);
    }
    return all;
}

// The slots of the record that carry the dimensions the selection limits.
double Altezza(int code, const OutputRecord& o) {
    return code == kRotoriHoval ? o[24] : o[51];
}
double Lunghezza(int code, const OutputRecord& o) {
    return code == kPiastreERI ? o[53] : o[24];
}

class PerCodice : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Catalogo, PerCodice, ::testing::Values(kPiastreHoval, kPiastreERI, kRotoriHoval));

// Every result meets the record's limits, its outlets lie between the inlets
// in both seasons, no outlet is above saturation, the heat the exhaust gives
// is the heat the outdoor air takes, and the list is cheapest first.
TEST_P(PerCodice, ResultsMeetTheLimitsAndTheBalances) {
    const int code = GetParam();
    auto m = Motore(code);
    ASSERT_TRUE(m);
    const InputRecord in = Record(code);
    const int n = m->Seleziona(in);
    ASSERT_GT(n, 0);
    double prezzo = 0;
    for (const auto& o : Tutti(*m, n)) {
        for (double v : o)
            ASSERT_TRUE(std::isfinite(v));
        EXPECT_EQ(o[0], 0);
        EXPECT_LE(std::max(o[2], o[9]), in[16]);
        EXPECT_GT(o[5], code == kRotoriHoval ? in[17] : in[17] - 1e-9);
        if (code != kRotoriHoval) {
            EXPECT_LE(Lunghezza(code, o), in[15]);
            EXPECT_LE(code == kPiastreERI ? (o[51] + o[56]) / 2 * std::sqrt(2.0) : o[51], in[14]);
        } else {
            EXPECT_LE(o[24], in[52]);
        }
        EXPECT_GE(o[21], prezzo);
        prezzo = o[21];
        EXPECT_GT(o[19], 0);
        EXPECT_GT(Altezza(code, o), 0);
        // Winter: outdoor [3]/[4], exhaust [10]/[11]; summer [44]/[45], [46]/[47].
        struct Season {
            double tEst, urEst, tEsp, urEsp, oEst, rEst, oEsp, rEsp, potenza;
        } seasons[] = {{in[7], in[8], in[3], in[4], o[3], o[4], o[10], o[11], o[15]},
                       {in[80], in[81], in[82], in[83], o[44], o[45], o[46], o[47], o[48]}};
        for (const auto& s : seasons) {
            const double lo = std::min(s.tEst, s.tEsp), hi = std::max(s.tEst, s.tEsp);
            for (double t : {s.oEst, s.oEsp}) {
                EXPECT_GE(t, lo);
                EXPECT_LE(t, hi);
            }
            EXPECT_LE(s.rEst, 100);
            EXPECT_LE(s.rEsp, 100);
            const auto est = cat::DaUmidita(s.tEst, s.urEst, kP), esp = cat::DaUmidita(s.tEsp, s.urEsp, kP);
            const auto estO = cat::DaUmidita(s.oEst, s.rEst, kP), espO = cat::DaUmidita(s.oEsp, s.rEsp, kP);
            const double mEst = in[5] / 3600 * cat::Densita(est, kP) / (1 + est.x / 1000);
            const double mEsp = in[1] / 3600 * cat::Densita(esp, kP) / (1 + esp.x / 1000);
            const double gained = mEst * (cat::Entalpia(estO, kP) - cat::Entalpia(est, kP));
            const double given = mEsp * (cat::Entalpia(esp, kP) - cat::Entalpia(espO, kP));
            // The outlets are shown to 0.01 K and 0.01 %.
            EXPECT_NEAR(gained, given, 0.01 * std::fabs(given) + 30);
            EXPECT_NEAR(gained, s.potenza, 0.01 * std::fabs(given) + 30);
        }
    }
}

// The tables reach the duties of the range, 1,000 to 30,000 m3/h, with room
// enough in the unit and ordinary limits (300 Pa, 55 %, 65 % for a wheel).
TEST_P(PerCodice, TheTablesCoverTheFlowRange) {
    const int code = GetParam();
    auto m = Motore(code);
    for (double q : {1000.0, 3000.0, 10000.0, 20000.0, 30000.0}) {
        InputRecord in = Record(code, q);
        in[16] = 300;
        in[17] = code == kRotoriHoval ? 65 : 55;
        in[14] = code == kPiastreERI ? 3500 : 2500;
        in[15] = 6000;
        in[52] = 3400;
        EXPECT_GT(m->Seleziona(in), 0) << q;
    }
}

// One size at rising flows: the efficiency falls and the drops and face
// velocities rise.
TEST_P(PerCodice, EfficiencyFallsAndDropRisesWithFaceVelocity) {
    const int code = GetParam();
    auto m = Motore(code);
    double rend = 101, dp = 0, v = 0;
    for (double q : {2000.0, 3000.0, 4000.0, 5000.0, 6000.0}) {
        InputRecord in = Record(code, q);
        in[16] = 1000;
        in[17] = 1;
        if (code == kRotoriHoval) {
            in[9] = 1400;
        } else {
            in[14] = -1000;
            in[15] = -1300;
        }
        ASSERT_GE(m->Seleziona(in), 1) << q;
        OutputRecord o{};
        ASSERT_TRUE(m->Risultato(1, o));
        EXPECT_LT(o[5], rend) << q;
        EXPECT_GT(o[2], dp) << q;
        EXPECT_GT(o[6], v) << q;
        rend = o[5];
        dp = o[2];
        v = o[6];
    }
}

// A humid return against a cold outdoor: the plate exhaust condenses and
// leaves saturated, never above; the Hoval result warns about the condensate.
TEST_P(PerCodice, CondensationIsLimitedToSaturation) {
    const int code = GetParam();
    auto m = Motore(code);
    InputRecord in = Record(code);
    in[3] = 24;
    in[4] = 65;
    in[7] = -15;
    in[8] = 90;
    const int n = m->Seleziona(in);
    ASSERT_GT(n, 0);
    for (int i = 1; i <= n; ++i) {
        OutputRecord o{};
        m->Risultato(i, o);
        EXPECT_LE(o[11], 100);
        EXPECT_LE(o[4], 100);
        if (code != kRotoriHoval) {
            EXPECT_GT(o[68], 0) << "condensate kg/h";
            EXPECT_NEAR(o[11], 100, 0.01);
        }
        if (code == kPiastreHoval) {
            EXPECT_GE(o[41], 1);
            EXPECT_TRUE(m->Avviso(i).contains(QStringLiteral("Condensate"))) << m->Avviso(i).toStdString();
            EXPECT_LT(m->Avviso(i).size(), kWarningChars);
        }
    }
}

TEST(CatalogoMotori, RefusalsAnswerTheMakersNegativeCodes) {
    using Edit = std::function<void(InputRecord&)>;
    const double nan = std::nan(""), inf = INFINITY;
    struct Case {
        const char* what;
        int code;
        Edit edit;
        int expected;
    } cases[] = {
        {"no outdoor flow", kPiastreHoval, [](InputRecord& in) { in[5] = 0; }, -1},
        {"negative exhaust flow", kPiastreERI, [](InputRecord& in) { in[1] = -10; }, -1},
        {"no flow", kRotoriHoval, [](InputRecord& in) { in[1] = 0; }, -1},
        {"a NaN anywhere", kPiastreHoval, [&](InputRecord& in) { in[99] = nan; }, -1},
        {"an infinite flow", kPiastreERI, [&](InputRecord& in) { in[5] = inf; }, -1},
        {"a NaN temperature", kRotoriHoval, [&](InputRecord& in) { in[7] = nan; }, -1},
        {"no pressure", kPiastreHoval, [](InputRecord& in) { in[2] = 0; }, -1},
        {"a flow beyond the catalogue", kPiastreHoval, [](InputRecord& in) { in[5] = 1e300; }, -1},
        {"a flow beyond the catalogue", kRotoriHoval, [](InputRecord& in) { in[1] = 2e6; }, -1},
        {"a frame wider than a pack", kPiastreERI, [](InputRecord& in) { in[50] = 1e300; }, -1},
        {"a bypass longer than a pack", kPiastreERI, [](InputRecord& in) { in[36] = 1e300; }, -1},
        {"no drop limit", kRotoriHoval, [](InputRecord& in) { in[16] = 0; }, -1},
        {"humidity above 100", kPiastreHoval, [](InputRecord& in) { in[8] = 120; }, -8},
        {"humidity above 100", kPiastreERI, [](InputRecord& in) { in[83] = 101; }, -11},
        {"temperature out of range", kRotoriHoval, [](InputRecord& in) { in[80] = 90; }, -8},
        {"free height below every side", kPiastreHoval, [](InputRecord& in) { in[14] = 300; }, -2},
        {"free height below every pack", kPiastreERI, [](InputRecord& in) { in[14] = 500; }, -4},
        {"an effective side not in the table", kPiastreHoval, [](InputRecord& in) { in[14] = -1050; }, -2},
        {"free length below every pack", kPiastreHoval, [](InputRecord& in) { in[15] = 350; }, -3},
        {"free length below every pack", kPiastreERI, [](InputRecord& in) { in[15] = 350; }, -5},
        {"flow too large for every size", kPiastreHoval, [](InputRecord& in) { in[1] = in[5] = 400000; }, -4},
        {"flow too large for every pack", kPiastreERI, [](InputRecord& in) { in[1] = in[5] = 400000; }, -9},
        {"flow too large for every wheel", kRotoriHoval, [](InputRecord& in) { in[1] = in[5] = 400000; }, -4},
        {"drop limit of 5 Pa", kPiastreHoval, [](InputRecord& in) { in[16] = 5; }, -5},
        {"drop limit of 5 Pa", kPiastreERI, [](InputRecord& in) { in[16] = 5; }, -6},
        {"drop limit of 5 Pa", kRotoriHoval, [](InputRecord& in) { in[16] = 5; }, -5},
        {"efficiency of 99 % of a cross-flow series", kPiastreHoval,
         [](InputRecord& in) {
             in[17] = 99;
             in[32] = 2;
         },
         -6},
        {"efficiency of 99 %", kPiastreERI, [](InputRecord& in) { in[17] = 99; }, -8},
        {"efficiency of 99 %", kRotoriHoval, [](InputRecord& in) { in[17] = 99; }, -6},
        {"humidity efficiency of 99 %", kRotoriHoval, [](InputRecord& in) { in[88] = 99; }, -6},
        {"an unknown series", kPiastreHoval, [](InputRecord& in) { in[32] = 9; }, -7},
        {"an unknown series", kPiastreERI, [](InputRecord& in) { in[13] = 5; }, -10},
        {"an unknown wheel type", kRotoriHoval, [](InputRecord& in) { in[19] = 7; }, -7},
        {"an unknown matrix", kRotoriHoval, [](InputRecord& in) { in[11] = 3.3; }, -7},
        {"an effective diameter not in the table", kRotoriHoval, [](InputRecord& in) { in[9] = 1234; }, -2},
        {"a casing above the transport limit", kRotoriHoval,
         [](InputRecord& in) {
             in[9] = 3000;
             in[52] = 2400;
         },
         -2},
    };
    for (const auto& c : cases) {
        auto m = Motore(c.code);
        // A good run first: a refusal leaves no result of the run before.
        ASSERT_GT(m->Seleziona(Record(c.code)), 0);
        InputRecord in = Record(c.code);
        c.edit(in);
        EXPECT_EQ(m->Seleziona(in), c.expected) << c.what << " (" << c.code << ")";
        OutputRecord o{};
        EXPECT_FALSE(m->Risultato(1, o)) << c.what;
        EXPECT_TRUE(m->Modello(1).isEmpty());
    }
}

// Finite values far outside any code or size in the slots the engines read as
// integers or sizes: an answer (results or a code), never an overflow (the
// sanitizers stop the test on one), and every figure of a result finite.
TEST(CatalogoMotori, HugeValuesInCodeAndSizeSlotsNeverOverflow) {
    const int slots[] = {9,  10, 11, 13, 14, 15, 16, 17, 19, 22, 26, 27,
                         32, 33, 34, 35, 36, 39, 50, 52, 59, 84, 87, 88};
    for (int code : {kPiastreHoval, kPiastreERI, kRotoriHoval}) {
        auto m = Motore(code);
        for (int slot : slots)
            for (double v : {1e300, -1e300, 3e9, -3e9}) {
                InputRecord in = Record(code);
                in[std::size_t(slot)] = v;
                const int n = m->Seleziona(in);
                EXPECT_GE(n, -11) << code << " [" << slot << "] = " << v;
                for (int i = 1; i <= n; ++i) {
                    OutputRecord o{};
                    m->Risultato(i, o);
                    for (double x : o)
                        ASSERT_TRUE(std::isfinite(x)) << code << " [" << slot << "] = " << v;
                }
            }
    }
}

TEST(CatalogoMotori, IndexOutsideTheResultsAnswersNothing) {
    auto m = Motore(kPiastreHoval);
    const int n = m->Seleziona(PiastraHoval());
    ASSERT_GT(n, 0);
    OutputRecord o{};
    o[5] = 42;
    for (int i : {0, -1, n + 1}) {
        EXPECT_FALSE(m->Risultato(i, o)) << i;
        EXPECT_TRUE(m->Modello(i).isEmpty());
        EXPECT_TRUE(m->Motore(i).isEmpty());
        EXPECT_TRUE(m->Avviso(i).isEmpty());
    }
    EXPECT_EQ(o[5], 42) << "a refused index leaves the buffer alone";
    EXPECT_FALSE(m->Modello(n).isEmpty());
}

TEST(CatalogoMotori, MissingOrBrokenTablesGiveNoEngine) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(CreaMotoreHoval(dir.path(), kPiastreHoval));
    EXPECT_FALSE(CreaMotoreHoval(dir.path(), kRotoriHoval));
    EXPECT_FALSE(CreaMotoreHoval(QString(), kPiastreHoval));
    EXPECT_FALSE(CreaMotoreHoval(zantest::source(QStringLiteral("data/hoval")), kPiastreOmbrivex));
    EXPECT_FALSE(CreaMotoreERI(QString()));
    EXPECT_FALSE(CreaMotoreERI(dir.filePath(QStringLiteral("PriceERI.ceceri"))));
    // The folder named with the other separator is found all the same.
    QString back = zantest::source(QStringLiteral("data/hoval")) + u'\\';
    EXPECT_TRUE(CreaMotoreHoval(back, kRotoriHoval));
    // A table with a line that is no record, or a record short of a field.
    const QByteArray good = zantest::readAll(zantest::source(QStringLiteral("data/eri/PriceERI.ceceri")));
    const QByteArray bads[] = {good + "LATO 3 400\n", good + "RUBBISH 1 2 3\n",
                               good + "LATO 3 400 600 x 1 1 1 1\n", QByteArray("# only comments\n")};
    for (const QByteArray& bad : bads) {
        const QString path = dir.filePath(QStringLiteral("bad.ceceri"));
        ASSERT_TRUE(zantest::writeAll(path, bad));
        EXPECT_FALSE(CreaMotoreERI(path)) << bad.right(30).toStdString();
    }
    const QString hovalDir = dir.filePath(QStringLiteral("h"));
    QDir().mkpath(hovalDir);
    ASSERT_TRUE(zantest::writeAll(hovalDir + QStringLiteral("/PiastreHoval.tab"), good));
    EXPECT_TRUE(CreaMotoreHoval(hovalDir, kPiastreHoval)) << "any plate table of the format serves";
    EXPECT_FALSE(CreaMotoreHoval(hovalDir, kRotoriHoval)) << "the wheel table is missing";
}

// The tables are staged beside the program as the folder and the file the
// settings name by default, and the engines read them there.
TEST(CatalogoMotori, StagedTablesAreTheSourceTables) {
    const struct {
        const char* source;
        const char* staged;
    } files[] = {{"data/hoval/PiastreHoval.tab", "HOVAL2040/PiastreHoval.tab"},
                 {"data/hoval/RuoteHoval.tab", "HOVAL2040/RuoteHoval.tab"},
                 {"data/eri/PriceERI.ceceri", "PriceERI.ceceri"}};
    for (const auto& f : files)
        EXPECT_EQ(zantest::readAll(zantest::stage(QString::fromLatin1(f.staged))),
                  zantest::readAll(zantest::source(QString::fromLatin1(f.source))))
            << f.staged;
    EXPECT_TRUE(CreaMotoreHoval(zantest::stage(QStringLiteral("HOVAL2040/")), kPiastreHoval));
    EXPECT_TRUE(CreaMotoreHoval(zantest::stage(QStringLiteral("HOVAL2040")), kRotoriHoval));
    EXPECT_TRUE(CreaMotoreERI(zantest::stage(QStringLiteral("PriceERI.ceceri"))));
}

// A record without the summer states (all 0): the other season's outlets are
// its inlets, no heat moves, and every figure stays finite.
TEST_P(PerCodice, NoSummerStateGivesItsInletsBack) {
    const int code = GetParam();
    auto m = Motore(code);
    InputRecord in = Record(code);
    in[80] = in[81] = in[82] = in[83] = 0;
    const int n = m->Seleziona(in);
    ASSERT_GT(n, 0);
    OutputRecord o{};
    m->Risultato(1, o);
    for (double v : o)
        ASSERT_TRUE(std::isfinite(v));
    EXPECT_EQ(o[44], 0);
    EXPECT_EQ(o[46], 0);
    EXPECT_EQ(o[48], 0);
}

// Sizes the record fixes: a negative free side or length is the size asked.
TEST(CatalogoMotori, EffectiveSizesAreTheSizesAsked) {
    auto m = Motore(kPiastreHoval);
    InputRecord in = PiastraHoval();
    in[14] = -1000;
    in[15] = -1500;
    const int n = m->Seleziona(in);
    ASSERT_GT(n, 0);
    for (int i = 1; i <= n; ++i) {
        OutputRecord o{};
        m->Risultato(i, o);
        EXPECT_EQ(o[51], 1000);
        EXPECT_LE(o[24], 1500);
        EXPECT_GT(o[24], 1500 - o[27]) << "the whole free length, less the rounding per pack";
        EXPECT_EQ(o[54] + 2 * o[50], o[24] / o[27]);
    }
    auto w = Motore(kRotoriHoval);
    InputRecord r = RuotaHoval();
    r[9] = 1600;
    r[11] = 2.0;
    ASSERT_EQ(w->Seleziona(r), 1);
    OutputRecord o{};
    w->Risultato(1, o);
    EXPECT_EQ(o[25], 1600);
    EXPECT_TRUE(w->Modello(1).startsWith(QStringLiteral("RH-1600-20-6;"))) << w->Modello(1).toStdString();
}

TEST(CatalogoMotori, BypassAndOptionsShapeTheResult) {
    auto m = Motore(kPiastreHoval);
    InputRecord in = PiastraHoval();
    in[32] = 2;
    ASSERT_GT(m->Seleziona(in), 0);
    OutputRecord plain{};
    m->Risultato(1, plain);
    const QString plainModel = m->Modello(1);
    in[36] = 2;
    in[33] = 1;
    ASSERT_GT(m->Seleziona(in), 0);
    OutputRecord o{};
    m->Risultato(1, o);
    EXPECT_GT(o[29], 0) << "bypass length";
    EXPECT_GT(o[108], 0);
    EXPECT_GT(o[115], 0);
    EXPECT_TRUE(m->Modello(1).contains(QStringLiteral("-BP"))) << m->Modello(1).toStdString();
    EXPECT_TRUE(m->Modello(1).endsWith(QStringLiteral("-E")));
    EXPECT_GT(o[21], plain[21]);
    EXPECT_TRUE(plainModel.startsWith(QStringLiteral("PX30-")));
    // A condensate tray fitted: no warning about the condensate.
    EXPECT_TRUE(m->Avviso(1).contains(QStringLiteral("Condensate")));
    in[34] = 3;
    ASSERT_GT(m->Seleziona(in), 0);
    EXPECT_FALSE(m->Avviso(1).contains(QStringLiteral("Condensate")));
    // ERI: the minimum of the dry balanced efficiency, and the 2018 ecodesign
    // minimum, hold for every result.
    auto eri = Motore(kPiastreERI);
    for (double rule : {1.0, 2018.0}) {
        InputRecord e = PiastraERI();
        e[59] = rule;
        e[17] = 65;
        const int n = eri->Seleziona(e);
        ASSERT_GT(n, 0) << rule;
        for (int i = 1; i <= n; ++i) {
            OutputRecord r{};
            eri->Risultato(i, r);
            EXPECT_GE(r[58], rule == 2018.0 ? 73.0 : 65.0) << rule;
            if (rule == 1.0) {
                EXPECT_EQ(r[17], r[58]);
            }
        }
    }

    // Wheels: a hygroscopic wheel moves water in a dry winter, a condensation
    // wheel does not; the motor text fits its field.
    auto w = Motore(kRotoriHoval);
    InputRecord r = RuotaHoval();
    r[4] = 30;
    r[7] = 10; // the exhaust's dew point below the outdoor air: nothing condenses
    r[8] = 50;
    ASSERT_GT(w->Seleziona(r), 0);
    OutputRecord h{};
    w->Risultato(1, h);
    r[19] = 1;
    ASSERT_GT(w->Seleziona(r), 0);
    OutputRecord c{};
    w->Risultato(1, c);
    EXPECT_GT(h[22], 30);
    EXPECT_NEAR(c[22], 0, 1e-9);
    EXPECT_LE(w->Motore(1).size(), 38);
    EXPECT_FALSE(w->Motore(1).isEmpty());
    // A casing above the transport limit is offered split when the record allows it.
    r[9] = 3000;
    r[52] = 2400;
    r[39] = 2000;
    r[84] = 3;
    ASSERT_EQ(w->Seleziona(r), 1);
    w->Risultato(1, c);
    EXPECT_EQ(c[84], 3);
    EXPECT_GE(c[41], 1);
    EXPECT_TRUE(w->Avviso(1).contains(QStringLiteral("3 parts")));
}

// The same record gives the same bytes from a new engine and from a repeat.
TEST_P(PerCodice, RunsAreDeterministic) {
    const int code = GetParam();
    auto a = Motore(code), b = Motore(code);
    const int n = a->Seleziona(Record(code));
    a->Seleziona(Record(code, 9000));
    ASSERT_EQ(a->Seleziona(Record(code)), n);
    ASSERT_EQ(b->Seleziona(Record(code)), n);
    for (int i = 1; i <= n; ++i) {
        OutputRecord x{}, y{};
        a->Risultato(i, x);
        b->Risultato(i, y);
        EXPECT_EQ(0, std::memcmp(x.data(), y.data(), sizeof x)) << i;
        EXPECT_EQ(a->Modello(i), b->Modello(i));
        EXPECT_EQ(a->Avviso(i), b->Avviso(i));
    }
}

// The output records of one duty per product code, every non-zero slot, with
// the texts: what the selection reads of the catalogue model.
TEST(CatalogoMotori, GoldenDumpOfOneDutyPerCode) {
    QByteArray out;
    auto line = [&](const QString& s) { out += s.toUtf8() + '\n'; };
    struct Duty {
        const char* what;
        int code;
        double q;
    } duties[] = {{"Hoval plates, 5000 m3/h", kPiastreHoval, 5000},
                  {"ERI plates, 12000 m3/h", kPiastreERI, 12000},
                  {"Hoval wheels, 15000 m3/h", kRotoriHoval, 15000}};
    for (const auto& d : duties) {
        auto m = Motore(d.code);
        InputRecord in = Record(d.code, d.q);
        const int n = m->Seleziona(in);
        line(QStringLiteral("== %1: %2 results").arg(QString::fromLatin1(d.what)).arg(n));
        for (int i = 1; i <= std::min(n, 3); ++i) {
            OutputRecord o{};
            m->Risultato(i, o);
            line(QStringLiteral("-- result %1: model \"%2\" motor \"%3\" warning \"%4\"")
                     .arg(i)
                     .arg(m->Modello(i), m->Motore(i), m->Avviso(i)));
            QString row;
            for (int k = 0; k < kOutputSize; ++k) {
                if (o[std::size_t(k)] == 0) continue;
                char buf[48];
                std::snprintf(buf, sizeof buf, "[%d]=%.6g", k, o[std::size_t(k)]);
                row += QString::fromLatin1(buf) + u' ';
                if (row.size() > 90) {
                    line(row.trimmed());
                    row.clear();
                }
            }
            if (!row.isEmpty()) line(row.trimmed());
        }
    }
    EXPECT_TRUE(zantest::matchesGolden(
        out, QStringLiteral("tests/components/hxselect/catalogo/golden/catalogo.txt")));
}

} // namespace
