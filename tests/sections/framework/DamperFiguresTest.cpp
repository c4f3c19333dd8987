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

bool allFinite(const CArrayCad& cad) {
    for (const infoOggettiCad& o : cad)
        if (!std::isfinite(o.X1) || !std::isfinite(o.X2) || !std::isfinite(o.Y1) || !std::isfinite(o.Y2))
            return false;
    return true;
}

// The slanted blade lines (neither horizontal nor upright) of one view.
int slanted(const CArrayCad& cad, short view) {
    int n = 0;
    for (const infoOggettiCad& o : cad)
        if (o.vista == view && o.tipo == 1 && o.X1 != o.X2 && o.Y1 != o.Y2) ++n;
    return n;
}

} // namespace

// H 160: d 104, five pitches rounded to four of 26; the blades run from
// X0 + 28 to the far end - 28; the frame and both flanges on the damper layer.
TEST_F(ModelFixture, A160mmDamperHasFourPitchesOf26) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    infoPannelliSezione m;
    s->AddSerrandaCadBase(1, 800, 600, &m, 1000, 0, s);
    ASSERT_FALSE(m.OggettiCad.empty());
    double minX = 1e9, maxX = -1e9;
    for (const infoOggettiCad& c : m.OggettiCad) {
        EXPECT_EQ(c.layer, QStringLiteral("SERRANDE"));
        EXPECT_EQ(c.vista, 1);
        EXPECT_EQ(c.proprietario, s->Posizione);
        EXPECT_EQ(c.gruppo, m.OggettiCad[0].gruppo);
        if (c.tipo == 1 && c.X1 != c.X2 && c.Y1 != c.Y2) {
            minX = std::min({minX, c.X1, c.X2});
            maxX = std::max({maxX, c.X1, c.X2});
            EXPECT_DOUBLE_EQ(std::abs(c.X2 - c.X1), 26);
        }
    }
    EXPECT_DOUBLE_EQ(minX, 1000 - 160 + 28);
    EXPECT_DOUBLE_EQ(maxX, 1000 - 28);
    EXPECT_EQ(slanted(m.OggettiCad, 1), 8); // two blades (top and bottom edge) per pitch
    int flanges = 0;
    for (const infoOggettiCad& c : m.OggettiCad)
        flanges += c.tipo == 2;
    EXPECT_EQ(flanges, 2);
    EXPECT_TRUE(allFinite(m.OggettiCad));
    // The no-owner flag gives -1; each figure takes its own group.
    s->SenzaProprietario = 1;
    infoPannelliSezione m2;
    s->AddSerrandaCadBase(1, 800, 600, &m2, 1000, 0, s);
    EXPECT_EQ(m2.OggettiCad[0].proprietario, -1);
    EXPECT_EQ(m2.OggettiCad[0].gruppo, m.OggettiCad[0].gruppo + 1);
}

// Lengths that give no pitch or an endless pattern draw a bounded figure
// with finite coordinates: a lying damper of length 0 and a 160 mm damper
// of a fan whose height is below the frame.
TEST_F(ModelFixture, DamperPatternsOfNoLengthEnd) {
    struct Case {
        const char* what;
        double y, yFine;
        bool plan;
    } cases[] = {
        {"no length, end from the outer height", 0, 0, false},
        {"no length in plan", 100, 100, true},
        {"one pitch", 0, 120, true},
        {"a long damper", 0, 2400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        CBaseSect* s = add(o, SezCameraMiscela);
        infoPannelliSezione m;
        s->AddSerrandaCadBase2(500, c.y, &m, 300, c.yFine, c.plan, false, false, true);
        EXPECT_TRUE(allFinite(m.OggettiCad));
        EXPECT_LT(m.OggettiCad.size(), 5000u);
        // Every object appears in both views.
        int va = 0, vb = 0;
        for (const infoOggettiCad& x : m.OggettiCad) {
            va += x.vista == (c.plan ? 4 : 1);
            vb += x.vista == (c.plan ? 5 : 3);
        }
        EXPECT_EQ(va, vb);
    }
}

// The end-view variant mirrors its second copy across the module width.
TEST_F(ModelFixture, AnEndViewLyingDamperIsMirroredIntoView2) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    infoPannelliSezione m;
    m.BaseModulo = 1200;
    s->AddSerrandaCadBase2(500, 0, &m, 300, 600, false, true, false, true);
    const double Wm = 1200 + 2 * o.GetProfiloSerieUnita();
    const size_t half = m.OggettiCad.size() / 2;
    ASSERT_GT(half, 0u);
    const infoOggettiCad& a = m.OggettiCad[0];
    const infoOggettiCad& b = m.OggettiCad[1];
    EXPECT_EQ(a.vista, 0);
    EXPECT_EQ(b.vista, 2);
    EXPECT_NE(a.gruppo, b.gruppo);
    EXPECT_DOUBLE_EQ(b.X1, Wm - a.X1);
    EXPECT_DOUBLE_EQ(b.X2, Wm - a.X2);
}

