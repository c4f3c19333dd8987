// The run-around recovery pair's section: its efficiency and flow factor,
// validity and the pair check, variables, the unit layout it recovers heat
// in, the Eurovent scaling, the legacy tube codes, its stored row (load
// rules and a golden round trip), its value tokens and data sheet, and the
// golden request of call 6 for a table of states.
#include "casing/EuroventCoefficients.h"
#include "components/coilcalc/CoilBlocks.h"
#include "foundation/config/BrandConfiguration.h"
#include "offer/DemoUnit.h"
#include "offer/UnitRowLoad.h"
#include "sections/coils/BatteriaRecuperoRichiesta.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/OfferDocument.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/support/TestSupport.h"

#include <QMap>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A coil component that only tells its version.
class ComponenteVersione : public coilcalc::ICoilComponent {
public:
    explicit ComponenteVersione(QString v) : versione(std::move(v)) {}
    int Calcola(const coilcalc::Richiesta&, coilcalc::Risultati&, coilcalc::BloccoErrore&) override {
        return 0;
    }
    int CalcolaCoppia(const coilcalc::RichiestaCoppia&) override { return -1; }
    int RisultatiDellaCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    int CasoEstivoCoppia(double&, coilcalc::RisultatiCoppia&) override { return 0; }
    double PrezzoBatteria(const QString&, const coilcalc::Richiesta&, coilcalc::Risultati&,
                          coilcalc::BloccoLavoroPrezzo&) override {
        return -1;
    }
    QString Versione() const override { return versione; }
    QString versione;
};

// Installs a component of the version for the scope.
class VersioneInstallata {
public:
    explicit VersioneInstallata(const QString& v)
        : prima_(coilcalc::SetCoilComponent(std::make_unique<ComponenteVersione>(v))) {}
    ~VersioneInstallata() { coilcalc::SetCoilComponent(std::move(prima_)); }

private:
    std::unique_ptr<coilcalc::ICoilComponent> prima_;
};

// A brand number set for the scope (absent again after it).
class NumeroConfigurazione {
public:
    NumeroConfigurazione(const QString& k, std::optional<double> v) : k_(k) {
        if (theConfigNumbers.contains(k)) prima_ = theConfigNumbers.value(k);
        if (v)
            theConfigNumbers[k] = *v;
        else
            theConfigNumbers.remove(k);
    }
    ~NumeroConfigurazione() {
        if (prima_)
            theConfigNumbers[k_] = *prima_;
        else
            theConfigNumbers.remove(k_);
    }

private:
    QString k_;
    std::optional<double> prima_;
};

// The stacked demo unit (return line on top, the split mixing box 8 at the
// return split) with pair sections added through the factory.
class PairUnit : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        QString error;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(offer_, 1, &error)) << error.toStdString();
        ASSERT_GE(offer_.PosRipresa, 0);
    }
    // A pair section at the index, bound to the unit's machine.
    CBatteriaRecuperoSect* aggiungi(int indice) {
        auto* s = dynamic_cast<CBatteriaRecuperoSect*>(offer_.AddSezione(SezBatteriaRecupero, indice));
        EXPECT_TRUE(s);
        if (!s) return nullptr;
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    // The figures a calculation leaves in a one-section pair.
    static void Calcolata(CBatteriaRecuperoSect& s, int ruolo) {
        s.TipoRecupero = ruolo;
        s.CalcoloValido = 1;
        s.Ranghi = 8;
        s.RanghiRec = 6;
        s.TipoBatt = s.TipoBattRec = 94;
        s.NCircuiti = 15;
        s.Tgin = -5, s.Umgin = 80, s.Tgout = 8.25, s.Umgout = 31.5;
        s.TginRec = 20, s.UmginRec = 50, s.TgoutRec = 7.5, s.UmgoutRec = 92.25;
        s.Tlin = 10.5, s.Tlout = 4.25, s.TLOUT1 = 4.25;
        s.PortataLiq = 1650, s.Velliq = 0.82, s.DpLiq = 22.4;
        s.PortataLiqRec = 1650, s.VelliqRec = 0.79, s.DpLiqRec = 21.1;
        s.DpAir = 96.4, s.DpAirStdRec = 101.2, s.DpAirCorretto = 98.1, s.DpAirRec = 96.4;
        s.Potenza = 12040, s.PotenzaRecupero = 12040.7;
        s.Efficienza = 0.5525, s.EfficienzaPartner = 0.5525;
        s.Condensa = 0, s.CondensaRec = 3.4;
        s.ValoreAria = 0.0123, s.VolumeRec = 0.0119;
        s.ProfonditaPacco = 240, s.QuotaY = 611.5, s.Spessore = 400, s.SpessoreRec = 360;
        s.ValoreARec = 180, s.ValoreBRec = 605;
        s.AltezzaAlettata = 640, s.LunghezzaAlettata = 940, s.PassoAlette = 2.5;
        s.TipoAl = 1, s.SpessoreAletta = 0.11;
        s.Collin = QStringLiteral("1\"1/4");
        s.PrezzoBatteria = 1520.5;
        s.Velgas = 2.2;
    }

    COffer offer_;
};

} // namespace

// ---- Model ----------------------------------------------------------------------------------

TEST_F(PairUnit, ANewPairHasNoRoleAndIsNotValid) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->IdSezione, SezBatteriaRecupero);
    EXPECT_EQ(s->TipoRecupero, 2);
    EXPECT_EQ(s->Ranghi, 8);
    EXPECT_EQ(s->TipoBatt, 94);
    EXPECT_DOUBLE_EQ(s->CIRCUITIDPMAX, 80);
    EXPECT_DOUBLE_EQ(s->EFFMIN, 68);
    EXPECT_DOUBLE_EQ(s->PercGlicole, 25);
    EXPECT_EQ(s->TOLLERANZA, 2);
    EXPECT_EQ(s->RanghiDefault, 8);
    EXPECT_FALSE(s->IsValida());
    // Even calculated, a pair without a role is never valid.
    Calcolata(*s, 2);
    EXPECT_FALSE(s->IsValida());
    s->TipoRecupero = 0;
    EXPECT_TRUE(s->IsValida());
}

