// The run-around recovery pair of the coil stand-in through its calls 6, 7
// and 11: the figures of a default pair, hand checks of the loop's balance
// and of the run-around relation, the minimum-efficiency mode, the summer
// case, the reference efficiency and the refusals.
#include "tests/components/calcdll/CalcDllClient.h"

#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace calcdlltest;

using Chiamata6 = int (*)(const double*);
using Chiamata7 = int (*)(double*, CalcDllValore*);

struct RispostaCoppia {
    int codice = 0;    // call 6
    int risultati = 0; // call 7
    int estate = 0;    // call 11
    std::array<int, 200> tag{};
    std::array<double, 200> numero{};
    std::array<std::string, 200> testo{};
    std::array<int, 200> tagEstate{};
    std::array<double, 200> numeroEstate{};
    double N(int i) const { return tag[size_t(i)] == 5 ? numero[size_t(i)] : -12345.678; }
    double S(int i) const { return tagEstate[size_t(i)] == 5 ? numeroEstate[size_t(i)] : -12345.678; }
};

void Leggi(const CalcDllValore* v, std::array<int, 200>& tag, std::array<double, 200>& numero,
           std::array<std::string, 200>* testo) {
    for (size_t i = 0; i < 200; ++i) {
        tag[i] = v[i].tag;
        if (v[i].tag == 5) numero[i] = v[i].numero;
        if (v[i].tag == 8) {
            if (testo) (*testo)[i] = v[i].testo;
            Principale().libera(v[i].testo);
        }
    }
}

// Calls 6, then 7 and 11 (each whatever 6 answered), the blocks preset to
// missing as the callers do.
RispostaCoppia Coppia(const Richiesta& r) {
    static const auto c6 = reinterpret_cast<Chiamata6>(dlsym(Principale().handle, "calcdll_6"));
    static const auto c7 = reinterpret_cast<Chiamata7>(dlsym(Principale().handle, "calcdll_7"));
    static const auto c11 = reinterpret_cast<Chiamata7>(dlsym(Principale().handle, "calcdll_11"));
    std::vector<double> q(80, 0.0);
    for (const auto& [i, v] : r)
        q[size_t(i)] = v;
    auto mancanti = [] {
        std::vector<CalcDllValore> v(200);
        for (CalcDllValore& x : v)
            x = {}, x.tag = 10, x.codice = std::int32_t(0x80020004u);
        return v;
    };
    RispostaCoppia out;
    out.codice = c6(q.data());
    double zero = 0;
    std::vector<CalcDllValore> v = mancanti(), e = mancanti();
    out.risultati = c7(&zero, v.data());
    out.estate = c11(&zero, e.data());
    Leggi(v.data(), out.tag, out.numero, &out.testo);
    Leggi(e.data(), out.tagEstate, out.numeroEstate, nullptr);
    return out;
}

Richiesta Con(Richiesta r, std::initializer_list<std::pair<const int, double>> cambi) {
    for (const auto& [i, v] : cambi)
        r[i] = v;
    return r;
}

// The section's default pair: two 8-row P40 coils of 1000 x 1000 mm at 2.5
// m/s (9000 m3/h each), 25 % ethylene glycol, outdoor air -5 C 80 % on coil
// A, exhaust 20 C 50 % on coil B, circuits under 80 kPa, loop flow chosen.
Richiesta Predefinita() {
    Richiesta r = {{3, 1},     {5, 1},     {77, 1},  {6, 25},   {7, 1},     {8, 80},    {51, 1.0001},
                   {53, 2},    {9, 9000},  {10, -5}, {11, 80},  {12, 1000}, {13, 1000}, {14, 8},
                   {16, 2.5},  {29, 94},   {30, 1},  {35, 11},  {19, 9000}, {20, 20},   {21, 50},
                   {22, 1000}, {23, 1000}, {24, 8},  {26, 2.5}, {39, 94},   {40, 1},    {45, 11}};
    return r;
}

constexpr double kRho = 1.20433;

