// A unit with a plate exchanger, built as the palette builds it, its
// exchanger chosen, saved and loaded back as the open command loads it,
// without windows: the load selects again and takes the stored choice back
// (checked against the stored model code; the first result when the new
// list is shorter), so the loaded unit has the same exchanger.
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/recovery/plate/selezione/SelezioneStaticoFixture.h"
#include "tests/support/StagedOffersTest.h"

#include <algorithm>

using namespace zan;
using namespace zantest;

namespace {

class SelezioneStaticoCaricata : public StagedOffersTest {
protected:
    SelezioneStaticoCaricata() : StagedOffersTest(QStringLiteral("dsOfferteStaticoCaricato")) {}
    void SetUp() override {
        StagedOffersTest::SetUp();
        if (HasFatalFailure()) return;
        auto hx = std::make_unique<PiastreScriptate>();
        hx_ = hx.get();
        precedente_ = hxselect::SetHxSelect(std::move(hx));
    }
    void TearDown() override {
        hxselect::SetHxSelect(std::move(precedente_));
        StagedOffersTest::TearDown();
    }
    static CRecupStaticoSect* Piastra(COffer& o) {
        for (CBaseSect* s : o.ListaSezioni)
            if (auto* r = dynamic_cast<CRecupStaticoSect*>(s)) return r;
        return nullptr;
    }
    PiastreScriptate* hx_ = nullptr;
    std::unique_ptr<hxselect::IHxSelect> precedente_;
};

} // namespace

