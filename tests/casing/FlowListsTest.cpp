// The modules in air-flow order, the compartments beside coil and
// humidifier chains, the supply or return value of a position, and the
// small unit operations.
#include "casing/FlowLists.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"

#include "FixedSections.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Adds no state of its own; the Ashrae test at the end uses the macchine_ member that comes with
// the ModelFixture base.
class Flusso : public ModelFixture {};

// A module named nome holding the sections at the 0-based indexes.
infoPannelliSezione Modulo(COffer& o, const char* nome, std::vector<int> indici, double x = 0) {
    // The module keeps plain pointers to sections held by the unit, so the unit has to outlive it.
    // Sections must be inserted before this is called, and the indexes must exist, because the
    // loop below dereferences the pointers.
    infoPannelliSezione m;
    m.Nome = QString::fromLatin1(nome);
    for (int i : indici)
        m.Sezioni.push_back(o.GetSezione(i));
    m.PosX = x;
    // The length starts at 0 and grows by the fixed section lengths: indexes {0, 1} with 600 and
    // 500 give 1100. An empty index list leaves 0, which is how the empty and compartment modules
    // are made.
    m.LunghezzaInterna = 0;
    for (CBaseSect* s : m.Sezioni)
        m.LunghezzaInterna += s->GetLunghezza();
    return m;
}

// A space follows every name, the last one included, so the expected strings end in a space and an
// empty list gives an empty string.
std::string Nomi(const std::vector<infoPannelliSezione>& l) {
    std::string r;
    for (const auto& m : l)
        r += m.Nome.toStdString() + " ";
    return r;
}

// Compartment marks per section: served, start, end / number.
std::string Marche(COffer& o) {
    // A section reads like "110/1 ": served, first of its chain, not the last, in compartment 1. A
    // section with no compartment reads "000/-1 ".
    std::string r;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        const CBaseSect* s = o.GetSezione(i);
        r += std::to_string(s->NelVanoTecnico) + std::to_string(s->PrimaNelVano) +
             std::to_string(s->UltimaNelVano) + "/" + std::to_string(s->IndiceVano) + " ";
    }
    return r;
}

} // namespace

TEST_F(Flusso, OneLineKeepsListOrderAndPutsTheCompartmentLast) {
    COffer o;
    Componi(o, {{SezFiltroCella, 600}, {SezBatteriaFredda, 500}, {SezVentilatore, 1500}});
    // Two of the modules hold no sections. "vuoto" has to drop out of both flow lists, while "V"
    // is kept in ModuliFlussoVano because the next line flags it as a compartment. That line
    // reaches it through back(), so "V" must stay last here.
    o.Moduli = {Modulo(o, "A", {0, 1}), Modulo(o, "vuoto", {}), Modulo(o, "B", {2}), Modulo(o, "V", {})};
    o.Moduli.back().IsVanoTecnico = 1;
    o.VanoTecnico = 1;
    o.ESECVANOTECNICO = 1;
    o.NumModuliVanoTecnico = 1;
    o.OrdinaSezioniSecondoFlussoAria();
    EXPECT_EQ(Nomi(o.ModuliFlusso), "A B ");
    EXPECT_EQ(Nomi(o.ModuliFlussoVano), "A B V ");
    // No return split is set on this unit, so the return, supply and return-noise groups stay
    // empty and only the two flow lists are filled.
    EXPECT_TRUE(o.ModuliRipresa.empty());
    EXPECT_TRUE(o.ModuliMandata.empty());
    EXPECT_TRUE(o.ModuliRumoreRipresa.empty());
    // A second run starts from empty lists.
    o.OrdinaSezioniSecondoFlussoAria();
    // Were the lists appended to instead of rebuilt, this would read "A B V A B V ".
    EXPECT_EQ(Nomi(o.ModuliFlussoVano), "A B V ");
    // The unit's reset empties them.
    o.ClearSezioni();
    EXPECT_TRUE(o.ModuliFlusso.empty());
    EXPECT_TRUE(o.ModuliFlussoVano.empty());
}

