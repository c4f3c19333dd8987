// The inspection, junction and module check on the frame: what it places,
// what it keeps, and that a second run leaves the unit as the first left it.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "tests/sections/fans/VentScelto.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"

#include <QPointer>

#include <algorithm>
#include <array>

namespace zantest {
namespace {

using Check = SectionEditFixture;

// A plain section that keeps the length given: a base section of the
// run-around recovery's type, put in place of the run-around section the
// frame inserts (build below).
constexpr int kPiana = zan::SezRecuperatoreRigenerativo;

// Puts a base section in place of the section at the index, its view and
// pages shown the new one.
void basePiana(zan::COffer& o, int i) {
    zan::CBaseSect* vecchia = o.GetSezione(i);
    auto* b = new zan::CBaseSectGrid(vecchia->IdSezione);
    b->Offerta = &o;
    b->SetPosizione(vecchia->GetPosizione());
    b->Vista = vecchia->Vista;
    if (zan::CTabFormView* v = b->Vista) {
        v->section = b;
        for (int p = 0; zan::CPaginaSezione* pagina = v->GetVista(p); ++p)
            pagina->section = b;
    }
    o.SetSezione(i, b);
}

// The demo size's passage and flow, in which the filters lay out their
// banks and a plate exchanger is selected; the return line, where there is
// one, has the same air flow.
void taglia(zan::COffer& o) {
    const demo::Size& z = demo::kSizes[demo::kTaglioUnitaDemo];
    o.IDMacchina = z.idMacchina;
    o.Base1 = o.Base = short(z.base1);
    o.Alt1 = o.Altezza = short(z.alt1);
    o.Portata = o.Portatarip = z.portata;
}

// Builds a unit of the given types whose sections all count as calculated.
void build(Check& t, const std::vector<int>& tipi) {
    taglia(t.offer());
    for (int tipo : tipi) {
        t.insert(tipo);
        if (tipo == kPiana) basePiana(t.offer(), t.offer().GetNumSezioni() - 1);
    }
}

void valide(zan::COffer& o, int lunghezza) {
    for (zan::CBaseSect* s : o.ListaSezioni) {
        s->Valida = true;
        s->Lunghezza = lunghezza;
    }
}

TEST_F(Check, AnAutomaticJunctionBeforeAHumidifierGoesAndTheUsersStays) {
    build(*this, {9, 10, 17});
    valide(offer(), 500);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    offer().AUTOGIUNZIONE = 1;
    frame->InsertGiunzione(2, false); // automatic, before the humidifier
    ASSERT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 17}));
    EXPECT_TRUE(inStep());

    // A junction the user places (code above 60000) is one of the unit's extras.
    insert(25, 65000 + 2);
    ASSERT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    EXPECT_EQ(offer().GiunzioniExtra.size(), 1u);
    EXPECT_TRUE(inStep());
}

TEST_F(Check, TheFramesCheckInsertsAndDeletesThroughItsSectionEditing) {
    // The automatic junction before the humidifier goes; the filter gets an
    // inspection and a junction. Each edit is the frame's own: the document
    // tells the views of each insertion, the new sections get their views
    // and the deleted junction's view goes with it.
    build(*this, {13, 10, 17});
    offer().AUTOGIUNZIONE = 1;
    offer().GetSezione(0)->Accessori[14].valore = 37;
    frame->InsertGiunzione(2, false);
    ASSERT_EQ(types(), (std::vector<int>{13, 10, 25, 17}));
    QPointer<QWidget> vistaGiunzione = frame->m_arViews[2];
    ASSERT_FALSE(vistaGiunzione.isNull());
    valide(offer(), 500);
    HintRecorder hints;
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{13, 25, 26, 10, 17}));
    EXPECT_TRUE(vistaGiunzione.isNull()) << "deleted through the frame (message 1028)";
    EXPECT_TRUE(inStep()) << "inserted through the frame (message 1026)";
    EXPECT_EQ(std::count(hints.hints.begin(), hints.hints.end(), zan::hint::SectionListChanged), 2);
}

