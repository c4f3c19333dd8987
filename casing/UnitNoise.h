#pragma once
// What the unit's noise calculation reads and writes of a fan section
// (type 21), and the A-weighted total of an octave-band row. Bands are
// eight values in the order 63, 125, 250, 500, 1000, 2000, 4000, 8000 Hz, dB.
#include <array>

namespace zan {

using BandeOttava = std::array<double, 8>;

// The fan's noise accumulators, zeroed and filled by the unit's noise
// calculation: the summed length of the sections on side A (before the fan
// in drawing order) and side B, mm, and the spectra less their attenuations.
struct AccumuloRumore {
    std::array<double, 2> Lunghezza{};
    std::array<BandeOttava, 2> Spettro{};
};

// A fan section implements this beside its LoadAttenuazione (side, 0),
// which leaves in the section's band array its sound power at side A (0) or
// B (1) with the sign turned, so that spectrum - band array is the level at
// that opening. A fan section without it counts as a fan that makes no
// noise of its own.
class IRumoreVentilatore {
public:
    virtual ~IRumoreVentilatore() = default;
    virtual AccumuloRumore& GetAccumuloRumore() = 0;
    // The spectrum radiated through the casing, dB.
    virtual BandeOttava GetSpettroIrradiato() const = 0;
    // The four overall sound levels stored with the selected fan, dB.
    virtual std::array<double, 4> GetLivelliSonori() const = 0;
};

// The A-weighting corrections subtracted from each band before the
// energetic sum (the 4 kHz term is 1.1 on purpose).
inline constexpr BandeOttava kCorrezioniPesaturaA = {26.2, 16.1, 8.6, 3.2, 0.0, -1.2, -1.1, 1.1};

// 10 log10 of the sum of 10^((band - correction) / 10), dB(A); 0 when the
// sum is not above 0 or the total is 10 or less (an all-zero row gives
// about 7), and 0 for a band that is not a finite number.
double TotalePesatoA(const double* bande);

} // namespace zan