TEST_F(Flusso, AReversedReturnFanTakesTheReturnLineLastToFirst) {
    COffer o;
    Componi(
        o, {{SezVentilatore, 1500}, {SezFiltroCella, 600}, {SezBatteriaFredda, 500}, {SezVentilatore, 1500}});
    o.GetSezione(0)->IsSezRipresa = 1;
    o.GetSezione(1)->IsSezRipresa = 1;
    // The split is a 0-based index: sections 0 and 1 form the return line and section 2 opens the
    // supply line. Section 2 sits in M1, which is why Moduli[2] gets ConSezioneRipresa below.
    o.PosRipresa = 2;
    o.Moduli = {Modulo(o, "R1", {0}), Modulo(o, "R2", {1}), Modulo(o, "M1", {2}), Modulo(o, "M2", {3})};
    o.Moduli[2].ConSezioneRipresa = 1;
    // Both directions run on the same unit, so the second pass also shows that the lists and the
    // InvertiRipresa flag are worked out anew.
    for (unsigned char inverso : {0, 1}) {
        o.GetSezione(0)->FlussoInverso = inverso;
        o.OrdinaSezioniSecondoFlussoAria();
        EXPECT_EQ(o.InvertiRipresa, inverso);
        EXPECT_EQ(o.InvertiMandata, 0);
        // The two groups keep the order of Moduli in both passes. Only ModuliFlusso is turned,
        // from "R1 R2" to "R2 R1" in its return part.
        EXPECT_EQ(Nomi(o.ModuliRipresa), "R1 R2 ");
        EXPECT_EQ(Nomi(o.ModuliMandata), "M1 M2 ");
        // The supply module that holds the split joins the return group.
        EXPECT_EQ(Nomi(o.ModuliRumoreRipresa), "R1 R2 M1 ");
        EXPECT_EQ(Nomi(o.ModuliFlusso), inverso ? "R2 R1 M1 M2 " : "R1 R2 M1 M2 ");
        // The unit has no compartment module, so the list with compartments equals the one
        // without.
        EXPECT_EQ(Nomi(o.ModuliFlussoVano), Nomi(o.ModuliFlusso));
    }
    // A reversed supply fan turns the supply line only.
    o.GetSezione(0)->FlussoInverso = 0;
    // The loop leaves the return fan reversed, so its flag had to go back to 0 first; otherwise
    // the return part would be turned as well and the result would not isolate the supply fan.
    o.GetSezione(3)->FlussoInverso = 1;
    o.OrdinaSezioniSecondoFlussoAria();
    EXPECT_EQ(Nomi(o.ModuliFlusso), "R1 R2 M2 M1 ");
}

TEST_F(Flusso, ACoilHumidifierCoilChainGetsOneCompartment) {
    COffer o;
    Componi(o, {{SezFiltroCella, 600},
                {SezBatteriaFredda, 500},
                {SezUmidifVapore, 900},
                {SezBatteriaCalda, 400},
                {SezVentilatore, 1500}});
    // The flag must be set before the call, since without it the pass marks nothing and adds no
    // module.
    o.VanoTecnico = 1;
    o.Moduli = {Modulo(o, "A", {0, 1, 2, 3, 4}, 40)};
    o.CalcolaVaniTecniciBatterie(false, false);
    // The first coil opens the chain, the humidifier in the middle is only served, and the last
    // coil closes it. All three share number 1, while the filter and the fan stay outside.
    EXPECT_EQ(Marche(o), "000/-1 110/1 100/1 101/1 000/-1 ");
    ASSERT_EQ(o.NumModuliVanoTecnico, 1);
    ASSERT_EQ(o.Moduli.size(), 2u);
    // The pass appends the compartment behind the section modules, so it is the last entry. The
    // reference stays valid only while Moduli does not grow.
    const infoPannelliSezione& v = o.Moduli.back();
    EXPECT_EQ(v.IsVanoTecnico, 1);
    // Beside the chain: from the first coil, as long as the three sections
    // less one profile (40 mm), as the last coil's panels are divided from the fan's.
    EXPECT_DOUBLE_EQ(v.PosX, 40 + 600);
    // 1800 mm of sections less 40 gives 1760, so the compartment runs from 640 to 2400.
    EXPECT_DOUBLE_EQ(v.LunghezzaInterna, 500 + 900 + 400 - 40);
    // The first coil's length and the steam humidifier's allowance after a
    // coil; the chain's last coil adds nothing.
    EXPECT_DOUBLE_EQ(o.LunghezzaExtraVano, 500 + 140);
    // Both lists hold one entry for the one compartment.
    EXPECT_EQ(o.ExtraVaniBatterie, std::vector<double>{0});
    EXPECT_EQ(o.ValoriVaniBatterie, std::vector<double>{0});
}

