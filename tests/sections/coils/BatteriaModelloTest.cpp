// The coil model: its defaults, validity, machine and deck change, the
// Eurovent scaling, the supply-fan search of the views, the controls texts
// and the machine number a position takes.
#include "casing/EuroventCoefficients.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/coils/CoilUnit.h"
#include "tests/sections/framework/PageFakes.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// Works on the coil and the unit that the base fixture supplies as coil_ and offer_.
class CoilModel : public zantest::CoilUnit {
protected:
    // A calculated coil that passes every validity test.
    void calcola() {
        // Later checks count on the values this sets, among them 4 rows and a capacity of 45678.
        Calcolata(*coil_);
        ASSERT_TRUE(coil_->IsValida());
    }
};

} // namespace

// Needs no fixture: the constructor must give these values without a unit or a catalogue.
TEST(CoilDefaults, TheConstructorGivesTheModelsDefaults) {
    CBatteriaSect s;
    EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("batteria0.ogl"));
    EXPECT_EQ(s.IdDescrizione, 10230);
    EXPECT_EQ(s.PercLarghezzaSimbolo, 60);
    // Values of different types are widened to double so that one loop can compare them, with the
    // name kept for the failure text.
    const std::pair<const char*, double> campi[] = {
        {"TIPOCALCOLO", s.TIPOCALCOLO},
        {"TIPOSELEZIONE", s.TIPOSELEZIONE},
        {"TipoPotenza", s.TipoPotenza},
        {"MargineLato", s.MargineLato},
        {"Ranghi", s.Ranghi},
        {"TipoBatt", s.TipoBatt},
        {"PassoAlette", s.PassoAlette},
        {"TipoTubo", s.TipoTubo},
        {"SelAletta", s.SelAletta},
        {"TipoAl", s.TipoAl},
        {"NBatt", s.NBatt},
        {"ValoreC", s.ValoreC},
        {"TipoLiq", s.TipoLiq},
        {"CIRCUITIDPMAX", s.CIRCUITIDPMAX},
        {"TipoUmgin", s.TipoUmgin},
        {"PiegaSeparatore", s.PiegaSeparatore},
        {"MATBAC", s.MATBAC},
        {"TEMPUSCITAFREDDAVER", s.TEMPUSCITAFREDDAVER},
        {"marca", s.marca},
        {"FlagCatalogo", s.FlagCatalogo},
        {"SELTUBO", double(int(s.SELTUBO))},
    };
    // Matched to the fields by position: entry 5 is TipoBatt with 94, entry 6 PassoAlette with
    // 2.5. A new field needs its value at the same place here.
    const double attesi[] = {2, 1, 3, 40, 0, 94, 2.5, 1, -1, -1, 1, -1, 1, 30, 1, 1, -1, -99, 1, 1, -1};
    // Stops before the loop if the tables differ in length, as the loop would otherwise read past
    // the shorter one.
    ASSERT_EQ(std::size(campi), std::size(attesi));
    for (size_t i = 0; i < std::size(campi); ++i)
        EXPECT_EQ(campi[i].second, attesi[i]) << campi[i].first;
    for (double c : s.CoordinateDisegno)
        EXPECT_EQ(c, -1.0);
    EXPECT_EQ(s.GetStatoPrezzoBatteria(), StatoPrezzoBatteria::NonCalcolato);
}

TEST(CoilDefaults, AnUnknownTypeTakesTheCoolingDefaultsAndKeepsNameAndLayout) {
    CBatteriaSect s;
    // The unknown type has to come first: type 3 below replaces the description and the layout
    // file, and would hide whether 7 had left the constructor's values alone.
    s.SetTipoBatteria(7);
    EXPECT_EQ(s.IdSezione, 7);
    EXPECT_EQ(s.IdDescrizione, 10230);
    EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("batteria0.ogl"));
    EXPECT_EQ(s.ModoBatteria, 2);
    EXPECT_EQ(s.Umgin, 50);
    s.SetTipoBatteria(3);
    EXPECT_EQ(s.IdDescrizione, 10220);
    EXPECT_EQ(s.NomeFileGriglia, QStringLiteral("bRaffreddamento.ogl"));
}

