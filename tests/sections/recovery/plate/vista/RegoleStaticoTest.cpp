// The rules of the plate exchanger's form without widgets, on a plate in a
// small unit and an option grid that writes straight into the section: the
// season boxes, the efficiency rule per maker, the humidifier efficiency,
// the usage rows, the maker locks, the filter locks with the 1300 mm rule,
// the stacked arrangement and its refusal, the options that select again,
// the option 87/88/205/268 couplings, the damper layout and fan placement
// hints, the unit-change test of hint 4, the initial values of a new and of
// a loaded section, and the controls shown by profile and product line.
#include "sections/recovery/plate/RegoleStatico.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "tests/sections/framework/PageFakes.h"

#include <gtest/gtest.h>

using namespace zan;
using zantest::GrigliaProva;

namespace {

// The plate's option rows, in the order the grid shows them.
const std::vector<int> kRighe{86,  87,  88,  89,  123, 152, 153, 154, 155, 156, 179, 194,
                              195, 202, 205, 206, 213, 218, 241, 248, 265, 266, 267, 268};
const std::vector<int> kFiltri{153, 154, 155, 156, 195, 202};
const std::vector<int> kValoriFiltri{395, 398, 401, 403, 529, 562};

class RegoleStatico : public ::testing::Test {
protected:
    void SetUp() override {
        auto r = std::make_unique<CRecupStaticoSect>();
        s = r.get();
        ASSERT_TRUE(o.InsertSezione(0, std::move(r)));
        s->Offerta = &o;
        s->Posizione = 1;
        g.S = s;
        for (int n = 1; n <= 3; ++n)
            ASSERT_NE(s->GetSerranda(n), nullptr);
        o.ECO = 0;
        // Both filters fitted, not stacked, no bypass.
        valori({{86, 230}, {87, 232}, {88, 234}, {89, 237}, {152, 394}, {206, 571}, {205, 567}, {268, 782}});
    }
    void TearDown() override { SetLineaProdotto(1); }
    void valori(const std::vector<std::pair<int, int>>& v) {
        for (const auto& [opzione, valore] : v)
            s->Accessori[opzione].valore = valore;
    }
    int v(int opzione) const { return s->GetValoreAccessorio(opzione); }
    bool bloccata(int opzione) const { return g.proprietari.count(opzione) != 0; }
    void sblocca() { g.proprietari.clear(); }
    // A fan section at the end of the unit.
    CBaseSect* ventilatore(bool ripresa, bool alto, bool piano) {
        auto f = std::make_unique<CBaseSect>();
        f->IdSezione = SezVentilatore;
        f->VentilatoreRipresa = ripresa ? 1 : 0;
        f->OnTop = alto ? 1 : 0;
        f->FlagLivello = piano ? 1 : 0;
        CBaseSect* out = f.get();
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(f)));
        return out;
    }

    COffer o;
    CRecupStaticoSect* s = nullptr;
    GrigliaProva g{nullptr, kRighe};
};

TEST_F(RegoleStatico, OneSeasonBoxIsAlwaysTickedAndTickingOneSelectsForIt) {
    struct Caso {
        bool estate, spuntata;
        int inverno0, estate0, inverno, estateDopo;
        bool calcola;
    } casi[] = {
        {false, false, 1, 0, 1, 0, false}, // clearing the only ticked box: ticked again, no selection
        {true, false, 0, 1, 0, 1, false},
        {false, true, 1, 0, 1, 0, true}, // ticking the ticked box again selects again
        {true, true, 1, 0, 0, 1, true},  // ticking "Estate" clears "Inverno" and selects for summer
        {false, true, 0, 1, 1, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "estate " << c.estate << " spuntata " << c.spuntata);
        s->CALCOLOINVERNO = c.inverno0;
        s->CALCOLOESTATE = c.estate0;
        const EsitoStatico e = regolestat::Stagione(*s, c.estate, c.spuntata);
        EXPECT_EQ(s->CALCOLOINVERNO, c.inverno);
        EXPECT_EQ(s->CALCOLOESTATE, c.estateDopo);
        EXPECT_EQ(e.calcola, c.calcola);
        EXPECT_EQ(e.azzeraPrezzo && e.prezzoDopoCalcolo, c.calcola) << "the price is reset after the run";
        EXPECT_TRUE(e.controlli);
    }
}

