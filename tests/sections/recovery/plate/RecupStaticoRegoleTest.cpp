// The plate exchanger's option reactions (arrangement, bypass, the two
// filter banks) and its small answers: summer calculation by maker, the
// figure the unit reads, the fans' drawing factor, the adiabatic efficiency.
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/plate/RecupStaticoFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Drives the plate exchanger section directly and checks how its fields react. The first three
// tests build a section with piastre() and pass option changes to UpdateImmagine; the others set
// fields on bare sections, or on a unit built with chosen fans, and read one getter. Cases share
// offer_ and the global product line, so a test that changes either puts it back before other
// cases depend on it.
class Regole : public RecupStaticoFixture {};

TEST_F(Regole, TheArrangementSetsTheStackedFlagAndTheAllowance) {
    struct Caso {
        const char* nome;
        int valore;
        // Set to true, this turns the stacked choice down: value 231 then ends with Verticale
        // false and an allowance of 65, exactly as value 230 does.
        bool livelloUnico; // the unit's single-level flag (return beside supply)
        bool verticale;
        double margine;
    };
    const std::vector<Caso> casi = {
        {"stacked", 231, false, true, 0},
        {"stacked refused on one level", 231, true, false, 65},
        {"side by side", 230, false, false, 65},
        {"side by side on one level", 230, true, false, 65},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastre();
        offer_.RipresaAffiancata = c.livelloUnico ? 1 : 0;
        // Starts from the opposite of the expected flag, so a reaction that does nothing fails the
        // case. The 12 and the false below serve the same end, since no case expects them.
        offer_.Verticale = !c.verticale;
        s->MargineSimbolo = 12;
        s->FlagRidisegno = false;
        s->UpdateImmagine(86, c.valore);
        EXPECT_EQ(offer_.Verticale, c.verticale);
        EXPECT_EQ(s->MargineSimbolo, c.margine);
        EXPECT_TRUE(s->FlagRidisegno);
        // offer_ outlives the loop pass, unlike the section, so both flags go back before the next
        // case.
        offer_.RipresaAffiancata = 0;
        offer_.Verticale = false;
    }
}

TEST_F(Regole, TheBypassTakesTheAllowanceOfTheArrangement) {
    for (int disposizione : {230, 231}) {
        SCOPED_TRACE(disposizione);
        auto s = piastre();
        // The arrangement has to be stored in the section first, because the bypass reaction takes
        // its allowance from it: 65 for 230 and 0 for 231.
        ASSERT_TRUE(s->SetValoreAccessorio(86, disposizione));
        s->MargineSimbolo = 12;
        // Remembered after the arrangement is stored, so the comparison below covers the bypass
        // reaction alone.
        const bool verticale = offer_.Verticale;
        s->UpdateImmagine(opzrec::Bypass, 237);
        EXPECT_EQ(s->MargineSimbolo, disposizione == 230 ? 65 : 0);
        EXPECT_EQ(offer_.Verticale, verticale) << "the bypass leaves the unit's flag";
        offer_.Verticale = false;
    }
}

