#pragma once
// The rules of the offer selection dialog that need no window: the choice of
// a row, the column widths and the row of an offer. Its lists are the offer
// model's (offer/OfferQueries.h).
#include "platform/grid/GridModel.h"

#include <vector>

namespace zan {

// What OK does with the list.
struct SceltaOfferta {
    enum Esito { Nessuna, Rifiutata, Scelta } esito = Nessuna;
    int idOfferta = -1;
};
// The row is the current one (row 1 when there is none). An empty list
// chooses nothing; in a list of more than seven columns an offer whose
// eighth column reads 2 (released: EXPORT of the internal list) is refused.
SceltaOfferta ScegliOfferta(const grid::GridParam& list, int currentRow);

// The widths of the list's columns 1 to colonne in pixels (-1: left as it
// is), for the grid's client width and the screen scale (logical dpi / 96):
// the fixed columns scaled, the customer and reference columns sharing what
// they leave of the width.
std::vector<int> LarghezzeColonneOfferte(int colonne, bool modoTemplate, int larghezza, double scala);

// The row of the list whose id (column 1) is the offer id; 0 when none.
int RigaDellOfferta(const grid::GridParam& list, int idOfferta);

} // namespace zan
