// The wall panel layout against panels worked out by hand. Every case uses
// the unit defaults: profile size P = 40 (series 1), panel clearances 3 and
// 3 mm (so a panel's net size is its clear size less 3 each way), outer
// material 5, inner 1, thickness code 1, insulation 1.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace zan;

namespace {

infoOmega Verticale(double x, double y, double len, bool bordo = false) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = len;
    o.bordo = bordo;
    return o;
}

infoOmega Orizzontale(double x, double y, double len, bool bordo = false) {
    infoOmega o = Verticale(x, y, len, bordo);
    o.ORIZZONTALE = true;
    return o;
}

infoOmega Escluso(infoOmega o) {
    o.ESCLUDI = true;
    return o;
}

// A panel by its place and clear size.
struct Riquadro {
    double posx, posy, lucex, lucey;
};

infoPareteSezione Parete(const std::vector<infoOmega>& profili) {
    infoPareteSezione w;
    w.NumeroParete = 2;
    for (const infoOmega& o : profili)
        w.Omega.FindOrAdd(o);
    return w;
}

void AttesiUguali(const infoPareteSezione& w, const std::vector<Riquadro>& attesi, const std::string& nome) {
    ASSERT_EQ(w.Sviluppi.size(), attesi.size()) << nome;
    for (size_t i = 0; i < attesi.size(); ++i) {
        const svilPann& p = w.Sviluppi[i];
        const Riquadro& a = attesi[i];
        EXPECT_EQ(p.posx, a.posx) << nome << " panel " << i;
        EXPECT_EQ(p.posy, a.posy) << nome << " panel " << i;
        EXPECT_EQ(p.lucex, a.lucex) << nome << " panel " << i;
        EXPECT_EQ(p.lucey, a.lucey) << nome << " panel " << i;
        EXPECT_EQ(p.x, a.lucex - 3) << nome << " panel " << i;
        EXPECT_EQ(p.y, a.lucey - 3) << nome << " panel " << i;
    }
}

struct CasoParete {
    std::string nome;
    double X, Y;
    std::vector<infoOmega> profili;
    std::vector<Riquadro> attesi;
};

} // namespace

