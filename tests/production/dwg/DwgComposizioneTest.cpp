// The composition of the unit views: line offsets, module range, draw
// marks, turned drawing, side offsets, the full drawing's plan position and
// the captions of the plans.
#include "foundation/text/Language.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

namespace {

using namespace dwgprova;
using Passo = CDisegnoProduzione::PassoComposizione;

// Fixture for the tests below: a unit of width 1000 and height 1200 whose drawing reports its
// steps through m_osservaComposizione. The hook copies each reported step into passi in the order
// of drawing, so a test can compare what was composed without reading the graphics. The lambda
// holds this, so an instance must stay where it was built and not be copied or moved.
struct Composizione : Disegno {
    std::vector<Passo> passi;
    Composizione() : Disegno(QStringLiteral("25.0"), {QStringLiteral("int"), QStringLiteral("Struttura")}) {
        offerta.Base = 1000;
        offerta.Altezza = 1200;
        d.m_osservaComposizione = [this](const Passo& p) { passi.push_back(p); };
    }
    // Tests that write their numbers out take this value as 40, so 2P is 80 in them; another
    // default profile would change their expected values.
    double P() const { return offerta.GetProfiloSerie(-1); }
    // A module of that length starting at x, on the upper deck when sopra,
    // holding the 1-based sections da..a (none when da is 0).
    infoPannelliSezione& Modulo(double x, double lunghezza, bool sopra = false, short da = 0, short a = 0) {
        // The module is built here and then moved into the unit. The caller gets a reference to
        // the stored element to set further fields, and should be done with it before the next
        // Modulo call, since a push_back may move the elements.
        infoPannelliSezione m;
        m.PosX = x;
        m.LunghezzaInterna = lunghezza;
        m.AltezzaModulo = 1200;
        m.BaseModulo = 1000;
        m.OnTopModulo = sopra;
        // The sections must already be in the unit. da and a count from 1 while GetSezione counts
        // from 0, so da 2 and a 2 take the section with index 1. With da 0 the module keeps its
        // default positions and an empty section list.
        if (da > 0) {
            m.PrimaPos = da;
            m.UltimaPos = a;
            for (short i = da; i <= a; ++i)
                m.Sezioni.push_back(offerta.GetSezione(i - 1));
        }
        offerta.Moduli.push_back(std::move(m));
        return offerta.Moduli.back();
    }
    // Returns copies of the steps marked 'F', in drawing order. passi is not emptied between
    // draws, so a second draw on the same object adds to the first unless the test clears it.
    std::vector<Passo> Telai() const {
        std::vector<Passo> t;
        for (const Passo& p : passi)
            if (p.cosa == 'F') t.push_back(p);
        return t;
    }
    // With the bare indices one comparison checks which modules were drawn, in what order and how
    // often.
    std::vector<int> ModuliTelai() const {
        std::vector<int> v;
        for (const Passo& p : Telai())
            v.push_back(p.modulo);
        return v;
    }
};

// ---- line offsets ----

struct CasoLinee {
    const char* nome;
    // sections: length and on top; return split index; stacked; stacking start
    std::vector<std::pair<int, bool>> sezioni;
    // Counts from 0, with -1 for none. The section at this index is also created with 8 in place
    // of SezPlenum.
    int ripresa;
    bool verticale;
    int sovrapposta; // -1 none, else the stacking start with the stacking flag
    // modules: length, on top, 1-based first and last section, split marker B
    struct M {
        double lunghezza;
        bool sopra;
        short da, a;
        bool marcaB;
    };
    std::vector<M> moduli;
    double o1, o2;
};

// Traced with 2P = 80: in the second case the lower deck is 1080 long and the upper 2080, so the
// second offset is -1000. In the last case the first line's 1080 and the split module's 880 add up
// to 1960. The third case has the same sections, split and modules as the last but is stacked, and
// both of its offsets are 0.
TEST(DwgComposizioneLinee, OffsetsOfTheTwoAirLines) {
    const std::vector<CasoLinee> casi = {
        {"one line, no return split",
         {{1000, false}, {1500, false}},
         -1,
         false,
         -1,
         {{1000, false, 1, 1, false}, {1500, false, 2, 2, false}},
         0,
         0},
        {"stacking flag, both decks, no split",
         {{1000, false}, {2000, false}},
         -1,
         false,
         9,
         {{1000, false, 1, 1, false}, {2000, true, 2, 2, false}},
         0,
         (1000 + 80) - (2000 + 80)},
        {"stacked unit with a return split",
         {{1000, false}, {800, false}, {1200, false}},
         1,
         true,
         -1,
         {{1000, false, 1, 1, false}, {800, false, 2, 2, true}, {1200, false, 3, 3, false}},
         0,
         0},
        // First = 1000 + 2P; no upper section on the first line and the unit
        // under the module height: the second line starts after L + 2P more.
        {"return split, one deck",
         {{1000, false}, {800, false}, {1200, false}},
         1,
         false,
         -1,
         {{1000, false, 1, 1, false}, {800, false, 2, 2, true}, {1200, false, 3, 3, false}},
         0,
         1000 + 80 + 800 + 80},
    };
    for (const CasoLinee& c : casi) {
        SCOPED_TRACE(c.nome);
        Composizione f;
        for (int i = 0; i < int(c.sezioni.size()); ++i)
            f.Sezione(c.sezioni[size_t(i)].first, i == c.ripresa ? 8 : SezPlenum)->OnTop =
                c.sezioni[size_t(i)].second;
        f.offerta.PosRipresa = c.ripresa;
        f.offerta.Verticale = c.verticale;
        // The one case that gets here has a start of 9 with two sections, so no section index
        // reaches it. The upper deck of that case is marked on the module itself.
        if (c.sovrapposta >= 0) {
            f.offerta.Sovrapposta = true;
            f.offerta.PosSovrapposta = c.sovrapposta;
        }
        f.offerta.UpdatePosizioniSezioni();
        // Every module stands at x 0, so the expected offsets cannot come from PosX; they have to
        // follow from the lengths, the decks and the split marks.
        for (const CasoLinee::M& m : c.moduli)
            f.Modulo(0, m.lunghezza, m.sopra, m.da, m.a).ConSezioneRipresa = m.marcaB;
        const auto [o1, o2] = f.d.GetLineOffsets();
        EXPECT_DOUBLE_EQ(o1, c.o1);
        EXPECT_DOUBLE_EQ(o2, c.o2);
    }
}

// DrawUnit works out the offsets itself, without a GetLineOffsets call before it. The lengths are
// those of the stacking case above: 1080 - 2080 = -1000 ends up in m_dOrigineY and the first
// offset, 0, in m_dOrigineX.
TEST(DwgComposizioneLinee, DrawUnitStoresTheOffsetsAsOriginAndTheView) {
    Composizione f;
    f.Sezione(1000);
    f.Sezione(2000);
    f.offerta.Sovrapposta = true;
    f.offerta.PosSovrapposta = 9;
    f.offerta.UpdatePosizioniSezioni();
    f.Modulo(0, 1000, false, 1, 1);
    f.Modulo(0, 2000, true, 2, 2);
    EXPECT_EQ(f.d.DrawUnit(1, 0, 0), 4);
    EXPECT_DOUBLE_EQ(f.d.m_dOrigineX, 0);
    EXPECT_DOUBLE_EQ(f.d.m_dOrigineY, -1000);
    EXPECT_EQ(f.offerta.VistaCorrente, 1);
}

// ---- module range and the compartment ----

TEST(DwgComposizioneModuli, TechnicalCompartmentIsDrawnAfterTheOrdinaryRange) {
    // Both views get the same six modules, the last two in the compartment. The plan draws modules
    // 0 to 3 and then the compartment; the elevation ends at module 3.
    for (int vista : {4, 1}) {
        SCOPED_TRACE(vista);
        Composizione f;
        for (int i = 0; i < 6; ++i)
            f.Modulo(i * 1100.0, 1000).IsVanoTecnico = i >= 4;
        f.offerta.VanoTecnico = 1;
        f.offerta.NumModuliVanoTecnico = 2;
        f.offerta.latoattacchi = 2;
        f.d.DrawUnitView(vista, 0, false, 0, 0, 0);
        if (vista == 4) {
            EXPECT_EQ(f.ModuliTelai(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
            // Beside the unit on the connection side: y0 - W - 2t.
            const Passo t = f.Telai().back();
            // The last frame is module 5: it starts at 5 * 1100 = 5500, is 1000 long, and with P
            // at 40 has its y at -1080. In a plan the drawn height is the module's width, hence
            // 1000 and not 1200.
            EXPECT_DOUBLE_EQ(t.y, -1000 - 2 * f.P());
            EXPECT_DOUBLE_EQ(t.a, 5500);
            EXPECT_DOUBLE_EQ(t.b, 6500);
            EXPECT_DOUBLE_EQ(t.h, 1000);
        } else {
            EXPECT_EQ(f.ModuliTelai(), (std::vector<int>{0, 1, 2, 3}));
        }
    }
}

// The compartment's side face keeps the view's kind; its two end faces are
// drawn as the plan from above.
TEST(DwgComposizioneModuli, CompartmentFacesTakeTheirViewKinds) {
    struct Caso {
        int vista, lato;
        std::vector<std::tuple<int, int, double>> facce; // face, view kind, start
    };
    const double P = 40;
    // latoattacchi picks the side face: 1 gives face 1 and 0 gives face 3. The module runs from
    // 1100 to 2100, so face 0 starts one P before it, at 1060, and face 2 exactly at its end.
    const Caso casi[] = {
        {5, 1, {{1, 5, 1100}, {0, 4, 1100 - P}, {2, 4, 2100}}},
        {4, 1, {{1, 4, 1100}, {0, 4, 1100 - P}, {2, 4, 2100}}},
        {5, 0, {{3, 5, 1100}, {0, 4, 1100 - P}, {2, 4, 2100}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vista << " " << c.lato);
        Composizione f;
        f.Modulo(0, 1000);
        f.Modulo(1100, 1000).IsVanoTecnico = true;
        f.offerta.VanoTecnico = 1;
        f.offerta.NumModuliVanoTecnico = 1;
        f.offerta.latoattacchi = c.lato;
        f.d.DrawUnitView(c.vista, 0, false, 0, 0, 0);
        std::vector<std::tuple<int, int, double>> facce;
        // The faces of module 0 are left out. The comparison below also fixes the order: the side
        // face first, then face 0, then face 2.
        for (const Passo& p : f.passi)
            if (p.cosa == 'P' && p.modulo == 1) {
                EXPECT_EQ(p.passata, 0);
                facce.emplace_back(p.faccia, p.vista, p.a);
            }
        EXPECT_EQ(facce, c.facce);
    }
}

// The last of the four modules is the compartment. A selected module is drawn alone and is left in
// ModuloCorrente.
TEST(DwgComposizioneModuli, SelectedModuleAndCompartmentOnly) {
    Composizione f;
    for (int i = 0; i < 4; ++i)
        f.Modulo(i * 1100.0, 1000);
    f.offerta.VanoTecnico = 1;
    f.offerta.NumModuliVanoTecnico = 1;
    f.d.m_nModuloSelezionato = 1;
    f.d.DrawUnitView(1, 0, false, 0, 0, 0);
    EXPECT_EQ(f.ModuliTelai(), (std::vector<int>{1}));
    EXPECT_EQ(f.offerta.ModuloCorrente, 1);
    f.passi.clear();
    // The selection is still 1 here, so the result also shows that SoloVanoTecnico wins over it.
    f.offerta.SoloVanoTecnico = true;
    f.d.DrawUnitView(1, 0, false, 0, 0, 0);
    EXPECT_EQ(f.ModuliTelai(), (std::vector<int>{3}));
}

// ---- end views: draw marks and the across position ----

TEST(DwgComposizioneTestate, DrawMarksChooseTheModulesOfTheEndViews) {
    struct Caso {
        int vista;
        short selezionato;
        std::vector<int> moduli;
    } casi[] = {
        {0, -1, {0}}, // the module of the first section
        {2, -1, {2}}, // the module of the last section
        {0, 1, {1}},  // a module without marks, drawn when selected
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vista << " " << c.selezionato);
        Composizione f;
        for (int i = 0; i < 3; ++i)
            f.Sezione(1000);
        f.offerta.UpdatePosizioniSezioni();
        // Each module takes one section, so module 0 holds the first, module 2 the last and module
        // 1 neither. That makes module 1 the one that an end view leaves out unless it is
        // selected.
        for (short i = 0; i < 3; ++i)
            f.Modulo(i * 1100.0, 1000, false, short(i + 1), short(i + 1));
        f.d.m_nModuloSelezionato = c.selezionato;
        f.d.DrawUnitView(c.vista, 0, false, 0, 0, 0);
        EXPECT_EQ(f.ModuliTelai(), c.moduli);
    }
}

// The module is 200 wider than the unit and the excess is shared by both sides: 200 / 2 = 100, so
// the frame runs from -100 to be + 100. Its height in an end view is the module's height less 2P,
// 1200 - 80 = 1120.
TEST(DwgComposizioneTestate, WideModuleGetsItsSideOffset) {
    Composizione f;
    f.Sezione(1000);
    f.offerta.UpdatePosizioniSezioni();
    const double be = f.offerta.GetBaseEsterna(99);
    // The draw writes the side offsets into the stored module and the checks read them back
    // through this reference. It stays usable because no second module is added to f.
    infoPannelliSezione& m = f.Modulo(0, 1000, false, 1, 1);
    m.BaseModulo = be + 200;
    f.d.DrawUnitView(0, 0, false, 0, 0, 0);
    EXPECT_DOUBLE_EQ(m.OffsetLato, 100);
    EXPECT_DOUBLE_EQ(m.OffsetLatoNegativo, -100);
    const auto t = f.Telai();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].a, -100);
    EXPECT_DOUBLE_EQ(t[0].b, -100 + be + 200);
    EXPECT_DOUBLE_EQ(t[0].h, 1200 - 2 * f.P());
    // A module as wide as the unit stands centred, offset 0.
    Composizione g;
    g.Sezione(1000);
    g.offerta.UpdatePosizioniSezioni();
    infoPannelliSezione& n = g.Modulo(0, 1000, false, 1, 1);
    n.BaseModulo = g.offerta.GetBaseEsterna(99);
    g.d.DrawUnitView(0, 0, false, 0, 0, 0);
    EXPECT_DOUBLE_EQ(n.OffsetLato, 0);
    ASSERT_EQ(g.Telai().size(), 1u);
    EXPECT_DOUBLE_EQ(g.Telai()[0].a, 0);
}

// ---- turned drawing ----

TEST(DwgComposizioneGirata, PlanAndElevationChangePlaces) {
    // A turned drawing swaps the views in pairs, 4 with 1 and 5 with 3. The height still follows
    // the view asked for: 4 drawn as 1 keeps the plan's 1000, and 1 drawn as 4 keeps the
    // elevation's 1200 - 80 = 1120. The length, 0 to 1500, is the same either way.
    struct Caso {
        int richiesta, disegnata;
        bool girata;
        double altezza; // the frame's drawn height
    };
    const double P = 40;
    const Caso casi[] = {
        {4, 4, false, 1000},        {1, 1, false, 1200 - 2 * P}, {4, 1, true, 1000},
        {1, 4, true, 1200 - 2 * P}, {5, 3, true, 1000},          {3, 5, true, 1200 - 2 * P},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.richiesta << " " << c.girata);
        Composizione f;
        f.Modulo(0, 1500);
        f.offerta.VisteScambiate = c.girata;
        f.d.DrawUnitView(c.richiesta, 0, false, 0, 0, 0);
        const auto t = f.Telai();
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].vista, c.disegnata);
        EXPECT_DOUBLE_EQ(t[0].h, c.altezza);
        EXPECT_DOUBLE_EQ(t[0].a, 0);
        EXPECT_DOUBLE_EQ(t[0].b, 1500);
    }
}

