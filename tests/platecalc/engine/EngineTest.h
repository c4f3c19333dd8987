#pragma once
// What the engine tests share: a fixture that starts each test from the
// module's state at load, and the inputs that are not numbers.
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/ResultArray.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace ostreltest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInf = std::numeric_limits<double>::infinity();

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { ostrel::ResetEngineState(); }
};

// A test of a routine that writes result records: every record cleared
// (again on each SetUp).
class RecordsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        results.assign(ostrel::kPiastreResultCount, ostrel::PiastreResult{});
    }
    std::vector<ostrel::PiastreResult> results;
};

// Runs an evaluation that appends to the records with the given last index
// and keeps the last index it leaves.
template <class Evaluation>
short OnRecords(ostrel::PiastreResult* records, short& last, Evaluation evaluate) {
    ostrel::ResultArray list{records, last};
    const short code = evaluate(list);
    last = list.lastIndex;
    return code;
}

} // namespace ostreltest
