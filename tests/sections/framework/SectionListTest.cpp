/*
 * Checks who owns a section as it enters, moves within and leaves CListaSezioni, and how COffer
 * keeps its positions and extra lists in step with that list. Sections that count their own
 * deletion show whether one was destroyed too early, twice or not at all. The fixture tests then
 * damage one field of a consistent unit at a time and expect VerificaInvarianti to stop the
 * program with the broken condition in its message.
 */
#include "sections/framework/SectionList.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {
// A section that records its deletion and what the list held then.
class Watched : public CBaseSect {
public:
    Watched(int* deaths, const CListaSezioni* list = nullptr, int* sizeSeen = nullptr)
        : deaths_(deaths), list_(list), sizeSeen_(sizeSeen) {}
    // The list is read during destruction, so a list passed in must still exist when the section
    // dies.
    ~Watched() override {
        ++*deaths_;
        if (list_ && sizeSeen_) *sizeSeen_ = list_->Conta();
    }

private:
    int* deaths_;
    const CListaSezioni* list_;
    int* sizeSeen_;
};

std::vector<int> types(const COffer& o) {
    std::vector<int> v;
    for (CBaseSect* s : o.ListaSezioni)
        v.push_back(s->IdSezione);
    return v;
}
std::vector<int> positions(const COffer& o) {
    std::vector<int> v;
    for (CBaseSect* s : o.Sezioni())
        v.push_back(s->GetPosizione());
    return v;
}
} // namespace

TEST(SectionList, OwnsItsSectionsOnceAndDeletesThem) {
    int deaths = 0;
    {
        CListaSezioni l;
        auto* a = new Watched(&deaths);
        EXPECT_TRUE(l.Inserisci(0, std::unique_ptr<CBaseSect>(a)));
        EXPECT_TRUE(l.Inserisci(0, std::make_unique<Watched>(&deaths)));
        EXPECT_EQ(l.Conta(), 2);
        EXPECT_EQ(l.IndiceDi(a), 1);
        EXPECT_EQ(l.At(2), nullptr);
        EXPECT_EQ(l.At(-1), nullptr);
        EXPECT_TRUE(l.Valida());
        // Togli hands ownership to out without deleting. At the end of the block out is destroyed
        // before l, being declared later, so each section is deleted once and deaths reaches 2.
        std::unique_ptr<CBaseSect> out = l.Togli(1);
        EXPECT_EQ(out.get(), a);
        EXPECT_EQ(l.Conta(), 1);
        EXPECT_EQ(l.Togli(5), nullptr);
        EXPECT_EQ(deaths, 0);
    }
    EXPECT_EQ(deaths, 2) << "the one taken out by its new owner, the other by the list";
}

TEST(SectionList, ASectionBeingDeletedFindsTheListEmpty) {
    // seen starts at -1 so that a size never read cannot pass for an empty list. Svuota has to
    // take the sections out of the list before destroying them, or the destructor would still
    // count them.
    int deaths = 0, seen = -1;
    CListaSezioni l;
    l.Inserisci(0, std::make_unique<Watched>(&deaths, &l, &seen));
    l.Inserisci(1, std::make_unique<Watched>(&deaths));
    l.Svuota();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(seen, 0);
}

TEST(SectionList, InsertingASectionTheUnitHoldsIsRefusedAndItStaysOnce) {
    COffer o;
    CBaseSect* s = o.AddSezione(SezPlenumVuoto, -1);
    // The unit already owns s, so this refusal must not delete it, unlike the refusal of a new
    // section below.
    EXPECT_FALSE(o.InsertSezione(0, s));
    EXPECT_EQ(o.GetNumSezioni(), 1);
    EXPECT_TRUE(o.Sezioni().Valida());
    int deaths = 0;
    EXPECT_FALSE(o.InsertSezione(5, new Watched(&deaths))) << "an index beyond the list";
    EXPECT_EQ(deaths, 1) << "the unit was given it: refused, it is deleted";
    EXPECT_TRUE(o.InsertSezione(1, new Watched(&deaths)));
    EXPECT_EQ(o.GetNumSezioni(), 2);
}

