#pragma once
// The coils of a unit calculated without their views, as the unit is
// recalculated while it loads (the water coil's calculation with the
// selections taken from each coil's own fields, no hints): the demo unit's
// coils with the demo design (rows given), a loaded coil or one an edit left
// without rows on its own design.
#include <QString>

class QTextStream;

namespace zan {

class CBatteriaSect;
class COffer;

// The rows the demo selection gives a cooling, a heating and a steam coil
// (one row of steam lifts winter air well below the 60 C of a coil with no
// fan before it). An electric heater takes instead the catalogue heater of
// the unit's face nearest a 10 K rise and is rated by the heater solver.
inline constexpr int kRanghiDemoFredda = 4, kRanghiDemoCalda = 2, kRanghiDemoVapore = 1;

// Gives the coil the demo design (its rows) and calculates it with the
// automatic selection; a face that fits no geometry of its own, or a
// machine without catalogue coils of the type, with the coil's geometry. False, with the reason (the
// coil not calculated), when no calculation stores a result.
bool SelezioneDemoBatteria(CBatteriaSect& batteria, QString* why = nullptr);

// The treatment command of the coil's page, whatever its kind: with the
// unit's treatment chain on, the coil takes its inlet air from the chain.
void IngressoDallaCatena(CBatteriaSect& batteria);

// Calculates a loaded coil again on its stored design, a target eased by
// the rounding of the stored figure it was made of, so that the coil keeps
// the rows and geometry it was saved with. A coil without rows stays as it
// is (false); a calculation that stores nothing leaves it not calculated
// (false, with the reason).
bool RicalcolaBatteriaCaricata(CBatteriaSect& batteria, QString* why = nullptr);

// Before a price run, a change of size and the unit check: every coil of
// the unit not calculated in this session is calculated (a loaded coil or
// one an edit left without rows on its design; a coil whose design names
// neither a target nor its rows, a new one, on the demo design), so that a
// unit edited without the coil's views is priced. A coil whose calculation
// stores nothing stays not calculated, with the reason its price names.
void CalcolaBatterieDellUnita(COffer& unita);

// Once every section of a loaded unit is in place (the face-velocity rules
// read the section that follows a coil): each loaded coil calculated again
// on its stored design.
void RicalcolaBatterieCaricate(COffer& unita);

// The coils of the unit as the headless run lists them: rows, circuits,
// finned face, air and fluid figures, drops, length, model and article code,
// price and weight; a coil not calculated with its reason.
void PrintBatterieUnita(COffer& unita, QTextStream& out);

} // namespace zan
