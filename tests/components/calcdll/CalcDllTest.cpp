// The coil component stand-in through its binary contract: the figures of
// published practice, hand checks of its balances, its design modes, its
// refusals, two threads at once and the price entry.
#include "tests/components/calcdll/CalcDllClient.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

using namespace calcdlltest;

Richiesta Con(Richiesta r, std::initializer_list<std::pair<const int, double>> cambi) {
    for (const auto& [i, v] : cambi)
        r[i] = v;
    return r;
}

Richiesta Senza(Richiesta r, std::initializer_list<int> posizioni) {
    for (int i : posizioni)
        r.erase(i);
    return r;
}

double Kw(const Risposta& r) {
    return r.N(1) / 860;
}

// Dry-air flow and the air's enthalpy drop from a result: the air side's duty, W.
double DutyAria(const Richiesta& q, const Risposta& r) {
    const double x1 = UmiditaDaUR(q.at(1), q.count(2) ? q.at(2) : 0);
    const double x2 = UmiditaDaUR(r.N(2), r.N(3));
    const double secca = q.at(5) * 1.20433 / 3600 / (1 + x1);
    return secca * (Entalpia(q.at(1), x1) - Entalpia(r.N(2), x2));
}

TEST(CalcDll, LoadsWithItsCallsAndVersion) {
    const Libreria& l = Principale();
    ASSERT_NE(l.handle, nullptr) << dlerror();
    ASSERT_TRUE(l.calcola && l.percorso && l.prezzo && l.libera);
    for (const char* nome : {"calcdll_6", "calcdll_7", "calcdll_11"})
        EXPECT_NE(dlsym(l.handle, nome), nullptr) << nome;
    // Only the calls are exported.
    EXPECT_EQ(dlsym(l.handle, "_ZN7calcdll15TabelleLibreriaEv"), nullptr);
    std::ifstream in(Stage("libcalcdll.so"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(std::string("ZANVERSION:2.1.0.0\0", 19)), std::string::npos);
    // An empty pair request is refused.
    auto c6 = reinterpret_cast<int (*)(const double*)>(dlsym(l.handle, "calcdll_6"));
    std::vector<double> q(80, 0.0);
    EXPECT_LT(c6(q.data()), 0);
}

// Reached through a symbolic link, the library finds its tables beside the
// file it really is, not beside the link.
TEST(CalcDll, FindsItsTablesThroughASymbolicLink) {
    QTemporaryDir vera, collegamento;
    const std::string file = vera.path().toStdString() + "/libcalcdll.so";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(Stage("libcalcdll.so")), QString::fromStdString(file)));
    ASSERT_TRUE(QDir(vera.path()).mkdir(QStringLiteral("calcdll")));
    const QDir tabelle(QString::fromStdString(Stage("calcdll")));
    for (const QString& f : tabelle.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(tabelle.filePath(f), vera.filePath(QStringLiteral("calcdll/") + f)));
    const std::string link = collegamento.path().toStdString() + "/libcalcdll.so";
    ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
    Libreria l;
    l.handle = dlopen(link.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(l.handle, nullptr) << dlerror();
    l.calcola = reinterpret_cast<Calcolo2>(dlsym(l.handle, "calcdll_2"));
    l.libera = reinterpret_cast<Libera>(dlsym(l.handle, "calcdll_libera_testo"));
    const Risposta r = Chiama(Raffreddamento(), l);
    EXPECT_EQ(r.ritorno, 1) << r.codice();
    dlclose(l.handle);
}

