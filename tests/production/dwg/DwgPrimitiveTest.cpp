// The drawing primitives: CAD object records drawn by kind, the selection of
// the structure layers, move and mirror, section rectangles and the origin of
// a sheet part.
#include "casing/DrawingRecords.h"
#include "sections/framework/SectionRecords.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace zan;
using dwgprova::Disegno;
using dwgprova::Numero;
using dwgprova::Testo;

namespace {

// The arguments run X1, X2, Y1, Y2, not point by point: Record(1, 0, 100, 0, 50) is a line from
// (0, 0) to (100, 50). parametro and testo are not set here, so the kinds that need them get them
// from the test after the call.
infoOggettiCad Record(int tipo, double x1, double x2, double y1, double y2, double attributo = 0,
                      double scala = -1, const QString& layer = QStringLiteral("PROFILI")) {
    infoOggettiCad r;
    r.tipo = tipo;
    r.X1 = x1;
    r.X2 = x2;
    r.Y1 = y1;
    r.Y2 = y2;
    r.attributo = attributo;
    r.scala = scala;
    r.layer = layer;
    return r;
}

// Gives a list of the asked length filled with ones, for the tests on lists too short: there the
// count of values matters, not what they are.
CQuotaLamiera Parte(size_t dimensioni) {
    CQuotaLamiera p;
    p.valori.assign(dimensioni, 1);
    return p;
}

// The tests lean on what is in this list and what is not. "int" takes the record whose layer is
// empty, "Struttura" exists but is no layer the selection looks at, and "MANCA" must stay out,
// since one case needs a layer that the drawing lacks.
const QStringList kLayers{QStringLiteral("PROFILI"), QStringLiteral("int"), QStringLiteral("ANGOLI"),
                          QStringLiteral("TESTOZan"), QStringLiteral("Struttura")};

} // namespace

// The returned graphic and the number of graphics added are checked apart because they can differ:
// kinds 4 to 7 add dimensions and still return null, while kinds 12 and 14 add nothing at all.
TEST(DwgPrimitive, RecordsDrawnByKind) {
    struct Caso {
        const char* nome;
        infoOggettiCad r;
        bool risultato;      // a graphic comes back
        int aggiunte;        // graphics added to the drawing
        CadGraphicKind tipo; // of the result
        QRectF box;          // its extents, offset (10, 20) included
    };
    infoOggettiCad senzaLayer = Record(1, 0, 10, 0, 0);
    senzaLayer.layer.clear();
    // Kind 8 takes its width from parametro. The edge runs level from (10, 20) to (110, 20) once
    // offset, and a width of 50 on its right lies below it, so the box spans Y from -30 to 20.
    infoOggettiCad lato = Record(8, 0, 100, 0, 0);
    lato.parametro = 50;
    // For the circle, (X1, Y1) is the centre and (X2, Y2) a point on it: (0, 0) and (30, 40) give
    // radius 50, and the centre at (10, 20) gives a box from (-40, -30), 100 wide. A rectangle's
    // X2 is a width with a sign: X1 = 100 and -50 reach back from 110 to 60, so the box starts at
    // 60.
    const Caso casi[] = {
        {"line", Record(1, 0, 100, 0, 50), true, 1, CadGraphicKind::Line, QRectF(10, 20, 100, 50)},
        {"rectangle, X2 a width", Record(2, 100, 50, 0, 40), true, 1, CadGraphicKind::Polyline,
         QRectF(110, 20, 50, 40)},
        {"rectangle, negative width", Record(2, 100, -50, 0, 40), true, 1, CadGraphicKind::Polyline,
         QRectF(60, 20, 50, 40)},
        {"hatched", Record(9, 0, 10, 0, 10, 31), true, 1, CadGraphicKind::Polyline, QRectF(10, 20, 10, 10)},
        {"grid hatched", Record(17, 0, 10, 0, 10), true, 1, CadGraphicKind::Polyline, QRectF(10, 20, 10, 10)},
        {"circle", Record(3, 0, 30, 0, 40), true, 1, CadGraphicKind::Circle, QRectF(-40, -30, 100, 100)},
        {"half circle", Record(13, 0, 100, 0, 0), true, 1, CadGraphicKind::Arc, QRectF(10, -30, 100, 50)},
        {"on an edge, with a width", lato, true, 1, CadGraphicKind::Polyline, QRectF(10, -30, 100, 50)},
        {"double line", Record(10, 0, 100, 0, 0, 40), true, 1, CadGraphicKind::Group,
         QRectF(10, 20, 100, 40)},
        {"dimension of kind 4", Record(4, 0, 100, 0, 0), false, 1, {}, {}},
        {"three dimensions", Record(5, 0, 300, 0, 100), false, 3, {}, {}},
        {"vertical dimension", Record(6, 0, 0, 0, 100), false, 1, {}, {}},
        {"horizontal dimension", Record(7, 0, 100, 0, 0), false, 1, {}, {}},
        {"kind 12", Record(12, 0, 100, 0, 0), false, 0, {}, {}},
        {"kind 14", Record(14, 0, 100, 0, 0), false, 0, {}, {}},
        {"a layer the drawing lacks",
         Record(1, 0, 10, 0, 0, 0, -1, QStringLiteral("MANCA")),
         false,
         0,
         {},
         {}},
        {"no layer: int", senzaLayer, true, 1, CadGraphicKind::Line, QRectF(10, 20, 10, 0)},
    };
    for (const Caso& c : casi) {
        // A new drawing for each case keeps the count of graphics down to what this one record
        // added.
        Disegno f(QStringLiteral("25.0"), kLayers);
        CadGraphic* g = f.d.DrawCadObject(c.r, 10, 20);
        EXPECT_EQ(g != nullptr, c.risultato) << c.nome;
        EXPECT_EQ(f.G().Count(), c.aggiunte) << c.nome;
        if (!g) continue;
        EXPECT_EQ(g->Kind(), c.tipo) << c.nome;
        EXPECT_EQ(Numero(*g, "PenColor"), -3) << c.nome;
        // QRectF's top holds the smallest Y here, as Y grows upwards in the drawing; the boxes in
        // the table are written the same way.
        const QRectF e = *g->Extents();
        EXPECT_NEAR(e.left(), c.box.left(), 1e-6) << c.nome;
        EXPECT_NEAR(e.top(), c.box.top(), 1e-6) << c.nome;
        EXPECT_NEAR(e.width(), c.box.width(), 1e-6) << c.nome;
        EXPECT_NEAR(e.height(), c.box.height(), 1e-6) << c.nome;
    }
}

