#include <gtest/gtest.h>
#include <QFileInfo>
#include "tests/support/TestSupport.h"

TEST(Stage, ProgramIsStaged) {
    EXPECT_TRUE(QFileInfo(zantest::stage("zan")).isExecutable());
}
