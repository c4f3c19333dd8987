// Inserting, deleting and moving sections through the frame's messages and
// commands: after every step the unit's sections and the frame's views stay
// in step, index for index.
#include "tests/ui/SectionEditFixture.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"

#include <algorithm>

namespace zantest {
namespace {

using zan::SendMessage;
namespace msg = zan::msg;

using SectionEdit = SectionEditFixture;

TEST_F(SectionEdit, EveryTypeWithAViewIsInsertedInStepAndAFanBringsItsPlenum) {
    int expected = 0;
    for (int t = 1; t <= 32; ++t) {
        if (t == 27 || t == 28 || t == 30) continue;
        ASSERT_EQ(insert(t), 1);
        ASSERT_TRUE(inStep()) << "after type " << t;
        ASSERT_GE(offer().GetNumSezioni(), expected) << "type " << t;
        if (offer().GetNumSezioni() == expected) {
            ADD_FAILURE() << "type " << t << " was not inserted: " << messageTexts().join(u'|').toStdString();
            continue;
        }
        // A fan comes with its discharge plenum right behind it.
        if (t == zan::SezVentilatore) {
            ASSERT_EQ(offer().GetNumSezioni(), expected + 2);
            EXPECT_EQ(offer().GetSezione(expected)->IdSezione, zan::SezVentilatore);
            EXPECT_EQ(offer().GetSezione(expected + 1)->IdSezione, zan::SezPlenumVuoto);
            expected += 2;
        } else {
            // The indirect adiabatic exchanger is a plate exchanger section.
            EXPECT_EQ(offer().GetSezione(-1)->IdSezione, t == 31 ? 22 : t);
            expected += 1;
        }
    }
    // The second view of the pane has id 32008; every view is a hidden child of the pane.
    EXPECT_EQ(frame->m_arViews[1]->property("controlId").toInt(), 32008);
    EXPECT_EQ(frame->m_arViews[0]->parentWidget(), frame->m_wndWorkspace->Host());
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

TEST_F(SectionEdit, TheCommandsInsertTheirTypesAndRefuseASecondReturnSplit) {
    frame->Commands().Execute(31015); // fan
    EXPECT_EQ(types(), (std::vector<int>{21, 24}));
    frame->Commands().Execute(31003); // rotary recovery: the split
    ASSERT_EQ(offer().PosRipresa, 2);
    for (int id : {31004, 31035, 31039, 31003}) { // every kind that splits the unit
        program.messages->clear();
        frame->Commands().Execute(id);
        EXPECT_EQ(offer().GetNumSezioni(), 3) << id;
        EXPECT_EQ(messageTexts(), QStringList{testoSchermo(156150)}) << id;
    }
    frame->Commands().Execute(32876); // junction
    frame->Commands().Execute(32877); // inspection section
    frame->Commands().Execute(31036); // regenerative recovery in product line 1
    EXPECT_EQ(types(), (std::vector<int>{21, 24, 23, 25, 26, 32}));
    EXPECT_TRUE(inStep());
    frame->OnSectionCommand(31001); // in the range, but no section kind
    EXPECT_EQ(offer().GetNumSezioni(), 6);
}

TEST_F(SectionEdit, PositionCodesPlaceTheSectionAndMarkTheUsersJunctions) {
    for (int t : {9, 10, 11})
        insert(t);
    struct Caso {
        int type;
        zan::LParam code;
        int index; // where it lands (-1: at the end)
        bool extra;
    };
    const Caso casi[] = {
        {12, 0, -1, false},    {13, 65000, -1, false}, {14, 64998, 0, false}, {20, 65003, 3, false},
        {25, 65000, -1, true}, {26, 65002, 2, true},   {20, 3, 3, false},     {25, 2, 2, false},
    };
    for (const Caso& c : casi) {
        insert(c.type, c.code);
        const int at = c.index < 0 ? offer().GetNumSezioni() - 1 : c.index;
        EXPECT_EQ(offer().GetSezione(at)->IdSezione, c.type) << c.code;
        const auto& list = c.type == 25 ? offer().GiunzioniExtra : offer().IspezioniExtra;
        const bool extra = std::find(list.begin(), list.end(), offer().GetSezione(at)) != list.end();
        EXPECT_EQ(extra, c.extra) << c.code;
        ASSERT_TRUE(inStep()) << c.code;
    }
    // An index beyond the unit: the factory's refusal, nothing changed.
    const int n = offer().GetNumSezioni();
    program.messages->clear();
    insert(9, 40);
    EXPECT_EQ(offer().GetNumSezioni(), n);
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Impossibile aggiungere nuova sezione")});
    EXPECT_TRUE(inStep());
}

TEST_F(SectionEdit, ANewSectionGoesBehindTheInsertionPointAndKeepsItsDeck) {
    for (int t : {9, 10, 11, 12})
        insert(t);
    offer().PuntoInserimento = 1;
    insert(13);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 13, 11, 12}));
    EXPECT_EQ(offer().PuntoInserimento, 2);
    EXPECT_TRUE(inStep());

