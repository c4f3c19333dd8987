// A unit with one section of each of the smaller kinds (inlet and fan
// plenums, silencer, junction, inspection section, multizone section) and
// the controls companions of its sections, one plenum invalid: saved and loaded from the offers, the
// template and the test database, every section comes back with its kind,
// place, options and own figures.
#include "sections/plenum/Plenum.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/multizone/MultizonaFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

class UnitaAltreSezioni : public MultizonaFixture {
protected:
    CBaseSect* inserisci(int tipo, int index) {
        CBaseSect* s = offer_.AddSezione(unsigned(tipo), index);
        EXPECT_TRUE(s) << tipo;
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        offer_.UpdatePosizioniSezioni(false);
        s->SetMacchina(offer_.IDMacchina);
        return s;
    }
    static int indiceDi(const COffer& o, int tipo) {
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            if (o.GetSezione(i)->IdSezione == tipo) return i;
        return -1;
    }
};

// The option values a section carries, by option.
QMap<int, int> valori(CBaseSect& s) {
    QMap<int, int> out;
    for (auto a = s.Accessori.cbegin(); a != s.Accessori.cend(); ++a)
        out.insert(a.key(), s.GetValoreAccessorio(a.key()));
    return out;
}

TEST_F(UnitaAltreSezioni, EveryKindSavesAndLoadsEqualFromEachDatabase) {
    // The demo unit: inlet plenum, box, filters, coil, fan, outlet plenum.
    ASSERT_TRUE(aggiungi(offer_, 3));
    const int fan = indiceDi(offer_, SezVentilatore);
    ASSERT_GE(fan, 0);
    ASSERT_TRUE(inserisci(SezPlenumVuoto, fan + 1)); // the fan's discharge plenum
    ASSERT_TRUE(inserisci(SezSilenziatore, fan + 2));
    ASSERT_TRUE(inserisci(SezGiunzione, 2));
    ASSERT_TRUE(inserisci(SezIspezione, 3));
    auto* ultimo = dynamic_cast<CPlenum*>(offer_.GetSezione(offer_.GetNumSezioni() - 1));
    ASSERT_TRUE(ultimo);
    ultimo->Aspirazione = 1;
    // The first plenum made invalid, its options off their defaults.
    auto* primo = dynamic_cast<CPlenum*>(offer_.GetSezione(0));
    ASSERT_TRUE(primo);
    ASSERT_TRUE(primo->SetValoreAccessorio(opzplenum::Lunghezza, 882)); // 700 mm
    primo->Valida = 0;
    offer_.UpdatePosizioniSezioni(false);

    for (const CasoDatabase& c : kDatabasi) {
        SCOPED_TRACE(c.nome);
        nuovaNelDatabase(c);
        ASSERT_TRUE(offer_.SaveOfferta());
        std::unique_ptr<COffer> letta = riapri();
        ASSERT_EQ(letta->GetNumSezioni(), offer_.GetNumSezioni());
        for (int i = 0; i < offer_.GetNumSezioni(); ++i) {
            CBaseSect& a = *offer_.GetSezione(i);
            CBaseSect& b = *letta->GetSezione(i);
            SCOPED_TRACE(a.IdSezione);
            EXPECT_EQ(b.IdSezione, a.IdSezione);
            EXPECT_STREQ(b.GetRuntimeClass(), a.GetRuntimeClass());
            EXPECT_EQ(b.Posizione, a.Posizione);
            EXPECT_EQ(valori(b), valori(a));
            EXPECT_EQ(b.Aspirazione, a.Aspirazione);
            EXPECT_EQ(bool(b.Gemella), bool(a.Gemella));
            if (a.Gemella && b.Gemella) {
                EXPECT_EQ(valori(*b.Gemella), valori(*a.Gemella));
            }
            // The lengths these kinds keep of their own (a coil's, a fan's and
            // the fan plenum's follow the calculations the unit's load does
            // again); the invalid plenum comes back with its choice.
            const bool propria = a.IdSezione == SezSilenziatore || a.IdSezione == SezGiunzione ||
                                 a.IdSezione == SezIspezione || a.IdSezione == SezMultizona ||
                                 (a.IdSezione == SezPlenum && &a != primo);
            if (propria) {
                EXPECT_EQ(b.GetLunghezza(), a.GetLunghezza());
            }
        }
        auto* l = dynamic_cast<CPlenum*>(letta->GetSezione(0));
        ASSERT_TRUE(l);
        EXPECT_EQ(l->GetValoreAccessorio(opzplenum::Lunghezza), 882);
        EXPECT_EQ(multizona(*letta)->NPartenze, multizona(offer_)->NPartenze);
    }
}

} // namespace