TEST(DwgPrimitive, PensOfLinesAndRectangles) {
    struct Caso {
        infoOggettiCad r;
        QString stile;
        double scala, spessore;
        QString pennello;
    };
    // Attribute 2 dashes the pen. On a line the dash scale is the record's own, with 0 replaced by
    // 0.5; a rectangle keeps 0.5 even when the record says 0.2. Attribute 3 on a line sets a width
    // and no style. On kind 9 the attribute picks the hatch, 31 giving ANSI31, while on kind 17 it
    // still dashes the outline and the hatch is the grid. -999 stands where no such value is
    // expected.
    const Caso casi[] = {
        {Record(1, 0, 1, 0, 0, 2, 0), QStringLiteral("DASHED"), 0.5, -999, {}},
        {Record(1, 0, 1, 0, 0, 2, 0.2), QStringLiteral("DASHED"), 0.2, -999, {}},
        {Record(1, 0, 1, 0, 0, 3), {}, -999, 3, {}},
        {Record(1, 0, 1, 0, 0, 0), {}, -999, -999, {}},
        {Record(2, 0, 1, 0, 1, 2, 0.2), QStringLiteral("DASHED"), 0.5, -999, {}},
        {Record(9, 0, 1, 0, 1, 31), {}, -999, -999, QStringLiteral("ANSI31")},
        {Record(17, 0, 1, 0, 1, 2), QStringLiteral("DASHED"), 0.5, -999, QStringLiteral("NETWORK_GRID")},
    };
    for (const Caso& c : casi) {
        Disegno f(QStringLiteral("25.0"), kLayers);
        CadGraphic* g = f.d.DrawCadObject(c.r, 0, 0);
        ASSERT_TRUE(g);
        const QString ctx = QStringLiteral("kind %1 attribute %2").arg(c.r.tipo).arg(c.r.attributo);
        EXPECT_EQ(Testo(*g, "PENSTYLE"), c.stile) << ctx.toStdString();
        EXPECT_EQ(Numero(*g, "PENSCALE"), c.scala) << ctx.toStdString();
        EXPECT_EQ(Numero(*g, "PenWidth"), c.spessore) << ctx.toStdString();
        EXPECT_EQ(Testo(*g, "BrushStyle"), c.pennello) << ctx.toStdString();
        EXPECT_EQ(Numero(*g, "BrushScale"), c.pennello.isEmpty() ? -999 : 150) << ctx.toStdString();
    }
}

