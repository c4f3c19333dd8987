#pragma once
// What the engine tests share: a fixture that starts each test from the
// module's state at load, and the inputs that are not numbers.
#include "platecalc/engine/EngineState.h"

#include <gtest/gtest.h>

#include <limits>

namespace ostreltest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ostrel::ResetEngineState(); }
};

} // namespace ostreltest
