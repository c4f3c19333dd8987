// The filter section base: kinds made by the registry, the final drop of
// the ISO groups, the pressure drop, variables, weight, length, doors, the
// machine change and the interfaces the fan line and the ErP figures read.
#include "sections/filters/Filtri.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionKinds.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class FiltriTest : public zantest::ModelFixture {};

// A unit of the given sections in this order, with a net passage and flow.
struct Unita {
    COffer o;
    Unita(int base1, int alt1, int portata) {
        o.TestMode = true;
        o.Base1 = o.Base = short(base1);
        o.Alt1 = o.Altezza = short(alt1);
        o.Portata = portata;
    }
    template <class T> T* add(std::unique_ptr<T> s) {
        T* p = s.get();
        p->Offerta = &o;
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        o.UpdatePosizioniSezioni(false);
        return p;
    }
    CBaseSect* addBase(int tipo, int lunghezza = 500) {
        auto s = std::make_unique<CBaseSect>();
        s->IdSezione = tipo;
        s->Lunghezza = lunghezza;
        s->Valida = 1;
        return add(std::move(s));
    }
};

std::unique_ptr<CFiltri> filtro(int tipoSezione, int tipo, int eff) {
    auto f = std::make_unique<CFiltri>(tipoSezione);
    f->Tipo = tipo;
    f->Efficienza = eff;
    return f;
}

} // namespace

TEST_F(FiltriTest, RegistryMakesTheFilterKinds) {
    for (int tipo = SezFiltroCarbone; tipo <= SezFiltroRotativo; ++tipo) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(tipo);
        ASSERT_NE(dynamic_cast<CFiltri*>(s.get()), nullptr) << tipo;
        EXPECT_EQ(s->IdSezione, tipo);
        // The fan line and the ErP figures read the filters through these.
        EXPECT_NE(dynamic_cast<IPerditeFiltroLinea*>(s.get()), nullptr) << tipo;
        EXPECT_NE(dynamic_cast<IBancoFiltriErP*>(s.get()), nullptr) << tipo;
    }
}

TEST_F(FiltriTest, ConstructionDefaults) {
    CFiltri f(SezFiltroTasca);
    for (const QString& c : f.CodiciArticolo)
        EXPECT_EQ(c, QStringLiteral("-1"));
    EXPECT_EQ(f.NomeSezione, QStringLiteral("FILTRO"));
    EXPECT_EQ(f.NomeFileGriglia, QStringLiteral("FiltroGenerico.ogl"));
    EXPECT_EQ(f.PercLarghezzaSimbolo, 45);
    EXPECT_EQ(f.EfficienzaPrefiltro, 6);
    EXPECT_EQ(f.VarianteTelaio, 1);
    EXPECT_EQ(f.PosizioneIspezione, 0);
    f.PosizioneIspezione = 3; // the inspection side the unit view reads
    EXPECT_EQ(f.LatoIspezione, 3);
}

// The final drop of a cell by its ISO 16890 group (EN 13053): clean drop +
// 50 Pa (coarse) or + 100 Pa (ePM), at most three times the clean drop; a
// cell without group keeps the table's value. The pre-filter uses slots 2
// and 3, the second slot of a pair when the first has no cells.
TEST_F(FiltriTest, FinalDropByIsoGroup) {
    CFiltri f(SezFiltroTasca);
    const struct {
        const char *coarse, *epm1, *epm25, *epm10;
        double pulita, atteso;
    } casi[] = {
        {"1", "0", "0", "0", 40, 90},  {"1", "0", "0", "0", 20, 60},    {"0", "1", "0", "0", 40, 120},
        {"0", "0", "1", "0", 80, 180}, {" 1 ", "0", "0", "1", 40, 120}, // a later column wins
        {"0", "0", "0", "0", 40, 333}, {"", "", "", "", 40, 333},
    };
    for (const auto& c : casi) {
        CellaFiltro& s = f.Celle[0];
        s.Numero = 2;
        s.ISOCOARSE = QLatin1String(c.coarse);
        s.ISOePM1 = QLatin1String(c.epm1);
        s.ISOePM25 = QLatin1String(c.epm25);
        s.ISOePM10 = QLatin1String(c.epm10);
        // At standard pressure the density ratio rounds to 1.204.
        EXPECT_NEAR(f.CalcFiltro(333, c.pulita, 0), c.atteso, 1e-9) << c.pulita;
    }
    // An ISO coarse cell of 40 Pa at standard pressure, taken from the second slot.
    f.Celle[0] = CellaFiltro();
    f.Celle[1].Numero = 1;
    f.Celle[1].ISOCOARSE = QStringLiteral("1");
    const double ratio = RoundTo(101325 / 84134.05, 3);
    EXPECT_NEAR(f.CalcFiltro(333, 40, 0), std::min(40 / 1.204 * ratio + 50, 3 * 40 / 1.204 * ratio), 1e-9);
    // The pre-filter pair.
    f.Celle[2].Numero = 1;
    f.Celle[2].ISOePM10 = QStringLiteral("1");
    EXPECT_NEAR(f.CalcFiltro(333, 40 * 1.204 / ratio, 1), 120, 1e-9);
    f.Celle[2].Numero = 0;
    EXPECT_EQ(f.CalcFiltro(333, 40, 1), 333); // slot 3 without group
}

