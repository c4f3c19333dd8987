// Wall omega stiffeners: the end-wall stiffeners of wide modules and the
// division of oversize sheets on sheet-only walls, against omegas and panels
// worked out by hand. Profile size P = 40 (series 1), panel clearances 3 mm.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

using namespace zan;

namespace {

// An omega by orientation, place and length.
struct Om {
    bool orizzontale;
    double x, y, lunghezza;
};

// A panel by its place and clear size.
struct Riquadro {
    double posx, posy, lucex, lucey;
};

// A module `l` long (inside), `b` wide and `h` high.
infoPannelliSezione Modulo(double l, double b, double h) {
    infoPannelliSezione m;
    m.LunghezzaInterna = l;
    m.BaseModulo = b;
    m.AltezzaModulo = h;
    return m;
}

// The module with only the listed wall entries closed.
infoPannelliSezione Chiuso(infoPannelliSezione m, std::initializer_list<int> chiuse) {
    for (unsigned char& c : m.LatiChiusi)
        c = 0;
    for (int k : chiuse)
        m.LatiChiusi[k] = 1;
    return m;
}

void OmegheUguali(const infoPareteSezione& w, const std::vector<Om>& attese, const std::string& nome) {
    ASSERT_EQ(w.Omega.GetSize(), int(attese.size())) << nome;
    for (int i = 0; i < w.Omega.GetSize(); ++i) {
        const infoOmega& o = w.Omega[i];
        const Om& a = attese[size_t(i)];
        EXPECT_EQ(o.ORIZZONTALE, a.orizzontale) << nome << " omega " << i;
        EXPECT_DOUBLE_EQ(o.POSXOMEGA, a.x) << nome << " omega " << i;
        EXPECT_DOUBLE_EQ(o.POSYOMEGA, a.y) << nome << " omega " << i;
        EXPECT_DOUBLE_EQ(o.LUNGHEZZA, a.lunghezza) << nome << " omega " << i;
    }
}

// The wall's panels, in any order (the order is the layout's).
void PannelliUguali(const infoPareteSezione& w, std::vector<Riquadro> attesi, const std::string& nome) {
    ASSERT_EQ(w.Sviluppi.size(), attesi.size()) << nome;
    std::vector<Riquadro> fatti;
    for (const svilPann& p : w.Sviluppi)
        fatti.push_back({p.posx, p.posy, p.lucex, p.lucey});
    auto prima = [](const Riquadro& a, const Riquadro& b) {
        return std::tie(a.posy, a.posx) < std::tie(b.posy, b.posx);
    };
    std::sort(fatti.begin(), fatti.end(), prima);
    std::sort(attesi.begin(), attesi.end(), prima);
    for (size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_DOUBLE_EQ(fatti[i].posx, attesi[i].posx) << nome << " panel " << i;
        EXPECT_DOUBLE_EQ(fatti[i].posy, attesi[i].posy) << nome << " panel " << i;
        EXPECT_DOUBLE_EQ(fatti[i].lucex, attesi[i].lucex) << nome << " panel " << i;
        EXPECT_DOUBLE_EQ(fatti[i].lucey, attesi[i].lucey) << nome << " panel " << i;
    }
}

// No panel of the wall left oversize for the limits S and Lg.
void NessunoFuoriMisura(const infoPareteSezione& w, double S, double Lg, const std::string& nome) {
    for (const svilPann& p : w.Sviluppi) {
        const bool troppo = (p.lucex > S && p.lucey > S) || p.lucex > Lg || p.lucey > Lg;
        EXPECT_FALSE(troppo) << nome << ": panel at " << p.posx << "," << p.posy << " " << p.lucex << " x "
                             << p.lucey;
    }
}

// An offer with one module, the panel limits S and Lg, its walls laid out;
// the unit 2000 mm high.
void Prepara(COffer& o, const infoPannelliSezione& m, double S, double Lg) {
    o.Altezza = 2000;
    o.Moduli = {m};
    o.LunghezzaMaxPannello = S;
    o.LarghezzaMaxPannello = Lg;
    ASSERT_TRUE(o.CalcolaPannelliParete(1, -1, true));
}

} // namespace

