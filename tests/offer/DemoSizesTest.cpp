// The demo sizes of a machines database whose nominal flow does not fit its
// field: the size is left out (it was listed with a flow of 0, and one
// beyond 32 bits was converted with undefined behaviour).
#include "offer/DemoUnit.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

class DemoSizesNumbers : public zantest::ModelFixture {};

TEST_F(DemoSizesNumbers, ASizeWhoseFlowDoesNotFitIsNoSize) {
    const size_t all = DemoSizes().size();
    ASSERT_EQ(all, zantest::demo::kSizes.size());
    {
        db::Database db;
        ASSERT_TRUE(db.open(path("macchine.mdb"), db::Access::ReadWrite));
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE MACCHINE SET PORTATANOM = 4294967297 WHERE IDMACCHINA = ?"),
                    {zantest::demo::kMacchina050}));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE MACCHINE SET PORTATANOM = '1e999' WHERE IDMACCHINA = ?"),
                            {zantest::demo::kMacchina100}));
        ASSERT_TRUE(db.exec(QStringLiteral("UPDATE MACCHINE SET PORTATANOM = -1e19 WHERE IDMACCHINA = ?"),
                            {zantest::demo::kMacchina200}));
    }
    const std::vector<DemoSize> sizes = DemoSizes();
    ASSERT_EQ(sizes.size(), all - 3);
    EXPECT_EQ(sizes[0].idMacchina, zantest::demo::kMacchina025);
    EXPECT_EQ(sizes[0].portata, zantest::demo::kSizes[0].portata);
}

} // namespace