TEST(PairEfficiency, TheShownEfficiencyFollowsTheComponentVersionAndRounds675To68) {
    struct Caso {
        const char* versione;
        int ruolo;
        double efficienza, partner, erp;
        double mostrata, esatta;
    } casi[] = {
        {"N.A.", 0, 0.55, 0.1, 0.62, 55, 55},    // no version: the pair's own figure
        {"2.0.0.1", 0, 0.55, 0.1, 0.62, 55, 55}, // 2001 gives no ErP figure
        {"2.0.0.2", 0, 0.55, 0.1, 0.62, 62, 62}, // above 2001 the ErP figure counts
        {"2.0.0.2", 0, 0.55, 0.1, 0, 55, 55},    // ... when it has one
        {"N.A.", 1, 0.55, 0.40, 0, 40, 40},      // the return coil shows its partner's copy
        {"N.A.", 0, 0.675, 0, 0, 68, 67.5},      // 67.5 shown as 68, checked as it is
        {"N.A.", 0, 0.6749, 0, 0, 67.49, 67.49}, {"N.A.", 0, 0.6801, 0, 0, 68.01, 68.01},
        {"N.A.", 0, 0.68, 0, 0, 68, 68},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.versione) + " " + std::to_string(c.efficienza));
        VersioneInstallata v{QString::fromLatin1(c.versione)};
        CBatteriaRecuperoSect s;
        s.TipoRecupero = c.ruolo;
        s.Efficienza = c.efficienza;
        s.EfficienzaPartner = c.partner;
        s.EfficienzaErP = c.erp;
        EXPECT_NEAR(s.GetEfficienzaRecupero(), c.mostrata, 1e-9);
        // The Ecodesign checks read the efficiency through their interface.
        const IBatteriaRecuperoErP& erp = s;
        EXPECT_NEAR(erp.GetEfficienzaRecupero(), c.esatta, 1e-9);
    }
}

TEST_F(PairUnit, TheEfficiencyFactorCorrectsForUnequalFlowsWithinItsLimits) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    s->Efficienza = 0.5;
    s->EfficienzaVerifica = -0.4;
    s->EfficienzaEstiva = 0.45;
    s->PortataAria = 10000;
    struct Caso {
        int ripresa; // the return line's flow
        double fattore;
    } casi[] = {
        {0, 1},                      // no reference flow
        {10000, 1},                  // balanced
        {6000, std::sqrt(1 / 0.6)},  // ratio 0.6 on the limit
        {12000, std::sqrt(1 / 1.2)}, // ratio 1.2 on the limit
        {5000, std::sqrt(1 / 0.6)},  // below: held at 0.6
        {15000, std::sqrt(1 / 1.2)}, // above: held at 1.2
        {8000, std::sqrt(1 / 0.8)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ripresa);
        offer_.SetPortataRipresa(c.ripresa);
        ASSERT_EQ(offer_.GetPortata(-1), c.ripresa);
        EXPECT_NEAR(s->GetFattoreEfficienza(false, 0), 0.5 * c.fattore, 1e-12);
        EXPECT_NEAR(s->GetFattoreEfficienza(true, 0), -0.4 * c.fattore, 1e-12);
        EXPECT_NEAR(s->GetFattoreEfficienza(false, 1), 0.45 * c.fattore, 1e-12);
    }
    // A return-air pair section's flow is the reference instead.
    offer_.SetPortataRipresa(10000);
    CBatteriaRecuperoSect* r = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(r);
    r->TipoRecupero = 1;
    r->PortataAria = 6000;
    EXPECT_NEAR(s->GetFattoreEfficienza(false, 0), 0.5 * std::sqrt(1 / 0.6), 1e-12);
}

TEST_F(PairUnit, ThePairCheckRefusesRowsGeometriesAndALiquidDropAboveItsLimit) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    struct Caso {
        const char* nome;
        std::optional<double> percentuale; // PERCLIMITEDPMAXCOILREC
        std::function<void(CBatteriaRecuperoSect&)> cambia;
        bool valida;
    } casi[] = {
        {"calculated", std::nullopt, [](CBatteriaRecuperoSect&) {}, true},
        {"14 rows", std::nullopt, [](CBatteriaRecuperoSect& x) { x.Ranghi = 14; }, true},
        {"15 rows", std::nullopt, [](CBatteriaRecuperoSect& x) { x.Ranghi = 15; }, false},
        {"no rows", std::nullopt, [](CBatteriaRecuperoSect& x) { x.Ranghi = 0; }, false},
        {"P60 first coil", std::nullopt, [](CBatteriaRecuperoSect& x) { x.TipoBatt = 1; }, false},
        {"no geometry second coil", std::nullopt, [](CBatteriaRecuperoSect& x) { x.TipoBattRec = -1; },
         false},
        {"P60 second coil", std::nullopt, [](CBatteriaRecuperoSect& x) { x.TipoBattRec = 1; }, false},
        // Without the brand number the limit is 0.99 x CIRCUITIDPMAX.
        {"drop 49.5 of 50", std::nullopt,
         [](CBatteriaRecuperoSect& x) { x.CIRCUITIDPMAX = 50, x.DpLiq = 49.5; }, true},
        {"drop 49.6 of 50", std::nullopt,
         [](CBatteriaRecuperoSect& x) { x.CIRCUITIDPMAX = 50, x.DpLiq = 49.6; }, false},
        {"20 % over 50: 60", 20.0, [](CBatteriaRecuperoSect& x) { x.CIRCUITIDPMAX = 50, x.DpLiq = 60; },
         true},
        {"20 % over 50: 60.1", 20.0, [](CBatteriaRecuperoSect& x) { x.CIRCUITIDPMAX = 50, x.DpLiq = 60.1; },
         false},
        // Circuits given per coil: no drop limit.
        {"circuits given", std::nullopt,
         [](CBatteriaRecuperoSect& x) { x.TipoCircuiti = 1, x.CIRCUITIDPMAX = 50, x.DpLiq = 90; }, true},
        {"face velocity above the limit", std::nullopt,
         [](CBatteriaRecuperoSect& x) { x.VelocitaMax = 2.0, x.Velgas = 2.2; }, false},
        {"... forced", std::nullopt,
         [](CBatteriaRecuperoSect& x) { x.VelocitaMax = 2.0, x.Velgas = 2.2, x.VelocitaForzata = 1; }, true},
        {"no price", std::nullopt, [](CBatteriaRecuperoSect& x) { x.PrezzoBatteria = 0; }, false},
        {"not calculated", std::nullopt, [](CBatteriaRecuperoSect& x) { x.CalcoloValido = 0; }, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        NumeroConfigurazione n(QStringLiteral("PERCLIMITEDPMAXCOILREC"), c.percentuale);
        Calcolata(*s, 0);
        s->TipoCircuiti = 0;
        s->CIRCUITIDPMAX = 80;
        s->VelocitaMax = 1000;
        s->VelocitaForzata = 0;
        c.cambia(*s);
        EXPECT_EQ(s->IsValida(), c.valida);
    }
    NumeroConfigurazione n(QStringLiteral("PERCLIMITEDPMAXCOILREC"), 20.0);
    s->CIRCUITIDPMAX = 50;
    EXPECT_DOUBLE_EQ(s->LimiteDpLiq(), 60);
}

