/*
 * Loads the channel dimensions of a plate size into the shared EngineState and derives velocity,
 * friction factor and Nusselt number for it. ChannelVelocity reads whatever SetChannelGeometry
 * stored last, so the geometry of the same series and size must be loaded first. ChannelFriction
 * and ChannelNusselt depend on their arguments alone.
 */
#include "platecalc/engine/ChannelModel.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

namespace {

// Channel dimensions of sizes 3 to 6 (index size - 3).
struct ChannelSize {
    double waveLength;
    double baseWidth;
    double topWidth;
    double sideSeal;
    double plateSize;
    double thickness;
    short platesPerMetre10;
    // Each pitch in the table is 1000 mm divided by the plates per metre beside it, as in 1000 /
    // 667 = 1.49925. The two must be changed together.
    double pitch10;
    short platesPerMetre11;
    double pitch11;
    short channelsPerGap;
    double freeHeight11;
};
constexpr ChannelSize kChannelSizes[4] = {
    {12.5, 3.0, 2.0, 20.0, 300.0, 0.1, 667, 1.4992503748125936, 556, 1.7985611510791366, 24, 162.0},
    {17.0, 7.5, 3.0, 30.0, 400.0, 0.12, 444, 2.2522522522522523, 444, 2.2522522522522523, 23, 215.0},
    {17.0, 7.5, 3.0, 30.0, 500.0, 0.12, 392, 2.5510204081632653, 392, 2.5510204081632653, 29, 297.0},
    {17.0, 7.5, 3.0, 30.0, 600.0, 0.12, 378, 2.6455026455026456, 378, 2.6455026455026456, 35, 333.0},
};

// Channel cross-section of the loaded geometry, mm2.
double LoadedChannelArea(const EngineState& st) {
    return ChannelArea2(st.ChWaveLength / 2.0, st.ChPitchMm, st.ChPlateThickness, st.ChBaseWidth,
                        st.ChTopWidth);
}

} // namespace

short SetChannelGeometry(short series, short size) {
    if (series != 10 && series != 11) {
        return 0;
    }
    if (size < 3 || size > 6) {
        return series == 10 ? 0 : size;
    }
    const ChannelSize& c = kChannelSizes[size - 3];
    EngineState& st = State();
    // Series 11 size 3 has no corrugation wavelength, channel count or
    // diameter of its own: the previous values stay.
    const bool full = series == 10 || size != 3;
    if (full) {
        st.ChWaveLength = c.waveLength;
    }
    st.ChBaseWidth = c.baseWidth;
    st.ChTopWidth = c.topWidth;
    st.ChSideSeal = c.sideSeal;
    st.ChMargin = 0.0;
    st.ChPlateSize = c.plateSize;
    // Plate size less the seals on both sides: size 4 gives 400 - 2 * 30 = 340 mm.
    st.ChNetWidth = st.ChPlateSize + 2.0 * st.ChMargin - 2.0 * st.ChSideSeal;
    st.ChPlateThickness = c.thickness;
    st.ChPlatesPerMetre = series == 10 ? c.platesPerMetre10 : c.platesPerMetre11;
    st.ChPitchMm = series == 10 ? c.pitch10 : c.pitch11;
    if (full) {
        st.ChChannelsPerGap = c.channelsPerGap;
        // Derived from the wavelength, pitch, thickness and widths stored above, so it must follow
        // those assignments.
        st.ChHydraulicDiameter = ChannelDiameter(st.ChWaveLength / 2.0, st.ChPitchMm, st.ChPlateThickness,
                                                 st.ChBaseWidth, st.ChTopWidth);
    }
    // Series 10 does not use the free height and leaves the earlier value in place.
    if (series == 11) {
        st.ChFreeHeight = c.freeHeight11;
    }
    return size;
}

short Series10PlatesPerMetre(short size) {
    if (SetChannelGeometry(10, size) == 0) {
        return 0;
    }
    return State().ChPlatesPerMetre;
}

double ChannelVelocity(double flow, short series, short size, short pitch, double packLength) {
    if (series == 10) {
        const int n = PackPlateCount(packLength, series, size, pitch);
        const EngineState& st = State();
        // Half of the gaps belong to each stream: 100 plates with 24 channels per gap give 1200
        // channels. The integer division drops an odd half.
        const int k = (n * st.ChChannelsPerGap) / 2;
        // Converts m3/h to m3/s and the channel area from mm2 to m2.
        return flow / 3600.0 / (LoadedChannelArea(st) / 1000000.0 * k);
    }
    if (series == 11) {
        // Series 11 is rated on the open face, pack length times free height, and not on single
        // channels. For size 4, 3600 m3/h through a pack of 1000 mm gives 1 / 1 / 0.215 = 4.65
        // m/s.
        return flow / 3600.0 / (packLength / 1000.0) / (State().ChFreeHeight / 1000.0);
    }
    return 0.0;
}

// A laminar-like term in 1 / re plus a constant, so re must not be zero. Size 3 at re = 1000 gives
// (0.06201 + 0.0376) * 1.05 = 0.1046.
double ChannelFriction(short size, double re) {
    switch (size) {
    case 3:
        return (62.01 / re + 0.0376) * 1.05;
    case 4:
    case 5:
        return (95.744 / re + 0.0692) * 0.93;
    case 6:
        return (48.971 / re + 0.0915) * 1.03;
    default:
        return 0.0;
    }
}

double ChannelNusselt(short series, short size, double re, double /*t*/) {
    if (series != 10) {
        return 0.0;
    }
    if (size == 3) {
        return 1.375 * 0.1222 * std::pow(re, 0.5311);
    }
    if (size >= 4 && size <= 6) {
        return 1.36 * 0.1362 * std::pow(re, 0.581);
    }
    return 0.0;
}

} // namespace ostrel
