#pragma once
// The staged line-1 catalogue and the English texts for the section pages'
// window tests; both emptied after each test.
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zantest {

class StagedPagesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(macchine.open(stage("archivi/macchine.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(prezzi.open(stage("archivi/prezzi.mdb"), zan::db::Access::ReadOnly));
        ASSERT_TRUE(zan::theCatalogoSezioni().Carica(macchine, prezzi));
        zan::text::SetArchiveFolder(stage("archivi"));
        ::theTextTable.Open(QStringLiteral("English"), 0);
    }
    void TearDown() override {
        ::theTextTable.Close();
        zan::text::SetArchiveFolder(QString());
        zan::theCatalogoSezioni().Svuota();
    }
    zan::db::Database macchine, prezzi;
};

} // namespace zantest
