#pragma once
// The damper part of a heat-recovery section's module drawing as a function
// of the section, the module record and the section's drawing values, so
// that the kinds' module drawings and the tests reach it with the values it
// leaves.
#include <array>

namespace zan {

class CRecuperatoreSect;
struct infoPannelliSezione;

// What the damper part of the module drawing leaves for the production
// drawing besides its CAD objects: the section's first and second drawing
// offsets, its two further drawing values (cleared at every drawing) and
// the executive-dimension flag of each damper (1 to 3; cleared where the
// drawing gives the damper its own dimensions).
struct ValoriDisegnoRecupero {
    double Offset1 = 0, Offset2 = 0;
    std::array<double, 2> Valori{};
    std::array<bool, 3> QuoteEsecutive{true, true, true};
};

// The dampers of the section in the module record: the side-by-side layout
// (views 0 and 1) or the stacked one, their executive dimensions and the
// section's dimension lines. False, and nothing drawn, without a module or
// a unit; a damper without positions is left out (logged).
bool DisegnaSerrandeModulo(CRecuperatoreSect& s, infoPannelliSezione* module, ValoriDisegnoRecupero& valori);

} // namespace zan