// In this turned end view PosZ moves the second drawing to the right and not upwards: the frame
// goes from x + 50 to x + 1050 and its y stays 0. In the untwisted elevation of the stored modules
// test further down, PosZ raises y instead.
TEST(DwgComposizioneGirata, EndViewsDrawTheSecondDrawingToTheRight) {
    Composizione f;
    f.Sezione(1000, 8); // a mixing box: the return split
    f.offerta.PosRipresa = 0;
    f.offerta.UpdatePosizioniSezioni();
    f.offerta.VisteScambiate = 1;
    infoPannelliSezione& m = f.Modulo(0, 1000, false, 1, 1);
    m.PosZ = 50;
    f.d.DrawUnitView(2, 0, false, 0, 0, 0);
    // The module holds the return split: second mark; its second drawing
    // is as wide as the module and ends at x + W + v.
    const auto t = f.Telai();
    // back() on an empty vector is undefined, so the test has to stop here when nothing was drawn.
    ASSERT_FALSE(t.empty());
    const double W = 1000, x = (f.offerta.GetBaseEsterna(99) - W) / 2;
    const Passo& ultimo = t.back();
    EXPECT_DOUBLE_EQ(ultimo.b, x + W + 50);
    EXPECT_DOUBLE_EQ(ultimo.a, x + 50);
    EXPECT_DOUBLE_EQ(ultimo.y, 0);
}