TEST_F(PairUnit, TheTubeVariablesGiveTheTubeClassesAndNoSecondCoilClassWithoutAPartner) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    s->TipoRecupero = 0;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("tipobattrecupero")), 0);
    struct Caso {
        int tubo, geometria, classe;
    } casi[] = {{1, 94, 1}, {3, 94, 1},  {4, 94, 2},  {6, 94, 2}, {7, 94, 3}, {8, 94, 4},
                {9, 94, 4}, {10, 94, 5}, {11, 94, 5}, {3, 2, 1},  {4, 2, 2},  {6, 2, 2}};
    for (const Caso& c : casi) {
        s->TipoTubo = short(c.tubo);
        s->TipoBatt = short(c.geometria);
        EXPECT_EQ(s->GetVariabile(QStringLiteral("TIPOTUBO")), c.classe) << c.tubo << " " << c.geometria;
    }
    s->TipoTuboRec = 7;
    s->TipoBatt = 94;
    EXPECT_EQ(s->GetVariabile(QStringLiteral("TIPOTUBOREC")), -1); // one section
    ASSERT_TRUE(aggiungi(offer_.GetNumSezioni()));
    EXPECT_EQ(s->GetVariabile(QStringLiteral("TIPOTUBOREC")), 3);
}

TEST_F(PairUnit, APairRecoversHeatOnlyWithARoleAndAPairAcrossTheSplitMixingBox) {
    const int divisione = offer_.PosRipresa;
    ASSERT_EQ(offer_.GetSezione(divisione)->IdSezione, SezCameraMiscela3);
    CBatteriaRecuperoSect* dopo = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(dopo);
    dopo->TipoRecupero = 0;
    // Only one pair section, after the box: no pair across it.
    EXPECT_FALSE(dopo->IsRecuperoCalore());
    CBatteriaRecuperoSect* prima = aggiungi(0);
    ASSERT_TRUE(prima);
    ASSERT_LE(prima->Posizione - 1, offer_.PosRipresa);
    prima->TipoRecupero = 1;
    EXPECT_TRUE(dopo->IsRecuperoCalore());
    EXPECT_TRUE(prima->IsRecuperoCalore());
    prima->TipoRecupero = 2;
    EXPECT_FALSE(prima->IsRecuperoCalore()); // no role
    EXPECT_EQ(prima->TrovaPartner(), dopo);
    EXPECT_EQ(dopo->TrovaPartner(), prima);
}

TEST_F(PairUnit, APairBesideAPlateExchangerAtTheSplitRecoversNothing) {
    QString error;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer_, 1, &error)) << error.toStdString();
    ASSERT_EQ(offer_.GetSezione(offer_.PosRipresa)->IdSezione, SezRecuperatoreStatico);
    CBatteriaRecuperoSect* s = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(s);
    s->TipoRecupero = 0;
    EXPECT_FALSE(s->ControlloDisposizione());
    EXPECT_FALSE(s->IsRecuperoCalore());
}

TEST_F(PairUnit, TheRecoveryDropOfASideFollowsTheComponentVersion) {
    CBatteriaRecuperoSect* s = aggiungi(0);
    ASSERT_TRUE(s);
    s->DpAir = 90, s->DpAirLato0 = 95, s->DpAirLato1 = 0;
    {
        VersioneInstallata v{QStringLiteral("N.A.")};
        EXPECT_DOUBLE_EQ(s->GetPerditaRecuperoLato(0), 90);
        EXPECT_DOUBLE_EQ(s->GetPerditaRecuperoLato(1), 90);
    }
    VersioneInstallata v{QStringLiteral("2.0.0.2")};
    EXPECT_DOUBLE_EQ(s->GetPerditaRecuperoLato(0), 95);
    EXPECT_DOUBLE_EQ(s->GetPerditaRecuperoLato(1), 90); // none for side 1: the pair's drop
}

TEST_F(PairUnit, TheEuroventScalingOfOneAndOfTwoSections) {
    infoCfgCoeffEurovent c;
    ASSERT_TRUE(offer_.GetCoeffEurovent(c));
    ASSERT_NE(c.POT_BR, 1.0);
    CBatteriaRecuperoSect* h = aggiungi(0);
    ASSERT_TRUE(h);
    // One section: both coils scaled; the outdoor coil's loop cools by the
    // scaled capacity over the imposed flow.
    Calcolata(*h, 0);
    h->PORTATALIQVER = 1650;
    ASSERT_TRUE(h->ApplyCoeffEurovent(true, h, nullptr));
    EXPECT_DOUBLE_EQ(h->DpAir, 96.4 * c.DPAIR_BR);
    EXPECT_DOUBLE_EQ(h->DpLiq, 22.4 * c.DPLIQ_BR);
    EXPECT_EQ(h->Potenza, int(std::trunc(12040 * c.POT_BR + 1e-6)));
    EXPECT_DOUBLE_EQ(h->Efficienza, 0.5525 * c.POT_BR);
    EXPECT_DOUBLE_EQ(h->Tgout, -5 + (8.25 + 5) * c.POT_BR);
    EXPECT_DOUBLE_EQ(h->TgoutRec, 20 + (7.5 - 20) * c.POT_BR);
    EXPECT_DOUBLE_EQ(h->DpAirRec, 96.4 * c.DPAIR_BR);
    EXPECT_DOUBLE_EQ(h->PortataLiq, 1650); // imposed: not scaled
    EXPECT_DOUBLE_EQ(h->Tlout, 10.5 - h->Potenza / 1650.0);
    EXPECT_DOUBLE_EQ(h->TLOUT1, h->Tlout);

    // Two sections: each its own coil; the return coil's loop warms.
    CBatteriaRecuperoSect* r = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(r);
    Calcolata(*h, 0);
    Calcolata(*r, 1);
    r->Tgin = 20, r->Umgin = 50, r->Tgout = 7.5, r->Umgout = 92.25; // the return air cools
    h->PORTATALIQVER = 0;
    r->PORTATALIQVER = 1650;
    r->Potenza = -12040; // the sign the component gives the capacity does not matter
    ASSERT_TRUE(h->ApplyCoeffEurovent(false, h, r));
    EXPECT_DOUBLE_EQ(h->PortataLiq, 1650 * c.PORTLIQ_BR);
    EXPECT_DOUBLE_EQ(h->TgoutRec, 7.5); // the second coil is the partner's
    EXPECT_DOUBLE_EQ(r->Tlout, 10.5 + std::abs(r->Potenza) / 1650.0);
    EXPECT_DOUBLE_EQ(r->DpAir, 96.4 * c.DPAIR_BR);

    // Efficiencies never exceed the whole.
    h->Efficienza = 0.99;
    ASSERT_TRUE(h->ApplyCoeffEurovent(false, h, nullptr));
    EXPECT_LE(h->Efficienza, 1.0);
}