TEST_F(RegoleStatico, TheEfficiencyRuleOfEachMaker) {
    struct Caso {
        int costruttore, tipo;
        short tipoDopo;
        double rendDopo;
        bool abilitato;
    } casi[] = {
        {1, 2, 2, 55, true},  {1, 5, 5, 73, false}, // rule 5 fixes 73 % and disables the edit
        {3, 2, 1, 55, true},                        // Hoval keeps rule 1
        {3, 5, 5, 73, false}, {4, 2, 4, 55, true},  // ERI: a rule other than 3 or 4 becomes 4
        {4, 3, 3, 55, true},  {4, 1, 4, 55, true},  {4, 5, 5, 73, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "maker " << c.costruttore << " rule " << c.tipo);
        s->COSTRUTTORE = c.costruttore;
        s->MINREND = 55;
        const EsitoStatico e = regolestat::TipoRendimento(*s, c.tipo);
        EXPECT_EQ(s->TIPOREND, c.tipoDopo);
        EXPECT_EQ(s->MINREND, c.rendDopo);
        EXPECT_EQ(e.abilitaRendimento, c.abilitato);
        EXPECT_TRUE(e.calcola);
    }
    // The user typed 55 under rule 5 and left the field; under rule 2 what was typed stays.
    s->TIPOREND = 5;
    s->MINREND = 55;
    regolestat::RendimentoLasciato(*s);
    EXPECT_EQ(s->MINREND, 73);
    s->TIPOREND = 2;
    s->MINREND = 55;
    regolestat::RendimentoLasciato(*s);
    EXPECT_EQ(s->MINREND, 55);
    const EsitoStatico e = regolestat::RendimentoVuoto(*s);
    EXPECT_EQ(s->MINREND, 0) << "an emptied edit stores 0, not the previous value";
    EXPECT_TRUE(e.controlli);
    EXPECT_FALSE(e.calcola);
}

TEST_F(RegoleStatico, AnEmptyHumidifierEfficiencyStoresZeroAndDropsTheResults) {
    struct Caso {
        bool vuota;
        double prima, dopo;
        bool mostra; // the edit shows the figure kept
    } casi[] = {{true, 70, 0, true}, {false, 85, 85, false}, {false, 140, 100, true}, {false, -5, 0, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "empty " << c.vuota << " " << c.prima);
        s->EFFADIABATICO = c.prima;
        const EsitoStatico e = regolestat::EfficienzaUmidificatore(*s, c.vuota);
        EXPECT_EQ(s->EFFADIABATICO, c.dopo);
        EXPECT_TRUE(e.svuotaRisultati && e.ridisegna);
        EXPECT_EQ(e.controlli, c.mostra) << "the emptied edit shows 0, one beyond the range its bound";
        EXPECT_FALSE(e.calcola) << "no new selection until the user asks";
    }
}

