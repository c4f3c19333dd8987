// The inspection, junction and module check on the frame: what it places,
// what it keeps, and that a second run leaves the unit as the first left it.
#include "offer/Offer.h"
#include "tests/ui/SectionEditFixture.h"

namespace zantest {
namespace {

using Check = SectionEditFixture;

// Builds a unit of the given types whose sections all count as calculated.
void build(Check& t, const std::vector<int>& tipi) {
    for (int tipo : tipi)
        t.insert(tipo);
}

void valide(zan::COffer& o, int lunghezza) {
    for (zan::CBaseSect* s : o.ListaSezioni) {
        s->Valida = true;
        s->Lunghezza = lunghezza;
    }
}

TEST_F(Check, AnAutomaticJunctionBeforeAHumidifierGoesAndTheUsersStays) {
    build(*this, {9, 10, 17});
    valide(offer(), 500);
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    offer().AUTOGIUNZIONE = 1;
    frame->InsertGiunzione(2, false); // automatic, before the humidifier
    ASSERT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 17}));
    EXPECT_TRUE(inStep());

    // A junction the user places (code above 60000) is one of the unit's extras.
    insert(25, 65000 + 2);
    ASSERT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 25, 17}));
    EXPECT_EQ(offer().GiunzioniExtra.size(), 1u);
    EXPECT_TRUE(inStep());
}

TEST_F(Check, AFilterThatAsksForAnInspectionGetsItAndAJunctionTheSameOnEveryRun) {
    build(*this, {9, 13, 10});
    offer().AUTOGIUNZIONE = 1;
    // The demo catalogue has no option 14 on this filter: the unit's own value.
    offer().GetSezione(1)->Accessori[14].valore = 37;
    valide(offer(), 500);
    ASSERT_EQ(offer().GetSezione(1)->GetValoreAccessorio(14), 37);
    frame->OnCheckispez(0);
    const std::vector<int> prima = types();
    EXPECT_EQ(prima, (std::vector<int>{9, 13, 25, 26, 10}));
    valide(offer(), 500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), prima);
    EXPECT_TRUE(offer().GiunzioniExtra.empty());
    EXPECT_TRUE(inStep());
}

TEST_F(Check, AnUncalculatedUnitIsLeftAsItIs) {
    build(*this, {9, 10});
    for (zan::CBaseSect* s : offer().ListaSezioni)
        s->Valida = false;
    frame->InsertGiunzione(1, false);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 25, 10}));
}

TEST_F(Check, ALongDeckIsSplitIntoModulesTheSameOnEveryRun) {
    // Four sections of 2500 mm on one deck of at most 6000 mm: two junctions.
    build(*this, {9, 10, 11, 12});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 6000;
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    const std::vector<int> prima = types();
    EXPECT_EQ(prima, (std::vector<int>{9, 25, 10, 25, 11, 12})) << ::testing::PrintToString(prima);
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), prima);
    EXPECT_TRUE(inStep());

    // With junctions disabled no module junction is placed.
    offer().AUTOGIUNZIONE = 1;
    valide(offer(), 2500);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 11, 12}));
}

TEST_F(Check, AModuleNoSectionCanSplitStaysTooLongAndTheCheckEnds) {
    // Nine sections of 1000 mm: none long enough to end a module.
    build(*this, {9, 10, 11, 12, 9, 10, 11, 12, 9});
    offer().AUTOGIUNZIONE = 0;
    offer().IDMacchina = 1;
    offer().LunghezzaMaxModuloStretto = offer().LunghezzaMaxModuloLargo = 6000;
    valide(offer(), 1000);
    frame->OnCheckispez(0);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 11, 12, 9, 10, 11, 12, 9}));
    EXPECT_TRUE(frame->m_bAutoRecalc);
}

} // namespace
} // namespace zantest