// Dry-air capacity rate of a stream, W/K, and its enthalpy duty, W.
double Capacita(double portata, double t, double ur) {
    const double x = UmiditaDaUR(t, ur);
    return portata * kRho / 3600 / (1 + x) * (1006 + 1860 * x);
}
double Duty(double portata, double tIn, double urIn, double tOut, double urOut) {
    const double x1 = UmiditaDaUR(tIn, urIn), x2 = UmiditaDaUR(tOut, urOut);
    return portata * kRho / 3600 / (1 + x1) * std::abs(Entalpia(tOut, x2) - Entalpia(tIn, x1));
}

// The default pair: 50 to 65 %, as run-around systems of 8-row coils of
// louvred fins at 2.5 m/s with glycol reach (NTU about 2.3 per coil here). Both coils' duties equal within
// 0.5 %, each the enthalpy change of its air; the loop runs from the exhaust
// coil (fluid leaving warmer) to the outdoor coil; the exhaust coil condenses,
// the outdoor one stays dry; the texts are the water family's.
TEST(CalcDllCoppia, DefaultPairFiguresAndBalance) {
    const Richiesta q = Predefinita();
    const RispostaCoppia r = Coppia(q);
    ASSERT_TRUE(r.codice == 0 || r.codice == 41100) << r.codice;
    ASSERT_EQ(r.risultati, 1);
    EXPECT_EQ(r.estate, 0); // no summer case asked
    EXPECT_GE(r.N(0), 0.50);
    EXPECT_LE(r.N(0), 0.65);
    const double qa = r.N(1), qb = r.N(20);
    EXPECT_GT(qa, 0);
    EXPECT_NEAR(qa, qb, 0.005 * qa);
    // Air sides.
    EXPECT_NEAR(Duty(9000, -5, 80, r.N(9), r.N(10)) / 1000, qa, 0.01 * qa);
    EXPECT_NEAR(Duty(9000, 20, 50, r.N(28), r.N(29)) / 1000, qb, 0.01 * qb);
    EXPECT_NEAR(r.N(0), (r.N(9) + 5) / 25, 1e-9);
    EXPECT_NEAR(r.N(19), (20 - r.N(28)) / 25, 1e-9);
    // The loop: out of B into A and back.
    EXPECT_NEAR(r.N(7), r.N(27), 0.05);
    EXPECT_NEAR(r.N(26), r.N(8), 0.05);
    EXPECT_GT(r.N(7), r.N(8));
    EXPECT_GT(r.N(32), 0);              // condensate on the exhaust coil
    EXPECT_DOUBLE_EQ(r.N(13), 0);       // none on the outdoor one
    EXPECT_LT(r.N(66), r.N(11) + 1e-9); // A dry: its drop is the dry one
    EXPECT_LT(r.N(67), r.N(30));        // B wet: above its dry drop
    for (int i : {2, 21})
        EXPECT_DOUBLE_EQ(r.N(i), 8);
    for (int i : {3, 22, 4, 23, 5, 24, 6, 25, 12, 31, 14, 33, 17, 37, 39, 49, 40, 50, 42, 52, 46, 56})
        EXPECT_GT(r.N(i), 0) << i;
    EXPECT_LE(r.N(5), 80);
    EXPECT_LE(r.N(24), 80);
    EXPECT_EQ(r.testo[16].rfind("BC P40 8R 25T 1000x1000 2.5", 0), 0u) << r.testo[16];
    EXPECT_EQ(r.testo[35].rfind("BF P40 8R 25T 1000x1000 2.5", 0), 0u) << r.testo[35];
    EXPECT_FALSE(r.testo[48].empty());
    EXPECT_FALSE(r.testo[58].empty());
    for (int i : {62, 63})
        EXPECT_DOUBLE_EQ(r.N(i), 1000);
    for (int i : {64, 65})
        EXPECT_DOUBLE_EQ(r.N(i), 1000);
    // Every position 0 to 71 is filled.
    for (int i = 0; i <= 71; ++i)
        EXPECT_TRUE(r.tag[size_t(i)] == 5 || r.tag[size_t(i)] == 8) << i;
}

