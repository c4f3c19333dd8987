// The placement of the plate exchanger's dampers in their wall stretches and
// the doors of its filter banks. The unit is the heat-recovery tests' demo
// unit (P = 40, inner width 990, outer heights 620).
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

const infoSerranda& rec(CRecupStaticoSect& s, int n) {
    return s.GetSerranda(n)->Serranda;
}

// Damper 1's margin: 50 for a narrow damper (narrower than the unit, the
// panel span and 1500 mm), else 0. Damper 3's: 190, grown by what its
// stretch leaves.
TEST_F(StaticoGeometria, MarginsOfTheTwoDampers) {
    struct Caso {
        const char* nome;
        double b1, h3, h2;
        double m1, m3;
    };
    // A unit 2000 wide with a panel span of 1500.
    const Caso casi[] = {
        {"narrow", 1200, 300, 0, 50, 190 + (810 - (300 + 190 + 50))},
        {"wider than the span", 1600, 300, 0, 0, 190 + (810 - (300 + 190 + 50))},
        // L2 = 810 + 490 = 1300: X = 1300 - (900 + 190 + 50) = 160.
        {"stretch of 1300", 1200, 900, 390, 50, 350},
        // A stretch too short leaves 190.
        {"short stretch", 1200, 900, 0, 50, 190},
    };
    offer_.Base = 2000;
    offer_.LarghezzaMaxPannello = 1500;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastra(1, 1000, 300, c.h3);
        serranda(s->GetSerranda(1), c.b1, 300, 1);
        if (c.h2 > 0) ricircolo(*s, c.h2);
        s->AdattaGeometria(0, 0, false);
        EXPECT_EQ(rec(*s, 1).POSY.front(), c.m1);
        EXPECT_EQ(rec(*s, 3).POSY.front(), c.m3);
        EXPECT_EQ(rec(*s, 1).DIMY.front(), s->Lunghezza1);
        EXPECT_EQ(rec(*s, 3).DIMY.front(), s->Lunghezza2);
        EXPECT_EQ(rec(*s, 1).apertura[0], 40 + c.m1);
        EXPECT_EQ(rec(*s, 1).apertura[1], 40 + c.m1 + 300);
    }
    // The handles step places the dampers after the recovery base has
    // sized them: the same rules on the sizes it gave.
    {
        auto s = piastra(1, 1000, 300, 900);
        ricircolo(*s, 390);
        EXPECT_TRUE(s->CalcManiglie(false));
        const infoSerranda& r1 = rec(*s, 1);
        const infoSerranda& r3 = rec(*s, 3);
        const auto stretta = [&](const infoSerranda& r) { return r.B < 2000 && r.B < 1500 && r.B <= 1500; };
        EXPECT_EQ(r1.POSY.front(), stretta(r1) ? 50 : 0);
        const double X = s->Lunghezza2 - (r3.H + 190 + (stretta(r3) ? 50 : 0));
        EXPECT_EQ(r3.POSY.front(), 190 + std::max(0.0, X));
        EXPECT_EQ(r1.DIMY.front(), s->Lunghezza1);
        EXPECT_EQ(r3.DIMY.front(), s->Lunghezza2);
        EXPECT_EQ(r1.apertura[1], 40 + r1.POSY.front() + r1.H);
    }
    offer_.Base = 990;
    offer_.LarghezzaMaxPannello = 2500;
    // The flag of the handles step leaves the dampers as they are.
    auto s = piastra(1, 1000, 300, 300);
    s->GetSerranda(3)->Serranda.POSY = {7};
    s->CalcManiglie(true);
    EXPECT_EQ(rec(*s, 3).POSY.front(), 7);
}