// Walls 3000 x 2000 (unless stated) laid out with rebuild, each worked by hand.
TEST(WallLayout, DisponiPannelliPareteHandWorkedCases) {
    const std::vector<CasoParete> casi = {
        // No profile: the whole wall, net 2997 x 1997.
        {"no profile", 3000, 2000, {}, {{0, 0, 3000, 2000}}},
        // Smaller than the clearance (2 - 3 < 0): no panel.
        {"narrower than the clearance", 2, 2000, {}, {}},
        // One vertical at 1000: left 0..1000 (net 997), right from 1000 + P
        // = 1040 to 3000, 1960 wide (net 1957), both 2000 high.
        {"one vertical", 3000, 2000, {Verticale(1000, 0, 2000)}, {{0, 0, 1000, 2000}, {1040, 0, 1960, 2000}}},
        // Verticals at 1000 and 2000: the first makes 0..1000 and 1040..2000
        // (its right neighbour is the second); the second finds that panel
        // on its left (y ranges meet) and makes only 2040..3000.
        {"two verticals",
         3000,
         2000,
         {Verticale(1000, 0, 2000), Verticale(2000, 0, 2000)},
         {{0, 0, 1000, 2000}, {1040, 0, 960, 2000}, {2040, 0, 960, 2000}}},
        // One horizontal at 1000: below 0..1000, above from 1040 to 2000 (960).
        {"one horizontal",
         3000,
         2000,
         {Orizzontale(0, 1000, 3000)},
         {{0, 0, 3000, 1000}, {0, 1040, 3000, 960}}},
        // An edge profile at 0 then one at 1000: the edge profile's panel
        // below is 0 high (nothing), above it runs from 0 (no width for an
        // edge) to 1000; the second then has a panel (count 1), so makes
        // none below, and above 1040..2000.
        {"edge profile at the bottom",
         3000,
         2000,
         {Orizzontale(0, 0, 3000, true), Orizzontale(0, 1000, 3000)},
         {{0, 0, 3000, 1000}, {0, 1040, 3000, 960}}},
        // A T-cross: a vertical ends at the horizontal at 1000 (0 + 1000 =
        // 1000) and one starts at it (1000 + P = 1040): the horizontal makes
        // nothing. The lower vertical (no neighbour at least 1000 long
        // holding y 1000) makes 0..1500 and 1540..3000, 1000 high; the upper
        // the same from y 1040, 960 high.
        {"crossed on both sides",
         3000,
         2000,
         {Orizzontale(0, 1000, 3000), Verticale(1500, 0, 1000), Verticale(1500, 1040, 960)},
         {{0, 0, 1500, 1000}, {1540, 0, 1460, 1000}, {0, 1040, 1500, 960}, {1540, 1040, 1460, 960}}},
        // A corner: the horizontal at 820 ends at the vertical at the wall's
        // end (0 + 950 = 950) and the vertical ends at it (0 + 820 = 820),
        // as the deck split of a box meets the joint at its end. The
        // horizontal leaves the panel below it to the vertical, which makes
        // it (0..950, 820 high); above it, 860..1720.
        {"corner of a horizontal and a vertical ending at each other",
         950,
         1720,
         {Verticale(950, 0, 820), Orizzontale(0, 820, 950)},
         {{0, 0, 950, 820}, {0, 860, 950, 860}}},
        // The same corner inside the wall, a horizontal going on from the
        // vertical's far side (1500 + P): the vertical makes its left panel
        // (the right one is the second horizontal's, below it).
        {"horizontal ending at a vertical's top, another starting from it",
         3000,
         2000,
         {Verticale(1500, 0, 1000), Orizzontale(0, 1000, 1500), Orizzontale(1540, 1000, 1460)},
         {{0, 0, 1500, 1000}, {0, 1040, 1500, 960}, {1540, 0, 1460, 1000}, {1540, 1040, 1460, 960}}},
        // A skipped vertical at 2000 neither makes panels nor bounds the
        // one at 1000, whose right panel runs to the wall edge.
        {"skipped profile",
         3000,
         2000,
         {Verticale(1000, 0, 2000), Escluso(Verticale(2000, 0, 2000))},
         {{0, 0, 1000, 2000}, {1040, 0, 1960, 2000}}},
        // A horizontal of length 0 at 1500 does not bound the one at 1000.
        {"profile of length 0",
         3000,
         2000,
         {Orizzontale(0, 1000, 3000), Orizzontale(0, 1500, 0)},
         {{0, 0, 3000, 1000}, {0, 1040, 3000, 960}}},
        // The profile at 500 makes 0..500 below and 540..1000 above (up to
        // the first of the two at 1000, which takes the count); the second
        // at 1000, from x 1000, finds that panel below with 0 < 1000 < 3000
        // and makes none below; each at 1000 makes its panel above.
        {"panel below already made",
         3000,
         2000,
         {Orizzontale(0, 500, 3000), Orizzontale(0, 1000, 1000), Orizzontale(1000, 1000, 2000)},
         {{0, 0, 3000, 500}, {0, 540, 3000, 460}, {0, 1040, 1000, 960}, {1000, 1040, 2000, 960}}},
        // An edge profile at 1000 first, over a plain one at 500: its panel
        // below, 540..1000 (460 high), moves down by P to start at 500; its
        // panel above runs 1000..2000. The profile at 500 then makes 0..500,
        // and above it, the panel held by the edge profile not being the
        // same one, 540..1000 as well.
        {"edge profile over a plain one",
         3000,
         2000,
         {Orizzontale(0, 1000, 3000, true), Orizzontale(0, 500, 3000)},
         {{0, 500, 3000, 460}, {0, 1000, 3000, 1000}, {0, 0, 3000, 500}, {0, 540, 3000, 460}}},
    };
    for (const CasoParete& c : casi) {
        COffer o;
        infoPareteSezione w = Parete(c.profili);
        o.DisponiPannelliParete(c.X, c.Y, w, true);
        AttesiUguali(w, c.attesi, c.nome);
    }
}

