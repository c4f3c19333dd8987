// The roof step, the compartment doors, the joint faces and the drain-pan
// bottoms against panels worked out by hand (profile size P = 40).
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "tests/casing/FixedSections.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace zan;
using namespace zantest;

namespace {

svilPann Pannello(double posx, double lucex, double lucey, bool vuoto = false) {
    svilPann p;
    p.posx = posx;
    p.lucex = lucex;
    p.lucey = lucey;
    p.bEmpty = vuoto;
    return p;
}

infoOmega Orizzontale(double x, double y, double len) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = len;
    o.ORIZZONTALE = true;
    return o;
}

infoPannelliSezione Modulo(double altezza, double base) {
    infoPannelliSezione m;
    m.LunghezzaInterna = 3000;
    m.BaseModulo = base;
    m.AltezzaModulo = altezza;
    return m;
}

std::vector<bool> Vuoti(const infoPareteSezione& w) {
    std::vector<bool> v;
    for (const svilPann& p : w.Sviluppi)
        v.push_back(p.bEmpty);
    return v;
}

} // namespace

// The roof length counts each starting x once, in list order, empty panels
// not at all; a module the unit lacks answers -1.
TEST(RoofPanels, GetLunghezzaCopertura) {
    COffer o;
    o.Moduli = {Modulo(2000, 1500)};
    EXPECT_EQ(o.GetLunghezzaCopertura(0), 0);
    o.Moduli[0].PareteCopertura.Sviluppi = {Pannello(0, 1000, 800),   Pannello(0, 1000, 740),
                                            Pannello(1040, 900, 800), Pannello(2000, 500, 800, true),
                                            Pannello(500, 300, 800),  Pannello(2500, 580, 800)};
    // 1000 (x 0) + 900 (x 1040) + 580 (x 2500); the second x-0 panel, the
    // empty one and the one at 500 (behind 1040) do not count.
    EXPECT_EQ(o.GetLunghezzaCopertura(0), 2480);
    EXPECT_EQ(o.GetLunghezzaCopertura(1), -1.0);
    EXPECT_EQ(o.GetLunghezzaCopertura(-1), -1.0);
}

// ResetCoperturaModulo empties the roof of that module alone and sets its
// roof length, a double, to 0.
TEST(RoofPanels, ResetCoperturaModulo) {
    COffer o;
    o.Moduli = {Modulo(2000, 1500), Modulo(2000, 1500)};
    for (infoPannelliSezione& m : o.Moduli) {
        m.PareteCopertura.Sviluppi = {Pannello(0, 1000, 800)};
        m.LunghezzaCopertura = 2480.5;
    }
    o.ResetCoperturaModulo(1);
    o.ResetCoperturaModulo(5);
    EXPECT_EQ(o.Moduli[0].PareteCopertura.Sviluppi.size(), 1u);
    EXPECT_EQ(o.Moduli[0].LunghezzaCopertura, 2480.5);
    EXPECT_TRUE(o.Moduli[1].PareteCopertura.Sviluppi.empty());
    EXPECT_EQ(o.Moduli[1].LunghezzaCopertura, 0);
}

// With the division switched off the roof step changes no wall.
TEST(RoofPanels, NoDivisionLeavesTheWalls) {
    COffer o;
    o.Moduli = {Modulo(2000, 1500)};
    o.DivisionePannelli = 0;
    o.Moduli[0].Pareti[1].Sviluppi = {Pannello(0, 6000, 1920)};
    o.Moduli[0].PareteCopertura.Sviluppi = {Pannello(0, 6000, 1580)};
    o.CalcolaPannelliCopertura(true);
    ASSERT_EQ(o.Moduli[0].Pareti[1].Sviluppi.size(), 1u);
    EXPECT_EQ(o.Moduli[0].Pareti[1].Sviluppi[0].lucex, 6000);
    EXPECT_TRUE(o.Moduli[0].Pareti[1].Omega.GetSize() == 0);
}

