#pragma once
// The steam coil's calculation: the catalogue selection of line 2 and the
// direct calculation (line 1's automatic selection is the direct one on
// P40), each ending in the stored result and the common tail. The view
// reads and shows through IVistaBatteria and the selections record of the
// water coil (BatteriaSelezioni.h); a run without a view takes the record
// from the coil's own fields (SelezioniDaSezioneCond) and reaches every
// check and rule, the fin rule included.
#include "components/coilcalc/CoilComponent.h"
#include "sections/coils/BatteriaSelezioni.h"
#include "sections/framework/ConfigRecords.h"

#include <array>
#include <vector>

namespace zan {

class CBatteriaCondSect;

// The selections the steam page would show for the coil's fields: its one
// geometry (P40) or none, the fin and pitch of its lists, the tube index.
SelezioniBatteria SelezioniDaSezioneCond(const CBatteriaCondSect& sezione);
// The page's reading of its lists into the coil: as the water coil's
// (ApplicaSelezioni), without a geometry chosen the coil keeps its own, and
// the fluid is steam.
void ApplicaSelezioniCond(const SelezioniBatteria& selezioni, CBatteriaCondSect& sezione);

// The input checks: the first failing check shows its box (not in
// TestMode) and answers false; the design limits of the steam coil
// (limiti, or the start-up table) are warnings only, in MessaggioLimiti.
// May change TipoTubo (the steam rules).
bool CheckDatiCalcoloCond(CBatteriaCondSect& sezione, SelezioniBatteria& selezioni,
                          IVistaBatteria* vista = nullptr,
                          const std::vector<infoCfgLimiteCoil>* limiti = nullptr);

// Fills the request of a steam coil into a zeroed request. Also writes
// TipoUmgin, NBatt, MATTELAIO (the stainless tubes' frame), NCimp (a
// negative count becomes 0) and caps an outlet target above 60 C at 60.
void FillDatiCalcoloCond(CBatteriaCondSect& sezione, const SelezioniBatteria& selezioni,
                         coilcalc::Richiesta& richiesta, IVistaBatteria* vista = nullptr);

// The capacity factor of the direct way: the first coefficient of the
// [COEFFICIENTI] row of the steam coil; 1 when the table has no such row.
double FattorePotenzaVapore(const std::array<std::array<double, 5>, 7>& coefficienti);

// Stores a result of the component (the catalogue way or the direct one,
// whose fields differ: only the direct way keeps the steam state it found
// in place of the one given, the condensate drop and the dry air drop; its
// capacity carries the factor; the catalogue way takes the condensing
// temperature found), then the design values of RisultatiAggiuntivi. A result lacking a number
// the coil keeps is refused whole (its position in posizioneMancante) and
// leaves the coil as it was.
bool MemorizzaRisultatoVapore(CBatteriaCondSect& sezione, const coilcalc::Risultati& risultati, bool catalogo,
                              double fattorePotenza, int* posizioneMancante = nullptr);

// The calculate command of the steam coil page. Sends 1036 on every way out
// that changed the coil.
EsitoCalcoloBatteria CalcolaBatteriaCond(CBatteriaCondSect& sezione, SelezioniBatteria& selezioni,
                                         IVistaBatteria* vista = nullptr,
                                         const OpzioniCalcoloBatteria& opzioni = {});

// The treatment command's inlet of the steam coil (with the unit's
// treatment switch on): a post-heater takes the winter or summer inlet by
// the unit's post-calculation flag, a coil after a post-heater the summer
// one, any other the winter one; the winter flag follows.
void AggiornaTrattamentoCond(CBatteriaCondSect& sezione);

// The saturated steam pairs of the steam rules (bar absolute, C).
inline constexpr double kPressioneVaporeMassima = 6, kTempVaporeMassima = 158.68;
inline constexpr double kPressioneTuboAcciaio = 46.92, kTempTuboAcciaio = 260;
inline constexpr double kPressioneVaporeLimite = 85.88, kTempVaporeLimite = 300;

} // namespace zan