TEST_F(Flusso, SingleCoilsAndHumidifierAllowances) {
    // The allowance depends on what precedes the humidifier: the steam type adds 160 after a
    // filter but 140 plus the coil's length after a coil. With two chains only the last one's
    // figure is left to compare, as in the row with two coils apart.
    struct Caso {
        const char* what;
        std::vector<Tipo> sezioni;
        double extra; // the last chain's extra length
        int vani;
    } casi[] = {
        {"a single coil has no extra length",
         {{SezFiltroCella, 600}, {SezBatteriaFredda, 500}, {SezVentilatore, 1500}},
         0,
         1},
        {"two coils apart", {{SezBatteriaFredda, 500}, {SezFiltroCella, 600}, {SezBatteriaCalda, 400}}, 0, 2},
        {"steam humidifier after a filter",
         {{SezFiltroCella, 600}, {SezUmidifVapore, 900}, {SezVentilatore, 1500}},
         160,
         1},
        {"pack humidifier after a coil",
         {{SezBatteriaFredda, 500}, {SezUmidifPacco, 900}},
         500 + 100 + 30,
         1},
        {"nozzle humidifier after a filter", {{SezFiltroCella, 600}, {SezUmidifUgelli, 900}}, 20 + 40, 1},
        {"no coil at all", {{SezFiltroCella, 600}, {SezVentilatore, 1500}}, 0, 0},
    };
    for (const Caso& c : casi) {
        // A new unit per row keeps compartments and extra lengths of one row out of the next.
        COffer o;
        Componi(o, c.sezioni);
        o.VanoTecnico = 1;
        // One module takes all the sections, so the module count after the call is 1 plus the
        // compartments found.
        std::vector<int> tutte;
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            tutte.push_back(i);
        o.Moduli = {Modulo(o, "A", tutte)};
        o.CalcolaVaniTecniciBatterie(false, false);
        EXPECT_EQ(o.NumModuliVanoTecnico, c.vani) << c.what;
        EXPECT_EQ(int(o.Moduli.size()), 1 + c.vani) << c.what;
        EXPECT_DOUBLE_EQ(o.LunghezzaExtraVano, c.extra) << c.what;
    }
}

