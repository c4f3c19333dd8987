#pragma once
// The rules of the fan's report texts that stand without a section.
#include "foundation/util/Numbers.h"
#include <QString>
#include <array>

namespace zan {

// The pole text of a motor's pole index (0 to 6) in the price detail ("4
// poli") or the short description ("4"); "-" for any other index (no motor
// chosen).
QString TestoPoli(int tipo, bool breve);
// Where a long text is cut: one past the last blank at or before index 120
// reached blank by blank from the start, 0 when the first blank lies
// beyond it (or there is none).
int TaglioTesto(const QString& testo);
// The twin-fan text in four pieces, each up to its last blank before
// index 250 of what the earlier pieces left (the search start carries over).
std::array<QString, 4> PezziGemellati(QString testo);

} // namespace zan
