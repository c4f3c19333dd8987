// The plate exchanger's length, height and their splits, its size hooks, its
// formula variables and the placement of its dampers and filter banks.
// The unit is the heat-recovery tests' demo unit: profile size P = 40, wall
// allowance 50, heights 650 (outer 620), inner width 990 (1040 with the
// walls), outer width 960, largest module 2600 x 2250.
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace zan;
using namespace zantest;

namespace {

// T(0) of a 1000 mm pack: RoundTo((1100 x 0.707 + 105) / 100, 1) x 100 =
// 880; without the allowance (the exhaust side of arrangement 1) and for
// the rear part of the other arrangements: RoundTo(812 / 100, 1) x 100 = 810.
// A damper 900 wide in this unit's 990 is narrow: its clearance is its
// height + 240.
TEST_F(StaticoGeometria, LengthAndItsSplitByArrangement) {
    struct Caso {
        const char* nome;
        double fattore;
        bool verticale;
        double h1, h3, h2; // h2 > 0: the recirculation damper is fitted
        bool interna1, sopra1;
        double filtro; // the outdoor-air bank's height, m (0: none)
        double wmax;
        int L, L1, L2;
    };
    const Caso casi[] = {
        // 880 + 810 + P: the clearances (540) are smaller.
        {"small dampers", 4, false, 300, 300, 0, false, false, 0, 2250, 1730, 880, 810},
        {"damper 1's clearance", 4, false, 900, 300, 0, false, false, 0, 2250, 1990, 1140, 810},
        // Side by side: the exhaust damper's clearance against T(0) without the allowance.
        {"side by side", 1, false, 300, 300, 0, false, false, 0, 2250, 1730, 880, 810},
        {"side by side, damper 3", 1, false, 300, 900, 0, false, false, 0, 2250, 2060, 880, 1140},
        // The recirculation damper's height + 100 in the second part.
        {"recirculation", 4, false, 300, 300, 400, false, false, 0, 2250, 2230, 880, 1310},
        // An internal damper adds 200 only in a stacked unit: on the upper
        // deck it has no clearance and no space.
        {"internal on top", 4, false, 900, 300, 0, true, true, 0, 2250, 1730, 880, 810},
        {"internal, lower deck", 4, false, 900, 300, 0, true, false, 0, 2250, 1990, 1140, 810},
        // Stacked: no clearances; an internal damper adds 200.
        {"stacked", 4, true, 900, 900, 0, false, false, 0, 2250, 1730, 880, 810},
        {"stacked, internal", 1, true, 900, 900, 0, true, false, 0, 2250, 1930, 1080, 810},
        // A 1.2 m bank: RoundTo((1300 x 0.707 + 105) / 100, 1) x 100 = 1020.
        {"outdoor bank", 4, false, 300, 300, 0, false, false, 1.2, 2250, 1870, 1020, 810},
        // Past 2400 at the maximum width: + 2P, less P when not stacked.
        {"long, narrow unit", 4, false, 300, 300, 800, false, false, 0, 2250, 2630, 880, 1710},
        {"long, wide unit", 4, false, 300, 300, 800, false, false, 0, 1000, 2670, 880, 1710},
        {"long, wide, stacked", 4, true, 300, 300, 800, false, false, 0, 1000, 2710, 880, 1710},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        offer_.LarghezzaSogliaModulo = int(c.wmax);
        auto s = piastra(1, 1000, c.h1, c.h3);
        s->Fattore = c.fattore;
        if (c.h2 > 0) ricircolo(*s, c.h2);
        if (c.interna1) {
            EXPECT_TRUE(s->GetSerranda(1)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Interna));
        }
        s->GetSerranda(1)->OnTop = c.sopra1;
        if (c.filtro > 0) {
            s->ConFiltroRec = true;
            s->FiltroRec.CFiltri::AltezzaBanco = c.filtro;
        }
        EXPECT_EQ(s->GetLunghezza(), c.L);
        EXPECT_EQ(s->Lunghezza, c.L);
        EXPECT_EQ(s->Lunghezza1, c.L1);
        EXPECT_EQ(s->Lunghezza2, c.L2);
        EXPECT_EQ(s->GetLunghezzaPianoA(), c.L);
        EXPECT_EQ(s->GetLunghezzaPianoB(), c.L);
        // The lower part is the first part of the length outside arrangement 1.
        if (c.fattore != 1 || c.verticale) {
            EXPECT_EQ(s->AltezzaInferiore, c.L1);
        }
    }
    offer_.LarghezzaSogliaModulo = 2250;
    // With the profile size 60: 880 + 810 + 60 = 1750.
    offer_.Verticale = false;
    const int serie = offer_.Serie;
    offer_.Serie = 4;
    auto s = piastra(1, 1000, 300, 300);
    ASSERT_EQ(s->GetProfilo(), 60);
    EXPECT_EQ(s->GetLunghezza(), 1750);
    offer_.Serie = serie;
}

