#include "sections/framework/BaseSect.h"

#include "offer/Offer.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/DamperUnit.h"
#include "tests/support/DemoCatalogue.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;
using zantest::ModelFixture;
namespace demo = zantest::demo;

namespace {

constexpr auto add = &zantest::AddDamperSection;
constexpr auto sizeUnit = &zantest::SizeDamperUnit;

int count(const CArrayCad& cad, short view, int kind) {
    int n = 0;
    for (const infoOggettiCad& c : cad)
        n += c.vista == view && c.tipo == kind;
    return n;
}

int blades(const infoPannelliSezione& m, short view) {
    int n = 0;
    for (const infoDwg& d : m.Disegni)
        n += d.vista == view;
    return n;
}

bool hasLine(const CArrayCad& cad, short view, double x1, double y1, double x2, double y2) {
    for (const infoOggettiCad& c : cad)
        if (c.vista == view && c.tipo == 1 && c.X1 == x1 && c.Y1 == y1 && c.X2 == x2 && c.Y2 == y2)
            return true;
    return false;
}

struct Outlines : ModelFixture {
    COffer o;
    CBaseSect* s = nullptr;
    infoPannelliSezione m;
    void SetUp() override {
        ModelFixture::SetUp();
        sizeUnit(o);
        s = add(o, SezCameraMiscela);
        ASSERT_NE(s, nullptr);
        s->TelaioSerranda1 = 30;
        s->TelaioSerranda2 = 20;
    }
};

} // namespace

// End face, elevations: the rectangle and eight frame corners in views 1
// and 3, the blades of a damper that is not rotated along its height in
// both; the frame sizes come from the owning section.
TEST_F(Outlines, EndFaceElevations) {
    s->AltezzaExtraCad = 55;
    s->AddSerrandaCadA(&m, 1000, 140, 200, 950, 1, 750, 1, false, false, -1, nullptr, 0);
    EXPECT_EQ(s->AltezzaExtraCad, 0);
    for (short v : {short(1), short(3)}) {
        EXPECT_EQ(count(m.OggettiCad, v, 2), 1);
        EXPECT_EQ(count(m.OggettiCad, v, 1), 8);
        EXPECT_EQ(blades(m, v), 7); // 750 / 100
        EXPECT_TRUE(hasLine(m.OggettiCad, v, 1000, 950 + 30, 1000 + 20, 950 + 30));
        EXPECT_TRUE(hasLine(m.OggettiCad, v, 1140, 200 - 30, 1140, 200));
    }
    for (const infoOggettiCad& c : m.OggettiCad) {
        EXPECT_EQ(c.layer, "SERRANDE");
        EXPECT_EQ(c.proprietario, s->Posizione);
        EXPECT_EQ(c.gruppo, m.OggettiCad[0].gruppo);
        EXPECT_EQ(c.attributo, 0);
    }
    EXPECT_EQ(m.Disegni[0].layer, "SERRANDE");
    EXPECT_EQ(m.Disegni[0].gruppo, m.OggettiCad[0].gruppo);

    // A rotated damper shows no blades in the elevations; the owning
    // section's frame sizes are used.
    infoPannelliSezione m2;
    CBaseSect* other = add(o, SezCameraMiscela);
    other->TelaioSerranda1 = 50;
    other->TelaioSerranda2 = 10;
    s->AddSerrandaCadA(&m2, 1000, 140, 200, 950, 1, 750, 1, false, true, -1, other, 0);
    EXPECT_TRUE(m2.Disegni.empty());
    EXPECT_TRUE(hasLine(m2.OggettiCad, 1, 1000, 950 + 50, 1000 + 10, 950 + 50));
}