// ---- the full drawing ----

TEST(DwgComposizioneCompleta, PlanPositionBelowTheElevation) {
    struct Caso {
        const char* nome;
        bool layerVisibile, piedini, verticale;
        double atteso; // with G 1200, D 120, P 40, one module of width 1000
    };
    const double M = 1000 + 80;
    // M is 1080, so the base value is -(1200 + 1080 + 150) = -2430. Hidden panel dimensions give
    // back four dimension steps, 4 * 120 = 480, which leaves -1950. Adjustable feet take two more
    // steps, 240, which gives -2670.
    const Caso casi[] = {
        {"dimensions shown", true, false, false, -(1200 + M + 150)},
        {"panel dimensions hidden", false, false, false, -(1200 + M + 150) + 480},
        {"adjustable feet", true, true, false, -(1200 + M + 150) - 240},
        {"stacked", true, false, true, 0}, // filled in below: less G + outer width + 2P
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Composizione f;
        f.offerta.InterlineaPianta = 1200;
        f.offerta.PassoQuote = 120;
        f.offerta.PIEDINIREG = c.piedini;
        f.offerta.Verticale = c.verticale;
        f.d.m_pLayers->Add(QStringLiteral("QUOTEPANNELLI"));
        Verifica(f.d.m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")), "Item")->SetVisible(c.layerVisibile);
        f.Modulo(0, 1000);
        double atteso = c.atteso;
        // The stacked case depends on the unit's outer width, which is known only once the unit
        // exists, so it replaces the 0 of the table. A further step of 120 is taken off when the
        // module's width with panels equals the unit's outer width plus 80.
        if (c.verticale) {
            const double be = f.offerta.GetBaseEsterna(99);
            atteso = -(1200 + M + 150) - (1200 + be + 80) - (M == be + 80 ? 120 : 0);
        }
        EXPECT_DOUBLE_EQ(f.d.PosizionePiantaCompleta(), atteso);
    }
    // Without modules the width term counts as -1 in place of M. This drawing has not been given
    // the QUOTEPANNELLI layer by the test, and the expected position has the same 480 added as
    // with the layer hidden.
    Composizione vuota;
    EXPECT_DOUBLE_EQ(vuota.d.PosizionePiantaCompleta(),
                     -(vuota.offerta.InterlineaPianta - 1 + 150) + 4 * 120);
}

// ---- captions of the plans ----

TEST(DwgComposizioneDidascalie, PlansGetTheirTwoCaptionsEndingOnXZero) {
    // The captions are compared with the table's own texts, so the table has to be open before
    // DrawUnit runs, and the archive folder is set before the table is opened.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    theTextTable.Open(QStringLiteral("English"), 0);
    Composizione f;
    f.Modulo(0, 1000);
    f.d.DrawUnit(5, 0, 500);
    std::vector<CadGraphic*> testi;
    for (int i = 0; i < f.G().Count(); ++i) {
        CadGraphic* g = *f.G().Item(i);
        if (g->Kind() == CadGraphicKind::Text) testi.push_back(g);
    }
    // The loop below indexes both captions, so any other number must end the test here.
    ASSERT_EQ(testi.size(), 2u);
    // The plan is drawn at y 500. The first caption stands 150 below it, at 350, the second 150
    // above the width with panels, cut to a whole number. The texts are expected in this order
    // among the graphics.
    const double y[] = {350, std::trunc(500 + f.offerta.GetBaseConPareti(99) + 150)};
    const int id[] = {155270, 155280};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CadGraphic* g = testi[size_t(i)];
        EXPECT_EQ(g->text, theTextTable.Text(id[i]));
        EXPECT_EQ(g->height, 100);
        const QRectF box = *g->Extents();
        // The right edge comes out of the computed extents of the text, so it is compared with a
        // tolerance, while the insertion height must match as a double.
        EXPECT_NEAR(box.right(), 0, 1e-6);
        EXPECT_DOUBLE_EQ(g->Vertices()[0].y, y[i]);
        EXPECT_FALSE(g->Selected());
    }
    // An elevation has none.
    Composizione e;
    e.Modulo(0, 1000);
    e.d.DrawUnit(1, 0, 0);
    for (int i = 0; i < e.G().Count(); ++i)
        EXPECT_NE((*e.G().Item(i))->Kind(), CadGraphicKind::Text);
}