// Balanced dry air and a loop of the same capacity rate: the pair's
// efficiency follows 1/e = 1/e1 + 1/e2 - 1, each coil's e = NTU / (1 + NTU)
// of a counterflow exchanger with NTU = UA / C from its reported UA (17, 37);
// the rows of cross-flow make each coil a little less than counterflow.
TEST(CalcDllCoppia, RunAroundRelationFromTheCoilsUA) {
    for (const int ranghi : {4, 8}) {
        const Richiesta q = Con(Predefinita(), {{11, 30}, {21, 10}, {14, ranghi}, {24, ranghi}});
        const RispostaCoppia r = Coppia(q);
        ASSERT_TRUE(r.codice == 0 || r.codice == 41100) << r.codice;
        ASSERT_DOUBLE_EQ(r.N(13) + r.N(32), 0) << "dry";
        const double cA = Capacita(9000, -5, 30), cB = Capacita(9000, 20, 10);
        // The loop's capacity rate from its temperatures is the air's.
        const double cLoop = r.N(1) * 1000 / (r.N(7) - r.N(8));
        EXPECT_NEAR(cLoop, std::min(cA, cB), 0.01 * cLoop);
        auto e = [](double ua, double c) { return ua / c / (1 + ua / c); };
        const double e1 = e(r.N(17), cA), e2 = e(r.N(37), cB);
        const double atteso = 1 / (1 / e1 + 1 / e2 - 1);
        EXPECT_NEAR(r.N(0), atteso, 0.01) << ranghi << " rows";
        EXPECT_LE(r.N(0), atteso + 0.002) << ranghi << " rows";
        // The same relation holds exactly for the coils' own efficiencies
        // from the loop temperatures.
        const double f1 = (r.N(9) + 5) / (r.N(7) + 5), f2 = (20 - r.N(28)) / (20 - r.N(26));
        EXPECT_NEAR(r.N(0), 1 / (1 / f1 + 1 / f2 - 1), 0.004) << ranghi << " rows";
    }
}

// Given the loop flow (17 and 27, l/h) the loop runs at it; more rows give
// more efficiency; the tolerance choice changes the figures little.
TEST(CalcDllCoppia, GivenLoopFlowRowsAndTolerance) {
    const RispostaCoppia scelta = Coppia(Predefinita());
    ASSERT_EQ(scelta.risultati, 1);
    const double lh = 10000;
    const RispostaCoppia data = Coppia(Con(Predefinita(), {{17, lh}, {27, lh}}));
    ASSERT_EQ(data.risultati, 1) << data.codice;
    EXPECT_NEAR(0.5 * (data.N(6) + data.N(25)), lh, 0.01 * lh);
    const RispostaCoppia quattro = Coppia(Con(Predefinita(), {{14, 4}, {24, 4}}));
    ASSERT_EQ(quattro.risultati, 1);
    EXPECT_LT(quattro.N(0), scelta.N(0) - 0.05);
    const RispostaCoppia grossa = Coppia(Con(Predefinita(), {{53, 0}}));
    ASSERT_EQ(grossa.risultati, 1);
    EXPECT_NEAR(grossa.N(0), scelta.N(0), 0.01);
}

// The reference case (69 to 71): dry air, both coils at coil A's flow, 5 and
// 25 C. It depends on the design inlets only through the design's loop flow
// (chosen at the loop's mean temperature); the drops are the coils' dry ones
// at that flow.
TEST(CalcDllCoppia, ReferenceEfficiencyAndDrops) {
    const RispostaCoppia r = Coppia(Predefinita());
    ASSERT_EQ(r.risultati, 1);
    const RispostaCoppia altro = Coppia(Con(Predefinita(), {{10, -15}, {20, 24}, {21, 30}}));
    ASSERT_EQ(altro.risultati, 1) << altro.codice;
    EXPECT_GT(r.N(69), 0.4);
    EXPECT_LT(r.N(69), 0.7);
    EXPECT_NEAR(altro.N(69), r.N(69), 0.015);
    EXPECT_NEAR(r.N(70), r.N(66), 0.1 * r.N(66));
    // The same mass of air through the same coils: the warmer exhaust side,
    // lighter and faster, has the larger drop.
    EXPECT_GT(r.N(71), r.N(70));
    EXPECT_LT(r.N(71), r.N(70) * (273.15 + 25) / (273.15 + 5) * 1.05);
    EXPECT_EQ(r.codice == 41100, r.N(69) < 0.68);
}

