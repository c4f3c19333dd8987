// The plate exchanger's formula variables: the drain pans under the pack,
// the closing panels round it, its sizes and the selection figures. The
// unit is the heat-recovery tests' demo unit (P = 40, outer heights 620).
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

double var(CRecupStaticoSect& s, const char* nome) {
    return s.GetVariabile(QLatin1String(nome));
}

// A 1000 mm pack, small dampers, arrangement 4: L 1730 (880 + 810).
// S = RoundTo(1410 / 10, 0) x 10 x 0.5 + 200 = 905.
TEST_F(StaticoGeometria, DrainPanVariables) {
    struct Caso {
        const char* nome;
        bool verticale, alta, largo;
        double h2; // the recirculation damper's height (0: none)
        double lenbac, lenbac2;
    };
    const Caso casi[] = {
        {"plain", false, false, false, 0, 880, 810},
        // Stacked: at least S; the second pan the rest of the length.
        {"stacked", true, false, false, 0, 905, 1730 - (40 + 905)},
        {"stacked, recirculation", true, false, false, 800, 905, 2630 - (40 + 905) - (80 + 800 + 100)},
        // Tall, long and wide: half the length less P and 2.5; the second
        // pan less the recirculation damper's space (2670 / 2 = 1335).
        {"tall, long and wide", false, true, true, 800, 1335 - 40 - 2.5, 1710 - 900},
        {"tall and long, narrow", false, true, false, 800, 880, 1710},
    };
    offer_.LarghezzaBacinella = 1600;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        offer_.AltezzaMaxMonoblocco = c.alta ? 1000 : 2600;
        offer_.LarghezzaSogliaModulo = c.largo ? 1000 : 2250;
        auto s = piastra(1, 1000, 300, 300);
        if (c.h2 > 0) ricircolo(*s, c.h2);
        EXPECT_EQ(var(*s, "LENBAC"), c.lenbac);
        EXPECT_EQ(var(*s, "lenbac2"), c.lenbac2);
        // (1600 / 1500 + 1) pans across, truncate(A / 2300 + 1) along.
        EXPECT_EQ(var(*s, "NUMBAC"), 2 * std::trunc(c.lenbac / 2300 + 1));
        EXPECT_EQ(var(*s, "NUMBAC2"), 2 * std::trunc(c.lenbac2 / 2300 + 1));
    }
    // Shorter pans: 880 needs two along, 2 x 2.
    offer_.Verticale = false;
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.LarghezzaSogliaModulo = 2250;
    offer_.LunghezzaMaxBacinella = 800;
    auto s = piastra(1, 1000, 300, 300);
    EXPECT_EQ(var(*s, "NUMBAC"), 4);
    // No pans without positive maxima.
    offer_.LunghezzaMaxBacinella = 0;
    EXPECT_EQ(var(*s, "NUMBAC"), 0);
    offer_.LunghezzaMaxBacinella = 2300;
    offer_.LarghezzaBacinella = 0;
}

// Arrangement 230: H 1880, lower part 880. Arrangement 231: H 1400, the
// panels measured from the outer return height.
TEST_F(StaticoGeometria, ClosingPanelVariables) {
    struct Caso {
        const char* nome;
        int disposizione;
        bool verticale;
        double sx, dx, sup, inf;
    };
    const Caso casi[] = {
        // G = 880 + 40: 920 - 20 - 707.1 - 40; 1730 + 40 - 900 - 707;
        // 880 - 707.1 - 20; 1880 - 40 - 152.9 - 40 - 1414.2.
        {"230", 230, false, 152.9, 163, 152.9, 232.9},
        // 231: T = 40 + 620 - 707.1 - 20 = -67.1; 1400 - 80 + 67.1 - 1414.2.
        {"231", 231, false, 152.9, 163, -67.1, -27.1},
        // Stacked: G = 880 + 40 + 40 (short and low).
        {"230 stacked", 230, true, 192.9, 123, 152.9, 232.9},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        auto s = piastra(1, 1000, 300, 300, c.disposizione);
        EXPECT_NEAR(var(*s, "TAMPSX"), c.sx, 1e-9);
        EXPECT_NEAR(var(*s, "TAMPDX"), c.dx, 1e-9);
        EXPECT_NEAR(var(*s, "TAMPSUP"), c.sup, 1e-9);
        EXPECT_NEAR(var(*s, "TAMPINF"), c.inf, 1e-9);
    }
    offer_.Verticale = false;
    // A damper never placed: its margin counts 0 (logged), no throw.
    auto s = piastra(1, 1000, 300, 300, 230);
    s->GetSerranda(1)->Serranda.POSY.clear();
    EXPECT_NEAR(var(*s, "TAMPSX"), 152.9, 1e-9);
    EXPECT_NEAR(var(*s, "TAMPDX"), 163, 1e-9);
}