TEST_F(Flusso, CompartmentPassesSkipModulesAndNumberTheKeptOnes) {
    COffer o;
    Componi(o, {{SezBatteriaFredda, 500},
                {SezFiltroCella, 600},
                {SezBatteriaCalda, 400},
                {SezFiltroCella, 600},
                {SezBatteriaFredda, 300}});
    // One section per module, so a module's position and its section's index run in step and the
    // marks can be read as marks per module.
    o.Moduli = {Modulo(o, "R", {0}), Modulo(o, "S", {1}), Modulo(o, "M", {2}), Modulo(o, "X", {3}),
                Modulo(o, "T", {4})};
    o.Moduli[0].LatoRipresa = 1;
    o.Moduli[4].TipoModulo = 1;
    // Without a compartment nothing is marked.
    o.CalcolaVaniTecniciBatterie(false, false);
    EXPECT_EQ(o.NumModuliVanoTecnico, 0);
    EXPECT_EQ(Marche(o), "000/-1 000/-1 000/-1 000/-1 000/-1 ");
    o.VanoTecnico = 1;
    // The return pass keeps the return module only.
    o.CalcolaVaniTecniciBatterie(true, false);
    // The coils at indexes 2 and 4 stay unmarked although they would qualify by type, because
    // their modules are not on the return side.
    EXPECT_EQ(Marche(o), "111/1 000/-1 000/-1 000/-1 000/-1 ");
    EXPECT_EQ(o.NumModuliVanoTecnico, 1);
    // The full pass numbers every kept module; a slot of kind 1 is skipped.
    o.Moduli.resize(5);
    // The return pass has appended its compartment to Moduli, so the list is cut back to the five
    // section modules before this second pass.
    o.CalcolaVaniTecniciBatterie(false, false);
    // Numbers count the kept modules, with or without a coil: R is 1, S is 2 and M is 3, so the
    // second coil gets 3 and not 2. T is skipped for its kind and its coil stays unmarked.
    EXPECT_EQ(Marche(o), "111/1 000/-1 111/3 000/-1 000/-1 ");
    // The count is 2 and not 3, so it starts afresh and does not add to the return pass's 1.
    EXPECT_EQ(o.NumModuliVanoTecnico, 2);
}

TEST_F(Flusso, SupplyOrReturnValueOfAPosition) {
    struct Caso {
        const char* what;
        // A 0-based index, with -1 for no split. The row with 5 points past the three sections, as
        // while a unit is still being loaded.
        int split;        // PosRipresa
        // 0 makes the loop put a filter in the middle place, for rows where the type at the split
        // plays no part.
        int sezioneSplit; // type of the section at the split
        bool verticale, onTop, primaSopra, secondaSopra;
        // Counted from 1, unlike split: 1 looks at section 0 and its primaSopra, 2 at section 1
        // and its secondaSopra, and 4 is past the three sections. With split 1, position 2 is
        // therefore the split section itself and already counts as beyond the split.
        int pos;
        int atteso; // 1 return, 0 supply
    } casi[] = {
        {"99 is supply", 1, SezRecuperatoreRotativo, false, false, true, true, 99, 0},
        {"-2 is return with a split", 1, SezRecuperatoreRotativo, false, false, false, false, -2, 1},
        {"-1 is return with a split", 1, SezRecuperatoreStatico, false, false, false, false, -1, 1},
        {"past the sections is supply", 1, SezRecuperatoreStatico, false, false, false, false, 4, 0},
        {"no split, not on top: supply", -1, 0, false, false, false, false, -2, 0},
        {"split section not loaded yet: -1 is return", 5, 0, false, false, false, false, -1, 1},
        {"no split, on top, upper section: return", -1, 0, false, true, true, false, 1, 1},
        {"no split, on top, lower section: supply", -1, 0, false, true, false, false, 1, 0},
        {"beyond the split, lower: supply", 1, SezRecuperatoreStatico, false, false, false, false, 2, 0},
        {"beyond the split, upper: return", 1, SezRecuperatoreStatico, false, false, false, true, 2, 1},
        {"before a plate split, lower: return", 1, SezRecuperatoreStatico, false, false, false, false, 1, 1},
        {"position 0 reads as 1", 1, SezRecuperatoreStatico, false, false, false, false, 0, 1},
        {"before a wheel, lower, horizontal: supply", 1, SezRecuperatoreRotativo, false, false, false, false,
         1, 0},
        {"before a wheel, lower, vertical: return", 1, SezRecuperatoreRotativo, true, false, false, false, 1,
         1},
        {"before a wheel, upper: return", 1, SezRecuperatoreRotativo, false, false, true, false, 1, 1},
        {"before a plate split, upper: supply", 1, SezRecuperatoreStatico, false, false, true, false, 1, 0},
    };
    for (const Caso& c : casi) {
        COffer o;
        Componi(o, {{SezFiltroCella, 600},
                    {c.sezioneSplit ? c.sezioneSplit : SezFiltroCella, 800},
                    {SezVentilatore, 1500}});
        o.Verticale = c.verticale;
        o.MacchinaOnTop = c.onTop;
        o.GetSezione(0)->OnTop = c.primaSopra;
        o.GetSezione(1)->OnTop = c.secondaSopra;
        // Componi refreshed the decks while all sections were still on the lower one. The OnTop
        // flags have changed since, so the decks must be refreshed again before the values are
        // read.
        o.AggiornaSezioniSopra();
        o.PosRipresa = c.split;
        // Each return figure differs from its supply figure, and no figure repeats across the
        // quantities, so a mix-up of side or of quantity shows in the checks below.
        o.Portata = 10000;
        o.Portatarip = 9000;
        o.Velgas = 2.5;
        o.VelgasRip = 2.25;
        o.Alt1 = 1200;
        o.Alt1Rip = 1100;
        o.Altezza = 1300;
        o.AltezzaRip = 1250;
        const bool r = c.atteso == 1;
        // Kind 5 returns the supply or return decision itself. Kinds 1 to 4 must follow the same
        // decision when they pick their figure, so one expected value per row serves them all.
        EXPECT_EQ(o.GetValoreMandataRipresa(5, c.pos), c.atteso) << c.what;
        EXPECT_EQ(o.GetValoreMandataRipresa(2, c.pos), r ? 9000 : 10000) << c.what;
        EXPECT_EQ(o.GetValoreMandataRipresa(1, c.pos), r ? 2.25 : 2.5) << c.what;
        EXPECT_EQ(o.GetValoreMandataRipresa(3, c.pos), r ? 1100 : 1200) << c.what;
        EXPECT_EQ(o.GetValoreMandataRipresa(4, c.pos), r ? 1250 : 1300) << c.what;
        // A kind outside 1 to 5 gives 0 whatever the position.
        EXPECT_EQ(o.GetValoreMandataRipresa(6, c.pos), 0) << c.what;
    }
}

