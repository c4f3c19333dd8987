#pragma once
// A section's weight, pressure drop and sound attenuation: the octave-band
// attenuations, the forced face velocity, the centre of gravity, the
// pressure-drop id and accumulators.
// Owned by sections/framework/BaseSectWeight.cpp; CBaseSect derives from it.
#include "sections/framework/SectionRecords.h"

#include <array>

namespace zan {

struct SezionePesoPerdite {
    // Octave-band attenuations, dB.
    std::array<double, 8> Attenuazioni{};
    // The face velocity the pressure drop takes instead of the computed one (0
    // compute), and the centre of gravity (x, y, z and weight).
    double VelocitaForzata = 0;
    BaricentroInfo Baricentro;
    double OffsetX = 0; // x offset of the section in the unit
    // The pressure-drop id (-1 not yet looked up) and the pressure-drop accumulators.
    int IdPerdite = -1;
    std::array<int, 2> PerditeAccumulate{};
};

} // namespace zan
