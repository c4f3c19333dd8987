// A pack and a nozzle humidifier in the seven-section demo unit save and
// load equal, valid or not: their options and the stored row of their form
// (inlet and outlet state, efficiency, print flag); the nozzle set, which is
// not stored, is sized again and comes out the same. A section whose stored
// inlet and efficiency give an outlet comes back calculated (valid, with the
// same outlet, length, drop and price); one whose inlet gives none (a
// saturated inlet) comes back not valid.
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "tests/sections/humidifiers/pac/AdiabaticiFixture.h"

namespace zantest {
namespace {

using namespace zan;

class Salvataggio : public AdiabaticiFixture {
protected:
    void SetUp() override {
        AdiabaticiFixture::SetUp();
        if (HasFatalFailure()) return;
        unita_.SetDatabases(&offerte_, &offerte_, nullptr);
        unita_.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(unita_, demo::kTaglio050, 7, &why)) << why.toStdString();
    }
    static CUmidificatore* trova(const COffer& o, int tipo) {
        for (CBaseSect* s : o.ListaSezioni)
            if (s->IdSezione == tipo) return dynamic_cast<CUmidificatore*>(s);
        return nullptr;
    }
    COffer unita_;
};

TEST_F(Salvataggio, PackAndNozzleSectionsLoadEqualValidOrNot) {
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::pair<int, int>> opzioni;
        bool calcolata;
    };
    const Caso casi[] = {
        {"pack 200 mm with pump, calculated", SezUmidifPacco, {{118, 309}, {66, 180}, {68, 185}}, true},
        {"pack 100 mm, not calculated", SezUmidifPacco, {{118, 308}, {249, 775}}, false},
        {"nozzles with pump and splash guard, calculated",
         SezUmidifUgelli,
         {{71, 193}, {76, 206}, {270, 2702}},
         true},
        {"nozzles to waste, not calculated", SezUmidifUgelli, {{71, 192}, {73, 200}}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto* s = dynamic_cast<CUmidificatore*>(unita_.AddSezione(unsigned(c.tipo), 3));
        ASSERT_NE(s, nullptr);
        s->CaricaAccessoriCatalogo();
        unita_.UpdatePosizioniSezioni(false);
        s->SetMacchina(unita_.IDMacchina);
        for (const auto& [opt, val] : c.opzioni)
            ASSERT_TRUE(s->SetValoreAccessorio(opt, val));
        const double umIngresso = c.calcolata ? 18.25 : 100;
        s->TempIngresso = 22.5;
        s->UmRelIngresso = umIngresso;
        s->StampaTrattamenti = 1;
        s->RendimentoSaturazione = s->GetRendimentoSaturazione(unita_.GetVelocita(s->Posizione));
        ASSERT_EQ(s->CalcUmidificazione(false), c.calcolata);
        s->CalcoloOk = c.calcolata ? 1 : 0;
        EXPECT_EQ(s->IsValida(), c.calcolata);
        const int lunghezza = s->GetLunghezza();
        const double perdita = s->GetPerditaCarico(0);
        s->CalcManiglie(false);
        const std::int64_t prezzo = s->CalcPrezzo().Raw();
        EXPECT_EQ(prezzo > 0, c.calcolata);
        ASSERT_TRUE(unita_.SaveOfferta());

        COffer letta;
        letta.SetDatabases(&offerte_, &offerte_, nullptr);
        letta.TestMode = true;
        ASSERT_TRUE(letta.LoadOfferta(unita_.IDOffer, unita_.IDOfferRighe, true));
        ASSERT_TRUE(letta.LoadSezioniRiga());
        CUmidificatore* l = trova(letta, c.tipo);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Posizione, s->Posizione);
        for (const auto& [opt, val] : c.opzioni)
            EXPECT_EQ(l->GetValoreAccessorio(opt), val) << opt;
        EXPECT_DOUBLE_EQ(l->TempIngresso, 22.5);
        EXPECT_DOUBLE_EQ(l->UmRelIngresso, umIngresso);
        EXPECT_DOUBLE_EQ(l->TempUscita, s->TempUscita);
        EXPECT_DOUBLE_EQ(l->UmRelUscita, s->UmRelUscita);
        EXPECT_DOUBLE_EQ(l->RendimentoSaturazione, RoundTo(s->RendimentoSaturazione, 2));
        EXPECT_EQ(l->StampaTrattamenti, 1);
        EXPECT_EQ(l->CalcoloOk != 0, c.calcolata);
        EXPECT_EQ(l->IsValida(), c.calcolata);
        EXPECT_EQ(l->GetLunghezza(), lunghezza);
        EXPECT_DOUBLE_EQ(l->GetPerditaCarico(0), perdita);
        l->CalcManiglie(false);
        EXPECT_EQ(l->CalcPrezzo().Raw(), prezzo);
        if (auto* u = dynamic_cast<CUmidifUgelli*>(l)) {
            auto* prima = dynamic_cast<CUmidifUgelli*>(s);
            ASSERT_TRUE(prima->CalcManiglie(false));
            ASSERT_TRUE(u->CalcManiglie(false));
            EXPECT_EQ(u->Portata, prima->Portata);
            EXPECT_EQ(u->NRampe, prima->NRampe);
            EXPECT_EQ(u->NUgelli, prima->NUgelli);
        }
        unita_.RemoveSezione(s->Posizione - 1);
        unita_.UpdatePosizioniSezioni(false);
    }
}

} // namespace
} // namespace zantest
