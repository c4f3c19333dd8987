/*
 * Checks in memory how a module's records become drawing entities, with nothing written to disk.
 * Each test builds an infoPannelliSezione by hand and draws it by one of three routes: the CAD
 * objects alone, the block entries alone, or a whole view over several modules. It then reads the
 * entities back from the CadDrawing by index, so the order in which records are drawn is part of
 * what is fixed. Drawing block entries also changes the module, because each placed entry gets its
 * position and size written into it. Blocks have to be defined in the drawing before entries that
 * name them are inserted.
 */
#include "production/ModuleDrawing.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "tests/platform/cad/DxfLettura.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;

namespace {

// Takes both X values first and then both Y values, not two points. Fields that are not arguments
// keep their constructed values, and several tests rest on those defaults: the layer, the colour,
// the pen and the unset dimension offset.
infoOggettiCad Oggetto(int tipo, double x1, double x2, double y1, double y2, short vista = 1) {
    infoOggettiCad o;
    o.tipo = tipo;
    o.vista = vista;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = y1;
    o.Y2 = y2;
    return o;
}

// Draws only the CAD objects of one view; the module's block entries are not inserted. The group
// table lives only inside this call, so tests of grouping go through DisegnaVistaModuli instead.
// The module is const, so the same one can be drawn repeatedly with equal results.
CadDrawing Disegna(const infoPannelliSezione& m, short vista = 1, double ox = 0, double oy = 0) {
    CadDrawing d;
    CaricaLibreriaBlocchi(d);
    GruppiCad g;
    DisegnaOggettiCad(d, m, vista, ox, oy, g);
    return d;
}

// Keeps the drawing order, so a comparison also fixes which entity comes first, such as an outline
// before its hatch.
std::vector<CadKind> Tipi(const CadDrawing& d) {
    std::vector<CadKind> out;
    for (const CadEntity& e : d.Entities())
        out.push_back(e.tipo);
    return out;
}

} // namespace

TEST(ModuleDrawing, EachKindIsDrawnAsItsEntities) {
    using K = CadKind;
    struct Case {
        int tipo;
        std::vector<CadKind> attese;
    };
    // An empty list means that the kind is accepted but draws nothing. The rectangle kinds yield a
    // polyline here because their X2 is 300; with X2 = 0 kind 2 would give a line.
    const Case casi[] = {
        {1, {K::Line}},
        {2, {K::Polyline}},
        {3, {K::Line}},
        {4, {K::Dimension}},
        {5, {K::Dimension, K::Dimension, K::Dimension}},
        {6, {K::Dimension}},
        {7, {K::Dimension}},
        {8, {K::Line}},
        {9, {K::Polyline, K::Hatch}},
        {10, {K::DoubleLine}},
        {11, {K::Text}},
        {12, {}},
        {13, {K::Line}},
        {14, {}},
        {15, {}},
        {16, {}},
        {17, {K::Polyline, K::Hatch}},
    };
    // One record shape serves all the kinds, so it fills fields that only some of them read: the
    // attribute names the hatch pattern of kind 9 and the text belongs to kind 11.
    for (const Case& c : casi) {
        infoPannelliSezione m;
        infoOggettiCad o = Oggetto(c.tipo, 100, 300, 50, 400);
        o.attributo = 31;
        o.testo = QStringLiteral("T");
        m.OggettiCad.Add(o);
        const CadDrawing d = Disegna(m);
        EXPECT_EQ(Tipi(d), c.attese) << "kind " << c.tipo;
        EXPECT_EQ(m.OggettiCad.size(), 1u) << "the record stays in the list";
        // For the kinds that draw nothing this loop has no turns, and the comparison of the kinds
        // above is their whole check.
        for (const CadEntity& e : d.Entities()) {
            EXPECT_EQ(e.colore, -3) << "kind " << c.tipo;
            EXPECT_EQ(e.layer, QStringLiteral("int")) << "kind " << c.tipo;
        }
    }
}

