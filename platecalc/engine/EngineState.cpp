/*
 * Holds the module's single state object; a reset overwrites it with defaults.
 */
#include "platecalc/engine/EngineState.h"

namespace ostrel {

namespace {
EngineState g_state;
} // namespace

EngineState& State() {
    return g_state;
}

void ResetEngineState() {
    g_state = EngineState{};
}

} // namespace ostrel