// The hood's top edge is 200 long and its bottom edge 50 in every view
// where they are drawn, mirrored or not; the elevations' upright is a
// rectangle of width 0.
TEST_F(ModelFixture, HoodEdges) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    for (int mirror : {0, 1})
        for (short face : {short(1), short(0), short(2)}) {
            SCOPED_TRACE(testing::Message() << "face " << face << " mirror " << mirror);
            infoPannelliSezione m;
            s->AddCuffiaCad(face, 500, 300, &m, 1000, mirror, 0, false);
            int top = 0, bottom = 0, upright = 0;
            for (const infoOggettiCad& c : m.OggettiCad) {
                if (c.tipo == 2 && c.X2 == 0) ++upright;
                if (c.tipo != 1 || c.Y1 != c.Y2) continue;
                if (c.Y1 == 500) {
                    EXPECT_DOUBLE_EQ(std::abs(c.X2 - c.X1), 200);
                    ++top;
                }
                if (c.Y1 == 200) {
                    EXPECT_DOUBLE_EQ(std::abs(c.X2 - c.X1), 50);
                    ++bottom;
                }
            }
            const int views = face == 1 ? 2 : 1;
            EXPECT_EQ(top, views);
            EXPECT_EQ(bottom, views);
            EXPECT_EQ(upright, face == 1 ? 2 : 0);
        }
}

// A 70 mm element of 300 mm gives slats every 70 mm while one fits
// (300: four), in view 1 and again in view 3; of height 0 no slat.
TEST_F(ModelFixture, SeventyMillimetreElementSlats) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    for (auto [height, slats] : {std::pair{300.0, 4}, std::pair{0.0, 0}, std::pair{70.0, 0}}) {
        infoPannelliSezione m;
        s->AddElemento70Cad(1, 800, height, &m, 1000, s);
        EXPECT_EQ(slanted(m.OggettiCad, 1), slats) << height;
        EXPECT_EQ(slanted(m.OggettiCad, 3), slats) << height;
        EXPECT_TRUE(allFinite(m.OggettiCad));
    }
}