TEST(ModuleDrawing, HatchesTakeTheirPatternAndScale) {
    infoPannelliSezione m;
    infoOggettiCad a = Oggetto(9, 0, 200, 0, 100);
    // The pattern number is cut to its whole part, not rounded: 31.7 gives ANSI31, where rounding
    // would give ANSI32. Kind 17 below has no attribute set and still gets its own fixed pattern.
    a.attributo = 31.7;
    m.OggettiCad.Add(a);
    m.OggettiCad.Add(Oggetto(17, 0, 200, 0, 100));
    const CadDrawing d = Disegna(m);
    ASSERT_EQ(d.Entities().size(), 4u);
    // Each record leaves two entities, outline then hatch, so the hatches stand at indexes 1 and
    // 3.
    EXPECT_EQ(d.Entities()[1].pattern, QStringLiteral("ANSI31"));
    EXPECT_EQ(d.Entities()[1].scalaPattern, 150);
    EXPECT_EQ(d.Entities()[3].pattern, QStringLiteral("NETWORK_GRID"));
    EXPECT_EQ(d.Entities()[3].scalaPattern, 150);
}

// The attribute has two meanings. The value 2.0 selects a dashed line and is not taken as a
// thickness, which stays 0; 0.35 is the thickness of a continuous line.
TEST(ModuleDrawing, LinePensFollowTheAttributeAndScale) {
    struct Case {
        double attributo, scala;
        QString stile;
        double scalaLinea, spessore;
    };
    // For dashed lines the scale is used only when positive: 0.2 is kept, while -1 and 0 both fall
    // back to 0.5. Continuous lines have scale 1 here.
    const Case casi[] = {
        {2.0, -1, QStringLiteral("DASHED"), 0.5, 0},  {2.0, 0, QStringLiteral("DASHED"), 0.5, 0},
        {2.0, 0.2, QStringLiteral("DASHED"), 0.2, 0}, {0.35, -1, QStringLiteral("CONTINUOUS"), 1, 0.35},
        {0, -1, QStringLiteral("CONTINUOUS"), 1, 0},
    };
    for (const Case& c : casi) {
        infoPannelliSezione m;
        infoOggettiCad o = Oggetto(1, 0, 100, 0, 0);
        o.attributo = c.attributo;
        o.scala = c.scala;
        m.OggettiCad.Add(o);
        const CadDrawing d = Disegna(m);
        ASSERT_EQ(d.Entities().size(), 1u);
        EXPECT_EQ(d.Entities()[0].stileLinea, c.stile) << c.attributo << " " << c.scala;
        EXPECT_EQ(d.Entities()[0].scalaLinea, c.scalaLinea) << c.attributo << " " << c.scala;
        EXPECT_EQ(d.Entities()[0].spessoreLinea, c.spessore) << c.attributo << " " << c.scala;
    }
    // A rectangle's outline follows the same pen rule as a line; its scale is left as constructed
    // and ends at the same 0.5.
    infoPannelliSezione m;
    infoOggettiCad r = Oggetto(2, 0, 100, 0, 50);
    r.attributo = 2.0;
    m.OggettiCad.Add(r);
    EXPECT_EQ(Disegna(m).Entities()[0].stileLinea, QStringLiteral("DASHED"));
    EXPECT_EQ(Disegna(m).Entities()[0].scalaLinea, 0.5);
}

// In kind 2, X2 is a width measured from X1, while Y1 and Y2 are both coordinates. A width of 0
// would make a flat polyline, so a single line is drawn in its place.
TEST(ModuleDrawing, RectanglesOfWidthZeroAreUprightLinesAndNegativeWidthsExtendLeft) {
    infoPannelliSezione m;
    m.OggettiCad.Add(Oggetto(2, 100, 0, 50, 400));
    m.OggettiCad.Add(Oggetto(2, 100, -60, 50, 400));
    // With the offset (1000, 2000) the first record runs from (1100, 2050) to (1100, 2400). The
    // second starts at 100 and goes 60 to the left, so it covers 40 to 100, which is 1040 to 1100
    // in the drawing.
    const CadDrawing d = Disegna(m, 1, 1000, 2000);
    ASSERT_EQ(d.Entities().size(), 2u);
    const CadEntity& l = d.Entities()[0];
    EXPECT_EQ(l.tipo, CadKind::Line);
    EXPECT_EQ(l.a.x, 1100);
    EXPECT_EQ(l.a.y, 2050);
    EXPECT_EQ(l.b.x, 1100);
    EXPECT_EQ(l.b.y, 2400);
    const auto r = d.EntityExtents(d.Entities()[1]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->left(), 1040) << "module offset added";
    EXPECT_EQ(r->right(), 1100);
}

