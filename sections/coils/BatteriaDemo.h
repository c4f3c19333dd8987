#pragma once
// The coils' stand-in calculations until the water coil's own calculation
// exists: a demo unit's coil takes the selection of one call of the coil
// component (rows given, circuits chosen under the maximum fluid drop), and a
// loaded coil, which keeps its rows and circuits but not its figures, is
// rated again by one call with them.
#include <QString>

class QTextStream;

namespace zan {

class CBatteriaSect;
class COffer;

// The rows the demo selection gives a cooling and a heating coil.
inline constexpr int kRanghiDemoFredda = 4, kRanghiDemoCalda = 2;

// Selects the coil from its present inputs with one call of the bound coil
// component and stores the result; the coil's figures then carry this
// demo selection. False, with the reason (the coil not calculated), when the
// coil has no unit, no face or no air flow, or the call fails.
bool SelezioneDemoBatteria(CBatteriaSect& batteria, QString* why = nullptr);

// Rates a loaded coil again with its stored rows and circuits and stores the
// result. A coil without rows stays not calculated; on a failed call too,
// with its rows kept (false, with the reason).
bool RicalcolaBatteriaCaricata(CBatteriaSect& batteria, QString* why = nullptr);

// Before a price run: every coil of the unit without a selection of this
// session takes one (a loaded coil rated again on its rows; a coil an edit
// left without rows on its design, its rows or target kept; a coil whose
// design names neither the demo selection), so that a unit edited without
// the coil's own calculation is priced. A coil the component refuses stays
// not calculated, with the reason its price names.
void CalcolaBatterieDellUnita(COffer& unita);

// The coils of the unit as the headless run lists them: rows, circuits,
// finned face, air and fluid figures, drops, length, model and article code,
// price and weight; a coil not calculated with its reason.
void PrintBatterieUnita(COffer& unita, QTextStream& out);

} // namespace zan