TEST_F(CoilModel, ValidityNeedsRowsAGeometryAndNoWarning) {
    calcola();
    struct Caso {
        const char* cosa;
        // A plain function pointer, so the lambdas can't capture anything; each gets the coil as
        // its argument.
        void (*cambia)(CBatteriaSect&);
        bool valida;
    };
    // Rows count from 1 to 12, with 12 and 13 marking the upper edge. Of the geometry codes, 94
    // (P40), 2 (P3012) and 113 (P25) pass, while 1 (P60) and -1 fail. The tube restriction binds
    // the evaporator on P3012 alone: the same tube 4 passes on P40 and on a heating coil.
    const Caso casi[] = {
        {"as calculated", [](CBatteriaSect&) {}, true},
        {"valid flag clear", [](CBatteriaSect& s) { s.Valida = 0; }, false},
        {"no rows", [](CBatteriaSect& s) { s.Ranghi = 0; }, false},
        {"12 rows", [](CBatteriaSect& s) { s.Ranghi = 12; }, true},
        {"13 rows", [](CBatteriaSect& s) { s.Ranghi = 13; }, false},
        {"negative rows", [](CBatteriaSect& s) { s.Ranghi = -4; }, false},
        {"calculation warning", [](CBatteriaSect& s) { s.SetErroreCalcolo(true); }, false},
        {"outside the unit's positions", [](CBatteriaSect& s) { s.Posizione = -1; }, false},
        {"no geometry", [](CBatteriaSect& s) { s.TipoBatt = -1; }, false},
        {"P60", [](CBatteriaSect& s) { s.TipoBatt = 1; }, false},
        {"P3012", [](CBatteriaSect& s) { s.TipoBatt = 2; }, true},
        {"P25", [](CBatteriaSect& s) { s.TipoBatt = 113; }, true},
        // The evaporator's P3012 takes only tube codes 3 and 6.
        {"evaporator P3012 tube 4", [](CBatteriaSect& s) { s.IdSezione = 1, s.TipoBatt = 2, s.TipoTubo = 4; },
         false},
        {"evaporator P3012 tube 3", [](CBatteriaSect& s) { s.IdSezione = 1, s.TipoBatt = 2, s.TipoTubo = 3; },
         true},
        {"evaporator P3012 tube 6", [](CBatteriaSect& s) { s.IdSezione = 1, s.TipoBatt = 2, s.TipoTubo = 6; },
         true},
        {"evaporator P40 tube 4", [](CBatteriaSect& s) { s.IdSezione = 1, s.TipoBatt = 94, s.TipoTubo = 4; },
         true},
        {"heating coil P3012 tube 4",
         [](CBatteriaSect& s) { s.IdSezione = 4, s.TipoBatt = 2, s.TipoTubo = 4; }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // The cases share one coil, so each starts by undoing the previous change. Calcolata
        // restores the results; the lines after it put back the flag, type, error and position
        // that a case may have altered.
        Calcolata(*coil_);
        coil_->Valida = 1;
        coil_->IdSezione = SezBatteriaFredda;
        coil_->SetErroreCalcolo(false);
        // kIndice counts from 0, Posizione from 1.
        coil_->Posizione = kIndice + 1;
        c.cambia(*coil_);
        EXPECT_EQ(coil_->IsValida(), c.valida);
        // The weight counts as valid in exactly the same cases as the coil.
        EXPECT_EQ(coil_->IsPesoValido(), c.valida);
    }
}

TEST_F(CoilModel, AMachineChangeKeepsTheSelectionOnlyWhileFaceFlowAndAltitudeStay) {
    calcola();
    const int macchina = offer_.IDMacchina;
    // The coil holds its own copy of the unit's face and air flow. The steps below change the unit
    // and check what SetMacchina makes of the difference.
    EXPECT_EQ(coil_->Base1, offer_.Base1);
    EXPECT_EQ(coil_->Alt1, offer_.Alt1);
    EXPECT_EQ(coil_->PortataAria, offer_.Portata);

    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 4) << "same machine, same face, flow and altitude";

    // The machine number stays the same, so the lost rows can come from the height alone; the coil
    // then takes over the new height.
    offer_.Alt1 += 100;
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 0) << "a new inner height";
    EXPECT_EQ(coil_->Alt1, offer_.Alt1);

    // The flow flags count outside a load only.
    coil_->Ranghi = 4;
    offer_.Portata += 1000;
    offer_.DimensioniModificate[4] = true;
    // During a load the changed flow and its flag are ignored and the stored selection survives.
    // The same call after the load clears it and copies the flow.
    offer_.InCaricamento = true;
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 4);
    offer_.InCaricamento = false;
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 0);
    EXPECT_EQ(coil_->PortataAria, offer_.Portata);
    // Each flag is taken back before the next step, so that the step shows the effect of its own
    // change.
    offer_.DimensioniModificate[4] = false;

    // Rows are set to 4 again before each step, since a coil already at 0 could not show that it
    // was cleared.
    coil_->Ranghi = 4;
    offer_.DimensioniModificate[5] = true;
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 0) << "the return flow's flag";
    offer_.DimensioniModificate[5] = false;

    coil_->Ranghi = 4;
    // The change is judged against the previous altitude, so the two are made equal first and then
    // differ by exactly 500. They are levelled again afterwards to keep this cause out of the next
    // step.
    offer_.AltitudinePrecedente = offer_.ALTITUDINE;
    offer_.ALTITUDINE += 500;
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Ranghi, 0) << "a new altitude";
    offer_.AltitudinePrecedente = offer_.ALTITUDINE;

    // Another machine binds the coil again; a face without area leaves it invalid.
    coil_->Ranghi = 4;
    coil_->SetMacchina(macchina + 1);
    EXPECT_EQ(coil_->Ranghi, 0);
    // Rebinding drops the selection but leaves the valid flag set; IsValida would still refuse the
    // coil for its missing rows.
    EXPECT_EQ(coil_->Valida, 1);
    EXPECT_EQ(coil_->IdMacchinaDati, macchina + 1);
    offer_.Base1 = 0;
    // Going back to the first machine is again a change of machine, so the coil is bound anew and
    // reads the face of zero width.
    coil_->SetMacchina(macchina);
    EXPECT_EQ(coil_->Base1, 0);
    EXPECT_EQ(coil_->Valida, 0);
    EXPECT_FALSE(coil_->IsValida());
}