TEST_F(Flusso, CompartmentExecutionAndUpperCoils) {
    COffer o;
    Componi(o, {{SezFiltroCella, 600}, {SezBatteriaFredda, 500}});
    for (auto [esec, linea, atteso] :
         {std::tuple{1, 2, true}, {3, 2, true}, {2, 1, true}, {2, 2, false}, {0, 1, false}}) {
        SetLineaProdotto(linea);
        o.ESECVANOTECNICO = short(esec);
        EXPECT_EQ(o.CheckEsecuzioneVanoTecnico(), atteso) << esec << " " << linea;
    }
    // The product line is not set on the unit and outlasts the loop, so it is stated again here to
    // keep the rest independent of the loop's last row.
    SetLineaProdotto(1);
    o.Moduli = {Modulo(o, "A", {0}), Modulo(o, "B", {1})};
    EXPECT_FALSE(o.HasBatterieInModuloSopra()); // no compartment
    o.VanoTecnico = 1;
    // The coil is in module B, which is still on the lower deck.
    EXPECT_FALSE(o.HasBatterieInModuloSopra());
    o.Moduli[1].OnTopModulo = 1;
    EXPECT_TRUE(o.HasBatterieInModuloSopra()); // an upper coil
    // With compartment modules only their deck counts.
    o.Moduli.push_back(Modulo(o, "V", {}));
    o.Moduli.back().IsVanoTecnico = 1;
    o.NumModuliVanoTecnico = 1;
    // B still holds an upper coil, yet the answer turns false: once the unit has compartment
    // modules, the lower deck of "V" decides.
    EXPECT_FALSE(o.HasBatterieInModuloSopra());
    o.Moduli.back().OnTopModulo = 1;
    EXPECT_TRUE(o.HasBatterieInModuloSopra());
    o.NumModuliVanoTecnico = 5; // more than the modules: the walk stops
    EXPECT_TRUE(o.HasBatterieInModuloSopra());
}

