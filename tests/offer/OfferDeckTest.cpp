#include "offer/Offer.h"

#include "offer/DemoUnit.h"

#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <cctype>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A section of any type whose deck value and flag answer the test sets.
class Prova : public CBaseSect {
public:
    Prova(int tipo, int piano, int flag) : piano_(piano), flag_(flag) { IdSezione = tipo; }
    int GetValorePiano() const override { return piano_; }
    int GetValoreFlag(int v) const override { return flag_ < 0 ? v : flag_; }

private:
    int piano_, flag_;
};

struct Sez {
    int tipo;
    bool sopra = false; // on-top flag
    int piano = 0;      // a fan's deck value
    int flag = -1;      // what GetValoreFlag answers; -1 its argument
};

constexpr int P = SezPlenum, F = SezVentilatore, M = SezCameraMiscela3, HX = SezRecuperatoreStatico,
              RR = SezRecuperatoreRotativo;

struct Caso {
    const char* nome;
    bool verticale;
    std::vector<Sez> sezioni;
    const char* atteso; // each section's upper-deck flag, in unit order
};

const Caso kCasi[] = {
    // Positions 1 to 3 lie before the split at index 3; the split section itself is not on top.
    {"stacked unit, split at index 3", true, {{P}, {P}, {P}, {HX}, {P}, {P}}, "111000"},
    // A return part (no split, the last section not a split kind) with on-top sections: each
    // section's flag is its own on-top flag.
    {"return part, sections on top", false, {{P, true}, {P}, {F, true}, {P}}, "1010"},
    {"fan on top with a deck value, no split", false, {{P, true}, {F, true, 1}, {P}, {P, true}}, "1101"},
    // Plate split, fan on top before it with a deck value: the sections after the split that are
    // not on top go up; the fan itself and the split section do not.
    {"plate split, fan on top before it", false, {{P}, {F, true, 1}, {P}, {HX}, {P, true}, {P}}, "000001"},
    // Rotary split: on-top sections go up unless a fan on top has a deck value (then only fans).
    {"wheel split, fan on top without deck value", false, {{P, true}, {P}, {RR}, {F, true}, {P}}, "10010"},
    {"wheel split, fan on top with deck value", false, {{P, true}, {P}, {RR}, {F, true, 1}, {P}}, "00010"},
    // A fan below with a deck value lifts the sections on its side that are not on top.
    {"plate split, fan below with a deck value",
     false,
     {{P}, {F, false, 1}, {P}, {HX}, {P, true}, {P}},
     "100010"},
    {"mixing-box split, fan below with a deck value", false, {{P}, {F, false, 1}, {M}, {P, true}}, "1000"},
    // The section's own answer counts, except at the split section.
    {"section answers the flag itself", false, {{P, false, 0, 1}, {HX, false, 0, 1}, {P}}, "100"},
    {"no sections", true, {}, ""},
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class UpperDeck : public ::testing::TestWithParam<Caso> {};

TEST_P(UpperDeck, FlagsFollowTheSplitTheStackingAndTheFans) {
    const Caso& c = GetParam();
    COffer o;
    o.Verticale = c.verticale;
    for (const Sez& s : c.sezioni) {
        auto sez = std::make_unique<Prova>(s.tipo, s.piano, s.flag);
        sez->OnTop = s.sopra;
        sez->Sopra = true; // every flag is decided afresh
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(sez)));
    }
    EXPECT_EQ(o.AggiornaSezioniSopra(), int(c.sezioni.size()));
    std::string flags;
    for (int i = 0; i < o.GetNumSezioni(); ++i) {
        EXPECT_EQ(o.GetSezione(i)->GetPosizione(), i + 1) << "renumbered";
        flags += o.GetSezione(i)->Sopra ? '1' : '0';
    }
    EXPECT_EQ(flags, c.atteso);
}

INSTANTIATE_TEST_SUITE_P(Casi, UpperDeck, ::testing::ValuesIn(kCasi), [](const auto& info) {
    std::string n;
    for (const char* p = info.param.nome; *p; ++p)
        n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return n;
});

} // namespace

namespace {

class UpperDeckLoad : public zantest::ModelFixture {};

// The unit-row load ends by setting the flags: here a unit with a return part whose first two
// sections are on top.
TEST_F(UpperDeckLoad, LoadedUnitKnowsItsUpperDeck) {
    COffer offer;
    offer.SetDatabases(&offerte_, nullptr, nullptr);
    offer.TestMode = true;
    ASSERT_TRUE(BuildDemoUnit(offer, zantest::demo::kTaglio100, 7));
    offer.GetSezione(0)->SetOnTop(true);
    offer.GetSezione(1)->SetOnTop(true);
    ASSERT_TRUE(offer.SaveOfferta());

    COffer loaded;
    loaded.SetDatabases(&offerte_, nullptr, nullptr);
    loaded.TestMode = true;
    ASSERT_TRUE(loaded.LoadOfferta(offer.IDOffer, -1, true));
    ASSERT_TRUE(loaded.LoadSezioniRiga());
    std::string flags;
    for (int i = 0; i < loaded.GetNumSezioni(); ++i)
        flags += loaded.GetSezione(i)->Sopra ? '1' : '0';
    EXPECT_EQ(flags, "1100000");
}

} // namespace