// The drop of a bank: the face velocity from the calculation flow and the
// area, the clean drop of the table, the final drop by the ISO group, the
// answer the mean of the two with the unit's share of the final drop.
TEST_F(FiltriTest, PressureDropOfTheBank) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->DiffX = f->DiffY = 20;
    f->Valida = 1;
    f->IdPerdite = 11;
    f->CalcBancoFiltrante();
    ASSERT_GT(f->AreaFiltrante, 0);
    const double h = f->GetPerditaCarico(0);
    const double c = f->PerditaPulitaTotale;
    EXPECT_NEAR(f->VelocitaForzata, 5000 / f->AreaFiltrante / 3600, 1e-9);
    EXPECT_GT(c, 0);
    EXPECT_EQ(f->PerditaPulita, int(RoundTo(c, 0)));
    EXPECT_EQ(f->PerditaFinale, int(std::lround(std::min(c + 100, 3 * c)))); // ePM1 cells
    EXPECT_NEAR(h, (f->PerditaFinale + c) / 2, 1e-9);
    EXPECT_EQ(f->GetPerditaPulita(), f->PerditaPulita);
    EXPECT_EQ(f->GetPerditaFinale(), f->PerditaFinale);
    EXPECT_FALSE(f->IsFiltroSporco()); // the row's limit is 450 Pa

    // The unit's parameters: half the final drop, twice the flow.
    u.o.ParametriCalcolo = {100, 50, 1, 2};
    const double h2 = f->GetPerditaCarico(0);
    EXPECT_NEAR(f->VelocitaForzata, 2 * 5000 / f->AreaFiltrante / 3600, 1e-9);
    EXPECT_NEAR(h2, (0.5 * f->PerditaFinale + f->PerditaPulitaTotale) / 2, 1e-9);
    EXPECT_DOUBLE_EQ(f->GetPortataCalcolo(), 10000);

    // Prepared only: no drop.
    f->SoloPredisposizione = 1;
    EXPECT_EQ(f->GetPerditaCarico(0), 0);
    EXPECT_EQ(f->PerditaPulita, 0);
}

// Without a layout the velocity is 0, never infinite.
TEST_F(FiltriTest, PressureDropWithoutArea) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->Valida = 1;
    f->IdPerdite = 11;
    const double h = f->GetPerditaCarico(0);
    EXPECT_TRUE(std::isfinite(h));
    EXPECT_EQ(f->VelocitaForzata, 0);
}

// The flow factor is a plain factor; an empty parameter table gives 1.
TEST_F(FiltriTest, FlowFactor) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    EXPECT_DOUBLE_EQ(f->GetPortataCalcolo(), 5000);
    u.o.ParametriCalcolo = {100, 100, 1, 1.1};
    EXPECT_DOUBLE_EQ(f->GetPortataCalcolo(), 5500);
    EXPECT_DOUBLE_EQ(f->GetPortata(), 5000);
}

