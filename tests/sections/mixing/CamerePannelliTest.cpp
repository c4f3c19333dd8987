// The mixing box's panels and structure: a panel of the damper's size left
// open, the opening cut into the panel that covers it otherwise, a roof
// damper over the panel limit split in two, the end wall cut only when it is
// one panel, a damper without positions, of count or size 0, or a module
// short of walls adding nothing, the uprights a panel filter after the box
// asks for, the later pieces of a split box adding no structure, the panel
// outline of a stacked unit's first front-damper box, and the module records
// of whole units with each kind of box against golden dumps.
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "production/ModuleDrawing.h"
#include "production/ModuleDrawingRecords.h"
#include "production/ModuleRecordsDump.h"
#include "sections/mixing/CamereCad.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/sections/mixing/CamereUnita.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace zan {
namespace {

// The tests below call the panel and structure methods on hand-made module records, so each can
// give a wall just the panels it needs. The golden tests at the end use the same fixture but run
// whole units.
class CamerePannelli : public zantest::DrawingFixture {};

// A module record of six walls with the given panels on the roof and the
// inspection-side wall and one panel on each of the others.
infoPannelliSezione Modulo(CBaseSect& s, std::vector<svilPann> tetto, std::vector<svilPann> lato = {}) {
    infoPannelliSezione m;
    // The record keeps a bare pointer to the section, so the box must outlive the module made
    // here.
    m.Sezioni = {&s};
    const double L = 1500, B = 1300, H = 900;
    // The two tables give each wall its clear size by index: 0 and 2 are the end walls, 1300 x
    // 900, 1 and 3 the side walls, 1500 x 900, and 4 and 5 the horizontal ones, 1500 x 1300.
    const double larghezza[6] = {B, L, B, L, L, L};
    const double altezza[6] = {H, H, H, H, B, B};
    for (int w = 0; w < 6; ++w) {
        svilPann p;
        p.lucex = larghezza[w];
        p.lucey = altezza[w];
        p.indice = 0;
        m.Pareti[size_t(w)].Sviluppi = {p};
    }
    // An empty list means that the wall keeps its one full panel, so this helper cannot make a
    // wall without panels.
    if (!tetto.empty()) m.Pareti[4].Sviluppi = std::move(tetto);
    if (!lato.empty()) m.Pareti[1].Sviluppi = std::move(lato);
    return m;
}

svilPann Pannello(double x, double y, double w, double h) {
    svilPann p;
    p.posx = x;
    p.posy = y;
    p.lucex = w;
    p.lucey = h;
    p.indice = 0;
    return p;
}

// A damper record: one damper of W x H at the start along and the offset across.
void Serranda(CBaseSect& s, double W, double H, int n, double inizio, double laterale) {
    infoSerranda& r = s.Serranda;
    r.B = W;
    r.H = H;
    r.NSERR = n;
    // The text is part of a usable record, as a damper with an empty text is left alone by the
    // opening methods. A damper of 900 by 400 gets "900x400".
    r.testo = QStringLiteral("%1x%2").arg(W).arg(H);
    // Each list gets a single entry whatever n is, so a record of two dampers made here still has
    // one start and one offset.
    CCamereMiscela::QuoteInizio(r) = {inizio};
    CCamereMiscela::QuoteLaterali(r) = {laterale};
    CCamereMiscela::QuoteRiferimento(r) = {1000};
    CCamereMiscela::QuoteFine(r) = {H + 190};
}

// Counts the machinings over all panels of the wall, so a cut put into the wrong panel still shows
// in the total.
int Lavorazioni(const infoPareteSezione& w) {
    int n = 0;
    for (const svilPann& p : w.Sviluppi)
        n += int(p.lavorazioni.size());
    return n;
}

int Aperti(const infoPareteSezione& w) {
    int n = 0;
    for (const svilPann& p : w.Sviluppi)
        n += p.bEmpty ? 1 : 0;
    return n;
}

CCamereMiscela* Box(COffer& o, int posto) {
    // A null result covers both a unit that could not be built and a section at index 1 that is no
    // mixing box. Callers assert on it before using the box.
    if (!zantest::MiscelaCon(o, posto, 51)) return nullptr;
    auto* c = dynamic_cast<CCamereMiscela*>(o.GetSezione(1));
    if (c) c->Valida = 1;
    // Both limits are wider than any damper placed on a box from this helper, so no damper is
    // split unless a test lowers them afterwards.
    o.LunghezzaMaxPannello = 2500;
    o.LarghezzaMaxPannello = 3000;
    return c;
}

// The three-damper box of the damper unit between an empty plenum and the
// fan, in one deck or stacked.
CCamereMiscela* TreSerrande(COffer& o, bool sovrapposta) {
    o.TestMode = true;
    // The unit is sized before the sections go in and finished only after the last one. The box
    // ends up between the plenum and the fan, so neither end of it is an end of the unit.
    zantest::SizeDamperUnit(o);
    zantest::AggiungiSezione(o, SezPlenumVuoto, {{850, 852}});
    auto* c = dynamic_cast<CCamereMiscela*>(zantest::AggiungiSezione(o, SezCameraMiscela3));
    if (!c) return nullptr;
    zantest::AggiungiSezione(o, SezVentilatore);
    zantest::FinisciUnita(o, sovrapposta);
    c->Valida = 1;
    return c;
}

TEST_F(CamerePannelli, ARoofPanelOfTheDamperSizeIsLeftOpenElseTheOpeningIsCut) {
    COffer o;
    CCamereMiscela* c = Box(o, 61);
    ASSERT_TRUE(c);
    // Panels of this width reach across the whole roof, so in the cutting cases below only the
    // position along the box decides whether the opening is covered.
    const double E = o.GetBaseEsterna(99);
    Serranda(*c, 900, 400, 1, 50, 120);
    {
        // The first panel is 400 along and 900 across, exactly the damper's height and width, so
        // it is left open and nothing is cut. The match is by size alone: the panel begins at 0
        // while the damper begins at 50.
        infoPannelliSezione m = Modulo(*c, {Pannello(0, 0, 400, 900), Pannello(400, 0, 1100, E)});
        c->ApriPannelliSerranda(&m, 61, c);
        EXPECT_EQ(c->PareteSerranda, 4);
        EXPECT_TRUE(m.Pareti[4].Sviluppi[0].bEmpty);
        EXPECT_EQ(Lavorazioni(m.Pareti[4]), 0);
    }
    {
        // The opening begins at the box's start in the module plus the damper's start, 100 + 50 =
        // 150, and ends at 150 + 400 = 550. The panel from 100 to 1500 covers that, the one from 0
        // to 100 does not.
        c->InizioNelModulo = 100;
        infoPannelliSezione m = Modulo(*c, {Pannello(0, 0, 100, E), Pannello(100, 0, 1400, E)});
        c->ApriPannelliSerranda(&m, 61, c);
        EXPECT_EQ(Aperti(m.Pareti[4]), 0);
        ASSERT_EQ(m.Pareti[4].Sviluppi[1].lavorazioni.size(), 1u) << "the panel covering 150 to 550";
        const lavPann& l = m.Pareti[4].Sviluppi[1].lavorazioni.front();
        EXPECT_EQ(l.tipo, 2);
        EXPECT_EQ(l.tipoForo, 1);
        // Machining positions count from the panel's own corner and not from the wall's: 150 along
        // the wall less the panel's 100 gives 50. Across, the panel begins at 0, so 120 stays 120.
        EXPECT_EQ(l.x, 50);
        EXPECT_EQ(l.y, 120);
        EXPECT_EQ(l.sx, 400) << "along: the damper's height";
        EXPECT_EQ(l.sy, 900) << "across: its width";
    }
    {
        // No panel covers the opening along the wall: nothing is cut.
        c->InizioNelModulo = 0;
        // The opening now runs from 50 to 450 and the joint at 300 passes through it. The first
        // panel ends too early and the second begins too late, so neither covers it.
        infoPannelliSezione m = Modulo(*c, {Pannello(0, 0, 300, E), Pannello(300, 0, 1200, E)});
        c->ApriPannelliSerranda(&m, 61, c);
        EXPECT_EQ(Lavorazioni(m.Pareti[4]), 0);
    }
}

TEST_F(CamerePannelli, ARoofDamperOverThePanelLimitIsSplitAndEveryHalfPanelOpened) {
    COffer o;
    CCamereMiscela* c = Box(o, 61);
    ASSERT_TRUE(c);
    // The damper's width of 1100 is over both limits, which is what makes it split. The limits
    // that Box set would leave it whole.
    o.LunghezzaMaxPannello = 800;
    o.LarghezzaMaxPannello = 1000;
    const double P = o.GetProfiloSerie(-1);
    Serranda(*c, 1100, 400, 1, 50, 0);
    // Each half is half the width less half a profile, with the profile cut to a whole number
    // first. With a profile of 45, for example, it is 550 - 22 = 528. The panels must have just
    // this size to match.
    const int meta = 1100 / 2 - int(P) / 2;
    infoPannelliSezione m = Modulo(*c, {Pannello(0, 0, 400, meta), Pannello(0, meta, 400, meta)});
    c->ApriPannelliSerranda(&m, 61, c);
    // The record counts one damper, yet both half panels are opened: for a split damper the count
    // does not limit how many panels are opened.
    EXPECT_EQ(Aperti(m.Pareti[4]), 2);
    EXPECT_EQ(Lavorazioni(m.Pareti[4]), 0);
}

TEST_F(CamerePannelli, TheOpenPanelsStopAtTheDamperCountWhenNotSplit) {
    COffer o;
    CCamereMiscela* c = Box(o, 62);
    ASSERT_TRUE(c);
    Serranda(*c, 600, 400, 2, 50, 100);
    // All three panels have the damper's size, 400 along and 600 across, so size cannot tell them
    // apart. Only the count of two dampers stops the third from being opened.
    infoPannelliSezione m =
        Modulo(*c, {}, {Pannello(0, 0, 400, 600), Pannello(400, 0, 400, 600), Pannello(800, 0, 400, 600)});
    // Position 62 is on the inspection side, which is wall 1 only while this is 1, so it has to be
    // set before the call.
    o.latoispezione = 1;
    c->ApriPannelliSerranda(&m, 62, c);
    EXPECT_EQ(c->PareteSerranda, 1);
    EXPECT_EQ(Aperti(m.Pareti[1]), 2);
}

TEST_F(CamerePannelli, TheDamperWallFollowsThePositionAndTheInspectionSide) {
    COffer o;
    CCamereMiscela* c = Box(o, 62);
    ASSERT_TRUE(c);
    Serranda(*c, 300, 200, 1, 50, 100);
    struct Caso {
        int v, lato, parete;
    };
    // Position 62 is the inspection side and 473 the one facing it, so the two swap between walls
    // 1 and 3 when the side changes. The roof position 61 gives wall 4.
    for (const Caso& k : {Caso{62, 1, 1}, Caso{62, 0, 3}, Caso{473, 1, 3}, Caso{473, 0, 1}, Caso{61, 1, 4}}) {
        o.latoispezione = k.lato;
        // A new module for each case, since a call may already have opened or cut the panels of
        // the last one.
        infoPannelliSezione m = Modulo(*c, {});
        c->ApriPannelliSerranda(&m, k.v, c);
        EXPECT_EQ(c->PareteSerranda, k.parete) << k.v << " side " << k.lato;
    }
    // The linked method reads its own set of position values: 94 behaves as 62 does above, 474 as
    // 473 and 93 as 61. Value 229 gives an end wall, 0 for this box.
    for (const Caso& k : {Caso{94, 1, 1}, Caso{94, 0, 3}, Caso{474, 1, 3}, Caso{93, 0, 4}, Caso{229, 0, 0}}) {
        o.latoispezione = k.lato;
        infoPannelliSezione m = Modulo(*c, {});
        c->ApriPannelliSerrandaLinkata(&m, k.v, c);
        EXPECT_EQ(c->PareteSerranda, k.parete) << k.v << " side " << k.lato;
    }
}

TEST_F(CamerePannelli, AnEndWallIsCutOnlyWhenItIsOnePanel) {
    // A front-damper box at the unit's end: its damper is in end wall 2.
    COffer o;
    CCamereMiscela* c = zantest::UnitaCon(o, SezCameraMiscela, {{26, 63}, {21, 51}}, false, true);
    ASSERT_TRUE(c);
    c->Valida = 1;
    o.LunghezzaMaxPannello = 2500;
    o.LarghezzaMaxPannello = 3000;
    Serranda(*c, 500, 300, 1, 0, 0);
    // An end-wall damper's record: 150 across the width, 200 up the wall.
    c->Serranda.POSX = {150};
    c->Serranda.POSY = {200};
    // The wall starts at 0, so a result of 2 on the first pass must come from the call.
    c->PareteSerranda = 0;
    // One panel of 650 just holds the opening, which runs from 150 to 650 across. With two panels
    // the first would still hold it, so the missing cut can only come from the number of panels.
    for (int n : {1, 2}) {
        infoPannelliSezione m = Modulo(*c, {});
        std::vector<svilPann> parete;
        for (int i = 0; i < n; ++i)
            parete.push_back(Pannello(i * 650.0, 0, 650, 900));
        // Both end walls get the same panels, so the cut count depends on the chosen wall and not
        // on a difference between the two.
        m.Pareti[0].Sviluppi = parete;
        m.Pareti[2].Sviluppi = parete;
        c->ApriPannelliSerranda(&m, 63, c);
        ASSERT_EQ(c->PareteSerranda, 2);
        const infoPareteSezione& w = m.Pareti[2];
        EXPECT_EQ(Lavorazioni(w), n == 1 ? 1 : 0) << n << " panels";
        if (n == 1) {
            const lavPann& l = w.Sviluppi.front().lavorazioni.front();
            EXPECT_EQ(l.x, 150);
            EXPECT_EQ(l.y, 200);
            // In an end wall the damper's width runs along x and its height along y. In the roof
            // and the side walls it is the other way round, with the height along the box.
            EXPECT_EQ(l.sx, 500);
            EXPECT_EQ(l.sy, 300);
        }
    }
}

TEST_F(CamerePannelli, NoPositionsNoSizeTextOrTooFewWallsAddNothing) {
    COffer o;
    CCamereMiscela* c = Box(o, 61);
    ASSERT_TRUE(c);
    Serranda(*c, 900, 400, 1, 50, 120);
    // The lists are emptied after the record is filled, so size, count and text are all usable and
    // the missing positions are the only reason to add nothing.
    c->Serranda.POSX.clear();
    c->Serranda.POSY.clear();
    // A single panel over the whole roof covers any opening, so a cut made by mistake would show
    // in it.
    infoPannelliSezione m = Modulo(*c, {Pannello(0, 0, 1500, 1300)});
    EXPECT_NO_THROW(c->ApriPannelliSerranda(&m, 61, c));
    EXPECT_EQ(Lavorazioni(m.Pareti[4]), 0);
    Serranda(*c, 900, 400, 1, 50, 120);
    // The positions were put back one line above, so now the empty text alone must stop the linked
    // method. The module can be reused because the first call left it unchanged.
    c->Serranda.testo.clear();
    EXPECT_NO_THROW(c->ApriPannelliSerrandaLinkata(&m, 93, c));
    EXPECT_EQ(Lavorazioni(m.Pareti[4]), 0);
    // A damper of count or size 0 opens nothing, even where a panel matches it.
    for (const auto& [n, W] : {std::pair{0, 900.0}, std::pair{1, 0.0}}) {
        Serranda(*c, W, 400, n, 50, 120);
        // The first panel is made to the damper's size, 400 by 900 and then 400 by 0. It matches
        // even a width of 0, so only the check on count and size can keep it closed.
        infoPannelliSezione z = Modulo(*c, {Pannello(0, 0, 400, W), Pannello(400, 0, 1100, 1300)});
        c->ApriPannelliSerranda(&z, 61, c);
        c->ApriPannelliSerrandaLinkata(&z, 93, c);
        EXPECT_EQ(Aperti(z.Pareti[4]), 0) << n << " x " << W;
        EXPECT_EQ(Lavorazioni(z.Pareti[4]), 0) << n << " x " << W;
    }
    // A damper placed outside its box (a negative start) is not cut.
    Serranda(*c, 900, 400, 1, -50, 120);
    {
        // The panel begins at -100 and so covers the opening from -50 to 350 in full. The negative
        // start is then the only thing that can prevent the cut.
        infoPannelliSezione z = Modulo(*c, {Pannello(-100, 0, 1600, 1300)});
        c->ApriPannelliSerranda(&z, 61, c);
        EXPECT_EQ(Lavorazioni(z.Pareti[4]), 0);
    }
    // A position that names no wall, or a front damper inside its deck run, opens nothing.
    Serranda(*c, 1500, 900, 1, 0, 0);
    // Neither number is a position its method knows: 9999 goes to the box's own method and 1234 to
    // the linked one.
    for (const auto& [v, linkata] : {std::pair{9999, false}, std::pair{1234, true}}) {
        infoPannelliSezione z = Modulo(*c, {});
        // The wall is preset so that the last check can show that an unknown position leaves it as
        // it was, and does not reset it or point to another wall.
        c->PareteSerranda = 1;
        if (linkata)
            c->ApriPannelliSerrandaLinkata(&z, v, c);
        else
            c->ApriPannelliSerranda(&z, v, c);
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(Aperti(z.Pareti[size_t(w)]) + Lavorazioni(z.Pareti[size_t(w)]), 0)
                << v << " wall " << w;
        EXPECT_EQ(c->PareteSerranda, 1);
    }
    infoPannelliSezione corto;
    // With three walls only indexes 0 to 2 exist, while a roof damper needs wall 4. Both methods
    // must look at the number of walls before they index it.
    corto.Pareti.resize(3);
    EXPECT_NO_THROW(c->ApriPannelliSerranda(&corto, 61, c));
    EXPECT_NO_THROW(c->BuildComponentiStruttura(&corto));
}

TEST_F(CamerePannelli, ALinkedSideDamperIsCutWhereAPanelCoversItBothWays) {
    COffer o;
    CCamereMiscela* c = Box(o, 62);
    ASSERT_TRUE(c);
    o.latoispezione = 1;
    Serranda(*c, 600, 400, 1, 100, 150);
    // The helper above does not set the arrangement, so it is given here after the record is
    // filled.
    CCamereMiscela::Disposizione(c->Serranda) = 1;
    struct Caso {
        svilPann pannello;
        int tagli;
    };
    // The opening spans 100 to 500 along and 150 to 750 across. The second panel begins at 200
    // across and the third at 200 along, so each misses the opening in just one direction, and
    // covering it in the other is not enough.
    const Caso casi[] = {
        {Pannello(0, 0, 1500, 900), 1},   // covers 100..500 along and 150..750 across
        {Pannello(0, 200, 1500, 700), 0}, // starts above the opening
        {Pannello(200, 0, 1300, 900), 0}, // starts after it along
    };
    for (const Caso& k : casi) {
        infoPannelliSezione m = Modulo(*c, {}, {k.pannello});
        c->ApriPannelliSerrandaLinkata(&m, 94, c);
        EXPECT_EQ(Lavorazioni(m.Pareti[1]), k.tagli) << k.pannello.posx << " " << k.pannello.posy;
        if (k.tagli) {
            const lavPann& l = m.Pareti[1].Sviluppi.front().lavorazioni.front();
            EXPECT_EQ(l.sx, 400) << "along: the damper's height";
            EXPECT_EQ(l.sy, 600) << "across: its width";
        }
    }
}

TEST_F(CamerePannelli, ASplitBoxAddsNoStructureToItsLaterPieces) {
    COffer o;
    CCamereMiscela* c = Box(o, 61);
    ASSERT_TRUE(c);
    // Types 1 and 2 stand for the later pieces of a split box. The tests that expect structure
    // from the same method use type 0 where they set it.
    for (int parte : {1, 2}) {
        infoPannelliSezione m = Modulo(*c, {});
        m.TipoModulo = parte;
        // Set to 1 beforehand, so the 0 expected below has to be written by the call.
        m.Valido = 1;
        c->BuildComponentiStruttura(&m);
        EXPECT_EQ(m.Valido, 0) << parte;
        for (int w = 0; w < 6; ++w)
            EXPECT_EQ(m.Pareti[size_t(w)].Omega.GetSize(), 0);
    }
}

TEST_F(CamerePannelli, ARoofDamperBeforeALongPanelFilterGetsAnUprightAtHalfItsLength) {
    COffer o;
    CCamereMiscela* c = Box(o, 61);
    ASSERT_TRUE(c);
    // The length is asked of the box and not fixed, so both the expected place and whether an
    // upright is due follow from the unit that Box built.
    const int L = c->GetLunghezza();
    infoPannelliSezione m = Modulo(*c, {});
    m.LunghezzaInterna = 0;
    c->BuildComponentiStruttura(&m);
    EXPECT_EQ(m.Valido, 1);
    const double P = o.GetProfiloSerie(-1);
    bool trovato = false;
    // The upright is centred on the middle of the box, so its edge lies half a profile before it.
    // With a length of 1200 and a profile of 40 that is 600 - 20 = 580.
    for (int k = 0; k < m.Pareti[1].Omega.GetSize(); ++k)
        trovato = trovato || m.Pareti[1].Omega[k].POSXOMEGA == L / 2.0 - P / 2.0;
    // The check works both ways: over 1040 the upright must be there, and at 1040 or less it must
    // not.
    EXPECT_EQ(trovato, L > 1040) << "length " << L;
}

TEST_F(CamerePannelli, ALongThreeDamperBoxOpensTheRecirculationPanelsOfItsEndWallBySize) {
    COffer o;
    CCamereMiscela* c = TreSerrande(o, false);
    ASSERT_TRUE(c);
    // The custom length needs both the switch on the offer and the value on the box.
    o.LunghezzeCustom = true;
    c->LunghezzaCustom = 2600;
    CCamereMiscela* c2 = c->GetCamera(2);
    ASSERT_TRUE(c2);
    const double P = o.GetProfiloSerie(-1);
    struct Caso {
        double LP1, LP2;
        int larghezza; // of the panels that take the damper
    };
    // Within the limits the damper's width; wider than the smaller limit
    // (the upper deck's outer height exceeds it) half of it less half a profile.
    for (const Caso& k : {Caso{2500, 3000, 1000}, Caso{800, 1000, 500 - int(P) / 2}}) {
        o.LunghezzaMaxPannello = k.LP1;
        o.LarghezzaMaxPannello = k.LP2;
        // The damper is put on Camera2 and not on the box, because the end-wall panels opened here
        // belong to the linked recirculation damper.
        Serranda(*c2, 1000, 400, 1, 0, 0);
        infoPannelliSezione m = Modulo(*c, {});
        m.TipoModulo = 0;
        // The first two panels have the size being looked for and the third does not. In the first
        // case they add up to 2000 in a wall of 1300, which does not matter because only sizes are
        // compared.
        m.Pareti[2].Sviluppi = {Pannello(0, 0, k.larghezza, 400), Pannello(k.larghezza, 0, k.larghezza, 400),
                                Pannello(0, 400, 1300, 500)};
        // This goes through the entry method and not through the opening methods called directly
        // in the tests above, so the choice of the end wall is covered too.
        c->BuildPannelli(&m);
        // Both matching panels are opened although the record counts one damper, and this holds
        // for the whole width as well as for the half width.
        EXPECT_EQ(Aperti(m.Pareti[2]), 2) << k.LP1;
        EXPECT_FALSE(m.Pareti[2].Sviluppi[2].bEmpty);
        EXPECT_EQ(Lavorazioni(m.Pareti[2]), 0) << "opened by size only";
    }
}

TEST_F(CamerePannelli, AStackedThreeDamperBoxGetsTheMembersAtTheDeckSplit) {
    COffer o;
    CCamereMiscela* c = TreSerrande(o, true);
    ASSERT_TRUE(c);
    // The members at the deck split are expected of a box no taller than its module, so this is
    // made sure of before anything else is checked.
    ASSERT_FALSE(c->IsPiuAltaDelModulo()) << c->GetAltezza();
    const int L = c->GetLunghezza();
    infoPannelliSezione m = Modulo(*c, {});
    m.TipoModulo = 0;
    m.LunghezzaInterna = 0;
    c->BuildComponentiStruttura(&m);
    EXPECT_EQ(m.Valido, 1);
    EXPECT_EQ(m.LatiChiusi[0], 1);
    EXPECT_EQ(m.LatiChiusi[2], 1);
    const double split = o.GetAltezzaEsterna(99);
    // Looks for a horizontal member at the split height with exactly the given length. The side
    // walls are asked for the box's length and the end walls for the outer width.
    auto membro = [&](int parete, double lunghezza) {
        const auto& om = m.Pareti[size_t(parete)].Omega;
        for (int k = 0; k < om.GetSize(); ++k)
            if (om[k].ORIZZONTALE && om[k].POSYOMEGA == split && om[k].LUNGHEZZA == lunghezza) return true;
        return false;
    };
    EXPECT_TRUE(membro(1, L));
    EXPECT_TRUE(membro(3, L));
    EXPECT_TRUE(membro(0, o.GetBaseEsterna(99)));
    EXPECT_TRUE(membro(2, o.GetBaseEsterna(99)));
}

TEST_F(CamerePannelli, TheFirstFrontDamperBoxOfAStackedUnitMovesItsOutline) {
    COffer o;
    CCamereMiscela* c = Box(o, 63);
    ASSERT_TRUE(c);
    // The two sections trade positions, which puts the box first. The outline is moved only for
    // the first box, and Box builds it as the second section.
    o.GetSezione(0)->SetPosizione(2);
    c->SetPosizione(1);
    o.Verticale = true;
    c->LunghezzaAccInizio = 40;
    svilPann p = Pannello(500, 0, 800, 900);
    c->AdattaPannello(p, 1);
    // The panel moves back by the added length of 40 and by a further 100, so 500 becomes 360.
    EXPECT_EQ(p.posx, 500 - 40 - 100);
    o.Verticale = false;
    // AdattaPannello changes the panel in place, so the one-deck case starts again from a new one.
    // With the same box in the same place, only the stacking differs.
    p = Pannello(500, 0, 800, 900);
    c->AdattaPannello(p, 1);
    EXPECT_EQ(p.posx, 500);
}

// The boxes' share of the module records of a unit: every wall's panels with
// their open flags and machinings, the omega profiles, then the CAD objects
// and blocks of the modules.
QString DumpCamere(const COffer& o) {
    QString t;
    // One fixed decimal keeps the golden text steady where two runs differ only in the last digits
    // of a double.
    auto f1 = [](double v) { return QString::number(v, 'f', 1); };
    for (CBaseSect* s : o.ListaSezioni) {
        auto* c = dynamic_cast<CCamereMiscela*>(s);
        if (!c) continue;
        t += QStringLiteral("box %1 type %2 length %3 wall %4\n")
                 .arg(c->Posizione)
                 .arg(c->IdSezione)
                 .arg(c->Lunghezza)
                 .arg(c->PareteSerranda);
        // Numbers without a box are skipped, so a type-6 box writes one damper line, a type-7 box
        // two and a type-8 box three.
        for (int n = 1; n <= 3; ++n) {
            const CCamereMiscela* b = c->GetCamera(n);
            if (!b) continue;
            const infoSerranda& r = b->Serranda;
            // Each arg call fills the lowest markers still open, so the order of the calls has to
            // follow the numbers in the text. A value added in the middle shifts all that come
            // after it.
            t += QStringLiteral(" damper %1 \"%2\" %3 x %4 count %5 start %6 end %7 across %8 wall size %9 "
                                "arrangement %10\n")
                     .arg(n)
                     .arg(r.testo, f1(r.B), f1(r.H))
                     .arg(r.NSERR)
                     .arg(f1(camcad::Inizio(r)), f1(camcad::Fine(r)), f1(camcad::Laterale(r)),
                          f1(camcad::Riferimento(r)))
                     .arg(camcad::Disposizione(r));
        }
    }
    for (size_t i = 0; i < o.Moduli.size(); ++i) {
        const infoPannelliSezione& m = o.Moduli[i];
        t += QStringLiteral("module %1 length %2 width %3 closed")
                 .arg(i + 1)
                 .arg(f1(m.LunghezzaInterna), f1(m.BaseModulo));
        for (unsigned char c : m.LatiChiusi)
            t += QStringLiteral(" %1").arg(int(c));
        t += QStringLiteral(" valid %1\n").arg(int(m.Valido));
        // The wall count is checked as well as the limit of six, so a module with fewer walls is
        // written as far as it goes. Modules are numbered from 1 in the text, walls from 0.
        for (size_t w = 0; w < m.Pareti.size() && w < 6; ++w) {
            const infoPareteSezione& p = m.Pareti[w];
            t += QStringLiteral(" wall %1\n").arg(w);
            for (const svilPann& s : p.Sviluppi) {
                t += QStringLiteral("  panel at %1 %2 clear %3 x %4%5\n")
                         .arg(f1(s.posx), f1(s.posy), f1(s.lucex), f1(s.lucey),
                              s.bEmpty ? QStringLiteral(" open") : QString());
                for (const lavPann& l : s.lavorazioni)
                    t += QStringLiteral("   machining kind %1 hole %2 at %3 %4 size %5 x %6\n")
                             .arg(l.tipo)
                             .arg(l.tipoForo)
                             .arg(f1(l.x), f1(l.y))
                             .arg(l.sx)
                             .arg(l.sy);
            }
            for (int k = 0; k < p.Omega.GetSize(); ++k) {
                const infoOmega& om = p.Omega[k];
                t += QStringLiteral("  omega at %1 %2 length %3 %4 section %5\n")
                         .arg(f1(om.POSXOMEGA), f1(om.POSYOMEGA), f1(om.LUNGHEZZA),
                              om.ORIZZONTALE ? QStringLiteral("horizontal") : QStringLiteral("upright"))
                         .arg(om.SECTIONNO);
            }
        }
    }
    // The boxes' own lines come first and the general dump of the module records follows in the
    // same text. A change in either format therefore changes every golden file of this suite.
    return t + DumpRecordModuli(o);
}

// One unit to build for the golden test. Rows are filled by field order, and Camera3's options
// stand before Camera2's, so a row that sets only Camera2's must give an empty list for Camera3.
struct ScenarioCamera {
    // The name is used for the test, for the golden file and for the pictures, so it must be
    // unique and may hold only letters, digits and underscores.
    const char* nome;
    int tipo;
    std::vector<std::pair<int, int>> opzioni;
    bool verticale = false;
    std::vector<std::pair<int, int>> opzioniTerza = {};   // Camera3's
    std::vector<std::pair<int, int>> opzioniSeconda = {}; // Camera2's
};

const std::vector<ScenarioCamera>& ScenariCamere() {
    // Built on the first call and then kept, so the range, the test names and the tests read the
    // same list by index. Adding a row adds a test, which needs a golden file of its own.
    static const std::vector<ScenarioCamera> v = {
        {"box6_roof", 6, {{26, 61}, {21, 51}, {22, 53}}},
        {"box6_side", 6, {{26, 62}, {21, 51}, {22, 54}}},
        {"box6_side_far", 6, {{26, 473}, {21, 52}, {22, 53}}},
        {"box6_front", 6, {{26, 63}, {21, 51}, {22, 53}}},
        {"box7_roof_front", 7, {{26, 61}}},
        {"box7_side", 7, {{26, 62}}},
        {"box8", 8, {}},
        {"box8_stacked", 8, {}, true},
        {"box8_sides", 8, {{41, 94}}, false, {{41, 94}}},
        {"box8_front_stacked", 8, {{41, 229}}, true, {{41, 474}}},
        // Every other place of each damper, on one deck and stacked, in the
        // pairs the box's option rules let a user choose (never both
        // dampers of a type-7 box on its sides or on its roof; the end wall
        // of a type-8 group only when stacked).
        {"box6_side_stacked", 6, {{26, 62}, {21, 51}, {22, 54}}, true},
        {"box6_roof_stacked", 6, {{26, 61}, {21, 51}, {22, 53}}, true},
        {"box7_front_side", 7, {{26, 63}, {21, 51}}, false, {}, {{41, 94}}},
        {"box7_roof_far", 7, {{26, 61}}, false, {}, {{41, 474}}},
        {"box7_far_roof", 7, {{26, 473}}, false, {}, {{41, 93}}},
        {"box7_roof_end", 7, {{26, 61}}, false, {}, {{41, 229}}},
        {"box7_front_roof_stacked", 7, {{26, 63}, {21, 51}}, true, {}, {{41, 93}}},
        {"box7_side_end_stacked", 7, {{26, 62}}, true, {}, {{41, 229}}},
        {"box8_roof_side_far", 8, {{41, 93}}, false, {{41, 474}}},
        {"box8_far_front_stacked", 8, {{41, 474}}, true, {{41, 229}}},
        {"box8_sides_stacked", 8, {{41, 94}}, true, {{41, 94}}},
        {"box8_roof_far_stacked", 8, {{41, 93}}, true, {{41, 474}}},
    };
    return v;
}

// The parameter is an index into the scenario list and not the scenario itself.
class CamereGolden : public CamerePannelli, public ::testing::WithParamInterface<size_t> {};

TEST_P(CamereGolden, ModuleRecordsOfTheBoxHoldAndAreDrawn) {
    const ScenarioCamera& s = ScenariCamere()[GetParam()];
    COffer o;
    o.TestMode = true;
    zantest::SizeDamperUnit(o);
    zantest::AggiungiSezione(o, SezPlenum, {{850, 852}});
    auto* box = dynamic_cast<CCamereMiscela*>(zantest::AggiungiSezione(o, s.tipo, s.opzioni));
    ASSERT_TRUE(box);
    // Linked options are set after the box has made its linked boxes and before the unit is
    // finished, so the layout already sees them. Options given for a linked box that the type does
    // not have would be passed over without a failure.
    if (CCamereMiscela* c3 = box->GetCamera(3)) {
        for (const auto& [opt, val] : s.opzioniTerza)
            ASSERT_TRUE(c3->SetValoreAccessorio(opt, val)) << opt << " " << val;
    }
    if (CCamereMiscela* c2 = box->GetCamera(2)) {
        for (const auto& [opt, val] : s.opzioniSeconda)
            ASSERT_TRUE(c2->SetValoreAccessorio(opt, val)) << opt << " " << val;
    }
    // The panel filter right after the box is what can ask the box for extra uprights, so its
    // place in the unit is part of what the golden files record.
    zantest::AggiungiSezione(o, SezFiltroCella);
    zantest::FinisciUnita(o, s.verticale);
    box->CalcManiglie(false);
    QString why;
    // The records are built before the panels are worked out on them. The assert stops here with
    // the reason, since a dump of half-built modules would only give a long and useless
    // difference.
    ASSERT_TRUE(CostruisciRecordModuli(o, &why)) << why.toStdString();
    o.CalcolaPannelli(false);
    // An empty string means that every number checked is finite. Checking this before the golden
    // text reports a bad number as such and not just as a changed line.
    EXPECT_EQ(zantest::PrimoNonFinito(o.Moduli), QString());
    EXPECT_TRUE(zantest::matchesGolden(
        DumpCamere(o).toUtf8(),
        QStringLiteral("tests/sections/mixing/golden/disegno_%1.txt").arg(QLatin1String(s.nome))));

    // Pictures are written only when this variable names a folder. Without it the test ends here,
    // with the golden comparison already done.
    const QString cartella = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (cartella.isEmpty()) return;
    QDir().mkpath(cartella);
    for (const short vista : {short(1), short(4)}) {
        // Each view is drawn from its own copy of the modules, so nothing the drawing changes can
        // reach the offer or the next view.
        std::vector<infoPannelliSezione> moduli = o.Moduli;
        const CadDrawing d = DisegnaVistaModuli(moduli, vista);
        const QString base = QDir(cartella).filePath(
            QStringLiteral("mixing_%1_vista%2").arg(QLatin1String(s.nome)).arg(vista));
        // A view holding nothing of these units has no extent and no picture.
        SaveCadPng(d, base + QStringLiteral(".png"), QSize(1600, 1000));
        QString err;
        EXPECT_TRUE(WriteDxf(d, base + QStringLiteral(".dxf"), &err)) << err.toStdString();
    }
}

// Range leaves out its end, so the 22 scenarios give the indexes 0 to 21 and no index falls
// outside the list.
INSTANTIATE_TEST_SUITE_P(Boxes, CamereGolden, ::testing::Range(size_t(0), ScenariCamere().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             // The scenario's name replaces the index in the test name, so one
                             // scenario can be picked by name, and reordering the list does not
                             // rename the tests.
                             return std::string(ScenariCamere()[info.param].nome);
                         });

} // namespace
} // namespace zan
