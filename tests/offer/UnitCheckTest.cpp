// The inspection, junction and module check without a window: the unit's
// own edits place and remove the automatic sections, and every edit goes
// through the editing interface.
#include "offer/UnitCheck.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/fans/VentScelto.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// The unit's own edits, recorded ("+type@index", "-index").
class Registro : public IModificaSezioni {
public:
    explicit Registro(COffer& o) : unita_(o, 1) {}
    CBaseSect* InserisciSezione(int tipo, int index) override {
        voci.push_back("+" + std::to_string(tipo) + "@" + std::to_string(index));
        return unita_.InserisciSezione(tipo, index);
    }
    void EliminaSezione(int index) override {
        voci.push_back("-" + std::to_string(index));
        unita_.EliminaSezione(index);
    }
    std::vector<std::string> voci;

private:
    CModificaSezioniUnita unita_;
};

class UnitCheck : public zantest::ModelFixture {
protected:
    void costruisci(const std::vector<int>& tipi) {
        // The demo size's passage and flow, in which the filters lay out their banks.
        const demo::Size& z = demo::kSizes[demo::kTaglioUnitaDemo];
        o.IDMacchina = z.idMacchina;
        o.Base1 = o.Base = short(z.base1);
        o.Alt1 = o.Altezza = short(z.alt1);
        o.Portata = z.portata;
        for (int t : tipi) {
            CBaseSect* s = o.AddSezione(unsigned(t), -1);
            ASSERT_NE(s, nullptr) << t;
            if (t == SezRecuperatoreRigenerativo) {
                // A plain section that keeps the length given: the base
                // section of the run-around recovery's type.
                s = new CBaseSectGrid(t);
                s->Offerta = &o;
                o.SetSezione(o.GetNumSezioni() - 1, s);
            }
            // The section's options at their catalogue defaults, as a new section has them.
            s->CaricaAccessoriCatalogo();
        }
        o.UpdatePosizioniSezioni(false);
    }
    // Every section calculated (a fan with a chosen fan), with the length
    // given (the automatic sections keep theirs). The fans are chosen last:
    // their selection reads the drops of the other sections, which must be
    // calculated by then.
    void calcolate(int lunghezza) {
        for (CBaseSect* s : o.ListaSezioni) {
            s->Valida = true;
            if (s->IdSezione != SezGiunzione && s->IdSezione != SezIspezione && !s->Aspirazione)
                s->Lunghezza = lunghezza;
        }
        for (CBaseSect* s : o.ListaSezioni) {
            if (dynamic_cast<CVentMandata*>(s)) {
                ASSERT_TRUE(zantest::ScegliVentDemo(s)) << s->Posizione;
            }
        }
    }
    EsitoControllo controlla(int lunghezza) {
        calcolate(lunghezza);
        registro.voci.clear();
        return ControllaIspezioni(o, registro, 1);
    }
    std::vector<int> tipi() const {
        std::vector<int> out;
        for (const CBaseSect* s : o.ListaSezioni)
            out.push_back(s->IdSezione);
        return out;
    }
    // Positions follow the list.
    ::testing::AssertionResult numerate() const {
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (o.GetSezione(i)->GetPosizione() != i + 1)
                return ::testing::AssertionFailure()
                       << "section " << i << " at position " << o.GetSezione(i)->GetPosizione();
        return ::testing::AssertionSuccess();
    }

    COffer o;
    Registro registro{o};
};

