// The rows of an exchanger's result grid, whatever the exchanger: cheapest
// first, and one row ticked at a time.
#pragma once

#include <QString>
#include <algorithm>
#include <vector>

namespace zan {

// Cheapest first by the figure, whatever the locale; equal prices keep the
// order the rows were made in.
template <class Riga> void OrdinaPerPrezzo(std::vector<Riga>& righe) {
    std::stable_sort(righe.begin(), righe.end(),
                     [](const Riga& a, const Riga& b) { return a.prezzo < b.prezzo; });
}

// Ticks grid row `riga` (1-based) in column `colonna` and clears the others;
// false, and nothing changed, for a row the grid does not have.
template <class Riga> bool SpuntaSoloRiga(std::vector<Riga>& righe, int riga, int colonna) {
    if (riga < 1 || riga > int(righe.size())) return false;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        righe[i].spuntata = int(i) + 1 == riga;
        righe[i].celle[colonna] = righe[i].spuntata ? QStringLiteral("1") : QStringLiteral("0");
    }
    return true;
}

} // namespace zan
