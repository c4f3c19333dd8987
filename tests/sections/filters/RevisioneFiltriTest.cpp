// A second reading of the filter sections: cases where the sections
// departed from their rules.
#include "tests/sections/filters/FiltriTipiFixture.h"

using namespace zan;
using namespace zantest;

namespace {

class RevisioneFiltriTest : public FiltriUnitaFixture {};

} // namespace

TEST_F(RevisioneFiltriTest, PreparedOnlyRollFilterHasNoBandsAfterAnotherOptionChanged) {
    // The roll filter clears its prepared-only mark on any option change, but
    // its prepared option still holds the prepared value: no bands.
    auto* rotativo = AggiungiFiltro<CFiltriRotativi>();
    ASSERT_TRUE(rotativo->CaricaAccessoriCatalogo());
    ASSERT_TRUE(rotativo->SetValoreAccessorio(19, 48));
    rotativo->UpdateImmagine(19, 48);
    rotativo->UpdateImmagine(166, 442);
    ASSERT_FALSE(rotativo->SoloPredisposizione);
    rotativo->IdPerdite = 11;
    rotativo->LoadAttenuazione(0, 0);
    for (double a : rotativo->Attenuazioni)
        EXPECT_EQ(a, 0);
    // With a value other than the prepared one the row's bands load.
    ASSERT_TRUE(rotativo->SetValoreAccessorio(19, 1161901));
    rotativo->UpdateImmagine(19, 1161901);
    rotativo->LoadAttenuazione(0, 0);
    EXPECT_EQ(rotativo->Attenuazioni[7], 3);
}