TEST_F(CoilModel, TheDeckMovesTheTwinAndClearsTheSelection) {
    calcola();
    coil_->CreaGemella(9000);
    ASSERT_TRUE(coil_->Gemella);
    // A marker no real flow would have: the last check passes only if the deck change reads the
    // flow again for the coil's position.
    coil_->PortataAria = 1;
    coil_->SetOnTop(true);
    EXPECT_TRUE(coil_->OnTop);
    EXPECT_TRUE(coil_->Gemella->OnTop);
    EXPECT_EQ(coil_->Ranghi, 0);
    EXPECT_EQ(coil_->PortataAria, offer_.GetPortata(coil_->Posizione));
}

namespace {

// A copy of the coil's results, to compare what scaling changed.
struct Risultati {
    // Plain copies, because the scaling overwrites the coil's fields in place.
    double dpAir, dpAirSecco, dpLiq, portataLiq, tlout1;
    int potenza;
    explicit Risultati(const CBatteriaSect& s)
        : dpAir(s.DpAir), dpAirSecco(s.DpAirSecco), dpLiq(s.DpLiq), portataLiq(s.PortataLiq),
          tlout1(s.TLOUT1), potenza(s.Potenza) {}
};

} // namespace

TEST_F(CoilModel, EuroventCoefficientsScaleTheResultsOfTheCoilsDuty) {
    infoCfgCoeffEurovent c;
    // Reads the factors the unit gets for its present flow; the expected values are built from
    // them and not from fixed numbers.
    ASSERT_TRUE(offer_.GetCoeffEurovent(c));
    // flag is the first argument of the scaling and, when true, leaves the capacity unscaled.
    // tipoPortLiq tells whether the liquid flow is a result to be scaled (0) or given (1), in
    // which case the outlet temperature follows instead.
    struct Caso {
        int tipo;
        bool flag;
        short tipoPortLiq;
        double portataLiq;
    };
    const Caso casi[] = {
        {SezBatteriaCalda, false, 0, 4000},
        {SezBatteriaCalda, true, 0, 4000},
        {SezBatteriaCalda, false, 1, 4000},
        {SezBatteriaFredda, false, 0, 9000},
        {SezBatteriaFredda, false, 1, 9000},
        // A given flow of 0 leaves the outlet as it was: no infinite temperature.
        {SezBatteriaFredda, false, 1, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.tipo << " flag " << k.flag << " kind " << k.tipoPortLiq
                                        << " flow " << k.portataLiq);
        Calcolata(*coil_);
        coil_->IdSezione = k.tipo;
        coil_->TipoPortLiq = k.tipoPortLiq;
        coil_->PortataLiq = k.portataLiq;
        coil_->DpAirSecco = 96.5;
        coil_->Tlin = k.tipo == SezBatteriaCalda ? 80 : 7;
        // Taken after the inputs of the case are set and before the scaling, so it holds exactly
        // what the factors are applied to.
        const Risultati prima(*coil_);
        ASSERT_TRUE(coil_->ApplyCoeffEurovent(k.flag, nullptr, nullptr));
        const bool calda = k.tipo == SezBatteriaCalda;
        const double dpAir = calda ? c.DPAIR_BC : c.DPAIR_BF, dpLiq = calda ? c.DPLIQ_BC : c.DPLIQ_BF,
                     pot = calda ? c.POT_BC : c.POT_BF, portLiq = calda ? c.PORTLIQ_BC : c.PORTLIQ_BF;
        // With a factor of 1 the outlet is not recomputed and the capacity check would prove
        // nothing.
        ASSERT_NE(pot, 1.0) << "the demo row scales the capacity";
        EXPECT_DOUBLE_EQ(coil_->DpAir, prima.dpAir * dpAir);
        EXPECT_DOUBLE_EQ(coil_->DpAirSecco, prima.dpAirSecco * dpAir);
        EXPECT_DOUBLE_EQ(coil_->DpLiq, prima.dpLiq * dpLiq);
        // Capacity is an integer, so the scaled value is rounded to the nearest one and not cut
        // off.
        EXPECT_EQ(coil_->Potenza, k.flag ? prima.potenza : int(std::lround(prima.potenza * pot)));
        if (k.tipoPortLiq == 0) {
            EXPECT_DOUBLE_EQ(coil_->PortataLiq, prima.portataLiq * portLiq);
            EXPECT_EQ(coil_->TLOUT1, prima.tlout1);
        } else if (k.portataLiq > 0) {
            EXPECT_EQ(coil_->PortataLiq, prima.portataLiq);
            // Uses the capacity after scaling. With 45000 and a flow of 9000 the difference is 5
            // degrees: a cooling coil fed at 7 leaves at 12, while in a heating coil the liquid
            // gets colder and the difference is subtracted.
            const double salto = coil_->Potenza / k.portataLiq;
            EXPECT_DOUBLE_EQ(coil_->TLOUT1, calda ? coil_->Tlin - salto : coil_->Tlin + salto);
        } else {
            EXPECT_EQ(coil_->TLOUT1, prima.tlout1);
        }
        EXPECT_TRUE(std::isfinite(coil_->TLOUT1));
    }
}