// ---- the stored module sizes ----

TEST(DwgComposizioneCopia, StoredModuleSizesAreUsedWhileEachModuleIsDrawn) {
    // Outside the split the stored height becomes both the unit's height and its return height,
    // 1450. A stacked unit keeps its own return height, 700. At the split, with the unit's 2000
    // below the limit of 2600, both heights stay as they were and just the width changes.
    struct Caso {
        const char* nome;
        int ripresa; // -1 none
        bool verticale;
        int pos; // 0-based first section of the module
        short altezza, altezzaRipresa;
    };
    const Caso casi[] = {
        {"no return split", -1, false, 0, 1450, 1450},
        {"stacked", 1, true, 0, 1450, 700},
        {"not at the split", 1, false, 0, 1450, 1450},
        {"at the split, unit below the module height", 1, false, 1, 1200, 700},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Composizione f;
        // 700 differs from 1200 and from 1450, so a return height that was left alone can be told
        // from one that was overwritten.
        f.offerta.AltezzaRip = 700;
        f.offerta.PosRipresa = c.ripresa;
        f.offerta.Verticale = c.verticale;
        f.offerta.AltezzaMacchina = 2000;
        f.offerta.AltezzaMaxMonoblocco = 2600;
        infoPannelliSezione copia;
        // The wall thickness is added here because the call takes it off again: the stored height
        // comes back as 1450. The width comes back as 900 with 2P added.
        copia.AltezzaModulo = 1450 + f.offerta.GetSpessorePareti(-1);
        copia.BaseModulo = 900 + f.offerta.GetSpessorePareti(-1);
        f.offerta.ModuliMemorizzati = {copia};
        f.offerta.ImpostaDimensioniDaModulo(0, 0, c.pos);
        EXPECT_EQ(f.offerta.Altezza, 1200) << "nothing without the stored sizes in use";
        f.offerta.UsaModuliMemorizzati = true;
        f.offerta.ImpostaDimensioniDaModulo(0, 1, c.pos);
        EXPECT_EQ(f.offerta.Altezza, 1200) << "no stored module of that index";
        f.offerta.ImpostaDimensioniDaModulo(0, 0, c.pos);
        EXPECT_EQ(f.offerta.Altezza, c.altezza);
        EXPECT_EQ(f.offerta.AltezzaRip, c.altezzaRipresa);
        EXPECT_EQ(f.offerta.Base, 900 + 2 * f.P());
        // The caller passes back the sizes it had before, here the 1200, 700 and 1000 set up for
        // the unit. Without this step the next module would be drawn with this module's sizes.
        f.offerta.RipristinaDimensioni(false, 0, 1200, 700, 1000);
        EXPECT_EQ(f.offerta.Altezza, 1200);
        EXPECT_EQ(f.offerta.AltezzaRip, 700);
        EXPECT_EQ(f.offerta.Base, 1000);
    }
}

