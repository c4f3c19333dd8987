// Price preparation and the change of model: the outer sizes from the
// passage sizes and the sections' extras, the two-section fan unit, the
// supply and return extras, which sections a refresh renews, and the
// machine ids and return split that SetMacchina stores or refuses.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"

#include "../sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// A section of a kind whose extras and refresh a test sets, and which
// records every refresh it is asked for.
class SezioneProva : public CBaseSect {
public:
    explicit SezioneProva(int tipo) { IdSezione = tipo; }
    int GetPercentualeExtra() const override { return extraAltezza; }
    int GetAttributoMaxBatterie() override { return extraLarghezza; }
    bool IsValida() override { return valida; }
    bool CalcManiglie(bool primo) override {
        chiamate.push_back(primo);
        return riesce;
    }
    void SetMacchina(int id) override { IdMacchinaDati = id; }
    int extraAltezza = 0, extraLarghezza = 0;
    bool valida = true, riesce = true;
    std::vector<bool> chiamate;
};

class PricePreparation : public ModelFixture {
protected:
    // A unit of test sections of the types, in order.
    std::vector<SezioneProva*> Unita(const std::vector<int>& tipi) {
        o_.InitMacchina(true);
        o_.IDMacchina = demo::kMacchina050;
        std::vector<SezioneProva*> sezioni;
        for (int t : tipi) {
            auto* s = new SezioneProva(t);
            EXPECT_TRUE(o_.InsertSezione(o_.GetNumSezioni(), s));
            sezioni.push_back(s);
        }
        o_.UpdatePosizioniSezioni(false);
        o_.Serie = 1;            // 40 mm profiles
        o_.SpessorePannelli = 2; // 84 mm wall allowance, 3 mm more extras
        o_.Base1 = 1004;
        o_.Alt1 = 807;
        return sezioni;
    }
    COffer o_;
};

// 1004 x 807, no section extras: Base 1003 with its walls 1087, raised to
// 1090, so 1006; Altezza 806, whose 890 is a multiple of 10 already.
TEST_F(PricePreparation, OuterSizesRoundedToTensOfTheOuterSize) {
    Unita({SezPlenum, SezFiltroCella, SezPlenum});
    o_.CalcolaDimensioniEsterne();
    EXPECT_EQ(o_.Base, 1006);
    EXPECT_EQ(o_.Altezza, 806);
    EXPECT_EQ(o_.Baserip, 1006);
    EXPECT_EQ(o_.AltezzaRip, 806);
}

// The extras of the sections, by line: the return line's own only in a
// stacked unit with a return split; otherwise both lines take the larger.
TEST_F(PricePreparation, SupplyAndReturnExtras) {
    struct Caso {
        bool verticale;
        short altezza, altezzaRip;
    };
    // Return fan 140 mm higher: -4 + 3 + 140 + 807 = 946 (+84 = 1030) on the
    // return line; 806 on the supply line; 946 for both when not stacked.
    for (const Caso c : {Caso{true, 806, 946}, Caso{false, 946, 946}}) {
        auto s = Unita({SezPlenum, SezCameraMiscela3, SezPlenum});
        o_.PosRipresa = 1;
        o_.Verticale = c.verticale;
        s[0]->extraAltezza = 140;
        o_.CalcolaDimensioniEsterne();
        EXPECT_EQ(o_.Altezza, c.altezza) << c.verticale;
        EXPECT_EQ(o_.AltezzaRip, c.altezzaRip) << c.verticale;
        EXPECT_EQ(o_.Base, 1006);
    }
}

// A fan and one more section take half the passage (the width only outside
// series 2) before the outer sizes: 399 + 84 = 483 gives 406, 499 + 84 = 583
// gives 506; in series 2 the width stays 1006.
TEST_F(PricePreparation, TwoSectionFanUnitHalvesThePassage) {
    for (const int serie : {1, 2}) {
        Unita({SezVentilatore, SezPlenum});
        o_.IDSERIE = serie;
        o_.CalcolaDimensioniEsterne();
        EXPECT_EQ(o_.Altezza, 406) << serie;
        EXPECT_EQ(o_.Base, serie == 2 ? 1006 : 506) << serie;
    }
    // Three sections: no halving.
    Unita({SezVentilatore, SezPlenum, SezPlenum});
    o_.CalcolaDimensioniEsterne();
    EXPECT_EQ(o_.Altezza, 806);
}

TEST_F(PricePreparation, AnInvalidSectionStopsTheOuterSizes) {
    auto s = Unita({SezPlenum, SezPlenum});
    s[0]->valida = false;
    o_.Base = 1;
    o_.CalcolaDimensioniEsterne();
    EXPECT_EQ(o_.Base, 1004) << "the passage size, where it stopped";
}

