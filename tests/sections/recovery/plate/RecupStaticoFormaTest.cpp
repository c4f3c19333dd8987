// The plate exchanger's construction, its adiabatic variant and the shape
// rules the geometry shares: counter-flow, the turned ERI pack, the two
// diagonals and the largest side and length from the unit's passage.
#include "foundation/config/BrandConfiguration.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/recovery/plate/RecupStaticoFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// Checks the plate exchanger's defaults and shape rules by setting a few fields by hand and
// comparing what the section then answers. Sections come from three places: built bare on the
// stack, made by piastre() on the fixture's demo unit, or placed by unitaVentilatori() behind a
// row of fans in a small unit that owns them. The brand numbers and the product line are global
// and are read while a section is constructed, so a test sets them first. The fixture puts the
// brand numbers back after each test, while the tests here that change the product line or the
// demo unit's fields reset those themselves.
class Forma : public RecupStaticoFixture {};

TEST_F(Forma, ANewSectionHasItsDefaultsAndTellsTheUnitView) {
    // Three different values show which number lands where: 350 must reach DPMAX and 7
    // IdLatoScelto, while the 8 for the other maker must not appear, since a new section starts
    // with maker 1.
    theConfigNumbers[QStringLiteral("DPMAXRECSTATICO")] = 350;
    theConfigNumbers[QStringLiteral("DEFAULTLATOOMBRIVEX")] = 7;
    theConfigNumbers[QStringLiteral("DEFAULTLATOHOVAL")] = 8;
    std::vector<std::pair<WParam, LParam>> ricevuti;
    {
        // The listener has to be in place before the section exists, because the message goes out
        // without any call on the section. The count of one is taken after the block, so it covers
        // the section's construction and destruction together.
        Connection c = messageBus().listen(msg::UnitViewDrawParams, [&](unsigned, WParam w, LParam l) {
            ricevuti.emplace_back(w, l);
            return LResult(1);
        });
        const CRecupStaticoSect s;
        EXPECT_EQ(s.IdSezione, 22);
        EXPECT_EQ(s.GetTipo(), 22);
        EXPECT_EQ(s.COSTRUTTORE, 1);
        EXPECT_FALSE(s.IsRecAdiabatico);
        EXPECT_EQ(s.EFFADIABATICO, 0);
        EXPECT_EQ(s.DPMAX, 350);
        EXPECT_EQ(s.MINREND, 50);
        EXPECT_EQ(s.TIPOREND, 5);
        EXPECT_EQ(s.UTILIZZO, 0);
        EXPECT_EQ(s.LARGHBYPASS, 0);
        EXPECT_EQ(s.POS, -1);
        EXPECT_FALSE(s.FILTROESPBASSOSX);
        EXPECT_EQ(s.IdLatoScelto, 7) << "the maker-1 default side";
        EXPECT_EQ(s.DiffPressioni, 0);
        EXPECT_TRUE(s.PressioniOk);
        EXPECT_EQ(s.BSTATICO, 0);
        EXPECT_EQ(s.LSTATICO, 0);
        EXPECT_EQ(s.MargineAltezza, 100);
        EXPECT_EQ(s.PORTESTERNA, 0);
        EXPECT_EQ(s.TEMPESTERNA, -5);
        EXPECT_EQ(s.TEMPESPULSA, 20);
        EXPECT_EQ(s.URESTERNA, 80);
        EXPECT_EQ(s.URESPULSA, 50);
        EXPECT_EQ(s.TEMPESTEST, 32);
        EXPECT_EQ(s.UMESTEST, 50);
        EXPECT_EQ(s.TEMPESTRIC, 26);
        EXPECT_EQ(s.UMESTRIC, 50);
        EXPECT_EQ(s.CALCOLOINVERNO, 1);
        EXPECT_EQ(s.CALCOLOESTATE, 0);
        EXPECT_EQ(s.STAMPAINVERNO, 1);
        EXPECT_EQ(s.VERIFICA, 0);
        EXPECT_TRUE(s.ConFiltroRec);
        EXPECT_TRUE(s.ConFiltroRecEsp);
        EXPECT_EQ(s.PercLarghezzaSimbolo, 130);
        EXPECT_EQ(s.MargineSimbolo, 65.0);
        EXPECT_EQ(s.IdDescrizione, 10410);
        EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("RecStatico.ogl"));
        EXPECT_TRUE(s.Prezzi.empty());
        EXPECT_EQ(s.GetQuotaExtra(), 0);
        EXPECT_EQ(s.Valida, 0) << "not valid until the machine is applied";
    }
    ASSERT_EQ(ricevuti.size(), 1u);
    EXPECT_EQ(ricevuti[0].first, WParam(85));
    EXPECT_EQ(ricevuti[0].second, LParam(90));

    // Without the brand numbers: no pressure limit, no default side.
    theConfigNumbers.clear();
    // A missing number has to read as -1. A plain QMap lookup would give 0 instead, which would
    // pass for a real limit or a real side id.
    const CRecupStaticoSect senza;
    EXPECT_EQ(senza.DPMAX, -1);
    EXPECT_EQ(senza.IdLatoScelto, -1);
}

