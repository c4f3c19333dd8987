// The multizone section's rows: its SEZIONE_MULTIZONA row and its four
// coils as linked section rows at + 1 to + 4, saved and loaded equal from
// the offers, the template and the test database; and the loads of rows
// that are missing or do not fit.
#include "sections/coils/BatteriaDemo.h"
#include "tests/sections/multizone/MultizonaFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class MultizonaRighe : public MultizonaFixture {
protected:
    void SetUp() override {
        MultizonaFixture::SetUp();
        if (HasFatalFailure()) return;
        m_ = aggiungi(offer_, 3);
        ASSERT_TRUE(m_);
        // Options off their defaults, outlets and a figure of each coil of its own.
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Disposizione, opzmz::TreZone));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Riscaldamento, 265));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Raffreddamento, 267));
        ASSERT_TRUE(m_->SetValoreAccessorio(opzmz::Esecuzione, opzmz::EsecuzioneSpeciale));
        m_->NPartenze = 4;
        int k = 0;
        for (CBatteriaSect* b : m_->Batterie()) {
            selezione(*b, short(2 + k), 40 + k);
            b->Tgin = 20 + k;
            b->Tlin = 60 + k;
            ++k;
        }
    }
    // The database the unit is saved to, by the offer's flags.
    QString database() const {
        return offer_.DatabaseTest   ? QStringLiteral("test.mdb")
               : offer_.ModoTemplate ? QStringLiteral("template.mdb")
                                     : QStringLiteral("offerte.mdb");
    }
    CMultizonaSect* m_ = nullptr;
};

void StessaMultizona(CMultizonaSect& letta, CMultizonaSect& salvata) {
    EXPECT_EQ(letta.NPartenze, salvata.NPartenze);
    for (int opzione : {opzmz::Disposizione, opzmz::Riscaldamento, opzmz::Raffreddamento, opzmz::Esecuzione})
        EXPECT_EQ(letta.GetValoreAccessorio(opzione), salvata.GetValoreAccessorio(opzione)) << opzione;
    const auto a = letta.Batterie(), b = salvata.Batterie();
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i]->IdSezione, b[i]->IdSezione);
        EXPECT_EQ(a[i]->IdSezOfferta, letta.IdSezOfferta + int(i) + 1);
        EXPECT_EQ(a[i]->Ranghi, b[i]->Ranghi);
        EXPECT_EQ(a[i]->Tgin, b[i]->Tgin);
        EXPECT_EQ(a[i]->Tlin, b[i]->Tlin);
        EXPECT_EQ(a[i]->Base1, b[i]->Base1);
        EXPECT_EQ(a[i]->Alt1, b[i]->Alt1);
    }
}

// Saved twice and loaded after each save, from each of the three
// databases: the row, the coils at the four keys that follow (types 4, 3,
// 2, 1, Crea 1, at the section's position) and the figures come back.
TEST_F(MultizonaRighe, TheSectionAndItsCoilsSaveAndLoadEqualFromEachDatabase) {
    for (const CasoDatabase& c : kDatabasi) {
        SCOPED_TRACE(c.nome);
        nuovaNelDatabase(c);
        for (int giro = 0; giro < 2; ++giro) {
            SCOPED_TRACE(giro);
            ASSERT_TRUE(offer_.SaveOfferta());
            const int key = m_->IdSezOfferta, unita = offer_.IDOfferRighe;
            EXPECT_EQ(
                conta(QStringLiteral("SELECT NPARTENZE FROM SEZIONE_MULTIZONA WHERE IDSEZOFFERTA = ? AND "
                                     "IDOFFERRIGHE = ?"),
                      {key, unita}, database()),
                4);
            EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM SEZIONE_MULTIZONA WHERE IDOFFERRIGHE = ?"),
                            {unita}, database()),
                      1)
                << "the row of the earlier save is gone";
            int k = 1;
            for (int tipo : {SezBatteriaCalda, SezBatteriaFredda, SezBatteriaCond, SezBatteriaEvap}) {
                EXPECT_EQ(
                    conta(QStringLiteral("SELECT COUNT(*) FROM OFFERTA_SEZIONI a JOIN OFFERTA_SEZIONI b ON "
                                         "b.IDOfferRighe = a.IDOfferRighe AND b.Posizione = a.Posizione "
                                         "WHERE a.IDSezOfferta = ? AND b.IDSezOfferta = ? AND b.Crea = 1 AND "
                                         "b.IDSezione = ?"),
                          {key, key + k, tipo}, database()),
                    1)
                    << "linked row at + " << k;
                ++k;
            }
            std::unique_ptr<COffer> letta = riapri();
            CMultizonaSect* l = multizona(*letta);
            ASSERT_TRUE(l);
            EXPECT_EQ(l->Posizione, m_->Posizione);
            EXPECT_EQ(letta->GetNumSezioni(), offer_.GetNumSezioni()) << "the linked rows make no sections";
            StessaMultizona(*l, *m_);
        }
    }
}

