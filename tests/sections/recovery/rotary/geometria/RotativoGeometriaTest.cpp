// The rotary wheel's length, height and their splits, its size hooks, its
// pressure drop, its formula variables and the fitting of its damper lists.
// The unit is the heat-recovery tests' demo unit: profile size 40, wall
// allowance 50, heights 650 (outer 620), outer width 960, flows 5000.
#include "tests/sections/recovery/rotary/geometria/RotativoGeometriaFixture.h"

#include "sections/fans/VentMandata.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The unit's fan (index 5) moved to index `indice`; its impeller diameter set.
CVentMandata* ventilatoreA(COffer& o, int indice, short diametro) {
    CBaseSect* f = nullptr;
    for (CBaseSect* s : o.Sezioni())
        if (s->IdSezione == SezVentilatore) f = s;
    auto* v = dynamic_cast<CVentMandata*>(f);
    if (!v) return nullptr;
    o.SetSezione(indice, v);
    v->diametro = diametro;
    return v;
}

TEST_F(RotativoGeometria, LengthHeightAndTheirSplitsByArrangement) {
    struct Caso {
        const char* nome;
        int disposizione;
        bool verticale;
        double h1, h3;
        bool ricircolo, filtroRec, filtroRecEsp, interna;
        int L, L1, L2, Hs, A1, A2;
    };
    // P = 40, W = 50, unit height 650 at the section, wheel H 1400 x D 250.
    const Caso casi[] = {
        // a = b = 900 + 100; 2000 + P.
        {"449", 449, false, 900, 900, false, false, false, false, 2040, 1000, 1000, 1275, 575, 700},
        // 2600 + P passes 2400: a second P.
        {"449 long", 449, false, 1200, 1200, false, false, false, false, 2680, 1300, 1300, 1275, 575, 700},
        // Exactly 2400 takes no second P; one millimetre more does.
        {"449 at 2400", 449, false, 1080, 1080, false, false, false, false, 2400, 1180, 1180, 1275, 575, 700},
        {"449 at 2401", 449, false, 1081, 1080, false, false, false, false, 2441, 1181, 1180, 1275, 575, 700},
        // Small dampers: the wheel's halves decide (820 and 740).
        {"449 small", 449, false, 300, 300, false, false, false, false, 1600, 820, 740, 1275, 575, 700},
        // A two-deck unit takes no damper heights.
        {"449 two decks", 449, true, 900, 900, false, false, false, false, 1600, 820, 740, 1275, 575, 700},
        // A damper inside the section adds P + 200 to the height's first part.
        {"449 internal", 449, false, 900, 900, false, false, false, true, 2040, 1000, 1000, 1515, 815, 700},
        // 450 and 539: the space parts around the wheel; the height of both lines.
        {"539", 539, false, 900, 900, false, false, false, false, 775, 200, 200, 1400, 650, 650},
        {"450 banks", 450, false, 900, 900, false, true, true, false, 975, 300, 300, 1400, 650, 650},
        {"539 internal", 539, false, 900, 900, false, false, false, true, 1015, 440, 200, 1400, 650, 650},
        // Any other arrangement: nothing.
        {"other", 451, false, 900, 900, false, false, false, false, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.Verticale = c.verticale;
        auto s = ruota(c.disposizione, 1400, 250, c.h1, c.h3);
        s->ConFiltroRec = c.filtroRec;
        s->ConFiltroRecEsp = c.filtroRecEsp;
        if (c.interna) {
            EXPECT_TRUE(s->GetSerranda(1)->SetValoreAccessorio(opzserr::ModelloSerranda, opzserr::Interna));
        }
        EXPECT_EQ(s->GetLunghezza(), c.L);
        EXPECT_EQ(s->Lunghezza, c.L);
        EXPECT_EQ(s->Lunghezza1, c.L1);
        EXPECT_EQ(s->Lunghezza2, c.L2);
        EXPECT_EQ(s->GetAltezza(), c.Hs);
        EXPECT_EQ(s->Altezza1, c.A1);
        EXPECT_EQ(s->Altezza2, c.A2);
        EXPECT_EQ(s->GetFattoreDisegno(), c.disposizione == 449 ? 1.0 : 4.0);
    }
}

TEST_F(RotativoGeometria, CustomSizesAndAnInvalidSection) {
    auto s = ruota(449, 1400, 250, 900, 900);
    s->Valida = 0;
    EXPECT_EQ(s->GetLunghezza(), -1);
    EXPECT_EQ(s->GetAltezza(), -1);
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 1);
    offer_.LunghezzeCustom = true;
    s->LunghezzaCustom = 1234.9;
    s->AltezzaCustom = 987.6;
    EXPECT_EQ(s->GetLunghezza(), 1234);
    EXPECT_EQ(s->GetAltezza(), 987);
    offer_.LunghezzeCustom = false;
}

