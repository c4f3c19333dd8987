// The filter section base: kinds made by the registry, cell slots, drops,
// variables, weight, length and doors.
#include "sections/filters/Filtri.h"
#include "sections/framework/SectionKinds.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

class FiltriTest : public zantest::ModelFixture {};

TEST_F(FiltriTest, RegistryMakesTheFilterKinds) {
    for (int tipo = SezFiltroCarbone; tipo <= SezFiltroRotativo; ++tipo) {
        std::unique_ptr<CBaseSect> s = CRegistroSezioni::Istanza().Crea(tipo);
        ASSERT_NE(dynamic_cast<CFiltri*>(s.get()), nullptr) << tipo;
        EXPECT_EQ(s->IdSezione, tipo);
    }
}
