#pragma once
// The geometry of one plate pack as the ratings take it: its series and size
// code, the side of its square plates, its plate pitch (code and value) and
// its length along the plates. Lengths in mm.

namespace ostrel {

struct PackGeometry {
    short series = 0;
    short model = 0;
    double plateSide = 0.0;
    short pitchCode = 0;
    double pitchMm = 0.0;
    double length = 0.0;
};

} // namespace ostrel