// Kind 8 stands on the edge from (x1, y2) to (x2, y1) with the further value
// as its width on the right: the sections write a rotary wheel's second
// diagonal with width 0, and a plate pack's turned square by its upper-left
// edge and its side.
TEST(DwgPrimitive, AFigureOnAnEdgeWithAWidth) {
    struct Caso {
        const char* nome;
        infoOggettiCad r;
        double larghezza;
        std::vector<QPointF> vertici; // offset (10, 20) included
    };
    // The factor is rounded, so k is 70.71 where the exact half diagonal is about 70.7107. The
    // vertices derived from the width can differ from the table by nearly 0.001, which is why they
    // are compared within 0.01.
    const double k = 0.7071 * 100; // a side of 100 turned by 45 degrees
    // Vertices start with the edge itself and go on with its far end shifted by the width, then
    // its near end. In the turned square the edge climbs to (510, 820); 100 to its right is (k,
    // -k), which leads to (510 + k, 820 - k) and then to (510, 820 - 2k).
    const Caso casi[] = {
        {"a wheel's second diagonal", Record(8, 0, 300, 0, 200), 0, {{10, 220}, {310, 20}}},
        {"a turned square",
         Record(8, 500 - k, 500, 800, 800 - k),
         100,
         {{510 - k, 820 - k}, {510, 820}, {510 + k, 820 - k}, {510, 820 - 2 * k}}},
        {"a level edge: the width below it",
         Record(8, 0, 100, 0, 0),
         30,
         {{10, 20}, {110, 20}, {110, -10}, {10, -10}}},
    };
    for (const Caso& c : casi) {
        Disegno f(QStringLiteral("25.0"), kLayers);
        // The table is const, so the width is set on a copy.
        infoOggettiCad r = c.r;
        r.parametro = c.larghezza;
        CadGraphic* g = f.d.DrawCadObject(r, 10, 20);
        ASSERT_TRUE(g) << c.nome;
        EXPECT_EQ(g->Kind(), CadGraphicKind::Polyline) << c.nome;
        EXPECT_EQ(g->Layer(), QStringLiteral("PROFILI")) << c.nome;
        EXPECT_EQ(Numero(*g, "PenColor"), -3) << c.nome;
        ASSERT_EQ(g->Vertices().size(), c.vertici.size()) << c.nome;
        for (size_t i = 0; i < c.vertici.size(); ++i) {
            EXPECT_NEAR(g->Vertices()[i].x, c.vertici[i].x(), 0.01) << c.nome << " " << i;
            EXPECT_NEAR(g->Vertices()[i].y, c.vertici[i].y(), 0.01) << c.nome << " " << i;
        }
        // With width 0 the figure stays an open line of two vertices; any other width in the table
        // closes it into four.
        EXPECT_EQ(g->closed, c.larghezza != 0) << c.nome;
    }
}

TEST(DwgPrimitive, RecordsOfEveryKindGolden) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    f.altezzaDoc = 60;
    infoOggettiCad suLato = Record(8, 0, 100, 500, 500);
    suLato.parametro = 80;
    infoOggettiCad cinque = Record(5, 0, 900, 0, 600, 1);
    cinque.parametro = 1200;
    infoOggettiCad testo = Record(11, 100, 400, 300, 800, 30, 1);
    testo.testo = QStringLiteral("Serranda");
    // All the records share one drawing and are compared as a single dump, so a changed record,
    // offset or order here calls for a matching golden file. Kind 11, the text, is covered in this
    // test alone, and kind 12 adds no graphic.
    for (const infoOggettiCad& r :
         {Record(1, 0, 1000, 0, 0, 2, 0), Record(1, 0, 0, 0, 800, 3), Record(2, 100, 50, 0, 40, 2),
          Record(9, 200, 100, 0, 100, 31), Record(17, 400, 100, 0, 100), Record(3, 600, 650, 200, 200),
          Record(13, 0, 100, 300, 300), suLato, Record(10, 0, 1000, 900, 900, 40),
          Record(4, 0, 1000, 0, -200, 3), Record(4, 1000, 1000, 0, 800, 2), cinque,
          Record(6, 1100, 1100, 0, 800), Record(7, 0, 500, -300, -300, 3), testo, Record(12, 0, 1, 0, 1)})
        f.d.DrawCadObject(r, 100, 50);
    EXPECT_TRUE(
        zantest::matchesGolden(f.Dump(), QStringLiteral("tests/production/dwg/golden/primitive.txt")));
}