// The joint faces, hand-worked with P = 40: h = height - 80.
TEST(RoofPanels, CalcolaInfoVanoTecnicoMarksTheOpenJointFace) {
    struct Caso {
        std::string nome;
        double hA, bA, hB, bB;
        int modulo, parete; // the wall (1 or 3) whose panels are checked, and its module
        std::vector<svilPann> pannelli;
        std::vector<bool> attesi;
    };
    const std::vector<Caso> casi = {
        // The same cross-section: nothing is open.
        {"same size", 2000, 1500, 2000, 1500, 0, 3, {Pannello(0, 1500, 1920)}, {false}},
        // 2000 high then 1500: A's wall 3 panel 1500 x 1420 (either way round) is open; only the first.
        {"lower next module",
         2000,
         1500,
         1500,
         1500,
         0,
         3,
         {Pannello(0, 1500, 460), Pannello(0, 1420, 1500), Pannello(0, 1500, 1420)},
         {false, true, false}},
        // 1500 high then 2000: B's wall 1 panel 1500 x 1420 (A's height) is open.
        {"higher next module", 1500, 1500, 2000, 1500, 1, 1, {Pannello(0, 1500, 1420)}, {true}},
        // The same height, B wider: B's wall 1 panel as wide as A (1500 x 1920) is open.
        {"wider next module",
         2000,
         1500,
         2000,
         1800,
         1,
         1,
         {Pannello(0, 1800, 1920), Pannello(0, 1500, 1920)},
         {false, true}},
        // The same height, B narrower: A's wall 3 panel as wide as B (1200 x 1920) is open.
        {"narrower next module", 2000, 1500, 2000, 1200, 0, 3, {Pannello(0, 1200, 1920)}, {true}},
    };
    for (const Caso& c : casi) {
        for (const int variante : {0, 1, 2, 3}) {
            COffer o;
            o.Moduli = {Modulo(c.hA, c.bA), Modulo(c.hB, c.bB)};
            for (infoPannelliSezione& m : o.Moduli) {
                m.LatiChiusi[0] = 1;
                m.LatiChiusi[2] = 1;
            }
            o.Moduli[size_t(c.modulo)].Pareti[size_t(c.parete - 1)].Sviluppi = c.pannelli;
            std::vector<bool> attesi = c.attesi;
            if (variante == 1) o.PosRipresa = 2;        // a unit with a return split has no joint step
            if (variante == 2) o.Sovrapposta = true;    // nor does a stacked unit
            if (variante == 3) o.ModuloSelezionato = 1; // one module has no joint in range
            if (variante != 0) attesi.assign(attesi.size(), false);
            o.CalcolaInfoVanoTecnico();
            o.CalcolaInfoVanoTecnico(); // any number of runs, the same result
            EXPECT_EQ(Vuoti(o.Moduli[size_t(c.modulo)].Pareti[size_t(c.parete - 1)]), attesi)
                << c.nome << " variant " << variante;
        }
    }
}

// The joint face on walls laid out by the wall layout: a module 2000 high
// (wall 3 divided at 1420) followed by one 1500 high.
TEST(RoofPanels, JointFaceOnALaidOutWall) {
    COffer o;
    o.Moduli = {Modulo(2000, 1500), Modulo(1500, 1500)};
    o.Moduli[0].LatiChiusi[2] = 1;
    o.Moduli[0].Pareti[2].Omega.FindOrAdd(Orizzontale(0, 1420, 1500));
    ASSERT_TRUE(o.CalcolaPannelliParete(1, 3, true));
    const infoPareteSezione& w = o.Moduli[0].Pareti[2];
    ASSERT_EQ(w.Sviluppi.size(), 2u);
    EXPECT_EQ(w.Sviluppi[0].lucey, 1420);
    EXPECT_EQ(w.Sviluppi[0].lucex, 1500);
    o.CalcolaInfoVanoTecnico();
    EXPECT_EQ(Vuoti(w), (std::vector<bool>{true, false}));
}