TEST(ModuleDrawing, ATurnedSquareIsDrawnWholeFromItsEdgeAndItsSide) {
    // (X1, Y2) to (X2, Y1) is an edge; the square stands its side off that
    // edge, clockwise: a pack of side 400 given by its left and top corners,
    // a bypass band 160 deep below the lower right face of a pack, and the
    // edge alone without a side.
    const double h = 400 * 0.7071;
    struct Case {
        double x1, x2, y1, y2, lato;
        std::vector<CadPoint> angoli; // empty: a line
    };
    // In the second case the edge runs from (500, 200) to (600, 300). Its clockwise normal times
    // the side 160·√2 is (160, -160), which takes the edge's ends to (660, 40) and (760, 140). The
    // corners are listed as edge start, edge end, then the far side backwards, and the drawing
    // must keep that order.
    const Case casi[] = {
        {1000 - h,
         1000,
         2000,
         2000 - h,
         400,
         {{1000 - h, 2000 - h}, {1000, 2000}, {1000 + h, 2000 - h}, {1000, 2000 - 2 * h}}},
        {500, 600, 300, 200, 160 * std::sqrt(2.0), {{500, 200}, {600, 300}, {760, 140}, {660, 40}}},
        {100, 300, 50, 400, 0, {}},
    };
    for (const Case& c : casi) {
        infoPannelliSezione m;
        infoOggettiCad o = Oggetto(8, c.x1, c.x2, c.y1, c.y2);
        // The side travels in parametro, since the four coordinates are already used up by the
        // edge.
        o.parametro = c.lato;
        m.OggettiCad.Add(o);
        const CadDrawing d = Disegna(m, 1, 10, 20);
        ASSERT_EQ(d.Entities().size(), 1u) << c.lato;
        const CadEntity& e = d.Entities()[0];
        if (c.angoli.empty()) {
            EXPECT_EQ(e.tipo, CadKind::Line);
            EXPECT_DOUBLE_EQ(e.a.x, c.x1 + 10);
            EXPECT_DOUBLE_EQ(e.a.y, c.y2 + 20);
            EXPECT_DOUBLE_EQ(e.b.x, c.x2 + 10);
            EXPECT_DOUBLE_EQ(e.b.y, c.y1 + 20);
            continue;
        }
        EXPECT_EQ(e.tipo, CadKind::Polyline) << c.lato;
        // Only four points are stored; the closed flag supplies the side from the last corner back
        // to the first.
        EXPECT_TRUE(e.chiusa);
        ASSERT_EQ(e.punti.size(), 4u) << c.lato;
        for (size_t i = 0; i < 4; ++i) {
            // The tolerance covers the rounded factor 0.7071 in the expected corners; the drawn
            // ones need not repeat that rounding.
            EXPECT_NEAR(e.punti[i].x, c.angoli[i].x + 10, 0.05) << c.lato << " corner " << i;
            EXPECT_NEAR(e.punti[i].y, c.angoli[i].y + 20, 0.05) << c.lato << " corner " << i;
        }
    }
}

// The point c carries the place of the dimension line: its y counts for a horizontal dimension and
// its x for a vertical one. Here they are -50 + 80 = 30 and 1300 - 60 = 1240.
TEST(ModuleDrawing, DimensionsMeasureBetweenTheirPointsAndSitAtTheirOffset) {
    infoPannelliSezione m;
    m.OggettiCad.AddQuotaOrizzontale(-50, 0, 1200, 80, 1, 1, 0, QStringLiteral("QUOTE"), -1);
    m.OggettiCad.AddQuotaVerticale(1300, 0, 900, -60, 1, 1, 0, QStringLiteral("QUOTE"), -1);
    m.OggettiCad.Add(Oggetto(4, 500, 500, 0, 700));
    const CadDrawing d = Disegna(m);
    ASSERT_EQ(d.Entities().size(), 3u);
    const CadEntity& h = d.Entities()[0];
    EXPECT_FALSE(h.verticale);
    // The absolute value leaves open which of the two measured points comes first.
    EXPECT_EQ(std::abs(h.b.x - h.a.x), 1200);
    EXPECT_EQ(h.c.y, -50 + 80);
    const CadEntity& v = d.Entities()[1];
    EXPECT_TRUE(v.verticale);
    EXPECT_EQ(std::abs(v.b.y - v.a.y), 900);
    EXPECT_EQ(v.c.x, 1300 - 60) << "a negative offset places the line on the other side";
    EXPECT_TRUE(d.Entities()[2].verticale) << "kind 4 with X1 = X2 is vertical";
    EXPECT_EQ(d.Entities()[2].c.x, 500) << "no offset set: the line through the points";
    EXPECT_EQ(d.Entities()[0].layer, QStringLiteral("QUOTE"));
}

