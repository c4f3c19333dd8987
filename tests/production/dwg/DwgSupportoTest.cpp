// The drawing's support operations: the box test of a picked area, the text
// of a property value, the graphics and layers of the current drawing with
// and without one.
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

using namespace zan;
using dwgprova::Disegno;

// The third field is the upper y and the fourth the lower one, so 400 comes before 200. Touching
// an edge counts as inside, and so does a box shrunk to a point.
TEST(DwgSupporto, BoxInsideItsBoundsIncluded) {
    const CadBox fuori{100, 500, 400, 200}; // X min, X max, Y max, Y min
    struct Caso {
        const char* nome;
        CadBox box;
        bool dentro;
    };
    // Four rows break one bound each by a single unit, so an error in one comparison shows up
    // under its own name.
    const Caso casi[] = {
        {"equal to the outer box", fuori, true},
        {"well inside", {150, 450, 350, 250}, true},
        {"a point on a corner", {100, 100, 200, 200}, true},
        {"one unit wider on the left", {99, 500, 400, 200}, false},
        {"one unit wider on the right", {100, 501, 400, 200}, false},
        {"one unit higher", {100, 500, 401, 200}, false},
        {"one unit lower", {100, 500, 400, 199}, false},
        {"wholly outside", {600, 700, 400, 200}, false},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(IsBoxInside(c.box, fuori), c.dentro) << c.nome;
}

// Numbers aren't converted: 12.5 gives an empty string and not "12.5". The casts choose the 16-bit
// and 32-bit kinds of value.
TEST(DwgSupporto, OnlyATextValueGivesItsText) {
    EXPECT_EQ(VariantToString(CadValue(QStringLiteral("Gruppo"))), QStringLiteral("Gruppo"));
    EXPECT_EQ(VariantToString(CadValue(QString())), QString());
    EXPECT_TRUE(VariantToString(CadValue(12.5)).isEmpty());
    EXPECT_TRUE(VariantToString(CadValue(std::int16_t(8))).isEmpty());
    EXPECT_TRUE(VariantToString(CadValue(std::int32_t(1))).isEmpty());
}

TEST(DwgSupporto, GraphicsAndLayersOfTheDrawing) {
    Disegno f(QStringLiteral("25.0"), {QStringLiteral("OMEGA"), QStringLiteral("profili")});
    CadGraphics& g = f.d.GetGraphics();
    EXPECT_EQ(&g, &f.d.m_pDoc->Graphics());
    g.AddLine(0, 0, 100, 0);
    EXPECT_EQ(f.d.m_pDoc->Graphics().Count(), 1);
    ASSERT_EQ(f.d.GetLayers(), &f.d.m_pDoc->Layers());
    CadLayer* omega = f.d.GetLayer(QStringLiteral("OMEGA"));
    ASSERT_NE(omega, nullptr);
    EXPECT_EQ(omega->Name(), QStringLiteral("OMEGA"));
    // This layer isn't in the list passed above, so the test drawing supplies it itself.
    ASSERT_NE(f.d.GetLayer(QStringLiteral("quote")), nullptr);
    EXPECT_EQ(f.d.GetLayer(QStringLiteral("quote"))->Name(), QStringLiteral("quote"));
    // An unknown name gives null, neither an error nor a new layer.
    EXPECT_EQ(f.d.GetLayer(QStringLiteral("MANCA")), nullptr);
}

TEST(DwgSupporto, WithoutADrawingThePointerError) {
    Disegno f;
    f.d.m_pDoc = nullptr;
    EXPECT_EQ(f.d.GetLayers(), nullptr);
    // GetLayers reports the absent drawing with null, but these two calls throw, and the code of
    // the error is checked for each.
    for (int caso = 0; caso < 2; ++caso) {
        try {
            if (caso == 0)
                f.d.GetGraphics();
            else
                f.d.GetLayer(QStringLiteral("quote"));
            // Reached when the call returned without throwing.
            ADD_FAILURE() << "no error, case " << caso;
        } catch (const CadErrore& e) {
            EXPECT_EQ(e.codice, CadErrore::kPuntatore) << caso;
        }
    }
}
