// The demo fan model: the fan laws, working points, sound power, curve fits,
// chart loci, motors, regulation grades and the catalogue files.
#include "components/fanmodel/FanModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace fanmodel;

const Ventilatore& fan(const char* d) {
    const Ventilatore* v = TrovaVentilatore(d);
    EXPECT_NE(v, nullptr) << d;
    return v ? *v : Catalogo().front();
}

TEST(FanModel, FanLawsMoveAPointByHandFigures) {
    const Punto p{1000, 500, 0.2, 0.7};
    struct {
        double n, rho, q, pt, kw;
    } const cases[] = {
        {1000, 1.2, 1000, 500, 0.2},   // unchanged
        {2000, 1.2, 2000, 2000, 1.6},  // Q x2, p x4, P x8
        {500, 0.6, 500, 62.5, 0.0125}, // half speed, half density
        {1500, 1.5, 1500, 1406.25, 0.84375},
    };
    for (const auto& c : cases) {
        const Punto r = LeggiVentilatori(p, 1000, 1.2, c.n, c.rho);
        EXPECT_NEAR(r.portata, c.q, 1e-9) << c.n << ' ' << c.rho;
        EXPECT_NEAR(r.pressione, c.pt, 1e-9) << c.n << ' ' << c.rho;
        EXPECT_NEAR(r.potenza, c.kw, 1e-12) << c.n << ' ' << c.rho;
        EXPECT_EQ(r.rendimento, 0.7);
    }
}

TEST(FanModel, WorkingPointAtTheBestPointByHand) {
    // THLZ 250 at 30 m/s tip speed on its best flow coefficient 0.44:
    // A = pi 0.25^2 / 4 = 0.0490874 m2, Q = 0.44 A 30 = 0.647954 m3/s,
    // pt = 1.15 x 1.2 x 30^2 / 2 = 621 Pa, n = 30 x 60 / (pi 0.25) = 2291.83 rpm,
    // P = Q pt / 0.68 = 0.591733 kW.
    const auto f = PuntoDiLavoro(fan("THLZ-250-T1"), 0.647954 * 3600, 621, 1.2);
    ASSERT_TRUE(f);
    EXPECT_NEAR(f->giri, 2291.83, 0.05);
    EXPECT_NEAR(f->phi, 0.44, 1e-5);
    EXPECT_NEAR(f->psi, 1.15, 1e-5);
    EXPECT_NEAR(f->eta, 0.68, 1e-9);
    EXPECT_NEAR(f->potenza, 0.591733, 1e-5);
    // Outlet 322 x 322 mm: v = 6.2493 m/s, pdyn = 0.6 v^2.
    EXPECT_NEAR(f->velocitaBocca, 6.2493, 1e-3);
    EXPECT_NEAR(f->pressioneDinamica, 23.432, 1e-2);
    EXPECT_NEAR(f->pressioneStatica + f->pressioneDinamica, 621, 1e-9);
}

TEST(FanModel, WorkingPointsFollowTheFanLaws) {
    for (const char* d : {"THLZ-355-T1", "TPF-400-T1", "NPA-560", "ZP45-3E-EC"}) {
        const Ventilatore& v = fan(d);
        const auto a = PuntoDiLavoro(v, 5000, 500, 1.2);
        const auto b = PuntoDiLavoro(v, 10000, 2000, 1.2); // speed x2
        const auto c = PuntoDiLavoro(v, 5000, 250, 0.6);   // half density
        ASSERT_TRUE(a && b && c) << d;
        EXPECT_NEAR(b->giri / a->giri, 2, 1e-6) << d;
        EXPECT_NEAR(b->potenza / a->potenza, 8, 1e-6) << d;
        EXPECT_NEAR(b->eta, a->eta, 1e-9) << d;
        EXPECT_NEAR(c->giri, a->giri, 1e-6 * a->giri) << d;
        EXPECT_NEAR(c->potenza / a->potenza, 0.5, 1e-6) << d;
    }
}

