// The coil section's construction and type defaults.
#include "sections/coils/BatteriaSect.h"

#include <gtest/gtest.h>

namespace zan {
namespace {

TEST(BatteriaSect, TypeGivesItsDefaults) {
    struct Caso {
        int tipo;
        int modo;
        double tgin, tlin, tlout, dpmax;
        int inverno;
    };
    for (const Caso& c :
         {Caso{4, 1, -5, 80, 70, 20, 1}, Caso{3, 2, 32, 7, 12, 35, 0}, Caso{7, 2, 32, 7, 12, 35, 0}}) {
        CBatteriaSect s;
        EXPECT_EQ(s.CIRCUITIDPMAX, 30);
        const QString griglia = s.NomeFileGriglia;
        s.SetTipoBatteria(c.tipo);
        EXPECT_EQ(s.IdSezione, c.tipo);
        EXPECT_EQ(s.ModoBatteria, c.modo) << c.tipo;
        EXPECT_EQ(s.Tgin, c.tgin);
        EXPECT_EQ(s.Tlin, c.tlin);
        EXPECT_EQ(s.Tlout, c.tlout);
        EXPECT_EQ(s.CIRCUITIDPMAX, c.dpmax);
        EXPECT_EQ(s.TRATINVERNO, c.inverno);
        if (c.tipo == 7) {
            EXPECT_EQ(s.NomeFileGriglia, griglia);
        }
    }
}

} // namespace
} // namespace zan