TEST_F(Forma, TheAdiabaticVariantByProductLine) {
    for (int linea : {1, 2}) {
        SCOPED_TRACE(linea);
        SetLineaProdotto(linea);
        CRecupStaticoSect s;
        EXPECT_EQ(s.ConFiltroRec, linea == 1);
        EXPECT_EQ(s.ConFiltroRecEsp, linea == 1);
        s.SetAdiabatico();
        EXPECT_TRUE(s.IsRecAdiabatico);
        EXPECT_EQ(s.IdSezione, 22) << "the type id stays";
        EXPECT_EQ(s.GetTipo(), 31);
        EXPECT_EQ(s.IdDescrizione, 10409);
        EXPECT_EQ(s.VERIFICA, linea == 2 ? 1 : 0);
        EXPECT_EQ(s.EFFADIABATICO, linea == 2 ? 70 : 0);
    }
    SetLineaProdotto(1);
}

TEST_F(Forma, TheMakersDefaultSides) {
    // Clearing first leaves numbers for makers 1 and 4 only, so the -1 answers come from absent
    // numbers and not from the brand configuration that was loaded.
    theConfigNumbers.clear();
    theConfigNumbers[QStringLiteral("DEFAULTLATOOMBRIVEX")] = 2;
    theConfigNumbers[QStringLiteral("DEFAULTLATOERI")] = 5;
    EXPECT_EQ(CRecupStaticoSect::LatoPredefinito(1), 2);
    EXPECT_EQ(CRecupStaticoSect::LatoPredefinito(3), -1) << "no Hoval number";
    EXPECT_EQ(CRecupStaticoSect::LatoPredefinito(4), 5);
    EXPECT_EQ(CRecupStaticoSect::LatoPredefinito(2), -1);
    // A section switched to maker 3 keeps the maker-1 side until the view picks one.
    CRecupStaticoSect s;
    s.COSTRUTTORE = 3;
    EXPECT_EQ(s.IdLatoScelto, 2);
}

// The model code's series, per maker.
TEST_F(Forma, CounterFlowByMakerAndSeries) {
    // For maker 1 the rows tie the answer to the start of the code: "UZ-1200-850" counts, the same
    // letters after a blank do not, and a lone "U" is too short. Maker 3 is false even with a "UZ"
    // code, and maker 4 is true even with an empty one.
    struct Caso {
        int costruttore;
        const char* codice;
        bool controcorrente;
    };
    const std::vector<Caso> casi = {
        {1, "UU 0600-0600", true},
        {1, "UZ-1200-850", true},
        {1, "WZ-1200-850", false},
        {1, "U", false},
        {1, "", false},
        {1, " UZ-1200", false},
        {3, "UZ-1200", false},
        {3, "HRV 900", false},
        {4, "QSX-I-3-220", true},
        {4, "", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + " maker " + std::to_string(c.costruttore));
        CRecupStaticoSect s;
        s.COSTRUTTORE = c.costruttore;
        ASSERT_TRUE(s.Risultato.SetCodice(QString::fromLatin1(c.codice)));
        EXPECT_EQ(s.IsControcorrente(), c.controcorrente);
        // A result record given in place of the section's own.
        SRecuResult altro;
        altro.SetCodice(QString::fromLatin1(c.codice));
        s.Risultato.SetCodice(QStringLiteral("XX"));
        EXPECT_EQ(s.IsControcorrente(&altro), c.controcorrente);
    }
}