// The 2 mm tolerance of a crossing profile, and only it: a vertical that
// starts 1.9 mm off the horizontal's far side still crosses it, one 2 mm off
// does not (the horizontal then makes its panel above).
TEST(WallLayout, CrossingToleranceIsTwoMillimetres) {
    struct Caso {
        double inizioSopra, fineSotto;
        int pannelliOrizzontale;
    };
    const std::vector<Caso> casi = {
        {1040, 1000, 0}, {1041.9, 1000, 0}, {1038.1, 1001.9, 0}, {1042, 1000, 1}, {1040, 998, 1}};
    for (const Caso& c : casi) {
        COffer o;
        infoPareteSezione w = Parete({Orizzontale(0, 1000, 3000), Verticale(1500, 0, c.fineSotto),
                                      Verticale(1500, c.inizioSopra, 2000 - c.inizioSopra)});
        o.DisponiPannelliParete(3000, 2000, w, true);
        EXPECT_EQ(w.Omega[0].numeroPannelli, c.pannelliOrizzontale) << c.inizioSopra << " " << c.fineSotto;
    }
}

// Panel indices: each panel is stored on its profile's side and on the
// neighbour facing it; a panel not made (net width below 0) stores -1, not
// the index of the list's last panel.
TEST(WallLayout, ProfilesHoldTheirPanelIndicesAndMinusOneForNone) {
    COffer o;
    // At 1000: left 0 (0..1000), right 1 (1040..2960); at 2960: left is
    // panel 1 already, right 3000..3000 is 0 wide: nothing.
    infoPareteSezione w = Parete({Verticale(1000, 0, 2000), Verticale(2960, 0, 2000)});
    o.DisponiPannelliParete(3000, 2000, w, true);
    ASSERT_EQ(w.Sviluppi.size(), 2u);
    EXPECT_EQ(w.Omega[0].pannelloPrima, 0);
    EXPECT_EQ(w.Omega[0].pannelloDopo, 1);
    EXPECT_EQ(w.Omega[1].pannelloPrima, 1);
    EXPECT_EQ(w.Omega[1].pannelloDopo, -1);
    EXPECT_EQ(w.Omega[0].numeroPannelli, 2);
    EXPECT_EQ(w.Omega[1].numeroPannelli, 1);

    // A later layout without rebuild on a wall 100 mm wider gives the second
    // profile a right panel 100 wide: it is appended and leaves panel 1 of
    // the first profile in place.
    o.DisponiPannelliParete(3100, 2000, w, false);
    ASSERT_EQ(w.Sviluppi.size(), 3u);
    EXPECT_EQ(w.Sviluppi[1].posx, 1040);
    EXPECT_EQ(w.Sviluppi[1].lucex, 1920);
    EXPECT_EQ(w.Sviluppi[2].posx, 3000);
    EXPECT_EQ(w.Sviluppi[2].lucex, 100);
    EXPECT_EQ(w.Omega[1].pannelloDopo, 2);
}

// Without rebuild each panel goes back into its slot and keeps its empty
// flag; with rebuild the list is made again and the flags are clear.
TEST(WallLayout, LayoutWithoutRebuildKeepsSlotsAndEmptyFlags) {
    COffer o;
    infoPareteSezione w = Parete({Verticale(1000, 0, 2000), Verticale(2000, 0, 2000)});
    o.DisponiPannelliParete(3000, 2000, w, true);
    ASSERT_EQ(w.Sviluppi.size(), 3u);
    for (svilPann& p : w.Sviluppi)
        p.codice = QStringLiteral("OLD");
    w.Sviluppi[0].bEmpty = true;

    o.DisponiPannelliParete(3000, 1800, w, false);
    ASSERT_EQ(w.Sviluppi.size(), 3u);
    EXPECT_TRUE(w.Sviluppi[0].bEmpty);
    EXPECT_EQ(w.Sviluppi[0].codice, QStringLiteral("5-1-1-1"));
    EXPECT_EQ(w.Sviluppi[0].lucey, 2000); // the profile's length, not the wall's
    EXPECT_EQ(w.Sviluppi[2].codice, QStringLiteral("5-1-1-1"));
    // Panel 1, between the two profiles, is not made again: the second
    // profile still holds it on its left, which stops the first profile's
    // right panel, and it stops the second's left one.
    EXPECT_EQ(w.Sviluppi[1].codice, QStringLiteral("OLD"));
    EXPECT_FALSE(w.Sviluppi[2].bEmpty);

    o.DisponiPannelliParete(3000, 2000, w, true);
    ASSERT_EQ(w.Sviluppi.size(), 3u);
    EXPECT_FALSE(w.Sviluppi[0].bEmpty);

    // A wall without profiles keeps its one slot too.
    infoPareteSezione vuota = Parete({});
    o.DisponiPannelliParete(1000, 1000, vuota, true);
    vuota.Sviluppi[0].bEmpty = true;
    o.DisponiPannelliParete(1200, 1000, vuota, false);
    ASSERT_EQ(vuota.Sviluppi.size(), 1u);
    EXPECT_TRUE(vuota.Sviluppi[0].bEmpty);
    EXPECT_EQ(vuota.Sviluppi[0].lucex, 1200);
}