// The live module lies at 0 to 1000 and the stored one at 300 with a length of 1700, so a frame
// from 300 to 2000 at y 20 can only come from the stored copy.
TEST(DwgComposizioneCopia, DrawUnitTakesLengthsAndPlacesFromTheStoredModules) {
    Composizione f;
    f.Modulo(0, 1000);
    infoPannelliSezione copia;
    copia.PosX = 300;
    copia.LunghezzaInterna = 1700;
    copia.PosZ = 20;
    f.offerta.ModuliMemorizzati = {copia};
    f.offerta.UsaModuliMemorizzati = true;
    f.d.DrawUnit(1, 0, 0);
    const auto t = f.Telai();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].a, 300);
    EXPECT_DOUBLE_EQ(t[0].b, 2000);
    EXPECT_DOUBLE_EQ(t[0].y, 20);
    EXPECT_EQ(f.offerta.Base, 1000) << "the unit's width put back after the module";
}

// ---- plans: the second drawing of the return line ----

TEST(DwgComposizionePiante, StackedSplitModuleIsDrawnAgainAboveInFrameOnlyMode) {
    // The drawing above is recorded first, at the 3000 of theAltezzaDisegno, and the main one
    // after it at 0. Of the two, view 4 leaves the omegas out of the main drawing and view 5 out
    // of the upper one. Module 1 does not hold the split and gets a single frame.
    struct Caso {
        int vista;
        bool foglio;
        std::vector<std::tuple<int, double, bool, bool>> telai; // module, y, frame only, no omegas
    };
    const Caso casi[] = {
        {4, false, {{0, 3000, true, false}, {0, 0, false, true}, {1, 0, false, false}}},
        {5, false, {{0, 3000, true, true}, {0, 0, false, false}, {1, 0, false, false}}},
        {4, true, {{0, 0, false, false}, {1, 0, false, false}}}, // a face sheet: none
    };
    // theAltezzaDisegno is global, so its value is kept and put back after the loop. Checks in
    // between should be EXPECT: a failing ASSERT would return at once and leave 3000 behind for
    // later tests.
    const double altezza = theAltezzaDisegno;
    theAltezzaDisegno = 3000;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vista << " " << c.foglio);
        Composizione f;
        f.Sezione(800, 8); // the mixing box at the return split
        f.Sezione(1000);
        f.offerta.PosRipresa = 0;
        f.offerta.UpdatePosizioniSezioni();
        f.offerta.Verticale = true;
        f.offerta.Baserip = f.offerta.Base;
        f.Modulo(0, 800, false, 1, 1).ConSezioneRipresa = 1;
        f.Modulo(900, 1000, false, 2, 2);
        for (infoPannelliSezione& m : f.offerta.Moduli)
            m.BaseModulo = f.offerta.GetBaseEsterna(99); // no side offset
        f.d.m_bFoglioPannelli = c.foglio;
        f.d.DrawUnitView(c.vista, 0, false, 0, 0, 0);
        std::vector<std::tuple<int, double, bool, bool>> telai;
        for (const Passo& p : f.Telai())
            telai.emplace_back(p.modulo, p.y, p.soloTelaio, p.senzaOmega);
        EXPECT_EQ(telai, c.telai);
    }
    theAltezzaDisegno = altezza;
}

} // namespace