TEST(FanModel, NoWorkingPointOutsideTheRangeOrOnBadInput) {
    const Ventilatore& v = fan("THLZ-250-T1");
    struct {
        double q, pt, rho;
    } const cases[] = {
        {2500, 1e6, 1.2},  // far above the stall line
        {2500, 1e-3, 1.2}, // beyond free delivery
        {0, 700, 1.2},     {-2500, 700, 1.2},     {2500, -700, 1.2}, {2500, 700, 0},
        {NAN, 700, 1.2},   {2500, INFINITY, 1.2}, {2500, 700, NAN},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(PuntoDiLavoro(v, c.q, c.pt, c.rho)) << c.q << ' ' << c.pt << ' ' << c.rho;
}

TEST(FanModel, DemoFansStayCloseToTheFixtureFigures) {
    // The fixture's speeds: psi 1.15 (housed) or 1.0 (plug) at 700 Pa.
    struct {
        const char* d;
        double q, etaFixture;
        bool plug;
        double tolleranza = 1; // TPF 630 at 20000 m3/h lies far right of its best point
    } const cases[] = {
        {"THLZ-250-T1", 2500, 0.68, false},  {"TPF-280-T1", 2500, 0.74, false},
        {"NPA-355", 2500, 0.66, true},       {"THLZ-355-T1", 5000, 0.70, false},
        {"TPF-400-T1", 5000, 0.77, false},   {"NPL-450", 5000, 0.69, true},
        {"THLZ-500-T2", 10000, 0.72, false}, {"NPA-560", 10000, 0.71, true},
        {"THLZ-630-T2", 20000, 0.74, false}, {"TPF-630-T2", 20000, 0.80, false, 2},
        {"NPA-500", 10000, 0.70, true},
    };
    for (const auto& c : cases) {
        const Ventilatore& v = fan(c.d);
        const auto f = PuntoDiLavoro(v, c.q, 700, 1.2);
        ASSERT_TRUE(f) << c.d;
        const double u = std::sqrt(2 * 700 / (1.2 * (c.plug ? 1.0 : 1.15)));
        const double giri = 60 * u / (std::numbers::pi * v.diametro / 1000.0);
        EXPECT_NEAR(f->giri / giri, 1, 0.12 * c.tolleranza) << c.d;
        EXPECT_NEAR(f->eta, c.etaFixture, 0.05 * c.tolleranza) << c.d;
        EXPECT_LT(f->giri, v.giriMax) << c.d;
    }
}

// A plug fan blows from its impeller's rim: at its best point (at 80 % of
// its highest speed) the dynamic pressure on the rim is 9 % of the total,
// and every plug fan of both makers reaches a static efficiency of 60 to
// 70 %, as plug fans of the kind do.
TEST(FanModel, PlugFansReachTheirStaticEfficiencyAtTheBestPoint) {
    int plug = 0;
    for (const Ventilatore& v : Catalogo()) {
        const Serie& s = *TrovaSerie(v.serie);
        if (!s.plug) continue;
        ++plug;
        const double u = VelocitaPeriferica(v, 0.8 * v.giriMax);
        const double q = s.phiOpt * Area(v) * u * 3600;
        const auto f = PuntoDiLavoro(v, q, Psi(s, s.phiOpt) * 1.2 * u * u / 2, 1.2);
        ASSERT_TRUE(f) << v.designazione;
        EXPECT_NEAR(f->eta, v.etaMax, 1e-9) << v.designazione;
        EXPECT_NEAR(f->pressioneDinamica / f->pressioneTotale, 0.09, 1e-6) << v.designazione;
        const double statica = f->eta * f->pressioneStatica / f->pressioneTotale;
        EXPECT_GE(statica, 0.60) << v.designazione;
        EXPECT_LE(statica, 0.70) << v.designazione;
    }
    EXPECT_GE(plug, 10);
}

TEST(FanModel, SpecificSoundPowerWithTheBladeFrequencyIncrement) {
    // THLZ 250 at its best point, 30 m/s: 10 log 0.647954 + 20 log 621 = 53.978;
    // blades 12 at 2291.8 rpm: 458 Hz, in the 500 Hz band (+3 dB).
    const Ventilatore& v = fan("THLZ-250-T1");
    const auto f = PuntoDiLavoro(v, 0.647954 * 3600, 621, 1.2);
    ASSERT_TRUE(f);
    const std::array<double, 8> atteso = {83.978, 84.978, 83.978, 84.978, 79.978, 76.978, 72.978, 67.978};
    const auto aspirazione = PotenzaSonora(v, *f, false);
    const auto mandata = PotenzaSonora(v, *f, true);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_NEAR(aspirazione[k], atteso[k], 2e-3) << k;
        EXPECT_NEAR(mandata[k], atteso[k] + 1, 2e-3) << k;
    }
    // Away from the best point the off-peak correction adds 20 log(etaMax / eta).
    const auto g = PuntoDiLavoro(v, 0.647954 * 3600 * 1.3, 621, 1.2);
    ASSERT_TRUE(g);
    const double lw =
        10 * std::log10(g->portata / 3600) + 20 * std::log10(621) + 20 * std::log10(0.68 / g->eta);
    EXPECT_NEAR(PotenzaSonora(v, *g, false)[7], 14 + lw, 1e-9);
    // Energy sums: eight equal bands of 80 dB are 89.03 dB; A-weighted lower.
    std::array<double, 8> piatto;
    piatto.fill(80);
    EXPECT_NEAR(SommaBande(piatto, false), 89.031, 1e-3);
    EXPECT_LT(SommaBande(piatto, true), SommaBande(piatto, false));
    EXPECT_EQ(PotenzaSonora(v, Funzionamento{}, true), (std::array<double, 8>{})) << "no point, no sound";
}

