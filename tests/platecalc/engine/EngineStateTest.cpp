/*
 * Overwrites two fields of the module-wide state and checks that ResetEngineState restores them,
 * along with the month and year left untouched.
 */
#include "platecalc/engine/EngineState.h"

#include <gtest/gtest.h>

namespace {

TEST(EngineState, ResetPutsBackTheValuesAtLoad) {
    ostrel::State().SafetyMultiplier = 3.5;
    ostrel::State().ReleaseDay = 1;
    ostrel::ResetEngineState();
    EXPECT_EQ(ostrel::State().SafetyMultiplier, 1.0);
    EXPECT_EQ(ostrel::State().ReleaseDay, 21);
    EXPECT_EQ(ostrel::State().ReleaseMonth, 5);
    EXPECT_EQ(ostrel::State().ReleaseYear, 25);
}

} // namespace