// One record per call, equal records once; walls 1 to 6 take their outer
// sizes and the module number, an extra wall keeps the sizes it is laid out with.
TEST(WallOmegas, AggiungiOmegaAddsOneRecord) {
    COffer o;
    o.Moduli = {Modulo(3000, 1500, 2000), Modulo(2000, 1500, 2000)};
    o.AggiungiOmega(1, 100, 200, 0, 0, 1, 1);  // length 0: nothing
    o.AggiungiOmega(0, 100, 200, 0, -5, 1, 1); // below 0: nothing
    EXPECT_EQ(o.Moduli[1].Pareti[1].Omega.GetSize(), 0);
    EXPECT_EQ(o.Moduli[1].Pareti[1].LunghezzaParete, 0);

    o.AggiungiOmega(1, 100, 200, 0, 900, 1, 1);
    o.AggiungiOmega(1, 100, 200, 0, 900, 1, 1); // equal: not again
    const infoPareteSezione& w = o.Moduli[1].Pareti[1];
    OmegheUguali(w, {{true, 100, 200, 900}}, "wall 2 of module 2");
    EXPECT_FALSE(w.Omega[0].Marcato);
    // Wall 2 is 2000 x 1920; with a profile each side 2080 x 2000.
    EXPECT_EQ(w.LunghezzaParete, 2080);
    EXPECT_EQ(w.AltezzaParete, 2000);
    EXPECT_EQ(w.Valore1, 2);
    EXPECT_EQ(o.Moduli[0].Pareti[1].Omega.GetSize(), 0);

    infoPareteSezione extra;
    extra.NumeroParete = 7;
    extra.LunghezzaParete = 900;
    extra.AltezzaParete = 700;
    o.Moduli[0].Pareti.push_back(extra);
    o.AggiungiOmega(0, 450, 0, 0, 700, 6, 0);
    o.AggiungiOmega(0, 300, 0, 0, 700, 6, 0);
    EXPECT_EQ(o.Moduli[0].Pareti[6].Omega.GetSize(), 2);
    EXPECT_EQ(o.Moduli[0].Pareti[6].LunghezzaParete, 900);
    EXPECT_EQ(o.Moduli[0].Pareti[6].AltezzaParete, 700);

    // A module or wall the unit lacks: nothing, no failure.
    o.AggiungiOmega(0, 1, 1, 0, 10, 7, 0);
    o.AggiungiOmega(0, 1, 1, 0, 10, 0, 2);
    o.AggiungiOmega(0, 1, 1, 0, 10, -1, -1);
    EXPECT_EQ(o.Moduli[0].Pareti[0].Omega.GetSize(), 0);
}

// The stiffeners of the open end walls (list entries 0 and 2) of a module
// wider than the span Lg, by module width, span, omega width and position
// number (every wall open, so nothing else is divided).
TEST(WallOmegas, EndWallStiffenerPositions) {
    struct Caso {
        std::string nome;
        double larghezza, Lg, omega; // omega -1: the profile size 40
        int posizione;
        std::vector<double> x; // expected positions; empty for none
        bool altezzaModulo;    // length height - 2t, else the unit's outer height
    };
    const std::vector<Caso> casi = {
        {"2000 wide, Lg 1200", 2000, 1200, -1, 0, {980}, false},
        {"2600 wide, C = 840", 2600, 1200, -1, 0, {840, 1720}, false},
        {"exactly twice the span: one", 2400, 1200, -1, 0, {1180}, false},
        {"exactly the span: none", 1200, 1200, -1, 0, {}, false},
        {"position number 1", 2000, 1200, -1, 1, {980}, true},
        {"position number 2", 2000, 1200, -1, 2, {980}, false},
        {"own omega width 60", 2000, 1200, 60, 0, {970}, false},
        {"own omega width 60, two", 3000, 1200, 60, 1, {960, 1980}, true},
    };
    for (const Caso& c : casi) {
        COffer o;
        infoPannelliSezione m = Chiuso(Modulo(3000, c.larghezza, 2000), {});
        m.TipoModulo = c.posizione;
        m.LarghezzaOmega = c.omega;
        Prepara(o, m, 2500, c.Lg);
        ASSERT_GT(o.GetAltezzaEsterna(99), 0);
        o.CalcolaOmegaPareti();
        const double t = c.omega < 0 ? 40 : c.omega;
        const double h = c.altezzaModulo ? 2000 - 2 * t : o.GetAltezzaEsterna(99);
        std::vector<Om> attese;
        for (double x : c.x)
            attese.push_back({false, x, 0, h});
        for (int k : {0, 2}) {
            OmegheUguali(o.Moduli[0].Pareti[size_t(k)], attese, c.nome + ", wall entry " + std::to_string(k));
            for (int i = 0; i < o.Moduli[0].Pareti[size_t(k)].Omega.GetSize(); ++i)
                EXPECT_TRUE(o.Moduli[0].Pareti[size_t(k)].Omega[i].Marcato) << c.nome;
        }
        for (int k : {1, 3, 4, 5})
            EXPECT_EQ(o.Moduli[0].Pareti[size_t(k)].Omega.GetSize(), 0) << c.nome << ", entry " << k;
    }
}