// While the unit loads its sections the length is 0 and the length split
// is left as it was; the height is still computed.
TEST_F(RotativoGeometria, NoLengthWhileTheUnitLoads) {
    auto s = ruota(449, 1400, 250, 900, 900);
    ASSERT_EQ(s->GetLunghezza(), 2040);
    s->Lunghezza1 = s->Lunghezza2 = 7;
    offer_.InCaricamento = true;
    EXPECT_EQ(s->GetLunghezza(), 0);
    EXPECT_EQ(s->Lunghezza, 2040);
    EXPECT_EQ(s->Lunghezza1, 7);
    EXPECT_EQ(s->Lunghezza2, 7);
    EXPECT_EQ(s->GetAltezza(), 1275);
    // Custom sizes come first.
    offer_.LunghezzeCustom = true;
    s->LunghezzaCustom = 1500;
    EXPECT_EQ(s->GetLunghezza(), 1500);
    offer_.LunghezzeCustom = false;
    offer_.InCaricamento = false;
    EXPECT_EQ(s->GetLunghezza(), 2040);
}

// A unit taller than the largest module: the first height part takes P once more.
TEST_F(RotativoGeometria, ATallSectionGetsAnotherProfileAndASpecialHeight) {
    auto s = ruota(449, 2400, 400, 900, 900);
    offer_.AltezzaMaxMonoblocco = 1200;
    // 40 + 200 + 400 + 45 + 40 = 725, 700 beside it: 1425 > 1200.
    EXPECT_EQ(s->GetAltezza(), 1465);
    EXPECT_EQ(s->Altezza1, 765);
    EXPECT_EQ(s->GetAltezzaSpeciale(), 650 + 50);
    offer_.AltezzaMaxMonoblocco = 2600;
    EXPECT_EQ(s->GetAltezzaSpeciale(), -1);
}

// The fan clearance: from the size value of the fan three places before
// (two for L2 and the casing), never below 100, none without a fan.
TEST_F(RotativoGeometria, TheFanBeforeTheWheelAddsItsClearance) {
    struct Caso {
        short F;
        int C, L1;
    };
    // H 1400: trunc(F / 100) + 0.45 to one decimal (with the rounding's
    // guard, + 0.5), x 100, less 720.
    const Caso casi[] = {{630, 100, 820}, {1400, 730, 820}, {1800, 1130, 1130}, {1890, 1130, 1130}};
    ASSERT_NE(ventilatoreA(offer_, 3, 0), nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.F);
        ventilatoreA(offer_, 3, c.F);
        // At position 7 the fan (position 4) is three places before.
        auto s = ruota(449, 1400, 250, 300, 300, 7);
        EXPECT_EQ(s->GetSpazioVentilatore(3), c.C);
        EXPECT_EQ(s->GetSpazioVentilatore(2), 0);
        EXPECT_EQ(s->GetSpazioVentilatoreCasing(), 100);
        s->GetLunghezza();
        EXPECT_EQ(s->Lunghezza1, c.L1);
        // At position 6 it is two places before: L2 and the casing take it.
        auto t = ruota(449, 1400, 250, 300, 300, 6);
        EXPECT_EQ(t->GetSpazioVentilatoreCasing(), c.C);
        EXPECT_EQ(t->GetVariabile(QStringLiteral("L2")), t->GetLunghezza() - (40 + 700 + 20 + c.C));
    }
    auto s = ruota(449, 1400, 250, 300, 300, 3);
    EXPECT_EQ(s->GetSpazioVentilatore(3), 0);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("l2")), 1600 - (40 + 700 + 20 + 100));
}

