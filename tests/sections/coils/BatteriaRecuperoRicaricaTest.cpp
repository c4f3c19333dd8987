// A two-section recovery pair built as the main window builds it, calculated
// from its outdoor coil as its page calculates it, saved into an offers
// database and opened again: both coils keep their inputs, and the pair
// calculated at the load sends the component the request of the page's
// calculation and gives the same figures.
#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilComponent.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoListe.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/coils/BatteriaDump.h"
#include "tests/sections/coils/RichiesteCoppiaRegistrate.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/StagedOffersTest.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The staged offers of a saved unit and the recording component.
class PairReload : public StagedOffersTest {
protected:
    PairReload() : StagedOffersTest(QStringLiteral("dsOfferteCoppia")) {}
    void SetUp() override {
        StagedOffersTest::SetUp();
        if (HasFatalFailure()) return;
        auto r = std::make_unique<RichiesteRegistrate>(coilcalc::SetCoilComponent(nullptr));
        comp_ = r.get();
        coilcalc::SetCoilComponent(std::move(r));
    }
    void TearDown() override {
        if (comp_)
            coilcalc::SetCoilComponent(
                static_cast<RichiesteRegistrate&>(coilcalc::theCoilComponent()).Restituisci());
        StagedOffersTest::TearDown();
    }

    RichiesteRegistrate* comp_ = nullptr;
};

// A pair coil set up as its page sets it up: the page's own selection, the
// role's defaults, the second coil on the section's face, the tube and fin
// items of the entries.
void ComeLaPagina(CBatteriaRecuperoSect& s, int ruolo) {
    s.TIPOSELEZIONE = 1;
    ApplicaRuolo(s, ruolo, DefaultRuolo{});
    s.BaseRec = s.Base1;
    s.AltezzaRec = s.Alt1;
    AggiornaCoppiaCaricata(s, false);
}

// The inputs and figures of a coil that a reopened pair must keep.
QString Coil(const CBatteriaRecuperoSect& s) {
    QStringList righe;
#define ZAN_DUMP(campo) righe << QStringLiteral(#campo " = ") + valoreDump(s.campo)
    ZAN_DUMP(TipoRecupero);
    ZAN_DUMP(TIPOSELEZIONE);
    ZAN_DUMP(TipoBatt);
    ZAN_DUMP(PassoAlette);
    ZAN_DUMP(TipoTubo);
    ZAN_DUMP(TipoAletta);
    ZAN_DUMP(SELTUBO);
    ZAN_DUMP(TipoAl);
    ZAN_DUMP(SelAletta);
    ZAN_DUMP(MATTELAIO);
    ZAN_DUMP(Ranghi);
    ZAN_DUMP(Base1);
    ZAN_DUMP(Alt1);
    ZAN_DUMP(PortataAria);
    ZAN_DUMP(Tgin);
    ZAN_DUMP(Umgin);
    ZAN_DUMP(TipoBattRec);
    ZAN_DUMP(PassoAletteRec);
    ZAN_DUMP(TipoTuboRec);
    ZAN_DUMP(TipoAlettaRec);
    ZAN_DUMP(SELTUBOREC);
    ZAN_DUMP(SELALETTAREC);
    ZAN_DUMP(telaioRec);
    ZAN_DUMP(RanghiRec);
    ZAN_DUMP(BaseRec);
    ZAN_DUMP(AltezzaRec);
    ZAN_DUMP(PortataRec);
    ZAN_DUMP(TginRec);
    ZAN_DUMP(UmginRec);
    ZAN_DUMP(CalcoloValido);
    ZAN_DUMP(Sigla);
    ZAN_DUMP(SiglaRec);
    ZAN_DUMP(Efficienza);
    ZAN_DUMP(EfficienzaPartner);
    ZAN_DUMP(DpAir);
    ZAN_DUMP(DpAirRec);
    ZAN_DUMP(Tgout);
    ZAN_DUMP(Tlin);
    ZAN_DUMP(Tlout);
#undef ZAN_DUMP
    return righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString Richiesta(const coilcalc::RichiestaCoppia& r) {
    QStringList v;
    for (size_t i = 0; i < r.size(); ++i)
        v << QStringLiteral("%1=%2").arg(i).arg(valoreDump(r[i]));
    return v.join(QLatin1Char(' '));
}

} // namespace

