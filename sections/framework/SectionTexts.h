#pragma once
// The short helpers the kinds' texts and price lines share: a text and a
// print text by number, an amount in euro as the price details print it, and
// an amount times a quantity (a quantity that is not a number counts 0).
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"

#include <QString>

namespace zan::testi {

inline QString T(int id) {
    return theTextTable.Text(id);
}

inline QString P(int id) {
    return thePrintTextTable.Text(id);
}

inline QString euro(const COleCurrency& c) {
    return QStringLiteral("€ ") + FormatCurrency(c);
}

inline COleCurrency per(const COleCurrency& c, double n) {
    COleCurrency r;
    return ScaleCurrency(r, FinitoOZero(n), c);
}

// The text id of a sheet material: 1 galvanised, 2 aluminium, 3 stainless
// steel; -1 for another.
inline int TestoMateriale(int materiale) {
    switch (materiale) {
    case 1:
        return 98160;
    case 2:
        return 98170;
    case 3:
        return 98150;
    default:
        return -1;
    }
}

} // namespace zan::testi