// With the loop flow imposed, the scaled liquid outlet lies on the side the
// coil's air says: a coil that warms its air cools the loop, whatever its
// role (a design case with warmer outdoor air runs the loop the other way).
TEST_F(PairUnit, TheScaledLoopOutletFollowsTheAirOfTheCoil) {
    infoCfgCoeffEurovent c;
    ASSERT_TRUE(offer_.GetCoeffEurovent(c));
    CBatteriaRecuperoSect* h = aggiungi(0);
    ASSERT_TRUE(h);
    struct Caso {
        const char* nome;
        int ruolo;
        double tgin, tgout;
        double segno; // of Tlout - Tlin
    } casi[] = {
        {"outdoor coil, winter", 0, -5, 8.25, -1},
        {"return coil, winter", 1, 20, 7.5, +1},
        {"outdoor coil, warmer outdoor air", 0, 32, 28, +1},
        {"return coil, warmer outdoor air", 1, 24, 27.5, -1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Calcolata(*h, k.ruolo);
        h->Tgin = k.tgin, h->Tgout = k.tgout;
        h->PORTATALIQVER = 1650;
        ASSERT_TRUE(h->ApplyCoeffEurovent(false, h, nullptr));
        EXPECT_DOUBLE_EQ(h->Tlout, 10.5 + k.segno * std::abs(double(h->Potenza)) / 1650.0);
        EXPECT_DOUBLE_EQ(h->TLOUT1, h->Tlout);
    }
}

// Capacity factors of the unit's row other than the demo's: 1 leaves the
// liquid outlets as calculated even with the loop flow imposed (the drops
// are scaled all the same); above 1 an efficiency fraction stops at the
// whole.
TEST_F(PairUnit, CapacityFactorsOf1AndAbove) {
    CBatteriaRecuperoSect* h = aggiungi(0);
    ASSERT_TRUE(h);
    const auto fattore = [this](double pot) {
        db::Database rw;
        ASSERT_TRUE(rw.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(rw.exec(QStringLiteral("UPDATE COEFFICIENTI_EUROVENT SET POT_BR = ?"), {pot}));
        QString error;
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine_, prezzi_, &error)) << error.toStdString();
    };
    infoCfgCoeffEurovent c;
    fattore(1.0);
    ASSERT_TRUE(offer_.GetCoeffEurovent(c));
    ASSERT_EQ(c.POT_BR, 1.0);
    Calcolata(*h, 0);
    h->PORTATALIQVER = 1650;
    h->Tlout = h->TLOUT1 = 4.25;
    ASSERT_TRUE(h->ApplyCoeffEurovent(false, h, nullptr));
    EXPECT_DOUBLE_EQ(h->Tlout, 4.25);
    EXPECT_DOUBLE_EQ(h->TLOUT1, 4.25);
    EXPECT_EQ(h->Potenza, 12040);
    EXPECT_DOUBLE_EQ(h->DpAir, 96.4 * c.DPAIR_BR);

    fattore(1.1);
    ASSERT_TRUE(offer_.GetCoeffEurovent(c));
    Calcolata(*h, 0);
    h->Efficienza = 0.95, h->EfficienzaErP = 0.5, h->EfficienzaEstiva = 0.92;
    ASSERT_TRUE(h->ApplyCoeffEurovent(false, h, nullptr));
    EXPECT_DOUBLE_EQ(h->Efficienza, 1.0);
    EXPECT_DOUBLE_EQ(h->EfficienzaErP, 0.5 * 1.1);
    EXPECT_DOUBLE_EQ(h->EfficienzaEstiva, 1.0);
}

TEST(PairLegacyTubes, OldTubeCodesAreConvertedOnlyWithoutItemsInCatalogueMode) {
    struct Caso {
        short tubo;
        bool senzaVoci;
        short flag;
        short atteso;
    } casi[] = {{4, true, 1, 7}, {5, true, 1, 9},  {6, true, 1, 11}, {3, true, 1, 3},
                {7, true, 1, 7}, {4, false, 1, 4}, {4, true, 0, 4}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tubo);
        CBatteriaRecuperoSect s;
        s.FlagCatalogo = c.flag;
        s.TipoTubo = s.TipoTuboRec = c.tubo;
        s.SELTUBO = s.SELTUBOREC = c.senzaVoci ? 0xFFFFFFFFu : 65536u + 400;
        s.TipoAl = s.SelAletta = -1;
        s.SELALETTAREC = 0xFFFFFFFFu;
        s.CorreggiTuboLegacy();
        s.CorreggiTuboLegacyRec();
        EXPECT_EQ(s.TipoTubo, c.atteso);
        EXPECT_EQ(s.TipoTuboRec, c.atteso);
    }
}

// ---- Request ---------------------------------------------------------------------------------

TEST(PairRequest, ThePressureRatioAndTheFaceHeightsInWholeTubes) {
    EXPECT_NEAR(RapportoPressioneRecupero(101325), 0.9999984, 1e-7);
    EXPECT_NEAR(RapportoPressioneRecupero(84134), 0.8303, 1e-4);
    struct Caso {
        double altezza;
        int geometria, attesa;
    } casi[] = {{1190, 94, 1160}, {1190, 1, 1140},   {1190, 2, 1170}, {1190, 13, 1170},
                {1160, 94, 1160}, {1190, 113, 1160}, {30, 94, 0}};
    for (const Caso& c : casi)
        EXPECT_EQ(AltezzaInTubi(c.altezza, c.geometria), c.attesa) << c.altezza << " " << c.geometria;
}

TEST(PairRequest, FinEntriesWithoutCatalogueAndTubeKinds) {
    struct Alette {
        int entrata, geometria;
        double passo, base;
        double materiale, spessore;
    } alette[] = {
        {4, 94, 2.5, 0, 1, 0.2}, {5, 94, 2.5, 0, 2, 0.25},   {0, 94, 2.5, 0, 1, 0},
        {0, 94, 4.0, 0, 1, 0.2}, {1, 1, 5.0, 0, 2, 0.2},     {0, 1, 5.0, 0, 1, 0},
        {0, 1, 6.0, 0, 1, 0.2},  {0, 2, 5.0, 0.115, 1, 0.2}, {2, 113, 8.0, 0.12, 3, 0.12},
    };
    for (const Alette& a : alette) {
        coilcalc::RichiestaCoppia r{};
        AletteDaEntrata(r, 30, 31, a.entrata, a.passo, a.geometria, a.base);
        EXPECT_EQ(r[30], a.materiale) << a.entrata << " " << a.geometria << " " << a.passo;
        EXPECT_DOUBLE_EQ(r[31], a.spessore) << a.entrata << " " << a.geometria << " " << a.passo;
    }
    struct Tubo {
        short tipo, geometria;
        double materiale, parete;
        int telaio;
    } tubi[] = {{1, 94, 0, 0, 0},   {2, 94, 0, 0.75, 0}, {2, 2, 0, 0.4, 0},   {5, 94, 1, 0.75, 0},
                {3, 2, 0, 0.6, 0},  {6, 94, 1, 1.0, 0},  {4, 94, 1, 0, 0},    {7, 94, 4, 1.5, 0},
                {8, 94, 2, 0.6, 1}, {9, 2, 2, 1.0, 1},   {10, 94, 3, 0.6, 2}, {11, 94, 3, 1.0, 2}};
    for (const Tubo& t : tubi) {
        CBatteriaRecuperoSect s;
        s.MATTELAIO = 0;
        s.TipoTubo = t.tipo;
        coilcalc::RichiestaCoppia r{};
        r[coilcalc::ricCoppia::GeometriaA] = t.geometria;
        EXPECT_TRUE(GetTuboA(r, s));
        EXPECT_EQ(r[32], t.materiale) << t.tipo;
        EXPECT_DOUBLE_EQ(r[33], t.parete) << t.tipo;
        EXPECT_EQ(s.MATTELAIO, t.telaio) << t.tipo;
    }
}

