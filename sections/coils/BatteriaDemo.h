#pragma once
// The demo units' coil selection: until the water coil's own calculation
// exists, a demo coil takes the selection of one call of the coil
// component (rows given, circuits chosen under the maximum fluid drop).
#include <QString>

namespace zan {

class CBatteriaSect;

// The rows the demo selection gives a cooling and a heating coil.
inline constexpr int kRanghiDemoFredda = 4, kRanghiDemoCalda = 2;

// Selects the coil from its present inputs with one call of the bound coil
// component and stores the result; the coil's figures then carry this
// demo selection. False, with the reason (the coil not calculated), when the
// coil has no unit, no face or no air flow, or the call fails.
bool SelezioneDemoBatteria(CBatteriaSect& batteria, QString* why = nullptr);

} // namespace zan