// The turned ERI pack: by the two fans' inverters and decks.
TEST_F(Forma, TheEriPackTurnsByTheFans) {
    // Each fan triple reads return role, inverter, upper deck. On one level the maker-4 pack turns
    // when the supply and return inverters differ; with both fans on the upper deck it turns when
    // they are alike; in a stacked unit it turns when the supply fan has no inverter. A missing
    // fan counts as one without inverter, so a lone supply fan with inverter gives 1 and no fans
    // at all give 0.
    struct Caso {
        const char* nome;
        int costruttore;
        bool verticale, sopra; // stacked unit; the fans on the upper deck (sets the upper-level flag)
        std::vector<Ventilatore> ventilatori;
        short atteso;
    };
    const std::vector<Caso> casi = {
        {"maker 1 never", 1, false, false, {{false, true, false}, {true, false, false}}, 0},
        {"Hoval never", 3, false, false, {{false, true, false}, {true, false, false}}, 0},
        {"fans alike, one level", 4, false, false, {{false, true, false}, {true, true, false}}, 0},
        {"fans not alike, one level", 4, false, false, {{false, true, false}, {true, false, false}}, 1},
        {"no fans: alike", 4, false, false, {}, 0},
        {"only a supply fan with inverter", 4, false, false, {{false, true, false}}, 1},
        {"stacked, supply fan without inverter",
         4,
         true,
         false,
         {{false, false, false}, {true, true, false}},
         1},
        {"stacked, supply fan with inverter",
         4,
         true,
         false,
         {{false, true, false}, {true, false, false}},
         0},
        {"both on the upper deck, alike", 4, false, true, {{false, true, true}, {true, true, true}}, 1},
        {"both on the upper deck, not alike", 4, false, true, {{false, true, true}, {true, false, true}}, 0},
        {"upper level, return on top only, alike",
         4,
         false,
         true,
         {{false, true, false}, {true, true, true}},
         0},
        {"upper level, return on top only, not alike",
         4,
         false,
         true,
         {{false, false, false}, {true, true, true}},
         1},
        {"the last fan of each role counts",
         4,
         false,
         false,
         {{false, false, false}, {true, false, false}, {false, true, false}},
         1},
    };
    // In the last row the supply fans are first without and then with inverter, and the return fan
    // has none. Taking the last supply fan gives unlike fans and 1; taking the first would give
    // two fans alike and 0.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer u;
        CRecupStaticoSect* p = unitaVentilatori(u, c.ventilatori);
        ASSERT_NE(p, nullptr);
        p->Offerta = &u;
        u.Verticale = c.verticale;
        // Confirms that the fans' OnTop flags reached the unit's upper-level state, which decides
        // the rule that applies to the row.
        EXPECT_EQ(p->IsLivelloSuperiore(), c.sopra);
        p->COSTRUTTORE = c.costruttore;
        // The code is a counter-flow one for maker 1 as well, so that maker's row shows that
        // counter-flow alone does not turn the pack.
        p->Risultato.SetCodice(QStringLiteral("UZ-0900"));
        EXPECT_EQ(p->IsRuotato(), c.atteso);
    }
}

// The run codes of the fans in a unit with a return split on two decks.
TEST_F(Forma, TheRunCodesOfTheDecks) {
    // By index the fans are return above, return below, supply above, supply below.
    COffer u;
    unitaVentilatori(
        u, {{true, false, true}, {true, false, false}, {false, false, true}, {false, false, false}});
    // Without a split every section is in a return run.
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(0)), 3);
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(1)), 0);
    // The split falls after the second section: indexes 0 and 1 are return, 2 and 3 supply. Return
    // gives 3 above and 0 below, supply gives 2 above and 1 below.
    u.PosRipresa = 2;
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(0)), 3);
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(1)), 0);
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(2)), 2);
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(3)), 1);
    // In a stacked unit the run alone decides and the fan's own deck no longer counts: the lower
    // return fan moves from 0 to 3 and the upper supply fan from 2 to 1.
    u.Verticale = true;
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(1)), 3);
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(2)), 1);
    u.PosRipresa = -1;
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, *u.GetSezione(2)), -1);
    CRecupStaticoSect fuori;
    EXPECT_EQ(CRecupStaticoSect::GetTrattoSezione(u, fuori), -1) << "not in the unit";
}

