#include "ui/OfferSelection.h"

#include <algorithm>

namespace zan {

SceltaOfferta ScegliOfferta(const grid::GridParam& list, int currentRow) {
    SceltaOfferta s;
    if (list.rowCount() < 1) return s;
    const int row = currentRow >= 1 && currentRow <= list.rowCount() ? currentRow : 1;
    if (list.colCount() > 7) {
        bool ok = false;
        if (list.value(row, 8).trimmed().toInt(&ok) == 2 && ok) {
            s.esito = SceltaOfferta::Rifiutata;
            return s;
        }
    }
    bool ok = false;
    const int id = list.value(row, 1).trimmed().toInt(&ok);
    if (!ok) return s;
    s.esito = SceltaOfferta::Scelta;
    s.idOfferta = id;
    return s;
}

std::vector<int> LarghezzeColonneOfferte(int colonne, bool modoTemplate, int larghezza, double scala) {
    std::vector<int> w(std::max(0, colonne), -1);
    auto imposta = [&](int col, int px) {
        if (col <= colonne) w[col - 1] = std::max(0, px);
    };
    auto scalata = [&](int width) { return int(width * scala); };
    if (modoTemplate) {
        imposta(1, 0);
        imposta(2, scalata(40));
        imposta(3, scalata(300));
        return w;
    }
    imposta(1, 0);
    imposta(2, scalata(40));
    imposta(3, scalata(60));
    imposta(6, scalata(80));
    int fisse = scalata(40) + scalata(60) + scalata(80);
    if (colonne == 8) {
        // The opening list: column 7 is the EXPORT state, 8 the lock; the
        // dialog reads them, neither is for the user.
        imposta(7, 0);
        imposta(8, 0);
    } else if (colonne > 6) {
        // Column 7 the user (internal use: the remote operator; EXPORT and
        // LOCK hidden after it).
        imposta(8, 0);
        imposta(9, 0);
        imposta(7, scalata(180));
        fisse += scalata(180);
    }
    // The width is already in pixels: only the fixed columns are scaled.
    const int meta = std::max(scalata(60), (larghezza - fisse - 2) / 2);
    imposta(4, meta);
    imposta(5, meta);
    return w;
}

int RigaDellOfferta(const grid::GridParam& list, int idOfferta) {
    if (idOfferta < 0) return 0;
    for (int r = 1; r <= list.rowCount(); ++r)
        if (list.value(r, 1).trimmed() == QString::number(idOfferta)) return r;
    return 0;
}

} // namespace zan