TEST_F(RotativoGeometria, SizeHooks) {
    auto s = ruota(449, 1400, 250, 900, 900);
    // The useful heights offered to the dampers of a unit with one deck.
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(3)), 1000); // max(900 + 100, 640)
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(1)), 1000); // max(900 + 100, 800)
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(2)), 1000);
    EXPECT_EQ(s->GetAltezzaUtile(nullptr), 620);
    EXPECT_EQ(s->GetAltezzaUtile(offer_.GetSezione(0)), 620);
    serranda(s->GetSerranda(1), 900, 300, 1);
    serranda(s->GetSerranda(3), 900, 300, 1);
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(3)), 640);
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(1)), 800);
    // Two decks: damper 1 gets the section's height less 3 P and the outer height.
    offer_.Verticale = true;
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(1)), 1275 - (120 + 620));
    EXPECT_EQ(s->GetAltezzaUtile(s->GetSerranda(3)), 620);
    offer_.Verticale = false;

    // The real length is halved above 2400 in a unit with one deck.
    EXPECT_EQ(s->GetLunghezzaReale(), 1600);
    serranda(s->GetSerranda(1), 900, 1200, 1);
    serranda(s->GetSerranda(3), 900, 1200, 1);
    EXPECT_EQ(s->GetLunghezzaReale(), 1340);
    offer_.Verticale = true;
    EXPECT_EQ(s->GetLunghezzaReale(), 1600);
    offer_.Verticale = false;

    // Both flows the unit's: 0, else -1.
    EXPECT_EQ(s->GetLarghezzaSpeciale(), 0);
    s->PORTESTERNA = 4000;
    EXPECT_EQ(s->GetLarghezzaSpeciale(), -1);
    s->PORTESTERNA = offer_.GetPortata(99);

    // Wheel count x H less the net width, + 50; 0 while the sizes stay fixed.
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 1400 - 940 + 50);
    s->Risultato.rNUMREC = 2;
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 2800 - 940 + 50);
    offer_.DimensioniFisse = true;
    EXPECT_EQ(s->GetAttributoMaxBatterie(), 0);
    offer_.DimensioniFisse = false;
}