TEST(DwgPrimitive, SelectionByRectangleOnTheStructureLayers) {
    // Each case: one graphic, the call, whether it ends selected.
    struct Caso {
        const char* nome;
        QString layer;
        QRectF figura; // a rectangle's corners
        bool mirror, testi;
        int sezione;           // asked for; -1 any
        std::optional<int> id; // the graphic's "IDSECTION"
        bool specchiata;       // it carries "Mirror" = 1
        bool attesa;
    };
    const QRectF dentro(100, 100, 200, 200);
    // The window covers X 0 to 1000 and Y 0 to 500, edges included: a right side at 100 + 901 =
    // 1001 or a bottom at -1 is already out. A section filter of 2 refuses a graphic marked 3 but
    // accepts one with no mark. In mirror mode a graphic that carries "Mirror" = 1 is passed over;
    // plain mode ignores that mark.
    const Caso casi[] = {
        {"inside", QStringLiteral("PROFILI"), dentro, false, false, -1, {}, false, true},
        {"on the edges",
         QStringLiteral("PROFILI"),
         QRectF(0, 0, 1000, 500),
         false,
         false,
         -1,
         {},
         false,
         true},
        {"one unit outside on the right",
         QStringLiteral("PROFILI"),
         QRectF(100, 100, 901, 100),
         false,
         false,
         -1,
         {},
         false,
         false},
        {"one unit below",
         QStringLiteral("ANGOLI"),
         QRectF(100, -1, 100, 100),
         false,
         false,
         -1,
         {},
         false,
         false},
        {"not a structure layer", QStringLiteral("Struttura"), dentro, false, false, -1, {}, false, false},
        {"texts only: a structure layer",
         QStringLiteral("PROFILI"),
         dentro,
         false,
         true,
         -1,
         {},
         false,
         false},
        {"texts only: TESTOZan", QStringLiteral("TESTOZan"), dentro, false, true, -1, {}, false, true},
        {"its section", QStringLiteral("PROFILI"), dentro, false, false, 2, 2, false, true},
        {"another section", QStringLiteral("PROFILI"), dentro, false, false, 2, 3, false, false},
        {"no section of its own", QStringLiteral("PROFILI"), dentro, false, false, 2, {}, false, true},
        {"mirror mode", QStringLiteral("PROFILI"), dentro, true, false, -1, {}, false, true},
        {"mirrored before", QStringLiteral("PROFILI"), dentro, true, false, -1, {}, true, false},
        {"mirrored, plain mode", QStringLiteral("PROFILI"), dentro, false, false, -1, {}, true, true},
    };
    for (const Caso& c : casi) {
        Disegno f(QStringLiteral("25.0"), kLayers);
        CadGraphic* g =
            (*f.d.m_pLayers->Item(c.layer))->AddRectangle(c.figura.topLeft(), c.figura.bottomRight());
        if (c.id) g->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(*c.id));
        if (c.specchiata) g->SetProperty(QStringLiteral("Mirror"), std::int32_t(1));
        f.d.SelectLayerGraphics(0, 1000, 500, 0, c.mirror, c.sezione, c.testi);
        EXPECT_EQ(g->Selected(), c.attesa) << c.nome;
        EXPECT_EQ(f.d.m_pDoc->Selection().Count(), c.attesa ? 1 : 0) << c.nome;
        // Selecting in mirror mode also writes the mark, which keeps a later mirror pass from
        // taking the same graphic again.
        if (c.mirror && c.attesa) {
            EXPECT_EQ(Numero(*g, "Mirror"), 1) << c.nome;
        }
    }
}

TEST(DwgPrimitive, AGroupIsMeasuredByItsExtentsAndTheSelectionStartsEmpty) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    CadLayer* profili = *f.d.m_pLayers->Item(QStringLiteral("PROFILI"));
    // This line lies far outside the window of 0 to 100 and is selected by hand, so it can end
    // unselected only if the call drops the earlier selection.
    CadGraphic* fuori = profili->AddLine({2000, 0}, {2100, 0});
    fuori->Select();
    CadGraphic* gruppo = *f.G().Add();
    // The line goes into the group's own list, and it alone gives the group its extents, 0 to 50
    // both ways, inside the window.
    gruppo->Graphics().AddLine(0, 0, 50, 50);
    ASSERT_TRUE(gruppo->SetLayer(QStringLiteral("PROFILI")));
    gruppo->SetProperty(QStringLiteral("Info"), QStringLiteral("Gruppo"));
    f.d.SelectLayerGraphics(0, 100, 100, 0, false, -1, false);
    EXPECT_FALSE(fuori->Selected()) << "the selection is cleared first";
    EXPECT_TRUE(gruppo->Selected());
}