// Dirty: the clean drop beyond the row's limit, or a pre-filter whose final
// drop is below its clean drop; a row without limit sets none.
TEST_F(FiltriTest, DirtyFilter) {
    CFiltri f(SezFiltroTasca);
    f.PerditeAccumulate = {0, 300};
    f.PerditaPulitaTotale = 200;
    EXPECT_FALSE(f.IsFiltroSporco());
    f.PerditaPulitaTotale = 301;
    EXPECT_TRUE(f.IsFiltroSporco());
    f.PerditeAccumulate = {0, 0};
    EXPECT_FALSE(f.IsFiltroSporco());
    f.HasPrefiltro = 1;
    f.PerditaPulitaPrefiltro = 50;
    f.PerditaFinalePrefiltro = 40;
    EXPECT_TRUE(f.IsFiltroSporco());
}

TEST_F(FiltriTest, FormulaVariables) {
    CFiltri f(SezFiltroCella);
    f.LarghezzaBanco = 1.22;
    f.AltezzaBanco = 0.61;
    f.Celle[0].Righe = 1;
    f.Celle[0].Colonne = 2;
    f.Celle[0].Profondita = 48;
    f.Celle[0].Numero = 2;
    f.Celle[1].Numero = 1;
    f.Celle[2].Numero = 3;
    f.Celle[3].Numero = 4;
    EXPECT_DOUBLE_EQ(f.GetVariabile(QStringLiteral("basefiltri")), 1220);
    EXPECT_DOUBLE_EQ(f.GetVariabile(QStringLiteral("ALTFILTRI")), 610);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("RFILTRI")), 1);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("CFILTRI")), 2);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("SPESFILTRI")), 48);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("NCELLE")), 3);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("NCELLE1")), 3);
    EXPECT_EQ(f.GetVariabile(QStringLiteral("NCELLEPRE")), 7);

    // The gauge: 300 for light panel cells, 600 for every other filter.
    const struct {
        int tipo, efficienza, valore;
        double mano, presso;
    } casi[] = {{SezFiltroCella, 6, 677, 300, 0}, {SezFiltroCella, 17, 677, 300, 0},
                {SezFiltroCella, 9, 677, 600, 0}, {SezFiltroTasca, 6, 677, 600, 0},
                {SezFiltroCella, 7, 678, 0, 300}, {SezFiltroCella, 7, 807, 0, 0}};
    for (const auto& c : casi) {
        CFiltri g(c.tipo);
        g.Efficienza = c.efficienza;
        g.OpzManometro = 127;
        g.ValoreManometro = 677;
        g.ValorePressostato = 678;
        g.Accessori[127].valore = c.valore;
        EXPECT_EQ(g.GetVariabile(QStringLiteral("MANOANAL")), c.mano) << c.tipo << " " << c.efficienza;
        EXPECT_EQ(g.GetVariabile(QStringLiteral("PRESSOMANANAL")), c.presso) << c.tipo << " " << c.efficienza;
    }
}

TEST_F(FiltriTest, FilterSizesNeverAbove2400) {
    CFiltri f(SezFiltroTasca);
    f.LarghezzaBanco = 1.8305;
    f.AltezzaBanco = 2.5;
    double b = 0, h = 0;
    f.GetDimensioniFiltro(b, h);
    EXPECT_EQ(b, 1830);
    EXPECT_EQ(h, 2400);
}

// A neighbour asking for the bank's sizes before the bank was laid out gets
// the sizes of the bank, not 0: a damper copying the passage is sized the
// same before and after the filter's own calculation.
TEST_F(FiltriTest, BankSizesAskedBeforeTheLayoutAreTheBanksSizes) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->SetMacchina(9);
    double b = 0, h = 0;
    f->GetDimensioniFiltro(b, h);
    EXPECT_GT(b, 0);
    EXPECT_GT(h, 0);
    f->CalcBancoFiltrante();
    double b2 = 0, h2 = 0;
    f->GetDimensioniFiltro(b2, h2);
    EXPECT_EQ(b2, b);
    EXPECT_EQ(h2, h);
}

// Weight: the priced items with a weight; the double supply counts one set.
TEST_F(FiltriTest, WeightOfTheItems) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->Valida = 1;
    f->Celle[0].Numero = 2;
    auto voce = [](double q, double peso, int prezzo) {
        priceInfo p;
        p.quantita = q;
        p.pesoUnitario = peso;
        p.prezzoUnitario = COleCurrency(prezzo, 0);
        return p;
    };
    f->Prezzi = {voce(4, 5, 100), voce(2, 3, 100), voce(0, 9, 100), voce(1, 2, 0), voce(2, 1, 50)};
    EXPECT_DOUBLE_EQ(f->GetPesoItems(), 4 * 5 + 2 * 3 + 2 * 1);
    f->OpzDoppiaMandata = 182;
    f->ValoreDoppiaMandata = 498;
    f->Accessori[182].valore = 498;
    EXPECT_DOUBLE_EQ(f->GetPesoItems(), 2 * 5 + 1 * 3 + 2 * 1);
    // Without cells no weight.
    f->Celle[0].Numero = 0;
    EXPECT_EQ(f->GetPesoItems(), 0);
}