TEST(FanModel, FitGoesThroughThePointsOfAPolynomial) {
    const Polinomio vero = {1500, -0.02, 3e-6, -4e-10, 1e-14, -2e-19};
    std::vector<double> x, y;
    for (int i = 0; i <= 30; ++i) {
        x.push_back(2000 + 600.0 * i);
        y.push_back(Valuta(vero, x.back()));
    }
    const Polinomio c = Fit5(x, y);
    for (size_t i = 0; i < x.size(); ++i)
        EXPECT_NEAR(Valuta(c, x[i]), y[i], 1e-6 * std::fabs(y[i]) + 1e-6) << x[i];
    // Three points: the parabola through them; none: all zero.
    const Polinomio p = Fit5({1, 2, 3}, {1, 4, 9});
    EXPECT_NEAR(p[2], 1, 1e-9);
    EXPECT_NEAR(p[1], 0, 1e-9);
    EXPECT_NEAR(p[3], 0, 1e-12);
    EXPECT_EQ(Fit5({}, {}), Polinomio{});
}

// A locus point of each family, computed from the characteristic directly.
TEST(FanModel, ChartCurvesFitTheirLoci) {
    for (const char* d : {"THLZ-500-T2", "NPA-560"}) {
        const Ventilatore& v = fan(d);
        const Serie& s = *TrovaSerie(v.serie);
        const double rho = 1.15;
        const auto giri = CurveGiri(v, rho);
        ASSERT_EQ(giri.size(), 15u);
        EXPECT_EQ(giri.back().valore, v.giriMax) << "the last speed curve is the highest speed";
        for (size_t k = 1; k < giri.size(); ++k)
            EXPECT_GT(giri[k].valore, giri[k - 1].valore);
        for (const Curva& c : giri) {
            const double u = VelocitaPeriferica(v, c.valore);
            for (double phi : {s.phiOpt * 0.6, s.phiOpt, s.phiOpt * 1.4}) {
                const double q = phi * Area(v) * u * 3600, p = Psi(s, phi) * rho * u * u / 2;
                EXPECT_NEAR(Valuta(c.c, q), p, 2e-3 * p) << d << " n " << c.valore;
            }
            // Pressure falls with flow along a speed curve.
            EXPECT_LT(Valuta(c.c, c.x1), Valuta(c.c, c.x0));
        }
        const auto potenza = CurvePotenza(v, rho);
        ASSERT_EQ(potenza.size(), 26u);
        for (const Curva& c : potenza) {
            // At the locus' middle flow coefficient, Q pt / eta is the line's power.
            const double phi = s.phiOpt * (s.phiMin + s.phiMax) / 2;
            const double u =
                std::cbrt(2 * Eta(s, v, phi) * c.valore * 1000 / (phi * Area(v) * Psi(s, phi) * rho));
            const double q = phi * Area(v) * u * 3600;
            const double p = Valuta(c.c, q);
            EXPECT_NEAR(q / 3600 * p / Eta(s, v, phi) / 1000, c.valore, 0.01 * c.valore)
                << d << ' ' << c.valore;
        }
        const auto eta = CurveRendimento(v, rho);
        ASSERT_EQ(eta.size(), 9u);
        for (const Curva& c : eta) {
            // Along an iso-efficiency line pressure goes with the square of flow.
            const double q = (c.x0 + c.x1) / 2;
            EXPECT_NEAR(Valuta(c.c, 2 * q) / Valuta(c.c, q), 4, 1e-6) << d << ' ' << c.valore;
            EXPECT_LE(c.valore, v.etaMax * 100);
        }
        const auto suono = CurveSuono(v, rho, true, false);
        ASSERT_EQ(suono.size(), 32u);
        for (size_t k = 1; k < suono.size(); ++k)
            EXPECT_GT(suono[k].valore, suono[k - 1].valore);
        // A point on a sound line has the line's level.
        const Curva& l = suono[10];
        const double q = (l.x0 + l.x1) / 2, p = Valuta(l.c, q);
        const double rhoPunto = rho;
        // Speed at (q, p): solve the fan's working point there.
        const auto f = PuntoDiLavoro(v, q, p, rhoPunto);
        ASSERT_TRUE(f) << d;
        EXPECT_NEAR(SommaBande(PotenzaSonora(v, *f, true), false), l.valore, 0.6) << d;
    }
}