// A 4-row cooling coil at 2.5 m/s, water 7/12, air 30 C 50 %, louvred fins
// of 2.5 mm. The louvred fins' j at this collar Reynolds number (about 5000)
// is about twice that of flat plain fins (Wang, Chi and Chang, 2000, gave
// 0.0066 for this pack): an air-side coefficient of 85 to 115 W/(m2 K) where
// the plain fins had about 50. Totals of 65 to 85 kW and 40 to 50 kW sensible
// per m2 of face and wet drops of 120 to 190 Pa; the air leaves at 14 to 17 C
// and 83 to 92 % (a contact factor of about 0.7); 6 rows take it to 11.5 to
// 13.5 C and 90 to 98 %.
TEST(CalcDll, CoolingCoilFigures) {
    const Richiesta q = Raffreddamento();
    const Risposta r = Chiama(q);
    ASSERT_EQ(r.ritorno, 1) << r.codice();
    const double faccia = r.N(13) * r.N(55) / 1e6;
    EXPECT_NEAR(faccia, 1.0, 1e-9);
    EXPECT_GE(Kw(r) / faccia, 65);
    EXPECT_LE(Kw(r) / faccia, 85);
    const double sensibile = Kw(r) * r.N(22);
    EXPECT_GE(sensibile / faccia, 40);
    EXPECT_LE(sensibile / faccia, 50);
    EXPECT_GE(r.N(52) * 1000, 85);
    EXPECT_LE(r.N(52) * 1000, 115);
    EXPECT_GE(r.N(10), 120);
    EXPECT_LE(r.N(10), 190);
    EXPECT_LT(r.N(73), r.N(10)); // the wet drop is above the dry one
    EXPECT_GE(r.N(2), 14);
    EXPECT_LE(r.N(2), 17);
    EXPECT_GE(r.N(3), 83);
    EXPECT_LE(r.N(3), 92);
    EXPECT_NEAR(r.N(5), 12, 0.01);
    // Water flow = duty / (4.19 x 5 K).
    EXPECT_NEAR(r.N(8) / 3600, Kw(r) / (4.19 * 5), Kw(r) / (4.19 * 5) * 0.005);
    const Risposta sei = Chiama(Con(q, {{14, 6}}));
    ASSERT_EQ(sei.ritorno, 1);
    EXPECT_GE(sei.N(2), 11.5);
    EXPECT_LE(sei.N(2), 13.5);
    EXPECT_GE(sei.N(3), 90);
    EXPECT_LE(sei.N(3), 98);
}

// A 2-row heating coil, -5 C air, water 80/70, 2.5 m/s, louvred fins of
// 2.5 mm: 35 to 45 C leaving (an air temperature efficiency of 0.5 to 0.6
// against the water inlet).
TEST(CalcDll, HeatingCoilFigure) {
    const Risposta r = Chiama(Riscaldamento());
    ASSERT_EQ(r.ritorno, 1) << r.codice();
    EXPECT_GE(r.N(2), 35);
    EXPECT_LE(r.N(2), 45);
    EXPECT_NEAR(r.N(5), 70, 0.01);
    EXPECT_DOUBLE_EQ(r.N(23), 0);
}

// R410A at 7/45 C, 5 K superheat, 2 K subcooling: 9.9 and 27.3 bar and a
// refrigerating effect of 155 to 160 kJ/kg (the R410A saturation tables of the
// ASHRAE Handbook - Fundamentals, chapter 30).
TEST(CalcDll, R410AEvaporator) {
    const Risposta r = Chiama(Espansione());
    ASSERT_EQ(r.ritorno, 1) << r.codice();
    EXPECT_NEAR(r.N(48), 9.9, 0.1);
    EXPECT_NEAR(r.N(46), 27.3, 0.15);
    const double effetto = Kw(r) / (r.N(8) / 3600);
    EXPECT_GE(effetto, 155);
    EXPECT_LE(effetto, 160);
    EXPECT_DOUBLE_EQ(r.N(31), 5);
    EXPECT_DOUBLE_EQ(r.N(30), 2);
    EXPECT_NE(r.testo[34].find(" mm"), std::string::npos);
    EXPECT_FALSE(r.testo[40].empty());
}