namespace {

// A unit of one ordinary module followed by `n` compartment modules, each
// with the given panels on both side walls (2 and 4).
void Vano(COffer& o, int n, const std::vector<svilPann>& pannelli) {
    o.VanoTecnico = 1;
    o.NumModuliVanoTecnico = n;
    o.PorteVanoEsecutivo = 1;
    o.Moduli.assign(size_t(n) + 1, Modulo(2000, 1500));
    for (infoPannelliSezione& m : o.Moduli) {
        m.Pareti[1].Sviluppi = pannelli;
        m.Pareti[3].Sviluppi = pannelli;
    }
    o.LarghezzePorteVano.assign(size_t(n), 800);
    o.AltezzePorteVano.assign(size_t(n), 2000);
}

std::vector<short> Porte(const infoPareteSezione& w) {
    std::vector<short> v;
    for (const svilPann& p : w.Sviluppi)
        v.push_back(p.bDoor);
    return v;
}

} // namespace

// Door sizes 800 and 2000: the first 800 x 2000 or 2000 x 800 panel of the
// connection wall (2 with connections on the right, else 4) becomes a door;
// a second matching panel stays plain; the ordinary module and the other
// side are not touched.
TEST(RoofPanels, CompartmentDoorOnTheConnectionWall) {
    const std::vector<svilPann> pannelli = {Pannello(0, 700, 2000), Pannello(700, 2000, 800),
                                            Pannello(2740, 800, 2000)};
    for (const int lato : {1, 2}) {
        COffer o;
        Vano(o, 1, pannelli);
        o.latoattacchi = lato;
        EXPECT_TRUE(o.CalcolaPannelliSoloLamiera());
        const size_t entrata = lato == 1 ? 1 : 3, altra = lato == 1 ? 3 : 1;
        EXPECT_EQ(Porte(o.Moduli[1].Pareti[entrata]), (std::vector<short>{0, 1, 0})) << lato;
        EXPECT_EQ(o.Moduli[1].Pareti[entrata].Sviluppi[1].inc, 0);
        EXPECT_EQ(Porte(o.Moduli[1].Pareti[altra]), (std::vector<short>{0, 0, 0})) << lato;
        EXPECT_EQ(Porte(o.Moduli[0].Pareti[entrata]), (std::vector<short>{0, 0, 0})) << lato;
        EXPECT_TRUE(o.Moduli[1].OggettiCad.empty()) << "no drawing without the door-drawing switch";
    }
}

// No door without the compartment, the door switch, or with door-size
// lists longer than the compartment modules.
TEST(RoofPanels, CompartmentDoorOnlyWhenAsked) {
    const std::vector<svilPann> pannelli = {Pannello(0, 800, 2000)};
    const std::vector<std::pair<std::string, std::function<void(COffer&)>>> casi = {
        {"no compartment", [](COffer& o) { o.VanoTecnico = 0; }},
        {"switch clear", [](COffer& o) { o.PorteVanoEsecutivo = 0; }},
        {"lists longer than the modules", [](COffer& o) { o.LarghezzePorteVano.push_back(800); }},
        {"a list empty", [](COffer& o) { o.AltezzePorteVano.clear(); }},
    };
    for (const auto& [nome, prepara] : casi) {
        COffer o;
        Vano(o, 1, pannelli);
        o.latoattacchi = 1;
        prepara(o);
        EXPECT_TRUE(o.CalcolaPannelliSoloLamiera()) << nome;
        EXPECT_EQ(Porte(o.Moduli[1].Pareti[1]), (std::vector<short>{0})) << nome;
    }
}

// With the door-drawing switch the new door and every door before it on
// the wall are drawn as CAD objects of the module, each door alike.
TEST(RoofPanels, CompartmentDoorsDrawn) {
    auto disegna = [](const std::vector<svilPann>& pannelli, std::vector<short> attese) {
        COffer o;
        Vano(o, 1, pannelli);
        o.latoattacchi = 1;
        o.DisegnoPorteVano = 1;
        EXPECT_TRUE(o.CalcolaPannelliSoloLamiera());
        EXPECT_EQ(Porte(o.Moduli[1].Pareti[1]), attese);
        EXPECT_TRUE(o.Moduli[0].OggettiCad.empty());
        return o.Moduli[1].OggettiCad.size();
    };
    const size_t una = disegna({Pannello(600, 800, 2000)}, {1});
    EXPECT_GT(una, 0u);
    svilPann vecchia = Pannello(0, 600, 2000);
    vecchia.bDoor = 2;
    // The old door and the new one are drawn; the walk stops at the new one.
    EXPECT_EQ(disegna({vecchia, Pannello(600, 800, 2000), Pannello(1400, 800, 2000)}, {2, 1, 0}), 2 * una);
}

