/*
 * Exercises the two ways the program's parts talk to each other. A message goes through a
 * MessageBus, or straight to a CMessageTarget, and comes back with one result; a hint goes through
 * UpdateHints to the attached observers except its sender, and brings no result. Listening and
 * attaching both hand back a Connection, and the registration lasts only as long as that
 * Connection stays connected, so the tests hold it in a local variable. The small View and
 * HintView types record what reaches them, and the checks read those records after the synchronous
 * call has returned.
 */
#include "platform/ui/MessageBus.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace zan;

// Messages and hints are two separate number ranges, so the same number may stand in both: 1043 is
// msg::Recalculate here and hint::PriceCalcCommand below. Within one table two names may share a
// number too, as ResetUnitView and OWNMSG_WINDOWS_RESETDISVIEW do with 1039. A new code therefore
// has to be checked against its own table and not against the other one.
TEST(MessageCodes, KeepTheirNumbers) {
    // Every code of the table: senders and receivers (and stored test
    // scripts) agree on these numbers.
    const std::pair<unsigned, unsigned> messages[] = {
        {msg::InsertSection, 1026},
        {msg::ShowSectionView, 1027},
        {msg::DeleteSection, 1028},
        {msg::RemoveAllSectionViews, 1029},
        {msg::GridValueChanged, 1030},
        {msg::ViewHidden, 1034},
        {msg::FillView, 1035},
        {msg::RefreshUnitView, 1036},
        {msg::MoveSection, 1037},
        {msg::UnitViewDrawParams, 1038},
        {msg::ResetUnitView, 1039},
        {msg::FanGridNotice, 1040},
        {msg::SectionToView, 1041},
        {msg::RecoveryGridNotice, 1042},
        {msg::Recalculate, 1043},
        {msg::CheckInspections, 1046},
        {msg::SizeSelection, 1047},
        {msg::WizardRowChosen, 1048},
        {msg::SectionCaption, 1049},
        {msg::GridNotice1054, 1054},
        {msg::GridNotice1058, 1058},
        {msg::GridNotice1074, 1074},
        {msg::PaletteButtonNotice, 1075},
        {msg::RefreshSheetMetalPane, 1076},
        {msg::LayerVisibility, 1082},
        {msg::SaveDrawing, 1092},
        {msg::RebuildPrintPicture, 1099},
        {msg::RecoveryRefresh, 1100},
        {msg::TestExport, 1115},
        {msg::RunTest, 1116},
        {msg::OpenTestDatabase, 1117},
        {msg::RepaintSectionPane, 1119},
        {msg::OpenOfferById, 1121},
        {msg::DeferredPageSetup, 1126},
        {msg::RecalcAllMachines, 1128},
        {msg::RebuildTemplatePicture, 1129},
        {msg::RebuildControlsPicture, 1132},
        {msg::TabPageLeave, 1144},
        {msg::TabPageActivate, 1145},
        {msg::OWNMSG_WINDOWS_RESETDISVIEW, 1039},
    };
    // A failure prints the two numbers but not the constant's name, so look the expected number up
    // in the table above.
    for (const auto& [code, number] : messages)
        EXPECT_EQ(code, number);
    // Hints are compared as long, the type OnUpdate receives, while message codes are unsigned.
    const std::pair<long, long> hints[] = {
        {hint::SectionListChanged, 1},
        {hint::SectionDataChanged, 2},
        {hint::BeforeRecalcOrSave, 3},
        {hint::UnitRecalculated, 4},
        {hint::SectionsLoaded, 5},
        {hint::OptionsChanged, 6},
        {hint::SectionDeleted, 7},
        {hint::BeforePrint, 9},
        {hint::SizeWizardOptions, 10},
        {hint::PriceCalcFinished, 13},
        {hint::DeckBeforeReturnSplit, 20},
        {hint::DeckAfterReturnSplit, 21},
        {hint::PriceCalcCommand, 1043},
        {hint::RecalcFan, 1044},
        {hint::PricesRefreshed, 1045},
        {hint::ProductionDataChanged, 1056},
        {hint::ProductionRedraw, 1057},
        {hint::AirTreatment1061, 1061},
        {hint::AirTreatment1063, 1063},
        {hint::AirTreatment1064, 1064},
        {hint::DrawingCommand1066, 1066},
        {hint::DrawingCommand1078, 1078},
        {hint::DrawingCommand1079, 1079},
        {hint::DrawingCommand1080, 1080},
        {hint::DrawingCommand1081, 1081},
        {hint::DrawingCommand1083, 1083},
        {hint::SideRefreshAfterLoad, 1077},
        {hint::OWNMSG_WINDOWS_ONTEST, 1090},
        {hint::ProductionView1091, 1091},
        {hint::ProductionView1093, 1093},
        {hint::ProductionView1104, 1104},
        {hint::ProductionView1106, 1106},
        {hint::ProductionView1224, 1224},
        {hint::ProductionView1226, 1226},
        {hint::ProductionView1227, 1227},
        {hint::ProductionView1228, 1228},
        {hint::ProductionNotice1102, 1102},
        {hint::ProductionNotice1103, 1103},
        {hint::ProductionNotice1107, 1107},
        {hint::ProductionNotice1120, 1120},
        {hint::ProductionNotice1127, 1127},
        {hint::CoilPair1095, 1095},
        {hint::CoilPair1097, 1097},
        {hint::CoilPair1125, 1125},
        {hint::CoilPair1229, 1229},
        {hint::CoilCheck, 1094},
        {hint::MixingBoxChanged, 1098},
        {hint::RebuildPrintPicture, 1099},
        {hint::FanToPlateExchanger, 1100},
        {hint::SupplyFanPlacement, 1111},
        {hint::ReturnFanPlacement, 1112},
        {hint::SectionPairing, 1113},
        {hint::FanSectionsChanged, 1114},
        {hint::FanViewRefresh, 1118},
        {hint::PlenumRefresh, 1122},
        {hint::PlenumRefresh1123, 1123},
        {hint::DesignConditionsChanged, 1130},
        {hint::ControlsChanged, 1133},
        {hint::ProductionToFanView, 1134},
        {hint::SizeWizardTreatment, 1135},
        {hint::CoilOrRegenerativeCommand, 1137},
        {hint::ModuleSplitDone, 1225},
        {hint::ModuleSplitSection, 1230},
        {hint::RotaryRecoveryNotice, 1309},
        {hint::PlenumRefresh1123, 1123},
        {hint::OWNMSG_WINDOWS_ONTEST, 1090},
        {hint::TestRun, 1090},
    };
    // Several names may map to one number, as OWNMSG_WINDOWS_ONTEST and TestRun do with 1090; an
    // observer that compares numbers cannot tell such names apart.
    for (const auto& [code, number] : hints)
        EXPECT_EQ(code, number);
}