TEST_F(Check, AFilterThatAsksForAnInspectionGetsItAndAJunctionTheSameOnEveryRun) {
    // The filter without its inspection is not valid; the frame's check
    // suspends the filter's test while it runs, so it does not stop on it.
    build(*this, {9, 13, 10});
    offer().AUTOGIUNZIONE = 1;
    zan::CBaseSect* filtro = offer().GetSezione(1);
    // The demo catalogue has no option 14 on this filter: the unit's own value.
    filtro->Accessori[14].valore = 37;
    valide(offer(), 500);
    ASSERT_EQ(filtro->GetValoreAccessorio(14), 37);
    filtro->CalcManiglie(true);
    ASSERT_FALSE(filtro->IsValida());
    frame->OnCheckispez(0);
    const std::vector<int> prima = types();
    EXPECT_EQ(prima, (std::vector<int>{9, 13, 25, 26, 10}));
    EXPECT_FALSE(offer().SospendiTestIspezione);
    EXPECT_TRUE(filtro->IsValida()) << "served by the inspection placed after it";
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), prima);
    EXPECT_TRUE(offer().GiunzioniExtra.empty());
    EXPECT_TRUE(inStep());
}

TEST_F(Check, AnUncalculatedUnitIsLeftAsItIs) {
    build(*this, {9, 10});
    for (zan::CBaseSect* s : offer().ListaSezioni)
        s->Valida = false;
    frame->InsertGiunzione(1, false);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 25, 10}));
    EXPECT_FALSE(offer().SospendiTestIspezione) << "the filters test again after a check that did not run";
}

TEST_F(Check, ALongDeckIsSplitIntoModulesTheSameOnEveryRun) {
    // Four sections of 2500 mm on one deck of at most 6000 mm: two junctions.
    // Plain sections (kPiana) that keep the length given.
    build(*this, {kPiana, kPiana, kPiana, kPiana});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 6000;
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    const std::vector<int> prima = types();
    EXPECT_EQ(prima, (std::vector<int>{kPiana, 25, kPiana, 25, kPiana, kPiana}))
        << ::testing::PrintToString(prima);
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), prima);
    EXPECT_TRUE(inStep());

    // With junctions disabled no module junction is placed.
    offer().AUTOGIUNZIONE = 1;
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{kPiana, kPiana, kPiana, kPiana}));
}

TEST_F(Check, AUnitNeedingMoreThanTenModuleJunctionsGetsThemAll) {
    // Each junction placed restarts the split; the bound of ten restarts is
    // for a module that stays too long, not for the junctions placed.
    // Plain sections (kPiana) that keep the length given.
    build(*this, std::vector<int>(28, kPiana));
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 6000;
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    double modulo = 0, piuLungo = 0;
    int giunzioni = 0;
    for (const zan::CBaseSect* s : offer().ListaSezioni) {
        if (s->IdSezione == 25) {
            ++giunzioni;
            modulo = 0;
        } else {
            modulo += 2500;
            piuLungo = std::max(piuLungo, modulo);
        }
    }
    EXPECT_GT(giunzioni, 11);
    EXPECT_LE(piuLungo, 5000) << ::testing::PrintToString(types());
}

TEST_F(Check, AnUpperDeckTooLongBeforeTheDeckChangeGetsAJunctionAtItsFirstSectionAfterIt) {
    // Plain sections (kPiana): they keep the length given.
    // The upper deck is two modules, one each side of the mixing box at the
    // deck change; the one before it is too long (5000 mm of at most 4000),
    // and the first upper-deck section after it is set apart by a junction.
    build(*this, {kPiana, 8, kPiana, kPiana});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 4000;
    offer().GetSezione(0)->SetOnTop(true);
    offer().GetSezione(3)->SetOnTop(true);
    auto run = [&] {
        valide(offer(), 1000);
        offer().GetSezione(0)->Lunghezza = 5000;
        offer().GetSezione(offer().GetNumSezioni() - 1)->Lunghezza = 2500;
        frame->OnCheckispez(0);
        return types();
    };
    ASSERT_EQ(offer().PosRipresa, 1);
    EXPECT_EQ(run(), (std::vector<int>{kPiana, 8, kPiana, 25, kPiana}));
    EXPECT_TRUE(offer().GetSezione(3)->OnTop);
    EXPECT_EQ(run(), (std::vector<int>{kPiana, 8, kPiana, 25, kPiana})) << "the same on a second run";
}

TEST_F(Check, AModuleNoSectionCanSplitStaysTooLongAndTheCheckEnds) {
    // Nine sections of 1000 mm: none long enough to end a module.
    build(*this, {9, 10, 11, 12, 9, 10, 11, 12, 9});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 6000;
    valide(offer(), 1000);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 11, 12, 9, 10, 11, 12, 9}));
    EXPECT_TRUE(frame->m_bAutoRecalc);
}