// The chart draws nine tenths of each speed curve's range: a working point
// anywhere in a fan's usable range, moved to a curve's speed by the fan laws,
// lies on the drawn part of every speed curve, up to the range's last flow
// (the smallest plug fan at 5000 m3/h and 2420 rpm once lay beyond it).
TEST(FanModel, EveryWorkingPointLiesOnTheDrawnPartOfTheSpeedCurves) {
    const double rho = 1.2;
    for (const Ventilatore& v : Catalogo()) {
        const Serie& s = *TrovaSerie(v.serie);
        const auto giri = CurveGiri(v, rho);
        ASSERT_EQ(giri.size(), 15u) << v.designazione;
        for (const double quota : {s.phiMin + 0.001, 1.0, s.phiMax - 0.001}) {
            for (const double velocita : {0.5, 0.87, 1.0}) {
                const double n = v.giriMax * velocita, u = VelocitaPeriferica(v, n);
                const double phi = quota * s.phiOpt;
                const double q = phi * Area(v) * u * 3600, pt = Psi(s, phi) * rho * u * u / 2;
                ASSERT_TRUE(PuntoDiLavoro(v, q, pt, rho)) << v.designazione << ' ' << quota;
                for (const Curva& c : giri) {
                    const double qc = q * c.valore / n; // the point at the curve's speed
                    const double fine = c.x0 + kFrazioneDisegnata * (c.x1 - c.x0);
                    EXPECT_GE(qc, c.x0 * (1 - 1e-9)) << v.designazione << ' ' << quota << ' ' << c.valore;
                    EXPECT_LE(qc, fine * (1 + 1e-9)) << v.designazione << ' ' << quota << ' ' << c.valore;
                    const double r = c.valore / n;
                    EXPECT_NEAR(Valuta(c.c, qc), pt * r * r, 0.01 * pt * r * r) << v.designazione;
                }
            }
        }
        // The drawn share ends at the usable range's end: beyond it no point.
        const Curva& massima = giri.back();
        const double fine = massima.x0 + kFrazioneDisegnata * (massima.x1 - massima.x0);
        EXPECT_TRUE(PuntoNominale(v, fine * (1 - 1e-9))) << v.designazione;
        EXPECT_FALSE(PuntoNominale(v, fine * (1 + 1e-6))) << v.designazione;
    }
}

TEST(FanModel, AFanTheModelCannotComputeGivesNothing) {
    Ventilatore base = fan("THLZ-355-T1");
    std::vector<Ventilatore> cases(4, base);
    cases[0].serie = "XYZ";
    cases[1].diametro = 0;
    cases[2].etaMax = 0;
    cases[3].giriMax = 0;
    for (const Ventilatore& v : cases) {
        EXPECT_FALSE(PuntoDiLavoro(v, 5000, 700, 1.2));
        EXPECT_FALSE(PuntoNominale(v, 5000));
        EXPECT_TRUE(CurveGiri(v, 1.2).empty());
        EXPECT_TRUE(CurveRendimento(v, 1.2).empty());
        EXPECT_TRUE(CurvePotenza(v, 1.2).empty());
        EXPECT_TRUE(CurveSuono(v, 1.2, true, true).empty());
        EXPECT_EQ(DensitaDelPunto(v, 5000, 700, 1500), kDensitaNominale);
    }
    EXPECT_TRUE(CurveGiri(base, NAN).empty());
    EXPECT_TRUE(CurvePotenza(base, 0).empty());
}

TEST(FanModel, DensityOfAWorkingPointIsRecovered) {
    const Ventilatore& v = fan("TPF-400-T1");
    for (double rho : {1.0, 1.2, 1.31}) {
        const auto f = PuntoDiLavoro(v, 5000, 700, rho);
        ASSERT_TRUE(f);
        EXPECT_NEAR(DensitaDelPunto(v, 5000, 700, f->giri), rho, 1e-9);
    }
    EXPECT_EQ(DensitaDelPunto(v, 0, 700, 1000), kDensitaNominale);
    EXPECT_EQ(DensitaDelPunto(v, 5000, 700, NAN), kDensitaNominale);
}