// ERI: the panels from the pack's diagonals.
TEST_F(StaticoGeometria, EriClosingPanels) {
    auto s = piastra(4, 900, 300, 300, 230);
    s->DimensioneLato1 = 600;
    s->DimensioneLato2 = 500;
    s->Risultato.rDIAGONALE = 1200;
    const double L = s->GetLunghezza(), H = s->GetAltezza();
    const double D1 = s->GetDiagonaleRec(1), V1 = s->GetAltezzaDiagonaleRec(1);
    const double sx = s->Lunghezza1 - 0.5 * D1 - 20;
    EXPECT_NEAR(var(*s, "TAMPSX"), sx, 1e-9);
    EXPECT_NEAR(var(*s, "TAMPDX"), L - D1 - sx, 1e-9);
    offer_.AltezzaMacchina = 2500;
    const double sup = 2500 - (s->Altezza2 + 3 * 40) - 20 - 0.5 * V1;
    EXPECT_NEAR(var(*s, "TAMPSUP"), sup, 1e-9);
    EXPECT_NEAR(var(*s, "TAMPINF"), H - V1 - 80 - sup, 1e-9);
    // Arrangement 231: both walls in place of 3P, and 10 in place of 20.
    opzione(*s, 86, 231);
    s->GetAltezza();
    EXPECT_NEAR(var(*s, "TAMPSUP"), 2500 - (650 + 100) - 10 - 0.5 * V1, 1e-9);
    // Taller than the largest module: from the outer return height.
    offer_.AltezzaMaxMonoblocco = 1000;
    EXPECT_NEAR(var(*s, "TAMPSUP"), 620 - 20 - 0.5 * V1, 1e-9);
    offer_.AltezzaMaxMonoblocco = 2600;
    offer_.AltezzaMacchina = 0;
}

TEST_F(StaticoGeometria, SizeAndSelectionVariables) {
    auto s = piastra(1, 1000, 300, 300);
    s->Risultato.rNUMREC = 3;
    s->Risultato.rRICIRCOLO = 50;
    EXPECT_EQ(var(*s, "REC50"), 50);
    EXPECT_EQ(var(*s, "LATOREC"), 1000);
    EXPECT_EQ(var(*s, "LUNGREC"), 1350);
    EXPECT_EQ(var(*s, "DIAGREC"), s->GetDiagonaleRec(0));
    EXPECT_EQ(var(*s, "HOVERALLREC"), s->GetAltezzaDiagonaleRec(0));
    codice(s->Risultato, "UZ AL  N 0860");
    EXPECT_EQ(var(*s, "ISCNTFLOW"), s->IsControcorrente() ? 1 : 0);
    for (auto [ditta, valore] : {std::pair{1, 1}, {3, 2}, {4, 3}}) {
        s->COSTRUTTORE = ditta;
        EXPECT_EQ(var(*s, "DITTA"), valore) << ditta;
    }
    // The Jov figures only in product line 2, with models and a choice.
    s->Risultato.rPORTATAREC = 50;
    s->Risultato.rBYPASSJOV = 7;
    s->Risultato.rALTEZZAREC = 1730;
    s->Modelli.resize(1);
    EXPECT_EQ(var(*s, "PORTATAREC"), 0);
    SetLineaProdotto(2);
    EXPECT_EQ(var(*s, "PORTATAREC"), 50);
    EXPECT_EQ(var(*s, "BYPASSJOV"), 7);
    EXPECT_EQ(var(*s, "ALTEZZARECJOV"), 1730);
    s->Risultato.rPORTATAREC = 70;
    EXPECT_EQ(var(*s, "PORTATAREC"), 100);
    s->POS = -1;
    EXPECT_EQ(var(*s, "BYPASSJOV"), 0);
    s->POS = 0;
    s->Modelli.clear();
    EXPECT_EQ(var(*s, "ALTEZZARECJOV"), 0);
    SetLineaProdotto(1);
    // Any other name: the recovery base's.
    EXPECT_EQ(var(*s, "ALTFILTRI"), s->CRecuperatoreSect::GetVariabile(QStringLiteral("ALTFILTRI")));
}

} // namespace