// The door drawing takes x = posx + the module's start profile, the clear
// width, position 88 or 99, the connection side, mirrored for inc 0, the
// module's upper-deck flag, flat for a door of kind 2 and zeros after.
TEST(RoofPanels, CompartmentDoorDrawingArguments) {
    svilPann vecchia = Pannello(100, 600, 2000);
    vecchia.bDoor = 2;
    vecchia.inc = 1;
    auto prepara = [&](COffer& o, bool posizione88) {
        Vano(o, 1, {vecchia, Pannello(900, 800, 2000)});
        o.latoattacchi = 0;
        o.DisegnoPorteVano = 1;
        o.PorteVanoPosizione88 = posizione88 ? 1 : 0;
        o.Moduli[1].ProfiloIniziale = 50;
        o.Moduli[1].OnTopModulo = 1;
    };
    for (const bool posizione88 : {false, true}) {
        COffer o, r;
        prepara(o, posizione88);
        prepara(r, posizione88);
        const int codice = posizione88 ? 88 : 99;
        AddOggettoCadInclinato(&r, &r.Moduli[1], 150, 600, codice, 0, false, true, true, 0, false, 0, false);
        AddOggettoCadInclinato(&r, &r.Moduli[1], 950, 800, codice, 0, true, true, false, 0, false, 0, false);
        EXPECT_TRUE(o.CalcolaPannelliSoloLamiera());
        const CArrayCad& fatti = o.Moduli[1].OggettiCad;
        const CArrayCad& attesi = r.Moduli[1].OggettiCad;
        ASSERT_EQ(fatti.size(), attesi.size()) << posizione88;
        ASSERT_FALSE(attesi.empty());
        for (size_t i = 0; i < attesi.size(); ++i) {
            EXPECT_EQ(fatti[i].X1, attesi[i].X1) << i;
            EXPECT_EQ(fatti[i].X2, attesi[i].X2) << i;
            EXPECT_EQ(fatti[i].Y1, attesi[i].Y1) << i;
            EXPECT_EQ(fatti[i].Y2, attesi[i].Y2) << i;
            EXPECT_EQ(fatti[i].proprietario, attesi[i].proprietario) << i;
            EXPECT_EQ(fatti[i].gruppo, attesi[i].gruppo) << i;
        }
    }
}

// Door-size lists shorter than the compartment modules: the modules with
// sizes get their doors, the others are reported, nothing is read beyond
// the lists.
TEST(RoofPanels, ShortDoorSizeListIsReported) {
    COffer o;
    Vano(o, 2, {Pannello(0, 800, 2000)});
    o.latoattacchi = 1;
    o.LarghezzePorteVano.resize(1);
    o.AltezzePorteVano.resize(1);
    EXPECT_FALSE(o.CalcolaPannelliSoloLamiera());
    EXPECT_EQ(Porte(o.Moduli[1].Pareti[1]), (std::vector<short>{1}));
    EXPECT_EQ(Porte(o.Moduli[2].Pareti[1]), (std::vector<short>{0}));
    // More compartment modules than modules: reported as well.
    COffer p;
    Vano(p, 1, {Pannello(0, 800, 2000)});
    p.latoattacchi = 1;
    p.NumModuliVanoTecnico = 3;
    p.LarghezzePorteVano.assign(3, 800);
    p.AltezzePorteVano.assign(3, 2000);
    EXPECT_FALSE(p.CalcolaPannelliSoloLamiera());
}

