#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"

#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

namespace zan {
namespace {

TEST(CommandTable, ACommandWithoutHandlerStaysDisabledAndDoesNotRun) {
    QWidget owner;
    CCommandTable table(&owner);
    EXPECT_FALSE(table.Action(32777)->isEnabled());
    EXPECT_FALSE(table.Execute(32777));
    int runs = 0;
    table.SetHandler(32777, [&] { ++runs; });
    table.SetUpdateHandler(32777, [](CCommandTable::State& s) { s.enabled = false; });
    table.UpdateAll();
    EXPECT_FALSE(table.Execute(32777));
    table.SetUpdateHandler(32777, [](CCommandTable::State&) {});
    table.UpdateAll();
    EXPECT_TRUE(table.Execute(32777));
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace zan

#include "tests/ui/FrameFixture.h"

namespace zantest {
namespace {

using MainFrameStart = FrameFixture;

TEST_F(MainFrameStart, TheFrameIsCreatedOnAStartedProgram) {
    EXPECT_NE(frame->Offer(), nullptr);
    EXPECT_EQ(frame->ProductLine(), 1);
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

} // namespace
} // namespace zantest