TEST_F(RegoleStatico, EachUsageSetsAllFourOptionsOfItsRowAlsoWhenLocked) {
    const int righe[4][4] = {
        {527, 234, 232, 484}, {527, 235, 232, 484}, {526, 234, 233, 484}, {527, 235, 233, 489}};
    for (bool adiabatico : {false, true}) {
        s->IsRecAdiabatico = adiabatico;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(testing::Message() << "usage " << i << " adiabatic " << adiabatico);
            for (int opz : {194, 88, 87, 179})
                g.BloccaAccessorio(opz, 0);
            const EsitoStatico e = regolestat::Utilizzo(*s, g, i);
            EXPECT_EQ(s->UTILIZZO, i);
            EXPECT_EQ(v(194), righe[i][0]);
            EXPECT_EQ(v(88), righe[i][1]);
            EXPECT_EQ(v(87), adiabatico ? 233 : righe[i][2]) << "the adiabatic exchanger keeps 233";
            EXPECT_EQ(v(179), righe[i][3]);
            EXPECT_TRUE(e.calcola);
            sblocca();
        }
    }
    s->UTILIZZO = 2;
    const EsitoStatico e = regolestat::Utilizzo(*s, g, 4);
    EXPECT_EQ(s->UTILIZZO, 2) << "an index outside the list changes nothing";
    EXPECT_FALSE(e.calcola);
}

TEST_F(RegoleStatico, TheMakerLocksItsOptions) {
    struct Caso {
        int costruttore;
        bool eco;
        std::vector<std::pair<int, int>> bloccateA; // locked at these values
        std::vector<int> libere;
        short tipoDopo;
        bool comboAbilitata, cambiato;
        int didascalia;
    } casi[] = {
        {3,
         false,
         {{123, 319}, {179, 484}, {266, 777}, {267, 778}, {268, 782}, {205, 567}},
         {248, 265, 194},
         1,
         false,
         true,
         155780},
        {3, true, {{123, 319}, {179, 484}, {205, 567}}, {248}, 5, false, true, 155780},
        {4,
         false,
         {{123, 319}, {179, 484}, {248, 757}, {205, 567}, {194, 527}},
         {266, 267, 268},
         4,
         true,
         true,
         155781},
        {4, true, {{248, 757}}, {266}, 5, false, true, 155781},
        {1,
         false,
         {{248, 757}, {266, 777}, {267, 778}, {268, 782}},
         {123, 179, 205, 194},
         2,
         true,
         false,
         155780},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "maker " << c.costruttore << " eco " << c.eco);
        sblocca();
        for (int o2 : c.libere)
            g.BloccaAccessorio(o2, 0);
        o.ECO = c.eco ? 1 : 0;
        s->COSTRUTTORE = c.costruttore;
        s->TIPOREND = 2;
        s->MINREND = 60;
        const EsitoStatico e = regolestat::ApplicaCostruttore(*s, g);
        for (const auto& [opz, val] : c.bloccateA) {
            EXPECT_TRUE(bloccata(opz)) << opz;
            EXPECT_EQ(v(opz), val) << opz;
        }
        for (int opz : c.libere)
            EXPECT_FALSE(bloccata(opz)) << opz;
        EXPECT_EQ(bloccata(265), c.costruttore != 3);
        EXPECT_EQ(s->TIPOREND, c.tipoDopo);
        EXPECT_EQ(s->MINREND, c.tipoDopo == 5 ? 73 : 60);
        EXPECT_EQ(e.abilitaRendimento, c.tipoDopo != 5);
        EXPECT_EQ(e.abilitaTipoRend, c.comboAbilitata);
        EXPECT_EQ(e.cambiato, c.cambiato);
        EXPECT_EQ(e.didascaliaAltezza, c.didascalia);
    }
    // Option 87's values 902 and 920 to 922 become 232 by maker.
    struct Caso87 {
        int costruttore, prima, dopo;
    } casi87[] = {{3, 902, 232}, {3, 921, 232}, {4, 902, 232}, {4, 920, 920}, {1, 902, 902}, {1, 922, 232}};
    for (const Caso87& c : casi87) {
        SCOPED_TRACE(testing::Message() << "maker " << c.costruttore << " 87 = " << c.prima);
        s->COSTRUTTORE = c.costruttore;
        valori({{87, c.prima}});
        regolestat::ApplicaCostruttore(*s, g);
        EXPECT_EQ(v(87), c.dopo);
    }
}

