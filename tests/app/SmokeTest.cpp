/*
 * Checks that the staged zan program exists and is executable.
 */
#include "tests/support/TestSupport.h"
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Stage, ProgramIsStaged) {
    EXPECT_TRUE(QFileInfo(zantest::stage("zan")).isExecutable());
}
