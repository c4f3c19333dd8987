// A unit with a calculated run-around section saved and reopened through
// both unit loads (the headless one and the window's): the section takes
// its stored coils back, and is calculated again in the regression test
// only, with or without its form.
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

using namespace zan;
using namespace zantest;

namespace {

class RiaperturaRigenerativo : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-runaround50.seed.sql"));
    }
};

TEST_F(RiaperturaRigenerativo, TheStoredCoilsComeBackThroughBothLoads) {
    s_->BattRE = s_->BattRM = s_->BattFR = {};
    OpzioniSceltaBatterie o;
    o.testi = TestoDiProva;
    CSceltaBatterie scelta(*s_, nullptr, o);
    ASSERT_TRUE(scelta.CaricaBatterie());
    ASSERT_GE(scelta.Lista(kSlotRE).size(), 2u) << "the demo size has run-around coils";
    // The second RE row and the last FR row: not the lists' first.
    s_->selectedBattTabella = scelta.Lista(kSlotRE)[1].id;
    s_->selectedBattFreddaTabella = scelta.Lista(kSlotFR).back().id;
    scelta.OnSelchangeBatt(kSlotRE);
    scelta.OnSelchangeBatt(kSlotFR);
    const double ranghiRE = s_->BattRE.Riga.Ranghi;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    // The controls package comes back with its options only.
    offer_.OpzioniRegolazione.push_back({1, 1, 1, {}});
    ASSERT_TRUE(offer_.SaveOfferta());

    struct Caso {
        const char* nome;
        bool finestre, test;
    };
    for (const Caso& c : {Caso{"headless", false, false}, Caso{"headless, regression test", false, true},
                          Caso{"window", true, false}, Caso{"window, regression test", true, true}}) {
        SCOPED_TRACE(c.nome);
        comp_->coppie.clear();
        COffer l;
        l.SetDatabases(&offerte_, &offerte_, nullptr);
        l.TestMode = c.test;
        ASSERT_TRUE(l.LoadOfferta(offer_.IDOffer, -1, true));
        ASSERT_TRUE(c.finestre ? l.CaricaSezioniUnita(offerte_) : l.LoadSezioniRiga());
        CRecupRigenerativoSect* r = nullptr;
        for (CBaseSect* x : l.ListaSezioni)
            if (auto* y = dynamic_cast<CRecupRigenerativoSect*>(x)) r = y;
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->selectedBattTabella, s_->selectedBattTabella);
        EXPECT_EQ(r->selectedBattRecTabella, s_->selectedBattRecTabella);
        EXPECT_EQ(r->selectedBattFreddaTabella, s_->selectedBattFreddaTabella);
        EXPECT_TRUE(r->BattRE.Scelta && r->BattRM.Scelta && r->BattFR.Scelta);
        EXPECT_EQ(r->BattRE.Riga.Ranghi, ranghiRE);
        ASSERT_EQ(l.REGOLAZIONE, 1);
        EXPECT_EQ(r->Calcolata, c.test);
        EXPECT_EQ(comp_->coppie.size(), c.test ? 1u : 0u);
    }
}

} // namespace

namespace {

TEST_F(RiaperturaRigenerativo, AUnitWithoutViewsCalculatesItsRunAroundSections) {
    s_->BattRE = s_->BattRM = s_->BattFR = {};
    QStringList motivi;
    EXPECT_TRUE(CalcolaRigenerativiDellUnita(offer_, &motivi)) << motivi.join('|').toStdString();
    EXPECT_TRUE(s_->Calcolata);
    EXPECT_TRUE(s_->BattRE.Scelta && s_->BattFR.Scelta);
    EXPECT_TRUE(vista_.hint.empty());
    // Without the controls package: not calculated, and said why.
    offer_.REGOLAZIONE = 0;
    EXPECT_FALSE(CalcolaRigenerativiDellUnita(offer_, &motivi));
    EXPECT_FALSE(s_->Calcolata);
    ASSERT_EQ(motivi.size(), 1);
    EXPECT_TRUE(motivi[0].startsWith(QStringLiteral("section 1:")));
}

} // namespace
