#pragma once
// Labour-time summary rows: the minutes and cost of a section gathered by
// work phase or by cost centre (casing/LabourTimes.cpp fills them).
#include <QString>

#include <vector>

namespace zan {

class COffer;
struct tempi;

// One summary row, in this order: cost (currency), minutes, phase (1 to
// 20), the phase's cost centre (1 to 10), a link index (-1) and a spare.
struct RiepTempi {
    double costo = 0;
    double minuti = 0;
    int fase = 0;
    int centroCosto = 0;
    int link = -1;
    int riserva = 0;
};
using CSortingTempiRiepilogoArray = std::vector<RiepTempi>;

// Phases and cost centres the labour times know.
inline constexpr int kFasiLavorazione = 20;
inline constexpr int kCentriCosto = 10;

// "Error evaluating variable in formula ..." for the first labour row that
// GetOreIdSezione could not evaluate (listed with -1 minutes): its condition
// when the unit reported that as failed, else its minutes formula.
QString RigaTempoErrata(const COffer& o, const std::vector<tempi>& righe);

} // namespace zan