TEST(DwgPrimitive, MoveAndMirrorOfTheSelection) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    CadLayer* l = *f.d.m_pLayers->Item(QStringLiteral("PROFILI"));
    CadGraphic* a = l->AddLine({100, 0}, {150, 40});
    CadGraphic* b = l->AddLine({250, 10}, {300, 60});
    a->Select();
    b->Select();
    // Both lines turn about the middle of their common extents, not each about its own. X runs
    // from 100 to 300, so x becomes 400 - x: 100 goes to 300, 150 to 250 and 300 to 100. The steps
    // below carry on from these positions, so their order matters.
    f.d.MirrorSelection(true);
    EXPECT_DOUBLE_EQ(a->Vertices()[0].x, 300);
    EXPECT_DOUBLE_EQ(a->Vertices()[1].x, 250);
    EXPECT_DOUBLE_EQ(b->Vertices()[1].x, 100);
    EXPECT_DOUBLE_EQ(a->Vertices()[1].y, 40) << "left-right keeps Y";
    f.d.MirrorSelection(false); // about the middle of Y 0..60
    EXPECT_DOUBLE_EQ(a->Vertices()[0].y, 60);
    EXPECT_DOUBLE_EQ(b->Vertices()[1].y, 0);
    f.d.MoveSelection(10, -5);
    EXPECT_DOUBLE_EQ(a->Vertices()[0].x, 310);
    EXPECT_DOUBLE_EQ(a->Vertices()[0].y, 55);
    // A selection given moves instead of the drawing's.
    CadSelection altra;
    // The selection passed is empty, so nothing moves; had the drawing's own been used, the X
    // below would read 1310.
    f.d.MoveSelection(1000, 1000, &altra);
    EXPECT_DOUBLE_EQ(a->Vertices()[0].x, 310);
    // Nothing selected: the selection has no extents, a server error.
    f.d.m_pDoc->Selection().Clear();
    EXPECT_THROW(f.d.MirrorSelection(true), CadErrore);
    // No drawing: the pointer error.
    f.d.m_pDoc = nullptr;
    // A plain EXPECT_THROW would check the type alone; the catch is there to read the code as
    // well. This step stands last because the drawing's pointer is gone from here on.
    try {
        f.d.MoveSelection(1, 1);
        ADD_FAILURE() << "no error";
    } catch (const CadErrore& e) {
        EXPECT_EQ(e.codice, CadErrore::kPuntatore);
    }
}