// The minimum-efficiency mode (61): the fewest rows from 4, the same in both
// coils, whose reference efficiency reaches the minimum; 41160 when 12 rows
// do not; a minimum outside 0 to 100 is no target (10310).
TEST(CalcDllCoppia, MinimumEfficiencyChoosesTheRows) {
    const Richiesta base = Con(Predefinita(), {{14, 4}, {24, 4}});
    const RispostaCoppia r = Coppia(Con(base, {{61, 55}}));
    ASSERT_EQ(r.risultati, 1) << r.codice;
    const int n = int(r.N(2));
    EXPECT_EQ(r.N(21), n);
    EXPECT_GE(n, 4);
    EXPECT_GE(r.N(69), 0.55);
    if (n > 4) {
        const RispostaCoppia meno = Coppia(Con(base, {{14, n - 1}, {24, n - 1}}));
        ASSERT_EQ(meno.risultati, 1);
        EXPECT_LT(meno.N(69), 0.55);
    }
    EXPECT_EQ(Coppia(Con(base, {{61, 99}})).codice, 41160);
    // The Ecodesign 68 %: beyond 12 rows of 2.5 mm fins at 2.5 m/s, within
    // 12 rows of 1.8 mm fins.
    EXPECT_EQ(Coppia(Con(base, {{61, 68}})).codice, 41160);
    const RispostaCoppia fitte = Coppia(Con(base, {{61, 68}, {16, 1.8}, {26, 1.8}}));
    ASSERT_EQ(fitte.risultati, 1) << fitte.codice;
    EXPECT_EQ(fitte.codice, 0);
    EXPECT_GE(fitte.N(69), 0.68);
    EXPECT_DOUBLE_EQ(fitte.N(2), 12);
    EXPECT_EQ(Coppia(Con(base, {{61, 120}})).codice, 10310);
    EXPECT_EQ(Coppia(Con(base, {{61, -5}})).codice, 10310);
    const RispostaCoppia bassa = Coppia(Con(base, {{61, 10}}));
    ASSERT_EQ(bassa.risultati, 1);
    EXPECT_DOUBLE_EQ(bassa.N(2), 4);
}

// The summer case (60, 71 to 74): call 11 answers with the same coils and
// loop at the summer inlets, its efficiency negative when coil A's air is
// cooled; without it, or with both summer inlets at one temperature, call 11
// answers 0.
TEST(CalcDllCoppia, SummerCase) {
    const Richiesta q = Con(Predefinita(), {{60, 1}, {71, 32}, {72, 40}, {73, 26}, {74, 50}});
    const RispostaCoppia r = Coppia(q);
    ASSERT_EQ(r.risultati, 1);
    ASSERT_EQ(r.estate, 1);
    EXPECT_LT(r.S(0), 0);
    EXPECT_LT(r.S(9), 32);
    EXPECT_GT(r.S(28), 26);
    EXPECT_NEAR(-r.S(0), (32 - r.S(9)) / 6, 1e-9);
    EXPECT_NEAR(r.S(1), r.S(20), 0.005 * r.S(1));
    EXPECT_GT(r.S(10), 0);
    EXPECT_GT(r.S(29), 0);
    EXPECT_DOUBLE_EQ(r.S(2), r.N(2));
    EXPECT_DOUBLE_EQ(r.S(3), r.N(3));
    EXPECT_DOUBLE_EQ(r.S(69), r.N(69));
    // The design figures do not change with the summer case.
    const RispostaCoppia senza = Coppia(Predefinita());
    EXPECT_DOUBLE_EQ(senza.N(0), r.N(0));
    EXPECT_EQ(Coppia(Con(q, {{73, 32}})).estate, 0);
    EXPECT_EQ(Coppia(Con(q, {{60, 0}})).estate, 0);
}

