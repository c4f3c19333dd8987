#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

PiastreResult PiastreResults[kPiastreResultCount] = {};

void ClearResults() {
    for (PiastreResult& r : PiastreResults) {
        PiastreResult cleared;
        cleared.OpzioneFiancoSelected = r.OpzioneFiancoSelected;
        cleared.TipoFiancoChanged = r.TipoFiancoChanged;
        cleared.OpzioneCDselected = r.OpzioneCDselected;
        cleared.PotenzaSensibile = r.PotenzaSensibile;
        cleared.NumeroModuli = r.NumeroModuli;
        cleared.DP_ByPass = r.DP_ByPass;
        cleared.Calc_DryEta_bal_designT = r.Calc_DryEta_bal_designT;
        cleared.DPr_std = r.DPr_std;
        cleared.DPe_std = r.DPe_std;
        cleared.DP_diff_incremento = r.DP_diff_incremento;
        r = cleared;
    }
}

} // namespace ostrel