TEST_F(Flusso, FanBeforeAPlenumOnTheSameDeck) {
    COffer o;
    Componi(o, {{SezVentilatore, 1500},
                {-SezFiltroCella, 600},
                {SezGiunzione, 100},
                {SezPlenum, 800},
                {SezFiltroCella, 600},
                {SezPlenumVuoto, 500}});
    // Positions count from 1, so 4 is the first plenum at index 3. The walk goes back over the
    // junction and the filter on the other deck and reaches the fan at index 0.
    EXPECT_EQ(o.GetVentilatorePrecedente(4), o.GetSezione(0)); // past a junction and an upper filter
    EXPECT_EQ(o.GetVentilatorePrecedente(6), nullptr);         // a filter ends the search
    // The fan itself has nothing before it, and positions 0 and 7 lie outside the six sections;
    // all three give null.
    EXPECT_EQ(o.GetVentilatorePrecedente(1), nullptr);
    EXPECT_EQ(o.GetVentilatorePrecedente(0), nullptr);
    EXPECT_EQ(o.GetVentilatorePrecedente(7), nullptr);
    EXPECT_EQ(o.GetVentilatorePrecedente(2), nullptr); // nothing before on the upper deck
    ASSERT_TRUE(o.HasSezioniSopra());
    // Set by hand so that the reset has a flag to clear.
    o.LineaRipresa = true;
    o.ResetMoveOnTop();
    EXPECT_FALSE(o.HasSezioniSopra());
    EXPECT_FALSE(o.LineaRipresa) << "the unit's return-line flag goes with the upper deck";
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        EXPECT_EQ(o.GetSezione(i)->OnTop, 0);
}

TEST_F(Flusso, MachiningAllowancesSheetWeightsAndRounding) {
    COffer o;
    o.SpessorePannelli = 2; // 84 mm walls
    o.QuoteLavorazione = {1, 2, 3, 4, 5, 6, 7, 8};
    // Kinds 0 and 1 give half the 84 mm wall. Kinds 5, 6, 3, 4, 19 and 20 read the allowances set
    // above, whose distinct values show which one was taken: 19 gives 7 and 20 gives 8. Kinds 2, 7
    // and 11 have none and give 0, while 12 and -1 give -1.
    const std::pair<short, double> quote[] = {{0, 42}, {1, 42}, {2, 0},  {7, 0},  {11, 0},  {5, 1},  {6, 2},
                                              {3, 3},  {4, 4},  {19, 7}, {20, 8}, {12, -1}, {-1, -1}};
    for (auto [tipo, atteso] : quote)
        EXPECT_EQ(o.GetQuotaLavorazione(1, tipo), atteso) << tipo;

    EXPECT_DOUBLE_EQ(GetPesoLamieraMq(2, 1.5), 2.85 * 1.5);
    EXPECT_DOUBLE_EQ(GetPesoLamieraMq(1, 0.8), 7.9 * 0.8);
    // A thickness of -1 counts as 1 here, so the bare factor 7.9 comes back.
    EXPECT_DOUBLE_EQ(GetPesoLamieraMq(5, -1), 7.9);
    // 2.85 times 2 is 5.7. With 0 as the last argument the same call gives -1.
    EXPECT_DOUBLE_EQ(o.GetInfoLamiera(2, 2, 1).toDouble(), 5.7);
    EXPECT_EQ(o.GetInfoLamiera(2, 2, 0).toDouble(), -1);
    EXPECT_EQ(o.GetInfoLamiera(2, 2, 1).typeId(), QMetaType::Double);

    // Rounding goes up to the next multiple: 125 in steps of 50 gives 150, and 150 stays. A step
    // of 0 or less returns the value unchanged, which also avoids dividing by zero. A negative
    // value gives 0, where plain upward rounding of -30 in steps of 20 would give -20.
    const std::tuple<double, double, double> giri[] = {{125, 50, 150}, {150, 50, 150}, {0, 50, 0},
                                                       {7.5, 0, 7.5},  {7.5, -5, 7.5}, {-30, 20, 0}};
    for (auto [a, b, atteso] : giri)
        EXPECT_DOUBLE_EQ(ArrotondaMultiplo(a, b), atteso) << a << " " << b;
}