// An end wall that has an omega already, or is closed, gets no stiffener
// (a closed one is divided as a sheet wall); a second run adds nothing and
// leaves every wall as it was.
TEST(WallOmegas, EndWallStiffenersOnceAndNotOnClosedWalls) {
    COffer o;
    Prepara(o, Chiuso(Modulo(3000, 2000, 2000), {2}), 2500, 1200);
    o.Moduli[0].Pareti[0].Omega.AddOmega(500, 1920, 40, 0, 0);
    o.CalcolaOmegaPareti();
    EXPECT_EQ(o.Moduli[0].Pareti[0].Omega.GetSize(), 1);
    EXPECT_EQ(o.Moduli[0].Pareti[0].Omega[0].POSXOMEGA, 500);
    // The closed end wall 2000 x 1920: a horizontal at 960 - 20 (1920 > Lg);
    // 2000 is below S, so no vertical one; no stiffener.
    OmegheUguali(o.Moduli[0].Pareti[2], {{true, 0, 940, 2000}}, "closed end wall");
    EXPECT_FALSE(o.Moduli[0].Pareti[2].Omega[0].Marcato);

    // Every wall closed, a module 2600 wide: the driver's second run.
    COffer u;
    infoPannelliSezione m = Modulo(3000, 2600, 2000);
    m.LatiChiusi[0] = m.LatiChiusi[2] = 1;
    Prepara(u, m, 2500, 1200);
    u.CalcolaOmegaPareti();
    const infoPannelliSezione primo = u.Moduli[0];
    u.CalcolaOmegaPareti();
    for (int k = 0; k < 6; ++k) {
        const infoPareteSezione& a = primo.Pareti[size_t(k)];
        const infoPareteSezione& b = u.Moduli[0].Pareti[size_t(k)];
        EXPECT_GT(a.Omega.GetSize(), 0) << "entry " << k;
        ASSERT_EQ(a.Omega.GetSize(), b.Omega.GetSize()) << "entry " << k;
        ASSERT_EQ(a.Sviluppi.size(), b.Sviluppi.size()) << "entry " << k;
        for (size_t i = 0; i < a.Sviluppi.size(); ++i) {
            EXPECT_EQ(a.Sviluppi[i].posx, b.Sviluppi[i].posx) << "entry " << k;
            EXPECT_EQ(a.Sviluppi[i].posy, b.Sviluppi[i].posy) << "entry " << k;
            EXPECT_EQ(a.Sviluppi[i].lucex, b.Sviluppi[i].lucex) << "entry " << k;
            EXPECT_EQ(a.Sviluppi[i].lucey, b.Sviluppi[i].lucey) << "entry " << k;
        }
        NessunoFuoriMisura(b, 2500, 1200, "entry " + std::to_string(k));
    }
}

// A wall laid out again starts the module's panels over: machinings and
// empty marks cleared on every wall (the sections put them back).
TEST(WallOmegas, ALaidOutWallClearsTheModulesPanelMarks) {
    COffer o;
    // Side wall 1000 x 1500 oversize; the floor 1000 x 1000 fits S = 1000.
    Prepara(o, Chiuso(Modulo(1000, 1000, 1580), {1, 5}), 1000, 1200);
    svilPann& fondo = o.Moduli[0].Pareti[5].Sviluppi.at(0);
    fondo.bEmpty = true;
    fondo.lavorazioni.push_back(lavPann{});
    o.CalcolaOmegaPareti();
    OmegheUguali(o.Moduli[0].Pareti[1], {{true, 0, 730, 1000}}, "side wall");
    EXPECT_FALSE(o.Moduli[0].Pareti[5].Sviluppi.at(0).bEmpty);
    EXPECT_TRUE(o.Moduli[0].Pareti[5].Sviluppi.at(0).lavorazioni.empty());
    EXPECT_EQ(o.Moduli[0].Pareti[5].Omega.GetSize(), 0);
}