// The caller's two-call swap and its move along a run keep one owner per
// section (before, the first call left one section in two places and none in the other).
TEST(SectionList, SetSezioneOfTheUnitsOwnSectionsSwapsAndMoves) {
    COffer o;
    for (int t : {SezPlenumVuoto, SezCameraMiscela, SezFiltroCella, SezVentilatore, SezPlenum})
        o.AddSezione(unsigned(t), -1);
    CBaseSect* a = o.GetSezione(0);
    CBaseSect* b = o.GetSezione(1);
    EXPECT_EQ(o.SetSezione(0, b), nullptr);
    EXPECT_EQ(o.SetSezione(1, a), nullptr);
    EXPECT_EQ(types(o), (std::vector<int>{6, 24, 10, 21, 16}));
    EXPECT_EQ(positions(o), (std::vector<int>{1, 2, 3, 4, 5}));
    // Move the first section to index 3: shift 1..3 down one, then place it.
    CBaseSect* moving = o.GetSezione(0);
    // From 6, 24, 10, 21, 16 each step moves 6 one place on: 24, 6, 10, 21, 16, then 24, 10, 6,
    // 21, 16, then 24, 10, 21, 6, 16. The call after the loop finds it already at index 3 and must
    // change nothing.
    for (int k = 0; k < 3; ++k)
        o.SetSezione(k, o.GetSezione(k + 1));
    o.SetSezione(3, moving);
    EXPECT_EQ(types(o), (std::vector<int>{24, 10, 21, 6, 16}));
    EXPECT_EQ(positions(o), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(o.Sezioni().Valida());
}

TEST(SectionList, SetSezioneFromOutsideHandsBackTheReplacedSection) {
    COffer o;
    o.AddSezione(SezPlenumVuoto, -1);
    CBaseSect* old = o.AddSezione(SezFiltroCella, -1);
    int deaths = 0;
    auto* fresh = new Watched(&deaths);
    std::unique_ptr<CBaseSect> back = o.SetSezione(1, fresh);
    EXPECT_EQ(back.get(), old);
    EXPECT_EQ(o.GetSezione(1), fresh);
    EXPECT_EQ(fresh->GetPosizione(), 2);
    back.reset();
    // Outside the list or null: nothing changes, the section stays the caller's.
    Watched outside(&deaths);
    // outside is a local object, so a unit that took ownership of it on a refused call would
    // destroy it a second time.
    EXPECT_EQ(o.SetSezione(2, &outside), nullptr);
    EXPECT_EQ(o.SetSezione(-1, &outside), nullptr);
    EXPECT_EQ(o.SetSezione(0, nullptr), nullptr);
    EXPECT_EQ(o.GetNumSezioni(), 2);
    EXPECT_FALSE(o.Sezioni().Contiene(&outside));
    o.ClearSezioni();
    EXPECT_EQ(deaths, 1) << "the section taken over is deleted with the unit's list";
}

// The extra junction and inspection lists name sections of the unit: a
// section that leaves the list leaves them too, so that the save never
// reads a deleted section's position.
TEST(SectionList, ASectionThatLeavesTheUnitLeavesTheExtraLists) {
    COffer o;
    for (int t : {SezGiunzione, SezIspezione, SezGiunzione, SezIspezione, SezPlenumVuoto})
        o.AddSezione(unsigned(t), -1);
    auto mark = [&o] {
        o.GiunzioniExtra = {o.GetSezione(0), o.GetSezione(2)};
        o.IspezioniExtra = {o.GetSezione(1), o.GetSezione(3)};
    };
    mark();
    CBaseSect* keptJunction = o.GetSezione(2);
    o.RemoveSezione(0);
    EXPECT_EQ(o.GiunzioniExtra, (std::vector<CBaseSect*>{keptJunction}));
    EXPECT_EQ(o.IspezioniExtra.size(), 2u);
    // The removal shifted the list down by one, so index 2 is now the inspection added at index 3.
    // Index 0 holds the one added at 1, which SetSezione replaces next.
    CBaseSect* keptInspection = o.GetSezione(2);
    int deaths = 0;
    std::unique_ptr<CBaseSect> back = o.SetSezione(0, new Watched(&deaths));
    EXPECT_EQ(o.IspezioniExtra, (std::vector<CBaseSect*>{keptInspection})) << "the replaced one left";
    back.reset();
    o.UpdateIspezioni(); // checks the invariants in the test build
    ASSERT_EQ(o.GetIspezioni().size(), 1u);
    EXPECT_FALSE(o.GetIspezioni()[0].standard);
    o.ClearSezioni();
    EXPECT_TRUE(o.GiunzioniExtra.empty());
    EXPECT_TRUE(o.IspezioniExtra.empty());
}

// ---- Invariants (checked in the test build) -------------------------------------------

class SectionInvariants : public ::testing::Test {
protected:
    void SetUp() override {
#if !defined(ZAN_CHECK_INVARIANTS)
        GTEST_SKIP() << "invariants are checked only in the test build";
#endif
        // The threadsafe style runs the test program again for a death check, so SetUp is repeated
        // in the child and builds the same unit there.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        for (int t : {SezPlenumVuoto, SezCameraMiscela3, SezVentilatore})
            o.AddSezione(unsigned(t), -1);
        o.GetSezione(0)->SetOnTop(true);
        o.UpdatePosizioniSezioni(false);
    }
    COffer o;
};

TEST_F(SectionInvariants, AConsistentUnitPasses) {
    o.VerificaInvarianti();
    EXPECT_EQ(o.PosRipresa, 1);
}

TEST_F(SectionInvariants, AReturnSplitOutsideTheListStops) {
    o.PosRipresa = 3;
    EXPECT_DEATH(o.VerificaInvarianti(), "invariant broken: inList\\(PosRipresa\\)");
}

TEST_F(SectionInvariants, AReturnSplitAtAKindThatDoesNotSplitStops) {
    // Index 2 is inside the list but holds the fan, type 21, whose traits have divideRipresa
    // false.
    o.PosRipresa = 2;
    EXPECT_DEATH(o.VerificaInvarianti(), "divideRipresa");
}

TEST_F(SectionInvariants, APositionThatDoesNotFollowTheListStops) {
    o.GetSezione(2)->SetPosizione(7);
    EXPECT_DEATH(o.VerificaInvarianti(), "Posizione == i \\+ 1");
}

TEST_F(SectionInvariants, ADeckRunOnTheOtherDeckStops) {
    o.GetSezione(2)->OnTop = 1; // moved to the upper deck without renumbering
    EXPECT_DEATH(o.VerificaInvarianti(), "OnTop");
}

TEST_F(SectionInvariants, AnExtraSectionOutsideTheListStops) {
    CBaseSect outside;
    o.GiunzioniExtra.push_back(&outside);
    EXPECT_DEATH(o.VerificaInvarianti(), "m_sezioni.Contiene\\(s\\)");
    // EXPECT_DEATH runs its statement in a child process, so this unit still names outside, which
    // is destroyed before the fixture's o. Clearing the list keeps o from holding a dangling
    // pointer.
    o.GiunzioniExtra.clear();
}

TEST_F(SectionInvariants, ReadingPastTheListStops) {
    // In this build operator[] stops the program on a bad index, where At() returns null. 3 is the
    // first index past the three sections.
    EXPECT_DEATH((void)o.Sezioni()[3], "index < v_.size\\(\\)");
}

TEST(SectionList, ReplacingWithASectionTheListHoldsChangesNothing) {
    int deaths = 0;
    CListaSezioni l;
    auto* a = new Watched(&deaths);
    l.Inserisci(0, std::unique_ptr<CBaseSect>(a));
    l.Inserisci(1, std::make_unique<Watched>(&deaths));
    // For the length of this call both the list and the pointer passed in claim a, so Sostituisci
    // must release that pointer instead of letting it delete a section the list still holds.
    EXPECT_EQ(l.Sostituisci(1, std::unique_ptr<CBaseSect>(a)), nullptr);
    EXPECT_EQ(l.IndiceDi(a), 0);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(l.Sostituisci(2, std::make_unique<Watched>(&deaths)), nullptr);
    EXPECT_EQ(deaths, 1) << "outside the list: the section given is deleted";
    EXPECT_TRUE(l.Valida());
}