// The ERI pack (maker 4): its spaces from its edge dimensions. Sa 600,
// Sb 500, [51] 900, [52] 800, [56] 700. The pack's turn comes from the
// unit's fans; both answers are given.
TEST_F(StaticoGeometria, TheEriPackTakesItsEdgeDimensions) {
    struct Caso {
        const char* nome;
        double fattore;
        bool bypass;
        double filtro;
        int L0, L1_0, L2_0; // not turned
        int L1, L1_1, L2_1; // turned
    };
    // Not turned, arrangement 4: Hf = U(max(500 / 2 + 100, 0) + 20) = 380
    // against the clearance 540; I = U((800 - 500 - 50) + 350 - 60) = 550;
    // without bypass U(350 - 60) = U(290) = 300 (a multiple of 10 goes up
    // by 10).
    // Turned: Hf = U(400 + 20) = 430; I = U(max((900 - 600 - 50) + 400, 0)
    // - 60) = 600, without bypass 350.
    // Side by side the exhaust side also takes the recirculation space (none).
    // A 1.0 m outdoor bank: E = max(1000, trunc(650 x 1.41)) + 220 = 1220,
    // / 1.414 = 862.8: Hf = U(882.8) = 890.
    const Caso casi[] = {
        {"bypass", 4, true, 0, 1130, 540, 550, 1180, 540, 600},
        {"no bypass", 4, false, 0, 880, 540, 300, 930, 540, 350},
        {"side by side", 1, true, 0, 1130, 540, 550, 1180, 540, 600},
        {"outdoor bank", 4, true, 1.0, 1480, 890, 550, 1530, 890, 600},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastra(4, 900, 300, 300);
        s->Fattore = c.fattore;
        s->DimensioneLato1 = 600;
        s->DimensioneLato2 = 500;
        s->Risultato.rQUOTE[0] = 900;
        s->Risultato.rQUOTE[1] = 800;
        s->Risultato.rQUOTE[5] = 700;
        if (!c.bypass) opzione(*s, opzrec::Bypass, opzrec::BypassNo);
        if (c.filtro > 0) {
            s->ConFiltroRec = true;
            s->FiltroRec.CFiltri::AltezzaBanco = c.filtro;
        }
        const bool girato = s->IsRuotato() != 0;
        EXPECT_EQ(s->GetLunghezza(), girato ? c.L1 : c.L0);
        EXPECT_EQ(s->Lunghezza1, girato ? c.L1_1 : c.L1_0);
        EXPECT_EQ(s->Lunghezza2, girato ? c.L2_1 : c.L2_0);
    }
}

