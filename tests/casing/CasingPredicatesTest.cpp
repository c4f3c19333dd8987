/*
 * Builds small units from lists of section types and checks two questions about their sections:
 * whether one is a coil or humidifier, and whether it needs a drain pan. The first is a static
 * check on a lone section, so it needs no unit. The second depends on neighbours and decks, so
 * each case fills its own COffer through Componi, fetches the tested section and compares the
 * answer with the table. Both questions must answer false for a null pointer.
 */
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// A unit of plain sections of the given types, on the lower deck unless the
// type is negative (then on the upper deck).
void Componi(COffer& o, const std::vector<int>& tipi) {
    // Each section is inserted at the current count, so the unit keeps the order of the list. An
    // ASSERT here leaves only this helper: after a refused insertion the calling test still runs
    // on.
    for (int t : tipi) {
        auto s = std::make_unique<CBaseSect>();
        s->IdSezione = t < 0 ? -t : t;
        s->OnTop = t < 0 ? 1 : 0;
        ASSERT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
    }
    // Positions are renumbered once, after the last insertion. The drain pan test relies on them
    // and asserts GetPosizione before it asks anything.
    o.UpdatePosizioniSezioni();
}

} // namespace

TEST(CasingPredicates, CoilsAndHumidifiersAreTreatmentSections) {
    // Nine of the 32 types must answer true: 1 to 5, 17 to 19 and 29. The types beside those
    // ranges, such as 6, 16, 20 and 28, must answer false.
    for (int t = 1; t <= 32; ++t) {
        CBaseSect s;
        s.IdSezione = t;
        const bool atteso = (t >= 1 && t <= 5) || t == 29 || (t >= 17 && t <= 19);
        EXPECT_EQ(COffer::IsBatteriaOUmidificatore(&s), atteso) << t;
    }
    EXPECT_FALSE(COffer::IsBatteriaOUmidificatore(nullptr));
}

// The section under test is the one at `posizione` (1-based). A heating
// coil's neighbours are on its own deck, on both sides: the one at
// position 2 sees position 1 (read literally, the preceding section would
// only count from position 3 on).
TEST(CasingPredicates, ADrainPanUnderTheSectionsThatNeedOne) {
    // For a heating coil the cases add up to this: one cooling coil or humidifier beside it is
    // enough, on either side, unless the other neighbour is a heating coil. A recovery coil needs
    // a pan itself but gives none to the heating coil after it. Sections of the other deck are
    // skipped rather than counted: with a cooling coil, an upper fan and a heating coil, the
    // neighbour of position 3 is position 1.
    struct Case {
        const char* what;
        std::vector<int> tipi;
        int posizione;
        bool atteso;
    } cases[] = {
        {"cooling coil", {SezBatteriaFredda}, 1, true},
        {"evaporator", {SezFiltroCella, SezBatteriaEvap}, 2, true},
        {"steam humidifier", {SezUmidifVapore}, 1, true},
        {"pack humidifier", {SezUmidifPacco}, 1, true},
        {"nozzle humidifier", {SezUmidifUgelli}, 1, true},
        {"recovery coil", {SezBatteriaRecupero}, 1, true},
        {"electric heater between cooling coils",
         {SezBatteriaFredda, SezBatteriaElettrica, SezBatteriaFredda},
         2,
         false},
        {"filter after a cooling coil", {SezBatteriaFredda, SezFiltroCella}, 2, false},
        {"fan", {SezVentilatore}, 1, false},
        {"heating coil alone", {SezBatteriaCalda}, 1, false},
        {"heating coil between cooling coils",
         {SezFiltroCella, SezBatteriaFredda, SezBatteriaCalda, SezBatteriaFredda},
         3,
         true},
        {"condenser between cooling coils", {SezBatteriaFredda, SezBatteriaCond, SezBatteriaFredda}, 2, true},
        {"heating coil between a heating and a cooling coil",
         {SezFiltroCella, SezBatteriaCalda, SezBatteriaCalda, SezBatteriaFredda},
         3,
         false},
        {"heating coil between a cooling and a heating coil",
         {SezFiltroCella, SezBatteriaFredda, SezBatteriaCalda, SezBatteriaCalda},
         3,
         false},
        {"heating coil after a humidifier, at the end of its deck",
         {SezFiltroCella, SezUmidifPacco, SezBatteriaCalda},
         3,
         true},
        {"heating coil after a cooling coil, before a fan",
         {SezFiltroCella, SezBatteriaFredda, SezBatteriaCalda, SezVentilatore},
         3,
         true},
        {"heating coil after a filter, before a cooling coil",
         {SezFiltroCella, SezBatteriaCalda, SezBatteriaFredda},
         2,
         true},
        {"heating coil first, before a humidifier", {SezBatteriaCalda, SezUmidifVapore}, 1, true},
        {"heating coil after a filter, before a fan",
         {SezFiltroCella, SezBatteriaCalda, SezVentilatore},
         2,
         false},
        {"heating coil after the recovery coil",
         {SezFiltroCella, SezBatteriaRecupero, SezBatteriaCalda},
         3,
         false},
        {"heating coil at position 2 after a cooling coil", {SezBatteriaFredda, SezBatteriaCalda}, 2, true},
        {"heating coil at position 2 after a humidifier, before a fan",
         {SezUmidifVapore, SezBatteriaCalda, SezVentilatore},
         2,
         true},
        {"heating coil below a cooling coil of the other deck",
         {-SezBatteriaFredda, SezBatteriaCalda},
         2,
         false},
        {"heating coil after a cooling coil, a fan of the other deck between",
         {SezBatteriaFredda, -SezVentilatore, SezBatteriaCalda},
         3,
         true},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, c.tipi);
        // Positions count from 1 and GetSezione from 0, so position 3 is read at index 2.
        CBaseSect* s = o.GetSezione(c.posizione - 1);
        ASSERT_NE(s, nullptr) << c.what;
        ASSERT_EQ(s->GetPosizione(), c.posizione) << c.what;
        EXPECT_EQ(o.NeedsBacinella(s), c.atteso) << c.what;
    }
    COffer o;
    EXPECT_FALSE(o.NeedsBacinella(nullptr));
}
