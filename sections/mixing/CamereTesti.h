#pragma once
// The flow-balance notes of a three-damper box (value tokens 66 to 68),
// a rule of the box's texts that needs no box.
#include <QString>

namespace zan::cameretesti {

// Two flows (m3/h) are the same within 1e-6 m3/h.
bool StessaPortata(double a, double b);

// The three notes: all empty when supply less outdoor air equals return
// less exhaust and, with the recirculation damper fitted, neither the
// supply flow exceeds outdoor air and recirculation nor the return flow
// recirculation and exhaust. S the supply flow, R the return flow, Q1 the
// box's (exhaust) flow, Q2 the recirculation box's, Q3 the outdoor-air box's.
struct NoteBilancio {
    QString token66, token67, token68;
};
NoteBilancio Bilancio(double S, double R, double Q1, double Q2, double Q3, bool ricircolo);

} // namespace zan::cameretesti