TEST(ModuleDrawing, OnlyTheNamedViewIsDrawnAndAnEmptyLayerIsInt) {
    infoPannelliSezione m;
    infoOggettiCad a = Oggetto(1, 0, 100, 0, 0, 1);
    // Clears the layer explicitly, so this covers a record with an empty name and not just one
    // left at its default.
    a.layer.clear();
    m.OggettiCad.Add(a);
    m.OggettiCad.Add(Oggetto(1, 0, 100, 0, 0, 3));
    infoOggettiCad b = Oggetto(1, 0, 100, 10, 10, 1);
    b.layer = QStringLiteral("SERRANDE");
    m.OggettiCad.Add(b);
    const CadDrawing d = Disegna(m, 1);
    ASSERT_EQ(d.Entities().size(), 2u);
    EXPECT_EQ(d.Entities()[0].layer, QStringLiteral("int"));
    EXPECT_EQ(d.Entities()[1].layer, QStringLiteral("SERRANDE"));
    EXPECT_EQ(Disegna(m, 2).Entities().size(), 0u);
}

TEST(ModuleDrawing, OneDrawingGroupPerGroupNumberAcrossModules) {
    std::vector<infoPannelliSezione> moduli(2);
    moduli[1].PosX = 2000;
    // Group -1 means no group: the fourth rectangle is drawn as entity 3 but appears in no list.
    for (int g : {5, 5, 6, -1}) {
        infoOggettiCad o = Oggetto(2, 0, 100, 0, 100);
        o.gruppo = g;
        moduli[0].OggettiCad.Add(o);
    }
    infoOggettiCad o = Oggetto(1, 0, 100, 0, 100);
    o.gruppo = 5;
    moduli[1].OggettiCad.Add(o);
    const CadDrawing d = DisegnaVistaModuli(moduli, 1);
    ASSERT_EQ(d.Entities().size(), 5u);
    ASSERT_EQ(d.Groups().size(), 2u);
    // Groups hold entity indexes into the whole drawing. Number 5 gathers entities 0 and 1 of the
    // first module and 4 of the second, so a group number must mean the same thing in all modules
    // of a view.
    EXPECT_EQ(d.Groups()[0], (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(d.Groups()[1], (std::vector<int>{2}));
    EXPECT_EQ(d.Entities()[4].a.x, 2000) << "the second module at its offset";
}

// One bad coordinate drops just its own object: the infinite X2 and the NaN in Y1 go, and the
// sound line after them is still drawn.
TEST(ModuleDrawing, AnObjectWithACoordinateThatIsNotFiniteIsLeftOut) {
    infoPannelliSezione m;
    m.OggettiCad.Add(Oggetto(1, 0, std::numeric_limits<double>::infinity(), 0, 0));
    m.OggettiCad.Add(Oggetto(2, 0, 100, std::numeric_limits<double>::quiet_NaN(), 0));
    m.OggettiCad.Add(Oggetto(1, 0, 100, 0, 0));
    EXPECT_EQ(Disegna(m).Entities().size(), 1u);
}

// The placement test below depends on this block and on its exact size; here it only has to exist
// with a width and height above 0.
TEST(ModuleDrawing, TheLibraryHoldsTheDamperBlade) {
    CadDrawing d;
    CaricaLibreriaBlocchi(d);
    const auto e = d.BlockExtents(QStringLiteral("Aletta"));
    ASSERT_TRUE(e);
    EXPECT_GT(e->width(), 0);
    EXPECT_GT(e->height(), 0);
}

TEST(ModuleDrawing, EntriesArePlacedByAlignmentAndReferenceAndTheirSizeIsWrittenBack) {
    // The blade is 100 x 12 in the library.
    struct Case {
        // Horizontal alignment 1 puts the block's left edge on the offset, 0 its right edge and 2
        // its centre. Vertically 4 is the bottom edge, 3 the top and 2 the centre; 5 and 6 also
        // measure from an edge of the reference. Reference 0 means none.
        const char* nome;
        int h, v;
        double maxW, maxH;
        short rifX, rifY;
        double fX, fY;
        int conta;
        double x, y, w, hh; // expected, module coordinates
    };
    // Right top gives 500 - 100 = 400 and 300 - 12 = 288. A count of 2 lifts the entry by two of
    // its own heights, 300 + 2 · 12 = 324. A factor multiplies the reference's size: 1000 + 1.0 ·
    // 100 + 500 = 1600. Alignment 5 reaches the far edge even with factor 0. Scaling needs both
    // maxima above 0.
    const Case casi[] = {
        {"left bottom", 1, 4, -1, -1, 0, 0, 0, 0, 0, 500, 300, 100, 12},
        {"right top", 0, 3, -1, -1, 0, 0, 0, 0, 0, 400, 288, 100, 12},
        {"centre", 2, 2, -1, -1, 0, 0, 0, 0, 0, 450, 294, 100, 12},
        {"scaled to the maxima", 1, 4, 200, 30, 0, 0, 0, 0, 0, 500, 300, 200, 30},
        {"one maximum 0: not scaled", 1, 4, 0, 30, 0, 0, 0, 0, 0, 500, 300, 100, 12},
        {"stacked twice", 1, 4, -1, -1, 0, 0, 0, 0, 2, 500, 324, 100, 12},
        // reference 1 is the first entry, at (1000, 2000) and 100 x 12
        {"right of the reference", 1, 4, -1, -1, 1, 0, 1.0, 0, 0, 1100 + 500, 300, 100, 12},
        {"above the reference", 1, 4, -1, -1, 0, 1, 0, 1.0, 0, 500, 2012 + 300, 100, 12},
        {"negative factor: absolute", 1, 4, -1, -1, 1, 1, -1, -1, 0, 500, 300, 100, 12},
        {"on the reference's far edge", 1, 5, -1, -1, 0, 1, 0, 0, 0, 500, 2012 + 300, 100, 12},
        {"on the reference's near edge", 1, 6, -1, -1, 0, 1, 0, 0, 0, 500, 2000 + 300, 100, 12},
    };
    for (const Case& c : casi) {
        infoPannelliSezione m;
        // A reference counts back from the entry that uses it: 1 is the entry just before, which
        // in this list of two is the first. That entry's written-back place and size are what the
        // second builds on, so it has to come earlier in the list.
        infoDwg rif;
        rif.blocco = QStringLiteral("Aletta");
        rif.vista = 1;
        rif.offsetX = 1000;
        rif.offsetY = 2000;
        m.Disegni.push_back(rif);
        infoDwg e;
        e.blocco = QStringLiteral("Aletta");
        e.vista = 1;
        e.offsetX = 500;
        e.offsetY = 300;
        e.allineamentoH = c.h;
        e.allineamentoV = c.v;
        e.larghezzaMax = c.maxW;
        e.altezzaMax = c.maxH;
        e.riferimentoX = c.rifX;
        e.riferimentoY = c.rifY;
        e.fattoreX = c.fX;
        e.fattoreY = c.fY;
        e.conta = c.conta;
        e.layer = QStringLiteral("SERRANDE");
        m.Disegni.push_back(e);
        CadDrawing d;
        CaricaLibreriaBlocchi(d);
        GruppiCad g;
        // The return value counts the entries actually inserted, here the reference and the entry
        // under test.
        ASSERT_EQ(InserisciDisegni(d, m, 1, 10000, 0, g), 2) << c.nome;
        const infoDwg& out = m.Disegni[1];
        // The written-back position stays in module coordinates; the offset of 10000 goes only
        // into the inserted entity, as the extents below show.
        EXPECT_DOUBLE_EQ(out.posizioneX, c.x) << c.nome;
        EXPECT_DOUBLE_EQ(out.posizioneY, c.y) << c.nome;
        EXPECT_DOUBLE_EQ(out.larghezza, c.w) << c.nome;
        EXPECT_DOUBLE_EQ(out.altezza, c.hh) << c.nome;
        const auto ext = d.EntityExtents(d.Entities()[1]);
        ASSERT_TRUE(ext) << c.nome;
        EXPECT_NEAR(ext->left(), c.x + 10000, 1e-9) << c.nome << ": the module offset is added";
        EXPECT_NEAR(ext->width(), c.w, 1e-9) << c.nome;
        EXPECT_EQ(d.Entities()[1].layer, QStringLiteral("SERRANDE"));
    }
}

TEST(ModuleDrawing, AnEntryOfAnotherViewOrAMissingBlockIsLeftAsItWas) {
    infoPannelliSezione m;
    infoDwg a;
    a.blocco = QStringLiteral("Nessuno");
    a.vista = 1;
    m.Disegni.push_back(a);
    infoDwg b;
    b.blocco = QStringLiteral("Aletta");
    b.vista = 3;
    m.Disegni.push_back(b);
    CadDrawing d;
    CaricaLibreriaBlocchi(d);
    GruppiCad g;
    EXPECT_EQ(InserisciDisegni(d, m, 1, 0, 0, g), 0);
    EXPECT_TRUE(d.Entities().empty());
    // The size keeps its constructed -1, so an entry that was not placed can be told from one that
    // was.
    EXPECT_EQ(m.Disegni[0].larghezza, -1);
    EXPECT_EQ(m.Disegni[1].larghezza, -1);
}

// A block turned half round or mirrored keeps the box its alignment gives
// it and is drawn the other way within it; the mirror flag alone (the mark
// of an entry the unit moved) and the record's unset rotation draw it as it
// stands.
TEST(ModuleDrawing, AHalfTurnOrAMirrorDrawsTheBlockTheOtherWayInItsBox) {
    // The rotation goes into valori[0] in radians, the mirror factor into valori[1] and the mirror
    // flag into flag[0]. The last two fields say whether the X and Y scales of the insert must
    // come out negative.
    struct Caso {
        const char* nome;
        double rotazione;
        unsigned char specchio;
        double fattore;
        bool sx, sy;
    };
    const double pi = std::acos(-1.0);
    // A half turn reverses both axes and a mirror only X, so together X is reversed twice and only
    // Y stays negative. The mirror needs the flag and the factor 1.0 together. A rotation of -1
    // counts as unset, not as an angle of one radian.
    const Caso casi[] = {
        {"as it stands", 0, 0, 0, false, false},
        {"unset rotation", -1, 0, -1, false, false},
        {"half turn back", -pi, 0, 0, true, true},
        {"full turn", -2 * pi, 0, 0, false, false},
        {"mirrored", 0, 1, 1.0, true, false},
        {"mark only", 0, 1, 0, false, false},
        {"mirrored and turned", -pi, 1, 1.0, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CadDrawing d;
        CadBlock b;
        b.nome = QStringLiteral("Freccia");
        CadEntity l;
        l.tipo = CadKind::Line;
        // The block is 100 x 40 and its origin is off its corner on purpose: a placement that
        // forgot to allow for this would miss the expected box by 10 and 5.
        l.a = {-10, 5};
        l.b = {90, 45};
        b.entita.push_back(l);
        d.DefineBlock(b);
        infoPannelliSezione m;
        infoDwg e;
        e.blocco = b.nome;
        e.vista = 4;
        e.offsetX = 1000;
        e.offsetY = 200;
        e.allineamentoH = 1;
        e.allineamentoV = 4;
        e.valori[0] = c.rotazione;
        e.valori[1] = c.fattore;
        e.flag[0] = c.specchio;
        m.Disegni.push_back(e);
        GruppiCad g;
        ASSERT_EQ(InserisciDisegni(d, m, 4, 500, 0, g), 1);
        const CadEntity& ins = d.Entities().back();
        EXPECT_EQ(ins.scalaX < 0, c.sx);
        EXPECT_EQ(ins.scalaY < 0, c.sy);
        const auto ext = d.EntityExtents(ins);
        ASSERT_TRUE(ext);
        EXPECT_NEAR(ext->left(), 1500, 1e-9);
        // The rectangle's top is its smaller y, so this is the lower edge of the box in the
        // drawing.
        EXPECT_NEAR(ext->top(), 200, 1e-9);
        EXPECT_NEAR(ext->width(), 100, 1e-9);
        EXPECT_NEAR(ext->height(), 40, 1e-9);
        // The block's first point lands where the turn takes it.
        const double x = ins.a.x + ins.scalaX * l.a.x, y = ins.a.y + ins.scalaY * l.a.y;
        // Unturned, the insertion x is 1510, and 1510 - 10 = 1500. Reversed it is 1590, so the
        // first point lands at 1590 + 10 = 1600 and the second at 1590 - 90 = 1500. The extents
        // alone could not tell these two apart.
        EXPECT_NEAR(x, c.sx ? 1600 : 1500, 1e-9);
        EXPECT_NEAR(y, c.sy ? 240 : 200, 1e-9);
    }
}