// The refrigerant flow of the evaporator's demo state (air 27 C 50 %, R410A
// evaporating at 7 C, condensing at 45 C, 5 K superheat, 2 K subcooling) is
// the duty over the refrigerating effect, by hand from the stand-in's own
// R410A table (data/calcdll/R410A.txt, linear between its 5 K rows):
// vapour 422.60 + 0.4 x 1.49 = 423.196 kJ/kg at 7 C, its cp 1.2136 kJ/(kg K);
// liquid at 43 C 266.00 + 0.6 x 9.07 = 271.442 kJ/kg; effect 423.196 +
// 5 x 1.2136 - 271.442 = 157.822 kJ/kg. The circuiting text and the
// distributor figures come with it.
TEST(CalcDll, R410ADemoStateFlowIsTheDutyOverTheRefrigeratingEffect) {
    const Risposta r = Chiama(Con(Espansione(), {{1, 27}, {2, 50}}));
    ASSERT_EQ(r.ritorno, 1) << r.codice();
    const double effetto = 423.196 + 5 * 1.2136 - 271.442;
    const double atteso = Kw(r) / effetto * 3600;
    EXPECT_NEAR(r.N(8), atteso, atteso * 0.003);
    EXPECT_GT(r.N(39), 0);
    EXPECT_GT(r.N(41), 0);
    EXPECT_GT(r.N(44), 0);
    EXPECT_GT(r.N(50), 30);
    EXPECT_NE(r.testo[40].find('x'), std::string::npos);
}

// The superheating share is solved, not just approached: the duty over the
// refrigerant flow is the refrigerating effect to 1e-5 for every refrigerant
// and calculation kind, rows given or searched for an outlet target (a share
// found only to the calculation's temperature tolerance misses it by up to
// 5e-5). The
// states lie on the 5 K rows of the stand-in's tables (data/calcdll/R*.txt),
// so the effect reads from them directly: vapour enthalpy and cp at the dew
// temperature, liquid enthalpy at 45 C less 5 K of subcooling.
TEST(CalcDll, EvaporatorDutyOverFlowIsTheRefrigeratingEffect) {
    struct Caso {
        const char* nome;
        int codice;
        double tEvap, hV, cpV, hL40; // C, kJ/kg, kJ/(kg K), kJ/kg
        double aria, ur;             // air entering, C and %
    };
    const Caso casi[] = {
        {"R410A", 16, 5, 422.60, 1.200, 266.00, 30, 50},  {"R134a", 4, 0, 398.60, 0.897, 256.41, 30, 50},
        {"R404A", 13, -5, 362.39, 0.996, 259.40, 10, 60}, {"R22", 5, 5, 407.21, 0.758, 249.70, 30, 50},
        {"R407C", 12, 0, 412.00, 0.920, 259.00, 30, 50},  {"R507A", 15, -5, 358.32, 1.006, 260.80, 10, 60},
    };
    for (const Caso& c : casi) {
        for (int kind : {0, 1, 2}) {
            for (const double surr : {5.0, 10.0}) {
                const Richiesta q = Con(Espansione(), {{45, c.codice},
                                                       {56, c.tEvap},
                                                       {54, 45},
                                                       {57, 5},
                                                       {58, surr},
                                                       {1, c.aria},
                                                       {2, c.ur},
                                                       {77, kind}});
                for (const Richiesta& r : {q, Con(Senza(q, {14}), {{22, c.aria - 8}})}) {
                    SCOPED_TRACE(std::string(c.nome) + " kind " + std::to_string(kind) + " superheat " +
                                 std::to_string(int(surr)) + " K" +
                                 (r.count(14) ? " 4 rows" : " rows searched"));
                    const Risposta a = Chiama(r);
                    ASSERT_EQ(a.ritorno, 1) << a.codice();
                    const double effetto = c.hV + c.cpV * surr - c.hL40;
                    EXPECT_NEAR(Kw(a) / (a.N(8) / 3600), effetto, effetto * 1e-5);
                }
            }
        }
    }
}

// Saturated steam: the pressure and temperature pairs of the steam tables
// (IAPWS-IF97) within 0.2 K; the steam flow is the duty over the latent heat
// (2085.6 kJ/kg at 6 bar, the same tables).
TEST(CalcDll, SteamSaturationAndFlow) {
    struct Caso {
        double bar, gradi;
    };
    for (const Caso c : {Caso{6, 158.68}, Caso{46.92, 260}, Caso{85.88, 300}}) {
        const Risposta r = Chiama(Con(VaporeBase(), {{53, c.bar}}));
        ASSERT_EQ(r.ritorno, 1) << c.bar << " bar: " << r.codice();
        EXPECT_NEAR(r.N(45), c.gradi, 0.2) << c.bar;
        const Risposta t = Chiama(Con(Senza(VaporeBase(), {53}), {{54, c.gradi}}));
        ASSERT_EQ(t.ritorno, 1) << c.gradi;
        EXPECT_NEAR(t.N(46), c.bar, c.bar * 0.005) << c.gradi;
    }
    const Risposta r = Chiama(VaporeBase());
    EXPECT_NEAR(r.N(8) / 3600, Kw(r) / 2085.6, Kw(r) / 2085.6 * 0.005);
    EXPECT_NE(r.testo[33].find("DN"), std::string::npos);
}