TEST_F(RegoleStatico, BothFiltersOffLockTheDependentOptionsAndATallExchangerTakesNone) {
    struct Caso {
        double altezza;
        int opzione, valore, altra, valoreAltra;
        bool blocca;
        int v152, v206;
    } casi[] = {
        {900, 152, 550, 206, 572, true, 550, 572},
        {900, 206, 572, 152, 550, true, 550, 572},
        {900, 152, 550, 206, 571, false, 550, 571},
        {900, 206, 572, 152, 394, false, 394, 572},
        {900, 152, 392, 206, 572, false, 392, 572},
        // Above 1300 mm either filter choice puts both back to none, locked.
        {1400, 152, 392, 206, 571, true, 550, 572},
        {1400, 206, 569, 152, 394, true, 550, 572},
        {1300, 152, 392, 206, 572, false, 392, 572}, // 1300 mm exactly still takes filters
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "h " << c.altezza << ": " << c.opzione << " := " << c.valore
                                        << " with " << c.altra << " " << c.valoreAltra);
        regolestat::BloccaFiltri(g, 550, 572); // locked from an earlier change
        s->Risultato.rALTEZZA = c.altezza;
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        valori({{c.opzione, c.valore}, {c.altra, c.valoreAltra}});
        const EsitoStatico e = regolestat::AccessorioModificato(*s, g, c.opzione, c.valore);
        for (size_t k = 0; k < kFiltri.size(); ++k) {
            EXPECT_EQ(bloccata(kFiltri[k]), c.blocca) << kFiltri[k];
            if (c.blocca) {
                EXPECT_EQ(v(kFiltri[k]), kValoriFiltri[k]) << kFiltri[k];
            }
        }
        EXPECT_EQ(v(152), c.v152);
        EXPECT_EQ(v(206), c.v206);
        EXPECT_EQ(s->ConFiltroRec && s->ConFiltroRecEsp, c.altezza <= 1300);
        EXPECT_TRUE(e.calcola) << "options 152 and 206 select again";
    }
}

TEST_F(RegoleStatico, AStackedExchangerIsRefusedOnAUnitWithTheInstallationFlag) {
    // Not stacked: the grilles of dampers 1 and 3 go, the unit is not stacked.
    o.Verticale = true;
    EsitoStatico e = regolestat::AccessorioModificato(*s, g, 86, 230);
    EXPECT_FALSE(o.Verticale);
    EXPECT_EQ(e.serrande.imposta,
              (std::vector<ImpostaSerranda>{{1, opzserr::GrigliaProtezione, opzserr::GrigliaNo},
                                            {3, opzserr::GrigliaProtezione, opzserr::GrigliaNo}}));
    EXPECT_EQ(e.hints, (std::vector<long>{20, 21, 1112, 1111, 1113}));
    EXPECT_TRUE(e.hintsSenzaVentilatori);
    EXPECT_TRUE(e.calcola);
    // Stacked: the unit is stacked and no section keeps its upper-deck flag.
    CBaseSect* f = ventilatore(false, true, false);
    valori({{86, 231}});
    e = regolestat::AccessorioModificato(*s, g, 86, 231);
    EXPECT_TRUE(o.Verticale);
    EXPECT_EQ(f->OnTop, 0);
    EXPECT_TRUE(e.calcola);
    // With the installation flag: 230 back in the grid, nothing else.
    o.Verticale = false;
    o.RipresaAffiancata = 1;
    ASSERT_TRUE(s->IsFlagInstallazione());
    e = regolestat::AccessorioModificato(*s, g, 86, 231);
    EXPECT_EQ(v(86), 230);
    EXPECT_FALSE(o.Verticale);
    EXPECT_TRUE(e.hints.empty());
    EXPECT_FALSE(e.calcola || e.azzeraPrezzo || e.ridisegna);
}