    // A fan goes there with its plenum.
    offer().PuntoInserimento = 0;
    insert(21);
    EXPECT_EQ(types(), (std::vector<int>{9, 21, 24, 10, 13, 11, 12}));
    EXPECT_EQ(offer().PuntoInserimento, 1);
    EXPECT_TRUE(inStep());
    SendMessage(msg::DeleteSection, 1);
    ASSERT_EQ(types(), (std::vector<int>{9, 10, 13, 11, 12}));
    offer().PuntoInserimento = 2;

    // Behind an upper-deck section the new one is on the upper deck too.
    offer().GetSezione(2)->SetOnTop(true);
    offer().GetSezione(3)->SetOnTop(true);
    offer().UpdatePosizioniSezioni(false);
    insert(14);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 13, 14, 11, 12}));
    EXPECT_TRUE(offer().GetSezione(3)->OnTop);
    EXPECT_TRUE(inStep());
}

TEST_F(SectionEdit, BehindAFanWithAShortPlenumTheSectionGoesBehindThePlenum) {
    insert(21);
    for (int t : {9, 10})
        insert(t);
    offer().GetSezione(1)->Lunghezza = 0;
    offer().PuntoInserimento = 0;
    insert(11);
    EXPECT_EQ(types(), (std::vector<int>{21, 24, 11, 9, 10}));
    EXPECT_TRUE(inStep());
}

TEST_F(SectionEdit, DeletesTakeTheFansPlenumAndAlwaysClearTheReturnLineAndPrice) {
    for (int t : {9, 21, 10})
        insert(t); // 9 21 24 10
    insert(25, 2); // 9 21 25 24 10
    ASSERT_EQ(types(), (std::vector<int>{9, 21, 25, 24, 10}));
    offer().PREZZO_LISTINO = zan::COleCurrency(1000, 0);
    EXPECT_EQ(SendMessage(msg::DeleteSection, 1), 1);
    EXPECT_EQ(types(), (std::vector<int>{9, 25, 10}));
    EXPECT_FALSE(offer().HasPrezzo());
    EXPECT_TRUE(inStep());

    // A fan whose follower is no plenum: the price is reset all the same.
    insert(21);                         // 9 25 10 21 24
    SendMessage(msg::DeleteSection, 4); // 9 25 10 21
    offer().PREZZO_LISTINO = zan::COleCurrency(1000, 0);
    insert(23, 3); // 9 25 10 23 21: a split before the fan
    ASSERT_EQ(offer().PosRipresa, 3);
    offer().PREZZO_LISTINO = zan::COleCurrency(1000, 0);
    SendMessage(msg::DeleteSection, 4);
    EXPECT_FALSE(offer().HasPrezzo());
    EXPECT_EQ(types(), (std::vector<int>{9, 25, 10, 23}));
    // Deleting the split section clears the return line.
    SendMessage(msg::DeleteSection, 3);
    EXPECT_EQ(offer().PosRipresa, -1);
    EXPECT_TRUE(inStep());

    EXPECT_EQ(SendMessage(msg::DeleteSection, 3), 0);
    EXPECT_EQ(SendMessage(msg::DeleteSection, -1), 0);
    while (offer().GetNumSezioni() > 0)
        ASSERT_EQ(SendMessage(msg::DeleteSection, 0), 1);
    EXPECT_TRUE(inStep());
    EXPECT_EQ(frame->m_wndWorkspace->CurrentView(), frame->m_wndWorkspace->EmptyView());
}