// A calculated three-deck section saved and loaded: its coils calculated
// again on their stored design give the section the same price and drop.
TEST_F(MultizonaFixture, ALoadedSectionIsPricedAsSavedOnceItsCoilsAreCalculatedAgain) {
    CMultizonaSect* m = aggiungi(offer_, 3);
    ASSERT_TRUE(m);
    ASSERT_TRUE(m->SetValoreAccessorio(opzmz::Disposizione, opzmz::TreZone));
    for (CBatteriaSect* b :
         {static_cast<CBatteriaSect*>(&m->BatteriaCaldo), static_cast<CBatteriaSect*>(&m->BatteriaFreddo)}) {
        QString why;
        ASSERT_TRUE(SelezioneDemoBatteria(*b, &why)) << why.toStdString();
    }
    ASSERT_TRUE(m->IsValida());
    const COleCurrency prezzo = m->CalcPrezzo();
    ASSERT_GT(prezzo.Raw(), 0);
    const double perdita = m->GetPerditaCarico(0);
    ASSERT_TRUE(offer_.SaveOfferta());
    std::unique_ptr<COffer> letta = riapri();
    CMultizonaSect* l = multizona(*letta);
    ASSERT_TRUE(l);
    letta->LoadMoltiplicatore();
    EXPECT_EQ(RicalcolaBatterieMultizona(*letta), 0);
    EXPECT_TRUE(l->IsValida());
    EXPECT_EQ(l->CalcPrezzo(), prezzo);
    EXPECT_DOUBLE_EQ(l->GetPerditaCarico(0), perdita);
    EXPECT_EQ(l->BatteriaCaldo.Sigla, m->BatteriaCaldo.Sigla);
    EXPECT_EQ(l->BatteriaFreddo.Sigla, m->BatteriaFreddo.Sigla);
}

// Rows that are missing or do not fit, on load: once the section's
// options are read it is loaded; no SEZIONE_MULTIZONA row, or a stored
// number that does not fit, keeps the outlets as they were; a linked row
// that is not the coil's, or a coil row that does not fit, leaves that coil
// at its defaults and reads the others.
TEST_F(MultizonaRighe, MissingAndUnfitRowsOnLoad) {
    struct Caso {
        const char* nome;
        const char* danno; // ? the multizone's key
        int partenze;
        bool batteriaCaldaLetta, batteriaFreddaLetta;
    } casi[] = {
        {"no row", "DELETE FROM SEZIONE_MULTIZONA WHERE IDSEZOFFERTA = ?", 2, true, true},
        {"a null count", "UPDATE SEZIONE_MULTIZONA SET NPARTENZE = NULL WHERE IDSEZOFFERTA = ?", 2, true,
         true},
        {"a negative count", "UPDATE SEZIONE_MULTIZONA SET NPARTENZE = -3 WHERE IDSEZOFFERTA = ?", 2, true,
         true},
        {"a count too large", "UPDATE SEZIONE_MULTIZONA SET NPARTENZE = 99999999999 WHERE IDSEZOFFERTA = ?",
         2, true, true},
        {"the heating coil's row of another type",
         "UPDATE OFFERTA_SEZIONI SET IDSezione = 9 WHERE IDSezOfferta = ? + 1", 4, false, true},
        {"the cooling coil's row does not fit",
         "UPDATE SEZIONE_BATTERIE SET Ranghi = 99999999999 WHERE IDSEZOFFERTA = ? + 2", 4, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        offer_.NuovaRiga = true;
        ASSERT_TRUE(offer_.SaveOfferta());
        ASSERT_TRUE(exec(QString::fromLatin1(c.danno), {m_->IdSezOfferta}));
        auto letta = std::make_unique<COffer>();
        letta->SetDatabases(&offerte_, &template_, &test_);
        letta->TestMode = true;
        ASSERT_TRUE(letta->LoadOfferta(offer_.IDOffer, offer_.IDOfferRighe, true));
        EXPECT_TRUE(letta->LoadSezioniRiga());
        CMultizonaSect* l = multizona(*letta);
        ASSERT_TRUE(l);
        EXPECT_EQ(l->NPartenze, c.partenze);
        EXPECT_EQ(l->BatteriaCaldo.Tgin == m_->BatteriaCaldo.Tgin, c.batteriaCaldaLetta);
        EXPECT_EQ(l->BatteriaFreddo.Tgin == m_->BatteriaFreddo.Tgin, c.batteriaFreddaLetta);
        EXPECT_EQ(l->BatteriaCond.Tgin, m_->BatteriaCond.Tgin) << "the other coils are read";
    }
}

} // namespace
