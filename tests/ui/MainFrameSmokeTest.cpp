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

TEST(CommandTable, ACommandAsksItsUpdateHandlerBeforeItRuns) {
    QWidget owner;
    CCommandTable table(&owner);
    int runs = 0;
    bool allowed = true;
    table.SetHandler(32778, [&] { ++runs; });
    table.SetUpdateHandler(32778, [&](CCommandTable::State& s) { s.enabled = allowed; });
    table.UpdateAll();
    // The state changed since the last update: the command does not run,
    // and its action follows.
    allowed = false;
    EXPECT_FALSE(table.Execute(32778));
    EXPECT_FALSE(table.Action(32778)->isEnabled());
    table.Action(32778)->setEnabled(true); // a stale button
    table.Action(32778)->trigger();
    EXPECT_EQ(runs, 0);
    allowed = true;
    EXPECT_TRUE(table.Execute(32778));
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