TEST(FanModel, MotorsOfAPoleCount) {
    for (int poli : {2, 4, 6, 8}) {
        const auto m = Motori(poli);
        ASSERT_EQ(m.size(), 40u) << poli;
        for (size_t i = 0; i + 1 < m.size(); i += 2) {
            EXPECT_EQ(m[i].kw, m[i + 1].kw);
            EXPECT_EQ(m[i].classe, "IE2");
            EXPECT_EQ(m[i + 1].classe, "IE3");
            EXPECT_GT(m[i + 1].rendimento, m[i].rendimento);
            if (i + 2 < m.size()) {
                EXPECT_LT(m[i].kw, m[i + 2].kw);
            }
            EXPECT_LT(m[i].giri, 6000 / poli);
            EXPECT_GT(m[i].corrente, 0);
        }
    }
    // 7.5 kW 4 poles IE3: 90.4 %, frame 132, shaft 38 mm.
    const Motore m = Motori(4)[19];
    EXPECT_EQ(m.kw, 7.5);
    EXPECT_EQ(m.rendimento, 90.4);
    EXPECT_EQ(m.grandezza, 132);
    EXPECT_EQ(m.albero, 38);
    EXPECT_TRUE(Motori(3).empty());
    EXPECT_TRUE(Motori(0).empty());
}

TEST(FanModel, RegulationGrades) {
    struct {
        bool plug;
        double kw;
        int anno;
        double atteso;
    } const cases[] = {
        {false, 1, 2015, 53.5}, // 4.56 ln 1 - 10.5 + 64
        {true, 1, 2013, 47.5},  // 58
        {false, 20, 2015, 1.1 * std::log(20.0) - 2.6 + 64},
        {true, 0.01, 2015, 4.56 * std::log(0.125) - 10.5 + 61}, // below the range: its lowest figure
        {true, NAN, 2015, 4.56 * std::log(0.125) - 10.5 + 61},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(RendimentoObiettivo(c.plug, c.kw, c.anno), c.atteso, 1e-9) << c.kw;
}

TEST(FanModel, CatalogueFilesHoldTheWeights) {
    const auto cartelle = Cartelle();
    EXPECT_EQ(cartelle, (std::vector<std::string>{"NPA", "NPL", "NTB", "NTH", "PTE", "THB", "THL", "TLB",
                                                  "TPF", "TZB", "TZF"}));
    size_t righe = 0;
    for (const std::string& c : cartelle) {
        const auto r = LeggiFacXml(FacXml(c));
        ASSERT_FALSE(r.empty()) << c;
        for (const auto& [d, peso] : r) {
            const Ventilatore* v = TrovaVentilatore(d);
            ASSERT_NE(v, nullptr) << d;
            EXPECT_EQ(v->Cartella(), c);
            EXPECT_EQ(v->peso, peso) << d;
            EXPECT_GT(peso, 0);
        }
        righe += r.size();
    }
    size_t primo = 0;
    for (const Ventilatore& v : Catalogo())
        primo += TrovaSerie(v.serie)->costruttore == 0;
    EXPECT_EQ(righe, primo) << "every fan of the first maker is in one file";
}

TEST(FanModel, CatalogueFileReaderTakesWhatIsThere) {
    struct {
        const char* testo;
        std::vector<std::pair<std::string, double>> atteso;
    } const cases[] = {
        {"<rs:data><z:row t_carfig='A-1' t_pesnet='12.5'/><z:row t_carfig=\"B&amp;&apos;2\" t_pesnet=\"3\"/>",
         {{"A-1", 12.5}, {"B&'2", 3}}},
        {"<z:row t_pesnet='4' t_carfig = 'X'/>", {{"X", 4}}}, // order and blanks
        {"<z:row t_carfig='X' t_pesnet='abc'/><z:row t_carfig='Y' t_pesnet='-2'/>", {{"X", 0}, {"Y", 0}}},
        {"<z:row t_carfig='X'/><z:row t_pesnet='5'/>", {{"X", 0}}},                  // no weight; no name
        {"<z:row t_carfig='X' t_pesnet='1'/><z:row t_carfig='Y' t_pes", {{"X", 1}}}, // cut short
        {"<z:row xt_carfig='X' t_pesnet='1'/>", {}},                                 // not the attribute
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeggiFacXml(c.testo), c.atteso) << c.testo;
}

} // namespace