namespace {

QString DumpRichiesta(const coilcalc::RichiestaCoppia& r) {
    QStringList v;
    for (int i = 0; i < int(r.size()); ++i)
        if (r[i] != 0) v << QStringLiteral("%1=%2").arg(i).arg(zantest::valoreDump(r[i]));
    return v.join(QLatin1Char(' '));
}

} // namespace

TEST_F(PairUnit, TheRequestOfATableOfStatesMatchesItsGolden) {
    offer_.PressioneAria = 96000;
    CBatteriaRecuperoSect* h = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(h);
    const auto base = [](CBatteriaRecuperoSect& s, int ruolo) {
        s.TipoRecupero = ruolo;
        s.PortataAria = 6000, s.Tgin = ruolo == 0 ? -5 : 22, s.Umgin = ruolo == 0 ? 80 : 50;
        s.Base1 = 1000, s.Alt1 = 640;
        s.PortataRec = 5500, s.TginRec = ruolo == 0 ? 22 : -5, s.UmginRec = ruolo == 0 ? 50 : 80;
        s.BaseRec = 1000, s.AltezzaRec = 600;
        s.Ranghi = 8, s.RanghiRec = 6;
        s.TipoBatt = 94, s.TipoBattRec = 94;
        s.PassoAlette = 2.5, s.PassoAletteRec = 3.0;
        s.TipoTubo = 1, s.TipoTuboRec = 2;
        s.TipoAletta = 0, s.TipoAlettaRec = 1;
        s.TipoAl = 1, s.SelAletta = 120;
        s.SELALETTAREC = 2u * 65536u + 120u;
        s.MATTELAIO = 0, s.telaioRec = 1;
        s.TipoGlic = 0, s.PercGlicole = 25;
        s.TipoCircuiti = 0, s.CIRCUITIDPMAX = 80;
        s.NCMANDATA = 0, s.NCRIPRESA = 0;
        s.PORTATALIQVER = 0;
        s.TOLLERANZA = 2;
        s.safety = 1.05;
        s.EFFMIN = 68;
        s.VERIFICA = 0;
        s.TginEstate = 32, s.UmginEstate = 40, s.TginRecEstate = 26, s.UmginRecEstate = 50;
        s.FlagCatalogo = 1;
        s.Separatore = 0;
    };
    struct Stato {
        const char* nome;
        bool partner;
        std::function<void(CBatteriaRecuperoSect&, OpzioniRichiestaRecupero&)> cambia;
    } stati[] = {
        {"one section, outdoor coil", false, [](CBatteriaRecuperoSect&, OpzioniRichiestaRecupero&) {}},
        {"one section, return coil", false,
         [&base](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) { base(s, 1), s.VERIFICA = 1; }},
        {"full face", false,
         [](CBatteriaRecuperoSect&, OpzioniRichiestaRecupero& o) {
             o.facciaPiena = true;
             o.larghezzaUnitaRec = 1150;
         }},
        {"minimum efficiency", false,
         [](CBatteriaRecuperoSect&, OpzioniRichiestaRecupero& o) { o.efficienzaMinima = true; }},
        {"summer check", false, [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) { s.VERIFICA = 1; }},
        {"glycol 3, circuits given, imposed flow", false,
         [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) {
             s.TipoGlic = 3, s.PercGlicole = 35;
             s.TipoCircuiti = 1, s.NCMANDATA = 6, s.NCRIPRESA = 8, s.CIRCUITIDPMAX = 30;
             s.PORTATALIQVER = 1800;
         }},
        {"no glycol", false,
         [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) { s.TipoGlic = 2, s.PercGlicole = 0; }},
        {"stainless tubes change the frames", false,
         [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) { s.TipoTubo = 8, s.TipoTuboRec = 11; }},
        {"no catalogue, thick fin entries", false,
         [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) {
             s.FlagCatalogo = 0, s.TipoAletta = 4, s.TipoAlettaRec = 5, s.PassoAletteRec = 5;
         }},
        {"separator 41", false,
         [](CBatteriaRecuperoSect& s, OpzioniRichiestaRecupero&) { s.Separatore = 41; }},
        {"two sections, outdoor coil calculates", true,
         [](CBatteriaRecuperoSect&, OpzioniRichiestaRecupero&) {}},
        {"two sections, full face and minimum efficiency", true,
         [](CBatteriaRecuperoSect&, OpzioniRichiestaRecupero& o) {
             o.facciaPiena = o.efficienzaMinima = true;
         }},
    };
    QString out;
    CBatteriaRecuperoSect* r = nullptr; // added for the two-section states, which come last
    for (const Stato& st : stati) {
        SCOPED_TRACE(st.nome);
        base(*h, 0);
        OpzioniRichiestaRecupero o;
        st.cambia(*h, o);
        if (st.partner) {
            if (!r) r = aggiungi(0);
            ASSERT_TRUE(r);
            base(*r, 1);
            r->PortataAria = 5500, r->Base1 = 1000, r->Alt1 = 600, r->Ranghi = 6, r->TipoTubo = 10;
            r->TipoAletta = 1, r->TipoAl = 2, r->SelAletta = 120, r->PassoAlette = 3.0;
        }
        h->SiglaRec = QStringLiteral("old");
        const coilcalc::RichiestaCoppia q = RichiestaRecupero(*h, st.partner ? r : nullptr, o);
        EXPECT_TRUE(h->SiglaRec.isEmpty());
        out += QStringLiteral("[%1]\n%2\n").arg(QLatin1String(st.nome), DumpRichiesta(q));
        if (r) {
            out +=
                QStringLiteral("partner: PortataRec=%1 TginRec=%2 RanghiRec=%3 TipoTuboRec=%4 MATTELAIO=%5 "
                               "PercGlicole=%6 CIRCUITIDPMAX=%7\n")
                    .arg(r->PortataRec)
                    .arg(r->TginRec)
                    .arg(r->RanghiRec)
                    .arg(r->TipoTuboRec)
                    .arg(r->MATTELAIO)
                    .arg(r->PercGlicole)
                    .arg(r->CIRCUITIDPMAX);
            out +=
                QStringLiteral("section: PortataRec=%1 TginRec=%2 RanghiRec=%3 TipoTuboRec=%4 telaioRec=%5\n")
                    .arg(h->PortataRec)
                    .arg(h->TginRec)
                    .arg(h->RanghiRec)
                    .arg(h->TipoTuboRec)
                    .arg(h->telaioRec);
        }
    }
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-richiesta.txt")));
}