TEST_F(Flusso, AshraeTextsOfTheCountryRow) {
    COffer o;
    // The texts are read from this database, so it is set before the first lookup.
    o.DatabaseAshrae = &macchine_;
    EXPECT_EQ(o.GetTestoAshrae(3), QString()); // COUNTRY -1
    o.COUNTRY = 1;
    EXPECT_EQ(o.GetTestoAshrae(1), QStringLiteral("Milano"));
    EXPECT_EQ(o.GetTestoAshrae(2), QStringLiteral("Italia"));
    EXPECT_EQ(o.GetTestoAshrae(3), QStringLiteral("Milano (Italia)"));
    EXPECT_EQ(o.GetTestoAshrae(4), QString());
    o.COUNTRY = 999; // no row
    // A country with no row still goes through the "city (country)" pattern with both parts empty,
    // leaving " ()". With COUNTRY at -1 the text is empty altogether.
    EXPECT_EQ(o.GetTestoAshrae(3), QStringLiteral(" ()"));
    EXPECT_EQ(o.GetTestoAshrae(1), QString());
}

TEST_F(Flusso, UnitWidthFromTheBaseAndTheWiderModules) {
    struct Caso {
        const char* what;
        bool affiancata;
        int split;
        // A profile of -1 or 0 falls back to the unit's 40, and the profile counts on both sides:
        // 1050 with 60 gives 1050 + 120 = 1170.
        std::vector<std::tuple<double, double, bool>> moduli; // internal width, own profile, compartment
        // The result is a whole number with the fraction dropped: 1050.7 + 80 = 1130.7 gives 1130.
        // A compartment 1500 wide would give 1580 if it counted, so 1084 shows that it does not.
        int atteso;                                           // above the unit's width with its walls (1084)
    } casi[] = {
        {"no module: the unit's width with its walls", false, -1, {}, 1084},
        {"a narrower module does not make the unit narrower", false, -1, {{900, -1, false}}, 1084},
        {"a wider module with the unit's profile", false, -1, {{1050.7, -1, false}, {900, -1, false}}, 1130},
        {"a module's own profile", false, -1, {{1050, 60, false}}, 1170},
        {"a profile that is not positive is the unit's", false, -1, {{1050, 0, false}}, 1130},
        {"compartment modules are left out", false, -1, {{900, -1, false}, {1500, -1, true}}, 1084},
        {"the return line beside the supply line", true, 1, {{1500, -1, false}}, 2168},
        {"side by side without a return split", true, -1, {{1050, -1, false}}, 1130},
    };
    for (const Caso& c : casi) {
        COffer o;
        o.SpessorePannelli = 2; // 84 mm walls
        Componi(o, {{SezFiltroCella, 600}, {SezBatteriaFredda, 500}, {SezVentilatore, 1500}});
        // The expected widths are built on these two figures, 1000 + 84 for the unit and 40 for
        // its profile, so a change in either stops the test here before the widths are compared.
        ASSERT_EQ(o.GetBaseConPareti(99), 1084) << c.what;
        ASSERT_EQ(o.GetProfiloSerie(-1), 40) << c.what;
        // Doubling needs both this flag and a split: 2 x 1084 = 2168. With the flag but split -1,
        // the widest module decides again.
        o.RipresaAffiancata = c.affiancata;
        o.PosRipresa = c.split;
        for (auto [larghezza, profilo, vano] : c.moduli) {
            // These modules hold no sections; width, profile and the compartment flag are all that
            // the rows vary.
            infoPannelliSezione m;
            m.BaseModulo = larghezza;
            m.ProfiloIniziale = profilo;
            m.IsVanoTecnico = vano;
            o.Moduli.push_back(m);
        }
        EXPECT_EQ(o.GetLarghezzaUta(), c.atteso) << c.what;
    }
}