TEST_F(SelezioneStaticoCaricata, TheLoadedUnitHasTheSameExchanger) {
    struct Caso {
        const char* nome;
        std::vector<QString> dopo; // the models the component gives after the save
        int pos;                   // POS after the load
    } casi[] = {
        {"the same list", {QStringLiteral("PX A"), QStringLiteral("PX B"), QStringLiteral("PX C")}, 2},
        {"the stored model at another place",
         {QStringLiteral("PX C"), QStringLiteral("PX A"), QStringLiteral("PX B")},
         0},
        {"a shorter list without it", {QStringLiteral("PX A"), QStringLiteral("PX B")}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<COffer> o = offerta();
        o->InitMacchina(true);
        const DemoSize z = DemoSizes()[demo::kTaglio050];
        o->IDMacchina = z.idMacchina;
        o->SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
        o->Portata = z.portata;
        ASSERT_TRUE(AggiungiComeLaPalette(*o, SezFiltroCella));
        auto* p = dynamic_cast<CRecupStaticoSect*>(AggiungiComeLaPalette(*o, SezRecuperatoreStatico));
        ASSERT_NE(p, nullptr);
        o->Portatarip = z.portata;
        p->PORTESTERNA = o->GetPortata(99);
        p->PORTESPULSA = o->GetPortata(-1);
        p->DPMAX = 250;
        p->LATOEFFETTIVO = p->LENEFFETTIVA = 1;
        p->LATOMAX = 1200;
        p->LUNGHEZZAMAX = 2000;
        auto pacco = [](const QString& codice, double prezzo) {
            return zantest::Piastra(1, 1000, 1000, prezzo, 1, 120, codice);
        };
        hx_->selezioni = 0;
        hx_->conteggi = {3};
        hx_->risultati = {{pacco(QStringLiteral("PX A"), 1500), pacco(QStringLiteral("PX B"), 900),
                           pacco(QStringLiteral("PX C"), 1200)}};
        p->Selezione().OnCalcola();
        ASSERT_EQ(p->Selezione().NumeroRisultati(), 3) << int(p->Selezione().Fine());
        ASSERT_EQ(p->POS, 1); // the cheapest
        p->Selezione().OnRisultatoScelto(2);
        ASSERT_EQ(p->POS, 2);
        const SRecuResult scelto = p->Risultato;
        ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

        hx_->selezioni = 0;
        hx_->conteggi = {int(c.dopo.size())};
        hx_->risultati = {{}};
        for (std::size_t k = 0; k < c.dopo.size(); ++k)
            hx_->risultati[0].push_back(pacco(c.dopo[k], 1000 + 10 * double(k)));
        std::unique_ptr<COffer> l = offerta();
        ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
        ASSERT_TRUE(l->CaricaSezioniUnita(cmd_)) << note_->texts().join(u'\n').toStdString();
        CRecupStaticoSect* w = Piastra(*l);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(hx_->selezioni, 1);
        EXPECT_EQ(w->POS, c.pos);
        const SRecuResult* atteso = w->Selezione().RisultatoLista(c.pos);
        ASSERT_NE(atteso, nullptr);
        EXPECT_EQ(w->Risultato.Codice(), atteso->Codice());
        // The stored model where the new list still offers it.
        const bool offerto = std::find(c.dopo.begin(), c.dopo.end(), scelto.Codice()) != c.dopo.end();
        EXPECT_EQ(w->Risultato.Codice() == scelto.Codice(), offerto);
        EXPECT_EQ(w->Risultato.rALTEZZA, atteso->rALTEZZA);
        EXPECT_EQ(w->Risultato.rPREZZO, atteso->rPREZZO);
        EXPECT_EQ(w->FiltroRec.BaseBanco, atteso->rNUMREC * atteso->rLUNGHEZZA + 100);
        EXPECT_EQ(w->RisultatoVerifica.rPOTENZA, RoundTo(atteso->rPOTENZAEST, 2));
    }
}

// With the free sizes taken from the unit (and its recirculation damper),
// the selection after a load sends the component what the chosen run sent,
// for each maker: the loaded exchanger, its price and sizes are the saved ones.
TEST_F(SelezioneStaticoCaricata, TheLoadSelectsWithTheSavedRunsInput) {
    for (int ditta : {1, 3, 4}) {
        SCOPED_TRACE(ditta);
        std::unique_ptr<COffer> o = offerta();
        o->InitMacchina(true);
        const DemoSize z = DemoSizes()[demo::kTaglio050];
        o->IDMacchina = z.idMacchina;
        o->SetGrandezza(true, z.sigla, 2.5, 0, 0, z.idMacchina, z.alt1, z.base1);
        o->Portata = z.portata;
        ASSERT_TRUE(AggiungiComeLaPalette(*o, SezFiltroCella));
        auto* p = dynamic_cast<CRecupStaticoSect*>(AggiungiComeLaPalette(*o, SezRecuperatoreStatico));
        ASSERT_NE(p, nullptr);
        o->Portatarip = z.portata;
        p->PORTESTERNA = o->GetPortata(99);
        p->PORTESPULSA = o->GetPortata(-1);
        p->DPMAX = 250;
        p->COSTRUTTORE = ditta;
        p->LATOEFFETTIVO = p->LENEFFETTIVA = 0;
        hx_->selezioni = 0;
        hx_->ingressi.clear();
        hx_->conteggi = {2};
        hx_->risultati = {{zantest::Piastra(ditta, 600, 520, 900, 1, 120, QStringLiteral("PX A")),
                           zantest::Piastra(ditta, 600, 400, 1200, 1, 120, QStringLiteral("PX B"))}};
        p->Selezione().OnCalcola();
        ASSERT_EQ(p->Selezione().Fine(), FineSelezioneStatico::Successo);
        const auto inviati = hx_->ingressi;
        const SRecuResult scelto = p->Risultato;
        // The unit as the window's recalculation leaves it after the choice:
        // the sections prepared in the unit's sizes (the dampers sized), then
        // the length.
        o->PreparaSezioni();
        o->CalcLunghezzaMacchina();
        const double lunghezza = p->GetLunghezza();
        ASSERT_TRUE(o->SaveOfferta()) << note_->texts().join(u'\n').toStdString();

        hx_->selezioni = 0;
        hx_->ingressi.clear();
        std::unique_ptr<COffer> l = offerta();
        ASSERT_TRUE(l->LoadOfferta(o->IDOffer, -1, true));
        ASSERT_TRUE(l->CaricaSezioniUnita(cmd_)) << note_->texts().join(u'\n').toStdString();
        CRecupStaticoSect* w = Piastra(*l);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(hx_->ingressi.size(), inviati.size());
        for (std::size_t k = 0; k < inviati.size(); ++k)
            for (std::size_t i = 0; i < inviati[k].size(); ++i)
                EXPECT_EQ(hx_->ingressi[k][i], inviati[k][i]) << "run " << k << " input " << i;
        EXPECT_EQ(w->Risultato.Codice(), scelto.Codice());
        EXPECT_EQ(w->Risultato.rPREZZO, scelto.rPREZZO);
        EXPECT_EQ(w->GetLunghezza(), lunghezza);
    }
}