TEST_F(StaticoGeometria, HeightAndItsSplitByArrangement) {
    struct Caso {
        const char* nome;
        int disposizione;
        bool verticale, interna1;
        double filtroEsp;
        int H, A1, A2;
        double AI;
    };
    // 230: Lo = T(0) = 880, Fu = T(0) = 880 above the outer height 620:
    // 3P + 880 + 880. 231: the two lines' heights and both walls.
    const Caso casi[] = {
        {"230", 230, false, false, 0, 1880, 880, 880, 880},
        {"230, internal damper", 230, false, true, 0, 2080, 1080, 880, 1080},
        {"230, stacked, internal", 230, true, true, 0, 1880, 880, 880, 880},
        // A 1.4 m exhaust bank: RoundTo((1500 x 0.707 + 105) / 100, 1) x 100 = 1170.
        {"230, exhaust bank", 230, false, false, 1.4, 2170, 880, 1170, 880},
        {"231", 231, false, false, 0, 1400, 650, 650, 0},
        {"231, internal damper", 231, false, true, 0, 1600, 850, 650, 0},
        {"231, stacked, internal", 231, true, true, 0, 1400, 650, 650, 0},
        {"other", 232, false, false, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        auto s = piastra(1, 1000, 300, 300, c.disposizione);
        if (c.interna1) {
            EXPECT_TRUE(s->GetSerranda(1)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Interna));
        }
        if (c.filtroEsp > 0) {
            s->ConFiltroRecEsp = true;
            s->FiltroRecEsp.CFiltri::AltezzaBanco = c.filtroEsp;
        }
        EXPECT_EQ(s->GetAltezza(), c.H);
        EXPECT_EQ(s->Altezza1, c.A1);
        EXPECT_EQ(s->Altezza2, c.A2);
        EXPECT_EQ(s->AltezzaInferiore, c.AI);
    }
}

TEST_F(StaticoGeometria, CustomSizesLoadingAndAnInvalidSection) {
    auto s = piastra(1, 1000, 300, 300, 230);
    ASSERT_EQ(s->GetAltezza(), 1880);
    offer_.InCaricamento = true;
    s->Lunghezza1 = 7;
    EXPECT_EQ(s->GetLunghezza(), 0);
    EXPECT_EQ(s->Lunghezza1, 7);
    offer_.InCaricamento = false;
    s->Valida = 0;
    EXPECT_EQ(s->GetLunghezza(), -1);
    EXPECT_EQ(s->GetAltezza(), -1);
    // Custom sizes come first; arrangement 230 keeps its lower part.
    offer_.LunghezzeCustom = true;
    s->LunghezzaCustom = 1500.7;
    s->AltezzaCustom = 2000;
    EXPECT_EQ(s->GetLunghezza(), 1500);
    EXPECT_EQ(s->GetAltezza(), 2000);
    EXPECT_EQ(s->AltezzaInferiore, 2000 - (880 + 3 * 40));
    opzione(*s, 86, 231);
    s->AltezzaInferiore = 5;
    EXPECT_EQ(s->GetAltezza(), 2000);
    EXPECT_EQ(s->AltezzaInferiore, 5);
    offer_.LunghezzeCustom = false;
}

// Product line 2: the configured length (here a group's length, which the
// group's last section takes), split at 2200.
TEST_F(StaticoGeometria, TheJovLineSplitsItsConfiguredLength) {
    SetLineaProdotto(2);
    auto s = piastra(1, 1000, 300, 300);
    s->IdGruppo = 1;
    s->FineGruppo = 1;
    struct Caso {
        int configurata, L1, L2;
    };
    for (const Caso& c :
         {Caso{3000, 2200, 800}, Caso{2000, 1000, 1000}, Caso{2400, 1200, 1200}, Caso{2401, 2200, 201}}) {
        SCOPED_TRACE(c.configurata);
        s->LunghezzaGruppo = c.configurata;
        EXPECT_EQ(s->GetLunghezza(), c.configurata);
        EXPECT_EQ(s->Lunghezza1, c.L1);
        EXPECT_EQ(s->Lunghezza2, c.L2);
    }
    EXPECT_EQ(s->GetAltezza(), 2 * 50 + 650 + 650);
    SetLineaProdotto(1);
}