// The drain-pan piece: the run cut into equal pieces no larger than the
// maximum (4800 / 3 = 1600, 1800 / 2 = 900).
TEST(RoofPanels, DrainPanPiece) {
    COffer o;
    o.LunghezzaBacinelle = 4800;
    o.LunghezzaMaxBacinella = 2300;
    o.LarghezzaBacinella = 1800;
    o.LarghezzaMaxBacinella = 1500;
    EXPECT_EQ(o.GetLunghezzaPezzoBacinella(), 1600);
    EXPECT_EQ(o.GetProfonditaPezzoBacinella(), 900);
    o.LunghezzaMaxBacinella = 0; // no maximum: one piece, no division by zero
    EXPECT_EQ(o.GetLunghezzaPezzoBacinella(), 4800);
}

// The bottom panels the drain pan replaces (piece 1600 x 900): the first
// panel of the module's bottom 1600 or 1560 long and 900 deep, when the
// module's first section is a coil, humidifier or filter.
TEST(RoofPanels, MarcaPannelliFondo) {
    struct Caso {
        std::string nome;
        int tipo;    // the first section's type; 0 no section
        bool esente; // the module keeps its bottom
        short esecuzione;
        std::vector<bool> attesi;
    };
    const std::vector<Caso> casi = {
        {"cooling coil", SezBatteriaFredda, false, 0, {false, true, false, false}},
        {"steam humidifier", SezUmidifVapore, false, 0, {false, true, false, false}},
        {"panel filter", SezFiltroCella, false, 0, {false, true, false, false}},
        {"fan", SezVentilatore, false, 0, {false, false, false, false}},
        {"no section", 0, false, 0, {false, false, false, false}},
        {"exempt module", SezBatteriaFredda, true, 0, {false, false, false, false}},
        {"execution kind 1", SezVentilatore, false, 1, {true, true, true, true}},
    };
    for (const Caso& c : casi) {
        COffer o;
        Fissa sezione(c.tipo == 0 ? SezPlenum : c.tipo, 1000);
        o.LunghezzaBacinelle = 4800;
        o.LunghezzaMaxBacinella = 2300;
        o.LarghezzaBacinella = 1800;
        o.LarghezzaMaxBacinella = 1500;
        o.ESECUZIONE = c.esecuzione;
        o.Moduli = {Modulo(2000, 1500), Modulo(2000, 1500)};
        for (infoPannelliSezione& m : o.Moduli) {
            // 1600 x 800 (too shallow), 1560 x 900 (matches), 1600 x 900 (a second match), 900 x 1560.
            m.Pareti[5].Sviluppi = {Pannello(0, 1600, 800), Pannello(0, 1560, 900), Pannello(1600, 1600, 900),
                                    Pannello(3200, 900, 1560)};
        }
        if (c.tipo != 0) o.Moduli[0].Sezioni = {&sezione};
        o.Moduli[0].Flag1 = c.esente ? 1 : 0;
        EXPECT_TRUE(o.MarcaPannelliFondo());
        EXPECT_EQ(Vuoti(o.Moduli[0].Pareti[5]), c.attesi) << c.nome;
        // The second module has no section: no pan bottom, except for kind 1.
        EXPECT_EQ(Vuoti(o.Moduli[1].Pareti[5]), std::vector<bool>(4, c.esecuzione == 1)) << c.nome;
    }
    // No drain pan: nothing marked.
    COffer o;
    Fissa sezione(SezBatteriaFredda, 1000);
    o.Moduli = {Modulo(2000, 1500)};
    o.Moduli[0].Sezioni = {&sezione};
    o.Moduli[0].Pareti[5].Sviluppi = {Pannello(0, 0, 0)};
    EXPECT_TRUE(o.MarcaPannelliFondo());
    EXPECT_EQ(Vuoti(o.Moduli[0].Pareti[5]), std::vector<bool>{false});
    // A module without its six walls: refused, nothing marked.
    o.ESECUZIONE = 1;
    o.Moduli.push_back(Modulo(2000, 1500));
    o.Moduli[1].Pareti.resize(5);
    EXPECT_FALSE(o.MarcaPannelliFondo());
    EXPECT_EQ(Vuoti(o.Moduli[0].Pareti[5]), std::vector<bool>{false});
}