TEST_F(RegoleStatico, TheSelectionOptionsAndTheCouplingsOfOptions87To268) {
    struct Caso {
        int costruttore, opzione, valore;
        std::vector<std::pair<int, int>> prima, dopo;
        bool calcola;
    } casi[] = {
        {3, 205, 568, {}, {{205, 567}}, false}, // Hoval and ERI keep 567 and do not select
        {4, 205, 568, {}, {{205, 567}}, false},
        {1, 205, 568, {{88, 234}}, {{205, 568}, {88, 235}}, true}, // Ombrivex: 88 := 235, a selection
        {3, 88, 235, {{205, 568}}, {{205, 567}}, true},
        {1, 88, 235, {{205, 568}}, {{205, 568}}, true},
        {4, 87, 233, {{268, 783}}, {{87, 232}}, true},
        {4, 87, 233, {{268, 782}}, {{87, 233}}, true},
        {3, 87, 902, {}, {{87, 232}}, true},
        {1, 87, 902, {}, {{87, 902}}, true},
        {1, 87, 921, {}, {{87, 232}}, true},
        {4, 87, 921, {{268, 782}}, {{87, 921}}, true},
        {4, 87, 921, {{268, 783}}, {{87, 232}}, true},
        {4, 268, 783, {{87, 233}}, {{268, 782}}, true},
        {4, 268, 783, {{87, 232}}, {{268, 783}}, true},
        {1, 241, 700, {}, {}, false}, // an option outside the list repaints and resets the price only
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "maker " << c.costruttore << ": " << c.opzione << " := " << c.valore);
        s->COSTRUTTORE = c.costruttore;
        valori(c.prima);
        valori({{c.opzione, c.valore}});
        const EsitoStatico e = regolestat::AccessorioModificato(*s, g, c.opzione, c.valore);
        for (const auto& [opz, val] : c.dopo)
            EXPECT_EQ(v(opz), val) << opz;
        EXPECT_EQ(e.calcola, c.calcola);
        EXPECT_TRUE(e.ridisegna && e.azzeraPrezzo);
    }
}

TEST_F(RegoleStatico, NoBypassUnderEcodesignWarnsAndERIsBypassClearsTheEffectiveSide) {
    for (int eco : {0, 1}) {
        o.ECO = eco;
        const EsitoStatico e = regolestat::AccessorioModificato(*s, g, 89, 236);
        EXPECT_EQ(e.messaggio, eco ? 148061 : 0);
    }
    struct Caso {
        int costruttore, effettivo;
        double latoDopo;
    } casi[] = {{4, 1, 0}, {4, 0, 900}, {1, 1, 900}};
    for (const Caso& c : casi) {
        s->COSTRUTTORE = c.costruttore;
        s->LATOEFFETTIVO = c.effettivo;
        s->LATOMAX = 900;
        regolestat::AccessorioModificato(*s, g, 89, 237);
        EXPECT_EQ(s->LATOMAX, c.latoDopo) << c.costruttore << " " << c.effettivo;
    }
}

TEST_F(RegoleStatico, TheDamperLayoutFollowsTheUpperDeckOfEachPart) {
    // The plate divides the unit: a section on the upper deck after it puts
    // damper 1 (the supply part's) there, damper 3 stays below.
    ventilatore(false, true, true);
    o.UpdatePosizioniSezioni(false);
    ASSERT_EQ(o.PosRipresa, 0);
    ASSERT_NE(o.GetPrimaSopraMandata(), -1);
    ASSERT_EQ(o.GetPrimaSopraRipresa(), -1);
    const std::vector<ImpostaSerranda> roof1{{1, 197, 541}, {1, 157, 542}, {1, 91, 243}, {1, 92, 245}};
    EsitoStatico e = regolestat::LayoutSerrande(*s, false);
    EXPECT_EQ(e.serrande.imposta, roof1);
    EXPECT_EQ(s->GetSerranda(1)->OnTop, 1);
    EXPECT_TRUE(e.ventilatoriMandata && e.ventilatoriRipresa);
    // Damper 3 without an upper return deck: 541 (no damper) goes back to 540 with its actuator.
    s->GetSerranda(3)->Accessori[197].valore = 541;
    s->GetSerranda(3)->OnTop = 1;
    e = regolestat::LayoutSerrande(*s, true);
    EXPECT_EQ(e.serrande.imposta, (std::vector<ImpostaSerranda>{{3, 197, 540}, {3, 157, 406}}));
    EXPECT_EQ(s->GetSerranda(3)->OnTop, 0);
    s->GetSerranda(3)->Accessori[197].valore = 547;
    e = regolestat::LayoutSerrande(*s, true);
    EXPECT_TRUE(e.serrande.imposta.empty()) << "another damper model stays";
    // A stacked unit counts as having no upper deck.
    o.Verticale = true;
    e = regolestat::LayoutSerrande(*s, false);
    EXPECT_EQ(s->GetSerranda(1)->OnTop, 0);
    EXPECT_TRUE(e.serrande.imposta.empty());
}

