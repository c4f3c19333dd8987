// The base-frame outline pieces: legs by side, the flat rectangle of code 20.
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

namespace {

using namespace dwgprova;

TEST(BasamentoContorno, PiecesByConstructionCodeAndSide) {
    // Side 0 draws three graphics, the top line and both legs, and reaches 50 past either end: -50
    // to 1050. Side 1 drops the left leg with its 50, side -1 the right one. Code 20 is a single
    // graphic with the reach of side -1 and no PenWidth.
    struct Caso {
        short codice, lato;
        int grafiche;
        double sinistra, destra;
    } casi[] = {{1, 0, 3, -50, 1050}, {1, 1, 2, 0, 1050}, {1, -1, 2, -50, 1000}, {20, -1, 1, -50, 1000}};
    for (const Caso& c : casi) {
        Disegno p(QStringLiteral("25.0"), {QStringLiteral("profili")});
        p.offerta.Costruzione = c.codice;
        p.d.DrawProfiloBasamento(0, 1000, 0, 0, c.lato);
        ASSERT_EQ(p.G().Count(), c.grafiche) << c.codice << " " << c.lato;
        const QRectF e = *p.G().Extents();
        EXPECT_DOUBLE_EQ(e.left(), c.sinistra) << c.codice << " " << c.lato;
        EXPECT_DOUBLE_EQ(e.right(), c.destra) << c.codice << " " << c.lato;
        for (const auto& g : p.G().items())
            EXPECT_EQ(g->HasProperty(QStringLiteral("PenWidth")), c.codice != 20);
    }
}

} // namespace
