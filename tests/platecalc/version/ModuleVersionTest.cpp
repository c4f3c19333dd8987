// The program's version reader finds the version libostrel.so carries, as
// start-up's version check reads it.
#include "foundation/util/ModuleVersion.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(OstrelVersion, ModuleVersionReads21_0_3_0) {
    zan::CModuleVersion v;
    ASSERT_TRUE(v.GetFileVersionInfo(zantest::stage(QStringLiteral("libostrel.so"))));
    EXPECT_EQ(v.major(), 21);
    EXPECT_EQ(v.minor(), 0);
    EXPECT_EQ(v.build(), 3);
    EXPECT_EQ(v.revision(), 0);
    EXPECT_EQ(v.fixedInfo().dwFileVersionMS, 0x00150000u);
    EXPECT_EQ(v.fixedInfo().dwFileVersionLS, 0x00030000u);
}

} // namespace