TEST(DwgPrimitive, SectionRectanglesMergeFromGroupsAndValues) {
    Disegno f(QStringLiteral("25.0"), kLayers);
    zantest::Fissa* s = f.Sezione(1000);
    f.Sezione(500);
    // From values: the second X equal to the first is raised by 1.
    f.d.SetSectionRect(nullptr, 1, 100, 50, 100, 300, 10, 20);
    // The section number in the call counts from 1, while GetSezione counts from 0. The offsets
    // are added first: X 100 + 10 = 110 for both sides, the second then raised to 111, and Y 50 +
    // 20 = 70 and 300 + 20 = 320. The first rectangle is taken as it is, not merged with zeros.
    EXPECT_EQ(s->RettangoloProduzione, (RettangoloDisegno{110, 70, 111, 320}));
    // From a group: its extents as integers, merged with the box before.
    CadGraphic* g = *f.G().Add();
    g->Graphics().AddLine(50.7, 100, 400.2, 200.9);
    f.d.SetSectionRect(g, 1, 0, 0, 0, 0, 0, 0);
    // The group gives 50, 100, 400, 200 once the fractions are dropped. Merging takes the smaller
    // minima and the larger maxima: min(110, 50) = 50, min(70, 100) = 70, max(111, 400) = 400,
    // max(320, 200) = 320.
    EXPECT_EQ(s->RettangoloProduzione, (RettangoloDisegno{50, 70, 400, 320}));
    // A group of one point: both maxima raised.
    CadGraphic* p = *f.G().Add();
    p->Graphics().AddLine(700, 700, 700, 700);
    f.d.SetSectionRect(p, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(f.offerta.GetSezione(1)->RettangoloProduzione, (RettangoloDisegno{700, 700, 701, 701}));
    // No section there: nothing.
    f.d.SetSectionRect(nullptr, 0, 0, 0, 10, 10, 0, 0);
    f.d.SetSectionRect(nullptr, 3, 0, 0, 10, 10, 0, 0);
    // With two sections, numbers 0 and 3 lie just past either end; the first section must keep the
    // rectangle it had.
    EXPECT_EQ(s->RettangoloProduzione, (RettangoloDisegno{50, 70, 400, 320}));
}

TEST(DwgPrimitive, OriginOfASheetPartByItsBends) {
    CQuotaLamiera part;
    part.valori.assign(21, 0);
    // d0..d9 and d15, d16: sizes and flanges.
    const double v[] = {500, 300, 20, 30, 15, 25, 10, 12, 8, 9};
    for (size_t i = 0; i < 10; ++i)
        part.valori[i] = v[i];
    part.valori[15] = 5;
    part.valori[16] = 7;
    const double t = 1.5;
    // The first kind decides the shift along X (c), the second the shift along Y (e), which is
    // subtracted. Kind 9 gives no shift on its axis.
    struct Caso {
        int primo, secondo;
        double baseY;
        double c, e;
    };
    // Each bend crossed takes off sheet thickness, here 1.5. Kinds 0 and 9 give c = 30 + 20 - 3 =
    // 47. Kinds 9 and 2 give e = -14, so the origin rises from 100 to 114; kinds 9 and 3 give e =
    // 307 and bring it down to -207.
    const Caso casi[] = {
        {0, 9, 100, 30 + 20 - 2 * t, 0},
        {1, 9, 100, 20 + 500 + 30 - 2 * t, 0},
        {3, 9, 100, 20 + 500 + 30 + 15 + 25 - 4 * t, 0},
        {2, 0, 100, 0, 300 - 5},
        {9, 1, 100, 0, 2 * t},
        {9, 1, 0, 0, 0}, // a base at Y 0 takes no thickness
        {9, 2, 100, 0, -10 - 12 + 2 * t + 5},
        {9, 3, 100, 0, 8 + 300 + 9 - 2 * t - 7},
    };
    Disegno f(QStringLiteral("25.0"), kLayers);
    for (const Caso& c : casi) {
        const QPointF o = f.d.GetOrigineLamiera({1000, c.baseY}, nullptr, c.primo, c.secondo, t, part);
        EXPECT_DOUBLE_EQ(o.x(), 1000 + c.c) << c.primo << "/" << c.secondo;
        EXPECT_DOUBLE_EQ(o.y(), c.baseY - c.e) << c.primo << "/" << c.secondo;
    }
    // The graphic given moves by (c, -e).
    CadGraphic* g = f.G().AddLine(0, 0, 10, 0);
    // The graphic is moved by the shift, not placed at the returned origin: its start goes from
    // (0, 0) to (47, -307), and the base Y of 100 plays no part in that.
    f.d.GetOrigineLamiera({0, 100}, g, 0, 3, t, part);
    EXPECT_DOUBLE_EQ(g->Vertices()[0].x, 30 + 20 - 2 * t);
    EXPECT_DOUBLE_EQ(g->Vertices()[0].y, -(8 + 300 + 9 - 2 * t - 7));
    // A list too short for the kinds.
    CQuotaLamiera corta;
    corta.valori.assign(8, 1);
    // The length needed depends on the kinds asked for. Kinds 1 and 1 get by with eight values.
    // First kind 3 reads up to index 5, so five are too few; second kind 0 reads index 15, beyond
    // eight; second kind 3 reads index 16, one past a list of sixteen.
    EXPECT_NO_THROW(f.d.GetOrigineLamiera({0, 0}, nullptr, 1, 1, t, corta));
    EXPECT_THROW(f.d.GetOrigineLamiera({0, 0}, nullptr, 3, 9, t, Parte(5)), std::invalid_argument);
    EXPECT_THROW(f.d.GetOrigineLamiera({0, 0}, nullptr, 9, 0, t, corta), std::invalid_argument);
    EXPECT_THROW(f.d.GetOrigineLamiera({0, 0}, nullptr, 9, 3, t, Parte(16)), std::invalid_argument);
}
