// The filter bank layout: candidates, the two rankings and their ties, the
// enlargement steps and their limits, the roll filter, frames, pre-filter
// cells, and a golden dump of the demo catalogue's banks over a table of
// passages.
#include "offer/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A catalogue row without frame.
RigaCatalogoFiltro cella(int id, int tipo, int eff, int dimA, int dimB, int dimC = 48) {
    RigaCatalogoFiltro r;
    r.IdFiltro = id;
    r.Tipo = tipo;
    r.Efficienza = eff;
    r.DimA = dimA;
    r.DimB = dimB;
    r.DimC = dimC;
    r.Limite = 1000;
    r.PesoFiltro = 1.5;
    r.CodicePrezzo = QStringLiteral("C%1").arg(id);
    r.NomeBlocco = QStringLiteral("F%1X%2").arg(dimA).arg(dimB);
    return r;
}

// The same with a frame of the given outer sizes.
RigaCatalogoFiltro cellaTelaio(int id, int tipo, int eff, int dimA, int dimB, int telA, int telB, int idTel) {
    RigaCatalogoFiltro r = cella(id, tipo, eff, dimA, dimB);
    r.IdDimTelaio = idTel;
    r.TelaioTrovato = true;
    r.IdTelaio = idTel;
    r.DimATel = telA;
    r.DimBTel = telB;
    r.DimCTel = 25;
    r.Codice = QStringLiteral("T%1").arg(idTel);
    r.Peso = 0.8;
    return r;
}

// The catalogue for one test, in the start-up query's order.
class CatalogoDiProva {
public:
    explicit CatalogoDiProva(std::vector<RigaCatalogoFiltro> righe) {
        auto c = std::make_shared<CatalogoFiltri>();
        std::stable_sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) {
            return std::tie(a.Tipo, a.DimA, a.DimB) < std::tie(b.Tipo, b.DimA, b.DimB);
        });
        c->filtri = std::move(righe);
        ImpostaCatalogoFiltri(c);
    }
    ~CatalogoDiProva() { ImpostaCatalogoFiltri(nullptr); }
};

// A unit of one filter section with the given net passage (mm) and flow.
struct Unita {
    COffer o;
    CFiltri* f = nullptr;
    Unita(std::unique_ptr<CFiltri> filtro, int base1, int alt1, int portata = 10000, int diff = 20) {
        o.TestMode = true;
        o.Base1 = o.Base = short(base1);
        o.Alt1 = o.Altezza = short(alt1);
        o.Portata = portata;
        f = filtro.get();
        f->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(0, std::move(filtro)));
        o.UpdatePosizioniSezioni(false);
        f->DiffX = f->DiffY = diff;
        f->Valida = 1;
    }
};

std::unique_ptr<CFiltri> filtro(int tipoSezione, int tipo, int eff) {
    auto f = std::make_unique<CFiltri>(tipoSezione);
    f->Tipo = tipo;
    f->Efficienza = eff;
    return f;
}

// The bank in one line: step, validity, slots 0 and 1, area and sizes.
QString riassunto(const CFiltri& f) {
    QString s = QStringLiteral("step %1 valid %2").arg(f.PassoAllargamento).arg(int(f.Valida));
    for (int i = 0; i < 4; ++i) {
        const CellaFiltro& c = f.Celle[size_t(i)];
        if (c.Numero <= 0) continue;
        s += QStringLiteral(" | slot %1: %2 x id %3 (%4) rows %5 cols %6 outer %7x%8")
                 .arg(i)
                 .arg(c.Numero)
                 .arg(c.IdFiltro)
                 .arg(c.TestoDimensioni)
                 .arg(c.Righe)
                 .arg(c.Colonne)
                 .arg(c.IngombroLarghezza)
                 .arg(c.IngombroAltezza);
    }
    s += QStringLiteral(" | area %1 bank %2 x %3")
             .arg(f.AreaFiltrante, 0, 'f', 6)
             .arg(f.LarghezzaBanco, 0, 'f', 3)
             .arg(f.AltezzaBanco, 0, 'f', 3);
    return s;
}

class BancoFiltri : public zantest::ModelFixture {};

} // namespace

