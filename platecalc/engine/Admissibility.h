#pragma once
// Which exchanger series the material, options and height limit of a
// request admit, and for each admitted series the range of model codes the
// selection and the verification sweep; with the option rules of series 1,
// 2, 3 and 12 (series 10 has its rule with its own routines).

#include "platecalc/engine/Construction.h"

#include <array>

namespace ostrel {

struct SeriesRange {
    short series = 0;
    unsigned char admitted = 0;
    short firstModel = 0;
    short lastModel = 0;
    // Second model range, used by series 12 only.
    short secondFirstModel = 0;
    short secondLastModel = 0;
};

// Indexed by series code 1 to 12; entry 0 is not used.
using SeriesRangeTable = std::array<SeriesRange, 13>;

// The height limit of a request: the kind of dimension it limits and the
// limit (mm). A limit of 0 is no limit, a positive value asks for a model of
// exactly that dimension and a negative one is a ceiling on it.
struct HeightLimit {
    short kind = 0;
    double limit = 0.0;
};

// Fills the table (every entry gets its series code, admitted 0 and a first
// range 0..0 first; the second ranges are kept unless written) and returns
// whether some admitted series has a model range for the construction's
// material, temperature class, by-pass type, options and hospital version.
// series 0 asks for every series. A series code outside 0 to 12 or a height
// limit that is not a number admits nothing.
bool SeriesAdmissibility(const Construction& construction, short series, const HeightLimit& height,
                         SeriesRangeTable& table, short pitch);

bool Serie1Allowed(short opzioneAZ, short opzionePV, short opzioneCS);
bool Serie2Allowed(short temperatureRange, short byPassKind, short opzioneRF, short opzioneXS,
                   short opzioneOspedale, short pitch);
bool Serie3Allowed(short opzioneAZ, short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS,
                   short opzioneOspedale);
// Also false for the by-pass kinds series 12 cannot take and for the damper
// finish settings 3 and above 4.
bool Serie12Allowed(short opzioneAZ, short opzionePV, short opzioneCS, short opzioneRF, short opzioneXS,
                    short opzioneOspedale, short byPassKind);

} // namespace ostrel