// End face, plan: Y2 becomes Y1 + the size, the rectangle DEPTH wide in view
// 4 only; rotated dampers get their blades in views 4 and 5 on layer "0";
// the lower uprights cross the bottom edge.
TEST_F(Outlines, EndFacePlan) {
    s->AddSerrandaCadA(&m, 1000, 140, 300, 0, 4, 600, 1, false, true, -1, nullptr, 0);
    ASSERT_EQ(count(m.OggettiCad, 4, 2), 1);
    const infoOggettiCad& r = m.OggettiCad[0];
    EXPECT_EQ(r.X2, o.DampDepth);
    EXPECT_EQ(r.Y2, 900);
    EXPECT_EQ(count(m.OggettiCad, 4, 1), 8);
    EXPECT_EQ(count(m.OggettiCad, 1, 1) + count(m.OggettiCad, 3, 1), 0);
    EXPECT_TRUE(hasLine(m.OggettiCad, 4, 1000, 300 - 30, 1000, 300 + 30));
    EXPECT_TRUE(hasLine(m.OggettiCad, 4, 1140, 300 - 30, 1140, 300 + 30));
    EXPECT_EQ(blades(m, 4), 6);
    EXPECT_EQ(blades(m, 5), 6);
    EXPECT_EQ(m.Disegni[0].layer, "0");
    infoPannelliSezione m2;
    s->AddSerrandaCadA(&m2, 1000, 140, 300, 0, 4, 600, 1, false, false, -1, nullptr, 0);
    EXPECT_TRUE(m2.Disegni.empty());
}