// The record AggiungiPannello makes, its default code and thickness, a
// replaced slot and the refused panel.
TEST(WallLayout, AggiungiPannelloFillsTheDevelopment) {
    COffer o;
    o.MatEsterno = 4;
    o.MatInterno = 2;
    o.Isolante = 3;
    o.SpessorePannelli = 2;
    infoPareteSezione w = Parete({Verticale(1000, 0, 2000)});
    w.NumeroParete = 5;

    EXPECT_EQ(o.AggiungiPannello(1000, 500, w, 0, 10, 20, 15, -1, -1, QString(), 7), 0);
    const svilPann& p = w.Sviluppi[0];
    EXPECT_EQ(p.x, 997);
    EXPECT_EQ(p.y, 497);
    EXPECT_DOUBLE_EQ(p.area, 997.0 * 497.0 / 1e6);
    EXPECT_EQ(p.posx, 10);
    EXPECT_EQ(p.posy, 20);
    EXPECT_EQ(p.lucex, 1015); // clear width with the extra width
    EXPECT_EQ(p.lucey, 500);
    EXPECT_EQ(p.spessore, 2);
    EXPECT_EQ(p.codice, QStringLiteral("4-2-2-3"));
    EXPECT_EQ(p.matEsterno, 4);
    EXPECT_EQ(p.matInterno, 2);
    EXPECT_EQ(p.Isolamento, 3);
    EXPECT_EQ(p.Isolamento2, 3);
    EXPECT_EQ(p.parete, 5);
    EXPECT_EQ(p.link, 7);
    EXPECT_EQ(p.indice, 0);
    EXPECT_EQ(w.Omega[0].numeroPannelli, 1);

    // A code and a thickness of its own; the slot's empty flag stays.
    w.Sviluppi[0].bEmpty = true;
    EXPECT_EQ(o.AggiungiPannello(800, 600, w, -1, 0, 0, 0, 0, 1.5, QStringLiteral("X-1"), -1), 0);
    ASSERT_EQ(w.Sviluppi.size(), 1u);
    EXPECT_TRUE(w.Sviluppi[0].bEmpty);
    EXPECT_EQ(w.Sviluppi[0].codice, QStringLiteral("X-1"));
    EXPECT_EQ(w.Sviluppi[0].spessore, 1.5);
    EXPECT_EQ(w.Omega[0].numeroPannelli, 1);

    // Net height below 0: nothing, no count.
    EXPECT_EQ(o.AggiungiPannello(800, 2.5, w, 0, 0, 0, 0, -1, -1, QString(), -1), -1);
    EXPECT_EQ(w.Sviluppi.size(), 1u);
    EXPECT_EQ(w.Omega[0].numeroPannelli, 1);
    // Exactly the clearance: a panel of net size 0.
    EXPECT_EQ(o.AggiungiPannello(3, 3, w, -1, 0, 0, 0, -1, -1, QString(), -1), 1);
}

namespace {

// A module 3000 long (inside), 1500 wide, 2000 high.
infoPannelliSezione Modulo() {
    infoPannelliSezione m;
    m.LunghezzaInterna = 3000;
    m.BaseModulo = 1500;
    m.AltezzaModulo = 2000;
    return m;
}

} // namespace

