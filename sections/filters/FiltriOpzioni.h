#pragma once
// The option and value ids through which each filter kind is chosen, and the
// catalogue numbers (VAL1 to VAL3) of a chosen value. Private to the filter
// kinds and their texts.
#include <array>

namespace zan {

class CBaseSect;

namespace filtri {

// The ids one filter kind tests; -1 where the kind has no such option.
struct OpzioniTipo {
    int tipo = 0;
    int predisposizione = -1, valorePredisposizione = -1; // frame prepared, no cells
    int efficienza = -1;                                  // VAL1 the class code, VAL2 the drop row
    int famiglia = -1;                                    // VAL1 the cell family (panel cells)
    int efficienzaPrefiltro = -1, senzaPrefiltro = -1;    // pre-filter class, its "none" value
    int famigliaPrefiltro = -1;
    int telaio = -1; // frame variant (VAL1)
    int manometro = -1, valoreManometro = -1, valorePressostato = -1;
    int reportA = -1;
    std::array<int, 3> valoriReportA{-1, -1, -1};
    int reportB = -1, valoreReportB = -1;
    int pannelloSpeciale = -1, valorePannelloSpeciale = -1;
    int doppiaMandata = -1, valoreDoppiaMandata = -1;
    int reportC = -1, valoreReportC = -1;
    std::array<int, 5> valoriManometroTesti{-1, -1, -1, -1, -1};
    // The options a kind applies again when its prepared-only option is cleared.
    std::array<int, 3> riapplica{-1, -1, -1};
};

// The ids of section type 9 to 14; null for another type.
const OpzioniTipo* Opzioni(int tipo);

// The VAL1, VAL2 and VAL3 of a value of an option of the section type in the
// option catalogue; false (and zeros) when the catalogue has no such value.
bool ValoriCatalogo(int tipo, int opzione, int valore, std::array<double, 3>& out);

} // namespace filtri
} // namespace zan