// The pack's two diagonals by maker, shape and side.
TEST_F(Forma, TheDiagonalsByMakerAndSide) {
    // Side 0 of the ERI pack uses the result record (1500 and 1000), side 1 the section's own two
    // sides (900 and 800), and turning the pack swaps diagonal and height. The maker-1 cross-flow
    // rows give the same value for both sides.
    struct Caso {
        const char* nome;
        int costruttore;
        const char* codice;
        bool ruotato; // fans not alike on one level turn the ERI pack
        short lato;
        double diagonale, altezza;
    };
    // rALTEZZA 1000, rDIAGONALE 1500, rQUOTE[1] 1234, sides 800 and 900.
    const std::vector<Caso> casi = {
        {"Hoval, whatever the code", 3, "UU-1000", false, 0, 1234, 1234},
        {"Hoval, side 1", 3, "HX", false, 1, 1234, 1234},
        {"maker 1 counter-flow", 1, "UU-1000", false, 0, 1500, 1414.2},
        {"maker 1 cross-flow", 1, "WZ-1000", false, 0, 1414.2, 1414.2},
        {"maker 1 cross-flow, side 1", 1, "WZ-1000", false, 1, 1414.2, 1414.2},
        {"ERI not turned, side 0", 4, "QSX-220", false, 0, 1500, 1000},
        {"ERI not turned, side 1", 4, "QSX-220", false, 1, 900, 800},
        {"ERI turned, side 0", 4, "QSX-220", true, 0, 1000, 1500},
        {"ERI turned, side 1", 4, "QSX-220", true, 1, 800, 900},
        {"another maker", 2, "UU", false, 0, 1414.2, 1414.2},
    };
    // 1414.2 is 1000 times the rounded factor 1.4142. With a tolerance of 1e-9 the exact root of
    // two, giving 1414.2136, would fail.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer u;
        // The return fan has no inverter, so giving the supply fan one makes the two unlike, which
        // turns a maker-4 pack on one level. Without it they are alike and the pack stays.
        CRecupStaticoSect* p = unitaVentilatori(u, {{false, c.ruotato, false}, {true, false, false}});
        p->Offerta = &u;
        p->COSTRUTTORE = c.costruttore;
        p->Risultato.SetCodice(QString::fromLatin1(c.codice));
        p->Risultato.rALTEZZA = 1000;
        p->Risultato.rDIAGONALE = 1500;
        p->Risultato.rQUOTE[1] = 1234;
        p->DimensioneLato1 = 800;
        p->DimensioneLato2 = 900;
        ASSERT_EQ(p->IsRuotato(), c.ruotato ? 1 : 0);
        EXPECT_NEAR(p->GetDiagonaleRec(c.lato), c.diagonale, 1e-9);
        EXPECT_NEAR(p->GetAltezzaDiagonaleRec(c.lato), c.altezza, 1e-9);
    }
}

// The largest side and length from the unit's passage at the section.
TEST_F(Forma, TheLargestSideAndLength) {
    auto s = piastre();
    // Without a recirculation damper its room does not limit the length.
    ASSERT_TRUE(s->GetSerranda(2)->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo));
    // Both are read before the loop changes the unit, at place 3, where piastre() puts the
    // section.
    const int B1 = offer_.GetBase1(3), A1 = offer_.GetAlt1(3);
    // LSTATICO is added to the passage height before the 300 to 3000 limits, BSTATICO to the
    // width, which has no such limits in these rows. The limits stay with the height when the
    // installation flag swaps the two results. For ERI the height is multiplied by about 1.4142:
    // 1500 gives 2121.3, rounded up to 2122, and 2200 gives about 3111, cut to 3000.
    struct Caso {
        const char* nome;
        int costruttore;
        int bstatico, lstatico; // the machine's allowances
        int alt1;               // the passage height (0: the unit's)
        bool installazione;     // return beside supply
        bool latoEff, lenEff;   // the view's fixed sizes
        double latoMax, lunghezzaMax;
    };
    const std::vector<Caso> casi = {
        {"the unit's passage", 1, 0, 0, 0, false, false, false, double(std::clamp(A1, 300, 3000)),
         double(B1)},
        {"the machine's allowances", 1, 40, 60, 0, false, false, false,
         double(std::clamp(A1 + 60, 300, 3000)), double(B1 + 40)},
        {"installation flag swaps", 1, 0, 0, 0, true, false, false, double(B1),
         double(std::clamp(A1, 300, 3000))},
        {"ERI on its diagonal, limited", 4, 0, 0, 2200, false, false, false, 3000, double(B1)},
        {"ERI on its diagonal", 4, 0, 0, 1500, false, false, false, 2122, double(B1)},
        {"at least 300", 1, 0, 0, 200, false, false, false, 300, double(B1)},
        {"fixed side and length stay", 1, 0, 0, 0, false, true, true, 111, 222},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The rows share one demo unit and their expected values use the original height, so a
        // changed Alt1 must be put back before the next row.
        const short alt1 = offer_.Alt1;
        if (c.alt1) offer_.Alt1 = short(c.alt1);
        offer_.RipresaAffiancata = c.installazione ? 1 : 0;
        s->COSTRUTTORE = c.costruttore;
        s->BSTATICO = c.bstatico;
        s->LSTATICO = c.lstatico;
        s->LATOEFFETTIVO = c.latoEff;
        s->LENEFFETTIVA = c.lenEff;
        // Marker values: the row with fixed sizes must return them untouched, and in the other
        // rows SetDimensioniMax() must overwrite them.
        s->LATOMAX = 111, s->LUNGHEZZAMAX = 222;
        s->SetDimensioniMax(0);
        EXPECT_EQ(s->LATOMAX, c.latoMax);
        EXPECT_EQ(s->LUNGHEZZAMAX, c.lunghezzaMax);
        offer_.Alt1 = alt1;
        offer_.RipresaAffiancata = 0;
    }
}

} // namespace