TEST_F(StaticoGeometria, RecirculationDamperPlacement) {
    struct Caso {
        const char* nome;
        bool sopra;
        double fattore, wmax, h1;
        double spazio, margine;
    };
    // Plain: space = 620 + 40 - 707.1 + 20, margin = space - 400 - 100.
    // With the upper-level flag and arrangement 4: the section length
    // (2630 with a damper 1 of 1200: 1440 + 810 + 500 - ... see below).
    const Caso casi[] = {
        {"plain", false, 4, 2250, 300, 620 + 40 - 707.1 + 20, 620 + 40 - 707.1 + 20 - 500},
        {"upper level, side by side", true, 1, 2250, 300, 620 + 40 - 707.1 + 20, 620 + 40 - 707.1 + 20 - 500},
        // L = 880 + 810 + 500 + 40 = 2230: margin L - 100 - 400.
        {"upper level", true, 4, 2250, 300, 2230, 2230 - 500},
        // A damper 1 of 1200: first part 1440, L = 1440 + 1310 + 40 = 2790,
        // past 2400 at the maximum width (+ P): margin 50, space 500.
        {"upper level, long and wide", true, 4, 1000, 1200, 500, 50},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.LarghezzaSogliaModulo = int(c.wmax);
        CBaseSect* ultima = offer_.GetSezione(-1);
        ASSERT_NE(ultima, nullptr);
        ultima->OnTop = c.sopra;
        offer_.UpdatePosizioniSezioni(false);
        ASSERT_EQ(offer_.HasSezioniSopra(), c.sopra);
        auto s = piastra(1, 1000, c.h1, 300);
        s->Fattore = c.fattore;
        ricircolo(*s, 400);
        s->AdattaGeometria(0, 0, false);
        EXPECT_NEAR(rec(*s, 2).DIMY.front(), c.spazio, 1e-9);
        EXPECT_NEAR(rec(*s, 2).POSY.front(), c.margine, 1e-9);
        // Keeping the margins: the space only.
        s->GetSerranda(2)->Serranda.POSY = {9};
        s->GetSerranda(2)->Serranda.DIMY = {9};
        s->AdattaGeometria(0, 0, true);
        EXPECT_NEAR(rec(*s, 2).DIMY.front(), c.spazio, 1e-9);
        EXPECT_EQ(rec(*s, 2).POSY.front(), 9);
        ultima->OnTop = false;
        offer_.UpdatePosizioniSezioni(false);
    }
    offer_.LarghezzaSogliaModulo = 2250;
}

// Keeping the margins changes the spaces and the opening's edges only.
TEST_F(StaticoGeometria, RefreshKeepingTheMargins) {
    auto s = piastra(1, 1000, 300, 300);
    infoSerranda& r1 = s->GetSerranda(1)->Serranda;
    infoSerranda& r3 = s->GetSerranda(3)->Serranda;
    r1.POSY = {11};
    r3.POSY = {13};
    r1.DIMY = {0};
    r3.DIMY = {0};
    s->AdattaGeometria(0, 0, true);
    EXPECT_EQ(r1.POSY.front(), 11);
    EXPECT_EQ(r3.POSY.front(), 13);
    EXPECT_EQ(r1.DIMY.front(), 880);
    EXPECT_EQ(r3.DIMY.front(), 810);
    EXPECT_EQ(r1.apertura[0], 51);
    EXPECT_EQ(r1.apertura[1], 351);
    // Every damper of the list up to the count.
    r1.NSERR = 2;
    r1.DIMY = {0, 0, 0};
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(r1.DIMY, (std::vector<double>{880, 880, 0}));
    // An empty margin list: damper 1's opening starts at P, nothing else moves.
    r1.POSY.clear();
    r3.DIMY = {5};
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(r1.apertura[0], 40);
    EXPECT_EQ(r3.DIMY.front(), 5);
}

