/*
 * Feeds RepaintPacer made-up times instead of waiting, so the result does not depend on machine
 * speed.
 */
#include "platform/ui/RepaintPacer.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace std::chrono_literals;

TEST(RepaintPacer, PaintsTheFirstChangeAndThenAtMostOnceAnInterval) {
    RepaintPacer pacer(50ms);
    const RepaintPacer::Clock::time_point t0{};
    struct Case {
        std::chrono::milliseconds at;
        bool due;
    };
    // Each due change restarts the interval; the changes between are left.
    const Case cases[] = {{0ms, true},   {1ms, false},  {49ms, false}, {50ms, true},
                          {60ms, false}, {99ms, false}, {100ms, true}, {400ms, true}};
    for (const Case& c : cases)
        EXPECT_EQ(pacer.Due(t0 + c.at), c.due) << c.at.count() << " ms";
    // The change at 400 ms has just painted, so without this reset 401 ms would fall inside the
    // interval and be refused.
    pacer.Reset();
    EXPECT_TRUE(pacer.Due(t0 + 401ms)) << "after a reset the next change paints at once";
    EXPECT_FALSE(pacer.Due(t0 + 402ms));
}