// The result and the captured arguments are checked right after send returns, which works only
// because the handler has already run inside the call.
TEST(MessageBus, SendsSynchronouslyWithBothArgumentsAndResult) {
    MessageBus bus;
    // With no listener the answer is 0, which is also a value a handler may return; hasListener is
    // what tells the two apart.
    EXPECT_EQ(bus.send(msg::InsertSection, 5, 65000), 0); // nobody listens

    // Both start at 0 and the values sent later are not 0, so a handler that was never called
    // would show.
    WParam gotW = 0;
    LParam gotL = 0;
    // The handler captures these locals by reference, so it must not be called after they are
    // gone; the Connection c is declared after them and is therefore destroyed first.
    auto c = bus.listen(msg::InsertSection, [&](unsigned code, WParam w, LParam l) -> LResult {
        EXPECT_EQ(code, msg::InsertSection);
        gotW = w;
        gotL = l;
        return 77;
    });
    // Arguments are pointer-sized: a pointer survives the trip.
    int window = 0;
    // If LParam were narrower than a pointer, the address would lose bits here and the comparison
    // of gotL would fail.
    const auto asParam = reinterpret_cast<LParam>(&window);
    EXPECT_EQ(bus.send(msg::InsertSection, -1, asParam), 77);
    EXPECT_EQ(gotW, -1);
    EXPECT_EQ(gotL, asParam);
    EXPECT_EQ(bus.send(msg::DeleteSection), 0); // other code: nobody

    // Disconnecting by hand ends the registration at once; c itself lives on to the end of the
    // test, and its later destruction must do no harm.
    c.disconnect();
    EXPECT_FALSE(bus.hasListener(msg::InsertSection));
    EXPECT_EQ(bus.send(msg::InsertSection, 1, 2), 0);
}

