// The palette's mixing-box and filter buttons insert the real kinds, the
// boxes with their linked boxes; the roll filter's button follows the
// brand's switch.
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Tests drive the frame's own palette by running its OnInitialUpdate again under a chosen setting,
// so one test can go through several switch values on the same buttons.
class PaletteKinds : public FrameFixture {
public:
    CSelSectionView* palette() const { return frame->m_wndWorkspace1->findChild<CSelSectionView*>(); }
    // The palette as it starts with the brand's roll-filter switch.
    CSelSectionView* start(int checkFiltroRotativo) {
        ::theConfigNumbers[QStringLiteral("CHECKFILTROROTATIVO")] = checkFiltroRotativo;
        // Both the switch and the drawings folder are set before OnInitialUpdate, so the update
        // runs with them in place.
        theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
        CSelSectionView* v = palette();
        // Without a palette the null goes back to the test, which asserts on it before touching a
        // button.
        if (v) v->OnInitialUpdate();
        return v;
    }
};

TEST_F(PaletteKinds, TheRollFilterButtonFollowsTheBrandSwitch) {
    CSelSectionView* v = start(1);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Button(1145)->isHidden()) << "switched off";
    // Same palette, updated again: the button hidden under 1 has to come back under 0, so the
    // update must show as well as hide.
    v = start(0);
    EXPECT_FALSE(v->Button(1145)->isHidden()) << "offered";
    v = start(-1);
    EXPECT_FALSE(v->Button(1145)->isHidden()) << "a brand without the switch offers it";
}

TEST_F(PaletteKinds, EachBoxAndFilterButtonInsertsItsRealKind) {
    struct Caso {
        int control, tipo;
        const char* classe;
        int collegate; // linked boxes
    };
    // The linked count leaves out the main box: 1153 expects 1 and 1090 expects 2, yet a click
    // adds a single section to the offer.
    const Caso casi[] = {
        {1089, SezCameraMiscela, "CCamereMiscela", 0},   {1153, SezCameraMiscela2, "CCamereMiscela", 1},
        {1090, SezCameraMiscela3, "CCamereMiscela", 2},  {1092, SezFiltroCella, "CFiltriACella", 0},
        {1093, SezFiltroTasca, "CFiltriATasca", 0},      {1083, SezFiltroCellaTasca, "CFiltriACellaTasca", 0},
        {1084, SezFiltroAssoluto, "CFiltriAssoluti", 0}, {1146, SezFiltroCarbone, "CFiltriCarboneAttivo", 0},
        {1145, SezFiltroRotativo, "CFiltriRotativi", 0},
    };
    // With the switch at 0 the roll filter's button 1145 is offered; at 1 its row would stop at
    // the isHidden check.
    CSelSectionView* v = start(0);
    ASSERT_NE(v, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.control);
        QToolButton* b = v->Button(c.control);
        ASSERT_NE(b, nullptr);
        ASSERT_FALSE(b->isHidden());
        // The offer keeps growing through the loop, so the count before the click is also the
        // index where the new section must land: at the end.
        const int prima = offer().GetNumSezioni();
        b->click();
        ASSERT_EQ(offer().GetNumSezioni(), prima + 1);
        CBaseSect* s = offer().GetSezione(prima);
        EXPECT_EQ(s->IdSezione, c.tipo);
        EXPECT_STREQ(s->GetRuntimeClass(), c.classe);
        EXPECT_FALSE(s->NomeSezione.trimmed().isEmpty());
        if (auto* box = dynamic_cast<CCamereMiscela*>(s)) {
            // Counts the links that are set, not which ones: for 1153 either one will do, for 1090
            // both must be there.
            EXPECT_EQ(int(box->Camera2 != nullptr) + int(box->Camera3 != nullptr), c.collegate);
            for (CCamereMiscela* l : {box->Camera2.get(), box->Camera3.get()})
                if (l) {
                    EXPECT_EQ(l->CameraPrincipale, box);
                }
        } else {
            // The rows that are not mixing boxes are all filters, so whatever fails the cast above
            // must derive from CFiltri.
            EXPECT_NE(dynamic_cast<CFiltri*>(s), nullptr);
        }
        // Views are looked up by section index, so the new section's view must sit at the same
        // position.
        EXPECT_NE(frame->m_arViews[size_t(prima)], nullptr) << "it has its view";
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

} // namespace
} // namespace zantest