TEST_F(RegoleStatico, TheFanPlacementLocksTheFilterOfItsSide) {
    struct Caso {
        bool ripresa, alto, piano, verticale;
        bool blocca152, blocca206, bassoSx;
    } casi[] = {
        {true, true, false, false, true, false,
         false}, // a return fan up without its deck flag: no outdoor filter
        {true, true, true, false, false, false, false}, // with its deck flag it is fine
        {false, true, false, false, false, false,
         true}, // a supply fan up without its deck flag: the bank sits low
        {false, true, true, false, false, true,
         false}, // deck flag equal to the upper-deck flag: no exhaust filter
        {false, false, false, false, false, true, false}, // both clear: the same
        {false, false, true, true, false, true, false},   // a stacked unit never keeps it
        {false, false, true, false, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "return " << c.ripresa << " up " << c.alto << " deck " << c.piano
                                        << " stacked " << c.verticale);
        while (o.GetNumSezioni() > 1)
            o.RemoveSezione(1);
        sblocca();
        valori({{152, 394}, {206, 571}});
        s->ConFiltroRec = s->ConFiltroRecEsp = true;
        s->FILTROESPBASSOSX = !c.bassoSx;
        o.Verticale = c.verticale;
        ventilatore(c.ripresa, c.alto, c.piano);
        EsitoStatico e = regolestat::PosizioneVentilatoreRipresa(*s, g);
        EXPECT_EQ(bloccata(152), c.blocca152);
        EXPECT_EQ(v(152), c.blocca152 ? 550 : 394);
        EXPECT_EQ(s->ConFiltroRec, !c.blocca152);
        EXPECT_TRUE(e.ventilatoriRipresa);
        e = regolestat::PosizioneVentilatoreMandata(*s, g);
        EXPECT_EQ(bloccata(206), c.blocca206);
        EXPECT_EQ(v(206), c.blocca206 ? 572 : 571);
        EXPECT_EQ(s->ConFiltroRecEsp, !c.blocca206);
        if (!c.ripresa) {
            EXPECT_EQ(s->FILTROESPBASSOSX, c.bassoSx);
        }
        EXPECT_TRUE(e.ventilatoriMandata);
    }
}

TEST_F(RegoleStatico, HintFourLocksTheFiltersAndTheMakersOptionsAndMarksTheDampers) {
    valori({{152, 550}, {206, 572}});
    s->COSTRUTTORE = 3;
    ventilatore(false, true, true);
    o.UpdatePosizioniSezioni(false);
    s->GetSerranda(3)->OnTop = 1;
    const EsitoStatico e = regolestat::UnitaRicalcolata(*s, g);
    for (int opz : kFiltri)
        EXPECT_TRUE(bloccata(opz)) << opz;
    EXPECT_TRUE(bloccata(123));
    EXPECT_EQ(s->GetSerranda(1)->OnTop, 1) << "the supply part has an upper deck";
    EXPECT_EQ(s->GetSerranda(3)->OnTop, 0);
    EXPECT_TRUE(e.controlli);
    EXPECT_FALSE(e.calcola);
    // A filter on one side unlocks them.
    valori({{152, 394}});
    regolestat::UnitaRicalcolata(*s, g);
    for (int opz : kFiltri)
        EXPECT_FALSE(bloccata(opz)) << opz;
}