// Wall extents, hand-worked: h = 2000 - 2p - edge allowance, b = 1500,
// l = 3000; walls 1 and 3 b x h, 2 and 4 l x h, 5 and 6 l x b.
TEST(WallLayout, GetDimensioniPareteByWallAndMode) {
    struct Caso {
        std::string nome;
        std::function<void(COffer&)> prepara;
        int modulo, parete;
        double x, y;
    };
    auto base = [](COffer& o) { o.Moduli = {Modulo()}; };
    const std::vector<Caso> casi = {
        {"end wall", base, 1, 1, 1500, 1920},
        {"end wall 3", base, 1, 3, 1500, 1920},
        {"side wall", base, 1, 2, 3000, 1920},
        {"roof face", base, 1, 5, 3000, 1500},
        {"floor", base, 1, 6, 3000, 1500},
        {"own profile size 50",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.Moduli[0].ProfiloIniziale = 50;
         },
         1, 2, 3000, 1900},
        {"edge allowance 10",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.MargineBordoPannelli = 10;
         },
         1, 4, 3000, 1910},
        // A vertical unit's slot module of length 0 takes the previous one's.
        {"vertical slot module",
         [](COffer& o) {
             o.Moduli = {Modulo(), Modulo()};
             o.Moduli[1].LunghezzaInterna = 0;
             o.Moduli[1].TipoModulo = 1;
             o.Verticale = true;
         },
         2, 2, 3000, 1920},
        {"slot module, unit not vertical",
         [](COffer& o) {
             o.Moduli = {Modulo(), Modulo()};
             o.Moduli[1].LunghezzaInterna = 0;
             o.Moduli[1].TipoModulo = 1;
         },
         2, 2, 0, 1920},
        // Mode 1: floor width = unit width 1400 + 50 - 50 - 2 x 40 = 1320;
        // side height = unit height 1800 + 50 - 50 = 1800, or with the other
        // construction 1920 - 50 / 2 = 1895; the end walls as in mode 0.
        {"mode 1 floor",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.ModoDimensioniPareti = 1;
             o.Base = 1400;
             o.Altezza = 1800;
         },
         1, 6, 3000, 1320},
        {"mode 1 side",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.ModoDimensioniPareti = 1;
             o.Base = 1400;
             o.Altezza = 1800;
         },
         1, 2, 3000, 1800},
        {"mode 1 side, other construction",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.ModoDimensioniPareti = 1;
             o.TipoCostruzione = 1;
             o.Altezza = 1800;
         },
         1, 4, 3000, 1895},
        {"mode 1 end wall",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.ModoDimensioniPareti = 1;
             o.Base = 1400;
         },
         1, 1, 1500, 1920},
        {"roof record",
         [](COffer& o) {
             o.Moduli = {Modulo()};
             o.Moduli[0].PareteCopertura.LunghezzaParete = 2800;
             o.Moduli[0].PareteCopertura.AltezzaParete = 1600;
         },
         1, -2, 2800, 1600},
        {"missing module", base, 2, 2, -1, -1},
        {"missing extra wall", base, 1, 7, -1, -1},
    };
    for (const Caso& c : casi) {
        COffer o;
        c.prepara(o);
        EXPECT_EQ(o.GetDimensioniParete(c.modulo, c.parete, false), c.x) << c.nome;
        EXPECT_EQ(o.GetDimensioniParete(c.modulo, c.parete, true), c.y) << c.nome;
    }
}