// The owner of the end-face outline: -1 means the position, except on the
// upper deck; the fan always takes its position; the no-owner flag forces
// -1. The upper-face outline has no deck and fan exceptions.
TEST_F(Outlines, Owners) {
    CBaseSect* fan = add(o, SezVentilatore);
    ASSERT_NE(fan, nullptr);
    struct Case {
        const char* what;
        CBaseSect* sect;
        int owner;
        bool onTop, noOwner;
        int a, b;
    } cases[] = {
        {"-1 is the position", s, -1, false, false, s->Posizione, s->Posizione},
        {"a given owner", s, 7, false, false, 7, 7},
        {"upper deck keeps -1", s, -1, true, false, -1, s->Posizione},
        {"no-owner flag", s, 7, false, true, -1, -1},
        {"the fan's position", fan, 7, true, false, fan->Posizione, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.sect->OnTop = c.onTop;
        c.sect->SenzaProprietario = c.noOwner;
        infoPannelliSezione a, b;
        c.sect->AddSerrandaCadA(&a, 0, 140, 0, 500, 1, 500, 1, false, false, c.owner, nullptr, 0);
        c.sect->AddSerrandaCadB(&b, 0, 500, 0, 140, 1, false, false, 500, 1, c.owner, nullptr, 0);
        EXPECT_EQ(a.OggettiCad[0].proprietario, c.a);
        EXPECT_EQ(a.Disegni[0].proprietario, c.a);
        EXPECT_EQ(b.OggettiCad[0].proprietario, c.b);
        c.sect->OnTop = 0;
        c.sect->SenzaProprietario = 0;
    }
}

// Dashed outlines carry attribute 2 and the dash scale on every object.
TEST_F(Outlines, DashedOutlines) {
    s->AddSerrandaCadA(&m, 0, 140, 0, 500, 1, 500, 1, true, false, -1, nullptr, 0);
    s->AddSerrandaCadB(&m, 0, 500, 0, 140, 4, false, true, 500, 1, -1, nullptr, 0);
    s->AddSerrandaCadC(&m, 0, 500, 0, 140, 1, false, true, 0, 500, false, nullptr);
    ASSERT_FALSE(m.OggettiCad.empty());
    for (const infoOggettiCad& c : m.OggettiCad) {
        EXPECT_EQ(c.attributo, 2.0);
        EXPECT_DOUBLE_EQ(c.scala, s->GetScalaTratteggio());
    }
}

// Upper face, elevations: rectangle, stubs and uprights in views 1 and 3,
// blades laid along the size; a heat-recovery section's dashed outline has
// no owner there.
TEST_F(Outlines, UpperFaceElevations) {
    s->AddSerrandaCadB(&m, 400, 800, 1000, 1140, 1, false, false, 800, 1, -1, nullptr, 0);
    for (short v : {short(1), short(3)}) {
        EXPECT_EQ(count(m.OggettiCad, v, 2), 1);
        EXPECT_EQ(count(m.OggettiCad, v, 1), 8);
        EXPECT_EQ(blades(m, v), 8);
        EXPECT_TRUE(hasLine(m.OggettiCad, v, 400 - 30, 1140, 400, 1140));
        EXPECT_TRUE(hasLine(m.OggettiCad, v, 1200 + 30, 1000, 1200 + 30, 1000 + 20));
    }
    EXPECT_EQ(m.Disegni[0].layer, "0");
    EXPECT_DOUBLE_EQ(m.Disegni[1].offsetX - m.Disegni[0].offsetX, o.PassoAlette);

    CBaseSect* rec = add(o, SezRecuperatoreStatico);
    ASSERT_NE(rec, nullptr);
    infoPannelliSezione r;
    rec->AddSerrandaCadB(&r, 400, 800, 1000, 1140, 1, false, true, 800, 1, 5, nullptr, 0);
    rec->AddSerrandaCadB(&r, 400, 800, 1000, 1140, 0, false, true, 800, 1, 5, nullptr, 0);
    for (const infoOggettiCad& c : r.OggettiCad)
        EXPECT_EQ(c.proprietario, c.vista == 1 || c.vista == 3 ? -1 : 5) << c.vista;
}

// Upper face, plan: the outer frame is left out for a near damper unless
// the 40 mm option is on.
TEST_F(Outlines, UpperFacePlanFrame) {
    struct Case {
        short face;
        bool near;
        int rects;
    } cases[] = {{4, false, 2}, {5, false, 2}, {4, true, 1}, {5, true, 1}};
    for (const Case& c : cases) {
        infoPannelliSezione p;
        s->AddSerrandaCadB(&p, 400, 800, 100, 240, c.face, c.near, false, 800, 1, -1, nullptr, 0);
        EXPECT_EQ(count(p.OggettiCad, c.face, 2), c.rects) << c.face << c.near;
        EXPECT_EQ(int(p.OggettiCad.size()), c.rects);
        if (c.rects == 2) {
            const infoOggettiCad& f = p.OggettiCad[1];
            EXPECT_EQ(f.X1, 370);
            EXPECT_EQ(f.X2, 860);
            EXPECT_EQ(f.Y1, 70);
            EXPECT_EQ(f.Y2, 270);
        }
    }
}

// Upper face, end views: drawn in view 0 with the restricted-view flag and
// mirrored into view 2 with its own group; a dashed outline only where the
// section starts (view 0) or ends (view 2) its run.
TEST_F(Outlines, UpperFaceEndViews) {
    CBaseSect* mid = add(o, SezCameraMiscela);
    add(o, SezCameraMiscela);
    ASSERT_NE(mid, nullptr);
    m.BaseModulo = 1200;
    const double Wm = 1200 + 2 * o.GetProfiloSerieUnita();
    s->AddSerrandaCadB(&m, 100, 500, 0, 140, 2, false, false, 500, 1, -1, nullptr, 0);
    ASSERT_EQ(m.OggettiCad.size(), 18u);
    EXPECT_EQ(count(m.OggettiCad, 0, 2), 1);
    EXPECT_EQ(count(m.OggettiCad, 2, 2), 1);
    const infoOggettiCad& a = m.OggettiCad[0];
    const infoOggettiCad& b = m.OggettiCad[1];
    EXPECT_TRUE(a.vistaRistretta);
    EXPECT_EQ(a.vista, 0);
    EXPECT_EQ(b.vista, 2);
    EXPECT_NE(a.gruppo, b.gruppo);
    EXPECT_DOUBLE_EQ(b.X1, Wm - 100 - 500);

    struct Case {
        CBaseSect* sect;
        bool dashed;
        int v0, v2;
    } cases[] = {{mid, false, 9, 9}, {mid, true, 0, 0}};
    for (const Case& c : cases) {
        ASSERT_FALSE(c.sect->IsPrimaSezione() && c.sect->IsUltimaSezione());
        infoPannelliSezione p;
        c.sect->AddSerrandaCadB(&p, 100, 500, 0, 140, 0, false, c.dashed, 500, 1, -1, nullptr, 0);
        int v0 = 0, v2 = 0;
        for (const infoOggettiCad& x : p.OggettiCad) {
            v0 += x.vista == 0;
            v2 += x.vista == 2;
        }
        EXPECT_EQ(v0, c.sect->IsPrimaSezione() || !c.dashed ? 9 : 0) << c.dashed;
        EXPECT_EQ(v2, c.sect->IsUltimaSezione() || !c.dashed ? 9 : 0) << c.dashed;
    }
}

// Side face: the elevation by inspection side and side value; the plan's
// blades start DEPTH below Y2 on the inspection wall, the uprights point
// away from the damper or into it.
TEST_F(Outlines, SideFaceByInspectionSide) {
    struct Case {
        int inspection;
        double side;
        bool dashed;
        short elevation;
        double bladeY, stubFrom;
    } cases[] = {
        {1, 0, false, 1, 100, 210}, {1, 1, false, 3, 240, 240}, {0, 0, false, 3, 240, 240},
        {0, 1, false, 1, 100, 210}, {1, 0, true, 1, 0, 240},    {1, 1, true, 3, 0, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inspection << " " << c.side << " " << c.dashed);
        o.latoispezione = c.inspection;
        infoPannelliSezione e, p;
        s->AddSerrandaCadC(&e, 400, 600, 100, 240, 1, false, c.dashed, c.side, 600, false, nullptr);
        EXPECT_EQ(count(e.OggettiCad, c.elevation, 2), 2);
        EXPECT_EQ(int(e.OggettiCad.size()), 2);
        s->AddSerrandaCadC(&p, 400, 600, 100, 240, 4, false, c.dashed, c.side, 600, false, nullptr);
        EXPECT_EQ(count(p.OggettiCad, 4, 2), 1);
        EXPECT_EQ(count(p.OggettiCad, 4, 1), 8);
        if (c.dashed) {
            EXPECT_TRUE(p.Disegni.empty());
        } else {
            ASSERT_EQ(blades(p, 4), 6);
            EXPECT_DOUBLE_EQ(p.Disegni[0].offsetY, c.bladeY + (o.DampDepth - o.LarghezzaAletta) / 2);
        }
        EXPECT_TRUE(hasLine(p.OggettiCad, 4, 400 - 20, c.stubFrom, 400 - 20, c.stubFrom + 30));
    }
}

// Side face, end views: rotated dampers that are not dashed show straight
// blades in that view, owned by the section, without a group, at X1 or
// DEPTH before it.
TEST_F(Outlines, SideFaceEndViews) {
    struct Case {
        short face;
        int inspection;
        double side;
        double bladeX1;
    } cases[] = {{0, 1, 0, 400}, {0, 1, 1, 400 - 140}, {2, 1, 0, 400 - 140}, {2, 0, 0, 400}};
    for (const Case& c : cases) {
        o.latoispezione = c.inspection;
        infoPannelliSezione p;
        s->AddSerrandaCadC(&p, 400, 600, 100, 700, c.face, false, false, c.side, 600, true, nullptr);
        EXPECT_EQ(count(p.OggettiCad, c.face, 2), 1);
        EXPECT_EQ(count(p.OggettiCad, c.face, 1), 4);
        ASSERT_EQ(blades(p, c.face), 6);
        const double D = o.DampDepth;
        EXPECT_DOUBLE_EQ(p.Disegni[0].offsetX, D + c.bladeX1 - (D - o.LarghezzaAletta) / 2);
        EXPECT_EQ(p.Disegni[0].gruppo, -1);
        EXPECT_EQ(p.Disegni[0].proprietario, s->Posizione);
        infoPannelliSezione q;
        s->AddSerrandaCadC(&q, 400, 600, 100, 700, c.face, false, true, c.side, 600, true, nullptr);
        EXPECT_TRUE(q.Disegni.empty());
    }
}

// A value that is not finite draws nothing; a missing module is ignored.
TEST_F(Outlines, NotFiniteDrawsNothing) {
    const double bad[] = {NAN, INFINITY, -INFINITY};
    for (double b : bad) {
        s->AddSerrandaCadA(&m, b, 140, 0, 500, 1, 500, 1, false, false, -1, nullptr, 0);
        s->AddSerrandaCadA(&m, 0, 140, 0, 500, 4, b, 1, false, true, -1, nullptr, 0);
        s->AddSerrandaCadB(&m, 0, 500, b, 140, 1, false, false, 500, 1, -1, nullptr, 0);
        s->AddSerrandaCadC(&m, 0, 500, 0, b, 4, false, false, 0, 500, false, nullptr);
        s->AddSerrandaCadC(&m, 0, 500, 0, 140, 4, false, false, b, 500, false, nullptr);
    }
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_TRUE(m.Disegni.empty());
    s->AddSerrandaCadA(nullptr, 0, 140, 0, 500, 1, 500, 1, false, false, -1, nullptr, 0);
    s->AddSerrandaCadB(nullptr, 0, 500, 0, 140, 1, false, false, 500, 1, -1, nullptr, 0);
    s->AddSerrandaCadC(nullptr, 0, 500, 0, 140, 1, false, false, 0, 500, false, nullptr);
}