TEST_F(CoilModel, EuroventScalingLeavesTheCoilAloneWithoutARowAndForOtherTypes) {
    Calcolata(*coil_);
    const int portata = offer_.Portata;
    offer_.Portata = 100000000; // beyond every row's range
    const Risultati prima(*coil_);
    // Without a matching row the call returns false and leaves the results as they were.
    EXPECT_FALSE(coil_->ApplyCoeffEurovent(false, nullptr, nullptr));
    EXPECT_EQ(Risultati(*coil_).dpAir, prima.dpAir);
    EXPECT_EQ(coil_->Potenza, prima.potenza);
    // Restored before the evaporator's turn, so its unchanged results come from the type and not
    // from a missing row.
    offer_.Portata = portata;
    coil_->IdSezione = SezBatteriaEvap;
    // True does not mean that something was scaled: a type without factors counts as success and
    // keeps its values.
    EXPECT_TRUE(coil_->ApplyCoeffEurovent(false, nullptr, nullptr));
    EXPECT_EQ(coil_->DpAir, prima.dpAir);
    EXPECT_EQ(coil_->Potenza, prima.potenza);
}

TEST_F(CoilModel, WithAUnitCapacityFactorAGivenFlowKeepsTheOutlet) {
    // The machines database with capacity factors of 1: the outlet is not recomputed.
    {
        // The inner block ends the writing connection before the catalogue opens the same data.
        db::Database w;
        ASSERT_TRUE(w.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(w.exec(QStringLiteral("UPDATE COEFFICIENTI_EUROVENT SET POT_BC = 1, POT_BF = 1")));
    }
    QString error;
    // Loads the catalogue again so that the changed factors reach the coil.
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    for (int tipo : {SezBatteriaCalda, SezBatteriaFredda}) {
        Calcolata(*coil_);
        coil_->IdSezione = tipo;
        coil_->TipoPortLiq = 1;
        // An arbitrary outlet that a recalculation from capacity and flow would replace.
        coil_->TLOUT1 = 11.5;
        ASSERT_TRUE(coil_->ApplyCoeffEurovent(false, nullptr, nullptr));
        EXPECT_EQ(coil_->TLOUT1, 11.5) << tipo;
        EXPECT_EQ(coil_->Potenza, 45678) << tipo;
    }
}

TEST_F(CoilModel, NoSupplyFanBeforeTheCoilBackToTheHeatRecoveryPosition) {
    // The demo unit: empty plenum, mixing box, panel and bag filter, coil (4),
    // fan (5), plenum (6).
    ASSERT_EQ(offer_.GetSezione(5)->IdSezione, SezVentilatore);
    // A second coil behind the fan, so that the search can be seen from both sides of it.
    CBatteriaSect* dopo = mettiBatteria(SezBatteriaCalda, 6);
    struct Caso {
        const CBatteriaSect* coil;
        int posRipresa;
        bool nessuno;
    };
    // A split of -1 means no recovery position, and the search runs back to the start of the unit.
    // For the coil behind the fan the result then turns on where the walk stops: 5 still includes
    // the fan, 6 ends just short of it.
    const Caso casi[] = {
        {coil_, -1, true}, {dopo, -1, false},
        {dopo, 5, false}, // the fan stands at the recovery position itself
        {dopo, 6, true},  // the walk ends at the recovery position, before the fan
        {coil_, 6, true}, // a coil before the recovery position walks to the start
    };
    for (const Caso& c : casi) {
        offer_.PosRipresa = c.posRipresa;
        EXPECT_EQ(c.coil->NoVentilatorePrima(), c.nessuno) << c.coil->Posizione << " split " << c.posRipresa;
    }
    offer_.PosRipresa = -1;
    CBatteriaSect solo;
    // A coil without a unit answers true; the search must cope with a missing owner.
    EXPECT_TRUE(solo.NoVentilatorePrima()) << "no unit, no fan";
}

TEST_F(CoilModel, TheControlsPageShowsTheCoilsValveTexts) {
    coil_->TestoValvola = QStringLiteral("VB 3 vie DN25 kvs 10");
    coil_->TestoPerditaValvola = QStringLiteral("Perdita valvola 12.5 kPa");
    zantest::SezioneProva controlli(9000);
    controlli.proprietario = coil_;
    const TestiRegolazione t = TestiProprietario(&controlli);
    EXPECT_TRUE(t.visibili);
    EXPECT_EQ(t.testo1, coil_->TestoValvola);
    EXPECT_EQ(t.testo2, coil_->TestoPerditaValvola);
    // The companion CreaGemella makes names the coil as its owner: its page
    // shows the coil's texts.
    coil_->CreaGemella(9000);
    ASSERT_TRUE(coil_->Gemella);
    // The same lookup, this time with the owner that CreaGemella has set.
    const TestiRegolazione g = TestiProprietario(coil_->Gemella.get());
    EXPECT_TRUE(g.visibili);
    EXPECT_EQ(g.testo1, coil_->TestoValvola);
    EXPECT_EQ(g.testo2, coil_->TestoPerditaValvola);
}

TEST(CoilUnitMachine, APositionTakesTheMachineOfItsPartOfTheUnit) {
    COffer o;
    o.NumeroMacchina = 10;
    o.NumeroMacchinaRip = 20;
    // posizione counts from 1 and may be negative or past the end; macchina is the number expected
    // for it, 10 for the supply part and 20 for the return part.
    struct Caso {
        int posRipresa, posizione, macchina;
    };
    // 1-based positions against the 0-based split index: the sections
    // before the split section are the return part.
    const Caso casi[] = {
        {-1, 1, 10}, {-1, -1, 10}, {-1, 99, 10}, {3, 99, 10}, {3, -1, 20}, {3, -2, 20},
        {3, 1, 20},  {3, 3, 20},   {3, 4, 10},   {3, 5, 10},  {0, 1, 10},  {0, -1, 20},
    };
    for (const Caso& c : casi) {
        o.PosRipresa = c.posRipresa;
        // With a split of 3, position 3 has index 2 and takes 20, position 4 has index 3 and takes
        // 10. Negative positions fall before any split and 99 after it. Without a split even -1
        // gives 10, so that case can't be left to the index comparison: -2 is below -1 and would
        // give 20.
        EXPECT_EQ(o.GetNumeroMacchina(c.posizione), c.macchina) << c.posRipresa << " / " << c.posizione;
    }
    o.PosRipresa = -1;
}
