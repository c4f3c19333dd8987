// A unit built from the palette with an absolute filter and sized by the
// size wizard, then checked: the filter needs an inspection section beside
// it. Without one it stays invalid (the message says the inspection is
// missing) and the unit has no price; an inspection placed from the palette
// before it, or one the check places after a filter asking for it (also
// while the palette's fan is not chosen yet), makes the unit ready to price.
#include "sections/filters/Filtri.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/PaletteUnit.h"

namespace zantest {
namespace {

using namespace zan;

struct Caso {
    const char* nome;
    std::vector<int> pulsanti;
    int opzione14; // -1 keeps the default
    int messaggio; // the filter's after the check
    bool pronta;   // the unit then prepares for pricing
};

class PaletteFilterPrice : public ShownFrameFixture, public ::testing::WithParamInterface<Caso> {};

// Buttons: 1092 panel filter, 1098 inspection, 1084 absolute filter, 1094 fan.
// The palette leaves a fan unselected: a unit with one is not ready to
// price, but the check still places the inspection its filter asks for.
const Caso kCasi[] = {
    {"NoInspection", {1092, 1084, 1094}, -1, 30065, false},
    {"InspectionPlacedBeforeIt", {1092, 1098, 1084, 1094}, -1, 0, true},
    {"TheFilterAsksForOne", {1092, 1084}, 37, 0, true},
    {"TheFilterAsksForOneBeforeAFanNotChosen", {1092, 1084, 1094}, 37, 0, true},
};

TEST_P(PaletteFilterPrice, AbsoluteFilterIsPricedOnceAnInspectionServesIt) {
    const Caso& c = GetParam();
    BuildFromPalette(*frame, c.pulsanti);
    const int at = IndiceDelTipo(offer(), SezFiltroAssoluto);
    ASSERT_GE(at, 0);
    auto* f = dynamic_cast<CFiltriAssoluti*>(offer().GetSezione(at));
    ASSERT_NE(f, nullptr);
    if (c.opzione14 > 0) {
        ASSERT_TRUE(f->SetValoreAccessorio(14, c.opzione14));
    }
    frame->OnCheckispez(0);
    QApplication::processEvents();
    EXPECT_EQ(f->IdMessaggio, c.messaggio);
    EXPECT_EQ(offer().PreparaSezioni(), c.pronta);
}

INSTANTIATE_TEST_SUITE_P(Casi, PaletteFilterPrice, ::testing::ValuesIn(kCasi),
                         [](const auto& info) { return std::string(info.param.nome); });

} // namespace
} // namespace zantest