// A wall laid out again marks the bottom panels a drain pan or the execution
// replaces before the module's marks are cleared: a later module's bottom
// that is not made (execution kind 1: no bottom panels) is not divided, while
// the module laid out again keeps its bottom panels unmarked.
TEST(WallOmegas, ALaidOutWallMarksTheBottomPanelsFirst) {
    COffer o;
    o.Altezza = 2000;
    o.ESECUZIONE = 1;
    // Module 1: the side wall 1000 x 1500 is oversize (1500 > Lg), its floor
    // 1000 x 1000 fits; module 2: the floor 1000 x 1300 is oversize.
    o.Moduli = {Chiuso(Modulo(1000, 1000, 1580), {1, 5}), Chiuso(Modulo(1000, 1300, 2000), {5})};
    o.LunghezzaMaxPannello = 1100;
    o.LarghezzaMaxPannello = 1200;
    ASSERT_TRUE(o.CalcolaPannelliParete(-1, -1, true));
    o.CalcolaOmegaPareti();
    OmegheUguali(o.Moduli[0].Pareti[1], {{true, 0, 730, 1000}}, "side wall of module 1");
    ASSERT_EQ(o.Moduli[0].Pareti[5].Sviluppi.size(), 1u);
    EXPECT_FALSE(o.Moduli[0].Pareti[5].Sviluppi[0].bEmpty);
    EXPECT_EQ(o.Moduli[1].Pareti[5].Omega.GetSize(), 0) << "a bottom that is not made is not divided";
    ASSERT_EQ(o.Moduli[1].Pareti[5].Sviluppi.size(), 1u);
    EXPECT_TRUE(o.Moduli[1].Pareti[5].Sviluppi[0].bEmpty);
}

// Walls closed by sheet: every oversize sheet split until all fit, each
// case worked by hand pass by pass, only the wall of the case closed.
TEST(WallOmegas, SheetOnlyWallsAreSplitUntilEverySheetFits) {
    struct Caso {
        std::string nome;
        infoPannelliSezione modulo;
        int parete; // list entry
        double S, Lg;
        std::vector<Om> omeghe;
        std::vector<Riquadro> pannelli;
    };
    const std::vector<Caso> casi = {
        // 1000 x 1500, S 900, Lg 1200: a horizontal omega at 750 - 20; 900
        // is not below 750 - 40, so no vertical one.
        {"side 1000 x 1500",
         Modulo(1000, 1000, 1580),
         1,
         900,
         1200,
         {{true, 0, 730, 1000}},
         {{0, 0, 1000, 730}, {0, 770, 1000, 730}}},
        // 2000 x 1000: one vertical at 980; both halves of 980 x 1000 still
        // exceed S both ways, so each is halved again (470 and 1490).
        {"side 2000 x 1000, two passes",
         Modulo(2000, 1000, 1080),
         1,
         900,
         1200,
         {{false, 980, 0, 1000}, {false, 470, 0, 1000}, {false, 1490, 0, 1000}},
         {{0, 0, 470, 1000}, {510, 0, 470, 1000}, {1020, 0, 470, 1000}, {1530, 0, 470, 1000}}},
        // End wall 2000 x 1000, S 900: n = 3 pieces of (2000 - 80) / 3 = 640.
        {"end 2000 x 1000 in three",
         Modulo(1000, 2000, 1080),
         0,
         900,
         2500,
         {{false, 640, 0, 1000}, {false, 1320, 0, 1000}},
         {{0, 0, 640, 1000}, {680, 0, 640, 1000}, {1360, 0, 640, 1000}}},
        // 2600 x 1600, S 800, Lg 1200: horizontal at 780; 800 is not below
        // 800 - 40; 2600 > Lg: n = 3, R = (2600 - 80) / 3 = 840, verticals
        // at 840 and 1720 in both halves, each 780 long.
        {"side 2600 x 1600 in six",
         Modulo(2600, 1000, 1680),
         1,
         800,
         1200,
         {{true, 0, 780, 2600},
          {false, 840, 0, 780},
          {false, 840, 820, 780},
          {false, 1720, 0, 780},
          {false, 1720, 820, 780}},
         {}},
        // Roof 3080 x 1000 with S 1100, Lg 1200 (exchanged for the split:
        // 1200 and 1100): w = 1100 is below a and not below c: n = 3 pieces
        // of (3080 - 80) / 3 = 1000 along the length.
        {"roof 3080 x 1000",
         Modulo(3080, 1000, 2000),
         4,
         1100,
         1200,
         {{false, 1000, 0, 1000}, {false, 2040, 0, 1000}},
         {{0, 0, 1000, 1000}, {1040, 0, 1000, 1000}, {2080, 0, 1000, 1000}}},
        // Floor 1000 x 1300 with S 1100, Lg 1200: exchanged w = 1100 >= a:
        // across, n = 2 pieces of (1300 - 40) / 2 = 630.
        {"floor 1000 x 1300",
         Modulo(1000, 1300, 2000),
         5,
         1100,
         1200,
         {{true, 0, 630, 1000}},
         {{0, 0, 1000, 630}, {0, 670, 1000, 630}}},
    };
    for (const Caso& c : casi) {
        COffer o;
        Prepara(o, Chiuso(c.modulo, {c.parete}), c.S, c.Lg);
        o.CalcolaOmegaPareti();
        const infoPareteSezione& w = o.Moduli[0].Pareti[size_t(c.parete)];
        OmegheUguali(w, c.omeghe, c.nome);
        if (!c.pannelli.empty()) PannelliUguali(w, c.pannelli, c.nome);
        NessunoFuoriMisura(w, c.S, c.Lg, c.nome);
        const bool largo = c.modulo.BaseModulo > c.Lg; // the open end walls have their stiffeners
        for (int k = 0; k < 6; ++k)
            if (k != c.parete && !(largo && (k == 0 || k == 2))) {
                EXPECT_EQ(o.Moduli[0].Pareti[size_t(k)].Omega.GetSize(), 0) << c.nome << " " << k;
            }
    }
}

