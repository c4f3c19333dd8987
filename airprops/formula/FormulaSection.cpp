/*
 * Answers the default section-kind questions by comparing type ids, with a null section read as
 * type 0, which is in none of the sets.
 */
#include "airprops/formula/FormulaSection.h"

namespace {
int typeOf(IFormulaSection* s) {
    return s ? s->FormulaIdSezione() : 0;
}
} // namespace

bool IFormulaOffer::FormulaIsBatteria(IFormulaSection* s) {
    const int t = typeOf(s);
    return (t >= 1 && t <= 4) || t == 29;
}

bool IFormulaOffer::FormulaIsBatteriaOUmidificatore(IFormulaSection* s) {
    const int t = typeOf(s);
    return (t >= 1 && t <= 5) || t == 29 || (t >= 17 && t <= 19);
}

bool IFormulaOffer::FormulaIsFiltro(IFormulaSection* s) {
    const int t = typeOf(s);
    return (t >= 9 && t <= 12) || t == 14;
}

bool IFormulaOffer::FormulaIsPlenum(IFormulaSection* s) {
    const int t = typeOf(s);
    // Type 6 rules out null, so the call is safe to make. The interface's default answer of -1
    // differs from 63 and counts as a plenum.
    if (t == 6) return s->FormulaValoreAccessorio(26) != 63;
    return t == 1 || t == 7 || t == 8 || t == 22 || t == 23 || t == 24;
}
