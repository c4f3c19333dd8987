// A unit with a wheel, built as the palette builds it, its wheel chosen,
// saved and loaded back as the open command loads it, without windows: the
// load selects again and takes the stored choice back (the first candidate
// when the new list is shorter), so the loaded unit has the same wheel.
#include "offer/DemoUnit.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/recovery/rotary/selezione/SelezioneFixture.h"
#include "tests/support/StagedOffersTest.h"

using namespace zan;
using namespace zantest;

namespace {

class SelezioneCaricata : public StagedOffersTest {
protected:
    SelezioneCaricata() : StagedOffersTest(QStringLiteral("dsOfferteRuotaCaricata")) {}
    void SetUp() override {
        StagedOffersTest::SetUp();
        if (HasFatalFailure()) return;
        // The factory makes the wheel for type 23 (nothing changes once the
        // kind registers itself).
        CRegistroSezioni::Istanza().Registra(SezRecuperatoreRotativo, [](const TrattiSezione&) {
            return std::unique_ptr<CBaseSect>(std::make_unique<CRecupRotativoSect>());
        });
        auto hx = std::make_unique<RuoteScriptate>();
        hx_ = hx.get();
        precedente_ = hxselect::SetHxSelect(std::move(hx));
    }
    void TearDown() override {
        hxselect::SetHxSelect(std::move(precedente_));
        StagedOffersTest::TearDown();
    }
    static CRecupRotativoSect* Ruota(COffer& o) {
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* r = dynamic_cast<CRecupRotativoSect*>(s)) return r;
        return nullptr;
    }
    RuoteScriptate* hx_ = nullptr;
    std::unique_ptr<hxselect::IHxSelect> precedente_;
};

} // namespace

TEST_F(SelezioneCaricata, TheLoadedUnitHasTheSameWheel) {
    struct Caso {
        const char* nome;
        int risultatiDopo; // the results the component gives after the save
        int posizione;     // POSIZIONE after the load
    } casi[] = {{"the same list", 3, 2}, {"a shorter list", 2, 0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<COffer> o = offerta();
        o->InitMacchina(true);
        const DemoSize z = DemoSizes()[demo::kTaglio050];
        o->IDMacchina = z.idMacchina;
        o->SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
        o->Portata = z.portata;
        ASSERT_TRUE(AggiungiComeLaPalette(*o, SezFiltroCella));
        CRecupRotativoSect* r =
            dynamic_cast<CRecupRotativoSect*>(AggiungiComeLaPalette(*o, SezRecuperatoreRotativo));
        ASSERT_NE(r, nullptr);
        const int altezza = std::min(900, z.base1 + 200);
        hx_->conteggi = {3};
        hx_->risultati = {zantest::Ruota(altezza, 1500, 80, 1, QStringLiteral("RU A")),
                          zantest::Ruota(altezza - 50, 900, 80, 1, QStringLiteral("RU B")),
                          zantest::Ruota(altezza - 100, 1200, 80, 1, QStringLiteral("RU C"))};
        // The wheel splits the unit: its return line has the same flow. The
        // section's flows as the form's first update takes them from the unit.
        o->Portatarip = z.portata;
        r->PORTESTERNA = o->GetPortata(99);
        r->PORTESPULSA = o->GetPortata(-1);
        r->DPIMPOSTATA = 250;
        r->Selezione().OnCalcola();
        ASSERT_EQ(r->Selezione().NumeroCandidati(), 3)
            << int(r->Selezione().Fine()) << " " << r->Selezione().UltimoConteggio() << " " << r->PORTESTERNA
            << " " << r->PORTESPULSA << " " << o->GetPortata(99) << " " << o->GetBase1(99) << " "
            << o->GetAlt1(99);
        ASSERT_EQ(r->POSIZIONE, 1); // the cheapest
        r->Selezione().OnRisultatoScelto(2);
        ASSERT_EQ(r->POSIZIONE, 2);
        const SRecuResult scelto = r->Risultato;
        ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

        hx_->selezioni = 0;
        hx_->conteggi = {c.risultatiDopo};
        std::unique_ptr<COffer> l = offerta();
        ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
        ASSERT_TRUE(l->CaricaSezioniUnita(cmd_)) << note_->texts().join(u'\n').toStdString();
        CRecupRotativoSect* w = Ruota(*l);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(hx_->selezioni, 1);
        EXPECT_EQ(w->POSIZIONE, c.posizione);
        EXPECT_EQ(w->Risultato.rVALIDO, 1);
        const SRecuResult& atteso = c.posizione == 2 ? scelto : *w->Selezione().Candidato(0);
        EXPECT_EQ(w->Risultato.rMODELLO, atteso.rMODELLO);
        EXPECT_EQ(w->Risultato.rALTEZZA, atteso.rALTEZZA);
        EXPECT_EQ(w->Risultato.rPREZZO, atteso.rPREZZO);
        EXPECT_EQ(w->FiltroRec.BaseBanco, atteso.rALTEZZA);
        if (c.posizione == 2) {
            EXPECT_EQ(w->RisultatoVerifica.rPOTENZA, r->RisultatoVerifica.rPOTENZA);
            EXPECT_EQ(w->MotoreFrequenza, r->MotoreFrequenza);
        }
    }
}
