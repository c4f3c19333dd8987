/*
 * Stores settings in the shared engine state, where they stay until the next write, and serves two
 * small lookups.
 */
#include "platecalc/engine/ModuleSettings.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <array>

namespace ostrel {

short SetSerrandaVerniciataSetting(short v) {
    State().SerrandaVerniciataSetting = v;
    return v;
}

void SetSafetyMultiplier(double x) {
    // 10 gives 0.9 and -20 gives 1.2; 60 or a NaN fails the range test and gives 1.
    State().SafetyMultiplier = (x >= -50.0 && x <= 50.0) ? 1.0 - x / 100.0 : 1.0;
}

void SetModuleSettingZero(short v) {
    State().ModuleSettingZero = v;
}

unsigned char SetOrigineCliente840(unsigned char f) {
    State().OrigineCliente840 = f;
    return f;
}

double Material3RateFactor() {
    return 2.1;
}

short ModularModelCode(short k) {
    if (k < 1 || k > 3) {
        return 0;
    }
    std::array<ModularModel, 3> models{};
    LoadModularModels(models);
    // k counts from 1, the array from 0.
    return models[k - 1].model;
}

} // namespace ostrel
