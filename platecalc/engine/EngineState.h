#pragma once
// The engine's module-wide working state, one object. Everything is zero at
// load except the values stated below; ResetEngineState() puts the object
// back to that state (the tests start each case from it).
//
// The module keeps its state here between calls and is not re-entrant: one
// calculation at a time per process.

namespace ostrel {

struct EngineState {
    // Per-call settings of the selection driver and the module settings.
    double SafetyMultiplier = 1.0;

    // Release date of this build of the module.
    short ReleaseDay = 21;
    short ReleaseMonth = 5;
    short ReleaseYear = 25;

    // Further groups are added below, each where its routines set it.

    // Damper cost model: the thirteen parameters, filled again by every
    // DamperCost call before it computes (P1 at index 0).
    double DamperCostParams[13] = {};
};

// The one state object of the module.
EngineState& State();

// Back to the state at load.
void ResetEngineState();

} // namespace ostrel