// A unit ready for the module split on a deck of at most `max` mm.
void perModuli(Check& t, const std::vector<int>& tipi, int max) {
    build(t, tipi);
    t.offer().AUTOGIUNZIONE = 0;
    t.offer().IDMacchina = 1;
    t.offer().LunghezzaMaxModuloStretto = t.offer().LunghezzaMaxModuloLargo = max;
}

// Runs the check twice with the given section lengths (automatic sections
// keep theirs) and answers the unit of the first run.
std::vector<int> dueVolteLunghe(Check& t, const std::vector<int>& lunghezze) {
    auto run = [&] {
        size_t k = 0;
        for (zan::CBaseSect* s : t.offer().ListaSezioni) {
            s->Valida = true;
            if (s->IdSezione != 25 && k < lunghezze.size()) s->Lunghezza = lunghezze[k++];
        }
        t.frame->OnCheckispez(0);
        return t.types();
    };
    const std::vector<int> prima = run();
    EXPECT_EQ(run(), prima) << "a second run changed the unit";
    EXPECT_TRUE(t.inStep());
    return prima;
}

TEST_F(Check, ASectionThatStartsARunStartsTheModuleThatIsSplit) {
    // Plain sections (kPiana): they keep the length given.
    // The sections after the stacking position continue beside the unit:
    // the third starts a run, and only from there is the module divided.
    perModuli(*this, {kPiana, kPiana, kPiana, kPiana}, 6000);
    offer().PosSovrapposta = 1;
    offer().Sovrapposta = false;
    EXPECT_EQ(dueVolteLunghe(*this, {2500, 2500, 2500, 100}),
              (std::vector<int>{kPiana, kPiana, kPiana, 25, kPiana}));
}

TEST_F(Check, TheStackingPositionEndsAModuleWhenTheUnitContinuesOnTop) {
    // Plain sections (kPiana): they keep the length given.
    perModuli(*this, {kPiana, kPiana, kPiana, kPiana}, 6000);
    offer().PosSovrapposta = 0;
    offer().Sovrapposta = true;
    EXPECT_EQ(dueVolteLunghe(*this, {2500, 2500, 2500, 2500}),
              (std::vector<int>{kPiana, kPiana, 25, kPiana, kPiana}));
}

TEST_F(Check, TheDeckChangeOfAStackedUnitCarriesItsLengthIntoTheNextModule) {
    // The mixing box ends the lower deck's module and counts in the next
    // one too, which is then too long and is divided right after the box.
    perModuli(*this, {9, 8, 10, 11, 12}, 6000);
    offer().Verticale = true;
    ASSERT_EQ(offer().PosRipresa, 1);
    EXPECT_EQ(dueVolteLunghe(*this, {500, 5000, 20, 20, 2000}), (std::vector<int>{9, 25, 8, 25, 10, 11, 12}));
}

TEST_F(Check, ALongMixingBoxOfAnUnstackedUnitEndsItsModuleWithItsOwnDeckLength) {
    // Plain sections (kPiana): they keep the length given.
    // Neighbours too short for a junction beside the box: the box's length
    // above a module is replaced by its deck length and ends the module.
    perModuli(*this, {kPiana, 8, kPiana, kPiana}, 2000);
    ASSERT_EQ(offer().PosRipresa, 1);
    EXPECT_EQ(dueVolteLunghe(*this, {20, 2500, 20, 20}), (std::vector<int>{kPiana, 8, kPiana, kPiana}));
}

// A plate exchanger selected as its form's first selection does (the
// cheapest one applied). Side by side in the unit's passage the
// recirculation damper under it leaves the pack no room: it has none, and the
// flows are the unit's.
void scegliPiastra(zan::CRecupStaticoSect& p) {
    if (p.GetValoreAccessorio(86) == 230 && p.Offerta && !p.Offerta->Verticale) {
        if (zan::CSerrandeSect* r = p.GetSerranda(2))
            r->SetValoreAccessorio(zan::opzserr::Ricircolo, zan::opzserr::RicircoloNo);
        p.PORTESTERNA = p.Offerta->GetPortata(99);
        p.PORTESPULSA = p.Offerta->GetPortata(-1);
        p.SetDimensioniMax(0);
    }
    p.Selezione().OnCalcola();
    EXPECT_GE(p.POS, 0) << "the plate exchanger at " << p.Posizione << " has no selection";
}