// The largest used area wins; the bank totals, area and outer sizes follow.
TEST_F(BancoFiltri, LargestAreaWins) {
    CatalogoDiProva cat({cella(1, 3, 3, 287, 592), cella(2, 3, 3, 592, 287), cella(3, 3, 3, 592, 592)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600);
    u.f->CalcBancoFiltrante();
    const CFiltri& f = *u.f;
    EXPECT_EQ(f.Valida, 1);
    EXPECT_EQ(f.InCalcolo, 0);
    EXPECT_EQ(f.Celle[0].IdFiltro, 3);
    EXPECT_EQ(f.Celle[0].Numero, 2);
    EXPECT_EQ(f.Celle[0].Righe, 1);
    EXPECT_EQ(f.Celle[0].Colonne, 2);
    EXPECT_EQ(f.Celle[1].Numero, 0);
    EXPECT_EQ(f.Celle[0].TestoDimensioni, QStringLiteral("592 x 592 x 48"));
    EXPECT_DOUBLE_EQ(f.AreaFiltrante, 1.184 * 0.592);
    EXPECT_DOUBLE_EQ(f.LarghezzaBanco, 1.184);
    EXPECT_DOUBLE_EQ(f.AltezzaBanco, 0.592);
    EXPECT_EQ(f.Celle[0].NomeBlocco, QStringLiteral("F592X592"));
}

// Equal scores: fewer cells win; with equal cells the earlier catalogue row stays.
TEST_F(BancoFiltri, TiesGoToFewerCellsThenCatalogueOrder) {
    {
        CatalogoDiProva cat({cella(1, 3, 3, 300, 600), cella(2, 3, 3, 600, 300)});
        Unita u(filtro(SezFiltroTasca, 3, 3), 1230, 1230);
        u.f->CalcBancoFiltrante();
        EXPECT_EQ(u.f->Celle[0].IdFiltro, 1); // 8 cells each: the first row stays
        EXPECT_EQ(u.f->Celle[0].Numero, 8);
    }
    {
        CatalogoDiProva cat({cella(1, 3, 3, 300, 600), cella(2, 3, 3, 600, 300), cella(3, 3, 3, 600, 600)});
        Unita u(filtro(SezFiltroTasca, 3, 3), 1230, 1230);
        u.f->CalcBancoFiltrante();
        EXPECT_EQ(u.f->Celle[0].IdFiltro, 3); // the same area with 4 cells
        EXPECT_EQ(u.f->Celle[0].Numero, 4);
    }
}

// A second cell size fills the strip beside or above the first.
TEST_F(BancoFiltri, SecondCellFillsTheStrip) {
    CatalogoDiProva cat({cella(1, 3, 3, 592, 287), cella(2, 3, 3, 592, 592)});
    // W = 1520: two 592 cells and one 287 beside them.
    Unita u(filtro(SezFiltroTasca, 3, 3), 1500, 600);
    u.f->CalcBancoFiltrante();
    const CFiltri& f = *u.f;
    ASSERT_EQ(f.Valida, 1);
    EXPECT_EQ(f.Celle[0].IdFiltro, 2);
    EXPECT_EQ(f.Celle[0].Numero, 2);
    EXPECT_EQ(f.Celle[1].IdFiltro, 1);
    EXPECT_EQ(f.Celle[1].Numero, 1);
    EXPECT_EQ(f.Celle[1].Colonne, 1);
    EXPECT_EQ(f.Celle[0].Colonne, 3); // the totals
    EXPECT_EQ(f.Celle[0].Righe, 1);
    EXPECT_DOUBLE_EQ(f.LarghezzaBanco, 0.287 + 1.184);
    EXPECT_DOUBLE_EQ(f.AreaFiltrante, (0.287 + 1.184) * 0.592);
}

// Only 287-wide cells fit: ranking 1 is empty, the unit is enlarged step by
// step, and the last step takes the ranking-2 winner whatever its height.
TEST_F(BancoFiltri, NarrowCellsTakenAtTheLastStep) {
    CatalogoDiProva cat({cella(1, 3, 3, 592, 287)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600);
    u.f->CalcBancoFiltrante();
    EXPECT_EQ(u.f->PassoAllargamento, 10);
    EXPECT_EQ(u.f->Valida, 1);
    EXPECT_EQ(u.f->Celle[0].Numero, 4);
    EXPECT_EQ(u.f->InCalcolo, 0);
}

// No matching cells: every step is tried, then the section is left invalid
// without cells and the unit keeps growing by the last step.
TEST_F(BancoFiltri, NoCellsLeavesTheSectionInvalid) {
    CatalogoDiProva cat({cella(1, 3, 4, 592, 592)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600);
    u.f->CalcBancoFiltrante();
    EXPECT_EQ(u.f->Valida, 0);
    EXPECT_EQ(u.f->Celle[0].Numero, 0);
    EXPECT_EQ(u.f->AreaFiltrante, 0);
    EXPECT_EQ(u.f->InCalcolo, 1);
    EXPECT_EQ(u.f->PassoAllargamento, 10);
    EXPECT_EQ(u.f->GetAttributoMaxBatterie(), 750);
    EXPECT_EQ(u.f->GetPercentualeExtra(), 750);
}

// A bank laid out once and then calculated again where nothing fits (the
// catalogue no longer has its cells) ends cleared, whichever way the search
// ends: at the last step it starts from (a filter before it reached step
// 10), after the one step of a recovery bank of bags, or at once for a
// recovery bank of panel cells. No cell of the earlier bank, pre-filter
// included, stays behind.
TEST_F(BancoFiltri, ABankWithoutALayoutKeepsNoCellsOfAnEarlierOne) {
    struct Caso {
        const char* nome;
        int tipoSezione, tipo; // the section (0: a recovery bank) and its family
        int passoPrima;        // the step of a filter section before it (-1: none)
        int passoFinale;
    };
    const Caso casi[] = {
        {"from the last step", SezFiltroTasca, 3, 10, 10},
        {"recovery bank of bags", 0, 3, -1, 1},
        {"recovery bank of panel cells", 0, 1, -1, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<CFiltri> f;
        if (c.tipoSezione == 0) {
            auto rec = std::make_unique<CFiltriACellaRec>();
            rec->AltezzaBancoRec = 500;
            rec->LarghezzaBancoRec = 1200;
            f = std::move(rec);
        } else {
            f = std::make_unique<CFiltri>(c.tipoSezione);
        }
        f->Tipo = c.tipo;
        f->Efficienza = 3;
        f->HasPrefiltro = 1;
        f->TipoPrefiltro = 1;
        f->EfficienzaPrefiltro = 6;
        Unita u(std::move(f), 1500, 600);
        if (c.passoPrima >= 0) {
            auto prima = filtro(SezFiltroCella, 1, 6);
            prima->Offerta = &u.o;
            prima->PassoAllargamento = c.passoPrima;
            ASSERT_TRUE(u.o.InsertSezione(0, std::move(prima)));
            u.o.UpdatePosizioniSezioni(false);
        }
        {
            CatalogoDiProva cat({cella(1, c.tipo, 3, 592, 592), cella(11, 1, 6, 592, 592)});
            u.f->CalcBancoFiltrante();
            ASSERT_EQ(u.f->Valida, 1);
            ASSERT_GT(u.f->Celle[0].Numero, 0);
            ASSERT_GT(u.f->Celle[2].Numero, 0);
        }
        CatalogoDiProva altro({cella(2, c.tipo, 4, 592, 592)});
        u.f->CalcBancoFiltrante();
        EXPECT_EQ(u.f->PassoAllargamento, c.passoFinale);
        EXPECT_EQ(u.f->Valida, 0);
        for (int i = 0; i < 4; ++i) {
            const CellaFiltro& cella = u.f->Celle[size_t(i)];
            EXPECT_EQ(cella.Numero, 0) << "slot " << i;
            EXPECT_EQ(cella.IdFiltro, 0) << "slot " << i;
            EXPECT_EQ(cella.Righe, 0) << "slot " << i;
            EXPECT_EQ(cella.Colonne, 0) << "slot " << i;
        }
        EXPECT_EQ(u.f->AreaFiltrante, 0);
        EXPECT_EQ(u.f->LarghezzaBanco, 0);
        EXPECT_EQ(u.f->AltezzaBanco, 0);
    }
}

// Cells of size 0 are skipped, not divided by.
TEST_F(BancoFiltri, CellsOfSizeZeroAreSkipped) {
    CatalogoDiProva cat({cella(1, 3, 3, 0, 592), cella(2, 3, 3, 592, 0), cella(3, 3, 3, 592, 592)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600);
    u.f->CalcBancoFiltrante();
    EXPECT_EQ(u.f->Celle[0].IdFiltro, 3);
}

// The enlargement while the bank is searched: width first, 150 mm steps.
TEST_F(BancoFiltri, EnlargementSteps) {
    CatalogoDiProva cat({});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600, 10000, 15);
    u.f->InCalcolo = 1;
    const struct {
        int passo, larghezza, altezza;
    } casi[] = {{0, 15, 15},   {1, 150, 0},   {2, 150, 150}, {3, 300, 150},
                {4, 300, 300}, {9, 750, 600}, {10, 750, 750}};
    for (const auto& c : casi) {
        u.f->PassoAllargamento = c.passo;
        EXPECT_EQ(u.f->GetAttributoMaxBatterie(), c.larghezza) << c.passo;
        EXPECT_EQ(u.f->GetPercentualeExtra(), c.altezza) << c.passo;
    }
    // A unit of fixed sizes: the base's answers.
    u.o.DimensioniFisse = true;
    EXPECT_EQ(u.f->GetAttributoMaxBatterie(), 0);
    EXPECT_EQ(u.f->GetPercentualeExtra(), 100);
}

// Outside the search: the room the bank needs beyond the unit.
TEST_F(BancoFiltri, RoomBeyondTheUnit) {
    CatalogoDiProva cat({});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1200, 600);
    u.f->InCalcolo = 0;
    u.f->LarghezzaBanco = 1.5;
    u.f->AltezzaBanco = 0.3;
    const int w = 1600 - u.o.GetBase(1);
    EXPECT_EQ(u.f->GetAttributoMaxBatterie(), w > 0 ? w : 0);
    EXPECT_EQ(u.f->GetPercentualeExtra(), 100); // 400 mm fit the height
    u.f->AltezzaBanco = 2.0;
    EXPECT_EQ(u.f->GetPercentualeExtra(), 2100 - u.o.GetAltezza(1));
}

// The first-cell rules: a 287-high cell in a unit above 610 mm, and an
// outer width of 324 in a passage above 629 mm, never start a layout.
TEST_F(BancoFiltri, FirstCellRules) {
    {
        CatalogoDiProva cat({cella(1, 3, 3, 287, 592), cella(2, 3, 3, 400, 592)});
        Unita u(filtro(SezFiltroTasca, 3, 3), 700, 640);
        u.f->CalcBancoFiltrante();
        EXPECT_EQ(u.f->Celle[0].IdFiltro, 2);
    }
    {
        CatalogoDiProva cat({cella(1, 3, 3, 592, 324), cella(2, 3, 3, 592, 400)});
        Unita u(filtro(SezFiltroTasca, 3, 3), 710, 600); // W = 730
        u.f->CalcBancoFiltrante();
        EXPECT_EQ(u.f->Celle[0].IdFiltro, 2);
        // The 324 cell still comes in as the second cell beside it.
        EXPECT_EQ(u.f->Celle[1].IdFiltro, 1);
    }
}

// A heat-recovery bank of family 1 never enlarges the unit.
TEST_F(BancoFiltri, RecoveryBankOfPanelCellsNeverEnlarges) {
    CatalogoDiProva cat({cella(1, 1, 6, 592, 287)});
    auto rec = std::make_unique<CFiltriACellaRec>();
    rec->Tipo = 1;
    rec->Efficienza = 6;
    rec->AltezzaBancoRec = 500;
    rec->LarghezzaBancoRec = 1200;
    Unita u(std::move(rec), 1200, 600);
    u.f->CalcBancoFiltrante();
    EXPECT_EQ(u.f->GetMaxAllargamento(), -1);
    EXPECT_EQ(u.f->PassoAllargamento, 0);
    EXPECT_EQ(u.f->Valida, 0);
}

// Frames: outer sizes from the frame, net sizes from the cell; product line
// 2 ignores frames.
TEST_F(BancoFiltri, FramesAndProductLineTwo) {
    CatalogoDiProva cat({cellaTelaio(1, 3, 3, 592, 592, 610, 610, 7)});
    {
        Unita u(filtro(SezFiltroTasca, 3, 3), 1250, 640);
        u.f->CalcBancoFiltrante();
        const CellaFiltro& c = u.f->Celle[0];
        EXPECT_EQ(c.Numero, 2);
        EXPECT_EQ(c.IngombroLarghezza, 610);
        EXPECT_EQ(c.Larghezza, 592);
        EXPECT_EQ(c.IdTelaio, 7);
        EXPECT_EQ(c.CodiceTelaio, QStringLiteral("T7"));
        EXPECT_DOUBLE_EQ(c.PesoTelaio, 0.8);
        EXPECT_DOUBLE_EQ(u.f->LarghezzaBanco, 1.22);
        EXPECT_DOUBLE_EQ(u.f->AreaFiltrante, 1.184 * 0.592);
    }
    SetLineaProdotto(2);
    {
        Unita u(filtro(SezFiltroTasca, 3, 3), 1250, 640);
        u.f->CalcBancoFiltrante();
        const CellaFiltro& c = u.f->Celle[0];
        EXPECT_EQ(c.IngombroLarghezza, 592);
        EXPECT_TRUE(c.CodiceTelaio.isEmpty());
        EXPECT_EQ(c.PesoTelaio, 0);
        EXPECT_EQ(c.ProfonditaTelaio, 0);
    }
    SetLineaProdotto(1);
}

// A pre-filter takes the cells of the main cells' sizes and counts.
TEST_F(BancoFiltri, PreFilterCells) {
    CatalogoDiProva cat({cella(1, 3, 3, 592, 592, 600), cella(2, 3, 3, 592, 287, 600),
                         cella(11, 1, 6, 592, 592), cella(12, 1, 6, 592, 287)});
    auto f = filtro(SezFiltroTasca, 3, 3);
    f->HasPrefiltro = 1;
    f->TipoPrefiltro = 1;
    f->EfficienzaPrefiltro = 6;
    Unita u(std::move(f), 1500, 600);
    u.f->CalcBancoFiltrante();
    ASSERT_EQ(u.f->Valida, 1);
    EXPECT_EQ(u.f->Celle[0].Numero, 2);
    EXPECT_EQ(u.f->Celle[2].IdFiltro, 11);
    EXPECT_EQ(u.f->Celle[2].Numero, 2);
    EXPECT_EQ(u.f->Celle[3].IdFiltro, 12);
    EXPECT_EQ(u.f->Celle[3].Numero, 1);
}

// A roll filter section never keeps a layout of more than two rolls.
TEST_F(BancoFiltri, RollFilterAtMostTwoRolls) {
    CatalogoDiProva cat(
        {cella(1, 6, 6, 500, 600, 300), cella(2, 6, 6, 500, 900, 300), cella(3, 6, 6, 500, 1200, 300)});
    Unita u(filtro(SezFiltroRotativo, 6, 6), 2500, 480);
    u.f->CalcBancoFiltrante();
    ASSERT_EQ(u.f->Valida, 1);
    EXPECT_LE(u.f->Celle[0].Numero + u.f->Celle[1].Numero, 2);
    EXPECT_GE(u.f->NumeroRotoli, 2);
}

// The demo catalogue's banks for each filter family over the demo sizes'
// passages and a few more, enlargement steps included.
TEST_F(BancoFiltri, DemoCatalogueGolden) {
    ImpostaCatalogoFiltri(nullptr);
    const CatalogoFiltri& cat = theCatalogoFiltri();
    ASSERT_FALSE(cat.filtri.empty());
    struct Famiglia {
        const char* nome;
        int sezione, tipo, eff, tipoPre, effPre;
    };
    const Famiglia famiglie[] = {
        {"panel G4", SezFiltroCella, 1, 6, 0, 0},          {"panel M5", SezFiltroCella, 1, 7, 0, 0},
        {"bag F7 + G4", SezFiltroTasca, 3, 3, 1, 6},       {"bag F9", SezFiltroTasca, 3, 4, 0, 0},
        {"rigid bag F7", SezFiltroCellaTasca, 4, 2, 0, 0}, {"absolute H13", SezFiltroAssoluto, 5, 10, 0, 0},
        {"carbon", SezFiltroCarbone, 7, 2, 0, 0},          {"roll", SezFiltroRotativo, 6, 6, 0, 0},
    };
    const struct {
        int base1, alt1;
    } passaggi[] = {{640, 440}, {940, 600}, {1340, 840}, {1840, 1210}, {500, 300}, {2400, 1800}};
    QString out;
    for (const Famiglia& fam : famiglie)
        for (const auto& p : passaggi) {
            auto f = filtro(fam.sezione, fam.tipo, fam.eff);
            if (fam.tipoPre) {
                f->HasPrefiltro = 1;
                f->TipoPrefiltro = fam.tipoPre;
                f->EfficienzaPrefiltro = fam.effPre;
            }
            Unita u(std::move(f), p.base1, p.alt1);
            u.f->CalcBancoFiltrante();
            out += QStringLiteral("%1 %2x%3: %4\n")
                       .arg(QLatin1String(fam.nome))
                       .arg(p.base1)
                       .arg(p.alt1)
                       .arg(riassunto(*u.f));
        }
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/filters/golden/banchi_demo.txt")));
}

// The bank drawing: the bank's outline in the side and plan views, centred
// in the casing, one block per row (side view, "_L") and per column (plan
// view, "_P"), the second cell's block for the strip; drawn once.
TEST_F(BancoFiltri, BankDrawing) {
    CatalogoDiProva cat({cella(1, 3, 3, 592, 287, 600), cella(2, 3, 3, 592, 592, 600)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1500, 600);
    u.f->Lunghezza = 700;
    u.f->CalcBancoFiltrante();
    ASSERT_EQ(u.f->Valida, 1);
    infoPannelliSezione modulo;
    modulo.InizioSezione = 1000;
    u.f->BuildDisegnoModulo(&modulo);
    const short pos = short(u.f->Posizione);
    int lato = 0, pianta = 0;
    for (const infoOggettiCad& o : modulo.OggettiCad) {
        if (o.proprietario != pos || o.tipo != 2) continue;
        EXPECT_TRUE(std::isfinite(o.X1) && std::isfinite(o.X2) && std::isfinite(o.Y1) && std::isfinite(o.Y2));
        if (o.vista == 1) {
            ++lato;
            EXPECT_NEAR(o.Y2 - o.Y1, 592, 1e-9);
            EXPECT_NEAR(o.Y1, (u.o.GetAltezzaEsterna(1) - 592) / 2.0 + u.o.GetProfiloSerie(-1), 1e-9);
            EXPECT_NEAR(o.X1, 1000 + (700 - 600) / 2.0, 1e-9);
        }
        if (o.vista == 4) {
            ++pianta;
            EXPECT_NEAR(o.Y2 - o.Y1, 592 * 2 + 287, 1e-9);
        }
    }
    EXPECT_EQ(lato, 1);
    EXPECT_EQ(pianta, 1);
    QStringList blocchi;
    for (const infoDwg& d : modulo.Disegni)
        if (d.proprietario == u.f->Posizione) blocchi << QStringLiteral("%1@%2").arg(d.blocco).arg(d.vista);
    EXPECT_EQ(blocchi, (QStringList{QStringLiteral("F592X592_L@1"), QStringLiteral("F592X592_P@4"),
                                    QStringLiteral("F592X592_P@4"), QStringLiteral("F592X287_P@4")}));
    // A second call draws nothing more.
    const size_t n = modulo.OggettiCad.size(), m = modulo.Disegni.size();
    u.f->BuildDisegnoModulo(&modulo);
    EXPECT_EQ(modulo.OggettiCad.size(), n);
    EXPECT_EQ(modulo.Disegni.size(), m);
}

// Cells that may be turned (line 2's machine 146): the strip beside the
// bank adds a row of turned cells across the top, drawn with the block of
// the turned size.
TEST_F(BancoFiltri, TurnedCells) {
    CatalogoDiProva cat({cella(1, 3, 3, 592, 287, 600), cella(2, 3, 3, 592, 592, 600)});
    Unita u(filtro(SezFiltroTasca, 3, 3), 1500, 900);
    u.f->CelleRuotabili = 1;
    u.f->Lunghezza = 700;
    u.f->CalcBancoFiltrante();
    ASSERT_EQ(u.f->Valida, 1);
    EXPECT_EQ(u.f->Celle[0].Numero, 2);
    EXPECT_EQ(u.f->Celle[1].Numero, 3); // one beside, two turned over the first cells
    infoPannelliSezione modulo;
    u.f->BuildDisegnoModulo(&modulo);
    QStringList lato;
    for (const infoDwg& d : modulo.Disegni)
        if (d.proprietario == u.f->Posizione && d.vista == 1) lato << d.blocco;
    EXPECT_EQ(lato, (QStringList{QStringLiteral("F592X592_L"), QStringLiteral("F287x592_L")}));
}

// A roll filter lower than every roll: the search adds rolls a bounded
// number of times and ends without a layout.
TEST_F(BancoFiltri, RollFilterLowerThanEveryRollEnds) {
    CatalogoDiProva cat({cella(1, 6, 6, 800, 600, 300), cella(2, 6, 6, 800, 900, 300)});
    Unita u(filtro(SezFiltroRotativo, 6, 6), 2000, 400);
    u.o.Base = 2600; // the passage is narrower than the casing
    u.f->CalcBancoFiltrante();
    EXPECT_EQ(u.f->Valida, 0);
    EXPECT_EQ(u.f->Celle[0].Numero, 0);
    EXPECT_GT(u.f->NumeroRotoli, 1);
    EXPECT_LE(u.f->NumeroRotoli, 6);
}