// A lying 160 mm damper: the zigzag of each edge runs on without a break
// into its tail (the even blade count puts the tail after a first half),
// and the tail ends on the edge where the far frame line starts, within
// the tail's truncation to whole millimetres; the flanges run from y + 3
// down to y and from the end down to the end - 3.
TEST_F(ModelFixture, ALyingDamperZigzagRunsIntoItsFarFrame) {
    struct Case {
        const char* what;
        double yFine;
    } cases[] = {
        {"160, pitch 26", 160},
        {"186, pitch 21.67", 186},
        {"300", 300},
        {"2400", 2400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        COffer o;
        sizeUnit(o);
        CBaseSect* s = add(o, SezCameraMiscela);
        infoPannelliSezione m;
        const double x = 500, w = 300;
        s->AddSerrandaCadBase2(x, 0, &m, w, c.yFine, true, false, false, true);
        std::vector<infoOggettiCad> lines, flanges;
        for (const infoOggettiCad& k : m.OggettiCad) {
            if (k.vista != 4) continue;
            (k.tipo == 2 ? flanges : lines).push_back(k);
        }
        ASSERT_EQ(flanges.size(), 2u);
        EXPECT_DOUBLE_EQ(flanges[0].Y1, 3);
        EXPECT_DOUBLE_EQ(flanges[0].Y2, 0);
        EXPECT_DOUBLE_EQ(flanges[1].Y1, int(c.yFine));
        EXPECT_DOUBLE_EQ(flanges[1].Y2, int(c.yFine) - 3);
        for (double edge : {x, x - w}) {
            SCOPED_TRACE(testing::Message() << "edge " << edge);
            // The slanted lines that touch this edge's side of the damper, in order.
            std::vector<infoOggettiCad> zig;
            for (const infoOggettiCad& k : lines)
                if (k.X1 != k.X2 && k.Y1 != k.Y2 && std::abs(k.X1 - edge) < w / 2 &&
                    std::abs(k.X2 - edge) < w / 2)
                    zig.push_back(k);
            ASSERT_GE(zig.size(), 2u);
            EXPECT_DOUBLE_EQ(zig.front().Y1, 28);
            for (size_t i = 1; i < zig.size(); ++i) {
                EXPECT_DOUBLE_EQ(zig[i].X1, zig[i - 1].X2) << "line " << i;
                EXPECT_DOUBLE_EQ(zig[i].Y1, zig[i - 1].Y2) << "line " << i;
            }
            // The far frame line starts where the zigzag ends.
            bool frame = false;
            for (const infoOggettiCad& k : lines)
                frame = frame || (k.X1 == edge && k.X2 == edge && std::abs(k.Y1 - zig.back().Y2) < 1 &&
                                  k.Y2 == k.Y1 + 25);
            EXPECT_NEAR(zig.back().X2, edge, 1);
            EXPECT_TRUE(frame);
        }
    }
}

// The hoods and the 40 mm elements take the no-owner flag like every
// other figure: -1 while it is set, the section's position otherwise.
TEST_F(ModelFixture, HoodsAndFortyMillimetreElementsTakeTheNoOwnerFlag) {
    COffer o;
    sizeUnit(o);
    add(o, SezCameraMiscela);
    CBaseSect* s = add(o, SezCameraMiscela);
    ASSERT_EQ(s->Posizione, 2);
    using Figure = void (*)(CBaseSect*, infoPannelliSezione*);
    const struct {
        const char* what;
        Figure draw;
    } figures[] = {
        {"hood",
         [](CBaseSect* t, infoPannelliSezione* m) { t->AddCuffiaCad(1, 500, 300, m, 1000, 0, 0, false); }},
        {"side hood in plan",
         [](CBaseSect* t, infoPannelliSezione* m) { t->AddCuffiaCad3(4, 500, 300, m, 1000, 0, t); }},
        {"40 mm element",
         [](CBaseSect* t, infoPannelliSezione* m) { t->AddElemento40Cad(1, 500, 300, m, 1000); }},
        {"lying 40 mm element",
         [](CBaseSect* t, infoPannelliSezione* m) { t->AddElemento40Cad2(1000, 100, m, 300, 140, false); }},
    };
    for (const auto& f : figures) {
        SCOPED_TRACE(f.what);
        for (unsigned char flag : {0, 1}) {
            s->SenzaProprietario = flag;
            infoPannelliSezione m;
            f.draw(s, &m);
            ASSERT_FALSE(m.OggettiCad.empty());
            for (const infoOggettiCad& c : m.OggettiCad)
                EXPECT_EQ(c.proprietario, flag ? -1 : 2);
        }
    }
}

// The side-face hood in the plan: its base line at y from x - n to x, then
// its body 200 deep beyond y (before it when mirrored); other faces draw nothing.
TEST_F(ModelFixture, TheSideFaceHoodInPlan) {
    COffer o;
    sizeUnit(o);
    CBaseSect* s = add(o, SezCameraMiscela);
    for (int mirror : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "mirror " << mirror);
        infoPannelliSezione m;
        s->AddCuffiaCad3(4, 500, 300, &m, 1000, mirror, s);
        ASSERT_EQ(m.OggettiCad.size(), 2u);
        const infoOggettiCad& base = m.OggettiCad[0];
        const infoOggettiCad& body = m.OggettiCad[1];
        for (const infoOggettiCad* c : {&base, &body}) {
            EXPECT_EQ(c->vista, 4);
            EXPECT_EQ(c->tipo, 2);
            EXPECT_EQ(c->layer, QStringLiteral("SERRANDE"));
            EXPECT_DOUBLE_EQ(c->X1, 700);
            EXPECT_DOUBLE_EQ(c->X2, 300);
        }
        EXPECT_EQ(base.gruppo, body.gruppo);
        EXPECT_DOUBLE_EQ(base.Y1, 500);
        EXPECT_DOUBLE_EQ(base.Y2, 500);
        EXPECT_DOUBLE_EQ(body.Y1, mirror ? 300 : 500);
        EXPECT_DOUBLE_EQ(body.Y2, mirror ? 500 : 700);
    }
    for (short face : {short(0), short(1), short(2)}) {
        infoPannelliSezione m;
        s->AddCuffiaCad3(face, 500, 300, &m, 1000, 0, s);
        EXPECT_TRUE(m.OggettiCad.empty()) << "face " << face;
    }
}