// Which sections a preparation refreshes, and in which passes.
TEST_F(PricePreparation, RefreshedSections) {
    struct Caso {
        const char* nome;
        bool parziale, filtri, salta;
        // per section (mixing box, silencer, filter, plenum): the passes asked
        std::vector<std::vector<bool>> attese;
    };
    const std::vector<Caso> casi = {
        {"full", false, false, false, {{true, false}, {true, false}, {true, false}, {true, false}}},
        {"partial", true, false, false, {{false}, {false}, {}, {}}},
        {"partial with filters", true, true, false, {{false}, {false}, {false}, {}}},
        {"recovery left out", false, false, true, {{true}, {true}, {true, false}, {true, false}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        auto s = Unita({SezCameraMiscela, SezSilenziatore, SezFiltroCella, SezPlenum});
        o_.DimensioniFisse = true;
        o_.AggiornamentoParziale = c.parziale;
        o_.AggiornaFiltri = c.filtri;
        o_.SaltaRecuperi = c.salta;
        EXPECT_TRUE(o_.PreparaSezioni());
        for (size_t i = 0; i < s.size(); ++i)
            EXPECT_EQ(s[i]->chiamate, c.attese[i]) << i;
    }
}

TEST_F(PricePreparation, SizesTemplateAndFailedRefresh) {
    auto s = Unita({SezPlenum, SezPlenum});
    o_.Base = 900;
    o_.Altezza = 700;
    o_.DimensioniFisse = true;
    EXPECT_TRUE(o_.PreparaSezioni());
    EXPECT_EQ(o_.Base, 900) << "fixed sizes";
    EXPECT_EQ(o_.Baserip, 900);
    EXPECT_EQ(o_.AltezzaRip, 700);
    o_.DimensioniFisse = false;
    EXPECT_TRUE(o_.PreparaSezioni());
    EXPECT_EQ(o_.Base, 1006);
    o_.ModoTemplate = true;
    EXPECT_FALSE(o_.PreparaSezioni());
    o_.DatabaseTest = true;
    EXPECT_TRUE(o_.PreparaSezioni());
    s[1]->riesce = false;
    EXPECT_FALSE(o_.PreparaSezioni());
}

// SetMacchina(id, 99, 99) changes only the supply machine and applies it to
// every section; a split beyond the list is refused before anything is
// stored; the flows that followed the reference flow follow the unit's.
TEST_F(PricePreparation, SetMacchina) {
    auto s = Unita({SezPlenum, SezCameraMiscela3, SezPlenum});
    o_.PosRipresa = 1;
    o_.IDAhuRip = 7;
    o_.PortataRiferimento = 5000;
    o_.PORTINVESTERNA = 5000;
    o_.PORTESTESTERNA = 4000;
    o_.Portata = 6000;
    EXPECT_TRUE(o_.SetMacchina(demo::kMacchina100, 99, 99));
    EXPECT_EQ(o_.IDMacchina, demo::kMacchina100);
    EXPECT_EQ(o_.PosRipresa, 1);
    EXPECT_EQ(o_.IDAhuRip, 7);
    for (SezioneProva* p : s)
        EXPECT_EQ(p->IdMacchinaDati, demo::kMacchina100);
    EXPECT_EQ(o_.PORTINVESTERNA, 6000);
    EXPECT_EQ(o_.PORTESTESTERNA, 4000);

    EXPECT_FALSE(o_.SetMacchina(demo::kMacchina200, 3, 4));
    EXPECT_EQ(o_.IDMacchina, demo::kMacchina100) << "nothing stored";
    EXPECT_EQ(o_.PosRipresa, 1);
    EXPECT_EQ(o_.IDAhuRip, 7);

    // With controls the twins take their section's machine, on either side
    // of the split and without one; 99 is no machine.
    o_.REGOLAZIONE = 1;
    for (SezioneProva* p : s)
        p->Gemella = std::make_unique<SezioneProva>(SezPlenum);
    for (int split : {1, -1}) {
        o_.PosRipresa = split;
        EXPECT_TRUE(o_.SetMacchina(99, 99, 99));
        for (size_t i = 0; i < s.size(); ++i) {
            if (split == 1 && i == 0) continue; // before the split: the section alone
            EXPECT_EQ(static_cast<SezioneProva*>(s[i]->Gemella.get())->IdMacchinaDati, demo::kMacchina100)
                << "split " << split << " section " << i;
        }
    }

    COffer vuota;
    EXPECT_TRUE(vuota.SetMacchina(3, 4, 5));
    EXPECT_EQ(vuota.IDMacchina, -1);
}

// Removing the split section's return line gives every section the supply
// machine again.
TEST_F(PricePreparation, RemovedReturnSplitAppliesTheModel) {
    auto s = Unita({SezPlenum, SezCameraMiscela3, SezPlenum});
    o_.PosRipresa = 1;
    for (SezioneProva* p : s)
        p->IdMacchinaDati = -5;
    // The main window removes the split section, then the return line.
    o_.RemoveSezione(1);
    EXPECT_TRUE(o_.RemoveRipresa(1, true));
    EXPECT_EQ(o_.PosRipresa, -1);
    EXPECT_EQ(s[0]->IdMacchinaDati, o_.IDMacchina);
    EXPECT_EQ(s[2]->IdMacchinaDati, o_.IDMacchina);
}

} // namespace