// The balances of every family: air and fluid duties agree, the outlet is at
// most saturated, a dry coil keeps its humidity ratio; no result is NaN.
TEST(CalcDll, HandChecks) {
    struct Caso {
        const char* nome;
        Richiesta q;
        double cpFluido; // J/(kg K) for the fluid's duty; 0 for steam and refrigerants
    };
    const std::vector<Caso> casi = {
        {"cooling", Raffreddamento(), 0},
        {"heating", Riscaldamento(), 0},
        {"glycol cooling", Con(Raffreddamento(), {{40, 1}, {42, 30}, {26, 2}, {27, 8}}), 0},
        {"steam", VaporeBase(), 0},
        {"evaporator", Espansione(), 0},
        {"fine heating", Con(Riscaldamento(), {{77, 2}}), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const Risposta r = Chiama(c.q);
        ASSERT_EQ(r.ritorno, 1) << r.codice();
        for (int i = 0; i < 100; ++i) {
            if (r.tag[size_t(i)] == 5) {
                EXPECT_TRUE(std::isfinite(r.numero[size_t(i)])) << i;
            }
        }
        const double aria = DutyAria(c.q, r);
        EXPECT_NEAR(std::abs(aria) / 1000, Kw(r), Kw(r) * 0.005);
        EXPECT_LE(r.N(3), 100);
        if (c.q.at(59) == 1 && c.q.at(26) > c.q.at(1)) {
            const double x1 = UmiditaDaUR(c.q.at(1), c.q.at(2));
            EXPECT_NEAR(UmiditaDaUR(r.N(2), r.N(3)), x1, 1e-6);
        }
    }
    // The fluid's duty for water: flow x cp x difference (cp of water 4.19 to 4.20 kJ/(kg K) here).
    const Risposta h = Chiama(Riscaldamento());
    EXPECT_NEAR(h.N(8) / 3600 * 4.197 * (80 - h.N(5)), Kw(h), Kw(h) * 0.005);
}

// The duty of a dry coil follows from its reported conductance (result 58) by
// the effectiveness of rows in counter-cross-flow: each row a cross-flow
// exchanger (air unmixed, water mixed), the rows in series against the air.
TEST(CalcDll, DutyFollowsFromConductance) {
    for (int righe : {1, 2, 4}) {
        SCOPED_TRACE(righe);
        const Richiesta q = Con(Riscaldamento(), {{14, righe}, {17, 10}, {29, 4000}});
        const Risposta r = Chiama(Con(Senza(q, {27, 32}), {}));
        ASSERT_EQ(r.ritorno, 1) << r.codice();
        const double x = UmiditaDaUR(q.at(1), q.at(2));
        const double cAria = q.at(5) * 1.20433 / 3600 / (1 + x) * (1006 + 1860 * x);
        const double m = r.N(8) / 3600;
        const double cAcqua = Kw(r) * 1000 / (80 - r.N(5)); // m cp from the water's own balance
        ASSERT_GT(m, 0);
        const double cMin = std::min(cAria, cAcqua), cMax = std::max(cAria, cAcqua), cr = cMin / cMax;
        const double ntu = r.N(58) / righe / cMin;
        const double e = cAria <= cAcqua ? (1 - std::exp(-cr * (1 - std::exp(-ntu)))) / cr
                                         : 1 - std::exp(-(1 - std::exp(-cr * ntu)) / cr);
        const double k = std::pow((1 - e * cr) / (1 - e), righe);
        const double eTot = righe == 1 ? e : (k - 1) / (k - cr);
        EXPECT_NEAR(eTot * cMin * (80 - q.at(1)) / 1000, Kw(r), Kw(r) * 0.005);
    }
}

TEST(CalcDll, DutyRisesWithRowsVelocityAndFlow) {
    const Richiesta base = Con(Senza(Raffreddamento(), {27, 32}), {{17, 10}, {29, 10000}});
    double prima = 0;
    for (int righe = 1; righe <= 8; ++righe) {
        const Risposta r = Chiama(Con(base, {{14, righe}}));
        ASSERT_EQ(r.ritorno, 1) << righe;
        EXPECT_GT(Kw(r), prima) << righe;
        prima = Kw(r);
    }
    prima = 0;
    for (double aria : {4000, 6000, 9000, 11000}) {
        const Risposta r = Chiama(Con(base, {{5, aria}}));
        ASSERT_EQ(r.ritorno, 1) << aria;
        EXPECT_GT(Kw(r), prima) << aria;
        prima = Kw(r);
    }
    prima = 0;
    for (double acqua : {3000, 6000, 10000, 16000}) {
        const Risposta r = Chiama(Con(base, {{29, acqua}}));
        ASSERT_EQ(r.ritorno, 1) << acqua;
        EXPECT_GT(Kw(r), prima) << acqua;
        prima = Kw(r);
    }
}

// The louvred fins' two fits for j (below and from a collar Reynolds number
// of 1000, near 0.5 m/s of face) join without a step: a one-row and a
// four-row heating coil give more heat for every step of more air.
TEST(CalcDll, MoreAirNeverRatesLessAcrossTheFitsJoint) {
    const Richiesta base = {{0, 94},  {1, 20},  {2, 30}, {16, 2.5}, {18, 1000}, {19, 1000}, {26, 60},
                            {27, 50}, {32, 50}, {45, 1}, {50, 11},  {59, 1},    {60, 1}};
    for (const int righe : {1, 4}) {
        double prima = 0;
        for (double v = 0.40; v <= 0.70 + 1e-9; v += 0.02) {
            const Risposta r = Chiama(Con(base, {{5, v * 3600}, {14, righe}}));
            ASSERT_EQ(r.ritorno, 1) << righe << " rows at " << v << " m/s: " << r.codice();
            EXPECT_GT(Kw(r), prima) << righe << " rows at " << v << " m/s";
            prima = Kw(r);
        }
    }
}

TEST(CalcDll, DesignModes) {
    const Richiesta q = Raffreddamento();
    // A capacity target met with the fewest rows.
    for (const auto& [pos, valore] :
         std::vector<std::pair<int, double>>{{21, 60}, {20, 60 * 860}, {21, 40}}) {
        SCOPED_TRACE(valore);
        const Risposta r = Chiama(Con(Senza(q, {14}), {{pos, valore}}));
        ASSERT_EQ(r.ritorno, 1) << r.codice();
        const double obiettivo = pos == 21 ? valore : valore / 860;
        EXPECT_GE(Kw(r), obiettivo);
        const int righe = int(r.N(25));
        if (righe > 1) {
            const Risposta meno = Chiama(Con(q, {{14, righe - 1}}));
            EXPECT_LT(Kw(meno), obiettivo);
        }
    }
    // An outlet temperature target.
    const Risposta t = Chiama(Con(Senza(q, {14}), {{22, 14}}));
    ASSERT_EQ(t.ritorno, 1) << t.codice();
    EXPECT_LE(t.N(2), 14);
    EXPECT_GT(Chiama(Con(q, {{14, t.N(25) - 1}})).N(2), 14);
    // 7 rows for 95 kW; with the row-parity offset of a retry, 8.
    const Risposta sette = Chiama(Con(Senza(q, {14}), {{21, 95}}));
    EXPECT_EQ(sette.N(25), 7);
    EXPECT_EQ(sette.N(70), 11470); // odd rows: connections on opposite sides
    const Risposta pari = Chiama(Con(Senza(q, {14}), {{21, 95}, {43, 5}}));
    EXPECT_EQ(pari.N(25), 8);
    // Circuits chosen under the maximum drop: the fewest that keep it.
    const Risposta c = Chiama(q);
    EXPECT_LE(c.N(11), 50);
    const Risposta meno = Chiama(Con(Senza(q, {32}), {{17, c.N(26) - 1}}));
    ASSERT_EQ(meno.ritorno, 1);
    EXPECT_GT(meno.N(11), 50);
    // Circuits given are kept.
    EXPECT_EQ(Chiama(Con(q, {{17, 20}})).N(26), 20);
    // Full size: the unit's section less 100 mm, in whole tube pitches.
    // The evaporator sends its face height (rounded to the tube pitch) with
    // a full-size coil: no finned length names the full size just the same.
    for (const Richiesta& pieno : {Senza(q, {18, 19}), Con(Senza(q, {18}), {{19, 1000}})}) {
        const Risposta f = Chiama(Con(pieno, {{69, 1380}, {74, 1150}}));
        ASSERT_EQ(f.ritorno, 1) << f.codice();
        EXPECT_EQ(f.N(55), 1280);
        EXPECT_EQ(f.N(13), 1040);
    }
    // Smooth tubes: no fins, a smaller duty and price.
    const Risposta l = Chiama(Con(q, {{71, 1}, {60, 0}, {61, 0}, {17, 10}}));
    ASSERT_EQ(l.ritorno, 1) << l.codice();
    EXPECT_EQ(l.N(71), 0);
    EXPECT_LT(Kw(l), Kw(c) / 3);
    EXPECT_LT(l.N(27), c.N(27));
    EXPECT_NE(l.testo[29].find("TL"), std::string::npos);
    // Calculation kinds 0 to 2, coarse to fine: close to each other.
    const Risposta k0 = Chiama(Con(q, {{17, 10}}));
    for (int k : {1, 2}) {
        const Risposta r = Chiama(Con(q, {{17, 10}, {77, k}}));
        ASSERT_EQ(r.ritorno, 1);
        EXPECT_NEAR(Kw(r), Kw(k0), Kw(k0) * 0.02) << k;
    }
    // Connections: inch sizes with their mark for copper, DN for stainless.
    EXPECT_EQ(c.testo[33].back(), '"');
    EXPECT_EQ(Chiama(Con(q, {{64, 2}, {62, 0.6}, {8, 3}, {50, 16}})).testo[33].rfind("DN", 0), 0u);
}

// Every fin pitch the coil views offer for a geometry is rated: 2 to 6 mm for
// all of them, P40 up to 12 mm and P60 up to 10 mm.
TEST(CalcDll, RatesTheFinPitchesTheViewsOffer) {
    struct Caso {
        int geometria;
        double altezza;
        std::vector<double> passi;
    };
    const std::vector<double> comuni = {2, 2.5, 3, 4, 5, 6};
    const std::vector<Caso> casi = {
        {1, 960, {7, 8, 10}}, {2, 990, {}}, {13, 990, {}}, {94, 1000, {7, 8, 10, 12}}, {113, 1000, {}}};
    for (const Caso& c : casi) {
        std::vector<double> passi = comuni;
        passi.insert(passi.end(), c.passi.begin(), c.passi.end());
        for (double passo : passi) {
            const Risposta r =
                Chiama(Con(Raffreddamento(), {{0, c.geometria}, {19, c.altezza}, {16, passo}, {61, 0.1}}));
            EXPECT_EQ(r.ritorno, 1) << c.geometria << " at " << passo << " mm: " << r.codice();
        }
    }
}

TEST(CalcDll, RefusesBadInputWithItsCode) {
    const Richiesta q = Raffreddamento();
    struct Caso {
        const char* nome;
        Richiesta r;
        int codice;
    };
    const std::vector<Caso> casi = {
        {"nothing", {}, 2101},
        {"no air flow", Senza(q, {5}), 2101},
        {"no geometry", Senza(q, {0}), -99},
        {"no family", Senza(q, {59}), -99},
        {"NaN", Con(q, {{7, std::nan("")}}), -99},
        {"unknown geometry", Con(q, {{0, 3}}), 10100},
        {"air too hot", Con(q, {{1, 70}}), 130},
        {"humidity above 100", Con(q, {{2, 120}}), 131},
        {"zero finned length", Con(q, {{18, 0}}), 10200},
        {"zero finned height", Con(q, {{19, 0}}), 10300},
        {"no face, no unit size", Senza(q, {18, 19}), 11430},
        {"above 2400", Con(q, {{19, 2440}}), 10305},
        {"one tube", Con(q, {{19, 40}}), 10306},
        {"not whole tubes", Con(q, {{19, 1010}}), 11410},
        {"13 rows", Con(q, {{14, 13}}), 10310},
        {"no rows nor target", Senza(q, {14}), 10310},
        {"no fin pitch", Senza(q, {16}), 10400},
        {"no fin material", Senza(q, {60}), 10750},
        {"too many circuits", Con(q, {{17, 51}}), 10500},
        {"steel tubes on P25", Con(q, {{0, 113}, {64, 4}}), 10600},
        {"wall 2 mm copper", Con(q, {{62, 2}}), 10700},
        {"frame 99", Con(q, {{50, 99}}), 11450},
        {"calculation kind 3", Con(q, {{77, 3}}), 11460},
        {"glycol 70 %", Con(q, {{40, 1}, {42, 70}}), 11010},
        {"glycol kind 5", Con(q, {{40, 5}, {42, 30}}), 11020},
        {"water at 0 C", Con(q, {{26, 0}, {27, 5}}), 11030},
        {"outlet below inlet", Con(q, {{27, 5}}), 10900},
        {"outlet above the air", Con(q, {{27, 31}}), 151},
        {"no second value", Senza(q, {27}), 11000},
        {"no maximum drop", Senza(q, {32}), 10500},
        {"target beyond 12 rows", Con(Senza(q, {14}), {{21, 400}}), 150},
        {"outlet target below the water", Con(Senza(q, {14}), {{22, 6}}), 151},
        {"steam at 90 bar", Con(VaporeBase(), {{53, 90}}), 11300},
        {"steam at 320 C", Con(Senza(VaporeBase(), {53}), {{54, 320}}), 11310},
        {"no steam state", Senza(VaporeBase(), {53}), 11300},
        {"subcooling 30 K", Con(VaporeBase(), {{57, 30}}), 11330},
        {"refrigerant 7", Con(Espansione(), {{45, 7}}), 11340},
        {"evaporating at 30 C", Con(Espansione(), {{56, 30}}), 11350},
        {"condensing at 70 C", Con(Espansione(), {{54, 70}}), 11360},
        {"superheat 1 K", Con(Espansione(), {{58, 1}}), 11370},
        {"evaporating above the air", Con(Espansione(), {{1, 5}}), 11380},
        // whole numbers beyond any code or count
        {"geometry 1e300", Con(q, {{0, 1e300}}), 10100},
        {"circuits 1e300", Con(q, {{17, 1e300}}), 10500},
        {"refrigerant -1e300", Con(Espansione(), {{45, -1e300}}), 11340},
    };
    for (const Caso& c : casi) {
        const Risposta r = Chiama(c.r);
        EXPECT_EQ(r.ritorno, 0) << c.nome;
        EXPECT_EQ(r.codice(), c.codice) << c.nome;
        // A failure writes its code only: every other value stays missing.
        int scritti = 0;
        for (int i = 0; i < 100; ++i)
            scritti += r.tag[size_t(i)] != 10;
        EXPECT_EQ(scritti, 1) << c.nome;
    }
}

// Two threads at once give the answers of one thread.
TEST(CalcDll, TwoThreadsAgree) {
    const std::vector<Richiesta> richieste = {Raffreddamento(), Riscaldamento(), VaporeBase(), Espansione(),
                                              Con(Senza(Raffreddamento(), {14}), {{21, 60}})};
    std::vector<Risposta> attese;
    for (const Richiesta& q : richieste)
        attese.push_back(Chiama(q));
    auto corsa = [&](int giri, bool* ok) {
        *ok = true;
        for (int g = 0; g < giri; ++g)
            for (size_t i = 0; i < richieste.size(); ++i) {
                const Risposta r = Chiama(richieste[(i + size_t(g)) % richieste.size()]);
                const Risposta& a = attese[(i + size_t(g)) % richieste.size()];
                *ok = *ok && r.ritorno == a.ritorno && r.tag == a.tag && r.testo == a.testo &&
                      std::memcmp(r.numero.data(), a.numero.data(), sizeof(double) * 100) == 0;
            }
    };
    bool a = false, b = false;
    std::thread t1(corsa, 6, &a), t2(corsa, 6, &b);
    t1.join(), t2.join();
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
}

// The price request of a coil as the coil's price items fill it from a rating.
std::vector<double> RichiestaPrezzo(const Risposta& r) {
    std::vector<double> p(100, 0.0);
    p[0] = 94, p[1] = 1, p[2] = r.N(71), p[3] = 0, p[4] = r.N(57), p[5] = 11;
    p[6] = p[8] = 6, p[10] = p[12] = 6; // 2": size index 7, sent less 1
    p[7] = 1, p[9] = 6, p[11] = p[13] = 1, p[14] = 1, p[15] = 1;
    p[16] = r.N(55), p[17] = r.N(13), p[18] = 2.5, p[19] = r.N(26), p[20] = r.N(25), p[21] = r.N(14);
    p[22] = 1.0001, p[23] = 1, p[90] = 1;
    return p;
}

TEST(CalcDll, PriceEntryReadsTheFolderItIsGiven) {
    const Libreria& l = CopiaPrezzi();
    ASSERT_NE(l.handle, nullptr) << dlerror();
    const Risposta coil = Chiama(Raffreddamento());
    ASSERT_EQ(coil.testo[33], "2\"");
    std::vector<double> q = RichiestaPrezzo(coil);
    std::vector<CalcDllValore> v(100);
    std::vector<unsigned char> lavoro(1200, 0);
    char prima[4096];
    ASSERT_NE(getcwd(prima, sizeof prima), nullptr);
    const std::string cartella = Stage("DBM DLL PREZZI");
    l.percorso(cartella.c_str());
    const double prezzo = l.prezzo(q.data(), v.data(), lavoro.data());
    char dopo[4096];
    ASSERT_NE(getcwd(dopo, sizeof dopo), nullptr);
    EXPECT_STREQ(prima, dopo); // the current folder is never changed
    // The same coil as call 2 priced it.
    EXPECT_NEAR(prezzo, coil.N(27), 0.01);
    EXPECT_EQ(v[27].tag, 5);
    EXPECT_DOUBLE_EQ(v[27].numero, prezzo);

    // Another folder with its own table: twice the overheads, twice the price.
    QTemporaryDir tmp;
    std::ifstream in(cartella + "/prezzi.txt");
    std::string testo((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t r = testo.find("ricarico 1.35");
    ASSERT_NE(r, std::string::npos);
    testo.replace(r, 13, "ricarico 2.70");
    std::ofstream(tmp.path().toStdString() + "/prezzi.txt") << testo;
    l.percorso(tmp.path().toStdString().c_str());
    EXPECT_NEAR(l.prezzo(q.data(), v.data(), lavoro.data()), 2 * prezzo, 0.02);

    // A folder without a table, a request it cannot price: 0 and the code.
    QTemporaryDir vuota;
    l.percorso(vuota.path().toStdString().c_str());
    EXPECT_EQ(l.prezzo(q.data(), v.data(), lavoro.data()), 0);
    l.percorso(cartella.c_str());
    for (const auto& [pos, valore, codice] : std::vector<std::tuple<int, double, int>>{{0, 3, 10100},
                                                                                       {5, -1, 11450},
                                                                                       {16, 0, 10200},
                                                                                       {20, 0, 10310},
                                                                                       {0, 1e300, 10100},
                                                                                       {1, 1e300, 10750},
                                                                                       {3, -1e300, 10600},
                                                                                       {5, 1e300, 11450},
                                                                                       {20, 1e300, 10310}}) {
        std::vector<double> b = q;
        b[size_t(pos)] = valore;
        EXPECT_EQ(l.prezzo(b.data(), v.data(), lavoro.data()), 0) << pos;
        EXPECT_EQ(v[24].numero, codice) << pos;
    }
}

} // namespace