// Refusals: the code of call 6, and calls 7 and 11 answer 0 after it.
TEST(CalcDllCoppia, Refusals) {
    struct Caso {
        const char* nome;
        Richiesta q;
        int codice;
    };
    const Richiesta p = Predefinita();
    const Caso casi[] = {
        {"all zero", {}, -99},
        {"no geometry A", Con(p, {{29, 0}}), -99},
        {"no geometry B", Con(p, {{39, 0}}), 41190},
        {"unknown geometry", Con(p, {{39, 95}}), 10100},
        {"not a number", Con(p, {{12, std::nan("")}}), -99},
        {"no air flow", Con(p, {{19, 0}}), 2101},
        {"negative air flow", Con(p, {{9, -9000}}), 2101},
        {"negative loop flow", Con(p, {{17, -100}, {27, -100}}), 40000},
        {"two loop flows", Con(p, {{17, 9000}, {27, 8000}}), 40000},
        {"one air temperature", Con(p, {{20, -5}}), 41150},
        {"face width 0", Con(p, {{12, 0}}), 10200},
        {"face height 0", Con(p, {{23, 0}}), 10300},
        {"glycol above 60 %", Con(p, {{6, 65}}), 11010},
        {"glycol kind unknown", Con(p, {{7, 3}}), 11020},
        {"water freezes", Con(p, {{6, 0}, {7, 0}, {10, -20}}), 11030},
        {"rows above 12", Con(p, {{24, 14}}), 10310},
        {"rows not whole", Con(p, {{14, 4.5}}), 10310},
        {"no circuits nor drop", Con(p, {{8, 0}}), 10500},
        {"fin pitch", Con(p, {{26, 1.2}}), 10400},
        {"air too cold", Con(p, {{10, -45}}), 130},
        {"frame code", Con(p, {{45, 12}}), 11450},
    };
    for (const Caso& c : casi) {
        const RispostaCoppia r = Coppia(c.q);
        EXPECT_EQ(r.codice, c.codice) << c.nome;
        EXPECT_EQ(r.risultati, 0) << c.nome;
        EXPECT_EQ(r.estate, 0) << c.nome;
        EXPECT_EQ(r.tag[0], 10) << c.nome; // left missing
    }
}

// Circuits given (15, 25) are kept; coil B without circuits and without a
// maximum drop takes coil A's; the exhaust coil's frost is accepted (41120).
TEST(CalcDllCoppia, CircuitsAndFrost) {
    const RispostaCoppia r = Coppia(Con(Predefinita(), {{8, 0}, {15, 10}}));
    ASSERT_EQ(r.risultati, 1) << r.codice;
    EXPECT_DOUBLE_EQ(r.N(3), 10);
    EXPECT_DOUBLE_EQ(r.N(22), 10);
    const RispostaCoppia d = Coppia(Con(Predefinita(), {{15, 10}, {25, 6}}));
    ASSERT_EQ(d.risultati, 1) << d.codice;
    EXPECT_DOUBLE_EQ(d.N(22), 6);
    // Very cold outdoor air and a humid exhaust: the exhaust coil's fins go
    // below 0 C while it condenses.
    const RispostaCoppia brina = Coppia(Con(Predefinita(), {{6, 40}, {10, -30}, {21, 60}}));
    EXPECT_EQ(brina.codice, 41120);
    EXPECT_EQ(brina.risultati, 1);
}

// Each thread reads its own pair: two threads calculating different pairs at
// once read back their own results.
TEST(CalcDllCoppia, TwoThreadsKeepTheirOwnPair) {
    RispostaCoppia a, b;
    std::thread t1([&] { a = Coppia(Con(Predefinita(), {{14, 4}, {24, 4}})); });
    std::thread t2([&] { b = Coppia(Predefinita()); });
    t1.join();
    t2.join();
    EXPECT_DOUBLE_EQ(a.N(2), 4);
    EXPECT_DOUBLE_EQ(b.N(2), 8);
}

} // namespace