// Every section calculated (a fan with a chosen fan, a wheel with a chosen
// wheel and no filter banks to size, a selected plate exchanger); the
// automatic ones
// (junctions, inspections, the plenums before fans) keep the length the unit
// gave them.
void calcolate(zan::COffer& o, int lunghezza) {
    for (zan::CBaseSect* s : std::vector<zan::CBaseSect*>(o.ListaSezioni.begin(), o.ListaSezioni.end())) {
        ScegliVentDemo(s);
        if (auto* r = dynamic_cast<zan::CRecupRotativoSect*>(s)) {
            r->Risultato.rVALIDO = 1;
            r->ConFiltroRec = r->ConFiltroRecEsp = false;
        }
        if (auto* p = dynamic_cast<zan::CRecupStaticoSect*>(s); p && !p->IsValida()) scegliPiastra(*p);
        s->Valida = true;
        if (s->IdSezione != 25 && s->IdSezione != 26 && !s->Aspirazione) s->Lunghezza = lunghezza;
    }
}

// Runs the check twice and answers the unit of the first run; the second
// must leave it the same.
std::vector<int> dueVolte(Check& t, int lunghezza) {
    calcolate(t.offer(), lunghezza);
    t.frame->OnCheckispez(0);
    const std::vector<int> prima = t.types();
    calcolate(t.offer(), lunghezza);
    t.frame->OnCheckispez(0);
    EXPECT_EQ(t.types(), prima) << "a second run changed the unit";
    EXPECT_TRUE(t.inStep());
    return prima;
}

TEST_F(Check, AHeatRecoveryIsKeptApartFromItsNeighboursByJunctions) {
    // Plain sections (kPiana): they keep the length given.
    // Plate and rotary recovery, and the mixing box of a stacked unit.
    for (int recupero : {22, 23, 8}) {
        SCOPED_TRACE(recupero);
        offer().RemoveAllSezioni();
        build(*this, {kPiana, recupero, kPiana});
        offer().AUTOGIUNZIONE = 1;
        offer().Verticale = recupero == 8;
        ASSERT_EQ(offer().PosRipresa, 1);
        EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{kPiana, 25, recupero, 25, kPiana}));
        EXPECT_TRUE(offer().GiunzioniExtra.empty());
    }
    // A mixing box of an unstacked unit only when it is longer than a module.
    offer().Verticale = false;
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{kPiana, 8, kPiana}));
}

TEST_F(Check, ARecoveryBetweenTwoDecksGetsAJunctionOnEachSideOfEachDeck) {
    // Return line on the upper deck before the recovery, supply below after
    // it, and one more upper-deck section after it.
    build(*this, {9, 22, 10, 11});
    offer().AUTOGIUNZIONE = 1;
    offer().GetSezione(0)->SetOnTop(true);
    offer().GetSezione(3)->SetOnTop(true);
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{9, 25, 22, 25, 10, 25, 11}));
    std::vector<int> sopra;
    for (const zan::CBaseSect* s : offer().ListaSezioni)
        sopra.push_back(s->OnTop);
    EXPECT_EQ(sopra, (std::vector<int>{1, 1, 0, 0, 0, 1, 1}));
}

TEST_F(Check, AShortNeighbourOfTheRecoveryNeedsNoJunctionButAnEmptyPlenumDoes) {
    // Plain sections (kPiana): they keep the length given.
    build(*this, {kPiana, 22, 24, kPiana});
    offer().AUTOGIUNZIONE = 1;
    calcolate(offer(), 20);
    EXPECT_EQ(dueVolte(*this, 20), (std::vector<int>{kPiana, 22, 25, 24, kPiana}));
}

// The demo configuration fixes product line 1; the frame reads the line
// from the program at every command.
class CheckLine2 : public Check {
public:
    void SetUp() override {
        Check::SetUp();
        if (!HasFatalFailure()) program.app->m_nProductLine = 2;
    }
};

TEST_F(CheckLine2, EveryNeighbourOfARecoveryGetsAJunctionWhateverItsLength) {
    build(*this, {9, 22, 10});
    offer().AUTOGIUNZIONE = 1;
    EXPECT_EQ(dueVolte(*this, 10), (std::vector<int>{9, 25, 22, 25, 10}));
}