// Every closed wall of a module becomes one panel of its size (no
// profiles); the open end walls 1 and 3 get none.
TEST(WallLayout, CalcolaPannelliPareteLaysOutTheClosedWalls) {
    COffer o;
    o.Moduli = {Modulo()};
    ASSERT_TRUE(o.CalcolaPannelliParete(1, -1, true));
    const infoPannelliSezione& m = o.Moduli[0];
    EXPECT_TRUE(m.Pareti[0].Sviluppi.empty());
    EXPECT_TRUE(m.Pareti[2].Sviluppi.empty());
    AttesiUguali(m.Pareti[1], {{0, 0, 3000, 1920}}, "wall 2");
    AttesiUguali(m.Pareti[3], {{0, 0, 3000, 1920}}, "wall 4");
    AttesiUguali(m.Pareti[4], {{0, 0, 3000, 1500}}, "wall 5");
    AttesiUguali(m.Pareti[5], {{0, 0, 3000, 1500}}, "wall 6");
    EXPECT_EQ(m.Pareti[1].Sviluppi[0].parete, 2);

    // One wall alone; a closed end wall with its own size.
    o.Moduli[0].LatiChiusi[0] = 1;
    ASSERT_TRUE(o.CalcolaPannelliParete(1, 1, true));
    AttesiUguali(o.Moduli[0].Pareti[0], {{0, 0, 1500, 1920}}, "wall 1");
    EXPECT_TRUE(o.Moduli[0].Pareti[2].Sviluppi.empty());

    // An extra wall and the roof with the sizes of their records.
    infoPareteSezione extra;
    extra.NumeroParete = 7;
    extra.LunghezzaParete = 900;
    extra.AltezzaParete = 700;
    o.Moduli[0].Pareti.push_back(extra);
    o.Moduli[0].PareteCopertura.LunghezzaParete = 2800;
    o.Moduli[0].PareteCopertura.AltezzaParete = 1600;
    ASSERT_TRUE(o.CalcolaPannelliParete(1, 7, true));
    ASSERT_TRUE(o.CalcolaPannelliParete(-1, -2, true));
    AttesiUguali(o.Moduli[0].Pareti[6], {{0, 0, 900, 700}}, "extra wall");
    AttesiUguali(o.Moduli[0].PareteCopertura, {{0, 0, 2800, 1600}}, "roof");
}

// The module's material overrides (truncated) make the panels' materials
// and code; -1 leaves the unit's; the unit's values are back after the call.
TEST(WallLayout, ModuleMaterialOverridesAreRestored) {
    COffer o;
    o.Moduli = {Modulo(), Modulo()};
    o.Moduli[0].MatEsternoModulo = 7.9;
    o.Moduli[0].IsolanteModulo = 2;
    ASSERT_TRUE(o.CalcolaPannelliParete(-1, 2, true));
    const svilPann& a = o.Moduli[0].Pareti[1].Sviluppi.at(0);
    const svilPann& b = o.Moduli[1].Pareti[1].Sviluppi.at(0);
    EXPECT_EQ(a.matEsterno, 7);
    EXPECT_EQ(a.matInterno, 1);
    EXPECT_EQ(a.Isolamento, 2);
    EXPECT_EQ(a.codice, QStringLiteral("7-1-1-2"));
    EXPECT_EQ(b.codice, QStringLiteral("5-1-1-1")); // the next module: the unit's again
    EXPECT_EQ(o.MatEsterno, 5);
    EXPECT_EQ(o.MatInterno, 1);
    EXPECT_EQ(o.Isolante, 1);
}

// Bad input: a reported failure and every wall as it was.
TEST(WallLayout, BadInputIsRefusedLeavingTheWalls) {
    struct Caso {
        std::string nome;
        int pareti; // wall records of the second module
        int modulo, parete;
    };
    const std::vector<Caso> casi = {
        {"module with five walls, every module", 5, -1, -1},
        {"module with five walls, one wall", 5, 2, 2},
        {"module 0", 6, 0, -1},
        {"module beyond the list", 6, 3, -1},
        {"missing extra wall", 6, 2, 7},
        {"wall 0", 6, 1, 0},
        {"wall -3", 6, 1, -3},
    };
    for (const Caso& c : casi) {
        COffer o;
        o.Moduli = {Modulo(), Modulo()};
        o.Moduli[1].Pareti.resize(size_t(c.pareti));
        for (infoPannelliSezione& m : o.Moduli)
            m.Pareti[1].Sviluppi.resize(2);
        EXPECT_FALSE(o.CalcolaPannelliParete(c.modulo, c.parete, true)) << c.nome;
        for (const infoPannelliSezione& m : o.Moduli)
            EXPECT_EQ(m.Pareti[1].Sviluppi.size(), 2u) << c.nome;
    }
    COffer vuota;
    EXPECT_TRUE(vuota.CalcolaPannelliParete(-1, -1, true)); // no module: nothing to do
}
