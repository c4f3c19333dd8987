#pragma once
// Upward decimal searches. The search of a by-pass length, shared by the
// by-pass sizing routines: from 100 mm, four passes of steps 100, 10, 1 and 0.1 mm,
// each of at most ten increments, a pass ending at the first trial for which
// the condition holds and then stepping back once. The last trial, rounded
// to 10 mm, is the answer: 100 mm when the first trial already holds, 1100 mm
// when none does. At most 40 trials.

#include "platecalc/engine/Numeric.h"

namespace ostrel {

template <class Holds> double DecimalByPassLength(Holds holds) {
    double t = 100.0;
    double step = 1000.0;
    double last = t;
    for (int pass = 0; pass < 4; ++pass) {
        step /= 10.0;
        for (int i = 0; i < 10; ++i) {
            t += step;
            last = t;
            if (holds(t)) {
                break;
            }
        }
        t -= step;
    }
    return RoundToPowerOfTen(last, 1);
}

// Refinement of a length between start and start + span: four passes with
// steps of span / 10, span / 100, span / 1000 and span / 10000 (each divided
// from the span, not from the previous step), each of at most ten
// increments, a pass ending at the first trial for which the condition holds
// and then stepping back once. Returns the last position plus the last step.
template <class Holds> double DecimalRefine(double start, double span, Holds holds) {
    double c = start;
    double step = span;
    double divisor = 1.0;
    for (int pass = 0; pass < 4; ++pass) {
        divisor *= 10.0;
        step = span / divisor;
        for (int i = 0; i < 10; ++i) {
            c += step;
            if (holds(c)) {
                break;
            }
        }
        c -= step;
    }
    return c + step;
}

// Search of the flow (m3/h) at which a condition, such as a pressure drop
// above a target, starts to hold: from 0, five passes of steps 10000, 1000,
// 100, 10 and 1, each of at most ten increments, a pass ending at the first
// trial for which the condition holds and then stepping back once. Returns
// the position after the last pass plus 1.
template <class Holds> double DecimalFlowSearch(Holds holds) {
    double q = 0.0;
    double step = 100000.0;
    for (int pass = 0; pass < 5; ++pass) {
        step /= 10.0;
        for (int i = 0; i < 10; ++i) {
            q += step;
            if (holds(q)) {
                break;
            }
        }
        q -= step;
    }
    return q + 1.0;
}

} // namespace ostrel