// One message gets one answer: listeners for the same code are not all called with their results
// combined, the newest one replies. Here 2 hides 1 until the inner block ends.
TEST(MessageBus, NewestListenerAnswersAndOlderTakesOverWhenItGoes) {
    MessageBus bus;
    auto older = bus.listen(msg::RefreshUnitView, [](unsigned, WParam, LParam) -> LResult { return 1; });
    {
        // The result has to be kept in a variable: the end of this block destroys newer, and that
        // alone is what removes the listener.
        auto newer = bus.listen(msg::RefreshUnitView, [](unsigned, WParam, LParam) -> LResult { return 2; });
        EXPECT_EQ(bus.send(msg::RefreshUnitView), 2);
    }
    EXPECT_EQ(bus.send(msg::RefreshUnitView), 1);
}

// Traces a nested send: InsertSection with 4 sends Recalculate with 4, gets 4 * 10 = 40 and
// returns 41. The second send finds no listener and yields 0, so calls stays at 1.
TEST(MessageBus, HandlerMayDropItselfAndSendAgain) {
    MessageBus bus;
    // Declared before the handler is registered because the handler captures it by reference to
    // disconnect itself.
    Connection self;
    int calls = 0;
    auto inner = bus.listen(msg::Recalculate, [](unsigned, WParam w, LParam) -> LResult { return w * 10; });
    self = bus.listen(msg::InsertSection, [&](unsigned, WParam w, LParam) -> LResult {
        ++calls;
        // After this line the handler still reads its captures and w, so the bus has to keep the
        // function object alive until the call returns, even though it is no longer registered.
        self.disconnect(); // the running function must stay valid
        return bus.send(msg::Recalculate, w) + 1;
    });
    EXPECT_EQ(bus.send(msg::InsertSection, 4), 41);
    EXPECT_EQ(bus.send(msg::InsertSection, 4), 0);
    EXPECT_EQ(calls, 1);
}

// A Connection must notice that its bus has been destroyed; one that kept a plain pointer to the
// bus would follow it into freed memory here.
TEST(MessageBus, ConnectionMayOutliveTheBus) {
    Connection c;
    {
        MessageBus bus;
        // Moves the registration into the outer variable, so that it is still held when the bus is
        // destroyed at the end of the block.
        c = bus.listen(1, [](unsigned, WParam, LParam) -> LResult { return 1; });
    }
    c.disconnect(); // nothing to reach any more, and no crash
    EXPECT_FALSE(c.connected());
}

namespace {
// Answers 1 for SectionCaption and 0 for the rest, so a test can tell a delivered message from one
// that reached nobody. The last message is kept whole for comparison.
struct View : CMessageTarget {
    LResult OnMessage(unsigned code, WParam w, LParam l) override {
        last = {code, w, l};
        return code == msg::SectionCaption ? 1 : 0;
    }
    std::tuple<unsigned, WParam, LParam> last{};
};
} // namespace

TEST(MessageTarget, ReachesLiveTargetsOnlyAndAnswersZeroForNull) {
    auto view = std::make_unique<View>();
    // The plain address is kept on purpose: it is used again after the object has been destroyed.
    CMessageTarget* address = view.get();
    EXPECT_EQ(SendMessage(address, msg::SectionCaption, 3, 4), 1);
    EXPECT_EQ(view->last, std::make_tuple(msg::SectionCaption, WParam{3}, LParam{4}));
    // The view does receive this one and answers 0 itself, so a 0 from SendMessage does not prove
    // that the target was missing.
    EXPECT_EQ(SendMessage(address, msg::SectionToView, 1, 0), 0);
    view.reset();
    // The object is gone, so isLive has to decide from the address alone and must not read through
    // it.
    EXPECT_FALSE(CMessageTarget::isLive(address));
    EXPECT_EQ(SendMessage(address, msg::SectionCaption, 3, 4), 0); // destroyed: not called
    EXPECT_EQ(SendMessage(nullptr, msg::SectionCaption), 0);
}