TEST_F(UnitCheck, AFilterThatAsksForAnInspectionGetsItAndAJunctionTheSameOnEveryRun) {
    // The filter asks for an inspection and has none yet: not valid, which
    // does not stop the check, since the check suspends the filter's test.
    costruisci({SezFiltroCarbone, SezFiltroAssoluto, SezFiltroCella});
    o.AUTOGIUNZIONE = 1;
    CBaseSect* filtro = o.GetSezione(1);
    filtro->Accessori[14].valore = 37;
    calcolate(500);
    filtro->CalcManiglie(true); // the recalculation's step, which runs the inspection test
    ASSERT_FALSE(filtro->IsValida()) << "no inspection beside it yet";
    o.PuntoInserimento = 0;
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_FALSE(o.SospendiTestIspezione) << "the flag lasts the check only";
    EXPECT_TRUE(filtro->IsValida()) << "served by the inspection placed after it";
    const std::vector<int> atteso{SezFiltroCarbone, SezFiltroAssoluto, SezGiunzione, SezIspezione,
                                  SezFiltroCella};
    EXPECT_EQ(tipi(), atteso);
    EXPECT_EQ(registro.voci, (std::vector<std::string>{"+26@2", "+25@2"}));
    EXPECT_TRUE(numerate());
    EXPECT_EQ(o.PuntoInserimento, -1);
    // Both automatic; the junction is out of the user's reach in the unit
    // view, the inspection may be picked, dragged and deleted there.
    const CBaseSect* giunzione = o.GetSezione(2);
    const CBaseSect* ispezione = o.GetSezione(3);
    EXPECT_EQ(
        (std::array<int, 3>{giunzione->Trascinabile, giunzione->MenuContestuale, giunzione->Selezionabile}),
        (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(
        (std::array<int, 3>{ispezione->Trascinabile, ispezione->MenuContestuale, ispezione->Selezionabile}),
        (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(ispezione->MarcheExtra, (std::array<bool, 2>{false, false}));
    EXPECT_EQ(ispezione->OnTop, filtro->OnTop);
    EXPECT_TRUE(o.GiunzioniExtra.empty() && o.IspezioniExtra.empty());

    // The second run keeps the inspection and places the same junction again.
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_EQ(tipi(), atteso);
    EXPECT_EQ(registro.voci, (std::vector<std::string>{"-2", "+25@2"}));
    EXPECT_TRUE(numerate());
}

TEST_F(UnitCheck, TheInspectionAndJunctionOfAnUpperDeckFilterStayOnTheUpperDeck) {
    // The upper run at the start of the unit, the filter inside it or at its
    // end: both sections placed after it take the filter's deck.
    struct Caso {
        const char* nome;
        int sopra; // sections of the upper run
    };
    for (const Caso c : {Caso{"inside the upper run", 3}, Caso{"at the end of the upper run", 2}}) {
        while (o.GetNumSezioni() > 0)
            o.RemoveSezione(0);
        costruisci({SezFiltroCarbone, SezFiltroAssoluto, SezFiltroCella, SezFiltroCella});
        o.AUTOGIUNZIONE = 1;
        for (int i = 0; i < c.sopra; ++i)
            o.GetSezione(i)->SetOnTop(true);
        o.UpdatePosizioniSezioni(false);
        o.GetSezione(1)->Accessori[14].valore = 37;
        ASSERT_EQ(controlla(500), EsitoControllo::Completato) << c.nome;
        EXPECT_EQ(tipi(), (std::vector<int>{SezFiltroCarbone, SezFiltroAssoluto, SezGiunzione, SezIspezione,
                                            SezFiltroCella, SezFiltroCella}))
            << c.nome;
        std::vector<int> ponti;
        for (const CBaseSect* s : o.ListaSezioni)
            ponti.push_back(s->OnTop);
        std::vector<int> atteso(6, 0);
        std::fill(atteso.begin(), atteso.begin() + 2 + c.sopra, 1);
        EXPECT_EQ(ponti, atteso) << c.nome;
        EXPECT_TRUE(o.GetSezione(1)->IsValida()) << c.nome;
    }
}

TEST_F(UnitCheck, TheFiltersInspectionTestComesBackWhenTheCheckEndsEarly) {
    costruisci({SezFiltroCarbone, SezFiltroAssoluto, SezFiltroCella});
    o.AUTOGIUNZIONE = 1;
    CBaseSect* filtro = o.GetSezione(1);
    const std::vector<int> prima = tipi();
    const auto senzaIspezione = [&](const char* come) {
        EXPECT_FALSE(o.SospendiTestIspezione) << come;
        EXPECT_FALSE(filtro->IsValida()) << come;
        EXPECT_EQ(filtro->IdMessaggio, 30065) << come;
        EXPECT_EQ(tipi(), prima) << come;
    };
    // Not run: another section is not calculated (and the filter, which
    // asks for no inspection, waits for the one the user places).
    calcolate(500);
    o.GetSezione(2)->Valida = false;
    registro.voci.clear();
    EXPECT_EQ(ControllaIspezioni(o, registro, 1), EsitoControllo::NonEseguito);
    EXPECT_TRUE(registro.voci.empty());
    senzaIspezione("not run");
    // Ended after the removal: a template unit's sections are not prepared.
    filtro->Accessori[14].valore = 37;
    o.ModoTemplate = true;
    EXPECT_EQ(controlla(500), EsitoControllo::Interrotto);
    senzaIspezione("ended after the removal");
}

// A filter asking for an inspection gets it, with its junction, while
// another section of the unit is not calculated yet (a fan not chosen, a
// filter without its bank): nothing else is placed or removed, and a second
// run changes nothing. Once every section is calculated the whole check
// keeps the inspection and places the junction again.
TEST_F(UnitCheck, AFiltersInspectionDoesNotWaitForAnUnrelatedSection) {
    struct Caso {
        const char* nome;
        std::vector<int> tipi;
        int nonCalcolata; // index of the section left not calculated
    };
    const Caso casi[] = {
        {"a fan not chosen after it", {SezFiltroCella, SezFiltroAssoluto, SezVentilatore}, 2},
        {"a filter not calculated before it", {SezFiltroCella, SezFiltroAssoluto, SezFiltroTasca}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        while (o.GetNumSezioni() > 0)
            o.RemoveSezione(0);
        costruisci(c.tipi);
        o.AUTOGIUNZIONE = 1;
        CBaseSect* filtro = o.GetSezione(1);
        filtro->Accessori[14].valore = 37;
        for (CBaseSect* s : o.ListaSezioni) {
            s->Valida = true;
            s->Lunghezza = 500;
        }
        CBaseSect* attesa = o.GetSezione(c.nonCalcolata);
        attesa->Valida = false;
        ASSERT_FALSE(o.IsSezioniCalcolate());
        filtro->CalcManiglie(true);
        ASSERT_EQ(filtro->IdMessaggio, 30065);

        std::vector<int> atteso = c.tipi;
        atteso.insert(atteso.begin() + 2, {SezGiunzione, SezIspezione});
        registro.voci.clear();
        EXPECT_EQ(ControllaIspezioni(o, registro, 1), EsitoControllo::SoloIspezioni);
        EXPECT_EQ(tipi(), atteso);
        EXPECT_EQ(registro.voci, (std::vector<std::string>{"+26@2", "+25@2"}));
        EXPECT_TRUE(numerate());
        EXPECT_FALSE(o.SospendiTestIspezione);
        EXPECT_TRUE(filtro->IsValida());
        EXPECT_EQ(filtro->IdMessaggio, 0);
        EXPECT_FALSE(attesa->Valida) << "the other section is left as it was";

        registro.voci.clear();
        EXPECT_EQ(ControllaIspezioni(o, registro, 1), EsitoControllo::SoloIspezioni);
        EXPECT_EQ(tipi(), atteso);
        EXPECT_TRUE(registro.voci.empty()) << ::testing::PrintToString(registro.voci);

        // Calculated: the whole check, the same sections.
        ASSERT_EQ(controlla(500), EsitoControllo::Completato);
        EXPECT_EQ(tipi(), atteso);
        EXPECT_EQ(registro.voci, (std::vector<std::string>{"-2", "+25@2"}));
        EXPECT_TRUE(filtro->IsValida());
    }
}

TEST_F(UnitCheck, AnAutomaticJunctionBeforeAHumidifierIsDeletedAndTheUsersStays) {
    costruisci({SezFiltroCarbone, SezFiltroCella, SezUmidifVapore});
    o.AUTOGIUNZIONE = 1;
    calcolate(500);
    ASSERT_NE(InserisciGiunzione(o, registro, 2, false), nullptr);
    ASSERT_EQ(tipi(), (std::vector<int>{SezFiltroCarbone, SezFiltroCella, SezGiunzione, SezUmidifVapore}));
    o.ResetPrezzo();
    o.PREZZO_LISTINO = COleCurrency(100, 0);
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_EQ(tipi(), (std::vector<int>{SezFiltroCarbone, SezFiltroCella, SezUmidifVapore}));
    EXPECT_EQ(registro.voci, (std::vector<std::string>{"-2"}));
    EXPECT_TRUE(numerate());
    EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency()) << "a deletion drops the unit's price";

    // A junction the user placed is one of the unit's extras.
    CBaseSect* utente = o.AddSezione(SezGiunzione, 2);
    ASSERT_NE(utente, nullptr);
    o.GiunzioniExtra.push_back(utente);
    o.UpdatePosizioniSezioni(false);
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_EQ(tipi(), (std::vector<int>{SezFiltroCarbone, SezFiltroCella, SezGiunzione, SezUmidifVapore}));
    EXPECT_TRUE(registro.voci.empty()) << ::testing::PrintToString(registro.voci);
}

TEST_F(UnitCheck, AUnitWithNothingToPlaceIsNotEdited) {
    costruisci({SezFiltroCarbone, SezFiltroCella, SezFiltroTasca});
    o.AUTOGIUNZIONE = 1;
    EXPECT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_TRUE(registro.voci.empty()) << ::testing::PrintToString(registro.voci);
    EXPECT_EQ(tipi(), (std::vector<int>{SezFiltroCarbone, SezFiltroCella, SezFiltroTasca}));

    // Nor is a unit with a section not calculated, nor an empty one.
    o.GetSezione(1)->Valida = false;
    ASSERT_NE(InserisciGiunzione(o, registro, 1, false), nullptr);
    registro.voci.clear();
    EXPECT_EQ(ControllaIspezioni(o, registro, 1), EsitoControllo::NonEseguito);
    EXPECT_TRUE(registro.voci.empty());
    COffer vuota;
    EXPECT_EQ(ControllaIspezioni(vuota, registro, 1), EsitoControllo::NonEseguito);
}

TEST_F(UnitCheck, ALongDeckIsSplitIntoModulesTheSameOnEveryRun) {
    // Four sections of 2500 mm on one deck of at most 6000 mm: two junctions.
    // Base sections of the run-around recovery's type, which keep the length
    // given (a filter or a silencer computes its own).
    costruisci({SezRecuperatoreRigenerativo, SezRecuperatoreRigenerativo, SezRecuperatoreRigenerativo,
                SezRecuperatoreRigenerativo});
    o.AUTOGIUNZIONE = 0;
    o.IDMacchina = 1;
    o.LunghezzaMaxModuloStretto = o.LunghezzaMaxModuloLargo = 6000;
    ASSERT_EQ(controlla(2500), EsitoControllo::Completato);
    const std::vector<int> atteso{SezRecuperatoreRigenerativo, SezGiunzione,
                                  SezRecuperatoreRigenerativo, SezGiunzione,
                                  SezRecuperatoreRigenerativo, SezRecuperatoreRigenerativo};
    EXPECT_EQ(tipi(), atteso);
    EXPECT_TRUE(numerate());
    ASSERT_EQ(controlla(2500), EsitoControllo::Completato);
    EXPECT_EQ(tipi(), atteso) << "the same on a second run";
}

TEST_F(UnitCheck, AFanGetsAnAutomaticPlenumInFrontThatTheNextRunPlacesAgain) {
    costruisci({SezFiltroCella, SezVentilatore, SezPlenumVuoto});
    o.AUTOGIUNZIONE = 1;
    zantest::VentDiLato(o.GetSezione(1));
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    const std::vector<int> atteso{SezFiltroCella, SezPlenum, SezVentilatore, SezPlenumVuoto};
    EXPECT_EQ(tipi(), atteso);
    EXPECT_EQ(registro.voci, (std::vector<std::string>{"+16@1"}));
    const CBaseSect* plenum = o.GetSezione(1);
    EXPECT_TRUE(plenum->Aspirazione);
    EXPECT_EQ(plenum->MarcheExtra, (std::array<bool, 2>{false, false}));
    ASSERT_EQ(controlla(500), EsitoControllo::Completato);
    EXPECT_EQ(tipi(), atteso);
    EXPECT_EQ(registro.voci, (std::vector<std::string>{"-1", "+16@1"}));
    EXPECT_TRUE(numerate());
}

} // namespace