TEST_F(CheckLine2, AnEmptyPlenumTakesASectionOffItsModule) {
    // Every module counts as too long here; the empty plenum takes one of
    // the two sections beside it off the count, so the module stays whole.
    build(*this, {9, 24, 10});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    EXPECT_EQ(dueVolte(*this, 0), (std::vector<int>{9, 24, 10}));
}

TEST_F(Check, AMixingBoxLongerThanAModuleGetsJunctionsOnBothSides) {
    // Plain sections (kPiana): they keep the length given.
    // The box computes its own length: the longest module is made shorter.
    build(*this, {kPiana, 8, kPiana});
    offer().AUTOGIUNZIONE = 1;
    calcolate(offer(), 500);
    const int box = offer().GetSezione(1)->GetLunghezza();
    ASSERT_GT(box - 1, 500) << "the neighbours fit a module";
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = box - 1;
    auto run = [&] {
        calcolate(offer(), 500);
        frame->OnCheckispez(0);
        return types();
    };
    const std::vector<int> prima = run();
    EXPECT_EQ(prima, (std::vector<int>{kPiana, 25, 8, 25, kPiana}));
    EXPECT_EQ(run(), prima);
}

TEST_F(Check, AFanGetsAnAutomaticPlenumInFrontTheSameOnEveryRun) {
    build(*this, {10, 21}); // the fan brings its discharge plenum
    ASSERT_EQ(types(), (std::vector<int>{10, 21, 24}));
    offer().AUTOGIUNZIONE = 1;
    zantest::VentDiLato(offer().GetSezione(1));
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{10, 16, 21, 24}));
    const zan::CBaseSect* plenum = offer().GetSezione(1);
    EXPECT_TRUE(plenum->Aspirazione);
    EXPECT_EQ(plenum->MarcheExtra, (std::array<bool, 2>{false, false}));

    // A plenum the user placed stays, and the fan gets no second one.
    offer().RemoveAllSezioni();
    build(*this, {10, 16, 21});
    zantest::VentDiLato(offer().GetSezione(2));
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{10, 16, 21, 24}));
    EXPECT_FALSE(offer().GetSezione(1)->Aspirazione);
}

TEST_F(Check, AFanWithoutItsOwnPlenumChoiceGetsNoneAfterAMixingBoxOrARecovery) {
    // Plain sections (kPiana): they keep the length given.
    // Option 209 at 583: the section before the fan decides.
    for (int prima : {7, 8, 15, 22, 23, 26, kPiana}) {
        SCOPED_TRACE(prima);
        offer().RemoveAllSezioni();
        taglia(offer());
        // An inspection section stays only where the user placed it.
        insert(10);
        insert(prima, prima == 26 ? 65000 + 1 : 0);
        if (prima == kPiana) basePiana(offer(), 1);
        insert(21);
        offer().AUTOGIUNZIONE = 1;
        zan::CBaseSect* fan = offer().GetSezione(2);
        zantest::VentDiLato(fan);
        fan->Accessori[51].valore = 0; // the catalogue's default is 478
        fan->Accessori[209].valore = 583;
        calcolate(offer(), 20); // no junction beside the recovery
        // The multizone section counts as calculated only with its coils
        // calculated, which this unit leaves out: there the check places nothing.
        if (prima != zan::SezMultizona) {
            ASSERT_TRUE(offer().IsSezioniCalcolate()) << "the check would place nothing";
        }
        frame->OnCheckispez(0);
        const std::vector<int> unita = types();
        // Only the plain section asks for the plenum.
        EXPECT_EQ(std::count(unita.begin(), unita.end(), 16), prima == kPiana ? 1 : 0)
            << ::testing::PrintToString(unita);
    }
}

TEST_F(Check, APlenumBeforeAFanAndTheFansDischargePlenumStartModulesOfTheirOwn) {
    build(*this, {10, 21, 11});
    ASSERT_EQ(types(), (std::vector<int>{10, 21, 24, 11}));
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 60000;
    zan::CBaseSect* fan = offer().GetSezione(1);
    zantest::VentDiLato(fan);
    fan->TipoVentilatore = 1;
    zantest::VentGemello(fan, false);
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{10, 25, 16, 21, 24, 25, 11}));

    // Without junctions the plenum is placed, the junctions are not.
    offer().AUTOGIUNZIONE = 1;
    EXPECT_EQ(dueVolte(*this, 500), (std::vector<int>{10, 16, 21, 24, 11}));
}