namespace {

// The module dimensions of a drawing's dump, on the layer "quote".
std::string Quote(Disegno& f) {
    QStringList v;
    for (const QString& r : QString::fromUtf8(f.Dump()).split(QLatin1Char('\n')))
        if (r.startsWith(QLatin1String("dimension [quote]"))) v << r;
    // Sorting makes the result independent of the drawing order. Duplicates stay in the list, so a
    // dimension drawn twice gives a different text.
    v.sort();
    return v.join(QLatin1Char('\n')).toStdString();
}

// The second plan drawing of a module is a frame only: the module's own
// dimensions stay those of its main drawing, not drawn a second time on
// top of them.
TEST(DwgComposizionePiante, SecondDrawingLeavesTheModuleDimensionsToTheMainOne) {
    // Saved and put back as in the test before, with the same need to avoid ASSERT in between.
    const double altezza = theAltezzaDisegno;
    theAltezzaDisegno = 3000;
    for (int vista : {4, 5}) {
        SCOPED_TRACE(vista);
        // The dimensions of the plan with the second drawing and without it
        // (a face sheet draws none).
        std::vector<std::string> quote;
        // The face sheet, run second, serves as the reference: it has the two main frames and no
        // upper one, so its dimensions are those of the main drawings alone.
        for (bool foglio : {false, true}) {
            Composizione f;
            f.Sezione(800, 8);
            f.Sezione(1000);
            f.offerta.PosRipresa = 0;
            f.offerta.UpdatePosizioniSezioni();
            f.offerta.Verticale = true;
            f.offerta.Baserip = f.offerta.Base;
            f.Modulo(0, 800, false, 1, 1).ConSezioneRipresa = 1;
            f.Modulo(900, 1000, false, 2, 2);
            for (infoPannelliSezione& m : f.offerta.Moduli)
                m.BaseModulo = f.offerta.GetBaseEsterna(99);
            f.d.m_bFoglioPannelli = foglio;
            f.d.DrawUnitView(vista, 0, false, 0, 0, 0);
            // Confirms that the two runs really differ by the second drawing; otherwise the equal
            // dimensions below would prove nothing.
            EXPECT_EQ(f.Telai().size(), foglio ? 2u : 3u);
            quote.push_back(Quote(f));
        }
        // Rules out that the two texts are equal because both are empty.
        EXPECT_FALSE(quote[1].empty());
        EXPECT_EQ(quote[0], quote[1]);
    }
    theAltezzaDisegno = altezza;
}

} // namespace