TEST_F(RegoleStatico, TheUnitChangesThatAskForANewSelection) {
    for (size_t flag = 0; flag < o.DimensioniModificate.size(); ++flag) {
        o.DimensioniModificate.fill(false);
        o.DimensioniModificate[flag] = true;
        const bool atteso = flag == 4 || flag == 5 || flag == 7 || flag == 8 || flag == 9 || flag == 10;
        EXPECT_EQ(regolestat::UnitaCambiata(*s), atteso) << flag;
    }
    o.DimensioniModificate.fill(false);
    EXPECT_FALSE(regolestat::UnitaCambiata(*s));
}

TEST_F(RegoleStatico, ANewFormTakesTheDefaultsAndALoadedSectionKeepsItsOwn) {
    struct Caso {
        int eco;
        bool data2018;
        short tipo;
        double atteso;
    } casi[] = {{0, false, 2, 50}, {1, false, 2, 67}, {0, true, 2, 50},
                {1, true, 2, 80},  {1, true, 5, 73},  {0, false, 5, 73}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "eco " << c.eco << " 2018 " << c.data2018 << " rule " << c.tipo);
        o.ECO = c.eco;
        ScopedFixedClock orologio(
            QDateTime(c.data2018 ? QDate(2025, 1, 1) : QDate(2017, 1, 1), QTime(12, 0)));
        s->TIPOREND = c.tipo;
        EXPECT_EQ(regolestat::RendimentoIniziale(*s), c.atteso);
    }
    // A new section: the Ombrivex locks, option 206 off and locked, winter and a first selection.
    o.ECO = 0;
    s->TIPOREND = 2;
    s->MINREND = 33;
    s->CALCOLOINVERNO = 0;
    s->CALCOLOESTATE = 1;
    s->ConFiltroRecEsp = true;
    ASSERT_TRUE(regolestat::IsSezioneNuova(*s));
    EsitoStatico e = regolestat::ValoriIniziali(*s, g);
    EXPECT_EQ(s->MINREND, 50);
    EXPECT_EQ(v(206), 572);
    EXPECT_TRUE(bloccata(206));
    EXPECT_FALSE(s->ConFiltroRecEsp);
    EXPECT_EQ(v(248), 757);
    EXPECT_EQ(v(266), 777);
    EXPECT_EQ(v(267), 778);
    EXPECT_EQ(v(268), 782);
    EXPECT_TRUE(bloccata(265));
    EXPECT_FALSE(bloccata(123));
    EXPECT_EQ(s->CALCOLOINVERNO, 1);
    EXPECT_EQ(s->CALCOLOESTATE, 0);
    EXPECT_TRUE(e.calcola);

    // A loaded Hoval section with a chosen exchanger keeps its season, its
    // limit and its exhaust filter; its own maker's locks apply.
    sblocca();
    s->POS = 0;
    s->COSTRUTTORE = 3;
    s->TIPOREND = 1;
    s->MINREND = 61;
    s->CALCOLOINVERNO = 0;
    s->CALCOLOESTATE = 1;
    valori({{206, 571}});
    s->ConFiltroRecEsp = true;
    ASSERT_FALSE(regolestat::IsSezioneNuova(*s));
    e = regolestat::ValoriIniziali(*s, g);
    EXPECT_EQ(s->MINREND, 61);
    EXPECT_EQ(s->CALCOLOESTATE, 1);
    EXPECT_EQ(v(206), 571);
    EXPECT_FALSE(bloccata(206));
    EXPECT_TRUE(s->ConFiltroRecEsp);
    EXPECT_EQ(s->COSTRUTTORE, 3);
    EXPECT_TRUE(bloccata(123));
    EXPECT_FALSE(e.calcola);
    // A section the unit is loading counts as loaded whatever it holds.
    s->POS = -1;
    o.InCaricamento = true;
    EXPECT_FALSE(regolestat::IsSezioneNuova(*s));
    o.InCaricamento = false;
    // Without a chosen exchanger: one stored or loaded (its unit row key) or
    // selected for (even when the run found nothing) keeps its values too.
    struct Nuova {
        int chiave;
        bool selezionata;
        bool nuova;
    } nuove[] = {{0, false, true}, {57, false, false}, {0, true, false}};
    for (const Nuova& c : nuove) {
        SCOPED_TRACE(testing::Message() << "key " << c.chiave << " selected " << c.selezionata);
        s->SelezioneStat.reset();
        s->IdSezOfferta = c.chiave;
        if (c.selezionata) s->Selezione().OnCalcola();
        EXPECT_EQ(regolestat::IsSezioneNuova(*s), c.nuova);
    }
}