// ---- Row --------------------------------------------------------------------------------------

namespace {

// The pair's stored fields, one "name = value" line each.
QString DumpCampiRecupero(const CBatteriaRecuperoSect& s) {
    QStringList righe;
#define ZAN_DUMP(campo) righe << QStringLiteral(#campo " = ") + zantest::valoreDump(s.campo)
    ZAN_DUMP(Ranghi);
    ZAN_DUMP(TipoBatt);
    ZAN_DUMP(PassoAlette);
    ZAN_DUMP(TipoTubo);
    ZAN_DUMP(TipoAletta);
    ZAN_DUMP(TipoRecupero);
    ZAN_DUMP(NBatt);
    ZAN_DUMP(Base1);
    ZAN_DUMP(Alt1);
    ZAN_DUMP(PortataAria);
    ZAN_DUMP(MATTELAIO);
    ZAN_DUMP(telaioRec);
    ZAN_DUMP(PREDISP);
    ZAN_DUMP(Tgin);
    ZAN_DUMP(Umgin);
    ZAN_DUMP(marca);
    ZAN_DUMP(TipoLiq);
    ZAN_DUMP(TipoGlic);
    ZAN_DUMP(PercGlicole);
    ZAN_DUMP(TipoCircuiti);
    ZAN_DUMP(CIRCUITIDPMAX);
    ZAN_DUMP(RanghiRec);
    ZAN_DUMP(TipoBattRec);
    ZAN_DUMP(PassoAletteRec);
    ZAN_DUMP(TipoTuboRec);
    ZAN_DUMP(TipoAlettaRec);
    ZAN_DUMP(TginRec);
    ZAN_DUMP(UmginRec);
    ZAN_DUMP(PortataRec);
    ZAN_DUMP(BaseRec);
    ZAN_DUMP(AltezzaRec);
    ZAN_DUMP(TOLLERANZA);
    ZAN_DUMP(NCMANDATA);
    ZAN_DUMP(NCRIPRESA);
    ZAN_DUMP(PORTATALIQVER);
    ZAN_DUMP(Separatore);
    ZAN_DUMP(TIPOSELEZIONE);
    ZAN_DUMP(CONVASCA);
    ZAN_DUMP(APPSPEC);
    ZAN_DUMP(APPSPEC1);
    ZAN_DUMP(SELTUBO);
    ZAN_DUMP(TipoAl);
    ZAN_DUMP(SelAletta);
    ZAN_DUMP(SELTUBOREC);
    ZAN_DUMP(SELALETTAREC);
    ZAN_DUMP(SELAHU);
    ZAN_DUMP(TermostatoRec);
    ZAN_DUMP(Fuoritutto);
    ZAN_DUMP(EFFMIN);
    ZAN_DUMP(SELBATTABELLA);
    ZAN_DUMP(SELBATTABELLAREC);
#undef ZAN_DUMP
    return righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

class PairRow : public PairUnit {
protected:
    // A pair with a value of its own in every stored field.
    void Riempi(CBatteriaRecuperoSect& s) {
        Calcolata(s, 1);
        s.TipoTubo = 8, s.TipoAletta = 5, s.NBatt = 1, s.Base1 = 940, s.Alt1 = 640, s.PortataAria = 5432.125;
        s.MATTELAIO = 1, s.telaioRec = 2, s.PREDISP = 1, s.marca = 1, s.TipoLiq = 1, s.TipoGlic = 1;
        s.PercGlicole = 33.333, s.TipoCircuiti = 0, s.CIRCUITIDPMAX = 45.5, s.PassoAletteRec = 3.0;
        s.TipoTuboRec = 2, s.TipoAlettaRec = 1, s.PortataRec = 5100.5, s.BaseRec = 940, s.AltezzaRec = 600;
        s.TOLLERANZA = 1, s.NCMANDATA = 8, s.NCRIPRESA = 10, s.PORTATALIQVER = 1750.4, s.Separatore = 41;
        s.TIPOSELEZIONE = 0, s.CONVASCA = 0;
        s.APPSPEC = QStringLiteral("coating 'marine', d'acier");
        s.APPSPEC1 = QStringLiteral("O'Brien); DROP TABLE SEZIONE_BATTERIERECUPERO; --");
        s.SELTUBO = 2u * 65536u + 600u, s.TipoAl = 2, s.SelAletta = 250;
        s.SELTUBOREC = 0xFFFFFFFFu, s.SELALETTAREC = 1u * 65536u + 120u;
        s.SELAHU = 3, s.TermostatoRec = 1, s.Fuoritutto = 5, s.EFFMIN = 72.5;
        s.SELBATTABELLA = 4105, s.SELBATTABELLAREC = 4117;
    }
    int salva() {
        EXPECT_TRUE(offer_.SaveOfferta());
        return pair_->IdSezOfferta;
    }
    bool carica(CBatteriaRecuperoSect& letta, int key) {
        db::Recordset rs;
        EXPECT_TRUE(
            rs.open(offersDb(),
                    QStringLiteral("SELECT IDAccessorio, IDValAccessorio, IDSezOfferta, QtyAccessorio "
                                   "FROM SEZIONE_ACCESSORI WHERE IDSezOfferta = ?"),
                    {key}));
        letta.Offerta = &offer_;
        letta.Posizione = pair_->Posizione;
        return letta.LoadSezione(rs, 0, key);
    }
    bool aggiorna(const QString& set, int key) {
        db::Database db = offersDb();
        return db.exec(
            QStringLiteral("UPDATE SEZIONE_BATTERIERECUPERO SET %1 WHERE IDSEZOFFERTA = ?").arg(set), {key});
    }
    void SetUp() override {
        PairUnit::SetUp();
        if (HasFatalFailure()) return;
        pair_ = aggiungi(offer_.GetNumSezioni());
        ASSERT_TRUE(pair_);
    }
    CBatteriaRecuperoSect* pair_ = nullptr;
};

} // namespace

TEST_F(PairRow, ThePairIsWrittenAtEverySaveAndReadBackAsItsGolden) {
    // Not calculated: still written, so that the coils, role and loop stay.
    Riempi(*pair_);
    pair_->Ranghi = 0;
    pair_->CalcoloValido = 0;
    int key = salva();
    ASSERT_GT(key, 0);
    EXPECT_FALSE(
        zantest::DumpRigaTabella(offersDb(), QStringLiteral("SEZIONE_BATTERIERECUPERO"), key).isEmpty());

    Riempi(*pair_);
    key = salva();
    const QString riga =
        zantest::DumpRigaTabella(offersDb(), QStringLiteral("SEZIONE_BATTERIERECUPERO"), key);
    EXPECT_TRUE(zantest::matchesGolden(riga.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-riga.txt")));
    CBatteriaRecuperoSect letta;
    ASSERT_TRUE(carica(letta, key));
    EXPECT_EQ(letta.APPSPEC, pair_->APPSPEC);
    EXPECT_EQ(letta.APPSPEC1, pair_->APPSPEC1);
    EXPECT_TRUE(zantest::matchesGolden(DumpCampiRecupero(letta).toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-caricata.txt")));
    // No row under the key: the section as it was.
    CBatteriaRecuperoSect nessuna;
    EXPECT_FALSE(carica(nessuna, key + 1000));
    EXPECT_EQ(nessuna.TipoRecupero, 2);
}

TEST_F(PairRow, TheLoadRulesOfStoredValues) {
    Riempi(*pair_);
    const int key = salva();
    ASSERT_GT(key, 0);
    struct Caso {
        const char* set;
        std::function<void(const CBatteriaRecuperoSect&)> verifica;
    } casi[] = {
        // A 1.6 mm pitch is 2.0 for the first coil always, for the second
        // only on the catalogue of maker 1.
        {"PassoAlette = 1.6, PASSOALETTE1 = 1.6, marca = 2",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_DOUBLE_EQ(s.PassoAlette, 2.0);
             EXPECT_DOUBLE_EQ(s.PassoAletteRec, 1.6);
         }},
        {"PassoAlette = 1.6, PASSOALETTE1 = 1.6, marca = 1",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_DOUBLE_EQ(s.PassoAlette, 2.0);
             EXPECT_DOUBLE_EQ(s.PassoAletteRec, 2.0);
         }},
        {"TipoBatt = 2, PassoAlette = 8, TIPOBATT1 = 1, PASSOALETTE1 = 7, TIPOSELEZIONE = 0",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_DOUBLE_EQ(s.PassoAlette, 6);
             EXPECT_DOUBLE_EQ(s.PassoAletteRec, 8);
             EXPECT_EQ(s.TipoBattRec, -1); // P60 is no geometry of the pair's own selection
         }},
        {"TipoBatt = 1, TIPOSELEZIONE = 1",
         [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.TipoBatt, 94); }},
        {"EFFMIN = 120", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.EFFMIN, 0); }},
        {"EFFMIN = 100", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.EFFMIN, 100); }},
        {"EFFMIN = 0", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.EFFMIN, 0); }},
        {"EFFMIN = -5", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.EFFMIN, 0); }},
        {"EFFMIN = NULL", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.EFFMIN, 0); }},
        {"percglicole = -1", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.PercGlicole, 25); }},
        {"percglicole = NULL", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.PercGlicole, 25); }},
        {"percglicole = 30, PERCGLICOLE2 = 40",
         [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.PercGlicole, 40); }},
        {"TOLLERANZA = 7", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.TOLLERANZA, 2); }},
        {"FUORITUTTO = 1", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.Fuoritutto, 1); }},
        {"FUORITUTTO = 3", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.Fuoritutto, 0); }},
        {"CONVASCA = NULL, SELAHU = 0, SELBATTABELLA = 0",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.CONVASCA, 1);
             EXPECT_EQ(s.SELAHU, -1);
             EXPECT_EQ(s.SELBATTABELLA, -1);
         }},
        {"telaio = NULL", [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.MATTELAIO, 1); }},
        // A thick pre-painted fin is the thin one on the catalogue where P3012 has none.
        {"TipoBatt = 2, SELALETTA = 131322",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.TipoAl, 2);
             EXPECT_EQ(s.SelAletta, 110);
         }},
        {"SELALETTA = NULL",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.SELTUBO, 0xFFFFFFFFu);
             EXPECT_EQ(s.SelAletta, -1);
         }},
        {"SELTUBO = NULL, SELALETTA = NULL, TipoTubo = 5",
         [](const CBatteriaRecuperoSect& s) { EXPECT_EQ(s.TipoTubo, 9); }},
        // -1 is what the save writes for no item: it reads back as none,
        // and the older tube codes are converted as for an empty column.
        {"SELTUBO = -1, SELALETTA = -1, TipoTubo = 5",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.SELTUBO, 0xFFFFFFFFu);
             EXPECT_EQ(s.TipoAl, -1);
             EXPECT_EQ(s.SelAletta, -1);
             EXPECT_EQ(s.TipoTubo, 9);
         }},
        {"SELTUBOREC = -1, SELALETTAREC = -1, TIPOTUBO1 = 6",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.SELTUBOREC, 0xFFFFFFFFu);
             EXPECT_EQ(s.SELALETTAREC, 0xFFFFFFFFu);
             EXPECT_EQ(s.TipoTuboRec, 11);
         }},
        // A row of an older release without the second coil gets its defaults.
        {"DPMAX = NULL, TipoRecupero = 0, RANGHI1 = 3",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.TipoCircuiti, 1);
             EXPECT_EQ(s.CIRCUITIDPMAX, 80);
             EXPECT_EQ(s.RanghiRec, 8);
             EXPECT_EQ(s.TginRec, 20);
             EXPECT_EQ(s.UmginRec, 50);
             EXPECT_EQ(s.TipoBattRec, -1);
             EXPECT_EQ(s.SELALETTAREC, 0xFFFFFFFFu);
             EXPECT_DOUBLE_EQ(s.PassoAletteRec, 2.5);
         }},
        {"DPMAX = 0, TipoRecupero = 1",
         [](const CBatteriaRecuperoSect& s) {
             EXPECT_EQ(s.TginRec, -5);
             EXPECT_EQ(s.UmginRec, 80);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.set);
        // Back to the saved row first.
        ASSERT_TRUE(
            aggiorna(QStringLiteral("PassoAlette = 2.5, PASSOALETTE1 = 3, marca = 1, TipoBatt = 94, "
                                    "TIPOBATT1 = 94, TIPOSELEZIONE = 0, EFFMIN = 72.5, percglicole = 33.33, "
                                    "PERCGLICOLE2 = NULL, TOLLERANZA = 1, FUORITUTTO = 1, CONVASCA = 0, "
                                    "SELAHU = 3, SELBATTABELLA = 4105, telaio = 1, SELTUBO = 131672, "
                                    "SELALETTA = 131322, TipoTubo = 8, DPMAX = 45.5, TipoRecupero = 1, "
                                    "RANGHI1 = 6"),
                     key));
        ASSERT_TRUE(aggiorna(QString::fromLatin1(c.set), key));
        CBatteriaRecuperoSect letta;
        ASSERT_TRUE(carica(letta, key));
        c.verifica(letta);
    }
}