// The length: the type's length, 650 with option 11 at 900, custom
// lengths, -1 for an invalid section.
TEST_F(FiltriTest, Length) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->Valida = 1;
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(SezFiltroTasca);
    ASSERT_NE(cfg, nullptr);
    const int divisione = f->HasDivisionePannelli(2) != 0 ? u.o.GetProfiloSerie(-1) : 0;
    EXPECT_EQ(f->GetLunghezza(), cfg->LEN + divisione);
    EXPECT_EQ(f->Lunghezza, cfg->LEN + divisione);
    f->Accessori[11].valore = 900;
    EXPECT_EQ(f->GetLunghezza(), 650 + divisione);
    f->Valida = 0;
    EXPECT_EQ(f->GetLunghezza(), -1);
    EXPECT_EQ(f->Lunghezza, 0);
    u.o.LunghezzeCustom = true;
    f->LunghezzaCustom = 812;
    EXPECT_EQ(f->GetLunghezza(), 812);
}

// Whether the filter needs its own door, by the section before it.
TEST_F(FiltriTest, DoorByThePreviousSection) {
    const struct {
        int prima;
        int lunghezza;
        bool giunzione;
        bool atteso;
    } casi[] = {
        {SezCameraMiscela2, 500, false, false}, {SezCameraMiscela3, 500, false, false},
        {SezPlenumVuoto, 300, false, false},    {SezIspezione, 400, false, false},
        {SezIspezione, 400, true, false},       {SezPlenum, 600, false, false},
        {SezPlenum, 599, false, true},          {SezCameraMiscela, 0, false, true},
        {SezCameraMiscela, 700, false, false},  {SezVentilatore, 1000, false, true},
    };
    for (const auto& c : casi) {
        Unita u(940, 600, 5000);
        u.addBase(SezVentilatore, 1000);
        u.addBase(c.prima, c.lunghezza);
        if (c.giunzione) u.addBase(SezGiunzione, 100);
        CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
        EXPECT_EQ(f->IsPortaRichiesta(true), c.atteso) << c.prima << " " << c.lunghezza;
        EXPECT_EQ(f->HaPorta(), c.atteso);
    }
    // Panel cells and the first section always have one.
    Unita u(940, 600, 5000);
    CFiltri* primo = u.add(filtro(SezFiltroTasca, 3, 3));
    EXPECT_TRUE(primo->IsPortaRichiesta(true));
    u.addBase(SezIspezione, 400);
    CFiltri* cella = u.add(filtro(SezFiltroCella, 1, 6));
    EXPECT_TRUE(cella->IsPortaRichiesta(true));
    // A type-6 box with its damper in the end wall and no door.
    Unita v(940, 600, 5000);
    v.addBase(SezVentilatore, 1000);
    CBaseSect* box = v.addBase(SezCameraMiscela, 700);
    box->Accessori[26].valore = 63;
    CFiltri* f = v.add(filtro(SezFiltroTasca, 3, 3));
    EXPECT_TRUE(f->IsPortaRichiesta(true));
    box->LarghezzaPorta = 500;
    EXPECT_FALSE(f->IsPortaRichiesta(true));
}

// The machine change: the offsets of the filter passage from MACCHINE, the
// turned cells of line 2's machine 146, the section valid.
TEST_F(FiltriTest, MachineChange) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->PerditeAccumulate = {5, 6};
    f->SetMacchina(9);
    EXPECT_EQ(f->Valida, 1);
    EXPECT_EQ(f->DiffX, 20);
    EXPECT_EQ(f->DiffY, 20);
    EXPECT_EQ(f->CelleRuotabili, 0);
    EXPECT_EQ(f->PerditeAccumulate[0], 0);
    f->SetMacchina(4711); // no such machine: no offsets
    EXPECT_EQ(f->DiffX, 0);
    EXPECT_EQ(f->Valida, 1);
}