TEST_F(RegoleStatico, TheControlsShownByProductLineAndProfile) {
    struct CasoLato {
        int uso, linea;
        unsigned ff;
        bool visibili, abilitati, combo;
    } lati[] = {{0, 1, 9, false, true, false},
                {10, 1, 3, false, true, false},
                {10, 1, 4, true, true, true},
                {0, 2, 3, true, false, false},
                {0, 2, 2, false, false, false}};
    for (const CasoLato& c : lati) {
        SCOPED_TRACE(testing::Message() << "uso " << c.uso << " line " << c.linea << " FF " << c.ff);
        const regolestat::ControlliLato l = regolestat::Lati(c.uso, c.linea, c.ff);
        EXPECT_EQ(l.visibili, c.visibili);
        EXPECT_EQ(l.abilitati, c.abilitati);
        EXPECT_EQ(l.combo, c.combo);
    }
    EXPECT_TRUE(regolestat::AccessoriNascosti(2, 2));
    EXPECT_FALSE(regolestat::AccessoriNascosti(2, 3));
    EXPECT_FALSE(regolestat::AccessoriNascosti(1, 0));
    // The maker combo: Ombrivex, Hoval in line 1, ERI unless line 2 adiabatic.
    using Lista = std::vector<std::pair<int, int>>;
    EXPECT_EQ(regolestat::Costruttori(1, false), (Lista{{148190, 1}, {148200, 3}, {148205, 4}}));
    EXPECT_EQ(regolestat::Costruttori(1, true), (Lista{{148190, 1}, {148200, 3}, {148205, 4}}));
    EXPECT_EQ(regolestat::Costruttori(2, false), (Lista{{148190, 1}, {148205, 4}}));
    EXPECT_EQ(regolestat::Costruttori(2, true), (Lista{{148190, 1}}));
    // The humidifier edit: only for the adiabatic exchanger, read-only after a load in line 2 with FF 3 or
    // less.
    EXPECT_FALSE(regolestat::Umidificatore(false, 1, 9, false).visibili);
    EXPECT_TRUE(regolestat::Umidificatore(true, 1, 0, true).abilitato);
    EXPECT_FALSE(regolestat::Umidificatore(true, 2, 3, true).abilitato);
    EXPECT_TRUE(regolestat::Umidificatore(true, 2, 3, false).abilitato);
    EXPECT_TRUE(regolestat::Umidificatore(true, 2, 4, true).abilitato);
}

TEST_F(RegoleStatico, TheEffectiveSideAndHeightBoxesSelectAgain) {
    EXPECT_TRUE(regolestat::AltezzaEffettiva(*s, true).calcola);
    EXPECT_EQ(s->LATOEFFETTIVO, 1);
    EXPECT_TRUE(regolestat::LatoEffettivo(*s, false).calcola);
    EXPECT_EQ(s->LENEFFETTIVA, 0);
}

} // namespace