TEST_F(Check, ATwinFanGroupLongerThanAModuleGetsAJunctionBesideTheFan) {
    // After the fan, or before it when a layout code says so.
    for (int layout : {0, 3}) {
        SCOPED_TRACE(layout);
        offer().RemoveAllSezioni();
        build(*this, {10, 21, 11});
        offer().AUTOGIUNZIONE = 0;
        offer().IDMacchina = 1;
        // The module split keeps to the short limit; the fan group to the long one.
        offer().LunghezzaMaxModuloStretto = 60000;
        offer().LarghezzaSogliaModulo = 100000;
        offer().LunghezzaMaxModuloLargo = 1000;
        zan::CBaseSect* fan = offer().GetSezione(1);
        zantest::VentDiLato(fan);
        fan->TipoVentilatore = 2;
        zantest::VentGemello(fan, true);
        fan->CodiciLayout[1] = layout;
        const std::vector<int> unita = dueVolte(*this, 500);
        if (layout == 3)
            EXPECT_EQ(unita, (std::vector<int>{10, 25, 16, 25, 21, 24, 25, 11}));
        else
            EXPECT_EQ(unita, (std::vector<int>{10, 25, 16, 21, 25, 24, 25, 11}));
    }
}

TEST_F(Check, EachFanOfAUnitBuiltOutsideTheFrameGetsItsPlenumInFrontAndThePriceHolds) {
    // The offer builds the stacked demo unit itself: the frame has no section
    // views for it yet, and the views the check adds lag the section list.
    QString why;
    ASSERT_TRUE(zan::BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    // Its fans as twin housed fans, which ask for a plenum in front.
    for (zan::CBaseSect* s : offer().ListaSezioni)
        if (s->IdSezione == 21) zantest::VentGemello(s, false);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    ASSERT_LT(frame->m_nViews, offer().GetNumSezioni());
    auto davanti = [this] {
        std::vector<int> prima; // the section before each fan, past a junction
        for (int i = 1; i < offer().GetNumSezioni(); ++i)
            if (offer().GetSezione(i)->IdSezione == 21) {
                const zan::CBaseSect* p = offer().GetSezione(i)->GetSezionePrecedente(1, true);
                prima.push_back(p && p->Aspirazione ? p->IdSezione : 0);
            }
        return prima;
    };
    auto plenum = [this] {
        const std::vector<int> t = types();
        return std::count(t.begin(), t.end(), 16);
    };
    const auto propri = plenum();
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        frame->OnCheckispez(0);
        EXPECT_EQ(davanti(), (std::vector<int>{16, 16})) << ::testing::PrintToString(types());
        EXPECT_EQ(plenum(), propri + 2) << "one plenum for each fan, none elsewhere";
        for (zan::CBaseSect* s : offer().ListaSezioni)
            EXPECT_TRUE(s->IsValida()) << "section " << s->GetPosizione() << " of type " << s->IdSezione;
        offer().GetPrice(false);
        EXPECT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
    }
}

// Records whether the section pane may draw at each hint sent.
class PaneWatch : public zan::CHintObserver {
public:
    explicit PaneWatch(QWidget* pane) : m_pane(pane), m_c(zan::updateHints().attach(this)) {}
    void OnUpdate(zan::CHintObserver*, long, zan::CHintObj*) override {
        stati.push_back(m_pane->updatesEnabled());
    }
    std::vector<bool> stati;

private:
    QWidget* m_pane;
    zan::Connection m_c;
};

TEST_F(Check, TheSectionPaneDoesNotDrawWhileTheCheckRuns) {
    build(*this, {9, 22, 10, 21});
    offer().AUTOGIUNZIONE = 1;
    calcolate(offer(), 500);
    ASSERT_TRUE(frame->m_wndWorkspace->updatesEnabled());
    PaneWatch watch(frame->m_wndWorkspace);
    frame->OnCheckispez(0);
    ASSERT_FALSE(watch.stati.empty());
    EXPECT_EQ(std::count(watch.stati.begin(), watch.stati.end(), true), 0);
    EXPECT_TRUE(frame->m_wndWorkspace->updatesEnabled());
}

} // namespace
} // namespace zantest