TEST_F(StaticoGeometria, TakingOverAResultSetsTheCounterFlowDiagonal) {
    struct Caso {
        int ditta;
        const char* codice;
        double diagonale; // -1: as the result brought it
    };
    const double r2 = std::sqrt(2.0);
    const Caso casi[] = {
        {1, "UZ AL  N 0860 XYZ", 805 * r2},
        {1, "UZ AL 08N 0700", 805 * r2},
        {1, "UU AL 12 0700", 1205 * r2},
        {1, "UZ AL  9X", 905 * r2},
        {1, "UZ AL XX", 5 * r2},
        {1, "UZ", 5 * r2},   // shorter than the characters read
        {1, "WZ AL 12", -1}, // cross-flow
        {3, "UZ AL 12", -1}, // Hoval and ERI bring theirs
        {4, "UZ AL 12", -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice);
        auto s = piastra(c.ditta, 1000, 300, 300);
        SRecuResult r;
        r.rALTEZZA = 860;
        r.rDIAGONALE = 123;
        codice(r, c.codice);
        s->SetRisultato(r, 4);
        EXPECT_EQ(s->POS, 4);
        EXPECT_EQ(s->Risultato.rALTEZZA, 860);
        EXPECT_NEAR(s->Risultato.rDIAGONALE, c.diagonale < 0 ? 123 : c.diagonale, 1e-9);
    }
    EXPECT_NEAR(805 * r2, 1138.44, 0.01);
}

TEST_F(StaticoGeometria, SizeHooks) {
    auto s = piastra(1, 1000, 300, 300);
    EXPECT_EQ(s->GetAltezzaRecuperatore(), 1000);
    // ERI: trunc(([57] / 2 + [56] / 2) x 1.4142 + [55]).
    s->COSTRUTTORE = 4;
    s->Risultato.rQUOTE[4] = 55;
    s->Risultato.rQUOTE[5] = 700;
    s->Risultato.rQUOTE[6] = 600;
    EXPECT_EQ(s->GetAltezzaRecuperatore(), std::trunc(650 * 1.4142 + 55));
    s->COSTRUTTORE = 1;
    // The packs' width against the outer width 960: X = 450 x 2 - 960 + 100.
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 0);
    s->Risultato.rNUMREC = 2;
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 40);
    offer_.DimensioniFisse = true;
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 0);
    offer_.DimensioniFisse = false;
    // The flows as the unit's: no special width.
    EXPECT_EQ(s->GetLarghezzaSpeciale(), 0);
    s->PORTESPULSA += 1;
    EXPECT_EQ(s->GetLarghezzaSpeciale(), -1);
    // Base frame: 2 for the second construction kind, 0 without a return
    // split, 1 short and low.
    EXPECT_EQ(s->GetTipoBasamento(), offer_.PosRipresa == -1 ? 0 : 1);
    offer_.TipoCostruzione = 1;
    EXPECT_EQ(s->GetTipoBasamento(), 2);
    offer_.TipoCostruzione = 0;
    // The range: P, or the far edge of damper 1's opening.
    ModuleRange r;
    s->GetSerranda(1)->Serranda.apertura[1] = 777;
    s->GetRangeModulo(r, 0, 0);
    EXPECT_EQ(r.attacco, 40);
    EXPECT_EQ(r.inizio, -1);
    EXPECT_EQ(r.fine, -1);
    EXPECT_EQ(r.lunghezza, -1);
    s->GetRangeModulo(r, 1, 0);
    EXPECT_EQ(r.attacco, 777);
}