// A wall longer than the panel limits: a closed 6000 mm side wall is split
// until every sheet fits; the open side wall opposite gets nothing.
TEST(WallOmegas, WallLongerThanThePanelLimit) {
    COffer o;
    Prepara(o, Chiuso(Modulo(6000, 1000, 2000), {1}), 2500, 1200);
    o.CalcolaOmegaPareti();
    const infoPareteSezione& lamiera = o.Moduli[0].Pareti[1];
    // 6000 x 1920: a horizontal at 960 - 20; 2500 is not below 960 - 40;
    // 6000 > Lg: n = 5, R = (6000 - 160) / 5 = 1168, verticals at 1168,
    // 2376, 3584 and 4792 in both halves, each 940 long.
    std::vector<Om> attese = {{true, 0, 940, 6000}};
    for (double x : {1168, 2376, 3584, 4792}) {
        attese.push_back({false, x, 0, 940});
        attese.push_back({false, x, 980, 940});
    }
    OmegheUguali(lamiera, attese, "sheet-only side wall");
    EXPECT_EQ(lamiera.Sviluppi.size(), 10u);
    NessunoFuoriMisura(lamiera, 2500, 1200, "sheet-only side wall");
    EXPECT_EQ(o.Moduli[0].Pareti[3].Omega.GetSize(), 0);
}

// The roof split that runs across the whole module first: spans of S' =
// 1200 plus a profile, then the length halved.
TEST(WallOmegas, RoofPreliminarySubdivision) {
    COffer o;
    Prepara(o, Chiuso(Modulo(3080, 1500, 2000), {4}), 1000, 1200);
    o.CalcolaOmegaPareti();
    const infoPareteSezione& w = o.Moduli[0].Pareti[4];
    ASSERT_GE(w.Omega.GetSize(), 3);
    const std::vector<Om> prime = {{false, 1200, 0, 1500}, {false, 2440, 0, 1500}, {true, 0, 730, 3080}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.Omega[i].ORIZZONTALE, prime[size_t(i)].orizzontale) << i;
        EXPECT_EQ(w.Omega[i].POSXOMEGA, prime[size_t(i)].x) << i;
        EXPECT_EQ(w.Omega[i].POSYOMEGA, prime[size_t(i)].y) << i;
        EXPECT_EQ(w.Omega[i].LUNGHEZZA, prime[size_t(i)].lunghezza) << i;
    }
}

// Without the panel limits nothing is placed; the division the roof step
// runs does nothing while the panel division is off.
TEST(WallOmegas, NothingWithoutLimitsOrWithTheDivisionOff) {
    COffer o;
    Prepara(o, Modulo(3000, 2600, 2000), 0, 0);
    o.CalcolaOmegaPareti();
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(o.Moduli[0].Pareti[size_t(k)].Omega.GetSize(), 0);

    o.LunghezzaMaxPannello = 2500;
    o.LarghezzaMaxPannello = 1200;
    o.DivisionePannelli = 0;
    o.DividiPannelliFuoriMisura();
    EXPECT_EQ(o.Moduli[0].Pareti[0].Omega.GetSize(), 0);
    o.DivisionePannelli = 1;
    o.DividiPannelliFuoriMisura();
    EXPECT_EQ(o.Moduli[0].Pareti[0].Omega.GetSize(), 2);
}
