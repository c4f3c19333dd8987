// The heat-recovery base: construction, seasons, efficiencies and pressure drops.
#include "tests/sections/recovery/RecuperatoreProva.h"

#include <gtest/gtest.h>

using zan::CRecuperatoreSect;
using zantest::RecuperatoreProva;

TEST(RecuperatoreBase, DefaultsAndDampers) {
    RecuperatoreProva s;
    EXPECT_EQ(s.TEMPESTERNA, -5);
    EXPECT_EQ(s.TEMPESPULSA, 20);
    EXPECT_EQ(s.URESTERNA, 80);
    EXPECT_EQ(s.URESPULSA, 50);
    EXPECT_EQ(s.TEMPESTEST, 32);
    EXPECT_EQ(s.UMESTEST, 50);
    EXPECT_EQ(s.TEMPESTRIC, 26);
    EXPECT_EQ(s.UMESTRIC, 50);
    EXPECT_EQ(s.Risultato.rRENDLATO1, 0.5);
    EXPECT_EQ(s.Risultato.rDPBYPASS1, -1);
    EXPECT_EQ(s.GetFattoreDisegno(), -1);
    EXPECT_EQ(s.GetTempMinimaAdiabatica(), -10);
    ASSERT_NE(s.GetSerranda(1), nullptr);
    EXPECT_EQ(s.GetSerranda(1)->IdSezione, 27);
    EXPECT_EQ(s.GetSerranda(2)->IdSezione, 30);
    EXPECT_EQ(s.GetSerranda(3)->IdSezione, 27);
    EXPECT_EQ(s.GetSerranda(1)->CodicePosizione, 3);
    EXPECT_EQ(s.GetSerranda(3)->CodicePosizione, 2);
    EXPECT_EQ(s.GetSerranda(0), nullptr);
    EXPECT_EQ(s.GetSerranda(4), nullptr);
    EXPECT_EQ(s.GetFiltroRec(), &s.FiltroRec);
    EXPECT_EQ(s.GetFiltroRecEsp(), &s.FiltroRecEsp);
}