TEST_F(StaticoGeometria, UsefulHeightAtTheDampers) {
    auto s = piastra(1, 1000, 300, 900);
    CBaseSect* d1 = s->GetSerranda(1);
    CBaseSect* d3 = s->GetSerranda(3);
    // Not stacked: the larger of the damper's clearance and T.
    EXPECT_EQ(s->GetAltezzaUtile(d1), 880);
    EXPECT_EQ(s->GetAltezzaUtile(d3), 900 + 240);
    EXPECT_TRUE(s->GetSerranda(3)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Interna));
    EXPECT_EQ(s->GetAltezzaUtile(d3), 200 + 1140);
    // The recirculation damper is answered as the exhaust damper (stacked:
    // the base answer, below).
    CBaseSect* d2 = s->GetSerranda(2);
    EXPECT_EQ(s->GetAltezzaUtile(d2), 200 + 1140);
    // Another section: the base answer.
    const double base = s->CRecuperatoreSect::GetAltezzaUtile(offer_.GetSezione(0));
    EXPECT_EQ(s->GetAltezzaUtile(offer_.GetSezione(0)), base);
    // Stacked: damper 1 takes what the section height leaves (H <= Hmax),
    // the outer return height above it.
    offer_.Verticale = true;
    const double b1 = s->CRecuperatoreSect::GetAltezzaUtile(d1);
    EXPECT_EQ(s->GetAltezzaUtile(d1), s->GetAltezza() - (3 * 40 + b1));
    offer_.AltezzaMaxMonoblocco = 1000;
    EXPECT_EQ(s->GetAltezzaUtile(d1), 620);
    EXPECT_EQ(s->GetAltezzaUtile(d3), s->CRecuperatoreSect::GetAltezzaUtile(d3));
    EXPECT_EQ(s->GetAltezzaUtile(d2), s->CRecuperatoreSect::GetAltezzaUtile(d2));
    offer_.AltezzaMaxMonoblocco = 2600;
}

} // namespace

namespace {

// A unit on one level (the return line beside the supply line): the supply
// height with its walls; the extra width at least the outer width.
TEST_F(StaticoGeometria, AUnitOnOneLevel) {
    auto s = piastra(1, 1000, 300, 300, 230);
    offer_.RipresaAffiancata = 1;
    ASSERT_TRUE(s->IsLivelloUnico());
    EXPECT_EQ(s->GetAltezza(), 650 + 50);
    EXPECT_EQ(s->AltezzaInferiore, 700 - 960);
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 960);
    offer_.RipresaAffiancata = 0;
    EXPECT_EQ(s->GetAltezza(), 1880);
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 0);
}

} // namespace

namespace {

// Figures that are not numbers (a damper or a pack record read badly) count
// 0: every length, height and variable stays a number.
TEST_F(StaticoGeometria, FiguresThatAreNotNumbersCountZero) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int ditta : {1, 4}) {
        SCOPED_TRACE(ditta);
        auto s = piastra(ditta, 1000, 300, 300, 230);
        s->Risultato.rQUOTE.fill(nan);
        s->DimensioneLato1 = s->DimensioneLato2 = nan;
        s->GetSerranda(1)->Serranda.H = nan;
        s->GetSerranda(3)->Serranda.B = nan;
        s->ConFiltroRec = true;
        s->FiltroRec.CFiltri::AltezzaBanco = nan;
        EXPECT_GT(s->GetLunghezza(), 0);
        EXPECT_GT(s->GetAltezza(), 0);
        EXPECT_TRUE(std::isfinite(s->GetAltezzaRecuperatore()));
        EXPECT_TRUE(std::isfinite(s->GetAltezzaUtile(s->GetSerranda(1))));
        s->AdattaGeometria(0, 0, false);
        for (const char* v :
             {"LENBAC", "LENBAC2", "TAMPSX", "TAMPDX", "TAMPSUP", "TAMPINF", "DIAGREC", "HOVERALLREC"})
            EXPECT_TRUE(std::isfinite(s->GetVariabile(QLatin1String(v)))) << v;
        for (int n : {1, 3})
            for (double x : s->GetSerranda(n)->Serranda.POSY)
                EXPECT_TRUE(std::isfinite(x)) << n;
    }
}

} // namespace