// A unit loaded headless: a stored pair of an older release (no format
// version) has its fin entries converted and takes their items; in a unit of
// the present format a coil without items takes those of its entries, and
// stored items decide the entries.
TEST_F(PairRow, TheLoadedUnitConvertsThePairsFinEntriesOfAnOlderRelease) {
    Riempi(*pair_);
    const int key = salva();
    ASSERT_GT(key, 0);
    const auto voce = [](unsigned materiale, unsigned millesimi) { return materiale << 16 | millesimi; };
    struct Caso {
        int versione;
        const char* items;
        short tubo, aletta, tuboRec, alettaRec;
        unsigned selTubo, selAletta, selTuboRec, selAlettaRec;
    } casi[] = {
        // P40 at 5 mm: aluminium-painted 1 is its thick 5; the second coil's
        // steel tube takes fin 2 to 6.
        {0, "SELTUBO = NULL, SELALETTA = NULL, SELTUBOREC = NULL, SELALETTAREC = NULL", 2, 5, 8, 6,
         0xFFFFFFFFu, voce(2, 250), 0xFFFFFFFFu, voce(3, 200)},
        {2, "SELTUBO = NULL, SELALETTA = NULL, SELTUBOREC = NULL, SELALETTAREC = NULL", 2, 1, 8, 2,
         voce(0, 750), voce(2, 110), voce(2, 600), voce(3, 100)},
        // The items stored decide; one the lists lack keeps the entry.
        {2, "SELTUBO = 132072, SELALETTA = 65736, SELTUBOREC = 5, SELALETTAREC = 65736", 9, 4, 8, 4,
         voce(2, 1000), voce(1, 200), 5, voce(1, 200)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.versione << " " << c.items);
        ASSERT_TRUE(
            aggiorna(QStringLiteral("TipoRecupero = 2, marca = 1, TipoBatt = 94, PassoAlette = 5, "
                                    "TipoTubo = 2, TipoAletta = 1, TIPOBATT1 = 94, PASSOALETTE1 = 2.5, "
                                    "TIPOTUBO1 = 8, TIPOALETTA1 = 2, DPMAX = 45.5"),
                     key));
        ASSERT_TRUE(aggiorna(QString::fromLatin1(c.items), key));
        db::Database db = offersDb();
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OFFERTE SET VERSIONE = ? WHERE IDOFFER = ?"),
                            {c.versione, offer_.IDOffer}));
        COffer loaded;
        loaded.SetDatabases(&offerte_, nullptr, nullptr);
        loaded.TestMode = true;
        ASSERT_TRUE(loaded.LoadOfferta(offer_.IDOffer, -1, true));
        ASSERT_EQ(loaded.VERSIONE, c.versione);
        ASSERT_EQ(loaded.CaricaRigaConSezioni(offer_.IDOfferRighe, QString(), offerte_),
                  EsitoCaricamentoRiga::Caricata);
        CBatteriaRecuperoSect* s = nullptr;
        for (CBaseSect* b : loaded.ListaSezioni)
            if (!s) s = dynamic_cast<CBatteriaRecuperoSect*>(b);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->TipoTubo, c.tubo);
        EXPECT_EQ(s->TipoAletta, c.aletta);
        EXPECT_EQ(s->TipoTuboRec, c.tuboRec);
        EXPECT_EQ(s->TipoAlettaRec, c.alettaRec);
        EXPECT_EQ(s->SELTUBO, c.selTubo);
        EXPECT_EQ(unsigned(quint16(s->TipoAl)) << 16 | quint16(s->SelAletta), c.selAletta);
        EXPECT_EQ(s->SELTUBOREC, c.selTuboRec);
        EXPECT_EQ(s->SELALETTAREC, c.selAlettaRec);
    }
}

