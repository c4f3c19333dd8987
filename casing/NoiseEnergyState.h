#pragma once
// The unit's noise and energy figures: the Eurovent class, the noise table and
// the ErP, SFP and Ecodesign figures.
// Owned by casing/EuroventClass.cpp, UnitNoise.cpp and ErpChecks.cpp; COffer
// derives from it.
#include "casing/EuroventClass.h"

#include <array>
#include <functional>
#include <memory>

namespace zan {

class CBaseSect;
namespace grid {
class GridParam;
}

struct OffertaRumoreEnergia {
    // The Eurovent class figures (CalcolaClasseEurovent).
    infoClasseEurovent Eurovent;
    // The noise table: rows 0 and 1 the supply fan at side A and B, 2 and 3
    // the return fan, 4 the spectrum the loudest fan radiates, 5 to 11 zero.
    // Values 0 to 7 of a row are the octave bands 63 Hz to 8 kHz (dB), 8 the
    // A-weighted total (dB(A)), 9 unused.
    std::array<std::array<double, 10>, 12> TabellaRumore{};
    // 0 supply SFP part, 1 return SFP part, 2 and 3 recovery drops (return,
    // supply), 4 supply internal drop, 5 supply fan system efficiency, 6
    // supply absorbed power (kW), 7 supply pressure sum, 8 return internal
    // drop, 9 return efficiency, 10 return absorbed power, 11 return pressure
    // sum, 12 SFPint (-1 not applicable).
    std::array<double, 13> DatiErP{};
    double EfficienzaErP = 0, LimiteSFP2016 = 0, LimiteSFP2018 = 0;
    // Filled with DatiErP: the heat the heating sections of the supply and
    // of the return line give in their design case (kW), and the recovery
    // efficiency (fraction) of the supply and of the return air.
    double PotenzaRiscaldamentoMandata = 0, PotenzaRiscaldamentoRipresa = 0;
    double EfficienzaRecuperoMandata = 0, EfficienzaRecuperoRipresa = 0;
    int NumBatterieRecuperoErP = 0;
    double RendimentoTargetErP = 0, RendimentoVentilatoreErP = 0;
    unsigned char ScambioPortateErP = 0; // the wizard swapped the fans' flows
    // The maker of the filter corrections' temporary filter section (the
    // section registry when empty).
    std::function<std::unique_ptr<CBaseSect>(int tipo)> CreaFiltroErP;

    // Appends the Eurovent lines below the grid's last row: labels in column
    // 1, winter figures in column 2, summer ones in column 3 when `estate` is 1.
    void FillGrigliaEurovent(grid::GridParam& griglia, int estate) const;
    // 2 when the fan meets the 2018 fan-efficiency target, 1 when it meets
    // only the 2016 one, 0 otherwise (also without absorbed power).
    short CheckRendimentoVentilatoreErP(CBaseSect* fan);
};

} // namespace zan