namespace {

// The factory makes the plate exchanger for type 22 and its adiabatic
// variant for type 31, which keeps the type id 22 and tells the unit's
// section row so.
TEST_F(Forma, TheFactoryMakesBothVariants) {
    for (int tipo : {22, 31}) {
        SCOPED_TRACE(tipo);
        COffer o;
        CBaseSect* s = o.AddSezione(unsigned(tipo), -1);
        ASSERT_NE(s, nullptr);
        // The same object seen as its real class. The flag of the base section and the flag of the
        // plate exchanger are separate fields and must agree, while GetTipo() returns the type
        // that was asked for although IdSezione stays 22.
        auto* p = dynamic_cast<CRecupStaticoSect*>(s);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s->IdSezione, 22);
        EXPECT_EQ(s->GetTipo(), tipo);
        EXPECT_EQ(p->IsRecAdiabatico, tipo == 31);
        EXPECT_EQ(s->RecAdiabatico, tipo == 31 ? 1 : 0);
        EXPECT_EQ(p->GetTipoRecuperatore(), tipo == 31 ? 3 : 1);
    }
}

} // namespace

namespace {

// Side by side, the recirculation damper under the passage limits the
// exchanger's length; stacked, or without that damper, it does not.
TEST_F(Forma, TheRecirculationDamperLimitsTheLength) {
    auto s = piastre();
    // These preconditions bring the damper's room into the calculation; without them the result
    // could equal the plain passage limit and prove nothing.
    ASSERT_TRUE(s->SetValoreAccessorio(86, 230));
    ASSERT_EQ(s->GetFattoreDisegno(), 1);
    ASSERT_TRUE(s->IsRicircoloPresente());
    const int A1 = offer_.GetAlt1(3);
    const double H2 = 400;
    s->GetSerranda(2)->Serranda.H = H2;
    const int L = std::clamp(A1 + s->LSTATICO, 300, 3000);
    // With a passage of 1000 and a damper of 400, 1000 + 100 - 400 - 120 leaves 580, and 580 / 0.7
    // truncates to 828. The machine's allowance enters L but not M, and the smaller of the two
    // wins.
    const int M = int(std::trunc(std::trunc(A1 + 100 - H2 - 120) / 0.7));
    s->SetDimensioniMax(0);
    EXPECT_EQ(s->LATOMAX, std::min(L, M));
    // A lower damper leaves more room: the passage limit holds again.
    s->GetSerranda(2)->Serranda.H = -5000;
    // The negative height is artificial. With a passage of 1000 it makes M 8542, far above the
    // 3000 that caps L, so the damper cannot be the limit.
    s->SetDimensioniMax(0);
    EXPECT_EQ(s->LATOMAX, L);
    // The real damper height returns first, so that stacking is the only thing that can lift the
    // limit in the next check.
    s->GetSerranda(2)->Serranda.H = H2;
    offer_.Verticale = true;
    s->SetDimensioniMax(0);
    EXPECT_EQ(s->LATOMAX, L) << "stacked";
    offer_.Verticale = false;
}

// Product line 2 takes the model row's sizes as fixed sizes.
TEST_F(Forma, LineTwoTakesTheModelRowsSizes) {
    auto s = piastre();
    SetLineaProdotto(2);
    s->Modelli.clear();
    RecupModelInfo m;
    m.lunghezza = 1000, m.altezza = 950;
    s->Modelli.push_back(m);
    s->SetDimensioniMax(0);
    EXPECT_EQ(s->LUNGHEZZAMAX, 1000);
    EXPECT_EQ(s->LATOMAX, 950);
    EXPECT_EQ(s->LENEFFETTIVA, 1);
    EXPECT_EQ(s->LATOEFFETTIVO, 1);
    // An index beyond the list leaves the sizes from the passage.
    s->LENEFFETTIVA = s->LATOEFFETTIVO = 0;
    // The list holds one row, so index 1 is past its end. Both fixed-size flags were cleared just
    // before, because the first call had set them and the 1000 and 950 would otherwise be kept as
    // fixed sizes.
    s->SetDimensioniMax(1);
    EXPECT_NE(s->LUNGHEZZAMAX, 1000);
    EXPECT_EQ(s->LENEFFETTIVA, 0);
    SetLineaProdotto(1);
}

} // namespace