TEST_F(StaticoGeometria, StackedPlacementCentresTheDampers) {
    offer_.Verticale = true;
    offer_.Altezza = 1030; // outer height 1000
    auto s = piastra(1, 1000, 600, 300);
    ricircolo(*s, 400);
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(rec(*s, 1).DIMY.front(), 1000);
    EXPECT_EQ(rec(*s, 1).POSY.front(), 200);
    // Damper 3: the outer return height (here the same 1000) + P while the
    // section is low enough; without the P above the largest module.
    EXPECT_EQ(rec(*s, 3).DIMY.front(), 1040);
    EXPECT_EQ(rec(*s, 3).POSY.front(), 370);
    const double L = s->GetLunghezza();
    EXPECT_EQ(rec(*s, 2).DIMY.front(), L);
    EXPECT_EQ(rec(*s, 2).POSY.front(), L - 500);
    offer_.AltezzaMaxMonoblocco = 1000;
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(rec(*s, 3).DIMY.front(), 1000);
    offer_.AltezzaMaxMonoblocco = 2600;
    // Past 2400 at the maximum width: margin 50, space its height + 100.
    offer_.LarghezzaSogliaModulo = 1000;
    ricircolo(*s, 1000);
    s->GetSerranda(2)->Serranda.POSY = {9};
    s->AdattaGeometria(0, 0, true);
    ASSERT_GT(s->GetLunghezza(), 2400);
    EXPECT_EQ(rec(*s, 2).DIMY.front(), 1100);
    EXPECT_EQ(rec(*s, 2).POSY.front(), 9);
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(rec(*s, 2).POSY.front(), 50);
    offer_.LarghezzaSogliaModulo = 2250;
    offer_.Verticale = false;
}

TEST_F(StaticoGeometria, FilterBankDoors) {
    auto s = piastra(1, 1000, 300, 300);
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    ASSERT_TRUE(s->CalcManiglie(false));
    // Widths: the two dampers' spaces; heights: H - (650 + 50) - P.
    EXPECT_EQ(s->LarghezzaPorta, 880);
    EXPECT_EQ(s->PosizioneFiltroRecEsp, 810);
    EXPECT_EQ(s->AltezzaPorta, 1400 - 700 - 40);
    EXPECT_EQ(s->QuotaFiltroRecEsp, 1400 - 700 - 40);
    // Taller than the largest module: a further P.
    offer_.AltezzaMaxMonoblocco = 1000;
    s->CalcManiglie(false);
    EXPECT_EQ(s->AltezzaPorta, 1400 - 700 - 80);
    offer_.AltezzaMaxMonoblocco = 2600;
    // Without banks: no door height.
    s->ConFiltroRec = s->ConFiltroRecEsp = false;
    s->CalcManiglie(false);
    EXPECT_EQ(s->AltezzaPorta, 0);
    EXPECT_EQ(s->QuotaFiltroRecEsp, 0);
    EXPECT_EQ(s->GetLarghezzaPortaFiltro(1), 880);
    EXPECT_EQ(s->GetLarghezzaPortaFiltro(0), 810);
    // Stacked: the larger of the lower part and S (905); the exhaust door
    // the supply height with its walls less 2P.
    offer_.Verticale = true;
    s->ConFiltroRecEsp = true;
    s->CalcManiglie(false);
    EXPECT_EQ(s->GetLarghezzaPortaFiltro(0), 905);
    EXPECT_EQ(s->QuotaFiltroRecEsp, 700 - 80);
    offer_.Verticale = false;
}

TEST_F(StaticoGeometria, FilterBankDoorPositions) {
    auto s = piastra(1, 1000, 300, 300);
    s->GetLunghezza();
    // Automatic: the exhaust bank after the first part, the outdoor bank at the start.
    EXPECT_EQ(s->GetQuotaPortaFiltro(0), 40 + 880 + 40);
    EXPECT_EQ(s->GetQuotaPortaFiltro(1), 40);
    s->FILTROESPBASSOSX = true;
    EXPECT_EQ(s->GetQuotaPortaFiltro(0), 40);
    // A position the production view fixed stays.
    s->QuotaCustom = 0;
    s->QuotaPorta = 333;
    EXPECT_EQ(s->GetQuotaPortaFiltro(0), 373);
    EXPECT_EQ(s->GetQuotaPortaFiltro(1), 373);
}

} // namespace
