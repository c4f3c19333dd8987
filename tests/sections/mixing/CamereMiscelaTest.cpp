// The damper box: the factory's types, its linked boxes and their links.
#include "sections/mixing/CamereMiscela.h"
#include "sections/framework/SectionKinds.h"

#include <gtest/gtest.h>

using namespace zan;

TEST(CamereMiscela, TheFactoryMakesTheBoxForItsThreeTypes) {
    for (int tipo : {6, 7, 8}) {
        SCOPED_TRACE(tipo);
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(tipo);
        ASSERT_TRUE(s);
        auto* box = dynamic_cast<CCamereMiscela*>(s.get());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->IdSezione, tipo);
    }
}