TEST_F(RotativoGeometria, BaseFrameKind) {
    struct Caso {
        const char* nome;
        int costruzione, cambio, disposizione;
        bool verticale;
        double h, hmax;
        short tipo;
    };
    const Caso casi[] = {
        {"second construction", 1, -1, 449, false, 900, 2600, 2},
        {"no deck change", 0, -1, 449, false, 900, 2600, 0},
        {"short", 0, 2, 449, false, 900, 2600, 1},
        {"2400 long", 0, 2, 449, false, 1080, 2600, 0},
        {"tall", 0, 2, 449, false, 900, 1200, 0},
        {"539", 0, 2, 539, false, 1200, 2600, 1},
        {"two decks, long", 0, 2, 449, true, 1200, 2600, 1},
        {"539 tall", 0, 2, 539, false, 900, 1200, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.TipoCostruzione = c.costruzione;
        offer_.PosCambioPiano = c.cambio;
        offer_.Verticale = c.verticale;
        offer_.AltezzaMaxMonoblocco = int(c.hmax);
        auto s = ruota(c.disposizione, 1400, 250, c.h, c.h);
        EXPECT_EQ(s->GetTipoBasamento(), c.tipo);
    }
    offer_.TipoCostruzione = 0;
    offer_.PosCambioPiano = -1;
    offer_.AltezzaMaxMonoblocco = 2600;
}

// The drop of each side: the wheel's, and the bank's on its side when fitted.
TEST_F(RotativoGeometria, PressureDropOfEachSide) {
    auto s = ruota(449, 1400, 250, 900, 900);
    EXPECT_EQ(s->GetPerditaCarico(0), 120);
    EXPECT_EQ(s->GetPerditaCarico(1), 110);
    EXPECT_EQ(s->GetPerditaCarico(2), 110);
    // The two-argument drops of the recovery base stay reachable.
    EXPECT_EQ(s->GetPerditaCarico(0, 0), static_cast<const CRecuperatoreSect&>(*s).GetPerditaCarico(0, 0));

    for (CFiltriACellaRec* b : {&s->FiltroRec, &s->FiltroRecEsp}) {
        b->AltezzaBanco = 600;
        b->BaseBanco = 900;
        b->PortataBanco = 5000;
    }
    s->ConFiltroRec = s->ConFiltroRecEsp = true;
    s->CalcManiglie(false);
    ASSERT_GT(s->FiltroRec.AreaFiltrante, 0);
    ASSERT_GT(s->FiltroRecEsp.AreaFiltrante, 0);
    ASSERT_TRUE(s->IsValida());
    const double banco = s->FiltroRec.GetPerditaCarico(0), bancoEsp = s->FiltroRecEsp.GetPerditaCarico(1);
    EXPECT_GT(banco, 0);
    EXPECT_EQ(s->GetPerditaCarico(0), 120 + banco);
    EXPECT_EQ(s->GetPerditaCarico(1), 110 + bancoEsp);

    s->Risultato.rVALIDO = -1;
    EXPECT_EQ(s->GetPerditaCarico(0), -1);
    EXPECT_EQ(s->GetPerditaCarico(1), -1);
}

TEST_F(RotativoGeometria, FormulaVariables) {
    auto s = ruota(449, 1400, 250, 900, 900);
    s->Risultato.rRICIRCOLO = 50;
    s->GetSerranda(1)->Serranda.DIMY = {1111};
    offer_.LarghezzaBacinella = 3100;
    offer_.LarghezzaMaxBacinella = 1500;
    offer_.LunghezzaMaxBacinella = 1000;
    struct Caso {
        const char* nome;
        double valore;
    };
    const Caso casi[] = {
        {"REC50", 50},
        {"spessrec", 250},
        {"ALTRECROT", 1400},
        {"LENBAC", 1111},
        // (3100 / 1500 + 1) x trunc(1111 / 1000 + 1)
        {"NUMBAC", 3 * 2},
        {"SPAZIOSXREC", 200},
        {"NUMMODULI", 1},
        {"PORTATAREC", 0},
        {"ALTEZZARECJOV", 0},
        {"DITTA", 1},
        // The recovery base's and the framework's names.
        {"HSERR1", 900},
        {"SPESFILTRI", double(s->FiltroRec.Celle[0].Profondita)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(s->GetVariabile(QString::fromLatin1(c.nome)), c.valore);
    }
    // Hoval is 2 here.
    s->Ditta = 3;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("DITTA")), 2);
    // A two-deck unit: the space before the wheel, the profile and the wheel's depth.
    offer_.Verticale = true;
    s->ConFiltroRec = true;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("SPAZIOSXREC")), 300);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("LENBAC")), 40 + 300 + 250);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NUMBAC")), 3 * 1);
    offer_.Verticale = false;
    // A tall section: two modules, four when it is 2400 or more long.
    offer_.AltezzaMaxMonoblocco = 1200;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NUMMODULI")), 2);
    serranda(s->GetSerranda(1), 900, 1200, 1);
    serranda(s->GetSerranda(3), 900, 1200, 1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NUMMODULI")), 4);
    offer_.AltezzaMaxMonoblocco = 2600;
    // No drain-pan maxima: no pans; an empty space list counts 0.
    offer_.LarghezzaMaxBacinella = 0;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NUMBAC")), 0);
    offer_.LarghezzaMaxBacinella = 1500;
    s->GetSerranda(1)->Serranda.DIMY.clear();
    EXPECT_EQ(s->GetVariabile(QStringLiteral("LENBAC")), 0);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("NUMBAC")), 3);
}

TEST_F(RotativoGeometria, JovModelVariables) {
    SetLineaProdotto(2);
    auto s = ruota(449, 1400, 250, 900, 900);
    s->Risultato.rPORTATAREC = 50;
    s->Risultato.rALTEZZAREC = 1730;
    s->POSIZIONE = 0;
    s->Modelli.clear();
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PORTATAREC")), 0);
    s->Modelli.resize(1);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PORTATAREC")), 50);
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ALTEZZARECJOV")), 1730);
    s->Risultato.rPORTATAREC = 70;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("PORTATAREC")), 100);
    s->POSIZIONE = -1;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("ALTEZZARECJOV")), 0);
    // The Jov line: the type's length, halved into its two parts; the
    // height of both lines with both walls, whatever the arrangement.
    const int L = s->GetLunghezza();
    EXPECT_GE(L, 0);
    EXPECT_EQ(s->Lunghezza1, L / 2);
    EXPECT_EQ(s->Lunghezza2, L / 2);
    EXPECT_EQ(s->GetAltezza(), 2 * 50 + 650 + 650);
    EXPECT_EQ(s->Altezza1, 650);
    EXPECT_EQ(s->Altezza2, 650);
    SetLineaProdotto(1);
}