// ---- Texts ------------------------------------------------------------------------------------

namespace {

class DocumentoRegistrato : public CDocumentoCapitolato {
public:
    void Attiva() override {}
    void AzzeraFormatoRicerca() override {}
    void CopiaTutto() override {}
    void ChiudiSenzaSalvare() override {}
    void SostituisciSegnaposto(int chiave, const QString& valore) override {
        if (!valori.contains(chiave)) valori.insert(chiave, valore);
    }
    QMap<int, QString> valori;
};

QString DumpToken(CBatteriaRecuperoSect& s) {
    static constexpr int kToken[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,
                                     15,  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,
                                     29,  30,  31,  32,  33,  34,  35,  100, 106, 107, 108, 109, 110, 111,
                                     141, 176, 177, 189, 200, 201, 202, 203, 204, 281, 282, 283, 284, 999};
    QString out;
    for (int t : kToken) {
        QString v = QStringLiteral("unchanged");
        s.GetDescrizioneTecnica(t, QString(), v);
        out += QStringLiteral("%1 = %2\n").arg(t).arg(v);
    }
    return out;
}

} // namespace

TEST_F(PairUnit, TheValueTokensOfOneAndTwoSectionsAndTheSheetMatchTheirGolden) {
    offer_.SetPortataRipresa(0);
    CBatteriaRecuperoSect* h = aggiungi(offer_.GetNumSezioni());
    ASSERT_TRUE(h);
    Calcolata(*h, 0);
    h->EfficienzaVerifica = -0.48;
    QString out = QStringLiteral("[one section]\n") + DumpToken(*h);
    // The second coil's figures come from the partner in a two-section pair.
    CBatteriaRecuperoSect* r = aggiungi(0);
    ASSERT_TRUE(r);
    Calcolata(*r, 1);
    r->PortataAria = 5800, r->Tgin = 21, r->Umgin = 45, r->Tgout = 9.5, r->Umgout = 88, r->Tlin = 4.3;
    r->Tlout = 10.4, r->PortataLiq = 1640, r->Velliq = 0.8, r->DpLiq = 19.9, r->Ranghi = 6, r->DpAir = 88.8;
    r->DpAirCorretto = 90.1, r->ProfonditaPacco = 180, r->QuotaY = 600, r->Spessore = 350,
    r->ValoreAria = 0.011;
    r->Condensa = 2.75;
    out += QStringLiteral("[two sections, outdoor coil]\n") + DumpToken(*h);
    EXPECT_TRUE(zantest::matchesGolden(out.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-token.txt")));

    DocumentoRegistrato doc;
    ASSERT_TRUE(h->FillSchedaTecnica(&doc, nullptr, 0));
    QString scheda;
    for (auto it = doc.valori.cbegin(); it != doc.valori.cend(); ++it)
        scheda += QStringLiteral("%1 = %2\n").arg(it.key()).arg(it.value());
    EXPECT_TRUE(zantest::matchesGolden(scheda.toUtf8(),
                                       QStringLiteral("tests/sections/coils/golden/recupero-scheda.txt")));
    EXPECT_EQ(doc.valori.value(380), QStringLiteral("14.00"));
}