TEST_F(SectionEdit, MovesShiftTheReturnSplitAndKeepTheFanWithItsPlenum) {
    for (int t : {9, 23, 10, 11})
        insert(t);
    ASSERT_EQ(offer().PosRipresa, 1);
    struct Caso {
        int to, from;
        std::vector<int> order;
        int split;
    };
    const Caso casi[] = {
        {3, 0, {23, 10, 11, 9}, 0},                             // across the split, downwards
        {0, 3, {9, 23, 10, 11}, 1},                             // and back
        {3, 1, {9, 10, 11, 23}, 3},                             // the split section carries the split
        {1, 3, {9, 23, 10, 11}, 1}, {2, 2, {9, 23, 10, 11}, 1}, // onto itself
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(SendMessage(msg::MoveSection, c.to, c.from), 1);
        EXPECT_EQ(types(), c.order) << c.from << " -> " << c.to;
        EXPECT_EQ(offer().PosRipresa, c.split) << c.from << " -> " << c.to;
        ASSERT_TRUE(inStep()) << c.from << " -> " << c.to;
    }
    // A fan moves with its plenum, both ways.
    insert(21); // 9 23 10 11 21 24
    SendMessage(msg::MoveSection, 2, 4);
    EXPECT_EQ(types(), (std::vector<int>{9, 23, 21, 24, 10, 11}));
    EXPECT_TRUE(inStep());
    SendMessage(msg::MoveSection, 5, 2);
    EXPECT_EQ(types(), (std::vector<int>{9, 23, 10, 11, 21, 24}));
    EXPECT_TRUE(inStep());
    // Bad indexes change nothing.
    EXPECT_EQ(SendMessage(msg::MoveSection, 6, 0), 0);
    EXPECT_EQ(SendMessage(msg::MoveSection, 0, 9), 0);
    EXPECT_EQ(types(), (std::vector<int>{9, 23, 10, 11, 21, 24}));
}

TEST_F(SectionEdit, AMoveSendsTheDeckAndPairingHintsInOrder) {
    for (int t : {9, 23, 10, 11})
        insert(t); // split at 1
    offer().GetSezione(3)->SetOnTop(true);
    HintRecorder rec;
    SendMessage(msg::MoveSection, 2, 3); // an upper-deck section after the split
    const std::vector<long> expected{21, 1112, 1111, 1113, 1118};
    ASSERT_GE(rec.hints.size(), expected.size());
    // In this order, the last ones sent; the heat wheel's views answer the
    // fan hints with fan updates of their own (1114, 1044) in between.
    EXPECT_EQ(rec.hints.back(), expected.back());
    auto h = rec.hints.begin();
    for (long e : expected) {
        h = std::find(h, rec.hints.end(), e);
        ASSERT_NE(h, rec.hints.end()) << e;
        ++h;
    }
}

TEST_F(SectionEdit, MovesOntoAFanOrAPlenumKeepTheFanWithItsFollower) {
    struct Caso {
        const char* what;
        std::vector<int> unit;
        int to, from;
        std::vector<int> order;
    };
    const Caso casi[] = {
        {"onto a fan from before", {9, 21, 24, 10}, 1, 0, {21, 24, 9, 10}},
        {"onto a plenum", {9, 21, 24, 10}, 2, 3, {9, 21, 24, 10}},
        // Moving down, the section goes one further than the plenum's place.
        {"onto a plenum from before", {10, 9, 21, 24, 11}, 3, 0, {9, 21, 24, 11, 10}},
        {"the plenum onto its fan", {9, 21, 24}, 1, 2, {9, 24, 21}},
        // Dropped on the plenum right before it a fan stays, with its own plenum.
        {"a fan onto the plenum before it", {21, 24, 21, 24, 9}, 1, 2, {21, 24, 21, 24, 9}},
        {"a fan onto itself", {21, 24, 9}, 0, 0, {21, 24, 9}},
        {"a plenum onto itself", {21, 24, 9}, 1, 1, {21, 24, 9}},
        {"a humidifier onto itself", {9, 17, 10}, 1, 1, {9, 17, 10}},
    };
    for (const Caso& c : casi) {
        while (offer().GetNumSezioni() > 0)
            SendMessage(msg::DeleteSection, 0);
        for (int t : c.unit)
            if (t != 24) insert(t); // a fan brings its plenum
        ASSERT_EQ(types(), c.unit) << c.what;
        SendMessage(msg::MoveSection, c.to, c.from);
        EXPECT_EQ(types(), c.order) << c.what;
        EXPECT_TRUE(inStep()) << c.what;
    }
    // A fan with a junction before its plenum, dropped on the plenum before it.
    while (offer().GetNumSezioni() > 0)
        SendMessage(msg::DeleteSection, 0);
    for (int t : {21, 21, 9})
        insert(t);
    insert(25, 3);
    ASSERT_EQ(types(), (std::vector<int>{21, 24, 21, 25, 24, 9}));
    SendMessage(msg::MoveSection, 1, 2);
    EXPECT_EQ(types(), (std::vector<int>{21, 24, 21, 25, 24, 9}));
    EXPECT_TRUE(inStep());
}