// The handle step recomputes the bank and sets the door length.
TEST_F(FiltriTest, HandleStepLaysTheBank) {
    Unita u(940, 600, 5000);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    f->SetMacchina(9);
    f->GetLunghezza();
    f->Maniglie = 1;
    EXPECT_TRUE(f->CalcManiglie(true));
    EXPECT_GT(f->Celle[0].Numero, 0);
    EXPECT_GT(f->LarghezzaPorta, 0);
    EXPECT_LE(f->LarghezzaPorta, f->Lunghezza);
    // Without the flag nothing is done.
    f->Celle[0].Numero = 0;
    EXPECT_TRUE(f->CalcManiglie(false));
    EXPECT_EQ(f->Celle[0].Numero, 0);
}

// The cell look-up: width and height exchanged when the first try finds
// none; count x limit; the slot unchanged without a row.
TEST_F(FiltriTest, CellLookUp) {
    CFiltri f(SezFiltroTasca);
    const int n = f.LoadCellaFiltro(2, 592, 287, 48, 3, 6, 1); // stored as 287 wide, 592 high
    EXPECT_GT(n, 0);
    EXPECT_EQ(f.Celle[2].Numero, 3);
    EXPECT_EQ(n, 3 * f.Celle[2].Limite);
    EXPECT_EQ(f.Celle[2].TestoDimensioni, QStringLiteral("592 x 287 x 48"));
    EXPECT_EQ(f.Celle[2].Larghezza, 592);
    EXPECT_EQ(f.LoadCellaFiltro(3, 111, 222, 48, 3, 6, 1), 0);
    EXPECT_EQ(f.Celle[3].IdFiltro, 0);
}

// The ErP reference filter: a kind the registry makes sizes its bank for a
// given efficiency code.
TEST_F(FiltriTest, ErpReferenceFilterSizesItsBank) {
    Unita u(940, 600, 5000);
    std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(SezFiltroCellaTasca);
    auto* banco = dynamic_cast<IBancoFiltriErP*>(s.get());
    ASSERT_NE(banco, nullptr);
    s->Offerta = &u.o;
    s->SetMacchina(9);
    s->SetPosizione(99);
    banco->SetCodiceFiltro(2);
    banco->CalcBancoFiltrante();
    EXPECT_GT(banco->GetAreaFiltrante(), 0);
    EXPECT_DOUBLE_EQ(banco->GetPortataCalcolo(), 5000);
}

// The upper-deck flag goes to the inspection section that serves the filter.
TEST_F(FiltriTest, UpperDeckFollowsTheInspection) {
    Unita u(940, 600, 5000);
    CBaseSect* prima = u.addBase(SezIspezione, 400);
    CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
    CBaseSect* dopo = u.addBase(SezIspezione, 400);
    f->PosizioneIspezione = 2;
    f->SetOnTop(true);
    EXPECT_EQ(f->OnTop, 1);
    EXPECT_EQ(prima->OnTop, 1);
    EXPECT_EQ(dopo->OnTop, 0);
    // Both back on the lower deck; the one after follows with value 3.
    f->SetOnTop(false);
    EXPECT_EQ(prima->OnTop, 0);
    f->PosizioneIspezione = 3;
    f->SetOnTop(true);
    EXPECT_EQ(dopo->OnTop, 1);
    EXPECT_EQ(prima->OnTop, 0);
}

// The transport split after a filter: before a humidifier only for reason
// 10 and a length beyond the module limit; for reasons from 6 on, beyond the
// limit when a section other than a junction follows.
TEST_F(FiltriTest, TransportSplit) {
    const struct {
        int dopo, ragione;
        double lunghezza;
        bool atteso;
    } casi[] = {
        {SezUmidifVapore, 3, 9000, false},
        {SezUmidifVapore, 10, 9000, true},
        {SezUmidifVapore, 10, 100, false},
        {SezPlenum, 8, 9000, true},
    };
    for (const auto& c : casi) {
        Unita u(940, 600, 5000);
        u.o.LunghezzaMaxModulo = 3000;
        CFiltri* f = u.add(filtro(SezFiltroTasca, 3, 3));
        u.addBase(c.dopo, 500);
        EXPECT_EQ(f->CanSplitModulo(c.lunghezza, c.ragione), c.atteso) << c.dopo << " " << c.ragione;
    }
}