TEST_F(RotativoGeometria, DamperListsFitTheSection) {
    auto s = ruota(449, 1400, 250, 900, 700);
    CSerrandeSect* d1 = s->GetSerranda(1);
    CSerrandeSect* d2 = s->GetSerranda(2);
    CSerrandeSect* d3 = s->GetSerranda(3);
    ASSERT_TRUE(d2->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloZincata));
    serranda(d2, 800, 500, 1);
    d1->Serranda.POSY = {7, 7};
    // One deck: the spaces are the length parts, the margins centre the dampers.
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(d1->Serranda.DIMY.front(), 1000);
    EXPECT_EQ(d3->Serranda.DIMY.front(), 800);
    EXPECT_EQ(d1->Serranda.POSY, (std::vector<double>{50, 50}));
    EXPECT_EQ(d3->Serranda.POSY.front(), 50);
    EXPECT_EQ(d2->Serranda.DIMY.front(), 620);
    EXPECT_EQ(d2->Serranda.POSY.front(), 100);
    // Kept margins; a length above 2400 gives half the length less P.
    d1->Serranda.POSY = {3};
    serranda(d1, 900, 1300, 1);
    serranda(d3, 900, 1200, 1);
    s->AdattaGeometria(0, 0, true);
    EXPECT_EQ(d1->Serranda.POSY.front(), 3);
    // 1400 + 1300 + 2 P long: half of it less P.
    EXPECT_EQ(d1->Serranda.DIMY.front(), 1350);
    EXPECT_EQ(d3->Serranda.DIMY.front(), 1350);

    // Two decks: the outer heights of the two lines, damper 2 the length.
    offer_.Verticale = true;
    serranda(d1, 900, 300, 1);
    serranda(d3, 900, 700, 1);
    s->AdattaGeometria(0, 0, false);
    EXPECT_EQ(d3->Serranda.DIMY.front(), 620);
    EXPECT_EQ(d3->Serranda.POSY.front(), (620 - 700) * 0.5);
    EXPECT_EQ(d1->Serranda.DIMY.front(), 620 + 40);
    EXPECT_EQ(d1->Serranda.POSY.front(), (660 - 300) * 0.5);
    EXPECT_EQ(d2->Serranda.DIMY.front(), s->GetLunghezza());
    EXPECT_EQ(d2->Serranda.POSY.front(), 40 + 200 + 295 + 40 + 100);

    // Lists never sized: nothing written, no crash.
    for (CSerrandeSect* d : {d1, d2, d3})
        d->Serranda.DIMY.clear(), d->Serranda.POSY.clear();
    s->AdattaGeometria(0, 0, false);
    offer_.Verticale = false;
    s->AdattaGeometria(0, 0, false);
    EXPECT_TRUE(d1->Serranda.DIMY.empty());
    EXPECT_TRUE(d3->Serranda.POSY.empty());
}

TEST_F(RotativoGeometria, FilterSizeOfferedToADamper) {
    auto s = ruota(449, 1400, 250, 900, 900);
    s->FiltroRec.CFiltri::AltezzaBanco = 0.9;
    s->FiltroRec.CFiltri::LarghezzaBanco = 0.8;
    s->FiltroRecEsp.CFiltri::AltezzaBanco = 0.5;
    s->FiltroRecEsp.CFiltri::LarghezzaBanco = 0.7;
    const std::array<int, 2> nessuna{0, 0};
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(s->GetSerranda(3)), nessuna);
    s->ConFiltroRec = true;
    // The height no more than half the section's (1375 / 2).
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(s->GetSerranda(3)), (std::array<int, 2>{800, 687}));
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(s->GetSerranda(1)), nessuna);
    s->ConFiltroRecEsp = true;
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(s->GetSerranda(1)), (std::array<int, 2>{700, 500}));
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(s->GetSerranda(2)), nessuna);
    EXPECT_EQ(s->GetDimensioniFiltroSerranda(nullptr), nessuna);
}

} // namespace