TEST_F(SectionEdit, ANozzleHumidifierStaysOutOfAStackedUnitsReturnPart) {
    for (int t : {9, 23, 19, 10})
        insert(t);
    offer().Sovrapposta = true;
    SendMessage(msg::MoveSection, 0, 2);
    EXPECT_EQ(types(), (std::vector<int>{9, 23, 19, 10}));
    offer().Sovrapposta = false;
    SendMessage(msg::MoveSection, 0, 2);
    EXPECT_EQ(types(), (std::vector<int>{19, 9, 23, 10}));
    EXPECT_EQ(offer().PosRipresa, 2);
    EXPECT_TRUE(inStep());
}

// The window's own controls button opens the controls sheet (a unit whose
// controls an inserted section dropped gets them back there).
TEST_F(SectionEdit, TheControlsButtonOpensTheControlsSheet) {
    QStringList aperti;
    zan::ScopedDialogScript script([&](QDialog&, const QString& name) {
        aperti << name;
        return int(QDialog::Rejected);
    });
    offer().IDTEMPLATE = 4;
    offer().IDTEMPLATERIGA = 7;
    insert(99);
    EXPECT_EQ(aperti, QStringList{QStringLiteral("CDlgRegolazioneSheet")});
    EXPECT_EQ(offer().GetNumSezioni(), 0);
}

TEST_F(SectionEdit, TheUnitsControlsAskForATemplateOfOriginAndNoEvaporator) {
    int sheets = 0;
    frame->m_controlsSheet = [&](zan::CMainFrame&) { ++sheets; };
    offer().OpzioniRegolazione.push_back({});
    insert(99);
    EXPECT_EQ(sheets, 0);
    EXPECT_TRUE(offer().OpzioniRegolazione.empty());
    ASSERT_EQ(program.messages->messages().size(), 1u);
    EXPECT_EQ(program.messages->messages()[0].text, testoSchermo(29908));
    EXPECT_EQ(program.messages->messages()[0].title, testoSchermo(29900));
    EXPECT_EQ(offer().GetNumSezioni(), 0);

    offer().IDTEMPLATE = 4;
    offer().IDTEMPLATERIGA = 7;
    insert(99);
    EXPECT_EQ(sheets, 1);
    insert(1);
    program.messages->clear();
    insert(99);
    EXPECT_EQ(sheets, 1);
    EXPECT_EQ(messageTexts(), QStringList{testoSchermo(29928)});
    EXPECT_EQ(offer().GetNumSezioni(), 1);
    EXPECT_TRUE(inStep());
}

TEST_F(SectionEdit, InsertGiunzioneMakesAFixedJunctionWithoutRecalculating) {
    for (int t : {9, 10, 11})
        insert(t);
    offer().PuntoInserimento = 0;
    zan::CBaseSect* g = frame->InsertGiunzione(2, false);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(types(), (std::vector<int>{9, 10, 25, 11}));
    EXPECT_EQ(offer().GetSezione(2), g);
    EXPECT_FALSE(g->Trascinabile || g->MenuContestuale || g->Selezionabile);
    EXPECT_EQ(offer().PuntoInserimento, 0);
    EXPECT_TRUE(frame->m_bAutoRecalc);
    EXPECT_TRUE(inStep());
    zan::CBaseSect* top = frame->InsertGiunzione(1, true);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->OnTop);
}

// The demo configuration fixes product line 1; the frame reads the line
// from the program at every command.
class SectionEditLine2 : public SectionEditFixture {
public:
    void SetUp() override {
        SectionEditFixture::SetUp();
        if (!HasFatalFailure()) program.app->m_nProductLine = 2;
    }
};

TEST_F(SectionEditLine2, TheRecoveryCommandsSwapAndMostKindsDropTheControlsTemplate) {
    ASSERT_EQ(frame->ProductLine(), 2);
    frame->Commands().Execute(31033);
    frame->Commands().Execute(31036);
    EXPECT_EQ(types(), (std::vector<int>{32, 29}));

    offer().REGOLAZIONE = 1;
    offer().IDTEMPLATE = 3;
    offer().IDTEMPLATERIGA = 5;
    insert(9); // a filter keeps it
    EXPECT_EQ(offer().REGOLAZIONE, 1);
    EXPECT_EQ(offer().IDTEMPLATERIGA, 5);
    insert(5); // an electric heater drops it
    EXPECT_EQ(offer().REGOLAZIONE, 0);
    EXPECT_EQ(offer().IDTEMPLATE, -1);
    EXPECT_EQ(offer().IDTEMPLATERIGA, -1);
    EXPECT_TRUE(inStep());
}

} // namespace
} // namespace zantest
