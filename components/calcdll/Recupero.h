#pragma once
// The run-around recovery pair of the coil stand-in (calls 6, 7 and 11): two
// coils of the water family on one closed glycol loop, each rated by call 2's
// model, the loop temperatures solved so that the heat one air stream gives
// is the heat the other takes. CalcDll.h gives the blocks; the README the
// rules and the codes.
#include "components/calcdll/Proprieta.h"

#include <array>
#include <string>

namespace calcdll {

inline constexpr int kPosizioniCoppia = 80;
inline constexpr int kRisultatiCoppia = 200;

// One result block of the pair (200 values by position).
struct BloccoCoppia {
    std::array<double, kRisultatiCoppia> numero{};
    std::array<bool, kRisultatiCoppia> haNumero{};
    std::array<std::string, kRisultatiCoppia> testo{};
    std::array<bool, kRisultatiCoppia> haTesto{};

    void N(int i, double v);
    void T(int i, std::string s);
};

// What call 6 calculated: the design case (call 7) and, when asked and
// possible, the summer case (call 11).
struct Coppia {
    BloccoCoppia progetto;
    bool conEstate = false;
    BloccoCoppia estate;
};

// Call 6. 0, or a success code the callers accept silently (41120, then
// 41100), with the results in `out`; any other value is a failure and
// leaves nothing to read (2101 included: nothing to calculate).
int CalcolaCoppia(const double* richiesta, const Tabelle& t, Coppia& out);

// The Ecodesign reference of the efficiency and the drops of positions 69
// to 71: dry air, both coils at coil A's air flow, outdoor (coil A) 5 C,
// exhaust (coil B) 25 C: 20 K between the two streams.
inline constexpr double kTempEsternaErP = 5.0;
inline constexpr double kTempInternaErP = 25.0;
// The efficiency below which call 6 answers 41100 (the Ecodesign minimum of
// run-around coils).
inline constexpr double kEfficienzaMinimaErP = 0.68;

} // namespace calcdll