TEST_F(PairReload, AReopenedTwoSectionPairKeepsBothCoilsAndItsFigures) {
    // A panel filter, the return coil, the mixing box that splits the return
    // line, the size (050, 5000 m3/h on both lines, Ecodesign off), then the
    // outdoor coil; both coils of the standard selection with their role's
    // defaults.
    std::unique_ptr<COffer> o = offerta();
    o->InitMacchina(true);
    ASSERT_TRUE(AggiungiComeLaPalette(*o, SezFiltroCella));
    auto* ripresa = dynamic_cast<CBatteriaRecuperoSect*>(AggiungiComeLaPalette(*o, SezBatteriaRecupero));
    ASSERT_TRUE(AggiungiComeLaPalette(*o, SezCameraMiscela3));
    const DemoSize z = DemoSizes()[demo::kTaglio050];
    o->IDMacchina = z.idMacchina;
    o->SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
    o->SetPortataMandata(z.portata);
    o->SetPortataRipresa(z.portata);
    o->ECO = 0;
    auto* esterna = dynamic_cast<CBatteriaRecuperoSect*>(AggiungiComeLaPalette(*o, SezBatteriaRecupero));
    ASSERT_TRUE(ripresa && esterna);
    ComeLaPagina(*ripresa, CBatteriaRecuperoSect::kRuoloRipresa);
    ComeLaPagina(*esterna, CBatteriaRecuperoSect::kRuoloEsterna);
    ASSERT_EQ(esterna->TrovaPartner(), ripresa);

    // Calculated from the outdoor coil's page.
    ASSERT_EQ(CalcolaCoppia(*esterna), EsitoCalcoloRecupero::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 1u);
    const std::string pagina = Richiesta(comp_->richieste.back()).toStdString();
    const std::string primaR = Coil(*ripresa).toStdString(), primaE = Coil(*esterna).toStdString();
    ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

    // Opened again as the open command opens it: the load calculates the pair.
    std::unique_ptr<COffer> l = offerta();
    ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
    ASSERT_TRUE(l->CaricaSezioniUnita(cmd_)) << note_->texts().join(u'\n').toStdString();
    std::vector<CBatteriaRecuperoSect*> coppia;
    for (CBaseSect* b : l->ListaSezioni)
        if (auto* s = dynamic_cast<CBatteriaRecuperoSect*>(b)) coppia.push_back(s);
    ASSERT_EQ(coppia.size(), 2u);
    ASSERT_EQ(comp_->richieste.size(), 2u);
    EXPECT_EQ(Richiesta(comp_->richieste.back()).toStdString(), pagina);
    EXPECT_EQ(Coil(*coppia[0]).toStdString(), primaR);
    EXPECT_EQ(Coil(*coppia[1]).toStdString(), primaE);

    // The pages of the loading unit run their calculate command in turn,
    // the return coil's first: the outdoor coil calculates the same pair.
    OpzioniCalcoloRecupero caricando;
    caricando.ricalcoloMassivo = true;
    EXPECT_EQ(CalcolaCoppia(*coppia[0], nullptr, caricando), EsitoCalcoloRecupero::PassataAlPartner);
    EXPECT_EQ(CalcolaCoppia(*coppia[1], nullptr, caricando), EsitoCalcoloRecupero::Calcolata);
    ASSERT_EQ(comp_->richieste.size(), 3u);
    EXPECT_EQ(Richiesta(comp_->richieste.back()).toStdString(), pagina);
    EXPECT_EQ(Coil(*coppia[0]).toStdString(), primaR);
    EXPECT_EQ(Coil(*coppia[1]).toStdString(), primaE);
}
