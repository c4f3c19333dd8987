// The safety multiplier of a selection: 1 - SafetyFactor / 100 within
// -50..50 percent; any other factor (one that is not a number too) is reset
// to 0 and gives 1.
#include "platecalc/com/Piastre.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ostrel;

TEST(SafetyMultiplier, WithinTheRangeOrResetToZero) {
    IPiastre* p = nullptr;
    ASSERT_EQ(CreateComObject<CPiastre>(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p)), S_OK);
    CPiastre* piastre = static_cast<CPiastre*>(p);
    struct Case {
        double factor, multiplier, readBack;
    };
    // By hand: 1 - 50/100 = 0.5, 1 + 50/100 = 1.5, 1 - 10/100 = 0.9,
    // 1 - 0 = 1; the ends -50 and 50 are inside.
    const Case cases[] = {
        {50.0, 0.5, 50.0}, {-50.0, 1.5, -50.0},      {10.0, 0.9, 10.0},
        {0.0, 1.0, 0.0},   {50.5, 1.0, 0.0},         {-50.5, 1.0, 0.0},
        {900.0, 1.0, 0.0}, {std::nan(""), 1.0, 0.0}, {-1.0e300, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        ASSERT_EQ(p->put_SafetyFactor(c.factor), S_OK);
        EXPECT_DOUBLE_EQ(piastre->GetSafetyMultiplier(), c.multiplier);
        double back = -1.0;
        ASSERT_EQ(p->get_SafetyFactor(&back), S_OK);
        EXPECT_EQ(back, c.readBack);
    }
    p->Release();
}