// The two banks: fitted and classed by their class option, their curve by
// the class value's number and the cell option's.
TEST_F(Regole, TheBanksTakeTheirClassAndCurve) {
    struct Caso {
        const char* nome;
        bool esp;
        // The order counts. With 393 stored first and 625 second, the cell change alone has to
        // move the curve to 312 while the kind stays 7.
        std::vector<std::pair<int, int>> cambi; // option changes in order
        bool montato;
        // Removing the filter does not reset this: 393 sets kind 7, and the following 550 clears
        // the fitted flag and the curve but leaves the 7.
        int tipo; // the bank's filter kind index
        int idPerdite;
    };
    const std::vector<Caso> casi = {
        {"outdoor G4 plain cells", false, {{152, 392}}, true, 6, 301},
        {"outdoor M6, pleated cells", false, {{213, 625}, {152, 611}}, true, 16, 315},
        {"outdoor cells changed after the class", false, {{152, 393}, {213, 625}}, true, 7, 312},
        {"outdoor none after 393 keeps the kind", false, {{152, 393}, {152, 550}}, false, 7, 0},
        {"outdoor F9", false, {{152, 662}}, true, 4, 308},
        {"exhaust ePM1 50%", true, {{206, 671}}, true, 17, 309},
        {"exhaust F7, pleated", true, {{218, 643}, {206, 608}}, true, 2, 316},
        {"exhaust none", true, {{206, 570}, {206, 572}}, false, 7, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = piastre();
        CFiltriACellaRec& b = c.esp ? s->FiltroRecEsp : s->FiltroRec;
        bool& montato = c.esp ? s->ConFiltroRecEsp : s->ConFiltroRec;
        montato = !c.montato;
        b.Efficienza = 99;
        for (const auto& [o, v] : c.cambi) {
            // Spoilt before each change, not just once, so every single reaction has to clear both
            // pressure drops.
            b.PerditaPulita = b.PerditaFinale = 77;
            s->UpdateImmagine(o, v); // the grid tells the section before it stores the value
            // Stored so that the next change in the list can combine with it: the curve 315 needs
            // both the cell value 625 and the class value 611.
            ASSERT_TRUE(s->SetValoreAccessorio(o, v)) << o << " " << v;
            EXPECT_EQ(b.PerditaPulita, 0);
            EXPECT_EQ(b.PerditaFinale, 0);
        }
        EXPECT_EQ(montato, c.montato);
        EXPECT_EQ(b.Efficienza, c.tipo);
        EXPECT_EQ(b.IdPerdite, c.idPerdite);
    }
}

TEST_F(Regole, TheSummerCalculationAndTheUnitsFigureByMaker) {
    struct Caso {
        int costruttore, linea;
        bool adiabatico;
        bool senzaEstate;
    };
    const std::vector<Caso> casi = {
        {1, 1, false, false}, {3, 1, false, true},  {4, 1, false, true}, {4, 1, true, true},
        {1, 2, false, false}, {3, 2, false, false}, {4, 2, false, true}, {4, 2, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "maker " << c.costruttore << " line " << c.linea << " adiabatic " << c.adiabatico);
        SetLineaProdotto(c.linea);
        CRecupStaticoSect s;
        s.COSTRUTTORE = c.costruttore;
        s.IsRecAdiabatico = c.adiabatico;
        EXPECT_EQ(s.HasNoCalcoloEstate(), c.senzaEstate);
    }
    SetLineaProdotto(1);
    struct Figura {
        int costruttore;
        // Makers 3 and 4 give the selection's result when it is above 0 and 0.5 otherwise, so 0.65
        // stays and -1 becomes 0.5. Maker 1 gives 0.5 even with a result of 0.8, and maker 2 gives
        // 0.
        double rRisultato, atteso;
    };
    for (const Figura& f : std::vector<Figura>{
             {1, 0.8, 0.5}, {3, 0.8, 0.8}, {3, 0, 0.5}, {4, 0.65, 0.65}, {4, -1, 0.5}, {2, 0.8, 0}}) {
        SCOPED_TRACE(f.costruttore);
        CRecupStaticoSect s;
        s.COSTRUTTORE = f.costruttore;
        s.Risultato.rRISULTATO = f.rRisultato;
        EXPECT_EQ(s.GetRisultatoSelezione(), f.atteso);
    }
}

// 1 for the plain side-by-side arrangement with both fans below, else 4.
TEST_F(Regole, TheDrawingFactorByArrangementAndFans) {
    struct Caso {
        const char* nome;
        int disposizione;
        bool verticale;
        // Going by the cases, the first flag marks a return fan and the third a fan on top. A
        // return fan on top gives 4 beside a supply fan but 1 on its own, and a later supply fan
        // below overrides an earlier one on top.
        std::vector<Ventilatore> ventilatori;
        double atteso;
    };
    const std::vector<Caso> casi = {
        {"both fans below", 230, false, {{false, false, false}, {true, false, false}}, 1},
        {"the supply fan on top", 230, false, {{false, false, true}, {true, false, false}}, 4},
        {"the return fan on top", 230, false, {{false, false, false}, {true, false, true}}, 4},
        {"only a return fan, on top", 230, false, {{true, false, true}}, 1},
        {"no fans", 230, false, {}, 1},
        {"stacked arrangement", 231, false, {{false, false, false}, {true, false, false}}, 4},
        {"stacked unit", 230, true, {{false, false, false}, {true, false, false}}, 4},
        {"the last fan of a role counts",
         230,
         false,
         {{false, false, true}, {true, false, false}, {false, false, false}},
         1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer u;
        CRecupStaticoSect* p = unitaVentilatori(u, c.ventilatori);
        p->Offerta = &u;
        // The options have to be loaded from the catalogue before the arrangement can be set on
        // the next line.
        p->CaricaAccessoriCatalogo();
        ASSERT_TRUE(p->SetValoreAccessorio(86, c.disposizione));
        // Set after the arrangement, so the case's own flag holds whatever storing the option did
        // to the unit.
        u.Verticale = c.verticale;
        EXPECT_EQ(p->GetFattoreDisegno(), c.atteso);
    }
}

TEST_F(Regole, TheAdiabaticEfficiency) {
    struct Caso {
        // The percentage set, the fraction returned and the percentage left in the field. 45.678
        // returns 0.46, rounded to two decimals, while the field keeps its full value.
        double eff, atteso, salvata;
    };
    for (const Caso& c : std::vector<Caso>{{120, 1.0, 100},
                                           {100, 1.0, 100},
                                           {0, 0, 0},
                                           {-5, 0, -5},
                                           {45.678, 0.46, 45.678},
                                           {70, 0.7, 70}}) {
        SCOPED_TRACE(c.eff);
        CRecupStaticoSect s;
        s.EFFADIABATICO = c.eff;
        // This call has to come before the field is read, because the getter writes the upper
        // limit back: 120 becomes 100 in the field. A negative value only returns 0, and the field
        // keeps its -5.
        EXPECT_DOUBLE_EQ(s.GetEfficienzaAdiabatica(0), c.atteso);
        EXPECT_EQ(s.EFFADIABATICO, c.salvata);
    }
    CRecupStaticoSect s;
    s.QuotaExtra = 42;
    EXPECT_EQ(s.GetQuotaExtra(), 42);
}

} // namespace