// SendMessage without a target goes to the program-wide bus returned by messageBus(). That bus is
// shared by the tests in this process, so the listener must not outlast this one; c removes it on
// leaving.
TEST(MessageBus, ProgramBusThroughSendMessage) {
    auto c =
        messageBus().listen(msg::CheckInspections, [](unsigned, WParam, LParam) -> LResult { return -1; });
    EXPECT_EQ(SendMessage(msg::CheckInspections), -1);
}

namespace {
// Records first and runs onUpdate last, so the action a test plugs in can already rely on the
// recorded hint, sender and payload.
struct HintView : CHintObserver {
    void OnUpdate(CHintObserver* sender, long hint, CHintObj* payload) override {
        received.push_back(hint);
        lastSender = sender;
        lastPayload = payload;
        if (onUpdate) onUpdate();
    }
    std::vector<long> received;
    // Borrowed pointers, good only while the test keeps the sender and the payload alive.
    CHintObserver* lastSender = nullptr;
    CHintObj* lastPayload = nullptr;
    std::function<void()> onUpdate;
};
} // namespace

// Three views push 1, 2 and 3 when called. With b as the sender the order must be 1, 3: attach
// order, with the sender left out.
TEST(UpdateHints, BroadcastsToAllButTheSenderInAttachOrder) {
    UpdateHints hints;
    std::vector<int> order;
    HintView a, b, c;
    a.onUpdate = [&] { order.push_back(1); };
    b.onUpdate = [&] { order.push_back(2); };
    c.onUpdate = [&] { order.push_back(3); };
    // The connections are declared after the views and the hints object, so they are destroyed
    // first and no view is still attached when it goes.
    auto ca = hints.attach(&a);
    auto cb = hints.attach(&b);
    auto cc = hints.attach(&c);
    // The refused second attach returns an unconnected Connection. Its destruction must not detach
    // the first registration of a, which is why the count is still 3 afterwards.
    EXPECT_FALSE(hints.attach(&a).connected()); // twice: no effect
    EXPECT_EQ(hints.viewCount(), 3);

    CVentHint fan(true, 0, 7);
    // The payload is passed as a pointer to a local, so it has to be used during the call; a view
    // that kept it would be left with a dangling pointer.
    hints.UpdateAllViews(&b, hint::RecalcFan, &fan);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(b.received.empty());
    // Receivers get a CHintObj pointer and find the concrete type with dynamic_cast, which gives
    // null for a payload of another type.
    auto* got = dynamic_cast<CVentHint*>(a.lastPayload);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->m_bRipresa, 1);
    EXPECT_EQ(got->m_bValue, 7);
    EXPECT_EQ(a.lastSender, &b);

    hints.UpdateAllViews(nullptr, hint::SectionsLoaded); // the model sends: no sender, no payload
    EXPECT_EQ(c.received, (std::vector<long>{hint::RecalcFan, hint::SectionsLoaded}));
    EXPECT_EQ(c.lastPayload, nullptr);
}

// Changes the set of views while a broadcast is running: a removed view must not be called even if
// its turn was still to come, and an added one must wait.
TEST(UpdateHints, ViewDetachedDuringBroadcastIsNotCalled) {
    UpdateHints hints;
    HintView a, b, late;
    Connection cb, clate;
    auto ca = hints.attach(&a);
    cb = hints.attach(&b);
    a.onUpdate = [&] {
        cb.disconnect();             // b goes away before its turn
        clate = hints.attach(&late); // joins from the next broadcast
    };
    hints.UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_TRUE(b.received.empty());
    EXPECT_TRUE(late.received.empty());
    // Cleared so that the second broadcast does not run the attach and detach steps again.
    a.onUpdate = nullptr;
    hints.UpdateAllViews(nullptr, hint::OptionsChanged);
    EXPECT_EQ(late.received, (std::vector<long>{hint::OptionsChanged}));
}

// The two-argument form takes the low half first. A single -1 has all its bits set, so each 16-bit
// half reads as 0xFFFF, that is 65535 and not -1.
TEST(CHintObj, CarriesTwoHalves) {
    CHintObj drawing(std::uint16_t{4}, std::uint16_t{1001});
    EXPECT_EQ(drawing.Low(), 4);
    EXPECT_EQ(drawing.High(), 1001);
    CHintObj negative(-1);
    EXPECT_EQ(negative.Low(), 0xFFFF);
    EXPECT_EQ(negative.High(), 0xFFFF);
}
